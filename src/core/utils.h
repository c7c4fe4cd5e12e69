#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <functional>

#include "core/usbstick.h"

class QAction;

// Facts about the host and small platform services, as static functions.
class Utils
{
public:
    // The local host name, cut before its first "." unless the name begins
    // with that dot.
    static QString getHostName();
    static QString shortHostName(const QString &name);

    static void TimerStart();
    static void TimerStop();

    // Toolbar icons that carry a count as a badge.
    static void setSynchronizeIcon(QAction *action, unsigned int count);
    static void setArchiveIcon(QAction *action, unsigned int count);

    // 32 lower-case hex digits identifying this machine; empty when unknown.
    static QString getMachineGuid();

    // Whether the path lies on a volume mounted from a network share
    // (a source beginning with "//"). False when the mount table is unreadable
    // or no mount holds the path.
    static bool isUNCPath(const QString &path);

    // The plugged-in USB drives keyed by serial number.
    static QHash<QString, USBStick> getUSBSticks();
    using USBEnumerator = std::function<QHash<QString, USBStick>()>;
    // Test seam: replaces the enumeration; an empty function restores it.
    static void setUSBEnumerator(USBEnumerator enumerator);

    // Bytes free to the user / size in bytes of the file system holding the
    // path; -1 when it cannot be queried.
    static qint64 getFreeDisk(const QString &path);
    static qint64 getTotalDisk(const QString &path);

    // Waits the given time (steady clock) while the calling thread's events
    // are processed in slices of at most 100 ms. 0 or less returns at once.
    static void sleepWithEvents(int ms);

    // Puts the vault icon into a vault folder. A missing icon is not an error.
    static void setVaultDirIcon(const QString &folder);

    // A text kept in the user's keyring under the service "Vantrel" and the
    // account of the logged-in user. write: 0 stored, 1 an entry exists
    // already (left unchanged), 2 the keyring failed or cannot be reached.
    // read: 0 and the text set, or 1 with the text unchanged.
    static int writeCredential(const QString &text);
    static int readCredential(QString &text);
    // The logged-in user's name.
    static QString userName();

    // How a count is drawn onto a toolbar image. The file browser installs
    // its icon provider here; until then a plain badge is drawn.
    using BadgeIconMaker = std::function<QIcon(const QString &imagePath, unsigned int count)>;
    static void setBadgeIconMaker(BadgeIconMaker maker);
    static QIcon makeBadgeIcon(const QString &imagePath, unsigned int count);
};
