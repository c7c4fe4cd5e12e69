// Serves a loaded vault as a drive. mountDir on the GUI thread reserves a folder, attaches the
// vault and starts the thread. run then tries FUSE and, as g_method allows, the loopback NFS
// server. With FUSE the thread stays in fuse_loop, and every kernel request reaches an op*
// function: it finds its worker through the FUSE context, fails with EIO once serving stopped, and
// turns kfs callback results into POSIX ones. m_state, m_stop, m_fuse and m_slot are shared by
// both threads under m_mutex, and m_changed wakes waiters on each change. The version macro must
// come before the fuse3 include, which picks its API by it.
#define FUSE_USE_VERSION 35

#include "drive/fuseworker.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <linux/fs.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/qellogger.h"
#include "drive/drivemountpoint.h"
#include "drive/kernelnfsmount.h"
#include "drive/qelkfs.h"
#include "drive/qelmountnotifications.h"
#include "engine/qelvault.h"

namespace
{
// Process-wide and read by each worker's run. setMethod changes it for workers that start
// afterwards; the default tries FUSE first and NFS second.
FuseWorker::Method g_method = FuseWorker::FuseThenNfs;

// --- FUSE operations over the drive callbacks --------------------------------

FuseWorker *worker()
{
    // private_data is the worker pointer given to fuse_new in mountFuse and passed on by opInit,
    // so every callback inside fuse_loop finds its own worker here.
    return static_cast<FuseWorker *>(fuse_get_context()->private_data);
}

// The callback's errno, or the operation's own when it gave none.
int failure(int error, int fallback)
{
    // FUSE wants a negated errno. For example failure(0, ENOENT) gives -ENOENT, and
    // failure(EACCES, ENOENT) gives -EACCES.
    return -(error > 0 ? error : fallback);
}

// The record of a worker that still serves, or null: once unmounting began
// every request fails.
const kfsfilesystem *record()
{
    FuseWorker *w = worker();
    return w && w->serving() ? &w->filesystem() : nullptr;
}

// Any type other than directory or symbolic link shows as a regular file. Owner and group are
// always the current process's. Blocks count 512-byte units rounded up, so 1000 bytes used gives 2
// blocks.
void toStat(const kfsstat &k, struct stat *st)
{
    memset(st, 0, sizeof *st);
    mode_t type = S_IFREG;
    switch (k.type) {
    case KFS_TYPE_DIRECTORY:
        type = S_IFDIR;
        break;
    case KFS_TYPE_SYMLINK:
        type = S_IFLNK;
        break;
    default:
        break;
    }
    st->st_mode = type | kfsmode_to_unix(k.mode);
    // Two links for a directory: the least a directory has, counting "." and its entry in the
    // parent.
    st->st_nlink = type == S_IFDIR ? 2 : 1;
    st->st_uid = ::getuid();
    st->st_gid = ::getgid();
    st->st_size = off_t(k.size);
    st->st_blocks = blkcnt_t((k.used + 511) / 512);
    st->st_blksize = 65536;
    st->st_atim = {time_t(k.atime.seconds), long(k.atime.nanoseconds)};
    st->st_mtim = {time_t(k.mtime.seconds), long(k.mtime.nanoseconds)};
    st->st_ctim = {time_t(k.ctime.seconds), long(k.ctime.nanoseconds)};
}

// A stat that fails without an errno reports ENOENT, so the kernel treats the path as absent.
int opGetattr(const char *path, struct stat *st, struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    kfsstat k{};
    int error = 0;
    if (!fs->stat(path, &k, &error, fs->context))
        return failure(error, ENOENT);
    toStat(k, st);
    return 0;
}

// The offset is ignored and filler always gets offset 0, so libfuse takes the whole listing in one
// call. The list owns copies of the names and is destroyed on both paths.
int opReaddir(const char *path, void *buf, fuse_fill_dir_t filler, off_t, struct fuse_file_info *,
              enum fuse_readdir_flags)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    kfscontents *list = kfscontents_create();
    int error = 0;
    if (!fs->readdir(path, list, &error, fs->context)) {
        kfscontents_destroy(list);
        return failure(error, ENOENT);
    }
    const uint64_t n = kfscontents_count(list);
    for (uint64_t i = 0; i < n; ++i)
        filler(buf, kfscontents_at(list, i), nullptr, 0, fuse_fill_dir_flags(0));
    kfscontents_destroy(list);
    return 0;
}

// Open only checks that the path exists and is not a directory. No handle is kept; reads and
// writes later go by path.
int opOpen(const char *path, struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    kfsstat k{};
    int error = 0;
    if (!fs->stat(path, &k, &error, fs->context))
        return failure(error, ENOENT);
    return k.type == KFS_TYPE_DIRECTORY ? -EISDIR : 0;
}

// With O_EXCL an existing path gives EEXIST before create is called. error is reset so the stat's
// errno cannot become create's failure code.
int opCreate(const char *path, mode_t, struct fuse_file_info *fi)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    if (fi && (fi->flags & O_EXCL)) {
        kfsstat k{};
        if (fs->stat(path, &k, &error, fs->context))
            return -EEXIST;
        error = 0;
    }
    if (!fs->create(path, &error, fs->context))
        return failure(error, EIO);
    return 0;
}

// Only regular files, made like create and always exclusive; other node kinds get EPERM.
int opMknod(const char *path, mode_t mode, dev_t)
{
    if (!S_ISREG(mode))
        return -EPERM;
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    kfsstat k{};
    if (fs->stat(path, &k, &error, fs->context))
        return -EEXIST;
    error = 0;
    return fs->create(path, &error, fs->context) ? 0 : failure(error, EIO);
}

// The callback may return fewer bytes than asked, so this loops until size is reached or 0 marks
// end of file. After some bytes a failure returns the count so far; before any it returns the
// errno. Asking 131072 with answers 65536 then 0 returns 65536.
int opRead(const char *path, char *buf, size_t size, off_t offset, struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    size_t done = 0;
    while (done < size) {
        int error = 0;
        const int32_t n = fs->read(path, buf + done, uint64_t(offset) + done, size - done, &error,
                                   fs->context);
        if (n < 0)
            return done ? int(done) : failure(error, EIO);
        if (n == 0)
            break;
        done += size_t(n);
    }
    return int(done);
}

// Unlike read, a return of 0 counts as failure here; otherwise the loop would never end. A partial
// write reports the bytes written so far.
int opWrite(const char *path, const char *buf, size_t size, off_t offset,
            struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    size_t done = 0;
    while (done < size) {
        int error = 0;
        const int32_t n = fs->write(path, buf + done, uint64_t(offset) + done, size - done, &error,
                                    fs->context);
        if (n <= 0)
            return done ? int(done) : failure(error, EIO);
        done += size_t(n);
    }
    return int(done);
}

int opTruncate(const char *path, off_t size, struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    // off_t is signed, so a negative size is refused before the cast to uint64_t would turn it
    // into a huge length.
    if (size < 0)
        return -EINVAL;
    int error = 0;
    return fs->truncate(path, uint64_t(size), &error, fs->context) ? 0 : failure(error, EIO);
}

int opUnlink(const char *path)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    return fs->remove(path, &error, fs->context) ? 0 : failure(error, EIO);
}

int opRmdir(const char *path)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    return fs->rmdir(path, &error, fs->context) ? 0 : failure(error, EIO);
}

int opMkdir(const char *path, mode_t)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    return fs->mkdir(path, &error, fs->context) ? 0 : failure(error, EIO);
}

// With no callback for swapping two paths, RENAME_EXCHANGE gets EINVAL. RENAME_NOREPLACE is
// handled by a stat of the target before the rename.
int opRename(const char *from, const char *to, unsigned int flags)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    if (flags & RENAME_EXCHANGE)
        return -EINVAL;
    int error = 0;
    if (flags & RENAME_NOREPLACE) {
        kfsstat k{};
        if (fs->stat(to, &k, &error, fs->context))
            return -EEXIST;
        error = 0;
    }
    return fs->rename(from, to, &error, fs->context) ? 0 : failure(error, EIO);
}

int opChmod(const char *path, mode_t mode, struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    // Only the permission bits 0777 reach the callback; setuid, setgid, sticky and type bits are
    // dropped.
    return fs->chmod(path, kfsmode_from_unix(mode & 0777), &error, fs->context)
               ? 0
               : failure(error, EIO);
}

int opChown(const char *, uid_t uid, gid_t gid, struct fuse_file_info *)
{
    // Everything on the drive belongs to the user who mounted it.
    const bool uidOk = uid == uid_t(-1) || uid == ::getuid();
    const bool gidOk = gid == gid_t(-1) || gid == ::getgid();
    return uidOk && gidOk ? 0 : -EPERM;
}

// UTIME_NOW is turned into the current wall-clock time here; any other value is copied as given.
kfstime toKfsTime(const struct timespec &t)
{
    if (t.tv_nsec == UTIME_NOW) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        return {uint64_t(now.tv_sec), uint64_t(now.tv_nsec)};
    }
    return {uint64_t(t.tv_sec), uint64_t(t.tv_nsec)};
}

int opUtimens(const char *path, const struct timespec tv[2], struct fuse_file_info *)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    kfstime a{}, m{};
    const kfstime *pa = nullptr, *pm = nullptr;
    struct timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    // A null tv means both times become now. A UTIME_OMIT entry leaves its pointer null, so the
    // callback keeps that time.
    if (!tv)
        tv = now;
    if (tv[0].tv_nsec != UTIME_OMIT) {
        a = toKfsTime(tv[0]);
        pa = &a;
    }
    if (tv[1].tv_nsec != UTIME_OMIT) {
        m = toKfsTime(tv[1]);
        pm = &m;
    }
    int error = 0;
    return fs->utimes(path, pa, pm, &error, fs->context) ? 0 : failure(error, EIO);
}

// Sizes are given in 4096-byte blocks and rounded down, so 10000 bytes free gives 2 blocks. Space
// available equals space free.
int opStatfs(const char *path, struct statvfs *st)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    kfsstatfs k{};
    int error = 0;
    if (!fs->statfs(path, &k, &error, fs->context))
        return failure(error, EIO);
    memset(st, 0, sizeof *st);
    st->f_bsize = 4096;
    st->f_frsize = 4096;
    st->f_blocks = fsblkcnt_t(k.size / 4096);
    st->f_bfree = fsblkcnt_t(k.free / 4096);
    st->f_bavail = st->f_bfree;
    st->f_namemax = 255;
    return 0;
}

// FUSE gives the link text first and the new path second; the callback takes the path first.
int opSymlink(const char *target, const char *path)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    int error = 0;
    return fs->symlink(path, target, &error, fs->context) ? 0 : failure(error, EPERM);
}

// target is freed here with free, so the callback must allocate it with malloc or strdup. The text
// is cut to size-1 bytes and NUL-terminated, and 0 is returned instead of a length, as FUSE's
// readlink requires.
int opReadlink(const char *path, char *buf, size_t size)
{
    const kfsfilesystem *fs = record();
    if (!fs)
        return -EIO;
    char *target = nullptr;
    int error = 0;
    if (!fs->readlink(path, &target, &error, fs->context) || !target) {
        free(target);
        return failure(error, EINVAL);
    }
    if (size > 0) {
        strncpy(buf, target, size - 1);
        buf[size - 1] = '\0';
    }
    free(target);
    return 0;
}

void *opInit(struct fuse_conn_info *conn, struct fuse_config *cfg)
{
    // The window may change the vault at any time: keep what the kernel
    // remembers short-lived.
    cfg->use_ino = 0;
    cfg->attr_timeout = 1.0;
    cfg->entry_timeout = 1.0;
    cfg->negative_timeout = 0.0;
    cfg->kernel_cache = 0;
    conn->max_write = 1024 * 1024;
    conn->max_readahead = 1024 * 1024;
    return fuse_get_context()->private_data;
}

fuse_operations makeOperations()
{
    fuse_operations ops;
    // Zeroing leaves every unlisted operation null, and libfuse answers those with ENOSYS.
    memset(&ops, 0, sizeof ops);
    ops.getattr = opGetattr;
    ops.readlink = opReadlink;
    ops.mknod = opMknod;
    ops.mkdir = opMkdir;
    ops.unlink = opUnlink;
    ops.rmdir = opRmdir;
    ops.symlink = opSymlink;
    ops.rename = opRename;
    ops.chmod = opChmod;
    ops.chown = opChown;
    ops.truncate = opTruncate;
    ops.open = opOpen;
    ops.read = opRead;
    ops.write = opWrite;
    ops.statfs = opStatfs;
    ops.readdir = opReaddir;
    ops.init = opInit;
    ops.create = opCreate;
    ops.utimens = opUtimens;
    return ops;
}

// The kernel's number of the FUSE connection mounted at a path (the minor
// device number in /proc/self/mountinfo), or 0.
unsigned fuseConnectionOf(const QByteArray &mountPoint)
{
    // In mountinfo, field 2 is major:minor and field 4 is the mount point. The kernel writes
    // space, tab, newline and backslash there as octal escapes, so "/v/My Vault" appears as
    // "/v/My\040Vault". Backslash is replaced first so the backslashes added after it are not
    // escaped again.
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QByteArray escaped = mountPoint;
    escaped.replace('\\', "\\134").replace(' ', "\\040").replace('\t', "\\011").replace('\n',
                                                                                        "\\012");
    unsigned found = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5 || fields.at(4) != escaped)
            continue;
        // For FUSE mounts the minor device number is the connection's name under
        // /sys/fs/fuse/connections.
        const QList<QByteArray> dev = fields.at(2).split(':');
        if (dev.size() == 2)
            found = dev.at(1).toUInt(); // the last mount at the path counts
    }
    return found;
}

// Ends a FUSE connection even while files are held open on it (root only).
void abortFuseConnection(unsigned connection)
{
    // 0 means the connection number was not found; nothing is written.
    if (!connection)
        return;
    QFile abort(QStringLiteral("/sys/fs/fuse/connections/%1/abort").arg(connection));
    if (abort.open(QIODevice::WriteOnly))
        abort.write("1");
}
} // namespace

DriveEvents *DriveEvents::instance()
{
    // Made on first call and never deleted, so it outlives every worker that emits through it.
    static DriveEvents *events = new DriveEvents;
    return events;
}

FuseWorker::FuseWorker() = default;

FuseWorker::~FuseWorker()
{
    // The thread has ended (the vault waits for it or deletes us when it
    // finished).
    wait();
}

void FuseWorker::install()
{
    QELDriveWorker::setFactory([] { return new FuseWorker; });
}

void FuseWorker::setMethod(Method method)
{
    g_method = method;
}

// Reading and writing /dev/fuse is required. A non-root process also needs fusermount3, the helper
// through which libfuse mounts for normal users; root mounts directly.
bool FuseWorker::fuseUsable(QString *why)
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        if (why)
            *why = QCoreApplication::translate("FuseWorker", "FUSE is not available (%1)")
                       .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    if (::geteuid() != 0 && QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty()) {
        if (why)
            *why = QCoreApplication::translate("FuseWorker",
                                               "fusermount3 is not installed (package fuse3)");
        return false;
    }
    return true;
}

QString FuseWorker::mountPointPath() const
{
    return mountPoint;
}

FuseWorker::State FuseWorker::state() const
{
    QMutexLocker l(&m_mutex);
    return m_state;
}

QString FuseWorker::errorMessage() const
{
    QMutexLocker l(&m_mutex);
    return m_error;
}

bool FuseWorker::isDriveReady() const
{
    return state() == Mounted;
}

bool FuseWorker::serving() const
{
    QMutexLocker l(&m_mutex);
    return !m_stop;
}

bool FuseWorker::waitForMount(unsigned long ms) const
{
    QMutexLocker l(&m_mutex);
    // Rechecks after each wake because m_changed is woken for any change. Each wait gets the full
    // ms, so several wakes can stretch the total. Mounted, Failed and Unmounted all return true.
    while (m_state == Mounting || m_state == Idle) {
        if (!m_changed.wait(&m_mutex, ms))
            return false;
    }
    return true;
}

// A failure to reserve a folder goes through finishMount, so the state becomes Failed and
// DriveEvents reports it. Mounting is set before start(), so an unmount that comes first leaves
// the undoing to the thread. The path is encoded once into m_mountPointBytes for the C calls.
int FuseWorker::mountDir(QELVault *v)
{
    setupNotifications();
    prepareIconPath();
    QString why;
    m_vaultName = v->GetName();
    mountPoint = DriveMountPoint::acquire(m_vaultName, &why);
    if (mountPoint.isEmpty()) {
        QELLOG(Error) << "no mount point for" << m_vaultName << why;
        finishMount(false, why);
        return 1;
    }
    QELLOG(Info) << "Starting fuse drive on" << mountPoint;
    v->setFUSEMountPoint(mountPoint);
    vault = v;
    m_mountPointBytes = QFile::encodeName(mountPoint);
    qelkfs_attach(vault);
    {
        QMutexLocker l(&m_mutex);
        m_state = Mounting;
    }
    start();
    return 0;
}

void FuseWorker::run()
{
    QELLOG(Info) << "starting kfs";
    m_fs = qelkfs_filesystem(m_mountPointBytes.constData(), vault);
    QString fuseWhy, nfsWhy;
    bool ok = false;
    // fuseWhy is filled by fuseUsable or mountFuse when FUSE does not work, and nfsWhy likewise by
    // the NFS side.
    if (g_method != NfsOnly && fuseUsable(&fuseWhy))
        ok = mountFuse(&fuseWhy);
    if (!ok && g_method != FuseOnly && KernelNfsMount::usable(&nfsWhy))
        ok = mountNfs(&nfsWhy);
    if (!ok) {
        // NfsOnly reports the NFS reason only, FuseOnly the FUSE reason, and FuseThenNfs both
        // joined by "; ".
        if (g_method == NfsOnly)
            fuseWhy = nfsWhy;
        else if (g_method == FuseThenNfs)
            fuseWhy = QStringLiteral("%1; %2").arg(fuseWhy, nfsWhy);
        finishMount(false, fuseWhy);
        return;
    }
    finishMount(true, QString());

    struct fuse *f = nullptr;
    {
        QMutexLocker l(&m_mutex);
        f = m_fuse;
    }
    // With NFS the thread ends here; the loopback server answers requests, and unmount calls
    // kfs_unmount.
    if (!f)
        return; // NFS: the loopback server serves the drive
    // One thread serves the drive: programs mostly work one request after
    // the other, and handing each request to another thread costs more than
    // it gains (the callbacks would allow several).
    fuse_loop(f);
    {
        // m_fuse is cleared under the lock before f is destroyed, so unmount, which reads m_fuse
        // under the same lock, cannot call fuse_exit on a destroyed handle. m_stop makes record()
        // fail any late request.
        QMutexLocker l(&m_mutex);
        m_fuse = nullptr;
        m_stop = true;
        if (m_state == Mounted)
            m_state = Unmounted; // unmounted from outside
        m_changed.wakeAll();
    }
    // The folder is still reserved for this drive (released only here), so
    // this finds it unmounted at most.
    fuse_unmount(f);
    fuse_destroy(f);
    DriveMountPoint::release(mountPoint);
    QELLOG(Debug) << "drive loop ended" << mountPoint;
}

bool FuseWorker::mountFuse(QString *why)
{
    // fsname and subtype name the mount in mount tables. default_permissions has the kernel check
    // mode bits from getattr. noatime stops access-time updates on reads.
    const QByteArray name = QByteArrayLiteral("vantrel");
    const QByteArray options = QByteArrayLiteral("-ofsname=vantrel,subtype=vantrel,"
                                                 "default_permissions,noatime");
    char *argv[] = {const_cast<char *>(name.constData()), const_cast<char *>(options.constData()),
                    nullptr};
    fuse_args args = FUSE_ARGS_INIT(2, argv);
    const fuse_operations ops = makeOperations();
    // this becomes the context's private_data, which worker() reads back.
    struct fuse *f = fuse_new(&args, &ops, sizeof ops, this);
    fuse_opt_free_args(&args);
    if (!f) {
        *why = QCoreApplication::translate("FuseWorker", "FUSE could not start");
        return false;
    }
    if (fuse_mount(f, m_mountPointBytes.constData()) != 0) {
        fuse_destroy(f);
        *why = QCoreApplication::translate("FuseWorker", "FUSE could not mount %1")
                   .arg(mountPoint);
        return false;
    }
    QMutexLocker l(&m_mutex);
    m_fuse = f;
    // Looked up right after mounting, while the last mount at the path is this one, for
    // abortFuseConnection at unmount.
    m_fuseConnection = fuseConnectionOf(m_mountPointBytes);
    return true;
}

bool FuseWorker::mountNfs(QString *why)
{
    // One provider for all workers, and static, so the pointer each kfs slot keeps stays valid.
    static KernelNfsMount provider;
    // kfs_mount_with sets errno on failure, which the message below reports.
    const int slot = kfs_mount_with(&m_fs, &provider);
    if (slot < 0) {
        *why = QCoreApplication::translate("FuseWorker", "the NFS mount failed (%1)")
                   .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    QMutexLocker l(&m_mutex);
    m_slot = slot;
    return true;
}

// If unmount already set m_stop, a mount that just succeeded is undone. Otherwise the outcome
// becomes Mounted or Failed, and a failure sets m_stop so record() refuses requests.
void FuseWorker::finishMount(bool ok, const QString &why)
{
    bool undo = false;
    {
        QMutexLocker l(&m_mutex);
        if (ok && m_stop) {
            // Unloaded while mounting: the mount is undone at once.
            undo = true;
        } else {
            m_state = ok ? Mounted : Failed;
            m_error = why;
            if (!ok)
                m_stop = true;
        }
        m_changed.wakeAll();
    }
    if (undo) {
        QELLOG(Info) << "drive mounted after its vault was unloaded; unmounting" << mountPoint;
        struct fuse *f = nullptr;
        int slot = -1;
        {
            // m_fuse and m_slot are taken out under the lock and unmounted outside it. With m_fuse
            // cleared, run afterwards finds it null and never enters fuse_loop.
            QMutexLocker l(&m_mutex);
            f = m_fuse;
            m_fuse = nullptr;
            slot = m_slot;
            m_slot = -1;
            m_state = Unmounted;
            m_changed.wakeAll();
        }
        if (f) {
            fuse_unmount(f);
            fuse_destroy(f);
        }
        if (slot >= 0)
            kfs_unmount(slot);
        DriveMountPoint::release(mountPoint);
        return;
    }
    if (!ok) {
        // Gives back the folder reserved in mountDir.
        DriveMountPoint::release(mountPoint);
        const QString message =
            QCoreApplication::translate("FuseWorker",
                                        "The vault %1 cannot be shown as a drive: %2. The vault "
                                        "stays open in this window.")
                .arg(m_vaultName, why);
        QELLOG(Error) << "mount failed:" << why;
        emit DriveEvents::instance()->mountFailed(m_vaultName, message);
    }
}

int FuseWorker::unmount()
{
    // An empty path means no folder was ever acquired, and "/" is refused too.
    if (mountPoint.size() < 2) {
        QELLOG(Error) << "Unmount failed for drive" << mountPoint;
        return 1;
    }
    QELLOG(Info) << "unmounting" << mountPoint;
    // No request touches the vault from here on.
    if (vault)
        qelkfs_detach(vault);
    // Detaching before taking the lock, and setting m_stop under it, stops both vault access and
    // record() before any teardown.
    QMutexLocker l(&m_mutex);
    const State was = m_state;
    m_stop = true;
    // Idle or Mounting: finishMount sees m_stop and undoes the mount when the thread completes it.
    if (was == Mounting || was == Idle) {
        // The thread undoes the mount when it completes.
        m_changed.wakeAll();
        return 0;
    }
    if (was != Mounted) {
        QELLOG(Error) << "Unmount failed for drive" << mountPoint;
        return 1;
    }
    int result = 0;
    if (m_fuse) {
        // fuse_exit ends fuse_loop after the request in progress. Root detaches lazily and then
        // aborts the connection. Otherwise fusermount3 runs with -u (unmount), -z (lazy) and -q
        // (quiet).
        fuse_exit(m_fuse);
        if (::geteuid() == 0) {
            if (::umount2(m_mountPointBytes.constData(), MNT_DETACH) != 0) {
                QELLOG(Error) << "unmount returned" << errno;
                result = 1;
            }
            // Files held open keep a detached connection alive: end it.
            abortFuseConnection(m_fuseConnection);
        } else {
            const int rc = QProcess::execute(
                QStringLiteral("fusermount3"),
                {QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("-q"), mountPoint});
            if (rc != 0) {
                QELLOG(Error) << "unmount returned" << rc;
                result = 1;
            }
        }
    } else if (m_slot >= 0) {
        const int slot = m_slot;
        m_slot = -1;
        // The lock is released across kfs_unmount, which can wait for requests in flight, so
        // m_mutex is not held during that wait.
        l.unlock();
        kfs_unmount(slot);
        l.relock();
    }
    // m_fuse is still set after fuse_exit; when it is, run releases the folder after fuse_loop
    // returns, so it is released here only for NFS.
    const bool fuseThread = m_fuse != nullptr;
    m_state = Unmounted;
    m_changed.wakeAll();
    l.unlock();
    // A FUSE drive's folder is given back by its thread when it ends.
    if (!fuseThread)
        DriveMountPoint::release(mountPoint);
    if (result == 0)
        QELLOG(Debug) << "unmount succesful";
    return result;
}
