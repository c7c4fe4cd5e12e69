#include "rwlock.h"

// Lock order: the underlying lock may be held while the guard is taken, never
// the reverse. The guard is never held while waiting for the underlying lock.

RWLock::RWLock() = default;

RWLock::~RWLock()
{
    delete m_lock.load();
}

QReadWriteLock *RWLock::lock()
{
    QReadWriteLock *current = m_lock.load(std::memory_order_acquire);
    if (current)
        return current;
    auto *made = new QReadWriteLock(QReadWriteLock::Recursive);
    // Two threads may get here at once: one lock wins, the other is dropped.
    if (m_lock.compare_exchange_strong(current, made, std::memory_order_acq_rel))
        return made;
    delete made;
    return current;
}

bool RWLock::tryLockForRead(int timeout)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&m_guard);
        if (m_owner && m_owner == self) {
            // The writer reads its own data: count the level, don't ask the
            // underlying lock, which would make it wait for itself.
            ++m_count;
            ++m_reentries;
            return true;
        }
    }
    if (!lock()->tryLockForRead(timeout))
        return false;
    QMutexLocker locker(&m_guard);
    ++m_count;
    return true;
}

bool RWLock::tryLockForWrite(int timeout)
{
    const bool ok = lock()->tryLockForWrite(timeout);
    QMutexLocker locker(&m_guard);
    if (ok) {
        ++m_count;
        m_owner = QThread::currentThreadId();
    }
    return ok;
}

void RWLock::unlock()
{
    bool reentry = false;
    {
        QMutexLocker locker(&m_guard);
        // Re-entry levels go first, so the owner gives up the write lock with
        // its last unlock() whatever the order it took its levels in.
        if (m_reentries > 0) {
            --m_reentries;
            reentry = true;
        }
        if (m_count > 0)
            --m_count;
        if (m_count == 0)
            m_owner = nullptr;
    }
    if (!reentry)
        lock()->unlock();
}
