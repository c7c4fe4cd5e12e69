// The copy-progress window driven as the extraction of a drop drives it:
// from a worker thread, in order, without waiting.

#include <QtTest>

#include <QtConcurrent>
#include <string>

#include "platform/copyprogresswindow.h"

class TestCopyProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: before the first launch nothing is made or changed.
    void callsBeforeLaunchDoNothing()
    {
        setupProgressLabel("early");
        setupProgressbar(40);
        closeProgressWindow();
        QCoreApplication::processEvents();
        QVERIFY(!CopyProgressWindow::instance());
    }

    // A whole batch and the start of the next one, called from a worker
    // thread: the window sees the calls in order, so the second launch
    // leaves it shown with an empty label and bar.
    void workerThreadCallsKeepTheirOrder()
    {
        QtConcurrent::run([] {
            launchProgressWindow();
            setupProgressLabel("first.txt");
            setupProgressbar(50);
            setupProgressbar(100);
            closeProgressWindow();
        }).waitForFinished();
        QCoreApplication::processEvents();
        CopyProgressWindow *w = CopyProgressWindow::instance();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->labelText(), QString("Copying File 'first.txt'"));
        QCOMPARE(w->value(), 100);
        QCOMPARE(w->windowTitle(), QString("Copy File"));
        QCOMPARE(w->size(), QSize(400, 70));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));

        QtConcurrent::run([] {
            launchProgressWindow();
            setupProgressLabel("second.txt");
            setupProgressbar(30);
            launchProgressWindow();
        }).waitForFinished();
        QCoreApplication::processEvents();
        QCOMPARE(CopyProgressWindow::instance(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->labelText(), QString());
        QCOMPARE(w->value(), 0);
        closeProgressWindow();
        QCoreApplication::processEvents();
        QVERIFY(!w->isVisible());
    }

    void namesShownVerbatim_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("percent") << "50%";
        QTest::newRow("placeholder") << "%1 and %2";
        QTest::newRow("apostrophe") << "it's";
        QTest::newRow("non-latin") << QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac.txt");
    }
    // The name is the argument of the text, never its pattern, and the
    // caller's buffer may go right after the call.
    void namesShownVerbatim()
    {
        QFETCH(QString, name);
        launchProgressWindow();
        {
            auto *buffer = new std::string(name.toStdString());
            setupProgressLabel(buffer->c_str());
            std::fill(buffer->begin(), buffer->end(), 'x');
            delete buffer;
        }
        QCoreApplication::processEvents();
        QCOMPARE(CopyProgressWindow::instance()->labelText(), "Copying File '" + name + "'");
        closeProgressWindow();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestCopyProgressWindow)
#include "tst_copyprogresswindow.moc"
