// The item actions' enabled and visible states after a selection change.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>

#include "browser/qelfilesystemmodel.h"
#include "engine/qelvault.h"
#include "mainwindow/actionstates.h"
#include "mainwindow/itemselection.h"
#include "mainwindow/mainwindowform.h"

// Refreshes the item actions after a click in the tree view. It pauses the timeout, then gathers
// the current selection, copy, cut and paste ability, and whether search results are shown.
// ActionStates::compute turns these into states, which are applied to the named actions, the vault
// status labels, the local actions and the selected vault before the timeout restarts.
void MainWindow::on_treeView_clicked(const QModelIndex &index)
{
    Q_UNUSED(index)
    stopTimeOut();

    const ItemSelection selection = currentSelection();
    ActionStates::Inputs in;
    in.selection = selection.visibleItems();
    in.displayed = selection.displayed;
    in.canCopy = selection.canCopyItems();
    in.canCut = selection.canCutItems();
    in.canPaste = canPasteItems();
    // Page 0 of the stacked widget is the tree view and any other page is the list view, so the
    // search check looks at the model of the page on show.
    const QAbstractItemModel *model = ui->qelViewStackedWidget->currentIndex() == 0
                                          ? ui->treeView->model()
                                          : ui->listView->model();
    in.searchShown = model && model->objectName() == QLatin1String("QELSearchModel");

    if (ui->fsTreeView->selectionModel())
        ui->fsTreeView->selectionModel()->clearSelection();

    const ActionStates states = ActionStates::compute(in);
    for (auto it = states.actions.cbegin(); it != states.actions.cend(); ++it) {
        // Actions are found by object name, and any key with no matching child action is skipped.
        auto *action = findChild<QAction *>(it.key());
        if (!action)
            continue;
        if (it->hasEnabled)
            action->setEnabled(it->enabled);
        if (it->hasVisible)
            action->setVisible(it->visible);
    }
    // A negative value leaves both vault labels as they are; 1 shows them and any other value
    // hides them.
    if (states.statusLabels >= 0) {
        ui->lblVaultStatus->setVisible(states.statusLabels == 1);
        ui->lblVaultIcon->setVisible(states.statusLabels == 1);
    }
    if (states.removeLocalActions) {
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);
    }
    if (states.selectedVault) {
        selectedVault = states.selectedVault;
        selectedVaultKey = states.selectedVault->key;
        archivePath = makeArchivePath(backupPath, states.selectedVault->GetId());
    }
    if (states.statsFor)
        updateVaultStats(states.statsFor);
    // The vault pane is the one the user works in now.
    activePaneModel = QELFileSystemModel::getInstance(this);

    startTimeOut();
}
