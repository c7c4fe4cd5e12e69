// The main window's item views: the form builds them as the browser's view
// classes, start-up links them to the window, and a drop on the local folder
// tree runs through the window's own transfers, questions and refreshes.

#include <QtTest>

#include <QDropEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>

#include "browser/localdirtreeview.h"
#include "browser/qellistview.h"
#include "browser/qeltreeview.h"
#include "browser/qelview.h"
#include "browser/vaultfixture.h"
#include "core/qelsettings.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelprogressdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"

namespace
{
const QDateTime T1 = QDateTime::fromSecsSinceEpoch(1600000000);

// The link a view keeps to its window, whatever its class.
BrowserHost *hostOf(QWidget *view)
{
    if (auto *tree = qobject_cast<QELTreeView *>(view))
        return tree->mainWindow;
    if (auto *list = qobject_cast<QELListView *>(view))
        return list->mainWindow;
    if (auto *local = qobject_cast<LocalDirTreeView *>(view))
        return local->mainWindow;
    return nullptr;
}

// Reaches the local tree's protected drop handler (virtual, so the form's
// view runs its own).
struct DropAccess : LocalDirTreeView {
    using Handler = void (LocalDirTreeView::*)(QDropEvent *);
    static Handler handler() { return &DropAccess::dropEvent; }
};
} // namespace

class tst_mainwindowviews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void viewsAreTheBrowserClassesLinkedToTheWindow_data();
    void viewsAreTheBrowserClassesLinkedToTheWindow();
    void vaultItemsDroppedOnTheLocalTree_data();
    void vaultItemsDroppedOnTheLocalTree();
    void localFolderDroppedOnTheLocalTree_data();
    void localFolderDroppedOnTheLocalTree();

private:
    // A window started on a set-up program, showing its browser page.
    void startWindow();
    // Drops the data on the folder of the local tree; true when accepted.
    bool dropOnLocalTree(const QString &folder, QMimeData *data, Qt::KeyboardModifiers mods);

    std::unique_ptr<TestSupport::TempDir> m_home;
    std::unique_ptr<TestSupport::TempDir> m_disk;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_boxes;
    std::function<int(const QStringList &labels)> m_answer;
    int m_deleteQuestions = 0;
    bool m_deleteAnswer = true;
};

void tst_mainwindowviews::init()
{
    m_home.reset(new TestSupport::TempDir);
    m_disk.reset(new TestSupport::TempDir);
    qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
    MainWindow::curLanguage.clear();
    // A set-up program: a settings file without values.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/Vantrel Settings");
    QVERIFY(QDir().mkpath(dir));
    QELSettings &s = *QELSettings::getInstance();
    s.setFileName(dir + QStringLiteral("/config.dat"));
    s.read();
    QCOMPARE(s.write(), 0);

    m_boxes.clear();
    m_answer = nullptr;
    m_deleteQuestions = 0;
    m_deleteAnswer = true;
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &labels) {
            m_boxes << text;
            if (m_answer)
                return m_answer(labels);
            return labels.size() == 1 ? 0 : -1;
        });
    DialogSession::setResponder([this](QDialog *dialog) {
        if (qobject_cast<ConfirmFileDeleteDialog *>(dialog))
            ++m_deleteQuestions;
        const QString button = m_deleteAnswer ? "btnYes" : "btnNo";
        if (auto *b = dialog->findChild<QPushButton *>(button))
            b->click();
        else
            dialog->reject();
    });
}

void tst_mainwindowviews::cleanup()
{
    m_window.reset();
    MainWindow::setMessageResponder(nullptr);
    DialogSession::setResponder(nullptr);
    QELFileSystem::getInstance()->removeAll();
    m_disk.reset();
    m_home.reset();
}

void tst_mainwindowviews::startWindow()
{
    m_window.reset(new MainWindow);
    QCOMPARE(m_window->init(), 0);
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    m_window->resize(1000, 700);
    m_window->show();
}

bool tst_mainwindowviews::dropOnLocalTree(const QString &folder, QMimeData *data,
                                          Qt::KeyboardModifiers mods)
{
    LocalDirTreeView *view = m_window->form()->fsDirView;
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    if (!model)
        return false;
    // The tree shows the test's disk folder, so that the target is a top row.
    view->setRootIndex(model->index(m_disk->path()));
    const QModelIndex index = model->index(folder);
    QRect rect;
    for (int i = 0; i < 300 && !(rect = view->visualRect(index)).isValid(); ++i)
        QTest::qWait(10);
    if (!rect.isValid())
        return false;
    QDropEvent e(rect.center(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
    e.ignore();
    // The view's own drop handler, as a drop on its viewport reaches it.
    (view->*DropAccess::handler())(&e);
    return e.isAccepted();
}

void tst_mainwindowviews::viewsAreTheBrowserClassesLinkedToTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("treeView") << "treeView"
                              << "QELTreeView";
    QTest::newRow("listView") << "listView"
                              << "QELListView";
    QTest::newRow("dirView") << "dirView"
                             << "QELTreeView";
    QTest::newRow("fsTreeView") << "fsTreeView"
                                << "QELTreeView";
    QTest::newRow("fsDirView") << "fsDirView"
                               << "LocalDirTreeView";
}

void tst_mainwindowviews::viewsAreTheBrowserClassesLinkedToTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    {
        // The form alone makes the classes; the link comes with start-up.
        MainWindow fresh;
        auto *view = fresh.findChild<QWidget *>(name);
        QVERIFY(view);
        QCOMPARE(QString(view->metaObject()->className()), className);
        QVERIFY(!hostOf(view));
    }
    startWindow();
    auto *view = m_window->findChild<QWidget *>(name);
    QVERIFY(view);
    QCOMPARE(QString(view->metaObject()->className()), className);
    QCOMPARE(hostOf(view), static_cast<BrowserHost *>(m_window.get()));
}

// Vault items dropped on a local folder are written out by the window's
// transfer driver under its progress dialog; a move asks the window's delete
// question and commits the vault.
void tst_mainwindowviews::vaultItemsDroppedOnTheLocalTree_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("answer");
    QTest::newRow("copy") << false << true;
    QTest::newRow("move, yes") << true << true;
    QTest::newRow("move, no") << true << false;
}

void tst_mainwindowviews::vaultItemsDroppedOnTheLocalTree()
{
    QFETCH(bool, move);
    QFETCH(bool, answer);
    startWindow();
    VaultFixture fx;
    QELVault *v = fx.vault("V");
    QELItemContainer *f = fx.folder(v, "F");
    fx.file(f, "one.txt", "1", T1);
    fx.file(f, "two.txt", "22", T1);
    fx.file(v, "x.bin", "xxx", T1);
    QCOMPARE(v->save(), 0);
    const QString target = m_disk->file("target");
    QVERIFY(QDir().mkpath(target));
    m_deleteAnswer = answer;

    QMimeData data;
    data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"V/F", "V/x.bin"}));
    QVERIFY(dropOnLocalTree(target, &data, move ? Qt::ShiftModifier : Qt::NoModifier));

    QCOMPARE(TestSupport::treeListing(target),
             (QStringList{"F/", "F/one.txt", "F/two.txt", "x.bin"}));
    QCOMPARE(TestSupport::readAll(target + "/F/two.txt"), QByteArray("22"));
    QCOMPARE(TestSupport::readAll(target + "/x.bin"), QByteArray("xxx"));
    // The window's progress dialog was used and closed, its busy count is
    // back at zero, and the vaults stay loaded (nothing locked meanwhile).
    QVERIFY(m_window->progressDialog());
    QCOMPARE(m_window->progressDialog(), m_window->transferProgress());
    QVERIFY(!m_window->transferProgress()->isVisible());
    QVERIFY(!m_window->busy());
    QVERIFY(!m_window->isTransferBusy());
    QVERIFY(v->isLoaded());
    QVERIFY(m_boxes.isEmpty());

    QCOMPARE(m_deleteQuestions, move ? 1 : 0);
    const bool deleted = move && answer;
    QCOMPARE(QELFileSystem::getInstance()->findItemByPath("V/F") == nullptr, deleted);
    QCOMPARE(QELFileSystem::getInstance()->findItemByPath("V/x.bin") == nullptr, deleted);
}

// Local files dropped on a local folder go through the window's copy, which
// asks before it replaces anything.
void tst_mainwindowviews::localFolderDroppedOnTheLocalTree_data()
{
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new") << -1 << true;
    QTest::newRow("yes to all") << 1 << true;
    QTest::newRow("no") << 2 << false;
}

void tst_mainwindowviews::localFolderDroppedOnTheLocalTree()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    startWindow();
    const QString source = m_disk->file("src/tree");
    QVERIFY(TestSupport::makeMixedTree(source));
    // Hidden files and folders are part of a folder's copy.
    QVERIFY(TestSupport::makeFile(source + "/.hidden folder/.dotfile", "dot"));
    const QString target = m_disk->file("target");
    QVERIFY(QDir().mkpath(target));
    if (answer >= 0)
        QVERIFY(TestSupport::makeFile(target + "/tree/old.txt", "old"));
    m_answer = [answer](const QStringList &labels) { return labels.size() == 3 ? answer : 0; };

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(source)});
    QVERIFY(dropOnLocalTree(target, &data, Qt::NoModifier));

    QCOMPARE(m_boxes.size(), answer >= 0 ? 1 : 0);
    QMap<QString, QByteArray> copied = TestSupport::folderBytes(target + "/tree");
    if (answer >= 0)
        QCOMPARE(copied.take("old.txt"), QByteArray("old"));
    if (replaced)
        QCOMPARE(copied, TestSupport::folderBytes(source));
    else
        QVERIFY(copied.isEmpty());
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(!m_window->busy());
}

QTEST_MAIN(tst_mainwindowviews)
#include "tst_mainwindowviews.moc"
