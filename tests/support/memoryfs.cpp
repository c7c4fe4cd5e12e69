/*
 * Keeps a file tree as a map from absolute path text ("/", "/a", "/a/b") to nodes, and serves it
 * through static callbacks that record() hands out with this object as their context. Each
 * callback takes the one mutex, counts itself through enter(), may fail there with an injected
 * errno, and then reads or edits the map. The test's own methods take the same mutex from another
 * thread. Folders exist only as keys: a child is any key that starts with the folder's path plus a
 * slash, so rename, rmdir and readdir walk the whole map. The root node is present from
 * construction on.
 */
#include "memoryfs.h"

#include <QDateTime>


#include <cerrno>
#include <cstring>
#include <ctime>

namespace {
// Recovers the instance from the context pointer that record() stores in the record.
MemoryFs *self(void *context)
{
    return static_cast<MemoryFs *>(context);
}
} // namespace

MemoryFs::MemoryFs()
{
    // The root is inserted up front because create and mkdir look up "/" as the parent of
    // top-level paths.
    Node root;
    root.folder = true;
    root.mode = kfsmode_from_unix(0755);
    root.mtime = root.atime = root.ctime = now();
    m_nodes.insert(QStringLiteral("/"), root);
}

kfstime MemoryFs::now()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return {static_cast<uint64_t>(t.tv_sec), static_cast<uint64_t>(t.tv_nsec)};
}

QString MemoryFs::parentOf(const QString &path)
{
    // Takes the text before the last slash, or "/" when that slash is the first character or there
    // is none: "/a/b" gives "/a" and "/a" gives "/".
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

kfsfilesystem MemoryFs::record(const char *mountPoint)
{
    // Only the callbacks set below are filled in; every other field keeps its zero value. The
    // mount point pointer is stored as it is, so its text must stay alive.
    kfsfilesystem fs{};
    fs.statfs = cbStatfs;
    fs.stat = cbStat;
    fs.read = cbRead;
    fs.write = cbWrite;
    fs.create = cbCreate;
    fs.remove = cbRemove;
    fs.rename = cbRename;
    fs.truncate = cbTruncate;
    fs.chmod = cbChmod;
    fs.utimes = cbUtimes;
    fs.mkdir = cbMkdir;
    fs.rmdir = cbRmdir;
    fs.readdir = cbReaddir;
    fs.mountpoint = mountPoint;
    fs.context = this;
    return fs;
}

bool MemoryFs::exists(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_nodes.contains(path);
}

bool MemoryFs::isFolder(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_lock);
    // value() gives a default node for an unknown path, so a missing path reads as not a folder
    // here and as empty contents below.
    return m_nodes.value(path).folder;
}

QByteArray MemoryFs::contents(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_nodes.value(path).data;
}

MemoryFs::Node MemoryFs::node(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_nodes.value(path);
}

void MemoryFs::addFile(const QString &path, const QByteArray &data)
{
    std::lock_guard<std::mutex> l(m_lock);
    Node n;
    n.data = data;
    n.atime = n.mtime = n.ctime = now();
    m_nodes.insert(path, n);
}

void MemoryFs::addFolder(const QString &path)
{
    std::lock_guard<std::mutex> l(m_lock);
    Node n;
    n.folder = true;
    n.mode = kfsmode_from_unix(0755);
    n.atime = n.mtime = n.ctime = now();
    m_nodes.insert(path, n);
}

QStringList MemoryFs::paths() const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_nodes.keys();
}

void MemoryFs::failWith(const QString &callback, int error)
{
    std::lock_guard<std::mutex> l(m_lock);
    // A zero error removes the entry, which matches enter() treating zero as no failure.
    if (error)
        m_fail.insert(callback, error);
    else
        m_fail.remove(callback);
}

int MemoryFs::calls(const QString &callback) const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_calls.value(callback);
}

void MemoryFs::setStatHook(std::function<void(const char *)> hook)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_statHook = std::move(hook);
}

// Runs with m_lock already held by the calling callback. The call is counted before the failure
// check, so a call that fails still shows in calls().
bool MemoryFs::enter(const char *callback, int *error)
{
    const QString name = QString::fromLatin1(callback);
    m_calls[name] += 1;
    const int fail = m_fail.value(name);
    if (fail) {
        *error = fail;
        return false;
    }
    return true;
}

bool MemoryFs::cbStatfs(const char *, kfsstatfs *out, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("statfs", error))
        return false;
    // Fixed figures whatever the path: a size of 1 GiB, half of it free.
    out->size = 1ull << 30;
    out->free = 1ull << 29;
    return true;
}

bool MemoryFs::cbStat(const char *path, kfsstat *out, int *error, void *context)
{
    MemoryFs *fs = self(context);
    // The hook is copied under the lock and run without it, so a hook that blocks does not block
    // the other callbacks or the test's methods. The lock is taken again only to answer.
    std::function<void(const char *)> hook;
    {
        std::lock_guard<std::mutex> l(fs->m_lock);
        hook = fs->m_statHook;
    }
    if (hook)
        hook(path);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("stat", error))
        return false;
    auto it = fs->m_nodes.constFind(QString::fromUtf8(path));
    if (it == fs->m_nodes.constEnd()) {
        *error = ENOENT;
        return false;
    }
    out->type = it->folder ? KFS_TYPE_DIRECTORY : KFS_TYPE_REGULAR;
    out->mode = it->mode;
    // Both size and used space are the byte count of the node's data.
    out->size = static_cast<uint64_t>(it->data.size());
    out->used = out->size;
    out->atime = it->atime;
    out->mtime = it->mtime;
    out->ctime = it->ctime;
    return true;
}

int32_t MemoryFs::cbRead(const char *path, char *buffer, uint64_t offset, uint64_t size,
                         int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("read", error))
        return -1;
    auto it = fs->m_nodes.constFind(QString::fromUtf8(path));
    if (it == fs->m_nodes.constEnd()) {
        *error = ENOENT;
        return -1;
    }
    if (it->folder) {
        *error = EISDIR;
        return -1;
    }
    const uint64_t length = static_cast<uint64_t>(it->data.size());
    // Reading at or past the end returns 0 bytes, not an error. Otherwise the count is cut to what
    // is left: a 10-byte file read at offset 6 for 8 bytes gives 4.
    if (offset >= length)
        return 0;
    const uint64_t n = qMin(size, length - offset);
    memcpy(buffer, it->data.constData() + offset, n);
    return static_cast<int32_t>(n);
}

int32_t MemoryFs::cbWrite(const char *path, const char *data, uint64_t offset, uint64_t size,
                          int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("write", error))
        return -1;
    auto it = fs->m_nodes.find(QString::fromUtf8(path));
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return -1;
    }
    if (it->folder) {
        *error = EISDIR;
        return -1;
    }
    // Writes whose end would pass 2 GiB are refused with EFBIG.
    if (offset + size > (1ull << 31)) {
        *error = EFBIG;
        return -1;
    }
    // A write past the end first pads the file with zeros. Writing 4 bytes at offset 10 of a
    // 6-byte file appends 8 zero bytes, then copies the data over the last 4.
    if (static_cast<uint64_t>(it->data.size()) < offset + size)
        it->data.append(QByteArray(static_cast<int>(offset + size) - it->data.size(), '\0'));
    memcpy(it->data.data() + offset, data, size);
    it->mtime = it->ctime = now();
    return static_cast<int32_t>(size);
}

bool MemoryFs::cbCreate(const char *path, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("create", error))
        return false;
    const QString p = QString::fromUtf8(path);
    // The parent must exist and be a folder. value() of a missing parent is a default node, which
    // is not a folder, so both cases end in ENOENT.
    if (!fs->m_nodes.value(parentOf(p)).folder || !fs->m_nodes.contains(parentOf(p))) {
        *error = ENOENT;
        return false;
    }
    auto it = fs->m_nodes.find(p);
    if (it != fs->m_nodes.end() && it->folder) {
        *error = EISDIR;
        return false;
    }
    Node n;
    n.atime = n.mtime = n.ctime = now();
    fs->m_nodes.insert(p, n); // an existing file is emptied, as creating does
    return true;
}

bool MemoryFs::cbRemove(const char *path, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("remove", error))
        return false;
    auto it = fs->m_nodes.find(QString::fromUtf8(path));
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return false;
    }
    if (it->folder) {
        *error = EISDIR;
        return false;
    }
    // Only files are removed here; folders are refused with EISDIR.
    fs->m_nodes.erase(it);
    return true;
}

bool MemoryFs::cbRename(const char *from, const char *to, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("rename", error))
        return false;
    const QString f = QString::fromUtf8(from);
    const QString t = QString::fromUtf8(to);
    if (!fs->m_nodes.contains(f)) {
        *error = ENOENT;
        return false;
    }
    // Only the target's parent is checked. An existing node at the target is replaced by the
    // insert below.
    if (!fs->m_nodes.value(parentOf(t)).folder) {
        *error = ENOENT;
        return false;
    }
    // Collects the node and all its descendants under their new names, and inserts them only after
    // the loop, so the erasing walk never meets keys it has just added. Renaming "/a" to "/b"
    // moves "/a/x" to "/b/x" but leaves "/ab" alone, because the prefix includes the slash.
    QMap<QString, Node> moved;
    for (auto it = fs->m_nodes.begin(); it != fs->m_nodes.end();) {
        if (it.key() == f || it.key().startsWith(f + '/')) {
            moved.insert(t + it.key().mid(f.size()), it.value());
            it = fs->m_nodes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = moved.constBegin(); it != moved.constEnd(); ++it)
        fs->m_nodes.insert(it.key(), it.value());
    return true;
}

bool MemoryFs::cbTruncate(const char *path, uint64_t size, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("truncate", error))
        return false;
    auto it = fs->m_nodes.find(QString::fromUtf8(path));
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return false;
    }
    if (it->folder) {
        *error = EISDIR;
        return false;
    }
    if (size > (1ull << 31)) {
        *error = EFBIG;
        return false;
    }
    // Shrinks by cutting the data or grows by padding it with zeros. A size equal to the current
    // length appends nothing but still updates the times.
    if (static_cast<uint64_t>(it->data.size()) > size)
        it->data.truncate(static_cast<int>(size));
    else
        it->data.append(QByteArray(static_cast<int>(size) - it->data.size(), '\0'));
    it->mtime = it->ctime = now();
    return true;
}

bool MemoryFs::cbChmod(const char *path, kfsmode_t mode, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("chmod", error))
        return false;
    auto it = fs->m_nodes.find(QString::fromUtf8(path));
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return false;
    }
    it->mode = mode;
    return true;
}

bool MemoryFs::cbUtimes(const char *path, const kfstime *atime, const kfstime *mtime,
                        int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("utimes", error))
        return false;
    auto it = fs->m_nodes.find(QString::fromUtf8(path));
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return false;
    }
    // A null pointer leaves that time as it was, and ctime is not touched either way.
    if (atime)
        it->atime = *atime;
    if (mtime)
        it->mtime = *mtime;
    return true;
}

bool MemoryFs::cbMkdir(const char *path, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("mkdir", error))
        return false;
    const QString p = QString::fromUtf8(path);
    // Any existing node, file or folder, stops mkdir with EEXIST; this is checked before the
    // parent.
    if (fs->m_nodes.contains(p)) {
        *error = EEXIST;
        return false;
    }
    if (!fs->m_nodes.value(parentOf(p)).folder) {
        *error = ENOENT;
        return false;
    }
    Node n;
    n.folder = true;
    n.mode = kfsmode_from_unix(0755);
    n.atime = n.mtime = n.ctime = now();
    fs->m_nodes.insert(p, n);
    return true;
}

bool MemoryFs::cbRmdir(const char *path, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("rmdir", error))
        return false;
    const QString p = QString::fromUtf8(path);
    auto it = fs->m_nodes.find(p);
    if (it == fs->m_nodes.end()) {
        *error = ENOENT;
        return false;
    }
    if (!it->folder) {
        *error = ENOTDIR;
        return false;
    }
    // A folder counts as empty only when no key starts with its path plus a slash.
    for (auto c = fs->m_nodes.constBegin(); c != fs->m_nodes.constEnd(); ++c) {
        if (c.key().startsWith(p + '/')) {
            *error = ENOTEMPTY;
            return false;
        }
    }
    fs->m_nodes.erase(it);
    return true;
}

bool MemoryFs::cbReaddir(const char *path, kfscontents *list, int *error, void *context)
{
    MemoryFs *fs = self(context);
    std::lock_guard<std::mutex> l(fs->m_lock);
    if (!fs->enter("readdir", error))
        return false;
    const QString p = QString::fromUtf8(path);
    auto it = fs->m_nodes.constFind(p);
    if (it == fs->m_nodes.constEnd()) {
        *error = ENOENT;
        return false;
    }
    if (!it->folder) {
        *error = ENOTDIR;
        return false;
    }
    // The listing always starts with "." and "..", then adds the direct children in key order.
    kfscontents_append(list, ".");
    kfscontents_append(list, "..");
    // The root already ends in a slash, so its prefix stays "/" rather than "//".
    const QString prefix = p == QLatin1String("/") ? p : p + '/';
    for (auto c = fs->m_nodes.constBegin(); c != fs->m_nodes.constEnd(); ++c) {
        const QString &k = c.key();
        // A key is a direct child when it is longer than the prefix, starts with it and has no
        // slash after it. For "/a", the key "/a/b" gives "b", while "/a/b/c" and "/ab" are
        // skipped.
        if (k.size() > prefix.size() && k.startsWith(prefix) && k.indexOf('/', prefix.size()) < 0)
            kfscontents_append(list, k.mid(prefix.size()).toUtf8().constData());
    }
    return true;
}
