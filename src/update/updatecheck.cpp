/*
 * Builds and runs one update check. currentQuery gathers what describes this copy, and requestUrl
 * turns that into an https address on the host from host(). run sends the GET through HttpHelper,
 * polling it from a local event loop, then maps a network error to a Result and Failure or hands
 * the body to parseReply. The time-out is a class-wide value shared by every check and changed
 * only through setTimeOutMs.
 */
#include "update/updatecheck.h"

#include "core/httphelper.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "update/updatereply.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>

const char *const UpdateCheck::ProgramVersion = "6.0.30";
int UpdateCheck::timeOutMs = 30000;

void UpdateCheck::setTimeOutMs(int ms)
{
    // Zero or a negative value falls back to the 30-second default instead of turning the time-out
    // off.
    timeOutMs = ms > 0 ? ms : 30000;
}

QString UpdateCheck::defaultHost()
{
    return QStringLiteral("update.vantrel.example");
}

QString UpdateCheck::host()
{
    const QString value =
        QELSettings::getValue(QStringLiteral("Settings/UpdateHost")).toString().trimmed();
    // A blank or whitespace-only setting counts as unset.
    return value.isEmpty() ? defaultHost() : value;
}

QString UpdateCheck::languageValue(const QString &language)
{
    // Example: "de" and "de_DE" (5 characters) both give "de", while "pt_BR.UTF-8" gives "pt_BR".
    return language.size() < 6 ? language.left(2) : language.left(5);
}

UpdateCheck::Query UpdateCheck::currentQuery(const QString &language, bool runOnUsb,
                                             const QString &mountPoint)
{
    Query q;
    q.version = QString::fromLatin1(ProgramVersion);
    q.os = QStringLiteral("linux");
    q.language = languageValue(language);
    q.osVersion = QSysInfo::prettyProductName();
    q.installed = !runOnUsb;
    if (runOnUsb) {
        q.serial = QELStickManager::getSerialByPath(mountPoint);
        // Unknown drives send 0 for both.
        int pid = 0, vid = 0;
        if (QELStickManager::getPidVidBySerialNo(q.serial, pid, vid) == 0) {
            q.pid = pid;
            q.vid = vid;
        }
    }
    return q;
}

QUrl UpdateCheck::requestUrl(const QString &host, const Query &q)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // StrictMode makes an authority with disallowed characters invalid. A setting that carries
    // user info such as "user@host" leaves userInfo non-empty and is refused just below, as is one
    // that yields no host.
    url.setAuthority(host, QUrl::StrictMode);
    url.setPath(QStringLiteral("/software/checkforupdates.php"));
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    // Each value is encoded on its own, so none can add a key or a fragment.
    auto encoded = [](const QString &value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    QUrlQuery query;
    query.setQueryItems({
        {QStringLiteral("ver"), encoded(q.version)},
        {QStringLiteral("os"), encoded(q.os)},
        {QStringLiteral("lang"), encoded(q.language)},
        {QStringLiteral("con"), QStringLiteral("base")},
        {QStringLiteral("pid"), QString::number(q.pid)},
        {QStringLiteral("vid"), QString::number(q.vid)},
        {QStringLiteral("ser"), encoded(q.serial)},
        {QStringLiteral("osver"), encoded(q.osVersion)},
        {QStringLiteral("installed"), q.installed ? QStringLiteral("1") : QStringLiteral("0")},
    });
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

int UpdateCheck::parseReply(const QByteArray &body, UpdateOffer *offer)
{
    return UpdateReply::parse(body, offer) ? Offered : BadReply;
}

int UpdateCheck::run(const QUrl &url, const std::function<void()> &tick)
{
    // Resetting failure and errorText first keeps a previous check's outcome out of this one.
    failure = NoFailure;
    errorText.clear();
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        failure = Unreachable;
        errorText = QStringLiteral("The update address is not a valid https address");
        return RequestFailed;
    }

    HttpHelper helper;
    helper.setTimeOut(quint64(timeOutMs));
    helper.setMaxResponseSize(MaxReplySize);
    helper.doRequest(url);

    QEventLoop loop;
    QTimer poll;
    // Completion is read from helper.isRunning() rather than from a signal, so a 20 ms timer polls
    // it. Each poll also gives the caller's tick callback a turn.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (tick)
            tick();
        if (!helper.isRunning())
            loop.quit();
    });
    poll.start(20);
    if (helper.isRunning())
        loop.exec();
    poll.stop();

    if (helper.errorCode != 0) {
        errorText = helper.errorText;
        if (helper.errorCode == QNetworkReply::ProxyConnectionRefusedError) {
            failure = Unreachable;
            return ProxyRefused;
        }
        // Content errors (2xx codes) and server errors (4xx codes) are the
        // service's HTTP statuses; everything else never reached it.
        const int code = helper.errorCode;
        // Example: a 404 arrives as ContentNotFoundError, inside the content range, and becomes
        // ServiceStatus. A host-not-found error lies outside both ranges and becomes Unreachable.
        // ContentReSendError is left out of the content range.
        const bool status = (code >= QNetworkReply::ContentAccessDenied &&
                             code <= QNetworkReply::UnknownContentError &&
                             code != QNetworkReply::ContentReSendError) ||
                            (code >= QNetworkReply::InternalServerError &&
                             code <= QNetworkReply::UnknownServerError);
        // A reply cut off for exceeding MaxReplySize counts as Unreachable, even when its error
        // code lies in a status range.
        failure = status && !helper.responseTooLarge() ? ServiceStatus : Unreachable;
        return RequestFailed;
    }
    // The helper hands the body over as Latin-1 text: that maps back to the
    // bytes, which the XML reader decodes by the document's own encoding.
    return parseReply(helper.responseText.toLatin1(), &offer);
}
