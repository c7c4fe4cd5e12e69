#pragma once

#include <QString>

// One plugged-in USB drive as the enumeration finds it. Note the order of the
// identifiers: product before vendor.
class USBStick
{
public:
    USBStick(const QString &serialNo, const QString &mountPoint, int pid, int vid);

    QString getSerialNo() const { return m_serialNo; }
    // Ends in "/" so that file names can be appended directly.
    QString getMountPoint() const { return m_mountPoint; }
    int getPID() const { return m_pid; }
    int getVID() const { return m_vid; }

private:
    QString m_serialNo;
    QString m_mountPoint;
    qint32 m_pid;
    qint32 m_vid;
};
