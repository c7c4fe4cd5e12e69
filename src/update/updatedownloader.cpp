/*
 * Downloads an update package and then its signature into a fresh temporary folder, over https
 * only. start opens the package file and sends the first request. onReadyRead appends each chunk
 * under a size cap. onFinished then does one of three things: follows a checked redirect, moves on
 * from the package to "<package url>.sig" under the same rules, or ends. finish is the common
 * exit: it drops the reply, closes the file, deletes the folder unless the outcome is Done, and
 * emits finished(). m_signature tells which of the two files is in flight.
 */
#include "update/updatedownloader.h"

#include "core/qellogger.h"
#include "platform/updatesignature.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace
{
const int kTransferTimeOutMs = 60000;

bool isHttps(const QUrl &url)
{
    // The scheme is compared ignoring case, and an address without a host is refused.
    return url.isValid() &&
           url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}
} // namespace

UpdateDownloader::UpdateDownloader(QObject *parent) : QObject(parent)
{
    // Redirects are followed here, one by one, so that each is checked.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

UpdateDownloader::~UpdateDownloader()
{
    if (m_reply) {
        // Disconnecting first keeps the finished() caused by abort() from reaching onFinished
        // during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

QString UpdateDownloader::folder() const
{
    return m_dir ? m_dir->path() : QString();
}

QString UpdateDownloader::packagePath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("package")) : QString();
}

QString UpdateDownloader::signaturePath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("package.sig")) : QString();
}

bool UpdateDownloader::start(const QUrl &url)
{
    // A running download is dropped silently: its reply is disconnected, so onFinished never sees
    // it, and no finished() is emitted for it.
    if (isRunning()) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file.close();
    m_error.clear();
    m_cancelled = false;
    m_signature = false;
    m_redirects = 0;
    m_written = 0;
    m_packageUrl = url;
    m_url = url;
    m_packageFinal = QUrl();
    if (!isHttps(url)) {
        m_error = tr("The download address \"%1\" is not a secure (https) address.")
                      .arg(url.toDisplayString());
        return false;
    }
    // Each start gets a new folder; replacing the pointer removes the previous QTemporaryDir along
    // with its files.
    m_dir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vantrel-download-XXXXXX")));
    if (!m_dir->isValid()) {
        m_error = tr("Unable to save the file %1: %2.").arg(m_dir->path(), m_dir->errorString());
        m_dir.reset();
        return false;
    }
    m_file.setFileName(packagePath());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_error = tr("Unable to save the file %1: %2.").arg(packagePath(), m_file.errorString());
        m_dir.reset();
        return false;
    }
    QELLOG(Info) << "Download file name set to" << packagePath();
    request(url);
    return true;
}

void UpdateDownloader::request(const QUrl &url)
{
    QNetworkRequest req(url);
    req.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // The manual policy makes each 3xx response end as a reply of its own, so onFinished can check
    // the target before following it.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    req.setTransferTimeout(kTransferTimeOutMs);
    m_reply = m_manager.get(req);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloader::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDownloader::onProgress);
}

void UpdateDownloader::onProgress(qint64 received, qint64 total)
{
    if (m_cancelled || m_signature)
        return;
    emit progress(received, total);
}

void UpdateDownloader::onReadyRead()
{
    if (!m_reply || m_cancelled)
        return;
    // A redirect's own body is not part of the package.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Example: a 302 carrying an HTML body has that body read and thrown away, so m_written stays
    // 0 and the file stays empty until the final target answers.
    if (status >= 300 && status < 400) {
        m_reply->readAll();
        return;
    }
    const QByteArray data = m_reply->readAll();
    const qint64 cap = m_signature ? UpdateSignature::MaxSignatureSize : m_maxPackage;
    // The cap counts every byte written so far to the current file, so an oversized transfer fails
    // part-way instead of at the end.
    if (m_written + data.size() > cap) {
        finish(Failed, m_signature ? tr("The signature of the download is too large.")
                                   : tr("The download is larger than an update can be."));
        return;
    }
    if (m_file.write(data) != data.size()) {
        finish(Failed,
               tr("Unable to save the file %1: %2.").arg(m_file.fileName(), m_file.errorString()));
        return;
    }
    m_written += data.size();
}

void UpdateDownloader::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    if (m_cancelled) {
        finish(Cancelled);
        return;
    }
    // Reads whatever is still buffered before deciding; a write failure there calls finish(),
    // which clears m_reply.
    onReadyRead();
    if (!m_reply)
        return; // failed while writing

    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (reply->error() == QNetworkReply::NoError && target.isValid()) {
        const QUrl next = m_url.resolved(target.toUrl());
        if (!isHttps(next)) {
            finish(Failed, tr("The download was redirected to an address that is not secure."));
            return;
        }
        if (++m_redirects > MaxRedirects) {
            finish(Failed, tr("The download was redirected too many times."));
            return;
        }
        dropReply();
        m_url = next;
        m_written = 0;
        // Truncating and rewinding makes the next response write the file from its first byte.
        if (!m_file.resize(0) || !m_file.seek(0)) {
            finish(
                Failed,
                tr("Unable to save the file %1: %2.").arg(m_file.fileName(), m_file.errorString()));
            return;
        }
        request(next);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        finish(Failed, reply->errorString());
        return;
    }
    if (!m_file.flush()) {
        finish(Failed,
               tr("Unable to save the file %1: %2.").arg(m_file.fileName(), m_file.errorString()));
        return;
    }
    m_file.close();
    dropReply();

    if (m_signature) {
        finish(Done);
        return;
    }
    // Then the signature, under the same rules.
    m_packageFinal = m_url;
    m_signature = true;
    // The redirect count restarts, so the signature gets its own MaxRedirects.
    m_redirects = 0;
    m_written = 0;
    m_url =
        QUrl(m_packageUrl.toString(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::StrictMode);
    m_file.setFileName(signaturePath());
    if (!isHttps(m_url) || !m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        finish(Failed,
               tr("Unable to save the file %1: %2.").arg(signaturePath(), m_file.errorString()));
        return;
    }
    request(m_url);
}

void UpdateDownloader::discard()
{
    // While a transfer runs, the folder and its files stay; only an idle downloader deletes them.
    if (!isRunning())
        m_dir.reset();
}

void UpdateDownloader::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void UpdateDownloader::cancel()
{
    if (!isRunning())
        return;
    m_cancelled = true;
    // The reply's finished() arrives from abort(); finish() runs from there.
    m_reply->abort();
    if (m_reply)
        finish(Cancelled);
}

void UpdateDownloader::finish(int outcome, const QString &error)
{
    dropReply();
    m_file.close();
    // Done keeps the folder, so the package and package.sig files remain for the caller.
    if (outcome != Done) {
        // Nothing of a failed or cancelled download stays.
        m_dir.reset();
        if (outcome == Failed) {
            m_error = error;
            QELLOG(Error) << "Download failed:" << error;
        }
    }
    emit finished(outcome);
}
