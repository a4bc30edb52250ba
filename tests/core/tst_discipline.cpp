// SPDX-License-Identifier: GPL-3.0-or-later
// The lists computed from the results' goals and cards: the scorers and
// their places, each player's cards, the fair-play points and who is
// suspended when, each case worked out by hand in its comment.

#include <QtTest>
#include <vector>

#include "league/Discipline.h"
#include "league/Standings.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

TMatch Result(int day, int round, int dom, int gos, int goalsDom = 0, int goalsGos = 0) {
    TMatch match;
    match.date = 40000 + day;
    match.tur = static_cast<uint8_t>(round);
    match.dom = static_cast<uint8_t>(dom);
    match.gos = static_cast<uint8_t>(gos);
    match.goals_dom = static_cast<uint8_t>(goalsDom);
    match.goals_gos = static_cast<uint8_t>(goalsGos);
    return match;
}

Player P(int id, int team, const char* name) {
    return Player{static_cast<uint16_t>(id), static_cast<uint8_t>(team), 0,
                  QString::fromUtf8(name)};
}

MatchEvent E(int result, int player, EventKind kind) {
    return MatchEvent{static_cast<uint16_t>(result), static_cast<uint16_t>(player), kind, 0};
}

// Four teams and three rounds: result k is slot k.
League ThreeRounds() {
    return TestLeague(
        {.teams = TeamsNamed({"Альфа", "Бета", "Вега", "Гамма"}),
         .entered = true,
         .results = {Result(1, 1, 1, 2, 3, 1), Result(1, 1, 3, 4, 2, 2), Result(8, 2, 2, 1, 2, 2),
                     Result(8, 2, 4, 3, 0, 1), Result(15, 3, 1, 3, 1, 0)}});
}

QString Names(const League& league, const std::vector<ScorerRow>& rows) {
    QStringList lines;
    for (const ScorerRow& row : rows)
        lines << QStringLiteral("%1 %2 %3 (%4)")
                     .arg(row.place)
                     .arg(PlayerById(league.People, row.player)->name)
                     .arg(row.goals)
                     .arg(row.penalties);
    return lines.join(u"; ");
}

}  // namespace

Q_DECLARE_METATYPE(CardsRow)

class TestDiscipline : public QObject {
    Q_OBJECT

private slots:
    // Иванов 3 goals (one a penalty), Аверин, Ёлкин and Яшин 2 each (level:
    // place 2, by name, «Ё» read as «Е» and not after «Я»), Петров 1 and two
    // own goals that never count for him, Сидоров own goals only (not listed);
    // a goal of round 3 is left out by the table's filter of two rounds.
    void listsScorersByGoalsLevelOnesSharingAPlaceByName() {
        League league = ThreeRounds();
        league.People.squad = {P(1, 1, "Иванов"), P(2, 1, "Ёлкин"),  P(3, 2, "Яшин"),
                               P(4, 1, "Петров"), P(5, 2, "Аверин"), P(6, 2, "Сидоров")};
        using K = EventKind;
        league.People.events = {E(1, 1, K::Goal),    E(1, 1, K::Penalty), E(1, 2, K::Goal),
                                E(3, 3, K::Goal),    E(3, 3, K::Goal),    E(3, 1, K::Goal),
                                E(3, 5, K::Penalty), E(1, 5, K::Goal),    E(3, 2, K::Goal),
                                E(1, 4, K::Goal),    E(1, 4, K::OwnGoal), E(3, 4, K::OwnGoal),
                                E(1, 6, K::OwnGoal), E(3, 6, K::OwnGoal), E(5, 4, K::Goal),
                                E(5, 4, K::Goal),    E(1, 4, K::Yellow)};
        league.MaxTur = 2;
        QCOMPARE(Names(league, Scorers(league)),
                 QStringLiteral("1 Иванов 3 (1); 2 Аверин 2 (1); 2 Ёлкин 2 (0); 2 Яшин 2 (0); "
                                "5 Петров 1 (0)"));
        // The whole season: Петров's two goals of round 3 take him to 3,
        // level with Иванов at the top.
        league.MaxTur = 99;
        QCOMPARE(Names(league, Scorers(league)),
                 QStringLiteral("1 Иванов 3 (1); 1 Петров 3 (0); 3 Аверин 2 (1); 3 Ёлкин 2 (0); "
                                "3 Яшин 2 (0)"));
        QVERIFY(Scorers(ThreeRounds()).empty());
    }

    // Per match: a yellow; two yellows and their red are one second yellow
    // (3 points, no yellow); two yellows entered without the red the same;
    // a yellow and a straight red are both (1 + 3).
    void countsCardsASecondYellowAsOneAndFairPlayPoints_data() {
        QTest::addColumn<std::vector<EventKind>>("match1");
        QTest::addColumn<std::vector<EventKind>>("match3");
        QTest::addColumn<CardsRow>("cards");
        QTest::addColumn<int>("points");
        using K = EventKind;
        QTest::newRow("a yellow in each")
            << std::vector<K>{K::Yellow} << std::vector<K>{K::Yellow} << CardsRow{1, 2, 0, 0} << 2;
        QTest::newRow("a yellow, then a second yellow with its red")
            << std::vector<K>{K::Yellow} << std::vector<K>{K::Yellow, K::Red, K::Yellow}
            << CardsRow{1, 1, 1, 0} << 4;
        QTest::newRow("a second yellow without its red")
            << std::vector<K>{K::Yellow, K::Yellow} << std::vector<K>{} << CardsRow{1, 0, 1, 0}
            << 3;
        QTest::newRow("a red and a yellow in one match")
            << std::vector<K>{} << std::vector<K>{K::Red, K::Yellow} << CardsRow{1, 1, 0, 1} << 4;
        QTest::newRow("two straight reds")
            << std::vector<K>{K::Red} << std::vector<K>{K::Red} << CardsRow{1, 0, 0, 2} << 6;
    }
    void countsCardsASecondYellowAsOneAndFairPlayPoints() {
        QFETCH(std::vector<EventKind>, match1);
        QFETCH(std::vector<EventKind>, match3);
        QFETCH(CardsRow, cards);
        QFETCH(int, points);
        League league = ThreeRounds();
        league.People.squad = {P(1, 1, "Иванов"), P(2, 2, "Петров")};
        for (EventKind kind : match1) league.People.events.push_back(E(1, 1, kind));
        for (EventKind kind : match3) league.People.events.push_back(E(3, 1, kind));
        // A goal is no card; Петров's yellow is his own.
        league.People.events.push_back(E(1, 1, EventKind::Goal));
        league.People.events.push_back(E(3, 2, EventKind::Yellow));
        const std::vector<CardsRow> rows = Cards(league);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0], cards);
        QCOMPARE(FairPlayPoints(rows[0]), points);
        QCOMPARE(rows[1], (CardsRow{2, 1, 0, 0}));
        QCOMPARE(TeamFairPlayPoints(league, 1), points);
        QCOMPARE(TeamFairPlayPoints(league, 2), 1);
        QCOMPARE(TeamFairPlayPoints(league, 3), 0);
    }

    // By team name (Бета before Вега whatever their slots), then by name;
    // the filter leaves out round 3's cards, Орлов's only one.
    void listsCardsByTeamThenNameUnderTheFilter() {
        League league = ThreeRounds();
        league.People.squad = {P(1, 3, "Яшин"), P(2, 2, "Петров"), P(3, 3, "Аверин"),
                               P(4, 2, "Ёлкин"), P(5, 1, "Орлов")};
        using K = EventKind;
        league.People.events = {E(2, 1, K::Yellow), E(3, 2, K::Red),    E(4, 3, K::Yellow),
                                E(3, 4, K::Yellow), E(5, 5, K::Yellow), E(5, 1, K::Yellow)};
        league.MaxTur = 2;
        std::vector<uint16_t> order;
        for (const CardsRow& row : Cards(league)) order.push_back(row.player);
        QCOMPARE(order, (std::vector<uint16_t>{4, 2, 3, 1}));
        QCOMPARE(TeamFairPlayPoints(league, 1), 0);
        QCOMPARE(TeamFairPlayPoints(league, 2), 4);
        QCOMPARE(TeamFairPlayPoints(league, 3), 2);
        league.MaxTur = 99;
        QCOMPARE(Cards(league).size(), size_t{5});
        QCOMPARE(TeamFairPlayPoints(league, 1), 1);
        QCOMPARE(TeamFairPlayPoints(league, 3), 3);
    }
};

QTEST_APPLESS_MAIN(TestDiscipline)
#include "tst_discipline.moc"
