#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "engine/qelitemcontainer.h"

// The contents of one container of the item tree (the vault list, a vault or a
// folder): one row per child, columns Name, Type, Date, Date Created, Size and
// an empty one. Sorting reorders the container's own child list, so the order
// chosen in the view is the order of the tree itself.
//
// The item tree also changes on other threads (the drive server, background
// drops): every read takes the shown container's read lock, and a row is only
// read while the item at that row is still the item of the index.
class QELFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static QELFileSystemModel *getInstance(QObject *parent);

    // Shows a container (the vault-list root for any container of class 7)
    // sorted by the remembered column and order, and resets the model.
    void setRootItem(QELItemContainer *root);
    QELItemContainer *rootItem() const { return m_root.data(); }
    // The item of an index of this model while it is still at that row; for
    // an index of the folder tree or the search model, that model's answer;
    // null for any other index.
    QELItem *itemFromIndex(const QModelIndex &index) const;
    // The item of an index of any of the three vault item models.
    static QELItem *itemOfIndex(const QModelIndex &index);
    void setNameWrapped(bool wrapped);
    bool isNameWrapped() const { return m_nameWrapped; }
    QString wrapDisplayName(const QString &name) const;
    QString shortenDisplayName(const QString &name) const;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    using QObject::parent;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The decoration of a vault row, by its type and loaded flag.
    static QVariant vaultIcon(int vaultType, bool loaded);

signals:
    void modelSorted();

protected:
    explicit QELFileSystemModel(QObject *parent);

private:
    void sortRoot();
    QVariant itemData(QELItem *item, int column, int role) const;

    QPointer<QELItemContainer> m_root;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_nameWrapped = false;
};
