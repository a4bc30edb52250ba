// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "files/Cp1251.h"
#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/PlacesChart.h"
#include "files/PrintedTable.h"
#include "files/Reports.h"
#include "files/RoundSheetPage.h"
#include "league/CrossTable.h"
#include "league/PlacesByRound.h"
#include "league/Standings.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Three teams whose names need escaping, under a league name that does too.
League SmallLeague() {
    // A team's number is its place in this list, from 1: Зенит is 1, Спартак 2, Торпедо 3. The
    // matches in the tests below name teams by these numbers.
    return TestLeague({.name = QStringLiteral("Лига \"Север\" & <Юг>"),
                       .teams = {Team(QStringLiteral("Зенит"), 2, {}, {}, {}),
                                 Team(QStringLiteral("Спартак & Ко"), 1, {}, {}, {}),
                                 Team(QStringLiteral("<Торпедо>"), 3, {}, {}, {})}});
}

// The standings as finished text, the header first and then the teams by place, so the report's
// layout is tested without computing a table. Names are unescaped here, because escaping them is
// the report's work.
std::vector<GridRow> SmallGrid() {
    return {
        {"Место", "Команда", "И", "В", "Н", "П", "ГЗ", "ГП", "О"},
        {"1", "Спартак & Ко", "2", "1", "1", "0", "3", "2", "4"},
        {"2", "Зенит", "2", "1", "0", "1", "5", "4", "3"},
        {"3", "<Торпедо>", "2", "0", "1", "1", "1", "3", "1"},
    };
}

// Writes the results report to memory and returns it decoded, one string a line. The last line
// also ends in "\r\n", so split() leaves an empty string after it, which is dropped; split()
// returns at least one string, so last() is valid.
QStringList ResultsReportLines(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteResultsHtml(league, buffer);
    QStringList lines = FromCodePage(buffer.data()).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// What the results report writes before its first round. A league with no results to show has just
// these lines and the closing tag.
const QStringList kHead = {
    QStringLiteral("<html><head>"),
    QStringLiteral("<meta http-equiv=Content-Type content=\"text/html;charset=windows-1251\">"),
    QStringLiteral("</head><body>"),
    QStringLiteral("<center><h3>СПИСОК РЕЗУЛЬТАТОВ МАТЧЕЙ</h3></center>"),
    QStringLiteral("<p>"),
    QStringLiteral("<p>"),
};

}  // namespace

// The tests check pages in two ways: byte for byte against a stored page, which also fixes line
// ends and encoding, or by looking for single lines and fragments where only one feature matters.
class TestReports : public FileTestCase {
    Q_OBJECT

private slots:
    // When this check fails Qt Test runs none of the test functions, so they can rely on the files
    // being set up.
    void initTestCase() { QVERIFY(SetUpFiles()); }

    void standingsReportMatchesTheReference() {
        const QString path = TempPath(QStringLiteral("table.html"));
        WriteTableHtml(SmallLeague(), SmallGrid(), path);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("report_table.html"))));
    }

    void resultsReportMatchesTheReference() {
        League league = SmallLeague();
        // Match() takes the date, the round, the home team, the away team and their goals. The
        // four results are out of order by round and by date, and the last has round 0, so the
        // report cannot simply follow the order of entry.
        league.Results[1] = Match(QStringLiteral("14.04.2007"), 2, 1, 2, 2, 1);
        league.Results[2] = Match(QStringLiteral("07.04.2007"), 1, 2, 3, 0, 0);
        league.Results[3] = Match(QStringLiteral("10.04.2007"), 2, 3, 1, 1, 3);
        league.Results[4] = Match(QStringLiteral("01.04.2007"), 0, 1, 3, 5, 5);
        // The overload that takes the league alone writes to the path in ReportFile, so this must
        // be set before the call.
        league.ReportFile = TempPath(QStringLiteral("results.html"));
        WriteResultsHtml(league);
        QCOMPARE(ReadBytes(league.ReportFile),
                 ReadBytes(DataFile(QStringLiteral("report_results.html"))));
    }

    void resultsOnlyInRoundThreeGiveHeadingsForRoundsOneToThree() {
        League league = SmallLeague();
        // Round 3, team 3 at home to team 2, 1:0. Rounds 1 and 2 have no match, yet each gets its
        // "<br>" and heading, with nothing between that heading and the next round.
        league.Results[1] = Match(QStringLiteral("21.04.2007"), 3, 3, 2, 1, 0);
        const QStringList expected =
            kHead +
            QStringList{QStringLiteral("<br>"),
                        QStringLiteral("<h4>1 тур</h4>"),
                        QStringLiteral("<br>"),
                        QStringLiteral("<h4>2 тур</h4>"),
                        QStringLiteral("<br>"),
                        QStringLiteral("<h4>3 тур</h4>"),
                        QStringLiteral("Дата матча 21.04.2007"),
                        QStringLiteral("<table><tr><td>"),
                        QStringLiteral("&lt;Торпедо&gt;</td><td>Спартак &amp; Ко</td></tr>"),
                        QStringLiteral("<tr><td align=center>1</td><td align=center>0"
                                       "</td></tr></table><br>"),
                        QStringLiteral("</body></html>")};
        QCOMPARE(ResultsReportLines(league), expected);
    }

    void leagueWithoutResultsGivesTheBareResultsReport() {
        League league = SmallLeague();
        // Round 0 belongs to no round of the report, so a league whose one result has it gives the
        // same page as a league with none.
        league.Results[1] = Match(QStringLiteral("21.04.2007"), 0, 3, 2, 1, 0);
        QCOMPARE(ResultsReportLines(league), kHead + QStringList{QStringLiteral("</body></html>")});
    }

    void placesChartMatchesTheReference() {
        // Spartak leads after round 1, Zenit after round 2; round 3 has no result.
        League league = SmallLeague();
        // Team 2 beats team 1 by 1:0. In round 2 team 1 beats team 3 by 4:0, so teams 1 and 2 both
        // have 3 points and the goals, 4:1 against 1:0, put team 1 ahead.
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 2, 1, 1, 0);
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 2, 1, 3, 4, 0);
        // The draw comes in round 4, which leaves round 3 as a gap inside the chart and not at its
        // end. It brings team 2 to 4 points, ahead of team 1 with 3.
        league.Results[3] = Match(QStringLiteral("21.04.2007"), 4, 3, 2, 1, 1);
        const QString path = TempPath(QStringLiteral("places.html"));
        WritePlacesChartHtml(league, ComputePlacesByRound(league), path);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("report_places.html"))));
    }

    void aChartCutByTheRoundFilterSaysWhereItEnds_data() {
        QTest::addColumn<int>("maxTur");
        QTest::addColumn<QString>("heading");
        QTest::newRow("filter at round 2 of 4") << 2 << "<h2>Лига — до 2 тура включительно</h2>";
        // A filter beyond the last round played, 4, cuts nothing off, so the heading is the
        // league's name alone.
        QTest::newRow("filter past the last round") << 99 << "<h2>Лига</h2>";
    }
    void aChartCutByTheRoundFilterSaysWhereItEnds() {
        QFETCH(int, maxTur);
        QFETCH(QString, heading);
        League league = SmallLeague();
        // A plain name replaces the one with quotes and angle brackets, so the expected heading
        // needs no escaping.
        league.LigaName = QStringLiteral("Лига");
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 2, 1, 1, 0);
        // Rounds 1 and 4 have results, so the filter at 2 leaves out a match that was played, and
        // the heading has to say so.
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 4, 1, 3, 4, 0);
        league.MaxTur = static_cast<uint8_t>(maxTur);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WritePlacesChartHtml(league, ComputePlacesByRound(league), buffer);
        const QStringList lines = FromCodePage(buffer.data()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.contains(heading));
    }

    void aSmallChartIsDrawnAtMostTwiceItsSize() {
        League league = SmallLeague();
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 2, 1, 1, 0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WritePlacesChartHtml(league, ComputePlacesByRound(league), buffer);
        const QString page = FromCodePage(buffer.data());
        // Captures the drawing's width and height from viewBox, then the pixel limits from the
        // style. The order of attributes and the spacing are part of the pattern, so a change to
        // either in the page makes the match fail.
        static const QRegularExpression svg(
            QStringLiteral("<svg class=\"chart\" [^>]*viewBox=\"0 0 (\\d+) (\\d+)\"[^>]*"
                           "style=\"max-width: min\\(100%, (\\d+)px\\); max-height: (\\d+)px\""));
        const QRegularExpressionMatch match = svg.match(page);
        QVERIFY(match.hasMatch());
        // A drawing of 300 by 200 units, for example, must be limited to 600px by 400px. Both
        // sides are checked, as a limit on one alone could let the other decide the scale.
        QCOMPARE(match.captured(3).toInt(), 2 * match.captured(1).toInt());
        QCOMPARE(match.captured(4).toInt(), 2 * match.captured(2).toInt());
    }

    void failedPlacesChartIsAnErrorAndKeepsThePreviousPage() {
        const QString path = TempPath(QStringLiteral("kept_chart.html"));
        // A page already in place, whose bytes are compared after both failed writes.
        QVERIFY(WriteBytes(path, "previous"));
        League league = SmallLeague();
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 2, 1, 1, 0);
        FailingDevice device(100);
        device.open(QIODevice::WriteOnly);
        // The first failure comes from the device while the page is being written, and must reach
        // the caller as an error with the device's message.
        QCOMPARE(
            ErrorOf([&] { WritePlacesChartHtml(league, ComputePlacesByRound(league), device); }),
            QStringLiteral("Input/output error"));
        // The second failure is in opening: the path uses the existing page as if it were a
        // folder, so no file can be made there.
        QCOMPARE(ErrorOf([&] {
                     WritePlacesChartHtml(league, ComputePlacesByRound(league),
                                          path + QStringLiteral("/x.html"));
                 }),
                 QString::fromUtf8(kFileAsFolderError));
        QCOMPARE(ReadBytes(path), QByteArray("previous"));
    }

    void failedReportIsAnErrorAndKeepsThePreviousReport() {
        const QString path = TempPath(QStringLiteral("kept.html"));
        QVERIFY(WriteBytes(path, "previous"));
        FailingDevice device(100);
        device.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { WriteTableHtml(SmallLeague(), SmallGrid(), device); }),
                 QStringLiteral("Input/output error"));

        League league = SmallLeague();
        // The folder named here is not there, which gives another message than a file standing
        // where a folder should be, tried next.
        league.ReportFile = TempPath(QStringLiteral("missing/results.html"));
        QCOMPARE(ErrorOf([&] { WriteResultsHtml(league); }), QStringLiteral("File not found"));
        QCOMPARE(
            ErrorOf([&] { WriteTableHtml(league, SmallGrid(), path + QStringLiteral("/x.html")); }),
            QString::fromUtf8(kFileAsFolderError));
        QCOMPARE(ReadBytes(path), QByteArray("previous"));
    }

    // A team below zero: its points are «−3» on every page, written in the
    // pages' Windows-1251 as the minus sign's entity.
    void pagesShowPointsBelowZeroWithTheMinusSign() {
        League league = NumberedLeague(2);
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 0, 0);
        // A deduction holds the team, the points, the date and the reason. The 0:0 draw gives team
        // 2 one point, and 1 - 4 = -3. The date, 39000, is earlier than the match.
        league.Deductions.push_back({2, 4, 39000, QStringLiteral("взносы")});
        // The callback writes to rows by index, so there must be a row for each team beforehand;
        // row 0 is the header and the teams start at 1.
        std::vector<GridRow> rows{HeaderTexts(), {}, {}};
        RecalcTable(league,
                    [&rows](int row, const TTeam& team) { rows[row] = TeamRowCells(team); });
        // Column 8 is the last of the nine, the points. Team 2 has fewer than team 1 and so stands
        // in row 2.
        QCOMPARE(rows[2][8], QStringLiteral("−3"));
        // Returns the page's bytes undecoded. That is enough here, because the entity looked for
        // is plain ASCII and reads the same in Windows-1251.
        const auto written = [](const std::function<void(QIODevice&)>& write) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            write(buffer);
            return buffer.data();
        };
        QVERIFY(written([&](QIODevice& d) {
                    WriteTableHtml(league, rows, d);
                }).contains("<td>&minus;3</td>"));
        QVERIFY(written([&](QIODevice& d) {
                    WriteCrossTableHtml(league, ComputeCrossTable(league), d);
                }).contains("&minus;3"));
        QVERIFY(written([&](QIODevice& d) { WriteHomeAwayHtml(league, d); }).contains("&minus;3"));
    }

    // With the option, a last column gives each team's change of place since
    // the previous round, the arrow saying it, the words for screen readers;
    // with nothing to show (the first round, a filter by date) and without
    // the option, the report is as it always was.
    void standingsReportShowsTheChangeOfPlaceWhenAsked() {
        // Round 1: 1 beats 2 (1, 3, 2); round 2: 2 beats 3 3:0 (2, 1, 3).
        League league = NumberedLeague(3);
        // After this match 1 has 3 points, while 3 and 2 have none; 2 stands last with its goal
        // difference of -1. After the next, 2 and 1 have 3 points each and 2 leads by goals, 3:1
        // against 1:0.
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 1, 0);
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 2, 2, 3, 3, 0);
        // The league is taken by value, so recalculating its table leaves the caller's league as
        // it was and each call starts from the same state.
        const auto report = [](League shown, bool placeChanges) {
            std::vector<GridRow> rows{HeaderTexts(), {}, {}, {}};
            RecalcTable(shown,
                        [&rows](int row, const TTeam& team) { rows[row] = TeamRowCells(team); });
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            WriteTableHtml(shown, rows, buffer, placeChanges);
            return buffer.data();
        };
        const QStringList lines = FromCodePage(report(league, true)).split(QStringLiteral("\r\n"));
        // Finds a row by its name cell and steps back one line to the place cell. The 11 lines are
        // the nine columns, the change of place at index 9 and "</tr>" at 10. A name not found
        // gives -1, hence an empty list.
        const auto rowOf = [&lines](const QString& name) {
            const qsizetype at = lines.indexOf(QStringLiteral("<td>%1</td>").arg(name));
            return at < 1 ? QStringList() : lines.mid(at - 1, 11);
        };
        QCOMPARE(rowOf(QStringLiteral("Команды")).size(), 11);  // the header
        QCOMPARE(rowOf(QStringLiteral("Команды")).at(9),
                 QStringLiteral("<td><abbr title=\"Изменение места с прошлого тура\">&plusmn;"
                                "</abbr></td>"));
        QCOMPARE(rowOf(QStringLiteral("Команда 2")).first(), QStringLiteral("<td>1</td>"));
        // From third place to first: the cell shows 2, the number of places moved, and not the new
        // place.
        QCOMPARE(rowOf(QStringLiteral("Команда 2")).at(9),
                 QStringLiteral("<td><span class=\"move up\" style=\"color:#0072B2;white-space:"
                                "nowrap\" role=\"img\" aria-label=\"поднялась на 2 места\" "
                                "title=\"поднялась на 2 места\">&#9650;2</span></td>"));
        QCOMPARE(rowOf(QStringLiteral("Команда 1")).at(9),
                 QStringLiteral("<td><span class=\"move down\" style=\"color:#B34700;white-space:"
                                "nowrap\" role=\"img\" aria-label=\"опустилась на 1 место\" "
                                "title=\"опустилась на 1 место\">&#9660;1</span></td>"));
        // The closing tag straight after index 9 shows that the option adds exactly one cell to
        // the row.
        QCOMPARE(rowOf(QStringLiteral("Команда 3")).at(10), QStringLiteral("</tr>"));

        // A team that kept its place has an empty cell.
        League kept = league;
        // A 0:0 draw between 3 and 2 gives both a point, and 3 stays ahead on goals, 0:0 against
        // 0:1. The order remains 1, 3, 2, so no team moves.
        kept.Results[2] = Match(QStringLiteral("14.04.2007"), 2, 3, 2, 0, 0);
        QVERIFY(FromCodePage(report(kept, true)).contains(QStringLiteral("<td></td>")));

        QVERIFY(!report(league, false).contains("move"));
        // Four rows, the header and three teams, with nine columns each: without the option there
        // is no tenth cell, not even an empty one.
        QCOMPARE(report(league, false).count("<td>"), 4 * 9);
        League dated = league;
        dated.FilterMode = FilterBy::Date;
        // A date far later than both matches, so the filter leaves out no result. The column is
        // missing because the filter goes by date, not because matches are lacking.
        dated.FilterDate = 1e6;
        QCOMPARE(report(dated, true), report(dated, false));
        League first = league;
        // With the second result cleared, round 1 is the latest played and there is no earlier
        // round to compare with.
        first.Results[2] = {};
        QCOMPARE(report(first, true), report(first, false));
        const QString path = TempPath(QStringLiteral("table with the option.html"));
        // This league has no results at all, so asking for the column still has to give the stored
        // page, byte for byte.
        WriteTableHtml(SmallLeague(), SmallGrid(), path, true);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("report_table.html"))));
    }

    // The standings report marks a team the table takes points off and lists
    // under the table, by date, each deduction the table counts: team,
    // points, date, reason. Without deductions it is the reference's.
    void standingsReportSaysWhyPointsAreMissing() {
        League league = NumberedLeague(3);
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 0, 0);
        // Listed with the later date first, so the report has to sort them. Team 3's has no
        // reason, and its line below ends after the date without a dash. It is dated before the
        // first match and counts all the same.
        league.Deductions = {{2, 4, 39182, QStringLiteral("взносы")},  // 10.04.2007
                             {3, 1, 39170, {}}};                       // 29.03.2007
        std::vector<GridRow> rows{HeaderTexts(), {}, {}, {}};
        RecalcTable(league,
                    [&rows](int row, const TTeam& team) { rows[row] = TeamRowCells(team); });
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteTableHtml(league, rows, buffer);
        QStringList lines = FromCodePage(buffer.data()).split(QStringLiteral("\r\n"));
        // The page ends in a line break, so the last string is empty; taking it off lets the next
        // check count lines from the true end.
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.mid(lines.size() - 7),
                 QStringList({QStringLiteral("</table></center>"), QStringLiteral("<center>"),
                              QStringLiteral("<p class=\"note\">* Сняты очки:"),
                              QStringLiteral("<br>Команда 3: &minus;1 очк., 29.03.2007"),
                              QStringLiteral("<br>Команда 2: &minus;4 очк., 10.04.2007 — взносы"),
                              QStringLiteral("</p>"), QStringLiteral("</center></body>")}));
        // Team 1 has no deduction and keeps its bare name, while the two others carry the asterisk
        // that the note under the table explains.
        QCOMPARE(lines.count(QStringLiteral("<td>Команда 1</td>")), 1);
        QCOMPARE(lines.count(QStringLiteral("<td>Команда 2*</td>")), 1);
        QCOMPARE(lines.count(QStringLiteral("<td>Команда 3*</td>")), 1);
    }

    // Zones show in every table of places: each zone's place cells with its
    // mark, a line above the row that begins or follows a zone, and the
    // legend under the table with each zone's mark, name and places. The
    // marks are character entities, which a Windows-1251 page can hold.
    void tablesShowTheZonesWithTheirMarksLinesAndLegend() {
        League league = NumberedLeague(4);
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 2, 0);
        // Place 2 lies in no zone. The first zone has no name of its own, so the legend uses the
        // word for its kind; the second has one, with angle brackets that the page must escape.
        league.Rules.zones = {{1, 1, ZoneKind::Champion, {}},
                              {3, 4, ZoneKind::Relegation, QStringLiteral("Вылет <вниз>")}};
        std::vector<GridRow> rows{HeaderTexts(), {}, {}, {}, {}};
        RecalcTable(league,
                    [&rows](int row, const TTeam& team) { rows[row] = TeamRowCells(team); });
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteTableHtml(league, rows, buffer);
        const QString report = FromCodePage(buffer.data());
        QBuffer homeAway;
        homeAway.open(QIODevice::WriteOnly);
        WriteHomeAwayHtml(league, homeAway);
        const QString printed = PrintedTableHtml(league, rows, 39200);
        const QString champion = QStringLiteral("<span style=\"color:#0072B2\">&#9679;</span>");
        const QString relegation = QStringLiteral("<span style=\"color:#D55E00\">&#9660;</span>");
        // A zone of one place is written "место 1", a longer one as a range, "места 3–4".
        const QString legend = QStringLiteral("<p class=\"note\">Зоны таблицы:<br>") + champion +
                               QStringLiteral(" Чемпион — место 1<br>") + relegation +
                               QStringLiteral(" Вылет &lt;вниз&gt; — места 3–4");
        for (const QString& page : {report, FromCodePage(homeAway.data()), printed}) {
            // The pages break their lines at different points, so line ends are taken out before
            // looking for the legend as one string.
            const QString text = QString(page).remove(QStringLiteral("\r\n"));
            QVERIFY2(text.contains(legend), qPrintable(text));
            QCOMPARE(text.count(champion), 2);    // place 1 and the legend
            QCOMPARE(text.count(relegation), 3);  // places 3, 4 and the legend
            // Above places 2 and 3: on the row, in rich text on each of its cells.
            QCOMPARE(text.count(QStringLiteral("border-top")),
                     page == printed ? 2 * GridColumns : 2);
        }
        // In the report a zone also colours the left edge of the place cell, and the mark stands
        // before the number with a space that does not break.
        QVERIFY(report.contains(QStringLiteral("<td style=\"border-left:6px solid #0072B2\">") +
                                champion + QStringLiteral("&nbsp;1</td>")));
        // Without zones the tables are as they always were.
        league.Rules.zones.clear();
        // The printed table of a league without zones has no styling at all, so the bare word is
        // enough to look for.
        QVERIFY(!PrintedTableHtml(league, rows, 39200).contains(QStringLiteral("style")));
    }

    // A walkover shows its mark where the score would be: each side's sign
    // in the results report, the mark in the matrix, the minus written as
    // "&minus;" (the code page has no minus sign).
    void walkoversShowTheirMarkInTheResultsReportAndTheMatrix() {
        League league = NumberedLeague(3);
        // The stored score is 0:0, which without the mark set next would be an ordinary draw.
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 0, 0);
        league.Results[1].tech = TechMark::BothLose;
        // Stored as 3:0, the score this walkover counts as. The pages must show the mark in its
        // place, and the last check makes sure that the matrix does not contain "3:0".
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 2, 3, 1, 3, 0);
        league.Results[2].tech = TechMark::HomeWin;
        ComputeStandings(league);
        const QStringList report = ResultsReportLines(league);
        QVERIFY(report.contains(
            QStringLiteral("<tr><td align=center>&minus;</td><td align=center>&minus;</td></tr>"
                           "</table><br>")));
        QVERIFY(report.contains(
            QStringLiteral("<tr><td align=center>+</td><td align=center>&minus;</td></tr>"
                           "</table><br>")));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteCrossTableHtml(league, ComputeCrossTable(league), buffer);
        QVERIFY(buffer.data().contains("&minus;:&minus;"));
        QVERIFY(buffer.data().contains("+:&minus;"));
        QVERIFY(!buffer.data().contains("3:0"));
    }

    // The home/away page names the criterion of the league's regulations
    // that separated two teams level on points, and lists the regulations.
    void homeAwayPageNamesTheRegulationsCriterion() {
        League league = NumberedLeague(3);
        // 1 beat 3 by 3:0, 2 beat 1 by 1:0, 3 beat 2 by 1:0: all on 3 points.
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 3, 3, 0);
        // With this and the next match each team has one win and one defeat. The goal differences
        // are +2 for team 1, 0 for team 2 and -2 for team 3, so the one criterion set below
        // separates all three.
        league.Results[2] = Match(QStringLiteral("08.04.2007"), 2, 2, 1, 1, 0);
        league.Results[3] = Match(QStringLiteral("09.04.2007"), 3, 3, 2, 1, 0);
        league.Rules.criteria = {RankCriterion::HeadToHeadGoalDifference};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteHomeAwayHtml(league, buffer);
        const QString page = FromCodePage(buffer.data());
        // The full stop straight after the criterion is part of the check: the list holds the
        // league's one criterion and nothing more.
        QVERIFY(page.contains(QStringLiteral(
            "При равенстве очков по регламенту лиги: Личные встречи: разница мячей.")));
        QVERIFY(page.contains(QStringLiteral("решил критерий «Личные встречи: разница мячей»")));
    }

    // A NUL, another control character or a line break in a name (a file
    // from elsewhere can hold them) is written as a space on every page and
    // report, as the iCalendar writes it: no page carries a control
    // character but its own line ends.
    void everyPageWritesControlCharactersAsSpaces() {
        League league = NumberedLeague(3);
        league.LigaName = QStringLiteral("Лига\tСевер");
        // The NUL stands inside the name, so code that treated the text as a C string would end it
        // after "Аль".
        league.Teams[1].name = QStringLiteral("Аль") + QChar(0) + QStringLiteral("фа");
        league.Teams[2].name = QStringLiteral("Бе\x01та\x7f");
        // The line break is two characters but becomes one space, and the escape character at the
        // end becomes another: "Гам ма ".
        league.Teams[3].name = QStringLiteral("Гам\r\nма\x1b");
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 2, 2, 0);
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 2, 3, 1, 1, 1);
        // A fixture in round 3, the round asked for when the round sheet is written below.
        league.Calendar[1] = Match(QStringLiteral("21.04.2007"), 3, 2, 3, 0, 0);
        std::vector<GridRow> rows{HeaderTexts(), {}, {}, {}};
        RecalcTable(league,
                    [&rows](int row, const TTeam& team) { rows[row] = TeamRowCells(team); });
        // Unlike a check for ASCII entities, this one looks for Cyrillic names, so the page is
        // decoded from Windows-1251 first.
        const auto written = [](const std::function<void(QIODevice&)>& write) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            write(buffer);
            return FromCodePage(buffer.data());
        };
        const QString pages[] = {
            written([&](QIODevice& d) { WriteTableHtml(league, rows, d); }),
            written([&](QIODevice& d) { WriteResultsHtml(league, d); }),
            written(
                [&](QIODevice& d) { WriteCrossTableHtml(league, ComputeCrossTable(league), d); }),
            written([&](QIODevice& d) { WriteHomeAwayHtml(league, d); }),
            written([&](QIODevice& d) { WriteRoundSheetHtml(league, 3, d); }),
            written([&](QIODevice& d) {
                WritePlacesChartHtml(league, ComputePlacesByRound(league), d);
            }),
            PrintedTableHtml(league, rows, 39200),
        };
        for (const QString& page : pages) {
            // The pages' own line ends go first. A "\r" or "\n" standing alone is left in the text
            // and is caught as a control character.
            const QString text = QString(page).remove(QStringLiteral("\r\n"));
            const auto control = std::find_if(text.begin(), text.end(), [](QChar c) {
                return c.unicode() < 0x20 || c.unicode() == 0x7f;
            });
            // On failure the message shows 80 characters, starting 40 before the character found;
            // max() keeps the start from going below 0 when it is near the beginning of the page.
            QVERIFY2(control == text.end(),
                     qPrintable(text.mid(std::max<qsizetype>(0, control - text.begin() - 40), 80)));
            // All three names are looked for on each page, so a page that dropped a name, or cut
            // it at the control character, fails as well.
            QVERIFY2(page.contains(QStringLiteral("Аль фа")), qPrintable(page.left(300)));
            QVERIFY2(page.contains(QStringLiteral("Бе та ")), qPrintable(page.left(300)));
            QVERIFY2(page.contains(QStringLiteral("Гам ма ")), qPrintable(page.left(300)));
        }
    }
};

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
