#pragma once

#include <QString>

// Where vault drives are mounted: one folder per drive, each a direct child
// of the volumes root, a folder of the user's own (by default under the
// runtime folder, $XDG_RUNTIME_DIR).
//
// A vault name becomes a folder name with "/" and NUL replaced; "", "." and
// ".." become "Vault". Two drives of one name get " (2)", " (3)" and so on. A
// folder left mounted by an earlier run is unmounted and reused, never
// stacked upon; a drive another process still serves is passed over; a
// folder that is a symbolic link, is not empty or is not ours
// is passed over.
class DriveMountPoint
{
public:
    // Reserves and makes the folder for a vault name; empty with *error set
    // when there is none to be had.
    static QString acquire(const QString &vaultName, QString *error = nullptr);
    // Gives the folder back: removed when it is empty and no longer mounted.
    static void release(const QString &mountPoint);

    // The folder name for a vault name, without the suffix for duplicates.
    static QString safeName(const QString &vaultName);

    static QString volumesRoot();
    // Test seam; an empty path restores the default.
    static void setVolumesRoot(const QString &root);

    // Unmounts whatever is mounted on the folder (lazily, so files held open
    // do not stop it). True when nothing is mounted there afterwards.
    static bool unmountStale(const QString &mountPoint);
    static bool isMountPoint(const QString &path);
    // A FUSE drive whose serving process is gone (the kernel answers
    // ENOTCONN).
    static bool isStale(const QString &mountPoint);
};
