/*
 * Reads the fields of a version 1 backup header from a QDataStream. Every length-prefixed value
 * goes through readBackupBytes or readBackupString, which check the length against a cap and
 * against the bytes left on the device before allocating. A damaged length therefore fails instead
 * of causing a large allocation.
 */
#include "sync/backupheader.h"

#include <QDataStream>
#include <QIODevice>

#include "engine/qelkey.h"

namespace
{
// QDataStream's length marker for a null byte array or null string.
constexpr quint32 nullLength = 0xFFFFFFFFu;
constexpr quint32 maxIvLength = 1024;
constexpr quint32 maxNameBytes = 8192;

qint64 bytesLeft(QDataStream &in)
{
    // Without a device nothing counts as available, so any length other than the null marker
    // fails.
    return in.device() ? in.device()->bytesAvailable() : 0;
}
} // namespace

// A byte array of the stream form (u32 length, bytes), its length checked
// against `max` and what is left before anything is allocated.
bool readBackupBytes(QDataStream &in, QByteArray &out, quint32 max)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == nullLength) {
        out = QByteArray();
        return true;
    }
    if (length > max || qint64(length) > bytesLeft(in))
        return false;
    out.resize(int(length));
    return in.readRawData(out.data(), int(length)) == int(length);
}

// A string of the stream form (u32 byte count, UTF-16 big-endian).
bool readBackupString(QDataStream &in, QString &out, quint32 maxBytes)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == nullLength) {
        out = QString();
        return true;
    }
    // UTF-16 needs an even byte count: 6 bytes make 3 characters.
    if (length % 2 != 0 || length > maxBytes || qint64(length) > bytesLeft(in))
        return false;
    QByteArray raw(int(length), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(length)) != int(length))
        return false;
    out.resize(int(length / 2));
    const auto *b = reinterpret_cast<const unsigned char *>(raw.constData());
    for (int i = 0; i < out.size(); ++i)
        out[i] = QChar(ushort((b[2 * i] << 8) | b[2 * i + 1]));
    return true;
}

int parseBackupHeader(QDataStream &in, BackupHeader &header)
{
    in >> header.version;
    if (in.status() != QDataStream::Ok)
        return 3;
    if (header.version != 1)
        return 2;
    if (!readBackupBytes(in, header.iv, maxIvLength))
        return 3;
    in >> header.check;
    if (in.status() != QDataStream::Ok)
        return 3;
    // The key must be exactly QELKey::Size bytes; a null or shorter value fails with 3.
    if (!readBackupBytes(in, header.wrappedKey, QELKey::Size) ||
        header.wrappedKey.size() != QELKey::Size)
        return 3;
    if (!readBackupString(in, header.name, maxNameBytes))
        return 3;
    return 0;
}
