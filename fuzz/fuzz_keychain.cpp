// keychain.dat: the stream of the key hash and the unwrapping of its entry.
#include "engine/qelkeychain.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    const QString path = FuzzSupport::writeInput("keychain.dat", data, size);
    QELKeyChain chain(path);
    QELKey stored = QELKey::fromBytes(QByteArray());
    if (chain.getKey(QString(), &stored) == 0) {
        stored.decrypt(key);
        stored.deriveKey(1024);
        stored.toHex();
    }
    return 0;
}
