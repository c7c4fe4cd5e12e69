/*
 * Carries out the load event: installPlugins creates the process-wide record of bundle identifiers
 * on its first call, runs the controller's load through loadBundleAtPath, and logs which way it
 * went.
 */
#include "qelfinderpluginloader.h"

#include "sidebarhost.h"
#include "vqzcscontroller.h"

#include <QHash>
#include <QVariant>

namespace
{
// Kept for the life of the host process, as the loader's record of bundles.
QHash<QString, QVariant> *loadedBundleIdentifiers = nullptr;
} // namespace

void QELFinderPluginLoader::installPlugins()
{
    // The record is created once and never freed, so later calls keep the same table.
    if (!loadedBundleIdentifiers)
        loadedBundleIdentifiers = new QHash<QString, QVariant>();
    const bool loaded = loadBundleAtPath(QString());
    SidebarHost::instance().log(loaded ? QStringLiteral("bundle successfully loaded.")
                                       : QStringLiteral("bundle loading was failed."));
}

bool QELFinderPluginLoader::loadBundleAtPath(const QString &)
{
    // Every result of the controller's load except HostTooOld counts as loaded.
    return VQZCSController::load() != VQZCSController::HostTooOld;
}

bool QELFinderPluginLoader::loadBundle(QObject *)
{
    return true;
}
