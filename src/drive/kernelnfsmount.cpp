/*
 * Mounts the loopback server's export through the system mount command. mountArguments turns a
 * request into "-t nfs -o options host:export folder". usable checks for root and mount.nfs. mount
 * runs the command with a time limit, and unmount forces, falling back to a lazy detach.
 */
#include "drive/kernelnfsmount.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

#include "core/qellogger.h"

// One port serves both NFS and the mount protocol, and nolock skips the lock manager. soft makes
// requests fail after retrans retries of timeo tenths of a second, rather than hang. Host h and
// export "/kfs0" give "h:/kfs0".
QStringList KernelNfsMount::mountArguments(const KfsMountRequest &r)
{
    const QString port = QString::number(r.port);
    QStringList options{QStringLiteral("vers=3"),
                        QStringLiteral("proto=tcp"),
                        QStringLiteral("port=") + port,
                        QStringLiteral("mountport=") + port,
                        QStringLiteral("mountproto=tcp"),
                        QStringLiteral("nolock"),
                        QStringLiteral("rsize=%1").arg(r.rsize),
                        QStringLiteral("wsize=%1").arg(r.wsize),
                        QStringLiteral("timeo=%1").arg(r.timeoTenths),
                        QStringLiteral("retrans=%1").arg(r.retrans),
                        QStringLiteral("soft")};
    if (r.readOnly)
        options << QStringLiteral("ro");
    if (r.synchronous)
        options << QStringLiteral("sync");
    return {QStringLiteral("-t"),
            QStringLiteral("nfs"),
            QStringLiteral("-o"),
            options.join(QLatin1Char(',')),
            QString::fromStdString(r.host) + QLatin1Char(':') +
                QString::fromStdString(r.exportPath),
            QFile::decodeName(QByteArray::fromStdString(r.mountPoint))};
}

bool KernelNfsMount::usable(QString *why)
{
    if (::geteuid() != 0) {
        if (why)
            *why = QCoreApplication::translate("FuseWorker", "only the administrator may mount NFS");
        return false;
    }
    if (!QFile::exists(QStringLiteral("/sbin/mount.nfs")) &&
        !QFile::exists(QStringLiteral("/usr/sbin/mount.nfs"))) {
        if (why)
            *why = QCoreApplication::translate("FuseWorker", "the NFS client is not installed");
        return false;
    }
    return true;
}

// Output is merged so that the logged error includes mount's stderr. After 60 seconds the command
// is killed and ETIMEDOUT returned. The errno-style result becomes errno in kfs_mount_with.
int KernelNfsMount::mount(const KfsMountRequest &request)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("mount"), mountArguments(request));
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        QELLOG(Error) << "mount did not finish";
        return ETIMEDOUT;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QELLOG(Error) << "mount failed:" << QString::fromLocal8Bit(p.readAll()).trimmed();
        return EIO;
    }
    return 0;
}

int KernelNfsMount::unmount(const std::string &mountPoint)
{
    // MNT_FORCE first, which aborts pending NFS requests. If that fails, a lazy detach, and that
    // call's errno is returned.
    if (::umount2(mountPoint.c_str(), MNT_FORCE) == 0)
        return 0;
    // Files held open: detach the volume at least.
    if (::umount2(mountPoint.c_str(), MNT_DETACH) == 0)
        return 0;
    return errno;
}
