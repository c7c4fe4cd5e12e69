#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include "engine/qelkey.h"
#include "sync/backupheader.h"

class QDataStream;
class QFile;

// Reads vaultinfo.dat in the folder: 0 read, 1 cannot be opened, 2 version
// is not 1, 3 damaged, 4 IV is not 16 bytes. The key is still wrapped.
int readHeader(const QString &folder, QByteArray &iv, unsigned int &check, QString &name,
               QELKey &key);

// False when the candidate key opens the key-check value, true when not.
bool checkkey(QByteArray &iv, unsigned int &check, QELKey &key);

// The backup engine: copies a vault's folder into a dated backup folder with
// a header (vaultinfo.dat) that names the vault, tests keys and carries the
// vault key wrapped under the master key; reads it back, copies backups
// into vault folders, packs and unpacks one-file backups and prunes old
// backups. Everything runs on the calling thread; `progress` carries byte
// counts since the previous emission.
//
// A backup folder is complete exactly when its header is there: the header
// is written last and atomically, and a failed backup removes the dated
// folder it created.
class Backup : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Ok = 0,
        SourceMissing = 1,
        HeaderFailed = 2, // the header could not be made or written
        Incomplete = 3,   // a file could not be read or written
        Cancelled = 4
    };

    explicit Backup(QObject *parent = nullptr);

    // Writes one backup of the vault folder `src` into the new folder `dst`.
    // On any failure the folder is removed again when this call created it.
    int folderToFolder(const QString &src, const QString &dst, const QString &name,
                       unsigned long long size, QELKey key);
    // Copies the data files of a tree (empty suffix or "dat", never
    // vaultinfo.dat): 0, 1 source missing, 3 a file failed, 4 cancelled.
    int toFolder(const QString &src, const QString &dst);
    // 0, 1 source not readable, 2 destination not writable, 3 read or
    // write failed part-way (the destination is then removed), 4 cancelled.
    int copy(const QString &src, const QString &dst);

    // Copies a backup's data files into a vault folder (created when
    // missing), overwriting files of the same names: 0, 1, 3, 4 as toFolder.
    int folderToFolder(const QString &backupDir, const QString &vaultDir);

    // 0 when the vault key or the header's key unwrapped under the master
    // key opens the backup (result set), 1 unreadable header, 2 neither.
    static int checkKey(const QString &folder, QELKey masterKey, QELKey vaultKey, QELKey &result);
    // 0 when the header's key unwrapped under `wrapping` opens the backup,
    // 1 unreadable header, 3 not.
    static int checkKey(const QString &folder, QELKey wrapping, QELKey &result);
    // 0, 1 cannot be opened, 2 other version, 3 damaged.
    static int getVaultNameFromFile(const QString &folder, QString &name);

    // One-file backups: the header without the size, then one record per
    // file (path, content). folderToFile: 0, 1 source missing, 2 file not
    // writable or a source file unreadable (nothing is left at dstFile),
    // 4 cancelled. fileToFolder: 0, 1 missing, 2 destination not made,
    // 3 not readable, 4 damaged header or an output file not writable,
    // 5 a damaged or unsafe record (files written before it stay).
    int folderToFile(const QString &src, const QString &dstFile, const QString &name, QELKey key);
    int toFile(const QString &folder, const QString &prefix, QDataStream &out);
    int fileToFolder(const QString &file, const QString &dst);

    // Removes the dated backup folders of a vault's backup folder beyond
    // the n - 1 newest (by the time in their names); "archive", folders of
    // other names and `keep` are never touched, nor is the newest complete
    // backup. The removals run in the background. Returns 0.
    static int removeBackup(const QString &vaultBackupDir, int n, const QString &keep = QString());

    // "yyyy-MM-dd_hh-mm-ss", optionally followed by "_<number>".
    static bool isBackupFolderName(const QString &name);
    static QDateTime backupFolderTime(const QString &name);
    // vaultBackupDir + "/" + the time's name, with "_2", "_3", ... added
    // while a folder of that name exists.
    static QString newBackupFolder(const QString &vaultBackupDir, const QDateTime &time);
    // Whether the walk copies a file of that name.
    static bool isDataFile(const QString &fileName);
    // The header bytes for a vault key (a fresh IV; the key wrapped under
    // the master key); empty when no IV could be made or a key is short.
    static QByteArray makeHeader(const QString &name, QELKey key, const QELKey &masterKey,
                                 bool withSize, qint64 size);

    // One backup as the backup commands make it: the vault backup folder
    // made when missing, a new dated folder in it, the backup written and,
    // when `retention` is on and it succeeded, the older backups pruned so
    // that `keepCount` remain (the new one counted). Returns folderToFolder's
    // result; *folder receives the dated folder's path.
    int backupVault(const QString &vaultBackupDir, const QString &src, const QString &name,
                    unsigned long long size, QELKey key, bool retention, int keepCount,
                    QString *folder = nullptr);

    // Asks a running operation to stop at its next chunk.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    static constexpr int ChunkSize = 65536;
    static const char *const HeaderFileName;

signals:
    void progress(qint64 delta);

private:
    int walk(const QString &src, const QString &dst);

    bool m_cancelled = false;
};
