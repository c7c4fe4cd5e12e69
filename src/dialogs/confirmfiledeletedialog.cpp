/*
 * Shows the yes/no question before deletion, with a do-not-ask tick box. confirm() is the entry
 * point. It returns true without asking when Settings/DoNotAsk is already true. Otherwise it runs
 * the dialog through DialogSession so that an owner's lock rejects it, and it stores DoNotAsk only
 * after Yes with the box ticked.
 */
#include "dialogs/confirmfiledeletedialog.h"

#include "ui_confirmfiledeletedialog.h"

#include "dialogs/dialogsession.h"
#include "dialogs/dialogsettings.h"
#include "dialogs/dialogsizing.h"

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : QELDialog(parent), ui(new Ui::ConfirmFileDeleteDialog)
{
    ui->setupUi(this);
    // Removes the title-bar help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    DialogSizing::fitButton(ui->btnYes);
    DialogSizing::fitButton(ui->btnNo);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog()
{
    delete ui;
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
    close();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}

bool ConfirmFileDeleteDialog::getDoNotCheck() const
{
    return ui->chkDoNotAsk->isChecked();
}

void ConfirmFileDeleteDialog::saveSetting()
{
    DialogSettings::store(QStringLiteral("Settings"), QStringLiteral("DoNotAsk"), true);
}

bool ConfirmFileDeleteDialog::confirm(QWidget *parent, QObject *owner)
{
    if (DialogSettings::value(QStringLiteral("Settings"), QStringLiteral("DoNotAsk"), false)
            .toBool())
        return true;

    ConfirmFileDeleteDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "%1 - Confirm file delete")
                              .arg(QStringLiteral("Vantrel\u2122")));
    if (DialogSession::exec(&dialog, owner, DialogSession::CloseOnLock) != QDialog::Accepted)
        return false;
    if (dialog.getDoNotCheck())
        dialog.saveSetting();
    return true;
}
