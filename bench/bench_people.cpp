// SPDX-License-Identifier: GPL-3.0-or-later
// The players' lists for a full league (32 teams of 25 players, 736 results
// with six events each): the scorers, the cards with every team's fair-play
// points and who is suspended, against a loop that only sums the same
// events of the results the table counts into each player's goals and cards.
// The three pages, made in memory, show what their markup adds, and the
// sums with the scorers sorted by name what ordering by name costs: the
// lists' floor, against which bench/run.sh sets their target.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <algorithm>
#include <vector>

#include "FullLeague.h"
#include "files/PeoplePages.h"
#include "league/Discipline.h"
#include "league/Standings.h"
#include "support/InventedPlayers.h"

using namespace tabloved;

namespace {

const League& PlayersLeague() {
    static const League league = [] {
        League full = FullLeague();
        AddInventedPlayers(full, 25, 6);
        ComputeStandings(full);
        return full;
    }();
    return league;
}

void BM_PeopleLists(benchmark::State& state) {
    const League& league = PlayersLeague();
    for (auto _ : state) {
        std::vector<ScorerRow> scorers = Scorers(league);
        std::vector<CardsRow> cards = Cards(league);
        std::vector<int> fairPlay = FairPlayPointsByTeam(league);
        std::vector<SuspensionRow> suspensions = Suspensions(league);
        benchmark::DoNotOptimize(scorers.data());
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(fairPlay.data());
        benchmark::DoNotOptimize(suspensions.data());
    }
    state.SetLabel(std::to_string(league.People.events.size()) + " events");
}
BENCHMARK(BM_PeopleLists);

// Each event of a counted result added to its player's goals or cards, in
// counters indexed by id: nothing sorted, placed or served.
void BM_Baseline_SumEvents(benchmark::State& state) {
    const League& league = PlayersLeague();
    const size_t players = league.People.squad.size() + 1;
    for (auto _ : state) {
        std::vector<int> goals(players);
        std::vector<int> cards(players);
        for (const MatchEvent& event : league.People.events) {
            if (!CountsInStandings(league, league.Results[event.result])) continue;
            if (event.kind == EventKind::Yellow || event.kind == EventKind::Red)
                ++cards[event.player];
            else if (event.kind != EventKind::OwnGoal)
                ++goals[event.player];
        }
        benchmark::DoNotOptimize(goals.data());
        benchmark::DoNotOptimize(cards.data());
    }
}
BENCHMARK(BM_Baseline_SumEvents);

// The same sums, then the players who scored put in the scorers' order:
// goals, then the name folded once (lower case, «ё» as «е»), as the lists
// order names. What any list ordered by name costs at least.
void BM_Baseline_SumAndSortByName(benchmark::State& state) {
    const League& league = PlayersLeague();
    const std::vector<Player>& squad = league.People.squad;
    for (auto _ : state) {
        std::vector<int> goals(squad.size() + 1);
        for (const MatchEvent& event : league.People.events)
            if (CountsInStandings(league, league.Results[event.result]) &&
                (event.kind == EventKind::Goal || event.kind == EventKind::Penalty))
                ++goals[event.player];
        struct Line {
            int goals;
            QString key;
        };
        std::vector<Line> scorers;
        for (const Player& player : squad)
            if (goals[player.id] > 0)
                scorers.push_back({goals[player.id], player.name.toLower().replace(u'ё', u'е')});
        std::sort(scorers.begin(), scorers.end(), [](const Line& a, const Line& b) {
            if (a.goals != b.goals) return a.goals > b.goals;
            return a.key < b.key;
        });
        benchmark::DoNotOptimize(scorers.data());
    }
}
BENCHMARK(BM_Baseline_SumAndSortByName);

// The three pages as the «Отчёт» menu writes them, into memory.
void BM_PeoplePages(benchmark::State& state) {
    const League& league = PlayersLeague();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteScorersHtml(league, buffer);
        WriteDisciplineHtml(league, buffer);
        WriteSuspensionsHtml(league, buffer);
        benchmark::DoNotOptimize(buffer.data().data());
    }
}
BENCHMARK(BM_PeoplePages);

}  // namespace
