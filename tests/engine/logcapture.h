/*
 * Swaps the logger's console sink for a lambda that stores each line under a mutex, so contains()
 * can search lines written from other threads; the destructor sets an empty sink again.
 */
#pragma once
// Collects the logger's lines while it lives.

#include "core/qellogger.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

class LogCapture
{
public:
    LogCapture()
    {
        QELLogger::setConsoleSink([this](const QByteArray &line) {
            QMutexLocker lock(&m_mutex);
            m_lines.append(line);
        });
    }
    ~LogCapture() { QELLogger::setConsoleSink({}); }
    bool contains(const char *text) const
    {
        QMutexLocker lock(&m_mutex);
        for (const QByteArray &line : m_lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_lines;
};
