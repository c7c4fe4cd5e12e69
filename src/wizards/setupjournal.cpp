#include "wizards/setupjournal.h"

#include "core/fileutils.h"
#include "core/qellogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

static QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void SetupJournal::noteFolder(const QString &path)
{
    const QString p = normalised(path);
    if (m_folders.contains(p) || QFileInfo::exists(p))
        return;
    // Remember the topmost folder that will be created, so that the parents
    // made along with it go as well.
    QString top = p;
    for (QString up = QFileInfo(p).path(); !QFileInfo::exists(up) && up != top;
         up = QFileInfo(up).path())
        top = up;
    if (!m_folders.contains(top))
        m_folders.append(top);
}

void SetupJournal::noteFile(const QString &path)
{
    const QString p = normalised(path);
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
    for (int i = m_files.size() - 1; i >= 0; --i) {
        const FileEntry &e = m_files.at(i);
        if (!e.existed) {
            if (QFileInfo::exists(e.path) && !QFile::remove(e.path)) {
                QELLOG(Error) << "cannot remove" << e.path;
                ok = false;
            }
            continue;
        }
        QSaveFile f(e.path);
        if (!f.open(QIODevice::WriteOnly) || f.write(e.content) != e.content.size() ||
            !f.commit()) {
            QELLOG(Error) << "cannot restore" << e.path << f.errorString();
            ok = false;
        }
    }
    for (int i = m_folders.size() - 1; i >= 0; --i) {
        const QString &folder = m_folders.at(i);
        if (QFileInfo::exists(folder) && !FileUtils::remove(folder, false)) {
            QELLOG(Error) << "cannot remove" << folder;
            ok = false;
        }
    }
    clear();
    return ok;
}

void SetupJournal::clear()
{
    m_files.clear();
    m_folders.clear();
}
