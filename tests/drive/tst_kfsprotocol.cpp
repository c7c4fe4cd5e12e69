// The loopback NFS server spoken to in raw RPC: requests no regular client
// sends (forged handles, counts beyond the data, names with "/" or NUL,
// foreign users), and the rules that keep existing data safe.

#include "drive/kfs.h"

#include "support/memoryfs.h"
#include "support/rpctestclient.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Tests the loopback NFS server by sending raw NFSv3 and MOUNT calls through RpcTestClient to a
// MemoryFs that init mounts with kfs_mount_with and cleanup unmounts. Each test builds its
// arguments with XdrWriter and decodes the reply by hand with XdrReader, field by field in
// protocol order, so one misread field shifts every read after it. The helpers status, lookup,
// getattr and create wrap the common calls. Every walk starts from m_root, the handle MNT returned
// in init. MemoryFs counts the operations that reach it, so tests check both the status and that a
// refused request touched nothing.
enum Proc : quint32 {
    GETATTR = 1, SETATTR = 2, LOOKUP = 3, ACCESS = 4, READ = 6, WRITE = 7, CREATE = 8,
    MKDIR = 9, REMOVE = 12, RENAME = 14, READDIR = 16, COMMIT = 21
};
// NFSv3 nfsstat3 codes; the 100xx values are the protocol's server-side codes.
enum Status : quint32 {
    OK = 0, NOENT = 2, IO = 5, ACCES = 13, EXIST = 17, INVAL = 22, NAMETOOLONG = 63,
    STALE = 70, BADHANDLE = 10001, NOT_SYNC = 10002, NOTSUPP = 10004, TOOSMALL = 10005
};

// Holds only the fattr3 fields the tests compare; the rest is read and dropped.
struct Attr {
    quint32 type = 0, mode = 0, uid = 0;
    quint64 size = 0, fileid = 0;
    quint32 ctimeSec = 0, ctimeNsec = 0;
};

// Consumes a whole fattr3 in wire order, since skipping any field would misalign the caller's
// reads that follow.
Attr readFattr(XdrReader &r)
{
    Attr a;
    a.type = r.u32();
    a.mode = r.u32();
    r.u32(); // nlink
    a.uid = r.u32();
    r.u32(); // gid
    a.size = r.u64();
    r.u64(); // used
    // rdev is two words, as are each of the three times below.
    r.u32();
    r.u32(); // rdev
    r.u64(); // fsid
    a.fileid = r.u64();
    r.u32();
    r.u32(); // atime
    r.u32();
    r.u32(); // mtime
    a.ctimeSec = r.u32();
    a.ctimeNsec = r.u32();
    return a;
}

// A sattr3 record; every field unset unless given.
struct Sattr {
    // -1 marks a field as unset; a value of 0 or more is sent behind its set flag, so mode 0600
    // becomes the words 1 and 0600.
    qint64 mode = -1, uid = -1, gid = -1, size = -1;
    QByteArray encode() const
    {
        XdrWriter w;
        for (qint64 v : {mode, uid, gid})
            v < 0 ? w.u32(0) : w.u32(1).u32(quint32(v));
        // size is a 64-bit value behind its own flag.
        size < 0 ? w.u32(0) : w.u32(1).u64(quint64(size));
        w.u32(0).u32(0); // times unchanged
        return w.bytes();
    }
};

// Builds diropargs3, a folder handle and then a name, both as XDR opaques; CREATE, MKDIR and
// RENAME bodies embed it.
QByteArray dirop(const QByteArray &dir, const QByteArray &name)
{
    return XdrWriter().opaque(dir).opaque(name).bytes();
}

} // namespace

class TestKfsProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oddHandlesAreRefused_data();
    void oddHandlesAreRefused();
    void handlesOfOtherMountsAreStale();
    void handlesFollowRenamesAndGoStaleOnRemove();

    void badNamesCreateNothing_data();
    void badNamesCreateNothing();
    void dotNamesResolveInLookup();
    void overlongPathIsRefusedWhole();

    void writeNeverReadsPastTheData();
    void readIsCappedAt64KiB();
    void readdirHonoursTheByteCount();

    void uncheckedCreateKeepsAnExistingFile();
    void failedInitialAttributesUndoOnlyWhatWasCreated();
    void mkdirOfAnExistingFolderDeletesNothing();
    void setattrIsValidatedBeforeAnyChange();

    void foreignCallersGetNothing();
    void mountAnswersOnlyItsExports();
    void commitAndUnknownProcedures();

private:
    quint32 status(const RpcTestClient::Reply &r) const;
    QByteArray lookup(const QByteArray &dir, const QByteArray &name, quint32 *st,
                      Attr *attr = nullptr);
    quint32 getattr(const QByteArray &handle, Attr *attr = nullptr);
    quint32 create(const QByteArray &dir, const QByteArray &name, quint32 how, const Sattr &s,
                   QByteArray *handle = nullptr);

    TestSupport::TempDir m_dir;
    QByteArray m_mountPoint;
    KfsServeOnlyProvider m_provider;
    MemoryFs *m_fs = nullptr;
    // Slot from kfs_mount_with; kfs_export_path turns it into the path MNT accepts.
    int m_slot = -1;
    RpcTestClient *m_client = nullptr;
    // Root handle from MNT in init; handlesOfOtherMountsAreStale remounts and replaces m_slot,
    // which leaves this handle stale.
    QByteArray m_root;
};

void TestKfsProtocol::init()
{
    m_mountPoint = m_dir.file(QStringLiteral("mnt")).toUtf8();
    m_fs = new MemoryFs;
    const kfsfilesystem rec = m_fs->record(m_mountPoint.constData());
    m_slot = kfs_mount_with(&rec, &m_provider);
    QVERIFY(m_slot >= 0);
    m_client = new RpcTestClient;
    // Gives the client the test process's own ids, so it acts as the owner;
    // foreignCallersGetNothing builds clients with other ids.
    m_client->setUnixCredentials(getuid(), getgid());
    QVERIFY(m_client->connectTo(kfs_port()));
    // Starts at a nonzero value so that a call which never sets it cannot pass as success.
    quint32 st = 1;
    m_root = m_client->mount(QByteArray::fromStdString(kfs_export_path(m_slot)), &st);
    QCOMPARE(st, 0u);
    QVERIFY(!m_root.isEmpty());
}

void TestKfsProtocol::cleanup()
{
    delete m_client;
    m_client = nullptr;
    // The client is deleted first, then the slot is unmounted, and only then is the MemoryFs it
    // was mounted from freed.
    kfs_unmount(m_slot);
    delete m_fs;
    m_fs = nullptr;
}

quint32 TestKfsProtocol::status(const RpcTestClient::Reply &r) const
{
    // ~0u matches no status, so a lost reply or an RPC-level rejection fails every comparison
    // instead of reading a body that is not there.
    if (!r.received || r.replyStat != 0 || r.acceptStat != 0)
        return ~0u;
    // The first word of an accepted NFS reply body is the nfsstat3.
    return XdrReader(r.body).u32();
}

QByteArray TestKfsProtocol::lookup(const QByteArray &dir, const QByteArray &name, quint32 *st,
                                   Attr *attr)
{
    const auto r = m_client->nfs(LOOKUP, dirop(dir, name));
    *st = status(r);
    if (*st != OK)
        return QByteArray();
    XdrReader x(r.body);
    // Skips the status word, already read by status().
    x.u32();
    const QByteArray handle = x.opaque();
    // post_op_attr: the object attributes follow only when the flag is set; the folder attributes
    // after them are not read.
    if (x.u32() && attr)
        *attr = readFattr(x);
    return handle;
}

quint32 TestKfsProtocol::getattr(const QByteArray &handle, Attr *attr)
{
    const auto r = m_client->nfs(GETATTR, XdrWriter().opaque(handle).bytes());
    const quint32 st = status(r);
    if (st == OK && attr) {
        XdrReader x(r.body);
        // A successful GETATTR puts the fattr3 right after the status, with no flag.
        x.u32();
        *attr = readFattr(x);
    }
    return st;
}

quint32 TestKfsProtocol::create(const QByteArray &dir, const QByteArray &name, quint32 how,
                                const Sattr &s, QByteArray *handle)
{
    XdrWriter w;
    w.raw(dirop(dir, name)).u32(how);
    // how is createhow3: 0 (UNCHECKED) and 1 (GUARDED) carry a sattr3, while 2 (EXCLUSIVE) carries
    // an 8-byte verifier instead.
    if (how == 2)
        w.fixed(QByteArray(8, 'v'));
    else
        w.raw(s.encode());
    const auto r = m_client->nfs(CREATE, w.bytes());
    const quint32 st = status(r);
    if (st == OK && handle) {
        XdrReader x(r.body);
        x.u32();
        // post_op_fh3: the new handle is optional, and when it is absent *handle keeps its old
        // value.
        if (x.u32())
            *handle = x.opaque();
    }
    return st;
}

void TestKfsProtocol::oddHandlesAreRefused_data()
{
    QTest::addColumn<QByteArray>("handle");
    // The old text form and variants of it, and broken binary handles.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("0") << QByteArray("0");
    // The length 4 includes the terminating NUL, so this handle is the three text bytes followed
    // by a zero byte.
    QTest::newRow("0:1") << QByteArray("0:1", 4);
    QTest::newRow(" 0:1") << QByteArray(" 0:1");
    QTest::newRow("+0:1") << QByteArray("+0:1");
    QTest::newRow("0:1junk") << QByteArray("0:1junk");
    QTest::newRow("zeros") << QByteArray(28, '\0');
    // 64 bytes is the longest handle the protocol allows, so this one decodes and is refused for
    // its content.
    QTest::newRow("64 bytes") << QByteArray(64, 'K');
}

void TestKfsProtocol::oddHandlesAreRefused()
{
    QFETCH(QByteArray, handle);
    const quint32 st = getattr(handle);
    QVERIFY2(st == BADHANDLE || st == STALE, QByteArray::number(st).constData());
    // A handle longer than the protocol allows does not even decode.
    const auto r = m_client->nfs(GETATTR, XdrWriter().opaque(QByteArray(65, 'K')).bytes());
    QVERIFY(r.received);
    QCOMPARE(r.acceptStat, 4u); // GARBAGE_ARGS
    // The root handle still answers after all these refusals.
    QCOMPARE(getattr(m_root), quint32(OK));
}

void TestKfsProtocol::handlesOfOtherMountsAreStale()
{
    m_fs->addFile("/f", "data");
    quint32 st;
    const QByteArray file = lookup(m_root, "f", &st);
    QCOMPARE(st, quint32(OK));

    // A second file system with the same tree: its handles do not open ours.
    MemoryFs other;
    other.addFile("/f", "other");
    const kfsfilesystem rec = other.record(m_mountPoint.constData());
    const int slot2 = kfs_mount_with(&rec, &m_provider);
    QVERIFY(slot2 >= 0);
    // Same mount point but a separate slot, so the second export has its own root.
    const QByteArray root2 =
        m_client->mount(QByteArray::fromStdString(kfs_export_path(slot2)), &st);
    QCOMPARE(st, 0u);
    const QByteArray file2 = lookup(root2, "f", &st);
    QCOMPARE(st, quint32(OK));
    // The same path under another mount gets a distinct handle.
    QVERIFY(file2 != file);
    // Mixing them: another mount's folder in a rename is refused.
    const auto r = m_client->nfs(RENAME, XdrWriter().raw(dirop(m_root, "f")).raw(dirop(root2, "g")).bytes());
    QCOMPARE(status(r), quint32(BADHANDLE));
    QVERIFY(m_fs->exists("/f") && !other.exists("/g"));
    kfs_unmount(slot2);
    // Once the second file system is unmounted, its handles, root included, are stale, while ours
    // still work.
    QCOMPARE(getattr(file2), quint32(STALE));
    QCOMPARE(getattr(root2), quint32(STALE));
    QCOMPARE(getattr(file), quint32(OK));

    // Handles of an earlier mount of this file system are stale after a
    // new mount, whatever slot it gets.
    kfs_unmount(m_slot);
    const kfsfilesystem again = m_fs->record(m_mountPoint.constData());
    // The new mount replaces m_slot, so cleanup unmounts this one.
    m_slot = kfs_mount_with(&again, &m_provider);
    QVERIFY(m_slot >= 0);
    // The file and root handles from before the remount are refused even if the new mount got the
    // same slot number.
    QCOMPARE(getattr(file), quint32(STALE));
    QCOMPARE(getattr(m_root), quint32(STALE));
}

void TestKfsProtocol::handlesFollowRenamesAndGoStaleOnRemove()
{
    m_fs->addFolder("/A");
    m_fs->addFile("/A/x", "x");
    quint32 st;
    const QByteArray a = lookup(m_root, "A", &st);
    const QByteArray x = lookup(a, "x", &st);
    QCOMPARE(st, quint32(OK));
    // Renames A to B while the client still holds the handles a and x.
    const auto r = m_client->nfs(RENAME, XdrWriter().raw(dirop(m_root, "A")).raw(dirop(m_root, "B")).bytes());
    QCOMPARE(status(r), quint32(OK));
    QVERIFY(m_fs->exists("/B/x"));
    // The open file inside the renamed folder is still reachable.
    Attr attr;
    QCOMPARE(getattr(x, &attr), quint32(OK));
    QCOMPARE(attr.size, quint64(1));
    // Looking up the new name gives back the very same handle, so a handle does not encode the
    // path.
    QCOMPARE(lookup(m_root, "B", &st), a);

    // The folder handle a, taken before the rename, still serves as the directory of REMOVE; x
    // goes stale afterwards.
    const auto rm = m_client->nfs(REMOVE, dirop(a, "x"));
    QCOMPARE(status(rm), quint32(OK));
    QCOMPARE(getattr(x), quint32(STALE));
}

void TestKfsProtocol::badNamesCreateNothing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("slash") << QByteArray("a/b") << quint32(INVAL);
    QTest::newRow("leading slash") << QByteArray("/etc") << quint32(INVAL);
    QTest::newRow("empty") << QByteArray() << quint32(INVAL);
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << quint32(INVAL);
    QTest::newRow("dot") << QByteArray(".") << quint32(INVAL);
    QTest::newRow("dot dot") << QByteArray("..") << quint32(INVAL);
    // 256 bytes is one more than the 255 that the last step accepts.
    QTest::newRow("256 bytes") << QByteArray(256, 'n') << quint32(NAMETOOLONG);
}

void TestKfsProtocol::badNamesCreateNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(quint32, expected);
    // With /a present, a server that followed the slash in "a/b" would create /a/b, and the path
    // comparison below would catch it.
    m_fs->addFolder("/a");
    const QStringList before = m_fs->paths();
    // Tries UNCHECKED create, GUARDED create and MKDIR; each must give the same status.
    QCOMPARE(create(m_root, name, 0, Sattr()), expected);
    QCOMPARE(create(m_root, name, 1, Sattr()), expected);
    const auto mk = m_client->nfs(MKDIR, XdrWriter().raw(dirop(m_root, name)).raw(Sattr().encode()).bytes());
    QCOMPARE(status(mk), expected);
    QCOMPARE(m_fs->paths(), before);
    // MemoryFs counts calls, so the refusal must happen before the file system is asked anything.
    QCOMPARE(m_fs->calls("create") + m_fs->calls("mkdir"), 0);
    // LOOKUP resolves "." and ".." (see dotNamesResolveInLookup), so those two names are only
    // checked for creation.
    if (name != "." && name != "..") {
        quint32 st;
        lookup(m_root, name, &st);
        QCOMPARE(st, expected);
    }
    // A 255-byte name is fine.
    QCOMPARE(create(m_root, QByteArray(255, 'n'), 1, Sattr()), quint32(OK));
}

void TestKfsProtocol::dotNamesResolveInLookup()
{
    m_fs->addFolder("/a");
    quint32 st;
    Attr rootAttr, aAttr, dot, dotdot;
    QCOMPARE(getattr(m_root, &rootAttr), quint32(OK));
    const QByteArray a = lookup(m_root, "a", &st, &aAttr);
    QCOMPARE(st, quint32(OK));
    // "." returns the folder's own handle and fileid.
    QCOMPARE(lookup(a, ".", &st, &dot), a);
    QCOMPARE(dot.fileid, aAttr.fileid);
    QCOMPARE(lookup(a, "..", &st, &dotdot), m_root);
    QCOMPARE(dotdot.fileid, rootAttr.fileid);
    // ".." of the root stays at the root.
    QCOMPARE(lookup(m_root, "..", &st), m_root);

    // The listing's "." and ".." carry the folder's and the parent's ids.
    const auto r = m_client->nfs(
        READDIR, XdrWriter().opaque(a).u64(0).fixed(QByteArray(8, '\0')).u32(4096).bytes());
    QCOMPARE(status(r), quint32(OK));
    // Reply layout: status, optional folder attributes, 8-byte cookie verifier, then entries, each
    // behind a true flag as fileid, name and cookie; the loop stops at the first false flag or
    // read error.
    XdrReader x(r.body);
    x.u32();
    if (x.u32())
        readFattr(x);
    x.fixed(8);
    QMap<QByteArray, quint64> ids;
    while (x.ok() && x.u32()) {
        const quint64 id = x.u64();
        ids.insert(x.opaque(), id);
        x.u64();
    }
    QCOMPARE(ids.value("."), aAttr.fileid);
    QCOMPARE(ids.value(".."), rootAttr.fileid);
}

void TestKfsProtocol::overlongPathIsRefusedWhole()
{
    // Four folders of 250 bytes make a path of 1004 bytes; a 20-byte name
    // below them would make it 1025.
    QString path;
    // Each round adds '/' plus 250 bytes, so four rounds make 4 × 251 = 1004.
    for (int i = 0; i < 4; ++i) {
        path += '/' + QString(250, QChar('a' + i));
        m_fs->addFolder(path);
    }
    quint32 st;
    QByteArray dir = m_root;
    for (int i = 0; i < 4; ++i) {
        dir = lookup(dir, QByteArray(250, char('a' + i)), &st);
        QCOMPARE(st, quint32(OK));
    }
    const QStringList before = m_fs->paths();
    // 1004 + '/' + 20 = 1025 bytes; both create and lookup refuse it, and nothing is made.
    QCOMPARE(create(dir, QByteArray(20, 'z'), 0, Sattr()), quint32(NAMETOOLONG));
    lookup(dir, QByteArray(20, 'z'), &st);
    QCOMPARE(st, quint32(NAMETOOLONG));
    QCOMPARE(m_fs->paths(), before);
    // 1023 bytes in all is still allowed.
    QCOMPARE(create(dir, QByteArray(18, 'z'), 0, Sattr()), quint32(OK));
}

void TestKfsProtocol::writeNeverReadsPastTheData()
{
    m_fs->addFile("/w", QByteArray());
    quint32 st;
    const QByteArray w = lookup(m_root, "w", &st);
    // The count claims 100000 bytes; only 10 travel.
    const auto r = m_client->nfs(
        WRITE, XdrWriter().opaque(w).u64(0).u32(100000).u32(0).opaque("0123456789").bytes());
    // The WRITE carried offset 0 and stable_how 0. The count written is the 10 bytes that
    // travelled, not the 100000 claimed.
    QCOMPARE(status(r), quint32(OK));
    // Reply layout: status, wcc_data as two flags, count, committed, then the write verifier.
    XdrReader x(r.body);
    x.u32();
    x.u32(); // no pre-op attributes
    x.u32(); // no post-op attributes
    QCOMPARE(x.u32(), 10u);
    QCOMPARE(x.u32(), 2u); // FILE_SYNC
    QCOMPARE(m_fs->contents("/w"), QByteArray("0123456789"));
    // A count smaller than the data writes the count.
    const auto r2 = m_client->nfs(
        WRITE, XdrWriter().opaque(w).u64(2).u32(3).u32(2).opaque("abcdef").bytes());
    QCOMPARE(status(r2), quint32(OK));
    // Offset 2 with count 3 writes "abc" of "abcdef" over bytes 2 to 4 of "0123456789", giving
    // "01abc56789".
    QCOMPARE(m_fs->contents("/w"), QByteArray("01abc56789"));
}

void TestKfsProtocol::readIsCappedAt64KiB()
{
    m_fs->addFile("/big", QByteArray(200000, 'b'));
    quint32 st;
    const QByteArray big = lookup(m_root, "big", &st);
    // READ arguments: handle, offset and count.
    const auto r = m_client->nfs(READ, XdrWriter().opaque(big).u64(0).u32(100000).bytes());
    QCOMPARE(status(r), quint32(OK));
    // Reply layout: status, attribute flag, count, eof, then the data as an opaque.
    XdrReader x(r.body);
    x.u32();
    x.u32(); // no attributes
    // 100000 bytes were asked and 65536 were given.
    QCOMPARE(x.u32(), 65536u);
    QCOMPARE(x.u32(), 0u); // not at the end
    QCOMPARE(x.opaque().size(), 65536);
    // At the end: nothing, and the end flag.
    const auto end = m_client->nfs(READ, XdrWriter().opaque(big).u64(200000).u32(10).bytes());
    XdrReader e(end.body);
    QCOMPARE(e.u32(), quint32(OK));
    e.u32();
    QCOMPARE(e.u32(), 0u);
    QCOMPARE(e.u32(), 1u);
}

void TestKfsProtocol::readdirHonoursTheByteCount()
{
    m_fs->addFolder("/d");
    // Four-digit names such as name-0007; with "." and ".." the folder lists 302 names.
    for (int i = 0; i < 300; ++i)
        m_fs->addFile(QStringLiteral("/d/name-%1").arg(i, 4, 10, QChar('0')), QByteArray());
    quint32 st;
    const QByteArray d = lookup(m_root, "d", &st);
    QSet<QByteArray> seen;
    quint64 cookie = 0;
    // Each reply's verifier is sent back with the next cookie.
    QByteArray verifier(8, '\0');
    bool eof = false;
    int replies = 0;
    // The bound of 1000 replies stops the loop if eof never comes.
    while (!eof && replies < 1000) {
        const auto r = m_client->nfs(
            READDIR, XdrWriter().opaque(d).u64(cookie).fixed(verifier).u32(1024).bytes());
        QCOMPARE(status(r), quint32(OK));
        // recordSize is the whole reply record, which must fit the 1024 bytes asked for.
        QVERIFY2(r.recordSize <= 1024, QByteArray::number(r.recordSize).constData());
        ++replies;
        XdrReader x(r.body);
        x.u32();
        if (x.u32())
            readFattr(x);
        verifier = x.fixed(8);
        while (x.u32()) {
            x.u64();
            const QByteArray name = x.opaque();
            // No name may repeat across replies.
            QVERIFY2(!seen.contains(name), name.constData());
            seen.insert(name);
            // The last entry's cookie is where the next reply resumes.
            cookie = x.u64();
        }
        eof = x.u32();
        QVERIFY(x.ok());
    }
    QVERIFY(eof);
    // More than one reply shows that the byte count split the listing.
    QVERIFY(replies > 1);
    QCOMPARE(seen.size(), 302);
    // A cookie with a verifier this folder never gave out.
    const auto stale = m_client->nfs(
        READDIR, XdrWriter().opaque(d).u64(5).fixed("zzzzzzz\0").u32(4096).bytes());
    QCOMPARE(status(stale), 10003u); // BAD_COOKIE
    // A cookie past the end: an empty list and the end.
    const auto past = m_client->nfs(
        READDIR, XdrWriter().opaque(d).u64(5000).fixed(verifier).u32(4096).bytes());
    // Cookie 5000 lies beyond all 302 entries.
    QCOMPARE(status(past), quint32(OK));
    XdrReader p(past.body);
    p.u32();
    if (p.u32())
        readFattr(p);
    p.fixed(8);
    QCOMPARE(p.u32(), 0u); // no entry
    QCOMPARE(p.u32(), 1u); // eof
    // A byte count too small for a single entry.
    const auto tiny = m_client->nfs(
        READDIR, XdrWriter().opaque(d).u64(0).fixed(QByteArray(8, '\0')).u32(60).bytes());
    // 60 bytes cannot hold the reply header plus one entry.
    QCOMPARE(status(tiny), quint32(TOOSMALL));
}

void TestKfsProtocol::uncheckedCreateKeepsAnExistingFile()
{
    m_fs->addFile("/keep", "precious");
    QByteArray handle;
    // UNCHECKED over an existing file answers OK with its handle but never calls create, so the
    // content stays.
    QCOMPARE(create(m_root, "keep", 0, Sattr(), &handle), quint32(OK));
    QCOMPARE(m_fs->contents("/keep"), QByteArray("precious"));
    QCOMPARE(m_fs->calls("create"), 0);
    QCOMPARE(getattr(handle), quint32(OK));
    // GUARDED fails with EXIST, and EXCLUSIVE is not supported at all.
    QCOMPARE(create(m_root, "keep", 1, Sattr()), quint32(EXIST));
    QCOMPARE(create(m_root, "keep", 2, Sattr()), quint32(NOTSUPP));
    // An unchecked create asking for size 0 empties it, as opening with
    // truncation would.
    Sattr empty;
    empty.size = 0;
    QCOMPARE(create(m_root, "keep", 0, empty), quint32(OK));
    QCOMPARE(m_fs->contents("/keep"), QByteArray());
}

void TestKfsProtocol::failedInitialAttributesUndoOnlyWhatWasCreated()
{
    m_fs->addFile("/old", "precious");
    // From here on every chmod fails with EIO, so applying mode 0600 after the item is made fails.
    m_fs->failWith("chmod", EIO);
    Sattr mode;
    mode.mode = 0600;
    // Over an existing file: it stays.
    QCOMPARE(create(m_root, "old", 0, mode), quint32(IO));
    QCOMPARE(m_fs->contents("/old"), QByteArray("precious"));
    // A new file is removed again.
    QCOMPARE(create(m_root, "new", 1, mode), quint32(IO));
    QVERIFY(!m_fs->exists("/new"));
    // A new folder likewise.
    const auto mk = m_client->nfs(MKDIR, XdrWriter().raw(dirop(m_root, "dir")).raw(mode.encode()).bytes());
    QCOMPARE(status(mk), quint32(IO));
    QVERIFY(!m_fs->exists("/dir"));
    // 0 clears the forced failure.
    m_fs->failWith("chmod", 0);
    // Another owner is refused before anything is made.
    Sattr owner;
    owner.uid = getuid() + 1;
    // A uid of another user is refused with NOTSUPP before any file is made.
    QCOMPARE(create(m_root, "owned", 1, owner), quint32(NOTSUPP));
    QVERIFY(!m_fs->exists("/owned"));
    // Only "new" reached MemoryFs create: "old" already existed, and "owned" was refused first.
    QCOMPARE(m_fs->calls("create"), 1);
}

void TestKfsProtocol::mkdirOfAnExistingFolderDeletesNothing()
{
    m_fs->addFolder("/Docs");
    m_fs->addFile("/Docs/a.txt", "a");
    // chmod would fail, but existence is checked first, so neither mkdir nor rmdir runs and the
    // content stays.
    m_fs->failWith("chmod", EIO);
    Sattr mode;
    mode.mode = 0700;
    const auto mk = m_client->nfs(MKDIR, XdrWriter().raw(dirop(m_root, "Docs")).raw(mode.encode()).bytes());
    QCOMPARE(status(mk), quint32(EXIST));
    QCOMPARE(m_fs->calls("mkdir") + m_fs->calls("rmdir"), 0);
    QCOMPARE(m_fs->contents("/Docs/a.txt"), QByteArray("a"));
}

void TestKfsProtocol::setattrIsValidatedBeforeAnyChange()
{
    m_fs->addFile("/s", "12345");
    quint32 st;
    Attr attr;
    // attr keeps the ctime from before any change; the guard at the end uses it.
    const QByteArray s = lookup(m_root, "s", &st, &attr);
    // Another owner with a new mode and size: refused, nothing changed.
    Sattr change;
    change.mode = 0600;
    change.size = 1;
    change.uid = getuid() + 1;
    // SETATTR arguments: handle, sattr3, then the guard flag, 0 meaning no guard.
    auto r = m_client->nfs(SETATTR, XdrWriter().opaque(s).raw(change.encode()).u32(0).bytes());
    QCOMPARE(status(r), quint32(NOTSUPP));
    QCOMPARE(m_fs->contents("/s"), QByteArray("12345"));
    // Validation of the uid fails before either chmod or truncate runs.
    QCOMPARE(m_fs->calls("chmod") + m_fs->calls("truncate"), 0);
    // Group 0 is accepted without a change.
    Sattr group;
    // gid 0 is accepted without a change, while size 2 is applied and leaves "12".
    group.gid = 0;
    group.size = 2;
    r = m_client->nfs(SETATTR, XdrWriter().opaque(s).raw(group.encode()).u32(0).bytes());
    QCOMPARE(status(r), quint32(OK));
    QCOMPARE(m_fs->contents("/s"), QByteArray("12"));
    // An unknown way of setting a time: INVAL, and the mode stays.
    XdrWriter oddTime;
    // Words: mode set to 0600; uid, gid and size unset; atime how 4; mtime unchanged. 4 is outside
    // the set_atime choices, so the whole request is rejected before the mode is applied.
    oddTime.u32(1).u32(0600).u32(0).u32(0).u32(0).u32(4).u32(0);
    r = m_client->nfs(SETATTR, XdrWriter().opaque(s).raw(oddTime.bytes()).u32(0).bytes());
    QCOMPARE(status(r), quint32(INVAL));
    QCOMPARE(m_fs->calls("chmod") + m_fs->calls("utimes"), 0);
    // A guard that does not match the ctime: NOT_SYNC, no change.
    const int truncates = m_fs->calls("truncate");
    Sattr size;
    size.size = 0;
    // Guard flag 1 with a ctime one second off the one read at lookup.
    r = m_client->nfs(SETATTR, XdrWriter().opaque(s).raw(size.encode()).u32(1).u32(attr.ctimeSec + 1).u32(0).bytes());
    QCOMPARE(status(r), quint32(NOT_SYNC));
    QCOMPARE(m_fs->calls("truncate"), truncates);
}

void TestKfsProtocol::foreignCallersGetNothing()
{
    m_fs->addFile("/secret", "s");
    quint32 st;
    const QByteArray file = lookup(m_root, "secret", &st);
    RpcTestClient stranger;
    // A uid 1000 above the owner's and gid 100, so the caller is not the owner.
    stranger.setUnixCredentials(getuid() + 1000, 100);
    QVERIFY(stranger.connectTo(kfs_port()));
    // GETATTR and READ are refused even on a handle the owner obtained.
    QCOMPARE(status(stranger.nfs(GETATTR, XdrWriter().opaque(file).bytes())), quint32(ACCES));
    QCOMPARE(status(stranger.nfs(READ, XdrWriter().opaque(file).u64(0).u32(10).bytes())),
             quint32(ACCES));
    QCOMPARE(create(m_root, "x", 0, Sattr()), quint32(OK)); // own user still can
    XdrWriter w;
    w.raw(dirop(m_root, "y")).u32(0).raw(Sattr().encode());
    QCOMPARE(status(stranger.nfs(CREATE, w.bytes())), quint32(ACCES));
    QVERIFY(!m_fs->exists("/y"));
    // ACCESS answers, but grants nothing.
    const auto acc = stranger.nfs(ACCESS, XdrWriter().opaque(file).u32(0x3f).bytes());
    // 0x3f asks for all six access bits.
    QCOMPARE(status(acc), quint32(OK));
    XdrReader x(acc.body);
    x.u32();
    // Skips the attribute flag; the next word holds the granted bits.
    x.u32();
    QCOMPARE(x.u32(), 0u);
    // MNT is refused too.
    quint32 mst = 0;
    QVERIFY(stranger.mount(QByteArray::fromStdString(kfs_export_path(m_slot)), &mst).isEmpty());
    // 13 is the MOUNT status for access denied.
    QCOMPARE(mst, 13u);
    // Without credentials only NULL is answered.
    RpcTestClient anonymous;
    anonymous.setNoCredentials();
    QVERIFY(anonymous.connectTo(kfs_port()));
    // Procedure 0 is the NULL ping.
    QVERIFY(anonymous.nfs(0, QByteArray()).received);
    QCOMPARE(status(anonymous.nfs(GETATTR, XdrWriter().opaque(file).bytes())), quint32(ACCES));
    // The owner's ACCESS grants what the mode allows, of what was asked.
    const auto own = m_client->nfs(ACCESS, XdrWriter().opaque(file).u32(0x01 | 0x04).bytes());
    XdrReader o(own.body);
    QCOMPARE(o.u32(), quint32(OK));
    o.u32();
    // 0x01 and 0x04 were asked for and both are granted: 0x05.
    QCOMPARE(o.u32(), 0x05u);
}

void TestKfsProtocol::mountAnswersOnlyItsExports()
{
    const QByteArray exportPath = QByteArray::fromStdString(kfs_export_path(m_slot));
    quint32 st = 0;
    // Near misses of the export path: bare prefixes, extra characters and odd numerals; each must
    // give status 2 and no handle.
    for (const QByteArray &path : {QByteArray("/"), QByteArray("/kfs"), exportPath + "/",
                                   exportPath + "0", QByteArray("/kfs0x"), QByteArray("/kfs-1"),
                                   QByteArray("/kfs99999999999"), QByteArray("/etc")}) {
        QVERIFY2(m_client->mount(path, &st).isEmpty(), path.constData());
        QCOMPARE(st, 2u);
    }
    // The exact path mounts again and returns the same root handle.
    QCOMPARE(m_client->mount(exportPath, &st), m_root);
    // EXPORT and DUMP answer empty lists, UMNT succeeds.
    const auto ex = m_client->call(100005, 3, 5, QByteArray());
    QCOMPARE(ex.acceptStat, 0u);
    // Four zero bytes are a single false "more follows" flag, which encodes an empty list.
    QCOMPARE(ex.body, QByteArray(4, '\0'));
    const auto dump = m_client->call(100005, 3, 2, QByteArray());
    QCOMPARE(dump.body, QByteArray(4, '\0'));
    const auto um = m_client->call(100005, 3, 3, XdrWriter().opaque(exportPath).bytes());
    QCOMPARE(um.acceptStat, 0u);
}

void TestKfsProtocol::commitAndUnknownProcedures()
{
    m_fs->addFile("/c", "c");
    quint32 st;
    const QByteArray c = lookup(m_root, "c", &st);
    // COMMIT arguments: handle, offset 0 and count 0, which covers the whole file.
    const auto commit = m_client->nfs(COMMIT, XdrWriter().opaque(c).u64(0).u32(0).bytes());
    QCOMPARE(status(commit), quint32(OK));
    // In NFSv3 numbering 11, 15 and 17 are MKNOD, LINK and READDIRPLUS: known procedures, but
    // refused with NOTSUPP.
    for (quint32 notSupported : {11u, 15u, 17u})
        QCOMPARE(status(m_client->nfs(notSupported, QByteArray())), quint32(NOTSUPP));
    // 22 is past COMMIT, the last NFSv3 procedure, so the RPC layer answers PROC_UNAVAIL.
    const auto unknown = m_client->nfs(22, QByteArray());
    QVERIFY(unknown.received);
    QCOMPARE(unknown.acceptStat, 3u); // PROC_UNAVAIL
    // A length word with no bytes behind it, so the arguments cannot decode.
    const auto garbage = m_client->nfs(LOOKUP, QByteArray("\xff\xff\xff\xff", 4));
    QCOMPARE(garbage.acceptStat, 4u); // GARBAGE_ARGS
}

QTEST_GUILESS_MAIN(TestKfsProtocol)
#include "tst_kfsprotocol.moc"
