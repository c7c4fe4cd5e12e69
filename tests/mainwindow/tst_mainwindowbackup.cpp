// The main window's backup and restore commands offscreen over real vaults:
// Backup Vault's refusals, success with retention and failure keeping the
// older backups; Backup Vault Data's rows; Restore Vault Data with no
// backups; the vault list saved after a restore.

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "browser/vaultfixture.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/filesizelimit.h"
#include "support/modalwatchdog.h"
#include "support/testsupport.h"
#include "sync/backup.h"
#include "sync/backupdialog.h"
#include "sync/restorewizard.h"

using TestSupport::makeFile;

namespace
{
// Keeps only the subfolders that Backup::isBackupFolderName accepts, sorted by name, so a folder
// such as "archive" is never counted. A folder that does not exist gives an empty list, because
// QDir::entryList returns nothing for it.
QStringList datedFolders(const QString &dir)
{
    QStringList out;
    for (const QString &name : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (Backup::isBackupFolderName(name))
            out << name;
    return out;
}
} // namespace

// Every test gets a new fixture and window from init, and cleanup tears them down. Backup settings
// live in static MainWindowState fields, so init sets each one again rather than relying on an
// earlier test.
class TestMainWindowBackup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void backupVault_data();
    void backupVault();
    void backupAllListsPresentVaults();
    void restoreWithoutBackups();
    void restoreThroughTheWindow();

private:
    // Owns the vaults and folders of one test. cleanup resets it last, after the pool's jobs have
    // finished, so no backup job still reads a folder that is being removed.
    QScopedPointer<VaultFixture> m_fixture;
    MainWindow *m_window = nullptr;
    // Text of each message the window routes to the responder, in the order they were shown.
    QStringList m_boxes;
};

// The backup folder lies under the fixture's folder, so it is removed with the fixture. Retention
// is on with five kept.
void TestMainWindowBackup::init()
{
    m_fixture.reset(new VaultFixture);
    m_window = new MainWindow;
    // Shows the browser page, as after a login, so that the actions run against a shown tree.
    m_window->form()->centralStackedWidget->setCurrentIndex(1);
    MainWindowState::key = TestSupport::patternKey(41);
    MainWindowState::backupPath = m_fixture->path() + "/backups";
    MainWindowState::retentionBackup = true;
    // With retention on and five kept, the success row of backupVault starts with seven dated
    // folders, adds one, and expects 7 + 1 trimmed to 5.
    MainWindowState::numberOfBackups = 5;
    m_boxes.clear();
    // Each box is answered with button 0, and its text is recorded for comparison.
    MainWindow::setMessageResponder(
        [this](QMessageBox::Icon, const QString &, const QString &text, const QStringList &) {
            m_boxes << text;
            return 0;
        });
}

// The responder is static and its lambda captures this, so it is cleared before the object can go
// away. The window is deleted before the pool is drained, and the fixture is reset only after
// that.
void TestMainWindowBackup::cleanup()
{
    MainWindow::setMessageResponder(nullptr);
    delete m_window;
    QThreadPool::globalInstance()->waitForDone();
    // The file-system singleton outlives each test, so vaults listed by one test are dropped here
    // before the next test starts.
    QELFileSystem::getInstance()->vaultList.clear();
    m_fixture.reset();
}

// "fault" picks the failure that backupVault sets up, with an empty string meaning none. "message"
// is the one box text expected, and "datedAfter" is the number of dated folders left. The failing
// rows expect all seven older folders still present.
void TestMainWindowBackup::backupVault_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("datedAfter");
    QTest::newRow("success, seven old kept to five") << ""
                                                     << "Backup completed successfully." << 5;
    QTest::newRow("only empty folders")
        << "empty"
        << "There is nothing to backup as your vault does not contain any data." << 7;
    QTest::newRow("folder missing") << "missing"
                                    << "Vault V does not exist." << 7;
    QTest::newRow("disk full") << "full"
                               << "The backup of vault V failed (is the disk full?). Your older "
                                  "backups were kept."
                               << 7;
}

// Builds vault V and seeds seven older backups dated 20 to 14 days ago. An "archive" folder sits
// beside them. The test then runs Backup Vault with V shown.
void TestMainWindowBackup::backupVault()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(int, datedAfter);
    QELVault *v = m_fixture->vault("V");
    // The 300000-byte file in the other rows is larger than the 100000-byte limit that the "full"
    // row sets.
    if (fault == "empty")
        m_fixture->folder(v, "nothing");
    else
        m_fixture->file(v, "big.bin", QByteArray(300000, 'b'));
    v->save();
    const QString dir = MainWindowState::backupPath + "/" + v->GetId().toString();
    const QDateTime base = QDateTime::currentDateTime().addDays(-20);
    for (int i = 0; i < 7; ++i) {
        // The folders are one day apart, so each name is distinct, and sorting by name sorts them
        // by age.
        const QString dated = dir + "/" + base.addDays(i).toString("yyyy-MM-dd_hh-mm-ss");
        // The final loop checks that every dated folder, the new one included, holds a
        // vaultinfo.dat.
        makeFile(dated + "/vaultinfo.dat", "old");
    }
    // "archive" is not a backup folder name, so retention must leave it in place. Its presence is
    // checked at the end.
    QDir().mkpath(dir + "/archive");
    // The vault stays in the tree with its folder gone, which yields the "does not exist" message.
    if (fault == "missing")
        QDir(v->getFullPhysicalVaultPath()).removeRecursively();
    m_window->updateView(v);
    // Backup Vault acts on the window's parent item, so V must be that item before the action
    // runs.
    QCOMPARE(m_window->getParentItem(), static_cast<QELItemContainer *>(v));
    {
        // The limit exists only inside this scope, so it covers the action alone and is gone
        // before the results are checked.
        QScopedPointer<TestSupport::FileSizeLimit> limit;
        if (fault == "full")
            limit.reset(new TestSupport::FileSizeLimit(100000));
        m_window->on_actionBackupVault_triggered();
    }
    // The backup may run on the global pool, so the test waits for it before reading the boxes and
    // folders.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(m_boxes, QStringList{message});
    QCOMPARE(datedFolders(dir).size(), datedAfter);
    QVERIFY(QFileInfo::exists(dir + "/archive"));
    for (const QString &name : datedFolders(dir))
        QVERIFY(QFileInfo::exists(dir + "/" + name + "/vaultinfo.dat"));
}

// Both vaults are listed and then Away's folder is deleted. The dialog is modal, so a zero-delay
// timer runs inside its event loop, reads the tree's column 1 and rejects the dialog. The watchdog
// must not have fired.
void TestMainWindowBackup::backupAllListsPresentVaults()
{
    QELVault *here = m_fixture->vault("Here");
    QELVault *away = m_fixture->vault("Away");
    for (QELVault *v : {here, away}) {
        v->save();
        QELFileSystem::getInstance()->addNewVault(v);
    }
    QDir(away->getFullPhysicalVaultPath()).removeRecursively();
    TestSupport::ModalWatchdog watchdog;
    QStringList rows;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<BackupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *tree = dialog->findChild<QTreeWidget *>("backupTreeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(1);
        dialog->reject();
    });
    m_window->on_actionBackupAllVault_triggered();
    QVERIFY(!watchdog.fired());
    QCOMPARE(rows, QStringList{"Here"});
    // The test creates nothing under backupPath, so the folder must have been made by the action,
    // even though the dialog was rejected.
    QVERIFY(QFileInfo(MainWindowState::backupPath).isDir());
}

// A missing backup folder and an empty one must give the same single box.
void TestMainWindowBackup::restoreWithoutBackups()
{
    m_window->on_actionRestore_Vault_triggered();
    QCOMPARE(m_boxes, QStringList{"You don't have any backup file in backup location"});
    QDir().mkpath(MainWindowState::backupPath);
    m_boxes.clear();
    m_window->on_actionRestore_Vault_triggered();
    QCOMPARE(m_boxes, QStringList{"You don't have any backup file in backup location"});
}

// Backs up V while sub holds only a.txt, then adds later.txt. Restoring sub from that backup must
// leave it with one item.
void TestMainWindowBackup::restoreThroughTheWindow()
{
    QELVault *v = m_fixture->vault("V");
    QELItemContainer *sub = m_fixture->folder(v, "sub");
    m_fixture->file(sub, "a.txt", "alpha");
    v->save();
    QELFileSystem::getInstance()->addNewVault(v);
    Backup backup;
    QString folder;
    // The engine writes one backup directly, returning 0 on success, and stores the new folder's
    // name in folder.
    QCOMPARE(backup.backupVault(MainWindowState::backupPath + "/" + v->GetId().toString(),
                                v->getFullPhysicalVaultPath(), "V", 1, v->key, false, 5, &folder),
             0);
    m_fixture->file(sub, "later.txt", "later");
    v->save();
    // The window shows a folder whose item the restore replaces.
    m_window->updateView(sub);

    QStringList wizardMessages;
    RestoreWizard::setMessageSink(
        [&](QMessageBox::Icon, const QString &text) { wizardMessages << text; });
    TestSupport::ModalWatchdog watchdog;
    int page = -1;
    int treeChanges = 0;
    QList<QELItemContainer *> shownAtChange;
    // The wizard runs modally inside the action. This timer fires in its loop and drives it: pick
    // vault entry 1, leave the intro, select and restore the first backup row, restore, note the
    // page, then close.
    QTimer::singleShot(0, [&] {
        auto *wizard = qobject_cast<RestoreWizard *>(QApplication::activeModalWidget());
        QVERIFY(wizard);
        // Connected after the window: by then the window shows no dropped item.
        connect(wizard, &RestoreWizard::vaultTreeChanged, [&] {
            ++treeChanges;
            shownAtChange << m_window->shownContainer();
        });
        wizard->findChild<QComboBox *>("cboListVault")->setCurrentIndex(1);
        wizard->findChild<QPushButton *>("btnIntroNext")->click();
        auto *list = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
        list->setCurrentItem(list->topLevelItem(0));
        // setCurrentItem does not emit itemClicked, so the signal is emitted by hand as a real
        // click would emit it.
        emit list->itemClicked(list->topLevelItem(0), 0);
        wizard->findChild<QPushButton *>("btnRestoreSelectedItem")->click();
        wizard->findChild<QPushButton *>("btnRestore")->click();
        // The page is read while the wizard is still open, before Close is clicked.
        page = wizard->currentPage();
        wizard->findChild<QPushButton *>("btnClose")->click();
    });
    m_window->on_actionRestore_Vault_triggered();
    // The sink is static and captures a local list, so it is cleared before that list goes out of
    // scope.
    RestoreWizard::setMessageSink(nullptr);
    QVERIFY(!watchdog.fired());
    QCOMPARE(wizardMessages, QStringList());
    QCOMPARE(page, int(RestoreWizard::DonePage));
    QVERIFY(v->isLoaded());
    auto *restoredSub = static_cast<QELItemContainer *>(v->QELItemContainer::getItem("sub"));
    QVERIFY(restoredSub);
    QCOMPARE(restoredSub->getItemCount(), 1);
    QELItemContainer *root = QELFileSystem::getInstance();
    // Two tree changes are expected, and at each one the window already showed the root rather
    // than the replaced folder.
    QCOMPARE(treeChanges, 2);
    QCOMPARE(shownAtChange, (QList<QELItemContainer *>{root, root}));
    QCOMPARE(m_window->shownContainer(), root);
    // No settings folder in this test: the window says the list was not saved.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains("could not be saved"));
}

QTEST_MAIN(TestMainWindowBackup)
#include "tst_mainwindowbackup.moc"
