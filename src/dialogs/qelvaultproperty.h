#pragma once

// One vault's facts (cipher, number of files, storage used, folder), its
// synchronisation peers (add, remove, synchronise now), a password of the
// vault's own for its key chain, and the repair of its index.

#include <QPointer>

#include "dialogs/qeldialog.h"

class QELVault;
class QTreeWidgetItem;

namespace Ui
{
class QelVaultProperty;
}

// A label text followed by a blank and the value.
QString addValue(const QString &label, const QString &value);

class QelVaultProperty : public QELDialog
{
    Q_OBJECT

public:
    explicit QelVaultProperty(QWidget *parent = nullptr);
    ~QelVaultProperty() override;

    // Shows the vault's facts and peers; called once before the dialog runs.
    void setVault(QELVault *vault);
    QELVault *vault() const { return m_vault; }

    // Whether the last repair ended well.
    bool lastRepairSucceeded() const { return repairSucceeded; }

signals:
    void syncNow(QELVault *vault);
    void repairProgress(QString name);
    void repairDone();
    // A repair begins changing nothing yet / has ended; the owner keeps the
    // vault loaded and the program unlocked in between.
    void repairStarted();
    void repairFinished();
    // The repair changed the vault's tree and saved it.
    void vaultRepaired(QELVault *vault);

public slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void cancel_repair();
    void on_btnRepair_clicked();

private:
    QTreeWidgetItem *makeRow(const QString &host, const QString &localFolder,
                             const QString &vaultFolder) const;
    void warn(const QString &text);
    // Asks for a text in a masked field; false when cancelled or locked.
    bool askPassword(const QString &label, QString *password);

    bool repairCancelled = false;
    bool repairRunning = false;
    bool repairSucceeded = false;
    Ui::QelVaultProperty *ui;
    QPointer<QELVault> m_vault;
};
