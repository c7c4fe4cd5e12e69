#include "sync/syncstatecodec.h"

#include <QDataStream>

#include "sync/syncbytes.h"

QByteArray SyncStateCodec::encode(const QHash<QString, int> &state)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << state;
    return bytes;
}

bool SyncStateCodec::decode(const QByteArray &payload, QHash<QString, int> &state)
{
    state.clear();
    SyncBytes in(payload);
    quint32 count = 0;
    if (!in.readU32(count))
        return false;
    // Each pair takes at least 8 bytes: a count beyond that is damage.
    if (qint64(count) * 8 > in.remaining())
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint32 value = 0;
        if (!in.readString(key) || !in.readI32(value)) {
            state.clear();
            return false;
        }
        // A path met twice: presence is what counts, the first value stays.
        if (!state.contains(key))
            state.insert(key, value);
    }
    return true;
}
