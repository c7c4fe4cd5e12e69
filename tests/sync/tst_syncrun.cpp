// The two-way run against a real vault and a real disk folder: one change,
// one run, both trees compared whole; then each way a two-way sync can lose
// data, each as a case that fails on the naive rules.

#include <QtTest>

#include <QtConcurrent>
#include <functional>

#include "core/qellogger.h"
#include "fakefolder.h"
#include "support/filesizelimit.h"
#include "sync/qelsync.h"

using Change = std::function<void(FakeFolder &)>;
// Both types are registered as metatypes so that they can serve as QTest data columns.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Tree)

namespace
{
// Start is the tree that the FakeFolder(Start) cases begin from: folder A with two files, the file
// b and the empty folder C.
const Tree Start{{"A/", ""}, {"A/a1", "a one"}, {"A/a2", "a two"}, {"b", "bee"}, {"C/", ""}};

// The tree is taken by value and the changed copy is returned, so Start itself never changes.
// Nested calls build an expected tree step by step.
Tree with(Tree t, const QString &key, const QByteArray &value)
{
    t.insert(key, value);
    return t;
}

// Removes each listed key from a copy of the tree. The folder keys keep their trailing "/".
Tree without(Tree t, const QStringList &keys)
{
    for (const QString &k : keys)
        t.remove(k);
    return t;
}

// quiet is true only when the run logged no "Copy " or "Rename " line, handed no deletions to
// either side and recorded no failures. The cases use it to prove that a second run finds nothing
// left to do.
bool quiet(const FakeFolder &f)
{
    for (const QString &line : f.log) {
        if (line.startsWith("Copy ") || line.startsWith("Rename "))
            return false;
    }
    return f.handedVault.isEmpty() && f.handedDisk.isEmpty() && f.failures.isEmpty();
}
} // namespace

class TestSyncRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QELLogger::setConsoleSink([](const QByteArray &) {});
    }

    void firstRunCopiesBothWaysThenNothing();
    void oneChange_data();
    void oneChange();
    void declinedDeletionComesBack();
    void deletionListsAreDeepestFirst();
    void cancelLeavesStateAndHandsNothingOver();
    void noPeersSaysDone();
    void peersOfOtherComputersAreLeftAlone();
    void everyPeerRunsAndFailuresAreReported();
    void scanCounts();
    void scanAndRunNeverInterleave();

    // The ways data is lost.
    void bothEditedKeepsBoth_data();
    void bothEditedKeepsBoth();
    void editedSurvivorIsCopiedBack_data();
    void editedSurvivorIsCopiedBack();
    void emptySideStopsThePeer_data();
    void emptySideStopsThePeer();
    void unloadedVaultIsRefused();
    void letterCaseRenameIsARename_data();
    void letterCaseRenameIsARename();
    void diskNamesDifferingInCaseAreReported();
    void failedTransferIsNotRecorded();
    void folderDeletionTakesOnlyListedEntries();
    void linksAreNeverFollowed();
    void hiddenEntriesStayOutOnBothSides();
    void itemNamesCannotLeaveTheDiskFolder_data();
    void itemNamesCannotLeaveTheDiskFolder();
    void resetStateAfterRestoreDeletesNothing();
    void eachSideIsComparedWithItsOwnRecord();
};

void TestSyncRun::firstRunCopiesBothWaysThenNothing()
{
    FakeFolder f(Tree(), false);
    f.vaultMkdir("V");
    f.vaultWrite("V/v1", "from the vault");
    f.diskMkdir("D/E");
    f.diskWrite("D/E/d1", "from the disk");
    f.diskWrite("top", "");
    // With no record yet, each side's entries are copied to the other and nothing is handed over
    // for deletion.
    QCOMPARE(f.syncOnce(), 0);
    const Tree expected{{"V/", ""},   {"V/v1", "from the vault"},  {"D/", ""},
                        {"D/E/", ""}, {"D/E/d1", "from the disk"}, {"top", ""}};
    QCOMPARE(f.diskTree(), expected);
    QCOMPARE(f.vaultTree(), expected);
    QVERIFY(f.handedVault.isEmpty() && f.handedDisk.isEmpty());
    // The state keys are relative paths without a trailing "/": folders appear as "D" and "D/E",
    // and the empty file "top" is recorded as well.
    QStringList keys = f.state().keys();
    keys.sort();
    QCOMPARE(keys, QStringList({"D", "D/E", "D/E/d1", "V", "V/v1", "top"}));
    QCOMPARE(f.syncOnce(), 0);
    QVERIFY(quiet(f));
}

void TestSyncRun::oneChange_data()
{
    // Each row holds a change to apply, the answer given to deletion prompts, and the tree that
    // both sides must equal after one run.
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("answerDelete");
    QTest::addColumn<Tree>("expected");

    QTest::newRow("disk edit") << Change([](FakeFolder &f) { f.diskWrite("A/a1", "new"); }) << false
                               << with(Start, "A/a1", "new");
    QTest::newRow("vault edit") << Change([](FakeFolder &f) { f.vaultWrite("b", "vault b"); })
                                << false << with(Start, "b", "vault b");
    QTest::newRow("disk new nested") << Change([](FakeFolder &f) {
        f.diskMkdir("N/M");
        f.diskWrite("N/M/c", "deep");
    }) << false << with(with(with(Start, "N/", ""), "N/M/", ""), "N/M/c", "deep");
    QTest::newRow("vault new in folder")
        << Change([](FakeFolder &f) { f.vaultWrite("C/c1", "cee"); }) << false
        << with(Start, "C/c1", "cee");
    QTest::newRow("disk delete, confirmed")
        << Change([](FakeFolder &f) { f.diskRemove("A/a2"); }) << true << without(Start, {"A/a2"});
    QTest::newRow("vault delete folder, confirmed")
        << Change([](FakeFolder &f) { f.vaultRemove("A"); }) << true
        << without(Start, {"A/", "A/a1", "A/a2"});
    QTest::newRow("disk empty folder removed, confirmed")
        << Change([](FakeFolder &f) { f.diskRemove("C"); }) << true << without(Start, {"C/"});
}

void TestSyncRun::oneChange()
{
    QFETCH(Change, change);
    QFETCH(bool, answerDelete);
    QFETCH(Tree, expected);
    FakeFolder f(Start);
    // Checks that the fixture starts with the disk holding exactly Start before the change is
    // made.
    QCOMPARE(f.diskTree(), Start);
    change(f);
    QCOMPARE(f.syncOnce(answerDelete), 0);
    QCOMPARE(f.failures, QStringList());
    QCOMPARE(f.diskTree(), expected);
    QCOMPARE(f.vaultTree(), expected);
    // A second run must change nothing. If it does, its log is printed with the failure.
    QCOMPARE(f.syncOnce(), 0);
    QVERIFY2(quiet(f), qPrintable(f.log.join('\n')));
}

void TestSyncRun::declinedDeletionComesBack()
{
    FakeFolder f(Start);
    f.diskRemove("b");
    f.syncOnce(false);
    // The prompt names the path in vault form, "/b". After a declined deletion the state drops b,
    // so the next run sees the vault's b as new and copies it back to the disk.
    QCOMPARE(f.prompter.asked, QStringList({"/b"}));
    QVERIFY(!f.state().contains("b"));
    f.syncOnce(false);
    QCOMPARE(f.diskTree(), Start);
    QCOMPARE(f.vaultTree(), Start);
}

void TestSyncRun::deletionListsAreDeepestFirst()
{
    FakeFolder f({{"A/", ""}, {"A/B/", ""}, {"A/B/c.txt", "c"}, {"k", "k"}});
    f.diskRemove("A");
    f.syncOnce(true);
    // The deletions are handed over deepest first: the file, then its folder, then the parent. The
    // state keeps only "k".
    QCOMPARE(f.handedVault, QStringList({"/A/B/c.txt", "/A/B", "/A"}));
    QCOMPARE(f.vaultTree(), Tree({{"k", "k"}}));
    QCOMPARE(f.state().keys(), QStringList({"k"}));
}

void TestSyncRun::cancelLeavesStateAndHandsNothingOver()
{
    FakeFolder f(Start);
    const QHash<QString, int> before = f.state();
    f.diskWrite("A/a1", "one");
    f.diskWrite("b", "two");
    f.diskRemove("A/a2");
    // The callback cancels the run at its first "Copy " line. The run then returns 1, hands over
    // no deletions, writes no new state, and the vault still holds A/a2 although it was removed on
    // the disk.
    f.onLine = [](QELSync *sync, const QString &line) {
        if (line.startsWith("Copy "))
            sync->Cancel();
    };
    QCOMPARE(f.syncOnce(true), 1);
    QVERIFY(f.handedVault.isEmpty() && f.handedDisk.isEmpty());
    QCOMPARE(f.state(), before);
    QVERIFY(f.vaultTree().contains("A/a2"));
}

void TestSyncRun::noPeersSaysDone()
{
    FakeFolder f(Tree(), false);
    // The fixture's only peer is removed before the run.
    QELSync::delSyncPeer(f.vault, FakeFolder::Host, f.disk(), "/");
    QELSync sync;
    QStringList lines;
    connect(f.vault, &QELVault::itemSyncProgress, [&](const QString &l) { lines << l; });
    QSignalSpy finished(&sync, &QELSync::syncFinished);
    QCOMPARE(sync.syncFolders(f.vault), 0);
    // With no peers the run returns 0, emits exactly these three progress lines and emits
    // syncFinished once.
    QCOMPARE(lines, QStringList({"Starting...", "No synchronization peers defined.", "Done"}));
    QCOMPARE(finished.count(), 1);
}

void TestSyncRun::peersOfOtherComputersAreLeftAlone()
{
    FakeFolder f(Start);
    const QString other = f.scratch() + "/other";
    QDir().mkpath(other);
    // Both pairings belong to the host name "elsewhere". The run leaves the other folder empty
    // although b changed in the vault.
    QCOMPARE(QELSync::addSyncPeer(f.vault, "elsewhere", other, "/"), 0);
    QCOMPARE(QELSync::addSyncPeer(f.vault, "elsewhere", other, "/Gone"), 0);
    f.vaultWrite("b", "changed");
    QCOMPARE(f.syncOnce(), 0);
    QVERIFY(QDir(other).isEmpty());
    QList<QELSyncEntry> peers;
    QELSync::readSyncList(&peers, f.vault);
    QCOMPARE(peers.size(), 3); // the other computer's pairings stay
}

void TestSyncRun::everyPeerRunsAndFailuresAreReported()
{
    FakeFolder f(Start);
    const QString second = f.scratch() + "/second";
    QDir().mkpath(second);
    // Four peers for this host: the fixture's own, one whose vault folder "/Gone" is absent, one
    // whose disk folder is absent, and "second" paired with "/A".
    QCOMPARE(QELSync::addSyncPeer(f.vault, FakeFolder::Host, f.scratch() + "/nowhere", "/Gone"), 0);
    QCOMPARE(QELSync::addSyncPeer(f.vault, FakeFolder::Host, f.scratch() + "/unplugged", "/C"), 0);
    QCOMPARE(QELSync::addSyncPeer(f.vault, FakeFolder::Host, second, "/A"), 0);
    QELSync sync;
    sync.setPause(0);
    QSignalSpy handOvers(&sync, &QELSync::syncItemRemove);
    QSignalSpy finished(&sync, &QELSync::syncFinished);
    // The run returns 1 because two peers fail. The failures are listed in peer order, and the
    // vault folder /A is copied onto the root of "second", so a1 lands directly in it.
    QCOMPARE(sync.syncFolders(f.vault), 1);
    QCOMPARE(handOvers.count(), 2); // the first and the last peer
    QCOMPARE(finished.count(), 1);
    QCOMPARE(sync.failures().size(), 2);
    QVERIFY(sync.failures().at(0).contains("/Gone"));
    QVERIFY(sync.failures().at(1).contains("/unplugged"));
    QCOMPARE(TestSupport::readAll(second + "/a1"), QByteArray("a one"));
    QList<QELSyncEntry> peers;
    QELSync::readSyncList(&peers, f.vault);
    QCOMPARE(peers.size(), 4); // a missing vault folder removes no pairing
    // The scan counts the peers it can and says which it cannot.
    QList<int> counts;
    // scanVault also returns 1 here. It reports counts only for the two peers it can scan, both 0
    // because nothing is pending for them.
    QCOMPARE(QELSync::scanVault(f.vault, &counts), 1);
    QCOMPARE(counts, QList<int>({0, 0}));
}

void TestSyncRun::scanCounts()
{
    FakeFolder f(Start);
    QList<int> counts;
    QCOMPARE(QELSync::scanVault(f.vault, &counts), 0);
    // A synchronised peer counts 0 pending changes.
    QCOMPARE(counts, QList<int>({0}));
    f.diskWrite("A/a1", "x");
    f.diskWrite("new", "n");
    f.vaultRemove("b");
    counts.clear();
    QSignalSpy emitted(f.vault, &QELVault::itemSyncScan);
    QCOMPARE(QELSync::scanVault(f.vault, &counts), 0);
    // A disk edit, a new disk file and a vault removal make 3. The same number is emitted once
    // through itemSyncScan.
    QCOMPARE(counts, QList<int>({3}));
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.first().first().toInt(), 3);
    // A scan changes nothing.
    QVERIFY(!f.vaultTree().contains("new"));
    QVERIFY(f.diskTree().contains("b"));
}

void TestSyncRun::scanAndRunNeverInterleave()
{
    FakeFolder f(Start);
    // Twenty new files make the run long enough for the scan to have a chance to overlap it.
    for (int i = 0; i < 20; ++i)
        f.diskWrite(QString("n%1").arg(i), "n");
    QMutex mutex;
    QStringList lines;
    // DirectConnection appends each line on the thread that emits it, so the list is guarded by
    // the mutex.
    connect(
        f.vault, &QELVault::itemSyncProgress, f.vault,
        [&](const QString &line) {
            QMutexLocker l(&mutex);
            lines << line;
        },
        Qt::DirectConnection);
    QELSync sync;
    sync.setPause(0);
    QFuture<int> scan = QtConcurrent::run([&] { return QELSync::scanVault(f.vault); });
    QFuture<int> run = QtConcurrent::run([&] { return sync.syncFolders(f.vault); });
    scan.waitForFinished();
    run.waitForFinished();
    const int start = lines.indexOf("Starting...");
    const int scanAt = lines.indexOf(QRegularExpression("Starting scan on .*"));
    QVERIFY2(start >= 0 && scanAt >= 0, qPrintable(lines.join(QLatin1Char(10))));
    int lastRunLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith("Copy "))
            lastRunLine = i;
    }
    // The scan's start line must come either before the run's "Starting..." or after the run's
    // last "Copy " line, so the two never interleave.
    QVERIFY2(scanAt < start || scanAt > lastRunLine, qPrintable(lines.join('\n')));
}

// ------------------------------------------------------------ loss cases

void TestSyncRun::bothEditedKeepsBoth_data()
{
    QTest::addColumn<bool>("diskLast");
    QTest::newRow("disk edited last") << true;
    QTest::newRow("vault edited last") << false;
}

void TestSyncRun::bothEditedKeepsBoth()
{
    QFETCH(bool, diskLast);
    FakeFolder f(Start);
    // The order of the two writes decides which side changed last.
    if (diskLast) {
        f.vaultWrite("A/a1", "vault edit");
        f.diskWrite("A/a1", "disk edit");
    } else {
        f.diskWrite("A/a1", "disk edit");
        f.vaultWrite("A/a1", "vault edit");
    }
    QCOMPARE(f.syncOnce(), 0);
    const Tree disk = f.diskTree();
    QCOMPARE(f.vaultTree(), disk);
    // The later edit stays under A/a1. The other edit survives as exactly one conflict copy, found
    // on both sides and named "A/a1 (conflict testhost " plus a suffix.
    QCOMPARE(disk.value("A/a1"), QByteArray(diskLast ? "disk edit" : "vault edit"));
    QStringList conflict;
    for (const QString &k : disk.keys()) {
        if (k.startsWith("A/a1 (conflict testhost "))
            conflict << k;
    }
    QCOMPARE(conflict.size(), 1);
    QCOMPARE(disk.value(conflict.first()), QByteArray(diskLast ? "vault edit" : "disk edit"));
    QCOMPARE(f.syncOnce(), 0);
    QVERIFY(quiet(f));
}

void TestSyncRun::editedSurvivorIsCopiedBack_data()
{
    QTest::addColumn<bool>("deletedOnDisk");
    QTest::newRow("deleted on disk, edited in vault") << true;
    QTest::newRow("deleted in vault, edited on disk") << false;
}

void TestSyncRun::editedSurvivorIsCopiedBack()
{
    QFETCH(bool, deletedOnDisk);
    FakeFolder f(Start);
    if (deletedOnDisk) {
        f.diskRemove("A/a2");
        f.vaultWrite("A/a2", "edited");
    } else {
        f.vaultRemove("A/a2");
        f.diskWrite("A/a2", "edited");
    }
    // An edit on one side beats a deletion on the other: no prompt is asked, and the edited
    // content ends up on both sides.
    f.syncOnce(true); // even "Delete" for everything must not lose the edit
    QVERIFY(f.prompter.asked.isEmpty());
    const Tree expected = with(Start, "A/a2", "edited");
    QCOMPARE(f.diskTree(), expected);
    QCOMPARE(f.vaultTree(), expected);
}

void TestSyncRun::emptySideStopsThePeer_data()
{
    QTest::addColumn<bool>("emptyDisk");
    QTest::newRow("disk folder emptied (drive not mounted)") << true;
    QTest::newRow("vault folder emptied") << false;
}

void TestSyncRun::emptySideStopsThePeer()
{
    QFETCH(bool, emptyDisk);
    FakeFolder f(Start);
    const QHash<QString, int> before = f.state();
    if (emptyDisk) {
        // Removing every top-level entry on one side stands for an unmounted drive or a lost vault
        // folder.
        for (const char *name : {"A", "b", "C"})
            f.diskRemove(name);
    } else {
        for (const char *name : {"A", "b", "C"})
            f.vaultRemove(name);
    }
    // The peer is stopped: the run returns 1 with one failure that mentions "empty". Nothing is
    // handed over for deletion, the other side keeps Start, and the state is left as it was.
    QCOMPARE(f.syncOnce(true), 1);
    QVERIFY(f.handedVault.isEmpty() && f.handedDisk.isEmpty());
    QCOMPARE(f.failures.size(), 1);
    QVERIFY(f.failures.first().contains("empty"));
    QCOMPARE(emptyDisk ? f.vaultTree() : f.diskTree(), Start);
    QCOMPARE(f.state(), before);
}

void TestSyncRun::unloadedVaultIsRefused()
{
    FakeFolder f(Start);
    f.vault->unload();
    QList<int> counts;
    // An unloaded vault is refused by both the scan and the run. The scan returns 1 with no
    // counts, and the disk is left untouched.
    QCOMPARE(QELSync::scanVault(f.vault, &counts), 1);
    QVERIFY(counts.isEmpty());
    QCOMPARE(f.syncOnce(true), 1);
    QVERIFY(f.handedDisk.isEmpty());
    QCOMPARE(f.diskTree(), Start);
}

void TestSyncRun::letterCaseRenameIsARename_data()
{
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Each row renames an entry to a name that differs only in letter case, on one side, covering
    // both a file and a folder.
    QTest::newRow("file renamed on disk") << true << "b"
                                          << "B";
    QTest::newRow("file renamed in vault") << false << "b"
                                           << "B";
    QTest::newRow("folder renamed on disk") << true << "A"
                                            << "a";
    QTest::newRow("folder renamed in vault") << false << "A"
                                             << "a";
}

void TestSyncRun::letterCaseRenameIsARename()
{
    QFETCH(bool, onDisk);
    QFETCH(QString, from);
    QFETCH(QString, to);
    FakeFolder f(Start);
    if (onDisk)
        f.diskRename(from, to);
    else
        f.vaultRename(from, to);
    QCOMPARE(f.syncOnce(true), 0);
    // A case-only rename must travel as a rename, so no deletion prompt is raised.
    QVERIFY2(f.prompter.asked.isEmpty(), qPrintable(f.prompter.asked.join(',')));
    Tree expected;
    for (auto it = Start.cbegin(); it != Start.cend(); ++it) {
        QString k = it.key();
        // The key and all keys under it are renamed. For example, with from "A" and to "a", "A/"
        // becomes "a/" and "A/a1" becomes "a/a1".
        if (k == from || k.startsWith(from + '/'))
            k = to + k.mid(from.size());
        expected.insert(k, it.value());
    }
    QCOMPARE(f.diskTree(), expected);
    QCOMPARE(f.vaultTree(), expected);
    QCOMPARE(f.syncOnce(true), 0);
    QVERIFY(quiet(f));
}

void TestSyncRun::diskNamesDifferingInCaseAreReported()
{
    FakeFolder f(Start);
    f.diskWrite("n.txt", "lower");
    f.diskWrite("N.txt", "upper");
    // Two disk names that differ only in letter case cannot both exist in the vault. Neither is
    // copied, two failures are recorded, and both disk files keep their content.
    QCOMPARE(f.syncOnce(true), 1); // reported as not fully synchronised
    QVERIFY(!f.vaultTree().contains("n.txt") && !f.vaultTree().contains("N.txt"));
    QCOMPARE(f.failures.size(), 2);
    QCOMPARE(f.diskTree().value("n.txt"), QByteArray("lower"));
    QCOMPARE(f.diskTree().value("N.txt"), QByteArray("upper"));
}

void TestSyncRun::failedTransferIsNotRecorded()
{
    FakeFolder f(Start);
    f.vaultWrite("lost", "its copy goes missing");
    auto *file = qobject_cast<QELFile *>(f.vault->getItem("/lost"));
    // Removing the item's physical file makes its copy to the disk fail.
    QFile::remove(file->getFullPhysicalFileName());
    f.syncOnce(true);
    QCOMPARE(f.failures.size(), 1);
    // An item whose transfer failed gets no state record, so the next run sees it as new rather
    // than as deleted on the disk.
    QVERIFY(!f.state().contains("lost"));
    // The next run must not take the vault item for one deleted on the disk.
    f.syncOnce(true);
    QVERIFY(f.prompter.asked.isEmpty());
    QVERIFY(f.vault->getItem("/lost"));
}

void TestSyncRun::folderDeletionTakesOnlyListedEntries()
{
    FakeFolder f(Start);
    f.diskWrite("A/.hidden", "not synchronised");
    f.vaultRemove("A");
    // The script answers "remove" for every path except A/later. On its first call it creates
    // A/later, after the snapshot was taken.
    f.prompter.script = [&f](const QString &path, bool) {
        // Made after the run's snapshot, before the deletion is confirmed.
        if (!QFileInfo::exists(f.disk() + "/A/later"))
            f.diskWrite("A/later", "new");
        SyncPrompter::Answer a;
        a.remove = !path.endsWith("/later");
        return a;
    };
    f.syncOnce(&f.prompter);
    const Tree disk = f.diskTree();
    // Only the entries the run had listed are removed. The dot-named file and the later file stay,
    // and the log says what was kept.
    QVERIFY(!disk.contains("A/a1") && !disk.contains("A/a2"));
    QCOMPARE(disk.value("A/.hidden"), QByteArray("not synchronised"));
    QCOMPARE(disk.value("A/later"), QByteArray("new"));
    QVERIFY(f.log.join('\n').contains("was kept"));
}

void TestSyncRun::linksAreNeverFollowed()
{
    FakeFolder f(Start);
    const QString outside = f.scratch() + "/outside";
    TestSupport::makeFile(outside + "/secret", "outside the root");
    // L points to a folder outside the disk root, and A/loop points back at the disk root itself.
    QVERIFY(QFile::link(outside, f.disk() + "/L"));
    QVERIFY(QFile::link(f.disk(), f.disk() + "/A/loop"));
    f.vaultMkdir("L");
    f.vaultWrite("L/x", "must not land outside");
    f.vaultWrite("A/loop", "must not replace the link");
    f.syncOnce(true);
    // The vault's L/x does not land in the outside folder, its secret is not copied into the
    // vault, and the vault file A/loop does not replace the link.
    QCOMPARE(TestSupport::treeListing(outside), QStringList({"secret"}));
    QVERIFY(!f.vaultTree().contains("L/secret"));
    QVERIFY(QFileInfo(f.disk() + "/A/loop").isSymLink());
    // A deletion of the link's name removes the link, never the target.
    f.vaultRemove("L");
    f.syncOnce(true);
    // Removing L in the vault leaves the target's file and its content intact.
    QCOMPARE(TestSupport::readAll(outside + "/secret"), QByteArray("outside the root"));
}

void TestSyncRun::hiddenEntriesStayOutOnBothSides()
{
    FakeFolder f(Start);
    f.diskWrite(".profile", "the disk's own");
    f.vaultWrite(".profile", "the vault's own");
    f.diskWrite(".cache/x", "cache");
    QCOMPARE(f.syncOnce(true), 0);
    QVERIFY(quiet(f));
    // Each side's dot-named file keeps its own content, the dot folder never reaches the vault,
    // and the run is quiet.
    QCOMPARE(f.diskTree().value(".profile"), QByteArray("the disk's own"));
    QCOMPARE(f.vaultTree().value(".profile"), QByteArray("the vault's own"));
    QVERIFY(!f.vaultTree().contains(".cache/"));
}

void TestSyncRun::itemNamesCannotLeaveTheDiskFolder_data()
{
    QTest::addColumn<QString>("name");
    // Each row carries an item name that would point at or above the disk folder if it were joined
    // to the disk path.
    QTest::newRow("file ..") << "..";
    QTest::newRow("folder ..") << "../x";
    QTest::newRow("file .") << ".";
}

void TestSyncRun::itemNamesCannotLeaveTheDiskFolder()
{
    QFETCH(QString, name);
    FakeFolder f(Start);
    // A crafted index (or an older drive) can carry such names.
    if (name.contains('/')) {
        f.vaultMkdir("Dots");
        f.vaultWrite("Dots/x", "escape");
        // A folder is renamed to ".." so that its child x would resolve beside the disk folder.
        f.vaultRename("Dots", "..");
    } else {
        f.vaultWrite("dots", "escape");
        f.vaultRename("dots", name);
    }
    f.syncOnce(true);
    // Nothing lands beside the disk folder, and the item is reported.
    QVERIFY(!QFileInfo::exists(f.scratch() + "/x"));
    QVERIFY(!QFileInfo::exists(f.scratch() + "/dots"));
    QCOMPARE(f.diskTree(), Start);
    QCOMPARE(f.failures.size(), 1);
}

void TestSyncRun::resetStateAfterRestoreDeletesNothing()
{
    FakeFolder f(Start);
    // The vault goes back to an older copy that lacks b while the state of
    // the newer one lists it.
    f.vaultRemove("b");
    // resetSyncState returns true and leaves the state empty. Without a record, b on the disk
    // counts as new, so it is copied back to the vault instead of being offered for deletion.
    QVERIFY(QELSync::resetSyncState(f.vault->getFullPhysicalVaultPath()));
    QVERIFY(f.state().isEmpty());
    f.syncOnce(true);
    QVERIFY(f.prompter.asked.isEmpty());
    QCOMPARE(f.vaultTree(), Start);
}

void TestSyncRun::eachSideIsComparedWithItsOwnRecord()
{
    // The disk file is replaced by one with an older time (a clock behind, or
    // a copy restored from elsewhere): it changed since the last run, the
    // vault did not, so the disk's content wins although it is "older".
    FakeFolder f(Start);
    f.diskWrite("b", "older but new", -1);
    // The disk file is given a time one hour before f.time(0). It still wins, because the disk
    // file differs from its own record while the vault's item matches its record.
    FileUtils::setModificationTime(f.disk() + "/b", f.time(0).addSecs(-3600));
    QCOMPARE(f.syncOnce(), 0);
    QCOMPARE(f.vaultTree().value("b"), QByteArray("older but new"));
    QCOMPARE(f.diskTree(), f.vaultTree());
}

QTEST_MAIN(TestSyncRun)
#include "tst_syncrun.moc"
