// The classification of one peer's paths: the decision table row by row,
// whole-second times, recorded sync times (conflicts, changed survivors),
// letter case and the folder guard.

#include <QtTest>

#include "core/qellogger.h"
#include "sync/syncclassifier.h"

namespace
{
// Fixed UTC base time; every entry time is an offset from it, so recorded sync times can be
// written as its epoch seconds plus an offset.
const QDateTime T0(QDate(2026, 3, 1), QTime(10, 0, 0), Qt::UTC);

// 'd' makes a folder and 'l' a link; any other kind is a plain file. ms is added after secs, so
// entry(p, 'f', 1, 0, 100) lies 1.1 s after T0.
QELFolderEntry entry(const QString &path, char kind, qint64 secs, qint64 size, int ms = 0)
{
    QELFolderEntry e;
    e.path = path;
    e.isDir = kind == 'd';
    e.isLink = kind == 'l';
    e.lastModified = T0.addSecs(secs).addMSecs(ms);
    e.size = size;
    return e;
}

// Which set holds the path: "toVault", "toDisk", "delVault", "delDisk",
// "conflict" or "none"; and whose entry (by size: 10 vault, 20 disk).
QString where(const SyncChanges &c, const QString &path, qint64 *size)
{
    *size = -1;
    if (c.toVault.contains(path)) {
        *size = c.toVault.value(path).size;
        return "toVault";
    }
    if (c.toDisk.contains(path)) {
        *size = c.toDisk.value(path).size;
        return "toDisk";
    }
    if (c.delFromVault.contains(path)) {
        *size = c.delFromVault.value(path).size;
        return "delVault";
    }
    if (c.delFromDisk.contains(path)) {
        *size = c.delFromDisk.value(path).size;
        return "delDisk";
    }
    // A conflict is matched on its vault entry's path only, and size stays -1 for it.
    for (const SyncChanges::Conflict &k : c.conflicts) {
        if (k.vault.path == path)
            return "conflict";
    }
    return "none";
}
} // namespace

// Calls SyncClassifier::classify on hand-built snapshots and a state map of path to recorded
// seconds. Vault entries are given size 10 and disk entries size 20, so totalWeight shows which
// side's entry was counted.
class TestSyncClassifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QELLogger::setConsoleSink([](const QByteArray &) {});
    }
    void decisionTable_data();
    void decisionTable();
    void emptyInputsGiveNothing();
    void fileAgainstFolderLeavesTheFolderContents();
    void letterCase_data();
    void letterCase();
    void folderIsNotDeletedUnderACopy();
};

// Weight is the size of the counted entry. When both sides exist, the disk entry is weighed even
// for toDisk, giving 20. A vault-only copy weighs 10, and a conflict counts both sides, 10 + 20 =
// 30. Times compare in whole seconds: 200 ms and 900 ms both fall in second 0, so nothing happens,
// while 900 ms against 1 s 100 ms puts the disk a second ahead, so it is copied to the vault.
void TestSyncClassifier::decisionTable_data()
{
    QTest::addColumn<QString>("vault"); // "-" absent, "f" file, "d" folder, "l" link
    QTest::addColumn<int>("vaultTime"); // seconds after T0
    QTest::addColumn<int>("vaultMs");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("diskTime");
    QTest::addColumn<int>("diskMs");
    QTest::addColumn<int>("state"); // -1 not listed, 0 listed without a time, else the time
    QTest::addColumn<QString>("result");
    QTest::addColumn<qint64>("weight");

    // The plain table (state without times, as files of earlier versions).
    QTest::newRow("disk newer") << "f" << 0 << 0 << "f" << 1 << 0 << -1 << "toVault" << qint64(20);
    QTest::newRow("disk newer, listed")
        << "f" << 0 << 0 << "f" << 1 << 0 << 0 << "toVault" << qint64(20);
    QTest::newRow("vault newer: disk entry weighed")
        << "f" << 5 << 0 << "f" << 1 << 0 << -1 << "toDisk" << qint64(20);
    QTest::newRow("same second") << "f" << 3 << 0 << "f" << 3 << 0 << 0 << "none" << qint64(0);
    QTest::newRow("200 ms vs 900 ms")
        << "f" << 0 << 200 << "f" << 0 << 900 << -1 << "none" << qint64(0);
    QTest::newRow("900 ms vs 1100 ms")
        << "f" << 0 << 900 << "f" << 1 << 100 << -1 << "toVault" << qint64(20);
    QTest::newRow("folder, folder") << "d" << 0 << 0 << "d" << 9 << 0 << 0 << "none" << qint64(0);
    QTest::newRow("file, folder") << "f" << 0 << 0 << "d" << 9 << 0 << 0 << "none" << qint64(0);
    QTest::newRow("folder, file") << "d" << 9 << 0 << "f" << 0 << 0 << -1 << "none" << qint64(0);
    QTest::newRow("vault only, listed")
        << "f" << 0 << 0 << "-" << 0 << 0 << 0 << "delVault" << qint64(10);
    QTest::newRow("vault only, new")
        << "f" << 0 << 0 << "-" << 0 << 0 << -1 << "toDisk" << qint64(10);
    QTest::newRow("vault folder only, listed")
        << "d" << 0 << 0 << "-" << 0 << 0 << 0 << "delVault" << qint64(10);
    QTest::newRow("disk only, listed")
        << "-" << 0 << 0 << "f" << 0 << 0 << 0 << "delDisk" << qint64(20);
    QTest::newRow("disk only, new")
        << "-" << 0 << 0 << "f" << 0 << 0 << -1 << "toVault" << qint64(20);
    QTest::newRow("disk folder only, new")
        << "-" << 0 << 0 << "d" << 0 << 0 << -1 << "toVault" << qint64(20);
    QTest::newRow("neither, listed") << "-" << 0 << 0 << "-" << 0 << 0 << 0 << "none" << qint64(0);
    QTest::newRow("disk link") << "f" << 0 << 0 << "l" << 5 << 0 << 0 << "none" << qint64(0);
    QTest::newRow("disk link only") << "-" << 0 << 0 << "l" << 5 << 0 << 0 << "none" << qint64(0);

    // With the synced time recorded.
    const int rec = int(T0.toSecsSinceEpoch()) + 100;
    QTest::newRow("both changed: conflict")
        << "f" << 150 << 0 << "f" << 200 << 0 << rec << "conflict" << qint64(30);
    QTest::newRow("only disk changed")
        << "f" << 100 << 0 << "f" << 200 << 0 << rec << "toVault" << qint64(20);
    QTest::newRow("only vault changed")
        << "f" << 300 << 0 << "f" << 100 << 0 << rec << "toDisk" << qint64(20);
    QTest::newRow("disk changed to an older time")
        << "f" << 100 << 0 << "f" << 50 << 0 << rec << "toVault" << qint64(20);
    QTest::newRow("deleted on disk, vault edited")
        << "f" << 150 << 0 << "-" << 0 << 0 << rec << "toDisk" << qint64(10);
    QTest::newRow("deleted on disk, vault unchanged")
        << "f" << 100 << 0 << "-" << 0 << 0 << rec << "delVault" << qint64(10);
    QTest::newRow("deleted in vault, disk edited")
        << "-" << 0 << 0 << "f" << 150 << 0 << rec << "toVault" << qint64(20);
    QTest::newRow("deleted in vault, disk unchanged")
        << "-" << 0 << 0 << "f" << 100 << 0 << rec << "delDisk" << qint64(20);
}

// The row's path sits in a folder that both sides hold with different times and that is listed.
// That folder must never be classified, and a classified row adds exactly one change.
void TestSyncClassifier::decisionTable()
{
    QFETCH(QString, vault);
    QFETCH(int, vaultTime);
    QFETCH(int, vaultMs);
    QFETCH(QString, disk);
    QFETCH(int, diskTime);
    QFETCH(int, diskMs);
    QFETCH(int, state);
    QFETCH(QString, result);
    QFETCH(qint64, weight);

    QELSnapshot V, D;
    QHash<QString, int> S;
    const QString p = "dir/p.txt";
    // The parent folder is on both sides and listed: it must stay out of it.
    V.insert("dir", entry("dir", 'd', 0, 0));
    D.insert("dir", entry("dir", 'd', 7, 0));
    S.insert("dir", 0);
    if (vault != "-")
        V.insert(p, entry(p, vault.at(0).toLatin1(), vaultTime, 10, vaultMs));
    if (disk != "-")
        D.insert(p, entry(p, disk.at(0).toLatin1(), diskTime, 20, diskMs));
    if (state >= 0)
        S.insert(p, state);
    const SyncChanges c = SyncClassifier::classify(V, D, S);
    qint64 size = 0;
    QCOMPARE(where(c, p, &size), result);
    QCOMPARE(where(c, "dir", &size), QString("none"));
    QCOMPARE(c.totalWeight, weight);
    QCOMPARE(c.count(), result == "none" ? 0 : 1);
}

// Three empty inputs give no change and zero weight.
void TestSyncClassifier::emptyInputsGiveNothing()
{
    const SyncChanges c = SyncClassifier::classify({}, {}, {});
    QCOMPARE(c.count(), 0);
    QCOMPARE(c.totalWeight, qint64(0));
}

// Only the name clash at "x" is skipped. Below the disk folder, the unlisted x/in is still copied
// and the listed x/old is still deleted from the disk.
void TestSyncClassifier::fileAgainstFolderLeavesTheFolderContents()
{
    QELSnapshot V{{"x", entry("x", 'f', 0, 10)}};
    QELSnapshot D{{"x", entry("x", 'd', 0, 0)},
                  {"x/in", entry("x/in", 'f', 0, 20)},
                  {"x/old", entry("x/old", 'f', 0, 20)}};
    const SyncChanges c = SyncClassifier::classify(V, D, {{"x/old", 0}});
    qint64 size;
    QCOMPARE(where(c, "x", &size), QString("none"));
    QCOMPARE(where(c, "x/in", &size), QString("toVault"));
    QCOMPARE(where(c, "x/old", &size), QString("delDisk"));
}

// A recorded spelling that matches one side marks the other side as renamed, and the rename is
// applied to the side that kept the old spelling. Without a record, the pair is skipped as one
// entry. Two disk names that differ only in case skip both, and twin folders skip their contents
// too. A renamed folder's contents follow without their own renames, while a listed file missing
// inside it is still deleted.
void TestSyncClassifier::letterCase_data()
{
    QTest::addColumn<QStringList>("vault");
    QTest::addColumn<QStringList>("disk");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("renames"); // "from>to@side;..."
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("deletions");

    QTest::newRow("renamed on disk")
        << QStringList{"Report.txt"} << QStringList{"report.txt"} << QStringList{"Report.txt"}
        << "Report.txt>report.txt@vault" << 0 << 0;
    QTest::newRow("renamed in vault")
        << QStringList{"Report.txt"} << QStringList{"report.txt"} << QStringList{"report.txt"}
        << "report.txt>Report.txt@disk" << 0 << 0;
    QTest::newRow("unexplained pair")
        << QStringList{"Report.txt"} << QStringList{"report.txt"} << QStringList{} << "" << 1 << 0;
    QTest::newRow("disk twins") << QStringList{} << QStringList{"a.txt", "A.txt"} << QStringList{}
                                << "" << 2 << 0;
    QTest::newRow("disk twin folders and their contents")
        << QStringList{"D"} << QStringList{"D", "D/x", "d", "d/x"} << QStringList{"D", "D/x"} << ""
        << 4 << 0;
    QTest::newRow("folder renamed on disk, contents follow")
        << QStringList{"Docs", "Docs/a"} << QStringList{"docs", "docs/a"}
        << QStringList{"Docs", "Docs/a"} << "Docs>docs@vault" << 0 << 0;
    QTest::newRow("folder renamed on disk, a file deleted in it")
        << QStringList{"Docs", "Docs/a", "Docs/b"} << QStringList{"docs", "docs/a"}
        << QStringList{"Docs", "Docs/a", "Docs/b"} << "Docs>docs@vault" << 0 << 1;
}

// A path with a dot or a slash is built as a file, anything else as a folder, so "D/x" is a file
// and "Docs" a folder. Every row is checked for no deletion whose case twin is copied, and rows
// with nothing skipped must copy nothing at all.
void TestSyncClassifier::letterCase()
{
    QFETCH(QStringList, vault);
    QFETCH(QStringList, disk);
    QFETCH(QStringList, state);
    QFETCH(QString, renames);
    QFETCH(int, skipped);
    QFETCH(int, deletions);
    QELSnapshot V, D;
    QHash<QString, int> S;
    for (const QString &p : vault)
        V.insert(p, entry(p, p.contains('.') || p.contains('/') ? 'f' : 'd', 0, 10));
    for (const QString &p : disk)
        D.insert(p, entry(p, p.contains('.') || p.contains('/') ? 'f' : 'd', 0, 20));
    for (const QString &p : state)
        S.insert(p, 0);
    const SyncChanges c = SyncClassifier::classify(V, D, S);
    QStringList got;
    for (const SyncChanges::Rename &r : c.renames)
        got << QString("%1>%2@%3").arg(r.from, r.to, r.inVault ? "vault" : "disk");
    QCOMPARE(got.join(';'), renames);
    QCOMPARE(c.skipped.size(), skipped);
    QCOMPARE(c.delFromVault.size() + c.delFromDisk.size(), deletions);
    // Never a deletion of a path whose letter-case twin is copied.
    for (const QString &del : c.delFromVault.keys() + c.delFromDisk.keys()) {
        for (const QString &copy : c.toVault.keys() + c.toDisk.keys())
            QVERIFY(del.compare(copy, Qt::CaseInsensitive) != 0);
    }
    if (skipped == 0)
        QVERIFY(c.toVault.isEmpty() && c.toDisk.isEmpty());
}

// F/x was modified 50 s after its recorded time, so it is copied back to the disk, while the
// unchanged F/y is deleted from the vault. The listed folder F would otherwise be deleted from the
// vault too, but it must stay because a copy lands inside it.
void TestSyncClassifier::folderIsNotDeletedUnderACopy()
{
    const int rec = int(T0.toSecsSinceEpoch());
    QELSnapshot V{{"F", entry("F", 'd', 0, 0)},
                  {"F/x", entry("F/x", 'f', 50, 10)},
                  {"F/y", entry("F/y", 'f', 0, 10)}};
    const SyncChanges c =
        SyncClassifier::classify(V, {{"other", entry("other", 'f', 0, 1)}},
                                 {{"F", 0}, {"F/x", rec}, {"F/y", rec}, {"other", rec}});
    qint64 size;
    QCOMPARE(where(c, "F/x", &size), QString("toDisk")); // edited since: copied back
    QCOMPARE(where(c, "F/y", &size), QString("delVault"));
    QCOMPARE(where(c, "F", &size), QString("none")); // holds a copy: not deleted
}

QTEST_MAIN(TestSyncClassifier)
#include "tst_syncclassifier.moc"
