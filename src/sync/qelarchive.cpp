/*
 * Compares a vault folder with its archive and, on a run, brings the archive up to date: new or
 * changed files are copied, and files gone from the vault have their current copy rotated into
 * revision 1. compareAndRun gets both listings from getDiskFolderInfo and sorts the entries into
 * copies and removals. It then either reports the pending count (a scan) or carries the work out
 * through archiveFile and rotate (a run). A file-scope set of running vault ids, guarded by a
 * mutex and a wait condition, lets RunGuard refuse a second concurrent run on one vault. The same
 * set lets waitForVault and waitForAll block until runs end.
 */
#include "qelarchive.h"

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "engine/qelvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>

#include <cstdio>

namespace
{

// runningVaults and runsChanged are only used with runsMutex held.
QMutex runsMutex;
QWaitCondition runsChanged;
QSet<QUuid> runningVaults;
QELArchive::CopyFunction copyFunction;

// Holds a vault's place among the running scans and runs.
class RunGuard
{
public:
    explicit RunGuard(const QUuid &id) : m_id(id)
    {
        QMutexLocker lock(&runsMutex);
        // Only the guard that inserted the id removes it, so a Busy caller's guard leaves the
        // running guard's entry alone.
        m_owned = !runningVaults.contains(id);
        if (m_owned)
            runningVaults.insert(id);
    }
    ~RunGuard()
    {
        if (!m_owned)
            return;
        QMutexLocker lock(&runsMutex);
        runningVaults.remove(m_id);
        // Wakes every waiter; each one rechecks its own condition in its loop.
        runsChanged.wakeAll();
    }
    bool owned() const { return m_owned; }

private:
    QUuid m_id;
    bool m_owned = false;
};

QString revision(const QString &path, int n)
{
    return path + QLatin1Char('.') + QString::number(n);
}

bool exists(const QString &path)
{
    // A dangling link reports exists() as false, so isSymLink is checked too; a broken link still
    // blocks a rename onto its name.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// rename(2) that never replaces: the target must not exist.
bool renameFresh(const QString &from, const QString &to)
{
    // rename(2) replaces an existing target, so the target is checked first.
    if (exists(to))
        return false;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QELArchive::Target QELArchive::targetOf(QELVault *vault)
{
    Target t;
    if (!vault)
        return t;
    t.id = vault->GetId();
    t.vaultFolder = vault->getFullPhysicalVaultPath();
    t.loaded = vault->isLoaded();
    t.report = [vault](int n) { vault->ArchiveItemScan(n); };
    return t;
}

void QELArchive::setCopyFunction(CopyFunction copy)
{
    copyFunction = std::move(copy);
}

int QELArchive::getDiskFolderInfo(const QString &folder, QHash<QString, QELFolderEntry> *list)
{
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return 1;
    // Example: root /v has an absolute path of length 2, so a prefix of 3 turns /v/a/b into a/b.
    const int prefix = root.absolutePath().size() + 1;
    QStringList stack{root.absolutePath()};
    // The walk is depth-first over an explicit stack of folders still to list.
    while (!stack.isEmpty()) {
        const QDir dir(stack.takeLast());
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &info : entries) {
            // A link is not part of the vault's own tree: never followed.
            if (info.isSymLink())
                continue;
            QELFolderEntry e;
            e.path = info.absoluteFilePath().mid(prefix);
            e.lastModified = info.lastModified();
            e.size = info.size();
            e.isDir = info.isDir();
            if (e.isDir) {
                list->insert(e.path, e);
                stack.append(info.absoluteFilePath());
            } else if (info.suffix().isEmpty()) {
                list->insert(e.path, e);
            }
        }
    }
    return 0;
}

int QELArchive::rotate(const QString &path)
{
    // Example for path f: f.5 is deleted, then f.4 goes to f.5 and so on down to f.1 to f.2, then
    // f goes to f.1; working from the top frees each target name before it is used.
    const QString oldest = revision(path, 5);
    if (exists(oldest))
        QFile::remove(oldest);
    for (int n = 4; n >= 1; --n) {
        const QString from = revision(path, n);
        // A failed rename leaves its source in place, so the renames below it find their target
        // taken and fail too.
        if (exists(from) && !renameFresh(from, revision(path, n + 1)))
            QELLOG(Error) << "error during rename of " << from;
    }
    if (exists(path) && !renameFresh(path, revision(path, 1)))
        QELLOG(Error) << "error during rename of " << path;
    return 0;
}

bool QELArchive::archiveFile(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    // A .part file left by an earlier run is dropped first.
    QFile::remove(part);
    const QFileInfo before(source);
    const bool copied = copyFunction ? copyFunction(source, part) : FileUtils::copy(source, part);
    const QFileInfo after(source);
    const QFileInfo result(part);
    // A copy made while the file was being written is not kept: the next
    // run takes the file again.
    const bool whole = copied && result.isFile() && result.size() == before.size() &&
                       after.size() == before.size() &&
                       after.lastModified() == before.lastModified();
    if (!whole) {
        QFile::remove(part);
        QELLOG(Error) << "archive copy failed of" << source;
        return false;
    }
    // The copy carries the vault file's time: a later change of the file is a
    // later time, and a restore gives the item the time of that version.
    FileUtils::setModificationTime(part, before.lastModified());
    rotate(target);
    if (exists(target)) {
        // The current copy could not become revision 1: keep it, and the file
        // stays pending.
        QFile::remove(part);
        QELLOG(Error) << "current copy kept, archive of" << source << "left for a later run";
        return false;
    }
    if (!renameFresh(part, target)) {
        QFile::remove(part);
        QELLOG(Error) << "archive copy not moved into place:" << target;
        return false;
    }
    return true;
}

int QELArchive::compareAndRun(const Target &target, const QString &backupPath, bool run)
{
    QELLOG(Debug) << (run ? "Starting Archive on path" : "Starting Archive Scan on path")
                  << backupPath;
    // The vault's folder under the backup location is named by its braced id string and must
    // already exist; only archive/ inside it is created here.
    const QString vaultBackup = backupPath + QLatin1Char('/') + target.id.toString();
    if (backupPath.isEmpty() || target.id.isNull() || !QFileInfo(vaultBackup).isDir())
        return NoBackupFolder;
    if (!target.loaded)
        return NotLoaded;
    // The guard is taken after the cheap checks and holds the vault's place until the function
    // returns, on any path.
    RunGuard guard(target.id);
    if (!guard.owned()) {
        QELLOG(Debug) << "archive of" << target.id.toString() << "already running, skipped";
        return Busy;
    }

    QString vaultFolder = target.vaultFolder;
    // The trailing slash lets vaultFolder plus a relative path form a file path.
    if (!vaultFolder.endsWith(QLatin1Char('/')))
        vaultFolder += QLatin1Char('/');
    const QString archive = vaultBackup + QStringLiteral("/archive/");
    FileUtils::makePath(archive);

    QHash<QString, QELFolderEntry> archived;
    QHash<QString, QELFolderEntry> current;
    if (getDiskFolderInfo(archive, &archived) != 0) {
        QELLOG(Error) << "Failed to get backup list";
        return ArchiveUnlisted;
    }
    if (target.vaultFolder.isEmpty() || getDiskFolderInfo(vaultFolder, &current) != 0) {
        QELLOG(Error) << "Failed to get vault list";
        return VaultUnlisted;
    }

    QList<QELFolderEntry> toCopy;
    QList<QELFolderEntry> toRemove;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        const QELFolderEntry &v = it.value();
        auto a = archived.find(v.path);
        if (a == archived.end()) {
            toCopy.append(v);
            continue;
        }
        // Times are compared in whole seconds, and archiveFile stamps each copy with the source's
        // time, so an unchanged file matches. An archived copy that is newer than the vault file
        // and the same size is not copied again. Folders match on path alone.
        if (!a->isDir && !v.isDir && (a->seconds() < v.seconds() || a->size != v.size)) {
            QELLOG(Debug) << v.path << "changed in vault"
                          << "v=" << v.lastModified.toString(Qt::TextDate)
                          << "d=" << a->lastModified.toString(Qt::TextDate);
            toCopy.append(v);
        }
        // Matched entries are erased, so whatever stays in archived has vanished from the vault.
        archived.erase(a);
    }
    for (const QELFolderEntry &a : qAsConst(archived))
        if (!a.isDir)
            toRemove.append(a);

    // Example: 3 new files, 1 changed file and 2 vanished files give a total of 6.
    const int total = toCopy.size() + toRemove.size();
    if (!run) {
        if (target.report)
            target.report(total);
        QELLOG(Debug) << "Archive scan done" << total;
        return Done;
    }

    // Folders are made first, so every file copy below has its parent in place.
    for (const QELFolderEntry &e : qAsConst(toCopy)) {
        if (!e.isDir)
            continue;
        QELLOG(Debug) << "need to make path on disk" << archive + e.path;
        FileUtils::makePath(archive + e.path);
        if (target.report)
            target.report(-1);
    }
    for (const QELFolderEntry &e : qAsConst(toCopy)) {
        if (e.isDir)
            continue;
        const QString to = archive + e.path;
        QELLOG(Debug) << "need to copy" << vaultFolder + e.path << "to disk" << to;
        // A failed copy is not reported, so it stays in the pending count for a later scan.
        if (archiveFile(vaultFolder + e.path, to) && target.report)
            target.report(-1);
    }
    for (const QELFolderEntry &e : qAsConst(toRemove)) {
        const QString to = archive + e.path;
        QELLOG(Debug) << "delete from disk" << to;
        // Rotation turns the vanished file's current copy into revision 1; if the name still
        // exists, the rotation failed and the item stays pending.
        rotate(to);
        if (exists(to))
            continue; // still pending
        if (target.report)
            target.report(-1);
    }
    QELLOG(Debug) << "Archive done";
    return Done;
}

int QELArchive::archiveVault(QELVault *vault, const QString &backupPath)
{
    return archiveVault(targetOf(vault), backupPath);
}

int QELArchive::archiveVault(const Target &target, const QString &backupPath)
{
    return compareAndRun(target, backupPath, true);
}

int QELArchive::scanVault(QELVault *vault, const QString &backupPath)
{
    return scanVault(targetOf(vault), backupPath);
}

int QELArchive::scanVault(const Target &target, const QString &backupPath)
{
    return compareAndRun(target, backupPath, false);
}

void QELArchive::waitForVault(const QUuid &id)
{
    QMutexLocker lock(&runsMutex);
    // This loops because a wake may be for another vault or spurious.
    while (runningVaults.contains(id))
        runsChanged.wait(&runsMutex);
}

void QELArchive::waitForAll()
{
    QMutexLocker lock(&runsMutex);
    while (!runningVaults.isEmpty())
        runsChanged.wait(&runsMutex);
}
