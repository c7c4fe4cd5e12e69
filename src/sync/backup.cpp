/*
 * Copies vault folders into dated backup folders and back, packs and unpacks one-file backups, and
 * prunes old backups. Each folder copy goes through walk(), which recurses and uses copy() for
 * files, counting failures instead of stopping. folderToFolder runs makeHeader before the walk and
 * writes the header atomically after it. Keys are tested by checkkey(), which decrypts the
 * header's 4-byte check value and compares it with magicBytes. folderToFolder, toFolder,
 * folderToFile and fileToFolder clear m_cancelled on entry, and the copying code polls it per
 * entry and per chunk.
 */
#include "sync/backup.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/qelcrypto.h"
#include "mainwindow/mainwindowstate.h"

const char *const Backup::HeaderFileName = "vaultinfo.dat";

namespace
{
// The container magic in little-endian byte order: what the key-check value
// encrypts.
const unsigned char magicBytes[4] = {0xD2, 0xC3, 0xB4, 0xA1};
// This is the length QDataStream writes for a null string or byte array. As a record length it
// means the record has no content.
constexpr quint32 nullLength = 0xFFFFFFFFu;
// Upper bound passed to readBackupString for a record path.
constexpr quint32 maxPathBytes = 65536;
// A header is a few hundred bytes; anything longer is not read.
constexpr qint64 maxHeaderFile = 65536;

QString headerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(Backup::HeaderFileName);
}

// lstat does not follow a final link, so a dangling link is reported too.
bool isSymLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Also true for a dangling link, because lstat does not follow it.
bool pathExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Sorted by name ignoring case, so walks and one-file records come out in a stable order. Hidden
// and system entries are included.
QFileInfoList walkEntries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

// The components of a record path ("/a/b"), or an empty list when the path
// could leave the folder it is unpacked into.
QStringList safeRecordPath(const QString &path)
{
    // Example: "/a/b" gives {"a","b"}. "a/b", "/a//b", "/a/./b" and "/a/../b" all give an empty
    // list.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return {};
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
    }
    return parts;
}
} // namespace

namespace
{
// 0 read, 1 not opened, 2 version, 3 damaged.
int readHeaderFile(const QString &folder, BackupHeader &header)
{
    QFile file(headerPath(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "unable to open file" << file.fileName() << file.errorString();
        return 1;
    }
    // At most maxHeaderFile bytes are read, so a longer file is parsed from its first part only.
    const QByteArray bytes = file.read(maxHeaderFile);
    file.close();
    QDataStream in(bytes);
    // The parse result is returned unchanged; only codes 2 and 3 are logged here.
    const int r = parseBackupHeader(in, header);
    if (r == 2)
        QELLOG(Error) << "file is not the right version" << file.fileName();
    else if (r == 3)
        QELLOG(Error) << "error reading datastream header" << file.fileName();
    return r;
}
} // namespace

int readHeader(const QString &folder, QByteArray &iv, unsigned int &check, QString &name,
               QELKey &key)
{
    BackupHeader header;
    const int r = readHeaderFile(folder, header);
    if (r != 0)
        return r;
    // Code 4 extends readHeaderFile's codes 0 to 3 for a header that parsed but carries an IV of
    // another length.
    if (header.iv.size() != 16) {
        QELLOG(Error) << "invalid iv in header" << folder;
        return 4;
    }
    iv = header.iv;
    check = header.check;
    name = header.name;
    key = QELKey::fromBytes(header.wrappedKey);
    return 0;
}

// Decrypts the stored check value with the candidate key and the header IV and compares it with
// magicBytes. makeHeader produces the value by the same steps in reverse, so a match means the key
// fits. A short IV or key, or a failed decrypt, counts as a mismatch (true).
bool checkkey(QByteArray &iv, unsigned int &check, QELKey &key)
{
    if (iv.size() < QELCrypto::IvLength || key.size() < QELKey::Size)
        return true;
    // Unpacked low byte first, the order makeHeader packs it in. For example, 0x11223344 becomes
    // {0x44, 0x33, 0x22, 0x11}.
    unsigned char block[4] = {uchar(check), uchar(check >> 8), uchar(check >> 16),
                              uchar(check >> 24)};
    if (QELCrypto::decryptBlock(block, 4, 0,
                                reinterpret_cast<const unsigned char *>(iv.constData()),
                                QELCipherAES128, key) != 0)
        return true;
    return memcmp(block, magicBytes, 4) != 0;
}

Backup::Backup(QObject *parent) : QObject(parent) {}

bool Backup::isDataFile(const QString &fileName)
{
    // The header file is never a data file, although it has the dat suffix. Examples: "1234" and
    // "x." give true, "a.dat" gives true, "a.tmp" gives false.
    if (fileName == QLatin1String(HeaderFileName))
        return false;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return true;
    const QStringRef suffix = fileName.midRef(dot + 1);
    return suffix.isEmpty() || suffix == QLatin1String("dat");
}

bool Backup::isBackupFolderName(const QString &name)
{
    // The pattern checks only the shape. backupFolderTime also rejects impossible values, such as
    // month 13 or hour 25.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_\\d{1,6})?$"));
    return pattern.match(name).hasMatch() && backupFolderTime(name).isValid();
}

QDateTime Backup::backupFolderTime(const QString &name)
{
    // left(19) drops any "_<n>" suffix, so numbered folders share the time of their plain name.
    return QDateTime::fromString(name.left(19), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QString Backup::newBackupFolder(const QString &vaultBackupDir, const QDateTime &time)
{
    const QString base =
        vaultBackupDir + QLatin1Char('/') + time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QString path = base;
    // Numbering starts at 2, so the second folder within one second is "_2". A dangling link at a
    // name also counts as taken.
    for (int n = 2; pathExists(path); ++n)
        path = base + QLatin1Char('_') + QString::number(n);
    return path;
}

QByteArray Backup::makeHeader(const QString &name, QELKey key, const QELKey &masterKey,
                              bool withSize, qint64 size)
{
    QByteArray iv;
    // A fresh IV per header means two headers for the same key differ.
    if (QELCrypto::generateIV(iv) != 0 || iv.size() != 16) {
        QELLOG(Error) << "no random IV for the backup header";
        return {};
    }
    if (key.size() != QELKey::Size)
        return {};
    // The magic bytes are encrypted in place at offset 0; the four resulting bytes become the
    // check value.
    unsigned char block[4];
    memcpy(block, magicBytes, 4);
    if (QELCrypto::encryptBlock(block, 4, 0,
                                reinterpret_cast<const unsigned char *>(iv.constData()),
                                QELCipherAES128, key) != 0)
        return {};
    // Packed low byte first, matching checkkey's unpacking.
    const quint32 check = quint32(block[0]) | quint32(block[1]) << 8 | quint32(block[2]) << 16 |
                          quint32(block[3]) << 24;
    QELKey wrapped = QELKey::fromBytes(key.bytes());
    if (wrapped.encrypt(masterKey) != 0)
        return {};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The fields are written in this order: version 1, IV, check, wrapped key, name, then the size
    // when withSize is set. parseBackupHeader reads them back in the same order. One-file backups
    // leave the size out.
    out << qint32(1) << iv << check << wrapped << name;
    if (withSize)
        out << qint64(size);
    return bytes;
}

int Backup::folderToFolder(const QString &src, const QString &dst, const QString &name,
                           unsigned long long size, QELKey key)
{
    QELLOG(Debug) << "FoldertoFolder backup" << src << dst;
    // Reset first, so a cancel left over from an earlier run does not stop this one.
    m_cancelled = false;
    if (!QFileInfo(src).isDir()) {
        QELLOG(Error) << "source folder" << src << "does not exist";
        return SourceMissing;
    }
    // The header is made before anything is copied, so an IV or key failure leaves nothing on
    // disk.
    const QByteArray header = makeHeader(name, key, MainWindowState::key, true, qint64(size));
    if (header.isEmpty())
        return HeaderFailed;
    // A backup goes into a folder of its own: never mixed into another one.
    const bool created = !pathExists(dst);
    if (!created &&
        !QDir(dst).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QELLOG(Error) << "backup folder is not empty" << dst;
        return HeaderFailed;
    }
    if (!QDir().mkpath(dst)) {
        QELLOG(Error) << "error opening" << dst;
        return HeaderFailed;
    }
    int result = walk(src, dst);
    if (result == Ok) {
        // Last, and atomically: a folder without a header is no backup.
        QSaveFile file(headerPath(dst));
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() ||
            !file.commit()) {
            QELLOG(Error) << "error opening" << file.fileName() << file.errorString();
            result = HeaderFailed;
        }
    }
    // Any failure, including Incomplete and Cancelled, removes a folder this call made, so no
    // headerless folder it created remains.
    if (result != Ok && created)
        QDir(dst).removeRecursively();
    return result;
}

int Backup::backupVault(const QString &vaultBackupDir, const QString &src, const QString &name,
                        unsigned long long size, QELKey key, bool retention, int keepCount,
                        QString *folder)
{
    QDir().mkpath(vaultBackupDir);
    // Named after the local time of the call; a second backup within the same second gets "_2".
    const QString dated = newBackupFolder(vaultBackupDir, QDateTime::currentDateTime());
    if (folder)
        *folder = dated;
    const int result = folderToFolder(src, dated, name, size, key);
    // Old backups go only once the new one is complete.
    if (result == Ok && retention)
        removeBackup(vaultBackupDir, keepCount + 1, dated);
    return result;
}

int Backup::toFolder(const QString &src, const QString &dst)
{
    m_cancelled = false;
    // dst itself is not created here, only the folders below it, so top-level files need an
    // existing dst. No header is written.
    return walk(src, dst);
}

int Backup::walk(const QString &src, const QString &dst)
{
    if (!QFileInfo(src).isDir()) {
        QELLOG(Error) << "source folder" << src << "does not exist";
        return SourceMissing;
    }
    // Failures are counted and the walk goes on, so one bad file yields Incomplete while the rest
    // are still copied. Only Cancelled returns at once.
    int failures = 0;
    for (const QFileInfo &entry : walkEntries(src)) {
        if (m_cancelled)
            return Cancelled;
        const QString target = dst + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            // Links are not part of a vault and are never followed.
            QELLOG(Debug) << "skipping" << entry.fileName();
            // Emits progress(0) for a skipped link, so it adds no bytes.
            emit progress(0);
        } else if (entry.isDir()) {
            // A link already at the target is refused rather than followed into.
            if (isSymLink(target) || !QDir().mkpath(target)) {
                QELLOG(Error) << "cannot make folder" << target;
                ++failures;
                continue;
            }
            const int r = walk(entry.filePath(), target);
            if (r == Cancelled)
                return r;
            if (r != Ok)
                ++failures;
        } else if (isDataFile(entry.fileName())) {
            const int r = copy(entry.filePath(), target);
            if (r == Cancelled)
                return r;
            if (r != Ok)
                ++failures;
        } else {
            QELLOG(Debug) << "skipping" << entry.fileName();
            // Skipped files still report their size as progress, as copied ones do.
            emit progress(entry.size());
        }
    }
    return failures ? Incomplete : Ok;
}

int Backup::copy(const QString &src, const QString &dst)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "cannot open file for read" << src << in.errorString();
        return 1;
    }
    // Never through a link that is not ours: a link in the way is replaced.
    if (isSymLink(dst))
        QFile::remove(dst);
    QFile out(dst);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        QELLOG(Error) << "cannot open file for write" << dst << out.errorString();
        return 2;
    }
    // One buffer of ChunkSize bytes is reused for every read.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    int result = Ok;
    for (;;) {
        if (m_cancelled) {
            result = Cancelled;
            break;
        }
        // A short read ends the loop after its bytes are written. A file whose size is a multiple
        // of ChunkSize needs one extra empty read: a 65536-byte file reads 65536, then 0, and
        // writes nothing for the 0.
        const qint64 n = in.read(buffer.data(), ChunkSize);
        if (n < 0) {
            QELLOG(Error) << "read failed" << src << in.errorString();
            result = Incomplete;
            break;
        }
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            QELLOG(Error) << "write failed" << dst << out.errorString();
            result = Incomplete;
            break;
        }
        emit progress(n);
        if (n < ChunkSize)
            break;
    }
    // fsync runs only when everything was written, so data reaches storage before Ok is returned.
    // The Unbuffered open leaves nothing held in QFile.
    if (result == Ok && ::fsync(out.handle()) != 0) {
        QELLOG(Error) << "write failed" << dst;
        result = Incomplete;
    }
    out.close();
    // A partial or cancelled copy is deleted, so no truncated file stays at dst.
    if (result != Ok)
        QFile::remove(dst);
    return result;
}

// Restoring uses the same walk, so the backup's header and its non-data files are not copied into
// the vault.
int Backup::folderToFolder(const QString &backupDir, const QString &vaultDir)
{
    m_cancelled = false;
    if (!QFileInfo(backupDir).isDir()) {
        QELLOG(Error) << "source folder" << backupDir << "does not exist";
        return SourceMissing;
    }
    if (!QDir().mkpath(vaultDir)) {
        QELLOG(Error) << "cannot make folder" << vaultDir;
        return Incomplete;
    }
    return walk(backupDir, vaultDir);
}

// The vault key is tried first. Only if it fails is the header's key unwrapped with the master key
// and tested; both the unwrap and the check must succeed.
int Backup::checkKey(const QString &folder, QELKey masterKey, QELKey vaultKey, QELKey &result)
{
    QByteArray iv;
    unsigned int check = 0;
    QString name;
    QELKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != 0) {
        QELLOG(Error) << "readHeader failed";
        return 1;
    }
    if (!checkkey(iv, check, vaultKey)) {
        QELLOG(Debug) << "the key is correct";
        result = vaultKey;
        return 0;
    }
    if (wrapped.decrypt(masterKey) == 0 && !checkkey(iv, check, wrapped)) {
        QELLOG(Debug) << "the password is correct";
        result = wrapped;
        return 0;
    }
    qDebug("Ask user password");
    // Returns 2 with result left unchanged.
    return 2;
}

// The same test with a single wrapping key; a mismatch is reported as 3 rather than the other
// overload's 2.
int Backup::checkKey(const QString &folder, QELKey wrapping, QELKey &result)
{
    QByteArray iv;
    unsigned int check = 0;
    QString name;
    QELKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != 0) {
        QELLOG(Error) << "readHeader failed";
        return 1;
    }
    if (wrapped.decrypt(wrapping) == 0 && !checkkey(iv, check, wrapped)) {
        QELLOG(Debug) << "the password is correct";
        result = wrapped;
        return 0;
    }
    return 3;
}

int Backup::getVaultNameFromFile(const QString &folder, QString &name)
{
    BackupHeader header;
    // Calls readHeaderFile directly, so the IV length that readHeader checks is not required to
    // get the name.
    const int r = readHeaderFile(folder, header);
    if (r == 0)
        name = header.name;
    return r;
}

// ------------------------------------------------------------ one-file backup

int Backup::folderToFile(const QString &src, const QString &dstFile, const QString &name,
                         QELKey key)
{
    m_cancelled = false;
    if (!QFileInfo(src).isDir()) {
        QELLOG(Error) << "source folder" << src << "does not exist";
        return 1;
    }
    // No size field, because the records follow the header directly in the same file.
    const QByteArray header = makeHeader(name, key, MainWindowState::key, false, 0);
    // QSaveFile writes to a temporary file and replaces dstFile only on commit. A failed run
    // therefore leaves nothing new at dstFile.
    QSaveFile file(dstFile);
    if (header.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        QELLOG(Error) << "error opening" << dstFile << file.errorString();
        return 2;
    }
    if (file.write(header) != header.size()) {
        file.cancelWriting();
        return 2;
    }
    // The stream shares the QSaveFile device, so the records follow the raw header bytes.
    QDataStream out(&file);
    const int r = toFile(src, QString(), out);
    if (r != 0 || out.status() != QDataStream::Ok || !file.commit()) {
        file.cancelWriting();
        QELLOG(Error) << "one-file backup failed" << dstFile;
        // Cancelled maps to 4; every other failure, including a failed commit or a missing source
        // from toFile, maps to 2.
        return r == Cancelled ? 4 : 2;
    }
    return 0;
}

// Writes one record per regular file below folder. A record is the path as a QDataStream string, a
// quint32 length, then the raw bytes written straight to the device. Links are skipped. Unlike
// walk, no isDataFile filter is applied. The first failure returns at once.
int Backup::toFile(const QString &folder, const QString &prefix, QDataStream &out)
{
    if (!QFileInfo(folder).isDir()) {
        QELLOG(Error) << "source folder" << folder << "does not exist";
        return 1;
    }
    QIODevice *device = out.device();
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (const QFileInfo &entry : walkEntries(folder)) {
        if (m_cancelled)
            return Cancelled;
        // With prefix "", the file "a" in the subfolder "d" becomes "/d/a", the form
        // safeRecordPath accepts.
        const QString path = prefix + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            const int r = toFile(entry.filePath(), path, out);
            if (r != 0)
                return r;
            continue;
        }
        QFile in(entry.filePath());
        if (!in.open(QIODevice::ReadOnly)) {
            QELLOG(Error) << "file" << entry.filePath() << "failed to open" << in.errorString();
            return 2;
        }
        const qint64 size = in.size();
        // Sizes from nullLength up cannot be stored in the quint32 field, and nullLength itself
        // would read back as an empty record.
        if (size >= qint64(nullLength)) {
            QELLOG(Error) << "file too large for a one-file backup" << entry.filePath();
            return 2;
        }
        out << path << quint32(size);
        qint64 left = size;
        while (left > 0) {
            const qint64 n = in.read(buffer.data(), qMin<qint64>(left, ChunkSize));
            // A read that ends before size bytes, or a short device write, fails the record.
            if (n <= 0 || device->write(buffer.constData(), n) != n) {
                QELLOG(Error) << "file" << entry.filePath() << "could not be packed";
                return 2;
            }
            left -= n;
        }
        // Catches failures of the path and length writes that went through the stream.
        if (out.status() != QDataStream::Ok)
            return 2;
        emit progress(size);
    }
    return 0;
}

int Backup::fileToFolder(const QString &file, const QString &dst)
{
    m_cancelled = false;
    if (!QFileInfo(file).isFile()) {
        QELLOG(Error) << "source file does not exist";
        return 1;
    }
    if (!QDir().mkpath(dst)) {
        QELLOG(Error) << "mkpath failed for" << dst;
        return 2;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "file open failed" << file << in.errorString();
        return 3;
    }
    QDataStream stream(&in);
    BackupHeader header;
    if (parseBackupHeader(stream, header) != 0 || header.iv.size() != 16) {
        QELLOG(Error) << "invalid iv in header";
        return 4;
    }
    // Resolved once; every target is built from it, so only the record's path components decide
    // where a file goes.
    const QString root = QDir(dst).canonicalPath();
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    // Records are read until the file ends; a record cut off anywhere returns 5.
    while (!in.atEnd()) {
        if (m_cancelled)
            return Cancelled;
        QString path;
        quint32 length = 0;
        if (!readBackupString(stream, path, maxPathBytes)) {
            QELLOG(Error) << "damaged record in" << file;
            return 5;
        }
        stream >> length;
        // A length beyond the remaining bytes is refused before any output file is made. For
        // example, 100 bytes left and length 200 gives 5.
        if (stream.status() != QDataStream::Ok ||
            (length != nullLength && qint64(length) > in.bytesAvailable())) {
            QELLOG(Error) << "damaged record in" << file;
            return 5;
        }
        const QStringList parts = safeRecordPath(path);
        if (parts.isEmpty()) {
            QELLOG(Error) << "record path refused" << path;
            return 5;
        }
        // Every folder on the way is a real folder below the destination.
        QString target = root;
        // Folders are made one level at a time, so each level is checked for a link or a
        // non-folder first. For "/d/e/f", root/d and root/d/e are checked, then the file
        // root/d/e/f.
        for (int i = 0; i + 1 < parts.size(); ++i) {
            target += QLatin1Char('/') + parts.at(i);
            if (isSymLink(target) || (pathExists(target) && !QFileInfo(target).isDir()) ||
                !QDir().mkpath(target)) {
                QELLOG(Error) << "record path refused" << path;
                return 5;
            }
        }
        target += QLatin1Char('/') + parts.last();
        // A link at the file's own name is refused rather than replaced.
        if (isSymLink(target)) {
            QELLOG(Error) << "record path refused" << path;
            return 5;
        }
        // Each file goes through QSaveFile, so a record cut short leaves any earlier file of that
        // name as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            QELLOG(Error) << "error opening" << target << out.errorString();
            return 4;
        }
        // nullLength marks an empty file.
        qint64 left = length == nullLength ? 0 : length;
        while (left > 0) {
            // readRawData continues on the same device from which the path and length were just
            // parsed.
            const int n = stream.readRawData(buffer.data(), int(qMin<qint64>(left, ChunkSize)));
            if (n <= 0 || out.write(buffer.constData(), n) != n) {
                out.cancelWriting();
                QELLOG(Error) << "record cut short" << path;
                return 5;
            }
            left -= n;
        }
        if (!out.commit()) {
            QELLOG(Error) << "error writing" << target << out.errorString();
            return 4;
        }
        emit progress(length == nullLength ? 0 : length);
    }
    return 0;
}

// ---------------------------------------------------------------- retention

int Backup::removeBackup(const QString &vaultBackupDir, int n, const QString &keep)
{
    // Only folders are listed; the name order is replaced by the time-based sort below.
    const QFileInfoList folders =
        QDir(vaultBackupDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QList<QFileInfo> dated;
    for (const QFileInfo &info : folders) {
        // Links and folders of other names, such as "archive", are never candidates for removal.
        if (!info.isSymLink() && isBackupFolderName(info.fileName()))
            dated.append(info);
    }
    // Newest first by the time in the name; a "_2" of the same second is
    // newer than the plain name.
    std::sort(dated.begin(), dated.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = backupFolderTime(a.fileName());
        const QDateTime tb = backupFolderTime(b.fileName());
        if (ta != tb)
            return ta > tb;
        // mid(20) skips the 19-character time and its underscore: a plain name gives 0, "_3" gives
        // 3.
        const int na = a.fileName().mid(20).toInt();
        const int nb = b.fileName().mid(20).toInt();
        return na > nb;
    });
    // The newest folder that has a header is spared even when it falls beyond the kept count, so a
    // complete backup survives a run of failed ones.
    QString newestGood;
    for (const QFileInfo &info : dated) {
        if (QFileInfo::exists(headerPath(info.filePath()))) {
            newestGood = info.filePath();
            break;
        }
    }
    // Compared as absolute paths, since keep and the listed entries may be spelled differently.
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).absoluteFilePath();
    // Removal starts at index n - 1; an n of 0 or 1 removes everything except newestGood and keep.
    for (int i = qMax(0, n - 1); i < dated.size(); ++i) {
        const QString path = dated.at(i).filePath();
        if (path == newestGood || dated.at(i).absoluteFilePath() == kept)
            continue;
        QELLOG(Info) << "removing backup folder" << path;
        // The removal is handed to FileUtils::removeDelayed; its outcome does not change the
        // returned 0.
        FileUtils::removeDelayed(path, false);
    }
    return 0;
}
