// Drops on the vault views: vault items copied or moved between vault
// folders, and local files and folders encrypted into a vault.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>

#include "core/qelexception.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/vaulttransfer.h"

void MainWindow::dropItemsOnContainer(QELItemContainer *container, const QStringList &paths,
                                      bool move)
{
    if (!container || paths.isEmpty() || refuseWhileTransferring())
        return;
    stopTimeOut();
    const QString label = move ? QCoreApplication::translate("MainWindowClass", "Moving Item...")
                               : QCoreApplication::translate("MainWindowClass", "Copying Item...");
    transferItems(paths, container, move,
                  QCoreApplication::translate("MainWindowClass", "Processing Items..."), label,
                  true);
    startTimeOut();
}

void MainWindow::dropFilesOnContainer(QELItemContainer *container, const QStringList &paths,
                                      bool move)
{
    if (!container || paths.isEmpty() || refuseWhileTransferring())
        return;
    stopTimeOut();
    activateWindow();
    raise();
    QPointer<QELItemContainer> target = container;
    VaultTransfer *driver = transfer();
    beginBusy();
    VaultTransfer::BatchResult result;
    try {
        result = driver->addPaths(container, paths);
    } catch (const QELException &e) {
        result.complete = false;
        result.cancelled = true;
        plainMessage(QMessageBox::Warning, windowTitle(), e.message());
    }
    const bool committed = target && commitTransfer(target);
    progressBox->close();

    // A move removes only what went into the vault completely (a folder
    // only when nothing is left in it), only once the vault's index, which
    // alone finds the copies, is written, and never after a cancel.
    if (move && committed && !result.cancelled && !isScreenLocked() &&
        !driver->removalPlan().isEmpty() && confirmFileDelete() && !isScreenLocked())
        removeSources(driver->removalPlan());
    if (move)
        onLocalFileSystemChanged(QString());

    endBusy();
    onCrytoWorkerCompleted();
    if (!isScreenLocked()) {
        QELItemContainer *shown = displayedContainer();
        updateView(shown ? shown : target.data());
    }
    startTimeOut();
}
