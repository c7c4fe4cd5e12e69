// Delete: vault files and folders, and whole vaults with their own files.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSet>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "mainwindow/vaultfolderremoval.h"
#include "platform/mounttable.h"

namespace
{
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

QStringList mountPoints()
{
    QStringList points;
    for (const MountEntry &entry : MountTable::entries())
        points << entry.mountPoint;
    return points;
}
} // namespace

bool MainWindow::deleteVault(QELVault *vault)
{
    QELFileSystem *root = QELFileSystem::getInstance();
    const QString folder = vault->getFullPhysicalVaultPath();
    const QUuid id = vault->GetId();
    try {
        vault->unload();
    } catch (const QELException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {formText("OK")});
        return false;
    }
    unwireVault(vault);
    if (selectedVault == vault)
        selectedVault = nullptr;
    // The entry of this very vault: another one may carry the same name.
    bool listed = false;
    for (int i = 0; i < root->vaultList.size(); ++i) {
        if (root->vaultList.at(i).id == id) {
            root->vaultList.removeAt(i);
            listed = true;
            break;
        }
    }
    if (!listed)
        QELLOG(Warning) << "deleted vault had no entry in the vault list" << id;
    root->deleteChild(vault);
    // Only the vault's own files go; whatever else lies in its folder stays,
    // and so does the folder then.
    QStringList left;
    if (!VaultFolderRemoval::remove(folder, QDir::homePath(), mountPoints(), &left) &&
        !left.isEmpty())
        QELLOG(Warning) << "the folder of a deleted vault keeps" << left;
    return true;
}

void MainWindow::on_actionDeleteItem_triggered()
{
    stopTimeOut();
    const QList<QELItem *> selection = getSelectedItems();
    if (selection.isEmpty()) {
        setCursor(Qt::ArrowCursor);
        startTimeOut();
        return;
    }
    // A transfer may be reading or writing any of these items.
    if (refuseWhileTransferring()) {
        startTimeOut();
        return;
    }

    // Guarded: the questions run event loops, during which a drive may go
    // and take its vault's items with it.
    QList<QPointer<QELItem>> items;
    bool filesOrFolders = false;
    for (QELItem *item : selection) {
        items << item;
        if (item->parent && item->parent->GetClassID() != 7)
            filesOrFolders = true;
    }

    // Files and folders are asked about once, before anything is deleted,
    // wherever they stand in the selection.
    if (filesOrFolders) {
        const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                       tr("Do you really want to delete the selected item(s)?"),
                                       {formText(" No "), formText(" Yes ")});
        if (answer != 1 || isScreenLocked()) {
            setCursor(Qt::ArrowCursor);
            startTimeOut();
            return;
        }
    }

    setCursor(Qt::WaitCursor);
    repaint();
    QELFileSystem *root = QELFileSystem::getInstance();
    bool listChanged = false;
    QList<QPointer<QELVault>> changedVaults;
    QPointer<QELItemContainer> lastParent;
    bool deletedAny = false;
    for (const QPointer<QELItem> &guarded : qAsConst(items)) {
        if (isScreenLocked())
            break;
        QELItem *item = guarded;
        if (!item)
            continue;
        auto *parent = qobject_cast<QELItemContainer *>(item->parent);
        if (!parent)
            continue;
        if (parent->GetClassID() == 7) {
            auto *vault = qobject_cast<QELVault *>(item);
            if (!vault)
                continue;
            if (QFileInfo::exists(vault->getFullPhysicalVaultPath())) {
                const int answer =
                    showMessage(QMessageBox::Question, windowTitle(),
                                tr("You have choosen to delete the vault titled [%1]. All files "
                                   "within this vault will also be deleted. Do you wish to "
                                   "continue?")
                                    .arg(vault->GetDisplayName()),
                                {formText(" No "), formText(" Yes ")});
                if (answer != 1 || isScreenLocked() || !guarded)
                    continue;
            }
            if (!deleteVault(vault))
                continue;
            root->SetModifiedDate(QDateTime::currentDateTime());
            listChanged = true;
            deletedAny = true;
            lastParent = root;
            continue;
        }
        QELItem *vault = nullptr;
        if (parent->getVault(&vault) == 0) {
            auto *v = static_cast<QELVault *>(vault);
            if (!changedVaults.contains(v))
                changedVaults << v;
        }
        try {
            parent->deleteChild(item);
        } catch (const QELException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {formText("OK")});
            continue;
        }
        parent->SetModifiedDate(QDateTime::currentDateTime());
        deletedAny = true;
        lastParent = parent;
    }

    // Every vault that lost items is saved, and the vault list when a vault
    // went (which saves every loaded vault as well).
    if (deletedAny) {
        if (listChanged) {
            commitChange(root);
        } else {
            for (const QPointer<QELVault> &vault : qAsConst(changedVaults)) {
                if (vault)
                    commitChange(vault);
            }
        }
        updateView(lastParent ? lastParent.data() : static_cast<QELItemContainer *>(root));
        syncDirView();
    }
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}
