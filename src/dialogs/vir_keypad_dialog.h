#pragma once
// An on-screen keypad for entering a password by clicking keys instead of
// typing: 78 keys in three blocks (digits, letters, symbols) whose places are
// shuffled after every click, a masked read-only field that collects the
// characters, Backspace, Shift, Reset, a plain-text switch and a security
// level slider (kept in Settings/Vkey).
//
// The layout is drawn from the system's secure random source, so it cannot
// be predicted from the time or from earlier layouts.

#include <QDialog>

namespace Ui
{
class Vir_KeyPad_Dialog;
}
class QAbstractButton;
class QButtonGroup;
class PushButton;

class Vir_KeyPad_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Vir_KeyPad_Dialog(QWidget *parent = nullptr);
    ~Vir_KeyPad_Dialog() override;

    QString getPassword() const;

    void init_Keypad();
    void random_Keypad();

    // The symbols of the symbol block, in their fixed order.
    static QString symbols();

    // For the owner's tests: the keys of each block.
    QList<PushButton *> digitKeys() const;
    QList<PushButton *> letterKeys() const;
    QList<PushButton *> symbolKeys() const;

signals:
    void userAction();

public slots:
    void on_buttonClicked(QAbstractButton *button);
    void on_btnBackSpace_clicked();
    void on_btnShift_clicked();
    void on_brnReset_clicked();
    void on_checkBox_stateChanged(int state);
    void on_slide_SecureLevel_valueChanged(int value);

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void placeKeys(QButtonGroup *group);

    Ui::Vir_KeyPad_Dialog *ui;
    QButtonGroup *numGroup = nullptr;
    QButtonGroup *charGroup = nullptr;
    QButtonGroup *specialGroup = nullptr;
    bool shift = false;
};
