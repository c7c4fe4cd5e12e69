#pragma once
// A text, number or password prompt that reports the user's input through
// userAction().

#include <QInputDialog>

class QELInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    QELInputDialog(QWidget *parent, const QString &title, const QString &label,
                   QInputDialog::InputMode mode = QInputDialog::TextInput);

protected:
    bool event(QEvent *e) override;

signals:
    void userAction();

public slots:
    void On_UserAction();
};
