/*
 * Restores a vault from a backup folder, either over the folder of a vault in the vault list or as
 * a new vault in a folder the prompter chooses. Both ways first call stage, which copies the
 * backup through the Backup object into a hidden sibling folder and then opens the copied index
 * with the given key; countProgress turns the copy's deltas into percent signals. restoreListed
 * then stops sync work, unloads the vault, carries extra live files over and swaps the folders by
 * renaming. When a later step fails, it undoes the swap and reloads the old key and cipher. Each
 * restore first clears m_message and m_vault; callers read them afterwards through message() and
 * restoredVault().
 */
#include "sync/vaultrestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/utils.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "sync/backup.h"
#include "sync/qelsync.h"
#include "sync/restoreprompter.h"

namespace
{
// Gives the free functions below the same translation context as the class, "VaultRestore".
QString tr(const char *text)
{
    return QCoreApplication::translate("VaultRestore", text);
}

// POSIX rename moves a whole folder in one step within one file system and fails rather than
// copying across file systems. This is why the staged, aside and failed folders are all made as
// siblings of the live one.
bool renamePath(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Sums the sizes of regular files below the folder, hidden ones included, without following links.
// stage uses this as the total that countProgress measures against.
qint64 treeSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// True only when the folder holds no entry at all, hidden and system ones included.
// restoreUnlisted reuses an existing target folder only when it passes this.
bool isEmptyFolder(const QString &path)
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

// Loads a vault: 0, or the failure's text.
QString loadVault(QELVault *vault)
{
    try {
        const int r = vault->load();
        if (r == 12)
            return tr("the key does not open its index");
        if (r != 0)
            return tr("its index cannot be read");
        return QString();
    } catch (const QELException &e) {
        return e.message();
    }
}
} // namespace

// Owns its Backup as a Qt child; every progress delta the copy reports goes to countProgress.
VaultRestore::VaultRestore(RestorePrompter *prompter, QObject *parent)
    : QObject(parent), m_prompter(prompter), m_backup(new Backup(this))
{
    connect(m_backup, &Backup::progress, this, &VaultRestore::countProgress);
}

VaultRestore::~VaultRestore() = default;

void VaultRestore::cancel()
{
    m_backup->cancel();
}

void VaultRestore::countProgress(qint64 delta)
{
    m_done += delta;
    // Gives the percent of m_total copied so far, capped at 100; an empty backup (total 0) counts
    // as 100. Example: 300 of 1200 gives 25.
    const int percent = m_total > 0 ? int(qMin<qint64>(100, m_done * 100 / m_total)) : 100;
    // Signals only when the whole percent changes, so many small deltas do not flood receivers.
    // Because stage resets m_lastPercent to -1, the first delta of each copy always signals.
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        emit progress(percent);
    }
}

QList<VaultRestore::BackupEntry> VaultRestore::listBackups(const QString &vaultBackupDir)
{
    QList<BackupEntry> out;
    // QDir::Time sorts by modification time, newest first.
    const QFileInfoList folders =
        QDir(vaultBackupDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : folders) {
        // baseName stops at the first dot, so a folder named "archive.old" is passed over as well.
        if (info.baseName() == QLatin1String("archive")) {
            QELLOG(Debug) << "skip archive folder";
            continue;
        }
        BackupEntry entry;
        entry.folder = info.absoluteFilePath();
        Backup::getVaultNameFromFile(entry.folder, entry.name);
        entry.modified = info.lastModified();
        entry.size = FileUtils::getDirSize(entry.folder);
        out.append(entry);
    }
    return out;
}

QStringList VaultRestore::unlistedBackupDirs(const QString &backupPath,
                                             const QList<QELFileSystemEntry> &vaults)
{
    QStringList out;
    const QFileInfoList folders =
        QDir(backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : folders) {
        const bool listed =
            std::any_of(vaults.begin(), vaults.end(), [&](const QELFileSystemEntry &e) {
                // A subfolder belongs to a vault when its name equals the vault's id as
                // QUuid::toString writes it, braces included.
                return e.id.toString() == info.fileName();
            });
        if (!listed)
            out.append(info.absoluteFilePath());
    }
    return out;
}

QString VaultRestore::safeVaultName(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        // Control characters and DEL are dropped, and both slash kinds become "_", so the result
        // is a single path component.
        if (c.category() == QChar::Other_Control || c == QChar(0x7F))
            continue;
        out += (c == QLatin1Char('/') || c == QLatin1Char('\\')) ? QLatin1Char('_') : c;
    }
    out = out.trimmed();
    // Leading dots are removed, so the folder is not hidden and cannot be "." or "..". Example:
    // "../x" becomes ".._x" and then "_x".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.left(100).trimmed();
    // A name with nothing left, such as "...", becomes "Vault".
    return out.isEmpty() ? QStringLiteral("Vault") : out;
}

QString VaultRestore::uniqueSibling(const QString &parent, const QString &base, const QString &tag)
{
    // The stem is the hidden name ".base.tag" inside parent. The loop appends -1, -2 and so on
    // while lstat finds anything there, a dangling link included. Example: with ".V.restoring"
    // taken, the result is ".V.restoring-1".
    const QString stem = parent + QStringLiteral("/.") + base + QLatin1Char('.') + tag;
    QString path = stem;
    struct stat st;
    for (int n = 1; ::lstat(QFile::encodeName(path).constData(), &st) == 0; ++n)
        path = stem + QLatin1Char('-') + QString::number(n);
    return path;
}

QString VaultRestore::stage(const QString &backupFolder, const QString &parent, const QString &base,
                            const QELKey &key)
{
    const QString staged = uniqueSibling(parent, base, QStringLiteral("restoring"));
    // mkdir fails when the name already exists, so the staged folder is always a new one.
    if (!QDir().mkdir(staged)) {
        m_message = tr("The folder %1 cannot be written to. Nothing was changed.").arg(parent);
        return QString();
    }
    // The counters are reset before each copy, so a second restore starts again from 0%.
    m_total = treeSize(backupFolder);
    m_done = 0;
    m_lastPercent = -1;
    const int r = m_backup->folderToFolder(backupFolder, staged);
    if (r != Backup::Ok) {
        // A failed or cancelled copy removes the partial folder, so nothing is left beside the
        // vault.
        QDir(staged).removeRecursively();
        m_message = r == Backup::Cancelled
                        ? tr("The restore was cancelled. Nothing was changed.")
                        : tr("The backup could not be copied completely (is the disk full?). "
                             "Nothing was changed.");
        return QString();
    }
    // The key proved against the header must open the restored index too.
    QELCryptoFile index(staged + QStringLiteral("/index.dat"));
    QELCipher cipher = QELCipherNone;
    unsigned int version = 0;
    const int opened = index.open(QIODevice::ReadOnly, &cipher, key, &version);
    // Closed at once; only the result of opening with the key is used here.
    index.close();
    if (opened != QELCryptoFile::Ok) {
        QDir(staged).removeRecursively();
        m_message = opened == QELCryptoFile::WrongKey
                        ? tr("The key of this backup does not open the vault index it holds. "
                             "Nothing was changed.")
                        : tr("The vault index in this backup is missing or damaged. "
                             "Nothing was changed.");
        return QString();
    }
    return staged;
}

// Gives the staged folder every file of the live folder that it lacks, at the same relative path,
// and files the backup holds win. It returns false at the first file that can neither be
// hard-linked nor copied.
bool VaultRestore::carryExtras(const QString &live, const QString &staged)
{
    // Files of the live folder that the backup does not hold stay with the
    // vault; the sync state does not.
    QDirIterator it(live, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    const QDir liveDir(live);
    while (it.hasNext()) {
        it.next();
        const QString relative = liveDir.relativeFilePath(it.filePath());
        // Only .sync files at the top level are skipped; one inside a subfolder is carried like
        // any other file.
        if (it.fileInfo().suffix() == QLatin1String("sync") && !relative.contains(QLatin1Char('/')))
            continue;
        const QString target = staged + QLatin1Char('/') + relative;
        if (QFileInfo::exists(target))
            continue;
        // Missing parent folders are made first; if that fails, the link and the copy fail too.
        QDir().mkpath(QFileInfo(target).path());
        // A hard link costs no space; a copy when links are not possible.
        if (::link(QFile::encodeName(it.filePath()).constData(),
                   QFile::encodeName(target).constData()) != 0 &&
            !QFile::copy(it.filePath(), target)) {
            QELLOG(Error) << "cannot keep" << it.filePath();
            return false;
        }
    }
    return true;
}

VaultRestore::Result VaultRestore::restoreListed(const QUuid &vaultId, const QString &backupFolder,
                                                 const QELKey &key)
{
    // Cleared first, so message() and restoredVault() describe only this call.
    m_message.clear();
    m_vault = nullptr;
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *vault = nullptr;
    // The vault must be both an item of the file system tree with this id and an entry of
    // vaultList; a vault found in only one of them fails.
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *v = qobject_cast<QELVault *>(root->getItemAt(i));
        if (v && v->GetClassID() == 3 && v->GetId() == vaultId)
            vault = v;
    }
    const bool listed = std::any_of(root->vaultList.begin(), root->vaultList.end(),
                                    [&](const QELFileSystemEntry &e) { return e.id == vaultId; });
    if (!vault || !listed) {
        QELLOG(Error) << "vault not found in filesystem";
        m_message = tr("This vault is no longer in your vault list.");
        return Failed;
    }
    // cleanPath drops a trailing slash, so "/x/V/" gives parent "/x" and base "V" below.
    const QString live = QDir::cleanPath(vault->getFullPhysicalVaultPath());
    if (!QFileInfo(live).isDir()) {
        m_message = tr("The folder of vault %1 cannot be found. Connect the drive that holds "
                       "it and try again.")
                        .arg(vault->GetName());
        return Failed;
    }
    const QFileInfo liveInfo(live);
    const QString parent = liveInfo.path();
    const QString base = liveInfo.fileName();
    // Staging happens before anything of the live vault is touched; on failure the vault stays
    // loaded and stage has set m_message.
    const QString staged = stage(backupFolder, parent, base, key);
    if (staged.isEmpty())
        return Failed;

    // Key, cipher and load state are kept, so reloadOld can put the vault back as it was after any
    // later failure.
    const QELKey oldKey = vault->key;
    const QELCipher oldCipher = vault->cipher;
    const bool wasLoaded = vault->isLoaded();
    auto reloadOld = [&] {
        vault->key = oldKey;
        vault->cipher = oldCipher;
        vault->readVaultVersion();
        if (wasLoaded) {
            const QString failure = loadVault(vault);
            if (!failure.isEmpty())
                QELLOG(Error) << "could not load the vault again" << failure;
        }
    };
    // No sync run or scan may work on the vault while its folder changes.
    QELSync::stopAllAndWait();
    // Unloading drops the vault's items, so views are told at once rather than after the swap.
    vault->unload();
    emit vaultTreeChanged(vault);
    // Whatever happens below, the views are told once it is over.
    struct Notify {
        VaultRestore *self;
        QELVault *vault;
        ~Notify() { emit self->vaultTreeChanged(vault); }
    } notify{this, vault};
    // The staged folder takes the live folder's permissions, since it replaces that folder under
    // the same name.
    QFile::setPermissions(staged, liveInfo.permissions());
    const QString aside = uniqueSibling(parent, base, QStringLiteral("before-restore"));
    // Extras are carried before the live folder moves aside. If either step fails, the live folder
    // is still in place and only the staged copy is removed.
    if (!carryExtras(live, staged) || !renamePath(live, aside)) {
        QDir(staged).removeRecursively();
        reloadOld();
        m_message = tr("The folder of vault %1 could not be replaced (is it in use?). "
                       "Nothing was changed.")
                        .arg(vault->GetName());
        return Failed;
    }
    if (!renamePath(staged, live)) {
        // The live folder already stands aside, so it is renamed back before the staged copy is
        // removed.
        renamePath(aside, live);
        QDir(staged).removeRecursively();
        reloadOld();
        m_message = tr("The folder of vault %1 could not be replaced. Nothing was changed.")
                        .arg(vault->GetName());
        return Failed;
    }

    vault->key = key;
    // The restored folder is read with the key that opened its index. When readVaultVersion
    // reports a failure, the old cipher is set again.
    if (vault->readVaultVersion() != 0)
        vault->cipher = oldCipher;
    const QString failure = loadVault(vault);
    if (!failure.isEmpty()) {
        vault->unload();
        const QString failed = uniqueSibling(parent, base, QStringLiteral("failed-restore"));
        // The restored folder moves to a third sibling and the old one comes back. The failed copy
        // is deleted only when both renames worked, so a failed rename loses no folder.
        if (renamePath(live, failed) && renamePath(aside, live))
            QDir(failed).removeRecursively();
        reloadOld();
        m_message = tr("The restored vault could not be opened (%1). Your vault was left as "
                       "it was.")
                        .arg(failure);
        return Failed;
    }
    // The peers start afresh: their state describes the replaced vault.
    if (!QELSync::resetSyncState(live))
        QELLOG(Error) << "a sync state file of the restored vault stayed";
    // The folder icon is set only when the restored folder holds no vault.icns.
    if (!QFileInfo::exists(live + QStringLiteral("/vault.icns")))
        Utils::setVaultDirIcon(live);
    // The tree item is removed by name and added again, now over the loaded restored vault.
    root->removeVaultItem(vault->GetName());
    root->addVaultItem(vault);
    // The old folder goes to FileUtils::removeDelayed only here, once the restored vault has
    // loaded.
    FileUtils::removeDelayed(aside, false);
    // A failed save still returns Restored; only the message warns about it.
    if (vault->save() != 0)
        m_message = tr("The vault was restored, but its index could not be saved.");
    m_vault = vault;
    return Restored;
}

VaultRestore::Result VaultRestore::restoreUnlisted(const QString &backupFolder,
                                                   const QString &headerName, const QELKey &key)
{
    m_message.clear();
    m_vault = nullptr;
    QELFileSystem *root = QELFileSystem::getInstance();
    QUuid id;
    QString storedName;
    QELCipher cipher = QELCipherNone;
    // The id comes from the backup's version.dat. A backup of a vault already in the list is
    // turned away, so one id is never listed twice.
    if (QELFileSystem::getVaultInfo(backupFolder + QStringLiteral("/version.dat"), id, storedName,
                                    cipher) != 0 ||
        id.isNull()) {
        m_message = tr("This backup holds no readable vault version file.");
        return Failed;
    }
    for (const QELFileSystemEntry &entry : root->vaultList) {
        if (entry.id == id) {
            m_message = tr("This vault is already in your vault list: choose it by its name "
                           "to restore it.");
            return Failed;
        }
    }
    const QString name = root->generateVaultName(safeVaultName(headerName));
    const QString folder = QDir::cleanPath(
        m_prompter ? m_prompter->chooseFolder(
                         tr("Please choose the folder where you want to save the vault."))
                   : QString());
    // An empty answer, or one that cleans to ".", returns Cancelled with no message.
    if (folder.isEmpty() || folder == QLatin1String("."))
        return Cancelled;
    const QString target = folder + QLatin1Char('/') + name;
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        // An existing target is accepted only as a real, empty folder; a symbolic link is refused
        // even when it leads to one.
        if (targetInfo.isSymLink() || !targetInfo.isDir() || !isEmptyFolder(target)) {
            m_message = tr("The folder %1 already exists and is not empty. Please choose "
                           "another folder.")
                            .arg(target);
            return Failed;
        }
    }
    // The staged copy is made inside the chosen folder, so the rename below stays on one file
    // system.
    const QString staged = stage(backupFolder, folder, name, key);
    if (staged.isEmpty())
        return Failed;
    // The empty target folder is removed, so the staged folder can take its name.
    if (targetInfo.exists())
        QDir().rmdir(target);
    if (!renamePath(staged, target)) {
        QDir(staged).removeRecursively();
        m_message = tr("The folder %1 cannot be written to. Nothing was changed.").arg(folder);
        return Failed;
    }
    // The vault is added with the cipher from version.dat and the key that opened the staged
    // index.
    auto *vault = static_cast<QELVault *>(root->addVault(name, target, cipher, key));
    vault->readVaultVersion();
    if (!QFileInfo::exists(target + QStringLiteral("/vault.icns")))
        Utils::setVaultDirIcon(target);
    const QString failure = loadVault(vault);
    if (!failure.isEmpty()) {
        // When the vault will not load, it leaves the tree, is deleted, and the restored folder is
        // removed; the chosen folder itself stays.
        root->removeItem(vault);
        delete vault;
        QDir(target).removeRecursively();
        m_message = tr("The restored vault could not be opened (%1).").arg(failure);
        return Failed;
    }
    vault->SetName(name);
    root->addVaultItem(vault);
    if (vault->save() != 0)
        m_message = tr("The vault was restored, but its index could not be saved.");
    m_vault = vault;
    return Restored;
}
