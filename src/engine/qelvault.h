#pragma once

#include <QMutex>
#include <QTimer>
#include <functional>

#include "core/fileutils.h"
#include "engine/qelcipher.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelkey.h"
#include "engine/qelvaulttype.h"

class QELDriveWorker;

// One vault: a container bound to a folder, with the key and cipher that
// protect everything in it, its index (index.dat) and version (version.dat)
// files, a deferred save driven by a 1000 ms heartbeat, and the drive worker
// that mounts it while it is loaded.
class QELVault : public QELItemContainer
{
    Q_OBJECT
public:
    QELVault(QELItem *parent, const QString &name, const QString &path, QELCipher cipher,
             const QELKey &key);
    ~QELVault() override;

    // Read directly by the rest of the engine and the main window.
    QELKey key;
    QELCipher cipher;
    FileUtils::QELFileSystemType fileSystemType;
    QELVaultType vaultType = QELVaultUndefined;

    int GetClassID() const override { return 3; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return isLoaded(); }
    bool canAddFile() const override { return isLoaded(); }
    bool canDelete() const override;
    // The vault's own record only; its index has a header of its own.
    void serialize(QDataStream &out) override;

    // Answers the cipher (shown as the vault's protection).
    virtual int GetVaultType() const;
    virtual int getVaultItemCount();
    // Writes index.dat: 0 written, 1 not written (the old index stays).
    virtual int save();
    // Reads index.dat: 0 loaded, 12 wrong key, 1 other failure. Throws
    // QELException for an index it cannot use or cannot read (an I/O error);
    // the vault then holds no items and is not loaded.
    virtual int load();
    virtual bool isVaultIdxExisting() const;
    virtual int getVaultItemCount(QELItemContainer *container);

    QString getFullPhysicalVaultPath() const;
    void setFullPhysicalVaultPath(const QString &path);
    QString getVaultIdxFileName() const;
    QString getKeyFileName() const;
    QString getVaultSyncFileName() const;
    QString getVaultVersionFileName() const;
    // True when the physical folder is known and exists.
    bool isAvailable() const;

    int saveVaultVersion();
    int readVaultVersion();

    bool isLoaded() const;
    void setLoaded(bool loaded);
    // Whether the vault is open for reading only; the login opens every vault
    // it loads for writing.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void unload();
    // Marks the vault for the heartbeat's save. Takes only the save-state
    // mutex, so it never fails while another thread saves.
    void setSaveNeeded();
    bool isSaveNeeded() const;

    bool hasFUSEAvailable() const;
    QString getFUSEMountPoint() const;
    void setFUSEMountPoint(const QString &mountPoint);

    // Lookups for the mounted drive; paths begin with "/" ("/" is the vault)
    // and the text before the first "/" is ignored. Note that this getItem
    // hides the container's: look a direct child up by name with
    // QELItemContainer::getItem.
    QELItem *getItem(const QString &path);
    QELItemContainer *getItemContainer(const QString &path);
    QELItem *createFile(const QString &folderPath, const QString &name);

    void refresh(QELItemContainer *container);
    void syncProgress(const QString &name);
    void SyncItemScan(int count);
    void syncComplete();
    void ArchiveItemScan(int count);

    // Test seam: the monotonic clock, in milliseconds, behind the save clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);
    QTimer *heartbeatTimer() const { return m_timer; }

signals:
    void vaultRefresh(QELItemContainer *container);
    void itemSyncProgress(const QString &name);
    void itemSyncScan(int count);
    void syncDone();
    void itemArchiveScan(int count);
    void vaultChanged(QELVault *vault);

public slots:
    void heartbeat();

private:
    bool m_readOnly = false;
    static qint64 now();
    int loadPayload(const QByteArray &payload, unsigned int version);
    void stopDriveWorker();

    bool m_loaded = false;
    QELDriveWorker *m_worker = nullptr;
    QString m_mountPoint;
    QString m_folder;
    mutable QMutex m_stateMutex; // loaded, folder, mount point, worker
    // Save state, guarded by m_saveMutex.
    bool m_saving = false;
    bool m_saveNeeded = false;
    bool m_clockValid = false;
    qint64 m_clockStart = 0;
    mutable QMutex m_saveMutex;
    QTimer *m_timer = nullptr;
};
