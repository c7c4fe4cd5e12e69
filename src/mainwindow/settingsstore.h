#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The settings the main window reads and writes, reached the way the
// application's settings store is used: a file name, the group "Settings",
// value/setValue with bare names, hasValue with full keys, write when dirty.
//
// Until the shared settings store of the core services is part of the build,
// this keeps the values in memory for the run only (nothing reaches a file);
// the main window's code does not change when it is backed by that store.
class SettingsStore
{
public:
    static SettingsStore &instance();

    void setFileName(const QString &name) { m_fileName = name; }
    QString fileName() const { return m_fileName; }
    void beginGroup(const QString &group) { m_groups.append(group); }
    void endGroup()
    {
        if (!m_groups.isEmpty())
            m_groups.removeLast();
    }
    int read() { return 0; }
    int write();
    bool isDirty() const { return m_dirty; }
    // Number of successful writes so far.
    int writeCount() const { return m_writes; }

    QVariant value(const QString &name) const { return m_values.value(makeKey(name)); }
    QVariant value(const QString &name, const QVariant &defaultValue) const;
    void setValue(const QString &name, const QVariant &value);
    bool hasValue(const QString &fullKey) const { return m_values.contains(fullKey); }
    // Forgets every value (tests).
    void clear();

private:
    QString makeKey(const QString &name) const { return m_groups.join(QLatin1Char('/')) + QLatin1Char('/') + name; }

    QMap<QString, QVariant> m_values;
    QStringList m_groups;
    QString m_fileName;
    bool m_dirty = false;
    int m_writes = 0;
};
