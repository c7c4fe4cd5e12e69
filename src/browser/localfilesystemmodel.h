#pragma once

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPointer>

class QFileIconProvider;
class QFileSystemWatcher;

// The flat list of one folder of the local disk: folders and regular files
// (no hidden entries, links or special files), in five columns (Name, Type,
// Date Created, Date, Size). The folder is watched and listed again whenever it
// changes on disk or the list is sorted; every listing resets the model.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The model has no QObject parent; the watcher becomes a child of the
    // given object (of the model itself when it is null).
    explicit LocalFileSystemModel(QObject *parent);
    ~LocalFileSystemModel() override;

    // Shows a folder ("" shows nothing). A path without a trailing "/" gets one.
    void setRootPath(QString path);
    // The entry of an index's row; an empty QFileInfo when there is none.
    QFileInfo fileInfo(const QModelIndex &index) const;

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

    // The listing flags for a sort column and order.
    static QDir::Filters listFilter();
    static QDir::SortFlags sortFlags(int column, Qt::SortOrder order);
    // When an entry was created: its birth time where the file system keeps
    // one, else the time its metadata last changed.
    static QDateTime createdTime(const QFileInfo &info);

    // Read directly by the main window and the item views.
    QString rootPath;
    QList<QFileInfo> entries;
    int sortColumn = 0;
    int sortOrder = Qt::AscendingOrder;
    QFileIconProvider *iconProvider = nullptr;
    QPointer<QFileSystemWatcher> watcher;

public slots:
    void on_directoryChanged(const QString &path);
};
