#pragma once

#include "sync/qelfolderentry.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>

class QELVault;

// The revision archive: under <backup location>/<{vault id}>/archive/ a byte
// copy of every suffix-less, non-hidden vault file (its current copy) and up
// to five older copies, <name>.1 (newest) to <name>.5 (oldest). Folders are
// mirrored and never removed.
//
// Scans and runs work on pool threads. One scan or run per vault at a time:
// a second one on the same vault is skipped (result Busy). A copy goes to
// <name>.part first, is checked, and only then does the rotation make room
// for it, so a failed copy (a full disk) never pushes a revision out.
class QELArchive : public QObject
{
public:
    enum Result {
        Done = 0,
        NoBackupFolder = 1,
        NotLoaded = 2,
        ArchiveUnlisted = 3,
        VaultUnlisted = 4,
        Busy = 5, // another scan or run of the same vault is going
    };

    // What a scan or run needs of a vault, taken on the vault's own thread
    // before the task starts, and where it reports changes of the pending
    // count (the window queues them to the vault's itemArchiveScan).
    struct Target {
        QUuid id;
        QString vaultFolder;
        bool loaded = false;
        std::function<void(int)> report;
    };
    static Target targetOf(QELVault *vault);

    // Lists a folder tree: folders, and files without a suffix, no hidden
    // entries, keyed by "/"-separated relative path. 1 when the folder does
    // not exist, else 0. Symbolic links are not followed.
    static int getDiskFolderInfo(const QString &folder, QHash<QString, QELFolderEntry> *list);
    // Moves the copies of one archived file a revision further: .5 goes,
    // .4 -> .5 ... .1 -> .2, the current copy -> .1. Always 0; a failed rename
    // is logged and leaves the names above it in place.
    static int rotate(const QString &path);

    // One run: archives new and changed files, turns vanished files' current
    // copies into revision 1. Reports -1 for every item handled.
    static int archiveVault(QELVault *vault, const QString &backupPath);
    static int archiveVault(const Target &target, const QString &backupPath);
    // The same comparison without changing anything; reports the pending
    // total once.
    static int scanVault(QELVault *vault, const QString &backupPath);
    static int scanVault(const Target &target, const QString &backupPath);

    // Waits until no scan or run of the vault (or of any vault) is going.
    static void waitForVault(const QUuid &id);
    static void waitForAll();

    // The copy of a vault file to its temporary archive name (a seam for
    // tests); FileUtils::copy when not set.
    using CopyFunction = std::function<bool(const QString &source, const QString &target)>;
    static void setCopyFunction(CopyFunction copy);

private:
    static int compareAndRun(const Target &target, const QString &backupPath, bool run);
    static bool archiveFile(const QString &source, const QString &target);
};
