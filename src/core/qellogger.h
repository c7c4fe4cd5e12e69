#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QELLogStatement;

// The process-wide logger: static functions over one shared state. A line
// reads "hh:mm:ss.zzz L file line text" and goes to standard output and, once
// file logging is on, to the log file as well.
class QELLogger
{
public:
    enum LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    static void setFileName(const QString &name);
    // Switches file logging on; needs a file name. The file is created
    // owner-only. When it cannot be opened the failure goes to standard error
    // and file logging stays off.
    static void setEnabled();
    static bool isEnabled();
    static void setLogLevel(LogLevel level);
    static LogLevel logLevel();

    // Opens a logging statement: values streamed into the result follow QDebug
    // rules and become one line when the statement ends.
    static QELLogStatement write(LogLevel level, const char *file, int line, const char *function);
    // Emits one line.
    static void write(LogLevel level, const char *file, int line, const char *function,
                      const QString &text);

    static char levelToChar(LogLevel level);
    static QString levelToString(LogLevel level);
    static LogLevel levelFromString(const QString &text);

    static void LogPlatformInfo();

    // Test seam: where the console copy of each line goes (Latin-1 bytes
    // without the newline). An empty function restores standard output.
    using ConsoleSink = std::function<void(const QByteArray &)>;
    static void setConsoleSink(ConsoleSink sink);
};

// One logging statement: collects what is streamed into it and emits it as one
// line when destroyed. Nothing is emitted when nothing was streamed.
class QELLogStatement
{
public:
    QELLogStatement(QELLogger::LogLevel level, const char *file, int line, const char *function);
    QELLogStatement(QELLogStatement &&) = default;
    ~QELLogStatement();

    template <typename T> QELLogStatement &operator<<(const T &value)
    {
        *m_d->debug << value;
        return *this;
    }
    QDebug &stream() { return *m_d->debug; }

private:
    struct Data
    {
        Data() { debug.emplace(&text); }
        QString text;
        std::optional<QDebug> debug;
        QELLogger::LogLevel level = QELLogger::Info;
        const char *file = nullptr;
        int line = 0;
        const char *function = nullptr;
    };
    std::unique_ptr<Data> m_d;
};

#define QELLOG(level) QELLogger::write(QELLogger::level, __FILE__, __LINE__, Q_FUNC_INFO)
