// The restore wizard driven offscreen through its buttons over real vaults
// and real backups: which key opens a backup, listed and unlisted restores,
// failures shown and rolled back, and no way out while the copy runs.

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QTreeWidget>
#include <QtTest>

#include "browser/vaultfixture.h"
#include "engine/qelfilesystem.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "sync/backup.h"
#include "sync/restorewizard.h"

namespace
{
// Installs the wizard's static message and folder hooks for one test. Messages are collected, and
// the chooser returns whatever `folder` holds at call time. The destructor resets both hooks to
// nullptr, so the statics never point into a destroyed Seams.
struct Seams {
    QStringList messages;
    QString folder;
    Seams()
    {
        RestoreWizard::setMessageSink(
            [this](QMessageBox::Icon, const QString &text) { messages << text; });
        RestoreWizard::setFolderChooser([this](const QString &) { return folder; });
    }
    ~Seams()
    {
        RestoreWizard::setMessageSink(nullptr);
        RestoreWizard::setFolderChooser(nullptr);
    }
};

// Names of the container's direct items, sorted, so comparisons do not depend on storage order.
QStringList itemNames(QELItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names << container->getItemAt(i)->GetName();
    names.sort();
    return names;
}
} // namespace

// Each test builds vaults and backups on disk through VaultFixture, then clicks through a
// RestoreWizard found by object names. m_saves counts updateRestore to check when the vault list
// is saved.
class TestRestoreWizard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void comboAndEmptyList();
    void keyProof_data();
    void keyProof();
    void listedRestoreThroughTheButtons();
    void failedRestoreIsShownAndRolledBack();
    void vaultNamedLikeTheLastEntry();
    void noWayOutWhileCopying();

private:
    QELVault *vault(const QString &name);
    QString backUp(QELVault *v);
    void chooseVault(int comboIndex);
    void pickFirstBackup();
    QPushButton *button(const char *name) const { return m_wizard->findChild<QPushButton *>(name); }
    QTreeWidget *list() const { return m_wizard->findChild<QTreeWidget *>("restoreTreeWidget"); }

    // Owns the temporary vault tree; reset between tests so each starts from an empty folder.
    QScopedPointer<VaultFixture> m_fixture;
    // QPointer turns null when the wizard is deleted, so cleanup can delete it unconditionally
    // after a test deleted it itself.
    QPointer<RestoreWizard> m_wizard;
    Seams *m_seams = nullptr;
    // Number of updateRestore emissions since init.
    int m_saves = 0;
};

// The global master key is "first master" before any vault or backup is created, and backups are
// written under the fixture's folder.
void TestRestoreWizard::init()
{
    m_fixture.reset(new VaultFixture);
    MainWindowState::key = QELKey(QString("first master"));
    MainWindowState::backupPath = m_fixture->path() + "/backups";
    m_seams = new Seams;
    m_saves = 0;
}

// The wizard goes before the seams that its hooks refer to. Waiting on the global pool lets any
// queued task finish before the vault list is cleared and the fixture's files are removed.
void TestRestoreWizard::cleanup()
{
    delete m_wizard;
    delete m_seams;
    QThreadPool::globalInstance()->waitForDone();
    QELFileSystem::getInstance()->vaultList.clear();
    m_fixture.reset();
}

// Every vault starts with a.txt ("alpha"), is saved and is registered in the global vault list, so
// the wizard's combo can list it.
QELVault *TestRestoreWizard::vault(const QString &name)
{
    QELVault *v = m_fixture->vault(name);
    m_fixture->file(v, "a.txt", "alpha");
    v->save();
    QELFileSystem::getInstance()->addNewVault(v);
    return v;
}

// Writes one backup into a folder named after the vault's id under the backup path. The written
// folder comes back through the out parameter, and callers treat an empty result as a failed
// backup.
QString TestRestoreWizard::backUp(QELVault *v)
{
    Backup backup;
    QString folder;
    backup.backupVault(MainWindowState::backupPath + "/" + v->GetId().toString(),
                       v->getFullPhysicalVaultPath(), v->GetName(), 1, v->key, false, 5, &folder);
    return folder;
}

// The Next button must stay disabled while the placeholder entry is selected. A negative index
// picks the last combo entry, the unlisted-vault choice. Any earlier wizard must already be
// deleted by the caller, because this overwrites m_wizard.
void TestRestoreWizard::chooseVault(int comboIndex)
{
    m_wizard = new RestoreWizard;
    connect(m_wizard, &RestoreWizard::updateRestore, [this] { ++m_saves; });
    m_wizard->addVaultToCombo();
    auto *combo = m_wizard->findChild<QComboBox *>("cboListVault");
    QVERIFY(!button("btnIntroNext")->isEnabled());
    combo->setCurrentIndex(comboIndex < 0 ? combo->count() - 1 : comboIndex);
    QVERIFY(button("btnIntroNext")->isEnabled());
    button("btnIntroNext")->click();
}

// setCurrentItem alone does not emit itemClicked, so the signal is emitted by hand, since the
// wizard enables the restore button from it.
void TestRestoreWizard::pickFirstBackup()
{
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::BackupListPage));
    QVERIFY(!button("btnRestoreSelectedItem")->isEnabled());
    QTreeWidgetItem *item = list()->topLevelItem(0);
    list()->setCurrentItem(item);
    emit list()->itemClicked(item, 0);
    QVERIFY(button("btnRestoreSelectedItem")->isEnabled());
    button("btnRestoreSelectedItem")->click();
}

// The combo always wraps the registered vaults between a placeholder and the unlisted entry, so
// one vault gives 3 entries.
void TestRestoreWizard::comboAndEmptyList()
{
    vault("Only");
    m_wizard = new RestoreWizard;
    m_wizard->addVaultToCombo();
    auto *combo = m_wizard->findChild<QComboBox *>("cboListVault");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QString("Select the vault to restore"));
    QCOMPARE(combo->itemText(1), QString("Only"));
    QCOMPARE(combo->itemText(2), QString("Other unlisted vault"));
    delete m_wizard;
    // No backup at all: the no-backup page, and Back to the start.
    chooseVault(1);
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::NoBackupPage));
    button("btnRestoreErrorBack")->click();
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::IntroPage));
}

// "password" empty means the wizard must go straight to the page in "page" without asking. In the
// first row, changing the master does not matter for a listed vault. An unlisted backup opens with
// the current master; with an earlier master it needs that master's password. A damaged header
// fails even with the right password.
void TestRestoreWizard::keyProof_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("masterChanged");
    QTest::addColumn<bool>("damagedHeader");
    QTest::addColumn<QString>("password"); // empty: no password page expected
    QTest::addColumn<int>("page");

    QTest::newRow("listed, key unchanged")
        << true << true << false << "" << int(RestoreWizard::ConfirmPage);
    QTest::newRow("unlisted, current master")
        << false << false << false << "" << int(RestoreWizard::ConfirmPage);
    QTest::newRow("unlisted, earlier master, right password")
        << false << true << false << "first master" << int(RestoreWizard::ConfirmPage);
    QTest::newRow("unlisted, earlier master, wrong password")
        << false << true << false << "guess" << int(RestoreWizard::WrongPasswordPage);
    QTest::newRow("damaged header")
        << false << false << true << "first master" << int(RestoreWizard::WrongPasswordPage);
}

// Backs up one vault and then damages or hides it. The master key changes only after the backup,
// so the backup still uses "first master".
void TestRestoreWizard::keyProof()
{
    QFETCH(bool, listed);
    QFETCH(bool, masterChanged);
    QFETCH(bool, damagedHeader);
    QFETCH(QString, password);
    QFETCH(int, page);
    QELVault *v = vault("V");
    const QString folder = backUp(v);
    QVERIFY(!folder.isEmpty());
    // Overwriting vaultinfo.dat makes the list show an empty name for the backup.
    if (damagedHeader)
        QVERIFY(TestSupport::writeAll(folder + "/vaultinfo.dat", "broken"));
    // Once removed from the list, the vault's backup is reachable only through the last combo
    // entry.
    if (!listed)
        QELFileSystem::getInstance()->removeVaultItem("V");
    if (masterChanged)
        MainWindowState::key = QELKey(QString("second master"));
    chooseVault(listed ? 1 : -1);
    QCOMPARE(list()->topLevelItem(0)->text(0), damagedHeader ? QString() : QString("V"));
    pickFirstBackup();
    if (!password.isEmpty()) {
        QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::PasswordPage));
        auto *edit = m_wizard->findChild<QLineEdit *>("ledPassword");
        edit->setText(password);
        button("btnPasswordNext")->click();
        // The wizard empties the password field after each attempt.
        QVERIFY(edit->text().isEmpty());
    }
    QCOMPARE(m_wizard->currentPage(), page);
    if (page == RestoreWizard::ConfirmPage)
        QVERIFY(m_wizard->foundKey() == v->key);
    // The wrong-password page's button leads back to the password page for another try.
    if (page == RestoreWizard::WrongPasswordPage) {
        button("btnIncorrectPassword")->click();
        QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::PasswordPage));
    }
}

// The backup holds only a.txt, and later.txt is added after it. The restore must therefore bring
// the vault back to a.txt alone, with no message, a single save and the bar at 100.
void TestRestoreWizard::listedRestoreThroughTheButtons()
{
    QELVault *v = vault("V");
    QVERIFY(!backUp(v).isEmpty());
    m_fixture->file(v, "later.txt", "later");
    v->save();
    chooseVault(1);
    pickFirstBackup();
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::ConfirmPage));
    button("btnRestore")->click();
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::DonePage));
    QCOMPARE(m_seams->messages, QStringList());
    // The list is saved as soon as the restore succeeded.
    QCOMPARE(m_saves, 1);
    QVERIFY(v->isLoaded());
    QCOMPARE(itemNames(v), QStringList{"a.txt"});
    QCOMPARE(m_wizard->findChild<QProgressBar *>("progressBar")->value(), 100);
    button("btnClose")->click();
    QVERIFY(!m_wizard->isVisible());
}

// The backup's index.dat is overwritten with junk, so the restore must fail on the confirm page
// with one "Nothing was changed" message. The vault must stay loaded with both files, unsaved, and
// the vault list must still hold one entry.
void TestRestoreWizard::failedRestoreIsShownAndRolledBack()
{
    QELVault *v = vault("V");
    const QString folder = backUp(v);
    QVERIFY(TestSupport::writeAll(folder + "/index.dat", "not an index"));
    m_fixture->file(v, "later.txt", "later");
    v->save();
    chooseVault(1);
    pickFirstBackup();
    button("btnRestore")->click();
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::ConfirmPage));
    QCOMPARE(m_seams->messages.size(), 1);
    QVERIFY(m_seams->messages.first().contains("Nothing was changed"));
    QCOMPARE(m_saves, 0);
    QVERIFY(v->isLoaded());
    QCOMPARE(itemNames(v), (QStringList{"a.txt", "later.txt"}));
    QCOMPARE(QELFileSystem::getInstance()->vaultList.size(), 1);
}

// A vault named exactly like the last combo entry gets its own normal entry. That entry lists only
// its own backup, while the real last entry lists the backup of the unregistered "Gone". After
// "Gone" is recreated, restoring its old backup must take the free name Gone_1 inside the chosen
// folder.
void TestRestoreWizard::vaultNamedLikeTheLastEntry()
{
    QELVault *named = vault("Other unlisted vault");
    QVERIFY(!backUp(named).isEmpty());
    QELVault *gone = vault("Gone");
    QVERIFY(!backUp(gone).isEmpty());
    QELFileSystem::getInstance()->removeVaultItem("Gone");
    // The vault's own entry lists its backups only.
    chooseVault(1);
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QString("Other unlisted vault"));
    delete m_wizard;
    // The last entry lists the backups of vaults not in the list.
    chooseVault(-1);
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QString("Gone"));
    // Restored as a new vault under a free name, in the chosen folder.
    QELFileSystem::getInstance()->removeItem(gone);
    delete gone;
    vault("Gone");
    m_seams->folder = m_fixture->path() + "/chosen";
    QDir().mkpath(m_seams->folder);
    pickFirstBackup();
    button("btnRestore")->click();
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::DonePage));
    QCOMPARE(m_saves, 1);
    QVERIFY(QFileInfo::exists(m_seams->folder + "/Gone_1/index.dat"));
    QVERIFY(QELFileSystem::getInstance()->getItem("Gone_1"));
}

// On the first value change of the progress bar the copy is running. Escape and close() must both
// leave the wizard visible. `checked` limits the probe to that first change.
void TestRestoreWizard::noWayOutWhileCopying()
{
    QELVault *v = vault("V");
    QVERIFY(!backUp(v).isEmpty());
    chooseVault(1);
    pickFirstBackup();
    m_wizard->show();
    bool checked = false;
    connect(m_wizard->findChild<QProgressBar *>("progressBar"), &QProgressBar::valueChanged, [&] {
        if (checked)
            return;
        checked = true;
        QVERIFY(m_wizard->isBusy());
        QTest::keyClick(m_wizard, Qt::Key_Escape);
        m_wizard->close();
        QVERIFY(m_wizard->isVisible());
    });
    button("btnRestore")->click();
    QVERIFY(checked);
    QCOMPARE(m_wizard->currentPage(), int(RestoreWizard::DonePage));
    // Escape on the done page leaves, and the list was saved already.
    QTest::keyClick(m_wizard, Qt::Key_Escape);
    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_saves, 1);
}

QTEST_MAIN(TestRestoreWizard)
#include "tst_restorewizard.moc"
