/*
 * Serves NFS version 3 and MOUNT version 3 requests by turning each one into calls of a slot's
 * file-system callbacks. kfs_nfs3_dispatch looks up the procedure in kNfsProcedures, decodes its
 * arguments into zeroed stack storage, checks the caller's credentials, runs the handler and
 * encodes the reply. A Scratch object holds everything the reply points to until the reply is
 * sent. Handlers turn file handles into a slot and a path through kfs_resolve_handle, build child
 * paths with childPath and map callback errno values to the statuses each procedure may return.
 * kfs_mount3_dispatch answers MNT with the root handle of the slot named by the export path.
 */
#include "kfsnfs.h"
#include "kfs.h"
#include "kfstable.h"

#include "nfs3prot.h"

#include <QDebug>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace {

// Largest read or write handed to a callback. FSINFO announces it as the maximum and preferred
// transfer size, and it sizes the shared read buffer.
constexpr uint32_t kMaxIo = 65536;
// Longest name taken from a client (NAMETOOLONG above it). READDIR cuts longer listed names to
// this length, and PATHCONF reports it.
constexpr size_t kMaxName = 255;
// Longest path handed to a callback, matching the 1023-byte limit of the callback contract. It
// also caps SYMLINK text and READLINK replies.
constexpr size_t kMaxPath = 1023;
// Most entries one READDIR reply carries, whatever byte count the client allows.
constexpr uint32_t kMaxDirEntries = 2048;

// ---------------------------------------------------------------------------
// Status codes

// The statuses a callback's errno can pass to the client.
struct ErrnoStatus {
    int error;
    nfsstat3 status;
};
// Searched linearly by kfs_nfsstatus_from_errno. An errno that is not listed has no NFS status and
// comes back as NFS3_OK there, which convertStatus reads as "use the default".
const ErrnoStatus kErrnoTable[] = {
    {EPERM, NFS3ERR_PERM},        {ENOENT, NFS3ERR_NOENT},     {EIO, NFS3ERR_IO},
    {ENXIO, NFS3ERR_NXIO},        {EACCES, NFS3ERR_ACCES},     {EEXIST, NFS3ERR_EXIST},
    {EXDEV, NFS3ERR_XDEV},        {ENODEV, NFS3ERR_NODEV},     {ENOTDIR, NFS3ERR_NOTDIR},
    {EISDIR, NFS3ERR_ISDIR},      {EINVAL, NFS3ERR_INVAL},     {EFBIG, NFS3ERR_FBIG},
    {ENOSPC, NFS3ERR_NOSPC},      {EROFS, NFS3ERR_ROFS},       {EMLINK, NFS3ERR_MLINK},
    {ENAMETOOLONG, NFS3ERR_NAMETOOLONG}, {ENOTEMPTY, NFS3ERR_NOTEMPTY},
    {EDQUOT, NFS3ERR_DQUOT},
};

using Admitted = std::initializer_list<nfsstat3>;

// A callback's error value as a reply status: its NFS status when the
// procedure admits it (an empty list admits every one), a server fault when
// it does not, the default when the value has no NFS status.
nfsstat3 convertStatus(int error, nfsstat3 fallback, Admitted admitted = {})
{
    const nfsstat3 status = static_cast<nfsstat3>(kfs_nfsstatus_from_errno(error));
    if (status == NFS3_OK)
        return fallback;
    if (admitted.size() == 0)
        return status;
    for (nfsstat3 a : admitted)
        if (a == status)
            return status;
    // Example: a readdir callback failing with ENOSPC maps to NOSPC, which is not among IO, ACCES
    // and NOTDIR, so the reply is SERVERFAULT.
    return NFS3ERR_SERVERFAULT;
}

// Lets a status that a helper already computed (getFattr, setFattr) pass only when the procedure
// may return it; anything else becomes SERVERFAULT.
nfsstat3 admitOr(nfsstat3 status, Admitted admitted)
{
    for (nfsstat3 a : admitted)
        if (a == status)
            return status;
    return NFS3ERR_SERVERFAULT;
}

// Every handle result other than ok and bad is reported as stale.
nfsstat3 handleStatus(KfsHandleResult r)
{
    return r == KfsHandleBad ? NFS3ERR_BADHANDLE : NFS3ERR_STALE;
}

// ---------------------------------------------------------------------------
// Per-request storage: what a reply points to lives here until it is sent.

struct Scratch {
    // Bytes of the single handle a reply carries. setHandle points the reply's nfs_fh3 here, so a
    // second setHandle in one request would overwrite the first.
    unsigned char handle[KFS_HANDLE_SIZE];
    // READDIR entries. They are linked to each other only after the vector stops growing, so the
    // addresses stay fixed while the reply is encoded.
    std::vector<entry3> entries;
    std::vector<std::string> names;
    // READLINK target or SYMLINK text, kept alive for the reply or the callback.
    std::string text;
    // Contents list from the readdir callback. Entry names point into it, so it is destroyed only
    // with the Scratch, after the reply has been sent.
    kfscontents *list = nullptr;
    ~Scratch() { kfscontents_destroy(list); }
};

// One static buffer for every READ reply. Its data stays valid until the reply is encoded because
// requests are served one at a time on one thread.
char *readBuffer()
{
    // Served on one thread only.
    static char buffer[kMaxIo];
    return buffer;
}

// What a file handle names: a reference that holds its slot for the request, the path inside the
// slot and the file id.
struct Resolved {
    KfsSlotRef slot;
    std::string path;
    uint64_t id = 0;
};

// kfs_resolve_handle fills out. Its result becomes NFS3_OK, BADHANDLE or STALE.
nfsstat3 resolve(const nfs_fh3 &fh, Resolved *out)
{
    const KfsHandleResult r =
        kfs_resolve_handle(reinterpret_cast<const unsigned char *>(fh.data.data_val),
                           fh.data.data_len, &out->slot, &out->path, &out->id);
    return r == KfsHandleOk ? NFS3_OK : handleStatus(r);
}

void setHandle(nfs_fh3 *fh, const KfsSlot *slot, uint64_t id, Scratch &s)
{
    kfs_make_handle(slot, id, s.handle);
    fh->data.data_val = reinterpret_cast<char *>(s.handle);
    fh->data.data_len = KFS_HANDLE_SIZE;
}

// "/a/b" gives "/a". "/a" gives "/" because its only slash is at 0. "/" and text with no slash
// both give "/".
std::string parentOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == 0 || slash == std::string::npos)
        return "/";
    return path.substr(0, slash);
}

// The path of a name in a folder. Names that could address another folder
// ("/" or NUL inside, empty, "." or "..") are refused; LOOKUP passes
// allowDots to resolve "." and ".." to the folder and its parent.
nfsstat3 childPath(const std::string &folder, const filename3 &name, bool allowDots,
                   std::string *out)
{
    const char *p = name.filename3_val;
    const size_t n = name.filename3_len;
    if (n == 0 || !p)
        return NFS3ERR_INVAL;
    // A slash would let one name reach into another folder, and a NUL would cut the C string that
    // callbacks receive.
    if (memchr(p, '/', n) || memchr(p, '\0', n))
        return NFS3ERR_INVAL;
    const bool dot = n == 1 && p[0] == '.';
    const bool dotdot = n == 2 && p[0] == '.' && p[1] == '.';
    // Dot names resolve to paths that already passed these checks, so they skip the length limits
    // below.
    if (dot || dotdot) {
        if (!allowDots)
            return NFS3ERR_INVAL;
        *out = dot ? folder : parentOf(folder);
        return NFS3_OK;
    }
    // A 256-byte name gives NAMETOOLONG. Longer names never reach a callback.
    if (n > kMaxName)
        return NFS3ERR_NAMETOOLONG;
    std::string path = folder;
    // Joining with the root gives "/a", not "//a". Joining with "/x" gives "/x/a".
    if (path != "/")
        path += '/';
    path.append(p, n);
    // Example: a 1020-byte folder path plus "/" plus a 3-byte name makes 1024 bytes, which is over
    // 1023, so the result is NAMETOOLONG.
    if (path.size() > kMaxPath)
        return NFS3ERR_NAMETOOLONG;
    *out = std::move(path);
    return NFS3_OK;
}

// ---------------------------------------------------------------------------
// Attributes

bool callStat(KfsSlot *slot, const std::string &path, kfsstat *st, int *error)
{
    // Clears the record and the error first, as the callback contract promises, so any field a
    // callback leaves alone reads as zero.
    memset(st, 0, sizeof *st);
    *error = 0;
    return slot->fs.stat(path.c_str(), st, error, slot->fs.context);
}

void fillFattr(const kfsstat &st, uint64_t id, fattr3 *a)
{
    memset(a, 0, sizeof *a);
    // KFS types 0-6 map to NFS types 1-7 by adding one: regular 0 becomes NF3REG 1, FIFO 6 becomes
    // NF3FIFO 7. Unknown values are shown as regular files.
    a->type = static_cast<ftype3>((st.type <= KFS_TYPE_FIFO ? st.type : uint32_t(KFS_TYPE_REGULAR)) + 1);
    // Example: kfsmode 0x755 (owner rwx, group and others r-x) converts to Unix 0755. The 0777
    // mask drops any higher bits.
    a->mode = kfsmode_to_unix(st.mode) & 0777;
    // Callbacks report no link count or owner. Every file shows one link and belongs to this
    // process's user and group, which callerPermitted and checkAttributes rely on.
    a->nlink = 1;
    a->uid = getuid();
    a->gid = getgid();
    a->size = st.size;
    a->used = st.used;
    // Every slot reports fsid 0. The fileid is the table's id for the path.
    a->fsid = 0;
    a->fileid = id;
    // Seconds and nanoseconds are cut to 32 bits, so seconds beyond 4294967295 wrap.
    a->atime = {static_cast<uint32>(st.atime.seconds), static_cast<uint32>(st.atime.nanoseconds)};
    a->mtime = {static_cast<uint32>(st.mtime.seconds), static_cast<uint32>(st.mtime.nanoseconds)};
    a->ctime = {static_cast<uint32>(st.ctime.seconds), static_cast<uint32>(st.ctime.nanoseconds)};
}

// Attributes of an existing path; gives the path its id.
nfsstat3 getFattr(KfsSlot *slot, const std::string &path, fattr3 *a)
{
    kfsstat st;
    int error;
    // A failing stat defaults to NOENT. Any errno that has an NFS status passes through unchanged.
    if (!callStat(slot, path, &st, &error))
        return convertStatus(error, NFS3ERR_NOENT);
    fillFattr(st, kfs_fileid(slot, path), a);
    return NFS3_OK;
}

// When stat fails, attributes_follow is false. The reply simply has no attributes and is not
// turned into an error.
void postOp(KfsSlot *slot, const std::string &path, post_op_attr *attr)
{
    attr->attributes_follow = getFattr(slot, path, &attr->post_op_attr_u.attributes) == NFS3_OK;
}

// How a time is to be set. Read as a number: a client may send any value.
int timeHow(const time_how &how)
{
    int value;
    // Copies the stored bytes into an int, so an out-of-range value such as 3 stays 3 and
    // checkAttributes can reject it.
    memcpy(&value, &how, sizeof value);
    return value;
}

// Requested attributes are checked before anything changes: owner and group
// changes are refused, unknown ways of setting a time are invalid.
nfsstat3 checkAttributes(const sattr3 &want)
{
    // Only DONT_CHANGE, SET_TO_SERVER_TIME and SET_TO_CLIENT_TIME are accepted. Any other value of
    // either time gives INVAL before anything changes.
    for (int how : {timeHow(want.atime.set_it), timeHow(want.mtime.set_it)})
        if (how < DONT_CHANGE || how > SET_TO_CLIENT_TIME)
            return NFS3ERR_INVAL;
    // The owner may be "set" only to the value it already has, this process's user.
    if (want.uid.set_it && want.uid.set_uid3_u.uid != getuid())
        return NFS3ERR_NOTSUPP;
    // Group 0 is also accepted, besides this process's group.
    if (want.gid.set_it && want.gid.set_gid3_u.gid != getgid() && want.gid.set_gid3_u.gid != 0)
        return NFS3ERR_NOTSUPP;
    return NFS3_OK;
}

// Wall-clock time. setFattr reads it once, so a server-time atime and mtime get the same instant.
kfstime serverTime()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return {static_cast<uint64_t>(now.tv_sec), static_cast<uint64_t>(now.tv_nsec)};
}

// Applies size, mode and times, in that order. Call checkAttributes first.
nfsstat3 setFattr(KfsSlot *slot, const std::string &path, const sattr3 &want)
{
    const char *p = path.c_str();
    void *context = slot->fs.context;
    int error = 0;
    // Each step returns at once on failure, so earlier steps stay applied: a truncate that
    // succeeded is not undone when chmod then fails. error is reset before each callback because
    // the contract promises 0.
    if (want.size.set_it && !slot->fs.truncate(p, want.size.set_size3_u.size, &error, context))
        return convertStatus(error, NFS3ERR_NOENT);
    error = 0;
    if (want.mode.set_it &&
        !slot->fs.chmod(p, kfsmode_from_unix(want.mode.set_mode3_u.mode & 0777), &error, context))
        return convertStatus(error, NFS3ERR_NOENT);
    const int ah = timeHow(want.atime.set_it);
    const int mh = timeHow(want.mtime.set_it);
    // utimes is called once for both times. A time left as DONT_CHANGE is passed as null, which
    // the callback contract reads as "unchanged".
    if (ah != DONT_CHANGE || mh != DONT_CHANGE) {
        kfstime at{}, mt{};
        const kfstime now = serverTime();
        if (ah == SET_TO_CLIENT_TIME)
            at = {want.atime.set_atime_u.atime.seconds, want.atime.set_atime_u.atime.nseconds};
        else if (ah == SET_TO_SERVER_TIME)
            at = now;
        if (mh == SET_TO_CLIENT_TIME)
            mt = {want.mtime.set_mtime_u.mtime.seconds, want.mtime.set_mtime_u.mtime.nseconds};
        else if (mh == SET_TO_SERVER_TIME)
            mt = now;
        error = 0;
        if (!slot->fs.utimes(p, ah != DONT_CHANGE ? &at : nullptr, mh != DONT_CHANGE ? &mt : nullptr,
                             &error, context))
            return convertStatus(error, NFS3ERR_NOENT);
    }
    return NFS3_OK;
}

// ---------------------------------------------------------------------------
// Procedures


void nfsGetattr(GETATTR3args *a, GETATTR3res *r, Scratch &)
{
    Resolved o;
    r->status = resolve(a->object, &o);
    if (r->status == NFS3_OK)
        r->status = getFattr(o.slot.get(), o.path, &r->GETATTR3res_u.resok.obj_attributes);
}

void nfsSetattr(SETATTR3args *a, SETATTR3res *r, Scratch &)
{
    Resolved o;
    r->status = resolve(a->object, &o);
    if (r->status != NFS3_OK)
        return;
    // The guard compares the ctime the client saw with the current one. If stat fails, now stays
    // zeroed, so only a guard time of zero matches.
    if (a->guard.check) {
        fattr3 now{};
        getFattr(o.slot.get(), o.path, &now);
        if (now.ctime.seconds != a->guard.sattrguard3_u.obj_ctime.seconds ||
            now.ctime.nseconds != a->guard.sattrguard3_u.obj_ctime.nseconds) {
            r->status = NFS3ERR_NOT_SYNC;
            return;
        }
    }
    // Owner and time-mode checks come before any change, so a refused request changes nothing.
    r->status = checkAttributes(a->new_attributes);
    if (r->status == NFS3_OK)
        r->status = setFattr(o.slot.get(), o.path, a->new_attributes);
}

void nfsLookup(LOOKUP3args *a, LOOKUP3res *r, Scratch &s)
{
    Resolved d;
    r->status = resolve(a->what.dir, &d);
    if (r->status != NFS3_OK)
        return;
    std::string path;
    // Only LOOKUP allows "." and "..", mapping them to the folder itself and its parent.
    r->status = childPath(d.path, a->what.name, true, &path);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = d.slot.get();
    fattr3 &attr = r->LOOKUP3res_u.resok.obj_attributes.post_op_attr_u.attributes;
    // getFattr also gives the path an id in the table, and that id goes into the returned handle.
    const nfsstat3 st = getFattr(slot, path, &attr);
    r->status = admitOr(st, {NFS3_OK, NFS3ERR_NOENT, NFS3ERR_IO, NFS3ERR_ACCES,
                             NFS3ERR_NAMETOOLONG, NFS3ERR_STALE, NFS3ERR_BADHANDLE,
                             NFS3ERR_SERVERFAULT});
    if (r->status != NFS3_OK)
        return;
    r->LOOKUP3res_u.resok.obj_attributes.attributes_follow = TRUE;
    setHandle(&r->LOOKUP3res_u.resok.object, slot, attr.fileid, s);
}

// ACCESS always answers OK. An unresolvable handle or a failing stat gives mode 0, which grants no
// rights. Rights come from any of the three permission groups: mode 0400 grants READ, 0500 adds
// LOOKUP and EXECUTE, 0200 grants MODIFY, EXTEND and DELETE.
void nfsAccess(ACCESS3args *a, ACCESS3res *r, Scratch &)
{
    r->status = NFS3_OK;
    r->ACCESS3res_u.resok.access = 0;
    Resolved o;
    if (resolve(a->object, &o) != NFS3_OK)
        return;
    fattr3 attr{};
    getFattr(o.slot.get(), o.path, &attr);
    // The files belong to this process's user and group.
    const uint32_t m = attr.mode;
    uint32_t granted = 0;
    if (m & 0444)
        granted |= ACCESS3_READ;
    if (m & 0222)
        granted |= ACCESS3_MODIFY | ACCESS3_EXTEND | ACCESS3_DELETE;
    if (m & 0111)
        granted |= ACCESS3_LOOKUP | ACCESS3_EXECUTE;
    // Only rights that were asked about: clients read the reply as the
    // answer to exactly their question.
    r->ACCESS3res_u.resok.access = granted & a->access;
}

void nfsReadlink(READLINK3args *a, READLINK3res *r, Scratch &s)
{
    Resolved o;
    r->status = resolve(a->symlink, &o);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = o.slot.get();
    char *target = nullptr;
    int error = 0;
    if (slot->fs.readlink(o.path.c_str(), &target, &error, slot->fs.context)) {
        // The target is cut at kMaxPath bytes or at its first NUL. A success with a null target
        // sends empty text.
        s.text = target ? std::string(target, strnlen(target, kMaxPath)) : std::string();
        r->READLINK3res_u.resok.data.nfspath3_val = &s.text[0];
        r->READLINK3res_u.resok.data.nfspath3_len = s.text.size();
        r->status = NFS3_OK;
    } else {
        // With no usable errno the default is INVAL. Only IO, ACCES and INVAL may pass; others
        // become SERVERFAULT.
        r->status = convertStatus(error, NFS3ERR_INVAL, {NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_INVAL});
    }
    // Freed in both branches, since a callback may store a target even when it fails. Freeing null
    // does nothing.
    free(target);
}

void nfsRead(READ3args *a, READ3res *r, Scratch &)
{
    Resolved o;
    r->status = resolve(a->file, &o);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = o.slot.get();
    // Example: a client asking for 1048576 bytes gets at most 65536 per call.
    const uint64_t size = a->count < kMaxIo ? a->count : kMaxIo;
    char *buffer = readBuffer();
    int error = 0;
    const int32_t n = slot->fs.read(o.path.c_str(), buffer, a->offset, size, &error,
                                    slot->fs.context);
    if (n < 0) {
        r->status = convertStatus(error, NFS3ERR_IO,
                                  {NFS3ERR_IO, NFS3ERR_NXIO, NFS3ERR_ACCES, NFS3ERR_INVAL});
        return;
    }
    // A callback that reports more bytes than were asked is cut to the asked size.
    const uint32_t count = static_cast<uint64_t>(n) < size ? static_cast<uint32_t>(n)
                                                           : static_cast<uint32_t>(size);
    r->READ3res_u.resok.count = count;
    // eof is set only when zero bytes come back. Example: for a 100-byte file, a read at 0 returns
    // 100 bytes with eof false, and a read at 100 returns 0 bytes with eof true.
    r->READ3res_u.resok.eof = count == 0;
    r->READ3res_u.resok.data.data_val = buffer;
    r->READ3res_u.resok.data.data_len = count;
}

void nfsWrite(WRITE3args *a, WRITE3res *r, Scratch &)
{
    Resolved o;
    r->status = resolve(a->file, &o);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = o.slot.get();
    // Never more than the request carries.
    uint64_t size = a->count < kMaxIo ? a->count : kMaxIo;
    // A client stating a count larger than the data it sent gets only the data that actually came.
    if (size > a->data.data_len)
        size = a->data.data_len;
    int error = 0;
    const int32_t n = slot->fs.write(o.path.c_str(), a->data.data_val, a->offset, size, &error,
                                     slot->fs.context);
    if (n < 0) {
        r->status = convertStatus(error, NFS3ERR_IO,
                                  {NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_INVAL, NFS3ERR_FBIG,
                                   NFS3ERR_NOSPC, NFS3ERR_ROFS, NFS3ERR_DQUOT});
        return;
    }
    r->WRITE3res_u.resok.count = static_cast<uint64_t>(n) < size ? n : static_cast<uint32_t>(size);
    // Callbacks make data stable before they return, so every write is answered FILE_SYNC. The
    // zeroed verifier is the same one COMMIT returns, so the two always match.
    r->WRITE3res_u.resok.committed = FILE_SYNC;
    memset(r->WRITE3res_u.resok.verf, 0, NFS3_WRITEVERFSIZE);
}

// Statuses a create, mkdir or symlink callback may pass on; other errno values become SERVERFAULT.
const Admitted kCreateErrors = {NFS3ERR_IO,    NFS3ERR_ACCES, NFS3ERR_EXIST,
                                NFS3ERR_NOTDIR, NFS3ERR_NOSPC, NFS3ERR_ROFS,
                                NFS3ERR_NAMETOOLONG, NFS3ERR_DQUOT};
// Statuses of applying initial attributes that pass through makeObject. NFS3_OK is listed so a
// success passes admitOr. NOENT is not listed, so NOENT from setFattr becomes SERVERFAULT.
const Admitted kInitialAttrStatus = {NFS3_OK,       NFS3ERR_IO,          NFS3ERR_ACCES,
                                     NFS3ERR_EXIST, NFS3ERR_NOTDIR,      NFS3ERR_NOSPC,
                                     NFS3ERR_ROFS,  NFS3ERR_NAMETOOLONG, NFS3ERR_DQUOT,
                                     NFS3ERR_STALE, NFS3ERR_BADHANDLE,   NFS3ERR_NOTSUPP,
                                     NFS3ERR_SERVERFAULT};

enum class Make { File, Folder, Link };

// CREATE, MKDIR and SYMLINK. Nothing that existed before is replaced or
// removed: an existing name answers EXIST (or, for an unchecked file create,
// takes the initial attributes), and a failure to apply the initial
// attributes removes only what this call created.
nfsstat3 makeObject(Make kind, const diropargs3 &where, const sattr3 &attrs, bool guarded,
                    const char *linkText, post_op_fh3 *fh, post_op_attr *attr, Scratch &s)
{
    Resolved d;
    nfsstat3 status = resolve(where.dir, &d);
    if (status != NFS3_OK)
        return status;
    std::string path;
    status = childPath(d.path, where.name, false, &path);
    if (status != NFS3_OK)
        return status;
    status = checkAttributes(attrs);
    if (status != NFS3_OK)
        return status;
    KfsSlot *slot = d.slot.get();
    void *context = slot->fs.context;

    kfsstat existing;
    int error = 0;
    // Any stat failure counts as "does not exist", whatever its errno.
    const bool existed = callStat(slot, path, &existing, &error);
    // Example: an unchecked CREATE of an existing regular file calls no create callback. It only
    // applies the attributes (size 0 truncates) and returns the handle. A guarded CREATE, MKDIR or
    // SYMLINK on any existing name, or an unchecked CREATE over a folder, gives EXIST.
    if (existed && (kind != Make::File || guarded))
        return NFS3ERR_EXIST;
    if (existed && existing.type != KFS_TYPE_REGULAR)
        return NFS3ERR_EXIST;

    if (!existed) {
        error = 0;
        bool made = false;
        switch (kind) {
        case Make::File:
            made = slot->fs.create(path.c_str(), &error, context);
            break;
        case Make::Folder:
            made = slot->fs.mkdir(path.c_str(), &error, context);
            break;
        case Make::Link:
            made = slot->fs.symlink(path.c_str(), linkText, &error, context);
            break;
        }
        // With no usable errno the default is IO.
        if (!made)
            return convertStatus(error, NFS3ERR_IO, kCreateErrors);
    }

    status = admitOr(setFattr(slot, path, attrs), kInitialAttrStatus);
    if (status != NFS3_OK) {
        // Only files and folders made by this call are removed. Links and objects that existed
        // before are left as they are. The result of the removal is not checked.
        if (!existed && kind != Make::Link) {
            error = 0;
            if (kind == Make::File)
                slot->fs.remove(path.c_str(), &error, context);
            else
                slot->fs.rmdir(path.c_str(), &error, context);
            // The path's id is dropped in the table, as removeObject does after a removal.
            kfs_idforget(slot, path);
        }
        return status;
    }
    // The id is taken after the attributes have been applied. postOp then stats the object again
    // for the reply.
    const uint64_t id = kfs_fileid(slot, path);
    fh->handle_follows = TRUE;
    setHandle(&fh->post_op_fh3_u.handle, slot, id, s);
    postOp(slot, path, attr);
    return NFS3_OK;
}

void nfsCreate(CREATE3args *a, CREATE3res *r, Scratch &s)
{
    // EXCLUSIVE is refused before the union is read: only UNCHECKED and GUARDED carry
    // obj_attributes in it.
    if (a->how.mode == EXCLUSIVE) {
        r->status = NFS3ERR_NOTSUPP;
        return;
    }
    r->status = makeObject(Make::File, a->where, a->how.createhow3_u.obj_attributes,
                           a->how.mode == GUARDED, nullptr, &r->CREATE3res_u.resok.obj,
                           &r->CREATE3res_u.resok.obj_attributes, s);
}

void nfsMkdir(MKDIR3args *a, MKDIR3res *r, Scratch &s)
{
    // guarded is true, so an existing name always gives EXIST for MKDIR.
    r->status = makeObject(Make::Folder, a->where, a->attributes, true, nullptr,
                           &r->MKDIR3res_u.resok.obj, &r->MKDIR3res_u.resok.obj_attributes, s);
}

void nfsSymlink(SYMLINK3args *a, SYMLINK3res *r, Scratch &s)
{
    const nfspath3 &data = a->symlink.symlink_data;
    // Text longer than kMaxPath gives NAMETOOLONG. A NUL inside gives INVAL, because the callback
    // receives the text as a C string.
    if (data.nfspath3_len > kMaxPath || (data.nfspath3_len && memchr(data.nfspath3_val, '\0',
                                                                     data.nfspath3_len))) {
        r->status = data.nfspath3_len > kMaxPath ? NFS3ERR_NAMETOOLONG : NFS3ERR_INVAL;
        return;
    }
    // Copying into s.text adds the terminating NUL the callback needs. A null pointer with length
    // zero gives "".
    s.text.assign(data.nfspath3_val ? data.nfspath3_val : "", data.nfspath3_len);
    r->status = makeObject(Make::Link, a->where, a->symlink.symlink_attributes, true,
                           s.text.c_str(), &r->SYMLINK3res_u.resok.obj,
                           &r->SYMLINK3res_u.resok.obj_attributes, s);
}

nfsstat3 removeObject(const diropargs3 &what, bool folder)
{
    Resolved d;
    nfsstat3 status = resolve(what.dir, &d);
    if (status != NFS3_OK)
        return status;
    std::string path;
    status = childPath(d.path, what.name, false, &path);
    if (status != NFS3_OK)
        return status;
    KfsSlot *slot = d.slot.get();
    int error = 0;
    // No stat comes first: the callback alone decides whether the object exists and has the right
    // type.
    const bool removed = folder ? slot->fs.rmdir(path.c_str(), &error, slot->fs.context)
                                : slot->fs.remove(path.c_str(), &error, slot->fs.context);
    if (!removed) {
        // RMDIR admits EXIST, INVAL and NOTEMPTY as well, which REMOVE does not.
        if (folder)
            return convertStatus(error, NFS3ERR_IO,
                                 {NFS3ERR_NOENT, NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_EXIST,
                                  NFS3ERR_NOTDIR, NFS3ERR_INVAL, NFS3ERR_ROFS,
                                  NFS3ERR_NAMETOOLONG, NFS3ERR_NOTEMPTY});
        return convertStatus(error, NFS3ERR_IO,
                             {NFS3ERR_NOENT, NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_NOTDIR,
                              NFS3ERR_ROFS, NFS3ERR_NAMETOOLONG});
    }
    // The id is forgotten only after a successful removal.
    kfs_idforget(slot, path);
    return NFS3_OK;
}

void nfsRemove(REMOVE3args *a, REMOVE3res *r, Scratch &)
{
    r->status = removeObject(a->object, false);
}

void nfsRmdir(RMDIR3args *a, RMDIR3res *r, Scratch &)
{
    r->status = removeObject(a->object, true);
}

void nfsRename(RENAME3args *a, RENAME3res *r, Scratch &)
{
    Resolved from, to;
    r->status = resolve(a->from.dir, &from);
    if (r->status != NFS3_OK)
        return;
    r->status = resolve(a->to.dir, &to);
    if (r->status != NFS3_OK)
        return;
    // Both folders must belong to the same slot. Handles from two slots give BADHANDLE without
    // calling the callback.
    if (from.slot.get() != to.slot.get()) {
        r->status = NFS3ERR_BADHANDLE;
        return;
    }
    std::string oldPath, newPath;
    r->status = childPath(from.path, a->from.name, false, &oldPath);
    if (r->status == NFS3_OK)
        r->status = childPath(to.path, a->to.name, false, &newPath);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = from.slot.get();
    int error = 0;
    if (!slot->fs.rename(oldPath.c_str(), newPath.c_str(), &error, slot->fs.context)) {
        r->status = convertStatus(
            error, NFS3ERR_IO,
            {NFS3ERR_NOENT, NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_EXIST, NFS3ERR_XDEV,
             NFS3ERR_NOTDIR, NFS3ERR_ISDIR, NFS3ERR_INVAL, NFS3ERR_NOSPC, NFS3ERR_ROFS,
             NFS3ERR_MLINK, NFS3ERR_NAMETOOLONG, NFS3ERR_NOTEMPTY, NFS3ERR_DQUOT});
        return;
    }
    // The table's ids are told of the move only after the callback succeeded.
    kfs_idrename(slot, oldPath, newPath);
    r->status = NFS3_OK;
}

// Writes the folder's mtime seconds as lowercase hex text, at most 7 characters padded with NULs,
// so a NUL always ends the verifier and nfsReaddir can compare with strcmp. Example: 1700000000 is
// 0x6553f100, and the verifier becomes "6553f10". Times that differ only in the last hex digit
// give the same verifier.
void cookieVerifier(uint32_t mtime, char out[NFS3_COOKIEVERFSIZE])
{
    char text[16];
    snprintf(text, sizeof text, "%x", mtime);
    memset(out, 0, NFS3_COOKIEVERFSIZE);
    memcpy(out, text, strnlen(text, NFS3_COOKIEVERFSIZE - 1));
}

// Bytes of an RPC reply header (accepted, no verifier body), the status, an
// absent attribute part and the cookie verifier; then the end of the list
// and the eof flag.
constexpr size_t kReaddirFixed = 24 + 4 + 4 + NFS3_COOKIEVERFSIZE + 4 + 4;

// Bytes of one encoded entry: presence flag 4, fileid 8, name length 4, name padded to 4, cookie
// 8. Example: "notes.txt" (9 bytes) takes 4+8+4+12+8 = 36.
size_t entrySize(size_t nameLength)
{
    return 4 + 8 + 4 + ((nameLength + 3) & ~size_t(3)) + 8;
}

void nfsReaddir(READDIR3args *a, READDIR3res *r, Scratch &s)
{
    Resolved d;
    r->status = resolve(a->dir, &d);
    if (r->status != NFS3_OK)
        return;
    KfsSlot *slot = d.slot.get();
    fattr3 attr{};
    // A failing stat leaves mtime at zero, and the verifier is made from that.
    getFattr(slot, d.path, &attr);
    READDIR3resok &ok = r->READDIR3res_u.resok;
    cookieVerifier(attr.mtime.seconds, ok.cookieverf);
    // A first call (cookie 0 and a verifier starting with NUL) skips the check. Later calls must
    // send the verifier of the folder's current mtime, or they get BAD_COOKIE.
    if (a->cookie != 0 || a->cookieverf[0] != 0) {
        // A NUL-terminated copy, so strcmp stops within these 9 bytes.
        char theirs[NFS3_COOKIEVERFSIZE + 1] = {};
        memcpy(theirs, a->cookieverf, NFS3_COOKIEVERFSIZE);
        if (strcmp(theirs, ok.cookieverf) != 0) {
            r->status = NFS3ERR_BAD_COOKIE;
            return;
        }
    }

    s.list = kfscontents_create();
    int error = 0;
    // With no usable errno the default is NOTDIR.
    if (!slot->fs.readdir(d.path.c_str(), s.list, &error, slot->fs.context)) {
        r->status = convertStatus(error, NFS3ERR_NOTDIR, {NFS3ERR_IO, NFS3ERR_ACCES, NFS3ERR_NOTDIR});
        return;
    }
    const uint64_t n = kfscontents_count(s.list);
    size_t used = kReaddirFixed;
    s.entries.reserve(static_cast<size_t>(std::min<uint64_t>(n, kMaxDirEntries)));
    // Cookies are positions in the callback's list. The entry at index i carries cookie i+1, so
    // the next call resumes at index i+1. The list is rebuilt on every call, so positions hold
    // only while the callback lists the names in the same order.
    uint64_t position = a->cookie;
    for (; position < n && s.entries.size() < kMaxDirEntries; ++position) {
        const char *name = kfscontents_at(s.list, position);
        const size_t full = strlen(name);
        // Names longer than kMaxName are sent cut to 255 bytes, but the id is made from the full
        // name.
        const size_t sent = full < kMaxName ? full : kMaxName;
        const size_t size = entrySize(sent);
        // count is the client's byte limit for the whole reply. Example: with count 100, the fixed
        // 48 bytes plus "." (28) make 76; ".." would make 104, so one entry is sent and eof is
        // false.
        if (used + size > a->count)
            break;
        used += size;
        uint64_t id;
        // "." and ".." get the ids of the folder and its parent. Every other name gets the id of
        // its child path, so listing gives each name an id in the table.
        if (strcmp(name, ".") == 0) {
            id = kfs_fileid(slot, d.path);
        } else if (strcmp(name, "..") == 0) {
            id = kfs_fileid(slot, parentOf(d.path));
        } else {
            std::string child = d.path == "/" ? "/" : d.path + "/";
            child += name;
            id = kfs_fileid(slot, child);
        }
        entry3 e{};
        e.fileid = id;
        e.name.filename3_val = const_cast<char *>(name);
        e.name.filename3_len = static_cast<u_int>(sent);
        e.cookie = position + 1;
        s.entries.push_back(e);
    }
    // TOOSMALL only when names remain but none fits. An empty folder, or a cookie at or past the
    // end, gives OK with no entries and eof true.
    if (s.entries.empty() && position < n) {
        r->status = NFS3ERR_TOOSMALL; // not even one entry fits
        return;
    }
    // Links are made only after every push_back, because a growing vector may move its elements.
    for (size_t i = 0; i + 1 < s.entries.size(); ++i)
        s.entries[i].nextentry = &s.entries[i + 1];
    ok.reply.entries = s.entries.empty() ? nullptr : &s.entries[0];
    ok.reply.eof = position >= n;
    r->status = NFS3_OK;
}

void nfsFsstat(FSSTAT3args *a, FSSTAT3res *r, Scratch &)
{
    Resolved o;
    r->status = resolve(a->fsroot, &o);
    if (r->status != NFS3_OK)
        return;
    // On success the status stays NFS3_OK from resolve. Available bytes equal free bytes, and the
    // file counts stay zero from the zeroed result.
    KfsSlot *slot = o.slot.get();
    kfsstatfs space{};
    int error = 0;
    if (!slot->fs.statfs(o.path.c_str(), &space, &error, slot->fs.context)) {
        r->status = convertStatus(error, NFS3ERR_IO, {NFS3ERR_IO});
        return;
    }
    FSSTAT3resok &ok = r->FSSTAT3res_u.resok;
    ok.tbytes = space.size;
    ok.fbytes = space.free;
    ok.abytes = space.free;
}

// Fixed answers that read no handle: 65536-byte transfers, a 4294967295-byte file-size limit,
// one-second time resolution, and no hard-link property, as LINK is not supported.
void nfsFsinfo(FSINFO3args *, FSINFO3res *r, Scratch &)
{
    r->status = NFS3_OK;
    FSINFO3resok &ok = r->FSINFO3res_u.resok;
    ok.rtmax = ok.rtpref = kMaxIo;
    ok.rtmult = 1;
    ok.wtmax = ok.wtpref = kMaxIo;
    ok.wtmult = 1;
    ok.dtpref = 2048;
    ok.maxfilesize = 4294967295ull;
    ok.time_delta = {1, 0};
    ok.properties = FSF3_SYMLINK | FSF3_HOMOGENEOUS | FSF3_CANSETTIME;
}

void nfsPathconf(PATHCONF3args *, PATHCONF3res *r, Scratch &)
{
    // Fixed answers that do not depend on the slot or the handle.
    r->status = NFS3_OK;
    PATHCONF3resok &ok = r->PATHCONF3res_u.resok;
    ok.linkmax = 32767;
    ok.name_max = kMaxName;
    ok.no_trunc = TRUE;
    ok.chown_restricted = FALSE;
    ok.case_insensitive = TRUE;
    ok.case_preserving = TRUE;
}

void nfsCommit(COMMIT3args *a, COMMIT3res *r, Scratch &)
{
    // Every write is stable when it is answered.
    Resolved o;
    // The verifier is the same zeroed one that WRITE returns.
    r->status = resolve(a->file, &o);
    if (r->status == NFS3_OK)
        memset(r->COMMIT3res_u.resok.verf, 0, NFS3_WRITEVERFSIZE);
}

// ---------------------------------------------------------------------------
// Dispatch

struct Procedure {
    xdrproc_t decode;  // null: the arguments are not read
    xdrproc_t encode;
    bool_t (*decodeTyped)(XDR *, void *); // decode, called with its own type
    // Sizes of the argument and result records. kMaxRecord must hold each of them.
    size_t argSize;
    size_t resSize;
    void (*run)(void *args, void *res, Scratch &s);
};

// Adapts a typed handler to the void-pointer entry of the table.
template <typename A, typename R, void (*F)(A *, R *, Scratch &)>
void thunk(void *a, void *r, Scratch &s)
{
    F(static_cast<A *>(a), static_cast<R *>(r), s);
}

// Calls an XDR routine through its real signature. decode is stored cast to xdrproc_t for the RPC
// library instead.
template <typename A, bool_t (*X)(XDR *, A *)>
bool_t xdrThunk(XDR *x, void *a)
{
    return X(x, static_cast<A *>(a));
}

// Sets only the status. This relies on every NFS result record starting with its status; the rest
// stays zeroed.
void notSupported(void *, void *r, Scratch &)
{
    *static_cast<nfsstat3 *>(r) = NFS3ERR_NOTSUPP;
}

#define KFS_PROC(A, R, F)                                                                  \
    {(xdrproc_t)xdr_##A, (xdrproc_t)xdr_##R, xdrThunk<A, xdr_##A>, sizeof(A), sizeof(R),     \
     thunk<A, R, F>}
// No decoder, so the arguments are never read. The reply is NOTSUPP.
#define KFS_NOTSUPP(R) {nullptr, (xdrproc_t)xdr_##R, nullptr, 0, sizeof(R), notSupported}

// Indexed by NFS version 3 procedure number, from NULL 0 to COMMIT 21. MKNOD, LINK and READDIRPLUS
// answer NOTSUPP.
const Procedure kNfsProcedures[] = {
    {nullptr, nullptr, nullptr, 0, 0, nullptr}, // NULL, answered before
    KFS_PROC(GETATTR3args, GETATTR3res, nfsGetattr),
    KFS_PROC(SETATTR3args, SETATTR3res, nfsSetattr),
    KFS_PROC(LOOKUP3args, LOOKUP3res, nfsLookup),
    KFS_PROC(ACCESS3args, ACCESS3res, nfsAccess),
    KFS_PROC(READLINK3args, READLINK3res, nfsReadlink),
    KFS_PROC(READ3args, READ3res, nfsRead),
    KFS_PROC(WRITE3args, WRITE3res, nfsWrite),
    KFS_PROC(CREATE3args, CREATE3res, nfsCreate),
    KFS_PROC(MKDIR3args, MKDIR3res, nfsMkdir),
    KFS_PROC(SYMLINK3args, SYMLINK3res, nfsSymlink),
    KFS_NOTSUPP(MKNOD3res),
    KFS_PROC(REMOVE3args, REMOVE3res, nfsRemove),
    KFS_PROC(RMDIR3args, RMDIR3res, nfsRmdir),
    KFS_PROC(RENAME3args, RENAME3res, nfsRename),
    KFS_NOTSUPP(LINK3res),
    KFS_PROC(READDIR3args, READDIR3res, nfsReaddir),
    KFS_NOTSUPP(READDIRPLUS3res),
    KFS_PROC(FSSTAT3args, FSSTAT3res, nfsFsstat),
    KFS_PROC(FSINFO3args, FSINFO3res, nfsFsinfo),
    KFS_PROC(PATHCONF3args, PATHCONF3res, nfsPathconf),
    KFS_PROC(COMMIT3args, COMMIT3res, nfsCommit),
};
constexpr uint32_t kNfsProcedureCount = sizeof kNfsProcedures / sizeof kNfsProcedures[0];
// Index of ACCESS in kNfsProcedures.
constexpr uint32_t kAccessProc = 4;

// Calls must carry AUTH_UNIX credentials of this process's user (or root).
bool callerPermitted(const svc_req *rq)
{
    // Only AUTH_UNIX calls with decoded credentials pass. The uid must be this process's or 0; the
    // group is not checked.
    if (rq->rq_cred.oa_flavor != AUTH_UNIX || !rq->rq_clntcred)
        return false;
    const authunix_parms *cred = static_cast<const authunix_parms *>(rq->rq_clntcred);
    return cred->aup_uid == getuid() || cred->aup_uid == 0;
}

xdrproc_t voidProc()
{
    // xdr_void is cast through a plain function pointer to the type the RPC library expects.
    return reinterpret_cast<xdrproc_t>(reinterpret_cast<void (*)()>(&xdr_void));
}

// Largest argument and result record, for the storage both are decoded to.
constexpr size_t kMaxRecord = 1024;

} // namespace

// RPC program number under which NFS calls are dispatched to kfs_nfs3_dispatch.
unsigned long kfs_nfs_program()
{
    return NFS_PROGRAM;
}

unsigned long kfs_mount_program()
{
    return MOUNT_PROGRAM;
}

// NFS3_OK stands for "no NFS status" here. convertStatus then uses its default.
uint32_t kfs_nfsstatus_from_errno(int error)
{
    for (const ErrnoStatus &e : kErrnoTable)
        if (e.error == error)
            return e.status;
    return NFS3_OK;
}

void kfs_nfs3_dispatch(svc_req *rq, SVCXPRT *xprt)
{
    const uint32_t proc = rq->rq_proc;
    // NULL is answered with an empty reply before credentials are checked.
    if (proc == 0) {
        svc_sendreply(xprt, voidProc(), nullptr);
        return;
    }
    if (proc >= kNfsProcedureCount) {
        svcerr_noproc(xprt);
        return;
    }
    const Procedure &p = kNfsProcedures[proc];
    // Both records are zeroed, so the decoder starts from empty pointer fields and result fields
    // no handler sets encode as zero or absent.
    alignas(16) unsigned char args[kMaxRecord];
    alignas(16) unsigned char res[kMaxRecord];
    static_assert(sizeof(READDIR3res) <= kMaxRecord && sizeof(SETATTR3args) <= kMaxRecord &&
                      sizeof(CREATE3args) <= kMaxRecord && sizeof(SYMLINK3args) <= kMaxRecord,
                  "records fit");
    memset(args, 0, sizeof args);
    memset(res, 0, sizeof res);
    // On a decode failure, freeargs releases whatever the partial decode allocated.
    if (p.decode && !svc_getargs(xprt, p.decode, reinterpret_cast<caddr_t>(args))) {
        svc_freeargs(xprt, p.decode, reinterpret_cast<caddr_t>(args));
        svcerr_decode(xprt);
        return;
    }
    {
        // The Scratch lives until the reply has been sent, so what the reply points to is still
        // valid while it is encoded.
        Scratch scratch;
        if (!callerPermitted(rq)) {
            // A caller that is not permitted gets ACCESS answered OK with no rights (the result is
            // zeroed), and every other procedure answered ACCES through the leading status field.
            if (proc == kAccessProc) {
                // No rights for another user.
                reinterpret_cast<ACCESS3res *>(res)->status = NFS3_OK;
            } else {
                *reinterpret_cast<nfsstat3 *>(res) = NFS3ERR_ACCES;
            }
        } else {
            p.run(args, res, scratch);
        }
        // A reply that cannot be sent is only logged. The request is not retried.
        if (!svc_sendreply(xprt, p.encode, reinterpret_cast<caddr_t>(res)))
            qDebug("kfs: could not send the reply to NFS procedure %u", proc);
    }
    // Arguments are freed after the reply has gone out.
    if (p.decode)
        svc_freeargs(xprt, p.decode, reinterpret_cast<caddr_t>(args));
}

void kfs_mount3_dispatch(svc_req *rq, SVCXPRT *xprt)
{
    static const char *const names[] = {"NULL", "MNT", "DUMP", "UMNT", "UMNTALL", "EXPORT"};
    const uint32_t proc = rq->rq_proc;
    // MOUNT version 3 has procedures 0 to 5, which index names.
    if (proc > 5) {
        svcerr_noproc(xprt);
        return;
    }
    qDebug("kfs: mount request %s", names[proc]);
    switch (proc) {
    case 0:
        svc_sendreply(xprt, voidProc(), nullptr);
        return;
    case 1: {
        dirpath path{};
        if (!svc_getargs(xprt, (xdrproc_t)xdr_dirpath, reinterpret_cast<caddr_t>(&path))) {
            svc_freeargs(xprt, (xdrproc_t)xdr_dirpath, reinterpret_cast<caddr_t>(&path));
            svcerr_decode(xprt);
            return;
        }
        mountres3 res{};
        // The handle and flavor list are locals, valid until svc_sendreply has encoded them.
        unsigned char handle[KFS_HANDLE_SIZE];
        // Only AUTH_UNIX is offered, the one flavor callerPermitted accepts.
        int flavors[] = {AUTH_UNIX};
        res.fhs_status = MNT3ERR_NOENT;
        const std::string asked(path.dirpath_val ? path.dirpath_val : "", path.dirpath_len);
        // Accepted paths are "/kfs" plus one to four digits; the slot must exist and its export
        // path must equal the request exactly. Example: "/kfs12" gives slot 12, while "/kfs012"
        // also parses as 12 but fails the equality if that slot's path is "/kfs12". "/kfs" and
        // "/kfs12345" give NOENT.
        if (!callerPermitted(rq)) {
            res.fhs_status = MNT3ERR_ACCES;
        } else if (asked.size() > 4 && asked.compare(0, 4, "/kfs") == 0 &&
                   asked.find_first_not_of("0123456789", 4) == std::string::npos &&
                   asked.size() <= 8) {
            // The reference keeps the slot for as long as the handle is being made.
            KfsSlotRef slot = kfstable_acquire(atoi(asked.c_str() + 4));
            if (slot && slot->exportPath == asked) {
                kfs_make_handle(slot.get(), kfs_fileid(slot.get(), "/"), handle);
                res.fhs_status = MNT3_OK;
                res.mountres3_u.mountinfo.fhandle.fhandle3_val = reinterpret_cast<char *>(handle);
                res.mountres3_u.mountinfo.fhandle.fhandle3_len = KFS_HANDLE_SIZE;
                res.mountres3_u.mountinfo.auth_flavors.auth_flavors_val = flavors;
                res.mountres3_u.mountinfo.auth_flavors.auth_flavors_len = 1;
            }
        }
        svc_sendreply(xprt, (xdrproc_t)xdr_mountres3, reinterpret_cast<caddr_t>(&res));
        svc_freeargs(xprt, (xdrproc_t)xdr_dirpath, reinterpret_cast<caddr_t>(&path));
        return;
    }
    // DUMP reports an empty list of mounts, as no mount state is kept.
    case 2: {
        mountlist none = nullptr;
        svc_sendreply(xprt, (xdrproc_t)xdr_mountlist, reinterpret_cast<caddr_t>(&none));
        return;
    }
    // UMNT and UMNTALL are only acknowledged.
    case 3:
    case 4:
        svc_sendreply(xprt, voidProc(), nullptr);
        return;
    // EXPORT reports an empty list, so exports are not listed.
    case 5: {
        mntexports none = nullptr;
        svc_sendreply(xprt, (xdrproc_t)xdr_mntexports, reinterpret_cast<caddr_t>(&none));
        return;
    }
    }
}

// Decodes a raw argument body with a procedure's XDR routine, then frees it, and returns whether
// decoding succeeded. No handler runs. NULL, unknown procedures and procedures with no decoder
// return false.
bool kfs_nfs3_decode_arguments(uint32_t proc, const uint8_t *data, size_t size)
{
    if (proc == 0 || proc >= kNfsProcedureCount || !kNfsProcedures[proc].decode)
        return false;
    const Procedure &p = kNfsProcedures[proc];
    alignas(16) unsigned char args[kMaxRecord];
    memset(args, 0, sizeof args);
    XDR xdr;
    xdrmem_create(&xdr, reinterpret_cast<char *>(const_cast<uint8_t *>(data)),
                  static_cast<u_int>(size), XDR_DECODE);
    const bool ok = p.decodeTyped(&xdr, args);
    // The XDR_FREE pass on the same stream releases whatever decoding allocated, even after a
    // partial failure.
    xdr.x_op = XDR_FREE;
    p.decodeTyped(&xdr, args);
    xdr_destroy(&xdr);
    return ok;
}
