/*
 * Qt Test cases for QELKeyChain, which stores wrapped keys by name in one file: the exact bytes of
 * a written chain, a missing or damaged file, replacing an entry, a write cut short by a size
 * limit, and file permissions. A chain reads its file when constructed, so a fresh instance sees
 * what an earlier one wrote, and several cases check that no temporary file is left beside the
 * chain.
 */
#include <QtTest>

#include "engine/qelkeychain.h"
#include "logcapture.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <QDir>

namespace
{
QByteArray counting128()
{
    QByteArray k;
    for (int i = 0; i < 128; ++i)
        k.append(char(i));
    return k;
}
} // namespace

class TestQELKeyChain : public QObject
{
    Q_OBJECT
private slots:
    void golden();
    void missingFile();
    void nullAndEmptyName();
    void replaceEntry();
    void damagedFiles_data();
    void damagedFiles();
    void failedWriteKeepsOldFile();
    void ownerOnlyFile();
};

// A chain with one entry is 140 bytes, 12 before the 128 wrapped bytes, and must match the
// fixture; the fixture itself is hex text, so opened as a chain it yields no key.
void TestQELKeyChain::golden()
{
    // The vault key 00..7f wrapped under the key of "password".
    TestSupport::TempDir dir;
    const QString path = dir.file("keychain.dat");
    const QELKey master(QStringLiteral("password"));
    QELKey wrapped = QELKey::fromBytes(counting128());
    QCOMPARE(wrapped.encrypt(master), 0);
    {
        QELKeyChain chain(path);
        QCOMPARE(chain.setKey(QString(), wrapped), 0);
    }
    const QByteArray bytes = TestSupport::readAll(path);
    QCOMPARE(bytes.size(), 140);
    QCOMPARE(bytes.left(12).toHex(), QByteArray("00000001ffffffff00000080"));
    QCOMPARE(bytes.toHex(), TestSupport::hexFixture("keychain.hex").toHex());

    QELKeyChain chain(TestSupport::dataPath("keychain.hex")); // hex text, not a chain
    QELKey key;
    QCOMPARE(chain.getKey(QString(), &key), 1);
    QELKeyChain back(path);
    QCOMPARE(back.read(), 0);
    QCOMPARE(back.getKey(QString(), &key), 0);
    QCOMPARE(key.decrypt(master), 0);
    QCOMPARE(key.bytes(), counting128());
}

// A missing file is logged, yet read() returns 0; getKey returns 1, leaves the passed key as it
// was, and no file is created.
void TestQELKeyChain::missingFile()
{
    TestSupport::TempDir dir;
    LogCapture log;
    QELKeyChain chain(dir.file("keychain.dat"));
    QVERIFY(log.contains("QELKeyChain::read"));
    QCOMPARE(chain.read(), 0);
    const QELKey before;
    QELKey key = before;
    QCOMPARE(chain.getKey(QStringLiteral(""), &key), 1);
    QCOMPARE(key, before);
    QVERIFY(!QFile::exists(dir.file("keychain.dat")));
}

// A null name and an empty name find the same entry.
void TestQELKeyChain::nullAndEmptyName()
{
    TestSupport::TempDir dir;
    const QELKey stored;
    QELKeyChain(dir.file("k")).setKey(QString(), stored);
    QELKeyChain chain(dir.file("k"));
    QELKey key;
    QCOMPARE(chain.getKey(QStringLiteral(""), &key), 0);
    QCOMPARE(key, stored);
}

// A second setKey under one name replaces the entry: the file stays 140 bytes and a fresh chain
// reads the second key.
void TestQELKeyChain::replaceEntry()
{
    TestSupport::TempDir dir;
    const QELKey first, second;
    QELKeyChain chain(dir.file("k"));
    QCOMPARE(chain.setKey(QString(), first), 0);
    QCOMPARE(chain.setKey(QString(), second), 0);
    QCOMPARE(QFileInfo(dir.file("k")).size(), qint64(140));
    QELKey key;
    QCOMPARE(QELKeyChain(dir.file("k")).getKey(QString(), &key), 0);
    QCOMPARE(key, second);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"k"});
}

void TestQELKeyChain::damagedFiles_data()
{
    const QByteArray good = TestSupport::hexFixture("keychain.hex");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut to 10 bytes") << good.left(10);
    QTest::newRow("cut inside the key") << good.left(100);
    QTest::newRow("huge key length") << QByteArray::fromHex("00000001ffffffff7fffffff0102");
    QTest::newRow("huge entry count") << QByteArray::fromHex("7fffffffffffffff00000001aa");
}

// Each damaged file makes read() return a positive code and log its stream status, and getKey then
// finds nothing.
void TestQELKeyChain::damagedFiles()
{
    QFETCH(QByteArray, content);
    TestSupport::TempDir dir;
    QVERIFY(TestSupport::writeAll(dir.file("k"), content));
    LogCapture log;
    QELKeyChain chain(dir.file("k"));
    QVERIFY(chain.read() > 0);
    QVERIFY(log.contains("QELKeyChain::read failed. Status="));
    QELKey key;
    QCOMPARE(chain.getKey(QString(), &key), 1);
}

// setKey returns 1 under the limit; the old file stays byte-identical and no temporary file
// remains.
void TestQELKeyChain::failedWriteKeepsOldFile()
{
    TestSupport::TempDir dir;
    const QString path = dir.file("keychain.dat");
    const QELKey old;
    QCOMPARE(QELKeyChain(path).setKey(QString(), old), 0);
    const QByteArray before = TestSupport::readAll(path);
    {
        TestSupport::FileSizeLimit limit(100); // the 140-byte file cannot be written
        QELKeyChain chain(path);
        QCOMPARE(chain.setKey(QString(), QELKey()), 1);
    }
    QCOMPARE(TestSupport::readAll(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keychain.dat"});
}

// The wrapped vault key is the user's alone, also when an older file was
// readable by others.
void TestQELKeyChain::ownerOnlyFile()
{
    // Mask 0x0077 selects the group and other bits of QFile::Permissions; both must be clear after
    // the first write and again after rewriting a file that was made readable to others by hand.
    TestSupport::TempDir dir;
    const QString path = dir.file("keychain.dat");
    QCOMPARE(QELKeyChain(path).setKey(QString(), QELKey()), 0);
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QCOMPARE(QELKeyChain(path).setKey(QString(), QELKey()), 0);
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestQELKeyChain)
#include "tst_qelkeychain.moc"
