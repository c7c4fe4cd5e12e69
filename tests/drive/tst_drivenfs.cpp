// A vault served by the loopback NFS server through the drive callbacks,
// used by libnfs's client, then loaded again from disk and compared whole.
// Kept apart from the server's RPC headers: libnfs declares the same names.

#include <QtTest>

#include <cerrno>
#include <fcntl.h>

#include "drive/kfs.h"
#include "drive/qelkfs.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "support/vaulttree.h"

#ifndef VANTREL_NO_LIBNFS
#include <nfsc/libnfs.h>
#endif

using Tree = QMap<QString, QByteArray>;

// Each test gets a fresh vault in its own folder, attached and mounted in a slot, and a libnfs
// client connected to that slot. cleanup undoes all of these after the test.
class TestDriveNfs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clientWorkReachesTheVault();
    void errorsReachTheClient();
    void unmountedSlotAnswersNoMore();

private:
#ifndef VANTREL_NO_LIBNFS
    nfs_context *connect();
    nfs_context *m_nfs = nullptr;
#endif
    TestSupport::TempDir m_dir;
    QByteArray m_mountPoint;
    KfsServeOnlyProvider m_provider;
    QELVault *m_vault = nullptr;
    // Holds -1 when no slot is mounted. cleanup and unmountedSlotAnswersNoMore use this value so
    // the slot is not unmounted twice.
    int m_slot = -1;
    // A counter that gives each test's vault folder a distinct name: v1, v2, v3 and so on.
    int m_n = 0;
};

void TestDriveNfs::initTestCase()
{
#ifdef VANTREL_NO_LIBNFS
    // Without libnfs, every test is skipped here, and the test bodies compile to nothing.
    QSKIP("libnfs development files are not installed");
#endif
    // Mount type 0 starts no drive when a vault is made; each test mounts its slot itself in init.
    MainWindowState::mountType = 0;
    m_mountPoint = m_dir.file("mnt").toUtf8();
}

void TestDriveNfs::init()
{
    m_vault = TestSupport::makeVault(m_dir.file(QString("v%1").arg(++m_n)),
                                     TestSupport::patternKey());
    // The vault is attached first, then its filesystem callbacks are mounted in a slot served by
    // m_provider. A negative slot number fails init.
    qelkfs_attach(m_vault);
    const kfsfilesystem fs = qelkfs_filesystem(m_mountPoint.constData(), m_vault);
    m_slot = kfs_mount_with(&fs, &m_provider);
    QVERIFY(m_slot >= 0);
#ifndef VANTREL_NO_LIBNFS
    m_nfs = connect();
    QVERIFY(m_nfs);
#endif
}

// Each step is guarded, so an init that failed part way, or a slot already unmounted by the test,
// leaves nothing to undo twice.
void TestDriveNfs::cleanup()
{
#ifndef VANTREL_NO_LIBNFS
    if (m_nfs)
        nfs_destroy_context(m_nfs);
    m_nfs = nullptr;
#endif
    if (m_slot >= 0)
        kfs_unmount(m_slot);
    m_slot = -1;
    if (m_vault)
        qelkfs_detach(m_vault);
    QELFileSystem::getInstance()->removeAll();
}

#ifndef VANTREL_NO_LIBNFS
nfs_context *TestDriveNfs::connect()
{
    nfs_context *nfs = nfs_init_context();
    const QString url =
        QStringLiteral("nfs://127.0.0.1%1?nfsport=%2&mountport=%2&auto-traverse-mounts=0")
            .arg(QString::fromStdString(kfs_export_path(m_slot)))
            .arg(kfs_port());
    nfs_url *u = nfs_parse_url_dir(nfs, url.toUtf8().constData());
    // On a parse or mount failure, the error is logged, whatever was allocated is freed, and null
    // is returned, so init fails its QVERIFY.
    if (!u || nfs_mount(nfs, u->server, u->path) != 0) {
        qWarning("%s", nfs_get_error(nfs));
        if (u)
            nfs_destroy_url(u);
        nfs_destroy_context(nfs);
        return nullptr;
    }
    nfs_destroy_url(u);
    return nfs;
}
#endif

void TestDriveNfs::clientWorkReachesTheVault()
{
#ifndef VANTREL_NO_LIBNFS
    // 300000 bytes from i*31 + i/7, cut to a char, so neighbouring chunks differ and a chunk
    // written in the wrong place shows in the comparison.
    QByteArray big(300000, 0);
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 + i / 7);
    QCOMPARE(nfs_mkdir(m_nfs, "/docs"), 0);
    QCOMPARE(nfs_mkdir(m_nfs, "/docs/old"), 0);
    nfsfh *fh = nullptr;
    QCOMPARE(nfs_creat(m_nfs, "/docs/big.bin", 0600, &fh), 0);
    // Pieces larger than one request, in order.
    for (int off = 0; off < big.size(); off += 100000)
        QCOMPARE(nfs_pwrite(m_nfs, fh, quint64(off), 100000, big.constData() + off), 100000);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    QCOMPARE(nfs_creat(m_nfs, QString::fromUtf8("/docs/é.txt").toUtf8().constData(), 0600, &fh),
             0);
    QCOMPARE(nfs_pwrite(m_nfs, fh, 0, 5, "hello"), 5);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    // After the rename and the truncate to 250000, the moved file holds the first 250000 bytes.
    // /gone is created and then removed, so it must not appear in the vault.
    QCOMPARE(nfs_rename(m_nfs, "/docs/big.bin", "/docs/old/moved.bin"), 0);
    QCOMPARE(nfs_truncate(m_nfs, "/docs/old/moved.bin", 250000), 0);
    QCOMPARE(nfs_creat(m_nfs, "/gone", 0600, &fh), 0);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    QCOMPARE(nfs_unlink(m_nfs, "/gone"), 0);

    // Read back through the client.
    QCOMPARE(nfs_open(m_nfs, "/docs/old/moved.bin", O_RDONLY, &fh), 0);
    QByteArray back(250000, 0);
    int got = 0;
    // pread may return fewer bytes than asked, so reading loops until all 250000 bytes arrive. A
    // zero or negative result fails at once instead of looping.
    while (got < back.size()) {
        const int n = nfs_pread(m_nfs, fh, quint64(got), quint64(back.size() - got),
                                back.data() + got);
        QVERIFY(n > 0);
        got += n;
    }
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    QCOMPARE(back, big.left(250000));

    // Folders are keys ending in '/' with empty content. The same map is compared on the live
    // vault and after reloadVault rebuilds it from disk.
    const Tree expected{{"docs/", ""},
                        {"docs/old/", ""},
                        {"docs/old/moved.bin", big.left(250000)},
                        {QString::fromUtf8("docs/é.txt"), "hello"}};
    QCOMPARE(TestSupport::vaultBytes(m_vault), expected);
    QELVault *again = TestSupport::reloadVault(m_vault);
    QVERIFY(again);
    QCOMPARE(TestSupport::vaultBytes(again), expected);
#endif
}

void TestDriveNfs::errorsReachTheClient()
{
#ifndef VANTREL_NO_LIBNFS
    QCOMPARE(nfs_mkdir(m_nfs, "/d"), 0);
    nfsfh *fh = nullptr;
    QCOMPARE(nfs_creat(m_nfs, "/d/f", 0600, &fh), 0);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    // libnfs returns negated errno values: an existing directory gives -EEXIST, a non-empty one
    // -ENOTEMPTY and a missing path -ENOENT. A name with a colon only has to fail with some
    // negative code.
    QCOMPARE(nfs_mkdir(m_nfs, "/d"), -EEXIST);
    QCOMPARE(nfs_rmdir(m_nfs, "/d"), -ENOTEMPTY);
    QCOMPARE(nfs_rmdir(m_nfs, "/nope"), -ENOENT);
    QCOMPARE(nfs_rename(m_nfs, "/nope", "/x"), -ENOENT);
    QVERIFY(nfs_mkdir(m_nfs, "/a:b") < 0);
    // Nothing changed.
    QCOMPARE(TestSupport::vaultBytes(m_vault), Tree({{"d/", ""}, {"d/f", ""}}));
#endif
}

void TestDriveNfs::unmountedSlotAnswersNoMore()
{
#ifndef VANTREL_NO_LIBNFS
    nfsfh *fh = nullptr;
    QCOMPARE(nfs_creat(m_nfs, "/f", 0600, &fh), 0);
    QCOMPARE(nfs_close(m_nfs, fh), 0);
    // The vault's unload: requests stop, the slot goes, the items go.
    qelkfs_detach(m_vault);
    kfs_unmount(m_slot);
    m_slot = -1;
    m_vault->unload();
    struct nfs_stat_64 st;
    // The client's context is still alive, but stat of /f must fail because no slot answers any
    // more.
    QVERIFY(nfs_stat64(m_nfs, "/f", &st) < 0);
#endif
}

QTEST_GUILESS_MAIN(TestDriveNfs)
#include "tst_drivenfs.moc"
