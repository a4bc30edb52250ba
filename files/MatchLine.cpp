// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/MatchLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/FileChecks.h"
#include "files/TextLines.h"
#include "league/Convert.h"

namespace tabloved {

namespace {

// A field as a number: the plain digits every written field holds are read
// here, anything else as StrToInt reads it (and refuses it).
int32_t Number(QStringView text) {
    constexpr qsizetype kSafeDigits = 9;
    if (text.isEmpty() || text.size() > kSafeDigits) return StrToInt(text);
    int32_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return StrToInt(text);
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Stores the date of a result body in `match` and hands each of its numbers
// met whole to storeNumber(field, number): field 2 the round, 3 and 4 the
// teams, 5 and 6 the goals. A conversion error names `line` (0: none).
template <typename StoreNumber>
void ScanMatch(QStringView body, const DateForm& dates, TMatch& match, int line,
               StoreNumber storeNumber) {
    constexpr int kMatchFields = 6;
    ScanFields(body, kMatchFields, [&](int field, QStringView text) {
        if (field == 1) {
            match.date = Converted(line, [&] { return dates.read(text); });
            return;
        }
        storeNumber(field, Converted(line, [&] { return Number(text); }));
    });
}

// The low 8 bits of each number in its place (LineToMatch).
void StoreLow8(TMatch& match, int field, int32_t number) {
    switch (field) {
        case 2:
            match.tur = Low8(number);
            break;
        case 3:
            match.dom = Low8(number);
            break;
        case 4:
            match.gos = Low8(number);
            break;
        case 5:
            match.goals_dom = Low8(number);
            break;
        case 6:
            match.goals_gos = Low8(number);
            break;
    }
}

}  // namespace

namespace {

// Every field of a written line has at most this many digits: such a number
// always fits, as in Number().
constexpr std::ptrdiff_t kSafeDigits = 9;

// The date of a written line, dd.MM.yyyy.
constexpr qsizetype kWrittenDateLength = 10;

bool SameDate(const char16_t* a, const char16_t* b) {
    // A length known here lets the compiler compare in a few loads, with no
    // call per line.
    return std::memcmp(a, b, kWrittenDateLength * sizeof(char16_t)) == 0;
}

// A field of 1 to kSafeDigits plain digits and its comma, read from `at`,
// which is moved past the comma; -1 for any other field. The value is
// returned, not stored through an array, so that it stays in a register.
int32_t WrittenNumber(const char16_t*& at) {
    const char16_t* const start = at;
    const char16_t* const last = start + kSafeDigits;
    int32_t value = 0;
    for (uint32_t digit; at < last && (digit = uint32_t{*at} - u'0') <= 9; ++at)
        value = value * 10 + static_cast<int32_t>(digit);
    if (at == start || *at != u',') return -1;
    ++at;
    return value;
}

}  // namespace

const char16_t* WrittenFormMatchReader::read(const char16_t* at, const char16_t* end, int line,
                                             MatchLine& read) {
    // Five fields of at most nine digits and a comma each, then CR LF: a line
    // that close to the text's end (the last one, at most) is left to the
    // general path, so that no character read below needs an end check.
    constexpr std::ptrdiff_t kLongestTail = 5 * (kSafeDigits + 1) + 2;
    // The locale's fixed-width form is dd.MM.yyyy whenever it exists.
    if (dates_.fixedWidthLength() != kWrittenDateLength ||
        end - at < kWrittenDateLength + 1 + kLongestTail || at[kWrittenDateLength] != u',')
        return nullptr;
    if (lastDate_ == nullptr || !SameDate(at, lastDate_)) {
        const std::optional<double> day =
            dates_.readFixedWidth(QStringView(at, kWrittenDateLength));
        if (!day) return nullptr;
        lastDate_ = at;
        lastDay_ = *day;
    }
    at += kWrittenDateLength + 1;
    const int32_t round = WrittenNumber(at);
    if (round < 0) return nullptr;
    const int32_t dom = WrittenNumber(at);
    if (dom < 0) return nullptr;
    const int32_t gos = WrittenNumber(at);
    if (gos < 0) return nullptr;
    const int32_t goalsDom = WrittenNumber(at);
    if (goalsDom < 0) return nullptr;
    const int32_t goalsGos = WrittenNumber(at);
    if (goalsGos < 0) return nullptr;
    // A round or goals past 255 are refused by the general path, naming the line.
    if ((round | goalsDom | goalsGos) > 255) return nullptr;
    // The line ends right after the last field.
    if (*at == u'\r') ++at;
    if (*at != u'\n') return nullptr;
    ++at;
    read = MatchLine{};
    read.line = line;
    read.match.date = lastDay_;
    read.match.tur = Low8(round);
    read.dom = dom;
    read.gos = gos;
    read.match.goals_dom = Low8(goalsDom);
    read.match.goals_gos = Low8(goalsGos);
    return at;
}

MatchLine ReadMatchLine(QStringView body, int line, const DateForm& dates) {
    MatchLine read;
    read.line = line;
    // A file's round and goals must fit their fields; the teams are checked
    // once the league's teams are known.
    ScanMatch(body, dates, read.match, line, [&read, line](int field, int32_t number) {
        switch (field) {
            case 2:
                read.match.tur = static_cast<uint8_t>(InRange(number, 255, line, u"Номер тура"));
                break;
            case 3:
                read.dom = number;
                break;
            case 4:
                read.gos = number;
                break;
            case 5:
                read.match.goals_dom =
                    static_cast<uint8_t>(InRange(number, 255, line, u"Голы хозяев"));
                break;
            case 6:
                read.match.goals_gos =
                    static_cast<uint8_t>(InRange(number, 255, line, u"Голы гостей"));
                break;
        }
    });
    return read;
}

TMatch CheckedMatch(const MatchLine& read, int teamCount, const std::function<bool(int)>& inUse) {
    CheckMatchTeams(read.dom, read.gos, read.line, teamCount, inUse);
    TMatch match = read.match;
    match.dom = Low8(read.dom);
    match.gos = Low8(read.gos);
    return match;
}

namespace {

// Room for the five numbers of a match: each below 256, after its comma.
constexpr qsizetype kNumbersRoom = 5 * 4;

// Writes the five numbers of a match after its date, each after a comma,
// from `at`; returns where they end.
char16_t* WriteNumbers(char16_t* at, const TMatch& match) {
    for (const unsigned number :
         {match.tur, match.dom, match.gos, match.goals_dom, match.goals_gos}) {
        *at++ = u',';
        if (number >= 100) *at++ = static_cast<char16_t>(u'0' + number / 100);
        if (number >= 10) *at++ = static_cast<char16_t>(u'0' + number / 10 % 10);
        *at++ = static_cast<char16_t>(u'0' + number % 10);
    }
    return at;
}

// Appends what write(first) writes from the first new character on, `room`
// characters at most; write returns where it ended. Written straight into the
// text's own characters, not field by field through append: the writers'
// speed target.
template <typename Write>
void AppendWritten(QString& out, qsizetype room, Write write) {
    const qsizetype start = out.size();
    out.resize(start + room);
    char16_t* const first = reinterpret_cast<char16_t*>(out.data()) + start;
    out.truncate(start + (write(first) - first));
}

}  // namespace

void ResultLineWriter::append(QString& out, const TMatch& match) {
    const double day = std::trunc(match.date);
    if (lastDay_ != day) {
        lastDate_.clear();
        dates_.append(lastDate_, match.date);
        lastDay_ = day;
    }
    // The marker, the date, the numbers, the last comma and the line break.
    const qsizetype room = 1 + lastDate_.size() + kNumbersRoom + 1 + kLineBreak.size();
    AppendWritten(out, room, [&](char16_t* at) {
        *at++ = u'!';
        at = WriteNumbers(std::copy_n(lastDate_.utf16(), lastDate_.size(), at), match);
        *at++ = u',';
        *at++ = u'\r';
        *at++ = u'\n';
        return at;
    });
}

QString MatchToLine(const TMatch& match) {
    QString line;
    DateForm::Current().append(line, match.date);
    AppendWritten(line, kNumbersRoom, [&match](char16_t* at) { return WriteNumbers(at, match); });
    return line;
}

void LineToMatch(QStringView body, TMatch& match) {
    ScanMatch(body, DateForm::Current(), match, 0,
              [&match](int field, int32_t number) { StoreLow8(match, field, number); });
}

}  // namespace tabloved
