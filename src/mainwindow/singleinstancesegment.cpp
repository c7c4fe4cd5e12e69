/*
 * Implements the segment handshake: the constructor attaches when a segment with the key exists,
 * which marks a second copy, or else creates it, zeroes it and polls it every second. sendMessage
 * writes under the lock; checkForMessage reads and clears the flag under the lock and emits
 * afterwards.
 */
#include "mainwindow/singleinstancesegment.h"

#include <QTimer>
#include <cstring>

#include "core/qellogger.h"

SingleInstanceSegment::SingleInstanceSegment(const QString &key, QObject *parent) : QObject(parent)
{
    m_memory.setKey(key);
    // A successful attach starts no timer, so this object never polls and only sends.
    if (m_memory.attach(QSharedMemory::ReadWrite)) {
        m_running = true;
        return;
    }
    m_running = false;
    // On failure m_running stays false and no timer starts; sendMessage then returns false, and
    // checkForMessage finds nothing attached and returns.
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
    if (!m_memory.lock())
        return false;
    const int size = m_memory.size();
    if (size < 2) {
        m_memory.unlock();
        return false;
    }
    // Flag, text, zero byte. A text too long for the segment is cut at a
    // character boundary so that it still reads as whole characters.
    QByteArray text = message.toUtf8();
    // Room is size minus the flag and the zero byte; with 4096 that is 4094 bytes. When the byte
    // at the cut is a UTF-8 continuation byte (10xxxxxx), the cut moves back so the partial
    // character is dropped whole.
    if (text.size() > size - 2) {
        int cut = size - 2;
        while (cut > 0 && (uchar(text.at(cut)) & 0xC0) == 0x80)
            --cut;
        text.truncate(cut);
    }
    char *data = static_cast<char *>(m_memory.data());
    data[0] = '1';
    std::memcpy(data + 1, text.constData(), size_t(text.size()));
    data[1 + text.size()] = '\0';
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
    // Emitted after unlocking, so the receivers run without the segment locked.
    if (waiting)
        emit messageAvailable(message);
}
