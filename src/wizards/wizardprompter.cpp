/*
 * Gives the setup wizards their modal prompts through the program's own dialogs. instance()
 * returns the installed prompter, or a default one that lives for the whole program. Each method
 * builds its dialog on the stack, runs it with exec() and turns the result into a bool or a filled
 * string.
 */
#include "wizards/wizardprompter.h"

#include "dialogs/qelinputdialog.h"
#include "dialogs/qelmessagebox.h"
#include "dialogs/vir_keypad_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace
{
WizardPrompter defaultPrompter;
// Null means that no prompter is installed and the default one is used.
WizardPrompter *current = nullptr;
} // namespace

WizardPrompter::~WizardPrompter() = default;

WizardPrompter *WizardPrompter::instance()
{
    return current ? current : &defaultPrompter;
}

void WizardPrompter::setInstance(WizardPrompter *prompter)
{
    current = prompter;
}

bool WizardPrompter::question(QWidget *parent, const QString &title, const QString &text)
{
    QELMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                      parent);
    // The Ok and Cancel roles are only relabelled, so the result is still compared with
    // QMessageBox::Ok.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", " Yes "));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", " No "));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool WizardPrompter::password(QWidget *parent, const QString &title, const QString &label,
                              QString *text)
{
    QELInputDialog dialog(parent, title, label, QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    // On cancel *text is not touched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

bool WizardPrompter::keypad(QWidget *parent, const QString &title, QString *text)
{
    Vir_KeyPad_Dialog dialog(parent);
    dialog.setWindowTitle(title);
    // As with password, a cancelled keypad leaves *text as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.getPassword();
    return true;
}

void WizardPrompter::warning(QWidget *parent, const QString &title, const QString &text)
{
    QELMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void WizardPrompter::information(QWidget *parent, const QString &title, const QString &text)
{
    QELMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}
