#pragma once

#include <QDataStream>

// Where a vault's folder lies. Travels in every file as a signed 32-bit value.
enum QELVaultType : qint32 {
    QELVaultUndefined = 0,
    QELVaultFlashDriveOld = 1, // treated exactly like QELVaultFlashDrive
    QELVaultFlashDrive = 2,
    QELVaultLocalDisk = 3,
    QELVaultNetworkDrive = 4
};

inline bool isFlashVaultType(int type)
{
    return type == QELVaultFlashDriveOld || type == QELVaultFlashDrive;
}

QDataStream &operator<<(QDataStream &out, const QELVaultType &type);
QDataStream &operator>>(QDataStream &in, QELVaultType &type);
