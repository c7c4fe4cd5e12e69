/*
 * Reads and writes single keys of a named group in the shared settings instance. Each call opens
 * the group and closes it again before returning, so no call leaves a group open for later
 * callers.
 */
#include "dialogs/dialogsettings.h"

#include "core/qelsettings.h"

QVariant DialogSettings::value(const QString &group, const QString &name,
                               const QVariant &defaultValue)
{
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(group);
    const QVariant v = settings->value(name, defaultValue);
    settings->endGroup();
    return v;
}

void DialogSettings::store(const QString &group, const QString &name, const QVariant &value)
{
    QELSettings *settings = QELSettings::getInstance();
    settings->beginGroup(group);
    settings->setValue(name, value);
    settings->endGroup();
    settings->write();
}
