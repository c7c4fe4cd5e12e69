#pragma once

#include <QString>

// The text of the vault status line: the vault's name and protection, then
// its used size against its disk, the share used and the number of files.
class VaultStatus
{
public:
    static QString text(const QString &vaultName, const QString &cipherName, quint64 used,
                        quint64 total, int itemCount);
    // The share used, in percent: "0.00" when either size is 0; three
    // decimals up to a thousandth of the disk, else two.
    static QString percentUsed(quint64 used, quint64 total);
};
