#pragma once

#include <QPointer>

#include "dialogs/qeldialog.h"

class QELItemContainer;
class QELVault;
class QTreeWidgetItem;

namespace Ui
{
class QELBrowseFolderDialog;
}

// Lets the user choose a destination inside one vault: the vault itself or
// any folder in it. OK is enabled only while an entry is current; the chosen
// entry's full path is the one QELFileSystem::findItemByPath takes.
class QELBrowseFolderDialog : public QELDialog
{
    Q_OBJECT
public:
    explicit QELBrowseFolderDialog(QWidget *parent = nullptr);
    ~QELBrowseFolderDialog() override;

    // Fills the tree with the vault and its folders, depth first, collapsed
    // and nothing selected.
    void setTreeFolderVault(QELVault *vault);
    // The full path of the current entry.
    QString getSelectedFolderPath() const;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_folderTreeView_itemSelectionChanged();
    void on_buttonBox_accepted();

private:
    QTreeWidgetItem *AddChild(QTreeWidgetItem *parent, const QString &text, const QString &path);
    void addFolder(QTreeWidgetItem *entry, QELItemContainer *folder);

    Ui::QELBrowseFolderDialog *ui;
    QPointer<QELVault> m_vault;
};
