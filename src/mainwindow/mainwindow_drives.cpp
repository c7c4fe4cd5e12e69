// Vaults that come and go with their drives: the drive tick, the vault pass,
// and small lookups on the vault tree.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QModelIndex>

#include "browser/qelfilesystemtreemodel.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelstickmanager.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"

// Runs once per drive tick and handles at most one event: after the vault-list retry, a pending
// mount wins over a pending unmount, which wins over a deferred refresh. A flag that is not
// handled now stays set for a later tick.
void MainWindow::MountUnmountUSB()
{
    // A vault list that could not be written at the last commit is tried
    // again.
    if (vaultListSaveNeeded && isUnlocked && !settingsDir.isEmpty()) {
        // Returns 0 on success; on failure vaultListSaveNeeded stays set, so each tick tries again
        // while the window is unlocked.
        if (QELFileSystem::getInstance()->saveToFile(vaultListPath(), key) == 0) {
            QELLOG(Info) << "vault list saved on retry";
            vaultListSaveNeeded = false;
        }
    }

    if (isMount) {
        QELStickManager::update();
        refresh_vaults();
        // The vault list is shown again only when no vault is open, so a user inside a vault stays
        // where they are.
        if (!vaultOpened)
            updateView(QELFileSystem::getInstance());
        showNormal();
        isMount = false;
    } else if (isUnmount) {
        QELStickManager::update();
        refresh_vaults();
        // The open vault is kept on screen only if its physical folder still exists after the
        // refresh; otherwise the view falls back to the vault list.
        if (vaultOpened && selectedVault &&
            QDir(selectedVault->getFullPhysicalVaultPath()).exists()) {
            showNormal();
        } else {
            updateView(QELFileSystem::getInstance());
            showNormal();
        }
        isUnmount = false;
    } else if (driveRefreshPending) {
        // An unload that waited for a transfer to end.
        QELStickManager::update();
        refresh_vaults();
    }
}

// Matches each entry of the vault list against the drives: it loads a vault that is not loaded but
// whose drive is present, and unloads one whose drive is gone. The search index is rebuilt once if
// anything changed, and all load failures are reported in one message.
void MainWindow::refresh_vaults()
{
    QELLOG(Info) << "refresh called";
    // Cleared first, so after the pass it is set only if unloadGone deferred an unload in this
    // very pass.
    driveRefreshPending = false;
    if (!isUnlocked)
        return;

    // The settings on the drive the program runs from are gone with it.
    if (isRunOnUSB && !QFile::exists(configFile)) {
        QELLOG(Debug) << "close the app";
        const QString title = QStringLiteral("Vantrel") + QChar(0x2122);
        showMessage(QMessageBox::Information, title,
                    tr("%1 cannot continue because the USB drive used has been removed. Click OK "
                       "to exit %1")
                        .arg(title),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        close();
        QCoreApplication::exit(0);
        return;
    }

    QELFileSystem *root = QELFileSystem::getInstance();
    // The loop walks its own copy of the list, so loads and unloads inside it do not change what
    // is iterated.
    const QList<QELFileSystemEntry> entries = root->vaultList;
    bool changed = false;
    int failures = 0;
    auto loadBack = [&](QELVault *vault) {
        vault->load();
        connectVault(vault);
        changed = true;
    };
    // A vault whose drive went; while a transfer may be writing into it the
    // next tick tries again.
    auto unloadGone = [&](QELVault *vault) {
        // Deferred: the vault stays loaded, and the flag makes the next MountUnmountUSB call run
        // the whole pass again, tick after tick, until isBusy is false.
        if (isBusy) {
            driveRefreshPending = true;
            return;
        }
        // Clearing vaultOpened makes MountUnmountUSB show the vault list instead of the vault that
        // went.
        if (selectedVault == vault)
            vaultOpened = false;
        stopSyncWork();
        vault->unload();
        changed = true;
    };
    for (const QELFileSystemEntry &entry : entries) {
        QELLOG(Debug) << "checking vault" << entry.name;
        auto *vault = qobject_cast<QELVault *>(root->getItem(entry.name));
        if (!vault) {
            // A stale entry does not keep the later vaults from their drives.
            QELLOG(Error) << "vault not found in filesystem" << entry.name;
            continue;
        }
        try {
            // Types 1 and 2 are checked by device id through the stick manager, and type 4 by the
            // vault itself. Type 3 and unknown types are left as they are, and 0 is only logged.
            switch (int(entry.type)) {
            case 1:
            case 2: {
                const bool present = QELStickManager::isFlashDriveAvailable(entry.deviceId);
                if (!vault->isLoaded() && present) {
                    QELLOG(Debug) << "load the vault on this flash drive";
                    // Set before loading because the drive may now be mounted somewhere else. The
                    // mount path for the serial and entry.path are joined as they stand, e.g.
                    // "/media/s" + "/Vault" gives "/media/s/Vault".
                    vault->setFullPhysicalVaultPath(
                        QELStickManager::getPathBySerialNo(entry.deviceId) + entry.path);
                    loadBack(vault);
                } else if (vault->isLoaded() && !present) {
                    QELLOG(Debug) << "unload the vault on this flash drive";
                    unloadGone(vault);
                }
                break;
            }
            case 4:
                if (!vault->isLoaded() && vault->isAvailable()) {
                    QELLOG(Debug) << "load the vault on this network drive";
                    loadBack(vault);
                } else if (vault->isLoaded() && !vault->isAvailable()) {
                    QELLOG(Debug) << "unload the vault on this network drive";
                    unloadGone(vault);
                }
                break;
            case 3:
                break;
            case 0:
                QELLOG(Error) << "undefined type encountered" << int(entry.type);
                break;
            default:
                break;
            }
        } catch (const QELException &e) {
            // Only QELException is caught, so one bad vault does not stop the rest; it becomes one
            // of the failures counted for the message.
            QELLOG(Error) << "vault" << entry.name << "could not be loaded:" << e.message();
            ++failures;
        }
    }
    if (changed)
        rebuildSearchIndex();
    if (failures > 0)
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("%n vault(s) could not be loaded from the drive that was attached.", nullptr,
                       failures),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
}

// Returns the translated "Flash Drive" if no root item has that name; otherwise it appends 1, 2,
// ... with no space. With "Flash Drive" and "Flash Drive1" taken, it returns "Flash Drive2".
QString MainWindow::genAutoUniqueVaultName() const
{
    const QString base = QCoreApplication::translate("MainWindowClass", "Flash Drive");
    QString candidate = base;
    int n = 1;
    QELFileSystem *root = QELFileSystem::getInstance();
    while (root->getItem(candidate)) {
        candidate = base + QString::number(n);
        ++n;
    }
    return candidate;
}

// Depth-first search below start for the container whose full path equals path. It returns an
// invalid index if the model is not a QELFileSystemTreeModel, at a file item, or when nothing
// matches. Child rows are counted from the container, not from the model.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &start, const QString &path) const
{
    if (!start.isValid() || !start.model())
        return QModelIndex();
    auto *treeModel = dynamic_cast<const QELFileSystemTreeModel *>(start.model());
    QELItem *item = treeModel ? treeModel->itemFromIndex(start) : nullptr;
    if (!item || QELFileSystem::isFileItem(item))
        return QModelIndex();
    if (item->GetFullPath() == path)
        return start;
    auto *container = qobject_cast<QELItemContainer *>(item);
    const int rows = container ? container->getContainerItemCount() : 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex found = findDirViewItem(start.model()->index(r, 0, start), path);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}
