/*
 * Emits userAction() for each event DialogSession counts as activity, then lets QDialog handle the
 * event as usual.
 */
#include "dialogs/qeldialog.h"

#include "dialogs/dialogsession.h"

QELDialog::QELDialog(QWidget *parent) : QDialog(parent) {}

bool QELDialog::event(QEvent *e)
{
    if (DialogSession::isActivityEvent(e->type()))
        emit userAction();
    return QDialog::event(e);
}

void QELDialog::On_UserAction()
{
    emit userAction();
}
