/*
 * Welcome dialog: sets its window flags and icon, and Next accepts it without further checks.
 */
#include "wizards/dravikregisterdialog.h"

#include "ui_dravikregisterdialog.h"

#include "browser/iconprovider.h"

DravikRegisterDialog::DravikRegisterDialog(QString &text, QWidget *parent)
    : QDialog(parent), ui(new Ui::DravikRegisterDialog)
{
    Q_UNUSED(text)
    ui->setupUi(this);
    // Shows the dialog as a tool window with a title bar and maximise and close buttons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->label_6->setPixmap(IconProvider::fromFile(":/res/folder_lock_32.png"));
}

DravikRegisterDialog::~DravikRegisterDialog()
{
    delete ui;
}

void DravikRegisterDialog::on_btnNext_clicked()
{
    accept();
}
