// The backup dialog driven offscreen over real vaults: rows and ticks, the
// age of the last backup, runs that succeed, fail or are cancelled, and
// retention after a complete backup only.

#include <QDir>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

#include "browser/vaultfixture.h"
#include "core/fileutils.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "sync/backup.h"
#include "sync/backupdialog.h"
#include "sync/qeltreewidget.h"

using TestSupport::makeFile;

namespace
{
// Routes every message the dialog would show into 'shown' for as long as the object lives; the
// destructor clears the sink because the lambda captures 'this' and must not outlive it.
struct Messages {
    QList<QPair<QMessageBox::Icon, QString>> shown;
    Messages()
    {
        BackupDialog::setMessageSink([this](QMessageBox::Icon icon, const QString &text) {
            shown.append({icon, text});
        });
    }
    ~Messages() { BackupDialog::setMessageSink(nullptr); }
};

// Keeps only entries that Backup::isBackupFolderName accepts, so the "archive" folder is never
// counted; with names in the yyyy-MM-dd_hh-mm-ss form, sorting by name also sorts oldest first.
QStringList datedFolders(const QString &dir)
{
    QStringList out;
    for (const QString &name : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (Backup::isBackupFolderName(name))
            out << name;
    return out;
}
} // namespace

class TestBackupDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsAndTicks();
    void lastBackupAge_data();
    void lastBackupAge();
    void runPrunesAfterSuccess();
    void failedRunKeepsOldBackups();
    void cancelDuringRun();

private:
    QELVault *vault(const QString &name);
    QString vaultBackupDir(QELVault *v) const
    {
        return MainWindowState::backupPath + "/" + v->GetId().toString();
    }
    void makeOldBackups(QELVault *v, int count);

    QScopedPointer<VaultFixture> m_fixture;
    QPointer<BackupDialog> m_dialog;
    QELTreeWidget *tree() const { return m_dialog->findChild<QELTreeWidget *>("backupTreeWidget"); }
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(name); }
};

void TestBackupDialog::init()
{
    // Each test gets a fresh folder tree, a pattern key, a backup location inside it, retention
    // off and five backups to keep; the dialog is created only after these settings are in place.
    m_fixture.reset(new VaultFixture);
    MainWindowState::key = TestSupport::patternKey(41);
    MainWindowState::backupPath = m_fixture->path() + "/backups";
    MainWindowState::retentionBackup = false;
    MainWindowState::numberOfBackups = 5;
    m_dialog = new BackupDialog;
}

void TestBackupDialog::cleanup()
{
    // The dialog goes first, then the global pool is drained so no background backup still touches
    // the fixture's folders when the fixture deletes them.
    delete m_dialog;
    QThreadPool::globalInstance()->waitForDone();
    m_fixture.reset();
}

QELVault *TestBackupDialog::vault(const QString &name)
{
    // Each vault holds one 200000-byte file and is saved with its version, so a backup has real
    // content to copy.
    QELVault *v = m_fixture->vault(name);
    m_fixture->file(v, "a.txt", QByteArray(200000, 'a'));
    v->save();
    v->saveVaultVersion();
    return v;
}

void TestBackupDialog::makeOldBackups(QELVault *v, int count)
{
    // Folders are spaced one day apart from 30 days back, so with count 6 they cover days -30 to
    // -25 and keep their name order; each folder's modification time is set to the same moment as
    // its name, and an "archive" folder is added for retention to leave alone.
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < count; ++i) {
        const QString dir =
            vaultBackupDir(v) + "/" + base.addDays(i).toString("yyyy-MM-dd_hh-mm-ss");
        makeFile(dir + "/vaultinfo.dat", "old header");
        makeFile(dir + "/index.dat", "old index");
        FileUtils::setModificationTime(dir, base.addDays(i));
    }
    QDir().mkpath(vaultBackupDir(v) + "/archive");
}

void TestBackupDialog::rowsAndTicks()
{
    // No rows: Select All and Unselect All still work.
    button("btnUnselectAll")->click();
    // With no rows, Unselect All disables Backup and Select All enables it again.
    QVERIFY(!button("btnBackup")->isEnabled());
    button("btnSelectAll")->click();
    QVERIFY(button("btnBackup")->isEnabled());

    QELVault *a = vault("A");
    QELVault *b = vault("B");
    QELVault *c = vault("C");
    m_dialog->addBackupItem(a, true);
    m_dialog->addBackupItem(b, false);
    m_dialog->addBackupItem(c, true);
    // Rows appear newest first, so adding A, B, C lists C, B, A; B, added with false, is shown
    // disabled but still ticked.
    QCOMPARE(tree()->topLevelItemCount(), 3);
    QCOMPARE(tree()->topLevelItem(0)->text(1), QString("C"));
    QCOMPARE(tree()->topLevelItem(1)->text(1), QString("B"));
    QCOMPARE(tree()->topLevelItem(2)->text(1), QString("A"));
    QTreeWidgetItem *rowB = tree()->topLevelItem(1);
    QVERIFY(!(rowB->flags() & Qt::ItemIsEnabled));
    QCOMPARE(rowB->checkState(0), Qt::Checked);

    // Only the disabled row ticked still counts for the button.
    m_dialog->processSelect(Qt::Unchecked);
    rowB->setCheckState(0, Qt::Checked);
    m_dialog->setBackupSelectedState();
    QVERIFY(button("btnBackup")->isEnabled());
    // A double-click toggles the tick whichever column is hit; here columns 1 and 3 both toggle
    // it.
    m_dialog->on_backupTreeWidget_itemDoubleClicked(rowB, 1);
    QCOMPARE(rowB->checkState(0), Qt::Unchecked);
    m_dialog->setBackupSelectedState();
    QVERIFY(!button("btnBackup")->isEnabled());
    m_dialog->on_backupTreeWidget_itemDoubleClicked(rowB, 3);
    QCOMPARE(rowB->checkState(0), Qt::Checked);

    // No key is kept in the rows, in any role or form.
    for (QELVault *v : {a, b, c}) {
        // The key is checked both as hex text and as raw bytes, in every column and role up to
        // Qt::UserRole + 4.
        const QString hex = v->key.toHex();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6; ++col)
                for (int role = 0; role <= Qt::UserRole + 4; ++role) {
                    const QVariant data = tree()->topLevelItem(row)->data(col, role);
                    QVERIFY(!data.toString().contains(hex, Qt::CaseInsensitive));
                    QVERIFY(!data.toByteArray().contains(v->key.bytes()));
                }
    }
}

void TestBackupDialog::lastBackupAge_data()
{
    // For example, {1, 4} with archive 0 gives "Yesterday": the newer archive folder is ignored
    // and the dated folder from one day back counts.
    QTest::addColumn<QList<int>>("dayOffsets"); // days back, per dated folder
    QTest::addColumn<int>("archiveOffset");     // -1000: no archive folder
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QList<int>{} << -1000 << "Never";
    QTest::newRow("only archive") << QList<int>{} << 0 << "Never";
    QTest::newRow("archive newest, then yesterday") << QList<int>{1, 4} << 0 << "Yesterday";
    QTest::newRow("five days") << QList<int>{5, 9} << 20 << "5 Days ago";
    QTest::newRow("today") << QList<int>{0} << -1000 << "Today";
    // A folder time 3 days in the future is reported as "Today", not as a negative age.
    QTest::newRow("in the future") << QList<int>{-3} << -1000 << "Today";
}

void TestBackupDialog::lastBackupAge()
{
    QFETCH(QList<int>, dayOffsets);
    QFETCH(int, archiveOffset);
    QFETCH(QString, shown);
    QELVault *v = vault("V");
    // Offsets are whole days added to today's noon, so each folder time lands at midday of the
    // intended date.
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    int n = 0;
    for (int days : dayOffsets) {
        // Every folder name is a fixed 2020 date; only the modification time varies, and the
        // expected text follows that time.
        const QString dir = vaultBackupDir(v) + QString("/2020-01-0%1_00-00-00").arg(++n);
        QDir().mkpath(dir);
        FileUtils::setModificationTime(dir, noon.addDays(-days));
    }
    if (archiveOffset != -1000) {
        QDir().mkpath(vaultBackupDir(v) + "/archive");
        FileUtils::setModificationTime(vaultBackupDir(v) + "/archive",
                                       noon.addDays(-archiveOffset));
    }
    m_dialog->addBackupItem(v, true);
    QCOMPARE(tree()->topLevelItem(0)->text(3), shown);
}

void TestBackupDialog::runPrunesAfterSuccess()
{
    Messages messages;
    MainWindowState::retentionBackup = true;
    QELVault *v = vault("V");
    QELVault *off = vault("Off");
    // With retention on and five kept, six old folders plus the new one make seven, so pruning
    // removes the two oldest.
    makeOldBackups(v, 6);
    m_dialog->addBackupItem(v, true);
    m_dialog->addBackupItem(off, false);
    const QStringList before = datedFolders(vaultBackupDir(v));
    int percentSeen = -1;
    // dataChanged fires while the run updates rows; V sits in row 1 because Off was added later
    // and is listed first.
    connect(tree()->model(), &QAbstractItemModel::dataChanged, [&] {
        // Backup stays disabled during the run whatever the user does.
        m_dialog->on_btnSelectAll_clicked();
        m_dialog->setBackupSelectedState();
        QVERIFY(!button("btnBackup")->isEnabled());
        percentSeen = qMax(percentSeen, tree()->topLevelItem(1)->data(4, Qt::DisplayRole).toInt());
    });
    m_dialog->on_btnBackup_clicked();
    // The run may leave work in the global pool, so it is drained before the folders are
    // inspected.
    QThreadPool::globalInstance()->waitForDone();

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().second, QString("Backup completed successfully."));
    QTreeWidgetItem *row = tree()->topLevelItem(1);
    QCOMPARE(row->text(1), QString("V"));
    QCOMPARE(row->text(3), QString("Just now"));
    QCOMPARE(row->text(5), QString("Done!"));
    QCOMPARE(percentSeen, 100);
    const QStringList after = datedFolders(vaultBackupDir(v));
    QCOMPARE(after.size(), 5);
    // The four newest old folders survive unchanged and the new backup sorts last.
    QCOMPARE(after.mid(0, 4), before.mid(2));
    QVERIFY(QFileInfo::exists(vaultBackupDir(v) + "/" + after.last() + "/vaultinfo.dat"));
    QVERIFY(QFileInfo::exists(vaultBackupDir(v) + "/archive"));
    // The disabled row was never backed up.
    QVERIFY(!QFileInfo::exists(vaultBackupDir(off)));
}

void TestBackupDialog::failedRunKeepsOldBackups()
{
    Messages messages;
    MainWindowState::retentionBackup = true;
    // Keeping one backup would remove five of the six old folders if pruning ran after a failure.
    MainWindowState::numberOfBackups = 1;
    QELVault *v = vault("Gone");
    makeOldBackups(v, 6);
    m_dialog->addBackupItem(v, true);
    const QString lastText = tree()->topLevelItem(0)->text(3);
    // Removing the vault folder makes the backup fail after the row was added.
    QVERIFY(QDir(v->getFullPhysicalVaultPath()).removeRecursively());
    m_dialog->on_btnBackup_clicked();
    QThreadPool::globalInstance()->waitForDone();

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().first, QMessageBox::Warning);
    QVERIFY(messages.shown.first().second.contains("Gone"));
    QVERIFY(messages.shown.first().second != "Backup completed successfully.");
    QCOMPARE(tree()->topLevelItem(0)->text(5), QString("Failed"));
    // The last-backup age stays as it was before the failed run.
    QCOMPARE(tree()->topLevelItem(0)->text(3), lastText);
    QCOMPARE(datedFolders(vaultBackupDir(v)).size(), 6);
}

void TestBackupDialog::cancelDuringRun()
{
    Messages messages;
    QELVault *first = vault("First");
    QELVault *second = vault("Second");
    m_dialog->addBackupItem(first, true);
    m_dialog->addBackupItem(second, true);
    bool cancelled = false;
    // Cancel is clicked on the first row update only; later updates from the unwinding run are
    // ignored.
    connect(tree()->model(), &QAbstractItemModel::dataChanged, [&] {
        if (!cancelled) {
            cancelled = true;
            button("btnCancel")->click();
            // The window stays while the run unwinds.
            QVERIFY(m_dialog->isRunning());
        }
    });
    m_dialog->on_btnBackup_clicked();
    // By the time on_btnBackup_clicked returns, the cancel message has already been shown.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown.first().second.contains("cancelled"));
    // Neither vault has a backup folder left, complete or not.
    QVERIFY(datedFolders(vaultBackupDir(first)).isEmpty());
    QVERIFY(datedFolders(vaultBackupDir(second)).isEmpty());
}

QTEST_MAIN(TestBackupDialog)
#include "tst_backupdialog.moc"
