/*
 * Checks the shared flat contents model against trees built by TreeFixture. It covers the rows and
 * columns shown for a chosen root, the size, date, tooltip and icon roles, name wrapping and
 * shortening, and sorting. There is only one model, reached through getInstance, so init resets
 * wrapping, sort order and root before every test. Tests that change the tree call setRootItem
 * again so the model reads the changed children. QAbstractItemModelTester watches the model where
 * it is reordered or rebuilt, and one test reads rows while another thread edits the vault.
 */
#include <QAbstractItemModelTester>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>

#include "browser/iconprovider.h"
#include "browser/qelfilesystemmodel.h"
#include "core/qelexception.h"
#include "treefixture.h"

class TestQELFileSystemModel : public QObject
{
    Q_OBJECT

private:
    // getInstance hands back one shared model; singleInstance checks that this test object, the
    // first caller, is its parent.
    QELFileSystemModel *model() { return QELFileSystemModel::getInstance(this); }
    // Collects the column-0 display texts of the top-level rows in row order, so whole row lists
    // can be compared in one QCOMPARE.
    static QStringList rows(QAbstractItemModel *m)
    {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }

private slots:
    void init()
    {
        // Earlier tests may leave wrapping on or another sort order, so each test starts from
        // unwrapped names sorted by name ascending, with the vault list as root.
        model()->setNameWrapped(false);
        model()->sort(0, Qt::AscendingOrder);
        model()->setRootItem(TreeFixture::root());
    }

    void singleInstance()
    {
        QELFileSystemModel *m = model();
        QObject other;
        // Asking with a different parent still yields the same model, and its parent stays the
        // first one.
        QCOMPARE(QELFileSystemModel::getInstance(&other), m);
        QCOMPARE(m->QObject::parent(), this);
        QCOMPARE(m->objectName(), QStringLiteral("QELFileSystemModel"));
        QCOMPARE(m->rootItem(), TreeFixture::root());
        // The six columns are Name, Type, Date, Date Created, Size and one with an empty header.
        QCOMPARE(m->columnCount(), 6);
    }

    void testerWhileTreeChanges()
    {
        TreeFixture tree;
        QELFileSystemModel *m = model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QELVault *v = tree.vault("Beta");
        tree.vault("alpha");
        m->setRootItem(TreeFixture::root());
        // Vaults are listed by name ignoring case, so "alpha" comes before "Beta" although 'B'
        // sorts before 'a' by code unit.
        QCOMPARE(rows(m), (QStringList{"alpha", "Beta"}));

        m->setRootItem(v);
        QELItemContainer *f = tree.folder(v, "Docs");
        tree.file(v, "b.txt", 10, 600);
        tree.file(v, "A.txt", 2000, 2600);
        tree.file(f, "inner.txt");
        // The root is set again after the items are added so that the model reads the new
        // children.
        m->setRootItem(v);
        // Folders come first, then files by name ignoring case: "A.txt" before "b.txt".
        QCOMPARE(rows(m), (QStringList{"Docs", "A.txt", "b.txt"}));

        v->renameItem("A.txt", "c.txt");
        m->setRootItem(v);
        QCOMPARE(rows(m), (QStringList{"Docs", "b.txt", "c.txt"}));

        v->deleteItem("Docs");
        m->setRootItem(v);
        QCOMPARE(rows(m), (QStringList{"b.txt", "c.txt"}));
        // Column 6 is one past the last of the six columns; the tester checks that the model stays
        // consistent through every sort, including that one.
        for (int c = 0; c < 7; ++c)
            m->sort(c, Qt::DescendingOrder);
        m->setRootItem(f = tree.folder(v, "Empty"));
        // An empty folder as root gives no rows.
        QCOMPARE(m->rowCount(), 0);

        // Any container of class 7 stands for the vault-list root.
        m->setRootItem(TreeFixture::root());
        QCOMPARE(m->rootItem(), TreeFixture::root());
    }

    void sizeText_data()
    {
        // Column 4 shows the original size rounded up to whole KB of 1024 bytes, but 0 KB whenever
        // the current stored size is zero, whatever the original: 1025 bytes give 2 KB, while 1024
        // give 1 KB.
        QTest::addColumn<quint64>("original");
        QTest::addColumn<quint64>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing stored") << quint64(5000) << quint64(0) << "0 KB";
        QTest::newRow("0") << quint64(0) << quint64(512) << "0 KB";
        QTest::newRow("1") << quint64(1) << quint64(513) << "1 KB";
        QTest::newRow("1023") << quint64(1023) << quint64(1535) << "1 KB";
        QTest::newRow("1024") << quint64(1024) << quint64(1536) << "1 KB";
        QTest::newRow("1025") << quint64(1025) << quint64(1537) << "2 KB";
        QTest::newRow("1 MiB") << quint64(1048576) << quint64(1049088) << "1024 KB";
        // 2^64 - 1 bytes is expected as exactly 2^54 KB: rounded up, with no wrap-around at the
        // top of the 64-bit range.
        QTest::newRow("largest") << ~quint64(0) << quint64(1)
                                 << QString("%1 KB").arg(quint64(1) << 54);
    }
    void sizeText()
    {
        QFETCH(quint64, original);
        QFETCH(quint64, current);
        QFETCH(QString, text);
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        // The only item in the vault, so it is row 0.
        tree.file(v, "f", original, current);
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        QCOMPARE(m->index(0, 4).data().toString(), text);
        // Sizes are right-aligned and vertically centred.
        QCOMPARE(m->index(0, 4).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
    }

    void containerSizes()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        QELItemContainer *empty = tree.folder(v, "empty");
        // A folder that holds only an empty folder has no bytes and shows 0 KB.
        tree.folder(empty, "deeper");
        QELItemContainer *full = tree.folder(v, "full");
        // The file inside "sub" counts toward "full" as well as the direct file b, adding 1500 and
        // 600 original bytes.
        tree.file(tree.folder(full, "sub"), "a", 1500, 2100);
        tree.file(full, "b", 600, 1200);
        // Vault W is created not loaded.
        QELVault *off = tree.vault("W", false);
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        QCOMPARE(rows(m), (QStringList{"empty", "full"}));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("0 KB"));
        QCOMPARE(m->index(1, 4).data().toString(), QStringLiteral("3 KB")); // 2100 bytes
        m->setRootItem(TreeFixture::root());
        // An unloaded vault shows 0 KB in the vault list; its row is looked up by name because the
        // sort order decides where it lands.
        QCOMPARE(m->index(rows(m).indexOf("W"), 4).data().toString(), QStringLiteral("0 KB"));
        Q_UNUSED(off);
    }

    void columnsAndRoles()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        QELItem *f = tree.file(v, "FileSystem");
        QELItem *g = tree.file(v, "other");
        g->SetName("filesystem"); // names differ only in case: no uniqueness check here
        const QDateTime created(QDate(2020, 1, 2), QTime(3, 4, 5));
        const QDateTime modified(QDate(2021, 6, 7), QTime(8, 9, 10));
        f->SetCreatedDate(created);
        f->SetModifiedDate(modified);
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        // The two names compare equal ignoring case, so their order is not fixed; rf is the row of
        // f whichever way they land.
        const int rf = m->itemFromIndex(m->index(0, 0)) == f ? 0 : 1;
        QCOMPARE(m->itemFromIndex(m->index(1 - rf, 0)), g);
        QCOMPARE(m->index(rf, 1).data().toInt(), 1);
        // Column 2 carries the modified date and column 3 the created date, both as QDateTime
        // values.
        QCOMPARE(m->index(rf, 2).data().toDateTime(), modified);
        QCOMPARE(m->index(rf, 3).data().toDateTime(), created);
        // Column 5 holds an empty but valid string for a file.
        QCOMPARE(m->index(rf, 5).data().toString(), QString());
        QVERIFY(m->index(rf, 5).data().isValid());
        // In column 0, "FileSystem" has no tooltip while "filesystem" gives its own name; column 1
        // has none.
        QVERIFY(!m->index(rf, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(m->index(1 - rf, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("filesystem"));
        QVERIFY(!m->index(rf, 1).data(Qt::ToolTipRole).isValid());
        // Roles the model does not handle come back as invalid variants.
        QVERIFY(!m->index(rf, 0).data(Qt::EditRole).isValid());
        QVERIFY(!m->index(rf, 0).data(Qt::UserRole).isValid());
        QVERIFY(!m->index(rf, 0).data(Qt::TextAlignmentRole).isValid());

        const QStringList header{"Name", "Type", "Date", "Date Created", "Size", ""};
        for (int s = 0; s < 6; ++s) {
            QVERIFY(m->headerData(s, Qt::Horizontal).isValid());
            QCOMPARE(m->headerData(s, Qt::Horizontal).toString(), header.at(s));
        }
        // Past the sixth section, and for any vertical header, there is no header data.
        QVERIFY(!m->headerData(6, Qt::Horizontal).isValid());
        QVERIFY(!m->headerData(0, Qt::Vertical).isValid());

        // The model is flat: no item has children or a parent index, and indexes past the two rows
        // or the six columns are invalid.
        const QModelIndex first = m->index(0, 0);
        QCOMPARE(m->rowCount(first), 0);
        QVERIFY(!m->index(0, 0, first).isValid());
        QVERIFY(!m->index(2, 0).isValid());
        QVERIFY(!m->index(0, 6).isValid());
        QVERIFY(!m->parent(first).isValid());
    }

    void wrapping_data()
    {
        // wrapDisplayName puts a line break after each 16 UTF-16 code units; a name of exactly 16
        // units is unchanged, and 40 units give lines of 16, 16 and 8.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wrapped");
        const QString a16 = QString(16, 'a');
        const QString b16 = QString(16, 'b');
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("16") << a16 << a16;
        QTest::newRow("17") << a16 + "x" << a16 + "\nx";
        QTest::newRow("32") << a16 + b16 << a16 + "\n" + b16;
        QTest::newRow("40") << a16 + b16 + "12345678" << a16 + "\n" + b16 + "\n12345678";
        // U+1F600 as a surrogate pair at units 15 and 16 moves to the next line.
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("pair across the cut")
            << QString(15, 'a') + pair + "bc" << QString(15, 'a') + "\n" + pair + "bc";
        // With 14 letters the pair fills units 14 and 15, so it ends the first line and the break
        // comes after it.
        QTest::newRow("pair before the cut")
            << QString(14, 'a') + pair + "bc" << QString(14, 'a') + pair + "\nbc";
    }
    void wrapping()
    {
        QFETCH(QString, name);
        QFETCH(QString, wrapped);
        QCOMPARE(model()->wrapDisplayName(name), wrapped);

        if (name.isEmpty())
            return;
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        tree.folder(v, name);
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        // With wrapping off the row shows the plain name; switching it on changes the display text
        // without resetting the root, and the tooltip keeps the full name.
        QCOMPARE(m->index(0, 0).data().toString(), name);
        m->setNameWrapped(true);
        QCOMPARE(m->index(0, 0).data().toString(), wrapped);
        QCOMPARE(m->index(0, 0).data(Qt::ToolTipRole).toString(), name);
        m->setNameWrapped(false);
    }

    void shortening()
    {
        // Names of up to 14 characters pass unchanged; a 15-character name is cut to its first 12
        // characters plus "...", which is 15 characters again.
        QCOMPARE(model()->shortenDisplayName("abcdefghijklmn"), QStringLiteral("abcdefghijklmn"));
        QCOMPARE(model()->shortenDisplayName("abcdefghijklmno"), QStringLiteral("abcdefghijkl..."));
    }

    void sorting_data()
    {
        // Folders are not kept first in every order: sorting by name descending puts folder b
        // last.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // Folder "b" (2 KB), files "A.txt" (newest, 3 KB) and "c.doc" (oldest, 1 KB).
        QTest::newRow("name up") << 0 << int(Qt::AscendingOrder)
                                 << QStringList{"b", "A.txt", "c.doc"};
        QTest::newRow("name down")
            << 0 << int(Qt::DescendingOrder) << QStringList{"c.doc", "A.txt", "b"};
        QTest::newRow("date up: newest first")
            << 2 << int(Qt::AscendingOrder) << QStringList{"A.txt", "b", "c.doc"};
        QTest::newRow("date down")
            << 2 << int(Qt::DescendingOrder) << QStringList{"c.doc", "b", "A.txt"};
        QTest::newRow("created up")
            << 3 << int(Qt::AscendingOrder) << QStringList{"A.txt", "b", "c.doc"};
        QTest::newRow("stored size up")
            << 4 << int(Qt::AscendingOrder) << QStringList{"c.doc", "b", "A.txt"};
        QTest::newRow("original size down")
            << 5 << int(Qt::DescendingOrder) << QStringList{"A.txt", "b", "c.doc"};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        const QDateTime now = QDateTime::currentDateTime();
        QELItem *c = tree.file(v, "c.doc", 1000, 1100);
        c->SetCreatedDate(now.addDays(-30));
        c->SetModifiedDate(now.addDays(-30));
        QELItemContainer *b = tree.folder(v, "b");
        // The folder's size comes from its inner file: 2000 bytes, shown as 2 KB.
        tree.file(b, "inner", 2000, 2200)->SetModifiedDate(now.addDays(-20));
        b->SetCreatedDate(now.addDays(-20));
        QELItem *a = tree.file(v, "A.txt", 3000, 3300);
        a->SetCreatedDate(now.addDays(-1));
        a->SetModifiedDate(now.addDays(-1));

        QELFileSystemModel *m = model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m->setRootItem(v);
        // The spy is attached after setRootItem, so it counts only the sort calls.
        QSignalSpy sorted(m, &QELFileSystemModel::modelSorted);
        m->sort(column, Qt::SortOrder(order));
        QCOMPARE(sorted.count(), 1);
        QCOMPARE(rows(m), expected);
        // The tree itself holds that order.
        QCOMPARE(TreeFixture::childNames(v), expected);
        // Sorting again signals again; a new root takes the same order.
        m->sort(column, Qt::SortOrder(order));
        QCOMPARE(sorted.count(), 2);
        m->setRootItem(TreeFixture::root());
        m->setRootItem(v);
        QCOMPARE(rows(m), expected);
        // setRootItem emits no modelSorted, so the count stays at 2 while the new root is shown in
        // the last chosen order.
        QCOMPARE(sorted.count(), 2);
    }

    void vaultIcons_data()
    {
        // The int is cast to QELVaultType; in both unloaded rows the error overlay wins over the
        // type.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("overlay"); // "" for the plain image, "-" for none
        QTest::newRow("not loaded") << 3 << false << ":/res/error_32.png";
        QTest::newRow("not loaded, maker's drive") << 1 << false << ":/res/error_32.png";
        QTest::newRow("undefined") << 0 << true << ":/res/help2.png";
        QTest::newRow("maker's drive") << 1 << true << "";
        QTest::newRow("flash drive") << 2 << true << ":/res/stick_32.png";
        QTest::newRow("local disk") << 3 << true << ":/res/harddrive_32.png";
        QTest::newRow("network") << 4 << true << ":/res/network_32.png";
        QTest::newRow("unknown") << 5 << true << "-";
    }
    void vaultIcons()
    {
        QFETCH(int, type);
        QFETCH(bool, loaded);
        QFETCH(QString, overlay);
        TreeFixture tree;
        QELVault *v = tree.vault("V", loaded);
        v->vaultType = QELVaultType(type);
        QELFileSystemModel *m = model();
        m->setRootItem(TreeFixture::root());
        // The cache is emptied first, so a hit after data() can only come from this call.
        QPixmapCache::clear();
        const QVariant icon = m->index(0, 0).data(Qt::DecorationRole);
        if (overlay == "-") {
            QVERIFY(!icon.isValid());
            return;
        }
        QVERIFY(!icon.value<QIcon>().isNull());
        QPixmap cached;
        const QString key = IconProvider::overlayKey(":/res/vault.png", overlay);
        // An overlay icon is composed on vault.png and stored under overlayKey; the plain image of
        // the "maker's drive" row is not cached and must match drvk_vault.png pixel for pixel at
        // 40 px.
        QCOMPARE(QPixmapCache::find(key, &cached), !overlay.isEmpty());
        if (overlay.isEmpty())
            QCOMPARE(icon.value<QIcon>().pixmap(40).toImage(),
                     QPixmap(":/res/drvk_vault.png").toImage());
        // Only column 0 carries a decoration.
        QVERIFY(!m->index(0, 1).data(Qt::DecorationRole).isValid());
    }

    void fileAndFolderIcons()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        tree.folder(v, "dir");
        tree.file(v, "note.txt");
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        // The folder sorts first as row 0 and the file is row 1; both decorate with a QIcon.
        QCOMPARE(m->index(0, 0).data(Qt::DecorationRole).type(), QVariant::Icon);
        QCOMPARE(m->index(1, 0).data(Qt::DecorationRole).type(), QVariant::Icon);
    }

    // Another thread adds and deletes items of the shown vault while the
    // model is read: rows are read under the vault's read lock and only
    // while the item is still at its row (run under AddressSanitizer).
    void readsWhileAnotherThreadChangesTheTree()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        // Twenty files the writer never touches, so at least 20 rows remain at the end.
        for (int i = 0; i < 20; ++i)
            tree.file(v, QString("keep%1").arg(i), 100, 200);
        QELFileSystemModel *m = model();
        m->setRootItem(v);
        std::atomic<bool> stop{false};
        std::atomic<int> changes{0};
        QFuture<void> writer = QtConcurrent::run([&] {
            int n = 0;
            while (!stop) {
                // Names cycle through tmp0 to tmp7; each is added when absent and deleted when
                // present.
                const QString name = QString("tmp%1").arg(n++ % 8);
                // Any QELException is swallowed so one failed change does not end the loop; only
                // changes that succeed are counted.
                try {
                    if (static_cast<QELItemContainer *>(v)->getItem(name))
                        v->deleteItem(name);
                    else
                        TreeFixture::file(v, name, 1, 1);
                    ++changes;
                } catch (const QELException &) {
                }
            }
        });
        QElapsedTimer clock;
        clock.start();
        int reads = 0;
        // The reader runs for 300 ms and reads every cell, the icon and the item of each row
        // counted at the start of a pass, so calls are made for rows that may already be gone.
        while (clock.elapsed() < 300) {
            const int count = m->rowCount();
            for (int r = 0; r < count; ++r) {
                const QModelIndex i = m->index(r, 0);
                for (int c = 0; c < 6; ++c)
                    m->data(m->index(r, c));
                m->data(i, Qt::DecorationRole);
                m->itemFromIndex(i);
                ++reads;
            }
        }
        // The writer is stopped and joined before the checks, because the fixture tree is
        // destroyed when the test returns.
        stop = true;
        writer.waitForFinished();
        // The tree did change while it was read.
        QVERIFY(changes > 0);
        QVERIFY(reads > 0);
        // Resetting the root rereads the vault after the writer has stopped.
        m->setRootItem(v);
        QVERIFY(m->rowCount() >= 20);
    }
};

QTEST_MAIN(TestQELFileSystemModel)
#include "tst_qelfilesystemmodel.moc"
