// vaultinfo.dat and the start of a one-file backup: the header fields with
// their lengths, then the key check on whatever was read.
#include <QDataStream>

#include "engine/qelcrypto.h"
#include "fuzzsupport.h"
#include "sync/backupheader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QDataStream in(bytes);
    BackupHeader header;
    if (parseBackupHeader(in, header) == 0 && header.iv.size() == 16) {
        QELKey key = QELKey::fromBytes(header.wrappedKey);
        key.decrypt(FuzzSupport::seedKey());
        unsigned char block[4] = {uchar(header.check), uchar(header.check >> 8),
                                  uchar(header.check >> 16), uchar(header.check >> 24)};
        QELCrypto::decryptBlock(block, 4, 0,
                                reinterpret_cast<const unsigned char *>(header.iv.constData()),
                                QELCipherAES128, key);
        // A one-file backup's first record follows the header.
        QString path;
        readBackupString(in, path, 65536);
    }
    return 0;
}
