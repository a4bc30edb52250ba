// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CsvText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <array>
#include <utility>

#include "files/Cp1251.h"

namespace tabloved {

namespace {

// The number of a run of one to four decimal digits; nothing for any other text.
std::optional<int> DigitsValue(QStringView text) {
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The N numbers of a text of digit runs joined by one separator, each run's
// length within its bounds; nothing for any other text.
template <size_t N>
std::optional<std::array<int, N>> NumbersBetween(
    QStringView text, QChar separator, const std::array<std::pair<int, int>, N>& lengths) {
    std::array<int, N> numbers{};
    size_t i = 0;
    for (const QStringView part : text.tokenize(separator)) {
        if (i == N || part.size() < lengths[i].first || part.size() > lengths[i].second)
            return std::nullopt;
        const auto value = DigitsValue(part);
        if (!value) return std::nullopt;
        numbers[i++] = *value;
    }
    if (i != N) return std::nullopt;
    return numbers;
}

// The usual dates and times read by hand; an invalid one when the text is not
// in such a form, which is then read as before. QDate::fromString and
// QTime::fromString cost microseconds each, most of an import (the CSV
// import target of bench/run.sh).
QDate UsualFormDate(QStringView text) {
    if (const auto ymd = NumbersBetween<3>(text, u'-', {{{4, 4}, {2, 2}, {2, 2}}}))
        return QDate((*ymd)[0], (*ymd)[1], (*ymd)[2]);
    for (const QChar separator : {QChar(u'.'), QChar(u'/')})
        if (const auto dmy = NumbersBetween<3>(text, separator, {{{1, 2}, {1, 2}, {4, 4}}}))
            return QDate((*dmy)[2], (*dmy)[1], (*dmy)[0]);
    return {};
}

QTime UsualFormTime(QStringView text) {
    if (const auto hm = NumbersBetween<2>(text, u':', {{{1, 2}, {2, 2}}}))
        return QTime((*hm)[0], (*hm)[1]);
    if (const auto hms = NumbersBetween<3>(text, u':', {{{1, 2}, {2, 2}, {2, 2}}}))
        return QTime((*hms)[0], (*hms)[1], (*hms)[2]);
    return {};
}

}  // namespace

std::optional<QString> DecodeCsvText(const QByteArray& bytes) {
    QString text;
    bool broken = false;
    // Spreadsheets save «Unicode text» as UTF-16 with its byte order mark.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = utf16.decode(bytes);
        broken = utf16.hasError() || bytes.size() % 2 != 0;
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        // Every byte is a character of the code page.
        if (utf8.hasError()) text = FromCodePage(bytes);
    }
    // No text file of results holds a NUL: UTF-16 without its mark, UTF-32
    // and pictures do.
    if (broken || text.contains(QChar(u'\0'))) return std::nullopt;
    return text;
}

QChar DetectSeparator(const QString& headerLine) {
    QChar best = u';';
    qsizetype most = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const qsizetype count = headerLine.count(candidate);
        if (count > most) {
            most = count;
            best = candidate;
        }
    }
    return best;
}

std::vector<CsvRecord> SplitCsvRecords(const QString& text, QChar separator) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool hasContent = false;  // the record holds something but blanks
    int line = 1;
    record.line = 1;
    const auto endRecord = [&]() {
        record.fields.append(field);
        // A line of bare separators, as spreadsheets leave at the end, is blank too.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (hasContent && !blank) records.push_back(record);
        const qsizetype fields = record.fields.size();
        record = CsvRecord{};
        // Rows mostly have the header's fields: their list is grown once.
        record.fields.reserve(fields);
        record.line = line;
        field.clear();
        hasContent = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineBreak = c == u'\n' || c == u'\r';
        if (lineBreak && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (lineBreak) {
                field += u'\n';
                ++line;
            } else {
                field += c;
            }
            continue;
        }
        if (lineBreak) {
            ++line;
            endRecord();
        } else if (c == separator) {
            record.fields.append(std::exchange(field, QString()));
            hasContent = true;
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            hasContent = true;
        } else {
            // The characters up to the next one that means something, at
            // once: one at a time was most of an import (the CSV import
            // target of bench/run.sh).
            qsizetype end = i + 1;
            while (end < text.size() && text[end] != separator && text[end] != u'"' &&
                   text[end] != u'\n' && text[end] != u'\r')
                ++end;
            const QStringView run = QStringView(text).sliced(i, end - i);
            if (field.isEmpty())
                field = run.toString();
            else
                field += run;
            if (!run.trimmed().isEmpty()) hasContent = true;
            i = end - 1;
        }
    }
    endRecord();
    return records;
}

QDate ParseCsvDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (const QDate date = UsualFormDate(trimmed); date.isValid()) return date;
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("d.M.yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid()) return date;
    }
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d\\d)$"));
    const QRegularExpressionMatch match = shortYear.match(trimmed);
    if (!match.hasMatch()) return {};
    const int year = match.captured(3).toInt();
    return QDate(year < 70 ? 2000 + year : 1900 + year, match.captured(2).toInt(),
                 match.captured(1).toInt());
}

QTime ParseCsvTime(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QTime(0, 0);
    if (const QTime time = UsualFormTime(trimmed); time.isValid()) return time;
    for (const QString& format : {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")}) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid()) return time;
    }
    return {};
}

}  // namespace tabloved
