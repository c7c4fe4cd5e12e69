#include <QtTest>

#include "core/localzone.h"

#include <QDateTime>
#include <QTimeZone>

#include <ctime>

// Pinning the zone must keep the meaning of every local date: the same zone,
// only read once.
class TestLocalZone : public QObject
{
    Q_OBJECT
private slots:
    void pinsTheSystemZone();
    void leavesASetZoneAlone();
};

namespace
{
// Seconds since the epoch of some local wall-clock times, summer and winter.
QList<qint64> localTimes()
{
    QList<qint64> out;
    for (const QDate &d : {QDate(2021, 1, 15), QDate(2021, 7, 15), QDate(1999, 12, 31)})
        out << QDateTime(d, QTime(12, 30), Qt::LocalTime).toSecsSinceEpoch();
    return out;
}
} // namespace

void TestLocalZone::pinsTheSystemZone()
{
    if (!QFile::exists(QStringLiteral("/etc/localtime")))
        QSKIP("this machine has no /etc/localtime");
    qunsetenv("TZ");
    tzset();
    const QList<qint64> before = localTimes();
    const QByteArray zoneBefore = QTimeZone::systemTimeZoneId();
    LocalZone::pin();
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(localTimes(), before);
    QCOMPARE(QTimeZone::systemTimeZoneId(), zoneBefore);
}

void TestLocalZone::leavesASetZoneAlone()
{
    for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Asia/Kolkata"), QByteArray()}) {
        qputenv("TZ", zone);
        tzset();
        const QList<qint64> before = localTimes();
        LocalZone::pin();
        QCOMPARE(qgetenv("TZ"), zone);
        QVERIFY(qEnvironmentVariableIsSet("TZ"));
        QCOMPARE(localTimes(), before);
    }
}

QTEST_GUILESS_MAIN(TestLocalZone)
#include "tst_localzone.moc"
