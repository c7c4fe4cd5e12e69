#pragma once

#include <QString>
#include <QStringList>

// Removes a deleted vault from its folder on disk: only the files the vault
// itself keeps there (its index, version, key and synchronisation files, its
// icon and the encrypted copies in their two-letter subfolders), then the
// subfolders and the folder itself when nothing else is left in them. Other
// files in the folder, of the user or of another program, stay.
class VaultFolderRemoval
{
public:
    // Why the folder must not be touched at all: an empty path, the file
    // system root, the home folder or the root of a mounted volume. Empty
    // when it may be cleaned.
    static QString refusal(const QString &folder, const QString &homeFolder,
                           const QStringList &mountPoints);
    // Whether a path relative to the vault folder names one of the vault's
    // own files.
    static bool isVaultFile(const QString &relativePath);
    // Removes the vault's own files. True when the folder is gone; false
    // when it was refused or something (foreign or not removable) stays.
    static bool remove(const QString &folder, const QString &homeFolder,
                       const QStringList &mountPoints, QStringList *left = nullptr);
};
