#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "core/usbstick.h"

// Finds the plugged-in USB drives that report a serial number, and where
// their volumes are mounted. Each disk under <sysfs>/block is followed up its
// device path to the USB device above it (the first folder carrying idVendor
// and idProduct); the disk's partitions are then looked up in the mount table
// (MountTable, whose location tests can replace). Keeps no state.
class LinuxUsbEnumerator
{
public:
    explicit LinuxUsbEnumerator(const QString &sysfsRoot = QStringLiteral("/sys"));

    // Keyed by serial number; of two devices with one serial number the later
    // (in disk-name order) wins. A device with several disks (a card reader)
    // gives the first of them that is mounted. A device without serial number, without a
    // disk holding media, or whose disk is not mounted is left out, and so is
    // a volume mounted at "/".
    QHash<QString, USBStick> getUSBSticks() const;

    // The mount point of the disk's volume: its first partition, else its
    // second, else the whole disk, whatever order the mount table lists them
    // in. 0 and the mounted-on path (no trailing "/"); 1 with mountPoint
    // untouched when none of them is mounted.
    static int getMountPath(const QString &diskName, QString &mountPoint);

private:
    struct UsbDevice {
        QString path; // the USB device's folder
        QString serial;
        int vid = 0;
        int pid = 0;
    };
    bool findUsbDevice(const QString &blockEntry, UsbDevice *device) const;

    QString m_root;
};
