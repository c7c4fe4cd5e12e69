// What the item views and the local folder tree ask of the window: the
// transfers of their drops, the shared progress dialog, the busy count and
// the refreshes afterwards.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "browser/localdirtreeview.h"
#include "browser/localfilesystemmodel.h"
#include "browser/qellistview.h"
#include "browser/qeltreeview.h"
#include "core/fileutils.h"
#include "core/qellogger.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "engine/vaulttransfer.h"
#include "mainwindow/mainwindowform.h"

namespace
{
// Translates in the "MainWindowClass" context rather than this class's own tr() context.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::attachViews()
{
    // Sets the same back pointer to this window on each of the five views.
    ui->dirView->mainWindow = this;
    ui->treeView->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->fsTreeView->mainWindow = this;
    ui->fsDirView->mainWindow = this;
}

// Maps the flag onto beginBusy and endBusy, so each true needs a later false to balance the busy
// count.
void MainWindow::setBusy(bool value)
{
    if (value)
        beginBusy();
    else
        endBusy();
}

// Tests writability by creating a uniquely named subfolder and removing it again, rather than by
// reading permissions. A file, a missing folder or any refused mkdir gives false. The result of
// rmdir is not checked, so a probe that stays behind still gives true.
bool MainWindow::canAddFile(const QFileInfo &folder)
{
    if (folder.isFile())
        return false;
    const QString probe = folder.absoluteFilePath() + QLatin1Char('/') +
                          QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir dir;
    if (!dir.mkdir(probe))
        return false;
    dir.rmdir(probe);
    return true;
}

bool MainWindow::confirmFileDelete()
{
    return ConfirmFileDeleteDialog::confirm(this, this);
}

// Clears the transfer's flags and, when a crypto worker exists, its cancel request, so a stop
// asked for earlier does not carry over.
void MainWindow::clearCryptoStop()
{
    transfer()->clearFlags();
    if (cryptoWorker)
        cryptoWorker->setCancel(false);
}

QELProgressDialog *MainWindow::progressDialog()
{
    // transfer() is called only for its effect before progressBox is read; its return value is
    // dropped.
    transfer();
    return progressBox;
}

void MainWindow::onLocalFileSystemChanged(const QString &path)
{
    // Whatever path changed, the model is given its own rootPath again.
    Q_UNUSED(path)
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath);
}

// Copies source to folder/name, recursing into folders. A missing source counts as done. A refused
// name, a declined replacement, a cancel or a failed copy give false. ask is shared by reference
// through the whole recursion, so one "Yes to All" silences the question for every later entry of
// this copy.
bool MainWindow::copyDir(const QString &source, const QString &folder, bool &ask,
                         const QString &name)
{
    QELProgressDialog *dialog = progressDialog();
    // Checked here and again after each child below, so a cancel stops the recursion at the next
    // entry.
    if (dialog->cancelRequested)
        return false;
    const QFileInfo info(source);
    if (!info.exists())
        return true;
    if (!VaultTransfer::isSafeItemName(name)) {
        QELLOG(Error) << "copy: refused the name" << name;
        return false;
    }
    const QString target = VaultTransfer::targetPath(folder, name);
    // Asks before an existing target is replaced, unless "Yes to All" was
    // answered before; false when the user declines.
    const auto replaceAllowed = [&](const QString &question) {
        if (!ask || !QFileInfo::exists(target))
            return true;
        // Answer 0 is " Yes ", 1 is "Yes to All" and 2 is " No "; both yes answers allow the
        // replacement.
        const int answer =
            showMessage(QMessageBox::Question, windowTitle(), question,
                        {formText(" Yes "), formText("Yes to All"), formText(" No ")});
        if (answer == 1)
            ask = false;
        return answer == 0 || answer == 1;
    };

    if (!info.isDir()) {
        dialog->setTaskInformation(tr("Copying  file..."), source);
        if (!replaceAllowed(tr("The file '%1' already exist. Would you like to replace the "
                               "existing file?")
                                .arg(target)))
            return false;
        const int result = FileUtils::copyWithEvents(source, target);
        // The item bar is set to 100 whether the copy worked or not.
        dialog->setItemValue(100);
        if (result != 0)
            QELLOG(Error) << "copy failed" << source << "->" << target << result;
        return result == 0;
    }

    // A folder never goes into itself or below itself: that copy would
    // never end.
    if (VaultTransfer::isInside(info.absoluteFilePath(), target) ||
        QDir::cleanPath(info.absoluteFilePath()) == QDir::cleanPath(target)) {
        QELLOG(Error) << "copy: a folder cannot be copied into itself" << source;
        return false;
    }
    dialog->setTaskInformation(tr("Copy folder..."), source);
    if (!replaceAllowed(tr("The folder '%1' is exisitng. Would you like to replace the "
                           "existing folder?")
                            .arg(target)))
        return false;
    if (!QDir().mkpath(target))
        return false;
    // One failed child does not stop the rest; complete only records it for the return value.
    bool complete = true;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Special files (devices, pipes, sockets) are left out, and so are
        // links to folders, which could lead back up the tree.
        if (!entry.isFile() && !entry.isDir())
            continue;
        if (entry.isDir() && entry.isSymLink())
            continue;
        // Each child gets this folder's target as its folder and its own file name as its name.
        if (!copyDir(entry.absoluteFilePath(), target, ask, entry.fileName()))
            complete = false;
        if (dialog->cancelRequested)
            return false;
    }
    return complete;
}
