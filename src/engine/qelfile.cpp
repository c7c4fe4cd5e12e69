/*
 * Manages one vault file item whose encrypted copy lives in the vault folder, under a path built
 * from the item's id. encrypt() and decrypt() move whole files into and out of the copy, either
 * directly through FileCipher or through a QELCryptoThread job that runs inline for small files
 * and otherwise is polled while events are processed. open(), read(), write(), seek(), pos() and
 * resize() give random access to the content, which starts after a 512-byte header holding the IV.
 * Each block is transformed using its file offset. Changes set m_changed, and close() or
 * commitChanges() turn that flag into a new modified date and a vault save request.
 */
#include "engine/qelfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>

#include <openssl/rand.h>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/filecipher.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptothread.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"

namespace
{
// Content begins this many bytes into every copy, so sizes subtract it and seek()/pos() shift by
// it; for example, a 1536-byte copy holds 1024 bytes of content.
constexpr qint64 HeaderSize = 512;

// Runs a job on the crypto worker while the GUI keeps processing events.
void runWorker(QELCryptoThread *worker, qint64 sourceSize)
{
    // One job at a time: a second job would take the running job's result
    // as its own.
    if (worker->isRunning())
        throw QELException(QELFile::tr("Another file is being encrypted or decrypted."));
    // A small file is done here at once: a batch of them must not pay for a
    // thread, and its scheduling, per file.
    if (sourceSize >= 0 && sourceSize <= QELCryptoThread::SmallJobBytes && worker->runHere())
        return;
    // Reached for sources over SmallJobBytes or of unknown (negative) size. For example, a
    // 1048576-byte file runs inline, while a 1048577-byte one gets the thread.
    worker->start();
    // Polls every 10 ms at most, but returns as soon as the job has ended:
    // a batch of small files must not pay a fixed sleep per file.
    while (!worker->wait(10))
        QCoreApplication::processEvents();
}
} // namespace

// Every file item needs a parent; the check throws before the parent is set.
QELFile::QELFile(QELItem *parentItem) : QELItem(QStringLiteral("file"))
{
    if (!parentItem)
        throw QELException(tr("File without a container."));
    parent = parentItem;
}

// Same parent check, but the base item is built with the Unstamped tag.
QELFile::QELFile(QELItem *parentItem, Unstamped) : QELItem(QStringLiteral("file"), Unstamped())
{
    if (!parentItem)
        throw QELException(tr("File without a container."));
    parent = parentItem;
}

QELFile::QELFile(QELItem *parentItem, const QString &sourcePath)
    : QELFile(parentItem, QFileInfo(sourcePath))
{
}

// Names the item after the source file, creates its copy's folder and takes the source's dates; it
// does not encrypt anything.
QELFile::QELFile(QELItem *parentItem, const QFileInfo &source) : QELFile(parentItem)
{
    const QString sourcePath = source.filePath();
    QString name = FileUtils::getFileName(sourcePath);
    if (!QELItemNameValidator::validate(name))
        throw QELException(tr("Invalid file name."));
    if (auto *container = qobject_cast<QELItemContainer *>(parentItem)) {
        // A name clash in a container is logged and resolved with a generated name rather than
        // refused.
        if (container->getItem(name)) {
            QELLOG(Error) << "Name already exists";
            name = container->generateName(name);
        }
    }
    SetName(name);
    const QString copy = getFullPhysicalFileName();
    if (!copy.isEmpty()) {
        FileUtils::makePath(QFileInfo(copy).absolutePath());
        // Lets the first threaded encrypt() skip its mkdir, since the folder was just made.
        m_folderMade = true;
    }
    // Dates of the source file; a bare name (the drive's new files) is not
    // looked up relative to the working folder.
    if (source.isAbsolute())
        setSourceDates(source);
    else
        setDatesDirect(QDateTime(), QDateTime());
}

QELFile::~QELFile()
{
    if (m_file && m_file->isOpen())
        m_file->close();
}

// Spreads copies over subfolders named by the first two characters of the id's file name, so a
// name starting "ab" goes to <folder>/ab/<name>. An empty folder gives an empty path, which every
// caller treats as failure.
QString QELFile::physicalFileName(const QString &vaultFolder, const QUuid &id)
{
    if (vaultFolder.isEmpty())
        return QString();
    const QString h = FileUtils::UuidToFileName(id);
    return vaultFolder + QLatin1Char('/') + h.left(2) + QLatin1Char('/') + h;
}

// Returns an empty string, after logging, when there is no vault or the vault reports no folder.
QString QELFile::getFullPhysicalFileName() const
{
    QELItem *v = nullptr;
    if (getVault(&v) != 0) {
        QELLOG(Error) << "getFullPhysicalFileName failed";
        return QString();
    }
    const QString folder = static_cast<QELVault *>(v)->getFullPhysicalVaultPath();
    if (folder.isEmpty()) {
        QELLOG(Error) << "getFullPhysicalFileName failed";
        return QString();
    }
    return physicalFileName(folder, GetId());
}

// Writes *vault only on success; on false the caller's pointer is left as it was.
bool QELFile::vaultKey(QELVault **vault) const
{
    QELItem *v = nullptr;
    if (getVault(&v) != 0)
        return false;
    *vault = static_cast<QELVault *>(v);
    return true;
}

// Content size is the copy's size minus the header and never goes below zero; for example, 512
// gives 0 and 2560 gives 2048.
void QELFile::updateSizesFromCopy(const QString &copy)
{
    const qint64 size = QFileInfo(copy).size();
    SetCurrentSize(quint64(size));
    SetOriginalSize(size > HeaderSize ? quint64(size - HeaderSize) : 0);
}

// Encrypts in the calling thread, with no progress or cancel, then reads both sizes and the dates
// back from disk.
void QELFile::encrypt(const QString &sourcePath)
{
    if (!QFileInfo::exists(sourcePath))
        throw QELException(tr("File %1 does not exist").arg(sourcePath));
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        throw QELException(tr("Encryption failed."));
    }
    const QString copy = getFullPhysicalFileName();
    if (copy.isEmpty())
        throw QELException(tr("Encryption failed."));
    FileUtils::makePath(QFileInfo(copy).absolutePath());
    // FileCipher replaces the copy only with a complete new one.
    const int r = FileCipher::encryptFile(sourcePath, copy, vault->cipher, vault->key);
    if (r != 0) {
        QELLOG(Error) << "encryption failed" << sourcePath << r;
        throw QELException(tr("Encryption failed."));
    }
    SetOriginalSize(quint64(FileUtils::size(sourcePath)));
    SetCurrentSize(quint64(FileUtils::size(copy)));
    // The source's modified time becomes both the dated modified time and the item's modified
    // date.
    const QDateTime modified = FileUtils::modified(sourcePath);
    setDatesDirect(FileUtils::created(sourcePath), modified);
    SetModifiedDate(modified);
}

void QELFile::encrypt(const QString &sourcePath, QELCryptoThread *worker)
{
    encrypt(QFileInfo(sourcePath), worker);
}

// Sets up the worker's job from the vault's key and cipher and the item's created date, then runs
// it. Sizes and dates are set only when the result is Done.
void QELFile::encrypt(const QFileInfo &before, QELCryptoThread *worker)
{
    const QString sourcePath = before.filePath();
    if (!before.exists())
        throw QELException(tr("File %1 does not exist").arg(sourcePath));
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        throw QELException(tr("Encryption failed."));
    }
    if (!worker)
        throw QELException(tr("Invalid Crypto Worker."));
    const QString copy = getFullPhysicalFileName();
    if (copy.isEmpty())
        throw QELException(tr("Encryption failed."));
    // The copy's folder: made by the constructor of a new item; else one
    // mkdir tells whether it is there.
    const QString folder = QFileInfo(copy).absolutePath();
    // One mkdir covers the usual case. makePath builds the whole chain only when mkdir fails for a
    // reason other than EEXIST.
    if (!m_folderMade && ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 &&
        errno != EEXIST)
        FileUtils::makePath(folder);
    // Cleared so that any later encrypt of this item checks the folder again.
    m_folderMade = false;

    const QString full = GetFullPath();
    // The header name is the full path from its first slash; for example, "v/docs/a.txt" becomes
    // "/docs/a.txt". A path with no slash is stored whole.
    const int slash = full.indexOf(QLatin1Char('/'));
    worker->setKey(vault->key, vault->cipher);
    worker->setCreated(GetCreatedDate());
    worker->setSource(sourcePath);
    worker->setDestination(copy); // replaced only when the job completes
    worker->setName(slash >= 0 ? full.mid(slash) : full);
    // 0 is QELCryptoThread::Encrypt.
    worker->setMode(0);
    // The size is taken from the QFileInfo read before the job, so it decides whether the job runs
    // inline.
    runWorker(worker, before.size());

    // The job's result decides, not the cancel flag: a cancel that came after
    // the job's last check found the new copy already in place.
    if (worker->result() == QELCryptoThread::Cancelled)
        return;
    // Failed, or any other result that is not Done, throws; a cancel returns above without
    // touching sizes or dates.
    if (worker->result() != QELCryptoThread::Done) {
        QELLOG(Error) << "encryption failed" << sourcePath << worker->result();
        throw QELException(tr("Encryption failed."));
    }
    // The look at the source taken before the job gives its size and dates.
    SetOriginalSize(quint64(qMax<qint64>(before.size(), 0)));
    // outputSize() is the final write position recorded by the worker, so the copy is not looked
    // up again.
    SetCurrentSize(quint64(worker->outputSize()));
    setSourceDates(before);
}

void QELFile::setSourceDates(const QFileInfo &source)
{
    // Many Linux file systems (or kernels) do not report a birth time.
    const QDateTime modified = source.lastModified();
    const QDateTime birth = source.birthTime();
    // With no birth time, created is set equal to modified.
    setDatesDirect(birth.isValid() ? birth : modified, modified);
}

// Decrypts in the calling thread through FileCipher, then stamps the destination with the item's
// modified date.
void QELFile::decrypt(const QString &destinationPath)
{
    const QString copy = getFullPhysicalFileName();
    if (copy.isEmpty() || !QFileInfo::exists(copy))
        throw QELException(tr("Encrypted file doesn't exist."));
    // An existing destination is not removed first: the cipher writes a
    // temporary sibling and renames it over the destination only once the
    // whole file is decrypted, so a failure leaves the old file whole.
    if (QFileInfo(destinationPath).isDir()) {
        // A folder at the destination is reported with the locked-file message. The text goes
        // through Latin-1 and back, so characters outside Latin-1 are replaced.
        const QString text = tr("File [%1] is locked.\nPlease close the application which is "
                                "locking that file and then try again.")
                                 .arg(destinationPath);
        throw QELException(QString::fromLatin1(text.toLatin1()));
    }
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed d";
        throw QELException(tr("Decryption failed."));
    }
    const int r = FileCipher::decryptFile(copy, destinationPath, vault->cipher, vault->key);
    if (r != 0) {
        QELLOG(Error) << "decryption failed" << copy << r;
        throw QELException(tr("Decryption failed."));
    }
    FileUtils::setModificationTime(destinationPath, GetModifiedDate());
}

// Threaded counterpart of the synchronous decrypt(); the destination's dates are left as the
// worker wrote them.
void QELFile::decrypt(const QString &destinationPath, QELCryptoThread *worker)
{
    const QString copy = getFullPhysicalFileName();
    const QFileInfo copyInfo(copy);
    if (copy.isEmpty() || !copyInfo.exists())
        throw QELException(tr("Encrypted file doesn't exist."));
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        throw QELException(tr("Decryption failed."));
    }
    if (!worker)
        throw QELException(tr("Invalid Crypto Worker."));
    worker->setKey(vault->key, vault->cipher);
    worker->setSource(copy);
    worker->setDestination(destinationPath);
    // 1 is QELCryptoThread::Decrypt.
    worker->setMode(1);
    // The copy's size, header included, decides whether the job runs inline.
    runWorker(worker, copyInfo.size());
    // Any result other than Done, including Cancelled, throws here, unlike the threaded encrypt.
    if (worker->result() != 0)
        throw QELException(tr("Decryption failed."));
}

// An empty copy or a truncating open gets a fresh header. Otherwise the existing header is read to
// load m_iv, and the file is reopened in the requested mode when writing is asked for.
bool QELFile::open(QIODevice::OpenMode mode)
{
    // Resets per-open state, so a reused item never carries the previous IV or change flag.
    m_changed = false;
    memset(m_iv, 0, sizeof m_iv);
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        return false;
    }
    const QString copy = getFullPhysicalFileName();
    if (copy.isEmpty()) {
        QELLOG(Error) << "getVault failed";
        return false;
    }
    if (!m_file)
        m_file = std::make_unique<QFile>();
    m_file->setFileName(copy);
    const qint64 size = QFileInfo(copy).size();
    const bool truncate = mode & QIODevice::Truncate;

    if (size == 0 || truncate) {
        // A new copy: a truncating open writes a fresh header with a new IV
        // at once, so no write can land where the header belongs.
        if (mode & QIODevice::WriteOnly)
            FileUtils::makePath(QFileInfo(copy).absolutePath());
        if (!m_file->open(mode | (truncate ? QIODevice::Truncate : QIODevice::NotOpen))) {
            QELLOG(Error) << "cannot open file" << copy;
            throw QELException(QStringLiteral("cannot open file ") + copy);
        }
        // Only the first 8 bytes of m_iv are drawn at random; the rest keep the zeros set above.
        if (RAND_bytes(m_iv, 8) != 1) {
            QELLOG(Error) << "Could not create random bytes.";
            m_file->close();
            return false;
        }
        // This header gets the current time and the copy's own path as its name.
        if (QELCrypto::writeFileHeader(m_file.get(), m_iv, QDateTime::currentDateTime(), copy,
                                       vault->cipher, vault->key) != 0) {
            QELLOG(Error) << "error during writeFileHeader";
            m_file->close();
            return false;
        }
        // A fresh copy is 512 bytes, so its content size becomes 0.
        updateSizesFromCopy(copy);
        // A truncate discards content and counts as a change; opening an empty copy without
        // Truncate does not.
        m_changed = truncate;
        return true;
    }
    // A copy of 1 to 511 bytes is refused without being opened.
    if (size < HeaderSize) {
        QELLOG(Error) << "Something wrong here, no valid header found";
        return false;
    }
    if (!m_file->open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "cannot open file" << copy;
        throw QELException(QStringLiteral("cannot open file ") + copy);
    }
    QDateTime time;
    QString name;
    // The time and name read here are discarded; only m_iv is kept.
    if (QELCrypto::readFileHeader(m_file.get(), m_iv, &time, &name, vault->cipher, vault->key) !=
        0) {
        QELLOG(Error) << "Error during readFileHeader";
        m_file->close();
        return false;
    }
    if (!(mode & QIODevice::WriteOnly))
        return true;
    m_file->close();
    // The reopened file starts at position 0, inside the header, so write() refuses until seek()
    // moves past it, except in Append mode.
    if (!m_file->open(mode)) {
        QELLOG(Error) << "cannot open file" << copy;
        throw QELException(QStringLiteral("cannot open file ") + copy);
    }
    return true;
}

// Returns 0 without a vault and -1 when not open or on a read error. Otherwise the bytes are
// decrypted in place with the file offset they were read from as the block position.
qint64 QELFile::read(char *data, unsigned int length)
{
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        return 0;
    }
    if (!isOpen())
        return -1;
    const qint64 p = m_file->pos();
    const qint64 n = m_file->read(data, length);
    if (n < 0)
        return -1;
    QELCrypto::decryptBlock(reinterpret_cast<unsigned char *>(data), int(n),
                            static_cast<unsigned long long>(p), m_iv, vault->cipher, vault->key);
    return n;
}

// Fills [from, to) with encrypted zeros in 64 KiB chunks, each at its own offset; for example, 512
// to 70000 gives 65536 bytes, then 3952. Every chunk gets its own copy of the 16 IV bytes, and a
// failed seek or a short write returns false.
bool QELFile::writeZeros(QFile &file, qint64 from, qint64 to, const unsigned char *iv,
                         QELVault *vault)
{
    // Grown content reads back as zeros: the gap gets encrypted zero bytes.
    const qint64 chunk = 64 * 1024;
    QByteArray buf;
    if (!file.seek(from))
        return false;
    for (qint64 p = from; p < to; p += chunk) {
        const int n = int(qMin(chunk, to - p));
        buf.fill('\0', n);
        unsigned char ivCopy[16];
        memcpy(ivCopy, iv, 16);
        QELCrypto::encryptBlock(reinterpret_cast<unsigned char *>(buf.data()), n,
                                static_cast<unsigned long long>(p), ivCopy, vault->cipher,
                                vault->key);
        if (file.write(buf) != n)
            return false;
    }
    return true;
}

qint64 QELFile::write(char *data, unsigned int length)
{
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        return 0;
    }
    if (!isOpen())
        return -1;
    // With Append every write lands at the end, whatever the position says.
    const qint64 p = (m_file->openMode() & QIODevice::Append) ? m_file->size() : m_file->pos();
    if (p < HeaderSize) {
        // Content starts at 512; a write before seek would hit the header.
        QELLOG(Error) << "write before the content start refused" << p;
        return -1;
    }
    const qint64 size = m_file->size();
    // Writing past the end first fills the gap with encrypted zeros; for example, size 1024 and p
    // 5000 fill 1024..5000, then the position returns to p.
    if (p > size) {
        if (!writeZeros(*m_file, size, p, m_iv, vault) || !m_file->seek(p))
            return -1;
    }
    QByteArray buf(data, int(length));
    // The input is encrypted in a copy, so the caller's buffer stays plain.
    QELCrypto::encryptBlock(reinterpret_cast<unsigned char *>(buf.data()), int(length),
                            static_cast<unsigned long long>(p), m_iv, vault->cipher, vault->key);
    const qint64 written = m_file->write(buf);
    m_file->flush();
    // Only a write that stored bytes marks the content changed.
    if (written > 0)
        m_changed = true;
    const qint64 newSize = m_file->size();
    // Sizes follow the copy after every write, header excluded.
    SetCurrentSize(quint64(newSize));
    SetOriginalSize(newSize > HeaderSize ? quint64(newSize - HeaderSize) : 0);
    return written;
}

bool QELFile::seek(unsigned long long position)
{
    // Maps a content offset to a file offset; for example, 0 becomes 512.
    return isOpen() && m_file->seek(qint64(position) + HeaderSize);
}

qint64 QELFile::pos() const
{
    // Maps the file position back to a content offset, or gives -1 when not open.
    return isOpen() ? m_file->pos() - HeaderSize : -1;
}

// Grows the copy with encrypted zeros or truncates it, so that the content ends at length; for
// example, 100 gives a 612-byte copy.
bool QELFile::resize(unsigned long long length)
{
    QELVault *vault = nullptr;
    if (!vaultKey(&vault)) {
        QELLOG(Error) << "getVault failed";
        return false;
    }
    const QString copy = getFullPhysicalFileName();
    if (copy.isEmpty())
        return false;
    const qint64 target = qint64(length) + HeaderSize;
    const bool writable = isOpen() && (m_file->openMode() & QIODevice::WriteOnly);
    // A writable open handle gives the live size; otherwise the size is read from disk.
    const qint64 oldSize = writable ? m_file->size() : QFileInfo(copy).size();
    if (oldSize < HeaderSize)
        return false;

    bool ok = true;
    if (target > oldSize) {
        unsigned char iv[16] = {};
        // An open item already holds the IV; a closed one reads it from the copy's header.
        if (isOpen()) {
            memcpy(iv, m_iv, sizeof iv);
        } else {
            QFile header(copy);
            if (!header.open(QIODevice::ReadOnly) || QELCrypto::readFileHeader(&header, iv) != 0)
                return false;
        }
        if (writable) {
            // The open handle's position is restored after the zeros are written at the end.
            const qint64 keep = m_file->pos();
            ok = writeZeros(*m_file, oldSize, target, iv, vault) && m_file->flush();
            m_file->seek(keep);
        } else {
            QFile f(copy);
            ok = f.open(QIODevice::ReadWrite) && writeZeros(f, oldSize, target, iv, vault) &&
                 f.flush();
        }
    } else if (target < oldSize) {
        // Shrinking goes through the open handle when it can write, or through the path otherwise.
        ok = writable ? m_file->resize(target) : QFile::resize(copy, target);
    }
    if (!ok)
        return false;
    updateSizesFromCopy(copy);
    // An open item records the change when it closes; a closed one gets a new modified date and
    // save request at once, and only if the size actually changed.
    if (isOpen()) {
        m_changed = true;
    } else if (target != oldSize) {
        // A resize on its own (the drive's truncate) changes the content too.
        SetModifiedDate(QDateTime::currentDateTime());
        vault->setSaveNeeded();
    }
    return true;
}

// Records a pending change without closing. Clearing the flag stops a later close() from stamping
// it again.
void QELFile::commitChanges()
{
    if (!m_changed)
        return;
    m_changed = false;
    SetModifiedDate(QDateTime::currentDateTime());
    QELVault *vault = nullptr;
    if (vaultKey(&vault))
        vault->setSaveNeeded();
}

// Closing an item that was never opened does nothing; otherwise a pending change is recorded as in
// commitChanges().
void QELFile::close()
{
    if (!isOpen())
        return;
    m_file->close();
    if (!m_changed)
        return;
    m_changed = false;
    SetModifiedDate(QDateTime::currentDateTime());
    QELVault *vault = nullptr;
    if (vaultKey(&vault))
        vault->setSaveNeeded();
}
