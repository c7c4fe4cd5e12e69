/*
 * Rebuilds a vault's item tree from two listings keyed by the 32-character copy name: one from
 * walking the item tree (getVaultFolderInfo), one from walking the vault folder on disk
 * (listDisk). run first only plans. Index entries without a copy go to removed. Copies no item
 * claims have their headers read, and the plausible ones become Additions whose folders come from
 * cleanedParts. After backing up the index, run takes the vault's lock and lets apply change the
 * tree, placing additions through targetFolder, and then saves. The static helpers keep no state;
 * removed, added and skipped are refilled on every run.
 */
#include "dialogs/vaultrepair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelcrypto.h"
#include "engine/qelfile.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"
#include "engine/vaulttransfer.h"

namespace
{
// Class identifiers as returned by GetClassID, used to tell file items from folder items while
// walking the tree.
constexpr int kFileClass = 1;
constexpr int kFolderClass = 2;
constexpr int kCopyNameLength = 32;

// A folder part that would step out of its folder becomes a plain name.
const QString kParentStandIn = QStringLiteral("_..");

// Uses the dialog's translation context, so these messages are translated together with the vault
// property dialog.
QString tr(const char *text)
{
    return QCoreApplication::translate("QelVaultProperty", text);
}
} // namespace

VaultRepair::VaultRepair(QELVault *v) : vault(v) {}

void VaultRepair::getVaultFolderInfo(const QString &folderPath,
                                     QHash<QString, QELFileEntry> *listing,
                                     QELItemContainer *container)
{
    if (!container || !listing)
        return;
    // Recurses into folder items, so one flat hash covers the whole tree; items of any other class
    // are ignored.
    for (int i = 0; i < container->getItemCount(); ++i) {
        QELItem *child = container->getItemAt(i);
        if (!child)
            continue;
        if (child->GetClassID() == kFileClass) {
            auto *file = static_cast<QELFile *>(child);
            QELFileEntry entry;
            // The key is the physical file's base name (all before the last dot), the same form
            // listDisk uses, so the two hashes can be matched key by key.
            entry.fileName = QFileInfo(file->getFullPhysicalFileName()).completeBaseName();
            entry.path = child->GetFullPath();
            listing->insert(entry.fileName, entry);
        } else if (child->GetClassID() == kFolderClass) {
            getVaultFolderInfo(folderPath + child->GetName() + QLatin1Char('/'), listing,
                               static_cast<QELItemContainer *>(child));
        }
    }
}

bool VaultRepair::listDisk(const QString &folder, QHash<QString, QELFileEntry> *listing)
{
    const QFileInfo info(folder);
    // Executable is needed on a folder to list it; failing here, or in any folder below, makes the
    // whole listing fail so that a partial listing never drives removals.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        QELLOG(Error) << "repair: cannot list" << folder;
        return false;
    }
    // Symbolic links are skipped, so the walk cannot leave the vault folder or loop.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!listDisk(entry.absoluteFilePath(), listing))
                return false;
        } else if (entry.isFile() && entry.suffix().isEmpty() &&
                   entry.completeBaseName().size() == kCopyNameLength) {
            listing->insert(entry.completeBaseName(),
                            QELFileEntry{entry.completeBaseName(), entry.absoluteFilePath()});
        }
    }
    return true;
}

bool VaultRepair::isPlausibleName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Names are stored in Latin-1: control characters, C0 and C1, never
    // come from a name but are what a header read under a wrong key gives.
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // For example, a name holding a tab (0x09) or 0x85 is rejected, while "Report é.txt"
        // passes.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            return false;
    }
    return true;
}

bool VaultRepair::isPlausibleTime(const QDateTime &time)
{
    if (!time.isValid())
        return false;
    const qint64 secs = time.toSecsSinceEpoch();
    // 0 and FFFFFFFF: a time that was unknown when the copy was written.
    if (secs == 0 || secs == qint64(0xffffffffu))
        return true;
    // Static, so the 1980 boundary is computed once; the upper bound allows a day (86400 s) of
    // clock difference past the present.
    static const qint64 earliest =
        QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    return secs >= earliest && secs <= QDateTime::currentSecsSinceEpoch() + 86400;
}

QStringList VaultRepair::cleanedParts(const QString &storedName, QString *itemName)
{
    // For example "docs/../a.txt" gives folders ["docs", "_.."] and the name "a.txt"; "./x/y"
    // starts with a dot, so only the name "y" is kept.
    QStringList parts = storedName.split(QLatin1Char('/'));
    QString name = parts.takeLast();
    // The long form lost the beginning of the path: its folders are cut.
    if (storedName.startsWith(QLatin1Char('.')))
        parts.clear();
    QStringList folders;
    for (const QString &part : qAsConst(parts)) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        folders << (part == QLatin1String("..") ? kParentStandIn : part);
    }
    if (name == QLatin1String(".."))
        name = kParentStandIn;
    // A name that VaultTransfer rejects comes back empty, which run treats as unusable and skips.
    if (itemName)
        *itemName = VaultTransfer::isSafeItemName(name) ? name : QString();
    return folders;
}

QString VaultRepair::failureText(Result result)
{
    switch (result) {
    case Repaired:
        return QString();
    case Cancelled:
        return tr("The repair was cancelled. Nothing was changed.");
    case ListingFailed:
        return tr("The vault's folder could not be read completely. Nothing was changed.");
    case NothingOnDisk:
        return tr("No encrypted files were found in the vault's folder. Nothing was changed.");
    case Busy:
        return tr("The vault is in use. Please try again later. Nothing was changed.");
    case SaveFailed:
        return tr("The repaired index could not be saved. The previous index was kept.");
    }
    return QString();
}

// Counts and lists are cleared first, so after an early return they describe only what this run
// had planned up to that point.
VaultRepair::Result VaultRepair::run(const Progress &progress)
{
    removed.clear();
    added.clear();
    skipped.clear();
    if (!vault)
        return ListingFailed;
    const auto report = [&progress](const QString &line) {
        // Without a callback every report succeeds, so the run cannot be cancelled.
        return progress ? progress(line) : true;
    };

    QHash<QString, QELFileEntry> disk;
    if (!listDisk(vault->getFullPhysicalVaultPath(), &disk))
        return ListingFailed;
    QHash<QString, QELFileEntry> index;
    getVaultFolderInfo(QString(), &index, vault);
    // An empty tree with an empty folder is not an error: the run goes on and saves the unchanged,
    // empty index.
    if (disk.isEmpty() && !index.isEmpty())
        return NothingOnDisk;

    // Items whose copy is gone. An item that its own path does not find again
    // (names that differ only in case) is left alone.
    for (const QELFileEntry &entry : qAsConst(index)) {
        if (!report(entry.path))
            return Cancelled;
        // A matched copy leaves disk, so after this loop disk holds only the copies no item
        // claims.
        if (disk.remove(entry.fileName))
            continue;
        removed << entry;
    }

    // The version file is read, when present, before any header is read under vault->key; vault is
    // a QPointer and reads null once the vault object is destroyed, hence the check that follows.
    if (QFileInfo::exists(vault->getVaultVersionFileName()))
        vault->readVaultVersion();
    if (!vault)
        return Cancelled;

    // Copies that no item claims, from their headers.
    for (const QELFileEntry &entry : qAsConst(disk)) {
        if (!report(entry.path) || !vault)
            return Cancelled;
        QDateTime created;
        QString stored;
        QELCipher cipher = QELCipherNone;
        // A nonzero result means the header could not be read; the copy is listed in skipped and
        // left on disk.
        const int read =
            QELCrypto::readFileHeader(entry.path, &created, &stored, &cipher, vault->key);
        if (read != 0) {
            QELLOG(Error) << "Error during readFileHeader";
            skipped << entry.path;
            continue;
        }
        Addition addition;
        // A wrong key gives random bytes, so a cipher other than the vault's, control characters
        // in the name or an impossible time each mark the copy as foreign.
        if (cipher != vault->cipher || !isPlausibleName(stored) || !isPlausibleTime(created)) {
            QELLOG(Error) << "repair: the header of" << entry.path
                          << "was not written under this vault's key";
            skipped << entry.path;
            continue;
        }
        addition.folders = cleanedParts(stored, &addition.name);
        // A copy whose header names the copy itself keeps no folder of the
        // vault: it comes back at the top level under its own name.
        if (addition.name == entry.fileName)
            addition.folders.clear();
        else if (addition.name.isEmpty() || stored.endsWith(QLatin1Char('/')))
            addition.name.clear();
        if (addition.name.isEmpty()) {
            QELLOG(Error) << "repair: no usable name in the header of" << entry.path;
            skipped << entry.path;
            continue;
        }
        addition.diskPath = entry.path;
        addition.fileName = entry.fileName;
        // The unknown times 0 and FFFFFFFF leave created invalid, and apply then sets no creation
        // date.
        if (created.toSecsSinceEpoch() != 0 && created.toSecsSinceEpoch() != qint64(0xffffffffu))
            addition.created = created;
        addition.size = QFileInfo(entry.path).size();
        added << addition;
    }
    // A final empty report gives the caller one more chance to cancel before anything is written.
    if (!report(QString()) || !vault)
        return Cancelled;

    // The backup comes before the lock and the tree change, so a failed copy ends the run with
    // nothing changed.
    if (!keepOldIndex())
        return SaveFailed;
    try {
        // The lock is held only for apply and is released when the try block ends, before save; a
        // QELException from it is reported as Busy.
        TryLocker guard(vault, true, TryLocker::DefaultTimeout);
        apply();
    } catch (const QELException &e) {
        QELLOG(Error) << "repair: the vault's tree is busy:" << e.message();
        return Busy;
    }
    // A failed save leaves the tree changed in memory; index.dat.bak still holds the previous
    // file.
    if (vault->save() != 0)
        return SaveFailed;
    return Repaired;
}

bool VaultRepair::keepOldIndex() const
{
    const QString indexFile = vault->getVaultIdxFileName();
    // With no index file there is nothing to keep, which counts as success.
    if (!QFileInfo::exists(indexFile))
        return true;
    if (FileUtils::copy(indexFile, indexFile + QStringLiteral(".bak")))
        return true;
    QELLOG(Error) << "repair: could not keep a copy of" << indexFile;
    return false;
}

QELItemContainer *VaultRepair::targetFolder(const QStringList &folders)
{
    // Walks the folder parts from the top, creating missing folders; a failed creation or a part
    // naming a file item sends the addition to the vault's top level instead of a partial path.
    // For example ["a", "b"] where "a" is a file gives the vault itself.
    QELItemContainer *container = vault;
    for (const QString &part : folders) {
        QELItem *child = container->getItem(part);
        if (!child) {
            child = container->addFolder(part);
            if (!child)
                return vault;
        }
        if (child->GetClassID() != kFolderClass)
            return vault; // a file item is never used as a folder
        container = static_cast<QELItemContainer *>(child);
    }
    return container;
}

void VaultRepair::apply()
{
    // Looked up again: the tree may have changed while the plan was made.
    for (const QELFileEntry &entry : qAsConst(removed)) {
        // A planned removal is applied only if the path still finds a file item with that exact
        // path and the same physical base name, and its parent still holds it.
        QELItem *item = vault->findItem(entry.path);
        if (!item || item->GetClassID() != kFileClass || item->GetFullPath() != entry.path ||
            QFileInfo(static_cast<QELFile *>(item)->getFullPhysicalFileName()).completeBaseName() !=
                entry.fileName)
            continue;
        auto *parent = qobject_cast<QELItemContainer *>(item->parent);
        if (!parent || parent->indexOf(item) < 0)
            continue;
        // The item is taken out of its parent before it is deleted.
        parent->removeItem(item);
        delete item;
    }
    for (const Addition &addition : qAsConst(added)) {
        QELItemContainer *container = targetFolder(addition.folders);
        // A clash with an existing name, such as one created by an earlier addition in this loop,
        // takes the free name from generateName.
        const QString name = container->exists(addition.name)
                                 ? container->generateName(addition.name)
                                 : addition.name;
        QELItem *file = container->addFile();
        if (!file)
            continue;
        file->SetName(name);
        // The item's identifier is derived from the copy's file name, which ties the new item to
        // the copy on disk.
        file->SetId(FileUtils::FileNameToUuid(addition.fileName));
        file->SetCurrentSize(quint64(addition.size));
        // The original size is the copy's size minus the header size, clamped at zero so that a
        // copy shorter than a header gives 0.
        file->SetOriginalSize(quint64(qMax<qint64>(0, addition.size - QELCrypto::HeaderSize)));
        if (addition.created.isValid())
            file->SetCreatedDate(addition.created);
    }
}
