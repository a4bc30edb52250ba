// SPDX-License-Identifier: GPL-3.0-or-later
// Reads leagues' tables and calendars and writes what the program writes from
// them: the two files again, the standings and results reports and the cross
// table. The Windows build's output is compared with the Linux build's byte
// for byte (scripts/windows.sh), so both read and write the same bytes.
//
//   season_roundtrip OUTDIR NAME=TABLE.ftb,CALENDAR.fkl...
//   season_roundtrip --full OUTDIR   writes a full league's two files there
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

#include "bench/FullLeague.h"
#include "files/CalendarFile.h"
#include "files/CrossTablePage.h"
#include "files/Reports.h"
#include "files/TableFile.h"
#include "league/CrossTable.h"
#include "league/LeagueError.h"
#include "league/Standings.h"

using namespace tabloved;

namespace {

void WriteSeason(const QString& folder, const QString& table, const QString& calendar) {
    League league;
    LoadTable(league, table);
    LoadCalendar(league, calendar);
    // The grid's rows by place, as the window fills them; row 0 the header.
    std::vector<GridRow> rows(league.TeamCount + 1);
    rows[0] = HeaderTexts();
    RecalcTable(league, [&](int row, const TTeam& team) {
        if (row > 0 && row < static_cast<int>(rows.size())) rows[row] = TeamRowCells(team);
    });
    QDir().mkpath(folder);
    SaveTable(league, folder + QStringLiteral("/table.ftb"));
    SaveCalendar(league, folder + QStringLiteral("/calendar.fkl"));
    WriteTableHtml(league, rows, folder + QStringLiteral("/table.htm"));
    league.ReportFile = folder + QStringLiteral("/results.htm");
    WriteResultsHtml(league);
    WriteCrossTableHtml(league, ComputeCrossTable(league), folder + QStringLiteral("/cross.htm"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The reports' dates as a Russian desktop shows them, on either system.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 2 && args[0] == QStringLiteral("--full")) {
            League league = FullLeague();
            QDir().mkpath(args[1]);
            SaveTable(league, args[1] + QStringLiteral("/full.ftb"));
            SaveCalendar(league, args[1] + QStringLiteral("/full.fkl"));
            return 0;
        }
        if (args.size() < 2) {
            std::fputs("season_roundtrip OUTDIR NAME=TABLE.ftb,CALENDAR.fkl...\n", stderr);
            return 2;
        }
        for (const QString& season : args.mid(1)) {
            const QString name = season.section(u'=', 0, 0);
            const QStringList files = season.section(u'=', 1).split(u',');
            if (files.size() != 2) return 2;
            WriteSeason(args[0] + u'/' + name, files[0], files[1]);
        }
    } catch (const LeagueError& error) {
        std::fputs(error.message().toUtf8().constData(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
