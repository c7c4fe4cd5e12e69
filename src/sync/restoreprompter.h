#pragma once

#include <QString>

// What a restore asks of the window that runs it. The restore wizard
// answers with a folder chooser; tests answer from a script.
class RestorePrompter
{
public:
    virtual ~RestorePrompter() = default;
    // The folder to restore an unlisted vault into; empty when the user
    // cancelled.
    virtual QString chooseFolder(const QString &caption) = 0;
};
