/*
 * Exercises file items stored in a vault. Each item's encrypted copy sits under the vault's
 * physical path in a subfolder named by the first two hex digits of its id, and begins with a
 * 512-byte header, so the current size is the plain size plus 512. Tests drive the item as a
 * device (open, seek, read, write, resize, close) and check that the save flag and modified dates
 * change only on close and then spread upward. Whole-file encrypt and decrypt run directly or
 * through a QELCryptoThread, and failures throw QELException while keeping earlier copies and
 * destinations.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

// File items: where the copy lies, whole-file transfer and random access.
class TestQELFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void physicalPath();
    void openWriteClose();
    void seekAndRead();
    void randomAccessMatchesReference();
    void resize_data();
    void resize();
    void truncatingOpenWritesNewHeader();
    void damagedCopies();
    void readOnlyUseChangesNothing();
    void encryptDirect();
    void failedEncryptionThrows();
    void failedDecryptionKeepsDestination();
    void fileOutsideAVaultIsRefused();
    void workerTransfer();

private:
    QELVault *makeVault();
    QELFile *fileWith(const QByteArray &content);
    QByteArray decrypted(QELFile *f);

    // Shared root for every vault folder, source file and decryption output in the run.
    TestSupport::TempDir m_dir;
    // Recreated by init for each test function and held by the file system singleton, which
    // cleanup empties.
    QELVault *m_vault = nullptr;
    // Console log lines captured by init's sink, so a test can search for an expected message.
    QStringList m_log;
    // Bumped by makeVault, fileWith and decrypted, so each vault folder, source and output gets a
    // name not used before in the run.
    int m_n = 0;
};

void TestQELFile::init()
{
    m_log.clear();
    // Routes logger output into m_log; cleanup resets the sink to an empty function so later tests
    // stop writing into this object.
    QELLogger::setConsoleSink([this](const QByteArray &l) { m_log << QString::fromLatin1(l); });
    m_vault = makeVault();
}

void TestQELFile::cleanup()
{
    // Removes every vault from the singleton so items from one test never reach the next.
    QELFileSystem::getInstance()->removeAll();
    QELLogger::setConsoleSink({});
}

QELVault *TestQELFile::makeVault()
{
    // Folders v1, v2, ... under the temp dir give each vault its own empty physical folder.
    const QString folder = m_dir.path() + "/v" + QString::number(++m_n);
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("V", folder, QELCipherAES512, QELKey()));
    // Stopping the heartbeat timer keeps it from firing during the test; the vault is then flagged
    // loaded by hand.
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

QELFile *TestQELFile::fileWith(const QByteArray &content)
{
    const QString src = m_dir.file(QString("src%1").arg(++m_n));
    TestSupport::writeAll(src, content);
    // The encrypt call below writes the source content into the item's encrypted copy, so tests
    // can read it back through the item.
    auto *f = static_cast<QELFile *>(m_vault->addFile(src));
    f->encrypt(src);
    return f;
}

QByteArray TestQELFile::decrypted(QELFile *f)
{
    const QString out = m_dir.file(QString("out%1").arg(++m_n));
    // Decrypts into a fresh output file and returns its bytes; tests compare item content through
    // this.
    f->decrypt(out);
    return TestSupport::readAll(out);
}

void TestQELFile::physicalPath()
{
    const QString src = m_dir.file("a.txt");
    TestSupport::writeAll(src, "x");
    auto *f = new QELFile(m_vault, src);
    // With this id the copy is expected in subfolder "6b", the id's first two hex digits, under a
    // name made of all 32 hex digits without braces or dashes.
    f->SetId(QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    QCOMPARE(f->getFullPhysicalFileName(),
             m_vault->getFullPhysicalVaultPath() + "/6b/6ba7b8109dad11d180b400c04fd430c8");
    delete f;
    // Adding with a source path creates the shard folder and takes the source's modification time.
    auto *g = static_cast<QELFile *>(m_vault->addFile(src));
    QVERIFY(QFileInfo(g->getFullPhysicalFileName()).absoluteDir().exists());
    QCOMPARE(g->GetModifiedDate(), FileUtils::modified(src));
    // No vault: no path.
    QELFolder *loose = new QELFolder(nullptr, "loose");
    auto *h = static_cast<QELFile *>(loose->addFile());
    QVERIFY(h->getFullPhysicalFileName().isEmpty());
    // Opening such an item returns false rather than throwing.
    QVERIFY(!h->open(QIODevice::ReadWrite));
    delete loose;
    // An item needs a parent; constructing one with none throws.
    QVERIFY_EXCEPTION_THROWN(QELFile(nullptr), QELException);
}

void TestQELFile::openWriteClose()
{
    auto *folder = static_cast<QELItemContainer *>(m_vault->addFolder("d"));
    auto *f = static_cast<QELFile *>(folder->addFile());
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    f->SetModifiedDate(old);
    // Opening a new item creates its copy holding only the 512-byte header.
    QVERIFY(f->open(QIODevice::ReadWrite));
    const QString copy = f->getFullPhysicalFileName();
    QCOMPARE(QFileInfo(copy).size(), qint64(512));
    QVERIFY(f->seek(0));
    char data[] = "0123456789";
    // Writes use content positions: 10 bytes make the copy 522 bytes (512 + 10) and the plain size
    // 10.
    QCOMPARE(f->write(data, 10), qint64(10));
    QCOMPARE(QByteArray(data, 10), QByteArray("0123456789")); // caller's bytes untouched
    QCOMPARE(f->GetCurrentSize(), quint64(522));
    QCOMPARE(f->GetOriginalSize(), quint64(10));
    // Nothing is flagged or re-dated while the file stays open; close is where the change is
    // recorded.
    QVERIFY(!m_vault->isSaveNeeded());
    QCOMPARE(f->GetModifiedDate(), old);
    const QDateTime before = QDateTime::currentDateTime();
    f->close();
    QVERIFY(m_vault->isSaveNeeded());
    QVERIFY(f->GetModifiedDate() >= before);
    // The date set on close spreads to the parent folder, the vault and the file system root.
    QCOMPARE(folder->GetModifiedDate(), f->GetModifiedDate());
    QCOMPARE(m_vault->GetModifiedDate(), f->GetModifiedDate());
    QCOMPARE(QELFileSystem::getInstance()->GetModifiedDate(), f->GetModifiedDate());
    QCOMPARE(decrypted(f), QByteArray("0123456789"));
}

void TestQELFile::seekAndRead()
{
    QByteArray content(1000, 0);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31);
    QELFile *f = fileWith(content);
    QVERIFY(f->open(QIODevice::ReadWrite));
    QVERIFY(f->seek(100));
    QCOMPARE(f->pos(), qint64(100));
    char buf[5];
    QCOMPARE(f->read(buf, 5), qint64(5));
    // decrypted() reads the whole copy while the item is still open; its slice at 100 must match
    // what read returned.
    QCOMPARE(QByteArray(buf, 5), decrypted(f).mid(100, 5));
    f->close();
}

void TestQELFile::randomAccessMatchesReference()
{
    // Fixed seed, so a failing sequence of operations repeats on every run.
    QRandomGenerator rng(12345);
    QByteArray reference(70000, 0);
    for (char &c : reference)
        c = char(rng.bounded(256));
    QELFile *f = fileWith(reference);
    QVERIFY(f->open(QIODevice::ReadWrite));
    for (int step = 0; step < 300; ++step) {
        // Ops 0-3 write, 4-7 read, 8 resizes, 9 closes and reopens; each step is checked against
        // the in-memory reference.
        const int op = rng.bounded(10);
        if (op < 4) {
            // Starting up to 3000 bytes past the end makes some writes begin beyond EOF, leaving a
            // gap.
            const int at = rng.bounded(reference.size() + 3000);
            QByteArray data(rng.bounded(1, 20000), 0);
            for (char &c : data)
                c = char(rng.bounded(256));
            QVERIFY(f->seek(quint64(at)));
            QCOMPARE(f->write(data.data(), uint(data.size())), qint64(data.size()));
            if (at > reference.size())
                reference.append(QByteArray(at - reference.size(), 0)); // a gap reads as zeros
            reference.replace(at, data.size(), data);
        } else if (op < 8) {
            const int at = rng.bounded(reference.size() + 10);
            const int len = rng.bounded(1, 30000);
            QByteArray buf(len, 0);
            QVERIFY(f->seek(quint64(at)));
            const qint64 n = f->read(buf.data(), uint(len));
            // Expected count is the bytes left after at, clamped to 0..len: with 70000 bytes, at
            // 69990 and len 50 give 10; at past the end gives 0.
            QCOMPARE(n, qint64(qMax(0, qMin(len, reference.size() - at))));
            QCOMPARE(buf.left(int(n)), reference.mid(at, int(n)));
        } else if (op == 8) {
            const int to = rng.bounded(reference.size() + 5000);
            // Resize grows with zeros or truncates, and the reference is changed the same way.
            QVERIFY(f->resize(quint64(to)));
            if (to > reference.size())
                reference.append(QByteArray(to - reference.size(), 0));
            else
                reference.truncate(to);
        } else {
            f->close();
            // Reopening must keep everything written so far.
            QVERIFY(f->open(QIODevice::ReadWrite));
        }
        // Plain size must track the reference after every operation, not only at the end.
        QCOMPARE(f->GetOriginalSize(), quint64(reference.size()));
    }
    f->close();
    // After all 300 steps the full decrypted content must equal the reference byte for byte.
    QCOMPARE(decrypted(f), reference);
}

void TestQELFile::resize_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("opened");
    // Columns: length of the initial 'a' content, target plain size, and whether the item is open
    // during the resize.
    QTest::newRow("to 0 keeps the header") << 100 << 0 << true;
    QTest::newRow("grow never opened") << 0 << 20 << false;
    QTest::newRow("grow open") << 10 << 5000 << true;
    QTest::newRow("shrink closed") << 3000 << 7 << false;
    QTest::newRow("grow large closed") << 5 << 200000 << false;
}

void TestQELFile::resize()
{
    QFETCH(int, initial);
    QFETCH(int, target);
    QFETCH(bool, opened);
    const QByteArray content(initial, 'a');
    QELFile *f = fileWith(content);
    if (opened)
        QVERIFY(f->open(QIODevice::ReadWrite));
    // fileWith leaves no pending save; the resize must set one by the time the item is closed.
    QVERIFY(!m_vault->isSaveNeeded());
    QVERIFY(f->resize(quint64(target)));
    // The copy on disk is header plus target: growing 10 to 5000 gives 5512 bytes.
    QCOMPARE(QFileInfo(f->getFullPhysicalFileName()).size(), qint64(512 + target));
    QCOMPARE(f->GetCurrentSize(), quint64(512 + target));
    QCOMPARE(f->GetOriginalSize(), quint64(target));
    if (opened)
        f->close();
    QVERIFY(m_vault->isSaveNeeded());
    QByteArray expected = content.left(target);
    // Keeps the first min(initial, target) bytes and pads with zeros: 3000 to 7 gives 7 'a's, 5 to
    // 200000 gives 5 'a's then 199995 zeros.
    expected.append(QByteArray(target - expected.size(), '\0'));
    QCOMPARE(decrypted(f), expected);
}

void TestQELFile::truncatingOpenWritesNewHeader()
{
    QELFile *f = fileWith("old content");
    const QString copy = f->getFullPhysicalFileName();
    // The first 8 bytes of the copy are the header's IV; a truncating open must write a different
    // one.
    const QByteArray oldIv = TestSupport::readAll(copy).left(8);
    QVERIFY(f->open(QIODevice::ReadWrite | QIODevice::Truncate));
    // Truncate drops the content and leaves only a fresh 512-byte header.
    QCOMPARE(QFileInfo(copy).size(), qint64(512));
    QVERIFY(TestSupport::readAll(copy).left(8) != oldIv);
    char data[] = "new";
    QCOMPARE(f->write(data, 3), qint64(3)); // at content position 0, not over the header
    f->close();
    QVERIFY(m_vault->isSaveNeeded());
    QCOMPARE(decrypted(f), QByteArray("new"));
}

void TestQELFile::damagedCopies()
{
    auto *f = static_cast<QELFile *>(m_vault->addFile());
    const QString copy = f->getFullPhysicalFileName();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // A 100-byte copy is shorter than the 512-byte header, so no valid header can be read from it.
    TestSupport::writeAll(copy, QByteArray(100, 'x'));
    QVERIFY(!f->open(QIODevice::ReadWrite));
    // The refusal is logged through the sink installed in init.
    QVERIFY(!m_log.filter("Something wrong here, no valid header found").isEmpty());
    QVERIFY(!f->isOpen());
    // A missing copy opened for reading cannot be made.
    auto *g = static_cast<QELFile *>(m_vault->addFile());
    // A read-only open does not create the missing copy; it throws instead of returning false.
    QVERIFY_EXCEPTION_THROWN(g->open(QIODevice::ReadOnly), QELException);
    QVERIFY_EXCEPTION_THROWN(g->decrypt(m_dir.file("nothing")), QELException);
}

void TestQELFile::readOnlyUseChangesNothing()
{
    QELFile *f = fileWith("content");
    const QDateTime d(QDate(2005, 5, 5), QTime(5, 5));
    f->SetModifiedDate(d);
    QVERIFY(f->open(QIODevice::ReadWrite)); // the drive opens reads like this
    QVERIFY(f->seek(0));
    char buf[7];
    QCOMPARE(f->read(buf, 7), qint64(7));
    f->close();
    // Reading alone neither re-dates the item nor flags the vault for saving.
    QCOMPARE(f->GetModifiedDate(), d);
    QVERIFY(!m_vault->isSaveNeeded());
}

void TestQELFile::encryptDirect()
{
    const QString src = m_dir.file("old.txt");
    TestSupport::writeAll(src, "hello");
    const QDateTime d(QDate(2010, 6, 1), QTime(12, 0, 0));
    // The source's modification time is set explicitly; 0 means success.
    QCOMPARE(FileUtils::setModificationTime(src, d), 0);
    auto *folder = static_cast<QELItemContainer *>(m_vault->addFolder("f"));
    auto *item = static_cast<QELFile *>(folder->addFile(src));
    item->encrypt(src);
    QCOMPARE(item->GetOriginalSize(), quint64(5));
    // 517 is the 512-byte header plus the 5 bytes of "hello".
    QCOMPARE(item->GetCurrentSize(), quint64(517));
    // Encryption takes the source file's modification time, not the current time, and spreads it
    // to the folder and the root.
    QCOMPARE(item->GetModifiedDate(), d);
    QCOMPARE(folder->GetModifiedDate(), d);
    QCOMPARE(QELFileSystem::getInstance()->GetModifiedDate(), d);
    QVERIFY_EXCEPTION_THROWN(item->encrypt(m_dir.file("missing")), QELException);

    // Decrypting replaces an existing destination and gives it the item's date.
    const QString out = m_dir.file("out.txt");
    TestSupport::writeAll(out, "something else entirely");
    item->decrypt(out);
    QCOMPARE(TestSupport::readAll(out), QByteArray("hello"));
    QCOMPARE(FileUtils::modified(out), d);
}

void TestQELFile::failedDecryptionKeepsDestination()
{
    QELFile *f = fileWith("vault content");
    // Damage the header of the encrypted copy so decryption fails.
    const QString copy = f->getFullPhysicalFileName();
    QByteArray bytes = TestSupport::readAll(copy);
    // Zeroing the first 16 bytes wipes the IV, version, cipher, time and name length fields.
    bytes.replace(0, 16, QByteArray(16, '\0'));
    QVERIFY(TestSupport::writeAll(copy, bytes));

    const QString out = m_dir.file("keep.txt");
    QVERIFY(TestSupport::writeAll(out, "the user's own file"));
    QVERIFY_EXCEPTION_THROWN(f->decrypt(out), QELException);
    QCOMPARE(TestSupport::readAll(out), QByteArray("the user's own file"));
    // No temporary file, hidden or not, may remain in the directory after the failed decryption.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList() << ".*tmp*" << "*tmp*",
                                          QDir::Files | QDir::Hidden),
             QStringList());
}

void TestQELFile::fileOutsideAVaultIsRefused()
{
    // A file item that belongs to no vault has no key: encrypting it must
    // fail loudly, never return as if the content were stored.
    const QString src = m_dir.file("orphan.txt");
    QVERIFY(TestSupport::writeAll(src, "orphan"));
    QELFile orphan(QELFileSystem::getInstance()); // below the vault list, in no vault
    QVERIFY_EXCEPTION_THROWN(orphan.encrypt(src), QELException);
    // The worker path must refuse the orphan as well.
    QELCryptoThread worker;
    QVERIFY_EXCEPTION_THROWN(orphan.encrypt(src, &worker), QELException);
}

void TestQELFile::failedEncryptionThrows()
{
    QELFile *f = fileWith("first version");
    const QString copy = f->getFullPhysicalFileName();
    const QByteArray before = TestSupport::readAll(copy);
    const QString src = m_dir.file("big");
    TestSupport::writeAll(src, QByteArray(20000, 'b'));
    bool threw = false;
    {
        // While this limit object is in scope the 20000-byte source cannot be stored; the braces
        // close the scope before the checks run.
        TestSupport::FileSizeLimit limit(4096);
        try {
            f->encrypt(src);
        } catch (const QELException &e) {
            threw = true;
            QCOMPARE(e.message(), QString("Encryption failed."));
        }
    }
    QVERIFY(threw);
    // 13 is the length of "first version": the item keeps its old plain size.
    QCOMPARE(f->GetOriginalSize(), quint64(13));
    QCOMPARE(TestSupport::readAll(copy), before); // the old copy is whole
    // Only the old copy remains in its shard folder, with no partial file left beside it.
    QCOMPARE(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files).size(), 1);
}

void TestQELFile::workerTransfer()
{
    QELCryptoThread worker;
    const QString src = m_dir.file("w.txt");
    TestSupport::writeAll(src, QByteArray(100000, 'w'));
    auto *f = static_cast<QELFile *>(m_vault->addFile(src));
    // A null worker throws instead of falling back to direct encryption.
    QVERIFY_EXCEPTION_THROWN(f->encrypt(src, nullptr), QELException);
    f->encrypt(src, &worker);
    QCOMPARE(f->GetOriginalSize(), quint64(100000));
    const QString out = m_dir.file("w.out");
    f->decrypt(out, &worker);
    QCOMPARE(TestSupport::readAll(out), QByteArray(100000, 'w'));

    const QString big = m_dir.file("w2.txt");
    TestSupport::writeAll(big, QByteArray(50000, 'x'));
    bool threw = false;
    {
        TestSupport::FileSizeLimit limit(4096);
        try {
            f->encrypt(big, &worker);
        } catch (const QELException &) {
            threw = true;
        }
    }
    QVERIFY(threw);
    // The failed worker encryption leaves the earlier 100000-byte content in place and readable.
    QCOMPARE(f->GetOriginalSize(), quint64(100000));
    QCOMPARE(decrypted(f), QByteArray(100000, 'w'));
}

QTEST_GUILESS_MAIN(TestQELFile)
#include "tst_qelfile.moc"
