// synclist.dat: the container under the vault key, then the peer entries.
#include "engine/qelcryptofile.h"
#include "fuzzsupport.h"
#include "sync/qelsyncentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    // The raw bytes are decoded directly as well, so the entry decoder also sees inputs the
    // container would refuse.
    QELSyncEntry::decodeList(raw);

    const QString path = FuzzSupport::writeInput("synclist.dat", data, size);
    QELCryptoFile file(path);
    QELCipher cipher;
    unsigned int version = 0;
    // Only when the container opens under the seed key (a result of 0) is its payload decoded and
    // encoded again.
    if (file.open(QIODevice::ReadOnly, &cipher, key, &version) == 0) {
        const QList<QELSyncEntry> list = QELSyncEntry::decodeList(file.readAll());
        file.close();
        QELSyncEntry::encodeList(list);
    }
    return 0;
}
