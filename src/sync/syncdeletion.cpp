/*
 * Removes the paths that a run listed for deletion, first from the vault and then from the disk.
 * The prompter is asked about each path, and each step is reported to the vault's sync progress.
 * removeVaultEntry and removeDiskEntry turn each attempt into an Outcome, which carryOut counts as
 * deleted, kept or failed; a missing path counts as deleted. The vault is saved once after its
 * list when something was removed.
 */
#include "sync/syncdeletion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"
#include "sync/syncprompter.h"

namespace
{
QString text(const char *t)
{
    return QCoreApplication::translate("QELSync", t);
}

// The percent of one path's size in the total, or 0 when the total is 0: 250 of 1000 gives 25.
// Each call reports that path's own share, not a running sum.
int share(qint64 size, qint64 total)
{
    return total > 0 ? int(size * 100 / total) : 0;
}
} // namespace

SyncDeletion::Outcome SyncDeletion::removeVaultEntry(QELVault *vault, const QString &path)
{
    QELItem *item = vault->getItem(path);
    // A path that resolves to the vault itself is never deleted.
    if (!item || item == vault)
        return Missing;
    auto *parent = qobject_cast<QELItemContainer *>(item->parent);
    if (!parent)
        return Missing;
    try {
        TryLocker guard(parent, true, TryLocker::DefaultTimeout);
        // An item of a kind other than 1 that is a container with children is kept, so items added
        // after the snapshot survive.
        if (item->GetClassID() != 1) {
            auto *folder = qobject_cast<QELItemContainer *>(item);
            if (folder && folder->getItemCount() > 0)
                return KeptNotEmpty;
        }
        parent->deleteChild(item);
    } catch (const QELException &e) {
        QELLOG(Error) << "could not delete" << path << e.message();
        return Failed;
    }
    vault->setSaveNeeded();
    vault->refresh(parent);
    return Removed;
}

SyncDeletion::Outcome SyncDeletion::removeDiskEntry(const QString &path)
{
    const QFileInfo info(path);
    // Checked before exists(), which follows the link and is false for a dangling one, so dangling
    // links are removed too.
    if (info.isSymLink())
        return QFile::remove(path) ? Removed : Failed; // the link, never its target
    if (!info.exists())
        return Missing;
    if (info.isDir()) {
        if (!QDir(path)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .isEmpty())
            return KeptNotEmpty;
        return QDir().rmdir(path) ? Removed : Failed;
    }
    return QFile::remove(path) ? Removed : Failed;
}

SyncDeletion::Result SyncDeletion::carryOut(QELVault *vault, qint64 totalSize,
                                            const QStringList &fromVault,
                                            const QStringList &fromDisk,
                                            const std::function<void(int)> &progress)
{
    Result result;
    for (int list = 0; list < 2; ++list) {
        const bool inVault = list == 0;
        const QStringList &paths = inVault ? fromVault : fromDisk;
        // A remembered answer applies only to the rest of its own list; both flags reset for the
        // disk list.
        bool remembered = false;
        bool rememberedRemove = false;
        for (const QString &path : paths) {
            // A stop returns the counts so far and skips the vault save for this list.
            if (m_prompter->isStopped())
                return result;
            if (inVault && !vault->isLoaded()) {
                result.failures.append(text("The vault was closed; %1 was not deleted.").arg(path));
                continue;
            }
            // Sized before deletion, because the entry is gone afterwards.
            qint64 size = 0;
            if (inVault) {
                if (QELItem *item = vault->getItem(path))
                    size = qint64(item->GetCurrentSize());
            } else {
                size = QFileInfo(path).size();
            }
            bool remove = rememberedRemove;
            if (!remembered) {
                const SyncPrompter::Answer a = m_prompter->askDeletion(path, inVault);
                remove = a.remove;
                if (a.remember) {
                    remembered = true;
                    rememberedRemove = a.remove;
                }
            }
            const QString where = inVault ? QStringLiteral("vault") : QStringLiteral("disk");
            if (!remove) {
                vault->syncProgress(QStringLiteral("Don't delete from %1 %2").arg(where, path));
                ++result.kept;
            } else {
                vault->syncProgress(QStringLiteral("Delete from %1 %2").arg(where, path));
                const Outcome o = inVault ? removeVaultEntry(vault, path) : removeDiskEntry(path);
                if (o == Removed || o == Missing) {
                    ++result.deleted;
                } else if (o == KeptNotEmpty) {
                    ++result.kept;
                    vault->syncProgress(
                        text("The folder %1 was kept: it holds items that were not part of "
                             "the synchronization.")
                            .arg(path));
                } else {
                    result.failures.append(text("%1 could not be deleted.").arg(path));
                    vault->syncProgress(result.failures.last());
                }
            }
            if (progress)
                progress(share(size, totalSize));
        }
        if (inVault && result.deleted > 0 && vault->isLoaded()) {
            // Starts nonzero so that an exception from save is reported as a failure.
            int saved = 1;
            try {
                saved = vault->save();
            } catch (const QELException &e) {
                QELLOG(Error) << e.message();
            }
            if (saved != 0)
                result.failures.append(text("The vault could not be saved after the deletions."));
        }
    }
    return result;
}
