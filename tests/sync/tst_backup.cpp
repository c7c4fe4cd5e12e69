// The backup engine against real folders: the header it writes and reads,
// the key checks, the copy rules, failures part-way (a file-size limit and
// a full tmpfs), retention and the one-file form.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "engine/qelcrypto.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "sync/backup.h"

// Lets QELKey values go into data columns and come back through QFETCH.
Q_DECLARE_METATYPE(QELKey)

using TestSupport::folderBytes;
using TestSupport::makeFile;
using TestSupport::readAll;

namespace
{
// Fills the buffer with 0x40, 0x41 and so on, so IVs are repeatable. Returning 1 reports success.
int fixedRandom(unsigned char *buffer, int length)
{
    for (int i = 0; i < length; ++i)
        buffer[i] = uchar(0x40 + i);
    return 1;
}

// Returning 0 makes every random request fail.
int failingRandom(unsigned char *, int)
{
    return 0;
}

// Uses a different seed from masterKey, so a key wrapped under the other one differs from its
// plain form.
QELKey vaultKey()
{
    return TestSupport::patternKey(11);
}

QELKey masterKey()
{
    return TestSupport::patternKey(29);
}

// A vault-like folder: index and version files, encrypted-file stand-ins in
// two-character folders, and files a backup passes over.
void makeVaultFolder(const QString &root)
{
    makeFile(root + "/index.dat", QByteArray(3000, 'i'));
    makeFile(root + "/version.dat", "version");
    makeFile(root + "/keychain.dat", "keys");
    makeFile(root + "/ab/abcdef0123", QByteArray(200000, 'x'));
    makeFile(root + "/ab/empty");
    makeFile(root + "/cd/cd99", QByteArray(70000, 'y'));
    makeFile(root + "/vault.icns", "icon");
    // A state file with a .sync suffix. Per fileFilter, a backup does not copy such names.
    makeFile(root + "/0123456789abcdef0123456789abcdef.sync", "state");
    makeFile(root + "/.hidden", "h");
    // Carries the header's name inside a subfolder, which fileFilter shows is skipped wherever it
    // appears.
    makeFile(root + "/cd/vaultinfo.dat", "not a header");
}

// The part of a folder that a backup carries.
QMap<QString, QByteArray> dataFiles(const QString &root)
{
    QMap<QString, QByteArray> out;
    const auto all = folderBytes(root);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Filters by file name only, since isDataFile gets just the last path part.
        if (Backup::isDataFile(QFileInfo(it.key()).fileName()))
            out.insert(it.key(), it.value());
    }
    return out;
}

void waitForRemovals()
{
    // Blocks until the global thread pool is idle, so work queued there has ended before a check
    // or before the temporary folder goes.
    QThreadPool::globalInstance()->waitForDone();
}

QStringList subfolders(const QString &path)
{
    // Sorted by name, so comparisons with the expected lists do not depend on directory order.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

struct TmpfsMount {
    QString path;
    bool mounted = false;
    explicit TmpfsMount(const QString &where, const char *options) : path(where)
    {
        QDir().mkpath(path);
        // Mounting needs root. Otherwise mounted stays false and the test using it skips.
        if (::geteuid() == 0)
            mounted =
                ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options) == 0;
    }
    ~TmpfsMount()
    {
        // MNT_DETACH unmounts even while the mount is still busy.
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
};
} // namespace

class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headerLayout();
    void headerReading_data();
    void headerReading();
    void keyChecks_data();
    void keyChecks();
    void fileFilter_data();
    void fileFilter();
    void progressAddsUp();
    void roundTripRestoresEveryDataFile();
    void failedBackupLeavesNothing_data();
    void failedBackupLeavesNothing();
    void fullDiskKeepsOlderBackups();
    void restoreCopyFailureIsReported();
    void cancelRemovesPartialBackup();
    void newFolderNeverReusesOne();
    void retention_data();
    void retention();
    void oneFileRoundTrip();
    void oneFileRefusesUnsafeRecords_data();
    void oneFileRefusesUnsafeRecords();

private:
    // Made anew in each init and removed in cleanup.
    QScopedPointer<TestSupport::TempDir> m_dir;
    QString path(const QString &name) const { return m_dir->path() + "/" + name; }
};

void TestBackup::init()
{
    m_dir.reset(new TestSupport::TempDir);
    // Backups wrap the vault key under this global key, and headerLayout unwraps it with
    // masterKey().
    MainWindowState::key = masterKey();
}

void TestBackup::cleanup()
{
    // Restores the default random source after tests that fixed or broke it.
    QELCrypto::setRandomSource(nullptr);
    // Waits first, so nothing queued on the pool touches a removed folder.
    waitForRemovals();
    m_dir.reset();
}

void TestBackup::headerLayout()
{
    makeVaultFolder(path("v"));
    QELCrypto::setRandomSource(fixedRandom);
    Backup backup;
    const QString name = QStringLiteral("Vault é");
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), name, 123456789ull, vaultKey()), 0);
    const QByteArray h = readAll(path("b/vaultinfo.dat"));
    const int n = name.size();
    // The layout adds up as follows: version 4, IV length 4, IV 16, check 4, key length 4, key 128
    // and name length 4 make 164. Then come the UTF-16 name of 2n bytes and an 8-byte size. For
    // "Vault é", n is 7, so the header is 186 bytes.
    QCOMPARE(h.size(), 172 + 2 * n);
    QDataStream in(h);
    qint32 version;
    quint32 ivLength, check, keyLength, nameLength;
    in >> version >> ivLength;
    QCOMPARE(version, 1);
    QCOMPARE(ivLength, 16u);
    // The IV follows the two 4-byte fields, at offset 8.
    const QByteArray iv = h.mid(8, 16);
    // Only the first 8 IV bytes come from the random source. The rest are zero.
    QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
    QCOMPARE(iv.left(8), QByteArray("\x40\x41\x42\x43\x44\x45\x46\x47"));
    in.skipRawData(16);
    in >> check >> keyLength;
    QCOMPARE(keyLength, 128u);
    // The check value undoes to the container magic under the vault key.
    unsigned char block[4] = {uchar(check), uchar(check >> 8), uchar(check >> 16),
                              uchar(check >> 24)};
    QCOMPARE(QELCrypto::decryptBlock(block, 4, 0, reinterpret_cast<const uchar *>(iv.constData()),
                                     QELCipherAES128, vaultKey()),
             0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(block), 4), QByteArray("\xD2\xC3\xB4\xA1"));
    // The wrapped key starts at 8 + 16 + 4 + 4 = 32.
    QELKey wrapped = QELKey::fromBytes(h.mid(32, 128));
    QVERIFY(wrapped != vaultKey());
    QCOMPARE(wrapped.decrypt(masterKey()), 0);
    QVERIFY(wrapped == vaultKey());
    in.skipRawData(128);
    in >> nameLength;
    QCOMPARE(nameLength, quint32(2 * n));
    // The 8-byte size follows the name at 164 + 2n.
    QDataStream sizeIn(h.mid(164 + 2 * n));
    qint64 size;
    sizeIn >> size;
    QCOMPARE(size, qint64(123456789));
}

void TestBackup::headerReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readResult");
    QTest::addColumn<int>("nameResult");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("checkResult");

    QELCrypto::setRandomSource(fixedRandom);
    MainWindowState::key = masterKey();
    // Built with the fixed random source, which is reset right after so the rows' later steps use
    // the default.
    const QByteArray good = Backup::makeHeader("Good", vaultKey(), masterKey(), true, 5);
    QELCrypto::setRandomSource(nullptr);
    // Writes a header with a chosen IV and key length. A QByteArray is streamed with its own
    // length, so a 15-byte IV records length 15. No size field follows the name.
    auto withField = [](qint32 version, const QByteArray &iv, quint32 keyLength,
                        const QByteArray &key) {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out << version << iv << quint32(7) << keyLength;
        out.writeRawData(key.constData(), key.size());
        out << QString("Named");
        return b;
    };
    QTest::newRow("good") << good << 0 << 0 << "Good" << 0;
    QByteArray v2 = good;
    // The version is a big-endian qint32, so byte 3 is its low byte and the version becomes 2.
    v2[3] = 2;
    QTest::newRow("version 2") << v2 << 2 << 2 << "" << 1;
    // A wrong IV length fails the header read with 4, yet the name is still read.
    QTest::newRow("IV of 15 bytes")
        << withField(1, QByteArray(15, 'i'), 128, QByteArray(128, 'k')) << 4 << 0 << "Named" << 1;
    // 100 bytes ends inside the 128-byte key, which spans bytes 32 to 159.
    QTest::newRow("cut inside the key") << good.left(100) << 3 << 3 << "" << 1;
    QTest::newRow("key of 4 bytes")
        << withField(1, QByteArray(16, 'i'), 4, QByteArray(4, 'k')) << 3 << 3 << "" << 1;
    QTest::newRow("key length 1000000")
        << withField(1, QByteArray(16, 'i'), 1000000, QByteArray(128, 'k')) << 3 << 3 << "" << 1;
    // Keeps everything before the name length and replaces it with a length far past the end of
    // the data.
    QByteArray hugeName = good.left(160) + QByteArray("\x7f\xff\xff\xfe", 4);
    QTest::newRow("name length past the end") << hugeName << 3 << 3 << "" << 1;
    // A name length of 3 cannot hold whole UTF-16 characters.
    QByteArray oddName = good.left(160) + QByteArray("\0\0\0\3abc", 7);
    QTest::newRow("odd name length") << oddName << 3 << 3 << "" << 1;
    QTest::newRow("empty file") << QByteArray() << 3 << 3 << "" << 1;
}

void TestBackup::headerReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, readResult);
    QFETCH(int, nameResult);
    QFETCH(QString, name);
    QFETCH(int, checkResult);
    QDir().mkpath(path("b"));
    QVERIFY(TestSupport::writeAll(path("b/vaultinfo.dat"), bytes));
    QByteArray iv;
    unsigned int check = 0;
    QString readName;
    QELKey key;
    QCOMPARE(readHeader(path("b"), iv, check, readName, key), readResult);
    QString named;
    QCOMPARE(Backup::getVaultNameFromFile(path("b"), named), nameResult);
    QCOMPARE(named, name);
    // A marker value: a failed check must leave the output key untouched.
    QELKey result = QELKey::fromBytes("unchanged");
    QCOMPARE(Backup::checkKey(path("b"), masterKey(), result), checkResult);
    if (checkResult != 0)
        QVERIFY(result == QELKey::fromBytes("unchanged"));
    // A missing header is 1 everywhere.
    QCOMPARE(readHeader(path("none"), iv, check, readName, key), 1);
    QCOMPARE(Backup::getVaultNameFromFile(path("none"), named), 1);
    QCOMPARE(Backup::checkKey(path("none"), masterKey(), vaultKey(), result), 1);
}

void TestBackup::keyChecks_data()
{
    QTest::addColumn<QELKey>("master");
    QTest::addColumn<QELKey>("vault");
    QTest::addColumn<bool>("fourArguments");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("opensWithVaultKey");

    const QELKey changedMaster = TestSupport::patternKey(77);
    const QELKey wrongVault = TestSupport::patternKey(55);
    // In the four-argument rows, the check passes when either the vault key opens the check value
    // or the master key unwraps the stored copy. When neither works, the result is 2.
    QTest::newRow("vault key, master changed") << changedMaster << vaultKey() << true << 0 << true;
    QTest::newRow("wrong vault key, master of its time")
        << masterKey() << wrongVault << true << 0 << true;
    QTest::newRow("neither") << changedMaster << wrongVault << true << 2 << false;
    // In the three-argument rows, the master key of backup time gives 0, and a key made from a
    // wrong password gives 3.
    QTest::newRow("password of its time") << masterKey() << QELKey() << false << 0 << true;
    QTest::newRow("wrong password") << QELKey(QString("wrong")) << QELKey() << false << 3 << false;
}

void TestBackup::keyChecks()
{
    QFETCH(QELKey, master);
    QFETCH(QELKey, vault);
    QFETCH(bool, fourArguments);
    QFETCH(int, expected);
    QFETCH(bool, opensWithVaultKey);
    makeVaultFolder(path("v"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 0);
    const QELKey before = QELKey::fromBytes("before");
    QELKey result = before;
    // The four-argument form tries both keys. The three-argument form has only the master key.
    const int r = fourArguments ? Backup::checkKey(path("b"), master, vault, result)
                                : Backup::checkKey(path("b"), master, result);
    QCOMPARE(r, expected);
    QVERIFY(opensWithVaultKey ? result == vaultKey() : result == before);
}

void TestBackup::fileFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copied");
    // The rows show that ".dat" is matched case-sensitively, and that a name with no suffix or
    // ending in a dot still counts as data.
    QTest::newRow("index") << "index.dat" << true;
    QTest::newRow("no suffix") << "a1b2c3" << true;
    QTest::newRow("ends in a dot") << "name." << true;
    QTest::newRow("upper-case DAT") << "X.DAT" << false;
    QTest::newRow("hidden") << ".hidden" << false;
    QTest::newRow("icon") << "vault.icns" << false;
    QTest::newRow("sync state") << "a.sync" << false;
    QTest::newRow("header") << "vaultinfo.dat" << false;
}

void TestBackup::fileFilter()
{
    QFETCH(QString, name);
    QFETCH(bool, copied);
    // The file sits in a subfolder, so the filter is checked below the top level. index.dat gives
    // the backup one data file at the top.
    makeFile(path("v/sub/") + name, "content");
    makeFile(path("v/index.dat"), "i");
    Backup backup;
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 0);
    QCOMPARE(QFileInfo::exists(path("b/sub/") + name), copied);
    QVERIFY(QFileInfo::exists(path("b/vaultinfo.dat")));
}

void TestBackup::progressAddsUp()
{
    makeFile(path("v/big"), QByteArray(131072, 'b'));
    Backup backup;
    QList<qint64> deltas;
    connect(&backup, &Backup::progress, [&](qint64 d) { deltas << d; });
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 0);
    // 131072 bytes arrive as two 65536-byte steps and then a final zero.
    QCOMPARE(deltas, (QList<qint64>{65536, 65536, 0}));

    makeVaultFolder(path("w"));
    qint64 sum = 0;
    qint64 total = 0;
    for (const QByteArray &bytes : folderBytes(path("w")))
        total += bytes.size();
    // Drops the first lambda, so only the summing one counts.
    disconnect(&backup, nullptr, nullptr, nullptr);
    connect(&backup, &Backup::progress, [&](qint64 d) { sum += d; });
    QCOMPARE(backup.folderToFolder(path("w"), path("c"), "W", 1, vaultKey()), 0);
    // The sum equals the size of every file in the folder, including the skipped ones.
    QCOMPARE(sum, total);
}

void TestBackup::roundTripRestoresEveryDataFile()
{
    makeVaultFolder(path("v"));
    TestSupport::makeMixedTree(path("v/tree"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 0);
    // The two-path form restores a backup into a folder.
    QCOMPARE(backup.folderToFolder(path("b"), path("r")), 0);
    // Only data files come back, and the header itself is not restored.
    QCOMPARE(folderBytes(path("r")), dataFiles(path("v")));
    QVERIFY(!QFileInfo::exists(path("r/vaultinfo.dat")));

    // Restoring over a folder replaces what the backup holds and leaves the
    // rest.
    makeFile(path("r/index.dat"), "newer index");
    makeFile(path("r/ab/extra"), "extra");
    QCOMPARE(backup.folderToFolder(path("b"), path("r")), 0);
    QCOMPARE(readAll(path("r/index.dat")), QByteArray(3000, 'i'));
    QCOMPARE(readAll(path("r/ab/extra")), QByteArray("extra"));
}

void TestBackup::failedBackupLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("source missing") << "missing" << 1;
    QTest::newRow("no random IV") << "random" << 2;
    QTest::newRow("file too large to write") << "limit" << 3;
    QTest::newRow("destination not empty") << "occupied" << 2;
}

void TestBackup::failedBackupLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(int, expected);
    makeVaultFolder(path("v"));
    // A missing source gives 1.
    if (fault == "missing")
        QDir(path("v")).removeRecursively();
    // A random source that fails while the IV is made gives 2.
    if (fault == "random")
        QELCrypto::setRandomSource(failingRandom);
    // A destination holding a foreign file gives 2, and that file is kept.
    if (fault == "occupied")
        makeFile(path("b/other"), "someone's");
    Backup backup;
    int r;
    {
        // The limit lives only for the backup call, so the checks that follow run without it.
        QScopedPointer<TestSupport::FileSizeLimit> limit;
        if (fault == "limit")
            limit.reset(new TestSupport::FileSizeLimit(100000));
        r = backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey());
    }
    QCOMPARE(r, expected);
    // In every case no header is left. Unless the destination was occupied beforehand, no
    // destination folder is left either.
    QVERIFY(!QFileInfo::exists(path("b/vaultinfo.dat")));
    if (fault == "occupied")
        QCOMPARE(readAll(path("b/other")), QByteArray("someone's"));
    else
        QVERIFY(!QFileInfo::exists(path("b")));
}

void TestBackup::fullDiskKeepsOlderBackups()
{
    // The mount holds 256 KiB: the small backup fits, and the 400000-byte file cannot.
    TmpfsMount small(path("small"), "size=256k");
    if (!small.mounted)
        QSKIP("mounting a small tmpfs needs root");
    makeVaultFolder(path("v"));
    const QString vaultDir = path("small/{id}");
    // An older backup that fits, then one that does not.
    makeFile(path("w/index.dat"), "old index");
    Backup backup;
    QString older;
    QCOMPARE(backup.backupVault(vaultDir, path("w"), "V", 1, vaultKey(), true, 1, &older), 0);
    const auto before = folderBytes(vaultDir);
    makeFile(path("v/ab/huge"), QByteArray(400000, 'h'));
    QString failed;
    // 3 reports the failed write, and failed names the folder that was attempted.
    QCOMPARE(backup.backupVault(vaultDir, path("v"), "V", 1, vaultKey(), true, 1, &failed), 3);
    waitForRemovals();
    QVERIFY(failed != older);
    QVERIFY(!QFileInfo::exists(failed));
    // The older backup's files are unchanged, and its key still checks.
    QCOMPARE(folderBytes(vaultDir), before);
    QELKey found;
    QCOMPARE(Backup::checkKey(older, masterKey(), vaultKey(), found), 0);
}

void TestBackup::restoreCopyFailureIsReported()
{
    makeVaultFolder(path("v"));
    Backup backup;
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 0);
    // 100000 is below the size of the 200000-byte file, so copying that file fails.
    TestSupport::FileSizeLimit limit(100000);
    QCOMPARE(backup.folderToFolder(path("b"), path("r")), 3);
    // No partial file is left under a data file's name.
    QVERIFY(!QFileInfo::exists(path("r/ab/abcdef0123")));
}

void TestBackup::cancelRemovesPartialBackup()
{
    makeVaultFolder(path("v"));
    Backup backup;
    int calls = 0;
    connect(&backup, &Backup::progress, [&](qint64) {
        // Cancels during the second progress step. The run then returns 4 and removes b.
        if (++calls == 2)
            backup.cancel();
    });
    QCOMPARE(backup.folderToFolder(path("v"), path("b"), "V", 1, vaultKey()), 4);
    QVERIFY(!QFileInfo::exists(path("b")));
}

void TestBackup::newFolderNeverReusesOne()
{
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    // The folder name is the time in year-month-day_hour-minute-second form.
    const QString first = Backup::newBackupFolder(path("vb"), t);
    QCOMPARE(QFileInfo(first).fileName(), QString("2026-03-04_05-06-07"));
    QDir().mkpath(first);
    // An existing folder with that name makes the next one take a "_2" suffix.
    const QString second = Backup::newBackupFolder(path("vb"), t);
    QCOMPARE(QFileInfo(second).fileName(), QString("2026-03-04_05-06-07_2"));
    QVERIFY(Backup::isBackupFolderName("2026-03-04_05-06-07_2"));
    // A month of 13 fails the pattern, and so does a plain word.
    QVERIFY(!Backup::isBackupFolderName("2026-13-04_05-06-07"));
    QVERIFY(!Backup::isBackupFolderName("archive"));
}

void TestBackup::retention_data()
{
    QTest::addColumn<QStringList>("folders"); // "!" first: no header
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("remaining");

    // The rows expect n - 1 dated folders to stay, newest by name, with "_2" and "_3" newer than
    // the plain name. The newest folder with a header stays even when n is 1, and undated names
    // are left alone.
    const QStringList six = {"2026-01-01_10-00-00", "2026-01-02_10-00-00", "2026-01-03_10-00-00",
                             "2026-01-04_10-00-00", "2026-01-05_10-00-00", "2026-01-06_10-00-00"};
    const QStringList extras = {"archive", "notes"};
    QTest::newRow("n 5, six dated") << six + extras << 5
                                    << QStringList{"2026-01-03_10-00-00",
                                                   "2026-01-04_10-00-00",
                                                   "2026-01-05_10-00-00",
                                                   "2026-01-06_10-00-00",
                                                   "archive",
                                                   "notes"};
    QTest::newRow("n 5, three dated") << six.mid(3) + extras << 5 << six.mid(3) + extras;
    QTest::newRow("n 1 keeps the newest complete backup")
        << six + extras << 1 << QStringList{"2026-01-06_10-00-00", "archive", "notes"};
    // The incomplete newest folder goes, and the older complete one is kept.
    QTest::newRow("n 1, newest incomplete")
        << QStringList{"2026-01-01_10-00-00", "!2026-01-02_10-00-00"} << 1
        << QStringList{"2026-01-01_10-00-00"};
    QTest::newRow("same second, numbered newer")
        << QStringList{"2026-01-01_10-00-00", "2026-01-01_10-00-00_2", "2026-01-01_10-00-00_3"} << 3
        << QStringList{"2026-01-01_10-00-00_2", "2026-01-01_10-00-00_3"};
    // A missing folder still gives 0 and leaves nothing.
    QTest::newRow("missing folder") << QStringList() << 2 << QStringList();
}

void TestBackup::retention()
{
    QFETCH(QStringList, folders);
    QFETCH(int, n);
    QFETCH(QStringList, remaining);
    const QString dir = path("vb");
    int i = 0;
    for (QString name : folders) {
        // "!" marks a folder made without a header.
        const bool incomplete = name.startsWith('!');
        name.remove('!');
        QDir().mkpath(dir + "/" + name);
        if (!incomplete)
            makeFile(dir + "/" + name + "/vaultinfo.dat", "h");
        // Modification times run against the names: the oldest name was
        // touched last, which must not save it.
        FileUtils::setModificationTime(dir + "/" + name,
                                       QDateTime::currentDateTime().addSecs(-100 + i++));
    }
    // The names decide the order, whatever the folders' modification times.
    QCOMPARE(Backup::removeBackup(dir, n), 0);
    waitForRemovals();
    QCOMPARE(subfolders(dir), remaining);
}

void TestBackup::oneFileRoundTrip()
{
    TestSupport::makeMixedTree(path("v"));
    makeFile(path("v/.hidden"), "h");
    Backup backup;
    QCOMPARE(backup.folderToFile(path("v"), path("one.bak"), "V", vaultKey()), 0);
    QCOMPARE(backup.fileToFolder(path("one.bak"), path("r")), 0);
    // Hidden files travel too. The empty folder does not, because only files are packed.
    QCOMPARE(folderBytes(path("r")), folderBytes(path("v")));
    QVERIFY(!QFileInfo::exists(path("r/empty folder")));

    // Cut inside the last record: an error, and no partial file.
    const QByteArray whole = readAll(path("one.bak"));
    // Cutting three bytes from the end lands inside the last record.
    QVERIFY(TestSupport::writeAll(path("cut.bak"), whole.left(whole.size() - 3)));
    QDir(path("r2")).removeRecursively();
    // 5 reports the cut. Files restored before it match the originals byte for byte.
    QCOMPARE(backup.fileToFolder(path("cut.bak"), path("r2")), 5);
    const auto partial = folderBytes(path("r2"));
    QVERIFY(partial.size() < folderBytes(path("v")).size());
    for (auto it = partial.begin(); it != partial.end(); ++it)
        QCOMPARE(it.value(), folderBytes(path("v")).value(it.key()));

    // An unreadable file anywhere fails the whole packing and leaves no file.
    QCOMPARE(backup.folderToFile(path("missing"), path("none.bak"), "V", vaultKey()), 1);
    QVERIFY(!QFileInfo::exists(path("none.bak")));
}

void TestBackup::oneFileRefusesUnsafeRecords_data()
{
    QTest::addColumn<QString>("recordPath");
    QTest::newRow("parent") << "/../x";
    QTest::newRow("parent deeper") << "/a/../../x";
    QTest::newRow("dot") << "/a/./b";
    QTest::newRow("double slash") << "//x";
    QTest::newRow("empty") << "";
    QTest::newRow("no leading slash") << "x";
    QTest::newRow("NUL") << QString("/a") + QChar(0) + "b";
    QTest::newRow("through a link") << "/link/x";
}

void TestBackup::oneFileRefusesUnsafeRecords()
{
    QFETCH(QString, recordPath);
    // A one-file header followed by a single record: a path string, then its bytes.
    QByteArray bytes = Backup::makeHeader("V", vaultKey(), masterKey(), false, 0);
    QDataStream out(&bytes, QIODevice::Append);
    out << recordPath << QByteArray("payload");
    QVERIFY(TestSupport::writeAll(path("bad.bak"), bytes));
    QDir().mkpath(path("outside"));
    QDir().mkpath(path("r"));
    // r/link points at a folder outside r, for the "through a link" row.
    QVERIFY(QFile::link(path("outside"), path("r/link")));
    Backup backup;
    // Every path in the rows is refused with 5.
    QCOMPARE(backup.fileToFolder(path("bad.bak"), path("r")), 5);
    QVERIFY(QDir(path("outside")).isEmpty());
    QVERIFY(!QFileInfo::exists(path("x")));
    // Nothing was written through the link, above r or inside it, and only the link remains.
    QCOMPARE(TestSupport::treeListing(path("r")), QStringList{"link/"});
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
