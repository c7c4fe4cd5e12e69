#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, optionally over TLS.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <functional>

namespace TestSupport
{

class LocalHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        int delayMs = 0;    // answer after this long
        bool answer = true; // false: keep the connection open, never answer
        // Extra header lines ("Location", ...).
        QList<QPair<QByteArray, QByteArray>> headers;
        // When set, the Content-Length announced instead of the body's size;
        // a larger one leaves the body unfinished and the connection open.
        qint64 declaredLength = -1;
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    // Listens on 127.0.0.1 on a free port.
    bool start();
    // Serves TLS with the given certificate and key.
    void setTls(const QSslCertificate &cert, const QSslKey &key);
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QString baseUrl() const; // "http://127.0.0.1:<port>" or https
    QList<Request> requests;

protected:
    void incomingConnection(qintptr handle) override;

private:
    void serve(QTcpSocket *socket);

    Handler m_handler;
    QSslCertificate m_cert;
    QSslKey m_key;
    bool m_tls = false;
};

// Makes a self-signed certificate and key for 127.0.0.1 with the openssl
// command; false when that is not possible.
bool makeSelfSignedCertificate(const QString &dir, QSslCertificate *cert, QSslKey *key);

} // namespace TestSupport
