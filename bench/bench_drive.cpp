// Throughput of a vault mounted as a drive (FUSE), next to cp of the same
// plain data on the same disk in the same run:
//   bench_drive [large file MiB, default 1024] [small files, default 2000]
//               [folder, default /dev/shm]
// One large file written with cp and read back with cp to /dev/null; small
// files of 4 KiB written with cp -r and read with cat. Prints the speeds, the
// ratios to cp, files per second and the peak memory of this process (which
// serves the drive).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "drive/drivemountpoint.h"
#include "drive/fuseworker.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkey.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"

namespace
{
// Seconds taken by one command, or -1 when it failed.
double timed(const QString &program, const QStringList &args)
{
    QProcess p;
    // Standard output is discarded, so cp to /dev/null and cat print nothing; standard error is
    // still read if the command fails.
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    // The timer starts before the process is launched, so process start-up is part of every
    // measured time.
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().data());
        return -1;
    }
    return t.nsecsElapsed() / 1e9;
}

bool writePattern(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A 1 MiB block is filled once from a multiply-and-add sequence seeded at 12345, using bits 16
    // and up of each step, and then written repeatedly.
    QByteArray block(1 << 20, 0);
    quint32 x = 12345;
    for (char &c : block) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    for (qint64 done = 0; done < bytes; done += block.size()) {
        const qint64 n = qMin<qint64>(block.size(), bytes - done);
        // A short write counts as failure, as well as an error.
        if (f.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

qint64 peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QStringList filesIn(const QString &folder)
{
    QStringList out;
    // Only regular files are listed, as full paths, so cat gets every small file as one argument
    // list.
    for (const QString &n : QDir(folder).entryList(QDir::Files))
        out << folder + QLatin1Char('/') + n;
    return out;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const qint64 mib = a.size() > 1 ? a.at(1).toLongLong() : 1024;
    const int smallCount = a.size() > 2 ? a.at(2).toInt() : 2000;
    // /dev/shm is memory-backed by default, so disk speed does not dominate the ratios.
    const QString base = a.size() > 3 ? a.at(3) : QStringLiteral("/dev/shm");

    QTemporaryDir dir(base + QStringLiteral("/vantrel-bench-XXXXXX"));
    if (!dir.isValid()) {
        fprintf(stderr, "cannot make a folder in %s\n", qPrintable(base));
        return 1;
    }
    QString why;
    // FUSE is checked before any data is written; why receives the reason when it cannot be used.
    if (!FuseWorker::fuseUsable(&why)) {
        fprintf(stderr, "FUSE cannot be used: %s\n", qPrintable(why));
        return 1;
    }
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString copies = dir.filePath(QStringLiteral("copies"));
    // mkpath creates both plain and plain/small in one call.
    QDir().mkpath(plain + QStringLiteral("/small"));
    QDir().mkpath(copies);
    const QString big = plain + QStringLiteral("/big.bin");
    if (!writePattern(big, mib << 20))
        return 1;
    for (int i = 0; i < smallCount; ++i)
        writePattern(plain + QStringLiteral("/small/f%1").arg(i, 5, 10, QLatin1Char('0')), 4096);

    // The vault and its drive, on the same disk.
    MainWindowState::mountType = 1;
    // The mount settings and the worker factory are set before addVault, since the vault is
    // created with them.
    FuseWorker::setMethod(FuseWorker::FuseOnly);
    DriveMountPoint::setVolumesRoot(dir.filePath(QStringLiteral("volumes")));
    FuseWorker *worker = nullptr;
    // The lambda captures worker by reference and records each FuseWorker it creates, so main can
    // wait on it; if the factory never runs, worker stays null and the check below fails.
    QELDriveWorker::setFactory([&worker] { return worker = new FuseWorker; });
    QByteArray keyBytes(QELKey::Size, 0);
    for (int i = 0; i < keyBytes.size(); ++i)
        keyBytes[i] = char(i * 13 + 1);
    const QString vaultFolder = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vaultFolder);
    auto *vault = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        QStringLiteral("Bench"), vaultFolder, QELCipherAES256, QELKey::fromBytes(keyBytes)));
    // The heartbeat timer is stopped so it does not run during the measurements.
    vault->heartbeatTimer()->stop();
    vault->setLoaded(true);
    // Waits up to 120,000 ms, two minutes, and also requires the worker's state to be Mounted.
    if (!worker || !worker->waitForMount(120000) || worker->state() != FuseWorker::Mounted) {
        fprintf(stderr, "the drive did not mount: %s\n",
                worker ? qPrintable(worker->errorMessage()) : "no worker");
        return 1;
    }
    const QString mp = vault->getFUSEMountPoint();
    const QString null = QStringLiteral("/dev/null");

    // The plain pair and the drive pair each write the large file first and then read back that
    // same copy.
    const double cpWrite = timed("cp", {big, copies + "/big.bin"});
    const double cpRead = timed("cp", {copies + "/big.bin", null});
    const double driveWrite = timed("cp", {big, mp + "/big.bin"});
    const double driveRead = timed("cp", {mp + "/big.bin", null});

    // cp -r into a path that does not exist yet copies the folder under that name.
    const double cpSmallWrite = timed("cp", {"-r", plain + "/small", copies + "/small"});
    const double cpSmallRead = timed("cat", filesIn(copies + "/small"));
    const double driveSmallWrite = timed("cp", {"-r", plain + "/small", mp + "/small"});
    const double driveSmallRead = timed("cat", filesIn(mp + "/small"));

    const double mbs = double(mib);
    printf("large file %lld MiB\n", mib);
    printf("  cp write        %8.1f MiB/s\n", mbs / cpWrite);
    // The ratio is cp's time over the drive's time: cp 1 s and drive 2 s prints 0.50.
    printf("  drive write     %8.1f MiB/s   ratio %.2f\n", mbs / driveWrite, cpWrite / driveWrite);
    printf("  cp read         %8.1f MiB/s\n", mbs / cpRead);
    printf("  drive read      %8.1f MiB/s   ratio %.2f\n", mbs / driveRead, cpRead / driveRead);
    printf("%d files of 4 KiB\n", smallCount);
    printf("  cp -r write     %8.0f files/s\n", smallCount / cpSmallWrite);
    printf("  drive write     %8.0f files/s\n", smallCount / driveSmallWrite);
    printf("  cat read        %8.0f files/s\n", smallCount / cpSmallRead);
    printf("  drive read      %8.0f files/s\n", smallCount / driveSmallRead);
    printf("peak memory of the serving process: %.1f MB\n", peakKiB() / 1024.0);

    vault->unload();
    return 0;
}
