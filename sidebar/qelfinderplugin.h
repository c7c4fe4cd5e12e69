// Information about a bundle on disk, read from its Contents/Info.plist.
#pragma once

#include "plistreader.h"

#include <QString>

#include <memory>

class QELFinderPlugin
{
public:
    // Null (with the reason logged) when the bundle's information cannot be read
    // or is empty.
    static std::unique_ptr<QELFinderPlugin> bundleWithPath(const QString &path);

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    const PlistValue &info() const { return m_info; }
    void setInfo(const PlistValue &info) { m_info = info; }

    QString bundleIdentifier() const;
    QString objectForInfoDictionaryKey(const QString &key) const;
    QString _dt_info() const;
    QString _dt_version() const;
    QString _dt_bundleVersion() const;
    // CFBundleName, else the last component of the path.
    QString _dt_name() const;

private:
    QELFinderPlugin() = default;
    bool initWithPath(const QString &path);

    QString m_path;
    PlistValue m_info;
};
