#pragma once

class QDate;
class QELSettings;

// When the start-up check for updates is due, from the settings
// "Settings/CheckUpdate" (absent: not set up yet; 1, 2, 3: every 7, 14 or 30
// days; 0 or anything else: never) and "Settings/DateCheckUpdate" (the day of
// the last check). Never is stored as 0, as the settings writer expects, so a
// user's Never lasts.
class UpdateSchedule
{
public:
    // What the update settings store for "Never".
    static const int Never = 0;

    // Days between checks for a frequency; 0 for never.
    static int periodDays(int frequency);

    // Decides at start-up: true when a check is due now. A due check, or a
    // schedule not set up yet (which becomes weekly from today), stores
    // today as the day of the last check and writes the settings before the
    // check runs; at a first start (save false) the values only wait in the
    // settings for the set-up to write them. A frequency without a usable
    // date counts as due.
    static bool startUpCheckDue(QELSettings &settings, const QDate &today, bool save = true);

    // OK in the update settings: stores the frequency, and today as the
    // day of the last check only when there is none; writes when changed.
    static void storeFrequency(QELSettings &settings, int frequency, const QDate &today);
    // "Check for updates now": today is the day of the last check, written at
    // once.
    static void storeCheckedToday(QELSettings &settings, const QDate &today);
};
