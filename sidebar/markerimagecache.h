// The vault images read from drive marker files. A marker is read at most once
// per version (size and modification time), never above MaxMarkerSize, and
// never on the drawing path: a draw that finds no image for the current
// version starts a read in the background and draws the item's own image;
// when the read is done the host is asked to draw again.
#pragma once

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

class MarkerImageCache
{
public:
    static constexpr qint64 MaxMarkerSize = 1 << 20;

    static MarkerImageCache &instance();

    // The image of the marker's current version when it has been read; a null
    // image otherwise (a read is then started when none is running).
    QImage image(const QString &markerPath);
    // Waits for every read started so far (hosts about to quit, tests).
    void waitForReads();
    void clear();

    // The read itself, for the background task and the fuzz target.
    static QImage readMarker(const QString &markerPath);

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        bool ready = false;
        QImage image;
    };

    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    QList<QFuture<void>> m_reads;
};
