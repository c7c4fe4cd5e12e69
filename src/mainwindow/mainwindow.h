#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "mainwindow/mainwindowstate.h"

class MainWindowForm;
class QELCryptoThread;
class QELItem;
class QELProgressDialog;
class QCloseEvent;
class QFileSystemModel;
class QELExpiredDate;
class QELVault;
class QLockFile;
class QTimer;
class QTranslator;

// The application's one window and its controller. The class is declared here
// once; its operations are defined over several source files by concern:
//   mainwindow.cpp           construction, form completion, start-up steps
//   mainwindow_settings.cpp  window settings and interface language
//   mainwindow_messages.cpp  messages, inactivity timer, view mode, exit
//
// Every pointer member is null until the start-up sequence makes its object,
// and the destructor deletes only what was made, so a window whose start-up
// ended early is destroyed safely.
class MainWindow : public QMainWindow, public MainWindowState
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence: 0 when the window is ready to be shown, 1 when
    // the program is to end.
    virtual int init();

    // --- settings and interface language (mainwindow_settings.cpp)
    void readSettings();
    void writeSettings();
    void setLanguage();
    void installTranslator(const QString &file);

    // --- messages and view state (mainwindow_messages.cpp)
    // Shows a modal message with one button per label, in order. Returns the
    // index of the label pressed, or -1 when the box closed without a button
    // (among others when the window locked meanwhile).
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QStringList labels);
    // Test seam: while set, showMessage asks this function for the answer and
    // shows nothing.
    using MessageResponder = std::function<int(QMessageBox::Icon icon, const QString &title,
                                               const QString &text, const QStringList &labels)>;
    static void setMessageResponder(MessageResponder responder);

    bool isScreenLocked() const;
    void setToolBarButtons(bool visible);

    // --- start-up steps that need nothing of the vault engine (mainwindow.cpp)
    // Makes the inactivity timer (single shot, 300000 ms until the login sets
    // the configured time) with its timeout connected to timeout_timer().
    void createAutoLockTimer();
    // Puts Lock, Synchronize and Versioning into the toolbar left of the
    // stretch and prepares the login page.
    void prepareToolbarAndLoginPage();

    MainWindowForm *form() const { return ui; }
    QTimer *inactivityTimer() const { return autoLockTimer; }

    // --- login, unlock and lock (mainwindow_login.cpp, mainwindow_lock.cpp)
    // Opens the container at path for reading with the key and closes it:
    // 0 opened, 1 cannot be opened, 2 damaged header, 3 not a container,
    // 4 wrong key, 5 not a read mode.
    static int checkPassword(const QString &path, const QELKey &key);
    // 0 unlocked, 1 wrong password (nothing changed), 2 failure already shown.
    int doUnlock(const QString &password);
    int loginFailureCount() const { return loginFailures; }
    bool isUnlockedState() const { return isUnlocked; }
    void setBusyForTest(bool value) { isBusy = value; }
    // The password-age reminder, made on first use.
    QELExpiredDate *passwordReminder();
    // Test seam: the length of each of the 100 slices of the wait after ten
    // wrong passwords (600 ms).
    static void setLoginWaitSliceMs(int ms);

    // --- new and existing vaults (mainwindow_newvault.cpp)
    // Makes a vault in the folder (created when missing); null when it was
    // refused or failed (the user was told).
    QELVault *newVault(QELCipher cipher, const QString &folder);
    // Why a folder cannot take a new vault, or an empty string.
    QString newVaultRefusal(const QString &folder) const;
    // Why a vault name cannot be used, or an empty string.
    static QString vaultNameRefusal(const QString &name);

    bool vaultIsOpened() const { return vaultOpened; }
    void setVaultOpened(bool opened) { vaultOpened = opened; }
    int minutesOfTimeOutSetting() const { return minutesOfTimeOut; }
    int encryptionMethodSetting() const { return encryptionMethod; }
    int daysOfPasswordRemindSetting() const { return daysOfPasswordRemind; }
    QDateTime lastChangedPasswordDateSetting() const { return lastChangedPasswordDate; }
    QString passwordHintSetting() const { return passwordHint; }
    bool doNotShowHowToSetting() const { return doNotShowHowTo; }
    QString configFilePath() const { return configFile; }
    void setConfigFilePath(const QString &path) { configFile = path; }

    // The process-wide login state (MainWindow::key, MainWindow::mountType,
    // ...) is inherited from MainWindowState.

signals:
    void appLocked();
    void updateDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);
    void on_Cancel();
    void syncProgress(int value);

public slots:
    void startTimeOut();
    void stopTimeOut();
    void timeout_timer();
    // login page, lock and vault lifecycle
    void on_btnLogin_clicked(bool checked);
    void on_ledPassword_returnPressed();
    void on_ledPassword_textChanged(const QString &text);
    void on_btnVirKeyBoard_clicked();
    void showPasswordHint();
    void actionPasswordExpired_triggered();
    void on_actionChange_Password_triggered();
    void on_actionNew_Vault_triggered();
    void on_actionAdd_Existing_Vault_triggered();

    void on_actionThumbnail_triggered();
    void on_actionExit_triggered();
    void on_actionLock_triggered();
    void on_cboLanguage_currentIndexChanged(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The system locale's name ("de_DE"); a seam for tests.
    virtual QString systemLocaleName() const;

private:
    void removeTranslator();
    // Login, lock and the vault lifecycle (mainwindow_login.cpp, _lock.cpp,
    // _password.cpp, _newvault.cpp).
    void finishLogin();
    void waitAfterLoginFailures();
    bool recreateMissingFlashVault(QELVault *vault);
    void wireVault(QELVault *vault, bool withScans);
    void unwireVault(QELVault *vault);
    void refreshAfterVaultChange();
    QString chooseVaultFolder(const QString &title, bool forNew);
    bool askText(const QString &title, const QString &label, bool password, QString *text);
    QString vaultListPath() const;
    QELExpiredDate *reminder = nullptr;
    static int loginWaitSliceMs;

    bool startAborted = false;
    QELProgressDialog *progressDialog = nullptr;
    bool isBusy = false;
    QELCryptoThread *cryptoWorker = nullptr;
    QELKey selectedVaultKey;
    bool isUnlocked = false;
    bool vaultOpened = false;
    QTranslator *translator = nullptr;
    QString passwordHint;
    QString downloadFileName;
    QUrl downloadUrl;
    QString translatorFile;
    bool languageFromCommandLine = false;
    QStringList languageCodes;
    int minutesOfTimeOut = 0;
    int daysOfPasswordRemind = 0;
    QDateTime lastChangedPasswordDate;
    QLockFile *instanceLock = nullptr;
    MainWindowForm *ui = nullptr;
    int loginFailures = 0;
    int encryptionMethod = 0;
    QStringList *history = nullptr;
    int historyIndex = 0;
    QELCipher clipboardCipher = QELCipherNone;
    QELKey clipboardKey;
    QTimer *autoLockTimer = nullptr;
    QTimer *usbPollTimer = nullptr;
    QFileSystemModel *localDirModel = nullptr;
    QList<QELItem *> clipboardItems;
    QStringList finderPasteFiles;
    QString settingsDir;
    QString configFile;
    QString dataLocation;
    bool doNotShowHowTo = false;
    QNetworkAccessManager downloadManager;

    static MessageResponder messageResponder;
};

// The interface language tables (languageList, languageListShort) are
// declared with the login state in mainwindowstate.h.
