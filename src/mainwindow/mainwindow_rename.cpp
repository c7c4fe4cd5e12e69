// Rename of a vault file, folder or vault.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>

#include "browser/itemmoverules.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"

namespace
{
QString formText(const char *text)
{
    // The text is translated in the MainWindowClass context, the same one the button labels use
    // elsewhere.
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::on_actionRenameItem_triggered()
{
    stopTimeOut();
    QPointer<QELItem> item = getCurrentItem();
    // Items of class 7 are never renamed.
    if (!item || item->GetClassID() == 7) {
        startTimeOut();
        return;
    }
    const QString oldName = item->GetDisplayName();
    QString newName;
    if (!askItemName(tr("Please enter a new name:                                        "),
                     oldName, &newName) ||
        !item) {
        startTimeOut();
        return;
    }
    if (!ItemMoveRules::isAcceptableItemName(newName)) {
        plainMessage(QMessageBox::Information, windowTitle(),
                     tr("The filename %1 contains characters that are not allowed on all "
                        "platforms.")
                         .arg(newName));
        startTimeOut();
        return;
    }
    // Only class 1 items get the extension question, and only when the old and new names give
    // different complete suffixes.
    if (item->GetClassID() == 1 &&
        ItemMoveRules::completeSuffix(oldName) != ItemMoveRules::completeSuffix(newName)) {
        const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                       tr("The file name extension is going to be changed. Do "
                                          "you really want to rename it?"),
                                       {formText(" No "), formText(" Yes ")});
        // The labels here are No then Yes, so only 1 goes on; a deleted item or a locked screen
        // also ends the rename.
        if (answer != 1 || !item || isScreenLocked()) {
            startTimeOut();
            return;
        }
    }
    QELItem *vaultItem = nullptr;
    if (item->getVault(&vaultItem) != 0) {
        QELLOG(Error) << "getVault failed";
        startTimeOut();
        return;
    }
    auto *vault = static_cast<QELVault *>(vaultItem);
    auto *parent = qobject_cast<QELItemContainer *>(item->parent);
    if (!parent) {
        startTimeOut();
        return;
    }
    try {
        // The comparison ignores case, so a change of case alone, such as report to Report, skips
        // the duplicate check; any other name already in the parent is refused.
        if (oldName.compare(newName, Qt::CaseInsensitive) != 0 && parent->getItem(newName)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try "
                           "again."),
                        {formText("OK")});
            startTimeOut();
            return;
        }
        if (item->GetClassID() == 3) {
            // The vault and its record are found by the vault's id: another
            // vault, on another drive, may carry the same name.
            item->SetName(newName);
            QELFileSystem *root = QELFileSystem::getInstance();
            // Only the first entry with a matching id changes: it is moved to the end of vaultList
            // under its new name.
            for (int i = 0; i < root->vaultList.size(); ++i) {
                if (root->vaultList.at(i).id == vault->GetId()) {
                    QELFileSystemEntry entry = root->vaultList.takeAt(i);
                    entry.name = newName;
                    root->vaultList.append(entry);
                    break;
                }
            }
        } else {
            parent->renameItem(oldName, newName);
        }
        // The vault version is saved and the views are refreshed after either kind of rename; a
        // QELException from any step shows its message and skips the steps after it.
        vault->saveVaultVersion();
        item->SetModifiedDate(QDateTime::currentDateTime());
        onFileSystemChanged(parent);
        updateView(parent);
        syncDirView();
    } catch (const QELException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {formText("OK")});
    }
    startTimeOut();
}
