// SPDX-License-Identifier: GPL-3.0-or-later
// The standings calculation on a full league: 32 teams and 736 results.
#include <benchmark/benchmark.h>

#include <vector>

#include "league/Standings.h"

using namespace tabloved;

namespace {

// Every team plays every other at home until the 736 result slots are full.
// With strongerLater the higher team number always wins, so teams entered
// first end last: the ranking has the most exchanges to make.
League FullLeague(bool strongerLater) {
    League league;
    league.LigaName = QStringLiteral("Лига");
    league.TeamCount = MaxTeams;
    league.TeamsAdded = MaxTeams;
    league.FilterMode = FilterBy::Round;
    league.MaxTur = 255;
    for (int k = 1; k <= MaxTeams; ++k) {
        league.Teams[k].name = QStringLiteral("Команда %1").arg(k);
        league.Teams[k].place = static_cast<uint8_t>(k);
    }
    int slot = 0;
    for (int dom = 1; dom <= MaxTeams && slot < MaxMatches; ++dom) {
        for (int gos = 1; gos <= MaxTeams && slot < MaxMatches; ++gos) {
            if (dom == gos) continue;
            TMatch& match = league.Results[++slot];
            match.dom = static_cast<uint8_t>(dom);
            match.gos = static_cast<uint8_t>(gos);
            match.tur = static_cast<uint8_t>(1 + slot % 46);
            match.date = 45000 + slot;
            if (strongerLater) {
                match.goals_dom = dom > gos ? 2 : 0;
                match.goals_gos = dom > gos ? 0 : 1;
            } else {
                match.goals_dom = static_cast<uint8_t>((dom * 7 + gos * 3) % 5);
                match.goals_gos = static_cast<uint8_t>((dom * 3 + gos * 5) % 4);
            }
        }
    }
    return league;
}

// Ranking leaves its order in the place fields, so without this reset only the first pass of a
// loop would start from the entry order.
void ResetPlacesToEntryOrder(League& league) {
    for (int k = 1; k <= MaxTeams; ++k) league.Teams[k].place = static_cast<uint8_t>(k);
}

// What the window does with each row: the nine cell texts.
ShowTeamRowFn GridWriter(std::vector<GridRow>& grid) {
    // Rows arrive counted from 1 and this grid has no header row, hence row - 1. The vector is
    // held by reference: it must outlive the returned function and already have MaxTeams elements.
    return [&grid](int row, const TTeam& team) { grid[row - 1] = TeamRowCells(team); };
}

void BM_RecalcTable_AlreadyRanked(benchmark::State& state) {
    League league = FullLeague(false);
    std::vector<GridRow> grid(MaxTeams);
    const ShowTeamRowFn show = GridWriter(grid);
    // One untimed pass ranks the teams, so each timed pass finds the places already in order.
    RecalcTable(league, show);
    for (auto _ : state) {
        RecalcTable(league, show);
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecalcTable_AlreadyRanked);

// RecalcTable from the places of entry order, each run.
void RecalcFromEntryOrder(benchmark::State& state, League league) {
    std::vector<GridRow> grid(MaxTeams);
    const ShowTeamRowFn show = GridWriter(grid);
    for (auto _ : state) {
        ResetPlacesToEntryOrder(league);
        RecalcTable(league, show);
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    }
}

void BM_RecalcTable_ReverseEntryOrder(benchmark::State& state) {
    RecalcFromEntryOrder(state, FullLeague(true));
}
BENCHMARK(BM_RecalcTable_ReverseEntryOrder);

// The same league ranked by a regulation with head-to-head first: every
// group level on points is counted again on its own games.
void BM_RecalcTable_HeadToHeadFirst(benchmark::State& state) {
    League league = FullLeague(false);
    league.Rules.criteria = RulesPresets()[1].criteria;
    RecalcFromEntryOrder(state, league);
}
BENCHMARK(BM_RecalcTable_HeadToHeadFirst);

// Steps 1 to 5 without the row texts.
void BM_ComputeStandings_ReverseEntryOrder(benchmark::State& state) {
    League league = FullLeague(true);
    for (auto _ : state) {
        ResetPlacesToEntryOrder(league);
        ComputeStandings(league);
        benchmark::DoNotOptimize(league.Teams[1].place);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeStandings_ReverseEntryOrder);

void BM_SortPlaces_ReverseEntryOrder(benchmark::State& state) {
    League league = FullLeague(true);
    // The totals that the ranking compares are computed once, untimed; the loop then resets the
    // places alone.
    ComputeStandings(league);
    for (auto _ : state) {
        ResetPlacesToEntryOrder(league);
        SortPlaces(league);
        benchmark::DoNotOptimize(league.Teams[1].place);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortPlaces_ReverseEntryOrder);

// Baseline: only summing the same results into the same counters.
void BM_Baseline_SumResults(benchmark::State& state) {
    League league = FullLeague(true);
    for (auto _ : state) {
        for (int k = 1; k <= MaxTeams; ++k) {
            TTeam& team = league.Teams[k];
            // The counters are added to below, so they must start from zero in each pass or the
            // sums would grow from run to run.
            team.win = team.dr = team.lost = 0;
            team.winball = team.lostball = 0;
        }
        for (const TMatch& match : league.Results) {
            if (!InUse(match)) continue;
            TTeam& dom = league.Teams[match.dom];
            TTeam& gos = league.Teams[match.gos];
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
            // Each goal is counted twice: a 2:0 adds 2 to the home side's winball and 2 to the
            // visitors' lostball.
            gos.winball += a;
            dom.winball += h;
            gos.lostball += h;
            dom.lostball += a;
        }
        benchmark::DoNotOptimize(league.Teams[1].win);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Baseline_SumResults);

}  // namespace
