#include "dialogs/qelexpireddate.h"

#include "core/qellogger.h"

QELExpiredDate::QELExpiredDate(QObject *parent, int checkIntervalMs)
    : QThread(parent), expiredDate(QDateTime::currentDateTime()),
      checkInterval(checkIntervalMs > 0 ? checkIntervalMs : 10000)
{
}

QELExpiredDate::~QELExpiredDate()
{
    if (!stopAndWait(1000))
        QELLOG(Error) << "PasswordExpire thread failed to terminate";
}

void QELExpiredDate::setExpiredDate(const QDateTime &date)
{
    QMutexLocker lock(&mutex);
    expiredDate = date;
    // A running check picks the new moment at its next wake-up; waking it
    // now would only make it check earlier, which changes nothing.
}

QDateTime QELExpiredDate::getExpiredDate() const
{
    QMutexLocker lock(&mutex);
    return expiredDate;
}

void QELExpiredDate::stop()
{
    QMutexLocker lock(&mutex);
    stopRequested.storeRelease(1);
    wakeUp.wakeAll();
}

bool QELExpiredDate::stopAndWait(unsigned long timeoutMs)
{
    if (!isRunning())
        return true;
    stop();
    return wait(timeoutMs);
}

void QELExpiredDate::restart(const QDateTime &date)
{
    if (!stopAndWait(1000))
        QELLOG(Error) << "PasswordExpire thread failed to terminate";
    {
        QMutexLocker lock(&mutex);
        expiredDate = date;
        stopRequested.storeRelease(0);
    }
    start(QThread::LowestPriority);
}

void QELExpiredDate::run()
{
    // The stop request is cleared by restart() (and the constructor), never
    // here: a stop() that comes between start() and the first instruction of
    // the run must not be lost.
    QMutexLocker lock(&mutex);
    for (;;) {
        if (stopRequested.loadAcquire())
            return;
        if (expiredDate < QDateTime::currentDateTime()) {
            lock.unlock();
            emit expired();
            return;
        }
        wakeUp.wait(&mutex, static_cast<unsigned long>(checkInterval));
        if (stopRequested.loadAcquire())
            return;
    }
}
