/*
 * Presents the children of one item container as a six-column flat table, with one shared instance
 * made by getInstance. setRootItem and sort both reset the model around sortRoot, which reorders
 * the container's own child list by the remembered column and order. Rows are positions in that
 * live child list. data and itemFromIndex re-read the item at the index's row under the
 * container's read lock, and answer only when it is still the pointer stored in the index.
 * itemOfIndex resolves indexes of this model, the folder tree model or the search model alike.
 */
#include "browser/qelfilesystemmodel.h"

#include <QIcon>

#include "browser/iconprovider.h"
#include "browser/itemtext.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelsearchmodel.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"

namespace
{
// The one instance handed out by getInstance; reset to null when that object is destroyed.
QELFileSystemModel *s_instance = nullptr;
}

QELFileSystemModel::QELFileSystemModel(QObject *parent)
    : QAbstractTableModel(parent), m_root(QELFileSystem::getInstance())
{
    setObjectName(QStringLiteral("QELFileSystemModel"));
    beginResetModel();
    // The first root is the file-system root, sorted by the member defaults: column 0, ascending.
    sortRoot();
    endResetModel();
}

QELFileSystemModel *QELFileSystemModel::getInstance(QObject *parent)
{
    // The parent argument only matters on the first call; later calls return the existing instance
    // whatever parent is passed.
    if (!s_instance) {
        s_instance = new QELFileSystemModel(parent);
        // Clearing the pointer on destruction lets the next call build a fresh model instead of
        // returning a dangling one.
        QObject::connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
    }
    return s_instance;
}

void QELFileSystemModel::sortRoot()
{
    // With no container, either none set or the QPointer cleared because it was destroyed, there
    // is nothing to sort.
    if (!m_root)
        return;
    try {
        m_root->sort(m_sortColumn, m_sortOrder);
    } catch (const QELException &e) {
        // The container is busy on another thread; it keeps its order.
        QELLOG(Warning) << "sort failed" << e.message();
    }
}

void QELFileSystemModel::setRootItem(QELItemContainer *root)
{
    // A container of class id 7 is never shown itself; the file-system root is shown in its place.
    // Null passes through and leaves an empty table.
    if (root && root->GetClassID() == 7)
        root = QELFileSystem::getInstance();
    beginResetModel();
    m_root = root;
    sortRoot();
    endResetModel();
}

QELItem *QELFileSystemModel::itemFromIndex(const QModelIndex &index) const
{
    // A negative row or column, or an index with no model, yields null.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    // An index of another model is resolved by that model through itemOfIndex.
    if (index.model() != this)
        return itemOfIndex(index);
    QELItemContainer *root = m_root.data();
    if (!root)
        return nullptr;
    try {
        TryLocker guard(root, false, TryLocker::DefaultTimeout);
        QELItem *item = root->getItemAt(index.row());
        // A stale index, whose row now holds another item after a sort or a change on another
        // thread, yields null rather than the wrong item.
        return item == index.internalPointer() ? item : nullptr;
    } catch (const QELException &) {
        // A lock that cannot be had also yields null.
        return nullptr;
    }
}

QELItem *QELFileSystemModel::itemOfIndex(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    // dynamic_cast picks the model type; any other model, or an invalid index with a null model,
    // gives null.
    if (auto *m = dynamic_cast<const QELFileSystemModel *>(model))
        return m->itemFromIndex(index);
    if (auto *m = dynamic_cast<const QELFileSystemTreeModel *>(model))
        return m->itemFromIndex(index);
    if (auto *m = dynamic_cast<const QELSearchModel *>(model))
        return m->itemFromIndex(index);
    return nullptr;
}

void QELFileSystemModel::setNameWrapped(bool wrapped)
{
    m_nameWrapped = wrapped;
}

QString QELFileSystemModel::wrapDisplayName(const QString &name) const
{
    return ItemText::wrapDisplayName(name);
}

QString QELFileSystemModel::shortenDisplayName(const QString &name) const
{
    return ItemText::shortenDisplayName(name);
}

QModelIndex QELFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex rejects rows past rowCount and columns past 5.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    QELItemContainer *root = m_root.data();
    if (!root)
        return QModelIndex();
    try {
        QELItem *item = root->getItemAt(row);
        if (!item)
            return QModelIndex();
        // The item pointer becomes the index's internal pointer, which data and itemFromIndex
        // later compare against the item now at that row.
        return createIndex(row, column, item);
    } catch (const QELException &) {
        return QModelIndex();
    }
}

QModelIndex QELFileSystemModel::parent(const QModelIndex &) const
{
    // Flat table: no index has a parent.
    return QModelIndex();
}

int QELFileSystemModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows, so no row can be expanded.
    if (parent.isValid())
        return 0;
    QELItemContainer *root = m_root.data();
    if (!root)
        return 0;
    try {
        return root->getItemCount();
    } catch (const QELException &) {
        // If the count cannot be read, the table shows as empty instead of passing the exception
        // into Qt.
        return 0;
    }
}

int QELFileSystemModel::columnCount(const QModelIndex &) const
{
    return 6;
}

QVariant QELFileSystemModel::data(const QModelIndex &index, int role) const
{
    // Roles 8 and above, custom roles included, carry no data here; an index with no internal
    // pointer was not made by index().
    if (index.row() < 0 || index.column() < 0 || !index.model() || !index.internalPointer() ||
        role >= 8)
        return QVariant();
    QELItemContainer *root = m_root.data();
    if (!root || index.model() != this)
        return QVariant();
    try {
        // While the read lock is held no other thread can unlink or destroy
        // the children; the item is read only when it is still at its row.
        TryLocker guard(root, false, TryLocker::DefaultTimeout);
        QELItem *item = root->getItemAt(index.row());
        if (!item || item != index.internalPointer())
            return QVariant();
        return itemData(item, index.column(), role);
    } catch (const QELException &) {
        return QVariant();
    }
}

QVariant QELFileSystemModel::vaultIcon(int vaultType, bool loaded)
{
    const QString base = QStringLiteral(":/res/vault.png");
    // An unloaded vault gets the error overlay whatever its type.
    if (!loaded)
        return IconProvider::makeIcon(base, QStringLiteral(":/res/error_32.png"));
    switch (vaultType) {
    case 0:
        return IconProvider::makeIcon(base, QStringLiteral(":/res/help2.png"));
    case 1:
        return QIcon(QStringLiteral(":/res/drvk_vault.png"));
    case 2:
        return IconProvider::makeIcon(base, QStringLiteral(":/res/stick_32.png"));
    case 3:
        return IconProvider::makeIcon(base, QStringLiteral(":/res/harddrive_32.png"));
    case 4:
        return IconProvider::makeIcon(base, QStringLiteral(":/res/network_32.png"));
    // An unknown vault type gets no decoration.
    default:
        return QVariant();
    }
}

QVariant QELFileSystemModel::itemData(QELItem *item, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        // Only the name column wraps, and only after setNameWrapped(true).
        if (column == 0 && m_nameWrapped)
            return wrapDisplayName(item->GetDisplayName());
        return ItemText::itemText(item, column);
    case Qt::DecorationRole:
        if (column != 0)
            return QVariant();
        // Decoration goes by class id: 1 an icon chosen from the display name, 2 the folder icon,
        // 3 a vault icon when the item is a QELVault; any other id none.
        switch (item->GetClassID()) {
        case 1:
            return IconProvider::fileIcon(item->GetDisplayName());
        case 2:
            return IconProvider::dirIcon();
        case 3:
            if (auto *vault = qobject_cast<QELVault *>(item))
                return vaultIcon(vault->vaultType, vault->isLoaded());
            return QVariant();
        default:
            return QVariant();
        }
    case Qt::ToolTipRole: {
        if (column != 0)
            return QVariant();
        const QString name = item->GetDisplayName();
        // The item named "FileSystem" gets no tooltip.
        if (name == QLatin1String("FileSystem"))
            return QVariant();
        return name;
    }
    case Qt::TextAlignmentRole:
        // Only column 4 gets an alignment; every other column uses the view's default.
        if (column == 4)
            return ItemText::SizeAlignment;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant QELFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return ItemText::itemHeader(section, orientation, role);
}

void QELFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // The column and order are stored even without a root, so the next setRootItem sorts by them.
    m_sortColumn = column;
    m_sortOrder = order;
    if (!m_root)
        return;
    beginResetModel();
    sortRoot();
    endResetModel();
    // modelSorted is emitted after the reset, so listeners see the new order already in place.
    emit modelSorted();
}
