#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The application's persistent settings: one flat map from full keys
// ("Settings/Language") to values, kept in memory and saved whole to one file
// (config.dat). One shared instance serves the GUI thread; it has no lock.
//
// The file is a bare QDataStream (version Qt_5_4, big-endian) of the map,
// written from the last key to the first, with no header.
class QELSettings
{
public:
    QELSettings();
    ~QELSettings();

    static QELSettings *getInstance();

    void setFileName(const QString &name);

    void beginGroup(const QString &group);
    void endGroup();

    // An equal value (variant equality) already stored changes nothing and
    // leaves the store clean.
    void setValue(const QString &name, const QVariant &value);
    // The name is qualified by the open groups; with none open the key is
    // "/" followed by the name.
    QVariant value(const QString &name) const;
    QVariant value(const QString &name, const QVariant &defaultValue) const;

    // Full keys, no group prefix, in the shared instance.
    static QVariant getValue(const QString &fullKey);
    static QVariant getValue(const QString &fullKey, const QVariant &defaultValue);
    bool hasValue(const QString &fullKey) const;

    bool isDirty() const;

    // Replaces the values by the file's content. 0 when the file was read or
    // does not exist (empty settings); 1 when it cannot be opened or is
    // damaged or truncated, and the settings are then empty, never partial.
    // A damaged file is moved aside to "<file>.damaged", a file of default
    // (no) settings takes its place, and the log says so.
    int read();
    // Saves the values through a temporary file that replaces the old one
    // only when everything was written and synced: 0, or 1 with the old file
    // untouched and the store still dirty. The file is the user's alone
    // (0600). A value of a type read() does not take is left out and logged.
    int write();

    // The file's reader: only the value types the settings use, every count
    // checked against the bytes left. False for anything else.
    static bool parse(const QByteArray &bytes, QMap<QString, QVariant> *values);

private:
    Q_DISABLE_COPY(QELSettings)
    QString makekey(const QString &name) const;
    void logValues() const;
    void keepDamagedFile();

    QMap<QString, QVariant> values;
    QStringList groups;
    QString fileName;
    bool dirty = false;
};
