#include "mainwindow/useractivityfilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "dialogs/dialogsession.h"

UserActivityFilter::UserActivityFilter(std::function<void()> onActivity, QObject *parent)
    : QObject(parent), m_onActivity(std::move(onActivity))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

UserActivityFilter::~UserActivityFilter()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool UserActivityFilter::isUserInput(int type)
{
    const auto t = QEvent::Type(type);
    return DialogSession::isActivityEvent(t) || t == QEvent::Wheel;
}

bool UserActivityFilter::eventFilter(QObject *watched, QEvent *event)
{
    // An input event that a widget ignores travels on to its parents and
    // is seen again; restarting the timer twice does no harm.
    if (m_onActivity && isUserInput(event->type()) && watched->isWidgetType())
        m_onActivity();
    return QObject::eventFilter(watched, event);
}
