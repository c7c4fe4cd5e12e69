/*
 * Builds a read-only folder tree over the file-system root from a snapshot instead of live reads.
 * snapshot walks the tree once, through addNodes and orderedNodes under each container's read
 * lock. The result is a hash of Node records keyed by item pointer, each holding a guarded
 * pointer, its parent, its row, class id, name and ordered children. index, parent, rowCount and
 * data then answer only from that hash and the top-level list, with the item pointer as each
 * index's internal pointer, so a destroyed item reads as null through its guard. Only getItemAtRow
 * and getItemRow fall back to live reads, for items outside the snapshot.
 */
#include "browser/qelfilesystemtreemodel.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QIcon>
#include <algorithm>

#include "browser/qelfilesystemmodel.h"
#include "core/qelassert.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "engine/trylocker.h"

namespace
{
// The one instance from getInstance; cleared when it is destroyed so the next call builds a new
// one.
QELFileSystemTreeModel *s_instance = nullptr;
}

QELFileSystemTreeModel::QELFileSystemTreeModel(QObject *parent) : QAbstractItemModel(parent)
{
    setObjectName(QStringLiteral("QELFileSystemTreeModel"));
    // The argument is ignored anyway; this builds the first snapshot of the file-system root.
    setRootItem(nullptr);
}

QELFileSystemTreeModel *QELFileSystemTreeModel::getInstance(QObject *parent)
{
    if (!s_instance) {
        s_instance = new QELFileSystemTreeModel(parent);
        QObject::connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
    }
    return s_instance;
}

void QELFileSystemTreeModel::setRootItem(QELItemContainer *)
{
    beginResetModel();
    // Whatever container is passed, the root is the file-system root, and each call rebuilds the
    // whole snapshot.
    m_root = QELFileSystem::getInstance();
    snapshot();
    endResetModel();
}

void QELFileSystemTreeModel::setTreeView(QAbstractItemView *view)
{
    m_view = view;
}

QVector<QELItem *> QELFileSystemTreeModel::orderedNodes(QELItemContainer *container)
{
    QVector<QELItem *> nodes;
    if (!container)
        return nodes;
    // Callers treat a QELException raised here, such as a lock not had in time, as an empty or
    // unknown result.
    TryLocker guard(container, false, TryLocker::DefaultTimeout);
    const int n = container->getItemCount();
    QVector<QPair<QString, QELItem *>> keyed;
    for (int i = 0; i < n; ++i) {
        QELItem *child = container->getItemAt(i);
        // Null children and file items are left out, so file rows never enter the tree.
        if (child && !QELFileSystem::isFileItem(child))
            keyed.append({child->GetDisplayName(), child});
    }
    // Lower-cased names in plain code-unit order; names equal but for case
    // keep a fixed order by the exact name.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int c = a.first.toLower().compare(b.first.toLower());
        // For names "b", "a", "A": the lower-cased keys are "b", "a", "a"; the tie between "a" and
        // "A" goes by the exact name, "A" (65) before "a" (97), giving A, a, b.
        return c != 0 ? c < 0 : a.first < b.first;
    });
    nodes.reserve(keyed.size());
    for (const auto &k : keyed)
        nodes.append(k.second);
    return nodes;
}

void QELFileSystemTreeModel::addNodes(QELItemContainer *container, QVector<QELItem *> &rows)
{
    try {
        // The read lock stays held while the subtree is read, so nothing below
        // this container can be unlinked meanwhile.
        TryLocker guard(container, false, TryLocker::DefaultTimeout);
        rows = orderedNodes(container);
        for (int r = 0; r < rows.size(); ++r) {
            QELItem *item = rows.at(r);
            Node node;
            // The guard is a QPointer, so a node whose item is later destroyed reads as null
            // instead of dangling.
            node.guard = item;
            node.parentItem = container;
            // The row is the position in the sorted node list, not in the container's child list.
            node.row = r;
            node.classId = item->GetClassID();
            node.name = item->GetDisplayName();
            if (auto *vault = qobject_cast<QELVault *>(item)) {
                // The vault paths are copied now so that snapshot can check them after every lock
                // is released.
                node.vaultFolder = vault->getFullPhysicalVaultPath();
                node.vaultIndex = vault->getVaultIdxFileName();
            }
            auto it = m_nodes.insert(item, node);
            if (auto *child = qobject_cast<QELItemContainer *>(item)) {
                QVector<QELItem *> below;
                addNodes(child, below);
                // The recursive call inserts more entries and may rehash the hash, which
                // invalidates it, so the node is looked up again before its children are stored.
                it = m_nodes.find(item);
                it->children = below;
            }
        }
    } catch (const QELException &e) {
        QELLOG(Warning) << "folder tree left out the contents of" << container->GetFullPath()
                        << e.message();
        // When this container cannot be read, its level is left empty while the rest of the tree
        // is still built.
        rows.clear();
    }
}

void QELFileSystemTreeModel::snapshot()
{
    m_nodes.clear();
    m_top.clear();
    // The root is also kept as a raw key, so top-level nodes are recognized by their parentItem
    // even after the root object is gone.
    m_rootKey = m_root.data();
    if (m_root)
        addNodes(m_root.data(), m_top);
    // The vaults' folders are looked at once per snapshot and with no lock
    // held, so a slow or absent drive holds up neither painting nor the
    // threads that change the tree.
    for (Node &node : m_nodes) {
        if (node.classId != 3)
            continue;
        // A vault counts as broken when its folder path is empty or is not a directory, or when
        // its index file is absent; only nodes of class id 3 are checked.
        node.vaultBroken = node.vaultFolder.isEmpty() || !QFileInfo(node.vaultFolder).isDir() ||
                           !QFileInfo::exists(node.vaultIndex);
    }
}

QELItem *QELFileSystemTreeModel::itemFromIndex(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    if (index.model() != this)
        return QELFileSystemModel::itemOfIndex(index);
    const auto it = m_nodes.constFind(static_cast<QELItem *>(index.internalPointer()));
    // An item destroyed since the snapshot yields null through the guard; a pointer not in the
    // snapshot yields null too.
    return it == m_nodes.cend() ? nullptr : it->guard.data();
}

QELItem *QELFileSystemTreeModel::getItemAtRow(QELItemContainer *container, int row) const
{
    if (!container || row < 0)
        return nullptr;
    const QVector<QELItem *> *rows = nullptr;
    // The root's rows are the top-level list; a container in the snapshot gives its stored
    // children, but only while its item still exists.
    if (container == m_rootKey && m_root) {
        rows = &m_top;
    } else {
        const auto it = m_nodes.constFind(container);
        if (it != m_nodes.cend() && it->guard)
            rows = &it->children;
    }
    if (rows)
        return row < rows->size() ? rows->at(row) : nullptr;
    // Not in the snapshot: order the container's children now.
    try {
        const QVector<QELItem *> live = orderedNodes(container);
        return row < live.size() ? live.at(row) : nullptr;
    } catch (const QELException &) {
        // A failed live read also gives null.
        return nullptr;
    }
}

int QELFileSystemTreeModel::getItemRow(QELItem *item) const
{
    if (!item)
        return 0;
    const auto it = m_nodes.constFind(item);
    // The stored row is used while the item is in the snapshot and still exists.
    if (it != m_nodes.cend() && it->guard)
        return it->row;
    // Otherwise the row is looked up among the live ordered nodes of the item's parent; no
    // container parent, or an item not found there, gives 0, the same as the first row.
    auto *parent = qobject_cast<QELItemContainer *>(item->parent);
    if (!parent)
        return 0;
    try {
        const int row = orderedNodes(parent).indexOf(item);
        return row < 0 ? 0 : row;
    } catch (const QELException &) {
        return 0;
    }
}

QModelIndex QELFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 exists; hasIndex already bounds the column by columnCount.
    if (!hasIndex(row, column, parent) || column != 0 || row < 0)
        return QModelIndex();
    // Top-level rows come from m_top; a child level comes from its parent's node record.
    const QVector<QELItem *> *rows = &m_top;
    if (parent.isValid()) {
        if (parent.model() != this)
            return QModelIndex();
        const auto it = m_nodes.constFind(static_cast<QELItem *>(parent.internalPointer()));
        // A parent missing from the snapshot has no children here.
        if (it == m_nodes.cend())
            return QModelIndex();
        rows = &it->children;
    }
    if (row >= rows->size())
        return QModelIndex();
    return createIndex(row, 0, rows->at(row));
}

QModelIndex QELFileSystemTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    const auto it = m_nodes.constFind(static_cast<QELItem *>(child.internalPointer()));
    // Top-level nodes, whose parentItem is the root, have the invisible root as parent.
    if (it == m_nodes.cend() || it->parentItem == m_rootKey)
        return QModelIndex();
    const auto up = m_nodes.constFind(it->parentItem);
    if (up == m_nodes.cend())
        return QModelIndex();
    // The parent's index uses its own stored row and its item pointer, the same pair index()
    // builds for it.
    return createIndex(up->row, 0, it->parentItem);
}

int QELFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    // Before any snapshot, or for a column past 0, no level has rows.
    if (!m_rootKey || parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return m_top.size();
    if (parent.model() != this)
        return 0;
    const auto it = m_nodes.constFind(static_cast<QELItem *>(parent.internalPointer()));
    return it == m_nodes.cend() ? 0 : it->children.size();
}

int QELFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant QELFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_rootKey ||
        index.model() != this)
        return QVariant();
    auto *key = static_cast<QELItem *>(index.internalPointer());
    const auto it = m_nodes.constFind(key);
    // Nodes of class id 1 show nothing.
    if (!key || it == m_nodes.cend() || it->classId == 1)
        return QVariant();
    const Node &node = *it;
    switch (role) {
    case Qt::ToolTipRole:
        if (index.column() != 0 || node.name == QLatin1String("FileSystem"))
            return QVariant();
        return node.name;
    case Qt::DecorationRole:
        // Class id 7 is asserted never to reach the tree.
        QELASSERT(node.classId != 7);
        if (node.classId == 2) {
            bool open = false;
            // A folder shows as open only when it is the view's current index; with no view set,
            // every folder shows closed.
            if (m_view) {
                const QModelIndex current = m_view->currentIndex();
                open = current.model() == this && current.internalPointer() == key;
            }
            return QIcon(open ? QStringLiteral(":/res/openfolder.png")
                              : QStringLiteral(":/res/closedfolder.png"));
        }
        if (node.classId == 3)
            return QIcon(node.vaultBroken ? QStringLiteral(":/res/vault_error.png")
                                          : QStringLiteral(":/res/vault.png"));
        return QVariant();
    case Qt::DisplayRole:
        return node.name;
    default:
        return QVariant();
    }
}

QVariant QELFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    // No section has header text for any role.
    return QVariant();
}
