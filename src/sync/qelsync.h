#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>

#include "sync/qelfolderentry.h"
#include "sync/qelsyncentry.h"
#include "sync/syncchanges.h"

class QELVault;

// The state file's name of a peer: its id as 32 lower-case hex digits and
// ".sync".
QString UuidToSyncFileName(const QUuid &id);

// Sort comparison for path lists: shortest first (parents before children).
bool descstringsort(const QString &a, const QString &b);

// Two-way synchronisation of vault folders with disk folders.
//
// The static part keeps a vault's peers (synclist.dat) and, per peer, the
// state of its last run (<id>.sync): the relative paths confirmed present on
// both sides, each with the modification time (whole seconds) they had then.
// Both files are encrypted with the vault's key and replaced atomically.
//
// A run (syncFolders) and a change scan (scanVault) work on a pool thread;
// one process-wide mutex lets only one of them work at a time. A run never
// deletes: it hands the deletions of each peer over (syncItemRemove,
// handOver) to whoever asks the user (SyncDeletion, the progress dialog).
class QELSync : public QObject
{
    Q_OBJECT
public:
    QELSync();
    ~QELSync() override;

    // ---- Peers ---------------------------------------------------------
    // 0 read (or no file: empty list), 1 the file exists but did not open
    // (the list is empty).
    static int readSyncList(QList<QELSyncEntry> *list, QELVault *vault);
    // 0 written, 1 not written (the old file stays whole).
    static int writeSyncList(QList<QELSyncEntry> list, QELVault *vault);
    // 0 added, 1 the stored list is unreadable (left alone), 2 the same
    // three strings exist already, 3 writing failed.
    static int addSyncPeer(QELVault *vault, QString hostName, QString diskFolder,
                           QString vaultFolder);
    // 0 removed, 1 unreadable list, 2 no such peer, 3 writing failed.
    static int delSyncPeer(QELVault *vault, QString hostName, QString diskFolder,
                           QString vaultFolder);

    // ---- State of a peer -------------------------------------------------
    // Values: the synced modification time in seconds since 1970 as an
    // unsigned 32-bit number stored in the int (0: unknown, as in files of
    // earlier versions). 0 written, else the container's open result (or 1
    // when writing failed later); the old file then stays whole.
    static int writeSyncDBList(QString path, QELVault *vault, QHash<QString, int> state);
    // 0 read (either form), or no file (empty). Else 1, 2 or 4 from the
    // container, or 3 when a file without the container header cannot be
    // read as the old plain form. After a failure the map is empty; a
    // damaged payload gives an empty map, never a partial one.
    static int readSyncDBList(QString path, QELVault *vault, QHash<QString, int> &state);
    // The plain payload of a state file; false for damaged bytes (the map is
    // then empty).
    static bool decodeState(const QByteArray &payload, QHash<QString, int> &state);
    static QByteArray encodeState(const QHash<QString, int> &state);
    static quint32 stateSeconds(int value) { return quint32(value); }

    // The state file of a peer in the vault's folder.
    static QString stateFilePath(QELVault *vault, const QUuid &id);
    // Removes every peer state file (*.sync) from a vault folder, so that
    // the next run of every peer starts from an empty state and proposes no
    // deletion. For a vault folder just restored from a backup, whose state
    // files describe another time. Returns false when a file stayed.
    static bool resetSyncState(const QString &vaultFolder);

    // ---- Runs ---------------------------------------------------------------
    // The run: every peer of this computer. 0 every peer was processed, 1 the
    // run stopped early or a peer failed (see failures()).
    int syncFolders(QELVault *vault);
    // Counts the pending changes of every peer of this computer and reports
    // each count through the vault's SyncItemScan. Changes nothing.
    static int scanVault(QELVault *vault);
    // The counts that scanVault reports, for the caller that wants them.
    static int scanVault(QELVault *vault, QList<int> *counts);

    // What went wrong in the last run, one line each.
    QStringList failures() const { return m_failures; }
    // The pause after each copied or handed-over entry (100 ms by default),
    // which keeps a large run from taking the whole disk.
    void setPause(int ms) { m_pause = ms; }
    bool isCancelled() const { return m_cancel.load(); }

    // The host name that runs and scans treat as this computer (tests).
    static void setHostName(const QString &name);
    static QString hostName();

    // Asks every run and scan to stop at its next checkpoint and waits until
    // none is working; later ones start again. For the application's lock,
    // before the vaults are unloaded.
    static void stopAllAndWait();

    struct PeerWork;

    // A run's deletions of one peer, as handed over.
    struct HandOver {
        QELVault *vault = nullptr;
        qint64 totalSize = 0;
        QStringList fromVault;
        QStringList fromDisk;
    };

public slots:
    void Cancel();

signals:
    void syncProgress(int value);
    void syncItemRemove(QELVault *vault, qlonglong totalSize, QStringList fromVault,
                        QStringList fromDisk);
    // After the last peer (or when the run stopped): the result and the
    // failures. The progress dialog completes on this, never earlier.
    void syncFinished(int result, QStringList failures);

private:
    // Carries out one prepared peer. False when the run was stopped.
    bool runPeer(QELVault *vault, PeerWork &peer, const std::function<bool()> &stopped);
    bool checkpoint() const;
    void pause();
    void fail(QELVault *vault, const QString &text);

    std::atomic<bool> m_cancel{false};
    int m_pause = 100;
    QStringList m_failures;
};
