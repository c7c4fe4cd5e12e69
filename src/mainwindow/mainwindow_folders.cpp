// New Folder (in a vault or on the local disk) and Remove Folder.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>

#include "browser/itemmoverules.h"
#include "browser/localfilesystemmodel.h"
#include "browser/qelfilesystemmodel.h"
#include "core/qelexception.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelinputdialog.h"
#include "engine/qelitemcontainer.h"
#include "mainwindow/mainwindowform.h"

// One asker is shared by all windows; when it is set, askItemName calls it instead of showing the
// dialog.
MainWindow::NameAsker MainWindow::nameAsker;

namespace
{
// Translates in the MainWindowClass context, where the button labels here are looked up.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

// An asker that tests false brings the dialog back.
void MainWindow::setNameAsker(NameAsker asker)
{
    nameAsker = std::move(asker);
}

// Clears *name first, so every refusal leaves it empty. Returns true only when the input was
// accepted, the screen did not lock meanwhile, and the trimmed text is not empty: "  Docs " gives
// "Docs", while "   " gives false.
bool MainWindow::askItemName(const QString &label, const QString &start, QString *name)
{
    name->clear();
    startTimeOut();
    QString typed;
    bool accepted;
    if (nameAsker) {
        accepted = nameAsker(label, start, &typed);
    } else {
        QELInputDialog dialog(this, windowTitle(), label, QInputDialog::TextInput);
        dialog.setTextValue(start);
        // Typing, selecting and opening the context menu in the dialog all call startTimeOut, so a
        // long edit keeps the inactivity timer fresh.
        connect(&dialog, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
        connect(&dialog, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
        connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
        accepted =
            DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) == QDialog::Accepted;
        // Read after exec, while the dialog still lives on the stack.
        typed = dialog.textValue();
    }
    // Nothing is named over the login page.
    if (!accepted || isScreenLocked())
        return false;
    *name = typed.trimmed();
    return !name->isEmpty();
}

// Creates the folder in the local list's folder when either local view has the focus and the list
// uses a LocalFileSystemModel. Otherwise it creates it in the vault container that getParentItem
// returns.
void MainWindow::on_actionNew_Folder_triggered()
{
    stopTimeOut();
    const QString label = tr("Please enter a name for your new folder:                    ");
    auto *localModel = qobject_cast<LocalFileSystemModel *>(ui->fsTreeView->model());
    const bool localPane = localModel && (ui->fsTreeView->hasFocus() || ui->fsDirView->hasFocus());
    if (localPane) {
        // The folder the local list shows, where the user will look for it.
        const QString parentFolder = localModel->rootPath;
        QString name;
        if (!parentFolder.isEmpty() && askItemName(label, QString(), &name)) {
            // One new entry inside the shown folder, never a path elsewhere.
            if (!ItemMoveRules::isAcceptableLocalName(name) || !QDir(parentFolder).mkdir(name)) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("Failed to create the '%1' directory").arg(name), {formText("OK")});
            } else {
                // Setting the same root again reloads the list, so the new folder shows.
                localModel->setRootPath(localModel->rootPath);
            }
        }
        startTimeOut();
        return;
    }

    QELItemContainer *target = getParentItem();
    if (!target) {
        startTimeOut();
        return;
    }
    if (!target->canAddFolder()) {
        plainMessage(QMessageBox::Warning, windowTitle(), tr("You cannot create a folder here."));
        startTimeOut();
        return;
    }
    // Guarded: a drive may take the vault away while the dialog is open.
    QPointer<QELItemContainer> guarded = target;
    QString name;
    if (!askItemName(label, QString(), &name) || !guarded) {
        startTimeOut();
        return;
    }
    if (!ItemMoveRules::isAcceptableItemName(name)) {
        plainMessage(QMessageBox::Information, windowTitle(),
                     tr("The folder %1 contains characters that are not allowed on all "
                        "platforms.")
                         .arg(name));
        startTimeOut();
        return;
    }
    try {
        // Any existing child of that name, file or folder, blocks the new folder.
        if (target->getItem(name)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("A folder with the name you specified already exists. Specify a "
                           "different folder name and try again."),
                        {formText("OK")});
            startTimeOut();
            return;
        }
        // canAddFolder is asked again because the container may have changed while the dialog was
        // open.
        if (guarded && target->canAddFolder()) {
            QELItem *folder = target->addFolder(name);
            // The history records the parent's display path only once, and its index moves one
            // past the last entry.
            const QString path = target->GetFullDisplayPath();
            if (history && !history->contains(path)) {
                history->append(path);
                historyIndex = history->size();
            }
            // One timestamp serves both dates, so a new folder shows equal created and modified
            // times.
            const QDateTime now = QDateTime::currentDateTime();
            folder->SetCreatedDate(now);
            folder->SetModifiedDate(now);
        }
        if (guarded) {
            onFileSystemChanged(target);
            updateView(target);
            syncDirView();
        }
    } catch (const QELException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {formText("OK")});
    }
    startTimeOut();
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                   tr("Do you really want to remove the selected folder?"),
                                   {formText(" No "), formText(" Yes ")});
    // The buttons are No, Yes, so 1 means Yes. The lock check follows the dialog because the
    // screen may lock while it is open.
    if (answer != 1 || isScreenLocked()) {
        startTimeOut();
        return;
    }
    if (refuseWhileTransferring()) {
        startTimeOut();
        return;
    }
    // Page 0 of the stack is the tree view; any other page means the list view.
    QAbstractItemView *view = ui->qelViewStackedWidget->currentIndex() == 0
                                  ? static_cast<QAbstractItemView *>(ui->treeView)
                                  : static_cast<QAbstractItemView *>(ui->listView);
    const QModelIndex current = view->currentIndex();
    QELItem *item = current.isValid() ? QELFileSystemModel::itemOfIndex(current) : nullptr;
    // Without a current item nothing happens and no message appears.
    if (item) {
        auto *parent = qobject_cast<QELItemContainer *>(item->parent);
        // Only items of class 2 that have a container parent are removed; the rest get a warning.
        if (item->GetClassID() != 2 || !parent) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The selected item is not a folder."), {formText("OK")});
        } else {
            // This very folder, not another child of the same name.
            parent->deleteChild(item);
            parent->SetModifiedDate(QDateTime::currentDateTime());
            onFileSystemChanged(parent);
            updateView(parent);
            syncDirView();
        }
    }
    startTimeOut();
}
