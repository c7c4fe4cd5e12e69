#include "qelsettings.h"

#include "core/qellogger.h"
#include "core/storeddate.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <QPoint>
#include <QSize>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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

namespace
{
// The value types the settings hold; a file with any other is damaged.
bool storable(int type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return true;
    default:
        return false;
    }
}

// The one registered type a setting may hold (a list of vault records, whose
// reader checks its own counts), streamed with its type name.
const char *const kUserTypes[] = {"QELFileSystemEntryList"};
constexpr quint32 MaxTypeNameBytes = 256;

bool storableUserType(const QByteArray &name)
{
    for (const char *t : kUserTypes)
        if (name == t)
            return QMetaType::type(t) != QMetaType::UnknownType;
    return false;
}

bool storable(const QVariant &value)
{
    if (value.userType() >= QMetaType::User)
        return storableUserType(QByteArray(value.typeName()));
    return storable(value.userType());
}

// The smallest stream forms: a string (its length) and a variant (type id
// and null flag).
constexpr qint64 MinStringBytes = 4;
constexpr qint64 MinVariantBytes = 5;
// config.dat holds a few window states and numbers; anything far larger is
// not a settings file.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

qint64 bytesLeft(const QDataStream &in)
{
    const QIODevice *dev = in.device();
    return dev->size() - dev->pos();
}

// Reads one variant of a storable type, as QDataStream writes it at
// version Qt_5_4. False for any other type, a count beyond what is left or a
// damaged date; the stream status tells a file cut short.
bool readVariant(QDataStream &in, QVariant *value)
{
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    if (in.status() != QDataStream::Ok || (isNull != 0 && isNull != 1))
        return false;
    if (type == QMetaType::User) {
        // The type's name, with its terminating NUL, then its value.
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok || length < 2 || length > MaxTypeNameBytes ||
            qint64(length) > bytesLeft(in))
            return false;
        QByteArray name(int(length), Qt::Uninitialized);
        if (in.readRawData(name.data(), int(length)) != int(length) || !name.endsWith('\0'))
            return false;
        name.chop(1);
        if (!storableUserType(name))
            return false;
        const int id = QMetaType::type(name.constData());
        QVariant v(id, nullptr);
        if (!QMetaType::load(in, id, v.data()) || in.status() != QDataStream::Ok)
            return false;
        *value = v;
        return true;
    }
    if (!storable(int(type)))
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        *value = QVariant();
        return isNull == 1;
    case QMetaType::Bool: {
        qint8 v = 0;
        in >> v;
        *value = QVariant(v != 0);
        break;
    }
    case QMetaType::Int: {
        qint32 v = 0;
        in >> v;
        *value = QVariant(int(v));
        break;
    }
    case QMetaType::UInt: {
        quint32 v = 0;
        in >> v;
        *value = QVariant(uint(v));
        break;
    }
    case QMetaType::LongLong: {
        qint64 v = 0;
        in >> v;
        *value = QVariant(qlonglong(v));
        break;
    }
    case QMetaType::ULongLong: {
        quint64 v = 0;
        in >> v;
        *value = QVariant(qulonglong(v));
        break;
    }
    case QMetaType::Double: {
        double v = 0;
        in >> v;
        *value = QVariant(v);
        break;
    }
    case QMetaType::QString: {
        QString v;
        in >> v; // read in bounded steps: a false length ends at the file's end
        *value = QVariant(v);
        break;
    }
    case QMetaType::QStringList: {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || qint64(count) * MinStringBytes > bytesLeft(in))
            return false;
        QStringList list;
        list.reserve(int(count));
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString item;
            in >> item;
            list.append(item);
        }
        *value = QVariant(list);
        break;
    }
    case QMetaType::QByteArray: {
        QByteArray v;
        in >> v;
        *value = QVariant(v);
        break;
    }
    case QMetaType::QDate: {
        bool damaged = false;
        const QDate date = StoredDate::readDate(in, &damaged);
        if (damaged)
            return false;
        *value = QVariant(date);
        break;
    }
    case QMetaType::QDateTime: {
        bool damaged = false;
        const QDateTime time = StoredDate::readDateTime(in, &damaged);
        if (damaged)
            return false;
        *value = QVariant(time);
        break;
    }
    case QMetaType::QSize: {
        qint32 w = 0, h = 0;
        in >> w >> h;
        *value = QVariant(QSize(w, h));
        break;
    }
    case QMetaType::QPoint: {
        qint32 x = 0, y = 0;
        in >> x >> y;
        *value = QVariant(QPoint(x, y));
        break;
    }
    }
    return in.status() == QDataStream::Ok;
}

// The whole map; false (and nothing in *values) for a damaged file.
bool readMap(QDataStream &in, QMap<QString, QVariant> *values)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok ||
        qint64(count) * (MinStringBytes + MinVariantBytes) > bytesLeft(in))
        return false;
    QMap<QString, QVariant> map;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        in >> key;
        QVariant value;
        if (in.status() != QDataStream::Ok || !readVariant(in, &value))
            return false;
        // No writer repeats a key; a repeated one keeps the last value read.
        map.insert(key, value);
    }
    *values = map;
    return true;
}
} // namespace

bool QELSettings::parse(const QByteArray &bytes, QMap<QString, QVariant> *values)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    QMap<QString, QVariant> map;
    if (!readMap(in, &map))
        return false;
    if (values)
        *values = map;
    return true;
}

void QELSettings::keepDamagedFile()
{
    const QString aside = fileName + QStringLiteral(".damaged");
    QFile::remove(aside);
    if (!QFile::rename(fileName, aside)) {
        QELLOG(Error) << "the settings file is damaged; default settings are used, and it could "
                         "not be moved aside";
        return;
    }
    QELLOG(Error) << "the settings file is damaged; default settings are used and the file "
                     "is kept as"
                  << aside;
    // A settings file stays in its place (the defaults): without one the next
    // start would take this for a first start.
    const QMap<QString, QVariant> keep = values;
    const bool wasDirty = dirty;
    values.clear();
    if (write() != 0)
        QELLOG(Error) << "no new settings file could be written";
    values = keep;
    dirty = wasDirty;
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
    if (file.size() > MaxFileBytes) {
        file.close();
        keepDamagedFile();
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    const QString error = file.errorString();
    file.close();
    if (readFailed) {
        // The file may be fine: a read error leaves it where it is.
        QELLOG(Error) << "error reading settings" << error;
        return 1;
    }
    if (!parse(bytes, &values)) {
        // A damaged or cut-off file gives no settings at all, never some.
        values.clear();
        keepDamagedFile();
        return 1;
    }
    logValues();
    return 0;
}

int QELSettings::write()
{
    QELLOG(Debug) << "write settings";

    // Only what read() takes back goes to the file.
    QMap<QString, QVariant> stored;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (storable(it.value()))
            stored.insert(it.key(), it.value());
        else
            QELLOG(Error) << "setting" << it.key() << "of type" << it.value().typeName()
                          << "is not saved";
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << stored;
        if (out.status() != QDataStream::Ok) {
            QELLOG(Error) << "error writing settings"
                          << "the settings cannot be serialised";
            return 1;
        }
    }

    // A temporary file beside config.dat replaces it only once everything is
    // written and synced, so a full or pulled drive never leaves a truncated
    // file. Unbuffered: the write reports its own count.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "error writing settings" << file.errorString();
        return 1;
    }
    ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int err = errno;
        QString error = file.errorString();
        if (file.error() == QFileDevice::NoError || error == QLatin1String("Unknown error"))
            error = QString::fromLocal8Bit(std::strerror(err ? err : ENOSPC));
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
