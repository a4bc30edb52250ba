// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tabloved {

// Dates are kept as days since 30 December 1899 00:00, the fraction being the
// time of day (local, naive). These are the only conversions to and from Qt.

double ToDateValue(const QDateTime& dateTime);
QDateTime FromDateValue(double value);
// The same without a QDateTime: one in local time asks the C library for the
// time zone whenever it is made, microseconds a date, which a file of dates
// pays hundreds of times (the CSV and page targets of bench/run.sh).
double ToDateValue(QDate date, QTime time);
QDate DayOfDateValue(double value);
QTime TimeOfDateValue(double value);

// The first and the last day a file can hold and read back, 01.01.0001 and
// 31.12.9999 at 00:00 (the date pickers end there too).
double FirstFileDay();
double LastFileDay();

// The short date format of the default locale, a two-digit year widened to
// four digits so that no century is lost. The date pickers show this form.
QString ShortDateFormat();

// The day of a date value as files and reports carry it: dd.MM.yyyy, Latin
// digits, whatever the locale, so that a file means the same day on every
// machine (the bytes a Russian system has always written).
QString DateToStr(double value);
// A text as a date value at 00:00: read as dd.MM.yyyy, then as yyyy-MM-dd,
// then in the locale's short date format (its own digits and marks too), for
// files written by hand or by older versions under that locale. Otherwise
// throws LeagueError "'<text>' is not a valid date".
double StrToDate(QStringView text);

// The date forms above worked out once for the default locale. A reader or
// writer of a whole file takes it once and uses it for every date; the
// reference holds until the default locale changes.
class DateForm {
public:
    static const DateForm& Current();

    // The locale's short format with the year widened (ShortDateFormat).
    const QString& format() const { return format_; }
    void append(QString& out, double value) const;
    double read(QStringView text) const;
    // A date exactly as append() writes it (dd.MM.yyyy); nothing for any
    // other text, which read() then takes. The file readers' speed target
    // needs it: read() costs several times as much per date.
    std::optional<double> readFixedWidth(QStringView text) const;
    // The length of every text readFixedWidth() takes; 0 when it takes none.
    qsizetype fixedWidthLength() const { return static_cast<qsizetype>(written_.size()); }

    // A numeric field ('d', 'M', 'y') with its width, or a literal text
    // (field 0).
    struct Piece {
        char field = 0;
        int width = 0;
        QString text;
    };

private:
    explicit DateForm(const QLocale& locale);
    friend struct DateFormCache;

    QLocale locale_;
    QString format_;
    // format_ without direction marks: the locale's form as files may hold it.
    QString plainFormat_;
    // plainFormat_ taken apart when it holds only numeric fields between
    // separators; empty otherwise.
    std::vector<Piece> pieces_;
    // The written form as one character per position, 0 where a digit
    // goes, and where its day, month and year begin.
    std::u16string written_;
    std::vector<int> separatorsAt_;
    int dayAt_ = 0;
    int monthAt_ = 0;
    int yearAt_ = 0;
};

}  // namespace tabloved
