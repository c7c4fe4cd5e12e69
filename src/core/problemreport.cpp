/*
 * Turns a failed assertion into three things: a line on stderr, a question offering to report it,
 * and a GET request to the report service. Settings shared by all calls live in one State reached
 * through state(): a base address override, a language provider and the question and notice
 * handlers. run() drives the order: write the error line, ask, build the URL with buildUrl(), then
 * poll an HttpHelper while a progress window runs, and finally tell how it went. Without a
 * QApplication on the current thread, the question counts as Cancel and notices go to stderr.
 */
#include "problemreport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QUrlQuery>

#include <cstdio>

#include "core/httphelper.h"
#include "core/qelsettings.h"
#include "core/utils.h"

namespace
{
// Function-local statics: an assertion may fire before or after main.
struct State {
    // Set only through setServiceUrl; serviceUrl() ignores it while it is invalid or empty.
    QUrl serviceUrl;
    std::function<QString()> language;
    // Empty handlers fall back to the message boxes, or to the no-widget paths of ask() and
    // tell().
    ProblemReport::Question question;
    ProblemReport::Notice notice;
};

State &state()
{
    static State s;
    return s;
}

const char *const kReportPath = "/software/reportproblem.php";
const char *const kVersion = "6.0.30M";
const char *const kOs = "mac";

// True only under a QApplication and on its thread, the one thread where widgets may be made; a
// bare QCoreApplication or a worker thread gets false.
bool haveWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A set question handler decides alone; otherwise, with no widgets, false is returned, which run()
// treats as Cancel, so nothing is sent.
bool ask(const QString &text)
{
    if (state().question)
        return state().question(text);
    if (!haveWidgets())
        return false;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("A problem occured"), text,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Without widgets the title is dropped and only the text reaches stderr.
void tell(const QString &title, const QString &text)
{
    if (state().notice) {
        state().notice(title, text);
        return;
    }
    if (!haveWidgets()) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

// The executable's file name without its folder, e.g. /usr/bin/app gives app; empty before the
// application object exists.
QString appName()
{
    if (!QCoreApplication::instance())
        return QString();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Every character outside the unreserved set is escaped, so "&", "=", "#",
// "+" and blanks stay inside their value whatever the server's parser.
QString encodeValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString ProblemReport::defaultServiceHost()
{
    return QStringLiteral("service.vantrel.example");
}

QString ProblemReport::defaultSupportAddress()
{
    return QStringLiteral("support@vantrel.example");
}

QString ProblemReport::serviceHost()
{
    const QString host =
        QELSettings::getValue(QStringLiteral("Settings/ServiceHost")).toString().trimmed();
    return host.isEmpty() ? defaultServiceHost() : host;
}

QString ProblemReport::supportAddress()
{
    const QString address =
        QELSettings::getValue(QStringLiteral("Settings/SupportAddress")).toString().trimmed();
    return address.isEmpty() ? defaultSupportAddress() : address;
}

QUrl ProblemReport::serviceUrl()
{
    // The override wins only when valid and non-empty; otherwise the result is https with the host
    // from serviceHost(), which reads the settings again on every call.
    if (state().serviceUrl.isValid() && !state().serviceUrl.isEmpty())
        return state().serviceUrl;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(serviceHost());
    return url;
}

void ProblemReport::setServiceUrl(const QUrl &url)
{
    state().serviceUrl = url;
}

void ProblemReport::setLanguageProvider(std::function<QString()> provider)
{
    state().language = std::move(provider);
}

QString ProblemReport::language()
{
    return state().language ? state().language() : QString();
}

void ProblemReport::setQuestionHandler(Question question)
{
    state().question = std::move(question);
}

void ProblemReport::setNoticeHandler(Notice notice)
{
    state().notice = std::move(notice);
}

QString ProblemReport::errorLine(const Data &d)
{
    QString line = QStringLiteral("Assertion failed at %1:%2 inside %3 Condition: %4")
                       .arg(d.file, QString::number(d.line), d.function, d.condition);
    // The caller's position is appended only with hasSpot, function first, then line, then file.
    if (d.hasSpot)
        line += QStringLiteral(" called from %1 line %2 in file %3")
                    .arg(d.spotFunction, QString::number(d.spotLine), d.spotFile);
    return line;
}

QString ProblemReport::dialogText(const Data &d)
{
    return QStringLiteral("A problem occured during the execution of this application.\n"
                          "Please click Ok to report this problem or Cancel to quit.\n"
                          "\n"
                          "If you have this same problem more often and can tell us\n"
                          "how to reproduce it, please contact %1\n"
                          "Please download the latest beta from our download page and verify\n"
                          "if the problem is still in the latest beta. The download link for\n"
                          "beta releases is at the bottom of the download page.\n"
                          "\n"
                          "Problem data:\n")
               .arg(supportAddress()) +
           QStringLiteral("Filename: %1 (%2)\nFunction: %3 condition %4")
               .arg(d.file, QString::number(d.line), d.function, d.condition);
}

QUrl ProblemReport::buildUrl(const Data &d, const QString &language, const QString &app,
                             const QUrl &service)
{
    // Scheme, host and port come from service; its path is replaced and its query is built afresh.
    QUrl url = service;
    url.setPath(QLatin1String(kReportPath));
    QUrlQuery q;
    auto add = [&q](const char *key, const QString &value) {
        q.addQueryItem(QLatin1String(key), encodeValue(value));
    };
    add("app", app);
    add("ver", QLatin1String(kVersion));
    add("os", QLatin1String(kOs));
    add("lang", language.isEmpty() ? QStringLiteral("default") : language);
    add("condition", d.condition);
    add("sourceFile", d.file);
    add("line", QString::number(d.line));
    add("function", d.function);
    // The caller's file and line go only with hasSpot; the caller's function is never sent.
    if (d.hasSpot) {
        add("innerSourceFile", d.spotFile);
        add("innerLine", QString::number(d.spotLine));
    }
    url.setQuery(q);
    return url;
}

int ProblemReport::run(const Data &d)
{
    // Flushed before the dialog, so the failure reaches stderr even if the process never gets past
    // the question.
    std::fputs(errorLine(d).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);

    // Cancel, or no way to ask, ends the report here with nothing sent.
    if (!ask(dialogText(d)))
        return 0;

    const QUrl url = buildUrl(d, language(), appName(), serviceUrl());

    HttpHelper http;
    http.doRequest(url);

    QProgressDialog *progress = nullptr;
    // The window appears at once, has no cancel button and is not parented; it is made only where
    // widgets are allowed.
    if (haveWidgets()) {
        progress =
            new QProgressDialog(QStringLiteral("Sending Report. . ."), QString(), 0, 100, nullptr,
                                Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
        progress->setCancelButton(nullptr);
        progress->setFixedSize(300, 80);
        progress->setMinimumDuration(0);
        progress->setValue(0);
        progress->show();
    }
    int pass = 0;
    // Each pass moves the bar one step and waits through Utils::sleepWithEvents(100); the value is
    // capped at 100, so after 100 passes the bar stays full until the request ends.
    while (http.isRunning()) {
        ++pass;
        if (progress)
            progress->setValue(qMin(pass, 100));
        QCoreApplication::processEvents();
        Utils::sleepWithEvents(100);
    }
    // The full bar is painted and left for a moment so it is seen, then the window is closed and
    // freed.
    if (progress) {
        progress->setValue(100);
        progress->repaint();
        Utils::sleepWithEvents(100);
        progress->close();
        delete progress;
    }

    // Any nonzero code is a failure; the first arg() fills %1, so code 5 with error text T reads
    // "T (5)".
    if (http.errorCode == 0)
        tell(QStringLiteral("Send Report"), QStringLiteral("Report was sent successful!"));
    else
        tell(QStringLiteral("Send Report"), QStringLiteral("Error sending report!\n%2 (%1)")
                                                .arg(http.errorCode)
                                                .arg(http.errorText));
    // Returns 0 on every path, sent or not; the caller decides whether the process ends.
    return 0;
}
