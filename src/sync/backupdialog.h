#pragma once

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "engine/qelkey.h"

class Backup;
class ProgressItemDelegate;
class QELVault;
class QTreeWidgetItem;
namespace Ui
{
class BackupDialog;
}

// Lists the vaults with the age of their newest backup, lets the user tick
// the ones to back up and backs them up in turn into new dated backup
// folders, with a progress bar and a status in each row. A failed backup
// shows "Failed" in its row and in the closing message; older backups are
// pruned only after a new one is complete. Cancel during a run stops it
// (the vault being copied leaves no partial backup).
class BackupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BackupDialog(QWidget *parent = nullptr);
    ~BackupDialog() override;

    // A row for the vault; a row added disabled is shown but never backed up.
    void addBackupItem(QELVault *vault, bool enabled);
    // Age in days of the newest backup (by modification time) in a vault's
    // backup folder, "archive" passed over; -1 when there is none.
    static int getLast(const QString &vaultBackupDir);
    // Backs up the vault of the current row: the engine's result.
    int backupData(const QString &name, const QString &path, const QString &backupLocation);
    void processSelect(Qt::CheckState state);

    bool isRunning() const { return m_running; }

    // Test seam: while set, the closing message goes here instead of a box.
    using MessageSink = std::function<void(QMessageBox::Icon icon, const QString &text)>;
    static void setMessageSink(MessageSink sink);

    static constexpr int ProgressColumn = 4;
    static constexpr int StatusColumn = 5;

public slots:
    void on_btnBackup_clicked();
    void setProgress(qint64 value);
    void setBackupSelectedState();
    void on_btnSelectAll_clicked();
    void on_btnUnselectAll_clicked();
    void on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_btnCancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showResult(QMessageBox::Icon icon, const QString &text);

    qint64 m_done = 0;
    qint64 m_total = 0;
    QString m_stamp;
    int m_row = -1;
    Ui::BackupDialog *ui;
    ProgressItemDelegate *m_delegate;
    // Vault keys stay out of the rows' data.
    QHash<QString, QELKey> m_keys;
    QHash<QString, QPointer<QELVault>> m_vaults;
    QPointer<Backup> m_backup;
    bool m_running = false;
    bool m_cancelRequested = false;
    static MessageSink messageSink;
};
