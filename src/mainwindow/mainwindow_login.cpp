// The login page: one login attempt, the unlock that proves the master
// password against the vault list and loads the vaults, the wait after ten
// wrong passwords, the keypad and the password hint.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "browser/qelfilesystemtreemodel.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/vir_keypad_dialog.h"
#include "engine/qelciphers.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"

// Shared by every window, as it is static: the wait after ten wrong passwords runs in 100 slices
// of this many milliseconds, so 600 gives 100 × 600 = 60 000 ms, the one minute the wait's message
// names.
int MainWindow::loginWaitSliceMs = 600;

namespace
{
QString productTitle()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}
} // namespace

// The value is taken as given, with no check. A smaller slice shortens the whole wait in
// proportion: 10 ms makes it one second.
void MainWindow::setLoginWaitSliceMs(int ms)
{
    loginWaitSliceMs = ms;
}

// The reminder is made on first use and owned by the window. Its expired signal is queued, so the
// password-expired action runs later from the event loop and never inside the restart() call that
// set the deadline.
QELExpiredDate *MainWindow::passwordReminder()
{
    if (!reminder) {
        reminder = new QELExpiredDate(this);
        connect(reminder, &QELExpiredDate::expired, this,
                &MainWindow::actionPasswordExpired_triggered, Qt::QueuedConnection);
    }
    return reminder;
}

QString MainWindow::vaultListPath() const
{
    // The vault list lives in the settings folder. It is read and written only with the master
    // key: checkPassword proves a key against it, and saveToFile writes it.
    return settingsDir + QStringLiteral("/filesystem.dat");
}

// The open call's code is the whole answer; the cipher and version it fills in are dropped.
// doUnlock reads 0 as a right key, 4 as a wrong key, and any other code as a file that cannot be
// read.
int MainWindow::checkPassword(const QString &path, const QELKey &key)
{
    QELCryptoFile file(path);
    QELCipher cipher = QELCipherNone;
    unsigned int version = 0;
    const int code = file.open(QIODevice::ReadOnly, &cipher, key, &version);
    file.close();
    return code;
}

void MainWindow::on_btnLogin_clicked(bool)
{
    // The button and Return in the field take the same path.
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_ledPassword_returnPressed()
{
    // The wait cursor is restored at the end on every outcome, because nothing between here and
    // there returns early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A reminder that fired during the unlock would open its dialog over the login page.
    // finishLogin starts it again once the browser page is up.
    if (reminder && reminder->isRunning())
        reminder->stop();

    // The result is 0 when unlocked, 1 for a wrong password, and 2 when doUnlock has already told
    // the user of another failure. Only 1 counts as a failure.
    const int result = doUnlock(ui->ledPassword->text());
    if (result == 1) {
        QELLOG(Info) << "Incorrect password entered";
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password is not correct. Please try again."),
                    {QApplication::translate("MainWindowClass", "OK")});
        // The value before this failure decides. After nine earlier failures this is the tenth, so
        // the wait begins, and it sets the count back to 0.
        const int earlier = loginFailures;
        loginFailures = earlier + 1;
        if (earlier >= 9)
            waitAfterLoginFailures();
        ui->ledPassword->setFocus();
    } else if (result == 0) {
        finishLogin();
    }
    // The typed password is cleared on every outcome, right or wrong.
    ui->ledPassword->setText(QString());
    QApplication::restoreOverrideCursor();
}

void MainWindow::waitAfterLoginFailures()
{
    // With an empty cancel text the dialog has no cancel button. Because it is a QProgressDialog,
    // the lock leaves it open, so the wait cannot be skipped by locking.
    auto *wait = new QProgressDialog(
        tr("You have exceeded the maximum (10) login attempts. You must wait 1 minute before "
           "trying to login again."),
        QString(), 0, 100, this, Qt::FramelessWindowHint);
    wait->setWindowModality(Qt::WindowModal);
    wait->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 "
        "rgba(239, 239, 239, 255), stop:1 rgba(254, 254, 254, 255)); color:red; font: bold"));
    // A minimum duration of 0 shows the dialog at once, rather than after the delay a progress
    // dialog waits by default.
    wait->setMinimumDuration(0);
    // Each slice keeps events running, so the window still paints. This function returns only
    // after all 100 slices.
    for (int i = 0; i < 100; ++i) {
        wait->setValue(i);
        Utils::sleepWithEvents(loginWaitSliceMs);
    }
    wait->setValue(100);
    // The count is reset only after the full wait. The dialog is deleted here and not left to its
    // parent, so none gathers over repeated waits.
    loginFailures = 0;
    delete wait;
}

void MainWindow::addToolsMenuEntries()
{
    QMenu *tools = ui->menuTool;
    // Once: every login comes here, and each would add its separators again.
    // The form's menu has none of its own.
    for (const QAction *action : tools->actions()) {
        if (action->isSeparator())
            return;
    }
    // The entries go after the menu's own items, in a fixed order. The separators added here are
    // what the check above finds on the next login.
    tools->addSeparator();
    tools->addAction(ui->actionChange_Password);
    tools->addAction(ui->actionBackupAllVault);
    tools->addAction(ui->actionRestore_Vault);
    tools->addSeparator();
    tools->addAction(ui->actionOptions);
}

// The steps after a successful unlock that bring up the browser page.
void MainWindow::finishLogin()
{
    if (!doNotShowHowTo)
        showDravikHowTo();
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);

    addToolsMenuEntries();

    // Page 1 is the browser page. isScreenLocked only tests for page 0, so this switch must come
    // before startTimeOut at the end, or the timer would not start.
    ui->centralStackedWidget->setCurrentIndex(1);
    // minutesOfTimeOut is turned into milliseconds: 5 minutes gives 300 000 ms. 0 minutes gives
    // interval 0, and startTimeOut then leaves the timer off.
    if (autoLockTimer)
        autoLockTimer->setInterval(minutesOfTimeOut * 60000);
    on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    setWindowTitle(productTitle());
    QELLOG(Info) << "Logon succesful.";
    setToolBarButtons(true);
    // Views and the search index are rebuilt over the vaults that doUnlock has just loaded.
    refreshAfterVaultChange();
    rebuildSearchIndex();

    // The deadline is the last password change plus this many days. A value of 0 or less means no
    // reminder.
    if (daysOfPasswordRemind > 0)
        passwordReminder()->restart(lastChangedPasswordDate.addDays(daysOfPasswordRemind));
    ui->qSearchLed->setFocus();
    startTimeOut();
}

int MainWindow::doUnlock(const QString &password)
{
    // The master key changes only when the password proved right: a save of
    // the vault list under a wrong password's key would make it unreadable.
    const QELKey candidate(password);
    const QString path = vaultListPath();
    const int code = checkPassword(path, candidate);
    // Code 4 means the key did not open the list, which is a wrong password. The caller counts it
    // as a failure.
    if (code == 4)
        return 1;
    // Any other failure is reported here. The return of 2 makes the caller neither count a failure
    // nor log in.
    if (code != 0) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Failure reading the filesystems file (err=%1)").arg(code),
                    {QApplication::translate("MainWindowClass", "OK")});
        return 2;
    }

    QELFileSystem *root = QELFileSystem::getInstance();
    // The list is read from the file only while the file system holds no items. The lock unloads
    // vaults but leaves them as items, so a later unlock reuses them.
    if (root->getItemCount() == 0) {
        const int read = root->appendFromFile(path, candidate);
        if (read != 0) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Failure reading the filesystems file (err=%1)").arg(read),
                        {QApplication::translate("MainWindowClass", "OK")});
            return 2;
        }
    }
    MainWindow::key = candidate;

    try {
        QELSettings *settings = QELSettings::getInstance();
        settings->beginGroup(QStringLiteral("Settings"));
        // The language is written back only when it differs. A failed settings write is only
        // logged and does not stop the login.
        if (settings->value(QStringLiteral("Language")).toString() != MainWindow::curLanguage)
            settings->setValue(QStringLiteral("Language"), MainWindow::curLanguage);
        settings->endGroup();
        if (settings->isDirty() && settings->write() != 0)
            QELLOG(Error) << "the settings file could not be written";

        MainWindow::archiveCount = 0;
        const int count = root->getItemCount();
        // A copy of the item list is needed, because recreateMissingFlashVault removes and deletes
        // items of the file system inside this loop. Walking it by index would skip or repeat
        // items.
        QList<QELVault *> snapshot;
        for (int i = 0; i < count; ++i) {
            if (auto *vault = qobject_cast<QELVault *>(root->getItemAt(i)))
                snapshot.append(vault);
        }
        for (QELVault *vault : snapshot) {
            // A vault whose folder is gone gets the chance to be made again. If that returns
            // false, the unlock ends with 2; the master key is already set by then, but isUnlocked
            // stays false. A vault made here is not in the copy, so the loop never visits it.
            if (!QFile::exists(vault->getFullPhysicalVaultPath())) {
                if (!recreateMissingFlashVault(vault))
                    return 2;
                continue;
            }
            // Only items whose GetClassID() is 3 and which are not yet loaded are opened.
            if (vault->GetClassID() == 3 && !vault->isLoaded()) {
                // One vault that cannot be opened never keeps the others shut.
                try {
                    vault->load();
                } catch (const QELException &e) {
                    QELLOG(Error) << "vault" << vault->GetName()
                                  << "could not be opened:" << e.message();
                    showMessage(QMessageBox::Warning, windowTitle(),
                                tr("The vault \"%1\" could not be opened:\n%2")
                                    .arg(vault->GetName(), e.message()),
                                {QApplication::translate("MainWindowClass", "OK")});
                    continue;
                }
                // A vault that loaded has its version read, is made writable and is wired with its
                // scans.
                vault->readVaultVersion();
                vault->setReadOnly(false);
                QELLOG(Info) << "Index file read succesful";
                wireVault(vault, true);
            }
        }
    } catch (const QELException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                    {QApplication::translate("MainWindowClass", "OK")});
        return 2;
    }
    // isUnlocked becomes true only here, after every step succeeded. The archive scans start once
    // the vaults are loaded.
    isUnlocked = true;
    startArchiveScans();
    return 0;
}

// A vault folder that is gone from the program's own flash drive may be made
// again, empty. Returns false when the unlock has to end (the user was told
// or the failure logged).
bool MainWindow::recreateMissingFlashVault(QELVault *vault)
{
    // Returning true lets the unlock go on. That happens whenever there is nothing to offer: a
    // vault type that is not a flash vault, a program not run from USB, no serial for the mount
    // point, or a drive that is absent.
    if (!isFlashVaultType(vault->vaultType) || !MainWindow::isRunOnUSB)
        return true;
    const QString appSerial = QELStickManager::getSerialByPath(MainWindow::mountPoint);
    if (appSerial.isEmpty() || !QELStickManager::isFlashDriveAvailable(appSerial))
        return true;
    // Only a vault of this very drive: a vault on another drive that is not
    // plugged in is missing only for now.
    QString serial;
    // Names are compared without regard to case, and the last matching entry wins. With no entry
    // the serial stays empty, which can never equal the non-empty appSerial.
    for (const QELFileSystemEntry &entry : QELFileSystem::getInstance()->vaultList) {
        if (entry.name.compare(vault->GetName(), Qt::CaseInsensitive) == 0)
            serial = entry.deviceId;
    }
    const QString folder = vault->getFullPhysicalVaultPath();
    // The folder must lie strictly under the mount point. With the mount point "/media/x",
    // "/media/x/V" passes, but "/media/xy/V" fails because of the slash added after the mount
    // point.
    if (serial != appSerial || MainWindow::mountPoint.isEmpty() ||
        !QDir::cleanPath(folder).startsWith(QDir::cleanPath(MainWindow::mountPoint) +
                                            QLatin1Char('/')))
        return true;

    const int answer = showMessage(
        QMessageBox::Question, windowTitle(),
        tr("The vault on your Flash Drive is missing, do you want to create a new one?"),
        {QApplication::translate("MainWindowClass", " Yes "),
         QApplication::translate("MainWindowClass", " No ")});
    // Any answer other than Yes (index 0), including -1 when the lock closed the box, leaves the
    // vault missing and lets the unlock go on.
    if (answer != 0)
        return true;

    QDir().mkpath(folder);
    QELFileSystem *root = QELFileSystem::getInstance();
    const QString oldName = vault->GetName();
    // The old vault leaves the items and the list under its old name before it is deleted. The new
    // vault gets a generated unique name, not the old one.
    root->removeItem(vault);
    root->removeVaultItem(oldName);
    delete vault; // never loaded nor connected

    // A fresh key is made, stored in the key file wrapped with MainWindow::key, which doUnlock set
    // before its vault loop. A key file that cannot be written is only logged.
    const QELKey vaultKey;
    auto *fresh = static_cast<QELVault *>(root->addVault(
        genAutoUniqueVaultName(), folder, QELCiphers::platform_preferred_cipher(), vaultKey));
    wireVault(fresh, false);
    fresh->setLoaded(true);
    QELKey wrapped = QELKey::fromBytes(vaultKey.bytes());
    wrapped.encrypt(MainWindow::key);
    QELKeyChain chain(fresh->getKeyFileName());
    if (chain.setKey(QString(), wrapped) != 0)
        QELLOG(Error) << "unable to write key file";
    root->addVaultItem(fresh);
    if (root->saveToFile(vaultListPath(), MainWindow::key) != 0) {
        QELLOG(Error) << "error saving vault list";
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Failure writing the filesystems file. Please try again."),
                    {QApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    // The result of the version save is not looked at. Only the structure save can end the unlock
    // here.
    fresh->saveVaultVersion();
    if (fresh->save() > 0) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("Unable to write vault structure. This program cannot continue."),
                    {QApplication::translate("MainWindowClass", "OK")});
        return false;
    }
    return true;
}

// Connections made while a vault is loaded: its change notifications, and
// for a vault that is scanned the scans' reports.
void MainWindow::wireVault(QELVault *vault, bool withScans)
{
    // UniqueConnection keeps a second wiring of the same vault from doubling the scan reports.
    connectVault(vault);
    if (withScans) {
        connect(vault, &QELVault::itemSyncScan, this, &MainWindow::changeSyncIcon,
                Qt::UniqueConnection);
        connect(vault, &QELVault::itemArchiveScan, this, &MainWindow::changeArchiveIcon,
                Qt::UniqueConnection);
        startSyncScan(vault);
    }
}

void MainWindow::unwireVault(QELVault *vault)
{
    // Disconnecting a connection that was never made, such as the scan signals of a vault wired
    // without scans, does nothing.
    disconnect(vault, &QELVault::vaultChanged, this, &MainWindow::vault_changed);
    disconnect(vault, &QELVault::vaultRefresh, this, &MainWindow::vault_refresh);
    disconnect(vault, &QELVault::itemSyncScan, this, &MainWindow::changeSyncIcon);
    disconnect(vault, &QELVault::itemArchiveScan, this, &MainWindow::changeArchiveIcon);
}

// The views, the folder tree and the search index after the set of vaults
// or their loaded state changed.
void MainWindow::refreshAfterVaultChange()
{
    resetDirView();
    updateView(QELFileSystem::getInstance());
}

void MainWindow::on_btnVirKeyBoard_clicked()
{
    Vir_KeyPad_Dialog pad(this);
    pad.setWindowTitle(windowTitle() +
                       QApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    // ActivityAndLock lets the lock close the keypad as if cancelled, so the field is filled only
    // when the keypad was accepted.
    if (DialogSession::exec(&pad, this, DialogSession::ActivityAndLock) == QDialog::Accepted)
        ui->ledPassword->setText(pad.getPassword());
}

void MainWindow::showPasswordHint()
{
    // The hint is shown under the product title, whatever the window's title is at that moment.
    showMessage(QMessageBox::Information, productTitle(),
                QStringLiteral("%1: %2   ").arg(tr("Password Hint"), passwordHint),
                {QApplication::translate("MainWindowClass", "OK")});
}
