// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/HomeAway.h"

#include <algorithm>

#include "league/LeagueViews.h"

namespace tabloved {

namespace {

// Rows of the teams in use, by place.
std::vector<VenueRow> RowsByPlace(const League& league) {
    // Each row copies the team's record, so the rows stay valid after the caller's working table
    // is gone.
    std::vector<VenueRow> rows;
    for (const int k : TeamsByPlace(league)) rows.push_back({k, league.Teams[k]});
    return rows;
}

}  // namespace

// Everything is worked out on a ranked copy. The full table is that copy as it stands; a home or
// away table is counted again from zeroed statistics.
std::vector<VenueRow> VenueTable(const League& league, Venue venue) {
    League table = RankedCopy(league);
    if (venue == Venue::All) return RowsByPlace(table);
    ZeroTeamStats(table);
    // AddResultToTeams needs both sides of a match, so the uncounted side gathers here and is
    // never read.
    TTeam other;  // the side this table does not count
    for (const TMatch& match : league.Results) {
        if (!CountsInStandings(league, match)) continue;
        if (venue == Venue::Home)
            AddResultToTeams(match, league.Rules, table.Teams[match.dom], other);
        else
            AddResultToTeams(match, league.Rules, other, table.Teams[match.gos]);
    }
    // This has to wait until every result is added, and RankPlaces then works on the finished
    // figures.
    for (int k = 1; k <= LastTeam(table); ++k)
        if (InUse(table.Teams[k])) FinishTeamStats(table.Teams[k], league.Rules);
    RankPlaces(table, league, venue);
    return RowsByPlace(table);
}

// `team` must be one of the two sides: any number other than match.dom is read as the away team. A
// 2:1 is a Win for dom (2 > 1) and a Loss for gos (1 < 2).
Outcome OutcomeOf(const TMatch& match, int team) {
    if (match.tech != TechMark::None) {
        // BothLose fits neither half of the condition, so both teams get a Loss.
        const bool won = (match.tech == TechMark::HomeWin && match.dom == team) ||
                         (match.tech == TechMark::AwayWin && match.gos == team);
        return won ? Outcome::Win : Outcome::Loss;
    }
    const int own = match.dom == team ? match.goals_dom : match.goals_gos;
    const int their = match.dom == team ? match.goals_gos : match.goals_dom;
    return own > their ? Outcome::Win : own < their ? Outcome::Loss : Outcome::Draw;
}

std::vector<Outcome> RecentForm(const League& league, int team, int count) {
    std::vector<TMatch> played;
    for (const TMatch& match : league.Results)
        // The team's own first: the rule is asked of its few results only (the
        // site's speed target, bench/run.sh).
        if ((match.dom == team || match.gos == team) && CountsInStandings(league, match))
            played.push_back(match);
    // The matches were gathered in slot order, and the stable sort keeps that order where date and
    // round are equal.
    std::stable_sort(played.begin(), played.end(), [](const TMatch& a, const TMatch& b) {
        if (a.date != b.date) return a.date < b.date;
        return a.tur < b.tur;
    });
    // Comparing sizes first keeps the unsigned subtraction from wrapping when there are fewer than
    // `count` matches. With 7 played and count 5, from is 2 and indexes 2 to 6 are kept.
    const size_t from =
        played.size() > static_cast<size_t>(count) ? played.size() - static_cast<size_t>(count) : 0;
    std::vector<Outcome> form;
    for (size_t i = from; i < played.size(); ++i) form.push_back(OutcomeOf(played[i], team));
    return form;
}

// Places and steps come from the same ComputeStandings run on a copy, so the steps describe the
// very order the groups are read in.
std::vector<TieGroup> TieGroups(const League& league) {
    League ranked = league;
    std::vector<TieStep> steps;
    ComputeStandings(ranked, &steps);
    std::vector<int> named;
    for (const int k : TeamsByPlace(ranked))
        if (!ranked.Teams[k].name.isEmpty()) named.push_back(k);

    std::vector<TieGroup> groups;
    // Finds runs of equal table points among neighbours by place. For 10, 8, 8, 5 the run starting
    // at index 1 ends at 3 and makes a group of two; a run of one is skipped.
    for (size_t i = 0; i < named.size();) {
        size_t end = i + 1;
        while (end < named.size() &&
               TablePoints(ranked.Teams[named[end]]) == TablePoints(ranked.Teams[named[i]]))
            ++end;
        if (end - i >= 2) {
            TieGroup group;
            group.points = TablePoints(ranked.Teams[named[i]]);
            group.teams.assign(named.begin() + static_cast<long>(i),
                               named.begin() + static_cast<long>(end));
            // Only neighbours are looked up, so a group of n teams gets n - 1 steps. A pair with
            // no recorded step still gets an entry naming its two teams, which keeps steps aligned
            // with teams.
            for (size_t t = 0; t + 1 < group.teams.size(); ++t) {
                const auto step = std::find_if(steps.begin(), steps.end(), [&](const TieStep& s) {
                    return s.upper == group.teams[t] && s.lower == group.teams[t + 1];
                });
                group.steps.push_back(
                    step != steps.end() ? *step : TieStep{group.teams[t], group.teams[t + 1]});
            }
            // Their results against each other, counted as the table counts them.
            League among = ranked;
            // The copy is made anew and zeroed for each group, so no figures carry over from the
            // season or from an earlier group.
            ZeroTeamStats(among);
            const auto inGroup = [&group](int k) {
                return std::find(group.teams.begin(), group.teams.end(), k) != group.teams.end();
            };
            for (const TMatch& match : ranked.Results)
                if (CountsInStandings(ranked, match) && inGroup(match.dom) && inGroup(match.gos))
                    AddResultToTeams(match, ranked.Rules, among.Teams[match.dom],
                                     among.Teams[match.gos]);
            for (const int k : group.teams) {
                FinishTeamStats(among.Teams[k], ranked.Rules);
                group.mutual.push_back(among.Teams[k]);
            }
            groups.push_back(std::move(group));
        }
        i = end;
    }
    return groups;
}

}  // namespace tabloved
