/*
 * Keeps the table of filesystems served by the loopback server. kfs_mount_with copies a callback
 * record into a free slot, fills missing callbacks with stubs, draws a random secret, gives the
 * root an id and has a provider mount the slot's export. Requests reach a slot through
 * kfstable_acquire or kfs_resolve_handle, which return a KfsSlotRef counted as active;
 * kfstable_remove empties the entry and waits for the count to reach zero. Each slot maps paths to
 * process-wide file ids and back, kept in step on rename and delete. Handles pack slot index, id
 * and secret.
 */
#include "kfs.h"
#include "kfsserver.h"
#include "kfstable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// Name list

struct kfscontents {
    // Owned strdup copies; capacity counts allocated entries, count the filled ones.
    char **names = nullptr;
    uint64_t capacity = 0;
    uint64_t count = 0;
};

kfscontents *kfscontents_create(void)
{
    return new kfscontents;
}

// Capacity doubles from 1 (1, 2, 4, 8, ...). If allocation fails the name is dropped and the list
// stays usable; a null list or name is ignored.
void kfscontents_append(kfscontents *list, const char *name)
{
    if (!list || !name)
        return;
    if (list->capacity < list->count + 1) {
        const uint64_t capacity = list->capacity == 0 ? 1 : list->capacity * 2;
        char **grown = static_cast<char **>(realloc(list->names, capacity * sizeof(char *)));
        if (!grown)
            return;
        list->names = grown;
        list->capacity = capacity;
    }
    char *copy = strdup(name);
    if (!copy)
        return;
    list->names[list->count++] = copy;
}

uint64_t kfscontents_count(const kfscontents *list)
{
    return list ? list->count : 0;
}

const char *kfscontents_at(const kfscontents *list, uint64_t index)
{
    if (!list || index >= list->count)
        return nullptr;
    return list->names[index];
}

// Frees each copy and the array, so pointers from kfscontents_at stop being valid.
void kfscontents_destroy(kfscontents *list)
{
    if (!list)
        return;
    for (uint64_t i = 0; i < list->count; ++i)
        free(list->names[i]);
    free(list->names);
    delete list;
}

// ---------------------------------------------------------------------------
// Slot table

namespace {

// tablelock guards table, searchPosition and every slot's active count; idleChanged is notified
// under it.
std::mutex tablelock;
std::shared_ptr<KfsSlot> table[KFS_MAX_FILESYSTEMS];
// The search starts after the slot last chosen, so an index just freed comes round again only
// after the others were tried.
int searchPosition = 0;
std::condition_variable idleChanged; // with tablelock: a slot's active count fell

std::mutex counterLock;
// Ids start at 1 so kfs_known_fileid can use 0 for "none". The counter is shared by all slots, so
// no id is used twice in a process.
uint64_t nextFileId = 1;

bool noimpStatfs(const char *, kfsstatfs *, int *, void *) { return false; }
bool noimpStat(const char *, kfsstat *, int *, void *) { return false; }
// Without a read callback files read as empty; without a write callback a
// write fails (answering "0 bytes written" would have the client retry
// forever).
int32_t noimpRead(const char *, char *, uint64_t, uint64_t, int *, void *) { return 0; }
int32_t noimpWrite(const char *, const char *, uint64_t, uint64_t, int *, void *) { return -1; }
bool noimpSymlink(const char *, const char *, int *, void *) { return false; }
bool noimpReadlink(const char *, char **, int *, void *) { return false; }
bool noimpPath(const char *, int *, void *) { return false; }
bool noimpRename(const char *, const char *, int *, void *) { return false; }
bool noimpTruncate(const char *, uint64_t, int *, void *) { return false; }
bool noimpChmod(const char *, kfsmode_t, int *, void *) { return false; }
bool noimpUtimes(const char *, const kfstime *, const kfstime *, int *, void *) { return false; }
bool noimpReaddir(const char *, kfscontents *, int *, void *) { return false; }

// After this the server can call every callback without a null check; each stub fails without
// setting an errno.
void fillNoimp(kfsfilesystem *fs)
{
    if (!fs->statfs) fs->statfs = noimpStatfs;
    if (!fs->stat) fs->stat = noimpStat;
    if (!fs->read) fs->read = noimpRead;
    if (!fs->write) fs->write = noimpWrite;
    if (!fs->symlink) fs->symlink = noimpSymlink;
    if (!fs->readlink) fs->readlink = noimpReadlink;
    if (!fs->create) fs->create = noimpPath;
    if (!fs->remove) fs->remove = noimpPath;
    if (!fs->rename) fs->rename = noimpRename;
    if (!fs->truncate) fs->truncate = noimpTruncate;
    if (!fs->chmod) fs->chmod = noimpChmod;
    if (!fs->utimes) fs->utimes = noimpUtimes;
    if (!fs->mkdir) fs->mkdir = noimpPath;
    if (!fs->rmdir) fs->rmdir = noimpPath;
    if (!fs->readdir) fs->readdir = noimpReaddir;
}

// getrandom can return fewer bytes or be interrupted by a signal, so it loops until the buffer is
// full; any other error gives false.
bool fillRandom(unsigned char *out, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = getrandom(out + done, length - done, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

KfsMountProvider *installedProvider = nullptr;
std::mutex providerLock;

} // namespace

KfsSlotRef::KfsSlotRef(std::shared_ptr<KfsSlot> slot) : m_slot(std::move(slot)) {}

KfsSlotRef::~KfsSlotRef()
{
    release();
}

KfsSlotRef::KfsSlotRef(KfsSlotRef &&other) noexcept : m_slot(std::move(other.m_slot)) {}

// Releases its own count before taking the other's. The moved-from ref has a null m_slot, so its
// destructor decrements nothing.
KfsSlotRef &KfsSlotRef::operator=(KfsSlotRef &&other) noexcept
{
    if (this != &other) {
        release();
        m_slot = std::move(other.m_slot);
    }
    return *this;
}

// The count falls under tablelock so kfstable_remove's wait sees it, and waiters are woken only at
// zero. m_slot is reset, so a second call does nothing.
void KfsSlotRef::release()
{
    if (!m_slot)
        return;
    {
        std::lock_guard<std::mutex> guard(tablelock);
        if (--m_slot->active == 0)
            idleChanged.notify_all();
    }
    m_slot.reset();
}

// The record is copied with its callbacks and context pointer, and the mount point text is kept in
// the slot. The secret is drawn before locking. From searchPosition 3 with 3 taken and 4 free,
// slot 4 is chosen and the search next starts at 5. A full table gives KFS_ETOOMANY.
int kfstable_put(const kfsfilesystem *fs, KfsMountProvider *provider)
{
    auto slot = std::make_shared<KfsSlot>();
    slot->fs = *fs;
    slot->mountPoint = fs->mountpoint ? fs->mountpoint : "";
    slot->fs.mountpoint = nullptr; // the copy's text lives in mountPoint
    slot->provider = provider;
    fillNoimp(&slot->fs);
    if (!fillRandom(slot->secret, sizeof slot->secret)) {
        errno = KFS_EINTERNAL;
        return -1;
    }

    std::lock_guard<std::mutex> guard(tablelock);
    const int start = searchPosition;
    int chosen = -1;
    do {
        const int tested = searchPosition;
        searchPosition = (searchPosition + 1) % KFS_MAX_FILESYSTEMS;
        if (!table[tested]) {
            chosen = tested;
            break;
        }
    } while (searchPosition != start);
    if (chosen < 0) {
        errno = KFS_ETOOMANY;
        return -1;
    }
    slot->index = chosen;
    slot->exportPath = "/kfs" + std::to_string(chosen);
    table[chosen] = std::move(slot);
    return chosen;
}

void kfstable_remove(int slot)
{
    if (slot < 0 || slot >= KFS_MAX_FILESYSTEMS)
        return;
    std::unique_lock<std::mutex> guard(tablelock);
    // After the entry is emptied no new ref can be taken; held keeps the slot alive for existing
    // refs. On the server thread the wait is skipped, since that thread's own ref would never be
    // released.
    std::shared_ptr<KfsSlot> held = std::move(table[slot]);
    table[slot].reset();
    if (!held)
        return;
    // No new request can take the slot now; wait for the one being served
    // (unless that is the caller itself).
    if (!kfs_on_server_thread())
        idleChanged.wait(guard, [&] { return held->active == 0; });
}

KfsSlotRef kfstable_acquire(int slot)
{
    if (slot < 0 || slot >= KFS_MAX_FILESYSTEMS)
        return KfsSlotRef();
    std::lock_guard<std::mutex> guard(tablelock);
    if (!table[slot])
        return KfsSlotRef();
    // The count rises under the lock kfstable_remove takes, so once remove has emptied the entry
    // no new ref can appear.
    ++table[slot]->active;
    return KfsSlotRef(table[slot]);
}

void kfstable_reset_for_tests()
{
    std::lock_guard<std::mutex> guard(tablelock);
    for (auto &s : table)
        s.reset();
    searchPosition = 0;
}

// ---------------------------------------------------------------------------
// Id maps

static uint64_t newFileId()
{
    std::lock_guard<std::mutex> guard(counterLock);
    return nextFileId++;
}

// Ids are made on first use and stay with a path until it is renamed or forgotten.
uint64_t kfs_fileid(KfsSlot *slot, const std::string &path)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    auto it = slot->pathToId.find(path);
    if (it != slot->pathToId.end())
        return it->second;
    const uint64_t id = newFileId();
    slot->pathToId.emplace(path, id);
    slot->idToPath.emplace(id, path);
    return id;
}

// Looks up without making an id.
uint64_t kfs_known_fileid(KfsSlot *slot, const std::string &path)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    auto it = slot->pathToId.find(path);
    return it == slot->pathToId.end() ? 0 : it->second;
}

bool kfs_path_fromid(KfsSlot *slot, uint64_t id, std::string *path)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    auto it = slot->idToPath.find(id);
    if (it == slot->idToPath.end())
        return false;
    *path = it->second;
    return true;
}

// Swaps the paths of two ids: a now names b's former path and the reverse. Nothing happens when a
// equals b or either id is unknown.
void kfs_idswap(KfsSlot *slot, uint64_t a, uint64_t b)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    auto ia = slot->idToPath.find(a);
    auto ib = slot->idToPath.find(b);
    if (ia == slot->idToPath.end() || ib == slot->idToPath.end() || a == b)
        return;
    const std::string pa = ia->second;
    const std::string pb = ib->second;
    slot->pathToId[pa] = b;
    ib->second = pa;
    slot->pathToId[pb] = a;
    ia->second = pb;
}

// Strict descendants only: "/a/bc" is not below "/a/b", since the next character must be '/'.
// Under "/" is any longer path starting with '/'.
static bool isBelow(const std::string &path, const std::string &folder)
{
    if (folder == "/")
        return path.size() > 1 && path[0] == '/';
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// First the ids at and below to are dropped, since the move replaces them. Then from and
// everything below it are renamed, e.g. "/a/x" from "/a" to "/b" becomes "/b/x", keeping their ids
// so handles follow the move. Moves are gathered first so new keys are not visited while
// iterating.
void kfs_idrename(KfsSlot *slot, const std::string &from, const std::string &to)
{
    if (from == to)
        return;
    std::lock_guard<std::mutex> guard(slot->idLock);
    // Ids of what the target replaced name nothing any more.
    for (auto it = slot->pathToId.begin(); it != slot->pathToId.end();) {
        if (it->first == to || isBelow(it->first, to)) {
            slot->idToPath.erase(it->second);
            it = slot->pathToId.erase(it);
        } else {
            ++it;
        }
    }
    std::unordered_map<std::string, uint64_t> moved;
    for (auto it = slot->pathToId.begin(); it != slot->pathToId.end();) {
        if (it->first == from || isBelow(it->first, from)) {
            moved.emplace(to + it->first.substr(from.size()), it->second);
            it = slot->pathToId.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &m : moved) {
        slot->idToPath[m.second] = m.first;
        slot->pathToId.emplace(m.first, m.second);
    }
}

void kfs_idforget(KfsSlot *slot, const std::string &path)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    auto it = slot->pathToId.find(path);
    if (it == slot->pathToId.end())
        return;
    slot->idToPath.erase(it->second);
    slot->pathToId.erase(it);
}

size_t kfs_idcount(KfsSlot *slot)
{
    std::lock_guard<std::mutex> guard(slot->idLock);
    return slot->pathToId.size();
}

// ---------------------------------------------------------------------------
// Handles

void kfs_make_handle(const KfsSlot *slot, uint64_t id, unsigned char out[KFS_HANDLE_SIZE])
{
    // Layout: two marker bytes, the slot index in 2 bytes and the id in 8 bytes, both big-endian,
    // then the slot's secret.
    out[0] = 'K';
    out[1] = '3';
    out[2] = static_cast<unsigned char>(slot->index >> 8);
    out[3] = static_cast<unsigned char>(slot->index);
    for (int i = 0; i < 8; ++i)
        out[4 + i] = static_cast<unsigned char>(id >> (56 - 8 * i));
    memcpy(out + 12, slot->secret, sizeof slot->secret);
}

KfsHandleResult kfs_resolve_handle(const unsigned char *data, size_t length, KfsSlotRef *slot,
                                   std::string *path, uint64_t *id)
{
    // The marker and size are checked first, then the index range, then whether the slot exists. A
    // removed slot, a different secret (the index reused by another mount) or an unknown id gives
    // Stale, while a malformed handle gives Bad.
    if (!data || length != KFS_HANDLE_SIZE || data[0] != 'K' || data[1] != '3')
        return KfsHandleBad;
    const int index = (data[2] << 8) | data[3];
    if (index >= KFS_MAX_FILESYSTEMS)
        return KfsHandleBad;
    uint64_t fileId = 0;
    for (int i = 0; i < 8; ++i)
        fileId = (fileId << 8) | data[4 + i];
    KfsSlotRef held = kfstable_acquire(index);
    if (!held)
        return KfsHandleStale;
    unsigned char diff = 0;
    // Every secret byte is compared, wherever they differ.
    for (size_t i = 0; i < sizeof held->secret; ++i)
        diff |= static_cast<unsigned char>(held->secret[i] ^ data[12 + i]);
    if (diff != 0)
        return KfsHandleStale;
    std::string p;
    if (!kfs_path_fromid(held.get(), fileId, &p))
        return KfsHandleStale;
    if (path)
        *path = std::move(p);
    if (id)
        *id = fileId;
    *slot = std::move(held);
    return KfsHandleOk;
}

// ---------------------------------------------------------------------------
// Mounting

int KfsServeOnlyProvider::mount(const KfsMountRequest &)
{
    // Nothing is mounted or unmounted; returning 0 lets kfs_mount_with and kfs_unmount go on as if
    // it were.
    return 0;
}

int KfsServeOnlyProvider::unmount(const std::string &)
{
    return 0;
}

KfsMountProvider *kfs_set_mount_provider(KfsMountProvider *provider)
{
    std::lock_guard<std::mutex> guard(providerLock);
    // Returns the provider it replaces.
    KfsMountProvider *before = installedProvider;
    installedProvider = provider;
    return before;
}

// At exit: volumes still mounted are taken out of the table first, so that
// nothing reaches their callbacks any more, then unmounted.
static void finalize()
{
    // Registered once through atexit by kfs_mount_with. The folder is removed only after a
    // successful unmount.
    std::shared_ptr<KfsSlot> left[KFS_MAX_FILESYSTEMS];
    {
        std::lock_guard<std::mutex> guard(tablelock);
        for (int i = 0; i < KFS_MAX_FILESYSTEMS; ++i)
            left[i] = std::move(table[i]);
    }
    for (const auto &slot : left) {
        if (slot && slot->provider && slot->provider->unmount(slot->mountPoint) == 0)
            rmdir(slot->mountPoint.c_str());
    }
}

static bool writesMissing(const kfsfilesystem *fs)
{
    // Any missing write-side callback makes the mount read-only. It is checked on the caller's
    // record, since the copy in the table has its stubs filled in.
    return !fs->write || !fs->create || !fs->remove || !fs->rename || !fs->truncate ||
           !fs->mkdir || !fs->rmdir;
}

int kfs_mount_with(const kfsfilesystem *fs, KfsMountProvider *provider)
{
    // Order: check the record, start the server, register finalize once, take a slot, make the
    // root id, build the request, make the folder, mount. Every failure after the slot is taken
    // removes it again, keeping errno across kfstable_remove.
    if (!fs || !fs->mountpoint || !*fs->mountpoint) {
        errno = EINVAL;
        return -1;
    }
    if (!provider || !kfs_server_start()) {
        errno = ENXIO;
        return -1;
    }
    static std::once_flag atExit;
    std::call_once(atExit, [] { atexit(finalize); });
    const int slot = kfstable_put(fs, provider);
    if (slot < 0)
        return -1;

    KfsMountRequest request;
    {
        KfsSlotRef held = kfstable_acquire(slot);
        // The root folder's id exists from the start, so MNT can answer it.
        kfs_fileid(held.get(), "/");
        request.exportPath = held->exportPath;
    }
    request.slot = slot;
    request.mountPoint = fs->mountpoint;
    request.port = kfs_port();
    request.hostName = "kfs" + std::to_string(slot);
    request.readOnly = writesMissing(fs);

    // The folder is the owner's alone until the volume covers it.
    if (mkdir(fs->mountpoint, 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        kfstable_remove(slot);
        errno = error;
        return -1;
    }
    const int error = provider->mount(request);
    if (error != 0) {
        kfstable_remove(slot);
        errno = error;
        return -1;
    }
    return slot;
}

int kfs_mount(const kfsfilesystem *fs)
{
    KfsMountProvider *provider;
    {
        std::lock_guard<std::mutex> guard(providerLock);
        provider = installedProvider;
    }
    return kfs_mount_with(fs, provider);
}

void kfs_unmount(int slot)
{
    std::string mountPoint;
    KfsMountProvider *provider = nullptr;
    {
        // The ref lives only in this block, so it is released before kfstable_remove waits for the
        // active count to reach zero. The folder is removed only after a successful unmount.
        KfsSlotRef held = kfstable_acquire(slot);
        if (!held)
            return;
        mountPoint = held->mountPoint;
        provider = held->provider;
    }
    if (provider && provider->unmount(mountPoint) == 0)
        rmdir(mountPoint.c_str());
    kfstable_remove(slot);
}

std::string kfs_export_path(int slot)
{
    KfsSlotRef held = kfstable_acquire(slot);
    return held ? held->exportPath : std::string();
}

void kfs_perror(const char *prefix)
{
    const char *text = nullptr;
    // KFS's own codes get their text here; any other errno goes to perror.
    if (errno == KFS_EINTERNAL)
        text = "KFS internal error.";
    else if (errno == KFS_ETOOMANY)
        text = "KFS maximum filesystems exceeded.";
    if (!text) {
        perror(prefix);
        return;
    }
    if (prefix)
        fprintf(stderr, "%s: %s", prefix, text);
    else
        fputs(text, stderr);
}
