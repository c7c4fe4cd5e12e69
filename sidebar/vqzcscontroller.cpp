/*
 * Chooses where the sidebar hooks are installed and builds the icon mapping they consult. load
 * puts the replacements on the root, exchanges the draw method on the first cell class it finds,
 * and otherwise hooks NSTextFieldCell's initialize so the exchange happens later. The mapping from
 * target strings to images is shared with the hooks through static state.
 */
#include "vqzcscontroller.h"

#include "plistreader.h"
#include "sidebarexports.h"
#include "sidebarhost.h"
#include "sidebarselectors.h"
#include "srruntime.h"
#include "vqzcscolorfulsidebar.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QHash<QString, QImage> VQZCSController::s_mapping;
bool VQZCSController::s_mappingBuilt = false;
bool VQZCSController::s_initializeHooked = false;

namespace
{

QImage imageForKey(const QString &key)
{
    const SidebarHost &host = SidebarHost::instance();
    if (QDir::isAbsolutePath(key)) {
        QImageReader reader(key);
        const QSize size = reader.size();
        // A file wider or taller than 1024 pixels, or one whose size cannot be read from its
        // header, gives no image; for example, 2048 by 512 is refused.
        if (!size.isValid() || size.width() > 1024 || size.height() > 1024)
            return QImage();
        return reader.read();
    }
    // Four-character keys go to the file-type icon, which is null with the default provider.
    if (key.size() == 4)
        return host.icons().fileTypeIcon(key);
    QImage image = host.icons().namedImage(key);
    if (!image.isNull() && key.contains(QLatin1String("NSMediaBrowserMediaType")))
        image = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

VQZCSController::LoadResult VQZCSController::load()
{
    using namespace SidebarSelectors;
    if (SidebarHost::instance().toolkitVersion() < SidebarHost::MinimumToolkitVersion)
        return HostTooOld;
    // s_mappingBuilt also acts as the installed flag, because both install paths and the
    // initialize hook call setUpIconMappingDict.
    if (s_mappingBuilt)
        return AlreadyInstalled;
    VQZCSColorfulSidebar::attach();

    SRRuntime &rt = SRRuntime::instance();
    if (SRClass *cell = rt.classNamed(QStringLiteral("TSidebarItemCell"))) {
        setUpIconMappingDict();
        SidebarSwizzle::instanceMethod(cell, Draw, NewDraw);
        SidebarSwizzle::instanceMethod(rt.classNamed(QStringLiteral("NSNavFBENode")), SidebarIcon,
                                       NewFBENodeIcon);
        SidebarSwizzle::instanceMethod(rt.classNamed(QStringLiteral("NSNavMediaNode")), SidebarIcon,
                                       NewMediaNodeIcon);
        return InstalledOnCell;
    }
    if (SRClass *cell = rt.classNamed(QStringLiteral("FI_TSidebarItemCell"))) {
        setUpIconMappingDict();
        SidebarSwizzle::instanceMethod(cell, Draw, NewDraw);
        return InstalledOnFICell;
    }
    // The cell class is not there yet: hook the first use of cell classes.
    // Once only: a second exchange would put the original back.
    if (s_initializeHooked)
        return AlreadyDeferred;
    // s_initializeHooked stays false when NSTextFieldCell or its initialize is missing, so a later
    // load tries again.
    s_initializeHooked = SidebarSwizzle::classMethod(
        rt.classNamed(QStringLiteral("NSTextFieldCell")), Initialize, NewInitialize);
    return Deferred;
}

void VQZCSController::setUpIconMappingDict()
{
    s_mapping.clear();
    // This is set before any early return, so a missing or unreadable list still counts as built
    // and leaves an empty mapping.
    s_mappingBuilt = true;
    const QString path =
        SidebarHost::instance().bundlePath() + QStringLiteral("/Contents/Resources/icons.plist");
    if (!QFileInfo::exists(path))
        return;
    QString error;
    const PlistValue list = PlistReader::readFile(path, &error);
    if (list.type != PlistValue::Dict) {
        SidebarHost::instance().log(QStringLiteral("icon list %1 not read: %2").arg(path, error));
        return;
    }
    // keys and items are parallel. Each key names an image source and its array lists the targets
    // that get that image; for example, "/x/a.png" with ["~/Work"] maps <home>/Work to that image.
    for (int i = 0; i < list.keys.size(); ++i) {
        const PlistValue &targets = list.items[i];
        if (targets.type != PlistValue::Array)
            continue;
        const QImage image = imageForKey(list.keys[i]);
        if (image.isNull())
            continue;
        for (const PlistValue &t : targets.items) {
            if (t.type != PlistValue::String || t.text.isEmpty())
                continue;
            QString target = t.text;
            if (target.startsWith(QLatin1Char('~')))
                target = QDir::homePath() + target.mid(1);
            s_mapping.insert(target, image); // a later key wins
        }
    }
}

QImage VQZCSController::mapped(const QString &target)
{
    return target.isEmpty() ? QImage() : s_mapping.value(target);
}

void VQZCSController::resetForHost()
{
    s_mapping.clear();
    s_mappingBuilt = false;
    s_initializeHooked = false;
}
