/*
 * Tests the Utils helpers: host name shortening, network-path detection from a mount table file,
 * disk-space queries, a sleep that serves events, badge icons on actions, machine id reading, the
 * vault folder icon and elapsed-time logging. Several tests swap a global hook for a test double:
 * the mount table path, the badge icon maker, the machine id file list and the logger's console
 * sink. cleanup resets every one of them after each test function, so each test starts from the
 * defaults.
 */
#include <QtTest>

#include <QAction>
#include <QStorageInfo>
#include <QtConcurrent>

#include "core/qellogger.h"
#include "core/utils.h"
#include "platform/mounttable.h"
#include "platform/platformutils.h"
#include "support/testsupport.h"

using namespace TestSupport;

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function; the hooks point at TempDir files or lambdas capturing
    // locals, which are gone once the test returns, so leaving them set would hand a later test
    // dangling paths or captures.
    void cleanup()
    {
        MountTable::setTablePath(QString());
        Utils::setBadgeIconMaker({});
        PlatformUtils::setMachineIdFiles({});
        QELLogger::setConsoleSink({});
    }

    // The rows show that only the text before the first dot is kept ("box.lan.example" gives
    // "box", not "box.lan"), while a name that starts with a dot, or has none, comes back whole.
    void hostName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("domain") << "box.local"
                                << "box";
        QTest::newRow("two dots") << "box.lan.example"
                                  << "box";
        QTest::newRow("leading dot") << ".hidden"
                                     << ".hidden";
        QTest::newRow("plain") << "plain"
                               << "plain";
        QTest::newRow("empty") << ""
                               << "";
    }
    void hostName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Utils::shortHostName(name), expected);
    }

    // Each path is judged against the table written in networkPath: "/home/u/net/x" lies under
    // both "/" (ext4) and "/home/u/net" (cifs), and the longer mount point decides; "/mnt/shared"
    // only shares a prefix with "/mnt/share"; the nfs mount gives false; a relative path gives
    // false.
    void networkPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        QTest::newRow("share") << "/mnt/share/dir/file" << true;
        QTest::newRow("share root") << "/mnt/share" << true;
        QTest::newRow("longer mount beats root") << "/home/u/net/x" << true;
        QTest::newRow("root disk") << "/home/u/file" << false;
        QTest::newRow("sibling is not inside") << "/mnt/shared/file" << false;
        QTest::newRow("nfs counts as local") << "/srv/nfs/x" << false;
        QTest::newRow("escaped blank decoded") << "/media/my stick/f" << true;
        QTest::newRow("relative path") << "mnt/share/x" << false;
    }
    void networkPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, network);
        TempDir dir;
        // Blanks in mount points are written as the octal escape \040, as in /proc/mounts, so the
        // "/media/my stick/f" row passes only if the escape is decoded before comparing.
        QVERIFY(writeAll(dir.file("mounts"), "/dev/sda1 / ext4 rw 0 0\n"
                                             "//srv/share /mnt/share cifs rw 0 0\n"
                                             "//nas/home /home/u/net cifs rw 0 0\n"
                                             "nas:/export /srv/nfs nfs rw 0 0\n"
                                             "//srv/stick /media/my\\040stick cifs rw 0 0\n"));
        // Points the lookup at the temporary file instead of the system table; cleanup points it
        // back.
        MountTable::setTablePath(dir.file("mounts"));
        QCOMPARE(Utils::isUNCPath(path), network);
    }

    void networkPathWithoutTable()
    {
        // A table that cannot be read gives false, not an error, even for a path that would be a
        // share.
        MountTable::setTablePath(QStringLiteral("/nonexistent/mounts"));
        QVERIFY(!Utils::isUNCPath(QStringLiteral("/mnt/share/x")));
    }

    // Paths outside Latin-1 reach the file system intact.
    void diskSpace()
    {
        TempDir dir;
        const QString folder = dir.file(QString::fromUtf8("Папка 文件"));
        QVERIFY(QDir().mkpath(folder));
        const QStorageInfo info(folder);
        // The total must equal what QStorageInfo reports for the same non-Latin-1 folder, which
        // fails if the name is mangled on its way to the file system.
        const qint64 total = Utils::getTotalDisk(folder);
        QVERIFY(total > 0);
        QCOMPARE(total, info.bytesTotal());
        QVERIFY(Utils::getFreeDisk(folder) >= 0);
        QVERIFY(Utils::getFreeDisk(folder) <= total);
        // A missing folder and an empty path both give -1 rather than 0.
        QCOMPARE(Utils::getFreeDisk(dir.file("missing")), qint64(-1));
        QCOMPARE(Utils::getTotalDisk(QString()), qint64(-1));
    }

    void sleepWithEvents()
    {
        bool ran = false;
        // A zero-delay timer is only queued; it runs when the event loop next processes events.
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        // With 0 ms the call returns before processing anything, so the queued timer must not have
        // fired yet.
        Utils::sleepWithEvents(0);
        QVERIFY(!ran); // returned at once, nothing processed

        QElapsedTimer t;
        t.start();
        // Waits the full 300 ms and delivers the pending timer during that time.
        Utils::sleepWithEvents(300);
        QVERIFY(t.elapsed() >= 300);
        QVERIFY(ran);

        // On a pool thread it serves that thread's events.
        QFuture<bool> f = QtConcurrent::run([] {
            bool workerRan = false;
            // ctx is created on the pool thread, so its timer is delivered on that thread; that
            // thread runs no event loop, so only sleepWithEvents can deliver it.
            QObject ctx;
            QTimer::singleShot(10, &ctx, [&workerRan] { workerRan = true; });
            QElapsedTimer w;
            w.start();
            Utils::sleepWithEvents(120);
            // Both conditions come back as one bool, so the QVERIFY runs on the test thread.
            return workerRan && w.elapsed() >= 120;
        });
        QVERIFY(f.result());
    }

    void countIcons_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("tip");
        QTest::newRow("sync 0") << false << 0u << "Start synchronizing files now.";
        QTest::newRow("sync 1") << false << 1u << "There are 1 file(s) to be synchronized.";
        QTest::newRow("archive 0") << true << 0u << "Versioning info is up to date.";
        QTest::newRow("archive 12")
            << true << 12u << "Versioning need to update the info of 12 file(s).";
    }
    void countIcons()
    {
        QFETCH(bool, archive);
        QFETCH(uint, count);
        QFETCH(QString, tip);
        QList<QPair<QString, uint>> made;
        // The recording maker returns a plain icon of the given path, so the test sees which image
        // and count were asked for without drawing a badge.
        Utils::setBadgeIconMaker([&made](const QString &path, unsigned int n) {
            made.append({path, n});
            return QIcon(path);
        });
        QAction action(nullptr);
        if (archive)
            Utils::setArchiveIcon(&action, count);
        else
            Utils::setSynchronizeIcon(&action, count);
        QCOMPARE(action.toolTip(), tip);
        QVERIFY(!action.icon().isNull());
        const QString image = archive ? ":/res/cabinet_32.png" : ":/res/refresh_32.png";
        QVERIFY(QFile::exists(image));
        // With a count of zero the maker is never called, yet the action still ends up with a
        // non-null icon.
        if (count == 0) {
            QVERIFY(made.isEmpty());
        } else {
            QCOMPARE(made.size(), 1);
            QCOMPARE(made.first().first, image);
            QCOMPARE(made.first().second, count);
        }
    }

    void defaultBadge()
    {
        // Here the default maker is in place, since cleanup reset it; a badge for count 3 must
        // change the pixels of the 32x32 image.
        const QImage plain = QIcon(":/res/refresh_32.png").pixmap(32, 32).toImage();
        const QImage badge =
            Utils::makeBadgeIcon(":/res/refresh_32.png", 3).pixmap(32, 32).toImage();
        QVERIFY(!badge.isNull());
        QVERIFY(plain != badge);
    }

    void machineGuid_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("expected");
        // The same 32 hex digits feed several rows; the trailing newline must not reach the
        // result.
        const QByteArray id = "0123456789abcdef0123456789abcdef\n";
        // Rows: a valid first file wins over the second; a missing first file falls back to the
        // second; dashes are removed and capitals lowered; unusable content and no files at all
        // both give an empty string.
        QTest::newRow("machine-id") << id << QByteArray("ffffffffffffffffffffffffffffffff\n")
                                    << "0123456789abcdef0123456789abcdef";
        QTest::newRow("fallback") << QByteArray("-") << id << "0123456789abcdef0123456789abcdef";
        QTest::newRow("dashes and case") << QByteArray("01234567-89AB-CDEF-0123-456789ABCDEF")
                                         << QByteArray("-") << "0123456789abcdef0123456789abcdef";
        QTest::newRow("garbage") << QByteArray("not an id\n") << QByteArray("-") << "";
        QTest::newRow("none") << QByteArray("-") << QByteArray("-") << "";
    }
    void machineGuid()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, expected);
        TempDir dir;
        // "-" leaves that file unwritten, so the lookup meets a missing file.
        if (first != "-")
            QVERIFY(writeAll(dir.file("machine-id"), first));
        if (second != "-")
            QVERIFY(writeAll(dir.file("dbus-id"), second));
        PlatformUtils::setMachineIdFiles({dir.file("machine-id"), dir.file("dbus-id")});
        QCOMPARE(Utils::getMachineGuid(), expected);
    }

    void vaultDirIcon()
    {
        TempDir dir;
        const QString folder = dir.file(QString::fromUtf8("Tresor ü"));
        QVERIFY(QDir().mkpath(folder));
        // An older vault.icns is already there, so the test checks that it is replaced, not just
        // created.
        QVERIFY(writeAll(folder + "/vault.icns", "old"));
        Utils::setVaultDirIcon(folder);
        QFile res(":/res/vault.icns");
        QVERIFY(res.open(QIODevice::ReadOnly));
        const QByteArray icon = res.readAll();
        // Proves the resource is a real icns file, so the comparison below cannot pass with two
        // empty byte arrays.
        QVERIFY(icon.startsWith("icns"));
        QCOMPARE(readAll(folder + "/vault.icns"), icon);
        // A missing folder is not an error.
        Utils::setVaultDirIcon(dir.file("missing"));
        QVERIFY(!QFile::exists(dir.file("missing/vault.icns")));
    }

    void timer()
    {
        QStringList log;
        QELLogger::setConsoleSink([&log](const QByteArray &l) { log << QString::fromLatin1(l); });
        Utils::TimerStart();
        Utils::TimerStop();
        QCOMPARE(log.size(), 1);
        // TimerStop writes exactly one line through the console sink, holding the " I " level
        // marker and the elapsed milliseconds, spelled as the logger spells them.
        QVERIFY(QRegularExpression(" I .*elapst time \\d+ ms").match(log.first()).hasMatch());
    }
};

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
