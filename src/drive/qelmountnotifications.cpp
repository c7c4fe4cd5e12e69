/*
 * Keeps one process-wide observer that turns volume mount and unmount events into sidebar
 * favourites for vault drives, and writes the vault icon file once so the drive can serve it as
 * its marker. setupNotifications makes the observer as a child of the application object, and its
 * constructor connects the VolumeEventSource signals to didMount and didUnmount. didMount matches
 * the mount point against each loaded vault's drive mount point, records its file URL in
 * m_mountedUrls and adds a favourite. didUnmount and appWillTerminate remove only URLs recorded
 * there. The favourites object is the test override when one is set, otherwise a bookmarks file
 * object built on first use.
 */
#include "drive/qelmountnotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "core/qellogger.h"
#include "core/qelstickmanager.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "platform/sidebarloader.h"
#include "platform/volumeeventsource.h"

namespace
{
// Null until setupNotifications runs, so instance() and AppTerminateEvent see nothing before then.
QELMountNotifications *g_notifications = nullptr;
// Not owned; whenever it is non-null, favourites() returns it instead of the observer's own
// bookmarks object.
SidebarFavourites *g_favouritesOverride = nullptr;

std::once_flag g_iconOnce;
// Left empty when the icon could not be read or written, and iconPath then returns null.
QByteArray g_iconPath; // written once under g_iconOnce, read-only afterwards

void writeIcon()
{
    QFile resource(QStringLiteral(":/res/vault.icns"));
    if (!resource.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "vault icon resource missing";
        return;
    }
    const QByteArray bytes = resource.readAll();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    if (!QDir().mkpath(folder)) {
        QELLOG(Error) << "cannot make folder for the vault icon" << folder;
        return;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("vault.icns"));
    QFile existing(path);
    const QFileInfo info(path);
    // The cached copy is reused only when it is not a symbolic link and its bytes equal the
    // resource exactly, so an unchanged icon is not rewritten on every start.
    if (!info.isSymLink() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        g_iconPath = QFile::encodeName(path);
        return;
    }
    // Drops the read handle, if one was opened, before QSaveFile replaces the file at the same
    // path.
    existing.close();
    // A sibling renamed over the old file: never written through a link.
    QSaveFile out(path);
    // With the fallback off, a folder where the temporary sibling cannot be made fails the open
    // instead of writing into the file in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        QELLOG(Error) << "cannot write the vault icon" << path << out.errorString();
        return;
    }
    g_iconPath = QFile::encodeName(path);
}

} // namespace

void prepareIconPath()
{
    // Concurrent callers wait for the single run. writeIcon returns normally even when it fails,
    // so the flag is spent and a failure is not retried later in the run.
    std::call_once(g_iconOnce, writeIcon);
}

const char *iconPath()
{
    prepareIconPath();
    return g_iconPath.isEmpty() ? nullptr : g_iconPath.constData();
}

// --- The observer -----------------------------------------------------------

int setupNotifications()
{
    if (g_notifications)
        return 0;
    // Its parent is the application object, so Qt deletes it along with the application.
    g_notifications = new QELMountNotifications(QCoreApplication::instance());
    return 0;
}

void AppTerminateEvent()
{
    if (g_notifications)
        g_notifications->appWillTerminate();
}

QELMountNotifications *QELMountNotifications::instance()
{
    return g_notifications;
}

void QELMountNotifications::setFavourites(SidebarFavourites *favourites)
{
    g_favouritesOverride = favourites;
}

QELMountNotifications::QELMountNotifications(QObject *parent) : QObject(parent)
{
    m_events = new VolumeEventSource(this);
    connect(m_events, &VolumeEventSource::volumeMounted, this, &QELMountNotifications::didMount);
    connect(m_events, &VolumeEventSource::volumeUnmounted, this,
            &QELMountNotifications::didUnmount);
}

SidebarFavourites *QELMountNotifications::favourites()
{
    if (g_favouritesOverride)
        return g_favouritesOverride;
    // Built with the default bookmarks path and kept for the observer's life.
    if (!m_ownFavourites)
        m_ownFavourites = std::make_unique<GtkBookmarkFavourites>();
    return m_ownFavourites.get();
}

void QELMountNotifications::didMount(const QString &mountPoint)
{
    const QString name = QFileInfo(mountPoint).fileName();
    QELLOG(Debug) << "volume" << mountPoint << "mounted with name" << name;
    QELFileSystem *root = QELFileSystem::getInstance();
    const int count = root->getItemCount();
    for (int i = 0; i < count; ++i) {
        auto *vault = qobject_cast<QELVault *>(root->getItemAt(i));
        if (!vault || vault->getFUSEMountPoint() != mountPoint)
            continue;
        QELLOG(Debug) << "found our vault";
        const QUrl url = QUrl::fromLocalFile(mountPoint);
        // Guards against recording the same mount twice when it is reported again.
        if (!m_mountedUrls.contains(url.toString()))
            m_mountedUrls.append(url.toString());
        // add() puts it once, at the top.
        favourites()->add(url, vault->GetName());
        // The file manager's side of the vault drives: the sidebar plug-in,
        // loaded where a file manager would be asked to take it in. Not for
        // a copy running from a flash drive.
        if (!m_pluginRequested && !MainWindowState::isRunOnUSB) {
            // Set before the request, so later vault mounts in this run never ask again.
            m_pluginRequested = true;
            SidebarLoader::requestLoad();
        }
        return;
    }
    QELLOG(Debug) << "Did not find vault";
}

void QELMountNotifications::didUnmount(const QString &mountPoint)
{
    const QString url = QUrl::fromLocalFile(mountPoint).toString();
    // Mounts that didMount never recorded are ignored, so favourites for other paths stay
    // untouched.
    if (!m_mountedUrls.contains(url))
        return;
    QELLOG(Debug) << "vault volume unmounted" << mountPoint;
    favourites()->removeUrl(QUrl(url));
    m_mountedUrls.removeAll(url);
}

void QELMountNotifications::appWillTerminate()
{
    for (const QString &url : qAsConst(m_mountedUrls)) {
        QELLOG(Debug) << "AppTerminateEvent: removing url " << url;
        favourites()->removeUrl(QUrl(url));
    }
    // Emptied so that a second call removes nothing.
    m_mountedUrls.clear();
}
