// Throughput of the loopback NFS server with the libnfs client, serving
// plain files of a host folder through the file-system callbacks.
//
//   bench_kfs [size of the large file in MiB, default 1024]
//             [number of small files, default 2000] [folder]
//
// Reports, in one run:
//   - cp of a plain file (the yardstick);
//   - nfs-cp of the same file into the server (write) and back out (read),
//     nfs-cat of it to /dev/null (read), each with its ratio to cp;
//   - N files of 4 KiB written, then read, through one libnfs context.

#include "drive/kfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <nfsc/libnfs.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{

// Callbacks over a host folder, keeping the last file open.
struct Passthrough {
    // Server paths are appended to this host folder as they come, so "/big.bin" becomes base +
    // "/big.bin".
    std::string base;
    std::string openPath;
    // A single cached descriptor: fd is -1 when nothing is open, and openPath names the file that
    // fd belongs to.
    int fd = -1;

    std::string host(const char *path) const { return base + path; }
    // Closes the cached descriptor and clears its path; called before any operation that creates,
    // removes or renames files, so the cache never refers to the wrong file.
    void forget()
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
        openPath.clear();
    }
    // Repeated reads or writes of the same path reuse one descriptor; a different path closes the
    // old one first. If open fails, fd stays -1 and openPath stays empty.
    int fileFor(const char *path)
    {
        if (fd >= 0 && openPath == path)
            return fd;
        forget();
        fd = open(host(path).c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            openPath = path;
        return fd;
    }
};

// The void pointer each callback receives is fs.context, set to the Passthrough in main.
Passthrough *self(void *c)
{
    return static_cast<Passthrough *>(c);
}

kfstime fromTimespec(const timespec &t)
{
    return {uint64_t(t.tv_sec), uint64_t(t.tv_nsec)};
}

// Size is total blocks times the fragment size, and free space counts only blocks available to
// unprivileged users: 1,000,000 of 4096 bytes gives 4,096,000,000.
bool cbStatfs(const char *, kfsstatfs *out, int *error, void *c)
{
    struct statvfs s;
    // Like every callback here, a failure returns false and leaves errno in *error.
    if (statvfs(self(c)->base.c_str(), &s) != 0) {
        *error = errno;
        return false;
    }
    out->size = uint64_t(s.f_blocks) * s.f_frsize;
    out->free = uint64_t(s.f_bavail) * s.f_frsize;
    return true;
}

bool cbStat(const char *path, kfsstat *out, int *error, void *c)
{
    struct stat s;
    // lstat does not follow symbolic links.
    if (lstat(self(c)->host(path).c_str(), &s) != 0) {
        *error = errno;
        return false;
    }
    // Anything that is not a directory, symbolic links included, is reported as a regular file.
    out->type = S_ISDIR(s.st_mode) ? KFS_TYPE_DIRECTORY : KFS_TYPE_REGULAR;
    // Only the permission bits, masked with 0777, are passed on.
    out->mode = kfsmode_from_unix(s.st_mode & 0777);
    out->size = uint64_t(s.st_size);
    // st_blocks counts 512-byte units whatever the file system's block size.
    out->used = uint64_t(s.st_blocks) * 512;
    out->atime = fromTimespec(s.st_atim);
    out->mtime = fromTimespec(s.st_mtim);
    out->ctime = fromTimespec(s.st_ctim);
    return true;
}

int32_t cbRead(const char *path, char *buffer, uint64_t offset, uint64_t size, int *error,
               void *c)
{
    const int fd = self(c)->fileFor(path);
    // When no descriptor can be opened, pread is skipped and errno is left from the failed open.
    const ssize_t n = fd < 0 ? -1 : pread(fd, buffer, size, off_t(offset));
    if (n < 0)
        *error = errno;
    // Returns the byte count, or -1 with *error set.
    return int32_t(n);
}

int32_t cbWrite(const char *path, const char *data, uint64_t offset, uint64_t size, int *error,
                void *c)
{
    const int fd = self(c)->fileFor(path);
    const ssize_t n = fd < 0 ? -1 : pwrite(fd, data, size, off_t(offset));
    if (n < 0)
        *error = errno;
    return int32_t(n);
}

bool cbCreate(const char *path, int *error, void *c)
{
    // The previous cached file is closed before the new one takes its place.
    self(c)->forget();
    // The new file is created, or emptied if it exists, with mode 0600.
    const int fd = open(self(c)->host(path).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    // Kept open: the writes that follow go to it.
    self(c)->fd = fd;
    self(c)->openPath = path;
    return true;
}

bool cbRemove(const char *path, int *error, void *c)
{
    // The cached descriptor is dropped before unlinking, so later reads cannot reach the removed
    // file through it.
    self(c)->forget();
    if (unlink(self(c)->host(path).c_str()) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbRename(const char *from, const char *to, int *error, void *c)
{
    // Dropping the cache before renaming keeps a descriptor from answering for a path that now
    // names another file.
    self(c)->forget();
    if (rename(self(c)->host(from).c_str(), self(c)->host(to).c_str()) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbTruncate(const char *path, uint64_t size, int *error, void *c)
{
    // Truncates by path; the cached descriptor, if any, stays open.
    if (truncate(self(c)->host(path).c_str(), off_t(size)) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbChmod(const char *path, kfsmode_t mode, int *error, void *c)
{
    if (chmod(self(c)->host(path).c_str(), kfsmode_to_unix(mode)) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbUtimes(const char *path, const kfstime *atime, const kfstime *mtime, int *error, void *c)
{
    timespec t[2];
    // A null time becomes UTIME_OMIT, which leaves that timestamp unchanged.
    t[0] = atime ? timespec{time_t(atime->seconds), long(atime->nanoseconds)}
                 : timespec{0, UTIME_OMIT};
    t[1] = mtime ? timespec{time_t(mtime->seconds), long(mtime->nanoseconds)}
                 : timespec{0, UTIME_OMIT};
    // Flags 0 make utimensat follow symbolic links, unlike cbStat.
    if (utimensat(AT_FDCWD, self(c)->host(path).c_str(), t, 0) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbMkdir(const char *path, int *error, void *c)
{
    // Folders are created with mode 0700.
    if (mkdir(self(c)->host(path).c_str(), 0700) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbRmdir(const char *path, int *error, void *c)
{
    if (rmdir(self(c)->host(path).c_str()) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool cbReaddir(const char *path, kfscontents *list, int *error, void *c)
{
    DIR *d = opendir(self(c)->host(path).c_str());
    if (!d) {
        *error = errno;
        return false;
    }
    // Every entry readdir returns is passed on, "." and ".." included.
    while (dirent *e = readdir(d))
        kfscontents_append(list, e->d_name);
    closedir(d);
    return true;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

bool makeFile(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < chunk.size(); ++i) {
        x = x * 1103515245u + 12345u;
        chunk[i] = char(x >> 16);
    }
    // As in cbRead's callers, the last write is cut to the bytes still missing.
    for (qint64 done = 0; done < bytes; done += chunk.size())
        if (f.write(chunk.constData(), qMin<qint64>(chunk.size(), bytes - done)) < 0)
            return false;
    return true;
}

// User plus system CPU of the whole process, server thread included; the child's CPU is not
// counted.
double cpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU time of the server thread (the only busy one here) in the last run.
double lastServerCpu = 0;

// The CPU time this process spends while the child runs is the server's work for that command; the
// wall time is returned, or -1 on failure.
double runTimed(const QString &program, const QStringList &args, const QString &outputFile = {})
{
    const double cpuBefore = cpuSeconds();
    QProcess p;
    // Standard output goes to the given file when one is named (/dev/null for nfs-cat).
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                p.readAllStandardError().constData());
        return -1;
    }
    // Set only on success; after a failure it keeps the previous run's value.
    lastServerCpu = cpuSeconds() - cpuBefore;
    return seconds(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const int smallFiles = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    QTemporaryDir tmp(argc > 3 ? QString::fromLocal8Bit(argv[3]) + "/bench_kfs-XXXXXX"
                               : QDir::tempPath() + "/bench_kfs-XXXXXX");
    // findExecutable searches PATH and returns an empty string when the tool is missing.
    const QString nfsCp = QStandardPaths::findExecutable("nfs-cp");
    const QString nfsCat = QStandardPaths::findExecutable("nfs-cat");
    if (!tmp.isValid() || nfsCp.isEmpty() || nfsCat.isEmpty()) {
        fprintf(stderr, "needs a temporary folder and nfs-cp/nfs-cat (libnfs-utils)\n");
        return 1;
    }
    const QString root = tmp.path();
    // "served" is the folder the server exports through the callbacks; "out" receives the local
    // copies.
    QDir(root).mkpath("served");
    QDir(root).mkpath("out");
    const QString plain = root + "/plain.bin";
    const qint64 bytes = mib << 20;
    if (!makeFile(plain, bytes)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(plain));
        return 1;
    }

    Passthrough pass;
    pass.base = (root + "/served").toStdString();
    // Zero-initialised, so any callback not set below is null.
    kfsfilesystem fs{};
    fs.statfs = cbStatfs;
    fs.stat = cbStat;
    fs.read = cbRead;
    fs.write = cbWrite;
    fs.create = cbCreate;
    fs.remove = cbRemove;
    fs.rename = cbRename;
    fs.truncate = cbTruncate;
    fs.chmod = cbChmod;
    fs.utimes = cbUtimes;
    fs.mkdir = cbMkdir;
    fs.rmdir = cbRmdir;
    fs.readdir = cbReaddir;
    // fs.mountpoint points into this array's buffer, so it must live as long as the mount; it
    // lasts until main returns.
    const QByteArray mountPoint = (root + "/mnt").toUtf8();
    fs.mountpoint = mountPoint.constData();
    // This pointer comes back as the last argument of every callback.
    fs.context = &pass;
    KfsServeOnlyProvider provider;
    // A negative slot means the mount failed, and kfs_perror reports why.
    const int slot = kfs_mount_with(&fs, &provider);
    if (slot < 0) {
        kfs_perror("mount");
        return 1;
    }
    // The same port serves both the NFS and the mount protocol: if kfs_port() returned 40000 the
    // query would be "?nfsport=40000&mountport=40000&auto-traverse-mounts=0".
    const QString query = QStringLiteral("?nfsport=%1&mountport=%1&auto-traverse-mounts=0")
                              .arg(kfs_port());
    const QString base = QStringLiteral("nfs://127.0.0.1%1")
                             .arg(QString::fromStdString(kfs_export_path(slot)));

    const double mb = double(bytes) / 1e6;
    const double tCp = runTimed("cp", {plain, root + "/out/cp.bin"});
    // The write into the server has to come first: both reads that follow fetch the big.bin it
    // creates.
    const double tWrite = runTimed(nfsCp, {plain, base + "/big.bin" + query});
    // Busy fraction is server CPU over wall time: 0.6 s of CPU in a 2 s copy prints 30%.
    const double busyWrite = lastServerCpu / tWrite;
    const double tRead = runTimed(nfsCp, {base + "/big.bin" + query, root + "/out/back.bin"});
    const double busyRead = lastServerCpu / tRead;
    const double tCat = runTimed(nfsCat, {base + "/big.bin" + query}, "/dev/null");
    const double busyCat = lastServerCpu / tCat;
    // runTimed returns -1 on failure, so any failed command ends the run here.
    if (tCp <= 0 || tWrite <= 0 || tRead <= 0 || tCat <= 0)
        return 1;
    // Rates are in decimal MB: 1024 MiB is about 1073.7 MB, so 1 s prints 1073.7 MB/s.
    const double cpRate = mb / tCp;
    printf("large file: %lld MiB\n", static_cast<long long>(mib));
    printf("  cp                      %8.1f MB/s\n", cpRate);
    printf("  nfs-cp into the server  %8.1f MB/s  (%.2f of cp, server thread %.0f%% busy)\n",
           mb / tWrite, (mb / tWrite) / cpRate, 100 * busyWrite);
    printf("  nfs-cp out of it        %8.1f MB/s  (%.2f of cp, server thread %.0f%% busy)\n",
           mb / tRead, (mb / tRead) / cpRate, 100 * busyRead);
    printf("  nfs-cat to /dev/null    %8.1f MB/s  (%.2f of cp, server thread %.0f%% busy)\n",
           mb / tCat, (mb / tCat) / cpRate, 100 * busyCat);
    fflush(stdout);

    // Small files: cp -r of as many plain files, then the same through one
    // client context.
    QDir(root).mkpath("plainsmall");
    // The plain small files are written locally, outside the server, as the cp -r baseline.
    const QByteArray plainBlock(4096, 'p');
    for (int i = 0; i < smallFiles; ++i) {
        QFile f(root + "/plainsmall/f" + QString::number(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(plainBlock) != plainBlock.size())
            return 1;
    }
    const double tCpSmall = runTimed("cp", {"-r", root + "/plainsmall", root + "/out/small"});
    if (tCpSmall <= 0)
        return 1;

    // One libnfs context serves every small-file call, mounted with the same port query as the
    // command-line tools.
    nfs_context *nfs = nfs_init_context();
    nfs_url *url = nfs_parse_url_dir(nfs, (base + query).toUtf8().constData());
    if (!url || nfs_mount(nfs, url->server, url->path) != 0) {
        fprintf(stderr, "libnfs mount failed: %s\n", nfs_get_error(nfs));
        return 1;
    }
    // The URL is freed once nfs_mount has used its server and path.
    nfs_destroy_url(url);
    nfs_mkdir(nfs, "/small");
    QByteArray block(4096, 'q');
    QElapsedTimer t;
    t.start();
    // Each file is created with mode 0600, written with 4096 bytes at offset 0 and closed; any
    // short write or error stops the run.
    for (int i = 0; i < smallFiles; ++i) {
        const QByteArray name = "/small/f" + QByteArray::number(i);
        nfsfh *fh = nullptr;
        if (nfs_creat(nfs, name.constData(), 0600, &fh) != 0 ||
            nfs_pwrite(nfs, fh, 0, block.size(), block.constData()) != block.size() ||
            nfs_close(nfs, fh) != 0) {
            fprintf(stderr, "write %s: %s\n", name.constData(), nfs_get_error(nfs));
            return 1;
        }
    }
    const double tSmallWrite = seconds(t);
    t.restart();
    // Every file is opened again and read with one 4096-byte pread into the same buffer.
    for (int i = 0; i < smallFiles; ++i) {
        const QByteArray name = "/small/f" + QByteArray::number(i);
        nfsfh *fh = nullptr;
        if (nfs_open(nfs, name.constData(), O_RDONLY, &fh) != 0 ||
            nfs_pread(nfs, fh, 0, block.size(), block.data()) != block.size() ||
            nfs_close(nfs, fh) != 0) {
            fprintf(stderr, "read %s: %s\n", name.constData(), nfs_get_error(nfs));
            return 1;
        }
    }
    const double tSmallRead = seconds(t);
    // The client context is destroyed before the server's slot is unmounted.
    nfs_destroy_context(nfs);
    printf("%d files of 4 KiB, one libnfs context:\n", smallFiles);
    printf("  cp -r                   %8.0f files/s\n", smallFiles / tCpSmall);
    printf("  written                 %8.0f files/s\n", smallFiles / tSmallWrite);
    printf("  read                    %8.0f files/s\n", smallFiles / tSmallRead);
    kfs_unmount(slot);
    return 0;
}
