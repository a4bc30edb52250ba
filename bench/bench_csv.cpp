// Importing a season of results from CSV (20 teams, 380 results, the English
// layout): reading and checking every line, adding the results and the one
// recalculation; and the chart's places after each of its 38 rounds.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include "files/CsvImport.h"
#include "files/TextLines.h"
#include "league/PlacesByRound.h"
#include "league/Standings.h"

using namespace tabloved;

namespace {

League TwentyTeams() {
    League league;
    league.LigaName = QStringLiteral("Лига");
    league.TeamCount = 20;
    league.TeamsAdded = 20;
    for (int k = 1; k <= 20; ++k) {
        league.Teams[k].name = QStringLiteral("Команда номер %1").arg(k);
        league.Teams[k].place = static_cast<uint8_t>(k);
    }
    return league;
}

// A double round robin in 38 weekly rounds with made-up scores.
QByteArray SeasonCsv() {
    QStringList lines = {QStringLiteral("Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR")};
    uint32_t seed = 1;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(range));
    };
    for (int round = 1; round <= 38; ++round) {
        const int r = (round - 1) % 19;
        const QString day = QDate(2024, 8, 17).addDays(7 * (round - 1)).toString(u"dd/MM/yyyy");
        for (int i = 0; i < 10; ++i) {
            int a = i == 0 ? 19 : (r + i) % 19;
            int b = (r + 19 - i) % 19;
            if ((i == 0 && r % 2 == 1) != (round > 19)) std::swap(a, b);
            lines.append(QStringLiteral("E0,%1,15:00,Команда номер %2,Команда номер %3,%4,%5,H")
                             .arg(day)
                             .arg(a + 1)
                             .arg(b + 1)
                             .arg(next(5))
                             .arg(next(4)));
        }
    }
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

void BM_ImportSeasonCsv(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("season.csv"));
    ReplaceFile(path, SeasonCsv());
    const League empty = TwentyTeams();
    for (auto _ : state) {
        League league = empty;
        const CsvImport read = ReadResultsCsv(league, path);
        AddImportedResults(league, read.results);
        ComputeStandings(league);
        benchmark::DoNotOptimize(league.Teams[1].points);
    }
}

void BM_PlacesByRound(benchmark::State& state) {
    League league = TwentyTeams();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("season.csv"));
    ReplaceFile(path, SeasonCsv());
    AddImportedResults(league, ReadResultsCsv(league, path).results);
    ComputeStandings(league);
    for (auto _ : state) {
        const PlacesByRound chart = ComputePlacesByRound(league);
        benchmark::DoNotOptimize(chart.places.data());
    }
}

}  // namespace

BENCHMARK(BM_ImportSeasonCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlacesByRound)->Unit(benchmark::kMillisecond);
