#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class QAbstractItemView;

#include "engine/qelitemcontainer.h"

// The vault folder tree: the vaults at the top level and, below each, its
// folders at any depth; files never appear. At every level the nodes are
// ordered by their lower-cased display names, whatever the order of the child
// lists.
//
// Each reset takes a snapshot of the node structure (the items, their order,
// names and the state of each vault's folder), read under the containers'
// read locks. Between resets the model never reads the item tree, so a change
// made on another thread cannot pull an item out from under the view; the
// main window resets the model after every change it shows.
class QELFileSystemTreeModel : public QAbstractItemModel
{
public:
    static QELFileSystemTreeModel *getInstance(QObject *parent);

    // Takes a new snapshot of the vault-list root, whatever the argument.
    void setRootItem(QELItemContainer *root);
    // The view whose current node shows the open-folder image.
    void setTreeView(QAbstractItemView *view);
    // The item of an index of this model while it still exists; for an index
    // of another vault item model, that model's answer; null otherwise.
    QELItem *itemFromIndex(const QModelIndex &index) const;
    // The node at a row of a container, and the row of a node among its
    // parent's nodes (0 when there is no item or parent).
    QELItem *getItemAtRow(QELItemContainer *container, int row) const;
    int getItemRow(QELItem *item) const;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    using QObject::parent;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The non-file children of a container in node order, read under its
    // read lock (throws QELException when the lock cannot be had).
    static QVector<QELItem *> orderedNodes(QELItemContainer *container);

protected:
    explicit QELFileSystemTreeModel(QObject *parent);

private:
    struct Node {
        QPointer<QELItem> guard;
        QELItem *parentItem = nullptr; // the root for the top level
        int row = 0;
        int classId = 0;
        bool vaultBroken = false; // folder or index.dat missing
        QString vaultFolder;
        QString vaultIndex;
        QString name;
        QVector<QELItem *> children;
    };

    void snapshot();
    void addNodes(QELItemContainer *container, QVector<QELItem *> &rows);

    QPointer<QELItemContainer> m_root;
    QELItem *m_rootKey = nullptr;
    QVector<QELItem *> m_top;
    QHash<QELItem *, Node> m_nodes;
    QPointer<QAbstractItemView> m_view;
};
