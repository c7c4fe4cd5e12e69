#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// What a failed assertion shows and sends: the error-output line, the dialog
// that offers to report the problem, and the report request to the maker's
// web service (GET /software/reportproblem.php).
class ProblemReport
{
public:
    struct Data {
        QString file;
        int line = 0;
        QString function;
        QString condition;
        // The caller's position, for a check made on behalf of a caller.
        bool hasSpot = false;
        QString spotFile;
        int spotLine = 0;
        QString spotFunction;
    };

    // The host of the maker's web service (reached over https) and the
    // support address shown in the dialog: the settings "Settings/ServiceHost"
    // and "Settings/SupportAddress" when present, else these defaults.
    static QString defaultServiceHost();
    static QString defaultSupportAddress();
    static QString serviceHost();
    static QString supportAddress();
    // The scheme, host and port the report goes to: https://<service host>.
    static QUrl serviceUrl();
    // Test seam: another base address (e.g. a local plain-HTTP server); an
    // empty URL restores https://<service host>.
    static void setServiceUrl(const QUrl &url);

    // The interface language of the main window; empty until it tells.
    static void setLanguageProvider(std::function<QString()> provider);
    // What the provider tells now; empty without one.
    static QString language();

    // Seams so that no test blocks on a dialog: the question (true = Ok) and
    // the closing information box. Empty functions restore the real boxes.
    using Question = std::function<bool(const QString &text)>;
    using Notice = std::function<void(const QString &title, const QString &text)>;
    static void setQuestionHandler(Question question);
    static void setNoticeHandler(Notice notice);

    static QString errorLine(const Data &data);
    static QString dialogText(const Data &data);
    // The report request; an empty language is sent as "default".
    static QUrl buildUrl(const Data &data, const QString &language, const QString &appName,
                         const QUrl &service);

    // Writes the error line, asks, and on Ok sends the report while a small
    // progress window runs, then shows how it went. Returns 0.
    static int run(const Data &data);
};
