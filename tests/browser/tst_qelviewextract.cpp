// Extraction of vault items into a folder of the disk, and the drop of vault
// items on a folder outside the program.

#include <QtTest>

#include "browser/qelview.h"
#include "vaultfixture.h"

namespace
{
// T1 and T2 are whole seconds far apart, so each extracted file's modification time can be matched
// to the time its own source was given.
const QDateTime T1 = QDateTime::fromSecsSinceEpoch(1600000000);
const QDateTime T2 = QDateTime::fromSecsSinceEpoch(1650000000);

} // namespace

class TestQELViewExtract : public QObject
{
    Q_OBJECT

private slots:
    // Extracting a vault writes a folder named after the vault with every folder and file below
    // it, keeping contents and modification times.
    void vaultTreeIntoEmptyFolder()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("Travel");
        QELItemContainer *photos = fx.folder(v, "Photos");
        // 70000 bytes makes one content much larger than the short ones; the readback compares it
        // byte for byte.
        fx.file(photos, "one.jpg", QByteArray(70000, 'x'), T1);
        fx.file(photos, "two.jpg", "second", T2);
        fx.file(v, "notes.txt", "notes", T1);
        // The folder "Empty" holds only a dot-named file, so the listing shows that hidden names
        // are written and not skipped.
        fx.file(fx.folder(v, "Empty"), ".hidden", "h", T2);

        TestSupport::TempDir out;
        QVERIFY(QELView::extractFileAtPath(v, out.path()));
        QCOMPARE(
            TestSupport::treeListing(out.path()),
            (QStringList{"Travel/", "Travel/Empty/", "Travel/Empty/.hidden", "Travel/Photos/",
                         "Travel/Photos/one.jpg", "Travel/Photos/two.jpg", "Travel/notes.txt"}));
        QCOMPARE(TestSupport::readAll(out.file("Travel/Photos/one.jpg")), QByteArray(70000, 'x'));
        QCOMPARE(TestSupport::readAll(out.file("Travel/Photos/two.jpg")), QByteArray("second"));
        QCOMPARE(TestSupport::readAll(out.file("Travel/notes.txt")), QByteArray("notes"));
        // The extracted file carries the item's modification time, not the time it was written.
        QCOMPARE(QFileInfo(out.file("Travel/Photos/one.jpg")).lastModified(), T1);
        QCOMPARE(QFileInfo(out.file("Travel/Photos/two.jpg")).lastModified(), T2);
    }

    // Extracting into a folder that already exists merges into it: a vault file replaces the disk
    // file of the same name, and a disk file the vault lacks stays.
    void mergeAndReplace()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELItemContainer *docs = fx.folder(v, "Docs");
        fx.file(docs, "a.txt", "from vault", T1);
        TestSupport::TempDir out;
        // The old content is longer than "from vault", so any leftover tail of it would show in
        // the readback.
        TestSupport::makeFile(out.file("Docs/a.txt"), "old content that is longer");
        TestSupport::makeFile(out.file("Docs/mine.txt"), "keep me");
        // Extracting the container rather than the vault writes only a "Docs" folder at the
        // target.
        QVERIFY(QELView::extractFileAtPath(docs, out.path()));
        QCOMPARE(TestSupport::readAll(out.file("Docs/a.txt")), QByteArray("from vault"));
        QCOMPARE(TestSupport::readAll(out.file("Docs/mine.txt")), QByteArray("keep me"));
        QCOMPARE(TestSupport::treeListing(out.path()),
                 (QStringList{"Docs/", "Docs/a.txt", "Docs/mine.txt"}));
    }

    // Rows give names that are path parts or hold a separator, each of which could point outside
    // the target.
    void unsafeNamesNeverEscape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dotdot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("empty") << "";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("climb") << "../../escaped";
    }
    void unsafeNamesNeverEscape()
    {
        QFETCH(QString, name);
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELItemContainer *f = fx.folder(v, "F");
        QELFile *bad = fx.file(f, "bad", "payload", T1);
        // The item keeps its encrypted content; only its name is replaced after it was made.
        bad->SetName(name); // as a damaged or hostile index could name it
        fx.file(f, "good.txt", "fine", T1);

        TestSupport::TempDir sandbox;
        const QString target = sandbox.path() + "/a/b/target";
        QDir().mkpath(target);
        // The folder fails as a whole because one child fails, yet its good sibling is still
        // written; the bad item alone fails too.
        QVERIFY(!QELView::extractFileAtPath(f, target));
        QVERIFY(!QELView::extractFileAtPath(bad, target));
        // Only the good file was written, inside the target.
        QCOMPARE(
            TestSupport::treeListing(sandbox.path()),
            (QStringList{"a/", "a/b/", "a/b/target/", "a/b/target/F/", "a/b/target/F/good.txt"}));
    }

    // An item whose encrypted file is gone fails, and with it the folder holding it, while its
    // sibling is still written.
    void failedChildFailsItsFolder()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELItemContainer *f = fx.folder(v, "F");
        QELFile *lost = fx.file(f, "lost.txt", "gone", T1);
        fx.file(f, "ok.txt", "fine", T1);
        // Deleting the physical file leaves the item listed while its content can no longer be
        // read.
        QFile::remove(lost->getFullPhysicalFileName());
        TestSupport::TempDir out;
        QVERIFY(!QELView::extractFileAtPath(f, out.path()));
        QCOMPARE(TestSupport::treeListing(out.path()), (QStringList{"F/", "F/ok.txt"}));
    }

    // In a move, items written out are removed from the vault; a folder with a child that could
    // not be written stays, with that child.
    void moveKeepsFolderWithFailedFile()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *first = fx.file(v, "first.txt", "1", T1);
        QELItemContainer *folder = fx.folder(v, "Folder");
        fx.file(folder, "blocked.txt", "2", T1);
        fx.file(v, "third.txt", "3", T1);
        Q_UNUSED(first);
        TestSupport::TempDir out;
        // The file's destination name is taken by a folder with content.
        TestSupport::makeFile(out.file("Folder/blocked.txt/inside"), "x");

        // One value is reported per dropped item: three items give 100/3 ≈ 33.33, 200/3 ≈ 66.67,
        // then exactly 100.
        QList<double> values;
        QELView::setProgressSink([&](int event, const QString &, double percent) {
            if (event == QELView::ProgressValue)
                values << percent;
        });
        QStringList paths{"V/first.txt", "V/Folder", "V/third.txt"};
        QVERIFY(QELView::dropItemsAtPath(&paths, out.path(), false));
        // Pending events are run before the sink is reset so the checks see what the drop reported
        // through the event loop.
        QCoreApplication::processEvents();
        QELView::setProgressSink({});

        QCOMPARE(values.size(), 3);
        QVERIFY(qAbs(values[0] - 33.33) < 0.1 && qAbs(values[1] - 66.67) < 0.1 && values[2] == 100);
        QELFileSystem *fs = QELFileSystem::getInstance();
        QVERIFY(!fs->findItemByPath("V/first.txt"));
        QVERIFY(!fs->findItemByPath("V/third.txt"));
        QVERIFY(fs->findItemByPath("V/Folder"));
        QVERIFY(fs->findItemByPath("V/Folder/blocked.txt"));
        // Removing the moved items changed the vault, so it must be saved.
        QVERIFY(v->isSaveNeeded());
        QCOMPARE(TestSupport::readAll(out.file("first.txt")), QByteArray("1"));
        QCOMPARE(TestSupport::readAll(out.file("third.txt")), QByteArray("3"));
    }

    // A copy drop keeps the items in the vault; an unknown path and an empty one are skipped
    // without failing the drop.
    void copyKeepsItemsAndSkipsUnknown()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.file(v, "a", "A", T1);
        TestSupport::TempDir out;
        QStringList paths{"V/a", "V/missing", ""};
        QELView::setProgressSink([](int, const QString &, double) {});
        QVERIFY(QELView::dropItemsAtPath(&paths, out.path(), true));
        QCoreApplication::processEvents();
        QELView::setProgressSink({});
        QVERIFY(QELFileSystem::getInstance()->findItemByPath("V/a"));
        // The dropped file lands directly in the target, with no folder named after the vault.
        QCOMPARE(TestSupport::treeListing(out.path()), QStringList{"a"});
    }
};

QTEST_MAIN(TestQELViewExtract)
#include "tst_qelviewextract.moc"
