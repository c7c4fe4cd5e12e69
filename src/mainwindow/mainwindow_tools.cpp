// The tool actions: Options (applied at once), the vault properties with
// their peers and repair, Add Sync Peer, showing a vault's drive in the file
// manager, the online support page and the about box.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/utils.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelvaultproperty.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"
#include "sync/qelsync.h"

// When empty, openWithDesktop falls back to QProcess::startDetached; setProgramStarter replaces
// the way programs are launched for every window.
MainWindow::ProgramStarter MainWindow::programStarter;

namespace
{
const char kDefaultSupportUrl[] = "https://www.vantrel.example/support";
const char kPreferredCipherValue = 3;

// Joins the fixed product name with the suffix translated in the MainWindow context.
QString toolTitle(const char *suffix)
{
    return QStringLiteral("Vantrel\u2122") + QCoreApplication::translate("MainWindow", suffix);
}

// The vault that holds the item, or null.
QELVault *vaultOf(const QELItem *item)
{
    QELItem *vault = nullptr;
    if (!item || item->getVault(&vault) != 0)
        return nullptr;
    return qobject_cast<QELVault *>(vault);
}
} // namespace

void MainWindow::setProgramStarter(ProgramStarter starter)
{
    programStarter = std::move(starter);
}

QUrl MainWindow::supportUrl()
{
    // A value that is empty, unparsable or uses another scheme, such as file:, falls back to the
    // built-in page; only http and https are kept.
    const QUrl url(
        QELSettings::getValue(QStringLiteral("Settings/SupportUrl")).toString().trimmed(),
        QUrl::TolerantMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return url;
    return QUrl(QLatin1String(kDefaultSupportUrl));
}

// Returns whether the launch started, as the starter or startDetached reports it, not whether the
// target opened.
bool MainWindow::openWithDesktop(const QString &target)
{
    const QString program = QStringLiteral("xdg-open");
    // One argument, never a command line: the target cannot become options
    // or further commands.
    const QStringList arguments{target};
    if (programStarter)
        return programStarter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

// Reached through the dialog's saveReset signal; the flag is passed to saveSetting once the dialog
// is accepted.
void MainWindow::SaveResetConfirmDelete()
{
    deleteConfirmReset = true;
}

void MainWindow::on_actionOptions_triggered()
{
    if (autoLockTimer)
        autoLockTimer->stop();
    // Cleared first, so only a reset asked for during this dialog counts.
    deleteConfirmReset = false;

    OptionsDialog dialog(this);
    dialog.setWindowTitle(toolTitle(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);

    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(QStringLiteral("Settings"));
    // The default applies when the setting is absent. Values 1 to 4 each tick one cipher box
    // below, and any other value ticks none.
    encryptionMethod =
        settings->value(QStringLiteral("encryptionMethod"), int(kPreferredCipherValue)).toInt();
    const bool doNotAsk = settings->value(QStringLiteral("DoNotAsk"), false).toBool();
    dialog.setPasswordExpire(
        settings->value(QStringLiteral("DayOfChangePasswordRemind"), 30).toInt());
    dialog.setTimeoutValue(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    settings->endGroup();
    dialog.setDisableRestoreButton(doNotAsk);
    dialog.setSettingsFile(configFile);
    dialog.setAES128Check(encryptionMethod == 1);
    dialog.setAES256Check(encryptionMethod == 2);
    dialog.setAES512Check(encryptionMethod == 3);
    dialog.setAES1024Check(encryptionMethod == 4);
    dialog.setBackupLocation(backupLocation);
    dialog.setRetentionBackup(retentionBackup);
    // The count field is disabled when retention is on, using the same flag as the checkbox.
    dialog.setNumberOfBackupDisable(retentionBackup);
    dialog.setNumberOfBackup(numberOfBackups);
    dialog.setMountType(mountType);

    // The time-out runs again while the dialog is open. The new values are applied only if the
    // dialog was accepted and the screen is still unlocked.
    startTimeOut();
    if (DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) == QDialog::Accepted &&
        !isScreenLocked()) {
        minutesOfTimeOut = dialog.getTimeOutValue();
        if (autoLockTimer)
            autoLockTimer->setInterval(minutesOfTimeOut * 60000);
        daysOfPasswordRemind = dialog.getPasswordExpire();
        // The reminder is restarted from the last password change, so 30 days moves it to 30 days
        // after that date. A value of 0 leaves the current reminder as it is.
        if (daysOfPasswordRemind > 0)
            passwordReminder()->restart(lastChangedPasswordDate.addDays(daysOfPasswordRemind));
        encryptionMethod = dialog.getEncryptMethod();
        dialog.saveSetting(deleteConfirmReset);
    }
    // startTimeOut leaves a time-out of 0 switched off.
    startTimeOut();
}

void MainWindow::on_actionVaultProperty_triggered()
{
    QELItemContainer *container = getParentItem();
    QELVault *vault = vaultOf(container);
    if (!vault) {
        QELLOG(Error) << "getVault failed";
        return;
    }
    if (autoLockTimer)
        autoLockTimer->stop();
    QelVaultProperty dialog(this);
    dialog.setWindowTitle(toolTitle(" - Vault Property"));
    // Synchronize opens its own modal progress dialog on top of the properties dialog.
    connect(&dialog, &QelVaultProperty::syncNow, this, &MainWindow::synchronizeVault);
    // A repair keeps the vault loaded and the program unlocked while it runs,
    // and the views let go of the items it replaced before anything else.
    connect(&dialog, &QelVaultProperty::repairStarted, this, [this] {
        beginBusy();
        if (autoLockTimer)
            autoLockTimer->stop();
    });
    connect(&dialog, &QelVaultProperty::vaultRepaired, this, [this](QELVault *repaired) {
        updateView(shownContainer());
        onFileSystemChanged(repaired);
    });
    connect(&dialog, &QelVaultProperty::repairFinished, this, [this] {
        endBusy();
        // A lock that arrived while the repair held the program busy is completed now, instead of
        // restarting the time-out.
        if (isScreenLocked())
            onCrytoWorkerCompleted();
        else
            startTimeOut();
    });
    startTimeOut();
    dialog.setVault(vault);
    // The result is not used; the dialog applies its changes to the vault itself.
    DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock);
    startTimeOut();
}

void MainWindow::on_actionAddSyncPeer_triggered()
{
    QELItem *item = getCurrentItem();
    // A QPointer, so a vault destroyed while the chooser is open reads as null in the check after
    // it.
    QPointer<QELVault> vault = vaultOf(item);
    if (!vault) {
        QELLOG(Error) << "failed to get vault";
        return;
    }
    const QString path = item->GetFullDisplayPath();
    const int slash = path.indexOf(QLatin1Char('/'));
    // The vault-side folder is the display path from its first slash: "Box/Docs/A" gives
    // "/Docs/A", and a bare "Box" gives "/".
    const QString vaultFolder = slash < 0 ? QStringLiteral("/") : path.mid(slash);

    QELFileDialog chooser(this, tr("Please choose a folder to synchronise this folder with:"),
                          dialogStartFolder(lastDialogFolder, QDir::homePath()), QString());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Closed by the lock: nothing is added to a vault whose items the lock
    // dropped.
    if (DialogSession::exec(&chooser, this, DialogSession::ActivityAndLock) != QDialog::Accepted ||
        isScreenLocked() || !vault || !vault->isLoaded() || chooser.selectedFiles().isEmpty())
        return;
    const QString diskFolder = chooser.selectedFiles().first();
    // The next folder chooser starts from the folder picked here.
    rememberDialogFolder(diskFolder, true);
    // 0 stores the peer and starts a sync at once; 2 means the disk folder is already paired; any
    // other code gets the generic message.
    const int result = QELSync::addSyncPeer(vault, Utils::getHostName(), diskFolder, vaultFolder);
    if (result == 0) {
        QELLOG(Debug) << "start sync";
        synchronizeVault(vault);
        return;
    }
    QELLOG(Error) << "addSyncPeer failed" << result;
    plainMessage(QMessageBox::Warning, windowTitle(),
                 result == 2
                     ? tr("The folder %1 is already synchronised with %2.").arg(diskFolder, path)
                     : tr("The synchronisation peer could not be stored in the vault's folder."));
}

void MainWindow::on_actionOpenInFinder_triggered()
{
    QELVault *vault = vaultOf(getParentItem());
    if (!vault) {
        QELLOG(Error) << "getVault failed";
        return;
    }
    const QString mountPoint = vault->getFUSEMountPoint();
    // A mount point alone is not enough; FUSE must also be available.
    if (mountPoint.isEmpty() || !vault->hasFUSEAvailable()) {
        plainMessage(QMessageBox::Information, windowTitle(),
                     tr("The vault %1 is not mounted as a drive.").arg(vault->GetName()));
        return;
    }
    // cleanPath drops a trailing slash or dot parts, so "/mnt/v/" is passed as "/mnt/v".
    if (!openWithDesktop(QDir::cleanPath(mountPoint)))
        plainMessage(QMessageBox::Warning, windowTitle(),
                     tr("The file manager could not be started."));
}

void MainWindow::on_actionSupport_Center_triggered()
{
    if (autoLockTimer)
        autoLockTimer->stop();
    // The wait cursor covers only the launch and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = openWithDesktop(supportUrl().toString(QUrl::FullyEncoded));
    QApplication::restoreOverrideCursor();
    // The fallback message shows the page in readable form so it can be typed by hand.
    if (!started)
        plainMessage(QMessageBox::Warning, windowTitle(),
                     tr("The web browser could not be started. The support page is %1")
                         .arg(supportUrl().toString()));
    startTimeOut();
}

void MainWindow::on_actionAbout_triggered()
{
    // The box does not close on the lock: no lock while it is open.
    if (autoLockTimer)
        autoLockTimer->stop();
    // The dialog has no parent, and DialogSession::None does not tie it to the lock.
    AboutDialog dialog;
    dialog.setWindowTitle(windowTitle() + tr(" - About"));
    DialogSession::exec(&dialog, this, DialogSession::None);
    startTimeOut();
}
