#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>
#include <QUrl>

#include "engine/qelkey.h"
#include "wizards/setupjournal.h"

class QCloseEvent;
class QELVault;
class PasswordForm;
class QLabel;

namespace Ui
{
class QELRegister;
}

// Where the first-run wizard keeps settings and vaults.
enum Reg_type { RegDesktop = 0, RegFlash = 1, RegBoth = 2 };

// The first-run wizard: licence, welcome, the choice of device (this
// computer, a flash drive or both), the master password with the first vaults
// or the reuse of a vault found at the chosen place, and completion.
//
// Its result lives outside the dialog: the master key in MainWindow::key, the
// vaults it made or reused loaded under the vault-list root, the vault lists
// written to the settings folders. The opener keeps passwordHint after Finish,
// and on any other end calls rollback() to take back what the run wrote into
// the settings folders.
//
// Every question and message goes through WizardPrompter, so tests drive the
// wizard page by page without a modal dialog waiting.
class QELRegister : public QDialog
{
    Q_OBJECT

public:
    enum Page {
        AgreementPage = 0,
        WelcomePage,
        DevicePage,
        PasswordPage,
        ConfiguringPage,
        CompletePage
    };

    explicit QELRegister(QWidget *parent = nullptr);
    ~QELRegister() override;

    // ---- State shared by the steps ------------------------------------------------
    Reg_type regType = RegDesktop;
    QString flashMountPoint;
    QString flashSettingsPath, flashConfigPath, flashVaultPath;
    QString localSettingsPath, localConfigPath, localVaultPath;
    QString passwordHint;
    bool createNewVault = true;
    bool lengthRuleMet = false, caseRuleMet = false, digitRuleMet = false, specialRuleMet = false,
         passwordsMatch = false;
    qint64 copiedBytes = 0;
    QUrl downloadUrl;
    QStringList sourceFiles, targetFiles;

    // The form, for the opener's title and for tests.
    Ui::QELRegister *form() const { return ui; }

    // Makes the password page's Next the default button.
    void inVisibleImageBar();
    void addStickItems();
    void createFolders(Reg_type type);
    void addExistingVault();
    // 0 unlocked (key holds the vault key, MainWindow::key the password's
    // key); 1 declined, MainWindow::key unchanged.
    int askPasswordToLoadVault(const QString &vaultPath, QELKey &key, const QString &question);
    // Lists the unlocked vault and saves the list into the settings folder.
    // False, with the vault out of the root and the list again, on failure;
    // the cause has been shown.
    bool connectVault(const QString &settingsPath, const QString &vaultPath, QELKey key);
    bool registerStick();
    static QString genAutoUniqueVaultName();
    // Creates, lists and loads one vault. False, with nothing listed, when
    // the vault cannot be written; the cause has been shown.
    bool newDefaultVault(const QString &name, const QString &folder, const QELKey &key);
    bool isValid() const;

    // Opens the index file with the key: 0 when the key opens it, else the
    // container's result (4 wrong key, others for a missing or unreadable file).
    static int checkPassword(const QString &path, const QELKey &key);

    // Takes back what this run wrote into the settings folders (vault lists,
    // settings files, folders it created). Called by the opener when the
    // wizard was not finished.
    bool rollback();
    SetupJournal &journal() { return m_journal; }

    // The folders of a device choice, worked out from the two locations.
    static QString dataLocation();
    static QString homeLocation();

    // Where the main window unpacked the verified portable program.
    void setUnpackFolder(const QString &folder) { m_unpackFolder = folder; }
    // Asks for the portable program for the drive (qelDownload); the
    // flash-only set-up first gives the drive this computer's settings.
    void copyVantrelapp();

signals:
    void qelDownload(QUrl thelink);

public slots:
    void updateDownLoadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void copyAppToFlash();
    // The portable program could not be had: the set-up can still finish.
    void downloadFail(QString error);

    void on_checkBox_stateChanged(int state);
    void on_btnAccept_clicked();
    void on_btnNext_clicked();
    void on_btnSelectUSBBack_clicked();
    void on_btnCreatePassBack_clicked();
    void on_btnConfigBack_clicked();
    void on_btnFinishConfig_clicked();
    void on_btnFinish_clicked();

    void on_chkRegDesktop_clicked();
    void on_chkRegFlash_clicked();
    void on_btnSelectUSBNext_clicked();

    void on_btnFinishCreatePass_clicked();
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_chk6Character_stateChanged(int state);
    void on_chkUpperLower_stateChanged(int state);
    void on_chkNumeric_stateChanged(int state);
    void on_chkSpecialCharacter_stateChanged(int state);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void step(QLabel *leaving, QLabel *entering);
    void showPasswordPage();
    void showCompletePage();
    void showConfiguringPage();
    void afterFlashSetup();
    void updateDeviceNext();
    void syncPasswordFlags();
    // Saves the vault list to folder + "/filesystem.dat" under the master
    // key; false (logged) when it could not be written.
    bool saveList(const QString &settingsFolder);
    // Takes a vault that could not be set up out of the root and the list.
    static void dropVault(QELVault *vault);
    void showSaveFailure(const QString &settingsFolder);
    void makeVaultFolder(const QString &path);

    Ui::QELRegister *ui;
    PasswordForm *m_password = nullptr;
    QFont boldFont;
    QFont normalFont;
    SetupJournal m_journal;
    QString m_unpackFolder;
    bool m_copyRequested = false;
    // The portable program was not copied; the completion page says so.
    void finishWithoutPortableCopy(const QString &reason);
};
