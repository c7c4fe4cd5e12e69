#pragma once
// Shared by the fuzz targets: a quiet logger, the key of the seed files, and
// a scratch file that receives each input.

#include "core/qellogger.h"
#include "engine/qelkey.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace FuzzSupport
{

inline const QELKey &seedKey()
{
    // The seed files of fuzz/corpus are made with the key of "password".
    static const QELKey key = [] {
        QELLogger::setConsoleSink([](const QByteArray &) {});
        QELLogger::setLogLevel(QELLogger::Fatal);
        return QELKey(QStringLiteral("password"));
    }();
    return key;
}

inline QString scratchFile(const char *name)
{
    static const QString folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        const QString f = QStringLiteral("%1/vantrel-fuzz-%2").arg(base).arg(::getpid());
        QDir().mkpath(f);
        return f;
    }();
    return folder + QLatin1Char('/') + QLatin1String(name);
}

inline QString writeInput(const char *name, const uint8_t *data, size_t size)
{
    const QString path = scratchFile(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

} // namespace FuzzSupport
