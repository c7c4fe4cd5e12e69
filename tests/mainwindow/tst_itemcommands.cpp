// The main window's item commands offscreen: which items a selection names,
// the actions' states, the vault status line, Add File(s) and Save File(s)
// to as a user runs them, and the end of a batch after a lock.

#include <QtTest>

#include <QAbstractTableModel>
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeView>

#include "browser/qelfilesystemmodel.h"
#include "core/fileutils.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/actionstates.h"
#include "mainwindow/itemselection.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/vaultstatus.h"
#include "support/testsupport.h"
#include "support/windowviews.h"

using WindowViews::selectItems;
using WindowViews::show;

using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{
} // namespace

// Each test gets a fresh temporary folder and window from init() and loses both in cleanup().
// m_boxes collects the text of every message box the window raises, and m_answer, when set, picks
// the button index that box returns.
class TestItemCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectionRules();
    void actionStateTable();
    void clickSetsArchivePathAndStatus();
    void statusText_data();
    void statusText();
    void statusLineFollowsVault();
    void statusLineRightAfterABatch();
    void addLockLoginSaveOut();
    void removalAfterAdding_data();
    void removalAfterAdding();
    void noRemovalOfferAfterRefusal();
    void noWipeWhileTheIndexIsUnwritten();
    void batchEndAfterLock();
    void lockDuringAddAsksNothing();
    void progressIgnoredWhileHidden();

private:
    QELVault *makeVault(const QString &name, bool loaded = true);
    QELFile *fileIn(QELItemContainer *c, const QString &name);

    // Temporary folder owned by the test; every vault folder made by makeVault lives inside it, so
    // it is deleted only after the vaults are removed.
    TestSupport::TempDir *m_dir = nullptr;
    MainWindow *m_window = nullptr;
    QStringList m_boxes;
    // Optional per-test answerer for message boxes. When null, the responder in init() returns 0
    // for single-button boxes and -1, as if the box were closed, for all others.
    std::function<int(const QString &, const QStringList &)> m_answer;
    // Counter that only grows, so each vault made by makeVault gets its own folder: vault1,
    // vault2, and so on.
    int m_n = 0;
};

// Page 1 of the central stack is treated as the browser page. batchEndAfterLock switches to page 0
// to stand for the locked window.
void TestItemCommands::init()
{
    m_dir = new TestSupport::TempDir;
    m_window = new MainWindow;
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    m_boxes.clear();
    // Cleared on every run so a previous test's lambda is never called; several capture that
    // test's locals by reference, such as errorBoxes in removalAfterAdding.
    m_answer = nullptr;
    // The responder replaces real dialogs offscreen. It returns the index of the button pressed,
    // and -1 for a closed box.
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &labels) {
            m_boxes << text;
            if (m_answer)
                return m_answer(text, labels);
            return labels.size() == 1 ? 0 : -1;
        });
}

void TestItemCommands::cleanup()
{
    // The static hooks are cleared before the window goes, so no later code calls lambdas that
    // capture this test object or a finished test's locals.
    MainWindow::setMessageResponder(nullptr);
    MainWindow::setFileChooser(nullptr);
    delete m_window;
    // The vault list is a singleton that outlives the window; emptying it keeps one test's vaults
    // out of the next.
    QELFileSystem::getInstance()->removeAll();
    delete m_dir;
}

QELVault *TestItemCommands::makeVault(const QString &name, bool loaded)
{
    // Pre-increment makes the first folder vault1, not vault0.
    const QString folder = m_dir->path() + "/vault" + QString::number(++m_n);
    QDir().mkpath(folder);
    // Each vault uses AES-256 and the same pattern key; the cast assumes addVault hands back the
    // vault it created.
    auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        name, folder, QELCipherAES256, TestSupport::patternKey()));
    // The heartbeat timer is stopped so it does not fire while the test runs.
    v->heartbeatTimer()->stop();
    v->fileSystemType = FileUtils::QELFileSystemType(1);
    // Tests that need a vault which is not loaded pass false here, as the "Off" vault in
    // actionStateTable does.
    v->setLoaded(loaded);
    return v;
}

QELFile *TestItemCommands::fileIn(QELItemContainer *c, const QString &name)
{
    // addFile gives the new item in container c; its name is set only afterwards, through SetName.
    auto *f = static_cast<QELFile *>(c->addFile());
    f->SetName(name);
    return f;
}

// The selection rule over a fixture: vault V with folder F holding a and b,
// and vault W.
void TestItemCommands::selectionRules()
{
    QELVault *v = makeVault("V");
    QELVault *w = makeVault("W");
    auto *f = static_cast<QELItemContainer *>(v->addFolder("F"));
    QELFile *a = fileIn(f, "a");
    QELFile *b = fileIn(f, "b");
    QELFile *top = fileIn(v, "top");

    // ItemSelection is exercised on its own, without a window. Its fields stand in for the
    // displayed container, each view's selection, the focused folder tree and the contents page.
    ItemSelection s;
    s.displayed = f;
    // With nothing selected, both the current item and the parent fall back to the displayed
    // folder.
    QVERIFY(s.selectedItems().isEmpty());
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(f));
    QCOMPARE(s.parentItem(), f);
    QVERIFY(!s.canCopyItems() && !s.canCutItems());

    // A single file: it becomes the current item, and the displayed folder F stays the parent.
    s.treeViewItems = {a};
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(a));
    QCOMPARE(s.parentItem(), f);
    QVERIFY(s.canCopyItems());

    // A single selected folder is its own parent, so new items would go inside F even while V is
    // displayed.
    s.displayed = v;
    s.treeViewItems = {f};
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(f));
    QCOMPARE(s.parentItem(), f);

    // Two items: the current item falls back to the displayed vault, which is also the parent.
    s.treeViewItems = {f, top};
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(v));
    QCOMPARE(s.parentItem(), static_cast<QELItemContainer *>(v));

    // The folder tree focused: its selection, but the displayed container.
    s.dirViewFocused = true;
    s.dirViewItems = {f};
    QCOMPARE(s.selectedItems(), QList<QELItem *>({f}));
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(v));
    QCOMPARE(s.parentItem(), static_cast<QELItemContainer *>(v));

    // The icon page ignores the details view's leftover rows.
    s.dirViewFocused = false;
    // Page 1 is the icon page, so only listViewItems count; treeViewItems still holds {f, top} and
    // is ignored.
    s.contentsPage = 1;
    s.listViewItems = {};
    QVERIFY(s.selectedItems().isEmpty());
    QCOMPARE(s.parentItem(), static_cast<QELItemContainer *>(v));

    // One vault at the vault list.
    s.displayed = QELFileSystem::getInstance();
    s.listViewItems = {w};
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(w));
    QCOMPARE(s.parentItem(), static_cast<QELItemContainer *>(w));
    // A vault on its own cannot be copied, cut, decrypted or moved home.
    QVERIFY(!s.canCopyItems() && !s.canCutItems());
    QVERIFY(!ItemSelection::canDecrypt({w}));
    QVERIFY(!s.canMoveHome());

    // Two search hits from different folders: the first one's folder.
    s.listViewItems = {top, b};
    QCOMPARE(s.currentItem(), static_cast<QELItem *>(QELFileSystem::getInstance()));
    QCOMPARE(s.parentItem(), static_cast<QELItemContainer *>(v));
    QVERIFY(ItemSelection::canDecrypt({top, b}));
    // An empty list allows neither decrypting nor deleting.
    QVERIFY(!ItemSelection::canDecrypt({}));
    QVERIFY(ItemSelection::canDelete({top, b}));
    QVERIFY(!ItemSelection::canDelete({}));
}

void TestItemCommands::actionStateTable()
{
    QELVault *v = makeVault("V");
    QELVault *off = makeVault("Off", false);
    auto *f = static_cast<QELItemContainer *>(v->addFolder("F"));
    QELFile *a = fileIn(f, "a");
    QELFile *b = fileIn(f, "b");
    QELItemContainer *root = QELFileSystem::getInstance();

    // Builds the inputs as the window would. Copy and cut both follow ItemSelection::canCopy, and
    // search defaults to off.
    auto compute = [](QList<QELItem *> sel, QELItemContainer *shown, bool search = false) {
        ActionStates::Inputs in;
        in.selection = sel;
        in.displayed = shown;
        in.canCopy = in.canCut = ItemSelection::canCopy(sel);
        in.searchShown = search;
        return ActionStates::compute(in);
    };
    // Returns the first name that is not enabled, or an empty string when all are. Comparing the
    // result against QString() therefore prints the failing action's name.
    auto on = [](const ActionStates &s, std::initializer_list<const char *> names) {
        for (const char *n : names) {
            if (!s.isEnabled(n))
                return QString("%1 should be enabled").arg(n);
        }
        return QString();
    };
    // The mirror of on: it returns the first name that is enabled.
    auto off_ = [](const ActionStates &s, std::initializer_list<const char *> names) {
        for (const char *n : names) {
            if (s.isEnabled(n))
                return QString("%1 should be disabled").arg(n);
        }
        return QString();
    };

    // Empty space of a loaded vault folder.
    ActionStates s = compute({}, f);
    QCOMPARE(on(s, {"actionNew_Folder", "actionAdd_Files", "actionVaultProperty",
                    "actionSynchronize", "actionAddSyncPeer", "actionBackupVault"}),
             QString());
    QCOMPARE(off_(s, {"actionDecrypt_File", "actionDeleteItem", "actionRenameItem",
                      "actionRemove_Folder", "actionRemove_Vault", "actionCopyItem"}),
             QString());
    QVERIFY(!s.isVisible("actionRestoreItem") && !s.isVisible("actionOpenInFinder"));
    // A loaded folder's empty space gets one status label; the vault list with nothing selected
    // gets none.
    QCOMPARE(s.statusLabels, 1);
    QVERIFY(!s.touches("actionBackupAllVault"));

    // Nothing selected at the vault list.
    s = compute({}, root);
    QCOMPARE(off_(s, {"actionNew_Folder", "actionAdd_Files", "actionVaultProperty",
                      "actionSynchronize", "actionAddSyncPeer", "actionBackupVault"}),
             QString());
    QCOMPARE(s.statusLabels, 0);

    // One loaded vault at the vault list (not mounted).
    s = compute({v}, root);
    QCOMPARE(on(s, {"actionRemove_Vault", "actionRenameItem", "actionVaultProperty",
                    "actionSynchronize", "actionAddSyncPeer", "actionBackupVault",
                    "actionBackupAllVault", "actionNew_Folder", "actionAdd_Files"}),
             QString());
    QCOMPARE(off_(s, {"actionDecrypt_File", "actionRemove_Folder", "actionCopyItem",
                      "actionCutItem", "actionMoveItem", "actionOpenInFinder"}),
             QString());
    QVERIFY(s.isVisible("actionOpenInFinder"));
    // For a single vault, the state names it as the selected vault and as the item whose
    // statistics are shown, and it asks for local actions to be removed.
    QCOMPARE(s.selectedVault, v);
    QCOMPARE(s.statsFor, static_cast<QELItem *>(v));
    QVERIFY(s.removeLocalActions);

    // One vault that is not loaded.
    s = compute({off}, root);
    QCOMPARE(off_(s, {"actionRenameItem", "actionNew_Folder", "actionAdd_Files",
                      "actionSynchronize", "actionAddSyncPeer"}),
             QString());
    QCOMPARE(s.statsFor, static_cast<QELItem *>(off));

    // One file inside a vault folder.
    s = compute({a}, f);
    QCOMPARE(on(s, {"actionDecrypt_File", "actionRenameItem", "actionDeleteItem",
                    "actionRestoreItem", "actionNew_Folder", "actionAdd_Files", "actionCopyItem"}),
             QString());
    QVERIFY(s.isVisible("actionRestoreItem"));
    QCOMPARE(off_(s, {"actionAddSyncPeer", "actionVaultProperty", "actionRemove_Folder"}),
             QString());
    QVERIFY(!s.touches("actionSynchronize"));

    // One folder.
    s = compute({f}, v);
    QCOMPARE(on(s, {"actionDecrypt_File", "actionRemove_Folder", "actionAddSyncPeer"}), QString());
    QVERIFY(!s.isVisible("actionRestoreItem"));

    // Several files in a folder; several search hits, one of them a vault.
    s = compute({a, b}, f);
    QCOMPARE(on(s, {"actionDecrypt_File", "actionDeleteItem"}), QString());
    QCOMPARE(off_(s, {"actionNew_Folder", "actionAdd_Files", "actionBackupVault",
                      "actionSynchronize", "actionAddSyncPeer", "actionVaultProperty"}),
             QString());
    // Once a vault is among the search hits, decrypt and copy are off even though a file is also
    // selected.
    s = compute({a, v}, f, true);
    QCOMPARE(off_(s, {"actionDecrypt_File", "actionCopyItem"}), QString());
    // Several files while the vault list is shown, without search, still disallow decrypt.
    s = compute({a, b}, root, false);
    QCOMPARE(off_(s, {"actionDecrypt_File"}), QString());
}

// A click with one vault selected remembers it, points the archive path at
// it and writes its status line.
void TestItemCommands::clickSetsArchivePathAndStatus()
{
    QELVault *v = makeVault("Work");
    // The archive path is derived from this path plus the vault id. Here it becomes "/backups/" +
    // id + "/archive/".
    MainWindowState::backupPath = QStringLiteral("/backups");
    show(m_window, QELFileSystem::getInstance());
    selectItems(m_window, {v});
    QCOMPARE(m_window->getSelectedItems(), QList<QELItem *>({v}));
    // An invalid index is passed; the handler works from the selection set by selectItems, as the
    // results below show.
    m_window->on_treeView_clicked(QModelIndex());

    QCOMPARE(m_window->selectedVaultOfSelection(), v);
    QCOMPARE(MainWindowState::archivePath, "/backups/" + v->GetId().toString() + "/archive/");
    QVERIFY(m_window->form()->actionRemove_Vault->isEnabled());
    QVERIFY(!m_window->form()->actionDecrypt_File->isEnabled());
    QVERIFY(m_window->form()->lblVaultStatus->text().startsWith("Work, Vault Protection: "));
    QVERIFY(!m_window->form()->lblVaultStatus->isHidden());
}

void TestItemCommands::statusText_data()
{
    // Worked rows. A total of 0 leaves out the size part but still prints 0.00%. 1073741824 bytes
    // prints as 1024.00 MB. For 1000 of 1001000 bytes, 1001000/1024 = 977.54 KB, and the ratio
    // 0.000999 prints as 0.100% with three decimals. 1 GiB of 100 GiB is 1.00%.
    QTest::addColumn<quint64>("used");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("no disk size") << quint64(5000) << quint64(0)
                                  << "V, Vault Protection: AES\n (0.00% used) (3 items)";
    QTest::newRow("nothing used")
        << quint64(0) << quint64(1073741824)
        << "V, Vault Protection: AES\nSize: 0 KB / 1024.00 MB (0.00% used) (3 items)";
    QTest::newRow("just below a thousandth")
        << quint64(1000) << quint64(1001000)
        << "V, Vault Protection: AES\nSize: 1 KB / 977.54 KB (0.100% used) (3 items)";
    QTest::newRow("1 GiB of 100 GiB")
        << quint64(1073741824) << quint64(107374182400ull)
        << "V, Vault Protection: AES\nSize: 1024.00 MB / 100.00 GB (1.00% used) (3 items)";
}

// VaultStatus::text is a pure function of name, cipher, used and total bytes, and item count, so
// no window is needed.
void TestItemCommands::statusText()
{
    QFETCH(quint64, used);
    QFETCH(quint64, total);
    QFETCH(QString, text);
    QCOMPARE(VaultStatus::text("V", "AES", used, total, 3), text);
}

// Files a, b and c sit at three depths. Stats asked for the deepest folder still report 3 items,
// so the count covers the whole vault. Unloading the vault, or leaving page 1, hides the label.
void TestItemCommands::statusLineFollowsVault()
{
    QELVault *v = makeVault("V");
    auto *f1 = static_cast<QELItemContainer *>(v->addFolder("one"));
    auto *f2 = static_cast<QELItemContainer *>(f1->addFolder("two"));
    fileIn(v, "a");
    fileIn(f1, "b");
    fileIn(f2, "c");
    QLabel *label = m_window->form()->lblVaultStatus;
    m_window->updateVaultStats(f2);
    QVERIFY(label->text().endsWith(" (3 items)"));
    QVERIFY(!label->isHidden());

    v->setLoaded(false);
    m_window->updateVaultStats(f2);
    QVERIFY(label->isHidden());
    v->setLoaded(true);
    m_window->form()->centralStackedWidget->setCurrentIndex(0);
    m_window->updateVaultStats(f2);
    QVERIFY(label->isHidden());
}

// During a batch the status line is brought up to date only now and then (it
// sums up the whole vault); after the batch it counts every file added.
void TestItemCommands::statusLineRightAfterABatch()
{
    // Forty 10-byte files, enough that the status line is updated only now and then during the
    // batch.
    const QString src = m_dir->path() + "/many";
    for (int i = 0; i < 40; ++i)
        makeFile(src + QString("/f%1.txt").arg(i), QByteArray(10, 'x'));
    QELVault *v = makeVault("V");
    show(m_window, v);
    // The chooser ignores whether folders were asked for and always returns the source folder.
    MainWindow::setFileChooser([&](bool) { return QStringList{src}; });
    m_answer = [](const QString &, const QStringList &labels) {
        return labels.size() == 2 ? 0 : -1; // " No " to wiping
    };
    m_window->on_actionAdd_Files_triggered();
    // Add File(s) runs to the end before it returns here, so the transfer is no longer busy.
    QVERIFY(!m_window->isTransferBusy());
    QCOMPARE(v->getVaultItemCount(), 40);
    QVERIFY2(m_window->form()->lblVaultStatus->text().endsWith(" (40 items)"),
             qPrintable(m_window->form()->lblVaultStatus->text()));
}

// The whole road as a user takes it: a folder tree with nested folders,
// empty files and names in other scripts goes in, the window locks, the
// vault is read again at the next login, and Save File(s) to gives the same
// files back.
void TestItemCommands::addLockLoginSaveOut()
{
    const QString src = m_dir->path() + "/My Stuff";
    QVERIFY(TestSupport::makeMixedTree(src));
    const QString loose = m_dir->path() + "/loose.txt";
    makeFile(loose, "loose");

    QELVault *v = makeVault("V");
    // Kept because the vault object is gone after the lock, and the next login re-adds the vault
    // from this folder.
    const QString folder = v->getFullPhysicalVaultPath();
    show(m_window, v);
    // True asks for the destination folder of Save File(s) to; false asks for what Add File(s)
    // encrypts.
    MainWindow::setFileChooser([&](bool folders) {
        return folders ? QStringList{m_dir->path() + "/out"} : QStringList{src, loose};
    });
    m_answer = [](const QString &, const QStringList &labels) {
        return labels.size() == 2 ? 0 : -1; // " No " to wiping
    };
    m_window->on_actionAdd_Files_triggered();
    QVERIFY(!m_window->isTransferBusy());
    QCOMPARE(v->getVaultItemCount(), 5);
    // The originals survive because the wipe question was answered " No ", yet the question was
    // still asked.
    QVERIFY(QFileInfo::exists(src + "/a file.txt"));
    QVERIFY(m_boxes.join("|").contains("completely remove the original"));

    // Lock, then the batch end empties the vault list.
    m_window->on_actionLock_triggered();
    m_window->onCrytoWorkerCompleted();
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);

    // Log in again: the vault is read from its folder.
    auto *again = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        "V", folder, QELCipherAES256, TestSupport::patternKey()));
    again->heartbeatTimer()->stop();
    QCOMPARE(again->load(), 0);
    again->setLoaded(true);
    // The window is put back on page 1, away from the page left by the lock.
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    QCOMPARE(again->getVaultItemCount(), 5);

    show(m_window, again);
    selectItems(m_window, {again->getItem(QStringLiteral("/My Stuff")),
                           again->getItem(QStringLiteral("/loose.txt"))});
    QCOMPARE(m_window->getSelectedItems().size(), 2);
    QCOMPARE(m_window->getParentItem(), static_cast<QELItemContainer *>(again));
    // The destination folder is created before extracting into it.
    QDir().mkpath(m_dir->path() + "/out");
    m_boxes.clear();
    m_window->on_actionDecrypt_File_triggered();
    QVERIFY(
        m_boxes.join("|").contains("Selected files are extracted to: [" + m_dir->path() + "/out]"));

    const QString out = m_dir->path() + "/out/My Stuff";
    // Names, tree shape and bytes must all match the source, including empty files and names in
    // other scripts.
    QCOMPARE(TestSupport::treeListing(out), TestSupport::treeListing(src));
    QCOMPARE(TestSupport::folderBytes(out), TestSupport::folderBytes(src));
    QCOMPARE(readAll(m_dir->path() + "/out/loose.txt"), QByteArray("loose"));
}

// After both wipe questions, only what went into the vault is removed; the
// removal error box's three answers.
void TestItemCommands::removalAfterAdding_data()
{
    // errorAnswers are the answers to successive removal error boxes: 0 tries again, 1 ignores, 2
    // cancels, and -1 is a box closed by the lock. laterRemoved tells whether c.txt, which comes
    // after the failing b.txt, is removed. boxes is the number of error boxes expected.
    QTest::addColumn<QList<int>>("errorAnswers");
    QTest::addColumn<bool>("laterRemoved");
    QTest::addColumn<int>("boxes");
    QTest::newRow("ignore") << QList<int>{1} << true << 1;
    QTest::newRow("cancel") << QList<int>{2} << false << 1;
    QTest::newRow("try again, then ignore") << QList<int>{0, 1} << true << 2;
    QTest::newRow("closed by the lock") << QList<int>{-1} << false << 1;
}

void TestItemCommands::removalAfterAdding()
{
    QFETCH(QList<int>, errorAnswers);
    QFETCH(bool, laterRemoved);
    QFETCH(int, boxes);

    const QString src = m_dir->path() + "/src";
    makeFile(src + "/a.txt", "a");
    makeFile(src + "/b.txt", "b");
    makeFile(src + "/c.txt", "c");
    makeFile(src + "/.hidden", "h");
    QELVault *v = makeVault("V");
    show(m_window, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{src}; });
    int errorBoxes = 0;
    // Error boxes take answers from the list in order, and 1 once it runs out. At the wipe
    // question b.txt is deleted first, so its removal fails. Other two-button boxes get 1.
    m_answer = [&](const QString &text, const QStringList &labels) {
        if (text.contains("can not remove"))
            return errorAnswers.value(errorBoxes++, 1);
        if (text.contains("securely wipe")) {
            QFile::remove(src + "/b.txt"); // its removal will fail
            return 1;
        }
        return labels.size() == 2 ? 1 : -1;
    };
    m_window->on_actionAdd_Files_triggered();
    // Only a, b and c are counted; .hidden is not added, so it is also never removed.
    QCOMPARE(v->getVaultItemCount(), 3);
    QCOMPARE(errorBoxes, boxes);
    // a.txt is removed before b.txt fails, whatever the error answers are.
    QVERIFY(!QFileInfo::exists(src + "/a.txt"));
    QCOMPARE(QFileInfo::exists(src + "/c.txt"), !laterRemoved);
    QCOMPARE(readAll(src + "/.hidden"), QByteArray("h"));
}

// Two files, the second refused at its replace question: the first is in the
// saved index and no removal is offered.
void TestItemCommands::noRemovalOfferAfterRefusal()
{
    // The first run adds two.txt alone, answering 0 to every box, so the second run meets an
    // existing two.txt.
    QELVault *v = makeVault("V");
    const QString one = m_dir->path() + "/one.txt";
    const QString two = m_dir->path() + "/two.txt";
    makeFile(one, "1");
    makeFile(two, "2");
    show(m_window, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{two}; });
    m_answer = [](const QString &, const QStringList &) { return 0; };
    m_window->on_actionAdd_Files_triggered();

    MainWindow::setFileChooser([&](bool) { return QStringList{one, two}; });
    m_boxes.clear();
    // Only the replace question has three buttons; answering 2 refuses replacing. Every other box
    // gets 0.
    m_answer = [](const QString &, const QStringList &labels) {
        return labels.size() == 3 ? 2 : 0; // " No " to replacing
    };
    m_window->on_actionAdd_Files_triggered();
    QVERIFY(!m_boxes.join("|").contains("completely remove"));
    QVERIFY(QFileInfo::exists(one));

    // Unloading and loading again reads the saved index from disk. one.txt must be there from the
    // second run, and two.txt from the first.
    v->unload();
    QCOMPARE(v->load(), 0);
    QVERIFY(v->getItem(QStringLiteral("/one.txt")));
    QVERIFY(v->getItem(QStringLiteral("/two.txt")));
}

// The wipe is agreed to, but the vault's folder cannot be reached when its
// index is to be written: the failure is shown and no original is removed.
void TestItemCommands::noWipeWhileTheIndexIsUnwritten()
{
    const QString src = m_dir->path() + "/src";
    makeFile(src + "/a.txt", "a");
    makeFile(src + "/b.txt", "b");
    QELVault *v = makeVault("V");
    const QString folder = v->getFullPhysicalVaultPath();
    const QString away = m_dir->path() + "/away";
    show(m_window, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{src}; });
    // The vault folder is moved away while the wipe question is open, so the later index write
    // cannot reach it. The answer is still 1.
    m_answer = [&](const QString &text, const QStringList &labels) {
        if (text.contains("securely wipe"))
            QDir().rename(folder, away); // the drive goes before the commit
        return labels.size() == 2 ? 1 : -1;
    };
    m_window->on_actionAdd_Files_triggered();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(m_boxes.join("|").contains("cannot be reached"));
    // The index stays marked unsaved, and both originals are left as they were.
    QVERIFY(v->isSaveNeeded());
    QCOMPARE(readAll(src + "/a.txt"), QByteArray("a"));
    QCOMPARE(readAll(src + "/b.txt"), QByteArray("b"));
}

void TestItemCommands::batchEndAfterLock()
{
    QELVault *v = makeVault("V");
    QELVault *w = makeVault("W");
    fileIn(v, "x");

    // Browser page: nothing changes.
    m_window->onCrytoWorkerCompleted();
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 2);

    // Locked while a batch still runs: nothing until the last one ends.
    m_window->form()->centralStackedWidget->setCurrentIndex(0);
    // Busy calls nest: after two begins and one end the window is still busy, so a batch end
    // unloads nothing. Only after the last end does the batch end empty the list.
    m_window->beginBusy();
    m_window->beginBusy();
    m_window->endBusy();
    m_window->onCrytoWorkerCompleted();
    QVERIFY(v->isLoaded() && w->isLoaded());
    m_window->endBusy();
    m_window->onCrytoWorkerCompleted();
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
}

// The window locks while the first file is encrypted: the batch finishes,
// no removal is offered over the login page, and the vaults are then
// unloaded and the list emptied.
void TestItemCommands::lockDuringAddAsksNothing()
{
    QELVault *v = makeVault("V");
    const QString folder = v->getFullPhysicalVaultPath();
    const QString one = m_dir->path() + "/one.bin";
    const QString two = m_dir->path() + "/two.bin";
    // 4 MiB, so the first file is still being encrypted when progress is reported.
    makeFile(one, QByteArray(4 * 1024 * 1024, '1'));
    makeFile(two, "2");
    show(m_window, v);
    MainWindow::setFileChooser([&](bool) { return QStringList{one, two}; });
    // Every box is answered 1, so any removal offer would be accepted. The check below shows none
    // was made.
    m_answer = [](const QString &, const QStringList &) { return 1; };
    // transfer() is called first, as in progressIgnoredWhileHidden, before its crypto thread is
    // used.
    m_window->transfer();
    bool locked = false;
    // The first progress signal locks the window; the flag keeps later signals from locking again.
    connect(m_window->cryptoThread(), &QELCryptoThread::progress, this, [&](int) {
        if (!locked) {
            locked = true;
            m_window->on_actionLock_triggered();
        }
    });
    m_window->on_actionAdd_Files_triggered();
    QVERIFY(locked);
    QVERIFY(!m_boxes.join("|").contains("completely remove"));
    QVERIFY(QFileInfo::exists(one) && QFileInfo::exists(two));
    // Once the batch finishes, the vaults are unloaded and the list is emptied.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);

    // What the batch added was committed before the vaults went.
    auto *again = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        "V", folder, QELCipherAES256, TestSupport::patternKey()));
    again->heartbeatTimer()->stop();
    QCOMPARE(again->load(), 0);
    // Both files were committed before the vaults went, so a fresh load finds 2 items.
    QCOMPARE(again->getVaultItemCount(), 2);
}

void TestItemCommands::progressIgnoredWhileHidden()
{
    m_window->transfer();
    QELProgressDialog *d = m_window->transferProgress();
    auto *bar = d->findChild<QProgressBar *>("progBarMain");
    QVERIFY(bar);
    // Total, remaining and current sizes are all 100, so a progress value of 50 maps to a bar
    // value of 50.
    d->reset();
    d->setTotalSize(100);
    d->setRemainSize(100);
    d->setCurItemSize(100);
    // While the dialog is hidden, progress is ignored and the bar stays at 0.
    m_window->crypto_progress(50);
    QCOMPARE(bar->value(), 0);
    d->show();
    // Once the dialog is shown, the same call moves the bar to 50.
    m_window->crypto_progress(50);
    QCOMPARE(bar->value(), 50);
    d->close();
}

QTEST_MAIN(TestItemCommands)
#include "tst_itemcommands.moc"
