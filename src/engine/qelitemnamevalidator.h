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
    // control character. Applied to every name read from an index.
    static bool isSafeName(const QString &name);
};
