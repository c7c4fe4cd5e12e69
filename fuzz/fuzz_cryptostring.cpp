// Texts stored encrypted as Base64: the first byte picks the cipher, the rest
// is the text to decrypt.
#include "engine/qelcrypto.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    if (size == 0)
        return 0;
    const QELCipher cipher = QELCipher(data[0] % 6);
    const QString encoded =
        QString::fromLatin1(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QString text;
    if (QELCrypto::decryptString(encoded, &text, cipher, key))
        QELCrypto::encryptString(text, cipher, key);
    return 0;
}
