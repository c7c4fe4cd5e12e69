#pragma once
// Vaults for drive and engine tests: made in a folder, saved, loaded again
// from disk, and read whole (tree and decrypted bytes).

#include <QMap>
#include <QString>

#include "engine/qelkey.h"

class QELVault;

namespace TestSupport {

// A new, loaded vault named "V" over a folder (made when missing), in the
// vault list, with its heartbeat stopped.
QELVault *makeVault(const QString &folder, const QELKey &key);
// Saves the vault's index, then loads the folder again into a second vault
// object (in the vault list too). Null when saving or loading failed.
QELVault *reloadVault(QELVault *vault);
// Every item below a container: folders as "path/" with empty bytes, files as
// "path" with their decrypted content (read-only: no date changes).
QMap<QString, QByteArray> vaultBytes(QELVault *vault);

} // namespace TestSupport
