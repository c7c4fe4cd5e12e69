#include "mainwindow/singleapplication.h"

#include "mainwindow/singleinstancesegment.h"

// Forwards the single-instance queries and messages to a SingleInstanceSegment that the
// application owns as its child, and re-emits that segment's messageAvailable signal as its own.
SingleApplication::SingleApplication(int &argc, char **argv, const QString &key)
    : QApplication(argc, argv)
{
    m_segment = new SingleInstanceSegment(key, this);
    connect(m_segment, &SingleInstanceSegment::messageAvailable, this,
            &SingleApplication::messageAvailable);
}

bool SingleApplication::isRunning() const
{
    return m_segment->isRunning();
}

bool SingleApplication::sendMessage(const QString &message)
{
    return m_segment->sendMessage(message);
}

void SingleApplication::checkForMessage()
{
    m_segment->checkForMessage();
}
