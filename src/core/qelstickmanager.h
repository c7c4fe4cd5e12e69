#pragma once

#include <QHash>
#include <QString>

class QELStick;

// The process-wide table of the flash drives that were plugged in at the last
// update(), filed by USB serial number. Only update() changes it; every other
// operation is a query on the in-memory table. Used from the GUI thread only.
//
// Path tests are plain, case-sensitive prefix tests against mount points that
// end in "/", so a path passes only when it lies inside the volume.
class QELStickManager
{
public:
    // USB vendor identifiers of the partner flash-drive makers.
    static const int DravikVendorId = 0x3f1a;
    static const int MornelVendorId = 0x3f1b;

    QELStickManager();
    virtual ~QELStickManager();

    static QELStickManager *getInstance();

    // Rebuilds the table from Utils::getUSBSticks(). Always 0.
    static int update();

    static QString getPathBySerialNo(const QString &serialNo);
    static QString getSerialByPath(const QString &path);
    static QString getMountPoint(const QString &path);
    static bool isFlashDriveAvailable(const QString &serialNo);
    static bool isFlashDriveAvailable();
    static bool isFlashDrive(const QString &path);
    static bool isNetworkDrive(const QString &path);
    static bool isLocalDrive(const QString &path);
    // 0 and the product and vendor identifiers when the serial number is in
    // the table; 1 with both out-parameters untouched otherwise.
    static int getPidVidBySerialNo(const QString &serialNo, int &pid, int &vid);

    static bool isDravikFlashDrive(const QString &path);
    static bool isMornelFlashDrive(const QString &path);
    static int getFirstDravikFlashDrive(QString &mountPoint);
    static int getFirstMornelFlashDrive(QString &mountPoint);

private:
    QELStickManager(const QELStickManager &) = delete;
    QELStickManager &operator=(const QELStickManager &) = delete;

    void clear();
    const QELStick *findByPath(const QString &path) const;
    const QELStick *findByVendor(int vid) const;

    QHash<QString, QELStick *> m_sticks;

    static QELStickManager *instance;
};
