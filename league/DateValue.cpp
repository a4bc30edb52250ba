// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/DateValue.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
}  // namespace

double ToDateValue(const QDateTime& dateTime) {
    return ToDateValue(dateTime.date(), dateTime.time());
}

double ToDateValue(QDate date, QTime time) {
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / kMsecsPerDay;
    // Before the epoch the time of day is counted away from zero, as the
    // stored form has always done.
    return days >= 0 ? days + fraction : days - fraction;
}

QDate DayOfDateValue(double value) {
    return kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
}

QTime TimeOfDateValue(double value) {
    const double fraction = std::fabs(value - std::trunc(value));
    const int msecs = static_cast<int>(std::llround(fraction * kMsecsPerDay));
    return QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999));
}

double FirstFileDay() {
    return ToDateValue(QDate(1, 1, 1), QTime(0, 0));
}

double LastFileDay() {
    return ToDateValue(QDate(9999, 12, 31), QTime(0, 0));
}

QDateTime FromDateValue(double value) {
    return QDateTime(DayOfDateValue(value), TimeOfDateValue(value));
}

namespace {

using Piece = DateForm::Piece;

// No date in any form is longer; a longer text is refused without parsing,
// however long it is.
constexpr qsizetype kLongestDate = 64;

bool IsDirectionMark(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The text with every decimal digit of any script as a Latin one and without
// direction marks: what the locale writes, made to fit the code page.
QString Plain(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.unicode() < 0x80) {
            plain += unit;
            continue;
        }
        char32_t c = unit.unicode();
        qsizetype length = 1;
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text[i + 1]);
            length = 2;
        }
        if (IsDirectionMark(c)) {
        } else if (QChar::category(c) == QChar::Number_DecimalDigit) {
            plain += QLatin1Char(static_cast<char>('0' + QChar::digitValue(c)));
        } else {
            plain += text.sliced(i, length);
        }
        i += length - 1;
    }
    return plain;
}

bool IsAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// The format taken apart when it holds only the numeric fields d, dd, M, MM
// and yyyy between separators; such a date is written and read here by hand
// (QLocale's own parser costs microseconds per date, which dominated reading a
// full league). Empty for any other format.
std::vector<Piece> NumericPieces(const QString& format) {
    std::vector<Piece> pieces;
    bool lastWasField = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c) ++run;
            const bool numeric = c == u'y' ? run == 4 : run <= 2;
            // Two fields side by side have no separator to tell them apart.
            if (!numeric || lastWasField) return {};
            pieces.push_back({static_cast<char>(c.unicode()), static_cast<int>(run), QString()});
            lastWasField = true;
            i += run;
        } else if (c.isLetter() || c == u'\'') {
            return {};
        } else {
            if (lastWasField || pieces.empty()) pieces.push_back({});
            pieces.back().text += c;
            lastWasField = false;
            ++i;
        }
    }
    return pieces;
}

void AppendNumber(QString& text, int value, int width) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = n; pad < width; ++pad) text += u'0';
    while (n > 0) text += QLatin1Char(digits[--n]);
}

// Appends `day` in the numeric layout; false when the year needs more than
// four digits or a sign.
bool AppendNumeric(QString& out, const std::vector<Piece>& pieces, QDate day) {
    if (day.year() < 1 || day.year() > 9999) return false;
    for (const Piece& piece : pieces) {
        switch (piece.field) {
            case 'd':
                AppendNumber(out, day.day(), piece.width);
                break;
            case 'M':
                AppendNumber(out, day.month(), piece.width);
                break;
            case 'y':
                AppendNumber(out, day.year(), 4);
                break;
            default:
                out += piece.text;
        }
    }
    return true;
}

// Days from the epoch to a day of the Gregorian calendar, or nothing when
// there is no such day; the same as QDate's count, without its calendar
// machinery, for the dates of a whole file.
std::optional<qint64> DaysFromEpoch(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > kMonthLength[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    // Counting years from March, so that the leap day ends a year.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr qint64 kEpochFromCivilZero = 693899;  // 1899-12-30 counted from 0000-03-01
    return qint64{era} * 146097 + dayOfEra - kEpochFromCivilZero;
}

// The day of a text in exactly the form AppendNumeric gives, or nothing for
// any other text.
std::optional<qint64> ReadNumeric(const std::vector<Piece>& pieces, QStringView text) {
    const auto digitAt = [&text](qsizetype at) {
        const char16_t c = text[at].unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    for (const Piece& piece : pieces) {
        if (piece.field == 0) {
            const qsizetype length = piece.text.size();
            if (text.size() - at < length) return std::nullopt;
            for (qsizetype k = 0; k < length; ++k)
                if (text[at + k] != piece.text[k]) return std::nullopt;
            at += length;
            continue;
        }
        qsizetype digits = 0;
        while (at + digits < text.size() && digits < 4 && digitAt(at + digits) >= 0) ++digits;
        const int width = piece.field == 'y' ? 4 : piece.width;
        // One-letter fields are written without a leading zero.
        const bool canonical =
            width == 1 ? (digits == 1 || (digits == 2 && text[at] != u'0')) : digits == width;
        if (!canonical) return std::nullopt;
        int value = 0;
        for (qsizetype k = 0; k < digits; ++k) value = value * 10 + digitAt(at + k);
        at += digits;
        (piece.field == 'd' ? day : piece.field == 'M' ? month : year) = value;
    }
    if (at != text.size()) return std::nullopt;
    return DaysFromEpoch(year, month, day);
}

// The forms tried after the locale's own, for files written elsewhere.
const std::vector<Piece>& DayMonthYear() {
    static const std::vector<Piece> pieces = NumericPieces(QStringLiteral("dd.MM.yyyy"));
    return pieces;
}
const std::vector<Piece>& YearMonthDay() {
    static const std::vector<Piece> pieces = NumericPieces(QStringLiteral("yyyy-MM-dd"));
    return pieces;
}

}  // namespace

struct DateFormCache {
    static const DateForm& Get() {
        thread_local std::optional<DateForm> form;
        const QLocale locale;
        if (!form || !(form->locale_ == locale)) form.emplace(DateForm(locale));
        return *form;
    }
};

DateForm::DateForm(const QLocale& locale) : locale_(locale) {
    format_ = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format_.replace(twoDigitYear, QStringLiteral("yyyy"));
    plainFormat_ = Plain(format_);
    // Plain() would also turn a digit of the format into a Latin one; the
    // formats hold none, and a literal digit only makes the form non-numeric.
    pieces_ = NumericPieces(plainFormat_);
    // The written form, dd.MM.yyyy, by position.
    unsigned fields = 0;  // a bit for each of d, M and y met
    for (const Piece& piece : DayMonthYear()) {
        if (piece.field == 0) {
            for (const QChar c : piece.text) {
                // A digit among the separators would read as part of a field.
                if (c.isDigit() || c.unicode() == 0) {
                    written_.clear();
                    return;
                }
                separatorsAt_.push_back(static_cast<int>(written_.size()));
                written_ += c.unicode();
            }
            continue;
        }
        const unsigned bit = piece.field == 'd' ? 1u : piece.field == 'M' ? 2u : 4u;
        if (piece.width == 1 || (fields & bit) != 0) {
            written_.clear();
            return;
        }
        fields |= bit;
        const int at = static_cast<int>(written_.size());
        (piece.field == 'd' ? dayAt_ : piece.field == 'M' ? monthAt_ : yearAt_) = at;
        written_.append(piece.field == 'y' ? 4 : 2, u'\0');
    }
    // A form without one of the three fields never gives a day.
    if (fields != 7) written_.clear();
}

const DateForm& DateForm::Current() {
    return DateFormCache::Get();
}

void DateForm::append(QString& out, double value) const {
    // The day alone: no time zone needs to be consulted for it.
    const QDate day = kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
    if (AppendNumeric(out, DayMonthYear(), day)) return;
    // A year past four digits or before year 1, which no window makes.
    out += QLocale::c().toString(day, QStringLiteral("dd.MM.yyyy"));
}

double DateForm::read(QStringView text) const {
    std::optional<qint64> days;
    if (text.size() <= kLongestDate) {
        const QString plain = IsAscii(text) ? QString() : Plain(text);
        const QStringView canonical = plain.isNull() ? text : QStringView(plain);
        // The written form first, then ISO, so that a file means the same day
        // on every machine; the locale's own form only for what neither reads.
        days = ReadNumeric(DayMonthYear(), canonical);
        if (!days) days = ReadNumeric(YearMonthDay(), canonical);
        if (!days && !pieces_.empty()) days = ReadNumeric(pieces_, canonical);
        if (!days) {
            const QDate date = locale_.toDate(canonical.toString(), plainFormat_);
            if (date.isValid()) days = kEpoch.daysTo(date);
        }
    }
    if (!days)
        throw LeagueError(QStringLiteral("'%1' is not a valid date").arg(ValueInMessage(text)));
    return static_cast<double>(*days);
}

std::optional<double> DateForm::readFixedWidth(QStringView text) const {
    if (written_.empty() || text.size() != fixedWidthLength()) return std::nullopt;
    const char16_t* const chars = text.utf16();
    for (const int at : separatorsAt_)
        if (chars[at] != written_[static_cast<size_t>(at)]) return std::nullopt;
    bool digits = true;
    const auto number = [chars, &digits](int at, int width) {
        int value = 0;
        for (int k = at; k < at + width; ++k) {
            const unsigned digit = static_cast<unsigned>(chars[k]) - u'0';
            digits = digits && digit <= 9;
            value = value * 10 + static_cast<int>(digit);
        }
        return value;
    };
    const int year = number(yearAt_, 4);
    const int month = number(monthAt_, 2);
    const int day = number(dayAt_, 2);
    if (!digits) return std::nullopt;
    const std::optional<qint64> days = DaysFromEpoch(year, month, day);
    if (!days) return std::nullopt;
    return static_cast<double>(*days);
}

QString ShortDateFormat() {
    return DateForm::Current().format();
}

QString DateToStr(double value) {
    QString text;
    text.reserve(12);
    DateForm::Current().append(text, value);
    return text;
}

double StrToDate(QStringView text) {
    return DateForm::Current().read(text);
}

}  // namespace tabloved
