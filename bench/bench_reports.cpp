// SPDX-License-Identifier: GPL-3.0-or-later
// Every page and export the report commands write, for a full league (32
// teams, 736 results, the same 736 matches as fixtures), each to its file as
// the command writes it, against the standings report's write: the smallest
// page, from the grid rows the window already holds. A page's own
// calculation (the results matrix, the places by round, ...) is part of its
// time, as it is part of its command.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFileInfo>
#include <vector>

#include "FullLeague.h"
#include "files/CrossTablePage.h"
#include "files/CsvExport.h"
#include "files/HomeAwayPage.h"
#include "files/ICalendar.h"
#include "files/PlacesChart.h"
#include "files/Reports.h"
#include "files/RoundSheetPage.h"
#include "league/CrossTable.h"
#include "league/PlacesByRound.h"
#include "league/Standings.h"

using namespace tabloved;

namespace {

// The league as the window holds it once opened: ranked, its grid rows shown.
struct RankedLeague {
    FullLeagueFiles files;
    League league = FullLeague();
    std::vector<GridRow> rows{MaxTeams + 1};

    RankedLeague() {
        rows[0] = HeaderTexts();
        RecalcTable(league, [this](int row, const TTeam& team) {
            rows[static_cast<size_t>(row)] = TeamRowCells(team);
        });
        league.ReportFile = files.dir.filePath(QStringLiteral("report.html"));
    }
};

RankedLeague& Shared() {
    static RankedLeague ranked;
    return ranked;
}

// The page's size, to read the times by: a label, since bench/run.sh reads
// the CSV output, which takes no counter that some rows lack.
void CountBytes(benchmark::State& state, const QString& path) {
    state.SetLabel(QStringLiteral("%1 bytes").arg(QFileInfo(path).size()).toStdString());
}

void BM_Page_Table(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state) WriteTableHtml(ranked.league, ranked.rows, ranked.league.ReportFile);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_Results(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state) WriteResultsHtml(ranked.league);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_Places(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state)
        WritePlacesChartHtml(ranked.league, ComputePlacesByRound(ranked.league),
                             ranked.league.ReportFile);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_CrossTable(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state)
        WriteCrossTableHtml(ranked.league, ComputeCrossTable(ranked.league),
                            ranked.league.ReportFile);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_HomeAway(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state) WriteHomeAwayHtml(ranked.league, ranked.league.ReportFile);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_RoundSheet(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    for (auto _ : state) WriteRoundSheetHtml(ranked.league, 1, ranked.league.ReportFile);
    CountBytes(state, ranked.league.ReportFile);
}

void BM_Page_TableCsv(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    const QString path = ranked.files.dir.filePath(QStringLiteral("table.csv"));
    for (auto _ : state) WriteTableCsv(ranked.league, path);
    CountBytes(state, path);
}

void BM_Page_ResultsCsv(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    const QString path = ranked.files.dir.filePath(QStringLiteral("results.csv"));
    for (auto _ : state) WriteResultsCsv(ranked.league, path);
    CountBytes(state, path);
}

void BM_Page_CalendarIcs(benchmark::State& state) {
    const RankedLeague& ranked = Shared();
    const QString path = ranked.files.dir.filePath(QStringLiteral("calendar.ics"));
    const IcsOptions options{true, QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC)};
    for (auto _ : state) WriteCalendarIcs(ranked.league, options, path);
    CountBytes(state, path);
}

}  // namespace

BENCHMARK(BM_Page_Table);
BENCHMARK(BM_Page_Results);
BENCHMARK(BM_Page_Places);
BENCHMARK(BM_Page_CrossTable);
BENCHMARK(BM_Page_HomeAway);
BENCHMARK(BM_Page_RoundSheet);
BENCHMARK(BM_Page_TableCsv);
BENCHMARK(BM_Page_ResultsCsv);
BENCHMARK(BM_Page_CalendarIcs);
