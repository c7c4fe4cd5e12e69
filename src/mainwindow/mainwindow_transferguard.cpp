// One transfer at a time (the crypto worker and the progress dialog serve a
// single batch, so a command that would start another one while a batch
// runs is refused), bringing the window forward and where the file dialogs
// start.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/qelcryptothread.h"

bool MainWindow::refuseWhileTransferring()
{
    const bool running = busyDepth > 0 || (cryptoWorker && cryptoWorker->isRunning());
    if (!running)
        return false;
    plainMessage(QMessageBox::Information, windowTitle(),
                 tr("Please wait until the current transfer of files has finished."));
    return true;
}

void MainWindow::bringForward()
{
    // Only a window shown as an icon changes state; maximised and full
    // screen stay as they are.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QString MainWindow::dialogStartFolder(const QString &last, const QString &home)
{
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return home;
}

void MainWindow::rememberDialogFolder(const QString &chosen, bool isFolder)
{
    const QFileInfo info(chosen);
    lastDialogFolder = isFolder ? info.absoluteFilePath() : info.absolutePath();
}
