#pragma once

// Brings a vault's item tree back into agreement with the encrypted copies in
// its folder, and saves the index.
//
// The repair works in two steps. It first makes a plan without touching the
// tree: the file items whose encrypted copy is gone, and the copies that no
// item claims, each with its header read under the vault's key. Only a plan
// that was neither cancelled nor made from an incomplete listing is applied:
// under the vault's write lock, after the old index.dat was kept as
// index.dat.bak. Copies are never moved, renamed or deleted.
//
// A copy is taken back only when its header is plausible under the vault's
// key: the vault's cipher, a stored name without control characters and a
// time between 1980 and now (or the "unknown" time). Stored folder paths are
// outside input: empty and "." parts are dropped, ".." becomes a plain name,
// a part that names a file item sends the copy to the vault's top level, and
// a name already in use gets a free one.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

class QELItem;
class QELItemContainer;
class QELVault;

// One encrypted copy: its 32-digit name, and either the item's path in the
// tree (index listing) or the copy's path on disk (disk listing).
struct QELFileEntry {
    QString fileName;
    QString path;
};

class VaultRepair
{
public:
    enum Result {
        Repaired,
        Cancelled,
        // The vault folder or one of its folders could not be listed.
        ListingFailed,
        // No encrypted copy was found while the tree holds files.
        NothingOnDisk,
        // The tree is in use by another part of the program.
        Busy,
        // The old index could not be kept, or the new one not written.
        SaveFailed
    };

    explicit VaultRepair(QELVault *vault);

    // Reports one progress line; returns false to cancel the repair. Called
    // for every file item of the tree and every unclaimed copy, so that a
    // caller can keep its window responsive.
    using Progress = std::function<bool(const QString &line)>;
    Result run(const Progress &progress = Progress());

    // What the last run did (planned, when it did not apply).
    int removedCount() const { return removed.size(); }
    int addedCount() const { return added.size(); }
    // Copies whose header could not be read or was not plausible.
    QStringList skippedCopies() const { return skipped; }

    // One record per file item below the container (the last one for an
    // identifier held twice).
    static void getVaultFolderInfo(const QString &folderPath, QHash<QString, QELFileEntry> *listing,
                                   QELItemContainer *container);
    // Every file below the folder with an empty suffix and a 32-character
    // base name. False when the folder or one below it cannot be listed.
    static bool listDisk(const QString &folder, QHash<QString, QELFileEntry> *listing);
    // Whether a stored header name and time can be ones this vault wrote.
    static bool isPlausibleName(const QString &name);
    static bool isPlausibleTime(const QDateTime &time);
    // The folder parts and the item name of a stored name, cleaned as
    // described above (a long-form name keeps only its last part).
    static QStringList cleanedParts(const QString &storedName, QString *itemName);
    // The message for a result that is not Repaired.
    static QString failureText(Result result);

private:
    struct Addition {
        QString diskPath;
        QString fileName;
        QStringList folders;
        QString name;
        QDateTime created;
        qint64 size = 0;
    };
    bool keepOldIndex() const;
    QELItemContainer *targetFolder(const QStringList &folders);
    void apply();

    QPointer<QELVault> vault;
    QList<QELFileEntry> removed;
    QList<Addition> added;
    QStringList skipped;
};
