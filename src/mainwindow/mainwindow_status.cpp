// The vault status line under the vault views.

#include "mainwindow/mainwindow.h"

#include <QLabel>

#include "core/qellogger.h"
#include "core/utils.h"
#include "engine/qelcipherprops.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/vaultstatus.h"

void MainWindow::updateVaultStats(QELItem *item)
{
    // A null item leaves both labels exactly as the previous call set them.
    if (!item)
        return;
    QELItem *v = nullptr;
    // A non-zero return from getVault means failure; the labels also stay unchanged then.
    if (item->getVault(&v) != 0) {
        QELLOG(Error) << "getVault failed";
        return;
    }
    auto *vault = static_cast<QELVault *>(v);
    // An unloaded vault or a locked screen hides the name, cipher, size and counts, so nothing
    // about the vault shows behind the lock.
    if (!vault->isLoaded() || isScreenLocked()) {
        ui->lblVaultStatus->hide();
        ui->lblVaultIcon->hide();
        return;
    }
    // getTotalDisk can give a negative value. It is clamped before the unsigned cast, so -1 shows
    // as 0 rather than wrapping to a huge size.
    const qint64 total = Utils::getTotalDisk(vault->getFullPhysicalVaultPath());
    ui->lblVaultStatus->setText(VaultStatus::text(
        vault->GetDisplayName(), QELCipherProps(vault->cipher).toString(), vault->GetCurrentSize(),
        quint64(qMax<qint64>(total, 0)), vault->getVaultItemCount()));
    ui->lblVaultStatus->show();
    ui->lblVaultIcon->show();
}
