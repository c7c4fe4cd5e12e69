/*
 * Builds the vault status line: the name and cipher on the first line, then the size pair (only
 * when a total is known), the share used and the item count. Every fixed phrase is translated in
 * the main window's context.
 */
#include "mainwindow/vaultstatus.h"

#include <QCoreApplication>

#include "core/fileutils.h"

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}
} // namespace

QString VaultStatus::percentUsed(quint64 used, quint64 total)
{
    if (used == 0 || total == 0)
        return QString::number(0.0, 'f', 2);
    // Single precision, as the status line always showed it.
    const double f = double(float(used) / float(total));
    // Example: 1 byte of 2000 gives f = 0.0005, at most a thousandth, so three decimals, "0.050";
    // 1 of 2 gives "50.00".
    return QString::number(f * 100.0, 'f', f <= 0.001 ? 3 : 2);
}

QString VaultStatus::text(const QString &vaultName, const QString &cipherName, quint64 used,
                          quint64 total, int itemCount)
{
    QString s = vaultName + tr(", Vault Protection: %1").arg(cipherName) + QLatin1Char('\n');
    if (total != 0) {
        s += tr("Size") + QStringLiteral(": ") + FileUtils::FileSizeToString(used) +
             QStringLiteral(" / ") + FileUtils::FileSizeToString(total);
    }
    s += tr(" (%1% used)").arg(percentUsed(used, total));
    s += itemCount == 1 ? tr(" (1 item)") : tr(" (%1 items)").arg(itemCount);
    return s;
}
