// The vault properties dialog over real vaults: its figures, the sync peers
// stored in synclist.dat, Set Vault Password checked by unwrapping the key
// chain, and the repair of a vault's index (lost entries, missing copies,
// foreign and hostile headers, incomplete listings, cancel, save failure).

#include <QtTest>

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "browser/vaultfixture.h"
#include "core/qelsettings.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelinputdialog.h"
#include "dialogs/qelvaultproperty.h"
#include "dialogs/vaultrepair.h"
#include "engine/qelcipherprops.h"
#include "engine/qelcrypto.h"
#include "engine/qelkeychain.h"
#include "support/fakewindow.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "sync/qelsync.h"
#include "sync/qelsyncentry.h"

using TestSupport::readAll;

namespace
{
// Writes an encrypted copy with a header of our choosing (and a fixed IV, so
// that what a wrong key decrypts is the same on every run).
QString writeCopy(const QString &vaultFolder, const QString &storedName, QELCipher cipher,
                  const QELKey &key, const QByteArray &body = QByteArray(40, 'x'))
{
    // Each copy gets a fresh UUID file name and is stored under a folder named by the name's first
    // two characters.
    const QString name = FileUtils::UuidToFileName(QUuid::createUuid());
    const QString path = vaultFolder + "/" + name.left(2) + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An empty path means the copy could not be written; every caller checks isEmpty.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The language fills the last eight bytes of the array with zero.
    const unsigned char iv[16] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A nonzero result counts as failure and also yields an empty path. The header carries the
    // stored name, cipher, key and creation time that repair reads back later.
    if (QELCrypto::writeFileHeader(&file, iv, QDateTime(QDate(2015, 6, 1), QTime(12, 0), Qt::UTC),
                                   storedName, cipher, key) != 0)
        return QString();
    // repairBringsBackLostEntries expects a restored file's current size to be 512 plus the length
    // of this body.
    file.write(body);
    return path;
}

// Every item below the container: folders as "path/", files as "path".
QStringList treeOf(QELItemContainer *container, const QString &prefix = QString())
{
    // Folders are recognised by qobject_cast to QELItemContainer; a folder adds itself with a
    // trailing slash and then its children under its own prefix. For example, A holding B holding
    // three.txt gives "A/", "A/B/" and "A/B/three.txt".
    QStringList out;
    for (int i = 0; i < container->getItemCount(); ++i) {
        QELItem *item = container->getItemAt(i);
        if (auto *c = qobject_cast<QELItemContainer *>(item)) {
            out << prefix + item->GetName() + "/";
            out << treeOf(c, prefix + item->GetName() + "/");
        } else {
            out << prefix + item->GetName();
        }
    }
    // Sorting the merged list makes comparisons independent of the order of items in the
    // container; repairHeaders sorts its expected list to match.
    out.sort();
    return out;
}
} // namespace

class TestQelVaultProperty : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void figures();
    void peers();
    void setVaultPassword_data();
    void setVaultPassword();
    void setVaultPasswordDisabledWithoutSetting();

    void repairBringsBackLostEntries();
    void repairRemovesItemsWithoutCopy();
    void repairHeaders_data();
    void repairHeaders();
    void repairRefusesIncompleteListing_data();
    void repairRefusesIncompleteListing();
    void repairCancelAndSaveFailure_data();
    void repairCancelAndSaveFailure();
    void repairButtonReportsOutcome();

private:
    // A fresh fixture per test, created in init and dropped in cleanup.
    QScopedPointer<VaultFixture> fixture;
    QScopedPointer<TestSupport::TempDir> settingsDir;
    // The texts of every message box the responder has answered, in order; tests check the last
    // one or the count.
    QStringList boxes;
    QStringList answers; // for the password prompts, in order; "<lock>" locks
    // Owned by the test; the "<lock>" answer locks it, and cleanup deletes it.
    TestSupport::FakeWindow *window = nullptr;
};

void TestQelVaultProperty::init()
{
    // A new fixture and a new settings file for each test, so a setting such as vaultpassword
    // never carries over between tests.
    fixture.reset(new VaultFixture);
    settingsDir.reset(new TestSupport::TempDir);
    QELSettings::getInstance()->setFileName(settingsDir->file("config.dat"));
    QELSettings::getInstance()->read();
    boxes.clear();
    answers.clear();
    window = new TestSupport::FakeWindow;
    // Every dialog run through DialogSession is answered here. A message box has its text recorded
    // and is accepted; an input prompt takes the next answer in turn, or an empty one when none
    // are left. "<lock>" locks the window and returns without accepting the prompt. Any other kind
    // of dialog gets no answer from this responder.
    DialogSession::setResponder([this](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->text();
            box->accept();
        } else if (auto *prompt = qobject_cast<QELInputDialog *>(dialog)) {
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            if (answer == "<lock>") {
                window->lock();
                return;
            }
            prompt->setTextValue(answer);
            prompt->accept();
        }
    });
}

void TestQelVaultProperty::cleanup()
{
    // The responder captures this and the window, so it is cleared before the window is deleted.
    DialogSession::setResponder({});
    delete window;
    window = nullptr;
    fixture.reset();
}

void TestQelVaultProperty::figures()
{
    QELVault *v = fixture->vault("V");
    QELItemContainer *a = fixture->folder(v, "A");
    QELItemContainer *b = fixture->folder(a, "B");
    fixture->file(v, "one.txt", "1");
    fixture->file(a, "two.txt", "22");
    fixture->file(b, "three.txt", "333");
    {
        // No index yet: the cipher stays bare.
        QelVaultProperty dialog;
        dialog.setVault(v);
        QCOMPARE(dialog.findChild<QLabel *>("lbencryption")->text(),
                 QStringLiteral("Type of encryption:"));
    }
    // save returns 0 on success and writes the index that the encryption label reads.
    QCOMPARE(v->save(), 0);
    QelVaultProperty dialog;
    dialog.setVault(v);
    QCOMPARE(dialog.findChild<QLabel *>("lbencryption")->text(),
             QStringLiteral("Type of encryption: AES512"));
    QCOMPARE(dialog.findChild<QLabel *>("lbNumItem")->text(),
             QStringLiteral("Total number of files: 3"));
    // Three copies of 512 bytes each plus contents of 1 + 2 + 3 bytes gives 3 * 512 + 6.
    QCOMPARE(dialog.findChild<QLabel *>("lbTotalSpace")->text(),
             "Total storage space: " + FileUtils::FileSizeToString(3 * 512 + 6));
    QCOMPARE(dialog.findChild<QLabel *>("lbFullPhysicalPath")->text(),
             "Full Physical Path: " + v->getFullPhysicalVaultPath());
}

void TestQelVaultProperty::peers()
{
    QELVault *v = fixture->vault("V");
    // A peer on another host, stored in synclist.dat before the dialog opens.
    QCOMPARE(QELSync::addSyncPeer(v, "otherhost", "/srv/elsewhere", "/Docs"), 0);
    const QString folder = fixture->path() + "/peer";
    QDir().mkpath(folder);

    QelVaultProperty dialog;
    dialog.setVault(v);
    auto *list = dialog.findChild<QTreeWidget *>("treeWidget");
    QCOMPARE(list->topLevelItemCount(), 1); // another host's peer is listed too

    // This responder picks the prepared folder in the file chooser and accepts, and records any
    // message box as the one from init does.
    const auto chooseFolder = [&](QDialog *d) {
        if (auto *chooser = qobject_cast<QELFileDialog *>(d)) {
            chooser->setDirectory(fixture->path());
            chooser->selectFile(folder);
            chooser->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(d)) {
            boxes << box->text();
            box->accept();
        }
    };
    DialogSession::setResponder(chooseFolder);
    dialog.findChild<QToolButton *>("btnadd")->click();
    QCOMPARE(list->topLevelItemCount(), 2);
    // The added row holds this host's name, the chosen folder, and "/" as the vault path.
    QCOMPARE(list->topLevelItem(1)->text(0), Utils::getHostName());
    QCOMPARE(list->topLevelItem(1)->text(1), folder);
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("/"));
    QList<QELSyncEntry> stored;
    QCOMPARE(QELSync::readSyncList(&stored, v), 0);
    QCOMPARE(stored.size(), 2);
    // The stored entry must match the row, and no message box may appear on a successful add.
    QVERIFY(stored.last().sameStrings(Utils::getHostName(), folder, "/"));
    QVERIFY(boxes.isEmpty());

    // The same folder again: one row, and the user is told why.
    dialog.findChild<QToolButton *>("btnadd")->click();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains("already synchronised"));

    // Remove with no current row: nothing happens.
    list->setCurrentItem(nullptr);
    dialog.findChild<QToolButton *>("btnRemove")->click();
    QCOMPARE(list->topLevelItemCount(), 2);

    // Remove the new row: gone from the list and from synclist.dat.
    list->setCurrentItem(list->topLevelItem(1));
    dialog.findChild<QToolButton *>("btnRemove")->click();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(QELSync::readSyncList(&stored, v), 0);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().hostName, QStringLiteral("otherhost"));

    // A removal that fails (the peer vanished from the file meanwhile) puts
    // the row back and says so.
    QCOMPARE(QELSync::writeSyncList({}, v), 0);
    list->setCurrentItem(list->topLevelItem(0));
    dialog.findChild<QToolButton *>("btnRemove")->click();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("otherhost"));
    QCOMPARE(boxes.size(), 2);
}

void TestQelVaultProperty::setVaultPassword_data()
{
    QTest::addColumn<QStringList>("typed");
    // stored: whether the key chain file should change. message: a text the last box must contain,
    // where an empty text means no box may appear at all.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("typed twice") << QStringList{"pw1", "pw1"} << true << "was set";
    QTest::newRow("blanks only") << QStringList{"   "} << false << "enter a password";
    // An empty list marks the cancel row: the test then installs a responder that rejects every
    // dialog.
    QTest::newRow("cancelled") << QStringList{} << false << "";
    // A password with blanks around it is refused even though its core matches "pw1".
    QTest::newRow("surrounding blanks") << QStringList{" pw1 "} << false << "blank";
    QTest::newRow("mismatch") << QStringList{"pw1", "pw2"} << false << "do not match";
    QTest::newRow("outside Latin-1")
        << QStringList{QString::fromUtf8("пароль")} << false << QELKey::nonLatin1PasswordMessage();
    // Locking at either prompt leaves the key chain as it was and shows no box.
    QTest::newRow("lock at the first prompt") << QStringList{"<lock>"} << false << "";
    QTest::newRow("lock at the second prompt") << QStringList{"pw1", "<lock>"} << false << "";
}

void TestQelVaultProperty::setVaultPassword()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    // The Set Vault Password button is enabled only with this setting;
    // setVaultPasswordDisabledWithoutSetting shows the button disabled without it.
    QELSettings::getInstance()->beginGroup("Settings");
    QELSettings::getInstance()->setValue("vaultpassword", true);
    QELSettings::getInstance()->endGroup();

    QELVault *v = fixture->vault("V");
    QELKeyChain original(v->getKeyFileName());
    // An entry under the empty name is stored first, so `before` holds a full key chain that the
    // failing rows must leave byte for byte.
    QCOMPARE(original.setKey(QString(), QELKey::fromBytes(QByteArray(128, 'k'))), 0);
    const QByteArray before = readAll(v->getKeyFileName());
    // A separate copy of the vault key, kept to compare against after the dialog has run.
    const QELKey vaultKey = QELKey::fromBytes(v->key.bytes());

    // The dialog gets the window as its parent, so that locking the window can end it.
    QelVaultProperty dialog(window);
    dialog.setVault(v);
    auto *button = dialog.findChild<QPushButton *>("btnCopyKey");
    QVERIFY(button->isEnabled());
    answers = typed;
    const bool cancelled = typed.isEmpty();
    if (cancelled)
        DialogSession::setResponder([this](QDialog *d) {
            if (qobject_cast<QMessageBox *>(d))
                boxes << static_cast<QMessageBox *>(d)->text();
            d->reject();
        });
    // Run inside the dialog, as the user would.
    const bool locks = typed.contains("<lock>");
    QDialog::DialogCode outcome = QDialog::Accepted;
    // The zero-delay timer fires once exec has started its event loop, so the click runs inside
    // the modal dialog as the user's would. If the click did not close the dialog, accept ends
    // exec.
    QTimer::singleShot(0, &dialog, [&] {
        button->click();
        if (dialog.isVisible())
            dialog.accept();
    });
    outcome = QDialog::DialogCode(DialogSession::exec(&dialog, window));
    // A lock at any prompt must end the properties dialog with Rejected.
    if (locks)
        QCOMPARE(outcome, QDialog::Rejected);

    QCOMPARE(v->key, vaultKey); // the vault's own key is untouched
    if (!stored) {
        QCOMPARE(readAll(v->getKeyFileName()), before);
        if (message.isEmpty())
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
        else
            QVERIFY2(!boxes.isEmpty() && boxes.last().contains(message),
                     qPrintable(boxes.join('|')));
        return;
    }
    QVERIFY(boxes.last().contains(message));
    // The key chain entry under the empty name, decrypted with "pw1", must equal the vault key;
    // this shows the entry is the vault key wrapped by the typed password.
    QELKeyChain chain(v->getKeyFileName());
    QELKey entry = QELKey::fromBytes(QByteArray());
    QCOMPARE(chain.getKey(QString(), &entry), 0);
    QCOMPARE(entry.decrypt(QELKey(QStringLiteral("pw1"))), 0);
    QCOMPARE(entry, vaultKey);
    // The file was replaced whole: no temporary sibling stays behind.
    const QStringList left = QDir(v->getFullPhysicalVaultPath()).entryList(QDir::Files);
    QCOMPARE(left, QStringList{"keychain.dat"});
}

void TestQelVaultProperty::setVaultPasswordDisabledWithoutSetting()
{
    // No vault is set and init gave fresh settings without vaultpassword, yet repair is still
    // enabled.
    QelVaultProperty dialog;
    QVERIFY(!dialog.findChild<QPushButton *>("btnCopyKey")->isEnabled());
    QVERIFY(dialog.findChild<QPushButton *>("btnRepair")->isEnabled());
}

void TestQelVaultProperty::repairBringsBackLostEntries()
{
    QELVault *v = fixture->vault("V");
    QELItemContainer *a = fixture->folder(v, "Docs");
    fixture->file(v, "top.txt", "top");
    fixture->file(a, QString::fromUtf8("brief \u00e4.txt"), "dear");
    // A copy whose header holds its path in the vault, as the program's
    // own encryption writes it.
    const QByteArray body(100, 'p');
    // The copy uses the vault's own cipher and key, so repair can read its header; the index does
    // not list it.
    QVERIFY(
        !writeCopy(v->getFullPhysicalVaultPath(), "/Docs/Letters/plan.txt", v->cipher, v->key, body)
             .isEmpty());
    QCOMPARE(v->save(), 0);
    const QByteArray oldIndex = readAll(v->getVaultIdxFileName());

    // The index lost everything below the vault.
    v->removeAll();
    VaultRepair repair(v);
    QStringList lines;
    // The callback receives each progress line; returning true lets the run go on, and
    // repairCancelAndSaveFailure shows that false stops it.
    QCOMPARE(repair.run([&lines](const QString &l) {
        lines << l;
        return true;
    }),
             VaultRepair::Repaired);
    // Three entries come back: top.txt, brief ä.txt and the directly written plan.txt.
    QCOMPARE(repair.addedCount(), 3);
    QCOMPARE(repair.removedCount(), 0);
    QVERIFY(repair.skippedCopies().isEmpty());
    QCOMPARE(lines.count(QString()), 1);
    // The index as it was before repair is kept beside it with a .bak suffix.
    QCOMPARE(readAll(v->getVaultIdxFileName() + ".bak"), oldIndex);

    // The saved index loads; names, folders and bytes came back from the
    // headers (a bare stored name lands at the top level).
    QVERIFY(VaultFixture::reload(v));
    // Docs and Letters are created from plan.txt's stored path, while brief ä.txt, once under
    // Docs, comes back at the top level.
    QCOMPARE(treeOf(v), (QStringList{"Docs/", "Docs/Letters/", "Docs/Letters/plan.txt",
                                     QString::fromUtf8("brief \u00e4.txt"), "top.txt"}));
    const QMap<QString, QByteArray> restored = fixture->contents(v);
    QCOMPARE(restored.value("top.txt"), QByteArray("top"));
    QCOMPARE(restored.value(QString::fromUtf8("brief \u00e4.txt")), QByteArray("dear"));
    auto *file = static_cast<QELFile *>(v->findItem("V/Docs/Letters/plan.txt"));
    QVERIFY(file);
    // The original size is the body's length; the current size adds 512 for the header.
    QCOMPARE(file->GetOriginalSize(), quint64(body.size()));
    QCOMPARE(file->GetCurrentSize(), quint64(512 + body.size()));
    // The creation time comes from the copy's header, the one writeCopy wrote.
    QCOMPARE(file->GetCreatedDate(), QDateTime(QDate(2015, 6, 1), QTime(12, 0), Qt::UTC));
}

void TestQelVaultProperty::repairRemovesItemsWithoutCopy()
{
    QELVault *v = fixture->vault("V");
    QELItemContainer *a = fixture->folder(v, "A");
    QELFile *gone = fixture->file(a, "gone.txt", "g");
    QELFile *moved = fixture->file(v, "moved.txt", "m");
    fixture->file(v, "kept.txt", "k");
    QCOMPARE(v->save(), 0);
    // gone.txt loses its copy, so repair must drop its entry.
    QVERIFY(QFile::remove(gone->getFullPhysicalFileName()));
    // A copy outside its two-character folder still counts as present.
    const QString movedCopy = moved->getFullPhysicalFileName();
    QVERIFY(QFile::rename(movedCopy,
                          v->getFullPhysicalVaultPath() + "/" + QFileInfo(movedCopy).fileName()));
    // A too short copy with a copy's name is left alone.
    TestSupport::makeFile(v->getFullPhysicalVaultPath() + "/zz/" +
                              FileUtils::UuidToFileName(QUuid::createUuid()),
                          "short");

    VaultRepair repair(v);
    // One removal (gone.txt), no additions (moved.txt's copy still matches its entry), and one
    // skipped copy (the short file).
    QCOMPARE(repair.run(), VaultRepair::Repaired);
    QCOMPARE(repair.removedCount(), 1);
    QCOMPARE(repair.addedCount(), 0);
    QCOMPARE(repair.skippedCopies().size(), 1);
    // The same tree before and after reload shows that the saved index carries the removal; folder
    // A stays even though it is now empty.
    QCOMPARE(treeOf(v), (QStringList{"A/", "kept.txt", "moved.txt"}));
    QVERIFY(VaultFixture::reload(v));
    QCOMPARE(treeOf(v), (QStringList{"A/", "kept.txt", "moved.txt"}));
}

void TestQelVaultProperty::repairHeaders_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("foreignKey");
    QTest::addColumn<QStringList>("tree");

    // Every row starts from a vault with folder F and file file.txt; each expected tree adds what
    // the stored name should produce.
    const QStringList base{"file.txt", "F/"};
    QTest::newRow("bare name at the top level")
        << "new.txt" << false << QStringList{"F/", "file.txt", "new.txt"};
    QTest::newRow("nested path made")
        << "/F/G/new.txt" << false << QStringList{"F/", "F/G/", "F/G/new.txt", "file.txt"};
    // ".." parts are kept as folders named "_.." instead of climbing, so "/a/../../x" becomes
    // a/_../_../x.
    QTest::newRow("parent steps become names")
        << "/a/../../x" << false
        << QStringList{"F/", "a/", "a/_../", "a/_../_../", "a/_../_../x", "file.txt"};
    // Empty parts are skipped, so "//x" lands as x at the top level.
    QTest::newRow("empty parts dropped") << "//x" << false << QStringList{"F/", "file.txt", "x"};
    // A path that runs through an existing file item does not descend into it, so y lands at the
    // top level.
    QTest::newRow("file item never a folder")
        << "/file.txt/y" << false << QStringList{"F/", "file.txt", "y"};
    // A name already taken gets the suffix "_1".
    QTest::newRow("taken name gets a free one")
        << "/file.txt" << false << QStringList{"F/", "file.txt", "file.txt_1"};
    // A stored name that starts with "." keeps only its last part, placed at the top level.
    QTest::newRow("long form at the top level")
        << "." + QString(50, 'd') + "/deep/name.txt" << false
        << QStringList{"F/", "file.txt", "name.txt"};
    // A copy written with another key cannot be read: it is counted as skipped and the tree keeps
    // only the base items.
    QTest::newRow("another key's copy left out")
        << "/stranger_with_a_rather_long_name.txt" << true << base;
}

void TestQelVaultProperty::repairHeaders()
{
    QFETCH(QString, storedName);
    QFETCH(bool, foreignKey);
    QFETCH(QStringList, tree);
    QELVault *v = fixture->vault("V");
    fixture->folder(v, "F");
    fixture->file(v, "file.txt", "f");
    QCOMPARE(v->save(), 0);
    // patternKey(99) gives a key other than the vault's for the foreign-key row.
    const QELKey key = foreignKey ? TestSupport::patternKey(99) : v->key;
    const QString copy = writeCopy(v->getFullPhysicalVaultPath(), storedName, v->cipher, key);
    QVERIFY(!copy.isEmpty());

    VaultRepair repair(v);
    QCOMPARE(repair.run(), VaultRepair::Repaired);
    tree.sort();
    QCOMPARE(treeOf(v), tree);
    QCOMPARE(repair.skippedCopies().size(), foreignKey ? 1 : 0);
    QVERIFY(QFile::exists(copy)); // copies are never touched
    if (!foreignKey) {
        // Reload runs only when the copy was added, to check that the saved index holds the new
        // tree.
        QVERIFY(VaultFixture::reload(v));
        QCOMPARE(treeOf(v), tree);
    }
}

void TestQelVaultProperty::repairRefusesIncompleteListing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("no copies while the tree has files")
        << "nocopies" << int(VaultRepair::NothingOnDisk);
    // The whole vault folder has been renamed away, so no listing can be read.
    QTest::newRow("vault folder gone") << "nofolder" << int(VaultRepair::ListingFailed);
}

void TestQelVaultProperty::repairRefusesIncompleteListing()
{
    QFETCH(QString, fault);
    QFETCH(int, result);
    QELVault *v = fixture->vault("V");
    QELItemContainer *a = fixture->folder(v, "A");
    fixture->file(a, "one.txt", "1");
    fixture->file(v, "two.txt", "2");
    QCOMPARE(v->save(), 0);
    const QString folder = v->getFullPhysicalVaultPath();
    const QByteArray index = readAll(v->getVaultIdxFileName());
    if (fault == "nocopies") {
        // Every subfolder goes, and with it every copy, while the index still lists one.txt and
        // two.txt.
        for (const QString &sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QDir(folder + "/" + sub).removeRecursively());
    } else {
        QVERIFY(QDir().rename(folder, folder + ".away"));
    }
    VaultRepair repair(v);
    QCOMPARE(int(repair.run()), result);
    // Each refusal result has a non-empty text for the user.
    QVERIFY(!VaultRepair::failureText(VaultRepair::Result(result)).isEmpty());
    QCOMPARE(treeOf(v), (QStringList{"A/", "A/one.txt", "two.txt"}));
    // A refused repair writes nothing: the index keeps its bytes and no .bak appears.
    if (fault == "nocopies") {
        QCOMPARE(readAll(v->getVaultIdxFileName()), index);
        QVERIFY(!QFile::exists(v->getVaultIdxFileName() + ".bak"));
    }
}

void TestQelVaultProperty::repairCancelAndSaveFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("cancel among the items") << "cancel-items" << int(VaultRepair::Cancelled);
    QTest::newRow("cancel among the copies") << "cancel-copies" << int(VaultRepair::Cancelled);
    QTest::newRow("index cannot be written") << "full" << int(VaultRepair::SaveFailed);
}

void TestQelVaultProperty::repairCancelAndSaveFailure()
{
    QFETCH(QString, fault);
    QFETCH(int, result);
    QELVault *v = fixture->vault("V");
    QELFile *gone = fixture->file(v, "gone.txt", "g");
    // kept.txt has a 3000-byte body, while gone.txt's copy is deleted below and back.txt exists
    // only as a copy.
    fixture->file(v, "kept.txt", QByteArray(3000, 'k'));
    QCOMPARE(v->save(), 0);
    QVERIFY(QFile::remove(gone->getFullPhysicalFileName()));
    QVERIFY(!writeCopy(v->getFullPhysicalVaultPath(), "/back.txt", v->cipher, v->key).isEmpty());
    const QByteArray index = readAll(v->getVaultIdxFileName());

    VaultRepair repair(v);
    int calls = 0;
    // The callback returns ++calls < stopAt. With stopAt 1, the first call returns false; with
    // stopAt 3, calls 1 and 2 return true and call 3 returns false.
    const int stopAt = fault == "cancel-items" ? 1 : 3; // two items, then the copy
    VaultRepair::Result got;
    if (fault == "full") {
        // The limit object lives only for this block, so only the repair run takes place under it;
        // this row expects SaveFailed.
        TestSupport::FileSizeLimit limit(200);
        got = repair.run();
    } else {
        got = repair.run([&calls, stopAt](const QString &) { return ++calls < stopAt; });
    }
    QCOMPARE(int(got), result);
    // In every row the index keeps its bytes: neither a cancel nor a failed save leaves a partial
    // index.
    QCOMPARE(readAll(v->getVaultIdxFileName()), index);
    // After a cancel the in-memory tree is also unchanged: gone.txt is still listed and back.txt
    // is not added.
    if (fault != "full")
        QCOMPARE(treeOf(v), (QStringList{"gone.txt", "kept.txt"}));
}

void TestQelVaultProperty::repairButtonReportsOutcome()
{
    QELVault *v = fixture->vault("V");
    fixture->file(v, "kept.txt", "k");
    QCOMPARE(v->save(), 0);
    QVERIFY(!writeCopy(v->getFullPhysicalVaultPath(), "/back.txt", v->cipher, v->key).isEmpty());

    QelVaultProperty dialog;
    dialog.setVault(v);
    QSignalSpy repaired(&dialog, &QelVaultProperty::vaultRepaired);
    QSignalSpy finished(&dialog, &QelVaultProperty::repairFinished);
    // The slot is called directly; every message box it shows is answered by init's responder.
    dialog.on_btnRepair_clicked();
    QVERIFY(dialog.lastRepairSucceeded());
    QCOMPARE(repaired.count(), 1);
    QCOMPARE(finished.count(), 1);
    // Exactly one box appears, with the success text, and the tree gains back.txt.
    QCOMPARE(boxes, QStringList{"Repair completed successfully."});
    QCOMPARE(treeOf(v), (QStringList{"back.txt", "kept.txt"}));

    // A vault whose folder is gone: the failure is reported, never success.
    boxes.clear();
    QVERIFY(QDir().rename(v->getFullPhysicalVaultPath(), v->getFullPhysicalVaultPath() + ".x"));
    dialog.on_btnRepair_clicked();
    QVERIFY(!dialog.lastRepairSucceeded());
    // The failed run does not emit vaultRepaired again, so the count stays at 1; exactly one box
    // reports the failure.
    QCOMPARE(repaired.count(), 1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("could not be read"), qPrintable(boxes.first()));
}

QTEST_MAIN(TestQelVaultProperty)
#include "tst_qelvaultproperty.moc"
