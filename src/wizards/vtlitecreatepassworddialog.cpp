/*
 * A dialog for choosing a new password. The constructor hands the form's widgets and OK button to
 * a PasswordForm, and the text and checkbox slots only pass their changes on to it. OK stores the
 * password and accepts only when the form is valid and the password is Latin-1. Cancel clears the
 * stored password and rejects.
 */
#include "wizards/vtlitecreatepassworddialog.h"

#include "ui_vtlitecreatepassworddialog.h"

#include "engine/qelkey.h"
#include "wizards/passwordform.h"
#include "wizards/wizardprompter.h"

#include <QCoreApplication>

VTLiteCreatePasswordDialog::VTLiteCreatePasswordDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::VTLiteCreatePasswordDialog)
{
    ui->setupUi(this);

    // The PasswordForm is owned by this dialog and works on the widgets of ui.
    m_password = new PasswordForm(PasswordForm::widgetsOf(ui, ui->btnOK));

    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOK->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    // OK starts disabled; the button was handed to the PasswordForm above.
    ui->btnOK->setEnabled(false);
    ui->lblPasswordMatch->setStyleSheet("QLabel { color : red; }");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

VTLiteCreatePasswordDialog::~VTLiteCreatePasswordDialog()
{
    // Deleted before ui, whose widgets it was built from.
    delete m_password;
    delete ui;
}

QString VTLiteCreatePasswordDialog::getPasswordHint() const
{
    return ui->PasswordHint->text();
}

bool VTLiteCreatePasswordDialog::isValid() const
{
    return m_password->isValid();
}

void VTLiteCreatePasswordDialog::accept()
{
    QDialog::accept();
}

void VTLiteCreatePasswordDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void VTLiteCreatePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    m_password->passwordChanged();
}

void VTLiteCreatePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    m_password->retypedChanged();
}

void VTLiteCreatePasswordDialog::on_chk6Character_stateChanged(int state)
{
    // state is the checkbox's Qt::CheckState as an int, passed on unchanged.
    m_password->ruleSwitched(PasswordRules::LengthRule, state);
}

void VTLiteCreatePasswordDialog::on_chkUpperLower_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::CaseRule, state);
}

void VTLiteCreatePasswordDialog::on_chkNumeric_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::DigitRule, state);
}

void VTLiteCreatePasswordDialog::on_chkSpecialCharacter_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::SpecialRule, state);
}

void VTLiteCreatePasswordDialog::on_btnVK1_clicked()
{
    PasswordForm::keypadInto(this, ui->lnePassword);
}

void VTLiteCreatePasswordDialog::on_btnVK2_clicked()
{
    PasswordForm::keypadInto(this, ui->lneRePassword);
}

void VTLiteCreatePasswordDialog::on_btnOK_clicked()
{
    // Nothing happens when the form is not valid; the dialog stays open.
    if (!isValid())
        return;
    // The key derivation takes one Latin-1 byte per character.
    if (!QELKey::isLatin1Password(ui->lnePassword->text())) {
        // The warning goes through the prompter so that tests can answer it. The password is then
        // selected for retyping, and the password member is left unchanged.
        WizardPrompter::instance()->warning(this, windowTitle(),
                                            QELKey::nonLatin1PasswordMessage());
        ui->lnePassword->selectAll();
        ui->lnePassword->setFocus();
        return;
    }
    // This is the only place the password member gets a value.
    password = ui->lnePassword->text();
    accept();
}

void VTLiteCreatePasswordDialog::on_btnCancel_clicked()
{
    password.clear();
    reject();
}
