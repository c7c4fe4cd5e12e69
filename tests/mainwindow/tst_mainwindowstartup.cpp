// Start-up with its switches, the single-instance lock, shutdown, the commit
// after a change, disconnecting vaults and vaults following their drives as
// a fixture mount table changes. Every test runs in a home of its own.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QLockFile>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeView>

#include <sys/stat.h>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelsearchindex.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "platform/linuxusbenumerator.h"
#include "platform/mounttable.h"
#include "platform/volumeeventsource.h"
#include "support/sysfsbuilder.h"
#include "support/testsupport.h"
#include "wizards/qelregister.h"

namespace
{
// One record per message the window raises through the responder installed in init, kept in the
// order asked so tests can check how many came, with which icon and text.
struct Asked {
    QMessageBox::Icon icon;
    QString text;
    QStringList labels;
};

} // namespace

// QtTest runs init before and cleanup after every private slot, so each test starts with a fresh
// temporary home, empty answer queues and reset static window state.
class tst_mainwindowstartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void logFileAndSettingsFolderRules();
    void languageSwitch_data();
    void languageSwitch();
    void debugSwitchWritesLogFile();
    void normalStartShowsLoginPage();
    void firstRunRefusedCreatesNothing();
    void firstRunCompletedShowsBrowser();
    void secondInstanceRefused();
    void resetSwitchRefusedWhileAnotherRuns();
    void resetSwitchLeadsToFirstRun();
    void temporaryFolderPrivateAndWiped();
    void shutdownSavesPendingChange();
    void shutdownDuringTransferStillSaves();
    void commitAtTopLevel();
    void commitInsideVaultKeepsIconMode();
    void actionTable_data();
    void actionTable();
    void commitFailureShownAndRetried();
    void disconnectVault();
    void disconnectRewritesMissingKeyFile();
    void disconnectRefusedWhileBusy();
    void volumeEventsFromMountTable();
    void kernelMountTableNotifies();
    void flashVaultFollowsMountTable();
    void refreshSurvivesStaleEntryAndBrokenIndex();
    void tickHandlesOneFlagAtATime();
    void autoVaultName();
    void archiveBadge();
    void refreshOfGoneFolderIgnored();

private:
    // Recomputed on every call because AppDataLocation follows XDG_DATA_HOME on Linux, which init
    // points into the test's home and firstRunCompletedShowsBrowser later moves elsewhere.
    QString settingsDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/Vantrel Settings");
    }
    // A written config.dat makes init treat the start as an existing installation, so no first-run
    // question is asked; tests that skip this helper get that question instead. A failed QVERIFY
    // or QCOMPARE here returns from the helper only, but still marks the test failed.
    void writeConfig()
    {
        QVERIFY(QDir().mkpath(settingsDir()));
        QELSettings s;
        s.setFileName(settingsDir() + QStringLiteral("/config.dat"));
        QCOMPARE(s.write(), 0);
    }
    // A started window on the browser page, logged in.
    void startUnlocked(MainWindow &w)
    {
        writeConfig();
        w.setArguments({QStringLiteral("vantrel")});
        QCOMPARE(w.init(), 0);
        w.setUnlocked(true);
        // Page 1 of the central stack is the browser and page 0 the login page, as
        // normalStartShowsLoginPage checks, so this skips the login for tests that need a working
        // browser.
        w.form()->centralStackedWidget->setCurrentIndex(1);
    }
    // Registers and saves a vault under folder, then returns nullptr if the save fails, so callers
    // wrap it in QVERIFY. The key pattern comes from the name's length: "Home" gets patternKey(4),
    // and "Alpha" and "Gamma" share patternKey(5).
    QELVault *makeVault(const QString &name, const QString &folder, bool loaded = true)
    {
        QDir().mkpath(folder);
        auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
            name, folder, QELCipherAES512, TestSupport::patternKey(char(name.size()))));
        // The heartbeat is stopped so that only the test's own calls save or commit the vault
        // while it runs.
        v->heartbeatTimer()->stop();
        v->setLoaded(true);
        if (v->save() != 0)
            return nullptr;
        QELFileSystem::getInstance()->addVaultItem(v);
        // The unload comes after addVaultItem, so even an unloaded vault already has its entry in
        // vaultList and its index file on disk.
        if (!loaded)
            v->unload();
        return v;
    }

    // Replaced in init, so the previous test's folder is released before the next one is made.
    std::unique_ptr<TestSupport::TempDir> m_home;
    // Every message the window raised since init, appended by the responder in order.
    QList<Asked> m_asked;
    QList<int> m_answers; // answers to the next questions; -1 when none left
};

void tst_mainwindowstartup::init()
{
    // Resetting first drops the previous test's TempDir before the environment is pointed at the
    // new one.
    m_home.reset(new TestSupport::TempDir);
    for (const char *name : {"data", "runtime", "home", "config"})
        QVERIFY(QDir().mkpath(m_home->file(QLatin1String(name))));
    ::chmod(QFile::encodeName(m_home->file("runtime")).constData(), 0700);
    // The settings folder, the runtime folder used for temporary files, configuration and HOME all
    // resolve inside this test's own folder from here on.
    qputenv("XDG_DATA_HOME", m_home->file("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_home->file("runtime").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home->file("config").toUtf8());
    qputenv("HOME", m_home->file("home").toUtf8());
    m_asked.clear();
    m_answers.clear();
    // Each question is recorded and answered from m_answers in order, so a test fills m_answers
    // before the call that asks. With the queue empty the answer is -1, as when no button is
    // chosen.
    MainWindow::setMessageResponder([this](QMessageBox::Icon icon, const QString &,
                                           const QString &text, const QStringList &labels) {
        m_asked.append({icon, text, labels});
        return m_answers.isEmpty() ? -1 : m_answers.takeFirst();
    });
    // A fixed key so that tests can decrypt filesystem.dat themselves with readVaultFile and
    // MainWindow::key.
    MainWindow::key = TestSupport::patternKey(1);
    // These statics and the global mount flags outlive a window, so each test clears what an
    // earlier one may have set, such as the language chosen by languageSwitch.
    MainWindow::curLanguage.clear();
    MainWindow::isRunOnUSB = false;
    isMount = false;
    isUnmount = false;
}

void tst_mainwindowstartup::cleanup()
{
    // Empty responders stop later code from calling lambdas that capture this test or its locals.
    MainWindow::setMessageResponder({});
    DialogSession::setResponder({});
    Utils::setUSBEnumerator({});
    // An empty path returns MountTable to the kernel's table, as the end of
    // volumeEventsFromMountTable shows.
    MountTable::setTablePath(QString());
    QELStickManager::update();
    // Both steps are needed: some tests append to vaultList directly, and those entries have no
    // vault item to remove.
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
    // The Arabic row switches the whole application to right-to-left, so that is undone here.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// logFilePath uses its first folder when that exists and falls back to the second when it does
// not. settingsFolder picks the drive folder when its flag is true, otherwise the data folder, and
// the trailing slash of "/media/stick/" leaves no double slash.
void tst_mainwindowstartup::logFileAndSettingsFolderRules()
{
    TestSupport::TempDir dir;
    QCOMPARE(MainWindow::logFilePath(dir.path(), "/docs"), dir.path() + "/Vantrel.log");
    QCOMPARE(MainWindow::logFilePath(dir.file("missing"), "/docs"),
             QStringLiteral("/docs/Vantrel.log"));
    QCOMPARE(MainWindow::settingsFolder(true, "/media/stick/", "/data"),
             QStringLiteral("/media/stick/Vantrel Settings"));
    QCOMPARE(MainWindow::settingsFolder(false, "/media/stick/", "/data"),
             QStringLiteral("/data/Vantrel Settings"));
}

// Each row gives the extra arguments, the language expected afterwards and whether the layout
// should be right-to-left.
void tst_mainwindowstartup::languageSwitch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << QStringList{"-lang", "ar_AR"} << "ar_AR" << true;
    QTest::newRow("English") << QStringList{"-lang", "en_US"} << "en_US" << false;
    QTest::newRow("German") << QStringList{"-lang", "de_DE"} << "de_DE" << false;
    // Last: ignored, the stored language (none: English) holds.
    QTest::newRow("-lang last") << QStringList{"-lang"} << "en_US" << false;
}

// Only curLanguage and the application's layout direction are checked; init must return 0 for
// every row, including the one with no value after "-lang".
void tst_mainwindowstartup::languageSwitch()
{
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    writeConfig();
    MainWindow w;
    w.setArguments(QStringList{"vantrel"} + args);
    QCOMPARE(w.init(), 0);
    QCOMPARE(MainWindow::curLanguage, language);
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Runs the window with the debug switch and checks the log, which must hold lines from both
// start-up and shutdown.
void tst_mainwindowstartup::debugSwitchWritesLogFile()
{
    writeConfig();
    const QString log = MainWindow::logFilePath(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The log path is computed the same way the window does, and the old file is removed so the
    // checks below only see this run's lines.
    QFile::remove(log);
    {
        // Scoped so the destructor runs and writes its shutdown line before the file is read.
        MainWindow w;
        w.setArguments({"vantrel", "-dd"});
        QCOMPARE(w.init(), 0);
    }
    QVERIFY(QELLogger::isEnabled());
    // The switch raises exactly one Information message, and its text names the log file's path.
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().icon, QMessageBox::Information);
    QVERIFY(m_asked.first().text.contains(log));
    const QByteArray text = TestSupport::readAll(log);
    QVERIFY(text.contains("Starting \"Vantrel\" version \"6.0.30M\""));
    QVERIFY(text.contains("Shutdown complete"));
    // Sets the log level back to Info so the tests that follow do not keep writing debug output.
    QELLogger::setLogLevel(QELLogger::Info);
    QFile::remove(log);
}

// With a config present and no switches, the window starts on the login page with the session-only
// actions hidden and the drive polling already running.
void tst_mainwindowstartup::normalStartShowsLoginPage()
{
    writeConfig();
    // Lowered before init so that the 16 checked below proves init sets the pool size itself.
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    MainWindow w;
    w.setArguments({"vantrel"});
    QCOMPARE(w.init(), 0);
    MainWindowForm *ui = w.form();
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 0);
    // 300000 ms is five minutes of inactivity; the timer only runs once someone has logged in.
    QCOMPARE(w.inactivityTimer()->interval(), 300000);
    QVERIFY(!w.inactivityTimer()->isActive());
    for (QAction *a : {ui->actionLock, ui->actionSynchronize, ui->actionArchive})
        QVERIFY(!a->isVisible());
    QVERIFY(!ui->qSearchLed->isEnabled());
    QVERIFY(w.drivePollTimer()->isActive());
    // The drives are polled every 5000 ms, that is every five seconds.
    QCOMPARE(w.drivePollTimer()->interval(), 5000);
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 16);
    QVERIFY(w.singleInstanceLock()->isLocked());
    QVERIFY(m_asked.isEmpty());
    QVERIFY(!MainWindow::tempPath.isEmpty());
}

// With no config, init asks a Question, and declining it makes init return 1 without creating the
// settings folder.
void tst_mainwindowstartup::firstRunRefusedCreatesNothing()
{
    {
        // The window lives only inside this block, so its destructor has run before the folder
        // check.
        MainWindow w;
        w.setArguments({"vantrel"});
        m_answers = {1}; // " No "
        QCOMPARE(w.init(), 1);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().icon, QMessageBox::Question);
    }
    QVERIFY(!QFileInfo::exists(settingsDir()));
}

// The responder accepts every dialog, and on the registration wizard it sets a password hint
// first, so the hint can be checked in the saved settings.
void tst_mainwindowstartup::firstRunCompletedShowsBrowser()
{
    QStringList shown;
    DialogSession::setResponder([&shown](QDialog *dialog) {
        shown << dialog->metaObject()->className();
        if (auto *wizard = qobject_cast<QELRegister *>(dialog))
            wizard->passwordHint = QStringLiteral("the red one");
        dialog->accept();
    });
    MainWindow w;
    w.setArguments({"vantrel"});
    m_answers = {0}; // " Yes "
    QCOMPARE(w.init(), 0);
    // The wizard, then the how-to page.
    QCOMPARE(shown, (QStringList{"QELRegister", "dravik_howto"}));
    QCOMPARE(w.passwordHintSetting(), QStringLiteral("the red one"));
    QVERIFY(w.unlocked());
    QCOMPARE(w.form()->centralStackedWidget->currentIndex(), 1);
    QCOMPARE(w.encryptionMethodSetting(), 2);
    QVERIFY(QFile::exists(settingsDir() + "/config.dat"));
    QVERIFY(w.inactivityTimer()->isActive());

    // An abandoned set-up removes the settings folder again.
    DialogSession::setResponder([](QDialog *dialog) { dialog->reject(); });
    // A new data home makes settingsDir() resolve to a fresh place, so the second window sees
    // another first run. The first window still holds its lock in the old folder.
    TestSupport::TempDir other;
    qputenv("XDG_DATA_HOME", other.path().toUtf8());
    MainWindow second;
    second.setArguments({"vantrel"});
    m_answers = {0};
    // Rejected dialogs end the set-up: init returns 1 and the new settings folder is removed.
    QCOMPARE(second.init(), 1);
    QVERIFY(!QFileInfo::exists(settingsDir()));
}

// A second window whose lock is already held refuses to start and warns, and its shutdown leaves
// the first window's files alone.
void tst_mainwindowstartup::secondInstanceRefused()
{
    writeConfig();
    MainWindow first;
    first.setArguments({"vantrel"});
    QCOMPARE(first.init(), 0);
    // A snapshot of config.dat taken before the second start, so the comparison below can show
    // that the aborted window wrote no settings at shutdown.
    const QByteArray config = TestSupport::readAll(settingsDir() + "/config.dat");
    {
        MainWindow second;
        second.setArguments({"vantrel"});
        QCOMPARE(second.init(), 1);
        QVERIFY(second.wasStartAborted());
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().icon, QMessageBox::Warning);
        QCOMPARE(m_asked.first().text, QStringLiteral("Vantrel is already running."));
    }
    // The running instance keeps its settings and its lock.
    QCOMPARE(TestSupport::readAll(settingsDir() + "/config.dat"), config);
    QVERIFY(QFile::exists(settingsDir() + "/lock"));
    QVERIFY(first.singleInstanceLock()->isLocked());
}

void tst_mainwindowstartup::resetSwitchRefusedWhileAnotherRuns()
{
    writeConfig();
    QVERIFY(TestSupport::makeFile(settingsDir() + "/filesystem.dat", "vault list"));
    MainWindow first;
    first.setArguments({"vantrel"});
    QCOMPARE(first.init(), 0);
    {
        MainWindow second;
        second.setArguments({"vantrel", "-r"});
        QCOMPARE(second.init(), 1);
        QVERIFY(second.wasStartAborted());
    }
    QCOMPARE(TestSupport::readAll(settingsDir() + "/filesystem.dat"), QByteArray("vault list"));
    QVERIFY(QFile::exists(settingsDir() + "/config.dat"));
}

// Reset removes the vault list and the config before asking the first-run question. Answering 1
// declines the question, init returns 1, and shutdown then writes nothing and frees the lock.
void tst_mainwindowstartup::resetSwitchLeadsToFirstRun()
{
    writeConfig();
    QVERIFY(TestSupport::makeFile(settingsDir() + "/filesystem.dat", "vault list"));
    {
        MainWindow w;
        w.setArguments({"vantrel", "-r"});
        m_answers = {1}; // no set-up now
        QCOMPARE(w.init(), 1);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().icon, QMessageBox::Question);
        QVERIFY(!QFile::exists(settingsDir() + "/filesystem.dat"));
        QVERIFY(!QFile::exists(settingsDir() + "/config.dat"));
    }
    // Shutdown wrote no settings and released the lock.
    QVERIFY(!QFile::exists(settingsDir() + "/config.dat"));
    QVERIFY(!QFile::exists(settingsDir() + "/lock"));
}

// Each instance (settings folder) has a private folder of its own below the
// shared one; start-up wipes only its own, never that of a copy of the
// program that runs beside it with other settings (an installed copy and one
// on a flash drive).
void tst_mainwindowstartup::temporaryFolderPrivateAndWiped()
{
    // The shared folder sits under XDG_RUNTIME_DIR, which init pointed into the test's home.
    const QString shared = m_home->file("runtime") + "/Vantrel";
    const QString mine = shared + "/" + MainWindow::instanceFolderName(settingsDir());
    const QString other =
        shared + "/" + MainWindow::instanceFolderName("/media/stick/Vantrel Settings");
    // Different settings folders give different names, and a trailing slash does not change the
    // name.
    QVERIFY(mine != other);
    QCOMPARE(MainWindow::instanceFolderName(settingsDir() + "/"),
             MainWindow::instanceFolderName(settingsDir()));
    // A leftover in this instance's folder must be wiped, while a file in the other instance's
    // folder must survive.
    QVERIFY(TestSupport::makeFile(mine + "/left/secret.txt", "plain text"));
    QVERIFY(TestSupport::makeFile(other + "/vantrel-open-x/opened.txt", "in use"));
    ::chmod(QFile::encodeName(shared).constData(), 0755);
    ::chmod(QFile::encodeName(mine).constData(), 0755);
    // Both folders were opened to 0755 just before, so the 0700 checked below shows that
    // setTempPath tightens their permissions itself.
    QVERIFY(MainWindow::setTempPath(settingsDir()));
    QCOMPARE(MainWindow::tempPath, mine);
    QVERIFY(QDir(mine).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(TestSupport::readAll(other + "/vantrel-open-x/opened.txt"), QByteArray("in use"));
    // lstat is used so that a link in place of either folder would be reported as a link, not as
    // the folder it points to.
    for (const QString &folder : {shared, mine}) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }
    // The window's start-up uses its own settings folder's.
    MainWindow::tempPath.clear();
    {
        // The window's start-up must pick the same folder as the direct call above and must still
        // leave the other instance's file alone.
        writeConfig();
        MainWindow w;
        w.setArguments({"vantrel"});
        QCOMPARE(w.init(), 0);
        QCOMPARE(MainWindow::tempPath, mine);
    }
    QVERIFY(QFileInfo::exists(other + "/vantrel-open-x/opened.txt"));

    // A link in place of the instance folder is refused.
    QVERIFY(QDir(mine).removeRecursively());
    // The instance folder is replaced by a symbolic link to another folder, and setTempPath then
    // fails with an error that mentions the link.
    QVERIFY(QFile::link(m_home->file("home"), mine));
    MainWindow::tempPath.clear(); // a new run, not a second call in this one
    QString error;
    QVERIFY(!MainWindow::setTempPath(settingsDir(), &error));
    QVERIFY(error.contains("symbolic link"));
    // Removes the link itself, not the home folder it points to.
    QFile::remove(mine);
}

// A change only marked as needing a save is written at shutdown, and the destructor also unloads
// the vault and removes the lock file.
void tst_mainwindowstartup::shutdownSavesPendingChange()
{
    const QString folder = m_home->file("vaults/Home");
    QELVault *v = nullptr;
    QString lock;
    {
        MainWindow w;
        startUnlocked(w);
        v = makeVault("Home", folder);
        QVERIFY(v);
        const QByteArray before = TestSupport::readAll(v->getVaultIdxFileName());
        v->addFolder("Docs");
        v->setSaveNeeded();
        // The index is still unchanged, so whatever the reload below finds must have been written
        // by the shutdown.
        QVERIFY(TestSupport::readAll(v->getVaultIdxFileName()) == before);
        lock = settingsDir() + "/lock";
        QVERIFY(QFile::exists(lock));
    }
    // v is still used after the window's destructor; cleanup's removeAll takes it out of the
    // file-system singleton.
    QVERIFY(!v->isLoaded());
    QVERIFY(!QFile::exists(lock));
    QVERIFY(QFile::exists(settingsDir() + "/config.dat"));
    QCOMPARE(v->load(), 0);
    QVERIFY(v->QELItemContainer::getItem("Docs"));
}

// Same as shutdownSavesPendingChange, except that the window is busy with a transfer when it is
// destroyed; the pending change must still reach disk.
void tst_mainwindowstartup::shutdownDuringTransferStillSaves()
{
    const QString folder = m_home->file("vaults/Work");
    QELVault *v = nullptr;
    {
        MainWindow w;
        startUnlocked(w);
        v = makeVault("Work", folder);
        QVERIFY(v);
        v->addFolder("Plans");
        v->setSaveNeeded();
        w.setBusy(true);
    }
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->load(), 0);
    QVERIFY(v->QELItemContainer::getItem("Plans"));
}

// Three vaults cover the cases of a top-level commit: Alpha is loaded and changed with its index
// deleted, Beta is unloaded with its index deleted, and Gamma is loaded but its folder is gone.
void tst_mainwindowstartup::commitAtTopLevel()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *loaded = makeVault("Alpha", m_home->file("v/Alpha"));
    QELVault *unloaded = makeVault("Beta", m_home->file("v/Beta"), false);
    QELVault *detached = makeVault("Gamma", m_home->file("v/Gamma"));
    QVERIFY(loaded && unloaded && detached);
    QVERIFY(QDir(m_home->file("v/Gamma")).removeRecursively());
    loaded->addFolder("Report");
    QFile::remove(loaded->getVaultIdxFileName());
    QFile::remove(unloaded->getVaultIdxFileName());

    // Committing at the root rewrites filesystem.dat and the index of each loaded vault it can
    // reach, without raising any message.
    w.onFileSystemChanged(QELFileSystem::getInstance());
    QVERIFY(m_asked.isEmpty());
    QELFileSystem *root = QELFileSystem::getInstance();
    const QList<QELFileSystemEntry> saved = root->vaultList;
    root->vaultList.clear();
    // Reading the list back with MainWindow::key must give as many entries as were kept in memory.
    QCOMPARE(root->readVaultFile(settingsDir() + "/filesystem.dat", MainWindow::key), 0);
    QCOMPARE(root->vaultList.size(), saved.size());
    QVERIFY(QFile::exists(loaded->getVaultIdxFileName()));
    // Beta's index is not recreated because Beta is unloaded, and Gamma's folder is not recreated
    // either.
    QVERIFY(!QFile::exists(unloaded->getVaultIdxFileName()));
    QVERIFY(!QFileInfo::exists(m_home->file("v/Gamma")));
    // The detached vault keeps its change for the heartbeat.
    QVERIFY(detached->isSaveNeeded());
    // Views back in icon mode; the search index holds the vaults and folders.
    QCOMPARE(w.form()->listView->viewMode(), QListView::IconMode);
    // "rep" finds only the Report folder and "al" only the Alpha vault; a word from no vault or
    // folder name finds nothing.
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("rep").size(), 1);
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("al").size(), 1);
    QVERIFY(QELSearchIndex::getInstance()->searchItems("vaults").isEmpty());

    // The views show the root; adding actions are off there.
    w.updateView(root);
    QVERIFY(!w.form()->actionAdd_Files->isEnabled());
    QVERIFY(!w.form()->actionMoveHome->isEnabled());
    w.updateView(loaded);
    QVERIFY(w.form()->actionAdd_Files->isEnabled());
    QVERIFY(w.form()->actionMoveHome->isEnabled());
    QCOMPARE(w.shownContainer(), static_cast<QELItemContainer *>(loaded));
    w.updateView(unloaded);
    QVERIFY(!w.form()->actionNew_Folder->isEnabled());
}

// A commit made inside a vault writes only that vault's index, not filesystem.dat, and it leaves
// the thumbnail icon view as it was.
void tst_mainwindowstartup::commitInsideVaultKeepsIconMode()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("Home", m_home->file("v/Home"));
    QVERIFY(v);
    w.form()->actionThumbnail->setChecked(true);
    w.form()->listView->setViewMode(QListView::IconMode);
    auto *docs = qobject_cast<QELItemContainer *>(v->addFolder("Docs"));
    QVERIFY(docs);
    docs->addFolder("Inner");
    QFile::remove(v->getVaultIdxFileName());
    // filesystem.dat is absent beforehand, so its absence afterwards shows that this commit did
    // not write it.
    QVERIFY(!QFile::exists(settingsDir() + "/filesystem.dat"));

    w.onFileSystemChanged(docs);
    QVERIFY(m_asked.isEmpty());
    QVERIFY(QFile::exists(v->getVaultIdxFileName()));
    QVERIFY(!QFile::exists(settingsDir() + "/filesystem.dat"));
    QCOMPARE(w.form()->listView->viewMode(), QListView::IconMode);
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("inn").size(), 1);

    // The folder tree follows the shown folder.
    w.updateView(docs);
    // syncDirView moves the tree's current index to the folder that updateView shows, here Docs.
    w.syncDirView();
    const QModelIndex current = w.form()->dirView->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.data().toString(), QStringLiteral("Docs"));
}

// Each row names the container shown, how many list rows to select, whether the session is
// unlocked, and '+'-joined object names of actions expected enabled and disabled. An empty list
// checks nothing.
void tst_mainwindowstartup::actionTable_data()
{
    QTest::addColumn<QString>("shown"); // root, unloaded, vault, folder
    QTest::addColumn<int>("selected");  // rows selected in the list view
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("enabled");  // actions expected enabled, '+'-joined
    QTest::addColumn<QString>("disabled"); // actions expected disabled
    QTest::newRow("root locked") << "root" << 0 << false << ""
                                 << "actionAdd_Files+actionNew_Vault+actionLock+actionMoveHome";
    QTest::newRow("root") << "root" << 0 << true << "actionNew_Vault+actionLock+actionSelectAll"
                          << "actionAdd_Files+actionSynchronize+actionNew_Folder+"
                             "actionVaultProperty+actionMoveHome+actionRemove_Vault";
    // A selected loaded vault receives new files and folders.
    QTest::newRow("one vault selected")
        << "root" << 1 << true << "actionRemove_Vault+actionRenameItem+actionAdd_Files"
        << "actionDecrypt_File+actionCopyItem";
    QTest::newRow("two vaults selected") << "root" << 2 << true << ""
                                         << "actionRemove_Vault+actionRenameItem";
    QTest::newRow("unloaded vault") << "unloaded" << 0 << true << "actionMoveHome"
                                    << "actionAdd_Files+actionSynchronize+actionAddSyncPeer+"
                                       "actionNew_Folder+actionVaultProperty";
    QTest::newRow("loaded vault") << "vault" << 0 << true
                                  << "actionAdd_Files+actionSynchronize+actionAddSyncPeer+"
                                     "actionNew_Folder+actionVaultProperty+actionMoveHome"
                                  << "actionDecrypt_File+actionRemove_Folder";
    QTest::newRow("folder") << "folder" << 0 << true
                            << "actionAdd_Files+actionNew_Folder+actionMoveHome"
                            << "actionRemove_Vault+actionMoveBack";
}

// Builds a loaded vault A with folder F and an unloaded vault B, shows the row's container,
// selects the first rows of the list view, and checks each named action's enabled state.
void tst_mainwindowstartup::actionTable()
{
    QFETCH(QString, shown);
    QFETCH(int, selected);
    QFETCH(bool, unlocked);
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    MainWindow w;
    startUnlocked(w);
    w.setToolBarButtons(true);
    // startUnlocked logs in, so this call makes the "locked" row possible; setToolBarButtons(true)
    // comes first, as after a login.
    w.setUnlocked(unlocked);
    QELVault *a = makeVault("A", m_home->file("v/A"));
    QELVault *b = makeVault("B", m_home->file("v/B"), false);
    QVERIFY(a && b);
    auto *folder = qobject_cast<QELItemContainer *>(a->addFolder("F"));
    QELItemContainer *target = QELFileSystem::getInstance();
    // Any other value of shown, "root" among them, leaves the file-system root as the target.
    if (shown == "unloaded")
        target = b;
    else if (shown == "vault")
        target = a;
    else if (shown == "folder")
        target = folder;
    w.updateView(target);
    // Page 1 of the view stack is the list view; rows are selected from row 0 in the model's own
    // order.
    w.form()->qelViewStackedWidget->setCurrentIndex(1);
    QAbstractItemView *view = w.form()->listView;
    for (int r = 0; r < selected; ++r)
        view->selectionModel()->select(view->model()->index(r, 0), QItemSelectionModel::Select);
    QCOMPARE(w.selectedItems().size(), selected);

    // Actions are looked up by object name; a missing name fails with that name as the message.
    for (const QString &name : enabled.split('+', Qt::SkipEmptyParts)) {
        auto *action = w.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(action->isEnabled(), qPrintable(name + " should be enabled"));
    }
    for (const QString &name : disabled.split('+', Qt::SkipEmptyParts)) {
        auto *action = w.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(!action->isEnabled(), qPrintable(name + " should be disabled"));
    }
    // The delete and vault restore actions are visible exactly when the session is unlocked,
    // whatever is shown or selected.
    QCOMPARE(w.form()->actionDeleteItem->isVisible(), unlocked);
    QCOMPARE(w.form()->actionRestore_Vault->isVisible(), unlocked);
}

// A commit that cannot be written raises a warning and keeps the change pending, and a later drive
// tick retries writing the vault list.
void tst_mainwindowstartup::commitFailureShownAndRetried()
{
    MainWindow w;
    startUnlocked(w);
    // A change inside a vault whose folder is gone: shown, kept for later.
    QELVault *v = makeVault("Away", m_home->file("v/Away"));
    QVERIFY(v);
    QVERIFY(QDir(m_home->file("v/Away")).removeRecursively());
    auto *folder = qobject_cast<QELItemContainer *>(v->addFolder("F"));
    w.onFileSystemChanged(folder);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().icon, QMessageBox::Warning);
    QVERIFY(v->isSaveNeeded());

    // The vault list cannot be written while the settings folder is a file.
    m_asked.clear();
    // A plain file now sits where the settings folder was, so filesystem.dat cannot be created and
    // the commit reports that it could not be saved.
    QVERIFY(QDir(settingsDir()).removeRecursively());
    QVERIFY(TestSupport::makeFile(settingsDir(), "in the way"));
    w.onFileSystemChanged(QELFileSystem::getInstance());
    QVERIFY(!m_asked.isEmpty());
    QVERIFY(m_asked.first().text.contains("could not be saved"));
    // The drive tick tries again once it can.
    QVERIFY(QFile::remove(settingsDir()));
    QVERIFY(QDir().mkpath(settingsDir()));
    // With neither mount flag set, the tick still retries the pending write once the folder exists
    // again.
    w.MountUnmountUSB();
    QVERIFY(QFile::exists(settingsDir() + "/filesystem.dat"));
}

// Disconnecting removes a vault from the list after a confirmation and leaves every byte of its
// folder as it was.
void tst_mainwindowstartup::disconnectVault()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *keep = makeVault("Keep", m_home->file("v/Keep"));
    QELVault *gone = makeVault("Gone", m_home->file("v/Gone"));
    QVERIFY(keep && gone);
    gone->addFolder("Inside");
    QCOMPARE(gone->save(), 0);
    // The vault key is encrypted with MainWindow::key and stored in the vault's key file before
    // the folder's bytes are snapshot, so the snapshot includes that file.
    QELKey wrapped = gone->key;
    QCOMPARE(wrapped.encrypt(MainWindow::key), 0);
    QCOMPARE(QELKeyChain(gone->getKeyFileName()).setKey(QString(), wrapped), 0);
    const QMap<QString, QByteArray> before = TestSupport::folderBytes(m_home->file("v/Gone"));

    w.updateView(QELFileSystem::getInstance());
    w.form()->qelViewStackedWidget->setCurrentIndex(1);
    QAbstractItemModel *model = w.form()->listView->model();
    QModelIndex row;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == "Gone")
            row = model->index(r, 0);
    QVERIFY(row.isValid());
    w.form()->listView->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    QVERIFY(w.form()->actionRemove_Vault->isEnabled());

    // Here answer 0 declines and 1 confirms, unlike the first-run question where 0 is " Yes ".
    m_answers = {0}; // " No " first: nothing happens
    w.on_actionRemove_Vault_triggered();
    QVERIFY(QELFileSystem::getInstance()->getItem("Gone"));

    m_answers = {1};
    w.on_actionRemove_Vault_triggered();
    QELFileSystem *root = QELFileSystem::getInstance();
    QVERIFY(!root->getItem("Gone"));
    QVERIFY(root->getItem("Keep"));
    QCOMPARE(TestSupport::folderBytes(m_home->file("v/Gone")), before);
    root->vaultList.clear();
    QCOMPARE(root->readVaultFile(settingsDir() + "/filesystem.dat", MainWindow::key), 0);
    // Read back from disk, the vault list holds only the vault that stayed.
    QCOMPARE(root->getListVaultName(), QStringList{"Keep"});
}

// When a vault has no key file, disconnecting it writes one that holds the vault key encrypted
// with MainWindow::key.
void tst_mainwindowstartup::disconnectRewritesMissingKeyFile()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("Lost", m_home->file("v/Lost"));
    QVERIFY(v);
    const QELKey vaultKey = v->key;
    const QString keyFile = v->getKeyFileName();
    QVERIFY(!QFile::exists(keyFile));
    // With no row selected, the action works on the vault shown in the view.
    w.updateView(v); // nothing selected: the shown vault is the current item
    m_answers = {1};
    w.on_actionRemove_Vault_triggered();
    QVERIFY(!QELFileSystem::getInstance()->getItem("Lost"));

    QELKeyChain chain(keyFile);
    QELKey stored;
    QCOMPARE(chain.getKey(QString(), &stored), 0);
    QCOMPARE(stored.decrypt(MainWindow::key), 0);
    QVERIFY(stored == vaultKey);
}

// While a transfer runs the disconnect is refused: two messages come, the last a warning, and the
// vault stays listed and loaded.
void tst_mainwindowstartup::disconnectRefusedWhileBusy()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("Busy", m_home->file("v/Busy"));
    QVERIFY(v);
    w.updateView(v);
    w.setBusy(true);
    m_answers = {1, 0};
    w.on_actionRemove_Vault_triggered();
    QVERIFY(QELFileSystem::getInstance()->getItem("Busy"));
    QVERIFY(v->isLoaded());
    QCOMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.last().icon, QMessageBox::Warning);
}

// Volume events come from comparing each read of the mount table with the previous one. A fixture
// table is only polled, while the kernel's table is also watched for change notifications.
void tst_mainwindowstartup::volumeEventsFromMountTable()
{
    const QString table = m_home->file("mounts");
    const QByteArray base = "/dev/sda1 / ext4 rw 0 0\n";
    QVERIFY(TestSupport::writeAll(table, base));
    MountTable::setTablePath(table);
    VolumeEventSource source;
    QVERIFY(!source.isNotified());
    QSignalSpy mounted(&source, &VolumeEventSource::mounted);
    QSignalSpy unmounted(&source, &VolumeEventSource::unmounted);

    // The first look only takes the baseline, so the volumes already mounted raise no signals.
    source.check();
    QCOMPARE(mounted.count() + unmounted.count(), 0);
    QVERIFY(TestSupport::writeAll(table, base + "/dev/sdb1 /media/usb vfat rw 0 0\n"));
    source.check();
    QCOMPARE(mounted.count(), 1);
    QCOMPARE(unmounted.count(), 0);
    // One volume replaced by another between two looks: both.
    QVERIFY(TestSupport::writeAll(table, base + "/dev/sdc1 /media/other vfat rw 0 0\n"));
    source.check();
    QCOMPARE(mounted.count(), 2);
    QCOMPARE(unmounted.count(), 1);
    // An unreadable table says nothing.
    QFile::remove(table);
    // The unreadable table leaves the baseline as it was, with sdc1 still in it, so restoring the
    // base file below drops sdc1 and the count reaches 2 unmounted.
    source.check();
    QCOMPARE(unmounted.count(), 1);
    // The poll notices by itself.
    QVERIFY(TestSupport::writeAll(table, base));
    // No explicit check is made here; the source's own poll has to notice within three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(unmounted.count(), 2, 3000);

    // The kernel's table is watched through its change notification.
    MountTable::setTablePath(QString());
    VolumeEventSource kernel;
    QVERIFY(kernel.isNotified());
}

// Uses a real tmpfs mount and is skipped where the process may not mount.
void tst_mainwindowstartup::kernelMountTableNotifies()
{
    VolumeEventSource kernel;
    QVERIFY(kernel.isNotified());
    QSignalSpy mounted(&kernel, &VolumeEventSource::mounted);
    QSignalSpy unmounted(&kernel, &VolumeEventSource::unmounted);
    const QString point = m_home->file("tmpfs");
    QVERIFY(QDir().mkpath(point));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", point}) != 0)
        QSKIP("mounting is not permitted here");
    QTRY_COMPARE_WITH_TIMEOUT(mounted.count(), 1, 5000);
    QCOMPARE(QProcess::execute("umount", {point}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(unmounted.count(), 1, 5000);
}

// A flash-drive vault follows its stick as the fixture mount table changes: it loads on plug-in,
// unloads when pulled, finds its folder at a new mount point and waits for a running transfer.
void tst_mainwindowstartup::flashVaultFollowsMountTable()
{
    // A USB stick in a fixture sysfs, its volume in a fixture mount table.
    const QString sysfs = m_home->file("sys");
    TestSupport::SysfsUsbDisk disk;
    disk.busId = "1-4";
    disk.disk = "sdb";
    disk.vid = "0781";
    disk.pid = "5567";
    disk.serial = "STICK42";
    disk.partitions = QStringList{QStringLiteral("sdb1")};
    QVERIFY(TestSupport::addUsbDisk(sysfs, disk));
    // The USB enumerator reads the fixture sysfs, so the stick with serial STICK42 appears as disk
    // sdb.
    Utils::setUSBEnumerator([sysfs] { return LinuxUsbEnumerator(sysfs).getUSBSticks(); });
    const QString table = m_home->file("mounts");
    const QByteArray base = "/dev/sda1 / ext4 rw 0 0\n";
    QVERIFY(TestSupport::writeAll(table, base));
    MountTable::setTablePath(table);
    // Writes the table with the stick's partition sdb1 mounted at the given point.
    auto plugAt = [&](const QString &mountPoint) {
        return TestSupport::writeAll(table, base + "/dev/sdb1 " + QFile::encodeName(mountPoint) +
                                                " vfat rw 0 0\n");
    };

    // The vault, made while the stick was at /mnt1.
    const QString mnt1 = m_home->file("mnt1");
    const QString mnt2 = m_home->file("mnt2");
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("Stick", mnt1 + "/VaultDir");
    QVERIFY(v);
    v->addFolder("Photos");
    QCOMPARE(v->save(), 0);
    v->unload();
    // The entry becomes a flash-drive vault tied to the stick's serial, with a path relative to
    // wherever the stick is mounted.
    QELFileSystemEntry &entry = QELFileSystem::getInstance()->vaultList.last();
    entry.type = QELVaultFlashDrive;
    entry.deviceId = "STICK42";
    entry.path = "VaultDir";
    VolumeEventSource *events = w.volumeEventSource();
    QVERIFY(events);

    // Plugged in: the next tick loads it.
    QVERIFY(plugAt(mnt1));
    // check() sets the global isMount flag, and the tick consumes it and clears it.
    events->check();
    QVERIFY(isMount);
    w.MountUnmountUSB();
    QVERIFY(!isMount);
    QVERIFY(v->isLoaded());
    QVERIFY(v->QELItemContainer::getItem("Photos"));
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("pho").size(), 1);
    // The index is built anew, not added to: the vault is found once.
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("stick").size(), 1);

    // Pulled: unloaded.
    QVERIFY(TestSupport::writeAll(table, base));
    events->check();
    QVERIFY(isUnmount);
    w.MountUnmountUSB();
    QVERIFY(!isUnmount);
    QVERIFY(!v->isLoaded());
    QVERIFY(QELSearchIndex::getInstance()->searchItems("pho").isEmpty());

    // Back at another mount point: the folder follows it.
    QVERIFY(QDir().rename(mnt1, mnt2));
    QVERIFY(plugAt(mnt2));
    events->check();
    w.MountUnmountUSB();
    QVERIFY(v->isLoaded());
    QCOMPARE(QDir::cleanPath(v->getFullPhysicalVaultPath()), mnt2 + "/VaultDir");
    QCOMPARE(QELSearchIndex::getInstance()->searchItems("stick").size(), 1);

    // A transfer running while the stick goes: the unload waits for it.
    QVERIFY(TestSupport::writeAll(table, base));
    events->check();
    // While busy, the tick leaves the vault loaded; the next tick after the transfer ends unloads
    // it.
    w.setBusy(true);
    w.MountUnmountUSB();
    QVERIFY(v->isLoaded());
    w.setBusy(false);
    w.MountUnmountUSB();
    QVERIFY(!v->isLoaded());

    // Locked: nothing is loaded.
    w.setUnlocked(false);
    QVERIFY(plugAt(mnt2));
    events->check();
    w.MountUnmountUSB();
    QVERIFY(!v->isLoaded());
}

// A refresh goes over the network vaults, skips a list entry with no vault behind it and a damaged
// index, and unloads a network vault whose folder is gone.
void tst_mainwindowstartup::refreshSurvivesStaleEntryAndBrokenIndex()
{
    MainWindow w;
    startUnlocked(w);
    QELFileSystem *root = QELFileSystem::getInstance();
    QELFileSystemEntry stale;
    stale.name = "NotThere";
    stale.type = QELVaultNetworkDrive;
    // The stale entry is appended first, so the three vaults made next are entries 1 to 3.
    root->vaultList.append(stale);
    QELVault *broken = makeVault("Broken", m_home->file("v/Broken"), false);
    QELVault *good = makeVault("Good", m_home->file("v/Good"), false);
    QELVault *local = makeVault("Local", m_home->file("v/Local"), false);
    QVERIFY(broken && good && local);
    root->vaultList[1].type = QELVaultNetworkDrive;
    root->vaultList[2].type = QELVaultNetworkDrive;
    root->vaultList[3].type = QELVaultLocalDisk;
    // 600 bytes of 'x' replace Broken's index, so loading it fails.
    QVERIFY(TestSupport::writeAll(broken->getVaultIdxFileName(), QByteArray(600, 'x')));

    // The stale entry and the damaged index hold nothing up.
    w.refresh_vaults();
    // Only Good loads: Broken's index is damaged and Local is a local-disk vault.
    QVERIFY(!broken->isLoaded());
    QVERIFY(good->isLoaded());
    QVERIFY(!local->isLoaded());

    // A network vault whose folder goes is unloaded.
    QVERIFY(QDir(m_home->file("v/Good")).removeRecursively());
    w.refresh_vaults();
    QVERIFY(!good->isLoaded());
}

// When both flags are set, one tick handles only the mount and clears isMount, and the unmount
// waits for the next tick.
void tst_mainwindowstartup::tickHandlesOneFlagAtATime()
{
    MainWindow w;
    startUnlocked(w);
    isMount = true;
    isUnmount = true;
    w.MountUnmountUSB();
    QVERIFY(!isMount);
    QVERIFY(isUnmount);
    w.MountUnmountUSB();
    QVERIFY(!isUnmount);
}

// The default name is "Flash Drive"; with that name and "flash drive1" both taken, the result is
// "Flash Drive2", so a suffix counts as taken even when the case differs.
void tst_mainwindowstartup::autoVaultName()
{
    MainWindow w;
    startUnlocked(w);
    QCOMPARE(w.genAutoUniqueVaultName(), QStringLiteral("Flash Drive"));
    QVERIFY(makeVault("Flash Drive", m_home->file("v/a")));
    QVERIFY(makeVault("flash drive1", m_home->file("v/b")));
    QCOMPARE(w.genAutoUniqueVaultName(), QStringLiteral("Flash Drive2"));
}

// archiveCount is static and is reset first; the deltas bring it to 3, 2, 1 and 0, and the archive
// action is enabled only while the count is nonzero.
void tst_mainwindowstartup::archiveBadge()
{
    MainWindow w;
    startUnlocked(w);
    MainWindow::archiveCount = 0;
    w.setToolBarButtons(true); // as after a login
    QAction *archive = w.form()->actionArchive;
    const QList<int> deltas = {3, -1, -1, -1};
    const QList<int> counts = {3, 2, 1, 0};
    for (int i = 0; i < deltas.size(); ++i) {
        w.changeArchiveIcon(deltas[i]);
        QCOMPARE(MainWindow::archiveCount, counts[i]);
        QCOMPARE(archive->isEnabled(), counts[i] != 0);
    }
    QCOMPARE(archive->toolTip(), QStringLiteral("Versioning info is up to date."));
    // At a count of 0 the sync action offers to start now.
    w.changeSyncIcon(0);
    QCOMPARE(w.form()->actionSynchronize->toolTip(),
             QStringLiteral("Start synchronizing files now."));

    // updateSyncProgress emits syncProgress with the value it was given, here 42, and syncCancel
    // emits on_Cancel once.
    QSignalSpy progress(&w, &MainWindow::syncProgress);
    QSignalSpy cancel(&w, &MainWindow::on_Cancel);
    w.updateSyncProgress(42);
    w.syncCancel();
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().first().toInt(), 42);
    QCOMPARE(cancel.count(), 1);
}

// vault_refresh is queued with a folder that the unload removes before the event loop delivers it;
// after delivery the window shows the root.
void tst_mainwindowstartup::refreshOfGoneFolderIgnored()
{
    MainWindow w;
    startUnlocked(w);
    QELVault *v = makeVault("Home", m_home->file("v/Home"));
    QVERIFY(v);
    auto *docs = qobject_cast<QELItemContainer *>(v->addFolder("Docs"));
    w.updateView(docs);
    // Queued for a folder that the unload frees before delivery.
    QMetaObject::invokeMethod(&w, "vault_refresh", Qt::QueuedConnection,
                              Q_ARG(QELItemContainer *, docs));
    v->unload();
    QCoreApplication::processEvents();
    QCOMPARE(w.shownContainer(), static_cast<QELItemContainer *>(QELFileSystem::getInstance()));
}

// QTEST_MAIN creates the QApplication that the widgets need; the moc include supplies the Q_OBJECT
// code for this class.
QTEST_MAIN(tst_mainwindowstartup)
#include "tst_mainwindowstartup.moc"
