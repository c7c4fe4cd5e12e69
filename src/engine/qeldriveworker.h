#pragma once

#include <QString>
#include <QThread>
#include <functional>

class QELVault;

// The thread that mounts a loaded vault as a drive. The virtual drive
// provides the real one; the vault only creates, mounts, unmounts and waits
// for it. Until a factory is installed, vaults mount nothing.
class QELDriveWorker : public QThread
{
    Q_OBJECT
public:
    explicit QELDriveWorker(QObject *parent = nullptr);
    ~QELDriveWorker() override;

    // Starts mounting the vault; 0 on success.
    virtual int mountDir(QELVault *vault) = 0;
    // Unmounts the drive; 0 on success. The thread ends afterwards.
    virtual int unmount() = 0;
    // True once the drive is mounted and serving (a failed mount is no drive).
    virtual bool isDriveReady() const { return true; }

    using Factory = std::function<QELDriveWorker *()>;
    // Installed by the virtual drive at start-up (and by tests). An empty
    // factory means no drive support.
    static void setFactory(Factory factory);
    static QELDriveWorker *create();
};
