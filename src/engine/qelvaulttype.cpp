/*
 * Writes a QELVaultType as a qint32 and reads it back by casting the stored number to the enum.
 */
#include "engine/qelvaulttype.h"

QDataStream &operator<<(QDataStream &out, const QELVaultType &type)
{
    return out << qint32(type);
}

QDataStream &operator>>(QDataStream &in, QELVaultType &type)
{
    qint32 v = 0;
    in >> v;
    type = QELVaultType(v);
    return in;
}
