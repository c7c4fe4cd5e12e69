/*
 * Lists one local folder as a flat five-column table. setRootPath is where the folder is read: it
 * moves the watch to the new path, lists the entries with the current sort flags and resets the
 * model. sort and the watcher's directoryChanged call it with the unchanged path. index, data and
 * fileInfo read the cached entries by row, so rows hold only until the next listing.
 */
#include "browser/localfilesystemmodel.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileSystemWatcher>

#include "browser/itemtext.h"
#include "core/fileutils.h"

namespace
{
constexpr int ColumnCount = 5;

QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(parent), iconProvider(new QFileIconProvider)
{
    setObjectName(QStringLiteral("LocalFileSystemModel"));
    // With a parent given, the watcher belongs to that object, not the model; the QPointer member
    // reads null once it is deleted.
    watcher = new QFileSystemWatcher(parent ? parent : this);
    connect(watcher.data(), &QFileSystemWatcher::directoryChanged, this,
            &LocalFileSystemModel::on_directoryChanged);
    // Starts with no folder, so the list is empty.
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    // The watcher may outlive the model, so its path and connection to this model are dropped
    // here.
    if (watcher && !rootPath.isEmpty())
        watcher->removePath(rootPath);
    if (watcher)
        disconnect(watcher.data(), nullptr, this, nullptr);
    delete iconProvider;
}

QDir::Filters LocalFileSystemModel::listFilter()
{
    // Hidden entries are absent because QDir::Hidden is not set; links are left out by NoSymLinks.
    return QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot;
}

QDir::SortFlags LocalFileSystemModel::sortFlags(int column, Qt::SortOrder order)
{
    // Descending puts folders last and reverses the order; both orders ignore case.
    QDir::SortFlags flags =
        order == Qt::AscendingOrder
            ? QDir::SortFlags(QDir::DirsFirst | QDir::IgnoreCase)
            : QDir::SortFlags(QDir::DirsLast | QDir::Reversed | QDir::IgnoreCase);
    // Column 1 sorts by type, columns 2 and 3 both by QDir::Time, column 4 by size, and any other
    // column by name.
    switch (column) {
    case 1:
        flags |= QDir::Type;
        break;
    case 2:
    case 3:
        flags |= QDir::Time;
        break;
    case 4:
        flags |= QDir::Size;
        break;
    default:
        flags |= QDir::Name;
        break;
    }
    return flags;
}

QDateTime LocalFileSystemModel::createdTime(const QFileInfo &info)
{
    const QDateTime birth = info.birthTime();
    // Where the file system keeps no birth time, birthTime is invalid and the metadata change time
    // is shown instead.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

void LocalFileSystemModel::setRootPath(QString path)
{
    // The same path skips the watch change but is still listed again below; sort and
    // on_directoryChanged rely on that.
    if (path != rootPath) {
        if (!rootPath.isEmpty() && watcher)
            watcher->removePath(rootPath);
        if (path.isEmpty()) {
            rootPath = path;
        } else {
            // E.g. "/tmp" is stored and watched as "/tmp/".
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            // A folder that does not exist cannot be watched; it still becomes
            // the shown (empty) folder.
            if (watcher && QFileInfo(path).isDir())
                watcher->addPath(path);
            rootPath = path;
        }
    }

    // Every call resets the whole model, so views lose their selection and current index.
    beginResetModel();
    if (rootPath.isEmpty()) {
        entries.clear();
    } else {
        QDir dir(rootPath);
        entries = dir.entryInfoList(listFilter(),
                                    sortFlags(sortColumn, Qt::SortOrder(sortOrder ? 1 : 0)));
    }
    endResetModel();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    // Indexes of another model or rows outside the list give an empty QFileInfo.
    if (!index.isValid() || index.model() != this || index.row() < 0 ||
        index.row() >= entries.size())
        return QFileInfo();
    return entries.at(index.row());
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only top-level rows exist; a valid parent gives an invalid index.
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= entries.size())
        return QModelIndex();
    // The internal id is the row itself; no pointer is stored.
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows, which keeps the model flat.
    return parent.isValid() ? 0 : entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    // Rows outside the cached list give an empty value.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= entries.size())
        return QVariant();
    const QFileInfo &info = entries.at(index.row());
    switch (role) {
    case Qt::ToolTipRole:
        return info.fileName();
    case Qt::DecorationRole:
        if (index.column() == 0 && iconProvider)
            return iconProvider->icon(info);
        return QVariant();
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return info.fileName();
        case 1:
            // Entries that FileUtils calls neither folder nor file get an empty Type.
            if (FileUtils::isDir(info))
                return trMain("Folder");
            if (FileUtils::isFile(info))
                return trMain("File");
            return QString();
        case 2:
            // Both date columns return QDateTime values, not text.
            return createdTime(info);
        case 3:
            return info.lastModified();
        case 4:
            if (FileUtils::isFile(info))
                return ItemText::sizeText(quint64(qMax<qint64>(0, info.size())));
            return QString();
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return trMain("Name");
    case 1:
        return trMain("Type");
    case 2:
        return trMain("Date Created");
    case 3:
        return trMain("Date");
    case 4:
        return trMain("Size");
    default:
        return QVariant();
    }
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Stored first, because setRootPath reads both when it lists again.
    sortColumn = column;
    sortOrder = order;
    setRootPath(rootPath);
}

void LocalFileSystemModel::on_directoryChanged(const QString &)
{
    // Any change in the watched folder re-reads the whole folder.
    setRootPath(rootPath);
}
