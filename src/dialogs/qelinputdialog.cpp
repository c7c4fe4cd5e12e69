/*
 * Sets the title, label and input mode at construction, and emits userAction() for each activity
 * event before QInputDialog handles it.
 */
#include "dialogs/qelinputdialog.h"

#include "dialogs/dialogsession.h"

QELInputDialog::QELInputDialog(QWidget *parent, const QString &title, const QString &label,
                               QInputDialog::InputMode mode)
    : QInputDialog(parent)
{
    setWindowTitle(title);
    setLabelText(label);
    setInputMode(mode);
}

bool QELInputDialog::event(QEvent *e)
{
    if (DialogSession::isActivityEvent(e->type()))
        emit userAction();
    return QInputDialog::event(e);
}

void QELInputDialog::On_UserAction()
{
    emit userAction();
}
