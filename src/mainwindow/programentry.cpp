#include "mainwindow/programentry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QSplashScreen>

#include "mainwindow/mainwindow.h"

namespace
{

// Waits while the event loop keeps running, in slices of at most 100 ms.
void waitWithEvents(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(
            QEventLoop::AllEvents,
            int(qMin<qint64>(100, qMax<qint64>(1, deadline.remainingTime()))));
}

} // namespace

int runProgram(const std::function<std::unique_ptr<MainWindow>()> &makeWindow, int splashMs)
{
    QSplashScreen splash(QPixmap(QStringLiteral(":/res/splash.png")));
    splash.show();
    waitWithEvents(splashMs);
    splash.close();

    std::unique_ptr<MainWindow> window = makeWindow();
    int status = 0;
    if (window->init() == 0) {
        window->show();
        status = QApplication::exec();
    }
    window.reset();
    return status;
}
