#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;
class QELItem;
class QELItemContainer;
class QELProgressDialog;

// What the browser's views need of the window that holds them: the transfer
// operations, the shared progress dialog, the busy flag and the refreshes
// after a change. The main window implements it; tests use a small stand-in.
//
// All of it is called on the GUI thread.
class BrowserHost
{
public:
    virtual ~BrowserHost() = default;

    // Whether files can be written into the folder (tries it).
    virtual bool canAddFile(const QFileInfo &folder) = 0;
    // Copies a local file or folder into the folder under the name; 'ask' is
    // cleared by "Yes to All" at a replace question. True when written.
    virtual bool copyDir(const QString &source, const QString &folder, bool &ask,
                         const QString &name) = 0;
    // Decrypts a vault item (a file, or a folder with everything below it)
    // into the folder under the name. True when written.
    virtual bool decryptItem(QELItem *item, const QString &folder, bool &ask,
                             const QString &name) = 0;
    // The delete question of a move; true to delete.
    virtual bool confirmFileDelete() = 0;

    // Set while a transfer runs; a lock then leaves the vaults loaded.
    virtual void setBusy(bool busy) = 0;
    // Clears the crypto worker's cancel flag before a transfer.
    virtual void clearCryptoStop() = 0;
    // The one shared progress dialog; may be null in tests.
    virtual QELProgressDialog *progressDialog() = 0;
    // Ends a transfer (completes a lock that came meanwhile).
    virtual void onCrytoWorkerCompleted() = 0;

    // Whether a transfer runs, in which case another one does not start (the
    // host says so to the user). False when a new transfer may start.
    virtual bool refuseWhileTransferring() { return false; }

    // Drops on the vault views. Vault items, named by their full paths, are
    // copied (or moved) into the container; local files and folders are
    // encrypted into it (and their sources removed after a move). The host
    // asks its questions, shows progress and commits.
    virtual void dropItemsOnContainer(QELItemContainer *container, const QStringList &paths,
                                      bool move)
    {
        Q_UNUSED(container)
        Q_UNUSED(paths)
        Q_UNUSED(move)
    }
    virtual void dropFilesOnContainer(QELItemContainer *container, const QStringList &paths,
                                      bool move)
    {
        Q_UNUSED(container)
        Q_UNUSED(paths)
        Q_UNUSED(move)
    }

    // Refreshes after a change.
    virtual void onLocalFileSystemChanged(const QString &path) = 0;
    virtual void onFileSystemChanged(QELItemContainer *container) = 0;
    virtual void syncDirView() = 0;
};
