#pragma once
// A WizardPrompter for tests: answers questions, password prompts and the
// keypad from queues and records every text shown, so that no dialog ever
// waits for a user. An empty queue answers " No " / Cancel.

#include "wizards/wizardprompter.h"

#include <QQueue>
#include <QStringList>

class ScriptedPrompter : public WizardPrompter
{
public:
    ScriptedPrompter() { WizardPrompter::setInstance(this); }
    ~ScriptedPrompter() override { WizardPrompter::setInstance(nullptr); }

    QQueue<bool> answers;        // questions
    QQueue<QString> passwords;   // password prompts; a null string cancels
    QQueue<QString> keypadTexts; // keypad; a null string cancels
    QStringList questions, warnings, informations, keypadTitles;
    int passwordPrompts = 0;

    bool question(QWidget *, const QString &, const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? false : answers.dequeue();
    }
    bool password(QWidget *, const QString &, const QString &, QString *text) override
    {
        ++passwordPrompts;
        if (passwords.isEmpty())
            return false;
        const QString p = passwords.dequeue();
        if (p.isNull())
            return false;
        *text = p;
        return true;
    }
    bool keypad(QWidget *, const QString &title, QString *text) override
    {
        keypadTitles << title;
        if (keypadTexts.isEmpty())
            return false;
        const QString p = keypadTexts.dequeue();
        if (p.isNull())
            return false;
        *text = p;
        return true;
    }
    void warning(QWidget *, const QString &, const QString &text) override { warnings << text; }
    void information(QWidget *, const QString &, const QString &text) override
    {
        informations << text;
    }
    QStringList messages() const { return warnings + informations; }
};

#include <QWidget>

// A named widget of a form; fails loudly when the form lacks it.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(w, "child", name);
    return w;
}
