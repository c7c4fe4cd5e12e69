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
    void escapeIsCancel();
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
    QCOMPARE(dlg.nextRateMeasurement(), quint64(1000));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Vantrel") + QChar(0x2122));
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("0%"));
    QCOMPARE(bar(&dlg), 0);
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

// Within the first second the estimate uses the starting rate of 1.5 MB/s.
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

// The rate is the bytes done over the time since reset(), measured from the
// first second on and again every half second: a 4 GB batch that runs at
// 300 MB/s shows seconds, not the starting rate's 45 minutes.
void TestQELProgressDialog::rateMeasuredAndCarriedOver()
{
    ClockedProgress dlg;
    dlg.reset();
    const quint64 total = 4000000000ull;
    dlg.setTotalSize(total);
    dlg.setRemainSize(total);
    dlg.setCurItemSize(total);
    dlg.now = 999; // not measured yet: the starting rate
    dlg.setItemValue(5);
    QCOMPARE(dlg.currentRate(), quint64(1500000));
    QCOMPARE(dlg.secondsRemaining(), int(3800000000ull / 1500000) + 1);

    dlg.now = 2000; // 10% = 400 MB in 2 s
    dlg.setItemValue(10);
    QCOMPARE(dlg.currentRate(), quint64(200000000));
    QCOMPARE(dlg.secondsRemaining(), 3600000000 / 200000000 + 1);
    QCOMPARE(text(&dlg, "lblEstimate"),
             QStringLiteral("Estimated Time to Complete:    19 seconds"));
    QCOMPARE(dlg.nextRateMeasurement(), quint64(2500));

    dlg.now = 2400; // within the interval: the rate stands
    dlg.setItemValue(20);
    QCOMPARE(dlg.currentRate(), quint64(200000000));

    dlg.now = 4000; // 50% in 4 s: the rate follows the transfer
    dlg.setItemValue(50);
    QCOMPARE(dlg.currentRate(), quint64(500000000));
    QCOMPARE(dlg.secondsRemaining(), 5);
    QCOMPARE(bar(&dlg), 50);
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("50%"));

    // The next batch starts with the rate carried over.
    dlg.reset();
    QCOMPARE(dlg.currentRate(), quint64(500000000));
    QCOMPARE(dlg.nextRateMeasurement(), quint64(1000));
    QCOMPARE(bar(&dlg), 0);
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("0%"));

    // Nothing done after a second: no rate of 0 and no negative estimate.
    dlg.setTotalSize(10000);
    dlg.setRemainSize(10000);
    dlg.setCurItemSize(10000);
    dlg.now = 30000;
    dlg.setItemValue(0);
    QCOMPARE(dlg.currentRate(), quint64(500000000));
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    1 seconds"));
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
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("0%")); // as the bar
    QCOMPARE(text(&dlg, "lblInformation"), QString());
    QCOMPARE(text(&dlg, "lblFileName"), QString());
    QCOMPARE(text(&dlg, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    QCOMPARE(bar(&dlg), 0);
    dlg.close();
}

// One percent is shown, the batch's: on the bar and in the label beside it,
// whether the batch has one file or many.
void TestQELProgressDialog::itemPercent()
{
    ClockedProgress dlg;
    dlg.reset();
    dlg.setTotalSize(2000);
    dlg.setRemainSize(2000);
    dlg.setCurItemSize(1000);
    for (bool several : {false, true}) {
        dlg.setMainProgressVisible(several);
        dlg.setItemValue(42);
        QCOMPARE(text(&dlg, "lblFilePercent"), QString());
        QCOMPARE(bar(&dlg), 21);
        QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("21%"));
    }
}

// Escape (and a rejection) is Cancel: the batch is asked to stop and
// the dialog stays until the batch closes it; the batch's own close()
// cancels nothing.
void TestQELProgressDialog::escapeIsCancel()
{
    QELProgressDialog dlg;
    dlg.reset();
    QSignalSpy spy(&dlg, &QELProgressDialog::canceled);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(spy.count(), 1);
    QVERIFY(dlg.cancelRequested);
    QVERIFY(dlg.isVisible());

    dlg.reset();
    dlg.reject(); // what a parent's Escape handling or a lock would do
    QCOMPARE(spy.count(), 2);
    QVERIFY(dlg.isVisible());

    dlg.reset();
    dlg.close();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(spy.count(), 2);
    QVERIFY(!dlg.cancelRequested);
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
    QCOMPARE(text(&dlg, "lblPercent"), QStringLiteral("10%")); // still the bar's
    QCOMPARE(bar(&dlg), 10);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Vantrel") + QChar(0x2122));
}

QTEST_MAIN(TestQELProgressDialog)
#include "tst_qelprogressdialog.moc"
