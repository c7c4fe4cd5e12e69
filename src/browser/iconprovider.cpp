/*
 * Builds the browser's icons and pixmaps and keeps them in QPixmapCache. Each public operation
 * first makes sure the lazily created singleton exists, builds a cache key from its inputs with
 * the key helpers, and on a miss draws the picture and inserts it. File-type icons come from the
 * desktop theme, chosen by extension. Composed icons are drawn onto a transparent ARGB image the
 * size of the base picture. Only the folder icon skips the cache; it comes from the singleton's
 * QFileIconProvider.
 */
#include "browser/iconprovider.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>

// The single instance, created by instance(). The static operations only make sure it exists, and
// dirIcon reads its provider.
IconProvider *IconProvider::self = nullptr;

namespace
{

// The last size an icon offers in normal mode and off state, with the number
// of sizes it offers.
QPixmap largestPixmap(const QIcon &icon, int *count)
{
    // The size count also sets the badge font size and, in fromFile, the pixmap's device pixel
    // ratio.
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    *count = sizes.size();
    if (sizes.isEmpty())
        return QPixmap();
    return icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
}

} // namespace

IconProvider *IconProvider::instance()
{
    // Lazy creation with no lock, which relies on every caller being on the GUI thread.
    if (!self)
        self = new IconProvider;
    return self;
}

QString IconProvider::fileIconKey(const QString &fileName)
{
    // Only the last dot of the bare file name counts, so a dot in a folder name is ignored:
    // "/a/archive.tar.gz" gives "gz", "/a.b/README" gives "" and ".bashrc" gives "bashrc".
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString IconProvider::overlayKey(const QString &base, const QString &overlay)
{
    return base + QLatin1Char('_') + overlay;
}

QString IconProvider::badgeKey(const QString &base, unsigned int number)
{
    return base + QLatin1Char('#') + QString::number(number);
}

QString IconProvider::mirrorKey(const QString &path, bool mirror)
{
    // For example, "x.png" with mirror set gives "x.pngM1", which never equals the bare path that
    // the one-argument fromFile caches under.
    return path + QLatin1Char('M') + (mirror ? QLatin1Char('1') : QLatin1Char('0'));
}

QPixmap IconProvider::getPixMapForFile(const QString &fileName)
{
    static QMimeDatabase db;
    // Matching by extension only means the file need not exist. The icon falls back from the
    // type's own theme icon to its generic one, then to the style's plain file icon.
    const QMimeType type = db.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    icon.paint(&p, QRect(0, 0, 64, 64));
    return pm;
}

QIcon IconProvider::fileIcon(const QString &fileName)
{
    instance();
    // The suffix alone is the key; an empty key is not accepted by the cache,
    // so files without a suffix share a key of their own.
    const QString key = QStringLiteral("\x01suffix:") + fileIconKey(fileName);
    QPixmap pm;
    // There is one entry per suffix, so the first file seen with a suffix decides the icon for
    // every later file with it.
    if (!QPixmapCache::find(key, &pm)) {
        pm = getPixMapForFile(fileName);
        QPixmapCache::insert(key, pm);
    }
    return QIcon(pm);
}

QIcon IconProvider::dirIcon()
{
    return instance()->m_provider.icon(QFileIconProvider::Folder);
}

QIcon IconProvider::makeIcon(const QString &base, const QString &overlay)
{
    instance();
    const QString key = overlayKey(base, overlay);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return QIcon(cached);

    const QPixmap basePm(base);
    const QPixmap overlayPm(overlay);
    QPixmap result;
    if (!basePm.isNull()) {
        QImage image(basePm.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.drawPixmap(0, 0, basePm);
        // The overlay sits in the bottom-right corner: a 12 x 12 overlay on a 32 x 32 base is
        // drawn at (20, 20). A missing overlay leaves the base alone.
        if (!overlayPm.isNull())
            p.drawPixmap(basePm.width() - overlayPm.width(), basePm.height() - overlayPm.height(),
                         overlayPm);
        p.end();
        result = QPixmap::fromImage(image);
    }
    QPixmapCache::insert(key, result);
    return result.isNull() ? QIcon() : QIcon(result);
}

QIcon IconProvider::makeIcon(const QString &base, unsigned int number)
{
    instance();
    const QString text = QString::number(number);
    const QString key = badgeKey(base, number);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached.isNull() ? QIcon() : QIcon(cached);

    int k = 0;
    const QPixmap pm = largestPixmap(QIcon(base), &k);
    QPixmap result;
    if (!pm.isNull()) {
        const int W = pm.width();
        QImage image(pm.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.drawPixmap(0, 0, pm);
        QFont font(QStringLiteral("Arial"), 8 * k, 75, false);
        p.setFont(font);
        const QRect bounds = p.boundingRect(QRect(QPoint(0, 0), QPoint(-1, -1)), 0, text);
        const int w = bounds.width();
        const int h = bounds.height();
        const int t = bounds.top();
        // The badge ends 4 pixels from the right edge and the text starts 4 pixels inside it. On a
        // 32-pixel-wide image with text 10 pixels wide, the badge spans x 10 to 28 and the text x
        // 14 to 23, both at the text's own top and height.
        const QRectF badge(W - 12 - w, t, w + 8, h);
        p.setPen(Qt::red);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        path.addRoundedRect(badge, 7, 7, Qt::AbsoluteSize);
        p.fillPath(path, QBrush(Qt::red, Qt::SolidPattern));
        p.drawPath(path);
        p.setPen(Qt::white);
        p.drawText(QRect(QPoint(W - 8 - w, t), QPoint(W - 9, bounds.bottom())), 0, text);
        p.end();
        result = QPixmap::fromImage(image);
    }
    QPixmapCache::insert(key, result);
    return result.isNull() ? QIcon() : QIcon(result);
}

QPixmap IconProvider::fromFile(const QString &path)
{
    instance();
    QPixmap cached;
    if (QPixmapCache::find(path, &cached))
        return cached;
    int k = 0;
    QPixmap pm = largestPixmap(QIcon(path), &k);
    // Divides the logical size by the number of sizes the icon offers: a 64-pixel image from a
    // file offering two sizes is laid out as 32 logical pixels.
    if (!pm.isNull())
        pm.setDevicePixelRatio(k);
    QPixmapCache::insert(path, pm);
    return pm;
}

QPixmap IconProvider::fromFile(const QString &path, bool mirror)
{
    instance();
    const QString key = mirrorKey(path, mirror);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImage image(path);
    // Flips left to right only, before conversion; the plain and mirrored versions are cached
    // under separate keys.
    if (mirror && !image.isNull())
        image = image.mirrored(true, false);
    const QPixmap pm = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return pm;
}
