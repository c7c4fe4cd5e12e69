/*
 * Turns a selection and the shown container into a table of action states keyed by the form's
 * object names. setEnabled and setVisible record each half separately with a flag, so a later call
 * for the same name overrides an earlier one, and isEnabled and isVisible read an untouched half
 * as true. compute picks one of three cases by selection size (none, exactly one, several), and
 * each returns on its own.
 */
#include "mainwindow/actionstates.h"

#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"

void ActionStates::setEnabled(const QString &name, bool enabled)
{
    // operator[] creates the entry on first use, so even setting false makes touches() true for
    // that name.
    State &s = actions[name];
    s.hasEnabled = true;
    s.enabled = enabled;
}

void ActionStates::setVisible(const QString &name, bool visible)
{
    State &s = actions[name];
    s.hasVisible = true;
    s.visible = visible;
}

bool ActionStates::isEnabled(const QString &name) const
{
    const auto it = actions.constFind(name);
    // A missing entry, or one whose enabled half was never set, reads as enabled; an action that
    // was only hidden therefore still reports enabled.
    return it == actions.cend() || !it->hasEnabled || it->enabled;
}

bool ActionStates::isVisible(const QString &name) const
{
    const auto it = actions.constFind(name);
    return it == actions.cend() || !it->hasVisible || it->visible;
}

ActionStates ActionStates::compute(const Inputs &in)
{
    ActionStates s;
    // These ten start disabled in every case, so a case that never names one leaves it off; copy,
    // cut, paste and move are then taken from the inputs, Move following canCut.
    for (const char *name :
         {"actionDecrypt_File", "actionRemove_Vault", "actionRemove_Folder", "actionRenameItem",
          "actionRestoreItem", "actionDeleteItem", "actionCopyItem", "actionCutItem",
          "actionPasteItem", "actionMoveItem"})
        s.setEnabled(QLatin1String(name), false);
    s.setEnabled(QStringLiteral("actionCopyItem"), in.canCopy);
    s.setEnabled(QStringLiteral("actionCutItem"), in.canCut);
    s.setEnabled(QStringLiteral("actionPasteItem"), in.canPaste);
    s.setEnabled(QStringLiteral("actionMoveItem"), in.canCut);

    // With no shown container both flags are false, so nothing selected then disables New Folder,
    // Add Files and the rest.
    QELItemContainer *shown = in.displayed;
    const bool shownFolders = shown && shown->canAddFolder();
    const bool shownFiles = shown && shown->canAddFile();
    const int count = in.selection.size();

    // Nothing selected: the folder commands follow the shown container's canAddFolder, the file
    // commands its canAddFile, and the status labels are shown (1) only when files can be added,
    // else hidden (0).
    if (count == 0) {
        s.setEnabled(QStringLiteral("actionNew_Folder"), shownFolders);
        s.setEnabled(QStringLiteral("actionAddSyncPeer"), shownFolders);
        s.setEnabled(QStringLiteral("actionSynchronize"), shownFolders);
        s.setVisible(QStringLiteral("actionRestoreItem"), false);
        s.setEnabled(QStringLiteral("actionAdd_Files"), shownFiles);
        s.setEnabled(QStringLiteral("actionVaultProperty"), shownFiles);
        s.statusLabels = shownFiles ? 1 : 0;
        s.setVisible(QStringLiteral("actionOpenInFinder"), false);
        s.setEnabled(QStringLiteral("actionBackupVault"), shownFolders);
        return s;
    }

    if (count == 1) {
        QELItem *item = in.selection.first();
        const int id = item->GetClassID();
        // Decrypt for class IDs 1 and 2, Remove Folder only for 2.
        s.setEnabled(QStringLiteral("actionDecrypt_File"), id == 1 || id == 2);
        s.setEnabled(QStringLiteral("actionRemove_Folder"), id == 2);
        s.setEnabled(QStringLiteral("actionDeleteItem"), item->canDelete());
        s.removeLocalActions = true;
        s.setEnabled(QStringLiteral("actionNew_Folder"), item->canAddFolder());
        s.setEnabled(QStringLiteral("actionAdd_Files"), item->canAddFile());
        s.setEnabled(QStringLiteral("actionVaultProperty"), item->canAddFile());
        // A shown container with a non-empty display path overrides the item's own abilities for
        // these three; both branches below set Vault Property again.
        if (shown && !shown->GetFullDisplayPath().isEmpty()) {
            s.setEnabled(QStringLiteral("actionNew_Folder"), shownFolders);
            s.setEnabled(QStringLiteral("actionAdd_Files"), shownFiles);
            s.setEnabled(QStringLiteral("actionVaultProperty"), shownFiles);
        }
        s.setEnabled(QStringLiteral("actionBackupVault"), true);
        s.setEnabled(QStringLiteral("actionBackupAllVault"), true);
        // Any class ID but 3: Rename unless 7, Add Sync Peer unless 1, and Restore both visible
        // and enabled only for 1.
        if (id != 3) {
            s.setEnabled(QStringLiteral("actionRenameItem"), id != 7);
            s.setEnabled(QStringLiteral("actionAddSyncPeer"), id != 1);
            s.setVisible(QStringLiteral("actionRestoreItem"), id == 1);
            if (id == 1)
                s.setEnabled(QStringLiteral("actionRestoreItem"), true);
            s.setEnabled(QStringLiteral("actionVaultProperty"), false);
            s.setVisible(QStringLiteral("actionOpenInFinder"), false);
        } else {
            // Class ID 3 is taken as a QELVault; the static_cast depends on that ID. Only this
            // branch sets selectedVault and statsFor, and Open in Finder is shown but enabled only
            // when FUSE is available.
            auto *vault = static_cast<QELVault *>(item);
            s.setEnabled(QStringLiteral("actionRemove_Vault"), true);
            s.selectedVault = vault;
            s.setEnabled(QStringLiteral("actionRenameItem"), vault->isLoaded());
            s.setEnabled(QStringLiteral("actionVaultProperty"), true);
            s.statusLabels = 1;
            s.setVisible(QStringLiteral("actionOpenInFinder"), true);
            s.setEnabled(QStringLiteral("actionOpenInFinder"), vault->hasFUSEAvailable());
            s.statsFor = vault;
            s.setEnabled(QStringLiteral("actionSynchronize"), vault->canAddFile());
            s.setEnabled(QStringLiteral("actionAddSyncPeer"), vault->canAddFile());
        }
        return s;
    }

    s.setEnabled(QStringLiteral("actionVaultProperty"), false);
    s.setVisible(QStringLiteral("actionOpenInFinder"), false);
    for (const char *name : {"actionBackupVault", "actionNew_Folder", "actionAdd_Files",
                             "actionSynchronize", "actionAddSyncPeer"})
        s.setEnabled(QLatin1String(name), false);
    // Delete needs every item deletable; one item that refuses disables it for the whole
    // selection.
    bool deletable = true;
    for (QELItem *item : in.selection)
        deletable = deletable && item->canDelete();
    s.setEnabled(QStringLiteral("actionDeleteItem"), deletable);
    bool decryptable;
    // Without search results only the shown container is checked (non-null, class ID not 7). With
    // them each item must avoid IDs 3 and 7, so two files plus one ID-3 item gives false.
    if (!in.searchShown) {
        decryptable = shown && shown->GetClassID() != 7;
    } else {
        decryptable = true;
        for (QELItem *item : in.selection) {
            const int id = item->GetClassID();
            decryptable = decryptable && id != 3 && id != 7;
        }
    }
    s.setEnabled(QStringLiteral("actionDecrypt_File"), decryptable);
    return s;
}
