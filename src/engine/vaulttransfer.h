#pragma once

#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/fileutils.h"

class QELCryptoThread;
class QELFile;
class QELItem;
class QELItemContainer;
class QSaveFile;

// What a transfer needs of the window that runs it: its questions and
// messages, and the shared progress dialog's labels and byte counters. The
// main window implements it over showMessage and QELProgressDialog; tests
// and the benchmark use stand-ins.
class TransferPrompter
{
public:
    // The values of QMessageBox::Icon.
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

    virtual ~TransferPrompter() = default;

    // An activity-reporting box that the lock closes: the index of the label
    // pressed, -1 when it closed without one.
    virtual int message(Icon icon, const QString &title, const QString &text,
                        const QStringList &labels) = 0;
    // A plain box with one OK button.
    virtual void plainMessage(Icon icon, const QString &title, const QString &text) = 0;
    virtual QString windowTitle() const = 0;
    // True while the login page shows: no question may then be asked, the
    // safe answer is taken instead.
    virtual bool isLocked() const = 0;

    // The progress dialog.
    virtual void beginProgress(quint64 total, bool perItemPercent) = 0;
    virtual void setTask(const QString &task, const QString &file) = 0;
    virtual void setCurItemSize(quint64 size) = 0;
    virtual void setItemValue(int percent) = 0;
    virtual void setMainValue(int percent) = 0;
    virtual quint64 remainSize() const = 0;
    virtual void setRemainSize(quint64 size) = 0;
    virtual bool isCancelled() const = 0;
    // Cancels the batch (the dialog's Cancel, which also stops the worker).
    virtual void cancel() = 0;

    // A file was added to the container (refresh the vault's status line).
    virtual void itemAdded(QELItemContainer *container) { Q_UNUSED(container) }
    // The user deleted an undecryptable file from the container: commit.
    virtual void itemDeleted(QELItemContainer *container) { Q_UNUSED(container) }
};

// The transfers between the local disk and the vaults: encrypting local
// files and folder trees into a vault container, and decrypting vault files
// and folders into a local folder, one file at a time through the crypto
// worker. It also runs whole batches (Add Files, Save File(s) to), so that
// the window and the benchmark drive the same code.
//
// Everything runs on the GUI thread; the worker's signals must reach
// reportCryptoError and reportAccessDenied there (connectWorker does that
// for users without a window of their own).
class VaultTransfer : public QObject
{
    Q_OBJECT
public:
    VaultTransfer(QELCryptoThread *worker, TransferPrompter *prompter, QObject *parent = nullptr);
    ~VaultTransfer() override;

    // Connects the worker's error signals straight to the report slots.
    void connectWorker();

    struct BatchResult {
        bool complete = false; // every path or item succeeded
        bool cancelled = false;
    };
    // Adds local files and folders to the container as one batch (progress
    // begun, flags cleared, one call per path, stops on cancel or a raised
    // flag). The caller commits and closes the dialog.
    BatchResult addPaths(QELItemContainer *target, const QStringList &paths);
    // Saves vault files and folders into the local folder as one batch.
    BatchResult saveItems(const QList<QELItem *> &items, const QString &destination);

    // Each puts every copy it made in place before it returns.
    bool encryptFile(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                     const QString &progressText);
    bool encryptDir(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                    const QString &progressText);
    bool decryptItem(QELItem *item, const QString &destination, bool &askBeforeReplace,
                     const QString &displayPath);

    bool cryptoError() const { return m_cryptoError; }
    bool accessDenied() const { return m_accessDenied; }
    void clearFlags();

    // The sources that went into the vault completely since clearEncrypted(),
    // and the local folders the batch walked: what may be removed afterwards.
    void clearEncrypted();
    QStringList encryptedFiles() const { return m_encryptedFiles; }
    QStringList walkedFolders() const { return m_walkedFolders; }
    // Files first, in order, then the folders deepest first. The folders are
    // to be removed only when empty.
    QStringList removalPlan() const;
    // Removes one entry of the plan: a file (or link) wiped and removed, a
    // folder only when empty. False when a file could not be removed.
    static bool removeSourceEntry(const QString &path);

    // Seams: the free bytes of a volume (negative: unknown) and the largest
    // file a FAT volume takes.
    using FreeSpace = std::function<qint64(const QString &path)>;
    void setFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }
    void setFatSizeLimit(quint64 limit) { m_fatLimit = limit; }

    // The rules, as pure functions.
    static constexpr quint64 FatSizeLimit = 0xFFFFFFFFull;
    static bool exceedsFsLimit(FileUtils::QELFileSystemType type, quint64 size,
                               quint64 limit = FatSizeLimit);
    // destination + "/" (unless it ends with one) + name.
    static QString targetPath(const QString &destination, const QString &name);
    // A name that names one entry inside a folder: not empty, "." or "..",
    // and without "/" or NUL.
    static bool isSafeItemName(const QString &name);
    // Whether the path lies below the folder (lexically, after cleaning).
    static bool isInside(const QString &folder, const QString &path);
    // Whether a failed decryption lay with the encrypted copy (missing,
    // unreadable, header damaged), not with the destination.
    static bool copyIsDamaged(QELFile *file);

    static QString productTitle();

public slots:
    // The worker's messages: shown, then the flag raised.
    void reportCryptoError(const QString &message);
    void reportAccessDenied(const QString &message);

private:
    bool encryptDirAt(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                      const QString &progressText, QSet<QString> &onPath, bool throughLink);
    bool encryptFileAt(QELItemContainer *container, const QString &path, bool &askBeforeReplace,
                       bool record);
    // The same with the look at the source the caller has (a listing's
    // entry): the source is stat'ed once for all the checks and its dates.
    bool encryptFileAt(QELItemContainer *container, const QFileInfo &source, bool &askBeforeReplace,
                       bool record);
    // The vault folder's free space, read again only when what was added
    // since the last reading could matter for a file of `size` bytes.
    qint64 freeSpaceFor(const QString &vaultFolder, qint64 size);
    void discardNewItem(QELItemContainer *container, QELFile *file);
    // Puts the new small files' finished copies in place, in order (each is
    // synced first; together they cost the file system about one journal
    // commit instead of one each). A copy that cannot be put in place takes
    // its new item with it and is reported. False when any failed.
    bool commitPending();
    // Lets the window handle its events: when `now`, else at most every 20 ms.
    void processEvents(bool now);

    // A new item's finished copy, written and waiting to be put in place.
    struct PendingCopy {
        std::unique_ptr<QSaveFile> output;
        QPointer<QELFile> file;
        QPointer<QELItemContainer> container;
        QString path;
        bool record = false;
    };
    // At most this many copies (each holds a descriptor open) and bytes wait.
    static constexpr int MaxPending = 256;
    static constexpr qint64 MaxPendingBytes = 64 * 1024 * 1024;
    std::vector<PendingCopy> m_pending;
    qint64 m_pendingBytes = 0;
    int m_maxPending = MaxPending;
    bool m_commitFailed = false;

    QELCryptoThread *m_worker;
    TransferPrompter *m_ui;
    bool m_cryptoError = false;
    bool m_accessDenied = false;
    QStringList m_encryptedFiles;
    QStringList m_walkedFolders;
    FreeSpace m_freeSpace;
    quint64 m_fatLimit = FatSizeLimit;
    // The last free-space reading of a batch, and the bytes added since.
    QString m_freeFolder;
    qint64 m_freeRead = -1;
    qint64 m_addedSince = 0;
    QElapsedTimer m_sinceEvents;
};
