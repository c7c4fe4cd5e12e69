#pragma once

#include <QString>

// What carrying out a run's deletions needs of the window: the question
// asked per path. The progress dialog answers it with its message box;
// tests answer it from a script.
class SyncPrompter
{
public:
    struct Answer {
        bool remove = false;   // "Delete"; anything else keeps the entry
        bool remember = false; // apply this answer to the rest of the list
    };

    virtual ~SyncPrompter() = default;
    // fromVault: the path is a vault path, else a disk path.
    virtual Answer askDeletion(const QString &path, bool fromVault) = 0;
    // True once nothing more may be deleted (the application locked): the
    // rest of the hand-over is kept, remembered answers included.
    virtual bool isStopped() const { return false; }
};
