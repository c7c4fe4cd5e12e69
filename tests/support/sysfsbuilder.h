#pragma once
// Builds small sysfs trees for the USB drive enumeration at run time.

#include <QString>
#include <QStringList>

namespace TestSupport
{

struct SysfsUsbDisk {
    QString busId;  // USB device folder name, e.g. "1-4"
    QString disk;   // e.g. "sdb"
    QString vid;    // hex text, e.g. "0781"
    QString pid;    // hex text
    QString serial; // empty: no serial attribute
    QStringList partitions;
    qint64 size = 1000; // sectors; 0 = no media
};

// Adds the USB device and its disk below root, with the root's block/<disk>
// link. Returns false when a file could not be written.
bool addUsbDisk(const QString &root, const SysfsUsbDisk &disk);

} // namespace TestSupport
