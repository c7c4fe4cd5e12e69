// The vault item views over a real vault: details and icon modes, selection,
// sorting, drags and their payload, press and key handling, background.

#include <QtTest>

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <sys/stat.h>

#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelitemmimedata.h"
#include "browser/qellistview.h"
#include "browser/qelsearchmodel.h"
#include "browser/qeltreeview.h"
#include "browser/qelview.h"
#include "vaultfixture.h"

namespace
{
// One fixed timestamp for every fixture file, so the files differ only in name and content.
const QDateTime T1 = QDateTime::fromSecsSinceEpoch(1600000000);

// Stands in for a real drag: take records what the drag would have carried and then deletes it, so
// a test can inspect formats, payload, urls, image and hot spot after startDrag returns. count
// tells how many drags were started, while the other fields keep only the latest one.
struct DragLog {
    int count = 0;
    QStringList formats;
    QByteArray payload;
    QList<QUrl> urls;
    QImage image;
    QPoint hotSpot;
    void take(QDrag *drag)
    {
        ++count;
        formats = drag->mimeData()->formats();
        // Empty when the drag lacks the vault-item format, as in a drag from the local file model.
        payload = drag->mimeData()->data(QELView::ItemMimeType);
        // Urls are read only from other mime data, since asking QELItemMimeData for them makes
        // private copies of the files, as otherProgramsGetPrivateCopies shows.
        if (!qobject_cast<QELItemMimeData *>(drag->mimeData()))
            urls = drag->mimeData()->urls();
        // Converted to the same format as image() so QCOMPARE compares pixels, not pixel formats.
        image = drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        hotSpot = drag->hotSpot();
        delete drag;
    }
};

// Both views override execDrag to hand the drag to their log instead of starting a real drag, so
// startDrag can run inside a test without a platform drag loop.
class TreeView : public QELTreeView
{
public:
    DragLog drags;

protected:
    void execDrag(QDrag *drag) override { drags.take(drag); }
};

class ListView : public QELListView
{
public:
    DragLog drags;

protected:
    void execDrag(QDrag *drag) override { drags.take(drag); }
};

// Loads a resource pixmap into the format DragLog uses, for comparing drag images.
QImage image(const char *path)
{
    return QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Full display paths, such as "Vault/Folder", in the order the items are given.
QStringList names(const QList<QELItem *> &items)
{
    QStringList out;
    for (QELItem *i : items)
        out << i->GetFullDisplayPath();
    return out;
}
} // namespace

class TestQELItemViews : public QObject
{
    Q_OBJECT

private:
    VaultFixture *m_fx = nullptr;
    QELVault *m_vault = nullptr;
    QELFileSystemModel *m_model = nullptr;

private slots:
    // Each test gets a new vault "Vault" holding b.txt, a.txt and c.txt (contents of 2, 1 and 4
    // bytes) and the folder Folder, created out of name order so sorting has work to do, and shown
    // through the shared file system model.
    void init()
    {
        m_fx = new VaultFixture;
        m_vault = m_fx->vault("Vault");
        m_fx->file(m_vault, "b.txt", "bb", T1);
        m_fx->file(m_vault, "a.txt", "a", T1);
        m_fx->file(m_vault, "c.txt", "cccc", T1);
        m_fx->folder(m_vault, "Folder");
        m_model = QELFileSystemModel::getInstance(nullptr);
        m_model->setRootItem(m_vault);
    }
    // The model goes first, then the fixture that made the items it shows.
    void cleanup()
    {
        delete m_model;
        delete m_fx;
    }

    void detailsSelectionAndSort()
    {
        TreeView v;
        v.setObjectName("treeView");
        v.setModel(m_model);
        v.resize(500, 300);
        v.show();
        // Three files plus Folder.
        QCOMPARE(m_model->rowCount(), 4);
        // Ascending lists Folder first and then a.txt before b.txt; the descending sort below puts
        // c.txt before a.txt.
        v.sortByColumn(0, Qt::AscendingOrder);
        QStringList order;
        for (int r = 0; r < m_model->rowCount(); ++r)
            order << m_model->data(m_model->index(r, 0)).toString();
        QCOMPARE(order.first(), QString("Folder")); // folders first
        QVERIFY(order.indexOf("a.txt") < order.indexOf("b.txt"));
        v.sortByColumn(0, Qt::DescendingOrder);
        order.clear();
        for (int r = 0; r < m_model->rowCount(); ++r)
            order << m_model->data(m_model->index(r, 0)).toString();
        QVERIFY(order.indexOf("c.txt") < order.indexOf("a.txt"));

        // Whole rows, every column selected: one item per row.
        v.selectionModel()->select(m_model->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v.selectionModel()->select(m_model->index(3, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v.selectionModel()->select(m_model->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Rows 1, 3 and 2 are selected with every column, so selectedIndexes holds several indexes
        // per row, yet getSelectedQELItems yields just one item for each row.
        const QList<QELItem *> items = v.getSelectedQELItems();
        QCOMPARE(items.size(), 3);
        // getSelectedModelIndexes keeps only column-0 indexes, in the reverse of the selection
        // model's order: if selectedIndexes lists rows 1, 3, 2, it returns rows 2, 3, 1. The loop
        // below builds that same list by prepending.
        const QList<QModelIndex> reversed = v.getSelectedModelIndexes();
        QCOMPARE(reversed.size(), 3);
        QList<QModelIndex> forward;
        for (const QModelIndex &i : v.selectionModel()->selectedIndexes())
            if (i.column() == 0)
                forward.prepend(i);
        QCOMPARE(reversed, forward);
    }

    // The folder tree is rooted at the file system singleton, whose first row is the vault and
    // whose vault's first child is Folder. The two name getters differ: getSelectedQELItems gives
    // the full path "Vault/Folder", getSelectedItemNames the bare "Folder".
    void folderTreeSelection()
    {
        QELFileSystemTreeModel *tree = QELFileSystemTreeModel::getInstance(nullptr);
        tree->setRootItem(QELFileSystem::getInstance());
        TreeView v;
        v.setObjectName("dirView");
        v.setModel(tree);
        const QModelIndex vaultRow = tree->index(0, 0);
        QVERIFY(vaultRow.isValid());
        v.selectionModel()->select(vaultRow,
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(names(v.getSelectedQELItems()), QStringList{"Vault"});
        const QModelIndex folderRow = tree->index(0, 0, vaultRow);
        // ClearAndSelect drops the vault row, so only Folder remains selected.
        v.selectionModel()->select(folderRow,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(names(v.getSelectedQELItems()), QStringList{"Vault/Folder"});
        QCOMPARE(v.getSelectedItemNames(), QStringList{"Folder"});
        // The tree model was made with no parent, so the test deletes it itself.
        delete tree;
    }

    // The list view is in icon mode once shown; indexes selected one by one, without the Rows
    // flag, still give one item each.
    void iconModeSelection()
    {
        ListView v;
        v.setObjectName("listView");
        v.setModel(m_model);
        v.resize(500, 300);
        v.show();
        QCOMPARE(v.viewMode(), QListView::IconMode);
        v.selectionModel()->select(m_model->index(0, 0), QItemSelectionModel::Select);
        v.selectionModel()->select(m_model->index(2, 0), QItemSelectionModel::Select);
        QCOMPARE(v.getSelectedQELItems().size(), 2);
    }

    // After an ascending sort a.txt and b.txt are found by name and selected; startDrag is called
    // directly, without showing the view.
    void dragOfTwoFiles()
    {
        ListView v;
        v.setObjectName("listView");
        v.setModel(m_model);
        m_model->sort(0, Qt::AscendingOrder);
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const QString n = m_model->data(m_model->index(r, 0)).toString();
            if (n == "a.txt" || n == "b.txt")
                v.selectionModel()->select(m_model->index(r, 0), QItemSelectionModel::Select);
        }
        v.startDrag();
        QCOMPARE(v.drags.count, 1);
        QVERIFY(v.drags.formats.contains(QELView::ItemMimeType));
        // Payload format: the bytes FF FE, then the paths joined by '|' with a zero byte after
        // each ASCII character, which is UTF-16 little-endian for ASCII text. Here 23 characters
        // give 2 + 46 = 48 bytes.
        QByteArray expected("\xFF\xFE", 2);
        for (char c : QByteArray("Vault/a.txt|Vault/b.txt"))
            expected.append(c).append('\0');
        QCOMPARE(v.drags.payload, expected);
        // Two items give the several-files image, with its hot spot at (4, 0).
        QCOMPARE(v.drags.image, image(":/res/files_24.png"));
        QCOMPARE(v.drags.hotSpot, QPoint(4, 0));
        // promisedDragItems keeps the dragged paths in selection order.
        QCOMPARE(v.promisedDragItems, (QStringList{"Vault/a.txt", "Vault/b.txt"}));
    }

    // With the file system as root the list shows vaults; dragging the selected vault starts no
    // drag, though promisedDragItems still names it.
    void noDragOfVaultsFromTheList()
    {
        m_model->setRootItem(QELFileSystem::getInstance());
        TreeView v;
        v.setObjectName("treeView");
        v.setModel(m_model);
        v.selectionModel()->select(m_model->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v.startDrag();
        QCOMPARE(v.drags.count, 0);
        QCOMPARE(v.promisedDragItems, QStringList{"Vault"});
    }

    // '|' separates paths in the payload, so a name holding it could not be split back apart; the
    // item can be selected, but startDrag starts no drag.
    void nameWithBarIsNotDragged()
    {
        // As another program's index could name it.
        m_fx->file(m_vault, "xy.txt", "bar", T1)->SetName("x|y.txt");
        // The root is set again so the model lists the file added after init.
        m_model->setRootItem(m_vault);
        TreeView v;
        v.setModel(m_model);
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (m_model->data(m_model->index(r, 0)).toString().contains('|'))
                v.selectionModel()->select(m_model->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(v.getSelectedQELItems().size(), 1);
        v.startDrag();
        QCOMPARE(v.drags.count, 0);
    }

    // Builds the mime data straight from three paths: a file, a folder and a path with no item.
    // hasUrls is true before any copy exists; the first urls() call makes the copies, and the
    // three paths yield two urls. The first is a copy of c.txt in the copies folder, with the same
    // name and content, readable and writable by its owner only, and wipeCopiesFolder deletes it.
    void otherProgramsGetPrivateCopies()
    {
        QELItemMimeData data({"Vault/c.txt", "Vault/Folder", "Vault/missing"});
        QVERIFY(data.hasFormat(QELView::ItemMimeType));
        QVERIFY(data.hasUrls());
        QVERIFY(!data.copiesMade());
        const QList<QUrl> urls = data.urls();
        QVERIFY(data.copiesMade());
        QCOMPARE(urls.size(), 2);
        const QString file = urls.first().toLocalFile();
        QVERIFY(file.startsWith(QELFileWatcher::copiesFolder() + "/"));
        QCOMPARE(QFileInfo(file).fileName(), QString("c.txt"));
        QCOMPARE(TestSupport::readAll(file), QByteArray("cccc"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask keeps the permission bits and drops the file type bits of st_mode.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QELFileWatcher::wipeCopiesFolder();
        QVERIFY(!QFileInfo::exists(file));
    }

    // A drag from the local file model carries plain file urls and no vault-item format.
    void localDragCarriesUrls()
    {
        TestSupport::TempDir dir;
        TestSupport::makeFile(dir.file("one.txt"), "1");
        TestSupport::makeFile(dir.file("two.txt"), "2");
        LocalFileSystemModel local(nullptr);
        local.setRootPath(dir.path());
        // QTRY_COMPARE polls, since the rows may appear after setRootPath returns.
        QTRY_COMPARE(local.rowCount(), 2);
        TreeView v;
        v.setObjectName("fsTreeView");
        v.setModel(&local);
        QVERIFY(v.getSelectedQELItems().isEmpty());
        v.selectionModel()->select(local.index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v.startDrag();
        QCOMPARE(v.drags.count, 1);
        QCOMPARE(v.drags.urls.size(), 1);
        QVERIFY(v.drags.urls.first().toString().startsWith("file:///"));
        QVERIFY(!v.drags.formats.contains(QELView::ItemMimeType));
        QCOMPARE(v.drags.image, image(":/res/file_24.png"));
        // Select adds the second row to the first, so the next drag carries two urls and the
        // several-files image.
        v.selectionModel()->select(local.index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v.startDrag();
        QCOMPARE(v.drags.urls.size(), 2);
        QCOMPARE(v.drags.image, image(":/res/files_24.png"));
    }

    // Press, key and drag handling on a shown details view.
    void pressAndKeys()
    {
        TreeView v;
        v.setModel(m_model);
        v.resize(500, 300);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QSignalSpy clicked(&v, &QAbstractItemView::clicked);
        QSignalSpy doubled(&v, &QAbstractItemView::doubleClicked);
        const QPoint onRow = v.visualRect(m_model->index(1, 0)).center();
        QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        QCOMPARE(clicked.count(), 1); // before the release
        // The press alone already selects the row.
        QCOMPARE(v.getSelectedQELItems().size(), 1);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        // Return is reported as doubleClicked; keypad Enter adds no second signal.
        QTest::keyClick(&v, Qt::Key_Return);
        QCOMPARE(doubled.count(), 1);
        QTest::keyClick(&v, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(doubled.count(), 1);
        // Empty area: selection and current index cleared.
        QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 290));
        QVERIFY(v.selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!v.selectionModel()->currentIndex().isValid());
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 290));
        // A move below the start distance starts nothing.
        QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        // Moves are sent as events with the left button held, so the view measures them from the
        // press point. One pixel starts nothing, while a move of exactly startDragDistance starts
        // a drag, so reaching the distance is enough.
        QMouseEvent small(QEvent::MouseMove, onRow + QPoint(1, 0), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(v.viewport(), &small);
        QCOMPARE(v.drags.count, 0);
        QMouseEvent far(QEvent::MouseMove, onRow + QPoint(QApplication::startDragDistance(), 0),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.viewport(), &far);
        QCOMPARE(v.drags.count, 1);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    }

    // The background follows the model: with the search model both views get the colour (245, 244,
    // 237), the tree in its Window role and the list in its Base role, and setting the file system
    // model turns both back to white.
    void paletteByModel()
    {
        QELSearchModel search;
        TreeView t;
        ListView l;
        t.setModel(&search);
        l.setModel(&search);
        QCOMPARE(t.palette().color(QPalette::Window), QColor(245, 244, 237));
        QCOMPARE(l.palette().color(QPalette::Base), QColor(245, 244, 237));
        t.setModel(m_model);
        l.setModel(m_model);
        QCOMPARE(t.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(l.palette().color(QPalette::Base), QColor(Qt::white));
    }

    // Grabs the viewport three times: the vault with items, the empty Folder, and the vault list
    // after every vault is removed.
    void emptyFolderShowsHint()
    {
        TreeView v;
        v.setModel(m_model);
        v.resize(600, 400);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage full = v.viewport()->grab().toImage();
        m_model->setRootItem(static_cast<QELItemContainer *>(m_vault->getItem("Folder")));
        const QImage empty = v.viewport()->grab().toImage();
        m_model->setRootItem(QELFileSystem::getInstance());
        // removeAll empties the file system, and the root is set again so the model shows the
        // empty list.
        QELFileSystem::getInstance()->removeAll();
        m_model->setRootItem(QELFileSystem::getInstance());
        const QImage noVaults = v.viewport()->grab().toImage();
        // Light grey text around the middle only when empty, and a
        // different text for the vault list.
        auto greyInMiddle = [](const QImage &img) {
            int n = 0;
            // A band of 30 rows centred on the middle, over the left half only: for a viewport h
            // pixels high, rows h/2 - 15 up to h/2 + 14.
            for (int y = img.height() / 2 - 15; y < img.height() / 2 + 15; ++y)
                for (int x = 0; x < img.width() / 2; ++x)
                    if (img.pixelColor(x, y) == QColor(Qt::lightGray))
                        ++n;
            return n;
        };
        QCOMPARE(greyInMiddle(full), 0);
        QVERIFY(greyInMiddle(empty) > 50);
        QVERIFY(greyInMiddle(noVaults) > 50);
        // The two empty images differ because emptyHint(true) and emptyHint(false) give different
        // texts.
        QVERIFY(empty != noVaults);
        QCOMPARE(QELView::emptyHint(true), QString("Add a vault here"));
        QCOMPARE(QELView::emptyHint(false), QString("Add a file or create a folder here"));
    }
};

QTEST_MAIN(TestQELItemViews)
#include "tst_qelitemviews.moc"
