/*
 * Watches the mount table for volume changes. The constructor takes the first snapshot, then
 * either arms a QSocketNotifier on an open descriptor of the kernel table or starts a poll timer.
 * Both routes end in check(), which compares the current set of mount points with m_snapshot,
 * replaces the snapshot, and emits the summary signals before the per-mount-point ones.
 */
#include "platform/volumeeventsource.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include "core/qellogger.h"
#include "platform/mounttable.h"

namespace
{
constexpr int kPollMs = 1000;
const char kKernelTable[] = "/proc/self/mounts";
} // namespace

VolumeEventSource::VolumeEventSource(QObject *parent) : QObject(parent)
{
    // The snapshot is taken first, so the first notification or poll reports only changes made
    // after construction.
    m_snapshot = mountPoints();

    const QString table = MountTable::tablePath();
    // Only the kernel's own table is opened for notification. Any other table path leaves m_fd at
    // -1, so the else branch starts polling.
    if (table == QLatin1String(kKernelTable))
        m_fd = ::open(kKernelTable, O_RDONLY | O_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &VolumeEventSource::onTableChanged);
    } else {
        m_poll = new QTimer(this);
        m_poll->setInterval(kPollMs);
        connect(m_poll, &QTimer::timeout, this, &VolumeEventSource::check);
        m_poll->start();
    }
}

VolumeEventSource::~VolumeEventSource()
{
    // The notifier is deleted before the descriptor it watches is closed.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
}

QSet<QString> VolumeEventSource::mountPoints()
{
    QSet<QString> points;
    for (const MountEntry &e : MountTable::entries())
        points.insert(e.mountPoint);
    return points;
}

void VolumeEventSource::onTableChanged()
{
    // The condition stays raised until the table is read through this
    // descriptor again, so read it to the end before comparing.
    if (m_fd >= 0) {
        ::lseek(m_fd, 0, SEEK_SET);
        char buffer[4096];
        while (::read(m_fd, buffer, sizeof buffer) > 0) {
        }
    }
    check();
}

void VolumeEventSource::check()
{
    const QSet<QString> now = mountPoints();
    // A table that could not be read says nothing about the volumes.
    if (now.isEmpty())
        return;
    // Set differences give both directions in one pass. A point that is unmounted and mounted
    // again between two checks appears in neither set.
    const QSet<QString> added = now - m_snapshot;
    const QSet<QString> removed = m_snapshot - now;
    m_snapshot = now;
    if (!added.isEmpty()) {
        QELLOG(Debug) << "volume mounted";
        emit mounted();
    }
    if (!removed.isEmpty()) {
        QELLOG(Debug) << "volume unmounted";
        emit unmounted();
    }
    // Each mount point on its own, in a stable order.
    QStringList list = added.values();
    list.sort();
    for (const QString &path : qAsConst(list))
        emit volumeMounted(path);
    list = removed.values();
    list.sort();
    for (const QString &path : qAsConst(list))
        emit volumeUnmounted(path);
}
