#include "dialogs/pleasewaitdialog.h"

#include "ui_pleasewaitdialog.h"

#include <QLayout>

PleaseWaitDialog::PleaseWaitDialog(QWidget *parent) : QDialog(parent), ui(new Ui::PleaseWaitDialog)
{
    ui->setupUi(this);
    // The designed height holds one line; make room for the whole wrapped text.
    if (layout()->hasHeightForWidth()) {
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    }
}

PleaseWaitDialog::~PleaseWaitDialog()
{
    delete ui;
}
