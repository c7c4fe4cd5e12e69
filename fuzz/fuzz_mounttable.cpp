// /proc/self/mounts: the table's parser and the lookup of a path's mount.
#include "fuzzsupport.h"
#include "platform/mounttable.h"

// Each run parses the input directly, then the same bytes, written to the scratch file, go through
// the lookup that reads the table from disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<MountEntry> entries = MountTable::parse(bytes);
    for (const MountEntry &e : entries) {
        // Parsed mount points carry no trailing slash, except the root "/" itself, whose size is
        // 1.
        if (e.mountPoint.size() > 1 && e.mountPoint.endsWith(QLatin1Char('/')))
            __builtin_trap();
    }
    // The table path is pointed at the scratch file once per process.
    static bool once = [] {
        MountTable::setTablePath(FuzzSupport::scratchFile("mounts"));
        return true;
    }();
    Q_UNUSED(once);
    FuzzSupport::writeInput("mounts", data, size);
    MountEntry found;
    // With entries, the lookup asks for a path just under the last parsed mount point.
    const QString path = entries.isEmpty() ? QStringLiteral("/media/usb/x")
                                           : entries.last().mountPoint + QStringLiteral("/x");
    MountTable::findMountFor(path, &found);
    return 0;
}
