#pragma once

#include "wizards/passwordrules.h"

#include <QColor>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class QELStrengthBar;

// Ties a PasswordRules evaluation to the widgets of a new-password form: reads
// the two fields, paints the rule boxes, fills the mismatch label and the
// strength bar, and enables the form's action button while the entry is valid.
class PasswordForm
{
public:
    struct Widgets {
        QLineEdit *password = nullptr;
        QLineEdit *retyped = nullptr;
        QCheckBox *boxes[PasswordRules::RuleCount] = {};
        QLabel *mismatch = nullptr;
        QELStrengthBar *strengthBar = nullptr;
        QWidget *action = nullptr;
    };

    // The widgets of a Designer form that uses the shared names (lnePassword,
    // lneRePassword, the four rule boxes, lblPasswordMatch, strengthBar), with
    // the form's own action button.
    template <class Form> static Widgets widgetsOf(const Form *ui, QWidget *action)
    {
        Widgets w;
        w.password = ui->lnePassword;
        w.retyped = ui->lneRePassword;
        w.boxes[PasswordRules::LengthRule] = ui->chk6Character;
        w.boxes[PasswordRules::CaseRule] = ui->chkUpperLower;
        w.boxes[PasswordRules::DigitRule] = ui->chkNumeric;
        w.boxes[PasswordRules::SpecialRule] = ui->chkSpecialCharacter;
        w.mismatch = ui->lblPasswordMatch;
        w.strengthBar = ui->strengthBar;
        w.action = action;
        return w;
    }

    explicit PasswordForm(const Widgets &widgets);

    void passwordChanged();
    void retypedChanged();
    void ruleSwitched(PasswordRules::Rule rule, int state);

    const PasswordRules &rules() const { return m_rules; }
    bool isValid() const { return m_rules.isValid(); }

    // Fills a field from the on-screen keypad, titled after the dialog; a
    // cancelled keypad leaves the field as it was.
    static void keypadInto(QWidget *dialog, QLineEdit *field);

    // Gives a check box's text the colour in every colour group.
    static void setCheckBoxColor(QCheckBox *box, const QColor &colour);

private:
    void show(bool boxes);

    Widgets m_w;
    PasswordRules m_rules;
};
