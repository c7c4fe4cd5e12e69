// The main window's tool actions offscreen: Options preset from the settings
// and applied at once (or not at all when cancelled or locked), the vault
// properties and about boxes, Add Sync Peer's vault folder and its lock
// handling, and the file manager and support page through the program
// starter seam (no outside program is ever started).

#include <QtTest>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>

#include "browser/vaultfixture.h"
#include "core/qelsettings.h"
#include "core/utils.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelvaultproperty.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testsupport.h"
#include "sync/qelsync.h"
#include "sync/qelsyncentry.h"

// Each slot gets a fresh vault fixture, settings file and MainWindow from init. Message boxes and
// program launches go through static seams, and their texts and command lines are collected in
// boxes and started instead of being shown or run.
class TestMainWindowTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void options_data();
    void options();
    void vaultProperties();
    void repairThroughTheWindow();
    void addSyncPeer_data();
    void addSyncPeer();
    void addSyncPeerClosedByLock();
    void revealAndSupport();
    void about();

private:
    // Builds a separate QELSettings from configPath, so it only sees what was actually written to
    // disk, not the singleton's unsaved values.
    QVariant stored(const QString &key) const;

    QScopedPointer<VaultFixture> fixture;
    MainWindow *window = nullptr;
    QString configPath;
    QStringList boxes;
    // Each entry is the program followed by its arguments.
    QList<QStringList> started;
};

void TestMainWindowTools::init()
{
    fixture.reset(new VaultFixture);
    configPath = fixture->path() + "/config.dat";
    // The singleton is pointed at this slot's file and read before the window exists, so no values
    // carry over from an earlier slot.
    QELSettings::getInstance()->setFileName(configPath);
    QELSettings::getInstance()->read();
    window = new MainWindow;
    window->setConfigFilePath(configPath);
    // The auto-lock timer must exist before inactivityTimer() is used on the next lines.
    window->createAutoLockTimer();
    window->form()->centralStackedWidget->setCurrentIndex(1);
    // 600000 ms is 10 minutes; the options rows that do not apply their changes expect this
    // interval to stay.
    window->inactivityTimer()->setInterval(600000);
    // These statics are process-wide and options() changes them, so every slot resets them.
    MainWindowState::backupLocation = 0;
    MainWindowState::backupPath = MainWindowState::makeBackupPath(0);
    MainWindowState::retentionBackup = false;
    MainWindowState::numberOfBackups = 5;
    MainWindowState::mountType = 1;
    boxes.clear();
    started.clear();
    // The responder records the text and answers 0 without showing a modal box.
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &) {
            boxes << text;
            return 0;
        });
    // Returning true reports a successful start, although nothing is launched.
    MainWindow::setProgramStarter([this](const QString &program, const QStringList &arguments) {
        started << (QStringList{program} + arguments);
        return true;
    });
}

void TestMainWindowTools::cleanup()
{
    // The seams are cleared before the window is deleted. The thread pool is drained before the
    // fixture folder is removed, so that no pending job is left using it.
    DialogSession::setResponder({});
    MainWindow::setMessageResponder(nullptr);
    MainWindow::setProgramStarter(nullptr);
    delete window;
    QThreadPool::globalInstance()->waitForDone();
    fixture.reset();
}

QVariant TestMainWindowTools::stored(const QString &key) const
{
    QELSettings file;
    file.setFileName(configPath);
    file.read();
    file.beginGroup("Settings");
    return file.value(key);
}

void TestMainWindowTools::options_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<bool>("applied");
    // interval is the timeout in milliseconds: 5 minutes gives 300000, and 0 turns the timer off.
    // cipher selects radios[cipher - 1], so 2 is radAES256 and 3 is the preset radAES512.
    QTest::newRow("OK with 5 minutes") << "ok" << 5 << 300000 << 2 << true;
    QTest::newRow("OK with the time-out off") << "ok" << 0 << 0 << 4 << true;
    // Cancel and lock keep the starting 600000 ms and the preset cipher 3.
    QTest::newRow("Cancel after Restore to default") << "cancel" << 5 << 600000 << 3 << false;
    QTest::newRow("locked while open") << "lock" << 5 << 600000 << 3 << false;
}

void TestMainWindowTools::options()
{
    QFETCH(QString, answer);
    QFETCH(int, timeout);
    QFETCH(int, interval);
    QFETCH(int, cipher);
    QFETCH(bool, applied);
    QELSettings::getInstance()->beginGroup("Settings");
    // DoNotAsk is stored as true first so that the effect of Restore to default can be seen on
    // disk.
    QELSettings::getInstance()->setValue("DoNotAsk", true);
    QELSettings::getInstance()->endGroup();
    // write() returns 0 on success.
    QCOMPARE(QELSettings::getInstance()->write(), 0);

    QString title;
    bool presetOk = false;
    // Any other dialog, such as a confirmation, is accepted so it cannot block the run.
    DialogSession::setResponder([&](QDialog *d) {
        auto *dialog = qobject_cast<OptionsDialog *>(d);
        if (!dialog) {
            d->accept();
            return;
        }
        title = d->windowTitle();
        auto *spin = d->findChild<QSpinBox *>("spinBoxTimeout");
        auto *expire = d->findChild<QSpinBox *>("spinBoxPasswordExpire");
        // The dialog must open preset from the settings: 10 minutes, 30 days and AES512.
        presetOk = spin->value() == 10 && expire->value() == 30 &&
                   d->findChild<QRadioButton *>("radAES512")->isChecked();
        // Restore to default is pressed before the edits. It writes DoNotAsk back at once, which
        // is why the check after the dialog holds even on Cancel or lock.
        d->findChild<QPushButton *>("btnResetConfirm")->click();
        spin->setValue(timeout);
        expire->setValue(0);
        const char *radios[] = {"radAES128", "radAES256", "radAES512", "radAES1024"};
        d->findChild<QRadioButton *>(radios[cipher - 1])->setChecked(true);
        d->findChild<QComboBox *>("cboBackupLocation")->setCurrentIndex(1);
        if (answer == "ok")
            d->findChild<QPushButton *>("btnOk")->click();
        else if (answer == "cancel")
            d->findChild<QPushButton *>("btnCancel")->click();
        else
            emit window->appLocked();
    });
    window->on_actionOptions_triggered();

    QCOMPARE(title, QStringLiteral("Vantrel\u2122 - Options"));
    QVERIFY(presetOk);
    // Restore to default holds whatever the outcome.
    QCOMPARE(stored("DoNotAsk").toBool(), false);
    QCOMPARE(window->inactivityTimer()->interval(), interval);
    // The timer only runs when the interval is above zero.
    QCOMPARE(window->inactivityTimer()->isActive(), interval > 0);
    // This holds for every row because the rejected rows expect cipher 3, the same as the preset.
    QCOMPARE(window->encryptionMethodSetting(), cipher);
    if (applied) {
        QCOMPARE(window->minutesOfTimeOutSetting(), timeout);
        QCOMPARE(stored("MinuteOfTimeOut").toInt(), timeout);
        QCOMPARE(stored("encryptionMethod").toInt(), cipher);
        // An expiry of 0 days is stored and the password reminder stops.
        QCOMPARE(stored("DayOfChangePasswordRemind").toInt(), 0);
        QVERIFY(!window->passwordReminder()->isRunning());
        QCOMPARE(stored("BackupLocation").toInt(), 1);
        // Applying location 1 also rebuilds backupPath.
        QCOMPARE(MainWindowState::backupPath, MainWindowState::makeBackupPath(1));
    } else {
        // An invalid QVariant means the key was never written.
        QVERIFY(!stored("MinuteOfTimeOut").isValid());
        QVERIFY(!stored("BackupLocation").isValid());
        QCOMPARE(MainWindowState::backupLocation, 0);
    }
}

void TestMainWindowTools::vaultProperties()
{
    QELVault *v = fixture->vault("V");
    fixture->file(v, "a.txt", "a");
    // save() returns 0 on success; the property dialog counts the saved file.
    QCOMPARE(v->save(), 0);
    window->updateView(v);
    QStringList titles;
    QString files;
    DialogSession::setResponder([&](QDialog *d) {
        titles << d->windowTitle();
        if (auto *p = qobject_cast<QelVaultProperty *>(d))
            files = p->findChild<QLabel *>("lbNumItem")->text();
        // Rejecting ends the dialog without changes, so only the title and count are read.
        d->reject();
    });
    window->on_actionVaultProperty_triggered();
    QCOMPARE(titles, QStringList{QStringLiteral("Vantrel\u2122 - Vault Property")});
    QCOMPARE(files, QStringLiteral("Total number of files: 1"));

    // At the vault list no vault is chosen: nothing opens.
    titles.clear();
    // Showing the file system instance means the vault list is shown, so neither action has a
    // vault to work on.
    window->updateView(QELFileSystem::getInstance());
    window->on_actionVaultProperty_triggered();
    window->on_actionAddSyncPeer_triggered();
    QVERIFY(titles.isEmpty());
}

// A repair from the properties dialog: the vault stays loaded and the
// inactivity lock is held while it runs, the index is saved, and the window
// is neither busy nor without its inactivity lock afterwards.
void TestMainWindowTools::repairThroughTheWindow()
{
    QELVault *v = fixture->vault("V");
    QELFile *gone = fixture->file(v, "gone.txt", "g");
    fixture->file(v, "kept.txt", "k");
    QCOMPARE(v->save(), 0);
    // Only the data on disk is removed, so the index still lists gone.txt until the repair drops
    // it.
    QVERIFY(QFile::remove(gone->getFullPhysicalFileName()));
    window->updateView(v);

    bool busyDuring = false;
    // timerDuring starts as true so the test fails if the result box never appears.
    bool timerDuring = true;
    DialogSession::setResponder([&](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            boxes << box->text();
            // The result box is shown while the repair still holds the window busy with the
            // inactivity timer stopped.
            busyDuring = window->busy();
            timerDuring = window->inactivityTimer()->isActive();
            box->accept();
        } else if (qobject_cast<QelVaultProperty *>(d)) {
            d->findChild<QPushButton *>("btnRepair")->click();
            d->reject();
        }
    });
    window->on_actionVaultProperty_triggered();
    QCOMPARE(boxes, QStringList{"Repair completed successfully."});
    QVERIFY(busyDuring);
    QVERIFY(!timerDuring);
    QVERIFY(!window->busy());
    QVERIFY(window->inactivityTimer()->isActive());
    QCOMPARE(window->shownContainer(), static_cast<QELItemContainer *>(v));
    // Reloading from disk proves the repaired index was saved; one item means only kept.txt is
    // left.
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(v->getItemCount(), 1);
}

void TestMainWindowTools::addSyncPeer_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("vaultFolder");
    // An empty shown value means the vault root, whose vault folder is /; otherwise the shown
    // folder's path is prefixed with a slash.
    QTest::newRow("the vault itself") << ""
                                      << "/";
    QTest::newRow("a folder two levels down") << "Docs/Letters"
                                              << "/Docs/Letters";
}

void TestMainWindowTools::addSyncPeer()
{
    QFETCH(QString, shown);
    QFETCH(QString, vaultFolder);
    QELVault *v = fixture->vault("V");
    QELItemContainer *letters = fixture->folder(fixture->folder(v, "Docs"), "Letters");
    window->updateView(shown.isEmpty() ? static_cast<QELItemContainer *>(v) : letters);
    const QString disk = fixture->path() + "/disk";
    QDir().mkpath(disk);
    // The same peer exists already: nothing is added, no run starts, and the
    // user is told.
    QCOMPARE(QELSync::addSyncPeer(v, Utils::getHostName(), disk, vaultFolder), 0);
    DialogSession::setResponder([&](QDialog *d) {
        auto *chooser = qobject_cast<QELFileDialog *>(d);
        // A failing QVERIFY inside the lambda only returns from the lambda, not from the test
        // slot.
        QVERIFY(chooser);
        chooser->setDirectory(fixture->path());
        chooser->selectFile(disk);
        chooser->accept();
    });
    window->on_actionAddSyncPeer_triggered();
    QList<QELSyncEntry> peers;
    QCOMPARE(QELSync::readSyncList(&peers, v), 0);
    // The duplicate is detected, so the sync list still holds the single earlier entry and one box
    // explains why.
    QCOMPARE(peers.size(), 1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("already synchronised"), qPrintable(boxes.first()));
}

void TestMainWindowTools::addSyncPeerClosedByLock()
{
    QELVault *v = fixture->vault("V");
    window->updateView(v);
    const QString disk = fixture->path() + "/disk";
    QDir().mkpath(disk);
    DialogSession::setResponder([&](QDialog *d) {
        auto *chooser = qobject_cast<QELFileDialog *>(d);
        QVERIFY(chooser);
        chooser->setDirectory(fixture->path());
        chooser->selectFile(disk);
        // The lock arrives while the chooser is open and the chooser is never accepted; no peer
        // may be added and no box shown.
        emit window->appLocked();
    });
    window->on_actionAddSyncPeer_triggered();
    QList<QELSyncEntry> peers;
    QCOMPARE(QELSync::readSyncList(&peers, v), 0);
    QVERIFY(peers.isEmpty());
    QVERIFY(boxes.isEmpty());
}

void TestMainWindowTools::revealAndSupport()
{
    QELVault *v = fixture->vault("V");
    window->updateView(v);
    // Not mounted as a drive: said so, nothing started.
    window->on_actionOpenInFinder_triggered();
    QVERIFY(started.isEmpty());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains("not mounted"));

    window->on_actionSupport_Center_triggered();
    QCOMPARE(started.size(), 1);
    // The default support address is opened through xdg-open, and the inactivity timer keeps
    // running.
    QCOMPARE(started.last(), (QStringList{"xdg-open", "https://www.vantrel.example/support"}));
    QVERIFY(window->inactivityTimer()->isActive());

    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup("Settings");
    // A custom address from the settings is used after its space is percent-encoded as %20.
    settings->setValue("SupportUrl", "https://help.example.org/a b");
    window->on_actionSupport_Center_triggered();
    QCOMPARE(started.last(), (QStringList{"xdg-open", "https://help.example.org/a%20b"}));
    // Only web addresses are opened from the setting.
    settings->setValue("SupportUrl", "file:///etc/passwd");
    window->on_actionSupport_Center_triggered();
    QCOMPARE(started.last().last(), QStringLiteral("https://www.vantrel.example/support"));
    settings->endGroup();
}

void TestMainWindowTools::about()
{
    window->setWindowTitle("Vantrel\u2122");
    QString title;
    // timerRan starts as true so a dialog that never opens fails the check below.
    bool timerRan = true;
    DialogSession::setResponder([&](QDialog *d) {
        QVERIFY(qobject_cast<AboutDialog *>(d));
        title = d->windowTitle();
        timerRan = window->inactivityTimer()->isActive();
        d->accept();
    });
    window->on_actionAbout_triggered();
    QCOMPARE(title, QStringLiteral("Vantrel\u2122 - About"));
    // The inactivity timer is stopped while About is open and running again afterwards.
    QVERIFY(!timerRan);
    QVERIFY(window->inactivityTimer()->isActive());
}

QTEST_MAIN(TestMainWindowTools)
#include "tst_mainwindowtools.moc"
