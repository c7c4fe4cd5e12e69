#pragma once

// Internals of the loopback file-system library shared by its core and its
// NFS procedures: the slot table, the per-slot id maps and the file handles.

#include "kfs.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// One mounted file system: the library's copy of the record (null callbacks
// replaced), the mount's secret and the map between paths and file ids.
struct KfsSlot {
    int index = -1;
    kfsfilesystem fs{};
    std::string mountPoint;
    std::string exportPath;
    KfsMountProvider *provider = nullptr;
    unsigned char secret[16]{};

    // Requests of this slot being served; kfs_unmount waits for 0.
    int active = 0;

    // Id maps, under idLock. Ids come from one counter for the process and
    // are never given out twice.
    std::mutex idLock;
    std::unordered_map<std::string, uint64_t> pathToId;
    std::unordered_map<uint64_t, std::string> idToPath;
};

// A slot held for the length of one request: while any KfsSlotRef of a slot
// lives, kfs_unmount of that slot waits.
class KfsSlotRef
{
public:
    KfsSlotRef() = default;
    explicit KfsSlotRef(std::shared_ptr<KfsSlot> slot);
    ~KfsSlotRef();
    KfsSlotRef(KfsSlotRef &&other) noexcept;
    KfsSlotRef &operator=(KfsSlotRef &&other) noexcept;
    KfsSlotRef(const KfsSlotRef &) = delete;
    KfsSlotRef &operator=(const KfsSlotRef &) = delete;

    KfsSlot *get() const { return m_slot.get(); }
    KfsSlot *operator->() const { return m_slot.get(); }
    explicit operator bool() const { return m_slot != nullptr; }

private:
    void release();
    std::shared_ptr<KfsSlot> m_slot;
};

// The table. kfstable_put returns the slot or -1 with errno 108 (full).
int kfstable_put(const kfsfilesystem *fs, KfsMountProvider *provider);
void kfstable_remove(int slot);
// The occupied slot, held for a request; empty for an empty slot or a number
// outside the table.
KfsSlotRef kfstable_acquire(int slot);
// Test seam: forget every slot and restart the search at 0 (only while no
// request is served).
void kfstable_reset_for_tests();

// Id maps of one slot.
uint64_t kfs_fileid(KfsSlot *slot, const std::string &path);
bool kfs_path_fromid(KfsSlot *slot, uint64_t id, std::string *path);
// The id of a path when one was given out, else 0.
uint64_t kfs_known_fileid(KfsSlot *slot, const std::string &path);
void kfs_idswap(KfsSlot *slot, uint64_t a, uint64_t b);
// After a successful rename of from to to: the item and everything below it
// keep their ids under the new paths; ids of what to replaced are dropped.
void kfs_idrename(KfsSlot *slot, const std::string &from, const std::string &to);
// After a successful remove: the path's id is dropped (its handles go stale).
void kfs_idforget(KfsSlot *slot, const std::string &path);
size_t kfs_idcount(KfsSlot *slot);

// File handles: 28 opaque bytes, "K3", slot (2 bytes), file id (8 bytes)
// and the slot's secret (16 bytes).
enum { KFS_HANDLE_SIZE = 28 };
enum KfsHandleResult { KfsHandleOk, KfsHandleBad, KfsHandleStale };
void kfs_make_handle(const KfsSlot *slot, uint64_t id, unsigned char out[KFS_HANDLE_SIZE]);
// Resolves a handle to its slot (held) and path. Malformed handles are Bad;
// well-formed handles of no current mount, with a wrong secret or an id
// without a path are Stale.
KfsHandleResult kfs_resolve_handle(const unsigned char *data, size_t length, KfsSlotRef *slot,
                                   std::string *path, uint64_t *id);
