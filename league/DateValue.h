#pragma once

#include <QDateTime>
#include <QString>

// Dates are kept as days since 30 December 1899 00:00, the fraction being the
// time of day (local, naive). These are the only conversions to and from Qt.

double ToDateValue(const QDateTime& dateTime);
QDateTime FromDateValue(double value);

// The short date format of the default locale, a two-digit year widened to
// four digits so that no century is lost. Files, reports and the date
// pickers all use this one form.
QString ShortDateFormat();

// The day of a date value in the short date format.
QString DateToStr(double value);
// A text in the short date format as a date value at 00:00; throws
// LeagueError "'<text>' is not a valid date".
double StrToDate(QStringView text);
