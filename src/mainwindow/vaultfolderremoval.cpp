/*
 * Deletes a vault's folder while leaving anything the vault did not make. refusal rejects empty,
 * root, home and drive-root paths after normalising them; isVaultFile accepts the fixed top-level
 * vault files and the encrypted copies, or their temporary files, inside two-digit folders. remove
 * deletes only those, removes each copies folder once it is empty, lists what is left and finally
 * removes the root, which only succeeds if nothing remains.
 */
#include "mainwindow/vaultfolderremoval.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/fileutils.h"
#include "core/qellogger.h"

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("VaultFolderRemoval", text);
}

// Relative paths resolve against the current folder, and cleaning makes "/home/u/" and
// "/home/u/./" compare equal to "/home/u".
QString clean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool isCopiesFolderName(const QString &name)
{
    // Lowercase hex only, so a folder named "AB" is not a copies folder.
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{2}$"));
    return re.match(name).hasMatch();
}

// An encrypted copy (32 hex digits) or the temporary sibling it is written
// to (".<copy>.<8 hex digits>.tmp"), inside the folder named by its first two
// digits.
bool isCopyName(const QString &folder, const QString &name)
{
    static const QRegularExpression copy(QStringLiteral("^[0-9a-f]{32}$"));
    static const QRegularExpression temp(QStringLiteral("^\\.([0-9a-f]{32})\\.[0-9a-f]{8}\\.tmp$"));
    // The copy must sit under its own first two digits; e.g. a 32-digit name starting "3f" passes
    // in folder "3f" but not in folder "a0".
    if (copy.match(name).hasMatch())
        return name.startsWith(folder);
    const QRegularExpressionMatch m = temp.match(name);
    return m.hasMatch() && m.captured(1).startsWith(folder);
}
} // namespace

QString VaultFolderRemoval::refusal(const QString &folder, const QString &homeFolder,
                                    const QStringList &mountPoints)
{
    // A folder of only white space counts as no folder.
    if (folder.trimmed().isEmpty())
        return tr("The vault has no folder.");
    const QString path = clean(folder);
    if (path == QLatin1String("/"))
        return tr("The folder %1 is the root of the file system.").arg(path);
    if (!homeFolder.isEmpty() && path == clean(homeFolder))
        return tr("The folder %1 is your home folder.").arg(path);
    for (const QString &mount : mountPoints) {
        if (!mount.isEmpty() && path == clean(mount))
            return tr("The folder %1 is the root of a drive.").arg(path);
    }
    return QString();
}

bool VaultFolderRemoval::isVaultFile(const QString &relativePath)
{
    static const QStringList own = {QStringLiteral("index.dat"), QStringLiteral("version.dat"),
                                    QStringLiteral("keychain.dat"), QStringLiteral("synclist.dat"),
                                    QStringLiteral("vault.icns")};
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    // E.g. "index.dat" passes, "3f/<copy>" is checked as a copy, and "3f/x/y" has three parts and
    // is refused.
    if (parts.size() == 1)
        return own.contains(parts.first());
    if (parts.size() == 2)
        return isCopiesFolderName(parts.first()) && isCopyName(parts.first(), parts.last());
    return false;
}

bool VaultFolderRemoval::remove(const QString &folder, const QString &homeFolder,
                                const QStringList &mountPoints, QStringList *left)
{
    // A refused folder is logged and reported whole in *left, with nothing deleted.
    const QString why = refusal(folder, homeFolder, mountPoints);
    if (!why.isEmpty()) {
        QELLOG(Error) << "vault folder not removed:" << why;
        if (left)
            *left << folder;
        return false;
    }
    const QString root = clean(folder);
    const QFileInfo rootInfo(root);
    // A link in place of the folder is never followed.
    if (!rootInfo.exists() || rootInfo.isSymLink() || !rootInfo.isDir())
        return !rootInfo.exists() && !rootInfo.isSymLink();

    QDir dir(root);
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : dir.entryInfoList(all)) {
        const QString name = entry.fileName();
        // Linked folders are never entered, and within a copies folder only plain files that pass
        // isVaultFile are deleted.
        if (entry.isDir() && !entry.isSymLink() && isCopiesFolderName(name)) {
            QDir sub(entry.absoluteFilePath());
            for (const QFileInfo &copy : sub.entryInfoList(all)) {
                if (copy.isFile() && !copy.isSymLink() &&
                    isVaultFile(name + QLatin1Char('/') + copy.fileName()))
                    FileUtils::removeFile(copy.absoluteFilePath(), false);
            }
            // rmdir only removes an empty folder, so a copies folder holding anything else stays.
            dir.rmdir(name);
        } else if (entry.isFile() && !entry.isSymLink() && isVaultFile(name)) {
            FileUtils::removeFile(entry.absoluteFilePath(), false);
        }
    }
    if (left) {
        // A fresh listing after the deletions, so only survivors are reported; a surviving copies
        // folder appears as one entry, not its contents.
        for (const QFileInfo &entry : dir.entryInfoList(all))
            *left << entry.absoluteFilePath();
    }
    // Fails while any entry remains, so the result tells whether the whole folder is gone.
    return QDir().rmdir(root);
}
