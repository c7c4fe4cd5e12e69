/*
 * Packs a folder tree into one file of records and unpacks such a file into a folder. Each record
 * is a path written as a QDataStream QString (u32 byte count, then big-endian UTF-16), followed by
 * the qCompress form of the file's bytes as a QByteArray (u32 count, a four-byte big-endian size,
 * then the zlib stream). compressFolder writes subfolders before files, each sorted by name
 * ignoring case, and m_visiting stops links that lead back into the tree. decompressDevice reads
 * records until a clean end and checks each path, length and declared size before allocating.
 * writeRecordFile writes each file without following links, and m_error keeps the text of the last
 * failure.
 */
#include "update/foldercompressor.h"

#include "core/qellogger.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// zlib cannot expand data by more than about 1032 to 1; a declared size far
// beyond that is a lie, and believing it would allocate for nothing.
const quint64 kMaxExpansion = 1100;

// Loops because read may return fewer bytes than asked, as on a pipe; a zero or negative read
// before size bytes is a failure.
bool readExactly(QIODevice &in, char *buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = in.read(buffer + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// 0 clean end, 1 read, -1 cut short.
int readLength(QIODevice &in, quint32 *value)
{
    char raw[4];
    // Nothing read at a record boundary is the clean end; 1 to 3 bytes followed by an end is a
    // record cut short.
    const qint64 n = in.read(raw, 4);
    if (n == 0)
        return 0;
    if (n < 0)
        return -1;
    if (n < 4 && !readExactly(in, raw + n, 4 - n))
        return -1;
    *value = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(raw));
    return 1;
}

// What is left of a device that knows its size; -1 for a stream.
qint64 remaining(const QIODevice &in)
{
    return in.isSequential() ? -1 : in.size() - in.pos();
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

// Stores the text in m_error, logs it and returns false, so callers can write "return fail(...)".
bool FolderCompressor::fail(const QString &error)
{
    m_error = error;
    QELLOG(Error) << error;
    return false;
}

// ---- Packing --------------------------------------------------------------------------

bool FolderCompressor::compressFolder(const QString &sourceFolder, const QString &destinationFile)
{
    m_error.clear();
    QELLOG(Debug) << "Compressing folder" << sourceFolder << "to" << destinationFile;
    if (!QFileInfo(sourceFolder).isDir())
        return fail(QStringLiteral("cannot find folder \"%1\"").arg(sourceFolder));

    // The same QFile and QDataStream members serve the whole recursion; compress writes every
    // record through m_stream.
    m_file.setFileName(destinationFile);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot create destinationfile \"%1\"").arg(destinationFile));
    m_stream.setDevice(&m_file);
    m_visiting.clear();
    bool ok = compress(sourceFolder, QString());
    // The stream status is checked once more after the walk, then flush, since buffered bytes
    // reach the file only then.
    if (ok && m_stream.status() != QDataStream::Ok)
        ok = fail(QStringLiteral("cannot write \"%1\"").arg(destinationFile));
    m_stream.setDevice(nullptr);
    if (!m_file.flush() && ok)
        ok = fail(QStringLiteral("cannot write \"%1\"").arg(destinationFile));
    m_file.close();
    return ok;
}

// prefix is the record path of folder below the packed root, "" at the top. A file a/b.txt is
// therefore stored as "/a/b.txt", and safeRelativePath drops the leading slash when unpacking.
bool FolderCompressor::compress(const QString &folder, const QString &prefix)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return fail(QStringLiteral("cannot find folder \"%1\"").arg(folder));

    // A link that leads back into a folder being packed would never end.
    const QString canonical = info.canonicalFilePath();
    if (m_visiting.contains(canonical)) {
        QELLOG(Info) << "skipping folder" << folder << "which leads back into the packed tree";
        return true;
    }
    m_visiting.insert(canonical);
    // The guard takes the folder out of m_visiting on every return. A loop stops, but a folder
    // reached by two separate links is packed twice.
    struct Leave {
        QSet<QString> &set;
        QString path;
        ~Leave() { set.remove(path); }
    } leave{m_visiting, canonical};

    const QDir dir(folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    // Without QDir::Hidden, hidden folders and files are not packed; links to folders are listed
    // and checked by the canonical path above.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order);
    for (const QString &name : folders) {
        if (!compress(folder + "/" + name, prefix + "/" + name))
            return false;
    }

    const QStringList files = dir.entryList(QDir::Files, order);
    for (const QString &name : files) {
        const QString path = folder + "/" + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot open file \"%1\"").arg(path));
        // Files over MaxFileSize are refused here, the same cap readRecord applies when reading.
        if (file.size() > qint64(MaxFileSize))
            return fail(QStringLiteral("file too large \"%1\"").arg(path));
        const QByteArray data = file.readAll();
        if (data.size() != file.size())
            return fail(QStringLiteral("cannot read file \"%1\"").arg(path));
        // qCompress puts the original size in front of the zlib stream; uncompressContents checks
        // that size.
        m_stream << QString(prefix + "/" + name) << qCompress(data);
        if (m_stream.status() != QDataStream::Ok)
            return fail(QStringLiteral("cannot write \"%1\"").arg(m_file.fileName()));
    }
    return true;
}

// ---- Reading records ------------------------------------------------------------------

int FolderCompressor::readRecord(QIODevice &in, QString *path, QByteArray *contents)
{
    // Returns 0 when the device ends exactly before a record, 1 with both outputs filled, and -1
    // for anything damaged; the outputs are set only on 1.
    quint32 pathBytes = 0;
    const int first = readLength(in, &pathBytes);
    if (first <= 0)
        return first;
    // A null string (0xFFFFFFFF) is never written; an odd count is no UTF-16.
    if (pathBytes == 0 || pathBytes > MaxPathBytes || pathBytes % 2 != 0)
        return -1;
    // On a file the length is checked against the bytes left before any allocation; on a stream
    // only MaxPathBytes bounds it.
    const qint64 left = remaining(in);
    if (left >= 0 && qint64(pathBytes) > left)
        return -1;
    QByteArray raw(int(pathBytes), Qt::Uninitialized);
    if (!readExactly(in, raw.data(), pathBytes))
        return -1;
    // Each byte pair is one big-endian UTF-16 unit, as QDataStream writes a QString.
    QString text(int(pathBytes / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(
            qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(raw.constData()) + 2 * i));

    quint32 size = 0;
    if (readLength(in, &size) != 1)
        return -1;
    // The compressed form holds at least its four-byte size; an empty file
    // is exactly that. A stream cannot be asked for its length, so a cap
    // stands in for it.
    const qint64 after = remaining(in);
    // These checks come before the allocation below, so a damaged size cannot reserve memory the
    // device does not hold.
    if (size < 4 || size == 0xFFFFFFFFu || (after >= 0 && qint64(size) > after) ||
        size > MaxFileSize)
        return -1;
    QByteArray data(int(size), Qt::Uninitialized);
    if (!readExactly(in, data.data(), size))
        return -1;
    *path = text;
    *contents = data;
    return 1;
}

// Empty and "." segments are dropped, and ".." refuses the whole path. So "/a//./b" gives "a/b"
// while "a/../b" gives empty; a trailing slash, NUL or backslash also gives empty.
QString FolderCompressor::safeRelativePath(const QString &recordPath)
{
    if (recordPath.isEmpty() || recordPath.endsWith(QLatin1Char('/')))
        return QString();
    if (recordPath.contains(QChar(0)) || recordPath.contains(QLatin1Char('\\')))
        return QString();
    QStringList kept;
    const QStringList segments = recordPath.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (segment == QLatin1String(".."))
            return QString();
        if (segment.isEmpty() || segment == QLatin1String("."))
            continue;
        kept << segment;
    }
    if (kept.isEmpty())
        return QString();
    return kept.join(QLatin1Char('/'));
}

bool FolderCompressor::uncompressContents(const QByteArray &contents, QByteArray *data)
{
    if (contents.size() < 4)
        return false;
    const quint32 declared =
        qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(contents.constData()));
    if (declared == 0) {
        // An empty file has no zlib stream behind its size.
        if (contents.size() != 4)
            return false;
        data->clear();
        return true;
    }
    const quint64 stream = quint64(contents.size() - 4);
    // Example: a 100-byte zlib stream may declare at most 100 * 1100 + 64 = 110064 bytes, and
    // never more than MaxFileSize.
    if (declared > MaxFileSize || quint64(declared) > stream * kMaxExpansion + 64)
        return false;
    const QByteArray out = qUncompress(contents);
    // qUncompress gives an empty array on failure, which a non-zero declared size never matches.
    if (out.size() != int(declared))
        return false;
    *data = out;
    return true;
}

// ---- Unpacking ------------------------------------------------------------------------

bool FolderCompressor::decompressFolder(const QString &sourceFile, const QString &destinationFolder)
{
    m_error.clear();
    QELLOG(Debug) << "Unpacking" << sourceFile << "size" << QFileInfo(sourceFile).size();
    if (!QFileInfo(sourceFile).isFile())
        return fail(QStringLiteral("cannot find file \"%1\"").arg(sourceFile));
    m_file.setFileName(sourceFile);
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open sourcefile: %1").arg(m_file.errorString()));
    // m_file is closed whatever decompressDevice returns.
    const bool ok = decompressDevice(m_file, destinationFolder);
    m_file.close();
    return ok;
}

bool FolderCompressor::decompressDevice(QIODevice &source, const QString &destinationFolder)
{
    m_error.clear();
    // Whatever stood at the destination goes; a symbolic link there is
    // removed itself, never what it points to.
    const QFileInfo target(destinationFolder);
    // The destination is emptied first, so no file from an earlier unpack remains.
    if (target.isSymLink() || (target.exists() && !target.isDir()))
        QFile::remove(destinationFolder);
    else if (target.isDir())
        QDir(destinationFolder).removeRecursively();
    if (!QDir().mkpath(destinationFolder))
        return fail(
            QStringLiteral("cannot create destinationfolder \"%1\"").arg(destinationFolder));

    // Records are written as they are read; a failure midway leaves the files written so far in
    // place.
    for (;;) {
        QString path;
        QByteArray contents;
        const int r = readRecord(source, &path, &contents);
        if (r == 0)
            return true;
        if (r < 0)
            return fail(QStringLiteral("damaged record in package"));
        const QString relative = safeRelativePath(path);
        if (relative.isEmpty())
            return fail(QStringLiteral("refused entry \"%1\"").arg(path));
        QByteArray data;
        if (!uncompressContents(contents, &data))
            return fail(QStringLiteral("damaged contents of \"%1\"").arg(path));
        QELLOG(Debug) << "writing to" << relative;
        if (!writeRecordFile(destinationFolder, relative, data))
            return false;
    }
}

bool FolderCompressor::writeRecordFile(const QString &root, const QString &relative,
                                       const QByteArray &data)
{
    // Folders are made one by one, and only real folders are entered.
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString path = root;
    for (int i = 0; i < parts.size() - 1; ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        // Each name but the last is checked with lstat. An existing non-folder, a link included,
        // fails the record; a missing one is made with mode 0755.
        if (::lstat(native.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return fail(
                    QStringLiteral("cannot open output file \"%1\": not a folder").arg(path));
        } else if (::mkdir(native.constData(), 0755) != 0) {
            return fail(QStringLiteral("cannot create folder \"%1\": %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    path += QLatin1Char('/') + parts.last();
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail when the last name is a symbolic link. O_TRUNC lets a later
    // record with the same path replace the earlier file.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(QStringLiteral("cannot open output file \"%1\": %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // A write cut by a signal is retried; any other failure, or a zero write, ends the record.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // errno is read before close, which may change it.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return fail(
                QStringLiteral("writefailure during write to \"%1\": %2").arg(path, reason));
        }
        done += n;
    }
    // close can report a delayed write error, so its result counts as well.
    if (::close(fd) != 0)
        return fail(QStringLiteral("writefailure during write to \"%1\"").arg(path));
    return true;
}
