/*
 * Keeps every value in one function-local static map; a key is the open groups joined by '/' plus
 * the name, setValue marks the store dirty only on a real change, and write just clears that flag
 * and counts.
 */
#include "mainwindow/settingsstore.h"

SettingsStore &SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

int SettingsStore::write()
{
    m_dirty = false;
    ++m_writes;
    return 0;
}

QVariant SettingsStore::value(const QString &name, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(makeKey(name));
    return it == m_values.constEnd() ? defaultValue : it.value();
}

void SettingsStore::setValue(const QString &name, const QVariant &value)
{
    const QString key = makeKey(name);
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd() && it.value() == value)
        return;
    m_values.insert(key, value);
    m_dirty = true;
}

void SettingsStore::clear()
{
    m_values.clear();
    m_dirty = false;
    m_writes = 0;
}
