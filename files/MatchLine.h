// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "league/DateValue.h"
#include "league/League.h"

namespace tabloved {

// The result line "!" that the table file and the calendar file share, read
// and checked in one place.

// The six fields of a result line joined by ",", without a final comma.
QString MatchToLine(const TMatch& match);
// Parses a body into the stored fields of the match; a field is stored only
// when its closing comma is met. Conversion errors throw LeagueError.
void LineToMatch(QStringView body, TMatch& match);

// Hands each comma-ended field of a line body to store(number, text),
// numbers from 1 up to `count`; text after the last comma is dropped. The
// fields are views into the body.
template <typename Store>
void ScanFields(QStringView body, int count, Store store) {
    int field = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size() && field <= count; ++i) {
        if (body[i] != u',') continue;
        store(field, body.sliced(start, i - start));
        ++field;
        start = i + 1;
    }
}

// A "!" line as read, its team numbers kept whole until they are checked: a
// number past 255 is refused, never narrowed onto another team.
struct MatchLine {
    TMatch match;  // team numbers still 0
    int32_t dom = 0;
    int32_t gos = 0;
    int line = 0;  // numbered from 1
};

// Reads the body of a "!" line (the text after the marker) into an empty
// match. Conversion errors throw LeagueError, their second line naming the
// line (ConversionFault), and so does a round or goals
// outside 0 ... 255 (OutOfRange), which the file's fields cannot hold.
MatchLine ReadMatchLine(QStringView body, int line, const DateForm& dates);

// The fast path of the readers of whole files, needed for their speed
// targets: a "!" line exactly as the program writes it (the date in the
// locale's fixed-width form, five fields of 1 to 9 plain digits, each ended
// by a comma, then the line break) read in one pass. Any other line is left
// to ReadMatchLine, so that every value and message stays its. One reader
// serves the lines of one text.
class WrittenFormMatchReader {
public:
    explicit WrittenFormMatchReader(const DateForm& dates) : dates_(dates) {}

    // Reads the line from `at`, just past the marker, `end` being the text's
    // end. Returns where the next line begins, or nullptr for a line not in
    // the written form (`read` is then left as it was).
    const char16_t* read(const char16_t* at, const char16_t* end, int line, MatchLine& read);

private:
    const DateForm& dates_;
    // The last date read and its day: the matches of a round mostly share
    // one, and comparing it costs far less than reading it.
    const char16_t* lastDate_ = nullptr;
    double lastDay_ = 0;
};

// The match of the line once its teams pass the checks: a team named, within
// 1 ... teamCount and in use (`inUse` is asked for 1 ... teamCount only), home
// and away different. Otherwise throws LeagueError naming the line.
TMatch CheckedMatch(const MatchLine& read, int teamCount, const std::function<bool(int)>& inUse);

// The checks of CheckedMatch for the readers of whole files, without a
// std::function call per team (the readers' speed targets): a line that
// fails goes through CheckedMatch for its message.
template <typename InUse>
void CheckMatchLine(const MatchLine& read, int teamCount, InUse inUse) {
    const auto fits = [&](int32_t team) { return team >= 1 && team <= teamCount && inUse(team); };
    if (read.dom == read.gos || !fits(read.dom) || !fits(read.gos))
        static_cast<void>(CheckedMatch(read, teamCount, inUse));
}

// Stores the match of a line whose teams have passed CheckMatchLine in
// `out`, as CheckedMatch gives it. Written field by field in place: a match
// put together on the stack and then copied stalls on its just-written
// team bytes.
inline void StoreMatch(const MatchLine& read, TMatch& out) {
    out = read.match;
    out.dom = static_cast<uint8_t>(read.dom);
    out.gos = static_cast<uint8_t>(read.gos);
}

// CheckedMatch for the readers of whole files, storing the match in `out`
// straight, not through a copy on the stack.
template <typename InUse>
void StoreCheckedMatch(const MatchLine& read, int teamCount, InUse inUse, TMatch& out) {
    CheckMatchLine(read, teamCount, inUse);
    StoreMatch(read, out);
}

// Writes the "!" lines of one file: the one routine both files write results
// with.
class ResultLineWriter {
public:
    explicit ResultLineWriter(const DateForm& dates) : dates_(dates) {}

    // The whole "!" line of a match in use, "!" + MatchToLine(match) + ",",
    // and its line break, appended.
    void append(QString& out, const TMatch& match);

private:
    const DateForm& dates_;
    // The matches of a round mostly share a day: its text is made once (the
    // writers' speed target; turning a day into a date is the costly part).
    std::optional<double> lastDay_;
    QString lastDate_;
};

}  // namespace tabloved
