// Save File(s) to...: vault files and folders written out, decrypted.

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QPointer>

#include "dialogs/qelprogressdialog.h"
#include "engine/qelcryptothread.h"
#include "engine/vaulttransfer.h"

bool MainWindow::decryptItem(QELItem *item, const QString &destination, bool &askBeforeReplace,
                             const QString &displayPath)
{
    // The work is passed to the transfer driver, which also updates askBeforeReplace for the items
    // that follow.
    return transfer()->decryptItem(item, destination, askBeforeReplace, displayPath);
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    stopTimeOut();
    if (refuseWhileTransferring())
        return;
    // The items are taken before the folder dialog: the selection and the
    // focus the window gets back afterwards do not change them.
    QList<QPointer<QELItem>> chosenItems;
    for (QELItem *item : getSelectedItems())
        chosenItems.append(item);
    const QStringList chosen = chooseFiles(true);
    const QString destination = chosen.isEmpty() ? QString() : chosen.first();
    if (destination.isEmpty() || isScreenLocked()) {
        startTimeOut();
        return;
    }
    QList<QELItem *> items;
    // Items deleted while the folder dialog was open are null now and are dropped.
    for (const QPointer<QELItem> &item : chosenItems) {
        if (item)
            items.append(item);
    }
    startTimeOut();
    if (items.isEmpty())
        return;
    // Checked again because a transfer may have started while the folder dialog was open.
    if (refuseWhileTransferring())
        return;

    VaultTransfer *driver = transfer();
    // saveItems runs between beginBusy and endBusy. The completion handler and the closing of the
    // progress box follow whatever the result.
    beginBusy();
    const VaultTransfer::BatchResult result = driver->saveItems(items, destination);
    endBusy();
    onCrytoWorkerCompleted();
    progressBox->close();

    // No message follows a cancelled batch or a locked screen; a complete batch gets Information,
    // a partial one a Warning.
    if (!result.cancelled && !isScreenLocked()) {
        const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
        if (result.complete) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Selected files are extracted to: [%1]").arg(destination), {ok});
        } else {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Not all selected files could be extracted to: [%1]").arg(destination),
                        {ok});
        }
    }
    startTimeOut();
}
