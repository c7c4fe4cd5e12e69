/*
 * Connects a PasswordRules object to a form's widgets. Each change slot has the rules evaluate the
 * current field texts, then show() paints the result, skipping any widget left null.
 */
#include "wizards/passwordform.h"

#include "dialogs/qelstrengthbar.h"
#include "wizards/wizardprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

PasswordForm::PasswordForm(const Widgets &widgets) : m_w(widgets) {}

void PasswordForm::setCheckBoxColor(QCheckBox *box, const QColor &colour)
{
    // Because it starts from the application palette, every other role of the box falls back to
    // the application's colours.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour, Qt::SolidPattern));
    box->setPalette(palette);
}

void PasswordForm::keypadInto(QWidget *dialog, QLineEdit *field)
{
    QString text;
    const QString title = dialog->windowTitle() +
                          QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard");
    if (WizardPrompter::instance()->keypad(dialog, title, &text))
        field->setText(text);
}

void PasswordForm::passwordChanged()
{
    m_rules.evaluate(m_w.password->text(), m_w.retyped->text());
    if (m_w.strengthBar)
        m_w.strengthBar->setStrength(m_rules.strength());
    show(true);
}

void PasswordForm::retypedChanged()
{
    m_rules.evaluateMatch(m_w.password->text(), m_w.retyped->text());
    // show(false) leaves the rule boxes as they are, since only the match changed.
    show(false);
}

void PasswordForm::ruleSwitched(PasswordRules::Rule rule, int state)
{
    // Any non-zero check state puts the rule in force.
    const bool inForce = state != 0;
    m_rules.setRuleInForce(rule, inForce, m_w.password->text(), m_w.retyped->text());
    // Switching a rule off leaves the strength bar as it was; switching one on re-evaluates and so
    // refreshes it.
    if (inForce && m_w.strengthBar)
        m_w.strengthBar->setStrength(m_rules.strength());
    show(true);
}

void PasswordForm::show(bool boxes)
{
    if (boxes) {
        for (int i = 0; i < PasswordRules::RuleCount; ++i) {
            if (!m_w.boxes[i])
                continue;
            const bool red = m_rules.colour(PasswordRules::Rule(i)) == PasswordRules::Red;
            setCheckBoxColor(m_w.boxes[i], red ? QColor(Qt::red) : QColor(Qt::black));
        }
    }
    if (m_w.mismatch)
        m_w.mismatch->setText(m_rules.mismatchText());
    if (m_w.action)
        m_w.action->setEnabled(m_rules.isValid());
}
