// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing the league's site for a season of 20 teams and 380 results,
// against writing the standings and results reports of the same league once
// (bench/run.sh: at most three times as long). Each publish follows one of
// another round's results, as a secretary's weekly publish does, so every
// page that changes is written again.

#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>

#include "files/LeagueSite.h"
#include "files/Reports.h"
#include "league/Standings.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

const QDateTime kChanged(QDate(2027, 5, 23), QTime(18, 0), Qt::UTC);

// The sizes the site must keep under: the whole folder and its index.
void CountSite(benchmark::State& state, const QString& folder) {
    qint64 total = 0;
    int files = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    for (; it.hasNext(); ++files) total += QFileInfo(it.next()).size();
    const qint64 index = QFileInfo(folder + QStringLiteral("/index.html")).size();
    state.SetLabel(QStringLiteral("site %1 bytes in %2 files / index %3 bytes")
                       .arg(total)
                       .arg(files)
                       .arg(index)
                       .toStdString());
}

void BM_PublishSite(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    // The season with its last round played, and the same a round earlier.
    const std::array<League, 2> leagues = {SeasonLeague(20, 38), SeasonLeague(20, 37)};
    PublishSite(leagues[1], {false, kChanged}, folder);
    size_t i = 0;
    for (auto _ : state) {
        PublishSite(leagues[i % 2], {false, kChanged}, folder);
        ++i;
    }
    PublishSite(leagues[0], {false, kChanged}, folder);
    CountSite(state, folder);
}

// Of it, the pages made in memory, nothing written.
void BM_SiteFiles(benchmark::State& state) {
    const League league = SeasonLeague(20, 38);
    for (auto _ : state) benchmark::DoNotOptimize(SiteFiles(league, {false, kChanged}));
}

void BM_StandingsAndResultsReports(benchmark::State& state) {
    const QTemporaryDir dir;
    League league = SeasonLeague(20, 38);
    std::vector<GridRow> rows(21);
    rows[0] = HeaderTexts();
    RecalcTable(league, [&rows](int row, const TTeam& team) {
        rows[static_cast<size_t>(row)] = TeamRowCells(team);
    });
    const QString table = dir.filePath(QStringLiteral("table.html"));
    league.ReportFile = dir.filePath(QStringLiteral("results.html"));
    for (auto _ : state) {
        WriteTableHtml(league, rows, table);
        WriteResultsHtml(league);
    }
}

}  // namespace

BENCHMARK(BM_PublishSite);
BENCHMARK(BM_SiteFiles);
BENCHMARK(BM_StandingsAndResultsReports);
