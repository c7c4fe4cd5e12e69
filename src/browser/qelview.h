#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QELItem;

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

    // Accepts a drag of vault items, or one whose URI list begins with a
    // local file; ignores anything else.
    static void dragEnter(QDragEnterEvent *event);
    // The drag image: one sheet for a single item, two for several; hot spot
    // (image width - 20, 0).
    static void setDragAndDropCursor(QDrag *drag, bool multiple);
};
