/*
 * Builds a tree of one vault for picking a destination. setTreeFolderVault adds the vault as the
 * top entry, and addFolder recurses into the vault's class-2 containers. Each entry keeps its full
 * path in Qt::UserRole, which getSelectedFolderPath reads back from the current entry. OK starts
 * disabled and then follows whether an entry is current.
 */
#include "browser/qelbrowsefolderdialog.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>

#include "browser/iconprovider.h"
#include "engine/qelitemcontainer.h"
#include "engine/qelvault.h"
#include "ui_qelbrowsefolderdialog.h"

QELBrowseFolderDialog::QELBrowseFolderDialog(QWidget *parent)
    : QELDialog(parent), ui(new Ui::QELBrowseFolderDialog)
{
    ui->setupUi(this);
    // Button texts come from the MainWindowClass translation context.
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // OK stays off until the selection handler sees a current entry.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

QELBrowseFolderDialog::~QELBrowseFolderDialog()
{
    delete ui;
}

void QELBrowseFolderDialog::setTreeFolderVault(QELVault *vault)
{
    m_vault = vault;
    // A null vault leaves the tree empty and OK disabled.
    if (!vault)
        return;
    auto *top = new QTreeWidgetItem(0);
    top->setData(0, Qt::DisplayRole, vault->GetFullDisplayPath());
    top->setData(0, Qt::UserRole, vault->GetFullPath());
    top->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/res/vault.png")));
    // The tree widget takes over the top entry once it is added.
    ui->folderTreeView->addTopLevelItem(top);
    // The vault itself is walked as the first container, so its direct folders sit under the top
    // entry.
    addFolder(top, vault);
}

void QELBrowseFolderDialog::addFolder(QTreeWidgetItem *entry, QELItemContainer *folder)
{
    for (int i = 0; i < folder->getItemCount(); ++i) {
        QELItem *child = folder->getItemAt(i);
        // Only children of class ID 2 that also cast to QELItemContainer become entries; all other
        // children are skipped.
        if (!child || child->GetClassID() != 2)
            continue;
        auto *container = qobject_cast<QELItemContainer *>(child);
        if (!container)
            continue;
        // Depth first: each folder's whole subtree is added before its next sibling.
        addFolder(AddChild(entry, child->GetName(), child->GetFullPath()), container);
    }
}

QTreeWidgetItem *QELBrowseFolderDialog::AddChild(QTreeWidgetItem *parent, const QString &text,
                                                 const QString &path)
{
    auto *item = new QTreeWidgetItem(0);
    item->setData(0, Qt::DisplayRole, text);
    item->setData(0, Qt::UserRole, path);
    // The resource path is built once; the built-in folder icon is used whenever that resource is
    // missing.
    static const QString folderImage = QStringLiteral(":/res/closedfolder.png");
    item->setData(0, Qt::DecorationRole,
                  QFile::exists(folderImage) ? QIcon(folderImage) : IconProvider::dirIcon());
    // The parent entry takes over the new item.
    parent->addChild(item);
    return item;
}

QString QELBrowseFolderDialog::getSelectedFolderPath() const
{
    QTreeWidgetItem *current = ui->folderTreeView->currentItem();
    // Empty when no entry is current.
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}

void QELBrowseFolderDialog::accept()
{
    // userAction is emitted before the dialog closes with Accepted.
    emit userAction();
    QDialog::accept();
}

void QELBrowseFolderDialog::changeEvent(QEvent *event)
{
    QELDialog::changeEvent(event);
    // Texts from the form follow a change of language at run time.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void QELBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    // Enabled exactly while an entry is current.
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void QELBrowseFolderDialog::on_buttonBox_accepted()
{
    // The form already connects the button box to accept(); accepting here
    // again would report the dialog's result twice.
}
