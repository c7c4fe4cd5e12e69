/*
 * Keeps writes in memory until m_failAfter bytes are held, then fails every write. Reads always
 * fail.
 */
#include "faildevice.h"

FailDevice::FailDevice(qint64 failAfter, QObject *parent)
    : QIODevice(parent), m_failAfter(failAfter)
{
}

qint64 FailDevice::readData(char *, qint64)
{
    return -1;
}

qint64 FailDevice::writeData(const char *data, qint64 size)
{
    if (m_failAfter < 0) {
        m_data.append(data, int(size));
        return size;
    }
    // Writes are cut to fit the budget: with m_failAfter 10, 8 bytes held and a 5-byte write, 2
    // are stored and 2 returned.
    const qint64 room = m_failAfter - m_data.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 n = qMin(room, size);
    m_data.append(data, int(n));
    return n;
}
