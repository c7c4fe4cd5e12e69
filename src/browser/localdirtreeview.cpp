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
#include "browser/qelview.h"
#include "core/fileutils.h"
#include "core/qellogger.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitem.h"
#include "engine/qelitemcontainer.h"

namespace
{
// True when 'inner' is 'outer' or lies below it.
bool isSameOrBelow(const QString &inner, const QString &outer)
{
    const QString o = QDir::cleanPath(outer);
    const QString i = QDir::cleanPath(inner);
    return i == o || i.startsWith(o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/'));
}

// Whether everything below 'source' (hidden entries included) is present at
// 'copy', files with their size. A move removes its source only then.
bool copiedCompletely(const QString &source, const QString &copy)
{
    const QFileInfo src(source);
    const QFileInfo dst(copy);
    if (!dst.exists())
        return false;
    if (!src.isDir() || src.isSymLink())
        return src.isSymLink() ? (dst.exists() || dst.isSymLink()) : dst.size() == src.size();
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(source);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QFileInfo other(copy + QLatin1Char('/') + base.relativeFilePath(fi.filePath()));
        if (!other.exists() && !other.isSymLink())
            return false;
        if (fi.isFile() && !fi.isSymLink() && other.size() != fi.size())
            return false;
    }
    return true;
}
} // namespace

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
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

QFileSystemModel *LocalDirTreeView::fsModel() const
{
    return qobject_cast<QFileSystemModel *>(model());
}

QString LocalDirTreeView::folderAt(const QPoint &pos) const
{
    QFileSystemModel *m = fsModel();
    const QModelIndex index = indexAt(pos);
    if (!m || !index.isValid())
        return QString();
    return m->filePath(index);
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    if (selectionModel())
        emit clicked(selectionModel()->currentIndex());
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->pos();
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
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
    setCursor(Qt::BusyCursor);
    QFileSystemModel *m = fsModel();
    if (m && selectionModel()) {
        const QFileInfo info(m->filePath(selectionModel()->currentIndex()));
        if (info.exists() && !info.fileName().isEmpty()) {
            auto *data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
            auto *drag = new QDrag(this);
            drag->setMimeData(data);
            execDrag(drag);
        }
    }
    setCursor(Qt::ArrowCursor);
}

void LocalDirTreeView::execDrag(QDrag *drag)
{
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QAbstractItemView::dragEnterEvent(event);
    m_probedFolder.clear();
    QELView::dragEnter(event, "file:///");
}

bool LocalDirTreeView::looksWritable(const QString &folder)
{
    // Writing a probe at mouse-move rate would change the folder's times and
    // make the local list re-read; the real probe runs at the drop.
    if (folder != m_probedFolder) {
        m_probedFolder = folder;
        m_probedWritable = ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
    }
    return m_probedWritable;
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    const QMimeData *data = event->mimeData();
    if (!data || (!data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType)))) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !fsModel()) {
        event->ignore();
        return;
    }
    setSelection(event->answerRect(), QItemSelectionModel::ClearAndSelect);
    viewport()->repaint();
    const QFileInfo target(fsModel()->filePath(index));
    if (!target.exists() || !looksWritable(target.absoluteFilePath())) {
        event->ignore();
        return;
    }
    if (data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType))) {
        const QList<QUrl> urls = data->urls();
        if (urls.isEmpty() || target.absoluteFilePath().startsWith(urls.first().toLocalFile())) {
            event->ignore();
            return;
        }
    }
    event->setDropAction((event->keyboardModifiers() & Qt::ShiftModifier) ? Qt::MoveAction
                                                                          : Qt::CopyAction);
    event->accept();
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
    m_probedFolder.clear();
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    // A writable file-system model would copy or move the files itself.
    if (fsModel() && fsModel()->isReadOnly())
        QAbstractItemView::dropEvent(event);
    m_probedFolder.clear();
    const QMimeData *data = event->mimeData();
    if (!data || (!data->hasUrls() && !data->hasFormat(QLatin1String(QELView::ItemMimeType))))
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !fsModel() || !mainWindow)
        return;
    const QFileInfo info(fsModel()->filePath(index));
    if (!info.exists() || !mainWindow->canAddFile(info))
        return;
    const QString target = info.absoluteFilePath();
    moveOnDrop = event->keyboardModifiers() & Qt::ShiftModifier;

    if (data->hasFormat(QLatin1String(QELView::ItemMimeType))) {
        if (!dropItems(event, target))
            return;
    } else {
        const QList<QUrl> urls = data->urls();
        if (urls.isEmpty() || target.startsWith(urls.first().toLocalFile()))
            return;
        dropUrls(event, target);
    }
    event->acceptProposedAction();
    mainWindow->onLocalFileSystemChanged(target);
}

void LocalDirTreeView::dropUrls(QDropEvent *event, const QString &target)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();

    BrowserHost *host = mainWindow;
    QELProgressDialog *dlg = host->progressDialog();
    const quint64 total = quint64(FileUtils::getListFileSize(paths));
    bool ask = true;
    host->setBusy(true);
    host->clearCryptoStop();
    if (dlg) {
        dlg->reset();
        dlg->show();
        dlg->setTotalSize(total);
    }
    QStringList todo = paths;
    quint64 remaining = total;
    for (const QString &p : paths) {
        if (dlg) {
            dlg->setRemainSize(remaining);
            dlg->setCurItemSize(quint64(FileUtils::getListFileSize(QStringList{p})));
            dlg->setItemValue(0);
            dlg->setTaskInformation(moveOnDrop ? tr("Moving file...") : tr("Copying  file..."), p);
        }
        const QFileInfo source(p);
        bool ok = false;
        const bool skip = !source.exists() || isSameOrBelow(target, p) ||
                          QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(target);
        if (!skip)
            ok = host->copyDir(p, target, ask, source.fileName());
        QCoreApplication::processEvents();
        if (dlg && dlg->cancelRequested)
            break;
        todo.removeFirst();
        remaining = quint64(FileUtils::getListFileSize(todo));
        if (moveOnDrop && ok && host->confirmFileDelete()) {
            const QString copy = target + QLatin1Char('/') + source.fileName();
            if (copiedCompletely(p, copy))
                FileUtils::remove(p, false);
            else
                QELLOG(Error) << "move: the copy is incomplete, the source stays" << p;
        }
        host->onLocalFileSystemChanged(target);
    }
    if (dlg) {
        dlg->setItemValue(100);
        dlg->setMainValue(100);
    }
    QCoreApplication::processEvents();
    host->setBusy(false);
    host->onCrytoWorkerCompleted();
    if (dlg)
        dlg->close();
    host->syncDirView();
    host->onLocalFileSystemChanged(target);
}

bool LocalDirTreeView::dropItems(QDropEvent *event, const QString &target)
{
    const QStringList paths =
        QELView::decodeItemPaths(event->mimeData()->data(QLatin1String(QELView::ItemMimeType)));
    // Guarded: an item that something frees while the transfer processes
    // events reads as null.
    QList<QPointer<QELItem>> items;
    for (const QString &path : paths) {
        // An empty path names the vault list itself: never a dragged item.
        if (path.isEmpty())
            continue;
        QELItem *item = QELFileSystem::getInstance()->findItemByPath(path);
        if (item && item->GetClassID() != 7)
            items << item;
    }
    if (items.isEmpty())
        return false;

    BrowserHost *host = mainWindow;
    QELProgressDialog *dlg = host->progressDialog();
    bool ask = true;
    host->setBusy(true);
    host->clearCryptoStop();
    quint64 total = 0;
    for (const auto &item : qAsConst(items))
        total += item->GetOriginalSize();
    if (dlg) {
        dlg->reset();
        dlg->show();
        dlg->setMainProgressVisible(!(items.size() == 1 && items.first()->GetClassID() != 2));
        dlg->setTotalSize(total);
    }
    quint64 remaining = total;
    QList<QPointer<QELItem>> decrypted;
    for (const QPointer<QELItem> &item : qAsConst(items)) {
        if (!item)
            continue;
        const quint64 size = item->GetOriginalSize();
        if (dlg) {
            dlg->setRemainSize(remaining);
            dlg->setCurItemSize(size);
            dlg->setItemValue(0);
            dlg->setTaskInformation(tr("Decrypting Item..."), item->GetFullDisplayPath());
        }
        const bool ok = host->decryptItem(item, target, ask, item->GetDisplayName());
        QCoreApplication::processEvents();
        if (dlg && dlg->cancelRequested)
            break;
        if (ok)
            decrypted << item;
        remaining -= qMin(remaining, size);
    }
    if (dlg) {
        dlg->setItemValue(100);
        dlg->setMainValue(100);
    }
    QCoreApplication::processEvents();
    if (moveOnDrop && host->confirmFileDelete()) {
        for (const QPointer<QELItem> &item : qAsConst(decrypted)) {
            if (!item)
                continue;
            auto *container = qobject_cast<QELItemContainer *>(item->parent);
            if (!container)
                continue;
            container->deleteItem(item->GetDisplayName());
            host->onFileSystemChanged(container);
        }
    }
    host->setBusy(false);
    host->onCrytoWorkerCompleted();
    if (dlg)
        dlg->close();
    return true;
}
