// SPDX-License-Identifier: GPL-3.0-or-later
// Places after each round: the places the grid shows with the round filter
// at that round, every round ranked from the slot order, computed on a copy
// of the league; and each team's change of place since the previous round.

#include <QtTest>

#include "league/PlacesByRound.h"
#include "league/Standings.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

using Places = std::vector<std::vector<uint8_t>>;

// Teams named A, B, C ... in slot order with places 1, 2, 3 ..., unless
// `places` gives them.
League Teams(int count, std::vector<int> places = {}) {
    LeagueShape shape{.entered = true};
    for (int k = 1; k <= count; ++k) {
        const int place = places.empty() ? k : places[static_cast<size_t>(k - 1)];
        shape.teams.push_back(Team(QString(QChar(u'A' + k - 1)), place, {}, {}, {}));
    }
    return TestLeague(shape);
}

void Add(League& league, int tur, int dom, int gos, int goalsDom, int goalsGos) {
    league.Results[FirstFreeSlot(league.Results)] =
        Match(QStringLiteral("01.09.2024"), tur, dom, gos, goalsDom, goalsGos);
}

// The league ranked as the grid shows it, with the filter given.
League Shown(League league, FilterBy mode = FilterBy::Round, int maxTur = 99) {
    league.FilterMode = mode;
    league.MaxTur = static_cast<uint8_t>(maxTur);
    league.FilterDate = 1e6;
    ComputeStandings(league);
    return league;
}

// Each team's change in slot order: "+2", "-1", "0", or "none".
QStringList ChangesText(const League& league) {
    const PlaceChangeList changes = PlaceChanges(league);
    QStringList texts;
    for (int k = 1; k <= LastTeam(league); ++k) {
        const std::optional<int>& change = changes[static_cast<size_t>(k)];
        texts.append(!change       ? QStringLiteral("none")
                     : *change > 0 ? QStringLiteral("+%1").arg(*change)
                                   : QString::number(*change));
    }
    return texts;
}

}  // namespace

class TestPlacesByRound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseRussianDates(); }

    void placesAreThoseOfTheRoundFilter_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<Places>("expected");

        League twoRounds = Teams(2);
        Add(twoRounds, 1, 1, 2, 0, 1);
        Add(twoRounds, 2, 1, 2, 3, 0);
        // clang-format off
        QTest::newRow("a win, then a bigger win back") << twoRounds << Places{{2, 1}, {1, 2}};

        // A round without results repeats the places before it.
        League gap = Teams(2);
        Add(gap, 3, 1, 2, 5, 0);
        Add(gap, 1, 1, 2, 0, 2);
        QTest::newRow("round 2 unplayed") << gap << Places{{2, 1}, {2, 1}, {1, 2}};

        // A and B draw, C beats D. A stable sort would keep A above B; the
        // exchanges move A below C first, and B is then left above A.
        League exchange = Teams(4);
        Add(exchange, 1, 1, 2, 0, 0);
        Add(exchange, 1, 3, 4, 1, 0);
        QTest::newRow("tie settled by the exchange order") << exchange << Places{{3, 2, 1, 4}};

        // Each round starts from the slot order, not from the places the grid
        // holds: with B above A now, their tie after round 1 still puts A first.
        League current = Teams(2, {2, 1});
        Add(current, 1, 1, 2, 1, 1);
        Add(current, 2, 1, 2, 0, 2);
        QTest::newRow("ties start from the slot order, not the current places") << current << Places{{1, 2}, {2, 1}};

        // B leads after round 1; after round 2 they are level in everything,
        // and the slot order (A first), not round 1's, settles it.
        League level = Teams(2);
        Add(level, 1, 2, 1, 1, 0);
        Add(level, 2, 1, 2, 1, 0);
        QTest::newRow("a tie after round 2, not from round 1's order") << level << Places{{2, 1}, {1, 2}};

        // B starts with two wins, C with a draw: carried-over figures count in
        // every round.
        League base = Teams(3);
        base.Teams[2].base_win = 2;
        base.Teams[2].base_winball = 2;
        base.Teams[3].base_dr = 1;
        Add(base, 1, 1, 3, 1, 0);
        Add(base, 2, 1, 2, 2, 0);
        QTest::newRow("carried-over base figures") << base << Places{{2, 1, 3}, {1, 2, 3}};

        // A result of round 0 counts from the first round on.
        League zero = Teams(3);
        Add(zero, 0, 3, 1, 1, 0);
        Add(zero, 1, 2, 1, 1, 0);
        QTest::newRow("a result of round 0") << zero << Places{{3, 1, 2}};
        // clang-format on
    }

    void placesAreThoseOfTheRoundFilter() {
        QFETCH(League, league);
        QFETCH(Places, expected);
        const League before = league;
        const PlacesByRound chart = ComputePlacesByRound(league);
        QCOMPARE(chart.rounds, static_cast<int>(expected.size()));
        QCOMPARE(chart.places, expected);
        QCOMPARE(LeagueDifference(league, before), QString());

        // Each column is what the grid shows with the filter at that round,
        // the teams standing in slot order before the ranking.
        for (int round = 1; round <= chart.rounds; ++round) {
            League filtered = league;
            for (int k = 1; k <= LastTeam(filtered); ++k) filtered.Teams[k].place = uint8_t(k);
            filtered.FilterMode = FilterBy::Round;
            filtered.MaxTur = static_cast<uint8_t>(round);
            ComputeStandings(filtered);
            for (size_t i = 0; i < chart.teams.size(); ++i)
                QCOMPARE(chart.places[static_cast<size_t>(round - 1)][i],
                         filtered.Teams[chart.teams[i]].place);
        }
    }

    void theChartIsTheSameWhateverTheWindowShows_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxTur");
        QTest::addColumn<double>("date");
        QTest::addColumn<std::vector<int>>("places");  // the grid's current places
        // clang-format off
        QTest::newRow("by round 99")                 << 2 << 99 << 0.0 << std::vector<int>{1, 2, 3, 4};
        QTest::newRow("by round 3, the last played") << 2 << 3  << 0.0 << std::vector<int>{4, 3, 2, 1};
        QTest::newRow("by date, before everything")  << 1 << 1  << 1.0 << std::vector<int>{2, 1, 4, 3};
        QTest::newRow("by date, after everything")   << 1 << 0  << 1e6 << std::vector<int>{3, 4, 1, 2};
        // clang-format on
    }
    void theChartIsTheSameWhateverTheWindowShows() {
        QFETCH(int, mode);
        QFETCH(int, maxTur);
        QFETCH(double, date);
        QFETCH(std::vector<int>, places);
        // Level pairs in every round, so that the starting order decides.
        League league = Teams(4);
        Add(league, 1, 1, 2, 1, 1);
        Add(league, 1, 3, 4, 0, 0);
        Add(league, 2, 1, 3, 2, 2);
        Add(league, 2, 2, 4, 1, 0);
        Add(league, 3, 4, 1, 3, 1);
        Add(league, 3, 2, 3, 0, 0);
        const PlacesByRound plain = ComputePlacesByRound(league);
        QCOMPARE(plain.rounds, 3);
        for (int k = 1; k <= 4; ++k) league.Teams[k].place = uint8_t(places[size_t(k - 1)]);
        league.FilterMode = static_cast<FilterBy>(mode);
        league.MaxTur = uint8_t(maxTur);
        league.FilterDate = date;
        ComputeStandings(league);  // the places the grid then holds
        const PlacesByRound chart = ComputePlacesByRound(league);
        QCOMPARE(chart.rounds, 3);
        QVERIFY(!chart.endsAtFilter);
        QCOMPARE(chart.places, plain.places);
    }

    void placeChangesCompareWithThePreviousRound_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QStringList>("expected");  // by slot

        // Round 1: A beats B, C rests (A, C, B). Round 2: B beats C 3:0 and
        // A rests (B, A, C): B up two, A down one without a game, C down one.
        League three = Teams(3);
        Add(three, 1, 1, 2, 1, 0);
        Add(three, 2, 2, 3, 3, 0);
        QTest::newRow("up two, down one, down one without a game")
            << Shown(three) << QStringList{"-1", "+2", "-1"};

        League kept = Teams(2);
        Add(kept, 1, 1, 2, 1, 0);
        Add(kept, 2, 2, 1, 0, 1);
        QTest::newRow("places kept") << Shown(kept) << QStringList{"0", "0"};

        League first = Teams(3);
        Add(first, 1, 1, 2, 1, 0);
        QTest::newRow("the first round") << Shown(first) << QStringList{"none", "none", "none"};
        QTest::newRow("nothing played") << Shown(Teams(3)) << QStringList{"none", "none", "none"};
        QTest::newRow("filtered by date")
            << Shown(three, FilterBy::Date) << QStringList{"none", "none", "none"};
        QTest::newRow("the round filter at the first round")
            << Shown(three, FilterBy::Round, 1) << QStringList{"none", "none", "none"};

        // The round filter names the last round counted: round 3 is not.
        League later = three;
        Add(later, 3, 3, 2, 4, 0);
        QTest::newRow("the round filter at round 2 of 3")
            << Shown(later, FilterBy::Round, 2) << QStringList{"-1", "+2", "-1"};

        // Rounds 1 and 2 not played: the table before round 3 had no game.
        League late = Teams(3);
        Add(late, 3, 1, 2, 1, 0);
        QTest::newRow("no game before the last round")
            << Shown(late) << QStringList{"none", "none", "none"};
        // Round 2 not played at all: round 3 is compared with round 1.
        League gap = Teams(3);
        Add(gap, 1, 1, 2, 1, 0);
        Add(gap, 3, 2, 3, 3, 0);
        QTest::newRow("an unplayed round between") << Shown(gap) << QStringList{"-1", "+2", "-1"};

        // Level on everything then and now, B standing above A: the previous
        // table is ranked from the places held now, so no move is shown
        // (the chart, from the slot order, has A first after round 1).
        League level = Teams(2, {2, 1});
        Add(level, 1, 1, 2, 1, 1);
        Add(level, 2, 1, 2, 0, 0);
        QTest::newRow("teams level then and now") << Shown(level) << QStringList{"0", "0"};

        // A team not in use has none.
        League unused = three;
        unused.TeamCount = 4;
        QTest::newRow("a slot not in use")
            << Shown(unused) << QStringList{"-1", "+2", "-1", "none"};
    }

    void placeChangesCompareWithThePreviousRound() {
        QFETCH(League, league);
        QFETCH(QStringList, expected);
        const League before = league;
        QCOMPARE(ChangesText(league), expected);
        QCOMPARE(AnyPlaceChange(PlaceChanges(league)), expected.first() != QStringLiteral("none"));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void aRoundFilterEndsTheChartAtItsRound() {
        League league = Teams(2);
        Add(league, 1, 1, 2, 0, 1);
        Add(league, 2, 1, 2, 3, 0);
        Add(league, 3, 1, 2, 3, 0);
        league.FilterMode = FilterBy::Round;
        league.MaxTur = 2;
        PlacesByRound chart = ComputePlacesByRound(league);
        QCOMPARE(ChartRounds(league), 2);
        QCOMPARE(chart.rounds, 2);
        QVERIFY(chart.endsAtFilter);
        QCOMPARE(chart.places, (Places{{2, 1}, {1, 2}}));
        league.MaxTur = 0;
        QCOMPARE(ChartRounds(league), 0);
        QVERIFY(ComputePlacesByRound(league).places.empty());
        // By date, the rounds are not cut.
        league.FilterMode = FilterBy::Date;
        QCOMPARE(ChartRounds(league), 3);
        QVERIFY(!ComputePlacesByRound(league).endsAtFilter);
    }

    void unusedSlotsAndFreeResultsTakeNoPart() {
        League league = Teams(3);
        league.TeamCount = 4;  // slot 4 not entered yet
        Add(league, 2, 1, 2, 1, 0);
        league.Results[2].tur = 7;  // a free slot's leftover round
        league.Results[2].dom = 0;
        const PlacesByRound chart = ComputePlacesByRound(league);
        QCOMPARE(chart.teams, (std::vector<int>{1, 2, 3}));
        QCOMPARE(chart.rounds, 2);
        QCOMPARE(LastPlayedRound(Teams(3)), 0);
        QVERIFY(ComputePlacesByRound(Teams(3)).places.empty());
    }
};

QTEST_GUILESS_MAIN(TestPlacesByRound)
#include "tst_placesbyround.moc"
