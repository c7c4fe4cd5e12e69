#pragma once

#include <QString>
#include <QStringList>

class BrowserHost;

// Drops onto a folder of the local disk, for every view that shows local
// folders: local files and folders copied (or moved) into it, and vault
// items decrypted (or moved out of their vault) into it. The host runs the
// transfers, asks the questions and shows the progress.
class LocalDrop
{
public:
    // Copies the local paths into the folder. A move removes a source only
    // when its copy is complete (hidden entries included) and the user
    // agreed. Paths that are the folder, hold it or already lie in it are
    // skipped.
    static void dropFiles(BrowserHost *host, const QStringList &paths, const QString &folder,
                          bool move);
    // Decrypts the vault items (full paths) into the folder. A move deletes
    // from its vault only an item that was written out completely, after the
    // user agreed. False when no item was found.
    static bool dropItems(BrowserHost *host, const QStringList &itemPaths, const QString &folder,
                          bool move);
    // Whether everything below 'source' (hidden entries included) is present
    // at 'copy', files with their size.
    static bool copiedCompletely(const QString &source, const QString &copy);
};
