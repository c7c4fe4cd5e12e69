#pragma once

// The program's options: inactivity time-out, password-expiry reminder, the
// delete confirmation's reset, the cipher for new vaults, the backup location
// and retention, how unlocked vaults are mounted, and whether a vault may get
// a password of its own.
//
// The main window fills the dialog through the setters, reads the time-out,
// the reminder and the cipher back after OK and then lets saveSetting() write
// the rest. "Restore to default" and the separate-vault-password box store
// their key at once, whatever the dialog's outcome.

#include "dialogs/qeldialog.h"

namespace Ui
{
class OptionsDialog;
}

class OptionsDialog : public QELDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void setTimeoutValue(int minutes);
    void setPasswordExpire(int days);
    void setAES128Check(bool checked);
    void setAES256Check(bool checked);
    void setAES512Check(bool checked);
    void setAES1024Check(bool checked);
    void setAES128Enable(bool enabled);
    void setAES256Enable(bool enabled);
    void setAES512Enable(bool enabled);
    void setAES1024Enable(bool enabled);
    void setBackupLocation(int index);
    void setRetentionBackup(bool on);
    // Enables the number of backups when true.
    void setNumberOfBackupDisable(bool enabled);
    void setNumberOfBackup(int count);
    void setMountType(int index);
    // Enables "Restore to default" when true.
    void setDisableRestoreButton(bool enabled);
    void setSettingsFile(const QString &path);
    void setStartOnLogin(Qt::CheckState state);

    int getTimeOutValue() const;
    int getPasswordExpire() const;
    // 1 AES 128 ... 4 AES 1024; 1 (logged) when no choice is ticked.
    int getEncryptMethod() const;
    Qt::CheckState getStartOnLogin() const;

    // Writes the options into the settings file and takes the backup and
    // mount values over into the program's state; a changed mount type is
    // announced as needing a restart. 'reset': the delete confirmation was
    // reset while the dialog was open. The settings file's write result.
    int saveSetting(bool reset);

    // The backup folder of a location choice, as the tool tip shows it.
    static QString backupFolderOf(int index);
    QString backupLocationToolTip() const;

signals:
    void saveReset();

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnResetConfirm_clicked();
    void chkRetention_Click();
    void on_cboBackupLocation_currentIndexChanged(int index);
    void pushButton_Click();
    void on_cbPassword_stateChanged(int state);

private:
    // The ticked cipher, 0 when none is.
    int checkedCipher() const;
    void setLocationToolTip();

    QString settingsFile;
    Ui::OptionsDialog *ui;
};
