// The local-disk pane: choosing the folder the list shows, the list's clicks
// and double-clicks, the place buttons, its context menu, and renaming and
// deleting local entries.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QStandardPaths>
#include <QTreeView>
#include <memory>

#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "core/fileutils.h"
#include "engine/vaulttransfer.h"
#include "mainwindow/mainwindowform.h"

namespace
{
// Same helper as in the folder code: button labels are translated in the MainWindowClass context.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
// The local list's model (the one start-up made, or a test's).
LocalFileSystemModel *listOf(MainWindowForm *ui)
{
    return qobject_cast<LocalFileSystemModel *>(ui->fsTreeView->model());
}
} // namespace

// Clears the selections of both vault views, so only the local pane keeps a selection.
void MainWindow::clearVaultSelections()
{
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)})
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
}

// Makes the folder tree follow the list by expanding, scrolling to and selecting the list's root.
// A root the tree model has no index for leaves the tree alone; the vault selections are cleared
// in either case.
void MainWindow::syncLocalDirView()
{
    LocalFileSystemModel *list = listOf(ui);
    if (localDirModel && list) {
        const QModelIndex index = localDirModel->index(list->rootPath);
        if (index.isValid()) {
            ui->fsDirView->expand(index);
            ui->fsDirView->scrollTo(index, QAbstractItemView::EnsureVisible);
            ui->fsDirView->setCurrentIndex(index);
        }
    }
    clearVaultSelections();
}

// Only a directory becomes the list's root; any valid click still makes the list the active pane
// and gives it the focus.
void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    LocalFileSystemModel *list = listOf(ui);
    if (index.row() < 0 || index.column() < 0 || !index.model() || !list)
        return;
    stopTimeOut();
    auto *model = qobject_cast<const QFileSystemModel *>(index.model());
    const QFileInfo info(model ? model->filePath(index) : QString());
    if (model && info.isDir()) {
        list->setRootPath(info.absoluteFilePath());
        syncLocalDirView();
    }
    activePaneModel = list;
    ui->fsTreeView->setFocus();
    clearVaultSelections();
    startTimeOut();
}

// Turns off the vault item actions, then sets the local ones by selection size. Two or more allow
// only delete, one allows rename and delete, and none enables New Folder when the shown folder
// exists and canAddFile accepts it.
void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    LocalFileSystemModel *list = listOf(ui);
    if (index.row() < 0 || index.column() < 0 || !index.model() || !list)
        return;
    stopTimeOut();
    for (QAction *a : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                       ui->actionRenameItem, ui->actionDeleteItem, ui->actionCopyItem,
                       ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        a->setEnabled(false);
    clearVaultSelections();

    // Counted only while the list has the focus; otherwise the click counts as no selection.
    const int count =
        ui->fsTreeView->hasFocus() ? ui->fsTreeView->getSelectedModelIndexes().size() : 0;
    // With no root folder, the local rename and delete are hidden.
    const bool listed = !list->rootPath.isEmpty();
    ui->actionLocalRenameItem->setVisible(listed);
    ui->actionLocalDeleteItem->setVisible(listed);
    // The keys work while the local list has the focus, not anywhere in the
    // window: a key pressed in the vault pane never deletes local files.
    for (QAction *a : {ui->actionLocalRenameItem, ui->actionLocalDeleteItem})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (count >= 2) {
        // Adding the action to the list makes its shortcut work there, under the
        // widget-with-children context set above.
        ui->fsTreeView->addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(false);
    } else if (count == 1) {
        ui->fsTreeView->addAction(ui->actionLocalRenameItem);
        ui->fsTreeView->addAction(ui->actionLocalDeleteItem);
        ui->actionLocalRenameItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else {
        const QFileInfo folder(list->rootPath);
        if (folder.exists() && canAddFile(folder))
            ui->actionNew_Folder->setEnabled(true);
    }
    activePaneModel = list;
    startTimeOut();
}

// A directory (anything existing that is not a file) becomes the list's root. A file is handed to
// openInOtherProgram with its absolute path as both arguments.
void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    LocalFileSystemModel *list = listOf(ui);
    if (index.row() < 0 || index.column() < 0 || !index.model() || !list)
        return;
    stopTimeOut();
    const QFileInfo info = list->fileInfo(index);
    if (info.exists()) {
        if (!info.isFile()) {
            list->setRootPath(info.absoluteFilePath());
            syncLocalDirView();
        } else {
            openInOtherProgram(info.absoluteFilePath(), info.absoluteFilePath());
        }
    }
    activePaneModel = list;
    startTimeOut();
}

// Does nothing when there is no list or the platform gives no writable path for the location.
// Otherwise it shows that path, focuses the list and syncs the folder tree.
static void showLocalPlace(MainWindow *w, MainWindowForm *ui, LocalFileSystemModel *model,
                           QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !model)
        return;
    model->setRootPath(path);
    ui->fsTreeView->setFocus();
    w->syncLocalDirView();
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    LocalFileSystemModel *list = listOf(ui);
    stopTimeOut();
    // A wait cursor shows while the list loads the place; afterwards it is set to the arrow, not
    // back to any earlier cursor.
    setCursor(Qt::WaitCursor);
    showLocalPlace(this, ui, list, QStandardPaths::DesktopLocation);
    clearVaultSelections();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    LocalFileSystemModel *list = listOf(ui);
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    showLocalPlace(this, ui, list, QStandardPaths::DocumentsLocation);
    clearVaultSelections();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

// Shows the file system root; the folder tree is collapsed rather than synced to it.
void MainWindow::on_actionBrowseComputer_triggered()
{
    LocalFileSystemModel *list = listOf(ui);
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    if (list)
        list->setRootPath(QStringLiteral("/"));
    ui->fsDirView->collapseAll();
    ui->fsTreeView->setFocus();
    clearVaultSelections();
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

// The menu is parented to the window, but the caller owns it: localShowContextMenu deletes it
// after exec, so menus do not pile up.
QMenu *MainWindow::buildLocalMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionLocalRenameItem);
    menu->addAction(ui->actionLocalDeleteItem);
    return menu;
}

void MainWindow::localShowContextMenu(const QPoint &point)
{
    stopTimeOut();
    // A right click works in the local pane as a left click does.
    if (LocalFileSystemModel *list = listOf(ui))
        activePaneModel = list;
    std::unique_ptr<QMenu> menu(buildLocalMenu());
    menu->exec(ui->fsTreeView->viewport()->mapToGlobal(point));
    startTimeOut();
}

// Renames each selected entry in turn inside its own folder. A cancelled or refused name skips
// only that entry, and the list reloads at the end.
void MainWindow::on_actionLocalRenameItem_triggered()
{
    LocalFileSystemModel *list = listOf(ui);
    // Only for the local list the user works in.
    if (!list || activePaneModel != list)
        return;
    const QModelIndexList selected = ui->fsTreeView->selectionModel()
                                         ? ui->fsTreeView->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    QList<QFileInfo> entries;
    // selectedIndexes gives one index per column, so keeping column 0 and skipping a repeated row
    // leaves one entry per selected row.
    int lastRow = -1;
    for (const QModelIndex &index : selected) {
        if (index.column() != 0 || index.row() == lastRow)
            continue;
        lastRow = index.row();
        entries << list->fileInfo(index);
    }
    for (const QFileInfo &entry : entries) {
        const QString oldName = FileUtils::getFileName(entry.absoluteFilePath());
        QString newName;
        if (!askItemName(tr("Please enter a new name:                                        "),
                         oldName, &newName))
            continue;
        // A name with "/" would move the entry elsewhere: refused.
        if (!VaultTransfer::isSafeItemName(newName)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The filename %1 contains characters that are not allowed on all "
                           "platforms.")
                            .arg(newName),
                        {formText("OK")});
            continue;
        }
        const QString target = entry.absolutePath() + QLatin1Char('/') + newName;
        // QFileInfo::exists follows links, so a dangling symlink is caught by the isSymLink test
        // instead.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try "
                           "again."),
                        {formText("OK")});
            continue;
        }
        // A failed rename shows a message, and the loop goes on with the next entry.
        if (!QDir().rename(entry.absoluteFilePath(), target))
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The application can not rename a file"), {formText("OK")});
    }
    list->setRootPath(list->rootPath);
}

// Deletes the selected local entries after one confirmation. Entries with an empty path are
// dropped, and an empty selection asks nothing.
void MainWindow::on_actionLocalDeleteItem_triggered()
{
    LocalFileSystemModel *list = listOf(ui);
    if (!list || activePaneModel != list)
        return;
    QStringList paths;
    for (const QModelIndex &index : ui->fsTreeView->getSelectedModelIndexes()) {
        const QFileInfo info = list->fileInfo(index);
        if (!info.filePath().isEmpty())
            paths << info.absoluteFilePath();
    }
    if (paths.isEmpty())
        return;
    QString text;
    if (paths.size() == 1) {
        const QFileInfo info(paths.first());
        // A symlink to a folder gets the file wording.
        text = info.isDir() && !info.isSymLink()
                   ? tr("Are you sure you want to permanently delete this folder?")
                   : tr("Are you sure you want to permanently delete this file?");
        text += QStringLiteral("\n") + info.fileName();
    } else {
        text = tr("Are you sure you want to permanently delete these %1 items?").arg(paths.size());
    }
    const int answer = showMessage(QMessageBox::Question, windowTitle(), text,
                                   {formText(" Yes "), formText(" No ")});
    // The buttons are Yes, No, so 0 means Yes; any other answer deletes nothing.
    if (answer == 0) {
        if (paths.size() == 1)
            FileUtils::remove(paths.first(), false);
        else
            FileUtils::remove(paths, false);
    }
    // Reloads the list whether or not anything was deleted.
    list->setRootPath(list->rootPath);
}
