/*
 * Opens documents through the xdg tools and parses desktop entries. openDefault asks xdg-mime for
 * the default application of the file's MIME type and of each ancestor type, and only then hands
 * the absolute path to xdg-open. openWith either expands a desktop entry's Exec value with
 * execArguments or runs an executable with the path. Every start goes through run, which a test
 * can replace by setting the static runner.
 */
#include "platform/documentlauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

DocumentLauncher::Runner DocumentLauncher::runner;

namespace
{
// How long a query of the desktop's settings may take.
constexpr int kQueryTimeoutMs = 10000;
// Desktop entries larger than this are not read.
constexpr qint64 kMaxEntrySize = 1024 * 1024;

bool isFileFieldCode(QChar c)
{
    return c == QLatin1Char('f') || c == QLatin1Char('F') || c == QLatin1Char('u') ||
           c == QLatin1Char('U');
}
} // namespace

void DocumentLauncher::setRunner(Runner r)
{
    runner = std::move(r);
}

// A waiting run is capped at kQueryTimeoutMs; on timeout the process is killed and reaped, then
// reported as -1, as is a crash. Standard error stays on its own channel, so only standard output
// reaches the caller.
int DocumentLauncher::run(const QString &program, const QStringList &arguments, bool wait,
                          QByteArray *output)
{
    if (runner)
        return runner(program, arguments, wait, output);
    if (!wait)
        return QProcess::startDetached(program, arguments) ? 0 : -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(kQueryTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

DocumentLauncher::Result DocumentLauncher::openDefault(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(absolute);
    // The exact type is queried first, then its ancestors: a type whose own query prints nothing
    // still counts when an ancestor has a default.
    QStringList types{mime.name()};
    types << mime.allAncestors();
    bool known = false;
    for (const QString &type : types) {
        QByteArray out;
        const int status =
            run(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type}, true, &out);
        // Without the query tool nothing can be told: xdg-open decides.
        if (status < 0 || (status == 0 && !out.trimmed().isEmpty())) {
            known = true;
            break;
        }
    }
    if (!known)
        return NoApplication;
    // Detached start: 0 only means xdg-open was launched, not that an application accepted the
    // file.
    return run(QStringLiteral("xdg-open"), {absolute}, false) == 0 ? Opened : Failed;
}

bool DocumentLauncher::openWith(const QString &path, const QString &application)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList command;
    if (application.endsWith(QLatin1String(".desktop"))) {
        QFile file(application);
        // Entries over the cap are refused, and the read is capped as well in case the file grows
        // after the size check.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntrySize)
            return false;
        command = execArguments(desktopEntryExec(file.read(kMaxEntrySize)), absolute);
    } else {
        const QFileInfo info(application);
        // Anything other than an executable regular file leaves the command empty, so the call
        // returns false.
        if (info.isFile() && info.isExecutable())
            command = QStringList{info.absoluteFilePath(), absolute};
    }
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return run(program, command, false) == 0;
}

bool DocumentLauncher::isProgram(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // The extension test ignores case here, unlike the ".desktop" test in openWith.
    if (info.isExecutable() || path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return true;
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    return mime.inherits(QStringLiteral("application/x-desktop")) ||
           mime.inherits(QStringLiteral("application/x-executable")) ||
           mime.inherits(QStringLiteral("application/x-sharedlib")) ||
           mime.inherits(QStringLiteral("application/x-shellscript"));
}

QString DocumentLauncher::desktopEntryExec(const QByteArray &entry)
{
    const QList<QByteArray> lines = entry.split('\n');
    bool inMain = false;
    QString exec;
    // An application is assumed until a Type key in the main group says otherwise.
    bool application = true;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // Any other group header ends the main group, so keys in action groups are ignored.
            inMain = line == "[Desktop Entry]";
            continue;
        }
        if (!inMain)
            continue;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
        if (name == "Type")
            application = value == QLatin1String("Application");
        else if (name == "Hidden" && value == QLatin1String("true"))
            return QString();
        else if (name == "Exec" && exec.isEmpty())
            exec = value;
    }
    if (!application)
        return QString();
    // The general escapes of a desktop entry's string values.
    QString out;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // A lone trailing backslash is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == exec.size()) {
            out += c;
            continue;
        }
        const QChar n = exec.at(++i);
        if (n == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + QString(n);
    }
    return out;
}

QStringList DocumentLauncher::execArguments(const QString &exec, const QString &path)
{
    QStringList args;
    QString current;
    bool inToken = false;
    bool quoted = false;
    bool usedPath = false;
    // A token that is a file field code alone becomes exactly the path.
    bool wholePath = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else {
                current += c;
            }
            continue;
        }
        if (c.isSpace()) {
            // Ends a token. A token that was only a file code pushes the path: "app %f --x" gives
            // app, the path, --x.
            if (inToken && !(wholePath && current.isEmpty()))
                args << current;
            else if (wholePath)
                args << path;
            current.clear();
            inToken = wholePath = false;
            continue;
        }
        inToken = true;
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%')) {
                current += code;
            } else if (isFileFieldCode(code)) {
                usedPath = true;
                // A code inside a token, as in "--file=%f", splices the path into that token
                // instead.
                if (current.isEmpty() && (i + 1 == exec.size() || exec.at(i + 1).isSpace()))
                    wholePath = true;
                else
                    current += path;
            }
        } else {
            current += c;
        }
    }
    // An unclosed quote, as in app "x, yields an empty list, which openWith reports as false.
    if (quoted)
        return {};
    if (wholePath)
        args << path;
    else if (inToken && !current.isEmpty())
        args << current;
    // Tokens that were only dropped field codes leave nothing.
    args.removeAll(QString());
    // The program itself never comes from the document's path.
    if (args.isEmpty() || args.first().contains(path))
        return {};
    // Exec "viewer --new" becomes viewer, --new, then the path.
    if (!usedPath)
        args << path;
    return args;
}
