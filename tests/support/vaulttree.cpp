/*
 * Builds engine vaults for tests and reads them back. makeVault registers a new vault in the
 * shared file system, and reloadVault saves one and opens its folder again as a second object.
 * vaultBytes walks the item tree depth first and reads each file through the engine into a map
 * keyed by relative path.
 */
#include "support/vaulttree.h"

#include <QDir>

#include "engine/qelfile.h"
#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"

namespace TestSupport {

QELVault *makeVault(const QString &folder, const QELKey &key)
{
    QDir().mkpath(folder);
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("V", folder, QELCipherAES256, key));
    // The timer is stopped so no heartbeat work runs during a test. setLoaded marks the vault
    // usable without loading it from disk.
    v->heartbeatTimer()->stop();
    v->setLoaded(true);
    return v;
}

QELVault *reloadVault(QELVault *vault)
{
    // A nonzero save result counts as failure. The original vault stays registered either way.
    if (vault->save() != 0)
        return nullptr;
    auto *v = static_cast<QELVault *>(QELFileSystem::getInstance()->addVault(
        "V", vault->getFullPhysicalVaultPath(), vault->cipher, vault->key));
    v->heartbeatTimer()->stop();
    if (v->load() != 0)
        return nullptr;
    v->setLoaded(true);
    return v;
}

static void collect(QELItemContainer *c, const QString &prefix, QMap<QString, QByteArray> *out)
{
    for (int i = 0; i < c->getItemCount(); ++i) {
        QELItem *item = c->getItemAt(i);
        const QString path = prefix + item->GetName();
        // An item with class ID 1 is read as a file. Any other item is treated as a container and
        // recursed into.
        if (item->GetClassID() == 1) {
            auto *f = static_cast<QELFile *>(item);
            QByteArray bytes;
            // Empty files are never opened and keep an empty array.
            if (item->GetOriginalSize() > 0 && f->open(QIODevice::ReadOnly)) {
                bytes.resize(int(item->GetOriginalSize()));
                f->seek(0);
                const qint64 n = f->read(bytes.data(), unsigned(bytes.size()));
                // The array is cut to what read returned. A negative result leaves it empty.
                bytes.resize(int(qMax<qint64>(0, n)));
                f->close();
            }
            out->insert(path, bytes);
        } else {
            // A folder "d" holding a file "f" gives the keys "d/" and then "d/f".
            out->insert(path + QLatin1Char('/'), QByteArray());
            collect(static_cast<QELItemContainer *>(item), path + QLatin1Char('/'), out);
        }
    }
}

QMap<QString, QByteArray> vaultBytes(QELVault *vault)
{
    QMap<QString, QByteArray> out;
    collect(vault, QString(), &out);
    return out;
}

} // namespace TestSupport
