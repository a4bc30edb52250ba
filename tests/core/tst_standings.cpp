// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRandomGenerator>
#include <QtTest>
#include <utility>
#include <vector>

#include "league/Standings.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// What a team brings with it before any result: wins, draws, losses, goals scored and goals
// conceded. All default to 0, so {} is a team that starts from nothing.
struct Base {
    int win = 0, dr = 0, lost = 0, winball = 0, lostball = 0;
};

// A complete league: team k in slot k at place k with the given base statistics.
League MakeLeague(const std::vector<std::pair<QString, Base>>& teams) {
    LeagueShape shape{.entered = true};
    for (const auto& [name, base] : teams)
        shape.teams.push_back(Team(name, static_cast<int>(shape.teams.size()) + 1,
                                   {base.win, base.dr, base.lost, base.winball, base.lostball}, {},
                                   {}));
    return TestLeague(shape);
}

// The calls that want this overload write QStringList out, which keeps them apart from the lists
// of name and statistics.
League MakeLeague(const QStringList& names) {
    return TestLeague({.teams = TeamsNamed(names), .entered = true});
}

void AddMatch(League& league, int dom, int gos, int goalsDom, int goalsGos, int tur = 1,
              double date = 1.0) {
    // The match goes into the first free slot, so the league must still have one. The round and
    // date default to 1 for tests in which the filter plays no part.
    TMatch& match = league.Results[FirstFreeSlot(league.Results)];
    match.dom = static_cast<uint8_t>(dom);
    match.gos = static_cast<uint8_t>(gos);
    match.goals_dom = static_cast<uint8_t>(goalsDom);
    match.goals_gos = static_cast<uint8_t>(goalsGos);
    match.tur = static_cast<uint8_t>(tur);
    match.date = date;
}

// The names in order of place 1 ... TeamCount.
QStringList NamesByPlace(const League& league) {
    // Starts as TeamCount empty strings, so a place that no team holds shows up as an empty name
    // in the comparison.
    QStringList names(league.TeamCount);
    for (int k = 1; k <= league.TeamCount; ++k) {
        const TTeam& team = league.Teams[k];
        // Place 1 goes to index 0. The places must lie in 1 ... TeamCount; of two teams on the
        // same place the later slot would replace the earlier one.
        if (InUse(team)) names[team.place - 1] = team.name;
    }
    return names;
}

GridRow Row(const char* place, const char* name, const char* games, const char* win, const char* dr,
            const char* lost, const char* winball, const char* lostball, const char* points) {
    // The name is converted from UTF-8 explicitly because it is Cyrillic; the figures are plain
    // ASCII digits, and the header texts come as literals too.
    return {place, QString::fromUtf8(name), games, win, dr, lost, winball, lostball, points};
}

// The grid as RecalcTable writes it, row r at index r - 1, and the order of the writes.
struct Shown {
    std::vector<GridRow> grid;
    // Tells the order of writing apart from the position in the grid. With slots 1 to 4 at places
    // 1, 4, 3, 2 this holds 1, 4, 3, 2, while the grid itself reads from top to bottom.
    std::vector<int> rowsInCallOrder;
};

Shown Recalc(League& league) {
    Shown shown;
    // Sized before the call, as the callback writes rows by index and they do not come from top to
    // bottom.
    shown.grid.resize(league.TeamCount);
    RecalcTable(league, [&](int row, const TTeam& team) {
        shown.rowsInCallOrder.push_back(row);
        // at() throws if a row falls outside 1 ... TeamCount, so a bad place fails the test
        // instead of writing past the grid.
        shown.grid.at(row - 1) = TeamRowCells(team);
    });
    return shown;
}

}  // namespace

namespace tabloved::reference {

// The ranking's exchange of places as first written: every ordered pair of
// named teams in slot order, compared on their records, until a pass
// changes nothing.
inline void SortPlacesByPairs(League& league) {
    // Goes up to the last team's slot; slots without a name in between are passed over in the
    // loop.
    const int n = LastTeam(league);
    bool changed = true;
    // Each exchange moves a strictly better team up, so the passes cannot go round in circles and
    // the loop ends.
    while (changed) {
        changed = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                // References, not copies: an exchange changes ti.place at once, and the remaining
                // j of the same i are compared with the new place.
                TTeam& ti = league.Teams[i];
                TTeam& tj = league.Teams[j];
                // The pair matters only while i stands above j. Teams on the same place are not
                // exchanged, and a team without a name keeps the place it has.
                if (tj.name.isEmpty() || ti.name.isEmpty() || i == j || ti.place >= tj.place)
                    continue;
                // Points first, then wins, then goal difference, each consulted only if the ones
                // before are equal. The last comparison is strict, so teams level on all three
                // give false and stay as they are.
                const bool above = tj.points != ti.points ? tj.points > ti.points
                                   : tj.win != ti.win     ? tj.win > ti.win
                                                          : GoalDifference(tj) > GoalDifference(ti);
                if (above) {
                    std::swap(ti.place, tj.place);
                    changed = true;
                }
            }
        }
    }
}

}  // namespace tabloved::reference

class TestStandings : public QObject {
    Q_OBJECT

private slots:
    void smallLeagueMatchesHandComputedTable() {
        // Команда В brought a win and two goals with it; the others start from nothing.
        League league = MakeLeague({{"Команда А", {}},
                                    {"Команда Б", {}},
                                    {"Команда В", {1, 0, 0, 2, 0}},
                                    {"Команда Г", {}}});
        // For Команда В the results are 0:0, 1:3 and 0:1. With the win and the 2:0 it brought,
        // that makes 4 games, 1 win, 1 draw, 2 losses, goals 2 + 0 + 1 + 0 = 3 against 0 + 0 + 3 +
        // 1 = 4, and 3 + 1 = 4 points.
        AddMatch(league, 1, 2, 2, 1);
        AddMatch(league, 3, 4, 0, 0);
        AddMatch(league, 2, 3, 3, 1, 2);
        AddMatch(league, 4, 1, 1, 1, 2);
        AddMatch(league, 1, 3, 1, 0, 3);
        AddMatch(league, 2, 4, 0, 2, 3);

        const Shown shown = Recalc(league);

        const std::vector<GridRow> expected = {
            Row("1", "Команда А", "3", "2", "1", "0", "4", "2", "7"),
            Row("2", "Команда Г", "3", "1", "2", "0", "3", "1", "5"),
            Row("3", "Команда В", "4", "1", "1", "2", "3", "4", "4"),
            Row("4", "Команда Б", "3", "1", "0", "2", "4", "5", "3"),
        };
        // This also fixes the rank by points: 7, 5, 4, 3.
        QCOMPARE(shown.grid, expected);
        // Rows are written in slot order, each into the row of the team's place.
        QCOMPARE(shown.rowsInCallOrder, (std::vector<int>{1, 4, 3, 2}));
        // The base statistics are what the team brought, untouched by the results.
        QCOMPARE(league.Teams[3].base_win, uint8_t{1});
        QCOMPARE(league.Teams[3].base_winball, uint16_t{2});
    }

    // The totals have to be built from the base statistics each time. If they went on from the
    // last totals, the second call would count both results twice.
    void recalculatingAgainGivesTheSameTable() {
        League league = MakeLeague({{"А", {2, 1, 0, 5, 1}}, {"Б", {}}, {"В", {}}});
        AddMatch(league, 1, 2, 2, 0);
        AddMatch(league, 3, 1, 1, 1);
        const Shown first = Recalc(league);
        const League afterFirst = league;
        const Shown second = Recalc(league);
        QCOMPARE(second.grid, first.grid);
        // Compares the teams whole, so the places and the base statistics must be unchanged as
        // well as the cells shown.
        QVERIFY(league.Teams == afterFirst.Teams);
    }

    void homeWinAwayWinAndDrawCountForBothSides_data() {
        QTest::addColumn<int>("goalsDom");
        QTest::addColumn<int>("goalsGos");
        QTest::addColumn<GridRow>("home");
        QTest::addColumn<GridRow>("away");
        // clang-format off
        QTest::newRow("home win") << 3 << 0 << Row("1", "Дом", "1", "1", "0", "0", "3", "0", "3") << Row("2", "Гости", "1", "0", "0", "1", "0", "3", "0");
        QTest::newRow("away win") << 1 << 2 << Row("2", "Дом", "1", "0", "0", "1", "1", "2", "0") << Row("1", "Гости", "1", "1", "0", "0", "2", "1", "3");
        // The two sides are level on points, wins and difference, so the home team stays first
        // just because it held place 1 before.
        QTest::newRow("draw") << 2 << 2 << Row("1", "Дом", "1", "0", "1", "0", "2", "2", "1") << Row("2", "Гости", "1", "0", "1", "0", "2", "2", "1");
        // clang-format on
    }
    void homeWinAwayWinAndDrawCountForBothSides() {
        QFETCH(int, goalsDom);
        QFETCH(int, goalsGos);
        QFETCH(GridRow, home);
        QFETCH(GridRow, away);
        League league = MakeLeague(QStringList{"Дом", "Гости"});
        AddMatch(league, 1, 2, goalsDom, goalsGos);
        // Called directly, without the row writer: the figures are then read from the teams
        // themselves.
        ComputeStandings(league);
        QCOMPARE(TeamRowCells(league.Teams[1]), home);
        QCOMPARE(TeamRowCells(league.Teams[2]), away);
    }

    // Первый starts on place 1 and Второй on place 2. An order of "Второй", "Первый" therefore
    // shows that an exchange took place, and the other order that none did.
    void rankingCriteriaInOrder_data() {
        QTest::addColumn<Base>("first");
        QTest::addColumn<Base>("second");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("more points") << Base{0, 1, 0, 0, 0} << Base{1, 0, 0, 0, 5} << QStringList{"Второй", "Первый"};
        // Three draws and one win both make 3 points. The win decides, although Первый has a goal
        // difference of 9 against 0.
        QTest::newRow("equal points, more wins") << Base{0, 3, 0, 9, 0} << Base{1, 0, 0, 0, 0} << QStringList{"Второй", "Первый"};
        QTest::newRow("equal points and wins, larger difference") << Base{1, 0, 0, 1, 1} << Base{1, 0, 0, 3, 2} << QStringList{"Второй", "Первый"};
        // 0 - 3 = -3 against 2 - 3 = -1: the smaller deficit is the better one.
        QTest::newRow("negative differences: -1 above -3") << Base{1, 0, 0, 0, 3} << Base{1, 0, 0, 2, 3} << QStringList{"Второй", "Первый"};
        // The differences are -65535 and 65535. Cut to 16 bits signed they would become 1 and -1
        // and the order would turn round, so the difference needs a wider type.
        QTest::newRow("difference beyond 16 bits signed") << Base{1, 0, 0, 0, 65535} << Base{1, 0, 0, 65535, 0} << QStringList{"Второй", "Первый"};
        // In unsigned arithmetic 0 - 1 would be a huge number and put Второй first; the difference
        // has to be signed.
        QTest::newRow("zero difference above a negative one") << Base{1, 0, 0, 1, 1} << Base{1, 0, 0, 0, 1} << QStringList{"Первый", "Второй"};
        // Both differences are 1, so the 9 goals scored against 1 do not move Второй up.
        QTest::newRow("goals scored alone play no part") << Base{1, 0, 0, 1, 0} << Base{1, 0, 0, 9, 8} << QStringList{"Первый", "Второй"};
        QTest::newRow("equal in all three: never exchanged") << Base{1, 1, 0, 4, 2} << Base{1, 1, 0, 3, 1} << QStringList{"Первый", "Второй"};
        // clang-format on
    }
    void rankingCriteriaInOrder() {
        QFETCH(Base, first);
        QFETCH(Base, second);
        QFETCH(QStringList, order);
        League league = MakeLeague({{"Первый", first}, {"Второй", second}});
        ComputeStandings(league);
        QCOMPARE(NamesByPlace(league), order);
    }

    void teamsEqualInAllThreeKeepTheOrderTheExchangeLoopLeaves() {
        // Б and В are level on everything. Before the ranking В stands above Б;
        // the loop first exchanges А (slot 1) with Б (slot 2), which puts Б on
        // top, and never exchanges Б and В with each other afterwards.
        League league = MakeLeague({{"А", {}}, {"Б", {1, 0, 0, 2, 1}}, {"В", {1, 0, 0, 2, 1}}});
        // The order before is А, В, Б. Exchanging А and Б gives Б place 1 and А place 3, and В
        // stays on 2, below the team it is level with.
        league.Teams[1].place = 1;
        league.Teams[2].place = 3;
        league.Teams[3].place = 2;
        ComputeStandings(league);
        QCOMPARE(NamesByPlace(league), (QStringList{"Б", "В", "А"}));
    }

    void tiedTeamsInEntryOrderEndAsTheLoopOverAllPairsLeavesThem() {
        // А and Г are level on everything. The pairs (i, j) with j below i
        // matter: Б is exchanged with А and then with Г, which leaves А above Г.
        League league = MakeLeague(
            {{"А", {1, 0, 0, 1, 0}}, {"Б", {}}, {"В", {2, 0, 0, 2, 0}}, {"Г", {1, 0, 0, 1, 0}}});
        // The points are 3, 0, 6, 3. Slot 1 gives place 1 to В and takes 3. Slot 2, Б on place 2,
        // then changes with А, which gets 2, and from place 3 with Г, which gets 3. Б ends on 4.
        ComputeStandings(league);
        QCOMPARE(NamesByPlace(league), (QStringList{"В", "А", "Г", "Б"}));
    }

    void betterTeamInALaterSlotPlacedAboveIsRanked() {
        // Places left by an earlier calculation need not follow the slots.
        League league = MakeLeague({{"Сильный", {2, 0, 0, 0, 0}}, {"Слабый", {}}});
        // Here the team in the later slot stands above the one in the earlier slot. A loop that
        // tried just the pairs with j above i would find nothing to exchange.
        league.Teams[1].place = 2;
        league.Teams[2].place = 1;
        ComputeStandings(league);
        QCOMPARE(NamesByPlace(league), (QStringList{"Сильный", "Слабый"}));
    }

    // Opening (or undoing back to) a league ranks it from its slot order, not
    // from the places it held; a league not complete keeps them.
    void rankingAsOpenedStartsFromTheSlotOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("teamCount");
        QTest::addColumn<QList<int>>("placesBefore");
        // From slot order 1, 2, 3, Б changes with А, which gives 2, 1, 3. Ranking from the held
        // places 3, 1, 2 would leave them alone, since Б is on top already and А and В are level,
        // so the two starting points can be told apart.
        QTest::addColumn<QList<int>>("placesAfter");
        // А and В are level; Б won a game.
        // clang-format off
        QTest::newRow("level teams in slot order") << "Лига" << 3 << QList{3, 1, 2} << QList{2, 1, 3};
        // Four teams are announced and three entered, so the league is not complete and nothing is
        // ranked.
        QTest::newRow("teams still entered")       << "Лига" << 4 << QList{3, 1, 2} << QList{3, 1, 2};
        // A league without a name is still ranked if its teams are complete.
        QTest::newRow("no name line, teams in use") << ""     << 3 << QList{3, 1, 2} << QList{2, 1, 3};
        // clang-format on
    }

    void rankingAsOpenedStartsFromTheSlotOrder() {
        QFETCH(QString, name);
        QFETCH(int, teamCount);
        QFETCH(QList<int>, placesBefore);
        QFETCH(QList<int>, placesAfter);
        League league = MakeLeague({{"А", {}}, {"Б", {1, 0, 0, 1, 0}}, {"В", {}}});
        league.LigaName = name;
        // Set after the league is built, so that the count can be larger than the number of teams
        // entered.
        league.TeamCount = static_cast<uint16_t>(teamCount);
        for (int k = 1; k <= 3; ++k)
            league.Teams[k].place = static_cast<uint8_t>(placesBefore[k - 1]);
        RankAsOpened(league);
        QList<int> places;
        for (int k = 1; k <= 3; ++k) places.append(league.Teams[k].place);
        QCOMPARE(places, placesAfter);
    }

    void teamsEqualInAllThreeAreNotReorderedByAnotherPass() {
        League league = MakeLeague({{"А", {1, 0, 0, 2, 1}}, {"Б", {1, 0, 0, 2, 1}}});
        // The places run against the slots. They stay so, because the slot number is not a
        // criterion for level teams.
        league.Teams[1].place = 2;
        league.Teams[2].place = 1;
        ComputeStandings(league);
        QCOMPARE(NamesByPlace(league), (QStringList{"Б", "А"}));
    }

    // The default set ranks as the exchange over all pairs did, ties, teams
    // without a name and places held twice included.
    void defaultRankingLeavesThePlacesThePairExchangesLeave() {
        // A fixed seed gives the same leagues on every run, so a failing round can be repeated.
        QRandomGenerator random(27);
        for (int round = 0; round < 2000; ++round) {
            // bounded(31) gives 0 to 30, which makes 2 to 32 teams.
            const int count = 2 + static_cast<int>(random.bounded(31));
            // The figures run from 0 to spread - 1. With a spread of 1 all of them are 0 and the
            // whole league is level.
            const int spread = 1 + static_cast<int>(random.bounded(4));  // small: many ties
            std::vector<std::pair<QString, Base>> teams;
            for (int k = 1; k <= count; ++k) {
                const auto figure = [&] { return static_cast<int>(random.bounded(spread)); };
                // About one team in ten has no name, which exercises the rule that such a team
                // keeps its place.
                teams.emplace_back(random.bounded(10) == 0 ? QString() : QString::number(k),
                                   Base{figure(), figure(), figure(), figure(), figure()});
            }
            League league = MakeLeague(teams);
            // The places are drawn independently, so some are held twice and others by nobody.
            for (int k = 1; k <= count; ++k)
                league.Teams[k].place = static_cast<uint8_t>(1 + random.bounded(count));
            // Works out the points and totals that both ways of ranking compare; the checks below
            // then change places alone.
            ComputeStandings(league);
            // Ranked already, or one pair of places exchanged since.
            League nearly = league;
            // Even rounds keep the finished ranking. Odd rounds exchange two places; a and b may
            // be the same team, and then nothing changes.
            if (round % 2 == 1) {
                const int a = 1 + static_cast<int>(random.bounded(count));
                const int b = 1 + static_cast<int>(random.bounded(count));
                std::swap(nearly.Teams[a].place, nearly.Teams[b].place);
            }
            // Copied before SortPlaces runs, so that both ways start from the same places.
            League expectedNearly = nearly;
            SortPlaces(nearly);
            reference::SortPlacesByPairs(expectedNearly);
            for (int k = 1; k <= count; ++k)
                QCOMPARE(int(nearly.Teams[k].place), int(expectedNearly.Teams[k].place));
            // The second check starts from places drawn anew, far from any finished ranking, with
            // the statistics kept.
            for (int k = 1; k <= count; ++k)
                league.Teams[k].place = static_cast<uint8_t>(1 + random.bounded(count));
            League expected = league;
            SortPlaces(league);
            reference::SortPlacesByPairs(expected);
            for (int k = 1; k <= count; ++k)
                QCOMPARE(int(league.Teams[k].place), int(expected.Teams[k].place));
        }
    }

    void reverseStrengthOrderIsFullyRanked() {
        std::vector<std::pair<QString, Base>> teams;
        // Team k brings k wins, so the entry order is the exact reverse of the ranking and the
        // places have to be turned round completely.
        for (int k = 1; k <= MaxTeams; ++k)
            teams.emplace_back(QString::number(k), Base{k, 0, 0, 0, 0});
        League league = MakeLeague(teams);
        ComputeStandings(league);
        // The team with the most wins is in the last slot and ends on place 1; team 1 ends on
        // place MaxTeams.
        for (int k = 1; k <= MaxTeams; ++k) QCOMPARE(int(league.Teams[k].place), MaxTeams + 1 - k);
    }

    void teamWithEmptyNameKeepsItsPlace() {
        // The team without a name has the best record, 3 wins and 9 points. It stays on place 2
        // all the same, while А and В change places 1 and 3 around it.
        League league = MakeLeague({{"А", {}}, {"", {3, 0, 0, 9, 0}}, {"В", {1, 0, 0, 0, 0}}});
        ComputeStandings(league);
        QCOMPARE(int(league.Teams[2].place), 2);
        QCOMPARE(int(league.Teams[3].place), 1);
        QCOMPARE(int(league.Teams[1].place), 3);
        // Its statistics are still computed and shown.
        QCOMPARE(league.Teams[2].points, uint16_t{9});
    }

    // Mode 1 filters by date and mode 2 by round. The date limit is exclusive and the round limit
    // inclusive.
    void filterDecidesWhichResultsCount_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxTur");
        QTest::addColumn<double>("filterDate");
        QTest::addColumn<int>("tur");
        QTest::addColumn<double>("date");
        QTest::addColumn<bool>("counts");
        // Dates are numbers of days with the time of day as the fraction, so day + 0.5 is noon.
        const double day = 45366.0;  // 15.03.2024
        // clang-format off
        QTest::newRow("date: earlier day") << 1 << 0 << day + 0.5 << 1 << day - 1 << true;
        // The result must be strictly earlier than the filter, to the time and not just to the
        // day: on the same day 0.25 counts, while 0.5 and 0.75 do not.
        QTest::newRow("date: equal date-time excluded") << 1 << 0 << day + 0.5 << 1 << day + 0.5 << false;
        QTest::newRow("date: same day, earlier time") << 1 << 0 << day + 0.5 << 1 << day + 0.25 << true;
        QTest::newRow("date: same day, later time") << 1 << 0 << day + 0.5 << 1 << day + 0.75 << false;
        QTest::newRow("date: later day") << 1 << 0 << day << 1 << day + 1 << false;
        // A thousandth of a day is about 86 seconds, enough for a result at midnight of the same
        // day to count.
        QTest::newRow("date: midnight result on a filter day after midnight") << 1 << 0 << day + 0.001 << 1 << day << true;
        QTest::newRow("date: midnight result on a filter day at midnight") << 1 << 0 << day << 1 << day << false;
        // A filter date of 0 lies before the result, so nothing gets through, and the round limit
        // of 255 does not help.
        QTest::newRow("date: no date applied yet") << 1 << 255 << 0.0 << 1 << day << false;
        // Round 200 is over the limit of 0, but in mode 1 the limit is not looked at.
        QTest::newRow("date: the round plays no part") << 1 << 0 << day << 200 << day - 1 << true;
        QTest::newRow("round: below the limit") << 2 << 5 << 0.0 << 4 << day << true;
        QTest::newRow("round: equal to the limit") << 2 << 5 << 0.0 << 5 << day << true;
        QTest::newRow("round: above the limit") << 2 << 5 << 0.0 << 6 << day << false;
        QTest::newRow("round: 255 under 255") << 2 << 255 << 0.0 << 255 << day << true;
        QTest::newRow("round: 0 under limit 0") << 2 << 0 << 0.0 << 0 << day << true;
        QTest::newRow("round: 0 under limit 99") << 2 << 99 << 0.0 << 0 << day << true;
        QTest::newRow("round: 1 under limit 0") << 2 << 0 << 0.0 << 1 << day << false;
        // The filter date 1.0 is far earlier than the result and would shut it out in mode 1.
        QTest::newRow("round: the date plays no part") << 2 << 99 << 1.0 << 3 << day << true;
        // Any mode tested here other than 1 and 2 leaves the base statistics alone in the table,
        // even where both the date and the round would let the result in.
        QTest::newRow("mode 0 counts nothing") << 0 << 255 << day + 10 << 1 << day << false;
        QTest::newRow("mode 3 counts nothing") << 3 << 255 << day + 10 << 1 << day << false;
        QTest::newRow("mode 255 counts nothing") << 255 << 255 << day + 10 << 1 << day << false;
        // clang-format on
    }
    void filterDecidesWhichResultsCount() {
        QFETCH(int, mode);
        QFETCH(int, maxTur);
        QFETCH(double, filterDate);
        QFETCH(int, tur);
        QFETCH(double, date);
        QFETCH(bool, counts);
        // The win it brings keeps Дом on place 1 with or without the result, so row 0 of the grid
        // is its row in both cases.
        League league = MakeLeague({{"Дом", {1, 0, 0, 1, 0}}, {"Гости", {}}});
        league.FilterMode = static_cast<FilterBy>(mode);
        league.MaxTur = static_cast<uint8_t>(maxTur);
        league.FilterDate = filterDate;
        AddMatch(league, 1, 2, 2, 1, tur, date);

        const Shown shown = Recalc(league);

        // Base 1 win and 1:0, plus a 2:1 win: 2 games, 2 wins, goals 1 + 2 = 3 against 0 + 1 = 1,
        // and 6 points.
        const GridRow withResult = Row("1", "Дом", "2", "2", "0", "0", "3", "1", "6");
        const GridRow baseOnly = Row("1", "Дом", "1", "1", "0", "0", "1", "0", "3");
        QCOMPARE(shown.grid.at(0), counts ? withResult : baseOnly);
    }

    // Goals of -1 mean that no match is added. Games, wins, draws and losses are kept in one byte,
    // goals and points in two: 200 + 50 + 10 = 260 games show as 260 - 256 = 4, while 3 * 200 + 50
    // = 650 points fit.
    void countsAndSumsWrapAtTheirWidths_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<int>("goalsDom");
        QTest::addColumn<int>("goalsGos");
        QTest::addColumn<GridRow>("row");
        // clang-format off
        QTest::newRow("200 + 50 + 10 games show as 4") << Base{200, 50, 10, 0, 0} << -1 << -1 << Row("1", "А", "4", "200", "50", "10", "0", "0", "650");
        // 255 + 1 = 256 wraps to 0 wins, and the points are taken from the wrapped count, so they
        // are 0 as well. Б has 1 point from its draw and goes above.
        QTest::newRow("a win past 255 wins wraps to 0") << Base{255, 0, 0, 0, 0} << 1 << 0 << Row("2", "А", "0", "0", "0", "0", "1", "0", "0");
        // 65535 + 2 and 65534 + 3 are both 65537, which wraps to 1.
        QTest::newRow("goals past 65535 wrap") << Base{0, 0, 0, 65535, 65534} << 2 << 3 << Row("2", "А", "1", "0", "0", "1", "1", "1", "0");
        // 255 + 255 = 510 games wrap to 254, while 3 * 255 + 255 = 1020 points need no wrapping.
        QTest::newRow("games wrap while points still fit") << Base{255, 255, 0, 0, 0} << -1 << -1 << Row("1", "А", "254", "255", "255", "0", "0", "0", "1020");
        // clang-format on
    }
    void countsAndSumsWrapAtTheirWidths() {
        QFETCH(Base, base);
        QFETCH(int, goalsDom);
        QFETCH(int, goalsGos);
        QFETCH(GridRow, row);
        // The draw Б brings is worth 1 point, so А falls to place 2 whenever its own points come
        // out as 0.
        League league = MakeLeague({{"А", base}, {"Б", {0, 1, 0, 0, 0}}});
        if (goalsDom >= 0) AddMatch(league, 1, 2, goalsDom, goalsGos);
        ComputeStandings(league);
        QCOMPARE(TeamRowCells(league.Teams[1]), row);
    }

    // Slot 3 is emptied in the test and the team count is 4, so 3 is a gap inside the league and 5
    // lies just past it. A result must be checked on both sides before either team is touched.
    void resultNamingATeamNotInUseIsSkipped_data() {
        QTest::addColumn<int>("dom");
        QTest::addColumn<int>("gos");
        QTest::newRow("away slot not entered yet") << 1 << 3;
        QTest::newRow("home slot not entered yet") << 3 << 1;
        QTest::newRow("away beyond the team count") << 1 << 5;
        QTest::newRow("away beyond every slot") << 1 << 200;
    }
    void resultNamingATeamNotInUseIsSkipped() {
        QFETCH(int, dom);
        QFETCH(int, gos);
        League league = MakeLeague(QStringList{"А", "Б", "В", "Г"});
        league.TeamCount = 4;
        // Leaves a hole between used slots, as in a league whose teams are still being entered.
        league.Teams[3] = TTeam{};
        // Closes the gap in the places, so that the three remaining teams hold 1, 2 and 3.
        league.Teams[4].place = 3;
        // If this 4:0 were counted for team 1, it would show as a win with 4 goals scored or, with
        // team 1 away, as a second loss.
        AddMatch(league, dom, gos, 4, 0);
        AddMatch(league, 2, 1, 1, 0);

        const Shown shown = Recalc(league);

        // Only the good result counts, and the empty slot stays empty.
        QCOMPARE(league.Teams[1].lost, uint8_t{1});
        // From the 1:0 of team 2 over team 1 there is one loss, no win and no goal scored.
        QCOMPARE(league.Teams[1].win, uint8_t{0});
        QCOMPARE(league.Teams[1].winball, uint16_t{0});
        QCOMPARE(league.Teams[3], TTeam{});
        // One row for each of the three teams in use; the empty slot is not written.
        QCOMPARE(shown.rowsInCallOrder.size(), size_t{3});
    }

    void startUpLeagueShowsNothingAndChangesNothing() {
        League league;
        const League before = league;
        // A league as constructed has no teams to show, so the row writer must not be called at
        // all.
        const Shown shown = Recalc(league);
        QVERIFY(shown.rowsInCallOrder.empty());
        QVERIFY(league.Teams == before.Teams);
    }

    void gridRowAndHeaderColumnsInOrder() {
        // The statistics are set by hand and nothing is computed, so this checks just the order of
        // the cells. The header below must name the same nine columns in the same order.
        TTeam team;
        team.place = 3;
        team.name = QStringLiteral("Спартак");
        team.games = 9;
        team.win = 5;
        team.dr = 3;
        team.lost = 1;
        team.winball = 17;
        team.lostball = 6;
        team.points = 18;
        QCOMPARE(TeamRowCells(team), Row("3", "Спартак", "9", "5", "3", "1", "17", "6", "18"));
        QCOMPARE(HeaderTexts(), Row("М", "Команды", "И", "В", "Н", "П", "М.З.", "М.П.", "О"));
    }
};

// Standings need no window, so the tests run under QCoreApplication.
QTEST_GUILESS_MAIN(TestStandings)
#include "tst_standings.moc"
