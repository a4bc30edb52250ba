// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QtTest>

#include "files/Cp1251.h"
#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/PrintedTable.h"
#include "files/RoundSheetPage.h"
#include "league/CrossTable.h"
#include "league/HomeAway.h"
#include "league/LeagueViews.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Teams A, B, C, D ... in slots 1, 2, 3 ..., placed in slot order, no base figures.
League Plain(int teams) {
    // Letters are counted up from A, so Plain(3) gives A, B and C in slots 1 to 3. Past 26 teams
    // the names would run on into characters that are not letters.
    QStringList names;
    for (int k = 1; k <= teams; ++k) names.append(QString(QChar(u'A' + k - 1)));
    return TestLeague({.teams = TeamsNamed(names)});
}

// One match in the argument order of Match(), so a test can list its matches as brace-enclosed
// rows. Fixtures of a calendar use the same shape with 0, 0 for the goals.
struct Game {
    const char* date;
    int tur, dom, gos, goalsDom, goalsGos;
};

// Filling starts at slot 1 on each call. A second call on the same league overwrites slots from
// the first one on rather than appending, and slots past the end of the new list keep what they
// held.
void AddGames(MatchSlots& into, const std::vector<Game>& games) {
    int k = 1;
    for (const Game& g : games)
        into[k++] = Match(QString::fromLatin1(g.date), g.tur, g.dom, g.gos, g.goalsDom, g.goalsGos);
}

// Filter by round at `round`, or by date before `date` when it is given.
void SetFilter(League& league, int round, const char* date = nullptr) {
    // A date takes precedence: `round` is then ignored and MaxTur keeps its old value. In the same
    // way a filter by round leaves FilterDate alone.
    if (date) {
        league.FilterMode = FilterBy::Date;
        league.FilterDate = StrToDate(QString::fromLatin1(date));
    } else {
        league.FilterMode = FilterBy::Round;
        // The cast keeps only the low eight bits, so a round has to stay within 0 to 255.
        league.MaxTur = static_cast<uint8_t>(round);
    }
}

// `k` is the team's slot, counted from 1, not its row in a computed table.
QString Name(const League& league, int k) {
    return league.Teams[k].name;
}

// Every cell that holds something, as "Home-Away: 2:1 2:2 | 12.05.2026".
QStringList CellTexts(const League& league, const CrossTable& table) {
    // The walk follows table.teams, row by row, with the home team in the row and the guest in the
    // column. The expected lists therefore check the order of the teams as well as the contents of
    // the cells.
    QStringList texts;
    for (size_t i = 0; i < table.teams.size(); ++i)
        for (size_t j = 0; j < table.teams.size(); ++j) {
            const CrossCell& cell = table.cells[i][j];
            // Blank cells add no text. A match that goes missing from the table shows up as a
            // missing entry in the list, not as an empty one.
            if (cell.results.empty() && cell.fixtures.empty()) continue;
            QStringList parts;
            // Results and dates are printed in the order the cell holds them and are not sorted
            // here, so a wrong order inside a cell fails the comparison.
            for (const TMatch& m : cell.results)
                parts << QStringLiteral("%1:%2").arg(m.goals_dom).arg(m.goals_gos);
            QStringList dates;
            for (const TMatch& m : cell.fixtures) dates << DateToStr(m.date);
            QString text =
                Name(league, table.teams[i]) + u'-' + Name(league, table.teams[j]) + u':';
            // The two parts are independent: a cell with only a fixture reads "B-A: | 08.03.2026",
            // and one with only results has no bar.
            if (!parts.isEmpty()) text += u' ' + parts.join(u' ');
            if (!dates.isEmpty()) text += QStringLiteral(" | ") + dates.join(u' ');
            texts << text;
        }
    return texts;
}

// A table's rows as "A 3 2-1-0 5:2 7".
QStringList RowTexts(const std::vector<VenueRow>& rows) {
    QStringList texts;
    // Only the record is printed, the name included. The expected texts therefore say nothing
    // about the other member of a VenueRow.
    for (const VenueRow& row : rows) {
        const TTeam& t = row.record;
        texts << QStringLiteral("%1 %2 %3-%4-%5 %6:%7 %8")
                     .arg(t.name)
                     .arg(t.games)
                     .arg(t.win)
                     .arg(t.dr)
                     .arg(t.lost)
                     .arg(t.winball)
                     .arg(t.lostball)
                     .arg(t.points);
    }
    return texts;
}

// One letter per outcome, in the order given: В for a win, Н for a draw, П for anything else. The
// length of the text is thus the number of results in the form.
QString FormText(const std::vector<Outcome>& form) {
    QString text;
    for (const Outcome o : form)
        text += o == Outcome::Win ? u'В' : o == Outcome::Draw ? u'Н' : u'П';
    return text;
}

QString CriterionText(RankCriterion by) {
    // Three criteria get short words of their own and None falls through to the last line. Any
    // other criterion is shown by its CriterionKey, so a step decided by one still yields a
    // readable difference in a failed comparison.
    switch (by) {
        case RankCriterion::Points:
            return QStringLiteral("points");
        case RankCriterion::Wins:
            return QStringLiteral("wins");
        case RankCriterion::GoalDifference:
            return QStringLiteral("difference");
        case RankCriterion::None:
            break;
        default:
            return CriterionKey(by);
    }
    return QStringLiteral("none");
}

// Each group as "7: A>B wins, B>C none; mutual A 2 1-1-0 3:1 4, ...".
QStringList GroupTexts(const League& league, const std::vector<TieGroup>& groups) {
    QStringList texts;
    for (const TieGroup& g : groups) {
        QStringList steps;
        // A step joins an upper team to a lower one and names what put them in that order. A group
        // of three is expected to give two steps, as in "B>A difference, A>C wins".
        for (const TieStep& s : g.steps)
            steps << Name(league, s.upper) + u'>' + Name(league, s.lower) + u' ' +
                         CriterionText(s.by);
        std::vector<VenueRow> mutual;
        // teams and mutual run in parallel, so index i must mean the same team in both. The
        // records are wrapped as VenueRow only to reuse RowTexts, which takes the name from the
        // record itself.
        for (size_t i = 0; i < g.mutual.size(); ++i) mutual.push_back({g.teams[i], g.mutual[i]});
        // The two texts go in through one arg() call, which replaces both places in a single pass.
        // Nothing inside the first text can then be mistaken for a place marker of the second.
        texts << QStringLiteral("%1: %2; mutual %3")
                     .arg(g.points)
                     .arg(steps.join(QStringLiteral(", ")),
                          RowTexts(mutual).join(QStringLiteral(", ")));
    }
    return texts;
}

// The league of the reference pages: four teams whose names need escaping,
// carried-over figures, two circles with a fixture still to play and three
// teams level on points.
League ReferenceLeague() {
    // The quotes, ampersands and angle brackets in the names are there to force escaping in the
    // pages. Зенит alone brings base figures: one win and goals 2:0, worth 3 points before a match
    // is counted.
    League league = TestLeague({.name = QStringLiteral("Лига \"Север\" & <Юг>"),
                                .teams = {Team(QStringLiteral("Зенит"), 1, {1, 0, 0, 2, 0}, {}, {}),
                                          Team(QStringLiteral("Спартак & Ко"), 2, {}, {}, {}),
                                          Team(QStringLiteral("<Торпедо>"), 3, {}, {}, {}),
                                          Team(QStringLiteral("Динамо"), 4, {}, {}, {})}});
    // With 3 points for a win, Зенит has 3 carried over plus 0, 3, 1 and 1, which makes 8. Спартак
    // & Ко has 3, 1, 3 and 1, also 8. These two are level, so changing a score here can remove the
    // tie from the pages.
    AddGames(league.Results, {{"04.04.2026", 1, 1, 2, 0, 1},
                              {"04.04.2026", 1, 3, 4, 2, 2},
                              {"11.04.2026", 2, 2, 3, 1, 1},
                              {"11.04.2026", 2, 4, 1, 0, 2},
                              {"18.04.2026", 3, 1, 3, 1, 1},
                              {"18.04.2026", 3, 2, 4, 3, 0},
                              {"25.04.2026", 4, 2, 1, 2, 2}});
    // The first seven fixtures repeat the played matches. The last three have no result: 4-3 in
    // round 4, then 3-2 and 1-4 in round 5. The first round still to play is therefore 4, which is
    // the round the reference round sheet is written for.
    AddGames(league.Calendar, {{"04.04.2026", 1, 1, 2, 0, 0},
                               {"04.04.2026", 1, 3, 4, 0, 0},
                               {"11.04.2026", 2, 2, 3, 0, 0},
                               {"11.04.2026", 2, 4, 1, 0, 0},
                               {"18.04.2026", 3, 1, 3, 0, 0},
                               {"18.04.2026", 3, 2, 4, 0, 0},
                               {"25.04.2026", 4, 2, 1, 0, 0},
                               {"25.04.2026", 4, 4, 3, 0, 0},
                               {"02.05.2026", 5, 3, 2, 0, 0},
                               {"02.05.2026", 5, 1, 4, 0, 0}});
    // The league is returned with its standings already computed under the filter it has at this
    // point. A test that changes the filter afterwards and needs matching standings has to compute
    // them again.
    ComputeStandings(league);
    return league;
}

// Three teams, no two level on points.
League ReferenceLeagueWithoutTie() {
    // A beats B and draws with C, so the points are A 4, C 1 and B 0. The standings are not
    // computed here; the caller does that.
    League league = Plain(3);
    AddGames(league.Results, {{"01.03.2026", 1, 1, 2, 1, 0}, {"08.03.2026", 2, 1, 3, 1, 1}});
    return league;
}

}  // namespace

// Tests of the views worked out from a League and of the HTML pages written from them. Most slots
// are driven by a partner ending in _data: Qt Test runs the slot once for each row, and QFETCH
// finds a value by column name and type, so both sides must agree on them. Each test builds its
// own league, so apart from the shared file setup no slot depends on another.
class TestViews : public FileTestCase {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. If the setup fails here, none of the tests run,
    // which spares a string of misleading file errors.
    void initTestCase() { QVERIFY(SetUpFiles()); }

    void crossTableCellsHoldHomeScoresAndFixturesToPlay_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QStringList>("cells");

        // Two circles: each pair once at each home; B leads, so B's row comes first.
        League twoCircles = Plain(3);
        // B takes 3+3+1+3 = 10 points, A 0+1+1+3 = 5 and C 1, hence the row order B, A, C. The
        // test does not compute standings beforehand, so the cross table has to rank the teams by
        // itself.
        AddGames(twoCircles.Results, {{"01.03.2026", 1, 1, 2, 0, 1},
                                      {"08.03.2026", 2, 2, 3, 2, 0},
                                      {"15.03.2026", 3, 3, 1, 1, 1},
                                      {"22.03.2026", 4, 2, 1, 3, 3},
                                      {"29.03.2026", 5, 3, 2, 0, 1},
                                      {"05.04.2026", 6, 1, 3, 2, 0}});
        // clang-format off
        QTest::newRow("two circles") << twoCircles << QStringList{"B-A: 3:3", "B-C: 2:0", "A-B: 0:1", "A-C: 2:0", "C-B: 0:1", "C-A: 1:1"};

        // A fixture of the calendar with no result shows by its date; one played does not.
        League toPlay = Plain(2);
        // The result A-B settles only the fixture with A at home. B-A is a separate cell with its
        // own fixture, so it still shows a date.
        AddGames(toPlay.Results, {{"01.03.2026", 1, 1, 2, 2, 1}});
        AddGames(toPlay.Calendar, {{"01.03.2026", 1, 1, 2, 0, 0}, {"08.03.2026", 2, 2, 1, 0, 0}});
        QTest::newRow("fixture to play") << toPlay << QStringList{"A-B: 2:1", "B-A: | 08.03.2026"};
        // clang-format on

        // Meetings of one pair one under another in date order, whatever their slots;
        // a third fixture of the pair is still to play.
        League repeated = Plain(2);
        // The later match sits in slot 1 on purpose: slot order would print 0:0 before 4:1.
        AddGames(repeated.Results, {{"15.03.2026", 3, 1, 2, 0, 0}, {"01.03.2026", 1, 1, 2, 4, 1}});
        // Three A-B fixtures face two results. The one left over is 22.03.2026 although it comes
        // first in the calendar, so pairing fixtures with results simply in slot order would leave
        // the wrong date.
        AddGames(repeated.Calendar, {{"22.03.2026", 4, 1, 2, 0, 0},
                                     {"01.03.2026", 1, 1, 2, 0, 0},
                                     {"15.03.2026", 3, 1, 2, 0, 0}});
        QTest::newRow("several meetings") << repeated << QStringList{"A-B: 4:1 0:0 | 22.03.2026"};

        // Under a round filter, a later result is not shown and its fixture is not to play.
        League filtered = Plain(2);
        // B-A was played in round 2 and the filter stops at round 1. The cell has to be blank:
        // showing the score would ignore the filter, and showing the date would claim that the
        // match is still to come.
        AddGames(filtered.Results, {{"01.03.2026", 1, 1, 2, 0, 3}, {"08.03.2026", 2, 2, 1, 1, 0}});
        AddGames(filtered.Calendar, {{"08.03.2026", 2, 2, 1, 0, 0}});
        SetFilter(filtered, 1);
        QTest::newRow("filter set") << filtered << QStringList{"A-B: 0:3"};
    }
    void crossTableCellsHoldHomeScoresAndFixturesToPlay() {
        QFETCH(League, league);
        QFETCH(QStringList, cells);
        QCOMPARE(CellTexts(league, ComputeCrossTable(league)), cells);
    }

    void crossTableRowsEndWithGamesAndPointsOfTheTable() {
        League league = Plain(3);
        // Two carried-over wins count as two games and 6 points, so C stands first without having
        // played.
        league.Teams[3].base_win = 2;  // carried over: C leads
        AddGames(league.Results, {{"01.03.2026", 1, 1, 2, 1, 0}});
        const CrossTable table = ComputeCrossTable(league);
        // The three lists run in parallel by row: slot 3 has 2 games and 6 points, slot 1 has 1
        // and 3, slot 2 has 1 and 0.
        QCOMPARE(table.teams, (std::vector<int>{3, 1, 2}));
        QCOMPARE(table.games, (std::vector<int>{2, 1, 1}));
        QCOMPARE(table.points, (std::vector<int>{6, 3, 0}));
    }

    void venueTablesCountTheirOwnResults_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("home");
        QTest::addColumn<QStringList>("away");

        // A brings 2 wins and 5:1 carried over: they count in the whole table only.
        League carried = Plain(3);
        // A's whole row is the sum of its parts: 5:1 carried over, 0:1 at home and 2:2 away make
        // 7:4, and 6+0+1 points make 7. The home and away rows hold the single match each and none
        // of the base figures.
        carried.Teams[1] = Team(QStringLiteral("A"), 1, {2, 0, 0, 5, 1}, {}, {});
        AddGames(carried.Results, {{"01.03.2026", 1, 1, 2, 0, 1},
                                   {"08.03.2026", 2, 3, 1, 2, 2},
                                   {"15.03.2026", 3, 2, 3, 3, 0}});
        QTest::newRow("carried-over figures")
            << carried << QStringList{"A 4 2-1-1 7:4 7", "B 2 2-0-0 4:0 6", "C 2 0-1-1 2:5 1"}
            << QStringList{"B 1 1-0-0 3:0 3", "C 1 0-1-0 2:2 1", "A 1 0-0-1 0:1 0"}
            << QStringList{"B 1 1-0-0 1:0 3", "A 1 0-1-0 2:2 1", "C 1 0-0-1 0:3 0"};

        // Level in every column at home: the order the league holds is kept.
        League level = Plain(2);
        AddGames(level.Results, {{"01.03.2026", 1, 1, 2, 1, 1}, {"08.03.2026", 2, 2, 1, 1, 1}});
        QTest::newRow("level everywhere")
            << level << QStringList{"A 2 0-2-0 2:2 2", "B 2 0-2-0 2:2 2"}
            << QStringList{"A 1 0-1-0 1:1 1", "B 1 0-1-0 1:1 1"}
            << QStringList{"A 1 0-1-0 1:1 1", "B 1 0-1-0 1:1 1"};

        // By date: the result on the limit's day, at 00:00, is not before it.
        League byDate = Plain(2);
        // Only A-B 0:2 counts. The 0:5 falls exactly on the limit and would turn the away table
        // around if the comparison let equal dates through.
        AddGames(byDate.Results, {{"01.03.2026", 1, 1, 2, 0, 2}, {"08.03.2026", 2, 2, 1, 0, 5}});
        SetFilter(byDate, 0, "08.03.2026");
        // A team with no counted match at a venue is still listed, with zeros. At home B stands
        // above A although both have 0 points, as 0:0 is a better difference than 0:2.
        QTest::newRow("filter set") << byDate << QStringList{"B 1 1-0-0 2:0 3", "A 1 0-0-1 0:2 0"}
                                    << QStringList{"B 0 0-0-0 0:0 0", "A 1 0-0-1 0:2 0"}
                                    << QStringList{"B 1 1-0-0 2:0 3", "A 0 0-0-0 0:0 0"};
    }
    void venueTablesCountTheirOwnResults() {
        QFETCH(League, league);
        QFETCH(QStringList, all);
        QFETCH(QStringList, home);
        QFETCH(QStringList, away);
        // The standings are computed after the row has set its filter and before the tables are
        // read, so all three tables see a league whose figures agree with that filter.
        ComputeStandings(league);
        QCOMPARE(RowTexts(VenueTable(league, Venue::All)), all);
        QCOMPARE(RowTexts(VenueTable(league, Venue::Home)), home);
        QCOMPARE(RowTexts(VenueTable(league, Venue::Away)), away);
    }

    void formIsTheLastFiveCountedResultsLatestLast_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QString>("formOfA");

        League fewer = Plain(2);
        // The slots are in reverse date order. By date A first drew 1:1 and then lost 0:3 away,
        // which reads НП; slot order would give ПН.
        AddGames(fewer.Results, {{"08.03.2026", 2, 2, 1, 3, 0}, {"01.03.2026", 1, 1, 2, 1, 1}});
        QTest::newRow("fewer than five") << fewer << QStringLiteral("НП");

        League none = Plain(2);
        QTest::newRow("no result") << none << QString();

        // Seven results: the first two drop out. Two on one day go by round.
        League seven = Plain(3);
        // By date A's outcomes are П, В, Н, П, П, В, В, and the last five are НППВВ. On 10.03.2026
        // round 5 is stored before round 4, so without the comparison by round the two would swap
        // and give НПВПВ.
        AddGames(seven.Results, {{"01.03.2026", 1, 1, 2, 0, 1},
                                 {"02.03.2026", 2, 3, 1, 0, 1},
                                 {"03.03.2026", 3, 1, 3, 2, 2},
                                 {"10.03.2026", 5, 2, 1, 0, 4},
                                 {"10.03.2026", 4, 1, 2, 0, 3},
                                 {"04.03.2026", 3, 3, 1, 1, 0},
                                 {"20.03.2026", 6, 1, 3, 1, 0}});
        QTest::newRow("seven results") << seven << QStringLiteral("НППВВ");

        // The same matches cut at round 3 leave four: П, В, Н and П. The cut is by round and not
        // by date, and it comes before the last five are taken; otherwise matches of later rounds
        // would use up places in the form.
        League filtered = seven;
        SetFilter(filtered, 3);
        QTest::newRow("filter set") << filtered << QStringLiteral("ПВНП");

        // By their marks: «−:−» (stored 0:0) is a loss, «−:+» a win for A away.
        League walkovers = Plain(2);
        AddGames(walkovers.Results, {{"01.03.2026", 1, 1, 2, 0, 0}, {"08.03.2026", 2, 2, 1, 0, 3}});
        // The marks are set after AddGames because Game has no field for them. Slots 1 and 2 match
        // the order of the rows above. Without its mark the 0:0 would read as a draw.
        walkovers.Results[1].tech = TechMark::BothLose;
        walkovers.Results[2].tech = TechMark::AwayWin;
        QTest::newRow("walkovers") << walkovers << QStringLiteral("ПВ");
    }
    void formIsTheLastFiveCountedResultsLatestLast() {
        QFETCH(League, league);
        QFETCH(QString, formOfA);
        // Slot 1 is A in each of these leagues. The standings are not computed first, so the form
        // has to come from the results, their marks and the filter.
        QCOMPARE(FormText(RecentForm(league, 1)), formOfA);
    }

    void tieGroupsSayWhatSeparatedTheTeams_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QStringList>("groups");

        // A, B and C on 6 points each: A and B won twice (B's difference the better),
        // C won nothing and drew six times.
        League wins = Plain(4);
        // A has 2 carried-over wins, B one plus the win over A, and C six draws: 6 points each. D
        // has 0 points, shares them with nobody and so appears in no group.
        wins.Teams[1].base_win = 2;
        wins.Teams[2].base_win = 1;
        wins.Teams[3].base_dr = 6;
        AddGames(wins.Results, {{"01.03.2026", 1, 2, 1, 3, 0}});
        // A's goals become 5:3, a difference of +2, against B's 3:0 and +3. The mutual rows still
        // show A with 0:3, as they count only matches within the group and no base figures.
        wins.Teams[1].base_winball = 5;
        QTest::newRow("three on points, wins differ")
            << wins
            << QStringList{
                   "6: B>A difference, A>C wins; mutual B 1 1-0-0 3:0 3, "
                   "A 1 0-0-1 0:3 0, C 0 0-0-0 0:0 0"};

        // Three teams with two wins and the same goals each: nothing separates them.
        League difference = Plain(3);
        // Each team wins its home matches 1:0 and 3:0 and loses away by the same scores, which
        // gives 2-0-2 and 4:4 for all three. With no criterion left, each step reads "none" and
        // the teams stay in slot order.
        AddGames(difference.Results, {{"01.03.2026", 1, 1, 2, 1, 0},
                                      {"08.03.2026", 2, 2, 3, 1, 0},
                                      {"15.03.2026", 3, 3, 1, 1, 0},
                                      {"22.03.2026", 4, 2, 1, 3, 0},
                                      {"29.03.2026", 5, 3, 2, 3, 0},
                                      {"05.04.2026", 6, 1, 3, 3, 0}});
        QTest::newRow("three on points, all level")
            << difference
            << QStringList{
                   "6: A>B none, B>C none; mutual A 4 2-0-2 4:4 6, B 4 2-0-2 4:4 6, "
                   "C 4 2-0-2 4:4 6"};

        League apart = Plain(3);
        // The goals are A 3:1, C 1:1 and B 1:3, so the differences are +2, 0 and -2. The whole
        // group is ordered by difference, against the slot order of B and C.
        AddGames(apart.Results, {{"01.03.2026", 1, 1, 2, 3, 0},
                                 {"08.03.2026", 2, 2, 3, 1, 0},
                                 {"15.03.2026", 3, 3, 1, 1, 0}});
        // One win each: the goal difference decides.
        // clang-format off
        QTest::newRow("three on points, wins level")
            << apart
            << QStringList{
                   "3: A>C difference, C>B difference; mutual A 2 1-0-1 3:1 3, "
                   "C 2 1-0-1 1:1 3, B 2 1-0-1 1:3 3"};

        // The filter leaves round 2 out: B and C level on points, C's difference the better.
        League filtered = Plain(3);
        // B's 0:2 against A gives it the worse difference overall, but A is outside the group, so
        // B's mutual row stays at zeros. The match B-C is left out of the mutual rows too, since
        // the filter applies to them as well.
        AddGames(filtered.Results, {{"01.03.2026", 1, 1, 2, 2, 0}, {"08.03.2026", 2, 2, 3, 1, 0}});
        SetFilter(filtered, 1);
        QTest::newRow("filter set") << filtered << QStringList{"0: C>B difference; mutual C 0 0-0-0 0:0 0, B 0 0-0-0 0:0 0"};

        // A team without a name takes no part in the ranking, nor in a group.
        League unnamed = Plain(3);
        // The gap is in slot 2, between two named teams. A and C must still be compared directly,
        // as neighbours in the ranking.
        unnamed.Teams[2].name.clear();
        QTest::newRow("unnamed team") << unnamed << QStringList{"0: A>C none; mutual A 0 0-0-0 0:0 0, C 0 0-0-0 0:0 0"};

        QTest::newRow("no tie") << ReferenceLeagueWithoutTie() << QStringList{};
        // clang-format on
    }
    void tieGroupsSayWhatSeparatedTheTeams() {
        QFETCH(League, league);
        QFETCH(QStringList, groups);
        // The groups are read from a ranked league, so the standings have to be brought up to date
        // first with the filter that the row has set.
        ComputeStandings(league);
        QCOMPARE(GroupTexts(league, TieGroups(league)), groups);
    }

    void fixturesToPlayAreThoseWithoutAResultOfTheirPair_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<int>("firstRound");
        QTest::addColumn<QStringList>("toPlay");

        League league = Plain(3);
        // B-C has its fixture on 15.03.2026 and its result on 20.03.2026. A fixture is settled by
        // a result of the same home and away teams, so a moved date does not leave it open.
        AddGames(league.Results, {{"01.03.2026", 1, 1, 2, 1, 0}, {"20.03.2026", 3, 2, 3, 1, 0}});
        AddGames(league.Calendar, {{"01.03.2026", 1, 1, 2, 0, 0},
                                   {"08.03.2026", 2, 3, 1, 0, 0},
                                   {"15.03.2026", 3, 2, 3, 0, 0},
                                   {"22.03.2026", 4, 1, 2, 0, 0}});
        // Round 3's fixture was played late, round 2's is still to play; the
        // second A-B fixture is to play, the first was played.
        QTest::newRow("calendar partly played") << league << 2 << QStringList{"C-A 2", "A-B 4"};

        League done = league;
        // The copy already has two results. AddGames starts again at slot 1, so these four rows
        // rewrite those two and add C-A and the second A-B, giving each fixture a result.
        AddGames(done.Results, {{"01.03.2026", 1, 1, 2, 1, 0},
                                {"20.03.2026", 3, 2, 3, 1, 0},
                                {"21.03.2026", 2, 3, 1, 0, 0},
                                {"22.03.2026", 4, 1, 2, 0, 0}});
        // A first round of 0 means that nothing is left to play. An empty calendar gives the same
        // answer, so the value alone does not tell the two cases apart.
        QTest::newRow("all played") << done << 0 << QStringList{};

        League empty = Plain(2);
        QTest::newRow("no calendar") << empty << 0 << QStringList{};
    }
    void fixturesToPlayAreThoseWithoutAResultOfTheirPair() {
        QFETCH(League, league);
        QFETCH(int, firstRound);
        QFETCH(QStringList, toPlay);
        QCOMPARE(FirstRoundToPlay(league), firstRound);
        const std::vector<bool> flags = FixturesToPlay(league);
        QStringList texts;
        // The calendar counts its slots from 1 and the flags from 0, hence k - 1. The loop runs
        // through the whole calendar, so FixturesToPlay has to return at least MaxMatches flags.
        for (int k = 1; k <= MaxMatches; ++k)
            if (flags[static_cast<size_t>(k - 1)])
                texts << Name(league, league.Calendar[k].dom) + u'-' +
                             Name(league, league.Calendar[k].gos) + u' ' +
                             QString::number(league.Calendar[k].tur);
        QCOMPARE(texts, toPlay);
    }

    void roundFixturesComeByDate() {
        League league = Plain(4);
        // In slot order A-B comes before C-D, but C-D is a day earlier and must come first. The
        // round 1 fixture checks that other rounds are left out.
        AddGames(league.Calendar, {{"09.03.2026", 2, 1, 2, 0, 0},
                                   {"08.03.2026", 2, 3, 4, 0, 0},
                                   {"01.03.2026", 1, 1, 3, 0, 0}});
        QStringList texts;
        for (const TMatch& m : RoundFixtures(league, 2))
            texts << Name(league, m.dom) + u'-' + Name(league, m.gos);
        QCOMPARE(texts, (QStringList{"C-D", "A-B"}));
        // A round with no fixture in the calendar gives an empty list and not an error.
        QVERIFY(RoundFixtures(league, 3).empty());
    }

    void filterCaptionNamesTheFilter_data() {
        // The mode is passed as a plain number and cast to FilterBy in the test. As the rows show,
        // 1 filters by date, 2 by round, and 0 counts no result at all.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("round");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("caption");
        const QDate day(2026, 4, 12);
        // clang-format off
        QTest::newRow("by round") << 2 << 7 << QDateTime() << "Фильтр по туру: учтены туры по 7-й включительно";
        // A limit at midnight is written as the date alone; any other time of day is added, as in
        // the next row.
        QTest::newRow("by date at midnight") << 1 << 99 << QDateTime(day, QTime(0, 0)) << "Фильтр по дате: учтены матчи ранее 12.04.2026";
        QTest::newRow("by date with a time") << 1 << 99 << QDateTime(day, QTime(15, 30)) << "Фильтр по дате: учтены матчи ранее 12.04.2026 15:30";
        QTest::newRow("no mode") << 0 << 99 << QDateTime() << "Результаты матчей не учтены";
        // A filter that leaves no result out goes unmentioned.
        QTest::newRow("by round, every result counted") << 2 << 99 << QDateTime() << "";
        // The highest round with a result is 8, so a limit of 8 already counts everything, while 7
        // in the first row leaves one result out.
        QTest::newRow("by round up to the last result's") << 2 << 8 << QDateTime() << "";
        QTest::newRow("by date, after the last result") << 1 << 99 << QDateTime(QDate(2026, 5, 2), QTime(0, 0)) << "";
        // The limit is exclusive: a result played at exactly 18:00 is not earlier than 18:00, so
        // it is left out and the caption has to appear. The row above has a limit six hours later,
        // which counts it.
        QTest::newRow("by date, at the last result's moment") << 1 << 99 << QDateTime(QDate(2026, 5, 1), QTime(18, 0)) << "Фильтр по дате: учтены матчи ранее 01.05.2026 18:00";
        // clang-format on
    }
    void filterCaptionNamesTheFilter() {
        QFETCH(int, mode);
        QFETCH(int, round);
        QFETCH(QDateTime, date);
        QFETCH(QString, caption);
        League league = Plain(2);
        // Results of rounds 1 and 8, the later on 01.05.2026 at 18:00.
        league.Results[1] = Match(QStringLiteral("01.04.2026"), 1, 1, 2, 1, 0);
        league.Results[2] = Match(QStringLiteral("01.05.2026"), 8, 2, 1, 0, 0);
        // Dates are kept as a number of days with the time as a fraction, so 0.75 of a day is 18
        // hours.
        league.Results[2].date += 0.75;
        league.FilterMode = static_cast<FilterBy>(mode);
        league.MaxTur = static_cast<uint8_t>(round);
        // Rows that do not filter by date pass an invalid QDateTime, and the league then keeps the
        // filter date it was built with.
        if (date.isValid()) league.FilterDate = ToDateValue(date);
        QCOMPARE(FilterCaption(league), caption);
    }

    void viewsLeaveTheLeagueAsItIs() {
        League league = ReferenceLeague();
        SetFilter(league, 2);  // the grid still shows all rounds
        // The copy is taken after the filter is changed and without computing the standings again.
        // The stored standings still cover all rounds, so a view that recomputed them in place
        // instead of on a copy would show up as a difference.
        const League before = league;
        ComputeCrossTable(league);
        VenueTable(league, Venue::Home);
        TieGroups(league);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteHomeAwayHtml(league, buffer);
        // The return values above are dropped on purpose; only side effects matter here. An empty
        // text means that no difference was found.
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void pagesMatchTheirReferences_data() {
        QTest::addColumn<QString>("reference");
        QTest::newRow("results matrix") << QStringLiteral("view_crosstable.html");
        QTest::newRow("home and away") << QStringLiteral("view_homeaway.html");
        QTest::newRow("round sheet") << QStringLiteral("view_roundsheet.html");
    }
    void pagesMatchTheirReferences() {
        QFETCH(QString, reference);
        const League league = ReferenceLeague();
        const QString path = TempPath(reference);
        // The reference name serves three purposes: the file to compare with, the name of the
        // temporary file and the choice of writer. Any name not tested for here ends up at the
        // round sheet, so a new page needs its own branch.
        if (reference == QStringLiteral("view_crosstable.html"))
            WriteCrossTableHtml(league, ComputeCrossTable(league), path);
        else if (reference == QStringLiteral("view_homeaway.html"))
            WriteHomeAwayHtml(league, path);
        else
            WriteRoundSheetHtml(league, FirstRoundToPlay(league), path);
        // The comparison is byte for byte, so encoding, line ends and spacing count as much as the
        // visible text.
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(reference)));
    }

    void pagesSayTheFilterInTheirHeading() {
        League league = ReferenceLeague();
        SetFilter(league, 2);
        // The league came with standings for its former filter. They are computed again so that
        // the figures on the pages agree with the caption.
        ComputeStandings(league);
        const QString caption = QStringLiteral(
            "<p class=\"filter\">Фильтр по туру: учтены туры "
            "по 2-й включительно</p>");
        // The three writers share one league by reference, and each gets a fresh buffer, so a
        // caption written by one page cannot satisfy the check for another.
        for (const auto& write : std::vector<std::function<void(QIODevice&)>>{
                 [&](QIODevice& d) { WriteCrossTableHtml(league, ComputeCrossTable(league), d); },
                 [&](QIODevice& d) { WriteHomeAwayHtml(league, d); },
                 [&](QIODevice& d) { WriteRoundSheetHtml(league, 3, d); }}) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            write(buffer);
            // The page is decoded and split at CRLF, and contains() on the list compares whole
            // entries. The caption must therefore stand on a line of its own, with nothing before
            // or after it.
            QVERIFY(FromCodePage(buffer.data()).split(QStringLiteral("\r\n")).contains(caption));
        }
    }

    void failedPageIsAnErrorAndKeepsThePreviousFile() {
        const QString path = TempPath(QStringLiteral("kept_view.html"));
        // The file has to exist beforehand: it is the content to be preserved, and it also serves
        // as the obstacle in the second failure below.
        QVERIFY(WriteBytes(path, "previous"));
        const League league = ReferenceLeague();
        FailingDevice device(100);
        device.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { WriteHomeAwayHtml(league, device); }),
                 QStringLiteral("Input/output error"));
        // The path treats kept_view.html as a folder. As it is an ordinary file, x.html cannot be
        // created beneath it, and the writer must report that and leave the file's content alone.
        QCOMPARE(ErrorOf([&] { WriteRoundSheetHtml(league, 1, path + QStringLiteral("/x.html")); }),
                 QString::fromUtf8(kFileAsFolderError));
        QCOMPARE(ReadBytes(path), QByteArray("previous"));
    }

    void printedTableHasTheHeadingAndTheGridEscaped() {
        League league = Plain(2);
        league.LigaName = QStringLiteral("Кубок <А & Б>");
        // The only result is in round 6, so a limit of 5 leaves it out and the heading must name
        // the filter, while a limit of 6 further down counts it and the heading stays silent.
        league.Results[1] = Match(QStringLiteral("01.05.2026"), 6, 1, 2, 1, 0);
        SetFilter(league, 5);
        // The grid is handed over as ready texts with the header row first. Its figures need not
        // agree with the league, as only the heading is drawn from that.
        const std::vector<GridRow> rows = {
            HeaderTexts(), {"1", "Спартак & Ко", "1", "1", "0", "0", "2", "0", "3"}};
        const QString html =
            PrintedTableHtml(league, rows, StrToDate(QStringLiteral("16.12.2026")));
        QVERIFY(html.contains(QStringLiteral("Кубок &lt;А &amp; Б&gt;")));
        QVERIFY(html.contains(QStringLiteral("Фильтр по туру: учтены туры по 5-й включительно")));
        QVERIFY(html.contains(QStringLiteral("Напечатано 16.12.2026")));
        QVERIFY(html.contains(QStringLiteral(">Спартак &amp; Ко</td>")));
        // One table row for the header and one for the team: the heading above the grid must not
        // bring in any rows of its own.
        QCOMPARE(html.count(QStringLiteral("<tr")), 2);
        // With every result counted the heading names no filter.
        SetFilter(league, 6);
        const QString whole =
            PrintedTableHtml(league, rows, StrToDate(QStringLiteral("16.12.2026")));
        QVERIFY(!whole.contains(QStringLiteral("Фильтр")));
        // Without a filter the paragraph holds the printing date and nothing else, so no separator
        // or blank text from the caption may remain.
        QVERIFY(whole.contains(QStringLiteral("<p align=\"center\">Напечатано 16.12.2026</p>")));
    }

    // The reference league's filter (rounds up to the 99th) holds every
    // result: no page names it; cut to round 2, every page does.
    void pagesNameNoFilterThatHoldsEveryResult() {
        League league = ReferenceLeague();
        // Checks the premise first. If the reference league ever gained a result outside its
        // filter, the test would stop here and not blame the pages.
        QVERIFY(FilterHoldsEveryResult(league));
        for (const auto& write : std::vector<std::function<void(QIODevice&)>>{
                 [&](QIODevice& d) { WriteCrossTableHtml(league, ComputeCrossTable(league), d); },
                 [&](QIODevice& d) { WriteHomeAwayHtml(league, d); },
                 [&](QIODevice& d) { WriteRoundSheetHtml(league, 3, d); }}) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            write(buffer);
            QVERIFY(!FromCodePage(buffer.data()).contains(QStringLiteral("Фильтр")));
            // The class name is plain ASCII, so the raw bytes can be searched without decoding.
            // This also catches a filter paragraph that is written but left empty, which the
            // search for the word would miss.
            QVERIFY(!buffer.data().contains("class=\"filter\""));
        }
    }
};

// The test runs on a QCoreApplication, so nothing in it may need a window system. The moc include
// that follows is required because a class with Q_OBJECT is defined in a .cpp file, and it must
// come after that class.
QTEST_GUILESS_MAIN(TestViews)
#include "tst_views.moc"
