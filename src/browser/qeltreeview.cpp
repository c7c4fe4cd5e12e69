/*
 * Configures a QTreeView for sorted, multi-row item lists and routes its mouse, key, paint and
 * drag-and-drop events to the shared QELView and ItemViewDrop helpers. A left press records where
 * it started; once a left-button move covers the drag distance, startDrag builds either a file-URL
 * drag from the local folder model or a vault item drag through QELView::startItemDrag. The shown
 * model's object name decides the background colour, whether selected rows count as vault items
 * and which kind of drag is made. execDrag is the single point where a drag is run.
 */
#include "browser/qeltreeview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

#include "browser/localfilesystemmodel.h"
#include "browser/itemviewdrop.h"
#include "browser/qelview.h"
#include "core/qellogger.h"
#include "engine/qelitem.h"

QELTreeView::QELTreeView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    setUniformRowHeights(true);
    setIndentation(0);
    // Set in pixels rather than points, so the text size does not follow the screen's resolution
    // settings.
    QFont f = QApplication::font();
    f.setPixelSize(11);
    setFont(f);
}

void QELTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    resizeColumnToContents(0);
    QPalette pal = palette();
    // Only a model named "QELSearchModel" gets the tinted window colour; any other model, or none,
    // gets white.
    const bool search = model && model->objectName() == QLatin1String("QELSearchModel");
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(search ? QColor(245, 244, 237) : QColor(Qt::white)));
    setPalette(pal);
    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

QList<QELItem *> QELTreeView::getSelectedQELItems()
{
    // The local folder model holds files, not vault items, so its selection yields an empty list.
    if (!model() || model()->objectName() == QLatin1String("LocalFileSystemModel"))
        return {};
    return QELView::itemsOfIndexes(model(), selectedIndexes());
}

QList<QModelIndex> QELTreeView::getSelectedModelIndexes() const
{
    QList<QModelIndex> list;
    const QModelIndexList selected = selectedIndexes();
    // Walking the selection backwards puts the last selected index first; keeping column 0 only
    // counts each selected row once, since whole rows are selected.
    for (int i = selected.size() - 1; i >= 0; --i)
        if (selected.at(i).column() == 0)
            list << selected.at(i);
    return list;
}

void QELTreeView::promisedDragStart()
{
    // Later calls during the same press do nothing; mousePressEvent clears the flag.
    if (promisedDragStarted)
        return;
    promisedDragStarted = true;
    promisedDragItems = QELView::fullDisplayPaths(getSelectedQELItems());
}

void QELTreeView::mousePressEvent(QMouseEvent *event)
{
    // The pressed index is taken from the press position before the base handler runs; an empty
    // spot gives row -1, which makes itemViewPressed clear the selection.
    const QModelIndex index = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    // Cleared after every press so the next drag records its item paths anew.
    promisedDragStarted = false;
    QELView::itemViewPressed(this, event, index, &dragStartPosition);
}

void QELTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without the left button go to QTreeView; left-button moves never do, so QTreeView's
    // own drag handling never runs and startDrag is where every drag begins.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (QELView::dragDistanceReached(event, dragStartPosition))
        startDrag();
}

void QELTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    // Return, after the base handling, emits doubleClicked for the current index, so the keyboard
    // reaches whatever is connected to a double-click.
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void QELTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    QELView::paint(this);
}

void QELTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QAbstractItemView::dragEnterEvent(event);
    QELView::dragEnter(event);
}

void QELTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void QELTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    ItemViewDrop::dragMove(this, event, false);
}

void QELTreeView::dropEvent(QDropEvent *event)
{
    QAbstractItemView::dropEvent(event);
    ItemViewDrop::drop(this, mainWindow, event, false, &moveOnDrop);
}

void QELTreeView::execDrag(QDrag *drag)
{
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void QELTreeView::startDrag()
{
    // The busy cursor covers the selection scan and, for vault items, the whole drag; the local
    // branch restores the arrow before its drag runs.
    setCursor(Qt::BusyCursor);
    QELLOG(Debug) << "startDrag";
    if (model() && model()->objectName() == QLatin1String("LocalFileSystemModel")) {
        auto *local = qobject_cast<LocalFileSystemModel *>(model());
        const QModelIndexList selected = selectedIndexes();
        QList<QUrl> urls;
        for (const QModelIndex &index : selected) {
            // One URL per selected row, from column 0; files that no longer exist or have an empty
            // file name are left out, and with no URLs left no drag starts.
            if (!index.isValid() || index.column() != 0 || !local)
                continue;
            const QFileInfo info = local->fileInfo(index);
            if (info.exists() && !info.fileName().isEmpty())
                urls << QUrl::fromLocalFile(info.absoluteFilePath());
        }
        setCursor(Qt::ArrowCursor);
        if (urls.isEmpty())
            return;
        auto *data = new QMimeData;
        data->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        QELView::setDragAndDropCursor(drag, urls.size() > 1);
        execDrag(drag);
        return;
    }
    // The item paths are recorded before the drag; execDrag is passed through a lambda so a
    // subclass override of it runs the drag.
    promisedDragStart();
    QELView::startItemDrag(
        this, model(), getSelectedQELItems(), [this](QDrag *drag) { execDrag(drag); }, mainWindow);
    setCursor(Qt::ArrowCursor);
}

QStringList QELTreeView::getSelectedItemNames()
{
    return QELView::displayNames(getSelectedQELItems());
}

bool QELTreeView::isSelectedItem(QELItem *item)
{
    return getSelectedQELItems().contains(item);
}

QList<QUrl> QELTreeView::prepareUrls(const QList<QELItem *> &items, const QString &folder)
{
    return QELView::preparedUrls(items, folder,
                                 [&](QELItem *item) { return prepareItem(item, folder); });
}

bool QELTreeView::prepareItem(QELItem *item, const QString &folder)
{
    return QELView::extractShowingError(this, item, folder);
}
