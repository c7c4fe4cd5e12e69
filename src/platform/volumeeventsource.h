#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;
class QTimer;

// Tells when a volume was mounted or unmounted. The kernel marks its mount
// table (/proc/self/mounts) as having an exceptional condition whenever the
// table changes; a QSocketNotifier of type Exception on the open table wakes
// us then. Each wake-up re-reads the table and compares its set of mount
// points with the last one: a new mount point is reported as mounted(), a
// missing one as unmounted() (both when a single change did both).
//
// When the table cannot be watched that way (a table replaced by a fixture
// file, or a kernel table that cannot be opened) a 1000 ms poll does the same
// comparison. check() runs one comparison at once.
class VolumeEventSource : public QObject
{
    Q_OBJECT

public:
    explicit VolumeEventSource(QObject *parent = nullptr);
    ~VolumeEventSource() override;

    // Compares the current table with the last snapshot, emits what changed
    // and keeps the current table as the new snapshot.
    void check();

    // True while the kernel notifies us; false while we poll.
    bool isNotified() const { return m_notifier != nullptr; }

    // The mount points of the table now (as MountTable reads them).
    static QSet<QString> mountPoints();

signals:
    void mounted();
    void unmounted();
    // The same changes, one signal per mount point (after the two above).
    void volumeMounted(const QString &mountPoint);
    void volumeUnmounted(const QString &mountPoint);

private:
    void onTableChanged();

    QSet<QString> m_snapshot;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_poll = nullptr;
};
