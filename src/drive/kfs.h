// The loopback file-system library: a table of file-system callbacks served
// to the system's NFS client by an NFS version 3 / MOUNT version 3 server on
// 127.0.0.1, run on one thread of its own.
//
// A client fills a kfsfilesystem record (callbacks, mount point, context) and
// calls kfs_mount. The library starts its server on the first mount, enters a
// copy of the record into a table of KFS_MAX_FILESYSTEMS slots and asks the
// installed KfsMountProvider to mount the slot at the mount point. From then
// on every request of the NFS client reaches the callbacks of that record, on
// the server thread, one call at a time.
//
// Plain procedural interface: free functions, records of function pointers,
// errno for failure reasons.
#ifndef KFS_H
#define KFS_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { KFS_MAX_FILESYSTEMS = 1024 };

// Failure reasons of kfs_mount besides the system's own errno values.
enum {
    KFS_EINTERNAL = 107, // the chosen slot proved occupied
    KFS_ETOOMANY = 108   // every slot is in use
};

// Seconds and nanoseconds since 1 January 1970 UTC.
typedef struct kfstime {
    uint64_t seconds;
    uint64_t nanoseconds;
} kfstime;

// Permission bits in three groups of four bits: others in bits 0-3, group in
// bits 4-7, owner in bits 8-11; within a group bit 0 is execute, bit 1 write,
// bit 2 read, bit 3 always 0. kfsmode_from_unix/kfsmode_to_unix convert.
typedef uint32_t kfsmode_t;

static inline kfsmode_t kfsmode_from_unix(uint32_t m)
{
    return (m & 07) | ((m & 070) << 1) | ((m & 0700) << 2);
}

static inline uint32_t kfsmode_to_unix(kfsmode_t k)
{
    return (k & 07) | ((k >> 1) & 070) | ((k >> 2) & 0700);
}

// kfsstat.type values.
enum {
    KFS_TYPE_REGULAR = 0,
    KFS_TYPE_DIRECTORY = 1,
    KFS_TYPE_BLOCK = 2,
    KFS_TYPE_CHARACTER = 3,
    KFS_TYPE_SYMLINK = 4,
    KFS_TYPE_SOCKET = 5,
    KFS_TYPE_FIFO = 6
};

// Attributes of a path, filled by the stat callback (cleared to zero first).
typedef struct kfsstat {
    uint32_t type; // KFS_TYPE_*
    kfsmode_t mode;
    uint64_t size; // bytes
    uint64_t used; // bytes of storage used
    kfstime atime;
    kfstime mtime;
    kfstime ctime;
} kfsstat;

// Space of a volume in bytes, filled by the statfs callback (cleared first).
typedef struct kfsstatfs {
    uint64_t free;
    uint64_t size;
} kfsstatfs;

// A growable list of names that the readdir callback fills. The list owns
// copies of the names.
typedef struct kfscontents kfscontents;

kfscontents *kfscontents_create(void);
void kfscontents_append(kfscontents *list, const char *name);
uint64_t kfscontents_count(const kfscontents *list);
// The name at a 0-based index, or null when index >= count.
const char *kfscontents_at(const kfscontents *list, uint64_t index);
// Frees every name and the list; accepts null.
void kfscontents_destroy(kfscontents *list);

// The callbacks. Calling contract:
// - Every callback runs on the server thread, one call at a time.
// - The first argument is the path concerned: "/" for the root folder, else
//   "/" followed by the names joined with "/", no trailing "/", at most 1023
//   bytes. Names never contain "/" or NUL and are never "", "." or "..".
// - The last argument is the record's context pointer, unchanged.
// - *error is 0 before each call. Success: return true (read and write: a
//   byte count >= 0). Failure: return false (read and write: -1) and store
//   an ordinary errno value (ENOENT, EACCES, EEXIST, ENOTDIR, EISDIR,
//   ENOTEMPTY, ENOSPC, EIO, ...) in *error; the server maps it to the NFS
//   status. An errno the procedure cannot report, 0 or no value gives the
//   procedure's default status.
typedef bool (*kfsstatfs_f)(const char *path, kfsstatfs *out, int *error, void *context);
typedef bool (*kfsstat_f)(const char *path, kfsstat *out, int *error, void *context);
// Copies up to size (<= 65536) bytes from offset into buffer; 0 at the end.
typedef int32_t (*kfsread_f)(const char *path, char *buffer, uint64_t offset, uint64_t size,
                             int *error, void *context);
// Writes size (<= 65536) bytes at offset; the data is stable when it returns.
typedef int32_t (*kfswrite_f)(const char *path, const char *data, uint64_t offset,
                              uint64_t size, int *error, void *context);
typedef bool (*kfssymlink_f)(const char *path, const char *target, int *error, void *context);
// On success stores a malloc'ed target text in *target (null before the
// call); the server frees it.
typedef bool (*kfsreadlink_f)(const char *path, char **target, int *error, void *context);
typedef bool (*kfscreate_f)(const char *path, int *error, void *context);
typedef bool (*kfsremove_f)(const char *path, int *error, void *context);
typedef bool (*kfsrename_f)(const char *from, const char *to, int *error, void *context);
typedef bool (*kfstruncate_f)(const char *path, uint64_t size, int *error, void *context);
typedef bool (*kfschmod_f)(const char *path, kfsmode_t mode, int *error, void *context);
// A null time pointer leaves that time unchanged.
typedef bool (*kfsutimes_f)(const char *path, const kfstime *atime, const kfstime *mtime,
                            int *error, void *context);
typedef bool (*kfsmkdir_f)(const char *path, int *error, void *context);
typedef bool (*kfsrmdir_f)(const char *path, int *error, void *context);
// Appends every name of the folder to the (empty) list, "." and ".."
// included (the server adds none).
typedef bool (*kfsreaddir_f)(const char *path, kfscontents *list, int *error, void *context);

// The file-system record. The field order is part of the interface. Any
// callback may be null: it then does nothing and fails with the procedure's
// default status. A null write, create, remove, rename, truncate, mkdir or
// rmdir mounts the volume read-only.
typedef struct kfsfilesystem {
    kfsstatfs_f statfs;
    kfsstat_f stat;
    kfsread_f read;
    kfswrite_f write;
    kfssymlink_f symlink;
    kfsreadlink_f readlink;
    kfscreate_f create;
    kfsremove_f remove;
    kfsrename_f rename;
    kfstruncate_f truncate;
    kfschmod_f chmod;
    kfsutimes_f utimes;
    kfsmkdir_f mkdir;
    kfsrmdir_f rmdir;
    kfsreaddir_f readdir;
    const char *mountpoint; // folder to mount on, NUL-terminated
    void *context;          // handed to every callback as its last argument
} kfsfilesystem;

// Mounts the file system through the installed mount provider (see below).
// The record and its mount point need to live only during the call. Makes
// the mount-point folder when missing. Returns the slot (0 to 1023), or -1
// with errno set: KFS_ETOOMANY, KFS_EINTERNAL, ENXIO when the server could
// not start or no mount provider is installed, or the errno of making the
// folder or of the provider.
int kfs_mount(const kfsfilesystem *fs);

// Unmounts the slot's volume (forced), removes its mount-point folder when
// the unmount succeeded, frees the slot and its file ids. When it returns,
// no callback of the slot runs any more and none will. Must not be called
// from a callback.
void kfs_unmount(int slot);

// Prints the reason of the last failure (errno) on standard error, with no
// line end for the library's own reasons: "<prefix>: KFS maximum filesystems
// exceeded." or "<prefix>: KFS internal error."; other reasons go to perror.
void kfs_perror(const char *prefix);

// Functions the server thread runs first thing and after its loop ended. Set
// before the first kfs_mount.
void kfs_set_thread_begin_callback(void (*callback)(void));
void kfs_set_thread_end_callback(void (*callback)(void));

// The server's TCP port on 127.0.0.1 in host byte order, 0 before the server
// has started or when it could not start. One port carries NFS and MOUNT.
uint16_t kfs_port(void);

#ifdef __cplusplus
} // extern "C"

#include <string>

// What a mount provider needs to mount one slot.
struct KfsMountRequest {
    int slot = -1;
    std::string mountPoint; // folder to mount on (exists)
    std::string host = "127.0.0.1";
    uint16_t port = 0;      // NFS and MOUNT, TCP, host byte order
    std::string exportPath; // path that MNT answers the root handle for
    std::string hostName;   // "kfs<slot>"
    bool readOnly = false;
    bool synchronous = true;
    unsigned rsize = 65536;
    unsigned wsize = 65536;
    unsigned readdirSize = 2048;
    unsigned timeoTenths = 10; // time-out in tenths of a second
    unsigned retrans = 4;
};

// Mounts a served slot on a folder. mount() returns 0 or an errno value;
// unmount() force-unmounts and returns 0 or an errno value. Called on the
// thread that calls kfs_mount/kfs_unmount.
class KfsMountProvider {
public:
    virtual ~KfsMountProvider() = default;
    virtual int mount(const KfsMountRequest &request) = 0;
    virtual int unmount(const std::string &mountPoint) = 0;
};

// Mounts nothing: the slot is served and reachable only by NFS clients that
// are given the port and export path (tests, the libnfs client).
class KfsServeOnlyProvider : public KfsMountProvider {
public:
    int mount(const KfsMountRequest &request) override;
    int unmount(const std::string &mountPoint) override;
};

// Installs the provider that kfs_mount uses (not owned; null removes it).
// Returns the one installed before. A provider must live as long as the
// volumes it mounted: at process exit, volumes still mounted are unmounted
// through it.
KfsMountProvider *kfs_set_mount_provider(KfsMountProvider *provider);

// Mounts through the given provider instead of the installed one.
int kfs_mount_with(const kfsfilesystem *fs, KfsMountProvider *provider);

// The export path of an occupied slot ("/kfs<slot>"), or "" when the slot is
// empty.
std::string kfs_export_path(int slot);
#endif

#endif // KFS_H
