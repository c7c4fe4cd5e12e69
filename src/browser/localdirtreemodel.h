#pragma once

#include <QFileSystemModel>

// A one-column file-system model whose entries without a file name (the
// roots of drives) read as their path followed by the word "Drive".
class LocalDirTreeModel : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit LocalDirTreeModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
