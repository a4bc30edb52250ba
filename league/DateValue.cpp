#include "DateValue.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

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

// The date of a text in exactly the form AppendNumeric gives, or an invalid
// date for any other text.
QDate ReadNumeric(const std::vector<Piece>& pieces, QStringView text) {
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    for (const Piece& piece : pieces) {
        if (piece.field == 0) {
            if (!text.sliced(at).startsWith(piece.text)) return QDate();
            at += piece.text.size();
            continue;
        }
        qsizetype digits = 0;
        while (at + digits < text.size() && digits < 4 && text[at + digits] >= u'0' &&
               text[at + digits] <= u'9')
            ++digits;
        const int width = piece.field == 'y' ? 4 : piece.width;
        // One-letter fields are written without a leading zero.
        const bool canonical =
            width == 1 ? (digits == 1 || (digits == 2 && text[at] != u'0')) : digits == width;
        if (!canonical) return QDate();
        int value = 0;
        for (qsizetype k = 0; k < digits; ++k) value = value * 10 + (text[at + k].unicode() - u'0');
        at += digits;
        (piece.field == 'd' ? day : piece.field == 'M' ? month : year) = value;
    }
    if (at != text.size()) return QDate();
    return QDate(year, month, day);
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
}

const DateForm& DateForm::Current() {
    return DateFormCache::Get();
}

void DateForm::append(QString& out, double value) const {
    // The day alone: no time zone needs to be consulted for it.
    const QDate day = kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
    if (!pieces_.empty() && AppendNumeric(out, pieces_, day)) return;
    out += Plain(locale_.toString(day, plainFormat_));
}

double DateForm::read(QStringView text) const {
    QDate date;
    if (text.size() <= kLongestDate) {
        const QString plain = IsAscii(text) ? QString() : Plain(text);
        const QStringView canonical = plain.isNull() ? text : QStringView(plain);
        if (!pieces_.empty()) date = ReadNumeric(pieces_, canonical);
        if (!date.isValid()) date = locale_.toDate(canonical.toString(), plainFormat_);
        if (!date.isValid()) date = ReadNumeric(DayMonthYear(), canonical);
        if (!date.isValid()) date = ReadNumeric(YearMonthDay(), canonical);
    }
    if (!date.isValid())
        throw LeagueError(QStringLiteral("'%1' is not a valid date").arg(ValueInMessage(text)));
    return static_cast<double>(kEpoch.daysTo(date));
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
