// Activating items in the vault views (double-click or Return) and opening a
// vault file or a local file in another program.

#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <exception>

#include "browser/qelfilesystemmodel.h"
#include "browser/qelfilewatcher.h"
#include "browser/qelsearchindex.h"
#include "browser/qelsearchmodel.h"
#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelmessagebox.h"
#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "engine/vaulttransfer.h"
#include "mainwindow/mainwindowform.h"
#include "platform/documentlauncher.h"

// Stays empty unless setApplicationChooser installs a chooser. When it is set, openInOtherProgram
// calls it instead of building its own file dialog for picking an application.
MainWindow::ApplicationChooser MainWindow::applicationChooser;
// When this is empty, activateVault treats a vault whose index file is missing as unavailable and
// does not offer a repair.
MainWindow::VaultRepairer MainWindow::vaultRepairer;

namespace
{
// Looks the text up in the MainWindowClass translation context rather than in this class's tr()
// context. Labels such as "OK" therefore share their translations with the other texts of that
// context.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// The wait cursor over the window for the life of the object.
class WaitCursor
{
public:
    // The constructor sets the wait cursor and the destructor resets it to the arrow (not to
    // whatever cursor was there before). Any way out of the enclosing block, a return or an
    // exception included, therefore restores the arrow.
    explicit WaitCursor(QWidget *w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_w->setCursor(Qt::ArrowCursor); }

private:
    // Not owned. The widget must outlive the WaitCursor.
    QWidget *m_w;
};
} // namespace

// The chooser is static, so it applies to every MainWindow in the process.
void MainWindow::setApplicationChooser(ApplicationChooser chooser)
{
    applicationChooser = std::move(chooser);
}

void MainWindow::setVaultRepairer(VaultRepairer repairer)
{
    vaultRepairer = std::move(repairer);
}

// Allocates the list on first use and skips a path equal to the last entry. On a real append,
// historyIndex becomes the new size, one past the last entry. Example: with [A, B], adding B
// changes nothing, index included; adding C gives [A, B, C] and historyIndex 3.
void MainWindow::addToHistory(const QString &path)
{
    if (!history)
        history = new QStringList;
    if (!history->isEmpty() && history->last() == path)
        return;
    history->append(path);
    historyIndex = history->size();
}

// Points both views at the shared file-system model and enables dragging and dropping on them.
// QAbstractItemView::setModel does nothing when given the model it already has, so its selection
// model stays the same. UniqueConnection keeps a repeated call from connecting qelSelectionChanged
// twice to that selection model.
void MainWindow::restoreContentsModel()
{
    if (!vaultModel)
        vaultModel = QELFileSystemModel::getInstance(this);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)}) {
        view->setModel(vaultModel);
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::qelSelectionChanged, Qt::UniqueConnection);
    }
}

// Does nothing when the tree view has no model or already shows the file-system model, which is
// recognised by its object name. Any other model is swapped back and the displayed container is
// drawn again.
void MainWindow::showFileSystemView()
{
    QAbstractItemModel *model = ui->treeView->model();
    if (!model || model->objectName() == QLatin1String("QELFileSystemModel"))
        return;
    restoreContentsModel();
    updateView(displayedContainer());
}

// Both list-view handlers forward to the tree-view handlers. The index is then resolved against
// the tree view's model, which restoreContentsModel sets to the same model as the list view.
void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    on_treeView_clicked(index);
}

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    // A double-click that hits no item gives an invalid index (row or column -1, no model), which
    // is ignored before any model lookup.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    QAbstractItemModel *model = ui->treeView->model();
    QELItem *item = nullptr;
    // The search model is used only when the cast succeeds and the object name also matches. In
    // every other case the index is resolved as a file-system index.
    if (auto *search = qobject_cast<QELSearchModel *>(model);
        search && model->objectName() == QLatin1String("QELSearchModel"))
        item = search->itemFromIndex(index);
    else
        item = QELFileSystemModel::itemOfIndex(index);
    if (!item)
        return;

    // The inactivity timeout is paused while the item opens, because opening can show dialogs.
    // Every path below restarts it: the vault case returns early because activateVault restarts
    // the timeout itself on each of its exits.
    stopTimeOut();
    try {
        // Class id 1 is opened as a file and class id 3 is activated as a vault. Any other item
        // that casts to QELItemContainer is browsed into, after being recorded in the history;
        // items that are neither do nothing.
        switch (item->GetClassID()) {
        case 1:
            openFileInEditor(static_cast<QELFile *>(item));
            break;
        case 3:
            activateVault(static_cast<QELVault *>(item));
            return;
        default:
            if (auto *folder = qobject_cast<QELItemContainer *>(item)) {
                addToHistory(folder->GetFullDisplayPath());
                showFileSystemView();
                updateView(folder);
                syncDirView();
            }
            break;
        }
    } catch (const std::exception &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                    {formText("OK")});
    }
    // After any double-click that reaches here, the active pane model is the file-system model
    // again.
    activePaneModel = QELFileSystemModel::getInstance(this);
    startTimeOut();
}

// Returns QMessageBox::Yes only for the yes button, or for answer 0 when messageResponder is set.
// Anything else gives Cancel, including a box that ends with no button clicked. An empty noLabel
// keeps the Cancel button's standard text.
int MainWindow::askOwnQuestion(QMessageBox::Icon icon, const QString &title, const QString &text,
                               const QString &yesLabel, const QString &noLabel)
{
    if (messageResponder)
        return messageResponder(icon, title, text, {yesLabel, noLabel}) == 0 ? QMessageBox::Yes
                                                                             : QMessageBox::Cancel;
    QELMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    yes->setText(yesLabel);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    if (!noLabel.isEmpty())
        cancel->setText(noLabel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    // If exec ends without a click, clickedButton() is null, which is not yes, so the result is
    // Cancel.
    DialogSession::exec(&box, this, DialogSession::CloseOnLock);
    return box.clickedButton() == yes ? QMessageBox::Yes : QMessageBox::Cancel;
}

// vaultOpened is set on every path, even those that stop early. The folder is checked first, then
// the index file. A missing folder is reported as unavailable. A missing index is offered for
// repair only when a repairer is installed and the user says Yes. Every exit restarts the timeout.
void MainWindow::activateVault(QELVault *vault)
{
    vaultOpened = true;
    const QString unavailable =
        tr("This vault could not be loaded, it may be located on another computer or the "
           "original vault file has been manually removed.");
    const QString folder = vault->getFullPhysicalVaultPath();
    // An empty physical path is treated like a folder that does not exist.
    if (folder.isEmpty() || !QFile::exists(folder)) {
        showMessage(QMessageBox::Warning, windowTitle(), unavailable, {formText("OK")});
        startTimeOut();
        return;
    }
    if (!QFile::exists(vault->getVaultIdxFileName())) {
        if (!vaultRepairer) {
            // Nothing here can rebuild the index: say so rather than ask.
            showMessage(QMessageBox::Warning, windowTitle(), unavailable, {formText("OK")});
            startTimeOut();
            return;
        }
        const QString title = QStringLiteral("%1 - %2").arg(
            QStringLiteral("Vantrel") + QChar(0x2122), tr("Load Vault"));
        const int answer = askOwnQuestion(
            QMessageBox::Question, title,
            tr("The vault's location is accessible but the vault could not be loaded. Do you "
               "want to try to repair the vault?"),
            QStringLiteral(" %1 ").arg(tr("Yes")), QStringLiteral(" %1 ").arg(tr("No")));
        if (answer != QMessageBox::Yes) {
            startTimeOut();
            return;
        }
        // The activated vault itself, whatever else is selected.
        QPointer<QELVault> guard(vault);
        vaultRepairer(vault);
        if (!guard) {
            startTimeOut();
            return;
        }
    }

    // The index is not checked again after a repair. loadVaultForView reports a load failure, and
    // isLoaded() then decides whether the container is shown.
    addToHistory(vault->GetFullDisplayPath());
    if (!vault->isLoaded())
        loadVaultForView(vault);
    vaultCipher = vault->cipher;
    selectedVaultKey = vault->key;
    if (vault->isLoaded())
        showContainerInMode(vault);
    showFileSystemView();
    // The search index is cleared before rebuildSearchIndex runs, so entries from before this
    // activation are not kept.
    QELSearchIndex::getInstance()->clear();
    rebuildSearchIndex();
    activePaneModel = QELFileSystemModel::getInstance(this);
    startTimeOut();
}

// Empties the vault's children before loading, so loading again does not add the items a second
// time. On a QELException it shows the message and returns false. Exceptions of other types pass
// to the caller, whose catch is in on_treeView_doubleClicked.
bool MainWindow::loadVaultForView(QELVault *vault)
{
    try {
        vault->removeAll();
        vault->load();
        // Once only, however often the vault is loaded again.
        connectVault(vault);
    } catch (const QELException &e) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This vault could not be loaded, it may be located on another computer or "
                       "the original vault file has been manually removed. The error is: %1")
                        .arg(e.message()),
                    {formText("OK")});
        return false;
    }
    return true;
}

// Switches the stacked widget to page 0 (tree) when Details is checked, or page 1 (list) when List
// is checked. It carries the current index from the other view, then draws the container and syncs
// the folder tree.
void MainWindow::showContainerInMode(QELItemContainer *container)
{
    QELItemContainer *shown = displayedContainer();
    auto carry = [shown](QAbstractItemView *from, QAbstractItemView *to) {
        const QModelIndex current = from->currentIndex();
        QELItem *item = QELFileSystemModel::itemOfIndex(current);
        // The index is carried only when it belongs to the target view's model and is not the
        // container currently shown, so the new view does not make the displayed folder itself
        // current.
        if (item && item != shown && current.model() == to->model())
            to->setCurrentIndex(current);
    };
    if (ui->actionDetails->isChecked()) {
        setVaultNamesWrapped(false);
        ui->qelViewStackedWidget->setCurrentIndex(0);
        carry(ui->listView, ui->treeView);
    }
    if (ui->actionList->isChecked()) {
        setVaultNamesWrapped(false);
        ui->qelViewStackedWidget->setCurrentIndex(1);
        carry(ui->treeView, ui->listView);
        // The list settings are applied every time the list page is chosen: no spacing, fixed
        // resize, snap movement and 16x16 icons.
        ui->listView->setSpacing(0);
        ui->listView->setResizeMode(QListView::Fixed);
        ui->listView->setMovement(QListView::Snap);
        ui->listView->setIconSize(QSize(16, 16));
        ui->listView->setViewMode(QListView::ListMode);
    }
    updateView(container);
    syncDirView();
}

// Decrypts the vault file into its private copy, watches that copy together with the file, then
// hands the copy to the desktop opener. A null file, or a copy path that cannot be formed, stops
// before anything is written.
void MainWindow::openFileInEditor(QELFile *file)
{
    if (!file)
        return;
    const QString name = file->GetDisplayName();
    // <private copies folder>/<item id>/<name>: a copy of its own for each
    // vault file, which no name can place elsewhere.
    const QString path = QELFileWatcher::copyPathFor(file);
    if (path.isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The file [%1] cannot be opened: the private folder for opened files "
                       "cannot be used.")
                        .arg(name),
                    {formText("OK")});
        return;
    }
    if (!fileWatcher)
        fileWatcher = new QELFileWatcher;

    {
        WaitCursor wait(this);
        // A copy that is already watched is taken out of the watcher while it is rewritten.
        // addFile puts it back after a successful decrypt. After a failure it is put back only in
        // the "already open" case below, and only while the file still exists.
        const bool wasWatched = fileWatcher->isBeingWatched(path);
        if (wasWatched)
            fileWatcher->removeFile(path);
        // The catch path checks guard before it uses file again, because the file object may be
        // gone by then.
        QPointer<QELFile> guard(file);
        try {
            file->decrypt(path);
            QELFileWatcher::makePrivate(path);
            // Gives the copy the vault file's modification date. A failure here is only logged and
            // does not stop the opening.
            if (FileUtils::setModificationTime(path, file->GetModifiedDate()) != 0)
                qDebug() << "failed to set modification time on file";
            fileWatcher->addFile(path, file);
        } catch (const QELException &e) {
            // A failed decrypt that leaves a copy behind is taken to mean the copy is in use. The
            // user is told, and no deletion is offered.
            if (QFileInfo::exists(path)) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("This file is already open or being used. The error is: %1")
                                .arg(e.message()),
                            {formText("OK")});
                if (wasWatched && guard)
                    fileWatcher->addFile(path, file);
                return;
            }
            // Deleting the vault file is offered only when its encrypted
            // copy is at fault, never for a failure on the copy's side.
            if (!guard || !VaultTransfer::copyIsDamaged(file)) {
                showMessage(QMessageBox::Warning, windowTitle(), e.message(), {formText("OK")});
                return;
            }
            const int answer = showMessage(
                QMessageBox::Question, windowTitle(),
                QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is "
                               "either corrupt, been tampered with or belongs to another "
                               "license.\nDo you want to delete it from your vault?")
                    .arg(name),
                {formText(" Yes "), formText(" No ")});
            // Answer 0 is the Yes label. The file is removed from its parent container, then
            // change handling and a redraw run on that parent. A parent that is not a container
            // leaves the file in place.
            if (answer == 0 && guard) {
                auto *parent = qobject_cast<QELItemContainer *>(file->parent);
                if (parent) {
                    parent->deleteChild(file);
                    onFileSystemChanged(parent);
                    updateView(parent);
                }
            }
            return;
        }
    }
    // Reached only after a successful decrypt. The wait cursor's block has already ended, so the
    // cursor is reset before any dialog from the opener appears.
    openInOtherProgram(path, name);
}

// Returns true without asking when the path is not a program. Otherwise it asks, and returns true
// only for the first button (Yes).
bool MainWindow::confirmOpeningProgram(const QString &path)
{
    if (!DocumentLauncher::isProgram(path))
        return true;
    const int answer = showMessage(
        QMessageBox::Warning, windowTitle(),
        tr("\"%1\" is a program or a program launcher. Opening it starts it. Do you want to open "
           "it?")
            .arg(QFileInfo(path).fileName()),
        {formText(" Yes "), formText(" No ")});
    return answer == 0;
}

// A Failed result gives a warning, and NoApplication offers to choose an application. Every other
// result ends here, because the document was handed to the desktop.
void MainWindow::openInOtherProgram(const QString &path, const QString &name)
{
    if (!confirmOpeningProgram(path))
        return;
    DocumentLauncher::Result result;
    {
        WaitCursor wait(this);
        result = DocumentLauncher::openDefault(path);
    }
    if (result == DocumentLauncher::Failed) {
        // Without the desktop's opener nothing would happen at all.
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The document [%1] could not be opened: the desktop's program for opening "
                       "documents (xdg-open) could not be started.")
                        .arg(name),
                    {formText("OK")});
        return;
    }
    if (result != DocumentLauncher::NoApplication)
        return;

    // The timeout runs while the question is open, so a lock can arrive meanwhile. The
    // isScreenLocked check after the answer keeps the chooser from opening once the window has
    // locked.
    startTimeOut();
    const int answer = askOwnQuestion(
        QMessageBox::Information, windowTitle(),
        tr("There is no default application specified to open the document [%1]").arg(name),
        QStringLiteral("Choose application..."), QString());
    if (answer != QMessageBox::Yes || isScreenLocked())
        return;
    startTimeOut();
    QString application;
    if (applicationChooser) {
        application = applicationChooser();
    } else {
        // Starts in the user's applications folder. When that path is not a directory, it falls
        // back to /usr/share/applications.
        QString start = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        if (!QFileInfo(start).isDir())
            start = QStringLiteral("/usr/share/applications");
        QFileDialog dialog(this, windowTitle(), start,
                           tr("Applications Files (*.desktop);;All files (*)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) ==
                QDialog::Accepted &&
            !dialog.selectedFiles().isEmpty())
            application = dialog.selectedFiles().first();
    }
    // Checked again after the chooser returns, so nothing is launched if the screen locked while
    // it was open. An empty choice, such as a cancelled dialog, does nothing.
    if (!application.isEmpty() && !isScreenLocked())
        DocumentLauncher::openWith(path, application);
}
