// Restoring real vaults from real backups: over a listed vault and as a new
// vault, and every failure leaving the live vault, its item and its list
// entry as they were.

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

#include "browser/vaultfixture.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "sync/backup.h"
#include "sync/fakefolder.h"
#include "sync/restoreprompter.h"
#include "sync/vaultrestore.h"

using TestSupport::folderBytes;
using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{
// Stands in for the folder chooser: each call counts in asked and returns answer unchanged. An
// empty answer is how the tests model the user cancelling the chooser.
struct ScriptedFolder : RestorePrompter {
    QString answer;
    int asked = 0;
    QString chooseFolder(const QString &) override
    {
        ++asked;
        return answer;
    }
};

// The names are sorted so that comparisons with fixed lists do not depend on the order the
// container holds its items in.
QStringList itemNames(QELItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetName();
    names.sort();
    return names;
}

// index.dat is left out of comparisons because a restore writes the index afresh rather than
// copying it byte for byte.
QMap<QString, QByteArray> withoutIndex(QMap<QString, QByteArray> files)
{
    files.remove("index.dat");
    return files;
}
} // namespace

class TestVaultRestore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listedRestoreRoundTrip();
    void listedFailuresChangeNothing_data();
    void listedFailuresChangeNothing();
    void unlistedRestore();
    void unlistedRefusals_data();
    void unlistedRefusals();
    void syncAfterRestoreProposesNoDeletion();
    void safeNames_data();
    void safeNames();

private:
    // A saved vault with two files, in the list, and a backup of it.
    QELVault *makeVault(const QString &name);
    QString backUp(QELVault *vault, const QELKey &key);

    QScopedPointer<VaultFixture> m_fixture;
    ScriptedFolder m_prompter;
};

// Every test gets a fresh fixture, with the global key and the backup path inside it. The prompter
// is reset so that an answer or a count from the previous test never carries over.
void TestVaultRestore::init()
{
    m_fixture.reset(new VaultFixture);
    MainWindowState::key = TestSupport::patternKey(41);
    MainWindowState::backupPath = m_fixture->path() + "/backups";
    m_prompter = ScriptedFolder();
}

// Waits for pooled work to finish before the vault list is cleared and the fixture's folders are
// removed, so no background task still touches them.
void TestVaultRestore::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QELFileSystem::getInstance()->vaultList.clear();
    m_fixture.reset();
}

// The 150000-byte file is larger than the 100000-byte limit used by the disk-full row, so copying
// that file is what fails there.
QELVault *TestVaultRestore::makeVault(const QString &name)
{
    QELVault *v = m_fixture->vault(name);
    m_fixture->file(v, "a.txt", "alpha");
    m_fixture->file(m_fixture->folder(v, "sub"), "b.bin", QByteArray(150000, 'b'));
    v->save();
    QELFileSystem::getInstance()->addNewVault(v);
    return v;
}

// Backs up into backupPath/<vault id>. Returns the new backup folder when backupVault returns 0,
// and an empty string on any failure, which callers check with QVERIFY.
QString TestVaultRestore::backUp(QELVault *vault, const QELKey &key)
{
    Backup backup;
    QString folder;
    const int r = backup.backupVault(MainWindowState::backupPath + "/" + vault->GetId().toString(),
                                     vault->getFullPhysicalVaultPath(), vault->GetName(), 1, key,
                                     false, 5, &folder);
    return r == 0 ? folder : QString();
}

// The backup is taken first, then the vault is changed, so that a restore can be seen to undo
// those changes while keeping the same vault object.
void TestVaultRestore::listedRestoreRoundTrip()
{
    QELVault *v = makeVault("Main");
    const QString live = v->getFullPhysicalVaultPath();
    const QString folder = backUp(v, v->key);
    QVERIFY(!folder.isEmpty());
    const auto backedUp = folderBytes(folder);

    // Changes after the backup: a new file, a sync state, a changed file.
    m_fixture->file(v, "c.txt", "later");
    v->save();
    // A stray sync-state file in the live folder; the restore is expected to remove every *.sync
    // file so that a later sync proposes no deletions.
    makeFile(live + "/0123456789abcdef0123456789abcdef.sync", "peer state");
    const QStringList after = itemNames(v);
    QCOMPARE(after, (QStringList{"a.txt", "c.txt", "sub"}));

    VaultRestore restore(&m_prompter);
    int lastPercent = -1;
    connect(&restore, &VaultRestore::progress, [&](int p) { lastPercent = p; });
    QELKey found;
    // checkKey tries the global key and the vault's own key against the backup, and puts the one
    // that opens it into found, which is then used for the restore.
    QCOMPARE(Backup::checkKey(folder, MainWindowState::key, v->key, found), 0);
    QCOMPARE(restore.restoreListed(v->GetId(), folder, found), VaultRestore::Restored);
    QCOMPARE(restore.message(), QString());
    QCOMPARE(restore.restoredVault(), v);
    // The last progress value seen must be 100, so progress reaches completion before
    // restoreListed returns.
    QCOMPARE(lastPercent, 100);

    // The same item, loaded with the backup's tree; the folder holds every
    // file of the backup byte for byte (the index is saved afresh).
    QVERIFY(v->isLoaded());
    QCOMPARE(itemNames(v), (QStringList{"a.txt", "sub"}));
    const auto restored = folderBytes(live);
    // vaultinfo.dat and index.dat are skipped because the restore does not keep them byte for
    // byte. Every other backed-up file must match exactly.
    for (auto it = backedUp.begin(); it != backedUp.end(); ++it) {
        if (it.key() != "vaultinfo.dat" && it.key() != "index.dat")
            QCOMPARE(restored.value(it.key()), it.value());
    }
    auto *a = static_cast<QELFile *>(v->QELItemContainer::getItem("a.txt"));
    QCOMPARE(m_fixture->plain(a), QByteArray("alpha"));
    // No sync state is left to propose deletions; files the backup lacks stay.
    QVERIFY(QDir(live).entryList({"*.sync"}, QDir::Files).isEmpty());
    // The folder may hold more files than the backup, since c.txt's data file is left on disk
    // rather than deleted.
    QVERIFY(restored.size() >= backedUp.size());
    QVERIFY(QFileInfo::exists(live + "/vault.icns"));
    // One list entry, with the vault's key, and no sibling folders left.
    QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), 1);
    QVERIFY(QELFileSystem::getInstance()->vaultList.first().key == v->key);
    QThreadPool::globalInstance()->waitForDone();
    // The restore must not leave any sibling folder whose name contains ".vault" next to the live
    // one. The filter matches a substring, not just a suffix.
    QCOMPARE(QDir(QFileInfo(live).path())
                 .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(".vault"),
             QStringList());
}

// Each row injects one fault into an otherwise valid listed restore.
void TestVaultRestore::listedFailuresChangeNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("disk full while copying") << "limit";
    QTest::newRow("damaged index in the backup") << "index";
    QTest::newRow("header key does not open the index") << "key";
    QTest::newRow("vault folder missing") << "folder";
    QTest::newRow("cancelled") << "cancel";
}

void TestVaultRestore::listedFailuresChangeNothing()
{
    QFETCH(QString, fault);
    QELVault *v = makeVault("Main");
    const QString live = v->getFullPhysicalVaultPath();
    QELKey key = v->key;
    // With the key fault, the backup is written under pattern key 99 and the restore is given that
    // same key, so the index cannot be opened with it.
    if (fault == "key")
        key = TestSupport::patternKey(99);
    const QString folder = backUp(v, key);
    QVERIFY(!folder.isEmpty());
    m_fixture->file(v, "c.txt", "later");
    v->save();
    if (fault == "index") {
        QFile f(folder + "/index.dat");
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Overwrites the first 8 bytes of the backup's index in place without truncating it, which
        // leaves a damaged index of the original length.
        f.write("garbage!");
    }
    if (fault == "folder")
        QVERIFY(QDir(live).rename(live, live + ".unplugged"));
    // The snapshot is taken after the fault is set up, so it shows exactly what a failed restore
    // must leave behind.
    const auto before = folderBytes(live);
    const auto entries = QELFileSystem::getInstance()->vaultList.size();

    VaultRestore restore(&m_prompter);
    // Connecting progress to cancel makes the restore cancel itself at its first progress report.
    if (fault == "cancel")
        connect(&restore, &VaultRestore::progress, &restore, &VaultRestore::cancel);
    VaultRestore::Result r;
    {
        // The size limit is scoped to the restore call alone, so it is lifted before the test
        // reads the folder back.
        QScopedPointer<TestSupport::FileSizeLimit> limit;
        if (fault == "limit")
            limit.reset(new TestSupport::FileSizeLimit(100000));
        r = restore.restoreListed(v->GetId(), folder, key);
    }
    QCOMPARE(r, VaultRestore::Failed);
    QVERIFY(!restore.message().isEmpty());
    QCOMPARE(folderBytes(live), before);
    // With the folder moved away there is no loaded tree to check, so only the disk, the list and
    // the item count are compared.
    if (fault != "folder") {
        QVERIFY(v->isLoaded());
        QCOMPARE(itemNames(v), (QStringList{"a.txt", "c.txt", "sub"}));
    }
    QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), entries);
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
    // No dot-prefixed entry may remain beside the live folder after any failure.
    QCOMPARE(QDir(QFileInfo(live).path())
                 .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(QRegularExpression("^\\.")),
             QStringList());
}

void TestVaultRestore::unlistedRestore()
{
    QELVault *v = makeVault("Gone");
    const QString folder = backUp(v, v->key);
    QVERIFY(!folder.isEmpty());
    const auto backedUp = folderBytes(folder);
    const QUuid id = v->GetId();
    // The vault leaves the list; another takes its name.
    QELFileSystem::getInstance()->removeVaultItem("Gone");
    QELFileSystem::getInstance()->removeItem(v);
    delete v;
    makeVault("Gone");

    // Only the backup folder whose id is no longer in the vault list is reported as unlisted.
    QCOMPARE(VaultRestore::unlistedBackupDirs(MainWindowState::backupPath,
                                              QELFileSystem::getInstance()->vaultList),
             QStringList{MainWindowState::backupPath + "/" + id.toString()});
    QELKey found;
    // This overload is given only the global key, because the vault's own key is gone with the
    // vault.
    QCOMPARE(Backup::checkKey(folder, MainWindowState::key, found), 0);
    QString name;
    QCOMPARE(Backup::getVaultNameFromFile(folder, name), 0);
    m_prompter.answer = m_fixture->path() + "/chosen";
    QDir().mkpath(m_prompter.answer);
    VaultRestore restore(&m_prompter);
    QCOMPARE(restore.restoreUnlisted(folder, name, found), VaultRestore::Restored);
    QELVault *back = restore.restoredVault();
    QVERIFY(back);
    // The name Gone is already taken, so the restored vault becomes Gone_1 but keeps the original
    // id.
    QCOMPARE(back->GetName(), QString("Gone_1"));
    QCOMPARE(back->GetId(), id);
    QCOMPARE(back->getFullPhysicalVaultPath(), m_prompter.answer + "/Gone_1");
    QVERIFY(back->isLoaded());
    QCOMPARE(itemNames(back), (QStringList{"a.txt", "sub"}));
    QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), 2);
    auto restored = folderBytes(m_prompter.answer + "/Gone_1");
    // vault.icns is removed from the result because the restore writes it and the backup lacks it.
    // vaultinfo.dat is removed from the expected files in the same way.
    restored.remove("vault.icns");
    auto expected = backedUp;
    expected.remove("vaultinfo.dat");
    QCOMPARE(withoutIndex(restored), withoutIndex(expected));
}

// The unsafe-name row expects a successful restore, because the header name is made safe rather
// than refused.
void TestVaultRestore::unlistedRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("id already listed") << "listed" << int(VaultRestore::Failed);
    QTest::newRow("target not empty") << "occupied" << int(VaultRestore::Failed);
    QTest::newRow("chooser cancelled") << "cancel" << int(VaultRestore::Cancelled);
    QTest::newRow("unsafe header name") << "unsafe" << int(VaultRestore::Restored);
}

void TestVaultRestore::unlistedRefusals()
{
    QFETCH(QString, fault);
    QFETCH(int, expected);
    QELVault *v = makeVault("Old");
    const QString folder = backUp(v, v->key);
    // In the listed row the vault stays in the list, and the restore must refuse it before the
    // chooser is ever asked, as the asked count checks.
    if (fault != "listed") {
        QELFileSystem::getInstance()->removeVaultItem("Old");
        QELFileSystem::getInstance()->removeItem(v);
        delete v;
    }
    const QString chosen = m_fixture->path() + "/chosen";
    QDir().mkpath(chosen);
    m_prompter.answer = fault == "cancel" ? QString() : chosen;
    if (fault == "occupied")
        makeFile(chosen + "/Old/keep.txt", "mine");
    // The unsafe name must end up as _.._x inside the chosen folder and never resolve to a path
    // outside it.
    const QString name = fault == "unsafe" ? "../../x" : "Old";
    QELKey found;
    QCOMPARE(Backup::checkKey(folder, MainWindowState::key, found), 0);
    VaultRestore restore(&m_prompter);
    QCOMPARE(int(restore.restoreUnlisted(folder, name, found)), expected);
    QCOMPARE(m_prompter.asked, fault == "listed" ? 0 : 1);
    QStringList inChosen =
        QDir(chosen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (fault == "occupied") {
        QCOMPARE(readAll(chosen + "/Old/keep.txt"), QByteArray("mine"));
        QCOMPARE(inChosen, QStringList{"Old"});
    } else if (fault == "unsafe") {
        QCOMPARE(inChosen, QStringList{"_.._x"});
        QCOMPARE(restore.restoredVault()->getFullPhysicalVaultPath(), chosen + "/_.._x");
        QVERIFY(!QFileInfo::exists(m_fixture->path() + "/x"));
    } else {
        QCOMPARE(inChosen, QStringList());
    }
    // Every failure except a cancelled chooser must carry a message for the user.
    if (expected != int(VaultRestore::Restored) && fault != "cancel")
        QVERIFY(!restore.message().isEmpty());
}

void TestVaultRestore::syncAfterRestoreProposesNoDeletion()
{
    const Tree start{{"a", "alpha"}, {"sub/", ""}, {"sub/b", "beta"}};
    FakeFolder f(start);
    QELFileSystem::getInstance()->addNewVault(f.vault);
    QVERIFY(f.vault->save() == 0);
    QString folder = backUp(f.vault, f.vault->key);
    QVERIFY(!folder.isEmpty());
    // A file added after the backup reaches the disk and the sync state.
    f.vaultWrite("c", "gamma");
    QCOMPARE(f.syncOnce(), 0);
    QCOMPARE(f.diskTree().value("c"), QByteArray("gamma"));

    VaultRestore restore(&m_prompter);
    QCOMPARE(restore.restoreListed(f.vault->GetId(), folder, f.vault->key), VaultRestore::Restored);
    // After the restore the vault tree is the backup's, so c is gone from the vault but still on
    // the disk.
    QVERIFY(!f.vault->getItem("/c"));
    // The next run asks to delete nothing and brings c back from the disk.
    f.syncOnce(true);
    // No deletion question may be asked. c is copied back from the disk into the vault instead of
    // being deleted from the disk.
    QCOMPARE(f.prompter.asked, QStringList());
    QCOMPARE(f.diskTree().value("c"), QByteArray("gamma"));
    QCOMPARE(f.vaultTree().value("c"), QByteArray("gamma"));
}

// Each row pairs a raw header name with the folder name expected from safeVaultName.
void TestVaultRestore::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "My Vault"
                           << "My Vault";
    QTest::newRow("parent") << "../x"
                            << "_x";
    QTest::newRow("slash") << "a/b"
                           << "a_b";
    QTest::newRow("backslash") << "a\\b"
                               << "a_b";
    QTest::newRow("dot") << "."
                         << "Vault";
    QTest::newRow("dot dot") << ".."
                             << "Vault";
    QTest::newRow("empty") << ""
                           << "Vault";
    QTest::newRow("control") << QString("a\nb\tc") << "abc";
    QTest::newRow("slash alone") << "/"
                                 << "_";
}

void TestVaultRestore::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(VaultRestore::safeVaultName(name), safe);
}

QTEST_MAIN(TestVaultRestore)
#include "tst_vaultrestore.moc"
