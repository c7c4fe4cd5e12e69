#pragma once

#include <QDataStream>
#include <QDate>
#include <QDateTime>

// Reads dates and times from stored files (index records, settings) in the
// layout QDataStream writes from version Qt_5_0 on, without trusting a byte
// of it: Qt builds whatever a time-spec byte says, and a QDateTime made from
// an out-of-range time spec crashes when it is written back.
//
// A value that does not describe a real date (a time-spec byte outside local, UTC,
// offset and time zone; milliseconds past midnight; a year beyond +-9999; an
// unknown time zone) reads as a null date and `damaged` is set, so the caller
// can keep the rest of its record and log the fault. A stream that ends early
// gets its usual ReadPastEnd status.
class StoredDate
{
public:
    static QDateTime readDateTime(QDataStream &in, bool *damaged = nullptr);
    static QDate readDate(QDataStream &in, bool *damaged = nullptr);
};
