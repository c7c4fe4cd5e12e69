#include "qelcryptothread.h"

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/cipherpipeline.h"
#include "engine/qelaes.h"
#include "engine/qelcrypto.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <memory>

namespace
{

constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kWriteBack = 16 * 1024 * 1024;
// From this many bytes on, a job goes through the pipeline.
constexpr qint64 kPipelineFrom = 8 * 1024 * 1024;

// Starts writing back each finished 16 MiB of the output, so that the sync
// before it replaces the destination has little left to wait for.
void startWriteBack(QFileDevice &out, qint64 before, qint64 after)
{
    if (out.handle() >= 0 && before / kWriteBack != after / kWriteBack) {
        const qint64 end = after / kWriteBack * kWriteBack;
        ::sync_file_range(out.handle(), end - kWriteBack, kWriteBack, SYNC_FILE_RANGE_WRITE);
    }
}

} // namespace

QELCryptoThread::QELCryptoThread() : QThread(nullptr), m_key(QELKey::fromBytes(QByteArray())) {}

QELCryptoThread::~QELCryptoThread()
{
    m_cancel.store(true);
    wait();
}

void QELCryptoThread::setKey(const QELKey &key, QELCipher cipher)
{
    if (isRunning()) {
        QELLOG(Error) << "crypto worker busy: key change refused";
        return;
    }
    m_key = key;
    m_cipher = cipher;
}

void QELCryptoThread::run()
{
    m_result.store(Done);
    m_cancel.store(false);
    m_outputSize.store(0);
    m_output.reset();
    m_keepNow = m_keepOutput && m_here && m_mode == Encrypt;
    m_keepOutput = false;
    int r;
    switch (m_mode) {
    case Encrypt:
        r = encrypt(m_source, m_destination);
        break;
    case Decrypt:
        r = decrypt(m_source, m_destination);
        break;
    default:
        QELLOG(Error) << "unknown crypto function:" << m_mode;
        r = 1;
        break;
    }
    if (r > 0)
        m_result.store(m_cancel.load() ? Cancelled : Failed);
    // Only this job keeps its output, never a later direct call.
    m_keepNow = false;
}

bool QELCryptoThread::runHere()
{
    if (isRunning())
        return false;
    m_here = true;
    run();
    m_here = false;
    return true;
}

std::unique_ptr<QSaveFile> QELCryptoThread::takeOutput()
{
    if (isRunning())
        return nullptr;
    return std::move(m_output);
}

int QELCryptoThread::encrypt(const QString &source, const QString &destination)
{
    QELLOG(Debug) << "threaded encrypting" << source << "to" << destination;
    QFile in;
    QString error;
    qint64 size = 0;
    if (!FileUtils::openRegularFile(in, source, &error, &size)) {
        emit QELFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, error));
        return 1;
    }
    auto output = std::make_unique<QSaveFile>(destination);
    QSaveFile &out = *output;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        emit QELCryptToError(
            tr("Cannot open file for write %1\nError: %2").arg(destination, out.errorString()));
        return 2;
    }
    unsigned char iv[16] = {};
    if (!QELCrypto::randomBytes(iv, QELCrypto::IvLength)) {
        QELLOG(Error) << "Could not create random bytes.";
        out.cancelWriting();
        return 3;
    }
    if (QELCrypto::writeFileHeader(&out, iv, m_created, m_name, m_cipher, m_key) != 0) {
        QELLOG(Error) << "error during writeFileHeader";
        out.cancelWriting();
        return 4;
    }

    const int code =
        pump(in, out, out.pos(), size + QELCrypto::HeaderSize, iv, true, 5, !m_keepNow);
    if (code == 0 && m_keepNow)
        m_output = std::move(output);
    return code;
}

int QELCryptoThread::decrypt(const QString &source, const QString &destination)
{
    QELLOG(Debug) << "threaded decrypting" << source << "to" << destination;
    QFile in;
    QString error;
    qint64 total = 0;
    if (!FileUtils::openRegularFile(in, source, &error, &total)) {
        emit QELFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, error));
        return 1;
    }
    // A file that cannot hold a header is refused before anything is written.
    unsigned char iv[16] = {};
    if (total < QELCrypto::HeaderSize || QELCrypto::readFileHeader(&in, iv) != 0) {
        QELLOG(Error) << "Error during readFileHeader" << total;
        return 3;
    }
    // QSaveFile writes where a link points: a link at the destination is
    // never written through (the caller replaces it as itself).
    if (QFileInfo(destination).isSymLink()) {
        emit QELCryptToError(tr("Cannot open file for write %1\nError: %2")
                                 .arg(destination, tr("The destination is a link")));
        return 2;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        emit QELCryptToError(
            tr("Cannot open file for write %1\nError: %2").arg(destination, out.errorString()));
        return 2;
    }

    return pump(in, out, in.pos(), total, iv, false, 3);
}

int QELCryptoThread::pump(QFile &in, QSaveFile &out, qint64 position, qint64 total,
                          const unsigned char *iv, bool encrypting, int cancelledCode, bool commit)
{
    // Encrypting and decrypting are the same transform.
    Q_UNUSED(encrypting);
    QElapsedTimer clock;
    clock.start();
    int last = 0;
    emit progress(0);
    int code = 0;
    if (total - position >= kPipelineFrom) {
        // A large file: read, cipher and write overlap, the cipher on
        // several cores.
        const qint64 start = position;
        qint64 before = out.pos();
        CipherPipeline pipeline(m_key, m_cipher, iv);
        // The source's bytes left (total and position count the output's
        // header when encrypting, the input's when decrypting).
        const qint64 length = qMax<qint64>(total - position, 0);
        const auto result = pipeline.run(in, length, out, quint64(position), [&](qint64 written) {
            startWriteBack(out, before, out.pos());
            before = out.pos();
            const qint64 at = start + written;
            const int percent = total > 0 ? int(qMin<qint64>(at * 100 / total, 100)) : 100;
            if (percent != last && (clock.elapsed() > 100 || percent == 100)) {
                emit progress(percent);
                clock.restart();
                last = percent;
            }
            return !m_cancel.load();
        });
        if (result == CipherPipeline::Cancelled)
            code = cancelledCode;
        else if (result != CipherPipeline::Done)
            code = 4;
        if (code == 0 && last != 100)
            emit progress(100);
        return finish(out, code, commit);
    }
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    qint64 used = 0;
    unsigned char *data = reinterpret_cast<unsigned char *>(buffer.get());
    // One AES context for the whole job.
    const std::unique_ptr<QELAes> aes = QELCrypto::aesFor(m_key);
    for (;;) {
        // Up to the size the source had when it was opened: a read past it
        // would only find its end.
        const qint64 want = qMin<qint64>(kChunk, qMax<qint64>(total - position, 0));
        const qint64 n = want > 0 ? in.read(buffer.get(), want) : 0;
        // Only what was read needs wiping at the end (a small file fills
        // little of the buffer).
        used = qMax(used, n);
        if (n < 0) {
            QELLOG(Error) << "error reading file" << in.errorString();
            code = 4;
            break;
        }
        if (n > 0) {
            if (!QELCrypto::blockTransform(aes.get(), data, size_t(n), quint64(position), iv,
                                           m_cipher, m_key)) {
                code = 4;
                break;
            }
            if (out.write(buffer.get(), n) != n) {
                QELLOG(Error) << "error writing file" << out.errorString();
                code = 4;
                break;
            }
            startWriteBack(out, out.pos() - n, out.pos());
            position += n;
        }
        const int percent = total > 0 ? int(qMin<qint64>(position * 100 / total, 100)) : 100;
        if (percent != last && (clock.elapsed() > 100 || percent == 100)) {
            emit progress(percent);
            clock.restart();
            last = percent;
        }
        if (m_cancel.load()) {
            code = cancelledCode;
            break;
        }
        if (n < kChunk || position >= total)
            break;
    }
    OPENSSL_cleanse(buffer.get(), size_t(used));
    return finish(out, code, commit);
}

int QELCryptoThread::finish(QSaveFile &out, int code, bool commit)
{
    if (code != 0) {
        out.cancelWriting();
        return code;
    }
    // Written from the start in order: the position is the size.
    m_outputSize.store(out.pos());
    if (!commit)
        return 0;
    if (!out.commit()) {
        QELLOG(Error) << "error writing file" << out.errorString();
        return 4;
    }
    return 0;
}
