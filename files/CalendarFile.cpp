// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CalendarFile.h"

#include <vector>

#include "files/FileChecks.h"
#include "files/MatchLine.h"
#include "files/RulesLines.h"
#include "files/TextLines.h"

namespace tabloved {

namespace {

// A whole calendar file, read and checked, not yet in the league.
struct CalendarContents {
    // In file order: index 0 becomes calendar slot 1, and a time line names its fixture by that
    // same 1-based number.
    std::vector<TMatch> fixtures;
    // Some line holds something other than a fixture.
    bool holdsMore = false;
};

// Fills a local calendar and only reads the league, so an exception from any line drops the
// partial result and leaves the league as it was.
CalendarContents ParseCalendar(const League& league, const QString& text) {
    CalendarContents calendar;
    const DateForm& dates = DateForm::Current();
    const int teamCount = LastTeam(league);
    const auto inUse = [&league](int team) { return InUse(league.Teams[team]); };
    // Grown once, not line by line (the reader's speed target).
    calendar.fixtures.reserve(MaxMatches);
    WrittenFormMatchReader writtenForm(dates);
    TimeLinesReader times;
    // The quick path for lines in the program's own written form. It returns null for other lines
    // and once the calendar is full, so the slower reader below judges them and throws with the
    // line's number.
    const auto written = [&](const char16_t* at, const char16_t* end, int number) {
        if (*at != u'!' || std::ssize(calendar.fixtures) == MaxMatches)
            return static_cast<const char16_t*>(nullptr);
        MatchLine read;
        const char16_t* next = writtenForm.read(at + 1, end, number, read);
        // The slot is added only after the line has been read; a line declined here leaves no
        // blank fixture behind.
        if (next) StoreCheckedMatch(read, teamCount, inUse, calendar.fixtures.emplace_back());
        return next;
    };
    ForEachLine(text, written, [&](QStringView line, int number) {
        if (line.isEmpty()) return;
        // A fixture's kick-off time is the calendar's own; any other line is more.
        if (line.startsWith(kRulesMarker) && times.read(line.sliced(1), number)) return;
        if (!line.startsWith(u'!')) {
            calendar.holdsMore = true;
            return;
        }
        // Tested before the line is parsed, so one fixture too many is reported as such even if
        // its text is also malformed.
        if (std::ssize(calendar.fixtures) == MaxMatches) throw TooManyMatches(number);
        const MatchLine read = ReadMatchLine(line.sliced(1), number, dates);
        StoreCheckedMatch(read, teamCount, inUse, calendar.fixtures.emplace_back());
    });
    // An empty file is an empty calendar; anything else must hold fixtures.
    if (calendar.holdsMore && calendar.fixtures.empty()) throw NoFixtures();
    // Times are applied last, when the fixture count is known. The index below needs each
    // line.match to lie between 1 and that count.
    times.finish(static_cast<int>(calendar.fixtures.size()));
    for (const TimeLine& line : times.lines()) {
        double& date = calendar.fixtures[static_cast<size_t>(line.match - 1)].date;
        // Only the time of day changes: a time line for match 3 keeps the day of fixtures[2] and
        // gives it the new time.
        date = ToDateValue(DayOfDateValue(date), line.time);
    }
    return calendar;
}

// Clears first, so a shorter calendar leaves none of the old fixtures in the higher slots.
void Replace(League& league, const CalendarContents& calendar) {
    ClearCalendar(league);
    for (size_t n = 0; n < calendar.fixtures.size(); ++n)
        league.Calendar[static_cast<int>(n + 1)] = calendar.fixtures[n];
}

// The whole file as one text, formatted straight into it.
QString CalendarText(const League& league) {
    ResultLineWriter lines(DateForm::Current());
    QString text;
    text.reserve(32 * UsedSlots(league.Calendar));
    for (const TMatch& match : league.Calendar)
        if (InUse(match)) lines.append(text, match);
    AppendTimeLines(text, league.Calendar);
    return text;
}

}  // namespace

void SaveCalendar(const League& league, QIODevice& device) {
    WriteText(device, CalendarText(league));
}

void SaveCalendar(League& league, const QString& path) {
    WriteText(path, CalendarText(league));
    // Set only after the write has returned; if it throws, the league still names its earlier
    // file.
    league.CalendarFile = path;
    league.CalendarFileHoldsMore = false;
}

void LoadCalendar(League& league, QIODevice& device) {
    // Parsing finishes before Replace is entered, which is what keeps a refused file from touching
    // the league.
    Replace(league, ParseCalendar(league, ReadText(device)));
}

namespace {

// Shared by both path overloads; read is null when the caller wants no fingerprint. The league's
// fields change only after reading and parsing have succeeded.
void LoadCalendarFile(League& league, const QString& path, FileFingerprint* read) {
    const CalendarContents calendar =
        ParseCalendar(league, DecodeText(ReadFingerprinted(path, read)));
    Replace(league, calendar);
    league.CalendarFile = path;
    league.CalendarFileHoldsMore = calendar.holdsMore;
}

}  // namespace

void LoadCalendar(League& league, const QString& path) {
    LoadCalendarFile(league, path, nullptr);
}

void LoadCalendar(League& league, const QString& path, FileFingerprint& read) {
    LoadCalendarFile(league, path, &read);
}

}  // namespace tabloved
