/*
 * Hands out empty folders for vault drives to be mounted on, all below one root folder, and takes
 * them back. acquire makes the root if needed, tries the vault's cleaned name and then numbered
 * variants, and clears a drive left stale by an ended run. It records the chosen folder in g_used,
 * so no two callers in this process get the same one. release forgets the folder and removes it
 * once it is unmounted and empty. Mount state is read from MountTable, and setVolumesRoot can
 * redirect the whole tree.
 */
#include "drive/drivemountpoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/qellogger.h"
#include "platform/mounttable.h"

namespace
{
// Guards g_root and g_used; it is not recursive, so acquire calls volumesRoot before taking it.
QMutex g_mutex;
QString g_root;       // the test seam's root, or empty
QSet<QString> g_used; // mount points handed out and not given back

// A folder of ours: made when missing (owner-only), else a real folder (no
// link) owned by us.
bool ownFolder(const QString &path, bool create)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st;
    // lstat does not follow links, so a symbolic link to a folder fails the S_ISDIR test below.
    if (::lstat(p.constData(), &st) != 0) {
        if (errno != ENOENT || !create)
            return false;
        // A missing folder is made only when create is set, with owner-only access as limited by
        // the umask.
        return ::mkdir(p.constData(), 0700) == 0;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool isEmptyFolder(const QString &path)
{
    // Hidden and system entries count too, so a folder holding only a dot file is not empty.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System)
        .isEmpty();
}
} // namespace

QString DriveMountPoint::volumesRoot()
{
    {
        QMutexLocker l(&g_mutex);
        if (!g_root.isEmpty())
            return g_root;
    }
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A runtime folder that is unset, relative or missing falls back to Qt's runtime location.
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QDir(base).exists())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir::cleanPath(base + QStringLiteral("/vantrel-drives"));
}

void DriveMountPoint::setVolumesRoot(const QString &root)
{
    QMutexLocker l(&g_mutex);
    g_root = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString DriveMountPoint::safeName(const QString &vaultName)
{
    // For example "a/b " becomes "a_b"; "." or a name that is empty after trimming becomes
    // "Vault".
    QString name = vaultName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    name = name.trimmed();
    // Folder names are bytes: keep well inside the 255-byte limit, leaving room
    // for a suffix.
    while (name.toUtf8().size() > 200)
        name.chop(1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Vault");
    return name;
}

bool DriveMountPoint::isMountPoint(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    for (const MountEntry &e : MountTable::entries()) {
        if (e.mountPoint == clean)
            return true;
    }
    return false;
}

bool DriveMountPoint::isStale(const QString &mountPoint)
{
    struct stat st;
    // ENOTCONN from stat is what a FUSE mount whose serving process has ended returns.
    return ::stat(QFile::encodeName(mountPoint).constData(), &st) != 0 && errno == ENOTCONN;
}

bool DriveMountPoint::unmountStale(const QString &mountPoint)
{
    // A path that is not mounted needs nothing done and counts as success.
    if (!isMountPoint(mountPoint))
        return true;
    QELLOG(Info) << "unmounting a drive left mounted" << mountPoint;
    const QByteArray p = QFile::encodeName(mountPoint);
    // As root the kernel call detaches the mount lazily; other users go through fusermount3 with
    // lazy, quiet unmount.
    if (::geteuid() == 0) {
        if (::umount2(p.constData(), MNT_DETACH) != 0)
            QELLOG(Error) << "unmount returned" << errno;
    } else {
        QProcess::execute(QStringLiteral("fusermount3"),
                          {QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("-q"),
                           mountPoint});
    }
    // Success is judged from the mount table afterwards, not from the unmount calls' results.
    return !isMountPoint(mountPoint);
}

QString DriveMountPoint::acquire(const QString &vaultName, QString *error)
{
    const QString root = volumesRoot();
    // The root's parent is created first, so only the root itself needs ownFolder's checks.
    QDir().mkpath(QFileInfo(root).absolutePath());
    if (!ownFolder(root, true)) {
        if (error)
            *error = QCoreApplication::translate("FuseWorker",
                                                 "The folder %1 for vault drives cannot be used.")
                         .arg(root);
        return QString();
    }
    const QString base = safeName(vaultName);
    QMutexLocker l(&g_mutex);
    // Tries "name", then "name (2)" up to "name (999)"; the mutex stays held while folders are
    // probed and stale drives are unmounted.
    for (int n = 1; n < 1000; ++n) {
        const QString name =
            n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        const QString path = root + QLatin1Char('/') + name;
        // The folder is a direct child of the root, whatever the name holds.
        if (QFileInfo(path).absolutePath() != root || g_used.contains(path))
            continue;
        // A drive left by a run that ended goes first; a live one (another
        // instance's) is passed over.
        if (isMountPoint(path) && (!isStale(path) || !unmountStale(path)))
            continue;
        // A candidate that is a link, owned by someone else or not empty is passed over, not
        // changed.
        if (!ownFolder(path, true))
            continue;
        if (!isEmptyFolder(path))
            continue;
        g_used.insert(path);
        return path;
    }
    if (error)
        *error = QCoreApplication::translate("FuseWorker", "No folder for the drive of %1.")
                     .arg(vaultName);
    return QString();
}

void DriveMountPoint::release(const QString &mountPoint)
{
    if (mountPoint.isEmpty())
        return;
    QMutexLocker l(&g_mutex);
    // The folder is forgotten even when it cannot be removed, so acquire can hand it out again.
    g_used.remove(mountPoint);
    // The folder is removed only when it is no longer mounted, is ours and is empty, so nothing
    // inside is ever deleted.
    if (!isMountPoint(mountPoint) && ownFolder(mountPoint, false) && isEmptyFolder(mountPoint))
        ::rmdir(QFile::encodeName(mountPoint).constData());
}
