/*
 * Checks item names at three levels of strictness. isPathComponent accepts what a stored index may
 * hold, isSafeName also refuses control characters, and validate adds a set of characters the
 * regular expression forbids.
 */
#include "engine/qelitemnamevalidator.h"

#include <QRegExp>
#include <QRegExpValidator>

bool QELItemNameValidator::isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // Rejects code points below 0x20, DEL (0x7f) and the separator.
        if (u < 0x20 || u == 0x7f || u == '/')
            return false;
    }
    return true;
}

bool QELItemNameValidator::isPathComponent(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool QELItemNameValidator::validate(const QString &name)
{
    if (name.isEmpty())
        return false;
    // A validator of its own per call: regular expressions keep match state.
    QRegExpValidator v(QRegExp(QStringLiteral("[^/\\:*?\"<>|]+$")));
    // validate takes a non-const string, so a copy is passed. Only Acceptable counts; an
    // Intermediate result is refused.
    QString copy = name;
    int pos = 0;
    if (v.validate(copy, pos) != QValidator::Acceptable)
        return false;
    return isSafeName(name);
}
