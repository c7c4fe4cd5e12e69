// The first-run wizard's work on vaults: the reuse of a vault found at the
// chosen place, the master password page, and the first vaults with their
// vault lists.
#include "wizards/qelregister.h"

#include "ui_qelregister.h"

#include "core/fileutils.h"
#include "core/qelexception.h"
#include "core/qellogger.h"
#include "core/qelsettings.h"
#include "core/utils.h"
#include "engine/qelciphers.h"
#include "engine/qelcryptofile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelkeychain.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "wizards/passwordform.h"
#include "wizards/wizardprompter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace
{

QString productTitle()
{
    // The product name followed by the trademark sign, used as the title of the vault questions.
    return QStringLiteral("Vantrel") + QChar(0x2122);
}

QString vaultStructureMessage()
{
    // Shared by every failure to write a vault's files.
    return QELRegister::tr("Unable to write vault structure. This program cannot continue.");
}

} // namespace

int QELRegister::checkPassword(const QString &path, const QELKey &key)
{
    // Only the result is used. cipher and version receive what open reads and are then dropped.
    QELCryptoFile file(path);
    QELCipher cipher = QELCipher(0);
    unsigned int version = 0;
    const int result = file.open(QIODevice::ReadOnly, &cipher, key, &version);
    // The file is closed only when it opened.
    if (result == QELCryptoFile::Ok)
        file.close();
    return result;
}

bool QELRegister::isValid() const
{
    // Delegates to PasswordForm, which tracks the rules and whether the two fields match.
    return m_password->isValid();
}

void QELRegister::dropVault(QELVault *vault)
{
    if (!vault)
        return;
    QELFileSystem *root = QELFileSystem::getInstance();
    // Walks backwards so that removeAt does not skip the entry after a removed one. Every entry
    // with the vault's id is removed.
    for (int i = root->vaultList.size() - 1; i >= 0; --i)
        if (root->vaultList.at(i).id == vault->GetId())
            root->vaultList.removeAt(i);
    // The vault is then taken from the root's items and deleted, so callers must not use the
    // pointer afterwards.
    root->removeItem(vault);
    delete vault;
}

bool QELRegister::saveList(const QString &settingsFolder)
{
    // A missing folder is made through the journal, so rollback() can remove it.
    if (!QFileInfo(settingsFolder).isDir())
        m_journal.makeFolder(settingsFolder, true);
    const QString path = settingsFolder + "/filesystem.dat";
    // Noted before writing, so rollback() can take the list back.
    m_journal.noteFile(path);
    // The list is encrypted with MainWindowState::key, so callers set the master key before
    // saving.
    if (QELFileSystem::getInstance()->saveToFile(path, MainWindowState::key) != 0) {
        QELLOG(Error) << "error saving vault list";
        return false;
    }
    return true;
}

void QELRegister::showSaveFailure(const QString &settingsFolder)
{
    WizardPrompter::instance()->warning(
        this, windowTitle(),
        tr("The vault list cannot be saved in \"%1\". Please make sure that the drive is "
           "plugged in and can be written to, then try again.")
            .arg(settingsFolder));
}

void QELRegister::makeVaultFolder(const QString &path)
{
    FileUtils::makePath(path);
    Utils::setVaultDirIcon(path);
}

// ---- Reuse of an existing vault -------------------------------------------------------

int QELRegister::askPasswordToLoadVault(const QString &vaultPath, QELKey &key,
                                        const QString &question)
{
    // Set even when the offer is declined. The password page then keeps the vault list and only
    // sets the master password, instead of making new vaults.
    createNewVault = false;
    WizardPrompter *prompter = WizardPrompter::instance();
    // Declining returns 1 and leaves key untouched.
    if (!prompter->question(nullptr, productTitle(), question))
        return 1;

    const QString indexPath = vaultPath + "/" + "index.dat";
    QString password;
    for (;;) {
        QString typed;
        // Cancel keeps the last text (empty before the first one) and tests
        // it again; when it is wrong the retry question lets the user stop.
        if (prompter->password(this, windowTitle(), tr("Enter your password to unlock the vault:"),
                               &typed))
            password = typed.trimmed();

        // The chain's key under the empty name is read afresh on each pass and then decrypted with
        // the typed password. A key that opens index.dat proves the password.
        QELKeyChain chain(vaultPath + "/" + "keychain.dat");
        if (chain.getKey(QString(), &key) != 0)
            QELLOG(Error) << "unable to get key";
        key.decrypt(QELKey(password));
        if (checkPassword(indexPath, key) == 0)
            break;
        // A wrong password asks whether to retry. No returns 1, and MainWindowState::key stays as
        // it was.
        if (!prompter->question(
                nullptr, productTitle(),
                tr("That is not the correct password for this vault. Do you want to try again?")))
            return 1;
    }
    // On success the typed password becomes the master key for the lists saved later.
    MainWindowState::key = QELKey(password);
    return 0;
}

bool QELRegister::connectVault(const QString &settingsPath, const QString &vaultPath, QELKey key)
{
    QELFileSystem *root = QELFileSystem::getInstance();

    // A folder that an earlier press already connected is listed once only.
    if (!root->existingVaultPhysicalPath(vaultPath)) {
        // The id, name and cipher come from version.dat. A name already used in the root is
        // replaced by a generated one.
        QUuid id;
        QString name;
        QELCipher cipher = QELCipher(0);
        QELFileSystem::getVaultInfo(vaultPath + "/" + "version.dat", id, name, cipher);
        if (root->getItem(name))
            name = root->generateVaultName(name);

        QELVault *vault = nullptr;
        try {
            // addVault may throw. vault then stays null, and dropVault ignores null.
            vault = static_cast<QELVault *>(root->addVault(name, vaultPath, cipher, key));
            // A positive load result means the vault could not be read, so it is taken out again
            // and nothing half-listed stays.
            if (vault->load() > 0) {
                dropVault(vault);
                WizardPrompter::instance()->warning(
                    this, windowTitle(),
                    tr("The vault in \"%1\" cannot be opened.").arg(vaultPath));
                return false;
            }
            // The vault is listed, its version written and the vault saved before the list, so the
            // saved list never names a vault that failed to save.
            vault->SetName(name);
            root->addVaultItem(vault);
            vault->saveVaultVersion();
            if (vault->save() != 0) {
                dropVault(vault);
                WizardPrompter::instance()->information(this, windowTitle(),
                                                        vaultStructureMessage());
                return false;
            }
        } catch (const QELException &e) {
            dropVault(vault);
            WizardPrompter::instance()->warning(this, windowTitle(), e.message());
            return false;
        }
        // A list that cannot be saved also drops the vault, keeping the root in step with the
        // disk.
        if (!saveList(settingsPath)) {
            dropVault(vault);
            showSaveFailure(settingsPath);
            return false;
        }
        return true;
    }
    // A folder that is already connected only needs the list written again.
    if (!saveList(settingsPath)) {
        showSaveFailure(settingsPath);
        return false;
    }
    return true;
}

void QELRegister::addExistingVault()
{
    const QString localQuestion =
        tr("A vault already exists on your computer. Do you want to use that vault?");
    const QString flashQuestion =
        tr("A vault already exists on the flash drive. Do you want to use that vault?");

    switch (regType) {
    case RegDesktop: {
        // No vault folder means going straight to making new vaults.
        if (!QFileInfo::exists(localVaultPath))
            return showPasswordPage();
        QELKey key;
        // Declining still clears createNewVault, so the password page only sets the master
        // password.
        if (askPasswordToLoadVault(localVaultPath, key, localQuestion) != 0)
            return showPasswordPage();
        // A folder without index.dat is not connected. A failed connect stays on the device page,
        // with its cause already shown.
        if (QFile::exists(localVaultPath + "/" + "index.dat") &&
            !connectVault(localSettingsPath, localVaultPath, key))
            return;
        // Nothing is left to configure, so the pages move straight to completion and their buttons
        // are enabled again.
        showConfiguringPage();
        showCompletePage();
        ui->btnFinishConfig->setEnabled(true);
        ui->btnConfigBack->setEnabled(true);
        return;
    }
    case RegFlash: {
        if (!QFileInfo::exists(flashVaultPath))
            return showPasswordPage();
        QELKey key;
        if (askPasswordToLoadVault(flashVaultPath, key, flashQuestion) != 0)
            return showPasswordPage();
        if (QFile::exists(flashVaultPath + "/" + "index.dat")) {
            if (!connectVault(flashSettingsPath, flashVaultPath, key))
                return;
            // The program run from this computer reads its list here.
            if (!MainWindowState::isRunOnUSB && !saveList(localSettingsPath))
                return showSaveFailure(localSettingsPath);
        }
        showConfiguringPage();
        // afterFlashSetup either asks for the portable program or completes.
        afterFlashSetup();
        return;
    }
    case RegBoth: {
        // The combined set-up reuses vaults only when the desktop vault exists. Otherwise the
        // password page makes or reuses both later through registerStick.
        if (!QFileInfo::exists(localVaultPath))
            return showPasswordPage();
        QELKey localKey;
        if (askPasswordToLoadVault(localVaultPath, localKey, localQuestion) != 0)
            return showPasswordPage();

        try {
            if (!QFileInfo::exists(flashVaultPath)) {
                // A new vault on the drive, under a key of its own.
                makeVaultFolder(flashVaultPath);
                // newDefaultVault stores the key it is given in the keychain, wrapped under
                // MainWindowState::key, which the local unlock has just set.
                if (!newDefaultVault(genAutoUniqueVaultName(), flashVaultPath, QELKey())) {
                    // Made just now and left empty: gone, so that Next
                    // starts afresh.
                    FileUtils::remove(flashVaultPath, false);
                    return;
                }
                // The new vault is now in the root, so the drive's list is written.
                if (!saveList(flashSettingsPath))
                    return showSaveFailure(flashSettingsPath);
            } else {
                QELKey flashKey;
                // A declined drive vault is not loaded, but the drive's settings folder still gets
                // the list as it stands.
                if (askPasswordToLoadVault(flashVaultPath, flashKey, flashQuestion) == 0) {
                    if (QFile::exists(flashVaultPath + "/" + "index.dat") &&
                        !connectVault(flashSettingsPath, flashVaultPath, flashKey))
                        return;
                } else if (!saveList(flashSettingsPath)) {
                    return showSaveFailure(flashSettingsPath);
                }
            }
        } catch (const QELException &e) {
            // Exceptions from making the drive vault end here, with the wizard still on the device
            // page.
            WizardPrompter::instance()->warning(this, windowTitle(), e.message());
            return;
        }
        // The desktop vault is connected last, after the drive.
        if (QFile::exists(localVaultPath + "/" + "index.dat") &&
            !connectVault(localSettingsPath, localVaultPath, localKey))
            return;
        showConfiguringPage();
        afterFlashSetup();
        return;
    }
    }
}

// ---- The password page ----------------------------------------------------------------

void QELRegister::on_lnePassword_textChanged(const QString &)
{
    // Each password-page handler passes the change to PasswordForm and then copies its rule
    // results into the public flags.
    m_password->passwordChanged();
    syncPasswordFlags();
}

void QELRegister::on_lneRePassword_textChanged(const QString &)
{
    m_password->retypedChanged();
    syncPasswordFlags();
}

void QELRegister::on_chk6Character_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::LengthRule, state);
    syncPasswordFlags();
}

void QELRegister::on_chkUpperLower_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::CaseRule, state);
    syncPasswordFlags();
}

void QELRegister::on_chkNumeric_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::DigitRule, state);
    syncPasswordFlags();
}

void QELRegister::on_chkSpecialCharacter_stateChanged(int state)
{
    m_password->ruleSwitched(PasswordRules::SpecialRule, state);
    syncPasswordFlags();
}

void QELRegister::syncPasswordFlags()
{
    // Mirrors the form's rule results into the public flags of the wizard.
    const PasswordRules &r = m_password->rules();
    lengthRuleMet = r.isRuleMet(PasswordRules::LengthRule);
    caseRuleMet = r.isRuleMet(PasswordRules::CaseRule);
    digitRuleMet = r.isRuleMet(PasswordRules::DigitRule);
    specialRuleMet = r.isRuleMet(PasswordRules::SpecialRule);
    passwordsMatch = r.passwordsMatch();
}

void QELRegister::on_btnVK1_clicked()
{
    PasswordForm::keypadInto(this, ui->lnePassword);
}

void QELRegister::on_btnVK2_clicked()
{
    PasswordForm::keypadInto(this, ui->lneRePassword);
}

void QELRegister::on_btnFinishCreatePass_clicked()
{
    const QString password = ui->lnePassword->text();
    const QString retyped = ui->lneRePassword->text();
    WizardPrompter *prompter = WizardPrompter::instance();

    QString refusal;
    // An invalid password gets a message only when it is shorter than six characters or the two
    // fields differ. Any other unmet rule just selects the text again.
    if (!isValid()) {
        if (password.size() < 6)
            refusal = tr("Your password must have at least six characters. Please ensure it is "
                         "entered correctly.");
        else if (password != retyped)
            refusal = tr("Your passwords do not match. Please ensure they are both entered "
                         "correctly.");
    } else if (!QELKey::isLatin1Password(password)) {
        refusal = QELKey::nonLatin1PasswordMessage();
    }
    if (!isValid() || !refusal.isEmpty()) {
        if (!refusal.isEmpty())
            prompter->warning(this, windowTitle(), refusal);
        ui->lnePassword->selectAll();
        ui->lnePassword->setFocus();
        return;
    }

    if (createNewVault) {
        // A failed set-up stays on this page; registerStick has shown why.
        if (!registerStick())
            return;
        QELLOG(Info) << "Password created succesfully";
        showConfiguringPage();
        // Desktop-only, or running from the drive, means nothing to download, so the set-up
        // completes.
        if (regType == RegDesktop || MainWindowState::isRunOnUSB)
            showCompletePage();
        else
            afterFlashSetup();
        // The hint is kept only on this path, and the opener reads it after Finish.
        passwordHint = ui->PasswordHint->text();
        return;
    }

    // An existing vault was offered and not taken: the password becomes the
    // master password of the vault list as it stands.
    const QELKey previous = MainWindowState::key;
    // The previous key is kept so that a failed save can put it back.
    MainWindowState::key = QELKey(password);
    QStringList folders;
    switch (regType) {
    case RegDesktop:
        folders << localSettingsPath;
        break;
    case RegFlash:
        // The program run from this computer reads its list locally, so the local folder is
        // written first.
        if (!MainWindowState::isRunOnUSB)
            folders << localSettingsPath;
        folders << flashSettingsPath;
        break;
    case RegBoth:
        folders << flashSettingsPath << localSettingsPath;
        break;
    }
    // Stops at the first folder that cannot be written.
    for (const QString &folder : qAsConst(folders)) {
        if (!saveList(folder)) {
            MainWindowState::key = previous;
            showSaveFailure(folder);
            return;
        }
    }
    QELLOG(Info) << "Password created succesfully";
    showConfiguringPage();
    if (regType == RegDesktop || MainWindowState::isRunOnUSB)
        showCompletePage();
    else
        afterFlashSetup();
}

// ---- The first vaults -----------------------------------------------------------------

QString QELRegister::genAutoUniqueVaultName()
{
    const QString base = QCoreApplication::translate("MainWindowClass", "Flash Drive");
    QELFileSystem *root = QELFileSystem::getInstance();
    QString candidate = base;
    // Tries the base name first, then appends 1, 2 and so on. With "Flash Drive" and "Flash
    // Drive1" taken, the result is "Flash Drive2".
    for (int n = 1; root->getItem(candidate); ++n)
        candidate = base + QString::number(n);
    return candidate;
}

bool QELRegister::newDefaultVault(const QString &name, const QString &folder, const QELKey &key)
{
    const QString keyFile = folder + "/" + "keychain.dat";
    const QString indexFile = folder + "/" + "index.dat";
    const QString versionFile = folder + "/" + "version.dat";
    // Never write over the key chain or index of a vault that is already there.
    if (QFileInfo::exists(keyFile) || QFileInfo::exists(indexFile)) {
        QELLOG(Error) << "a vault already exists in" << folder;
        WizardPrompter::instance()->information(
            this, windowTitle(),
            tr("\"%1\" already holds a vault. It has been left as it is.").arg(folder));
        return false;
    }
    // A version.dat found beforehand is not this call's, so undoFiles leaves it in place.
    const bool hadVersion = QFileInfo::exists(versionFile);
    auto undoFiles = [&] {
        QFile::remove(keyFile);
        QFile::remove(indexFile);
        if (!hadVersion)
            QFile::remove(versionFile);
    };

    QELFileSystem *root = QELFileSystem::getInstance();
    QELVault *vault = nullptr;
    try {
        vault = static_cast<QELVault *>(
            root->addVault(name, folder, QELCiphers::platform_preferred_cipher(), key));

        // The vault key is copied, encrypted with the master key and stored in the keychain under
        // the empty name, the same entry askPasswordToLoadVault reads.
        QELKey wrapped = QELKey::fromBytes(key.bytes());
        wrapped.encrypt(MainWindowState::key);
        QELKeyChain chain(vault->getKeyFileName());
        if (chain.setKey(QString(), wrapped) != 0) {
            QELLOG(Error) << "unable to write key file";
            dropVault(vault);
            undoFiles();
            WizardPrompter::instance()->information(this, windowTitle(), vaultStructureMessage());
            return false;
        }
        // The vault is listed only after the keychain holds its key. The version and index are
        // written next.
        root->addVaultItem(vault);
        vault->saveVaultVersion();
        if (vault->save() != 0) {
            dropVault(vault);
            undoFiles();
            WizardPrompter::instance()->information(this, windowTitle(), vaultStructureMessage());
            return false;
        }
        // Loading back what was just saved checks that the vault opens.
        if (vault->load() > 0) {
            dropVault(vault);
            undoFiles();
            WizardPrompter::instance()->information(this, windowTitle(), vaultStructureMessage());
            return false;
        }
    } catch (...) {
        dropVault(vault);
        undoFiles();
        throw;
    }
    return true;
}

bool QELRegister::registerStick()
{
    const QString password = ui->lnePassword->text();

    // Settings that depend on the password; the settings file is the first
    // thing the set-up writes.
    QELSettings *settings = QELSettings::getInstance();
    // The settings file goes to the drive when the program runs from it, else to this computer. It
    // is noted first, so rollback() can take it back.
    m_journal.noteFile(MainWindowState::isRunOnUSB ? flashConfigPath : localConfigPath);
    settings->beginGroup("Settings");
    settings->setValue("LastChangedPasswordDate", QDateTime::currentDateTime());
    settings->setValue("DayOfChangePasswordRemind", 0);
    settings->setValue("MinuteOfTimeOut", 0);
    settings->endGroup();
    // A failed write returns before the master key or any vault changes.
    if (settings->write() != 0) {
        WizardPrompter::instance()->warning(
            this, windowTitle(),
            tr("The settings file cannot be written. Please make sure "
               "that the folder can be written to, then try again."));
        return false;
    }

    // The previous key is kept for fail() to restore.
    const QELKey previous = MainWindowState::key;
    MainWindowState::key = QELKey(password);

    // What this call made, taken back when a later step fails so that Next
    // can be pressed again.
    QList<QELVault *> made;
    // Takes back only folders this call made, never another file system.
    SetupJournal madeFolders;
    QELFileSystem *root = QELFileSystem::getInstance();
    // createFolder records the folder in madeFolders before makeVaultFolder creates it, so fail()
    // can remove it.
    auto createFolder = [&](const QString &path) {
        madeFolders.makeFolder(path);
        makeVaultFolder(path);
    };
    auto newVault = [&](const QString &name, const QString &folder) {
        // A vault that newDefaultVault added is taken as the root's last item and kept in made for
        // fail().
        const int before = root->getItemCount();
        if (!newDefaultVault(name, folder, QELKey()))
            return false;
        if (root->getItemCount() > before)
            made << static_cast<QELVault *>(root->getItemAt(root->getItemCount() - 1));
        return true;
    };
    // fail() drops each vault made, removes the folders made, restores the key and returns false,
    // so that callers can write return fail().
    auto fail = [&] {
        for (QELVault *vault : qAsConst(made))
            dropVault(vault);
        madeFolders.rollback();
        MainWindowState::key = previous;
        return false;
    };
    auto save = [&](const QString &folder) {
        if (saveList(folder))
            return true;
        showSaveFailure(folder);
        return false;
    };

    try {
        switch (regType) {
        case RegDesktop:
            createFolder(localVaultPath);
            if (!newVault("Personal Vault", localVaultPath) || !save(localSettingsPath))
                return fail();
            break;
        case RegBoth:
            // The local folder is made first. The drive vault is then reused, listed or created
            // before the desktop vault.
            createFolder(localVaultPath);
            if (QFileInfo::exists(flashVaultPath)) {
                QELKey flashKey;
                const int declined =
                    askPasswordToLoadVault(flashVaultPath, flashKey,
                                           tr("A vault already exists on the flash drive. Do you "
                                              "want to use that vault?"));
                // 0 means the drive vault was unlocked. Any other result leaves it unloaded and
                // only writes the drive's list.
                if (declined == 0) {
                    if (QFile::exists(flashVaultPath + "/" + "index.dat") &&
                        !connectVault(flashSettingsPath, flashVaultPath, flashKey))
                        return fail();
                } else if (!save(flashSettingsPath)) {
                    return fail();
                }
            } else {
                createFolder(flashVaultPath);
                if (!newVault(genAutoUniqueVaultName(), flashVaultPath) || !save(flashSettingsPath))
                    return fail();
            }
            if (!newVault("Personal Vault", localVaultPath) || !save(localSettingsPath))
                return fail();
            break;
        case RegFlash:
            createFolder(flashVaultPath);
            if (!newVault(genAutoUniqueVaultName(), flashVaultPath) || !save(flashSettingsPath))
                return fail();
            // The program run from this computer reads its list locally, so that folder gets the
            // list too.
            if (!MainWindowState::isRunOnUSB && !save(localSettingsPath))
                return fail();
            break;
        }
    } catch (const QELException &e) {
        // Exceptions from the vault code are shown, and then everything this call made is taken
        // back.
        WizardPrompter::instance()->warning(this, windowTitle(), e.message());
        return fail();
    }
    return true;
}
