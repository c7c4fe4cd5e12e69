#pragma once

#include <QString>

// The balloon behind a licence step's Next: grey until the licence is
// accepted, green after.
class LicenceBalloon
{
public:
    static QString grey() { return QStringLiteral(":/res/grayballon.png"); }
    static QString green() { return QStringLiteral(":/res/greenballon2.png"); }
    // The style sheet with every balloon of the other kind replaced.
    static QString swap(QString styleSheet, bool accepted)
    {
        if (accepted)
            return styleSheet.replace(grey(), green());
        return styleSheet.replace(green(), grey());
    }
};
