// The software update: the start-up schedule, the check behind its wait
// window, the update settings, the download with its progress and cancel,
// the signature check and the installation; and the new-flash-drive wizard,
// which gets its portable program through the same download.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHostAddress>
#include <QProgressDialog>
#include <QTimer>

#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "dialogs/dialogsession.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindowform.h"
#include "platform/updatesignature.h"
#include "update/updateavailabledialog.h"
#include "update/updatecheck.h"
#include "update/updateconfigdialog.h"
#include "update/updatedownloader.h"
#include "update/updateinstaller.h"
#include "update/updateschedule.h"
#include "wizards/firstrunsetup.h"
#include "wizards/newdevicewizard.h"

namespace
{
// A function-local static, so the runner exists on first use. While it is empty, which is the
// default, checkUpdate() does the real request behind its wait window.
MainWindow::UpdateCheckRunner &checkRunner()
{
    static MainWindow::UpdateCheckRunner runner;
    return runner;
}

// The injected date source. While it is empty, today() falls back to the system date.
std::function<QDate()> &todaySource()
{
    static std::function<QDate()> today;
    return today;
}

// PEM key bytes set through setUpdateKeys(). While the array is empty, both install paths build
// UpdateSignature with its default constructor.
QByteArray &keysOverride()
{
    static QByteArray keys;
    return keys;
}

QDate today()
{
    // An injected source lets the start-up schedule and the stored frequency be evaluated against
    // a fixed date instead of the clock.
    return todaySource() ? todaySource()() : QDate::currentDate();
}

// The title used in the captions of the update dialogs and their messages.
QString productTitle()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}
} // namespace

// Results of the last offered check. checkUpdate() fills all three only when the result is
// Offered, so a failed check leaves an earlier offer in place. The parameterless
// downloadAndInstallUpdate() reads updateLink from here.
QString MainWindow::updateReleaseNote;
QString MainWindow::updateVer;
QString MainWindow::updateLink;

void MainWindow::setUpdateCheckRunner(UpdateCheckRunner runner)
{
    // An empty function given here restores the real check.
    checkRunner() = std::move(runner);
}

void MainWindow::setUpdateToday(std::function<QDate()> source)
{
    todaySource() = std::move(source);
}

void MainWindow::setUpdateKeys(const QByteArray &pem)
{
    // The bytes are stored as given. An empty array returns to the default signature keys.
    keysOverride() = pem;
}

// ---- The check ------------------------------------------------------------------------

int MainWindow::checkUpdate(int *failure)
{
    UpdateOffer offer;
    // Starts at NoFailure, so a runner that never writes why reports no failure.
    int why = UpdateCheck::NoFailure;
    int result;
    // Order of precedence: an injected runner first, then the no-network environment variable,
    // then the real request.
    if (checkRunner()) {
        result = checkRunner()(&offer, &why);
    } else if (qEnvironmentVariableIsSet("VANTREL_TEST_NO_NETWORK")) {
        // The test suite never reaches past the machine.
        result = UpdateCheck::RequestFailed;
        why = UpdateCheck::Unreachable;
    } else {
        // The empty cancel text and setCancelButton(nullptr) give the user no way to abort. The
        // dialog only shows that work is going on.
        QProgressDialog wait(tr("Checking for updates... please wait"), QString(), 0, 100, nullptr,
                             Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        wait.setFixedSize(420, 80);
        wait.setCancelButton(nullptr);
        // Minimum duration 0 together with setValue(0) makes the window appear at once instead of
        // after QProgressDialog's usual delay.
        wait.setMinimumDuration(0);
        wait.setValue(0);
        wait.show();
        int pass = 1;
        UpdateCheck check;
        const QUrl url = UpdateCheck::requestUrl(
            UpdateCheck::host(), UpdateCheck::currentQuery(curLanguage, isRunOnUSB, mountPoint));
        // run invokes the callback while it works, and each call moves the bar on by one, modulo
        // 100. The first call shows 1, the 100th shows 0 and the 101st shows 1 again. The bar
        // cycles and does not measure real progress.
        result = check.run(url, [&] { wait.setValue(pass++ % 100); });
        wait.setValue(100);
        wait.close();
        // Offer and failure are taken from the check only after run returns. A result other than
        // Offered is logged together with the check's error text.
        offer = check.offer;
        why = check.failure;
        if (result != UpdateCheck::Offered)
            QELLOG(Info) << "update check ended with" << result << check.errorText;
    }
    if (result == UpdateCheck::Offered) {
        updateReleaseNote = offer.releaseNote;
        updateVer = offer.version;
        updateLink = offer.url;
    }
    // failure is optional. autoUpdate() passes nothing and sees only the result code.
    if (failure)
        *failure = why;
    return result;
}

// ---- The schedule and the update dialogs ----------------------------------------------

void MainWindow::autoCheckUpdate()
{
    // At a first start config.dat is the set-up's to write: the schedule's
    // values wait in the settings until then.
    const bool firstStart = firstRun && firstRun->isFirstRun();
    // startUpCheckDue decides from the stored settings and today's date. The network check runs
    // only when it returns true.
    if (UpdateSchedule::startUpCheckDue(*QELSettings::getInstance(), today(), !firstStart))
        autoUpdate();
}

int MainWindow::autoUpdate()
{
    // Any result other than Offered, a network failure included, returns without a message. A
    // start-up check stays silent unless there is an update.
    const int result = checkUpdate();
    if (result != UpdateCheck::Offered)
        return result;
    UpdateAvailableDialog dialog(this);
    dialog.setWindowTitle(tr("%1 - New Version Available").arg(productTitle()));
    dialog.SetReleaseNotes(updateReleaseNote);
    // The dialog's Update signal starts the download while the dialog is still running. qOverload
    // picks the parameterless overload, which reads updateLink.
    connect(&dialog, &UpdateAvailableDialog::Update, this,
            qOverload<>(&MainWindow::downloadAndInstallUpdate));
    // An accepted dialog gives 1 and any other ending gives 0. A check without an offer returns
    // the check's own code instead, which callers must tell apart from these two.
    return DialogSession::exec(&dialog, this, DialogSession::None) == QDialog::Accepted ? 1 : 0;
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    // The lambda captures nothing and calls the static checkUpdate(). failure is always written;
    // offer is filled from the static note, version and link only when the result is Offered.
    UpdateConfigDialog dialog(this, [](UpdateOffer *offer, UpdateCheck::Failure *failure) {
        int why = UpdateCheck::NoFailure;
        const int result = checkUpdate(&why);
        *failure = UpdateCheck::Failure(why);
        if (result == UpdateCheck::Offered)
            *offer = {updateReleaseNote, updateVer, updateLink};
        return result;
    });
    dialog.setWindowTitle(tr("%1 - Update Configuration").arg(productTitle()));
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this,
            qOverload<>(&MainWindow::downloadAndInstallUpdate));
    // The chosen frequency is stored, with today's date, only when the dialog is accepted. A
    // rejected dialog keeps the old schedule.
    if (DialogSession::exec(&dialog, this, DialogSession::None) != QDialog::Accepted)
        return;
    UpdateSchedule::storeFrequency(*QELSettings::getInstance(), dialog.frequency, today());
}

// ---- The download -----------------------------------------------------------------------

bool MainWindow::isDownloading() const
{
    // startDownload() creates the downloader on first use, so this is false before any download
    // has been started.
    return downloader && downloader->isRunning();
}

bool MainWindow::startDownload(const QUrl &url)
{
    // The downloader and its connections are created once and then reused. Later calls only start
    // it again, so the progress lambda is never connected twice.
    if (!downloader) {
        downloader = new UpdateDownloader(this);
        connect(downloader, &UpdateDownloader::finished, this, &MainWindow::downloadFinished);
        connect(downloader, &UpdateDownloader::progress, this, [this](qint64 done, qint64 total) {
            // Progress goes to the wizard when the wizard started the download, otherwise to the
            // modal dialog if it is open. With neither, the progress is dropped.
            if (wizardDownload) {
                emit updateDownloadProgress(done, total);
            } else if (downloadDialog) {
                if (total > 0) {
                    // The bar counts in KiB so that large packages fit an int.
                    downloadDialog->setMaximum(int(qMin<qint64>(total / 1024 + 1, INT_MAX)));
                    downloadDialog->setValue(int(qMin<qint64>(done / 1024, INT_MAX)));
                } else {
                    // A total of zero or less turns the bar into a busy indicator.
                    downloadDialog->setRange(0, 0);
                }
            }
        });
    }
    // Cleared before each start, so a wizard never receives a folder unpacked by an earlier
    // download.
    unpackedFolder.clear();
    // With the no-network variable set, only literal loopback addresses may be fetched. A host
    // name such as localhost does not parse as an address and is refused too.
    if (qEnvironmentVariableIsSet("VANTREL_TEST_NO_NETWORK") &&
        !QHostAddress(url.host()).isLoopback()) {
        // The test suite never reaches past the machine.
        plainMessage(QMessageBox::Information, windowTitle(),
                     tr("Failed: %1").arg(QStringLiteral("no network in tests")));
        return false;
    }
    if (downloader->start(url))
        return true;
    // On a failed start the downloader's error text is shown. false lets the caller skip its
    // dialog or notify the wizard.
    plainMessage(QMessageBox::Information, windowTitle(), downloader->errorString());
    return false;
}

void MainWindow::downloadAndInstallUpdate()
{
    // Cleared so that progress goes to the dialog below and downloadFinished() chooses
    // installOwnUpdate().
    wizardDownload = false;
    // StrictMode makes QUrl reject a malformed link instead of correcting it tolerantly.
    const QUrl url(updateLink, QUrl::StrictMode);
    if (!startDownload(url))
        return;
    // The range 0..0 starts the bar as a busy indicator until the first progress with a known
    // total.
    QProgressDialog dialog(tr("Downloading the update...") + QString(14, QLatin1Char(' ')),
                           QCoreApplication::translate("MainWindowClass", "Cancel"), 0, 0, this,
                           Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint);
    dialog.setFixedSize(400, 110);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(productTitle());
    // With auto close and auto reset off, reaching the maximum does not end the dialog. Only
    // done(Accepted) in downloadFinished() ends it.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    // Points to a stack object, so it must be null again before this function returns. The
    // assignment after exec does that.
    downloadDialog = &dialog;
    connect(&dialog, &QProgressDialog::canceled, this, &MainWindow::cancelDownload);
    // The download ends the dialog; it may have ended before it runs.
    if (isDownloading())
        DialogSession::exec(&dialog, this, DialogSession::None);
    downloadDialog = nullptr;
    // However the dialog was closed (Cancel, Escape), the download ends
    // with it and nothing is installed behind the user's back.
    cancelDownload();
}

void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
    // Set so that progress goes out through updateDownloadProgress and downloadFinished() takes
    // the wizard install path.
    wizardDownload = true;
    // A failed start is passed to the wizard by signal; startDownload() has already shown its
    // message box as well.
    if (!startDownload(thelink))
        emit downloadFail(downloader ? downloader->errorString() : QString());
}

void MainWindow::cancelDownload()
{
    if (downloader)
        downloader->cancel();
}

void MainWindow::downloadFinished(int outcome)
{
    // Ends the modal exec in downloadAndInstallUpdate() whatever the outcome, before any further
    // message box appears.
    if (downloadDialog)
        downloadDialog->done(QDialog::Accepted);
    // A cancelled download installs nothing and shows nothing.
    if (outcome == UpdateDownloader::Cancelled)
        return;
    if (outcome == UpdateDownloader::Failed) {
        const QString text = tr("Failed: %1").arg(downloader->errorString());
        plainMessage(QMessageBox::Information, QStringLiteral("Download failed"), text);
        // The wizard receives the same text as the message box.
        if (wizardDownload)
            emit downloadFail(text);
        return;
    }
    if (wizardDownload)
        installWizardPackage();
    else
        installOwnUpdate();
    // The package and what was unpacked from it are not needed any more.
    unpackedFolder.clear();
    // Reached only after an install attempt. Failed and cancelled downloads return earlier and do
    // not discard.
    downloader->discard();
}

// ---- Installation -----------------------------------------------------------------------

void MainWindow::installWizardPackage()
{
    // Both install paths verify the same way: with the override keys when they are set, otherwise
    // with the default keys.
    const UpdateSignature signature =
        keysOverride().isEmpty() ? UpdateSignature() : UpdateSignature(keysOverride());
    // Unpacks into a subfolder of the downloader's folder. The path becomes unpackedFolder only
    // when verification and unpacking both succeed.
    const QString folder = downloader->folder() + QStringLiteral("/unpacked");
    QString error;
    if (UpdateInstaller::verifyAndUnpack(signature, downloader->packagePath(),
                                         downloader->signaturePath(), folder,
                                         &error) != UpdateInstaller::Ok) {
        plainMessage(QMessageBox::Warning, productTitle(), error);
        // The wizard shows the failure instead of waiting for ever.
        emit downloadFail(error);
        return;
    }
    unpackedFolder = folder;
    // The new-drive wizard connects this signal to a lambda that reads unpackedFolder, so the
    // folder must be set before the emit.
    emit copyAppToFlash();
}

void MainWindow::installOwnUpdate()
{
    const UpdateSignature signature =
        keysOverride().isEmpty() ? UpdateSignature() : UpdateSignature(keysOverride());
    const QString folder = downloader->folder() + QStringLiteral("/unpacked");
    QString error;
    const int verified = UpdateInstaller::verifyAndUnpack(
        signature, downloader->packagePath(), downloader->signaturePath(), folder, &error);
    // A bad signature gets its own message. Every other failure of verifyAndUnpack gets the
    // general one.
    if (verified == UpdateInstaller::SignatureFailed) {
        plainMessage(QMessageBox::Warning, productTitle(), tr("Download signature failed."));
        return;
    }
    if (verified != UpdateInstaller::Ok) {
        plainMessage(QMessageBox::Warning, productTitle(), tr("The application failed to update."));
        return;
    }

    // Pairs of unpacked source and target path. On the drive, mountPoint and the name are joined
    // without a separator.
    QList<QPair<QString, QString>> items;
    if (isRunOnUSB) {
        // The portable copy on the drive is replaced in place.
        for (const QString &name : UpdateInstaller::portableNames())
            if (QFileInfo::exists(folder + QLatin1Char('/') + name))
                items.append({folder + QLatin1Char('/') + name, mountPoint + name});
    } else if (QFileInfo::exists(folder + QStringLiteral("/vantrel"))) {
        // For an installed copy, a single unpacked executable replaces the running program at
        // applicationFilePath().
        items.append(
            {folder + QStringLiteral("/vantrel"), QCoreApplication::applicationFilePath()});
    }
    // A package with no matching file replaces nothing.
    if (items.isEmpty()) {
        plainMessage(QMessageBox::Warning, productTitle(), tr("The application failed to update."));
        return;
    }
    // Checked before install, so nothing is replaced in a folder that cannot be written. The drive
    // copy skips this check.
    if (!isRunOnUSB && !QFileInfo(QFileInfo(items.first().second).absolutePath()).isWritable()) {
        plainMessage(QMessageBox::Information, productTitle(),
                     tr("The update was downloaded and checked, but %1 is installed in a folder "
                        "that it cannot change (\"%2\"). Please install the update with your "
                        "system's software tools.")
                         .arg(productTitle(), QFileInfo(items.first().second).absolutePath()));
        return;
    }
    // install receives all pairs at once. On failure its error text is logged and appended to the
    // message.
    if (!UpdateInstaller::install(items, &error)) {
        QELLOG(Error) << "the update could not be installed:" << error;
        plainMessage(QMessageBox::Warning, productTitle(),
                     tr("The application failed to update.") + QLatin1Char('\n') + error);
        return;
    }
    QELLOG(Info) << "update to version" << updateVer << "installed";
    plainMessage(QMessageBox::Information, productTitle(),
                 tr("The update has been installed. %1 will now close; start it again to use the "
                    "new version.")
                     .arg(productTitle()));
    // The program ends only after a successful install.
    quitForUpdate();
}

void MainWindow::quitForUpdate()
{
    updateQuit = true;
    // During start-up the main loop is not running yet, and a quit would only
    // end the nested loops: init() sees the flag and ends the program. The
    // drive poll exists once start-up is complete.
    if (usbPollTimer)
        QCoreApplication::quit();
}

// ---- The new flash drive ----------------------------------------------------------------

void MainWindow::on_actionNew_Flash_triggered()
{
    // Runs only when the vault is unlocked and the program is not running from a drive. Otherwise
    // the command does nothing.
    if (!isUnlocked || isRunOnUSB)
        return;
    NewDeviceWizard wizard(this);
    // The wizard's request uses the QUrl overload. That overload sets wizardDownload, so progress
    // and the outcome come back through the signals connected below.
    connect(&wizard, &NewDeviceWizard::qelDownload, this,
            qOverload<QUrl>(&MainWindow::downloadAndInstallUpdate));
    connect(&wizard, &NewDeviceWizard::copyFileCancel, this, &MainWindow::cancelDownload);
    connect(this, &MainWindow::updateDownloadProgress, &wizard,
            &NewDeviceWizard::updateDownLoadProgress);
    // Runs synchronously inside the emit in installWizardPackage(), while unpackedFolder still
    // holds the verified folder. downloadFinished() clears it only afterwards.
    connect(this, &MainWindow::copyAppToFlash, &wizard, [this, &wizard] {
        wizard.setUnpackFolder(unpackedFolder);
        wizard.copyAppToFlash();
    });
    connect(this, &MainWindow::downloadFail, &wizard, &NewDeviceWizard::downloadFail);

    // The wizard is a stack object, so every connection made above ends when this function
    // returns.
    const int result = DialogSession::exec(&wizard, this, DialogSession::None);
    // A download the wizard asked for ends with it.
    if (wizardDownload)
        cancelDownload();
    // A created vault is kept and shown. Otherwise whatever the wizard did is rolled back, whether
    // the wizard was accepted or not.
    if (QELVault *vault = wizard.createdVault()) {
        // The wizard wrote both vault lists: only the views follow.
        wireVault(vault, false);
        // Cleared because the wizard already saved the lists, so no second save is made.
        vaultListSaveNeeded = false;
        showVaultListChange();
        updateView(QELFileSystem::getInstance());
        return;
    }
    Q_UNUSED(result)
    wizard.rollback();
}
