#pragma once
// An in-memory file system behind the loopback file-system callbacks, for
// tests of the NFS server. Its callbacks run on the server thread; the test
// reads and changes the tree from its own thread through the locked methods.

#include "drive/kfs.h"

#include <QByteArray>
#include <QMap>
#include <mutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class MemoryFs
{
public:
    struct Node {
        bool folder = false;
        kfsmode_t mode = kfsmode_from_unix(0644);
        QByteArray data;
        kfstime atime{};
        kfstime mtime{};
        kfstime ctime{};
    };

    MemoryFs();

    // The record to mount; the mount point text must outlive kfs_mount.
    kfsfilesystem record(const char *mountPoint);

    // Tree access for the test (paths as the callbacks see them: "/a/b").
    bool exists(const QString &path) const;
    bool isFolder(const QString &path) const;
    QByteArray contents(const QString &path) const;
    Node node(const QString &path) const;
    void addFile(const QString &path, const QByteArray &data);
    void addFolder(const QString &path);
    QStringList paths() const;

    // Failure injection: the named callback ("truncate", "chmod", ...) fails
    // with the errno value (0 stops failing).
    void failWith(const QString &callback, int error);
    // Number of calls of a callback so far.
    int calls(const QString &callback) const;
    // Runs inside the stat callback before it answers (for blocking tests).
    void setStatHook(std::function<void(const char *path)> hook);

    // The callbacks.
    static bool cbStatfs(const char *path, kfsstatfs *out, int *error, void *context);
    static bool cbStat(const char *path, kfsstat *out, int *error, void *context);
    static int32_t cbRead(const char *path, char *buffer, uint64_t offset, uint64_t size,
                          int *error, void *context);
    static int32_t cbWrite(const char *path, const char *data, uint64_t offset, uint64_t size,
                           int *error, void *context);
    static bool cbCreate(const char *path, int *error, void *context);
    static bool cbRemove(const char *path, int *error, void *context);
    static bool cbRename(const char *from, const char *to, int *error, void *context);
    static bool cbTruncate(const char *path, uint64_t size, int *error, void *context);
    static bool cbChmod(const char *path, kfsmode_t mode, int *error, void *context);
    static bool cbUtimes(const char *path, const kfstime *atime, const kfstime *mtime,
                         int *error, void *context);
    static bool cbMkdir(const char *path, int *error, void *context);
    static bool cbRmdir(const char *path, int *error, void *context);
    static bool cbReaddir(const char *path, kfscontents *list, int *error, void *context);

private:
    bool enter(const char *callback, int *error); // counts the call, injects failures
    static QString parentOf(const QString &path);
    static kfstime now();

    mutable std::mutex m_lock; // a standard mutex, so thread checkers see it
    QMap<QString, Node> m_nodes;
    QMap<QString, int> m_fail;
    QMap<QString, int> m_calls;
    std::function<void(const char *)> m_statHook;
};
