// The first-run wizard driven page by page as a user would, on temporary
// home and data folders with fixture flash drives, against the real vault
// engine: the page moves, the device choice, the first vaults and lists, the
// reuse of an existing vault, failures that must stop on their page, and
// cancelling without harm to an existing set-up.
#include "scriptedprompter.h"

#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "engine/qelcontainerio.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "wizards/qelregister.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace
{

// These are the side-bar step labels in page order. The bold one marks the current step, and
// pageMoves checks that exactly one is bold after each move.
const char *const stepLabels[] = {"lbWelcome", "lbchooseUSB", "lbCreatePassword", "lbConfiguring",
                                  "lbComplete"};

// A fixture flash drive, keyed by serial in m_drives.
struct Drive {
    QString serial;
    QString mountPoint; // ends in "/"
};

// Reads a vault-list file, decrypts it with key and unpacks it into entries. The read's return
// code goes out through result when one is given. On any nonzero code the list comes back empty,
// so a caller that must tell an empty list from a failed read has to pass result. The stream
// version is pinned so the layout does not follow the Qt version the test is built with.
QELFileSystemEntryList readList(const QString &path, const QELKey &key, int *result = nullptr)
{
    QByteArray payload;
    const int r = QELContainerIO::read(path, key, &payload);
    if (result)
        *result = r;
    QELFileSystemEntryList list;
    if (r != 0)
        return list;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_4);
    in >> list;
    return list;
}

// The names come back in list order, so a comparison also checks the order of the entries.
QStringList names(const QELFileSystemEntryList &list)
{
    QStringList n;
    for (const QELFileSystemEntry &e : list)
        n << e.name;
    return n;
}

} // namespace

class TestQELRegister : public QObject
{
    Q_OBJECT

public:
    // Test mode points QStandardPaths at test-only locations, so the wizard's data location stays
    // away from the user's real one.
    TestQELRegister() { QStandardPaths::setTestModeEnabled(true); }

private slots:
    void init();
    void cleanup();

    void pageMoves();
    void closingRejectsOnEveryPage();
    void languageChangeKeepsRunTimeTexts();

    void devicePaths_data();
    void devicePaths();
    void driveList();
    void noDriveNoCrash();
    void bothBoxesClear();

    void firstVaults_data();
    void firstVaults();
    void setUpFailureStaysOnPasswordPage();
    void nonLatin1PasswordRefused();
    void vaultThatCannotBeWrittenIsNotListed_data();
    void vaultThatCannotBeWrittenIsNotListed();
    void flashVaultNames();

    void reuseOnThisComputer();
    void reuseDeclinedAfterWrongPassword();
    void reuseCancelledPromptTestsLastText_data();
    void reuseCancelledPromptTestsLastText();
    void reuseWithoutKeyChainOrIndex();
    void reuseNameClash();
    void reuseBothUnderDifferentPasswords();
    void reuseComputerVaultNewDriveVault();
    void declinedReuseSavesListUnderNewPassword();
    void declinedReuseOnDrive_data();
    void declinedReuseOnDrive();

    void cancelLeavesExistingSetUp_data();
    void cancelLeavesExistingSetUp();
    void cancelRemovesFoldersItCreated();

    void portableCopyOntoTheDrive_data();
    void portableCopyOntoTheDrive();

private:
    QString home() const { return m_home->path(); }
    Drive addDrive(const QString &name, const QString &serial);
    void resetEngine();
    // Welcome page -> device page -> Next with the given boxes.
    void chooseDevice(QELRegister &reg, bool desktop, bool flash);
    // Types the same text into both fields and clicks the password page's finish button, which is
    // the click that runs the set-up.
    void typePassword(QELRegister &reg, const QString &password);
    // A vault made in folder under password, named name, left on disk only.
    void makeVault(const QString &folder, const QString &password, const QString &name);
    // Returns the index of the stacked widget's current page, compared in the tests against
    // QELRegister's page values.
    int page(QELRegister &reg)
    {
        return child<QStackedWidget>(&reg, "stackedWidget")->currentIndex();
    }
    // Every listed vault opens through its own key chain under the master
    // key, and no key serves two vaults or equals the master key.
    void checkVaults(const QELFileSystemEntryList &list, const QHash<QString, QString> &mounts);

    // This is replaced in every init(), so each test gets a fresh, empty home folder.
    QScopedPointer<QTemporaryDir> m_home;
    // The USB enumerator installed in init() returns this map. Inserting a stick and calling
    // QELStickManager::update() is how a fixture drive appears to the wizard.
    QHash<QString, USBStick> m_drives;
    // Made in init() and deleted in cleanup(). It holds the scripted answers and passwords and
    // records the questions, prompts and warnings the wizard produces.
    ScriptedPrompter *m_prompter = nullptr;
};

// Order matters here. HOME is set before anything reads the home folder, and the drive map is
// emptied before the enumerator that returns it is installed and the stick manager refreshed. The
// shared window state the wizard reads is reset each time, because tests change it.
void TestQELRegister::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    m_drives.clear();
    Utils::setUSBEnumerator([this] { return m_drives; });
    QELStickManager::update();
    MainWindowState::isRunOnUSB = false;
    MainWindowState::mountPoint.clear();
    // A key that no test types, so a check of MainWindowState::key shows whether the wizard
    // replaced it.
    MainWindowState::key = QELKey(QStringLiteral("not a login"));
    resetEngine();
    // The main window has made its settings folder and points the shared
    // settings at its config.dat before the wizard opens.
    const QString settings = QELRegister::dataLocation() + "/Vantrel Settings";
    QVERIFY(QDir().mkpath(settings));
    QELSettings::getInstance()->setFileName(settings + "/config.dat");
    m_prompter = new ScriptedPrompter;
}

// Installs a default enumerator and refreshes, so no fixture drive carries over into the next
// test.
void TestQELRegister::cleanup()
{
    delete m_prompter;
    m_prompter = nullptr;
    resetEngine();
    Utils::setUSBEnumerator(Utils::USBEnumerator());
    QELStickManager::update();
}

// The file-system root is one instance shared by every test. Both its loaded items and its vault
// list are emptied so that counts start from zero.
void TestQELRegister::resetEngine()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    root->removeAll();
    root->vaultList.clear();
}

Drive TestQELRegister::addDrive(const QString &name, const QString &serial)
{
    // The mount point ends in "/", so callers append names directly. The folder is created because
    // a mount point that is not a readable folder is left out of the drive list.
    const QString mountPoint = home() + "/media/" + name + "/";
    QDir().mkpath(mountPoint);
    m_drives.insert(serial, USBStick(serial, mountPoint, 0x1234, 0x5678));
    QELStickManager::update();
    return {serial, mountPoint};
}

void TestQELRegister::chooseDevice(QELRegister &reg, bool desktop, bool flash)
{
    child<QPushButton>(&reg, "btnNext")->click();
    auto *d = child<QCheckBox>(&reg, "chkRegDesktop");
    auto *f = child<QCheckBox>(&reg, "chkRegFlash");
    // Each box is clicked rather than set, so the wizard's click handlers run. A click toggles, so
    // it is sent only when the state differs.
    if (d->isChecked() != desktop)
        d->click();
    if (f->isChecked() != flash)
        f->click();
    child<QPushButton>(&reg, "btnSelectUSBNext")->click();
}

void TestQELRegister::typePassword(QELRegister &reg, const QString &password)
{
    child<QLineEdit>(&reg, "lnePassword")->setText(password);
    child<QLineEdit>(&reg, "lneRePassword")->setText(password);
    child<QPushButton>(&reg, "btnFinishCreatePass")->click();
}

void TestQELRegister::makeVault(const QString &folder, const QString &password, const QString &name)
{
    // The vault is made through newDefaultVault with an empty key, while the given password sits
    // in MainWindowState::key. The caller's key is put back afterwards.
    const QELKey saved = MainWindowState::key;
    MainWindowState::key = QELKey(password);
    QDir().mkpath(folder);
    {
        // The maker wizard is destroyed before resetEngine empties the root, which leaves the
        // vault on disk only.
        QELRegister maker;
        QVERIFY(maker.newDefaultVault(name, folder, QELKey()));
    }
    resetEngine();
    MainWindowState::key = saved;
}

void TestQELRegister::checkVaults(const QELFileSystemEntryList &list,
                                  const QHash<QString, QString> &mounts)
{
    // For each entry, the folder is its path under the drive's mount point when its device id is a
    // known serial, and the stored path otherwise. The key chain's unnamed key, decrypted with the
    // master key, must equal the entry's key and open the index. key bytes already seen catch two
    // entries that share a key.
    QSet<QByteArray> keys;
    for (const QELFileSystemEntry &e : list) {
        const QString folder =
            mounts.contains(e.deviceId) ? mounts.value(e.deviceId) + e.path : e.path;
        QVERIFY2(QFileInfo(folder + "/index.dat").isFile(), qPrintable(folder));
        QELKey wrapped;
        QCOMPARE(QELKeyChain(folder + "/keychain.dat").getKey(QString(), &wrapped), 0);
        QCOMPARE(wrapped.decrypt(MainWindowState::key), 0);
        QVERIFY2(wrapped == e.key, qPrintable(e.name));
        QCOMPARE(QELRegister::checkPassword(folder + "/index.dat", e.key), 0);
        QVERIFY(e.key != MainWindowState::key);
        QVERIFY2(!keys.contains(e.key.bytes()), "two vaults share a key");
        keys.insert(e.key.bytes());
    }
}

// ---- Frame -----------------------------------------------------------------------------

void TestQELRegister::pageMoves()
{
    addDrive("DATA", "SER1");
    QELRegister reg;
    // Lists the step labels whose font is bold at the moment.
    auto bold = [&] {
        QStringList b;
        for (const char *n : stepLabels)
            if (child<QLabel>(&reg, n)->font().weight() == QFont::Bold)
                b << n;
        return b;
    };
    QCOMPARE(reg.size(), QSize(665, 450));
    QCOMPARE(reg.windowType(), Qt::Tool);
    QCOMPARE(page(reg), int(QELRegister::WelcomePage));
    QCOMPARE(bold(), QStringList{"lbWelcome"});
    // The password page's finish button starts disabled yet is already the default button.
    QVERIFY(!child<QPushButton>(&reg, "btnFinishCreatePass")->isEnabled());
    QVERIFY(child<QPushButton>(&reg, "btnFinishCreatePass")->isDefault());

    // Each move gives the button to click, the page expected afterwards and the one step label
    // that must then be bold.
    const struct {
        const char *button;
        int page;
        const char *bold;
    } moves[] = {
        {"btnNext", QELRegister::DevicePage, "lbchooseUSB"},
        {"btnSelectUSBBack", QELRegister::WelcomePage, "lbWelcome"},
        {"btnNext", QELRegister::DevicePage, "lbchooseUSB"},
        {"btnSelectUSBNext", QELRegister::PasswordPage, "lbCreatePassword"},
        {"btnCreatePassBack", QELRegister::DevicePage, "lbchooseUSB"},
        {"btnSelectUSBNext", QELRegister::PasswordPage, "lbCreatePassword"},
    };
    for (const auto &m : moves) {
        child<QPushButton>(&reg, m.button)->click();
        QCOMPARE(page(reg), m.page);
        QCOMPARE(bold(), QStringList{m.bold});
    }
    // The configuring page's Back returns to the password page.
    child<QStackedWidget>(&reg, "stackedWidget")->setCurrentIndex(QELRegister::ConfiguringPage);
    child<QLabel>(&reg, "lbCreatePassword")->setFont(QFont());
    child<QLabel>(&reg, "lbConfiguring")->setFont([] {
        QFont f;
        f.setWeight(75);
        return f;
    }());
    child<QPushButton>(&reg, "btnConfigBack")->click();
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QCOMPARE(bold(), QStringList{"lbCreatePassword"});

    // A full run to Finish.
    typePassword(reg, "Abcdef12");
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(bold(), QStringList{"lbComplete"});
    reg.show();
    child<QPushButton>(&reg, "btnFinish")->click();
    // Finish accepts and hides the shown wizard.
    QCOMPARE(reg.result(), int(QDialog::Accepted));
    QVERIFY(!reg.isVisible());
}

void TestQELRegister::closingRejectsOnEveryPage()
{
    // Each page from the agreement page to the complete page is set directly, and closing must
    // reject on every one. The loop assumes the page values in between are consecutive.
    for (int p = QELRegister::AgreementPage; p <= QELRegister::CompletePage; ++p) {
        QELRegister reg;
        child<QStackedWidget>(&reg, "stackedWidget")->setCurrentIndex(p);
        QTimer::singleShot(0, &reg, &QDialog::close);
        QCOMPARE(reg.exec(), int(QDialog::Rejected));
    }
    QELRegister reg;
    // Escape is sent from inside exec()'s event loop, so it reaches the running modal wizard.
    QTimer::singleShot(0, &reg, [&] { QTest::keyClick(&reg, Qt::Key_Escape); });
    QCOMPARE(reg.exec(), int(QDialog::Rejected));
}

void TestQELRegister::languageChangeKeepsRunTimeTexts()
{
    addDrive("DATA", "SER1");
    QELRegister reg;
    child<QPushButton>(&reg, "btnNext")->click();
    // Host name and machine id are filled in at run time, so a retranslation that reloads the
    // form's texts must put them back.
    const QString host = child<QLabel>(&reg, "lblHostname")->text();
    const QString guid = child<QLabel>(&reg, "lblMachineGuid")->text();
    QCOMPARE(host, Utils::getHostName());
    // A hand-changed label is reset by the language change, which proves the form texts really
    // were reloaded.
    child<QLabel>(&reg, "lbWelcome")->setText("changed");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&reg, &change);
    QCOMPARE(child<QLabel>(&reg, "lbWelcome")->text(), QString::fromUtf8("\u00b7 Welcome"));
    QCOMPARE(child<QLabel>(&reg, "lblHostname")->text(), host);
    QCOMPARE(child<QLabel>(&reg, "lblMachineGuid")->text(), guid);
    auto *tree = child<QTreeWidget>(&reg, "treeWidget");
    // The drive list survives the retranslation and still holds its one fixture drive.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("DATA"));
}

// ---- Device page -------------------------------------------------------------------------

void TestQELRegister::devicePaths_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("type");
    QTest::newRow("this computer") << true << false << int(RegDesktop);
    QTest::newRow("flash drive") << false << true << int(RegFlash);
    QTest::newRow("both") << true << true << int(RegBoth);
}

void TestQELRegister::devicePaths()
{
    QFETCH(bool, desktop);
    QFETCH(bool, flash);
    QFETCH(int, type);
    const Drive drive = addDrive("DATA", "SER1");
    // A mount point from before, which must change only when the drive is chosen.
    MainWindowState::mountPoint = "/earlier/";

    QELRegister reg;
    // "kept" marks the paths the wizard must leave alone for a device that was not chosen.
    reg.flashVaultPath = "kept";
    reg.localVaultPath = "kept";
    chooseDevice(reg, desktop, flash);
    QCOMPARE(child<QTreeWidget>(&reg, "treeWidget")->topLevelItem(0)->text(0), QString("DATA"));
    QCOMPARE(int(reg.regType), type);
    const QString settings = QELRegister::dataLocation() + "/Vantrel Settings";
    QCOMPARE(reg.localSettingsPath, settings);
    QCOMPARE(reg.localConfigPath, settings + "/config.dat");
    // The computer's vault folder is fixed under the home folder whenever the computer is chosen.
    QCOMPARE(reg.localVaultPath, desktop ? home() + "/Vantrel Vault" : QString("kept"));
    if (flash) {
        QCOMPARE(reg.flashMountPoint, drive.mountPoint);
        QCOMPARE(reg.flashSettingsPath, drive.mountPoint + "Vantrel Settings");
        QCOMPARE(reg.flashConfigPath, drive.mountPoint + "Vantrel Settings/config.dat");
        QCOMPARE(reg.flashVaultPath, drive.mountPoint + "Vantrel Vault");
        QCOMPARE(MainWindowState::mountPoint, drive.mountPoint);
        // The drive's settings folder is made as soon as the drive is chosen.
        QVERIFY(QFileInfo(reg.flashSettingsPath).isDir());
    } else {
        QCOMPARE(reg.flashVaultPath, QString("kept"));
        QCOMPARE(MainWindowState::mountPoint, QString("/earlier/"));
        QVERIFY(!QFileInfo::exists(drive.mountPoint + "Vantrel Settings"));
    }
    // No vault folder is made before the password.
    QVERIFY(!QFileInfo::exists(home() + "/Vantrel Vault"));
    QVERIFY(!QFileInfo::exists(drive.mountPoint + "Vantrel Vault"));
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
}

void TestQELRegister::driveList()
{
    // A drive whose mount point holds the program's folder is preselected; a
    // mount point that is not a readable folder is left out.
    const QString appDir = QCoreApplication::applicationDirPath();
    // The parent of the program's folder, with a trailing slash, serves as the mount point of a
    // drive that holds the program's folder.
    const QString programDrive = QFileInfo(appDir).path() + "/";
    addDrive("AAA", "SER-A");
    m_drives.insert("SER-P", USBStick("SER-P", programDrive, 1, 2));
    // This mount point is never created, so it is not a readable folder and is left out, leaving
    // two rows.
    m_drives.insert("SER-X", USBStick("SER-X", home() + "/media/gone/", 1, 2));
    QELStickManager::update();

    QELRegister reg;
    child<QPushButton>(&reg, "btnNext")->click();
    auto *tree = child<QTreeWidget>(&reg, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 2);
    // Each row keeps its mount point in the first column's user-role data, and the second column
    // shows the serial.
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), programDrive);
    QCOMPARE(tree->currentItem()->text(1), QString("SER-P"));
    QVERIFY(!tree->currentItem()->text(2).isEmpty());
    // Run from this computer, the computer box starts checked and the drive box clear but enabled.
    QVERIFY(child<QCheckBox>(&reg, "chkRegDesktop")->isChecked());
    QVERIFY(!child<QCheckBox>(&reg, "chkRegFlash")->isChecked());
    QVERIFY(child<QCheckBox>(&reg, "chkRegFlash")->isEnabled());
    QVERIFY(child<QPushButton>(&reg, "btnSelectUSBNext")->isEnabled());

    // Run from a drive: this computer is not offered, the drive box is checked.
    MainWindowState::isRunOnUSB = true;
    QELRegister fromDrive;
    child<QPushButton>(&fromDrive, "btnNext")->click();
    QVERIFY(!child<QCheckBox>(&fromDrive, "chkRegDesktop")->isEnabled());
    QVERIFY(!child<QLabel>(&fromDrive, "lblHostname")->isEnabled());
    // Run from the drive, the computer box and the host-name label are disabled and the drive box
    // is checked.
    QVERIFY(child<QCheckBox>(&fromDrive, "chkRegFlash")->isChecked());
}

void TestQELRegister::noDriveNoCrash()
{
    // No drive, run from a drive: the drive box is checked but disabled and
    // the list empty, so Next stays off and a forced Next reads no row.
    MainWindowState::isRunOnUSB = true;
    QELRegister reg;
    child<QPushButton>(&reg, "btnNext")->click();
    auto *tree = child<QTreeWidget>(&reg, "treeWidget");
    QVERIFY(!tree->isEnabled());
    QVERIFY(!child<QCheckBox>(&reg, "chkRegFlash")->isEnabled());
    QVERIFY(!child<QLabel>(&reg, "txtSelectUSB")->isEnabled());
    QVERIFY(child<QCheckBox>(&reg, "chkRegFlash")->isChecked());
    QVERIFY(!child<QPushButton>(&reg, "btnSelectUSBNext")->isEnabled());
    // The slot is called directly because the button is disabled. It must warn once and stay on
    // the device page without reading any row of the empty list.
    reg.on_btnSelectUSBNext_clicked();
    QCOMPARE(page(reg), int(QELRegister::DevicePage));
    QCOMPARE(m_prompter->warnings.size(), 1);
    QVERIFY(reg.flashMountPoint.isEmpty());
}

void TestQELRegister::bothBoxesClear()
{
    addDrive("DATA", "SER1");
    QELRegister reg;
    child<QPushButton>(&reg, "btnNext")->click();
    // The computer box starts checked, so one click clears it and leaves neither box checked,
    // which disables Next.
    child<QCheckBox>(&reg, "chkRegDesktop")->click();
    QVERIFY(!child<QCheckBox>(&reg, "chkRegDesktop")->isChecked());
    QVERIFY(!child<QPushButton>(&reg, "btnSelectUSBNext")->isEnabled());
    auto *tree = child<QTreeWidget>(&reg, "treeWidget");
    // A double-click on a row while no box is checked neither moves nor warns.
    emit tree->doubleClicked(tree->model()->index(0, 0));
    QCOMPARE(page(reg), int(QELRegister::DevicePage));
    QVERIFY(m_prompter->warnings.isEmpty());
    // The double-click does what Next does once a box is checked.
    child<QCheckBox>(&reg, "chkRegFlash")->click();
    emit tree->doubleClicked(tree->model()->index(0, 0));
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QCOMPARE(int(reg.regType), int(RegFlash));
}

// ---- First vaults ------------------------------------------------------------------------

void TestQELRegister::firstVaults_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("runOnUSB");
    QTest::addColumn<QStringList>("localList"); // null: no file
    QTest::addColumn<QStringList>("flashList");
    // Run from this computer, a drive vault is listed in both lists. Run from the drive, only the
    // drive's list is written. With both devices, the computer's list holds both vaults with the
    // drive's vault first.
    QTest::newRow("this computer")
        << true << false << false << QStringList{"Personal Vault"} << QStringList();
    QTest::newRow("flash drive from this computer")
        << false << true << false << QStringList{"Flash Drive"} << QStringList{"Flash Drive"};
    QTest::newRow("flash drive from the drive")
        << false << true << true << QStringList() << QStringList{"Flash Drive"};
    QTest::newRow("both") << true << true << false << QStringList{"Flash Drive", "Personal Vault"}
                          << QStringList{"Flash Drive"};
}

void TestQELRegister::firstVaults()
{
    QFETCH(bool, desktop);
    QFETCH(bool, flash);
    QFETCH(bool, runOnUSB);
    QFETCH(QStringList, localList);
    QFETCH(QStringList, flashList);
    const Drive drive = addDrive("DATA", "SER1");
    MainWindowState::isRunOnUSB = runOnUSB;
    // Run from the drive, the shared settings are pointed at the drive's settings folder before
    // the wizard opens.
    if (runOnUSB) {
        QDir().mkpath(drive.mountPoint + "Vantrel Settings");
        QELSettings::getInstance()->setFileName(drive.mountPoint + "Vantrel Settings/config.dat");
    }

    QELRegister reg;
    chooseDevice(reg, desktop, flash);
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    child<QLineEdit>(&reg, "PasswordHint")->setText("my hint");
    typePassword(reg, "Abcdef12");
    // The recorded messages are printed on failure, so a stray prompt shows what it said.
    QVERIFY2(m_prompter->messages().isEmpty(), qPrintable(m_prompter->messages().join("; ")));
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(reg.passwordHint, QString("my hint"));
    // The typed password becomes the master key.
    QCOMPARE(MainWindowState::key, QELKey(QStringLiteral("Abcdef12")));
    // The closing note tells that the portable program was not copied.
    QCOMPARE(child<QLabel>(&reg, "lblCompleteNote")->text().isEmpty(), !(flash && !runOnUSB));

    // Maps the fixture drive's serial to its mount point, so checkVaults can find drive entries on
    // disk.
    const QHash<QString, QString> mounts{{drive.serial, drive.mountPoint}};
    const QString localFile = reg.localSettingsPath + "/filesystem.dat";
    const QString flashFile = drive.mountPoint + "Vantrel Settings/filesystem.dat";
    QCOMPARE(QFileInfo::exists(localFile), !localList.isEmpty());
    QCOMPARE(QFileInfo::exists(flashFile), !flashList.isEmpty());
    if (!localList.isEmpty()) {
        const QELFileSystemEntryList list = readList(localFile, QELKey(QStringLiteral("Abcdef12")));
        QCOMPARE(names(list), localList);
        checkVaults(list, mounts);
    }
    if (!flashList.isEmpty()) {
        const QELFileSystemEntryList list = readList(flashFile, QELKey(QStringLiteral("Abcdef12")));
        QCOMPARE(names(list), flashList);
        checkVaults(list, mounts);
        // The drive entry records the drive's serial and a path relative to its mount point.
        QCOMPARE(list.first().deviceId, drive.serial);
        QCOMPARE(list.first().path, QString("Vantrel Vault"));
    }
    if (desktop) {
        for (const char *f : {"index.dat", "version.dat", "keychain.dat"})
            QVERIFY(QFileInfo(home() + "/Vantrel Vault/" + f).isFile());
    }
    // The vaults stay loaded under the root for the main window.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), (desktop ? 1 : 0) + (flash ? 1 : 0));

    // The settings are read back from where this run keeps them: the drive when run from it, and
    // the computer's config path otherwise.
    QELSettings reread;
    reread.setFileName(runOnUSB ? drive.mountPoint + "Vantrel Settings/config.dat"
                                : reg.localConfigPath);
    QCOMPARE(reread.read(), 0);
    reread.beginGroup("Settings");
    // New settings start with zero for both values and a valid date for the last password change.
    QCOMPARE(reread.value("MinuteOfTimeOut").toInt(), 0);
    QCOMPARE(reread.value("DayOfChangePasswordRemind").toInt(), 0);
    QVERIFY(reread.value("LastChangedPasswordDate").toDateTime().isValid());
}

void TestQELRegister::setUpFailureStaysOnPasswordPage()
{
    // The computer's settings folder cannot hold a vault list (a file is in
    // its place): the set-up fails, says so and stays; nothing is listed.
    addDrive("DATA", "SER1");
    // The shared settings file is moved out of the computer's settings folder, which the test then
    // replaces with a plain file.
    QELSettings::getInstance()->setFileName(home() + "/config.dat");
    QELRegister reg;
    chooseDevice(reg, true, false);
    // The device step already made this folder; it is swapped for a file of the same name.
    QVERIFY(QDir(reg.localSettingsPath).removeRecursively());
    QVERIFY(TestSupport::makeFile(reg.localSettingsPath, "in the way"));

    typePassword(reg, "Abcdef12");
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QCOMPARE(m_prompter->warnings.size(), 1);
    QVERIFY(m_prompter->warnings.first().contains("Vantrel Settings"));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    QVERIFY(QELFileSystem::getInstance()->vaultList.isEmpty());
    // The half-made vault folder went with it, so Next works once the cause is gone.
    QVERIFY(!QFileInfo::exists(reg.localVaultPath));
    // Once the file is gone, the same finish button succeeds without the password being typed
    // again.
    QVERIFY(QFile::remove(reg.localSettingsPath));
    child<QPushButton>(&reg, "btnFinishCreatePass")->click();
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(names(readList(reg.localSettingsPath + "/filesystem.dat",
                            QELKey(QStringLiteral("Abcdef12")))),
             QStringList{"Personal Vault"});
}

void TestQELRegister::nonLatin1PasswordRefused()
{
    QELRegister reg;
    chooseDevice(reg, true, false);
    // U+20AC lies above U+00FF. The refusal comes before anything is made, so there is neither a
    // vault folder nor a list file.
    typePassword(reg, QString::fromUtf8("Abcdef12\u20ac"));
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QCOMPARE(m_prompter->warnings, QStringList{QELKey::nonLatin1PasswordMessage()});
    QVERIFY(!QFileInfo::exists(home() + "/Vantrel Vault"));
    QVERIFY(!QFileInfo::exists(reg.localSettingsPath + "/filesystem.dat"));
}

void TestQELRegister::vaultThatCannotBeWrittenIsNotListed_data()
{
    // limit caps file size during the call, with 0 meaning no cap. existing names a file placed in
    // the vault folder beforehand.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("existing");
    QTest::newRow("key chain cannot be written") << 100 << "";
    QTest::newRow("a key chain is already there") << 0 << "keychain.dat";
    QTest::newRow("an index is already there") << 0 << "index.dat";
}

void TestQELRegister::vaultThatCannotBeWrittenIsNotListed()
{
    QFETCH(int, limit);
    QFETCH(QString, existing);
    const QString folder = home() + "/Vantrel Vault";
    QVERIFY(QDir().mkpath(folder));
    if (!existing.isEmpty())
        QVERIFY(TestSupport::makeFile(folder + "/" + existing, "earlier"));
    QELRegister reg;
    bool made;
    {
        // The cap applies only inside this scope, so the checks below can read and list the folder
        // freely.
        QScopedPointer<TestSupport::FileSizeLimit> full(
            limit ? new TestSupport::FileSizeLimit(rlim_t(limit)) : nullptr);
        made = reg.newDefaultVault("Personal Vault", folder, QELKey());
    }
    QVERIFY(!made);
    // Whatever the cause, exactly one message is shown.
    QCOMPARE(m_prompter->messages().size(), 1);
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    QVERIFY(QELFileSystem::getInstance()->vaultList.isEmpty());
    // Only files are listed. A failed attempt leaves none of its own, and a file that was already
    // there keeps its earlier content.
    const QStringList left = QDir(folder).entryList(QDir::Files);
    QCOMPARE(left, existing.isEmpty() ? QStringList() : QStringList{existing});
    if (!existing.isEmpty())
        QCOMPARE(TestSupport::readAll(folder + "/" + existing), QByteArray("earlier"));
}

void TestQELRegister::flashVaultNames()
{
    QCOMPARE(QELRegister::genAutoUniqueVaultName(), QString("Flash Drive"));
    QELFileSystem *root = QELFileSystem::getInstance();
    // The lower-case name already takes the base name, so the clash check ignores case and
    // numbering starts at 1. The next call then skips the taken "Flash Drive1".
    root->addVault("flash drive", home() + "/a", QELCipher(3), QELKey());
    QCOMPARE(QELRegister::genAutoUniqueVaultName(), QString("Flash Drive1"));
    root->addVault("Flash Drive1", home() + "/b", QELCipher(3), QELKey());
    QCOMPARE(QELRegister::genAutoUniqueVaultName(), QString("Flash Drive2"));
}

// ---- Reuse -----------------------------------------------------------------------------------

void TestQELRegister::reuseOnThisComputer()
{
    const QString folder = home() + "/Vantrel Vault";
    makeVault(folder, "pw1", "Old");
    QUuid oldId;
    QString name;
    QELCipher cipher;
    // The vault's id is recorded before reuse, so the reuse can be shown to give it a new one.
    QCOMPARE(QELFileSystem::getVaultInfo(folder + "/version.dat", oldId, name, cipher), 0);

    QELRegister reg;
    m_prompter->answers << true;
    // The surrounding spaces are dropped before the password is tested, since " pw1 " opens the
    // vault and the master key ends up as "pw1".
    m_prompter->passwords << " pw1 ";
    // Reuse is settled at the device step. With a yes and a right password, the wizard skips the
    // password page and goes straight to the complete page.
    chooseDevice(reg, true, false);
    QVERIFY2(m_prompter->messages().isEmpty(), qPrintable(m_prompter->messages().join("; ")));
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(
        m_prompter->questions,
        QStringList{"A vault already exists on your computer. Do you want to use that vault?"});
    QVERIFY(!reg.createNewVault);
    QCOMPARE(MainWindowState::key, QELKey(QStringLiteral("pw1")));

    const QELFileSystemEntryList list =
        readList(reg.localSettingsPath + "/filesystem.dat", QELKey(QStringLiteral("pw1")));
    QCOMPARE(names(list), QStringList{"Old"});
    QUuid newId;
    QCOMPARE(QELFileSystem::getVaultInfo(folder + "/version.dat", newId, name, cipher), 0);
    // Reuse writes a new id into version.dat, and the list entry carries that new id.
    QVERIFY(newId != oldId);
    QCOMPARE(list.first().id, newId);
    QCOMPARE(QELRegister::checkPassword(folder + "/index.dat", list.first().key), 0);
}

void TestQELRegister::reuseDeclinedAfterWrongPassword()
{
    makeVault(home() + "/Vantrel Vault", "pw1", "Old");
    const QELKey before = MainWindowState::key;
    QELRegister reg;
    m_prompter->answers << true << false; // use it; then no more tries
    m_prompter->passwords << "wrong";
    chooseDevice(reg, true, false);
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QCOMPARE(m_prompter->questions.size(), 2);
    QVERIFY(m_prompter->questions.last().startsWith("That is not the correct password"));
    QVERIFY(!reg.createNewVault);
    // The failed reuse leaves the master key as it was and writes no list.
    QCOMPARE(MainWindowState::key, before);
    QVERIFY(!QFileInfo::exists(reg.localSettingsPath + "/filesystem.dat"));
}

// Cancel on the password prompt tests the last text again (the empty one
// before any was given), and the retry question follows when it is wrong:
// only " No " there declines.
void TestQELRegister::reuseCancelledPromptTestsLastText_data()
{
    QTest::addColumn<QString>("vaultPassword");
    QTest::addColumn<QStringList>("typed"); // a null entry cancels the prompt
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("retryQuestions");
    QTest::addColumn<bool>("reused");
    QTest::newRow("cancel at once, wrong empty password")
        << "pw1" << QStringList{QString()} << QList<bool>{true, false} << 1 << false;
    QTest::newRow("cancel at once, empty password is right")
        << "" << QStringList{QString()} << QList<bool>{true} << 0 << true;
    QTest::newRow("cancel after a wrong text tests it again")
        << "pw1" << QStringList{"wrong", QString()} << QList<bool>{true, true, false} << 2 << false;
    QTest::newRow("right text after a cancel")
        << "pw1" << QStringList{QString(), "pw1"} << QList<bool>{true, true} << 1 << true;
}

void TestQELRegister::reuseCancelledPromptTestsLastText()
{
    QFETCH(QString, vaultPassword);
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, answers);
    QFETCH(int, retryQuestions);
    QFETCH(bool, reused);
    makeVault(home() + "/Vantrel Vault", vaultPassword, "Old");
    QELRegister reg;
    for (bool a : answers)
        m_prompter->answers << a;
    for (const QString &t : typed)
        m_prompter->passwords << t;
    chooseDevice(reg, true, false);
    // There is one prompt per queued text. The questions are the first reuse question plus one
    // retry question for each wrong test.
    QCOMPARE(m_prompter->passwordPrompts, typed.size());
    QCOMPARE(m_prompter->questions.size(), 1 + retryQuestions);
    for (int i = 1; i < m_prompter->questions.size(); ++i)
        QVERIFY(m_prompter->questions.at(i).startsWith("That is not the correct password"));
    QCOMPARE(page(reg), int(reused ? QELRegister::CompletePage : QELRegister::PasswordPage));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), reused ? 1 : 0);
    if (reused)
        QCOMPARE(MainWindowState::key, QELKey(vaultPassword));
}

void TestQELRegister::reuseWithoutKeyChainOrIndex()
{
    QVERIFY(QDir().mkpath(home() + "/Vantrel Vault"));
    QELRegister reg;
    // A folder with neither key chain nor index opens under no password. Each wrong try is met
    // with retry until the final no.
    m_prompter->answers << true << true << false;
    m_prompter->passwords << "a"
                          << "b";
    chooseDevice(reg, true, false);
    QCOMPARE(m_prompter->passwordPrompts, 2);
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    QVERIFY(!reg.createNewVault);
}

void TestQELRegister::reuseNameClash()
{
    makeVault(home() + "/Vantrel Vault", "pw1", "Old");
    // A vault named "Old" is already loaded, so the reused vault takes a suffixed name, and that
    // is the only entry in the root's vault list.
    QELFileSystem::getInstance()->addVault("Old", home() + "/elsewhere", QELCipher(3), QELKey());
    QELRegister reg;
    m_prompter->answers << true;
    m_prompter->passwords << "pw1";
    chooseDevice(reg, true, false);
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(names(QELFileSystem::getInstance()->vaultList), QStringList{"Old_1"});
}

void TestQELRegister::reuseBothUnderDifferentPasswords()
{
    const Drive drive = addDrive("DATA", "SER1");
    makeVault(home() + "/Vantrel Vault", "local pw", "Local");
    makeVault(drive.mountPoint + "Vantrel Vault", "drive pw", "Drive");
    QELRegister reg;
    // The answers and passwords are queued in the order the wizard asks: the computer's vault
    // first, then the drive's.
    m_prompter->answers << true << true;
    m_prompter->passwords << "local pw"
                          << "drive pw";
    chooseDevice(reg, true, true);
    QVERIFY2(m_prompter->messages().isEmpty(), qPrintable(m_prompter->messages().join("; ")));
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    // The drive's password becomes the master key, and both lists are written under it. The
    // computer's list holds both vaults with the drive's first.
    const QELKey master(QStringLiteral("drive pw"));
    QCOMPARE(MainWindowState::key, master);
    QCOMPARE(names(readList(drive.mountPoint + "Vantrel Settings/filesystem.dat", master)),
             QStringList{"Drive"});
    QCOMPARE(names(readList(reg.localSettingsPath + "/filesystem.dat", master)),
             (QStringList{"Drive", "Local"}));
}

void TestQELRegister::reuseComputerVaultNewDriveVault()
{
    const Drive drive = addDrive("DATA", "SER1");
    makeVault(home() + "/Vantrel Vault", "local pw", "Local");
    QELRegister reg;
    m_prompter->answers << true;
    m_prompter->passwords << "local pw";
    chooseDevice(reg, true, true);
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    const QELKey master(QStringLiteral("local pw"));
    QCOMPARE(MainWindowState::key, master);
    const QELFileSystemEntryList flashList =
        readList(drive.mountPoint + "Vantrel Settings/filesystem.dat", master);
    QCOMPARE(names(flashList), QStringList{"Flash Drive"});
    // The new drive vault has a key of its own, never the master key.
    checkVaults(flashList, {{drive.serial, drive.mountPoint}});
    const QELFileSystemEntryList localList =
        readList(reg.localSettingsPath + "/filesystem.dat", master);
    QCOMPARE(names(localList), (QStringList{"Flash Drive", "Local"}));
    // The two vaults in the computer's list have different keys.
    QVERIFY(localList.at(0).key != localList.at(1).key);
}

void TestQELRegister::declinedReuseSavesListUnderNewPassword()
{
    makeVault(home() + "/Vantrel Vault", "pw1", "Old");
    QELRegister reg;
    // A declined reuse leads to the password page, and the existing vault is neither listed nor
    // written over.
    m_prompter->answers << false;
    chooseDevice(reg, true, false);
    QCOMPARE(page(reg), int(QELRegister::PasswordPage));
    child<QLineEdit>(&reg, "PasswordHint")->setText("ignored");
    typePassword(reg, "Newpass12");
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QCOMPARE(MainWindowState::key, QELKey(QStringLiteral("Newpass12")));
    int result = -1;
    // An empty list together with a zero result shows that the file exists and decrypts under the
    // new password, rather than failing to read.
    QVERIFY(readList(reg.localSettingsPath + "/filesystem.dat", QELKey(QStringLiteral("Newpass12")),
                     &result)
                .isEmpty());
    QCOMPARE(result, 0);
    // A hint typed after a declined reuse is not kept.
    QVERIFY(reg.passwordHint.isEmpty());
    // No vault was made over the existing one.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
}

void TestQELRegister::declinedReuseOnDrive_data()
{
    QTest::addColumn<bool>("runOnUSB");
    QTest::newRow("run from this computer") << false;
    QTest::newRow("run from the drive") << true;
}

void TestQELRegister::declinedReuseOnDrive()
{
    QFETCH(bool, runOnUSB);
    const Drive drive = addDrive("DATA", "SER1");
    makeVault(drive.mountPoint + "Vantrel Vault", "pw1", "Drive");
    MainWindowState::isRunOnUSB = runOnUSB;
    QELRegister reg;
    m_prompter->answers << false;
    chooseDevice(reg, false, true);
    QCOMPARE(
        m_prompter->questions,
        QStringList{"A vault already exists on the flash drive. Do you want to use that vault?"});
    typePassword(reg, "Newpass12");
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QVERIFY(QFileInfo::exists(drive.mountPoint + "Vantrel Settings/filesystem.dat"));
    // Run from the drive, no list is written on the computer.
    QCOMPARE(QFileInfo::exists(reg.localSettingsPath + "/filesystem.dat"), !runOnUSB);
}

// ---- Cancelling ----------------------------------------------------------------------------

void TestQELRegister::cancelLeavesExistingSetUp_data()
{
    QTest::addColumn<QString>("until");
    // How far the wizard gets before it is closed.
    for (const char *p : {"welcome", "device", "password", "declined and finished", "reused"})
        QTest::newRow(p) << QString(p);
}

void TestQELRegister::cancelLeavesExistingSetUp()
{
    QFETCH(QString, until);
    // An earlier set-up: a vault list beside the main window's settings file
    // (removed with -r) and a vault.
    const QString settings = QELRegister::dataLocation() + "/Vantrel Settings";
    const QString vault = home() + "/Vantrel Vault";
    makeVault(vault, "pw1", "Old");
    QVERIFY(TestSupport::makeFile(settings + "/filesystem.dat", "earlier vault list"));
    const QByteArray keychain = TestSupport::readAll(vault + "/keychain.dat");

    {
        QELRegister reg;
        if (until != "welcome") {
            // The reuse answer and password are queued for every path and are consumed only when
            // the device step meets the existing vault.
            m_prompter->answers << (until == "reused");
            m_prompter->passwords << "pw1";
            if (until == "device") {
                child<QPushButton>(&reg, "btnNext")->click();
            } else {
                chooseDevice(reg, true, false);
                if (until == "declined and finished")
                    typePassword(reg, "Newpass12");
            }
        }
        if (until == "reused" || until == "declined and finished")
            QCOMPARE(page(reg), int(QELRegister::CompletePage));
        QTimer::singleShot(0, &reg, &QDialog::close);
        QCOMPARE(reg.exec(), int(QDialog::Rejected));
        // rollback() must succeed after the rejected run. The checks after this scope show the
        // earlier files unchanged and no config file left behind.
        QVERIFY(reg.rollback());
    }
    QCOMPARE(TestSupport::readAll(settings + "/filesystem.dat"), QByteArray("earlier vault list"));
    QVERIFY(!QFileInfo::exists(settings + "/config.dat"));
    QCOMPARE(TestSupport::readAll(vault + "/keychain.dat"), keychain);
    QELKey key;
    QCOMPARE(QELKeyChain(vault + "/keychain.dat").getKey(QString(), &key), 0);
    // After the rollback, the key chain still opens the index with the old password.
    key.decrypt(QELKey(QStringLiteral("pw1")));
    QCOMPARE(QELRegister::checkPassword(vault + "/index.dat", key), 0);
}

void TestQELRegister::cancelRemovesFoldersItCreated()
{
    const Drive drive = addDrive("DATA", "SER1");
    // A user file on the drive must survive the removal of the folders the wizard created.
    QVERIFY(TestSupport::makeFile(drive.mountPoint + "photo.jpg", "mine"));
    QELRegister reg;
    chooseDevice(reg, false, true);
    typePassword(reg, "Abcdef12");
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    QVERIFY(QFileInfo::exists(drive.mountPoint + "Vantrel Settings/filesystem.dat"));
    QVERIFY(reg.rollback());
    QVERIFY(!QFileInfo::exists(drive.mountPoint + "Vantrel Settings"));
    QVERIFY(!QFileInfo::exists(reg.localSettingsPath + "/filesystem.dat"));
    QVERIFY(!QFileInfo::exists(reg.localSettingsPath + "/config.dat"));
    QCOMPARE(TestSupport::readAll(drive.mountPoint + "photo.jpg"), QByteArray("mine"));
}

// ---- The portable program ------------------------------------------------------------

void TestQELRegister::portableCopyOntoTheDrive_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("flash drive only") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("download failed") << false << false;
}

void TestQELRegister::portableCopyOntoTheDrive()
{
    QFETCH(bool, desktop);
    QFETCH(bool, downloaded);
    const Drive drive = addDrive("DATA", "SER1");
    const QString unpacked = home() + "/unpacked";
    // These files sit in the unpack folder, and the copy must carry them to the drive's root with
    // their folder layout.
    QVERIFY(TestSupport::makeFile(unpacked + "/vantrel", "linux program"));
    QVERIFY(TestSupport::makeFile(unpacked + "/Vantrel.app/Contents/Info.plist", "plist"));
    // The drive already holds a settings file, and whether it survives depends on the device
    // choice.
    QVERIFY(TestSupport::makeFile(drive.mountPoint + "Vantrel Settings/config.dat", "the drive's old settings"));

    QELRegister reg;
    QList<QUrl> asked;
    // The main window's part: download, verify, unpack, hand on.
    connect(&reg, &QELRegister::qelDownload, &reg, [&](QUrl url) {
        asked << url;
        QCOMPARE(page(reg), int(QELRegister::ConfiguringPage));
        if (!downloaded) {
            reg.downloadFail("Failed: no route");
            return;
        }
        reg.updateDownLoadProgress(10, 20);
        reg.setUnpackFolder(unpacked);
        reg.copyAppToFlash();
    });
    chooseDevice(reg, desktop, true);
    typePassword(reg, "Abcdef12");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().scheme(), QStringLiteral("https"));
    // Only the scheme and the path of the requested address are checked.
    QCOMPARE(asked.first().path(), QStringLiteral("/6.0.30/vantrel_6.0.30.bin"));
    QCOMPARE(page(reg), int(QELRegister::CompletePage));
    if (downloaded) {
        QVERIFY2(m_prompter->messages().isEmpty(), qPrintable(m_prompter->messages().join("; ")));
        QCOMPARE(TestSupport::readAll(drive.mountPoint + "vantrel"), QByteArray("linux program"));
        QCOMPARE(TestSupport::readAll(drive.mountPoint + "Vantrel.app/Contents/Info.plist"),
                 QByteArray("plist"));
        QVERIFY(child<QLabel>(&reg, "lblCompleteNote")->text().isEmpty());
    } else {
        // A failed download surfaces its text as the single warning. The set-up still completes,
        // and the closing note is shown.
        QCOMPARE(m_prompter->warnings, QStringList({"Failed: no route"}));
        QVERIFY(!QFileInfo::exists(drive.mountPoint + "vantrel"));
        QVERIFY(!child<QLabel>(&reg, "lblCompleteNote")->text().isEmpty());
    }
    // A flash-only set-up gives the drive this computer's settings.
    const QByteArray driveSettings =
        TestSupport::readAll(drive.mountPoint + "Vantrel Settings/config.dat");
    if (desktop)
        QCOMPARE(driveSettings, QByteArray("the drive's old settings"));
    else
        QCOMPARE(driveSettings, TestSupport::readAll(reg.localConfigPath));
}

QTEST_MAIN(TestQELRegister)
#include "tst_qelregister.moc"
