#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include "drive/kfs.h"
#include "engine/qeldriveworker.h"

struct fuse;

// Tells the window about drives that could not be mounted (emitted on the
// worker's thread; connect queued).
class DriveEvents : public QObject
{
    Q_OBJECT
public:
    static DriveEvents *instance();
signals:
    void mountFailed(const QString &vaultName, const QString &message);
};

// Mounts one loaded vault as a drive and unmounts it. The drive answers every
// request through the drive callbacks (qelkfs.h). It is mounted through FUSE
// (a user mount through fusermount3); where FUSE cannot be used and the
// process may mount NFS (root), through the loopback NFS server and the
// kernel's NFS client. With neither, the vault stays usable in the window and
// DriveEvents says why there is no drive.
//
// mountDir (GUI thread) picks the mount point and starts the thread; the
// thread mounts and, for FUSE, serves the drive until it is unmounted.
// unmount (GUI thread) stops the callbacks first, then unmounts with force: a
// program holding a file open on the drive does not keep the vault's items
// alive.
class FuseWorker : public QELDriveWorker
{
    Q_OBJECT
public:
    enum State { Idle, Mounting, Mounted, Failed, Unmounted };
    enum Method { FuseThenNfs, FuseOnly, NfsOnly };

    FuseWorker();
    ~FuseWorker() override;

    int mountDir(QELVault *vault) override;
    int unmount() override;
    bool isDriveReady() const override;

    // Installs the factory through which loaded vaults get their worker.
    static void install();
    // Test seam: which ways of mounting are tried.
    static void setMethod(Method method);

    // Whether this process can mount through FUSE; *why says why not.
    static bool fuseUsable(QString *why = nullptr);

    QString mountPointPath() const;
    State state() const;
    QString errorMessage() const;
    // Waits until the mount has succeeded or failed; false on time-out.
    bool waitForMount(unsigned long ms) const;

    // For the FUSE side: the record and whether requests may still run.
    const kfsfilesystem &filesystem() const { return m_fs; }
    bool serving() const;

protected:
    void run() override;

private:
    bool mountFuse(QString *why);
    bool mountNfs(QString *why);
    void finishMount(bool ok, const QString &why);

    QELVault *vault = nullptr;
    QString mountPoint;
    QString m_vaultName;
    QByteArray m_mountPointBytes;
    kfsfilesystem m_fs{};

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    State m_state = Idle;
    bool m_stop = false;
    QString m_error;
    struct fuse *m_fuse = nullptr; // alive while the loop runs (under m_mutex)
    unsigned m_fuseConnection = 0; // the kernel's connection number, 0 unknown
    int m_slot = -1;               // the NFS slot, or -1
};
