/*
 * Holds the logic shared by the item views: painting their watermarks, reading presses and drag
 * distances, and carrying vault items out to disk. A drag of vault items carries their full
 * display paths joined with "|" and encoded as UTF-16 little-endian with a byte-order mark, never
 * pointers. Extraction decrypts a file into a hidden temporary file beside its target and renames
 * it into place, recreates a folder and recurses into its children, and reports progress through a
 * replaceable sink or the copy-progress window. A move deletes only the items written out
 * completely, on the GUI thread, then marks their vaults for saving and refreshes the views.
 */
#include "browser/qelview.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "browser/browserhost.h"
#include "browser/iconprovider.h"
#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilesystemtreemodel.h"
#include "browser/qelitemmimedata.h"
#include "browser/qelsearchmodel.h"
#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "platform/copyprogresswindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QUuid>

namespace
{
// Guards g_sink, which setProgressSink may replace while progress reads it on another thread.
QMutex g_sinkMutex;
QELView::ProgressSink g_sink;

// The copy-progress window, whose functions hand their work to the GUI
// thread.
void showProgress(int event, const QString &label, double percent)
{
    switch (event) {
    case QELView::ProgressOpen:
        launchProgressWindow();
        break;
    case QELView::ProgressLabel:
        setupProgressLabel(label.toUtf8().constData());
        break;
    case QELView::ProgressValue:
        setupProgressbar(percent);
        break;
    // Any other event, ProgressClose included, closes the window.
    default:
        closeProgressWindow();
        break;
    }
}

void progress(int event, const QString &label = QString(), double percent = 0)
{
    // The sink is copied under the lock and called after it is released, so a sink that calls
    // setProgressSink does not block on the non-recursive mutex, and a replacement meanwhile does
    // not destroy the function being run.
    QELView::ProgressSink sink;
    {
        QMutexLocker l(&g_sinkMutex);
        sink = g_sink;
    }
    if (sink)
        sink(event, label, percent);
    else
        showProgress(event, label, percent);
}

// Extraction that reports whether everything below the item was written.
bool extract(QELItem *item, const QString &folderPath)
{
    const QString name = item->GetDisplayName();
    // A name that is empty, "." or "..", or holds "/" or a NUL would land outside or on top of the
    // target folder, so the item is refused with false before anything is written.
    if (!QELView::isSafeItemName(name)) {
        QELLOG(Error) << "refusing to extract an item with an unsafe name" << name;
        return false;
    }
    const QString destination = folderPath + QLatin1Char('/') + name;
    if (item->GetClassID() == 1) {
        auto *file = qobject_cast<QELFile *>(item);
        if (!file)
            return false;
        // The temporary name is "." plus at most 100 characters of the name, a fresh UUID and
        // ".part", in the same folder; renaming it afterwards keeps a half-written file from ever
        // appearing under the real name, and the UUID keeps two extractions of one name apart.
        const QString tmp =
            folderPath + QStringLiteral("/.") + name.left(100) + QStringLiteral(".") +
            QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
        try {
            file->decrypt(tmp);
        } catch (QELException &) {
            // A failed decryption removes the partial temporary file and rethrows, so
            // extractFileAtPath turns the exception into false and a message.
            QFile::remove(tmp);
            throw;
        }
        FileUtils::setModificationTime(tmp, item->GetModifiedDate());
        const QFileInfo dest(destination);
        // A real directory at the destination is never replaced; a failed rename removes the
        // temporary file and throws, which the caller reports as a write error.
        if ((dest.isDir() && !dest.isSymLink()) || !FileUtils::rename(tmp, destination)) {
            QFile::remove(tmp);
            throw QELException(
                QCoreApplication::translate("QELView", "Cannot write %1").arg(destination));
        }
        return true;
    }
    auto *container = qobject_cast<QELItemContainer *>(item);
    if (!container)
        return false;
    const QFileInfo dest(destination);
    // A folder goes into an existing real directory or a newly made one; a symlink or a file under
    // that name stops it with false before any child is written.
    if (dest.isSymLink() || (dest.exists() && !dest.isDir()) ||
        (!dest.exists() && !QDir().mkdir(destination))) {
        QELLOG(Error) << "cannot create folder" << destination;
        return false;
    }
    // Children are gathered into QPointers first, because extracting one runs the event loop and
    // may destroy others; a child gone by its turn counts as not written.
    QList<QPointer<QELItem>> children;
    for (int i = 0; i < container->getItemCount(); ++i)
        if (QELItem *child = container->getItemAt(i))
            children << child;
    bool all = true;
    for (const QPointer<QELItem> &child : qAsConst(children)) {
        if (!child) {
            all = false;
            continue;
        }
        // Each child goes through extractFileAtPath, so an exception in one child is caught there
        // and the remaining children are still extracted; any failure makes the folder report
        // false.
        if (!QELView::extractFileAtPath(child, destination))
            all = false;
    }
    return all;
}

// Deletes the items (by full path) on the GUI thread, marks their vaults
// for saving and refreshes the views.
void deleteExtracted(const QStringList &paths)
{
    // Paths are captured by value, so the queued call keeps its own copy; with no host the vaults
    // refresh through their vaultRefresh signal.
    auto work = [paths] { QELView::deleteMovedItems(paths, nullptr); };
    QCoreApplication *app = QCoreApplication::instance();
    // From a worker thread the deletion is queued to the application's thread; on that thread, or
    // with no application, it runs at once.
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, work, Qt::QueuedConnection);
    else
        work();
}
} // namespace

const char *const QELView::ItemMimeType = "application/x-qelitem";

QByteArray QELView::encodeItemPaths(const QStringList &paths)
{
    // Example: "a" and "b" join to "a|b" and encode as FF FE 61 00 7C 00 62 00; canCarryPath keeps
    // any path holding "|" out.
    const QString text = paths.join(QLatin1Char('|'));
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out.append(char(0xFF)).append(char(0xFE));
    for (const QChar c : text) {
        const ushort u = c.unicode();
        out.append(char(u & 0xFF)).append(char(u >> 8));
    }
    return out;
}

QStringList QELView::decodeItemPaths(const QByteArray &payload)
{
    bool bigEndian = false;
    int start = 0;
    if (payload.size() >= 2) {
        const uchar a = uchar(payload[0]), b = uchar(payload[1]);
        // FF FE means little-endian and FE FF big-endian; with neither mark the bytes are read as
        // little-endian from the first byte.
        if (a == 0xFF && b == 0xFE) {
            start = 2;
        } else if (a == 0xFE && b == 0xFF) {
            start = 2;
            bigEndian = true;
        }
    }
    QString text;
    text.reserve((payload.size() - start) / 2);
    // Bytes are read in pairs and an odd trailing byte is dropped; empty parts are kept, so an
    // empty payload gives a list of one empty string.
    for (int i = start; i + 1 < payload.size(); i += 2) {
        const uchar lo = uchar(payload[bigEndian ? i + 1 : i]);
        const uchar hi = uchar(payload[bigEndian ? i : i + 1]);
        text.append(QChar(ushort(lo | (hi << 8))));
    }
    return text.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool QELView::canCarryPath(const QString &path)
{
    return !path.contains(QLatin1Char('|'));
}

void QELView::dragEnter(QDragEnterEvent *event, const char *urlPrefix)
{
    const QMimeData *data = event->mimeData();
    // Vault item drags are always accepted; others only when their URI list, cut at its first NUL
    // byte, starts with urlPrefix.
    if (data && data->hasFormat(QLatin1String(ItemMimeType))) {
        event->acceptProposedAction();
        return;
    }
    if (data && data->hasUrls()) {
        QByteArray list = data->data(QStringLiteral("text/uri-list"));
        const int nul = list.indexOf('\0');
        if (nul >= 0)
            list.truncate(nul);
        if (list.startsWith(urlPrefix)) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void QELView::itemViewPressed(QAbstractItemView *view, const QMouseEvent *event,
                              const QModelIndex &pressed, QPoint *dragStart)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return;
    // Only a left press records the drag start; a left press on empty space clears the selection
    // and current index, and every other press emits clicked for the current index rather than the
    // pressed one.
    if (event->button() == Qt::LeftButton) {
        *dragStart = event->pos();
        if (pressed.row() == -1) {
            view->clearSelection();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
        } else {
            emit view->clicked(selection->currentIndex());
        }
    } else {
        emit view->clicked(selection->currentIndex());
    }
}

bool QELView::dragDistanceReached(const QMouseEvent *event, const QPoint &dragStart)
{
    // Example: with a drag distance of 10, a move 6 right and 4 down has Manhattan length 10 and
    // starts a drag.
    return (event->pos() - dragStart).manhattanLength() >= QApplication::startDragDistance();
}

QStringList QELView::displayNames(const QList<QELItem *> &items)
{
    QStringList names;
    for (QELItem *item : items)
        names << item->GetDisplayName();
    return names;
}

QStringList QELView::fullDisplayPaths(const QList<QELItem *> &items)
{
    QStringList paths;
    for (QELItem *item : items)
        paths << item->GetFullDisplayPath();
    return paths;
}

QList<QUrl> QELView::preparedUrls(const QList<QELItem *> &items, const QString &folder,
                                  const std::function<bool(QELItem *)> &prepare)
{
    QList<QUrl> urls;
    for (QELItem *item : items)
        if (item && prepare(item))
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + item->GetDisplayName());
    return urls;
}

bool QELView::extractShowingError(QWidget *view, QELItem *item, const QString &folder)
{
    QString error;
    const bool ok = extractFileAtPath(item, folder, &error);
    // The error text, not the result, decides the dialog: a false result with no exception, such
    // as a refused name, shows nothing.
    if (!error.isEmpty())
        QMessageBox::warning(view, view->window()->windowTitle(), error);
    return ok;
}

void QELView::setDragAndDropCursor(QDrag *drag, bool multiple)
{
    const QPixmap pixmap = IconProvider::fromFile(multiple ? QStringLiteral(":/res/files_24.png")
                                                           : QStringLiteral(":/res/file_24.png"),
                                                  false);
    // The hot spot sits on the pixmap's top row, 20 pixels in from its right edge.
    drag->setHotSpot(QPoint(pixmap.width() - 20, 0));
    drag->setPixmap(pixmap);
}

bool QELView::isSafeItemName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool QELView::extractFileAtPath(QELItem *item, const QString &folderPath)
{
    return extractFileAtPath(item, folderPath, nullptr);
}

bool QELView::extractFileAtPath(QELItem *item, const QString &folderPath, QString *error)
{
    if (!item)
        return false;
    try {
        return extract(item, folderPath);
    } catch (QELException &e) {
        if (error)
            *error = e.message();
        else
            QELLOG(Error) << e.message();
        return false;
    }
}

QList<QUrl> getUrls(const QList<QELItem *> &items, const QString &folder)
{
    QList<QUrl> urls;
    for (QELItem *item : items)
        if (item)
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + item->GetDisplayName());
    return urls;
}

void QELView::setProgressSink(ProgressSink sink)
{
    QMutexLocker l(&g_sinkMutex);
    g_sink = std::move(sink);
}

QStringList QELView::extractItems(const QStringList &paths, const QString &folderPath,
                                  const std::function<bool()> &keepGoing, QStringList *names)
{
    progress(ProgressOpen);
    QStringList extracted;
    const int n = paths.size();
    // keepGoing, when given, is asked before each path and again after each extraction; a copy
    // finished after a cancel is not counted as extracted.
    for (int i = 0; i < n; ++i) {
        if (keepGoing && !keepGoing())
            break;
        const QString &path = paths.at(i);
        QELItem *item =
            path.isEmpty() ? nullptr : QELFileSystem::getInstance()->findItemByPath(path);
        // Items of class ID 7 are treated like missing ones: logged and skipped.
        if (item && item->GetClassID() != 7) {
            const QString name = item->GetDisplayName();
            progress(ProgressLabel, name);
            // The decryption runs the event loop: the item may be gone
            // afterwards, and only a complete copy counts.
            if (extractFileAtPath(item, folderPath) && (!keepGoing || keepGoing())) {
                extracted << path;
                if (names)
                    *names << name;
            }
        } else {
            QELLOG(Error) << "item not found" << path;
        }
        // Progress follows every path, found or not: with 4 paths it reads 25, 50, 75, 100; with
        // none the loop never runs, so nothing is divided by zero.
        progress(ProgressValue, QString(), (i + 1) * 100.0 / n);
    }
    progress(ProgressClose);
    return extracted;
}

bool QELView::dropItemsAtPath(void *items, const QString &folderPath, bool copy)
{
    // items, when not null, points at a QStringList of full display paths; the result is true
    // whatever was extracted.
    const QStringList paths = items ? *static_cast<const QStringList *>(items) : QStringList();
    const QStringList extracted = extractItems(paths, folderPath);
    // A move deletes only what was extracted completely; a copy never deletes.
    if (!copy && !extracted.isEmpty())
        deleteExtracted(extracted);
    return true;
}

void dropedFiles(void *items, const char *folder, bool copy)
{
    QELView::dropItemsAtPath(items, QString::fromUtf8(folder), copy);
}

QString QELView::emptyHint(bool vaultListShown)
{
    return vaultListShown ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
                          : QCoreApplication::translate("MainWindowClass",
                                                        "Add a file or create a folder here");
}

void QELView::paint(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const int w = view->width();
    const int h = view->height();
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    const QString name = model->objectName();
    QPainter painter(view->viewport());

    QString image;
    bool mirror = rtl;
    // Defaults: mirrored in right-to-left layouts, two-ninths opaque, reaching 50 pixels past the
    // trailing edge. Example: width 800, pixmap 256, left-to-right gives x = 800 + 50 - 256 = 594.
    double opacity = 2.0 / 9.0;
    int x = 0, y = 0, over = 50;
    if (name == QLatin1String("QELFileSystemModel")) {
        image = QStringLiteral(":/res/dravik_watermark_vault.png");
        // An empty contents model draws its hint, shifted 100 pixels left in left-to-right
        // layouts, with a fully opaque picture; the hint names vaults when the root has class ID
        // 7.
        if (model->rowCount(QModelIndex()) == 0) {
            auto *contents = qobject_cast<QELFileSystemModel *>(model);
            QELItemContainer *root = contents ? contents->rootItem() : nullptr;
            painter.setPen(Qt::lightGray);
            QFont font(QStringLiteral("Arial"), 18, 75, false);
            painter.setFont(font);
            painter.drawText(QRect(rtl ? 0 : -100, 0, w, h), Qt::AlignHCenter | Qt::AlignVCenter,
                             emptyHint(root && root->GetClassID() == 7));
            opacity = 1.0;
        }
    } else if (name == QLatin1String("QELSearchModel")) {
        image = QStringLiteral(":/res/magnifyglass256.png");
        // The search picture mirrors opposite to the default, sits 20 pixels lower, reaches only
        // 20 past the edge and is one-ninth opaque.
        mirror = !rtl;
        opacity = 1.0 / 9.0;
        over = 20;
        y = 20;
    } else if (name == QLatin1String("LocalFileSystemModel")) {
        image = QStringLiteral(":/res/harddrive_256.png");
        y = -50;
    } else {
        return;
    }
    const QPixmap pixmap = IconProvider::fromFile(image, mirror);
    x = rtl ? -over : w + over - pixmap.width();
    painter.setOpacity(opacity);
    painter.drawPixmap(x, y, pixmap);
}

QList<QELItem *> QELView::itemsOfIndexes(QAbstractItemModel *model,
                                         const QList<QModelIndex> &indexes)
{
    QList<QELItem *> items;
    for (const QModelIndex &index : indexes) {
        if (index.column() != 0)
            continue;
        QELItem *item = nullptr;
        // Only column 0 counts, one item per row; a model of none of these three kinds gives no
        // items.
        if (auto *tree = dynamic_cast<QELFileSystemTreeModel *>(model))
            item = tree->itemFromIndex(index);
        else if (auto *contents = qobject_cast<QELFileSystemModel *>(model))
            item = contents->itemFromIndex(index);
        else if (auto *search = qobject_cast<QELSearchModel *>(model))
            item = search->itemFromIndex(index);
        if (item)
            items << item;
    }
    return items;
}

QELFileSystemModel *QELView::contentsModel(QAbstractItemModel *shown)
{
    if (auto *contents = qobject_cast<QELFileSystemModel *>(shown))
        return contents;
    // Another kind of model, such as the search model, falls back to the shared contents model.
    return QELFileSystemModel::getInstance(nullptr);
}

bool QELView::isMoveDrag(Qt::KeyboardModifiers atStart)
{
    // Both Control and Shift must be held; either alone means a copy.
    return (atStart & Qt::ControlModifier) && (atStart & Qt::ShiftModifier);
}

void QELView::deleteMovedItems(const QStringList &paths, BrowserHost *host)
{
    // Containers are held by QPointer because deletions may destroy them, and each is refreshed
    // once however many items left it.
    QList<QPointer<QELItemContainer>> changed;
    for (const QString &path : paths) {
        QELItem *item =
            path.isEmpty() ? nullptr : QELFileSystem::getInstance()->findItemByPath(path);
        if (!item)
            continue;
        auto *container = qobject_cast<QELItemContainer *>(item->parent);
        if (!container)
            continue;
        QELLOG(Debug) << "moving item " << path;
        QELItem *vault = nullptr;
        // Only a container whose getVault gives 0 and a non-null vault marks that vault for saving
        // and is refreshed; items elsewhere are still deleted.
        const bool inVault = container->getVault(&vault) == 0 && vault;
        try {
            // A failed deletion is logged and that item skipped, so the remaining paths are still
            // handled.
            container->deleteItem(item->GetDisplayName());
        } catch (QELException &e) {
            QELLOG(Error) << e.message();
            continue;
        }
        if (inVault) {
            auto *v = static_cast<QELVault *>(vault);
            v->setSaveNeeded();
            if (!changed.contains(container))
                changed << container;
        }
    }
    for (const QPointer<QELItemContainer> &container : qAsConst(changed)) {
        if (!container)
            continue;
        if (host) {
            // Writes the vault's index, so the deleted items are gone from
            // it on disk as well, and refreshes the views.
            host->onFileSystemChanged(container);
            host->syncDirView();
        } else {
            QELItem *vault = nullptr;
            if (container->getVault(&vault) == 0 && vault)
                emit static_cast<QELVault *>(vault)->vaultRefresh(container);
        }
    }
}

bool QELView::startItemDrag(QWidget *source, QAbstractItemModel *shown,
                            const QList<QELItem *> &items, const std::function<void(QDrag *)> &exec,
                            BrowserHost *host)
{
    if (items.isEmpty())
        return false;
    // Vaults are never dragged while the vault list itself is shown.
    QELFileSystemModel *contents = contentsModel(shown);
    if (contents && contents->rootItem() && contents->rootItem()->GetClassID() == 7)
        return false;
    QStringList paths;
    for (QELItem *item : items) {
        const QString path = item->GetFullDisplayPath();
        if (!canCarryPath(path)) {
            // A "|" inside a name would split into other paths on the drop.
            QELLOG(Warning) << "cannot drag an item whose name holds |" << path;
            return false;
        }
        paths << path;
    }
    // Control and Shift are read as the drag starts, not when it ends.
    const bool move = isMoveDrag(QGuiApplication::keyboardModifiers());
    auto *data =
        new QELItemMimeData(paths, QELItemMimeData::Drag, QLatin1String(ItemMimeType), host);
    // Read after the drag, which may have deleted the data by then.
    const std::shared_ptr<const QELItemMimeData::Outcome> outcome = data->outcome();
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    setDragAndDropCursor(drag, true);
    exec(drag);
    // Another program took copies: a move deletes what was written out
    // completely, nothing else. After a lock meanwhile, which wiped the
    // copies, nothing is deleted: the receiver may not have them yet.
    if (move && outcome->extracted && !outcome->written.isEmpty() &&
        !QELItemMimeData::isWithdrawn(*outcome))
        deleteMovedItems(outcome->written, host);
    // True means a drag ran, whatever the receiver did with it.
    return true;
}
