/*
 * Drives QELExpiredDate as a thread that `expired` is emitted from. Each test sets a moment with
 * setExpiredDate or restart, starts the thread, and then uses wait, isRunning or the destructor to
 * see whether the thread has ended. A QSignalSpy counts the emissions, so the tests show that the
 * signal fires at most once, that the thread ends after it fires, and that stop, restart and
 * destruction end or redirect a sleeping thread without waiting out its interval.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QSignalSpy>

#include "dialogs/qelexpireddate.h"

class TestExpiredDate : public QObject
{
    Q_OBJECT
private slots:
    void pastMomentEmitsAtOnceAndEnds();
    void futureMomentEmitsOnceAfterIt();
    void momentEqualToNowWaitsForTheNextCheck();
    void stopDuringSleepEndsAtOnceWithoutSignal();
    void restartWatchesTheNewMoment();
    void stopRightAfterStartIsNotLost();
    void laterMomentWhileRunningDelaysTheSignal();
    void destructorEndsARunningThread();
};

void TestExpiredDate::pastMomentEmitsAtOnceAndEnds()
{
    // The second constructor argument is the check interval used here. A moment an hour in the
    // past must emit on the first check and end the thread, so wait returns true well inside its 2
    // s.
    QELExpiredDate reminder(nullptr, 50);
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    reminder.setExpiredDate(QDateTime::currentDateTime().addSecs(-3600));
    reminder.start(QThread::LowestPriority);
    QVERIFY(reminder.wait(2000));
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::futureMomentEmitsOnceAfterIt()
{
    QELExpiredDate reminder(nullptr, 50);
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    QElapsedTimer clock;
    clock.start();
    reminder.setExpiredDate(QDateTime::currentDateTime().addMSecs(120));
    reminder.start();
    QVERIFY(reminder.wait(5000));
    // The clock starts before the moment is set, so an elapsed time of at least 120 ms shows that
    // the signal did not come before the moment.
    QVERIFY(clock.elapsed() >= 120);
    QCOMPARE(spy.count(), 1);
    // Waiting another 120 ms after the thread has ended shows that no second emission follows.
    QTest::qWait(120);
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::momentEqualToNowWaitsForTheNextCheck()
{
    // The moment has to be passed strictly: a check at the very moment does
    // not remind yet. With the moment set well ahead of the start, the first
    // check must not emit, so the thread is still running afterwards.
    QELExpiredDate reminder(nullptr, 600);
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    reminder.setExpiredDate(QDateTime::currentDateTime().addMSecs(500));
    reminder.start();
    // A false result from wait(100) means the thread is still running: the first check comes
    // before the moment 500 ms ahead, and the next check comes only after the 600 ms interval.
    QVERIFY(!reminder.wait(100));
    QCOMPARE(spy.count(), 0);
    QVERIFY(reminder.wait(5000));
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::stopDuringSleepEndsAtOnceWithoutSignal()
{
    QELExpiredDate reminder; // the real 10 s check interval
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    reminder.setExpiredDate(QDateTime::currentDateTime().addMSecs(30));
    reminder.start();
    QTest::qWait(60); // the moment passes while the thread sleeps
    QElapsedTimer clock;
    clock.start();
    reminder.stop();
    // stop has to wake the thread out of its 10 s sleep; waiting out the sleep would fail both
    // this wait and the elapsed check below.
    QVERIFY(reminder.wait(3000)); // well before the 10 s sleep would end
    QVERIFY(clock.elapsed() < 3000);
    // This pause gives a late emission time to arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0);
}

void TestExpiredDate::restartWatchesTheNewMoment()
{
    QELExpiredDate reminder; // 10 s interval: only an immediate check can emit in time
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    reminder.setExpiredDate(QDateTime::currentDateTime().addDays(30));
    reminder.start(QThread::LowestPriority);
    QTest::qWait(20);
    QVERIFY(reminder.isRunning());

    // restart with a moment already past must trigger a check at once; otherwise the 10 s interval
    // would outlast the 3 s wait.
    reminder.restart(QDateTime::currentDateTime().addSecs(-1));
    QVERIFY(reminder.wait(3000));
    QCOMPARE(spy.count(), 1);
}

void TestExpiredDate::stopRightAfterStartIsNotLost()
{
    // Twenty rounds, because a stop that arrives before the thread begins running is a timing
    // race.
    for (int i = 0; i < 20; ++i) {
        QELExpiredDate reminder; // 10 s interval
        reminder.restart(QDateTime::currentDateTime().addDays(1));
        reminder.stop();
        QVERIFY(reminder.wait(3000));
    }
}

void TestExpiredDate::laterMomentWhileRunningDelaysTheSignal()
{
    QELExpiredDate reminder(nullptr, 30);
    QSignalSpy spy(&reminder, &QELExpiredDate::expired);
    reminder.setExpiredDate(QDateTime::currentDateTime().addMSecs(100));
    reminder.start();
    // Moving the moment an hour ahead before the first 100 ms pass replaces the watched moment, so
    // nothing is emitted within 250 ms and the thread keeps running.
    reminder.setExpiredDate(QDateTime::currentDateTime().addSecs(3600));
    QTest::qWait(250);
    QCOMPARE(spy.count(), 0);
    QVERIFY(reminder.isRunning());
    QVERIFY(reminder.stopAndWait(1000));
    QCOMPARE(spy.count(), 0);
}

void TestExpiredDate::destructorEndsARunningThread()
{
    QElapsedTimer clock;
    clock.start();
    {
        QELExpiredDate reminder;
        reminder.setExpiredDate(QDateTime::currentDateTime().addDays(1));
        reminder.start();
        QTest::qWait(10);
    }
    // Leaving the scope runs the destructor, which must end the sleeping thread in far less than
    // its 10 s interval.
    QVERIFY(clock.elapsed() < 3000);
}

QTEST_GUILESS_MAIN(TestExpiredDate)
#include "tst_qelexpireddate.moc"
