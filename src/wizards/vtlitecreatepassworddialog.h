#pragma once

#include <QDialog>

class PasswordForm;

namespace Ui
{
class VTLiteCreatePasswordDialog;
}

// The free edition's dialog for a new password: typed twice (or on the
// keypad), checked against the switchable rules, rated on the strength bar,
// with an optional hint. OK keeps the password and accepts; the opener
// decides what to do with it.
class VTLiteCreatePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VTLiteCreatePasswordDialog(QWidget *parent = nullptr);
    ~VTLiteCreatePasswordDialog() override;

    // The password kept by OK; empty unless the dialog was accepted.
    QString password;

    QString getPasswordHint() const;
    bool isValid() const;
    Ui::VTLiteCreatePasswordDialog *form() const { return ui; }

public slots:
    void accept() override;

    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_chk6Character_stateChanged(int state);
    void on_chkUpperLower_stateChanged(int state);
    void on_chkNumeric_stateChanged(int state);
    void on_chkSpecialCharacter_stateChanged(int state);
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::VTLiteCreatePasswordDialog *ui;
    PasswordForm *m_password = nullptr;
};
