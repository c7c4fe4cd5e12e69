/*
 * Qt Test cases for QELKey and its cipher descriptions: cipher properties and their stream form,
 * password derivation against fixed vectors and the block structure of its output, wrapping one
 * key under another, hex and stream round trips, and random creation. Known-answer vectors pin
 * exact bytes, so a change to derivation or wrapping fails here. Cases that install a random
 * source rely on cleanup to restore the default after each test function.
 */
#include <QtTest>

#include "core/qelexception.h"
#include "engine/qelcipherprops.h"
#include "engine/qelciphers.h"
#include "engine/qelcrypto.h"
#include "engine/qelkey.h"
#include "logcapture.h"
#include "referencecrypto.h"

#include <QCryptographicHash>

namespace
{
int failingRandom(unsigned char *, int)
{
    return 0;
}
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
// The fixed key 0x00, 0x01, ... 0x7f; because it is full length and known, its wrapped form can be
// checked byte for byte.
QByteArray counting128()
{
    QByteArray k;
    for (int i = 0; i < 128; ++i)
        k.append(char(i));
    return k;
}
} // namespace

class TestQELKey : public QObject
{
    Q_OBJECT
private slots:
    // Without this, a failing source left by failingRandomSourceThrows would make later
    // default-constructed keys throw.
    void cleanup() { QELCrypto::setRandomSource(nullptr); }
    void cipherProps_data();
    void cipherProps();
    void cipherStream();
    void derivation_data();
    void derivation();
    void derivationBlockStructure();
    void latin1Passwords_data();
    void latin1Passwords();
    void wrapKnownAnswer();
    void wrapIsLayeredTransform();
    void wrapWithOtherKey();
    void shortKeysAreRefused_data();
    void shortKeysAreRefused();
    void deriveKey();
    void hexRoundTrip();
    void streaming();
    void randomKeys();
    void failingRandomSourceThrows();
    void copiesSurviveDestruction();
};

// Layers follow bits / 128 (1024 bits gives 8); the unknown ids 0, 5 and -1 carry an empty name
// and zeros.
void TestQELKey::cipherProps_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("layers");
    QTest::newRow("0") << 0 << QString() << 0 << 0;
    QTest::newRow("1") << 1 << "AES128" << 128 << 1;
    QTest::newRow("2") << 2 << "AES256" << 256 << 2;
    QTest::newRow("3") << 3 << "AES512" << 512 << 4;
    QTest::newRow("4") << 4 << "AES1024" << 1024 << 8;
    QTest::newRow("5") << 5 << QString() << 0 << 0;
    QTest::newRow("-1") << -1 << QString() << 0 << 0;
}

// bits == 0 marks the unknown rows, so the warning must appear for those alone; byte length is
// bits / 8, e.g. 512 bits gives 64.
void TestQELKey::cipherProps()
{
    QFETCH(int, cipher);
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, layers);
    LogCapture log;
    const QELCipherProps props{QELCipher(cipher)};
    QCOMPARE(log.contains("unknown cipher"), bits == 0);
    QCOMPARE(props.toString(), name);
    QCOMPARE(props.lengthInBits(), bits);
    QCOMPARE(props.lengthInBytes(), bits / 8);
    QCOMPARE(props.layers(), layers);
    QCOMPARE(QELCipherProps::bytesOf(cipher), bits / 8);
}

// A cipher streams as a 4-byte integer, so two values make 8 bytes, and the out-of-range -7 reads
// back unchanged.
void TestQELKey::cipherStream()
{
    QCOMPARE(QELCiphers::platform_preferred_cipher(), QELCipherAES512);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << QELCipherAES256 << QELCipher(-7);
    }
    QCOMPARE(bytes, hex("00000002fffffff9"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    QELCipher a, b;
    in >> a >> b;
    QCOMPARE(a, QELCipherAES256);
    QCOMPARE(int(b), -7);
}

// Each row pins the first and last 16 of the 128 derived bytes; the cyrillic and question-mark
// rows share vectors, so they must derive one key.
void TestQELKey::derivation_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::newRow("empty") << QString() << hex("88366496c20800a35adfd1df8ba466b4")
                           << hex("2bdd4985082678c52062f93e93f20ca4");
    QTest::newRow("password") << "password" << hex("d6348b5a44f1fcb7a8ea18e50cc554ca")
                              << hex("757eae0580d3c15c52aaf476814cc8ad");
    QTest::newRow("latin-1") << QString::fromUtf8("été") << hex("950729dc62619119625213335194aa29")
                             << hex("36ec04cfa84fe97f18ef3bd249c2c039");
    // Outside Latin-1 a character derives as "?": existing files rely on it.
    QTest::newRow("cyrillic") << QString::fromUtf8("Ж") << hex("9197508d782353b96e9525eaf9970ae6")
                              << hex("327c7d9eb20d2bdf14280d0be1c160f6");
    QTest::newRow("question mark") << "?" << hex("9197508d782353b96e9525eaf9970ae6")
                                   << hex("327c7d9eb20d2bdf14280d0be1c160f6");
}

// pbkdf2 asked for fewer bytes must return a prefix of the full output: 20 bytes equal the first
// 20 of 128.
void TestQELKey::derivation()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    const QELKey key(password);
    QCOMPARE(key.size(), 128);
    QCOMPARE(key.bytes().left(16).toHex(), first.toHex());
    QCOMPARE(key.bytes().mid(112).toHex(), last.toHex());
    QCOMPARE(QELKey::pbkdf2(password, 128), key.bytes());
    QCOMPARE(QELKey::pbkdf2(password, 20), key.bytes().left(20));
    QCOMPARE(QELKey(password), key);
}

// For each of the 28 pairs i < j of 16-byte blocks (8 × 7 / 2), the XOR of the two blocks must
// equal the XOR of the MD5 of the salt with counter i appended and with counter j appended.
void TestQELKey::derivationBlockStructure()
{
    // Block i XOR block j depends only on the salt and the counters.
    const QByteArray salt("9b2e07a3c5d81f64e0a7b39c2d5f8e16");
    // The counter goes in as four bytes, most significant first: i = 1 appends 00 00 00 01.
    auto saltHash = [&](quint32 i) {
        QByteArray s = salt;
        s.append(char(i >> 24)).append(char(i >> 16)).append(char(i >> 8)).append(char(i));
        return QCryptographicHash::hash(s, QCryptographicHash::Md5);
    };
    const QByteArray key = QELKey(QStringLiteral("correct horse")).bytes();
    for (int i = 1; i <= 8; ++i) {
        for (int j = i + 1; j <= 8; ++j) {
            QCOMPARE(Ref::xorBytes(key.mid(16 * (i - 1), 16), key.mid(16 * (j - 1), 16)),
                     Ref::xorBytes(saltHash(quint32(i)), saltHash(quint32(j))));
        }
    }
}

void TestQELKey::latin1Passwords_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<bool>("sameAsQuestionMarks");
    QTest::newRow("ascii") << "abc" << true << false;
    QTest::newRow("e acute") << QString::fromUtf8("é") << true << false;
    QTest::newRow("y diaeresis U+FF") << QString(QChar(0xff)) << true << false;
    QTest::newRow("cyrillic") << QString::fromUtf8("Жук") << false << true;
    QTest::newRow("cjk") << QString::fromUtf8("密码字") << false << true;
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x94\x91") << false << true;
    QTest::newRow("combining accent") << QString::fromUtf8("e\xCC\x81") << false << false;
}

void TestQELKey::latin1Passwords()
{
    QFETCH(QString, password);
    QFETCH(bool, latin1);
    QFETCH(bool, sameAsQuestionMarks);
    QCOMPARE(QELKey::isLatin1Password(password), latin1);
    QCOMPARE(QELKey(password) == QELKey(QString(password.size(), QLatin1Char('?'))),
             sameAsQuestionMarks);
    QVERIFY(!QELKey::nonLatin1PasswordMessage().isEmpty());
}

// Wrapping the counting key under the key of "password" must give these fixed edge blocks, and
// unwrapping under the same key restores all 128 bytes.
void TestQELKey::wrapKnownAnswer()
{
    const QELKey w(QStringLiteral("password"));
    QELKey k = QELKey::fromBytes(counting128());
    QCOMPARE(k.encrypt(w), 0);
    QCOMPARE(k.bytes().left(16).toHex(), QByteArray("4a8ddf79d3e1af6f6e5636019c2c65f7"));
    QCOMPARE(k.bytes().mid(112).toHex(), QByteArray("cdef901a3c341f7aa32f3b474005029e"));
    QCOMPARE(k.decrypt(w), 0);
    QCOMPARE(k.bytes(), counting128());
}

// The wrap must equal both the reference transform and QELCrypto::layeredTransform with AES1024,
// run in place on a copy of the plain bytes.
void TestQELKey::wrapIsLayeredTransform()
{
    const QELKey w;
    const QELKey plain;
    QELKey wrapped = plain;
    QCOMPARE(wrapped.encrypt(w), 0);
    QVERIFY(wrapped != plain);
    const QByteArray zeroIv(8, 0);
    // Eight layers, all-zero IV, position 0, as written out in the reference.
    QCOMPARE(wrapped.bytes(), Ref::transform(plain.bytes(), 0, zeroIv, 4, w.bytes(), true));
    QByteArray viaEngine = plain.bytes();
    QCOMPARE(QELCrypto::layeredTransform(reinterpret_cast<unsigned char *>(viaEngine.data()), 128,
                                         0, reinterpret_cast<const unsigned char *>(zeroIv.data()),
                                         QELCipherAES1024, w),
             0);
    QCOMPARE(viaEngine, wrapped.bytes());
    // A key wrapped under itself unwraps with the original key.
    QELKey self = w;
    // The key changed here is also the wrapping key, so the round trip holds only if encrypt uses
    // the wrapping bytes as they were when the call began.
    QCOMPARE(self.encrypt(self), 0);
    QCOMPARE(self.decrypt(w), 0);
    QCOMPARE(self, w);
}

// A wrong unwrapping key is not detected: decrypt returns 0 and keeps 128 bytes that no longer
// match.
void TestQELKey::wrapWithOtherKey()
{
    const QELKey plain;
    QELKey k = plain;
    QCOMPARE(k.encrypt(QELKey(QStringLiteral("one"))), 0);
    QCOMPARE(k.decrypt(QELKey(QStringLiteral("two"))), 0);
    QCOMPARE(k.size(), 128);
    QVERIFY(k != plain);
}

// The wrapping key is tried at 16 bytes and at 127, one short of 128.
void TestQELKey::shortKeysAreRefused_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("wrappingLength");
    QTest::newRow("wrapping key of 16 bytes") << 128 << 16;
    QTest::newRow("wrapping key of 127 bytes") << 128 << 127;
    QTest::newRow("wrapped key of 16 bytes") << 16 << 128;
    QTest::newRow("both empty") << 0 << 0;
}

void TestQELKey::shortKeysAreRefused()
{
    QFETCH(int, keyLength);
    QFETCH(int, wrappingLength);
    const QByteArray before = QELKey().bytes().left(keyLength);
    QELKey k = QELKey::fromBytes(before);
    const QELKey w = QELKey::fromBytes(QELKey().bytes().left(wrappingLength));
    QCOMPARE(k.encrypt(w), 1);
    QCOMPARE(k.decrypt(w), 1);
    QCOMPARE(k.bytes(), before);
}

// deriveKey(bits) returns the first bits / 8 bytes, and an empty array for zero bits or for more
// bytes than the key holds: 2048 bits is 256 > 128, and 128 bits is 16 > 9 for the odd key.
void TestQELKey::deriveKey()
{
    const QELKey key;
    QCOMPARE(key.deriveKey(128), key.bytes().left(16));
    QCOMPARE(key.deriveKey(512), key.bytes().left(64));
    QCOMPARE(key.deriveKey(1024), key.bytes());
    const QELKey odd = QELKey::fromHex(QStringLiteral("0123456789abcdef0"));
    QCOMPARE(odd.size(), 9);
    QVERIFY(odd.deriveKey(128).isEmpty());
    QVERIFY(key.deriveKey(2048).isEmpty());
    QVERIFY(key.deriveKey(0).isEmpty());
}

void TestQELKey::hexRoundTrip()
{
    const QELKey key;
    const QString text = key.toHex();
    QCOMPARE(text.size(), 256);
    QCOMPARE(text, text.toLower());
    QCOMPARE(QELKey::fromHex(text), key);
    QCOMPARE(QELKey::fromHex(text.toUpper()), key);
}

// A 4-byte length (128) precedes the raw bytes, 132 in all; the 5-byte target shows that a read
// replaces size as well as content.
void TestQELKey::streaming()
{
    const QELKey key;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << key;
    }
    QCOMPARE(bytes.size(), 132);
    QCOMPARE(bytes.left(4), hex("00000080"));
    QCOMPARE(bytes.mid(4), key.bytes());
    QELKey back = QELKey::fromBytes(QByteArray(5, 'x'));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, key);
}

void TestQELKey::randomKeys()
{
    const QELKey a, b;
    QCOMPARE(a.size(), 128);
    QVERIFY(a != b);
}

void TestQELKey::failingRandomSourceThrows()
{
    QELCrypto::setRandomSource(failingRandom);
    QVERIFY_EXCEPTION_THROWN(QELKey(), QELException);
}

// original's bytes must match saved after its copy, assignment and move are destroyed, and again
// after a copy of it is overwritten; saved is a deep copy made by the (pointer, size) constructor.
void TestQELKey::copiesSurviveDestruction()
{
    const QELKey original;
    const QByteArray saved(original.bytes().constData(), original.size());
    {
        QELKey copy = original;
        QELKey assigned;
        assigned = original;
        QELKey moved = std::move(copy);
    }
    QCOMPARE(original.bytes(), saved);
    QELKey target = original;
    target = QELKey(); // the old shared bytes stay with original
    QCOMPARE(original.bytes(), saved);
}

QTEST_GUILESS_MAIN(TestQELKey)
#include "tst_qelkey.moc"
