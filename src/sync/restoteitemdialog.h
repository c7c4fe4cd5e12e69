#pragma once

#include <QDialog>
#include <QPointer>

namespace Ui
{
class RestoteItemDialog;
}
class QELItem;
class QELVault;
class QTreeWidgetItem;

// Lists the archived revisions of one vault file (the current copy of the
// archive as revision 0, then 1 to 5) and copies the chosen one back over the
// file's encrypted copy. The copy goes to a temporary sibling that replaces
// the vault file only when complete; the item and the vault's index change
// only after that. Cancel during the copy stops it and changes nothing.
class RestoteItemDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RestoteItemDialog(QWidget *parent = nullptr);
    ~RestoteItemDialog() override;

    // Fills the list from the archive of the file's vault below the backup
    // location.
    void addOlderItem(QELVault *vault, QELItem *item);

    int revisionCount() const;
    // The revision number of a name in the archive folder: 0 for the file's
    // own name, 1-5 for its numbered copies, -1 for anything else.
    static int revisionOf(const QString &entryName, const QString &fileName);

public slots:
    void on_btnRestore_clicked();
    void on_btnCancel_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int currentItem);

private:
    // Copies the revision over the vault file; false (with the reason) when
    // the vault file was left as it was.
    bool copyRevision(const QString &revision, qint64 size, QString *why);
    void warn(const QString &text);

    Ui::RestoteItemDialog *ui;
    QString m_fileName;
    QPointer<QELItem> m_item;
    QPointer<QELVault> m_vault;
    bool m_copying = false;
    bool m_cancelled = false;
};
