// The drop area: highlight while a drag is over it, first URL of a drop.

#include <QtTest>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "browser/qeldroptarget.h"
#include "core/qellogger.h"

namespace
{
// Hands events straight to the widget: outside a real drag the application
// routes drag-move, drop and leave events to no one.
class Target : public QELDropTarget
{
public:
    using QELDropTarget::event;
};
} // namespace

class TestQELDropTarget : public QObject
{
    Q_OBJECT

private:
    // Log lines caught by the console sink set in init.
    QStringList m_lines;

private slots:
    // Debug level makes the drop target's debug lines reach m_lines, which is cleared for each
    // test.
    void init()
    {
        m_lines.clear();
        QELLogger::setLogLevel(QELLogger::Debug);
        QELLogger::setConsoleSink(
            [this](const QByteArray &line) { m_lines << QString::fromLatin1(line); });
    }
    // An empty sink stops logging from writing into m_lines after the test.
    void cleanup() { QELLogger::setConsoleSink({}); }

    // Before any drag the widget accepts drops and shows the Dark role.
    void startsIdleAndAcceptsDrops()
    {
        Target w;
        QVERIFY(w.acceptDrops());
        QCOMPARE(w.backgroundRole(), QPalette::Dark);
    }

    void enter_data()
    {
        QTest::addColumn<bool>("withUrls");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("urls") << true << true;
        QTest::newRow("text only") << false << false;
    }
    // Entering highlights even when the data has no URLs, though the event is then refused;
    // leaving restores Dark.
    void enter()
    {
        QFETCH(bool, withUrls);
        QFETCH(bool, accepted);
        Target w;
        w.resize(100, 100);
        QMimeData data;
        if (withUrls)
            data.setUrls({QUrl::fromLocalFile("/tmp/a")});
        else
            data.setText("hello");
        QDragEnterEvent e(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        w.event(&e);
        QCOMPARE(e.isAccepted(), accepted);
        QCOMPARE(w.backgroundRole(), QPalette::Highlight);
        QVERIFY(m_lines.join('\n').contains("drag enter"));

        QDragLeaveEvent leave;
        w.event(&leave);
        QCOMPARE(w.backgroundRole(), QPalette::Dark);
    }

    // The signal carries only the first URL, yet each URL gets its own "drop target =" line; the
    // web URL's line must not contain its host. The drop also restores Dark.
    void dropReportsFirstUrlAndLogsEach()
    {
        Target w;
        w.setBackgroundRole(QPalette::Highlight);
        QSignalSpy spy(&w, &QELDropTarget::onURLDropped);
        const QList<QUrl> urls = {QUrl::fromLocalFile("/media/one/a.txt"),
                                  QUrl("https://example.org/x?y=1"),
                                  QUrl::fromLocalFile("/media/one/c d")};
        QMimeData data;
        data.setUrls(urls);
        QDropEvent e(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        w.event(&e);
        QVERIFY(e.isAccepted());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUrl(), urls.first());
        QCOMPARE(w.backgroundRole(), QPalette::Dark);
        QStringList targets;
        for (const QString &l : qAsConst(m_lines))
            if (l.contains("drop target ="))
                targets << l;
        QCOMPARE(targets.size(), 3);
        QVERIFY(targets[0].contains("/media/one/a.txt"));
        QVERIFY(!targets[1].contains("example.org"));
        QVERIFY(targets[2].contains("/media/one/c d"));
    }

    // The URL arrives as given, with its encoding, query and fragment.
    void webUrlCarriedUnchanged()
    {
        Target w;
        QSignalSpy spy(&w, &QELDropTarget::onURLDropped);
        const QUrl url("http://example.org/some%20file?q=1#frag");
        QMimeData data;
        data.setUrls({url});
        QDropEvent e(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        w.event(&e);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUrl(), url);
    }

    // A drop without URLs emits nothing and keeps the highlight.
    void dropWithoutUrlsKeepsRole()
    {
        Target w;
        w.setBackgroundRole(QPalette::Highlight);
        QSignalSpy spy(&w, &QELDropTarget::onURLDropped);
        QMimeData data;
        data.setText("plain");
        QDropEvent e(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        w.event(&e);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.backgroundRole(), QPalette::Highlight);
    }
};

QTEST_MAIN(TestQELDropTarget)
#include "tst_qeldroptarget.moc"
