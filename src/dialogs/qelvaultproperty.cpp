/*
 * Shows a vault's properties and manages its synchronisation peers, a copy of its key encrypted
 * under a new password, and an index repair. setVault fills the labels and the peer list, and each
 * button handler returns early while no vault is set. Nested dialogs run through
 * DialogSession::exec, and the vault pointer is checked again after the chooser and the password
 * prompts return. The repair runs inside the click handler and keeps the interface alive with
 * processEvents; a cancel flag is read by the repair callback.
 */
#include "dialogs/qelvaultproperty.h"

#include "ui_qelvaultproperty.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelinputdialog.h"
#include "dialogs/vaultrepair.h"
#include "engine/qelcipherprops.h"
#include "engine/qelkey.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "sync/qelsync.h"
#include "sync/qelsyncentry.h"
#include "sync/qelsyncprogressdialog.h"

// Puts the value after the label's current text, separated by one space, so each setVault call
// appends again to whatever the label already shows.
QString addValue(const QString &label, const QString &value)
{
    return QStringLiteral("%1 %2").arg(label, value);
}

QelVaultProperty::QelVaultProperty(QWidget *parent)
    : QELDialog(parent), ui(new Ui::QelVaultProperty)
{
    ui->setupUi(this);
    for (int column = 0; column < 3; ++column)
        ui->treeWidget->setColumnWidth(column, 100);
    // Button releases, row clicks and tab changes count as user activity and re-emit userAction()
    // through On_UserAction.
    const QList<QAbstractButton *> buttons{ui->btnadd, ui->btnClose, ui->btnRemove, ui->btnSyncNow};
    for (QAbstractButton *b : buttons)
        connect(b, &QAbstractButton::released, this, &QELDialog::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &QELDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &QELDialog::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    // The key-copy button is enabled only when the vaultpassword setting is on; it defaults to
    // off.
    ui->btnCopyKey->setEnabled(
        QELSettings::getValue(QStringLiteral("Settings/vaultpassword"), false).toBool());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QelVaultProperty::~QelVaultProperty()
{
    delete ui;
}

// on_btnRemove reads the column order (host, local folder, vault folder) back as text(0..2) to
// name the peer to delete; only the local folder gets a tool tip.
QTreeWidgetItem *QelVaultProperty::makeRow(const QString &host, const QString &localFolder,
                                           const QString &vaultFolder) const
{
    auto *row = new QTreeWidgetItem(QStringList{host, localFolder, vaultFolder});
    row->setToolTip(1, localFolder);
    return row;
}

void QelVaultProperty::setVault(QELVault *vault)
{
    m_vault = vault;
    if (!vault)
        return;
    const QString folder = vault->getFullPhysicalVaultPath();
    ui->lbFullPhysicalPath->setText(addValue(ui->lbFullPhysicalPath->text(), folder));
    ui->lbFullPhysicalPath->setToolTip(folder);
    // The encryption line is filled only when the vault's index file exists; otherwise the label
    // keeps its caption.
    if (QFile::exists(vault->getVaultIdxFileName()))
        ui->lbencryption->setText(addValue(
            ui->lbencryption->text(), QELCipherProps(QELCipher(vault->GetVaultType())).toString()));
    ui->lbNumItem->setText(
        addValue(ui->lbNumItem->text(), QString::number(vault->getVaultItemCount())));
    ui->lbTotalSpace->setText(
        addValue(ui->lbTotalSpace->text(), FileUtils::FileSizeToString(vault->GetCurrentSize())));

    QList<QELSyncEntry> peers;
    // A non-zero result means the peer list could not be read: the labels above are already
    // filled, and the list stays empty.
    if (QELSync::readSyncList(&peers, vault) != 0) {
        QELLOG(Error) << "readSyncList failed";
        return;
    }
    QList<QTreeWidgetItem *> rows;
    for (const QELSyncEntry &peer : qAsConst(peers))
        rows << makeRow(peer.hostName, peer.diskFolder, peer.vaultFolder);
    ui->treeWidget->addTopLevelItems(rows);
}

void QelVaultProperty::warn(const QString &text)
{
    // A warning box with one translated OK button, run through DialogSession::exec in its
    // CloseOnLock mode.
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
    DialogSession::exec(&box, nullptr, DialogSession::CloseOnLock);
}

void QelVaultProperty::on_btnClose_clicked()
{
    reject();
}

void QelVaultProperty::on_btnadd_clicked()
{
    if (!m_vault)
        return;
    QELFileDialog chooser(this, tr("Please choose a folder to synchronise with:"), QDir::homePath(),
                          QString());
    // Switches from the several-files mode set by the constructor to choosing a single folder.
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    const QString host = Utils::getHostName();
    // Ends without any change when the chooser does not end with Accepted, when the vault has been
    // cleared while it ran, or when nothing is selected.
    if (DialogSession::exec(&chooser, nullptr, DialogSession::ActivityAndLock) !=
            QDialog::Accepted ||
        !m_vault || chooser.selectedFiles().isEmpty())
        return;
    // Only the first selected entry is used, and the peer maps it to the vault root "/".
    const QString folder = chooser.selectedFiles().first();
    const int result = QELSync::addSyncPeer(m_vault, host, folder, QStringLiteral("/"));
    if (result == 0) {
        ui->treeWidget->addTopLevelItem(makeRow(host, folder, QStringLiteral("/")));
        return;
    }
    QELLOG(Error) << "addSyncPeer failed" << result;
    // A result of 2 is reported as an already synchronised folder; every other non-zero result is
    // reported as a storage failure.
    warn(result == 2 ? tr("The folder %1 is already synchronised with this vault.").arg(folder)
                     : tr("The synchronisation peer could not be stored in the vault's folder."));
}

void QelVaultProperty::on_btnRemove_clicked()
{
    if (!m_vault)
        return;
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    // Only top-level rows are peers, so a child row or an empty selection does nothing.
    if (!row || row->parent())
        return;
    const int index = ui->treeWidget->indexOfTopLevelItem(row);
    if (index < 0 || index >= ui->treeWidget->topLevelItemCount())
        return;
    // Taking the row out hands its ownership to this code: the row is deleted on success and put
    // back at the same index otherwise.
    ui->treeWidget->takeTopLevelItem(index);
    // The peer is named by the row's three texts, in makeRow's column order.
    const int result = QELSync::delSyncPeer(m_vault, row->text(0), row->text(1), row->text(2));
    if (result == 0) {
        delete row;
        return;
    }
    QELLOG(Error) << "delSyncPeer failed" << result;
    // The peer is still stored: the list keeps showing it.
    ui->treeWidget->insertTopLevelItem(index, row);
    warn(tr("The synchronisation peer could not be removed."));
}

bool QelVaultProperty::askPassword(const QString &label, QString *password)
{
    // A text prompt with hidden echo; it returns false on any outcome other than Accepted and then
    // leaves *password untouched.
    QELInputDialog prompt(this, windowTitle(), label, QInputDialog::TextInput);
    prompt.setTextEchoMode(QLineEdit::Password);
    if (DialogSession::exec(&prompt, nullptr, DialogSession::ActivityAndLock) != QDialog::Accepted)
        return false;
    *password = prompt.textValue();
    return true;
}

void QelVaultProperty::on_btnCopyKey_clicked()
{
    if (!m_vault)
        return;
    QString password;
    if (!askPassword(tr("Please enter a new password to encrypt the key:"), &password) || !m_vault)
        return;
    // The checks run in this order: blank, leading or trailing blanks, non-Latin-1 characters,
    // then a second entry that must match exactly. Each failure warns and stops before anything is
    // written.
    if (password.trimmed().isEmpty()) {
        warn(tr("Please try again and enter a password"));
        return;
    }
    if (password.trimmed() != password) {
        warn(tr("The password must not begin or end with a blank. Please try again."));
        return;
    }
    if (!QELKey::isLatin1Password(password)) {
        warn(QELKey::nonLatin1PasswordMessage());
        return;
    }
    QString again;
    if (!askPassword(tr("Please enter the new password again:"), &again) || !m_vault)
        return;
    if (again != password) {
        warn(QCoreApplication::translate("MainWindowClass", "Passwords do not match"));
        return;
    }

    // wrapped is a separate key object built from the vault key's bytes, and encrypt() works on
    // that object, using a key made from the new password.
    QELKey wrapped = QELKey::fromBytes(m_vault->key.bytes());
    if (wrapped.encrypt(QELKey(password)) != 0) {
        QELLOG(Error) << "encrypt failed";
        warn(tr("The vault password could not be set."));
        return;
    }
    QELKeyChain chain(m_vault->getKeyFileName());
    // Stored under an empty name in the vault's key file; a non-zero result is reported as a
    // failure to store.
    if (chain.setKey(QString(), wrapped) != 0) {
        QELLOG(Error) << "error during setKey";
        warn(tr("The vault password could not be stored in the vault's folder. The previous "
                "one still applies."));
        return;
    }
    QMessageBox box(QMessageBox::Information, windowTitle(), tr("The vault password was set."),
                    QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
    DialogSession::exec(&box, nullptr, DialogSession::CloseOnLock);
}

void QelVaultProperty::on_btnSyncNow_clicked()
{
    QELLOG(Debug) << "button sync now clicked!";
    // Only emits syncNow, and only when a vault is set; this dialog does not synchronise anything
    // itself.
    if (m_vault)
        emit syncNow(m_vault);
}

void QelVaultProperty::cancel_repair()
{
    // Set from the progress dialog's cancelRepair signal; the repair callback reads it after
    // processEvents and returns false once it is set.
    repairCancelled = true;
}

void QelVaultProperty::on_btnRepair_clicked()
{
    // Guards against re-entry, because processEvents during the repair can deliver another click
    // on Repair.
    if (!m_vault || repairRunning)
        return;
    repairRunning = true;
    repairCancelled = false;
    repairSucceeded = false;
    // Repair and Close are disabled for the run and enabled again at the end, whatever the
    // outcome.
    ui->btnRepair->setEnabled(false);
    ui->btnClose->setEnabled(false);
    emit repairStarted();

    // The progress dialog lives on this stack frame, so the connections below end when it is
    // destroyed at return.
    QELSyncProgressDialog progress(this);
    connect(this, &QelVaultProperty::repairProgress, &progress,
            &QELSyncProgressDialog::addSyncProgress);
    connect(this, &QelVaultProperty::repairDone, &progress,
            &QELSyncProgressDialog::progressComplete);
    connect(&progress, &QELSyncProgressDialog::cancelRepair, this,
            &QelVaultProperty::cancel_repair);
    // Messages from the progress window appear in a box with a single Ok button, parented to that
    // window.
    progress.setMessenger([&progress](int icon, const QString &text) {
        QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Vantrel\u2122"), text,
                        QMessageBox::Ok, &progress);
        DialogSession::exec(&box, nullptr, DialogSession::None);
    });
    progress.setProgressName(tr("Repair Progress"));
    // Application modal, so while processEvents runs the user can reach only the progress window,
    // with its cancel.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    // Lets the progress window paint and show its first line before the blocking repair starts.
    QCoreApplication::processEvents();
    emit repairProgress(tr("Start repair index file"));
    QCoreApplication::processEvents();

    VaultRepair repair(m_vault);
    // The callback forwards non-empty lines, runs pending events so cancel can arrive, and returns
    // whether the repair should go on.
    const VaultRepair::Result result = repair.run([this](const QString &line) {
        if (!line.isEmpty())
            emit repairProgress(line);
        QCoreApplication::processEvents();
        return !repairCancelled;
    });
    // Only Repaired counts as success; any other result closes the progress window and warns with
    // VaultRepair::failureText.
    repairSucceeded = result == VaultRepair::Repaired;
    if (repairSucceeded) {
        emit vaultRepaired(m_vault);
        emit repairProgress(tr("Done"));
        emit repairDone();
    } else {
        const QString text = VaultRepair::failureText(result);
        QELLOG(Error) << "repair:" << text;
        emit repairProgress(text);
        progress.close();
        warn(text);
    }
    QCoreApplication::processEvents();
    ui->btnRepair->setEnabled(true);
    ui->btnClose->setEnabled(true);
    repairRunning = false;
    // Every run that passes the guard ends here, so each repairStarted is followed by
    // repairFinished.
    emit repairFinished();
}
