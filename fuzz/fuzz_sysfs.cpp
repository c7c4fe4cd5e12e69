// The USB drive enumeration over sysfs: attribute files (vendor, product,
// serial, size) and the mount table come from the input, split at NUL bytes,
// in a small tree laid out as the kernel lays it out.
#include "fuzzsupport.h"
#include "platform/linuxusbenumerator.h"
#include "platform/mounttable.h"

#include <QFile>

namespace
{
void put(const QString &path, const QByteArray &bytes, bool present)
{
    QFile::remove(path);
    if (!present)
        return;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    static const QString root = [] {
        const QString r = FuzzSupport::scratchFile("sysfs");
        const QString disk = r + QStringLiteral("/devices/usb1/1-1/1-1:1.0/host0/block/sdb");
        QDir().mkpath(disk + QStringLiteral("/sdb1"));
        QDir().mkpath(r + QStringLiteral("/block"));
        QFile::link(disk, r + QStringLiteral("/block/sdb"));
        MountTable::setTablePath(FuzzSupport::scratchFile("sysfs-mounts"));
        return r;
    }();
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i) : QByteArray(); };
    const QString device = root + QStringLiteral("/devices/usb1/1-1");
    put(device + QStringLiteral("/idVendor"), part(0), parts.size() > 0);
    put(device + QStringLiteral("/idProduct"), part(1), parts.size() > 1);
    put(device + QStringLiteral("/serial"), part(2), parts.size() > 2);
    put(device + QStringLiteral("/1-1:1.0/host0/block/sdb/size"), part(3), parts.size() > 3);
    put(FuzzSupport::scratchFile("sysfs-mounts"), part(4), true);

    LinuxUsbEnumerator enumerator(root);
    const QHash<QString, USBStick> sticks = enumerator.getUSBSticks();
    for (const USBStick &stick : sticks) {
        if (stick.getSerialNo().isEmpty() || !stick.getMountPoint().endsWith(QLatin1Char('/')))
            __builtin_trap();
    }
    return 0;
}
