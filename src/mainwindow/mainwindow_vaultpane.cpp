// The vault pane: the folder tree click, Back, Forward and Home over the
// navigation history, the search box, the view modes, the columns of the
// details view and the context menus.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <memory>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelsearchindex.h"
#include "browser/qelsearchmodel.h"
#include "core/qelexception.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"

namespace
{
QString formText(const char *text)
{
    // Translates in the form's context, so button texts match the strings of the main window form.
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    // A click on empty space gives an invalid index. It is ignored, and the idle timeout is left
    // alone.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // The idle timeout is paused for the work and restarted at the end, also after an exception
    // has been shown.
    stopTimeOut();
    QELItem *item = QELFileSystemTreeModel::getInstance(this)->itemFromIndex(index);
    try {
        // An item whose class ID is not 3 is shown only if it is a container. A class ID 3 item
        // goes to the vault branch, which loads it on demand.
        if (item && item->GetClassID() != 3) {
            if (auto *folder = qobject_cast<QELItemContainer *>(item)) {
                // The key of the vault shown is the one later commands use.
                QELItem *owner = nullptr;
                // Only when getVault returns 0 with an owner of vault type do that vault's cipher
                // and key become current. Otherwise the earlier ones stay.
                if (folder->getVault(&owner) == 0)
                    if (auto *vault = qobject_cast<QELVault *>(owner)) {
                        vaultCipher = vault->cipher;
                        selectedVaultKey = vault->key;
                    }
                updateView(folder);
            }
        } else if (auto *vault = qobject_cast<QELVault *>(item)) {
            // An unloaded vault is loaded first. If it is still unloaded afterwards, the view,
            // cipher and key stay unchanged.
            if (!vault->isLoaded())
                loadVaultForView(vault);
            if (vault->isLoaded()) {
                // The vault shown is the one whose key later commands use.
                vaultCipher = vault->cipher;
                selectedVaultKey = vault->key;
                updateView(vault);
            }
        }
    } catch (const std::exception &e) {
        // Errors from loading or showing are reported as a warning, and the method continues to
        // the lines below.
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                    {formText("OK")});
    }
    // The contents model becomes the active pane in every branch, even when nothing was shown.
    activePaneModel = QELFileSystemModel::getInstance(this);
    startTimeOut();
}

// Details or List again, as checked, after Back or Forward.
static void reapplyMode(MainWindow *w, MainWindowForm *ui)
{
    // The triggered slots also pause and restart the idle timeout. With only Thumbnail checked,
    // nothing is applied again.
    if (ui->actionDetails->isChecked()) {
        w->on_actionDetails_triggered();
    } else if (ui->actionList->isChecked()) {
        w->on_actionList_triggered();
    }
}

void MainWindow::on_actionMoveBack_triggered()
{
    // Back lowers the index first and shows the parent of the entry there. Forward shows the entry
    // at the index and only then raises it. With entries A and B and index 2, Back sets 1 and
    // shows B's parent; Forward then shows B and sets 2 again.
    if (!history || historyIndex <= 0)
        return;
    stopTimeOut();
    --historyIndex;
    // Entries are paths that are looked up again each time, so an entry whose item was removed
    // finds nothing.
    QELItem *item = QELFileSystem::getInstance()->findItemByPath(history->at(historyIndex));
    auto *parent = item ? qobject_cast<QELItemContainer *>(item->parent) : nullptr;
    // An item with no container parent is at the top level, so the root file system is shown.
    if (item && !parent)
        parent = QELFileSystem::getInstance();
    if (parent) {
        showFileSystemView();
        updateView(parent);
        // An empty display path or class ID 7 falls back to ChangeDefaultView(). Everywhere else
        // the checked Details or List mode is applied again.
        if (parent->GetFullDisplayPath().isEmpty() || parent->GetClassID() == 7)
            ChangeDefaultView();
        else
            reapplyMode(this, ui);
        syncDirView();
    } else {
        // The entry names nothing any more: the position moved all the same.
        updateActions(displayedContainer());
    }
    startTimeOut();
}

void MainWindow::on_actionMoveForward_triggered()
{
    // Forward is possible only while the index is below the number of entries.
    if (!history || historyIndex >= history->size())
        return;
    stopTimeOut();
    QELItem *item = QELFileSystem::getInstance()->findItemByPath(history->at(historyIndex));
    // A forward entry that no longer names a container leaves the index where it is. Back, by
    // contrast, moves even when its entry names nothing.
    if (auto *container = qobject_cast<QELItemContainer *>(item)) {
        ++historyIndex;
        showFileSystemView();
        updateView(container);
        reapplyMode(this, ui);
        syncDirView();
    }
    startTimeOut();
}

void MainWindow::on_actionMoveHome_triggered()
{
    stopTimeOut();
    // Home first returns to the default icon view, then shows the root.
    ChangeDefaultView();
    updateView(QELFileSystem::getInstance());
    syncDirView();
    startTimeOut();
}

void MainWindow::qSearchLed_textChanged(const QString &text)
{
    stopTimeOut();
    // Every non-empty text replaces the search model's list with a new query. Each view is
    // switched to the shared search model only once. The selection connection is made at that
    // switch, because a new model brings a new selection model; UniqueConnection guards against a
    // second one.
    if (!text.isEmpty()) {
        QELSearchModel *model = QELSearchModel::getInstance(this);
        model->setItemList(QELSearchIndex::getInstance()->searchItems(text));
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                        static_cast<QAbstractItemView *>(ui->listView)}) {
            if (view->model() != model) {
                view->setModel(model);
                connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                        &MainWindow::qelSelectionChanged, Qt::UniqueConnection);
            }
            // Drag and drop and the three adding commands are off while results are shown.
            view->setDragEnabled(false);
            view->setAcceptDrops(false);
        }
        ui->actionAdd_Files->setEnabled(false);
        ui->actionNew_Folder->setEnabled(false);
        ui->actionAdd_Existing_Vault->setEnabled(false);
    } else {
        showFileSystemView();
        // After the switch back to the file-system view, focus returns to the search box.
        ui->qSearchLed->setFocus();
    }
    // Column 0 is set to 250 pixels after every change, in both branches.
    ui->treeView->setColumnWidth(0, 250);
    startTimeOut();
}

void MainWindow::onModelSorted()
{
    // After a sort, the tree model's root is set to the file system again and the folder tree is
    // resynced.
    QELFileSystemTreeModel::getInstance(this)->setRootItem(QELFileSystem::getInstance());
    syncDirView();
}

void MainWindow::ChangeDefaultView()
{
    // The Details and List marks are read before showIconMode() clears them, then put back. The
    // view shows icons, but the chosen mode is remembered. With Details checked, the result is the
    // icon view with only Details checked.
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    vaultOpened = false;
    showIconMode();
    if (details) {
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(false);
    }
    if (list) {
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
        ui->actionList->setChecked(true);
    }
    // The status text and the vault label and icon are cleared and hidden.
    statusBar()->clearMessage();
    ui->lblVaultStatus->setText(QString());
    ui->lblVaultStatus->hide();
    ui->lblVaultIcon->hide();
}

void MainWindow::showIconMode()
{
    ui->actionThumbnail->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionList->setChecked(false);
    setVaultNamesWrapped(true);
    // Stack page 0 is the details tree and page 1 the list view. The current index is carried
    // across only when both views use the same model.
    if (ui->qelViewStackedWidget->currentIndex() == 0) {
        ui->qelViewStackedWidget->setCurrentIndex(1);
        const QModelIndex current = ui->treeView->currentIndex();
        if (current.isValid() && current.model() == ui->listView->model())
            ui->listView->setCurrentIndex(current);
    }
    // Icon mode: spaced 48-pixel icons that reflow on resize and move freely. List mode sets the
    // opposite values.
    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);
}

void MainWindow::on_actionDetails_triggered()
{
    stopTimeOut();
    applyDetailsMode();
    startTimeOut();
}

void MainWindow::applyDetailsMode()
{
    ui->actionDetails->setChecked(true);
    ui->actionList->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    setVaultNamesWrapped(false);
    // The result is dereferenced without a check, so displayedContainer() must always return a
    // container.
    QELItemContainer *shown = displayedContainer();
    if (shown->GetFullPath().isEmpty()) {
        // The vault list always shows as icons; the mark stays for later.
        showIconMode();
        // showIconMode() checks Thumbnail, so the Details mark is set again afterwards.
        ui->actionDetails->setChecked(true);
        ui->actionList->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else if (ui->qelViewStackedWidget->currentIndex() != 0) {
        ui->qelViewStackedWidget->setCurrentIndex(0);
        const QModelIndex current = ui->listView->currentIndex();
        QELItem *item = QELFileSystemModel::itemOfIndex(current);
        // The list's current item is carried over unless it is the shown container itself or the
        // two views use different models.
        if (item && item != shown && current.model() == ui->treeView->model())
            ui->treeView->setCurrentIndex(current);
    }
}

void MainWindow::on_actionList_triggered()
{
    stopTimeOut();
    ui->actionList->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    setVaultNamesWrapped(false);
    // Same structure as applyDetailsMode(), with List as the remembered mark. The list settings
    // below apply only when a folder, not the vault list, is shown.
    QELItemContainer *shown = displayedContainer();
    if (shown->GetFullPath().isEmpty()) {
        showIconMode();
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else {
        if (ui->qelViewStackedWidget->currentIndex() == 0) {
            ui->qelViewStackedWidget->setCurrentIndex(1);
            const QModelIndex current = ui->treeView->currentIndex();
            QELItem *item = QELFileSystemModel::itemOfIndex(current);
            if (item && item != shown && current.model() == ui->listView->model())
                ui->listView->setCurrentIndex(current);
        }
        // List mode: tight 16-pixel rows with a fixed layout and snapping, the inverse of
        // showIconMode()'s settings.
        ui->listView->setSpacing(0);
        ui->listView->setResizeMode(QListView::Fixed);
        ui->listView->setMovement(QListView::Snap);
        ui->listView->setIconSize(QSize(16, 16));
        ui->listView->setViewMode(QListView::ListMode);
    }
    startTimeOut();
}

void MainWindow::toggleColumn(QAction *action, int column)
{
    // Checked shows the column and fits its width to the contents. The numbers follow the callers
    // below: 0 name, 1 type, 2 modified, 3 created, 4 original size.
    if (action->isChecked()) {
        ui->treeView->showColumn(column);
        ui->treeView->resizeColumnToContents(column);
    } else {
        ui->treeView->hideColumn(column);
    }
}

void MainWindow::on_actionShowName_triggered()
{
    toggleColumn(ui->actionShowName, 0);
}

void MainWindow::on_actionShowType_triggered()
{
    toggleColumn(ui->actionShowType, 1);
}

void MainWindow::on_actionShowDateModified_triggered()
{
    toggleColumn(ui->actionShowDateModified, 2);
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    toggleColumn(ui->actionShowDateCreated, 3);
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    toggleColumn(ui->actionShowOriginalSize, 4);
}

// Only the two date columns and the size column are offered here. Name and type are not.
QMenu *MainWindow::buildHeaderMenu()
{
    // Parented to the window but owned by the caller, which deletes it through unique_ptr after
    // exec.
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionShowDateModified);
    menu->addAction(ui->actionShowDateCreated);
    menu->addAction(ui->actionShowOriginalSize);
    return menu;
}

QMenu *MainWindow::buildContentsMenu()
{
    const QList<QELItem *> selection = getSelectedItems();
    // Restore is visible only for a single item of class ID 1, and enabled only if an archive
    // folder exists for that item's vault. A single item of another class hides it. Several
    // selected items leave its visibility as it was but disable it.
    if (selection.size() == 1) {
        QELItem *item = selection.first();
        if (item->GetClassID() == 1) {
            // The archive of the file's own vault, not of the vault selected
            // last.
            QELItem *vault = nullptr;
            bool archived = false;
            // Unless getVault returns 0 and a vault, archived stays false.
            if (item->getVault(&vault) == 0 && vault)
                archived = QDir(makeArchivePath(backupPath, vault->GetId())).exists();
            ui->actionRestoreItem->setVisible(true);
            ui->actionRestoreItem->setEnabled(archived);
        } else {
            ui->actionRestoreItem->setVisible(false);
        }
    } else {
        ui->actionRestoreItem->setEnabled(false);
    }
    ui->actionDeleteItem->setVisible(true);

    auto *menu = new QMenu(this);
    menu->addAction(ui->actionOpenInFinder);
    menu->addSeparator();
    menu->addAction(ui->actionCopyItem);
    menu->addAction(ui->actionCutItem);
    menu->addAction(ui->actionPasteItem);
    menu->addAction(ui->actionMoveItem);
    menu->addSeparator();
    menu->addAction(ui->actionBackupVault);
    menu->addAction(ui->actionRestoreItem);
    menu->addAction(ui->actionAdd_Files);
    menu->addAction(ui->actionAddSyncPeer);
    menu->addAction(ui->actionDecrypt_File);
    menu->addSeparator();
    QELItem *current = getCurrentItem();
    // New Vault is added only when the current item has class ID 7.
    if (current && current->GetClassID() == 7)
        menu->addAction(ui->actionNew_Vault);
    menu->addAction(ui->actionNew_Folder);
    menu->addSeparator();
    menu->addAction(ui->actionRenameItem);
    menu->addSeparator();
    menu->addAction(ui->actionDeleteItem);
    menu->addAction(ui->actionVaultProperty);
    return menu;
}

QMenu *MainWindow::buildDirViewMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionCopyItem);
    menu->addAction(ui->actionCutItem);
    menu->addAction(ui->actionPasteItem);
    menu->addSeparator();
    menu->addAction(ui->actionNew_Folder);
    menu->addAction(ui->actionRenameItem);
    menu->addAction(ui->actionMoveItem);
    menu->addAction(ui->actionDeleteItem);
    return menu;
}

void MainWindow::showHeaderContextMenu(const QPoint &point)
{
    // The menu is freed when this method returns, after exec has ended.
    std::unique_ptr<QMenu> menu(buildHeaderMenu());
    menu->exec(ui->treeView->header()->mapToGlobal(point));
}

void MainWindow::showContextMenu(const QPoint &point)
{
    stopTimeOut();
    std::unique_ptr<QMenu> menu(buildContentsMenu());
    // The menu is placed relative to the view on the visible stack page. point is given in
    // viewport coordinates, so it is mapped through the viewport.
    QWidget *view = ui->qelViewStackedWidget->currentIndex() == 0
                        ? static_cast<QWidget *>(ui->treeView)
                        : static_cast<QWidget *>(ui->listView);
    QPoint at = point;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(view))
        at = area->viewport()->mapToGlobal(point);
    menu->exec(at);
    startTimeOut();
}

void MainWindow::showDirViewContextMenu(const QPoint &point)
{
    stopTimeOut();
    std::unique_ptr<QMenu> menu(buildDirViewMenu());
    // As with the contents menu, the idle timeout is paused while the menu is open. The header
    // menu does not pause it.
    menu->exec(ui->dirView->viewport()->mapToGlobal(point));
    startTimeOut();
}
