// The main window's form, construction, messages, inactivity timer and
// view mode, offscreen.

#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include "core/qelsettings.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/programentry.h"
#include "support/modalwatchdog.h"
#include "support/testsupport.h"

namespace
{

// Answers every text of the form's context with a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // Looks up the marked copy for each text Qt asks to translate. For any other context, or for a
    // null or empty source text, it returns an empty string, which Qt reads as "no translation"
    // and so asks the next translator. For example, "Login" in MainWindowClass becomes "XX Login".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only the form's own context is marked, so texts from Qt's own widgets and other classes
        // pass through unchanged.
        if (qstrcmp(context, "MainWindowClass") != 0 || !sourceText || !*sourceText)
            return QString();
        return QStringLiteral("XX ") + QString::fromUtf8(sourceText);
    }
    // No catalogue is ever loaded into this translator, so it states it is not empty. Qt's
    // installTranslator sends the LanguageChange event only for a translator that reports it is
    // not empty.
    bool isEmpty() const override { return false; }
};

// Clicks the button with the given text in the active modal message box as
// soon as one shows.
void answerNextBox(const QString &label)
{
    // The timer has no parent. It deletes itself once it has clicked a matching button. If no box
    // with that label ever shows, it goes on polling every 10 ms.
    auto *poll = new QTimer;
    poll->setInterval(10);
    // The timer is the context object, so the lambda goes away with the timer. Its ticks still
    // arrive inside the nested event loop of the modal box that showMessage opens.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, label] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No modal box yet, because the caller has not reached its blocking call. The check runs
        // again on the next tick.
        if (!box)
            return;
        for (QAbstractButton *b : box->buttons()) {
            // Labels must match exactly, spaces included. " No " does not match "No".
            if (b->text() == label) {
                // The timer is stopped and queued for deletion before the click. Clicking ends the
                // box's event loop, and no later tick may find another box.
                poll->stop();
                poll->deleteLater();
                b->click();
                return;
            }
        }
    });
    poll->start();
}

// A main window whose start-up fails and that records being shown.
class FailingWindow : public MainWindow
{
public:
    // Start-up reports 1, which the class comment calls a failed start-up.
    int init() override { return 1; }
    // The count is static because runProgram makes and ends the window itself, so the test can
    // read it only through the class.
    static int shown;

protected:
    void showEvent(QShowEvent *e) override
    {
        // Counts every show before letting the base class handle it.
        ++shown;
        MainWindow::showEvent(e);
    }
};
// failedStartUpNeverShowsWindow sets this back to 0 before each use.
int FailingWindow::shown = 0;

} // namespace

// A window with counting by-name slots, to see how setupUi connects them.
class ProbeWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Each counter goes up once per call of its slot. The tests compare them with exact counts, so
    // any slot connected twice would show up as 2.
    int loginClicks = 0;
    int languageChanges = 0;
    int exitTriggers = 0;
    int thumbnailTriggers = 0;
    int lockTriggers = 0;
public slots:
    // clicked also comes without an argument. The default argument lets this one slot answer both
    // forms, and byNameWiring expects exactly one count per click.
    void on_btnLogin_clicked(bool checked = false)
    {
        Q_UNUSED(checked);
        ++loginClicks;
    }
    // Takes the int index, which matches the combo box's currentIndexChanged(int) signal by name.
    void on_cboLanguage_currentIndexChanged(int) { ++languageChanges; }
    void on_actionExit_triggered() { ++exitTriggers; }
    void on_actionThumbnail_triggered() { ++thumbnailTriggers; }
    void on_actionLock_triggered() { ++lockTriggers; }
};

// Checks MainWindow and MainWindowForm on an offscreen display, each test with its own settings
// folder.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    // Every test keeps its settings in a folder of its own.
    void init()
    {
        // Replacing the pointer destroys the previous test's TempDir first.
        m_home.reset(new TestSupport::TempDir);
        // On Linux, QStandardPaths builds AppDataLocation from XDG_DATA_HOME. The settings written
        // below therefore land inside the temporary folder.
        qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
        // A set-up program: a settings file without values.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            + QStringLiteral("/Vantrel Settings");
        // mkpath also creates every missing parent folder, so a fresh temporary home is enough.
        QVERIFY(QDir().mkpath(dir));
        QELSettings s;
        s.setFileName(dir + QStringLiteral("/config.dat"));
        // The tests expect write() to return 0 once the empty settings file has been written.
        QCOMPARE(s.write(), 0);
    }
    // Puts back an empty responder after each test. showMessageResponderSeam installs a lambda
    // that holds a local by reference, and it must not be called after that test ends.
    void cleanup() { MainWindow::setMessageResponder({}); }

    void constructionWithoutStartUp();
    void objectNames_data();
    void objectNames();
    void initialState();
    void shortcuts_data();
    void shortcuts();
    void menusAndToolbar();
    void styleSheetAndSize();
    void retranslation();
    void byNameWiring();
    void showMessageAnswers();
    void showMessageClosedByLock();
    void showMessageResponderSeam();
    void inputInMessageRestartsTimer();
    void timerLocksAfterInterval();
    void timerRestartsOnActivity();
    void timerStaysOffOnLoginPageAndAtZero();
    void iconModeKeepsCurrentItem();
    void toolBarButtons();
    void failedStartUpNeverShowsWindow();

private:
    std::unique_ptr<TestSupport::TempDir> m_home;
};

void tst_mainwindow::constructionWithoutStartUp()
{
    // Made on the heap so that it can be deleted explicitly after the timer calls.
    auto *w = new MainWindow;
    const QString title = w->windowTitle();
    QCOMPARE(title, QString::fromUtf8("Vantrel\u2122"));
    // The ™ sign is one UTF-16 unit, so the title is 7 letters + 1 = 8. Had the UTF-8 bytes been
    // read as Latin-1, the size would be 10.
    QCOMPARE(title.size(), 8);
    QCOMPARE(w->objectName(), QStringLiteral("MainWindowClass"));
    // The inactivity timer stays null until createAutoLockTimer or start-up creates it.
    QVERIFY(w->inactivityTimer() == nullptr);
    // Timer operations before start-up made the timer do nothing.
    w->startTimeOut();
    // stopTimeOut and timeout_timer, like startTimeOut above, must return without effect while the
    // timer is null.
    w->stopTimeOut();
    w->timeout_timer();
    delete w; // nothing made by start-up: nothing deleted twice
}

void tst_mainwindow::objectNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("ancestor");

    // An empty ancestor means the object must be a direct child of the window itself. Every action
    // row uses it.
    const QString none;
    // Each row gives the object name, the class it must inherit and the name of some object above
    // it.
    const struct {
        const char *name, *cls, *ancestor;
    } rows[] = {
        {"centralStackedWidget", "QStackedWidget", ""},
        {"loginScreenFrame", "QFrame", "centralStackedWidget"},
        {"viewScreenFrame", "QFrame", "centralStackedWidget"},
        {"cboLanguage", "QComboBox", "loginScreenFrame"},
        {"ledPassword", "QLineEdit", "loginScreenFrame"},
        {"btnVirKeyBoard", "QToolButton", "loginScreenFrame"},
        {"btnLogin", "QPushButton", "loginScreenFrame"},
        {"passwordHint", "QPushButton", "loginScreenFrame"},
        {"lblLoginImage", "QLabel", "loginScreenFrame"},
        {"mainSplitter", "QSplitter", "viewScreenFrame"},
        {"dirView", "QTreeView", "viewScreenFrame"},
        {"gridLayoutWidget", "QWidget", "mainSplitter"},
        {"qelViewHeaderFrame", "QFrame", "mainSplitter"},
        {"qelViewStackedWidget", "QStackedWidget", "mainSplitter"},
        {"treeView", "QTreeView", "qelViewStackedWidget"},
        {"listView", "QListView", "qelViewStackedWidget"},
        {"qSearchLed", "QLineEdit", "gridLayoutWidget"},
        {"lblVaultTitle", "QLabel", "gridLayoutWidget"},
        {"comViewHeaderFrame", "QFrame", "mainSplitter"},
        {"lblComputerTitle", "QLabel", "comViewHeaderFrame"},
        {"computerSplitter", "QSplitter", "mainSplitter"},
        {"fsDirView", "QTreeView", "computerSplitter"},
        {"computerViewStackedWidget", "QStackedWidget", "computerSplitter"},
        {"fsTreeView", "QTreeView", "computerViewStackedWidget"},
        {"main_ToolBar", "QToolBar", ""},
        {"lblToolbarLogo", "QLabel", "main_ToolBar"},
        {"statusBar", "QStatusBar", ""},
        {"lblVaultIcon", "QLabel", "statusBar"},
        {"lblVaultStatus", "QLabel", "statusBar"},
        {"menuBar", "QMenuBar", ""},
        {"menuFile", "QMenu", "menuBar"},
        {"menuNew", "QMenu", "menuFile"},
        {"menuEdit", "QMenu", "menuBar"},
        {"menuTool", "QMenu", "menuBar"},
        {"menuView", "QMenu", "menuBar"},
        {"menuHelps", "QMenu", "menuBar"},
    };
    // The object name doubles as the row's tag, so a failure names the missing widget.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.cls << r.ancestor;

    const char *actions[] = {"actionNew_Folder",
                             "actionNew_Vault",
                             "actionNew_Flash",
                             "actionAdd_Existing_Vault",
                             "actionRemove_Vault",
                             "actionAdd_Files",
                             "actionDecrypt_File",
                             "actionLock",
                             "actionExit",
                             "actionCopyItem",
                             "actionCutItem",
                             "actionPasteItem",
                             "actionRenameItem",
                             "actionDeleteItem",
                             "actionMoveItem",
                             "actionSelectAll",
                             "actionSynchronize",
                             "actionAddSyncPeer",
                             "actionChange_Password",
                             "actionBackupAllVault",
                             "actionRestore_Vault",
                             "actionOptions",
                             "actionDetails",
                             "actionList",
                             "actionThumbnail",
                             "actionVaultProperty",
                             "actionSupport_Center",
                             "actionCheckUpdate",
                             "actionAbout",
                             "actionArchive",
                             "actionMoveBack",
                             "actionMoveForward",
                             "actionMoveHome",
                             "actionRestoreItem",
                             "actionOpenInFinder",
                             "actionBackupVault",
                             "actionRemove_Folder",
                             "actionBrowseComputer",
                             "actionBrowseDesktop",
                             "actionBrowseMyDocuments",
                             "actionLocalRenameItem",
                             "actionLocalDeleteItem",
                             "actionShowName",
                             "actionShowType",
                             "actionShowDateModified",
                             "actionShowDateCreated",
                             "actionShowOriginalSize"};
    // Every action must be a QAction whose parent is the window itself, whatever menu holds it.
    for (const char *a : actions)
        QTest::newRow(a) << a << "QAction" << none;
}

void tst_mainwindow::objectNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, ancestor);

    MainWindow w;
    // findChild searches all descendants, not only direct children.
    QObject *o = w.findChild<QObject *>(name);
    QVERIFY2(o, qPrintable(name));
    // On failure the message names the class the object really has.
    QVERIFY2(o->inherits(className.toLatin1().constData()), o->metaObject()->className());
    if (!ancestor.isEmpty()) {
        bool found = false;
        // Walks the whole parent chain, so any ancestor matches. For example, cboLanguage passes
        // because loginScreenFrame is somewhere above it, not necessarily its direct parent.
        for (QObject *p = o->parent(); p; p = p->parent())
            found = found || p->objectName() == ancestor;
        QVERIFY2(found, qPrintable(name + " not below " + ancestor));
    } else {
        // Rows without an ancestor need the window itself as the direct parent.
        QCOMPARE(o->parent(), &w);
    }
}

void tst_mainwindow::initialState()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    // Page 0 of the central stack is the login page. The window starts there and locked.
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
    QVERIFY(w.isScreenLocked());
    QCOMPARE(ui->qelViewStackedWidget->currentWidget(), ui->treeView);
    QCOMPARE(ui->computerViewStackedWidget->currentWidget(), ui->fsTreeView);
    QVERIFY(ui->dirView->isHidden());
    QVERIFY(ui->dirView->isHeaderHidden());
    QVERIFY(ui->passwordHint->isHidden());
    QVERIFY(ui->lblVaultIcon->isHidden());
    QVERIFY(ui->lblVaultStatus->isHidden());
    QVERIFY(!ui->actionSynchronize->isEnabled());
    QVERIFY(!ui->actionArchive->isEnabled());
    QVERIFY(!ui->actionAddSyncPeer->isEnabled());
    // Of the three view-mode actions, only Details starts checked.
    QVERIFY(ui->actionDetails->isCheckable() && ui->actionDetails->isChecked());
    QVERIFY(ui->actionList->isCheckable() && !ui->actionList->isChecked());
    QVERIFY(ui->actionThumbnail->isCheckable() && !ui->actionThumbnail->isChecked());
    QCOMPARE(ui->ledPassword->echoMode(), QLineEdit::Password);

    // Row 0 plus the thirteen languages, row 0 current.
    QCOMPARE(ui->cboLanguage->count(), 14);
    // Row 0 is the prompt, so no language is chosen at first.
    QCOMPARE(ui->cboLanguage->currentIndex(), 0);
    QCOMPARE(ui->cboLanguage->itemText(0), QStringLiteral("[Select Language]"));
    QCOMPARE(ui->cboLanguage->itemText(3), QStringLiteral("English"));
    QCOMPARE(ui->cboLanguage->itemText(13).size(), 11); // Arabic with its vowel marks

    // Header and place buttons act through their actions.
    QCOMPARE(ui->btnMoveBack->defaultAction(), ui->actionMoveBack);
    QCOMPARE(ui->btnPasteItem->defaultAction(), ui->actionPasteItem);
    QCOMPARE(ui->btnBrowseDesktop->defaultAction(), ui->actionBrowseDesktop);
    QVERIFY(!ui->actionBrowseComputer->icon().isNull());

    // The vault area stacks its parts vertically. The computer area places the folder tree beside
    // its views.
    QCOMPARE(ui->mainSplitter->orientation(), Qt::Vertical);
    QCOMPARE(ui->computerSplitter->orientation(), Qt::Horizontal);
}

void tst_mainwindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shortcut");
    // Each row pairs an action's object name with the text of its expected key sequence.
    QTest::newRow("exit") << "actionExit"
                          << "Ctrl+Q";
    QTest::newRow("copy") << "actionCopyItem"
                          << "Ctrl+C";
    QTest::newRow("cut") << "actionCutItem"
                         << "Ctrl+X";
    QTest::newRow("paste") << "actionPasteItem"
                           << "Ctrl+V";
    QTest::newRow("rename") << "actionRenameItem"
                            << "F2";
    QTest::newRow("delete") << "actionDeleteItem"
                            << "Ctrl+D";
    QTest::newRow("select all") << "actionSelectAll"
                                << "Ctrl+A";
    // The local rename and delete actions share F2 and Ctrl+D with their vault counterparts.
    QTest::newRow("local rename") << "actionLocalRenameItem"
                                  << "F2";
    QTest::newRow("local delete") << "actionLocalDeleteItem"
                                  << "Ctrl+D";
    // An empty string gives an empty QKeySequence, so Lock must have no shortcut.
    QTest::newRow("lock") << "actionLock"
                          << "";
}

void tst_mainwindow::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, shortcut);
    MainWindow w;
    auto *a = w.findChild<QAction *>(action);
    QVERIFY(a);
    // Both sides are compared as QKeySequence, so "Ctrl+Q" is parsed the same way the action's key
    // is stored.
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
}

void tst_mainwindow::menusAndToolbar()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    // Maps each action of a menu or menu bar to a name. A separator becomes "-", a submenu entry
    // becomes its menu's object name, and anything else becomes the action's own name.
    auto names = [](QWidget *menu) {
        QStringList out;
        for (QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-")
                    : a->menu()      ? a->menu()->objectName()
                                     : a->objectName());
        return out;
    };
    // Every entry of the menu bar is a submenu, so the list holds menu names in bar order.
    QCOMPARE(names(ui->menuBar),
             (QStringList{"menuFile", "menuEdit", "menuTool", "menuView", "menuHelps"}));
    QCOMPARE(
        names(ui->menuFile),
        (QStringList{"menuNew", "-", "actionAdd_Existing_Vault", "actionRemove_Vault", "-",
                     "actionAdd_Files", "actionDecrypt_File", "-", "actionLock", "actionExit"}));
    QCOMPARE(names(ui->menuNew),
             (QStringList{"actionNew_Folder", "actionNew_Vault", "actionNew_Flash"}));
    QCOMPARE(names(ui->menuView), (QStringList{"actionDetails", "actionList", "actionThumbnail",
                                               "actionVaultProperty"}));

    // Start-up puts Lock, Synchronize and Versioning left of the stretch and
    // hides them while the login page shows.
    w.init();
    const QList<QAction *> items = ui->main_ToolBar->actions();
    const int stretch = items.indexOf(ui->toolbarStretchAction);
    // A result above 0 means the stretch exists and is not the first item.
    QVERIFY(stretch > 0);
    // The three actions sit directly before the stretch. If the stretch is at index 5, Lock is at
    // 2, Synchronize at 3 and Versioning at 4.
    QCOMPARE(items.indexOf(ui->actionLock), stretch - 3);
    QCOMPARE(items.indexOf(ui->actionSynchronize), stretch - 2);
    QCOMPARE(items.indexOf(ui->actionArchive), stretch - 1);
    QCOMPARE(items.last(), ui->main_ToolBar->actions().last());
    // Start-up leaves the login page showing, so the toolbar buttons are hidden, and the login
    // button starts disabled.
    QVERIFY(!ui->actionLock->isVisible());
    QVERIFY(!ui->btnLogin->isEnabled());
    // These actions are added to the window itself. With Qt's default shortcut context, their keys
    // then work anywhere in the window.
    QVERIFY(w.actions().contains(ui->actionDeleteItem));
    QVERIFY(w.actions().contains(ui->actionRenameItem));
}

void tst_mainwindow::styleSheetAndSize()
{
    MainWindow w;
    const QString css = w.styleSheet();
    // Each selector names a widget by object name, and the widget must exist.
    for (const char *sel :
         {"#main_ToolBar", "#statusBar", "#qelViewHeaderFrame", "#comViewHeaderFrame"}) {
        QVERIFY2(css.contains(QLatin1String(sel)), sel);
        // sel + 1 skips the '#', leaving the object name. For example, "#statusBar" becomes
        // "statusBar".
        QVERIFY(w.findChild<QWidget *>(QString::fromLatin1(sel + 1)));
    }
    // Each background image must be named in the style sheet and also be present in the resources.
    for (const char *img : {":/res/top_bar.png", ":/res/footer_bg.png", ":/res/header_bg.png"})
        QVERIFY2(css.contains(QLatin1String(img)) && QFile::exists(QLatin1String(img)), img);
    for (const char *img : {":/res/splash.png", ":/res/app-icon.png", ":/res/vt_logo.png",
                            ":/res/vault.png", ":/res/virtualkeyboard-icon.png"})
        QVERIFY2(!QPixmap(QLatin1String(img)).isNull(), img);
    // The logo and vault icon sizes are checked to the pixel.
    QCOMPARE(QPixmap(":/res/vt_logo.png").size(), QSize(190, 37));
    QCOMPARE(QPixmap(":/res/vault.png").size(), QSize(40, 40));

    QCOMPARE(w.minimumSize(), QSize(1000, 400));
    // Asking for less than the minimum is clamped, so the window stays at least 1000 by 400.
    w.resize(600, 200);
    QVERIFY(w.width() >= 1000 && w.height() >= 400);
}

void tst_mainwindow::retranslation()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    // Start-up runs first so that changing the language box takes effect.
    w.init();
    // The translator lives on the stack. It is removed below, before it goes out of scope, while
    // the application still holds its pointer.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // German, then English: the form is retranslated each time, and in
    // English only the marking translator answers (a language of our own
    // would answer first).
    ui->cboLanguage->setCurrentIndex(1);
    ui->cboLanguage->setCurrentIndex(3);

    QCOMPARE(ui->btnLogin->text(), QStringLiteral("XX Login"));
    QCOMPARE(ui->ledPassword->placeholderText(), QStringLiteral("XX Enter Your Password"));
    QCOMPARE(ui->cboLanguage->itemText(0), QStringLiteral("XX [Select Language]"));
    QCOMPARE(ui->qSearchLed->placeholderText(), QStringLiteral("XX Search..."));
    QCOMPARE(ui->menuTool->title(), QStringLiteral("XX Tools"));
    QCOMPARE(ui->main_ToolBar->windowTitle(), QStringLiteral("XX Main ToolBar"));
    QCOMPARE(ui->actionArchive->text(), QStringLiteral("XX Versioning"));
    QCOMPARE(ui->lblComputerTitle->text(), QStringLiteral("XX My Computer"));
    // Set once when made: the column actions and the keyboard tool tip.
    QCOMPARE(ui->actionShowName->text(), QStringLiteral("Name"));
    QCOMPARE(ui->actionShowDateCreated->text(), QStringLiteral("Date Created"));
    QCOMPARE(ui->btnVirKeyBoard->toolTip(), QStringLiteral("Virtual Keyboard"));
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Vantrel\u2122"));
    // curLanguage is static, so it keeps the last chosen language across windows and tests.
    QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    ui->cboLanguage->setCurrentIndex(1);
    QCOMPARE(MainWindow::curLanguage, QStringLiteral("de_DE"));
    // Qt asks the most recently installed translator first. The German one, installed after the
    // marking one, answers before it, so the text is not marked.
    QCOMPARE(ui->btnLogin->text(), QCoreApplication::translate("MainWindowClass", "Login"));
    QVERIFY(ui->btnLogin->text() != QLatin1String("XX Login"));

    // Row 13 is the last language. Choosing it also switches the application to right-to-left
    // layout.
    ui->cboLanguage->setCurrentIndex(13);
    QCOMPARE(MainWindow::curLanguage, QStringLiteral("ar_AR"));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

    QCoreApplication::removeTranslator(&marking);
    // With no marking translator, English falls back to the source text.
    ui->cboLanguage->setCurrentIndex(3);
    QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
    QCOMPARE(ui->btnLogin->text(), QStringLiteral("Login"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void tst_mainwindow::byNameWiring()
{
    // A plain window with the slots stands in for MainWindow, so only the form's own wiring
    // connects them.
    ProbeWindow probe;
    MainWindowForm form;
    // setupUi connects by name each slot of the form "on_<objectName>_<signal>".
    form.setupUi(&probe);
    // complete fills the language box, and it must not fire currentIndexChanged while doing so.
    form.complete(languageList);
    QCOMPARE(probe.languageChanges, 0); // filling the box fires nothing

    QTest::mouseClick(form.btnLogin, Qt::LeftButton);
    QCOMPARE(probe.loginClicks, 1);
    form.actionExit->trigger();
    form.actionThumbnail->trigger();
    form.actionLock->trigger();
    QCOMPARE(probe.exitTriggers, 1);
    QCOMPARE(probe.thumbnailTriggers, 1);
    QCOMPARE(probe.lockTriggers, 1);
    // A real index change after filling counts once.
    form.cboLanguage->setCurrentIndex(2);
    QCOMPARE(probe.languageChanges, 1);
}

void tst_mainwindow::showMessageAnswers()
{
    MainWindow w;
    // The last check confirms the watchdog never fired, so each box was closed by answerNextBox.
    TestSupport::ModalWatchdog watchdog;
    // The poll is armed before the call because showMessage blocks until the box closes.
    answerNextBox(QStringLiteral(" No "));
    // The answer is the index of the clicked label: " No " is at index 1.
    const int answer =
        w.showMessage(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Go on?"),
                      {QStringLiteral(" Yes "), QStringLiteral(" No ")});
    QCOMPARE(answer, 1);

    answerNextBox(QStringLiteral("OK"));
    QCOMPARE(w.showMessage(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"),
                           {QStringLiteral("OK")}),
             0);
    QVERIFY(!watchdog.fired());
}

void tst_mainwindow::showMessageClosedByLock()
{
    MainWindow w;
    TestSupport::ModalWatchdog watchdog;
    // The timer exists only after this call, since start-up does not run here.
    w.createAutoLockTimer();
    // Page 1 is the browser page. startTimeOut starts the timer only while it shows.
    w.form()->centralStackedWidget->setCurrentIndex(1);
    w.startTimeOut();
    bool runningWhileOpen = false;
    // The poll timer has the window as its parent, so it is deleted with the window.
    auto *poll = new QTimer(&w);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, &w, [&w, poll, &runningWhileOpen] {
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            poll->stop();
            // An open box does not stop the timer.
            runningWhileOpen = w.inactivityTimer()->isActive();
            // The test emits the lock signal itself while the box is open. showMessage must then
            // close the box and report -1.
            emit w.appLocked();
        }
    });
    poll->start();
    const int answer =
        w.showMessage(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"),
                      {QStringLiteral(" Yes "), QStringLiteral(" No ")});
    // -1 means the box closed without any button being pressed.
    QCOMPARE(answer, -1);
    // Closed by the lock, not by the watchdog.
    QVERIFY(!watchdog.fired());
    QVERIFY(runningWhileOpen);
    QVERIFY(w.inactivityTimer()->isActive()); // unlocked: it runs on after the box
}

void tst_mainwindow::showMessageResponderSeam()
{
    MainWindow w;
    QStringList seen;
    // The responder takes the place of a real box, so nothing modal opens and no watchdog is
    // needed.
    MainWindow::setMessageResponder(
        [&](QMessageBox::Icon, const QString &title, const QString &, const QStringList &labels) {
            seen = labels;
            // With three labels, valid answers are 0 to 2. 7 falls outside them.
            return title == QStringLiteral("bad") ? 7 : 1;
        });
    const QStringList labels{QStringLiteral(" Yes "), QStringLiteral("Yes to All"),
                             QStringLiteral(" No ")};
    QCOMPARE(w.showMessage(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"), labels),
             1);
    // The labels reach the responder unchanged, padding spaces included.
    QCOMPARE(seen, labels);
    // An answer outside the labels counts as closed without a button.
    QCOMPARE(
        w.showMessage(QMessageBox::Question, QStringLiteral("bad"), QStringLiteral("x"), labels),
        -1);
}

void tst_mainwindow::inputInMessageRestartsTimer()
{
    MainWindow w;
    TestSupport::ModalWatchdog watchdog;
    w.createAutoLockTimer();
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QTimer *t = w.inactivityTimer();
    // A precise timer keeps remainingTime exact to the millisecond, so the before and after values
    // can be compared.
    t->setTimerType(Qt::PreciseTimer);
    // 60 seconds is far longer than the test, so the lock never fires during it.
    t->setInterval(60000);
    w.startTimeOut();
    int before = -1, after = -1;
    auto *poll = new QTimer(&w);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, &w, [&, poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The check runs only once: after the first box, before is no longer -1.
        if (!box || before >= 0)
            return;
        poll->stop();
        // Waits inside the box's event loop so the timer runs down. Here before comes out near
        // 59900 ms.
        QTest::qWait(100);
        before = t->remainingTime();
        QTest::keyClick(box, Qt::Key_Shift); // any key counts as activity
        // The key press has restarted the timer, so after should be back near 60000 and above
        // before.
        after = t->remainingTime();
        // Closes the box with its only button, OK, so showMessage returns 0.
        box->buttons().first()->click();
    });
    poll->start();
    QCOMPARE(w.showMessage(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"),
                           {QStringLiteral("OK")}),
             0);
    QVERIFY(!watchdog.fired());
    // Below 59950 proves that at least 50 ms went by before the key press.
    QVERIFY(before > 0 && before < 60000 - 50);
    QVERIFY2(after > before, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void tst_mainwindow::timerLocksAfterInterval()
{
    MainWindow w;
    w.createAutoLockTimer();
    // The auto-lock defaults to 300000 ms, that is five minutes, firing once.
    QCOMPARE(w.inactivityTimer()->interval(), 300000);
    QVERIFY(w.inactivityTimer()->isSingleShot());
    MainWindowForm *ui = w.form();
    ui->centralStackedWidget->setCurrentIndex(1);
    // The vault is opened and the toolbar buttons shown, so the test can see the lock undo them.
    w.setVaultOpened(true);
    w.setToolBarButtons(true);
    QSignalSpy locked(&w, &MainWindow::appLocked);

    // Cut to 30 ms so the lock comes quickly. QTRY_COMPARE keeps the event loop running until the
    // signal arrives or its time limit ends.
    w.inactivityTimer()->setInterval(30);
    w.startTimeOut();
    QVERIFY(w.inactivityTimer()->isActive());
    QTRY_COMPARE(locked.count(), 1);
    QVERIFY(w.isScreenLocked());
    QVERIFY(!w.vaultIsOpened());
    QVERIFY(!ui->actionLock->isVisible());
    QVERIFY(!w.inactivityTimer()->isActive());
}

void tst_mainwindow::timerRestartsOnActivity()
{
    MainWindow w;
    w.createAutoLockTimer();
    w.form()->centralStackedWidget->setCurrentIndex(1);
    QTimer *t = w.inactivityTimer();
    t->setTimerType(Qt::PreciseTimer); // exact remaining times to compare
    t->setInterval(60000);
    w.startTimeOut();
    // After 120 ms the remaining time must be below 59950.
    QTest::qWait(120);
    const int before = t->remainingTime();
    QVERIFY(before < 60000 - 50);
    // A second start restarts the countdown from the full interval.
    w.startTimeOut(); // reported activity
    QVERIFY(t->isActive());
    QVERIFY(t->remainingTime() > before);

    // While unlocked the timer runs whatever a command does; only the login
    // page stops it.
    w.stopTimeOut();
    QVERIFY(t->isActive());
    w.form()->centralStackedWidget->setCurrentIndex(0);
    // Only on the login page does stopTimeOut stop it.
    w.stopTimeOut();
    QVERIFY(!t->isActive());
}

void tst_mainwindow::timerStaysOffOnLoginPageAndAtZero()
{
    MainWindow w;
    w.createAutoLockTimer();
    QTimer *t = w.inactivityTimer();
    QSignalSpy locked(&w, &MainWindow::appLocked);

    // Login page: never started.
    w.startTimeOut();
    QVERIFY(!t->isActive());

    // Interval 0: the auto-lock is off; nothing starts and a timeout locks nothing.
    w.form()->centralStackedWidget->setCurrentIndex(1);
    t->setInterval(0);
    w.startTimeOut();
    QVERIFY(!t->isActive());
    // Calling the timeout handler directly must not lock when the interval is 0. The short wait
    // lets anything it queued run before the check.
    w.timeout_timer();
    QTest::qWait(20);
    QCOMPARE(locked.count(), 0);
    QVERIFY(!w.isScreenLocked());
}

void tst_mainwindow::iconModeKeepsCurrentItem()
{
    MainWindow w;
    MainWindowForm *ui = w.form();
    QStandardItemModel model;
    // Four rows, file0.txt to file3.txt.
    for (int i = 0; i < 4; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("file%1.txt").arg(i)));
    // Both views share one model, so an index from one is valid in the other.
    ui->treeView->setModel(&model);
    ui->listView->setModel(&model);
    ui->treeView->setCurrentIndex(model.index(2, 0));
    ui->centralStackedWidget->setCurrentIndex(1);
    // Switching to icons restarts the timer, so the timer has to exist first.
    w.createAutoLockTimer();

    // Details and List leave the opened vault alone; Icons clears it.
    w.setVaultOpened(true);
    ui->actionDetails->trigger();
    ui->actionList->trigger();
    QVERIFY(w.vaultIsOpened());
    ui->actionThumbnail->trigger();
    QVERIFY(!w.vaultIsOpened());

    QCOMPARE(ui->qelViewStackedWidget->currentWidget(), ui->listView);
    // Row 2, current in the tree view, is carried over to the list view.
    QCOMPARE(ui->listView->currentIndex(), model.index(2, 0));
    QCOMPARE(ui->listView->viewMode(), QListView::IconMode);
    QCOMPARE(ui->listView->iconSize(), QSize(48, 48));
    QCOMPARE(ui->listView->spacing(), 10);
    QCOMPARE(ui->listView->resizeMode(), QListView::Adjust);
    QCOMPARE(ui->listView->movement(), QListView::Free);
    QVERIFY(ui->actionThumbnail->isChecked());
    QVERIFY(!ui->actionDetails->isChecked());
    QVERIFY(!ui->actionList->isChecked());
    QVERIFY(w.inactivityTimer()->isActive()); // restarted: the browser page shows
}

void tst_mainwindow::toolBarButtons()
{
    MainWindow w;
    // Start-up places the three actions in the toolbar first.
    w.init();
    MainWindowForm *ui = w.form();
    w.setToolBarButtons(true);
    for (QAction *a : {ui->actionLock, ui->actionSynchronize, ui->actionArchive})
        QVERIFY(a->isVisible());
    w.setToolBarButtons(false);
    for (QAction *a : {ui->actionLock, ui->actionSynchronize, ui->actionArchive})
        QVERIFY(!a->isVisible());
    // setToolBarButtons changes only Lock, Synchronize and Versioning.
    QVERIFY(ui->actionExit->isVisible());
}

void tst_mainwindow::failedStartUpNeverShowsWindow()
{
    // Reset so that a count from an earlier run cannot show up here.
    FailingWindow::shown = 0;
    bool made = false;
    // The factory records that runProgram called it, and it hands back a FailingWindow typed as a
    // MainWindow.
    const int status = runProgram(
        [&made] {
            made = true;
            return std::unique_ptr<MainWindow>(new FailingWindow);
        },
        0);
    QVERIFY(made);
    QCOMPARE(status, 0);
    // No show event ever reached the window.
    QCOMPARE(FailingWindow::shown, 0);
}

// The Q_OBJECT classes are declared in this .cpp file, so their generated moc file is included
// right after this line.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
