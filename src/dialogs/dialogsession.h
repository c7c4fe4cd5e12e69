#pragma once
// Links the dialogs of the signed-in session to the window that owns the
// session, without the dialogs knowing that window.
//
// An "owner" is any QObject that has the signal appLocked() (emitted when the
// program locks) and, optionally, the slot startTimeOut() (restarts the
// inactivity timer). The main window has both; tests use a small stand-in.
// A dialog is anything derived from QDialog; its activity signal, when it has
// one, is userAction().
//
// Openers call DialogSession::exec() in place of QDialog::exec(): the dialog
// reports its activity to the owner while it runs, closes when the owner
// locks, and the result is Rejected whenever the lock came while it was open,
// so that the caller acts on its answer only while the program is unlocked.

#include <QDialog>
#include <QEvent>
#include <functional>

class DialogSession
{
public:
    enum Wiring {
        None = 0,
        ReportActivity = 1, // userAction() -> owner's startTimeOut()
        CloseOnLock = 2,    // owner's appLocked() -> reject()
        ActivityAndLock = ReportActivity | CloseOnLock
    };

    // The input events that count as user activity: mouse press and double
    // click (also in the window frame), key press and release, and the
    // What's This mode.
    static bool isActivityEvent(QEvent::Type type);

    // The nearest object, from 'from' up through its parents, that has the
    // signal appLocked(); nullptr when there is none.
    static QObject *findOwner(QObject *from);

    // Connects the dialog to the owner for as long as both live. A null owner
    // is looked up from the dialog's parent. Returns false when no owner with
    // appLocked() was found (nothing is connected then).
    static bool attach(QDialog *dialog, QObject *owner = nullptr, int wiring = ActivityAndLock);

    // Runs the dialog modally, wired as above for the duration of the run
    // only. Returns QDialog::Rejected when the owner locked while the dialog
    // was open, else the dialog's own result.
    static int exec(QDialog *dialog, QObject *owner = nullptr, int wiring = ActivityAndLock);

    // Test seam: when set, every exec() calls the responder once the dialog
    // is shown and its modal loop runs. The responder answers the dialog the
    // way a user would (clicks, keys, accept(), reject()) or arranges for a
    // later answer. A dialog still open 10 s after the responder returned is
    // rejected, so that a failing test cannot hang. Set an empty function to
    // switch the seam off.
    using Responder = std::function<void(QDialog *)>;
    static void setResponder(Responder responder);
    static bool hasResponder();
};
