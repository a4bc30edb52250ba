// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "league/League.h"
#include "league/Ranking.h"
#include "league/Regulations.h"

namespace tabloved {

// The standings calculation. Always done in full; nothing is cached.

constexpr int GridColumns = 9;
using GridRow = std::array<QString, GridColumns>;

// Called with (row, team) for every team in use, in slot order.
using ShowTeamRowFn = std::function<void(int row, const TTeam& team)>;

// Step 1: games, wins, draws, losses, points and goals of every team in use
// to 0 (and the computed technical losses, deductions and fair-play points).
void ZeroTeamStats(League& league);
// Step 2: the computed wins, draws, losses and goals from the base ones.
void SeedTeamStats(TTeam& team);

// The filter's own test: dated strictly before dateLimit (FilterBy::Date),
// of a round at most roundLimit (FilterBy::Round); any other mode, none.
// Inline, with the test below: they run for every result of every
// recalculation (RecalcTable's speed target, bench/run.sh).
inline bool PassesFilter(const TMatch& match, FilterBy mode, uint8_t roundLimit, double dateLimit) {
    switch (mode) {
        case FilterBy::Date:
            return match.date < dateLimit;
        case FilterBy::Round:
            return match.tur <= roundLimit;
    }
    return false;
}
// The one rule of which results the league's standings count, wherever they
// are counted (the grid, the pages, the league check): a result in use, both
// its teams in use, passing the league's own filter (or the one given).
bool CountsInStandings(const League& league, const TMatch& match);
inline bool CountsInStandings(const League& league, const TMatch& match, FilterBy mode,
                              uint8_t roundLimit, double dateLimit) {
    // A result naming a team not in use (a damaged state) is left out
    // rather than counted for a slot nobody sees.
    return InUse(match) && TeamInUse(league, match.dom) && TeamInUse(league, match.gos) &&
           PassesFilter(match, mode, roundLimit, dateLimit);
}

// Adds one result's score to its two teams' counters: a win, draw or loss
// each and the goals for and against. Counters is TTeam or a wide copy of
// its counters. The technical mark is not looked at (see below).
template <typename Counters>
void AddScoreToTeams(const TMatch& match, Counters& dom, Counters& gos) {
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

// Adds one result to its two teams' counters as the regulations count it:
// an ordinary result by its score, a technical one by its mark (a win 3:0
// for "+", a loss 0:3 for "-", the goals only when rules.techGoals).
template <typename Counters>
void AddResultToTeams(const TMatch& match, const Regulations& rules, Counters& dom, Counters& gos) {
    if (match.tech == TechMark::None) {
        AddScoreToTeams(match, dom, gos);
        return;
    }
    const int goals = rules.techGoals ? 3 : 0;
    const auto side = [goals](Counters& team, bool plus) {
        if (plus) {
            ++team.win;
            team.winball += goals;
        } else {
            ++team.lost;
            ++team.techLost;
            team.lostball += goals;
        }
    };
    side(dom, match.tech == TechMark::HomeWin);
    side(gos, match.tech == TechMark::AwayWin);
}

// The points formula, the one place it is written: the regulations' points
// for each win, draw and loss, technical losses earning none. Wide; the
// table keeps it in 16 bits, wrapping (FinishTeamStats).
inline long long EarnedPoints(long long win, long long dr, long long lost, long long techLost,
                              const Regulations& rules) {
    return rules.winPoints * win + rules.drawPoints * dr + rules.lossPoints * (lost - techLost);
}

// Step 3: adds every result that counts (CountsInStandings, under the given
// filter) as the league's regulations count it.
void AddResults(League& league, FilterBy mode, uint8_t roundLimit, double dateLimit);
// Step 4: points := EarnedPoints (3 x wins + draws by default), games :=
// wins + losses + draws (wrapping). No deduction: it also finishes the
// partial tables (home, away, games against each other), where none applies.
void FinishTeamStats(TTeam& team, const Regulations& rules = {});
// Whether a deduction counts in the table under the league's filter: by date,
// when dated before the limit; by round, when dated no later than the last
// day of the results of the rounds shown, and every deduction when the
// rounds shown go past the last round with a result (as 99 at start-up
// does), since a round not yet played has no last day; with no filter, none.
bool DeductionCounts(const League& league, const Deduction& deduction);
// The deductions the table counts (of teams in use, DeductionCounts), by
// date, in the league's order within a day.
std::vector<Deduction> CountedDeductions(const League& league);
// Step 4, the whole table only: deducted := the points of the deductions
// that count, for each team in use.
void CountDeductions(League& league);
// Step 4 too, the whole table only, when the regulations rank by «Честная
// игра» (their one reader; otherwise each team's stays 0): fairPlay := the
// fair-play points of each team in use under the filter (TeamFairPlayPoints).
void CountFairPlay(League& league);
// The points a team stands on in the table: earned minus deducted (below
// zero when the deductions are larger).
inline int TablePoints(const TTeam& team) {
    return static_cast<int>(team.points) - team.deducted;
}

// goals scored - goals conceded, as the ranking compares it.
int GoalDifference(const TTeam& team);
// Step 5: ranks the teams by the league's regulations (league/Ranking.h);
// with the default ones, by exchanging places until no team stands below
// one it ranks above. Teams level on every criterion keep the order they had.
void SortPlaces(League& league);

// Steps 1 to 5 under the league's own filter.
void ComputeStandings(League& league);
// The same, giving the tie steps of the ranking (see RankPlaces).
void ComputeStandings(League& league, std::vector<TieStep>* steps);
// A league as opening its table ranks it: the teams in use placed in slot
// order (the file's), then ComputeStandings, so teams level on every count
// stand in that order whatever places they held. A league with no team yet,
// or with teams still to enter, keeps its places as entered; a file without a
// name line still holds a league (LeagueExists).
void RankAsOpened(League& league);
// Steps 1 to 6: ComputeStandings, then showRow(place, team) for each team in use.
void RecalcTable(League& league, const ShowTeamRowFn& showRow);

// The nine cell texts of a team's grid row, and of the header row.
GridRow TeamRowCells(const TTeam& team);
// The points a team stands on as the table shows them: "−2" below zero.
QString PointsText(const TTeam& team);
QString PointsText(int points);
GridRow HeaderTexts();
// A number's text as QString::number gives it; those below 256 (every count
// of the grid, every score and round of a caption) made once and shared.
QString NumberText(int value);

}  // namespace tabloved
