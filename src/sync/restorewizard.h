#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QUuid>
#include <functional>

#include "engine/qelfilesystementry.h"
#include "engine/qelkey.h"
#include "sync/restoreprompter.h"

class QELVault;
class QTreeWidgetItem;
class VaultRestore;
namespace Ui
{
class RestoreWizard;
}

// Brings a vault back from one of its backups in eight pages: the vault (a
// listed one, or "Other unlisted vault"), the backup, a password when no
// known key opens it, the confirmation, the copy and the result. The work
// is VaultRestore's; a restore that fails leaves the vault as it was and
// says why. updateRestore() asks the main window to save the vault list as
// soon as a restore succeeded.
class RestoreWizard : public QDialog, public RestorePrompter
{
    Q_OBJECT
public:
    enum Page {
        IntroPage = 0,
        BackupListPage = 1,
        PasswordPage = 2,
        WrongPasswordPage = 3,
        ConfirmPage = 4,
        ProgressPage = 5,
        NoBackupPage = 6,
        DonePage = 7
    };

    explicit RestoreWizard(QWidget *parent = nullptr);
    ~RestoreWizard() override;

    void addVaultToCombo();
    void getListBackup(const QString &vaultId);
    void getListBackup();

    int currentPage() const;
    const QELKey &foundKey() const { return restoreKey; }
    bool isBusy() const { return m_busy; }

    // RestorePrompter: a non-native folder chooser (or the seam below).
    QString chooseFolder(const QString &caption) override;

    // Test seams: the folder chooser's answer, and the messages shown.
    using FolderChooser = std::function<QString(const QString &caption)>;
    static void setFolderChooser(FolderChooser chooser);
    using MessageSink = std::function<void(QMessageBox::Icon icon, const QString &text)>;
    static void setMessageSink(MessageSink sink);

signals:
    void updateRestore();
    // A listed vault's items were dropped or rebuilt during the restore.
    void vaultTreeChanged(QELVault *vault);

public slots:
    void on_btnIntroNext_clicked();
    void on_btnIntroCancel_clicked();
    void on_btnSelectVaultBack_clicked();
    void on_btnRestoreSelectedItem_clicked();
    void on_btnSelectVaultCancel_clicked();
    void on_btnPasswordBack_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnPasswordCancel_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_cancel_4_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestore_clicked();
    void on_btnRestoreCancel_clicked();
    void on_btnRestoreErrorBack_clicked();
    void on_btnRestoreErrorCancel_clicked();
    void on_btnClose_clicked();
    void cboListVaultChanged(int index);
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void setProgress(int percent);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void showPage(Page page);
    void leave();
    void tell(QMessageBox::Icon icon, const QString &text);

    Ui::RestoreWizard *ui;
    VaultRestore *m_restore;
    QELKey vaultKey;
    bool unlistedVault = false;
    QUuid vaultId;
    QString vaultName;
    QString backupFolder;
    QELKey restoreKey;
    QList<QELFileSystemEntry> vaultList;
    bool m_busy = false;
    static FolderChooser folderChooser;
    static MessageSink messageSink;
};
