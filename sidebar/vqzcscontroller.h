// Decides which of the host's sidebar methods are replaced, and holds the icon
// mapping read from the bundle's optional icon list.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

class VQZCSController
{
public:
    enum LoadResult {
        HostTooOld,       // nothing installed
        AlreadyInstalled, // an earlier load installed the hooks
        InstalledOnCell,  // the sidebar cell class was hooked
        InstalledOnFICell,
        Deferred, // waits for the cell class's first use
        AlreadyDeferred,
    };

    // Installs the hooks once; later calls change nothing.
    static LoadResult load();

    // Builds the mapping from Contents/Resources/icons.plist of the bundle:
    // an empty mapping when there is no list or it cannot be read.
    static void setUpIconMappingDict();
    static bool hasMapping() { return s_mappingBuilt; }
    // The image mapped to a target (a full path, an absolute URL or a name).
    static QImage mapped(const QString &target);
    static int mappingSize() { return s_mapping.size(); }

    // Forgets the mapping and the deferred hook: a test host that starts over.
    static void resetForHost();

private:
    static QHash<QString, QImage> s_mapping;
    static bool s_mappingBuilt;
    static bool s_initializeHooked;
};
