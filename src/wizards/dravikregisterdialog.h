#pragma once

#include <QDialog>

namespace Ui
{
class DravikRegisterDialog;
}

// The partner edition's welcome page.
class DravikRegisterDialog : public QDialog
{
    Q_OBJECT

public:
    // The text argument is not used.
    DravikRegisterDialog(QString &text, QWidget *parent = nullptr);
    ~DravikRegisterDialog() override;

    Ui::DravikRegisterDialog *form() const { return ui; }

public slots:
    void on_btnNext_clicked();

private:
    Ui::DravikRegisterDialog *ui;
};
