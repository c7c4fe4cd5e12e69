/*
 * An options dialog built from a designer form. The setters put values into its widgets, the
 * getters read them back, and saveSetting() writes them into the "Settings" group while updating
 * the MainWindowState values it compares against. Spin box edits and button releases go to
 * On_UserAction as activity. A few handlers store single keys at once through storeNow(), whatever
 * OK or Cancel does later.
 */
#include "dialogs/optionsdialog.h"

#include "ui_optionsdialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "mainwindow/mainwindowstate.h"

namespace
{
// The group under which every key in this file is written; the constructor reads vaultpassword
// from it by full path.
const QString kGroup = QStringLiteral("Settings");

// Stores one key of the group and writes the settings file at once.
void storeNow(const QString &name, const QVariant &value)
{
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(kGroup);
    settings->setValue(name, value);
    settings->endGroup();
    // A non-zero write result counts as failure and is only logged; callers get no result.
    if (settings->write() != 0)
        QELLOG(Error) << "options: could not write the settings for" << name;
}
} // namespace

OptionsDialog::OptionsDialog(QWidget *parent) : QELDialog(parent), ui(new Ui::OptionsDialog)
{
    ui->setupUi(this);
    // The button texts come from the main window's translation context and so share its
    // translations.
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));

    // editingFinished fires on Enter or on focus loss, not on each step, so one edit counts as one
    // activity.
    connect(ui->spinBoxTimeout, &QSpinBox::editingFinished, this, &QELDialog::On_UserAction);
    connect(ui->spinBoxPasswordExpire, &QSpinBox::editingFinished, this, &QELDialog::On_UserAction);
    const QList<QAbstractButton *> buttons{ui->radAES128, ui->radAES256, ui->radAES512,
                                           ui->radAES1024, ui->btnResetConfirm};
    for (QAbstractButton *b : buttons)
        connect(b, &QAbstractButton::released, this, &QELDialog::On_UserAction);
    // These two are wired by hand; the slots named on_<object>_<signal> are connected by name in
    // setupUi.
    connect(ui->chkRetention, &QCheckBox::clicked, this, &OptionsDialog::chkRetention_Click);
    connect(ui->pushButton, &QPushButton::clicked, this, &OptionsDialog::pushButton_Click);

    setLocationToolTip();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->gbAutoLogin->hide();
    ui->gbAutoStart->hide();
    ui->tabWidget->setCurrentIndex(0);
    // The box starts unchecked from the form and is ticked only when the stored flag is true.
    // Ticking it fires on_cbPassword_stateChanged, which stores the same true value back.
    if (QELSettings::getValue(QStringLiteral("Settings/vaultpassword"), false).toBool())
        ui->cbPassword->setChecked(true);
}

OptionsDialog::~OptionsDialog()
{
    delete ui;
}

void OptionsDialog::setTimeoutValue(int minutes)
{
    ui->spinBoxTimeout->setValue(minutes);
}

void OptionsDialog::setPasswordExpire(int days)
{
    ui->spinBoxPasswordExpire->setValue(days);
}

void OptionsDialog::setAES128Check(bool checked)
{
    ui->radAES128->setChecked(checked);
}

void OptionsDialog::setAES256Check(bool checked)
{
    ui->radAES256->setChecked(checked);
}

void OptionsDialog::setAES512Check(bool checked)
{
    ui->radAES512->setChecked(checked);
}

void OptionsDialog::setAES1024Check(bool checked)
{
    ui->radAES1024->setChecked(checked);
}

void OptionsDialog::setAES128Enable(bool enabled)
{
    ui->radAES128->setEnabled(enabled);
}

void OptionsDialog::setAES256Enable(bool enabled)
{
    ui->radAES256->setEnabled(enabled);
}

void OptionsDialog::setAES512Enable(bool enabled)
{
    ui->radAES512->setEnabled(enabled);
}

void OptionsDialog::setAES1024Enable(bool enabled)
{
    ui->radAES1024->setEnabled(enabled);
}

void OptionsDialog::setBackupLocation(int index)
{
    ui->cboBackupLocation->setCurrentIndex(index);
}

void OptionsDialog::setRetentionBackup(bool on)
{
    ui->chkRetention->setChecked(on);
}

void OptionsDialog::setNumberOfBackupDisable(bool enabled)
{
    ui->spinBoxNumOfBackup->setEnabled(enabled);
}

void OptionsDialog::setNumberOfBackup(int count)
{
    ui->spinBoxNumOfBackup->setValue(count);
}

void OptionsDialog::setMountType(int index)
{
    ui->cboMountType->setCurrentIndex(index);
}

void OptionsDialog::setDisableRestoreButton(bool enabled)
{
    ui->btnResetConfirm->setEnabled(enabled);
}

void OptionsDialog::setSettingsFile(const QString &path)
{
    settingsFile = path;
}

void OptionsDialog::setStartOnLogin(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

int OptionsDialog::getTimeOutValue() const
{
    return ui->spinBoxTimeout->value();
}

int OptionsDialog::getPasswordExpire() const
{
    return ui->spinBoxPasswordExpire->value();
}

int OptionsDialog::checkedCipher() const
{
    // Tested from 128 upwards; the first ticked button decides the code.
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    if (ui->radAES512->isChecked())
        return 3;
    if (ui->radAES1024->isChecked())
        return 4;
    return 0;
}

int OptionsDialog::getEncryptMethod() const
{
    const int method = checkedCipher();
    if (method == 0) {
        QELLOG(Error) << "No encryption method selected, defaulting to AES128";
        return 1;
    }
    return method;
}

Qt::CheckState OptionsDialog::getStartOnLogin() const
{
    return ui->checkBox->checkState();
}

QString OptionsDialog::backupFolderOf(int index)
{
    // Only indices 0 and 1 have a folder. Any other index, including -1 for a combo with no
    // selection, gives an empty string and so an empty tool tip.
    if (index == 0 || index == 1)
        return MainWindowState::makeBackupPath(index);
    return QString();
}

QString OptionsDialog::backupLocationToolTip() const
{
    return ui->BackupOptoins->toolTip();
}

void OptionsDialog::setLocationToolTip()
{
    ui->BackupOptoins->setToolTip(backupFolderOf(ui->cboBackupLocation->currentIndex()));
}

int OptionsDialog::saveSetting(bool reset)
{
    QELSettings *settings = QELSettings::getInstance();
    // An empty settingsFile leaves the instance's current file name in place.
    if (!settingsFile.isEmpty())
        settings->setFileName(settingsFile);
    settings->beginGroup(kGroup);
    const int cipher = checkedCipher();
    // With no cipher ticked, encryptionMethod keeps its stored value rather than being written as
    // 0.
    if (cipher != 0)
        settings->setValue(QStringLiteral("encryptionMethod"), cipher);
    if (reset)
        settings->setValue(QStringLiteral("DoNotAsk"), false);
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"),
                       ui->spinBoxPasswordExpire->value());
    settings->setValue(QStringLiteral("MinuteOfTimeOut"), ui->spinBoxTimeout->value());

    const int number = ui->spinBoxNumOfBackup->value();
    const bool retention = ui->chkRetention->isChecked();
    settings->setValue(QStringLiteral("RetentionBackup"), retention);
    MainWindowState::retentionBackup = retention;
    // The count is written only when retention is on and the count differs from the program state.
    // With retention off, both the stored and the in-memory counts stay as they were.
    if (retention && number != MainWindowState::numberOfBackups) {
        settings->setValue(QStringLiteral("NumberOfBackups"), number);
        MainWindowState::numberOfBackups = number;
    }

    const int location = ui->cboBackupLocation->currentIndex();
    // An index of -1 means the combo has no selection. An unchanged location skips both the write
    // and the path rebuild, so backupPath is recomputed only on a real change.
    if (location >= 0 && location != MainWindowState::backupLocation) {
        settings->setValue(QStringLiteral("BackupLocation"), location);
        MainWindowState::backupLocation = location;
        MainWindowState::backupPath = MainWindowState::makeBackupPath(location);
    }

    const int mount = ui->cboMountType->currentIndex();
    bool mountChanged = false;
    if (mount >= 0 && mount != MainWindowState::mountType) {
        settings->setValue(QStringLiteral("MountType"), mount);
        MainWindowState::mountType = mount;
        mountChanged = true;
    }
    settings->setValue(QStringLiteral("StartOnLogin"), int(ui->checkBox->checkState()));
    settings->endGroup();
    // A single write covers all the keys above; a failure is logged and also returned.
    const int written = settings->write();
    if (written != 0)
        QELLOG(Error) << "options: could not write the settings file";

    if (mountChanged) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Vantrel\u2122"),
                        tr("You will need to restart the application for these changes to take "
                           "effect"),
                        QMessageBox::Ok, this);
        // Run with no wiring, so the notice neither restarts the inactivity timer nor closes on
        // lock.
        DialogSession::exec(&box, nullptr, DialogSession::None);
    }
    return written;
}

void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    // Disabled so that the reset is stored at most once per opening. DoNotAsk is already stored
    // when saveReset is emitted.
    ui->btnResetConfirm->setEnabled(false);
    storeNow(QStringLiteral("DoNotAsk"), false);
    emit saveReset();
}

void OptionsDialog::chkRetention_Click()
{
    // The spin box follows the check box only on clicks; setRetentionBackup leaves its enabled
    // state to setNumberOfBackupDisable.
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    setLocationToolTip();
}

void OptionsDialog::pushButton_Click()
{
    // PasswordSaved is stored false at once. The button is then disabled so it acts once per
    // opening, and the time-out becomes editable.
    storeNow(QStringLiteral("PasswordSaved"), false);
    ui->pushButton->setEnabled(false);
    ui->spinBoxTimeout->setEnabled(true);
}

void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    // Any state other than Unchecked (0), including PartiallyChecked, stores true.
    storeNow(QStringLiteral("vaultpassword"), state != 0);
}
