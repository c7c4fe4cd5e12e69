#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "browser/browserhost.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"

class FirstRunSetup;
class NewDeviceWizard;
class QProgressDialog;
class UpdateDownloader;
struct UpdateOffer;
class ItemSelection;
class LocalFileSystemModel;
class QAbstractItemView;
class MainWindowForm;
class QCloseEvent;
class QELCryptoThread;
class QELExpiredDate;
class QELFile;
class QELFileSystemModel;
class QELFileWatcher;
class QELItem;
class QELItemContainer;
class QELProgressDialog;
class QELVault;
class QFileSystemModel;
class QLockFile;
class QMenu;
class QModelIndex;
class QProgressDialog;
class QTimer;
class QTranslator;
class UserActivityFilter;
class VaultTransfer;
class VolumeEventSource;
class WindowTransferPrompter;

// The application's one window and its controller. The class is declared here
// once; its operations are defined over several source files by concern:
//   mainwindow.cpp           construction, form completion, start-up steps
//   mainwindow_settings.cpp  window settings and interface language
//   mainwindow_messages.cpp  messages, inactivity timer, view mode, exit
//   mainwindow_startup.cpp   the start-up sequence, first run, temporary folder
//   mainwindow_shutdown.cpp  the destructor's orderly shutdown
//   mainwindow_commit.cpp    the commit after a change and the view refresh
//   mainwindow_vaults.cpp    connecting and disconnecting vaults, relay slots
//   mainwindow_drives.cpp    vaults coming and going with their drives
//   mainwindow_selection.cpp the item selection queries
//   mainwindow_actions.cpp   the item actions' state after a selection
//   mainwindow_status.cpp    the vault status line
//   mainwindow_additems.cpp  Add File(s), the crypto worker's feedback, batch end
//   mainwindow_saveout.cpp   Save File(s) to...
//   mainwindow_browserhost.cpp what the item views ask of the window
//
// Every pointer member is null until the start-up sequence makes its object,
// and the destructor deletes only what was made, so a window whose start-up
// ended early is destroyed safely.
class MainWindow : public QMainWindow, public MainWindowState, public BrowserHost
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

    // --- start-up (mainwindow_startup.cpp)
    // The log file for -d/-dd: "Vantrel.log" in the folder of the executable
    // when that folder is writable, else in the documents folder.
    static QString logFilePath(const QString &executableFolder, const QString &documentsFolder);
    // The settings folder: "Vantrel Settings" on the flash drive the program
    // runs from (mount point ends in "/"), else in the data location.
    static QString settingsFolder(bool runOnUsb, const QString &usbMountPoint,
                                  const QString &dataLocation);
    // Asks whether to set the program up when no settings file exists and
    // runs the first-run wizard: 0 nothing needed, 1 set up (the browser page
    // shows), -1 refused or abandoned (start-up ends).
    int regDevice();
    // Makes the private temporary folder of the instance whose settings
    // folder is given (<runtime>/Vantrel/<instanceFolderName>) and wipes
    // what an earlier run of it left there. False (with the reason) when no
    // private folder can be had. Without a settings folder: the installed
    // copy's.
    static bool setTempPath(const QString &settingsFolderPath, QString *failure = nullptr);
    static bool setTempPath(QString *failure = nullptr);
    static QString instanceFolderName(const QString &settingsFolderPath);
    static bool isInstalled();
    void showDravikHowTo();
    // The arguments start-up reads; the application's own until set (a seam
    // for tests).
    void setArguments(const QStringList &arguments)
    {
        commandLine = arguments;
        hasCommandLine = true;
    }
    bool wasStartAborted() const { return startAborted; }
    bool unlocked() const { return isUnlocked; }
    void setUnlocked(bool value) { isUnlocked = value; }
    bool busy() const { return isBusy; }
    // A drop transfer of the views begins (true) or ends (false): the same
    // busy count as the window's own batches.
    void setBusy(bool value) override;
    QString settingsFolderPath() const { return settingsDir; }
    QLockFile *singleInstanceLock() const { return instanceLock; }
    QELCryptoThread *cryptoThread() const { return cryptoWorker; }
    QTimer *drivePollTimer() const { return usbPollTimer; }
    VolumeEventSource *volumeEventSource() const { return volumeEvents; }

    // --- the commit after a change and the view refresh (mainwindow_commit.cpp)
    // Writes what changed (the vault list, or the enclosing vault's index),
    // then refreshes the folder tree and the search index. A write that fails
    // is shown and left to the vault's heartbeat (the vault list: to the
    // drive tick) to retry.
    void onFileSystemChanged(QELItemContainer *container) override;
    void updateView(QELItemContainer *container);
    void syncDirView() override;
    // The views and the search index after the vault list changed.
    void showVaultListChange();
    // Indexes the names of the whole vault tree anew.
    void rebuildSearchIndex();
    // The container the vault views show (the vault-list root until a vault
    // or folder is shown).
    QELItemContainer *shownContainer() const;
    // The vault items selected in the visible vault view.
    virtual QList<QELItem *> selectedItems() const;
    void ChangeDefaultView();

    // --- vaults (mainwindow_vaults.cpp)
    void loadVault();
    // Connects the vault's change notifications to the window, once.
    void connectVault(QELVault *vault);
    // Makes sure the vault's keychain.dat holds its key, rewriting it under
    // the master key when it is missing or unreadable. False when it still
    // cannot bring the vault back.
    bool ensureKeyFile(QELVault *vault);
    virtual QELItem *getCurrentItem() const;
    void updateVaultStats(QELItem *item);

    // --- drives (mainwindow_drives.cpp)
    void refresh_vaults();
    QString genAutoUniqueVaultName() const;
    QModelIndex findDirViewItem(const QModelIndex &start, const QString &path) const;
    void resetDirView();
    // --- item selection (mainwindow_selection.cpp)
    QList<QELItem *> getSelectedItems() const;
    QELItemContainer *getParentItem() const;
    bool canCopyItems() const;
    bool canCutItems() const;
    bool canDelete(const QList<QELItem *> &items) const;
    bool canDecrypt(const QList<QELItem *> &items) const;
    bool canMoveHome() const;
    // What the vault views show and select, gathered for the rules.
    ItemSelection currentSelection() const;
    // The container the contents views list (the vault-list root until a
    // vault or folder is shown).
    QELItemContainer *displayedContainer() const;
    QELVault *selectedVaultOfSelection() const { return selectedVault; }

    // The vault status line is updateVaultStats (mainwindow_status.cpp).

    // --- transfers (mainwindow_additems.cpp, mainwindow_saveout.cpp)
    bool encryptFile(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                     const QString &progressText);
    bool encryptDir(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                    const QString &progressText);
    bool decryptItem(QELItem *item, const QString &destination, bool &askBeforeReplace,
                     const QString &displayPath) override;
    // After a batch: when the window locked meanwhile, unloads the vaults.
    void onCrytoWorkerCompleted() override;

    // --- what the item views ask of the window (mainwindow_browserhost.cpp)
    // Whether a sub-folder can be made in the folder (one is made and
    // removed again); false for a file.
    bool canAddFile(const QFileInfo &folder) override;
    // Copies the local file or folder at source into folder under name,
    // asking before it replaces anything while 'ask' is set ("Yes to All"
    // clears it). Hidden entries and special files are left out. True only
    // when everything was copied.
    bool copyDir(const QString &source, const QString &folder, bool &ask,
                 const QString &name) override;
    bool confirmFileDelete() override;
    void clearCryptoStop() override;
    // The shared progress dialog, made on first use.
    QELProgressDialog *progressDialog() override;
    // Re-reads the folder the local list shows.
    void onLocalFileSystemChanged(const QString &path) override;
    // Gives the form's item views and the local folder tree their link to
    // the window.
    void attachViews();
    // A transfer in progress; nested batches count. The lock leaves the
    // vaults loaded while any runs.
    void beginBusy();
    void endBusy();
    bool isTransferBusy() const { return busyDepth > 0; }
    // The transfer driver, the worker and the progress dialog, made on first
    // use when start-up has not made them.
    VaultTransfer *transfer();
    QELProgressDialog *transferProgress() const { return progressBox; }
    // A plain box with one OK button (answered by the message seam in tests).
    void plainMessage(QMessageBox::Icon icon, const QString &title, const QString &text);
    // Test seam: while set, the file and folder choosers ask this function
    // (folders true for the destination folder of Save File(s) to).
    using FileChooser = std::function<QStringList(bool folders)>;
    static void setFileChooser(FileChooser chooser);

    // --- one transfer at a time, the inactivity watch (mainwindow_transferguard.cpp,
    // mainwindow_messages.cpp)
    // Restarts the inactivity timer on the user's input anywhere in the
    // program (made with the timer).
    void watchUserInput();
    // Shows the window above the others, restored from an icon but keeping
    // its maximised or full-screen state (a drive came or went).
    void bringForward();
    // Where a file or folder dialog starts: the folder last used in one when
    // it still exists, else the home folder.
    static QString dialogStartFolder(const QString &last, const QString &home);
    // The key of the vault last selected alone (a copy, wiped at lock), and
    // the item model of the pane the user last worked in.
    QELKey selectedVaultKeyCopy() const { return selectedVaultKey; }
    QAbstractItemModel *activePane() const { return activePaneModel; }
    // The watcher of the decrypted copies opened in other programs.
    QELFileWatcher *openedCopiesWatcher() const { return fileWatcher; }
    // --- item operations (mainwindow_delete.cpp, mainwindow_folders.cpp,
    // mainwindow_rename.cpp, mainwindow_clipboard.cpp, mainwindow_drops.cpp)
    // Whether Paste can run now: copied or cut items on the clipboard, a
    // container that takes them, none of them going into itself, below
    // itself or into the folder it is in.
    bool canPasteItems() const;
    // The full paths on the clipboard and whether they were cut.
    static QStringList clipboardItemPaths(bool *cut = nullptr);
    // The items Paste finds while the clipboard is empty (set at lock).
    static void rememberClipboardItems(const QStringList &paths, bool cut);
    // Test seam: while set, the name dialogs of New Folder and Rename ask
    // this function (false: cancelled).
    using NameAsker = std::function<bool(const QString &label, const QString &start,
                                         QString *name)>;
    static void setNameAsker(NameAsker asker);
    // Test seam: while set, Move to Folder asks this function for the full
    // path of the folder chosen in the vault (empty: cancelled).
    using FolderPicker = std::function<QString(QELVault *vault)>;
    static void setFolderPicker(FolderPicker picker);
    // Drops on the vault views: vault items (full paths) or local files
    // copied, or moved when 'move', into the container. Refused while
    // another transfer runs.
    void dropItemsOnContainer(QELItemContainer *container, const QStringList &paths,
                              bool move) override;
    void dropFilesOnContainer(QELItemContainer *container, const QStringList &paths,
                              bool move) override;
    // Test seam: where the vault list (filesystem.dat) is written.
    void setSettingsFolderPath(const QString &path) { settingsDir = path; }
    // True, after a plain box that says why, while a transfer runs: a
    // command that would start another one stops there.
    bool refuseWhileTransferring() override;

    // --- exchange with other programs through the clipboard
    // (mainwindow_desktopclipboard.cpp)
    // The local files and folders (absolute paths) that another program put
    // on the clipboard as a file list; empty while it holds vault items of
    // this program, whose file list is never read here.
    static QStringList clipboardLocalFiles();
    // Whether Paste would encrypt such files into the current container.
    bool canPasteLocalFiles() const;
    // Encrypts them into the current container, as a drop of local files.
    void pasteLocalFiles();
    // Ends every offer of copies made so far and takes the program's own
    // offer off the clipboard (lock and shutdown); with keepItemPaths the
    // window remembers the items for Paste after the next login.
    void withdrawClipboardOffer(bool keepItemPaths = false);
    // Keeps Paste in step with what other programs put on the clipboard.
    void watchSystemClipboard();

    // The process-wide login state (MainWindow::key, MainWindow::mountType,
    // ...) is inherited from MainWindowState.

    // Synchronisation with disk folders (mainwindow_sync.cpp): a run of the
    // vault's peers with its progress dialog, the change scan that counts
    // pending changes, and stopping both before vaults are unloaded.
    void synchronizeVault(QELVault *vault);
    void startSyncScan(QELVault *vault);
    void stopSyncWork();
    // --- software update and the new flash drive (mainwindow_update.cpp)
    // Checks for an update behind a small wait window: an UpdateCheck result
    // code; on 0 the offer is in updateReleaseNote, updateVer, updateLink.
    // failure (when given) tells an HTTP status of the service from a
    // service that could not be reached.
    static int checkUpdate(int *failure = nullptr);
    static QString updateReleaseNote;
    static QString updateVer;
    static QString updateLink;
    // The start-up schedule; runs a check when one is due.
    void autoCheckUpdate();
    // The start-up check: the check's result when not 0, else 1 when the
    // user chose Update.
    int autoUpdate();
    // Test seams: the check itself, today's date for the schedule, and the
    // public keys downloads are verified with (empty: the built-in ones).
    using UpdateCheckRunner = std::function<int(UpdateOffer *offer, int *failure)>;
    static void setUpdateCheckRunner(UpdateCheckRunner runner);
    static void setUpdateToday(std::function<QDate()> today);
    static void setUpdateKeys(const QByteArray &pem);
    UpdateDownloader *updateDownloader() const { return downloader; }
    bool isDownloading() const;
    // Where the last wizard package was unpacked after its checks.
    QString unpackedPackageFolder() const { return unpackedFolder; }
    bool quitRequested() const { return updateQuit; }

    // --- window navigation (mainwindow_activation.cpp, mainwindow_vaultpane.cpp,
    // mainwindow_localpane.cpp)
    // Puts the vault contents model back on both contents views while they
    // show search results, and shows the displayed container again.
    void showFileSystemView();
    // Decrypts the vault file to its private copy, watches the copy and opens
    // it in the program the desktop associates with its type.
    void openFileInEditor(QELFile *file);
    // The folder tree of the local pane selects the folder the list shows.
    void syncLocalDirView();
    QStringList navigationHistory() const { return history ? *history : QStringList(); }
    int historyPosition() const { return historyIndex; }
    LocalFileSystemModel *localListModel() const { return localFileModel; }
    // The context menus, built anew and not yet shown (the caller owns them).
    QMenu *buildContentsMenu();
    QMenu *buildDirViewMenu();
    QMenu *buildHeaderMenu();
    QMenu *buildLocalMenu();
    // Test seam: while set, the application chooser asks this function (an
    // empty path: cancelled).
    using ApplicationChooser = std::function<QString()>;
    static void setApplicationChooser(ApplicationChooser chooser);
    // Rebuilds a vault's index from its encrypted files; true when it ran.
    // Unset, a vault without index cannot be repaired from here.
    using VaultRepairer = std::function<bool(QELVault *vault)>;
    static void setVaultRepairer(VaultRepairer repairer);

signals:
    void appLocked();
    void updateDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);
    void on_Cancel();
    void syncProgress(int value);
    void syncRemove(QELVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);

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

    void on_actionRemove_Vault_triggered();
    void MountUnmountUSB();
    void updateSyncProgress(int value);
    void syncItemRemove(QELVault *v, qlonglong totalSize, QStringList fromVault,
                        QStringList fromDisk);
    void syncCancel();
    void qelSelectionChanged();
    void vault_changed(QELVault *v);
    void vault_refresh(QELItemContainer *folder);
    void changeSyncIcon(int total);
    void changeArchiveIcon(int total);
    void on_treeView_clicked(const QModelIndex &index);
    void on_actionAdd_Files_triggered();
    void on_actionDecrypt_File_triggered();
    void crypto_progress(int value);
    void crypto_Message(const QString &message);
    void crypto_AccessDeny_Message(const QString &message);
    void progress_canceled();
    // Synchronize: the vault of the current item with its peer folders
    // (mainwindow_sync.cpp); syncVault runs one synchronisation of a vault.
    void on_actionSynchronize_triggered();
    void syncVault(QELVault *vault);
    // revision archive (mainwindow_archive.cpp)
    void on_actionArchive_triggered();
    void on_actionRestoreItem_triggered();

    // --- backup and restore commands (mainwindow_backup.cpp)
    void on_actionBackupAllVault_triggered();
    void on_actionRestore_Vault_triggered();
    void on_actionBackupVault_triggered();
    // Saves the vault list after a restore and shows the vaults.
    void updateRestore();
    void backupVaultProgress(qint64 value);
    // item operations
    void on_actionDeleteItem_triggered();
    void on_actionNew_Folder_triggered();
    void on_actionRemove_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();
    void on_actionMoveItem_triggered();
    void on_actionSelectAll_triggered();

    // software update and the new flash drive (mainwindow_update.cpp)
    void on_actionCheckUpdate_triggered();
    void on_actionNew_Flash_triggered();
    void downloadAndInstallUpdate();
    void downloadAndInstallUpdate(QUrl thelink);
    void cancelDownload();
    // --- tool actions (mainwindow_tools.cpp): options, vault properties,
    // sync peers, the file manager, online support and about
    void on_actionOptions_triggered();
    void on_actionVaultProperty_triggered();
    void on_actionAddSyncPeer_triggered();
    void on_actionOpenInFinder_triggered();
    void on_actionSupport_Center_triggered();
    void on_actionAbout_triggered();
    // Options' "Restore to default" of the delete confirmation was pressed.
    void SaveResetConfirmDelete();

public:
    // The support page: "Settings/SupportUrl" when it holds a web address,
    // else the maker's page.
    static QUrl supportUrl();
    // Test seam: while set, outside programs (xdg-open) are started through
    // this function instead; true when the program started.
    using ProgramStarter =
        std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setProgramStarter(ProgramStarter starter);

private:
    // Opens a folder or web address with the desktop's handler (xdg-open).
    bool openWithDesktop(const QString &target);
    // Tool actions: the Options dialog's reset of the delete confirmation.
    bool deleteConfirmReset = false;
    static ProgramStarter programStarter;

public slots:
    // --- window navigation: activation, the vault pane, the local pane
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_dirView_clicked(const QModelIndex &index);
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_actionMoveHome_triggered();
    void qSearchLed_textChanged(const QString &text);
    void onModelSorted();
    void on_actionDetails_triggered();
    void on_actionList_triggered();
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowDateModified_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowOriginalSize_triggered();
    void showHeaderContextMenu(const QPoint &point);
    void showContextMenu(const QPoint &point);
    void showDirViewContextMenu(const QPoint &point);
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsTreeView_doubleClicked(const QModelIndex &index);
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_actionBrowseComputer_triggered();
    void localShowContextMenu(const QPoint &point);
    void on_actionLocalRenameItem_triggered();
    void on_actionLocalDeleteItem_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The system locale's name ("de_DE"); a seam for tests.
    virtual QString systemLocaleName() const;

private:
    // Vault drives (mainwindow_drive.cpp): installs the drive worker, writes
    // the marker icon and tells the user when a vault gets no drive.
    void setupVaultDrive();

    void removeTranslator();
    // Login, lock and the vault lifecycle (mainwindow_login.cpp, _lock.cpp,
    // _password.cpp, _newvault.cpp).
    void finishLogin();
    // Change Password, Backup All, Restore and Options in the Tools menu of
    // the browser page.
    void addToolsMenuEntries();
    void waitAfterLoginFailures();
    bool recreateMissingFlashVault(QELVault *vault);
    void wireVault(QELVault *vault, bool withScans);
    void unwireVault(QELVault *vault);
    void refreshAfterVaultChange();
    // The vault items behind a view's selected rows (column 0, in the order
    // the selection reports them). Empty while the view shows the local disk
    // or nothing of the vault models (mainwindow_selection.cpp).
    static QList<QELItem *> vaultItemsOf(const QAbstractItemView *view);
    QString chooseVaultFolder(const QString &title, bool forNew);
    bool askText(const QString &title, const QString &label, bool password, QString *text);
    QString vaultListPath() const;
    QELExpiredDate *reminder = nullptr;
    static int loginWaitSliceMs;

    bool startAborted = false;
    QELProgressDialog *progressBox = nullptr;
    bool isBusy = false;
    QELCryptoThread *cryptoWorker = nullptr;
    bool isUnlocked = false;
    bool vaultOpened = false;
    QTranslator *translator = nullptr;
    QString passwordHint;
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
    QTimer *autoLockTimer = nullptr;
    QTimer *usbPollTimer = nullptr;
    QFileSystemModel *localDirModel = nullptr;
    QString settingsDir;
    QString configFile;
    QString dataLocation;
    bool doNotShowHowTo = false;

    static MessageResponder messageResponder;

    // Start-up steps and their parts (mainwindow_startup.cpp).
    void applyCommandLine(const QStringList &arguments);
    int takeInstanceLock();
    void completeStartUp();
    void shutdown();
    void reportSaveFailure(const QString &what);
    // The enabled and visible state of the actions for the shown container
    // and the selection.
    void updateActions(QELItemContainer *container);

    VolumeEventSource *volumeEvents = nullptr;
    QELFileWatcher *fileWatcher = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    QELFileSystemModel *vaultModel = nullptr;
    QPointer<QELVault> selectedVault;
    QPointer<QELItemContainer> shownRoot;
    // A vault unload deferred while a transfer used it, retried each tick.
    bool driveRefreshPending = false;
    // The vault list could not be written; the drive tick tries again.
    bool vaultListSaveNeeded = false;
    QStringList commandLine;
    bool hasCommandLine = false;
    FirstRunSetup *firstRun = nullptr;
    // Item operations.
    QStringList chooseFiles(bool folders);
    // The removal error box: 0 try again, 1 ignore, 2 cancel.
    int askRemovalError(const QString &path);
    void removeSources(const QStringList &plan);
    // onFileSystemChanged, then the container shown. False when a write
    // failed (the user was told).
    bool commitTransfer(QELItemContainer *container);
    // onFileSystemChanged's work; false when the vault list or a vault's
    // index could not be written or its folder reached.
    bool commitChange(QELItemContainer *container);
    VaultTransfer *vaultTransfer = nullptr;
    WindowTransferPrompter *transferPrompter = nullptr;
    int busyDepth = 0;
    // Revision archive (mainwindow_archive.cpp): one scan or run of a vault
    // on the thread pool; the busy flag stays set while any runs, so a lock
    // leaves the vaults loaded until the last one has ended.
    void startArchiveTask(QELVault *vault, bool run);
    void startArchiveScans();
    void archiveTaskEnded();
    int archiveTasks = 0;
    static FileChooser fileChooser;
    // Item operations: the name dialog, the items of a delete, the copy and
    // move of vault items between containers.
    bool askItemName(const QString &label, const QString &start, QString *name);
    bool deleteVault(QELVault *vault);
    // Copies or moves the vault items named by their full paths into the
    // container, asking before a same-named child is replaced; commits each
    // source and the target, and names in one message at the end the items
    // that could not be copied or moved. Runs as a transfer (busy).
    // 'dropQuestion': the drop's replace question (" Yes ", "Yes to All",
    // " No ") in place of Paste's (" Yes " replaces this and every later
    // clash). False when it was cancelled or stopped by the lock.
    // 'itemLabel', when set, is shown before the path of each item.
    bool transferItems(const QStringList &paths, QELItemContainer *target, bool move,
                       const QString &label, const QString &itemLabel, bool dropQuestion);
    static NameAsker nameAsker;
    static FolderPicker folderPicker;
    friend class WindowTransferPrompter;

    // The inactivity watch.
    UserActivityFilter *activityFilter = nullptr;
    // The selected vault's key and the active pane (see activePane()).
    QELKey selectedVaultKey = QELKey::fromBytes(QByteArray());
    QPointer<QAbstractItemModel> activePaneModel;
    // Name wrapping of the vault contents model: on in the icon view only.
    void setVaultNamesWrapped(bool wrapped);
    // The folder last used in a file or folder dialog.
    QString lastDialogFolder;
    void rememberDialogFolder(const QString &chosen, bool isFolder);
    // Backup Vault: the running backup's bytes and its progress dialog.
    quint64 backupDoneSize = 0;
    quint64 backupTotalSize = 0;
    QPointer<QProgressDialog> backupProgressDialog;
    // Software update (mainwindow_update.cpp).
    bool startDownload(const QUrl &url);
    void downloadFinished(int outcome);
    void installOwnUpdate();
    void installWizardPackage();
    void quitForUpdate();
    UpdateDownloader *downloader = nullptr;
    QProgressDialog *downloadDialog = nullptr;
    bool wizardDownload = false;
    bool updateQuit = false;
    QString unpackedFolder;

    // Window navigation.
    // Appends the path unless it is the last entry; the position follows.
    void addToHistory(const QString &path);
    // Shows the vault or folder in the checked Details or List mode.
    void showContainerInMode(QELItemContainer *container);
    void activateVault(QELVault *vault);
    // Loads the vault and connects it; false (after the message) when the
    // load threw.
    bool loadVaultForView(QELVault *vault);
    // The contents model back on both views, with drags and drops on.
    void restoreContentsModel();
    // Opens a local file in its default program, asking for a program when
    // the desktop knows none; 'name' is what the question shows.
    void openInOtherProgram(const QString &path, const QString &name);
    bool confirmOpeningProgram(const QString &path);
    // The question box of its own, closed by the lock: QMessageBox::Yes or
    // another answer.
    int askOwnQuestion(QMessageBox::Icon icon, const QString &title, const QString &text,
                       const QString &yesLabel, const QString &noLabel);
    void toggleColumn(QAction *action, int column);
    // Details mode without touching the inactivity timer (updateView).
    void applyDetailsMode();
    // The icon presentation of the contents (Icons checked), timer untouched.
    void showIconMode();
    void clearVaultSelections();
    static ApplicationChooser applicationChooser;
    static VaultRepairer vaultRepairer;
};

// The interface language tables (languageList, languageListShort) are
// declared with the login state in mainwindowstate.h.
