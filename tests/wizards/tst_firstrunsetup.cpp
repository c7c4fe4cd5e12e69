// The main window's first-start decision around the wizard.
#include "scriptedprompter.h"

#include "core/qelsettings.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "wizards/firstrunsetup.h"
#include "wizards/qelregister.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestFirstRunSetup : public QObject
{
    Q_OBJECT

public:
    // Test mode is switched on in the constructor so that QStandardPaths resolves to test
    // locations before any slot runs, including the data location the settings folder is built on.
    TestFirstRunSetup() { QStandardPaths::setTestModeEnabled(true); }

private slots:
    void init();
    void cleanup();
    void configPresentAsksNothing();
    void declinedCreatesNothing();
    void decidedBeforeConfigIsWritten();
    void cancelledRemovesOnlyWhatItMade_data();
    void cancelledRemovesOnlyWhatItMade();
    void finishedStoresHint_data();
    void finishedStoresHint();
    void vaultListWithoutSettingsIsNoFirstRun();
    void folderLockAroundTheWizard();

private:
    // Returns an Asker that records what it was shown and always answers with the given button
    // index. From the labels {" Yes ", " No "}, 0 picks " Yes ", 1 picks " No ", and -1 is a value
    // outside the labels.
    FirstRunSetup::Asker answer(int button)
    {
        return [this, button](QMessageBox::Icon icon, const QString &, const QString &text,
                              const QStringList &labels) {
            // m_asked accumulates across every question in a test, while m_icon and m_labels keep
            // only the last one.
            m_asked << text;
            m_icon = icon;
            m_labels = labels;
            return button;
        };
    }
    // The tests check whether this folder exists to tell what a run created, kept or removed.
    QString settingsFolder() const { return QELRegister::dataLocation() + "/Vantrel Settings"; }
    QString configFile() const { return settingsFolder() + "/config.dat"; }

    QScopedPointer<QTemporaryDir> m_home;
    QStringList m_asked;
    QStringList m_labels;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};

void TestFirstRunSetup::init()
{
    // Resetting the scoped pointer deletes the previous test's temporary directory before HOME is
    // pointed at the new one, so every test starts without a settings folder.
    m_home.reset(new QTemporaryDir);
    qputenv("HOME", m_home->path().toLocal8Bit());
    m_asked.clear();
    // These statics and singletons outlive a single test function, so they are reset here. The
    // settings singleton is pointed at configFile() so writes by the code under test land where
    // the tests read.
    MainWindowState::isRunOnUSB = false;
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
    QELSettings::getInstance()->setFileName(configFile());
}

void TestFirstRunSetup::cleanup()
{
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
}

void TestFirstRunSetup::configPresentAsksNothing()
{
    // An empty config.dat is enough. Only its presence is checked, not its content.
    QVERIFY(TestSupport::makeFile(configFile(), ""));
    FirstRunSetup setup(settingsFolder(), configFile());
    QVERIFY(!setup.isFirstRun());
    QCOMPARE(setup.run("Vantrel", answer(0)), FirstRunSetup::NotNeeded);
    QVERIFY(m_asked.isEmpty());
}

void TestFirstRunSetup::declinedCreatesNothing()
{
    // Both " No " (1) and the out-of-range -1 must give Declined, and neither may create the
    // settings folder.
    for (int button : {1, -1}) {
        FirstRunSetup setup(settingsFolder(), configFile());
        QCOMPARE(setup.run("Vantrel", answer(button)), FirstRunSetup::Declined);
        QVERIFY(!QFileInfo::exists(settingsFolder()));
    }
    // first() is the text from the first loop pass. Both passes ask the same question.
    QCOMPARE(m_asked.first(), QString("No valid installation of Vantrel detected. Would you like "
                                      "to register a device now?"));
    QCOMPARE(m_labels, (QStringList{" Yes ", " No "}));
    QCOMPARE(m_icon, QMessageBox::Question);
}

void TestFirstRunSetup::decidedBeforeConfigIsWritten()
{
    // The setup is constructed before config.dat exists. Although the file appears before run(),
    // isFirstRun() stays true and run() still asks, which shows the decision is fixed at
    // construction.
    FirstRunSetup setup(settingsFolder(), configFile());
    // Something in the start-up writes the settings file afterwards.
    QVERIFY(TestSupport::makeFile(configFile(), "written by the start-up"));
    QVERIFY(setup.isFirstRun());
    QCOMPARE(setup.run("Vantrel", answer(1)), FirstRunSetup::Declined);
    QCOMPARE(m_asked.size(), 1);
}

void TestFirstRunSetup::cancelledRemovesOnlyWhatItMade_data()
{
    QTest::addColumn<bool>("folderBefore");
    QTest::newRow("fresh account") << false;
    QTest::newRow("folder with an earlier file") << true;
}

void TestFirstRunSetup::cancelledRemovesOnlyWhatItMade()
{
    // With folderBefore set, the settings folder already holds keychain.dat. A cancelled run must
    // leave that file byte for byte and keep the folder. Without it, the whole folder must be
    // gone.
    QFETCH(bool, folderBefore);
    if (folderBefore)
        QVERIFY(TestSupport::makeFile(settingsFolder() + "/keychain.dat", "earlier list"));
    // The prompter installs itself for this scope, so any dialog raised inside the wizard answers
    // from empty queues instead of waiting. Its destructor uninstalls it.
    ScriptedPrompter prompter;
    QString title;
    FirstRunSetup setup(settingsFolder(), configFile());
    const FirstRunSetup::Outcome outcome =
        setup.run("Vantrel", answer(0), [&title](QELRegister &wizard) -> int {
            title = wizard.windowTitle();
            // This computer, a new password, then the window is closed on
            // the completion page.
            wizard.findChild<QPushButton *>("btnNext")->click();
            wizard.findChild<QPushButton *>("btnSelectUSBNext")->click();
            wizard.findChild<QLineEdit *>("lnePassword")->setText("Abcdef12");
            wizard.findChild<QLineEdit *>("lneRePassword")->setText("Abcdef12");
            wizard.findChild<QPushButton *>("btnFinishCreatePass")->click();
            // Returning Rejected after the password page has been passed means the window was
            // closed on the completion page. run() must report Cancelled and leave no config.dat.
            return int(QDialog::Rejected);
        });
    QCOMPARE(outcome, FirstRunSetup::Cancelled);
    // The title carries the trademark sign U+2122 after the product name.
    QCOMPARE(title, QString::fromUtf8("Vantrel\u2122 - Registration"));
    QVERIFY(!QFileInfo::exists(configFile()));
    if (folderBefore)
        QCOMPARE(TestSupport::readAll(settingsFolder() + "/keychain.dat"),
                 QByteArray("earlier list"));
    else
        QVERIFY(!QFileInfo::exists(settingsFolder()));
}

void TestFirstRunSetup::finishedStoresHint_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("a hint") << "water";
    // The empty row checks that the key is still written (hasValue) and holds an empty string.
    QTest::newRow("empty") << "";
}

void TestFirstRunSetup::finishedStoresHint()
{
    QFETCH(QString, hint);
    ScriptedPrompter prompter;
    FirstRunSetup setup(settingsFolder(), configFile());
    const FirstRunSetup::Outcome outcome =
        setup.run("Vantrel", answer(0), [&](QELRegister &wizard) {
            wizard.findChild<QPushButton *>("btnNext")->click();
            wizard.findChild<QPushButton *>("btnSelectUSBNext")->click();
            wizard.findChild<QLineEdit *>("lnePassword")->setText("Abcdef12");
            wizard.findChild<QLineEdit *>("lneRePassword")->setText("Abcdef12");
            wizard.findChild<QLineEdit *>("PasswordHint")->setText(hint);
            wizard.findChild<QPushButton *>("btnFinishCreatePass")->click();
            wizard.findChild<QPushButton *>("btnFinish")->click();
            // The result comes from the btnFinish click, not from a fixed value, so Registered
            // depends on the wizard really accepting.
            return wizard.result();
        });
    QCOMPARE(outcome, FirstRunSetup::Registered);
    QCOMPARE(setup.passwordHint(), hint);
    // A separate QELSettings instance rereads the file from disk, so the checks see what was
    // written rather than the singleton's in-memory values. The test expects 0 from read().
    QELSettings reread;
    reread.setFileName(configFile());
    QCOMPARE(reread.read(), 0);
    QVERIFY(reread.hasValue("Settings/passwordhint"));
    reread.beginGroup("Settings");
    QCOMPARE(reread.value("passwordhint").toString(), hint);
    // A finished registration also writes the vault list filesystem.dat next to config.dat.
    QVERIFY(QFileInfo::exists(settingsFolder() + "/filesystem.dat"));
}

// A settings folder that holds a vault list but no config.dat (what the
// set-up leaves on a flash drive) leads to the login page: no question, no
// wizard, the list untouched.
void TestFirstRunSetup::vaultListWithoutSettingsIsNoFirstRun()
{
    QVERIFY(TestSupport::makeFile(settingsFolder() + "/filesystem.dat", "the vault list"));
    FirstRunSetup setup(settingsFolder(), configFile());
    QVERIFY(!setup.isFirstRun());
    // ran proves the wizard callback is never entered when a vault list already exists.
    bool ran = false;
    QCOMPARE(setup.run("Vantrel", answer(0),
                       [&ran](QELRegister &) {
                           ran = true;
                           return int(QDialog::Accepted);
                       }),
             FirstRunSetup::NotNeeded);
    QVERIFY(!ran);
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(TestSupport::readAll(settingsFolder() + "/filesystem.dat"),
             QByteArray("the vault list"));
}

// The lock is taken once the folder exists and before the wizard shows; a
// lock held elsewhere stops the set-up; a cancelled set-up releases the lock
// before it removes the folder it made.
void TestFirstRunSetup::folderLockAroundTheWizard()
{
    // steps records the order of the lock, wizard and release calls. It is checked by exact
    // comparison.
    QStringList steps;
    auto wizard = [&steps](QELRegister &) {
        steps << "wizard";
        return int(QDialog::Rejected);
    };
    {
        FirstRunSetup setup(settingsFolder(), configFile());
        // The lock callback reports whether the lock was taken. It notes whether the folder
        // already existed at that moment. A false return must stop the run before the wizard, call
        // no release, and still remove the folder the run made.
        setup.setFolderLock(
            [&] {
                steps << (QFileInfo(settingsFolder()).isDir() ? "lock in folder"
                                                              : "lock, no folder");
                return false;
            },
            [&] { steps << "release"; });
        QCOMPARE(setup.run("Vantrel", answer(0), wizard), FirstRunSetup::Cancelled);
        QCOMPARE(steps, QStringList{"lock in folder"});
        QVERIFY(!QFileInfo::exists(settingsFolder()));
    }
    steps.clear();
    FirstRunSetup setup(settingsFolder(), configFile());
    setup.setFolderLock(
        [&] {
            steps << "lock";
            return true;
        },
        [&] {
            // Release notes whether the folder still exists. "release in folder" proves the
            // release comes before the folder made by the cancelled run is removed.
            steps << (QFileInfo(settingsFolder()).isDir() ? "release in folder" : "release late");
        });
    QCOMPARE(setup.run("Vantrel", answer(0), wizard), FirstRunSetup::Cancelled);
    QCOMPARE(steps, (QStringList{"lock", "wizard", "release in folder"}));
    QVERIFY(!QFileInfo::exists(settingsFolder()));
}

QTEST_MAIN(TestFirstRunSetup)
#include "tst_firstrunsetup.moc"
