#pragma once

#include <QList>
#include <QString>

// One line of the kernel's mount table.
struct MountEntry
{
    QString device;
    QString mountPoint; // decoded, no trailing slash except for "/"
    QString fsType;     // as the kernel names it: "vfat", "ext4", "nfs", ...
    QString options;
};

// The mounted file systems, read from /proc/self/mounts (octal escapes such as
// "\040" decoded). The table's location can be replaced so tests can use
// fixture tables.
class MountTable
{
public:
    static QList<MountEntry> entries();
    static QList<MountEntry> parse(const QByteArray &table);

    // Test seam: read the table from another file; an empty path restores the
    // kernel's table.
    static void setTablePath(const QString &path);
    static QString tablePath();

    // The entry whose mount point contains the absolute path, matching whole
    // path components and preferring the longest mount point. Returns false
    // when none does (a relative path, or an empty table).
    static bool findMountFor(const QString &path, MountEntry *entry);

    // Decodes the kernel's octal escapes (\040 blank, \011 tab, \012 newline,
    // \134 backslash) in one field, then the local 8-bit encoding.
    static QString decodeField(const QByteArray &field);
};
