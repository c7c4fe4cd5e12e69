/*
 * Stores one drive's serial number, mount point and vendor and product identifiers.
 */
#include "qelstick.h"

QELStick::QELStick(const QString &serialNo, const QString &mountPoint, int vid, int pid)
    : m_serialNo(serialNo), m_mountPoint(mountPoint), m_vid(vid), m_pid(pid)
{
}
