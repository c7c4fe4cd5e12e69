// The three readers of the user-file header.
#include "engine/qelcrypto.h"
#include "fuzzsupport.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QELKey &key = FuzzSupport::seedKey();
    const QString path = FuzzSupport::writeInput("userfile", data, size);
    QDateTime time;
    QString name;
    QELCipher cipher = QELCipherNone;
    // The path reader must never report success with a name longer than 496 characters.
    if (QELCrypto::readFileHeader(path, &time, &name, &cipher, key) == 0 && name.size() > 496)
        __builtin_trap();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    unsigned char iv[16];
    // Input byte 9 modulo 6 sets the expected cipher; inputs of 9 bytes or fewer expect AES512.
    const QELCipher expected = size > 9 ? QELCipher(data[9] % 6) : QELCipherAES512;
    if (QELCrypto::readFileHeader(&file, iv, &time, &name, expected, key) == 0) {
        // At most 4096 bytes after the header are decrypted, with 512 and the IV that the header
        // read filled in.
        QByteArray content = file.read(4096);
        QELCrypto::decryptBlock(reinterpret_cast<unsigned char *>(content.data()), content.size(),
                                512, iv, expected, key);
    }
    // The third reader runs on the file where the earlier reads left it, not rewound.
    QELCrypto::readFileHeader(&file, iv);
    return 0;
}
