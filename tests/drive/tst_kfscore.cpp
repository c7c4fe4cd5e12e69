// The loopback file-system library: slot table, id maps, handles, the name
// list, the errno table, unmounting during a request and the peer check.

#include "drive/kfs.h"
#include "drive/kfsnfs.h"
#include "drive/kfstable.h"
#include "platform/loopbackpeer.h"

#include "support/memoryfs.h"
#include "support/rpctestclient.h"
#include "support/testsupport.h"

#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Records what it was asked and answers a set errno value.
class RecordingProvider : public KfsMountProvider
{
public:
    // Stores the whole request so tests can read the host name, export path, port and read-only
    // flag the library chose. It returns mountError, so setting it nonzero makes kfs_mount_with
    // fail with that value as errno.
    int mount(const KfsMountRequest &request) override
    {
        last = request;
        ++mounts;
        return mountError;
    }
    // Only counts calls; the slot-order test reads unmounts to see that kfs_unmount reached the
    // provider exactly once.
    int unmount(const std::string &) override
    {
        ++unmounts;
        return 0;
    }
    KfsMountRequest last;
    int mountError = 0;
    int mounts = 0;
    int unmounts = 0;
};

// Builds the handle the library would give out for id on slot and copies its KFS_HANDLE_SIZE bytes
// into a QByteArray, so tests can cut, extend or flip single bytes before resolving it.
QByteArray handleOf(KfsSlot *slot, uint64_t id)
{
    unsigned char h[KFS_HANDLE_SIZE];
    kfs_make_handle(slot, id, h);
    return QByteArray(reinterpret_cast<const char *>(h), KFS_HANDLE_SIZE);
}

// NFS GETATTR over a raw connection; the reply's status or ~0u.
quint32 getattrStatus(RpcTestClient &client, const QByteArray &handle)
{
    // Sends the handle as an XDR opaque to procedure 1. No reply, or a nonzero reply or accept
    // status, gives ~0u, which no NFS status can equal; otherwise the status is the first word of
    // the body, with 0 for success.
    const auto r = client.nfs(1, XdrWriter().opaque(handle).bytes());
    if (!r.received || r.replyStat != 0 || r.acceptStat != 0)
        return ~0u;
    return XdrReader(r.body).u32();
}

} // namespace

class TestKfsCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slotsAreHandedOutInRisingOrderWithoutEarlyReuse();
    void fullTableFailsAndPrintsTheReason();
    void failedMountsFreeTheirSlot_data();
    void failedMountsFreeTheirSlot();
    void writeCallbacksDecideReadOnly_data();
    void writeCallbacksDecideReadOnly();
    void mountWithoutProviderFails();

    void idsFollowPathsAndRenames();
    void handlesNameOneMountOnly();

    void contentsGrowAndBoundIndexes();
    void modeConversion_data();
    void modeConversion();
    void errnoTable_data();
    void errnoTable();

    void concurrentMountsStartOneServer();
    void unmountWaitsForTheRequestBeingServed();

    void peerOwnerIsFoundForOwnConnections();
    void procTableFallbackFindsTheOwner();
    void otherUsersConnectionsAreRefused();

private:
    TestSupport::TempDir m_dir;
    QByteArray m_mountPoint;
    // Reset by assignment in init, so each test starts with zero counts and a mountError of 0.
    RecordingProvider m_provider;
};

void TestKfsCore::init()
{
    // Clears the global slot table before each test, so the first mount lands in slot 0 and the
    // slot counter starts over; several tests rely on those exact numbers.
    kfstable_reset_for_tests();
    // The path need not exist yet; the mount creates the folder, as the first test checks.
    m_mountPoint = m_dir.file(QStringLiteral("mnt")).toUtf8();
    m_provider = RecordingProvider();
}

void TestKfsCore::cleanup()
{
    // Drops any slots a test left mounted, so they cannot leak into the next test.
    kfstable_reset_for_tests();
}

void TestKfsCore::slotsAreHandedOutInRisingOrderWithoutEarlyReuse()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    // Slot 0 is named in the request as host kfs0 and export /kfs0, and the port passed to the
    // provider is the same nonzero port that kfs_port reports.
    QCOMPARE(kfs_mount_with(&rec, &m_provider), 0);
    QCOMPARE(m_provider.last.hostName, std::string("kfs0"));
    QCOMPARE(m_provider.last.exportPath, std::string("/kfs0"));
    QVERIFY(m_provider.last.port != 0);
    QCOMPARE(m_provider.last.port, kfs_port());
    QCOMPARE(kfs_mount_with(&rec, &m_provider), 1);
    QCOMPARE(kfs_mount_with(&rec, &m_provider), 2);
    // Once slot 0 is freed its export path reads empty, yet the next mount gets 3, not 0: slot
    // numbers keep rising past freed ones instead of reusing the lowest free one at once.
    kfs_unmount(0);
    QCOMPARE(kfs_export_path(0), std::string());
    QCOMPARE(kfs_mount_with(&rec, &m_provider), 3);
    QCOMPARE(m_provider.unmounts, 1);
    // The mount created the mount-point folder and left it unreadable to group and others.
    QVERIFY(QFileInfo(QString::fromUtf8(m_mountPoint)).isDir());
    QCOMPARE(QFileInfo(QString::fromUtf8(m_mountPoint)).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
}

void TestKfsCore::fullTableFailsAndPrintsTheReason()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    // Fills every slot and checks that the numbers come out as 0, 1, … KFS_MAX_FILESYSTEMS-1.
    for (int i = 0; i < KFS_MAX_FILESYSTEMS; ++i)
        QCOMPARE(kfs_mount_with(&rec, &m_provider), i);
    errno = 0;
    // One more mount fails with -1 and errno 108, the library's code for a full table; its text is
    // what the perror check below expects.
    QCOMPARE(kfs_mount_with(&rec, &m_provider), -1);
    QCOMPARE(errno, 108);

    // kfs_perror writes to standard error: catch it in a file.
    const QString capture = m_dir.file(QStringLiteral("stderr.txt"));
    // Flushed first so nothing already buffered ends up in the capture file; the saved descriptor
    // restores the real stderr afterwards.
    fflush(stderr);
    const int saved = dup(fileno(stderr));
    FILE *file = fopen(capture.toUtf8().constData(), "w");
    QVERIFY(file);
    // Points stderr's descriptor at the file, so every write through stderr goes there until the
    // restoring dup2.
    dup2(fileno(file), fileno(stderr));
    errno = 108;
    // With a prefix the output is "mount: " followed by the message; with nullptr only the message
    // is printed. Neither call adds a newline, which is why the two texts run together in the
    // expected string.
    kfs_perror("mount");
    errno = 107;
    kfs_perror(nullptr);
    // Flushed before restoring, so the text reaches the file and not the real stderr.
    fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    fclose(file);
    QCOMPARE(TestSupport::readAll(capture),
             QByteArray("mount: KFS maximum filesystems exceeded.KFS internal error."));

    // A freed slot is found again after the wrap.
    kfs_unmount(500);
    QCOMPARE(kfs_mount_with(&rec, &m_provider), 500);
}

void TestKfsCore::failedMountsFreeTheirSlot_data()
{
    QTest::addColumn<bool>("missingParent");
    QTest::addColumn<int>("providerError");
    QTest::addColumn<int>("expectedErrno");
    // The provider's error is passed through unchanged as errno.
    QTest::newRow("provider refuses") << false << EPERM << EPERM;
    // A missing parent folder fails with ENOENT before the provider is asked, so 0 provider mounts
    // are expected in this row.
    QTest::newRow("mount point parent missing") << true << 0 << ENOENT;
}

void TestKfsCore::failedMountsFreeTheirSlot()
{
    QFETCH(bool, missingParent);
    QFETCH(int, providerError);
    QFETCH(int, expectedErrno);
    MemoryFs fs;
    // no/such/mnt has two missing levels, so the mount point cannot be created.
    const QByteArray point =
        missingParent ? m_dir.file(QStringLiteral("no/such/mnt")).toUtf8() : m_mountPoint;
    const kfsfilesystem rec = fs.record(point.constData());
    m_provider.mountError = providerError;
    errno = 0;
    QCOMPARE(kfs_mount_with(&rec, &m_provider), -1);
    QCOMPARE(errno, expectedErrno);
    // The provider is reached only when the mount point could be made.
    QCOMPARE(m_provider.mounts, missingParent ? 0 : 1);
    // In both rows slot 0, the one the attempt used, is free again: it has no export path and
    // nothing to acquire.
    QCOMPARE(kfs_export_path(0), std::string());
    QVERIFY(!kfstable_acquire(0));
}

void TestKfsCore::writeCallbacksDecideReadOnly_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("all present") << QString() << false;
    // Any one of these callbacks missing makes the whole mount read-only.
    for (const char *name : {"write", "create", "remove", "rename", "truncate", "mkdir", "rmdir"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // These four are not needed for writing: a mount missing one of them stays writable.
    for (const char *name : {"symlink", "readlink", "chmod", "utimes"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestKfsCore::writeCallbacksDecideReadOnly()
{
    QFETCH(QString, missing);
    QFETCH(bool, readOnly);
    MemoryFs fs;
    kfsfilesystem rec = fs.record(m_mountPoint.constData());
    if (missing == "write") rec.write = nullptr;
    if (missing == "create") rec.create = nullptr;
    if (missing == "remove") rec.remove = nullptr;
    if (missing == "rename") rec.rename = nullptr;
    if (missing == "truncate") rec.truncate = nullptr;
    if (missing == "mkdir") rec.mkdir = nullptr;
    if (missing == "rmdir") rec.rmdir = nullptr;
    if (missing == "symlink") rec.symlink = nullptr;
    if (missing == "readlink") rec.readlink = nullptr;
    if (missing == "chmod") rec.chmod = nullptr;
    if (missing == "utimes") rec.utimes = nullptr;
    const int slot = kfs_mount_with(&rec, &m_provider);
    QVERIFY(slot >= 0);
    QCOMPARE(m_provider.last.readOnly, readOnly);
    // The library's copy has no null callback left.
    KfsSlotRef held = kfstable_acquire(slot);
    QVERIFY(held->fs.write && held->fs.symlink && held->fs.readlink && held->fs.chmod &&
            held->fs.utimes && held->fs.rmdir);
}

void TestKfsCore::mountWithoutProviderFails()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    // kfs_set_mount_provider returns the provider it replaces; it is kept so the global can be
    // restored at the end for later tests.
    KfsMountProvider *before = kfs_set_mount_provider(nullptr);
    errno = 0;
    // kfs_mount uses the global provider; with none set it fails with ENXIO.
    QCOMPARE(kfs_mount(&rec), -1);
    QCOMPARE(errno, ENXIO);
    KfsServeOnlyProvider serveOnly;
    kfs_set_mount_provider(&serveOnly);
    // The serve-only provider lets the same record mount. It still gets slot 0, so the ENXIO
    // failure did not use up a slot number.
    QCOMPARE(kfs_mount(&rec), 0);
    kfs_unmount(0);
    kfs_set_mount_provider(before);
}

void TestKfsCore::idsFollowPathsAndRenames()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    const int a = kfs_mount_with(&rec, &m_provider);
    const int b = kfs_mount_with(&rec, &m_provider);
    KfsSlotRef sa = kfstable_acquire(a);
    KfsSlotRef sb = kfstable_acquire(b);
    const uint64_t rootA = kfs_known_fileid(sa.get(), "/");
    QVERIFY(rootA != 0); // the root has its id from the mount on
    // Each mount has its own id map, so the second slot's root id differs.
    QVERIFY(kfs_known_fileid(sb.get(), "/") != rootA);

    // kfs_fileid assigns an id the first time it sees a path and returns the same id afterwards;
    // kfs_known_fileid only looks up, and answers 0 for a path never seen.
    const uint64_t x = kfs_fileid(sa.get(), "/x");
    QCOMPARE(kfs_fileid(sa.get(), "/x"), x);
    QCOMPARE(kfs_known_fileid(sa.get(), "/never"), uint64_t(0));

    // Exchange: P keeps... the ids of two paths trade places.
    const uint64_t p = kfs_fileid(sa.get(), "/P");
    const uint64_t q = kfs_fileid(sa.get(), "/Q");
    // Ids are handed out in rising order, so each new path gets a larger id than the ones before
    // it.
    QVERIFY(p > x && q > p);
    kfs_idswap(sa.get(), p, q);
    std::string path;
    // kfs_path_fromid is the reverse lookup; it returns false for an id the map no longer holds.
    QVERIFY(kfs_path_fromid(sa.get(), p, &path));
    QCOMPARE(path, std::string("/Q"));
    QVERIFY(kfs_path_fromid(sa.get(), q, &path));
    QCOMPARE(path, std::string("/P"));

    // Renaming a folder carries the ids below it; the replaced target's
    // ids go away.
    const uint64_t folder = kfs_fileid(sa.get(), "/A");
    const uint64_t inside = kfs_fileid(sa.get(), "/A/x");
    const uint64_t deeper = kfs_fileid(sa.get(), "/A/s/y");
    const uint64_t sibling = kfs_fileid(sa.get(), "/AB");
    const uint64_t replaced = kfs_fileid(sa.get(), "/B");
    // Moves /A and every path below it to /B, matching on whole path components. /AB shares the
    // text /A but is not inside it, so it keeps its id.
    kfs_idrename(sa.get(), "/A", "/B");
    QCOMPARE(kfs_known_fileid(sa.get(), "/B"), folder);
    QCOMPARE(kfs_known_fileid(sa.get(), "/B/x"), inside);
    QCOMPARE(kfs_known_fileid(sa.get(), "/B/s/y"), deeper);
    QCOMPARE(kfs_known_fileid(sa.get(), "/AB"), sibling);
    // The old paths are gone from the map, and the id /B had before is dropped rather than kept
    // beside the moved one.
    QCOMPARE(kfs_known_fileid(sa.get(), "/A/x"), uint64_t(0));
    QVERIFY(!kfs_path_fromid(sa.get(), replaced, &path));

    // Forgets this one path only; its id no longer maps back to any path.
    kfs_idforget(sa.get(), "/B/x");
    QVERIFY(!kfs_path_fromid(sa.get(), inside, &path));
    // A new path never gets an old id.
    QVERIFY(kfs_fileid(sa.get(), "/B/x") > replaced);
}

void TestKfsCore::handlesNameOneMountOnly()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    const int a = kfs_mount_with(&rec, &m_provider);
    const int b = kfs_mount_with(&rec, &m_provider);
    QByteArray good, otherSlot, earlier;
    uint64_t idA;
    {
        // Both references are released at the end of this block, so only the handle bytes outlive
        // it.
        KfsSlotRef sa = kfstable_acquire(a);
        KfsSlotRef sb = kfstable_acquire(b);
        idA = kfs_fileid(sa.get(), "/doc");
        good = handleOf(sa.get(), idA);
        QByteArray h = handleOf(sb.get(), idA); // another slot's secret and slot number
        otherSlot = h;
    }
    KfsSlotRef held;
    std::string path;
    uint64_t id = 0;
    // Clears held before each call so no earlier slot reference is carried over; on success
    // kfs_resolve_handle fills held, path and id.
    auto resolve = [&](const QByteArray &h) {
        held = KfsSlotRef();
        return kfs_resolve_handle(reinterpret_cast<const unsigned char *>(h.constData()),
                                  size_t(h.size()), &held, &path, &id);
    };
    QCOMPARE(resolve(good), KfsHandleOk);
    QCOMPARE(path, std::string("/doc"));
    QCOMPARE(id, idA);
    // A handle built on slot b for slot a's id resolves as stale, not as slot a's file.
    QCOMPARE(resolve(otherSlot), KfsHandleStale);

    QByteArray tampered = good;
    // Flipping one bit of byte 27 fails the check but not the parse, so the answer is Stale, not
    // Bad.
    tampered[27] = char(tampered[27] ^ 1);
    QCOMPARE(resolve(tampered), KfsHandleStale);
    QByteArray slotSwapped = good;
    // Writing b's number into byte 3 points the handle at slot b, whose secret does not match the
    // rest of the bytes, so it is stale too.
    slotSwapped[3] = char(b);
    QCOMPARE(resolve(slotSwapped), KfsHandleStale);
    // The length must match exactly: one byte short and one byte long are both Bad, and so are
    // short text strings.
    QCOMPARE(resolve(good.left(27)), KfsHandleBad);
    QCOMPARE(resolve(good + '\0'), KfsHandleBad);
    QCOMPARE(resolve(QByteArray("0")), KfsHandleBad);
    QCOMPARE(resolve(QByteArray("0:1")), KfsHandleBad);
    QByteArray badMagic = good;
    // Byte 0 is checked as a fixed marker; changing it makes the handle Bad rather than Stale.
    badMagic[0] = 'k';
    QCOMPARE(resolve(badMagic), KfsHandleBad);

    // The same slot mounted again has a new secret.
    held = KfsSlotRef();
    earlier = good;
    kfs_unmount(a);
    // Without the reset, the new mount would take a later slot. With it, the mount lands on a
    // again, so the only difference from the old handle is the new mount's secret.
    kfstable_reset_for_tests();
    QCOMPARE(kfs_mount_with(&rec, &m_provider), a);
    {
        KfsSlotRef again = kfstable_acquire(a);
        // Gives /doc an id on the new mount, so the stale answer below comes from the secret and
        // not from an unknown path.
        kfs_fileid(again.get(), "/doc");
    }
    QCOMPARE(resolve(earlier), KfsHandleStale);
}

void TestKfsCore::contentsGrowAndBoundIndexes()
{
    kfscontents *list = kfscontents_create();
    // A new list is empty and answers nullptr for index 0.
    QCOMPARE(kfscontents_count(list), uint64_t(0));
    QCOMPARE(kfscontents_at(list, 0), nullptr);
    char name[16];
    // Names n0 to n999 go in in order, so index i must give back "n" followed by i.
    for (int i = 0; i < 1000; ++i) {
        snprintf(name, sizeof name, "n%d", i);
        kfscontents_append(list, name);
    }
    strcpy(name, "changed"); // the list keeps its own copies
    QCOMPARE(kfscontents_count(list), uint64_t(1000));
    QCOMPARE(QByteArray(kfscontents_at(list, 0)), QByteArray("n0"));
    QCOMPARE(QByteArray(kfscontents_at(list, 999)), QByteArray("n999"));
    // An index equal to the count is out of range and answers nullptr.
    QCOMPARE(kfscontents_at(list, 1000), nullptr);
    kfscontents_destroy(list);
    // Destroying a null list is accepted.
    kfscontents_destroy(nullptr);
}

void TestKfsCore::modeConversion_data()
{
    QTest::addColumn<uint>("unixMode");
    QTest::addColumn<uint>("kfsMode");
    // Each octal digit of the Unix mode becomes one hex digit of the library mode: 0751 (489)
    // becomes 0x751 (1873), and the reverse conversion turns it back.
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("others rwx") << 07u << 0x007u;
    QTest::newRow("group rwx") << 070u << 0x070u;
    QTest::newRow("owner rwx") << 0700u << 0x700u;
    QTest::newRow("0644") << 0644u << 0x644u;
    QTest::newRow("0751") << 0751u << 0x751u;
}

void TestKfsCore::modeConversion()
{
    QFETCH(uint, unixMode);
    QFETCH(uint, kfsMode);
    // Both directions are checked from the same row, so the two conversions are exact inverses
    // over these values.
    QCOMPARE(uint(kfsmode_from_unix(unixMode)), kfsMode);
    QCOMPARE(uint(kfsmode_to_unix(kfsMode)), unixMode);
}

void TestKfsCore::errnoTable_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<uint>("status");
    // Linux numbers that differ from the NFS ones are the ones that matter.
    QTest::newRow("ENOTEMPTY") << ENOTEMPTY << 66u;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 63u;
    QTest::newRow("EDQUOT") << EDQUOT << 69u;
    QTest::newRow("ENOENT") << ENOENT << 2u;
    QTest::newRow("EACCES") << EACCES << 13u;
    QTest::newRow("ENOSPC") << ENOSPC << 28u;
    QTest::newRow("EROFS") << EROFS << 30u;
    // Errors the table does not list answer 0.
    QTest::newRow("no status: EAGAIN") << EAGAIN << 0u;
    // 66 is the NFS status for ENOTEMPTY, but as a raw errno it gives 0, so the table maps by
    // errno name rather than copying numbers through.
    QTest::newRow("no status: 66 (ENOSR on Linux)") << 66 << 0u;
    QTest::newRow("zero") << 0 << 0u;
    // Zero and negative values also give 0.
    QTest::newRow("negative") << -5 << 0u;
}

void TestKfsCore::errnoTable()
{
    QFETCH(int, error);
    QFETCH(uint, status);
    QCOMPARE(uint(kfs_nfsstatus_from_errno(error)), status);
}

void TestKfsCore::concurrentMountsStartOneServer()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    KfsServeOnlyProvider serveOnly;
    // Atomics because each thread writes its result while the main thread reads both after the
    // joins.
    std::atomic<int> got[2];
    got[0] = -1;
    got[1] = -1;
    // Two mounts race. Both must get distinct slots, and a single server port must serve both.
    std::thread t1([&] { got[0] = kfs_mount_with(&rec, &serveOnly); });
    std::thread t2([&] { got[1] = kfs_mount_with(&rec, &serveOnly); });
    t1.join();
    t2.join();
    QVERIFY(got[0] >= 0 && got[1] >= 0 && got[0] != got[1]);
    QVERIFY(kfs_port() != 0);

    for (int i = 0; i < 2; ++i) {
        RpcTestClient client;
        // Credentials of this user; otherUsersConnectionsAreRefused shows the server refusing
        // connections owned by another user.
        client.setUnixCredentials(getuid(), getgid());
        QVERIFY(client.connectTo(kfs_port()));
        // Procedure 0 is the NULL ping; acceptStat 0 means the call was taken.
        const auto ping = client.nfs(0, QByteArray());
        QVERIFY(ping.received);
        QCOMPARE(ping.acceptStat, 0u);
        quint32 status = 0;
        // The MOUNT call for this slot's export returns its root handle; a status of 0 means
        // success.
        const QByteArray root =
            client.mount(QByteArray::fromStdString(kfs_export_path(got[i])), &status);
        QCOMPARE(status, 0u);
        // GETATTR on that root succeeds, so each slot's export is served over the one port.
        QCOMPARE(getattrStatus(client, root), 0u);
    }
}

void TestKfsCore::unmountWaitsForTheRequestBeingServed()
{
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    KfsServeOnlyProvider serveOnly;
    const int slot = kfs_mount_with(&rec, &serveOnly);
    QVERIFY(slot >= 0);
    RpcTestClient client;
    client.setUnixCredentials(getuid(), getgid());
    QVERIFY(client.connectTo(kfs_port()));
    quint32 status = 0;
    const QByteArray root =
        client.mount(QByteArray::fromStdString(kfs_export_path(slot)), &status);
    QCOMPARE(status, 0u);

    // The stat callback of the GETATTR below starts the unmount and then
    // holds on until the slot has left the table. If the unmount did not
    // wait for the callback, it would have returned by then.
    std::atomic<bool> unmountReturned{false};
    std::atomic<bool> returnedWhileServing{true};
    std::thread unmounter;
    // The hook runs inside the server while it serves the GETATTR below, so the slot's request
    // stays in progress for the whole body.
    fs.setStatHook([&](const char *) {
        // The unmount runs on its own thread: called here directly, it would wait on the very
        // request this hook is part of.
        unmounter = std::thread([&] {
            kfs_unmount(slot);
            unmountReturned = true;
        });
        // Spins until kfs_unmount has taken the slot out of the table, the earliest point at which
        // it could return.
        while (kfstable_acquire(slot))
            std::this_thread::yield();
        // Records whether kfs_unmount had already returned while this callback was still running;
        // the test expects false.
        returnedWhileServing = unmountReturned.load();
    });
    QCOMPARE(getattrStatus(client, root), 0u);
    // Joined only after the reply, since the unmount can return only once the hook has finished.
    unmounter.join();
    QVERIFY(!returnedWhileServing);
    QVERIFY(unmountReturned);
    // Cleared so a later stat does not start another unmount thread.
    fs.setStatHook(nullptr);
    // The slot is gone: its handles are stale now.
    QCOMPARE(getattrStatus(client, root), 70u);
}

void TestKfsCore::peerOwnerIsFoundForOwnConnections()
{
    // Builds a real loopback TCP connection. Port 0 in the zeroed address lets the system choose
    // one, and getsockname reads it back so the client can connect.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    QCOMPARE(bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(listen(listener, 1), 0);
    QCOMPARE(getsockname(listener, reinterpret_cast<sockaddr *>(&a), &length), 0);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    QCOMPARE(::connect(client, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    const int accepted = accept(listener, nullptr, nullptr);
    QVERIFY(accepted >= 0);
    // Preset to a value other than the expected one, so the check shows that ownerUid really wrote
    // it.
    uid_t owner = 12345;
    // The lookup on the accepted end finds the connecting socket's owner, which is this same
    // process, so the uid is getuid().
    QVERIFY(LoopbackPeer::ownerUid(accepted, &owner));
    QCOMPARE(owner, getuid());
    close(accepted);
    close(client);
    close(listener);
}

void TestKfsCore::procTableFallbackFindsTheOwner()
{
    // Rows in the /proc/net/tcp layout. Row 0 runs from local port A1B2 to remote port 0801 and is
    // owned by uid 1000, row 1 is the reverse direction owned by uid 0, and row 2 cannot be
    // parsed.
    const QByteArray table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
        "timeout inode\n"
        "   0: 0100007F:A1B2 0100007F:0801 01 00000000:00000000 00:00000000 00000000  1000 "
        "       0 12345 1 0 20 4 30 10 -1\n"
        "   1: 0100007F:0801 0100007F:A1B2 01 00000000:00000000 00:00000000 00000000     0 "
        "       0 12346 1 0 20 4 30 10 -1\n"
        "   2: garbage\n";
    const quint32 loopback = htonl(INADDR_LOOPBACK);
    uid_t uid = 0;
    // Local and remote pairs must match in order: A1B2 to 0801 finds row 0 and uid 1000, while the
    // swapped pair finds row 1 and uid 0.
    QVERIFY(LoopbackPeer::ownerFromProcTable(table, loopback, 0xA1B2, loopback, 0x0801, &uid));
    QCOMPARE(uid, uid_t(1000));
    QVERIFY(LoopbackPeer::ownerFromProcTable(table, loopback, 0x0801, loopback, 0xA1B2, &uid));
    QCOMPARE(uid, uid_t(0));
    // No row has local port 0x1111, so the lookup fails; the garbage row produces no match.
    QVERIFY(!LoopbackPeer::ownerFromProcTable(table, loopback, 0x1111, loopback, 0x0801, &uid));
}

void TestKfsCore::otherUsersConnectionsAreRefused()
{
    // Switching to another user needs root; without it the test is skipped.
    if (getuid() != 0)
        QSKIP("needs root to run a client under another user");
    MemoryFs fs;
    const kfsfilesystem rec = fs.record(m_mountPoint.constData());
    KfsServeOnlyProvider serveOnly;
    QVERIFY(kfs_mount_with(&rec, &serveOnly) >= 0);
    const quint16 port = kfs_port();

    // A child process as user nobody sends NFS NULL; it exits 0 when the
    // server closed the connection without an answer.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The group is set first, since setgid is no longer allowed once setuid has dropped root.
        // Exit codes 2 and 3 mark setup failures, and 1 marks a reply that should not have come.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        RpcTestClient nobody;
        nobody.setUnixCredentials(65534, 65534);
        if (!nobody.connectTo(port))
            _exit(3);
        const auto r = nobody.nfs(0, QByteArray());
        // _exit, so the child runs none of the teardown it inherited from the parent.
        _exit(r.received ? 1 : 0);
    }
    int status = 0;
    // Exit status 0 means the server closed the connection without answering the nobody user.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    // The same call from this user is answered.
    RpcTestClient own;
    own.setUnixCredentials(getuid(), getgid());
    QVERIFY(own.connectTo(port));
    QVERIFY(own.nfs(0, QByteArray()).received);
}

QTEST_GUILESS_MAIN(TestKfsCore)
#include "tst_kfscore.moc"
