// The plug-in's entry from the file manager's load event.
#pragma once

#include <QString>

class QObject;

class QELFinderPluginLoader
{
public:
    // Loads the plug-in's hooks and logs the outcome: "bundle successfully
    // loaded." when they are (or already were) in place, "bundle loading was
    // failed." when the host is too old for them.
    static void installPlugins();
    // Runs the controller's load; false only when the host is too old.
    static bool loadBundleAtPath(const QString &path);
    static bool loadBundle(QObject *bundle);
};
