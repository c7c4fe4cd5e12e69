#include "drive/qelkfs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "drive/qelmountnotifications.h"
#include "engine/qelcrypto.h"
#include "engine/qelfile.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvault.h"

const char *const kQelMarkerName = "._qel_vault";

namespace
{
// How long a request waits for an item that the window holds.
constexpr int kLockTimeoutMs = 10000;

QReadWriteLock &gate()
{
    static QReadWriteLock lock;
    return lock;
}

QSet<const QELVault *> &attached()
{
    static QSet<const QELVault *> set;
    return set;
}

// The item locks one request holds, released in reverse order. Items already
// held are not taken twice (the first mode holds).
class HeldLocks
{
public:
    HeldLocks() = default;
    HeldLocks(const HeldLocks &) = delete;
    HeldLocks &operator=(const HeldLocks &) = delete;
    ~HeldLocks()
    {
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
            (*it)->unlockItem();
    }
    // Throws QELException (QEL_ITEM_LOCKED) when the lock is not had in time.
    void take(const QELItem *item, bool write)
    {
        for (const QELItem *held : m_items) {
            if (held == item)
                return;
        }
        item->isLocked(write, kLockTimeoutMs);
        m_items.push_back(item);
    }
    // Lets go of an item before it is destroyed (its folder stays locked).
    void release(const QELItem *item)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (*it == item) {
                item->unlockItem();
                m_items.erase(it);
                return;
            }
        }
    }

private:
    std::vector<const QELItem *> m_items;
};

// A request path split into names. False for bytes that are not UTF-8 or a
// path that is not absolute.
bool splitPath(const char *path, QStringList *names)
{
    if (!path || path[0] != '/')
        return false;
    const QByteArray bytes(path);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return false;
    names->clear();
    for (const QString &part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        names->append(part);
    }
    return true;
}

QString foldedPath(const QStringList &names, int count)
{
    QString p;
    for (int i = 0; i < count; ++i)
        p += QLatin1Char('/') + names.at(i).toCaseFolded();
    return p;
}

bool isMarker(const QStringList &names)
{
    return names.size() == 1 && names.first() == QLatin1String(kQelMarkerName);
}

QELItemContainer *asContainer(QELItem *item)
{
    if (!item || item->GetClassID() == 1)
        return nullptr;
    return qobject_cast<QELItemContainer *>(item);
}

// Where a path leads: the folder that holds the last name and the item of
// that name, if any. status is 0, ENOENT (a folder on the way is missing) or
// ENOTDIR (a file on the way).
struct Resolved {
    QELItemContainer *parent = nullptr;
    QELItem *item = nullptr;
    int status = 0;
};

// Walks the path under read locks; folders whose folded path is in
// writePaths are locked for writing. The root is the vault itself (parent
// null).
Resolved resolve(QELVault *vault, const QStringList &names, HeldLocks &locks,
                 const QStringList &writePaths = QStringList())
{
    Resolved r;
    QELItemContainer *current = vault;
    locks.take(vault, writePaths.contains(QString()));
    if (names.isEmpty()) {
        r.item = vault;
        return r;
    }
    for (int i = 0; i < names.size() - 1; ++i) {
        QELItem *child = current->QELItemContainer::getItem(names.at(i));
        if (!child) {
            r.status = ENOENT;
            return r;
        }
        QELItemContainer *next = asContainer(child);
        if (!next) {
            r.status = ENOTDIR;
            return r;
        }
        locks.take(next, writePaths.contains(foldedPath(names, i + 1)));
        current = next;
    }
    r.parent = current;
    r.item = current->QELItemContainer::getItem(names.last());
    return r;
}

// A name the vault can hold: 0, or the errno to refuse it with.
int checkNewName(const QString &name)
{
    if (name.toUtf8().size() > 255 || name.size() > 255)
        return ENAMETOOLONG;
    if (!FileUtils::isPortableFileName(name) || !QELItemNameValidator::isSafeName(name))
        return EINVAL;
    return 0;
}

quint64 seconds(const QDateTime &date)
{
    return date.isValid() ? quint64(qMax<qint64>(0, date.toSecsSinceEpoch())) : 0;
}

void fromStat(const struct stat &st, kfsstat *out)
{
    switch (st.st_mode & S_IFMT) {
    case S_IFDIR:
        out->type = KFS_TYPE_DIRECTORY;
        break;
    case S_IFBLK:
        out->type = KFS_TYPE_BLOCK;
        break;
    case S_IFCHR:
        out->type = KFS_TYPE_CHARACTER;
        break;
    case S_IFLNK:
        out->type = KFS_TYPE_SYMLINK;
        break;
    case S_IFSOCK:
        out->type = KFS_TYPE_SOCKET;
        break;
    case S_IFIFO:
        out->type = KFS_TYPE_FIFO;
        break;
    default:
        out->type = KFS_TYPE_REGULAR;
    }
    out->mode = kfsmode_from_unix(st.st_mode & 0777);
    out->size = quint64(st.st_size);
    out->used = quint64(st.st_blocks) * 512;
    out->atime = {quint64(st.st_atim.tv_sec), quint64(st.st_atim.tv_nsec)};
    out->mtime = {quint64(st.st_mtim.tv_sec), quint64(st.st_mtim.tv_nsec)};
    out->ctime = {quint64(st.st_ctim.tv_sec), quint64(st.st_ctim.tv_nsec)};
}

// Runs one request for an attached vault, turning every exception into a
// failure: nothing thrown may reach the server's thread.
template <typename R, typename F>
R guarded(const char *what, const char *path, void *context, int *error, R failure, F body)
{
    int scratch = 0;
    if (!error)
        error = &scratch;
    *error = 0;
    auto *vault = static_cast<QELVault *>(context);
    QReadLocker gateLock(&gate());
    if (!vault || !attached().contains(vault)) {
        *error = EIO;
        return failure;
    }
    try {
        return body(vault, error);
    } catch (const QELException &e) {
        QELLOG(Error) << what << QString::fromUtf8(path ? path : "") << "failed:"
                      << e.message();
        *error = e.code() == QEL_ITEM_LOCKED ? EBUSY : EIO;
    } catch (const std::exception &e) {
        QELLOG(Error) << what << QString::fromUtf8(path ? path : "") << "failed:" << e.what();
        *error = EIO;
    } catch (...) {
        QELLOG(Error) << what << QString::fromUtf8(path ? path : "") << "failed";
        *error = EIO;
    }
    return failure;
}

// Files kept open between requests: a copy (a large file is read and
// written in many requests) is opened, and its header read, once. A file is
// used only under its item's write lock; the cache's own mutex guards the
// list. A file the window destroys drops out by itself (QPointer); a copy
// replaced on disk (the window encrypted new content) is opened again.
struct OpenEntry {
    QPointer<QELFile> file;
    const QELVault *vault = nullptr;
    bool writable = false;
    dev_t dev = 0;
    ino_t ino = 0;
    quint64 lastUse = 0;
};

constexpr int kOpenFiles = 8;

QMutex &cacheMutex()
{
    static QMutex m;
    return m;
}

std::vector<OpenEntry> &openFiles()
{
    static std::vector<OpenEntry> list;
    return list;
}

quint64 g_useCounter = 0;

bool copyIdentity(QELFile *file, dev_t *dev, ino_t *ino)
{
    struct stat st;
    if (::stat(QFile::encodeName(file->getFullPhysicalFileName()).constData(), &st) != 0)
        return false;
    *dev = st.st_dev;
    *ino = st.st_ino;
    return true;
}

// Closes an entry's file; the caller holds its item lock or knows that no
// request runs.
void closeEntry(OpenEntry &e)
{
    if (QELFile *f = e.file.data()) {
        if (f->isOpen())
            f->close();
    }
}

// Closes and forgets one file (its item lock is held by the caller).
void dropReadHandles(const QELVault *vault, const QELFile *file);

void evictFile(QELFile *file)
{
    dropReadHandles(nullptr, file);
    QMutexLocker l(&cacheMutex());
    auto &list = openFiles();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->file.data() == file) {
            closeEntry(*it);
            list.erase(it);
            return;
        }
    }
}

// Makes room for one more, closing the least recently used file whose item
// lock is free at once.
void trimOpenFiles()
{
    auto &list = openFiles();
    for (auto it = list.begin(); it != list.end();) {
        if (it->file.isNull())
            it = list.erase(it);
        else
            ++it;
    }
    while (int(list.size()) >= kOpenFiles) {
        std::sort(list.begin(), list.end(),
                  [](const OpenEntry &a, const OpenEntry &b) { return a.lastUse < b.lastUse; });
        bool closed = false;
        for (auto it = list.begin(); it != list.end(); ++it) {
            QELFile *f = it->file.data();
            try {
                f->isLocked(true, 0);
            } catch (const QELException &) {
                continue; // in use by another request
            }
            closeEntry(*it);
            f->unlockItem();
            list.erase(it);
            closed = true;
            break;
        }
        if (!closed)
            return;
    }
}

// The file open for this request (read-only, or for writing), kept open
// afterwards. Null when it cannot be opened. The caller holds the file's item
// lock for writing.
QELFile *openForRequest(const QELVault *vault, QELFile *file, bool write)
{
    QMutexLocker l(&cacheMutex());
    auto &list = openFiles();
    dev_t dev = 0;
    ino_t ino = 0;
    const bool known = copyIdentity(file, &dev, &ino);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->file.data() != file)
            continue;
        if (it->vault == vault && file->isOpen() && (it->writable || !write) && known &&
            it->dev == dev && it->ino == ino) {
            it->lastUse = ++g_useCounter;
            return file;
        }
        closeEntry(*it);
        list.erase(it);
        break;
    }
    trimOpenFiles();
    bool ok = false;
    try {
        ok = file->open(write ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    } catch (const QELException &e) {
        QELLOG(Error) << "cannot open" << file->GetFullPath() << e.message();
    }
    if (!ok)
        return nullptr;
    OpenEntry e;
    e.file = file;
    e.vault = vault;
    e.writable = write;
    copyIdentity(file, &e.dev, &e.ino);
    e.lastUse = ++g_useCounter;
    list.push_back(e);
    return file;
}

// Read handles: a copy open read-only with its IV, read with pread so that
// requests for one file may run side by side (under the item's read lock).
struct ReadHandle {
    QPointer<QELFile> file;
    const QELVault *vault = nullptr;
    std::unique_ptr<QFile> copy;
    unsigned char iv[16] = {};
    dev_t dev = 0;
    ino_t ino = 0;
    int users = 0;
    quint64 lastUse = 0;
};

std::vector<std::shared_ptr<ReadHandle>> &readHandles()
{
    static std::vector<std::shared_ptr<ReadHandle>> list;
    return list;
}

// A handle for reading the file's copy; null when the copy cannot be opened
// or its header is not the vault's. Release it with releaseReadHandle.
std::shared_ptr<ReadHandle> acquireReadHandle(QELVault *vault, QELFile *file)
{
    dev_t dev = 0;
    ino_t ino = 0;
    if (!copyIdentity(file, &dev, &ino))
        return nullptr;
    QMutexLocker l(&cacheMutex());
    auto &list = readHandles();
    for (auto it = list.begin(); it != list.end(); ++it) {
        ReadHandle &h = **it;
        if (h.file.data() != file)
            continue;
        if (h.vault == vault && h.dev == dev && h.ino == ino) {
            ++h.users;
            h.lastUse = ++g_useCounter;
            return *it;
        }
        if (h.users == 0)
            list.erase(it);
        break;
    }
    // Room for one more: drop unused handles, oldest first.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<ReadHandle> &h) {
                                  return h->file.isNull() && h->users == 0;
                              }),
               list.end());
    while (int(list.size()) >= kOpenFiles) {
        auto oldest = list.end();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->users == 0 && (oldest == list.end() || (*it)->lastUse < (*oldest)->lastUse))
                oldest = it;
        }
        if (oldest == list.end())
            break;
        list.erase(oldest);
    }
    auto h = std::make_shared<ReadHandle>();
    h->copy = std::make_unique<QFile>(file->getFullPhysicalFileName());
    QDateTime time;
    QString name;
    if (!h->copy->open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        QELCrypto::readFileHeader(h->copy.get(), h->iv, &time, &name, vault->cipher,
                                  vault->key) != 0)
        return nullptr;
    h->file = file;
    h->vault = vault;
    h->dev = dev;
    h->ino = ino;
    h->users = 1;
    h->lastUse = ++g_useCounter;
    list.push_back(h);
    return h;
}

void releaseReadHandle(const std::shared_ptr<ReadHandle> &h)
{
    QMutexLocker l(&cacheMutex());
    --h->users;
}

// Forgets the read handles of a file, or of a vault (file null).
void dropReadHandles(const QELVault *vault, const QELFile *file)
{
    QMutexLocker l(&cacheMutex());
    auto &list = readHandles();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<ReadHandle> &h) {
                                  return file ? h->file.data() == file
                                              : (h->vault == vault || h->file.isNull());
                              }),
               list.end());
}

// Closes every file of a vault (no request of it runs).
void evictVault(const QELVault *vault)
{
    QMutexLocker l(&cacheMutex());
    auto &list = openFiles();
    for (auto it = list.begin(); it != list.end();) {
        if (it->vault == vault || it->file.isNull()) {
            closeEntry(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

// True when the encrypted copy holds a complete header.
bool hasHeader(QELFile *file)
{
    return QFileInfo(file->getFullPhysicalFileName()).size() >= QELCrypto::HeaderSize;
}

// ENOSPC when the vault's disk is full, else EIO.
int writeErrno(QELVault *vault)
{
    struct statvfs s;
    const QByteArray folder = QFile::encodeName(vault->getFullPhysicalVaultPath());
    if (statvfs(folder.constData(), &s) == 0 && s.f_bavail == 0)
        return ENOSPC;
    return EIO;
}
} // namespace

void qelkfs_attach(QELVault *vault)
{
    QWriteLocker l(&gate());
    attached().insert(vault);
}

void qelkfs_detach(QELVault *vault)
{
    QWriteLocker l(&gate());
    attached().remove(vault);
    // No request runs now: the files it kept open are closed.
    evictVault(vault);
    dropReadHandles(vault, nullptr);
}

bool qelkfs_isAttached(const QELVault *vault)
{
    QReadLocker l(&gate());
    return attached().contains(vault);
}

int set_stat(QELItem *item, struct stat *st)
{
    if (!item)
        return -2;
    const bool file = item->GetClassID() == 1;
    st->st_mode = file ? (S_IFREG | 0600) : (S_IFDIR | 0700);
    st->st_size = off_t(item->GetOriginalSize());
    st->st_ctim.tv_sec = time_t(seconds(item->GetCreatedDate()));
    st->st_ctim.tv_nsec = 0;
    const time_t modified = time_t(seconds(item->GetModifiedDate()));
    st->st_mtim.tv_sec = modified;
    st->st_mtim.tv_nsec = 0;
    st->st_atim.tv_sec = modified;
    st->st_atim.tv_nsec = 0;
    st->st_blocks = blkcnt_t((st->st_size + 511) / 512);
    st->st_nlink = file ? 1 : 2;
    return 0;
}

bool kfs_statfs(const char *path, kfsstatfs *out, int *error, void *context)
{
    return guarded("statfs", path, context, error, false, [&](QELVault *vault, int *err) {
        struct statvfs s;
        const QByteArray folder = QFile::encodeName(vault->getFullPhysicalVaultPath());
        if (statvfs(folder.constData(), &s) != 0) {
            *err = errno;
            QELLOG(Error) << "statvfs failed with" << *err;
            return false;
        }
        out->free = quint64(s.f_bavail) * s.f_frsize;
        out->size = quint64(s.f_blocks) * s.f_frsize;
        return true;
    });
}

bool kfs_stat(const char *path, kfsstat *out, int *error, void *context)
{
    return guarded("stat", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names)) {
            *err = ENOENT;
            return false;
        }
        if (isMarker(names)) {
            const char *icon = iconPath();
            struct stat st;
            if (!icon || ::stat(icon, &st) != 0) {
                *err = ENOENT;
                return false;
            }
            st.st_mode = (st.st_mode & ~0777) | (st.st_mode & 0400);
            fromStat(st, out);
            return true;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks);
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        struct stat st;
        memset(&st, 0, sizeof st);
        set_stat(r.item, &st);
        fromStat(st, out);
        return true;
    });
}

int32_t kfs_read(const char *path, char *buffer, uint64_t offset, uint64_t size, int *error,
                 void *context)
{
    return guarded<int32_t>(
        "read", path, context, error, -1, [&](QELVault *vault, int *err) -> int32_t {
            QStringList names;
            if (!splitPath(path, &names)) {
                *err = ENOENT;
                return -1;
            }
            if (size > 0x7fffffff)
                size = 0x7fffffff;
            if (isMarker(names)) {
                const char *icon = iconPath();
                QFile f(icon ? QFile::decodeName(icon) : QString());
                if (!icon || !f.open(QIODevice::ReadOnly)) {
                    *err = ENOENT;
                    return -1;
                }
                if (!f.seek(qint64(offset)))
                    return 0;
                const qint64 n = f.read(buffer, qint64(size));
                if (n < 0)
                    *err = EIO;
                return n < 0 ? -1 : int32_t(n);
            }
            HeldLocks locks;
            const Resolved r = resolve(vault, names, locks);
            if (!r.item) {
                *err = r.status ? r.status : ENOENT;
                return -1;
            }
            if (r.item->GetClassID() != 1) {
                *err = EISDIR;
                return -1;
            }
            auto *file = static_cast<QELFile *>(r.item);
            // Reads of one file may run side by side; a write waits for them.
            locks.take(file, false);
            if (offset >= file->GetOriginalSize())
                return 0;
            // A copy without a header holds no content yet.
            if (!hasHeader(file))
                return 0;
            // Read-only: reading changes no date and needs no save.
            const std::shared_ptr<ReadHandle> h = acquireReadHandle(vault, file);
            if (!h) {
                QELLOG(Info) << "read called returning -1 " << QString::fromUtf8(path);
                *err = EIO;
                return -1;
            }
            const qint64 at = qint64(offset) + QELCrypto::HeaderSize;
            qint64 n = 0;
            while (n < qint64(size)) {
                const ssize_t got = ::pread(h->copy->handle(), buffer + n, size_t(size) - size_t(n),
                                            off_t(at + n));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0) {
                    if (got < 0)
                        n = -1;
                    break;
                }
                n += got;
            }
            releaseReadHandle(h);
            if (n < 0) {
                *err = EIO;
                return -1;
            }
            QELCrypto::decryptBlock(reinterpret_cast<unsigned char *>(buffer), int(n),
                                    static_cast<unsigned long long>(at), h->iv, vault->cipher,
                                    vault->key);
            return int32_t(n);
        });
}

int32_t kfs_write(const char *path, const char *data, uint64_t offset, uint64_t size, int *error,
                  void *context)
{
    return guarded<int32_t>(
        "write", path, context, error, -1, [&](QELVault *vault, int *err) -> int32_t {
            QStringList names;
            if (!splitPath(path, &names) || isMarker(names)) {
                *err = isMarker(names) ? EACCES : ENOENT;
                return -1;
            }
            if (size > 0x7fffffff)
                size = 0x7fffffff;
            HeldLocks locks;
            const Resolved r = resolve(vault, names, locks);
            if (!r.item) {
                *err = r.status ? r.status : ENOENT;
                return -1;
            }
            if (r.item->GetClassID() != 1) {
                *err = EISDIR;
                return -1;
            }
            auto *file = static_cast<QELFile *>(r.item);
            locks.take(file, true);
            if (!openForRequest(vault, file, true)) {
                QELLOG(Error) << "write called returning -1 " << QString::fromUtf8(path);
                *err = writeErrno(vault);
                return -1;
            }
            if (!file->seek(offset)) {
                *err = EIO;
                return -1;
            }
            if (size == 0)
                return 0;
            // The engine encrypts a copy of the bytes; the request's own data
            // are not changed.
            const qint64 n = file->write(const_cast<char *>(data), unsigned(size));
            // The dates and the save mark follow every write, not the close.
            file->commitChanges();
            if (n != qint64(size)) {
                QELLOG(Error) << "write returned" << n << "of" << size << QString::fromUtf8(path);
                *err = writeErrno(vault);
                return -1;
            }
            return int32_t(n);
        });
}

bool kfs_symlink(const char *path, const char *, int *error, void *context)
{
    // A vault holds files and folders only.
    return guarded("symlink", path, context, error, false, [](QELVault *, int *err) {
        *err = EPERM;
        return false;
    });
}

bool kfs_readlink(const char *path, char **, int *error, void *context)
{
    return guarded("readlink", path, context, error, false, [](QELVault *, int *err) {
        *err = EINVAL;
        return false;
    });
}

bool kfs_create(const char *path, int *error, void *context)
{
    return guarded("create", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names) || names.isEmpty()) {
            *err = names.isEmpty() ? EEXIST : EINVAL;
            return false;
        }
        if (isMarker(names)) {
            *err = EACCES;
            return false;
        }
        const QString name = names.last();
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks, {foldedPath(names, names.size() - 1)});
        if (r.status) {
            *err = r.status;
            return false;
        }
        if (r.item) {
            // An existing file stays as it is: only an explicit size change
            // empties it.
            if (r.item->GetClassID() == 1)
                return true;
            *err = EEXIST;
            return false;
        }
        if (const int bad = checkNewName(name)) {
            *err = bad;
            return false;
        }
        if (!r.parent->canAddFile()) {
            *err = EACCES;
            return false;
        }
        QELItem *item = r.parent->addFile(name);
        auto *file = qobject_cast<QELFile *>(item);
        if (!file) {
            *err = EIO;
            return false;
        }
        if (file->GetName() != name) {
            // addFile made the name unique: the name was taken after all.
            r.parent->deleteChild(file);
            *err = EEXIST;
            return false;
        }
        file->SetCreatedDate(QDateTime::currentDateTime());
        locks.take(file, true);
        // Opening the empty copy writes its header; the file stays open for
        // the writes that follow.
        if (!openForRequest(vault, file, true)) {
            const int why = writeErrno(vault);
            evictFile(file);
            locks.release(file);
            r.parent->deleteChild(file);
            *err = why;
            return false;
        }
        file->SetModifiedDate(QDateTime::currentDateTime());
        vault->setSaveNeeded();
        return true;
    });
}

bool kfs_remove(const char *path, int *error, void *context)
{
    return guarded("remove", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names) || names.isEmpty()) {
            *err = names.isEmpty() ? EISDIR : ENOENT;
            return false;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks, {foldedPath(names, names.size() - 1)});
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        if (r.item->GetClassID() != 1) {
            *err = EISDIR;
            return false;
        }
        locks.take(r.item, true);
        evictFile(static_cast<QELFile *>(r.item));
        locks.release(r.item);
        r.parent->deleteChild(r.item);
        vault->refresh(r.parent);
        vault->setSaveNeeded();
        return true;
    });
}

bool kfs_rmdir(const char *path, int *error, void *context)
{
    return guarded("rmdir", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names) || names.isEmpty()) {
            *err = names.isEmpty() ? EBUSY : ENOENT;
            return false;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks, {foldedPath(names, names.size() - 1)});
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        QELItemContainer *folder = asContainer(r.item);
        if (!folder) {
            *err = ENOTDIR;
            return false;
        }
        locks.take(folder, true);
        if (folder->getItemCount() > 0) {
            *err = ENOTEMPTY;
            return false;
        }
        locks.release(folder);
        r.parent->deleteChild(folder);
        vault->refresh(r.parent);
        vault->setSaveNeeded();
        return true;
    });
}

bool kfs_mkdir(const char *path, int *error, void *context)
{
    return guarded("mkdir", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names) || names.isEmpty()) {
            *err = names.isEmpty() ? EEXIST : EINVAL;
            return false;
        }
        if (isMarker(names)) {
            *err = EACCES;
            return false;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks, {foldedPath(names, names.size() - 1)});
        if (r.status) {
            *err = r.status;
            return false;
        }
        if (r.item) {
            *err = EEXIST;
            return false;
        }
        if (const int bad = checkNewName(names.last())) {
            *err = bad;
            return false;
        }
        QELItem *folder = r.parent->addFolder(names.last());
        if (!folder) {
            *err = EIO;
            return false;
        }
        vault->refresh(r.parent);
        vault->setSaveNeeded();
        return true;
    });
}

bool kfs_rename(const char *from, const char *to, int *error, void *context)
{
    return guarded("rename", from, context, error, false, [&](QELVault *vault, int *err) {
        QStringList fromNames, toNames;
        if (!splitPath(from, &fromNames) || !splitPath(to, &toNames)) {
            *err = ENOENT;
            return false;
        }
        if (fromNames.isEmpty() || toNames.isEmpty()) {
            *err = EBUSY;
            return false;
        }
        if (isMarker(toNames) || isMarker(fromNames)) {
            *err = EACCES;
            return false;
        }
        const QString fromParentPath = foldedPath(fromNames, fromNames.size() - 1);
        const QString toParentPath = foldedPath(toNames, toNames.size() - 1);
        QStringList writes{fromParentPath, toParentPath};
        // A move between folders holds the whole vault, so two moves in
        // opposite directions never wait for each other.
        if (fromParentPath != toParentPath)
            writes << QString();
        HeldLocks locks;
        const Resolved src = resolve(vault, fromNames, locks, writes);
        if (!src.item) {
            *err = src.status ? src.status : ENOENT;
            return false;
        }
        const Resolved dst = resolve(vault, toNames, locks, writes);
        if (dst.status) {
            *err = dst.status;
            return false;
        }
        QELItem *item = src.item;
        const QString toName = toNames.last();
        // A folder never moves into itself or below itself.
        if (asContainer(item)) {
            for (QELItem *p = dst.parent; p; p = p->parent) {
                if (p == item) {
                    QELLOG(Error) << "cannot do recursive move";
                    *err = EINVAL;
                    return false;
                }
            }
        }
        if (dst.item == item) {
            // The same item (the names differ in letter case at most).
            if (item->GetName() != toName) {
                if (const int bad = checkNewName(toName)) {
                    *err = bad;
                    return false;
                }
                item->SetName(toName);
                vault->refresh(src.parent);
                vault->setSaveNeeded();
            }
            return true;
        }
        if (const int bad = checkNewName(toName)) {
            *err = bad;
            return false;
        }
        if (dst.item) {
            const bool itemIsFolder = asContainer(item) != nullptr;
            QELItemContainer *target = asContainer(dst.item);
            if (!itemIsFolder && target) {
                *err = EISDIR;
                return false;
            }
            if (itemIsFolder && !target) {
                *err = ENOTDIR;
                return false;
            }
            if (target) {
                locks.take(target, true);
                if (target->getItemCount() > 0) {
                    *err = ENOTEMPTY;
                    return false;
                }
            }
            if (!target) {
                locks.take(dst.item, true);
                evictFile(static_cast<QELFile *>(dst.item));
            }
            locks.release(dst.item);
            dst.parent->deleteChild(dst.item);
        }
        if (src.parent == dst.parent) {
            item->SetName(toName);
        } else {
            // The moved item itself takes the new name before it joins the
            // destination, so no other child of that name is touched.
            src.parent->removeItem(item);
            item->SetName(toName);
            dst.parent->addItem(item);
            vault->refresh(dst.parent);
        }
        vault->refresh(src.parent);
        vault->setSaveNeeded();
        return true;
    });
}

bool kfs_truncate(const char *path, uint64_t size, int *error, void *context)
{
    return guarded("truncate", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names) || isMarker(names)) {
            *err = isMarker(names) ? EACCES : ENOENT;
            return false;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks);
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        if (r.item->GetClassID() != 1) {
            *err = EISDIR;
            return false;
        }
        auto *file = static_cast<QELFile *>(r.item);
        locks.take(file, true);
        if (hasHeader(file) && file->GetOriginalSize() == size)
            return true;
        // Opened for writing first: an empty copy gets its header, and the
        // new size reaches the copy whatever was opened before. The gap of a
        // grown file holds encrypted zeros.
        const bool ok = openForRequest(vault, file, true) && file->resize(size);
        file->commitChanges();
        if (!ok) {
            *err = writeErrno(vault);
            return false;
        }
        return true;
    });
}

bool kfs_chmod(const char *path, kfsmode_t, int *error, void *context)
{
    // Vault items are owner-only whatever mode is asked for.
    return guarded("chmod", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        HeldLocks locks;
        if (!splitPath(path, &names) || (!isMarker(names) && !resolve(vault, names, locks).item)) {
            *err = ENOENT;
            return false;
        }
        return true;
    });
}

bool kfs_utimes(const char *path, const kfstime *, const kfstime *mtime, int *error,
                void *context)
{
    return guarded("utimes", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names)) {
            *err = ENOENT;
            return false;
        }
        if (isMarker(names))
            return true;
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks, {foldedPath(names, names.size() - 1)});
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        // Items keep one date: the modification time. The vault's own date
        // follows its content and is not set from outside.
        if (!mtime || r.item == vault)
            return true;
        if (r.item->GetClassID() == 1) {
            locks.take(r.item, true);
            evictFile(static_cast<QELFile *>(r.item));
        }
        const qint64 ms = qint64(mtime->seconds) * 1000 + qint64(mtime->nanoseconds / 1000000);
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(ms);
        if (r.item->GetModifiedDate() != date) {
            r.item->SetOwnModifiedDate(date);
            vault->setSaveNeeded();
        }
        return true;
    });
}

bool kfs_readdir(const char *path, kfscontents *list, int *error, void *context)
{
    return guarded("readdir", path, context, error, false, [&](QELVault *vault, int *err) {
        QStringList names;
        if (!splitPath(path, &names)) {
            *err = ENOENT;
            return false;
        }
        HeldLocks locks;
        const Resolved r = resolve(vault, names, locks);
        if (!r.item) {
            *err = r.status ? r.status : ENOENT;
            return false;
        }
        QELItemContainer *folder = asContainer(r.item);
        if (!folder) {
            *err = ENOTDIR;
            return false;
        }
        locks.take(folder, false);
        kfscontents_append(list, ".");
        kfscontents_append(list, "..");
        const int count = folder->getItemCount();
        for (int i = 0; i < count; ++i) {
            if (QELItem *child = folder->getItemAt(i))
                kfscontents_append(list, child->GetName().toUtf8().constData());
        }
        return true;
    });
}

kfsfilesystem qelkfs_filesystem(const char *mountPoint, QELVault *vault)
{
    kfsfilesystem fs;
    memset(&fs, 0, sizeof fs);
    fs.statfs = kfs_statfs;
    fs.stat = kfs_stat;
    fs.read = kfs_read;
    fs.write = kfs_write;
    fs.symlink = kfs_symlink;
    fs.readlink = kfs_readlink;
    fs.create = kfs_create;
    fs.remove = kfs_remove;
    fs.rename = kfs_rename;
    fs.truncate = kfs_truncate;
    fs.chmod = kfs_chmod;
    fs.utimes = kfs_utimes;
    fs.mkdir = kfs_mkdir;
    fs.rmdir = kfs_rmdir;
    fs.readdir = kfs_readdir;
    fs.mountpoint = mountPoint;
    fs.context = vault;
    return fs;
}
