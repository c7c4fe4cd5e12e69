/*
 * Keeps each vault's list of sync peers and each peer's last-run state in encrypted container
 * files, and carries out two-way runs and change scans between a vault folder and a disk folder. A
 * run or scan holds one process-wide mutex, reads the peer list and, for each peer of this host,
 * calls preparePeer, which loads the state, takes both snapshots, applies the empty-side guard and
 * classifies the changes. A scan only counts those changes, while a run passes them to runPeer.
 * runPeer applies renames, conflicts, folders and copies in that order, hands deletions over by
 * signal instead of doing them, and then writes a new state built from the snapshots it kept
 * current. stopAllAndWait raises a generation counter that every run and scan compares with the
 * value it started from, then waits on the same mutex.
 */
#include "sync/qelsync.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cstdio>
#include <sys/stat.h>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/utils.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"
#include "sync/syncbytes.h"
#include "sync/syncclassifier.h"
#include "sync/syncfolders.h"
#include "sync/syncstatecodec.h"

namespace
{
// One run or scan at a time in the whole process.
QMutex &syncRunning()
{
    // The function-local static is built on first use, so every caller shares one mutex without
    // depending on the order in which translation units are initialised.
    static QMutex mutex;
    return mutex;
}

// Raised by stopAllAndWait; every run and scan checks it at its checkpoints.
std::atomic<int> &stopGeneration()
{
    // A queued run or scan carries the value it saw when it was queued, so any later increase
    // means a stop was asked for in the meantime.
    static std::atomic<int> generation{0};
    return generation;
}

// An empty override makes hostName() fall back to the system's name. It is guarded by hostMutex
// because a test may set it while a pool thread reads it.
QString &hostOverride()
{
    static QString name;
    return name;
}

QMutex &hostMutex()
{
    static QMutex mutex;
    return mutex;
}

// Whether the vault is still one of the vault list's (compared by address
// only, so a vault already gone is never touched). A run or scan queued on
// the thread pool checks it before it uses the vault at all.
bool stillListed(QELVault *vault)
{
    QELFileSystem *root = QELFileSystem::getInstance();
    // Compares pointers only and never dereferences the vault, so a pointer whose vault was
    // already removed is only compared here.
    for (int i = 0; i < root->getItemCount(); ++i) {
        if (root->getItemAt(i) == vault)
            return true;
    }
    return false;
}

// Peer lists and state files far beyond any real one are refused unread.
constexpr qint64 MaxPayload = 256ll * 1024 * 1024;

QString syncText(const char *text)
{
    // Looks texts up under the QELSync context, the same context a tr() call inside the class
    // would use.
    return QCoreApplication::translate("QELSync", text);
}

// Reads the whole payload of an open container.
bool readPayload(QIODevice &file, QByteArray &payload)
{
    // Counts from the current position to the end. A negative size, or one above MaxPayload (256
    // MiB), is refused before anything is read.
    const qint64 size = file.size() - file.pos();
    if (size < 0 || size > MaxPayload)
        return false;
    payload = file.read(size);
    // A short read counts as failure, so callers never decode a truncated payload.
    return payload.size() == size;
}
} // namespace

QString UuidToSyncFileName(const QUuid &id)
{
    return FileUtils::UuidToFileName(id) + QStringLiteral(".sync");
}

bool descstringsort(const QString &a, const QString &b)
{
    // Orders by length alone. Within one tree a parent is always shorter than its children, so "a"
    // (1) comes before "a/b" (3), which comes before "a/b/c" (5). Paths of equal length keep no
    // particular order, since std::sort is not stable.
    return a.length() < b.length();
}

QELSync::QELSync() : QObject(nullptr)
{
    // The hand-over crosses to the interface thread queued.
    qRegisterMetaType<QELVault *>("QELVault*");
}

QELSync::~QELSync() = default;

void QELSync::Cancel()
{
    // Only sets the flag. A run sees it at its next stopped() check, which falls between entries,
    // so a copy already under way finishes first.
    m_cancel.store(true);
}

void QELSync::setHostName(const QString &name)
{
    QMutexLocker l(&hostMutex());
    hostOverride() = name;
}

QString QELSync::hostName()
{
    {
        QMutexLocker l(&hostMutex());
        // The override is read while the lock is held. The system lookup happens after the lock is
        // released, so it never holds up setHostName.
        if (!hostOverride().isEmpty())
            return hostOverride();
    }
    return Utils::getHostName();
}

void QELSync::stopAllAndWait()
{
    // Raising the generation first makes every running or queued run and scan see a mismatch at
    // its next check. Taking the mutex then blocks until the current one has returned. The locker
    // releases at once, and later runs read the new generation, so they proceed normally.
    stopGeneration().fetch_add(1);
    QMutexLocker wait(&syncRunning());
}

// ------------------------------------------------------------------ peers

int QELSync::readSyncList(QList<QELSyncEntry> *list, QELVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    QELLOG(Debug) << "reading sync list from" << path;
    // Cleared first, so every return leaves the list either empty or fully decoded.
    list->clear();
    // No file means no peers yet, which counts as success.
    if (!QFileInfo::exists(path))
        return 0;
    QELCryptoFile file(path);
    // A fresh cipher object receives the cipher the file was written with, so a list written under
    // an older cipher still opens. The version is filled in but not checked.
    QELCipher cipher;
    unsigned int version = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipher, vault->key, &version);
    if (r != 0) {
        QELLOG(Error) << "could not read sync list" << r;
        return 1;
    }
    QByteArray payload;
    const bool ok = readPayload(file, payload);
    file.close();
    if (!ok) {
        QELLOG(Error) << "could not read sync list" << path;
        return 1;
    }
    *list = QELSyncEntry::decodeList(payload);
    return 0;
}

int QELSync::writeSyncList(QList<QELSyncEntry> list, QELVault *vault)
{
    const QString path = vault->getVaultSyncFileName();
    QELLOG(Debug) << "saving sync list to" << path;
    QELCryptoFile file(path);
    // Written with the vault's current cipher and format 1. The container replaces the old file
    // only on commit, so every failure below leaves the previous list in place.
    const int r = file.open(QIODevice::WriteOnly, vault->cipher, vault->key, 1u);
    if (r != 0) {
        QELLOG(Error) << "could not write sync list" << r;
        return 1;
    }
    const QByteArray payload = QELSyncEntry::encodeList(list);
    if (file.write(payload) != payload.size()) {
        // Drops the partial output so that the old file is kept.
        file.cancelWriting();
        QELLOG(Error) << "could not write sync list" << path;
        return 1;
    }
    if (!file.commit()) {
        QELLOG(Error) << "could not write sync list" << path;
        return 1;
    }
    return 0;
}

int QELSync::addSyncPeer(QELVault *vault, QString hostName, QString diskFolder, QString vaultFolder)
{
    QList<QELSyncEntry> list;
    if (readSyncList(&list, vault) != 0) {
        // The unreadable list stays as it is: writing a list of one peer
        // over it would lose every other pairing.
        QELLOG(Error) << "readSyncList failed";
        return 1;
    }
    // A duplicate must match all three strings. A new entry gets a fresh UUID, which later names
    // its state file.
    for (const QELSyncEntry &e : list) {
        if (e.sameStrings(hostName, diskFolder, vaultFolder))
            return 2;
    }
    list.append({QUuid::createUuid(), hostName, diskFolder, vaultFolder});
    if (writeSyncList(list, vault) != 0) {
        QELLOG(Error) << "write synclist failed";
        return 3;
    }
    return 0;
}

int QELSync::delSyncPeer(QELVault *vault, QString hostName, QString diskFolder, QString vaultFolder)
{
    QList<QELSyncEntry> list;
    if (readSyncList(&list, vault) != 0) {
        QELLOG(Error) << "readSyncList failed";
        return 1;
    }
    int found = -1;
    // The loop stops at the first match, so only one peer is removed even if more than one
    // matches.
    for (int i = 0; i < list.size() && found < 0; ++i) {
        if (list.at(i).sameStrings(hostName, diskFolder, vaultFolder))
            found = i;
    }
    if (found < 0)
        return 2;
    const QELSyncEntry entry = list.takeAt(found);
    // The peer's state file is handed to removal before the new list is written, whatever that
    // write's result turns out to be.
    FileUtils::removeDelayed(stateFilePath(vault, entry.id), false);
    QELLOG(Debug) << "remove" << hostName << diskFolder << vaultFolder;
    if (writeSyncList(list, vault) != 0) {
        QELLOG(Error) << "write synclist failed";
        return 3;
    }
    return 0;
}

// ------------------------------------------------------------------ state

QString QELSync::stateFilePath(QELVault *vault, const QUuid &id)
{
    // The vault's physical folder, a slash, then the id-based name ending in ".sync".
    return vault->getFullPhysicalVaultPath() + QLatin1Char('/') + UuidToSyncFileName(id);
}

QByteArray QELSync::encodeState(const QHash<QString, int> &state)
{
    return SyncStateCodec::encode(state);
}

bool QELSync::decodeState(const QByteArray &payload, QHash<QString, int> &state)
{
    return SyncStateCodec::decode(payload, state);
}

int QELSync::writeSyncDBList(QString path, QELVault *vault, QHash<QString, int> state)
{
    QELCryptoFile file(path);
    // Returns the open error code itself, not 1, so a caller can tell a failed open from a failed
    // write.
    const int r = file.open(QIODevice::WriteOnly, vault->cipher, vault->key, 1u);
    if (r != 0) {
        QELLOG(Error) << "could not write syncfile" << path << "error=" << r;
        return r;
    }
    const QByteArray payload = encodeState(state);
    if (file.write(payload) != payload.size()) {
        file.cancelWriting();
        QELLOG(Error) << "could not write syncfile" << path;
        return 1;
    }
    if (!file.commit()) {
        QELLOG(Error) << "could not write syncfile" << path;
        return 1;
    }
    return 0;
}

int QELSync::readSyncDBList(QString path, QELVault *vault, QHash<QString, int> &state)
{
    // Cleared first, so every return leaves the map either empty or fully decoded.
    state.clear();
    if (!QFileInfo::exists(path))
        return 0;
    QELCryptoFile file(path);
    QELCipher cipher;
    unsigned int version = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipher, vault->key, &version);
    // The container opened, so a read or decode failure is only logged. It still returns 0 with an
    // empty map, which means a damaged state file is treated like having no state.
    if (r == 0) {
        QByteArray payload;
        const bool ok = readPayload(file, payload);
        file.close();
        if (!ok || !decodeState(payload, state))
            QELLOG(Warning) << "sync state file is damaged" << path;
        return 0;
    }
    QELLOG(Error) << "opening of" << path << "failed with error" << r;
    // Only code 3, a file without the container header, leads to the plain fallback. Every other
    // code is returned as it is.
    if (r != 3)
        return r;
    // Files of early versions hold the payload without the container. They
    // carry no proof of origin: read them, and write the encrypted form next.
    QELLOG(Debug) << "trying old method";
    QFile plain(path);
    if (!plain.open(QIODevice::ReadOnly))
        return 3;
    QByteArray payload;
    const bool ok = readPayload(plain, payload);
    plain.close();
    // Clears the map explicitly on failure, so a partly decoded map is never kept. The next run's
    // writeSyncDBList stores the encrypted form.
    if (!ok || !decodeState(payload, state))
        state.clear();
    QELLOG(Warning) << "sync state file without encryption read" << path;
    return 0;
}

bool QELSync::resetSyncState(const QString &vaultFolder)
{
    QDir dir(vaultFolder);
    bool ok = true;
    const QStringList names =
        dir.entryList({QStringLiteral("*.sync")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // Goes on after a failed removal so that as many files as possible are removed. ok only
        // records that at least one stayed.
        if (!dir.remove(name)) {
            QELLOG(Error) << "could not remove sync state" << dir.filePath(name);
            ok = false;
        }
    }
    return ok;
}

// ------------------------------------------------------------------ runs

// What a run and a scan prepare for one peer.
struct QELSync::PeerWork {
    // Ready: classified and ready to run. Skip: a peer of another host. Failed: *message holds the
    // reason.
    enum Status { Ready, Skip, Failed };
    // Cleared when any path of this peer failed. It only turns the run's result to 1 and does not
    // stop the peer.
    bool ok = true;
    QELSyncEntry entry;
    QString statePath;
    // The state as read at the start. runPeer's new state copies old records from it.
    QHash<QString, int> state;
    // The vault snapshot. runPeer updates it as entries reach the vault, and the new state is
    // built from it.
    QELSnapshot vault;
    QELSnapshot disk;
    // Vault paths whose names cannot be used on the disk. Each is reported as a failure.
    QStringList skipped;
    SyncChanges changes;
    QString vaultBase;
    QString diskBase;
};

namespace
{
using Peer = QELSync::PeerWork;

QString relName(const QString &path)
{
    // With no slash, lastIndexOf gives -1 and +1 gives 0, so the whole path is returned: "a/b.txt"
    // gives "b.txt", and "b.txt" stays "b.txt".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString relParent(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "a/b/c" gives "a/b", and "c" gives an empty string, which the parent loops treat as the top.
    return slash < 0 ? QString() : path.left(slash);
}

// The first part of the run and the scan for one peer: the tests in order,
// the state, both snapshots, the guards and the classification. The message
// of a failure goes to *message.
Peer::Status preparePeer(QELVault *vault, const QELSyncEntry &entry, const QString &host,
                         const char *startText, Peer *peer, QString *message)
{
    peer->entry = entry;
    QELItemContainer *container = SyncFolders::getItemContainer(vault, entry.vaultFolder);
    if (!container) {
        QELLOG(Error) << "vault folder" << entry.vaultFolder << "not found, skipping";
        // A missing vault folder is a failure only for this host's peers. Another host's peer is
        // skipped silently because it is not run here.
        if (entry.hostName != host)
            return Peer::Skip;
        *message = syncText("The vault folder %1 was not found; the folder %2 was not "
                            "synchronized.")
                       .arg(entry.vaultFolder, entry.diskFolder);
        return Peer::Failed;
    }
    if (entry.hostName != host)
        return Peer::Skip;
    const QString start =
        QString::fromLatin1(startText).arg(entry.hostName, entry.diskFolder, entry.vaultFolder);
    vault->syncProgress(start);
    QELLOG(Debug) << start;
    peer->statePath = QELSync::stateFilePath(vault, entry.id);
    QELLOG(Debug) << peer->statePath;
    // A nonzero result means the file exists but could not be opened, since damaged content
    // already yields 0 and an empty map. The peer fails rather than run against an empty state.
    if (QELSync::readSyncDBList(peer->statePath, vault, peer->state) != 0) {
        *message = syncText("Failed to read sync state file");
        QELLOG(Error) << *message;
        return Peer::Failed;
    }
    SyncFolders::getVaultFolderInfo(QString(), &peer->vault, container, &peer->skipped);
    QELLOG(Debug) << "vault contains" << peer->vault.size() << "files";
    if (SyncFolders::getDiskFolderInfo(entry.diskFolder, &peer->disk) != 0) {
        QELLOG(Debug) << "getFolderInfo failed";
        // Most likely a drive that is not connected: this peer waits, the
        // others go on.
        *message = syncText("The disk folder %1 was not found; it was not synchronized.")
                       .arg(entry.diskFolder);
        return Peer::Failed;
    }
    QELLOG(Debug) << "disk contains" << peer->disk.size() << "files";
    // A side that is suddenly empty is far more likely a drive that is not
    // connected (or an index not read) than a wish to delete everything.
    if (!peer->state.isEmpty() && (peer->vault.isEmpty() || peer->disk.isEmpty())) {
        *message = peer->disk.isEmpty()
                       ? syncText("The disk folder %1 is empty, but it held synchronized files "
                                  "before. Nothing was changed; check that the right drive is "
                                  "connected.")
                             .arg(entry.diskFolder)
                       : syncText("The vault folder %1 is empty, but it held synchronized files "
                                  "before. Nothing was changed.")
                             .arg(entry.vaultFolder);
        return Peer::Failed;
    }
    peer->changes = SyncClassifier::classify(peer->vault, peer->disk, peer->state);
    // Unusable vault names are added to the plan's skipped list so that runPeer reports each one.
    for (const QString &p : qAsConst(peer->skipped))
        peer->changes.skipped.append(
            syncText("%1: the name cannot be used on the disk; it was not synchronized").arg(p));
    // Both bases end in '/', so base + rel builds a full path without a doubled slash: "Docs"
    // becomes "Docs/", and "Docs/" stays as it is.
    peer->vaultBase = entry.vaultFolder.endsWith(QLatin1Char('/'))
                          ? entry.vaultFolder
                          : entry.vaultFolder + QLatin1Char('/');
    peer->diskBase = entry.diskFolder.endsWith(QLatin1Char('/'))
                         ? entry.diskFolder
                         : entry.diskFolder + QLatin1Char('/');
    return Peer::Ready;
}

QELFolderEntry diskEntry(const QString &rel, const QString &path)
{
    const QFileInfo info(path);
    QELFolderEntry e;
    e.path = rel;
    // The link test comes first and a link is never a folder, so a link to a folder is not treated
    // as a folder. A folder's size is 0.
    e.isLink = info.isSymLink();
    e.isDir = !e.isLink && info.isDir();
    e.lastModified = info.lastModified();
    e.size = e.isDir ? 0 : info.size();
    return e;
}

QELFolderEntry vaultEntry(const QString &rel, QELItem *item)
{
    QELFolderEntry e;
    e.path = rel;
    // Class id 1 is treated as a file, and every other class as a folder.
    e.isDir = item->GetClassID() != 1;
    e.lastModified = item->GetModifiedDate();
    e.size = qint64(item->GetCurrentSize());
    return e;
}

// Renames a disk entry whose name changes only in letter case. On a disk
// that ignores letter case both names are the same entry, which rename(2)
// handles; any other existing target is never replaced.
bool renameOnDisk(const QString &from, const QString &to)
{
    struct stat a {
    };
    struct stat b {
    };
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // lstat, not stat, so a symlink is compared as itself rather than as its target.
    if (::lstat(f.constData(), &a) != 0)
        return false;
    // An existing target is accepted only when it has the source's device and inode. On a disk
    // that ignores letter case, "Foo.txt" to "foo.txt" proceeds. On a case-sensitive disk, a
    // separate existing "foo.txt" makes the call return false.
    if (::lstat(t.constData(), &b) == 0 && (a.st_dev != b.st_dev || a.st_ino != b.st_ino))
        return false;
    return ::rename(f.constData(), t.constData()) == 0;
}

// "name (conflict host 2026-12-14 101500).ext", free on both sides.
QString conflictName(QELVault *vault, const Peer &peer, const QString &rel)
{
    const QString name = relName(rel);
    const QString parent = relParent(rel);
    // The extension starts at the last dot: "report.tar.gz" gives stem "report.tar" and ext ".gz".
    // A dot at index 0, as in ".bashrc", or no dot at all leaves the whole name as the stem.
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        dot = name.length();
    const QString stem = name.left(dot);
    const QString ext = name.mid(dot);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss"));
    // The first candidate has no number, then " 2", " 3" and so on. A name must be free on the
    // disk (including a dangling link), in the vault and in the disk snapshot. The loop has no
    // upper bound and ends at the first free name.
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("%1 (conflict %2 %3%4)%5")
                                .arg(stem, QELSync::hostName(), stamp,
                                     n == 1 ? QString() : QStringLiteral(" %1").arg(n), ext);
        const QString r = parent.isEmpty() ? candidate : parent + QLatin1Char('/') + candidate;
        const QFileInfo onDisk(peer.diskBase + r);
        if (!onDisk.exists() && !onDisk.isSymLink() &&
            !SyncFolders::getItem(vault, peer.vaultBase + r) && !peer.disk.contains(r))
            return r;
    }
}
} // namespace

bool QELSync::checkpoint() const
{
    return !m_cancel.load();
}

void QELSync::pause()
{
    // Zero or less turns the pause off.
    if (m_pause > 0)
        Utils::sleepWithEvents(m_pause);
}

void QELSync::fail(QELVault *vault, const QString &text)
{
    // Each failure is kept for syncFinished and failures(), shown through the vault's progress and
    // logged.
    m_failures.append(text);
    vault->syncProgress(text);
    QELLOG(Error) << text;
}

int QELSync::syncFolders(QELVault *vault, int queued)
{
    // The mutex comes before everything else, so a queued run waits here until any other run or
    // scan has ended.
    QMutexLocker running(&syncRunning());
    m_failures.clear();
    // A negative queued means "now". For example, a run queued at generation 4 after a stop that
    // raised it to 5 sees 5 != 4 and returns 1 before touching the vault.
    const int generation = queued < 0 ? stopGeneration().load() : queued;
    auto stopped = [&] { return m_cancel.load() || stopGeneration().load() != generation; };
    // Every return of this method goes through finish, so syncFinished is emitted once per call.
    auto finish = [&](int result) {
        emit syncFinished(result, m_failures);
        return result;
    };
    // Checked before any use of the vault, because the vault may have been removed while the run
    // waited.
    if (stopped() || !stillListed(vault)) {
        m_failures.append(syncText("Synchronization was stopped."));
        return finish(1);
    }
    vault->syncProgress(syncText("Starting..."));
    if (!vault->isLoaded()) {
        fail(vault, syncText("The vault is not open; nothing was synchronized."));
        return finish(1);
    }
    QList<QELSyncEntry> peers;
    if (readSyncList(&peers, vault) != 0) {
        QELLOG(Error) << "readSyncList failed";
        fail(vault, syncText("The list of synchronization folders could not be read."));
        return finish(1);
    }
    if (peers.isEmpty()) {
        vault->syncProgress(syncText("No synchronization peers defined."));
        vault->syncProgress(QStringLiteral("Done"));
        return finish(0);
    }
    // Read once, so every peer of this run is compared with the same name.
    const QString host = hostName();
    int result = 0;
    for (const QELSyncEntry &entry : qAsConst(peers)) {
        if (stopped())
            return finish(1);
        Peer peer;
        QString message;
        Peer::Status status;
        try {
            status = preparePeer(vault, entry, host, "Starting synchronization on %1 %2 to %3",
                                 &peer, &message);
        } catch (const QELException &e) {
            status = Peer::Failed;
            message = e.message();
        }
        if (status == Peer::Skip)
            continue;
        // A failed peer is recorded and makes the result 1, but the remaining peers still run.
        if (status == Peer::Failed) {
            fail(vault, message);
            result = 1;
            continue;
        }
        bool carriedOn = true;
        try {
            // False only when stopped() became true. A failed path only clears peer.ok.
            carriedOn = runPeer(vault, peer, stopped);
        } catch (const QELException &e) {
            // The engine gave up on this peer (a lock not had in time, say):
            // its state stays as it was, so the next run finds the same.
            fail(vault, e.message());
            peer.ok = false;
        } catch (const std::exception &e) {
            fail(vault, QString::fromLocal8Bit(e.what()));
            peer.ok = false;
        }
        if (!carriedOn)
            return finish(1); // cancelled: no hand-over, the state unchanged
        if (!peer.ok)
            result = 1;
    }
    return finish(result);
}

bool QELSync::runPeer(QELVault *vault, PeerWork &peer, const std::function<bool()> &stopped)
{
    SyncChanges &c = peer.changes;
    QELSnapshot &V = peer.vault; // kept up to date with what reached the vault
    QELSnapshot &D = peer.disk;  // and with what reached the disk
    const QString &diskRoot = peer.entry.diskFolder;
    // Records the failure and marks the peer, but the caller continues with the next entry.
    auto failPath = [&](const QString &text) {
        fail(vault, text);
        peer.ok = false;
    };
    for (const QString &s : qAsConst(c.skipped))
        failPath(s);

    // Letter-case renames first: the classification counted on them.
    for (const SyncChanges::Rename &r : qAsConst(c.renames)) {
        bool done = false;
        if (r.inVault) {
            QELItem *item = SyncFolders::getItem(vault, peer.vaultBase + r.from);
            auto *parent = item ? qobject_cast<QELItemContainer *>(item->parent) : nullptr;
            if (item && parent) {
                // A lock not obtained in time ends this peer through the exception caught in
                // syncFolders.
                TryLocker guard(parent, true, TryLocker::DefaultTimeout);
                item->SetName(relName(r.to));
                // The rename lives only in memory until the vault is saved, so a save is flagged
                // and the parent's view is refreshed.
                vault->setSaveNeeded();
                vault->refresh(parent);
                done = true;
            }
        } else {
            // An empty result means safeDiskPath refused the relative path, and the rename then
            // counts as failed.
            const QString from = SyncFolders::safeDiskPath(diskRoot, r.from);
            const QString to = SyncFolders::safeDiskPath(diskRoot, r.to);
            done = !from.isEmpty() && !to.isEmpty() && renameOnDisk(from, to);
        }
        if (!done) {
            // The rest of the plan assumed the rename: leave this peer alone.
            failPath(syncText("%1 could not be renamed to %2; the folder %3 was not "
                              "synchronized.")
                         .arg(r.from, r.to, diskRoot));
            // Returning true (not stopped) before the state is written leaves this peer's state
            // file as it was, while the run goes on with the next peer.
            return true;
        }
        vault->syncProgress(QStringLiteral("Rename %1 to %2").arg(r.from, r.to));
    }

    // Edited on both sides: the older copy is kept under a conflict name.
    for (const SyncChanges::Conflict &k : qAsConst(c.conflicts)) {
        if (stopped())
            return false;
        const QString rel = k.vault.path;
        const QString other = conflictName(vault, peer, rel);
        const QString disk = SyncFolders::safeDiskPath(diskRoot, rel);
        const QString otherDisk = SyncFolders::safeDiskPath(diskRoot, other);
        bool ok = !disk.isEmpty() && !otherDisk.isEmpty();
        try {
            // When the disk is newer, the vault copy is written to the disk under the conflict
            // name, that copy is stored in the vault under the same name, and the disk copy then
            // replaces the vault item. Otherwise the disk file is renamed, stored in the vault
            // under the conflict name, and the vault copy is written to the disk under the
            // original name. The && chain stops at the first failed step.
            if (ok && k.diskNewer) {
                // The vault's copy goes out under the conflict name, then in
                // again beside the disk's, which takes the name.
                ok = SyncFolders::decryptVaultItem(vault, peer.vaultBase + rel, otherDisk) == 0 &&
                     SyncFolders::encryptVaultItem(vault, peer.vaultBase + other, otherDisk) == 0 &&
                     SyncFolders::encryptVaultItem(vault, peer.vaultBase + rel, disk) == 0;
            } else if (ok) {
                ok = QFile::rename(disk, otherDisk) &&
                     SyncFolders::encryptVaultItem(vault, peer.vaultBase + other, otherDisk) == 0 &&
                     SyncFolders::decryptVaultItem(vault, peer.vaultBase + rel, disk) == 0;
            }
        } catch (const QELException &e) {
            ok = false;
            QELLOG(Error) << e.message();
        }
        if (ok) {
            vault->syncProgress(syncText("%1 was changed on both sides; the older copy was kept "
                                         "as %2")
                                    .arg(rel, other));
        } else {
            failPath(syncText("%1 was changed on both sides and could not be synchronized; "
                              "neither copy was replaced.")
                         .arg(rel));
        }
        // Both names are re-read into both snapshots whatever the outcome, so the new state
        // reflects what really exists. A path now gone from the disk is dropped from D.
        for (const QString &p : {rel, other}) {
            if (QELItem *item = SyncFolders::getItem(vault, peer.vaultBase + p))
                V.insert(p, vaultEntry(p, item));
            const QString path = peer.diskBase + p;
            if (QFileInfo::exists(path))
                D.insert(p, diskEntry(p, path));
            else
                D.remove(p);
        }
        pause();
    }

    // Folders on the disk, then in the vault, parents first.
    QStringList dirs;
    for (auto it = c.toDisk.cbegin(); it != c.toDisk.cend(); ++it) {
        if (it->isDir)
            dirs.append(it.key());
    }
    // Shortest first, so each parent is made before its children.
    std::sort(dirs.begin(), dirs.end(), descstringsort);
    for (const QString &rel : qAsConst(dirs)) {
        const QString path = SyncFolders::safeDiskPath(diskRoot, rel);
        QELLOG(Debug) << "need to make path on disk" << peer.diskBase + rel;
        // QDir::mkpath succeeds for a path that already exists, so a folder that turns out to be a
        // symlink is checked separately and counts as failed.
        if (path.isEmpty() || !QDir().mkpath(path) || QFileInfo(path).isSymLink()) {
            failPath(
                syncText("The folder %1 could not be made on the disk.").arg(peer.diskBase + rel));
            continue;
        }
        // Added to D so that the new state records the folder.
        D.insert(rel, diskEntry(rel, path));
    }
    dirs.clear();
    for (auto it = c.toVault.cbegin(); it != c.toVault.cend(); ++it) {
        if (it->isDir)
            dirs.append(it.key());
    }
    std::sort(dirs.begin(), dirs.end(), descstringsort);
    for (const QString &rel : qAsConst(dirs)) {
        const QString path = peer.vaultBase + rel;
        QELLOG(Debug) << "need to make path in vault" << path;
        try {
            // A refused path, a nonzero result and an exception all reach the same failure
            // message. Only success takes the continue.
            if (SyncFolders::isSafeRelativePath(rel) &&
                SyncFolders::createVaultFolder(vault, path) == 0) {
                if (QELItem *item = SyncFolders::getItem(vault, path))
                    V.insert(rel, vaultEntry(rel, item));
                continue;
            }
        } catch (const QELException &e) {
            QELLOG(Error) << e.message();
        }
        failPath(syncText("The folder %1 could not be made in the vault.").arg(path));
    }

    // Files to the disk.
    int percent = 0;
    // Integer steps: with a weight of 300 and two files of 50 each, percent becomes 16 and then
    // 32, so the total can end below 100. Nothing is reported when totalWeight is 0.
    auto step = [&](qint64 size) {
        if (c.totalWeight > 0) {
            percent += int(size * 100 / c.totalWeight);
            emit syncProgress(percent);
        }
    };
    for (auto it = c.toDisk.cbegin(); it != c.toDisk.cend(); ++it) {
        if (stopped())
            return false;
        if (it->isDir)
            continue;
        const QString rel = it.key();
        const QString vaultPath = peer.vaultBase + rel;
        const QString disk = SyncFolders::safeDiskPath(diskRoot, rel);
        QELLOG(Debug) << "need to copy" << vaultPath << "to disk" << peer.diskBase + rel;
        vault->syncProgress(
            QStringLiteral("Copy %1 from vault to disk %2").arg(vaultPath, peer.diskBase + rel));
        bool ok = false;
        QString reason;
        if (!disk.isEmpty()) {
            try {
                // The parent of the full disk path. mkpath's result is not checked, and a missing
                // folder shows up as a failed decrypt.
                const QString parent = relParent(disk);
                if (!QFileInfo(parent).isDir())
                    QDir().mkpath(parent);
                ok = SyncFolders::decryptVaultItem(vault, vaultPath, disk) == 0;
            } catch (const QELException &e) {
                reason = e.message();
            }
        }
        // The copy counts only when the call succeeded and a file exists at the path afterwards.
        if (ok && QFileInfo(disk).isFile())
            D.insert(rel, diskEntry(rel, disk));
        else
            failPath(syncText("%1 could not be copied to the disk. %2")
                         .arg(vaultPath, reason)
                         .trimmed());
        step(it->size);
        pause();
    }

    // Files into the vault.
    for (auto it = c.toVault.cbegin(); it != c.toVault.cend(); ++it) {
        if (stopped())
            return false;
        if (it->isDir)
            continue;
        const QString rel = it.key();
        const QString vaultPath = peer.vaultBase + rel;
        const QString disk = peer.diskBase + rel;
        QELLOG(Debug) << "need to copy" << disk << "to vault" << vaultPath;
        step(it->size);
        vault->syncProgress(QStringLiteral("Copy %1 from disk to vault %2").arg(disk, vaultPath));
        bool ok = false;
        QString reason;
        try {
            if (SyncFolders::isSafeRelativePath(rel)) {
                // A parent folder that is not in the vault (deleted there
                // while this file changed on the disk) is made again.
                const QStringList names = rel.split(QLatin1Char('/'));
                QString at = peer.vaultBase;
                // For "a/b/c.txt" the names are a, b and c.txt. The loop checks base+"a" and
                // base+"a/b" and makes any that are missing. createVaultFolder's result is not
                // checked, so a failure there shows up when encryptVaultItem fails.
                for (int i = 0; i + 1 < names.size(); ++i) {
                    at += names.at(i);
                    if (!SyncFolders::getItem(vault, at))
                        SyncFolders::createVaultFolder(vault, at);
                    at += QLatin1Char('/');
                }
                ok = SyncFolders::encryptVaultItem(vault, vaultPath, disk) == 0;
            }
        } catch (const QELException &e) {
            reason = e.message();
        }
        // Even a successful call counts as failed when the item cannot be found afterwards.
        QELItem *item = ok ? SyncFolders::getItem(vault, vaultPath) : nullptr;
        if (item) {
            V.insert(rel, vaultEntry(rel, item));
            // The parents are re-read so that V holds their current values after the new file went
            // in.
            for (QString p = relParent(rel); !p.isEmpty(); p = relParent(p)) {
                if (QELItem *folder = SyncFolders::getItem(vault, peer.vaultBase + p))
                    V.insert(p, vaultEntry(p, folder));
            }
        } else {
            failPath(
                syncText("%1 could not be copied into the vault. %2").arg(disk, reason).trimmed());
        }
        pause();
    }

    // The deletions, handed over for the user to confirm, deepest first.
    QStringList fromVault;
    QStringList fromDisk;
    QStringList rels = c.delFromVault.keys();
    std::sort(rels.begin(), rels.end(), stringsort);
    // Nothing is deleted here. Only full paths are collected, with a stop check and a pause for
    // each entry.
    for (const QString &rel : qAsConst(rels)) {
        if (stopped())
            return false;
        fromVault.append(peer.vaultBase + rel);
        QELLOG(Debug) << "delete from vault" << peer.vaultBase + rel;
        pause();
    }
    rels = c.delFromDisk.keys();
    std::sort(rels.begin(), rels.end(), stringsort);
    for (const QString &rel : qAsConst(rels)) {
        if (stopped())
            return false;
        const QString path = SyncFolders::safeDiskPath(diskRoot, rel);
        // A disk path refused by safeDiskPath is left out of the hand-over without a failure
        // message.
        if (path.isEmpty())
            continue;
        QELLOG(Debug) << "delete from disk" << path;
        fromDisk.append(path);
        pause();
    }
    // Emitted once per peer, even when both lists are empty, and before the state is written. The
    // receiver asks the user.
    emit syncItemRemove(vault, c.totalWeight, fromVault, fromDisk);

    // The new state: what is confirmed present on both sides, with its time;
    // a path on both sides that is still out of step, or left alone, keeps
    // its old record.
    QHash<QString, int> state;
    // A file with 1000 seconds on both sides is stored as 1000. If the disk shows 1002, the file
    // is still out of step and keeps its old record, if it had one. Folders on both sides get 0. A
    // file on one side and a folder on the other gets no record. A path to be deleted from the
    // vault gets none either.
    for (auto it = V.cbegin(); it != V.cend(); ++it) {
        const QString &rel = it.key();
        if (c.delFromVault.contains(rel))
            continue;
        auto d = D.constFind(rel);
        // A path missing from the disk, or a link there, keeps its old record only when the
        // classifier listed it in keepState.
        if (d == D.cend() || d->isLink) {
            if (c.keepState.contains(rel) && peer.state.contains(rel))
                state.insert(rel, peer.state.value(rel));
            continue;
        }
        if (it->isDir && d->isDir) {
            state.insert(rel, 0);
        } else if (!it->isDir && !d->isDir) {
            // Compared in whole seconds. The value is stored as an unsigned 32-bit number held in
            // an int, as the header describes.
            if (it->seconds() == d->seconds())
                state.insert(rel, int(quint32(it->seconds())));
            else if (peer.state.contains(rel))
                state.insert(rel, peer.state.value(rel));
        }
    }
    // Paths in keepState that are absent from V also keep their old record, unless a deletion on
    // either side is pending for them.
    for (const QString &rel : qAsConst(c.keepState)) {
        if (!state.contains(rel) && peer.state.contains(rel) && !c.delFromVault.contains(rel) &&
            !c.delFromDisk.contains(rel))
            state.insert(rel, peer.state.value(rel));
    }
    // A failed state write marks the peer failed but is not a stop, so the run goes on.
    if (writeSyncDBList(peer.statePath, vault, state) != 0) {
        fail(vault, syncText("Failed to write sync state file"));
        peer.ok = false;
    }
    return true;
}

int QELSync::generation()
{
    // The value a caller keeps when it queues a run or scan and later passes back as queued.
    return stopGeneration().load();
}

int QELSync::scanVault(QELVault *vault, QList<int> *counts, int queued)
{
    // Takes the same mutex as a run, so a scan never overlaps a run.
    QMutexLocker running(&syncRunning());
    const int generation = queued < 0 ? stopGeneration().load() : queued;
    // A scan has no cancel flag of its own, so only the generation can stop it.
    if (stopGeneration().load() != generation || !stillListed(vault))
        return 1; // stopped while it waited: the vault may be gone
    if (!vault->isLoaded()) {
        QELLOG(Error) << "scan of a vault that is not loaded refused";
        return 1;
    }
    QList<QELSyncEntry> peers;
    if (readSyncList(&peers, vault) != 0) {
        QELLOG(Error) << "readSyncList failed";
        return 1;
    }
    const QString host = hostName();
    int result = 0;
    for (const QELSyncEntry &entry : qAsConst(peers)) {
        if (stopGeneration().load() != generation)
            return 1;
        Peer peer;
        QString message;
        Peer::Status status;
        try {
            status =
                preparePeer(vault, entry, host, "Starting scan on %1 %2 to %3", &peer, &message);
        } catch (const QELException &e) {
            QELLOG(Error) << e.message();
            return 1;
        }
        if (status == Peer::Skip)
            continue;
        if (status == Peer::Failed) {
            // Shown through the vault's progress only, since a static scan keeps no failure list.
            vault->syncProgress(message);
            result = 1;
            continue;
        }
        const SyncChanges &c = peer.changes;
        QELLOG(Debug) << "toDisk" << c.toDisk.size();
        QELLOG(Debug) << "toVault" << c.toVault.size();
        QELLOG(Debug) << "delFromVault" << c.delFromVault.size();
        QELLOG(Debug) << "delFromDisk" << c.delFromDisk.size();
        QELLOG(Debug) << "total changes" << c.count();
        // Appended only for Ready peers, so the counts follow this host's prepared peers, not the
        // whole peer list.
        if (counts)
            counts->append(c.count());
        // The vault receives one call per Ready peer, with that peer's total number of changes.
        vault->SyncItemScan(c.count());
    }
    return result;
}
