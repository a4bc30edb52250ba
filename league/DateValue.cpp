#include "DateValue.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "LeagueError.h"

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
}  // namespace

double ToDateValue(const QDateTime& dateTime) {
    const double days = static_cast<double>(kEpoch.daysTo(dateTime.date()));
    const double time = dateTime.time().msecsSinceStartOfDay() / kMsecsPerDay;
    // Before the epoch the time of day is counted away from zero, as the
    // stored form has always done.
    return days >= 0 ? days + time : days - time;
}

QDateTime FromDateValue(double value) {
    const double days = std::trunc(value);
    const double fraction = std::fabs(value - days);
    const QDate date = kEpoch.addDays(static_cast<qint64>(days));
    const int msecs = static_cast<int>(std::llround(fraction * kMsecsPerDay));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999)));
}

QString ShortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

QString DateToStr(double value) {
    // The day alone: no time zone needs to be consulted for it.
    const QDate day = kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
    return QLocale().toString(day, ShortDateFormat());
}

double StrToDate(const QString& text) {
    const QDate date = QLocale().toDate(text, ShortDateFormat());
    if (!date.isValid()) throw LeagueError(QStringLiteral("'%1' is not a valid date").arg(text));
    return static_cast<double>(kEpoch.daysTo(date));
}
