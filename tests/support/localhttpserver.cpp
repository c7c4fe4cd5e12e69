/*
 * Runs a loopback HTTP server on a port the OS picks, plain or over TLS, that answers one request
 * per connection from a pluggable handler. incomingConnection wraps each accepted descriptor in a
 * socket owned by the server and deleted after it disconnects, then serve buffers its bytes until
 * the headers and the Content-Length body have arrived. The parsed request is recorded in
 * requests, passed to m_handler, and the returned Response is written, possibly after a delay.
 * setTls must be called before clients connect, and baseUrl is meaningful only after start
 * succeeds. makeSelfSignedCertificate produces a matching certificate and key by running the
 * openssl command-line tool.
 */
#include "localhttpserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>

namespace TestSupport
{

// Header names match case-insensitively. The first match wins, and a missing header gives an empty
// array.
QByteArray LocalHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.toLower() == name.toLower())
            return h.second;
    }
    return QByteArray();
}

LocalHttpServer::LocalHttpServer(QObject *parent) : QTcpServer(parent)
{
    m_handler = [](const Request &) { return Response(); };
}

bool LocalHttpServer::start()
{
    // Port 0 lets the OS choose a free port, which serverPort() then reports.
    return listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::setTls(const QSslCertificate &cert, const QSslKey &key)
{
    m_cert = cert;
    m_key = key;
    m_tls = true;
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(serverPort());
}

void LocalHttpServer::incomingConnection(qintptr handle)
{
    QTcpSocket *socket;
    if (m_tls) {
        // Parenting to the server destroys any socket still open when the server goes away.
        auto *ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(handle)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(m_cert);
        ssl->setPrivateKey(m_key);
        // The handshake proceeds asynchronously; readyRead delivers decrypted data only after it
        // completes.
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    serve(socket);
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // Per-connection state shared by every readyRead call through the lambda's captured copies.
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, done] {
        // Once a request has been handled, further bytes on this connection are ignored.
        if (*done)
            return;
        buffer->append(socket->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request req;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        int length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines.at(i).left(colon).trimmed();
            const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
            req.headers.append({name, value});
            if (name.toLower() == "content-length")
                length = value.toInt();
        }
        // Example: headers ending at offset 40 with Content-Length 5 need 49 bytes buffered before
        // the request is handled.
        if (buffer->size() < end + 4 + length)
            return;
        req.body = buffer->mid(end + 4, length);
        *done = true;
        requests.append(req);
        const Response resp = m_handler(req);
        // When the handler sets no answer, the request is still recorded, but nothing is sent and
        // the connection stays open.
        if (!resp.answer)
            return;
        // The socket may be deleted during a delay if the client disconnects; the QPointer then
        // becomes null, and send does nothing.
        QPointer<QTcpSocket> guard(socket);
        auto send = [guard, resp] {
            if (!guard)
                return;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + " Status\r\n";
            for (const auto &h : resp.headers)
                out += h.first + ": " + h.second + "\r\n";
            // declaredLength can claim more bytes than the body holds, e.g. 100 declared with 10
            // sent.
            const qint64 length = resp.declaredLength >= 0 ? resp.declaredLength
                                                           : qint64(resp.body.size());
            out += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                   QByteArray::number(length) + "\r\n\r\n" + resp.body;
            guard->write(out);
            // The connection is closed only when the whole declared body was sent; otherwise it
            // stays open and the client sees a truncated body.
            if (length <= resp.body.size())
                guard->disconnectFromHost();
        };
        if (resp.delayMs > 0)
            QTimer::singleShot(resp.delayMs, this, send);
        else
            send();
    });
}

bool makeSelfSignedCertificate(const QString &dir, QSslCertificate *cert, QSslKey *key)
{
    const QString certPath = QDir(dir).filePath(QStringLiteral("cert.pem"));
    const QString keyPath = QDir(dir).filePath(QStringLiteral("key.pem"));
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
             QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
             QStringLiteral("-out"), certPath});
    // A run that exceeds 30 seconds, crashes or exits nonzero counts as failure.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    QFile c(certPath), k(keyPath);
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return false;
    *cert = QSslCertificate(c.readAll(), QSsl::Pem);
    *key = QSslKey(k.readAll(), QSsl::Ec, QSsl::Pem);
    // PEM that does not parse yields null objects, which are reported as false.
    return !cert->isNull() && !key->isNull();
}

} // namespace TestSupport
