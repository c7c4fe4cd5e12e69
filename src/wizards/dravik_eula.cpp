/*
 * Licence dialog that shows two agreement texts in one browser; the check box only restyles Next,
 * and Next checks the box itself before accepting.
 */
#include "wizards/dravik_eula.h"

#include "ui_dravik_eula.h"

#include "browser/iconprovider.h"
#include "wizards/licenceballoon.h"

dravik_eula::dravik_eula(QWidget *parent) : QDialog(parent), ui(new Ui::dravik_eula)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->label_6->setPixmap(IconProvider::fromFile(":/res/contract_32.png"));
    // One browser shows the partner's agreement followed by ours.
    ui->txtVT_EULA->hide();
    ui->txtDRVK_EULA->setHtml(ui->txtDRVK_EULA->toHtml() + ui->txtVT_EULA->toHtml());
}

dravik_eula::~dravik_eula()
{
    delete ui;
}

void dravik_eula::on_checkBox_stateChanged(int state)
{
    // LicenceBalloon::swap receives the current style sheet and whether the box is ticked, where
    // any nonzero state counts as ticked.
    ui->btnNext->setStyleSheet(LicenceBalloon::swap(ui->btnNext->styleSheet(), state != 0));
}

void dravik_eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}
