#include "filecipher.h"

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelaes.h"
#include "engine/qelcrypto.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <memory>

namespace
{

// One buffer per call. Larger than the worker's 64 KiB chunks (which bound its
// cancel latency): fewer system calls, the same bytes.
constexpr qint64 kChunk = 1024 * 1024;
constexpr qint64 kWriteBack = 16 * kChunk;

void openSource(QFile &file, const QString &path)
{
    if (!FileUtils::openRegularFile(file, path)) {
        QELLOG(Error) << "cannot open file for read" << path;
        throw QELException(QStringLiteral("cannot open file for read ") + path);
    }
}

void openDestination(QSaveFile &file, const QString &path)
{
    // QSaveFile writes where a link points: never through a link.
    if (QFileInfo(path).isSymLink()) {
        QELLOG(Error) << "the destination is a link" << path;
        throw QELException(QStringLiteral("cannot open file for write ") + path);
    }
    // Unbuffered: every write reports its own count. A buffered QSaveFile
    // can lose the tail of a partial write (a full disk) and still commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "cannot open file for write" << path;
        throw QELException(QStringLiteral("cannot open file for write ") + path);
    }
}

// Copies the rest of `in` to `out`, transforming each chunk at its absolute
// position: the output position when encrypting, the input's when decrypting
// (both run from 512 on). False on a read error, a short write or a refused
// transform.
bool transformLoop(QFileDevice &in, QFileDevice &out, const unsigned char *iv, QELCipher cipher,
                   const QELKey &key)
{
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    qint64 used = 0;
    unsigned char *data = reinterpret_cast<unsigned char *>(buffer.get());
    quint64 position = QELCrypto::HeaderSize;
    const std::unique_ptr<QELAes> aes = QELCrypto::aesFor(key);
    bool ok = true;
    for (;;) {
        const qint64 n = in.read(buffer.get(), kChunk);
        // Only what was read needs wiping at the end (a small file fills
        // little of the buffer).
        used = qMax(used, n);
        if (n < 0) {
            QELLOG(Error) << "error reading file" << in.errorString();
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!QELCrypto::blockTransform(aes.get(), data, size_t(n), position, iv, cipher, key)) {
            ok = false;
            break;
        }
        if (out.write(buffer.get(), n) != n) {
            QELLOG(Error) << "error writing file" << out.errorString();
            ok = false;
            break;
        }
        position += quint64(n);
        // Start writing back what is done, so that the sync before the
        // output replaces the destination has little left to wait for.
        const qint64 written = qint64(position) - QELCrypto::HeaderSize;
        if (written % kWriteBack == 0 && out.handle() >= 0)
            ::sync_file_range(out.handle(), written - kWriteBack + QELCrypto::HeaderSize,
                              kWriteBack, SYNC_FILE_RANGE_WRITE);
    }
    OPENSSL_cleanse(buffer.get(), size_t(used));
    return ok;
}

// The rest of `in`, transformed, becomes the destination; on any failure the
// destination keeps what it held. Ok or IoError.
int transformAndCommit(QFileDevice &in, QSaveFile &out, const unsigned char *iv, QELCipher cipher,
                       const QELKey &key)
{
    if (!transformLoop(in, out, iv, cipher, key)) {
        out.cancelWriting();
        return FileCipher::IoError;
    }
    if (!out.commit()) {
        QELLOG(Error) << "error writing file" << out.errorString();
        return FileCipher::IoError;
    }
    return FileCipher::Ok;
}

} // namespace

int FileCipher::encryptFile(const QString &source, const QString &destination, QELCipher cipher,
                            QELKey key)
{
    QELLOG(Debug) << "encrypting" << source << destination;
    QFile in(source);
    openSource(in, source);
    QSaveFile out(destination);
    openDestination(out, destination);

    unsigned char iv[16] = {};
    if (!QELCrypto::randomBytes(iv, QELCrypto::IvLength)) {
        QELLOG(Error) << "Could not create random bytes.";
        out.cancelWriting();
        return NoIv;
    }
    if (QELCrypto::writeFileHeader(&out, iv, FileUtils::created(source),
                                   FileUtils::getFileName(source), cipher, key) != 0) {
        QELLOG(Error) << "error during writeFileHeader";
        out.cancelWriting();
        return HeaderWrite;
    }
    return transformAndCommit(in, out, iv, cipher, key);
}

int FileCipher::decryptFile(const QString &source, const QString &destination, QELCipher cipher,
                            QELKey key)
{
    QELLOG(Debug) << "decrypting" << source << destination;
    QFile in(source);
    openSource(in, source);

    // The header is checked before the destination is touched.
    unsigned char iv[16] = {};
    QDateTime created;
    QString name;
    if (QELCrypto::readFileHeader(&in, iv, &created, &name, cipher, key) != 0) {
        QELLOG(Error) << "Error during readFileHeader";
        return BadHeader;
    }
    QELLOG(Debug) << "read header name" << name << created.toString();

    QSaveFile out(destination);
    openDestination(out, destination);
    return transformAndCommit(in, out, iv, cipher, key);
}
