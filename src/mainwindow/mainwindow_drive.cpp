// Vault drives: every loaded vault is mounted by the drive worker that the
// program installs (FuseWorker::install in main), by the mount type setting;
// the window reports the drives that could not be mounted.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>

#include "drive/fuseworker.h"
#include "drive/qelmountnotifications.h"

void MainWindow::setupVaultDrive()
{
    // The marker icon is written here, on the GUI thread, before any drive
    // asks for it.
    prepareIconPath();
    connect(DriveEvents::instance(), &DriveEvents::mountFailed, this,
            [this](const QString &, const QString &message) {
                showMessage(QMessageBox::Warning, windowTitle(), message,
                            {QCoreApplication::translate("MainWindowClass", "OK")});
            },
            Qt::QueuedConnection);
}
