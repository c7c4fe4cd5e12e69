#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QTimer;

// A named shared-memory segment through which later copies of a program pass
// short text messages to the first one. The first object made with a key
// creates the segment and polls it; any later one (in this or another
// process) attaches and may send.
//
// Layout: byte 0 is '0' (nothing waiting) or '1' (a message follows); from
// byte 1 on the message as UTF-8, ended by a zero byte. A message longer than
// the segment is cut to fit and still ends with a zero byte.
//
// On Linux the segment outlives a process that crashed while holding it; a
// later start then attaches to that stale segment and takes itself for a
// second copy. The program's single-instance rule therefore rests on its lock
// file, not on this segment.
class SingleInstanceSegment : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSegmentSize = 4096;
    static constexpr int kPollIntervalMs = 1000;

    explicit SingleInstanceSegment(const QString &key, QObject *parent = nullptr);

    // Whether another instance held the segment when this object was made.
    bool isRunning() const { return m_running; }
    // Sends a message to the first instance; false in the first instance
    // itself (and when the segment cannot be locked).
    bool sendMessage(const QString &message);

public slots:
    // Reads a waiting message and marks the segment empty, both under one
    // hold of the segment's lock so that no message is lost in between.
    void checkForMessage();

signals:
    void messageAvailable(QString message);

private:
    bool m_running = false;
    QSharedMemory m_memory;
    QTimer *m_timer = nullptr;
};
