#pragma once
// Waits for the moment when the master password is due to be changed and
// emits expired() once it has passed. The main window starts it after a
// login and stops it at the next login attempt, at a lock, before a password
// change and at shutdown.
//
// The thread checks the moment at once when it starts and then every check
// interval (10 s unless a test gives a shorter one). Its sleep is a wait on a
// condition that stop() wakes, so a stopped reminder ends at once and can be
// started again with a new moment right away.

#include <QAtomicInt>
#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class QELExpiredDate : public QThread
{
    Q_OBJECT
public:
    explicit QELExpiredDate(QObject *parent = nullptr, int checkIntervalMs = 10000);
    ~QELExpiredDate() override;

    // May be called while the thread runs; the next check uses the new value.
    void setExpiredDate(const QDateTime &date);
    QDateTime getExpiredDate() const;

    // Asks a running thread to end without emitting; wakes its sleep.
    void stop();
    // stop(), then waits at most timeoutMs for the run to end. True when the
    // thread is no longer running.
    bool stopAndWait(unsigned long timeoutMs = 1000);
    // Stops a running reminder, sets the new moment and starts it again at
    // the lowest priority. Use this rather than start() after a stop().
    void restart(const QDateTime &date);

signals:
    void expired();

protected:
    void run() override;

private:
    mutable QMutex mutex;
    QWaitCondition wakeUp;
    QDateTime expiredDate;
    QAtomicInt stopRequested{0};
    const int checkInterval;
};
