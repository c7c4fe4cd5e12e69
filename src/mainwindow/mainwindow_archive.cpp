// The revision archive's commands: Versioning (a run over every loaded vault),
// the scans after login, and Show previous versions.
#include "mainwindow/mainwindow.h"

#include "core/qellogger.h"
#include "dialogs/dialogsession.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "sync/qelarchive.h"
#include "sync/restoteitemdialog.h"
#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

void MainWindow::startArchiveTask(QELVault *vault, bool run)
{
    if (!vault || !vault->isLoaded())
        return;
    // A vault never backed up has no archive: nothing to start.
    if (MainWindow::backupPath.isEmpty() ||
        !QFileInfo(MainWindow::backupPath + QLatin1Char('/') + vault->GetId().toString()).isDir())
        return;
    // The task reads what it needs of the vault now, on this thread, and
    // reports through the vault only while the vault is still there.
    QELArchive::Target target = QELArchive::targetOf(vault);
    QPointer<QELVault> guarded(vault);
    QPointer<MainWindow> window(this);
    target.report = [guarded, window](int n) {
        QMetaObject::invokeMethod(
            window ? static_cast<QObject *>(window.data()) : qApp,
            [guarded, n] {
                if (guarded)
                    guarded->ArchiveItemScan(n);
            },
            Qt::QueuedConnection);
    };
    const QString backup = MainWindow::backupPath;
    ++archiveTasks;
    isBusy = true;
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        archiveTaskEnded();
    });
    watcher->setFuture(QtConcurrent::run([target, backup, run] {
        return run ? QELArchive::archiveVault(target, backup)
                   : QELArchive::scanVault(target, backup);
    }));
}

void MainWindow::archiveTaskEnded()
{
    if (archiveTasks > 0)
        --archiveTasks;
    isBusy = busyDepth > 0 || archiveTasks > 0;
    // A lock that came while the task ran unloads the vaults now.
    onCrytoWorkerCompleted();
}

void MainWindow::startArchiveScans()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        startArchiveTask(qobject_cast<QELVault *>(root->getItemAt(i)), false);
}

void MainWindow::on_actionArchive_triggered()
{
    QELLOG(Debug) << "Starting Auto Backup";
    QELFileSystem *root = QELFileSystem::getInstance();
    QList<QELVault *> vaults;
    for (int i = 0; i < root->getItemCount(); ++i)
        if (auto *vault = qobject_cast<QELVault *>(root->getItemAt(i)))
            vaults.append(vault);
    // A vault whose earlier run still goes is skipped by the archive itself.
    for (QELVault *vault : vaults)
        startArchiveTask(vault, true);
}

void MainWindow::on_actionRestoreItem_triggered()
{
    QELItem *item = getCurrentItem();
    auto *file = qobject_cast<QELFile *>(item);
    QELItem *owner = nullptr;
    if (!file || file->getVault(&owner) != 0 || !qobject_cast<QELVault *>(owner)) {
        startTimeOut();
        return;
    }
    // The file's own vault, whichever vault is selected.
    auto *dialog = new RestoteItemDialog(this);
    dialog->addOlderItem(qobject_cast<QELVault *>(owner), file);
    DialogSession::exec(dialog, this, DialogSession::None);
    // The restored file's new size and date.
    if (QELItemContainer *shown = shownContainer())
        updateView(shown);
}
