/*
 * Records what one setup run creates so that a cancel can take back exactly that. makeFolder
 * creates the missing folders parent first and notes each one's device and inode. noteFile keeps a
 * file's earlier state before the run's first write to it. rollback restores or removes the noted
 * files newest first, then removes the noted folders newest first. A folder is removed only while
 * its device and inode still match, through removeTree, which unlinks links rather than following
 * them and stops at other file systems. rollback then empties both lists, as clear does.
 */
#include "wizards/setupjournal.h"

#include "core/fileutils.h"
#include "core/qellogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

static QString normalised(const QString &path)
{
    // Absolute and cleaned, so that different spellings of one path compare equal in noteFile's
    // duplicate check. For example, "a/../b.txt" with the working folder /home/u becomes
    // "/home/u/b.txt".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool SetupJournal::makeFolder(const QString &path, bool privateFolder)
{
    const QString p = normalised(path);
    QStringList missing;
    // Walks upward while a path is missing; a dangling link stops the walk, so it is never taken
    // for a folder to make. With only /x present, /x/y/z gives missing = [/x/y, /x/y/z].
    for (QString up = p; !QFileInfo::exists(up) && !QFileInfo(up).isSymLink();
         up = QFileInfo(up).path()) {
        missing.prepend(up);
        // At the root, path() returns the path itself, so without this break the loop would never
        // end.
        if (QFileInfo(up).path() == up)
            break;
    }
    for (const QString &folder : qAsConst(missing)) {
        const QByteArray name = QFile::encodeName(folder);
        // Parents are made before children; folders made before a failure stay noted, so rollback
        // still removes them.
        if (::mkdir(name.constData(), 0777) != 0) {
            QELLOG(Error) << "cannot make folder" << folder << std::strerror(errno);
            return false;
        }
        struct stat st;
        // Device and inode let rollback tell later whether this path is still the folder made
        // here.
        if (::lstat(name.constData(), &st) != 0)
            return false;
        m_folders.append({folder, quint64(st.st_dev), quint64(st.st_ino)});
    }
    // Only the last folder is made private; the parents it needed keep the default mode.
    if (privateFolder)
        return FileUtils::makePrivatePath(p);
    // Also true when the folder already existed and nothing was made.
    return QFileInfo(p).isDir();
}

QStringList SetupJournal::createdFolders() const
{
    QStringList tops;
    // m_folders is in the order made, so a parent always comes before the folders inside it. For
    // /a, /a/b and /c/d the result is [/a, /c/d]. The added '/' keeps /ab from counting as inside
    // /a.
    for (const FolderEntry &e : m_folders) {
        bool inside = false;
        for (const QString &top : qAsConst(tops))
            inside = inside || e.path.startsWith(top + QLatin1Char('/'));
        if (!inside)
            tops.append(e.path);
    }
    return tops;
}

namespace
{
// Removes the tree at path, which lies on device: never through a link and
// never into another file system (what is mounted inside stays, and so does
// the folder holding it).
bool removeTree(const QByteArray &path, dev_t device)
{
    struct stat st;
    // A path that is already gone counts as removed.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    // Files and links are unlinked, never followed, so a link into another tree removes only the
    // link.
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    if (st.st_dev != device) {
        QELLOG(Error) << "not removed, another file system is mounted at" << path;
        return false;
    }
    bool ok = true;
    if (DIR *dir = ::opendir(path.constData())) {
        // All names are read before anything is removed, so readdir never walks a folder that is
        // changing, and the folder is closed before the recursion.
        QList<QByteArray> names;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
        for (const QByteArray &name : qAsConst(names))
            ok = removeTree(path + '/' + name, device) && ok;
    } else {
        return false;
    }
    // rmdir runs only when every entry went, because it fails on a folder that is not empty.
    return ok && ::rmdir(path.constData()) == 0;
}
} // namespace

void SetupJournal::noteFile(const QString &path)
{
    const QString p = normalised(path);
    // Only the first note for a path counts, so the kept state is the one before the run's first
    // write.
    for (const FileEntry &e : qAsConst(m_files))
        if (e.path == p)
            return;
    FileEntry e;
    e.path = p;
    QFile f(p);
    if (f.exists()) {
        e.existed = true;
        if (f.open(QIODevice::ReadOnly))
            e.content = f.readAll();
        else
            QELLOG(Error) << "cannot keep a copy of" << p << f.errorString();
    }
    m_files.append(e);
}

bool SetupJournal::rollback()
{
    bool ok = true;
    // Files are handled newest first.
    for (int i = m_files.size() - 1; i >= 0; --i) {
        const FileEntry &e = m_files.at(i);
        if (!e.existed) {
            if (QFileInfo::exists(e.path) && !QFile::remove(e.path)) {
                QELLOG(Error) << "cannot remove" << e.path;
                ok = false;
            }
            continue;
        }
        // QSaveFile writes aside and replaces the file only on commit, so a failed restore leaves
        // the current content in place.
        QSaveFile f(e.path);
        if (!f.open(QIODevice::WriteOnly) || f.write(e.content) != e.content.size() ||
            !f.commit()) {
            QELLOG(Error) << "cannot restore" << e.path << f.errorString();
            ok = false;
        }
    }
    // Newest first means the deepest folders go first.
    for (int i = m_folders.size() - 1; i >= 0; --i) {
        const FolderEntry &folder = m_folders.at(i);
        const QByteArray name = QFile::encodeName(folder.path);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0)
            continue; // gone already (with a folder made around it)
        if (!S_ISDIR(st.st_mode) || quint64(st.st_dev) != folder.device ||
            quint64(st.st_ino) != folder.inode) {
            // Not the folder this run made: a drive mounted there, or a folder
            // made again by someone else. Never ours to remove.
            QELLOG(Warning) << "left alone, no longer the folder the set-up made" << folder.path;
            continue;
        }
        // The device found now bounds the removal, so a drive mounted further down stays.
        if (!removeTree(name, st.st_dev)) {
            QELLOG(Error) << "cannot remove" << folder.path;
            ok = false;
        }
    }
    // Emptying the journal makes a second rollback do nothing.
    clear();
    return ok;
}

void SetupJournal::clear()
{
    m_files.clear();
    m_folders.clear();
}
