// Two-way synchronisation of a vault folder with a disk folder, headless.
//
//   bench_sync [number of files, default 10000] [folder]
//
// Reports, for N/10 and N files of 1 KiB in folders of 100:
//   - the first run (everything encrypted into the vault);
//   - a run with nothing changed, and how many files it opened (watched with
//     inotify: an unchanged run must read no file content);
//   - a run after 1% of the disk files were changed.
// The pause a run makes after each entry is switched off here; a run in the
// program adds it (100 ms per copied entry).

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "sync/qelsync.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
QELKey benchKey()
{
    QByteArray b(128, 0);
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 29 + 7);
    return QELKey::fromBytes(b);
}

// Counts the files opened below some folders while it lives.
class OpenCounter
{
public:
    explicit OpenCounter(const QStringList &roots)
    {
        m_fd = inotify_init1(IN_NONBLOCK);
        for (const QString &root : roots) {
            inotify_add_watch(m_fd, QFile::encodeName(root).constData(), IN_OPEN);
            QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                inotify_add_watch(m_fd, QFile::encodeName(it.next()).constData(), IN_OPEN);
        }
    }
    ~OpenCounter() { close(m_fd); }
    // Opens of files (not folders), except the synchronisation's own files.
    int fileOpens()
    {
        int n = 0;
        alignas(inotify_event) char buf[65536];
        for (;;) {
            const ssize_t len = read(m_fd, buf, sizeof buf);
            if (len <= 0)
                break;
            for (char *p = buf; p < buf + len;) {
                auto *e = reinterpret_cast<inotify_event *>(p);
                const QString name = e->len ? QString::fromUtf8(e->name) : QString();
                if (!(e->mask & IN_ISDIR) && !name.endsWith(".sync") && name != "synclist.dat" &&
                    !name.contains(".tmp") && !name.startsWith("index"))
                    ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

private:
    int m_fd = -1;
};

double runOnce(QELVault *vault)
{
    QELSync sync;
    sync.setPause(0);
    QElapsedTimer t;
    t.start();
    sync.syncFolders(vault);
    return double(t.nsecsElapsed()) / 1e9;
}

void measure(int files, const QString &base)
{
    QTemporaryDir dir(base + "/bench_sync_XXXXXX");
    const QString disk = dir.path() + "/disk";
    const QString folder = dir.path() + "/vault";
    QDir().mkpath(folder);
    const QByteArray content(1024, 'x');
    for (int i = 0; i < files; ++i) {
        const QString sub = QString("%1/d%2").arg(disk).arg(i / 100);
        if (i % 100 == 0)
            QDir().mkpath(sub);
        QFile f(QString("%1/f%2").arg(sub).arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    auto *vault = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Bench", folder, QELCipherAES512, benchKey()));
    vault->heartbeatTimer()->stop();
    vault->setLoaded(true);
    QELSync::addSyncPeer(vault, QELSync::hostName(), disk, "/");

    const double first = runOnce(vault);
    double unchanged = 0;
    int opens = 0;
    {
        OpenCounter counter({disk, folder});
        unchanged = runOnce(vault);
        opens = counter.fileOpens();
    }
    const int changed = files / 100;
    for (int i = 0; i < changed; ++i) {
        const int n = i * 100 + 7;
        const QString path = QString("%1/d%2/f%3").arg(disk).arg(n / 100).arg(n);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1024, 'y'));
        f.close();
        FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60));
    }
    const double some = runOnce(vault);
    std::printf("%6d files: first run %7.2f s | unchanged %6.3f s (%d files opened) | %d changed "
                "%6.3f s\n",
                files, first, unchanged, opens, changed, some);
    QELFileSystem::getInstance()->removeAll();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QELLogger::setConsoleSink([](const QByteArray &) {});
    MainWindowState::mountType = 0;
    const int files = argc > 1 ? QString(argv[1]).toInt() : 10000;
    const QString base = argc > 2 ? QString(argv[2]) : QDir::tempPath();
    measure(files / 10, base);
    measure(files, base);
    return 0;
}
