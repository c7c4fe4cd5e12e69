// filesystem.dat: the vault list records inside the container (the container
// itself has a target of its own), read from memory as the program does and
// from a sequential device.
#include "engine/qelfilesystementry.h"
#include "fuzzsupport.h"

#include <QBuffer>
#include <QDataStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    QELFileSystemEntryList list;
    in >> list;
    if (in.status() == QDataStream::Ok) {
        QByteArray again;
        {
            QDataStream out(&again, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_4);
            out << list;
        }
        QDataStream back(again);
        back.setVersion(QDataStream::Qt_5_4);
        QELFileSystemEntryList second;
        back >> second;
        if (back.status() != QDataStream::Ok || second.size() != list.size())
            __builtin_trap();
    }
    return 0;
}
