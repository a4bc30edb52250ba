#include "league/DateValue.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "league/LeagueError.h"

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

// The short date format taken apart once per locale. When it holds only the
// numeric fields d, dd, M, MM and yyyy between separators, the canonical text
// of a date (the one DateToStr writes) is read and written here by hand:
// QLocale's own parser costs microseconds per date, which dominated reading
// and writing a full league. Anything else goes to QLocale as before.
struct DateLayout {
    QLocale locale;
    QString format;
    // Numeric fields ('d', 'M', 'y') with their width, and literal texts
    // (field 0); empty when the format is not numeric.
    struct Piece {
        char field = 0;
        int width = 0;
        QString text;
    };
    std::vector<Piece> pieces;
};

std::vector<DateLayout::Piece> NumericPieces(const QString& format) {
    std::vector<DateLayout::Piece> pieces;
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

const DateLayout& CurrentLayout() {
    thread_local DateLayout layout{QLocale(QLocale::C), QString(), {}};
    thread_local bool ready = false;
    const QLocale locale;
    if (!ready || !(locale == layout.locale)) {
        layout.locale = locale;
        layout.format = locale.dateFormat(QLocale::ShortFormat);
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        layout.format.replace(twoDigitYear, QStringLiteral("yyyy"));
        layout.pieces.clear();
        if (locale.zeroDigit() == QStringLiteral("0")) layout.pieces = NumericPieces(layout.format);
        ready = true;
    }
    return layout;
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

// The text of `day` in the numeric layout, or an empty text when the year
// needs more than four digits or a sign.
QString WriteNumeric(const DateLayout& layout, QDate day) {
    if (day.year() < 1 || day.year() > 9999) return QString();
    QString text;
    text.reserve(12);
    for (const DateLayout::Piece& piece : layout.pieces) {
        switch (piece.field) {
            case 'd':
                AppendNumber(text, day.day(), piece.width);
                break;
            case 'M':
                AppendNumber(text, day.month(), piece.width);
                break;
            case 'y':
                AppendNumber(text, day.year(), 4);
                break;
            default:
                text += piece.text;
        }
    }
    return text;
}

// The date of a text in exactly the form WriteNumeric gives, or an invalid
// date for any other text.
QDate ReadNumeric(const DateLayout& layout, QStringView text) {
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    for (const DateLayout::Piece& piece : layout.pieces) {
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

}  // namespace

QString ShortDateFormat() {
    return CurrentLayout().format;
}

QString DateToStr(double value) {
    // The day alone: no time zone needs to be consulted for it.
    const QDate day = kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
    const DateLayout& layout = CurrentLayout();
    if (!layout.pieces.empty()) {
        QString text = WriteNumeric(layout, day);
        if (!text.isEmpty()) return text;
    }
    return layout.locale.toString(day, layout.format);
}

double StrToDate(QStringView text) {
    const DateLayout& layout = CurrentLayout();
    QDate date;
    if (!layout.pieces.empty()) date = ReadNumeric(layout, text);
    if (!date.isValid()) date = layout.locale.toDate(text.toString(), layout.format);
    if (!date.isValid()) throw LeagueError(QStringLiteral("'%1' is not a valid date").arg(text));
    return static_cast<double>(kEpoch.daysTo(date));
}
