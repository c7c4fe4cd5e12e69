/*
 * Handles the local folder tree's input and drag and drop. A mouse press or the Return key
 * forwards the current index as clicked or doubleClicked. A left-button drag past the drag
 * distance exports the current folder as one file URL. While a drag hovers, dragMoveEvent selects
 * the folder under the cursor and accepts only an existing folder that passes a cached access()
 * probe. A drop is checked again, with the host's canAddFile, then handed to LocalDrop. The probe
 * cache is cleared on enter, leave and drop, and drops need mainWindow to be set.
 */
#include "browser/localdirtreeview.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

#include <unistd.h>

#include "browser/browserhost.h"
#include "browser/localdrop.h"
#include "browser/qelview.h"
#include "core/fileutils.h"
#include "core/qellogger.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitem.h"
#include "engine/qelitemcontainer.h"


LocalDirTreeView::LocalDirTreeView(QWidget *parent) : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont f = QApplication::font();
    f.setPixelSize(11);
    setFont(f);
}

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    // The last column does not stretch to the view's width, and the header height is fixed at its
    // current size hint.
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

QFileSystemModel *LocalDirTreeView::fsModel() const
{
    // Null when no model is set or the model is not a QFileSystemModel; every caller here checks
    // for that.
    return qobject_cast<QFileSystemModel *>(model());
}

QString LocalDirTreeView::folderAt(const QPoint &pos) const
{
    QFileSystemModel *m = fsModel();
    const QModelIndex index = indexAt(pos);
    // A position below the last row gives an empty string, not the root.
    if (!m || !index.isValid())
        return QString();
    return m->filePath(index);
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base press runs first, so clicked carries the current index after it; it is emitted for
    // any mouse button.
    QTreeView::mousePressEvent(event);
    if (selectionModel())
        emit clicked(selectionModel()->currentIndex());
    // Only a left press records where a drag may start; mouseMoveEvent measures from here.
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->pos();
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves with the left button held never reach the base class, so the drag started below is the
    // only one.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (QELView::dragDistanceReached(event, dragStartPosition))
        startDrag();
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return && selectionModel())
        emit doubleClicked(selectionModel()->currentIndex());
}

void LocalDirTreeView::startDrag()
{
    // The busy cursor covers the whole drag, because the base execDrag returns only when
    // QDrag::exec ends; the arrow comes back whatever happened.
    setCursor(Qt::BusyCursor);
    QFileSystemModel *m = fsModel();
    if (m && selectionModel()) {
        const QFileInfo info(m->filePath(selectionModel()->currentIndex()));
        // A drive root (empty file name) or a path gone from disk starts no drag.
        if (info.exists() && !info.fileName().isEmpty()) {
            auto *data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
            auto *drag = new QDrag(this);
            // The drag takes over the mime data; the QDrag itself is a child of this view.
            drag->setMimeData(data);
            execDrag(drag);
        }
    }
    setCursor(Qt::ArrowCursor);
}

void LocalDirTreeView::execDrag(QDrag *drag)
{
    // Both actions are offered; a drop on this tree picks move only when Shift is held.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QAbstractItemView::dragEnterEvent(event);
    // Each new drag starts with an empty cache, so folder rights that changed since the last drag
    // are tested again.
    m_probedFolder.clear();
    QELView::dragEnter(event, "file:///");
}

bool LocalDirTreeView::looksWritable(const QString &folder)
{
    // Writing a probe at mouse-move rate would change the folder's times and
    // make the local list re-read; the real probe runs at the drop.
    if (folder != m_probedFolder) {
        m_probedFolder = folder;
        // W_OK with X_OK asks whether entries can be created in the folder without touching it;
        // while the cursor stays over one folder the system is asked only once.
        m_probedWritable = ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
    }
    return m_probedWritable;
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    // Only URL lists or vault item data can land here.
    if (!data || (!data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType)))) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !fsModel()) {
        event->ignore();
        return;
    }
    // The folder under the cursor becomes the selection and is repainted at once, even when the
    // drop is then refused.
    setSelection(event->answerRect(), QItemSelectionModel::ClearAndSelect);
    viewport()->repaint();
    const QFileInfo target(fsModel()->filePath(index));
    // A folder that fails the probe refuses the drop before the button is released.
    if (!target.exists() || !looksWritable(target.absoluteFilePath())) {
        event->ignore();
        return;
    }
    // Plain URL drags are refused onto the first dragged path or below it: dragging /home/a onto
    // /home/a/b fails, since "/home/a/b" starts with "/home/a". Only the first URL is compared.
    if (data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType))) {
        const QList<QUrl> urls = data->urls();
        if (urls.isEmpty() || target.absoluteFilePath().startsWith(urls.first().toLocalFile())) {
            event->ignore();
            return;
        }
    }
    // Shift means move, otherwise copy; dropEvent reads the same modifier again at the drop.
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction
                                                                          : Qt::CopyAction);
    event->accept();
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // Leaving clears the cache, so coming back over the same folder probes it again.
    event->accept();
    QTreeView::dragLeaveEvent(event);
    m_probedFolder.clear();
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    // A writable file-system model would copy or move the files itself.
    if (fsModel() && fsModel()->isReadOnly())
        QAbstractItemView::dropEvent(event);
    // The drag is over, so the next one probes afresh.
    m_probedFolder.clear();
    const QMimeData *data = event->mimeData();
    if (!data || (!data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType))))
        return;
    const QModelIndex index = indexAt(event->pos());
    // Without a host window nothing can run the transfer, so the drop is ignored, as is a drop
    // below the last row.
    if (!index.isValid() || !fsModel() || !mainWindow)
        return;
    const QFileInfo info(fsModel()->filePath(index));
    // The host's check of the target runs here, once per drop, in place of the access() estimate
    // used while hovering.
    if (!info.exists() || !mainWindow->canAddFile(info))
        return;
    const QString target = info.absoluteFilePath();
    // Stored in the member so dropUrls and dropItems pass the same choice on.
    moveOnDrop = event->keyboardModifiers() & Qt::ShiftModifier;

    // Vault item data wins when a drag carries both formats, as in dragMoveEvent, which skips the
    // prefix test in that case.
    if (data->hasFormat(QLatin1String(QELView::ItemMimeType))) {
        // When no item was found, the drop is not accepted and the host hears of no change.
        if (!dropItems(event, target))
            return;
    } else {
        const QList<QUrl> urls = data->urls();
        if (urls.isEmpty() || target.startsWith(urls.first().toLocalFile()))
            return;
        dropUrls(event, target);
    }
    // Accepted and reported only after the LocalDrop call has returned.
    event->acceptProposedAction();
    mainWindow->onLocalFileSystemChanged(target);
}

void LocalDirTreeView::dropUrls(QDropEvent *event, const QString &target)
{
    QStringList paths;
    // Every URL is passed, not only the first one the checks compared; LocalDrop skips paths that
    // cannot go into the target.
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    LocalDrop::dropFiles(mainWindow, paths, target, moveOnDrop);
}

bool LocalDirTreeView::dropItems(QDropEvent *event, const QString &target)
{
    // QELView decodes the item mime data into vault paths; LocalDrop resolves them to items.
    return LocalDrop::dropItems(
        mainWindow,
        QELView::decodeItemPaths(event->mimeData()->data(QLatin1String(QELView::ItemMimeType))),
        target, moveOnDrop);
}
