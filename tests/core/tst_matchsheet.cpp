// SPDX-License-Identifier: GPL-3.0-or-later
// The match sheet's rules: the quick line as secretaries write it and what it
// refuses, a written name matched to a side's squad, the goals counted
// against the score, and a result's events replaced as one change.

#include <QtTest>
#include <vector>

#include "league/MatchSheet.h"

using namespace tabloved;

namespace {

using Entries = std::vector<SheetEntry>;

SheetEntry E(int minute, const char* name, EventKind kind = EventKind::Goal, bool second = false) {
    return SheetEntry{static_cast<uint8_t>(minute), QString::fromUtf8(name), kind, second};
}

Player P(int id, int team, const char* name) {
    return Player{static_cast<uint16_t>(id), static_cast<uint8_t>(team), 0,
                  QString::fromUtf8(name)};
}

MatchEvent Ev(int result, int player, EventKind kind, int minute = 0) {
    return MatchEvent{static_cast<uint16_t>(result), static_cast<uint16_t>(player), kind,
                      static_cast<uint8_t>(minute)};
}

// Two teams, 1 at home to 2 in slot 1 (3:1), and a third team's player.
League TwoSides() {
    League league;
    league.TeamCount = 3;
    league.TeamsAdded = 3;
    for (int k = 1; k <= 3; ++k) {
        league.Teams[k].name = QStringLiteral("Команда %1").arg(k);
        league.Teams[k].place = static_cast<uint8_t>(k);
    }
    league.Results[1] = TMatch{1, 2, 3, 1, 45000, 1};
    league.Results[2] = TMatch{2, 3, 0, 0, 45007, 2};
    league.People.squad = {P(1, 1, "Иванов"), P(2, 1, "Петров"), P(3, 2, "Сидоров"),
                           P(4, 2, "Кузнецов"), P(5, 3, "Орлов")};
    return league;
}

}  // namespace

class TestMatchSheet : public QObject {
    Q_OBJECT

private slots:
    void readsTheFormsSecretariesWrite_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Entries>("entries");
        const auto G = EventKind::Goal, P = EventKind::Penalty, A = EventKind::OwnGoal,
                   Y = EventKind::Yellow, R = EventKind::Red;
        QTest::newRow("the example")
            << QStringLiteral(
                   "12 Иванов, 67 Петров (пен.), 80 Сидоров (авт.), ЖК 30 Кузнецов, КК "
                   "88 Орлов")
            << Entries{E(12, "Иванов"), E(67, "Петров", P), E(80, "Сидоров", A),
                       E(30, "Кузнецов", Y), E(88, "Орлов", R)};
        QTest::newRow("blank") << QStringLiteral("  ") << Entries{};
        QTest::newRow("no minutes, empty pieces, semicolons")
            << QStringLiteral("Иванов,, Петров ;Сидоров,")
            << Entries{E(0, "Иванов"), E(0, "Петров"), E(0, "Сидоров")};
        QTest::newRow("minute marks")
            << QStringLiteral("12' Иванов, 13’ Петров, 14 мин. Сидоров, 15мин Орлов")
            << Entries{E(12, "Иванов"), E(13, "Петров"), E(14, "Сидоров"), E(15, "Орлов")};
        QTest::newRow("added time is added") << QStringLiteral("45+2 Иванов, 90 + 4 Петров")
                                             << Entries{E(47, "Иванов"), E(94, "Петров")};
        QTest::newRow("the penalty's marks")
            << QStringLiteral(
                   "1 А (пен.), 2 Б (пен), 3 В (п), 4 Г (П.), 5 Д пен., 6 Е п, 7 Ж "
                   "пен, 8 З(пенальти)")
            << Entries{E(1, "А", P), E(2, "Б", P), E(3, "В", P), E(4, "Г", P),
                       E(5, "Д", P), E(6, "Е", P), E(7, "Ж", P), E(8, "З", P)};
        QTest::newRow("the own goal's marks")
            << QStringLiteral("1 А (авт.), 2 Б авт., 3 В (АВТ), 4 Г автогол")
            << Entries{E(1, "А", A), E(2, "Б", A), E(3, "В", A), E(4, "Г", A)};
        QTest::newRow("an initial stays a name") << QStringLiteral("10 Иванов П., 20 П. Петров")
                                                 << Entries{E(10, "Иванов П."), E(20, "П. Петров")};
        QTest::newRow("cards before or after the minute, in any case")
            << QStringLiteral("ЖК 30 Кузнецов, 31 ЖК Орлов, жк Сидоров, кк88 Петров, 40 КК Иванов")
            << Entries{E(30, "Кузнецов", Y), E(31, "Орлов", Y), E(0, "Сидоров", Y),
                       E(88, "Петров", R), E(40, "Иванов", R)};
        QTest::newRow("cards after the name") << QStringLiteral("30 Кузнецов (ЖК), 88 Орлов КК")
                                              << Entries{E(30, "Кузнецов", Y), E(88, "Орлов", R)};
        QTest::newRow("a second yellow")
            << QStringLiteral("ЖК 30 Орлов, 2ЖК 70 Орлов, 2 ЖК 80 Иванов")
            << Entries{E(30, "Орлов", Y), E(70, "Орлов", Y, true), E(80, "Иванов", Y, true)};
        QTest::newRow("blanks collapsed, ё and hyphens kept")
            << QStringLiteral("  5   Семёнов-Тян-Шанский  ,  9  д'Артаньян ")
            << Entries{E(5, "Семёнов-Тян-Шанский"), E(9, "д'Артаньян")};
        QTest::newRow("the last minute")
            << QStringLiteral("130 Иванов") << Entries{E(130, "Иванов", G)};
    }
    void readsTheFormsSecretariesWrite() {
        QFETCH(QString, line);
        QFETCH(Entries, entries);
        const SheetLine read = ReadSheetLine(line);
        QCOMPARE(read.fault, QString());
        QCOMPARE(read.entries, entries);
        // Written back, the entries read the same.
        QCOMPARE(ReadSheetLine(SheetLineText(read.entries)).entries, entries);
    }

    void refusesWhatItCannotReadNamingThePiece_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("minute alone")
            << QStringLiteral("12 Иванов, 67")
            << QStringLiteral("Не понятна запись «67»: нет имени игрока.");
        QTest::newRow("card alone")
            << QStringLiteral("ЖК 30")
            << QStringLiteral("Не понятна запись «ЖК 30»: нет имени игрока.");
        QTest::newRow("minute 0") << QStringLiteral("0 Иванов")
                                  << QStringLiteral(
                                         "Не понятна запись «0 Иванов»: минута 0 не от 1 до 130.");
        QTest::newRow("minute 131")
            << QStringLiteral("131' Иванов")
            << QStringLiteral("Не понятна запись «131' Иванов»: минута 131' не от 1 до 130.");
        QTest::newRow("added time past 130")
            << QStringLiteral("120+11 Иванов")
            << QStringLiteral("Не понятна запись «120+11 Иванов»: минута 120+11 не от 1 до 130.");
        QTest::newRow("a huge minute")
            << QStringLiteral("99999999999 Иванов")
            << QStringLiteral(
                   "Не понятна запись «99999999999 Иванов»: минута 99999999999 не от 1 до 130.");
        QTest::newRow("minute after the name")
            << QStringLiteral("Иванов 12")
            << QStringLiteral(
                   "Не понятна запись «Иванов 12»: цифры в имени игрока (минута "
                   "пишется перед именем).");
        QTest::newRow("unknown mark")
            << QStringLiteral("12 Иванов (гол)")
            << QStringLiteral("Не понятна запись «12 Иванов (гол)»: неизвестная пометка «(гол)».");
        QTest::newRow("a card and a goal")
            << QStringLiteral("ЖК 12 Иванов (пен.)")
            << QStringLiteral(
                   "Не понятна запись «ЖК 12 Иванов (пен.)»: две пометки в одной записи.");
        QTest::newRow("a sign in the name")
            << QStringLiteral("12 Иванов/Петров")
            << QStringLiteral("Не понятна запись «12 Иванов/Петров»: знак «/» в имени игрока.");
        QTest::newRow("a sign before the name")
            << QStringLiteral("1 ’ ’ Петров")
            << QStringLiteral("Не понятна запись «1 ’ ’ Петров»: знак «’» в начале имени игрока.");
        QTest::newRow("a mark inside the name")
            << QStringLiteral("12 Иванов п (ЖК)")
            << QStringLiteral("Не понятна запись «12 Иванов п (ЖК)»: пометка «п» в имени игрока.");
        QTest::newRow("a card inside the name")
            << QStringLiteral("Нов жк Петров")
            << QStringLiteral("Не понятна запись «Нов жк Петров»: пометка «жк» в имени игрока.");
        QTest::newRow("a minute's word first")
            << QStringLiteral("мин Петров")
            << QStringLiteral("Не понятна запись «мин Петров»: пометка «мин» в имени игрока.");
        QTest::newRow("an open parenthesis")
            << QStringLiteral("12 Иванов (пен.")
            << QStringLiteral("Не понятна запись «12 Иванов (пен.»: знак «(» в имени игрока.");
        QTest::newRow("a name too long")
            << QStringLiteral("1 ") + QString(51, u'я')
            << QStringLiteral("Не понятна запись «1 %1»: имя игрока длиннее 50 символов.")
                   .arg(QString(51, u'я'));
    }
    void refusesWhatItCannotReadNamingThePiece() {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        const SheetLine read = ReadSheetLine(line);
        QCOMPARE(read.fault, fault);
        QVERIFY(read.entries.empty());
    }

    void offersTheLikelyPlayerBeforeAddingOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("found");
        QTest::addColumn<std::vector<uint16_t>>("players");
        const int exact = int(NameFound::Exact), likely = int(NameFound::Likely),
                  none = int(NameFound::None);
        using Ids = std::vector<uint16_t>;
        QTest::newRow("exact") << QStringLiteral("Семёнов") << exact << Ids{1};
        QTest::newRow("exact, blanks aside") << QStringLiteral(" Семёнов ") << exact << Ids{1};
        QTest::newRow("ё written е") << QStringLiteral("Семенов") << likely << Ids{1};
        QTest::newRow("case") << QStringLiteral("СЕМЁНОВ") << likely << Ids{1};
        QTest::newRow("a letter changed") << QStringLiteral("Семёнав") << likely << Ids{1};
        QTest::newRow("a letter missing") << QStringLiteral("Сёмнов") << likely << Ids{1};
        QTest::newRow("a letter more") << QStringLiteral("Семёновв") << likely << Ids{1};
        QTest::newRow("the likeliest first") << QStringLiteral("Попов") << likely << Ids{3, 2};
        QTest::newRow("one word of the full name") << QStringLiteral("Жуков") << likely << Ids{4};
        QTest::newRow("two letters away") << QStringLiteral("Симинов") << none << Ids{};
        QTest::newRow("the other side's player") << QStringLiteral("Орлов") << none << Ids{};
    }
    void offersTheLikelyPlayerBeforeAddingOne() {
        QFETCH(QString, name);
        QFETCH(int, found);
        QFETCH(std::vector<uint16_t>, players);
        Players people;
        people.squad = {P(1, 1, "Семёнов"), P(2, 1, "Попова"), P(3, 1, "попов"),
                        P(4, 1, "Жуков Андрей"), P(5, 2, "Орлов")};
        const NameMatch match = MatchPlayerName(people, 1, name);
        QCOMPARE(int(match.found), found);
        QCOMPARE(match.players, players);
    }

    void countsOneLetterApartBothWays() {
        const QString pairs[][2] = {{"а", ""},      {"", "а"},      {"аб", "ба"},
                                    {"абв", "абв"}, {"абв", "аб"},  {"абв", "бв"},
                                    {"абв", "агв"}, {"абв", "авб"}, {"абвг", "аб"}};
        const bool apart[] = {true, true, false, false, true, true, true, false, false};
        for (size_t i = 0; i < std::size(pairs); ++i) {
            QCOMPARE(OneLetterApart(pairs[i][0], pairs[i][1]), apart[i]);
            QCOMPARE(OneLetterApart(pairs[i][1], pairs[i][0]), apart[i]);
        }
    }

    void anAddedPlayerTakesTheNextId() {
        League league = TwoSides();
        league.People.squad.erase(league.People.squad.begin());  // ids are never reused
        const uint16_t id = AddSheetPlayer(league.People, 2, QStringLiteral("  Новиков   Иван "));
        QCOMPARE(id, uint16_t(6));
        QCOMPARE(league.People.squad.back(), P(6, 2, "Новиков Иван"));
    }

    void countsEachSidesGoalsOwnGoalsForTheOther_data() {
        QTest::addColumn<std::vector<MatchEvent>>("events");
        QTest::addColumn<QString>("note");
        using G = std::vector<MatchEvent>;
        const auto Goal = EventKind::Goal, Pen = EventKind::Penalty, Own = EventKind::OwnGoal,
                   Yel = EventKind::Yellow;
        QTest::newRow("all known")
            << G{Ev(1, 1, Goal), Ev(1, 2, Pen), Ev(1, 3, Own), Ev(1, 4, Goal)} << QString();
        QTest::newRow("none known")
            << G{} << QStringLiteral("Голы хозяев: 0 из 3\nГолы гостей: 0 из 1");
        QTest::newRow("a scorer missing")
            << G{Ev(1, 1, Goal), Ev(1, 2, Pen), Ev(1, 4, Goal), Ev(1, 1, Yel)}
            << QStringLiteral("Голы хозяев: 2 из 3");
        QTest::newRow("an own goal counts for the other side")
            << G{Ev(1, 1, Goal), Ev(1, 2, Goal), Ev(1, 1, Own), Ev(1, 4, Goal)}
            << QStringLiteral("Голы хозяев: 2 из 3\nГолы гостей: 2 из 1");
    }
    void countsEachSidesGoalsOwnGoalsForTheOther() {
        QFETCH(std::vector<MatchEvent>, events);
        QFETCH(QString, note);
        const League league = TwoSides();
        QCOMPARE(GoalsCountNote(league.People, league.Results[1], events), note);
        TMatch walkover = league.Results[1];
        walkover.tech = TechMark::HomeWin;
        QCOMPARE(GoalsCountNote(league.People, walkover, events), QString());
    }

    void marksASecondYellowOfOnePlayer() {
        const auto Yel = EventKind::Yellow;
        const std::vector<MatchEvent> events = {Ev(1, 1, Yel, 10), Ev(1, 2, Yel, 20),
                                                Ev(1, 1, EventKind::Red, 30), Ev(1, 1, Yel, 70),
                                                Ev(1, 2, EventKind::Goal)};
        const bool second[] = {false, false, false, true, false};
        for (size_t i = 0; i < events.size(); ++i) QCOMPARE(IsSecondYellow(events, i), second[i]);
    }

    void aSecondYellowAloneBringsTheFirst() {
        const auto Yel = EventKind::Yellow, Red = EventKind::Red;
        const Entries entries = {E(70, "Орлов", Yel, true), E(30, "Иванов", Yel),
                                 E(80, "Иванов", Yel, true)};
        const std::vector<MatchEvent> events = {Ev(4, 5, Yel, 0),  Ev(4, 5, Yel, 70),
                                                Ev(4, 5, Red, 70), Ev(4, 1, Yel, 30),
                                                Ev(4, 1, Yel, 80), Ev(4, 1, Red, 80)};
        QCOMPARE(EntriesToEvents(entries, {5, 1, 1}, 4), events);
    }

    // A sheet never holds a second yellow card without its red: the red
    // follows it in its minute, unless the line writes the player's red.
    void aSecondYellowBringsItsRed_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::vector<MatchEvent>>("events");
        const auto Y = EventKind::Yellow, R = EventKind::Red, G = EventKind::Goal;
        using V = std::vector<MatchEvent>;
        QTest::newRow("«2ЖК»") << QStringLiteral("ЖК 30 Иванов, 2ЖК 70 Иванов")
                               << V{Ev(1, 1, Y, 30), Ev(1, 1, Y, 70), Ev(1, 1, R, 70)};
        QTest::newRow("«ЖК» twice")
            << QStringLiteral("ЖК 30 Иванов, 10 Петров, ЖК 70 Иванов")
            << V{Ev(1, 1, Y, 30), Ev(1, 2, G, 10), Ev(1, 1, Y, 70), Ev(1, 1, R, 70)};
        QTest::newRow("«2ЖК» without a minute")
            << QStringLiteral("2ЖК Иванов") << V{Ev(1, 1, Y, 0), Ev(1, 1, Y, 0), Ev(1, 1, R, 0)};
        QTest::newRow("the red written after")
            << QStringLiteral("ЖК 30 Иванов, 2ЖК 70 Иванов, КК 71 Иванов")
            << V{Ev(1, 1, Y, 30), Ev(1, 1, Y, 70), Ev(1, 1, R, 71)};
        QTest::newRow("the red written before")
            << QStringLiteral("КК 71 Иванов, ЖК 30 Иванов, ЖК 70 Иванов")
            << V{Ev(1, 1, R, 71), Ev(1, 1, Y, 30), Ev(1, 1, Y, 70)};
        QTest::newRow("another player's red")
            << QStringLiteral("КК 20 Петров, ЖК 30 Иванов, 2ЖК 70 Иванов")
            << V{Ev(1, 2, R, 20), Ev(1, 1, Y, 30), Ev(1, 1, Y, 70), Ev(1, 1, R, 70)};
        QTest::newRow("two players' first yellows")
            << QStringLiteral("ЖК 30 Иванов, ЖК 70 Петров") << V{Ev(1, 1, Y, 30), Ev(1, 2, Y, 70)};
    }
    void aSecondYellowBringsItsRed() {
        QFETCH(QString, line);
        QFETCH(std::vector<MatchEvent>, events);
        const SheetLine read = ReadSheetLine(line);
        QCOMPARE(read.fault, QString());
        std::vector<uint16_t> players;
        for (const SheetEntry& entry : read.entries)
            players.push_back(entry.name == QStringLiteral("Иванов") ? 1 : 2);
        QCOMPARE(EntriesToEvents(read.entries, players, 1), events);
        // Written back and read again, the line brings the same events.
        std::vector<SheetEntry> written;
        for (size_t i = 0; i < events.size(); ++i)
            written.push_back(
                {events[i].minute,
                 events[i].player == 1 ? QStringLiteral("Иванов") : QStringLiteral("Петров"),
                 events[i].kind, IsSecondYellow(events, i)});
        const SheetLine again = ReadSheetLine(SheetLineText(written));
        std::vector<uint16_t> againPlayers;
        for (const SheetEntry& entry : again.entries)
            againPlayers.push_back(entry.name == QStringLiteral("Иванов") ? 1 : 2);
        QCOMPARE(EntriesToEvents(again.entries, againPlayers, 1), events);
    }

    void checksTheEventsOfAResult_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<std::vector<MatchEvent>>("events");
        QTest::addColumn<QString>("fault");
        using G = std::vector<MatchEvent>;
        const auto Goal = EventKind::Goal;
        QTest::newRow("both sides, minutes 0 and 130")
            << 1 << G{Ev(1, 1, Goal, 0), Ev(1, 3, Goal, 130)} << QString();
        QTest::newRow("minute 131") << 1 << G{Ev(1, 1, Goal, 131)}
                                    << QStringLiteral("Минута 131: минута матча от 1 до 130.");
        QTest::newRow("a player of neither side")
            << 1 << G{Ev(1, 5, Goal)}
            << QStringLiteral("Игрок «Орлов» не играет ни за одну из команд матча.");
        QTest::newRow("no such player")
            << 1 << G{Ev(1, 9, Goal)} << QStringLiteral("Игрока 9 нет в составах.");
        QTest::newRow("an empty slot") << 3 << G{} << QStringLiteral("Результата 3 нет.");
    }
    void checksTheEventsOfAResult() {
        QFETCH(int, slot);
        QFETCH(std::vector<MatchEvent>, events);
        QFETCH(QString, fault);
        QCOMPARE(CheckResultEvents(TwoSides(), slot, events), fault);
    }

    void replacesAResultsEventsWhereTheyStood() {
        Players people = TwoSides().People;
        const auto Goal = EventKind::Goal, Yel = EventKind::Yellow;
        people.events = {Ev(2, 3, Goal), Ev(1, 1, Goal, 5), Ev(2, 5, Yel), Ev(1, 3, Yel)};
        QVERIFY(ReplaceResultEvents(people, 1, {Ev(0, 2, Goal, 7), Ev(9, 4, Goal)}));
        QCOMPARE(people.events, (std::vector<MatchEvent>{Ev(2, 3, Goal), Ev(1, 2, Goal, 7),
                                                         Ev(1, 4, Goal), Ev(2, 5, Yel)}));
        QCOMPARE(EventsOfResult(people, 1),
                 (std::vector<MatchEvent>{Ev(1, 2, Goal, 7), Ev(1, 4, Goal)}));
        QVERIFY(!ReplaceResultEvents(people, 1, EventsOfResult(people, 1)));
        // A result without events gets its first at the end; none removes all.
        QVERIFY(ReplaceResultEvents(people, 3, {Ev(3, 1, Yel)}));
        QCOMPARE(people.events.back(), Ev(3, 1, Yel));
        QVERIFY(ReplaceResultEvents(people, 2, {}));
        QCOMPARE(people.events,
                 (std::vector<MatchEvent>{Ev(1, 2, Goal, 7), Ev(1, 4, Goal), Ev(3, 1, Yel)}));
    }
};

QTEST_GUILESS_MAIN(TestMatchSheet)
#include "tst_matchsheet.moc"
