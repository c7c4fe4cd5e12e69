/*
 * The full constructor defaults to no buttons and a fixed-size dialog frame. Callers connect
 * userAction() to whatever restarts their inactivity timer, the same way as for the other dialogs
 * here.
 */
#pragma once
// A message box that reports the user's input through userAction().

#include <QMessageBox>

class QELMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit QELMessageBox(QWidget *parent = nullptr);
    QELMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                  QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

protected:
    bool event(QEvent *e) override;

signals:
    void userAction();

public slots:
    void On_UserAction();
};
