#pragma once

#include <QString>

// One attached flash drive in the flash-drive table. Note the order of the
// identifiers: vendor before product (the enumeration's USBStick has them the
// other way round).
class QELStick
{
public:
    QELStick(const QString &serialNo, const QString &mountPoint, int vid, int pid);

    QString getSerialNo() const { return m_serialNo; }
    QString getMountPoint() const { return m_mountPoint; }
    int getvID() const { return m_vid; }
    int getpID() const { return m_pid; }

private:
    QString m_serialNo;
    QString m_mountPoint;
    int m_vid;
    int m_pid;
};
