#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include <Qt>

class BrowserHost;
class QAbstractItemModel;
class QAbstractItemView;
class QDrag;
class QELFileSystemModel;
class QModelIndex;
class QWidget;
class QDragEnterEvent;
class QELItem;
class QMouseEvent;
class QPoint;

// Operations shared by the vault item views and the local folder views: the
// drag payload of vault items, drag acceptance, the drag image, the painting
// of an empty or background view and the extraction of vault items into a
// folder of the disk. Static functions only.
class QELView
{
public:
    // The format in which vault items travel between views: their full
    // display paths joined by "|", UTF-16 with a byte-order mark.
    static const char *const ItemMimeType; // "application/x-qelitem"

    // FF FE followed by the text in UTF-16 little-endian.
    static QByteArray encodeItemPaths(const QStringList &paths);
    // Decodes UTF-16 (byte order from the mark, little-endian without one)
    // and splits at every "|", keeping empty parts.
    static QStringList decodeItemPaths(const QByteArray &payload);
    // A path that the payload can carry: "|" inside a name would split it
    // into other paths.
    static bool canCarryPath(const QString &path);

    // Accepts a drag of vault items, or one whose URI list begins with
    // urlPrefix (a local file); ignores anything else.
    static void dragEnter(QDragEnterEvent *event, const char *urlPrefix = "file://");
    // The drag image: one sheet for a single item, two for several; hot spot
    // (image width - 20, 0).
    static void setDragAndDropCursor(QDrag *drag, bool multiple);

    // Paints the background picture of a view over its items and, in an
    // empty vault contents view, the hint what to do there.
    static void paint(QAbstractItemView *view);
    // The hint of an empty contents view: "Add a vault here" while the vault
    // list is shown, else "Add a file or create a folder here".
    static QString emptyHint(bool vaultListShown);

    // The vault items of model indexes (column 0 only, null results
    // skipped): through the folder tree model for the view "dirView", else
    // through the contents or search model shown.
    static QList<QELItem *> itemsOfIndexes(QAbstractItemModel *model,
                                           const QList<QModelIndex> &indexes);
    // The contents model: the shown one, or the program's one.
    static QELFileSystemModel *contentsModel(QAbstractItemModel *shown);
    // Starts a drag of vault items from the view: nothing while the vault
    // list is shown or for an item whose path cannot be carried. 'exec'
    // runs the drag. True when a drag was made.
    // Another program that takes the drop receives decrypted copies, made
    // when it asks for them. With Ctrl and Shift held when the drag starts
    // it is a move: once the drag has ended, the items whose copy was
    // written completely are deleted from their vaults and the vaults'
    // indexes saved through 'host' (when given); the others stay.
    static bool startItemDrag(QWidget *source, QAbstractItemModel *shown,
                              const QList<QELItem *> &items,
                              const std::function<void(QDrag *)> &exec,
                              BrowserHost *host = nullptr);
    // Whether a drag out of the program moves, from the keys held when it
    // started (those held at the drop do not count).
    static bool isMoveDrag(Qt::KeyboardModifiers atStart);
    // Deletes the vault items named by their full paths, then saves and
    // refreshes each container through the host (without one: marks the
    // vaults for saving). GUI thread only.
    static void deleteMovedItems(const QStringList &paths, BrowserHost *host);

    // What the details and icon views of vault items do alike.
    // After the view's own press handling: a left press remembers where it
    // began (dragStart) and clears the selection when it hit no item; every
    // other press is reported as a click on the current index.
    static void itemViewPressed(QAbstractItemView *view, const QMouseEvent *event,
                                const QModelIndex &pressed, QPoint *dragStart);
    // Whether a move with the left button held is far enough from dragStart
    // to start a drag.
    static bool dragDistanceReached(const QMouseEvent *event, const QPoint &dragStart);
    static QStringList displayNames(const QList<QELItem *> &items);
    static QStringList fullDisplayPaths(const QList<QELItem *> &items);
    // Local-file URLs of folder + "/" + display name for each item that
    // 'prepare' wrote there.
    static QList<QUrl> preparedUrls(const QList<QELItem *> &items, const QString &folder,
                                    const std::function<bool(QELItem *)> &prepare);
    // extractFileAtPath, its failure shown in a box over the view.
    static bool extractShowingError(QWidget *view, QELItem *item, const QString &folder);

    // Writes one item (a file, or a folder or vault with everything below
    // it) into the folder under its display name. A file replaces a file of
    // that name (callers ask first), a folder merges into a folder of that
    // name. A name that would leave the folder ("", ".", "..", one holding
    // "/") is refused. A file is written beside its destination and renamed
    // over it only when complete. True only when the item and everything
    // below it were written.
    static bool extractFileAtPath(QELItem *item, const QString &folderPath);
    // The same, handing the message of a failure to the caller instead of
    // the log.
    static bool extractFileAtPath(QELItem *item, const QString &folderPath, QString *error);
    // Whether an item name can be used as a file name inside a folder.
    static bool isSafeItemName(const QString &name);

    // Writes the items named by their full paths into the folder, in order,
    // reporting to the progress sink; stops before an item once keepGoing
    // (when given) says no. Returns the paths (and, in 'names', the display
    // names) of the items written completely.
    static QStringList extractItems(const QStringList &paths, const QString &folderPath,
                                    const std::function<bool()> &keepGoing = {},
                                    QStringList *names = nullptr);
    // Extracts the items named by their full paths (a QStringList that the
    // caller owns, passed as 'items') into the folder. When not copying, the
    // items that were extracted completely are then deleted from their
    // vaults on the GUI thread, and their vaults marked for saving and
    // refreshed. May run on any thread. True when the loop ran to its end.
    static bool dropItemsAtPath(void *items, const QString &folderPath, bool copy);

    // Where the progress of dropItemsAtPath goes: the label (the item's
    // display name) and the percent done. The default shows a small window
    // on the GUI thread. Any thread may call it.
    using ProgressSink = std::function<void(int event, const QString &label, double percent)>;
    enum ProgressEvent {
        ProgressOpen = 0,
        ProgressLabel = 1,
        ProgressValue = 2,
        ProgressClose = 3
    };
    static void setProgressSink(ProgressSink sink);
};

// Local-file URLs of folder + "/" + display name for each item; nothing is
// extracted.
QList<QUrl> getUrls(const QList<QELItem *> &items, const QString &folder);

// The entry of a drop of vault items on a folder outside the program: the
// items' full paths (a QStringList), the folder in UTF-8 and the copy flag.
void dropedFiles(void *items, const char *folder, bool copy);
