#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include "engine/qelfilesystementry.h"
#include "engine/qelkey.h"

class Backup;
class QELVault;
class RestorePrompter;

// Brings a vault back from a dated backup folder, for a vault of the vault
// list (over its own folder) or as a new vault (into a folder the user
// chooses). Knows no widgets: the one question goes through the prompter.
//
// The live vault is never touched before the restored copy is complete:
// the backup is copied into a hidden sibling folder, its index must open
// with the key that passed the header check, and only then are the folders
// swapped by renaming. A restored vault that will not load is swapped back,
// so a failure leaves the vault, its tree item and its list entry as they
// were. The sync state files of the vault are removed, so its peers start
// afresh and no deletions are proposed from the older state.
class VaultRestore : public QObject
{
    Q_OBJECT
public:
    enum Result { Restored = 0, Cancelled = 1, Failed = 2 };

    explicit VaultRestore(RestorePrompter *prompter, QObject *parent = nullptr);
    ~VaultRestore() override;

    struct BackupEntry {
        QString folder;
        QString name; // from the header; empty when it cannot be read
        QDateTime modified;
        qint64 size = 0;
    };
    // The dated backup folders of a vault's backup folder, newest first by
    // modification time; "archive" is passed over.
    static QList<BackupEntry> listBackups(const QString &vaultBackupDir);
    // The subfolders of the backup location that belong to no vault of the
    // list.
    static QStringList unlistedBackupDirs(const QString &backupPath,
                                          const QList<QELFileSystemEntry> &vaults);
    // A vault name read from a backup header made into one safe folder name.
    static QString safeVaultName(const QString &name);

    Result restoreListed(const QUuid &vaultId, const QString &backupFolder, const QELKey &key);
    Result restoreUnlisted(const QString &backupFolder, const QString &headerName,
                           const QELKey &key);

    // Why the last restore failed, or a warning after a restore that
    // succeeded (the index could not be saved); empty otherwise.
    QString message() const { return m_message; }
    QELVault *restoredVault() const { return m_vault; }

    // Asks a running copy to stop (nothing is changed then).
    void cancel();

signals:
    void progress(int percent);
    // The vault's items were dropped or rebuilt (right after the unload, and
    // again when the restore ended): views showing them must refresh.
    void vaultTreeChanged(QELVault *vault);

private:
    // Copies the backup into a new hidden folder of `parent` and checks its
    // index with the key. Returns the folder, or an empty string with the
    // message set.
    QString stage(const QString &backupFolder, const QString &parent, const QString &base,
                  const QELKey &key);
    bool carryExtras(const QString &live, const QString &staged);
    static QString uniqueSibling(const QString &parent, const QString &base, const QString &tag);
    void countProgress(qint64 delta);

    RestorePrompter *m_prompter;
    Backup *m_backup;
    QString m_message;
    QELVault *m_vault = nullptr;
    qint64 m_total = 0;
    qint64 m_done = 0;
    int m_lastPercent = -1;
};
