// Cached icons: file types, overlays, numbered badges and loaded images.

#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include "browser/iconprovider.h"
#include "support/testsupport.h"

namespace
{

// Tests IconProvider's cache keys, per-suffix file icons, overlays, numbered badges, loaded and
// mirrored pixmaps, and files that cannot be loaded. init clears QPixmapCache before each test, so
// each cache lookup sees only what that test put there. writeImage saves images in two colours,
// left half and right half, into a temporary folder, and redColumns measures where red badge
// pixels fall.
bool isRed(QRgb c)
{
    // The thresholds leave room for antialiased edges around the badge.
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

QString writeImage(const TestSupport::TempDir &dir, const QString &name, QSize size, QColor left,
                   QColor right)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(left);
    QPainter p(&img);
    // The right half starts at width/2, so an odd width gives it the extra column: width 5 leaves
    // 2 columns left and 3 right.
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    p.end();
    const QString path = dir.file(name);
    // An empty string when saving fails, which then goes on to the tests as a path.
    return img.save(path) ? path : QString();
}

// Columns that hold red pixels, as [first, last]; (-1, -1) when none.
QPair<int, int> redColumns(const QImage &img)
{
    int first = -1, last = -1;
    // Each column stops at its first red pixel. first ends up as the leftmost column with any red
    // and last as the rightmost.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (isRed(img.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

class tst_iconprovider : public QObject
{
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void cacheKeys();
    void fileIconsPerSuffix();
    void overlayInBottomRightCorner();
    void overlayCachedOnce();
    void numberedBadge();
    void loadedAndMirrored();
    void unloadableImages();

private:
    TestSupport::TempDir m_dir;
};

void tst_iconprovider::cacheKeys()
{
    QCOMPARE(IconProvider::fileIconKey("report.txt"), IconProvider::fileIconKey("notes.txt"));
    // The key is the bare suffix, without folders or the dot.
    QCOMPARE(IconProvider::fileIconKey("/a/b/report.txt"), QStringLiteral("txt"));
    QCOMPARE(IconProvider::fileIconKey("README"), IconProvider::fileIconKey("Makefile"));
    // Only the last suffix counts.
    QCOMPARE(IconProvider::fileIconKey("archive.tar.gz"), QStringLiteral("gz"));
    // Keys are case-sensitive.
    QVERIFY(IconProvider::fileIconKey("A.TXT") != IconProvider::fileIconKey("a.txt"));
    // The order of base and overlay is part of the key.
    QVERIFY(IconProvider::overlayKey("a.png", "b.png") !=
            IconProvider::overlayKey("b.png", "a.png"));
    QCOMPARE(IconProvider::badgeKey(":/res/refresh_32.png", 12),
             QStringLiteral(":/res/refresh_32.png#12"));
    QVERIFY(IconProvider::badgeKey("x", 3) != IconProvider::badgeKey("x", 12));
    QCOMPARE(IconProvider::mirrorKey("p", true), QStringLiteral("pM1"));
    QCOMPARE(IconProvider::mirrorKey("p", false), QStringLiteral("pM0"));
}

void tst_iconprovider::fileIconsPerSuffix()
{
    for (const char *name : {"report.txt", "notes.txt", "README", "A.TXT", "photo.png"}) {
        const QIcon icon = IconProvider::fileIcon(QLatin1String(name));
        QVERIFY2(!icon.isNull(), name);
        QCOMPARE(icon.pixmap(64, 64).size(), QSize(64, 64));
    }
    // Same suffix, same cached pixmap.
    QCOMPARE(IconProvider::fileIcon("report.txt").pixmap(64, 64).cacheKey(),
             IconProvider::fileIcon("notes.txt").pixmap(64, 64).cacheKey());
    QVERIFY(!IconProvider::dirIcon().isNull());
}

void tst_iconprovider::overlayInBottomRightCorner()
{
    const QString base = writeImage(m_dir, "base.png", QSize(32, 32), Qt::green, Qt::green);
    const QString overlay = writeImage(m_dir, "overlay.png", QSize(12, 10), Qt::blue, Qt::blue);
    // A 12 by 10 overlay in the bottom-right corner of 32 by 32 covers x from 32 - 12 = 20 and y
    // from 32 - 10 = 22.
    const QImage img = IconProvider::makeIcon(base, overlay).pixmap(32, 32).toImage();
    QCOMPARE(img.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inOverlay = x >= 20 && y >= 22;
            QCOMPARE(QColor(img.pixel(x, y)), inOverlay ? QColor(Qt::blue) : QColor(Qt::green));
        }
}

void tst_iconprovider::overlayCachedOnce()
{
    const QString base = writeImage(m_dir, "b2.png", QSize(16, 16), Qt::green, Qt::green);
    const QString overlay = writeImage(m_dir, "o2.png", QSize(8, 8), Qt::blue, Qt::blue);
    const qint64 first = IconProvider::makeIcon(base, overlay).pixmap(16, 16).cacheKey();
    QFile::remove(base); // a second call must not need the files
    QCOMPARE(IconProvider::makeIcon(base, overlay).pixmap(16, 16).cacheKey(), first);
    QPixmap swapped;
    // The swapped key must not be found, so each order gets its own cache entry.
    QVERIFY(!QPixmapCache::find(IconProvider::overlayKey(overlay, base), &swapped));
}

void tst_iconprovider::numberedBadge()
{
    const QString base = writeImage(m_dir, "badge.png", QSize(32, 32), Qt::white, Qt::white);
    const QImage three = IconProvider::makeIcon(base, 3u).pixmap(32, 32).toImage();
    const QImage twelve = IconProvider::makeIcon(base, 12u).pixmap(32, 32).toImage();
    const QImage zero = IconProvider::makeIcon(base, 0u).pixmap(32, 32).toImage();
    const auto c3 = redColumns(three);
    const auto c12 = redColumns(twelve);
    const auto c0 = redColumns(zero);
    QVERIFY(c0.first >= 0); // 0 is drawn too
    // The badge ends 4 pixels before the right edge (the last red column is 27).
    QVERIFY2(c3.second >= 26 && c3.second <= 27, qPrintable(QString::number(c3.second)));
    QVERIFY2(c12.second >= 26 && c12.second <= 27, qPrintable(QString::number(c12.second)));
    // A smaller first red column for 12 than for 3 shows the wider badge reaches further left.
    QVERIFY(c12.first < c3.first); // longer numbers grow to the left
    QPixmap cached;
    QVERIFY(QPixmapCache::find(IconProvider::badgeKey(base, 3), &cached));
    QVERIFY(QPixmapCache::find(IconProvider::badgeKey(base, 12), &cached));
}

void tst_iconprovider::loadedAndMirrored()
{
    const QString path = writeImage(m_dir, "half.png", QSize(20, 10), Qt::red, Qt::blue);
    const QPixmap plain = IconProvider::fromFile(path);
    QCOMPARE(plain.devicePixelRatio(), 1.0); // one size offered
    const QImage kept = IconProvider::fromFile(path, false).toImage();
    const QImage mirrored = IconProvider::fromFile(path, true).toImage();
    QCOMPARE(QColor(kept.pixel(0, 0)), QColor(Qt::red));
    // Width 20 puts red in columns 0 to 9 and blue in 10 to 19; after mirroring, column 0 holds
    // blue and column 19 holds red.
    QCOMPARE(QColor(mirrored.pixel(0, 0)), QColor(Qt::blue));
    QCOMPARE(QColor(mirrored.pixel(19, 9)), QColor(Qt::red));
    QPixmap cached;
    // One load leaves three entries: the plain path and both mirror keys.
    QVERIFY(QPixmapCache::find(path, &cached));
    QVERIFY(QPixmapCache::find(IconProvider::mirrorKey(path, true), &cached));
    QVERIFY(QPixmapCache::find(IconProvider::mirrorKey(path, false), &cached));
}

void tst_iconprovider::unloadableImages()
{
    const QString missing = m_dir.file("missing.png");
    // Every call with a missing base gives a null result rather than an empty picture.
    QVERIFY(IconProvider::makeIcon(missing, 5u).isNull());
    QVERIFY(IconProvider::makeIcon(missing, m_dir.file("also-missing.png")).isNull());
    QVERIFY(IconProvider::fromFile(missing).isNull());
    QVERIFY(IconProvider::fromFile(missing, true).isNull());
    // An overlay that cannot be loaded leaves the base alone.
    const QString base = writeImage(m_dir, "alone.png", QSize(8, 8), Qt::green, Qt::green);
    const QImage img = IconProvider::makeIcon(base, missing).pixmap(8, 8).toImage();
    // The bottom-right pixel, where an overlay would go, is still the base's green.
    QCOMPARE(QColor(img.pixel(7, 7)), QColor(Qt::green));
}

QTEST_MAIN(tst_iconprovider)
#include "tst_iconprovider.moc"
