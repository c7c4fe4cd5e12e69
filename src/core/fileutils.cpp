/*
 * Wraps POSIX calls and Qt file classes into static helpers used across the program. Removal walks
 * trees with lstat, so links are never followed, and can overwrite each regular file's bytes
 * before unlinking it; removeDelayed hands the same work to the global thread pool. Copying goes
 * through copyToSibling, which fills a temporary file in the target's folder and renames it over
 * the target only after fsync; rename falls back to that copy across volumes. Two mutex-guarded
 * globals hold shared state: the temporary folder, filled lazily from the system one, and an
 * optional time setter that replaces utimensat in set_file_modification_time.
 */
#include "fileutils.h"

#include "core/qellogger.h"
#include "platform/mounttable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Size of the random block that wipe writes again and again; a longer file gets the same block at
// each 4096-byte offset.
const int kWipeBufferSize = 4096;
// Read size of each loop turn in copyToSibling; with processEvents the GUI gets a turn after every
// 64 KiB read.
const qint64 kCopyStep = 64 * 1024;

// Guards g_tempPath, which getTempPath fills lazily and setTempPath may replace from any thread.
QMutex g_tempMutex;
QString g_tempPath;

QMutex g_timeSetterMutex;
// Empty until setTimeSetter stores one; set_file_modification_time copies it under the mutex and
// calls the copy outside the lock.
FileUtils::TimeSetter g_timeSetter;

bool lstatPath(const QString &path, struct stat *st)
{
    // lstat rather than stat: for a symbolic link, st describes the link itself, which the removal
    // functions rely on so they never follow links.
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

// Result codes shared by copy and copyWithEvents.
enum CopyResult { CopyOk = 0, SourceOpenFailed = 1, TargetOpenFailed = 2, ReadFailed = 3,
                  // copyWithEvents returns these numbers unchanged, so their values are the codes
                  // its callers see.
                  WriteFailed = 4 };

// Copies source into a temporary sibling of target and renames it over the
// target once everything is on disk. The target is never touched before that.
int copyToSibling(const QString &source, const QString &target, bool processEvents)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "error opening" << source << in.errorString();
        return SourceOpenFailed;
    }

    const QFileInfo targetInfo(target);
    // The temporary file sits in the target's own folder, so the final rename stays on one volume
    // and replaces the target in one step; QTemporaryFile fills in the XXXXXX with a unique part.
    QTemporaryFile out(targetInfo.absolutePath() + QStringLiteral("/.vantrel-XXXXXX.tmp"));
    if (!out.open()) {
        QELLOG(Error) << "error opening" << target << out.errorString();
        return TargetOpenFailed;
    }

    QByteArray buffer;
    // For example, a 150 KiB source is read as 64, 64 and 22 KiB; an empty read also ends the
    // loop.
    while (!in.atEnd()) {
        buffer = in.read(kCopyStep);
        // Events run between reads so the GUI keeps painting; code run by those events may call
        // back into the program while the copy is still open.
        if (processEvents && QCoreApplication::instance())
            QCoreApplication::processEvents();
        // Checked after the events have run, so the state of this read is still current.
        if (in.error() != QFileDevice::NoError) {
            QELLOG(Error) << "error reading" << source << in.errorString();
            return ReadFailed;
        }
        if (buffer.isEmpty())
            break;
        if (out.write(buffer) != buffer.size()) {
            QELLOG(Error) << "error writing" << target << out.errorString();
            return WriteFailed;
        }
    }

    // The copy takes the source's permissions (the temporary file starts
    // owner-only), then goes to the device before it replaces anything.
    out.setPermissions(in.permissions());
    // The data must reach the device before the rename; otherwise a crash could leave the target's
    // name pointing at an incomplete file.
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        QELLOG(Error) << "error writing" << target << out.errorString();
        return WriteFailed;
    }
    const QByteArray tmpName = QFile::encodeName(out.fileName());
    if (::rename(tmpName.constData(), QFile::encodeName(target).constData()) != 0) {
        QELLOG(Error) << "error writing" << target << QString::fromLocal8Bit(std::strerror(errno));
        // Any failure before this point leaves an existing target exactly as it was.
        return WriteFailed; // the temporary file is removed with `out`
    }
    // The file now lives under the target's name, so QTemporaryFile must not try to remove it by
    // its old name when out is destroyed.
    out.setAutoRemove(false);
    return CopyOk;
}

} // namespace

// ---------------------------------------------------------------- removal

bool FileUtils::wipe(const QString &path)
{
    QELLOG(Debug) << "FileUtils::wipeFile " << path;

    // One random buffer per call, reused for every block of the file.
    QByteArray buffer(kWipeBufferSize, Qt::Uninitialized);
    QRandomGenerator *rng = QRandomGenerator::global();
    for (int i = 0; i < buffer.size(); ++i)
        buffer[i] = char(rng->bounded(255));

    // An existing regular file only: never a link's target, a folder or a
    // pipe (which would block).
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A missing path, a symbolic link (O_NOFOLLOW makes the open fail) or a file that cannot be
    // opened for writing still returns true, so the removal that follows goes ahead.
    if (fd < 0)
        return true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    // Only the size at the time of fstat is overwritten; the file is never extended.
    qint64 left = st.st_size;
    off_t offset = 0;
    while (left > 0) {
        // For example, a 10000-byte file gets 4096 bytes at offset 0, 4096 at 4096, then 1808 at
        // 8192.
        const size_t n = size_t(qMin<qint64>(left, kWipeBufferSize));
        const ssize_t written = ::pwrite(fd, buffer.constData(), n, offset);
        // A short write only advances the offset; zero bytes or an error other than EINTR ends the
        // overwrite early.
        if (written < 1) {
            if (written < 0 && errno == EINTR)
                continue;
            break;
        }
        left -= written;
        offset += written;
    }
    // Make the overwrite reach the device before the file is deleted.
    ::fsync(fd);
    ::close(fd);
    return true;
}

bool FileUtils::removeFile(const QString &path, bool secure)
{
    QELLOG(Debug) << "FileUtils::removeFile " << path;
    // "link/" would make lstat look through a link to a folder.
    QString p = path;
    // For example, "/a/b//" becomes "/a/b", while "/" alone is kept because the size must stay
    // above 1.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    struct stat st;
    // A missing path returns false without touching anything.
    if (!lstatPath(p, &st))
        return false;
    if (S_ISDIR(st.st_mode))
        return removeDir(p, secure);
    if (secure && S_ISREG(st.st_mode))
        wipe(p);
    // A symbolic link itself is removed, never what it points to.
    return ::unlink(QFile::encodeName(p).constData()) == 0;
}

bool FileUtils::removeDir(const QString &path, bool secure)
{
    QELLOG(Debug) << "FileUtils::removeDir" << path;
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    struct stat self;
    // Because of lstat, a path that is itself a link to a folder is refused here and its target is
    // never emptied.
    if (!lstatPath(p, &self) || !S_ISDIR(self.st_mode))
        return false; // missing, or a link: never listed through
    const QDir dir(p);
    // Hidden and system entries are listed too, so that nothing is left to stop the final rmdir.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                            | QDir::NoDotAndDotDot);
    // Folders first, depth first. Symbolic links are never entered.
    for (const QString &name : names) {
        const QString child = dir.absoluteFilePath(name);
        struct stat st;
        // Subfolders go first; one that cannot be removed stays and makes this folder's rmdir fail
        // as well.
        if (lstatPath(child, &st) && S_ISDIR(st.st_mode))
            removeDir(child, secure);
    }
    // Then everything else that is left, except links to existing targets:
    // files, dangling links, sockets, pipes and devices.
    for (const QString &name : names) {
        const QString child = dir.absoluteFilePath(name);
        struct stat st;
        // Entries already gone (removed folders) or still present as folders are skipped in this
        // pass.
        if (!lstatPath(child, &st) || S_ISDIR(st.st_mode))
            continue;
        const QByteArray native = QFile::encodeName(child);
        if (S_ISLNK(st.st_mode)) {
            struct stat target;
            // stat follows the link: when its target exists, the link is kept, and this folder
            // stays non-empty.
            if (::stat(native.constData(), &target) == 0)
                continue;
        }
        if (secure && S_ISREG(st.st_mode))
            wipe(child);
        ::unlink(native.constData());
    }
    // rmdir succeeds only on an empty folder, so the result tells whether the whole tree is gone.
    return ::rmdir(QFile::encodeName(p).constData()) == 0;
}

void FileUtils::removeList(const QStringList &paths, bool secure)
{
    QELLOG(Debug) << "FileUtils::removeList " << paths;
    // Each path is tried even when an earlier one failed; results are not collected.
    for (const QString &p : paths)
        removeFile(p, secure);
}

bool FileUtils::remove(const QString &path, bool secure)
{
    return removeFile(path, secure);
}

void FileUtils::remove(const QStringList &paths, bool secure)
{
    removeList(paths, secure);
}

void FileUtils::removeDelayed(const QString &path, bool secure)
{
    QELLOG(Debug) << "FileUtils::removeDelayed" << path;
    // path and secure are copied into the lambda, so the caller's strings may change or go away;
    // no result or completion signal comes back.
    QtConcurrent::run(QThreadPool::globalInstance(), [path, secure] { removeFile(path, secure); });
}

void FileUtils::removeDelayed(const QStringList &paths, bool secure)
{
    QtConcurrent::run(QThreadPool::globalInstance(), [paths, secure] { removeList(paths, secure); });
}

// ------------------------------------------------------ copying and renaming

bool FileUtils::copy(const QString &source, const QString &target)
{
    // The specific failure code is reduced to a plain success flag here.
    return copyToSibling(source, target, false) == CopyOk;
}

int FileUtils::copyWithEvents(const QString &source, const QString &target)
{
    return copyToSibling(source, target, true);
}

bool FileUtils::rename(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    if (::rename(from.constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    const int err = errno;
    // Only a rename across volumes is retried; any other failure, such as a missing source or a
    // denied permission, returns false at once.
    if (err != EXDEV) {
        QELLOG(Debug) << "rename" << source << "to" << target << "failed:"
                      << QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    // Another volume: copy, then remove the source.
    struct stat st;
    // Only a regular file is copied across volumes; a folder or link fails here.
    if (!lstatPath(source, &st) || !S_ISREG(st.st_mode))
        return false;
    if (!copy(source, target))
        return false;
    // If the copy succeeded but unlink fails, both files exist and false is returned.
    return ::unlink(from.constData()) == 0;
}

// ---------------------------------------------------------- temporary folder

QString FileUtils::genTempFileName()
{
    // The braces of QUuid::toString stay in the name, giving "<temp>/{…}.tmp"; only the name is
    // made, no file is created.
    return getTempPath() + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".tmp");
}

QString FileUtils::getTempPath()
{
    QMutexLocker locker(&g_tempMutex);
    // The first call, or one after an empty path was set, takes the system's temporary folder.
    if (g_tempPath.isEmpty())
        g_tempPath = QDir::tempPath();
    return g_tempPath;
}

bool FileUtils::setTempPath(const QString &path)
{
    {
        QMutexLocker locker(&g_tempMutex);
        // Stored even when mkpath fails, so later calls use the new path whatever this call
        // returns.
        g_tempPath = path;
    }
    return QDir().mkpath(path);
}

QString FileUtils::makeUniqueTempPath()
{
    const QString path = getTempPath() + QLatin1Char('/') + QUuid::createUuid().toString();
    // The folder is made at once under a fresh braced UUID name; the mkpath result is not passed
    // on.
    QDir().mkpath(path);
    return path;
}

// --------------------------------------------------------------------- dates

void FileUtils::setTimeSetter(TimeSetter setter)
{
    QMutexLocker locker(&g_timeSetterMutex);
    g_timeSetter = std::move(setter);
}

int set_file_modification_time(const QString &path, const QDateTime &time, int offset)
{
    if (!time.isValid()) {
        errno = EINVAL;
        return -1; // a null date gives no time to store
    }
    // offset lets setModificationTime shift the stored value: a time at second 101 with offset 1
    // asks for 102.
    const qint64 seconds = time.toSecsSinceEpoch() + offset;
    const QByteArray native = QFile::encodeName(path);
    FileUtils::TimeSetter setter;
    {
        QMutexLocker locker(&g_timeSetterMutex);
        // Copied under the lock so that a concurrent setTimeSetter cannot replace the function
        // while it runs.
        setter = g_timeSetter;
    }
    if (setter)
        return setter(native, seconds);
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    // Access and modification times get the same value, and tv_nsec 0 drops any sub-second part;
    // flag 0 means a link is followed.
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, native.constData(), times, 0) == 0 ? 0 : -1;
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    const int rc = set_file_modification_time(path, time, 0);
    if (rc != 0)
        return rc;
    // Read back through QFileInfo to see what the volume actually kept.
    const QDateTime stored = QFileInfo(path).lastModified();
    const qint64 wanted = time.toSecsSinceEpoch();
    const qint64 got = stored.toSecsSinceEpoch();
    if (stored.isValid() && got == wanted)
        return 0;
    // One correction: add whatever difference the volume introduced.
    return set_file_modification_time(path, time, int(wanted - got));
}

// ------------------------------------------------------ names and file facts

bool FileUtils::isPortableFileName(const QString &name)
{
    // The limit counts UTF-16 code units of the QString, not bytes.
    if (name.isEmpty() || name.size() > 255)
        return false;
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    for (const QChar c : name) {
        // Any one of these characters rejects the name; everything else, including spaces and
        // dots, passes.
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

qint64 FileUtils::size(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::created(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    // Many Linux file systems (or kernels) do not report a birth time.
    return birth.isValid() ? birth : info.lastModified();
}

QDateTime FileUtils::modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::accessed(const QString &path)
{
    return QFileInfo(path).lastRead();
}

QString FileUtils::getFileExtention(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::getFilePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void FileUtils::makePath(const QString &path)
{
    QDir().mkpath(path);
}

QString FileUtils::UuidToFileName(const QUuid &uuid)
{
    QString s = uuid.toString();
    // The braced, dashed form becomes 32 bare hex digits; FileNameToUuid rebuilds the braced form
    // from them.
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('{'));
    s.remove(QLatin1Char('}'));
    return s;
}

QUuid FileUtils::FileNameToUuid(const QString &name)
{
    // Cut into the 8-4-4-4-12 groups; a name that does not form a valid UUID this way gives the
    // null QUuid.
    const QString text = QLatin1Char('{') + name.mid(0, 8) + QLatin1Char('-') + name.mid(8, 4)
                         + QLatin1Char('-') + name.mid(12, 4) + QLatin1Char('-') + name.mid(16, 4)
                         + QLatin1Char('-') + name.mid(20) + QLatin1Char('}');
    return QUuid(text);
}

QString FileUtils::FileSizeToString(quint64 bytes)
{
    const quint64 KB = 1024;
    const quint64 MB = KB * 1024;
    const quint64 GB = MB * 1024;
    // For example, 1024 bytes still gives "1 KB" because that branch includes one KB exactly, 1536
    // gives "1.50 KB" and 3 GiB gives "3.00 GB".
    if (bytes == 0)
        return tr("0 KB");
    if (bytes <= KB)
        return tr("1 KB");
    if (bytes <= MB)
        return tr("%1 KB").arg(double(bytes) / KB, 0, 'f', 2);
    if (bytes <= GB)
        return tr("%1 MB").arg(double(bytes) / MB, 0, 'f', 2);
    return tr("%1 GB").arg(double(bytes) / GB, 0, 'f', 2);
}

// ------------------------------------------------------------------- volumes

namespace {

// Finds the mount holding the path. Returns false (and logs when the table
// itself could not be read) on failure.
bool mountFor(const QString &path, MountEntry *entry)
{
    if (MountTable::findMountFor(path, entry))
        return true;
    if (MountTable::entries().isEmpty()) {
        // errno is saved right away so that the logging below cannot change it.
        const int err = errno;
        QELLOG(Debug) << "getmntinfo() failed with errno" << err;
    }
    return false;
}

} // namespace

bool FileUtils::getFileSystemType(const QString &path, QELFileSystemType *type)
{
    MountEntry entry;
    // Inverted result: true means the type is unknown and *type is left untouched.
    if (!mountFor(path, &entry))
        return true;
    static const QStringList fatNames = {QStringLiteral("msdos"), QStringLiteral("vfat"),
                                         QStringLiteral("fat"), QStringLiteral("umsdos")};
    // The file-system name must match one of these exactly; case matters.
    if (type)
        *type = fatNames.contains(entry.fsType) ? FAT : Other;
    return false;
}

bool FileUtils::getMountPoint(const QString &path, QString &mountPoint)
{
    MountEntry entry;
    if (!mountFor(path, &entry))
        return true;
    mountPoint = entry.mountPoint;
    // For example, "/media/stick" becomes "/media/stick/" and "/" stays as it is.
    if (!mountPoint.endsWith(QLatin1Char('/')))
        mountPoint += QLatin1Char('/');
    return false;
}

bool stringsort(const QString &a, const QString &b)
{
    return a.size() > b.size();
}

// -------------------------------------------------------- sizes and probes

qint64 FileUtils::getListFileSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &p : paths) {
        if (p == QLatin1String(".") || p == QLatin1String(".."))
            continue;
        // isDir follows links, so a link to a folder is summed as that folder.
        if (QFileInfo(p).isDir())
            total += getDirSize(p);
        else
            total += getFileSize(p);
    }
    return total;
}

qint64 FileUtils::getDirSize(const QString &path)
{
    qint64 total = 0;
    // Only files count toward the total; folders themselves add nothing.
    QDirIterator it(path, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::getFileSize(const QString &path)
{
    const QFileInfo info(path);
    // A missing path or a folder counts as 0.
    return info.exists() && info.isFile() ? info.size() : 0;
}

bool FileUtils::isDir(const QFileInfo &info)
{
    return info.isDir();
}

bool FileUtils::isFile(const QFileInfo &info)
{
    return info.isFile();
}

bool FileUtils::isWritablePath(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // A fresh UUID name together with NewOnly can never open or replace an existing file; the
    // probe is removed right after.
    QFile probe(path + QLatin1Char('/') + QUuid::createUuid().toString());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// ------------------------------------------------------- regular files only

bool FileUtils::isRegularFile(const QString &path)
{
    struct stat st;
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::openRegularFile(QFile &file, const QString &path, QString *error, qint64 *size)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer that may never come.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QCoreApplication::translate("FileUtils", "Not a regular file");
        return false;
    }
    // Back to blocking reads. Of the flags F_SETFL changes, only O_NONBLOCK
    // was set at the open.
    ::fcntl(fd, F_SETFL, 0);
    if (size)
        *size = qint64(st.st_size);
    // Unbuffered: the callers read in large pieces, and a buffered read of a
    // small file would ask the system a second time only to find its end.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool FileUtils::makePrivatePath(const QString &path)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(path))
        return false;
    // Not through a link someone put in the folder's place.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // When the folder cannot be opened, its modes stay as they were and the result only says
    // whether a folder is there.
    if (fd < 0)
        return QFileInfo(path).isDir();
    // A file system without modes (a FAT flash drive) refuses, harmlessly.
    ::fchmod(fd, S_IRWXU);
    ::close(fd);
    return true;
}
