/*
 * Tests the table of mounted flash drives: which paths lie on a recorded USB stick, lookups of
 * serial number, mount point, product and vendor ids, and the messages they log. The USB
 * enumerator is swapped through Utils::setUSBEnumerator for either a fixed one-entry hash or a
 * LinuxUsbEnumerator over a fixture sysfs tree, and the mount table is pointed at fixture files.
 * update() then rebuilds the table. init sends log lines into m_log, and cleanup restores the
 * sink, the enumerator and the mount table path. The table is shared static state, so
 * beforeFirstUpdate relies on running before any update().
 */
#include <QtTest>

#include "core/qellogger.h"
#include "core/qelstickmanager.h"
#include "core/utils.h"
#include "platform/linuxusbenumerator.h"
#include "platform/mounttable.h"
#include "support/sysfsbuilder.h"
#include "support/testsupport.h"

using namespace TestSupport;

namespace
{
// Builds a hash keyed by serial number that holds one stick. The product id comes before the
// vendor id.
QHash<QString, USBStick> one(const QString &serial, const QString &mp, int pid, int vid)
{
    QHash<QString, USBStick> h;
    h.insert(serial, USBStick(serial, mp, pid, vid));
    return h;
}
} // namespace

class TestQELStickManager : public QObject
{
    Q_OBJECT

    QStringList m_log;

private slots:
    void init()
    {
        m_log.clear();
        QELLogger::setConsoleSink(
            [this](const QByteArray &line) { m_log << QString::fromLatin1(line); });
    }
    void cleanup()
    {
        QELLogger::setConsoleSink({});
        Utils::setUSBEnumerator({});
        // An empty path makes MountTable go back to its default table.
        MountTable::setTablePath(QString());
    }

    // Must run first: the table is empty until the first update().
    void beforeFirstUpdate()
    {
        // Before any update, isLocalDrive still answers from the mount table: the stick's path
        // counts as local, but the network share does not. The failed getSerialByPath logs exactly
        // one line.
        MountTable::setTablePath(dataPath("sysfs/mounts"));
        QVERIFY(!QELStickManager::isFlashDriveAvailable());
        QVERIFY(!QELStickManager::isFlashDrive(QStringLiteral("/media/u/MY STICK/x")));
        QVERIFY(QELStickManager::isLocalDrive(QStringLiteral("/media/u/MY STICK/x")));
        QVERIFY(!QELStickManager::isLocalDrive(QStringLiteral("/mnt/share/x")));
        QCOMPARE(QELStickManager::getSerialByPath(QStringLiteral("/home/u")), QString());
        QCOMPARE(m_log.size(), 1);
        QVERIFY(m_log.first().contains(QStringLiteral("getSerialByPath failed for \"/home/u\"")));
    }

    void fromFixtureTree()
    {
        const QString root = dataPath("sysfs");
        MountTable::setTablePath(dataPath("sysfs/mounts"));
        Utils::setUSBEnumerator([root] { return LinuxUsbEnumerator(root).getUSBSticks(); });
        // update returns 0 on success.
        QCOMPARE(QELStickManager::update(), 0);

        QCOMPARE(QELStickManager::getPathBySerialNo(QStringLiteral("4C530001230807115203")),
                 QStringLiteral("/media/u/MY STICK/"));
        // A mount point whose name is not in ASCII still matches.
        QCOMPARE(QELStickManager::getSerialByPath(QStringLiteral("/media/u/Резерв/Vault")),
                 QStringLiteral("NA8F1234"));
        // A path deep inside a drive maps to its mount point, which ends in a slash.
        QCOMPARE(QELStickManager::getMountPoint(QStringLiteral("/media/u/CARD/a/b")),
                 QStringLiteral("/media/u/CARD/"));
        QVERIFY(!QELStickManager::isFlashDriveAvailable(QStringLiteral("60A44C3FACC9E4B0")));
        // The drive holding "/" is not recorded, so the rest of the machine is
        // not taken for a flash drive.
        QVERIFY(!QELStickManager::isFlashDrive(QStringLiteral("/home/u/file")));
        QVERIFY(QELStickManager::isLocalDrive(QStringLiteral("/home/u/file")));
        QVERIFY(QELStickManager::isNetworkDrive(QStringLiteral("/mnt/share/f")));
        QVERIFY(!QELStickManager::isLocalDrive(QStringLiteral("/mnt/share/f")));
        // A path on a recorded flash drive is not a local drive.
        QVERIFY(!QELStickManager::isLocalDrive(QStringLiteral("/media/u/CARD/f")));
        const int found = int(std::count_if(m_log.cbegin(), m_log.cend(), [](const QString &l) {
            return l.contains(QStringLiteral("flash drive found on"));
        }));
        // Each drive found logs one line, and the fixture tree holds three.
        QCOMPARE(found, 3);
    }

    void prefixTest_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("onDrive");
        // The match is a case-sensitive prefix test against a mount point that ends in "/".
        // "/media/u/KEY" lacks the slash and "/media/u/KEY2/" does not start with "/media/u/KEY/",
        // so neither counts.
        QTest::newRow("inside") << "/media/u/KEY/Vault/file" << true;
        QTest::newRow("mount point itself with slash") << "/media/u/KEY/" << true;
        QTest::newRow("mount folder without slash") << "/media/u/KEY" << false;
        QTest::newRow("sibling volume") << "/media/u/KEY2/file" << false;
        QTest::newRow("other letter case") << "/media/u/key/file" << false;
        QTest::newRow("elsewhere") << "/home/u/KEY/file" << false;
    }

    void prefixTest()
    {
        QFETCH(QString, path);
        QFETCH(bool, onDrive);
        Utils::setUSBEnumerator(
            [] { return one(QStringLiteral("SER"), QStringLiteral("/media/u/KEY/"), 1, 2); });
        QELStickManager::update();
        QCOMPARE(QELStickManager::isFlashDrive(path), onDrive);
        QCOMPARE(QELStickManager::getMountPoint(path),
                 onDrive ? QStringLiteral("/media/u/KEY/") : QString());
        QCOMPARE(QELStickManager::getSerialByPath(path),
                 onDrive ? QStringLiteral("SER") : QString());
    }

    void identifierOrder()
    {
        Utils::setUSBEnumerator([] {
            // The log line shows the product id and then the vendor id, both in hex: 0x1a 0x781.
            return one(QStringLiteral("SER"), QStringLiteral("/media/u/KEY/"), 0x1a, 0x781);
        });
        QELStickManager::update();
        QCOMPARE(m_log.size(), 1);
        QVERIFY2(m_log.first().contains(
                     QStringLiteral("flash drive found on \"/media/u/KEY/\" \"SER\" 0x1a 0x781")),
                 qPrintable(m_log.first()));
        int pid = -5, vid = -6;
        QCOMPARE(QELStickManager::getPidVidBySerialNo(QStringLiteral("SER"), pid, vid), 0);
        QCOMPARE(pid, 0x1a);
        QCOMPARE(vid, 0x781);
        pid = -5;
        vid = -6;
        m_log.clear();
        // An unknown serial returns 1, leaves pid and vid unchanged and logs nothing, whereas
        // getPathBySerialNo below logs its failure.
        QCOMPARE(QELStickManager::getPidVidBySerialNo(QStringLiteral("ser"), pid, vid), 1);
        QCOMPARE(pid, -5);
        QCOMPARE(vid, -6);
        QVERIFY(m_log.isEmpty());
        // Serial numbers match exactly, letter case included.
        QCOMPARE(QELStickManager::getPathBySerialNo(QStringLiteral("ser")), QString());
        QCOMPARE(m_log.size(), 1);
        QVERIFY(m_log.first().contains(QStringLiteral("getPathBySerial failed for \"ser\"")));
    }

    void unplugAndReplug()
    {
        TempDir dir;
        const QString sys = dir.file("sys");
        QVERIFY(addUsbDisk(sys, {"1-1", "sdb", "0781", "5567", "STICK", {"sdb1"}}));
        QVERIFY(writeAll(dir.file("mounts"), "/dev/sdb1 /media/u/A vfat rw 0 0\n"));
        MountTable::setTablePath(dir.file("mounts"));
        Utils::setUSBEnumerator([sys] { return LinuxUsbEnumerator(sys).getUSBSticks(); });

        QELStickManager::update();
        QCOMPARE(QELStickManager::getPathBySerialNo(QStringLiteral("STICK")),
                 QStringLiteral("/media/u/A/"));

        // Unplugged: the device and its mount are gone.
        QVERIFY(QDir(sys).removeRecursively());
        QVERIFY(writeAll(dir.file("mounts"), "/dev/sda1 / ext4 rw 0 0\n"));
        QELStickManager::update();
        QVERIFY(!QELStickManager::isFlashDriveAvailable(QStringLiteral("STICK")));
        QVERIFY(!QELStickManager::isFlashDriveAvailable());
        QVERIFY(!QELStickManager::isFlashDrive(QStringLiteral("/media/u/A/x")));

        // Plugged in again, mounted elsewhere this time.
        QVERIFY(addUsbDisk(sys, {"1-3", "sdc", "0781", "5567", "STICK", {"sdc1"}}));
        QVERIFY(writeAll(dir.file("mounts"), "/dev/sdc1 /media/u/A1 vfat rw 0 0\n"));
        QELStickManager::update();
        // The same serial is now found at the new mount point, and the old path no longer counts
        // as a flash drive.
        QCOMPARE(QELStickManager::getPathBySerialNo(QStringLiteral("STICK")),
                 QStringLiteral("/media/u/A1/"));
        QVERIFY(!QELStickManager::isFlashDrive(QStringLiteral("/media/u/A/x")));
    }

    void partnerQueries()
    {
        Utils::setUSBEnumerator([] {
            // The vendor id QELStickManager::DravikVendorId decides which of the two vendor
            // queries match this stick.
            return one(QStringLiteral("D1"), QStringLiteral("/media/u/D/"), 1,
                       QELStickManager::DravikVendorId);
        });
        QELStickManager::update();
        QVERIFY(QELStickManager::isDravikFlashDrive(QStringLiteral("/media/u/D/x")));
        QVERIFY(!QELStickManager::isMornelFlashDrive(QStringLiteral("/media/u/D/x")));
        QString mp = QStringLiteral("untouched");
        QCOMPARE(QELStickManager::getFirstDravikFlashDrive(mp), 0);
        QCOMPARE(mp, QStringLiteral("/media/u/D/"));
        mp = QStringLiteral("untouched");
        m_log.clear();
        // No stick has the other vendor's id, so the call returns 1, leaves mp unchanged and logs
        // one failure line.
        QCOMPARE(QELStickManager::getFirstMornelFlashDrive(mp), 1);
        QCOMPARE(mp, QStringLiteral("untouched"));
        QCOMPARE(m_log.size(), 1);
        QVERIFY2(
            m_log.first().trimmed().endsWith(QStringLiteral("getFirstMornelFlashDrive failed")),
            qPrintable(m_log.first()));
        m_log.clear();
        // A path on no drive makes isDravikFlashDrive log its failure.
        QVERIFY(!QELStickManager::isDravikFlashDrive(QStringLiteral("/elsewhere")));
        QVERIFY(m_log.first().contains(QStringLiteral("isDravikFlashDrive failed for")));
    }
};

QTEST_GUILESS_MAIN(TestQELStickManager)
#include "tst_qelstickmanager.moc"
