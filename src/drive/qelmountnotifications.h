#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "drive/sidebarfavourites.h"

class VolumeEventSource;

// The first call creates the volume observer (QELMountNotifications) on the
// calling thread, the GUI thread; later calls do nothing. Always 0.
int setupNotifications();
// Removes the favourites of every vault drive recorded so far. Called as the
// last step of the program's shutdown; nothing happens before the first mount.
void AppTerminateEvent();

// The vault icon as a file, which the drive serves as its marker. Written
// once from the resources into the user's cache folder; the same pointer on
// every call, from any thread, or null when it could not be written.
// prepareIconPath() does the writing (at start-up, on the GUI thread).
const char *iconPath();
void prepareIconPath();

// Watches volumes come and go and keeps a favourite for each vault drive
// while it is mounted. A volume counts as a vault drive only when its mount
// point is the drive mount point of a loaded vault.
class QELMountNotifications : public QObject
{
    Q_OBJECT
public:
    // The observer, or null before setupNotifications().
    static QELMountNotifications *instance();
    // Test seam: the favourites in use (not owned; null restores the
    // desktop's bookmarks file). Set before setupNotifications().
    static void setFavourites(SidebarFavourites *favourites);

    QStringList mountedUrls() const { return m_mountedUrls; }
    VolumeEventSource *volumeEvents() const { return m_events; }

public slots:
    void didMount(const QString &mountPoint);
    void didUnmount(const QString &mountPoint);
    void appWillTerminate();

private:
    explicit QELMountNotifications(QObject *parent = nullptr);
    SidebarFavourites *favourites();
    friend int setupNotifications();

    VolumeEventSource *m_events = nullptr;
    QStringList m_mountedUrls;
    // The sidebar plug-in is asked for once a run, at the first vault drive.
    bool m_pluginRequested = false;
    std::unique_ptr<SidebarFavourites> m_ownFavourites;
};
