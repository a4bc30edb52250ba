// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "league/League.h"

namespace tabloved {

// The standings calculation. Always done in full; nothing is cached.

constexpr int GridColumns = 9;
using GridRow = std::array<QString, GridColumns>;

// Called with (row, team) for every team in use, in slot order.
using ShowTeamRowFn = std::function<void(int row, const TTeam& team)>;

// Step 1: games, wins, draws, losses, points and goals of every team in use to 0.
void ZeroTeamStats(League& league);
// Step 2: the computed wins, draws, losses and goals from the base ones.
void SeedTeamStats(TTeam& team);
// Whether a result passes the filter (see AddResults).
bool ResultCounts(const TMatch& match, uint8_t mode, uint8_t roundLimit, double dateLimit);
// Counts one result for its two teams: a win, draw or loss each and the goals
// for and against. Counters is TTeam or a wide copy of its counters.
template <typename Counters>
void CountResult(const TMatch& match, Counters& dom, Counters& gos) {
    const uint8_t h = match.goals_dom;
    const uint8_t a = match.goals_gos;
    if (a < h) {
        ++dom.win;
        ++gos.lost;
    } else if (a > h) {
        ++dom.lost;
        ++gos.win;
    } else {
        ++dom.dr;
        ++gos.dr;
    }
    dom.winball += h;
    dom.lostball += a;
    gos.winball += a;
    gos.lostball += h;
}
// Step 3: adds every result in use that passes the filter (1 = strictly before
// the date limit, 2 = round at most the round limit, anything else: none).
void AddResults(League& league, uint8_t mode, uint8_t roundLimit, double dateLimit);
// Step 4: points := 3 x wins + draws, games := wins + losses + draws (wrapping).
void FinishTeamStats(TTeam& team);
// The ranking's criteria in their order: more points, more wins, a larger
// goal difference. Nothing else separates two teams. Defined here, inline:
// the ranking compares teams thousands of times (the chart of places ranks
// once a round, the page target of bench/run.sh).
enum class RankCriterion { Points, Wins, GoalDifference, None };
// goals scored - goals conceded, as the ranking compares it.
inline int GoalDifference(const TTeam& team) {
    return static_cast<int>(team.winball) - static_cast<int>(team.lostball);
}
// The first criterion on which two teams differ (None when level on all three).
inline RankCriterion DecidingCriterion(const TTeam& a, const TTeam& b) {
    if (a.points != b.points) return RankCriterion::Points;
    if (a.win != b.win) return RankCriterion::Wins;
    if (GoalDifference(a) != GoalDifference(b)) return RankCriterion::GoalDifference;
    return RankCriterion::None;
}
// True when team a ranks above team b by the first criterion they differ on.
inline bool RanksAbove(const TTeam& a, const TTeam& b) {
    switch (DecidingCriterion(a, b)) {
        case RankCriterion::Points:
            return a.points > b.points;
        case RankCriterion::Wins:
            return a.win > b.win;
        case RankCriterion::GoalDifference:
            return GoalDifference(a) > GoalDifference(b);
        case RankCriterion::None:
            break;
    }
    return false;
}
// Step 5: ranks the teams by exchanging places (RanksAbove); teams level on
// every criterion keep the order they had.
void SortPlaces(League& league);

// Steps 1 to 5 under the league's own filter.
void ComputeStandings(League& league);
// Steps 1 to 6: ComputeStandings, then showRow(place, team) for each team in use.
void RecalcTable(League& league, const ShowTeamRowFn& showRow);

// The nine cell texts of a team's grid row, and of the header row.
GridRow TeamRowCells(const TTeam& team);
GridRow HeaderTexts();

}  // namespace tabloved
