// Moving through the window as a user does, offscreen on real vaults:
// double-click activation with Back, Forward and Home, the search box,
// opening vault files in another program (a recording launcher: nothing is
// started), the view modes, columns and context menus of the vault pane, and
// the local pane's navigation, rename and delete.

#include <QtTest>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeView>

#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelsearchmodel.h"
#include "browser/vaultfixture.h"
#include "core/fileutils.h"
#include "dialogs/dialogsession.h"
#include "engine/qelcontainerio.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "platform/documentlauncher.h"
#include "support/testsupport.h"

using TestSupport::makeFile;
using TestSupport::readAll;
using Contents = QMap<QString, QByteArray>;

namespace
{
// One program start seen by the recording runner: the program name and its arguments, appended to
// m_started in the order the window asked for them.
struct Started {
    QString program;
    QStringList arguments;
};

// Searches only the top-level rows of the view's current model, in column 0, and maps each index
// back to its item with QELFileSystemModel::itemOfIndex. It is used both on the contents model and
// on the search hits. It returns an invalid index when the item is not a direct row, for example a
// file inside a folder that is not the shown container.
QModelIndex rowOf(QAbstractItemView *view, QELItem *item)
{
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (QELFileSystemModel::itemOfIndex(index) == item)
            return index;
    }
    return {};
}

// The static_cast relies on localList having given fsTreeView a LocalFileSystemModel. The first
// row whose file name equals the name wins. A name that is not a top-level row of the shown folder
// gives an invalid index.
QModelIndex localRow(QTreeView *view, const QString &name)
{
    auto *model = static_cast<LocalFileSystemModel *>(view->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->fileInfo(index).fileName() == name)
            return index;
    }
    return {};
}

// The action names of a menu, "-" for a separator.
QStringList entries(QMenu *menu)
{
    // Turning a menu into a list of names lets a test compare the whole layout in one QCOMPARE,
    // including where the separators fall.
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}
} // namespace

// Drives the main window by calling its slots directly (double-click, click and action handlers)
// rather than sending input events. init() gives each test a fresh fixture and window, and every
// dialog is answered through static hooks installed there and cleared in cleanup().
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void history_data();
    void history();
    void historyEntriesThatVanished();
    void vaultActivation_data();
    void vaultActivation();
    void searchAndOpenHits();
    void folderTreeClick_data();
    void folderTreeClick();

    void openInProgram();
    void openWithoutDefaultApplication_data();
    void openWithoutDefaultApplication();
    void openFailures_data();
    void openFailures();

    void viewModes_data();
    void viewModes();
    void columnToggles();
    void contextMenus_data();
    void contextMenus();

    void localNavigation();
    void localListClick_data();
    void localListClick();
    void localRename_data();
    void localRename();
    void localDelete_data();
    void localDelete();

private:
    // Valid only between init() and cleanup(), because the window is created in the one and
    // deleted in the other.
    MainWindowForm *ui() const { return m_window->form(); }
    // Sets the shared file-system model's root to the container, so it affects every view using
    // that instance. The model is attached to the details and list views only when another model,
    // such as the search model, is in place. Page 0 of the stack, the details view, is then
    // brought to the front.
    void show(QELItemContainer *container)
    {
        QELFileSystemModel *model = QELFileSystemModel::getInstance(nullptr);
        model->setRootItem(container);
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui()->treeView),
                                        static_cast<QAbstractItemView *>(ui()->listView)}) {
            if (view->model() != model)
                view->setModel(model);
        }
        ui()->qelViewStackedWidget->setCurrentIndex(0);
    }
    // Double-clicks the item in the details view.
    void activate(QELItem *item)
    {
        // A QVERIFY2 failure here returns from this helper only. QtTest still records it, but the
        // calling test carries on.
        const QModelIndex index = rowOf(ui()->treeView, item);
        QVERIFY2(index.isValid(), qPrintable(item->GetDisplayName()));
        // Calls the double-click slot directly, so no mouse event or selection change takes place.
        m_window->on_treeView_doubleClicked(index);
    }
    // Dereferences the displayed container, so the window must always have one. The vault list at
    // the root has an empty display path, which is why the history steps expect "" after going all
    // the way back.
    QString shown() const { return m_window->displayedContainer()->GetFullDisplayPath(); }
    // Counts how many recorded message texts contain the part. A test can then require a message
    // exactly once while other boxes may also appear.
    int boxes(const QString &part) const
    {
        int n = 0;
        for (const QString &b : m_boxes)
            n += b.contains(part) ? 1 : 0;
        return n;
    }
    // Filters by program because the runner also records xdg-mime queries. Left at its default,
    // the count covers only actual document opens.
    QList<Started> opened(const QString &program = QStringLiteral("xdg-open")) const
    {
        QList<Started> out;
        for (const Started &s : m_started)
            if (s.program == program)
                out << s;
        return out;
    }
    // The recording launcher: xdg-mime knows a default application while
    // m_knowsApplication is set; every start succeeds.
    void recordStarts()
    {
        DocumentLauncher::setRunner(
            [this](const QString &program, const QStringList &arguments, bool, QByteArray *output) {
                // Every call is recorded before anything else, queries included.
                m_started.append({program, arguments});
                // Output is written only when the caller asks for it. When m_knowsApplication is
                // false the output stays untouched, and the window sees no default application for
                // the type.
                if (program == QLatin1String("xdg-mime") && output && m_knowsApplication)
                    *output = "org.example.Viewer.desktop\n";
                return 0;
            });
    }
    LocalFileSystemModel *localList(const QString &folder)
    {
        // The window is the parent, so each model created here lives until the window is deleted.
        // The root path is set before the view gets the model, so the rows belong to that folder.
        auto *model = new LocalFileSystemModel(m_window);
        model->setObjectName("LocalFileSystemModel");
        model->setRootPath(folder);
        ui()->fsTreeView->setModel(model);
        // Extended selection lets selectLocal put several rows into the selection at once.
        ui()->fsTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return model;
    }
    // Clears the selection first, so an empty list leaves nothing selected. Each name then selects
    // its whole row.
    void selectLocal(const QStringList &names)
    {
        QTreeView *view = ui()->fsTreeView;
        view->selectionModel()->clearSelection();
        for (const QString &name : names)
            view->selectionModel()->select(localRow(view, name),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Created in init() and deleted last in cleanup(). It provides the temporary folder, the
    // vaults and the file contents the tests read back.
    VaultFixture *m_fx = nullptr;
    // Owned by the test and deleted in cleanup() before the copies folder is wiped and the fixture
    // removed.
    MainWindow *m_window = nullptr;
    // The text of every message box the window raised during the test, in order.
    QStringList m_boxes;
    QList<Started> m_started;
    // xdg-mime's answer: a default application for every type, or none.
    bool m_knowsApplication = true;
    // When set, chooses the button index from a box's text and labels. When null, the responder
    // returns 0 for a one-button box and -1 for any other box.
    std::function<int(const QString &, const QStringList &)> m_answer;
};

void TestNavigation::initTestCase()
{
    // Set once, before any test creates a window.
    MainWindowState::key = TestSupport::patternKey(9);
}

void TestNavigation::init()
{
    // The fixture comes first because the window's settings folder is placed inside its path.
    m_fx = new VaultFixture;
    // Clears the vault list so vaults left from an earlier test never appear as rows of the root.
    QELFileSystem::getInstance()->vaultList.clear();
    m_window = new MainWindow;
    // Index 1 of the central stack is the page with the browser views.
    ui()->centralStackedWidget->setCurrentIndex(1);
    const QString settings = m_fx->path() + "/settings";
    QDir().mkpath(settings);
    m_window->setSettingsFolderPath(settings);
    m_boxes.clear();
    m_started.clear();
    m_answer = nullptr;
    m_knowsApplication = true;
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &labels) {
            m_boxes << text;
            if (m_answer)
                return m_answer(text, labels);
            return labels.size() == 1 ? 0 : -1;
        });
    recordStarts();
    // Replaces delayed removal with an immediate QFile::remove, so removals are done by the time
    // the test checks the disk.
    QELItemContainer::setDelayedRemover([](const QString &path) { QFile::remove(path); });
}

void TestNavigation::cleanup()
{
    // Every static hook is reset, because these lambdas capture this or locals of a finished test.
    // A later test must not run them.
    MainWindow::setMessageResponder(nullptr);
    MainWindow::setNameAsker(nullptr);
    MainWindow::setApplicationChooser(nullptr);
    MainWindow::setVaultRepairer(nullptr);
    DocumentLauncher::setRunner(nullptr);
    QELItemContainer::setDelayedRemover(nullptr);
    // The window goes first. The copies folder is then wiped and the fixture with its files
    // removed.
    delete m_window;
    QELFileWatcher::wipeCopiesFolder();
    delete m_fx;
}

// ------------------------------------------------------------ activation

void TestNavigation::history_data()
{
    // Steps "what:position:shown container", what is open:<name> (a
    // double-click in the contents), back, forward or home.
    QTest::addColumn<QStringList>("steps");
    // "open:V:1:V" double-clicks vault V and then expects history position 1 with "V" shown.
    // "back:0:" expects position 0 and the empty path of the vault list.
    QTest::newRow("vault, back, forward") << QStringList{"open:V:1:V", "back:0:", "forward:1:V"};
    QTest::newRow("vault and folder, back and forward twice") << QStringList{
        "open:V:1:V", "open:F:2:V/F", "back:1:V", "back:0:", "forward:1:V", "forward:2:V/F"};
    // F is opened again while V/F is already the next entry in the history. No second entry is
    // added, and the expected position stays at 1 while V/F is shown.
    QTest::newRow("the same folder again: one entry")
        << QStringList{"open:V:1:V", "open:F:2:V/F", "back:1:V", "open:F:1:V/F"};
    // Home shows the vault list but leaves the position at 2. Back then moves to position 1 and
    // shows V.
    QTest::newRow("home keeps the history")
        << QStringList{"open:V:1:V", "open:F:2:V/F", "home:2:", "back:1:V"};
}

// After each step it checks the position, the shown path and the arrow actions. Back is enabled
// only when the position is above 0, and Forward only when the position is below the history size.
void TestNavigation::history()
{
    QFETCH(QStringList, steps);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *f = m_fx->folder(v, "F");
    m_fx->file(f, "inside", "x");
    QCOMPARE(v->save(), 0);
    show(QELFileSystem::getInstance());

    for (const QString &step : steps) {
        // The position is always the second field from the end and the shown path the last. For
        // example, "back:0:" splits into three parts with an empty path, and "open:F:2:V/F" into
        // four.
        const QStringList parts = step.split(':');
        const QString what = parts.at(0);
        if (what == "open") {
            // Only "V" selects the vault; any other name double-clicks folder F.
            QELItem *item = parts.at(1) == "V" ? static_cast<QELItem *>(v) : f;
            activate(item);
        } else if (what == "back") {
            m_window->on_actionMoveBack_triggered();
        } else if (what == "forward") {
            m_window->on_actionMoveForward_triggered();
        } else {
            m_window->on_actionMoveHome_triggered();
        }
        // Counted from the end, so the index holds whether or not the step names an item.
        const int position = parts.at(parts.size() - 2).toInt();
        QVERIFY2(m_window->historyPosition() == position, qPrintable(step));
        QVERIFY2(shown() == parts.last(), qPrintable(step + " shows " + shown()));
        QVERIFY2(ui()->actionMoveBack->isEnabled() == (position > 0), qPrintable(step));
        QVERIFY2(ui()->actionMoveForward->isEnabled() ==
                     (position < m_window->navigationHistory().size()),
                 qPrintable(step));
    }
    // None of these moves may raise a message box.
    QVERIFY(m_boxes.isEmpty());
}

// Back onto an entry renamed since: the position still moves, the view
// stays. Forward onto a folder deleted since: nothing changes.
void TestNavigation::historyEntriesThatVanished()
{
    QELVault *v = m_fx->vault("V");
    QELItemContainer *f = m_fx->folder(v, "F");
    QCOMPARE(v->save(), 0);
    show(QELFileSystem::getInstance());
    activate(v);
    activate(f);
    m_window->on_actionMoveBack_triggered();
    QCOMPARE(shown(), QString("V"));
    // F is removed after the history holds both V and V/F, so the forward entry now names a
    // missing folder.
    v->deleteChild(f);
    m_window->on_actionMoveForward_triggered();
    QCOMPARE(m_window->historyPosition(), 1);
    QCOMPARE(shown(), QString("V"));

    // Renames the vault that the history entry "V" refers to, so Back lands on an entry whose path
    // no longer matches.
    v->SetName("Renamed");
    m_window->on_actionMoveBack_triggered();
    QCOMPARE(m_window->historyPosition(), 0);
    QCOMPARE(shown(), QString("Renamed"));
    QVERIFY(m_boxes.isEmpty());
}

void TestNavigation::vaultActivation_data()
{
    // Per row: the damage done before the double-click, whether a repair hook is installed, the
    // button every box returns, a part of the single expected message ("" for none), and whether
    // the repair ran, the vault ends up loaded and it is entered.
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("repairer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("repaired");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("entered");
    const QString gone = "This vault could not be loaded";
    // With only the folder removed, the vault stays loaded in memory but is not entered.
    QTest::newRow("folder missing") << "no folder" << true << 0 << gone << false << true << false;
    QTest::newRow("index missing, no repair here")
        << "no index" << false << 0 << gone << false << false << false;
    QTest::newRow("index missing, repair declined")
        << "no index" << true << 1 << "repair the vault" << false << false << false;
    QTest::newRow("index missing, repair accepted")
        << "no index" << true << 0 << "repair the vault" << true << true << true;
    // A wrong key gives no box and does not enter the vault, yet the vault still lands in the
    // history (see inHistory below).
    QTest::newRow("wrong key: no message")
        << "wrong key" << true << 0 << "" << false << false << false;
    QTest::newRow("unloaded: loaded and shown")
        << "unloaded" << true << 0 << "" << false << true << true;
    QTest::newRow("loaded: shown without reload")
        << "loaded" << true << 0 << "" << false << true << true;
}

void TestNavigation::vaultActivation()
{
    QFETCH(QString, state);
    QFETCH(bool, repairer);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, repaired);
    QFETCH(bool, loaded);
    QFETCH(bool, entered);
    QELVault *v = m_fx->vault("V");
    QELFile *a = m_fx->file(v, "a", "A");
    QCOMPARE(v->save(), 0);
    // The index bytes are kept before any damage, so the repair hook can write them back and the
    // reload after the repair succeeds.
    const QByteArray index = readAll(v->getVaultIdxFileName());
    // The vault's own key is kept here and restored at the end of the wrong-key row.
    const QELKey rightKey = v->key;
    if (state == "no folder") {
        QVERIFY(QDir(v->getFullPhysicalVaultPath()).removeRecursively());
    } else if (state == "no index") {
        QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        // Marking the vault unloaded and dropping its items forces the activation to read the
        // index from disk again.
        v->setLoaded(false);
        v->removeAll();
    } else if (state == "wrong key") {
        v->setLoaded(false);
        v->removeAll();
        v->key = TestSupport::patternKey(77);
    } else if (state == "unloaded") {
        v->setLoaded(false);
        v->removeAll();
    }
    QList<QELVault *> repairs;
    if (repairer)
        MainWindow::setVaultRepairer([&](QELVault *vault) {
            repairs << vault;
            return TestSupport::writeAll(vault->getVaultIdxFileName(), index);
        });
    // Every box returns the row's answer: 0 accepts the repair question and 1 declines it.
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    show(QELFileSystem::getInstance());

    activate(v);

    // At most one box is allowed, and none when the row gives no message.
    QCOMPARE(m_boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(m_boxes.first().contains(message), qPrintable(m_boxes.first()));
    QCOMPARE(repairs.size(), repaired ? 1 : 0);
    if (repaired)
        QCOMPARE(repairs.first(), v);
    QCOMPARE(v->isLoaded(), loaded);
    QCOMPARE(shown(), entered ? QString("V") : QString());
    // Entered vaults go into the history, and so does the wrong-key vault that was not shown.
    const bool inHistory = entered || state == "wrong key";
    QCOMPARE(m_window->navigationHistory(), inHistory ? QStringList{"V"} : QStringList{});
    // No failure path may leave the details view on another model.
    QCOMPARE(ui()->treeView->model()->objectName(), QString("QELFileSystemModel"));
    // The same item object is still at row 0, so the already loaded vault's items were not
    // rebuilt.
    if (state == "loaded")
        QCOMPARE(v->getItemAt(0), static_cast<QELItem *>(a));
    // The no-folder vault is skipped, because its files are gone from disk although it counts as
    // loaded.
    if (loaded && state != "no folder")
        QCOMPARE(m_fx->contents(v), Contents({{"a", "A"}}));
    // Puts back the key changed for this row.
    if (state == "wrong key")
        v->key = rightKey;
}

// A search lists the prefix hits of every loaded vault; a file among them
// opens and the hits stay; a folder among them is entered and added to the
// history; clearing the box shows the container shown before.
void TestNavigation::searchAndOpenHits()
{
    // With "re" the hits match by name prefix, ignoring case, across both loaded vaults:
    // Report.txt, Reviews, readme (inside Reviews) and REcipe from W. The file "other" is left
    // out.
    QELVault *v = m_fx->vault("V");
    QELVault *w = m_fx->vault("W");
    QELItemContainer *reviews = m_fx->folder(v, "Reviews");
    m_fx->file(v, "Report.txt", "report");
    m_fx->file(reviews, "readme", "r");
    m_fx->file(v, "other", "o");
    m_fx->file(w, "REcipe", "cake");
    QCOMPARE(v->save(), 0);
    QCOMPARE(w->save(), 0);
    show(QELFileSystem::getInstance());
    activate(v);
    // The search index is rebuilt after the fixture's files exist, so the search can find them.
    m_window->rebuildSearchIndex();
    // Enabled here so the test can see the search disable it and the cleared box enable it again.
    ui()->actionAdd_Files->setEnabled(true);

    m_window->qSearchLed_textChanged("re");
    QAbstractItemModel *hits = ui()->treeView->model();
    QCOMPARE(hits->objectName(), QString("QELSearchModel"));
    QCOMPARE(ui()->listView->model(), hits);
    QStringList names;
    for (int row = 0; row < hits->rowCount(); ++row)
        names << QELFileSystemModel::itemOfIndex(hits->index(row, 0))->GetDisplayName();
    names.sort();
    QCOMPARE(names, QStringList({"REcipe", "Report.txt", "Reviews", "readme"}));
    for (QAction *a :
         {ui()->actionAdd_Files, ui()->actionNew_Folder, ui()->actionAdd_Existing_Vault})
        QVERIFY(!a->isEnabled());
    // Dragging is off while hits are listed.
    QVERIFY(!ui()->treeView->dragEnabled() && !ui()->listView->dragEnabled());

    QELItem *report = v->getItem(QStringLiteral("/Report.txt"));
    // Opening a file hit starts xdg-open with the decrypted copy's path as the first argument, and
    // the hit list stays in place.
    m_window->on_treeView_doubleClicked(rowOf(ui()->treeView, report));
    QCOMPARE(opened().size(), 1);
    QCOMPARE(readAll(opened().first().arguments.value(0)), QByteArray("report"));
    QCOMPARE(ui()->treeView->model()->objectName(), QString("QELSearchModel"));

    // A folder hit is entered instead, which swaps the contents model back in and adds V/Reviews
    // to the history.
    m_window->on_treeView_doubleClicked(rowOf(ui()->treeView, reviews));
    QCOMPARE(ui()->treeView->model()->objectName(), QString("QELFileSystemModel"));
    QVERIFY(ui()->treeView->dragEnabled());
    QCOMPARE(shown(), QString("V/Reviews"));
    QCOMPARE(m_window->navigationHistory(), QStringList({"V", "V/Reviews"}));

    // The capitalised text finds the same four hits, which shows that case does not matter.
    m_window->qSearchLed_textChanged("RE");
    QCOMPARE(ui()->treeView->model()->rowCount(), 4);
    // An empty text ends the search and returns to the container shown before, V/Reviews, not to
    // what was shown before the first search.
    m_window->qSearchLed_textChanged(QString());
    QCOMPARE(ui()->treeView->model()->objectName(), QString("QELFileSystemModel"));
    QCOMPARE(shown(), QString("V/Reviews"));
    QVERIFY(ui()->actionAdd_Files->isEnabled());
}

void TestNavigation::folderTreeClick_data()
{
    // Per row: how vault V is prepared before the click, a part of the single expected message,
    // and the path shown after the click.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("loaded vault") << "loaded"
                                  << ""
                                  << "V";
    QTest::newRow("unloaded vault: loaded first") << "unloaded"
                                                  << ""
                                                  << "V";
    QTest::newRow("folder") << "folder"
                            << ""
                            << "V/F";
    QTest::newRow("wrong key: not shown, no message") << "wrong key"
                                                      << ""
                                                      << "W";
    QTest::newRow("damaged index: the error is shown")
        << "damaged"
        << "could not be loaded, it may be located on another computer or the "
           "original vault file has been manually removed. The error is: "
        << "W";
}

// A click in the vault folder tree shows the vault or folder (loading a
// vault first, with the key of that vault taken over); a vault that cannot
// be loaded leaves the shown container as it was. The tree is re-selected
// after a sort.
void TestNavigation::folderTreeClick()
{
    QFETCH(QString, state);
    QFETCH(QString, message);
    QFETCH(QString, shownAfter);
    QELVault *w = m_fx->vault("W");
    // V gets its own key, different from W's, so selectedVaultKeyCopy can show that the clicked
    // vault's key was taken over.
    QELVault *v = m_fx->vault("V", TestSupport::patternKey(5));
    QELItemContainer *f = m_fx->folder(v, "F");
    m_fx->file(f, "a", "A");
    QCOMPARE(v->save(), 0);
    QCOMPARE(w->save(), 0);
    // Every row except loaded and folder starts with V unloaded and its items dropped.
    if (state != "loaded" && state != "folder") {
        v->setLoaded(false);
        v->removeAll();
    }
    const QELKey rightKey = v->key;
    if (state == "wrong key")
        v->key = TestSupport::patternKey(77);
    // Writes a container with the vault's own cipher and key whose content is not an index. It
    // decrypts, but loading it fails, and that failure text is shown.
    if (state == "damaged")
        QVERIFY(QELContainerIO::write(v->getVaultIdxFileName(), v->cipher, v->key, "not an index")
                    .ok());
    // The tree model is bound to dirView and rooted at the file system, so V is a top-level row.
    QELFileSystemTreeModel *tree = QELFileSystemTreeModel::getInstance(m_window);
    tree->setTreeView(ui()->dirView);
    ui()->dirView->setModel(tree);
    tree->setRootItem(QELFileSystem::getInstance());
    // W is shown first, so a click that cannot load V is seen to leave W in place.
    show(w);

    QModelIndex index;
    // Looks up V's row. If several rows held V, the last one would be kept.
    for (int row = 0; row < tree->rowCount(); ++row)
        if (tree->itemFromIndex(tree->index(row, 0)) == v)
            index = tree->index(row, 0);
    QVERIFY(index.isValid());
    if (state == "folder") {
        // The node is expanded so its children exist, and its first child is folder F, V's only
        // child.
        ui()->dirView->expand(index);
        index = tree->index(0, 0, index);
    }
    // Calls the click slot directly with the chosen index.
    m_window->on_dirView_clicked(index);

    QCOMPARE(m_boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(m_boxes.first().contains(message), qPrintable(m_boxes.first()));
    QCOMPARE(shown(), shownAfter);
    // Tree clicks never add to the back/forward history.
    QVERIFY(m_window->navigationHistory().isEmpty());
    if (shownAfter != "W") {
        QVERIFY(m_window->selectedVaultKeyCopy() == rightKey);
        // After a sort the shown container is selected in the tree again.
        QELFileSystemModel::getInstance(nullptr)->sort(0, Qt::DescendingOrder);
        m_window->onModelSorted();
        QCOMPARE(tree->itemFromIndex(ui()->dirView->currentIndex())->GetFullDisplayPath(),
                 shownAfter);
    }
    // Restores the key changed for the wrong-key row.
    v->key = rightKey;
}

// ------------------------------------------------------ opening a file

// Two vault files of the same name get copies of their own, private to the
// user; the program gets the copy's path as one argument; a change saved
// to a copy goes back into its own vault file only; opening again keeps one
// watch entry.
void TestNavigation::openInProgram()
{
    QELVault *v = m_fx->vault("V");
    // The name holds a leading dash, spaces, quotes, $( ), parentheses and a tilde. Passing it as
    // one argument, with the copy's file name equal to it, shows that nothing treats it as shell
    // input.
    const QString name = "-a b 'c' $(e) (f) ~g.txt";
    QELFile *first = m_fx->file(v, name, "one");
    QELItemContainer *f = m_fx->folder(v, "F");
    // A second file with the same name in a subfolder, so the two copies must get different paths.
    QELFile *second = m_fx->file(f, name, "two");
    QCOMPARE(v->save(), 0);
    show(v);
    activate(first);
    show(f);
    activate(second);

    QCOMPARE(opened().size(), 2);
    const QString one = opened().at(0).arguments.value(0);
    const QString two = opened().at(1).arguments.value(0);
    QCOMPARE(opened().at(0).arguments.size(), 1);
    QVERIFY(one != two);
    for (const QString &copy : {one, two}) {
        QCOMPARE(QFileInfo(copy).fileName(), name);
        QVERIFY(copy.startsWith(QELFileWatcher::copiesFolder() + "/"));
        // The mask 0x0077 covers the group and other permission bits of QFileDevice, so the copy
        // must allow access only to its owner.
        QCOMPARE(QFile(copy).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(m_window->openedCopiesWatcher()->isBeingWatched(copy));
    }
    QCOMPARE(readAll(one), QByteArray("one"));
    QCOMPARE(readAll(two), QByteArray("two"));
    QVERIFY(m_boxes.isEmpty());

    QVERIFY(TestSupport::writeAll(one, "edited"));
    // Dating the copy 60 seconds after the vault file's modified date makes it newer. The
    // watcher's change handler is then called directly rather than waiting for the file system to
    // signal.
    QCOMPARE(FileUtils::setModificationTime(one, first->GetModifiedDate().addSecs(60)), 0);
    m_window->openedCopiesWatcher()->on_fileChanged(one);
    // Reloading from disk shows that the edit was saved into the first file only, while the file
    // in F keeps "two".
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(m_fx->contents(v),
             Contents({{name, "edited"}, {"F", "<folder>"}, {"F/" + name, "two"}}));

    // Opening the same file again must reuse its copy: it is watched once and keeps the edited
    // content.
    auto *again = static_cast<QELFile *>(v->getItem("/" + name));
    show(v);
    activate(again);
    QCOMPARE(m_window->openedCopiesWatcher()->watchedFiles().count(one), 1);
    QCOMPARE(readAll(one), QByteArray("edited"));
}

void TestNavigation::openWithoutDefaultApplication_data()
{
    // answer is the button of the no-default-application question: 0 goes on to choose a program,
    // 1 cancels, -1 is a box closed by the lock. chosen decides whether the chooser returns the
    // tool's path or an empty string.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("choose an application") << 0 << true;
    QTest::newRow("chooser cancelled") << 0 << false;
    QTest::newRow("question cancelled") << 1 << true;
    QTest::newRow("closed by the lock") << -1 << true;
}

void TestNavigation::openWithoutDefaultApplication()
{
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    QELVault *v = m_fx->vault("V");
    QELFile *file = m_fx->file(v, "notes.odd", "text");
    const QString tool = m_fx->path() + "/bin/viewer";
    // A small script made executable and readable for the owner only, for the chooser to return.
    QVERIFY(makeFile(tool, "#!/bin/sh\n"));
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // xdg-mime now gives no default application, which leads to the question box.
    m_knowsApplication = false;
    int chooserCalls = 0;
    MainWindow::setApplicationChooser([&] {
        ++chooserCalls;
        return chosen ? tool : QString();
    });
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    show(v);
    activate(file);

    QCOMPARE(boxes("There is no default application specified to open the document [notes.odd]"),
             1);
    QVERIFY(opened().isEmpty());
    // The chooser runs only when the question is answered with 0.
    QCOMPARE(chooserCalls, answer == 0 ? 1 : 0);
    const QList<Started> tools = opened(tool);
    // The tool starts only when the chooser also returned its path.
    QCOMPARE(tools.size(), answer == 0 && chosen ? 1 : 0);
    // The path the copy of this file is expected at, used whether or not a program started.
    const QString copy = QELFileWatcher::copyPathFor(file);
    if (!tools.isEmpty())
        QCOMPARE(tools.first().arguments, QStringList{copy});
    // Whatever was answered, the copy stays decrypted and watched.
    QCOMPARE(readAll(copy), QByteArray("text"));
    QVERIFY(m_window->openedCopiesWatcher()->isBeingWatched(copy));
}

void TestNavigation::openFailures_data()
{
    // earlierCopy opens the file once before its encrypted data is removed. answer is returned by
    // every box, so 0 accepts the delete question.
    QTest::addColumn<bool>("earlierCopy");
    QTest::addColumn<int>("answer");
    QTest::newRow("no copy, delete accepted") << false << 0;
    QTest::newRow("no copy, delete declined") << false << 1;
    QTest::newRow("earlier copy open") << true << 0;
}

// The vault file's encrypted copy is gone: without an earlier copy the
// file may be deleted from the vault (its index saved); with one, the user
// is told it is in use and the copy stays watched.
void TestNavigation::openFailures()
{
    QFETCH(bool, earlierCopy);
    QFETCH(int, answer);
    QELVault *v = m_fx->vault("V");
    QELFile *file = m_fx->file(v, "gone.txt", "x");
    m_fx->file(v, "kept.txt", "k");
    QCOMPARE(v->save(), 0);
    show(v);
    if (earlierCopy) {
        // The first activation decrypts the file to its copy, watches it and counts as one open.
        activate(file);
        QCOMPARE(opened().size(), 1);
    }
    // Removes the file's encrypted data on disk while the vault's index still lists it.
    QVERIFY(QFile::remove(file->getFullPhysicalFileName()));
    const QString copy = QELFileWatcher::copyPathFor(file);
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    activate(file);

    // No new program start happens here; with an earlier copy the count is still the first open.
    QCOMPARE(opened().size(), earlierCopy ? 1 : 0);
    QCOMPARE(boxes("This file is already open or being used."), earlierCopy ? 1 : 0);
    QCOMPARE(boxes("The file [gone.txt] is invalid"), earlierCopy ? 0 : 1);
    QCOMPARE(m_window->openedCopiesWatcher()->isBeingWatched(copy), earlierCopy);
    // Reloading reads the saved index, so a deletion shows only if the index was written.
    QVERIFY(VaultFixture::reload(v));
    QStringList names;
    for (int i = 0; i < v->getItemCount(); ++i)
        names << v->getItemAt(i)->GetName();
    names.sort();
    // gone.txt leaves the vault only when there was no earlier copy and the delete was accepted.
    QCOMPARE(names, !earlierCopy && answer == 0 ? QStringList{"kept.txt"}
                                                : QStringList({"gone.txt", "kept.txt"}));
}

// --------------------------------------------------- modes, columns, menus

void TestNavigation::viewModes_data()
{
    // A viewMode or iconSize of -1 means the list view is not checked for that row. At the vault
    // list every mode is expected on the icon page with 48-pixel icons.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("atRoot");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<int>("iconSize");
    QTest::newRow("details in a vault") << "details" << false << 0 << -1 << -1;
    QTest::newRow("list in a vault") << "list" << false << 1 << int(QListView::ListMode) << 16;
    QTest::newRow("icons in a vault") << "icons" << false << 1 << int(QListView::IconMode) << 48;
    QTest::newRow("details at the vault list")
        << "details" << true << 1 << int(QListView::IconMode) << 48;
    QTest::newRow("list at the vault list")
        << "list" << true << 1 << int(QListView::IconMode) << 48;
}

// Each mode shows its page and keeps its check mark (the vault list is
// always icons); entering a vault applies a checked Details or List again.
void TestNavigation::viewModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, atRoot);
    QFETCH(int, page);
    QFETCH(int, viewMode);
    QFETCH(int, iconSize);
    QELVault *v = m_fx->vault("V");
    QELItemContainer *f = m_fx->folder(v, "F");
    m_fx->file(v, "a", "A");
    QCOMPARE(v->save(), 0);
    show(atRoot ? static_cast<QELItemContainer *>(QELFileSystem::getInstance()) : v);
    // The icon page shows, its current item the folder.
    ui()->qelViewStackedWidget->setCurrentIndex(1);
    // The folder is made the icon view's current item, so the details row can check that it is
    // carried over to the tree view.
    ui()->listView->setCurrentIndex(rowOf(ui()->listView, f));
    if (mode == "details")
        m_window->on_actionDetails_triggered();
    else if (mode == "list")
        m_window->on_actionList_triggered();
    else
        m_window->on_actionThumbnail_triggered();

    // Maps the mode to the action that should be the only checked one afterwards.
    QAction *checked = mode == "details" ? ui()->actionDetails
                       : mode == "list"  ? ui()->actionList
                                         : ui()->actionThumbnail;
    for (QAction *a : {ui()->actionDetails, ui()->actionList, ui()->actionThumbnail})
        QCOMPARE(a->isChecked(), a == checked);
    QCOMPARE(ui()->qelViewStackedWidget->currentIndex(), page);
    if (viewMode >= 0)
        QCOMPARE(int(ui()->listView->viewMode()), viewMode);
    if (iconSize >= 0)
        QCOMPARE(ui()->listView->iconSize(), QSize(iconSize, iconSize));
    // Switching to Details inside a vault keeps the current item, folder F.
    if (mode == "details" && !atRoot)
        QCOMPARE(QELFileSystemModel::itemOfIndex(ui()->treeView->currentIndex()),
                 static_cast<QELItem *>(f));

    // At the root the chosen mode is only remembered, and entering a vault applies it.
    if (atRoot) {
        // Entering a vault: the checked mode applies.
        activate(v);
        QCOMPARE(shown(), QString("V"));
        QCOMPARE(ui()->qelViewStackedWidget->currentIndex(), mode == "details" ? 0 : 1);
        if (mode == "list") {
            QCOMPARE(ui()->listView->viewMode(), QListView::ListMode);
            QCOMPARE(ui()->listView->iconSize(), QSize(16, 16));
        }
        QVERIFY(checked->isChecked());
    }
}

// Each column action is made checkable and unchecked. The first trigger shows its column and the
// second hides it. The width is then set to 1 while hidden, and the third trigger must show the
// column again wider than 1.
void TestNavigation::columnToggles()
{
    QELVault *v = m_fx->vault("V");
    m_fx->file(v, "a file with a long name", "A");
    show(v);
    const QList<QPair<QAction *, int>> columns = {{ui()->actionShowName, 0},
                                                  {ui()->actionShowType, 1},
                                                  {ui()->actionShowDateModified, 2},
                                                  {ui()->actionShowDateCreated, 3},
                                                  {ui()->actionShowOriginalSize, 4}};
    for (const auto &c : columns) {
        c.first->setCheckable(true);
        c.first->setChecked(false);
        c.first->trigger();
        QVERIFY(!ui()->treeView->isColumnHidden(c.second));
        c.first->trigger();
        QVERIFY2(ui()->treeView->isColumnHidden(c.second), qPrintable(c.first->objectName()));
        ui()->treeView->setColumnWidth(c.second, 1);
        c.first->trigger();
        QVERIFY(!ui()->treeView->isColumnHidden(c.second));
        QVERIFY(ui()->treeView->columnWidth(c.second) > 1);
    }
    // The header menu offers only the modified date, created date and original size columns, not
    // name or type.
    std::unique_ptr<QMenu> header(m_window->buildHeaderMenu());
    QCOMPARE(entries(header.get()), QStringList({"actionShowDateModified", "actionShowDateCreated",
                                                 "actionShowOriginalSize"}));
}

void TestNavigation::contextMenus_data()
{
    // Per row: where the menu opens (root or inside the vault), the names selected, whether an
    // archive folder exists for the vault, and whether New Vault is expected.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<bool>("newVault");
    QTest::addColumn<int>("restore"); // -1 hidden, 0 disabled, 1 enabled
    QTest::newRow("vault list, nothing selected") << "root" << QStringList{} << false << true << 0;
    QTest::newRow("inside a vault") << "vault" << QStringList{} << false << false << 0;
    QTest::newRow("one file, no archive") << "vault" << QStringList{"a"} << false << false << 0;
    QTest::newRow("one file, archived") << "vault" << QStringList{"a"} << true << false << 1;
    QTest::newRow("one folder") << "vault" << QStringList{"F"} << true << false << -1;
    QTest::newRow("two files") << "vault" << QStringList{"a", "b"} << true << false << 0;
}

void TestNavigation::contextMenus()
{
    QFETCH(QString, where);
    QFETCH(QStringList, selected);
    QFETCH(bool, archive);
    QFETCH(bool, newVault);
    QFETCH(int, restore);
    QELVault *v = m_fx->vault("V");
    m_fx->folder(v, "F");
    m_fx->file(v, "a", "A");
    m_fx->file(v, "b", "B");
    MainWindowState::backupPath = m_fx->path() + "/backups";
    // The archive folder is derived from the backup path and the vault's id. It is created only
    // for rows that expect an archive.
    const QString archiveFolder =
        MainWindowState::makeArchivePath(MainWindowState::backupPath, v->GetId());
    if (archive)
        QVERIFY(QDir().mkpath(archiveFolder));
    // The archive path of another vault selected last must not count.
    MainWindowState::archivePath = m_fx->path() + "/backups";
    show(where == "root" ? static_cast<QELItemContainer *>(QELFileSystem::getInstance()) : v);
    ui()->treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QString &name : selected)
        ui()->treeView->selectionModel()->select(
            rowOf(ui()->treeView, v->QELItemContainer::getItem(name)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Restore is made visible before the menu is built, so any hiding comes from building the
    // menu.
    ui()->actionRestoreItem->setVisible(true);

    std::unique_ptr<QMenu> menu(m_window->buildContentsMenu());
    // The fixed layout of the contents menu. New Vault is added only at the vault list.
    QStringList expected = {"actionOpenInFinder",
                            "-",
                            "actionCopyItem",
                            "actionCutItem",
                            "actionPasteItem",
                            "actionMoveItem",
                            "-",
                            "actionBackupVault",
                            "actionRestoreItem",
                            "actionAdd_Files",
                            "actionAddSyncPeer",
                            "actionDecrypt_File",
                            "-"};
    if (newVault)
        expected << "actionNew_Vault";
    expected << "actionNew_Folder"
             << "-"
             << "actionRenameItem"
             << "-"
             << "actionDeleteItem"
             << "actionVaultProperty";
    QCOMPARE(entries(menu.get()), expected);
    // Restore is hidden when a folder is selected, and enabled only for a single archived file.
    QCOMPARE(ui()->actionRestoreItem->isVisible(), restore >= 0);
    if (restore >= 0)
        QCOMPARE(ui()->actionRestoreItem->isEnabled(), restore == 1);
    QVERIFY(ui()->actionDeleteItem->isVisible());

    std::unique_ptr<QMenu> tree(m_window->buildDirViewMenu());
    // The folder tree's menu is the same whatever is selected in the contents.
    QCOMPARE(entries(tree.get()), QStringList({"actionCopyItem", "actionCutItem", "actionPasteItem",
                                               "-", "actionNew_Folder", "actionRenameItem",
                                               "actionMoveItem", "actionDeleteItem"}));
}

// ------------------------------------------------------------ local pane

// A double-click on a folder enters it; on a file it opens the file by its
// absolute path; Computer goes back to "/".
void TestNavigation::localNavigation()
{
    const QString base = m_fx->path() + "/local";
    QVERIFY(makeFile(base + "/sub dir/inner.txt", "i"));
    QVERIFY(makeFile(base + "/top.txt", "t"));
    LocalFileSystemModel *model = localList(base);
    m_window->on_fsTreeView_doubleClicked(localRow(ui()->fsTreeView, "sub dir"));
    // The model's root path ends with a slash after entering a folder.
    QCOMPARE(model->rootPath, base + "/sub dir/");
    m_window->on_fsTreeView_doubleClicked(localRow(ui()->fsTreeView, "inner.txt"));
    QCOMPARE(opened().size(), 1);
    QCOMPARE(opened().first().arguments, QStringList{base + "/sub dir/inner.txt"});
    // Opening a local file makes the local model the active pane.
    QCOMPARE(m_window->activePane(), static_cast<QAbstractItemModel *>(model));
    QVERIFY(m_boxes.isEmpty());
    // Without the desktop's opener the user is told, not left waiting.
    DocumentLauncher::setRunner(
        [](const QString &, const QStringList &, bool, QByteArray *) { return -1; });
    m_window->on_fsTreeView_doubleClicked(localRow(ui()->fsTreeView, "inner.txt"));
    QCOMPARE(boxes("could not be opened"), 1);
    m_boxes.clear();
    // Puts the recording runner back; m_started still holds the earlier open.
    recordStarts();
    m_window->on_actionBrowseComputer_triggered();
    QCOMPARE(model->rootPath, QString("/"));

    // A program is not started without asking; declined, nothing opens.
    const QString tool = base + "/run.sh";
    QVERIFY(makeFile(tool, "#!/bin/sh\n"));
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    model->setRootPath(base);
    // Every box is declined, so the script is never started and the count stays at the one earlier
    // open.
    m_answer = [](const QString &, const QStringList &) { return 1; };
    m_window->on_fsTreeView_doubleClicked(localRow(ui()->fsTreeView, "run.sh"));
    QCOMPARE(boxes("is a program or a program launcher"), 1);
    QCOMPARE(opened().size(), 1);
}

void TestNavigation::localListClick_data()
{
    // Rename must be enabled for exactly one row, while delete is enabled for any number of rows.
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("one row") << QStringList{"a"} << true << true;
    QTest::newRow("three rows") << QStringList{"a", "b", "c"} << false << true;
}

void TestNavigation::localListClick()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, renameEnabled);
    QFETCH(bool, deleteEnabled);
    const QString base = m_fx->path() + "/local";
    for (const QString &n : QStringList{"a", "b", "c"})
        QVERIFY(makeFile(base + "/" + n, n.toUtf8()));
    localList(base);
    QList<QAction *> vaultActions = {
        ui()->actionDecrypt_File, ui()->actionRemove_Vault, ui()->actionRemove_Folder,
        ui()->actionRenameItem,   ui()->actionDeleteItem,   ui()->actionCopyItem,
        ui()->actionCutItem,      ui()->actionPasteItem,    ui()->actionMoveItem};
    // The vault actions are enabled first, so the local click is seen disabling each of them.
    for (QAction *a : vaultActions)
        a->setEnabled(true);
    ui()->actionLocalRenameItem->setEnabled(false);
    ui()->actionLocalDeleteItem->setEnabled(false);
    // The window is shown and the list focused, and QTRY_VERIFY waits until the focus has arrived.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    ui()->fsTreeView->setFocus();
    QTRY_VERIFY(ui()->fsTreeView->hasFocus());
    selectLocal(selected);

    // Clicks the first selected row, calling the slot directly.
    m_window->on_fsTreeView_clicked(localRow(ui()->fsTreeView, selected.first()));
    for (QAction *a : vaultActions)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QCOMPARE(ui()->actionLocalRenameItem->isEnabled(), renameEnabled);
    QCOMPARE(ui()->actionLocalDeleteItem->isEnabled(), deleteEnabled);
    // The keys belong to the local list, not to the whole window.
    QVERIFY(ui()->fsTreeView->actions().contains(ui()->actionLocalDeleteItem));
    QVERIFY(!m_window->actions().contains(ui()->actionLocalDeleteItem));
    QCOMPARE(ui()->actionLocalDeleteItem->shortcutContext(), Qt::WidgetWithChildrenShortcut);
}

void TestNavigation::localRename_data()
{
    // Per row: the name typed into the asker, a part of the expected message ("" for none), and
    // the folder's entries afterwards (a trailing "/" marks a folder).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const QStringList untouched = {"a.txt", "b.txt", "dir/"};
    const QString exists = "An item with the name you specified already exists.";
    const QString refused = "contains characters that are not allowed";
    QTest::newRow("free name") << "c.txt"
                               << "" << QStringList({"b.txt", "c.txt", "dir/"});
    QTest::newRow("another entry's name") << "b.txt" << exists << untouched;
    // Typing the same name again is refused with the already-exists message.
    QTest::newRow("unchanged") << "a.txt" << exists << untouched;
    QTest::newRow("parent folder") << "../x" << refused << untouched;
    QTest::newRow("into a folder") << "dir/a.txt" << refused << untouched;
    QTest::newRow("dot dot") << ".." << refused << untouched;
    // 300 characters is longer than common file systems allow for one name, so the rename itself
    // fails.
    QTest::newRow("too long") << QString(300, 'n') << "The application can not rename a file"
                              << untouched;
}

void TestNavigation::localRename()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    const QString base = m_fx->path() + "/local/shown";
    QVERIFY(makeFile(base + "/a.txt", "a"));
    QVERIFY(makeFile(base + "/b.txt", "b"));
    QVERIFY(QDir().mkpath(base + "/dir"));
    LocalFileSystemModel *model = localList(base);
    selectLocal({"a.txt"});
    // The click makes the local pane active with a.txt selected, so the rename action works on
    // that row.
    m_window->on_fsTreeView_clicked(localRow(ui()->fsTreeView, "a.txt"));
    MainWindow::setNameAsker([&](const QString &, const QString &start, QString *name) {
        // QCOMPARE returns from the function it is in. Wrapping it in a void lambda lets the
        // asker, which returns bool, still check that the starting name is a.txt.
        [&] { QCOMPARE(start, QString("a.txt")); }();
        *name = typed;
        return true;
    });
    m_window->on_actionLocalRenameItem_triggered();

    QCOMPARE(m_boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(m_boxes.first().contains(message), qPrintable(m_boxes.first()));
    // Builds the expected listing of the parent folder: "shown/" itself plus each entry under it,
    // sorted.
    QCOMPARE(TestSupport::treeListing(m_fx->path() + "/local"), [&] {
        QStringList out{"shown/"};
        for (const QString &e : after)
            out << "shown/" + e;
        out.sort();
        return out;
    }());
    // The model must show as many rows as the folder has entries.
    QCOMPARE(model->rowCount(), after.size());
}

void TestNavigation::localDelete_data()
{
    // Per row: the names selected, the answer every box returns, a part of the single expected
    // question ("" for no box), and the listing of the folder afterwards.
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("one folder") << QStringList{"dir"} << 0 << "permanently delete this folder?\ndir"
                                << QStringList({"a.txt", "b.txt", "c.txt"});
    QTest::newRow("one file") << QStringList{"a.txt"} << 0 << "delete this file?\na.txt"
                              << QStringList({"b.txt", "c.txt", "dir/", "dir/in.txt"});
    QTest::newRow("three entries") << QStringList{"a.txt", "b.txt", "dir"} << 0
                                   << "delete these 3 items?" << QStringList{"c.txt"};
    const QStringList all = {"a.txt", "b.txt", "c.txt", "dir/", "dir/in.txt"};
    QTest::newRow("declined") << QStringList{"a.txt", "b.txt", "dir"} << 1
                              << "delete these 3 items?" << all;
    // -1 is a box closed by the lock, and nothing is removed.
    QTest::newRow("closed by the lock") << QStringList{"dir"} << -1 << "this folder?" << all;
    QTest::newRow("nothing selected") << QStringList{} << 0 << "" << all;
}

void TestNavigation::localDelete()
{
    QFETCH(QStringList, selected);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, after);
    const QString base = m_fx->path() + "/local";
    for (const QString &n : QStringList{"a.txt", "b.txt", "c.txt", "dir/in.txt"})
        QVERIFY(makeFile(base + "/" + n, "x"));
    localList(base);
    // Selects, clicks c.txt so the local pane becomes the one in use, then sets the same selection
    // again, so the delete works on exactly the listed names.
    selectLocal(selected);
    m_window->on_fsTreeView_clicked(localRow(ui()->fsTreeView, "c.txt"));
    selectLocal(selected);
    m_answer = [&](const QString &, const QStringList &) { return answer; };
    m_window->on_actionLocalDeleteItem_triggered();

    QCOMPARE(m_boxes.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty())
        QVERIFY2(m_boxes.first().contains(question), qPrintable(m_boxes.first()));
    QCOMPARE(TestSupport::treeListing(base), after);

    // While the vault pane is the one in use, the local command does nothing.
    if (!after.isEmpty() && after.first() == "a.txt") {
        m_boxes.clear();
        selectLocal({"a.txt"});
        show(QELFileSystem::getInstance());
        // A click on the vault view, even with an invalid index, makes it the pane in use.
        m_window->on_treeView_clicked(QModelIndex());
        m_window->on_actionLocalDeleteItem_triggered();
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(QFile::exists(base + "/a.txt"));
    }
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
