/*
 * Tests a flat list model over a single folder. setRootPath lists that folder's subfolders and
 * regular files in five columns, and sort reorders them using a sort column the model keeps. A
 * QFileSystemWatcher on the current folder makes the list follow changes on disk. Each test builds
 * its own temporary folder and model. The model takes its owner as parent, and the watcher shares
 * that owner, or belongs to the model when there is none. QAbstractItemModelTester checks the
 * model's signals in the sort and change tests.
 */
#include <QAbstractItemModelTester>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

#include "browser/itemtext.h"
#include "browser/localfilesystemmodel.h"
#include "support/testsupport.h"

using TestSupport::TempDir;

class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT

private:
    // Column 0 text of each top-level row, in display order.
    static QStringList names(const LocalFileSystemModel &model)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r, 0).data().toString();
        return out;
    }
    // QVERIFY inside this helper fails the test but returns only from the helper, so the caller
    // goes on.
    static void makeFile(const QString &path, int size)
    {
        QVERIFY(TestSupport::makeFile(path, QByteArray(size, 'x')));
    }

private slots:
    // A new model has no root, no rows and five columns, and its watcher watches nothing; both are
    // parented to the owner, and deleting the owner takes both with it.
    void startsEmpty()
    {
        QObject owner;
        LocalFileSystemModel model(&owner);
        QCOMPARE(model.objectName(), QStringLiteral("LocalFileSystemModel"));
        QVERIFY(model.rootPath.isEmpty());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 5);
        QVERIFY(model.watcher);
        QCOMPARE(model.watcher->parent(), &owner);
        QVERIFY(model.watcher->directories().isEmpty());
        QCOMPARE(model.parent(), &owner);

        // The model goes with its owner (the window), watcher and all.
        auto *window = new QObject;
        QPointer<LocalFileSystemModel> owned = new LocalFileSystemModel(window);
        QPointer<QFileSystemWatcher> watcher = owned->watcher.data();
        delete window;
        QVERIFY(!owned);
        QVERIFY(!watcher);
    }

    // Hidden entries, symlinks to a file or a folder, and a FIFO are all left out; folders come
    // before files, and each group is sorted by name.
    void listsOnlyFoldersAndRegularFiles()
    {
        TempDir tmp;
        makeFile(tmp.file("b.txt"), 3);
        makeFile(tmp.file("A.doc"), 3);
        makeFile(tmp.file(".hidden"), 3);
        QVERIFY(QDir(tmp.path()).mkdir("zeta"));
        QVERIFY(QDir(tmp.path()).mkdir("Alpha"));
        QVERIFY(QDir(tmp.path()).mkdir(".hiddendir"));
        QVERIFY(QFile::link(tmp.file("b.txt"), tmp.file("link-to-file")));
        QVERIFY(QFile::link(tmp.file("zeta"), tmp.file("link-to-dir")));
        // A named pipe: neither a folder nor a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(tmp.file("pipe")).constData(), 0600), 0);

        QObject owner;
        LocalFileSystemModel model(&owner);
        model.setRootPath(tmp.path());
        QCOMPARE(names(model), (QStringList{"Alpha", "zeta", "A.doc", "b.txt"}));
        // Type reads Folder or File; size is empty for a folder, and 3 bytes rounds up to "1 KB".
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Folder"));
        QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("File"));
        QCOMPARE(model.index(0, 4).data().toString(), QString());
        QCOMPARE(model.index(3, 4).data().toString(), QStringLiteral("1 KB"));
        for (int c = 0; c < 5; ++c)
            QCOMPARE(model.index(3, c).data(Qt::ToolTipRole).toString(), QStringLiteral("b.txt"));
        // Column 3 holds a QDateTime equal to the last modification time; column 2 holds some
        // valid time.
        QCOMPARE(model.index(3, 3).data().type(), QVariant::DateTime);
        QCOMPARE(model.index(3, 3).data().toDateTime(),
                 QFileInfo(tmp.file("b.txt")).lastModified());
        QVERIFY(model.index(3, 2).data().toDateTime().isValid());
        QVERIFY(!model.index(3, 1).data(Qt::DecorationRole).isValid());
        QVERIFY(!model.index(3, 0).data(Qt::EditRole).isValid());
        QCOMPARE(model.fileInfo(model.index(1, 0)).absoluteFilePath(), tmp.file("zeta"));
    }

    void sortOrders_data()
    {
        // ascending is the expected order after sort(column, AscendingOrder); descending must be
        // its exact reverse, with folders then last.
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        // Folders come first ascending; equal keys fall back to the name.
        QTest::newRow("name") << 0 << QStringList{"dirA", "Dirb", "a.zip", "B.txt", "c.doc", "d"};
        // The empty suffix of d comes before doc, txt and zip.
        QTest::newRow("type (suffix)")
            << 1 << QStringList{"dirA", "Dirb", "d", "c.doc", "B.txt", "a.zip"};
        // QDir puts the largest first.
        QTest::newRow("size") << 4 << QStringList{"dirA", "Dirb", "a.zip", "B.txt", "c.doc", "d"};
        QTest::newRow("unknown column sorts by name")
            << 9 << QStringList{"dirA", "Dirb", "a.zip", "B.txt", "c.doc", "d"};
    }
    // sortColumn keeps the column asked for, even the unknown 9.
    void sortOrders()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        TempDir tmp;
        makeFile(tmp.file("a.zip"), 3000);
        makeFile(tmp.file("B.txt"), 2000);
        makeFile(tmp.file("c.doc"), 1000);
        makeFile(tmp.file("d"), 10);
        QVERIFY(QDir(tmp.path()).mkdir("Dirb"));
        QVERIFY(QDir(tmp.path()).mkdir("dirA"));

        QObject owner;
        LocalFileSystemModel model(&owner);
        // The tester watches every signal the model emits and fails the test on an inconsistent
        // change.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRootPath(tmp.path());
        model.sort(column, Qt::AscendingOrder);
        QCOMPARE(model.sortColumn, column);
        QCOMPARE(names(model), ascending);
        model.sort(column, Qt::DescendingOrder);
        QStringList reversed(ascending.crbegin(), ascending.crend());
        QCOMPARE(names(model), reversed);
        // The order stays with the model when another folder is shown.
        model.setRootPath(tmp.file("dirA"));
        model.setRootPath(tmp.path());
        QCOMPARE(names(model), reversed);
    }

    void dateSortNewestLast()
    {
        TempDir tmp;
        makeFile(tmp.file("old"), 1);
        makeFile(tmp.file("new"), 1);
        // Backdates old by three days so it is clearly the older file.
        QFile f(tmp.file("old"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-3),
                              QFileDevice::FileModificationTime));
        f.close();
        QObject owner;
        LocalFileSystemModel model(&owner);
        model.setRootPath(tmp.path());
        // QDir sorts by time newest first; both date columns use that key.
        model.sort(3, Qt::AscendingOrder);
        QCOMPARE(names(model), (QStringList{"new", "old"}));
        model.sort(2, Qt::AscendingOrder);
        QCOMPARE(names(model), (QStringList{"new", "old"}));
        model.sort(2, Qt::DescendingOrder);
        QCOMPARE(names(model), (QStringList{"old", "new"}));
    }

    // Sizes round up to whole units of 1024 bytes, with zero giving "0 KB": 1024 gives 1 KB, 1025
    // gives 2 KB, 2049 gives 3 KB.
    void sizeText_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 KB";
        QTest::newRow("1") << 1 << "1 KB";
        QTest::newRow("1023") << 1023 << "1 KB";
        QTest::newRow("1024") << 1024 << "1 KB";
        QTest::newRow("1025") << 1025 << "2 KB";
        QTest::newRow("2048") << 2048 << "2 KB";
        QTest::newRow("2049") << 2049 << "3 KB";
    }
    // The model's size column and ItemText::sizeText must agree.
    void sizeText()
    {
        QFETCH(int, bytes);
        QFETCH(QString, text);
        TempDir tmp;
        makeFile(tmp.file("f"), bytes);
        QObject owner;
        LocalFileSystemModel model(&owner);
        model.setRootPath(tmp.path());
        QCOMPARE(model.index(0, 4).data().toString(), text);
        QCOMPARE(ItemText::sizeText(quint64(bytes)), text);
    }

    // setRootPath stores the path with a trailing slash added when it lacks one, and watches only
    // that folder. Every call resets the model, even for the same folder, so three calls give
    // three resets. An empty path clears the root, the watch and the rows.
    void rootPathAndWatch()
    {
        TempDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("one"));
        QVERIFY(QDir(tmp.path()).mkdir("two"));
        QObject owner;
        LocalFileSystemModel model(&owner);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        model.setRootPath(tmp.file("one"));
        QCOMPARE(model.rootPath, tmp.file("one") + "/");
        QCOMPARE(model.watcher->directories(), QStringList{tmp.file("one") + "/"});

        // The same folder again: listed again, still watched once.
        model.setRootPath(tmp.file("one"));
        model.setRootPath(tmp.file("one") + "/");
        QCOMPARE(model.watcher->directories(), QStringList{tmp.file("one") + "/"});
        QCOMPARE(resets.count(), 3);

        model.setRootPath(tmp.file("two") + "/");
        QCOMPARE(model.watcher->directories(), QStringList{tmp.file("two") + "/"});

        model.setRootPath(QString());
        QVERIFY(model.rootPath.isEmpty());
        QVERIFY(model.watcher->directories().isEmpty());
        QCOMPARE(model.rowCount(), 0);

        // A missing folder shows no rows but is remembered.
        model.setRootPath(tmp.file("missing"));
        QCOMPARE(model.rootPath, tmp.file("missing") + "/");
        QCOMPARE(model.rowCount(), 0);
    }

    // Creation, rename, a new folder and removal each reach the list through the watcher;
    // QTRY_COMPARE waits because the watcher reports asynchronously.
    void followsChangesOnDisk()
    {
        TempDir tmp;
        QObject owner;
        LocalFileSystemModel model(&owner);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRootPath(tmp.path());
        QCOMPARE(model.rowCount(), 0);

        makeFile(tmp.file("created.txt"), 10);
        QTRY_COMPARE(names(model), QStringList{"created.txt"});

        QVERIFY(QFile::rename(tmp.file("created.txt"), tmp.file("renamed.txt")));
        QTRY_COMPARE(names(model), QStringList{"renamed.txt"});

        QVERIFY(QDir(tmp.path()).mkdir("folder"));
        QTRY_COMPARE(names(model), (QStringList{"folder", "renamed.txt"}));

        QVERIFY(QFile::remove(tmp.file("renamed.txt")));
        QTRY_COMPARE(names(model), QStringList{"folder"});
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(names(model), QStringList{"folder"});
    }

    // Rows have no children and no parent; indexes outside rows 0 to rowCount-1 or columns 0 to 4
    // are invalid, and fileInfo of an invalid index has an empty path.
    void outOfRange()
    {
        TempDir tmp;
        makeFile(tmp.file("f"), 1);
        QObject owner;
        LocalFileSystemModel model(&owner);
        model.setRootPath(tmp.path());
        const QModelIndex first = model.index(0, 0);
        QVERIFY(first.isValid());
        QCOMPARE(model.rowCount(first), 0);
        QVERIFY(!model.index(0, 0, first).isValid());
        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.index(0, 5).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        QVERIFY(model.fileInfo(QModelIndex()).filePath().isEmpty());
        QVERIFY(model.fileInfo(model.index(1, 0)).filePath().isEmpty());
        QVERIFY(!model.parent(first).isValid());
    }

    // Only horizontal display-role headers exist, five of them; any other section, orientation or
    // role gives an invalid QVariant.
    void header()
    {
        QObject owner;
        LocalFileSystemModel model(&owner);
        const QStringList expected{"Name", "Type", "Date Created", "Date", "Size"};
        for (int s = 0; s < 5; ++s)
            QCOMPARE(model.headerData(s, Qt::Horizontal).toString(), expected.at(s));
        QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    void watcherWithoutOwner()
    {
        // Without an owner the watcher belongs to the model and goes with it.
        QPointer<QFileSystemWatcher> watcher;
        {
            LocalFileSystemModel model(nullptr);
            watcher = model.watcher;
            QCOMPARE(watcher->parent(), &model);
        }
        QVERIFY(!watcher);
    }
};

QTEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
