#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

// Performs one HTTP(S) request at a time and keeps its result. It sends no
// signal: the caller polls isRunning() while processing events, then reads
// errorCode, and responseText (code 0) or errorText (any other code).
class HttpHelper : public QObject
{
    Q_OBJECT

public:
    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    void doRequest(const QUrl &url);
    // A form POST with the one pair p=<value>, UTF-8, fully percent-encoded.
    void doPostRequest(const QUrl &url, const QString &value);
    // A GET with Basic credentials. Refused (error code, no request) unless
    // the address is https, so a password never travels in the clear.
    void doRequestAuth(const QString &url, const QString &user, const QString &password);

    bool isRunning() const;
    void setProxy(const QNetworkProxy &proxy);
    void abort();
    // Milliseconds for the requests started afterwards; 0 means none.
    void setTimeOut(quint64 ms);
    // The largest body the requests started afterwards may receive; 0 means
    // no limit. A larger reply is aborted and fails with
    // UnknownContentError, and responseTooLarge() is then true.
    void setMaxResponseSize(qint64 bytes);
    bool responseTooLarge() const { return m_tooLarge; }

    // The result of the last request.
    QString responseText;
    int errorCode = 0;
    QString errorText;

private slots:
    void requestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void on_TimeOut();

private:
    void reset();
    void started(QNetworkReply *reply);
    void dropReply();

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    quint64 m_timeOut = 0;
    qint64 m_maxSize = 0;
    bool m_tooLarge = false;
    // One timer for the helper: restarted by every request and stopped when
    // it ends, so a late tick never aborts a later request.
    QTimer m_timer;
};
