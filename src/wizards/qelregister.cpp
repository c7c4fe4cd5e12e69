// The first-run wizard: construction, the page moves and the step list, and
// the device page. The reuse of an existing vault, the password page and the
// first vaults are in qelregister_setup.cpp.
#include "wizards/qelregister.h"

#include "ui_qelregister.h"

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "mainwindow/mainwindowstate.h"
#include "wizards/passwordform.h"
#include "wizards/portablecopy.h"
#include "wizards/wizardprompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTreeWidgetItem>

QELRegister::QELRegister(QWidget *parent) : QDialog(parent), ui(new Ui::QELRegister)
{
    ui->setupUi(this);

    // The application's default font, with only the weight set, so that the
    // step labels keep the size of their panel.
    boldFont.setWeight(75);
    normalFont.setWeight(50);

    // Next on the password page starts disabled. The button is also handed to PasswordForm below.
    ui->btnFinishCreatePass->setEnabled(false);
    inVisibleImageBar();
    // Accept follows the licence checkbox from the start, because stateChanged fires only on later
    // changes.
    ui->btnAccept->setEnabled(ui->checkBox->isChecked());

    ui->stackedWidget->setCurrentIndex(WelcomePage);
    ui->lbWelcome->setFont(boldFont);

    // A double-click on a drive acts as Next, so that slot checks the choice again itself.
    connect(ui->treeWidget, &QTreeWidget::doubleClicked, this,
            &QELRegister::on_btnSelectUSBNext_clicked);
    // Changing the selected drive can make Next valid or invalid while the flash drive is checked.
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, [this] { updateDeviceNext(); });

    // The form is owned here and deleted in the destructor before ui, whose widgets it was built
    // from.
    m_password = new PasswordForm(PasswordForm::widgetsOf(ui, ui->btnFinishCreatePass));

    // A tool window with close and maximize buttons and no minimize button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

QELRegister::~QELRegister()
{
    delete m_password;
    delete ui;
}

QString QELRegister::dataLocation()
{
    // Per-user application data. The local settings folder is placed under it.
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}

QString QELRegister::homeLocation()
{
    // The user's home folder, where the desktop vault is placed.
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void QELRegister::inVisibleImageBar()
{
    ui->btnFinishCreatePass->setDefault(true);
}

void QELRegister::closeEvent(QCloseEvent *event)
{
    // The close button hides the dialog; exec() then returns Rejected.
    Q_UNUSED(event)
}

void QELRegister::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The base class runs first, then the form's texts are read again for the new language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void QELRegister::step(QLabel *leaving, QLabel *entering)
{
    // Either label may be null, because some moves have only one side.
    if (leaving)
        leaving->setFont(normalFont);
    if (entering)
        entering->setFont(boldFont);
}

bool QELRegister::rollback()
{
    // Undoes what m_journal recorded during this run: the folders it made and the files noted
    // before they were written.
    return m_journal.rollback();
}

// ---- Page moves ----------------------------------------------------------------------

void QELRegister::on_checkBox_stateChanged(int state)
{
    // Any non-zero state, checked or partially checked, enables Accept.
    ui->btnAccept->setEnabled(state != 0);
}

void QELRegister::on_btnAccept_clicked()
{
    ui->stackedWidget->setCurrentIndex(WelcomePage);
    step(nullptr, ui->lbWelcome);
}

void QELRegister::on_btnSelectUSBBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(WelcomePage);
    step(ui->lbchooseUSB, ui->lbWelcome);
}

void QELRegister::on_btnCreatePassBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(DevicePage);
    step(ui->lbCreatePassword, ui->lbchooseUSB);
}

void QELRegister::on_btnConfigBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(PasswordPage);
    // Coming back to the password page makes its Next the default button again.
    inVisibleImageBar();
    step(ui->lbConfiguring, ui->lbCreatePassword);
}

void QELRegister::on_btnFinishConfig_clicked()
{
    ui->stackedWidget->setCurrentIndex(CompletePage);
    step(ui->lbConfiguring, ui->lbComplete);
}

void QELRegister::on_btnFinish_clicked()
{
    QELLOG(Info) << "Register succesful";
    accept();
}

void QELRegister::showPasswordPage()
{
    // No label to unbold: the device page's Next handler already did it before the vault checks
    // led here.
    step(nullptr, ui->lbCreatePassword);
    ui->stackedWidget->setCurrentIndex(PasswordPage);
    inVisibleImageBar();
    // The cursor goes straight into the password field.
    ui->lnePassword->setFocus(Qt::OtherFocusReason);
}

void QELRegister::showConfiguringPage()
{
    // Both buttons are disabled on entry. Only the desktop reuse of a vault enables them again.
    ui->btnFinishConfig->setEnabled(false);
    ui->btnConfigBack->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(ConfiguringPage);
    step(ui->lbCreatePassword, ui->lbConfiguring);
}

void QELRegister::showCompletePage()
{
    ui->stackedWidget->setCurrentIndex(CompletePage);
    step(ui->lbConfiguring, ui->lbComplete);
}

// A set-up that includes a flash drive: the program on this computer has the
// main window download the portable program and copies it onto the drive.
// Without anyone to download it the drive's vault is opened from this
// computer, and the completion page says so.
void QELRegister::afterFlashSetup()
{
    // The download is requested only when something is connected to qelDownload and the program
    // runs from this computer. Otherwise no download could be started.
    if (!MainWindowState::isRunOnUSB &&
        isSignalConnected(QMetaMethod::fromSignal(&QELRegister::qelDownload))) {
        copyVantrelapp();
        return;
    }
    // Running from the drive itself needs no copy, so the note changes only when the program runs
    // on this computer.
    if (!MainWindowState::isRunOnUSB)
        ui->lblCompleteNote->setText(
            tr("Your vault and settings are ready on the flash drive. The portable program was "
               "not copied onto the drive: open the drive's vault with Vantrel on this computer."));
    showCompletePage();
}

void QELRegister::copyVantrelapp()
{
    QELLOG(Debug) << "copy" << localConfigPath << "to" << flashConfigPath;
    // Only the flash-only set-up copies this computer's settings onto the drive. The flash config
    // is noted in the journal first, so rollback() can take it back.
    if (regType == RegFlash && QFileInfo::exists(localConfigPath)) {
        m_journal.noteFile(flashConfigPath);
        // A failed copy is logged and does not stop the set-up.
        if (!FileUtils::copy(localConfigPath, flashConfigPath))
            QELLOG(Error) << "the settings could not be copied onto the flash drive";
    }
    // This is an empty QUrl when the configured host is unusable, and it is emitted as it is.
    downloadUrl = PortableCopy::packageUrl();
    // Marks a copy as pending. The progress, copy and failure slots ignore calls until this is
    // set.
    m_copyRequested = true;
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(0);
    emit qelDownload(downloadUrl);
}

void QELRegister::updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (!m_copyRequested)
        return;
    if (bytesTotal > 0) {
        // Values are scaled to KiB to fit the bar's int. For a total of 5000000 bytes the maximum
        // is 4883, and 2500000 bytes received shows as 2441.
        ui->progressBarCopying->setMaximum(int(qMin<qlonglong>(bytesTotal / 1024 + 1, INT_MAX)));
        ui->progressBarCopying->setValue(int(qMin<qlonglong>(bytesReceived / 1024, INT_MAX)));
    } else {
        // An unknown total turns the bar into a busy indicator.
        ui->progressBarCopying->setRange(0, 0);
    }
}

void QELRegister::copyAppToFlash()
{
    if (!m_copyRequested)
        return;
    // Cleared before copying, so a second signal does not start another copy.
    m_copyRequested = false;
    // The copier lives on the stack, and the progress connection below ends with it.
    PortableCopy copy;
    if (!copy.queueProgram(m_unpackFolder, flashMountPoint))
        return finishWithoutPortableCopy(
            tr("The downloaded package holds no program to copy onto the flash drive."));
    // The +1 keeps the maximum above zero for a package under 1 KiB, where a range of 0 to 0 would
    // show a busy bar.
    ui->progressBarCopying->setRange(0, int(qMin<qint64>(copy.totalBytes() / 1024 + 1, INT_MAX)));
    connect(&copy, &PortableCopy::progress, this, [this](qint64 copied, qint64) {
        ui->progressBarCopying->setValue(int(qMin<qint64>(copied / 1024, INT_MAX)));
    });
    const bool ok = copy.run();
    // The queue and byte count are kept on the wizard after the copier is gone.
    copiedBytes = copy.copiedBytes;
    sourceFiles = copy.sourceFiles;
    targetFiles = copy.targetFiles;
    if (!ok)
        return finishWithoutPortableCopy(
            tr("The portable program could not be copied completely onto the flash drive:\n%1")
                .arg(copy.failures.join(QLatin1Char('\n'))));
    // Forced to full, because rounding down to KiB can leave the last value below the maximum.
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(100);
    showCompletePage();
}

void QELRegister::downloadFail(QString error)
{
    if (!m_copyRequested)
        return;
    m_copyRequested = false;
    // A failed download still completes the set-up, only without the portable program.
    finishWithoutPortableCopy(error);
}

void QELRegister::finishWithoutPortableCopy(const QString &reason)
{
    WizardPrompter::instance()->warning(this, windowTitle(), reason);
    ui->lblCompleteNote->setText(
        tr("Your vault and settings are ready on the flash drive. The portable program was "
           "not copied onto the drive: open the drive's vault with Vantrel on this computer."));
    showCompletePage();
}

// ---- Device page --------------------------------------------------------------------

void QELRegister::on_btnNext_clicked()
{
    step(ui->lbWelcome, ui->lbchooseUSB);
    // The drive list is filled again each time the device page opens, so drives plugged in since
    // then appear.
    addStickItems();
    ui->stackedWidget->setCurrentIndex(DevicePage);
    ui->lblMachineGuid->setText(Utils::getMachineGuid());
    ui->lblHostname->setText(Utils::getHostName());
    // When the program runs from a drive, this computer cannot be chosen and the flash choice is
    // checked.
    if (MainWindowState::isRunOnUSB) {
        ui->chkRegDesktop->setEnabled(false);
        ui->txtHostname->setEnabled(false);
        ui->lblHostname->setEnabled(false);
        ui->txtId->setEnabled(false);
        ui->lblMachineGuid->setEnabled(false);
        ui->chkRegFlash->setChecked(true);
    } else {
        ui->chkRegDesktop->setEnabled(true);
        ui->chkRegDesktop->setChecked(true);
    }
    // setChecked does not emit clicked, so Next is worked out again here.
    updateDeviceNext();
}

void QELRegister::addStickItems()
{
    const QHash<QString, USBStick> sticks = Utils::getUSBSticks();
    const QString appDir = QCoreApplication::applicationDirPath();

    QList<QTreeWidgetItem *> rows;
    int preselected = 0;
    for (auto it = sticks.constBegin(); it != sticks.constEnd(); ++it) {
        const QString mountPoint = it.value().getMountPoint();
        const QString serial = it.value().getSerialNo();
        const QFileInfo info(mountPoint);
        // Drives without a readable mount folder are left out of the list.
        if (mountPoint.isEmpty() || !info.isDir() || !info.isReadable())
            continue;
        QELLOG(Info) << "Drive" << mountPoint << "is a flash drive with serial number" << serial;

        // The mount point ends in "/", and the name is its last path part. "/media/user/STICK/"
        // gives "STICK", while "E:/" gives "E:" because no "/" is left after the cut.
        QString name = mountPoint.left(mountPoint.size() - 1);
        name = name.mid(name.lastIndexOf('/') + 1);
        const qint64 total = Utils::getTotalDisk(mountPoint);
        auto *row = new QTreeWidgetItem;
        row->setText(0, name);
        // The full mount point is kept on the row for the Next handler.
        row->setData(0, Qt::UserRole, mountPoint);
        row->setText(1, serial);
        row->setText(2, FileUtils::FileSizeToString(quint64(qMax<qint64>(0, total))));
        // The drive holding the running program is preselected. If several drives match, the last
        // one wins.
        if (appDir.startsWith(mountPoint))
            preselected = rows.size();
        rows.append(row);
    }

    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.first());
    ui->treeWidget->setColumnWidth(0, 150);
    ui->treeWidget->setColumnWidth(1, 170);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.at(preselected));

    // Only an empty stick list disables the flash choice. If every drive was skipped, the list
    // stays empty, and updateDeviceNext keeps Next off while flash is checked.
    if (sticks.isEmpty()) {
        ui->treeWidget->setEnabled(false);
        ui->chkRegFlash->setEnabled(false);
        ui->txtSelectUSB->setEnabled(false);
    } else {
        ui->chkRegFlash->setEnabled(true);
    }
}

// Next needs a device, and a chosen drive when the flash drive is part of the
// choice: a drive box checked over an empty list must not lead anywhere.
void QELRegister::updateDeviceNext()
{
    const bool desktop = ui->chkRegDesktop->isChecked();
    const bool flash = ui->chkRegFlash->isChecked();
    ui->btnSelectUSBNext->setEnabled((desktop || flash) &&
                                     (!flash || ui->treeWidget->currentItem() != nullptr));
}

void QELRegister::on_chkRegDesktop_clicked()
{
    updateDeviceNext();
}

void QELRegister::on_chkRegFlash_clicked()
{
    updateDeviceNext();
}

void QELRegister::on_btnSelectUSBNext_clicked()
{
    const bool desktop = ui->chkRegDesktop->isChecked();
    const bool flash = ui->chkRegFlash->isChecked();
    // A double-click also reaches this slot, and it does not pass through the button's enabled
    // state.
    if (!desktop && !flash)
        return;
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (flash && !row) {
        WizardPrompter::instance()->warning(this, windowTitle(),
                                            tr("Please select a USB Drive from the list below"));
        return;
    }

    step(ui->lbchooseUSB, nullptr);

    // The local paths are always set, because the settings file and list may also be written here
    // in a flash-only set-up.
    localSettingsPath = dataLocation() + "/" + "Vantrel Settings";
    localConfigPath = localSettingsPath + "/config.dat";
    if (desktop)
        localVaultPath = homeLocation() + "/" + "Vantrel Vault";
    if (flash) {
        const QString mountPoint = row->data(0, Qt::UserRole).toString();
        // The mount point already ends in "/", so names are appended directly: "E:/" gives
        // "E:/Vantrel Settings".
        flashMountPoint = mountPoint;
        flashSettingsPath = flashMountPoint + "Vantrel Settings";
        flashConfigPath = flashSettingsPath + "/config.dat";
        flashVaultPath = flashMountPoint + "Vantrel Vault";
        // Also stored in MainWindowState for the rest of the program.
        MainWindowState::mountPoint = mountPoint;
    }
    // Both boxes checked give RegBoth, the drive alone gives RegFlash, and anything else gives
    // RegDesktop.
    regType = desktop && flash ? RegBoth : (flash ? RegFlash : RegDesktop);

    // The folders are made first, so addExistingVault and the password page can write vault lists
    // into them.
    createFolders(regType);
    addExistingVault();
}

void QELRegister::createFolders(Reg_type type)
{
    QStringList folders;
    switch (type) {
    case RegDesktop:
        folders << localSettingsPath;
        break;
    case RegFlash:
        folders << flashSettingsPath;
        break;
    case RegBoth:
        folders << flashSettingsPath << localSettingsPath;
        break;
    }
    // Each folder goes through the journal, so rollback() can take back the ones this run created.
    for (const QString &folder : qAsConst(folders))
        m_journal.makeFolder(folder, true);
}
