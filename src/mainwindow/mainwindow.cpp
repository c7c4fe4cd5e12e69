/*
 * Builds the window: the constructor sets up the form, title and clipboard exchange,
 * createAutoLockTimer makes the inactivity timer once, and prepareToolbarAndLoginPage arranges the
 * toolbar, the column checks and the login controls.
 */
#include "mainwindow/mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include "core/qellogger.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "mainwindow/mainwindowform.h"

namespace
{
// Inactivity time-out while the login page shows after a normal start.
constexpr int kLoginPageTimeOutMs = 300000;
} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new MainWindowForm;
    ui->setupUi(this);
    ui->complete(languageList);
    setWindowTitle(QStringLiteral("Vantrel") + QChar(0x2122));
    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint,
            Qt::UniqueConnection);
    // Exchange with other programs through the clipboard; nothing is
    // remembered from an earlier window.
    rememberClipboardItems({}, false);
    watchSystemClipboard();
}

// The destructor is in mainwindow_shutdown.cpp, init() in mainwindow_startup.cpp.

void MainWindow::createAutoLockTimer()
{
    // The guard makes repeated calls harmless; without it each call would add another timer and
    // another input watch.
    if (autoLockTimer)
        return;
    autoLockTimer = new QTimer(this);
    autoLockTimer->setObjectName(QStringLiteral("autoLockTimer"));
    // Single shot: it fires once after 300000 ms (five minutes) unless restarted, and
    // watchUserInput restarts it on input.
    autoLockTimer->setSingleShot(true);
    autoLockTimer->setInterval(kLoginPageTimeOutMs);
    connect(autoLockTimer, &QTimer::timeout, this, &MainWindow::timeout_timer);
    watchUserInput();
}

void MainWindow::prepareToolbarAndLoginPage()
{
    ui->main_ToolBar->insertAction(ui->toolbarStretchAction, ui->actionLock);
    ui->main_ToolBar->insertAction(ui->toolbarStretchAction, ui->actionSynchronize);
    ui->main_ToolBar->insertAction(ui->toolbarStretchAction, ui->actionArchive);

    const QList<QAction *> columnActions = {ui->actionShowName, ui->actionShowType,
                                            ui->actionShowDateModified, ui->actionShowDateCreated,
                                            ui->actionShowOriginalSize};
    // Each action's position in the list is the column it controls (0 name to 4 original size), so
    // the checks mirror what the details view hides.
    for (int column = 0; column < columnActions.size(); ++column)
        columnActions[column]->setChecked(!ui->treeView->isColumnHidden(column));

    ui->passwordHint->setVisible(!passwordHint.isEmpty());
    ui->btnLogin->setEnabled(false);
    // Delete and Rename act wherever the focus is.
    addAction(ui->actionDeleteItem);
    addAction(ui->actionRenameItem);

    // While the screen is locked the toolbar buttons stay hidden.
    if (isScreenLocked())
        setToolBarButtons(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every close is accepted here; no question is asked before the window goes.
    event->accept();
}
