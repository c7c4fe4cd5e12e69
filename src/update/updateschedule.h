#pragma once

class QDate;
class QELSettings;

// When the start-up check for updates is due, from the settings
// "Settings/CheckUpdate" (0 or absent: not set up yet; 1, 2, 3: every 7, 14
// or 30 days; anything else: never) and "Settings/DateCheckUpdate" (the day
// of the last check).
class UpdateSchedule
{
public:
    // What the update settings store for "Never".
    static const int Never = 9;

    // Days between checks for a frequency; 0 for never.
    static int periodDays(int frequency);

    // Decides at start-up: true when a check is due now. A due check, or a
    // schedule not set up yet (which becomes weekly from today), stores
    // today as the day of the last check and writes the settings before the
    // check runs. A frequency without a usable date counts as due.
    static bool startUpCheckDue(QELSettings &settings, const QDate &today);

    // OK in the update settings: stores the frequency, and today as the
    // day of the last check only when there is none; writes when changed.
    static void storeFrequency(QELSettings &settings, int frequency, const QDate &today);
    // "Check for updates now": today is the day of the last check, written at
    // once.
    static void storeCheckedToday(QELSettings &settings, const QDate &today);
};
