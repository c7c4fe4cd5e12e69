// The replacement methods the plug-in puts on the root class, so that every
// host class can reach them once the controller has exchanged them with the
// host's own.
//
// What the hooks ask of the host's objects (anything missing skips that step):
//  - a sidebar cell: imageRectForBounds: (QRectF -> QRectF),
//    accessibilityAttributeNames (-> QStringList), accessibilityAttributeValue:
//    (QString -> QUrl), name (-> QString), image and sourceImage (-> QImage,
//    its text "name" the image's name, its text "representations" the number of
//    representations, 1 when absent), the instance variable "_imageCell" (an
//    object answering setImage: with a QImage);
//  - the cell's class: the class method nodeForItem: (cell -> a node reference);
//  - the class "FINode": the class method nodeFromNodeRef: (reference -> node);
//    nodes answer previewItemURL (-> QUrl) and
//    createAlternativeIconRepresentationWithOptions: (int -> QImage);
//  - panel nodes: path, URL, name, isAlias, getNodeAsResolvedNode: (bool ->
//    node), isComputerNode, icon and sidebarIcon.
#pragma once

#include <QImage>
#include <QString>

class VQZCSColorfulSidebar
{
public:
    // Puts the replacement methods on the root class (once).
    static void attach();

    // Whether the folder is a mounted vault drive: a folder directly below the
    // drives' mount base holding the marker file.
    static bool shouldAddIcon(const QString &path);

    static constexpr const char *MarkerName = "._qel_vault";
    static constexpr int DriveIconSize = 18;
};
