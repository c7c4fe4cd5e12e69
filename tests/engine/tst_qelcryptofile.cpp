/*
 * Checks QELCryptoFile, a QIODevice over an encrypted container. The container starts with a
 * 24-byte header: four magic bytes, a version, a four-byte cipher number, an 8-byte IV and an
 * encrypted copy of the magic used as a key check. The encrypted payload follows. Tests build
 * containers with writeContainer(), reopen them for reading and compare the bytes with
 * Ref::transform, hex fixtures or a plain byte array model. pos() and seek() count the header, so
 * payload offset n is file position 24 + n. open() results are checked by number: 0 success, 1
 * missing file, 2 short or malformed header or no random bytes, 3 foreign magic, 4 failed key
 * check and 5 refused mode, cipher or key.
 */
#include <QtTest>

#include "engine/qelcrypto.h"
#include "engine/qelcryptofile.h"
#include "engine/qelkey.h"
#include "logcapture.h"
#include "referencecrypto.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <QDir>

namespace
{
// IV bytes 01 02 ... 08 for the golden files.
int fixedRandom(unsigned char *buffer, int length)
{
    for (int i = 0; i < length; ++i)
        buffer[i] = uchar(i + 1);
    // A nonzero return reports success, while failingRandom's 0 is what makes open() give 2 in
    // failedRandomSource.
    return 1;
}
int failingRandom(unsigned char *, int)
{
    return 0;
}
QByteArray samplePayload()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so the serialized bytes, and with them the golden fixtures, do
    // not depend on the Qt version running the test.
    out.setVersion(QDataStream::Qt_5_4);
    out << quint32(1) << QStringLiteral("Vault") << qint32(3) << QByteArray("0123456789abcdef");
    return bytes;
}
QByteArray patterned(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    // i / 251 adds one every 251 bytes, so the sequence does not repeat every 256 bytes and data
    // read from a wrong offset shows up. For example, i = 256 gives (1792 + 1) & 0xff = 1, not 0.
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}
// Returns open()'s code when opening fails, -1 for a short write and -2 when commit() fails, so a
// comparison against 0 shows which step broke. The version written is always 1.
int writeContainer(const QString &path, QELCipher cipher, const QELKey &key,
                   const QByteArray &payload)
{
    QELCryptoFile f(path);
    const int r = f.open(QIODevice::WriteOnly | QIODevice::Truncate, cipher, key, 1);
    if (r != 0)
        return r;
    if (f.write(payload) != payload.size())
        return -1;
    return f.commit() ? 0 : -2;
}
QStringList entries(const QString &dir)
{
    // Hidden files are listed too, so any extra file left beside a container makes the listing
    // differ.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows for the slot of
// the same name, and cleanup() runs after every test.
class TestQELCryptoFile : public QObject
{
    Q_OBJECT
private slots:
    // Resets the random source so a fixed or failing source set by one test does not carry into
    // the next.
    void cleanup() { QELCrypto::setRandomSource(nullptr); }
    void golden_data();
    void golden();
    void emptyPayload();
    void openResults_data();
    void openResults();
    void badModeOpensNothing();
    void readerTakesHeaderCipher();
    void cipher4KeyMaterial();
    void newIvOnEveryWrite();
    void randomAccess();
    void dataStreamRoundTrip();
    void mixedOperationsMatchModel_data();
    void mixedOperationsMatchModel();
    void failedRandomSource();
    void atomicReplace();
    void failedWriteKeepsOldFile();
};

void TestQELCryptoFile::golden_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("cipher 1") << 1 << "container_cipher1.hex";
    QTest::newRow("cipher 3") << 3 << "container_cipher3.hex";
    QTest::newRow("cipher 4") << 4 << "container_cipher4.hex";
}

void TestQELCryptoFile::golden()
{
    // Fixed key ("password"), IV 01..08, version 1 and a small data stream.
    QFETCH(int, cipher);
    QFETCH(QString, fixture);
    TestSupport::TempDir dir;
    const QString path = dir.file("c.dat");
    const QELKey key(QStringLiteral("password"));
    QELCrypto::setRandomSource(fixedRandom);
    QCOMPARE(writeContainer(path, QELCipher(cipher), key, samplePayload()), 0);
    const QByteArray bytes = TestSupport::readAll(path);

    // The layout written out from its definition.
    const QByteArray iv = QByteArray::fromHex("0102030405060708");
    // Magic, then version 1 as four little-endian bytes, then the cipher number as one byte
    // followed by three zero bytes, then the IV.
    QByteArray expected = QByteArray::fromHex("d2c3b4a101000000");
    expected.append(char(cipher)).append(3, 0).append(iv);
    // The key check is the magic transformed at file offset 20. The payload is transformed from
    // offset 24 with the same IV and key.
    expected += Ref::transform(QByteArray::fromHex("d2c3b4a1"), 20, iv, cipher, key.bytes(), true);
    expected += Ref::transform(samplePayload(), 24, iv, cipher, key.bytes(), true);
    QCOMPARE(bytes.toHex(), expected.toHex());
    // Matching both the layout built here and the stored fixture pins the format against changes
    // in either Ref or QELCryptoFile.
    QCOMPARE(bytes.toHex(), TestSupport::hexFixture(fixture).toHex());

    QELCryptoFile r(path);
    QCOMPARE(r.open(QIODevice::ReadOnly, QELCipher(cipher), key, 1), 0);
    QCOMPARE(r.readAll(), samplePayload());
}

void TestQELCryptoFile::emptyPayload()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("empty.dat");
    const QELKey key;
    QCOMPARE(writeContainer(path, QELCipherAES512, key, QByteArray()), 0);
    // An empty payload leaves only the header: 4 magic + 4 version + 4 cipher + 8 IV + 4 key check
    // = 24 bytes.
    QCOMPARE(QFileInfo(path).size(), qint64(24));
    QELCryptoFile f(path);
    QELCipher cipher = QELCipherNone;
    unsigned int version = 0;
    // The pointer overload fills in the cipher and version read from the header. After open() the
    // position sits just past the header.
    QCOMPARE(f.open(QIODevice::ReadOnly, &cipher, key, &version), 0);
    QCOMPARE(cipher, QELCipherAES512);
    QCOMPARE(version, 1u);
    QCOMPARE(f.pos(), qint64(24));
    QVERIFY(f.atEnd());
    QCOMPARE(f.readAll(), QByteArray());
}

void TestQELCryptoFile::openResults_data()
{
    const QELKey key(QStringLiteral("password"));
    const QByteArray good = TestSupport::hexFixture("container_cipher3.hex");
    QByteArray cipher0 = good, cipher5 = good, cipherNeg = good;
    // Byte 8 is the low byte of the cipher field. Values 0 and 5 fall outside 1..4, and cipherNeg
    // sets all four bytes of the field.
    cipher0[8] = 0;
    cipher5[8] = 5;
    cipherNeg[8] = char(0xff);
    cipherNeg[9] = char(0xff);
    cipherNeg[10] = char(0xff);
    cipherNeg[11] = char(0xff);
    QByteArray flipped = good;
    // Byte 21 lies inside the encrypted key check (bytes 20..23). The header is complete, but the
    // check fails just as it does for a wrong key.
    flipped[21] = char(flipped[21] ^ 1);

    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("keyBytes");
    QTest::addColumn<int>("result");
    QTest::newRow("good") << good << key.bytes() << 0;
    // Any file shorter than the 24-byte header gives 2, whichever field it stops in. Even 23 bytes
    // still lacks the last key-check byte.
    QTest::newRow("0 bytes") << QByteArray() << key.bytes() << 2;
    QTest::newRow("3 bytes") << good.left(3) << key.bytes() << 2;
    QTest::newRow("magic only") << good.left(4) << key.bytes() << 2;
    QTest::newRow("cut in cipher") << good.left(10) << key.bytes() << 2;
    QTest::newRow("cut in IV") << good.left(15) << key.bytes() << 2;
    QTest::newRow("cut in key check") << good.left(23) << key.bytes() << 2;
    // The file is long enough for a header, but its leading bytes are not the magic, so the result
    // is 3 even with the right key.
    QTest::newRow("foreign") << QByteArray("PK\x03\x04 and some more bytes") << key.bytes() << 3;
    QTest::newRow("wrong key") << good << QELKey(QStringLiteral("passw0rd")).bytes() << 4;
    QTest::newRow("damaged key check") << flipped << key.bytes() << 4;
    // Reading with only the first 32 key bytes ends in 4, the same code as a wrong key, not the 5
    // a refused write gives.
    QTest::newRow("key too short") << good << key.bytes().left(32) << 4;
    QTest::newRow("header cipher 0") << cipher0 << key.bytes() << 2;
    QTest::newRow("header cipher 5") << cipher5 << key.bytes() << 2;
    QTest::newRow("header cipher -1") << cipherNeg << key.bytes() << 2;
}

void TestQELCryptoFile::openResults()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, keyBytes);
    QFETCH(int, result);
    TestSupport::TempDir dir;
    const QString path = dir.file("x.dat");
    QVERIFY(TestSupport::writeAll(path, content));
    QELCryptoFile f(path);
    QCOMPARE(f.open(QIODevice::ReadOnly, QELCipherAES512, QELKey::fromBytes(keyBytes), 1), result);
    QCOMPARE(f.isOpen(), result == 0);
    // No read-only open changes the file's bytes, whether it succeeds or fails.
    QCOMPARE(TestSupport::readAll(path), content);

    // A missing file gives 1 whatever key is passed.
    QELCryptoFile missing(dir.file("missing.dat"));
    QCOMPARE(missing.open(QIODevice::ReadOnly, QELCipherAES512, QELKey::fromBytes(keyBytes), 1), 1);
}

void TestQELCryptoFile::badModeOpensNothing()
{
    TestSupport::TempDir dir;
    QELCryptoFile f(dir.file("m.dat"));
    QCOMPARE(f.open(QIODevice::NotOpen, QELCipherAES512, QELKey(), 1), 5);
    QVERIFY(!f.isOpen());
    // The refused open creates nothing, not even a hidden file, so the refusal comes before any
    // file is made.
    QVERIFY(entries(dir.path()).isEmpty());
    // Writing with a cipher outside 1..4 or a short key is refused the same way.
    QCOMPARE(f.open(QIODevice::WriteOnly, QELCipherNone, QELKey(), 1), 5);
    // A 64-byte key is refused for cipher 4, which reads key bytes beyond 64 (see
    // cipher4KeyMaterial).
    QCOMPARE(
        f.open(QIODevice::WriteOnly, QELCipherAES1024, QELKey::fromBytes(QByteArray(64, 1)), 1), 5);
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestQELCryptoFile::readerTakesHeaderCipher()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("c.dat");
    const QELKey key;
    QCOMPARE(writeContainer(path, QELCipherAES256, key, samplePayload()), 0);
    QELCryptoFile f(path);
    // These start values differ from the header's, so the checks below show that open() overwrites
    // them.
    QELCipher cipher = QELCipherAES1024;
    unsigned int version = 77;
    QCOMPARE(f.open(QIODevice::ReadOnly, &cipher, key, &version), 0);
    QCOMPARE(cipher, QELCipherAES256);
    QCOMPARE(version, 1u);
    QCOMPARE(f.readAll(), samplePayload());
}

void TestQELCryptoFile::cipher4KeyMaterial()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("c.dat");
    const QELKey key;
    QCOMPARE(writeContainer(path, QELCipherAES1024, key, samplePayload()), 0);
    QByteArray prefixSlice = key.bytes();
    // Flipping byte 115 breaks the key check (4), while flipping byte 125 leaves the file
    // readable. So cipher 4 uses key bytes past 115 but not byte 125.
    prefixSlice[115] = char(prefixSlice[115] ^ 0x80);
    QByteArray unusedSlice = key.bytes();
    unusedSlice[125] = char(unusedSlice[125] ^ 0x80);
    QELCryptoFile a(path);
    QCOMPARE(a.open(QIODevice::ReadOnly, QELCipherAES1024, QELKey::fromBytes(prefixSlice), 1), 4);
    QELCryptoFile b(path);
    QCOMPARE(b.open(QIODevice::ReadOnly, QELCipherAES1024, QELKey::fromBytes(unusedSlice), 1), 0);
    QCOMPARE(b.readAll(), samplePayload());
}

void TestQELCryptoFile::newIvOnEveryWrite()
{
    TestSupport::TempDir dir;
    const QELKey key;
    QCOMPARE(writeContainer(dir.file("a"), QELCipherAES512, key, samplePayload()), 0);
    QCOMPARE(writeContainer(dir.file("b"), QELCipherAES512, key, samplePayload()), 0);
    const QByteArray a = TestSupport::readAll(dir.file("a"));
    const QByteArray b = TestSupport::readAll(dir.file("b"));
    // Magic, version and cipher (bytes 0..11) match. The IV at 12..19 and the encrypted payload
    // from 24 on differ, because each write draws a new IV.
    QCOMPARE(a.left(12), b.left(12));
    QVERIFY(a.mid(12, 8) != b.mid(12, 8));
    QVERIFY(a.mid(24) != b.mid(24));
}

void TestQELCryptoFile::randomAccess()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("r.dat");
    const QELKey key;
    const QByteArray payload = patterned(70000);
    QCOMPARE(writeContainer(path, QELCipherAES512, key, payload), 0);
    {
        QELCryptoFile f(path);
        QCOMPARE(f.open(QIODevice::ReadOnly, QELCipherAES512, key, 1), 0);
        // seek() takes file positions, so 1000 is payload offset 1000 - 24 = 976.
        QVERIFY(f.seek(1000));
        QCOMPARE(f.read(10), payload.mid(976, 10));
        // Payload offset 65530 plus 20 bytes runs across offset 65536, so the read joins data from
        // both sides of it.
        QVERIFY(f.seek(24 + 65530));
        QCOMPARE(f.read(20), payload.mid(65530, 20));
        QVERIFY(f.seek(24));
        QCOMPARE(f.readAll(), payload);
    }
    // Writes at odd positions, in one open for reading and writing.
    const QString path2 = dir.file("w.dat");
    {
        QELCryptoFile f(path2);
        // ReadWrite opens a container that does not exist yet, and writes start at the payload's
        // first byte.
        QCOMPARE(f.open(QIODevice::ReadWrite, QELCipherAES1024, key, 1), 0);
        QCOMPARE(f.write(payload.left(5000)), qint64(5000));
        // Overwrites payload bytes 1001..1009 inside data already written.
        QVERIFY(f.seek(24 + 1001));
        QCOMPARE(f.write("odd write"), qint64(9));
        // Starts at the last byte (4999) and runs three bytes past the end, growing the payload to
        // 5003 bytes.
        QVERIFY(f.seek(24 + 4999));
        QCOMPARE(f.write("tail"), qint64(4));
        QVERIFY(f.seek(24 + 1000));
        // Reading 1000..1010 through the same open shows the overwrite before any commit, with the
        // unchanged neighbours on both sides.
        QCOMPARE(f.read(11), payload.mid(1000, 1) + "odd write" + payload.mid(1010, 1));
        QVERIFY(f.commit());
    }
    QByteArray expected = payload.left(5000);
    expected.replace(1001, 9, "odd write");
    expected.replace(4999, 1, "tail");
    QELCryptoFile r(path2);
    QCOMPARE(r.open(QIODevice::ReadOnly, QELCipherAES1024, key, 1), 0);
    QCOMPARE(r.readAll(), expected);
}

void TestQELCryptoFile::dataStreamRoundTrip()
{
    // Many short transfers, as the index and the vault list make them.
    TestSupport::TempDir dir;
    const QString path = dir.file("s.dat");
    const QELKey key;
    {
        QELCryptoFile f(path);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, QELCipherAES512, key, 1), 0);
        // Each << turns into small write() calls on the container at arbitrary payload offsets.
        QDataStream out(&f);
        out.setVersion(QDataStream::Qt_5_4);
        for (int i = 0; i < 2000; ++i)
            out << qint32(i) << QStringLiteral("item %1").arg(i)
                << QDateTime::fromSecsSinceEpoch(i);
        QCOMPARE(out.status(), QDataStream::Ok);
        // close() commits, as the reopened file below holds all 2000 records.
        f.close();
    }
    QELCryptoFile f(path);
    QCOMPARE(f.open(QIODevice::ReadOnly, QELCipherAES512, key, 1), 0);
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_5_4);
    for (int i = 0; i < 2000; ++i) {
        qint32 n;
        QString s;
        QDateTime t;
        in >> n >> s >> t;
        QCOMPARE(n, i);
        QCOMPARE(s, QStringLiteral("item %1").arg(i));
        QCOMPARE(t, QDateTime::fromSecsSinceEpoch(i));
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    // atEnd() confirms that nothing follows the last record.
    QVERIFY(in.atEnd());
}

void TestQELCryptoFile::mixedOperationsMatchModel_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(QByteArray::number(seed).constData()) << seed;
}

void TestQELCryptoFile::mixedOperationsMatchModel()
{
    // Random seeks, reads and writes of small and large sizes in one open for
    // reading and writing, checked against a plain byte array, then the file
    // read back whole.
    QFETCH(quint32, seed);
    QRandomGenerator gen(seed);
    // One length in ten is 65536..149999, two are 100..4999 and the rest 1..19, so most steps are
    // tiny but some span more than 64 KiB.
    auto length = [&]() {
        const int kind = int(gen.bounded(10));
        return kind == 0  ? int(gen.bounded(65536, 150000))
               : kind < 3 ? int(gen.bounded(100, 5000))
                          : int(gen.bounded(1, 20));
    };
    TestSupport::TempDir dir;
    const QString path = dir.file("m.dat");
    const QELKey key;
    QByteArray model;
    qint64 at = 0;
    {
        QELCryptoFile f(path);
        QCOMPARE(f.open(QIODevice::ReadWrite, QELCipherAES512, key, 1), 0);
        for (int step = 0; step < 300; ++step) {
            // 0 seeks, 1 writes random bytes, 2 reads and 3 compares size() and atEnd(). The model
            // follows each step.
            switch (gen.bounded(4)) {
            case 0:
                // Seeks go at most to the end of the payload, never past it, so the model never
                // has a gap.
                at = gen.bounded(model.size() + 1);
                QVERIFY(f.seek(24 + at));
                break;
            case 1: {
                QByteArray bytes(length(), Qt::Uninitialized);
                for (char &c : bytes)
                    c = char(gen.bounded(256));
                QCOMPARE(f.write(bytes), qint64(bytes.size()));
                // A write past the end grows the model first, just as it grows the file, before
                // the bytes are copied in.
                if (at + bytes.size() > model.size())
                    model.resize(int(at) + bytes.size());
                model.replace(int(at), bytes.size(), bytes);
                at += bytes.size();
                break;
            }
            case 2: {
                const int want = length();
                const QByteArray got = f.read(want);
                // Near the end a read returns fewer bytes than asked. mid() gives the same short
                // tail, and at advances only by what came back.
                QCOMPARE(got, model.mid(int(at), want));
                at += got.size();
                break;
            }
            default:
                QCOMPARE(f.size(), 24 + qint64(model.size()));
                QCOMPARE(f.atEnd(), at == model.size());
                break;
            }
            // After every step the file position must equal 24 plus the model position.
            QCOMPARE(f.pos(), 24 + at);
        }
        QVERIFY(f.commit());
    }
    QELCryptoFile r(path);
    QCOMPARE(r.open(QIODevice::ReadOnly, QELCipherAES512, key, 1), 0);
    QCOMPARE(r.readAll(), model);
    // The same bytes as one write of the whole payload would give, past the IV.
    QCOMPARE(QFileInfo(path).size(), 24 + qint64(model.size()));
}

void TestQELCryptoFile::failedRandomSource()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("c.dat");
    // The existing file shows that a failed open for writing leaves it untouched.
    QVERIFY(TestSupport::writeAll(path, "old"));
    LogCapture log;
    QELCrypto::setRandomSource(failingRandom);
    QELCryptoFile f(path);
    // Without random bytes for the IV, open() logs an error, returns 2 and adds no file beside
    // c.dat.
    QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, QELCipherAES512,
                    QELKey::fromBytes(QByteArray(128, 1)), 1),
             2);
    QVERIFY(!f.isOpen());
    QVERIFY(log.contains("Could not create random bytes."));
    QCOMPARE(TestSupport::readAll(path), QByteArray("old"));
    QCOMPARE(entries(dir.path()), QStringList{"c.dat"});
}

void TestQELCryptoFile::atomicReplace()
{
    TestSupport::TempDir dir;
    // A folder name holding % and %1 %2 checks that such a path is kept unchanged through writing,
    // replacing and naming.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("50% %1 %2")));
    const QString path = dir.file("50% %1 %2/index.dat");
    const QELKey key;
    QCOMPARE(writeContainer(path, QELCipherAES512, key, patterned(5000)), 0);
    {
        QELCryptoFile f(path);
        // An open without Truncate still writes a whole new container; the final size check shows
        // the old 5000 bytes are gone.
        QCOMPARE(f.open(QIODevice::WriteOnly, QELCipherAES512, key, 1), 0);
        QCOMPARE(f.targetFileName(), path);
        f.write("new content");
        // Until committed the old container is intact.
        QELCryptoFile old(path);
        QCOMPARE(old.open(QIODevice::ReadOnly, QELCipherAES512, key, 1), 0);
        QCOMPARE(old.readAll(), patterned(5000));
        // cancelWriting() drops the new content, and only index.dat remains.
        f.cancelWriting();
    }
    QCOMPARE(entries(QFileInfo(path).path()), QStringList{"index.dat"});
    {
        QELCryptoFile f(path);
        QCOMPARE(f.open(QIODevice::WriteOnly, QELCipherAES512, key, 1), 0);
        f.write("new content");
        // close() commits the new container in place of the old one, and fileName() then reports
        // the final path.
        f.close();
        QCOMPARE(f.fileName(), path);
    }
    QCOMPARE(entries(QFileInfo(path).path()), QStringList{"index.dat"});
    // 24 header bytes plus the 11 bytes written.
    QCOMPARE(QFileInfo(path).size(), qint64(24 + 11));
}

void TestQELCryptoFile::failedWriteKeepsOldFile()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("filesystem.dat");
    const QELKey key;
    const QByteArray old = patterned(1000);
    QCOMPARE(writeContainer(path, QELCipherAES512, key, old), 0);
    {
        TestSupport::FileSizeLimit limit(64 * 1024);
        QELCryptoFile f(path);
        QCOMPARE(f.open(QIODevice::WriteOnly | QIODevice::Truncate, QELCipherAES512, key, 1), 0);
        QDataStream out(&f);
        out.setVersion(QDataStream::Qt_5_4);
        // Writing 200000 bytes under the 64 KiB limit must fail. The stream reports the failure,
        // and commit() then refuses.
        out << patterned(200000);
        QVERIFY(out.status() != QDataStream::Ok);
        QVERIFY(!f.commit());
    }
    // No extra file is left, and the old 1000-byte payload still reads back.
    QCOMPARE(entries(dir.path()), QStringList{"filesystem.dat"});
    QELCryptoFile r(path);
    QCOMPARE(r.open(QIODevice::ReadOnly, QELCipherAES512, key, 1), 0);
    QCOMPARE(r.readAll(), old);
}

QTEST_GUILESS_MAIN(TestQELCryptoFile)
#include "tst_qelcryptofile.moc"
