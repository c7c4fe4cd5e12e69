#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "dialogs/qelprogressdialog.h"

// The dialog with a clock that the test sets.
class ClockedProgress : public QELProgressDialog
{
public:
    qint64 now = 0;

protected:
    qint64 elapsedMs() const override { return now; }
};

class TestQELProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void estimates_data();
    void estimates();
    void rateMeasuredAndCarriedOver();
    void neverWrapsAround_data();
    void neverWrapsAround();
    void secondRemain_data();
    void secondRemain();
    void cancelAndReset();
    void itemPercent();
    void languageChange();

private:
    static QString text(QWidget *w, const char *name)
    {
        return w->findChild<QLabel *>(QLatin1String(name))->text();
    }
    static int bar(QWidget *w)
    {
        return w->findChild<QProgressBar *>(QStringLiteral("progBarMain"))->value();
    }
};

void TestQELProgressDialog::form()
{
    QELProgressDialog dlg;
    // Fixed at the designed size, or larger where the fonts need it.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QVERIFY(dlg.width() >= 410 && dlg.height() >= 125);
    QVERIFY(dlg.isModal());
    QVERIFY(dlg.windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(dlg.currentRate(), quint64(1500000));
    QCOMPARE(dlg.nextRateMeasurement(), quint64(20000));
}

void TestQELProgressDialog::estimates_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("remain");
    QTest::addColumn<quint64>("item");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("overall");
    QTest::addColumn<QString>("estimate");

    QTest::newRow("nothing to do") << quint64(0) << quint64(0) << quint64(0) << 0 << 100
                                   << "Estimated Time to Complete:    0 seconds";
    QTest::newRow("start, 30 MB left")
        << quint64(30000000) << quint64(30000000) << quint64(10000000) << 0 << 0
        << "Estimated Time to Complete:    21 seconds";
    QTest::newRow("half of the item") << quint64(40000000) << quint64(30000000) << quint64(10000000)
                                      << 50 << 37 << "Estimated Time to Complete:    17 seconds";
    QTest::newRow("minutes") << quint64(300000000) << quint64(300000000) << quint64(1000) << 0 << 0
                             << "Estimated Time to Complete:    3 minutes";
    QTest::newRow("all done") << quint64(1000) << quint64(1000) << quint64(1000) << 100 << 100
                              << "Estimated Time to Complete:    0 seconds";
}

// Within the first 20 s the estimate uses the starting rate of 1.5 MB/s.
void TestQELProgressDialog::estimates()
{
    QFETCH(quint64, total);
    QFETCH(quint64, remain);
    QFETCH(quint64, item);
    QFETCH(int, percent);
    QFETCH(int, overall);
    QFETCH(QString, estimate);

    ClockedProgress dlg;
    dlg.reset();
    dlg.now = 500;
    dlg.setTotalSize(total);
    dlg.setRemainSize(remain);
    dlg.setCurItemSize(item);
    dlg.setItemValue(percent);
    QCOMPARE(bar(&dlg), overall);
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("%1%").arg(overall));
    QCOMPARE(text(&dlg, "lblEstimate"), estimate);
}

void TestQELProgressDialog::rateMeasuredAndCarriedOver()
{
    ClockedProgress dlg;
    dlg.reset();
    dlg.setTotalSize(100000000);
    dlg.setRemainSize(50000000);
    dlg.setCurItemSize(1000);
    dlg.now = 20000; // not after the threshold yet
    dlg.setItemValue(0);
    QCOMPARE(dlg.currentRate(), quint64(1500000));

    dlg.now = 21500;
    dlg.setItemValue(0);
    QCOMPARE(dlg.currentRate(), quint64(2439000)); // 50,000,000 / 20,500, in thousands
    QCOMPARE(dlg.nextRateMeasurement(), quint64(25000));
    QCOMPARE(dlg.secondsRemaining(), 50000000 / 2439000 + 1);

    dlg.now = 24000; // below the new threshold: no new measurement
    dlg.setRemainSize(10000000);
    dlg.setItemValue(0);
    QCOMPARE(dlg.currentRate(), quint64(2439000));

    // The next operation starts with the rate carried over.
    dlg.reset();
    QCOMPARE(dlg.currentRate(), quint64(2439000));
    QCOMPARE(dlg.nextRateMeasurement(), quint64(20000));
    dlg.now = 100;
    dlg.setTotalSize(24390000);
    dlg.setRemainSize(24390000);
    dlg.setCurItemSize(1);
    dlg.setItemValue(0);
    QCOMPARE(dlg.secondsRemaining(), 11);

    // Fewer bytes than milliseconds: the measured rate is 0.
    dlg.reset();
    dlg.setTotalSize(10000);
    dlg.setRemainSize(5000);
    dlg.setCurItemSize(5000);
    dlg.now = 30000;
    dlg.setItemValue(0);
    QCOMPARE(dlg.currentRate(), quint64(0));
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    0 seconds"));
    dlg.setItemValue(100);
    QCOMPARE(text(&dlg, "lblEstimate"),
             QStringLiteral("Estimated Time to Complete:    -1 seconds"));
}

void TestQELProgressDialog::neverWrapsAround_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("remain");
    QTest::addColumn<quint64>("item");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("overall");
    QTest::addColumn<int>("seconds");

    // More of the item done than remains in the batch.
    QTest::newRow("item beyond remain")
        << quint64(1000) << quint64(10) << quint64(1000) << 100 << 100 << 0;
    // More remaining than the whole batch.
    QTest::newRow("remain beyond total")
        << quint64(1000) << quint64(5000) << quint64(10) << 0 << 0 << 1;
    // A percent beyond 100.
    QTest::newRow("percent 250") << quint64(1000) << quint64(1000) << quint64(1000) << 250 << 100
                                 << 0;
    // Huge sizes: no overflow in the products.
    QTest::newRow("huge") << (quint64(1) << 62) << (quint64(1) << 62) << (quint64(1) << 61) << 50
                          << 25 << int(std::numeric_limits<int>::max());
}

void TestQELProgressDialog::neverWrapsAround()
{
    QFETCH(quint64, total);
    QFETCH(quint64, remain);
    QFETCH(quint64, item);
    QFETCH(int, percent);
    QFETCH(int, overall);
    QFETCH(int, seconds);

    ClockedProgress dlg;
    dlg.reset();
    dlg.now = 100;
    dlg.setTotalSize(total);
    dlg.setRemainSize(remain);
    dlg.setCurItemSize(item);
    dlg.setItemValue(percent);
    QCOMPARE(bar(&dlg), overall);
    QCOMPARE(dlg.secondsRemaining(), seconds);
}

void TestQELProgressDialog::secondRemain_data()
{
    QTest::addColumn<quint64>("remain");
    QTest::addColumn<QString>("shown");
    // With the starting rate of 1.5 MB/s and nothing of the item done, the
    // estimate is remain / 1,500,000 + 1 seconds.
    QTest::newRow("0 s") << quint64(0) << "0 seconds";
    QTest::newRow("1 s") << quint64(1) << "1 seconds";
    QTest::newRow("59 s") << quint64(58 * 1500000) << "59 seconds";
    QTest::newRow("60 s") << quint64(59 * 1500000) << "1 minutes";
    QTest::newRow("150 s") << quint64(149 * 1500000) << "2 minutes";
    QTest::newRow("3599 s") << quint64(3598ull * 1500000) << "59 minutes";
    QTest::newRow("3600 s") << quint64(3599ull * 1500000) << "1 hours";
    QTest::newRow("7200 s") << quint64(7199ull * 1500000) << "2 hours";
}

void TestQELProgressDialog::secondRemain()
{
    QFETCH(quint64, remain);
    QFETCH(QString, shown);
    ClockedProgress dlg;
    dlg.reset();
    dlg.setTotalSize(20000ull * 1500000);
    dlg.setRemainSize(remain);
    dlg.setCurItemSize(0);
    dlg.setItemValue(0);
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    ") + shown);
}

void TestQELProgressDialog::cancelAndReset()
{
    QELProgressDialog dlg;
    dlg.reset();
    QSignalSpy spy(&dlg, &QELProgressDialog::canceled);
    dlg.show();
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(dlg.cancelRequested);
    dlg.cancel();
    QCOMPARE(spy.count(), 2);
    QVERIFY(dlg.cancelRequested);
    QVERIFY(dlg.isVisible()); // the dialog never closes itself

    dlg.setMainValue(77);
    dlg.setTaskInformation(QStringLiteral("Decrypting..."), QStringLiteral("a.txt"));
    dlg.reset();
    QVERIFY(!dlg.cancelRequested);
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("77%")); // kept
    QCOMPARE(text(&dlg, "lblInformation"), QString());
    QCOMPARE(text(&dlg, "lblFileName"), QString());
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    QCOMPARE(bar(&dlg), 0);
    dlg.close();
}

void TestQELProgressDialog::itemPercent()
{
    ClockedProgress dlg;
    dlg.reset();
    dlg.setTotalSize(1000);
    dlg.setRemainSize(1000);
    dlg.setCurItemSize(1000);
    dlg.setItemValue(42);
    QCOMPARE(text(&dlg, "lblFilePercent"), QString());
    dlg.setMainProgressVisible(true);
    dlg.setItemValue(42);
    QCOMPARE(text(&dlg, "lblFilePercent"), QStringLiteral(" (42%)"));
    QCOMPARE(bar(&dlg), 42);
}

void TestQELProgressDialog::languageChange()
{
    ClockedProgress dlg;
    dlg.reset();
    dlg.setTaskInformation(QStringLiteral("Decrypting..."), QStringLiteral("a.txt"));
    dlg.setMainValue(10);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dlg, &change);
    QCOMPARE(text(&dlg, "lblInformation"), QStringLiteral("Encrypting..."));
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("100%"));
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete: 0.00 minutes"));
}

QTEST_MAIN(TestQELProgressDialog)
#include "tst_qelprogressdialog.moc"
