// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/LeagueViews.h"

#include <QDateTime>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "league/DateValue.h"
#include "league/Standings.h"

namespace tabloved {

// Derives what the published pages show from a league taken by const reference, so the caller's
// league is left as it was. Ranking is done on a copy; teams come back as slot numbers, fixtures
// and results as copies, gathered in slot order and put in order by stable sorts. FixturesToPlay
// pairs calendar and results, and FirstRoundToPlay reads its flags, while the functions on counted
// results ask CountsInStandings. TeamsByPlace sorts by the places already stored, so a caller who
// wants them fresh ranks a copy first.
League RankedCopy(const League& league) {
    League copy = league;
    ComputeStandings(copy);
    return copy;
}

std::vector<int> TeamsByPlace(const League& league) {
    std::vector<int> teams;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) teams.push_back(k);
    std::stable_sort(teams.begin(), teams.end(), [&league](int a, int b) {
        return league.Teams[a].place < league.Teams[b].place;
    });
    return teams;
}

bool FilterHoldsEveryResult(const League& league) {
    // An unused slot cannot fail the test, so a league with no results passes and gets no caption
    // under a date or round filter.
    return std::all_of(league.Results.begin(), league.Results.end(), [&league](const TMatch& m) {
        return !InUse(m) || PassesFilter(m, league.FilterMode, league.MaxTur, league.FilterDate);
    });
}

QString FilterCaption(const League& league) {
    // A filter that leaves no result out is no news to the reader.
    const bool filtering =
        league.FilterMode == FilterBy::Date || league.FilterMode == FilterBy::Round;
    if (filtering && FilterHoldsEveryResult(league)) return {};
    switch (league.FilterMode) {
        case FilterBy::Date: {
            // The limit is a full date-time: its time of day is shown when it has one.
            const QDateTime limit = FromDateValue(league.FilterDate);
            QString when = DateToStr(league.FilterDate);
            if (limit.time() != QTime(0, 0))
                when += QStringLiteral(" ") + limit.time().toString(QStringLiteral("HH:mm"));
            return QStringLiteral("Фильтр по дате: учтены матчи ранее %1").arg(when);
        }
        case FilterBy::Round:
            return QStringLiteral("Фильтр по туру: учтены туры по %1-й включительно")
                .arg(league.MaxTur);
    }
    // Reached by a mode that is neither Date nor Round. Such a mode gets this line even when the
    // league holds no results.
    return QStringLiteral("Результаты матчей не учтены");
}

std::vector<bool> FixturesToPlay(const League& league) {
    // The results not yet matched with a fixture, by ordered pair of teams
    // (a flat table: a map's nodes cost more than the whole count).
    const auto pair = [](const TMatch& match) { return size_t{match.dom} * 256 + match.gos; };
    // The index keeps home and away apart: 3 against 5 is 3 * 256 + 5 = 773, 5 against 3 is 1283.
    // Both team numbers must stay below 256 for the table to hold them.
    std::vector<uint16_t> played(256 * 256, 0);
    for (const TMatch& match : league.Results)
        if (InUse(match)) ++played[pair(match)];
    std::vector<int> byDate;
    byDate.reserve(MaxMatches);
    for (int k = 1; k <= MaxMatches; ++k)
        if (InUse(league.Calendar[k])) byDate.push_back(k);
    std::stable_sort(byDate.begin(), byDate.end(), [&league](int a, int b) {
        return league.Calendar[a].date < league.Calendar[b].date;
    });
    std::vector<bool> toPlay(static_cast<size_t>(MaxMatches), false);
    for (const int k : byDate) {
        const TMatch& fixture = league.Calendar[k];
        // A reference, so each fixture uses up one result of its pair. With two fixtures of a pair
        // and one result, the earlier takes the count from 1 to 0 and the later is flagged as
        // still to play.
        uint16_t& left = played[pair(fixture)];
        if (left > 0)
            --left;
        else
            toPlay[static_cast<size_t>(k - 1)] = true;
    }
    return toPlay;
}

int FirstRoundToPlay(const League& league) {
    const std::vector<bool> toPlay = FixturesToPlay(league);
    // 256 marks that no flagged fixture was seen, so it has to stay above the round numbers in
    // use. A flagged fixture of round 0 gives 0 as well, the same answer as none.
    int first = 256;
    for (int k = 1; k <= MaxMatches; ++k)
        if (toPlay[static_cast<size_t>(k - 1)])
            first = std::min<int>(first, league.Calendar[k].tur);
    return first == 256 ? 0 : first;
}

std::vector<TMatch> RoundFixtures(const League& league, int round) {
    std::vector<TMatch> fixtures;
    for (const TMatch& fixture : league.Calendar)
        if (InUse(fixture) && fixture.tur == round) fixtures.push_back(fixture);
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const TMatch& a, const TMatch& b) { return a.date < b.date; });
    return fixtures;
}

int LastCountedRound(const League& league) {
    int last = 0;
    for (const TMatch& match : league.Results)
        if (CountsInStandings(league, match)) last = std::max(last, static_cast<int>(match.tur));
    return last;
}

std::vector<TMatch> CountedRoundResults(const League& league, int round) {
    std::vector<TMatch> results;
    for (const TMatch& match : league.Results)
        if (CountsInStandings(league, match) && match.tur == round) results.push_back(match);
    std::stable_sort(results.begin(), results.end(),
                     [](const TMatch& a, const TMatch& b) { return a.date < b.date; });
    return results;
}

}  // namespace tabloved
