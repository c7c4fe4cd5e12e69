#pragma once
// Base of the program's own form dialogs: reports the user's input through
// userAction() so that the opener can restart the inactivity timer (see
// DialogSession for the wiring).

#include <QDialog>

class QELDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QELDialog(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

signals:
    void userAction();

public slots:
    // Subclasses route their own widgets' signals here (editing finished,
    // button released, ...) and nested dialogs' userAction() as well.
    void On_UserAction();
};
