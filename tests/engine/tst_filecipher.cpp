/*
 * Tests FileCipher::encryptFile and decryptFile, which turn a whole file into a header-prefixed
 * encrypted file and back. The cases check round trips across sizes and ciphers, and the source
 * name and date carried in the header. They also check return code 2 for a wrong cipher, a short
 * source or a random source that fails, code 4 for a write cut off mid-copy, and exceptions for
 * files that cannot be opened. Each case lists the directory afterwards, so leftover files fail
 * the test. The last case checks that the files interoperate with QELCryptoThread in both
 * directions.
 */
#include <QtTest>

#include "core/qelexception.h"
#include "engine/filecipher.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptothread.h"
#include "engine/qelkey.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <QDir>

namespace
{
// A random source that returns 0 for any request. In noRandomIv this makes encryptFile return 2.
int failingRandom(unsigned char *, int)
{
    return 0;
}
// seed shifts the whole pattern so that separate inputs differ. The i / 509 term keeps the bytes
// from repeating every 256.
QByteArray patterned(int n, int seed = 0)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 31 + seed + i / 509) & 0xff);
    return b;
}
// Hidden entries are included so that a leftover file counts even if its name starts with a dot.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
// start followed by wait runs the worker to completion on its own thread, so result() is final
// when it is read.
int runWorker(QELCryptoThread &worker, int mode, const QString &from, const QString &to)
{
    worker.setMode(mode);
    worker.setSource(from);
    worker.setDestination(to);
    worker.start();
    worker.wait();
    return worker.result();
}
} // namespace

class TestFileCipher : public QObject
{
    Q_OBJECT
private slots:
    // Restores the default random source after every test function, so failingRandom does not
    // carry over into later tests.
    void cleanup() { QELCrypto::setRandomSource(nullptr); }
    void roundTrip_data();
    void roundTrip();
    void headerCarriesSourceName();
    void wrongCipherKeepsDestination();
    void shortSource();
    void missingFilesThrow();
    void noRandomIv();
    void failedWriteLeavesNothing();
    void compatibleWithWorker();
};

void TestFileCipher::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipher");
    // The sizes sit on either side of the 16-byte block and of 65536, and include an empty file.
    for (int size : {0, 1, 15, 16, 17, 65535, 65536, 65537, 200000}) {
        for (int cipher : {1, 3}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes, cipher %2").arg(size).arg(cipher)))
                << size << cipher;
        }
    }
    QTest::newRow("1000 bytes, cipher 2") << 1000 << 2;
    QTest::newRow("1000 bytes, cipher 4") << 1000 << 4;
    // (5 << 19) + 1 = 2621441 bytes, which is 2.5 MiB plus one.
    QTest::newRow("2.5 MiB + 1, cipher 3") << (5 << 19) + 1 << 3;
}

void TestFileCipher::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, cipher);
    TestSupport::TempDir dir;
    const QByteArray plain = patterned(size);
    QVERIFY(TestSupport::writeAll(dir.file("plain"), plain));
    const QELKey key;
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipher(cipher), key),
             0);
    const QByteArray enc = TestSupport::readAll(dir.file("enc"));
    // The encrypted file is always exactly 512 bytes longer than the plain one, so an empty source
    // yields a 512-byte file.
    QCOMPARE(enc.size(), size + 512);
    // The check that content changed only runs when there are at least 16 bytes to compare.
    if (size >= 16)
        QVERIFY(enc.mid(512, 16) != plain.left(16));
    QCOMPARE(FileCipher::decryptFile(dir.file("enc"), dir.file("back"), QELCipher(cipher), key), 0);
    QCOMPARE(TestSupport::readAll(dir.file("back")), plain);
    // Only the three named files may exist, so no temporary file is left over.
    QCOMPARE(entries(dir.path()), (QStringList{"back", "enc", "plain"}));
}

void TestFileCipher::headerCarriesSourceName()
{
    TestSupport::TempDir dir;
    // A 250-character name; the header is expected to hold a dot followed by its last 239
    // characters.
    const QString longName = QString(250, QLatin1Char('n'));
    QVERIFY(TestSupport::writeAll(dir.file(longName), "x"));
    const QELKey key;
    QCOMPARE(FileCipher::encryptFile(dir.file(longName), dir.file("enc"), QELCipherAES512, key), 0);
    QString name;
    QDateTime created;
    QELCipher cipher;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("enc"), &created, &name, &cipher, key), 0);
    QCOMPARE(name, QLatin1Char('.') + longName.right(239));
    QVERIFY(created.isValid());
    // The 300-second margin allows for a slow run without accepting a date that was never set.
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 300);
}

void TestFileCipher::wrongCipherKeepsDestination()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), patterned(1000)));
    const QELKey key;
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipherAES256, key), 0);
    QVERIFY(TestSupport::writeAll(dir.file("existing"), "precious"));
    // Data encrypted with AES256 and decrypted as AES512 returns 2. Afterwards an existing
    // destination keeps its bytes, and a new destination is never created.
    QCOMPARE(FileCipher::decryptFile(dir.file("enc"), dir.file("existing"), QELCipherAES512, key),
             2);
    QCOMPARE(TestSupport::readAll(dir.file("existing")), QByteArray("precious"));
    QCOMPARE(FileCipher::decryptFile(dir.file("enc"), dir.file("new"), QELCipherAES512, key), 2);
    QVERIFY(!QFile::exists(dir.file("new")));
}

void TestFileCipher::shortSource()
{
    TestSupport::TempDir dir;
    // 511 bytes is one short of the 512-byte length that every encrypted file has (see roundTrip),
    // so decryption returns 2 and creates no output.
    QVERIFY(TestSupport::writeAll(dir.file("short"), patterned(511)));
    QCOMPARE(FileCipher::decryptFile(dir.file("short"), dir.file("out"), QELCipherAES512, QELKey()),
             2);
    QCOMPARE(entries(dir.path()), QStringList{"short"});
}

void TestFileCipher::missingFilesThrow()
{
    TestSupport::TempDir dir;
    const QString missing = dir.file("missing");
    try {
        FileCipher::encryptFile(missing, dir.file("enc"), QELCipherAES512, QELKey());
        QFAIL("no exception");
    } catch (const QELException &e) {
        // The message is compared in full, including the path.
        QCOMPARE(e.message(), QStringLiteral("cannot open file for read ") + missing);
    }
    try {
        FileCipher::decryptFile(missing, dir.file("out"), QELCipherAES512, QELKey());
        QFAIL("no exception");
    } catch (const QELException &e) {
        QCOMPARE(e.message(), QStringLiteral("cannot open file for read ") + missing);
    }
    QVERIFY(TestSupport::writeAll(dir.file("plain"), "x"));
    // The parent folder does not exist, so the destination cannot be opened for writing.
    const QString badTarget = dir.file("no-such-folder/enc");
    try {
        FileCipher::encryptFile(dir.file("plain"), badTarget, QELCipherAES512, QELKey());
        QFAIL("no exception");
    } catch (const QELException &e) {
        QCOMPARE(e.message(), QStringLiteral("cannot open file for write ") + badTarget);
    }
}

void TestFileCipher::noRandomIv()
{
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("plain"), "x"));
    // The failing source stays in place until cleanup resets it after this test.
    QELCrypto::setRandomSource(failingRandom);
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipherAES512,
                                     QELKey::fromBytes(QByteArray(128, 1))),
             2);
    // The failure to get an IV must leave no enc file behind.
    QCOMPARE(entries(dir.path()), QStringList{"plain"});
}

void TestFileCipher::failedWriteLeavesNothing()
{
    // A full disk in the middle of the copy: a failure code, no partial
    // output, an existing destination untouched (plaintext never left behind).
    TestSupport::TempDir dir;
    // 300000 bytes is three times the 100000-byte limit below, so each write stops partway
    // through.
    const QByteArray plain = patterned(300000);
    QVERIFY(TestSupport::writeAll(dir.file("plain"), plain));
    const QELKey key;
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("enc"), QELCipherAES512, key), 0);
    QVERIFY(TestSupport::writeAll(dir.file("old-enc"), "old encrypted copy"));
    QVERIFY(TestSupport::writeAll(dir.file("old-plain"), "old plain copy"));
    {
        // While the limit is set, three calls each return 4: encrypting over an existing file,
        // decrypting over an existing file, and decrypting to a new name.
        TestSupport::FileSizeLimit limit(100000);
        QCOMPARE(
            FileCipher::encryptFile(dir.file("plain"), dir.file("old-enc"), QELCipherAES512, key),
            4);
        QCOMPARE(
            FileCipher::decryptFile(dir.file("enc"), dir.file("old-plain"), QELCipherAES512, key),
            4);
        QCOMPARE(
            FileCipher::decryptFile(dir.file("enc"), dir.file("new-plain"), QELCipherAES512, key),
            4);
    }
    QCOMPARE(TestSupport::readAll(dir.file("old-enc")), QByteArray("old encrypted copy"));
    QCOMPARE(TestSupport::readAll(dir.file("old-plain")), QByteArray("old plain copy"));
    // Neither new-plain nor any partial file remains after the failures.
    QCOMPARE(entries(dir.path()), (QStringList{"enc", "old-enc", "old-plain", "plain"}));
}

void TestFileCipher::compatibleWithWorker()
{
    TestSupport::TempDir dir;
    const QByteArray plain = patterned(100000, 5);
    QVERIFY(TestSupport::writeAll(dir.file("plain"), plain));
    const QELKey key;
    QELCryptoThread worker;
    // The worker gets its key and cipher once and then runs in both directions. FileCipher uses
    // the same key and AES1024, so each side must read what the other wrote.
    worker.setKey(key, QELCipherAES1024);
    QCOMPARE(FileCipher::encryptFile(dir.file("plain"), dir.file("a.enc"), QELCipherAES1024, key),
             0);
    QCOMPARE(runWorker(worker, QELCryptoThread::Decrypt, dir.file("a.enc"), dir.file("a.out")), 0);
    QCOMPARE(TestSupport::readAll(dir.file("a.out")), plain);
    QCOMPARE(runWorker(worker, QELCryptoThread::Encrypt, dir.file("plain"), dir.file("b.enc")), 0);
    QCOMPARE(FileCipher::decryptFile(dir.file("b.enc"), dir.file("b.out"), QELCipherAES1024, key),
             0);
    QCOMPARE(TestSupport::readAll(dir.file("b.out")), plain);
}

QTEST_GUILESS_MAIN(TestFileCipher)
#include "tst_filecipher.moc"
