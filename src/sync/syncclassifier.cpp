/*
 * Classifies every relative path of one peer in three passes over private copies of the vault
 * snapshot, the disk snapshot and the state. First, disk names that collide in letter case are
 * dropped, with everything below them, on both sides. Vault and disk names equal but for case
 * become renames or are dropped, and the copies are rekeyed to one spelling. Next, each vault path
 * is matched against the disk copy and matches are erased, so the disk loop only sees disk-only
 * paths. Last, deletions of folders above anything copied or in conflict are withdrawn.
 */
#include "sync/syncclassifier.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

#include "core/qellogger.h"

namespace
{
QString text(const char *t)
{
    return QCoreApplication::translate("QELSync", t);
}

QString fold(const QString &path)
{
    return path.toCaseFolded();
}

// Every proper ancestor of a relative path ("A/B/c" gives "A", "A/B").
void addAncestors(const QString &path, QSet<QString> *out)
{
    // A leading slash gives index 0 and ends the loop, so "/x" adds nothing.
    int at = path.indexOf(QLatin1Char('/'));
    while (at > 0) {
        out->insert(path.left(at));
        at = path.indexOf(QLatin1Char('/'), at + 1);
    }
}

// True when the case-folded path or any of its ancestors is in folded, which must hold case-folded
// paths. With folded holding "docs", "Docs/a.txt" matches.
bool hasFoldedAncestorIn(const QString &path, const QSet<QString> &folded)
{
    const QString f = fold(path);
    if (folded.contains(f))
        return true;
    int at = f.indexOf(QLatin1Char('/'));
    while (at > 0) {
        if (folded.contains(f.left(at)))
            return true;
        at = f.indexOf(QLatin1Char('/'), at + 1);
    }
    return false;
}

// Moves `from` and everything below it to `to` in a map keyed by path.
template <typename Map> void rekey(Map &map, const QString &from, const QString &to)
{
    // The trailing slash keeps "Docs" from moving "Docsx". Keys are gathered first because the map
    // is changed afterwards. Moving "Docs" to "docs" turns "Docs/a.txt" into "docs/a.txt".
    const QString below = from + QLatin1Char('/');
    QList<QString> keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key() == from || it.key().startsWith(below))
            keys.append(it.key());
    }
    for (const QString &k : keys) {
        auto value = map.take(k);
        const QString moved = to + k.mid(from.length());
        map.insert(moved, value);
    }
}

// rekey changes only the keys, so each entry's own path is set back to its key.
void setPath(QELSnapshot &map)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        it->path = it.key();
}

// In the comparisons below, 0 means no recorded time, whether the path is absent or was recorded
// as 0.
quint32 recorded(const QHash<QString, int> &state, const QString &path)
{
    return quint32(state.value(path, 0));
}
} // namespace

SyncChanges SyncClassifier::classify(const QELSnapshot &vaultIn, const QELSnapshot &diskIn,
                                     const QHash<QString, int> &stateIn)
{
    SyncChanges c;
    QELSnapshot V = vaultIn;
    QELSnapshot D = diskIn;
    QHash<QString, int> S = stateIn;

    // ---- Letter case ------------------------------------------------------
    QHash<QString, QStringList> diskFolded;
    for (auto it = D.cbegin(); it != D.cend(); ++it)
        diskFolded[fold(it.key())].append(it.key());
    QSet<QString> collisions; // folded paths of disk names that collide
    bool anyTwin = false;
    for (auto it = diskFolded.cbegin(); it != diskFolded.cend(); ++it) {
        if (it->size() > 1)
            collisions.insert(it.key());
    }
    // The colliding names and everything below them leave both snapshots. Only the colliding names
    // are reported, but the state of every dropped path is kept. diskFolded is rebuilt so the
    // pairing sees the reduced disk.
    if (!collisions.isEmpty()) {
        QStringList dropped;
        for (auto it = D.cbegin(); it != D.cend(); ++it) {
            if (hasFoldedAncestorIn(it.key(), collisions))
                dropped.append(it.key());
        }
        std::sort(dropped.begin(), dropped.end());
        for (const QString &p : dropped) {
            if (collisions.contains(fold(p)))
                c.skipped.append(
                    text("%1: another name on the disk differs from it only in letter case; "
                         "neither was synchronized")
                        .arg(p));
            D.remove(p);
        }
        QStringList vaultDropped;
        for (auto it = V.cbegin(); it != V.cend(); ++it) {
            if (hasFoldedAncestorIn(it.key(), collisions))
                vaultDropped.append(it.key());
        }
        for (const QString &p : vaultDropped)
            V.remove(p);
        for (const QString &p : dropped + vaultDropped)
            c.keepState.insert(p);
        diskFolded.clear();
        for (auto it = D.cbegin(); it != D.cend(); ++it)
            diskFolded[fold(it.key())].append(it.key());
    }

    // Pairs of one vault name and one disk name equal but for letter case,
    // shortest first so that a folder's rename comes before its contents'.
    QStringList vaultKeys = V.keys();
    std::sort(vaultKeys.begin(), vaultKeys.end(),
              [](const QString &a, const QString &b) { return a.length() < b.length(); });
    for (const QString &original : vaultKeys) {
        // Renames made so far may have moved this path.
        QString p = original;
        for (const SyncChanges::Rename &r : qAsConst(c.renames)) {
            if (r.inVault && (p == r.from || p.startsWith(r.from + QLatin1Char('/'))))
                p = r.to + p.mid(r.from.length());
        }
        // Skipped when an earlier step removed it or when the disk has the same spelling.
        if (!V.contains(p) || D.contains(p))
            continue;
        const QStringList twins = diskFolded.value(fold(p));
        // No disk twin, or more than one, leaves nothing to pair.
        if (twins.size() != 1 || twins.first() == p)
            continue;
        anyTwin = true;
        const QString q = twins.first();
        const bool pKnown = S.contains(p);
        const bool qKnown = S.contains(q);
        // The state holds the spelling of the last run, so the side that still has it did not
        // rename. With "Photos" in the state and the vault, and "photos" on disk, the vault item
        // is renamed to "photos".
        if (pKnown && !qKnown) {
            // Renamed on the disk: the vault item follows.
            c.renames.append({p, q, true});
            rekey(V, p, q);
            rekey(S, p, q);
        } else if (qKnown && !pKnown) {
            // Renamed in the vault: the disk entry follows.
            c.renames.append({q, p, false});
            rekey(D, q, p);
            rekey(S, q, p);
            // Keep the folded index of the disk in step.
            diskFolded.clear();
            for (auto it = D.cbegin(); it != D.cend(); ++it)
                diskFolded[fold(it.key())].append(it.key());
        } else {
            c.skipped.append(text("%1 in the vault and %2 on the disk differ only in letter "
                                  "case; neither was synchronized")
                                 .arg(p, q));
            c.keepState.insert(p);
            c.keepState.insert(q);
            V.remove(p);
            D.remove(q);
        }
    }
    if (anyTwin) {
        setPath(V);
        setPath(D);
    }

    // ---- The decision table -----------------------------------------------
    for (auto it = V.cbegin(); it != V.cend(); ++it) {
        const QELFolderEntry &v = it.value();
        // Erasing the match here leaves D with only disk-only paths for the second loop.
        auto dit = D.find(it.key());
        if (dit != D.end()) {
            const QELFolderEntry d = dit.value();
            D.erase(dit);
            if (d.isLink || v.isDir || d.isDir)
                continue;
            const qint64 tv = v.seconds();
            const qint64 td = d.seconds();
            if (tv == td)
                continue;
            const quint32 t = recorded(S, it.key());
            bool toVault = td > tv;
            // With a recorded time t, a side changed when its time differs from t. With t=100,
            // vault 100 and disk 150 copy to the vault; vault 120 and disk 150 make a conflict
            // weighing both sizes.
            if (t != 0) {
                const bool vaultChanged = tv != qint64(t);
                const bool diskChanged = td != qint64(t);
                if (vaultChanged && diskChanged) {
                    c.conflicts.append({v, d, td > tv});
                    c.totalWeight += d.size + v.size;
                    continue;
                }
                toVault = diskChanged;
            }
            if (toVault) {
                QELLOG(Debug) << it.key() << "newer on disk"
                              << "v=" << v.lastModified.toString(Qt::TextDate)
                              << "d=" << d.lastModified.toString(Qt::TextDate);
                c.toVault.insert(it.key(), d);
            } else {
                QELLOG(Debug) << it.key() << "newer in vault"
                              << "v=" << v.lastModified.toString(Qt::TextDate)
                              << "d=" << d.lastModified.toString(Qt::TextDate);
                c.toDisk.insert(it.key(), d);
            }
            c.totalWeight += d.size;
            continue;
        }
        // A path the state lists but the disk lacks was deleted on the disk, so it goes from the
        // vault. The exception is a vault file whose time moved away from the recorded one. A
        // folder in this case is always deleted, and an unlisted path is new.
        if (S.contains(it.key())) {
            const quint32 t = recorded(S, it.key());
            if (!v.isDir && t != 0 && v.seconds() != qint64(t))
                c.toDisk.insert(it.key(), v); // edited since: copied back
            else
                c.delFromVault.insert(it.key(), v);
        } else {
            c.toDisk.insert(it.key(), v);
        }
        c.totalWeight += v.size;
    }
    for (auto it = D.cbegin(); it != D.cend(); ++it) {
        const QELFolderEntry &d = it.value();
        // Disk links are neither copied nor deleted.
        if (d.isLink)
            continue;
        if (S.contains(it.key())) {
            const quint32 t = recorded(S, it.key());
            if (!d.isDir && t != 0 && d.seconds() != qint64(t))
                c.toVault.insert(it.key(), d);
            else
                c.delFromDisk.insert(it.key(), d);
        } else {
            c.toVault.insert(it.key(), d);
        }
        c.totalWeight += d.size;
    }

    // ---- No folder goes while something below it is copied -----------------
    if (!c.delFromVault.isEmpty() || !c.delFromDisk.isEmpty()) {
        QSet<QString> kept;
        for (auto it = c.toVault.cbegin(); it != c.toVault.cend(); ++it)
            addAncestors(it.key(), &kept);
        for (auto it = c.toDisk.cbegin(); it != c.toDisk.cend(); ++it)
            addAncestors(it.key(), &kept);
        for (const SyncChanges::Conflict &k : qAsConst(c.conflicts))
            addAncestors(k.vault.path, &kept);
        for (const QString &p : kept) {
            if (c.delFromVault.contains(p)) {
                c.totalWeight -= c.delFromVault.value(p).size;
                c.delFromVault.remove(p);
                c.keepState.insert(p);
            }
            if (c.delFromDisk.contains(p)) {
                c.totalWeight -= c.delFromDisk.value(p).size;
                c.delFromDisk.remove(p);
                c.keepState.insert(p);
            }
        }
    }
    return c;
}
