// The backup and restore commands: Backup Vault Data (the backup dialog),
// Restore Vault Data (the restore wizard) and Backup Vault (the vault of the
// shown container at once, with a progress dialog).

#include "mainwindow/mainwindow.h"

#include <QDir>
#include <QProgressDialog>
#include <QUuid>

#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "sync/backup.h"
#include "sync/backupdialog.h"
#include "sync/restorewizard.h"

namespace
{
// Builds the title used by this file's message boxes and the backup progress dialog.
QString productName()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}
} // namespace

// Makes sure the backup folder exists, then offers each listed vault whose folder exists on disk
// to the backup dialog. List entries with no matching vault item are logged and skipped.
void MainWindow::on_actionBackupAllVault_triggered()
{
    startTimeOut();
    QELLOG(Debug) << "Starting backup....";
    auto *dialog = new BackupDialog(this);
    QDir().mkpath(backupPath);
    QELFileSystem *root = QELFileSystem::getInstance();
    // Entries and vault items are paired by id: names may repeat.
    for (const QELFileSystemEntry &entry : root->vaultList) {
        QELVault *vault = nullptr;
        for (int i = 0; i < root->getItemCount() && !vault; ++i) {
            auto *v = qobject_cast<QELVault *>(root->getItemAt(i));
            // A match needs both class id 3 and the same id. The loop condition stops at the first
            // match.
            if (v && v->GetClassID() == 3 && v->GetId() == entry.id)
                vault = v;
        }
        if (!vault) {
            QELLOG(Error) << "vault not found in filesystem";
            continue;
        }
        if (QFileInfo(vault->getFullPhysicalVaultPath()).isDir())
            dialog->addBackupItem(vault, true);
    }
    dialog->exec();
}

// Backup folders are listed by time. When there are none, the user is told and no wizard is
// created.
void MainWindow::on_actionRestore_Vault_triggered()
{
    const QStringList folders =
        QDir(backupPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    if (folders.isEmpty()) {
        plainMessage(QMessageBox::Information, productName(),
                     tr("You don't have any backup file in backup location"));
        return;
    }
    auto *wizard = new RestoreWizard(this);
    wizard->addVaultToCombo();
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    // The views must not keep items that a restore drops.
    connect(wizard, &RestoreWizard::vaultTreeChanged, this, [this](QELVault *vault) {
        // The selection is cleared before the refresh so selectedVault cannot point at a vault the
        // restore dropped.
        if (selectedVault == vault)
            selectedVault = nullptr;
        refreshAfterVaultChange();
    });
    if (wizard->exec() == 0)
        QELLOG(Debug) << "Finished restore wizard";
}

// Connects every class-id-3 vault in the root again, then saves the vault list. An empty
// settingsDir counts as a failed save without any attempt to write.
void MainWindow::updateRestore()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<QELVault *>(root->getItemAt(i));
        if (vault && vault->GetClassID() == 3)
            connectVault(vault);
    }
    if (settingsDir.isEmpty() || root->saveToFile(vaultListPath(), key) != 0) {
        // The drive tick tries again; the user knows meanwhile.
        vaultListSaveNeeded = true;
        plainMessage(QMessageBox::Warning, productName(),
                     tr("The vault was restored, but the list of vaults could not be saved. "
                        "It will be saved again shortly."));
    }
    updateView(root);
    syncDirView();
}

void MainWindow::on_actionBackupVault_triggered()
{
    // Reset here so this run's percentage starts from zero.
    backupDoneSize = 0;
    QELItemContainer *container = getParentItem();
    if (!container)
        return;
    QELItem *holder = nullptr;
    // getVault's return value is not checked; the cast and class id below decide instead.
    container->getVault(&holder);
    auto *vault = qobject_cast<QELVault *>(holder);
    if (!vault || vault->GetClassID() != 3) {
        QELLOG(Error) << "getVault failed";
        return;
    }
    if (vault->getVaultItemCount() < 1) {
        plainMessage(QMessageBox::Information, productName(),
                     tr("There is nothing to backup as your vault does not contain any data."));
        return;
    }
    const QString source = vault->getFullPhysicalVaultPath();
    if (!QFileInfo(source).isDir()) {
        plainMessage(QMessageBox::Information, productName(),
                     tr("Vault %1 does not exist.").arg(vault->GetName()));
        return;
    }
    // One folder per vault, named after the vault's id under backupPath. startArchiveTask checks
    // the same layout.
    const QString vaultBackupDir = backupPath + QLatin1Char('/') + vault->GetId().toString();
    QELLOG(Debug) << "test backupdir 1234" << vaultBackupDir;
    // Pending index changes go into the backup too.
    if (vault->isLoaded() && vault->isSaveNeeded() && vault->save() != 0)
        QELLOG(Error) << "could not save the vault before its backup";
    // Read after the save, so the percentage is measured against the vault's size as it is now.
    backupTotalSize = vault->GetCurrentSize();

    auto *backup = new Backup(this);
    connect(backup, &Backup::progress, this, &MainWindow::backupVaultProgress);
    backupProgressDialog = new QProgressDialog(
        this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    backupProgressDialog->setFixedSize(400, 110);
    backupProgressDialog->setWindowModality(Qt::ApplicationModal);
    backupProgressDialog->setWindowTitle(productName());
    backupProgressDialog->setCancelButtonText(
        QCoreApplication::translate("MainWindowClass", "Cancel"));
    backupProgressDialog->setLabelText(tr("Backing up..."));
    backupProgressDialog->setMaximum(100);
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // dialog. The code below closes it itself.
    backupProgressDialog->setAutoClose(false);
    backupProgressDialog->setAutoReset(false);
    connect(backupProgressDialog, &QProgressDialog::canceled, backup, &Backup::cancel);
    backupProgressDialog->show();

    // backupVault returns only when the backup ends. Meanwhile its progress signals drive
    // backupVaultProgress, which processes events so the dialog repaints and Cancel can reach
    // Backup::cancel.
    const int result =
        backup->backupVault(vaultBackupDir, source, vault->GetName(), backupTotalSize, vault->key,
                            retentionBackup, numberOfBackups);
    backupProgressDialog->setValue(100);
    backupProgressDialog->close();
    backupProgressDialog->deleteLater();
    backup->deleteLater();

    if (result == Backup::Ok) {
        plainMessage(QMessageBox::Information, productName(), tr("Backup completed successfully."));
    } else if (result == Backup::Cancelled) {
        plainMessage(QMessageBox::Information, productName(),
                     tr("The backup was cancelled. Your older backups were kept."));
    } else {
        plainMessage(QMessageBox::Warning, productName(),
                     tr("The backup of vault %1 failed (is the disk full?). Your older backups "
                        "were kept.")
                         .arg(vault->GetName()));
    }
}

// value is an increment added to the running total, and negative values count as 0. The percentage
// is done*100/total, capped at 100, and a total of 0 gives 0. Example: a total of 200 with 150
// done gives 75.
void MainWindow::backupVaultProgress(qint64 value)
{
    backupDoneSize += quint64(qMax<qint64>(0, value));
    if (!backupProgressDialog)
        return;
    const quint64 percent =
        backupTotalSize > 0 ? qMin<quint64>(100, backupDoneSize * 100 / backupTotalSize) : 0;
    backupProgressDialog->setValue(int(percent));
    QCoreApplication::processEvents();
}
