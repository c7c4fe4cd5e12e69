#pragma once

#include <QMutex>
#include <QReadWriteLock>
#include <QThread>

#include <atomic>

// A read/write lock that the thread holding the write lock may also take for
// reading, any number of times, without waiting for itself. Every item of the
// item tree owns one.
//
// Time-outs are in milliseconds as for QReadWriteLock: negative waits without
// limit, 0 tries once. Every successful tryLock call is matched by exactly one
// unlock() from the same thread. A read level is never upgraded: a thread that
// holds only read levels and asks for the write level waits out its time-out
// and gets false.
class RWLock
{
public:
    RWLock();
    ~RWLock();

    bool tryLockForRead(int timeout);
    bool tryLockForWrite(int timeout);
    void unlock();

private:
    Q_DISABLE_COPY(RWLock)

    // The underlying lock, recursive, made on first use: a recursive
    // QReadWriteLock allocates its state at once, and most items of a large
    // tree are never locked.
    QReadWriteLock *lock();
    std::atomic<QReadWriteLock *> m_lock{nullptr};
    Qt::HANDLE m_owner = nullptr;  // thread that holds the write lock
    int m_count = 0;               // levels held, re-entries included
    int m_reentries = 0;           // read levels the owner took without the underlying lock
    QMutex m_guard;                // protects the three fields above
};
