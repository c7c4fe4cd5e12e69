/*
 * Works out where a drag over a vault view or the local folder list would land, and hands accepted
 * drops to the BrowserHost. dragMove and drop both go through targetAt and accepts. targetAt turns
 * a viewport position into a local folder or a vault container. accepts applies ItemMoveRules to
 * the drag's item paths or local URLs. drop checks again, so a drop never goes where the cursor
 * was refused. LocalDrop serves local targets and the host's drop methods serve vault targets.
 * Each drop that goes ahead ends with syncDirView, unless LocalDrop::dropItems reports failure.
 */
#include "browser/itemviewdrop.h"

#include <QAbstractItemView>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "browser/browserhost.h"
#include "browser/itemmoverules.h"
#include "browser/localdrop.h"
#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelview.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"

namespace
{
QELItem *itemAtIndex(const QAbstractItemView *view, const QModelIndex &index)
{
    // Returns null when the index yields no item.
    const QList<QELItem *> items = QELView::itemsOfIndexes(view->model(), {index});
    return items.isEmpty() ? nullptr : items.first();
}

QELItemContainer *shownContainer(const QAbstractItemView *view)
{
    // The container whose contents the view lists; null when the model gives no contents model.
    QELFileSystemModel *contents = QELView::contentsModel(view->model());
    return contents ? contents->rootItem() : nullptr;
}
} // namespace

bool ItemViewDrop::isLocalView(const QAbstractItemView *view)
{
    // The model's object name alone decides, so any model carrying that name counts as the local
    // list.
    return view->model() && view->model()->objectName() == QLatin1String("LocalFileSystemModel");
}

bool ItemViewDrop::carriesItemsOrFiles(const QMimeData *data)
{
    return data && (data->hasUrls() || data->hasFormat(QLatin1String(QELView::ItemMimeType)));
}

QStringList ItemViewDrop::itemPaths(const QMimeData *data)
{
    if (!data || !data->hasFormat(QLatin1String(QELView::ItemMimeType)))
        return {};
    return QELView::decodeItemPaths(data->data(QLatin1String(QELView::ItemMimeType)));
}

QStringList ItemViewDrop::localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl &url : data->urls()) {
        // Non-local URLs are skipped, so a drag holding only those gives an empty list.
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

ItemViewDrop::Target ItemViewDrop::targetAt(const QAbstractItemView *view, const QPoint &pos,
                                            bool iconView)
{
    Target t;
    const QModelIndex index = view->indexAt(pos);
    if (isLocalView(view)) {
        auto *model = qobject_cast<LocalFileSystemModel *>(view->model());
        if (!model)
            return t;
        QString folder;
        if (index.isValid()) {
            const QFileInfo info = model->fileInfo(index);
            // Over a file, or over an entry that no longer exists, the target is the folder that
            // holds it.
            folder =
                (!info.exists() || !info.isDir()) ? info.absolutePath() : info.absoluteFilePath();
        } else {
            folder = model->rootPath;
        }
        // Anything that is not an existing directory at this moment gives an invalid target.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return t;
        t.valid = true;
        t.local = true;
        t.folder = QDir::cleanPath(folder);
        return t;
    }

    QELItemContainer *container = nullptr;
    QELItem *item = index.isValid() ? itemAtIndex(view, index) : nullptr;
    if (iconView) {
        container = item && item->canAddFile() ? qobject_cast<QELItemContainer *>(item) : nullptr;
        if (!container)
            container = shownContainer(view);
    } else if (!index.isValid()) {
        // Empty space in the folder tree is no target; in the other details views it means the
        // listed container.
        if (view->objectName() == QLatin1String("dirView"))
            return t;
        container = shownContainer(view);
    } else if (!item || item->GetClassID() == 1) {
        container = shownContainer(view);
    } else {
        container = qobject_cast<QELItemContainer *>(item);
    }
    // Whatever was chosen must still take files, or nothing is accepted.
    if (!container || !container->canAddFile())
        return t;
    t.valid = true;
    t.container = container;
    return t;
}

bool ItemViewDrop::accepts(const QMimeData *data, const Target &target)
{
    if (!target.valid || !carriesItemsOrFiles(data))
        return false;
    const bool items = data->hasFormat(QLatin1String(QELView::ItemMimeType));
    if (target.local) {
        // Vault items go into any folder; local files not into themselves.
        return items || ItemMoveRules::canDropLocalInto(localPaths(data), target.folder);
    }
    if (!items)
        return true;
    QELFileSystem *root = QELFileSystem::getInstance();
    // Each dragged path, and the path the item lookup finds for it, is compared with the target's
    // full path. A case difference in the drag therefore cannot get past the rules.
    return ItemMoveRules::canTransferAllInto(itemPaths(data), target.container->GetFullPath(),
                                             [root](const QString &entry) {
                                                 QELItem *item = root->findItemByPath(entry);
                                                 return item ? item->GetFullPath() : QString();
                                             });
}

void ItemViewDrop::dragMove(QAbstractItemView *view, QDragMoveEvent *event, bool iconView)
{
    const QMimeData *data = event->mimeData();
    if (!carriesItemsOrFiles(data)) {
        event->ignore();
        return;
    }
    const QModelIndex index = view->indexAt(event->pos());
    // The row is marked before the rules are checked, so even a refused spot shows as current.
    if (index.isValid() && view->selectionModel()) {
        // The row under the cursor shows where the drop would go.
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (view->selectionBehavior() == QAbstractItemView::SelectRows)
            flags |= QItemSelectionModel::Rows;
        view->selectionModel()->setCurrentIndex(index, flags);
        // Repaints at once, so the mark follows the cursor during the drag.
        view->viewport()->repaint();
    }
    if (!accepts(data, targetAt(view, event->pos(), iconView))) {
        event->ignore();
        return;
    }
    // Shift held means move; drop decides move with the same test.
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction
                                                                          : Qt::CopyAction);
    event->accept();
}

void ItemViewDrop::drop(QAbstractItemView *view, BrowserHost *host, QDropEvent *event,
                        bool iconView, bool *moveOnDrop)
{
    const QMimeData *data = event->mimeData();
    if (!carriesItemsOrFiles(data) || !host) {
        event->ignore();
        return;
    }
    const bool move = event->keyboardModifiers() & Qt::ShiftModifier;
    // This is written before any check, so the caller learns the Shift state even when the drop is
    // refused.
    if (moveOnDrop)
        *moveOnDrop = move;
    const Target target = targetAt(view, event->pos(), iconView);
    // The same rules as while the drag moved: a drop the cursor refused
    // does nothing.
    if (!accepts(data, target)) {
        event->ignore();
        return;
    }
    // One transfer at a time.
    if (host->refuseWhileTransferring()) {
        event->ignore();
        return;
    }
    const bool items = data->hasFormat(QLatin1String(QELView::ItemMimeType));
    const QStringList entries = items ? itemPaths(data) : localPaths(data);

    if (target.local) {
        if (items) {
            // A failed item drop is refused, and no view is refreshed.
            if (!LocalDrop::dropItems(host, entries, target.folder, move)) {
                event->ignore();
                return;
            }
        } else {
            LocalDrop::dropFiles(host, entries, target.folder, move);
        }
        event->acceptProposedAction();
        host->onLocalFileSystemChanged(target.folder);
        host->syncDirView();
        return;
    }

    QPointer<QELItemContainer> container = target.container;
    if (items)
        host->dropItemsOnContainer(container, entries, move);
    else
        host->dropFilesOnContainer(container, entries, move);
    // The program moved what was to be moved: the source of the drag must
    // not delete anything itself.
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    // Only the folder tree is synced here, after the host's drop method has returned.
    host->syncDirView();
}
