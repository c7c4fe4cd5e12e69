// The software update through the main window, against a local HTTPS server:
// a wizard's package verified before it is handed on, the program's own update
// on a flash drive installed in place or refused, the schedule and the update
// settings through the window, and the new-flash-drive wizard run from its
// menu action to a finished drive.
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "platform/updatesigner.h"
#include "support/localhttpserver.h"
#include "support/modalwatchdog.h"
#include "support/signingkeys.h"
#include "support/testsupport.h"
#include "update/foldercompressor.h"
#include "update/updateavailabledialog.h"
#include "update/updatecheck.h"
#include "update/updateconfigdialog.h"
#include "update/updatedownloader.h"
#include "wizards/newdevicewizard.h"
#include "wizards/scriptedprompter.h"

#include <QNetworkProxy>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

using namespace TestSupport;
using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

namespace
{
// Builds a reply with the given HTTP status and body.
Response answer(int status, const QByteArray &body)
{
    Response r;
    r.status = status;
    r.body = body;
    return r;
}

// One message box routed through the responder, in the order shown.
struct Shown {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};
} // namespace

class tst_mainwindowupdate : public QObject
{
    Q_OBJECT

public:
    // Test mode is switched on in the constructor, before initTestCase, so every standard path the
    // window uses points to test folders.
    tst_mainwindowupdate() { QStandardPaths::setTestModeEnabled(true); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wizardPackage_data();
    void wizardPackage();
    void ownUpdateOnDrive_data();
    void ownUpdateOnDrive();
    void cancelledUpdateLeavesNothing_data();
    void cancelledUpdateLeavesNothing();
    void scheduleAndSettingsThroughTheWindow();
    void newFlashDriveFromTheMenu();

private:
    // Makes the server send signature for every .sig request and package with status for all
    // others.
    void serve(const QByteArray &package, const QByteArray &signature, int status = 200);

    TempDir m_dir;
    QSslCertificate m_cert;
    QSslKey m_key;
    QSslConfiguration m_saved;
    // m_keys signs good packages and its public key is installed; m_other is a second pair whose
    // signatures must be rejected.
    SigningKeys m_keys, m_other;
    // The compressed test tree, built once and served by every slot.
    QByteArray m_package;
    QScopedPointer<LocalHttpServer> m_server;
    QScopedPointer<QTemporaryDir> m_home;
    QList<Shown> m_shown;
    // The drives the USB enumerator seam reports, keyed by serial.
    QHash<QString, USBStick> m_drives;
};

void tst_mainwindowupdate::initTestCase()
{
    // Without openssl there is no certificate for the HTTPS server, so the whole case is skipped.
    if (!makeSelfSignedCertificate(m_dir.path(), &m_cert, &m_key))
        QSKIP("openssl cannot make a certificate here");
    m_saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_saved;
    // Only the self-signed certificate is added as a CA, so HTTPS to the local server verifies.
    trusting.setCaCertificates({m_cert});
    QSslConfiguration::setDefaultConfiguration(trusting);
    // With no proxy, requests go straight to the local server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_keys = makeSigningKeys();
    m_other = makeSigningKeys();
    QVERIFY(m_keys.isValid());
    // Only m_keys' public key is trusted for updates; cleanupTestCase clears it again.
    MainWindow::setUpdateKeys(m_keys.publicPem);

    // The tree holds a program file for each platform; the package made from it is the expected
    // update content.
    const QString tree = m_dir.file("tree");
    QVERIFY(makeFile(tree + "/vantrel", "new linux program"));
    QVERIFY(makeFile(tree + "/vantrel.exe", "new windows program"));
    QVERIFY(makeFile(tree + "/Vantrel.app/Contents/Info.plist", "new plist"));
    FolderCompressor fc;
    QVERIFY(fc.compressFolder(tree, m_dir.file("package")));
    m_package = readAll(m_dir.file("package"));
}

void tst_mainwindowupdate::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
    MainWindow::setUpdateKeys(QByteArray());
}

void tst_mainwindowupdate::init()
{
    // Each slot gets its own HOME, and the fake drives and the config file live under it.
    m_home.reset(new QTemporaryDir);
    qputenv("HOME", m_home->path().toLocal8Bit());
    m_server.reset(new LocalHttpServer);
    m_server->setTls(m_cert, m_key);
    QVERIFY(m_server->start());
    m_shown.clear();
    MainWindow::setMessageResponder([this](QMessageBox::Icon icon, const QString &title,
                                           const QString &text, const QStringList &) {
        m_shown.append({icon, title, text});
        return 0;
    });
    m_drives.clear();
    // The stick manager is refreshed so it sees this slot's drives, which start empty.
    Utils::setUSBEnumerator([this] { return m_drives; });
    QELStickManager::update();
    MainWindowState::isRunOnUSB = false;
    MainWindowState::mountPoint.clear();
    MainWindowState::key = QELKey(QStringLiteral("Master#1"));
    QELSettings::getInstance()->setFileName(m_home->path() + "/config.dat");
    QELSettings::getInstance()->read();
}

void tst_mainwindowupdate::cleanup()
{
    MainWindow::setMessageResponder({});
    MainWindow::setUpdateCheckRunner({});
    MainWindow::setUpdateToday({});
    DialogSession::setResponder({});
    MainWindowState::isRunOnUSB = false;
    MainWindowState::mountPoint.clear();
    Utils::setUSBEnumerator(Utils::USBEnumerator());
    QELStickManager::update();
    // Vaults added by a slot are removed so counts such as vaultList.size() do not leak into the
    // next slot.
    QELFileSystem::getInstance()->removeAll();
    QELFileSystem::getInstance()->vaultList.clear();
}

void tst_mainwindowupdate::serve(const QByteArray &package, const QByteArray &signature, int status)
{
    // The .sig file is always answered with 200, even when the package gets 500, so the
    // server-error row fails on the package itself.
    m_server->setHandler([=](const Request &r) {
        if (r.target.endsWith(".sig"))
            return answer(200, signature);
        return answer(status, package);
    });
}

void tst_mainwindowupdate::wizardPackage_data()
{
    // Each kind selects a failure: a bit flip, a foreign signer, or an HTTP 500.
    QTest::addColumn<int>("kind"); // 0 valid, 1 tampered, 2 other key, 3 server error
    QTest::addColumn<bool>("handedOn");
    QTest::addColumn<QString>("failure");
    QTest::newRow("valid") << 0 << true << QString();
    QTest::newRow("tampered") << 1 << false << "Download signature failed.";
    QTest::newRow("signed by another key") << 2 << false << "Download signature failed.";
    QTest::newRow("server error") << 3 << false << "Failed: ";
}

void tst_mainwindowupdate::wizardPackage()
{
    QFETCH(int, kind);
    QFETCH(bool, handedOn);
    QFETCH(QString, failure);
    QByteArray package = m_package;
    if (kind == 1)
        package[package.size() / 2] = char(package.at(package.size() / 2) ^ 0x20);
    const QByteArray signature =
        UpdateSigner(kind == 2 ? m_other.privatePem : m_keys.privatePem).sign(m_package);
    serve(package, signature, kind == 3 ? 500 : 200);

    MainWindow w;
    QStringList unpackedFiles;
    QString unpackedAt;
    // The unpacked folder is listed from inside the signal, because it is removed once the handoff
    // is done.
    connect(&w, &MainWindow::copyAppToFlash, this, [&] {
        unpackedAt = w.unpackedPackageFolder();
        unpackedFiles = treeListing(unpackedAt);
    });
    QSignalSpy handed(&w, &MainWindow::copyAppToFlash);
    QSignalSpy failed(&w, &MainWindow::downloadFail);
    QSignalSpy progress(&w, &MainWindow::updateDownloadProgress);
    w.downloadAndInstallUpdate(QUrl(m_server->baseUrl() + "/6.0.30/vantrel_6.0.30.bin"));
    // Waits up to 20 s for either outcome, since the download runs on the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!handed.isEmpty() || !failed.isEmpty(), 20000);

    QCOMPARE(handed.size(), handedOn ? 1 : 0);
    QCOMPARE(failed.size(), handedOn ? 0 : 1);
    if (handedOn) {
        QVERIFY(!progress.isEmpty());
        // The listing is relative and sorted, and folders end with a slash.
        QCOMPARE(unpackedFiles,
                 QStringList({"Vantrel.app/", "Vantrel.app/Contents/",
                              "Vantrel.app/Contents/Info.plist", "vantrel", "vantrel.exe"}));
        // Gone once the wizard had it.
        QVERIFY(!QFileInfo::exists(unpackedAt));
        QVERIFY(m_shown.isEmpty());
    } else {
        // The signal's first argument carries the failure text, and the same text is shown in one
        // box.
        QVERIFY(failed.first().first().toString().startsWith(failure));
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.first().text.startsWith(failure));
        // After a failure the downloader keeps no folder.
        QVERIFY(w.updateDownloader()->folder().isEmpty());
    }
}

void tst_mainwindowupdate::ownUpdateOnDrive_data()
{
    QTest::addColumn<bool>("valid");
    QTest::newRow("signed") << true;
    QTest::newRow("tampered") << false;
}

void tst_mainwindowupdate::ownUpdateOnDrive()
{
    QFETCH(bool, valid);
    // The fake drive is a folder under HOME holding an old program and a vault file that must
    // survive the update.
    const QString drive = m_home->path() + "/media/STICK/";
    QVERIFY(makeFile(drive + "vantrel", "old linux program"));
    QVERIFY(makeFile(drive + "Vantrel Vault/index.dat", "vault"));
    // A byte snapshot of the drive, used to show that a refused update changes nothing.
    const QMap<QString, QByteArray> before = folderBytes(drive);
    MainWindowState::isRunOnUSB = true;
    MainWindowState::mountPoint = drive;

    QByteArray package = m_package;
    // Dropping the last byte makes the package no longer match the signature made over the full
    // package.
    if (!valid)
        package.chop(1);
    serve(package, UpdateSigner(m_keys.privatePem).sign(m_package));
    // downloadAndInstallUpdate() without an argument takes its address and version from these
    // statics.
    MainWindow::updateLink = m_server->baseUrl() + "/update.bin";
    MainWindow::updateVer = "7.0";

    MainWindow w;
    ModalWatchdog watchdog(20000);
    w.downloadAndInstallUpdate();
    // fired() would report that a modal dialog stayed open for 20 s.
    QVERIFY(!watchdog.fired());
    QVERIFY(!w.isDownloading());
    if (valid) {
        QCOMPARE(readAll(drive + "vantrel"), QByteArray("new linux program"));
        QCOMPARE(readAll(drive + "vantrel.exe"), QByteArray("new windows program"));
        QCOMPARE(readAll(drive + "Vantrel.app/Contents/Info.plist"), QByteArray("new plist"));
        // The new Linux program is installed with the owner's execute bit set.
        QVERIFY(QFileInfo(drive + "vantrel").permissions() & QFile::ExeOwner);
        QCOMPARE(readAll(drive + "Vantrel Vault/index.dat"), QByteArray("vault"));
        // A successful install on the drive asks the program to quit, and one information box says
        // so.
        QVERIFY(w.quitRequested());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().icon, QMessageBox::Information);
    } else {
        QCOMPARE(folderBytes(drive), before);
        QVERIFY(!w.quitRequested());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().text, QStringLiteral("Download signature failed."));
    }
}

void tst_mainwindowupdate::cancelledUpdateLeavesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void tst_mainwindowupdate::cancelledUpdateLeavesNothing()
{
    QFETCH(bool, escape);
    const QString drive = m_home->path() + "/media/STICK/";
    QVERIFY(makeFile(drive + "vantrel", "old linux program"));
    MainWindowState::isRunOnUSB = true;
    MainWindowState::mountPoint = drive;
    // The server never replies, so the download stays pending until it is cancelled.
    m_server->setHandler([](const Request &) {
        Response r;
        r.answer = false; // the package never comes
        return r;
    });
    MainWindow::updateLink = m_server->baseUrl() + "/update.bin";

    MainWindow w;
    QString folder;
    DialogSession::setResponder([&](QDialog *d) {
        auto *progress = qobject_cast<QProgressDialog *>(d);
        QVERIFY(progress);
        // The download folder and its package file already exist while the progress dialog is up.
        folder = w.updateDownloader()->folder();
        QVERIFY(QFileInfo::exists(folder + "/package"));
        if (escape)
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->findChild<QPushButton *>()->click();
    });
    w.downloadAndInstallUpdate();
    QVERIFY(!folder.isEmpty());
    // Cancelling removes the download folder, shows no message and leaves the old program in
    // place.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!w.isDownloading());
    QVERIFY(!w.quitRequested());
    QVERIFY(m_shown.isEmpty());
    QCOMPARE(readAll(drive + "vantrel"), QByteArray("old linux program"));
}

void tst_mainwindowupdate::scheduleAndSettingsThroughTheWindow()
{
    int checks = 0;
    // The runner returns offerResult and fills a fixed offer, so no network is used.
    int offerResult = UpdateCheck::Offered;
    MainWindow::setUpdateCheckRunner([&](UpdateOffer *offer, int *failure) {
        ++checks;
        *failure = UpdateCheck::NoFailure;
        *offer = {"Notes of 7.0", "7.0", "https://h.example/7.0.bin"};
        return offerResult;
    });
    // A fixed day makes the schedule and the stored date repeatable.
    MainWindow::setUpdateToday([] { return QDate(2026, 6, 1); });
    QStringList dialogs;
    DialogSession::setResponder([&](QDialog *d) {
        dialogs << d->metaObject()->className();
        if (auto *offer = qobject_cast<UpdateAvailableDialog *>(d)) {
            QCOMPARE(offer->releaseNotes(), QStringLiteral("Notes of 7.0"));
            offer->findChild<QPushButton *>("btnCancel")->click();
        } else if (auto *config = qobject_cast<UpdateConfigDialog *>(d)) {
            config->findChild<QRadioButton *>("radEveryTwoWeek")->setChecked(true);
            config->findChild<QPushButton *>("btnApply")->click();
        } else {
            d->reject();
        }
    });

    MainWindow w;
    // Not set up: weekly from today, and a check at once that offers 7.0.
    w.autoCheckUpdate();
    QCOMPARE(checks, 1);
    QCOMPARE(dialogs, QStringList({"UpdateAvailableDialog"}));
    QCOMPARE(MainWindow::updateLink, QStringLiteral("https://h.example/7.0.bin"));
    QCOMPARE(QELSettings::getValue("Settings/CheckUpdate").toInt(), 1);
    // Not due again the same day.
    w.autoCheckUpdate();
    QCOMPARE(checks, 1);

    // The Help menu's entry opens the settings; OK stores the choice.
    w.form()->actionCheckUpdate->trigger();
    QCOMPARE(dialogs.last(), QStringLiteral("UpdateConfigDialog"));
    QCOMPARE(QELSettings::getValue("Settings/CheckUpdate").toInt(), 2);
    QCOMPARE(QELSettings::getValue("Settings/DateCheckUpdate").toDate(), QDate(2026, 6, 1));
}

void tst_mainwindowupdate::newFlashDriveFromTheMenu()
{
    const QString drive = m_home->path() + "/media/STICK/";
    QVERIFY(QDir().mkpath(drive));
    // The fake stick has a serial, the mount folder and two ids; the manager is refreshed so the
    // wizard can list it.
    m_drives.insert("SER1", USBStick("SER1", drive, 0x1234, 0x5678));
    QELStickManager::update();
    serve(m_package, UpdateSigner(m_keys.privatePem).sign(m_package));
    QELSettings *s = QELSettings::getInstance();
    s->beginGroup("Settings");
    s->setValue("DownloadHost", m_server->baseUrl().mid(8));
    s->endGroup();

    MainWindow w;
    // Marks the window as unlocked before the menu action is triggered.
    w.setUnlocked(true);
    int finalPage = -1;
    // The download and copy run asynchronously inside the wizard, so a timer polls every 20 ms for
    // a final page.
    QTimer poll;
    DialogSession::setResponder([&](QDialog *d) {
        auto *wizard = qobject_cast<NewDeviceWizard *>(d);
        if (!wizard) {
            d->reject();
            return;
        }
        wizard->findChild<QPushButton *>("btnUSBSelectionNext")->click();
        // The download and the copy end on a page with a Close button.
        connect(&poll, &QTimer::timeout, wizard, [wizard, &finalPage, &poll] {
            if (wizard->page() == NewDeviceWizard::CompletePage) {
                finalPage = wizard->page();
                poll.stop();
                wizard->findChild<QPushButton *>("btnCompleteClose")->click();
            } else if (wizard->page() == NewDeviceWizard::WarningPage) {
                finalPage = wizard->page();
                poll.stop();
                wizard->findChild<QPushButton *>("btnWarningClose")->click();
            }
        });
        poll.start(20);
    });
    // The menu action is enabled by hand so that trigger() runs its handler.
    w.form()->actionNew_Flash->setEnabled(true);
    w.form()->actionNew_Flash->trigger();

    // Reaching the complete page rather than the warning page means the package was verified and
    // copied.
    QCOMPARE(finalPage, int(NewDeviceWizard::CompletePage));
    QCOMPARE(readAll(drive + "vantrel"), QByteArray("new linux program"));
    // The finished drive holds the new program, a settings file and a vault, and the file system
    // lists exactly one vault.
    QVERIFY(QFileInfo::exists(drive + "Vantrel Settings/filesystem.dat"));
    QVERIFY(QFileInfo::exists(drive + "Vantrel Vault/index.dat"));
    QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), 1);
    QVERIFY(m_shown.isEmpty());
    QVERIFY(!w.isDownloading());
}

QTEST_MAIN(tst_mainwindowupdate)
#include "tst_mainwindowupdate.moc"
