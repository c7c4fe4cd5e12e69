// The loopback NFS server against a real NFS client: libnfs's library and
// its nfs-cp, nfs-cat and nfs-ls tools, over an in-memory file system.
// Kept apart from the server's own RPC headers: libnfs declares the same
// protocol type names.

#include "drive/kfs.h"

#include "support/memoryfs.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#ifndef VANTREL_NO_LIBNFS
#include <nfsc/libnfs.h>
#endif

namespace {

// Deterministic bytes for a given size and seed: one linear congruential step per byte, keeping
// bits 16 to 23 of the state. Files made from different seeds differ, and any test can rebuild the
// expected contents.
QByteArray pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    // The seed is scaled by a large multiplier, so nearby seeds start from very different states.
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 16);
    }
    return data;
}

} // namespace

class TestKfsNfs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createWriteReadStatRenameRemove();
    void truncateAndSetTimes();
    void listingPagesEveryNameOnce();
    void callbackErrorsReachTheClient_data();
    void callbackErrorsReachTheClient();
    void anotherUserIsRefused();

    void nfsCpUploadsAndDownloads();
    void nfsCatPrintsAFile();
    void nfsLsListsTheRoot();

private:
    QString url(const QString &file = QString(), const QString &extra = QString()) const;
#ifndef VANTREL_NO_LIBNFS
    nfs_context *connect(const QString &extra = QString());
#endif
    QString tool(const QString &name);

    TestSupport::TempDir m_dir;
    QByteArray m_mountPoint;
    MemoryFs *m_fs = nullptr;
    KfsServeOnlyProvider m_provider;
    int m_slot = -1;
#ifndef VANTREL_NO_LIBNFS
    nfs_context *m_nfs = nullptr;
#endif
};

void TestKfsNfs::initTestCase()
{
#ifdef VANTREL_NO_LIBNFS
    // A skip here skips every test in the class, including the stubs and the tool tests.
    QSKIP("libnfs development files are not installed");
#endif
    // Set once; init mounts a fresh slot on this same path for each test.
    m_mountPoint = m_dir.file(QStringLiteral("mnt")).toUtf8();
}

void TestKfsNfs::init()
{
    // Each test gets an empty in-memory file system on a new slot, and the record's callbacks
    // reach this MemoryFs.
    m_fs = new MemoryFs;
    const kfsfilesystem rec = m_fs->record(m_mountPoint.constData());
    m_slot = kfs_mount_with(&rec, &m_provider);
    QVERIFY(m_slot >= 0);
}

void TestKfsNfs::cleanup()
{
#ifndef VANTREL_NO_LIBNFS
    if (m_nfs)
        nfs_destroy_context(m_nfs);
    m_nfs = nullptr;
#endif
    // The libnfs context is closed first, then the slot is unmounted before the delete, so it
    // stops serving requests into the MemoryFs being freed.
    kfs_unmount(m_slot);
    delete m_fs;
    m_fs = nullptr;
}

QString TestKfsNfs::url(const QString &file, const QString &extra) const
{
    return QStringLiteral("nfs://127.0.0.1%1%2?nfsport=%3&mountport=%3&auto-traverse-mounts=0%4")
        .arg(QString::fromStdString(kfs_export_path(m_slot)), file)
        .arg(kfs_port())
        .arg(extra);
}

#ifndef VANTREL_NO_LIBNFS
nfs_context *TestKfsNfs::connect(const QString &extra)
{
    nfs_context *nfs = nfs_init_context();
    if (!nfs)
        return nullptr;
    // Parsed as a directory URL, so the whole path is the export to mount; on any failure libnfs's
    // message is logged and nullptr is returned.
    nfs_url *u = nfs_parse_url_dir(nfs, url(QString(), extra).toUtf8().constData());
    if (!u) {
        qWarning("%s", nfs_get_error(nfs));
        nfs_destroy_context(nfs);
        return nullptr;
    }
    const int rc = nfs_mount(nfs, u->server, u->path);
    nfs_destroy_url(u);
    if (rc != 0) {
        qWarning("mount: %s", nfs_get_error(nfs));
        nfs_destroy_context(nfs);
        return nullptr;
    }
    // The caller owns the returned context; tests store it in m_nfs so that cleanup destroys it.
    return nfs;
}
#endif

QString TestKfsNfs::tool(const QString &name)
{
    // Empty when the tool is not on PATH; the tool tests then skip.
    return QStandardPaths::findExecutable(name);
}

#ifndef VANTREL_NO_LIBNFS

void TestKfsNfs::createWriteReadStatRenameRemove()
{
    m_nfs = connect();
    QVERIFY(m_nfs);
    // An odd size a little over 200 KiB, so the data does not end on a power-of-two boundary.
    const QByteArray data = pattern(200 * 1024 + 17, 1);

    nfsfh *fh = nullptr;
    QCOMPARE(nfs_creat(m_nfs, "/report.bin", 0600, &fh), 0);
    // The write lands in the MemoryFs, checked straight from its contents.
    QCOMPARE(nfs_pwrite(m_nfs, fh, 0, data.size(), data.constData()), data.size());
    QCOMPARE(m_fs->contents("/report.bin"), data);

    QByteArray back(data.size(), '\0');
    QCOMPARE(nfs_pread(m_nfs, fh, 0, back.size(), back.data()), back.size());
    QCOMPARE(back, data);
    // A read at the end answers nothing.
    char byte;
    // A read at offset equal to the size returns 0 bytes rather than an error.
    QCOMPARE(nfs_pread(m_nfs, fh, data.size(), 1, &byte), 0);

    nfs_stat_64 st{};
    QCOMPARE(nfs_fstat64(m_nfs, fh, &st), 0);
    QCOMPARE(st.nfs_size, quint64(data.size()));
    QCOMPARE(st.nfs_mode & 0777, quint64(0600));
    // Files are reported as owned by the test user.
    QCOMPARE(st.nfs_uid, quint64(getuid()));
    const quint64 inode = st.nfs_ino;
    QCOMPARE(nfs_close(m_nfs, fh), 0);

    QCOMPARE(nfs_mkdir(m_nfs, "/Docs"), 0);
    QVERIFY(m_fs->isFolder("/Docs"));
    QCOMPARE(nfs_rename(m_nfs, "/report.bin", "/Docs/final.bin"), 0);
    QVERIFY(!m_fs->exists("/report.bin"));
    QCOMPARE(m_fs->contents("/Docs/final.bin"), data);
    QCOMPARE(nfs_stat64(m_nfs, "/Docs/final.bin", &st), 0);
    QCOMPARE(st.nfs_ino, inode); // the file keeps its id across the rename

    QCOMPARE(nfs_unlink(m_nfs, "/Docs/final.bin"), 0);
    QVERIFY(!m_fs->exists("/Docs/final.bin"));
    QCOMPARE(nfs_rmdir(m_nfs, "/Docs"), 0);
    QVERIFY(!m_fs->exists("/Docs"));
    // libnfs returns a negative errno; the removed folder no longer exists on the server.
    QCOMPARE(nfs_stat64(m_nfs, "/Docs", &st), -ENOENT);
}

void TestKfsNfs::truncateAndSetTimes()
{
    m_fs->addFile("/t.txt", pattern(5000, 2));
    m_nfs = connect();
    QVERIFY(m_nfs);
    // Shrinking by path keeps the first 1000 bytes.
    QCOMPARE(nfs_truncate(m_nfs, "/t.txt", 1000), 0);
    QCOMPARE(m_fs->contents("/t.txt"), pattern(5000, 2).left(1000));
    nfsfh *fh = nullptr;
    QCOMPARE(nfs_open(m_nfs, "/t.txt", O_RDWR, &fh), 0);
    // Growing through an open handle pads with zero bytes up to 3000.
    QCOMPARE(nfs_ftruncate(m_nfs, fh, 3000), 0);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    QCOMPARE(m_fs->contents("/t.txt").size(), 3000);
    QCOMPARE(m_fs->contents("/t.txt").mid(1000), QByteArray(2000, '\0'));

    // Microseconds in timeval become nanoseconds in the node, so 250000 µs is 250000000 ns; for
    // atime only the seconds are checked.
    timeval times[2] = {{1000000000, 5}, {1234567890, 250000}};
    QCOMPARE(nfs_utimes(m_nfs, "/t.txt", times), 0);
    const MemoryFs::Node n = m_fs->node("/t.txt");
    QCOMPARE(n.atime.seconds, quint64(1000000000));
    QCOMPARE(n.mtime.seconds, quint64(1234567890));
    QCOMPARE(n.mtime.nanoseconds, quint64(250000000));
    nfs_stat_64 st{};
    QCOMPARE(nfs_stat64(m_nfs, "/t.txt", &st), 0);
    QCOMPARE(st.nfs_mtime, quint64(1234567890));

    QCOMPARE(nfs_chmod(m_nfs, "/t.txt", 0640), 0);
    // The node stores the mode in the library's form, so it is converted back before comparing.
    QCOMPARE(kfsmode_to_unix(m_fs->node("/t.txt").mode), 0640u);
}

void TestKfsNfs::listingPagesEveryNameOnce()
{
    m_fs->addFolder("/many");
    QSet<QString> expected;
    for (int i = 0; i < 3000; ++i) {
        // Names carry 0 to 36 extra x's (i % 37), so entries vary in length and the listing is
        // long; a paging fault would show as a missing name or one counted twice.
        const QString name = QStringLiteral("file-%1-%2").arg(i).arg(QString(i % 37, 'x'));
        m_fs->addFile("/many/" + name, QByteArray());
        expected.insert(name);
    }
    m_nfs = connect();
    QVERIFY(m_nfs);
    nfsdir *dir = nullptr;
    QCOMPARE(nfs_opendir(m_nfs, "/many", &dir), 0);
    QMap<QString, int> seen;
    // Counts each name as it arrives, so a name repeated across pages shows as a count above 1.
    for (nfsdirent *e; (e = nfs_readdir(m_nfs, dir));)
        seen[QString::fromUtf8(e->name)] += 1;
    nfs_closedir(m_nfs, dir);
    // . and .. must each appear exactly once, and are then removed from the comparison.
    QCOMPARE(seen.value("."), 1);
    QCOMPARE(seen.value(".."), 1);
    seen.remove(".");
    seen.remove("..");
    QCOMPARE(seen.size(), expected.size());
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(it.value(), 1);
    }
}

void TestKfsNfs::callbackErrorsReachTheClient_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("expected");
    // Each row is "verb path". The test creates /Docs with keep.txt inside, so mkdir and rmdir of
    // it fail, and /none never exists.
    QTest::newRow("mkdir of an existing folder") << "mkdir /Docs" << -EEXIST;
    QTest::newRow("rmdir of a full folder") << "rmdir /Docs" << -ENOTEMPTY;
    QTest::newRow("unlink of a missing file") << "unlink /none" << -ENOENT;
    QTest::newRow("creat under a missing folder") << "creat /none/x" << -ENOENT;
    QTest::newRow("rename of a missing file") << "rename /none" << -ENOENT;
}

void TestKfsNfs::callbackErrorsReachTheClient()
{
    QFETCH(QString, operation);
    QFETCH(int, expected);
    m_fs->addFolder("/Docs");
    m_fs->addFile("/Docs/keep.txt", "keep");
    m_nfs = connect();
    QVERIFY(m_nfs);
    const QStringList parts = operation.split(' ');
    const QByteArray path = parts.at(1).toUtf8();
    int rc = 0;
    if (parts.at(0) == "mkdir")
        rc = nfs_mkdir(m_nfs, path.constData());
    else if (parts.at(0) == "rmdir")
        rc = nfs_rmdir(m_nfs, path.constData());
    else if (parts.at(0) == "unlink")
        rc = nfs_unlink(m_nfs, path.constData());
    else if (parts.at(0) == "rename")
        rc = nfs_rename(m_nfs, path.constData(), "/other");
    else {
        nfsfh *fh = nullptr;
        // A successful creat would leave an open handle, so it is closed here.
        rc = nfs_creat(m_nfs, path.constData(), 0600, &fh);
        if (rc == 0)
            nfs_close(m_nfs, fh);
    }
    QCOMPARE(rc, expected);
    // Nothing that was there is lost.
    QCOMPARE(m_fs->contents("/Docs/keep.txt"), QByteArray("keep"));
}

void TestKfsNfs::anotherUserIsRefused()
{
    // Any uid other than this user's: 12345, unless that is the user's own uid.
    const uid_t other = getuid() == 12345 ? 12346 : 12345;
    // uid= sets the credentials libnfs sends. The server refuses them, so the mount fails and
    // connect returns nullptr.
    nfs_context *nfs = connect(QStringLiteral("&uid=%1").arg(other));
    QVERIFY(!nfs);
    // The same client as this user is let in.
    m_nfs = connect(QStringLiteral("&uid=%1").arg(getuid()));
    QVERIFY(m_nfs);
}

#else
// Without libnfs these bodies are empty; initTestCase has already skipped the class.
void TestKfsNfs::createWriteReadStatRenameRemove() {}
void TestKfsNfs::truncateAndSetTimes() {}
void TestKfsNfs::listingPagesEveryNameOnce() {}
void TestKfsNfs::callbackErrorsReachTheClient_data() {}
void TestKfsNfs::callbackErrorsReachTheClient() {}
void TestKfsNfs::anotherUserIsRefused() {}
#endif

void TestKfsNfs::nfsCpUploadsAndDownloads()
{
    const QString cp = tool("nfs-cp");
    if (cp.isEmpty())
        QSKIP("nfs-cp is not installed (Debian package libnfs-utils)");
    // 300 KiB plus 3 bytes, from a seed no other test uses.
    const QByteArray data = pattern(300 * 1024 + 3, 3);
    const QString local = m_dir.file("upload.bin");
    QVERIFY(TestSupport::writeAll(local, data));

    QProcess up;
    // Uploads the local file to the export; the same tool then downloads it back, for a full round
    // trip.
    up.start(cp, {local, url("/up.bin")});
    // Each tool run gets up to two minutes; a timeout fails the test.
    QVERIFY(up.waitForFinished(120000));
    // On failure the tool's stderr becomes the test message.
    QVERIFY2(up.exitCode() == 0, up.readAllStandardError().constData());
    QCOMPARE(m_fs->contents("/up.bin"), data);

    const QString back = m_dir.file("download.bin");
    QProcess down;
    down.start(cp, {url("/up.bin"), back});
    QVERIFY(down.waitForFinished(120000));
    QVERIFY2(down.exitCode() == 0, down.readAllStandardError().constData());
    QCOMPARE(TestSupport::readAll(back), data);
}

void TestKfsNfs::nfsCatPrintsAFile()
{
    const QString cat = tool("nfs-cat");
    if (cat.isEmpty())
        QSKIP("nfs-cat is not installed (Debian package libnfs-utils)");
    const QByteArray data = pattern(70000, 4);
    m_fs->addFile("/cat.bin", data);
    QProcess p;
    p.start(cat, {url("/cat.bin")});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    // nfs-cat writes the file's bytes unchanged to stdout.
    QCOMPARE(p.readAllStandardOutput(), data);
}

void TestKfsNfs::nfsLsListsTheRoot()
{
    const QString ls = tool("nfs-ls");
    if (ls.isEmpty())
        QSKIP("nfs-ls is not installed (Debian package libnfs-utils)");
    m_fs->addFile("/alpha.txt", "a");
    m_fs->addFolder("/Beta");
    QProcess p;
    // url() with no file names the export's root.
    p.start(ls, {url()});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Only the presence of both names is checked, not the layout of the tool's output.
    QVERIFY2(out.contains("alpha.txt") && out.contains("Beta"), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestKfsNfs)
#include "tst_kfsnfs.moc"
