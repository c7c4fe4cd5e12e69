/*
 * Builds a sync fixture in one temporary folder: an AES-512 vault under "vault" and a plain folder
 * under "disk", both filled from the same tree and joined as a sync peer for one host. Test
 * changes go through the disk and vault methods, which date every write by a tick counter so each
 * later write is strictly newer. syncOnce runs QELSync on the calling thread, collects its
 * deletion hand-overs and passes them to SyncDeletion with a prompter. diskTree and vaultTree then
 * read both sides back into maps that compare directly.
 */
#pragma once
// A vault folder and a disk folder built from one tree description, paired
// as a sync peer and brought in step by a first run: a test applies one
// change to either side, runs one synchronisation and compares the whole
// trees.
//
// Trees are maps from relative path to content; a folder is a key ending in
// "/" with empty content, a symbolic link on the disk "-> target".

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "core/fileutils.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelfolder.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "support/testsupport.h"
#include "sync/qelsync.h"
#include "sync/syncdeletion.h"
#include "sync/syncprompter.h"

using Tree = QMap<QString, QByteArray>;

// Answers every deletion question the same way and records the paths.
struct ScriptedSyncPrompter : SyncPrompter {
    // This is the answer given when no script is set.
    bool remove = false;
    // Holds every path asked about, in order. It accumulates across runs until the test clears it.
    QStringList asked;
    // When set, the script decides each question and remove is ignored.
    std::function<Answer(const QString &, bool)> script;
    Answer askDeletion(const QString &path, bool fromVault) override
    {
        asked.append(path);
        if (script)
            return script(path, fromVault);
        Answer a;
        a.remove = remove;
        return a;
    }
};

class FakeFolder
{
public:
    static constexpr const char *Host = "testhost";

    explicit FakeFolder(const Tree &tree = Tree(), bool firstRun = true)
    {
        MainWindowState::mountType = 0;
        // The same host name is passed to addSyncPeer below.
        QELSync::setHostName(QString::fromLatin1(Host));
        m_base = QDateTime::currentDateTimeUtc().addDays(-2);
        // Drops the milliseconds, so times written to files and read back compare equal to
        // time(tick).
        m_base = QDateTime::fromSecsSinceEpoch(m_base.toSecsSinceEpoch(), Qt::UTC);
        const QString folder = m_dir.path() + "/vault";
        QDir().mkpath(folder);
        m_disk = m_dir.path() + "/disk";
        QDir().mkpath(m_disk);
        vault = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
            "Sync", folder, QELCipherAES512, TestSupport::patternKey()));
        vault->heartbeatTimer()->stop();
        vault->setLoaded(true);
        // QMap keys are sorted, and a folder key such as "a/" sorts before "a/x". Each folder
        // therefore exists on both sides before its files are added. Initial entries use tick 0,
        // the base time.
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            if (it.key().endsWith('/')) {
                diskMkdir(it.key().chopped(1));
                vaultMkdir(it.key().chopped(1));
            } else {
                diskWrite(it.key(), it.value(), 0);
                vaultWrite(it.key(), it.value(), 0);
            }
        }
        QELSync::addSyncPeer(vault, QString::fromLatin1(Host), m_disk, QStringLiteral("/"));
        // The first run records the state both sides start from. Passing false leaves the peer
        // unsynchronised.
        if (firstRun)
            syncOnce();
    }
    // The vault was added to the shared file system instance, so it is taken out again here.
    ~FakeFolder() { QELFileSystem::getInstance()->removeAll(); }

    QString disk() const { return m_disk; }
    QString scratch() const { return m_dir.path(); }
    // Tick n is n seconds after the base, which lies two days in the past.
    QDateTime time(int tick) const { return m_base.addSecs(tick); }
    // A time later than every one used so far.
    int nextTick() { return ++m_tick; }

    // ---- The disk side ----------------------------------------------------
    void diskWrite(const QString &rel, const QByteArray &content, int tick = -1)
    {
        const QString path = m_disk + '/' + rel;
        TestSupport::makeFile(path, content);
        // A negative tick takes the next one, so each unscripted write is one second newer than
        // any before it.
        FileUtils::setModificationTime(path, time(tick < 0 ? nextTick() : tick));
    }
    void diskMkdir(const QString &rel) { QDir().mkpath(m_disk + '/' + rel); }
    void diskRemove(const QString &rel)
    {
        const QString path = m_disk + '/' + rel;
        // QFileInfo follows links, so a link to a folder reports isDir. The isSymLink check makes
        // only the link go, not the folder it points to.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    void diskRename(const QString &from, const QString &to)
    {
        QFile::rename(m_disk + '/' + from, m_disk + '/' + to);
    }

    // ---- The vault side -----------------------------------------------------
    QELItemContainer *vaultFolder(const QString &relFolder)
    {
        // An empty path means the vault root.
        return relFolder.isEmpty() ? vault : vault->getItemContainer("/" + relFolder);
    }
    void vaultMkdir(const QString &rel)
    {
        // For "a/b", slash is 1, giving parent "a" and name "b". For "b", slash is -1, giving the
        // root and "b".
        const int slash = rel.lastIndexOf('/');
        vaultFolder(rel.left(qMax(slash, 0)))->addFolder(rel.mid(slash + 1));
    }
    void vaultWrite(const QString &rel, const QByteArray &content, int tick = -1)
    {
        const int slash = rel.lastIndexOf('/');
        // Each write gets its own numbered source folder under "src", so rewrites of one name
        // never collide. The file name itself stays the item's name.
        const QString src =
            m_dir.path() + "/src/" + QString::number(++m_n) + '/' + rel.mid(slash + 1);
        TestSupport::makeFile(src, content);
        // The source's time is set before encrypting, so the written content goes in with the
        // chosen tick.
        FileUtils::setModificationTime(src, time(tick < 0 ? nextTick() : tick));
        QELItem *item = vault->getItem("/" + rel);
        auto *file = qobject_cast<QELFile *>(item);
        // qobject_cast yields null for a missing path or a non-file item. In that case a new file
        // is added to the parent folder.
        if (!file)
            file = static_cast<QELFile *>(vaultFolder(rel.left(qMax(slash, 0)))->addFile(src));
        file->encrypt(src);
    }
    void vaultRemove(const QString &rel)
    {
        QELItem *item = vault->getItem("/" + rel);
        // The item's parent is taken as its container and asked to delete it.
        static_cast<QELItemContainer *>(item->parent)->deleteChild(item);
    }
    void vaultRename(const QString &rel, const QString &name)
    {
        vault->getItem("/" + rel)->SetName(name);
    }

    // ---- Whole trees ---------------------------------------------------------
    Tree diskTree() const
    {
        Tree t;
        // System is included so that entries such as broken links are listed too.
        QDirIterator it(m_disk,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // Strips the disk folder and its slash, so "<disk>/a/b" gives "a/b".
            const QString rel = info.absoluteFilePath().mid(m_disk.length() + 1);
            // Links are checked first because isDir and readAll would follow them to their target.
            if (info.isSymLink())
                t.insert(rel, "-> " + info.symLinkTarget().toUtf8());
            else if (info.isDir())
                t.insert(rel + '/', QByteArray());
            else
                t.insert(rel, TestSupport::readAll(info.absoluteFilePath()));
        }
        return t;
    }
    Tree vaultTree()
    {
        Tree t;
        addVaultItems(vault, QString(), &t);
        return t;
    }

    // ---- One run ---------------------------------------------------------------
    // Runs one synchronisation on this thread and carries out the hand-overs
    // with the prompter's answers. The result of syncFolders.
    int syncOnce(bool removeAnswer = false)
    {
        // Each call sets the answer, so the default false applies again on later calls.
        prompter.remove = removeAnswer;
        return syncOnce(&prompter);
    }
    int syncOnce(SyncPrompter *answers)
    {
        // Each run gets a new QELSync. A pause of 0 keeps the run from waiting.
        QELSync sync;
        sync.setPause(0);
        // These lists hold only the latest run.
        handedVault.clear();
        handedDisk.clear();
        log.clear();
        QList<QELSync::HandOver> handOvers;
        // Hand-overs are only collected during the run. They are carried out after syncFolders
        // returns.
        QObject::connect(&sync, &QELSync::syncItemRemove,
                         [&](QELVault *v, qlonglong total, QStringList fv, QStringList fd) {
                             handOvers.append({v, total, fv, fd});
                             handedVault += fv;
                             handedDisk += fd;
                         });
        // The connection is kept because the vault outlives sync. Without the disconnect, later
        // runs would call a lambda that captured a destroyed sync.
        auto c = QObject::connect(vault, &QELVault::itemSyncProgress,
                                  [this, &sync](const QString &line) {
                                      log.append(line);
                                      if (onLine)
                                          onLine(&sync, line);
                                  });
        const int r = sync.syncFolders(vault);
        // Failures from the run itself come first, then those of each carried-out deletion.
        failures = sync.failures();
        SyncDeletion deletion(answers);
        for (const QELSync::HandOver &h : handOvers)
            failures += deletion.carryOut(h.vault, h.totalSize, h.fromVault, h.fromDisk).failures;
        QObject::disconnect(c);
        return r;
    }

    // The state recorded for the (only) peer.
    QHash<QString, int> state()
    {
        QList<QELSyncEntry> peers;
        // Without a peer, the hash stays empty.
        QELSync::readSyncList(&peers, vault);
        QHash<QString, int> s;
        if (!peers.isEmpty())
            QELSync::readSyncDBList(QELSync::stateFilePath(vault, peers.first().id), vault, s);
        return s;
    }

    QELVault *vault = nullptr;
    ScriptedSyncPrompter prompter;
    // Paths the last run handed over for deletion on the vault side.
    QStringList handedVault;
    // Paths the last run handed over for deletion on the disk side.
    QStringList handedDisk;
    // Failures of the last run plus those of its deletions.
    QStringList failures;
    // Progress lines of the last run, in order.
    QStringList log;
    // Called for every progress line of a run (to cancel it, say).
    std::function<void(QELSync *, const QString &)> onLine;

private:
    void addVaultItems(QELItemContainer *c, const QString &prefix, Tree *t)
    {
        for (int i = 0; i < c->getItemCount(); ++i) {
            QELItem *item = c->getItemAt(i);
            const QString rel = prefix + item->GetName();
            if (item->GetClassID() == 1) {
                // Each file decrypts to its own numbered scratch file, which is removed after
                // reading.
                const QString out = m_dir.path() + "/out" + QString::number(++m_n);
                static_cast<QELFile *>(item)->decrypt(out);
                t->insert(rel, TestSupport::readAll(out));
                QFile::remove(out);
            } else {
                // Folders are keyed "rel/" with empty bytes, matching diskTree.
                t->insert(rel + '/', QByteArray());
                addVaultItems(static_cast<QELItemContainer *>(item), rel + '/', t);
            }
        }
    }

    TestSupport::TempDir m_dir;
    QString m_disk;
    QDateTime m_base;
    // The last tick used. nextTick increments it before returning it.
    int m_tick = 0;
    // A counter shared by vaultWrite sources and decrypt outputs, keeping their paths unique.
    int m_n = 0;
};
