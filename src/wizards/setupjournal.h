#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What one run of a setup wizard changed in the settings folders, so that
// cancelling the run can take back exactly that: files the run created are
// removed, files it replaced get their earlier content back, and folders the
// run made are removed with what is in them. Anything that was there before
// the run (an earlier vault list, settings, other files) stays, and so does a
// folder that is no longer the one the run made (a drive mounted there after
// it was unplugged and plugged in again): a rollback never crosses into
// another file system.
class SetupJournal
{
public:
    // Makes the folder and each missing parent, one by one, remembering
    // every folder this run made. privateFolder gives the last one to the
    // user alone (0700). False when the folder does not exist afterwards.
    bool makeFolder(const QString &path, bool privateFolder = false);
    // Call before a file is written. The first call for a path remembers
    // whether it existed and, if so, its content.
    void noteFile(const QString &path);

    // Takes the run's changes back, newest first. True when everything was
    // restored or removed.
    bool rollback();
    void clear();

    // The topmost folders the run made (each with the folders made in it).
    QStringList createdFolders() const;

private:
    struct FolderEntry {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
    };
    struct FileEntry {
        QString path;
        bool existed = false;
        QByteArray content;
    };
    QList<FileEntry> m_files;
    QList<FolderEntry> m_folders; // in the order made
};
