#pragma once

#include <sys/stat.h>

#include "drive/kfs.h"

class QELItem;
class QELVault;

// The drive callbacks: every file-system request on a mounted vault, from the
// loopback NFS server or from FUSE, ends in one of these. They answer from the
// vault's item tree and the encrypted copies; the context is the QELVault.
//
// Paths are UTF-8, "/" is the vault, names match without regard to case. A
// failure returns false (read and write: -1) with an errno value in *error.
//
// Each request holds the item locks of its path for its whole length: a read
// lock on every folder it walks through, the write lock on a folder it
// changes and on a file whose content it reads or writes. The window's own
// item operations take the same locks, so both may change one vault at once.
//
// A vault serves requests only while attached. qelkfs_detach waits for the
// requests in progress and from then on every request for that vault fails
// with EIO, so a drive that outlives its vault (a program still holding a
// file open) never touches dropped items.
void qelkfs_attach(QELVault *vault);
void qelkfs_detach(QELVault *vault);
bool qelkfs_isAttached(const QELVault *vault);

// The name at the root of every vault drive whose content is the vault icon.
extern const char *const kQelMarkerName; // "._qel_vault"

bool kfs_statfs(const char *path, kfsstatfs *out, int *error, void *context);
bool kfs_stat(const char *path, kfsstat *out, int *error, void *context);
int32_t kfs_read(const char *path, char *buffer, uint64_t offset, uint64_t size, int *error,
                 void *context);
int32_t kfs_write(const char *path, const char *data, uint64_t offset, uint64_t size, int *error,
                  void *context);
bool kfs_symlink(const char *path, const char *target, int *error, void *context);
bool kfs_readlink(const char *path, char **target, int *error, void *context);
bool kfs_create(const char *path, int *error, void *context);
bool kfs_remove(const char *path, int *error, void *context);
bool kfs_rename(const char *from, const char *to, int *error, void *context);
bool kfs_truncate(const char *path, uint64_t size, int *error, void *context);
bool kfs_chmod(const char *path, kfsmode_t mode, int *error, void *context);
bool kfs_utimes(const char *path, const kfstime *atime, const kfstime *mtime, int *error,
                void *context);
bool kfs_mkdir(const char *path, int *error, void *context);
bool kfs_rmdir(const char *path, int *error, void *context);
bool kfs_readdir(const char *path, kfscontents *list, int *error, void *context);

// Fills mode (owner-only: 0600 files, 0700 folders), size and the three
// times of the record from the item. 0, or -2 for a null item.
int set_stat(QELItem *item, struct stat *st);

// The record with the fifteen callbacks, for the given mount point (kept by
// pointer: it must outlive the use of the record) and vault.
kfsfilesystem qelkfs_filesystem(const char *mountPoint, QELVault *vault);
