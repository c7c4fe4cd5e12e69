#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

// Reads the big-endian Qt data-stream forms that the synchronisation files
// hold (u32, i32, QString, QUuid) out of a byte array, checking every length
// against what is left, so that a damaged or hostile file can neither make
// it allocate more than its own size nor read past its end.
class SyncBytes
{
public:
    explicit SyncBytes(const QByteArray &data) : m_data(data) {}

    bool readU32(quint32 &value);
    bool readI32(qint32 &value);
    // A null string is the count 0xFFFFFFFF; an odd count is refused.
    bool readString(QString &value);
    bool readUuid(QUuid &value);

    qint64 remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return remaining() <= 0; }

private:
    const QByteArray m_data;
    qint64 m_pos = 0;
};
