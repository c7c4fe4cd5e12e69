/*
 * Tests the QELCrypto engine. QEL_ctr128_encrypt is checked against a known answer and for
 * continuing the stream across calls. encryptBlock and layeredTransform are compared with the Ref
 * reference at many positions, and split calls are compared with whole ones. Other cases check
 * blockTransform with a prepared context, which key bytes the block transform reads, argument
 * refusals, IV generation, xinit_ctr, and string encryption against a data file of known answers
 * and malformed inputs. Every test uses seeded random data, so failures are repeatable.
 */
#include <QtTest>

#include "engine/qelaes.h"
#include "engine/qelcipherprops.h"
#include "engine/qelcrypto.h"
#include "engine/qelkey.h"
#include "logcapture.h"
#include "referencecrypto.h"
#include "support/testsupport.h"

#include <QRandomGenerator>

namespace
{
// A random source that returns 0, used to make IV generation fail.
int failingRandom(unsigned char *, int)
{
    return 0;
}
unsigned char *u(QByteArray &b)
{
    return reinterpret_cast<unsigned char *>(b.data());
}
const unsigned char *cu(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}
// A fixed seed gives the same bytes on every run.
QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}
// Runs the engine over data at pos.
QByteArray engine(QByteArray data, quint64 pos, const QByteArray &iv, int cipher, const QELKey &key,
                  bool layered)
{
    // layered selects layeredTransform, otherwise encryptBlock is used.
    int r;
    if (layered)
        r = QELCrypto::layeredTransform(u(data), data.size(), pos, cu(iv), QELCipher(cipher), key);
    else
        r = QELCrypto::encryptBlock(u(data), data.size(), pos, cu(iv), QELCipher(cipher), key);
    // A failed call returns "failed" rather than the unchanged input, so checks such as the
    // involution cannot pass by accident.
    return r == 0 ? data : QByteArray("failed");
}
} // namespace

class TestQELCrypto : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QELCrypto::setRandomSource(nullptr); }
    void nistCtrVector();
    void engineContinuesAcrossCalls();
    void matchesReference_data();
    void matchesReference();
    void longRunsMatchReference_data();
    void longRunsMatchReference();
    void blockAndLayeredTransforms();
    void blockTransformKeyBytes();
    void cipherNoneIsIdentity();
    void refusedArguments_data();
    void refusedArguments();
    void generateIV();
    void xinitCtr();
    void stringKnownAnswers_data();
    void stringKnownAnswers();
    void stringRefusals_data();
    void stringRefusals();
};

void TestQELCrypto::nistCtrVector()
{
    // SP 800-38A F.5.1, CTR-AES128.Encrypt.
    const QELKey key = QELKey::fromHex(QStringLiteral("2b7e151628aed2a6abf7158809cf4f3c"));
    QByteArray counter = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    QByteArray data = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"
                                          "ae2d8a571e03ac9c9eb76fac45af8e51"
                                          "30c81c46a35ce411e5fbc1191a0a52ef"
                                          "f69f2445df4f9b17ad2b417be66c3710");
    // num is the offset within the current block: 0 means the start of a block.
    unsigned int num = 0;
    QCOMPARE(
        QEL_ctr128_encrypt(u(data), ulong(data.size()), u(counter), &num, QELCipherAES128, key), 0);
    QCOMPARE(data.toHex(), QByteArray("874d6191b620e3261bef6864990db6ce"
                                      "9806f66b7970fdff8617187bb9fffdff"
                                      "5ae4df3edbd5d35e5b4f09020db03eab"
                                      "1e031dda2fbe03d1792170a0f3009cee"));
    // 64 bytes are four blocks, so the last counter byte goes from ff to 03, carrying into the
    // byte before it, and num ends at 0.
    QCOMPARE(counter.toHex(), QByteArray("f0f1f2f3f4f5f6f7f8f9fafbfcfdff03"));
    QCOMPARE(num, 0u);
    // First keystream block.
    QByteArray zeros(16, 0);
    QByteArray c2 = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    num = 0;
    QEL_ctr128_encrypt(u(zeros), 16, u(c2), &num, QELCipherAES128, key);
    QCOMPARE(zeros.toHex(), QByteArray("ec8cdf7398607cb0f2d21675ea9ea1e4"));
}

void TestQELCrypto::engineContinuesAcrossCalls()
{
    // The counter and position returned by one call continue the stream in
    // the next, also when a call ends inside a block; the block index carries
    // within bytes 8-15 only.
    const QELKey key;
    // The low 8 bytes start at 2^64 - 2, so the block index wraps to 0 during the run, while bytes
    // 0-7 must stay as they are.
    const QByteArray start = QByteArray::fromHex("0102030405060708fffffffffffffffe");
    const QByteArray data = randomBytes(100, 7);
    for (int cipher = 1; cipher <= 4; ++cipher) {
        QByteArray whole = data;
        QByteArray counter = start;
        // The stream starts 3 bytes into the first block.
        unsigned int num = 3;
        QEL_ctr128_encrypt(u(whole), ulong(whole.size()), u(counter), &num, QELCipher(cipher), key);
        QByteArray parts = data;
        counter = start;
        num = 3;
        int at = 0;
        // The lengths add up to 100, and most of the calls end inside a block.
        for (int len : {5, 13, 1, 16, 40, 25}) {
            QEL_ctr128_encrypt(u(parts) + at, ulong(len), u(counter), &num, QELCipher(cipher), key);
            at += len;
        }
        QCOMPARE(at, data.size());
        QCOMPARE(parts, whole);
        // 3 + 100 bytes from block 2^64-2: ends in block 2^64-2+6, wrapped.
        QCOMPARE(counter.toHex(), QByteArray("01020304050607080000000000000004"));
        QCOMPARE(num, 7u);
        // The first 13 bytes use block 2^64-2, bytes 29-44 block 0 (wrapped).
        const QByteArray s0 =
            Ref::blockKeystream(Q_UINT64_C(0xfffffffffffffffe), start.left(8), cipher, key.bytes());
        for (int i = 0; i < 13; ++i)
            QCOMPARE(char(whole[i] ^ data[i]), s0[3 + i]);
        // The first 13 bytes finish block 2^64 - 2 and bytes 13-28 fill block 2^64 - 1, so bytes
        // 29-44 fall in block 0.
        const QByteArray s2 = Ref::blockKeystream(0, start.left(8), cipher, key.bytes());
        for (int i = 0; i < 16; ++i)
            QCOMPARE(char(whole[29 + i] ^ data[29 + i]), s2[i]);
    }
}

void TestQELCrypto::matchesReference_data()
{
    QTest::addColumn<quint64>("pos");
    // The positions sit on either side of the 16-byte block and high above 2^32.
    for (quint64 p : {quint64(0), quint64(1), quint64(15), quint64(16), quint64(17), quint64(65535),
                      (quint64(1) << 32) + 5})
        QTest::newRow(QByteArray::number(p).constData()) << p;
}

void TestQELCrypto::matchesReference()
{
    // Both constructions, every cipher: the engine equals the reference, and
    // one call equals two calls split anywhere (also inside a block). 4500
    // bytes cross the engine's internal batches.
    QFETCH(quint64, pos);
    const QELKey key;
    // Each row gets its own IV, taken from its position.
    const QByteArray iv = randomBytes(8, quint32(pos));
    const QByteArray data = randomBytes(4500, 99);
    for (bool layered : {false, true}) {
        for (int cipher = 1; cipher <= 4; ++cipher) {
            const QByteArray expected = Ref::transform(data, pos, iv, cipher, key.bytes(), layered);
            const QByteArray whole = engine(data, pos, iv, cipher, key, layered);
            QVERIFY2(whole == expected,
                     qPrintable(QStringLiteral("cipher %1 layered %2").arg(cipher).arg(layered)));
            // 1, 40, 41, 2047 and 2049 are not multiples of 16, so each split falls inside a
            // block, and the second call continues at pos + split.
            for (int split : {1, 40, 41, 2047, 2049}) {
                const QByteArray two =
                    engine(data.left(split), pos, iv, cipher, key, layered) +
                    engine(data.mid(split), pos + quint64(split), iv, cipher, key, layered);
                QCOMPARE(two, whole);
            }
            // Involution.
            QCOMPARE(engine(whole, pos, iv, cipher, key, layered), data);
        }
    }
}

void TestQELCrypto::longRunsMatchReference_data()
{
    QTest::addColumn<quint64>("pos");
    // A user file's content (block 32 on), a start inside a block, and a
    // start one block short of a 2^11-block boundary high up in the counter.
    QTest::newRow("content") << quint64(512);
    // 512 + 16 * 33 + 5 = 1045, which is 5 bytes into block 65.
    QTest::newRow("inside a block") << quint64(512 + 16 * 33 + 5);
    // 2^44 / 16 = 2^40 blocks, a multiple of 2^11. This start is therefore 9 bytes into the block
    // just before that boundary.
    QTest::newRow("high") << ((quint64(1) << 44) - 16 + 9);
}

void TestQELCrypto::longRunsMatchReference()
{
    // Runs of many thousand blocks, as whole files are transformed: the
    // engine equals the reference for both constructions and every cipher,
    // and a prepared context used chunk by chunk equals one call.
    QFETCH(quint64, pos);
    const QByteArray key = randomBytes(128, 11);
    const QELKey k = QELKey::fromBytes(key);
    const QByteArray iv = randomBytes(8, 12);
    // Three 65536-byte chunks plus a last chunk of 77 bytes.
    const QByteArray data = randomBytes(3 * 65536 + 77, 13);
    for (int cipher = 1; cipher <= 4; ++cipher) {
        for (bool layered : {false, true}) {
            const QByteArray expected = Ref::transform(data, pos, iv, cipher, key, layered);
            QVERIFY2(engine(data, pos, iv, cipher, k, layered) == expected,
                     qPrintable(QStringLiteral("cipher %1 layered %2").arg(cipher).arg(layered)));
        }
        const QByteArray expected = Ref::transform(data, pos, iv, cipher, key, false);
        // One context is built and reused for every chunk.
        const auto aes = QELCrypto::aesFor(k);
        QVERIFY(aes);
        QByteArray chunked = data;
        for (int at = 0; at < chunked.size(); at += 65536) {
            const int n = qMin(65536, chunked.size() - at);
            // Each chunk passes pos + at, so it continues the stream where the previous chunk
            // ended.
            QVERIFY(QELCrypto::blockTransform(aes.get(), u(chunked) + at, size_t(n),
                                              pos + quint64(at), cu(iv), QELCipher(cipher), k));
        }
        QVERIFY2(chunked == expected, qPrintable(QStringLiteral("cipher %1").arg(cipher)));
    }
    // No context and no cipher: unchanged; no context for a real cipher: refused.
    QByteArray same = data;
    // With cipher none, a null context and an empty key are accepted and the data is left as it
    // was.
    QVERIFY(QELCrypto::blockTransform(nullptr, u(same), size_t(same.size()), pos, cu(iv),
                                      QELCipherNone, QELKey::fromBytes(QByteArray())));
    QCOMPARE(same, data);
    // aesFor refuses a 15-byte key by returning null.
    QVERIFY(!QELCrypto::aesFor(QELKey::fromBytes(QByteArray(15, 'k'))));
    QVERIFY(!QELCrypto::blockTransform(nullptr, u(same), size_t(same.size()), pos, cu(iv),
                                       QELCipherAES512, k));
}

void TestQELCrypto::blockAndLayeredTransforms()
{
    const QELKey key;
    const QByteArray iv = randomBytes(8, 1);
    const QByteArray data = randomBytes(300, 2);
    // Cipher 1 gives the same result in both constructions; ciphers 2-4 must differ.
    QCOMPARE(engine(data, 21, iv, 1, key, false), engine(data, 21, iv, 1, key, true));
    for (int cipher = 2; cipher <= 4; ++cipher)
        QVERIFY(engine(data, 21, iv, cipher, key, false) !=
                engine(data, 21, iv, cipher, key, true));
}

void TestQELCrypto::blockTransformKeyBytes()
{
    // Ciphers 2-4 use key bytes 0-15 and T = bytes n-16..n-1 only.
    const QByteArray iv = randomBytes(8, 3);
    const QByteArray data = randomBytes(64, 4);
    const QByteArray base = randomBytes(128, 5);
    for (int cipher = 2; cipher <= 4; ++cipher) {
        const int n = QELCipherProps::bytesOf(cipher);
        const QByteArray out = engine(data, 512, iv, cipher, QELKey::fromBytes(base), false);
        // One bit of each byte from 16 on is flipped. The output must change exactly when that
        // byte lies in n - 16 .. n - 1, where n is bytesOf(cipher).
        for (int i = 16; i < 128; ++i) {
            QByteArray changed = base;
            changed[i] = char(changed[i] ^ 0x01);
            const bool inT = i >= n - 16 && i < n;
            const QByteArray other =
                engine(data, 512, iv, cipher, QELKey::fromBytes(changed), false);
            QVERIFY2((other != out) == inT,
                     qPrintable(QStringLiteral("cipher %1 byte %2").arg(cipher).arg(i)));
        }
    }
}

void TestQELCrypto::cipherNoneIsIdentity()
{
    const QByteArray data = randomBytes(50, 6);
    // Cipher 0 with an empty key returns the data unchanged.
    QCOMPARE(engine(data, 3, QByteArray(8, 1), 0, QELKey::fromBytes(QByteArray()), false), data);
}

void TestQELCrypto::refusedArguments_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("length");
    // Each row pairs an invalid cipher, a negative length, or a key length that the engine refuses
    // for that cipher.
    QTest::newRow("cipher 5") << 5 << 128 << 10;
    QTest::newRow("cipher -1") << -1 << 128 << 10;
    QTest::newRow("negative length") << 1 << 128 << -1;
    QTest::newRow("cipher 4, 64-byte key") << 4 << 64 << 10;
    QTest::newRow("cipher 2, 31-byte key") << 2 << 31 << 10;
    QTest::newRow("cipher 1, 15-byte key") << 1 << 15 << 10;
}

void TestQELCrypto::refusedArguments()
{
    QFETCH(int, cipher);
    QFETCH(int, keyLength);
    QFETCH(int, length);
    const QELKey key = QELKey::fromBytes(randomBytes(keyLength, 8));
    const QByteArray iv(8, 0);
    QByteArray data = randomBytes(10, 9);
    const QByteArray before = data;
    // A refusal returns -1 and must leave the buffer untouched.
    QCOMPARE(QELCrypto::encryptBlock(u(data), length, 0, cu(iv), QELCipher(cipher), key), -1);
    QCOMPARE(data, before);
    QCOMPARE(QELCrypto::layeredTransform(u(data), length, 0, cu(iv), QELCipher(cipher), key), -1);
    QCOMPARE(data, before);
}

void TestQELCrypto::generateIV()
{
    QByteArray iv;
    // The IV is 16 bytes: 8 random bytes followed by 8 zero bytes. A second call must give
    // different random bytes.
    QCOMPARE(QELCrypto::generateIV(iv), 0);
    QCOMPARE(iv.size(), 16);
    QCOMPARE(iv.mid(8), QByteArray(8, 0));
    QByteArray other;
    QELCrypto::generateIV(other);
    QVERIFY(other.left(8) != iv.left(8));

    LogCapture log;
    QELCrypto::setRandomSource(failingRandom);
    QByteArray kept("unchanged");
    // A failure returns 1, leaves the argument as it was and logs the message.
    QCOMPARE(QELCrypto::generateIV(kept), 1);
    QCOMPARE(kept, QByteArray("unchanged"));
    QVERIFY(log.contains("Could not create random bytes."));
}

void TestQELCrypto::xinitCtr()
{
    const QByteArray iv = QByteArray::fromHex("0011223344556677");
    const QByteArray material = randomBytes(64, 10);
    QByteArray counter(16, 'x');
    QByteArray ecount(16, 'y');
    // 0x12345 = 0x1234 * 16 + 5, so the counter is set for block 0x1234 and ecount is zeroed.
    xinit_ctr(u(counter), u(ecount), cu(iv), 0x12345, cu(material), 0);
    QCOMPARE(counter, Ref::ctr(iv, 0x1234));
    QCOMPARE(ecount, QByteArray(16, 0));
    // Position 17 is block 1. With a last argument of 2, the IV is first XORed with material bytes
    // 32-39.
    xinit_ctr(u(counter), u(ecount), cu(iv), 17, cu(material), 2);
    QCOMPARE(counter, Ref::ctr(Ref::xorBytes(iv, material.mid(32, 8)), 1));
}

// Texts encrypted as strings, against answers that Python and the openssl
// command computed from the format's definition (tests/data/crypto_strings.txt).
void TestQELCrypto::stringKnownAnswers_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    // Each line holds the cipher, then either the hex of the UTF-8 text or "-" for an empty text,
    // then the expected encoding. Lines starting with '#' are skipped.
    const QStringList lines =
        QString::fromUtf8(TestSupport::readAll(TestSupport::dataPath("crypto_strings.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int rows = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '));
        QCOMPARE(f.size(), 3);
        const QString text = f[1] == QLatin1String("-")
                                 ? QString()
                                 : QString::fromUtf8(QByteArray::fromHex(f[1].toLatin1()));
        QTest::addRow("cipher %s, %d chars", qPrintable(f[0]), int(text.size()))
            << f[0].toInt() << text << f[2];
        ++rows;
    }
    // An exact row count catches a data file that has been cut short.
    QCOMPARE(rows, 12);
}

void TestQELCrypto::stringKnownAnswers()
{
    QFETCH(int, cipher);
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    const QELKey key(QStringLiteral("password"));
    QCOMPARE(QELCrypto::encryptString(text, QELCipher(cipher), key), encoded);
    // The preset value shows whether decryptString actually wrote the result.
    QString back = QStringLiteral("unchanged");
    QVERIFY(QELCrypto::decryptString(encoded, &back, QELCipher(cipher), key));
    QCOMPARE(back, text);
}

// What cannot be a text of ours is refused and leaves the text alone.
void TestQELCrypto::stringRefusals_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QString>("password");
    const QString hello = QStringLiteral("oORiU1BUSbiVMxpj0TO9"); // "Hello, world", cipher 1
    QTest::newRow("right") << hello << 1 << "password";           // the control: accepted
    QTest::newRow("wrong key") << hello << 1 << "passw0rd";
    QTest::newRow("other cipher") << hello << 2 << "password";
    QTest::newRow("not Base64") << QStringLiteral("oORi*U1B") << 1 << "password";
    QTest::newRow("not Latin-1") << QStringLiteral("oORi\u00e9") << 1 << "password";
    // A valid Base64 string that decodes to too few bytes.
    QTest::newRow("too short") << QStringLiteral("oOQ=") << 1 << "password";
    QTest::newRow("empty") << QString() << 1 << "password";
    QTest::newRow("bad cipher") << hello << 9 << "password";
    // "QEL" and then bytes that are not UTF-8 (ff fe).
    QByteArray raw = QByteArray("QEL\xff\xfe", 5);
    const unsigned char iv[8] = {};
    // The bytes are encrypted with AES128, matching the row's cipher 1. Decryption therefore
    // yields "QEL" followed by ff fe, and the row tests the refusal of text that is not UTF-8.
    QELCrypto::layeredTransform(u(raw), raw.size(), 0, iv, QELCipherAES128,
                                QELKey(QStringLiteral("password")));
    QTest::newRow("not UTF-8") << QString::fromLatin1(raw.toBase64()) << 1 << "password";
}

void TestQELCrypto::stringRefusals()
{
    QFETCH(QString, encoded);
    QFETCH(int, cipher);
    QFETCH(QString, password);
    QString text = QStringLiteral("unchanged");
    const bool ok = QELCrypto::decryptString(encoded, &text, QELCipher(cipher), QELKey(password));
    // The "right" row is the control: it must be accepted and decode to the known text.
    if (QByteArray(QTest::currentDataTag()) == "right") {
        QVERIFY(ok);
        QCOMPARE(text, QStringLiteral("Hello, world"));
        return;
    }
    QVERIFY(!ok);
    // Every other row must fail and leave the text untouched.
    QCOMPARE(text, QStringLiteral("unchanged"));
}

QTEST_GUILESS_MAIN(TestQELCrypto)
#include "tst_qelcrypto.moc"
