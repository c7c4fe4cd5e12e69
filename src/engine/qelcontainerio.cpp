/*
 * Wraps QELCryptoFile for whole-payload container access. write opens for truncating write as
 * version 1, optionally restricts permissions, writes the payload in one call, then cancels or
 * commits, recording each stage in WriteResult. read opens, reads everything, and fills the
 * out-pointers only when the whole read succeeded.
 */
#include "engine/qelcontainerio.h"

#include "engine/qelcryptofile.h"

#include <sys/stat.h>

QELContainerIO::WriteResult QELContainerIO::write(const QString &target, QELCipher cipher,
                                                  const QELKey &key, const QByteArray &payload,
                                                  bool ownerOnly)
{
    WriteResult res;
    QELCryptoFile file(target);
    const int r = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipher, key, 1u);
    // openCode and error are set only here; opened stays false.
    if (r != 0) {
        res.openCode = r;
        res.error = file.errorString();
        return res;
    }
    res.opened = true;
    // Applied to the open handle before any payload byte is written.
    if (ownerOnly)
        ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    if (file.write(payload) != payload.size()) {
        res.error = file.errorString();
        // A short write discards the new file so the target keeps its old content.
        file.cancelWriting();
        return res;
    }
    res.committed = file.commit();
    if (!res.committed)
        res.error = file.errorString();
    return res;
}

int QELContainerIO::read(const QString &path, const QELKey &key, QByteArray *payload,
                         QELCipher *cipher, unsigned int *version)
{
    QELCryptoFile file(path);
    QELCipher c = QELCipher(0);
    unsigned int v = 0;
    const int r = file.open(QIODevice::ReadOnly, &c, key, &v);
    if (r != 0)
        return r;
    const QByteArray data = file.readAll();
    // Either the device error or the container's own read flag counts as failure.
    const bool failed = file.error() != QFileDevice::NoError || file.readFailed();
    file.close();
    if (failed)
        return 15;
    if (payload)
        *payload = data;
    if (cipher)
        *cipher = c;
    if (version)
        *version = v;
    return 0;
}
