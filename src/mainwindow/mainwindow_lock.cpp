// Lock and the inactivity lock: back to the login page, every dialog closed,
// the vaults unloaded unless a transfer still uses them.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>

#include "browser/qelfilewatcher.h"
#include "core/qelexception.h"
#include "dialogs/pleasewaitdialog.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"

void MainWindow::on_actionLock_triggered()
{
    isUnlocked = false;
    vaultOpened = false;
    ui->qSearchLed->setText(QString());
    emit appLocked();

    // Message boxes and dialogs opened with the window as parent but not tied
    // to appLocked() close as well. Progress shown for work that goes on (a
    // transfer, the wait after ten wrong passwords) is not a question and
    // stays.
    // Boxes and dialogs of other parents (one opened from a dialog, a box
    // without parent) and open menus close too: nothing of the session stays
    // in view behind the login page.
    if (autoLockTimer)
        autoLockTimer->stop();
    QList<QDialog *> dialogs = findChildren<QDialog *>();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *d = qobject_cast<QDialog *>(top);
        if (d && top->isVisible() && !dialogs.contains(d))
            dialogs.append(d);
    }
    QList<QPointer<QDialog>> open;
    for (QDialog *d : dialogs) {
        if (!qobject_cast<QProgressDialog *>(d) && !qobject_cast<QELProgressDialog *>(d) &&
            !qobject_cast<PleaseWaitDialog *>(d))
            open.append(d);
    }
    // Innermost first: a box opened from a dialog goes before the dialog.
    std::reverse(open.begin(), open.end());
    for (const QPointer<QDialog> &d : open) {
        if (d && (qobject_cast<QMessageBox *>(d) || d->isVisible()))
            d->reject();
    }
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }

    ui->centralStackedWidget->setCurrentIndex(0);
    statusBar()->clearMessage();
    ui->qSearchLed->setEnabled(false);
    // The decrypted working copies go: those the window's watcher knows and
    // anything else in the private copies folder.
    if (fileWatcher)
        fileWatcher->removeWatchingFiles();
    // No copy of a vault key stays behind the login page.
    selectedVaultKey = QELKey::fromBytes(QByteArray());
    // Other programs get nothing more of the vaults from the clipboard.
    withdrawClipboardOffer(true);
    QELFileWatcher::wipeCopiesFolder();
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    if (reminder && reminder->isRunning())
        reminder->stop();

    // No synchronisation may go on working on a vault about to be unloaded.
    stopSyncWork();
    if (!isBusy) {
        QELFileSystem *root = QELFileSystem::getInstance();
        QList<QPointer<QELVault>> snapshot;
        for (int i = 0; i < root->getItemCount(); ++i) {
            if (auto *vault = qobject_cast<QELVault *>(root->getItemAt(i)))
                snapshot.append(vault);
        }
        for (const QPointer<QELVault> &vault : snapshot) {
            if (!vault || !vault->isLoaded())
                continue;
            try {
                vault->unload();
                unwireVault(vault);
            } catch (const QELException &e) {
                showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                            {QApplication::translate("MainWindowClass", "OK")});
            }
        }
        refreshAfterVaultChange();
    }

    setToolBarButtons(false);
    ui->lblVaultIcon->hide();
    ui->lblVaultStatus->setText(QString());
    ui->lblVaultStatus->hide();
    ui->passwordHint->setVisible(!passwordHint.isEmpty());
    ui->ledPassword->setFocus();
    // With the vaults unloaded the index holds their names only.
    rebuildSearchIndex();
}
