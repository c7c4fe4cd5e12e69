/*
 * Runs the restore wizard as a stack of pages switched by button slots. The combo picks a listed
 * vault by its stored id, or otherwise the unlisted path. The backup tree is filled from
 * VaultRestore's listings under the backup path, and Backup::checkKey decides whether the password
 * page comes before the confirm page. The restore runs synchronously in on_btnRestore_clicked with
 * m_busy set, while the progress signal moves the bar and pumps events; reject and closeEvent
 * refuse to close during that time. The static chooser and sink, when set, replace the folder
 * dialog and the message boxes for every instance.
 */
#include "sync/restorewizard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "dialogs/qelfiledialog.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "sync/backup.h"
#include "sync/vaultrestore.h"
#include "ui_restorewizard.h"

// Shared by every wizard; while a function is empty, the real dialog is used.
RestoreWizard::FolderChooser RestoreWizard::folderChooser;
RestoreWizard::MessageSink RestoreWizard::messageSink;

void RestoreWizard::setFolderChooser(FolderChooser chooser)
{
    folderChooser = std::move(chooser);
}

void RestoreWizard::setMessageSink(MessageSink sink)
{
    messageSink = std::move(sink);
}

RestoreWizard::RestoreWizard(QWidget *parent)
    : QDialog(parent), ui(new Ui::RestoreWizard), m_restore(new VaultRestore(this, this))
{
    ui->setupUi(this);
    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    // Next stays off until a vault row is picked, because index 0 is the prompt text.
    ui->btnIntroNext->setEnabled(false);
    ui->restoreTreeWidget->setColumnWidth(0, 90);
    ui->restoreTreeWidget->setColumnWidth(1, 60);
    ui->restoreTreeWidget->setColumnWidth(2, 70);
    ui->restoreTreeWidget->setColumnWidth(3, 150);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    connect(m_restore, &VaultRestore::progress, this, &RestoreWizard::setProgress);
    connect(m_restore, &VaultRestore::vaultTreeChanged, this, &RestoreWizard::vaultTreeChanged);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this,
            &RestoreWizard::restoreItemClicked);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // The wizard is deleted once it closes, so a caller must not keep its pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Restore Wizard").arg(QStringLiteral("Vantrel") + QChar(0x2122)));
}

RestoreWizard::~RestoreWizard()
{
    delete ui;
}

int RestoreWizard::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void RestoreWizard::showPage(Page page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

void RestoreWizard::addVaultToCombo()
{
    ui->cboListVault->clear();
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    // A copy of the list, searched by id in on_btnIntroNext_clicked. Combo rows 1 to n carry each
    // vault's id as item data; the prompt and the final unlisted row carry none.
    vaultList = QELFileSystem::getInstance()->vaultList;
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    for (const QELFileSystemEntry &entry : vaultList)
        ui->cboListVault->addItem(icon, entry.name, entry.id);
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
    ui->cboListVault->setCurrentIndex(0);
}

void RestoreWizard::cboListVaultChanged(int index)
{
    ui->btnIntroNext->setEnabled(index > 0);
}

void RestoreWizard::getListBackup(const QString &id)
{
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    const QDate today = QDate::currentDate();
    for (const VaultRestore::BackupEntry &entry :
         VaultRestore::listBackups(MainWindowState::backupPath + QLatin1Char('/') + id)) {
        auto *item = new QTreeWidgetItem(ui->restoreTreeWidget);
        item->setIcon(0, icon);
        item->setText(0, entry.name);
        // The backup's folder is kept in UserRole and read back when Restore is clicked.
        item->setData(0, Qt::UserRole, entry.folder);
        item->setToolTip(0, entry.folder);
        // Days are counted by calendar date. For example, a backup changed yesterday at 23:59 is
        // 1, which shows Yesterday; 3 shows "3 Days ago"; 0 or a negative count shows Today.
        const qint64 days = entry.modified.date().daysTo(today);
        item->setText(1, days == 1   ? tr("Yesterday")
                         : days >= 2 ? tr("%1 Days ago").arg(days)
                                     : tr("Today"));
        item->setText(2, FileUtils::FileSizeToString(quint64(entry.size)));
        item->setText(3, entry.modified.toString(QStringLiteral("dd/MM/yyyy HH mm ss AP")));
    }
}

void RestoreWizard::getListBackup()
{
    // Each returned folder's last path component is passed as the id, so the backups of all these
    // folders are appended into one tree.
    for (const QString &folder : VaultRestore::unlistedBackupDirs(
             MainWindowState::backupPath, QELFileSystem::getInstance()->vaultList))
        getListBackup(QFileInfo(folder).fileName());
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    // Cleared first, because getListBackup only appends.
    ui->restoreTreeWidget->clear();
    ui->btnRestoreSelectedItem->setEnabled(false);
    // The vault is told by its id, not its name: a vault may be named like
    // the last entry.
    const QVariant data = ui->cboListVault->currentData();
    const QELFileSystemEntry *chosen = nullptr;
    // The prompt and the unlisted row carry an invalid variant, which cannot convert, so chosen
    // stays null and the unlisted branch runs.
    if (data.canConvert<QUuid>()) {
        for (const QELFileSystemEntry &entry : vaultList) {
            if (entry.id == data.toUuid())
                chosen = &entry;
        }
    }
    if (chosen) {
        unlistedVault = false;
        vaultId = chosen->id;
        vaultName = chosen->name;
        vaultKey = chosen->key;
        getListBackup(vaultId.toString());
    } else {
        QELLOG(Debug) << "restoring an unlisted vault";
        unlistedVault = true;
        // Reset so that an earlier listed choice cannot carry over; an unlisted vault's name is
        // taken later from the backup row.
        vaultId = QUuid();
        vaultName.clear();
        getListBackup();
    }
    // An empty tree, listed or unlisted, goes to the no-backup page.
    showPage(ui->restoreTreeWidget->topLevelItemCount() > 0 ? BackupListPage : NoBackupPage);
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    ui->btnRestoreSelectedItem->setEnabled(item != nullptr);
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *item = ui->restoreTreeWidget->currentItem();
    if (!item)
        return;
    backupFolder = item->data(0, Qt::UserRole).toString();
    int result;
    if (!unlistedVault) {
        // A result of 0 means a key opened the backup. A listed vault also offers its own key,
        // while an unlisted one offers only the application key; restoreKey is passed in both
        // cases and is later used by the restore.
        result = Backup::checkKey(backupFolder, MainWindowState::key, vaultKey, restoreKey);
    } else {
        vaultName = item->text(0);
        result = Backup::checkKey(backupFolder, MainWindowState::key, restoreKey);
    }
    if (result == 0) {
        QELLOG(Debug) << "the key is correct";
        showPage(ConfirmPage);
    } else {
        QELLOG(Error) << "the key is incorrect";
        showPage(PasswordPage);
        ui->ledPassword->setFocus();
    }
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    // The typed text is cleared at once. A wrong password leads to WrongPasswordPage, whose button
    // returns to this page.
    const QELKey typed(ui->ledPassword->text());
    ui->ledPassword->clear();
    showPage(Backup::checkKey(backupFolder, typed, restoreKey) == 0 ? ConfirmPage
                                                                    : WrongPasswordPage);
}

void RestoreWizard::on_btnRestore_clicked()
{
    showPage(ProgressPage);
    ui->progressBar->setValue(0);
    // While this is set, reject and closeEvent refuse to close. Escape and the close button can
    // arrive during the copy, because setProgress pumps events.
    m_busy = true;
    const VaultRestore::Result result =
        unlistedVault ? m_restore->restoreUnlisted(backupFolder, vaultName, restoreKey)
                      : m_restore->restoreListed(vaultId, backupFolder, restoreKey);
    m_busy = false;
    if (result == VaultRestore::Restored) {
        // The vault list is saved now, however the wizard is left.
        emit updateRestore();
        if (!m_restore->message().isEmpty())
            tell(QMessageBox::Warning, m_restore->message());
        showPage(DonePage);
        return;
    }
    // Failed shows its message; any other result that is not Restored goes back to the confirm
    // page without a message.
    if (result == VaultRestore::Failed)
        tell(QMessageBox::Warning, m_restore->message());
    showPage(ConfirmPage);
}

void RestoreWizard::setProgress(int percent)
{
    ui->progressBar->setValue(qBound(0, percent, 100));
    // Lets the bar repaint while the restore runs on this thread; it also lets other input
    // through, which m_busy guards.
    QCoreApplication::processEvents();
}

QString RestoreWizard::chooseFolder(const QString &caption)
{
    if (folderChooser)
        return folderChooser(caption);
    QELFileDialog dialog(this, caption, QStringLiteral("/"), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    // A cancelled dialog or an empty selection returns an empty string, which RestorePrompter
    // treats as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void RestoreWizard::tell(QMessageBox::Icon icon, const QString &text)
{
    if (messageSink) {
        messageSink(icon, text);
        return;
    }
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void RestoreWizard::reject()
{
    // Escape and the close button wait while the copy runs.
    if (m_busy)
        return;
    QDialog::reject();
}

void RestoreWizard::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RestoreWizard::leave()
{
    // Both steps check m_busy, so leaving does nothing while a restore is running.
    reject();
    close();
}

void RestoreWizard::on_btnIntroCancel_clicked()
{
    leave();
}

void RestoreWizard::on_btnSelectVaultBack_clicked()
{
    showPage(IntroPage);
}

void RestoreWizard::on_btnSelectVaultCancel_clicked()
{
    leave();
}

void RestoreWizard::on_btnPasswordBack_clicked()
{
    // Restore is disabled again until a row is clicked.
    ui->btnRestoreSelectedItem->setEnabled(false);
    showPage(BackupListPage);
}

void RestoreWizard::on_btnPasswordCancel_clicked()
{
    leave();
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    showPage(PasswordPage);
}

void RestoreWizard::on_cancel_4_clicked()
{
    leave();
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    // As with the password page, Restore waits for a new click on a row.
    ui->btnRestoreSelectedItem->setEnabled(false);
    showPage(BackupListPage);
}

void RestoreWizard::on_btnRestoreCancel_clicked()
{
    leave();
}

void RestoreWizard::on_btnRestoreErrorBack_clicked()
{
    // Goes back to the vault choice, where a new pick clears and refills the tree.
    showPage(IntroPage);
}

void RestoreWizard::on_btnRestoreErrorCancel_clicked()
{
    leave();
}

void RestoreWizard::on_btnClose_clicked()
{
    leave();
}
