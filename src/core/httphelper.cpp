/*
 * Runs one HTTP request at a time through its own QNetworkAccessManager and leaves the outcome in
 * responseText, errorText and errorCode. Each request method first calls reset, then started
 * records the reply as m_reply and arms the optional size limit and the single-shot timer. Abort,
 * the time-out and the size limit all go through dropReply, which clears m_reply before aborting.
 * requestFinished then sees that reply as no longer current and only deletes it, so the outcome
 * already recorded is kept.
 */
#include "httphelper.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <limits>

#include "core/qellogger.h"

// The manager has no parent and is deleted by the destructor.
HttpHelper::HttpHelper(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpHelper::on_TimeOut);
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
}

HttpHelper::~HttpHelper()
{
    m_timer.stop();
    m_reply = nullptr;
    // Takes a running reply with it; nothing of ours is called any more.
    disconnect(m_manager, nullptr, this, nullptr);
    delete m_manager;
}

void HttpHelper::reset()
{
    // A caller should not start while running; do not leave the old request
    // behind.
    dropReply();
    responseText.clear();
    errorText.clear();
    errorCode = 0;
    m_tooLarge = false;
}

void HttpHelper::started(QNetworkReply *reply)
{
    m_reply = reply;
    if (m_maxSize > 0) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this, reply](qint64 received, qint64 total) {
                    // An unknown total (-1) passes; with a limit of 1000, an announced total of
                    // 5000 stops the reply at its first progress report. A reply that is no longer
                    // current is ignored.
                    if (reply != m_reply || (received <= m_maxSize && total <= m_maxSize))
                        return;
                    dropReply();
                    responseText.clear();
                    m_tooLarge = true;
                    errorCode = QNetworkReply::UnknownContentError;
                    errorText = tr("The reply is larger than expected");
                });
    }
    if (m_timeOut > 0)
        m_timer.start(int(qMin<quint64>(m_timeOut, quint64(std::numeric_limits<int>::max()))));
}

void HttpHelper::doRequest(const QUrl &url)
{
    reset();
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    started(m_manager->get(request));
}

void HttpHelper::doPostRequest(const QUrl &url, const QString &value)
{
    reset();
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The value travels percent-encoded as the single form field p.
    const QByteArray body = QByteArrayLiteral("p=") + QUrl::toPercentEncoding(value);
    started(m_manager->post(request, body));
}

void HttpHelper::doRequestAuth(const QString &url, const QString &user, const QString &password)
{
    reset();
    const QUrl target(url, QUrl::TolerantMode);
    // A URL that is not https stops here with the error set and no request sent; isRunning stays
    // false because m_reply is null.
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        errorCode = QNetworkReply::ProtocolInvalidOperationError;
        errorText = tr("Credentials are sent over https only");
        QELLOG(Error) << "refused to send credentials to" << target.toDisplayString();
        return;
    }
    QNetworkRequest request(target);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // toLatin1 turns characters outside Latin-1 into '?' before Base64 encoding.
    const QByteArray credentials = (user + QLatin1Char(':') + password).toLatin1();
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    started(m_manager->get(request));
}

bool HttpHelper::isRunning() const
{
    return m_reply && m_reply->isRunning();
}

void HttpHelper::setProxy(const QNetworkProxy &proxy)
{
    m_manager->setProxy(proxy);
}

void HttpHelper::setTimeOut(quint64 ms)
{
    m_timeOut = ms;
}

void HttpHelper::setMaxResponseSize(qint64 bytes)
{
    // A negative size becomes 0, which leaves the size limit off in started.
    m_maxSize = qMax<qint64>(0, bytes);
}

void HttpHelper::dropReply()
{
    m_timer.stop();
    QNetworkReply *reply = m_reply;
    // m_reply is cleared before abort, so a finished signal caused by abort finds the reply no
    // longer current.
    m_reply = nullptr;
    if (reply) {
        reply->abort();
        reply->deleteLater();
    }
}

void HttpHelper::abort()
{
    if (!isRunning())
        return;
    // Kept so its error text can still be read after dropReply; deleteLater keeps it alive until
    // the event loop runs again.
    QNetworkReply *reply = m_reply;
    dropReply();
    errorCode = QNetworkReply::OperationCanceledError;
    errorText = reply->errorString();
    responseText.clear();
}

void HttpHelper::on_TimeOut()
{
    if (!isRunning())
        return;
    dropReply();
    responseText.clear();
    errorCode = QNetworkReply::TimeoutError;
    errorText = tr("The connection to the remote server is timed out");
}

void HttpHelper::requestFinished(QNetworkReply *reply)
{
    if (!reply || reply != m_reply) {
        // Ended by abort or the time-out, or left over from an earlier
        // request: its outcome is already recorded.
        if (reply)
            reply->deleteLater();
        return;
    }
    m_timer.stop();
    errorCode = reply->error();
    if (errorCode == QNetworkReply::NoError) {
        QByteArray body = reply->readAll();
        // The body is cut at its first NUL byte and read as Latin-1: the bytes 'o', 'k', 0, 'x'
        // give "ok".
        const int nul = body.indexOf('\0');
        if (nul >= 0)
            body.truncate(nul);
        responseText = QString::fromLatin1(body);
    } else {
        errorText = reply->errorString();
    }
    // Cleared so that isRunning reports false and a late timer event does nothing.
    m_reply = nullptr;
    reply->deleteLater();
}

void HttpHelper::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    Q_UNUSED(reply)
    // Logged and never ignored: the request then fails.
    for (const QSslError &e : errors)
        QELLOG(Error) << e.errorString();
}
