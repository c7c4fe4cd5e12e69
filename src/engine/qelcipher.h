#pragma once

#include <QDataStream>
#include <QtGlobal>

// The cipher of a vault or stored file. The value is stored in every header
// (a signed 32-bit integer, one byte in the user-file header): never renumber.
// Every value uses AES-128 on the key's first 16 bytes; the longer ones add
// keystream layers built from further key bytes, so their names overstate the
// strength (see QELCipherProps and QELCrypto).
enum QELCipher : qint32 {
    QELCipherNone = 0, // no encryption; honoured only by the block transform
    QELCipherAES128 = 1,
    QELCipherAES256 = 2,
    QELCipherAES512 = 3,
    QELCipherAES1024 = 4
};

// Written and read as a signed 32-bit big-endian integer. Reading accepts any
// value: callers check it with QELCipherProps::isValid() before use.
QDataStream &operator<<(QDataStream &out, const QELCipher &cipher);
QDataStream &operator>>(QDataStream &in, QELCipher &cipher);
