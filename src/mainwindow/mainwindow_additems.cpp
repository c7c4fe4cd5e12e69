// Add File(s), the crypto worker's feedback and the end of a transfer batch.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "engine/vaulttransfer.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/windowtransferprompter.h"

// When set, chooseFiles returns this chooser's result instead of showing a QELFileDialog.
MainWindow::FileChooser MainWindow::fileChooser;

namespace
{
// The same MainWindowClass translation context as the window's other dialog labels.
QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}
} // namespace

void MainWindow::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

// Builds the transfer machinery once. The first call creates the crypto worker and progress dialog
// if needed, connects their signals, and creates the prompter and the VaultTransfer. Later calls
// return the same object while vaultTransfer stays set, so the signals are never connected twice.
VaultTransfer *MainWindow::transfer()
{
    if (vaultTransfer)
        return vaultTransfer;
    if (!cryptoWorker)
        cryptoWorker = new QELCryptoThread;
    if (!progressBox)
        progressBox = new QELProgressDialog(this);
    connect(cryptoWorker, &QELCryptoThread::progress, this, &MainWindow::crypto_progress);
    connect(cryptoWorker, &QELCryptoThread::QELCryptToError, this, &MainWindow::crypto_Message);
    connect(cryptoWorker, &QELCryptoThread::QELFileAccessDeny, this,
            &MainWindow::crypto_AccessDeny_Message);
    connect(progressBox, &QELProgressDialog::canceled, this, &MainWindow::progress_canceled);
    transferPrompter = new WindowTransferPrompter(this);
    vaultTransfer = new VaultTransfer(cryptoWorker, transferPrompter, this);
    WindowTransferPrompter *prompter = transferPrompter;
    // The prompter is deleted when the VaultTransfer is destroyed. The lambda captures the pointer
    // by value, so it does not read the window's member when it runs.
    connect(vaultTransfer, &QObject::destroyed, [prompter] { delete prompter; });
    return vaultTransfer;
}

// With messageResponder set, the message goes there with a single OK label. Otherwise a modal box
// parented to this window is shown.
void MainWindow::plainMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (messageResponder) {
        messageResponder(icon, title, text, {formText("OK")});
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}

// Busy periods nest: busyDepth counts the open batches. Example: begin, begin, end leaves a depth
// of 1 and the window busy; a further end makes the depth 0.
void MainWindow::beginBusy()
{
    ++busyDepth;
    isBusy = true;
}

void MainWindow::endBusy()
{
    if (busyDepth > 0)
        --busyDepth;
    // The count never goes below zero. The window stays busy while any batch is open or any
    // archive task runs, which matches archiveTaskEnded's rule.
    isBusy = busyDepth > 0 || archiveTasks > 0;
}

// ------------------------------------------------------ worker feedback

void MainWindow::crypto_progress(int value)
{
    // Progress that arrives while the dialog is hidden is dropped.
    if (progressBox && progressBox->isVisible())
        progressBox->setItemValue(value);
}

void MainWindow::crypto_Message(const QString &message)
{
    // Goes through transfer(), which creates the transfer machinery if this is the first use.
    transfer()->reportCryptoError(message);
}

void MainWindow::crypto_AccessDeny_Message(const QString &message)
{
    transfer()->reportAccessDenied(message);
}

// Sets the worker's cancel flag, then waits for it with a 1000 ms limit. After that limit this
// method returns whether or not the worker has ended.
void MainWindow::progress_canceled()
{
    if (!cryptoWorker)
        return;
    cryptoWorker->setCancel(true);
    cryptoWorker->wait(1000);
}

// Finishes a lock that arrived during busy work. When no batch or archive task remains and the
// screen is locked, every loaded vault is unloaded and unwired, and then the root's items are
// removed.
void MainWindow::onCrytoWorkerCompleted()
{
    // Another batch still runs: the last one to end completes the lock.
    if (busyDepth > 0 || isBusy || !isScreenLocked())
        return;
    QELFileSystem *root = QELFileSystem::getInstance();
    QList<QELVault *> vaults;
    for (int i = 0; i < root->getItemCount(); ++i) {
        if (auto *vault = qobject_cast<QELVault *>(root->getItemAt(i)))
            vaults.append(vault);
    }
    for (QELVault *vault : vaults) {
        if (!vault->isLoaded())
            continue;
        try {
            vault->unload();
            unwireVault(vault);
        } catch (const QELException &e) {
            plainMessage(QMessageBox::Warning, windowTitle(), e.message());
        }
    }
    root->removeAll();
    selectedVault = nullptr;
    // Nothing may keep pointing at the vaults that went: the folder tree,
    // the views and the search index start again from the empty list.
    refreshAfterVaultChange();
    rebuildSearchIndex();
}

// ------------------------------------------------------------ transfers

bool MainWindow::encryptFile(QELItemContainer *container, const QString &path,
                             bool &askBeforeReplace, const QString &progressText)
{
    // Both methods delegate to the shared VaultTransfer and create it first if needed.
    return transfer()->encryptFile(container, path, askBeforeReplace, progressText);
}

bool MainWindow::encryptDir(QELItemContainer *container, const QString &path,
                            bool &askBeforeReplace, const QString &progressText)
{
    return transfer()->encryptDir(container, path, askBeforeReplace, progressText);
}

// A null container returns false and does nothing. The container is redrawn whether or not the
// write succeeded. The result tells on_actionAdd_Files_triggered whether wiping the sources is
// allowed.
bool MainWindow::commitTransfer(QELItemContainer *container)
{
    if (!container)
        return false;
    // Saves the vault's index (a failure is reported and retried by the
    // vault's heartbeat), then shows the container.
    const bool written = commitChange(container);
    updateView(container);
    return written;
}

// With folders true, this is a directory chooser that does not resolve symlinks. With folders
// false, it picks several existing files and shows an Encrypt button.
QStringList MainWindow::chooseFiles(bool folders)
{
    if (fileChooser)
        return fileChooser(folders);
    QELFileDialog dialog(this,
                         folders ? tr("Please choose a folder to extract the file(s) to:")
                                 : tr(" - Select Files to Encrypt"),
                         dialogStartFolder(lastDialogFolder, QDir::homePath()), QString());
    if (folders) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
    }
    // appLocked rejects the dialog, so a lock closes it and the method returns an empty list. The
    // other connections restart the timeout on each user action.
    connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
    connect(&dialog, &QELFileDialog::userAction, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
    connect(&dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    // Only the first chosen path is passed to rememberDialogFolder, which receives the folders
    // flag with it.
    if (!chosen.isEmpty())
        rememberDialogFolder(chosen.first(), folders);
    return chosen;
}

int MainWindow::askRemovalError(const QString &path)
{
    const QString text =
        QStringLiteral("%1 %2 '%3'. %4")
            .arg(QStringLiteral("Vantrel") + QChar(0x2122), formText("can not remove"), path,
                 formText("This file is read-only or locked by another application.\n\nPress "
                          "'Try Again' to try to remove it, 'Ignore' to continue or 'Cancel' "
                          "to stop removing files."));
    // The responder and the box share the same label order, so both produce 0 for Try Again, 1 for
    // Ignore and 2 for Cancel.
    const QStringList labels = {formText("Try Again"), formText("Ignore"), formText("Cancel")};
    startTimeOut();
    int answer;
    if (messageResponder) {
        answer = messageResponder(QMessageBox::Question, windowTitle(), text, labels);
    } else {
        QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, nullptr,
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        QPushButton *retry = box.addButton(QMessageBox::Yes);
        retry->setText(labels[0]);
        box.setDefaultButton(retry);
        box.addButton(QMessageBox::Ignore)->setText(labels[1]);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        cancel->setText(labels[2]);
        box.setEscapeButton(cancel);
        connect(this, &MainWindow::appLocked, &box, &QMessageBox::reject);
        box.exec();
        const QAbstractButton *clicked = box.clickedButton();
        // A box that ends with no button clicked gives -1, which becomes 2 below. Any clicked
        // button other than Try Again or Cancel counts as Ignore.
        answer = clicked == retry ? 0 : clicked == cancel ? 2 : clicked ? 1 : -1;
    }
    // A box that the lock closed stops the removal: nothing more is wiped
    // behind the login page.
    return answer < 0 || answer > 2 ? 2 : answer;
}

// For each path, removal is retried while it fails. Ignore (1) moves on to the next path, Cancel
// (2) stops the whole plan, and Try Again (0) loops. A locked screen counts as Cancel, so no
// question is shown.
void MainWindow::removeSources(const QStringList &plan)
{
    for (const QString &path : plan) {
        while (!VaultTransfer::removeSourceEntry(path)) {
            const int answer = isScreenLocked() ? 2 : askRemovalError(path);
            if (answer == 1)
                break;
            if (answer == 2)
                return;
        }
    }
}

void MainWindow::on_actionAdd_Files_triggered()
{
    stopTimeOut();
    if (refuseWhileTransferring())
        return;
    // Held in a QPointer because the container can go away while the file dialog runs. It is
    // checked again after the dialog.
    QPointer<QELItemContainer> target = getParentItem();
    QELItem *v = nullptr;
    // Any non-zero getVault result counts as "no vault". The action then stops with only a log
    // entry and restarts the timeout.
    if (!target || target->getVault(&v) != 0) {
        QELLOG(Error) << "getVault failed";
        startTimeOut();
        return;
    }
    vaultCipher = static_cast<QELVault *>(v)->cipher;
    VaultTransfer *driver = transfer();
    driver->clearFlags();
    if (!target->canAddFile()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."),
                    {formText("OK")});
        startTimeOut();
        return;
    }

    const QStringList paths = chooseFiles(false);
    startTimeOut();
    if (paths.isEmpty())
        return;
    // The target was chosen before the dialog: the selection and the focus
    // the window gets back afterwards do not change it. It may have gone
    // while the dialog was open (a lock, a drive); then the user is told.
    if (isScreenLocked())
        return;
    // Cleared so the second lookup cannot reuse the vault found before the dialog.
    v = nullptr;
    if (!target || target->getVault(&v) != 0 || !target->canAddFile()) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The folder to add to is no longer available."), {formText("OK")});
        return;
    }
    // A transfer begun from elsewhere (a drop) while the dialog was open.
    if (refuseWhileTransferring())
        return;
    vaultCipher = static_cast<QELVault *>(v)->cipher;

    // While busyDepth is above zero, onCrytoWorkerCompleted returns at once. The call after
    // endBusy does the unloading if the screen locked during the batch.
    beginBusy();
    const VaultTransfer::BatchResult result = driver->addPaths(target, paths);

    bool wipe = false;
    // Never ask about wiping over the login page.
    if (result.complete && !result.cancelled && !isScreenLocked()) {
        const QStringList labels = {formText(" No "), formText(" Yes ")};
        // Wiping needs Yes twice, where label 1 is Yes. The lock is checked between the two
        // questions. Short-circuiting means the second question is asked only after a Yes to the
        // first.
        wipe = showMessage(QMessageBox::Question, windowTitle(),
                           tr("Would you like to completely remove the original file(s) from "
                              "your computer?"),
                           labels) == 1 &&
               !isScreenLocked() &&
               showMessage(QMessageBox::Question, windowTitle(),
                           tr("You are about to securely wipe the original file(s) from your "
                              "computer. You will not be able to recover these file(s) once "
                              "they have been removed. Do you wish to continue?"),
                           labels) == 1;
    }

    // The commit comes after the questions and before any wipe. progressBox cannot be null here,
    // because transfer() created it.
    const bool committed = commitTransfer(target);
    syncDirView();
    progressBox->close();

    // Only what went into the vault is wiped, never hidden or skipped
    // entries of a chosen folder, and never anything behind a link; and
    // nothing while the vault's index, which alone finds the copies, is
    // not written yet.
    if (wipe && committed && !isScreenLocked())
        removeSources(driver->removalPlan());

    endBusy();
    onCrytoWorkerCompleted();
    startTimeOut();
}
