#pragma once
// Collects what the user types to change the login password: the current
// password, the new one twice and an optional hint. It scores the new
// password on a strength bar, paints the ticked rules that are not met red,
// reports differing new passwords, and enables OK only when every ticked rule
// is met and both new fields hold the same text. Checking the current
// password and re-keying belong to the main window.

#include "dialogs/qeldialog.h"

namespace Ui
{
class ChangePasswordDialog;
}
class QCheckBox;
class QLineEdit;

class ChangePasswordDialog : public QELDialog
{
    Q_OBJECT
public:
    // The parent is the main window: its appLocked() closes every keypad this
    // dialog opens.
    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

    QString getCurrentPassword() const;
    QString getNewPassword() const;
    QString getpasswordHint() const;
    void setPasswordHint(const QString &hint);
    bool isValid() const;
    // Stores the hint as Settings/passwordhint and writes the settings file.
    void saveSetting();

    // Why OK cannot close the dialog with these texts, or an empty string: a
    // new password with characters that cannot be used, or a hint that
    // gives the new password away.
    static QString refusalReason(const QString &newPassword, const QString &hint);

public slots:
    void accept() override;

    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_btnVK3_clicked();
    void on_chk6Character_stateChanged(int state);
    void on_chkUpperLower_stateChanged(int state);
    void on_chkNumeric_stateChanged(int state);
    void on_chkSpecialCharacter_stateChanged(int state);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

protected:
    void changeEvent(QEvent *e) override;

private:
    enum Flag { LengthOk, CaseOk, DigitOk, SpecialOk, MatchOk, FlagCount };

    void evaluateRule(QCheckBox *box, Flag flag, int rule, const QString &password);
    void ruleBoxChanged(QCheckBox *box, Flag flag, int state);
    void updateOkButton();
    void runKeypad(QLineEdit *target);
    static void paintBox(QCheckBox *box, bool red);

    Ui::ChangePasswordDialog *ui;
    QWidget *owner;
    bool flags[FlagCount] = {false, false, false, false, false};
};
