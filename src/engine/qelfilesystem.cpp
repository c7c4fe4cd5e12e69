/*
 * Serves as the root of the item tree, whose children are the vault items, and keeps the vault
 * list of folder locations, ciphers and keys. The list is serialised with QDataStream and written
 * and read through QELContainerIO under a caller's key. readVaultFile replaces vaultList only
 * after a full parse, and appendFromFile then turns each entry into a vault item. Copies build the
 * new subtree under a free name and replace a same-named child only once everything succeeded.
 * Moves between vaults copy the encrypted files first and delete the old ones only after the old
 * vault is saved.
 */
#include "engine/qelfilesystem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "engine/qelciphers.h"
#include "engine/qelcontainerio.h"
#include "engine/qelfile.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "engine/qelvaultversion.h"
#include "engine/trylocker.h"

namespace
{
// A function-local static built on first use. It stays empty until setFileCopier sets one, and
// while empty copyFile falls back to FileUtils::copy.
QELFileSystem::FileCopier &fileCopier()
{
    static QELFileSystem::FileCopier c;
    return c;
}

QString mainTr(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// Null for a null item, or when getVault reports anything but 0. Otherwise the item's vault.
QELVault *vaultOf(const QELItem *item)
{
    QELItem *v = nullptr;
    if (!item || item->getVault(&v) != 0)
        return nullptr;
    return static_cast<QELVault *>(v);
}
} // namespace

// The root is named "Vaults". Registration repeats harmlessly because the registering function
// runs its body only once.
QELFileSystem::QELFileSystem() : QELItemContainer(QStringLiteral("Vaults"))
{
    registerFileSystemEntryListMetaType();
}

QELFileSystem *QELFileSystem::getInstance()
{
    // Made once on first call and never deleted. The private constructor leaves this as the only
    // instance.
    static QELFileSystem *instance = new QELFileSystem();
    return instance;
}

void QELFileSystem::setFileCopier(FileCopier copier)
{
    fileCopier() = std::move(copier);
}

QELItem *QELFileSystem::addFolder(const QString &)
{
    // The root takes only vaults, so every folder or file addition here throws.
    throw QELException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

QELItem *QELFileSystem::addFile(const QString &)
{
    throw QELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

QELItem *QELFileSystem::addFile(const QFileInfo &)
{
    throw QELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

QELItem *QELFileSystem::addFile()
{
    throw QELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

void QELFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QELItem *item = getItem(oldName);
    if (!item)
        throw QELException(mainTr("Invalid current item name."));
    item->SetName(newName);
}

void QELFileSystem::deleteItem(const QString &name)
{
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QELItem *item = getItem(name);
    // Only for a vault is its index file removed before the base class deletes the item. A missing
    // name or a non-vault skips straight to the base call.
    if (auto *vault = qobject_cast<QELVault *>(item)) {
        const QString idx = vault->getVaultIdxFileName();
        if (!idx.isEmpty())
            FileUtils::remove(idx, false);
    }
    QELItemContainer::deleteItem(name);
}

// ---- The vault list and its file ------------------------------------------

int QELFileSystem::saveToFile(const QString &path, const QELKey &key)
{
    return saveToFile(path, vaultList, key);
}

int QELFileSystem::saveToFile(const QString &path, const QList<QELFileSystemEntry> &list,
                              const QELKey &key)
{
    // Serialised into memory first, so a failed serialisation returns 1 before anything on disk is
    // touched.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        // Fixed to the same stream version that readVaultFile sets, so the byte layout does not
        // follow the running Qt version.
        out.setVersion(QDataStream::Qt_5_4);
        out << list;
        if (out.status() != QDataStream::Ok) {
            QELLOG(Error) << "can not write vault list"
                          << "serialisation failed";
            return 1;
        }
    }
    const QELContainerIO::WriteResult r =
        QELContainerIO::write(path, QELCiphers::platform_preferred_cipher(), key, payload, true);
    if (!r.ok()) {
        QELLOG(Error) << "can not write vault list" << r.error;
        return 1;
    }
    return 0;
}

int QELFileSystem::readVaultFile(const QString &path, const QELKey &key)
{
    QByteArray payload;
    const int r = QELContainerIO::read(path, key, &payload);
    if (r != 0) {
        QELLOG(Error) << "Error reading vaultlist" << path << "returned" << r;
        return r;
    }
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_4);
    QELFileSystemEntryList list;
    in >> list;
    if (in.status() != QDataStream::Ok) {
        // A damaged list is not used: a later save would write the damage
        // back and lose the keys of the vaults it no longer holds.
        QELLOG(Error) << "Error reading vaultlist" << path << "returned" << 2 << "damaged list";
        return 2;
    }
    // Assigned only after the whole list parsed, so any failure above leaves vaultList as it was.
    vaultList = list;
    return 0;
}

int QELFileSystem::appendFromFile(const QString &path, const QELKey &key)
{
    const int r = readVaultFile(path, key);
    if (r != 0)
        return r;
    // Each entry of the freshly read list becomes a vault item. For a flash entry with path "/v1"
    // and its drive mounted at "/media/stick", the folder becomes "/media/stick/v1".
    for (const QELFileSystemEntry &e : qAsConst(vaultList)) {
        QString folder;
        if (isFlashVaultType(e.type)) {
            // Without its drive the vault has no folder (and is not
            // available) until the drive comes back.
            const QString mountPoint = QELStickManager::getPathBySerialNo(e.deviceId);
            if (!mountPoint.isEmpty())
                folder = mountPoint + e.path;
        } else {
            folder = e.path;
        }
        // Assumes addVault hands back a vault item.
        auto *vault = static_cast<QELVault *>(addVault(e.name, folder, e.cipher, e.key));
        vault->vaultType = e.type;
    }
    return 0;
}

int QELFileSystem::addVaultItem(QELVault *vault)
{
    const QString folder = vault->getFullPhysicalVaultPath();
    // The vault is classified by where its folder lies, and the entry's deviceId and path are
    // chosen to match.
    const int t = scanVaultType(folder);
    vault->vaultType = QELVaultType(t);
    QELFileSystemEntry e;
    if (t == QELVaultFlashDrive) {
        e.deviceId = QELStickManager::getSerialByPath(folder);
        // Stores the path relative to the drive. For example, "/media/stick/v1" with mount point
        // "/media/stick" keeps "/v1", so the vault can be found again wherever the drive is
        // mounted next time.
        e.path = folder.mid(QELStickManager::getMountPoint(folder).length());
    } else if (t == QELVaultLocalDisk) {
        e.deviceId = Utils::getHostName();
        e.path = folder;
    } else {
        e.path = folder;
    }
    e.id = vault->GetId();
    e.name = vault->GetName();
    e.type = QELVaultType(t);
    e.cipher = vault->cipher;
    e.key = vault->key;
    vaultList.append(e);
    return 0;
}

int QELFileSystem::addNewVault(QELVault *vault)
{
    // The entry is appended before the version file is written. A failed write returns 1 but
    // leaves the entry in vaultList.
    addVaultItem(vault);
    if (vault->saveVaultVersion() != 0) {
        QELLOG(Error) << "error saving vault version file";
        return 1;
    }
    return 0;
}

void QELFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == oldName) {
            // Only the first entry with exactly that name changes. takeAt followed by append moves
            // it to the end of the list.
            QELFileSystemEntry e = vaultList.takeAt(i);
            e.name = newName;
            vaultList.append(e);
            return;
        }
    }
    QELLOG(Error) << "failed to rename" << oldName << "to" << newName;
}

void QELFileSystem::removeVaultItem(const QString &name)
{
    // Only the first entry with exactly that name is removed. When none matches, the miss is only
    // logged.
    for (int i = 0; i < vaultList.size(); ++i) {
        if (vaultList.at(i).name == name) {
            vaultList.removeAt(i);
            return;
        }
    }
    QELLOG(Error) << "failed to remove" << name;
}

int QELFileSystem::scanVaultType(const QString &path)
{
    // Flash drives are checked first. Anything neither flash nor local counts as a network drive.
    if (QELStickManager::isFlashDrive(path))
        return QELVaultFlashDrive;
    if (QELStickManager::isLocalDrive(path))
        return QELVaultLocalDisk;
    return QELVaultNetworkDrive;
}

// ---- The vaults as items --------------------------------------------------

int QELFileSystem::vaultCount() const
{
    return getItemCount();
}

QStringList QELFileSystem::getListVault() const
{
    // Folders are deduplicated, so two vault items sharing one folder yield a single path.
    QStringList list;
    const int n = getItemCount();
    for (int i = 0; i < n; ++i) {
        if (auto *v = qobject_cast<QELVault *>(getItemAt(i))) {
            const QString folder = v->getFullPhysicalVaultPath();
            if (!list.contains(folder))
                list << folder;
        }
    }
    return list;
}

QStringList QELFileSystem::getListVaultName() const
{
    QStringList list;
    const int n = getItemCount();
    for (int i = 0; i < n; ++i) {
        if (QELItem *item = getItemAt(i)) {
            const QString name = item->GetName();
            if (!list.contains(name))
                list << name;
        }
    }
    return list;
}

bool QELFileSystem::vaultNameIsExist(const QString &name) const
{
    // Matching ignores case, so with "Work" present, "work" counts as existing.
    return getListVaultName().contains(name, Qt::CaseInsensitive);
}

QString QELFileSystem::generateVaultName(const QString &name) const
{
    // Ignoring case, as every lookup of a vault by name does.
    const QStringList names = getListVaultName();
    // Suffixes are tried upward until none matches ignoring case. With "Docs" and "docs_1" taken,
    // "Docs" becomes "Docs_2".
    QString candidate = name;
    int n = 1;
    while (names.contains(candidate, Qt::CaseInsensitive))
        candidate = name + QLatin1Char('_') + QString::number(n++);
    return candidate;
}

bool QELFileSystem::existingVaultPhysicalPath(const QString &path) const
{
    // Compared as exact, case-sensitive strings against the vault items' folders.
    return getListVault().contains(path);
}

int QELFileSystem::getVaultInfo(const QString &path, QUuid &id, QString &name, QELCipher &cipher)
{
    QELVaultVersion v;
    // Both an unreadable version file and one without a name give 1, and the out parameters are
    // left untouched.
    if (QELVaultVersion::read(path, &v) != 0)
        return 1;
    if (!v.hasName) {
        QELLOG(Error) << "Cannot read version file" << path << "error"
                      << "file too short";
        return 1;
    }
    id = v.id;
    name = v.name;
    cipher = v.cipher;
    return 0;
}

QELItem *QELFileSystem::findItemByPath(const QString &path)
{
    TryLocker guard(this, false, TryLocker::DefaultTimeout);
    // An empty path means the root itself.
    if (path.isEmpty())
        return this;
    // Each "/"-separated part is looked up in the container reached so far. "Work/Docs/a.txt"
    // finds vault Work, then Docs in it, then returns a.txt. A file in the middle of the path, or
    // a non-container, gives null.
    const QStringList parts = path.split(QLatin1Char('/'));
    QELItemContainer *current = this;
    QELItem *found = nullptr;
    for (int i = 0; i < parts.size(); ++i) {
        // Calls the base class lookup explicitly, so overrides in vaults or folders are bypassed.
        found = current->QELItemContainer::getItem(parts.at(i));
        if (!found)
            return nullptr;
        if (i < parts.size() - 1) {
            if (found->GetClassID() == 1)
                return nullptr;
            current = qobject_cast<QELItemContainer *>(found);
            if (!current)
                return nullptr;
        }
    }
    return found;
}

bool QELFileSystem::isFileItem(QELItem *item)
{
    // Class IDs used throughout this file: 1 file, 2 folder, 3 vault.
    return item && item->GetClassID() == 1;
}

bool QELFileSystem::isFolderItem(QELItem *item)
{
    return item && item->GetClassID() == 2;
}

bool QELFileSystem::isVaultItem(QELItem *item)
{
    return item && item->GetClassID() == 3;
}

// ---- Copying and moving ---------------------------------------------------

bool QELFileSystem::copyFile(const QString &source, const QString &target)
{
    // Success also needs equal source and target sizes, so a copy that reports success but wrote a
    // different length still fails.
    const bool ok = fileCopier() ? fileCopier()(source, target) : FileUtils::copy(source, target);
    return ok && QFileInfo(source).size() == QFileInfo(target).size();
}

bool QELFileSystem::refuseTransfer(QELItem *item, QELItemContainer *target) const
{
    if (!item || !target)
        return true;
    const int kind = item->GetClassID();
    if (kind != 1 && kind != 2) {
        QELLOG(Error) << "only files and folders are copied or moved";
        return true;
    }
    // Only a folder or a vault can receive an item.
    if (target->GetClassID() != 2 && target->GetClassID() != 3)
        return true;
    if (target == item || target == item->parent) {
        QELLOG(Error) << "target is the item or its own container";
        return true;
    }
    // Walks up from the target's parent. A folder moved or copied into its own descendant would
    // otherwise be refused only by accident.
    for (const QELItem *p = target->parent; p; p = p->parent) {
        if (p == item) {
            QELLOG(Error) << "target lies below the item";
            return true;
        }
    }
    if ((kind == 1 && !target->canAddFile()) || (kind == 2 && !target->canAddFolder()))
        return true;
    QELVault *from = vaultOf(item);
    QELVault *to = vaultOf(target);
    if (!from || !to)
        return true;
    // The bytes are carried unchanged: only a vault of the same key and cipher
    // can read them.
    if (from != to && (!(from->key == to->key) || from->cipher != to->cipher)) {
        QELLOG(Error) << "vaults differ in key or cipher";
        return true;
    }
    return false;
}

QELItem *QELFileSystem::copyInto(QELItem *item, QELItemContainer *target, const QString &name,
                                 QList<QPair<QELItem *, QELItem *>> &copied)
{
    // The new file item has its own id and thus its own physical path, and the encrypted bytes are
    // copied to it unchanged. On failure the new child is deleted before throwing, so no empty
    // item stays behind.
    if (item->GetClassID() == 1) {
        auto *source = static_cast<QELFile *>(item);
        QELItem *made = target->addFile(name);
        const QString from = source->getFullPhysicalFileName();
        const QString to = static_cast<QELFile *>(made)->getFullPhysicalFileName();
        if (from.isEmpty() || to.isEmpty() || !copyFile(from, to)) {
            QELLOG(Error) << "copy of" << from << "to" << to << "failed";
            target->deleteChild(made);
            throw QELException(QEL_CANNOT_COPY);
        }
        // The bytes are identical, so both sizes carry over from the source.
        made->SetOriginalSize(source->GetOriginalSize());
        made->SetCurrentSize(source->GetCurrentSize());
        // Each (new, source) pair is recorded so that copyItem can set dates once the whole tree
        // is copied.
        copied.append(qMakePair(made, item));
        return made;
    }
    auto *folder = static_cast<QELItemContainer *>(item);
    QELItem *made = target->addFolder(name);
    auto *newFolder = static_cast<QELItemContainer *>(made);
    // If any child throws, the partly filled new folder is deleted from the target and the
    // exception passes on.
    try {
        for (int i = 0; i < folder->getItemCount(); ++i) {
            if (QELItem *child = folder->getItemAt(i))
                copyInto(child, newFolder, child->GetName(), copied);
        }
    } catch (...) {
        target->deleteChild(made);
        throw;
    }
    return made;
}

QELItem *QELFileSystem::copyItem(QELItem *item, QELItemContainer *target)
{
    if (refuseTransfer(item, target))
        return nullptr;
    const QString name = item->GetName();
    QELItem *existing = target->QELItemContainer::getItem(name);
    // Copy under a free name first; the same-named child goes only after the
    // whole copy succeeded.
    const QString workName = existing ? target->generateName(name) : name;
    QList<QPair<QELItem *, QELItem *>> copied;
    QELItem *made = copyInto(item, target, workName, copied);
    // The dates come from the sources before the replaced item goes: it may
    // hold the source itself (a file "report" pasted out of its folder
    // "report" into the folder above).
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &pair : qAsConst(copied)) {
        pair.first->SetCreatedDate(pair.second->GetCreatedDate());
        pair.first->SetModifiedDate(now);
    }
    if (existing) {
        target->deleteChild(existing);
        made->SetName(name);
    }
    return made;
}

bool QELFileSystem::copyItem(const QString &sourcePath, const QString &targetPath)
{
    QELItem *item = findItemByPath(sourcePath);
    if (!item)
        return false;
    QELItem *targetItem = findItemByPath(targetPath);
    auto *target = qobject_cast<QELItemContainer *>(targetItem);
    if (!target)
        return false;
    // Only QELException becomes false. Any other exception passes to the caller.
    try {
        return copyItem(item, target) != nullptr;
    } catch (const QELException &e) {
        QELLOG(Error) << "Exception " << e.what();
        return false;
    }
}

bool QELFileSystem::copyPhysicalFiles(QELItem *item, const QString &oldFolder,
                                      const QString &newFolder, QStringList &made, QStringList &old)
{
    if (item->GetClassID() == 1) {
        // Both paths come from the same id, once in each vault folder.
        const QString from = QELFile::physicalFileName(oldFolder, item->GetId());
        const QString to = QELFile::physicalFileName(newFolder, item->GetId());
        if (from.isEmpty() || to.isEmpty())
            return false;
        // A file item that was never encrypted has no copy, and counts as carried.
        if (!QFileInfo::exists(from))
            return true; // an item without content: nothing to carry
        // Creates the copy's subfolder in the new vault folder first.
        FileUtils::makePath(QFileInfo(to).absolutePath());
        if (!copyFile(from, to)) {
            QELLOG(Error) << "copy of" << from << "to" << to << "failed";
            // A partial target is removed so it cannot be mistaken for content.
            QFile::remove(to);
            return false;
        }
        // Made paths let a caller roll back. Old paths are deleted only once every file succeeded.
        made << to;
        old << from;
        return true;
    }
    auto *container = qobject_cast<QELItemContainer *>(item);
    if (!container)
        return true;
    const int n = container->getItemCount();
    for (int i = 0; i < n; ++i) {
        QELItem *child = container->getItemAt(i);
        if (child && !copyPhysicalFiles(child, oldFolder, newFolder, made, old))
            return false;
    }
    return true;
}

bool QELFileSystem::movePhysicalFiles(QELItem *item, const QString &oldFolder)
{
    QELVault *vault = vaultOf(item);
    if (!vault)
        return false;
    QStringList made, old;
    // The destination is the item's current vault, so the item must already be linked under its
    // new vault. On failure the new copies go and the old ones stay.
    if (!copyPhysicalFiles(item, oldFolder, vault->getFullPhysicalVaultPath(), made, old)) {
        for (const QString &p : qAsConst(made))
            QFile::remove(p);
        return false;
    }
    for (const QString &p : qAsConst(old))
        FileUtils::remove(p, false);
    return true;
}

bool QELFileSystem::moveItem(const QString &sourcePath, const QString &targetPath)
{
    QELItem *item = findItemByPath(sourcePath);
    auto *target = qobject_cast<QELItemContainer *>(findItemByPath(targetPath));
    if (!item || !target)
        return false;
    if (refuseTransfer(item, target))
        return false;
    auto *oldParent = qobject_cast<QELItemContainer *>(item->parent);
    QELVault *oldVault = vaultOf(item);
    QELVault *newVault = vaultOf(target);
    if (!oldParent || !oldVault || !newVault)
        return false;

    const QString oldFolder = oldVault->getFullPhysicalVaultPath();
    const QString newFolder = newVault->getFullPhysicalVaultPath();
    // The same folder means the same vault. No bytes move, and made and old stay empty.
    const bool crossVault = oldFolder != newFolder;
    QStringList made, old;
    auto dropCopies = [&made] {
        for (const QString &p : qAsConst(made))
            QFile::remove(p);
    };
    // Between vaults the encrypted copies are carried first: a failure
    // changes nothing.
    if (crossVault && !copyPhysicalFiles(item, oldFolder, newFolder, made, old)) {
        dropCopies();
        return false;
    }

    // Looked up before the relink, so it names the child being replaced rather than the item
    // moving in.
    QELItem *existing = target->QELItemContainer::getItem(item->GetName());
    try {
        oldParent->removeItem(item);
    } catch (...) {
        dropCopies();
        throw;
    }
    try {
        target->addItem(item);
    } catch (...) {
        // If the target refuses the item, it goes back to its old parent and the new copies are
        // dropped.
        oldParent->addItem(item);
        dropCopies();
        throw;
    }
    // The replaced child is deleted only after the item is safely in the target.
    if (existing)
        target->deleteChild(existing);
    item->SetModifiedDate(QDateTime::currentDateTime());

    if (crossVault) {
        int r = 1;
        try {
            // The old vault is saved first so its index stops listing the item. Only then may the
            // old copies be deleted. A throw counts as a failed save, because r stays 1.
            r = oldVault->save();
        } catch (const QELException &e) {
            QELLOG(Error) << "Exception " << e.what();
        }
        if (r == 0) {
            for (const QString &p : qAsConst(old))
                FileUtils::remove(p, false);
        } else {
            // The old index on disk still lists the item: keep its copies so
            // it stays consistent, and let the heartbeat try again.
            QELLOG(Error) << "could not save the vault the item left";
            oldVault->setSaveNeeded();
        }
    }
    return true;
}
