#pragma once
// The question asked before the source files of a moving drop are deleted:
// "Are you sure you want to delete the file?", with a tick box that switches
// the question off for good (Settings/DoNotAsk).

#include "dialogs/qeldialog.h"

namespace Ui
{
class ConfirmFileDeleteDialog;
}

class ConfirmFileDeleteDialog : public QELDialog
{
    Q_OBJECT
public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool getDoNotCheck() const;
    // Stores Settings/DoNotAsk = true and writes the settings file at once.
    void saveSetting();

    // The whole question: true when the sources may be deleted. Asks only
    // while DoNotAsk is off; the dialog closes when the owner (an object
    // with the signal appLocked(); by default found from the parent) locks,
    // and then the answer is false. A Yes with the box ticked stores DoNotAsk.
    static bool confirm(QWidget *parent, QObject *owner = nullptr);

public slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    Ui::ConfirmFileDeleteDialog *ui;
};
