#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "engine/qelfilesystementry.h"
#include "engine/qelkey.h"
#include "wizards/setupjournal.h"

class PortableCopy;
class QELVault;
class QLabel;

namespace Ui
{
class NewDeviceWizard;
}

// Prepares one more flash drive for the signed-in user: the user picks a
// drive, the main window downloads and verifies the portable program (asked
// for with qelDownload), the wizard copies it onto the drive, writes the
// drive's settings, makes a first vault there under a new key wrapped by the
// master key, and adds it to the drive's own vault list and to this
// computer's.
//
// A drive that already holds the program's settings or a vault is refused and
// left as it is. Cancel stops the copy and nothing more is written; the opener
// calls rollback() when the wizard was not finished, which takes back the
// folders, files and vault the run made. Messages go through WizardPrompter.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page { DrivePage = 0, CopyPage, CompletePage, WarningPage, DropPage };

    explicit NewDeviceWizard(QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    QString flashSerialNo;
    QString flashSettingsPath;
    QString flashConfigPath;
    QString flashMountPoint;
    QString flashVaultPath;
    QString localSettingsPath;
    QList<QELFileSystemEntry> flashVaultEntries;
    qint64 copiedBytes = 0;

    Ui::NewDeviceWizard *form() const { return ui; }
    int page() const;

    // Where the main window unpacked the verified package.
    void setUnpackFolder(const QString &folder) { m_unpackFolder = folder; }

    void addDeviceItems();
    // Makes, lists and loads the drive's first vault; false (the cause shown)
    // when it could not be written, and then nothing is listed.
    bool newFlashVault(const QString &name, const QString &folder, const QELKey &key);
    // The vault this run made, once the set-up is complete; else null.
    QELVault *createdVault() const { return page() == CompletePage ? m_madeVault : nullptr; }
    // Takes back what this run made; for the opener when it was not finished.
    bool rollback();

signals:
    void qelDownload(QUrl thelink);
    void copyFileCancel();
    void copyDone();

public slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnUSBSelectionCancel2_clicked();
    void on_btnCopyCancel_clicked();
    void on_btnCompleteClose_clicked();
    void on_btnWarningClose_clicked();
    void updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void copyAppToFlash();
    void copyFileDone();
    void downloadFail(QString error);
    void handleURLDropped(QUrl url);
    void reject() override;

private:
    void chooseDrive(const QString &serial, const QString &mountPoint);
    void showWarning(const QString &text);
    void startSpinner(QLabel *label);
    void markDone(QLabel *label);
    void dropMadeVault();

    Ui::NewDeviceWizard *ui;
    SetupJournal m_journal;
    QString m_unpackFolder;
    QPointer<PortableCopy> m_copy;
    QELVault *m_madeVault = nullptr;
    bool m_cancelled = false;
    bool m_copying = false;
    QTimer m_spinner;
    QLabel *m_spinLabel = nullptr;
    int m_spinFrame = 0;
};
