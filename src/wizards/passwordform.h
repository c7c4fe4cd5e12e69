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

    explicit PasswordForm(const Widgets &widgets);

    void passwordChanged();
    void retypedChanged();
    void ruleSwitched(PasswordRules::Rule rule, int state);

    const PasswordRules &rules() const { return m_rules; }
    bool isValid() const { return m_rules.isValid(); }

    // Gives a check box's text the colour in every colour group.
    static void setCheckBoxColor(QCheckBox *box, const QColor &colour);

private:
    void show(bool boxes);

    Widgets m_w;
    PasswordRules m_rules;
};
