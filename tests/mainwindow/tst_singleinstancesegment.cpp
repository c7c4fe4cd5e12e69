// The shared-memory segment of the single-instance application.

#include <QtTest>

#include <QUuid>

#include "mainwindow/singleinstancesegment.h"

class tst_singleinstancesegment : public QObject
{
    Q_OBJECT

private:
    static QString freshKey()
    {
        // A new random key for each test, so that no two tests attach to the same segment.
        return QStringLiteral("vantrel-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

private slots:
    void secondInstanceDetectedAndHeard();
    void nothingWaitingNoSignal();
    void firstInstanceCannotSend();
    void longMessageIsCut();
    void pollingDeliversMessages();
};

void tst_singleinstancesegment::secondInstanceDetectedAndHeard()
{
    const QString key = freshKey();
    SingleInstanceSegment first(key);
    // The instance that creates the segment under a key reports that no other instance is running.
    QVERIFY(!first.isRunning());
    SingleInstanceSegment second(key);
    // A second object on the same key attaches to the existing segment and reports that an
    // instance is running.
    QVERIFY(second.isRunning());

    QSignalSpy heard(&first, &SingleInstanceSegment::messageAvailable);
    // The non-ASCII letters check that the text comes back intact through its UTF-8 bytes in the
    // segment.
    const QString text = QString::fromUtf8("open /media/stick/Vault – \u00e4\u00f6\u00fc");
    QVERIFY(second.sendMessage(text));
    // The read is called directly rather than waiting for the poll timer, so the signal comes at
    // once.
    first.checkForMessage();
    QCOMPARE(heard.count(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), text);

    // Read once: the flag went back to "nothing waiting".
    first.checkForMessage();
    QCOMPARE(heard.count(), 1);

    // The next message replaces the last one completely.
    QVERIFY(second.sendMessage(QStringLiteral("x")));
    first.checkForMessage();
    QCOMPARE(heard.count(), 2);
    QCOMPARE(heard.at(1).at(0).toString(), QStringLiteral("x"));
}

void tst_singleinstancesegment::nothingWaitingNoSignal()
{
    SingleInstanceSegment first(freshKey());
    QSignalSpy heard(&first, &SingleInstanceSegment::messageAvailable);
    // With no second instance, repeated reads find nothing waiting and emit nothing.
    first.checkForMessage();
    first.checkForMessage();
    QCOMPARE(heard.count(), 0);
}

void tst_singleinstancesegment::firstInstanceCannotSend()
{
    const QString key = freshKey();
    SingleInstanceSegment first(key);
    QSignalSpy heard(&first, &SingleInstanceSegment::messageAvailable);
    // The creating instance cannot send, and nothing is emitted on its own read.
    QVERIFY(!first.sendMessage(QStringLiteral("to myself")));
    first.checkForMessage();
    QCOMPARE(heard.count(), 0);
}

void tst_singleinstancesegment::longMessageIsCut()
{
    const QString key = freshKey();
    SingleInstanceSegment first(key);
    SingleInstanceSegment second(key);
    QSignalSpy heard(&first, &SingleInstanceSegment::messageAvailable);
    // Each 'a' is one UTF-8 byte, so the text is twice as long as the whole segment.
    const QString text(SingleInstanceSegment::kSegmentSize * 2, QLatin1Char('a'));
    QVERIFY(second.sendMessage(text));
    first.checkForMessage();
    QCOMPARE(heard.count(), 1);
    const QString got = heard.at(0).at(0).toString();
    // Flag byte and terminating zero take two bytes of the segment.
    QCOMPARE(got.size(), SingleInstanceSegment::kSegmentSize - 2);
    QVERIFY(text.startsWith(got));

    // Cut inside a two-byte character: the character is left out whole.
    const QString wide = QString(SingleInstanceSegment::kSegmentSize - 3, QLatin1Char('b')) +
                         QString::fromUtf8("\u00e4\u00e4");
    // With N as the segment size, the N-3 one-byte 'b's leave one byte of the N-2 bytes of room,
    // and the first two-byte letter does not fit, so both letters are dropped.
    QVERIFY(second.sendMessage(wide));
    first.checkForMessage();
    QCOMPARE(heard.count(), 2);
    QCOMPARE(heard.at(1).at(0).toString(), wide.left(SingleInstanceSegment::kSegmentSize - 3));
}

void tst_singleinstancesegment::pollingDeliversMessages()
{
    const QString key = freshKey();
    SingleInstanceSegment first(key);
    SingleInstanceSegment second(key);
    QSignalSpy heard(&first, &SingleInstanceSegment::messageAvailable);
    QVERIFY(second.sendMessage(QStringLiteral("raise")));
    // No read is called here: the segment's own timer must deliver, and the spy's wait runs the
    // event loop for up to three poll intervals.
    QVERIFY(heard.wait(3 * SingleInstanceSegment::kPollIntervalMs));
    QCOMPARE(heard.at(0).at(0).toString(), QStringLiteral("raise"));
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(tst_singleinstancesegment)
#include "tst_singleinstancesegment.moc"
