/*
 * Tests HttpHelper against a LocalHttpServer on the loopback interface, or against a port where
 * nothing listens. Each test starts a request, spins the event loop with waitDone until
 * isRunning() turns false, then checks the helper's public errorCode, errorText and responseText
 * fields and what the server recorded in its requests list. init routes the logger's console
 * output into m_log so a test can search the logged lines, and cleanup removes that sink again.
 * Every helper is set to a direct connection first.
 */
#include <QtTest>

#include <QNetworkProxy>
#include <QSslConfiguration>

#include "core/httphelper.h"
#include "core/qellogger.h"
#include "support/localhttpserver.h"
#include "support/testsupport.h"

using namespace TestSupport;
using Response = LocalHttpServer::Response;

class TestHttpHelper : public QObject
{
    Q_OBJECT

    QStringList m_log;

    // Polls instead of waiting on a signal, processing events in 5 ms steps so replies and timers
    // can fire; returns false if the helper still runs after ms milliseconds, so QVERIFY fails
    // instead of the test hanging.
    static bool waitDone(HttpHelper &h, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (h.isRunning() && t.elapsed() < ms)
            QTest::qWait(5);
        return !h.isRunning();
    }
    // Without this a proxy configured on the machine could take the loopback requests and change
    // their outcome.
    static void direct(HttpHelper &h) { h.setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
    // A server handler that takes the request and never answers it.
    static Response neverAnswer(const LocalHttpServer::Request &)
    {
        Response r;
        // With answer false the server keeps the connection open and sends nothing, which the
        // time-out and abort tests need.
        r.answer = false;
        return r;
    }

private slots:
    void init()
    {
        m_log.clear();
        // Each logged line is stored as Latin-1 text; the tls test searches these lines for the
        // handshake error.
        QELLogger::setConsoleSink([this](const QByteArray &l) { m_log << QString::fromLatin1(l); });
    }
    // Removing the sink stops the lambda, which captures this, from being called after the test
    // has ended.
    void cleanup() { QELLogger::setConsoleSink({}); }

    void getResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The five-byte body has a NUL at index 2 and the expected text stops there, giving "ab".
        // The next row expects the byte 0xE9 to be read as Latin-1. For error statuses the mapped
        // QNetworkReply code is expected and responseText stays empty although the server sent a
        // body.
        QTest::newRow("cut at NUL") << 200 << QByteArray("ab\0cd", 5) << 0 << "ab";
        QTest::newRow("latin-1") << 200 << QByteArray("caf\xe9") << 0 << QString::fromUtf8("café");
        QTest::newRow("404") << 404 << QByteArray("not here")
                             << int(QNetworkReply::ContentNotFoundError) << QString();
        QTest::newRow("500") << 500 << QByteArray("boom") << int(QNetworkReply::InternalServerError)
                             << QString();
    }

    void getResults()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, text);
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler([&](const LocalHttpServer::Request &) {
            Response r;
            r.status = status;
            r.body = body;
            return r;
        });
        HttpHelper h;
        direct(h);
        h.doRequest(QUrl(server.baseUrl() + "/software/x.php?a=1"));
        // doRequest returns before any reply arrives; the helper counts as running until the event
        // loop delivers the reply.
        QVERIFY(h.isRunning());
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, code);
        QCOMPARE(h.responseText, text);
        // errorText must be empty exactly when errorCode is 0; the comparison checks both
        // directions.
        QCOMPARE(h.errorText.isEmpty(), code == 0);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().method, QByteArray("GET"));
        // The path and query string must reach the server unchanged as the request target.
        QCOMPARE(server.requests.first().target, QByteArray("/software/x.php?a=1"));
    }

    void refusedConnection()
    {
        quint16 port;
        {
            // The listener is closed at the end of this block, so nothing listens on the port it
            // was given and the connection is refused.
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            port = s.serverPort();
        }
        HttpHelper h;
        direct(h);
        h.doRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, int(QNetworkReply::ConnectionRefusedError));
        QVERIFY(!h.errorText.isEmpty());
        QVERIFY(h.responseText.isEmpty());
    }

    void timeOut()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler(neverAnswer);
        HttpHelper h;
        direct(h);
        // A 200 ms limit against a server that never answers; code 4 and the fixed message are
        // what the helper sets when its limit runs out.
        h.setTimeOut(200);
        h.doRequest(QUrl(server.baseUrl() + "/slow"));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, 4);
        QCOMPARE(h.errorText, QStringLiteral("The connection to the remote server is timed out"));
        QVERIFY(h.responseText.isEmpty());
        QVERIFY(!h.isRunning());
        // The aborted reply finishing later changes nothing.
        QTest::qWait(50);
        QCOMPARE(h.errorCode, 4);
    }

    // A time-out armed for an earlier, finished request must not end a later one.
    void staleTimer()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler([](const LocalHttpServer::Request &req) {
            Response r;
            r.body = req.target;
            // /a is answered at once and /b after 500 ms. If the 300 ms timer from /a were still
            // armed it would fire during /b's 500 ms wait and end it; /b's own 800 ms limit leaves
            // it room.
            r.delayMs = req.target == "/b" ? 500 : 0;
            return r;
        });
        HttpHelper h;
        direct(h);
        h.setTimeOut(300);
        h.doRequest(QUrl(server.baseUrl() + "/a"));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.responseText, QStringLiteral("/a"));
        h.setTimeOut(800);
        h.doRequest(QUrl(server.baseUrl() + "/b"));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.responseText, QStringLiteral("/b"));
    }

    void postBody()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler([](const LocalHttpServer::Request &) {
            Response r;
            r.body = "ok";
            return r;
        });
        HttpHelper h;
        direct(h);
        // The text is sent as the form field p, with ä, &, =, the blank and + each percent-encoded
        // (ä as its two UTF-8 bytes), so a form parser gets the text back intact.
        h.doPostRequest(QUrl(server.baseUrl() + "/post"), QString::fromUtf8("ä&= +"));
        QVERIFY(waitDone(h));
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.responseText, QStringLiteral("ok"));
        QCOMPARE(server.requests.size(), 1);
        const auto &req = server.requests.first();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.body, QByteArray("p=%C3%A4%26%3D%20%2B"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void abortRequest()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler(neverAnswer);
        HttpHelper h;
        direct(h);
        // While idle nothing changes.
        h.abort();
        QCOMPARE(h.errorCode, 0);
        QVERIFY(h.errorText.isEmpty());

        h.doRequest(QUrl(server.baseUrl() + "/x"));
        // Waits until the server holds the request, so abort() hits an open connection and not one
        // still being set up.
        QTRY_COMPARE(server.requests.size(), 1);
        h.abort();
        // abort() ends the request at once: no longer running and the cancel code set before any
        // event is processed; the wait below checks that the reply's late finish leaves the code
        // alone.
        QVERIFY(!h.isRunning());
        QCOMPARE(h.errorCode, int(QNetworkReply::OperationCanceledError));
        QVERIFY(!h.errorText.isEmpty());
        QTest::qWait(20);
        QCOMPARE(h.errorCode, int(QNetworkReply::OperationCanceledError));
    }

    void credentialsOnlyOverHttps()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        HttpHelper h;
        direct(h);
        // Credentials over plain http are refused at once: nothing runs, an error is set, and the
        // 50 ms wait confirms no request reached the server.
        h.doRequestAuth(server.baseUrl() + "/auth", QStringLiteral("user"),
                        QStringLiteral("secret"));
        QVERIFY(!h.isRunning());
        QVERIFY(h.errorCode != 0);
        QVERIFY(!h.errorText.isEmpty());
        QTest::qWait(50);
        QCOMPARE(server.requests.size(), 0);
    }

    void tls()
    {
        TempDir dir;
        QSslCertificate cert;
        QSslKey key;
        // The certificate and key are written into the temporary directory; where that fails the
        // test is skipped rather than failed.
        if (!makeSelfSignedCertificate(dir.path(), &cert, &key))
            QSKIP("openssl cannot make a certificate here");
        LocalHttpServer server;
        server.setTls(cert, key);
        QVERIFY(server.start());
        server.setHandler([](const LocalHttpServer::Request &) {
            Response r;
            r.body = "secret page";
            return r;
        });

        // Not trusted: the request fails, each TLS error is logged.
        {
            HttpHelper h;
            direct(h);
            h.doRequest(QUrl(server.baseUrl() + "/"));
            QVERIFY(waitDone(h));
            QCOMPARE(h.errorCode, int(QNetworkReply::SslHandshakeFailedError));
            QVERIFY(h.responseText.isEmpty());
            // The handshake fails before any HTTP request is sent, so the server records none.
            QVERIFY(server.requests.isEmpty());
            const bool logged = std::any_of(m_log.cbegin(), m_log.cend(), [](const QString &l) {
                // A logged line must hold both " E " and "self-signed" (case ignored); on failure
                // the whole log is printed.
                return l.contains(QLatin1String(" E ")) &&
                       l.contains(QLatin1String("self-signed"), Qt::CaseInsensitive);
            });
            QVERIFY2(logged, qPrintable(m_log.join('\n')));
        }

        // Trusted: the request goes through, with Basic credentials.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = saved;
        // setCaCertificates replaces the CA list, so the self-signed certificate becomes trusted
        // through the process-wide default configuration.
        trusting.setCaCertificates({cert});
        QSslConfiguration::setDefaultConfiguration(trusting);
        HttpHelper h;
        direct(h);
        h.doRequestAuth(server.baseUrl() + "/auth", QStringLiteral("user"),
                        QStringLiteral("pä:ss"));
        const bool done = waitDone(h);
        // Restored before any check, because a failing QVERIFY returns from the test and would
        // otherwise leave the changed default for later tests.
        QSslConfiguration::setDefaultConfiguration(saved);
        QVERIFY(done);
        QCOMPARE(h.errorCode, 0);
        QCOMPARE(h.responseText, QStringLiteral("secret page"));
        QCOMPARE(server.requests.size(), 1);
        // The expected header is Basic with user:password base64-encoded, the password in Latin-1
        // bytes and its colon passed as it is.
        QCOMPARE(server.requests.first().header("Authorization"),
                 "Basic " + QByteArray("user:p\xe4:ss").toBase64());
    }
};

// The GUI-less main still provides the QCoreApplication event loop that the network replies and
// QTest::qWait depend on.
QTEST_GUILESS_MAIN(TestHttpHelper)
#include "tst_httphelper.moc"
