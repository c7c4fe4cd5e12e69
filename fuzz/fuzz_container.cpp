// The encrypted container's reader: header, key check and payload reads at
// any position, with a data stream on top as the index and vault list use it.
#include "engine/qelcryptofile.h"
#include "fuzzsupport.h"

#include <QDataStream>
#include <QUuid>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    const QString path = FuzzSupport::writeInput("container", data, size);
    QELCryptoFile file(path);
    QELCipher cipher = QELCipherNone;
    unsigned int version = 0;
    if (file.open(QIODevice::ReadOnly, &cipher, key, &version) != QELCryptoFile::Ok)
        return 0;
    const QByteArray all = file.readAll();
    if (size > 30) {
        file.seek(24 + data[size - 1] % (all.size() + 1));
        file.read(data[size - 2]);
    }
    file.seek(24);
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_4);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QUuid id;
        QString text;
        QByteArray bytes;
        qint32 number = 0;
        in >> id >> text >> bytes >> number;
    }
    return 0;
}
