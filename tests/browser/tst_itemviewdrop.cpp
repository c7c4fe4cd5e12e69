// Where vault items and local files may go: the move rules as a table, the
// drag-move handling of the vault views and the local list over real rows,
// and the drops that follow.

#include <QtTest>

#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

#include "browser/browserhost.h"
#include "browser/itemmoverules.h"
#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qellistview.h"
#include "browser/qeltreeview.h"
#include "browser/qelview.h"
#include "dialogs/qelprogressdialog.h"
#include "vaultfixture.h"

namespace
{
// Records the transfers a drop asks for; copies and decrypts for real.
class RecordingHost : public BrowserHost
{
public:
    // Owned by the host and handed out by progressDialog(), so it lives as long as the host, which
    // cleanup deletes only after the window and its views are gone.
    QELProgressDialog dialog;
    // Every transfer or refusal the views ask for adds one line, and the tests compare the whole
    // list, so both the order and the count of drops matter.
    QStringList log;
    // Stands for a transfer already in progress; while it is true, refuseWhileTransferring refuses
    // and no drop reaches the dropItems or dropFiles methods.
    bool running = false;

    bool canAddFile(const QFileInfo &folder) override { return folder.isDir(); }
    // Logs only the target name, then copies the source to folder/name with QFile::copy, which
    // fails rather than overwrite an existing file.
    bool copyDir(const QString &source, const QString &folder, bool &, const QString &name) override
    {
        log << "copy " + name;
        return QFile::copy(source, folder + "/" + name);
    }
    // The name is only logged; the file written out takes its name from the item itself, which is
    // why localListDrops finds file.txt in the target folder.
    bool decryptItem(QELItem *item, const QString &folder, bool &, const QString &name) override
    {
        log << "decrypt " + name;
        return QELView::extractFileAtPath(item, folder);
    }
    bool confirmFileDelete() override { return true; }
    void setBusy(bool) override {}
    void clearCryptoStop() override {}
    QELProgressDialog *progressDialog() override { return &dialog; }
    void onCrytoWorkerCompleted() override {}
    void onLocalFileSystemChanged(const QString &) override {}
    // A change is committed by saving the vault of the changed container, but only when getVault
    // reports success (0), so the vault's index on disk follows any move.
    void onFileSystemChanged(QELItemContainer *c) override
    {
        QELItem *v = nullptr;
        if (c->getVault(&v) == 0)
            static_cast<QELVault *>(v)->save();
    }
    void syncDirView() override {}
    // Logs "refused" only when it actually refuses, so a single blocked drop leaves exactly one
    // "refused" entry and nothing else.
    bool refuseWhileTransferring() override
    {
        if (running)
            log << "refused";
        return running;
    }
    // Records the request instead of transferring; the line reads "items <paths> -> <container
    // full path>" with " (move)" added for a move, e.g. "items V/Docs/sub -> V/Docs2 (move)".
    void dropItemsOnContainer(QELItemContainer *c, const QStringList &paths, bool move) override
    {
        log << QString("items %1 -> %2%3")
                   .arg(paths.join(","), c->GetFullPath(), move ? " (move)" : "");
    }
    // Keeps only the file names, so the expected lines do not depend on the fixture's temporary
    // folder, e.g. "files drop me.txt -> V".
    void dropFilesOnContainer(QELItemContainer *c, const QStringList &paths, bool move) override
    {
        QStringList names;
        for (const QString &p : paths)
            names << QFileInfo(p).fileName();
        log << QString("files %1 -> %2%3")
                   .arg(names.join(","), c->GetFullPath(), move ? " (move)" : "");
    }
};

// Offers the items only in the program's own format, as a drag from a vault view would; the caller
// owns the returned object, which the tests hold in a QScopedPointer.
QMimeData *itemData(const QStringList &paths)
{
    auto *data = new QMimeData;
    data->setData(QELView::ItemMimeType, QELView::encodeItemPaths(paths));
    return data;
}

// Offers local files only as a URL list, the way a file manager's drag would arrive.
QMimeData *urlData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

// Enters the view and moves over the position: accepted and the action.
QPair<bool, Qt::DropAction> dragOver(QAbstractItemView *view, const QPoint &pos, QMimeData *data,
                                     Qt::KeyboardModifiers mods)
{
    // The enter comes first, as in a real drag, so the view has seen the start of the drag before
    // it handles the move.
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    // A new QEvent starts out accepted, so the flag is cleared here; afterwards it is set only if
    // the view's handler accepts the move.
    move.ignore();
    QCoreApplication::sendEvent(view->viewport(), &move);
    // Leaving ends the drag for the application as well.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(view->viewport(), &leave);
    // Read after the leave, which touches only its own event, so this is still the view's decision
    // on the move.
    return {move.isAccepted(), move.dropAction()};
}

// Enter and then drop at the same point, with no move event in between; the outcome shows only in
// the host's log or in the files written.
void dropAt(QAbstractItemView *view, const QPoint &pos, QMimeData *data, Qt::KeyboardModifiers mods)
{
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(view->viewport(), &drop);
}
} // namespace

// Each test gets a fresh window holding the three vault views, all on the one shared file-system
// model, built in init and torn down in cleanup.
class TestItemViewDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transferRule_data();
    void transferRule();
    void localRule_data();
    void localRule();
    void sameProtection();

    void vaultDragMove_data();
    void vaultDragMove();
    void dropsReachTheHost();
    void localListDrops();

private:
    QPoint rowPos(QAbstractItemView *view, QELItem *item) const;
    QPoint emptyPos(QAbstractItemView *view) const;

    // Owns the vault files on disk; deleted last in cleanup, after everything that points into its
    // vaults.
    VaultFixture *m_fx = nullptr;
    QWidget *m_window = nullptr;
    QELTreeView *m_tree = nullptr;
    QELTreeView *m_dir = nullptr;
    QELListView *m_list = nullptr;
    RecordingHost *m_host = nullptr;
    // The vault shown in the views: Docs (holding sub), Docs2 and file.txt.
    QELVault *m_v = nullptr;
    // A second vault marked not loaded, used to check that such a vault takes no drop.
    QELVault *m_off = nullptr;
};

void TestItemViewDrop::init()
{
    m_fx = new VaultFixture;
    m_v = m_fx->vault("V");
    QELItemContainer *docs = m_fx->folder(m_v, "Docs");
    m_fx->folder(docs, "sub");
    m_fx->folder(m_v, "Docs2");
    m_fx->file(m_v, "file.txt", "f");
    m_off = m_fx->vault("Off");
    // Left unloaded so that dropsReachTheHost can drop onto it from the vault list.
    m_off->setLoaded(false);

    m_host = new RecordingHost;
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_tree = new QELTreeView;
    m_tree->setObjectName("treeView");
    m_dir = new QELTreeView;
    m_dir->setObjectName("dirView");
    m_list = new QELListView;
    m_list->setObjectName("listView");
    // The model is shared by every view, and its root is V, so the top-level rows are V's
    // children.
    QELFileSystemModel *model = QELFileSystemModel::getInstance(nullptr);
    model->setRootItem(m_v);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_tree), static_cast<QAbstractItemView *>(m_dir),
          static_cast<QAbstractItemView *>(m_list)}) {
        view->setModel(model);
        layout->addWidget(view);
    }
    // The views reach the host through mainWindow when they decide on or carry out a drop.
    m_tree->mainWindow = m_host;
    m_dir->mainWindow = m_host;
    m_list->mainWindow = m_host;
    m_window->resize(600, 900);
    m_window->show();
    // Waiting for the window to be exposed gives the views real geometry, so visualRect in rowPos
    // yields points inside the rows.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestItemViewDrop::cleanup()
{
    // The views point at the host through mainWindow, so the window and the views it owns go
    // first, then the host, then the vault files.
    delete m_window;
    delete m_host;
    delete m_fx;
}

// Looks only at the model's top-level rows, so it finds direct children of the shown root; it
// returns a null point when the item has no row.
QPoint TestItemViewDrop::rowPos(QAbstractItemView *view, QELItem *item) const
{
    QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, 0);
        if (QELFileSystemModel::itemOfIndex(index) == item)
            return view->visualRect(index).center();
    }
    return {};
}

// Five pixels in from the bottom-right corner; with only a few rows in a view of this height, no
// row lies under that point.
QPoint TestItemViewDrop::emptyPos(QAbstractItemView *view) const
{
    return QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5);
}

// Paths are vault-relative strings; the cases show that a name prefix counts only at a separator
// ("V/Docs" may go into "V/Docs2") and that letter case is compared as written.
void TestItemViewDrop::transferRule_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("into itself") << "V/Docs"
                                 << "V/Docs" << false;
    QTest::newRow("below itself") << "V/Docs"
                                  << "V/Docs/sub" << false;
    QTest::newRow("where it is") << "V/Docs/a"
                                 << "V/Docs" << false;
    // Its parent is already V, so the move would change nothing, like "where it is".
    QTest::newRow("a vault's child into the vault") << "V/a"
                                                    << "V" << false;
    QTest::newRow("sibling extending the name") << "V/Docs"
                                                << "V/Docs2" << true;
    QTest::newRow("sibling that the name extends") << "V/Docs2"
                                                   << "V/Docs" << true;
    QTest::newRow("up one level") << "V/Docs/a"
                                  << "V" << true;
    QTest::newRow("other vault") << "V/Docs"
                                 << "W" << true;
    QTest::newRow("other vault's like-named folder") << "V/Docs/a"
                                                     << "W/Docs" << true;
    QTest::newRow("letter case differs") << "V/docs/a"
                                         << "V/Docs" << true;
}

void TestItemViewDrop::transferRule()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    // A single path is checked alone, then behind "X/ok", whose parent X matches no target here,
    // so the set's answer is decided by the tabled path.
    QCOMPARE(ItemMoveRules::canTransferInto(path, target), allowed);
    // One refused entry refuses the whole set.
    QCOMPARE(ItemMoveRules::canTransferAllInto({"X/ok", path}, target), allowed);
}

// Absolute local paths; a trailing slash on the dragged path still counts as the same folder, and
// "/a/Dx" is allowed because only whole path parts are compared.
void TestItemViewDrop::localRule_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("onto itself") << QStringList{"/a/D"} << "/a/D" << false;
    QTest::newRow("below itself") << QStringList{"/a/D"} << "/a/D/x" << false;
    QTest::newRow("trailing slash") << QStringList{"/a/D/"} << "/a/D/x" << false;
    QTest::newRow("name extends the dragged one") << QStringList{"/a/D"} << "/a/Dx" << true;
    QTest::newRow("parent") << QStringList{"/a/D"} << "/a" << true;
    // "/b" alone would be allowed, so the refusal comes from "/a/D" landing below itself.
    QTest::newRow("second path refused") << QStringList{"/b", "/a/D"} << "/a/D/x" << false;
}

void TestItemViewDrop::localRule()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, folder);
    QFETCH(bool, allowed);
    QCOMPARE(ItemMoveRules::canDropLocalInto(paths, folder), allowed);
}

// "Same" uses the fixture's default key and cipher and so matches V; a different key or a
// different cipher each breaks the match, and so does the vault list.
void TestItemViewDrop::sameProtection()
{
    QELVault *same = m_fx->vault("Same");
    QELVault *otherKey = m_fx->vault("Key", TestSupport::patternKey(8));
    QELVault *otherCipher = m_fx->vault("Cipher", VaultFixture::key(), QELCipherAES256);
    QELItem *docs = m_v->getItem("/Docs");
    QVERIFY(ItemMoveRules::sameProtection(docs, m_v));
    QVERIFY(ItemMoveRules::sameProtection(docs, same));
    QVERIFY(!ItemMoveRules::sameProtection(docs, otherKey));
    QVERIFY(!ItemMoveRules::sameProtection(docs, otherCipher));
    QVERIFY(!ItemMoveRules::sameProtection(docs, QELFileSystem::getInstance()));
}

// One row per drag: the view, the row under the cursor, the dragged item paths (empty for a local
// file drag), whether Shift is held, and whether the view should accept.
void TestItemViewDrop::vaultDragMove_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("over"); // a child of V, or "" for empty space
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("accepted");

    const QStringList docs{"V/Docs"};
    // The tree and list views get the same cases; the dir view's differing rule for empty space is
    // tabled separately below.
    for (const QString view : {"treeView", "listView"}) {
        QTest::newRow(qPrintable(view + ": onto itself"))
            << view << "Docs" << docs << false << false;
        QTest::newRow(qPrintable(view + ": onto the sibling Docs2"))
            << view << "Docs2" << docs << false << true;
        QTest::newRow(qPrintable(view + ": with Shift")) << view << "Docs2" << docs << true << true;
        // A file is not a container, so the target falls back to the shown vault V; Docs is
        // already there and is refused, while V/Docs/sub two rows down is allowed into V.
        QTest::newRow(qPrintable(view + ": over a file, already in the shown vault"))
            << view << "file.txt" << docs << false << false;
        QTest::newRow(qPrintable(view + ": empty space, already in the shown vault"))
            << view << "" << docs << false << false;
        QTest::newRow(qPrintable(view + ": from elsewhere onto empty space"))
            << view << "" << QStringList{"V/Docs/sub"} << false << true;
        // V/Docs2 dropped onto Docs2 goes into itself, and one refused path refuses the whole set
        // even though V/Docs/sub alone would be allowed.
        QTest::newRow(qPrintable(view + ": one of several refused"))
            << view << "Docs2" << QStringList{"V/Docs/sub", "V/Docs2"} << false << false;
        QTest::newRow(qPrintable(view + ": local files anywhere"))
            << view << "file.txt" << QStringList() << false << true;
    }
    // Unlike the other two views, the dir view refuses empty space even for items from another
    // folder, yet it accepts a folder row.
    QTest::newRow("dirView: empty space") << "dirView"
                                          << "" << QStringList{"V/Docs/sub"} << false << false;
    QTest::newRow("dirView: onto a folder row")
        << "dirView"
        << "Docs2" << QStringList{"V/Docs/sub"} << false << true;
}

void TestItemViewDrop::vaultDragMove()
{
    QFETCH(QString, view);
    QFETCH(QString, over);
    QFETCH(QStringList, items);
    QFETCH(bool, shift);
    QFETCH(bool, accepted);
    QAbstractItemView *v = view == "treeView"  ? static_cast<QAbstractItemView *>(m_tree)
                           : view == "dirView" ? static_cast<QAbstractItemView *>(m_dir)
                                               : static_cast<QAbstractItemView *>(m_list);
    // Items inside a vault are looked up by a path that starts with "/".
    QELItem *under = over.isEmpty() ? nullptr : m_v->getItem("/" + over);
    const QPoint pos = under ? rowPos(v, under) : emptyPos(v);
    // A null point means the row was not found, which would make the check meaningless.
    QVERIFY(!pos.isNull());
    // With no item paths the drag carries the fixture's own folder as a local URL.
    QScopedPointer<QMimeData> data(items.isEmpty() ? urlData({m_fx->path()}) : itemData(items));
    const auto result = dragOver(v, pos, data.data(), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(result.first, accepted);
    // When accepted, Shift selects MoveAction and no modifier selects CopyAction.
    if (accepted)
        QCOMPARE(result.second, shift ? Qt::MoveAction : Qt::CopyAction);
    if (under) {
        // The row under the cursor is marked, alone.
        QCOMPARE(QELFileSystemModel::itemOfIndex(v->currentIndex()), under);
        // Collected as a set because selectedIndexes can list several columns of one row.
        QSet<int> rows;
        for (const QModelIndex &index : v->selectionModel()->selectedIndexes())
            rows << index.row();
        QCOMPARE(rows, QSet<int>({v->currentIndex().row()}));
    }
}

// A drop where the drag was accepted hands the transfer to the host with
// the container under the cursor; where it was refused nothing happens;
// while a transfer runs, nothing starts.
void TestItemViewDrop::dropsReachTheHost()
{
    // Each drop below is traced against the log: the Shift drop on Docs2 moves, the list drop over
    // file.txt falls back to V, Docs onto itself and the dir view's empty space log nothing, and
    // the local file lands in V.
    QScopedPointer<QMimeData> items(itemData({"V/Docs/sub"}));
    dropAt(m_tree, rowPos(m_tree, m_v->getItem("/Docs2")), items.data(), Qt::ShiftModifier);
    // After a Shift drop the view's moveOnDrop flag is set.
    QVERIFY(m_tree->moveOnDrop);
    dropAt(m_list, rowPos(m_list, m_v->getItem("/file.txt")), items.data(), Qt::NoModifier);
    QScopedPointer<QMimeData> self(itemData({"V/Docs"}));
    dropAt(m_tree, rowPos(m_tree, m_v->getItem("/Docs")), self.data(), Qt::NoModifier);
    dropAt(m_dir, emptyPos(m_dir), items.data(), Qt::NoModifier);
    const QString local = m_fx->path() + "/drop me.txt";
    TestSupport::makeFile(local, "x");
    QScopedPointer<QMimeData> files(urlData({local}));
    dropAt(m_tree, emptyPos(m_tree), files.data(), Qt::NoModifier);
    // With a transfer marked as running, the same accepted file drop only produces "refused".
    m_host->running = true;
    dropAt(m_tree, emptyPos(m_tree), files.data(), Qt::NoModifier);
    QCOMPARE(m_host->log,
             QStringList({"items V/Docs/sub -> V/Docs2 (move)", "items V/Docs/sub -> V",
                          "files drop me.txt -> V", "refused"}));

    // A vault that is not loaded takes nothing.
    QELFileSystemModel::getInstance(nullptr)->setRootItem(QELFileSystem::getInstance());
    // Cleared so that a refusal cannot hide whether the unloaded vault accepts the drop.
    m_host->running = false;
    m_host->log.clear();
    // With the vault list as root, Off has its own row.
    dropAt(m_tree, rowPos(m_tree, m_off), files.data(), Qt::NoModifier);
    QVERIFY(m_host->log.isEmpty());
    // Puts the shared model back on V, the root the other tests start from.
    QELFileSystemModel::getInstance(nullptr)->setRootItem(m_v);
}

// The local list: vault items are decrypted into the folder under the
// cursor (a file row stands for the folder shown), local files copied, and
// a folder never goes into itself.
void TestItemViewDrop::localListDrops()
{
    // A real folder on disk holding a subfolder and one loose file, shown by a local tree view
    // added to the window.
    const QString base = m_fx->path() + "/disk";
    QDir().mkpath(base + "/into");
    TestSupport::makeFile(base + "/loose.txt", "l");
    // Parented to the window, so cleanup deletes it with the window; the new view is owned through
    // the layout.
    auto *model = new LocalFileSystemModel(m_window);
    model->setObjectName("LocalFileSystemModel");
    model->setRootPath(base);
    auto *local = new QELTreeView;
    local->setObjectName("fsTreeView");
    m_window->layout()->addWidget(local);
    local->setModel(model);
    local->mainWindow = m_host;
    // Waits until the layout has given the new view room, otherwise the row centres from
    // visualRect could fall outside the viewport.
    QTRY_VERIFY(local->isVisible() && local->viewport()->height() > 20);
    // Finds a top-level row of the local model by file name and returns its centre, or a null
    // point if there is none.
    auto posOf = [&](const QString &name) {
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            if (model->fileInfo(index).fileName() == name)
                return local->visualRect(index).center();
        }
        return QPoint();
    };

    QScopedPointer<QMimeData> items(itemData({"V/file.txt"}));
    QVERIFY(dragOver(local, posOf("into"), items.data(), Qt::NoModifier).first);
    // Dropping on the folder row decrypts the vault file into that folder.
    dropAt(local, posOf("into"), items.data(), Qt::NoModifier);
    QCOMPARE(TestSupport::readAll(base + "/into/file.txt"), QByteArray("f"));
    // A file row stands for the folder shown, so the same item is decrypted into base and logged a
    // second time.
    dropAt(local, posOf("loose.txt"), items.data(), Qt::NoModifier);
    QCOMPARE(TestSupport::readAll(base + "/file.txt"), QByteArray("f"));

    QScopedPointer<QMimeData> itself(urlData({base + "/into"}));
    // The folder dragged onto its own row is refused by the local move rule.
    QVERIFY(!dragOver(local, posOf("into"), itself.data(), Qt::NoModifier).first);
    const QString outside = m_fx->path() + "/outside.txt";
    TestSupport::makeFile(outside, "o");
    QScopedPointer<QMimeData> files(urlData({outside}));
    // A local file is handed to copyDir, which logs "copy outside.txt" and writes it into the
    // folder under the cursor.
    dropAt(local, posOf("into"), files.data(), Qt::NoModifier);
    QCOMPARE(TestSupport::readAll(base + "/into/outside.txt"), QByteArray("o"));
    QCOMPARE(m_host->log,
             QStringList({"decrypt file.txt", "decrypt file.txt", "copy outside.txt"}));
    // The vault keeps what was only copied out.
    QVERIFY(m_v->getItem("/file.txt"));
}

QTEST_MAIN(TestItemViewDrop)
#include "tst_itemviewdrop.moc"
