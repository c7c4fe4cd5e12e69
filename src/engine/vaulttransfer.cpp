#include "engine/vaulttransfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/utils.h"
#include "engine/qelcrypto.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfile.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"

#include <sys/resource.h>

namespace
{
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QStringList replaceLabels()
{
    return {formText(" Yes "), formText("Yes to All"), formText(" No ")};
}
} // namespace

VaultTransfer::VaultTransfer(QELCryptoThread *worker, TransferPrompter *prompter, QObject *parent)
    : QObject(parent), m_worker(worker), m_ui(prompter),
      m_freeSpace([](const QString &path) { return Utils::getFreeDisk(path); })
{
    // Waiting copies use at most a quarter of the descriptors this process
    // may open.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        m_maxPending = int(qBound<rlim_t>(1, files.rlim_cur / 4, MaxPending));
}

// Copies still waiting are dropped: their items were never committed.
VaultTransfer::~VaultTransfer() = default;

void VaultTransfer::connectWorker()
{
    connect(m_worker, &QELCryptoThread::QELCryptToError, this, &VaultTransfer::reportCryptoError);
    connect(m_worker, &QELCryptoThread::QELFileAccessDeny, this,
            &VaultTransfer::reportAccessDenied);
}

QString VaultTransfer::productTitle()
{
    return QStringLiteral("Vantrel") + QChar(0x2122);
}

void VaultTransfer::clearFlags()
{
    m_cryptoError = false;
    m_accessDenied = false;
}

void VaultTransfer::clearEncrypted()
{
    m_encryptedFiles.clear();
    m_walkedFolders.clear();
    m_freeRead = -1;
    m_commitFailed = false;
}

qint64 VaultTransfer::freeSpaceFor(const QString &vaultFolder, qint64 size)
{
    // Plenty of room at the last reading, less what was added since, is
    // still plenty: a batch of small files needs no reading per file. Near
    // the limit every file reads it again.
    constexpr qint64 Margin = 64 * 1024 * 1024;
    if (m_freeRead >= 0 && vaultFolder == m_freeFolder) {
        const qint64 left = m_freeRead - m_addedSince;
        if (left - Margin > 2 * qMax<qint64>(size, 0))
            return left;
    }
    m_freeFolder = vaultFolder;
    m_freeRead = m_freeSpace(vaultFolder);
    m_addedSince = 0;
    return m_freeRead;
}

void VaultTransfer::reportCryptoError(const QString &message)
{
    m_ui->message(TransferPrompter::Warning, m_ui->windowTitle(), message, {formText("OK")});
    m_cryptoError = true;
}

void VaultTransfer::reportAccessDenied(const QString &message)
{
    m_ui->message(TransferPrompter::Warning, m_ui->windowTitle(), message, {formText("OK")});
    m_accessDenied = true;
}

// ------------------------------------------------------------------ rules

bool VaultTransfer::exceedsFsLimit(FileUtils::QELFileSystemType type, quint64 size, quint64 limit)
{
    return type == FileUtils::QELFileSystemType(0) && size > limit;
}

QString VaultTransfer::targetPath(const QString &destination, const QString &name)
{
    if (destination.endsWith(QLatin1Char('/')))
        return destination + name;
    return destination + QLatin1Char('/') + name;
}

bool VaultTransfer::isSafeItemName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool VaultTransfer::isInside(const QString &folder, const QString &path)
{
    QString base = QDir::cleanPath(folder);
    const QString p = QDir::cleanPath(path);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return p.startsWith(base) && p.size() > base.size();
}

bool VaultTransfer::copyIsDamaged(QELFile *file)
{
    const QString copy = file->getFullPhysicalFileName();
    if (copy.isEmpty() || !QFileInfo::exists(copy))
        return true;
    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly))
        return true;
    QELItem *v = nullptr;
    if (file->getVault(&v) != 0)
        return true;
    auto *vault = static_cast<QELVault *>(v);
    unsigned char iv[16] = {};
    QDateTime time;
    QString name;
    return QELCrypto::readFileHeader(&in, iv, &time, &name, vault->cipher, vault->key) != 0;
}

bool VaultTransfer::removeSourceEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        // A folder goes only when nothing else is left in it.
        QDir().rmdir(path);
        return true;
    }
    return FileUtils::remove(path, true);
}

QStringList VaultTransfer::removalPlan() const
{
    QStringList plan = m_encryptedFiles;
    for (int i = m_walkedFolders.size() - 1; i >= 0; --i)
        plan.append(m_walkedFolders.at(i));
    return plan;
}

// ------------------------------------------------------------ encrypting

bool VaultTransfer::encryptFile(QELItemContainer *container, const QString &path,
                                bool &askBeforeReplace, const QString &progressText)
{
    Q_UNUSED(progressText)
    const bool ok = encryptFileAt(container, path, askBeforeReplace, true);
    return commitPending() && ok;
}

void VaultTransfer::processEvents(bool now)
{
    // The window is kept responsive, but a batch of small files does not stop
    // for its events at every file.
    if (now || !m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= 20) {
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
}

bool VaultTransfer::commitPending()
{
    std::vector<PendingCopy> pending;
    pending.swap(m_pending);
    m_pendingBytes = 0;
    bool ok = true;
    QELItemContainer *failedIn = nullptr;
    for (PendingCopy &p : pending) {
        // An item gone meanwhile (its vault locked and unloaded) gets no copy.
        if (!p.file || !p.container) {
            p.output->cancelWriting();
            continue;
        }
        if (p.output->commit()) {
            if (p.record)
                m_encryptedFiles.append(p.path);
            continue;
        }
        QELLOG(Error) << "error writing file" << p.output->fileName() << p.output->errorString();
        ok = false;
        failedIn = p.container;
        if (p.container->indexOf(p.file) >= 0)
            discardNewItem(p.container, p.file);
    }
    if (!ok) {
        m_commitFailed = true;
        m_ui->itemAdded(failedIn);
        m_ui->message(TransferPrompter::Warning, m_ui->windowTitle(),
                      QELFile::tr("Encryption failed."), {formText("OK")});
    }
    return ok;
}

void VaultTransfer::discardNewItem(QELItemContainer *container, QELFile *file)
{
    // The worker never leaves a partial copy; whatever exists of the new
    // item's copy goes with it.
    container->deleteChild(file);
}

bool VaultTransfer::encryptFileAt(QELItemContainer *container, const QString &path,
                                  bool &askBeforeReplace, bool record)
{
    return encryptFileAt(container, QFileInfo(path), askBeforeReplace, record);
}

bool VaultTransfer::encryptFileAt(QELItemContainer *container, const QFileInfo &source,
                                  bool &askBeforeReplace, bool record)
{
    m_accessDenied = false;
    if (m_ui->isCancelled())
        return false;
    const QString path = source.filePath();
    const QString name = FileUtils::getFileName(path);
    m_ui->setTask(formText("Encrypting..."), path);
    // Only regular files are encrypted: reading a FIFO, socket or device
    // would wait for ever or never end. One look at the source serves for
    // this, its size and its dates (isFile() follows links, as stat does;
    // asked first, it answers exists() as well).
    const bool regular = source.isFile();
    if (!regular && source.exists()) {
        QELLOG(Warning) << "not a regular file, skipped" << path;
        m_ui->message(TransferPrompter::Information, m_ui->windowTitle(),
                      windowText("'%1' is not a regular file and was skipped.").arg(path),
                      {formText("OK")});
        return false;
    }
    QELItem *existing = container->getItem(name);
    QELFile *created = nullptr;
    const QString title = m_ui->windowTitle();

    try {
        QELItem *v = nullptr;
        if (container->getVault(&v) != 0) {
            QELLOG(Error) << "getVault failed";
            return false;
        }
        auto *vault = static_cast<QELVault *>(v);
        MainWindowState::vaultCipher = vault->cipher;

        const qint64 size = source.size();
        const qint64 free = freeSpaceFor(vault->getFullPhysicalVaultPath(), size);
        if (size > 0 && free >= 0 && size > free) {
            m_ui->message(TransferPrompter::Information, title,
                          formText("The application can not add more files because the "
                                   "vault's disk is full."),
                          {formText("OK")});
            m_ui->cancel();
            return false;
        }
        if (exceedsFsLimit(vault->fileSystemType, quint64(qMax<qint64>(size, 0)), m_fatLimit)) {
            m_ui->plainMessage(TransferPrompter::Information, title,
                               windowText("It is not possible to encrypt the selected file. This "
                                          "may be due to a restriction of the USB flash drive "
                                          "file system or the drive is full."));
            return false;
        }

        if (existing) {
            if (existing->GetClassID() != 1) {
                // Never fill a folder with a file's content.
                m_ui->message(TransferPrompter::Warning, title,
                              windowText("A folder named '%1' already exists here; the file "
                                         "was not added.")
                                  .arg(existing->GetDisplayName()),
                              {formText("OK")});
                return false;
            }
            if (askBeforeReplace) {
                if (m_ui->isLocked())
                    return false;
                const int answer = m_ui->message(
                    TransferPrompter::Question, title,
                    windowText("%1 already contains a file name '").arg(productTitle()) + name +
                        windowText("'. Would you like to replace the existing file?"),
                    replaceLabels());
                if (answer == 1)
                    askBeforeReplace = false;
                else if (answer != 0)
                    return false;
            }
        } else {
            if (!container->canAddFile())
                return false;
            created = static_cast<QELFile *>(container->addFile(source));
        }
        auto *file = created ? created : static_cast<QELFile *>(existing);

        m_ui->setCurItemSize(quint64(qMax<qint64>(size, 0)));
        processEvents(false);

        // A new small file's copy may wait to be put in place together with
        // the next ones; anything else goes in place at once, after those
        // waiting (a replaced item's copy must never be overtaken).
        const bool keep = created && size <= QELCryptoThread::SmallJobBytes;
        if (!keep)
            commitPending();
        m_worker->setKeepOutput(keep);
        std::exception_ptr failure;
        try {
            if (path.startsWith(QLatin1Char('/')))
                file->encrypt(source, m_worker);
            else
                file->encrypt(QFileInfo(QLatin1Char('/') + path), m_worker);
        } catch (...) {
            failure = std::current_exception();
        }
        m_worker->setKeepOutput(false);
        std::unique_ptr<QSaveFile> kept = m_worker->takeOutput();
        // Signals the worker sent at its very end from its thread are handled
        // before the outcome is decided (a job run here sent them directly).
        processEvents(size > QELCryptoThread::SmallJobBytes);

        const quint64 remain = m_ui->remainSize();
        const quint64 done = quint64(qMax<qint64>(size, 0));
        m_ui->setRemainSize(remain > done ? remain - done : 0);
        container->SetModifiedDate(QDateTime::currentDateTime());

        // What the job did decides: a cancel that arrived after the job's
        // last check leaves a complete copy, which is kept.
        if (m_worker->result() == QELCryptoThread::Cancelled) {
            if (created)
                discardNewItem(container, created);
            m_ui->message(TransferPrompter::Information, title,
                          windowText("The copy operation was cancelled by the user"),
                          {formText("OK")});
            return true;
        }
        if (m_cryptoError || m_accessDenied) {
            // The worker's own message has been shown.
            if (created)
                discardNewItem(container, created);
            return false;
        }
        if (failure)
            std::rethrow_exception(failure);

        // Blocks of the copy (header included) count against the free space.
        m_addedSince += (qMax<qint64>(size, 0) + 512 + 4095) / 4096 * 4096;
        if (kept) {
            m_pending.push_back({std::move(kept), file, container, path, record});
            m_pendingBytes += qMax<qint64>(size, 0);
            if (m_pending.size() >= size_t(m_maxPending) || m_pendingBytes >= MaxPendingBytes)
                commitPending();
        } else if (record) {
            m_encryptedFiles.append(path);
        }
        m_ui->itemAdded(container);
        return true;
    } catch (const QELException &e) {
        QELLOG(Error) << "Exception " << e.what();
        m_ui->message(TransferPrompter::Warning, title, e.message(), {formText("OK")});
        if (created && container->indexOf(created) >= 0)
            discardNewItem(container, created);
        return false;
    }
}

bool VaultTransfer::encryptDir(QELItemContainer *container, const QString &path,
                               bool &askBeforeReplace, const QString &progressText)
{
    QSet<QString> onPath;
    const bool ok = encryptDirAt(container, path, askBeforeReplace, progressText, onPath, false);
    return commitPending() && ok;
}

bool VaultTransfer::encryptDirAt(QELItemContainer *container, const QString &path,
                                 bool &askBeforeReplace, const QString &progressText,
                                 QSet<QString> &onPath, bool throughLink)
{
    if (m_ui->isCancelled())
        return false;
    m_ui->setTask(formText("Encrypting..."), progressText);

    QString folderPath = path;
    if (folderPath.endsWith(QLatin1Char('/')))
        folderPath.chop(1);
    const QString name = FileUtils::getFileName(folderPath);
    if (name.isEmpty()) {
        m_ui->message(TransferPrompter::Information, m_ui->windowTitle(),
                      windowText("'") + path +
                          windowText("' is neither a directory nor a file. %1 encrypts a "
                                     "directory or a file only. Please try again.")
                              .arg(productTitle()),
                      {formText("OK")});
        return false;
    }

    // A folder already on the way down (through a link) would repeat forever.
    const QString canonical = QFileInfo(folderPath).canonicalFilePath();
    if (canonical.isEmpty() || onPath.contains(canonical)) {
        QELLOG(Warning) << "skipping folder link that leads back into the tree" << folderPath;
        return false;
    }
    const bool isLink = QFileInfo(folderPath).isSymLink();

    QELItemContainer *target = nullptr;
    try {
        QELItem *child = container->getItem(name);
        if (!child) {
            container->addFolder(name);
            child = container->getItem(name);
        }
        if (child && child->GetClassID() == 1) {
            m_ui->message(TransferPrompter::Warning, m_ui->windowTitle(),
                          windowText("A file named '%1' already exists here; the folder was "
                                     "not added.")
                              .arg(child->GetDisplayName()),
                          {formText("OK")});
            return false;
        }
        target = qobject_cast<QELItemContainer *>(child);
        if (!target)
            return false;
    } catch (const QELException &e) {
        m_ui->plainMessage(TransferPrompter::Warning, m_ui->windowTitle(), e.message());
        return false;
    }

    // What lies behind a link stays on disk whatever happens: only the
    // chosen tree's own files and folders may be removed afterwards.
    const bool linked = throughLink || isLink;
    if (!linked)
        m_walkedFolders.append(folderPath);

    onPath.insert(canonical);
    bool result = true;
    // System entries (FIFOs, sockets, devices) are listed so that they can be
    // reported as skipped; dangling links are passed over as before.
    // The listing's own look at each entry (its type from the folder read)
    // serves for the checks below: an entry is stat'ed only when that is not
    // enough (a link), and a file once, for its size and dates.
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entryInfo : entries) {
        if (entryInfo.isSymLink() && !entryInfo.exists())
            continue;
        if (m_ui->isCancelled() || m_cryptoError || m_accessDenied) {
            result = false;
            break;
        }
        const QString entry = entryInfo.fileName();
        const QString childPath = folderPath + QLatin1Char('/') + entry;
        const QString childText = progressText + QLatin1Char('/') + entry;
        bool ok;
        if (FileUtils::isDir(entryInfo)) {
            ok = encryptDirAt(target, childPath, askBeforeReplace, childText, onPath, linked);
        } else {
            // A link to a file is read through; only the link itself may be
            // removed later, which FileUtils::remove does for links.
            ok = encryptFileAt(target, entryInfo, askBeforeReplace, !linked);
        }
        if (!ok)
            result = false;
    }
    onPath.remove(canonical);
    return result;
}

// ------------------------------------------------------------ decrypting

bool VaultTransfer::decryptItem(QELItem *item, const QString &destination, bool &askBeforeReplace,
                                const QString &displayPath)
{
    if (m_ui->isCancelled() || m_worker->isCancelled())
        return false;

    const int classId = item->GetClassID();
    const QString name = item->GetDisplayName();
    const QString target = targetPath(destination, name);
    const QString title = productTitle();

    if (classId == 1) {
        if (!isSafeItemName(name) || !isInside(destination, target) ||
            !FileUtils::isPortableFileName(QFileInfo(target).fileName())) {
            m_ui->plainMessage(TransferPrompter::Information, title,
                               windowText("The filename %1 contains characters that are not "
                                          "allowed on all platforms and cannot be copied.")
                                   .arg(target));
            return false;
        }
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink()) {
            if (askBeforeReplace) {
                if (m_ui->isLocked())
                    return false;
                const int answer = m_ui->message(
                    TransferPrompter::Question, title,
                    windowText("The folder already contains a file name '%1'. Would you like "
                               "to replace the existing file?")
                        .arg(name),
                    replaceLabels());
                if (answer == 1)
                    askBeforeReplace = false;
                else if (answer != 0)
                    return false;
            }
            // A link is replaced as itself: the file never goes where it points.
            if (existing.isSymLink() && !QFile::remove(target)) {
                m_ui->plainMessage(TransferPrompter::Warning, title,
                                   windowText("The link %1 cannot be replaced.").arg(target));
                return false;
            }
        }

        auto *file = static_cast<QELFile *>(item);
        const quint64 size = item->GetOriginalSize();
        m_ui->setCurItemSize(size);
        m_ui->setTask(formText("Decrypting Item..."), displayPath);
        QCoreApplication::processEvents();

        const bool errorBefore = m_cryptoError;
        m_cryptoError = false;
        try {
            // A copy whose header does not read back under the vault's key
            // would decrypt to noise: refuse it before anything is written.
            if (copyIsDamaged(file)) {
                QELLOG(Error) << "Error during readFileHeader" << file->getFullPhysicalFileName();
                throw QELException(QFileInfo::exists(file->getFullPhysicalFileName())
                                       ? QELFile::tr("Decryption failed.")
                                       : QELFile::tr("Encrypted file doesn't exist."));
            }
            // The worker writes beside the target and renames over it only
            // when the content is complete.
            file->decrypt(target, m_worker);
            QCoreApplication::processEvents();
            m_cryptoError = m_cryptoError || errorBefore;
            const quint64 remain = m_ui->remainSize();
            m_ui->setRemainSize(remain > size ? remain - size : 0);
            return true;
        } catch (const QELException &e) {
            QCoreApplication::processEvents();
            const bool destinationFailed = m_cryptoError;
            m_cryptoError = m_cryptoError || errorBefore;
            if (m_ui->isCancelled() || m_worker->isCancelled())
                return false;
            m_ui->plainMessage(TransferPrompter::Warning, title, e.message());
            // Deleting a vault file is offered only when the vault's copy is
            // at fault, never for a local write failure, and never over the
            // login page.
            if (destinationFailed || m_ui->isLocked() || !copyIsDamaged(file))
                return false;
            const QString question =
                QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is "
                               "either corrupt, been tampered with or belongs to another "
                               "license.\nDo you want to delete it from your vault?")
                    .arg(displayPath);
            const int answer = m_ui->message(TransferPrompter::Question, m_ui->windowTitle(),
                                             question, {formText(" Yes "), formText(" No ")});
            if (answer == 0) {
                auto *parent = qobject_cast<QELItemContainer *>(item->parent);
                if (parent) {
                    // This very item: a sibling whose name differs only in
                    // letter case is not it.
                    parent->deleteChild(item);
                    m_ui->itemDeleted(parent);
                }
            }
            return false;
        }
    }

    if (classId == 2) {
        // A link in the destination named like the folder would take its
        // files somewhere else: refused.
        if (QFileInfo(target).isSymLink()) {
            m_ui->message(
                TransferPrompter::Warning, m_ui->windowTitle(),
                windowText("'%1' is a link; the folder was not saved into it.").arg(target),
                {formText("OK")});
            return false;
        }
        if (!isSafeItemName(name) || !isInside(destination, target) || !QDir().mkpath(target)) {
            m_ui->message(TransferPrompter::Warning, m_ui->windowTitle(),
                          windowText("The %1 can not create a directory on your path.").arg(title),
                          {formText("OK")});
            return false;
        }
        auto *folder = static_cast<QELItemContainer *>(item);
        QList<QELItem *> children;
        for (int i = 0; i < folder->getItemCount(); ++i)
            children.append(folder->getItemAt(i));
        bool result = true;
        for (QELItem *child : children) {
            QString childPath = displayPath;
            if (!childPath.endsWith(QLatin1Char('/')))
                childPath += QLatin1Char('/');
            childPath += child->GetDisplayName();
            try {
                if (!decryptItem(child, target, askBeforeReplace, childPath))
                    result = false;
            } catch (const QELException &e) {
                m_ui->message(TransferPrompter::Warning, title, e.message(), {formText("OK")});
                return false;
            }
        }
        return result;
    }
    return false;
}

// --------------------------------------------------------------- batches

VaultTransfer::BatchResult VaultTransfer::addPaths(QELItemContainer *target,
                                                   const QStringList &paths)
{
    BatchResult result;
    result.complete = true;
    clearFlags();
    clearEncrypted();
    // A cancel left over from an earlier batch must not count for this one.
    m_worker->setCancel(false);
    bool askBeforeReplace = true;

    // Each chosen path's size is read once: for the total, the item's own
    // size and what remains after it.
    QVector<quint64> sizes;
    sizes.reserve(paths.size());
    quint64 total = 0;
    for (const QString &path : paths) {
        sizes.append(quint64(qMax<qint64>(FileUtils::getListFileSize({path}), 0)));
        total += sizes.constLast();
    }
    const bool perItem = !(paths.size() == 1 && !FileUtils::isDir(QFileInfo(paths.first())));
    m_ui->beginProgress(total, perItem);

    quint64 remaining = total;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        m_ui->setCurItemSize(sizes.at(i));
        m_ui->setItemValue(0);
        try {
            const QString text = FileUtils::getFileName(path);
            // The copies are put in place at the end of the batch (or
            // sooner, as they gather), not after each chosen path.
            QSet<QString> onPath;
            const bool ok = FileUtils::isDir(QFileInfo(path))
                                ? encryptDirAt(target, path, askBeforeReplace, text, onPath, false)
                                : encryptFileAt(target, path, askBeforeReplace, true);
            if (!ok)
                result.complete = false;
        } catch (const QELException &e) {
            m_ui->plainMessage(TransferPrompter::Warning, m_ui->windowTitle(), e.message());
            result.complete = false;
            break;
        }
        if (m_ui->isCancelled() || m_cryptoError || m_accessDenied) {
            result.complete = false;
            break;
        }
        remaining -= sizes.at(i);
        m_ui->setRemainSize(remaining);
    }
    // Before the caller saves the index: every item it lists has its copy.
    if (!commitPending() || m_commitFailed)
        result.complete = false;
    m_ui->setMainValue(100);
    result.cancelled = m_ui->isCancelled();
    if (result.cancelled)
        result.complete = false;
    return result;
}

VaultTransfer::BatchResult VaultTransfer::saveItems(const QList<QELItem *> &items,
                                                    const QString &destination)
{
    BatchResult result;
    result.complete = true;
    clearFlags();
    bool askBeforeReplace = true;
    m_worker->setCancel(false);

    const bool perItem = !(items.size() == 1 && items.first()->GetClassID() != 2);
    quint64 total = 0;
    for (QELItem *item : items)
        total += item->GetOriginalSize();
    m_ui->beginProgress(total, perItem);

    quint64 remaining = total;
    for (QELItem *item : items) {
        // The item may be gone after a false result: read it first.
        const quint64 size = item->GetOriginalSize();
        const QString name = item->GetDisplayName();
        m_ui->setRemainSize(remaining);
        m_ui->setCurItemSize(size);
        m_ui->setItemValue(0);
        m_ui->setTask(formText("Decrypting..."), name);
        if (!decryptItem(item, destination, askBeforeReplace, name))
            result.complete = false;
        if (m_ui->isCancelled())
            break;
        remaining = remaining > size ? remaining - size : 0;
    }
    m_ui->setMainValue(100);
    result.cancelled = m_ui->isCancelled() || m_worker->isCancelled();
    if (result.cancelled)
        result.complete = false;
    return result;
}
