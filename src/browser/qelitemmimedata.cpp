#include "browser/qelitemmimedata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QUuid>

#include "browser/qelfilewatcher.h"
#include "browser/qelview.h"
#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"

QELItemMimeData::QELItemMimeData(const QStringList &itemPaths) : m_paths(itemPaths)
{
    setData(QLatin1String(QELView::ItemMimeType), QELView::encodeItemPaths(itemPaths));
}

QStringList QELItemMimeData::formats() const
{
    return {QLatin1String(QELView::ItemMimeType), QStringLiteral("text/uri-list")};
}

bool QELItemMimeData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QVariant QELItemMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (mimeType == QLatin1String("text/uri-list")) {
        if (!m_extracted) {
            m_extracted = true;
            m_urls = makeCopies();
        }
        QList<QVariant> list;
        for (const QUrl &u : m_urls)
            list << u;
        return list;
    }
    return QMimeData::retrieveData(mimeType, type);
}

QList<QUrl> QELItemMimeData::makeCopies() const
{
    QList<QUrl> urls;
    const QString root = QELFileWatcher::copiesFolder();
    if (root.isEmpty())
        return urls;
    const QString folder =
        root + QStringLiteral("/drag-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkdir(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner)) {
        QELLOG(Error) << "cannot create the folder for dragged copies" << folder;
        return urls;
    }
    for (const QString &path : m_paths) {
        QELItem *item =
            path.isEmpty() ? nullptr : QELFileSystem::getInstance()->findItemByPath(path);
        if (!item || item->GetClassID() == 7)
            continue;
        if (QELView::extractFileAtPath(item, folder))
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + item->GetDisplayName());
    }
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QELFileWatcher::makePrivate(it.next());
    return urls;
}
