/*
 * Keeps one entry per marker path, tied to the file's size and modification time, and fills it
 * from a background task so that drawing never waits on the disk. image() checks the entry under
 * the mutex. On a new version it resets the entry and queues readMarker on QtConcurrent. The task
 * stores its result only if the entry still has the version the task was started for, then posts a
 * redraw to the application's thread. The futures are kept in m_reads so that waitForReads and
 * clear can join them.
 */
#include "markerimagecache.h"

#include "sidebarhost.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QtConcurrent>

MarkerImageCache &MarkerImageCache::instance()
{
    static MarkerImageCache cache;
    return cache;
}

QImage MarkerImageCache::readMarker(const QString &markerPath)
{
    QFile f(markerPath);
    // The size is checked before reading and again on the bytes read, because the file can grow in
    // between; reading MaxMarkerSize + 1 bytes is what shows that growth.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxMarkerSize)
        return QImage();
    QByteArray bytes = f.read(MaxMarkerSize + 1);
    if (bytes.size() > MaxMarkerSize)
        return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can still claim a huge picture.
    const QSize size = reader.size();
    // A reader that cannot tell the size gives an invalid QSize, which is refused as well.
    if (!size.isValid() || size.width() > 1024 || size.height() > 1024)
        return QImage();
    return reader.read();
}

QImage MarkerImageCache::image(const QString &markerPath)
{
    const QFileInfo info(markerPath);
    if (!info.isFile())
        return QImage();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();

    QMutexLocker lock(&m_mutex);
    // operator[] creates a default entry, with size -1, for a new path, so the version test below
    // never matches it.
    Entry &e = m_entries[markerPath];
    if (e.size == size && e.modified == modified)
        return e.ready ? e.image : QImage();
    e = Entry{size, modified, false, QImage()};
    // An oversized marker is marked ready with a null image, so later calls for this version
    // return null without reading.
    if (size > MaxMarkerSize) {
        e.ready = true;
        return QImage();
    }
    m_reads.append(QtConcurrent::run([this, markerPath, size, modified] {
        const QImage image = readMarker(markerPath);
        {
            QMutexLocker lock(&m_mutex);
            auto it = m_entries.find(markerPath);
            if (it == m_entries.end() || it->size != size || it->modified != modified)
                return; // a newer version is being read
            it->image = image;
            it->ready = true;
        }
        // A redraw is requested only for a non-null image, queued onto the application object's
        // thread; with no application instance, none is posted.
        if (!image.isNull() && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { SidebarHost::instance().requestRedraw(); },
                Qt::QueuedConnection);
    }));
    return QImage();
}

void MarkerImageCache::waitForReads()
{
    QList<QFuture<void>> reads;
    {
        QMutexLocker lock(&m_mutex);
        // The futures are swapped out under the lock and waited on after it is released, because
        // each task takes the same mutex to store its result.
        reads.swap(m_reads);
    }
    for (auto &r : reads)
        r.waitForFinished();
}

void MarkerImageCache::clear()
{
    // Running reads are joined before the entries are dropped.
    waitForReads();
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
