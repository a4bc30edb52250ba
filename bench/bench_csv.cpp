// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a season of results from CSV (20 teams, 380 results, the English
// layout): reading and checking every line, adding the results and the one
// recalculation, against a plain reader of the same file doing the same
// (read, decode, fields split, numbers, dates and team names read as the
// table file's reader reads its lines, results stored, the one
// recalculation); and the chart's places after each of its 38 rounds.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <utility>

#include "files/CsvImport.h"
#include "files/FileReplace.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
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

// The yardstick: the same file read with the fewest steps that give the same
// results. The layout is known (Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR),
// nothing is checked, each name is looked up once in a hash of the league's
// names, and a result's round is one more than its teams' results so far
// (the file is in date order).
League ReadSeasonCsvPlainly(const League& empty, const QString& path) {
    League league = empty;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    QHash<QStringView, int> teams;
    for (int k = 1; k <= league.TeamCount; ++k) teams.insert(league.Teams[k].name, k);
    std::array<int, MaxTeams + 1> played{};
    int slot = 0;
    bool header = true;
    for (const QStringView line : QStringView(text).tokenize(u"\r\n")) {
        if (std::exchange(header, false)) continue;
        std::array<QStringView, 8> f;
        size_t i = 0;
        for (const QStringView field : line.tokenize(u','))
            if (i < f.size()) f[i++] = field;
        const QStringView date = f[1];
        const QDate day(date.sliced(6, 4).toInt(), date.sliced(3, 2).toInt(),
                        date.sliced(0, 2).toInt());
        const QTime time(f[2].sliced(0, 2).toInt(), f[2].sliced(3, 2).toInt());
        TMatch& match = league.Results[++slot];
        match.date = ToDateValue(day, time);
        match.dom = static_cast<uint8_t>(teams.value(f[3]));
        match.gos = static_cast<uint8_t>(teams.value(f[4]));
        match.goals_dom = static_cast<uint8_t>(f[5].toInt());
        match.goals_gos = static_cast<uint8_t>(f[6].toInt());
        match.tur = static_cast<uint8_t>(std::max(played[match.dom], played[match.gos]) + 1);
        ++played[match.dom];
        ++played[match.gos];
    }
    ComputeStandings(league);
    return league;
}

void BM_ReadSeasonCsvPlainly(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("season.csv"));
    ReplaceFile(path, SeasonCsv());
    const League empty = TwentyTeams();
    // The yardstick gives what the import gives, or it measures other work.
    League imported = empty;
    AddImportedResults(imported, ReadResultsCsv(imported, path).results);
    ComputeStandings(imported);
    const League plain = ReadSeasonCsvPlainly(empty, path);
    if (plain.Results != imported.Results || plain.Teams != imported.Teams) {
        state.SkipWithError("the plain reader gives other results than the import");
        return;
    }
    for (auto _ : state) {
        const League league = ReadSeasonCsvPlainly(empty, path);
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

BENCHMARK(BM_ImportSeasonCsv);
BENCHMARK(BM_ReadSeasonCsvPlainly);
BENCHMARK(BM_PlacesByRound)->Unit(benchmark::kMillisecond);
