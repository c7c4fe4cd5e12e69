/*
 * Converts the arguments of a failed check into a ProblemReport::Data and hands it to
 * ProblemReport::run(), returning its result. File names are decoded as local 8-bit text and a
 * null file pointer becomes an empty name; the std::string parts are read as UTF-8. The spot
 * variant also fills in the caller's position and sets hasSpot, so the report carries both places.
 */
#include "qelassert.h"

#include <utility>

#include "core/problemreport.h"

QELSpotItem::QELSpotItem(const char *file_, int line_, std::string function_)
    : file(file_), line(line_), function(std::move(function_))
{
}

int __qelassert(const char *file, int line, std::string function, std::string condition)
{
    ProblemReport::Data d;
    d.file = QString::fromLocal8Bit(file ? file : "");
    d.line = line;
    d.function = QString::fromStdString(function);
    d.condition = QString::fromStdString(condition);
    return ProblemReport::run(d);
}

int __qelassert_spot(const char *file, int line, std::string function, std::string condition,
                     QELSpotItem spot)
{
    ProblemReport::Data d;
    d.file = QString::fromLocal8Bit(file ? file : "");
    d.line = line;
    d.function = QString::fromStdString(function);
    d.condition = QString::fromStdString(condition);
    d.hasSpot = true;
    d.spotFile = QString::fromLocal8Bit(spot.file ? spot.file : "");
    d.spotLine = spot.line;
    d.spotFunction = QString::fromStdString(spot.function);
    return ProblemReport::run(d);
}
