/*
 * Builds the snapshots that the classifier compares and carries out single copies and folder
 * creations against a vault. getVaultFolderInfo walks the item tree recursively, and
 * getDiskFolderInfo walks the disk with an explicit stack. Both key entries by '/'-separated
 * relative path and leave out names that start with a dot. The create, encrypt and decrypt helpers
 * resolve paths through the vault and return 0 or 1; create and encrypt mark the vault for saving
 * and refresh the changed container. safeDiskPath turns a relative path into a disk path, or into
 * an empty string when refused.
 */
#include "sync/syncfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"
#include "engine/vaulttransfer.h"

int SyncFolders::getVaultFolderInfo(const QString &prefix, QELSnapshot *map,
                                    QELItemContainer *container, QStringList *skipped)
{
    // The container stays read-locked while its subtree is walked, so the
    // interface thread cannot delete an item under the walk.
    TryLocker guard(container, false, TryLocker::NoTimeout);
    const int count = container->getItemCount();
    for (int i = 0; i < count; ++i) {
        QELItem *child = container->getItemAt(i);
        if (!child)
            continue;
        const int kind = child->GetClassID();
        // Only kinds 1 and 2 are listed, and kind 2 is taken as a folder.
        if (kind != 1 && kind != 2)
            continue;
        const QString name = child->GetName();
        // Hidden names are left out on both sides alike: the disk walk does
        // not see hidden entries, so a hidden vault item would otherwise be
        // copied over a hidden disk file on every run.
        if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
            name != QLatin1String(".."))
            continue;
        QELFolderEntry e;
        e.path = prefix + name;
        // An unsafe name is reported through skipped and its subtree is not walked.
        if (!QELItemNameValidator::isSafeName(name)) {
            if (skipped)
                skipped->append(e.path);
            continue;
        }
        e.lastModified = child->GetModifiedDate();
        e.size = qint64(child->GetCurrentSize());
        e.isDir = kind == 2;
        map->insert(e.path, e);
        // Recursion passes the folder's path plus '/' as the next prefix, so keys look like
        // "A/B/c".
        if (e.isDir) {
            if (auto *sub = qobject_cast<QELItemContainer *>(child))
                getVaultFolderInfo(e.path + QLatin1Char('/'), map, sub, skipped);
        }
    }
    return 0;
}

int SyncFolders::getDiskFolderInfo(const QString &folder, QELSnapshot *map)
{
    QDir root(folder);
    // An empty or missing folder returns 1 and leaves map untouched.
    if (folder.isEmpty() || !root.exists())
        return 1;
    const QString rootPath = root.absolutePath();
    // The number of characters to cut off for the relative path. Root "/home/u/sync" gives 13, so
    // "/home/u/sync/a/b" becomes "a/b"; a root ending in a slash, such as "/", cuts just its
    // length.
    const int cut = rootPath.endsWith(QLatin1Char('/')) ? rootPath.length() : rootPath.length() + 1;
    QVector<QString> stack{rootPath};
    while (!stack.isEmpty()) {
        const QString dirPath = stack.takeLast();
        const QFileInfoList entries = QDir(dirPath).entryInfoList(
            QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
        for (const QFileInfo &info : entries) {
            // A hidden folder is never pushed, so nothing below it is listed.
            if (info.fileName().startsWith(QLatin1Char('.')))
                continue;
            QELFolderEntry e;
            e.path = info.absoluteFilePath().mid(cut);
            if (info.isSymLink()) {
                // Listed so that nothing is written over it; never followed.
                e.isLink = true;
                map->insert(e.path, e);
                continue;
            }
            const bool isDir = info.isDir();
            if (!isDir && !info.isFile())
                continue; // sockets, devices, pipes
            e.isDir = isDir;
            e.lastModified = info.lastModified();
            e.size = isDir ? 0 : info.size();
            map->insert(e.path, e);
            if (isDir)
                stack.append(info.absoluteFilePath());
        }
    }
    return 0;
}

QELItemContainer *SyncFolders::getItemContainer(QELVault *vault, const QString &path)
{
    return vault->getItemContainer(path);
}

QELItem *SyncFolders::getItem(QELVault *vault, const QString &path)
{
    return vault->getItem(path);
}

int SyncFolders::createVaultFolder(QELVault *vault, const QString &path)
{
    // For "A/B" the parent is "A/" and the name is "B". A top-level name has no slash, so slash is
    // -1, the parent path is empty and the name is the whole path.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    QELItemContainer *parent = getItemContainer(vault, path.left(slash + 1));
    if (!parent) {
        QELLOG(Error) << " error not container during create directory";
        return 1;
    }
    if (getItem(vault, path)) {
        QELLOG(Error) << "Directory already exists";
        return 1;
    }
    // A parent that takes no folders returns 0 without adding one.
    if (!parent->canAddFolder())
        return 0;
    if (!QELItemNameValidator::isSafeName(name))
        return 1;
    parent->addFolder(name);
    vault->setSaveNeeded();
    vault->syncProgress(name);
    vault->refresh(parent);
    return 0;
}

int SyncFolders::decryptVaultItem(QELVault *vault, const QString &vaultPath,
                                  const QString &diskPath)
{
    auto *file = qobject_cast<QELFile *>(getItem(vault, vaultPath));
    // Only a file item of kind 1 is decrypted.
    if (!file || file->GetClassID() != 1)
        return 1;
    QELLOG(Debug) << "decrypt" << vaultPath << "to" << diskPath;
    vault->syncProgress(vaultPath);
    file->decrypt(diskPath);
    return 0;
}

int SyncFolders::encryptVaultItem(QELVault *vault, const QString &vaultPath,
                                  const QString &diskPath)
{
    // An existing item gets new encrypted content in place; a missing one is added to its parent
    // container below.
    if (QELItem *item = getItem(vault, vaultPath)) {
        auto *file = qobject_cast<QELFile *>(item);
        if (!file || item->GetClassID() != 1)
            return 1;
        QELLOG(Debug) << "encrypt (existing)" << vaultPath << "from" << diskPath;
        file->encrypt(diskPath);
        vault->syncProgress(diskPath);
        vault->setSaveNeeded();
        vault->refresh(qobject_cast<QELItemContainer *>(item->parent));
        return 0;
    }
    const int slash = vaultPath.lastIndexOf(QLatin1Char('/'));
    QELItemContainer *container = getItemContainer(vault, vaultPath.left(slash + 1));
    if (!container || !container->canAddFile())
        return 1;
    // The new item takes the disk file's name; the run passes one relative
    // path for both sides, so it must be the vault path's last name too.
    if (QFileInfo(diskPath).fileName() != vaultPath.mid(slash + 1))
        return 1;
    QELLOG(Debug) << "encrypt (new)" << vaultPath << "from" << diskPath;
    QELLOG(Debug) << "folder name is" << container->GetName();
    auto *file = qobject_cast<QELFile *>(container->addFile(diskPath));
    if (!file)
        return 1;
    try {
        file->encrypt(diskPath);
    } catch (...) {
        // No item without its encrypted copy stays behind.
        container->deleteChild(file);
        throw;
    }
    vault->syncProgress(diskPath);
    vault->setSaveNeeded();
    vault->refresh(container);
    return 0;
}

bool SyncFolders::isSafeRelativePath(const QString &relative)
{
    if (relative.isEmpty())
        return false;
    // Each '/'-separated name must pass isSafeItemName on its own.
    const QStringList names = relative.split(QLatin1Char('/'));
    for (const QString &name : names) {
        if (!VaultTransfer::isSafeItemName(name))
            return false;
    }
    return true;
}

QString SyncFolders::join(const QString &base, const QString &relative)
{
    // join("/r/", "a") and join("/r", "a") both give "/r/a".
    if (base.endsWith(QLatin1Char('/')))
        return base + relative;
    return base + QLatin1Char('/') + relative;
}

QString SyncFolders::safeDiskPath(const QString &root, const QString &relative)
{
    // An empty return means the path is refused.
    if (!isSafeRelativePath(relative))
        return QString();
    const QString path = join(root, relative);
    if (!VaultTransfer::isInside(root, path))
        return QString();
    // No folder on the way may be a link (it could lead anywhere).
    QString at = root;
    const QStringList names = relative.split(QLatin1Char('/'));
    // Only the folders on the way are checked, not the last name: for "a/b/c.txt", root/a and
    // root/a/b must not be links.
    for (int i = 0; i + 1 < names.size(); ++i) {
        at = join(at, names.at(i));
        if (QFileInfo(at).isSymLink())
            return QString();
    }
    return path;
}
