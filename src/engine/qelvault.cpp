/*
 * Implements a vault as a container bound to a folder. load decrypts index.dat through
 * QELContainerIO, takes the header's cipher, and rebuilds the item tree record by record in
 * loadPayload, undoing header changes and clearing items when the index is unusable. setLoaded
 * starts or stops the drive worker according to MainWindowState::mountType. Edits call
 * setSaveNeeded, and the once-a-second heartbeat runs save() once SaveDelayMs has passed since the
 * save clock started. m_stateMutex guards the loaded flag, folder, worker and mount point, while
 * m_saveMutex guards the save flags and clock.
 */
#include "engine/qelvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <memory>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/storeddate.h"
#include "engine/qelcontainerio.h"
#include "engine/qeldriveworker.h"
#include "engine/qelfile.h"
#include "engine/qelfolder.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelvaultversion.h"
#include "engine/trylocker.h"
#include "mainwindow/mainwindowstate.h"

namespace
{
// A function-local static so the clock exists before first use; it stays empty until setClock, and
// now() then falls back to steadyMs.
QELVault::Clock &clockFunction()
{
    static QELVault::Clock c;
    return c;
}

// Milliseconds since the first call in the process, from a monotonic QElapsedTimer; the mutex
// makes concurrent first calls start the timer once.
qint64 steadyMs()
{
    static QElapsedTimer timer;
    static QBasicMutex mutex;
    QMutexLocker l(&mutex);
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// With the 1000 ms heartbeat, a marked change is saved between 5 and about 6 seconds after the
// save clock started.
constexpr qint64 SaveDelayMs = 5000;

QString indexError(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void QELVault::setClock(Clock clock)
{
    clockFunction() = std::move(clock);
}

qint64 QELVault::now()
{
    // The clock is process-wide, so a test clock set with setClock drives every vault.
    return clockFunction() ? clockFunction()() : steadyMs();
}

QELVault::QELVault(QELItem *parentItem, const QString &name, const QString &path,
                   QELCipher vaultCipher, const QELKey &vaultKey)
    : QELItemContainer(name), key(vaultKey), cipher(vaultCipher), fileSystemType(FileUtils::Other),
      m_folder(path)
{
    parent = parentItem;
    FileUtils::QELFileSystemType type = FileUtils::Other;
    // getFileSystemType returns nonzero on failure; an unknown folder or a failed lookup leaves
    // the type Other.
    if (path.isEmpty() || FileUtils::getFileSystemType(path, &type))
        QELLOG(Error) << "GetFileSystemType failed";
    else
        fileSystemType = type;

    // Owned here and deleted in the destructor; it calls heartbeat once a second.
    m_timer = new QTimer();
    connect(m_timer, &QTimer::timeout, this, &QELVault::heartbeat);
    m_timer->start(1000);
    // The save clock starts at construction: a change marked 2000 ms later is still saved from
    // 5000 ms.
    m_clockStart = now();
    m_clockValid = true;
}

QELVault::~QELVault()
{
    // The timer goes first, so no heartbeat runs while the rest of the vault is torn down.
    delete m_timer;
    if (m_worker) {
        // Never terminated: a worker that has not ended is left to delete
        // itself when it does.
        // A worker that never started (mount type 2) has nothing to wait for.
        if (m_worker->isFinished() || !m_worker->isRunning())
            delete m_worker;
        else
            connect(m_worker, &QThread::finished, m_worker, &QObject::deleteLater);
    }
}

bool QELVault::canDelete() const
{
    // Deletable when open, or when no index.dat is present, which includes a vault whose folder is
    // unknown.
    return isLoaded() || !isVaultIdxExisting();
}

void QELVault::serialize(QDataStream &out)
{
    // Only the base item record; the vault's contents go to index.dat through save().
    QELItem::serialize(out);
}

int QELVault::GetVaultType() const
{
    // Returns the cipher's value, not vaultType.
    return int(cipher);
}

QString QELVault::getFullPhysicalVaultPath() const
{
    QMutexLocker l(&m_stateMutex);
    return m_folder;
}

void QELVault::setFullPhysicalVaultPath(const QString &path)
{
    {
        QMutexLocker l(&m_stateMutex);
        m_folder = path;
    }
    FileUtils::QELFileSystemType type = FileUtils::Other;
    // Unlike the constructor, an empty path or a failed lookup keeps the previous type.
    if (!path.isEmpty() && !FileUtils::getFileSystemType(path, &type))
        fileSystemType = type;
}

static QString inFolder(const QString &folder, const char *name)
{
    // A vault whose folder is not known (its flash drive is absent) has no
    // files: never a path relative to the working folder.
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QLatin1String(name);
}

QString QELVault::getVaultIdxFileName() const
{
    return inFolder(getFullPhysicalVaultPath(), "index.dat");
}

QString QELVault::getKeyFileName() const
{
    return inFolder(getFullPhysicalVaultPath(), "keychain.dat");
}

QString QELVault::getVaultSyncFileName() const
{
    return inFolder(getFullPhysicalVaultPath(), "synclist.dat");
}

QString QELVault::getVaultVersionFileName() const
{
    return inFolder(getFullPhysicalVaultPath(), "version.dat");
}

bool QELVault::isAvailable() const
{
    const QString folder = getFullPhysicalVaultPath();
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool QELVault::isVaultIdxExisting() const
{
    const QString idx = getVaultIdxFileName();
    return !idx.isEmpty() && QFile::exists(idx);
}

int QELVault::getVaultItemCount()
{
    return getVaultItemCount(this);
}

// Counts files (class 1) recursively; containers add only the files they hold. Example: a file
// plus a folder holding two files counts 3.
int QELVault::getVaultItemCount(QELItemContainer *container)
{
    if (!container)
        return 0;
    int n = 0;
    const int count = container->getItemCount();
    for (int i = 0; i < count; ++i) {
        QELItem *item = container->getItemAt(i);
        if (!item)
            continue;
        if (item->GetClassID() == 1)
            ++n;
        else if (auto *c = qobject_cast<QELItemContainer *>(item))
            n += getVaultItemCount(c);
    }
    return n;
}

int QELVault::save()
{
    // Clears m_saving on every way out of save, including a throw, so heartbeat can save again.
    struct SavingReset {
        QELVault *v;
        ~SavingReset()
        {
            QMutexLocker l(&v->m_saveMutex);
            v->m_saving = false;
        }
    } reset{this};

    // Holds the vault for writing while the tree is serialized, so no thread changes it mid-write.
    TryLocker guard(this, true, TryLocker::DefaultTimeout);
    QELLOG(Debug) << "saving vault";

    const QString folder = getFullPhysicalVaultPath();
    if (folder.isEmpty()) {
        QELLOG(Error) << "could not write index list"
                      << "vault folder unknown";
        return 1;
    }

    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        // Header in the order loadPayload reads it back: type, name, created and modified dates;
        // each top-level item then writes its records.
        out << qint32(vaultType) << GetName() << GetCreatedDate() << GetModifiedDate();
        const int n = getItemCount();
        for (int i = 0; i < n; ++i) {
            if (QELItem *item = getItemAt(i))
                item->serialize(out);
        }
        if (out.status() != QDataStream::Ok) {
            QELLOG(Error) << "could not write index list"
                          << "serialisation failed";
            return 1;
        }
    }

    const QString idx = getVaultIdxFileName();
    // Encrypts the payload under the vault's key and cipher; r tells an unopened file apart from a
    // write that did not commit.
    const QELContainerIO::WriteResult r = QELContainerIO::write(idx, cipher, key, payload);
    if (!r.opened) {
        QELLOG(Error) << "could not write index list" << r.openCode << r.error;
        return 1;
    }
    if (!r.committed) {
        QELLOG(Error) << "could not write index list" << idx << r.error;
        return 1;
    }
    return 0;
}

int QELVault::load()
{
    QELLOG(Debug) << "loading vault";
    const QString idx = getVaultIdxFileName();
    // An unknown folder is reported like a failed read.
    if (idx.isEmpty()) {
        QELLOG(Error) << "could not read index file. crypto read returned" << 1;
        return 1;
    }
    QByteArray payload;
    QELCipher headerCipher = QELCipher(0);
    unsigned int version = 0;
    // Also hands back the cipher and format version from the file's header.
    const int r = QELContainerIO::read(idx, key, &payload, &headerCipher, &version);
    if (r != 0) {
        QELLOG(Error) << "could not read index file. crypto read returned" << r;
        // The drive failed to give the index back: a read error, not damage.
        if (r == 15)
            throw QELException(indexError("The vault index could not be read from the drive."));
        // Read code 4 becomes 12, the wrong-key answer; every code other than 15 becomes 1.
        return r == 4 ? 12 : 1;
    }
    // Only formats 0 and 1 are understood; a newer index throws before anything in the vault is
    // changed.
    if (version > 1)
        throw QELException(
            indexError("This archive was created with a newer version and cannot be loaded."));

    // What the header changes is put back when the index turns out unusable.
    const QELCipher oldCipher = cipher;
    const QELVaultType oldType = vaultType;
    const QString oldName = GetName();
    const QDateTime oldCreated = GetCreatedDate();
    const QDateTime oldModified = GetModifiedDate();
    try {
        // The file's cipher replaces the one the vault was made with.
        cipher = headerCipher;
        loadPayload(payload, version);
    } catch (const QELException &) {
        // Items added before the failure are removed, so a failed load leaves no partial tree.
        removeAll();
        cipher = oldCipher;
        vaultType = oldType;
        SetName(oldName);
        setDatesDirect(oldCreated, oldModified);
        throw;
    }

    // Marked loaded before the file-system lookup, so a return of 1 below still leaves the vault
    // loaded, with its drive worker possibly started.
    setLoaded(true);
    FileUtils::QELFileSystemType type = FileUtils::Other;
    if (FileUtils::getFileSystemType(getFullPhysicalVaultPath(), &type)) {
        QELLOG(Error) << "getFileSystemType failed with return code" << 1;
        return 1;
    }
    fileSystemType = type;
    return 0;
}

int QELVault::loadPayload(const QByteArray &payload, unsigned int version)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_4);
    qint32 type = 0;
    QString name;
    in >> type >> name;
    // Either damaged date sets the shared flag; both are still stored.
    bool badDate = false;
    const QDateTime created = StoredDate::readDateTime(in, &badDate);
    const QDateTime modified = StoredDate::readDateTime(in, &badDate);
    // Checked once after the header, so a short or bad header fails here as a whole.
    if (in.status() != QDataStream::Ok)
        throw QELException(indexError("The vault index is damaged."));
    if (badDate)
        QELLOG(Warning) << "vault index: damaged date of the vault read as none";
    vaultType = QELVaultType(type);
    // The vault list names the vault too: an unusable name here keeps that one.
    if (QELItemNameValidator::isPathComponent(name))
        SetName(name);
    else
        QELLOG(Error) << "vault index: unusable vault name ignored";
    SetCreatedDate(created);
    SetModifiedDate(modified);

    // Records of one folder follow each other: remember the last parent.
    QString lastPath;
    // Cache of the last resolved parent, so a run of records under "/docs" looks "/docs" up once.
    QELItemContainer *lastParent = nullptr;
    // Where the folders left out for an unusable name would have been: their
    // records are left out with them.
    QStringList leftOut;
    // True for a left-out folder and anything below it; appending "/" keeps "/a/bc" from counting
    // as under "/a/b".
    const auto underLeftOut = [&leftOut](const QString &path) {
        for (const QString &p : qAsConst(leftOut)) {
            if (path == p || path.startsWith(p + QLatin1Char('/')))
                return true;
        }
        return false;
    };
    // Each record is a class id, a parent path, then the item's own data; the loop ends only when
    // the stream is exhausted.
    while (!in.atEnd()) {
        qint32 classId = 0;
        QString parentPath;
        in >> classId >> parentPath;
        if (in.status() != QDataStream::Ok)
            throw QELException(indexError("The vault index is damaged."));
        // Only files (1) and folders (2) may appear inside an index.
        if (classId != 1 && classId != 2)
            throw QELException(indexError("Invalid class name in archive."));
        QELItemContainer *parentItem = nullptr;
        bool skip = false;
        if (lastParent && parentPath == lastPath) {
            parentItem = lastParent;
        } else {
            QELItem *found = findItem(parentPath);
            // A file cannot be a parent, so a found file counts as missing.
            if (found && found->GetClassID() != 1)
                parentItem = qobject_cast<QELItemContainer *>(found);
            if (parentItem) {
                lastPath = parentPath;
                lastParent = parentItem;
            } else if (underLeftOut(parentPath)) {
                skip = true;
            } else {
                // Any other unresolved parent makes the index unusable; load's catch clears the
                // tree.
                throw QELException(indexError("Invalid parent path in archive."));
            }
        }
        // The record fills the new item before it is linked, so its name is
        // indexed once, and a damaged record leaves nothing behind. A record
        // under a folder left out is read through a stand-in and dropped.
        QELItemContainer *owner = parentItem ? parentItem : this;
        std::unique_ptr<QELItem> item;
        // The item knows its owner but is not yet added to it; the unique_ptr deletes it when
        // deserialize throws or the record is dropped.
        if (classId == 1)
            item.reset(new QELFile(owner, QELItem::Unstamped()));
        else
            item.reset(new QELFolder(owner, QString(), QELItem::Unstamped()));
        QString readName;
        // false marks a record whose name is unusable; readName still receives the name as stored.
        const bool usable = item->deserialize(in, version, &readName);
        if (skip)
            continue;
        // An unusable file is simply dropped. An unusable folder "bad" under "/docs" adds
        // "/docs/bad", so records whose parent is "/docs/bad" or "/docs/bad/sub" are skipped.
        if (!usable) {
            // Its path as the records under it name it, whatever the name holds.
            if (classId == 2)
                leftOut.append(parentPath + QLatin1Char('/') + readName);
            continue;
        }
        // parentItem is non-null here, because a null parent either threw or set skip.
        parentItem->addItem(item.release());
    }
    // Failures throw, so the return value is always 0.
    return 0;
}

bool QELVault::isLoaded() const
{
    QMutexLocker l(&m_stateMutex);
    return m_loaded;
}

void QELVault::setLoaded(bool loaded)
{
    // Loading sets the flag, then acts on mountType: 0 starts no worker, 1 creates one and mounts
    // at once, and any other value creates one without mounting.
    if (loaded) {
        {
            QMutexLocker l(&m_stateMutex);
            m_loaded = true;
        }
        const int mountType = MainWindowState::mountType;
        if (mountType == 0)
            return;
        QELLOG(Debug) << "starting fuse";
        stopDriveWorker(); // a second call replaces the worker
        // A null worker leaves the vault loaded without a drive.
        QELDriveWorker *worker = QELDriveWorker::create();
        if (!worker) {
            QELLOG(Debug) << "drive support is not available";
            return;
        }
        {
            // Published under the state mutex, which hasFUSEAvailable and getFUSEMountPoint take
            // to read it.
            QMutexLocker l(&m_stateMutex);
            m_worker = worker;
        }
        if (mountType != 1)
            return;
        // mountDir gets the vault itself; a failure is only logged and the vault stays loaded.
        if (worker->mountDir(this) == 0)
            QELLOG(Debug) << "fuse started succesful";
        else
            QELLOG(Error) << "fuse failed to start";
        return;
    }
    {
        QMutexLocker l(&m_stateMutex);
        // The flag drops before the worker stops, so hasFUSEAvailable answers false at once.
        m_loaded = false;
    }
    QELLOG(Debug) << "stopping fuse";
    stopDriveWorker();
}

void QELVault::stopDriveWorker()
{
    // The worker and mount point are taken out under the lock; the slow unmount and wait run after
    // it is released.
    QELDriveWorker *worker = nullptr;
    {
        QMutexLocker l(&m_stateMutex);
        worker = m_worker;
        m_worker = nullptr;
        m_mountPoint.clear();
    }
    if (!worker)
        return;
    if (worker->unmount() == 0)
        QELLOG(Debug) << "fuse unmount succesful";
    // The worker only mounts and ends: wait for it, never terminate it (a
    // terminated thread may die holding a lock).
    if (worker->wait(1000)) {
        delete worker;
        return;
    }
    QELLOG(Error) << "FuseWorker thread failed to terminate";
    // After a failed wait, the thread deletes itself when it finishes; the isFinished check covers
    // a thread that ended between the wait and the connect.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    if (worker->isFinished())
        worker->deleteLater();
}

void QELVault::unload()
{
    QELLOG(Debug) << "doing vault unload";
    // The drive stops before the pending save and before the items are removed.
    setLoaded(false);
    bool pending = false;
    {
        QMutexLocker l(&m_saveMutex);
        pending = m_saveNeeded;
    }
    if (pending) {
        try {
            // A failed or throwing save is only logged, and the unload goes on to remove the
            // items.
            if (save() != 0)
                QELLOG(Error) << "could not save vault before unload";
        } catch (const QELException &e) {
            QELLOG(Error) << "could not save vault before unload" << e.message();
        }
    }
    // Waits without a time limit for exclusive hold before removing every item.
    TryLocker guard(this, true, TryLocker::NoTimeout);
    removeAll();
    QMutexLocker l(&m_saveMutex);
    // Cleared last: with the items gone there is nothing left to save.
    m_saveNeeded = false;
}

void QELVault::setSaveNeeded()
{
    QMutexLocker l(&m_saveMutex);
    // The clock restarts only when the last start is SaveDelayMs or more ago. Example: after a
    // save restarts it at 5000, a change at 9000 is saved from 10000, while one at 12000 restarts
    // it and is saved from 17000.
    m_saveNeeded = true;
    if (m_clockValid && now() - m_clockStart >= SaveDelayMs)
        m_clockStart = now();
}

bool QELVault::isSaveNeeded() const
{
    QMutexLocker l(&m_saveMutex);
    return m_saveNeeded;
}

void QELVault::heartbeat()
{
    try {
        {
            // Wait until no other thread holds the vault for writing.
            TryLocker wait(this, false, TryLocker::NoTimeout);
        }
        {
            QMutexLocker l(&m_saveMutex);
            // A save runs only when the vault is loaded, marked, not already saving, and
            // SaveDelayMs past the clock start; isLoaded takes the state mutex while the save
            // mutex is held.
            if (!isLoaded() || !m_saveNeeded || m_saving || !m_clockValid ||
                now() - m_clockStart < SaveDelayMs)
                return;
            // The mark is cleared first, so a change made during the save marks again and is saved
            // on a later tick; m_clockValid false stops setSaveNeeded from restarting the clock
            // meanwhile.
            m_saving = true;
            m_saveNeeded = false;
            m_clockValid = false;
        }
        int r = 1;
        try {
            r = save();
        } catch (...) {
            QMutexLocker l(&m_saveMutex);
            m_clockStart = now();
            m_clockValid = true;
            m_saveNeeded = true;
            throw;
        }
        QMutexLocker l(&m_saveMutex);
        // The delay is counted from the end of the save; a failed save is tried again SaveDelayMs
        // later.
        m_clockStart = now();
        m_clockValid = true;
        if (r != 0)
            m_saveNeeded = true;
    } catch (const QELException &e) {
        // No QELException leaves the slot, so the timer keeps firing; only the locked code is
        // logged.
        if (e.code() == QEL_ITEM_LOCKED)
            qDebug() << "Unexpected exception! The TryLocker should wait until the Vault item is "
                        "unlocked by another thread.";
    }
}

bool QELVault::hasFUSEAvailable() const
{
    QMutexLocker l(&m_stateMutex);
    // True only for a loaded vault whose worker reports its drive ready.
    return m_loaded && m_worker && m_worker->isDriveReady();
}

QString QELVault::getFUSEMountPoint() const
{
    QMutexLocker l(&m_stateMutex);
    // The stored mount point is hidden while the vault is unloaded or has no worker.
    return (m_loaded && m_worker) ? m_mountPoint : QString();
}

void QELVault::setFUSEMountPoint(const QString &mountPoint)
{
    QMutexLocker l(&m_stateMutex);
    m_mountPoint = mountPoint;
}

// Walks one path part at a time, locking each container only while its child is looked up.
// Example: "/a/b.txt" splits into "", "a", "b.txt"; "a" must be a container and "b.txt" may be any
// item.
QELItem *QELVault::getItem(const QString &path)
{
    if (path == QLatin1String("/"))
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    // A path without "/" is refused.
    if (parts.size() < 2)
        return nullptr;
    QELItemContainer *current = this;
    QELItem *found = nullptr;
    for (int i = 1; i < parts.size(); ++i) {
        {
            TryLocker guard(current, false, TryLocker::DefaultTimeout);
            found = current->QELItemContainer::getItem(parts.at(i));
        }
        if (!found)
            return nullptr;
        if (i < parts.size() - 1) {
            // Only the last part may be a file.
            current = found->GetClassID() == 1 ? nullptr : qobject_cast<QELItemContainer *>(found);
            if (!current)
                return nullptr;
        }
    }
    return found;
}

QELItemContainer *QELVault::getItemContainer(const QString &path)
{
    // Any one-character path, not only "/", names the vault.
    if (path.size() == 1)
        return this;
    QString p = path;
    // A trailing "/" is dropped, so "/a/" means "/a".
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const QStringList parts = p.split(QLatin1Char('/'));
    QELItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i) {
        QELItem *found = nullptr;
        {
            TryLocker guard(current, false, TryLocker::DefaultTimeout);
            found = current->QELItemContainer::getItem(parts.at(i));
        }
        // Every part must be a container; a file anywhere ends the lookup with null.
        if (!found || found->GetClassID() == 1)
            return nullptr;
        current = qobject_cast<QELItemContainer *>(found);
        if (!current)
            return nullptr;
    }
    return current;
}

QELItem *QELVault::createFile(const QString &folderPath, const QString &name)
{
    // Checks run in order: the name, then the folder (class 2 or 3), then a duplicate name, each
    // throwing its own code; an unloaded vault gives null instead.
    if (!FileUtils::isPortableFileName(name) || !QELItemNameValidator::isSafeName(name))
        throw QELException(QEL_INVALID_FILENAME);
    QELItem *folderItem = findItem(folderPath);
    if (!folderItem || (folderItem->GetClassID() != 2 && folderItem->GetClassID() != 3))
        throw QELException(QEL_DIR_NOT_EXISTS);
    auto *folder = static_cast<QELItemContainer *>(folderItem);
    if (folder->QELItemContainer::getItem(name))
        throw QELException(QEL_FILE_EXISTS);
    if (!canAddFile())
        return nullptr;
    QELItem *item = folder->addFile(name);
    // The creation time is stamped with the current local time after the file is added.
    if (item)
        item->SetCreatedDate(QDateTime::currentDateTime());
    return item;
}

void QELVault::refresh(QELItemContainer *container)
{
    // These relays only emit their signals; connected listeners do the work.
    emit vaultRefresh(container);
}

void QELVault::syncProgress(const QString &name)
{
    emit itemSyncProgress(name);
}

void QELVault::SyncItemScan(int count)
{
    emit itemSyncScan(count);
}

void QELVault::syncComplete()
{
    emit syncDone();
}

void QELVault::ArchiveItemScan(int count)
{
    emit itemArchiveScan(count);
}

int QELVault::saveVaultVersion()
{
    // Writes the id, type, cipher and name, but readVaultVersion applies only the id, type and
    // cipher.
    QELVaultVersion v;
    v.id = GetId();
    v.type = vaultType;
    v.cipher = cipher;
    v.name = GetName();
    return QELVaultVersion::write(getVaultVersionFileName(), v);
}

int QELVault::readVaultVersion()
{
    QELVaultVersion v;
    // v is local, so a failed read leaves the vault unchanged.
    if (QELVaultVersion::read(getVaultVersionFileName(), &v) != 0)
        return 1;
    SetId(v.id);
    vaultType = v.type;
    cipher = v.cipher;
    return 0;
}
