#pragma once

#include <QDialog>

namespace Ui
{
class eula;
}

// A licence step showing this program's own licence. Next accepts only
// while "I accept the license terms" is ticked; the tick turns Next's balloon
// from grey to green.
class eula : public QDialog
{
    Q_OBJECT

public:
    explicit eula(QWidget *parent = nullptr);
    ~eula() override;

    Ui::eula *form() const { return ui; }

public slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui::eula *ui;
};
