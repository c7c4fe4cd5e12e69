/*
 * Writes a fake sysfs tree of attribute files for one USB disk below a chosen root, plus the
 * relative block link that points to the disk's folder.
 */
#include "sysfsbuilder.h"

#include <QDir>
#include <QFile>

#include "testsupport.h"

namespace TestSupport
{

namespace
{
bool attr(const QString &dir, const QString &name, const QString &value)
{
    // Each attribute file holds one line: the value followed by a newline.
    return makeFile(dir + QLatin1Char('/') + name, value.toUtf8() + '\n');
}
} // namespace

bool addUsbDisk(const QString &root, const SysfsUsbDisk &d)
{
    const QString usb = root + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/") + d.busId;
    // The chain of && skips every later step once one step has failed.
    bool ok = attr(usb, QStringLiteral("idVendor"), d.vid) &&
              attr(usb, QStringLiteral("idProduct"), d.pid);
    if (!d.serial.isEmpty())
        ok = ok && attr(usb, QStringLiteral("serial"), d.serial);
    // For busId "1-4" and disk "sdb", this path ends in
    // usb1/1-4/1-4:1.0/host0/target0:0:0/0:0:0:0/block/sdb.
    const QString rel = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/%1/%1:1.0/host0/"
                                       "target0:0:0/0:0:0:0/block/%2")
                            .arg(d.busId, d.disk);
    const QString diskDir = root + QLatin1Char('/') + rel;
    ok = ok && attr(diskDir, QStringLiteral("size"), QString::number(d.size));
    for (const QString &p : d.partitions)
        ok = ok && attr(diskDir + QLatin1Char('/') + p, QStringLiteral("partition"), p.right(1));
    ok = ok && QDir().mkpath(root + QStringLiteral("/block"));
    // The link is relative, "../devices/...", so it resolves from root/block wherever root lies.
    ok = ok && QFile::link(QStringLiteral("../") + rel, root + QStringLiteral("/block/") + d.disk);
    return ok;
}

} // namespace TestSupport
