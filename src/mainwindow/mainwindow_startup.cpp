// The start-up sequence: command line, logging, settings location, the
// single-instance lock, the first run, the temporary folder and the objects
// the running window needs.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include "browser/iconprovider.h"
#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelfilewatcher.h"
#include "core/fileutils.h"
#include "core/problemreport.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelexpireddate.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindowform.h"
#include "platform/volumeeventsource.h"
#include "wizards/dravik_howto.h"
#include "wizards/firstrunsetup.h"
#include "wizards/qelregister.h"

namespace
{
const char kVersion[] = "6.0.30M";
constexpr int kLoginPageTimeOutMs = 300000;
constexpr int kDrivePollMs = 5000;
constexpr int kMinimumPoolThreads = 16;

QString productTitle()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}

QString buttonText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

QString MainWindow::logFilePath(const QString &executableFolder, const QString &documentsFolder)
{
    const QString folder =
        FileUtils::isWritablePath(executableFolder) ? executableFolder : documentsFolder;
    return folder + QStringLiteral("/Vantrel.log");
}

QString MainWindow::settingsFolder(bool runOnUsb, const QString &usbMountPoint,
                                   const QString &dataLocationFolder)
{
    if (runOnUsb)
        return usbMountPoint + QStringLiteral("Vantrel Settings");
    return dataLocationFolder + QStringLiteral("/Vantrel Settings");
}

void MainWindow::applyCommandLine(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("-d")) || arguments.contains(QStringLiteral("-dd"))) {
        const QString file =
            logFilePath(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QELLogger::setFileName(file);
        QELLogger::setLogLevel(QELLogger::Debug);
        QELLogger::setEnabled();
        showMessage(QMessageBox::Information, productTitle(),
                    tr("Logging enabled. The logfile will be created here:\n%1").arg(file),
                    {buttonText("OK")});
    }

    QELLOG(Info) << "Starting" << QStringLiteral("Vantrel") << "version"
                 << QString::fromLatin1(kVersion);
    QELLOG(Info) << "Date"
                 << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    QELLogger::LogPlatformInfo();

    bool given = false;
    const QString code = languageFromArguments(arguments, &given);
    if (given) {
        languageFromCommandLine = true;
        curLanguage = code;
        if (code != QLatin1String("en_US")) {
            translatorFile = QStringLiteral("vantrel_") + code + QStringLiteral(".qm");
            QELLOG(Debug) << "Install translator" << translatorFile;
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        QApplication::setLayoutDirection(code.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                              : Qt::LeftToRight);
    }
}

// 0 when start-up may go on (with or without the lock), 1 when another
// instance holds it.
int MainWindow::takeInstanceLock()
{
    instanceLock = new QLockFile(settingsDir + QStringLiteral("/lock"));
    if (instanceLock->tryLock(0))
        return 0;
    if (instanceLock->error() == QLockFile::LockFailedError) {
        QELLOG(Info) << "Application already running";
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("%1 is already running.").arg(QStringLiteral("Vantrel")),
                    {buttonText("OK")});
        startAborted = true;
        return 1;
    }
    // No settings folder yet (a first start) or no permission: this run
    // goes on without the lock.
    return 0;
}

int MainWindow::init()
{
    const QStringList arguments = hasCommandLine ? commandLine : QCoreApplication::arguments();

    doNotShowHowTo = false;
    isUnlocked = false;
    languageFromCommandLine = false;
    vaultOpened = false;
    tempPath.clear();
    // The views call back into the window for their drops and refreshes.
    attachViews();
    ui->btnVirKeyBoard->setFocus();
    if (!history)
        history = new QStringList;
    historyIndex = 0;
    loginFailures = 0;
    if (!fileWatcher)
        fileWatcher = new QELFileWatcher;
    languageCodes = languageListShort;

    applyCommandLine(arguments);

    // The local folder tree shows the file system from its root.
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QStringLiteral("/"));
    localDirModel->setFilter(QDir::Drives | QDir::AllDirs | QDir::NoSymLinks |
                             QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    for (int column = 1; column <= 3; ++column)
        ui->fsDirView->hideColumn(column);
    ui->fsDirView->header()->setStretchLastSection(true);
    ui->fsDirView->setRootIsDecorated(true);
    ui->fsDirView->setRootIndex(localDirModel->index(QStringLiteral("/")));
    localDirModel->sort(0, Qt::AscendingOrder);
    // The vault folder tree.
    QELFileSystemTreeModel *treeModel = QELFileSystemTreeModel::getInstance(this);
    treeModel->setTreeView(ui->dirView);
    ui->dirView->setModel(treeModel);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, &QWidget::customContextMenuRequested, this,
            &MainWindow::showDirViewContextMenu, Qt::UniqueConnection);

    // The vault contents in the details and the list view.
    vaultModel = QELFileSystemModel::getInstance(this);
    ui->treeView->setModel(vaultModel);
    ui->listView->setModel(vaultModel);
    // Names wrap in the icon view only: Details and List turn it off.
    for (QAction *mode : {ui->actionDetails, ui->actionList})
        connect(mode, &QAction::triggered, this, [this] { setVaultNamesWrapped(false); });
    ui->treeView->hideColumn(1);
    ui->treeView->hideColumn(3);
    ui->treeView->header()->resizeSection(0, 250);
    ui->treeView->header()->resizeSection(2, 140);
    ui->treeView->header()->resizeSection(3, 140);
    ui->treeView->header()->resizeSection(4, 70);
    ui->treeView->header()->resizeSection(5, 70);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context menus of the contents views and the header; the folder
    // tree is rebuilt and re-selected after each sort of the contents.
    connect(ui->treeView, &QWidget::customContextMenuRequested, this,
            &MainWindow::showContextMenu, Qt::UniqueConnection);
    connect(ui->listView, &QWidget::customContextMenuRequested, this,
            &MainWindow::showContextMenu, Qt::UniqueConnection);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, this,
            &MainWindow::showHeaderContextMenu, Qt::UniqueConnection);
    connect(vaultModel, &QELFileSystemModel::modelSorted, this, &MainWindow::onModelSorted,
            Qt::UniqueConnection);

    // The local file list.
    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->hideColumn(1);
    ui->fsTreeView->hideColumn(2);
    ui->fsTreeView->header()->resizeSection(0, 250);
    ui->fsTreeView->header()->resizeSection(3, 140);
    ui->fsTreeView->header()->resizeSection(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    localFileModel->setRootPath(QStringLiteral("/"));
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this,
            &MainWindow::localShowContextMenu, Qt::UniqueConnection);

    QELStickManager::update();
    dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    isRunOnUSB = QELStickManager::isFlashDrive(QCoreApplication::applicationFilePath());
    if (isRunOnUSB)
        mountPoint = QELStickManager::getMountPoint(QCoreApplication::applicationFilePath());
    settingsDir = settingsFolder(isRunOnUSB, mountPoint, dataLocation);
    configFile = settingsDir + QStringLiteral("/config.dat");

    // The lock comes before -r, so that -r never removes the settings of a
    // running instance.
    if (takeInstanceLock() != 0)
        return 1;

    if (arguments.contains(QStringLiteral("-r"))) {
        QELLOG(Info) << "Option -r detected, removing config file" << configFile;
        // Everything but the lock this run holds.
        const QFileInfoList entries = QDir(settingsDir)
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName() != QLatin1String("lock"))
                FileUtils::remove(entry.absoluteFilePath(), false);
        }
    }

    // Whether this is a first start is decided before anything may write
    // config.dat.
    FirstRunSetup setup(settingsDir, configFile);
    firstRun = &setup;
    struct Forget {
        FirstRunSetup *&p;
        ~Forget() { p = nullptr; }
    } forget{firstRun};

    readSettings();
    // The column toggles' check marks follow the columns shown (as the
    // settings restored them).
    const QList<QPair<QAction *, int>> columns = {{ui->actionShowName, 0},
                                                 {ui->actionShowType, 1},
                                                 {ui->actionShowDateModified, 2},
                                                 {ui->actionShowDateCreated, 3},
                                                 {ui->actionShowOriginalSize, 4}};
    for (const auto &column : columns) {
        column.first->setCheckable(true);
        column.first->setChecked(!ui->treeView->isColumnHidden(column.second));
    }
    autoCheckUpdate();
    // An update installed at start-up ends this run.
    if (quitRequested())
        return 1;
    backupPath = makeBackupPath(backupLocation);
    setLanguage();
    // A problem report names the interface language the user sees.
    ProblemReport::setLanguageProvider([] { return MainWindowState::curLanguage; });
    // The toolbar's counts are drawn by the browser's icon provider.
    Utils::setBadgeIconMaker([](const QString &image, unsigned int count) {
        return IconProvider::makeIcon(image, count);
    });

    const int registered = regDevice();
    if (registered < 0)
        return 1;
    if (registered > 0) {
        isUnlocked = true;
        loadVault();
    }

    QString tempError;
    if (!setTempPath(settingsDir, &tempError)) {
        showMessage(QMessageBox::Critical, windowTitle(),
                    tr("The temporary folder for opened files cannot be used:\n%1").arg(tempError),
                    {buttonText("OK")});
        return 1;
    }

    createAutoLockTimer();

    if (ui->centralStackedWidget->currentIndex() == 0 && QFile::exists(configFile)) {
        try {
            QELFileSystem::getInstance()->removeAll();
            QELLOG(Debug) << "File" << configFile << "read succesfull";
        } catch (const QELException &e) {
            QELLOG(Error) << "Exception:" << e.message();
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {buttonText("OK")});
        }
    }

    cryptoWorker = new QELCryptoThread;
    // Hook: the worker's progress and error signals go to the transfer slots
    // of the item operations.
    progressBox = new QELProgressDialog(this);
    // Hook: the dialog's canceled() goes to the transfer's cancel slot.

    ui->actionDetails->setEnabled(isUnlocked);
    ui->actionList->setEnabled(isUnlocked);
    ui->actionThumbnail->setEnabled(isUnlocked);
    ui->qSearchLed->setEnabled(isUnlocked);
    ui->actionDeleteItem->setEnabled(false);
    isBusy = false;

    if (QThreadPool::globalInstance()->maxThreadCount() < kMinimumPoolThreads)
        QThreadPool::globalInstance()->setMaxThreadCount(kMinimumPoolThreads);

    setWindowTitle(productTitle());
    connect(ui->qSearchLed, &QLineEdit::textChanged, this, &MainWindow::qSearchLed_textChanged,
            Qt::UniqueConnection);
    passwordReminder();

    prepareToolbarAndLoginPage();
    completeStartUp();
    return 0;
}

// Steps shared by every start that goes on to show the window.
void MainWindow::completeStartUp()
{
    if (ui->centralStackedWidget->currentIndex() == 0) {
        setToolBarButtons(false);
        autoLockTimer->setInterval(kLoginPageTimeOutMs);
        updateView(QELFileSystem::getInstance());
        ui->ledPassword->setFocus();
    } else {
        showDravikHowTo();
        on_actionThumbnail_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        addToolsMenuEntries();
        autoLockTimer->setInterval(minutesOfTimeOut * 60000);
        updateView(QELFileSystem::getInstance());
        rebuildSearchIndex();
        if (daysOfPasswordRemind > 0)
            passwordReminder()->restart(lastChangedPasswordDate.addDays(daysOfPasswordRemind));
        ui->qSearchLed->setFocus();
        startTimeOut();
    }

    usbPollTimer = new QTimer(this);
    usbPollTimer->setObjectName(QStringLiteral("usbPollTimer"));
    usbPollTimer->setInterval(kDrivePollMs);
    connect(usbPollTimer, &QTimer::timeout, this, &MainWindow::MountUnmountUSB);
    usbPollTimer->start();

    setAcceptDrops(false);

    // Volume events only raise the flags; the poll above acts on them.
    volumeEvents = new VolumeEventSource(this);
    connect(volumeEvents, &VolumeEventSource::mounted, this, [] { isMount = true; });
    connect(volumeEvents, &VolumeEventSource::unmounted, this, [] { isUnmount = true; });
    setupVaultDrive();

    ui->btnLogin->setEnabled(false);
    ui->main_ToolBar->setStyleSheet(
        QStringLiteral("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
    // Our toolbar image is light, so the toolbar's labels are drawn dark;
    // a hovered or pressed button gets a light frame of its own (the
    // style's own hover panel is dark and would hide the label).
    setStyleSheet(QStringLiteral(
        "QToolButton {background-color: transparent; color:#1f3b5c; font: bold;"
        " border: 1px solid transparent; border-radius: 3px; padding: 1px;}"
        "QToolButton:hover {background-color: rgba(255, 255, 255, 150);"
        " border-color: #9db3cc;}"
        "QToolButton:pressed, QToolButton:checked {background-color: rgba(157, 179, 204, 120);"
        " border-color: #7d97b5;}"));

    ui->passwordHint->setVisible(!passwordHint.isEmpty());
    if (ui->treeView->selectionModel())
        connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::qelSelectionChanged, Qt::UniqueConnection);
    if (ui->listView->selectionModel())
        connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::qelSelectionChanged, Qt::UniqueConnection);

    startTimeOut();
    setContextMenuPolicy(Qt::NoContextMenu);
}

int MainWindow::regDevice()
{
    if (!firstRun || !firstRun->isFirstRun())
        return 0;
    auto ask = [this](QMessageBox::Icon icon, const QString &title, const QString &text,
                      const QStringList &labels) { return showMessage(icon, title, text, labels); };
    auto run = [this](QELRegister &wizard) {
        // The portable-program download the wizard may need for a flash
        // drive.
        connect(&wizard, &QELRegister::qelDownload, this,
                qOverload<QUrl>(&MainWindow::downloadAndInstallUpdate));
        connect(this, &MainWindow::updateDownloadProgress, &wizard,
                &QELRegister::updateDownLoadProgress);
        connect(this, &MainWindow::copyAppToFlash, &wizard, [this, &wizard] {
            wizard.setUnpackFolder(unpackedPackageFolder());
            wizard.copyAppToFlash();
        });
        connect(this, &MainWindow::downloadFail, &wizard, &QELRegister::downloadFail);
        const int result = DialogSession::exec(&wizard, this);
        // A download the wizard asked for ends with it.
        cancelDownload();
        return result;
    };
    // The settings folder did not exist at the first try of the lock: the
    // lock is taken once the set-up has made it, so that a second copy
    // started during or after the set-up finds it.
    firstRun->setFolderLock(
        [this] {
            if (instanceLock && instanceLock->isLocked())
                return true;
            delete instanceLock;
            instanceLock = nullptr;
            return takeInstanceLock() == 0;
        },
        [this] {
            if (instanceLock)
                instanceLock->unlock();
        });
    if (firstRun->run(windowTitle(), ask, run) != FirstRunSetup::Registered)
        return -1;

    encryptionMethod = 2;
    passwordHint = firstRun->passwordHint();
    ui->centralStackedWidget->setCurrentIndex(1);
    return 1;
}

bool MainWindow::setTempPath(QString *failure)
{
    return setTempPath(
        settingsFolder(false, QString(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        failure);
}

QString MainWindow::instanceFolderName(const QString &settingsFolderPath)
{
    // Copies of the program with other settings folders (an installed copy
    // and one on a flash drive) run side by side; each has a folder of its
    // own below the shared one, named after its settings folder.
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(QDir::cleanPath(settingsFolderPath)), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(16));
}

bool MainWindow::setTempPath(const QString &settingsFolderPath, QString *failure)
{
    if (!tempPath.isEmpty())
        FileUtils::remove(tempPath, false);
    QELLOG(Debug) << "Application path" << QCoreApplication::applicationDirPath();

    QString error;
    const QString shared = makePrivateTempPath(&error);
    QString path;
    if (!shared.isEmpty()) {
        path = shared + QLatin1Char('/') + instanceFolderName(settingsFolderPath);
        if (!ensurePrivateFolder(path, &error))
            path.clear();
    }
    if (path.isEmpty()) {
        QELLOG(Error) << "no private temporary folder:" << error;
        if (failure)
            *failure = error;
        return false;
    }
    // Decrypted copies a crashed run of this instance left behind are wiped
    // before anything else uses the folder; other instances' folders beside
    // it are left alone (the lock on the settings folder keeps a second run
    // of this one out).
    const QFileInfoList stale = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : stale)
        FileUtils::remove(entry.absoluteFilePath(), true);

    tempPath = path;
    FileUtils::setTempPath(path);
    return true;
}

bool MainWindow::isInstalled()
{
    // An installed copy lies below a system prefix; a portable copy runs from
    // wherever it was unpacked.
    const QString exe = QCoreApplication::applicationFilePath();
    return exe.startsWith(QLatin1String("/usr/")) || exe.startsWith(QLatin1String("/opt/"));
}

void MainWindow::showDravikHowTo()
{
    QELSettings *settings = QELSettings::getInstance();
    settings->setFileName(configFile);
    dravik_howto::showHowTo(doNotShowHowTo, settings, [this](dravik_howto &page) {
        return DialogSession::exec(&page, this);
    });
}
