#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QELVault;
class SyncPrompter;

// Carries out the deletions that a run handed over for one peer, on the
// interface thread: each path is asked about (or takes the remembered
// answer of its list) and removed only when the answer is to delete.
//
// Only what the run listed goes: a file is removed, a symbolic link is
// removed as a link, and a folder only when it is empty by then, so hidden
// files and whatever was added since the run's snapshot survive.
class SyncDeletion
{
public:
    struct Result {
        int deleted = 0;
        int kept = 0;
        QStringList failures;
    };

    explicit SyncDeletion(SyncPrompter *prompter) : m_prompter(prompter) {}

    // progress receives each path's share of the total size in percent.
    Result carryOut(QELVault *vault, qint64 totalSize, const QStringList &fromVault,
                    const QStringList &fromDisk, const std::function<void(int)> &progress = {});

    enum Outcome { Removed, KeptNotEmpty, Missing, Failed };
    static Outcome removeVaultEntry(QELVault *vault, const QString &path);
    static Outcome removeDiskEntry(const QString &path);

private:
    SyncPrompter *m_prompter;
};
