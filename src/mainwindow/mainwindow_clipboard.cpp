// Copy, Cut, Paste and Move to Folder of vault items inside the program, and
// Select All.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QTreeView>

#include "browser/itemmoverules.h"
#include "browser/qelbrowsefolderdialog.h"
#include "browser/qelitemmimedata.h"
#include "browser/qelview.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "dialogs/dialogsession.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/itemselection.h"
#include "mainwindow/mainwindowform.h"

MainWindow::FolderPicker MainWindow::folderPicker;

namespace
{
// The clipboard formats of copied and cut vault items: their full paths
// joined by "|", UTF-16 with a byte-order mark.
const char *const CopyType = "application/x-qt-windows-mime;value='Copy'";
const char *const CutType = "application/x-qt-windows-mime;value='Cut'";

QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::setFolderPicker(FolderPicker picker)
{
    folderPicker = std::move(picker);
}

// The items of the last Copy or Cut while the system clipboard no longer
// holds them: a lock takes them off the clipboard (other programs must not
// read even their names meanwhile), and Paste after the next login still
// finds them, as long as nothing else was put on the clipboard.
namespace
{
QStringList rememberedPaths;
bool rememberedCut = false;
} // namespace

void MainWindow::rememberClipboardItems(const QStringList &paths, bool cut)
{
    rememberedPaths = paths;
    rememberedCut = cut;
}

QStringList MainWindow::clipboardItemPaths(bool *cut)
{
    if (cut)
        *cut = false;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || data->formats().isEmpty()) {
        if (cut)
            *cut = rememberedCut;
        return rememberedPaths;
    }
    QByteArray payload;
    if (data->hasFormat(QLatin1String(CopyType))) {
        payload = data->data(QLatin1String(CopyType));
    } else if (data->hasFormat(QLatin1String(CutType))) {
        payload = data->data(QLatin1String(CutType));
        if (cut)
            *cut = true;
    } else {
        return {};
    }
    QStringList paths = QELView::decodeItemPaths(payload);
    paths.removeAll(QString());
    return paths;
}

bool MainWindow::canPasteItems() const
{
    const QStringList paths = clipboardItemPaths();
    if (paths.isEmpty())
        return canPasteLocalFiles();
    auto *target = qobject_cast<QELItemContainer *>(getCurrentItem());
    if (!target || target->GetClassID() == 1 || target->GetClassID() == 7 || !target->canAddFile())
        return false;
    return ItemMoveRules::canTransferAllInto(paths, target->GetFullPath());
}

namespace
{
// Puts the selected files and folders on the clipboard, copied or cut.
void putOnClipboard(MainWindow *window, bool cut)
{
    const QList<QELItem *> items = window->getSelectedItems();
    if (!ItemSelection::canCopy(items))
        return;
    QStringList paths;
    for (QELItem *item : items) {
        const QString path = item->GetFullPath();
        // "|" separates the paths: such a name would be read back as other
        // items, which would then be copied or moved instead.
        if (!QELView::canCarryPath(path)) {
            window->plainMessage(
                QMessageBox::Warning, window->windowTitle(),
                MainWindow::tr("'%1' cannot be copied or cut because its name or the name of a "
                               "folder above it holds the character |. Rename it first.")
                    .arg(path));
            return;
        }
        paths << path;
    }
    // Other programs find decrypted copies, made when they ask.
    MainWindow::rememberClipboardItems({}, false);
    auto *data = new QELItemMimeData(paths, QELItemMimeData::Clipboard,
                                     QLatin1String(cut ? CutType : CopyType), window);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    window->form()->actionPasteItem->setEnabled(window->canPasteItems());
}
} // namespace

void MainWindow::on_actionCopyItem_triggered()
{
    putOnClipboard(this, false);
}

void MainWindow::on_actionCutItem_triggered()
{
    putOnClipboard(this, true);
}

bool MainWindow::transferItems(const QStringList &paths, QELItemContainer *target, bool move,
                               const QString &label, const QString &itemLabel, bool dropQuestion)
{
    QELFileSystem *root = QELFileSystem::getInstance();
    QPointer<QELItemContainer> guardedTarget = target;
    const QString targetPath = target->GetFullPath();
    const int n = paths.size();

    // A transfer like the others: a lock meanwhile leaves the vaults loaded
    // until it ends, and no other transfer starts.
    beginBusy();
    setCursor(Qt::WaitCursor);
    QProgressDialog dialog(label, tr("Cancel"), 0, n, this);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setFixedSize(400, 100);
    dialog.setMinimumDuration(0);
    dialog.show();

    QStringList failed;
    QStringList refused;
    bool ask = true;
    bool finished = true;
    for (int i = 0; i < n; ++i) {
        dialog.setValue(i);
        QCoreApplication::processEvents();
        if (dialog.wasCanceled() || !guardedTarget || isScreenLocked()) {
            finished = false;
            break;
        }
        const QString &path = paths.at(i);
        if (!itemLabel.isEmpty())
            dialog.setLabelText(itemLabel + path);
        QELItem *item = root->findItemByPath(path);
        if (!item || item->GetClassID() == 3 || item->GetClassID() == 7)
            continue;
        // Into itself, below itself or where it already is: nothing to do.
        if (!ItemMoveRules::canTransferInto(item->GetFullPath(), targetPath))
            continue;
        // The encrypted bytes travel unchanged: only a vault of the same key
        // and cipher can read them.
        if (!ItemMoveRules::sameProtection(item, target)) {
            refused << path;
            continue;
        }
        if ((item->GetClassID() == 1 && !target->canAddFile()) ||
            (item->GetClassID() == 2 && !target->canAddFolder())) {
            failed << path;
            continue;
        }
        // A same-named child that holds the item would be replaced by a
        // part of itself: the item would go with it.
        QELItem *existing = target->getItem(item->GetDisplayName());
        bool holdsItem = false;
        for (QELItem *p = item->parent; p && existing; p = p->parent)
            holdsItem = holdsItem || p == existing;
        if (holdsItem) {
            failed << path;
            continue;
        }
        if (ask && existing) {
            bool replace = false;
            if (dropQuestion) {
                const int answer = showMessage(
                    QMessageBox::Question, windowTitle(),
                    formText("There is already an item with the same name in this location. Do "
                             "you want to replace it?"),
                    {formText(" Yes "), formText("Yes to All"), formText(" No ")});
                replace = answer == 0 || answer == 1;
                if (answer == 1)
                    ask = false;
            } else {
                const int answer = showMessage(
                    QMessageBox::Question, windowTitle(),
                    tr("There is already a file with the same name in this location. Do you "
                       "want to replace it?"),
                    {formText(" Yes "), formText(" No ")});
                replace = answer == 0;
                if (replace)
                    ask = false;
            }
            // The question ran an event loop: look everything up again.
            item = root->findItemByPath(path);
            if (!replace || !item || !guardedTarget || isScreenLocked()) {
                if (isScreenLocked()) {
                    finished = false;
                    break;
                }
                continue;
            }
        }
        QPointer<QELItemContainer> source = qobject_cast<QELItemContainer *>(item->parent);
        bool ok = false;
        try {
            ok = move ? root->moveItem(path, targetPath) : root->copyItem(path, targetPath);
        } catch (const QELException &e) {
            QELLOG(Error) << "transfer of" << path << "failed:" << e.message();
            ok = false;
        }
        if (!ok)
            failed << path;
        else if (move && source && guardedTarget && source != guardedTarget)
            commitChange(source);
    }
    if (guardedTarget)
        commitChange(guardedTarget);
    dialog.setValue(n);
    dialog.close();
    endBusy();
    setCursor(Qt::ArrowCursor);

    if (!isScreenLocked()) {
        if (!refused.isEmpty()) {
            plainMessage(QMessageBox::Warning, windowTitle(),
                         tr("Items can only be copied or moved between vaults that have the "
                            "same password and encryption method. These items were left where "
                            "they are:\n%1")
                             .arg(refused.join(QLatin1Char('\n'))));
        }
        if (!failed.isEmpty()) {
            plainMessage(QMessageBox::Warning, windowTitle(),
                         (move ? tr("These items could not be moved:\n%1")
                               : tr("These items could not be copied:\n%1"))
                             .arg(failed.join(QLatin1Char('\n'))));
        }
    }
    // A lock that came meanwhile unloads the vaults now.
    onCrytoWorkerCompleted();
    if (!isScreenLocked()) {
        QELItemContainer *shown = displayedContainer();
        updateView(shown ? shown : guardedTarget.data());
        syncDirView();
    }
    return finished;
}

void MainWindow::on_actionPasteItem_triggered()
{
    stopTimeOut();
    if (!canPasteItems() || refuseWhileTransferring()) {
        startTimeOut();
        return;
    }
    if (clipboardItemPaths().isEmpty()) {
        pasteLocalFiles();
        startTimeOut();
        return;
    }
    auto *target = qobject_cast<QELItemContainer *>(getCurrentItem());
    bool cut = false;
    const QStringList paths = clipboardItemPaths(&cut);
    if (!target || paths.isEmpty()) {
        startTimeOut();
        return;
    }
    if (cut) {
        // The clipboard keeps the paths; a second paste finds them gone.
        transferItems(paths, target, true, tr("Moving Items..."), QString(), false);
    } else {
        transferItems(paths, target, false, tr("Copying  file..."), tr("Copying Item..."), false);
        // A copied set is pasted once.
        rememberClipboardItems({}, false);
        QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
    }
    startTimeOut();
}

void MainWindow::on_actionMoveItem_triggered()
{
    stopTimeOut();
    if (refuseWhileTransferring()) {
        startTimeOut();
        return;
    }
    QELItemContainer *source = getParentItem();
    QELItem *vaultItem = nullptr;
    if (!source || source->getVault(&vaultItem) != 0) {
        QELLOG(Error) << "getVault failed";
        startTimeOut();
        return;
    }
    QStringList paths;
    for (QELItem *item : getSelectedItems())
        paths << item->GetFullPath();
    auto *vault = static_cast<QELVault *>(vaultItem);
    QString targetPath;
    if (folderPicker) {
        targetPath = folderPicker(vault);
    } else {
        QELBrowseFolderDialog picker(this);
        picker.setWindowTitle(windowTitle());
        picker.setTreeFolderVault(vault);
        startTimeOut();
        if (DialogSession::exec(&picker, this, DialogSession::ActivityAndLock) == QDialog::Accepted)
            targetPath = picker.getSelectedFolderPath();
    }
    auto *target = qobject_cast<QELItemContainer *>(
        targetPath.isEmpty() ? nullptr : QELFileSystem::getInstance()->findItemByPath(targetPath));
    if (target && !paths.isEmpty() && !isScreenLocked())
        transferItems(paths, target, true, tr("Moving Item..."), QString(), false);
    startTimeOut();
}

void MainWindow::on_actionSelectAll_triggered()
{
    QAbstractItemView *view = nullptr;
    if (ui->listView->hasFocus())
        view = ui->listView;
    else if (ui->treeView->hasFocus())
        view = ui->treeView;
    if (view) {
        view->selectAll();
        removeAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(false);
        addAction(ui->actionDeleteItem);
        const QList<QELItem *> items = getSelectedItems();
        ui->actionDeleteItem->setEnabled(ItemSelection::canDelete(items));
        if (!items.isEmpty()) {
            ui->actionCopyItem->setEnabled(ItemSelection::canCopy(items));
            ui->actionCutItem->setEnabled(ItemSelection::canCopy(items));
            ui->actionPasteItem->setEnabled(false);
        }
        if (items.size() >= 2) {
            ui->actionAdd_Files->setEnabled(false);
            ui->actionNew_Folder->setEnabled(false);
        }
        return;
    }
    if (ui->fsTreeView->hasFocus()) {
        // The local pane's own Delete keeps its shortcut; vault items are
        // not touched from here.
        ui->fsTreeView->selectAll();
        ui->actionDeleteItem->setEnabled(false);
        ui->actionCopyItem->setEnabled(false);
        ui->actionCutItem->setEnabled(false);
    }
}
