#pragma once
// The window's vault details view driven as a user would: a container shown
// through the vault contents model, and items selected as whole rows (the
// last one also the current row).

#include <QList>
#include <QTreeView>

#include "browser/qelfilesystemmodel.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

namespace WindowViews
{

inline void show(MainWindow *w, QELItemContainer *container)
{
    QELFileSystemModel *model = QELFileSystemModel::getInstance(nullptr);
    model->setRootItem(container);
    QTreeView *view = w->form()->treeView;
    if (view->model() != model)
        view->setModel(model);
    w->form()->qelViewStackedWidget->setCurrentIndex(0);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->selectionModel()->clearSelection();
}

inline void selectItems(MainWindow *w, const QList<QELItem *> &items)
{
    QTreeView *view = w->form()->treeView;
    QAbstractItemModel *model = view->model();
    view->selectionModel()->clearSelection();
    for (QELItem *item : items) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (QELFileSystemModel::itemOfIndex(index) == item) {
                view->selectionModel()->select(index, QItemSelectionModel::Select |
                                                          QItemSelectionModel::Rows);
                view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            }
        }
    }
}

} // namespace WindowViews
