// config.dat: the settings file's reader, and a round trip of what it takes.
#include "core/qelsettings.h"
#include "fuzzsupport.h"

#include <QDataStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey(); // quiets the logger
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QMap<QString, QVariant> values;
    if (!QELSettings::parse(bytes, &values))
        return 0;
    // What was read is written back as the store writes it, and reads again.
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << values;
    }
    QMap<QString, QVariant> second;
    if (!QELSettings::parse(again, &second) || second.size() != values.size())
        __builtin_trap();
    return 0;
}
