// A peer's state file (*.sync): the container under the vault key, or the
// plain payload of files of early versions, then the path/value pairs.
#include "engine/qelcryptofile.h"
#include "fuzzsupport.h"
#include "sync/syncstatecodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    QHash<QString, int> state;
    SyncStateCodec::decode(raw, state);

    const QString path = FuzzSupport::writeInput("state.sync", data, size);
    QELCryptoFile file(path);
    QELCipher cipher;
    unsigned int version = 0;
    if (file.open(QIODevice::ReadOnly, &cipher, key, &version) == 0) {
        const QByteArray payload = file.readAll();
        file.close();
        if (SyncStateCodec::decode(payload, state))
            SyncStateCodec::encode(state);
    }
    return 0;
}
