/*
 * Supplies the replacement methods that swap sidebar images: a cell draw hook, a class initialize
 * hook that installs the draw hook when the cell class first initializes, and two node icon hooks.
 * A replacement only runs after an exchange, and the host's original implementation then sits
 * under the new selector, so sending that selector from inside a hook reaches the original. Images
 * come from the controller's mapping first, then from the icon provider, then from the host's own
 * objects.
 */
#include "vqzcscolorfulsidebar.h"

#include "markerimagecache.h"
#include "sidebarexports.h"
#include "sidebarhost.h"
#include "sidebarselectors.h"
#include "srobject.h"
#include "srruntime.h"
#include "vqzcscontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QRectF>
#include <QUrl>

using namespace SidebarSelectors;

namespace
{

const QString UrlAttribute = QStringLiteral("AXURL");

QImage imageOf(const QVariant &v)
{
    return v.canConvert<QImage>() ? v.value<QImage>() : QImage();
}

// The node behind a sidebar cell, through the host's node classes; null when
// any step is missing.
SRObject *nodeOfCell(SRObject *cell)
{
    SRClass *finode = SRRuntime::instance().classNamed(QStringLiteral("FINode"));
    SRClass *cellClass = cell->isa();
    if (!finode || !finode->classMethod(QStringLiteral("nodeFromNodeRef:")) ||
        !cellClass->classMethod(QStringLiteral("nodeForItem:")))
        return nullptr;
    const QVariant ref =
        cellClass->sendClass(QStringLiteral("nodeForItem:"), {QVariant::fromValue(cell)});
    if (!ref.isValid())
        return nullptr;
    return srObject(finode->sendClass(QStringLiteral("nodeFromNodeRef:"), {ref}));
}

void setCellImage(SRObject *cell, const QImage &image)
{
    // A cell without an _imageCell object keeps its current image.
    if (SRObject *imageCell = srObject(cell->ivar(QStringLiteral("_imageCell"))))
        imageCell->send(QStringLiteral("setImage:"), {image});
}

QImage workspaceIcon(const QString &path)
{
    return SidebarHost::instance().icons().workspaceIcon(path);
}

// The image an item drawn through the accessibility attributes gets, or none.
QImage accessibilityImage(SRObject *cell, const QRectF &frame)
{
    // An empty image rectangle means the cell draws no image, so no look-up is made.
    const QVariant rect = cell->send(QStringLiteral("imageRectForBounds:"), {frame});
    if (!rect.isValid() || rect.toRectF().isEmpty())
        return QImage();
    if (!cell->respondsTo(QStringLiteral("accessibilityAttributeNames")) ||
        !cell->send(QStringLiteral("accessibilityAttributeNames"))
             .toStringList()
             .contains(UrlAttribute))
        return QImage();
    const QUrl url =
        cell->send(QStringLiteral("accessibilityAttributeValue:"), {UrlAttribute}).toUrl();
    const bool hasName = cell->respondsTo(QStringLiteral("name"));
    const QString name = hasName ? cell->send(QStringLiteral("name")).toString() : QString();

    QImage image;
    // For local files the order is the mapped full path, then the mapped name, then the theme icon
    // of the path. Other URLs try their encoded string, and the name is tried again below in both
    // cases.
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        image = VQZCSController::mapped(path);
        if (image.isNull() && hasName)
            image = VQZCSController::mapped(name);
        if (image.isNull())
            image = workspaceIcon(path);
    } else {
        image = VQZCSController::mapped(url.toString(QUrl::FullyEncoded));
    }
    if (image.isNull() && hasName)
        image = VQZCSController::mapped(name);
    // Falls back to the cell's own image. A mapped image under the source image's name wins;
    // otherwise the own image is kept only when the source has one representation or gives no
    // count. For example, a "representations" text of "2" leaves the image null.
    if (image.isNull() && cell->respondsTo(QStringLiteral("image"))) {
        const QImage own = imageOf(cell->send(QStringLiteral("image")));
        const QImage candidate = cell->respondsTo(QStringLiteral("sourceImage"))
                                     ? imageOf(cell->send(QStringLiteral("sourceImage")))
                                     : own;
        if (!candidate.text(QStringLiteral("name")).isEmpty())
            image = VQZCSController::mapped(candidate.text(QStringLiteral("name")));
        const QString reps = candidate.text(QStringLiteral("representations"));
        if (image.isNull() && !candidate.isNull() && (reps.isEmpty() || reps.toInt() == 1))
            image = own;
    }
    // Last resort: the node's alternative icon representation, asked for with options 0.
    if (image.isNull()) {
        SRObject *node = nodeOfCell(cell);
        const QString alt = QStringLiteral("createAlternativeIconRepresentationWithOptions:");
        if (node && node->respondsTo(alt))
            image = imageOf(node->send(alt, {0}));
    }
    return image;
}

QVariant drawHook(const SRReceiver &self, const QVariantList &args)
{
    SRObject *cell = self.object;
    if (!cell)
        return QVariant();
    // An empty argument list gives an invalid variant here, so frame becomes a null QRectF.
    const QRectF frame = args.value(0).toRectF();
    SRObject *node = nodeOfCell(cell);
    if (node && node->respondsTo(QStringLiteral("previewItemURL"))) {
        // Node route: only vault drives change, to the drive's own image.
        const QString path = node->send(QStringLiteral("previewItemURL")).toUrl().toLocalFile();
        // Only a folder under the mount base that holds the marker file qualifies. The marker file
        // itself is read through the cache as the drive image and scaled to 18 by 18, ignoring its
        // aspect ratio.
        if (VQZCSColorfulSidebar::shouldAddIcon(path)) {
            const QImage drive = MarkerImageCache::instance().image(
                QDir(path).filePath(QLatin1String(VQZCSColorfulSidebar::MarkerName)));
            if (!drive.isNull())
                setCellImage(cell, drive.scaled(VQZCSColorfulSidebar::DriveIconSize,
                                                VQZCSColorfulSidebar::DriveIconSize,
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    } else {
        const QImage image = accessibilityImage(cell, frame);
        if (!image.isNull())
            setCellImage(cell, image);
    }
    // The host's own drawing, now under the replacement's selector.
    return cell->send(NewDraw, args);
}

QVariant initializeHook(const SRReceiver &self, const QVariantList &args)
{
    SRClass *cls = self.cls;
    // The hook sees initialize for NSTextFieldCell and its subclasses. Only FI_TSidebarItemCell
    // acts on it, and only while no mapping has been built, because building the mapping sets
    // hasMapping.
    if (cls && cls->name() == QLatin1String("FI_TSidebarItemCell") &&
        !VQZCSController::hasMapping()) {
        VQZCSController::setUpIconMappingDict();
        SidebarSwizzle::instanceMethod(cls, Draw, NewDraw);
    }
    // After the exchange, sending NewInitialize to the class reaches the host's original
    // initialize.
    return cls ? cls->sendClass(NewInitialize, args) : QVariant();
}

QVariant fbeNodeIconHook(const SRReceiver &self, const QVariantList &args)
{
    SRObject *node = self.object;
    if (!node)
        return QVariant();
    // A node that lacks any of these selectors goes straight to the host's original sidebarIcon.
    for (const char *sel : {"path", "URL", "name", "isAlias", "getNodeAsResolvedNode:"})
        if (!node->respondsTo(QLatin1String(sel)))
            return node->send(NewFBENodeIcon, args);

    const QString path = node->send(QStringLiteral("path")).toString();
    // Relative or empty paths skip the mapping and theme look-ups here.
    if (QDir::isAbsolutePath(path)) {
        QImage image = VQZCSController::mapped(path);
        if (image.isNull())
            image = VQZCSController::mapped(node->send(QStringLiteral("name")).toString());
        if (image.isNull())
            image = workspaceIcon(path);
        if (!image.isNull())
            return image;
    }
    // An alias is replaced by its resolved node when resolution returns an object, and the later
    // look-ups use that node.
    if (node->send(QStringLiteral("isAlias")).toBool()) {
        if (SRObject *resolved =
                srObject(node->send(QStringLiteral("getNodeAsResolvedNode:"), {true})))
            node = resolved;
    }
    if (node->respondsTo(QStringLiteral("isComputerNode")) &&
        node->send(QStringLiteral("isComputerNode")).toBool())
        return SidebarHost::instance().icons().computerImage();

    QImage image = VQZCSController::mapped(
        node->send(QStringLiteral("URL")).toUrl().toString(QUrl::FullyEncoded));
    if (image.isNull())
        image = VQZCSController::mapped(node->send(QStringLiteral("name")).toString());
    if (image.isNull() && node->respondsTo(QStringLiteral("icon")))
        image = imageOf(node->send(QStringLiteral("icon")));
    if (!image.isNull())
        return image;
    // Asks for the original implementation on the resolved node when that node has it, and
    // otherwise on the alias itself.
    return node->respondsTo(NewFBENodeIcon) ? node->send(NewFBENodeIcon, args)
                                            : self.object->send(NewFBENodeIcon, args);
}

QVariant mediaNodeIconHook(const SRReceiver &self, const QVariantList &args)
{
    if (!self.object)
        return QVariant();
    // The host's own icon is fetched first, and its "name" text selects a mapped replacement. An
    // icon without a name keeps the host's image, because mapped returns null for an empty key.
    const QImage own = imageOf(self.object->send(NewMediaNodeIcon, args));
    const QImage image = VQZCSController::mapped(own.text(QStringLiteral("name")));
    return image.isNull() ? own : image;
}

} // namespace

bool VQZCSColorfulSidebar::shouldAddIcon(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Compare whole path components: "<base>X/..." is not below "<base>".
    const QString base = QDir::cleanPath(SidebarHost::instance().mountBase());
    const QString clean = QDir::cleanPath(path);
    // For example, the base /r/vantrel-drives accepts /r/vantrel-drives/A but rejects the base
    // itself and /r/vantrel-drivesX/A.
    if (base.isEmpty() || !clean.startsWith(base + QLatin1Char('/')))
        return false;
    return QFileInfo(QDir(clean).filePath(QLatin1String(MarkerName))).isFile();
}

void VQZCSColorfulSidebar::attach()
{
    SRClass *root = SRRuntime::instance().root();
    // addInstanceMethod keeps an existing entry, so a second attach leaves the root as it is.
    root->addInstanceMethod(ShouldAddIcon, [](const SRReceiver &, const QVariantList &args) {
        return QVariant(shouldAddIcon(args.value(0).toString()));
    });
    // On the root, these selectors are found from every class's chain, which the exchange needs
    // when it copies an inherited method into the hooked class.
    root->addInstanceMethod(NewDraw, drawHook, QStringLiteral("v@:{CGRect}@"));
    root->addInstanceMethod(NewFBENodeIcon, fbeNodeIconHook, QStringLiteral("@@:"));
    root->addInstanceMethod(NewMediaNodeIcon, mediaNodeIconHook, QStringLiteral("@@:"));
    // initialize is a class method, so its replacement goes into the root's class table.
    root->addClassMethod(NewInitialize, initializeHook, QStringLiteral("v@:"));
}
