#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include "engine/qelcipher.h"
#include "engine/qelvaulttype.h"

// A vault's version.dat: a plain data stream (Qt_5_4) of the format number
// (1), the vault's id, its type, its cipher and its name. Read without the
// key, to recognise a vault folder before it is unlocked.
class QELVaultVersion
{
public:
    qint32 format = 1;
    QUuid id;
    QELVaultType type = QELVaultUndefined;
    QELCipher cipher = QELCipher(0);
    QString name;
    bool hasName = false;

    QByteArray toBytes() const;
    // False for a file cut short before the cipher, or a cipher no vault
    // uses; a missing name leaves hasName false.
    static bool parse(const QByteArray &bytes, QELVaultVersion *version);

    // 0, or 1 with a log line. Writing replaces the file only once every
    // byte is written and synced.
    static int read(const QString &path, QELVaultVersion *version);
    static int write(const QString &path, const QELVaultVersion &version);
};
