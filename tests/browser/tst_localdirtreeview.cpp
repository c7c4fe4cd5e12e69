// The local folder tree: drops of vault items (decrypted into the folder) and
// of local files (copied or moved), and drags of the current folder.

#include <QtTest>

#include <QDrag>
#include <QFileSystemModel>
#include <QMimeData>

#include "browser/browserhost.h"
#include "browser/localdirtreemodel.h"
#include "browser/localdirtreeview.h"
#include "browser/qelview.h"
#include "dialogs/qelprogressdialog.h"
#include "vaultfixture.h"

namespace
{
// One fixed timestamp passed to every fixture file the vault tests create.
const QDateTime T1 = QDateTime::fromSecsSinceEpoch(1600000000);

// The window's side of a drop, kept simple: copyDir copies like the window's
// does and, like it, leaves hidden entries out.
class FakeHost : public BrowserHost
{
public:
    // The dialog that progressDialog() hands out; maybeCancel cancels it so the view sees the
    // transfer being stopped.
    QELProgressDialog dialog;
    // The reply confirmFileDelete gives; tests set it to false to check that a declined move keeps
    // its source.
    bool deleteAnswer = true;
    // Counts confirmFileDelete calls. The tests expect one per drop of vault items but one per
    // copied entry for local files: two for a.txt and b.txt.
    int deleteQuestions = 0;
    // Counts canAddFile calls; dragMoveWritesNothing expects zero, so hovering never asks the host
    // about the folder.
    int canAddCalls = 0;
    // The default of -1 never matches, because calls starts at 0 and only grows.
    int cancelAt = -1; // cancel during this transfer call (0-based)
    // Transfer calls so far, compared with cancelAt before it is incremented.
    int calls = 0;
    QList<QELItemContainer *> changed;
    // Transfer calls and the completion, in order, such as "decrypt a", "copy b.txt", "completed";
    // tests compare the whole list.
    QStringList log;
    // Last value given to setBusy; after a drop the tests expect false.
    bool busy = false;

    // Accepts any existing, writable folder and counts the question.
    bool canAddFile(const QFileInfo &folder) override
    {
        ++canAddCalls;
        return folder.isDir() && folder.isWritable();
    }
    // Logs the name before maybeCancel, so a call that cancels still appears in the log, and then
    // copies anyway into folder/name. The unnamed bool is ignored.
    bool copyDir(const QString &source, const QString &folder, bool &, const QString &name) override
    {
        log << "copy " + name;
        maybeCancel();
        return copyTree(source, folder + "/" + name);
    }
    // Same order as copyDir: log, maybe cancel, then extract the item into folder with
    // QELView::extractFileAtPath. The name is only logged.
    bool decryptItem(QELItem *item, const QString &folder, bool &, const QString &name) override
    {
        log << "decrypt " + name;
        maybeCancel();
        return QELView::extractFileAtPath(item, folder);
    }
    bool confirmFileDelete() override
    {
        ++deleteQuestions;
        return deleteAnswer;
    }
    void setBusy(bool b) override { busy = b; }
    void clearCryptoStop() override {}
    QELProgressDialog *progressDialog() override { return &dialog; }
    void onCrytoWorkerCompleted() override { log << "completed"; }
    void onLocalFileSystemChanged(const QString &) override {}
    // Records the container and, when getVault returns 0 and fills v, saves that vault, so a later
    // unload and load reads what the drop left behind.
    void onFileSystemChanged(QELItemContainer *c) override
    {
        changed << c;
        QELItem *v = nullptr;
        if (c->getVault(&v) == 0)
            static_cast<QELVault *>(v)->save();
    }
    void syncDirView() override {}

private:
    // Cancels the dialog on the call whose 0-based index equals cancelAt; with cancelAt 1 it is
    // the second transfer, which is already logged and still runs.
    void maybeCancel()
    {
        if (calls++ == cancelAt)
            dialog.cancel();
    }
    // A file goes through QFile::copy; a folder is created with mkpath and each entry is copied
    // into it recursively, stopping at the first failure. The entry filter lacks QDir::Hidden, so
    // entries such as .git are skipped.
    static bool copyTree(const QString &src, const QString &dst)
    {
        const QFileInfo fi(src);
        if (!fi.isDir())
            return QFile::copy(src, dst);
        QDir().mkpath(dst);
        for (const QFileInfo &e : QDir(src).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (!copyTree(e.filePath(), dst + "/" + e.fileName()))
                return false;
        return true;
    }
};

// Exposes the protected drag handlers so tests can send hand-made events, and records drags
// instead of running them.
class View : public LocalDirTreeView
{
public:
    using LocalDirTreeView::dragMoveEvent;
    using LocalDirTreeView::dropEvent;
    // URLs carried by the last drag that was started.
    QList<QUrl> dragged;
    int drags = 0;

protected:
    // Instead of executing the drag, counts it, keeps its URLs and deletes the QDrag.
    void execDrag(QDrag *drag) override
    {
        ++drags;
        dragged = drag->mimeData()->urls();
        delete drag;
    }
};

} // namespace

class TestLocalDirTreeView : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for each test in init and deleted in cleanup: a temp folder holding target and
    // other, a model over it, the view and the host.
    TestSupport::TempDir *m_disk = nullptr;
    QFileSystemModel *m_model = nullptr;
    View *m_view = nullptr;
    FakeHost *m_host = nullptr;

    // The view's viewport position of a folder, once the model has read it.
    QPoint posOf(const QString &path)
    {
        // The model reads folders in the background, so expand and wait, up to 200 rounds of 10
        // ms, until the folder gets a valid rect; after that the index is used as it stands.
        QModelIndex index;
        for (int i = 0; i < 200 && !m_view->visualRect(index = m_model->index(path)).isValid();
             ++i) {
            m_view->expandAll();
            QTest::qWait(10);
        }
        // Scrolling first keeps the returned centre inside the viewport.
        m_view->scrollTo(index);
        return m_view->visualRect(index).center();
    }

    // Drops data at the centre of target, offering both copy and move, and returns whether the
    // view accepted it.
    bool drop(const QString &target, QMimeData *data, Qt::KeyboardModifiers mods)
    {
        QDropEvent e(posOf(target), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
        // Events start out accepted; clearing the flag makes the result the view's own answer.
        e.ignore();
        m_view->dropEvent(&e);
        return e.isAccepted();
    }

private slots:
    // Waits until both folders are listed, so posOf can find them.
    void init()
    {
        m_disk = new TestSupport::TempDir;
        QDir().mkpath(m_disk->file("target"));
        QDir().mkpath(m_disk->file("other"));
        m_model = new QFileSystemModel;
        // Folders only, hidden ones included.
        m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
        m_model->setRootPath(m_disk->path());
        m_view = new View;
        m_host = new FakeHost;
        // The view reaches the host through mainWindow for every drop.
        m_view->mainWindow = m_host;
        m_view->setModel(m_model);
        m_view->setRootIndex(m_model->index(m_disk->path()));
        m_view->resize(400, 600);
        m_view->show();
        QTRY_VERIFY(m_model->rowCount(m_model->index(m_disk->path())) >= 2);
    }
    void cleanup()
    {
        delete m_view;
        delete m_model;
        delete m_host;
        delete m_disk;
    }

    // shift means a move, answer is the reply to the delete question, and deleted says whether the
    // dropped items must be gone from the vault; a copy never asks, so its answer goes unused.
    void vaultItemsAreDecrypted_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("copy") << false << true << false;
        QTest::newRow("move, yes") << true << true << true;
        QTest::newRow("move, no") << true << false << false;
    }
    // Drops folder F, x.bin and V/nope, which matches no item. The listing holds only F and x.bin,
    // so the unknown path is skipped. A move asks once for the whole drop and removes the items
    // only on yes; stays.txt was never dropped and remains.
    void vaultItemsAreDecrypted()
    {
        QFETCH(bool, shift);
        QFETCH(bool, answer);
        QFETCH(bool, deleted);
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELItemContainer *f = fx.folder(v, "F");
        fx.file(f, "one.txt", "1", T1);
        fx.file(f, "two.txt", "22", T1);
        fx.file(v, "x.bin", "xxx", T1);
        fx.file(v, "stays.txt", "s", T1);
        // Saved so that the unload and load at the end start from a known index.
        QCOMPARE(v->save(), 0);
        m_host->deleteAnswer = answer;

        QMimeData data;
        data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"V/F", "V/x.bin", "V/nope"}));
        QVERIFY(drop(m_disk->file("target"), &data, shift ? Qt::ShiftModifier : Qt::NoModifier));
        // Shift on the drop is what sets moveOnDrop.
        QCOMPARE(m_view->moveOnDrop, shift);
        QCOMPARE(TestSupport::treeListing(m_disk->file("target")),
                 (QStringList{"F/", "F/one.txt", "F/two.txt", "x.bin"}));
        QCOMPARE(TestSupport::readAll(m_disk->file("target/F/two.txt")), QByteArray("22"));
        QCOMPARE(m_host->deleteQuestions, shift ? 1 : 0);
        QVERIFY(!m_host->busy);

        // What the vault holds, as its saved index says.
        v->unload();
        // Reloading shows that removals reached the saved index, which the host's
        // onFileSystemChanged writes.
        QCOMPARE(v->load(), 0);
        QELFileSystem *fs = QELFileSystem::getInstance();
        QCOMPARE(fs->findItemByPath("V/F") == nullptr, deleted);
        QCOMPARE(fs->findItemByPath("V/x.bin") == nullptr, deleted);
        QVERIFY(fs->findItemByPath("V/stays.txt"));
    }

    // The cancel comes during b: a finished and was removed from the vault; b, though decrypted,
    // and c, never tried, both stay. The log ends after b, so c is never started.
    void cancelKeepsUnfinishedItems()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        for (const char *n : {"a", "b", "c"})
            fx.file(v, n, n, T1);
        m_host->cancelAt = 1;
        QMimeData data;
        data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"V/a", "V/b", "V/c"}));
        QVERIFY(drop(m_disk->file("target"), &data, Qt::ShiftModifier));
        QCOMPARE(m_host->log, (QStringList{"decrypt a", "decrypt b", "completed"}));
        QELFileSystem *fs = QELFileSystem::getInstance();
        QVERIFY(!fs->findItemByPath("V/a"));
        QVERIFY(fs->findItemByPath("V/b"));
        QVERIFY(fs->findItemByPath("V/c"));
    }

    // An empty path, an unknown item and an unknown vault all resolve to nothing: the drop is
    // refused, nothing is asked or written, and the vault remains.
    void payloadWithoutItemsDoesNothing()
    {
        VaultFixture fx;
        fx.vault("V");
        QMimeData data;
        data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"", "V/none", "Other/x"}));
        QVERIFY(!drop(m_disk->file("target"), &data, Qt::ShiftModifier));
        QVERIFY(m_host->log.isEmpty());
        QCOMPARE(m_host->deleteQuestions, 0);
        QVERIFY(TestSupport::treeListing(m_disk->file("target")).isEmpty());
        QVERIFY(QELFileSystem::getInstance()->findItemByPath("V"));
    }

    // already.txt already lies in the target and gone.txt does not exist, so neither gets a copy
    // call. Each of the two moved files gets its own delete question, and both then vanish from
    // other.
    void localFilesAreCopiedOrMoved()
    {
        TestSupport::makeFile(m_disk->file("other/a.txt"), "A");
        TestSupport::makeFile(m_disk->file("other/b.txt"), "B");
        TestSupport::makeFile(m_disk->file("target/already.txt"), "here");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_disk->file("other/a.txt")),
                      QUrl::fromLocalFile(m_disk->file("target/already.txt")),
                      QUrl::fromLocalFile(m_disk->file("other/gone.txt")),
                      QUrl::fromLocalFile(m_disk->file("other/b.txt"))});
        m_host->deleteAnswer = true;
        QVERIFY(drop(m_disk->file("target"), &data, Qt::ShiftModifier));
        QCOMPARE(m_host->log, (QStringList{"copy a.txt", "copy b.txt", "completed"}));
        QCOMPARE(m_host->deleteQuestions, 2);
        QCOMPARE(TestSupport::treeListing(m_disk->file("target")),
                 (QStringList{"a.txt", "already.txt", "b.txt"}));
        QVERIFY(TestSupport::treeListing(m_disk->file("other")).isEmpty());
    }

    void declinedDeleteKeepsSource()
    {
        TestSupport::makeFile(m_disk->file("other/a.txt"), "A");
        m_host->deleteAnswer = false;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_disk->file("other/a.txt"))});
        QVERIFY(drop(m_disk->file("target"), &data, Qt::ShiftModifier));
        QVERIFY(QFileInfo::exists(m_disk->file("other/a.txt")));
        QVERIFY(QFileInfo::exists(m_disk->file("target/a.txt")));
    }

    // deleteAnswer keeps its default of true, so only the view's handling can leave the source in
    // place.
    void hiddenFilesSurviveFolderMove()
    {
        TestSupport::makeFile(m_disk->file("other/Proj/main.c"), "int main;");
        TestSupport::makeFile(m_disk->file("other/Proj/.git/config"), "secret history");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_disk->file("other/Proj"))});
        QVERIFY(drop(m_disk->file("target"), &data, Qt::ShiftModifier));
        QCOMPARE(m_host->deleteQuestions, 1);
        // The copy left the hidden folder out: the source must stay.
        QCOMPARE(TestSupport::readAll(m_disk->file("other/Proj/.git/config")),
                 QByteArray("secret history"));
    }

    // A folder dropped onto itself or onto its own subfolder is refused before any copy starts.
    void folderOntoItselfIsRefused()
    {
        QDir().mkpath(m_disk->file("target/sub"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_disk->file("target"))});
        QVERIFY(!drop(m_disk->file("target"), &data, Qt::NoModifier));
        QVERIFY(!drop(m_disk->file("target/sub"), &data, Qt::NoModifier));
        QVERIFY(m_host->log.isEmpty());
    }

    // Twenty hover events alternate Shift and move 0 to 2 pixels. Each is accepted, as a move with
    // Shift and a copy without. None calls canAddFile or touches the target, as its listing and
    // modification time show.
    void dragMoveWritesNothing()
    {
        const QString target = m_disk->file("target");
        const QDateTime before = QFileInfo(target).lastModified();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_disk->file("other"))});
        const QPoint pos = posOf(target);
        for (int i = 0; i < 20; ++i) {
            QDragMoveEvent e(pos + QPoint(i % 3, 0), Qt::CopyAction | Qt::MoveAction, &data,
                             Qt::LeftButton, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            e.ignore();
            m_view->dragMoveEvent(&e);
            QVERIFY(e.isAccepted());
            QCOMPARE(e.dropAction(), i % 2 ? Qt::MoveAction : Qt::CopyAction);
        }
        QCOMPARE(m_host->canAddCalls, 0);
        QVERIFY(TestSupport::treeListing(target).isEmpty());
        QCOMPARE(QFileInfo(target).lastModified(), before);
    }

    // The press makes other current. A 1-pixel move starts nothing, while a move of
    // startDragDistance + 2 starts exactly one drag whose only URL is other as a local file.
    void dragCarriesCurrentFolder()
    {
        const QString other = m_disk->file("other");
        const QPoint pos = posOf(other);
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(QFileInfo(m_model->filePath(m_view->currentIndex())).absoluteFilePath(), other);
        // Below the start distance nothing happens.
        QMouseEvent small(QEvent::MouseMove, pos + QPoint(1, 0), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &small);
        QCOMPARE(m_view->drags, 0);
        QMouseEvent far(QEvent::MouseMove, pos + QPoint(QApplication::startDragDistance() + 2, 0),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &far);
        QCOMPARE(m_view->drags, 1);
        QCOMPARE(m_view->dragged, QList<QUrl>{QUrl::fromLocalFile(other)});
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    // One column; the root "/" reads "/Drive" and other folders show their plain name.
    void treeModelNamesDrives()
    {
        LocalDirTreeModel m;
        m.setRootPath("/");
        QCOMPARE(m.columnCount(), 1);
        QCOMPARE(m.data(m.index("/")).toString(), QString("/Drive"));
        QCOMPARE(m.data(m.index(m_disk->file("other"))).toString(), QString("other"));
    }

    // A right-button press still emits clicked. Return emits doubleClicked, while keypad Enter
    // does not, so the count stays at 1.
    void pressAndReturnReport()
    {
        const QPoint pos = posOf(m_disk->file("other"));
        QSignalSpy clicked(m_view, &QAbstractItemView::clicked);
        QSignalSpy doubled(m_view, &QAbstractItemView::doubleClicked);
        QTest::mousePress(m_view->viewport(), Qt::RightButton, Qt::NoModifier, pos);
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(m_view, Qt::Key_Return);
        QCOMPARE(doubled.count(), 1);
        QTest::keyClick(m_view, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(doubled.count(), 1);
    }
};

QTEST_MAIN(TestLocalDirTreeView)
#include "tst_localdirtreeview.moc"
