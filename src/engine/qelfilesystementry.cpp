#include "engine/qelfilesystementry.h"

#include <QIODevice>

namespace
{
// The smallest entry a stream can hold: a QUuid (16), three null strings
// (4 each), the type (4), a null key array (4) and the cipher (4).
constexpr qint64 MinEntrySize = 16 + 3 * 4 + 4 + 4 + 4;
} // namespace

QDataStream &operator<<(QDataStream &out, const QELFileSystemEntry &e)
{
    out << e.id << e.deviceId << e.name << e.path << qint32(e.type) << e.key << qint32(e.cipher);
    return out;
}

QDataStream &operator>>(QDataStream &in, QELFileSystemEntry &e)
{
    qint32 type = 0, cipher = 0;
    in >> e.id >> e.deviceId >> e.name >> e.path >> type >> e.key >> cipher;
    e.type = QELVaultType(type);
    e.cipher = QELCipher(cipher);
    return in;
}

QDataStream &operator<<(QDataStream &out, const QELFileSystemEntryList &list)
{
    out << quint32(list.size());
    for (const QELFileSystemEntry &e : list)
        out << e;
    return out;
}

QDataStream &operator>>(QDataStream &in, QELFileSystemEntryList &list)
{
    list.clear();
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    QIODevice *dev = in.device();
    if (dev && !dev->isSequential()) {
        const qint64 remaining = dev->size() - dev->pos();
        if (qint64(count) * MinEntrySize > remaining) {
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
    } else if (count > 100000) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    QELFileSystemEntryList result;
    for (quint32 i = 0; i < count; ++i) {
        QELFileSystemEntry e;
        in >> e;
        if (in.status() != QDataStream::Ok)
            return in;
        result.append(e);
    }
    list = result;
    return in;
}

void registerFileSystemEntryListMetaType()
{
    static const bool done = [] {
        qRegisterMetaType<QELFileSystemEntryList>("QELFileSystemEntryList");
        qRegisterMetaTypeStreamOperators<QELFileSystemEntryList>("QELFileSystemEntryList");
        return true;
    }();
    Q_UNUSED(done);
}

// Registered as soon as the program (or a test) that uses the vault list is
// loaded, before any settings file is read.
static void registerAtStart()
{
    registerFileSystemEntryListMetaType();
}
Q_CONSTRUCTOR_FUNCTION(registerAtStart)
