// New Vault and Add Existing Vault.

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/utils.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelfiledialog.h"
#include "dialogs/qelinputdialog.h"
#include "dialogs/qelmessagebox.h"
#include "engine/qelfilesystem.h"
#include "engine/qelitemnamevalidator.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"

namespace
{
// These are the files a vault folder holds. newVaultRefusal refuses a folder that already has any
// of them, and rollBack deletes all three.
const char *const kVaultFiles[] = {"index.dat", "version.dat", "keychain.dat"};

QString ok()
{
    return QApplication::translate("MainWindowClass", "OK");
}

// True when path is the folder itself or lies below it. Appending a slash keeps "/a/bc" from
// counting as inside "/a/b". cleanPath keeps the slash only on the root, so with folder "/" every
// absolute path is inside. An empty folder matches nothing.
bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

QString nameTakenText()
{
    return QApplication::translate("MainWindow",
                                   "A Vault with the name you specified already exists. Specify a "
                                   "different vault name and try again.");
}
} // namespace

// An empty string means the name is accepted. A name the validator refuses, or one that is blank
// after trimming, is refused before a taken name is checked.
QString MainWindow::vaultNameRefusal(const QString &name)
{
    if (!QELItemNameValidator::validate(name) || name.trimmed().isEmpty())
        return tr("\"%1\" cannot be used as the name of a vault. Please choose a folder with "
                  "another name.")
            .arg(name);
    if (QELFileSystem::getInstance()->getItem(name))
        return nameTakenText();
    return QString();
}

// A name refusal is returned at once only when the name is invalid and not taken. A taken name
// waits until the end, so a folder that already holds a vault, lies in the settings folder or
// overlaps a vault is reported in its place.
QString MainWindow::newVaultRefusal(const QString &folder) const
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    const QString name = QFileInfo(clean).fileName();
    const QString nameRefusal = vaultNameRefusal(name);
    if (!nameRefusal.isEmpty() && !QELFileSystem::getInstance()->getItem(name))
        return nameRefusal;
    for (const char *file : kVaultFiles) {
        if (QFileInfo::exists(clean + QLatin1Char('/') + QLatin1String(file)))
            return tr("The selected folder already holds a vault. Use \"Add Existing Vault\" to "
                      "add it.");
    }
    // Both ways are refused: the chosen folder inside the settings folder, and the settings folder
    // inside the chosen folder.
    if (isInside(clean, settingsDir) || isInside(settingsDir, clean))
        return tr("A vault cannot be made in the program's settings folder.");
    QELFileSystem *root = QELFileSystem::getInstance();
    // The same two-way test runs against every vault, loaded or not.
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = qobject_cast<QELVault *>(root->getItemAt(i));
        if (vault && (isInside(clean, vault->getFullPhysicalVaultPath()) ||
                      isInside(vault->getFullPhysicalVaultPath(), clean)))
            return tr("The selected folder lies inside the vault \"%1\" or holds it. Please "
                      "choose another folder.")
                .arg(vault->GetName());
    }
    return nameRefusal;
}

// Returns an empty string when the dialog is cancelled, closed by the lock, or left with no
// selection. For a new vault the chosen folder may not exist yet; newVault makes it.
QString MainWindow::chooseVaultFolder(const QString &title, bool forNew)
{
    QELFileDialog dialog(this, title, dialogStartFolder(lastDialogFolder, QDir::homePath()),
                         QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (forNew)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Browsing in the dialog, meaning a new selection, a folder entered, a filter or a context
    // menu, restarts the inactivity timer.
    for (auto signal : {&QFileDialog::currentChanged, &QFileDialog::directoryEntered,
                        &QFileDialog::filterSelected})
        connect(&dialog, signal, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    startTimeOut();
    if (DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return QString();
    rememberDialogFolder(chosen.first(), true);
    return chosen.first();
}

// The text is written only when the dialog was accepted and no lock came while it was open.
bool MainWindow::askText(const QString &title, const QString &label, bool password, QString *text)
{
    QELInputDialog dialog(this, title, label, QInputDialog::TextInput);
    if (password)
        dialog.setTextEchoMode(QLineEdit::Password);
    // Tied to the lock, so that nothing goes on over the login page.
    if (DialogSession::exec(&dialog, this, DialogSession::ActivityAndLock) != QDialog::Accepted ||
        !isUnlocked)
        return false;
    *text = dialog.textValue();
    return true;
}

void MainWindow::on_actionNew_Vault_triggered()
{
    // Only the values 1 to 4 are taken as a cipher; any other encryptionMethod does nothing.
    const int method = encryptionMethod;
    if (method < 1 || method > 4)
        return;
    stopTimeOut();
    const QString folder =
        chooseVaultFolder(tr("Please select a location for the new vault:"), true);
    // isUnlocked is checked after the dialog, because the lock may have come while it was open.
    if (!folder.isEmpty() && isUnlocked)
        newVault(static_cast<QELCipher>(method), folder);
    startTimeOut();
}

QELVault *MainWindow::newVault(QELCipher cipher, const QString &chosen)
{
    // A relative choice becomes absolute against the current folder, so every later check and
    // rollBack uses the same path.
    const QString folder = QDir::cleanPath(QDir(chosen).absolutePath());
    const QString refusal = newVaultRefusal(folder);
    if (!refusal.isEmpty()) {
        showMessage(QMessageBox::Information, windowTitle(), refusal, {ok()});
        return nullptr;
    }

    // Only a folder that this run made is removed by rollBack. rmdir removes it only if it is
    // empty.
    const bool folderExisted = QFileInfo::exists(folder);
    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *vault = nullptr;
    // Takes back everything this run made.
    auto rollBack = [&]() {
        if (vault) {
            unwireVault(vault);
            if (vault->isLoaded())
                vault->unload();
            root->removeItem(vault);
            root->removeVaultItem(vault->GetName());
            delete vault;
            vault = nullptr;
        }
        for (const char *file : kVaultFiles)
            QFile::remove(folder + QLatin1Char('/') + QLatin1String(file));
        QFile::remove(folder + QStringLiteral("/vault.icns"));
        if (!folderExisted)
            QDir().rmdir(folder);
    };

    try {
        // The result of makePath is not used. The folder's existence afterwards decides.
        FileUtils::makePath(folder);
        if (!QFileInfo(folder).isDir()) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The folder \"%1\" could not be made.").arg(folder), {ok()});
            return nullptr;
        }
        // The vault is named after the folder's last part, which newVaultRefusal has checked.
        const QString name = QFileInfo(folder).fileName();
        const QELKey vaultKey; // throws when no secure random key can be had
        vault = static_cast<QELVault *>(root->addVault(name, folder, cipher, vaultKey));
        Utils::setVaultDirIcon(folder);
        wireVault(vault, false);
        // The vault is marked loaded without load(), because nothing of it exists on disk yet.
        vault->setLoaded(true);
        // The list entry settles the vault's type, which its first index
        // and version file carry.
        root->addVaultItem(vault);
        // save() counts 1 or more as failure, and saveVaultVersion counts anything but 0. Either
        // one takes the vault back.
        if (vault->save() >= 1 || vault->saveVaultVersion() != 0) {
            rollBack();
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Unable to write vault structure. The vault was not created."), {ok()});
            return nullptr;
        }

        // The key file holds the vault key encrypted with the master key. Add Existing Vault
        // decrypts it with a key made from the typed password.
        QELKey wrapped = QELKey::fromBytes(vaultKey.bytes());
        wrapped.encrypt(MainWindow::key);
        QELKeyChain chain(vault->getKeyFileName());
        if (chain.setKey(QString(), wrapped) != 0) {
            // Without its key file a vault that is later disconnected could
            // never be added again.
            QELLOG(Error) << "unable to write key file";
            rollBack();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The key file of the new vault could not be written. The vault was "
                           "not created."),
                        {ok()});
            return nullptr;
        }
        // The list file is written last. Every failure before this point leaves the file on disk
        // as it was, and rollBack undoes the changes in memory.
        if (root->saveToFile(vaultListPath(), MainWindow::key) != 0) {
            QELLOG(Error) << "error saving vault list";
            rollBack();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The list of your vaults could not be written. The vault was not "
                           "created."),
                        {ok()});
            return nullptr;
        }
    } catch (const QELException &e) {
        rollBack();
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {ok()});
        return nullptr;
    }
    QELLOG(Info) << "New vault created";
    // The list and the new vault are written: only the views follow.
    vaultListSaveNeeded = false;
    showVaultListChange();
    updateView(root);
    syncDirView();
    return vault;
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    stopTimeOut();
    const QString folder = QDir::cleanPath(
        chooseVaultFolder(tr("Please choose the folder of your existing vault(s):"), false));
    if (folder.isEmpty() || folder == QLatin1String(".") || !isUnlocked) {
        startTimeOut();
        return;
    }
    const QString indexPath = folder + QStringLiteral("/index.dat");
    const QString versionPath = folder + QStringLiteral("/version.dat");
    const QString keyPath = folder + QStringLiteral("/keychain.dat");
    const QString notAVault = tr("The selected folder does not contain a vault.");
    // All three files must be present. A folder missing any of them is not a vault.
    if (!QFileInfo::exists(indexPath) || !QFileInfo::exists(versionPath) ||
        !QFileInfo::exists(keyPath)) {
        showMessage(QMessageBox::Warning, windowTitle(), notAVault, {ok()});
        startTimeOut();
        return;
    }
    QUuid id;
    QString name;
    QELCipher cipher = QELCipherNone;
    // The version file gives the vault's id, name and cipher. A read error or a null id means it
    // is not a vault.
    if (QELFileSystem::getVaultInfo(versionPath, id, name, cipher) != 0 || id.isNull()) {
        showMessage(QMessageBox::Warning, windowTitle(), notAVault, {ok()});
        startTimeOut();
        return;
    }
    QELFileSystem *root = QELFileSystem::getInstance();
    // A vault already listed under the same id is refused, even under another name.
    for (const QELFileSystemEntry &entry : root->vaultList) {
        if (entry.id == id) {
            showMessage(QMessageBox::Information, windowTitle(), nameTakenText(), {ok()});
            startTimeOut();
            return;
        }
    }
    // If the stored name is refused, one new name is asked for. A new name that is refused as well
    // ends the command with no second chance.
    if (!vaultNameRefusal(name).isEmpty()) {
        QString newName;
        if (!askText(windowTitle(),
                     tr("A vault with the same name already exists.") + QLatin1Char('\n') +
                         tr("Please enter a new name"),
                     false, &newName)) {
            startTimeOut();
            return;
        }
        const QString refusal = vaultNameRefusal(newName);
        if (!refusal.isEmpty()) {
            showMessage(QMessageBox::Information, windowTitle(), refusal, {ok()});
            startTimeOut();
            return;
        }
        name = newName;
    }
    // The index is checked again after the name dialog; if it is gone, the command ends without a
    // message.
    if (!QFileInfo::exists(indexPath)) {
        startTimeOut();
        return;
    }

    QELKey vaultKey;
    // The loop repeats until the key opens the index, the user gives up, the lock comes, or the
    // key file or index cannot be read.
    for (;;) {
        QString typed;
        if (!askText(windowTitle(), tr("Enter your password to unlock the vault:"), true, &typed))
            return;
        if (typed.trimmed().isEmpty()) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("Please try again and enter a password"), {ok()});
            continue;
        }
        // The key file is read afresh on each try. Any failure to read it ends the command.
        QELKeyChain chain(keyPath);
        QELKey wrapped;
        if (chain.read() != 0 || chain.getKey(QString(), &wrapped) != 0) {
            QELLOG(Error) << "unable to get key";
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The key file of this vault cannot be read."), {ok()});
            return;
        }
        // The password as typed first (the login takes it so), then without
        // the blanks at its ends.
        int code = 4;
        // " pw " is tried as typed, then as "pw". The loop stops at the first code other than 4
        // and keeps that key.
        for (const QString &password : {typed, typed.trimmed()}) {
            QELKey candidate = QELKey::fromBytes(wrapped.bytes());
            candidate.decrypt(QELKey(password));
            code = checkPassword(indexPath, candidate);
            if (code != 4) {
                vaultKey = candidate;
                break;
            }
        }
        if (code == 0)
            break;
        // Yes asks again. No, or a lock while the box was open, ends the command.
        if (code == 4) {
            const int answer = showMessage(
                QMessageBox::Warning, QStringLiteral("Vantrel") + QChar(0x2122),
                tr("That is not the correct password for this vault. Do you want to try again?"),
                {QApplication::translate("MainWindowClass", " Yes "),
                 QApplication::translate("MainWindowClass", " No ")});
            if (answer != 0 || !isUnlocked)
                return;
            continue;
        }
        // The key is right but the index cannot be read: asking again would
        // not help.
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The index of this vault cannot be read (err=%1).").arg(code), {ok()});
        return;
    }

    QELVault *vault = nullptr;
    try {
        // The vault is added with the cipher from its version file and the name, possibly new,
        // that was accepted above.
        vault = static_cast<QELVault *>(root->addVault(name, folder, cipher, vaultKey));
        // The folder icon is set only where it is missing.
        if (!QFileInfo::exists(folder + QStringLiteral("/vault.icns")))
            Utils::setVaultDirIcon(folder);
        // On a load failure the vault is not yet in the list nor wired, so it is only removed from
        // the items and deleted.
        if (vault->load() >= 1) {
            root->removeItem(vault);
            delete vault;
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The index of this vault cannot be read."), {ok()});
            return;
        }
        vault->SetName(name);
        root->addVaultItem(vault);
        vault->saveVaultVersion();
        wireVault(vault, false);
        // A save failure here is reported, but the vault stays added.
        if (vault->isLoaded() && vault->save() >= 1) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Unable to write vault structure. This program cannot continue."),
                        {ok()});
            return;
        }
    } catch (const QELException &e) {
        // The catch takes back the list entry, the item and the vault that were made.
        if (vault) {
            unwireVault(vault);
            root->removeVaultItem(vault->GetName());
            root->removeItem(vault);
            delete vault;
        }
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Unable to add this Vault. The error is: %1").arg(e.message()), {ok()});
    }
    // The views are updated after both success and a caught exception, and the timer restarted.
    onFileSystemChanged(root);
    updateView(root);
    syncDirView();
    startTimeOut();
}
