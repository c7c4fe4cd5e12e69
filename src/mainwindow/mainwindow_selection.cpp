// The item selection queries: which vault items the commands act on.

#include "mainwindow/mainwindow.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "browser/qelfilesystemmodel.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/itemselection.h"
#include "mainwindow/mainwindowform.h"

QList<QELItem *> MainWindow::vaultItemsOf(const QAbstractItemView *view)
{
    QList<QELItem *> items;
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    // A missing view, model or selection model gives an empty list.
    if (!model || !view->selectionModel())
        return items;
    const QString name = model->objectName();
    // Only the three vault models named here yield items; a view showing any other model, such as
    // the local files, gives none.
    if (name != QLatin1String("QELFileSystemModel") && name != QLatin1String("QELSearchModel") &&
        name != QLatin1String("QELFileSystemTreeModel"))
        return items;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        // selectedIndexes holds one index per column of each row; keeping only column 0 adds each
        // row's item once.
        if (index.column() != 0)
            continue;
        // Null for a row whose item has changed since the index was made.
        if (QELItem *item = QELFileSystemModel::itemOfIndex(index))
            items.append(item);
    }
    return items;
}

QELItemContainer *MainWindow::displayedContainer() const
{
    // The vault contents model on either contents view; it keeps its root
    // while search results are shown.
    for (const QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                          static_cast<QAbstractItemView *>(ui->listView)}) {
        if (auto *model = qobject_cast<QELFileSystemModel *>(view->model())) {
            if (model->rootItem())
                return model->rootItem();
        }
    }
    // When neither view has a root item, the shown container is used.
    return shownContainer();
}

ItemSelection MainWindow::currentSelection() const
{
    // A fresh snapshot of focus, page and the three views' selections is built on each call, so
    // the queries below always reflect the current state.
    ItemSelection s;
    s.dirViewFocused = ui->dirView->hasFocus();
    s.contentsPage = ui->qelViewStackedWidget->currentIndex();
    s.dirViewItems = vaultItemsOf(ui->dirView);
    s.treeViewItems = vaultItemsOf(ui->treeView);
    s.listViewItems = vaultItemsOf(ui->listView);
    s.displayed = displayedContainer();
    return s;
}

QList<QELItem *> MainWindow::getSelectedItems() const
{
    return currentSelection().selectedItems();
}

QELItem *MainWindow::getCurrentItem() const
{
    return currentSelection().currentItem();
}

QELItemContainer *MainWindow::getParentItem() const
{
    return currentSelection().parentItem();
}

bool MainWindow::canCopyItems() const
{
    return currentSelection().canCopyItems();
}

bool MainWindow::canCutItems() const
{
    return currentSelection().canCutItems();
}

// These two depend only on the items given, not on the window state.
bool MainWindow::canDelete(const QList<QELItem *> &items) const
{
    return ItemSelection::canDelete(items);
}

bool MainWindow::canDecrypt(const QList<QELItem *> &items) const
{
    return ItemSelection::canDecrypt(items);
}

bool MainWindow::canMoveHome() const
{
    return currentSelection().canMoveHome();
}
