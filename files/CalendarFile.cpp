#include "CalendarFile.h"

#include <vector>

#include "FileChecks.h"
#include "MatchLine.h"
#include "TextLines.h"

namespace {

// A whole calendar file, read and checked, not yet in the league.
struct CalendarContents {
    std::vector<TMatch> fixtures;
    // Some line holds something other than a fixture.
    bool holdsMore = false;
};

CalendarContents ParseCalendar(const League& league, const QStringList& lines) {
    CalendarContents calendar;
    const DateForm& dates = DateForm::Current();
    const int teamCount = LastTeam(league);
    const auto inUse = [&league](int team) { return InUse(league.Teams[team]); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        if (line.isEmpty()) continue;
        if (!line.startsWith(u'!')) {
            calendar.holdsMore = true;
            continue;
        }
        if (std::ssize(calendar.fixtures) == MaxMatches) throw TooManyMatches(number);
        const MatchLine read = ReadMatchLine(QStringView(line).sliced(1), number, dates);
        calendar.fixtures.push_back(CheckedMatch(read, teamCount, inUse));
    }
    // An empty file is an empty calendar; anything else must hold fixtures.
    if (calendar.holdsMore && calendar.fixtures.empty()) throw NoFixtures();
    return calendar;
}

void Replace(League& league, const CalendarContents& calendar) {
    ClearCalendar(league);
    for (size_t n = 0; n < calendar.fixtures.size(); ++n)
        league.Calendar[static_cast<int>(n + 1)] = calendar.fixtures[n];
}

QStringList CalendarLines(const League& league) {
    QStringList lines;
    for (const TMatch& match : league.Calendar)
        if (InUse(match)) lines.append(ResultLine(match));
    return lines;
}

}  // namespace

void SaveCalendar(const League& league, QIODevice& device) {
    WriteLines(device, CalendarLines(league));
}

void SaveCalendar(League& league, const QString& path) {
    WriteLines(path, CalendarLines(league));
    league.CalendarFile = path;
    league.CalendarFileHoldsMore = false;
}

void LoadCalendar(League& league, QIODevice& device) {
    Replace(league, ParseCalendar(league, ReadLines(device)));
}

void LoadCalendar(League& league, const QString& path) {
    const CalendarContents calendar = ParseCalendar(league, ReadLines(path));
    Replace(league, calendar);
    league.CalendarFile = path;
    league.CalendarFileHoldsMore = calendar.holdsMore;
}
