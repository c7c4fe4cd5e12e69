/*
 * Each read returns false rather than reading past the end. readU32, readI32 and readUuid leave
 * the position unchanged when they fail.
 */
#include "sync/syncbytes.h"

#include <QtEndian>

bool SyncBytes::readU32(quint32 &value)
{
    if (remaining() < 4)
        return false;
    value = qFromBigEndian<quint32>(m_data.constData() + m_pos);
    m_pos += 4;
    return true;
}

bool SyncBytes::readI32(qint32 &value)
{
    quint32 raw = 0;
    if (!readU32(raw))
        return false;
    value = qint32(raw);
    return true;
}

bool SyncBytes::readString(QString &value)
{
    quint32 bytes = 0;
    if (!readU32(bytes))
        return false;
    if (bytes == 0xFFFFFFFFu) {
        value = QString();
        return true;
    }
    // Refusing a count larger than what is left keeps the resize below within the input's own
    // size. A count of 6 gives 3 UTF-16 units, each built from a big-endian byte pair.
    if (bytes % 2 != 0 || qint64(bytes) > remaining())
        return false;
    const int units = int(bytes / 2);
    value.resize(units);
    const auto *src = reinterpret_cast<const uchar *>(m_data.constData() + m_pos);
    for (int i = 0; i < units; ++i)
        value[i] = QChar(ushort((src[2 * i] << 8) | src[2 * i + 1]));
    // A count of 0 gives an empty but non-null string, which is distinct from the null that
    // 0xFFFFFFFF gives.
    if (units == 0)
        value = QLatin1String("");
    m_pos += bytes;
    return true;
}

bool SyncBytes::readUuid(QUuid &value)
{
    if (remaining() < 16)
        return false;
    value = QUuid::fromRfc4122(m_data.mid(int(m_pos), 16));
    m_pos += 16;
    return true;
}
