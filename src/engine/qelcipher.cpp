/*
 * Streams a cipher as its qint32 value; reading casts any value unchecked.
 */
#include "qelcipher.h"

QDataStream &operator<<(QDataStream &out, const QELCipher &cipher)
{
    out << qint32(cipher);
    return out;
}

QDataStream &operator>>(QDataStream &in, QELCipher &cipher)
{
    qint32 value = 0;
    in >> value;
    cipher = QELCipher(value);
    return in;
}
