/*
 * Reads QDate and QDateTime values in the form QDataStream writes them. Out-of-range fields set
 * *damaged and give a null value. A stream that ends early also gives a null value but leaves
 * *damaged alone, so callers must check the stream status to tell the two apart.
 */
#include "core/storeddate.h"

#include <QTimeZone>

#include <limits>

namespace
{
// QDate's null value as the stream holds it.
constexpr qint64 NullJulianDay = std::numeric_limits<qint64>::min();
// Marker for a null time, which is never a valid count because valid counts stay below
// MsecsPerDay.
constexpr quint32 NullTime = 0xFFFFFFFFu;
// 24 × 60 × 60 × 1000 milliseconds in one day.
constexpr quint32 MsecsPerDay = 86400000u;
// The offsets real time zones use, with room to spare.
constexpr qint32 MaxOffsetSeconds = 18 * 3600;

bool sensibleJulianDay(qint64 jd)
{
    // Computed once: the Julian days of years -9999 to 9999.
    static const qint64 first = QDate(-9999, 1, 1).toJulianDay();
    static const qint64 last = QDate(9999, 12, 31).toJulianDay();
    return jd >= first && jd <= last;
}

// A null out-pointer is allowed.
void markDamaged(bool *damaged)
{
    if (damaged)
        *damaged = true;
}
} // namespace

QDate StoredDate::readDate(QDataStream &in, bool *damaged)
{
    qint64 jd = 0;
    in >> jd;
    if (in.status() != QDataStream::Ok || jd == NullJulianDay)
        return QDate();
    if (!sensibleJulianDay(jd)) {
        markDamaged(damaged);
        return QDate();
    }
    return QDate::fromJulianDay(jd);
}

QDateTime StoredDate::readDateTime(QDataStream &in, bool *damaged)
{
    bool bad = false;
    // A bad date is only noted here, so the remaining fields are still read and the stream ends up
    // past the whole value.
    const QDate date = readDate(in, &bad);
    quint32 ms = 0;
    qint8 timeSpec = 0;
    in >> ms >> timeSpec;
    if (in.status() != QDataStream::Ok)
        return QDateTime();

    QTime time;
    // A null time with a valid date becomes midnight; ms = 3600000 gives 01:00.
    if (ms != NullTime) {
        if (ms < MsecsPerDay)
            time = QTime::fromMSecsSinceStartOfDay(int(ms));
        else
            bad = true;
    } else if (!date.isNull()) {
        time = QTime(0, 0);
    }

    QDateTime result;
    switch (timeSpec) {
    case Qt::LocalTime:
    case Qt::UTC:
        result = QDateTime(date, time, Qt::TimeSpec(timeSpec));
        break;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        if (in.status() != QDataStream::Ok)
            return QDateTime();
        // The limit is 64800 seconds, that is ±18 hours.
        if (offset < -MaxOffsetSeconds || offset > MaxOffsetSeconds)
            bad = true;
        else
            result = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        break;
    }
    case Qt::TimeZone: {
        // The zone as QTimeZone streams it: its id, or for a fixed offset a
        // marker followed by the offset's fields.
        QString id;
        in >> id;
        QTimeZone zone;
        if (id == QLatin1String("OffsetFromUtc")) {
            qint32 offset = 0, country = 0;
            QString name, abbreviation, comment;
            in >> id >> offset >> name >> abbreviation >> country >> comment;
            if (offset >= -MaxOffsetSeconds && offset <= MaxOffsetSeconds)
                zone = QTimeZone(offset);
        } else if (!id.isEmpty()) {
            zone = QTimeZone(id.toUtf8());
        }
        if (in.status() != QDataStream::Ok)
            return QDateTime();
        if (!zone.isValid())
            bad = true;
        else
            result = QDateTime(date, time, zone);
        break;
    }
    // An unknown spec reads no more bytes and marks the value damaged.
    default:
        bad = true;
        break;
    }
    if (bad) {
        markDamaged(damaged);
        return QDateTime();
    }
    // Without a date the value is null, whatever the time says.
    if (date.isNull())
        return QDateTime();
    return result;
}
