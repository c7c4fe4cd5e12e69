/*
 * Tests QELSearchIndex, which finds items by the start of their display names, and QELSearchModel,
 * the table that shows its hits. Each test begins with the shared index cleared, builds a
 * TreeFixture tree, indexes it with rebuild or addItem, and checks searchItems and entryCount.
 * Matching ignores case, also for non-Latin letters, and hits come back in the reverse of indexing
 * order. Further tests cover duplicate adds, renames, empty names, destroyed items, and the
 * model's columns, roles and rows after a hit is destroyed.
 */
#include <QAbstractItemModelTester>
#include <QtTest>

#include "browser/qelsearchindex.h"
#include "browser/qelsearchmodel.h"
#include "treefixture.h"

class TestQELSearchIndex : public QObject
{
    Q_OBJECT

private:
    // Display names only, unlike the full paths the view tests compare.
    static QStringList names(const QList<QELItem *> &items)
    {
        QStringList out;
        for (QELItem *i : items)
            out << i->GetDisplayName();
        return out;
    }

private slots:
    // The index is a shared instance, so entries from one test would otherwise show up in the
    // next.
    void init() { QELSearchIndex::getInstance()->clear(); }

    void prefixes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        // The tree is indexed in pre-order (Pension, Portfolio, port.txt,
        // Report, Portable, Ünïcode.txt); hits come in the reverse order.
        QTest::newRow("lower") << "port" << QStringList{"Portable", "port.txt", "Portfolio"};
        QTest::newRow("upper") << "PORT" << QStringList{"Portable", "port.txt", "Portfolio"};
        QTest::newRow("one letter")
            << "p" << QStringList{"Portable", "port.txt", "Portfolio", "Pension"};
        QTest::newRow("whole name") << "portfolio" << QStringList{"Portfolio"};
        QTest::newRow("longer than any name") << "portfolios" << QStringList{};
        QTest::newRow("middle of a name") << "ort" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("non-latin")
            << QString::fromUtf8("üNÏ") << QStringList{QString::fromUtf8("Ünïcode.txt")};
        QTest::newRow("root's name") << "vaults" << QStringList{};
    }
    // Only the start of a name matches: "port" finds Portable, port.txt and Portfolio but not
    // Report, and "ort" finds nothing.
    void prefixes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        TreeFixture tree;
        QELVault *v = tree.vault("Pension");
        QELItemContainer *pf = tree.folder(v, "Portfolio");
        tree.file(pf, "port.txt");
        tree.file(v, "Report");
        tree.folder(v, "Portable");
        tree.file(v, QString::fromUtf8("Ünïcode.txt"));
        // The root is renamed Vaults, yet "vaults" finds nothing: rebuild indexes the items under
        // the root, not the root itself.
        TreeFixture::root()->SetName("Vaults");

        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->rebuild(TreeFixture::root());
        QCOMPARE(names(index->searchItems(text)), hits);
        // One entry per character of every indexed name.
        QCOMPARE(index->entryCount(), 7 + 9 + 8 + 6 + 8 + 11);
    }

    // A bulk build (rebuild) and adding the same items one by one give the
    // same hits in the same order, also for a table of several regions.
    void bulkBuildMatchesSingleAdds()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Bulk");
        // order lists the items in the same pre-order rebuild uses, so the single adds follow the
        // same sequence.
        QList<QELItem *> order{v};
        for (int f = 0; f < 6; ++f) {
            QELItemContainer *folder = tree.folder(v, QString("folder %1").arg(f));
            order << folder;
            for (int i = 0; i < 600; ++i) {
                // Six folders of 600 items, named "Name k i" with k = i % 37, so many items share
                // each prefix.
                auto *item = new QELFolder(folder, QString("Name %1 %2").arg(i % 37).arg(i));
                folder->addItem(item);
                order << item;
            }
        }
        QELSearchIndex bulk;
        bulk.rebuild(TreeFixture::root());
        QELSearchIndex single;
        for (QELItem *item : order)
            single.addItem(item);
        QCOMPARE(bulk.entryCount(), single.entryCount());
        for (const char *text : {"n", "name 3", "NAME 36 ", "name 5 5", "folder", "b", "x"})
            QCOMPARE(bulk.searchItems(text), single.searchItems(text));
        // "name 1 " with its trailing space matches only k = 1, not 10 to 19. In 0 to 599 that is
        // i = 1, 38, ..., 593, 17 values, so 6 × 17 = 102 hits; the first hit is the last one
        // indexed, "Name 1 593" in the last folder.
        QCOMPARE(bulk.searchItems("name 1 ").size(), 6 * 17);
        QCOMPARE(bulk.searchItems("name 1 ").constFirst()->GetDisplayName(),
                 QStringLiteral("Name 1 593"));
    }

    // No duplicate check: the same vault added twice is found twice, and one removeItem takes both
    // sets of entries away.
    void addedTwiceFoundTwice()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Alpha");
        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->addItem(v);
        index->addItem(v);
        QCOMPARE(index->searchItems("al").size(), 2);
        index->removeItem(v);
        QVERIFY(index->searchItems("al").isEmpty());
        QCOMPARE(index->entryCount(), 0);
    }

    void removeAfterRenameRemovesNothing()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Alpha");
        QELItem *f = tree.file(v, "notes.txt");
        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->addItem(f);
        v->renameItem("notes.txt", "todo.txt");
        // After the rename, removeItem leaves the entries filed under "notes.txt" in place.
        index->removeItem(f);
        // Still found under the old name: the caller rebuilds after renames.
        QCOMPARE(index->searchItems("notes"), QList<QELItem *>{f});
        index->rebuild(TreeFixture::root());
        QVERIFY(index->searchItems("notes").isEmpty());
        QCOMPARE(index->searchItems("todo"), QList<QELItem *>{f});
    }

    // An empty name has no characters, so it adds no entries and can never be a hit.
    void emptyNameNeverFound()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Alpha");
        QELItem *f = tree.file(v, "x");
        f->SetName(QString());
        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->addItem(f);
        QCOMPARE(index->entryCount(), 0);
    }

    // A vault unloaded (its items destroyed) or an item deleted behind the
    // index's back is never handed out, before or after a purge.
    void destroyedItemsAreNeverHits()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Docs");
        QELItemContainer *d = tree.folder(v, "Drafts");
        tree.file(d, "draft.txt");
        tree.file(v, "diary.txt");
        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->rebuild(TreeFixture::root());
        // Docs, Drafts, draft.txt and diary.txt all start with "d".
        QCOMPARE(index->searchItems("d").size(), 4);

        v->deleteItem("diary.txt");
        // A deleted item is left out even before any purge; the rest keep reverse indexing order.
        QCOMPARE(names(index->searchItems("d")), (QStringList{"draft.txt", "Drafts", "Docs"}));

        v->unload();
        // Unloading destroys the vault's items but not the vault itself, so only Docs remains.
        QCOMPARE(names(index->searchItems("d")), QStringList{"Docs"});
        const int before = index->entryCount();
        index->purge();
        // purge drops the entries of destroyed items, leaving the four for "Docs".
        QCOMPARE(index->entryCount(), 4); // "docs"
        QVERIFY(before > 4);
        QCOMPARE(names(index->searchItems("d")), QStringList{"Docs"});
    }

    void searchModel()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("Alpha", false);
        QELItemContainer *f = tree.folder(v, "album");
        QELItem *file = tree.file(f, "alpha.txt", 1024, 1600);
        QELItem *empty = tree.file(f, "alpha-empty.txt", 10, 0);

        QELSearchModel *model = QELSearchModel::getInstance(this);
        // One shared model: a later call with nullptr neither creates another nor changes its
        // parent.
        QCOMPARE(QELSearchModel::getInstance(nullptr), model);
        // QObject:: is spelled out because QAbstractItemModel's parent(const QModelIndex &) hides
        // QObject::parent().
        QCOMPARE(model->QObject::parent(), this);
        QCOMPARE(model->objectName(), QStringLiteral("QELSearchModel"));
        // The tester checks the model's consistency on each change for the rest of the test,
        // reporting through QtTest.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        QELSearchIndex *index = QELSearchIndex::getInstance();
        index->rebuild(TreeFixture::root());
        // "al" matches Alpha, album, alpha.txt and alpha-empty.txt; in reverse indexing order
        // alpha-empty.txt is row 0, alpha.txt row 1, album row 2 and Alpha row 3.
        model->setItemList(index->searchItems("al"));
        QCOMPARE(model->rowCount(), 4);
        // Seven columns, yet the last has neither data nor header, and column 5 shows an empty
        // string.
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->itemFromIndex(model->index(0, 0)), empty);
        QCOMPARE(model->itemFromIndex(model->index(1, 3)), file);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("alpha.txt"));
        QCOMPARE(model->index(1, 1).data().toInt(), 1);
        QCOMPARE(model->index(2, 1).data().toInt(), 2);
        QCOMPARE(model->index(3, 1).data().toInt(), 3);
        // Sizes are shown as KB text, right-aligned.
        QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("1 KB"));
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("0 KB"));
        QCOMPARE(model->index(1, 4).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model->index(1, 2).data().toDateTime(), file->GetModifiedDate());
        QCOMPARE(model->index(1, 5).data().toString(), QString());
        QVERIFY(!model->index(1, 6).data().isValid());
        QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Date Created"));
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString());
        // Each row has an icon in column 0; other columns have none.
        for (int r = 0; r < 4; ++r)
            QVERIFY(model->index(r, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!model->index(1, 1).data(Qt::DecorationRole).isValid());

        // Sorting is not supported: the hits keep their order.
        model->sort(0, Qt::DescendingOrder);
        QCOMPARE(model->itemFromIndex(model->index(0, 0)), empty);

        // No exception for "FileSystem" here.
        file->SetName("FileSystem");
        QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("FileSystem"));

        // A hit destroyed after the search shows nothing.
        static_cast<QELItemContainer *>(f)->deleteItem("FileSystem");
        // The row stays but is blank: itemFromIndex gives null and data is invalid, while the
        // other rows still resolve.
        QVERIFY(!model->itemFromIndex(model->index(1, 0)));
        QVERIFY(!model->index(1, 0).data().isValid());
        QVERIFY(model->itemFromIndex(model->index(0, 0)));

        QVERIFY(!model->index(4, 0).isValid());
        // The model is flat: no index has children.
        QVERIFY(!model->index(0, 0, model->index(0, 0)).isValid());
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
        model->setItemList({});
        QCOMPARE(model->rowCount(), 0);
    }
};

QTEST_MAIN(TestQELSearchIndex)
#include "tst_qelsearchindex.moc"
