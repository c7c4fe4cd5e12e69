/*
 * Licence dialog for this program alone; ticking the box restyles Next, and Next accepts only
 * while the box is checked, so clicking it otherwise does nothing.
 */
#include "wizards/eula.h"

#include "ui_eula.h"

#include "browser/iconprovider.h"
#include "wizards/licenceballoon.h"

eula::eula(QWidget *parent) : QDialog(parent), ui(new Ui::eula)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->label->setPixmap(IconProvider::fromFile(":/res/vt_logo.png"));
}

eula::~eula()
{
    delete ui;
}

void eula::on_checkBox_stateChanged(int state)
{
    ui->btnNext->setStyleSheet(LicenceBalloon::swap(ui->btnNext->styleSheet(), state != 0));
}

void eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}
