// Messages, the inactivity timer, the icon view mode and Exit.

#include "mainwindow/mainwindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

#include "browser/qelfilesystemmodel.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelmessagebox.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/useractivityfilter.h"

MainWindow::MessageResponder MainWindow::messageResponder;

void MainWindow::setMessageResponder(MessageResponder responder)
{
    messageResponder = std::move(responder);
}

int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QStringList labels)
{
    if (messageResponder) {
        const int answer = messageResponder(icon, title, text, labels);
        return answer >= 0 && answer < labels.size() ? answer : -1;
    }

    QELMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QList<QAbstractButton *> added;
    for (const QString &label : labels)
        added.append(box.addButton(label, QMessageBox::ActionRole));

    // Kept a dialog (a window manager would otherwise give it a normal
    // window's buttons), above other windows.
    box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    // Input in the box restarts the inactivity timer; locking closes the box
    // as if it had been cancelled. A box that the program shows on its own
    // (a drive came, a save failed) does not restart the timer: it keeps
    // running while the box is open and locks the program, box included,
    // when no one answers.
    DialogSession::exec(&box, this, DialogSession::ActivityAndLock);

    // -1 when no button closed the box (the lock, the window's close button).
    return added.indexOf(box.clickedButton());
}

void MainWindow::startTimeOut()
{
    if (!autoLockTimer)
        return;
    if (autoLockTimer->isActive())
        autoLockTimer->stop();
    // An interval of 0 switches the auto-lock off: the timer is not started
    // at all rather than firing at once over and over.
    if (!isScreenLocked() && autoLockTimer->interval() > 0)
        autoLockTimer->start();
}

// The inactivity timer runs for as long as the program is unlocked, open
// dialogs or not: the commands that call this when they begin leave it
// running, so that a dialog left open still locks. Only the login page
// stops it.
void MainWindow::stopTimeOut()
{
    if (autoLockTimer && autoLockTimer->isActive() && isScreenLocked())
        autoLockTimer->stop();
}

void MainWindow::timeout_timer()
{
    if (autoLockTimer && autoLockTimer->interval() != 0 && !isScreenLocked())
        on_actionLock_triggered();
}

void MainWindow::watchUserInput()
{
    if (activityFilter)
        return;
    // Any input anywhere in the program counts, while unlocked.
    activityFilter = new UserActivityFilter(
        [this] {
            if (autoLockTimer && !isScreenLocked())
                startTimeOut();
        },
        this);
}

bool MainWindow::isScreenLocked() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}

void MainWindow::on_actionThumbnail_triggered()
{
    stopTimeOut();
    vaultOpened = false;

    ui->actionThumbnail->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionList->setChecked(false);
    // Long names break into lines under their icons.
    setVaultNamesWrapped(true);

    if (ui->qelViewStackedWidget->currentIndex() == 0) {
        ui->qelViewStackedWidget->setCurrentIndex(1);
        const QModelIndex current = ui->treeView->currentIndex();
        if (current.isValid() && current.model() == ui->listView->model())
            ui->listView->setCurrentIndex(current);
    }

    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);

    startTimeOut();
}

void MainWindow::setToolBarButtons(bool visible)
{
    ui->actionLock->setVisible(visible);
    ui->actionSynchronize->setVisible(visible);
    ui->actionArchive->setVisible(visible);
}

void MainWindow::on_actionExit_triggered()
{
    close();
    QCoreApplication::exit(0);
}

void MainWindow::setVaultNamesWrapped(bool wrapped)
{
    QELFileSystemModel *model = vaultModel;
    if (!model)
        model = qobject_cast<QELFileSystemModel *>(ui->listView->model());
    if (model)
        model->setNameWrapped(wrapped);
}
