#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include "engine/qelitem.h"

// The hits of a name search, shown in the vault contents views in place of
// the contents model, with the same columns and a seventh one without data.
// Hits are not sorted here. A hit destroyed after the search shows nothing and
// gives no item.
class QELSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit QELSearchModel(QObject *parent = nullptr);

    static QELSearchModel *getInstance(QObject *parent);

    void setItemList(const QList<QELItem *> &items);
    // The live item of an index of this model; for an index of another vault
    // item model, that model's answer; null otherwise.
    QELItem *itemFromIndex(const QModelIndex &index) const;
    QString shortenDisplayName(const QString &name) const;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    using QObject::parent;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant itemData(QELItem *item, int column, int role) const;

    QList<QPointer<QELItem>> m_items;
};
