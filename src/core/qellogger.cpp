/*
 * Logs to the console and, once enabled, to a file, under a shared state kept at file scope. A
 * QELLogStatement gathers text through its QDebug stream and hands the finished line to write()
 * when it is destroyed. write() drops lines below the set level, formats them, sends them to the
 * console sink or stdout and appends them to the log file; the mutex serialises that output with
 * opening the file and replacing the sink. setFileName() must come before setEnabled(), which
 * opens the file once.
 */
#include "qellogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QELLogger::LogLevel log_level = QELLogger::Info;
QString log_name;
QFile *log_device = nullptr;
QTextStream *log_file = nullptr;
bool logging_enabled = false;
QMutex log_running;
QELLogger::ConsoleSink console_sink;

// Runs at program exit: the stream is deleted before its device so its last buffered text is
// flushed into an open file.
struct LogFileCloser
{
    ~LogFileCloser()
    {
        delete log_file;
        delete log_device;
    }
} closer;
} // namespace

QELLogStatement::QELLogStatement(QELLogger::LogLevel level, const char *file, int line,
                                 const char *function)
    : m_d(new Data)
{
    m_d->level = level;
    m_d->file = file;
    m_d->line = line;
    m_d->function = function;
}

QELLogStatement::~QELLogStatement()
{
    // A statement whose data was already taken writes nothing.
    if (!m_d)
        return;
    // Flush the debug stream into the text before reading it.
    const QELLogger::LogLevel level = m_d->level;
    const char *file = m_d->file;
    const int line = m_d->line;
    const char *function = m_d->function;
    m_d->debug.reset();
    QString text = m_d->text;
    m_d.reset();
    // Anything from the first NUL character on is dropped, and an empty result writes no line at
    // all.
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    if (!text.isEmpty())
        QELLogger::write(level, file, line, function, text);
}

void QELLogger::setFileName(const QString &name)
{
    log_name = name;
    qDebug() << "logfilename set to" << name;
}

void QELLogger::setEnabled()
{
    // Without a file name this does nothing; a second call after success also does nothing.
    if (log_name.isEmpty())
        return;
    QMutexLocker lock(&log_running);
    if (logging_enabled)
        return;
    // Created owner-only: at debug level the log holds file names and settings.
    const QByteArray path = QFile::encodeName(log_name);
    // O_NOFOLLOW makes the open fail when the name is a symbolic link; O_APPEND keeps earlier
    // entries.
    const int fd =
        ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "Cannot open the log file %s\n", path.constData());
        return;
    }
    // A log file from an earlier version may be readable by others.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    auto *dev = new QFile;
    // AutoCloseHandle hands the descriptor to the QFile; if that hand-over fails, the descriptor
    // is closed here.
    if (!dev->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        std::fprintf(stderr, "Cannot open the log file %s\n", path.constData());
        delete dev;
        return;
    }
    delete log_file;
    delete log_device;
    log_device = dev;
    log_file = new QTextStream(log_device);
    logging_enabled = true;
    qDebug() << "logging active";
}

bool QELLogger::isEnabled()
{
    return logging_enabled;
}

void QELLogger::setLogLevel(LogLevel level)
{
    log_level = level;
}

QELLogger::LogLevel QELLogger::logLevel()
{
    return log_level;
}

QELLogStatement QELLogger::write(LogLevel level, const char *file, int line, const char *function)
{
    return QELLogStatement(level, file, line, function);
}

void QELLogger::write(LogLevel level, const char *file, int line, const char *function,
                      const QString &text)
{
    Q_UNUSED(function);
    // Filtered before taking the lock, so dropped lines cost no waiting.
    if (level < log_level)
        return;
    QMutexLocker lock(&log_running);
    QString base;
    if (file) {
        const QString name = QString::fromLatin1(file);
        // Keeps the part after the last slash; with no slash, lastIndexOf gives -1 and the whole
        // name stays.
        base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    }
    const QString out = QStringLiteral("%1 %2 %3 %4 ")
                            .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")))
                            .arg(QLatin1Char(levelToChar(level)))
                            .arg(base)
                            .arg(line)
                        + text;
    const QByteArray bytes = out.toLatin1();
    // The sink is called with the mutex held, so a sink that logs through write() would wait on
    // itself.
    if (console_sink) {
        console_sink(bytes);
    } else {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (logging_enabled && log_file) {
        *log_file << out << "\n";
        log_file->flush();
    }
}

char QELLogger::levelToChar(LogLevel level)
{
    // One letter per level in enum order, Trace=0 to Fatal=5; any other value gives a NUL
    // character.
    static const char letters[] = "TDIWEF";
    if (level < 0 || level > 5)
        return '\0';
    return letters[level];
}

QString QELLogger::levelToString(LogLevel level)
{
    static const char *const names[] = {"Trace", "Debug", "Info", "Warning", "Error", "Fatal"};
    if (level < 0 || level > 5)
        return QString();
    return QString::fromLatin1(names[level]);
}

QELLogger::LogLevel QELLogger::levelFromString(const QString &text)
{
    // Case and surrounding blanks are ignored, e.g. " WARNING " gives Warning; any unknown word
    // gives Debug.
    const QString t = text.trimmed().toLower();
    static const char *const names[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    for (int i = 0; i < 6; ++i) {
        if (t == QLatin1String(names[i]))
            return LogLevel(i);
    }
    return Debug;
}

void QELLogger::LogPlatformInfo()
{
    QELLOG(Info) << "Linux" << QSysInfo::prettyProductName().toLatin1().constData()
                 << QSysInfo::kernelVersion().toLatin1().constData();
    QELLOG(Info) << "Application name:" << QCoreApplication::applicationName();
    QELLOG(Info) << "Organisation :" << QCoreApplication::organizationName();
    QELLOG(Info) << "Home folder:" << QDir::homePath();
    QELLOG(Info) << "Data location:"
                 << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QELLOG(Info) << "Document location:"
                 << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void QELLogger::setConsoleSink(ConsoleSink sink)
{
    // Replaced under the lock, so write() never calls a sink halfway through being replaced.
    QMutexLocker lock(&log_running);
    console_sink = std::move(sink);
}
