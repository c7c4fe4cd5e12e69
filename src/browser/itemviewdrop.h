#pragma once

#include <QString>
#include <QStringList>

class BrowserHost;
class QAbstractItemView;
class QDragMoveEvent;
class QDropEvent;
class QELItemContainer;
class QMimeData;
class QPoint;

// What the vault views ("dirView", "treeView", "listView") and the local
// folder list ("fsTreeView") do while a drag moves over them and when it is
// dropped: the target under the cursor, the rules that refuse a drop, and
// the transfer the drop starts through the host.
class ItemViewDrop
{
public:
    struct Target {
        bool valid = false;
        // The local folder list: an existing local folder.
        bool local = false;
        QString folder;
        // A vault view: the container that takes the drop.
        QELItemContainer *container = nullptr;
    };

    // The view shows a local folder (its model is the local list's).
    static bool isLocalView(const QAbstractItemView *view);
    // The target at a viewport position. Details views: the vault or folder
    // under the cursor, the shown container over a file or empty space
    // (nothing over the empty space of the folder tree). The icon view: the
    // item under the cursor when it takes files, else the shown container.
    // The local list: the folder under the cursor, the folder of a file, or
    // the folder it shows.
    static Target targetAt(const QAbstractItemView *view, const QPoint &pos, bool iconView);
    // Whether the drag's data may be dropped on the target: a vault target
    // must take files and may not receive an item into itself, below itself
    // or into the container it is in; a local target may not receive a
    // folder into itself or below itself.
    static bool accepts(const QMimeData *data, const Target &target);
    // Vault item paths or local paths of the drag.
    static QStringList itemPaths(const QMimeData *data);
    static QStringList localPaths(const QMimeData *data);
    static bool carriesItemsOrFiles(const QMimeData *data);

    // The drag-move handler: marks the row under the cursor (current and
    // only selected), then accepts with Move (Shift held) or Copy, or
    // ignores the event.
    static void dragMove(QAbstractItemView *view, QDragMoveEvent *event, bool iconView);
    // The drop handler: the same target and rules, then the transfer. Sets
    // *moveOnDrop from the Shift state.
    static void drop(QAbstractItemView *view, BrowserHost *host, QDropEvent *event, bool iconView,
                     bool *moveOnDrop);
};
