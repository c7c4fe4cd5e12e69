#pragma once

#include <QWidget>

namespace TestSupport
{

// A stand-in for the window that owns the signed-in session: it has the
// signal appLocked() and the slot startTimeOut() that dialogs are wired to,
// and counts the activity reported to it.
class FakeWindow : public QWidget
{
    Q_OBJECT
public:
    int timeouts = 0;
    void lock() { emit appLocked(); }

signals:
    void appLocked();

public slots:
    void startTimeOut() { ++timeouts; }
};

} // namespace TestSupport
