#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <QNetworkReply>

// Downloads one package and its detached signature (the package's address
// followed by ".sig") into a private folder of its own (mode 0700), under
// names the program chooses. Only https is spoken: at most five redirects,
// each to https again; TLS errors are never ignored; the package is capped
// (1 GiB) and so is the signature (4 KiB). The body is written as it arrives.
//
// Nothing downloaded is opened here: the caller verifies the package against
// its signature before it uses it (UpdateInstaller).
class UpdateDownloader : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Done, Failed, Cancelled };

    static const int MaxRedirects = 5;
    static const qint64 DefaultMaxPackageSize = qint64(1) << 30;

    explicit UpdateDownloader(QObject *parent = nullptr);
    ~UpdateDownloader() override;

    // Starts the download; false (with errorString) when it cannot start, and
    // then nothing is requested. A running download is cancelled first.
    bool start(const QUrl &url);
    // Abandons the download and removes what it wrote; finished(Cancelled)
    // follows. Nothing happens when no download runs.
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }
    // Removes the private folder of a finished download.
    void discard();

    // The private folder of the last download, and the files in it. The
    // folder goes with the next start() or with this object.
    QString folder() const;
    QString packagePath() const;
    QString signaturePath() const;
    // The address the package finally came from.
    QUrl finalUrl() const { return m_packageFinal; }
    QString errorString() const { return m_error; }

    // Test seam: a lower cap for the package.
    void setMaxPackageSize(qint64 bytes) { m_maxPackage = bytes; }

signals:
    // Bytes of the package received and announced (0 or less: unknown).
    void progress(qint64 received, qint64 total);
    void finished(int outcome);

private slots:
    void onReadyRead();
    void onFinished();
    void onProgress(qint64 received, qint64 total);

private:
    void request(const QUrl &url);
    void finish(int outcome, const QString &error = QString());
    void dropReply();

    QNetworkAccessManager m_manager;
    QScopedPointer<QTemporaryDir> m_dir;
    QFile m_file;
    QPointer<QNetworkReply> m_reply;
    QUrl m_packageUrl; // what was asked for
    QUrl m_url;        // the address being fetched, after redirects
    QUrl m_packageFinal;
    bool m_signature = false;
    int m_redirects = 0;
    qint64 m_written = 0;
    qint64 m_maxPackage = DefaultMaxPackageSize;
    bool m_cancelled = false;
    QString m_error;
};
