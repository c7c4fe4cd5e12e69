/*
 * Both constructors pass straight to QMessageBox; each event DialogSession counts as activity
 * emits userAction() before QMessageBox handles it, and On_UserAction lets connected signals emit
 * it too.
 */
#include "dialogs/qelmessagebox.h"

#include "dialogs/dialogsession.h"

QELMessageBox::QELMessageBox(QWidget *parent) : QMessageBox(parent) {}

QELMessageBox::QELMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

bool QELMessageBox::event(QEvent *e)
{
    if (DialogSession::isActivityEvent(e->type()))
        emit userAction();
    return QMessageBox::event(e);
}

void QELMessageBox::On_UserAction()
{
    emit userAction();
}
