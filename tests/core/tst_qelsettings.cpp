/*
 * Tests the settings store: the exact bytes it writes compared with hex fixtures, reading those
 * bytes back with their types kept, refusing damaged files and moving them aside, the dirty flag,
 * writes that leave the old file whole when the disk fills, owner-only permissions, and group or
 * full keys. fill opens the group "Settings", stores each value, and closes the group, so values
 * are read back either with full keys like "Settings/name" or with the group open. write and read
 * return 0 on success and 1 on failure.
 */
#include <QtTest>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/qelsettings.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

using namespace TestSupport;

using Values = QMap<QString, QVariant>; // names in the group "Settings"
// Registers Values so that it can be a QTest data column.
Q_DECLARE_METATYPE(Values)

namespace {

// Keys end up as "Settings/" plus the name, and no group is left open on return.
void fill(QELSettings &s, const Values &values)
{
    s.beginGroup(QStringLiteral("Settings"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        s.setValue(it.key(), it.value());
    s.endGroup();
}

// Gives one value for each type in the fixture config_types.hex, including an invalid QVariant, a
// two-byte array that holds a zero, and a local-time date and time. QMap keeps the keys sorted,
// and changing any value changes the expected bytes.
Values everyType()
{
    return Values{
        {QStringLiteral("b"), true},
        {QStringLiteral("d"), QDate(2024, 5, 6)},
        {QStringLiteral("n"), QVariant()},
        {QStringLiteral("p"), QPoint(-5, 7)},
        {QStringLiteral("s"), QString::fromUtf8("H\xc3\xa9")},
        {QStringLiteral("t"), QDateTime(QDate(2024, 5, 6), QTime(12, 0, 1), Qt::LocalTime)},
        {QStringLiteral("y"), QByteArray("\x00\x01", 2)},
        {QStringLiteral("z"), QSize(800, 600)},
    };
}

} // namespace

class TestQELSettings : public QObject
{
    Q_OBJECT
private slots:
    void goldenBytes_data();
    void goldenBytes();
    void damagedFile_data();
    void damagedFile();
    void missingFile();
    void dirtyProtocol();
    void failedWriteKeepsOldFile();
    void fullDiskAtTheLastBytesKeepsOldFile();
    void everyReadableTypeRoundTrips();
    void ownerOnlyFile();
    void writeIntoMissingFolder();
    void groupsAndFullKeys();
};

void TestQELSettings::goldenBytes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Values>("values");
    QTest::newRow("two ints, descending keys")
        << "config_two_ints.hex"
        << Values{{QStringLiteral("BackupLocation"), 0}, {QStringLiteral("Vkey"), 1}};
    QTest::newRow("every stored type") << "config_types.hex" << everyType();
}

void TestQELSettings::goldenBytes()
{
    QFETCH(QString, fixture);
    QFETCH(Values, values);
    // An empty result would leave the byte comparison with nothing real to compare, so it fails
    // the test first.
    const QByteArray golden = hexFixture(fixture);
    QVERIFY(!golden.isEmpty());

    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    QELSettings out;
    out.setFileName(file);
    fill(out, values);
    QCOMPARE(out.write(), 0);
    // Both sides are compared as hex so that a mismatch shows readable bytes.
    QCOMPARE(readAll(file).toHex(), golden.toHex());

    QELSettings in;
    in.setFileName(file);
    QCOMPARE(in.read(), 0);
    in.beginGroup(QStringLiteral("Settings"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QVERIFY2(in.hasValue(QStringLiteral("Settings/") + it.key()), qPrintable(it.key()));
        const QVariant v = in.value(it.key());
        // The type is checked separately because QVariant equality can convert between types and
        // so hide a type change.
        QCOMPARE(v.userType(), it.value().userType());
        QCOMPARE(v, it.value());
    }
    // A store that has just been read has no unsaved changes.
    QVERIFY(!in.isDirty());
}

void TestQELSettings::damagedFile_data()
{
    // Each row is a cut-short or altered copy of the valid fixture, or a small hand-built file
    // that the reader must refuse as a whole.
    const QByteArray golden = hexFixture(QStringLiteral("config_types.hex"));
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("3 bytes") << golden.left(3);
    QTest::newRow("10 bytes") << golden.left(10);
    QTest::newRow("mid entry") << golden.left(golden.size() / 2);
    QTest::newRow("last byte missing") << golden.chopped(1);
    QByteArray badType = golden;
    badType[4 + 4 + 20 + 3] = char(0x7f); // first value's type id: no such type
    QTest::newRow("unknown type") << badType;

    // One entry "Settings/k" holding the given variant bytes.
    const auto one = [](const QByteArray &variant) {
        return QByteArray::fromHex("00000001"
                                   "00000014"
                                   "00530065007400740069006e00670073002f006b") +
               variant;
    };
    // The counts claim far more entries than the remaining bytes hold, so the read must fail
    // without producing a partial map.
    QTest::newRow("string list of 2^31-1 entries") << one(QByteArray::fromHex("0000000b00"
                                                                              "7fffffff"
                                                                              "00000000"));
    QTest::newRow("map count beyond the file") << QByteArray::fromHex("7fffffff00000000");
    // The rows from here to the end hold a type or field values that the reader refuses, as their
    // row names say.
    QTest::newRow("polygon") << one(QByteArray::fromHex("0000004700"
                                                        "00000001"
                                                        "0000000100000002"));
    QTest::newRow("date and time, spec byte 0x7f") << one(QByteArray::fromHex("0000001000"
                                                                              "0000000000258b15"
                                                                              "0293 31e8"
                                                                              "7f"));
    QTest::newRow("date and time, 25 hours") << one(QByteArray::fromHex("0000001000"
                                                                        "0000000000258b15"
                                                                        "05265c00"
                                                                        "00"));
    QTest::newRow("date, Julian day far out") << one(QByteArray::fromHex("0000000e00"
                                                                         "7000000000000000"));
    QTest::newRow("user type of another name") << one(QByteArray::fromHex("0000040000"
                                                                          "00000008"
                                                                          "51506f6c79676f00"
                                                                          "00000000"));
}

void TestQELSettings::damagedFile()
{
    QFETCH(QByteArray, bytes);
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    QVERIFY(makeFile(file, bytes));

    QELSettings s;
    s.setFileName(file);
    // A value set before the read shows that a failed read also drops what the store held.
    fill(s, {{QStringLiteral("old"), 5}});
    // Reported, and no partial map: nothing of the file is taken.
    QCOMPARE(s.read(), 1);
    QVERIFY(!s.hasValue(QStringLiteral("Settings/old")));
    for (const QString &name : everyType().keys())
        QVERIFY2(!s.hasValue(QStringLiteral("Settings/") + name), qPrintable(name));
    // The damaged file itself is kept aside for the user to rescue; a file
    // of defaults takes its place, so the next start is no first start.
    QCOMPARE(readAll(file + QStringLiteral(".damaged")), bytes);
    QVERIFY(QFileInfo::exists(file));
    // The file of defaults written in the damaged file's place reads cleanly, and reading it again
    // leaves the .damaged copy as it was.
    QCOMPARE(s.read(), 0);
    QVERIFY(!s.hasValue(QStringLiteral("Settings/old")));
    QCOMPARE(readAll(file + QStringLiteral(".damaged")), bytes);
}

// A missing file is not an error: read returns 0, empties the store, and creates no file, unlike
// the damaged case.
void TestQELSettings::missingFile()
{
    TempDir tmp;
    QELSettings s;
    s.setFileName(tmp.file(QStringLiteral("config.dat")));
    fill(s, {{QStringLiteral("old"), 5}});
    QCOMPARE(s.read(), 0);
    QVERIFY(!s.hasValue(QStringLiteral("Settings/old")));
    QVERIFY(!QFile::exists(tmp.file(QStringLiteral("config.dat"))));
}

void TestQELSettings::dirtyProtocol()
{
    TempDir tmp;
    QELSettings s;
    s.setFileName(tmp.file(QStringLiteral("config.dat")));
    QVERIFY(!s.isDirty());
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    QVERIFY(s.isDirty());
    QCOMPARE(s.write(), 0);
    QVERIFY(!s.isDirty());

    // Setting an equal value does not mark the store dirty.
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 10); // equal: nothing changes
    QVERIFY(!s.isDirty());
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 15);
    QVERIFY(s.isDirty());
    // The read brings back 10 from disk and drops the unsaved 15, but the store stays dirty.
    QCOMPARE(s.read(), 0); // read leaves the flag as it was
    QVERIFY(s.isDirty());
    QCOMPARE(s.value(QStringLiteral("MinuteOfTimeOut")), QVariant(10));
    s.endGroup();
}

void TestQELSettings::failedWriteKeepsOldFile()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    QELSettings s;
    s.setFileName(file);
    fill(s, {{QStringLiteral("Vkey"), 1}, {QStringLiteral("BackupLocation"), 0}});
    QCOMPARE(s.write(), 0);
    const QByteArray before = readAll(file);

    // The drive fills up while the new settings are written.
    fill(s, {{QStringLiteral("treeHeader"), QByteArray(64 * 1024, 'h')}});
    QVERIFY(s.isDirty());
    {
        // While limit is in scope, writing past 8 KiB fails.
        FileSizeLimit limit(8 * 1024);
        QCOMPARE(s.write(), 1);
    }
    QVERIFY(s.isDirty());
    QCOMPARE(readAll(file), before);
    // No temporary or partial file is left behind, hidden ones included.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("config.dat")});

    QELSettings again;
    again.setFileName(file);
    QCOMPARE(again.read(), 0);
    QCOMPARE(again.value(QStringLiteral("Vkey")), QVariant()); // no group open: "/Vkey"
    // A store with no file set returns the given default.
    QCOMPARE(QELSettings().value(QStringLiteral("x"), 3), QVariant(3));
    again.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(again.value(QStringLiteral("Vkey")), QVariant(1));
    QVERIFY(!again.hasValue(QStringLiteral("Settings/treeHeader")));

    // Once there is room again the same store saves everything.
    QCOMPARE(s.write(), 0);
    QVERIFY(!s.isDirty());
    QCOMPARE(again.read(), 0);
    QCOMPARE(again.value(QStringLiteral("treeHeader")).toByteArray().size(), 64 * 1024);
}

// A file smaller than any buffer: the disk fills at its very end. The write
// is reported and the store stays dirty; no empty file takes the old one's
// place.
void TestQELSettings::fullDiskAtTheLastBytesKeepsOldFile()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    QELSettings s;
    s.setFileName(file);
    fill(s, {{QStringLiteral("Vkey"), 1}});
    QCOMPARE(s.write(), 0);
    const QByteArray before = readAll(file);

    fill(s, {{QStringLiteral("passwordhint"), QStringLiteral("the name of the first cat")}});
    {
        // 16 bytes is less than even the first file written above.
        FileSizeLimit limit(16);
        QCOMPARE(s.write(), 1);
    }
    QVERIFY(s.isDirty());
    QCOMPARE(readAll(file), before);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("config.dat")});
}

// Beyond the types the keys use, the reader takes the plain numbers and
// string lists back; a value of any other type is not written at all, so the
// file never holds what its reader refuses.
void TestQELSettings::everyReadableTypeRoundTrips()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    Values values = everyType();
    // The plain number types, string lists, a null string and a UTC date and time must also keep
    // both type and value.
    values.insert(QStringLiteral("u"), QVariant(uint(4000000000u)));
    values.insert(QStringLiteral("ll"), QVariant(qlonglong(-5) << 40));
    values.insert(QStringLiteral("ull"), QVariant(qulonglong(7) << 60));
    values.insert(QStringLiteral("dbl"), QVariant(2.5));
    values.insert(QStringLiteral("sl"), QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")});
    values.insert(QStringLiteral("nulls"), QVariant(QString()));
    values.insert(QStringLiteral("utc"), QDateTime(QDate(1999, 12, 31), QTime(23, 59), Qt::UTC));
    QELSettings out;
    out.setFileName(file);
    fill(out, values);
    // QRect is set in a separate fill so that it is left out of values, the map compared after the
    // read.
    fill(out, {{QStringLiteral("rect"), QRect(1, 2, 3, 4)}});
    QCOMPARE(out.write(), 0);

    QELSettings in;
    in.setFileName(file);
    QCOMPARE(in.read(), 0);
    in.beginGroup(QStringLiteral("Settings"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QCOMPARE(in.value(it.key()).userType(), it.value().userType());
        QCOMPARE(in.value(it.key()), it.value());
    }
    // The rectangle was skipped when writing, so it is absent after the read while the other
    // values survive.
    QVERIFY(!in.hasValue(QStringLiteral("Settings/rect")));
    in.endGroup();
}

// The settings hold the password hint: the file is the user's alone, also
// when an older file was readable by others.
void TestQELSettings::ownerOnlyFile()
{
    TempDir tmp;
    const QString file = tmp.file(QStringLiteral("config.dat"));
    QVERIFY(makeFile(file, hexFixture(QStringLiteral("config_two_ints.hex"))));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther));
    QELSettings s;
    s.setFileName(file);
    QCOMPARE(s.read(), 0);
    fill(s, {{QStringLiteral("passwordhint"), QStringLiteral("hint")}});
    QCOMPARE(s.write(), 0);
    // The 0x0777 mask keeps the User, Group and Other flags and drops the Owner flags, so exactly
    // read and write for the user must remain.
    QCOMPARE(QFileInfo(file).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
}

void TestQELSettings::writeIntoMissingFolder()
{
    TempDir tmp;
    QELSettings s;
    s.setFileName(tmp.file(QStringLiteral("Vantrel Settings/config.dat")));
    fill(s, {{QStringLiteral("Vkey"), 2}});
    // Writing fails when the parent folder does not exist; the store stays dirty and no folder is
    // created.
    QCOMPARE(s.write(), 1);
    QVERIFY(s.isDirty());
    QVERIFY(!QFileInfo::exists(tmp.file(QStringLiteral("Vantrel Settings"))));
}

void TestQELSettings::groupsAndFullKeys()
{
    // getInstance returns the same object on every call.
    QELSettings *shared = QELSettings::getInstance();
    QCOMPARE(QELSettings::getInstance(), shared);
    shared->beginGroup(QStringLiteral("Settings"));
    // Stored as the QString "20", not as a number.
    shared->setValue(QStringLiteral("MinuteOfTimeOut"), QStringLiteral("20"));
    shared->beginGroup(QStringLiteral("MainWindow"));
    shared->setValue(QStringLiteral("geometry"), QByteArray("g"));
    shared->endGroup();
    shared->endGroup();

    // No group open: the key is "/" and the name, so the default comes back.
    QCOMPARE(shared->value(QStringLiteral("MinuteOfTimeOut"), 10), QVariant(10));
    QVERIFY(!shared->value(QStringLiteral("MinuteOfTimeOut")).isValid());
    // Full keys reach it; the value keeps the type it was stored with.
    const QVariant stored = QELSettings::getValue(QStringLiteral("Settings/MinuteOfTimeOut"), 10);
    QCOMPARE(stored.userType(), int(QMetaType::QString));
    QCOMPARE(stored.toInt(), 20);
    QVERIFY(shared->hasValue(QStringLiteral("Settings/MainWindow/geometry")));
    // With the key absent, the given default comes back; with no default, the result is an invalid
    // QVariant.
    QCOMPARE(QELSettings::getValue(QStringLiteral("Settings/vaultpassword"), false), QVariant(false));
    QVERIFY(!QELSettings::getValue(QStringLiteral("Settings/vaultpassword")).isValid());
}

QTEST_GUILESS_MAIN(TestQELSettings)
#include "tst_qelsettings.moc"
