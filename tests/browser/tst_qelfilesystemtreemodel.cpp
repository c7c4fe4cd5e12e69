/*
 * Checks the shared folder tree model, which shows vaults at the top level and only their folders
 * below, from a snapshot taken when setRootItem is called. The tests cover node order, parent and
 * sibling links, roles, vault state icons, and the open-folder icon that follows a QTreeView's
 * current index. Because the snapshot holds names, later changes to the tree, deletions included,
 * show only after the next setRootItem, and itemFromIndex then yields null for an item that is
 * gone. Two tests run QAbstractItemModelTester, and one takes snapshots while another thread edits
 * a folder.
 */
#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "core/qelexception.h"
#include "treefixture.h"

class TestQELFileSystemTreeModel : public QObject
{
    Q_OBJECT

private:
    // One model shared by every test and parented to the first caller.
    QELFileSystemTreeModel *model() { return QELFileSystemTreeModel::getInstance(this); }

    // Every node below a parent, depth first, as "name" lines indented by level.
    static void dump(QAbstractItemModel *m, const QModelIndex &parent, int level, QStringList &out)
    {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, 0, parent);
            out << QString(level * 2, ' ') + i.data().toString();
            dump(m, i, level + 1, out);
        }
    }
    // Dumps the whole tree from the invisible root, so vaults sit at level 0.
    static QStringList dump(QAbstractItemModel *m)
    {
        QStringList out;
        dump(m, QModelIndex(), 0, out);
        return out;
    }
    // Icons are compared as 64-pixel images, since two QIcon objects do not compare by picture.
    static QImage image(const QVariant &icon) { return icon.value<QIcon>().pixmap(64).toImage(); }

private slots:
    // A null root rebuilds the snapshot from the vault list, dropping anything left from the
    // previous test's tree.
    void init() { model()->setRootItem(nullptr); }

    void singleInstance()
    {
        QObject other;
        QCOMPARE(QELFileSystemTreeModel::getInstance(&other), model());
        QCOMPARE(model()->QObject::parent(), this);
        QCOMPARE(model()->objectName(), QStringLiteral("QELFileSystemTreeModel"));
    }

    void testerWhileTreeChanges()
    {
        TreeFixture tree;
        QELFileSystemTreeModel *m = model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QELVault *v = tree.vault("Vault");
        tree.file(v, "top.txt");
        QELItemContainer *a = tree.folder(v, "a");
        tree.file(a, "a.txt");
        QELItemContainer *b = tree.folder(a, "b");
        tree.file(b, "b.txt");
        QELItemContainer *c = tree.folder(b, "c");
        tree.folder(b, "b2");
        tree.file(c, "c.txt");
        tree.folder(c, "d");
        tree.vault("Other");
        m->setRootItem(v);
        // Files such as top.txt never appear; vaults are sorted, and each vault's folders nest
        // below it, two spaces per level.
        QCOMPARE(dump(m), (QStringList{"Other", "Vault", "  a", "    b", "      b2", "      c",
                                       "        d"}));

        // Below the top level the siblings, parents and child flags are right.
        const QModelIndex vi = m->index(1, 0);
        const QModelIndex ai = m->index(0, 0, vi);
        const QModelIndex bi = m->index(0, 0, ai);
        const QModelIndex b2 = m->index(0, 0, bi);
        const QModelIndex ci = m->index(1, 0, bi);
        QCOMPARE(ci.data().toString(), QStringLiteral("c"));
        // Within b, b2 sorts before c, so c is row 1 and sibling(1, 0) of b2 reaches it.
        QCOMPARE(b2.sibling(1, 0), ci);
        QCOMPARE(m->parent(ci), bi);
        QCOMPARE(m->parent(bi), ai);
        QCOMPARE(m->parent(ai), vi);
        QVERIFY(!m->parent(vi).isValid());
        // c has a child folder d and b2 has none, while ItemNeverHasChildren stays off even for c.
        QVERIFY(m->hasChildren(ci));
        QVERIFY(!m->hasChildren(b2));
        QVERIFY(!(m->flags(ci) & Qt::ItemNeverHasChildren));
        QCOMPARE(m->flags(ci), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(m->itemFromIndex(ci), c);
        QCOMPARE(m->getItemRow(c), 1);
        QCOMPARE(m->getItemAtRow(b, 1), c);
        // Rows past the end, negative rows and a null parent give nullptr; a null item has row 0.
        QCOMPARE(m->getItemAtRow(b, 2), nullptr);
        QCOMPARE(m->getItemAtRow(b, -1), nullptr);
        QCOMPARE(m->getItemAtRow(nullptr, 0), nullptr);
        QCOMPARE(m->getItemRow(nullptr), 0);

        // The rename and the new folder show only once the snapshot is retaken, and "m" then sorts
        // before "z".
        v->renameItem("a", "z");
        tree.folder(v, "m");
        m->setRootItem(nullptr);
        // Only the first four lines are compared, since z's subfolders follow them.
        QCOMPARE(dump(m).mid(0, 4), (QStringList{"Other", "Vault", "  m", "  z"}));

        // A folder deleted behind the model's back is never read again: the
        // snapshot holds its name, and its item is gone.
        const QModelIndex zi = m->index(1, 0, m->index(1, 0));
        QCOMPARE(zi.data().toString(), QStringLiteral("z"));
        v->deleteItem("z");
        QCOMPARE(zi.data().toString(), QStringLiteral("z"));
        QCOMPARE(m->itemFromIndex(zi), nullptr);
        m->setRootItem(nullptr);
        QCOMPARE(dump(m), (QStringList{"Other", "Vault", "  m"}));

        // Deleting a whole vault from the vault list also shows only after the next reset.
        TreeFixture::root()->deleteItem("Other");
        m->setRootItem(nullptr);
        QCOMPARE(dump(m), (QStringList{"Vault", "  m"}));
    }

    void nodeOrder()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        tree.folder(v, "beta");
        tree.file(v, "aaa.txt");
        tree.folder(v, "Alpha");
        tree.folder(v, "_under");
        tree.vault("cAse");
        tree.vault("other")->SetName(
            "Case"); // the vault list keeps names unique; the tree need not
        QELFileSystemTreeModel *m = model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m->setRootItem(nullptr);
        // Plain code-unit order of the lower-cased names: "_" sorts before letters.
        const QStringList expected{"Case", "cAse", "V", "  _under", "  Alpha", "  beta"};
        QCOMPARE(dump(m), expected);

        // Whatever order the contents view gave the child lists.
        QELFileSystemModel *contents = QELFileSystemModel::getInstance(this);
        contents->setRootItem(v);
        // Sorting the contents model reorders children in the tree itself, yet the tree model
        // keeps its own order.
        contents->sort(0, Qt::DescendingOrder);
        contents->setRootItem(TreeFixture::root());
        contents->sort(2, Qt::AscendingOrder);
        m->setRootItem(v);
        QCOMPARE(dump(m), expected);
        contents->sort(0, Qt::AscendingOrder);
        // Under V, beta is row 2, after _under and Alpha.
        QCOMPARE(m->getItemRow(static_cast<QELItemContainer *>(v)->getItem("beta")), 2);

        // Items are told from indexes of any vault item model, never from
        // another model's index.
        const QModelIndex alpha = m->index(1, 0, m->index(2, 0));
        // The contents model resolves an index made by the tree model, and the tree model resolves
        // one made by the contents model.
        QCOMPARE(contents->itemFromIndex(alpha),
                 static_cast<QELItemContainer *>(v)->getItem("alpha"));
        QCOMPARE(m->itemFromIndex(contents->index(0, 0)),
                 contents->itemFromIndex(contents->index(0, 0)));
        QStandardItemModel other(2, 2);
        // An index of an unrelated model resolves to nullptr in both.
        QCOMPARE(m->itemFromIndex(other.index(1, 1)), nullptr);
        QCOMPARE(contents->itemFromIndex(other.index(1, 1)), nullptr);
    }

    // Another thread adds and deletes folders while the model takes its
    // snapshots and is read: the snapshot is taken under the read locks and
    // the reads never touch the tree (run under AddressSanitizer).
    void snapshotsWhileAnotherThreadChangesTheTree()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        QELItemContainer *keep = tree.folder(v, "keep");
        // Ten subfolders the writer never touches; the last one, sub9, must be in every snapshot.
        for (int i = 0; i < 10; ++i)
            tree.folder(keep, QString("sub%1").arg(i));
        std::atomic<bool> stop{false};
        std::atomic<int> changes{0};
        QFuture<void> writer = QtConcurrent::run([&] {
            int n = 0;
            while (!stop) {
                // Names cycle through tmp0 to tmp5, each created with an inner folder, so
                // snapshots also meet nested folders that are being deleted.
                const QString name = QString("tmp%1").arg(n++ % 6);
                try {
                    if (keep->getItem(name))
                        keep->deleteItem(name);
                    else
                        TreeFixture::folder(TreeFixture::folder(keep, name), "inner");
                    ++changes;
                } catch (const QELException &) {
                }
            }
        });
        QELFileSystemTreeModel *m = model();
        QElapsedTimer clock;
        clock.start();
        int resets = 0;
        int missed = 0; // snapshots without the untouched folder
        while (clock.elapsed() < 300) {
            m->setRootItem(nullptr);
            ++resets;
            // sub9 sits under keep under V, hence the four spaces of level 2.
            if (!dump(m).contains("    sub9"))
                ++missed;
        }
        // The writer is stopped before anything is checked: a failed check
        // must not leave it running on a tree that goes away.
        stop = true;
        writer.waitForFinished();
        QCOMPARE(missed, 0);
        // The tree did change while it was read.
        QVERIFY(changes > 0);
        QVERIFY(resets > 0);
    }

    void rolesAndHeader()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("FileSystem");
        tree.folder(v, "filesystem");
        QELFileSystemTreeModel *m = model();
        m->setRootItem(nullptr);
        const QModelIndex vi = m->index(0, 0);
        const QModelIndex fi = m->index(0, 0, vi);
        QVERIFY(!vi.data(Qt::ToolTipRole).isValid());
        QCOMPARE(fi.data(Qt::ToolTipRole).toString(), QStringLiteral("filesystem"));
        QVERIFY(!fi.data(Qt::EditRole).isValid());
        QVERIFY(!fi.data(Qt::TextAlignmentRole).isValid());
        // There is one column at every level and no header data in either orientation.
        QCOMPARE(m->columnCount(), 1);
        QCOMPARE(m->columnCount(vi), 1);
        QVERIFY(!m->index(0, 1).isValid());
        QVERIFY(!m->index(0, 1, vi).isValid());
        QVERIFY(!m->index(1, 0).isValid());
        // sibling(0, 0) of the vault index is that index itself, which has the one folder.
        QCOMPARE(m->rowCount(m->index(0, 0).sibling(0, 0)), 1);
        for (int s = 0; s < 3; ++s) {
            QVERIFY(!m->headerData(s, Qt::Horizontal).isValid());
            QVERIFY(!m->headerData(s, Qt::Vertical).isValid());
        }
    }

    void vaultIcons_data()
    {
        // The error picture shows when the vault's folder or its index file is missing; whether
        // the vault is loaded does not change the picture.
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("index");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("picture");
        QTest::newRow("folder missing") << false << false << true << ":/res/vault_error.png";
        QTest::newRow("index missing") << true << false << true << ":/res/vault_error.png";
        QTest::newRow("both present") << true << true << true << ":/res/vault.png";
        QTest::newRow("both present, not loaded") << true << true << false << ":/res/vault.png";
    }
    void vaultIcons()
    {
        QFETCH(bool, folder);
        QFETCH(bool, index);
        QFETCH(bool, loaded);
        QFETCH(QString, picture);
        TreeFixture tree;
        tree.vault("V", loaded, folder, index);
        QELFileSystemTreeModel *m = model();
        m->setRootItem(nullptr);
        QCOMPARE(image(m->index(0, 0).data(Qt::DecorationRole)), image(QIcon(picture)));
    }

    void vaultStateIsReadOncePerReset()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        QELFileSystemTreeModel *m = model();
        m->setRootItem(nullptr);
        // The index file is removed after the snapshot, so the icon keeps the state read at that
        // reset until the next one.
        QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        QCOMPARE(image(m->index(0, 0).data(Qt::DecorationRole)), image(QIcon(":/res/vault.png")));
        m->setRootItem(nullptr);
        QCOMPARE(image(m->index(0, 0).data(Qt::DecorationRole)),
                 image(QIcon(":/res/vault_error.png")));
    }

    void openFolderFollowsTheView()
    {
        TreeFixture tree;
        QELVault *v = tree.vault("V");
        tree.folder(v, "one");
        tree.folder(v, "two");
        QELFileSystemTreeModel *m = model();
        m->setRootItem(nullptr);
        const QImage open = image(QIcon(":/res/openfolder.png"));
        const QImage closed = image(QIcon(":/res/closedfolder.png"));
        // The two pictures must differ, or the checks below would prove nothing.
        QVERIFY(open != closed);
        const QModelIndex one = m->index(0, 0, m->index(0, 0));
        const QModelIndex two = m->index(1, 0, m->index(0, 0));

        QTreeView view;
        view.setModel(m);
        view.setCurrentIndex(one);
        QCOMPARE(image(one.data(Qt::DecorationRole)), closed); // no view set yet
        m->setTreeView(&view);
        // Once the view is known, its current index shows the open folder.
        QCOMPARE(image(one.data(Qt::DecorationRole)), open);
        QCOMPARE(image(two.data(Qt::DecorationRole)), closed);
        view.setCurrentIndex(two);
        QCOMPARE(image(one.data(Qt::DecorationRole)), closed);
        QCOMPARE(image(two.data(Qt::DecorationRole)), open);
        // Cleared so the shared model holds no pointer to the view, which is destroyed when the
        // test returns.
        m->setTreeView(nullptr);
    }
};

QTEST_MAIN(TestQELFileSystemTreeModel)
#include "tst_qelfilesystemtreemodel.moc"
