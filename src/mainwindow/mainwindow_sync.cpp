// Synchronisation of vault folders with disk folders: the run with its
// progress dialog, the change scan behind the Synchronize badge, and
// stopping both before a vault is unloaded.

#include "mainwindow/mainwindow.h"

#include <QThreadPool>
#include <QtConcurrent>

#include "engine/qelvault.h"
#include "core/qellogger.h"
#include "sync/qelsync.h"
#include "sync/qelsyncprogressdialog.h"

void MainWindow::synchronizeVault(QELVault *vault)
{
    if (!vault || !vault->isLoaded())
        return;
    // The dialog lives on this stack frame. Every connection to it is dropped when it is destroyed
    // at the end of this call.
    QELSyncProgressDialog dialog(this);
    auto *sync = new QELSync;
    // Progress and removals pass through the window: the sync object signals the window's slots,
    // and the window's signals feed the dialog.
    connect(sync, &QELSync::syncProgress, this, &MainWindow::updateSyncProgress);
    connect(this, &MainWindow::syncProgress, &dialog, &QELSyncProgressDialog::updateProgress);
    connect(sync, &QELSync::syncItemRemove, this, &MainWindow::syncItemRemove);
    connect(this, &MainWindow::syncRemove, &dialog, &QELSyncProgressDialog::syncRemoveItem);
    connect(sync, &QELSync::syncFinished, &dialog, &QELSyncProgressDialog::syncFinished);
    connect(vault, &QELVault::itemSyncProgress, &dialog, &QELSyncProgressDialog::addSyncProgress);
    connect(&dialog, &QELSyncProgressDialog::on_Cancel, this, &MainWindow::syncCancel);
    // With a direct connection, Cancel runs at once in the emitting thread while syncFolders is
    // still busy on the pool thread.
    connect(this, &MainWindow::on_Cancel, sync, &QELSync::Cancel, Qt::DirectConnection);
    connect(this, &MainWindow::appLocked, &dialog, &QELSyncProgressDialog::applicationLocked);
    // The other connections end with the dialog or the sync object. This one lasts between calls,
    // so UniqueConnection stops repeated runs from stacking duplicate calls to changeSyncIcon.
    connect(vault, &QELVault::itemSyncScan, this, &MainWindow::changeSyncIcon,
            Qt::UniqueConnection);

    startSyncScan(vault);
    // The generation is read here on the GUI thread and handed to the task, the same way
    // startSyncScan does.
    const int generation = QELSync::generation();
    // The object goes once the run has returned, whenever the dialog closes.
    QtConcurrent::run(QThreadPool::globalInstance(), [sync, vault, generation] {
        sync->syncFolders(vault, generation);
        sync->deleteLater();
    });
    // The local event loop delivers the sync thread's queued signals while the run goes on. On
    // return the Synchronize badge is cleared.
    dialog.exec();
    changeSyncIcon(0);
}

void MainWindow::on_actionSynchronize_triggered()
{
    QELItem *item = getCurrentItem();
    QELItem *vault = nullptr;
    // qobject_cast below can still yield null for a vault that is not a QELVault; synchronizeVault
    // then returns without doing anything.
    if (!item || item->getVault(&vault) != 0 || !vault)
        return;
    QELLOG(Debug) << "action synchronize on" << vault->GetDisplayName();
    syncVault(qobject_cast<QELVault *>(vault));
}

void MainWindow::syncVault(QELVault *vault)
{
    synchronizeVault(vault);
}

void MainWindow::startSyncScan(QELVault *vault)
{
    if (!vault || !vault->isLoaded())
        return;
    const int generation = QELSync::generation();
    // The scan runs on the global pool and gives no result back; only the vault's itemSyncScan
    // signal reports what it finds.
    QtConcurrent::run(QThreadPool::globalInstance(),
                      [vault, generation] { QELSync::scanVault(vault, nullptr, generation); });
}

void MainWindow::stopSyncWork()
{
    // Stopping and waiting are left to QELSync for both the runs and the scans started here; this
    // window keeps no handle to those tasks.
    QELSync::stopAllAndWait();
}
