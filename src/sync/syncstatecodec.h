#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The payload of a peer's state file: u32 count, then (QString path, qint32
// value) pairs, big-endian as a Qt data stream writes a QHash (pairs in the
// reverse of the map's iteration order). Decoding checks every count against
// the bytes left and gives an empty map for damaged bytes, never a part.
class SyncStateCodec
{
public:
    static QByteArray encode(const QHash<QString, int> &state);
    static bool decode(const QByteArray &payload, QHash<QString, int> &state);
};
