#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// One entry of a folder snapshot: a path relative to the snapshot's root
// (names joined by "/", no leading or trailing "/", letter case kept).
struct QELFolderEntry {
    QString path;
    QDateTime lastModified;
    qint64 size = 0;
    bool isDir = false;
    // A symbolic link on the disk: listed so that nothing is written over it
    // or through it, but never followed, copied or deleted.
    bool isLink = false;

    // The modification time in whole seconds since 1970 (UTC).
    qint64 seconds() const
    {
        return lastModified.isValid() ? lastModified.toMSecsSinceEpoch() / 1000 : 0;
    }
};

using QELSnapshot = QHash<QString, QELFolderEntry>;
