/*
 * Tests ProblemReport, which turns a failed assertion into a report URL, an error line, a dialog
 * text and, if the user agrees, a GET request to a report service. Handlers stand in for the
 * dialogs: the question handler decides whether to send, and the notice handler installed by init
 * records title and text in m_told. cleanup resets every handler, the service URL and the language
 * provider so no test leaks into the next. exitStatus starts this same executable again with a
 * marker variable set, which makes the static AssertChild object fail an assertion before any test
 * runs.
 */
#include <QtTest>

#include <QProcess>
#include <QUrlQuery>

#include "core/problemreport.h"
#include "core/qelassert.h"
#include "core/qelsettings.h"
#include "support/localhttpserver.h"

using namespace TestSupport;

namespace
{
// Started again as a child process by exitStatus(): fails an assertion,
// answers Cancel, and must end the process with a failure status.
struct AssertChild {
    // Runs during static initialisation of every run of this binary; without the marker variable
    // it returns at once, so the normal test run is unaffected.
    AssertChild()
    {
        if (!qEnvironmentVariableIsSet("VANTREL_ASSERT_CHILD"))
            return;
        // Answering false stands for Cancel, so the child sends no report and needs no network.
        ProblemReport::setQuestionHandler([](const QString &) { return false; });
        // volatile keeps the compiler from folding the condition, so the assertion really fails at
        // run time.
        volatile int x = 0;
        QELASSERT(x == 1);
        // Reached only if the failed assertion returns; exit status 0 would then make exitStatus
        // fail, as it expects EXIT_FAILURE.
        std::_Exit(0);
    }
} assert_child;

// The condition holds &, =, #, + and blanks, all of which must be escaped inside a query string.
ProblemReport::Data sample()
{
    ProblemReport::Data d;
    d.file = QStringLiteral("mainwindow/mainwindow.cpp");
    d.line = 412;
    d.function = QStringLiteral("on_actionAdd_Files_triggered");
    d.condition = QStringLiteral("a && b=c #d+e");
    return d;
}
} // namespace

class TestProblemReport : public QObject
{
    Q_OBJECT

    QStringList m_asked;
    QStringList m_told;

private slots:
    void init()
    {
        m_asked.clear();
        m_told.clear();
        ProblemReport::setNoticeHandler(
            [this](const QString &title, const QString &text) { m_told << title << text; });
    }
    void cleanup()
    {
        ProblemReport::setQuestionHandler({});
        ProblemReport::setNoticeHandler({});
        ProblemReport::setServiceUrl(QUrl());
        ProblemReport::setLanguageProvider({});
    }

    void url()
    {
        // An empty language string yields lang=default, and buildUrl adds the
        // /software/reportproblem.php path to the given host.
        const QUrl url = ProblemReport::buildUrl(sample(), QString(), QStringLiteral("vantrel"),
                                                 QUrl(QStringLiteral("https://host.example")));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("host.example"));
        QCOMPARE(url.path(), QStringLiteral("/software/reportproblem.php"));
        // What a form parser on the server sees: "+" must not turn into a blank.
        const QByteArray raw = url.toEncoded();
        // The trailing & shows that another item follows condition, so the escaping does not spill
        // into the next item.
        QVERIFY2(raw.contains("condition=a%20%26%26%20b%3Dc%20%23d%2Be&"), raw.constData());
        const QUrlQuery q(url);
        QStringList keys;
        for (const auto &item : q.queryItems())
            keys << item.first;
        // Eight items in a fixed order; the inner items are absent while hasSpot is false.
        QCOMPARE(keys, QStringList({"app", "ver", "os", "lang", "condition", "sourceFile", "line",
                                    "function"}));
        QCOMPARE(q.queryItemValue("condition", QUrl::FullyDecoded), sample().condition);
        QCOMPARE(q.queryItemValue("lang"), QStringLiteral("default"));
        QCOMPARE(q.queryItemValue("ver"), QStringLiteral("6.0.30M"));
        QCOMPARE(q.queryItemValue("line"), QStringLiteral("412"));
        QCOMPARE(q.queryItemValue("sourceFile", QUrl::FullyDecoded), sample().file);

        ProblemReport::Data spot = sample();
        // hasSpot adds innerSourceFile and innerLine to the query, and errorLine appends a "called
        // from" clause with function, line and file.
        spot.hasSpot = true;
        spot.spotFile = QStringLiteral("core/x.cpp");
        spot.spotLine = 7;
        spot.spotFunction = QStringLiteral("caller");
        const QUrlQuery q2(ProblemReport::buildUrl(spot, QStringLiteral("de"), QString(),
                                                   QUrl(QStringLiteral("https://h"))));
        QCOMPARE(q2.queryItemValue("lang"), QStringLiteral("de"));
        QCOMPARE(q2.queryItemValue("innerSourceFile", QUrl::FullyDecoded),
                 QStringLiteral("core/x.cpp"));
        QCOMPARE(q2.queryItemValue("innerLine"), QStringLiteral("7"));
        QCOMPARE(ProblemReport::errorLine(spot),
                 QStringLiteral("Assertion failed at mainwindow/mainwindow.cpp:412 inside "
                                "on_actionAdd_Files_triggered Condition: a && b=c #d+e called "
                                "from caller line 7 in file core/x.cpp"));
    }

    // Host and support address come from the settings, with defaults.
    void settings()
    {
        QELSettings *settings = QELSettings::getInstance();
        // These first checks expect the two keys unset, so the defaults apply; writing the keys
        // changes the results at the next call.
        QCOMPARE(ProblemReport::serviceUrl(),
                 QUrl("https://" + ProblemReport::defaultServiceHost()));
        QCOMPARE(ProblemReport::supportAddress(), ProblemReport::defaultSupportAddress());
        settings->beginGroup(QStringLiteral("Settings"));
        settings->setValue(QStringLiteral("ServiceHost"), QStringLiteral("reports.example.org"));
        settings->setValue(QStringLiteral("SupportAddress"), QStringLiteral("help@example.org"));
        settings->endGroup();
        QCOMPARE(ProblemReport::serviceUrl(), QUrl("https://reports.example.org"));
        // dialogText reads the support address from the settings at call time.
        QVERIFY(ProblemReport::dialogText(sample()).contains("please contact help@example.org\n"));
        settings->beginGroup(QStringLiteral("Settings"));
        // Empty values count as unset, so the defaults come back.
        settings->setValue(QStringLiteral("ServiceHost"), QString());
        settings->setValue(QStringLiteral("SupportAddress"), QString());
        settings->endGroup();
        QCOMPARE(ProblemReport::supportAddress(), ProblemReport::defaultSupportAddress());
    }

    void dialogText()
    {
        const QString text = ProblemReport::dialogText(sample());
        QVERIFY(text.startsWith("A problem occured during the execution of this application.\n"));
        QVERIFY(text.contains("please contact " + ProblemReport::supportAddress() + "\n"));
        // The text ends with the problem data: file with its line in parentheses, then function
        // and condition, with no trailing newline.
        QVERIFY(text.endsWith("Problem data:\nFilename: mainwindow/mainwindow.cpp (412)\n"
                              "Function: on_actionAdd_Files_triggered condition a && b=c #d+e"));
    }

    void cancelSendsNothing()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        ProblemReport::setServiceUrl(QUrl(server.baseUrl()));
        ProblemReport::setQuestionHandler([this](const QString &t) {
            m_asked << t;
            return false;
        });
        // After Cancel run returns 0; the question is asked once, no request is sent and no notice
        // shown.
        QCOMPARE(ProblemReport::run(sample()), 0);
        QCOMPARE(m_asked.size(), 1);
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
        QVERIFY(m_told.isEmpty());
    }

    void okSendsOneReport()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        ProblemReport::setServiceUrl(QUrl(server.baseUrl()));
        ProblemReport::setLanguageProvider([] { return QStringLiteral("fr"); });
        ProblemReport::setQuestionHandler([](const QString &) { return true; });
        // __qelassert is called directly; the request count is checked right after it returns
        // without waiting, so with a yes answer the report must be sent before it returns.
        QCOMPARE(__qelassert("core/thing.cpp", 99, "doIt", "p != nullptr && n=1"), 0);
        QCOMPARE(server.requests.size(), 1);
        const auto &req = server.requests.first();
        QCOMPARE(req.method, QByteArray("GET"));
        // The target holds only path and query, so a dummy scheme and host are put in front for
        // QUrl to parse it.
        const QUrl got(QString::fromLatin1("http://x" + req.target));
        QCOMPARE(got.path(), QStringLiteral("/software/reportproblem.php"));
        const QUrlQuery q(got);
        QCOMPARE(q.queryItems().size(), 8);
        QCOMPARE(q.queryItemValue("app"),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(q.queryItemValue("os"), QStringLiteral("mac"));
        QCOMPARE(q.queryItemValue("lang"), QStringLiteral("fr"));
        QCOMPARE(q.queryItemValue("condition", QUrl::FullyDecoded),
                 QStringLiteral("p != nullptr && n=1"));
        QCOMPARE(q.queryItemValue("sourceFile", QUrl::FullyDecoded),
                 QStringLiteral("core/thing.cpp"));
        QCOMPARE(q.queryItemValue("line"), QStringLiteral("99"));
        QCOMPARE(q.queryItemValue("function"), QStringLiteral("doIt"));
        // On success exactly one notice is shown: its title, then its text.
        QCOMPARE(m_told, QStringList({"Send Report", "Report was sent successful!"}));
    }

    void refusedReport()
    {
        quint16 port;
        {
            // Closing the listener at the end of the block leaves a port where connections are
            // refused.
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            port = s.serverPort();
        }
        ProblemReport::setServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        ProblemReport::setQuestionHandler([](const QString &) { return true; });
        QCOMPARE(ProblemReport::run(sample()), 0);
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.at(0), QStringLiteral("Send Report"));
        QVERIFY2(m_told.at(1).startsWith("Error sending report!\n"), qPrintable(m_told.at(1)));
        // The failure notice starts with a fixed line and ends with the error code in parentheses,
        // 1 here.
        QVERIFY2(m_told.at(1).endsWith(" (1)"), qPrintable(m_told.at(1)));
    }

    // A failed assertion ends the process with a failure status, after the
    // error-output line.
    void exitStatus()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child is this test binary with the marker variable set, so AssertChild fires before
        // any test slot; it gets 30 s to finish.
        env.insert(QStringLiteral("VANTREL_ASSERT_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // NormalExit means the process exited on its own and was not killed by a signal; its code
        // must be EXIT_FAILURE.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), EXIT_FAILURE);
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(err.startsWith("Assertion failed at "), qPrintable(err));
        QVERIFY2(err.contains("tst_problemreport.cpp:"), qPrintable(err));
        // The error output holds a single line with no trailing newline: the prefix, this file's
        // name, and the constructor's name with the condition text.
        QVERIFY2(err.endsWith(" inside AssertChild Condition: x == 1"), qPrintable(err));
    }
};

QTEST_MAIN(TestProblemReport)
#include "tst_problemreport.moc"
