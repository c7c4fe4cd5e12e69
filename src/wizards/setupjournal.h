#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What one run of a setup wizard changed in the settings folders, so that
// cancelling the run can take back exactly that: files the run created are
// removed, files it replaced get their earlier content back, and folders the
// run created are removed with what is in them. Anything that was there
// before the run (an earlier vault list, settings, other files) stays.
class SetupJournal
{
public:
    // Call before a folder is created. Remembers it when it does not exist yet.
    void noteFolder(const QString &path);
    // Call before a file is written. The first call for a path remembers
    // whether it existed and, if so, its content.
    void noteFile(const QString &path);

    // Takes the run's changes back, newest first. True when everything was
    // restored or removed.
    bool rollback();
    void clear();

    QStringList createdFolders() const { return m_folders; }

private:
    struct FileEntry {
        QString path;
        bool existed = false;
        QByteArray content;
    };
    QList<FileEntry> m_files;
    QStringList m_folders;
};
