// SPDX-License-Identifier: GPL-3.0-or-later
// Every page and export the report commands write, for a full league (32
// teams, 736 results, the same 736 matches as fixtures), each to its file as
// the command writes it, against writing that page's own bytes with
// QSaveFile: what any writer of that file pays for the file alone. A page's
// own calculation (the results matrix, the places by round, ...) is part of
// its time, as it is part of its command.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
        league.ReportFile = files.dir.filePath(QStringLiteral("results.html"));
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

// One page as its command writes it, to the path given.
using PageWriter = void (*)(const RankedLeague& ranked, const QString& path);

void WriteTablePage(const RankedLeague& ranked, const QString& path) {
    WriteTableHtml(ranked.league, ranked.rows, path);
}

// The results report writes to the league's report file, results.html.
void WriteResultsPage(const RankedLeague& ranked, const QString&) {
    WriteResultsHtml(ranked.league);
}

void WritePlacesPage(const RankedLeague& ranked, const QString& path) {
    WritePlacesChartHtml(ranked.league, ComputePlacesByRound(ranked.league), path);
}

void WriteCrossTablePage(const RankedLeague& ranked, const QString& path) {
    WriteCrossTableHtml(ranked.league, ComputeCrossTable(ranked.league), path);
}

void WriteHomeAwayPage(const RankedLeague& ranked, const QString& path) {
    WriteHomeAwayHtml(ranked.league, path);
}

void WriteRoundSheetPage(const RankedLeague& ranked, const QString& path) {
    WriteRoundSheetHtml(ranked.league, 1, path);
}

void WriteTableCsvPage(const RankedLeague& ranked, const QString& path) {
    WriteTableCsv(ranked.league, path);
}

void WriteResultsCsvPage(const RankedLeague& ranked, const QString& path) {
    WriteResultsCsv(ranked.league, path);
}

void WriteCalendarIcsPage(const RankedLeague& ranked, const QString& path) {
    const IcsOptions options{true, QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC)};
    WriteCalendarIcs(ranked.league, options, path);
}

QString PagePath(const char* name) {
    return Shared().files.dir.filePath(QString::fromLatin1(name));
}

void BM_Page(benchmark::State& state, PageWriter write, const char* name) {
    const RankedLeague& ranked = Shared();
    const QString path = PagePath(name);
    for (auto _ : state) write(ranked, path);
    CountBytes(state, path);
}

// The page's bytes, written once by its writer, written again with QSaveFile
// (which syncs, as the page writers' atomic replace does).
void BM_PageBytes(benchmark::State& state, PageWriter write, const char* name) {
    const RankedLeague& ranked = Shared();
    const QString page = PagePath(name);
    write(ranked, page);
    QFile written(page);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const QString path = page + QStringLiteral(".bytes");
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    CountBytes(state, path);
}

}  // namespace

#define TABLOVED_PAGE(Name, writer, file)           \
    BENCHMARK_CAPTURE(BM_Page, Name, writer, file); \
    BENCHMARK_CAPTURE(BM_PageBytes, Name, writer, file)

TABLOVED_PAGE(Table, WriteTablePage, "table.html");
TABLOVED_PAGE(Results, WriteResultsPage, "results.html");
TABLOVED_PAGE(Places, WritePlacesPage, "places.html");
TABLOVED_PAGE(CrossTable, WriteCrossTablePage, "crosstable.html");
TABLOVED_PAGE(HomeAway, WriteHomeAwayPage, "homeaway.html");
TABLOVED_PAGE(RoundSheet, WriteRoundSheetPage, "roundsheet.html");
TABLOVED_PAGE(TableCsv, WriteTableCsvPage, "table.csv");
TABLOVED_PAGE(ResultsCsv, WriteResultsCsvPage, "results.csv");
TABLOVED_PAGE(CalendarIcs, WriteCalendarIcsPage, "calendar.ics");
