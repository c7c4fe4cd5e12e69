/*
 * Describes a plug-in bundle from the Contents/Info.plist under its folder and answers string
 * lookups from the parsed dictionary. The constructor is private, so bundleWithPath is the only
 * way to create one. It returns null when initWithPath fails, so every object it returns starts
 * with a non-empty dictionary. The getters read string values only and give an empty string for a
 * key that is missing or not a string.
 */
#include "qelfinderplugin.h"

#include "sidebarhost.h"

#include <QDir>
#include <QFileInfo>

std::unique_ptr<QELFinderPlugin> QELFinderPlugin::bundleWithPath(const QString &path)
{
    // The unique_ptr owns the object, so it is freed when initialisation fails.
    std::unique_ptr<QELFinderPlugin> plugin(new QELFinderPlugin);
    if (!plugin->initWithPath(path))
        return nullptr;
    return plugin;
}

bool QELFinderPlugin::initWithPath(const QString &path)
{
    SidebarHost &host = SidebarHost::instance();
    m_path = path;
    if (path.isEmpty()) {
        host.log(QStringLiteral("Unable to create bundle path string from components: (%1, "
                                "Contents, Info.plist)")
                     .arg(path));
        return false;
    }
    const QString infoPath = QDir(path).filePath(QStringLiteral("Contents/Info.plist"));
    const PlistValue info = PlistReader::readFile(infoPath);
    // An Info.plist that is missing, unreadable, too large or malformed, or whose top value is not
    // a dict, ends here.
    if (info.type != PlistValue::Dict) {
        host.log(QStringLiteral("Unable to create dictionary from bundle at path '%1'").arg(path));
        return false;
    }
    // A dict with no keys is refused as well; this message names infoPath, while the others name
    // the bundle folder.
    if (info.keys.isEmpty()) {
        host.log(QStringLiteral("Warning: Empty dictionary created from bundle at path '%1'")
                     .arg(infoPath));
        return false;
    }
    // m_info is set only after the dictionary has passed both checks.
    m_info = info;
    return true;
}

QString QELFinderPlugin::bundleIdentifier() const
{
    return m_info.string(QStringLiteral("CFBundleIdentifier"));
}

QString QELFinderPlugin::objectForInfoDictionaryKey(const QString &key) const
{
    return m_info.string(key);
}

QString QELFinderPlugin::_dt_info() const
{
    return m_info.string(QStringLiteral("CFBundleGetInfoString"));
}

QString QELFinderPlugin::_dt_version() const
{
    return m_info.string(QStringLiteral("CFBundleShortVersionString"));
}

QString QELFinderPlugin::_dt_bundleVersion() const
{
    return m_info.string(QStringLiteral("CFBundleVersion"));
}

QString QELFinderPlugin::_dt_name() const
{
    const QString name = m_info.string(QStringLiteral("CFBundleName"));
    // An empty or missing CFBundleName falls back to the path's last component, so "/x/Foo.bundle"
    // gives "Foo.bundle".
    return name.isEmpty() ? QFileInfo(m_path).fileName() : name;
}
