// Connecting and disconnecting vaults, and the slots that relay background
// work and the vaults' notifications to the interface.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QUuid>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/utils.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"

namespace
{
QString buttonText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::connectVault(QELVault *vault)
{
    // Unique: a vault that is unloaded and loaded again keeps one connection.
    connect(vault, &QELVault::vaultChanged, this, &MainWindow::vault_changed, Qt::UniqueConnection);
    connect(vault, &QELVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
}

void MainWindow::loadVault()
{
    QELFileSystem *root = QELFileSystem::getInstance();
    QList<QELVault *> vaults;
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<QELVault *>(root->getItemAt(i));
        if (vault && vault->GetClassID() == 3)
            vaults.append(vault);
    }
    for (QELVault *vault : vaults) {
        try {
            QELLOG(Info) << "Index file read succesful";
            connectVault(vault);
            updateVaultStats(vault);
        } catch (const QELException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {buttonText("OK")});
        }
    }
}

bool MainWindow::ensureKeyFile(QELVault *vault)
{
    QELKeyChain chain(vault->getKeyFileName());
    QELKey stored;
    if (QFile::exists(chain.path()) && chain.read() == 0 && chain.getKey(QString(), &stored) == 0)
        return true;

    // Missing, unreadable or empty: the vault key is in memory, so the file
    // is written again, wrapped under the master key of this login.
    QELLOG(Warning) << "key file missing or unreadable, rewriting" << chain.path();
    QELKey wrapped = vault->key;
    if (wrapped.encrypt(key) != 0)
        return false;
    QELKeyChain fresh(chain.path());
    return fresh.setKey(QString(), wrapped) == 0;
}

void MainWindow::on_actionRemove_Vault_triggered()
{
    const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                   tr("Do you really want to remove the selected vault?"),
                                   {buttonText(" No "), buttonText(" Yes ")});
    if (answer == 1) {
        QELItem *item = getCurrentItem();
        auto *vault = qobject_cast<QELVault *>(item);
        if (item && (!vault || item->GetClassID() != 3)) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The selected item is not a vault."), {buttonText("OK")});
        } else if (vault && isBusy) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault cannot be disconnected while files are being transferred."),
                        {buttonText("OK")});
        } else if (vault && !ensureKeyFile(vault)) {
            // Without its key file the vault could not be added back.
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The key file of the vault %1 cannot be written, so the vault could "
                           "not be added again later. It stays connected.")
                            .arg(vault->GetDisplayName()),
                        {buttonText("OK")});
        } else if (vault) {
            const QString name = vault->GetDisplayName();
            if (selectedVault == vault)
                selectedVault = nullptr;
            stopSyncWork();
            vault->unload();
            QELFileSystem *root = QELFileSystem::getInstance();
            root->removeItem(name);
            root->removeVaultItem(name);
            onFileSystemChanged(root);
            updateView(root);
        }
    }
    startTimeOut();
}

void MainWindow::updateSyncProgress(int value)
{
    emit syncProgress(value);
}

void MainWindow::syncItemRemove(QELVault *v, qlonglong totalSize, QStringList fromVault,
                                QStringList fromDisk)
{
    emit syncRemove(v, totalSize, fromVault, fromDisk);
}

void MainWindow::syncCancel()
{
    emit on_Cancel();
}

void MainWindow::qelSelectionChanged()
{
    // The window-wide actions first, then the item actions of the new
    // selection.
    updateActions(shownContainer());
    on_treeView_clicked(QModelIndex());
}

void MainWindow::vault_changed(QELVault *v)
{
    updateView(v);
    startTimeOut();
}

namespace
{
// Whether the container is one of the containers below the node, found by
// address alone, so that a freed container is never touched.
bool holdsContainer(QELItemContainer *node, const QELItemContainer *wanted)
{
    if (node == wanted)
        return true;
    for (int i = 0; i < node->getItemCount(); ++i) {
        auto *child = qobject_cast<QELItemContainer *>(node->getItemAt(i));
        if (child && holdsContainer(child, wanted))
            return true;
    }
    return false;
}
} // namespace

void MainWindow::vault_refresh(QELItemContainer *folder)
{
    // The notification is queued: the folder, or its whole vault after an
    // unload, may have gone since it was sent. Only a folder still in the
    // tree of a loaded vault is looked at.
    if (!folder)
        return;
    QELVault *vault = nullptr;
    QELFileSystem *root = QELFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount() && !vault; ++i) {
        auto *candidate = qobject_cast<QELVault *>(root->getItemAt(i));
        if (candidate && candidate->isLoaded() && holdsContainer(candidate, folder))
            vault = candidate;
    }
    if (!vault)
        return;

    QELItemContainer *shown = shownContainer();
    const QString shownPath = shown->GetFullDisplayPath();
    if (folder->GetFullDisplayPath().left(shownPath.length()) == shownPath)
        updateView(shown);

    QELItem *shownVault = nullptr;
    if (shown->getVault(&shownVault) == 0 && shownVault &&
        QUuid(shownVault->GetId()) == QUuid(vault->GetId()))
        updateVaultStats(shown);
}

void MainWindow::changeSyncIcon(int total)
{
    Utils::setSynchronizeIcon(ui->actionSynchronize, total < 0 ? 0u : unsigned(total));
}

void MainWindow::changeArchiveIcon(int total)
{
    archiveCount += total;
    if (archiveCount < 0)
        archiveCount = 0;
    Utils::setArchiveIcon(ui->actionArchive, unsigned(archiveCount));
    ui->actionArchive->setEnabled(archiveCount != 0);
}
