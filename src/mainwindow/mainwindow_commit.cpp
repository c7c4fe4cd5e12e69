// The commit that follows every structural change of the item tree, and the
// refresh of the views and actions.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QTreeView>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelsearchindex.h"
#include "core/qellogger.h"
#include "core/qelstickmanager.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/itemselection.h"
#include "mainwindow/mainwindowform.h"

namespace
{
// Translates button labels in the "MainWindowClass" context.
QString buttonText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

// Logs the failure, then shows it as a warning with a single OK button.
void MainWindow::reportSaveFailure(const QString &what)
{
    QELLOG(Error) << "commit failed:" << what;
    showMessage(QMessageBox::Warning, windowTitle(), what, {buttonText("OK")});
}

void MainWindow::onFileSystemChanged(QELItemContainer *container)
{
    // Forwards to commitChange and drops its result; failures are already reported and flagged
    // there.
    commitChange(container);
}

// Writes a change to disk and refreshes the views. A container with class ID 7 writes the vault
// list and then every loaded vault among its children. Any other container saves the container
// itself or its nearest ancestor with class ID 3, when that is a QELVault. Returns true only when
// every write happened. Whatever failed is marked through setSaveNeeded or vaultListSaveNeeded
// rather than dropped.
bool MainWindow::commitChange(QELItemContainer *container)
{
    bool written = true;
    if (container && container->GetClassID() == 7) {
        const QString listFile = vaultListPath();
        // No settings folder yet (start-up has not chosen it): nothing to
        // write to.
        if (settingsDir.isEmpty()
            || QELFileSystem::getInstance()->saveToFile(listFile, key) != 0) {
            vaultListSaveNeeded = true;
            written = false;
            reportSaveFailure(tr("The list of vaults could not be saved to %1. It will be saved "
                                 "again shortly.")
                                  .arg(listFile));
        } else {
            vaultListSaveNeeded = false;
        }
        // Each vault's save is tried even after the list failed, and one vault failing does not
        // stop the others.
        for (int i = 0; i < container->getItemCount(); ++i) {
            auto *vault = qobject_cast<QELVault *>(container->getItemAt(i));
            if (!vault || !vault->isLoaded())
                continue;
            // Unlike a failed save, a missing vault folder is only flagged here, not reported,
            // though written still becomes false.
            if (!QFile::exists(vault->getFullPhysicalVaultPath())) {
                // The change stays in memory; the heartbeat writes it once
                // the folder is back.
                vault->setSaveNeeded();
                written = false;
                continue;
            }
            if (vault->save() != 0) {
                vault->setSaveNeeded();
                written = false;
                reportSaveFailure(tr("The vault %1 could not be saved. It will be saved again "
                                     "shortly.")
                                      .arg(vault->GetDisplayName()));
            }
        }
        // Runs whether or not the writes worked, so the views show the in-memory state.
        showVaultListChange();
        return written;
    }

    // A change inside a vault.
    const bool iconMode =
        ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode;
    if (iconMode)
        ui->listView->setViewMode(QListView::ListMode);

    QELItem *item = container;
    // The walk starts at the container itself. When no ancestor has class ID 3, or it is no
    // QELVault, nothing is saved, but the views are still refreshed.
    while (item && item->GetClassID() != 3)
        item = item->parent;
    if (auto *vault = qobject_cast<QELVault *>(item)) {
        if (!QFile::exists(vault->getFullPhysicalVaultPath())) {
            vault->setSaveNeeded();
            written = false;
            reportSaveFailure(tr("The folder of the vault %1 cannot be reached. The change is "
                                 "kept and saved once the vault's drive is back.")
                                  .arg(vault->GetDisplayName()));
        } else if (vault->save() != 0) {
            vault->setSaveNeeded();
            written = false;
            reportSaveFailure(tr("The vault %1 could not be saved. It will be saved again shortly.")
                                  .arg(vault->GetDisplayName()));
        }
    }

    resetDirView();
    if (iconMode)
        ui->listView->setViewMode(QListView::IconMode);
    rebuildSearchIndex();
    return written;
}

void MainWindow::showVaultListChange()
{
    ChangeDefaultView();
    resetDirView();
    rebuildSearchIndex();
}

void MainWindow::rebuildSearchIndex()
{
    // From scratch: adding a tree again would list every item twice.
    QELSearchIndex::getInstance()->rebuild(QELFileSystem::getInstance());
}

QELItemContainer *MainWindow::shownContainer() const
{
    // Prefers the model's root, then shownRoot, then the file system instance as the last
    // fallback.
    if (vaultModel && vaultModel->rootItem())
        return vaultModel->rootItem();
    if (shownRoot)
        return shownRoot;
    return QELFileSystem::getInstance();
}

QList<QELItem *> MainWindow::selectedItems() const
{
    // Page 0 of the stacked widget is the tree view; any other page means the list view.
    QAbstractItemView *view = ui->qelViewStackedWidget->currentIndex() == 0
                                  ? static_cast<QAbstractItemView *>(ui->treeView)
                                  : static_cast<QAbstractItemView *>(ui->listView);
    // The vault contents only, not search results.
    if (!vaultModel || view->model() != vaultModel)
        return {};
    return vaultItemsOf(view);
}

// ChangeDefaultView is with the view modes (mainwindow_vaultpane.cpp).

void MainWindow::updateView(QELItemContainer *container)
{
    // Null and class ID 7 containers both become the file system instance.
    if (!container || container->GetClassID() == 7)
        container = QELFileSystem::getInstance();
    if (!vaultModel)
        vaultModel = QELFileSystemModel::getInstance(this);
    // Search results give way to the vault contents.
    if (vaultModel && ui->treeView->model() != vaultModel)
        restoreContentsModel();
    // shownRoot is set even when no model exists, so shownContainer still finds it.
    shownRoot = container;
    if (vaultModel)
        vaultModel->setRootItem(container);
    updateActions(container);

    // Vault statistics are updated only for containers other than class ID 7.
    if (container->GetClassID() != 7)
        updateVaultStats(container);
    // A ticked Details mode applies to the new root (the vault list stays
    // icons).
    if (ui->actionDetails->isChecked())
        applyDetailsMode();
    ui->treeView->setFocus(Qt::OtherFocusReason);
}

void MainWindow::updateActions(QELItemContainer *container)
{
    // selectedItems is empty while search results are shown, which disables rename, delete, copy
    // and cut.
    const QList<QELItem *> selection = selectedItems();
    const bool canAdd = container->canAddFile();
    const bool canAddFolder = container->canAddFolder();

    ui->actionDecrypt_File->setEnabled(false);
    ui->actionArchive->setEnabled(archiveCount != 0);
    ui->actionSynchronize->setEnabled(canAdd);
    ui->actionAddSyncPeer->setEnabled(canAdd);
    ui->actionAdd_Files->setEnabled(canAdd);
    ui->actionNew_Folder->setEnabled(canAddFolder);
    ui->actionVaultProperty->setEnabled(canAddFolder);
    ui->actionRemove_Folder->setEnabled(false);
    // These six follow isUnlocked alone, whatever container is shown.
    for (QAction *a : {ui->actionNew_Vault, ui->actionOptions, ui->actionAdd_Existing_Vault,
                       ui->actionChange_Password, ui->actionSelectAll, ui->actionLock})
        a->setEnabled(isUnlocked);
    ui->actionBackupVault->setVisible(isUnlocked);
    ui->actionBackupAllVault->setEnabled(true);
    ui->actionBackupAllVault->setVisible(isUnlocked);
    ui->actionRestore_Vault->setEnabled(true);
    ui->actionRestore_Vault->setVisible(isUnlocked);
    ui->actionNew_Flash->setEnabled(isUnlocked && !isRunOnUSB &&
                                    QELStickManager::isFlashDriveAvailable());
    // Rename needs exactly one item that is not of class ID 7; Remove Vault below needs exactly
    // one of class ID 3.
    ui->actionRenameItem->setEnabled(selection.size() == 1 && selection.first()->GetClassID() != 7);
    // Starts true only for a non-empty selection; one item that cannot be deleted disables Delete
    // for all of them.
    bool deletable = !selection.isEmpty();
    for (QELItem *item : selection)
        deletable = deletable && item->canDelete();
    ui->actionDeleteItem->setEnabled(deletable);
    ui->actionDeleteItem->setVisible(isUnlocked);
    ui->actionRemove_Vault->setEnabled(selection.size() == 1 &&
                                       selection.first()->GetClassID() == 3);
    const bool copyable = ItemSelection::canCopy(selection);
    ui->actionCopyItem->setEnabled(copyable);
    ui->actionCutItem->setEnabled(copyable);
    ui->actionPasteItem->setEnabled(canPasteItems());
    ui->actionMoveHome->setEnabled(container->GetClassID() != 7);
    // Read back from Cut, so this must come after Cut is set above.
    ui->actionMoveItem->setEnabled(ui->actionCutItem->isEnabled());
    ui->actionMoveBack->setEnabled(historyIndex > 0);
    ui->actionMoveForward->setEnabled(history && historyIndex < history->size());
}

void MainWindow::syncDirView()
{
    QAbstractItemModel *model = ui->dirView->model();
    if (!model)
        return;
    const QString path = shownContainer()->GetFullPath();
    // Searches from each top-level row in turn. The first match is expanded, scrolled into view
    // and made current; no match leaves the tree as it was.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0), path);
        if (found.isValid()) {
            ui->dirView->expand(found);
            ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
            ui->dirView->setCurrentIndex(found);
            return;
        }
    }
}

void MainWindow::resetDirView()
{
    // Sets the folder tree's root to the whole file system, whatever container is shown.
    QELFileSystemTreeModel::getInstance(this)->setRootItem(QELFileSystem::getInstance());
}
