/*
 * Icon view of vault items that hands most of its work to the QELView and ItemViewDrop helpers. A
 * press records the drag start point; a move with the left button down starts a drag once the
 * distance is reached; drops go to ItemViewDrop together with the main window. promisedDragStart
 * snapshots the selected items' full paths once per press, because mousePressEvent clears its
 * flag. execDrag is virtual, so how the drag runs can be replaced.
 */
#include "browser/qellistview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdio>

#include "browser/itemviewdrop.h"
#include "browser/qelview.h"
#include "core/qellogger.h"
#include "engine/qelitem.h"

QELListView::QELListView(QWidget *parent) : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
    // Drops are accepted on the viewport, where an item view receives them.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setViewMode(QListView::IconMode);
}

void QELListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    const QString name = model ? model->objectName() : QString();
    // These model names get a white background; any other model, or none, gets the off-white (245,
    // 244, 237).
    const bool plain = name == QLatin1String("QELFileSystemModel") ||
                       name == QLatin1String("QELFileSystemTreeModel") ||
                       name == QLatin1String("LocalFileSystemModel");
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base,
                 QBrush(plain ? QColor(Qt::white) : QColor(245, 244, 237)));
    setPalette(pal);
}

QList<QELItem *> QELListView::getSelectedQELItems()
{
    return QELView::itemsOfIndexes(model(), selectedIndexes());
}

void QELListView::promisedDragStart()
{
    // Only the first call after a press takes the snapshot.
    if (promisedDragStarted)
        return;
    promisedDragStarted = true;
    promisedDragItems = QELView::fullDisplayPaths(getSelectedQELItems());
}

void QELListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // The base handler runs first, so the selection is updated before the press is recorded.
    QAbstractItemView::mousePressEvent(event);
    promisedDragStarted = false;
    QELView::itemViewPressed(this, event, index, &dragStartPosition);
}

void QELListView::mouseMoveEvent(QMouseEvent *event)
{
    // Without the left button the base class handles the move; with it, the base is skipped and
    // only the distance check leads to startDrag.
    if (!(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    if (QELView::dragDistanceReached(event, dragStartPosition))
        startDrag();
}

void QELListView::keyPressEvent(QKeyEvent *event)
{
    QAbstractItemView::keyPressEvent(event);
    // Return emits the double-click signal for the current index, so it acts like a double click.
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void QELListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    QELView::paint(this);
}

void QELListView::dragEnterEvent(QDragEnterEvent *event)
{
    QAbstractItemView::dragEnterEvent(event);
    QELView::dragEnter(event);
}

void QELListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void QELListView::dragMoveEvent(QDragMoveEvent *event)
{
    QListView::dragMoveEvent(event);
    ItemViewDrop::dragMove(this, event, true);
}

void QELListView::dropEvent(QDropEvent *event)
{
    QListView::dropEvent(event);
    ItemViewDrop::drop(this, mainWindow, event, true, &moveOnDrop);
}

void QELListView::execDrag(QDrag *drag)
{
    // Both copy and move are offered; the receiver picks one.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void QELListView::startDrag()
{
    // The paths are captured before the drag starts.
    promisedDragStart();
    QELView::startItemDrag(
        this, model(), getSelectedQELItems(), [this](QDrag *drag) { execDrag(drag); }, mainWindow);
}

QStringList QELListView::getSelectedItemNames()
{
    return QELView::displayNames(getSelectedQELItems());
}

bool QELListView::isSelectedItem(QELItem *item)
{
    return getSelectedQELItems().contains(item);
}

QList<QUrl> QELListView::prepareUrls(const QList<QELItem *> &items, const QString &folder)
{
    QELLOG(Debug) << "prepare urls listview";
    return QELView::preparedUrls(items, folder,
                                 [&](QELItem *item) { return prepareItem(item, folder); });
}

bool QELListView::prepareItem(QELItem *item, const QString &folder)
{
    // Extraction goes on only while exactly the left button is held; with no button or any other
    // combination it writes a note to stderr and returns false.
    if (QGuiApplication::mouseButtons() != Qt::LeftButton) {
        fprintf(stderr, "returning as mouse is not released yet\n");
        return false;
    }
    return QELView::extractShowingError(this, item, folder);
}
