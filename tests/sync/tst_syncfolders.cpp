// Snapshots of vault and disk folders and the single transfers of a run.

#include <QtTest>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/logcapture.h"
#include "fakefolder.h"
#include "sync/syncfolders.h"

class TestSyncFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installs a console sink that drops every line, so the test output stays free of log
        // text.
        QELLogger::setConsoleSink([](const QByteArray &) {});
    }
    void snapshotKeys_data();
    void snapshotKeys();
    void missingDiskFolder();
    void walksIgnoreLetterCase();
    void transfersCarryTimesAndRefuse();
    void safeDiskPaths_data();
    void safeDiskPaths();
};

void TestSyncFolders::snapshotKeys_data()
{
    // Each row runs snapshotKeys once, with the disk root passed bare and then with a trailing
    // "/". The keys must come out the same either way.
    QTest::addColumn<bool>("trailingSlash");
    QTest::newRow("root without /") << false;
    QTest::newRow("root with /") << true;
}

void TestSyncFolders::snapshotKeys()
{
    QFETCH(bool, trailingSlash);
    // Tree keys that end in "/" make folders, so "A/" gives the folder A. In the snapshots below
    // it appears as the key "A" with isDir set.
    FakeFolder f({{"A/", ""}, {"A/b.txt", "bee"}, {"c", ""}}, false);
    // The dot-named file, the dot-named folder with its content and the vault's dot-named item are
    // all absent from the expected keys, so both snapshots leave them out.
    f.diskWrite(".hidden", "h");
    f.diskWrite(".dir/inside", "i");
    f.vaultWrite(".hidden", "h");
    QELSnapshot disk, vault;
    QCOMPARE(SyncFolders::getDiskFolderInfo(f.disk() + (trailingSlash ? "/" : ""), &disk), 0);
    // An empty vault folder string takes the snapshot from the vault's root. The keys then have
    // the same relative form as the disk side.
    QCOMPARE(SyncFolders::getVaultFolderInfo(QString(), &vault, f.vault), 0);
    QStringList dk = disk.keys(), vk = vault.keys();
    // Both key lists are sorted, so the comparisons do not depend on the order in which the
    // snapshots return their keys.
    dk.sort();
    vk.sort();
    QCOMPARE(dk, QStringList({"A", "A/b.txt", "c"}));
    QCOMPARE(vk, dk);
    QVERIFY(disk.value("A").isDir && !disk.value("A/b.txt").isDir);
    // The size is the byte count of the content: "bee" gives 3.
    QCOMPARE(disk.value("A/b.txt").size, qint64(3));
    QCOMPARE(disk.value("A/b.txt").path, QString("A/b.txt"));
    // Each disk file and its vault item report the same time to the second.
    QCOMPARE(disk.value("A/b.txt").seconds(), vault.value("A/b.txt").seconds());
}

void TestSyncFolders::missingDiskFolder()
{
    QELSnapshot map{{"kept", QELFolderEntry()}};
    // A root that does not exist returns 1. It adds nothing to the map and clears nothing from it,
    // so the entry that was already there is still the only one.
    QCOMPARE(SyncFolders::getDiskFolderInfo("/nonexistent/folder/here", &map), 1);
    QCOMPARE(map.size(), 1);
}

void TestSyncFolders::walksIgnoreLetterCase()
{
    FakeFolder f({{"Docs/", ""}, {"Docs/a.txt", "a"}}, false);
    // The path "/" resolves to the vault object itself.
    QCOMPARE(SyncFolders::getItem(f.vault, "/"), static_cast<QELItem *>(f.vault));
    // Name lookup ignores letter case: "/DOCS/A.TXT" finds "Docs/a.txt".
    QVERIFY(SyncFolders::getItem(f.vault, "/DOCS/A.TXT"));
    // getItem refuses a path that ends in "/", while getItemContainer accepts it. getItemContainer
    // fails when a middle component is a file.
    QVERIFY(!SyncFolders::getItem(f.vault, "/Docs/"));
    QVERIFY(SyncFolders::getItemContainer(f.vault, "/Docs/"));
    QVERIFY(!SyncFolders::getItemContainer(f.vault, "/Docs/a.txt/x"));
    LogCapture log;
    // A name that differs from an existing folder only in letter case counts as that folder. The
    // call returns 1 and logs that the directory exists.
    QCOMPARE(SyncFolders::createVaultFolder(f.vault, "/docs"), 1);
    QVERIFY(log.contains("Directory already exists"));
    // A missing parent folder makes the call return 1.
    QCOMPARE(SyncFolders::createVaultFolder(f.vault, "/Missing/New"), 1);
    QCOMPARE(SyncFolders::createVaultFolder(f.vault, "/Docs/New"), 0);
    QVERIFY(f.vault->getItem("/Docs/New"));
}

void TestSyncFolders::transfersCarryTimesAndRefuse()
{
    FakeFolder f({{"Docs/", ""}, {"Docs/a.txt", "a"}}, false);
    // Disk to vault, new and replacing, with the time to the second.
    f.diskWrite("n.txt", "new", 40);
    QCOMPARE(SyncFolders::encryptVaultItem(f.vault, "/Docs/n.txt", f.disk() + "/n.txt"), 0);
    QCOMPARE(f.vault->getItem("/Docs/n.txt")->GetModifiedDate().toSecsSinceEpoch(),
             f.time(40).toSecsSinceEpoch());
    f.diskWrite("n.txt", "newer", 50);
    // A second transfer to the same path replaces the item's content with "newer".
    QCOMPARE(SyncFolders::encryptVaultItem(f.vault, "/Docs/n.txt", f.disk() + "/n.txt"), 0);
    QCOMPARE(f.vaultTree().value("Docs/n.txt"), QByteArray("newer"));
    // Refusals change nothing.
    const Tree before = f.vaultTree();
    // A missing parent folder and a target that is a folder both return 1 and leave the vault tree
    // as it was.
    QCOMPARE(SyncFolders::encryptVaultItem(f.vault, "/Gone/n.txt", f.disk() + "/n.txt"), 1);
    QCOMPARE(SyncFolders::encryptVaultItem(f.vault, "/Docs", f.disk() + "/n.txt"), 1);
    QCOMPARE(f.vaultTree(), before);
    // A failing encryption takes the new item out again.
    QVERIFY_EXCEPTION_THROWN(
        SyncFolders::encryptVaultItem(f.vault, "/gone.txt", f.disk() + "/gone.txt"), QELException);
    QVERIFY(!f.vault->getItem("/gone.txt"));
    // Vault to disk carries the item's time.
    QCOMPARE(SyncFolders::decryptVaultItem(f.vault, "/Docs/n.txt", f.disk() + "/out.txt"), 0);
    // The written disk file takes the item's time, the f.time(50) of the last write.
    QCOMPARE(QFileInfo(f.disk() + "/out.txt").lastModified().toSecsSinceEpoch(),
             f.time(50).toSecsSinceEpoch());
    // Decrypting a folder path returns 1.
    QCOMPARE(SyncFolders::decryptVaultItem(f.vault, "/Docs", f.disk() + "/x"), 1);
}

void TestSyncFolders::safeDiskPaths_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("safe");
    // Only the plain row is accepted. "..", ".", an empty component, the empty string and a path
    // through a symbolic link each make safeDiskPath return an empty string.
    QTest::newRow("plain") << "a/b.txt" << true;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot dot inside") << "a/../../x" << false;
    QTest::newRow("dot") << "a/./b" << false;
    QTest::newRow("empty name") << "a//b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("through a link") << "link/x" << false;
}

void TestSyncFolders::safeDiskPaths()
{
    QFETCH(QString, relative);
    QFETCH(bool, safe);
    TestSupport::TempDir dir;
    // root/link points back at the temporary directory that contains root, so "link/x" would reach
    // a place outside root through the link.
    QDir().mkpath(dir.file("root/a"));
    QVERIFY(QFile::link(dir.path(), dir.file("root/link")));
    const QString path = SyncFolders::safeDiskPath(dir.file("root"), relative);
    // An empty result means refused. An accepted path is the root, "/" and the relative part
    // joined as given.
    QCOMPARE(!path.isEmpty(), safe);
    if (safe)
        QCOMPARE(path, dir.file("root/") + relative);
}

QTEST_MAIN(TestSyncFolders)
#include "tst_syncfolders.moc"
