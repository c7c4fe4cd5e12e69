// Where the sidebar hooks get the host's own images: a file's icon, the icon
// of a four-letter file type, a named image and the computer image. The
// default answers from the desktop's icon theme; test hosts give their own.
#pragma once

#include <QImage>
#include <QString>

class SidebarIconProvider
{
public:
    virtual ~SidebarIconProvider() = default;

    virtual QImage workspaceIcon(const QString &path) const;
    // Linux files carry no four-letter type codes: no image by default.
    virtual QImage fileTypeIcon(const QString &typeCode) const;
    virtual QImage namedImage(const QString &name) const;
    virtual QImage computerImage() const;
};
