#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "sync/qelfolderentry.h"

// The outcome of classifying one peer: what to copy each way, what to hand
// over for deletion, the letter-case renames to carry out first, the
// conflicts that keep both copies, and the paths that are left alone and
// reported.
struct SyncChanges {
    QELSnapshot toVault;
    QELSnapshot toDisk;
    QELSnapshot delFromVault;
    QELSnapshot delFromDisk;
    qint64 totalWeight = 0;

    // A path whose name changed only in letter case on one side: the other
    // side's item is renamed from `from` to `to` before anything else.
    struct Rename {
        QString from;
        QString to;
        bool inVault; // true: rename the vault item; false: the disk entry
    };
    QList<Rename> renames;

    // A file edited on both sides since the last run. The side with the
    // older time keeps its content under a conflict name, on both sides;
    // the newer one keeps the name.
    struct Conflict {
        QELFolderEntry vault;
        QELFolderEntry disk;
        bool diskNewer = false;
    };
    QList<Conflict> conflicts;

    // Paths left alone this run, with the reason (shown to the user).
    QStringList skipped;
    // Paths whose state record is carried over unchanged (left alone).
    QSet<QString> keepState;

    int count() const
    {
        return toVault.size() + toDisk.size() + delFromVault.size() + delFromDisk.size() +
               renames.size() + conflicts.size();
    }
};
