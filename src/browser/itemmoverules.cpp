/*
 * Decides whether vault items and local files may be transferred to a target. It works by string
 * comparison of paths, plus a vault lookup for the protection check. Vault paths are compared as
 * written, and the parent is found at the last "/". Local paths are made absolute and cleaned
 * first.
 */
#include "browser/itemmoverules.h"

#include <QDir>

#include "core/fileutils.h"
#include "engine/qelitem.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"

namespace
{
const QELVault *vaultOf(const QELItem *item)
{
    QELItem *vault = nullptr;
    // A nonzero result from getVault means failure; the item is then treated as lying in no vault.
    if (!item || item->getVault(&vault) != 0)
        return nullptr;
    return qobject_cast<const QELVault *>(vault);
}
} // namespace

QString ItemMoveRules::parentPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

bool ItemMoveRules::canTransferInto(const QString &path, const QString &targetPath)
{
    if (path.isEmpty())
        return true;
    // For "V/A/f", the targets "V/A/f" and "V/A/f/x" are refused, and so is "V/A" as its own
    // container. "V/B" and "V/A/fx" pass.
    if (targetPath == path || targetPath.startsWith(path + QLatin1Char('/')))
        return false;
    return targetPath != parentPath(path);
}

bool ItemMoveRules::canTransferAllInto(const QStringList &paths, const QString &targetPath,
                                       const std::function<QString(const QString &)> &actualPath)
{
    for (const QString &entry : paths) {
        if (entry.isEmpty())
            continue;
        if (!canTransferInto(entry, targetPath))
            return false;
        // Both the dragged entry and the item's stored path are checked, since a lookup that
        // ignores case may map "v/a" to "V/A". When the lookup finds nothing it returns "", and
        // only the entry itself is checked.
        if (actualPath) {
            const QString actual = actualPath(entry);
            if (!actual.isEmpty() && !canTransferInto(actual, targetPath))
                return false;
        }
    }
    return true;
}

bool ItemMoveRules::isSameOrBelow(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString f = QDir::cleanPath(QDir(folder).absolutePath());
    const QString p = QDir::cleanPath(QDir(path).absolutePath());
    if (p == f)
        return true;
    // After cleaning, only the root "/" already ends in a slash. Every other folder gets one
    // added, so "/a/Dx" is not taken as below "/a/D".
    return p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

bool ItemMoveRules::canDropLocalInto(const QStringList &paths, const QString &folder)
{
    for (const QString &path : paths) {
        if (path.isEmpty() || isSameOrBelow(path, folder))
            return false;
    }
    return true;
}

bool ItemMoveRules::sameProtection(const QELItem *a, const QELItem *b)
{
    const QELVault *from = vaultOf(a);
    const QELVault *to = vaultOf(b);
    if (!from || !to)
        return false;
    // The items' protection matches when they share a vault, or when the two vaults' key and
    // cipher fields compare equal.
    return from == to || (from->key == to->key && from->cipher == to->cipher);
}

bool ItemMoveRules::isAcceptableItemName(const QString &name)
{
    return FileUtils::isPortableFileName(name) && QELItemNameValidator::isSafeName(name);
}

bool ItemMoveRules::isAcceptableLocalName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString ItemMoveRules::completeSuffix(const QString &name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
