#pragma once

#include <QHash>
#include <QString>

#include "sync/qelfolderentry.h"
#include "sync/syncchanges.h"

// Decides, for one peer, what a run has to do with every relative path,
// from the vault snapshot, the disk snapshot and the state of the last run.
// Pure: it reads its inputs and changes nothing.
//
// The rules, per path:
// - a file on both sides with the same time (whole seconds): nothing;
// - a file on both sides with different times: the side that changed since
//   the recorded time is copied over the other; when both changed, a
//   conflict that keeps both; with no recorded time the newer one wins;
// - a folder on both sides, a file against a folder, or a symbolic link on
//   the disk: nothing;
// - present on one side only: new (copied to the other side) when the state
//   does not list it; deleted on the other side when it does, unless the
//   surviving file changed since the recorded time, which is copied back.
// Names that differ only in letter case are paired as a rename when the
// state tells which side renamed; two disk names that differ only in letter
// case, and pairs the state cannot explain, are left alone and reported.
// A folder is never handed over for deletion while something below it is
// copied.
class SyncClassifier
{
public:
    static SyncChanges classify(const QELSnapshot &vault, const QELSnapshot &disk,
                                const QHash<QString, int> &state);
};
