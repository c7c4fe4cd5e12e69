#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QELItem;

// Where vault items and local files may be copied or moved to, as plain
// functions so that the views' drag handlers, the drops and the window's
// Paste and Move agree and can be checked without widgets.
//
// Vault paths are full item paths ("Vault/Folder/file.txt", no leading "/").
// Every comparison of paths is exact and separator-aware: "V/Doc" never
// counts as holding "V/Docs".
class ItemMoveRules
{
public:
    // The folder part of a full item path: everything before its last "/"
    // ("" for a vault).
    static QString parentPath(const QString &path);
    // Whether an item at 'path' may go into the container at 'targetPath':
    // not into itself, not below itself, not into the container it is in.
    static bool canTransferInto(const QString &path, const QString &targetPath);
    // The same for every entry; an empty entry (the vault list) is ignored.
    // 'actualPath' maps an entry to the full path of the item it names (the
    // item lookup ignores letter case); without it the entry is taken as it
    // is.
    static bool canTransferAllInto(const QStringList &paths, const QString &targetPath,
                                   const std::function<QString(const QString &)> &actualPath = {});

    // Whether the local path is the folder itself or lies below it
    // (lexically, after cleaning; "/a/Dx" is not below "/a/D").
    static bool isSameOrBelow(const QString &folder, const QString &path);
    // Whether local files may be copied or moved into the local folder:
    // none of them is the folder or holds it.
    static bool canDropLocalInto(const QStringList &paths, const QString &folder);

    // Whether two items lie in vaults of the same key and cipher, so that
    // encrypted copies carried from one to the other can be read there.
    // False when either lies in no vault.
    static bool sameProtection(const QELItem *a, const QELItem *b);

    // A name typed for a new or renamed vault item: usable on every platform
    // and one path component only.
    static bool isAcceptableItemName(const QString &name);
    // A name typed for a new local folder: one path component ("" "." ".."
    // and names holding "/" or NUL are refused).
    static bool isAcceptableLocalName(const QString &name);
    // Everything after the first dot of a name ("a.tar.gz" -> "tar.gz"),
    // empty without a dot.
    static QString completeSuffix(const QString &name);
};
