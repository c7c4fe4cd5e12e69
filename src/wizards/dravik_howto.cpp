/*
 * Shows the how-to page and keeps its "Do not show again" box in step with the caller's flag and
 * the settings; showHowTo builds, shows and reads back the page in one call.
 */
#include "wizards/dravik_howto.h"

#include "ui_dravik_howto.h"

#include "browser/iconprovider.h"
#include "core/qelsettings.h"

#include <QCoreApplication>

dravik_howto::dravik_howto(QWidget *parent) : QDialog(parent), ui(new Ui::dravik_howto)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->label_6->setPixmap(IconProvider::fromFile(":/res/folder_lock_32.png"));
    ui->label->setPixmap(QPixmap(":/res/vt_logo.png"));
}

dravik_howto::~dravik_howto()
{
    delete ui;
}

void dravik_howto::setDoNotShow(bool doNotShow)
{
    ui->checkBox->setChecked(doNotShow);
}

bool dravik_howto::getDoNotShow() const
{
    return ui->checkBox->isChecked();
}

void dravik_howto::on_btnNext_clicked()
{
    accept();
}

int dravik_howto::showHowTo(bool &doNotShow, QELSettings *settings, const Runner &runner)
{
    dravik_howto page;
    page.setWindowTitle(QStringLiteral("Vantrel") + QChar(0x2122) +
                        QCoreApplication::translate("MainWindow", " - How to"));
    page.setDoNotShow(doNotShow);
    // A runner replaces exec so the page can be answered without a user; any result other than
    // Accepted returns at once, with doNotShow and the settings untouched.
    const int result = runner ? runner(page) : page.exec();
    if (result != QDialog::Accepted)
        return result;
    const bool value = page.getDoNotShow();
    // Nothing is stored when the box was left as it was, for example true on entry and still
    // ticked on exit.
    if (value != doNotShow) {
        doNotShow = value;
        if (settings) {
            settings->beginGroup("Settings");
            settings->setValue("doNotShowHowTo", value);
            settings->endGroup();
            // The file is written only when setValue left the settings dirty.
            if (settings->isDirty())
                settings->write();
        }
    }
    return result;
}
