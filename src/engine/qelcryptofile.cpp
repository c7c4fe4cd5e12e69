/*
 * Implements the encrypted container: a QFile whose writes are encrypted with the layered
 * counter-mode transform at absolute file positions and whose reads are decrypted the same way.
 * Opening for writing creates a locked temporary sibling and writes a 24-byte header whose first
 * 20 bytes stay plain, the key check at 20 being the first encrypted write; commit() syncs that
 * file and renames it over the target. Opening for reading checks the header and the key. Once the
 * key is set up, readData and writeData bypass QFile through pread/pwrite and share a decrypted
 * read-ahead and an encrypted pending-write buffer, which seek, size, resize, flush and commit
 * write out first.
 */
#include "qelcryptofile.h"

#include "core/qellogger.h"
#include "engine/qelaes.h"
#include "engine/qelcipherprops.h"
#include "engine/qelcrypto.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Byte order is fixed little-endian whatever the host, so headers read the same on every machine;
// getLE32 is the exact inverse.
void putLE32(unsigned char *p, quint32 v)
{
    p[0] = uchar(v);
    p[1] = uchar(v >> 8);
    p[2] = uchar(v >> 16);
    p[3] = uchar(v >> 24);
}

quint32 getLE32(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Syncs the directory entry so a completed rename survives a crash; a folder that cannot be opened
// is silently skipped.
void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Size of the read-ahead, the threshold for direct reads and the point at which pending writes are
// flushed.
constexpr qint64 kBuffer = 64 * 1024;

} // namespace

QELCryptoFile::QELCryptoFile(const QString &name) : QFile(name) {}

QELCryptoFile::~QELCryptoFile()
{
    // While writing, close() commits, so destroying an open writer still replaces the target; the
    // outcome is lost then.
    if (isOpen())
        close();
    resetKey();
}

int QELCryptoFile::open(QIODevice::OpenMode mode, QELCipher cipher, QELKey key,
                        unsigned int version)
{
    // Forwards to the pointer overload using the locals, so reading through this overload updates
    // only its copies.
    return open(mode, &cipher, key, &version);
}

int QELCryptoFile::open(QIODevice::OpenMode mode, QELCipher *cipher, QELKey key,
                        unsigned int *version)
{
    // An earlier open for writing is committed here by close(), not dropped.
    if (isOpen())
        close();
    resetKey();
    m_writeFailed = false;
    m_readFailed = false;
    // WriteOnly takes precedence, so ReadWrite opens for writing; arguments are checked before any
    // temporary file exists, so BadMode creates nothing.
    if (mode & QIODevice::WriteOnly) {
        if (!cipher || !QELCipherProps::isValid(*cipher)) {
            QELLOG(Error) << "QELCryptoFile: cannot write cipher" << (cipher ? int(*cipher) : -1);
            return BadMode;
        }
        if (key.size() < QELCipherProps::bytesOf(*cipher)) {
            QELLOG(Error) << "QELCryptoFile: key of" << key.size() << "bytes too short for cipher"
                          << int(*cipher);
            return BadMode;
        }
        return openForWriting(mode, *cipher, key, version ? *version : 1u);
    }
    if (mode & QIODevice::ReadOnly)
        return openForReading(mode, cipher, key, version);
    return BadMode;
}

int QELCryptoFile::openForWriting(QIODevice::OpenMode mode, QELCipher cipher, const QELKey &key,
                                  unsigned int version)
{
    // A fresh temporary sibling, so that a failure never touches the file.
    const QString target = fileName();
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // NewOnly refuses an existing file, so a name collision cannot overwrite another writer's
    // sibling; ReadOnly is kept when the caller asked for it.
    const QIODevice::OpenMode tempMode = (mode & QIODevice::ReadOnly) | QIODevice::WriteOnly |
                                         QIODevice::NewOnly | QIODevice::Unbuffered;
    bool opened = false;
    // Retries with a new name only when the open failed because the name was taken; any other
    // failure ends the loop. Example: generate() returning 42 gives ".index.dat.0000002a.tmp" for
    // index.dat.
    for (int attempt = 0; attempt < 16 && !opened; ++attempt) {
        const QString temp = folder + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                             QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                      QLatin1Char('0')) +
                             QStringLiteral(".tmp");
        setFileName(temp);
        opened = QFile::open(tempMode);
        if (!opened && QFileInfo::exists(temp))
            continue;
        break;
    }
    if (!opened) {
        QELLOG(Error) << "QELCryptoFile: cannot open for writing" << target << errorString();
        setFileName(target);
        return OpenFailed;
    }
    m_target = target;
    // Tells the clean-up of stale siblings that this one is alive.
    ::flock(handle(), LOCK_EX | LOCK_NB);
    // Copies the target's permissions so the renamed file keeps them.
    if (info.exists())
        setPermissions(QFile::permissions(target));

    unsigned char head[20];
    putLE32(head, Magic);
    putLE32(head + 4, version);
    putLE32(head + 8, quint32(qint32(cipher)));
    // Magic, version and cipher go out in one write; encryption is still off, so they stay plain.
    if (write(reinterpret_cast<const char *>(head), 12) != 12) {
        QELLOG(Error) << "QELCryptoFile: cannot write the header" << errorString();
        discardTemporary();
        return OpenFailed;
    }
    if (!QELCrypto::randomBytes(m_iv, 8)) {
        QELLOG(Error) << "Could not create random bytes.";
        discardTemporary();
        return Unreadable;
    }
    // Short-circuit order matters: the IV is written plain first, and only then does setUpKey
    // switch encryption on.
    if (write(reinterpret_cast<const char *>(m_iv), 8) != 8 || !setUpKey(cipher, key)) {
        QELLOG(Error) << "QELCryptoFile: cannot write the header" << errorString();
        discardTemporary();
        return OpenFailed;
    }
    putLE32(head, Magic);
    // This write goes through writeData with encryption on, so the magic lands at position 20
    // under the layered transform and serves as the key check.
    if (write(reinterpret_cast<const char *>(head), 4) != 4) {
        QELLOG(Error) << "QELCryptoFile: cannot write the header" << errorString();
        discardTemporary();
        return OpenFailed;
    }
    return Ok;
}

int QELCryptoFile::openForReading(QIODevice::OpenMode mode, QELCipher *cipher, const QELKey &key,
                                  unsigned int *version)
{
    // Truncate and Append are removed so that opening for reading never alters the file.
    if (!QFile::open((mode & ~(QIODevice::Truncate | QIODevice::Append)) | QIODevice::Unbuffered))
        return OpenFailed;
    unsigned char head[20];
    if (read(reinterpret_cast<char *>(head), 4) != 4) {
        QFile::close();
        return Unreadable;
    }
    if (getLE32(head) != Magic) {
        QFile::close();
        return NotContainer;
    }
    if (read(reinterpret_cast<char *>(head + 4), 4) != 4) {
        QFile::close();
        return Unreadable;
    }
    if (version)
        *version = getLE32(head + 4);
    if (read(reinterpret_cast<char *>(head + 8), 4) != 4) {
        QFile::close();
        return Unreadable;
    }
    const qint32 stored = qint32(getLE32(head + 8));
    // The caller receives the stored cipher even when it is invalid and the open fails.
    if (cipher)
        *cipher = QELCipher(stored);
    // A damaged or crafted cipher field must not drive the key set-up.
    if (!QELCipherProps::isValid(stored)) {
        QELLOG(Error) << "QELCryptoFile: invalid cipher in header" << stored;
        QFile::close();
        return Unreadable;
    }
    if (read(reinterpret_cast<char *>(m_iv), 8) != 8) {
        QFile::close();
        return Unreadable;
    }
    // A key too short for the stored cipher is reported as WrongKey, like a failed key check.
    if (key.size() < QELCipherProps::bytesOf(stored)) {
        QELLOG(Error) << "QELCryptoFile: key of" << key.size() << "bytes too short for cipher"
                      << stored;
        QFile::close();
        resetKey();
        return WrongKey;
    }
    if (!setUpKey(QELCipher(stored), key)) {
        QFile::close();
        resetKey();
        return OpenFailed;
    }
    unsigned char check[4];
    // Encryption is already on, so this read is decrypted, and it also fills the read-ahead from
    // position 20 for the payload reads that follow.
    if (read(reinterpret_cast<char *>(check), 4) != 4) {
        QFile::close();
        resetKey();
        return Unreadable;
    }
    if (getLE32(check) != Magic) {
        QFile::close();
        resetKey();
        return WrongKey;
    }
    return Ok;
}

bool QELCryptoFile::setUpKey(QELCipher cipher, const QELKey &key)
{
    const QELCipherProps props(cipher);
    // Derives key material of the cipher's bit length; the AES context takes its first 16 bytes
    // and the later bytes give the extra layers' prefixes.
    m_material = key.deriveKey(props.lengthInBits());
    if (m_material.size() != props.lengthInBytes())
        return false;
    m_aes.reset(new QELAes(reinterpret_cast<const unsigned char *>(m_material.constData())));
    if (!m_aes->isValid())
        return false;
    m_layers = props.layers();
    m_encrypt = true;
    return true;
}

void QELCryptoFile::resetKey()
{
    dropReadAhead();
    m_pending.clear();
    m_encrypt = false;
    m_aes.reset();
    // Cleanses only an unshared buffer: calling data() on a shared one would detach and wipe just
    // a copy.
    if (!m_material.isEmpty() && m_material.isDetached())
        OPENSSL_cleanse(m_material.data(), size_t(m_material.size()));
    m_material.clear();
    m_layers = 0;
}

// Closes and deletes the temporary sibling, restores the target name and wipes the key, leaving
// the old container as it was.
void QELCryptoFile::discardTemporary()
{
    const QString temp = fileName();
    QFile::close();
    QFile::remove(temp);
    if (!m_target.isEmpty())
        setFileName(m_target);
    m_target.clear();
    resetKey();
}

bool QELCryptoFile::commit()
{
    // No temporary sibling means reading or not open: commit just closes and reports success.
    if (m_target.isEmpty()) {
        if (isOpen())
            QFile::close();
        resetKey();
        return true;
    }
    // flushPending also reports an earlier failed write, because m_writeFailed stays set once set.
    bool ok = isOpen() && flushPending() && error() == QFileDevice::NoError;
    if (ok && ::fsync(handle()) != 0) {
        QELLOG(Error) << "QELCryptoFile: sync failed" << m_target << std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        QELLOG(Error) << "QELCryptoFile: write failed, keeping" << m_target << errorString();
        discardTemporary();
        return false;
    }
    const QString temp = fileName();
    QFile::close();
    // rename replaces the target in one step, so readers see either the old or the new container,
    // never a partial one.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_target).constData()) !=
        0) {
        QELLOG(Error) << "QELCryptoFile: cannot replace" << m_target << std::strerror(errno);
        QFile::remove(temp);
        ok = false;
    } else {
        // Stale siblings are removed only after a successful replace; this writer's own sibling no
        // longer exists under its temporary name.
        syncFolder(QFileInfo(m_target).absolutePath());
        removeStaleSiblings(m_target);
    }
    setFileName(m_target);
    m_target.clear();
    resetKey();
    return ok;
}

void QELCryptoFile::cancelWriting()
{
    if (!m_target.isEmpty())
        discardTemporary();
}

void QELCryptoFile::close()
{
    if (!m_target.isEmpty()) {
        commit();
        return;
    }
    if (isOpen())
        QFile::close();
    resetKey();
}

void QELCryptoFile::removeStaleSiblings(const QString &target)
{
    const QFileInfo info(target);
    // The directory filter's wildcard matches any middle part; this pattern narrows it to exactly
    // eight lowercase hex digits, as openForWriting generates them.
    const QRegularExpression pattern(QStringLiteral("^\\.") +
                                     QRegularExpression::escape(info.fileName()) +
                                     QStringLiteral("\\.[0-9a-f]{8}\\.tmp$"));
    // A vault folder may hold many files: filtered and unsorted.
    const QDir folder(info.absolutePath(), QStringLiteral(".") + info.fileName() +
                                               QStringLiteral(".*.tmp"),
                      QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System);
    const QStringList names = folder.entryList();
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        // Never through a link, never blocking on something that is no file.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Deletes only a regular file whose lock can be taken at once, that is, one no writer
        // holds open.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (::unlink(path.constData()) == 0)
                QELLOG(Info) << "removed a temporary file left by an interrupted save" << name;
        }
        ::close(fd);
    }
}

bool QELCryptoFile::seek(qint64 pos)
{
    // Writes out collected bytes before the position moves, so a later plain QFile operation sees
    // them.
    if (!flushPending())
        return false;
    return QFile::seek(pos);
}

qint64 QELCryptoFile::size() const
{
    // Makes the reported size include collected bytes; a failed flush stays recorded in
    // m_writeFailed for commit to report.
    const_cast<QELCryptoFile *>(this)->flushPending();
    return QFile::size();
}

bool QELCryptoFile::resize(qint64 sz)
{
    if (!flushPending())
        return false;
    // Truncated bytes may still sit decrypted in the read-ahead, so it is dropped.
    dropReadAhead();
    return QFile::resize(sz);
}

bool QELCryptoFile::flush()
{
    return flushPending() && QFile::flush();
}

bool QELCryptoFile::rawWrite(qint64 at, const char *data, qint64 len)
{
    while (len > 0) {
        const ssize_t w = ::pwrite(handle(), data, size_t(len), at);
        if (w < 0 && errno == EINTR)
            continue;
        // A zero-byte write would otherwise loop forever; it is reported as no space and makes the
        // failure sticky.
        if (w <= 0) {
            setErrorString(QString::fromLocal8Bit(std::strerror(w < 0 ? errno : ENOSPC)));
            m_writeFailed = true;
            return false;
        }
        data += w;
        len -= w;
        at += w;
    }
    return true;
}

qint64 QELCryptoFile::rawRead(qint64 at, char *data, qint64 len)
{
    qint64 done = 0;
    while (done < len) {
        const ssize_t r = ::pread(handle(), data + done, size_t(len - done), at + done);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return -1;
        }
        // End of file: returns the count so far, which may be short of len.
        if (r == 0)
            break;
        done += r;
    }
    return done;
}

bool QELCryptoFile::flushPending()
{
    // With nothing collected, still reports an earlier failed write.
    if (m_pending.isEmpty())
        return !m_writeFailed;
    const bool ok = rawWrite(m_pendingAt, m_pending.constData(), m_pending.size());
    m_pending.clear();
    return ok;
}

void QELCryptoFile::dropReadAhead()
{
    if (!m_readAhead.isEmpty() && m_readAhead.isDetached())
        OPENSSL_cleanse(m_readAhead.data(), size_t(m_readAhead.size()));
    m_readAhead.clear();
}

bool QELCryptoFile::decrypt(qint64 at, char *data, qint64 len)
{
    // Counter mode makes encryption the same operation, so writeData uses this too; the position
    // must be the byte's absolute file offset.
    return QELCrypto::layeredTransform(*m_aes, m_iv, m_material, m_layers, quint64(at),
                                       reinterpret_cast<unsigned char *>(data), size_t(len));
}

// With encryption on, transfers go through pread/pwrite at the logical
// position: a data stream makes many transfers of a few bytes, so reads are
// served from a decrypted read-ahead of up to 64 KiB and contiguous writes
// are collected (encrypted) up to 64 KiB before they reach the file.
qint64 QELCryptoFile::readData(char *data, qint64 maxlen)
{
    // Without a key, as while the header is read, bytes pass through QFile untouched.
    if (!m_encrypt) {
        const qint64 r = QFile::readData(data, maxlen);
        if (r < 0)
            m_readFailed = true;
        return r;
    }
    if (!flushPending()) {
        m_readFailed = true;
        return -1;
    }
    const qint64 p = pos();
    qint64 done = 0;
    // Example: a 4-byte read at 24 finds no read-ahead, fills 64 KiB from 24 and decrypts it; the
    // next loop copies bytes 0-3 of it, and a following read at 28 is served from offset 4.
    while (done < maxlen) {
        const qint64 at = p + done;
        const qint64 offset = at - m_readAheadAt;
        if (offset >= 0 && offset < m_readAhead.size()) {
            const qint64 n = qMin(maxlen - done, qint64(m_readAhead.size()) - offset);
            std::memcpy(data + done, m_readAhead.constData() + offset, size_t(n));
            done += n;
            continue;
        }
        dropReadAhead();
        // A read of at least 64 KiB skips the read-ahead and ends after one direct transfer, short
        // at the end of the file.
        if (maxlen - done >= kBuffer) {
            // Large reads go straight into the caller's buffer.
            const qint64 n = rawRead(at, data + done, maxlen - done);
            if (n < 0 || (n > 0 && !decrypt(at, data + done, n))) {
                // Wipes the plaintext already placed in the caller's buffer before failing.
                OPENSSL_cleanse(data, size_t(done + qMax<qint64>(n, 0)));
                m_readFailed = true;
                return -1;
            }
            done += n;
            break;
        }
        m_readAhead.resize(int(kBuffer));
        const qint64 n = rawRead(at, m_readAhead.data(), kBuffer);
        if (n < 0) {
            m_readAhead.clear();
            OPENSSL_cleanse(data, size_t(done));
            m_readFailed = true;
            return -1;
        }
        m_readAhead.resize(int(n));
        m_readAheadAt = at;
        if (n > 0 && !decrypt(at, m_readAhead.data(), n)) {
            dropReadAhead();
            OPENSSL_cleanse(data, size_t(done));
            m_readFailed = true;
            return -1;
        }
        if (n == 0)
            break; // end of file
    }
    return done;
}

qint64 QELCryptoFile::writeData(const char *data, qint64 len)
{
    if (!m_encrypt) {
        const qint64 w = QFile::writeData(data, len);
        if (w != len)
            m_writeFailed = true;
        return w;
    }
    if (m_writeFailed)
        return -1;
    // The cached plaintext may cover the bytes about to be overwritten.
    dropReadAhead();
    const qint64 p = pos();
    // Pending bytes must stay contiguous: a write elsewhere first flushes them to their own
    // position.
    if (!m_pending.isEmpty() && p != m_pendingAt + m_pending.size() && !flushPending())
        return -1;
    if (m_pending.isEmpty())
        m_pendingAt = p;
    const int before = m_pending.size();
    m_pending.append(data, int(len));
    // Encrypts only the appended part, at its absolute position p.
    if (!decrypt(p, m_pending.data() + before, len)) {
        m_pending.clear();
        m_writeFailed = true;
        return -1;
    }
    // Flushes once 64 KiB are collected; a failure here leaves m_writeFailed set, so later writes
    // and commit fail.
    if (m_pending.size() >= kBuffer && !flushPending())
        return -1;
    return len;
}
