#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Opens documents in other programs, the way the desktop does: the default
// application of the document's type through xdg-open, or a program the user
// chose (a desktop entry or an executable). Every program is started with an
// argument list, never through a shell, so no character of a path can change
// what runs.
class DocumentLauncher
{
public:
    enum Result { Opened, NoApplication, Failed };

    // Opens the document with the default application of its type.
    // NoApplication when the desktop names no application for the type or
    // any of its parent types (xdg-open would then fail or guess); the
    // document is not handed on then.
    static Result openDefault(const QString &path);
    // Opens the document with the application: a desktop entry (its Exec
    // line) or an executable, which gets the path as its only argument.
    static bool openWith(const QString &path, const QString &application);

    // Whether handing the file to the desktop could start a program: an
    // executable file or a desktop entry. Ask the user before opening one.
    static bool isProgram(const QString &path);

    // The program and arguments of a desktop entry's Exec value for the
    // document: quoted arguments are unquoted, %f %F %u %U become the path as
    // one argument, %% a percent sign, and the other field codes are dropped.
    // Without a file field code the path is added at the end. Empty for a
    // value that cannot be used (unbalanced quotes, no program).
    static QStringList execArguments(const QString &exec, const QString &path);
    // The Exec value of the main group of a desktop entry's text; empty when
    // there is none, or the entry is hidden or not an application.
    static QString desktopEntryExec(const QByteArray &entry);

    // Test seam: runs a program. 'wait' true: waits for its end and returns
    // its exit status (output gets its standard output); false: starts it on
    // its own and returns 0. -1 when it cannot be started. An empty function
    // restores the real one.
    using Runner = std::function<int(const QString &program, const QStringList &arguments,
                                     bool wait, QByteArray *output)>;
    static void setRunner(Runner runner);

private:
    static int run(const QString &program, const QStringList &arguments, bool wait,
                   QByteArray *output = nullptr);
    static Runner runner;
};
