#include "mainwindow/programentry.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include "core/utils.h"
#include "mainwindow/mainwindow.h"

// Shows the splash while events are processed, builds the window through makeWindow and enters the
// event loop only when init() returns 0; the window is reset before the splash goes out of scope.
int runProgram(const std::function<std::unique_ptr<MainWindow>()> &makeWindow, int splashMs)
{
    QSplashScreen splash(QPixmap(QStringLiteral(":/res/splash.png")));
    splash.show();
    Utils::sleepWithEvents(splashMs);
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
