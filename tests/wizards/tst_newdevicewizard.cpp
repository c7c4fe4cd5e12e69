// The new-flash-drive wizard driven page by page offscreen on fixture drives,
// against the real vault engine: drives that must be refused, a whole run
// with the portable copy and the drive's first vault, failures and cancel
// that leave nothing half-made, dropping a drive; and the copy step itself.
#include "scriptedprompter.h"

#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "engine/qelciphers.h"
#include "engine/qelcontainerio.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "wizards/newdevicewizard.h"
#include "wizards/portablecopy.h"
#include "wizards/qelregister.h"

#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

using namespace TestSupport;

namespace
{
// Decrypts the container at path with key and deserialises the entry list from it. A non-zero
// result from the read gives an empty list, which size checks then reject.
QELFileSystemEntryList readList(const QString &path, const QELKey &key)
{
    QByteArray payload;
    QELFileSystemEntryList list;
    if (QELContainerIO::read(path, key, &payload) != 0)
        return list;
    QDataStream in(payload);
    // The stream version is fixed to the Qt 5.4 format for decoding the payload.
    in.setVersion(QDataStream::Qt_5_4);
    in >> list;
    return list;
}
} // namespace

// Each test runs under a fresh temporary HOME with fake drives that the stick manager sees through
// a substituted USB enumerator. It drives NewDeviceWizard or PortableCopy directly by slot calls
// and button clicks, then checks the drive, the local vault list and the vault singleton.
class TestNewDeviceWizard : public QObject
{
    Q_OBJECT

public:
    TestNewDeviceWizard() { QStandardPaths::setTestModeEnabled(true); }

private slots:
    void init();
    void cleanup();

    void driveList();
    void refusedDrives_data();
    void refusedDrives();
    void wholeRun();
    void copyFailureStopsBeforeTheVault();
    void listSaveFailureTakesBackTheRun();
    void downloadFailureShowsWarning();
    void cancelDuringCopy();
    void dropTakesTheDrive();

    void copyFileResults_data();
    void copyFileResults();
    void bundleWalk();

private:
    QString addDrive(const QString &name, const QString &serial);
    QString makeUnpacked();
    // The vault list of this computer. It must stay absent after any refused, failed or cancelled
    // run.
    QString localList() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DataLocation) +
               "/Vantrel Settings/filesystem.dat";
    }

    QScopedPointer<QTemporaryDir> m_home;
    // Fake drives keyed by serial number. The enumerator installed in init() returns this hash, so
    // insertions take effect at the next QELStickManager::update().
    QHash<QString, USBStick> m_drives;
    // Created in init() and deleted in cleanup(), so every test has a prompter that never blocks.
    // messages() lets tests assert that no warning or information was shown.
    ScriptedPrompter *m_prompter = nullptr;
};

void TestNewDeviceWizard::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    m_drives.clear();
    // The lambda captures this, so it returns the current m_drives each time the stick manager
    // enumerates.
    Utils::setUSBEnumerator([this] { return m_drives; });
    QELStickManager::update();
    MainWindowState::isRunOnUSB = false;
    // A fixed master key. Lists and key files are later decrypted with MainWindowState::key to
    // check what the wizard wrote.
    MainWindowState::key = QELKey(QStringLiteral("Master#1"));
    QELFileSystem *root = QELFileSystem::getInstance();
    root->removeAll();
    root->vaultList.clear();
    m_prompter = new ScriptedPrompter;
}

void TestNewDeviceWizard::cleanup()
{
    delete m_prompter;
    m_prompter = nullptr;
    QELFileSystem *root = QELFileSystem::getInstance();
    root->removeAll();
    root->vaultList.clear();
    // A default-constructed enumerator replaces the lambda so nothing keeps referring to this test
    // object after the test.
    Utils::setUSBEnumerator(Utils::USBEnumerator());
    QELStickManager::update();
}

QString TestNewDeviceWizard::addDrive(const QString &name, const QString &serial)
{
    // The mount point ends in "/", so tests append names directly, as in drive + "notes.txt".
    const QString mountPoint = m_home->path() + "/media/" + name + "/";
    QDir().mkpath(mountPoint);
    m_drives.insert(serial, USBStick(serial, mountPoint, 0x1234, 0x5678));
    // Without this update the stick manager would not list the new drive.
    QELStickManager::update();
    return mountPoint;
}

// What the main window leaves after a verified download.
QString TestNewDeviceWizard::makeUnpacked()
{
    const QString u = m_home->path() + "/unpacked";
    // The four program files are 150000, 15, 8 and 11 bytes, which wholeRun sums into copiedBytes.
    // The hidden .signature file, the upgrade bundle and the link below exist only to show they
    // are not copied.
    makeFile(u + "/vantrel", QByteArray(150000, 'L'));
    makeFile(u + "/vantrel.exe", "windows program");
    makeFile(u + "/Vantrel.app/Contents/Info.plist", "<plist/>");
    makeFile(u + "/Vantrel.app/Contents/MacOS/Vantrel", "mac program");
    makeFile(u + "/Vantrel.app/.signature/manifest", "hidden");
    makeFile(u + "/vantrelliteupgrade.app/Contents/x", "updater");
    makeFile(m_home->path() + "/private/secret.txt", "secret");
    // A symbolic link inside the bundle that leads outside the package to private/secret.txt.
    QFile::link(m_home->path() + "/private", u + "/Vantrel.app/Contents/escape");
    return u;
}

void TestNewDeviceWizard::driveList()
{
    addDrive("ALPHA", "SER-A");
    addDrive("BETA", "SER-B");
    // Listed but not a readable folder: left out.
    m_drives.insert("SER-C", USBStick("SER-C", m_home->path() + "/media/GONE/", 1, 2));
    NewDeviceWizard wizard;
    auto *tree = child<QTreeWidget>(&wizard, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(wizard.page(), int(NewDeviceWizard::DrivePage));
    QVERIFY(tree->currentItem());
    // The second listed drive is expected to be preselected.
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
    QCOMPARE(wizard.windowTitle(),
             QStringLiteral("Vantrel") + QChar(0x2122) + " - New Flash Drive");
    QCOMPARE(wizard.minimumSize(), QSize(550, 350));

    // No drive at all: the wizard offers the drop area, and Cancel works.
    m_drives.clear();
    NewDeviceWizard empty;
    QCOMPARE(empty.page(), int(NewDeviceWizard::DropPage));
    empty.show();
    child<QPushButton>(&empty, "btnUSBSelectionCancel2")->click();
    QCOMPARE(empty.result(), int(QDialog::Rejected));
}

void TestNewDeviceWizard::refusedDrives_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("settings present") << QStringList({"Vantrel Settings/config.dat"});
    QTest::newRow("vault without settings")
        << QStringList({"Vantrel Vault/keychain.dat", "Vantrel Vault/index.dat"});
    QTest::newRow("index only") << QStringList({"Vantrel Vault/index.dat"});
}

void TestNewDeviceWizard::refusedDrives()
{
    QFETCH(QStringList, files);
    const QString drive = addDrive("STICK", "SER1");
    for (const QString &f : files)
        QVERIFY(makeFile(drive + f, "existing " + f.toUtf8()));
    // Snapshot of every file under the drive. It is compared after rollback to prove a refused
    // drive is left exactly as it was.
    const QMap<QString, QByteArray> before = folderBytes(drive);

    NewDeviceWizard wizard;
    QSignalSpy download(&wizard, &NewDeviceWizard::qelDownload);
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QVERIFY(!child<QLabel>(&wizard, "lbWarning")->text().isEmpty());
    QVERIFY(download.isEmpty());
    child<QPushButton>(&wizard, "btnWarningClose")->click();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // rollback() reports success even when the wizard made nothing.
    QVERIFY(wizard.rollback());
    QCOMPARE(folderBytes(drive), before);
    QVERIFY(!QFileInfo::exists(localList()));
}

void TestNewDeviceWizard::wholeRun()
{
    const QString drive = addDrive("STICK", "SER1");
    QELFileSystem *root = QELFileSystem::getInstance();
    // Names already taken in the vault list (not on the drive) decide.
    root->addVault("Flash Drive", m_home->path() + "/v1", QELCiphers::platform_preferred_cipher(),
                   QELKey());
    root->addVault("Flash Drive_1", m_home->path() + "/v2", QELCiphers::platform_preferred_cipher(),
                   QELKey());
    QVERIFY(makeFile(drive + "notes.txt", "the user's file"));
    // An old Info.plist that the copy must overwrite with "<plist/>". notes.txt must survive
    // untouched.
    QVERIFY(makeFile(drive + "Vantrel.app/Contents/Info.plist", "old"));

    NewDeviceWizard wizard;
    wizard.show();
    QSignalSpy download(&wizard, &NewDeviceWizard::qelDownload);
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    QCOMPARE(wizard.page(), int(NewDeviceWizard::CopyPage));
    QCOMPARE(download.size(), 1);
    const QUrl url = download.first().first().toUrl();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/6.0.30/vantrel_6.0.30.bin"));

    // 512 KiB of 1 MiB yields a bar value of 512, i.e. the bar counts in KiB: 524288 / 1024 = 512.
    wizard.updateDownLoadProgress(512 * 1024, 1024 * 1024);
    QCOMPARE(child<QProgressBar>(&wizard, "progressBar")->value(), 512);
    QVERIFY(!child<QLabel>(&wizard, "downloadSpin")->pixmap(Qt::ReturnByValue).isNull());

    wizard.setUnpackFolder(makeUnpacked());
    wizard.copyAppToFlash();
    QCOMPARE(wizard.page(), int(NewDeviceWizard::CompletePage));
    QVERIFY(m_prompter->messages().isEmpty());

    // The program files at the drive's root, nothing hidden, no link
    // followed, the user's files kept.
    QCOMPARE(readAll(drive + "vantrel"), QByteArray(150000, 'L'));
    QVERIFY(QFileInfo(drive + "vantrel").permissions() & QFile::ExeOwner);
    QCOMPARE(readAll(drive + "vantrel.exe"), QByteArray("windows program"));
    QCOMPARE(readAll(drive + "Vantrel.app/Contents/Info.plist"), QByteArray("<plist/>"));
    QCOMPARE(readAll(drive + "Vantrel.app/Contents/MacOS/Vantrel"), QByteArray("mac program"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel.app/.signature"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel.app/Contents/escape"));
    QVERIFY(!QFileInfo::exists(drive + "vantrelliteupgrade.app"));
    QCOMPARE(readAll(drive + "notes.txt"), QByteArray("the user's file"));
    // 150000 + 15 + 8 + 11 = 150034, the four copied program files only. Hidden, linked and
    // upgrade files add nothing.
    QCOMPARE(wizard.copiedBytes, qint64(150000 + 15 + 8 + 11));

    // The drive's settings, its own list with the one new vault, and the
    // list of this computer.
    QELSettings driveSettings;
    driveSettings.setFileName(drive + "Vantrel Settings/config.dat");
    QCOMPARE(driveSettings.read(), 0);
    QVERIFY(driveSettings.hasValue("Settings/CheckUpdate"));
    const QELFileSystemEntryList driveList =
        readList(drive + "Vantrel Settings/filesystem.dat", MainWindowState::key);
    QCOMPARE(driveList.size(), 1);
    QCOMPARE(driveList.first().path, QStringLiteral("Vantrel Vault"));
    QCOMPARE(driveList.first().deviceId, QStringLiteral("SER1"));
    QCOMPARE(driveList.first().name, QStringLiteral("Flash Drive_2"));
    const QELFileSystemEntryList local = readList(localList(), MainWindowState::key);
    QCOMPARE(local.size(), 1);
    // The entry on this computer shares its id with the drive's entry.
    QCOMPARE(local.first().id, driveList.first().id);

    // The vault opens through its key file under the master key.
    QELKey wrapped;
    // The key file holds the vault key wrapped under the master key. Unwrapped, it must equal the
    // list's key and open index.dat.
    QCOMPARE(QELKeyChain(drive + "Vantrel Vault/keychain.dat").getKey(QString(), &wrapped), 0);
    QCOMPARE(wrapped.decrypt(MainWindowState::key), 0);
    QVERIFY(wrapped == driveList.first().key);
    QCOMPARE(QELRegister::checkPassword(drive + "Vantrel Vault/index.dat", wrapped), 0);
    QVERIFY(wizard.createdVault());
    QVERIFY(wizard.createdVault()->isLoaded());

    child<QPushButton>(&wizard, "btnCompleteClose")->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    // After Accepted, rollback() still returns true but keeps the vault it made.
    QVERIFY(wizard.rollback());
    QVERIFY(QFileInfo::exists(drive + "Vantrel Vault/index.dat"));
}

void TestNewDeviceWizard::copyFailureStopsBeforeTheVault()
{
    const QString drive = addDrive("STICK", "SER1");
    NewDeviceWizard wizard;
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    wizard.setUnpackFolder(makeUnpacked());
    {
        // The drive fills up during the copy.
        FileSizeLimit limit(100000);
        wizard.copyAppToFlash();
    }
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QVERIFY(child<QLabel>(&wizard, "lbWarning")->text().contains(drive + "vantrel"));
    QVERIFY(!QFileInfo::exists(drive + "vantrel"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Vault"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Settings"));
    QVERIFY(!QFileInfo::exists(localList()));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
}

void TestNewDeviceWizard::listSaveFailureTakesBackTheRun()
{
    const QString drive = addDrive("STICK", "SER1");
    // Something that is no file stands where the drive's list goes.
    QVERIFY(QDir().mkpath(drive + "Vantrel Settings/filesystem.dat/x"));
    NewDeviceWizard wizard;
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    wizard.setUnpackFolder(makeUnpacked());
    wizard.copyAppToFlash();
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Vault"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Settings/config.dat"));
    QVERIFY(!QFileInfo::exists(localList()));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
    QVERIFY(QELFileSystem::getInstance()->vaultList.isEmpty());
    QVERIFY(!wizard.createdVault());
}

void TestNewDeviceWizard::downloadFailureShowsWarning()
{
    addDrive("STICK", "SER1");
    NewDeviceWizard wizard;
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    // The failure text is shown verbatim. Afterwards copyAppToFlash() must not leave the warning
    // page even with a package ready.
    wizard.downloadFail("Failed: Host unreachable");
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QCOMPARE(child<QLabel>(&wizard, "lbWarning")->text(),
             QStringLiteral("Failed: Host unreachable"));
    // A late package after the failure is not copied.
    wizard.setUnpackFolder(makeUnpacked());
    wizard.copyAppToFlash();
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
}

void TestNewDeviceWizard::cancelDuringCopy()
{
    const QString drive = addDrive("STICK", "SER1");
    NewDeviceWizard wizard;
    wizard.show();
    child<QPushButton>(&wizard, "btnUSBSelectionNext")->click();
    QSignalSpy cancelled(&wizard, &NewDeviceWizard::copyFileCancel);
    wizard.setUnpackFolder(makeUnpacked());
    // The user presses Cancel while the copy runs (it keeps processing events).
    QTimer::singleShot(0, child<QPushButton>(&wizard, "btnCopyCancel"), &QPushButton::click);
    wizard.copyAppToFlash();
    // Cancel must emit copyFileCancel exactly once and end the dialog Rejected.
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(wizard.rollback());
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Vault"));
    QVERIFY(!QFileInfo::exists(drive + "Vantrel Settings"));
    QVERIFY(!QFileInfo::exists(localList()));
    QCOMPARE(QELFileSystem::getInstance()->getItemCount(), 0);
}

void TestNewDeviceWizard::dropTakesTheDrive()
{
    const QString drive = addDrive("STICK", "SER1");
    NewDeviceWizard wizard;
    QSignalSpy download(&wizard, &NewDeviceWizard::qelDownload);
    // A dropped folder that is no known drive's mount point keeps the wizard on the drive page and
    // starts no download.
    wizard.handleURLDropped(QUrl::fromLocalFile(m_home->path() + "/media/OTHER"));
    QCOMPARE(wizard.page(), int(NewDeviceWizard::DrivePage));
    QVERIFY(download.isEmpty());
    // Dropped volumes come without the trailing "/".
    wizard.handleURLDropped(QUrl::fromLocalFile(drive.chopped(1)));
    QCOMPARE(wizard.page(), int(NewDeviceWizard::CopyPage));
    QCOMPARE(wizard.flashSerialNo, QStringLiteral("SER1"));
    QCOMPARE(wizard.flashMountPoint, drive);
    QCOMPARE(download.size(), 1);
}

void TestNewDeviceWizard::copyFileResults_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("result");
    QTest::newRow("copied over an old file") << "replace" << int(PortableCopy::Ok);
    QTest::newRow("source missing") << "missing" << int(PortableCopy::SourceUnreadable);
    QTest::newRow("target is a folder") << "folder" << int(PortableCopy::TargetUnwritable);
    QTest::newRow("disk full") << "full" << int(PortableCopy::WriteFailed);
}

void TestNewDeviceWizard::copyFileResults()
{
    QFETCH(QString, situation);
    QFETCH(int, result);
    TempDir dir;
    const QString source = dir.file("source.bin");
    const QString target = dir.file("drive/target.bin");
    if (situation != "missing")
        QVERIFY(makeFile(source, QByteArray(300000, 's')));
    if (situation == "folder")
        QVERIFY(QDir().mkpath(target));
    else
        QVERIFY(makeFile(target, "old"));

    PortableCopy copy;
    int got;
    {
        // RLIM_INFINITY leaves the other rows unlimited. In the "full" row, 100000 bytes is less
        // than the 300000-byte source, so the write fails.
        FileSizeLimit limit(situation == "full" ? 100000 : RLIM_INFINITY);
        got = copy.copyFile(source, target);
    }
    QCOMPARE(got, result);
    if (result == PortableCopy::Ok)
        QCOMPARE(readAll(target), QByteArray(300000, 's'));
    else if (situation != "folder")
        QCOMPARE(readAll(target), QByteArray("old")); // no partial file
    // Exactly one entry under drive in every row, the target file or folder, so no temporary file
    // is left behind.
    QCOMPARE(treeListing(dir.file("drive")).size(), 1);
}

void TestNewDeviceWizard::bundleWalk()
{
    TempDir dir;
    // The bundle holds one ordinary nested file, a hidden file and a link back to the bundle root.
    // Only c.txt may be queued, so the walk neither loops nor copies hidden entries.
    QVERIFY(makeFile(dir.file("app/Vantrel.app/a/b/c.txt"), "c"));
    QVERIFY(makeFile(dir.file("app/Vantrel.app/.hidden"), "h"));
    QVERIFY(QFile::link(dir.file("app/Vantrel.app"), dir.file("app/Vantrel.app/a/loop")));
    QVERIFY(makeFile(dir.file("drive/Vantrel.app/kept.txt"), "k"));
    PortableCopy copy;
    copy.copyBundleApp(dir.file("app/Vantrel.app"), dir.file("drive"));
    QCOMPARE(copy.sourceFiles, QStringList({dir.file("app/Vantrel.app/a/b/c.txt")}));
    QCOMPARE(copy.targetFiles, QStringList({dir.file("drive/Vantrel.app/a/b/c.txt")}));
    QVERIFY(copy.run());
    // Folders are listed with a trailing "/". kept.txt, already on the drive, survives the copy.
    QCOMPARE(treeListing(dir.file("drive")),
             QStringList({"Vantrel.app/", "Vantrel.app/a/", "Vantrel.app/a/b/",
                          "Vantrel.app/a/b/c.txt", "Vantrel.app/kept.txt"}));
    // An empty package holds no program.
    PortableCopy none;
    // A package folder with no program queues nothing, and queueProgram returns false.
    QVERIFY(!none.queueProgram(dir.file("empty"), dir.file("drive/")));
}

QTEST_MAIN(TestNewDeviceWizard)
#include "tst_newdevicewizard.moc"
