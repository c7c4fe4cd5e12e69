// Taking back a cancelled set-up: only what the run created or replaced.
#include "support/testsupport.h"
#include "wizards/setupjournal.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using TestSupport::makeFile;
using TestSupport::readAll;

class TestSetupJournal : public QObject
{
    Q_OBJECT

private slots:
    void rollbackKeepsWhatWasThere();
    void createdFolderGoesWithItsParents();
    void firstContentIsKept();
    void folderMadeAgainBySomeoneElseStays();
    void mountedFileSystemIsNeverRemoved();
};

void TestSetupJournal::rollbackKeepsWhatWasThere()
{
    TestSupport::TempDir dir;
    const QString settings = dir.file("Vantrel Settings");
    QVERIFY(makeFile(settings + "/filesystem.dat", "old list"));
    QVERIFY(makeFile(settings + "/other.txt", "other"));

    SetupJournal journal;
    QVERIFY(journal.makeFolder(settings)); // exists: not taken back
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
    QVERIFY(journal.makeFolder(settings));
    QVERIFY(QFileInfo(settings).isDir());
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

// The drive's mount point was missing when the set-up made its folder there
// (the drive unplugged); plugged in again, the drive's folder stands at that
// path. Cancelling takes back nothing of it.
void TestSetupJournal::folderMadeAgainBySomeoneElseStays()
{
    TestSupport::TempDir dir;
    const QString mountPoint = dir.file("DRIVE");
    SetupJournal journal;
    QVERIFY(journal.makeFolder(mountPoint + "/Vantrel Settings", true));
    QCOMPARE(QFileInfo(mountPoint + "/Vantrel Settings").permissions() & 0x0077, 0);
    QCOMPARE(journal.createdFolders(), QStringList{QDir::cleanPath(mountPoint)});

    // The old folder is moved away first, so the new one cannot reuse its
    // inode number.
    QVERIFY(QDir().rename(mountPoint, dir.file("gone")));
    QVERIFY(QDir().mkpath(mountPoint + "/Vantrel Settings"));
    QVERIFY(QDir(dir.file("gone")).removeRecursively());
    QVERIFY(makeFile(mountPoint + "/photos/holiday.jpg", "precious"));
    QVERIFY(journal.rollback());
    QCOMPARE(readAll(mountPoint + "/photos/holiday.jpg"), QByteArray("precious"));
    QVERIFY(QFileInfo(mountPoint + "/Vantrel Settings").isDir());
}

// A file system mounted inside a folder the run made is neither entered
// nor removed.
void TestSetupJournal::mountedFileSystemIsNeverRemoved()
{
    if (::geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    TestSupport::TempDir dir;
    const QString made = dir.file("media/user");
    SetupJournal journal;
    QVERIFY(journal.makeFolder(made));
    QVERIFY(QDir().mkpath(made + "/DRIVE"));
    const QByteArray target = QFile::encodeName(made + "/DRIVE");
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("tmpfs cannot be mounted here");
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{target};
    QVERIFY(makeFile(made + "/DRIVE/keep.txt", "drive content"));

    QVERIFY(!journal.rollback());
    QCOMPARE(readAll(made + "/DRIVE/keep.txt"), QByteArray("drive content"));
}

QTEST_GUILESS_MAIN(TestSetupJournal)
#include "tst_setupjournal.moc"
