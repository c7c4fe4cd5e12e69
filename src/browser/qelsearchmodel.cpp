/*
 * Presents a list of vault items as a flat, seven-column Qt table whose cell text, headers and
 * size alignment come from ItemText, so it reads like the other vault item models. setItemList
 * resets the model and keeps each item behind a QPointer, so an item destroyed later yields null,
 * and lookups through itemFromIndex, index and data fall back to empty answers. One shared
 * instance is handed out by getInstance, and views recognise it by its object name.
 */
#include "browser/qelsearchmodel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include "browser/itemtext.h"
#include "browser/qelfilesystemmodel.h"
#include "core/qelexception.h"
#include "engine/qelitem.h"

namespace
{
// The shared instance, cleared by the destroyed connection in getInstance, so the next call builds
// a fresh model instead of returning a dangling pointer.
QELSearchModel *s_instance = nullptr;
}

QELSearchModel::QELSearchModel(QObject *parent) : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("QELSearchModel"));
}

QELSearchModel *QELSearchModel::getInstance(QObject *parent)
{
    if (!s_instance) {
        s_instance = new QELSearchModel(parent);
        QObject::connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
    }
    // The name is set again on every call because the tree view's palette and QELView::paint both
    // pick their behaviour by comparing it with "QELSearchModel".
    s_instance->setObjectName(QStringLiteral("QELSearchModel"));
    return s_instance;
}

void QELSearchModel::setItemList(const QList<QELItem *> &items)
{
    // The reset brackets make attached views drop every old index, since the rows are replaced
    // wholesale rather than inserted or removed one by one.
    beginResetModel();
    m_items.clear();
    m_items.reserve(items.size());
    for (QELItem *item : items)
        m_items.append(QPointer<QELItem>(item));
    endResetModel();
}

QELItem *QELSearchModel::itemFromIndex(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    // Indexes of other models are answered by QELFileSystemModel::itemOfIndex; a destroyed hit of
    // this model gives null through QPointer::data.
    if (index.model() != this)
        return QELFileSystemModel::itemOfIndex(index);
    if (index.row() >= m_items.size())
        return nullptr;
    return m_items.at(index.row()).data();
}

QString QELSearchModel::shortenDisplayName(const QString &name) const
{
    return ItemText::shortenDisplayName(name);
}

QModelIndex QELSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // The internal pointer is the item itself, or null once that item has been destroyed.
    return createIndex(row, column, m_items.at(row).data());
}

QModelIndex QELSearchModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int QELSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int QELSearchModel::columnCount(const QModelIndex &) const
{
    return 7;
}

QVariant QELSearchModel::data(const QModelIndex &index, int role) const
{
    // Qt roles from 8 up, such as BackgroundRole, ForegroundRole and every user role, return
    // nothing before any item lookup is made.
    if (role >= 8)
        return QVariant();
    QELItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    try {
        return itemData(item, index.column(), role);
    } catch (const QELException &) {
        // A folder's size is summed under its lock, which another thread may
        // hold; the cell stays empty until the next paint.
        return QVariant();
    }
}

QVariant QELSearchModel::itemData(QELItem *item, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return ItemText::itemText(item, column);
    case Qt::DecorationRole: {
        if (column != 0)
            return QVariant();
        // The widget style's icons need a widget application.
        QStyle *style = qobject_cast<QApplication *>(QCoreApplication::instance())
                            ? QApplication::style()
                            : nullptr;
        switch (item->GetClassID()) {
        case 1:
            return style ? style->standardIcon(QStyle::SP_FileIcon) : QVariant();
        case 2:
            return style ? style->standardIcon(QStyle::SP_DirClosedIcon) : QVariant();
        case 3:
            return QIcon(QStringLiteral(":/res/vault.png"));
        default:
            return QVariant();
        }
    }
    case Qt::ToolTipRole:
        if (column == 0)
            return item->GetDisplayName();
        return QVariant();
    case Qt::TextAlignmentRole:
        // Only column 4 gets an alignment, ItemText::SizeAlignment; the other columns keep the
        // view's default.
        if (column == 4)
            return ItemText::SizeAlignment;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant QELSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return ItemText::itemHeader(section, orientation, role);
}
