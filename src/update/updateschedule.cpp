/*
 * Reads and writes the update-check schedule in the Settings group of the settings store. Group
 * keeps that group open for the scope of one call, and periodDays turns the stored frequency into
 * days. The three entry points then decide or store the frequency and the date of the last check.
 */
#include "update/updateschedule.h"

#include "core/qellogger.h"
#include "core/qelsettings.h"

#include <QDate>

namespace
{
const char kFrequency[] = "CheckUpdate";
const char kDate[] = "DateCheckUpdate";

// Opens the group "Settings" for as long as it lives.
struct Group {
    QELSettings &s;
    explicit Group(QELSettings &settings) : s(settings)
    {
        s.beginGroup(QStringLiteral("Settings"));
    }
    ~Group() { s.endGroup(); }
};

void writeIfChanged(QELSettings &s)
{
    // Writes only when something changed, and logs a nonzero result of write() as a failure.
    if (s.isDirty() && s.write() != 0)
        QELLOG(Error) << "the update schedule could not be saved";
}
} // namespace

int UpdateSchedule::periodDays(int frequency)
{
    switch (frequency) {
    case 1:
        return 7;
    case 2:
        return 14;
    case 3:
        return 30;
    default:
        return 0;
    }
}

bool UpdateSchedule::startUpCheckDue(QELSettings &s, const QDate &today, bool save)
{
    // Read with the full key, before the group opens.
    const bool setUp = s.hasValue(QStringLiteral("Settings/CheckUpdate"));
    Group group(s);
    if (!setUp) {
        s.setValue(QLatin1String(kDate), today);
        s.setValue(QLatin1String(kFrequency), 1);
        if (save)
            writeIfChanged(s);
        return true;
    }
    const int frequency = s.value(QLatin1String(kFrequency), 0).toInt();
    if (periodDays(frequency) == 0)
        return false;
    const QDate last = s.value(QLatin1String(kDate)).toDate();
    // With frequency 2 (14 days) and a last check 10 days back, 10 < 14 and the check waits; at 14
    // days, or with no valid date, it is due and today is stored.
    if (last.isValid() && last.daysTo(today) < periodDays(frequency))
        return false;
    s.setValue(QLatin1String(kDate), today);
    if (save)
        writeIfChanged(s);
    return true;
}

void UpdateSchedule::storeFrequency(QELSettings &s, int frequency, const QDate &today)
{
    Group group(s);
    s.setValue(QLatin1String(kFrequency), frequency);
    if (!s.hasValue(QStringLiteral("Settings/DateCheckUpdate")))
        s.setValue(QLatin1String(kDate), today);
    writeIfChanged(s);
}

void UpdateSchedule::storeCheckedToday(QELSettings &s, const QDate &today)
{
    Group group(s);
    s.setValue(QLatin1String(kDate), today);
    if (s.write() != 0)
        QELLOG(Error) << "the update schedule could not be saved";
}
