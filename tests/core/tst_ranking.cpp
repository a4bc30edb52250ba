// SPDX-License-Identifier: GPL-3.0-or-later
// The league's regulations ranking teams level on points: cases written from
// real regulations, each order worked out by hand in its comment.

#include <QtTest>
#include <vector>

#include "league/Deductions.h"
#include "league/HomeAway.h"
#include "league/Ranking.h"
#include "league/Standings.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

using C = RankCriterion;

struct Case {
    const char* name;
    QStringList teams;        // one letter each, slot order
    QStringList results;      // "B-A 1:0": home, away, score
    std::vector<C> criteria;  // after points
    const char* points;       // for a win, a draw and a loss: "3 1 0"
    const char* order;        // the letters by place
    const char* base;         // carried-over goals of one team: "B 10:0", or ""
};

const std::vector<C> kHeadToHeadFirst = RulesPresets()[1].criteria;
const std::vector<C> kWinsFirst = RulesPresets()[2].criteria;

// A beat B 3:0, B beat C 1:0, C beat A 1:0, each drew D 0:0.
const QStringList kCycle = {"A-B 3:0", "B-C 1:0", "C-A 1:0", "A-D 0:0", "B-D 0:0", "C-D 0:0"};
// X beat Y 2:1 and Z 1:0 and lost to W 0:1; Y and Z beat each other at
// home, 2:1 and 1:0, and both beat W 1:0.
const QStringList kTwoRounds = {"Y-Z 2:1", "Z-Y 1:0", "X-Y 2:1", "X-Z 1:0",
                                "W-X 1:0", "Y-W 1:0", "Z-W 1:0"};
// A beat C and D 1:0 and lost to E and B 0:1; B beat A and drew C, D and E.
const QStringList kWinsOrDraws = {"A-C 1:0", "A-D 1:0", "E-A 1:0", "B-A 1:0",
                                  "B-C 0:0", "B-D 0:0", "B-E 0:0"};
// A double round robin of four: B beat A 1:0 away and drew 1:1 at home; A
// beat C twice, B and C won at home; D drew with A and B twice and lost
// both games to C.
const QStringList kTogether = {"A-B 0:1", "B-A 1:1", "A-C 3:0", "C-A 0:2", "B-C 1:0", "C-B 1:0",
                               "A-D 0:0", "D-A 1:1", "B-D 0:0", "D-B 2:2", "C-D 2:0", "D-C 0:1"};
const QStringList kABCD = {"A", "B", "C", "D"};
const QStringList kXYZW = {"X", "Y", "Z", "W"};
const QStringList kABCDE = {"A", "B", "C", "D", "E"};
const QStringList kABC = {"A", "B", "C"};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        // clang-format off
        // kCycle: A, B and C on 4 points, one win each; B carries 10:0 over.
        // By the default set, goal difference: B +8 (-2 + 10), A +2, C 0.
        {"three level, default set", kABCD, kCycle, DefaultCriteria(), "3 1 0", "BACD", "B 10:0"},
        // Head-to-head first: 3 points and 1 win each among them; their goal
        // difference against each other: A +2 (3:0, 0:1), C 0, B -2 (the
        // carried-over 10:0 does not count between them): A, C, B.
        {"three level, broken by head-to-head", kABCD, kCycle, kHeadToHeadFirst, "3 1 0", "ACBD", "B 10:0"},
        // kTwoRounds: X, Y and Z on 6 points. Among the three: X 6 points, Y
        // and Z 3 each, goal difference -1 each, 1 away goal each (Y's at X,
        // Z's at Y): X first, Y and Z level. Again on their own two games: 3
        // points each, difference 0, away goals Y 0, Z 1: Z above Y. Goals in
        // all games (Y 4, Z 3) would have put Y first had the block not been
        // applied again.
        {"head-to-head separates one, then again the other two", kXYZW, kTwoRounds, {C::HeadToHeadPoints, C::HeadToHeadGoalDifference, C::HeadToHeadAwayGoals, C::Goals}, "3 1 0", "XZYW", ""},
        // The same by the default set: X has 2 wins and +1, Y and Z 2 wins and
        // 0 each, level on all: they keep their order, Y then Z.
        {"the same by the default set", kXYZW, kTwoRounds, DefaultCriteria(), "3 1 0", "XYZW", ""},
        // A beat C 1:0, B beat C 3:0: 3 points each, and A and B have not
        // met. Head-to-head is skipped (not level at zero); wins are level,
        // goal difference B +3, A +1: B, A, then C.
        {"a level group that has not met", kABC, {"A-C 1:0", "C-B 0:3"}, kHeadToHeadFirst, "3 1 0", "BAC", ""},
        // kWinsOrDraws: A and B on 6 points, A with 2 wins, B with 1. Wins
        // first: A, B. E 4 points; C and D 1 each, level on all (they have not
        // met): in the order the default set's exchanges of places leave
        // them, D above C (E, climbing from the last place, takes C's first).
        {"wins first", kABCDE, kWinsOrDraws, kWinsFirst, "3 1 0", "ABEDC", ""},
        // The same results, head-to-head first: B beat A, so B, A.
        {"head-to-head first on the same results", kABCDE, kWinsOrDraws, kHeadToHeadFirst, "3 1 0", "BAEDC", ""},
        // The same results at 2 points a win: A 4, B 5 (2 + 3 draws), E 3.
        {"two points a win on the same results", kABCDE, kWinsOrDraws, DefaultCriteria(), "2 1 0", "BAEDC", ""},
        // Goal difference first: A beat C 1:0 (+1, 1 goal), B beat C 4:3 (+1,
        // 4 goals): level on difference, goals B 4, A 1: B, A.
        {"goal difference, then goals scored", kABC, {"A-C 1:0", "B-C 4:3"}, {C::GoalDifference, C::Goals}, "3 1 0", "BAC", ""},
        // No criterion at all: level teams keep the order the default set
        // leaves (wins, then difference: A +3 above B +1).
        {"no criterion listed", kABC, {"B-C 1:0", "A-C 3:0"}, {}, "3 1 0", "ABC", ""},
        // Fewer conceded: A 2:1, B 1:0 over C, both +1 with a win; B has
        // conceded less.
        {"fewer conceded", kABC, {"A-C 2:1", "B-C 1:0"}, {C::FewerConceded}, "3 1 0", "BAC", ""},
        // kTogether: A, B and C on 9 points. Among the three (two circles):
        // A 7 points, 2 wins, 6:2; B 7 points, 2 wins, 3:2; C 3 points. The
        // head-to-head block is taken with all its criteria on these eight
        // games: points and wins level, difference A +4 above B +1, so A,
        // B, C, though B took 4 points of 6 from A. Were the block begun again
        // as soon as points split off C, B would be above A on their own two
        // games.
        {"head-to-head taken whole before it is taken again", kABCD, kTogether, kHeadToHeadFirst, "3 1 0", "ABCD", ""},
        // The same by the default set: C has 3 wins, A and B 2, A +4, B +1.
        {"the same three by the default set", kABCD, kTogether, DefaultCriteria(), "3 1 0", "CABD", ""},
        // clang-format on
    };
    return cases;
}

int Slot(const Case& c, const QString& letter) {
    return static_cast<int>(c.teams.indexOf(letter)) + 1;
}

League MakeLeague(const Case& c) {
    League league = TestLeague({.teams = TeamsNamed(c.teams), .entered = true});
    if (const QString base = QString::fromLatin1(c.base); !base.isEmpty()) {
        // "B 10:0"
        TTeam& team = league.Teams[Slot(c, base.section(u' ', 0, 0))];
        team.base_winball =
            static_cast<uint16_t>(base.section(u' ', 1).section(u':', 0, 0).toInt());
        team.base_lostball = static_cast<uint16_t>(base.section(u':', 1).toInt());
    }
    int slot = 0;
    for (const QString& result : c.results) {
        // "B-A 1:0"
        TMatch& match = league.Results[++slot];
        match.dom = static_cast<uint8_t>(Slot(c, result.section(u'-', 0, 0)));
        match.gos = static_cast<uint8_t>(Slot(c, result.section(u'-', 1).section(u' ', 0, 0)));
        const QString score = result.section(u' ', 1);
        match.goals_dom = static_cast<uint8_t>(score.section(u':', 0, 0).toInt());
        match.goals_gos = static_cast<uint8_t>(score.section(u':', 1).toInt());
        match.tur = static_cast<uint8_t>(slot);
        match.date = 45000 + slot;
    }
    league.Rules.criteria = c.criteria;
    const QStringList points = QString::fromLatin1(c.points).split(u' ');
    league.Rules.winPoints = static_cast<uint8_t>(points[0].toInt());
    league.Rules.drawPoints = static_cast<uint8_t>(points[1].toInt());
    league.Rules.lossPoints = static_cast<uint8_t>(points[2].toInt());
    return league;
}

QString Order(const League& league) {
    QString order(league.TeamCount, u' ');
    for (int k = 1; k <= league.TeamCount; ++k)
        order[league.Teams[k].place - 1] = league.Teams[k].name[0];
    return order;
}

}  // namespace

class TestRanking : public QObject {
    Q_OBJECT

private slots:
    void regulationsRankTheLevelTeams_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
    void regulationsRankTheLevelTeams() {
        QFETCH(int, index);
        const Case& c = Cases()[static_cast<size_t>(index)];
        League league = MakeLeague(c);
        ComputeStandings(league);
        QCOMPARE(Order(league), QString::fromLatin1(c.order));
        // Ranked again from the places it holds, nothing moves.
        SortPlaces(league);
        QCOMPARE(Order(league), QString::fromLatin1(c.order));
    }

    // What the home/away page names as the criterion that separated two
    // level neighbours: the one of the regulations that did.
    void theSeparatingCriterionIsTheRegulationsOwn_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("steps");
        // clang-format off
        QTest::newRow("head-to-head difference, then its second round") << 2 << QList<int>{int(C::HeadToHeadPoints), int(C::HeadToHeadAwayGoals)};
        QTest::newRow("a group that has not met: all games") << 4 << QList<int>{int(C::GoalDifference)};
        QTest::newRow("three level by head-to-head") << 1 << QList<int>{int(C::HeadToHeadGoalDifference), int(C::HeadToHeadGoalDifference)};
        QTest::newRow("default set") << 0 << QList<int>{int(C::GoalDifference), int(C::GoalDifference)};
        // clang-format on
    }
    void theSeparatingCriterionIsTheRegulationsOwn() {
        QFETCH(int, index);
        QFETCH(QList<int>, steps);
        const std::vector<TieGroup> groups = TieGroups(MakeLeague(Cases()[size_t(index)]));
        QCOMPARE(groups.size(), size_t{1});
        QList<int> found;
        for (const TieStep& step : groups[0].steps) found.append(int(step.by));
        QCOMPARE(found, steps);
    }

    // The default order is written once, as DefaultCriteria(); the key the
    // exchange of places compares and the criterion the pages name must both
    // follow it. Every pair of small records is tried, deductions included.
    void theDefaultKeyAndTheDecidingCriterionFollowTheDefaultCriteria() {
        QCOMPARE(DefaultCriteria(), (std::vector<C>{C::Wins, C::GoalDifference}));
        std::vector<TTeam> records;
        for (const int points : {0, 3, 4})
            for (const int deducted : {0, 1})
                for (const int win : {0, 1})
                    for (const int goals : {0, 1, 2})
                        for (const int conceded : {0, 2}) {
                            TTeam team;
                            team.points = static_cast<uint16_t>(points);
                            team.deducted = static_cast<int16_t>(deducted);
                            team.win = static_cast<uint8_t>(win);
                            team.winball = static_cast<uint16_t>(goals);
                            team.lostball = static_cast<uint16_t>(conceded);
                            records.push_back(team);
                        }
        const auto value = [](const TTeam& team, C criterion) {
            if (criterion == C::Points) return TablePoints(team);
            if (criterion == C::Wins) return static_cast<int>(team.win);
            return GoalDifference(team);
        };
        for (const TTeam& a : records)
            for (const TTeam& b : records) {
                const C by = DecidingCriterion(a, b);
                std::vector<C> order = {C::Points};
                order.insert(order.end(), DefaultCriteria().begin(), DefaultCriteria().end());
                C expected = C::None;
                for (const C criterion : order)
                    if (value(a, criterion) != value(b, criterion)) {
                        expected = criterion;
                        break;
                    }
                QCOMPARE(by, expected);
                const bool above = expected != C::None && value(a, expected) > value(b, expected);
                QCOMPARE(DefaultRankKey(a) > DefaultRankKey(b), above);
                QCOMPARE(DefaultRankKey(a) == DefaultRankKey(b), expected == C::None);
            }
    }

    void pointsOfTheRegulationsAreCountedAndChecked() {
        League league = MakeLeague(Cases()[7]);
        ComputeStandings(league);
        // A: 2 wins, 2 losses at 2 points a win; B: 1 win, 3 draws.
        QCOMPARE(TablePoints(league.Teams[1]), 4);
        QCOMPARE(TablePoints(league.Teams[2]), 5);
        QCOMPARE(CheckPoints(3, 1, 0), QString());
        QCOMPARE(CheckPoints(1, 1, 0), QStringLiteral("Победа должна стоить больше ничьей"));
        QCOMPARE(CheckPoints(10, 1, 0), QStringLiteral("Очки за результат: от 0 до 9"));
    }

    // A beat B 1:0 (round 1, day 45001), B and C drew 0:0 (round 2, day
    // 45002). 5 points off A: A 3 - 5 = -2, shown «−2», last; B and C on 1
    // point, no win, goal difference C 0 above B -1: C, B, A.
    void aDeductionCanTakeATeamBelowZero() {
        const Case c{"", kABC, {"A-B 1:0", "B-C 0:0"}, DefaultCriteria(), "3 1 0", "", ""};
        League league = MakeLeague(c);
        league.Deductions.push_back({1, 5, 45001, QStringLiteral("неявка")});
        ComputeStandings(league);
        QCOMPARE(Order(league), QStringLiteral("CBA"));
        QCOMPARE(TablePoints(league.Teams[1]), -2);
        QCOMPARE(league.Teams[1].points, uint16_t{3});
        QCOMPARE(TeamRowCells(league.Teams[1])[8], QStringLiteral("−2"));
        // The partial tables count no deduction.
        QCOMPARE(VenueTable(league, Venue::Home).front().team, 1);
        QCOMPARE(TablePoints(VenueTable(league, Venue::Home).front().record), 3);
    }

    // Which deductions a filtered table counts: by date, those dated before
    // the limit; by round, those dated no later than the last day of the
    // rounds shown, and every one when the rounds shown go past the last
    // round played (a round not yet played has no last day). Round 1 is
    // played on day 45001, round 2, the last, on day 45002.
    void aDeductionCountsAsTheFilterSays_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundLimit");
        QTest::addColumn<double>("dateLimit");
        QTest::addColumn<double>("dated");
        QTest::addColumn<bool>("counts");
        // clang-format off
        QTest::newRow("by date, dated before")                           << 1 << 0  << 45002.0 << 45001.0 << true;
        QTest::newRow("by date, dated on the limit")                     << 1 << 0  << 45002.0 << 45002.0 << false;
        QTest::newRow("by round, on the last day shown")                 << 2 << 1  << 0.0     << 45001.5 << true;
        QTest::newRow("by round, after the last day shown")              << 2 << 1  << 0.0     << 45002.0 << false;
        QTest::newRow("by round, on the last round's day")               << 2 << 2  << 0.0     << 45002.0 << true;
        QTest::newRow("by round, the last round played, dated after it") << 2 << 2  << 0.0     << 45003.0 << false;
        QTest::newRow("by round, past the last round played")            << 2 << 3  << 0.0     << 46000.0 << true;
        QTest::newRow("by round 99, as at start-up")                     << 2 << 99 << 0.0     << 46000.0 << true;
        QTest::newRow("by round 0, nothing shown")                       << 2 << 0  << 0.0     << 40000.0 << false;
        // clang-format on
    }
    void aDeductionCountsAsTheFilterSays() {
        QFETCH(int, mode);
        QFETCH(int, roundLimit);
        QFETCH(double, dateLimit);
        QFETCH(double, dated);
        QFETCH(bool, counts);
        const Case c{"", kABC, {"A-B 1:0", "B-C 0:0"}, DefaultCriteria(), "3 1 0", "", ""};
        League league = MakeLeague(c);
        league.FilterMode = static_cast<FilterBy>(mode);
        league.MaxTur = static_cast<uint8_t>(roundLimit);
        league.FilterDate = dateLimit;
        league.Deductions.push_back({1, 2, dated, {}});
        QCOMPARE(DeductionCounts(league, league.Deductions[0]), counts);
        ComputeStandings(league);
        QCOMPARE(int(league.Teams[1].deducted), counts ? 2 : 0);
    }

    void aDeductionIsCheckedBeforeItIsAdded() {
        const Case c{"", {"A", "B"}, {}, DefaultCriteria(), "3 1 0", "", ""};
        const League league = MakeLeague(c);
        QCOMPARE(CheckDeduction(league, {1, 3, 45000, {}}), QString());
        QCOMPARE(CheckDeduction(league, {0, 3, 45000, {}}), QStringLiteral("Выберите команду"));
        QCOMPARE(CheckDeduction(league, {3, 3, 45000, {}}), QStringLiteral("Выберите команду"));
        QCOMPARE(CheckDeduction(league, {1, 0, 45000, {}}),
                 QStringLiteral("Снять можно от 1 до 99 очков"));
        QCOMPARE(CheckDeduction(league, {1, 100, 45000, {}}),
                 QStringLiteral("Снять можно от 1 до 99 очков"));
        QCOMPARE(DeductionCaption(league, {2, 3, 45000, QStringLiteral("взносы")}),
                 QStringLiteral("B: −3 очк., 15.03.2023 — взносы"));
    }

    // How a result marked technical is counted (the mark's side wins 3:0):
    // «−:−» is a loss 0:3 for both and no points, even at a point a loss;
    // without the goals option the 3:0 is a win without goals.
    void technicalResultsCountAsTheirMarkSays() {
        const Case c{"", kABC, {"A-B 0:0", "B-C 0:0", "C-A 0:0"}, DefaultCriteria(), "3 1 1",
                     "", ""};
        League league = MakeLeague(c);
        league.Results[1].tech = TechMark::BothLose;
        league.Results[2].tech = TechMark::HomeWin;
        ComputeStandings(league);
        // A: −:− at home (0:3, no point), draw with C (1). B: −:− away (0:3,
        // none), +:− at home against C (3:0, 3). C: the minus side of B's +:−
        // (0:3, no point), draw with A (1).
        const TTeam& a = league.Teams[1];
        const TTeam& b = league.Teams[2];
        const TTeam& cc = league.Teams[3];
        QCOMPARE((QList<int>{a.win, a.dr, a.lost, a.winball, a.lostball, a.points}),
                 (QList<int>{0, 1, 1, 0, 3, 1}));
        QCOMPARE((QList<int>{b.win, b.dr, b.lost, b.winball, b.lostball, b.points}),
                 (QList<int>{1, 0, 1, 3, 3, 3}));
        QCOMPARE((QList<int>{cc.win, cc.dr, cc.lost, cc.winball, cc.lostball, cc.points}),
                 (QList<int>{0, 1, 1, 0, 3, 1}));
        league.Rules.techGoals = false;
        ComputeStandings(league);
        QCOMPARE((QList<int>{b.win, b.winball, b.lostball}), (QList<int>{1, 0, 0}));
        // The «−:−» is still a loss for both without the goals: A 0:0, 1 point.
        QCOMPARE((QList<int>{a.win, a.dr, a.lost, a.winball, a.lostball, a.points}),
                 (QList<int>{0, 1, 1, 0, 0, 1}));
        // The same results with the first one «−:+» instead: B wins it (3
        // points, 6 in all) and A loses it; C keeps its draw and its loss.
        league.Results[1].tech = TechMark::AwayWin;
        league.Rules.techGoals = true;
        ComputeStandings(league);
        QCOMPARE((QList<int>{a.win, a.dr, a.lost, a.winball, a.lostball, a.points}),
                 (QList<int>{0, 1, 1, 0, 3, 1}));
        QCOMPARE((QList<int>{b.win, b.dr, b.lost, b.winball, b.lostball, b.points}),
                 (QList<int>{2, 0, 0, 6, 0, 6}));
        QCOMPARE(int(b.place), 1);
    }

    // A, B and C each beat D 1:0 (rounds 1 to 3): level on points, wins and
    // goal difference, they keep slot order A, B, C. «Честная игра» first:
    // A's player a red card (3) in round 1, B's a yellow (1) in round 2, C
    // none: C, B, A. Under the filter of two rounds C has not played; B's
    // yellow against A's red: B above A. With no player every team has 0
    // and the order stays.
    void fairPlayRanksTheLevelTeamsByTheirCardsUnderTheFilter() {
        const Case c{"", kABCD, {"A-D 1:0", "B-D 1:0", "C-D 1:0"}, {C::FairPlay}, "3 1 0", "", ""};
        League league = MakeLeague(c);
        ComputeStandings(league);
        QCOMPARE(Order(league), QStringLiteral("ABCD"));
        league.People.squad = {{1, 1, 0, QStringLiteral("Иванов")},
                               {2, 2, 0, QStringLiteral("Петров")}};
        league.People.events = {{1, 1, EventKind::Red, 0}, {2, 2, EventKind::Yellow, 0}};
        ComputeStandings(league);
        QCOMPARE(Order(league), QStringLiteral("CBAD"));
        QCOMPARE(league.Teams[1].fairPlay, uint16_t{3});
        QCOMPARE(league.Teams[2].fairPlay, uint16_t{1});
        league.MaxTur = 2;
        ComputeStandings(league);
        QCOMPARE(Order(league), QStringLiteral("BACD"));
        // The default order does not look at cards: ranked as opened (from
        // slot order), the three stay level in it.
        league.MaxTur = 99;
        league.Rules.criteria = DefaultCriteria();
        RankAsOpened(league);
        QCOMPARE(Order(league), QStringLiteral("ABCD"));
    }
};

QTEST_APPLESS_MAIN(TestRanking)
#include "tst_ranking.moc"
