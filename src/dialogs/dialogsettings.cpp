#include "dialogs/dialogsettings.h"

#if __has_include("core/qelsettings.h")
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

#else
// Until the settings store is part of the build the values live in memory.
#include <QMap>

namespace {
QMap<QString, QVariant> &memoryValues()
{
    static QMap<QString, QVariant> values;
    return values;
}
} // namespace

QVariant DialogSettings::value(const QString &group, const QString &name,
                               const QVariant &defaultValue)
{
    return memoryValues().value(group + QLatin1Char('/') + name, defaultValue);
}

void DialogSettings::store(const QString &group, const QString &name, const QVariant &value)
{
    memoryValues().insert(group + QLatin1Char('/') + name, value);
}
#endif
