#pragma once

#include <QFileIconProvider>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Ready-drawn icons and pixmaps for the views and dialogs: the icon of a file
// type, the folder icon, a base image with an overlay in its bottom-right
// corner, a base image with a red numbered badge, and images loaded from a
// file, optionally mirrored. Everything but the folder icon is kept in the
// process-wide QPixmapCache under a key made of the inputs. GUI thread only.
class IconProvider
{
public:
    static IconProvider *instance();

    static QIcon fileIcon(const QString &fileName);
    static QIcon dirIcon();
    static QIcon makeIcon(const QString &base, const QString &overlay);
    static QIcon makeIcon(const QString &base, unsigned int number);
    static QPixmap fromFile(const QString &path);
    static QPixmap fromFile(const QString &path, bool mirror);

    // The desktop's icon for the type of a file name (no file needs to
    // exist), drawn into a 64 x 64 pixmap.
    static QPixmap getPixMapForFile(const QString &fileName);

    // Cache keys, as the operations above use them.
    static QString fileIconKey(const QString &fileName);
    static QString overlayKey(const QString &base, const QString &overlay);
    static QString badgeKey(const QString &base, unsigned int number);
    static QString mirrorKey(const QString &path, bool mirror);

private:
    IconProvider() = default;

    static IconProvider *self;
    QFileIconProvider m_provider;
};
