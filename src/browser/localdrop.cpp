/*
 * Carries out drops onto a local folder. dropFiles copies each path through the host's copyDir;
 * for a move, a source is deleted only when copiedCompletely finds all of it at the copy.
 * dropItems resolves vault paths through QELFileSystem and decrypts each item through the host;
 * for a move, it afterwards deletes the decrypted items from their containers. Both mark the host
 * busy, clear its crypto stop, drive its progress dialog when there is one, stop when that
 * dialog's cancel is requested, and end by reporting completion.
 */
#include "browser/localdrop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>

#include "browser/browserhost.h"
#include "browser/itemmoverules.h"
#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitem.h"
#include "engine/qelitemcontainer.h"

namespace
{
QString tr(const char *text)
{
    // Strings are looked up under the LocalDirTreeView translation context.
    return QCoreApplication::translate("LocalDirTreeView", text);
}
} // namespace

bool LocalDrop::copiedCompletely(const QString &source, const QString &copy)
{
    const QFileInfo src(source);
    const QFileInfo dst(copy);
    // A missing copy fails at once, whatever the source is.
    if (!dst.exists())
        return false;
    // A file must match in size exactly: a 10-byte source copied as 8 bytes gives false. A link
    // source passes, since the copy was already found to exist.
    if (!src.isDir() || src.isSymLink())
        return src.isSymLink() ? (dst.exists() || dst.isSymLink()) : dst.size() == src.size();
    // Walks every entry below the folder, hidden and system ones included, but not "." and "..".
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(source);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // Each entry's path relative to the source is looked up under the copy: source /a, entry
        // /a/b/c.txt and copy /t/a give /t/a/b/c.txt.
        const QFileInfo other(copy + QLatin1Char('/') + base.relativeFilePath(fi.filePath()));
        // A dangling link reports false from exists(), so isSymLink keeps it from counting as
        // missing.
        if (!other.exists() && !other.isSymLink())
            return false;
        // Only regular files are compared by size; folders and links only need to be present.
        if (fi.isFile() && !fi.isSymLink() && other.size() != fi.size())
            return false;
    }
    // An empty folder passes as soon as its copy exists.
    return true;
}

void LocalDrop::dropFiles(BrowserHost *host, const QStringList &paths, const QString &target,
                          bool move)
{
    QELProgressDialog *dlg = host->progressDialog();
    const quint64 total = quint64(FileUtils::getListFileSize(paths));
    // The same ask flag goes to every copyDir call of this drop.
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
            dlg->setTaskInformation(move ? tr("Moving file...") : tr("Copying  file..."), p);
        }
        const QFileInfo source(p);
        bool ok = false;
        // Skipped are a source that is gone, one that ItemMoveRules::isSameOrBelow relates to the
        // target, and one already in the target, e.g. /t/x dropped on /t.
        const bool skip = !source.exists() || ItemMoveRules::isSameOrBelow(p, target) ||
                          QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(target);
        if (!skip)
            ok = host->copyDir(p, target, ask, source.fileName());
        // Lets the dialog repaint and register a cancel before the next path.
        QCoreApplication::processEvents();
        // A cancel leaves the loop before the current source is deleted or reported, even when it
        // was copied.
        if (dlg && dlg->cancelRequested)
            break;
        todo.removeFirst();
        remaining = quint64(FileUtils::getListFileSize(todo));
        // Deletion needs a successful copy and the host's confirmation, which is asked once per
        // moved source.
        if (move && ok && host->confirmFileDelete()) {
            const QString copy = target + QLatin1Char('/') + source.fileName();
            // The copy is expected at target/name, the name passed to copyDir.
            if (copiedCompletely(p, copy))
                FileUtils::remove(p, false);
            else
                QELLOG(Error) << "move: the copy is incomplete, the source stays" << p;
        }
        // The target is reported after every source, not only at the end.
        host->onLocalFileSystemChanged(target);
    }
    if (dlg) {
        dlg->setItemValue(100);
        dlg->setMainValue(100);
    }
    QCoreApplication::processEvents();
    host->setBusy(false);
    // Completion is reported both when all paths were handled and after a cancel.
    host->onCrytoWorkerCompleted();
    if (dlg)
        dlg->close();
    host->syncDirView();
    host->onLocalFileSystemChanged(target);
}

bool LocalDrop::dropItems(BrowserHost *host, const QStringList &paths, const QString &target,
                          bool move)
{
    // Guarded: an item that something frees while the transfer processes
    // events reads as null.
    QList<QPointer<QELItem>> items;
    for (const QString &path : paths) {
        // An empty path names the vault list itself: never a dragged item.
        if (path.isEmpty())
            continue;
        // Paths that resolve to nothing and items with class ID 7 are left out.
        QELItem *item = QELFileSystem::getInstance()->findItemByPath(path);
        if (item && item->GetClassID() != 7)
            items << item;
    }
    // With no item left, nothing is shown or marked busy, and the caller does not accept the drop.
    if (items.isEmpty())
        return false;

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
        // The overall bar is hidden only for a single item whose class ID is not 2.
        dlg->setMainProgressVisible(!(items.size() == 1 && items.first()->GetClassID() != 2));
        dlg->setTotalSize(total);
    }
    quint64 remaining = total;
    QList<QPointer<QELItem>> decrypted;
    for (const QPointer<QELItem> &item : qAsConst(items)) {
        // An item freed while events were processed is skipped.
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
        // On cancel the item just handled is not recorded, so a move never deletes it.
        if (dlg && dlg->cancelRequested)
            break;
        if (ok)
            decrypted << item;
        // qMin keeps the unsigned count from wrapping: remaining 5 and size 8 give 0, not a huge
        // value.
        remaining -= qMin(remaining, size);
    }
    if (dlg) {
        dlg->setItemValue(100);
        dlg->setMainValue(100);
    }
    QCoreApplication::processEvents();
    // Deletion waits until all decryptions are done, and the host is asked once for all items.
    if (move && host->confirmFileDelete()) {
        for (const QPointer<QELItem> &item : qAsConst(decrypted)) {
            if (!item)
                continue;
            // Only items whose parent is a QELItemContainer can be deleted; the others stay.
            auto *container = qobject_cast<QELItemContainer *>(item->parent);
            if (!container)
                continue;
            // This very item, not another child of the same name.
            try {
                container->deleteChild(item);
            } catch (const QELException &e) {
                // A failed delete is logged and the loop goes on; that container is not reported.
                QELLOG(Error) << "move: the item stays in its vault:" << e.message();
                continue;
            }
            host->onFileSystemChanged(container);
        }
    }
    host->setBusy(false);
    host->onCrytoWorkerCompleted();
    if (dlg)
        dlg->close();
    // True even after a cancel or failed decryptions, so the caller accepts the drop.
    return true;
}
