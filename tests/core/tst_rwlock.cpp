#include <QtTest>

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "core/rwlock.h"

namespace {

// Runs fn on a new thread and returns its result.
bool onOtherThread(const std::function<bool()> &fn)
{
    return std::async(std::launch::async, fn).get();
}

bool otherCanRead(RWLock &lock)
{
    return onOtherThread([&] {
        if (!lock.tryLockForRead(0))
            return false;
        lock.unlock();
        return true;
    });
}

bool otherCanWrite(RWLock &lock)
{
    return onOtherThread([&] {
        if (!lock.tryLockForWrite(0))
            return false;
        lock.unlock();
        return true;
    });
}

} // namespace

class TestRWLock : public QObject
{
    Q_OBJECT
private slots:
    void writerReentersForReading();
    void readerReleasedBeforeWriteLevel();
    void readersKeepWriterOut();
    void readLevelsAreRecursive();
    void writeLevelsAreRecursive();
    void readLevelIsNeverUpgraded();
    void negativeTimeoutWaits();
    void stress();
    void firstUseFromManyThreads();
};

void TestRWLock::writerReentersForReading()
{
    RWLock lock;
    QVERIFY(lock.tryLockForWrite(0));
    QVERIFY(lock.tryLockForRead(0)); // at once, without waiting for itself
    lock.unlock();
    // One level left: still held for writing.
    QVERIFY(!onOtherThread([&] { return lock.tryLockForRead(50); }));
    QVERIFY(!otherCanWrite(lock));
    lock.unlock();
    QVERIFY(otherCanRead(lock));
    QVERIFY(otherCanWrite(lock));
}

void TestRWLock::readerReleasedBeforeWriteLevel()
{
    // Whatever the order of the owner's levels, the re-entry goes first and
    // the last unlock() gives up the write lock.
    RWLock lock;
    QVERIFY(lock.tryLockForWrite(0));
    QVERIFY(lock.tryLockForRead(0));
    QVERIFY(lock.tryLockForWrite(0));
    QVERIFY(lock.tryLockForRead(0));
    for (int i = 0; i < 3; ++i) {
        lock.unlock();
        QVERIFY2(!otherCanRead(lock), qPrintable(QString::number(i)));
    }
    lock.unlock();
    QVERIFY(otherCanWrite(lock));
}

void TestRWLock::readersKeepWriterOut()
{
    RWLock lock;
    QSemaphore held, release;
    auto reader = [&] {
        const bool ok = lock.tryLockForRead(0);
        held.release();
        release.acquire();
        if (ok)
            lock.unlock();
        return ok;
    };
    auto r1 = std::async(std::launch::async, reader);
    auto r2 = std::async(std::launch::async, reader);
    held.acquire(2);

    QElapsedTimer timer;
    timer.start();
    const bool writerGotIn = onOtherThread([&] { return lock.tryLockForWrite(200); });
    const qint64 waited = timer.elapsed();
    const bool readerGotIn = otherCanRead(lock);

    // The readers are let go before anything is checked: a failed check
    // would otherwise wait for them for ever.
    release.release(2);
    QVERIFY(r1.get());
    QVERIFY(r2.get());
    QVERIFY(!writerGotIn);
    // It waited for its time-out rather than giving up early.
    QVERIFY2(waited >= 180, qPrintable(QString::number(waited)));
    // Readers do not exclude each other.
    QVERIFY(readerGotIn);
    QVERIFY(otherCanWrite(lock));
}

void TestRWLock::readLevelsAreRecursive()
{
    RWLock lock;
    QVERIFY(lock.tryLockForRead(0));
    QVERIFY(lock.tryLockForRead(0));
    lock.unlock();
    QVERIFY(!otherCanWrite(lock));
    lock.unlock();
    QVERIFY(otherCanWrite(lock));
}

void TestRWLock::writeLevelsAreRecursive()
{
    RWLock lock;
    QVERIFY(lock.tryLockForWrite(0));
    QVERIFY(lock.tryLockForWrite(0));
    lock.unlock();
    QVERIFY(!otherCanRead(lock));
    lock.unlock();
    QVERIFY(otherCanRead(lock));
}

void TestRWLock::readLevelIsNeverUpgraded()
{
    RWLock lock;
    QVERIFY(lock.tryLockForRead(0));
    // No upgrade and no self-deadlock: the time-out runs out.
    QVERIFY(!lock.tryLockForWrite(100));
    lock.unlock();
    QVERIFY(otherCanWrite(lock));
    // The failed attempt left nothing behind.
    QVERIFY(lock.tryLockForWrite(0));
    lock.unlock();
}

void TestRWLock::negativeTimeoutWaits()
{
    RWLock lock;
    QVERIFY(lock.tryLockForWrite(0));
    QSemaphore started;
    auto waiter = std::async(std::launch::async, [&] {
        started.release();
        const bool ok = lock.tryLockForRead(-1);
        if (ok)
            lock.unlock();
        return ok;
    });
    started.acquire();
    QThread::msleep(50);
    const std::future_status early = waiter.wait_for(std::chrono::milliseconds(0));
    lock.unlock();
    QVERIFY(waiter.get());
    // Still waiting while the lock was held.
    QCOMPARE(early, std::future_status::timeout);
}

void TestRWLock::stress()
{
    RWLock lock;
    QAtomicInt readers(0), writers(0), overlaps(0), done(0);
    int shared = 0;
    const int threads = 8;
    const int rounds = 2000;

    auto worker = [&](int seed) {
        quint32 x = 2463534242u + quint32(seed);
        for (int i = 0; i < rounds; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            if (x % 3 == 0) {
                if (!lock.tryLockForWrite(-1))
                    continue;
                if (writers.fetchAndAddOrdered(1) != 0 || readers.loadAcquire() != 0)
                    overlaps.ref();
                ++shared;
                // The writer reads too, and writes again, without waiting for itself.
                if (lock.tryLockForRead(0)) {
                    if (x % 2 && lock.tryLockForWrite(0)) {
                        ++shared;
                        lock.unlock();
                    }
                    lock.unlock();
                }
                writers.deref();
                lock.unlock();
            } else {
                if (!lock.tryLockForRead(-1))
                    continue;
                readers.ref();
                if (writers.loadAcquire() != 0)
                    overlaps.ref();
                volatile int seen = shared;
                Q_UNUSED(seen);
                readers.deref();
                lock.unlock();
            }
        }
        done.ref();
    };

    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker, t);
    for (auto &t : pool)
        t.join();
    QCOMPARE(done.loadAcquire(), threads);
    QCOMPARE(overlaps.loadAcquire(), 0);
    QVERIFY(otherCanWrite(lock));
}

void TestRWLock::firstUseFromManyThreads()
{
    // Fresh locks taken by several threads at the same moment: one
    // underlying lock serves them all, so the writers still exclude each
    // other.
    constexpr int Threads = 6;
    constexpr int Rounds = 50;
    for (int round = 0; round < Rounds; ++round) {
        RWLock lock;
        int counter = 0; // guarded by the write level only
        std::promise<void> go;
        std::shared_future<void> start = go.get_future().share();
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&lock, &counter, start] {
                start.wait();
                for (int i = 0; i < 200; ++i) {
                    if (!lock.tryLockForWrite(-1))
                        return;
                    const int seen = counter;
                    std::this_thread::yield();
                    counter = seen + 1;
                    lock.unlock();
                }
            });
        }
        go.set_value();
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(counter, Threads * 200);
    }
}

QTEST_GUILESS_MAIN(TestRWLock)
#include "tst_rwlock.moc"
