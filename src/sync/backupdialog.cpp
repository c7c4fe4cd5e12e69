/*
 * Shows one row per vault with the age of its newest backup, lets the user tick rows, and backs up
 * the ticked, enabled rows one after another through Backup, drawing each row's bar with a
 * ProgressItemDelegate. The run happens synchronously inside on_btnBackup_clicked. backupData
 * creates a Backup whose progress signal feeds setProgress, and setProgress pumps the event loop
 * so that Cancel, Escape and the close button still reach on_btnCancel_clicked. That slot sets
 * m_cancelRequested and cancels m_backup. Every handler checks m_running: while it is set, closing
 * is refused and the Backup button stays off. Vault keys and vault pointers sit in hashes keyed by
 * the vault id stored in column 0.
 */
#include "sync/backupdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QUuid>

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "sync/backup.h"
#include "sync/progressitemdelegate.h"
#include "ui_backupdialog.h"

// Empty unless setMessageSink is called; while it is empty, showResult falls back to a modal
// QMessageBox.
BackupDialog::MessageSink BackupDialog::messageSink;

namespace
{
QString productName()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}
} // namespace

void BackupDialog::setMessageSink(MessageSink sink)
{
    messageSink = std::move(sink);
}

BackupDialog::BackupDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::BackupDialog),
      m_delegate(new ProgressItemDelegate(ProgressColumn))
{
    ui->setupUi(this);
    // The dialog deletes itself when closed, so the close() calls at the end of a run and in
    // Cancel end its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("%1 - Backup data").arg(productName()));
    ui->backupTreeWidget->setRootIsDecorated(false);
    // Column 0 holds the check box and vault id, 1 the name and path, 2 the size, 3 the backup
    // age, ProgressColumn (4) the bar and StatusColumn (5) the result text.
    ui->backupTreeWidget->setColumnWidth(0, 30);
    ui->backupTreeWidget->setColumnWidth(1, 200);
    ui->backupTreeWidget->setColumnWidth(4, 200);
    ui->backupTreeWidget->setColumnWidth(5, 50);
    // Any click re-evaluates the Backup button, so ticking or unticking a box takes effect at
    // once.
    connect(ui->backupTreeWidget, &QTreeWidget::itemClicked, this,
            &BackupDialog::setBackupSelectedState);
}

BackupDialog::~BackupDialog()
{
    m_keys.clear();
    delete ui;
    delete m_delegate;
}

void BackupDialog::addBackupItem(QELVault *vault, bool enabled)
{
    // The id string keys m_keys and m_vaults and also names the vault's folder under the backup
    // location, in getLast and in backupData.
    const QString id = vault->GetId().toString();
    auto *item = new QTreeWidgetItem;
    item->setIcon(1, QIcon(QStringLiteral(":/res/vault.png")));
    item->setText(1, vault->GetName());
    item->setData(1, Qt::UserRole, vault->getFullPhysicalVaultPath());
    item->setToolTip(1, vault->getFullPhysicalVaultPath());
    item->setText(2, FileUtils::FileSizeToString(vault->GetCurrentSize()));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setCheckState(0, Qt::Checked);
    item->setData(0, Qt::UserRole, id);
    m_keys.insert(id, vault->key);
    m_vaults.insert(id, vault);

    // Example: a day count of 0, or a negative one from a folder dated after today, gives Today; 1
    // gives Yesterday; 5 gives "5 Days ago"; -1 (no backup folder) gives Never.
    const int days = getLast(MainWindowState::backupPath + QLatin1Char('/') + id);
    if (days == -1)
        item->setText(3, tr("Never"));
    else if (days == 1)
        item->setText(3, tr("Yesterday"));
    else if (days >= 2)
        item->setText(3, tr("%1 Days ago").arg(days));
    else
        item->setText(3, tr("Today"));
    if (!enabled)
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    // Each row is inserted at the top, so rows appear in the reverse order of the calls.
    ui->backupTreeWidget->insertTopLevelItem(0, item);
}

int BackupDialog::getLast(const QString &vaultBackupDir)
{
    QELLOG(Debug) << vaultBackupDir;
    // The list is sorted by modification time, newest first, so the first folder that is not the
    // archive is the newest backup and the loop returns on it.
    const QFileInfoList folders =
        QDir(vaultBackupDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : folders) {
        // baseName cuts at the first dot, so a folder named archive.x is passed over as well.
        if (info.baseName() == QLatin1String("archive")) {
            QELLOG(Debug) << "skip archive";
            continue;
        }
        QELLOG(Debug) << info.baseName();
        // This counts calendar days, not elapsed time: a folder modified late yesterday gives 1
        // even if it is only hours old.
        return int(info.lastModified().date().daysTo(QDate::currentDate()));
    }
    return -1;
}

void BackupDialog::processSelect(Qt::CheckState state)
{
    for (int i = 0; i < ui->backupTreeWidget->topLevelItemCount(); ++i)
        ui->backupTreeWidget->topLevelItem(i)->setCheckState(0, state);
}

void BackupDialog::setBackupSelectedState()
{
    bool any = false;
    for (int i = 0; i < ui->backupTreeWidget->topLevelItemCount(); ++i)
        any = any || ui->backupTreeWidget->topLevelItem(i)->checkState(0) == Qt::Checked;
    // The button needs at least one ticked row and no run in progress.
    ui->btnBackup->setEnabled(any && !m_running);
}

void BackupDialog::on_btnSelectAll_clicked()
{
    processSelect(Qt::Checked);
    ui->btnBackup->setEnabled(!m_running);
}

void BackupDialog::on_btnUnselectAll_clicked()
{
    processSelect(Qt::Unchecked);
    ui->btnBackup->setEnabled(false);
}

void BackupDialog::on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void BackupDialog::on_btnCancel_clicked()
{
    if (m_running) {
        // The run stops; the vault being copied leaves no partial backup.
        m_cancelRequested = true;
        // m_backup is a QPointer, so it is null between vaults after backupData has deleted its
        // Backup; the flag alone then stops the loop before the next row.
        if (m_backup)
            m_backup->cancel();
        return;
    }
    // reject() sets the dialog's result; close() then deletes the dialog.
    reject();
    close();
}

void BackupDialog::closeEvent(QCloseEvent *event)
{
    // During a run, closing becomes a cancel request and this close is ignored; the dialog closes
    // itself when the loop ends.
    if (m_running) {
        on_btnCancel_clicked();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BackupDialog::keyPressEvent(QKeyEvent *event)
{
    // During a run, Escape cancels the run instead of going to the dialog's default Escape
    // handling.
    if (m_running && event->key() == Qt::Key_Escape) {
        on_btnCancel_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BackupDialog::on_btnBackup_clicked()
{
    // Guards against re-entry: setProgress pumps events, so a second click could otherwise start a
    // nested run.
    if (m_running)
        return;
    m_running = true;
    m_cancelRequested = false;
    ui->btnBackup->setEnabled(false);
    QStringList failed;
    int done = 0;
    for (int row = 0; row < ui->backupTreeWidget->topLevelItemCount(); ++row) {
        if (m_cancelRequested)
            break;
        QTreeWidgetItem *item = ui->backupTreeWidget->topLevelItem(row);
        // Rows that are unticked, or were added disabled, are skipped.
        if (item->checkState(0) != Qt::Checked || !(item->flags() & Qt::ItemIsEnabled))
            continue;
        // m_row tells setProgress which row's bar to update; the delegate is attached only to rows
        // that are actually backed up.
        m_row = row;
        m_done = 0;
        ui->backupTreeWidget->setItemDelegateForRow(row, m_delegate);
        const QString name = item->text(1);
        const int result =
            backupData(name, item->data(1, Qt::UserRole).toString(), MainWindowState::backupPath);
        // Ok counts toward the total and refreshes the age column; Cancelled only marks the status
        // column; any other result also adds the vault to the failed list.
        if (result == Backup::Ok) {
            ++done;
            item->setText(3, tr("Just now"));
        } else if (result == Backup::Cancelled) {
            item->setText(StatusColumn, tr("Cancelled"));
        } else {
            failed << name;
            item->setText(StatusColumn, tr("Failed"));
        }
    }
    m_running = false;
    setBackupSelectedState();
    // A cancel outranks failures in the message: only the count of completed vaults is reported,
    // even if some failed.
    if (m_cancelRequested) {
        showResult(QMessageBox::Information,
                   tr("The backup was cancelled. Vaults backed up: %1.").arg(done));
    } else if (!failed.isEmpty()) {
        showResult(QMessageBox::Warning,
                   tr("The backup of these vaults failed: %1. Their older backups were kept.")
                       .arg(failed.join(QStringLiteral(", "))));
    } else {
        showResult(QMessageBox::Information, tr("Backup completed successfully."));
    }
    close();
}

int BackupDialog::backupData(const QString &name, const QString &path,
                             const QString &backupLocation)
{
    ui->btnBackup->setEnabled(false);
    QTreeWidgetItem *item = ui->backupTreeWidget->topLevelItem(m_row);
    // The id comes from the row that m_row points at, not from the name or path arguments; a
    // missing row gives an empty id and a default key.
    const QString id = item ? item->data(0, Qt::UserRole).toString() : QString();
    const QELKey key = m_keys.value(id);
    // A loaded vault's pending index changes go into the backup too.
    QELVault *vault = m_vaults.value(id);
    // A failed save is only logged, and the backup goes ahead with what is on disk.
    if (vault && vault->isLoaded() && vault->isSaveNeeded() && vault->save() != 0)
        QELLOG(Error) << "could not save the vault before its backup" << name;
    // The byte total of the vault folder is the denominator in setProgress and is also passed to
    // the engine.
    m_total = FileUtils::getDirSize(path);
    m_done = 0;
    auto *backup = new Backup(this);
    m_backup = backup;
    connect(backup, &Backup::progress, this, &BackupDialog::setProgress);
    // A cancel requested before this Backup existed is handed to it before the copy starts.
    if (m_cancelRequested)
        backup->cancel();
    QString folder;
    const int result = backup->backupVault(backupLocation + QLatin1Char('/') + id, path, name,
                                           quint64(m_total), key, MainWindowState::retentionBackup,
                                           MainWindowState::numberOfBackups, &folder);
    m_stamp = QFileInfo(folder).fileName();
    // Deleting the Backup clears the QPointer m_backup, so a later Cancel no longer reaches a
    // freed object.
    delete backup;
    return result;
}

void BackupDialog::setProgress(qint64 value)
{
    // Example: with m_total 2000, three reports of 500 give 25, 50 and 75; qMin caps an overshoot
    // at 100, and an empty vault (total 0) shows 100.
    m_done += value;
    const int percent = m_total > 0 ? int(qMin<qint64>(100, m_done * 100 / m_total)) : 100;
    ui->backupTreeWidget->setProgressValue(ProgressColumn, StatusColumn, percent, m_row);
    // Pumping events here lets repaints, Cancel, Escape and close be handled while backupVault
    // runs on this thread.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BackupDialog::showResult(QMessageBox::Icon icon, const QString &text)
{
    // A sink, when set, replaces the modal box, so nothing blocks the caller.
    if (messageSink) {
        messageSink(icon, text);
        return;
    }
    QMessageBox box(icon, productName(), text, QMessageBox::Ok, this);
    box.exec();
}
