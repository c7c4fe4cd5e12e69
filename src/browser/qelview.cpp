#include "browser/qelview.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPixmap>

#include "browser/iconprovider.h"

const char *const QELView::ItemMimeType = "application/x-qelitem";

QByteArray QELView::encodeItemPaths(const QStringList &paths)
{
    const QString text = paths.join(QLatin1Char('|'));
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out.append(char(0xFF)).append(char(0xFE));
    for (const QChar c : text) {
        const ushort u = c.unicode();
        out.append(char(u & 0xFF)).append(char(u >> 8));
    }
    return out;
}

QStringList QELView::decodeItemPaths(const QByteArray &payload)
{
    bool bigEndian = false;
    int start = 0;
    if (payload.size() >= 2) {
        const uchar a = uchar(payload[0]), b = uchar(payload[1]);
        if (a == 0xFF && b == 0xFE) {
            start = 2;
        } else if (a == 0xFE && b == 0xFF) {
            start = 2;
            bigEndian = true;
        }
    }
    QString text;
    text.reserve((payload.size() - start) / 2);
    for (int i = start; i + 1 < payload.size(); i += 2) {
        const uchar lo = uchar(payload[bigEndian ? i + 1 : i]);
        const uchar hi = uchar(payload[bigEndian ? i : i + 1]);
        text.append(QChar(ushort(lo | (hi << 8))));
    }
    return text.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool QELView::canCarryPath(const QString &path)
{
    return !path.contains(QLatin1Char('|'));
}

void QELView::dragEnter(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasFormat(QLatin1String(ItemMimeType))) {
        event->acceptProposedAction();
        return;
    }
    if (data && data->hasUrls()) {
        QByteArray list = data->data(QStringLiteral("text/uri-list"));
        const int nul = list.indexOf('\0');
        if (nul >= 0)
            list.truncate(nul);
        if (list.startsWith("file://")) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void QELView::setDragAndDropCursor(QDrag *drag, bool multiple)
{
    const QPixmap pixmap = IconProvider::fromFile(multiple ? QStringLiteral(":/res/files_24.png")
                                                           : QStringLiteral(":/res/file_24.png"),
                                                  false);
    drag->setHotSpot(QPoint(pixmap.width() - 20, 0));
    drag->setPixmap(pixmap);
}
