/*
 * Checks QELCrypto's 512-byte file header against bytes built independently with Ref::transform
 * and against a stored fixture. The layout the tests rely on: bytes 0-7 IV, byte 8 version 1, byte
 * 9 cipher number, bytes 10-13 the encrypted little-endian seconds since the epoch, bytes 14-15
 * the little-endian name length, then the encrypted Latin-1 name and zeros up to byte 511.
 * readFileHeader comes as a device reader checking an expected cipher, a path reader reporting the
 * stored cipher, and an IV-only reader; 0 means success and nonzero codes mark refusals.
 */
#include <QtTest>

#include "engine/qelcrypto.h"
#include "engine/qelkey.h"
#include "logcapture.h"
#include "referencecrypto.h"
#include "support/testsupport.h"

namespace
{
// A fixed IV makes header bytes repeatable, so they can be compared with the reference and the
// fixture.
const QByteArray kIv = QByteArray::fromHex("0102030405060708");
const unsigned char *ivp()
{
    return reinterpret_cast<const unsigned char *>(kIv.constData());
}
// Writes a header with the fixed IV into a new file and returns the file's bytes; an empty array
// means the file could not be opened, and "bad position" means the writer left the position
// anywhere but 512. The writer's return code goes to result when given.
QByteArray writeHeader(const QString &path, const QDateTime &time, const QString &name,
                       QELCipher cipher, const QELKey &key, int *result = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QByteArray();
    const int r = QELCrypto::writeFileHeader(&f, ivp(), time, name, cipher, key);
    if (result)
        *result = r;
    if (f.pos() != 512)
        return QByteArray("bad position");
    f.close();
    return TestSupport::readAll(path);
}
// Little-endian bytes of v: 0x80000000 gives 00 00 00 80.
QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}
} // namespace

class TestQELFileHeader : public QObject
{
    Q_OBJECT
private slots:
    void golden();
    void names_data();
    void names();
    void timeRoundTrip_data();
    void timeRoundTrip();
    void shortFiles();
    void versionAndCipherChecks();
    void crafted_data();
    void crafted();
    void ivOnlyReader();
    void refusedCipherOrKey();
};

void TestQELFileHeader::golden()
{
    // Fixed IV 01..08, key derived from "password", cipher 3, name
    // "report.txt", 2020-01-02 03:04:05 UTC.
    TestSupport::TempDir dir;
    const QELKey key(QStringLiteral("password"));
    const QDateTime time(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    int r = -1;
    const QByteArray bytes =
        writeHeader(dir.file("f"), time, QStringLiteral("report.txt"), QELCipherAES512, key, &r);
    QCOMPARE(r, 0);
    QCOMPARE(bytes.size(), 512);

    QByteArray expected = kIv;
    expected.append(char(1)).append(char(3));
    // The time field is the 4 little-endian bytes transformed by the reference code with offset
    // 10, the IV, cipher 3 and the key.
    expected +=
        Ref::transform(le32(quint32(time.toSecsSinceEpoch())), 10, kIv, 3, key.bytes(), false);
    // Name length 10 as two little-endian bytes, then the name transformed from offset 16.
    expected.append(char(10)).append(char(0));
    expected += Ref::transform("report.txt", 16, kIv, 3, key.bytes(), false);
    expected.append(QByteArray(512 - expected.size(), 0));
    QCOMPARE(bytes.toHex(), expected.toHex());
    // The same bytes are held in a fixture, so a change to either the writer or the reference
    // shows up.
    QCOMPARE(bytes.toHex(), TestSupport::hexFixture("userfile_header_cipher3.hex").toHex());

    QFile f(dir.file("f"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    unsigned char iv[16];
    QDateTime readTime;
    QString name;
    QCOMPARE(QELCrypto::readFileHeader(&f, iv, &readTime, &name, QELCipherAES512, key), 0);
    // The reader leaves the device at 512, where content starts.
    QCOMPARE(f.pos(), qint64(512));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(iv), 8), kIv);
    QCOMPARE(readTime, time);
    QCOMPARE(name, QStringLiteral("report.txt"));
}

void TestQELFileHeader::names_data()
{
    // 240 characters is the longest name stored as given.
    const QString n240 = QString(230, QLatin1Char('a')) + QStringLiteral("0123456789");
    const QString n241 = QStringLiteral("X") + n240;
    QString n1000;
    for (int i = 0; i < 1000; ++i)
        n1000.append(QChar('a' + i % 26));
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("240 kept") << n240 << n240.toLatin1() << n240;
    // Longer names keep their last 239 characters behind a leading '.', 240 in total.
    QTest::newRow("241 shortened")
        << n241 << ("." + n240.right(239)).toLatin1() << "." + n240.right(239);
    QTest::newRow("1000 shortened")
        << n1000 << ("." + n1000.right(239)).toLatin1() << "." + n1000.right(239);
    // Names are stored as Latin-1: é becomes one byte, and characters outside Latin-1 become '?'.
    QTest::newRow("e acute") << QString::fromUtf8("café") << QByteArray("caf\xe9")
                             << QString::fromUtf8("café");
    QTest::newRow("cyrillic") << QString::fromUtf8("Жук.txt") << QByteArray("???.txt") << "???.txt";
    QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void TestQELFileHeader::names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    TestSupport::TempDir dir;
    const QELKey key;
    const QByteArray bytes =
        writeHeader(dir.file("f"), QDateTime::currentDateTime(), name, QELCipherAES256, key);
    QCOMPARE(bytes.size(), 512);
    QCOMPARE(QELCrypto::headerName(name), stored);
    // Name length from byte 14 (low) and byte 15 (high).
    const int length = quint8(bytes[14]) | quint8(bytes[15]) << 8;
    QCOMPARE(length, stored.size());
    // Cipher 2 is QELCipherAES256, matching the writer call.
    QCOMPARE(Ref::transform(bytes.mid(16, length), 16, kIv, 2, key.bytes(), false), stored);
    // Everything after the name, up to byte 511, is zero.
    QCOMPARE(bytes.mid(16 + length), QByteArray(512 - 16 - length, 0));

    QString name2;
    QELCipher cipher = QELCipherNone;
    // The path reader reports the stored cipher through its out-parameter.
    QCOMPARE(QELCrypto::readFileHeader(dir.file("f"), nullptr, &name2, &cipher, key), 0);
    QCOMPARE(name2, readBack);
    QCOMPARE(cipher, QELCipherAES256);
}

void TestQELFileHeader::timeRoundTrip_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<quint32>("stored");
    QTest::newRow("10 s after 1970")
        << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 10), Qt::UTC) << 10u;
    // Past the signed 32-bit range; the field is unsigned, so the value is stored as 0x80000000.
    QTest::newRow("2038") << QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8), Qt::UTC) << 0x80000000u;
    // An invalid time and a time before the epoch both store 0xffffffff.
    QTest::newRow("invalid") << QDateTime() << 0xffffffffu;
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC)
                                 << 0xffffffffu;
}

void TestQELFileHeader::timeRoundTrip()
{
    QFETCH(QDateTime, time);
    QFETCH(quint32, stored);
    TestSupport::TempDir dir;
    const QELKey key;
    const QByteArray bytes =
        writeHeader(dir.file("f"), time, QStringLiteral("n"), QELCipherAES1024, key);
    // The time field is bytes 10-13; cipher 4 is QELCipherAES1024.
    QCOMPARE(Ref::transform(bytes.mid(10, 4), 10, kIv, 4, key.bytes(), false), le32(stored));
    QDateTime back;
    QELCipher cipher;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("f"), &back, nullptr, &cipher, key), 0);
    if (time.isValid() && stored != 0xffffffffu)
        QCOMPARE(back, time);
    else
        QCOMPARE(back.toSecsSinceEpoch(), qint64(0xffffffffu));
}

void TestQELFileHeader::shortFiles()
{
    TestSupport::TempDir dir;
    const QELKey key;
    writeHeader(dir.file("f"), QDateTime(), QStringLiteral("n"), QELCipherAES512, key);
    QFile f(dir.file("f"));
    QVERIFY(f.open(QIODevice::ReadWrite));
    // One byte short of a full header.
    QVERIFY(f.resize(511));
    unsigned char iv[16];
    // A header shorter than 512 bytes gives result 1 from both readers; the path reader returns 3
    // when the file does not exist.
    QCOMPARE(QELCrypto::readFileHeader(&f, iv, nullptr, nullptr, QELCipherAES512, key), 1);
    f.close();
    QELCipher cipher;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("f"), nullptr, nullptr, &cipher, key), 1);
    QCOMPARE(QELCrypto::readFileHeader(dir.file("missing"), nullptr, nullptr, &cipher, key), 3);
}

void TestQELFileHeader::versionAndCipherChecks()
{
    TestSupport::TempDir dir;
    const QELKey key;
    QByteArray bytes =
        writeHeader(dir.file("f"), QDateTime(), QStringLiteral("n"), QELCipherAES256, key);
    QFile f(dir.file("f"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    unsigned char iv[16];
    LogCapture log;
    // The device reader compares the stored cipher with the expected one and returns 2 on
    // mismatch, while the path reader accepts whatever is stored.
    QCOMPARE(QELCrypto::readFileHeader(&f, iv, nullptr, nullptr, QELCipherAES512, key), 2);
    QVERIFY(log.contains("invalid cipher during readFileHeader"));
    QELCipher cipher = QELCipherNone;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("f"), nullptr, nullptr, &cipher, key), 0);
    QCOMPARE(cipher, QELCipherAES256);
    f.close();

    // Byte 8 is the version; 2 is not accepted.
    bytes[8] = 2;
    QVERIFY(TestSupport::writeAll(dir.file("v"), bytes));
    QFile v(dir.file("v"));
    QVERIFY(v.open(QIODevice::ReadOnly));
    // The codes differ: an unknown version is 3 from the device reader and 2 from the path reader.
    QCOMPARE(QELCrypto::readFileHeader(&v, iv, nullptr, nullptr, QELCipherAES256, key), 3);
    QCOMPARE(QELCrypto::readFileHeader(dir.file("v"), nullptr, nullptr, &cipher, key), 2);
    QVERIFY(log.contains("unknown version field during readFileHeader"));
}

void TestQELFileHeader::crafted_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("result");
    // 496 is 512 minus the 16 bytes before the name, the longest name that stays inside the
    // header; 497 and above are refused with 1.
    QTest::newRow("name length 496 fits") << 496 << 1 << 0;
    QTest::newRow("name length 497") << 497 << 1 << 1;
    QTest::newRow("name length 600") << 600 << 1 << 1;
    QTest::newRow("name length 65535") << 65535 << 1 << 1;
    // An unknown cipher number is refused with 1, even with a short name length.
    QTest::newRow("cipher 9") << 4 << 9 << 1;
}

void TestQELFileHeader::crafted()
{
    // A header is never read beyond byte 511, whatever its fields say.
    QFETCH(int, nameLength);
    QFETCH(int, cipher);
    QFETCH(int, result);
    TestSupport::TempDir dir;
    // All fields except IV, version, cipher and name length are filled with 'A', and 4096 bytes of
    // content follow.
    QByteArray bytes(512, 'A');
    bytes.replace(0, 8, kIv);
    bytes[8] = 1;
    bytes[9] = char(cipher);
    bytes[14] = char(nameLength & 0xff);
    bytes[15] = char(nameLength >> 8);
    bytes += QByteArray(4096, 'B'); // content that must not leak into the name
    QVERIFY(TestSupport::writeAll(dir.file("f"), bytes));
    const QELKey key;
    QString name;
    QELCipher stored;
    // Both readers must give the same result for each crafted header.
    QCOMPARE(QELCrypto::readFileHeader(dir.file("f"), nullptr, &name, &stored, key), result);
    if (result == 0)
        QVERIFY(name.size() <= 496);
    QFile f(dir.file("f"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    unsigned char iv[16];
    QCOMPARE(QELCrypto::readFileHeader(&f, iv, nullptr, &name, QELCipher(cipher), key), result);
}

void TestQELFileHeader::ivOnlyReader()
{
    TestSupport::TempDir dir;
    writeHeader(dir.file("f"), QDateTime(), QStringLiteral("n"), QELCipherAES512, QELKey());
    QFile f(dir.file("f"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    unsigned char iv[16];
    // Prefilled with 0x55 to show the reader writes all 16 bytes: the 8 stored IV bytes, then 8
    // zeros.
    memset(iv, 0x55, sizeof iv);
    QCOMPARE(QELCrypto::readFileHeader(&f, iv), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(iv), 16), kIv + QByteArray(8, 0));
    QCOMPARE(f.pos(), qint64(512));
    QVERIFY(TestSupport::writeAll(dir.file("short"), "1234"));
    QFile s(dir.file("short"));
    QVERIFY(s.open(QIODevice::ReadOnly));
    // A 4-byte file is too short for a header, so the result is 1.
    QCOMPARE(QELCrypto::readFileHeader(&s, iv), 1);
}

void TestQELFileHeader::refusedCipherOrKey()
{
    TestSupport::TempDir dir;
    int r = 0;
    // Cipher 7 is unknown, so the writer returns 5.
    writeHeader(dir.file("a"), QDateTime(), QStringLiteral("n"), QELCipher(7), QELKey(), &r);
    QCOMPARE(r, 5);
    // A 64-byte key is refused for QELCipherAES1024 by the writer with the same code 5.
    writeHeader(dir.file("b"), QDateTime(), QStringLiteral("n"), QELCipherAES1024,
                QELKey::fromBytes(QByteArray(64, 1)), &r);
    QCOMPARE(r, 5);
    // A key too short for the stored cipher is refused by the readers.
    const QELKey key;
    writeHeader(dir.file("c"), QDateTime(), QStringLiteral("n"), QELCipherAES1024, key);
    QELCipher cipher;
    QCOMPARE(QELCrypto::readFileHeader(dir.file("c"), nullptr, nullptr, &cipher,
                                       QELKey::fromBytes(key.bytes().left(64))),
             1);
}

QTEST_GUILESS_MAIN(TestQELFileHeader)
#include "tst_qelfileheader.moc"
