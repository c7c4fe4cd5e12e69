#pragma once

#include "update/updatecheck.h"

#include <QDialog>
#include <functional>

namespace Ui
{
class UpdateConfigDialog;
}

// The update settings: how often the program checks for updates, and a
// check at once. OK leaves the chosen frequency in `frequency` for the
// opener to store.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT

public:
    // Runs one check: the result code of UpdateCheck, with the offer and the
    // kind of failure filled in.
    using Checker = std::function<int(UpdateOffer *offer, UpdateCheck::Failure *failure)>;

    // Checks the radio button of the stored frequency (absent: weekly).
    UpdateConfigDialog(QWidget *parent, const Checker &checker);
    ~UpdateConfigDialog() override;

    int frequency = 1;

signals:
    void confirmUpdate();

public slots:
    void accept() override;
    void onUpdate();
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::UpdateConfigDialog *ui;
    Checker m_checker;
};
