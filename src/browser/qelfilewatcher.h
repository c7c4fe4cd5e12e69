#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>

class QFileSystemWatcher;
class QELFile;

// Watches the decrypted copies of vault files that the user opened in other
// programs, and encrypts a copy back into its vault file when the other
// program saves it.
//
// Decrypted copies live only in the program's private copies folder (created
// owner-only, 0700, once per process below the temporary folder), each vault
// file in a folder of its own named after the item's id, so two vault files
// of the same name never share a copy. Copies are made owner-only (0600).
// At lock and when the watcher is destroyed every copy it knows of, and
// everything else in the copies folder, is overwritten and deleted, whether
// or not the system still reports on it.
//
// The watch list keeps a guarded pointer to each item: an item that a
// deletion or an unload destroyed reads as null and is never touched.
//
// GUI thread only.
class QELFileWatcher : public QObject
{
    Q_OBJECT
public:
    QELFileWatcher();
    ~QELFileWatcher() override;

    // Registers the copy at the path as the decrypted form of the item and
    // watches it. A path already registered keeps its earlier item.
    void addFile(const QString &path, QELFile *file);
    void removeFile(const QString &path);
    bool isBeingWatched(const QString &path) const;
    // Stops every watch and securely deletes every copy: the registered ones,
    // the ones the system watcher reports and whatever else lies in the
    // private copies folder.
    void removeWatchingFiles();

    // The registered copies.
    QStringList watchedFiles() const;

    // The private copies folder of this process (0700), made on first use;
    // empty when it cannot be made. Anything in it is wiped at lock and exit.
    static QString copiesFolder();
    // The path at which the item's decrypted copy is to be made:
    // <copies folder>/<item id>/<item name>, with the item's folder created
    // owner-only. Empty when the folder cannot be made.
    static QString copyPathFor(const QELFile *file);
    // The same for an item id and display name; a name that could leave the
    // folder ("", ".", "..", one holding "/") is replaced by a safe one.
    static QString copyPathFor(const QUuid &id, const QString &name);
    // Makes a copy owner-only (0600).
    static bool makePrivate(const QString &path);
    // Securely deletes everything in the copies folder.
    static void wipeCopiesFolder();

    // Test seam: how an error is shown to the user (default: a modal warning
    // box titled "FileWatcher error"). An empty function restores the box.
    using ErrorReporter = std::function<void(const QString &message)>;
    static void setErrorReporter(ErrorReporter reporter);

public slots:
    void on_fileChanged(const QString &path);

private:
    struct Entry {
        QPointer<QELFile> item;
        QString itemPath; // the item's full path, for the log
    };

    void handleChange(const QString &path);
    void renewWatch(const QString &path);
    static void reportError(const QString &message);

    QFileSystemWatcher *m_watcher = nullptr;
    QHash<QString, Entry> m_watchList;
    QSet<QString> m_busy;    // paths being handled
    QSet<QString> m_pending; // paths that changed again while being handled
};
