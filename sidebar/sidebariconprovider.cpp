/*
 * Answers the sidebar's image requests from the desktop icon theme at 32 by 32 pixels. Folders get
 * the folder icon, and files get the icon of their MIME type, with the type's generic icon as the
 * fallback.
 */
#include "sidebariconprovider.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>

namespace
{

QImage themeImage(const QString &name, const QString &fallback = QString())
{
    // Theme icons need a GUI application; a host without one gets none.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QImage();
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() && !fallback.isEmpty())
        icon = QIcon::fromTheme(fallback);
    return icon.isNull() ? QImage() : icon.pixmap(32, 32).toImage();
}

} // namespace

QImage SidebarIconProvider::workspaceIcon(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return QImage();
    if (info.isDir())
        return themeImage(QStringLiteral("folder"));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    return themeImage(type.iconName(), type.genericIconName());
}

QImage SidebarIconProvider::fileTypeIcon(const QString &) const
{
    return QImage();
}

QImage SidebarIconProvider::namedImage(const QString &name) const
{
    return themeImage(name);
}

QImage SidebarIconProvider::computerImage() const
{
    return themeImage(QStringLiteral("computer"));
}
