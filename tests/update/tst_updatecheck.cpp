// The update check against a local HTTPS server: the request as the server
// receives it, offers and replies that are no offer, HTTP statuses told apart
// from failures to reach the service, and the TLS, proxy, size and time
// limits.
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "support/localhttpserver.h"
#include "support/testsupport.h"
#include "update/updatecheck.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>

using namespace TestSupport;
using Response = LocalHttpServer::Response;

namespace
{
// A well-formed offer with a release note, a version and an https download url. query and replies
// serve it as the reply, and parseReply_data expects exactly "Fixes", "6.1.0" and this url back
// from it.
const QByteArray kOffer = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><update>"
                          "<ReleaseNote>Fixes</ReleaseNote><version>6.1.0</version>"
                          "<url>https://download.example/6.1.0/vantrel.bin</url></update>";

// Sets only status and body and leaves every other Response field at its default, so callers that
// need a Location header append it themselves.
Response answer(int status, const QByteArray &body)
{
    Response r;
    r.status = status;
    r.body = body;
    return r;
}
} // namespace

// Each test function gets a fresh TLS server from init(), while the certificate, the default SSL
// configuration, the proxy and the USB enumerator are set once for the whole class in
// initTestCase().
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void query_data();
    void query();
    void hostFromSettings();
    void parseReply_data();
    void parseReply();
    void replies_data();
    void replies();
    void untrustedCertificate();
    void proxyRefusal();
    void silentServerTimesOut();

private:
    // Holds the certificate files made in initTestCase and serves as the root of the fake mount
    // point used by query.
    TempDir m_dir;
    QSslCertificate m_cert;
    QSslKey m_key;
    // The process-wide default SSL configuration as it was before initTestCase replaced its CA
    // list. cleanupTestCase puts it back.
    QSslConfiguration m_saved;
    // Replaced in init() before every test function and every data row, so `requests` always
    // starts empty and a count of 1 means exactly one request from that row.
    QScopedPointer<LocalHttpServer> m_server;
    // Returned by the USB enumerator installed in initTestCase. query refills it for each row,
    // keyed by serial, and calls QELStickManager::update() so the change is seen.
    QHash<QString, USBStick> m_drives;
    QUrl url() const
    {
        UpdateCheck::Query q;
        return UpdateCheck::requestUrl(m_server->baseUrl().mid(8), q);
    }
};

// The CA list is replaced, not extended, so the default configuration accepts the local server's
// self-signed certificate. untrustedCertificate depends on a second self-signed certificate not
// being in that list.
void TestUpdateCheck::initTestCase()
{
    if (!makeSelfSignedCertificate(m_dir.path(), &m_cert, &m_key))
        QSKIP("openssl cannot make a certificate here");
    m_saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_saved;
    trusting.setCaCertificates({m_cert});
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Direct connections so loopback requests reach the local server; proxyRefusal sets a proxy
    // for one call and puts NoProxy back itself.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // The lambda captures this and returns m_drives by value on each call, so the drives seen by
    // the code under test are whatever m_drives holds at the last update().
    Utils::setUSBEnumerator([this] { return m_drives; });
}

// Restores the saved SSL configuration and installs an empty enumerator, then refreshes the stick
// manager so it no longer holds the test's drives.
void TestUpdateCheck::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
    Utils::setUSBEnumerator(Utils::USBEnumerator());
    QELStickManager::update();
}

void TestUpdateCheck::init()
{
    m_server.reset(new LocalHttpServer);
    m_server->setTls(m_cert, m_key);
    QVERIFY(m_server->start());
    // silentServerTimesOut raises the timeout to 300; setting it back here keeps that value from
    // reaching later test functions.
    UpdateCheck::setTimeOutMs(0);
}

void TestUpdateCheck::query_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromDrive");
    QTest::addColumn<QString>("serial");
    // In the order of the values compared at the end of query: language, pid, vid, serial and the
    // installed flag.
    QTest::addColumn<QStringList>("expected"); // lang, pid, vid, ser, installed

    // fromDrive is false, so even though a drive SER1 is registered, pid and vid are "0", the
    // serial is empty and installed is "1". The language keeps only "en" from "en_US".
    QTest::newRow("computer") << "en_US" << false << "SER1"
                              << QStringList({"en", "0", "0", "", "1"});
    // The stick is built with 0x5678 and 0x1234, which are 22136 and 4660 in decimal, and arrive
    // as pid and vid in that order.
    QTest::newRow("drive") << "de_DE" << true << "SER1"
                           << QStringList({"de", "22136", "4660", "SER1", "0"});
    QTest::newRow("zh_TW") << "zh_TW" << false << "SER1" << QStringList({"zh", "0", "0", "", "1"});
    // Unlike "zh_TW", which becomes "zh", this code keeps its first five characters, "sr_La".
    QTest::newRow("long code") << "sr_Latn" << false << "SER1"
                               << QStringList({"sr_La", "0", "0", "", "1"});
    // A serial that contains '&' and '#' must arrive as one value. It must not add a second
    // installed item (installed stays "0") or cut the query with a fragment.
    QTest::newRow("hostile serial")
        << "en_US" << true << "AB&installed=1#x"
        << QStringList({"en", "22136", "4660", "AB&installed=1#x", "0"});
    // An empty serial means no drive is registered. Starting from a drive still gives installed
    // "0", but the pid, vid and serial have nothing to report.
    QTest::newRow("unknown drive")
        << "en_US" << true << QString() << QStringList({"en", "0", "0", "", "0"});
}

void TestUpdateCheck::query()
{
    QFETCH(QString, language);
    QFETCH(bool, fromDrive);
    QFETCH(QString, serial);
    QFETCH(QStringList, expected);

    // The drive list is rebuilt and the manager refreshed before currentQuery, so the query sees
    // only this row's stick at `mount`.
    m_drives.clear();
    const QString mount = m_dir.path() + "/media/STICK/";
    if (!serial.isEmpty())
        m_drives.insert(serial, USBStick(serial, mount, 0x5678, 0x1234));
    QELStickManager::update();

    UpdateCheck::Query q = UpdateCheck::currentQuery(language, fromDrive, mount);
    // A fixed OS text with spaces, a slash and parentheses, so the encoding check below has known
    // input.
    q.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    const QUrl address = UpdateCheck::requestUrl(m_server->baseUrl().mid(8), q);
    m_server->setHandler([](const LocalHttpServer::Request &) { return answer(200, kOffer); });
    UpdateCheck check;
    QCOMPARE(check.run(address), int(UpdateCheck::Offered));

    QCOMPARE(m_server->requests.size(), 1);
    const QByteArray target = m_server->requests.first().target;
    // The leading parameters and their values are fixed, in this order, whatever the row.
    QVERIFY(target.startsWith("/software/checkforupdates.php?ver=6.0.30&os=linux&lang="));
    // Spaces and the slash must be percent-encoded. Parentheses may go either raw or encoded, so
    // both forms pass, and the target is printed on failure.
    QVERIFY2(target.contains("osver=Debian%20GNU%2FLinux%2012%20(bookworm)") ||
                 target.contains("osver=Debian%20GNU%2FLinux%2012%20%28bookworm%29"),
             target.constData());
    // The target is parsed as it came over the wire, fully encoded, so the values compared below
    // are decoded once, by QUrlQuery.
    const QUrlQuery received(QUrl::fromEncoded(target).query(QUrl::FullyEncoded));
    QStringList keys;
    for (const auto &item : received.queryItems())
        keys << item.first;
    // The exact key order with nine keys. A serial carrying "&installed=1" would show up here as a
    // tenth key.
    QCOMPARE(keys,
             QStringList({"ver", "os", "lang", "con", "pid", "vid", "ser", "osver", "installed"}));
    auto value = [&](const char *key) {
        return received.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    QCOMPARE(
        QStringList({value("lang"), value("pid"), value("vid"), value("ser"), value("installed")}),
        expected);
    // "con" is "base" in every row.
    QCOMPARE(value("con"), QStringLiteral("base"));
    // The '#' in the hostile serial must be encoded; a raw '#' would have been cut off as a
    // fragment.
    QVERIFY(!target.contains('#'));
}

void TestUpdateCheck::hostFromSettings()
{
    // The settings singleton is shared by the whole process, so the value written here is cleared
    // again before the function ends.
    QELSettings *s = QELSettings::getInstance();
    // With no UpdateHost stored, host() yields defaultHost().
    QCOMPARE(UpdateCheck::host(), UpdateCheck::defaultHost());
    s->beginGroup("Settings");
    // Surrounding spaces are stored on purpose. The checks below show host() trims them and
    // requestUrl builds https on port 8443.
    s->setValue("UpdateHost", " 127.0.0.1:8443 ");
    s->endGroup();
    const QUrl u = UpdateCheck::requestUrl(UpdateCheck::host(), UpdateCheck::Query());
    QCOMPARE(u.scheme(), QStringLiteral("https"));
    QCOMPARE(u.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(u.port(), 8443);
    s->beginGroup("Settings");
    s->setValue("UpdateHost", QString());
    s->endGroup();
    // A host that would smuggle a path, credentials or another scheme is no host.
    for (const char *bad : {"evil.example/x?", "user:pw@h.example", "", "h.example:99999"})
        QVERIFY2(!UpdateCheck::requestUrl(QString::fromLatin1(bad), UpdateCheck::Query()).isValid(),
                 bad);
}

void TestUpdateCheck::parseReply_data()
{
    QTest::addColumn<QByteArray>("body");
    // The value parseReply returns: 0 where an offer was taken, 3 where the body is refused.
    QTest::addColumn<int>("result");
    // Expected release note, version and url, compared only for rows whose result is 0.
    QTest::addColumn<QStringList>("offer"); // note, version, url

    QTest::newRow("offer") << kOffer << 0
                           << QStringList(
                                  {"Fixes", "6.1.0", "https://download.example/6.1.0/vantrel.bin"});
    QTest::newRow("first url in document order, any depth")
        << QByteArray("<r><a><b><url>https://h.example/1</url></b></a><version>7</version>"
                      "<url>https://h.example/2</url><ReleaseNote><p>A</p><p>B</p></ReleaseNote>"
                      "<ReleaseNote>second</ReleaseNote></r>")
        << 0 << QStringList({"AB", "7", "https://h.example/1"});
    QTest::newRow("cdata and nested text")
        << QByteArray("<r><ReleaseNote><![CDATA[<b>bold</b>]]></ReleaseNote><version>7</version>"
                      "<url>https://h.example/<x>p</x>kg</url></r>")
        << 0 << QStringList({"<b>bold</b>", "7", "https://h.example/pkg"});
    QTest::newRow("no elements") << QByteArray("<r><other/></r>") << 3 << QStringList();
    QTest::newRow("empty url") << QByteArray("<r><version>7</version><url/></r>") << 3
                               << QStringList();
    // Only https urls are offers; an http url and a file url are both refused.
    QTest::newRow("http url") << QByteArray(
                                     "<r><version>7</version><url>http://h.example/p</url></r>")
                              << 3 << QStringList();
    QTest::newRow("file url") << QByteArray(
                                     "<r><version>7</version><url>file:///etc/passwd</url></r>")
                              << 3 << QStringList();
    QTest::newRow("empty body") << QByteArray() << 3 << QStringList();
    QTest::newRow("not XML") << QByteArray("no updates") << 3 << QStringList();
    // The root element is never closed, so the document is incomplete even though all wanted
    // elements have been read.
    QTest::newRow("unclosed") << QByteArray("<r><version>7</version><url>https://h/p</url>") << 3
                              << QStringList();
    // The DTD declares entities; a expands to 10 characters and b to 4 × 10 = 40. The reply is
    // refused even though the expansion here is small.
    QTest::newRow("entity expansion")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<r><version>&b;</version><url>https://h/p</url></r>")
        << 3 << QStringList();
    // Valid XML padded with MaxReplySize spaces, so only its length is over the limit.
    QTest::newRow("too large") << QByteArray("<r><version>7</version><url>https://h/p</url>" +
                                             QByteArray(UpdateCheck::MaxReplySize, ' ') + "</r>")
                               << 3 << QStringList();
}

void TestUpdateCheck::parseReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    QFETCH(QStringList, offer);
    // Prefilled so a refused reply can be seen to leave all three fields as they were.
    UpdateOffer o{"old note", "old", "https://old"};
    QCOMPARE(UpdateCheck::parseReply(body, &o), result);
    if (result == 0)
        QCOMPARE(QStringList({o.releaseNote, o.version, o.url}), offer);
    else
        QCOMPARE(QStringList({o.releaseNote, o.version, o.url}),
                 QStringList({"old note", "old", "https://old"}));
}

void TestUpdateCheck::replies_data()
{
    // The status the server sends for the first request.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Sent as a Location header when not empty.
    QTest::addColumn<QByteArray>("location");
    // The value of run().
    QTest::addColumn<int>("result");
    // The value of check.failure after run().
    QTest::addColumn<int>("failure");
    // The release note expected when the result is 0.
    QTest::addColumn<QString>("note");

    // UTF-8 text outside Latin-1 checks that the reply is decoded as UTF-8.
    const QByteArray utf8 = QString("<r><ReleaseNote>Änderungen – 更新</ReleaseNote>"
                                    "<version>7</version><url>https://h/p</url></r>")
                                .toUtf8();
    QTest::newRow("newer") << 200 << utf8 << QByteArray() << 0 << 0 << QString("Änderungen – 更新");
    // QByteArray("\0<junk", 6) keeps the zero byte. Everything after it is ignored, so the reply
    // reads as kOffer with note "Fixes".
    QTest::newRow("zero byte ends the reply")
        << 200 << QByteArray(kOffer + QByteArray("\0<junk", 6)) << QByteArray() << 0 << 0
        << "Fixes";
    // HTTP error statuses report ServiceStatus, which keeps them apart from Unreachable.
    QTest::newRow("same version: 404") << 404 << QByteArray("none") << QByteArray() << 2
                                       << int(UpdateCheck::ServiceStatus) << QString();
    QTest::newRow("server error") << 500 << QByteArray() << QByteArray() << 2
                                  << int(UpdateCheck::ServiceStatus) << QString();
    // A 200 with broken XML gives 3 and leaves failure at 0.
    QTest::newRow("damaged") << 200 << QByteArray("<r><version>") << QByteArray() << 3 << 0
                             << QString();
    // Ten bytes over MaxReplySize counts as Unreachable with result 2, not as a damaged reply.
    QTest::newRow("oversized") << 200 << QByteArray(UpdateCheck::MaxReplySize + 10, 'x')
                               << QByteArray() << 2 << int(UpdateCheck::Unreachable) << QString();
    // The handler would answer "/elsewhere" with an offer. The single request counted and the
    // result 3 show the redirect is not followed.
    QTest::newRow("redirect not followed")
        << 302 << QByteArray("<moved/>") << QByteArray("/elsewhere") << 3 << 0 << QString();
}

void TestUpdateCheck::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, location);
    QFETCH(int, result);
    QFETCH(int, failure);
    QFETCH(QString, note);
    // The lambda captures the fetched row values by reference; it is only called while run() is
    // blocking in this function.
    m_server->setHandler([&](const LocalHttpServer::Request &r) {
        Response resp = answer(r.target == "/elsewhere" ? 200 : status,
                               r.target == "/elsewhere" ? kOffer : body);
        if (!location.isEmpty())
            resp.headers.append({"Location", location});
        return resp;
    });
    UpdateCheck check;
    // A marker that must survive any result other than 0.
    check.offer.releaseNote = "unchanged";
    int ticks = 0;
    QCOMPARE(check.run(url(), [&] { ++ticks; }), result);
    QCOMPARE(int(check.failure), failure);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(check.offer.releaseNote, result == 0 ? note : QString("unchanged"));
}

void TestUpdateCheck::untrustedCertificate()
{
    // A second self-signed certificate, which is not in the default CA list set in initTestCase.
    QSslCertificate other;
    QSslKey otherKey;
    TempDir dir;
    QVERIFY(makeSelfSignedCertificate(dir.path(), &other, &otherKey));
    LocalHttpServer stranger;
    stranger.setTls(other, otherKey);
    QVERIFY(stranger.start());
    stranger.setHandler([](const LocalHttpServer::Request &) { return answer(200, kOffer); });
    UpdateCheck check;
    const QUrl address = UpdateCheck::requestUrl(stranger.baseUrl().mid(8), UpdateCheck::Query());
    // The handshake fails, so the handler is never reached (no request is recorded) and the result
    // is the same as for an unreachable service.
    QCOMPARE(check.run(address), int(UpdateCheck::RequestFailed));
    QCOMPARE(check.failure, UpdateCheck::Unreachable);
    QVERIFY(check.offer.url.isEmpty());
    QVERIFY(stranger.requests.isEmpty());
}

void TestUpdateCheck::proxyRefusal()
{
    QTcpServer closed;
    // Port 0 picks a free port; closing the server right away leaves a port on which connections
    // are refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
    // Qt never sends loopback addresses through a proxy; the host is never
    // resolved here, the proxy would do that.
    UpdateCheck check;
    // The host is not a loopback name, so the request goes to the proxy, which refuses it.
    const int result =
        check.run(UpdateCheck::requestUrl(QStringLiteral("update.invalid"), UpdateCheck::Query()));
    // NoProxy is restored before any check, so a failing comparison cannot leave the proxy set for
    // later tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // Qt reports a refused tunnel for https as an unknown network error
    // rather than as the proxy's refusal; either way it is no "no updates".
    QVERIFY2(result == int(UpdateCheck::ProxyRefused) ||
                 (result == int(UpdateCheck::RequestFailed) &&
                  check.failure == UpdateCheck::Unreachable),
             qPrintable(check.errorText));
    // Nothing reached the local server, so the proxy was not bypassed.
    QVERIFY(m_server->requests.isEmpty());
}

void TestUpdateCheck::silentServerTimesOut()
{
    // answer = false makes the server take the request and never reply.
    m_server->setHandler([](const LocalHttpServer::Request &) {
        Response r;
        r.answer = false;
        return r;
    });
    // With 300 ms the wait ends as RequestFailed with Unreachable instead of hanging.
    UpdateCheck::setTimeOutMs(300);
    UpdateCheck check;
    QCOMPARE(check.run(url()), int(UpdateCheck::RequestFailed));
    QCOMPARE(check.failure, UpdateCheck::Unreachable);
    // An address that is not https is never asked.
    QCOMPARE(check.run(QUrl("http://127.0.0.1:1/x")), int(UpdateCheck::RequestFailed));
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
