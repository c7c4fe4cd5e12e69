/*
 * Writes sync entries with QDataStream and reads a list back through SyncBytes, field by field, so
 * a short or damaged payload gives the entries read so far rather than an error.
 */
#include "sync/qelsyncentry.h"

#include "sync/syncbytes.h"

QDataStream &operator<<(QDataStream &out, const QELSyncEntry &entry)
{
    out << entry.id << entry.hostName << entry.diskFolder << entry.vaultFolder;
    return out;
}

QDataStream &operator>>(QDataStream &in, QELSyncEntry &entry)
{
    in >> entry.id >> entry.hostName >> entry.diskFolder >> entry.vaultFolder;
    return in;
}

QByteArray QELSyncEntry::encodeList(const QList<QELSyncEntry> &list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count goes first as a quint32, and decodeList reads the count and then each entry's
    // fields in this same order, so the writer and the reader must change together.
    out << quint32(list.size());
    for (const QELSyncEntry &e : list)
        out << e;
    return bytes;
}

QList<QELSyncEntry> QELSyncEntry::decodeList(const QByteArray &payload)
{
    QList<QELSyncEntry> list;
    SyncBytes in(payload);
    quint32 count = 0;
    if (!in.readU32(count))
        return list;
    for (quint32 i = 0; i < count && !in.atEnd(); ++i) {
        QELSyncEntry e;
        if (!in.readUuid(e.id) || !in.readString(e.hostName) || !in.readString(e.diskFolder) ||
            !in.readString(e.vaultFolder))
            break;
        list.append(e);
    }
    return list;
}
