/*
 * Tracks one boolean per condition in flags: four rule tick boxes plus the match of the two
 * new-password fields. OK is enabled by updateOkButton() only while every flag is true. Edits to
 * the new password rescore its strength and re-evaluate every rule. Edits to the repeat field only
 * recompute the match, and toggling a tick box clears or re-runs its rule. All flags start false,
 * so OK stays off until these handlers have set every flag. accept() checks the new password and
 * hint once more through refusalReason() and shows a warning instead of closing. Keypads and
 * warnings run through DialogSession so that the owner's lock closes them.
 */
#include "dialogs/changepassworddialog.h"

#include "ui_changepassworddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/qelmessagebox.h"
#include "dialogs/vir_keypad_dialog.h"
#include "engine/qelkey.h"

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : QELDialog(parent), ui(new Ui::ChangePasswordDialog), owner(parent)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(QApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QApplication::translate("MainWindowClass", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    ui->lblPasswordMatch->setStyleSheet(QStringLiteral("QLabel { color : red; }"));

    // Finished edits, typing and cursor moves in any of the three password fields are all
    // forwarded to QELDialog::On_UserAction.
    for (QLineEdit *field : {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd}) {
        connect(field, &QLineEdit::editingFinished, this, &QELDialog::On_UserAction);
        connect(field, &QLineEdit::textChanged, this, &QELDialog::On_UserAction);
        connect(field, &QLineEdit::cursorPositionChanged, this, &QELDialog::On_UserAction);
    }
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    delete ui;
}

QString ChangePasswordDialog::getCurrentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::getNewPassword() const
{
    return ui->lnePassword->text();
}

QString ChangePasswordDialog::getpasswordHint() const
{
    return ui->passwordHint->text();
}

void ChangePasswordDialog::setPasswordHint(const QString &hint)
{
    ui->passwordHint->setText(hint);
}

bool ChangePasswordDialog::isValid() const
{
    // MatchOk is false whenever the new password is empty, so an empty new password never makes
    // the dialog valid.
    for (bool f : flags) {
        if (!f)
            return false;
    }
    return true;
}

void ChangePasswordDialog::saveSetting()
{
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(QStringLiteral("Settings"));
    settings->setValue(QStringLiteral("passwordhint"), QString(ui->passwordHint->text()));
    settings->endGroup();
    if (settings->write() != 0)
        QELLOG(Error) << "ChangePasswordDialog: the settings file could not be written";
}

QString ChangePasswordDialog::refusalReason(const QString &newPassword, const QString &hint)
{
    if (!QELKey::isLatin1Password(newPassword))
        return QELKey::nonLatin1PasswordMessage();
    // The empty-password check is needed because every hint contains the empty string. Matching
    // ignores case: the password "Abc1" with the hint "my abc1 pin" is refused.
    if (!newPassword.isEmpty() && hint.contains(newPassword, Qt::CaseInsensitive))
        return tr("The password hint must not contain the password. Please choose another hint.");
    return QString();
}

void ChangePasswordDialog::accept()
{
    // The click counts as activity even when the dialog then refuses to close.
    emit userAction();
    const QString reason = refusalReason(getNewPassword(), getpasswordHint());
    if (!reason.isEmpty()) {
        QELMessageBox box(QMessageBox::Warning, windowTitle(), reason, QMessageBox::Ok, this);
        connect(&box, &QELMessageBox::userAction, this, &QELDialog::On_UserAction);
        // After the warning closes, by OK or by a lock, the dialog stays open so the user can
        // edit.
        DialogSession::exec(&box, DialogSession::findOwner(owner), DialogSession::CloseOnLock);
        return;
    }
    QELDialog::accept();
}

void ChangePasswordDialog::paintBox(QCheckBox *box, bool red)
{
    // Starting from the application palette means only the label colour of the box differs from
    // the default.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::WindowText,
                     red ? QColor(Qt::red) : QColor(Qt::black));
    box->setPalette(palette);
}

void ChangePasswordDialog::evaluateRule(QCheckBox *box, Flag flag, int rule,
                                        const QString &password)
{
    if (box->isChecked()) {
        flags[flag] = PwdChecker::meetsRule(static_cast<PwdChecker::Rule>(rule), password);
        paintBox(box, !flags[flag]);
    } else {
        flags[flag] = true;
        paintBox(box, false);
    }
}

void ChangePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    ui->strengthBar->setStrength(PwdChecker::strengthScore(p));
    evaluateRule(ui->chk6Character, LengthOk, PwdChecker::LengthRule, p);
    evaluateRule(ui->chkUpperLower, CaseOk, PwdChecker::CaseRule, p);
    evaluateRule(ui->chkNumeric, DigitOk, PwdChecker::DigitRule, p);
    evaluateRule(ui->chkSpecialCharacter, SpecialOk, PwdChecker::SpecialRule, p);

    // A match needs the two texts equal and non-empty.
    if (p == r && !p.isEmpty()) {
        flags[MatchOk] = true;
        ui->lblPasswordMatch->clear();
    } else {
        flags[MatchOk] = false;
        // Clearing the new password removes the red marks that evaluateRule() may have just
        // painted. The flags it set stay as they are, so OK stays off.
        if (p.isEmpty()) {
            ui->lblPasswordMatch->clear();
            for (QCheckBox *box :
                 {ui->chk6Character, ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter})
                paintBox(box, false);
        } else if (!r.isEmpty()) {
            ui->lblPasswordMatch->setText(
                QApplication::translate("MainWindowClass", "Passwords do not match"));
        } else {
            ui->lblPasswordMatch->clear();
        }
    }
    updateOkButton();
}

void ChangePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    if (p == r && !p.isEmpty()) {
        flags[MatchOk] = true;
        ui->lblPasswordMatch->clear();
    } else {
        flags[MatchOk] = false;
        if (!r.isEmpty())
            ui->lblPasswordMatch->setText(
                QApplication::translate("MainWindowClass", "Passwords do not match"));
        else
            ui->lblPasswordMatch->clear();
    }
    updateOkButton();
}

void ChangePasswordDialog::ruleBoxChanged(QCheckBox *box, Flag flag, int state)
{
    // Unticking marks the rule as met at once. Ticking marks it unmet and then re-runs the full
    // new-password evaluation, which also recomputes the match.
    flags[flag] = (state == Qt::Unchecked);
    if (state != Qt::Unchecked)
        on_lnePassword_textChanged(ui->lnePassword->text());
    else
        paintBox(box, false);
    // PartiallyChecked is treated like Checked, because only Qt::Unchecked switches a rule off.
    updateOkButton();
}

void ChangePasswordDialog::on_chk6Character_stateChanged(int state)
{
    ruleBoxChanged(ui->chk6Character, LengthOk, state);
}

void ChangePasswordDialog::on_chkUpperLower_stateChanged(int state)
{
    ruleBoxChanged(ui->chkUpperLower, CaseOk, state);
}

void ChangePasswordDialog::on_chkNumeric_stateChanged(int state)
{
    ruleBoxChanged(ui->chkNumeric, DigitOk, state);
}

void ChangePasswordDialog::on_chkSpecialCharacter_stateChanged(int state)
{
    ruleBoxChanged(ui->chkSpecialCharacter, SpecialOk, state);
}

void ChangePasswordDialog::updateOkButton()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(isValid());
}

void ChangePasswordDialog::runKeypad(QLineEdit *target)
{
    Vir_KeyPad_Dialog pad(this);
    pad.setWindowTitle(windowTitle() +
                       QApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    // Without an owner, the keypad still runs but is not closed by a lock.
    QObject *lockOwner = DialogSession::findOwner(owner);
    if (!lockOwner)
        QELLOG(Warning) << "ChangePasswordDialog: no owner with appLocked(); the keypad will "
                           "not close on lock";
    connect(&pad, &Vir_KeyPad_Dialog::userAction, this, &QELDialog::On_UserAction);
    if (DialogSession::exec(&pad, lockOwner, DialogSession::CloseOnLock) == QDialog::Accepted)
        target->setText(pad.getPassword());
    emit userAction();
}

void ChangePasswordDialog::on_btnVK1_clicked()
{
    runKeypad(ui->lneCurPwd);
}

void ChangePasswordDialog::on_btnVK2_clicked()
{
    runKeypad(ui->lnePassword);
}

void ChangePasswordDialog::on_btnVK3_clicked()
{
    runKeypad(ui->lneRePassword);
}

void ChangePasswordDialog::on_buttonBox_accepted()
{
    emit userAction();
    // This goes through the overridden accept(), so the refusal check also applies to the button
    // box.
    accept();
}

void ChangePasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    reject();
}

void ChangePasswordDialog::changeEvent(QEvent *e)
{
    QELDialog::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    // Translating the form again would empty the fields whose form text is
    // empty and put back the form's title: keep what the user typed and the
    // title the opener gave.
    const QString title = windowTitle();
    const QString texts[] = {ui->lneCurPwd->text(), ui->lnePassword->text(),
                             ui->lneRePassword->text(), ui->passwordHint->text()};
    // The OK and Cancel texts were set from another translation context in the constructor.
    // retranslateUi would replace them, so they are saved here and restored afterwards.
    const QString okText = ui->buttonBox->button(QDialogButtonBox::Ok)->text();
    const QString cancelText = ui->buttonBox->button(QDialogButtonBox::Cancel)->text();
    ui->retranslateUi(this);
    // Restoring the new-password texts fires textChanged again, which re-evaluates the rules and
    // OK.
    ui->lneCurPwd->setText(texts[0]);
    ui->lnePassword->setText(texts[1]);
    ui->lneRePassword->setText(texts[2]);
    ui->passwordHint->setText(texts[3]);
    setWindowTitle(title);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(okText);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(cancelText);
}
