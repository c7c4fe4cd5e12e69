// The revision archive over real folders: the revision chain, files that
// vanish and return, what is never archived, the result codes, the failures
// that must lose no revision, and restoring a revision into a real vault.

#include <QtTest>

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtConcurrent>

#include "browser/vaultfixture.h"
#include "core/fileutils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelmessagebox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"
#include "sync/qelarchive.h"
#include "sync/restoteitemdialog.h"

using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{

// A vault folder and a backup location on disk, and what the archive
// reported for it.
struct ArchiveFixture {
    // 'reports' collects every number the archive passes to the target's report callback.
    TestSupport::TempDir dir;
    QUuid id = QUuid::createUuid();
    QList<int> reports;

    QString vaultFolder() const { return dir.path() + "/vault"; }
    QString backupPath() const { return dir.path() + "/backups"; }
    // Ends with a slash so that a relative vault path can be appended directly.
    QString archive() const { return backupPath() + "/" + id.toString() + "/archive/"; }

    ArchiveFixture()
    {
        QDir().mkpath(vaultFolder());
        // The per-vault backup folder must exist beforehand; without the backup location a run
        // returns 1.
        QDir().mkpath(backupPath() + "/" + id.toString());
    }

    QELArchive::Target target(bool loaded = true)
    {
        QELArchive::Target t;
        t.id = id;
        t.vaultFolder = vaultFolder();
        t.loaded = loaded;
        // Records each report in the order it arrives.
        t.report = [this](int n) { reports.append(n); };
        return t;
    }

    int run()
    {
        // Cleared first so that each check sees only the reports of this one run.
        reports.clear();
        return QELArchive::archiveVault(target(), backupPath());
    }

    // Writes a vault file with a modification time 'step' seconds after a
    // fixed start, so that every change is a later whole second.
    void write(const QString &rel, const QByteArray &content, int step)
    {
        const QString path = vaultFolder() + "/" + rel;
        QVERIFY(makeFile(path, content));
        QCOMPARE(FileUtils::setModificationTime(
                     path, QDateTime::fromSecsSinceEpoch(1700000000 + step, Qt::UTC)),
                 0);
    }

    QByteArray archived(const QString &rel, int revision = 0) const
    {
        const QString path = archive() + rel + (revision ? "." + QString::number(revision) : "");
        return QFileInfo::exists(path) ? readAll(path) : QByteArray("<none>");
    }
};

} // namespace

class TestQELArchive : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QELArchive::setCopyFunction({});
        DialogSession::setResponder({});
    }

    void revisionChainKeepsFiveNewest()
    {
        ArchiveFixture f;
        f.write("ab/file", "state 1", 1);
        // The first run reports -1 for the new folder and -1 for the new file.
        QCOMPARE(f.run(), 0);
        // The new folder and the new file.
        QCOMPARE(f.reports, (QList<int>{-1, -1}));
        for (int state = 2; state <= 7; ++state) {
            f.write("ab/file", "state " + QByteArray::number(state), state);
            QCOMPARE(f.run(), 0);
            // Each later change reports -1 once for the one changed file.
            QCOMPARE(f.reports, QList<int>{-1});
        }
        QCOMPARE(f.archived("ab/file"), QByteArray("state 7"));
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(f.archived("ab/file", r), "state " + QByteArray::number(7 - r));
        QVERIFY(!QFileInfo::exists(f.archive() + "ab/file.6"));
        // Nothing changed: a scan counts nothing and a run does nothing.
        QCOMPARE(QELArchive::scanVault(f.target(), f.backupPath()), 0);
        QCOMPARE(f.reports.last(), 0);
        QCOMPARE(f.run(), 0);
        QVERIFY(f.reports.isEmpty());
    }

    void vanishAndReturn()
    {
        ArchiveFixture f;
        f.write("ab/file", "first life", 1);
        f.run();
        f.write("ab/file", "first life, edited", 2);
        f.run();
        QVERIFY(QFile::remove(f.vaultFolder() + "/ab/file"));
        // The file's removal is one change: the current copy moves to revision 1 and the older
        // revision moves to 2.
        QCOMPARE(f.run(), 0);
        QCOMPARE(f.reports, QList<int>{-1});
        QCOMPARE(f.archived("ab/file"), QByteArray("<none>"));
        QCOMPARE(f.archived("ab/file", 1), QByteArray("first life, edited"));
        QCOMPARE(f.archived("ab/file", 2), QByteArray("first life"));
        f.run();
        QVERIFY(f.reports.isEmpty());

        f.write("ab/file", "second life", 3);
        f.run();
        QCOMPARE(f.archived("ab/file"), QByteArray("second life"));
        // When the file returns, the chain shifts again and leaves revision 1 empty, so the time
        // the file was absent keeps its own slot.
        QCOMPARE(f.archived("ab/file", 1), QByteArray("<none>"));
        QCOMPARE(f.archived("ab/file", 2), QByteArray("first life, edited"));
        QCOMPARE(f.archived("ab/file", 3), QByteArray("first life"));
    }

    void onlyVaultFilesAreArchived()
    {
        ArchiveFixture f;
        // Control files, sync and tmp files, hidden files and hidden folders are all written with
        // content, and none of them may appear in the archive.
        for (const char *name : {"index.dat", "version.dat", "keychain.dat", "vault.icns",
                                 "synclist.dat", "x.sync", "y.tmp", ".hidden", ".hid/inner"})
            f.write(QLatin1String(name), "not archived", 1);
        f.write("cd/0123456789abcdef0123456789abcdef", "archived", 1);
        // A symlink to a vault folder is not followed or copied.
        QVERIFY(QFile::link(f.vaultFolder() + "/cd", f.vaultFolder() + "/link"));
        f.run();
        QStringList listed;
        QDirIterator it(f.archive(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            listed << it.next().mid(f.archive().size());
        listed.sort();
        // Only the folder and its 32-character file are archived.
        QCOMPARE(listed, (QStringList{"cd", "cd/0123456789abcdef0123456789abcdef"}));
    }

    void resultCodes()
    {
        {
            ArchiveFixture f;
            // With the backup location gone, both scan and run return 1, create nothing and report
            // nothing.
            QVERIFY(QDir(f.backupPath()).removeRecursively());
            QCOMPARE(QELArchive::scanVault(f.target(), f.backupPath()), 1);
            QCOMPARE(QELArchive::archiveVault(f.target(), f.backupPath()), 1);
            QVERIFY(!QFileInfo::exists(f.backupPath()));
            QVERIFY(f.reports.isEmpty());
        }
        {
            ArchiveFixture f;
            // A target that is not loaded returns 2 and gets no archive folder.
            QCOMPARE(QELArchive::archiveVault(f.target(false), f.backupPath()), 2);
            QVERIFY(!QFileInfo::exists(f.archive()));
        }
        {
            ArchiveFixture f;
            QVERIFY(QDir(f.vaultFolder()).removeRecursively());
            // A missing vault folder returns 4, yet the archive folder has already been created by
            // then.
            QCOMPARE(QELArchive::archiveVault(f.target(), f.backupPath()), 4);
            QVERIFY(QFileInfo(f.archive()).isDir());
            QVERIFY(f.reports.isEmpty());
        }
    }

    void failedRotationKeepsCurrentCopy()
    {
        ArchiveFixture f;
        f.write("ab/file", "kept", 1);
        f.run();
        // Revisions 1-4 and a revision 5 that cannot be removed: no name in
        // the chain can move.
        for (int r = 1; r <= 4; ++r)
            QVERIFY(makeFile(f.archive() + "ab/file." + QString::number(r), "old"));
        // A folder named "file.5" holds a file, so the oldest revision cannot be removed and no
        // name in the chain can move.
        QVERIFY(makeFile(f.archive() + "ab/file.5/blocker.x", "x"));
        f.write("ab/file", "newer", 2);
        // The run still returns 0, but the current copy keeps its old content and nothing is
        // reported, so the change stays pending for the next run.
        QCOMPARE(f.run(), 0);
        QCOMPARE(f.archived("ab/file"), QByteArray("kept"));
        QCOMPARE(f.reports, QList<int>{}); // still pending
        QVERIFY(!QFileInfo::exists(f.archive() + "ab/file.part"));
    }

    void failedCopyLosesNoRevision()
    {
        ArchiveFixture f;
        for (int state = 1; state <= 6; ++state) {
            // Six states fill the current copy and all five revisions.
            f.write("ab/file", "state " + QByteArray::number(state), state);
            f.run();
        }
        const QMap<QString, QByteArray> before = TestSupport::folderBytes(f.archive());
        // A disk that fills after half the file.
        QELArchive::setCopyFunction([](const QString &source, const QString &target) {
            // The copy writes only three bytes and reports failure.
            makeFile(target, readAll(source).left(3));
            return false;
        });
        // Six failed attempts in a row, each at a later whole second, must leave the archive byte
        // for byte as it was.
        for (int attempt = 0; attempt < 6; ++attempt) {
            f.write("ab/file", "state 7 that does not fit", 7 + attempt);
            QCOMPARE(f.run(), 0);
            QVERIFY(f.reports.isEmpty());
        }
        QCOMPARE(TestSupport::folderBytes(f.archive()), before);
        // A copy that came out short without saying so is not kept either.
        QELArchive::setCopyFunction([](const QString &source, const QString &target) {
            // This copy also writes three bytes but claims success; the archive is still left
            // unchanged.
            return makeFile(target, readAll(source).left(3));
        });
        f.run();
        QCOMPARE(TestSupport::folderBytes(f.archive()), before);
        QELArchive::setCopyFunction({});
        // With the default copy restored, the pending change finally lands as the current copy,
        // and state 6 becomes revision 1.
        f.run();
        QCOMPARE(f.archived("ab/file"), QByteArray("state 7 that does not fit"));
        QCOMPARE(f.archived("ab/file", 1), QByteArray("state 6"));
    }

    void oneRunPerVault()
    {
        ArchiveFixture f;
        f.write("ab/file", "v1", 1);
        f.run();
        f.write("ab/file", "v2", 2);
        // The first run waits inside its copy while a second one starts.
        QSemaphore inCopy, release;
        // The first run signals inCopy and then blocks on release until the test lets it continue.
        QELArchive::setCopyFunction([&](const QString &source, const QString &target) {
            inCopy.release();
            release.acquire();
            return FileUtils::copy(source, target);
        });
        QFuture<int> first =
            QtConcurrent::run([&] { return QELArchive::archiveVault(f.target(), f.backupPath()); });
        // Waits at most 10 seconds for the first run to reach its copy.
        const bool copying = inCopy.tryAcquire(1, 10000);
        const int second = QELArchive::archiveVault(f.target(), f.backupPath());
        const int scan = QELArchive::scanVault(f.target(), f.backupPath());
        release.release();
        first.waitForFinished();
        QVERIFY(copying);
        // A second run and a scan of the same vault both return Busy while the first run holds it.
        QCOMPARE(second, int(QELArchive::Busy));
        QCOMPARE(scan, int(QELArchive::Busy));
        QCOMPARE(first.result(), 0);
        QCOMPARE(f.archived("ab/file"), QByteArray("v2"));
        QCOMPARE(f.archived("ab/file", 1), QByteArray("v1"));
        // Only the first run added a revision; there is no revision 2.
        QCOMPARE(f.archived("ab/file", 2), QByteArray("<none>"));
    }

    void revisionNames_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("revision");
        const QString n = "0123456789abcdef0123456789abcdef";
        // revisionOf gives 0 for the exact name and 1 to 5 for those suffixes; a sixth revision, a
        // ".part" file, a longer or different name, or other suffix text all give -1.
        QTest::newRow("current") << n << 0;
        QTest::newRow("first") << n + ".1" << 1;
        QTest::newRow("fifth") << n + ".5" << 5;
        QTest::newRow("sixth") << n + ".6" << -1;
        QTest::newRow("temporary") << n + ".part" << -1;
        QTest::newRow("longer name") << n + "0.1" << -1;
        QTest::newRow("another file") << "ffff" + n.mid(4) << -1;
        QTest::newRow("suffix text") << n + ".tmp" << -1;
    }

    void revisionNames()
    {
        QFETCH(QString, entry);
        QFETCH(int, revision);
        QCOMPARE(RestoteItemDialog::revisionOf(entry, "0123456789abcdef0123456789abcdef"),
                 revision);
    }

    void restorePreviousVersion()
    {
        VaultFixture vf;
        QELVault *vault = vf.vault("Restore");
        QByteArray states[3];
        for (int i = 0; i < 3; ++i) {
            // Three states of 199488 bytes each, with a different fill letter and a different
            // first byte.
            states[i] = QByteArray(200000 - 512, char('a' + i));
            states[i][0] = char(i);
        }
        QELFile *file = vf.file(vault, "report.txt", states[0]);
        QCOMPARE(vault->save(), 0);
        MainWindowState::backupPath = vf.path() + "/backups";
        QDir().mkpath(MainWindowState::backupPath + "/" + vault->GetId().toString());
        const auto archiveRun = [&] {
            QCOMPARE(QELArchive::archiveVault(vault, MainWindowState::backupPath), 0);
        };
        archiveRun();
        const QString physical = file->getFullPhysicalFileName();
        for (int i = 1; i < 3; ++i) {
            QVERIFY(makeFile(vf.path() + "/newstate", states[i]));
            file->encrypt(vf.path() + "/newstate");
            // The physical file's time is set 10 and then 20 seconds ahead, so each re-encryption
            // is seen as a change.
            FileUtils::setModificationTime(physical, QDateTime::currentDateTime().addSecs(10 * i));
            archiveRun();
        }
        QCOMPARE(vf.plain(file), states[2]);
        // A stray file and another item's copy in the same folder.
        const QString archiveDir =
            MainWindowState::makeArchivePath(MainWindowState::backupPath, vault->GetId()) +
            QFileInfo(physical).dir().dirName() + "/";
        // The stray ".tmp" file in the same archive folder must not be listed, so three revisions
        // remain.
        makeFile(archiveDir + QFileInfo(physical).fileName() + ".tmp", "stray");

        auto *dialog = new RestoteItemDialog;
        QPointer<RestoteItemDialog> guard(dialog);
        dialog->addOlderItem(vault, file);
        auto *list = dialog->findChild<QTreeWidget *>("treeItemList");
        QCOMPARE(list->topLevelItemCount(), 3);
        QVERIFY(list->topLevelItem(0)->text(0).endsWith("(Revision 0) "));
        QVERIFY(list->topLevelItem(2)->text(0).endsWith("(Revision 2) "));
        // The newest revision is selected first and Restore starts enabled.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(dialog->findChild<QPushButton *>("btnRestore")->isEnabled());

        // Revision 2 holds the first state.
        list->setCurrentItem(list->topLevelItem(2));
        QList<int> progress;
        connect(dialog->findChild<QProgressBar *>("progressBar"), &QProgressBar::valueChanged,
                [&](int v) { progress << v; });
        dialog->findChild<QPushButton *>("btnRestore")->click();
        QVERIFY(guard.isNull() || !guard->isVisible());
        // The progress bar steps through 32, 65 and 98 before it reaches 100.
        QCOMPARE(progress, (QList<int>{32, 65, 98, 100}));
        QCOMPARE(vf.plain(file), states[0]);
        QCOMPARE(file->GetOriginalSize(), quint64(states[0].size()));
        // The index was saved: the vault reads the sizes back.
        vault->unload();
        QCOMPARE(vault->load(), 0);
        QELItem *again = vault->getItemAt(0);
        QCOMPARE(again->GetOriginalSize(), quint64(states[0].size()));
    }

    void failedRestoreKeepsTheVaultFile()
    {
        VaultFixture vf;
        QELVault *vault = vf.vault("Keep");
        QELFile *file = vf.file(vault, "notes", QByteArray(5000, 'n'));
        QCOMPARE(vault->save(), 0);
        MainWindowState::backupPath = vf.path() + "/backups";
        QDir().mkpath(MainWindowState::backupPath + "/" + vault->GetId().toString());
        QCOMPARE(QELArchive::archiveVault(vault, MainWindowState::backupPath), 0);
        const QString physical = file->getFullPhysicalFileName();
        const QByteArray before = readAll(physical);

        QStringList warnings;
        // Every dialog is rejected, and the text of each message box is recorded.
        DialogSession::setResponder([&](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                warnings << box->text();
            d->reject();
        });
        auto *dialog = new RestoteItemDialog;
        dialog->addOlderItem(vault, file);
        QCOMPARE(dialog->revisionCount(), 1);
        // The revision is cut short after it was listed.
        const QString revision = dialog->findChild<QTreeWidget *>("treeItemList")
                                     ->topLevelItem(0)
                                     ->data(0, Qt::UserRole)
                                     .toString();
        // The listed revision is cut to 100 bytes after the list was built.
        QFile cut(revision);
        QVERIFY(cut.open(QIODevice::ReadWrite));
        QVERIFY(cut.resize(100));
        cut.close();
        dialog->findChild<QPushButton *>("btnRestore")->click();
        // The restore gives one warning, and the vault file's bytes and recorded size are
        // unchanged.
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(readAll(physical), before);
        QCOMPARE(file->GetOriginalSize(), quint64(5000));
        // Only the vault file itself is left in its folder; no temporary file remains.
        QStringList left = QDir(QFileInfo(physical).path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QFileInfo(physical).fileName()});
        delete dialog;
    }

    void versioningRunsEveryLoadedVault()
    {
        VaultFixture vf;
        MainWindow w;
        MainWindowState::backupPath = vf.path() + "/backups";
        QList<QELVault *> vaults;
        for (const char *name : {"One", "Two", "Unloaded"}) {
            QELVault *v = vf.vault(QLatin1String(name));
            vf.file(v, "f", "content");
            QDir().mkpath(MainWindowState::backupPath + "/" + v->GetId().toString());
            vaults << v;
        }
        // The third vault is marked unloaded before the archive action runs.
        vaults[2]->setLoaded(false);
        QList<QUuid> ids;
        for (QELVault *v : vaults)
            ids << v->GetId();
        // The browser page: the program is unlocked.
        w.form()->centralStackedWidget->setCurrentIndex(1);
        // The action is enabled by hand before it is triggered.
        w.form()->actionArchive->setEnabled(true);
        w.form()->actionArchive->trigger();
        // The window counts the runs as busy until they end.
        QVERIFY(w.busy());
        QTRY_VERIFY(!w.busy());
        // All three vaults remain registered, but only the two loaded ones got an archive folder.
        QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QFileInfo::exists(
                         MainWindowState::makeArchivePath(MainWindowState::backupPath, ids[i])),
                     i < 2);
    }

    void lockWaitsForTheRun()
    {
        VaultFixture vf;
        MainWindow w;
        MainWindowState::backupPath = vf.path() + "/backups";
        QELVault *vault = vf.vault("Busy");
        vf.file(vault, "f", "content");
        QDir().mkpath(MainWindowState::backupPath + "/" + vault->GetId().toString());
        w.form()->centralStackedWidget->setCurrentIndex(1);
        // The run waits inside its copy while the program locks.
        QSemaphore inCopy, release;
        // The run is held inside its copy, as in oneRunPerVault, so that locking happens mid-run.
        QELArchive::setCopyFunction([&](const QString &source, const QString &target) {
            inCopy.release();
            release.acquire();
            return FileUtils::copy(source, target);
        });
        w.form()->actionArchive->setEnabled(true);
        w.form()->actionArchive->trigger();
        const bool copying = inCopy.tryAcquire(1, 10000);
        w.form()->actionLock->trigger();
        // The vault stays loaded under the run ...
        const bool loadedDuringRun = vault->isLoaded();
        release.release();
        // waitForAll returns only after the released run has finished.
        QELArchive::waitForAll();
        QVERIFY(copying);
        QVERIFY(loadedDuringRun);
        // ... and goes once the run has ended.
        QTRY_VERIFY(!w.busy());
        // Once the run ends, the lock completes and the file system holds no items.
        QTRY_COMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    }
};

QTEST_MAIN(TestQELArchive)
#include "tst_qelarchive.moc"
