#pragma once

#include <QUrl>
#include <QWidget>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDropEvent;

// A plain area that takes drags carrying URLs (files and folders from a file
// manager or another program). While a drag is over it, its background role is
// the palette's highlight; otherwise it is the dark role. A drop reports the
// first URL through onURLDropped; what a dropped location means is the
// receiver's business, the widget itself never acts on it.
class QELDropTarget : public QWidget
{
    Q_OBJECT
public:
    explicit QELDropTarget(QWidget *parent = nullptr);

signals:
    void onURLDropped(QUrl url);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
