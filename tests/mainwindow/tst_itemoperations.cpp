// The main window's operations on vault items offscreen, as a user runs
// them on real vaults: Delete (items and vaults), New and Remove Folder,
// Rename, Copy, Cut, Paste, Move to Folder and the drops on the vault views.
// After each one the vaults are read again from disk and compared whole.

#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelsearchmodel.h"
#include "browser/qelview.h"
#include "browser/vaultfixture.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/vaultfolderremoval.h"
#include "support/testsupport.h"
#include "support/windowviews.h"

using WindowViews::selectItems;
using WindowViews::show;

using TestSupport::makeFile;
using TestSupport::readAll;
using Contents = QMap<QString, QByteArray>;

namespace
{
// The encrypted copies of the files below an item.
QStringList copiesOf(QELItem *item)
{
    QStringList out;
    // A file gives its one physical name straight away. A container recurses into each child in
    // index order, so a folder holding a file and then a subfolder with two files gives three
    // names, the outer file's first. An item that is neither gives an empty list.
    if (auto *f = qobject_cast<QELFile *>(item))
        return {f->getFullPhysicalFileName()};
    if (auto *c = qobject_cast<QELItemContainer *>(item)) {
        for (int i = 0; i < c->getItemCount(); ++i)
            out << copiesOf(c->getItemAt(i));
    }
    return out;
}

QList<QELFileSystemEntry> storedList(const QString &file)
{
    QELFileSystem *root = QELFileSystem::getInstance();
    // readVaultFile fills the singleton's vaultList itself, so the live list is set aside first
    // and put back afterwards. The window's own view of the vaults is left exactly as it was.
    const QList<QELFileSystemEntry> kept = root->vaultList;
    root->vaultList.clear();
    QList<QELFileSystemEntry> read;
    // Only a zero return counts as read. Any other result leaves an empty list, which
    // deleteSearchSelection takes to mean the list file was never written.
    if (root->readVaultFile(file, MainWindowState::key) == 0)
        read = root->vaultList;
    root->vaultList = kept;
    return read;
}

// Names come back in stored order, with duplicates kept, so two vaults of one name show as two
// entries.
QStringList entryNames(const QList<QELFileSystemEntry> &list)
{
    QStringList out;
    for (const QELFileSystemEntry &e : list)
        out << e.name;
    return out;
}

void clearClipboard()
{
    // Replacing the clipboard with an empty QMimeData (the clipboard takes ownership) leaves no
    // earlier item paths that canPasteItems or a paste could pick up.
    QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
}
} // namespace

// Each slot runs on a fresh fixture and window built by init. All the dialogs, pickers, file
// copies and delayed removals go through static hooks that init and the slots install and cleanup
// removes.
class TestItemOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deleteFiles_data();
    void deleteFiles();
    void deleteVaultsAsksEachAndKeepsForeignFiles();
    void deleteSearchSelection_data();
    void deleteSearchSelection();
    void dropBetweenVaultsOfOtherKeyRefused();
    void vaultFolderRefusals_data();
    void vaultFolderRefusals();
    void vaultFileNames_data();
    void vaultFileNames();

    void newFolder_data();
    void newFolder();
    void newFolderRefusedWithoutAsking();
    void newLocalFolder_data();
    void newLocalFolder();
    void removeFolder();

    void rename_data();
    void rename();
    void renameVaultOfSharedName();

    void copyPasteWithinVault();
    void pasteAcrossVaults_data();
    void pasteAcrossVaults();
    void pasteConflicts_data();
    void pasteConflicts();
    void pasteOverItsOwnFolderRefused_data();
    void pasteOverItsOwnFolderRefused();
    void cutPasteTwiceMovesOnce();
    void pasteOfVanishedItemsAndAfterLogin();
    void moveFailureLeavesBothSides();
    void moveToFolder();
    void barInNameIsNotCopied();
    void lockDuringPasteEndsCleanly();
    void selectAll();
    void oneTransferAtATime();

    void copyLocal_data();
    void copyLocal();
    void copyLocalFailures();

    void dropItems_data();
    void dropItems();
    void dropFilesMoveKeepsDeclined();
    void dropFilesCancelledRemovesNothing();
    void dropOnTheViewEndToEnd();

private:
    QELFile *add(QELItemContainer *c, const QString &name, const QByteArray &content)
    {
        // A shorthand so the slots read as the tree they build. The fixture decides how the file
        // and its encrypted copy are made.
        return m_fx->file(c, name, content);
    }
    int questions(const QString &part) const
    {
        // Counts recorded message texts that contain part anywhere, one per box. For boxes
        // {"Delete A?", "Delete B?"} and part "Delete", the result is 2.
        int n = 0;
        for (const QString &b : m_boxes)
            n += b.contains(part) ? 1 : 0;
        return n;
    }

    // Made in init and deleted in cleanup, so each slot gets its own folders on disk.
    VaultFixture *m_fx = nullptr;
    MainWindow *m_window = nullptr;
    // Every message text the window shows, in the order shown, as recorded by the responder set in
    // init.
    QStringList m_boxes;
    // The paths handed to the delayed remover, in call order; removeFolder compares this list,
    // order included.
    QStringList m_removed;
    // When set, it picks the button index for every box. When empty, the responder in init uses
    // its default.
    std::function<int(const QString &, const QStringList &)> m_answer;
    // The window writes its vault list, filesystem.dat, here, and storedList reads it back.
    QString m_settings;
};

void TestItemOperations::initTestCase()
{
    // Set once for all slots. storedList decrypts the saved vault list with this same key.
    MainWindowState::key = TestSupport::patternKey(9);
}

void TestItemOperations::init()
{
    m_fx = new VaultFixture;
    // The file-system singleton outlives each slot, so vaults added by an earlier slot are dropped
    // before the new window sees them.
    QELFileSystem::getInstance()->vaultList.clear();
    m_window = new MainWindow;
    // The commands below are run with page 1 of the central stack current.
    // newFolderRefusedWithoutAsking switches back to page 0 partway through a command.
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    m_settings = m_fx->path() + "/settings";
    QDir().mkpath(m_settings);
    m_window->setSettingsFolderPath(m_settings);
    m_boxes.clear();
    m_removed.clear();
    m_answer = nullptr;
    clearClipboard();
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &labels) {
            m_boxes << text;
            if (m_answer)
                return m_answer(text, labels);
            return labels.size() == 1 ? 0 : -1;
        });
    // The file is removed right away, so a later check of the disk or of m_removed sees the
    // removal at once.
    QELItemContainer::setDelayedRemover([this](const QString &path) {
        m_removed << path;
        QFile::remove(path);
    });
}

void TestItemOperations::cleanup()
{
    // Every static hook is cleared, because the lambdas capture this object or a slot's locals and
    // must not run in the next slot.
    MainWindow::setMessageResponder(nullptr);
    MainWindow::setNameAsker(nullptr);
    MainWindow::setFolderPicker(nullptr);
    MainWindow::setFileChooser(nullptr);
    QELFileSystem::setFileCopier(nullptr);
    QELItemContainer::setDelayedRemover(nullptr);
    DialogSession::setResponder(nullptr);
    clearClipboard();
    delete m_window;
    delete m_fx;
}

// ---------------------------------------------------------------- delete

void TestItemOperations::deleteFiles_data()
{
    // In the delete question button 1 confirms and 0 declines; -1 is what the responder returns
    // for a box closed without a choice.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 0 << false;
    QTest::newRow("closed by the lock") << -1 << false;
}

// Three files of a folder: one question; on " Yes " exactly those three
// leave the saved index and their encrypted copies go, the fourth stays.
void TestItemOperations::deleteFiles()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *f = m_fx->folder(v, "F");
    QELFile *a = add(f, "a", "A");
    QELFile *b = add(f, "b", "B");
    QELFile *c = add(f, "c", "C");
    add(f, "d", "D");
    QCOMPARE(v->save(), 0);
    // The copies are gathered before the delete, while a, b and c still exist to be walked.
    const QStringList copies = copiesOf(a) + copiesOf(b) + copiesOf(c);
    // Taken before the command and a second early, so any modified date the delete stamps is not
    // before this bound.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    show(m_window, f);
    selectItems(m_window, {a, b, c});
    // One answer serves every box, so any extra question would also show up in the count of boxes
    // below.
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    m_window->on_actionDeleteItem_triggered();

    QCOMPARE(questions("Do you really want to delete the selected item(s)?"), 1);
    QCOMPARE(m_boxes.size(), 1);
    // Read back from disk, so the check sees what was saved rather than the window's memory. The
    // items under v are new objects afterwards.
    QVERIFY(VaultFixture::reload(v));
    auto *again = static_cast<QELItemContainer *>(v->getItem(QStringLiteral("/F")));
    const Contents expected =
        deleted ? Contents{{"d", "D"}} : Contents{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}};
    QCOMPARE(m_fx->contents(again), expected);
    if (deleted) {
        // Compared as sets, so the order of removal and any repeated path are not checked; only
        // which copies went.
        QCOMPARE(QSet<QString>(m_removed.begin(), m_removed.end()),
                 QSet<QString>(copies.begin(), copies.end()));
        QVERIFY(v->GetModifiedDate() >= before);
    } else {
        QVERIFY(m_removed.isEmpty());
    }
}

// Two vaults of the same name (one in other letter case) and a third: the
// first asked is declined, the second accepted. Only that vault goes, by its
// own entry; its folder keeps a file that is not the vault's; the other
// vault of the same name keeps everything.
void TestItemOperations::deleteVaultsAsksEachAndKeepsForeignFiles()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *work = m_fx->vault("Work");
    QELVault *other = m_fx->vault("Other");
    QELVault *work2 = m_fx->vault("work2");
    // The vault is made in its own folder "work2" and then named "work", so two vaults share a
    // name up to letter case but not a folder.
    work2->SetName("work");
    for (QELVault *v : {work, other, work2}) {
        add(v, "inside.txt", "secret");
        QCOMPARE(v->save(), 0);
        // The version file is written too, so each vault is whole on disk before the delete.
        QCOMPARE(v->saveVaultVersion(), 0);
        root->addVaultItem(v);
    }
    const QString workFolder = work->getFullPhysicalVaultPath();
    const QString goneFolder = work2->getFullPhysicalVaultPath();
    // A file the vault never wrote, placed in the folder of the vault that is about to go.
    makeFile(goneFolder + "/notes of the user.txt", "mine");
    const QStringList goneCopies = copiesOf(work2);
    // Proves the copies existed, so their absence in the listing below comes from the delete.
    QVERIFY(QFileInfo::exists(goneCopies.first()));

    show(m_window, root);
    selectItems(m_window, {other, work2});
    m_answer = [&](const QString &text, const QStringList &) {
        // The question names its vault in brackets: "[Other]" is declined with 0, and any other
        // vault is accepted with 1.
        return text.contains("[Other]") ? 0 : 1;
    };
    m_window->on_actionDeleteItem_triggered();

    // Each selected vault gets its own vault question, and the generic item question is never
    // shown for a selection made only of vaults.
    QCOMPARE(questions("You have choosen to delete the vault titled"), 2);
    QCOMPARE(questions("selected item(s)"), 0);
    QCOMPARE(root->getItemCount(), 2);
    QVERIFY(root->indexOf(work) >= 0 && root->indexOf(other) >= 0);
    // "Work" is still listed while the same-named "work" is gone, so the entry was removed by its
    // own identity and not by name.
    QCOMPARE(entryNames(storedList(m_settings + "/filesystem.dat")),
             QStringList({"Work", "Other"}));
    // The user's file and the folder that holds it stay; the vault's own
    // files went.
    QCOMPARE(TestSupport::treeListing(goneFolder), QStringList{"notes of the user.txt"});
    QCOMPARE(readAll(goneFolder + "/notes of the user.txt"), QByteArray("mine"));
    QVERIFY(QFileInfo::exists(workFolder + "/index.dat"));
    QVERIFY(VaultFixture::reload(work));
    QCOMPARE(m_fx->contents(work), Contents({{"inside.txt", "secret"}}));
}

void TestItemOperations::deleteSearchSelection_data()
{
    QTest::addColumn<int>("vaultAnswer");
    QTest::newRow("vault kept") << 0;
    QTest::newRow("vault deleted") << 1;
}

// Search hits of a vault and of a file in another vault: the file is asked
// about like any selection, before anything goes, and whatever is deleted,
// every vault concerned and the vault list are saved to match.
void TestItemOperations::deleteSearchSelection()
{
    QFETCH(int, vaultAnswer);
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *x = m_fx->vault("X");
    QELVault *y = m_fx->vault("Y");
    add(x, "in x", "x");
    QELItemContainer *f = m_fx->folder(y, "F");
    QELFile *hit = add(f, "hit", "h");
    add(f, "other", "o");
    for (QELVault *v : {x, y}) {
        QCOMPARE(v->save(), 0);
        root->addVaultItem(v);
    }
    show(m_window, root);
    // Parented to the window, which deletes it. The treeView shows it in place of the vault model.
    auto *search = new QELSearchModel(m_window);
    // The results mix a whole vault with a file from inside another vault.
    search->setItemList({x, hit});
    QTreeView *view = m_window->form()->treeView;
    view->setModel(search);
    view->selectAll();
    // Both rows must reach getSelectedItems through the search model before the delete runs.
    QCOMPARE(m_window->getSelectedItems().size(), 2);
    m_answer = [&](const QString &text, const QStringList &) {
        // The vault question gets the row's answer; every other question, the selection one
        // included, is confirmed with 1.
        return text.contains("vault titled") ? vaultAnswer : 1;
    };
    m_window->on_actionDeleteItem_triggered();
    QCOMPARE(m_boxes.size(), 2);
    // The item question comes first and the vault question second.
    QVERIFY(m_boxes.first().contains("selected item(s)"));

    QVERIFY(VaultFixture::reload(y));
    // The hit goes either way, and y is saved without it while its sibling stays.
    QCOMPARE(m_fx->contents(y), Contents({{"F", "<folder>"}, {"F/other", "o"}}));
    const QStringList listed = entryNames(storedList(m_settings + "/filesystem.dat"));
    if (vaultAnswer == 1) {
        QCOMPARE(listed, QStringList({"Y"}));
        QCOMPARE(root->getItemCount(), 1);
    } else {
        QVERIFY(listed.isEmpty()); // the list did not change and was not written
        QVERIFY(VaultFixture::reload(x));
        QCOMPARE(m_fx->contents(x), Contents({{"in x", "x"}}));
    }
}

// Vault items dropped on a vault of another password: nothing moves, the
// user is told, and every file in both vaults still reads back.
void TestItemOperations::dropBetweenVaultsOfOtherKeyRefused()
{
    QELVault *a = m_fx->vault("A");
    // B uses a key from another seed, so only a can read a's copies.
    QELVault *b = m_fx->vault("B", TestSupport::patternKey(11));
    add(a, "a", "from a");
    add(b, "b", "from b");
    QCOMPARE(a->save(), 0);
    QCOMPARE(b->save(), 0);
    // Paths start with the vault's name, as on the clipboard; true asks for a move.
    m_window->dropItemsOnContainer(b, {"A/a"}, true);
    // Exactly one notice, and the vaults read back below show that nothing moved before it.
    QCOMPARE(questions("same password and encryption method"), 1);
    QVERIFY(VaultFixture::reload(a));
    QVERIFY(VaultFixture::reload(b));
    QCOMPARE(m_fx->contents(a), Contents({{"a", "from a"}}));
    QCOMPARE(m_fx->contents(b), Contents({{"b", "from b"}}));
}

void TestItemOperations::vaultFolderRefusals_data()
{
    // The rows reject empty input, the root however spelled, the home folder itself and a mount
    // point; folders below home or below a mount are allowed.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("root") << "/" << true;
    QTest::newRow("root spelled otherwise") << "/./" << true;
    QTest::newRow("home") << "/home/someone/" << true;
    QTest::newRow("drive root") << "/media/stick" << true;
    QTest::newRow("folder on the drive") << "/media/stick/Vault" << false;
    QTest::newRow("folder in home") << "/home/someone/Vault" << false;
}

void TestItemOperations::vaultFolderRefusals()
{
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    const QString why =
        VaultFolderRemoval::refusal(folder, "/home/someone", {"/", "/media/stick", "/boot"});
    QCOMPARE(!why.isEmpty(), refused);
}

void TestItemOperations::vaultFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("own");
    // Each path is relative to the vault folder. The fixed names count only at the top level, and
    // a longer name such as "index.dat.txt" does not.
    QTest::newRow("index") << "index.dat" << true;
    QTest::newRow("key") << "keychain.dat" << true;
    QTest::newRow("version") << "version.dat" << true;
    QTest::newRow("sync list") << "synclist.dat" << true;
    QTest::newRow("icon") << "vault.icns" << true;
    // A copy lives one level down, in a folder named by its first two characters ("ab/ab…").
    QTest::newRow("copy") << "ab/ab0123456789abcdef0123456789abcd" << true;
    // The dotted .tmp form of a copy counts as the vault's as well.
    QTest::newRow("copy being written")
        << "ab/.ab0123456789abcdef0123456789abcd.0badf00d.tmp" << true;
    // The same name under "cd/" is the user's, because the folder does not match the copy's first
    // two characters; a second level down, as in "deeper", is not the vault's either.
    QTest::newRow("copy in the wrong folder") << "cd/ab0123456789abcdef0123456789abcd" << false;
    QTest::newRow("user file in a copies folder") << "ab/holiday.jpg" << false;
    QTest::newRow("user file") << "index.dat.txt" << false;
    QTest::newRow("deeper") << "ab/ab/ab0123456789abcdef0123456789abcd" << false;
}

void TestItemOperations::vaultFileNames()
{
    QFETCH(QString, path);
    QFETCH(bool, own);
    QCOMPARE(VaultFolderRemoval::isVaultFile(path), own);
}

// ------------------------------------------------------------ new folder

void TestItemOperations::newFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("message");
    // Columns: what the user types, the folder expected afterwards (empty for none), and text a
    // message must contain (empty for no message).
    QTest::newRow("plain") << "New"
                           << "New"
                           << "";
    QTest::newRow("trimmed") << "  x  "
                             << "x"
                             << "";
    // Blanks only trim to nothing: no folder and no message.
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "";
    QTest::newRow("colon") << "a:b"
                           << ""
                           << "The folder a:b contains characters";
    QTest::newRow("256 characters") << QString(256, 'n') << ""
                                    << "contains characters that are not allowed";
    QTest::newRow("dot dot") << ".."
                             << ""
                             << "The folder .. contains characters";
    QTest::newRow("slash") << "a/b"
                           << ""
                           << "contains characters that are not allowed";
    // "notes.txt" already exists as a file, so the clash is found ignoring letter case and
    // ignoring whether the item is a file or a folder.
    QTest::newRow("clash with a file") << "NOTES.TXT"
                                       << ""
                                       << "A folder with the name you specified already exists";
}

void TestItemOperations::newFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, created);
    QFETCH(QString, message);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *docs = m_fx->folder(v, "Docs");
    add(docs, "notes.txt", "n");
    QCOMPARE(v->save(), 0);
    show(m_window, docs);
    // Answers only the new-folder prompt with an empty start; any other prompt gets false, as if
    // cancelled.
    MainWindow::setNameAsker([&](const QString &label, const QString &start, QString *name) {
        if (!label.startsWith("Please enter a name for your new folder:") || !start.isEmpty())
            return false;
        *name = typed;
        return true;
    });
    m_window->on_actionNew_Folder_triggered();
    // If a message is expected, some box must contain it. If none is expected, both sides are
    // false, and the next check requires that no box was shown at all.
    QCOMPARE(m_boxes.join("|").contains(message) && !message.isEmpty(), !message.isEmpty());
    if (message.isEmpty())
        QVERIFY(m_boxes.isEmpty());

    QVERIFY(VaultFixture::reload(v));
    Contents expected{{"notes.txt", "n"}};
    if (!created.isEmpty())
        expected.insert(created, "<folder>");
    QCOMPARE(m_fx->contents(static_cast<QELItemContainer *>(v->getItem("/Docs"))), expected);
}

// Where no folder can go, the user is told before any name is asked.
void TestItemOperations::newFolderRefusedWithoutAsking()
{
    QELVault *off = m_fx->vault("Off");
    // The vault is kept but not loaded, which is one of the places the command must refuse.
    off->setLoaded(false);
    int asked = 0;
    MainWindow::setNameAsker([&](const QString &, const QString &, QString *) {
        ++asked;
        return false;
    });
    show(m_window, QELFileSystem::getInstance());
    // First at the root with nothing selected, then with the unloaded vault selected. Both are
    // refused before the asker runs.
    m_window->on_actionNew_Folder_triggered();
    selectItems(m_window, {off});
    m_window->on_actionNew_Folder_triggered();
    QCOMPARE(asked, 0);
    QCOMPARE(questions("You cannot create a folder here."), 2);

    // The lock comes while the name is asked: nothing is made.
    QELVault *v = m_fx->vault("V");
    show(m_window, v);
    MainWindow::setNameAsker([&](const QString &, const QString &, QString *name) {
        // The page switches while the name is being asked, so the command, on its return, finds a
        // locked state and must make nothing.
        m_window->form()->centralStackedWidget->setCurrentIndex(0);
        *name = "late";
        return true;
    });
    m_window->on_actionNew_Folder_triggered();
    QCOMPARE(v->getItemCount(), 0);
}

void TestItemOperations::newLocalFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("failure");
    // made is relative to the local base folder and ends without the "/" that treeListing adds to
    // folders.
    QTest::newRow("new") << "Fresh"
                         << "shown/Fresh" << false;
    QTest::newRow("exists") << "Old"
                            << "" << true;
    // Names that climb out ("../x", ".."), name a deeper path ("a/b"), or already exist ("Old")
    // must all fail with the message.
    QTest::newRow("parent") << "../x"
                            << "" << true;
    QTest::newRow("below") << "a/b"
                           << "" << true;
    QTest::newRow("dot dot") << ".."
                             << "" << true;
}

// The local pane: the folder goes into the folder the list shows, and a
// name can never reach outside it.
void TestItemOperations::newLocalFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, made);
    QFETCH(bool, failure);
    const QString base = m_fx->path() + "/local";
    QDir().mkpath(base + "/shown/Old");
    QDir().mkpath(base + "/shown/a");
    // Parented to the window, which owns it. Its root is the "shown" folder, so that is where a
    // new folder belongs.
    auto *model = new LocalFileSystemModel(m_window);
    model->setObjectName("LocalFileSystemModel");
    model->setRootPath(base + "/shown");
    m_window->form()->fsTreeView->setModel(model);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    // The window is shown and the local list given focus, and the wait holds until the focus
    // really lands there, so the command acts on the local pane.
    m_window->form()->fsTreeView->setFocus();
    QTRY_VERIFY(m_window->form()->fsTreeView->hasFocus());
    const QStringList before = TestSupport::treeListing(base);
    MainWindow::setNameAsker([&](const QString &, const QString &, QString *name) {
        *name = typed;
        return true;
    });
    m_window->on_actionNew_Folder_triggered();
    // The failure message quotes the typed name as it was typed.
    QCOMPARE(questions("Failed to create the '" + typed + "' directory"), failure ? 1 : 0);
    QStringList expected = before;
    if (!made.isEmpty()) {
        expected << made + "/";
        expected.sort();
        bool listed = false;
        // The model's own entries must list the new folder too, not only the disk.
        for (const QFileInfo &e : model->entries)
            listed = listed || e.fileName() == typed;
        QVERIFY(listed);
    }
    // The whole tree under base is compared, so a folder made anywhere else, such as above
    // "shown", fails the check.
    QCOMPARE(TestSupport::treeListing(base), expected);
}

// Remove Folder asks first; a file is refused after the question; a folder
// goes with the copies of its files.
void TestItemOperations::removeFolder()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *f = m_fx->folder(v, "F");
    add(f, "in", "1");
    QELFile *loose = add(v, "loose", "2");
    QCOMPARE(v->save(), 0);
    const QStringList copies = copiesOf(f);
    show(m_window, v);
    // Picks the last button of any box. For the two-button question that is the one that goes
    // ahead, and a one-button notice gets 0.
    m_answer = [](const QString &, const QStringList &labels) { return labels.size() - 1; };
    selectItems(m_window, {loose});
    m_window->on_actionRemove_Folder_triggered();
    // The question comes before the check, so even a loose file is asked about and only then
    // refused.
    QCOMPARE(m_boxes, QStringList({"Do you really want to remove the selected folder?",
                                   "The selected item is not a folder."}));
    m_boxes.clear();
    selectItems(m_window, {f});
    m_window->on_actionRemove_Folder_triggered();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(m_fx->contents(v), Contents({{"loose", "2"}}));
    // Compared as a list, so the copies are removed in the order copiesOf walks the folder.
    QCOMPARE(m_removed, copies);
}

// ---------------------------------------------------------------- rename

void TestItemOperations::rename_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("names");
    // The text shown whenever the part after the first dot changes.
    const QString ext = "The file name extension is going to be changed.";
    // Contents is a QMap and sorts keys by character code, so "Docs" comes before the lower-case
    // names and "z.txt" last.
    const QStringList start = {"Docs", "a.txt", "b.txt", "c.tar.gz"};
    // The blanks around " z.txt " are trimmed, and with the same extension nothing is asked.
    QTest::newRow("file, same extension")
        << "a.txt"
        << " z.txt " << 1 << "" << QStringList{"Docs", "b.txt", "c.tar.gz", "z.txt"};
    // The question is still asked and confirmed, yet the stored name stays "a.txt", as for the
    // folder row further down.
    QTest::newRow("extension in other case, yes")
        << "a.txt"
        << "a.TXT" << 1 << ext << start; // a letter-case change only
    QTest::newRow("complete suffix changes, no") << "c.tar.gz"
                                                 << "c.gz" << 0 << ext << start;
    QTest::newRow("complete suffix changes, yes")
        << "c.tar.gz"
        << "c.gz" << 1 << ext << QStringList{"Docs", "a.txt", "b.txt", "c.gz"};
    // "txt" becoming "old.txt" counts as a change of the complete suffix, so the user is asked.
    QTest::newRow("extension added in front")
        << "a.txt"
        << "a.old.txt" << 1 << ext << QStringList{"Docs", "a.old.txt", "b.txt", "c.tar.gz"};
    // A folder is never asked about extensions, even when the new name has a dot.
    QTest::newRow("folder never asked")
        << "Docs"
        << "Papers.2024" << 1 << "" << QStringList{"Papers.2024", "a.txt", "b.txt", "c.tar.gz"};
    QTest::newRow("folder in other case keeps its name") << "Docs"
                                                         << "DOCS" << 1 << "" << start;
    // A folder may not take the name of a file that differs only in letter case.
    QTest::newRow("clash ignoring case")
        << "Docs"
        << "B.TXT" << 1 << "An item with the name you specified already exists" << start;
    QTest::newRow("colon") << "a.txt"
                           << "a:b.txt" << 1 << "The filename a:b.txt contains characters" << start;
    QTest::newRow("dot dot") << "Docs"
                             << ".." << 1 << "The filename .. contains characters" << start;
    // Blanks only: nothing changes and nothing is said.
    QTest::newRow("blanks") << "a.txt"
                            << "   " << 1 << "" << start;
}

void TestItemOperations::rename()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(QStringList, names);
    QELVault *v = m_fx->vault("V");
    m_fx->folder(v, "Docs");
    add(v, "a.txt", "a");
    add(v, "b.txt", "b");
    add(v, "c.tar.gz", "c");
    QCOMPARE(v->save(), 0);
    // Adds the vault to the list, so the unchanged-list check below compares a list that is not
    // empty.
    QELFileSystem::getInstance()->addVaultItem(v);
    const auto listBefore = entryNames(QELFileSystem::getInstance()->vaultList);
    show(m_window, v);
    selectItems(m_window, {v->getItem("/" + item)});
    QString offered;
    // Records the start value offered to the user, which must be the item's current name.
    MainWindow::setNameAsker([&](const QString &, const QString &start, QString *name) {
        offered = start;
        *name = typed;
        return true;
    });
    // The same answer goes to the extension question in every row.
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    m_window->on_actionRenameItem_triggered();
    QCOMPARE(offered, item);
    if (box.isEmpty())
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join("|")));
    else
        QVERIFY2(m_boxes.join("|").contains(box), qPrintable(m_boxes.join("|")));

    QVERIFY(VaultFixture::reload(v));
    // Keys of the read-back vault, sorted as in the data rows.
    QStringList now = m_fx->contents(v).keys();
    QCOMPARE(now, names);
    // A file or folder rename leaves the vault list alone.
    QCOMPARE(entryNames(QELFileSystem::getInstance()->vaultList), listBefore);
}

// Two vaults carry the same name: the selected one, found by its id, takes
// the new name in its item, its version file and its list entry (now the
// last); the other keeps everything. A letter-case change renames a vault.
void TestItemOperations::renameVaultOfSharedName()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *first = m_fx->vault("Same");
    QELVault *second = m_fx->vault("Same2");
    QELVault *third = m_fx->vault("Third");
    // Made in its own folder and then given the first vault's name, so only its id tells the two
    // apart.
    second->SetName("Same");
    for (QELVault *v : {first, second, third}) {
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        root->addVaultItem(v);
    }
    const QString secondFolder = second->getFullPhysicalVaultPath();
    show(m_window, root);
    selectItems(m_window, {second});
    QString typed = "Renamed";
    MainWindow::setNameAsker([&](const QString &, const QString &, QString *name) {
        *name = typed;
        return true;
    });
    m_window->on_actionRenameItem_triggered();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join("|")));
    QCOMPARE(first->GetName(), QString("Same"));
    QCOMPARE(second->GetName(), QString("Renamed"));
    // The rename changes the vault's name and never its folder.
    QCOMPARE(second->getFullPhysicalVaultPath(), secondFolder);
    const auto stored = storedList(m_settings + "/filesystem.dat");
    // The renamed entry is written last, after "Third", so its place in the list changed.
    QCOMPARE(entryNames(stored), QStringList({"Same", "Third", "Renamed"}));
    // The ids prove which of the two same-named vaults took the new name.
    QCOMPARE(stored.last().id, second->GetId());
    QCOMPARE(stored.first().id, first->GetId());
    QUuid id;
    QString name;
    QELCipher cipher;
    // Reads the name back from the version file on disk; zero means read.
    QCOMPARE(QELFileSystem::getVaultInfo(secondFolder + "/version.dat", id, name, cipher), 0);
    QCOMPARE(name, QString("Renamed"));
    QCOMPARE(QELFileSystem::getVaultInfo(first->getFullPhysicalVaultPath() + "/version.dat", id,
                                         name, cipher),
             0);
    QCOMPARE(name, QString("Same"));

    show(m_window, root);
    selectItems(m_window, {second});
    typed = "RENAMED";
    // A second rename that differs only in letter case still renames the vault, unlike the file
    // and folder rows of rename.
    m_window->on_actionRenameItem_triggered();
    QCOMPARE(second->GetName(), QString("RENAMED"));
    QCOMPARE(entryNames(storedList(m_settings + "/filesystem.dat")).last(), QString("RENAMED"));
}

// ------------------------------------------------------------ clipboard

void TestItemOperations::copyPasteWithinVault()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *a = m_fx->folder(v, "A");
    QELItemContainer *b = m_fx->folder(v, "B");
    QELFile *x = add(a, "x", "xx");
    QELItemContainer *sub = m_fx->folder(a, "sub");
    // A non-ASCII file name, carried below through the UTF-16 payload.
    add(sub, "\u65e5\u672c.txt", "nihon");
    QCOMPARE(v->save(), 0);

    show(m_window, a);
    selectItems(m_window, {x, sub});
    m_window->on_actionCopyItem_triggered();
    // The payload: the full paths, UTF-16 with the byte-order mark.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QByteArray payload = data->data("application/x-qt-windows-mime;value='Copy'");
    // FF FE is the little-endian UTF-16 byte-order mark.
    QVERIFY(payload.startsWith("\xFF\xFE"));
    // The paths start with the vault name, and the selection order is kept.
    QCOMPARE(QELView::decodeItemPaths(payload), QStringList({"V/A/x", "V/A/sub"}));

    // Not into the folder the items are in, nor into themselves.
    selectItems(m_window, {});
    // With nothing selected, the view shows "A", which holds the copied items, so a paste there is
    // refused.
    QVERIFY(!m_window->canPasteItems());
    show(m_window, sub);
    // "sub" is itself one of the copied items, so pasting into it is refused too.
    QVERIFY(!m_window->canPasteItems());
    show(m_window, b);
    QVERIFY(m_window->canPasteItems());
    m_window->on_actionPasteItem_triggered();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join("|")));
    // A copied set is pasted once.
    QVERIFY(!m_window->canPasteItems());

    QVERIFY(VaultFixture::reload(v));
    const Contents copied{{"x", "xx"}, {"sub", "<folder>"}, {"sub/\u65e5\u672c.txt", "nihon"}};
    QCOMPARE(m_fx->contents(static_cast<QELItemContainer *>(v->getItem("/A"))), copied);
    QCOMPARE(m_fx->contents(static_cast<QELItemContainer *>(v->getItem("/B"))), copied);
}

void TestItemOperations::pasteAcrossVaults_data()
{
    // Per the row names, seed 3 gives vault A's key and 5 does not; the last row keeps the key but
    // changes the cipher.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<char>("keySeed");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("copy, same key") << false << char(3) << int(QELCipherAES512) << true;
    QTest::newRow("cut, same key") << true << char(3) << int(QELCipherAES512) << true;
    QTest::newRow("copy, other key") << false << char(5) << int(QELCipherAES512) << false;
    QTest::newRow("cut, other key") << true << char(5) << int(QELCipherAES512) << false;
    QTest::newRow("cut, other cipher") << true << char(3) << int(QELCipherAES256) << false;
}

// Between vaults only when key and cipher agree, judged on the two vaults
// themselves; otherwise the user is told and both stay as they were.
void TestItemOperations::pasteAcrossVaults()
{
    QFETCH(bool, cut);
    QFETCH(char, keySeed);
    QFETCH(int, cipher);
    QFETCH(bool, allowed);
    QELVault *a = m_fx->vault("A");
    // Only vault B gets the row's key and cipher; A keeps the fixture's.
    QELVault *b = m_fx->vault("B", TestSupport::patternKey(keySeed), QELCipher(cipher));
    QELItemContainer *f = m_fx->folder(a, "F");
    add(f, "deep", "d");
    QELFile *top = add(a, "top", "t");
    QCOMPARE(a->save(), 0);
    QCOMPARE(b->save(), 0);
    // Read from memory before the paste; it serves both as what B should gain and as what A should
    // keep.
    const Contents before = m_fx->contents(a);

    show(m_window, a);
    selectItems(m_window, {f, top});
    if (cut)
        m_window->on_actionCutItem_triggered();
    else
        m_window->on_actionCopyItem_triggered();
    show(m_window, b);
    m_window->on_actionPasteItem_triggered();
    // One notice when refused and none when allowed.
    QCOMPARE(questions("same password and encryption method"), allowed ? 0 : 1);

    QVERIFY(VaultFixture::reload(a));
    QVERIFY(VaultFixture::reload(b));
    QCOMPARE(m_fx->contents(b), allowed ? before : Contents());
    // A is emptied only by an allowed cut; a copy, or any refusal, leaves it whole.
    QCOMPARE(m_fx->contents(a), allowed && cut ? Contents() : before);
}

void TestItemOperations::pasteConflicts_data()
{
    QTest::addColumn<int>("firstAnswer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("p");
    QTest::addColumn<QByteArray>("q");
    // In this question 0 replaces and also covers every later clash, so only one question is
    // asked.
    QTest::newRow("yes replaces the rest too")
        << 0 << 1 << QByteArray("new p") << QByteArray("new q");
    // The answer repeats for every question, so with 1 each clash is asked about and declined, and
    // both old files stay.
    QTest::newRow("no asks again") << 1 << 2 << QByteArray("old p") << QByteArray("old q");
}

void TestItemOperations::pasteConflicts()
{
    QFETCH(int, firstAnswer);
    QFETCH(int, asked);
    QFETCH(QByteArray, p);
    QFETCH(QByteArray, q);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *from = m_fx->folder(v, "from");
    QELItemContainer *to = m_fx->folder(v, "to");
    // Each source name differs only in letter case from a target, so both clash.
    QELFile *np = add(from, "p.txt", "new p");
    QELFile *nq = add(from, "Q.txt", "new q");
    add(to, "P.TXT", "old p");
    add(to, "q.txt", "old q");
    QCOMPARE(v->save(), 0);
    show(m_window, from);
    selectItems(m_window, {np, nq});
    m_window->on_actionCopyItem_triggered();
    show(m_window, to);
    m_answer = [&](const QString &, const QStringList &) { return firstAnswer; };
    m_window->on_actionPasteItem_triggered();
    QCOMPARE(questions("There is already a file with the same name in this location."), asked);
    QVERIFY(VaultFixture::reload(v));
    const Contents now = m_fx->contents(static_cast<QELItemContainer *>(v->getItem("/to")));
    // Still two entries: replacing does not add a second file beside the old one.
    QCOMPARE(now.size(), 2);
    QList<QByteArray> held = now.values();
    // The contents are compared after sorting, because the surviving keys may be in either letter
    // case.
    std::sort(held.begin(), held.end());
    QCOMPARE(held, QList<QByteArray>({p, q}));
}

// An item pasted beside the folder of the same name that holds it would
// replace its own folder: refused, both stay.
void TestItemOperations::pasteOverItsOwnFolderRefused_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestItemOperations::pasteOverItsOwnFolderRefused()
{
    QFETCH(bool, cut);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *report = m_fx->folder(v, "report");
    // A file named like the folder that holds it. Pasted into the vault, it would replace that
    // folder.
    QELFile *inner = add(report, "report", "inner");
    add(report, "other", "o");
    QCOMPARE(v->save(), 0);
    const Contents before = m_fx->contents(v);
    show(m_window, report);
    selectItems(m_window, {inner});
    if (cut)
        m_window->on_actionCutItem_triggered();
    else
        m_window->on_actionCopyItem_triggered();
    show(m_window, v);
    // Any replace question is confirmed, so only the refusal itself keeps the folder.
    m_answer = [](const QString &, const QStringList &) { return 0; };
    m_window->on_actionPasteItem_triggered();
    // One message, whether copying or cutting.
    QCOMPARE(questions("could not be"), 1);
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(m_fx->contents(v), before);
}

// After a cut-paste the clipboard still names the old places: a second
// paste elsewhere moves nothing and says nothing.
void TestItemOperations::cutPasteTwiceMovesOnce()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *one = m_fx->folder(v, "one");
    QELItemContainer *two = m_fx->folder(v, "two");
    QELItemContainer *three = m_fx->folder(v, "three");
    QELFile *x = add(one, "x", "x");
    QCOMPARE(v->save(), 0);
    show(m_window, one);
    selectItems(m_window, {x});
    m_window->on_actionCutItem_triggered();
    show(m_window, two);
    m_window->on_actionPasteItem_triggered();
    show(m_window, three);
    // The clipboard still looks pasteable after the move, yet the second paste must find nothing
    // at the old places.
    QVERIFY(m_window->canPasteItems());
    m_window->on_actionPasteItem_triggered();
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(
        m_fx->contents(v),
        Contents(
            {{"one", "<folder>"}, {"two", "<folder>"}, {"two/x", "x"}, {"three", "<folder>"}}));
}

// The clipboard holds paths, never items: a copied item deleted before the
// paste is skipped; after a lock and a new login the paths find the items
// of the vault read again.
void TestItemOperations::pasteOfVanishedItemsAndAfterLogin()
{
    QELVault *v = m_fx->vault("V");
    const QString folder = v->getFullPhysicalVaultPath();
    QELItemContainer *dest = m_fx->folder(v, "dest");
    QELFile *gone = add(v, "gone", "g");
    QELFile *kept = add(v, "kept", "k");
    QCOMPARE(v->save(), 0);
    show(m_window, v);
    selectItems(m_window, {gone, kept});
    m_window->on_actionCopyItem_triggered();
    // Removed in memory only, after the copy. The clipboard's path "V/gone" now finds no item and
    // is skipped silently.
    v->deleteChild(gone);
    show(m_window, dest);
    m_window->on_actionPasteItem_triggered();
    QVERIFY(m_boxes.isEmpty());
    // Checked in memory, without reading the vault back from disk.
    QCOMPARE(m_fx->contents(dest), Contents({{"kept", "k"}}));

    show(m_window, v);
    selectItems(m_window, {kept});
    m_window->on_actionCopyItem_triggered();
    m_window->on_actionLock_triggered();
    // The completion is called directly, so the lock finishes here and all vaults leave the list.
    m_window->onCrytoWorkerCompleted();
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    // With no vaults loaded, the old paths can point at nothing.
    QVERIFY(!m_window->canPasteItems());

    // The same folder is opened again under the name "V", so "V/kept" can find the newly read
    // item.
    auto *again = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("V", folder, QELCipherAES512, VaultFixture::key()));
    // Stopped at once, so the vault's heartbeat timer does not run during the rest of the slot.
    again->heartbeatTimer()->stop();
    QCOMPARE(again->load(), 0);
    again->setLoaded(true);
    // Back to page 1 after the lock, as in init, so the paste command runs.
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    auto *newDest = m_fx->folder(again, "second");
    show(m_window, newDest);
    QVERIFY(m_window->canPasteItems());
    m_window->on_actionPasteItem_triggered();
    QVERIFY(VaultFixture::reload(again));
    QCOMPARE(m_fx->contents(static_cast<QELItemContainer *>(again->getItem("/second"))),
             Contents({{"kept", "k"}}));
}

// A move into another vault whose copy of the encrypted files fails: the
// user is told, and both vaults read from disk hold what they held.
void TestItemOperations::moveFailureLeavesBothSides()
{
    QELVault *a = m_fx->vault("A");
    QELVault *b = m_fx->vault("B");
    QELItemContainer *f = m_fx->folder(a, "F");
    add(f, "one", "1");
    add(f, "two", "2");
    QCOMPARE(a->save(), 0);
    QCOMPARE(b->save(), 0);
    const Contents before = m_fx->contents(a);
    int copies = 0;
    QELFileSystem::setFileCopier([&](const QString &from, const QString &to) {
        // The second copy fails, so one encrypted copy has already reached B and must be taken
        // back.
        if (++copies == 2)
            return false;
        return QFile::copy(from, to);
    });
    show(m_window, a);
    selectItems(m_window, {f});
    m_window->on_actionCutItem_triggered();
    show(m_window, b);
    m_window->on_actionPasteItem_triggered();
    // The message lists each failed item path on its own line after the colon.
    QCOMPARE(questions("These items could not be moved:\nA/F"), 1);
    QELFileSystem::setFileCopier(nullptr);
    QVERIFY(VaultFixture::reload(a));
    QVERIFY(VaultFixture::reload(b));
    QCOMPARE(m_fx->contents(a), before);
    QCOMPARE(m_fx->contents(b), Contents());
    // No encrypted copy was left behind in the other vault.
    QCOMPARE(TestSupport::folderBytes(b->getFullPhysicalVaultPath()).keys(),
             QStringList({"index.dat"}));
}

// Move to Folder: the items' own folder moves nothing and says nothing; a
// subfolder of a moved folder is skipped; another folder takes them.
void TestItemOperations::moveToFolder()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *src = m_fx->folder(v, "src");
    QELItemContainer *dst = m_fx->folder(v, "dst");
    QELItemContainer *inner = m_fx->folder(src, "inner");
    QELFile *x = add(src, "x", "x");
    QCOMPARE(v->save(), 0);
    // The picker returns a folder path that starts with the vault name; the first choice is the
    // items' own folder.
    QString chosen = "V/src";
    QELVault *offered = nullptr;
    // Records which vault the picker was offered, which must be the one that holds the selection.
    MainWindow::setFolderPicker([&](QELVault *vault) {
        offered = vault;
        return chosen;
    });
    show(m_window, src);
    selectItems(m_window, {x, inner});
    m_window->on_actionMoveItem_triggered();
    QCOMPARE(offered, v);
    QVERIFY(m_boxes.isEmpty());
    // Checked in memory: the move into the items' own folder left x under src.
    QCOMPARE(x->parent, static_cast<QELItem *>(src));

    chosen = "V/dst";
    selectItems(m_window, {x, inner});
    m_window->on_actionMoveItem_triggered();
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(VaultFixture::reload(v));
    // Both items land in dst, and src stays as an empty folder.
    QCOMPARE(
        m_fx->contents(v),
        Contents(
            {{"src", "<folder>"}, {"dst", "<folder>"}, {"dst/x", "x"}, {"dst/inner", "<folder>"}}));
    Q_UNUSED(dst)
}

// A "|" in a path would read back as other items: such a selection is not
// put on the clipboard.
void TestItemOperations::barInNameIsNotCopied()
{
    QELVault *v = m_fx->vault("V");
    // A folder whose name contains "|". The vault is never saved, since only the clipboard and the
    // message matter here.
    QELItemContainer *odd = m_fx->folder(v, "a|b");
    QELItemContainer *a = m_fx->folder(v, "a");
    QELFile *f = add(odd, "f", "f");
    show(m_window, odd);
    selectItems(m_window, {f});
    m_window->on_actionCopyItem_triggered();
    QCOMPARE(questions("holds the character |"), 1);
    show(m_window, a);
    // Nothing was put on the clipboard, and init left it empty, so there is nothing to paste.
    QVERIFY(!m_window->canPasteItems());
}

// The window locks at a replace question in the middle of a paste: nothing
// more is copied, what was copied is saved, and the vaults are unloaded
// once the paste has ended.
void TestItemOperations::lockDuringPasteEndsCleanly()
{
    QELVault *v = m_fx->vault("V");
    const QString folder = v->getFullPhysicalVaultPath();
    QELItemContainer *from = m_fx->folder(v, "from");
    QELItemContainer *to = m_fx->folder(v, "to");
    QELFile *one = add(from, "1", "new 1");
    QELFile *two = add(from, "2", "new 2");
    QELFile *three = add(from, "3", "new 3");
    // Only "2" clashes, so the first replace question comes after "1" was already copied.
    add(to, "2", "old 2");
    QCOMPARE(v->save(), 0);
    show(m_window, from);
    selectItems(m_window, {one, two, three});
    m_window->on_actionCopyItem_triggered();
    show(m_window, to);
    bool loadedAtLock = false;
    // Locks inside the replace question, records whether the vault is still loaded, and closes the
    // box with -1.
    m_answer = [&](const QString &, const QStringList &) {
        m_window->on_actionLock_triggered();
        loadedAtLock = v->isLoaded(); // kept while the paste runs
        return -1;
    };
    m_window->on_actionPasteItem_triggered();
    QVERIFY(loadedAtLock);
    // The paste has fully ended, so no transfer is left marked busy.
    QVERIFY(!m_window->isTransferBusy());
    // The unload happened once the paste ended.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);

    // A new vault object pointed at the old folder is read from disk, since the old one was
    // unloaded by the lock.
    auto *again = m_fx->vault("V");
    again->setFullPhysicalVaultPath(folder);
    QVERIFY(VaultFixture::reload(again));
    // "1" was copied before the lock, "2" keeps its old content after the closed question, and "3"
    // was never reached.
    QCOMPARE(m_fx->contents(static_cast<QELItemContainer *>(again->getItem("/to"))),
             Contents({{"1", "new 1"}, {"2", "old 2"}}));
}

// Select All in a vault contents view selects every row and sets the Edit
// actions for it; in the local list, vault Copy and Cut go off.
void TestItemOperations::selectAll()
{
    QELVault *v = m_fx->vault("V");
    m_fx->folder(v, "F");
    add(v, "a", "a");
    // The window is shown and focus waited for, because Select All acts on the view that has
    // focus.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    show(m_window, v);
    m_window->form()->treeView->setFocus();
    QTRY_VERIFY(m_window->form()->treeView->hasFocus());
    m_window->on_actionSelectAll_triggered();
    // The folder "F" and the file "a": every row of the vault.
    QCOMPARE(m_window->getSelectedItems().size(), 2);
    MainWindowForm *ui = m_window->form();
    QVERIFY(ui->actionCopyItem->isEnabled() && ui->actionCutItem->isEnabled());
    QVERIFY(ui->actionDeleteItem->isEnabled());
    // Paste stays off because the clipboard was emptied in init.
    QVERIFY(!ui->actionPasteItem->isEnabled());
    QVERIFY(!ui->actionNew_Folder->isEnabled() && !ui->actionAdd_Files->isEnabled());

    // Parented to the window. The local list now shows the fixture's folder.
    auto *model = new LocalFileSystemModel(m_window);
    model->setObjectName("LocalFileSystemModel");
    model->setRootPath(m_fx->path());
    ui->fsTreeView->setModel(model);
    ui->fsTreeView->setFocus();
    QTRY_VERIFY(ui->fsTreeView->hasFocus());
    m_window->on_actionSelectAll_triggered();
    // With the local list focused, the vault Copy, Cut and Delete actions are all off.
    QVERIFY(!ui->actionCopyItem->isEnabled() && !ui->actionCutItem->isEnabled());
    QVERIFY(!ui->actionDeleteItem->isEnabled());
}

// While a transfer runs, no command starts another one.
void TestItemOperations::oneTransferAtATime()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *one = m_fx->folder(v, "one");
    m_fx->folder(v, "two");
    QELFile *x = add(one, "x", "x");
    show(m_window, one);
    selectItems(m_window, {x});
    // Copied before the busy mark, so Paste has something to paste.
    m_window->on_actionCopyItem_triggered();
    show(m_window, v);
    selectItems(m_window, {v->getItem("/two")});
    // Marks a transfer as running until the matching endBusy call.
    m_window->beginBusy();
    // Every question is confirmed, so nothing is stopped by a declined answer; each of the four
    // refusals must come from the busy state.
    m_answer = [](const QString &, const QStringList &) { return 1; };
    m_window->on_actionPasteItem_triggered();
    m_window->on_actionMoveItem_triggered();
    m_window->dropItemsOnContainer(static_cast<QELItemContainer *>(v->getItem("/two")), {"V/one/x"},
                                   false);
    m_window->on_actionDeleteItem_triggered();
    // One wait notice for each of Paste, Move, drop and Delete.
    QCOMPARE(questions("Please wait until the current transfer"), 4);
    m_window->endBusy();
    // Checked in memory after the busy state ends: nothing moved or went.
    QCOMPARE(m_fx->contents(v),
             Contents({{"one", "<folder>"}, {"one/x", "x"}, {"two", "<folder>"}}));
}

// ------------------------------------------------------ local copies

void TestItemOperations::copyLocal_data()
{
    QTest::addColumn<QList<int>>("answers"); // 0 " Yes ", 1 "Yes to All", 2 " No ", -1 closed
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    // Per the "no to one file" row, the second question decides a.txt and a later one decides
    // sub/b.txt.
    QTest::newRow("yes to each") << QList<int>{0, 0, 0, 0} << true << 4 << QByteArray("new a")
                                 << QByteArray("new b");
    QTest::newRow("yes to all at once")
        << QList<int>{1} << true << 1 << QByteArray("new a") << QByteArray("new b");
    // Declining the first question stops the whole merge, so the call returns false.
    QTest::newRow("no to the folder")
        << QList<int>{2} << false << 1 << QByteArray("old a") << QByteArray("old b");
    QTest::newRow("no to one file")
        << QList<int>{0, 2, 0, 0} << false << 4 << QByteArray("old a") << QByteArray("new b");
    QTest::newRow("closed by the lock")
        << QList<int>{-1} << false << 1 << QByteArray("old a") << QByteArray("old b");
}

// A local folder copied over one of the same name: merged, every clash
// asked unless "Yes to All" was answered, hidden files taken along, the
// other files of the target kept.
void TestItemOperations::copyLocal()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, result);
    QFETCH(int, asked);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    const QString src = m_fx->path() + "/S";
    makeFile(src + "/a.txt", "new a");
    makeFile(src + "/sub/b.txt", "new b");
    makeFile(src + "/.hidden", "h");
    const QString dst = m_fx->path() + "/D";
    makeFile(dst + "/S/a.txt", "old a");
    makeFile(dst + "/S/sub/b.txt", "old b");
    makeFile(dst + "/S/keep.txt", "keep");
    int n = 0;
    // Only three-button questions take answers from the row, in order; past the row's end each
    // gets 0. n ends as the number of those questions asked.
    m_answer = [&](const QString &, const QStringList &labels) {
        return labels.size() == 3 ? answers.value(n++, 0) : 0;
    };
    // The progress dialog is reset, so a cancel left over from an earlier call cannot stop this
    // one.
    m_window->progressDialog()->reset();
    // ask is a variable because the call may change it; copyLocalFailures sets it back to true
    // before a later call.
    bool ask = true;
    // A trailing "/" on the destination changes nothing.
    QCOMPARE(m_window->copyDir(src, dst + "/", ask, "S"), result);
    QCOMPARE(n, asked);
    QCOMPARE(readAll(dst + "/S/a.txt"), a);
    QCOMPARE(readAll(dst + "/S/sub/b.txt"), b);
    QCOMPARE(readAll(dst + "/S/keep.txt"), QByteArray("keep"));
    // The hidden file arrives only when the merge went ahead, which happens for first answers 0
    // and 1.
    QCOMPARE(QFileInfo::exists(dst + "/S/.hidden"), answers.first() == 0 || answers.first() == 1);
    // The trailing "/" must not show up doubled in any message path.
    QVERIFY(!m_boxes.join("|").contains("//"));
}

// What must never happen to the user's files: a folder standing where a
// file is to go stays whole; a folder is never copied into itself; a link
// back up the tree ends; Cancel stops; a source gone meanwhile is no error.
void TestItemOperations::copyLocalFailures()
{
    const QString base = m_fx->path();
    makeFile(base + "/x", "file");
    makeFile(base + "/to/x/inside.txt", "inside");
    m_answer = [](const QString &, const QStringList &) { return 0; };
    m_window->progressDialog()->reset();
    bool ask = true;
    // Copying the file x where a folder named x stands fails, and the folder's contents stay.
    QVERIFY(!m_window->copyDir(base + "/x", base + "/to", ask, "x"));
    QCOMPARE(readAll(base + "/to/x/inside.txt"), QByteArray("inside"));

    makeFile(base + "/loop/f", "f");
    // "back" links to its own parent folder, so a walk that followed links would not end.
    QVERIFY(QFile::link(base + "/loop", base + "/loop/back"));
    QVERIFY(m_window->copyDir(base + "/loop", base + "/out", ask, "loop"));
    QCOMPARE(readAll(base + "/out/loop/f"), QByteArray("f"));
    // A folder copied into itself is refused.
    QVERIFY(!m_window->copyDir(base + "/loop", base + "/loop", ask, "loop"));
    // A source that does not exist is reported as success.
    QVERIFY(m_window->copyDir(base + "/gone", base + "/out", ask, "gone"));

    makeFile(base + "/many/1", "1");
    makeFile(base + "/many/2", "2");
    makeFile(base + "/many/3", "3");
    makeFile(base + "/late/many/1", "old");
    ask = true;
    // Cancels from inside the first question and still answers 0, so only the cancel stops the
    // copy.
    m_answer = [&](const QString &, const QStringList &) {
        m_window->progressDialog()->cancel();
        return 0;
    };
    QVERIFY(!m_window->copyDir(base + "/many", base + "/late", ask, "many"));
    // "3" was never copied after the cancel.
    QVERIFY(!QFileInfo::exists(base + "/late/many/3"));
}

// ---------------------------------------------------------------- drops

void TestItemOperations::dropItems_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("intoVault");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("clash"); // what the target's "a" holds afterwards
    // answer: 0 " Yes ", 1 "Yes to All", 2 " No "
    for (bool move : {false, true}) {
        for (bool intoVault : {false, true}) {
            const QString where = QString(move ? "move" : "copy") +
                                  (intoVault ? " into the vault" : " into a folder");
            // One question per clash ("a" and "b"), or a single one when "Yes to All" covers the
            // rest.
            QTest::newRow(qPrintable(where + ", yes"))
                << move << intoVault << 0 << 2 << QByteArray("new a");
            QTest::newRow(qPrintable(where + ", yes to all"))
                << move << intoVault << 1 << 1 << QByteArray("new a");
            QTest::newRow(qPrintable(where + ", no"))
                << move << intoVault << 2 << 2 << QByteArray("old a");
        }
    }
}

// Vault items dropped on a vault folder: copied or moved, with the replace
// question per clash ("Yes to All" for the rest of the drop); the source
// goes only when moving, and only what was moved.
void TestItemOperations::dropItems()
{
    QFETCH(bool, move);
    QFETCH(bool, intoVault);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(QByteArray, clash);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *src = m_fx->folder(v, "src");
    add(src, "a", "new a");
    add(src, "b", "new b");
    QELItemContainer *target =
        intoVault ? static_cast<QELItemContainer *>(v) : m_fx->folder(v, "dst");
    // The targets differ only in letter case from the dropped "a" and "b", so both clash.
    add(target, "A", "old a");
    add(target, "B", "old b");
    QCOMPARE(v->save(), 0);
    m_answer = [&](const QString &, const QStringList &labels) {
        // Only the three-button replace question takes the row's answer; anything else gets 0.
        return labels.size() == 3 ? answer : 0;
    };
    m_window->dropItemsOnContainer(target, {"V/src/a", "V/src/b"}, move);
    QCOMPARE(questions("There is already an item with the same name in this location."), asked);

    QVERIFY(VaultFixture::reload(v));
    auto *t = intoVault ? static_cast<QELItemContainer *>(v)
                        : static_cast<QELItemContainer *>(v->getItem("/dst"));
    const Contents now = m_fx->contents(t);
    // Looks under "a" and, failing that, under "A", since the surviving name may be in either
    // letter case.
    QCOMPARE(now.value("a", now.value("A")), clash);
    const bool replaced = answer != 2;
    const Contents left = m_fx->contents(static_cast<QELItemContainer *>(v->getItem("/src")));
    // The source empties only for a move that was not declined; with " No " both files stay, even
    // when moving.
    QCOMPARE(left.size(), move && replaced ? 0 : 2);
}

// Local files dropped with Shift: a folder in which one file was declined
// at the replace question keeps that file and so itself; what went into
// the vault is removed from the disk.
void TestItemOperations::dropFilesMoveKeepsDeclined()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *docs = m_fx->folder(v, "docs");
    add(docs, "clash.txt", "vault");
    QCOMPARE(v->save(), 0);
    const QString local = m_fx->path() + "/local/docs";
    makeFile(local + "/clash.txt", "disk");
    makeFile(local + "/fresh.txt", "fresh");
    makeFile(m_fx->path() + "/local/single.txt", "single");
    m_answer = [](const QString &, const QStringList &labels) {
        // Every replace question is declined, so the vault's clash.txt keeps its content.
        return labels.size() == 3 ? 2 : 1; // " No " to replacing
    };
    int confirmations = 0;
    DialogSession::setResponder([&](QDialog *dialog) {
        ++confirmations;
        // Clicks the button named "btnYes" in each dialog session, the one-time confirmation to
        // remove the moved files from disk.
        dialog->findChild<QPushButton *>("btnYes")->click();
    });
    show(m_window, v);
    // A folder and a loose file, moved (true) into the vault's root.
    m_window->dropFilesOnContainer(v, {local, m_fx->path() + "/local/single.txt"}, true);
    QCOMPARE(confirmations, 1);
    QVERIFY(!m_window->isTransferBusy());
    // fresh.txt and single.txt went to the vault and left the disk; the declined clash.txt, and
    // the folder holding it, remain.
    QCOMPARE(TestSupport::treeListing(m_fx->path() + "/local"),
             QStringList({"docs/", "docs/clash.txt"}));
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(m_fx->contents(v), Contents({{"docs", "<folder>"},
                                          {"docs/clash.txt", "vault"},
                                          {"docs/fresh.txt", "fresh"},
                                          {"single.txt", "single"}}));
}

// Cancel during a moving drop of local files: nothing is removed from the
// disk, and nothing is asked about removing.
void TestItemOperations::dropFilesCancelledRemovesNothing()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *docs = m_fx->folder(v, "docs");
    add(docs, "b.txt", "vault");
    QCOMPARE(v->save(), 0);
    const QString local = m_fx->path() + "/local/docs";
    makeFile(local + "/a.txt", "a");
    makeFile(local + "/b.txt", "b");
    makeFile(local + "/c.txt", "c");
    const QStringList before = TestSupport::treeListing(m_fx->path() + "/local");
    // Cancels from inside the first question, which is the b.txt clash.
    m_answer = [&](const QString &, const QStringList &) {
        m_window->progressDialog()->cancel();
        return 0;
    };
    int confirmations = 0;
    DialogSession::setResponder([&](QDialog *dialog) {
        ++confirmations;
        // Would refuse removal if asked, but the count below shows the dialog was never opened.
        dialog->reject();
    });
    show(m_window, v);
    m_window->dropFilesOnContainer(v, {local}, true);
    QCOMPARE(confirmations, 0);
    QVERIFY(!m_window->isTransferBusy());
    // The local tree is unchanged, so nothing was removed from disk.
    QCOMPARE(TestSupport::treeListing(m_fx->path() + "/local"), before);
    QCOMPARE(TestSupport::folderBytes(local).value("a.txt"), QByteArray("a"));
    // What reached the vault reads back whole.
    QVERIFY(VaultFixture::reload(v));
    const Contents now = m_fx->contents(v);
    // Defaulting to "a" lets the check pass whether or not a.txt got in before the cancel; if it
    // did, it must read back whole.
    QCOMPARE(now.value("docs/a.txt", "a"), QByteArray("a"));
    QVERIFY(!now.contains("docs/c.txt"));
}

// A real drop event on the shown details view, over a folder row: Shift
// moves the dragged vault item into it.
void TestItemOperations::dropOnTheViewEndToEnd()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *into = m_fx->folder(v, "into");
    add(v, "x", "x");
    QCOMPARE(v->save(), 0);
    // Installs the window's own views, so the drop goes through the real view code.
    m_window->attachViews();
    m_window->resize(900, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    show(m_window, v);
    QTreeView *view = m_window->form()->treeView;
    QModelIndex row;
    // Finds the row of the "into" folder by asking the model which item each row holds.
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (QELFileSystemModel::itemOfIndex(view->model()->index(r, 0)) == into)
            row = view->model()->index(r, 0);
    }
    QVERIFY(row.isValid());
    // Every event targets the centre of that row, so the drop lands on the folder.
    const QPoint pos = view->visualRect(row).center();
    QMimeData data;
    // The same path encoding the clipboard uses, under the view's item MIME type.
    data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"V/x"}));
    // A drag first enters the view, then moves over it.
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::ShiftModifier);
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::ShiftModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCoreApplication::sendEvent(view->viewport(), &move);
    QVERIFY(move.isAccepted());
    // Shift turns the offered copy-or-move into a move.
    QCOMPARE(move.dropAction(), Qt::MoveAction);
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Sent straight to the viewport, with no real drag loop.
    QCoreApplication::sendEvent(view->viewport(), &drop);
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(m_fx->contents(v), Contents({{"into", "<folder>"}, {"into/x", "x"}}));
}

// Creates the application the window and views need, then runs every slot in declaration order.
QTEST_MAIN(TestItemOperations)
#include "tst_itemoperations.moc"
