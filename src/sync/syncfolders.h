#pragma once

#include <QString>
#include <QStringList>

#include "sync/qelfolderentry.h"

class QELItem;
class QELItemContainer;
class QELVault;

// The building blocks a run and a scan share: snapshots of a vault folder
// and a disk folder as flat maps from relative path to entry, the vault path
// walks, and the transfers of one path (a vault folder made, a vault file
// saved onto the disk, a disk file encrypted into the vault).
//
// The disk side never follows a symbolic link: a link is listed as such and
// left alone, and no transfer writes through a folder that is a link. No
// relative path with an empty, "." or ".." name is ever joined to a base.
class SyncFolders
{
public:
    // Every file and folder below the container, keyed prefix + relative
    // path; hidden names (starting with ".") are left out as on the disk.
    // Items whose name could not be one path component are left out
    // (with their contents) and named in *skipped. Always 0.
    static int getVaultFolderInfo(const QString &prefix, QELSnapshot *map,
                                  QELItemContainer *container, QStringList *skipped = nullptr);
    // Every file, folder and symbolic link below the disk folder, hidden
    // entries (names starting with ".") and special files left out. A folder
    // whose contents cannot be listed is listed, empty. 1 when the folder
    // does not exist (the map is left as it was), else 0.
    static int getDiskFolderInfo(const QString &folder, QELSnapshot *map);

    // Vault paths begin with "/" ("/" is the vault); names match without
    // regard to letter case. getItemContainer accepts one trailing "/".
    static QELItemContainer *getItemContainer(QELVault *vault, const QString &path);
    static QELItem *getItem(QELVault *vault, const QString &path);

    // 0 made (or the container takes no folders), 1 the parent is missing or
    // the name exists in any letter case.
    static int createVaultFolder(QELVault *vault, const QString &path);
    // 0 the vault file was saved onto the disk path (carrying its time), 1
    // there is no vault file at the path. Engine failures throw QELException.
    static int decryptVaultItem(QELVault *vault, const QString &vaultPath, const QString &diskPath);
    // 0 the disk file was encrypted into the vault file at the path (new or
    // replaced), 1 nothing was done (no parent folder, a folder there).
    // Engine failures throw QELException; a new item is then taken out again.
    static int encryptVaultItem(QELVault *vault, const QString &vaultPath, const QString &diskPath);

    // Whether every "/"-separated name is a safe path component.
    static bool isSafeRelativePath(const QString &relative);
    // base, "/" unless it ends in one, relative.
    static QString join(const QString &base, const QString &relative);
    // The disk path of a relative path when it is safe to write or delete:
    // safe names, inside the root after cleaning, and no folder between the
    // root and the entry a symbolic link. Empty otherwise.
    static QString safeDiskPath(const QString &root, const QString &relative);
};
