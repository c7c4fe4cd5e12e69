#pragma once
// A small window asking the user to wait for a backup to finish before
// quitting or ejecting the flash drive.

#include <QDialog>

namespace Ui
{
class PleaseWaitDialog;
}

class PleaseWaitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PleaseWaitDialog(QWidget *parent = nullptr);
    ~PleaseWaitDialog() override;

private:
    Ui::PleaseWaitDialog *ui;
};
