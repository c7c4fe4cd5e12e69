/*
 * Runs and wires modal dialogs so that they follow an owner object, which is recognised by its
 * appLocked() signal. When the owner locks, the dialog is rejected. When asked, the dialog's
 * userAction() signal is connected to the owner's startTimeOut() slot. Connections use string
 * signatures after checking the meta-object, so any QObject with those members qualifies and a
 * missing member only drops that connection. exec() keeps its connections for one run, while
 * attach() makes lasting unique ones. A process-wide responder, if set, is called once the
 * dialog's loop is running and is given a timeout for dialogs it leaves open.
 */
#include "dialogs/dialogsession.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

namespace
{

const int kResponderTimeoutMs = 10000;

DialogSession::Responder &responderSlot()
{
    // A function-local static, constructed on the first call and shared by setResponder(),
    // hasResponder() and exec().
    static DialogSession::Responder responder;
    return responder;
}

bool hasSignal(const QObject *o, const char *normalized)
{
    // The signature must be in normalized form, for example "appLocked()" without spaces. A null
    // object yields false.
    return o && o->metaObject()->indexOfSignal(normalized) >= 0;
}

bool hasSlot(const QObject *o, const char *normalized)
{
    return o && o->metaObject()->indexOfSlot(normalized) >= 0;
}

} // namespace

// Receives the owner's appLocked() during one exec(): remembers that the lock
// came and closes the dialog.
class DialogSessionLockWatch : public QObject
{
    Q_OBJECT
public:
    explicit DialogSessionLockWatch(QDialog *dialog) : m_dialog(dialog) {}
    bool fired() const { return m_fired; }

public slots:
    void onLocked()
    {
        // The flag is set before reject(), so exec() returns Rejected whenever a lock came, even
        // if the dialog had finished another way.
        m_fired = true;
        if (m_dialog)
            m_dialog->reject();
    }

private:
    // QPointer becomes null if the dialog is deleted, so a late lock does not touch a destroyed
    // dialog.
    QPointer<QDialog> m_dialog;
    bool m_fired = false;
};

bool DialogSession::isActivityEvent(QEvent::Type type)
{
    switch (type) {
    // Only presses, key events and What's This mode count as activity; mouse moves and button
    // releases do not.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

QObject *DialogSession::findOwner(QObject *from)
{
    // The search includes the starting object itself and then walks up the parent chain; the
    // nearest object with appLocked() wins.
    for (QObject *o = from; o; o = o->parent()) {
        if (hasSignal(o, "appLocked()"))
            return o;
    }
    return nullptr;
}

bool DialogSession::attach(QDialog *dialog, QObject *owner, int wiring)
{
    if (!dialog)
        return false;
    if (!owner)
        owner = findOwner(dialog->parent());
    if (!hasSignal(owner, "appLocked()"))
        return false;
    if ((wiring & ReportActivity) && hasSignal(dialog, "userAction()") &&
        hasSlot(owner, "startTimeOut()"))
        QObject::connect(dialog, SIGNAL(userAction()), owner, SLOT(startTimeOut()),
                         Qt::UniqueConnection);
    // UniqueConnection keeps repeated attach() calls from stacking duplicate connections. These
    // connections stay until one of the objects is destroyed.
    if (wiring & CloseOnLock)
        QObject::connect(owner, SIGNAL(appLocked()), dialog, SLOT(reject()), Qt::UniqueConnection);
    return true;
}

int DialogSession::exec(QDialog *dialog, QObject *owner, int wiring)
{
    if (!dialog)
        return QDialog::Rejected;
    if (!owner)
        owner = findOwner(dialog->parent());

    QMetaObject::Connection activity;
    // The watch lives on the stack, so its lock connection ends when exec() returns. Routing the
    // lock through it lets exec() tell a lock apart from an ordinary rejection.
    DialogSessionLockWatch watch(dialog);
    if (hasSignal(owner, "appLocked()")) {
        if ((wiring & ReportActivity) && hasSignal(dialog, "userAction()") &&
            hasSlot(owner, "startTimeOut()"))
            activity = QObject::connect(dialog, SIGNAL(userAction()), owner, SLOT(startTimeOut()));
        if (wiring & CloseOnLock)
            QObject::connect(owner, SIGNAL(appLocked()), &watch, SLOT(onLocked()));
    }

    QPointer<QDialog> guard(dialog);
    if (responderSlot()) {
        // The responder is copied, so replacing it during the run does not affect this dialog.
        Responder responder = responderSlot();
        // A zero-delay timer fires only once dialog->exec() is running its loop. Because the
        // timer's context is the dialog, it is dropped if the dialog is deleted first.
        QTimer::singleShot(0, dialog, [guard, responder]() {
            if (!guard)
                return;
            responder(guard);
            // A responder that failed half-way must not leave the run
            // waiting for ever.
            if (guard && guard->isVisible()) {
                QTimer::singleShot(kResponderTimeoutMs, guard, [guard]() {
                    if (guard && guard->isVisible()) {
                        qWarning("DialogSession: the test responder left the dialog open");
                        guard->reject();
                    }
                });
            }
        });
    }
    const int result = dialog->exec();
    if (activity)
        QObject::disconnect(activity);
    if (watch.fired())
        return QDialog::Rejected;
    return result;
}

void DialogSession::setResponder(Responder responder)
{
    responderSlot() = std::move(responder);
}

bool DialogSession::hasResponder()
{
    return bool(responderSlot());
}

#include "dialogsession.moc"
