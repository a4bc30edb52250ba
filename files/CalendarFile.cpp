#include "files/CalendarFile.h"

#include <vector>

#include "files/FileChecks.h"
#include "files/TableFile.h"
#include "files/TextLines.h"

namespace {

std::vector<TMatch> ParseCalendar(const League& league, const QStringList& lines) {
    std::vector<TMatch> fixtures;
    const int teamCount = LastTeam(league);
    const auto inUse = [&league](int team) { return InUse(league.Teams[team]); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        if (!line.startsWith(u'!')) continue;
        if (std::ssize(fixtures) == MaxMatches) throw TooManyMatches(number);
        TMatch match;
        LineToMatch(QStringView(line).sliced(1), match);
        CheckMatchTeams(match, number, teamCount, inUse);
        fixtures.push_back(match);
    }
    return fixtures;
}

void Replace(League& league, const std::vector<TMatch>& fixtures) {
    ClearCalendar(league);
    for (size_t n = 0; n < fixtures.size(); ++n)
        league.Calendar[static_cast<int>(n + 1)] = fixtures[n];
}

QStringList CalendarLines(const League& league) {
    QStringList lines;
    for (const TMatch& match : league.Calendar)
        if (match.dom != 0) lines.append(u'!' + MatchToLine(match) + u',');
    return lines;
}

}  // namespace

void SaveCalendar(const League& league, QIODevice& device) {
    WriteLines(device, CalendarLines(league));
}

void SaveCalendar(League& league, const QString& path) {
    WriteLines(path, CalendarLines(league));
    league.CalendarFile = path;
}

void LoadCalendar(League& league, QIODevice& device) {
    Replace(league, ParseCalendar(league, ReadLines(device)));
}

void LoadCalendar(League& league, const QString& path) {
    Replace(league, ParseCalendar(league, ReadLines(path)));
    league.CalendarFile = path;
}
