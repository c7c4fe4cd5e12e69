#include "qelsettings.h"

#include "core/qellogger.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

// The file's byte layout depends on the stream version and on Qt writing maps
// from the last key to the first (the behaviour of Qt 5 unless deprecated
// APIs are disabled at 5.15; see the top-level CMakeLists.txt).
static const int kStreamVersion = QDataStream::Qt_5_4;

QELSettings::QELSettings() = default;

QELSettings::~QELSettings() = default;

QELSettings *QELSettings::getInstance()
{
    // Lives until the process ends; nothing is written on exit.
    static QELSettings *instance = new QELSettings;
    return instance;
}

void QELSettings::setFileName(const QString &name)
{
    fileName = name;
    QELLOG(Info) << "Settings file name set to" << name;
}

void QELSettings::beginGroup(const QString &group)
{
    groups.append(group);
}

void QELSettings::endGroup()
{
    if (!groups.isEmpty())
        groups.removeLast();
}

QString QELSettings::makekey(const QString &name) const
{
    return groups.join(QLatin1Char('/')) + QLatin1Char('/') + name;
}

void QELSettings::setValue(const QString &name, const QVariant &value)
{
    const QString key = makekey(name);
    const auto it = values.constFind(key);
    if (it != values.constEnd() && it.value() == value)
        return;
    values.insert(key, value);
    dirty = true;
}

QVariant QELSettings::value(const QString &name) const
{
    return values.value(makekey(name));
}

QVariant QELSettings::value(const QString &name, const QVariant &defaultValue) const
{
    return values.value(makekey(name), defaultValue);
}

QVariant QELSettings::getValue(const QString &fullKey)
{
    return getInstance()->values.value(fullKey);
}

QVariant QELSettings::getValue(const QString &fullKey, const QVariant &defaultValue)
{
    return getInstance()->values.value(fullKey, defaultValue);
}

bool QELSettings::hasValue(const QString &fullKey) const
{
    return values.contains(fullKey);
}

bool QELSettings::isDirty() const
{
    return dirty;
}

void QELSettings::logValues() const
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QELLOG(Debug) << it.key() << it.value();
}

int QELSettings::read()
{
    QELLOG(Debug) << "read settings";
    values.clear();

    QFile file(fileName);
    if (!file.exists()) {
        QELLOG(Info) << "no settings file found";
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "error reading settings" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    in >> values;
    if (in.status() != QDataStream::Ok) {
        // A damaged or cut-off file gives no settings at all, never some.
        values.clear();
        QELLOG(Error) << "error reading settings"
                      << QStringLiteral("the settings file is damaged or incomplete");
        return 1;
    }
    file.close();
    logValues();
    return 0;
}

int QELSettings::write()
{
    QELLOG(Debug) << "write settings";

    // A temporary file beside config.dat replaces it only once everything is
    // written, so a full or pulled drive never leaves a truncated file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        QELLOG(Error) << "error writing settings" << file.errorString();
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << values;
    if (out.status() != QDataStream::Ok) {
        const int err = errno;
        QString error = file.errorString();
        if (file.error() == QFileDevice::NoError || error == QLatin1String("Unknown error"))
            error = QString::fromLocal8Bit(std::strerror(err));
        file.cancelWriting();
        QELLOG(Error) << "error writing settings" << error;
        return 1;
    }
    if (!file.commit()) {
        QELLOG(Error) << "error writing settings" << file.errorString();
        return 1;
    }
    logValues();
    dirty = false;
    return 0;
}
