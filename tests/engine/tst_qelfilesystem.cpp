/*
 * Tests the process-wide vault registry returned by QELFileSystem::getInstance(). It covers the
 * encrypted list of vault entries (save, read, append, exact bytes, damaged and wrong-key input),
 * how flash-drive and local entries record where a vault lives, entry edits, vault naming, path
 * lookup from the root and vault deletion. Every test works on the same singleton. init installs a
 * remover hook that records paths instead of deleting files, and cleanup empties the tree and the
 * entry list and resets the random, USB and remover hooks. Helpers build entries with fixed ids
 * and pattern keys so read-back and byte comparisons give the same result on every run.
 */
#include <QtTest>

#include <QDataStream>

#include "core/qelexception.h"
#include "core/qelsettings.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "engine/qelcontainerio.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "support/testsupport.h"

namespace
{
// Random source that fills every requested byte with the same value and reports success, so the
// saved container's bytes are identical on each run and can be compared with a fixture.
int fixedRandom(unsigned char *buf, int len)
{
    memset(buf, 0x22, size_t(len));
    return 1;
}

// Builds a 128-byte key whose byte i is i * mul + 1 truncated to a char; for mul 3 the bytes start
// 1, 4, 7. Each multiplier gives a different key, which is how the tests produce a wrong key.
QELKey patternKey(int mul)
{
    QByteArray b(128, 0);
    for (int i = 0; i < 128; ++i)
        b[i] = char(i * mul + 1);
    return QELKey::fromBytes(b);
}

// Local-disk AES256 entry with a fixed id and device "host"; only the name, the path derived from
// it and the key seed vary.
QELFileSystemEntry entry(const QString &name, int seed = 3)
{
    QELFileSystemEntry e;
    e.id = QUuid("{00112233-4455-6677-8899-aabbccddeeff}");
    e.deviceId = "host";
    e.name = name;
    e.path = "/data/" + name;
    e.type = QELVaultLocalDisk;
    e.cipher = QELCipherAES256;
    e.key = patternKey(seed);
    return e;
}

// Returns names in list order, so comparisons check order as well as content.
QStringList entryNames(const QList<QELFileSystemEntry> &list)
{
    QStringList n;
    for (const auto &e : list)
        n << e.name;
    return n;
}
} // namespace

class TestQELFileSystem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listRoundTrip();
    void goldenList();
    void wrongKeyAndDamage_data();
    void wrongKeyAndDamage();
    void flashDriveEntry();
    void localEntryAndAppend();
    void entryEdits();
    void vaultNames();
    void findItemByPath_data();
    void findItemByPath();
    void rootOperations();
    void settingsCarryTheList();

private:
    QELVault *addVault(const QString &name);
    QELFileSystem *root() { return QELFileSystem::getInstance(); }
    TestSupport::TempDir m_dir;
    QStringList m_removed;
    // Master key that encrypts the list file itself; it differs from every vault key the tests
    // build with other multipliers.
    QELKey m_master = patternKey(5);
};

void TestQELFileSystem::init()
{
    m_removed.clear();
    // Files a delete would remove are handed to this hook instead, so tests can assert exactly
    // which physical files were released.
    QELItemContainer::setDelayedRemover([this](const QString &p) { m_removed << p; });
}

void TestQELFileSystem::cleanup()
{
    // The root is a singleton shared by every test function, so its items and entry list must be
    // emptied or the next test starts with them.
    root()->removeAll();
    root()->vaultList.clear();
    QELItemContainer::setDelayedRemover({});
    QELCrypto::setRandomSource(nullptr);
    Utils::setUSBEnumerator({});
    // Runs after the enumerator is reset so the stick manager drops any drive a test registered.
    QELStickManager::update();
}

QELVault *TestQELFileSystem::addVault(const QString &name)
{
    const QString folder = m_dir.path() + "/" + name;
    QDir().mkpath(folder);
    auto *v =
        static_cast<QELVault *>(root()->addVault(name, folder, QELCipherAES128, patternKey(2)));
    // Stopping the heartbeat keeps timer-driven work out of the test, and marking the vault loaded
    // lets tests work on its tree at once.
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

void TestQELFileSystem::listRoundTrip()
{
    const QString path = m_dir.file("filesystem.dat");
    // An empty list still writes a file, 28 bytes long.
    QCOMPARE(root()->saveToFile(path, QList<QELFileSystemEntry>(), m_master), 0);
    QCOMPARE(QFileInfo(path).size(), qint64(28));
    // The list holds every vault's key: the user's alone, even where an
    // older list was readable by others.
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
    // Widens the mode to readable by others, then saves again to check that a save narrows an
    // existing file too; the 0x0077 mask covers every group and other permission bit.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QCOMPARE(root()->saveToFile(path, QList<QELFileSystemEntry>(), m_master), 0);
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());

    QELFileSystemEntry a = entry("A", 3), b = entry("B", 7);
    b.deviceId = QString(); // a null string survives as null
    b.type = QELVaultFlashDrive;
    b.cipher = QELCipherAES128;
    root()->vaultList = {a, b};
    // Without a list argument, saveToFile writes vaultList; readVaultFile refills vaultList, so
    // clearing it first proves the entries came from disk.
    QCOMPARE(root()->saveToFile(path, m_master), 0);
    root()->vaultList.clear();
    QCOMPARE(root()->readVaultFile(path, m_master), 0);
    QCOMPARE(root()->vaultList.size(), 2);
    const QELFileSystemEntry &ra = root()->vaultList.at(0), &rb = root()->vaultList.at(1);
    QCOMPARE(ra.id, a.id);
    QCOMPARE(ra.deviceId, a.deviceId);
    QCOMPARE(ra.path, a.path);
    QCOMPARE(ra.type, a.type);
    QCOMPARE(ra.cipher, a.cipher);
    QVERIFY(ra.key == a.key);
    QCOMPARE(rb.name, QString("B"));
    QVERIFY(rb.deviceId.isNull());
    QVERIFY(rb.key == b.key);

    // The list file always uses cipher 3, whatever the vaults use.
    QELCryptoFile f(path);
    QELCipher c = QELCipherNone;
    unsigned v = 0;
    // open reports the cipher and a format version through its out-parameters; the list file
    // reports version 1.
    QCOMPARE(f.open(QIODevice::ReadOnly, &c, m_master, &v), 0);
    QCOMPARE(c, QELCipherAES512);
    QCOMPARE(v, 1u);
}

void TestQELFileSystem::goldenList()
{
    QELCrypto::setRandomSource(fixedRandom);
    const QString path = m_dir.file("golden.dat");
    // With the fixed random source the whole file, random bytes included, must match the stored
    // fixture byte for byte.
    QCOMPARE(root()->saveToFile(path, {entry("V")}, m_master), 0);
    QCOMPARE(TestSupport::readAll(path).toHex(),
             TestSupport::hexFixture("filesystem_one_entry.hex").toHex());

    // QDataStream writes a QString as a 32-bit byte count followed by UTF-16 big-endian units, so
    // "host" is 0x00000008 and then eight bytes. Type and cipher are the enum values streamed for
    // local disk and AES256.
    QByteArray expected = QByteArray::fromHex("00000001"                             // count
                                              "00112233445566778899aabbccddeeff"     // id
                                              "000000080068006f00730074"             // "host"
                                              "000000020056"                         // "V"
                                              "0000000e002f0064006100740061002f0056" // "/data/V"
                                              "00000003"                             // type
                                              "00000080");                           // key size
    expected += patternKey(3).bytes();
    expected += QByteArray::fromHex("00000002"); // cipher
    QByteArray payload;
    // Decrypting with the master key yields the plain stream payload that these bytes spell out.
    QCOMPARE(QELContainerIO::read(path, m_master, &payload), 0);
    QCOMPARE(payload.toHex(), expected.toHex());
}

void TestQELFileSystem::wrongKeyAndDamage_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("result");
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        // The stream version matches the expected bytes above; the first four bytes of good are
        // the entry count.
        out << QELFileSystemEntryList{entry("X")};
    }
    // mid(4) drops the real count of 1, so these rows keep the entry bytes and change only the
    // count; a count larger than the entries present must fail rather than read past the data.
    QTest::newRow("huge count") << QByteArray::fromHex("fffffff0") + good.mid(4) << 2;
    QTest::newRow("count beyond entries") << QByteArray::fromHex("00000002") + good.mid(4) << 2;
    // Dropping the last three bytes truncates the cipher field of the only entry.
    QTest::newRow("cut entry") << good.left(good.size() - 3) << 2;
    QTest::newRow("good") << good << 0;
}

void TestQELFileSystem::wrongKeyAndDamage()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, result);
    const QString path = m_dir.file("list.dat");
    // The payload is written with the list file's cipher and the master key, so only its contents
    // decide the outcome.
    QELContainerIO::write(path, QELCipherAES512, m_master, payload);
    root()->vaultList = {entry("Old")};
    addVault("Old");
    // Good data replaces vaultList with the file's entries; a failure with 2 must leave both the
    // old entry and the old vault in place.
    QCOMPARE(root()->appendFromFile(path, m_master), result);
    if (result == 0) {
        QCOMPARE(entryNames(root()->vaultList), QStringList{"X"});
        return;
    }
    QCOMPARE(entryNames(root()->vaultList), QStringList{"Old"});
    QCOMPARE(root()->vaultCount(), 1);
    // A wrong key: 4, nothing changes.
    QCOMPARE(root()->appendFromFile(path, patternKey(9)), 4);
    QCOMPARE(entryNames(root()->vaultList), QStringList{"Old"});
    QCOMPARE(root()->vaultCount(), 1);
}

void TestQELFileSystem::flashDriveEntry()
{
    const QString stick = m_dir.path() + "/STICK/";
    QDir().mkpath(stick + "Private");
    // The fake enumerator reports one drive with serial SER1 mounted at stick; update makes the
    // stick manager read it.
    Utils::setUSBEnumerator([stick] {
        QHash<QString, USBStick> h;
        h.insert("SER1", USBStick("SER1", stick, 1, 2));
        return h;
    });
    QELStickManager::update();
    auto *v = static_cast<QELVault *>(
        root()->addVault("Private", stick + "Private", QELCipherAES512, patternKey(2)));
    // A folder on a known drive is classified as 2, and addVaultItem then stores the path relative
    // to the drive, with the serial as deviceId, instead of an absolute path.
    QCOMPARE(root()->scanVaultType(stick + "Private"), 2);
    root()->addVaultItem(v);
    QCOMPARE(root()->vaultList.size(), 1);
    QCOMPARE(root()->vaultList.first().path, QString("Private"));
    QCOMPARE(root()->vaultList.first().deviceId, QString("SER1"));
    QCOMPARE(root()->vaultList.first().type, QELVaultFlashDrive);
    QCOMPARE(v->vaultType, QELVaultFlashDrive);
    const QString path = m_dir.file("filesystem.dat");
    QCOMPARE(root()->saveToFile(path, m_master), 0);

    // Next login: the drive is mounted elsewhere.
    root()->removeAll();
    const QString moved = m_dir.path() + "/STICK 1/";
    Utils::setUSBEnumerator([moved] {
        QHash<QString, USBStick> h;
        h.insert("SER1", USBStick("SER1", moved, 1, 2));
        return h;
    });
    QELStickManager::update();
    // The entry is resolved against the drive's current mount point, so the vault's folder becomes
    // moved + "Private".
    QCOMPARE(root()->appendFromFile(path, m_master), 0);
    auto *back = static_cast<QELVault *>(root()->QELItemContainer::getItem("Private"));
    QCOMPARE(back->getFullPhysicalVaultPath(), moved + "Private");

    // Without the drive: no folder at all, never a relative one.
    root()->removeAll();
    Utils::setUSBEnumerator([] { return QHash<QString, USBStick>(); });
    QELStickManager::update();
    // Reading succeeds with the drive absent: the vault is in the tree but has an empty path,
    // reports unavailable and load returns 1.
    QCOMPARE(root()->appendFromFile(path, m_master), 0);
    back = static_cast<QELVault *>(root()->QELItemContainer::getItem("Private"));
    QVERIFY(back->getFullPhysicalVaultPath().isEmpty());
    QVERIFY(!back->isAvailable());
    QCOMPARE(back->load(), 1);
}

void TestQELFileSystem::localEntryAndAppend()
{
    QELVault *a = addVault("A");
    addVault("B");
    addVault("C");
    for (int i = 0; i < 3; ++i)
        root()->addVaultItem(static_cast<QELVault *>(root()->getItemAt(i)));
    const QELFileSystemEntry &e = root()->vaultList.first();
    QCOMPARE(e.type, QELVaultLocalDisk);
    // Local entries carry the host name as deviceId and the absolute folder as path.
    QCOMPARE(e.deviceId, Utils::getHostName());
    const QString folderA = a->getFullPhysicalVaultPath();
    QCOMPARE(e.path, folderA);
    QCOMPARE(e.id, a->GetId());
    const QString path = m_dir.file("filesystem.dat");
    QCOMPARE(root()->saveToFile(path, m_master), 0);
    root()->removeAll();
    QCOMPARE(root()->appendFromFile(path, m_master), 0);
    QCOMPARE(root()->vaultCount(), 3);
    QCOMPARE(root()->getListVaultName(), (QStringList{"A", "B", "C"}));
    QVERIFY(root()->existingVaultPhysicalPath(folderA));
    // Reading again adds a second item per entry.
    QCOMPARE(root()->appendFromFile(path, m_master), 0);
    // Clashing names get an _1 suffix while the earlier vaults keep theirs.
    QCOMPARE(root()->getListVaultName(), (QStringList{"A", "B", "C", "A_1", "B_1", "C_1"}));
}

void TestQELFileSystem::entryEdits()
{
    root()->vaultList = {entry("A"), entry("B"), entry("C")};
    // Renaming by entry name leaves the list as B, C, D, with the renamed entry last; an unknown
    // old name changes nothing.
    root()->renameVaultItem("A", "D");
    QCOMPARE(entryNames(root()->vaultList), (QStringList{"B", "C", "D"}));
    root()->renameVaultItem("zz", "Q");
    QCOMPARE(entryNames(root()->vaultList), (QStringList{"B", "C", "D"}));
    root()->vaultList.append(entry("Private"));
    // Entry removal matches the name case-sensitively: "private" removes nothing, and "Private"
    // removes the entry.
    root()->removeVaultItem("private");
    QCOMPARE(root()->vaultList.size(), 4);
    root()->removeVaultItem("Private");
    QCOMPARE(entryNames(root()->vaultList), (QStringList{"B", "C", "D"}));
}

void TestQELFileSystem::vaultNames()
{
    addVault("Private");
    // Vault name clashes ignore case: with "Private" present, "private" becomes "private_1",
    // keeping the requested spelling.
    QCOMPARE(root()->generateVaultName("private"), QString("private_1"));
    QVERIFY(root()->vaultNameIsExist("PRIVATE"));
    // addVault applies the same rule, so the second vault is stored as private_1 and the next free
    // suffix for Private is 2.
    QELItem *second = root()->addVault("private", m_dir.path() + "/p2", QELCipherAES128, QELKey());
    QCOMPARE(second->GetName(), QString("private_1"));
    QCOMPARE(root()->generateVaultName("Private"), QString("Private_2"));
    QCOMPARE(root()->generateVaultName("Free"), QString("Free"));
}

void TestQELFileSystem::findItemByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The empty path returns the root itself and a lone name matches a vault ignoring case. A
    // leading or trailing slash, a step through a file or an unknown name returns null.
    QTest::newRow("empty") << ""
                           << "<root>";
    QTest::newRow("vault any case") << "private"
                                    << "Private";
    QTest::newRow("file") << "Private/Taxes/a.txt"
                          << "Private/Taxes/a.txt";
    QTest::newRow("trailing") << "Private/"
                              << "-";
    QTest::newRow("leading") << "/Private"
                             << "-";
    QTest::newRow("through file") << "Private/Taxes/a.txt/b"
                                  << "-";
    QTest::newRow("unknown") << "Nope"
                             << "-";
}

void TestQELFileSystem::findItemByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QELVault *v = addVault("Private");
    // The last part of the disk path, a.txt, names the file item under Taxes.
    static_cast<QELItemContainer *>(v->addFolder("Taxes"))->addFile("/x/a.txt");
    QELItem *found = root()->findItemByPath(path);
    if (expected == "-")
        QVERIFY(!found);
    else if (expected == "<root>")
        QCOMPARE(found, static_cast<QELItem *>(root()));
    else
        QCOMPARE(found ? found->GetFullPath() : QString(), expected);
}

void TestQELFileSystem::rootOperations()
{
    // The root holds only vaults, so adding a folder or file to it throws, as does renaming a
    // vault that is not there.
    QVERIFY_EXCEPTION_THROWN(root()->addFolder("x"), QELException);
    QVERIFY_EXCEPTION_THROWN(root()->addFile("/x/y"), QELException);
    QVERIFY_EXCEPTION_THROWN(root()->renameItem("nope", "x"), QELException);
    QVERIFY(QELFileSystem::isVaultItem(addVault("Gone")));
    QVERIFY(!QELFileSystem::isFileItem(nullptr));

    QELVault *v = root()->findItemByPath("Gone")
                      ? static_cast<QELVault *>(root()->findItemByPath("Gone"))
                      : nullptr;
    QVERIFY(v);
    auto *f =
        static_cast<QELFile *>(static_cast<QELItemContainer *>(v->addFolder("d"))->addFile("/x/a"));
    const QString copy = f->getFullPhysicalFileName();
    // Writes the index and version files, and a keychain file is created by hand, so the delete
    // below can be checked file by file.
    QCOMPARE(v->save(), 0);
    QCOMPARE(v->saveVaultVersion(), 0);
    QVERIFY(TestSupport::writeAll(v->getKeyFileName(), "k"));
    root()->addVaultItem(v);
    const QString folder = v->getFullPhysicalVaultPath();
    // Deleting a vault by name ignores case. It drops the index file, keeps version.dat and
    // keychain.dat, passes the stored copy of each file to the remover and leaves vaultList
    // untouched.
    root()->deleteItem("gone");
    QCOMPARE(root()->vaultCount(), 0);
    QVERIFY(!QFile::exists(folder + "/index.dat"));
    QVERIFY(QFile::exists(folder + "/version.dat"));
    QVERIFY(QFile::exists(folder + "/keychain.dat"));
    QCOMPARE(m_removed, QStringList{copy});
    QCOMPARE(root()->vaultList.size(), 1);
}

void TestQELFileSystem::settingsCarryTheList()
{
    const QString path = m_dir.file("config.dat");
    QELFileSystemEntryList list{entry("A"), entry("B", 9)};
    {
        QELSettings s;
        s.setFileName(path);
        s.beginGroup("Settings");
        // The list is stored as a QVariant of its own type; after write and read, the type name
        // and each entry's key must come back unchanged.
        s.setValue("list", QVariant::fromValue(list));
        s.endGroup();
        QCOMPARE(s.write(), 0);
    }
    QELSettings s;
    s.setFileName(path);
    QCOMPARE(s.read(), 0);
    s.beginGroup("Settings");
    const QVariant v = s.value("list");
    s.endGroup();
    QCOMPARE(QString(v.typeName()), QString("QELFileSystemEntryList"));
    const auto back = v.value<QELFileSystemEntryList>();
    QCOMPARE(entryNames(back), (QStringList{"A", "B"}));
    QVERIFY(back.at(1).key == patternKey(9));
}

QTEST_GUILESS_MAIN(TestQELFileSystem)
#include "tst_qelfilesystem.moc"
