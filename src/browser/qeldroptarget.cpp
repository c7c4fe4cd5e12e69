/*
 * Shows drag feedback by switching the background role and passes the first URL of a dropped URL
 * list on through onURLDropped. Drags and drops without URLs fall to QWidget's handlers.
 */
#include "browser/qeldroptarget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "core/qellogger.h"

QELDropTarget::QELDropTarget(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Dark);
}

void QELDropTarget::dragEnterEvent(QDragEnterEvent *event)
{
    QELLOG(Debug) << "drag enter";
    // Highlighted on every entering drag, even one that is then refused.
    setBackgroundRole(QPalette::Highlight);
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QWidget::dragEnterEvent(event);
}

void QELDropTarget::dragLeaveEvent(QDragLeaveEvent *event)
{
    QELLOG(Debug) << "drag leave";
    setBackgroundRole(QPalette::Dark);
    QWidget::dragLeaveEvent(event);
}

void QELDropTarget::dropEvent(QDropEvent *event)
{
    QELLOG(Debug) << "drop event";
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls()) {
        // Drops without URLs are left to QWidget and emit nothing.
        QWidget::dropEvent(event);
        return;
    }
    const QList<QUrl> urls = data->urls();
    // Only the first URL is emitted; the others are only logged.
    if (!urls.isEmpty())
        emit onURLDropped(urls.first());
    for (const QUrl &url : urls)
        QELLOG(Debug) << "drop target =" << url.toLocalFile();
    event->acceptProposedAction();
    // No leave event follows a drop, so the dark role is restored here.
    setBackgroundRole(QPalette::Dark);
}
