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

// A season of team 1 «Альфа» for the discipline cases: match i (from 0) is
// round i + 1 on day 7 i against Бета, Вега or Гамма in turn, entered in
// the opposite order to its dates (the walk must go by date, not by slot).
// Each token is what Иванов (id 7) of Альфа got in it: "." nothing, "Y" a
// yellow card, "R" a red one, "YR", "YY", "YYR" those together, "t" a
// technical result and nothing.
struct Season {
    League league;
    std::vector<int> slotOf;  // match i -> its result slot
};

Season SeasonOf(const QString& tokens) {
    const QStringList matches = tokens.split(u' ', Qt::SkipEmptyParts);
    Season season{
        TestLeague({.teams = TeamsNamed({"Альфа", "Бета", "Вега", "Гамма"}), .entered = true}), {}};
    League& league = season.league;
    league.People.squad = {P(7, 1, "Иванов"), P(8, 2, "Петров")};
    const int n = static_cast<int>(matches.size());
    for (int i = 0; i < n; ++i) {
        const int slot = n - i;
        season.slotOf.push_back(slot);
        TMatch match = Result(7 * i, i + 1, i % 2 ? 2 + i % 3 : 1, i % 2 ? 1 : 2 + i % 3, 1, 0);
        if (matches[i] == u"t") {
            match.tech = TechMark::AwayWin;
            match.goals_dom = TechScore(match.tech).dom;
            match.goals_gos = TechScore(match.tech).gos;
        }
        league.Results[slot] = match;
        for (QChar card : matches[i])
            if (card == u'Y' || card == u'R')
                league.People.events.push_back(
                    E(slot, 7, card == u'Y' ? EventKind::Yellow : EventKind::Red));
    }
    return season;
}

// "." or "S" for each match: whether Иванов was suspended for it.
QString Served(const Season& season) {
    QString served;
    for (int slot : season.slotOf) served += SuspendedFor(season.league, 7, slot) ? u'S' : u'.';
    return served;
}

DisciplineRules Rules(int yellowBan, int redBan, int secondYellowBan, int cardsReset) {
    return DisciplineRules{static_cast<uint8_t>(yellowBan), static_cast<uint8_t>(redBan),
                           static_cast<uint8_t>(secondYellowBan), static_cast<uint8_t>(cardsReset)};
}

}  // namespace

Q_DECLARE_METATYPE(CardsRow)
Q_DECLARE_METATYPE(DisciplineRules)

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

    // Players level on goals, by team and with cards, are listed as
    // PlayerNameLess orders them, whatever the letters of their names: Latin
    // and Cyrillic capitals, «Ё» and «ё», Latin-1 and Ukrainian letters, a
    // letter outside the code page, names alike but for case.
    void listsNamesInTheOrderOfPlayerNameLess() {
        League league = ThreeRounds();
        const char* names[] = {"ёж",    "Еж",    "ЕЖ",    "Ель",   "Zoë",  "zoe", "Émile",
                               "émile", "Ємець", "Їжак",  "Ґрін",  "гуск", "Şen", "sen",
                               "Ярый",  "Ъ",     "ǅemal", "Ωмега", "abc",  "ABC", "Ёлка"};
        std::vector<Player> squad;
        for (size_t k = 0; k < std::size(names); ++k) {
            const int id = static_cast<int>(k) + 1;
            squad.push_back(P(id, 1 + id % 2, names[k]));
            league.People.events.push_back(E(1, id, EventKind::Goal));
            league.People.events.push_back(E(1, id, EventKind::Yellow));
        }
        league.People.squad = squad;
        std::vector<Player> byName = squad;
        std::sort(byName.begin(), byName.end(), PlayerNameLess);
        std::vector<uint16_t> expected;
        for (const Player& player : byName) expected.push_back(player.id);
        std::vector<uint16_t> scorers;
        for (const ScorerRow& row : Scorers(league)) scorers.push_back(row.player);
        QCOMPARE(scorers, expected);
        // By team (Альфа, then Бета), each team's players by name.
        std::stable_sort(byName.begin(), byName.end(),
                         [](const Player& a, const Player& b) { return a.team < b.team; });
        expected.clear();
        for (const Player& player : byName) expected.push_back(player.id);
        std::vector<uint16_t> cards;
        for (const CardsRow& row : Cards(league)) cards.push_back(row.player);
        QCOMPARE(cards, expected);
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

    // Each season worked out by hand: which of the team's results Иванов
    // misses, and what is still owed after the last one.
    void suspendsInTheTeamsNextResultsNeverInTheMatchThatEarnedIt_data() {
        QTest::addColumn<DisciplineRules>("rules");
        QTest::addColumn<QString>("season");
        QTest::addColumn<int>("banAfterMatch");  // a ban by hand after match i's day, -1 none
        QTest::addColumn<int>("banMatches");
        QTest::addColumn<int>("maxRound");
        QTest::addColumn<QString>("served");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("cause");
        const auto add = [](const char* name, DisciplineRules rules, const char* season,
                            int banAfterMatch, int banMatches, int maxRound, const char* served,
                            int left, int cause) {
            QTest::newRow(name) << rules << QString::fromUtf8(season) << banAfterMatch << banMatches
                                << maxRound << QString::fromUtf8(served) << left << cause;
        };
        const DisciplineRules usual = Rules(3, 1, 1, 0);
        const int yellows = static_cast<int>(BanCause::Yellows);
        const int red = static_cast<int>(BanCause::Red);
        const int second = static_cast<int>(BanCause::SecondYellow);
        const int byHand = static_cast<int>(BanCause::ByHand);
        add("the third yellow bans the next match, not its own", usual, "Y Y Y . .", -1, 0, 99,
            "...S.", 0, 0);
        add("the sixth yellow again", usual, "Y Y Y . Y . Y Y . .", -1, 0, 99, "...S....S.", 0, 0);
        // The third yellow and a red: one match each, two in a row.
        add("a red and a yellow in one match", usual, "Y Y YR . . .", -1, 0, 99, "...SS.", 0, 0);
        // The second yellow's two cards are no yellows: two in all, no ban
        // for them (counted, match 5 would be the fourth's and banned).
        add("a second yellow, its yellows not counted", usual, "Y YYR . Y .", -1, 0, 99, "..S..", 0,
            0);
        add("a second yellow entered without the red", Rules(3, 1, 2, 0), "YY . . .", -1, 0, 99,
            ".SS.", 0, 0);
        add("a straight red of two matches", Rules(3, 2, 1, 0), ". R . . .", -1, 0, 99, "..SS.", 0,
            0);
        // Two yellows by round 2, two after: counted afresh, no ban; without
        // the reset the third (round 4) bans round 5.
        add("the count reset after round 2", Rules(3, 1, 1, 2), "Y Y . Y . Y .", -1, 0, 99,
            ".......", 0, 0);
        add("the same season without the reset", usual, "Y Y . Y . Y .", -1, 0, 99, "....S..", 0,
            0);
        add("three yellows after the reset", Rules(3, 1, 1, 2), "Y Y . Y Y Y .", -1, 0, 99,
            "......S", 0, 0);
        add("a ban carried over a technical result", Rules(3, 2, 1, 0), "R t . .", -1, 0, 99,
            ".SS.", 0, 0);
        add("a ban with no match left in the season", usual, ". Y Y Y", -1, 0, 99, "....", 1,
            yellows);
        add("a red in the last match but one", Rules(3, 3, 1, 0), ". . R .", -1, 0, 99, "...S", 2,
            red);
        add("a second yellow in the last match", usual, ". YYR", -1, 0, 99, "..", 1, second);
        add("yellow cards ban nobody with 0", Rules(0, 1, 1, 0), "Y Y Y Y Y Y .", -1, 0, 99,
            ".......", 0, 0);
        add("a ban by hand after match 2's day", usual, ". . . . .", 1, 2, 99, "..SS.", 0, 0);
        add("a ban by hand after the last result", usual, ". . .", 2, 3, 99, "...", 3, byHand);
        add("a ban by hand added to a red", usual, "R . . .", 0, 1, 99, ".SS.", 0, 0);
        // The table's filter (three rounds): the fourth match neither earns
        // nor serves, so the third yellow's ban is still owed.
        add("under the filter", usual, "Y Y Y . .", -1, 0, 3, ".....", 1, yellows);
    }
    void suspendsInTheTeamsNextResultsNeverInTheMatchThatEarnedIt() {
        QFETCH(DisciplineRules, rules);
        QFETCH(QString, season);
        QFETCH(int, banAfterMatch);
        QFETCH(int, banMatches);
        QFETCH(int, maxRound);
        QFETCH(QString, served);
        QFETCH(int, left);
        QFETCH(int, cause);
        Season s = SeasonOf(season);
        s.league.Rules.discipline = rules;
        s.league.MaxTur = static_cast<uint8_t>(maxRound);
        if (banAfterMatch >= 0)
            s.league.People.bans.push_back(
                Ban{7, static_cast<uint8_t>(banMatches),
                    s.league.Results[s.slotOf[static_cast<size_t>(banAfterMatch)]].date,
                    QStringLiteral("Решение КДК")});
        // Петров of Бета has cards of his own; they are no one else's.
        s.league.People.events.push_back(E(s.slotOf[0], 8, EventKind::Red));
        QCOMPARE(Served(s), served);
        const std::vector<SuspensionRow> rows = Suspensions(s.league);
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [](const SuspensionRow& row) { return row.player == 7; });
        QCOMPARE(it == rows.end() ? 0 : it->matchesLeft, left);
        if (left > 0) {
            QCOMPARE(static_cast<int>(it->cause), cause);
            QCOMPARE(it->reason, cause == static_cast<int>(BanCause::ByHand)
                                     ? QStringLiteral("Решение КДК")
                                     : QString());
        }
    }

    // The list: by team name then name, every ban of a player added up.
    void listsWhoIsOutByTeamThenNameWithEveryBanAddedUp() {
        Season s = SeasonOf(QStringLiteral(". Y Y R"));
        League& league = s.league;
        league.People.squad.push_back(P(9, 1, "Аверин"));
        league.People.events.push_back(E(s.slotOf[3], 8, EventKind::Red));
        league.People.events.push_back(E(s.slotOf[3], 9, EventKind::Red));
        league.People.events.push_back(E(s.slotOf[2], 9, EventKind::Yellow));
        league.People.bans.push_back(Ban{9, 2, league.Results[s.slotOf[3]].date + 1, {}});
        const std::vector<SuspensionRow> rows = Suspensions(league);
        // Аверин: a red in match 4 and a ban by hand of two after it;
        // Иванов: the red of match 4 (two yellows before it, no third);
        // Петров of Бета: a red in match 4, Альфа's with Бета.
        QCOMPARE(rows.size(), size_t{3});
        QCOMPARE(rows[0], (SuspensionRow{9, 3, BanCause::Red, {}}));
        QCOMPARE(rows[1], (SuspensionRow{7, 1, BanCause::Red, {}}));
        QCOMPARE(rows[2], (SuspensionRow{8, 1, BanCause::Red, {}}));
        QVERIFY(Suspensions(ThreeRounds()).empty());
    }

    // After a red of two matches in the last result (day 14): the fixture of
    // that day is the result itself; the next two of Альфа's fixtures by
    // date (slots 3 and 4, entered out of date order) are missed, the third
    // (slot 2) is not; a ban by hand dated on the day of the first of them
    // counts from the second and adds the third.
    void countsDownABanOverTheFixturesAfterTheLastResult() {
        Season s = SeasonOf(QStringLiteral(". . R"));
        League& league = s.league;
        league.Rules.discipline = Rules(3, 2, 1, 0);
        const auto fixture = [](int day, int dom, int gos) { return Result(day, 0, dom, gos); };
        league.Calendar[1] = fixture(14, 1, 4);
        league.Calendar[2] = fixture(35, 1, 3);
        league.Calendar[3] = fixture(21, 2, 1);
        league.Calendar[4] = fixture(28, 4, 1);
        league.Calendar[5] = fixture(21, 3, 4);
        league.Calendar[6] = fixture(42, 1, 2);
        QString missed;
        for (int k = 1; k <= 6; ++k)
            missed += SuspendedForFixture(league, 1, k) == std::vector<uint16_t>{7} ? u'S' : u'.';
        QCOMPARE(missed, QStringLiteral("..SS.."));
        league.People.bans.push_back(Ban{7, 1, 40000 + 21, {}});
        missed.clear();
        for (int k = 1; k <= 6; ++k)
            missed += SuspendedForFixture(league, 1, k) == std::vector<uint16_t>{7} ? u'S' : u'.';
        QCOMPARE(missed, QStringLiteral(".SSS.."));
        // Not Альфа's fixture; not a team of the fixture.
        QVERIFY(SuspendedForFixture(league, 3, 5).empty());
        QVERIFY(SuspendedForFixture(league, 2, 2).empty());
    }
};

QTEST_APPLESS_MAIN(TestDiscipline)
#include "tst_discipline.moc"
