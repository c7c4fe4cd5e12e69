#pragma once

#include <QString>

class QWidget;

// Every modal question, message and password prompt of the setup wizards goes
// through one prompter, so that tests can answer them without a dialog ever
// waiting for a user. The default prompter shows the program's own dialogs.
class WizardPrompter
{
public:
    virtual ~WizardPrompter();

    // A question with the warning icon and the buttons " Yes " (default) and
    // " No " (escape). True for " Yes ".
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
    // A password prompt (password echo). False when cancelled; *text is then
    // left as it was.
    virtual bool password(QWidget *parent, const QString &title, const QString &label,
                          QString *text);
    // The on-screen keypad. False when cancelled.
    virtual bool keypad(QWidget *parent, const QString &title, QString *text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);

    // The prompter in use; never null.
    static WizardPrompter *instance();
    // Installs a prompter (not owned); null restores the default one.
    static void setInstance(WizardPrompter *prompter);
};
