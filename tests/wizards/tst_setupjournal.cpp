// Taking back a cancelled set-up: only what the run created or replaced.
#include "support/testsupport.h"
#include "wizards/setupjournal.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using TestSupport::makeFile;
using TestSupport::readAll;

class TestSetupJournal : public QObject
{
    Q_OBJECT

private slots:
    void rollbackKeepsWhatWasThere();
    void createdFolderGoesWithItsParents();
    void firstContentIsKept();
};

void TestSetupJournal::rollbackKeepsWhatWasThere()
{
    TestSupport::TempDir dir;
    const QString settings = dir.file("Vantrel Settings");
    QVERIFY(makeFile(settings + "/filesystem.dat", "old list"));
    QVERIFY(makeFile(settings + "/other.txt", "other"));

    SetupJournal journal;
    journal.noteFolder(settings); // exists: not taken back
    journal.noteFile(settings + "/filesystem.dat");
    QVERIFY(makeFile(settings + "/filesystem.dat", "new list"));
    journal.noteFile(settings + "/config.dat");
    QVERIFY(makeFile(settings + "/config.dat", "settings"));

    QVERIFY(journal.rollback());
    QCOMPARE(readAll(settings + "/filesystem.dat"), QByteArray("old list"));
    QCOMPARE(readAll(settings + "/other.txt"), QByteArray("other"));
    QVERIFY(!QFileInfo::exists(settings + "/config.dat"));
    QVERIFY(QFileInfo(settings).isDir());
}

void TestSetupJournal::createdFolderGoesWithItsParents()
{
    TestSupport::TempDir dir;
    const QString outer = dir.file("share/Vantrel");
    const QString settings = outer + "/Vantrel Settings";
    SetupJournal journal;
    journal.noteFolder(settings);
    QVERIFY(QDir().mkpath(settings));
    QVERIFY(makeFile(settings + "/filesystem.dat", "list"));
    QVERIFY(makeFile(dir.file("keep.txt"), "keep"));

    QCOMPARE(journal.createdFolders(), QStringList{QDir::cleanPath(dir.file("share"))});
    QVERIFY(journal.rollback());
    QVERIFY(!QFileInfo::exists(dir.file("share")));
    QVERIFY(QFileInfo::exists(dir.file("keep.txt")));
    // A second rollback has nothing left to do.
    QVERIFY(journal.rollback());
}

void TestSetupJournal::firstContentIsKept()
{
    TestSupport::TempDir dir;
    const QString file = dir.file("filesystem.dat");
    QVERIFY(makeFile(file, "first"));
    SetupJournal journal;
    journal.noteFile(file);
    QVERIFY(makeFile(file, "second"));
    journal.noteFile(file); // already noted: the first content stays the one kept
    QVERIFY(makeFile(file, "third"));
    QVERIFY(journal.rollback());
    QCOMPARE(readAll(file), QByteArray("first"));
}

QTEST_GUILESS_MAIN(TestSetupJournal)
#include "tst_setupjournal.moc"
