/*
 * Wraps the designer form that shows an offered version's release notes. The Update button accepts
 * the dialog and then emits Update(), so the dialog has already been told to close when the
 * connected slots run. Cancel only rejects.
 */
#include "update/updateavailabledialog.h"

#include "ui_updateavailabledialog.h"

#include <QEvent>

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    ui->btnUpdate->setText(tr("Update"));
    ui->btnCancel->setText(tr("Cancel"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::SetReleaseNotes(const QString &notes)
{
    ui->txtReleaseNotes->setText(notes);
}

QString UpdateAvailableDialog::releaseNotes() const
{
    return ui->txtReleaseNotes->toPlainText();
}

void UpdateAvailableDialog::accept()
{
    QDialog::accept();
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    // Accepting first settles the dialog's result before the signal's receivers start the update.
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
