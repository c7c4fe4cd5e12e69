/*
 * Builds the USB drive list from sysfs and the mount table. getUSBSticks walks the entries of
 * <root>/block by name and resolves each with findUsbDevice to the USB device above it. It then
 * filters on serial number, media and mount state, and records each USB device at most once.
 * getMountPath matches partition names against MountTable entries.
 */
#include "linuxusbenumerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/qellogger.h"
#include "platform/mounttable.h"

namespace
{

QString readAttribute(const QString &dir, const char *name)
{
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // sysfs attributes are small; cap the read anyway.
    return QString::fromUtf8(f.read(4096)).trimmed();
}

bool hasAttribute(const QString &dir, const char *name)
{
    return QFileInfo(dir + QLatin1Char('/') + QLatin1String(name)).isFile();
}

// A disk holds media when its size (in 512-byte sectors) is not 0; an empty
// card-reader slot reports 0.
bool hasMedia(const QString &diskDir)
{
    const QString size = readAttribute(diskDir, "size");
    // A missing or unreadable size counts as media present, so only a reported 0 leaves a disk
    // out.
    return size.isEmpty() || size.toLongLong() > 0;
}

} // namespace

LinuxUsbEnumerator::LinuxUsbEnumerator(const QString &sysfsRoot) : m_root(sysfsRoot) {}

bool LinuxUsbEnumerator::findUsbDevice(const QString &blockEntry, UsbDevice *device) const
{
    // Both paths are canonical, so the links under block resolve to real device folders and the
    // prefix test compares real paths.
    const QString root = QFileInfo(m_root).canonicalFilePath();
    QString dir = QFileInfo(blockEntry).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty())
        return false;
    const QString rootPrefix = root + QLatin1Char('/');
    while (dir.startsWith(rootPrefix)) {
        if (hasAttribute(dir, "idVendor") && hasAttribute(dir, "idProduct")) {
            bool okV = false, okP = false;
            device->vid = readAttribute(dir, "idVendor").toInt(&okV, 16);
            device->pid = readAttribute(dir, "idProduct").toInt(&okP, 16);
            // The first folder with both attributes decides: unparsable hex there ends the search
            // instead of climbing further.
            if (!okV || !okP)
                return false;
            device->serial = readAttribute(dir, "serial");
            device->path = dir;
            return true;
        }
        dir = QFileInfo(dir).path();
    }
    return false;
}

QHash<QString, USBStick> LinuxUsbEnumerator::getUSBSticks() const
{
    QHash<QString, USBStick> result;
    QSet<QString> recorded; // USB devices that gave a record already
    QDir blockDir(m_root + QStringLiteral("/block"));
    const QStringList disks =
        blockDir.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &disk : disks) {
        const QString entry = blockDir.filePath(disk);
        UsbDevice device;
        if (!findUsbDevice(entry, &device))
            continue;
        // recorded keeps a card reader's later disks out once one of them has given a stick.
        if (device.serial.isEmpty() || recorded.contains(device.path))
            continue;
        if (!hasMedia(entry))
            continue;
        QString mp;
        if (getMountPath(disk, mp) != 0)
            continue;
        // A drive holding the root file system would make every path a flash
        // drive path.
        if (mp == QLatin1String("/"))
            continue;
        // Callers get a trailing slash, e.g. /media/stick becomes /media/stick/.
        if (!mp.endsWith(QLatin1Char('/')))
            mp += QLatin1Char('/');
        result.insert(device.serial, USBStick(device.serial, mp, device.pid, device.vid));
        recorded.insert(device.path);
    }
    return result;
}

int LinuxUsbEnumerator::getMountPath(const QString &diskName, QString &mountPoint)
{
    const QList<MountEntry> mounts = MountTable::entries();
    // Fixed preference: for disk sdb the candidates are sdb1, sdb2, then sdb. Each candidate scans
    // the whole table, so sdb1 wins even when sdb2 is listed earlier.
    const QString targets[] = {diskName + QLatin1Char('1'), diskName + QLatin1Char('2'), diskName};
    bool first = true;
    for (const QString &target : targets) {
        for (const MountEntry &m : mounts) {
            // The full mount listing is logged only during the first candidate's pass.
            if (first)
                QELLOG(Debug) << "disk" << m.device << "mounted on" << m.mountPoint;
            const QString name = m.device.mid(m.device.lastIndexOf(QLatin1Char('/')) + 1);
            // Only device paths match, compared on their last component, so entries whose device
            // field is not a path never match.
            if (m.device.startsWith(QLatin1Char('/')) && name == target) {
                QELLOG(Debug) << "found drive" << diskName << "on path" << m.mountPoint;
                mountPoint = m.mountPoint;
                return 0;
            }
        }
        first = false;
    }
    QELLOG(Error) << "disk not found while looking for" << diskName;
    return 1;
}
