#include "mainwindow/singleinstancesegment.h"

#include <QTimer>
#include <cstring>

#include "core/qellogger.h"

SingleInstanceSegment::SingleInstanceSegment(const QString &key, QObject *parent) : QObject(parent)
{
    m_memory.setKey(key);
    if (m_memory.attach(QSharedMemory::ReadWrite)) {
        m_running = true;
        return;
    }
    m_running = false;
    if (!m_memory.create(kSegmentSize, QSharedMemory::ReadWrite)) {
        QELLOG(Debug) << "Unable to create single instance.";
        return;
    }
    if (m_memory.lock()) {
        char *data = static_cast<char *>(m_memory.data());
        std::memset(data, 0, size_t(m_memory.size()));
        data[0] = '0';
        m_memory.unlock();
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SingleInstanceSegment::checkForMessage);
    m_timer->start(kPollIntervalMs);
}

bool SingleInstanceSegment::sendMessage(const QString &message)
{
    if (!m_running)
        return false;
    QByteArray bytes = QByteArray(1, '1') + message.toUtf8();
    bytes.append('\0');
    if (!m_memory.lock())
        return false;
    const int size = m_memory.size();
    const int n = qMin(size, bytes.size());
    char *data = static_cast<char *>(m_memory.data());
    std::memcpy(data, bytes.constData(), size_t(n));
    if (n > 0)
        data[n - 1] = '\0'; // a cut message still ends in a zero byte
    if (n == 1)
        data[0] = '1';
    m_memory.unlock();
    return true;
}

void SingleInstanceSegment::checkForMessage()
{
    if (!m_memory.isAttached() || !m_memory.lock())
        return;
    char *data = static_cast<char *>(m_memory.data());
    const int size = m_memory.size();
    QString message;
    bool waiting = size > 0 && data[0] == '1';
    if (waiting) {
        const char *text = data + 1;
        const int max = size - 1;
        const int len = int(strnlen(text, size_t(max)));
        message = QString::fromUtf8(text, len);
        data[0] = '0';
    }
    m_memory.unlock();
    if (waiting)
        emit messageAvailable(message);
}
