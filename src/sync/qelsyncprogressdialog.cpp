/*
 * Drives the synchronisation dialog. Log lines and progress arrive through slots. Deletion
 * hand-overs queue in m_queue, with a parallel list of guarded vault pointers, and processQueue
 * works them off one peer at a time. maybeComplete finishes the dialog once syncFinished has run,
 * the queue is empty, no pass is running and the application is not locked: it fills the bar, logs
 * Done and calls progressComplete. m_mode is 1 for a sync and 0 for a repair, and the asker and
 * messenger callbacks replace the message boxes when they are set.
 */
#include "sync/qelsyncprogressdialog.h"
#include "ui_qelsyncprogressdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "engine/qelvault.h"
#include "engine/vaulttransfer.h"
#include "sync/syncdeletion.h"

QELSyncProgressDialog::QELSyncProgressDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::QELSyncProgressDialog)
{
    ui->setupUi(this);
    // If the font named by the form is not installed, fall back to the system's general font at 10
    // points.
    if (!QFontDatabase().families().contains(ui->plainTextEdit->font().family())) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSize(10);
        ui->plainTextEdit->setFont(font);
    }
    ui->plainTextEdit->verticalScrollBar()->setValue(
        ui->plainTextEdit->verticalScrollBar()->maximum());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(VaultTransfer::productTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QApplication::translate("MainWindowClass", "Cancel"));
    m_mode = 1;
}

QELSyncProgressDialog::~QELSyncProgressDialog()
{
    // A dialog still in sync mode emits on_Cancel as it is destroyed, so the run is told to stop;
    // repair mode emits nothing here.
    if (m_mode == 1)
        emit on_Cancel();
    delete ui;
}

void QELSyncProgressDialog::setProgressName(const QString &name)
{
    setWindowTitle(name);
    ui->label->setText(QStringLiteral("%1:").arg(name));
    ui->btnCancel->setText(QApplication::translate("MainWindowClass", "Cancel"));
    // Mode 0 changes three behaviours: the destructor stops emitting on_Cancel, progressComplete
    // reports a repair, and Cancel emits cancelRepair.
    m_mode = 0;
    ui->progressBar->hide();
}

QString QELSyncProgressDialog::logText() const
{
    return ui->plainTextEdit->toPlainText();
}

QString QELSyncProgressDialog::buttonText() const
{
    return ui->btnCancel->text();
}

int QELSyncProgressDialog::progressValue() const
{
    return ui->progressBar->value();
}

QString QELSyncProgressDialog::deletionTitle()
{
    return VaultTransfer::productTitle() + tr(" - File Deletion Verification");
}

QString QELSyncProgressDialog::deletionText(const QString &path)
{
    return tr("The file listed below will be permanently deleted. Do you wish to continue?\nYou "
              "will not be able to recover this file if you continue.\n\n %1")
        .arg(path);
}

void QELSyncProgressDialog::addSyncProgress(const QString &name)
{
    QTextCursor cursor = ui->plainTextEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    if (name.isEmpty())
        cursor.insertText(QStringLiteral("No items is synced"));
    cursor.insertText(name + QLatin1Char('\n'));
    cursor.movePosition(QTextCursor::End);
    ui->plainTextEdit->setTextCursor(cursor);
    // Logging "Done" from anywhere turns the button into Close and keeps maybeComplete from
    // logging it a second time.
    if (name == QLatin1String("Done")) {
        ui->btnCancel->setText(QStringLiteral("Close"));
        m_doneShown = true;
    }
}

void QELSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void QELSyncProgressDialog::progressComplete()
{
    // Only the first call shows a message; later calls return here.
    if (m_completed)
        return;
    m_completed = true;
    ui->btnCancel->setText(tr("Close"));
    QString text;
    int icon = QMessageBox::Information;
    // Repair mode always reports success; sync mode warns and lists every collected failure on its
    // own line.
    if (m_mode == 0) {
        text = tr("Repair completed successfully.");
    } else if (m_failures.isEmpty()) {
        text = tr("Synchronization completed successfully.");
    } else {
        icon = QMessageBox::Warning;
        text = tr("Synchronization finished with problems:\n\n%1").arg(m_failures.join('\n'));
    }
    if (m_messenger) {
        m_messenger(icon, text);
    } else {
        QMessageBox box(QMessageBox::Icon(icon), VaultTransfer::productTitle(), text,
                        QMessageBox::Ok, this);
        box.exec();
    }
    close();
}

void QELSyncProgressDialog::syncRemoveItem(QELVault *v, qlonglong totalSize, QStringList fromVault,
                                           QStringList fromDisk)
{
    if (m_locked || !v)
        return;
    QELSync::HandOver h;
    h.vault = v;
    h.totalSize = totalSize;
    h.fromVault = fromVault;
    h.fromDisk = fromDisk;
    m_queue.append(h);
    // The vault is also kept as a QPointer, so a vault destroyed before its turn is skipped in
    // processQueue rather than used.
    m_queueVaults.append(QPointer<QELVault>(v));
    processQueue();
}

void QELSyncProgressDialog::syncFinished(int result, QStringList failures)
{
    Q_UNUSED(result)
    m_failures += failures;
    m_finished = true;
    // The run can end while hand-overs are still queued or a question is open; in that case the
    // processQueue that is running calls maybeComplete when it is done.
    maybeComplete();
}

void QELSyncProgressDialog::processQueue()
{
    // A hand-over that arrives while a question is open waits its turn, so
    // two peers' lists never mix.
    if (m_busy)
        return;
    // Set for the whole loop. A syncRemoveItem that arrives through the question box's event loop
    // then only appends, and the outer loop picks that hand-over up because it re-checks the
    // queue.
    m_busy = true;
    // Re-checked on each pass, so a lock during a question stops the loop after the current peer.
    while (!m_queue.isEmpty() && !m_locked) {
        const QELSync::HandOver h = m_queue.takeFirst();
        const QPointer<QELVault> vault = m_queueVaults.takeFirst();
        if (!vault)
            continue;
        SyncDeletion deletion(this);
        const SyncDeletion::Result r =
            deletion.carryOut(vault, h.totalSize, h.fromVault, h.fromDisk,
                              [this](int step) { updateProgress(progressValue() + step); });
        m_failures += r.failures;
    }
    m_busy = false;
    maybeComplete();
}

void QELSyncProgressDialog::maybeComplete()
{
    if (!m_finished || m_busy || !m_queue.isEmpty() || m_completed || m_locked)
        return;
    updateProgress(100);
    if (!m_doneShown)
        addSyncProgress(QStringLiteral("Done"));
    progressComplete();
}

void QELSyncProgressDialog::applicationLocked()
{
    // The lock is set first, so isStopped and askDeletion answer at once. The queue is then
    // dropped, the run is cancelled and waited for, and the dialog closes.
    m_locked = true;
    m_queue.clear();
    m_queueVaults.clear();
    emit on_Cancel();
    QELSync::stopAllAndWait();
    reject();
}

SyncPrompter::Answer QELSyncProgressDialog::askDeletion(const QString &path, bool fromVault)
{
    if (m_locked)
        return {};
    if (m_asker)
        return m_asker(path, fromVault);
    QMessageBox box(QMessageBox::Question, deletionTitle(), deletionText(path),
                    QMessageBox::NoButton, this);
    QPushButton *remove = box.addButton(tr("Delete"), QMessageBox::YesRole);
    // Both buttons share YesRole and only a click on Delete counts as remove, so closing the box
    // any other way keeps the file. The checkbox is read whichever button was used.
    QPushButton *keep = box.addButton(tr("Don't Delete"), QMessageBox::YesRole);
    box.setDefaultButton(keep);
    auto *remember = new QCheckBox(tr("Remember my choice and don't ask again"), &box);
    box.setCheckBox(remember);
    box.exec();
    SyncPrompter::Answer a;
    a.remove = box.clickedButton() == remove;
    a.remember = remember->isChecked();
    return a;
}

void QELSyncProgressDialog::on_btnCancel_clicked()
{
    // In sync mode, Cancel only closes the dialog.
    if (m_mode == 0)
        emit cancelRepair();
    close();
}
