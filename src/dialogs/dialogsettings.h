#pragma once
// The few settings the dialogs keep (group "Settings": DoNotAsk, Vkey), read
// and written through the application's shared settings store.

#include <QString>
#include <QVariant>

class DialogSettings
{
public:
    // The value stored under group/name, or the default when none is stored.
    static QVariant value(const QString &group, const QString &name,
                          const QVariant &defaultValue = QVariant());
    // Stores the value and writes the settings file at once.
    static void store(const QString &group, const QString &name, const QVariant &value);
};
