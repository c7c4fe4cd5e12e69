// Login, lock, password change and the vault lifecycle, driven through the
// main window offscreen as a user would: typing into the login page, the
// menu actions, and the dialogs answered through the test seams.

#include <QtTest>

#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>

#include "browser/qelfilewatcher.h"
#include "browser/qelsearchindex.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/vir_keypad_dialog.h"
#include "engine/qelcontainerio.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "engine/qelvaultversion.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/filesizelimit.h"
#include "support/modalwatchdog.h"
#include "support/testsupport.h"
#include "wizards/qelregister.h"
#include "wizards/scriptedprompter.h"

namespace
{
// The password under which makeFixture wraps every vault key and writes the list. Most tests log
// in with it.
const QString kPassword = QStringLiteral("Secret#123");

// One message the window routed to the responder. The labels let tests check which buttons were
// offered.
struct Message {
    QMessageBox::Icon icon;
    QString text;
    QStringList labels;
};

// With VANTREL_SCREENSHOT_DIR set, saves a picture of the widget there, so
// that the pages can be looked at.
void shot(QWidget *w, const char *name)
{
    const QByteArray dir = qgetenv("VANTREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Lets pending events run so that the widget is laid out before it is grabbed.
    QCoreApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
}

// Types the folder into the chooser's name field, as a user would, and
// confirms it.
void pickFolder(QELFileDialog *dialog, const QString &folder)
{
    dialog->selectFile(folder);
    // When no child has that name, the choice rests on selectFile alone.
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(folder);
    dialog->accept();
}

// Empties the vault tree as at a fresh start of the program.
void resetTree()
{
    // Takes the first item on each pass until the root is empty. Each item is unloaded if it is
    // loaded, then removed from the root and deleted here.
    QELFileSystem *root = QELFileSystem::getInstance();
    while (root->getItemCount() > 0) {
        QELItem *item = root->getItemAt(0);
        if (auto *vault = qobject_cast<QELVault *>(item)) {
            if (vault->isLoaded())
                vault->unload();
        }
        root->removeItem(item);
        delete item;
    }
    // The vault list read from disk is cleared too, so the next login reads it afresh.
    root->vaultList.clear();
}

// A vault made outside this program's list: saved, its key in its key file
// under the master key, and unloaded again.
bool makeVaultElsewhere(const QString &name, const QString &folder)
{
    // The key file holds a copy of this key encrypted under the static MainWindow::key, the same
    // wrapping that newVaultDisconnectAddExistingRoundTrip checks for vaults the window makes.
    const QELKey vaultKey;
    QELVault v(nullptr, name, folder, QELCipherAES512, vaultKey);
    v.setLoaded(true);
    QELKey wrapped = QELKey::fromBytes(vaultKey.bytes());
    // Each step returns 0 on success, and && stops at the first failure. So made is true only when
    // the save, the version file, the wrapping and the key file all succeeded.
    const bool made = v.save() == 0 && v.saveVaultVersion() == 0 &&
                      wrapped.encrypt(MainWindow::key) == 0 &&
                      QELKeyChain(v.getKeyFileName()).setKey(QString(), wrapped) == 0;
    // Runs whether or not the steps succeeded, so the vault is never left loaded.
    v.unload();
    return made;
}

// Returns null when the root has no item of that name, or when the item is not a vault.
QELVault *vaultNamed(const QString &name)
{
    return qobject_cast<QELVault *>(QELFileSystem::getInstance()->getItem(name));
}

} // namespace

// Each test runs under its own temporary home. m_answer is the button index that the message
// responder returns, and tests set it before an action that asks a question.
class tst_mainwindowlogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartThroughTheWizard();
    void wrongPasswordChangesNothing_data();
    void wrongPasswordChangesNothing();
    void rightPasswordLoadsVaults();
    void oneDamagedVaultLeavesTheOthersOpen();
    void unreadableVaultListIsReportedNotCounted();
    void tenFailuresMakeTheUserWait();
    void keypadFillsThePasswordField();
    void lockClosesDialogsAndUnloadsVaults();
    void lockWhileBusyKeepsVaultsLoaded();
    void autoLockClosesAnOpenDialog();
    void passwordAgePromptOpensChangePassword();
    void reminderDueAtLoginAsksOnce();
    void passwordChangeThenRestart();
    void wrongCurrentPasswordAsksAgain();
    void failedRewriteKeepsTheOldPassword();
    void newVaultDisconnectAddExistingRoundTrip();
    void newVaultRefusals_data();
    void newVaultRefusals();
    void addExistingRefusals();
    void missingVaultOfTheProgramsDriveIsMadeAgain();

private:
    void startWindow();
    void login(const QString &password);
    void makeFixture(const QString &password, const QStringList &more = {});
    void writeConfig();
    QString settingsFolder() const { return m_settings; }

    // Replaced in each init, which removes the previous test's folder.
    QScopedPointer<TestSupport::TempDir> m_home;
    QScopedPointer<MainWindow> m_window;
    // Derived from the standard app-data location, which follows the environment that init sets.
    QString m_settings;
    QString m_vaultFolder;
    QList<Message> m_messages;
    // The index returned for every message. Tests set it before the question comes.
    int m_answer = 0;
};

void tst_mainwindowlogin::init()
{
    m_home.reset(new TestSupport::TempDir);
    // Both variables are set before writableLocation is called below, so that the settings folder
    // lands under the temporary home.
    qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
    qputenv("HOME", m_home->path().toUtf8());
    m_settings = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/Vantrel Settings");
    m_vaultFolder = m_home->path() + QStringLiteral("/vaults/Docs");
    QELSettings::getInstance()->setFileName(m_settings + QStringLiteral("/config.dat"));
    QELSettings::getInstance()->read(); // no file yet: empty settings
    m_messages.clear();
    m_answer = 0;
    MainWindow::setMessageResponder([this](QMessageBox::Icon icon, const QString &,
                                           const QString &text, const QStringList &labels) {
        m_messages.append({icon, text, labels});
        return m_answer;
    });
    MainWindow::setLoginWaitSliceMs(1);
    // Clears any tree an earlier test left, even one that failed before its cleanup could matter.
    resetTree();
    // A known master key that exists before any window. wrongPasswordChangesNothing checks that a
    // failed login leaves it unchanged, and rightPasswordLoadsVaults that a good login replaces it
    // with the password's key.
    MainWindow::key = QELKey::fromBytes(QByteArray(QELKey::Size, 'k'));
}

// The dialog responder is cleared before the window is destroyed, and the message responder last.
// Both capture this or test locals, so neither may outlive the test.
void tst_mainwindowlogin::cleanup()
{
    DialogSession::setResponder({});
    m_window.reset();
    resetTree();
    MainWindow::setMessageResponder({});
}

// A vault list with one vault, "Docs", made with the engine under the
// password, and nothing of it in memory. More vaults, when named, lie beside
// it under m_home/vaults.
void tst_mainwindowlogin::makeFixture(const QString &password, const QStringList &more)
{
    // Each vault is saved, added to the root, given a version file and a key file whose key is
    // wrapped under the password's master. The list is then saved under that master.
    QDir().mkpath(m_settings);
    const QELKey master(password);
    QELFileSystem *root = QELFileSystem::getInstance();
    for (const QString &name : QStringList{QStringLiteral("Docs")} + more) {
        const QString folder = name == QLatin1String("Docs")
                                   ? m_vaultFolder
                                   : m_home->path() + QStringLiteral("/vaults/") + name;
        QDir().mkpath(folder);
        const QELKey vaultKey;
        // addVault returns the base type, and the static_cast relies on the item being a vault.
        auto *vault =
            static_cast<QELVault *>(root->addVault(name, folder, QELCipherAES512, vaultKey));
        vault->setLoaded(true);
        QCOMPARE(vault->save(), 0);
        root->addVaultItem(vault);
        QCOMPARE(vault->saveVaultVersion(), 0);
        QELKey wrapped = QELKey::fromBytes(vaultKey.bytes());
        // wrapped starts as a copy of the vault key's bytes and is encrypted in place under the
        // master. This return value is not checked.
        wrapped.encrypt(master);
        QCOMPARE(QELKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped), 0);
    }
    QCOMPARE(root->saveToFile(m_settings + QStringLiteral("/filesystem.dat"), master), 0);
    // Everything built is dropped from memory, so the window must read the list from disk at
    // login.
    resetTree();
    writeConfig();
}

// A settings file, so that the start is not a first start.
void tst_mainwindowlogin::writeConfig()
{
    QDir().mkpath(m_settings);
    QELSettings *settings = QELSettings::getInstance();
    // The value sits in the Settings group. Writing must return 0, which leaves a config file on
    // disk.
    settings->beginGroup(QStringLiteral("Settings"));
    settings->setValue(QStringLiteral("doNotShowHowTo"), true);
    settings->endGroup();
    QCOMPARE(settings->write(), 0);
}

void tst_mainwindowlogin::startWindow()
{
    // A window started with a settings file present must come up on page 0, the login page.
    m_window.reset(new MainWindow);
    QCOMPARE(m_window->init(), 0);
    m_window->show();
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
}

void tst_mainwindowlogin::login(const QString &password)
{
    QLineEdit *field = m_window->form()->ledPassword;
    // Focus goes to the field first, so the typed keys and the Return that submits reach it.
    field->setFocus();
    QTest::keyClicks(field, password);
    QTest::keyClick(field, Qt::Key_Return);
}

void tst_mainwindowlogin::firstStartThroughTheWizard()
{
    const QString password = QStringLiteral("Abcdef12");
    ScriptedPrompter prompter;
    QStringList shown;
    // The set-up question is answered " Yes " by the message seam; the
    // wizard is filled in as a user would, the how-to page closed.
    DialogSession::setResponder([&](QDialog *dlg) {
        // The class name of each dialog is recorded, so the test can check that the first one is
        // the QELRegister wizard.
        shown << QString::fromLatin1(dlg->metaObject()->className());
        auto *wizard = qobject_cast<QELRegister *>(dlg);
        // Any other dialog, such as the how-to page, is rejected.
        if (!wizard) {
            dlg->reject();
            return;
        }
        shot(wizard, "first-run-wizard");
        // This computer, a new password and a hint, finish.
        wizard->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
        wizard->findChild<QPushButton *>(QStringLiteral("btnSelectUSBNext"))->click();
        wizard->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(password);
        wizard->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(password);
        wizard->findChild<QLineEdit *>(QStringLiteral("PasswordHint"))
            ->setText(QStringLiteral("letters"));
        shot(wizard, "first-run-password");
        wizard->findChild<QPushButton *>(QStringLiteral("btnFinishCreatePass"))->click();
        wizard->findChild<QPushButton *>(QStringLiteral("btnFinish"))->click();
    });
    m_window.reset(new MainWindow);
    QCOMPARE(m_window->init(), 0);
    m_window->show();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QStringLiteral("QELRegister"));
    // After the wizard the window is on page 1 without a login.
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QELFileSystem *root = QELFileSystem::getInstance();
    QVERIFY(root->getItemCount() >= 1);
    shot(m_window.data(), "after-first-run");
    // The Tools menu of the browser page: its last four entries set apart.
    const QList<QAction *> tools = m_window->form()->menuTool->actions();
    // Eight entries: separators at 2 and 6, Change Password at 3 and Options last.
    QCOMPARE(tools.size(), 8);
    QVERIFY(tools.at(2)->isSeparator());
    QCOMPARE(tools.at(3), m_window->form()->actionChange_Password);
    QVERIFY(tools.at(6)->isSeparator());
    QCOMPARE(tools.at(7), m_window->form()->actionOptions);

    // Lock: the hint shows; a wrong password changes nothing on disk.
    m_window->form()->actionLock->trigger();
    QVERIFY(m_window->form()->passwordHint->isVisible());
    m_messages.clear();
    QTest::mouseClick(m_window->form()->passwordHint, Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    // The hint text is followed by three spaces.
    QCOMPARE(m_messages[0].text, QStringLiteral("Password Hint: letters   "));
    for (int i = 0; i < root->getItemCount(); ++i)
        QVERIFY(!qobject_cast<QELVault *>(root->getItemAt(i))->isLoaded());
    m_messages.clear();
    // A snapshot of every file under the temporary home, compared after the wrong login so that
    // any write would show.
    const auto before = TestSupport::folderBytes(m_home->path());
    // Differs from the password only in the case of its first letter, so the check is
    // case-sensitive.
    login(QStringLiteral("abcdef12"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(TestSupport::folderBytes(m_home->path()), before);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);

    // The right one: every vault loaded, the browser page shown.
    login(password);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    for (int i = 0; i < root->getItemCount(); ++i)
        QVERIFY(qobject_cast<QELVault *>(root->getItemAt(i))->isLoaded());
    shot(m_window.data(), "after-login");
    // The Tools menu got its entries once, not again at the login.
    QCOMPARE(m_window->form()->menuTool->actions(), tools);

    // And a new vault from the File menu.
    const QString folder = m_home->path() + QStringLiteral("/Work");
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *fd = qobject_cast<QELFileDialog *>(dlg);
        QVERIFY(fd);
        pickFolder(fd, folder);
    });
    // The count before the action, so that exactly one added vault can be checked.
    const int vaults = root->getItemCount();
    m_window->form()->actionNew_Vault->trigger();
    QCOMPARE(root->getItemCount(), vaults + 1);
    // The new vault is named after the last part of the chosen folder.
    QVERIFY(vaultNamed(QStringLiteral("Work"))->isLoaded());
    shot(m_window.data(), "after-new-vault");
}

void tst_mainwindowlogin::wrongPasswordChangesNothing_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong") << QStringLiteral("secret#123");
    // An empty field submitted with Return still counts as one failed login.
    QTest::newRow("empty") << QString();
}

void tst_mainwindowlogin::wrongPasswordChangesNothing()
{
    QFETCH(QString, password);
    makeFixture(kPassword);
    startWindow();
    const auto before = TestSupport::folderBytes(m_home->path());
    const QELKey keyBefore = MainWindow::key;

    login(password);

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Your password is not correct. Please try again."));
    QCOMPARE(m_window->loginFailureCount(), 1);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!m_window->unlocked());
    QVERIFY(MainWindow::key == keyBefore);
    // A failed login loads nothing into the tree.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    // The field is cleared after a failure.
    QCOMPARE(m_window->form()->ledPassword->text(), QString());
    QCOMPARE(TestSupport::folderBytes(m_home->path()), before);
}

void tst_mainwindowlogin::rightPasswordLoadsVaults()
{
    makeFixture(kPassword);
    startWindow();
    // The login button stays disabled until the field holds text.
    QVERIFY(!m_window->form()->btnLogin->isEnabled());
    shot(m_window.data(), "login-page");
    QTest::keyClicks(m_window->form()->ledPassword, kPassword);
    QVERIFY(m_window->form()->btnLogin->isEnabled());
    QTest::mouseClick(m_window->form()->btnLogin, Qt::LeftButton);

    QCOMPARE(m_messages.size(), 0);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    shot(m_window.data(), "browser-page");
    QVERIFY(m_window->unlocked());
    // The master now equals the key made from the password, the same master the fixture wrapped
    // under.
    QVERIFY(MainWindow::key == QELKey(kPassword));
    QELVault *docs = vaultNamed(QStringLiteral("Docs"));
    QVERIFY(docs);
    QVERIFY(docs->isLoaded());
    QVERIFY(m_window->form()->actionLock->isVisible());
    QVERIFY(m_window->form()->qSearchLed->isEnabled());
    // No flash drive is attached here.
    QVERIFY(!m_window->form()->actionNew_Flash->isEnabled());
    QVERIFY(m_window->form()->actionNew_Vault->isEnabled());
    // The title ends in U+2122, the trademark sign.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vantrel") + QChar(0x2122));
    // The inactivity timer runs from the login on.
    QVERIFY(m_window->inactivityTimer()->isActive());

    // Lock and log in again: the list is not read again, nothing doubles.
    m_window->form()->actionLock->trigger();
    QVERIFY(!docs->isLoaded());
    login(kPassword);
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
    // The same object as before the lock, so the items were reused rather than read again.
    QCOMPARE(vaultNamed(QStringLiteral("Docs")), docs);
    QVERIFY(docs->isLoaded());
    // The Tools menu keeps one copy of each action.
    const QList<QAction *> tools = m_window->form()->menuTool->actions();
    QCOMPARE(tools.count(m_window->form()->actionChange_Password), 1);
    QCOMPARE(tools.last(), m_window->form()->actionOptions);
}

// A vault whose index cannot be used is named to the user; the login and
// every other vault go on.
void tst_mainwindowlogin::oneDamagedVaultLeavesTheOthersOpen()
{
    // Broken's own key is learned by reading the list with the password. vaultList is then cleared
    // so the window reads the list itself.
    makeFixture(kPassword, {QStringLiteral("Broken"), QStringLiteral("Work")});
    // An index whose first record has a class no item has.
    const QELFileSystemEntryList list = [this] {
        QELFileSystem *root = QELFileSystem::getInstance();
        root->readVaultFile(m_settings + QStringLiteral("/filesystem.dat"), QELKey(kPassword));
        const QELFileSystemEntryList l = root->vaultList;
        root->vaultList.clear();
        return l;
    }();
    QELKey brokenKey;
    for (const QELFileSystemEntry &e : list)
        if (e.name == QLatin1String("Broken"))
            brokenKey = e.key;
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << qint32(3) << QStringLiteral("Broken") << QDateTime() << QDateTime() << qint32(9)
            << QStringLiteral("Broken");
    }
    // The bad payload is written as Broken's index under Broken's own key, so it decrypts and only
    // its content is wrong.
    QVERIFY(QELContainerIO::write(m_home->path() + QStringLiteral("/vaults/Broken/index.dat"),
                                  QELCipherAES512, brokenKey, payload)
                .ok());

    startWindow();
    login(kPassword);
    QCOMPARE(m_messages.size(), 1);
    // The message names the vault in double quotes.
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("\"Broken\"")),
             qPrintable(m_messages[0].text));
    QVERIFY(m_window->unlocked());
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(vaultNamed(QStringLiteral("Docs"))->isLoaded());
    QVERIFY(vaultNamed(QStringLiteral("Work"))->isLoaded());
    // Broken stays listed but unloaded.
    QVERIFY(!vaultNamed(QStringLiteral("Broken"))->isLoaded());
}

void tst_mainwindowlogin::unreadableVaultListIsReportedNotCounted()
{
    // Only a config file exists, with no list file.
    writeConfig();
    startWindow();
    login(kPassword);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Failure reading the filesystems file (err=1)"));
    // A list that cannot be read is not a wrong password, so the failure count stays at 0.
    QCOMPARE(m_window->loginFailureCount(), 0);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);

    // A file that is not a container at all.
    QFile bad(m_settings + QStringLiteral("/filesystem.dat"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(64, 'x'));
    bad.close();
    login(kPassword);
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(m_messages[1].text.startsWith(
        QStringLiteral("Failure reading the filesystems file (err=")));
    // The junk file gives an error number different from the missing file's.
    QVERIFY(m_messages[1].text != m_messages[0].text);
    QCOMPARE(m_window->loginFailureCount(), 0);
    QVERIFY(!m_window->unlocked());
}

void tst_mainwindowlogin::tenFailuresMakeTheUserWait()
{
    makeFixture(kPassword);
    startWindow();
    // Each of the first nine failures raises the count by one.
    for (int i = 1; i <= 9; ++i) {
        login(QStringLiteral("nope"));
        QCOMPARE(m_window->loginFailureCount(), i);
    }
    login(QStringLiteral("nope")); // the tenth: message, then the wait
    QCOMPARE(m_messages.size(), 10);
    // The tenth shows its message and the wait, then sets the count back to 0. That makes one
    // message per failure and ten in all.
    QCOMPARE(m_window->loginFailureCount(), 0);

    // Nine more, a good login, Lock, and one more wrong: the wait at once,
    // because a login does not reset the count.
    for (int i = 0; i < 9; ++i)
        login(QStringLiteral("nope"));
    QCOMPARE(m_window->loginFailureCount(), 9);
    login(kPassword);
    QVERIFY(m_window->unlocked());
    // A good login leaves the count as it was, so the next wrong try after the lock is the tenth.
    QCOMPARE(m_window->loginFailureCount(), 9);
    m_window->form()->actionLock->trigger();
    login(QStringLiteral("nope"));
    QCOMPARE(m_window->loginFailureCount(), 0);
}

void tst_mainwindowlogin::keypadFillsThePasswordField()
{
    makeFixture(kPassword);
    startWindow();
    bool accept = true;
    // The responder fills the keypad's own field. Accepting copies it into the password field, and
    // rejecting must leave the field as it was.
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *pad = qobject_cast<Vir_KeyPad_Dialog *>(dlg);
        QVERIFY(pad);
        pad->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(kPassword);
        accept ? pad->accept() : pad->reject();
    });
    QTest::mouseClick(m_window->form()->btnVirKeyBoard, Qt::LeftButton);
    QCOMPARE(m_window->form()->ledPassword->text(), kPassword);
    // The button is enabled because the field now holds text, but no login is made.
    QVERIFY(m_window->form()->btnLogin->isEnabled());
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0); // no login yet

    m_window->form()->ledPassword->setText(QStringLiteral("abc"));
    accept = false;
    QTest::mouseClick(m_window->form()->btnVirKeyBoard, Qt::LeftButton);
    QCOMPARE(m_window->form()->ledPassword->text(), QStringLiteral("abc"));
}

void tst_mainwindowlogin::lockClosesDialogsAndUnloadsVaults()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    QELVault *docs = vaultNamed(QStringLiteral("Docs"));
    QVERIFY(docs && docs->isLoaded());
    // A search for "do" finds one item while unlocked.
    QCOMPARE(QELSearchIndex::getInstance()->searchItems(QStringLiteral("do")).size(), 1);
    // A decrypted working copy lying in the private copies folder.
    const QString copy = QELFileWatcher::copiesFolder() + QStringLiteral("/opened.txt");
    {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("plain text of a vault file");
    }

    // A plain message box child of the window, not tied to the lock, and a
    // dialog tied to it: Lock closes both.
    MainWindow::setMessageResponder({});
    TestSupport::ModalWatchdog watchdog;
    // 1000 is not a QMessageBox::StandardButton value, so the wait below ends only once warning
    // has returned.
    int boxResult = 1000;
    // Runs inside showMessage's box and opens a second, plain warning box. The inner timer
    // triggers Lock 20 ms later, from inside that box's loop.
    QTimer::singleShot(0, m_window.data(), [&] {
        QTimer::singleShot(20, m_window.data(), [&] { m_window->form()->actionLock->trigger(); });
        boxResult = QMessageBox::warning(m_window.data(), QStringLiteral("t"), QStringLiteral("x"));
    });
    const int answer = m_window->showMessage(QMessageBox::Question, QStringLiteral("t"),
                                             QStringLiteral("q"), {QStringLiteral("Yes")});
    QTRY_VERIFY(boxResult != 1000);
    QCOMPARE(answer, -1);
    QVERIFY(!watchdog.fired()); // both closed by the lock

    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!m_window->unlocked());
    QVERIFY(!docs->isLoaded());
    QVERIFY(!m_window->form()->actionLock->isVisible());
    QVERIFY(!m_window->form()->qSearchLed->isEnabled());
    QVERIFY(!m_window->form()->passwordHint->isVisible()); // no hint stored
    // The decrypted working copy is deleted by the lock.
    QVERIFY(!QFile::exists(copy));
    // The search index still finds the vault name after the lock.
    QCOMPARE(QELSearchIndex::getInstance()->searchItems(QStringLiteral("docs")).size(), 1);
}

void tst_mainwindowlogin::lockWhileBusyKeepsVaultsLoaded()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    QELVault *docs = vaultNamed(QStringLiteral("Docs"));
    QVERIFY(docs && docs->isLoaded());
    // With the window busy, Lock switches to the login page but keeps the vault loaded.
    m_window->setBusy(true);
    m_window->form()->actionLock->trigger();
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(docs->isLoaded());
    // A login before the transfer ends does not load it again.
    login(kPassword);
    // Logging in while busy does not add a second item.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
    QVERIFY(docs->isLoaded());
    // The busy state is cleared so that cleanup runs on an idle window.
    m_window->setBusy(false);
}

void tst_mainwindowlogin::autoLockClosesAnOpenDialog()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    m_window->inactivityTimer()->setInterval(100);
    m_window->startTimeOut();
    bool opened = false;
    // The responder records what opened and gives no answer, so the dialog stays open.
    DialogSession::setResponder([&](QDialog *dlg) {
        opened = qobject_cast<ChangePasswordDialog *>(dlg) != nullptr;
        // No answer: only the inactivity lock can close it.
    });
    m_window->inactivityTimer()->setInterval(100);
    // The timer restarts from inside the dialog's event loop, so its 100 ms run while the dialog
    // is open.
    QTimer::singleShot(0, m_window.data(), [&] { m_window->inactivityTimer()->start(); });
    m_window->form()->actionChange_Password->trigger();
    QVERIFY(opened);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 0);
    QVERIFY(!vaultNamed(QStringLiteral("Docs"))->isLoaded());
    // The master key is untouched because the dialog was never accepted.
    QVERIFY(MainWindow::key == QELKey(kPassword)); // nothing changed
}

void tst_mainwindowlogin::passwordAgePromptOpensChangePassword()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    int dialogs = 0;
    DialogSession::setResponder([&](QDialog *dlg) {
        ++dialogs;
        dlg->reject();
    });
    m_answer = 1; // " No "
    // Called by name through the meta-object system, so it must be a slot or invokable.
    QMetaObject::invokeMethod(m_window.data(), "actionPasswordExpired_triggered");
    // With answer 1, no dialog opens, one question is shown and the inactivity timer keeps
    // running.
    QCOMPARE(dialogs, 0);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].text.contains(QStringLiteral("Vantrel") + QChar(0x2122)));
    QCOMPARE(m_messages[0].labels, QStringList({QStringLiteral(" Yes "), QStringLiteral(" No ")}));
    QVERIFY(m_window->inactivityTimer()->isActive());

    m_answer = 0; // " Yes "
    QMetaObject::invokeMethod(m_window.data(), "actionPasswordExpired_triggered");
    // With answer 0, the Change Password dialog opens once, and the responder rejects it.
    QCOMPARE(dialogs, 1);
}

void tst_mainwindowlogin::reminderDueAtLoginAsksOnce()
{
    makeFixture(kPassword);
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(QStringLiteral("Settings"));
    // A reminder every day, with the last change two days ago, makes the reminder due at once at
    // login.
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), 1);
    settings->setValue(QStringLiteral("LastChangedPasswordDate"),
                       QDateTime::currentDateTime().addDays(-2));
    settings->setValue(QStringLiteral("Language"), QStringLiteral("en_US"));
    settings->endGroup();
    QCOMPARE(settings->write(), 0);
    startWindow();
    m_answer = 1; // " No "
    login(kPassword);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    // The reminder checks at once and the question comes through the event
    // loop, while the window is unlocked.
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].text.contains(QStringLiteral("reached it's timeout date")));
    // Once the reminder has stopped, a further 50 ms must bring no second question.
    QTRY_VERIFY(!m_window->passwordReminder()->isRunning());
    QTest::qWait(50);
    QCOMPARE(m_messages.size(), 1);
}

void tst_mainwindowlogin::passwordChangeThenRestart()
{
    makeFixture(kPassword);
    startWindow();
    QELSettings *s = QELSettings::getInstance();
    s->beginGroup(QStringLiteral("Settings"));
    // A 30-day reminder, set before the login, from which the new expiry date is computed.
    s->setValue(QStringLiteral("DayOfChangePasswordRemind"), 30);
    s->endGroup();
    login(kPassword);
    const QString newPassword = QStringLiteral("Another#456");
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *d = qobject_cast<ChangePasswordDialog *>(dlg);
        QVERIFY(d);
        QVERIFY(d->windowTitle().endsWith(QStringLiteral(" - Change Password")));
        // keyClicks types into each field as a user would, then OK is clicked.
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("lneCurPwd")), kPassword);
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("lnePassword")), newPassword);
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("lneRePassword")), newPassword);
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("passwordHint")),
                         QStringLiteral("another"));
        shot(d, "change-password");
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    // One second of slack, so a stored date compared to the second is still not before this one.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    m_window->form()->actionChange_Password->trigger();
    QCOMPARE(m_messages.size(), 0);
    const QString list = m_settings + QStringLiteral("/filesystem.dat");
    QCOMPARE(MainWindow::checkPassword(list, QELKey(newPassword)), 0);
    // The old key no longer opens the list. Only its non-zero result is asserted.
    QCOMPARE(MainWindow::checkPassword(list, QELKey(kPassword)), 4);
    QVERIFY(MainWindow::key == QELKey(newPassword));
    const QDateTime changed =
        QELSettings::getValue(QStringLiteral("Settings/LastChangedPasswordDate")).toDateTime();
    QVERIFY(changed >= before);
    QCOMPARE(QELSettings::getValue(QStringLiteral("Settings/passwordhint")).toString(),
             QStringLiteral("another"));
    QVERIFY(m_window->passwordReminder()->isRunning());
    // The reminder now runs with an expiry 30 days after the stored change date, within two
    // seconds.
    QVERIFY(qAbs(m_window->passwordReminder()->getExpiredDate().secsTo(changed.addDays(30))) < 2);

    // Restart: only the new password opens.
    DialogSession::setResponder({});
    // A restart: the window is destroyed and the tree emptied, so the next start reads everything
    // from disk.
    m_window.reset();
    resetTree();
    startWindow();
    login(kPassword);
    // The old password is now a failed login.
    QCOMPARE(m_window->loginFailureCount(), 1);
    login(newPassword);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    QVERIFY(vaultNamed(QStringLiteral("Docs"))->isLoaded());
    // The hint shows on the login page after a lock.
    m_window->form()->actionLock->trigger();
    // The hint from the change now shows on the login page.
    QVERIFY(m_window->form()->passwordHint->isVisible());
    shot(m_window.data(), "login-page-with-hint");
}

void tst_mainwindowlogin::wrongCurrentPasswordAsksAgain()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    const auto before = TestSupport::readAll(m_settings + QStringLiteral("/filesystem.dat"));
    int runs = 0;
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *d = qobject_cast<ChangePasswordDialog *>(dlg);
        QVERIFY(d);
        ++runs;
        auto *cur = d->findChild<QLineEdit *>(QStringLiteral("lneCurPwd"));
        // Runs one and two enter a wrong current password and accept. The window reopens the
        // dialog after each, and run three clears the field and cancels.
        cur->setText(runs < 3 ? QStringLiteral("wrong") : QString());
        if (runs == 1) {
            d->findChild<QLineEdit *>(QStringLiteral("lnePassword"))
                ->setText(QStringLiteral("Abcdef12"));
            d->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))
                ->setText(QStringLiteral("Abcdef12"));
        }
        if (runs < 3)
            d->accept();
        else
            d->reject(); // Cancel changes nothing
    });
    m_window->form()->actionChange_Password->trigger();
    QCOMPARE(runs, 3);
    // One message per wrong current password. Only the second text is compared.
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[1].text,
             QStringLiteral("The current password entered is invalid. Please try again."));
    // The list file is byte-for-byte unchanged.
    QCOMPARE(TestSupport::readAll(m_settings + QStringLiteral("/filesystem.dat")), before);
    QVERIFY(MainWindow::key == QELKey(kPassword));
    // No reminder starts, since no change was made.
    QVERIFY(!m_window->passwordReminder()->isRunning());
}

void tst_mainwindowlogin::failedRewriteKeepsTheOldPassword()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    const QString list = m_settings + QStringLiteral("/filesystem.dat");
    const QByteArray before = TestSupport::readAll(list);
    // The list is larger than the 64-byte limit below, so it cannot be rewritten while the limit
    // holds.
    QVERIFY(before.size() > 64);
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *d = qobject_cast<ChangePasswordDialog *>(dlg);
        QVERIFY(d);
        d->findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(kPassword);
        d->findChild<QLineEdit *>(QStringLiteral("lnePassword"))
            ->setText(QStringLiteral("Abcdef12"));
        d->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))
            ->setText(QStringLiteral("Abcdef12"));
        d->accept();
    });
    {
        // The disk fills up while the list is rewritten.
        TestSupport::FileSizeLimit full(64);
        m_window->form()->actionChange_Password->trigger();
    }
    QCOMPARE(m_messages.size(), 1);
    // The message says the current password still works, and the list, key and change date below
    // must all be untouched.
    QVERIFY(m_messages[0].text.contains(QStringLiteral("current password stays valid")));
    QCOMPARE(TestSupport::readAll(list), before);
    QVERIFY(MainWindow::key == QELKey(kPassword));
    QVERIFY(
        !QELSettings::getInstance()->hasValue(QStringLiteral("Settings/LastChangedPasswordDate")));
    // Still unlocked, and the old password logs in after a lock.
    m_window->form()->actionLock->trigger();
    login(kPassword);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
}

void tst_mainwindowlogin::newVaultDisconnectAddExistingRoundTrip()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    // A folder path that does not exist yet, two levels deep.
    const QString folder = m_home->path() + QStringLiteral("/new/place/Photos");
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *fd = qobject_cast<QELFileDialog *>(dlg);
        QVERIFY(fd);
        // The new-vault chooser is in save mode. The add-existing chooser below is in open mode.
        QCOMPARE(fd->acceptMode(), QFileDialog::AcceptSave);
        shot(fd, "new-vault-folder");
        pickFolder(fd, folder);
    });
    m_window->form()->actionNew_Vault->trigger();
    // The ternary avoids indexing an empty list when the check passes.
    QVERIFY2(m_messages.isEmpty(), m_messages.isEmpty() ? "" : qPrintable(m_messages[0].text));
    QELVault *photos = vaultNamed(QStringLiteral("Photos"));
    QVERIFY(photos);
    QVERIFY(photos->isLoaded());
    for (const char *file : {"index.dat", "version.dat", "keychain.dat"})
        QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(file)), file);
    QCOMPARE(photos->cipher, QELCipherAES512);
    // The key file unwraps with the master key to the key in the list.
    QELKey wrapped;
    QCOMPARE(QELKeyChain(folder + QStringLiteral("/keychain.dat")).getKey(QString(), &wrapped), 0);
    // Decrypts in place with the master, which must give the vault's key from the tree.
    wrapped.decrypt(MainWindow::key);
    QVERIFY(wrapped == photos->key);
    // The list on disk holds it.
    {
        QCOMPARE(QELFileSystem::getInstance()->readVaultFile(
                     m_settings + QStringLiteral("/filesystem.dat"), MainWindow::key),
                 0);
        // Two entries on disk: Docs and Photos.
        QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), 2);
    }
    // The new index carries the type that the list and version.dat hold.
    {
        QVERIFY(photos->vaultType != QELVaultUndefined);
        QByteArray payload;
        QCOMPARE(QELContainerIO::read(folder + QStringLiteral("/index.dat"), photos->key, &payload),
                 0);
        QDataStream in(payload);
        // The first qint32 of the index payload is the vault type, which must match the version
        // file and the list entry.
        qint32 indexType = 0;
        in >> indexType;
        QCOMPARE(indexType, qint32(photos->vaultType));
        QELVaultVersion version;
        QCOMPARE(QELVaultVersion::read(folder + QStringLiteral("/version.dat"), &version), 0);
        QCOMPARE(version.type, photos->vaultType);
        QCOMPARE(QELFileSystem::getInstance()->vaultList.last().type, photos->vaultType);
    }
    // A file kept in the vault.
    const QString source = m_home->path() + QStringLiteral("/note.txt");
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the contents of a note, kept safe");
    }
    // The note file is encrypted into the vault from its own path.
    auto *note = static_cast<QELFile *>(photos->addFile(source));
    note->encrypt(source);
    m_window->onFileSystemChanged(photos);
    const QUuid oldId = photos->GetId();
    const QELKey vaultKey = photos->key;
    QCOMPARE(m_window->form()->qelViewStackedWidget->currentIndex(), 1); // icon view

    // Disconnect: the user clicks the vault and removes it; the vault leaves
    // the list, its folder stays.
    QELFileSystem *root = QELFileSystem::getInstance();
    {
        QListView *view = m_window->form()->listView;
        QModelIndex found;
        // Finds the row whose display text is Photos. An invalid index means the vault was not
        // shown.
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data().toString() == QLatin1String("Photos"))
                found = index;
        }
        QVERIFY(found.isValid());
        view->selectionModel()->select(found, QItemSelectionModel::ClearAndSelect);
        view->setCurrentIndex(found);
        m_messages.clear();
        m_answer = 1; // " Yes "
        m_window->form()->actionRemove_Vault->trigger();
        QCOMPARE(m_messages.size(), 1);
        m_messages.clear();
        QVERIFY(!vaultNamed(QStringLiteral("Photos")));
        // Removal takes the vault out of the tree but leaves its folder on disk.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/index.dat")));
    }
    // The key file's bytes, to check that adding the vault back does not rewrite it.
    const QByteArray keyFile = TestSupport::readAll(folder + QStringLiteral("/keychain.dat"));

    // Add it again; a wrong password first, then the right one with blanks.
    int passwordPrompts = 0;
    DialogSession::setResponder([&](QDialog *dlg) {
        if (auto *fd = qobject_cast<QELFileDialog *>(dlg)) {
            QCOMPARE(fd->acceptMode(), QFileDialog::AcceptOpen);
            pickFolder(fd, folder);
            return;
        }
        auto *input = qobject_cast<QInputDialog *>(dlg);
        QVERIFY(input);
        QCOMPARE(input->textEchoMode(), QLineEdit::Password);
        ++passwordPrompts;
        input->setTextValue(passwordPrompts == 1 ? QStringLiteral("wrong")
                                                 : "  " + kPassword + " ");
        input->accept();
    });
    m_answer = 0; // " Yes ", try again
    m_window->form()->actionAdd_Existing_Vault->trigger();
    QCOMPARE(passwordPrompts, 2);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text,
             QStringLiteral(
                 "That is not the correct password for this vault. Do you want to try again?"));
    QELVault *back = vaultNamed(QStringLiteral("Photos"));
    QVERIFY(back);
    QVERIFY(back->isLoaded());
    QVERIFY(back->key == vaultKey);
    // The vault comes back under a new identifier, with the same key.
    QVERIFY(back->GetId() != oldId);
    auto *noteBack =
        qobject_cast<QELFile *>(back->QELItemContainer::getItem(QStringLiteral("note.txt")));
    QVERIFY(noteBack);
    const QString out = m_home->path() + QStringLiteral("/note-out.txt");
    noteBack->decrypt(out);
    QCOMPARE(TestSupport::readAll(out), QByteArray("the contents of a note, kept safe"));
    QCOMPARE(TestSupport::readAll(folder + QStringLiteral("/keychain.dat")), keyFile);
    QUuid id;
    QString name;
    QELCipher cipher = QELCipherNone;
    // version.dat now holds the new identifier and the name Photos.
    QCOMPARE(QELFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), id, name, cipher),
             0);
    QCOMPARE(id, back->GetId());
    QCOMPARE(name, QStringLiteral("Photos"));
    bool listed = false;
    for (const QELFileSystemEntry &e : root->vaultList)
        listed = listed || (e.id == back->GetId() && e.key == vaultKey);
    QVERIFY(listed);

    // Adding the same vault again is refused by its identifier.
    m_messages.clear();
    passwordPrompts = 0;
    m_window->form()->actionAdd_Existing_Vault->trigger();
    // The repeat is refused before any password prompt, and the root still holds only Docs and
    // Photos.
    QCOMPARE(passwordPrompts, 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(root->getItemCount(), 2);
}

void tst_mainwindowlogin::newVaultRefusals_data()
{
    // "relative" is a path under the home, except that a leading slash is used as it is and
    // "<settings>" stands for the settings folder. "messagePart" must appear in the one message.
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("messagePart");
    QTest::newRow("holds an index") << "occupied"
                                    << "already holds a vault";
    // Differs from Docs only in case, so the name check ignores case.
    QTest::newRow("same name, other case") << "elsewhere/DOCS"
                                           << "already exists";
    QTest::newRow("inside a vault") << "vaults/Docs/inner"
                                    << "inside the vault";
    QTest::newRow("root folder") << "/"
                                 << "cannot be used as the name";
    QTest::newRow("settings folder") << "<settings>"
                                     << "settings folder";
}

void tst_mainwindowlogin::newVaultRefusals()
{
    QFETCH(QString, relative);
    QFETCH(QString, messagePart);
    makeFixture(kPassword);
    startWindow();
    login(kPassword);

    // The occupied folder, with a foreign index.dat, is made in every row, so it belongs to the
    // snapshot. Only the "holds an index" row picks it.
    const QString occupied = m_home->path() + QStringLiteral("/occupied");
    QDir().mkpath(occupied);
    QFile index(occupied + QStringLiteral("/index.dat"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("someone else's index");
    index.close();
    QString folder =
        relative.startsWith('/') ? relative : m_home->path() + QLatin1Char('/') + relative;
    if (relative == QLatin1String("<settings>"))
        folder = m_settings;
    // Both snapshots must match after the refusal: nothing is written under home and the list is
    // unchanged.
    const auto before = TestSupport::folderBytes(m_home->path());
    const QByteArray list = TestSupport::readAll(m_settings + QStringLiteral("/filesystem.dat"));

    DialogSession::setResponder([&](QDialog *dlg) {
        auto *fd = qobject_cast<QELFileDialog *>(dlg);
        QVERIFY(fd);
        pickFolder(fd, folder);
    });
    m_window->form()->actionNew_Vault->trigger();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].text.contains(messagePart), qPrintable(m_messages[0].text));
    // Only Docs remains in the root.
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
    QCOMPARE(TestSupport::readAll(m_settings + QStringLiteral("/filesystem.dat")), list);
    QCOMPARE(TestSupport::folderBytes(m_home->path()), before);
}

void tst_mainwindowlogin::addExistingRefusals()
{
    makeFixture(kPassword);
    startWindow();
    login(kPassword);
    // A copy of Docs elsewhere under another identifier would clash by name;
    // here: a folder that is not a vault, then a name prompt answered "..".
    const QString empty = m_home->path() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    DialogSession::setResponder([&](QDialog *dlg) {
        auto *fd = qobject_cast<QELFileDialog *>(dlg);
        QVERIFY(fd);
        pickFolder(fd, empty);
    });
    m_window->form()->actionAdd_Existing_Vault->trigger();
    QCOMPARE(m_messages.size(), 1);
    // A folder with no vault files gets this message and no password prompt.
    QCOMPARE(m_messages[0].text, QStringLiteral("The selected folder does not contain a vault."));

    // A vault named "Docs" made elsewhere: the name is taken, and the new
    // names offered are refused.
    const QString other = m_home->path() + QStringLiteral("/other/Docs");
    QDir().mkpath(other);
    QVERIFY(makeVaultElsewhere(QStringLiteral("Docs"), other));
    for (const QString &badName :
         {QString(), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("docs")}) {
        m_messages.clear();
        int prompts = 0;
        DialogSession::setResponder([&](QDialog *dlg) {
            if (auto *fd = qobject_cast<QELFileDialog *>(dlg)) {
                pickFolder(fd, other);
                return;
            }
            auto *input = qobject_cast<QInputDialog *>(dlg);
            QVERIFY(input);
            ++prompts;
            QVERIFY(input->labelText().startsWith(
                QStringLiteral("A vault with the same name already exists.")));
            input->setTextValue(badName);
            input->accept();
        });
        m_window->form()->actionAdd_Existing_Vault->trigger();
        QCOMPARE(prompts, 1);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
    }

    // A vault whose index is damaged: the right password, then one message
    // and the end, not a password prompt for ever.
    const QString broken = m_home->path() + QStringLiteral("/Broken");
    QDir().mkpath(broken);
    QVERIFY(makeVaultElsewhere(QStringLiteral("Broken"), broken));
    // Cutting the index to 20 bytes keeps the file present but leaves its content unreadable.
    QVERIFY(QFile::resize(broken + QStringLiteral("/index.dat"), 20));
    m_messages.clear();
    int prompts = 0;
    DialogSession::setResponder([&](QDialog *dlg) {
        if (auto *fd = qobject_cast<QELFileDialog *>(dlg)) {
            pickFolder(fd, broken);
            return;
        }
        auto *input = qobject_cast<QInputDialog *>(dlg);
        QVERIFY(input);
        ++prompts;
        input->setTextValue(kPassword);
        input->accept();
    });
    m_window->form()->actionAdd_Existing_Vault->trigger();
    // One prompt, then a message and the end, even with the right password.
    QCOMPARE(prompts, 1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("cannot be read")),
             qPrintable(m_messages[0].text));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 1);
}

void tst_mainwindowlogin::missingVaultOfTheProgramsDriveIsMadeAgain()
{
    // The program runs from the drive APP-DRIVE; a second drive, OTHER, is
    // not plugged in. Both vault folders are missing.
    const QString usb = m_home->path() + QStringLiteral("/usb/");
    QDir().mkpath(usb);
    // The enumerator reports one stick, APP-DRIVE, mounted at the usb folder.
    Utils::setUSBEnumerator([usb] {
        QHash<QString, USBStick> sticks;
        sticks.insert(QStringLiteral("APP-DRIVE"),
                      USBStick(QStringLiteral("APP-DRIVE"), usb, 0x1000, 0x3f1a));
        return sticks;
    });
    QELStickManager::update();
    // The guard restores the static drive state and enumerator even when a failed QCOMPARE returns
    // early.
    auto restore = qScopeGuard([] {
        MainWindow::isRunOnUSB = false;
        MainWindow::mountPoint.clear();
        Utils::setUSBEnumerator({});
        QELStickManager::update();
    });

    writeConfig();
    const QELKey master(kPassword);
    // Both entries are flash-drive vaults at the relative path "Vault". The second is a copy with
    // its own identifier, drive, name and key.
    QELFileSystemEntry mine;
    mine.id = QUuid::createUuid();
    mine.deviceId = QStringLiteral("APP-DRIVE");
    mine.name = QStringLiteral("Flash Drive");
    mine.path = QStringLiteral("Vault");
    mine.type = QELVaultFlashDrive;
    mine.cipher = QELCipherAES512;
    mine.key = QELKey();
    QELFileSystemEntry other = mine;
    other.id = QUuid::createUuid();
    other.deviceId = QStringLiteral("OTHER");
    other.name = QStringLiteral("Other");
    other.key = QELKey();
    const QString list = m_settings + QStringLiteral("/filesystem.dat");
    // The list is written directly, so neither vault has a folder on disk.
    QCOMPARE(QELFileSystem::getInstance()->saveToFile(list, {mine, other}, master), 0);

    startWindow();
    // Set after the start-up, which finds out where the program runs from.
    MainWindow::isRunOnUSB = true;
    MainWindow::mountPoint = usb;
    // Answers the question about making the vault again with button 0.
    m_answer = 0; // " Yes "
    login(kPassword);
    QCOMPARE(m_window->form()->centralStackedWidget->currentIndex(), 1);
    // Asked once: for the program's own drive only.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text,
             QStringLiteral(
                 "The vault on your Flash Drive is missing, do you want to create a new one?"));
    QELVault *fresh = vaultNamed(QStringLiteral("Flash Drive"));
    QVERIFY(fresh);
    QVERIFY(fresh->isLoaded());
    // A new vault replaces the missing one, with a new identifier and a new key.
    QVERIFY(fresh->GetId() != mine.id);
    QVERIFY(fresh->key != mine.key);
    QELVault *kept = vaultNamed(QStringLiteral("Other"));
    QVERIFY(kept);
    // Other stays listed and unloaded, and no question is asked about it.
    QVERIFY(!kept->isLoaded());
    // The new vault's files lie at the entry's path under the mount point.
    for (const char *file : {"index.dat", "version.dat", "keychain.dat"})
        QVERIFY2(QFileInfo::exists(usb + QStringLiteral("Vault/") + QLatin1String(file)), file);
    QELKey wrapped;
    QCOMPARE(QELKeyChain(usb + QStringLiteral("Vault/keychain.dat")).getKey(QString(), &wrapped),
             0);
    wrapped.decrypt(master);
    QVERIFY(wrapped == fresh->key);

    // The list on disk holds the new vault and the other drive's, not the old.
    QELFileSystem *root = QELFileSystem::getInstance();
    QCOMPARE(root->readVaultFile(list, master), 0);
    QStringList ids;
    for (const QELFileSystemEntry &e : root->vaultList)
        ids << e.id.toString();
    // The list on disk now has two entries, the new vault and Other, and the old identifier is
    // gone.
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.contains(fresh->GetId().toString()));
    QVERIFY(ids.contains(other.id.toString()));
}

QTEST_MAIN(tst_mainwindowlogin)
#include "tst_mainwindowlogin.moc"
