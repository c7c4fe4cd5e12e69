#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

// File, path and volume helpers shared by the whole program: removal (with
// optional wiping), copying and renaming that never lose an existing target,
// the program's temporary folder, file dates, portable names, sizes, the
// file-name form of UUIDs and the volume that holds a path.
class FileUtils
{
    Q_DECLARE_TR_FUNCTIONS(FileUtils)

public:
    // The kind of volume that holds a path. FAT volumes cannot hold files of
    // 4 GiB or more.
    enum QELFileSystemType { FAT = 0, Other = 1 };

    // ---- Removal -------------------------------------------------------
    //
    // Overwrites the file's content in place with pseudo-random bytes (0..254)
    // over its whole length and flushes it to the device. Symbolic links and
    // anything but a regular file are left alone. Always returns true.
    //
    // Overwriting is best effort: flash media and journaling or copy-on-write
    // file systems may keep older copies of the data elsewhere.
    static bool wipe(const QString &path);
    // A file (or symbolic link) is deleted, wiped first when secure; a folder
    // goes to removeDir. Returns whether the final deletion succeeded.
    static bool removeFile(const QString &path, bool secure);
    // Removes a folder tree depth first without following symbolic links. A
    // link to an existing target is left in place (so its folder stays and the
    // result is false); dangling links and special files are deleted.
    static bool removeDir(const QString &path, bool secure);
    static void removeList(const QStringList &paths, bool secure);
    static bool remove(const QString &path, bool secure);
    static void remove(const QStringList &paths, bool secure);
    // Start the removal on the global thread pool and return at once.
    static void removeDelayed(const QString &path, bool secure);
    static void removeDelayed(const QStringList &paths, bool secure);

    // ---- Copying and renaming -------------------------------------------
    //
    // Copies into a temporary file beside the target and renames it over the
    // target only when the whole copy reached the disk, so a failure leaves an
    // existing target as it was. The copy gets the source's permissions.
    static bool copy(const QString &source, const QString &target);
    // The same in 64 KiB steps while the GUI keeps processing events. Returns
    // 0, or 1 source cannot be opened, 2 target cannot be created, 3 read
    // error, 4 write error. GUI thread only.
    static int copyWithEvents(const QString &source, const QString &target);
    // Renames atomically over an existing target (rename(2)); across volumes
    // the file is copied as above and the source removed afterwards.
    static bool rename(const QString &source, const QString &target);

    // ---- Temporary folder ------------------------------------------------
    static QString genTempFileName();
    static QString getTempPath();
    static bool setTempPath(const QString &path);
    static QString makeUniqueTempPath();

    // ---- Dates -------------------------------------------------------------
    //
    // Sets the modification (and access) time in whole seconds; when the
    // volume stores another value (FAT keeps even seconds) it is set once more
    // shifted by the difference. 0, or -1 when the file cannot be changed.
    static int setModificationTime(const QString &path, const QDateTime &time);

    // ---- Names and file facts --------------------------------------------
    static bool isPortableFileName(const QString &name);
    static qint64 size(const QString &path);
    // Birth time where the file system records it, else the modification time.
    static QDateTime created(const QString &path);
    static QDateTime modified(const QString &path);
    static QDateTime accessed(const QString &path);
    static QString getFileExtention(const QString &path);
    static QString getFilePath(const QString &path);
    static QString getFileName(const QString &path);
    static void makePath(const QString &path);

    static QString UuidToFileName(const QUuid &uuid);
    static QUuid FileNameToUuid(const QString &name);
    static QString FileSizeToString(quint64 bytes);

    // ---- Volumes -----------------------------------------------------------
    //
    // Both return true on failure (mount table unreadable, relative path) and
    // false on success. The mount point ends in "/".
    static bool getFileSystemType(const QString &path, QELFileSystemType *type);
    static bool getMountPoint(const QString &path, QString &mountPoint);

    // ---- Sizes and probes ------------------------------------------------
    static qint64 getListFileSize(const QStringList &paths);
    static qint64 getDirSize(const QString &path);
    static qint64 getFileSize(const QString &path);
    static bool isDir(const QFileInfo &info);
    static bool isFile(const QFileInfo &info);
    static bool isWritablePath(const QString &path);
    // Opens a regular file (through links) for reading without ever
    // blocking: a FIFO, socket or device is refused with a message in
    // *error, never waited on. *size, when given, gets the file's size at
    // the time it was opened.
    static bool openRegularFile(QFile &file, const QString &path, QString *error = nullptr,
                                qint64 *size = nullptr);
    // Whether the path (through links) is a regular file.
    static bool isRegularFile(const QString &path);
    // Makes the folder (and missing parents) and gives the folder itself to
    // the user alone (0700), whether it was made now or was there.
    static bool makePrivatePath(const QString &path);

    // ---- Test seams ----------------------------------------------------------
    //
    // Replaces the system call that stores a file's times (path in the file
    // system's encoding, seconds since 1970). An empty function restores it.
    using TimeSetter = std::function<int(const QByteArray &path, qint64 seconds)>;
    static void setTimeSetter(TimeSetter setter);
};

// Sets the file's access and modification time to the time in whole seconds
// since 1970 plus the offset. Returns 0, or -1 on failure.
int set_file_modification_time(const QString &path, const QDateTime &time, int offset);

// Sort comparison: longest first.
bool stringsort(const QString &a, const QString &b);
