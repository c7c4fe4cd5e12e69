#pragma once

#include "engine/qelkey.h"

#include <QHash>
#include <QString>

// keychain.dat: a vault's key wrapped under a password key, so that a vault
// folder can be opened without the vault list. A plain QDataStream (Qt_5_4) of
// a QHash<QString, QELKey>; the system stores one entry under the null name:
//   00 00 00 01  FF FF FF FF  00 00 00 80  <128 wrapped key bytes>  (140 bytes)
// The wrapping is the only protection; the file itself is not encrypted.
class QELKeyChain
{
public:
    // Sets the path and reads the file; a failure leaves the chain empty.
    explicit QELKeyChain(const QString &path);

    // 0 when the file is missing (empty chain) or was read in full; 1 when it
    // cannot be opened; else the stream's status (the chain is left empty).
    int read();
    // Replaces the file atomically. 0, or 1 when it could not be written (the
    // old file is then unchanged).
    int write();

    // Stores the key under the name and writes the file at once; the result
    // of write(). A null and an empty name are the same entry.
    int setKey(const QString &name, const QELKey &key);
    // 0 and the key when the entry exists, else 1 and *key unchanged.
    int getKey(const QString &name, QELKey *key) const;

    QString path() const { return m_path; }

private:
    QString m_path;
    QHash<QString, QELKey> m_keys;
};
