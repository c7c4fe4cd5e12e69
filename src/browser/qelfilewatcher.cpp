#include "browser/qelfilewatcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelvault.h"

namespace
{
QMutex g_folderMutex;
QString g_copiesFolder;
QELFileWatcher::ErrorReporter g_reporter;

void wipeAtExit()
{
    QELFileWatcher::wipeCopiesFolder();
    QMutexLocker locker(&g_folderMutex);
    if (!g_copiesFolder.isEmpty())
        QDir().rmdir(g_copiesFolder);
}

// A folder that only the owner may enter; an existing entry must be a real
// folder (not a link) owned by this user.
bool makePrivateFolder(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return ::chmod(p.constData(), 0700) == 0;
}

// A name that stays inside the folder it is joined to.
QString safeName(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.remove(QChar(0));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("file");
    return n;
}
} // namespace

QELFileWatcher::QELFileWatcher() : QObject(nullptr), m_watcher(new QFileSystemWatcher())
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &QELFileWatcher::on_fileChanged);
}

QELFileWatcher::~QELFileWatcher()
{
    removeWatchingFiles();
    delete m_watcher;
}

QString QELFileWatcher::copiesFolder()
{
    QMutexLocker locker(&g_folderMutex);
    if (!g_copiesFolder.isEmpty() && QFileInfo(g_copiesFolder).isDir())
        return g_copiesFolder;
    const QString base = FileUtils::getTempPath();
    QDir().mkpath(base);
    // mkdtemp makes a fresh folder of a name nobody could have prepared, 0700.
    QByteArray templ = QFile::encodeName(base + QStringLiteral("/vantrel-open-XXXXXX"));
    if (!::mkdtemp(templ.data())) {
        QELLOG(Error) << "cannot create the folder for opened copies in" << base;
        return QString();
    }
    const bool first = g_copiesFolder.isEmpty();
    g_copiesFolder = QFile::decodeName(templ);
    if (first)
        qAddPostRoutine(wipeAtExit);
    return g_copiesFolder;
}

QString QELFileWatcher::copyPathFor(const QUuid &id, const QString &name)
{
    const QString root = copiesFolder();
    if (root.isEmpty())
        return QString();
    const QString folder = root + QLatin1Char('/') + FileUtils::UuidToFileName(id);
    if (!makePrivateFolder(folder)) {
        QELLOG(Error) << "cannot create the folder for an opened copy" << folder;
        return QString();
    }
    return folder + QLatin1Char('/') + safeName(name);
}

QString QELFileWatcher::copyPathFor(const QELFile *file)
{
    if (!file)
        return QString();
    return copyPathFor(file->GetId(), file->GetDisplayName());
}

bool QELFileWatcher::makePrivate(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void QELFileWatcher::wipeCopiesFolder()
{
    QString root;
    {
        QMutexLocker locker(&g_folderMutex);
        root = g_copiesFolder;
    }
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return;
    const QStringList entries =
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        FileUtils::remove(root + QLatin1Char('/') + e, true);
}

void QELFileWatcher::setErrorReporter(ErrorReporter reporter)
{
    g_reporter = std::move(reporter);
}

void QELFileWatcher::reportError(const QString &message)
{
    if (g_reporter) {
        g_reporter(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("FileWatcher error"), message,
                    QMessageBox::Ok);
    box.exec();
}

void QELFileWatcher::addFile(const QString &path, QELFile *file)
{
    if (m_watchList.contains(path)) {
        QELLOG(Error) << "file already monitored" << path;
        return;
    }
    const QString root = copiesFolder();
    if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        QELLOG(Warning) << "opened copy outside the private folder" << path;
    makePrivate(path);
    Entry e;
    e.item = file;
    if (file)
        e.itemPath = file->GetFullPath();
    m_watchList.insert(path, e);
    m_watcher->addPath(path);
}

void QELFileWatcher::removeFile(const QString &path)
{
    if (!m_watchList.contains(path)) {
        QELLOG(Error) << "file not found in watchlist" << path;
        return;
    }
    m_watcher->removePath(path);
    m_watchList.remove(path);
}

bool QELFileWatcher::isBeingWatched(const QString &path) const
{
    return m_watchList.contains(path);
}

QStringList QELFileWatcher::watchedFiles() const
{
    return m_watchList.keys();
}

void QELFileWatcher::removeWatchingFiles()
{
    // Every copy this watcher registered, whether or not the system watcher
    // still reports on it, and anything the system watcher holds.
    QStringList paths = m_watcher->files();
    for (auto it = m_watchList.constBegin(); it != m_watchList.constEnd(); ++it)
        if (!paths.contains(it.key()))
            paths << it.key();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    for (int i = paths.size() - 1; i >= 0; --i) {
        if (QFileInfo::exists(paths[i]) || QFileInfo(paths[i]).isSymLink())
            FileUtils::remove(paths[i], true);
    }
    m_watchList.clear();
    m_pending.clear();
    // Copies made for other purposes (drags out of a vault) and the per-item
    // folders go as well.
    wipeCopiesFolder();
}

void QELFileWatcher::on_fileChanged(const QString &path)
{
    if (m_busy.contains(path)) {
        // The error box runs an event loop: take the change up afterwards.
        m_pending.insert(path);
        return;
    }
    m_busy.insert(path);
    do {
        m_pending.remove(path);
        handleChange(path);
    } while (m_pending.contains(path) && m_watchList.contains(path));
    m_busy.remove(path);
}

void QELFileWatcher::handleChange(const QString &path)
{
    auto it = m_watchList.find(path);
    if (it == m_watchList.end())
        return;
    QPointer<QELFile> item = it->item;
    if (!item) {
        // The vault file was deleted or its vault unloaded: nothing to write
        // back to. The copy stays registered and goes at lock.
        QELLOG(Warning) << "the vault item of an opened copy no longer exists" << it->itemPath;
        m_watcher->removePath(path);
        return;
    }

    // Editors that save by writing a new file and renaming it over the old
    // one leave a short gap.
    for (int i = 0; i < 10 && !QFileInfo::exists(path); ++i)
        QThread::msleep(100);

    const QFileInfo info(path);
    const bool exists = info.exists();
    const QDateTime copyTime = info.lastModified();
    if (exists) {
        const quint32 copySecs = quint32(copyTime.toSecsSinceEpoch());
        const quint32 itemSecs = quint32(item->GetModifiedDate().toSecsSinceEpoch());
        if (copySecs == itemSecs) {
            // Nothing new; keep watching a file that an editor replaced.
            renewWatch(path);
            return;
        }
        QELLOG(Debug) << "setting mod time" << copyTime.toString(Qt::TextDate);
        item->SetModifiedDate(copyTime);
    }

    try {
        item->encrypt(path);
        QELItem *vault = nullptr;
        if (item && item->getVault(&vault) == 0 && vault)
            static_cast<QELVault *>(vault)->save();
    } catch (QELException &e) {
        reportError(e.message());
    }
    if (m_watchList.contains(path))
        renewWatch(path);
}

void QELFileWatcher::renewWatch(const QString &path)
{
    m_watcher->removePath(path);
    if (QFileInfo::exists(path)) {
        makePrivate(path);
        m_watcher->addPath(path);
    }
}
