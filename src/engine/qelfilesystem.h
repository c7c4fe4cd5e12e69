#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "engine/qelfilesystementry.h"
#include "engine/qelitemcontainer.h"

class QELVault;

// The root of the item tree ("Vaults", class 7): its children are the vaults.
// It also keeps the vault list (vaultList), stored encrypted under the master
// key in filesystem.dat, and copies and moves items between containers.
class QELFileSystem : public QELItemContainer
{
    Q_OBJECT
public:
    static QELFileSystem *getInstance();

    // The vault list, in file order followed by later additions.
    QList<QELFileSystemEntry> vaultList;

    QString GetFullDisplayPath() const override { return QString(); }
    QString GetFullPath() const override { return QString(); }
    int GetClassID() const override { return 7; }
    bool canAddVault() const override { return true; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canDelete() const override { return false; }

    QELItem *addFolder(const QString &name) override;
    QELItem *addFile(const QString &sourcePath) override;
    QELItem *addFile(const QFileInfo &source) override;
    QELItem *addFile() override;
    void renameItem(const QString &oldName, const QString &newName) override;
    // Removes the vault's index file, then destroys the vault item and hands
    // its files' encrypted copies to the background removal.
    void deleteItem(const QString &name) override;

    // ---- The vault list and its file ----
    // 0 written; 1 not written (the previous file stays whole).
    int saveToFile(const QString &path, const QELKey &key);
    int saveToFile(const QString &path, const QList<QELFileSystemEntry> &list, const QELKey &key);
    // The container's result (1 not opened, 2 short or damaged, 3 not a
    // container, 4 wrong key); vaultList is unchanged on any failure.
    int readVaultFile(const QString &path, const QELKey &key);
    int appendFromFile(const QString &path, const QELKey &key);
    int addVaultItem(QELVault *vault);
    int addNewVault(QELVault *vault);
    void renameVaultItem(const QString &oldName, const QString &newName);
    void removeVaultItem(const QString &name);
    int scanVaultType(const QString &path);

    // ---- The vaults as items ----
    int vaultCount() const;
    QStringList getListVault() const;
    QStringList getListVaultName() const;
    // Vault names are unique ignoring case.
    bool vaultNameIsExist(const QString &name) const;
    QString generateVaultName(const QString &name) const;
    bool existingVaultPhysicalPath(const QString &path) const;
    static int getVaultInfo(const QString &path, QUuid &id, QString &name, QELCipher &cipher);
    QELItem *findItemByPath(const QString &path);
    static bool isFileItem(QELItem *item);
    static bool isFolderItem(QELItem *item);
    static bool isVaultItem(QELItem *item);

    // ---- Copying and moving ----
    // Copies carry the encrypted bytes under new ids; the target's same-named
    // child is replaced only after everything was copied. False, with both
    // vaults as they were, when anything fails or the call is refused (a
    // vault or the root as source, a target that is the item, its own
    // container or below it, a target of another key or cipher, a target that
    // takes no item of that kind).
    bool copyItem(const QString &sourcePath, const QString &targetPath);
    // The recursive copy into a target container; returns the new item.
    // Throws what the tree throws; on failure nothing new stays in the target.
    QELItem *copyItem(QELItem *item, QELItemContainer *target);
    // Moves keep the item and its id. Between vaults the encrypted copies are
    // copied first, the item is relinked and the old vault saved, and only
    // then are the old copies removed. False when anything before the relink
    // fails (nothing changed) or the call is refused as for copyItem.
    bool moveItem(const QString &sourcePath, const QString &targetPath);
    // Carries the encrypted copies of an item just moved to another vault:
    // copies every file first and removes the old copies only when all copies
    // succeeded. False (nothing removed, new copies removed) on failure.
    bool movePhysicalFiles(QELItem *item, const QString &oldFolder);

    // Test seam: how an encrypted copy is copied (default FileUtils::copy).
    using FileCopier = std::function<bool(const QString &source, const QString &target)>;
    static void setFileCopier(FileCopier copier);

private:
    QELFileSystem();
    bool refuseTransfer(QELItem *item, QELItemContainer *target) const;
    QELItem *copyInto(QELItem *item, QELItemContainer *target, const QString &name,
                      QList<QPair<QELItem *, QELItem *>> &copied);
    bool copyPhysicalFiles(QELItem *item, const QString &oldFolder, const QString &newFolder,
                           QStringList &made, QStringList &old);
    static bool copyFile(const QString &source, const QString &target);
};
