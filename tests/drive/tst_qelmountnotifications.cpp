/*
 * Tests vault-drive mount support through its public helpers. DriveMountPoint turns a vault name
 * into a folder under a volumes root that tests can redirect. VolumeEventSource compares
 * successive reads of a mount-table file and emits one signal per added or removed path.
 * GtkBookmarkFavourites edits a bookmarks file. The last test joins these through
 * QELMountNotifications, which must add a favourite only for a vault's own FUSE mount point and
 * drop it on unmount or termination. cleanup() resets the global overrides and empties the
 * QELFileSystem singleton after each test, so no test sees another's state.
 */
#include <QtTest>

#include <QSignalSpy>

#include "drive/drivemountpoint.h"
#include "drive/qelmountnotifications.h"
#include "engine/qeldriveworker.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "platform/mounttable.h"
#include "platform/volumeeventsource.h"
#include "support/testsupport.h"
#include "support/vaulttree.h"

namespace
{
// A drive worker that mounts nothing.
class IdleWorker : public QELDriveWorker
{
public:
    // Neither override does any work, so the mount and unmount events in the vault test come only
    // from its explicit didMount and didUnmount calls.
    int mountDir(QELVault *) override { return 0; }
    int unmount() override { return 0; }
};
} // namespace

// Mount points of vault drives, the volume watcher's per-path signals and the
// file manager's favourites of vault drives.
class TestQELMountNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mountPointNames_data();
    void mountPointNames();
    void mountPointsAreUniqueAndOurs();
    void volumeEventsPerPath();
    void favouritesTouchOnlyOurEntry();
    void favouritesFileThatIsALinkIsLeftAlone();
    void vaultDrivesGetAFavourite();

private:
    // Shared by every test function; each test works in its own subpath from file(), so the files
    // of different tests never collide.
    TestSupport::TempDir m_dir;
};

void TestQELMountNotifications::initTestCase()
{
    // Every test writes under m_dir, so the run stops here if it could not be created.
    QVERIFY(m_dir.isValid());
}

void TestQELMountNotifications::cleanup()
{
    // Clears the overrides each test sets, so a later test never reads this test's mount table or
    // volumes root.
    MountTable::setTablePath(QString());
    DriveMountPoint::setVolumesRoot(QString());
    QELFileSystem::getInstance()->removeAll();
}

void TestQELMountNotifications::mountPointNames_data()
{
    // Each row pairs a vault name with the folder safeName must give. Slashes and NUL become '_',
    // empty, '.' and '..' fall back to 'Vault', and text outside Latin-1 is kept unchanged.
    QTest::addColumn<QString>("vault");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Work"
                           << "Work";
    QTest::newRow("slash") << "a/b"
                           << "a_b";
    QTest::newRow("dot dot") << ".."
                             << "Vault";
    QTest::newRow("dot") << "."
                         << "Vault";
    QTest::newRow("empty") << ""
                           << "Vault";
    // The '..' segments survive as text; replacing the slashes alone keeps the result a single
    // name directly under the root.
    QTest::newRow("climbing") << "x/../../y"
                              << "x_.._.._y";
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b"
                         << "a_b";
    QTest::newRow("not Latin-1") << QString::fromUtf8("Сейф 日本")
                                 << QString::fromUtf8("Сейф 日本");
}

void TestQELMountNotifications::mountPointNames()
{
    QFETCH(QString, vault);
    QFETCH(QString, folder);
    const QString root = m_dir.file("names");
    DriveMountPoint::setVolumesRoot(root);
    // The folder comes from safeName; acquire must create it directly under root, and release must
    // remove it again.
    QCOMPARE(DriveMountPoint::safeName(vault), folder);
    const QString mp = DriveMountPoint::acquire(vault);
    QCOMPARE(mp, root + "/" + folder);
    QVERIFY(QFileInfo(mp).isDir());
    QCOMPARE(QFileInfo(mp).absolutePath(), root);
    DriveMountPoint::release(mp);
    QVERIFY(!QFileInfo::exists(mp));
}

void TestQELMountNotifications::mountPointsAreUniqueAndOurs()
{
    const QString root = m_dir.file("unique");
    DriveMountPoint::setVolumesRoot(root);
    const QString first = DriveMountPoint::acquire("Work");
    const QString second = DriveMountPoint::acquire("Work");
    QCOMPARE(first, root + "/Work");
    // A second acquire of a name that is still held gets the suffix ' (2)' instead of sharing the
    // folder.
    QCOMPARE(second, root + "/Work (2)");
    // A folder with something in it, and a link, are passed over.
    QVERIFY(TestSupport::makeFile(root + "/Busy/file"));
    QVERIFY(QFile::link(m_dir.path(), root + "/Linked"));
    // Busy holds a file and Linked is a symlink, so both are skipped for ' (2)', and the file
    // already in Busy is left untouched.
    QCOMPARE(DriveMountPoint::acquire("Busy"), root + "/Busy (2)");
    QCOMPARE(DriveMountPoint::acquire("Linked"), root + "/Linked (2)");
    QVERIFY(QFileInfo::exists(root + "/Busy/file"));
    // Given back, the name is free again.
    DriveMountPoint::release(first);
    // Once released, the plain name is handed out again rather than a new suffix.
    QCOMPARE(DriveMountPoint::acquire("Work"), first);
    // A root that is a link is refused.
    const QString linkRoot = m_dir.file("linkroot");
    QVERIFY(QFile::link(m_dir.path(), linkRoot));
    DriveMountPoint::setVolumesRoot(linkRoot);
    QString why;
    // With a symlinked root, acquire returns an empty path and fills why; the next checks confirm
    // nothing was created in the link's target.
    QVERIFY(DriveMountPoint::acquire("Other", &why).isEmpty());
    QVERIFY(!why.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.path() + "/Other"));
}

void TestQELMountNotifications::volumeEventsPerPath()
{
    const QString table = m_dir.file("mounts");
    // This entry exists before the source is built, and a mounted count of two after adding two
    // lines shows it is never reported.
    const QByteArray base = "/dev/sda1 / ext4 rw 0 0\n";
    QVERIFY(TestSupport::writeAll(table, base));
    MountTable::setTablePath(table);
    VolumeEventSource source;
    QSignalSpy mounted(&source, &VolumeEventSource::volumeMounted);
    QSignalSpy unmounted(&source, &VolumeEventSource::volumeUnmounted);
    QSignalSpy any(&source, &VolumeEventSource::mounted);
    // \040 is the mount-table escape for a space, so the signal must carry the decoded path
    // '/media/my disk'.
    QVERIFY(TestSupport::writeAll(table, base + "/dev/sdb1 /media/my\\040disk vfat rw 0 0\n"
                                                "vantrel /run/v/Work fuse.vantrel rw 0 0\n"));
    source.check();
    // One check that adds two lines gives a single mounted signal but one volumeMounted per path,
    // in table order.
    QCOMPARE(any.count(), 1);
    QCOMPARE(mounted.count(), 2);
    QCOMPARE(mounted.at(0).at(0).toString(), QString("/media/my disk"));
    QCOMPARE(mounted.at(1).at(0).toString(), QString("/run/v/Work"));
    // Dropping only the FUSE line must give exactly one volumeUnmounted, naming that path.
    QVERIFY(TestSupport::writeAll(table, base + "/dev/sdb1 /media/my\\040disk vfat rw 0 0\n"));
    source.check();
    QCOMPARE(unmounted.count(), 1);
    QCOMPARE(unmounted.at(0).at(0).toString(), QString("/run/v/Work"));
}

void TestQELMountNotifications::favouritesTouchOnlyOurEntry()
{
    const QString path = m_dir.file("gtk/bookmarks");
    // The user's lines include one with the same label 'Work' and a non-file URL; none of them may
    // change.
    const QByteArray user = "file:///home/u/Work Work\nfile:///home/u/Music\nsftp://host/x Remote\n";
    QVERIFY(TestSupport::makeFile(path, user));
    GtkBookmarkFavourites fav(path);
    const QUrl ours = QUrl::fromLocalFile("/run/vantrel-drives/Work");
    QVERIFY(fav.add(ours, "Work"));
    // A repeated add still returns true but leaves a single line, placed before all the user's
    // lines.
    QVERIFY(fav.add(ours, "Work")); // once, at the top
    QCOMPARE(TestSupport::readAll(path), "file:///run/vantrel-drives/Work Work\n" + user);
    // Four entries: ours plus the three user lines.
    QCOMPARE(fav.list().size(), 4);
    QVERIFY(fav.removeUrl(ours));
    // The user's favourite of the same name stays, and so does every other.
    QCOMPARE(TestSupport::readAll(path), user);
    // A name with a blank is written as a URL without one.
    const QUrl spaced = QUrl::fromLocalFile(QString::fromUtf8("/run/d/My Vault é"));
    QVERIFY(fav.add(spaced, QString::fromUtf8("My Vault é")));
    // The path's blanks and non-ASCII letters are percent-encoded in the URL, while the label
    // after it keeps them as written.
    QVERIFY(TestSupport::readAll(path).startsWith("file:///run/d/My%20Vault%20%C3%A9 My Vault"));
    QCOMPARE(fav.list().first(), spaced);
}

void TestQELMountNotifications::favouritesFileThatIsALinkIsLeftAlone()
{
    const QString target = m_dir.file("real-bookmarks");
    QVERIFY(TestSupport::writeAll(target, "file:///home/u/A\n"));
    const QString link = m_dir.file("linkgtk/bookmarks");
    QDir().mkpath(m_dir.file("linkgtk"));
    QVERIFY(QFile::link(target, link));
    GtkBookmarkFavourites fav(link);
    // When the bookmarks path is a symlink, add returns false, the target keeps its contents, and
    // the link is not replaced by a regular file.
    QVERIFY(!fav.add(QUrl::fromLocalFile("/run/x/V"), "V"));
    QCOMPARE(TestSupport::readAll(target), QByteArray("file:///home/u/A\n"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestQELMountNotifications::vaultDrivesGetAFavourite()
{
    const QString path = m_dir.file("gtk2/bookmarks");
    QVERIFY(TestSupport::makeFile(path, "file:///media/stick/V V\n"));
    GtkBookmarkFavourites fav(path);
    // The favourites object is set before setupNotifications, so the observer writes to this test
    // file.
    QELMountNotifications::setFavourites(&fav);
    setupNotifications();
    QELMountNotifications *n = QELMountNotifications::instance();
    QVERIFY(n);
    setupNotifications();
    QCOMPARE(QELMountNotifications::instance(), n); // one observer

    MainWindowState::mountType = 2; // a worker, no mount
    QELDriveWorker::setFactory([] { return new IdleWorker; });
    // The vault's FUSE mount point is set to mp, and only that exact path counts as a vault drive
    // in didMount.
    QELVault *v = TestSupport::makeVault(m_dir.file("vault"), TestSupport::patternKey());
    const QString mp = m_dir.file("drives/V");
    v->setFUSEMountPoint(mp);

    // A stick named like the vault is no vault drive.
    n->didMount("/media/stick2/V");
    QCOMPARE(fav.list().size(), 1);
    // The vault's own mount point adds a favourite at the top and is reported by mountedUrls.
    n->didMount(mp);
    QCOMPARE(fav.list().first(), QUrl::fromLocalFile(mp));
    QCOMPARE(n->mountedUrls(), QStringList{QUrl::fromLocalFile(mp).toString()});
    n->didUnmount(mp);
    // Unmount removes only our entry; the bookmark that was there first remains.
    QCOMPARE(fav.list(), QList<QUrl>{QUrl("file:///media/stick/V")});
    n->didMount(mp);
    // Termination must remove the favourite of a drive that is still mounted, here the one
    // remounted just above.
    AppTerminateEvent();
    QCOMPARE(fav.list(), QList<QUrl>{QUrl("file:///media/stick/V")});
    // Restores the injected globals so later tests start without this favourites object, worker
    // factory or mount type.
    QELMountNotifications::setFavourites(nullptr);
    QELDriveWorker::setFactory({});
    MainWindowState::mountType = 0;
}

QTEST_GUILESS_MAIN(TestQELMountNotifications)
#include "tst_qelmountnotifications.moc"
