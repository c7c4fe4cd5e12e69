#include "mainwindow/windowtransferprompter.h"

#include "dialogs/qelprogressdialog.h"
#include "mainwindow/mainwindow.h"

int WindowTransferPrompter::message(Icon icon, const QString &title, const QString &text,
                                    const QStringList &labels)
{
    return m_window->showMessage(QMessageBox::Icon(icon), title, text, labels);
}

void WindowTransferPrompter::plainMessage(Icon icon, const QString &title, const QString &text)
{
    m_window->plainMessage(QMessageBox::Icon(icon), title, text);
}

QString WindowTransferPrompter::windowTitle() const
{
    return m_window->windowTitle();
}

bool WindowTransferPrompter::isLocked() const
{
    return m_window->isScreenLocked();
}

void WindowTransferPrompter::beginProgress(quint64 total, bool perItemPercent)
{
    QELProgressDialog *d = m_window->progressBox;
    d->reset();
    d->setTotalSize(total);
    d->setRemainSize(total);
    d->setMainProgressVisible(perItemPercent);
    d->show();
}

void WindowTransferPrompter::setTask(const QString &task, const QString &file)
{
    m_window->progressBox->setTaskInformation(task, file);
}

void WindowTransferPrompter::setCurItemSize(quint64 size)
{
    m_window->progressBox->setCurItemSize(size);
}

void WindowTransferPrompter::setItemValue(int percent)
{
    m_window->progressBox->setItemValue(percent);
}

void WindowTransferPrompter::setMainValue(int percent)
{
    m_window->progressBox->setMainValue(percent);
}

quint64 WindowTransferPrompter::remainSize() const
{
    return m_window->progressBox->getRemainSize();
}

void WindowTransferPrompter::setRemainSize(quint64 size)
{
    m_window->progressBox->setRemainSize(size);
}

bool WindowTransferPrompter::isCancelled() const
{
    return m_window->progressBox->cancelRequested;
}

void WindowTransferPrompter::cancel()
{
    // Emits canceled(), which stops the worker (progress_canceled).
    m_window->progressBox->cancel();
}

void WindowTransferPrompter::itemAdded(QELItemContainer *container)
{
    // The status line sums up the whole vault: during a batch of many files
    // it is brought up to date a few times a second (not once per file, which
    // grew with the vault times the batch), and at the end by the window's
    // commit of the batch.
    if (m_sinceStats.isValid() && m_sinceStats.elapsed() < StatsEveryMs)
        return;
    m_sinceStats.start();
    m_window->updateVaultStats(container);
    m_window->repaint();
}

void WindowTransferPrompter::itemDeleted(QELItemContainer *container)
{
    m_window->commitTransfer(container);
}
