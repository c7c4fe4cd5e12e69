/*
 * Checks LinuxUsbEnumerator against a prepared sysfs tree with its own mount table, and against
 * small trees that addUsbDisk builds in a temp folder. The mount table path is process-wide state
 * held by MountTable. Each test that needs a table points MountTable at one before enumerating,
 * and cleanup sets the path back to empty after every test. getUSBSticks returns records keyed by
 * serial number, and the tests check which devices appear and the mount point, product id and
 * vendor id of each. getMountPath is also tested on its own, for the device name sdb.
 */
#include <QtTest>

#include "platform/linuxusbenumerator.h"
#include "platform/mounttable.h"
#include "support/sysfsbuilder.h"
#include "support/testsupport.h"

using namespace TestSupport;

class TestLinuxUsbEnumerator : public QObject
{
    Q_OBJECT

private:
    // Writes the table into the temp folder and points MountTable at it. A failed write is
    // recorded as a test failure, but QVERIFY returns only from this helper.
    void useMounts(const TempDir &dir, const QByteArray &table)
    {
        QVERIFY(writeAll(dir.file("mounts"), table));
        MountTable::setTablePath(dir.file("mounts"));
    }

private slots:
    // QtTest calls this after each test function and after each data row, so one row's table is
    // never left for the next.
    void cleanup() { MountTable::setTablePath(QString()); }

    void fixtureTree()
    {
        // The mount points expected below come from this table, so it must be set before
        // getUSBSticks runs.
        MountTable::setTablePath(dataPath("sysfs/mounts"));
        const QHash<QString, USBStick> sticks =
            LinuxUsbEnumerator(dataPath("sysfs")).getUSBSticks();

        // The stick with two partitions: the first partition wins although
        // the second is listed first; the blank in its name is decoded.
        // The USB hard disk, on a path outside Latin-1. The card reader's
        // empty slot is passed over for the slot holding a card.
        QCOMPARE(sticks.keys().size(), 3);
        // One expected record per stick. serial is a plain C string so it can double as the
        // QVERIFY2 failure message.
        struct Want {
            const char *serial;
            QString mp;
            int pid;
            int vid;
        };
        const Want want[] = {
            {"4C530001230807115203", QStringLiteral("/media/u/MY STICK/"), 0x5567, 0x0781},
            {"NA8F1234", QStringLiteral("/media/u/Резерв/"), 0x2322, 0x0bc2},
            {"000000000819", QStringLiteral("/media/u/CARD/"), 0x0747, 0x05e3},
        };
        // Each stick is looked up by serial because QHash order is unspecified. The key must also
        // equal the record's own serial number.
        for (const Want &w : want) {
            auto it = sticks.constFind(QLatin1String(w.serial));
            QVERIFY2(it != sticks.cend(), w.serial);
            QCOMPARE(it->getSerialNo(), QLatin1String(w.serial));
            QCOMPARE(it->getMountPoint(), w.mp);
            QCOMPARE(it->getPID(), w.pid);
            QCOMPARE(it->getVID(), w.vid);
        }
        // Without serial number, unmounted, mounted at "/", a keyboard.
        QVERIFY(!sticks.contains(QStringLiteral("60A44C3FACC9E4B0")));
        // ROOTSTICK is mounted at "/" in the fixture and must be left out, like the keyboard below
        // it.
        QVERIFY(!sticks.contains(QStringLiteral("ROOTSTICK")));
        QVERIFY(!sticks.contains(QStringLiteral("KB0001")));
    }

    // Each row holds a mount table, what getMountPath returns for sdb (0 found, 1 not found), and
    // mp afterwards. On 1, mp keeps the "untouched" it started with. Partition 1 wins even when
    // listed after partition 2, any partition beats the whole disk, and the whole disk is used
    // only alone. /dev/sdb11, /dev/sdab1, /dev/SDB1 and a bare sdb1 without /dev/ are not matches.
    // The mount point comes back without the trailing slash that stick records carry.
    void mountPath_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("first partition")
            << QByteArray("/dev/sdb1 /media/u/A vfat rw 0 0\n") << 0 << "/media/u/A";
        QTest::newRow("first beats second listed earlier")
            << QByteArray("/dev/sdb2 /media/u/B vfat rw 0 0\n/dev/sdb1 /media/u/A vfat rw 0 0\n")
            << 0 << "/media/u/A";
        QTest::newRow("second alone")
            << QByteArray("/dev/sdb2 /media/u/B vfat rw 0 0\n") << 0 << "/media/u/B";
        QTest::newRow("partition beats whole disk")
            << QByteArray("/dev/sdb /media/u/W vfat rw 0 0\n/dev/sdb2 /media/u/B vfat rw 0 0\n")
            << 0 << "/media/u/B";
        QTest::newRow("whole disk")
            << QByteArray("/dev/sdb /media/u/W vfat rw 0 0\n") << 0 << "/media/u/W";
        QTest::newRow("sdb is not sdb11")
            << QByteArray("/dev/sdb11 /media/u/X vfat rw 0 0\n") << 1 << "untouched";
        QTest::newRow("sdb is not sdab1")
            << QByteArray("/dev/sdab1 /media/u/X vfat rw 0 0\n") << 1 << "untouched";
        QTest::newRow("case matters")
            << QByteArray("/dev/SDB1 /media/u/X vfat rw 0 0\n") << 1 << "untouched";
        QTest::newRow("not a device")
            << QByteArray("sdb1 /media/u/X tmpfs rw 0 0\n") << 1 << "untouched";
        QTest::newRow("empty table") << QByteArray() << 1 << "untouched";
    }

    // Each row gets a fresh TempDir for its table. mp starts as a sentinel so that rows can show a
    // failed lookup leaves the output alone.
    void mountPath()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, result);
        QFETCH(QString, mountPoint);
        TempDir dir;
        useMounts(dir, table);
        QString mp = QStringLiteral("untouched");
        QCOMPARE(LinuxUsbEnumerator::getMountPath(QStringLiteral("sdb"), mp), result);
        QCOMPARE(mp, mountPoint);
    }

    // Two disks on different ports report the same serial. The map holds one entry per serial, and
    // the disk added second, on port 1-2 with VID 0x0951, is the one kept.
    void sameSerialLaterWins()
    {
        TempDir dir;
        QVERIFY(addUsbDisk(dir.path(), {"1-1", "sdb", "0781", "5567", "SAME", {"sdb1"}}));
        QVERIFY(addUsbDisk(dir.path(), {"1-2", "sdc", "0951", "1666", "SAME", {"sdc1"}}));
        useMounts(dir, "/dev/sdb1 /media/u/ONE vfat rw 0 0\n/dev/sdc1 /media/u/TWO vfat rw 0 0\n");
        const auto sticks = LinuxUsbEnumerator(dir.path()).getUSBSticks();
        QCOMPARE(sticks.size(), 1);
        QCOMPARE(sticks.constBegin()->getMountPoint(), QStringLiteral("/media/u/TWO/"));
        QCOMPARE(sticks.constBegin()->getVID(), 0x0951);
    }

    // A card reader with two cards in: its first mounted disk.
    void cardReaderFirstMountedDisk()
    {
        TempDir dir;
        // Three disks share port 1-1 and serial READER: sdb has no partition, while sdc and sdd
        // are mounted. The table lists sdd first, yet CF from sdc is expected, so the disk order
        // decides, not the table order.
        QVERIFY(addUsbDisk(dir.path(), {"1-1", "sdb", "05e3", "0747", "READER", {}}));
        QVERIFY(addUsbDisk(dir.path(), {"1-1", "sdc", "05e3", "0747", "READER", {"sdc1"}}));
        QVERIFY(addUsbDisk(dir.path(), {"1-1", "sdd", "05e3", "0747", "READER", {"sdd1"}}));
        useMounts(dir, "/dev/sdd1 /media/u/SD vfat rw 0 0\n/dev/sdc1 /media/u/CF vfat rw 0 0\n");
        const auto sticks = LinuxUsbEnumerator(dir.path()).getUSBSticks();
        QCOMPARE(sticks.size(), 1);
        QCOMPARE(sticks.constBegin()->getMountPoint(), QStringLiteral("/media/u/CF/"));
    }

    void badIdentifiersSkipped()
    {
        TempDir dir;
        // Vendor id "zz" is not hex, so the disk is dropped even though it has a serial and a
        // mounted partition.
        QVERIFY(addUsbDisk(dir.path(), {"1-1", "sdb", "zz", "5567", "BAD", {"sdb1"}}));
        useMounts(dir, "/dev/sdb1 /media/u/ONE vfat rw 0 0\n");
        QVERIFY(LinuxUsbEnumerator(dir.path()).getUSBSticks().isEmpty());
    }

    // Whatever this machine has plugged in: every record is complete and
    // never the root volume.
    void thisMachine()
    {
        // Uses the default sysfs root and whatever table path cleanup left, so the result depends
        // on the machine; an empty map passes.
        const auto sticks = LinuxUsbEnumerator().getUSBSticks();
        for (auto it = sticks.cbegin(); it != sticks.cend(); ++it) {
            QCOMPARE(it.key(), it->getSerialNo());
            QVERIFY(!it->getSerialNo().isEmpty());
            QVERIFY(it->getMountPoint().endsWith(QLatin1Char('/')));
            QVERIFY(it->getMountPoint() != QLatin1String("/"));
        }
    }

    void missingRoot()
    {
        MountTable::setTablePath(dataPath("sysfs/mounts"));
        // A sysfs root that does not exist gives an empty map rather than an error, even with a
        // table naming mounted devices.
        QVERIFY(LinuxUsbEnumerator(QStringLiteral("/nonexistent/sys")).getUSBSticks().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLinuxUsbEnumerator)
#include "tst_linuxusbenumerator.moc"
