// The orderly shutdown of the application, run by the window's destructor.

#include "mainwindow/mainwindow.h"

#include <QFile>
#include <QLockFile>
#include <QTimer>

#include "browser/qelfilewatcher.h"
#include "core/qellogger.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelprogressdialog.h"
#include "drive/qelmountnotifications.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfilesystem.h"
#include "sync/qelarchive.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/useractivityfilter.h"
#include "platform/volumeeventsource.h"

MainWindow::~MainWindow()
{
    shutdown();
}

void MainWindow::shutdown()
{
    QELLOG(Debug) << "Application shutdown";
    // A clipboard manager asks for every format when the owner quits: the
    // offer goes first, so no vault item is decrypted on the way out.
    withdrawClipboardOffer();

    // No more input watching, drive ticks or volume events while the vaults
    // go.
    delete activityFilter;
    activityFilter = nullptr;
    delete usbPollTimer;
    usbPollTimer = nullptr;
    delete volumeEvents;
    volumeEvents = nullptr;

    if (startAborted) {
        // The settings file and the lock belong to the running instance.
        QELLOG(Debug) << "cleanup after abort";
    } else if (instanceLock && QFile::exists(configFile)) {
        writeSettings();
        instanceLock->unlock();
    }

    // A transfer still running is cancelled and waited for, so that the
    // vaults it writes into can be saved and unmounted safely.
    if (cryptoWorker && cryptoWorker->isRunning()) {
        QELLOG(Info) << "cancelling the running transfer";
        cryptoWorker->setCancel(true);
        cryptoWorker->wait();
    }

    // Archive scans and runs read the vault folders: they end first.
    QELArchive::waitForAll();

    // Every loaded vault is unloaded, which saves its pending changes and
    // ends its drive; a vault a transfer used included (the transfer has
    // ended above).
    if (!startAborted) {
        stopSyncWork();
        QELFileSystem *root = QELFileSystem::getInstance();
        for (int i = 0; i < root->getItemCount(); ++i) {
            auto *vault = qobject_cast<QELVault *>(root->getItemAt(i));
            if (vault && vault->GetClassID() == 3 && vault->isLoaded())
                vault->unload();
        }
    }

    delete instanceLock;
    instanceLock = nullptr;
    delete cryptoWorker;
    cryptoWorker = nullptr;
    delete progressBox;
    progressBox = nullptr;
    delete autoLockTimer;
    autoLockTimer = nullptr;

    // The password-expiry reminder is asked to stop and waited for with a
    // deadline; its sleep ends at once on the stop.
    if (reminder && !reminder->stopAndWait(1000))
        QELLOG(Error) << "PasswordExpire thread failed to terminate";

    // The decrypted copies opened in other programs go with the watcher.
    delete fileWatcher;
    fileWatcher = nullptr;

    delete history;
    history = nullptr;
    removeTranslator();
    delete ui;
    ui = nullptr;

    // The file manager's favourites of vault drives go last.
    AppTerminateEvent();
    QELLOG(Info) << "Shutdown complete";
}
