// SPDX-License-Identifier: GPL-3.0-or-later
// The next season made from a full league: 32 teams and 736 results, three
// relegated and three promoted, checked and made as «Новый сезон…» does.
#include <benchmark/benchmark.h>

#include "FullLeague.h"
#include "league/NewSeason.h"

using namespace tabloved;

namespace {

void BM_NewSeason(benchmark::State& state) {
    const League old = FullLeague();
    NewSeasonPlan plan{AdvancedSeasonName(QStringLiteral("Премьер лига 2026/27")), {}, {}};
    for (int k = 1; k <= MaxTeams - 3; ++k) plan.kept.push_back(k);
    for (int k = 1; k <= 3; ++k)
        plan.added.push_back({QStringLiteral("Новичок %1").arg(k), QStringLiteral("Город"),
                              QStringLiteral("Россия")});
    for (auto _ : state) {
        plan.name = AdvancedSeasonName(old.LigaName);
        benchmark::DoNotOptimize(CheckNewSeason(old, plan));
        League next = MakeNewSeason(old, plan);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(BM_NewSeason);

}  // namespace
