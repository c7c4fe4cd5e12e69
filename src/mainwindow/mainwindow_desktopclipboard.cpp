// The clipboard shared with other programs: vault items copied or cut here
// are offered to them as decrypted copies made only when they ask; local
// files and folders copied in another program are pasted into a vault,
// encrypted. The offer is withdrawn and its copies wiped at lock and exit.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>

#include "browser/qelitemmimedata.h"
#include "browser/qelview.h"
#include "core/qellogger.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/mainwindowform.h"
#include "platform/urilist.h"

namespace
{
// Whether the data carries vault items of this program (by format alone:
// the data itself could be a lazy offer).
bool holdsOwnItems(const QMimeData *data)
{
    if (qobject_cast<const QELItemMimeData *>(data))
        return true;
    for (const QString &format : data->formats()) {
        if (format == QLatin1String(QELView::ItemMimeType) ||
            format.startsWith(QLatin1String("application/x-qt-windows-mime;value='C")))
            return true;
    }
    return false;
}
} // namespace

QStringList MainWindow::clipboardLocalFiles()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Only the formats of the program's own offer are looked at: reading its
    // file list would decrypt every item.
    if (!data || holdsOwnItems(data) ||
        !data->hasFormat(QLatin1String(QELItemMimeData::UriListType)))
        return {};
    QStringList paths;
    for (const QString &path :
         UriList::localFiles(data->data(QLatin1String(QELItemMimeData::UriListType)))) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            paths << info.absoluteFilePath();
    }
    paths.removeDuplicates();
    return paths;
}

bool MainWindow::canPasteLocalFiles() const
{
    QELItemContainer *target = getParentItem();
    if (!target || target->GetClassID() == 7)
        return false;
    return !clipboardLocalFiles().isEmpty();
}

void MainWindow::pasteLocalFiles()
{
    QELLOG(Debug) << "paste of local files";
    QELItemContainer *target = getParentItem();
    if (!target || target->GetClassID() == 7)
        return;
    QELItem *vault = nullptr;
    if (target->getVault(&vault) != 0 || !vault) {
        QELLOG(Error) << "getVault failed";
        return;
    }
    if (!target->canAddFile()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."),
                    {QApplication::translate("MainWindowClass", "OK")});
        return;
    }
    const QStringList paths = clipboardLocalFiles();
    if (paths.isEmpty()) {
        QELLOG(Error) << "No files found to be copied from the clipboard";
        return;
    }
    // The encryption of a drop of local files: one transfer at a time, the
    // replace questions, progress, the commit; nothing is removed.
    dropFilesOnContainer(target, paths, false);
}

void MainWindow::withdrawClipboardOffer(bool keepItemPaths)
{
    QELItemMimeData::withdrawAll();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Only the program's own offer goes; what another program put there
    // stays.
    const auto *offer =
        qobject_cast<const QELItemMimeData *>(clipboard->mimeData(QClipboard::Clipboard));
    if (!offer)
        return;
    // Paste inside the program after the next login still finds the items
    // (kept by the window, not on the clipboard); other programs find
    // nothing of them.
    bool cut = false;
    const QStringList paths = clipboardItemPaths(&cut);
    rememberClipboardItems(keepItemPaths ? paths : QStringList(), keepItemPaths && cut);
    clipboard->clear(QClipboard::Clipboard);
}

void MainWindow::watchSystemClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    connect(clipboard, &QClipboard::dataChanged, this, [this] {
        if (isUnlocked && !isScreenLocked())
            ui->actionPasteItem->setEnabled(canPasteItems());
    });
}
