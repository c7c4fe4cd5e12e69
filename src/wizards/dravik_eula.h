#pragma once

#include <QDialog>

namespace Ui
{
class dravik_eula;
}

// A licence step showing the partner's licence together with the agreement for this program as
// supplied to the partner. Next accepts only while "I accept the license terms" is ticked; the tick
// turns Next's balloon from grey to green.
class dravik_eula : public QDialog
{
    Q_OBJECT

public:
    explicit dravik_eula(QWidget *parent = nullptr);
    ~dravik_eula() override;

    Ui::dravik_eula *form() const { return ui; }

public slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui::dravik_eula *ui;
};
