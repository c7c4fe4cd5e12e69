/*
 * Keeps one shared table of attached flash drives, keyed by serial number, and answers queries
 * about it. update() throws away all records and builds new ones from Utils::getUSBSticks(). The
 * table owns its QELStick records. Path queries go through findByPath() and vendor queries through
 * findByVendor(), which both scan the table. Failed lookups return an empty string, false or 1,
 * and most of them log an error.
 */
#include "qelstickmanager.h"

#include "core/qellogger.h"
#include "core/qelstick.h"
#include "core/usbstick.h"
#include "core/utils.h"

// Created on the first getInstance() call.
QELStickManager *QELStickManager::instance = nullptr;

namespace
{
// The uint cast keeps a negative value from printing with a minus sign; hex(255) gives "0xff".
QString hex(int value)
{
    return QStringLiteral("0x") + QString::number(uint(value), 16);
}
} // namespace

QELStickManager::QELStickManager() = default;

QELStickManager::~QELStickManager()
{
    clear();
}

// Deletes the records before emptying the hash, since the table owns them.
void QELStickManager::clear()
{
    qDeleteAll(m_sticks);
    m_sticks.clear();
}

QELStickManager *QELStickManager::getInstance()
{
    if (!instance)
        instance = new QELStickManager;
    return instance;
}

// The table is keyed by each record's getSerialNo(), not by the key of the enumeration hash.
int QELStickManager::update()
{
    // Enumerate before touching the old table.
    const QHash<QString, USBStick> sticks = Utils::getUSBSticks();
    QELStickManager *self = getInstance();
    self->clear();
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it) {
        const USBStick &stick = it.value();
        const QString serial = stick.getSerialNo();
        QELLOG(Info) << "flash drive found on" << stick.getMountPoint() << serial
                     << qPrintable(hex(stick.getPID())) << qPrintable(hex(stick.getVID()));
        // The table owns the record; carried across by getters, never by
        // position, because the two records order the identifiers differently.
        QELStick *record =
            new QELStick(serial, stick.getMountPoint(), stick.getVID(), stick.getPID());
        // If two enumerated drives report the same serial number, the earlier record is freed and
        // the last one read stays; value() gives nullptr when the key is absent, and deleting
        // nullptr does nothing.
        delete self->m_sticks.value(serial, nullptr);
        self->m_sticks.insert(serial, record);
    }
    return 0;
}

// Returns the first match in QHash order, which is unspecified. Empty mount points are skipped
// because an empty prefix would match every path. For example, a mount point "/media/a/" matches
// "/media/a/x" but not "/media/ab".
const QELStick *QELStickManager::findByPath(const QString &path) const
{
    for (const QELStick *stick : m_sticks) {
        const QString mp = stick->getMountPoint();
        if (!mp.isEmpty() && path.startsWith(mp, Qt::CaseSensitive))
            return stick;
    }
    return nullptr;
}

// When several drives share the vendor, which one is returned depends on hash order.
const QELStick *QELStickManager::findByVendor(int vid) const
{
    for (const QELStick *stick : m_sticks) {
        if (stick->getvID() == vid)
            return stick;
    }
    return nullptr;
}

QString QELStickManager::getPathBySerialNo(const QString &serialNo)
{
    const QELStick *stick = getInstance()->m_sticks.value(serialNo, nullptr);
    if (!stick) {
        QELLOG(Error) << "getPathBySerial failed for" << serialNo;
        return QString();
    }
    return stick->getMountPoint();
}

QString QELStickManager::getSerialByPath(const QString &path)
{
    const QELStick *stick = getInstance()->findByPath(path);
    if (!stick) {
        QELLOG(Error) << "getSerialByPath failed for" << path;
        return QString();
    }
    return stick->getSerialNo();
}

// Unlike getSerialByPath(), a miss is not logged.
QString QELStickManager::getMountPoint(const QString &path)
{
    const QELStick *stick = getInstance()->findByPath(path);
    return stick ? stick->getMountPoint() : QString();
}

bool QELStickManager::isFlashDriveAvailable(const QString &serialNo)
{
    return getInstance()->m_sticks.contains(serialNo);
}

bool QELStickManager::isFlashDriveAvailable()
{
    return !getInstance()->m_sticks.isEmpty();
}

bool QELStickManager::isFlashDrive(const QString &path)
{
    return getInstance()->findByPath(path) != nullptr;
}

bool QELStickManager::isNetworkDrive(const QString &path)
{
    return Utils::isUNCPath(path);
}

// Any path that is neither on a flash drive nor a UNC path counts as local, even one that does not
// exist.
bool QELStickManager::isLocalDrive(const QString &path)
{
    if (isFlashDrive(path))
        return false;
    return !isNetworkDrive(path);
}

int QELStickManager::getPidVidBySerialNo(const QString &serialNo, int &pid, int &vid)
{
    const QELStick *stick = getInstance()->m_sticks.value(serialNo, nullptr);
    if (!stick)
        return 1;
    pid = stick->getpID();
    vid = stick->getvID();
    return 0;
}

// Returns false both when no drive holds the path (logged) and when the drive has another vendor.
bool QELStickManager::isDravikFlashDrive(const QString &path)
{
    const QELStick *stick = getInstance()->findByPath(path);
    if (!stick) {
        QELLOG(Error) << "isDravikFlashDrive failed for" << path;
        return false;
    }
    return stick->getvID() == DravikVendorId;
}

bool QELStickManager::isMornelFlashDrive(const QString &path)
{
    const QELStick *stick = getInstance()->findByPath(path);
    if (!stick) {
        QELLOG(Error) << "isMornelFlashDrive failed for" << path;
        return false;
    }
    return stick->getvID() == MornelVendorId;
}

// On failure mountPoint keeps its previous value.
int QELStickManager::getFirstDravikFlashDrive(QString &mountPoint)
{
    const QELStick *stick = getInstance()->findByVendor(DravikVendorId);
    if (!stick) {
        QELLOG(Error) << "getFirstDravikFlashDrive failed";
        return 1;
    }
    mountPoint = stick->getMountPoint();
    return 0;
}

int QELStickManager::getFirstMornelFlashDrive(QString &mountPoint)
{
    const QELStick *stick = getInstance()->findByVendor(MornelVendorId);
    if (!stick) {
        QELLOG(Error) << "getFirstMornelFlashDrive failed";
        return 1;
    }
    mountPoint = stick->getMountPoint();
    return 0;
}
