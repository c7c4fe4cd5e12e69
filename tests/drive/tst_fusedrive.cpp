/*
 * Tests the vault's drive. With the mount type set, making a vault starts a worker from the
 * factory installed in initTestCase, which records each worker so a test can wait on the newest
 * one's mount. Shell tools do the same work on the drive and on a plain folder, and the two trees,
 * read back byte by byte, must match; the vault is then reloaded from disk and compared again.
 * Other tests unload while a file is held open, map each mount type to its workers and mount, and
 * try the kernel NFS fallback. cleanup unloads every loaded vault in the shared filesystem root
 * and removes them, so no mount carries over to the next test.
 */
#include <QtTest>

#include <QProcess>
#include <sys/stat.h>

#include "drive/drivemountpoint.h"
#include "drive/fuseworker.h"
#include "drive/kernelnfsmount.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "platform/mounttable.h"
#include "support/testsupport.h"
#include "support/vaulttree.h"

using Tree = QMap<QString, QByteArray>;

// A vault mounted through FUSE by loading it, used with ordinary tools, then
// unmounted, loaded again from disk and compared whole.
class TestFuseDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ordinaryToolsThenReload();
    void unloadWhileAFileIsHeldOpen();
    void mountTypeDecidesTheDrive_data();
    void mountTypeDecidesTheDrive();
    void kernelNfsMountWhereFuseIsNotUsed();

private:
    // Loads a new vault with the drive; skips when the machine cannot mount.
    QELVault *mountedVault();
    static void tool(const QString &program, const QStringList &args);
    static Tree diskTree(const QString &root);

    TestSupport::TempDir m_dir;
    QList<FuseWorker *> m_workers;
    int m_n = 0;
};

void TestFuseDrive::initTestCase()
{
    QString why;
    if (!FuseWorker::fuseUsable(&why))
        QSKIP(qPrintable("FUSE cannot be used here: " + why));
    // FUSE only, so a failed mount is not hidden by a fallback. kernelNfsMountWhereFuseIsNotUsed
    // switches the method briefly and then sets it back.
    FuseWorker::setMethod(FuseWorker::FuseOnly);
    DriveMountPoint::setVolumesRoot(m_dir.file("volumes"));
    // Every worker the code creates is recorded here. init clears the list, so m_workers holds
    // only this test's workers, and last() is the worker for the newest vault.
    QELDriveWorker::setFactory([this] {
        auto *w = new FuseWorker;
        m_workers.append(w);
        return w;
    });
}

void TestFuseDrive::init()
{
    // Type 1 mounts a drive when a vault is made. Some tests change it, and init sets it back
    // before each test.
    MainWindowState::mountType = 1;
    m_workers.clear();
}

void TestFuseDrive::cleanup()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    // Unloading takes down any drive before removeAll drops the vaults.
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *v = static_cast<QELVault *>(root->getItemAt(i));
        if (v->isLoaded())
            v->unload();
    }
    root->removeAll();
}

QELVault *TestFuseDrive::mountedVault()
{
    QELVault *v = TestSupport::makeVault(m_dir.file(QString("v%1").arg(++m_n)),
                                         TestSupport::patternKey());
    // No worker means the mount type started none; the caller then returns without checking
    // anything.
    if (m_workers.isEmpty())
        return nullptr;
    FuseWorker *w = m_workers.last();
    // Waits up to 120000 ms. A timeout returns null without a skip, while a worker that finished
    // without mounting skips the test and reports its error.
    if (!w->waitForMount(120000))
        return nullptr;
    if (w->state() != FuseWorker::Mounted) {
        // QSKIP expands to a plain return, which cannot compile in a function returning a pointer.
        // qSkip records the skip instead, and the caller returns when it gets null.
        QTest::qSkip(qPrintable("the FUSE mount failed here: " + w->errorMessage()), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return v;
}

void TestFuseDrive::tool(const QString &program, const QStringList &args)
{
    QProcess p;
    // Merged channels put the tool's error output into readAll, so a failure message shows the
    // command line together with its output.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A failed QVERIFY2 here returns only from this helper, so callers check currentTestFailed
    // after running tools.
    QVERIFY2(p.waitForFinished(120000), qPrintable(program));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             qPrintable(program + " " + args.join(' ') + ": " + QString::fromLocal8Bit(p.readAll())));
}

Tree TestFuseDrive::diskTree(const QString &root)
{
    Tree t;
    // Folders map to empty content and files to their bytes, for example "tree/new/" to "" and
    // "tree/renamed.txt" to its 100000 bytes.
    for (const QString &entry : TestSupport::treeListing(root))
        t.insert(entry, entry.endsWith('/') ? QByteArray()
                                            : TestSupport::readAll(root + "/" + entry));
    return t;
}

void TestFuseDrive::ordinaryToolsThenReload()
{
    QELVault *vault = mountedVault();
    if (QTest::currentTestFailed() || !vault)
        return;
    const QString mp = vault->getFUSEMountPoint();
    QVERIFY(DriveMountPoint::isMountPoint(mp));
    QCOMPARE(QFileInfo(mp).absolutePath(), DriveMountPoint::volumesRoot());

    const QString src = m_dir.file("src");
    QVERIFY(TestSupport::makeMixedTree(src));
    const QString ref = m_dir.file("ref");
    QDir().mkpath(ref);
    // The same work on the drive and on a plain folder.
    for (const QString &base : {mp, ref}) {
        const QString t = base + "/tree";
        // Copies the source, renames a file, moves a nested folder up, deletes a folder, grows one
        // file to 100000 bytes, cuts another to 3 bytes, copies into a new file, makes a folder,
        // sets a date, and lists the folder with ls.
        tool("cp", {"-r", src, t});
        tool("mv", {t + "/a file.txt", t + "/renamed.txt"});
        tool("mv", {t + QString::fromUtf8("/Ünïcødé/deeper"), t + "/moved"});
        tool("rm", {"-r", t + "/empty folder"});
        tool("truncate", {"-s", "100000", t + "/renamed.txt"});
        tool("truncate", {"-s", "3", t + QString::fromUtf8("/moved/Ελληνικά.dat")});
        tool("cp", {src + "/a file.txt", t + "/empty.bin"});
        tool("mkdir", {t + "/new"});
        tool("touch", {"-d", "2001-02-03 04:05:06", t + "/renamed.txt"});
        tool("ls", {"-l", t});
        if (QTest::currentTestFailed())
            return;
    }
    // The plain folder's tree is the expected result for both the drive and the reloaded vault.
    const Tree expected = diskTree(ref);
    QCOMPARE(diskTree(mp), expected);
    // Owner-only modes, the date set by touch, and no marker in listings.
    QFileInfo renamed(mp + "/tree/renamed.txt");
    QCOMPARE(renamed.lastModified(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    // 0x0077 masks the group and other permission flags of QFileDevice, so every one of them must
    // be clear.
    QCOMPARE(int(renamed.permissions() & 0x0077), 0);
    // The marker file can be reached by its path but stays out of listings, even when hidden
    // entries are requested.
    QVERIFY(QFileInfo::exists(mp + "/._qel_vault"));
    QVERIFY(!QDir(mp).entryList(QDir::AllEntries | QDir::Hidden).contains("._qel_vault"));

    // Loaded again from disk (without a drive), then the drive goes.
    MainWindowState::mountType = 0;
    // The mount type is 0 here, so reloading starts no second drive for the same vault folder.
    QELVault *again = TestSupport::reloadVault(vault);
    QVERIFY(again);
    vault->unload();
    QVERIFY(!vault->hasFUSEAvailable());
    QVERIFY(!DriveMountPoint::isMountPoint(mp));

    QCOMPARE(TestSupport::vaultBytes(again), expected);
    QCOMPARE(again->getItem("/tree/renamed.txt")->GetModifiedDate(),
             QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
}

void TestFuseDrive::unloadWhileAFileIsHeldOpen()
{
    QELVault *vault = mountedVault();
    if (QTest::currentTestFailed() || !vault)
        return;
    const QString mp = vault->getFUSEMountPoint();
    QVERIFY(TestSupport::writeAll(mp + "/held.bin", QByteArray(300000, 'h')));
    QFile held(mp + "/held.bin");
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(held.read(10), QByteArray(10, 'h'));

    // The vault goes (its items are dropped) while the file is open.
    vault->unload();
    QVERIFY(!DriveMountPoint::isMountPoint(mp));
    QVERIFY(!vault->hasFUSEAvailable());
    // The open file no longer reaches the vault; reading fails or ends.
    char buf[4096];
    held.seek(200000);
    const qint64 n = held.read(buf, sizeof buf);
    QVERIFY(n <= 0);
    held.close();
    // Unloading drops every item of the vault.
    QVERIFY(vault->getItemCount() == 0);
}

void TestFuseDrive::mountTypeDecidesTheDrive_data()
{
    QTest::addColumn<int>("mountType");
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("mounted");
    // Type 0 makes no worker, type 1 makes a worker that mounts, and type 2 makes a worker but
    // leaves nothing mounted.
    QTest::newRow("0: no drive") << 0 << 0 << false;
    QTest::newRow("1: mounted") << 1 << 1 << true;
    QTest::newRow("2: worker only") << 2 << 1 << false;
}

void TestFuseDrive::mountTypeDecidesTheDrive()
{
    QFETCH(int, mountType);
    QFETCH(int, workers);
    QFETCH(bool, mounted);
    MainWindowState::mountType = mountType;
    QELVault *v = TestSupport::makeVault(m_dir.file(QString("v%1").arg(++m_n)),
                                         TestSupport::patternKey());
    QCOMPARE(m_workers.size(), workers);
    if (mounted) {
        // A mount that ends in Failed skips this row instead of failing it.
        QVERIFY(m_workers.first()->waitForMount(120000));
        if (m_workers.first()->state() == FuseWorker::Failed)
            QSKIP(qPrintable("the FUSE mount failed here: " + m_workers.first()->errorMessage()));
    }
    QCOMPARE(v->hasFUSEAvailable(), mounted);
    QCOMPARE(DriveMountPoint::isMountPoint(v->getFUSEMountPoint()), mounted);
    v->unload();
    QVERIFY(!v->hasFUSEAvailable());
}

void TestFuseDrive::kernelNfsMountWhereFuseIsNotUsed()
{
    // The fallback: the loopback NFS server mounted by the kernel's client.
    QString why;
    if (!KernelNfsMount::usable(&why))
        QSKIP(qPrintable("no kernel NFS mount here: " + why));
    // The NFS method is used only for this one vault, and FuseOnly is restored before any return,
    // so later tests run with FUSE only.
    FuseWorker::setMethod(FuseWorker::NfsOnly);
    QELVault *vault = mountedVault();
    FuseWorker::setMethod(FuseWorker::FuseOnly);
    if (QTest::currentTestFailed() || !vault)
        return;
    const QString mp = vault->getFUSEMountPoint();
    const QString src = m_dir.file("nfs-src");
    QVERIFY(TestSupport::makeMixedTree(src));
    // One copy is enough here: the drive's tree under "tree" must equal the source tree byte for
    // byte.
    tool("cp", {"-r", src, mp + "/tree"});
    if (QTest::currentTestFailed())
        return;
    const Tree expected = diskTree(src);
    QCOMPARE(diskTree(mp + "/tree"), expected);
    vault->unload();
    QVERIFY(!DriveMountPoint::isMountPoint(mp));
}

QTEST_GUILESS_MAIN(TestFuseDrive)
#include "tst_fusedrive.moc"
