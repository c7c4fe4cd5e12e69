// The options dialog's storing and immediate writers against a real settings
// file, and the about box's texts, size and Ctrl+W.

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/qelsettings.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/optionsdialog.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"

// init points the shared settings at a new file for each test and installs a responder that
// records message-box texts and accepts every dialog it sees. stored and storedHas read that file
// through their own QELSettings, so the asserts see only what actually reached disk.
class TestOptionsAbout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveSetting_data();
    void saveSetting();
    void restoreToDefaultHoldsAfterCancel();
    void separateVaultPasswordWritesAtOnce();
    void noCipherTicked();
    void aboutBox();
    void aboutSettingsLinks();

private:
    // The settings file as a fresh reader sees it.
    QVariant stored(const QString &key) const;
    // Separates a missing key from a key stored as false or 0; stored() cannot tell these apart.
    bool storedHas(const QString &key) const;

    // Replaced in each init, so every test gets its own directory and settings file.
    QScopedPointer<TestSupport::TempDir> dir;
    QString settingsPath;
    // Texts of the message boxes the responder saw during the current test; saveSetting compares
    // their count.
    QStringList notices;
};

void TestOptionsAbout::init()
{
    dir.reset(new TestSupport::TempDir);
    settingsPath = dir->file(QStringLiteral("config.dat"));
    QELSettings *settings = QELSettings::getInstance();
    settings->setFileName(settingsPath);
    // Reads the new, still empty file so the singleton holds no values from an earlier test.
    settings->read();
    notices.clear();
    DialogSession::setResponder([this](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            notices << box->text();
        dialog->accept();
    });
    // These statics are shared by the whole process and saveSetting changes them, so each test
    // starts from the same baseline: 5 backups, retention off, location 0, mount type 1.
    MainWindowState::numberOfBackups = 5;
    MainWindowState::retentionBackup = false;
    MainWindowState::backupLocation = 0;
    MainWindowState::backupPath = MainWindowState::makeBackupPath(0);
    MainWindowState::mountType = 1;
}

void TestOptionsAbout::cleanup()
{
    DialogSession::setResponder({});
}

QVariant TestOptionsAbout::stored(const QString &key) const
{
    // A separate instance, not the singleton, so unsaved in-memory values cannot make an assert
    // pass.
    QELSettings file;
    file.setFileName(settingsPath);
    file.read();
    file.beginGroup(QStringLiteral("Settings"));
    return file.value(key);
}

bool TestOptionsAbout::storedHas(const QString &key) const
{
    QELSettings file;
    file.setFileName(settingsPath);
    file.read();
    return file.hasValue(QStringLiteral("Settings/") + key);
}

// Each row changes the dialog against the baseline set in init. A key is expected on disk only
// when its value differs. For example, retention on with 12 backups stores NumberOfBackups and
// sets numberOfBackups to 12. Retention off with 9 stores nothing and leaves 5. Mount type 1 to 0
// stores MountType and gives one restart notice.
void TestOptionsAbout::saveSetting_data()
{
    QTest::addColumn<bool>("retention");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<bool>("numberStored");
    QTest::addColumn<int>("numberAfter");
    QTest::addColumn<bool>("locationStored");
    QTest::addColumn<bool>("mountStored");
    QTest::addColumn<int>("noticeCount");

    QTest::newRow("retention off, number changed: not taken")
        << false << 9 << 0 << 1 << 1 << false << 5 << false << false << 0;
    QTest::newRow("retention on, same number: no write")
        << true << 5 << 0 << 1 << 2 << false << 5 << false << false << 0;
    QTest::newRow("retention on, number changed")
        << true << 12 << 0 << 1 << 3 << true << 12 << false << false << 0;
    QTest::newRow("location to documents, no notice")
        << false << 5 << 1 << 1 << 4 << false << 5 << true << false << 0;
    QTest::newRow("mount type to none: restart notice once")
        << false << 5 << 0 << 0 << 3 << false << 5 << false << true << 1;
}

void TestOptionsAbout::saveSetting()
{
    QFETCH(bool, retention);
    QFETCH(int, number);
    QFETCH(int, location);
    QFETCH(int, mount);
    QFETCH(int, cipher);
    QFETCH(bool, numberStored);
    QFETCH(int, numberAfter);
    QFETCH(bool, locationStored);
    QFETCH(bool, mountStored);
    QFETCH(int, noticeCount);

    OptionsDialog dialog;
    dialog.setSettingsFile(settingsPath);
    dialog.setTimeoutValue(7);
    dialog.setPasswordExpire(45);
    // The dialog is first loaded with the current state, then changed below, so saveSetting can
    // compare new values with old ones.
    dialog.setBackupLocation(MainWindowState::backupLocation);
    dialog.setMountType(MainWindowState::mountType);
    dialog.setNumberOfBackup(MainWindowState::numberOfBackups);
    // Exactly one of the four setters is true for each row, and getEncryptMethod must return that
    // row's number, 1 to 4.
    dialog.setAES128Check(cipher == 1);
    dialog.setAES256Check(cipher == 2);
    dialog.setAES512Check(cipher == 3);
    dialog.setAES1024Check(cipher == 4);
    dialog.setRetentionBackup(retention);
    dialog.setNumberOfBackup(number);
    dialog.setBackupLocation(location);
    dialog.setMountType(mount);
    QCOMPARE(dialog.backupLocationToolTip(), MainWindowState::makeBackupPath(location));
    QCOMPARE(dialog.getEncryptMethod(), cipher);

    QCOMPARE(dialog.saveSetting(false), 0);

    QCOMPARE(stored("MinuteOfTimeOut").toInt(), 7);
    QCOMPARE(stored("DayOfChangePasswordRemind").toInt(), 45);
    QCOMPARE(stored("encryptionMethod").toInt(), cipher);
    QCOMPARE(stored("RetentionBackup").toBool(), retention);
    // The save writes StartOnLogin as 0 but never writes DoNotAsk.
    QCOMPARE(stored("StartOnLogin").toInt(), 0);
    QVERIFY(!storedHas("DoNotAsk"));
    QCOMPARE(storedHas("NumberOfBackups"), numberStored);
    QCOMPARE(MainWindowState::numberOfBackups, numberAfter);
    QCOMPARE(MainWindowState::retentionBackup, retention);
    QCOMPARE(storedHas("BackupLocation"), locationStored);
    QCOMPARE(MainWindowState::backupLocation, location);
    QCOMPARE(MainWindowState::backupPath, MainWindowState::makeBackupPath(location));
    QCOMPARE(storedHas("MountType"), mountStored);
    QCOMPARE(MainWindowState::mountType, mount);
    QCOMPARE(notices.size(), noticeCount);
    if (noticeCount)
        QVERIFY(notices.first().contains("restart the application"));
}

void TestOptionsAbout::restoreToDefaultHoldsAfterCancel()
{
    // DoNotAsk is first written as true through the singleton, so the reset's effect on disk can
    // be seen.
    QELSettings::getInstance()->beginGroup("Settings");
    QELSettings::getInstance()->setValue("DoNotAsk", true);
    QELSettings::getInstance()->endGroup();
    QCOMPARE(QELSettings::getInstance()->write(), 0);

    OptionsDialog dialog;
    dialog.setSettingsFile(settingsPath);
    dialog.setDisableRestoreButton(true);
    // The reset button must emit saveReset once, disable itself, and store DoNotAsk as false at
    // once, before the dialog is cancelled.
    QSignalSpy resets(&dialog, &OptionsDialog::saveReset);
    auto *button = dialog.findChild<QPushButton *>("btnResetConfirm");
    QVERIFY(button->isEnabled());
    DialogSession::setResponder([button](QDialog *d) {
        button->click();
        d->findChild<QPushButton *>("btnCancel")->click();
    });
    // None means no activity forwarding and no lock wiring. The cancel gives Rejected.
    QCOMPARE(DialogSession::exec(&dialog, nullptr, DialogSession::None), int(QDialog::Rejected));
    QCOMPARE(resets.count(), 1);
    QVERIFY(!button->isEnabled());
    QVERIFY(storedHas("DoNotAsk"));
    QCOMPARE(stored("DoNotAsk").toBool(), false);
    // Nothing else was stored by the cancelled dialog.
    QVERIFY(!storedHas("MinuteOfTimeOut"));
}

void TestOptionsAbout::separateVaultPasswordWritesAtOnce()
{
    {
        OptionsDialog dialog;
        auto *box = dialog.findChild<QCheckBox *>("cbPassword");
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        QCOMPARE(stored("vaultpassword").toBool(), true);
    }
    // Opened again, the box shows the stored state; clearing it stores false.
    OptionsDialog dialog;
    auto *box = dialog.findChild<QCheckBox *>("cbPassword");
    QVERIFY(box->isChecked());
    box->setChecked(false);
    QCOMPARE(stored("vaultpassword").toBool(), false);
    // With the box cleared, both the auto-login group and the auto-start group are expected to be
    // hidden.
    QVERIFY(dialog.findChild<QGroupBox *>("gbAutoLogin")->isHidden());
    QVERIFY(dialog.findChild<QGroupBox *>("gbAutoStart")->isHidden());
}

void TestOptionsAbout::noCipherTicked()
{
    OptionsDialog dialog;
    dialog.setSettingsFile(settingsPath);
    for (const char *name : {"radAES128", "radAES256", "radAES512", "radAES1024"}) {
        auto *radio = dialog.findChild<QRadioButton *>(name);
        // An auto-exclusive radio button that is checked cannot be cleared with setChecked(false),
        // so exclusivity is turned off first to leave none ticked.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
    }
    // With no radio ticked, getEncryptMethod falls back to 1, yet saveSetting writes no
    // encryptionMethod key.
    QCOMPARE(dialog.getEncryptMethod(), 1);
    QCOMPARE(dialog.saveSetting(false), 0);
    QVERIFY(!storedHas("encryptionMethod"));
}

void TestOptionsAbout::aboutBox()
{
    AboutDialog dialog;
    QCOMPARE(dialog.versionText(), QStringLiteral("Vantrel 6.0.30M"));
    QCOMPARE(dialog.releaseDateText(), QStringLiteral("Date: 23/08/2016"));
    // Equal minimum and maximum sizes fix the box at 300 by 429.
    QCOMPARE(dialog.minimumSize(), QSize(300, 429));
    QCOMPARE(dialog.maximumSize(), QSize(300, 429));
    const QString link = dialog.findChild<QLabel *>("lblSLA")->text();
    QVERIFY2(link.startsWith("<a href=\"https://www.vantrel.example/terms-conditions\">"),
             qPrintable(link));
    QVERIFY(link.endsWith("Software License Agreement</a>"));
    // The label opens the link itself rather than leaving it to a handler.
    QVERIFY(dialog.findChild<QLabel *>("lblSLA")->openExternalLinks());

    // Ctrl+W closes the running box.
    bool asked = false;
    DialogSession::setResponder([&asked](QDialog *d) {
        asked = true;
        // Activating the box first lets the Ctrl+W shortcut fire, since a window-scoped shortcut
        // responds only in the active window.
        QApplication::setActiveWindow(d);
        QTest::keyClick(d, Qt::Key_W, Qt::ControlModifier);
    });
    QCOMPARE(DialogSession::exec(&dialog, nullptr, DialogSession::None), int(QDialog::Rejected));
    QVERIFY(asked);
    QVERIFY(!dialog.isVisible());
}

void TestOptionsAbout::aboutSettingsLinks()
{
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup("Settings");
    settings->setValue("WebSiteUrl", "https://example.org/vt");
    QCOMPARE(AboutDialog::webSiteUrl(), QUrl("https://example.org/vt"));
    QCOMPARE(AboutDialog::licenceUrl(), QUrl("https://example.org/terms-conditions"));
    // Only web addresses are taken; markup in a setting is escaped.
    settings->setValue("WebSiteUrl", "javascript:alert(1)");
    QCOMPARE(AboutDialog::webSiteUrl(), QUrl("https://www.vantrel.example"));
    QCOMPARE(AboutDialog::linkText(QUrl("https://a.example/x"), "<b>"),
             QStringLiteral("<a href=\"https://a.example/x\">&lt;b&gt;</a>"));
    // Clears the test's address from the singleton before the group is closed.
    settings->setValue("WebSiteUrl", QString());
    settings->endGroup();
}

QTEST_MAIN(TestOptionsAbout)
#include "tst_optionsabout.moc"
