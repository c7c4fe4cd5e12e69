/*
 * Runs the flash-drive set-up as a stack of pages. A drive is picked from the list or dropped on
 * the form, and chooseDrive refuses a drive that is already set up, then asks the opener for the
 * download with qelDownload. The opener then feeds progress and calls copyAppToFlash, which copies
 * the package with a PortableCopy and calls copyFileDone to write the drive's settings, its first
 * vault and both vault lists. Each folder and file is noted in m_journal before it is written, and
 * the vault is held in m_madeVault, so a failure or rollback() can take them back.
 */
#include "wizards/newdevicewizard.h"

#include "ui_newdevicewizard.h"

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/usbstick.h"
#include "core/utils.h"
#include "engine/qelciphers.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "update/updatecheck.h"
#include "wizards/portablecopy.h"
#include "wizards/wizardprompter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTreeWidgetItem>

namespace
{
QString productTitle()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}

// One frame of the busy sign: a ring of eight dots, one of them dark.
QPixmap spinnerFrame(int frame)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    for (int i = 0; i < 8; ++i) {
        // The dot at index frame gets shade 0 and full alpha, and each dot behind it loses 28
        // alpha, so shade 7 is drawn at 59. Adding 8 keeps the remainder non-negative for frames
        // 0..7. Each dot is drawn at the top of the ring, then the painter turns 45 degrees, so
        // eight dots close the circle.
        const int shade = (i - frame + 8) % 8;
        p.setBrush(QColor(40, 90, 160, 255 - shade * 28));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, -5.5), 1.8, 1.8);
        p.rotate(45);
    }
    return pixmap;
}
} // namespace

NewDeviceWizard::NewDeviceWizard(QWidget *parent) : QDialog(parent), ui(new Ui::NewDeviceWizard)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(DrivePage);
    addDeviceItems();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - New Flash Drive").arg(productTitle()));

    // The timer advances the frame every 100 ms, a full turn in 800 ms, and repaints only the
    // label startSpinner last named. A null label, after markDone, leaves it ticking without
    // drawing.
    m_spinner.setInterval(100);
    connect(&m_spinner, &QTimer::timeout, this, [this] {
        m_spinFrame = (m_spinFrame + 1) % 8;
        if (m_spinLabel)
            m_spinLabel->setPixmap(spinnerFrame(m_spinFrame));
    });
    // copyDone, when emitted, runs the completion step too; copyAppToFlash also calls it directly.
    connect(this, &NewDeviceWizard::copyDone, this, &NewDeviceWizard::copyFileDone);
    connect(ui->widget, &QELDropTarget::onURLDropped, this, &NewDeviceWizard::handleURLDropped);
    // A double-click on a row acts like Next on that row.
    connect(ui->treeWidget, &QTreeWidget::itemDoubleClicked, this,
            &NewDeviceWizard::on_btnUSBSelectionNext_clicked);

    // With no drive to list, a drive can still be dropped onto the wizard.
    if (ui->treeWidget->topLevelItemCount() == 0)
        ui->stackedWidget->setCurrentIndex(DropPage);
}

NewDeviceWizard::~NewDeviceWizard()
{
    // A copy still running is told to stop before the form goes away.
    if (m_copy)
        m_copy->cancel();
    delete ui;
}

int NewDeviceWizard::page() const
{
    return ui->stackedWidget->currentIndex();
}

// ---- The drive page -------------------------------------------------------------------

void NewDeviceWizard::addDeviceItems()
{
    // Rows are built only for sticks whose mount point is a readable folder. The mount point rides
    // in the row's user data and the serial in column 1, which is what Next reads back.
    const QHash<QString, USBStick> sticks = Utils::getUSBSticks();
    QList<QTreeWidgetItem *> rows;
    for (auto it = sticks.constBegin(); it != sticks.constEnd(); ++it) {
        const QString mountPoint = it.value().getMountPoint();
        const QString serial = it.value().getSerialNo();
        QELLOG(Debug) << "found flashdrive" << mountPoint << serial;
        const QFileInfo info(mountPoint);
        if (mountPoint.isEmpty() || !info.isDir() || !QDir(mountPoint).isReadable()) {
            QELLOG(Debug) << "not readable" << info.fileName();
            continue;
        }
        // The shown name is the last path part: "/Volumes/STICK/" becomes "/Volumes/STICK" and
        // then "STICK".
        QString name = mountPoint.endsWith(QLatin1Char('/')) ? mountPoint.chopped(1) : mountPoint;
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        auto *row = new QTreeWidgetItem;
        row->setText(0, name);
        row->setData(0, Qt::UserRole, mountPoint);
        row->setText(1, serial);
        // A negative total from getTotalDisk is shown as zero.
        row->setText(2, FileUtils::FileSizeToString(
                            quint64(qMax<qint64>(0, Utils::getTotalDisk(mountPoint)))));
        rows.append(row);
    }
    // The tree is cleared first, so a second call replaces the rows rather than adding to them.
    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    ui->treeWidget->setColumnWidth(0, 100);
    ui->treeWidget->setColumnWidth(1, 120);
    // The last row is preselected so Next works without a click; with no rows nothing is current
    // and Next returns at once.
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.last());
}

void NewDeviceWizard::on_btnUSBSelectionNext_clicked()
{
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    chooseDrive(row->text(1), row->data(0, Qt::UserRole).toString());
}

void NewDeviceWizard::handleURLDropped(QUrl url)
{
    QString local = url.toLocalFile();
    QELLOG(Debug) << "--drop target =" << local;
    // Only local files yield a path; any other URL is ignored.
    if (local.isEmpty())
        return;
    // Dropped volumes come without the trailing "/" that mount points keep.
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    // The drop is taken only when it equals a listed stick's mount point exactly; any other folder
    // is ignored without a message.
    const QHash<QString, USBStick> sticks = Utils::getUSBSticks();
    for (auto it = sticks.constBegin(); it != sticks.constEnd(); ++it) {
        if (it.value().getMountPoint() == local) {
            QELLOG(Debug) << "found device" << it.value().getSerialNo();
            chooseDrive(it.value().getSerialNo(), it.value().getMountPoint());
            return;
        }
    }
}

void NewDeviceWizard::chooseDrive(const QString &serial, const QString &mountPoint)
{
    // A drive chosen again while the download or copy runs is ignored, so the paths below stay
    // fixed for that run.
    if (m_copying || page() == CopyPage)
        return;
    flashSerialNo = serial;
    // For "/Volumes/STICK" the paths become "/Volumes/STICK/", ".../Vantrel Settings",
    // ".../Vantrel Settings/config.dat" and "/Volumes/STICK/Vantrel Vault". The local settings
    // folder lies in the user's data location whatever drive is chosen.
    flashMountPoint = mountPoint.endsWith(QLatin1Char('/')) ? mountPoint : mountPoint + '/';
    flashSettingsPath = flashMountPoint + QStringLiteral("Vantrel Settings");
    flashConfigPath = flashSettingsPath + QStringLiteral("/config.dat");
    flashVaultPath = flashMountPoint + QStringLiteral("Vantrel Vault");
    localSettingsPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation) +
                        QStringLiteral("/Vantrel Settings");

    // These checks run before anything is downloaded or written, so a refused drive is left
    // untouched.
    if (QFileInfo::exists(flashConfigPath)) {
        showWarning(tr("This flash drive has already been set up for %1: it holds its settings. "
                       "Nothing on the drive has been changed.")
                        .arg(productTitle()));
        return;
    }
    // A vault left by an earlier set-up must never be written over: its files
    // could no longer be opened.
    if (QFileInfo::exists(flashVaultPath + QStringLiteral("/keychain.dat")) ||
        QFileInfo::exists(flashVaultPath + QStringLiteral("/index.dat"))) {
        showWarning(tr("This flash drive already holds a vault in \"%1\". It has been left as it "
                       "is; use Add Existing Vault to open it.")
                        .arg(flashVaultPath));
        return;
    }
    const QUrl url = PortableCopy::packageUrl();
    if (!url.isValid()) {
        showWarning(tr("The download address of the portable program is not valid."));
        return;
    }
    // The bar shows 0..100 until the first progress report brings the real size. The download
    // belongs to the opener, which answers through updateDownLoadProgress, downloadFail and
    // copyAppToFlash.
    ui->stackedWidget->setCurrentIndex(CopyPage);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    emit qelDownload(url);
}

void NewDeviceWizard::on_btnUSBSelectionCancel_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnUSBSelectionCancel2_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnWarningClose_clicked()
{
    reject();
}

void NewDeviceWizard::on_btnCompleteClose_clicked()
{
    accept();
    close();
}

void NewDeviceWizard::on_btnCopyCancel_clicked()
{
    // The signal goes out before reject() so the opener can stop a download in flight.
    emit copyFileCancel();
    reject();
}

void NewDeviceWizard::reject()
{
    // Whatever runs stops here; nothing more is written to the drive.
    m_cancelled = true;
    m_spinner.stop();
    // m_copy is set only while copyAppToFlash runs a copy.
    if (m_copy)
        m_copy->cancel();
    QDialog::reject();
}

void NewDeviceWizard::showWarning(const QString &text)
{
    // The warning page ends the run, so the spinner is stopped and no label keeps turning.
    m_spinner.stop();
    ui->lbWarning->setText(text);
    ui->stackedWidget->setCurrentIndex(WarningPage);
}

void NewDeviceWizard::startSpinner(QLabel *label)
{
    // Only one label turns at a time; a new label takes over and the previous one keeps its last
    // frame.
    m_spinLabel = label;
    label->setPixmap(spinnerFrame(m_spinFrame));
    // The timer is started once and keeps its frame count across labels.
    if (!m_spinner.isActive())
        m_spinner.start();
}

void NewDeviceWizard::markDone(QLabel *label)
{
    // The label stops being repainted only if it is the one turning, so marking an earlier label
    // done does not freeze the current one.
    if (m_spinLabel == label)
        m_spinLabel = nullptr;
    label->setPixmap(QPixmap(QStringLiteral(":/res/accept.png"))
                         .scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- The copy page --------------------------------------------------------------------

void NewDeviceWizard::updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // Reports that arrive after a cancel, or after the copy page was left for a warning, are
    // dropped.
    if (m_cancelled || page() != CopyPage)
        return;
    startSpinner(ui->downloadSpin);
    if (bytesTotal > 0) {
        // The bar counts in KiB so that large packages fit an int.
        ui->progressBar->setRange(0, int(qMin<qlonglong>(bytesTotal / 1024 + 1, INT_MAX)));
        ui->progressBar->setValue(int(qMin<qlonglong>(bytesReceived / 1024, INT_MAX)));
    } else {
        // An unknown total turns the bar into a busy indicator.
        ui->progressBar->setRange(0, 0);
    }
}

void NewDeviceWizard::downloadFail(QString error)
{
    // A failure reported after a cancel is not shown, since the dialog is already closing.
    if (m_cancelled)
        return;
    showWarning(error);
}

void NewDeviceWizard::copyAppToFlash()
{
    // m_copying keeps a second call from starting another copy while one runs; the page check
    // drops a call that comes after a warning.
    if (m_cancelled || m_copying || page() != CopyPage)
        return;
    m_copying = true;
    markDone(ui->downloadSpin);
    startSpinner(ui->copySpin);

    PortableCopy copy;
    // m_copy points at the local copy only while it runs, so reject() and the destructor can
    // cancel it; it is cleared on every way out.
    m_copy = &copy;
    if (!copy.queueProgram(m_unpackFolder, flashMountPoint)) {
        m_copy = nullptr;
        m_copying = false;
        showWarning(tr("The downloaded package holds no program to copy onto the flash drive."));
        return;
    }
    const qint64 total = copy.totalBytes();
    // The bar now counts KiB of the program to copy, in the same way as the download.
    ui->progressBar->setRange(0, int(qMin<qint64>(total / 1024 + 1, INT_MAX)));
    ui->progressBar->setValue(0);
    connect(&copy, &PortableCopy::progress, this, [this](qint64 copied, qint64) {
        ui->progressBar->setValue(int(qMin<qint64>(copied / 1024, INT_MAX)));
    });
    const bool ok = copy.run();
    copiedBytes = copy.copiedBytes;
    m_copy = nullptr;
    m_copying = false;
    // A cancelled copy ends without a message.
    if (m_cancelled || copy.isCancelled())
        return;
    if (!ok) {
        // Each failure the copy recorded is listed on its own line below the text.
        showWarning(tr("The portable program could not be copied completely onto the flash "
                       "drive. Please make sure that the drive has enough free space and is not "
                       "write-protected, then try again.\n\n%1")
                        .arg(copy.failures.join(QLatin1Char('\n'))));
        return;
    }
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(100);
    m_spinner.stop();
    // Completion runs before the copy label is marked done.
    copyFileDone();
    markDone(ui->copySpin);
}

// ---- Completion -----------------------------------------------------------------------

void NewDeviceWizard::copyFileDone()
{
    if (m_cancelled)
        return;
    // On any failure the vault made so far leaves the in-memory lists before the journal removes
    // what it noted. The journal is then emptied so a later rollback() does not repeat it.
    auto failed = [&](const QString &text) {
        dropMadeVault();
        m_journal.rollback();
        m_journal.clear();
        showWarning(text);
    };

    // The settings folder is the first thing the run writes, and the journal notes it so a failure
    // removes it again.
    m_journal.makeFolder(flashSettingsPath, true);

    // The drive's own settings: a copy of the program started from the drive
    // finds them and does not take the drive for a new one.
    {
        QELSettings driveSettings;
        driveSettings.setFileName(flashConfigPath);
        driveSettings.beginGroup(QStringLiteral("Settings"));
        // CheckUpdate 1 and today's date as DateCheckUpdate are the first update settings for the
        // copy on the drive.
        driveSettings.setValue(QStringLiteral("CheckUpdate"), 1);
        driveSettings.setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        driveSettings.endGroup();
        // The file is noted before the write, so a partly written config.dat is taken back too.
        m_journal.noteFile(flashConfigPath);
        if (driveSettings.write() != 0)
            return failed(tr("The settings cannot be written to the flash drive. Please make "
                             "sure that the drive can be written to, then try again."));
    }

    m_journal.makeFolder(flashVaultPath);
    Utils::setVaultDirIcon(flashVaultPath);

    QELFileSystem *root = QELFileSystem::getInstance();
    const QString name =
        root->generateVaultName(QCoreApplication::translate("MainWindowClass", "Flash Drive"));
    flashVaultEntries.clear();
    try {
        // A failure inside the vault code comes either as false, with the cause already shown, or
        // as a QELException whose message is shown here.
        if (!newFlashVault(name, flashVaultPath, QELKey()))
            return failed(tr("The vault could not be created on the flash drive."));
    } catch (const QELException &e) {
        return failed(e.message());
    }

    const QString driveList = flashSettingsPath + QStringLiteral("/filesystem.dat");
    m_journal.noteFile(driveList);
    // The drive's list holds only this run's entry, whose path is relative to the drive, saved
    // under the master key.
    if (root->saveToFile(driveList, flashVaultEntries, MainWindowState::key) != 0) {
        QELLOG(Error) << "error saving vault list";
        return failed(tr("The vault list cannot be saved in \"%1\". Please make sure that the "
                         "drive is plugged in and can be written to, then try again.")
                          .arg(flashSettingsPath));
    }
    // The local folder is made and noted only when missing, so the journal never removes a
    // settings folder that was there before.
    if (!QFileInfo(localSettingsPath).isDir()) {
        m_journal.makeFolder(localSettingsPath, true);
    }
    const QString localList = localSettingsPath + QStringLiteral("/filesystem.dat");
    m_journal.noteFile(localList);
    // The local list is the root's whole list, which by now includes the new vault.
    if (root->saveToFile(localList, MainWindowState::key) != 0) {
        QELLOG(Error) << "error saving vault list";
        return failed(tr("The vault list cannot be saved in \"%1\". Please make sure that the "
                         "folder can be written to, then try again.")
                          .arg(localSettingsPath));
    }
    // CompletePage is reached only after both lists are saved; createdVault() and rollback() both
    // depend on it.
    ui->stackedWidget->setCurrentIndex(CompletePage);
}

bool NewDeviceWizard::newFlashVault(const QString &name, const QString &folder, const QELKey &key)
{
    const QString keyFile = folder + QStringLiteral("/keychain.dat");
    const QString indexFile = folder + QStringLiteral("/index.dat");
    // A folder that already holds either vault file is refused with a message before any vault is
    // added.
    if (QFileInfo::exists(keyFile) || QFileInfo::exists(indexFile)) {
        QELLOG(Error) << "a vault already exists in" << folder;
        WizardPrompter::instance()->information(
            this, windowTitle(),
            tr("\"%1\" already holds a vault. It has been left as it is.").arg(folder));
        return false;
    }
    const QString structureMessage =
        tr("Unable to write vault structure. This program cannot continue.");
    QELFileSystem *root = QELFileSystem::getInstance();
    auto *vault = static_cast<QELVault *>(
        root->addVault(name, folder, QELCiphers::platform_preferred_cipher(), key));
    // The vault is held at once so every failure below, and rollback(), can drop it.
    m_madeVault = vault;

    // The key file gets a copy of the vault key encrypted with the master key, stored under an
    // empty name.
    QELKey wrapped = QELKey::fromBytes(key.bytes());
    wrapped.encrypt(MainWindowState::key);
    // The key file is noted before it is written, so a partial one is removed on failure.
    m_journal.noteFile(vault->getKeyFileName());
    if (QELKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped) != 0) {
        QELLOG(Error) << "unable to write key file";
        dropMadeVault();
        WizardPrompter::instance()->information(this, windowTitle(), structureMessage);
        return false;
    }
    // The vault joins the root's items only once its key file is written. The entry's type is then
    // read from the last entry of the root's vault list.
    root->addVaultItem(vault);
    QELFileSystemEntry entry;
    entry.id = vault->GetId();
    entry.deviceId = flashSerialNo;
    entry.name = vault->GetName();
    // The path is made relative to the drive: "/Volumes/STICK/Vantrel Vault" with mount point
    // "/Volumes/STICK/" gives "Vantrel Vault".
    entry.path = vault->getFullPhysicalVaultPath().mid(flashMountPoint.length());
    entry.type = root->vaultList.last().type;
    entry.cipher = vault->cipher;
    entry.key = vault->key;
    flashVaultEntries.append(entry);

    m_journal.noteFile(vault->getVaultVersionFileName());
    m_journal.noteFile(vault->getVaultIdxFileName());
    // The calls stop at the first failure: version file, then index, then a load as a check, where
    // a result above zero counts as failure. The entry is taken back from flashVaultEntries so
    // nothing stays listed.
    if (vault->saveVaultVersion() != 0 || vault->save() != 0 || vault->load() > 0) {
        dropMadeVault();
        flashVaultEntries.clear();
        WizardPrompter::instance()->information(this, windowTitle(), structureMessage);
        return false;
    }
    return true;
}

void NewDeviceWizard::dropMadeVault()
{
    // m_madeVault is cleared first, so a second call does nothing.
    QELVault *vault = m_madeVault;
    m_madeVault = nullptr;
    if (!vault)
        return;
    QELFileSystem *root = QELFileSystem::getInstance();
    // Walking backwards keeps removeAt from skipping the entry after a removed one; every entry
    // with this id is removed.
    for (int i = root->vaultList.size() - 1; i >= 0; --i)
        if (root->vaultList.at(i).id == vault->GetId())
            root->vaultList.removeAt(i);
    root->removeItem(vault);
    // The vault object is deleted here, after it has left the root's items.
    delete vault;
}

bool NewDeviceWizard::rollback()
{
    // A finished set-up stays, however the wizard was closed afterwards.
    if (page() == CompletePage)
        return true;
    // The vault leaves the lists before the journal removes its files. The result is the
    // journal's, and the emptied journal leaves a second call nothing to undo.
    dropMadeVault();
    const bool ok = m_journal.rollback();
    m_journal.clear();
    return ok;
}
