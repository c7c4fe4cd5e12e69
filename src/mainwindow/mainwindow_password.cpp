// Changing the master password, and the question when it is due.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QTimer>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelexpireddate.h"
#include "engine/qelfilesystem.h"

// The time-out is held while the question is open and restarted on every way out; while the window
// is locked, no question is asked at all.
void MainWindow::actionPasswordExpired_triggered()
{
    stopTimeOut();
    if (!isUnlocked) {
        startTimeOut();
        return;
    }
    // The labels are passed as Yes then No, so the answer index 0 means Yes.
    const int answer = showMessage(
        QMessageBox::Question, windowTitle(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change "
           "your password often to ensure the highest level of security. Would you like to "
           "change it now?")
            .arg(QStringLiteral("Vantrel") + QChar(0x2122)),
        {QApplication::translate("MainWindowClass", " Yes "),
         QApplication::translate("MainWindowClass", " No ")});
    // isUnlocked is tested again after the modal question, so a lock that came while it was open
    // stops the change.
    if (answer == 0 && isUnlocked)
        on_actionChange_Password_triggered();
    startTimeOut();
}

void MainWindow::on_actionChange_Password_triggered()
{
    stopTimeOut();
    // The reminder is stopped and waited for before the dialog opens; only a successful change
    // with a positive day count below restarts it.
    if (reminder)
        reminder->stopAndWait();

    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(windowTitle() + tr(" - Change Password"));
    const QString path = vaultListPath();
    // Each pass shows the dialog again. A rejected dialog, a failed save or a success ends the
    // loop; a wrong current password or a refused new one leads to another pass.
    for (;;) {
        if (DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) != QDialog::Accepted)
            break;
        // The current password is proved against the vault list itself.
        const QELKey current(dialog.getCurrentPassword());
        if (checkPassword(path, current) != 0) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The current password entered is invalid. Please try again."),
                        {QApplication::translate("MainWindowClass", "OK")});
            // A lock that came during the message ends the loop instead of showing the dialog
            // again.
            if (!isUnlocked)
                break;
            continue;
        }
        const QString newPassword = dialog.getNewPassword();
        const QString refusal =
            ChangePasswordDialog::refusalReason(newPassword, dialog.getpasswordHint());
        // An empty reason means the new password and hint are accepted; otherwise the reason is
        // shown and the dialog comes back.
        if (!refusal.isEmpty()) {
            showMessage(QMessageBox::Warning, windowTitle(), refusal,
                        {QApplication::translate("MainWindowClass", "OK")});
            continue;
        }
        const QELKey newKey(newPassword);
        // The list is written whole to a temporary file that replaces the
        // old one only when complete: on failure the old password stays.
        if (QELFileSystem::getInstance()->saveToFile(path, newKey) != 0) {
            QELLOG(Error) << "the vault list could not be written under the new password";
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Your password could not be changed, because the list of your vaults "
                           "could not be written. Your current password stays valid."),
                        {QApplication::translate("MainWindowClass", "OK")});
            break;
        }
        // The key in memory changes only after the list has been saved under it, so the key and
        // the file agree.
        MainWindow::key = newKey;
        // The hint is saved only when it differs from the one held in memory.
        if (dialog.getpasswordHint() != passwordHint) {
            dialog.saveSetting();
            passwordHint = dialog.getpasswordHint();
        }
        lastChangedPasswordDate = QDateTime::currentDateTime();
        QELSettings *settings = QELSettings::getInstance();
        settings->beginGroup(QStringLiteral("Settings"));
        settings->setValue(QStringLiteral("LastChangedPasswordDate"), lastChangedPasswordDate);
        // The day count is read back from the settings, not taken from daysOfPasswordRemind; 0 or
        // less leaves the reminder stopped. For example, 30 restarts it for 30 days after the time
        // stored just above.
        const int days = settings->value(QStringLiteral("DayOfChangePasswordRemind"), 0).toInt();
        settings->endGroup();
        // A failed settings write is only logged, because the password itself has already changed.
        if (settings->write() != 0)
            QELLOG(Error) << "the settings file could not be written";
        QELLOG(Info) << "Password changed";
        if (days > 0)
            passwordReminder()->restart(lastChangedPasswordDate.addDays(days));
        break;
    }
    startTimeOut();
}
