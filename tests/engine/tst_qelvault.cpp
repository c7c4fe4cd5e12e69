/*
 * Qt Test cases for QELVault: saving and loading its encrypted index, the version file, path
 * lookups, file creation, the heartbeat that defers saves, and mounting through a drive worker.
 * makeVault registers each vault in the QELFileSystem singleton under its own folder, stops its
 * heartbeat timer and marks it loaded, so the heartbeat runs only when a test calls it. init
 * installs a clock that returns fakeNow, letting tests step time by hand; cleanup removes every
 * vault and resets the clock, random source, worker factory and mount type. File size limits,
 * swapped descriptors and held locks force the failures whose aftermath the tests check.
 */
#include <QtTest>

#include <QDataStream>
#include <QDirIterator>
#include <QThread>
#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/qelexception.h"
#include "engine/qelcontainerio.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptofile.h"
#include "engine/qeldriveworker.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

namespace
{
// Clock value in milliseconds (1000 is one second) while init's clock is installed.
qint64 fakeNow = 0;

// Every byte is 0x11 and success is reported, so an index saved with it is reproducible for the
// golden fixture.
int fixedRandom(unsigned char *buf, int len)
{
    memset(buf, 0x11, size_t(len));
    return 1;
}

// Bytes seed, seed + 1, ... seed + 127; fixedKey(1) differs from fixedKey() in every byte and
// serves as a wrong key.
QELKey fixedKey(char seed = 0)
{
    QByteArray b(128, 0);
    for (int i = 0; i < 128; ++i)
        b[i] = char(i + seed);
    return QELKey::fromBytes(b);
}

// A drive worker that records what the vault asks of it.
struct FakeWorker : QELDriveWorker {
    // Static because the vault creates workers through the factory, which leaves the test no
    // pointer to read them from.
    static QStringList calls;
    // Reports a mount point back, so the test can see the vault was given one.
    int mountDir(QELVault *v) override
    {
        calls << "mount";
        v->setFUSEMountPoint("/media/vault");
        return 0;
    }
    int unmount() override
    {
        calls << "unmount";
        return 0;
    }
    void run() override {}
};
QStringList FakeWorker::calls;
} // namespace

class TestQELVault : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip();
    void goldenEmptyIndex();
    void loadFailures_data();
    void loadFailures();
    void truncatedIndexFails();
    void unusableNamesAreLeftOutOneByOne();
    void damagedDates_data();
    void damagedDates();
    void readErrorIsNoEmptyIndex();
    void staleTemporarySiblingsGo();
    void versionFileOnAFullDisk();
    void failedSaveKeepsOldIndex();
    void renamedVaultSavesNewName();
    void heartbeat();
    void unloadSavesPending();
    void markingNeverWaitsForASave();
    void versionFile();
    void lookups();
    void createFileCodes();
    void driveWorker();
    void canDelete();

private:
    QELVault *makeVault(const QString &name, const QELKey &key = fixedKey());
    void writeIndex(QELVault *v, const QByteArray &records, unsigned version = 1);

    TestSupport::TempDir m_dir;
    int m_n = 0;
};

void TestQELVault::init()
{
    fakeNow = 100000;
    QELVault::setClock([] { return fakeNow; });
    // Mount type 0 creates no drive worker, as driveWorker checks.
    MainWindowState::mountType = 0;
}

void TestQELVault::cleanup()
{
    // Vaults stay in the singleton across test functions, so each case's vaults are removed here.
    QELFileSystem::getInstance()->removeAll();
    QELVault::setClock({});
    QELCrypto::setRandomSource(nullptr);
    QELDriveWorker::setFactory({});
    MainWindowState::mountType = 0;
}

QELVault *TestQELVault::makeVault(const QString &name, const QELKey &key)
{
    // The counter gives folders v1, v2, ... so vaults in one test never share an index.
    const QString folder = m_dir.path() + "/v" + QString::number(++m_n);
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault(name, folder, QELCipherAES512, key));
    // A running timer would fire real heartbeats; tests call heartbeat themselves.
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

// Writes an index whose header is the vault's and whose records follow.
void TestQELVault::writeIndex(QELVault *v, const QByteArray &records, unsigned version)
{
    // A version other than 1 lets a test write a container newer than the loader accepts.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << qint32(3) << v->GetName() << QDateTime::currentDateTime()
        << QDateTime::currentDateTime();
    payload += records;
    QELCryptoFile f(v->getVaultIdxFileName());
    QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, v->cipher, v->key, version), 0);
    QCOMPARE(f.write(payload), qint64(payload.size()));
    QVERIFY(f.commit());
}

// One index record: class, parent path, name, a new id, two zero sizes and two dates. Class 1 is a
// file and 2 a folder, as the load cases show, and a parent path begins with the vault's name.
static QByteArray record(qint32 cls, const QString &parent, const QString &name)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << cls << parent << name << QUuid::createUuid() << qint64(0) << qint64(0)
        << QDateTime::currentDateTime() << QDateTime::currentDateTime();
    return b;
}

// A record whose two dates are given as raw stream bytes.
static QByteArray recordWithDates(qint32 cls, const QString &parent, const QString &name,
                                  const QByteArray &dates)
{
    // The sizes 7 and 519 precede the dates, so reading 7 back shows that the fields before a bad
    // date were read in order.
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << cls << parent << name << QUuid::createUuid() << qint64(7) << qint64(519);
    return b + dates;
}

// Saves a nested tree, unloads, reloads and compares: the id, a size of 5 << 32 = 21474836480 that
// needs more than 32 bits, the dates, the vault type and nesting three levels deep must all
// survive.
void TestQELVault::roundTrip()
{
    QELVault *v = makeVault("Private");
    v->vaultType = QELVaultLocalDisk;
    auto *taxes = static_cast<QELItemContainer *>(v->addFolder("Taxes"));
    QELItem *f = taxes->addFile("/x/2014.pdf");
    f->SetOriginalSize(5ULL << 32);
    f->SetCurrentSize((5ULL << 32) + 512);
    const QDateTime d(QDate(2014, 3, 1), QTime(10, 0));
    f->SetCreatedDate(d);
    f->SetModifiedDate(d);
    auto *deep = static_cast<QELItemContainer *>(taxes->addFolder("Deep"));
    deep->addFolder("Deeper");
    v->addFile("/x/top.txt");
    const QUuid fid = f->GetId();
    QCOMPARE(v->save(), 0);

    v->unload();
    QCOMPARE(v->getItemCount(), 0);
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->load(), 0);
    QVERIFY(v->isLoaded());
    QCOMPARE(v->vaultType, QELVaultLocalDisk);
    QELItem *back = v->findItem("/Taxes/2014.pdf");
    QVERIFY(back);
    QCOMPARE(back->GetId(), fid);
    QCOMPARE(back->GetOriginalSize(), 5ULL << 32);
    QCOMPARE(back->GetModifiedDate(), d);
    QVERIFY(v->findItem("/Taxes/Deep/Deeper"));
    QVERIFY(v->findItem("/top.txt"));
    QCOMPARE(v->getVaultItemCount(), 2);
    // No temporary file is left beside the index.
    QCOMPARE(QDir(v->getFullPhysicalVaultPath()).entryList(QDir::Files), QStringList{"index.dat"});
}

// With fixedRandom and fixed dates the saved file is deterministic and must equal the fixture byte
// for byte; the decrypted payload of an empty vault is only the header, with no records.
void TestQELVault::goldenEmptyIndex()
{
    QELCrypto::setRandomSource(fixedRandom);
    QELVault *v = makeVault("V");
    v->vaultType = QELVaultLocalDisk;
    const QDateTime d(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::LocalTime);
    v->SetCreatedDate(d);
    v->SetModifiedDate(d);
    QCOMPARE(v->save(), 0);
    const QByteArray file = TestSupport::readAll(v->getVaultIdxFileName());
    QCOMPARE(file.toHex(), TestSupport::hexFixture("index_empty_vault.hex").toHex());
    // The plain payload: type, name, two dates.
    QByteArray payload;
    // QELContainerIO::read decrypts the whole container into payload with the vault's key.
    QCOMPARE(QELContainerIO::read(v->getVaultIdxFileName(), v->key, &payload), 0);
    QCOMPARE(payload.toHex(), QByteArray("00000003"
                                         "000000020056"
                                         "0000000000258560"
                                         "0187fba8"
                                         "00"
                                         "0000000000258560"
                                         "0187fba8"
                                         "00"));
}

// Each row follows a valid folder and file with one record the loader must reject with this
// message: class 3 is neither file nor folder, and a record may not sit under a file or under a
// folder that does not exist.
void TestQELVault::loadFailures_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("message");
    QTest::newRow("class 3") << record(3, "Private", "x") << "Invalid class name in archive.";
    QTest::newRow("parent is a file")
        << record(1, "Private", "a.txt") + record(1, "Private/a.txt", "b")
        << "Invalid parent path in archive.";
    QTest::newRow("missing parent")
        << record(2, "Private/nope", "b") << "Invalid parent path in archive.";
}

// A failing load throws, drops every item already read (the valid ok folder too), stays unloaded
// and keeps the vault's name.
void TestQELVault::loadFailures()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, message);
    QELVault *v = makeVault("Private");
    writeIndex(v, record(2, "Private", "ok") + record(1, "Private/ok", "f") + records);
    v->unload();
    try {
        v->load();
        QFAIL("no exception");
    } catch (const QELException &e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(v->getItemCount(), 0);
    QVERIFY(!v->isLoaded());
    QCOMPARE(v->GetName(), QString("Private"));
}

// A name that cannot be one path component costs that item (and what lies
// in it) only; a tab is a valid name.
void TestQELVault::unusableNamesAreLeftOutOneByOne()
{
    // Dropped: "..", a name with a slash, the empty name and one with a NUL, plus every record
    // under the dropped ".." folder, down to deeper's x. Kept at the top: ok and the tab name; ok
    // keeps both f and g, with g coming after all the rejects.
    QELVault *v = makeVault("Private");
    writeIndex(v, record(2, "Private", "ok") + record(1, "Private/ok", "f") +
                      record(1, "Private", "tab\there") + record(2, "Private", "..") +
                      record(1, "Private/..", "escaped") + record(2, "Private/..", "deeper") +
                      record(1, "Private/../deeper", "x") + record(1, "Private", "a/b") +
                      record(1, "Private", QString()) +
                      record(1, "Private", QString("n") + QChar(0) + "ul") +
                      record(1, "Private/ok", "g"));
    v->unload();
    QCOMPARE(v->load(), 0);
    QVERIFY(v->isLoaded());
    QStringList names;
    for (int i = 0; i < v->getItemCount(); ++i)
        names << v->getItemAt(i)->GetName();
    names.sort();
    QCOMPARE(names, (QStringList{"ok", "tab\there"}));
    auto *ok = qobject_cast<QELItemContainer *>(v->getItem("/ok"));
    QVERIFY(ok);
    QCOMPARE(ok->getItemCount(), 2);
    // A damaged record still fails the whole load: the stream is lost after it.
    writeIndex(v, record(2, "Private", "..") + record(1, "Private/nope", "b"));
    v->unload();
    QVERIFY_EXCEPTION_THROWN(v->load(), QELException);
}

// Each created value is raw stream bytes: an 8-byte day, a 4-byte time of day, then a time-spec
// byte followed by an offset or zone id where the spec needs one. Rows marked true must read as a
// null date, not fail the load.
void TestQELVault::damagedDates_data()
{
    QTest::addColumn<QByteArray>("created"); // raw stream bytes
    QTest::addColumn<bool>("isNull");
    const QByteArray day = QByteArray::fromHex("0000000000258b15"); // 2024-05-06
    const QByteArray noon = QByteArray::fromHex("02932e00");
    QTest::newRow("local time") << day + noon + QByteArray::fromHex("00") << false;
    QTest::newRow("UTC") << day + noon + QByteArray::fromHex("01") << false;
    QTest::newRow("offset +1h") << day + noon + QByteArray::fromHex("0200000e10") << false;
    QTest::newRow("null") << QByteArray::fromHex("8000000000000000ffffffff00") << true;
    QTest::newRow("time-spec byte 0x7f") << day + noon + QByteArray::fromHex("7f") << true;
    QTest::newRow("time-spec byte 0xff") << day + noon + QByteArray::fromHex("ff") << true;
    QTest::newRow("25 hours") << day + QByteArray::fromHex("055d4a8000") << true;
    QTest::newRow("offset of 3 days") << day + noon + QByteArray::fromHex("020003f480") << true;
    QTest::newRow("Julian day far out")
        << QByteArray::fromHex("7000000000000000") + noon + QByteArray::fromHex("00") << true;
    QTest::newRow("unknown time zone") // the zone id "No/Z"
        << day + noon +
               QByteArray::fromHex("03"
                                   "00000008"
                                   "004e006f002f005a")
        << true;
}

// A date that is no real date reads as none and the record stays; the save
// that follows (the heartbeat's, or Lock's) writes it back without harm.
void TestQELVault::damagedDates()
{
    // modified is a valid date in every row and b.txt follows, so a count of 2 and the expected
    // modified date show the stream stays aligned after a bad created date; the null result must
    // also survive a save and reload.
    QFETCH(QByteArray, created);
    QFETCH(bool, isNull);
    const QByteArray modified = QByteArray::fromHex("0000000000258b1502932e0000");
    QELVault *v = makeVault("Private");
    writeIndex(v, recordWithDates(1, "Private", "a.txt", created + modified) +
                      record(1, "Private", "b.txt"));
    v->unload();
    QCOMPARE(v->load(), 0);
    QCOMPARE(v->getItemCount(), 2);
    QELItem *a = v->getItem("/a.txt");
    QVERIFY(a);
    QCOMPARE(a->GetCreatedDate().isNull(), isNull);
    QCOMPARE(a->GetModifiedDate(), QDateTime(QDate(2024, 5, 6), QTime(12, 0), Qt::LocalTime));
    QCOMPARE(a->GetOriginalSize(), quint64(7));
    QCOMPARE(v->save(), 0);
    v->unload();
    QCOMPARE(v->load(), 0);
    QCOMPARE(v->getItem("/a.txt")->GetCreatedDate().isNull(), isNull);
}

// A read that fails inside the container is a read error, never an empty
// (and so damaged) index.
void TestQELVault::readErrorIsNoEmptyIndex()
{
    // dup2 puts the directory under the same handle number the file object already uses; the check
    // is that readFailed, not just an empty result, reports the failure.
    QELVault *v = makeVault("Private");
    writeIndex(v, record(2, "Private", "ok"));
    QELCryptoFile file(v->getVaultIdxFileName());
    QELCipher cipher = QELCipherNone;
    unsigned version = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, v->key, &version), 0);
    // The open file's descriptor now reads a folder: every read fails (EISDIR).
    const int folder = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folder >= 0);
    QVERIFY(::dup2(folder, file.handle()) >= 0);
    ::close(folder);
    QVERIFY(file.readAll().isEmpty());
    QVERIFY(file.readFailed());
    file.close();
}

// A save interrupted by a crash left its temporary sibling: the next save
// of that file removes it, and only siblings no live writer holds.
void TestQELVault::staleTemporarySiblingsGo()
{
    // Stale siblings here are a dot, the index name, a hex middle such as 0badc0de, and .tmp; a
    // non-hex middle, the version file's prefix or a missing leading dot keep a file.
    QELVault *v = makeVault("Private");
    QCOMPARE(v->save(), 0);
    const QString folder = v->getFullPhysicalVaultPath();
    const QStringList stale = {".index.dat.0badc0de.tmp", ".index.dat.12345678.tmp"};
    for (const QString &name : stale)
        QVERIFY(TestSupport::makeFile(folder + "/" + name, "half an index"));
    // Not of our naming pattern, or another file's: kept.
    const QStringList kept = {".index.dat.xyz.tmp", ".version.dat.0badc0de.tmp",
                              "index.dat.0badc0de.tmp"};
    for (const QString &name : kept)
        QVERIFY(TestSupport::makeFile(folder + "/" + name, "other"));
    // One that a writer holds is alive.
    const QString held = folder + "/.index.dat.aaaaaaaa.tmp";
    QVERIFY(TestSupport::makeFile(held, "being written"));
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // A non-blocking exclusive flock taken here and kept until after the save stands for a live
    // writer; the save must leave that file alone.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

    v->addFolder("new");
    QCOMPARE(v->save(), 0);
    ::close(fd);
    for (const QString &name : stale)
        QVERIFY2(!QFileInfo::exists(folder + "/" + name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFileInfo::exists(folder + "/" + name), qPrintable(name));
    QVERIFY(QFileInfo::exists(held));
}

// version.dat on a disk that fills at its last bytes: reported, old file kept.
void TestQELVault::versionFileOnAFullDisk()
{
    // The longer name makes the new content differ from the old, so an intact file shows the old
    // bytes were kept rather than partly overwritten.
    QELVault *v = makeVault("Private");
    QCOMPARE(v->saveVaultVersion(), 0);
    const QByteArray before = TestSupport::readAll(v->getVaultVersionFileName());
    v->SetName("A much longer name that no longer fits");
    {
        TestSupport::FileSizeLimit limit(20);
        QCOMPARE(v->saveVaultVersion(), 1);
    }
    QCOMPARE(TestSupport::readAll(v->getVaultVersionFileName()), before);
}

// Cutting 3 bytes off the encrypted index makes load throw and leave nothing loaded.
void TestQELVault::truncatedIndexFails()
{
    QELVault *v = makeVault("Private");
    for (int i = 0; i < 20; ++i)
        v->addFolder(QString("folder %1").arg(i));
    QCOMPARE(v->save(), 0);
    v->unload();

    const QString idx = v->getVaultIdxFileName();
    const QByteArray whole = TestSupport::readAll(idx);
    QVERIFY(TestSupport::writeAll(idx, whole.left(whole.size() - 3)));
    QVERIFY_EXCEPTION_THROWN(v->load(), QELException);
    QCOMPARE(v->getItemCount(), 0);
    QVERIFY(!v->isLoaded());

    // Other failures report codes and change nothing.
    QVERIFY(TestSupport::writeAll(idx, whole));
    // With the wrong key, load returns 12, and with no file it returns 1; neither case throws or
    // loads anything.
    v->key = fixedKey(1);
    QCOMPARE(v->load(), 12);
    QCOMPARE(v->getItemCount(), 0);
    QVERIFY(!v->isLoaded());
    v->key = fixedKey();
    QFile::remove(idx);
    QCOMPARE(v->load(), 1);

    // A newer container version.
    v->setLoaded(true);
    writeIndex(v, QByteArray(), 2);
    v->setLoaded(false);
    try {
        v->load();
        QFAIL("no exception");
    } catch (const QELException &e) {
        QCOMPARE(e.message(),
                 QString("This archive was created with a newer version and cannot be loaded."));
    }
    QVERIFY(!v->isLoaded());
}

// 300 folders push the index past 8192 bytes, twice the 4096-byte limit, so the save cannot
// finish: it returns 1, the old index stays byte-identical and no temporary file is left.
void TestQELVault::failedSaveKeepsOldIndex()
{
    QELVault *v = makeVault("Private");
    for (int i = 0; i < 300; ++i)
        v->addFolder(QString("folder number %1").arg(i));
    QCOMPARE(v->save(), 0);
    const QByteArray before = TestSupport::readAll(v->getVaultIdxFileName());
    QVERIFY(before.size() > 8192);
    v->addFolder("one more");
    int r = 0;
    {
        TestSupport::FileSizeLimit limit(4096);
        r = v->save();
    }
    QCOMPARE(r, 1);
    QCOMPARE(TestSupport::readAll(v->getVaultIdxFileName()), before);
    QCOMPARE(QDir(v->getFullPhysicalVaultPath()).entryList(QDir::Files), QStringList{"index.dat"});

    // A vault whose folder is unknown (drive absent) writes nothing anywhere.
    auto *lost = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Lost", QString(), QELCipherAES512, fixedKey()));
    lost->setLoaded(true);
    QCOMPARE(lost->save(), 1);
    QVERIFY(!lost->isAvailable());
    QVERIFY(lost->getVaultIdxFileName().isEmpty());
}

// Renaming via the lower-case "private" finds the vault regardless of case; the saved payload must
// carry the new name in the header and as the first record's parent path, and the file is found
// under it after reload.
void TestQELVault::renamedVaultSavesNewName()
{
    QELVault *v = makeVault("Private");
    v->addFile("/x/a.txt");
    QELFileSystem::getInstance()->renameItem("private", "Secret");
    QCOMPARE(v->save(), 0);
    QByteArray payload;
    QCOMPARE(QELContainerIO::read(v->getVaultIdxFileName(), v->key, &payload), 0);
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_4);
    qint32 type, cls;
    QString name, parentPath;
    QDateTime c, m;
    in >> type >> name >> c >> m >> cls >> parentPath;
    QCOMPARE(name, QString("Secret"));
    QCOMPARE(parentPath, QString("Secret"));
    v->unload();
    QCOMPARE(v->load(), 0);
    QVERIFY(v->findItem("Secret/a.txt"));
}

// tickUntil steps the clock 1000 ms at a time through heartbeat and returns the time the index
// first exists, or -1. Marks at 60000 and 62000 save at 65000, 3 s after the last mark; a mark at
// 66000 saves at 70000, 4 s after it and 5 s after the previous save.
void TestQELVault::heartbeat()
{
    fakeNow = 0;
    QELVault *v = makeVault("Private");
    const QString idx = v->getVaultIdxFileName();
    auto tickUntil = [&](qint64 until) {
        while (fakeNow < until) {
            fakeNow += 1000;
            v->heartbeat();
            if (QFile::exists(idx))
                return fakeNow;
        }
        return qint64(-1);
    };
    fakeNow = 60000; // a long quiet period
    v->setSaveNeeded();
    fakeNow = 62000;
    v->setSaveNeeded();
    QCOMPARE(tickUntil(70000), qint64(65000));
    QVERIFY(!v->isSaveNeeded());

    QFile::remove(idx);
    fakeNow = 66000; // 1 s after the save
    v->setSaveNeeded();
    QCOMPARE(tickUntil(75000), qint64(70000));

    // A failing save is tried again.
    QFile::remove(idx);
    // The folder is kept for restoring later; pointing the vault elsewhere makes the save fail,
    // the mark must survive that, and a tick within 6 s of restoring must save.
    const QString folder = v->getFullPhysicalVaultPath();
    v->setFullPhysicalVaultPath(m_dir.path() + "/missing/folder");
    v->setSaveNeeded();
    fakeNow += 6000;
    v->heartbeat();
    QVERIFY(v->isSaveNeeded());
    v->setFullPhysicalVaultPath(folder);
    QCOMPARE(tickUntil(fakeNow + 6000) > 0, true);
}

// unload writes a pending save at once and clears the mark; a mark set afterwards on the unloaded
// vault must not save, even 60 s later.
void TestQELVault::unloadSavesPending()
{
    QELVault *v = makeVault("Private");
    v->addFolder("x");
    v->setSaveNeeded();
    v->unload();
    QVERIFY(QFile::exists(v->getVaultIdxFileName()));
    QVERIFY(!v->isSaveNeeded());
    QFile::remove(v->getVaultIdxFileName());
    v->setSaveNeeded();
    fakeNow += 60000;
    v->heartbeat();
    QVERIFY(!QFile::exists(v->getVaultIdxFileName()));
}

// setSaveNeeded must return within 150 ms and still set the mark while another thread holds the
// vault, so marking does not wait for that hold to end.
void TestQELVault::markingNeverWaitsForASave()
{
    QELVault *v = makeVault("Private");
    std::atomic<bool> held{false}, release{false};
    QThread *saver = QThread::create([&] {
        v->isLocked(true, -1); // as a long save on a slow drive holds it
        held = true;
        while (!release)
            QThread::msleep(5);
        v->unlockItem();
    });
    saver->start();
    while (!held)
        QThread::msleep(1);
    QElapsedTimer t;
    t.start();
    v->setSaveNeeded(); // the drive thread marks after a write: no code 13
    const qint64 waited = t.elapsed();
    const bool marked = v->isSaveNeeded();
    // The holder is let go before anything is checked, so that a failed
    // check does not leave it holding the vault.
    release = true;
    saver->wait();
    // QThread::create gives a thread without a parent, so it is deleted here once finished.
    delete saver;
    QVERIFY2(waited < 150, qPrintable(QString::number(waited)));
    QVERIFY(marked);
}

// The version file has a fixed layout that must match the hex below. readVaultVersion brings back
// the id, type and cipher but keeps the vault's current name, as Other shows, while getVaultInfo
// reports the stored name V; a local-disk vault's GetVaultType is 3.
void TestQELVault::versionFile()
{
    QELVault *v = makeVault("V");
    const QUuid u("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}");
    v->SetId(u);
    v->vaultType = QELVaultLocalDisk;
    v->cipher = QELCipherAES512;
    QCOMPARE(v->saveVaultVersion(), 0);
    const QByteArray bytes = TestSupport::readAll(v->getFullPhysicalVaultPath() + "/version.dat");
    QCOMPARE(bytes.toHex(), QByteArray("00000001"
                                       "6ba7b8109dad11d180b400c04fd430c8"
                                       "00000003"
                                       "00000003"
                                       "000000020056"));
    v->SetId(QUuid());
    v->vaultType = QELVaultUndefined;
    v->cipher = QELCipherAES128;
    v->SetName("Other");
    QCOMPARE(v->readVaultVersion(), 0);
    QCOMPARE(v->GetId(), u);
    QCOMPARE(v->vaultType, QELVaultLocalDisk);
    QCOMPARE(v->cipher, QELCipherAES512);
    QCOMPARE(v->GetName(), QString("Other"));
    QCOMPARE(v->GetVaultType(), 3);

    // A short version file is an error, for the vault and for the list.
    QVERIFY(TestSupport::writeAll(v->getFullPhysicalVaultPath() + "/version.dat", bytes.left(10)));
    QCOMPARE(v->readVaultVersion(), 1);
    QUuid id;
    QString name;
    QELCipher c = QELCipherAES128;
    QCOMPARE(
        QELFileSystem::getVaultInfo(v->getFullPhysicalVaultPath() + "/version.dat", id, name, c),
        1);
    // A missing file is an error as well.
    QCOMPARE(QELFileSystem::getVaultInfo(m_dir.path() + "/none.dat", id, name, c), 1);
    QVERIFY(TestSupport::writeAll(v->getFullPhysicalVaultPath() + "/version.dat", bytes));
    QCOMPARE(
        QELFileSystem::getVaultInfo(v->getFullPhysicalVaultPath() + "/version.dat", id, name, c),
        0);
    QCOMPARE(id, u);
    QCOMPARE(name, QString("V"));
    QCOMPARE(c, QELCipherAES512);
}

// Lookups ignore case. getItemContainer accepts a trailing slash but no file; getItem takes a file
// or "/" but refuses a trailing slash and a path without the leading one.
void TestQELVault::lookups()
{
    QELVault *v = makeVault("Private");
    auto *taxes = static_cast<QELItemContainer *>(v->addFolder("Taxes"));
    QELItem *pdf = taxes->addFile("/x/2014.pdf");
    QCOMPARE(v->getItemContainer("/"), static_cast<QELItemContainer *>(v));
    QCOMPARE(v->getItemContainer("/Taxes/"), taxes);
    QCOMPARE(v->getItemContainer("/taxes"), taxes);
    QVERIFY(!v->getItemContainer("/Taxes/2014.pdf"));
    QCOMPARE(v->getItem("/Taxes/2014.pdf"), pdf);
    QCOMPARE(v->getItem("/"), static_cast<QELItem *>(v));
    QVERIFY(!v->getItem("/Taxes/"));
    QVERIFY(!v->getItem("Taxes"));
}

// code() returns the QELException code, or 0 if none: 3 for the names a:b and .., 4 for 2014.PDF,
// which differs from an existing file only in case, and 9 for a parent that is a file or absent. A
// success also creates the new file's physical folder, and an unloaded vault gets null instead.
void TestQELVault::createFileCodes()
{
    QELVault *v = makeVault("Private");
    auto *taxes = static_cast<QELItemContainer *>(v->addFolder("Taxes"));
    taxes->addFile("/x/2014.pdf");
    auto code = [&](const QString &folder, const QString &name) {
        try {
            v->createFile(folder, name);
        } catch (const QELException &e) {
            return int(e.code());
        }
        return 0;
    };
    QCOMPARE(code("/Taxes", "a:b"), 3);
    QCOMPARE(code("/Taxes", ".."), 3);
    QCOMPARE(code("/Taxes", "2014.PDF"), 4);
    QCOMPARE(code("/Taxes/2014.pdf", "x"), 9);
    QCOMPARE(code("/Nope", "x"), 9);
    QELItem *made = v->createFile("/Taxes", "new.txt");
    QVERIFY(made);
    QCOMPARE(made->parent, static_cast<QELItem *>(taxes));
    QVERIFY(
        QFileInfo(static_cast<QELFile *>(made)->getFullPhysicalFileName()).absoluteDir().exists());
    v->setLoaded(false);
    QVERIFY(!v->createFile("/", "other.txt"));
}

// mountType decides what setLoaded(true) does: 0 makes no worker; 2 makes FUSE available without
// mounting, yet setLoaded(false) unmounts; 1 mounts at once, and unload then unmounts and ends
// FUSE availability.
void TestQELVault::driveWorker()
{
    FakeWorker::calls.clear();
    QELDriveWorker::setFactory([] { return new FakeWorker; });
    QELVault *v = makeVault("Private"); // mount type 0: no worker
    QVERIFY(!v->hasFUSEAvailable());
    QVERIFY(FakeWorker::calls.isEmpty());
    v->setLoaded(false);

    MainWindowState::mountType = 2;
    v->setLoaded(true);
    QVERIFY(v->hasFUSEAvailable());
    QVERIFY(v->getFUSEMountPoint().isEmpty());
    QVERIFY(FakeWorker::calls.isEmpty());
    v->setLoaded(false);
    QCOMPARE(FakeWorker::calls, QStringList{"unmount"});

    FakeWorker::calls.clear();
    MainWindowState::mountType = 1;
    v->setLoaded(true);
    QCOMPARE(FakeWorker::calls, QStringList{"mount"});
    QCOMPARE(v->getFUSEMountPoint(), QString("/media/vault"));
    v->unload();
    QCOMPARE(FakeWorker::calls, (QStringList{"mount", "unmount"}));
    QVERIFY(!v->hasFUSEAvailable());

    // Without a factory a vault mounts nothing.
    QELDriveWorker::setFactory({});
    v->setLoaded(true);
    QVERIFY(!v->hasFUSEAvailable());
}

// An unloaded vault whose index exists can neither be deleted nor take files; removing the index
// makes it deletable.
void TestQELVault::canDelete()
{
    QELVault *v = makeVault("Private");
    QCOMPARE(v->save(), 0);
    v->setLoaded(false);
    QVERIFY(!v->canDelete());
    QVERIFY(!v->canAddFile());
    QFile::remove(v->getVaultIdxFileName());
    QVERIFY(v->canDelete());
}

QTEST_GUILESS_MAIN(TestQELVault)
#include "tst_qelvault.moc"
