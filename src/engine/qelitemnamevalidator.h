#pragma once

#include <QString>

// Checks item names.
class QELItemNameValidator
{
public:
    // False for an empty name, a name holding one of / : * ? " < > |, a name
    // that is "." or "..", or one holding a control character.
    static bool validate(const QString &name);
    // The part of the check that keeps a name from becoming something else
    // than one path component: not empty, not "." or "..", no "/" and no
    // control character. Applied to names the engine is given.
    static bool isSafeName(const QString &name);
    // What a name read from an index must be to stand for one path component:
    // not empty, not "." or "..", no "/" and no NUL. Other control characters
    // (a tab) are valid in file names that were added before.
    static bool isPathComponent(const QString &name);
};
