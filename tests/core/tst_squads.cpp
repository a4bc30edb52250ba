// SPDX-License-Identifier: GPL-3.0-or-later
// The squads and the bans set by hand: what a player and a ban must be, and
// that the changes keep what names a player by his id.

#include <QtTest>

#include "league/DateValue.h"
#include "league/Squads.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// The casts are needed because braces refuse to narrow an int to uint8_t. Here id 0 means a player
// still to be added and number 0 a player without a number.
Player P(uint16_t id, int team, int number, const QString& name) {
    return {id, static_cast<uint8_t>(team), static_cast<uint8_t>(number), name};
}

// Альфа and Бета, a result between them; Иванов of Альфа scored in it and was
// booked, Петров of Альфа has a ban by hand, Бета has an Иванов of its own.
League Squads() {
    // Each call builds a fresh league, so a test may change its copy without touching the next
    // one. Альфа, Бета and Гамма are teams 1, 2 and 3, and Гамма has no players.
    League league = TestLeague({.teams = TeamsNamed({"Альфа", "Бета", "Гамма"}),
                                .entered = true,
                                .results = {Match(QStringLiteral("01.03.2026"), 1, 1, 2, 1, 0)}});
    // Id 3 is left out on purpose of the fixture: a ban row below uses it as a player no longer
    // held. The two players called Иванов can be told apart by id and team.
    league.People.squad = {P(1, 1, 7, "Иванов"), P(2, 1, 0, "Петров"), P(4, 2, 10, "Иванов")};
    // An event names its match first and its player second; a ban, on the next line, names its
    // player first.
    league.People.events = {{1, 1, EventKind::Goal, 12}, {1, 1, EventKind::Yellow, 30}};
    league.People.bans = {{2, 2, StrToDate(QStringLiteral("01.03.2026")), "грубость"}};
    return league;
}

const QString kChooseTeam = QStringLiteral("Выберите команду");
const QString kChoosePlayer = QStringLiteral("Выберите игрока");
const QString kNoName = QStringLiteral("Введите имя игрока");
const QString kComma = QStringLiteral("Имя игрока не должно содержать запятых");
const QString kControls = QStringLiteral("Имя игрока не должно содержать управляющих знаков");
const QString kNumber = QStringLiteral("Номер игрока — от 1 до 99 или без номера");
const QString kLong = QStringLiteral("Имя игрока длиннее 50 знаков");
// The message gives the name as the squad holds it: a row below types " иВАНОВ " and still expects
// «Иванов».
const QString kIvanovInAlpha = QStringLiteral("Игрок «Иванов» уже есть в составе команды «Альфа»");

}  // namespace

// QTest carries column values through the meta-type system, so Player has to be known to it. The
// macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Player)

class TestSquads : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the date setup is done before
    // Squads() parses its first date.
    void initTestCase() { UseRussianDates(); }

    // An empty message means the player is accepted. Rows with id 0 check an addition, rows with
    // another id a change of a held player.
    void aPlayerIsCheckedAsATeamsNameIs_data() {
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("message");
        // The limit counts characters, not bytes: in UTF-8 these 50 letters would take 100 bytes.
        const QString fifty(50, u'Щ');
        // clang-format off
        QTest::newRow("new, numbered")              << P(0, 2, 7, "Петров")          << QString();
        QTest::newRow("new, no number")             << P(0, 2, 0, "Петров")          << QString();
        QTest::newRow("number 99")                  << P(0, 2, 99, "Петров")         << QString();
        QTest::newRow("number 100")                 << P(0, 2, 100, "Петров")        << kNumber;
        QTest::newRow("50 characters")              << P(0, 2, 1, fifty)             << QString();
        QTest::newRow("51 characters")              << P(0, 2, 1, fifty + u'Щ')      << kLong;
        // The raw text is 2 + 50 + 1 = 53 characters long, so the length has to be taken after
        // trimming.
        QTest::newRow("spaces around are not kept") << P(0, 2, 1, "  " + fifty + " ") << QString();
        QTest::newRow("empty")                      << P(0, 2, 1, "")                << kNoName;
        QTest::newRow("blank")                      << P(0, 2, 1, "   ")             << kNoName;
        QTest::newRow("comma")                      << P(0, 2, 1, "Иванов, И.")      << kComma;
        // The tab stands inside the name, because trimming would remove one at either end before
        // the check.
        QTest::newRow("tab")                        << P(0, 2, 1, "Иванов\tИ.")      << kControls;
        QTest::newRow("line break")                 << P(0, 2, 1, "Иванов\nИ.")      << kControls;
        QTest::newRow("no team")                    << P(0, 0, 1, "Петров")          << kChooseTeam;
        // The league has three teams, which makes 4 the first number past it.
        QTest::newRow("team past the league")       << P(0, 4, 1, "Петров")          << kChooseTeam;
        // The number 9 is free in the team; the name alone makes the clash.
        QTest::newRow("same name in the team")      << P(0, 1, 9, "Иванов")          << kIvanovInAlpha;
        QTest::newRow("case and spaces aside")      << P(0, 1, 9, " иВАНОВ ")        << kIvanovInAlpha;
        QTest::newRow("same name, other team")      << P(0, 3, 9, "Иванов")          << QString();
        // The player's own entry has to be left out of the search for duplicates, or changing his
        // number or the case of his name would be refused.
        QTest::newRow("renamed to his own name")    << P(1, 1, 8, "ИВАНОВ")          << QString();
        QTest::newRow("renamed to another's")       << P(2, 1, 0, "Иванов")          << kIvanovInAlpha;
        QTest::newRow("changed, unknown id")        << P(9, 1, 0, "Сидоров")         << kChoosePlayer;
        // Id 1 exists, but in team 1. A change must match a held player by id and team together,
        // so this gets the same answer as an unknown id.
        QTest::newRow("changed into another team")  << P(1, 2, 7, "Сидоров")         << kChoosePlayer;
        // clang-format on
    }
    void aPlayerIsCheckedAsATeamsNameIs() {
        QFETCH(Player, player);
        QFETCH(QString, message);
        QCOMPARE(CheckPlayer(Squads(), player), message);
    }

    void aLeagueOutOfIdsTakesNoNewPlayer() {
        League league = Squads();
        // 65535 is the largest uint16_t, and one more would wrap to 0, the id of a player not yet
        // added. The squads hold four players here, so what counts is the highest id and not how
        // many are in use.
        league.People.squad.push_back(P(65535, 3, 1, "Последний"));
        QCOMPARE(CheckPlayer(league, P(0, 3, 2, "Ещё один")),
                 QStringLiteral("Больше игроков в лиге не помещается"));
        // A known player is still changed.
        QCOMPARE(CheckPlayer(league, P(65535, 3, 5, "Последний")), QString());
    }

    // Ids are never given again: a removed player's id is not the next one's,
    // so no event or ban can come to name someone else.
    void aNewPlayerGetsAnIdNeverGivenBefore() {
        League league = Squads();
        RemovePlayer(league.People, 4);
        // With 4 removed, ids 1 and 2 are left, so the next player gets 3, one above the highest
        // held.
        QCOMPARE(AddPlayer(league.People, P(0, 2, 5, "  Сидоров ")), uint16_t{3});
        // The new player goes to the end of the squad, with his name trimmed and the id 0 he came
        // with replaced.
        QCOMPARE(league.People.squad.back(), P(3, 2, 5, "Сидоров"));
        QCOMPARE(AddPlayer(league.People, P(0, 2, 0, "Орлов")), uint16_t{4});
    }

    void renamingAndRenumberingKeepEveryEventAndBan() {
        League league = Squads();
        // A copy of all the players' data, taken before the changes, so that the lists can be
        // compared whole afterwards.
        const Players before = league.People;
        ChangePlayer(league.People, P(1, 1, 9, " Иванов-Сидоров "));
        ChangePlayer(league.People, P(2, 1, 3, "Петров"));
        QCOMPARE(league.People.squad[0], P(1, 1, 9, "Иванов-Сидоров"));
        QCOMPARE(league.People.squad[1], P(2, 1, 3, "Петров"));
        // Events and bans refer to a player by id, so a new name or number leaves both lists equal
        // to the copy.
        QCOMPARE(league.People.events, before.events);
        QCOMPARE(league.People.bans, before.bans);
        // The team is his for good: a change names no other.
        ChangePlayer(league.People, P(4, 3, 11, "Иванов"));
        // The call passes team 3 and number 11: the number is taken, while the team stays 2.
        QCOMPARE(league.People.squad[2], P(4, 2, 11, "Иванов"));
    }

    // The message counts in Russian, where the noun has three forms: 1 событие, 2 события, 5
    // событий. The last digit picks the form, except that 11 takes the form of 5 although it ends
    // in 1.
    void aPlayerWithEventsOrBansIsNotRemoved_data() {
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("bans");
        QTest::addColumn<QString>("message");
        const QString e = QStringLiteral("У игрока %1: сначала удалите их из протоколов");
        const QString b =
            QStringLiteral("У игрока %1: сначала удалите их в «Правка» → «Дисквалификация…»");
        // clang-format off
        QTest::newRow("nothing")          << 0  << 0 << QString();
        QTest::newRow("1 event")          << 1  << 0 << e.arg("1 событие");
        QTest::newRow("2 events")         << 2  << 0 << e.arg("2 события");
        QTest::newRow("5 events")         << 5  << 0 << e.arg("5 событий");
        QTest::newRow("11 events")        << 11 << 0 << e.arg("11 событий");
        // 21 ends in 1 and is not 11, so it goes back to the singular.
        QTest::newRow("21 events")        << 21 << 0 << e.arg("21 событие");
        // When a player has both, the events are reported and the ban is not mentioned yet.
        QTest::newRow("events then bans") << 3  << 1 << e.arg("3 события");
        QTest::newRow("1 ban")            << 0  << 1 << b.arg("1 дисквалификация");
        QTest::newRow("3 bans")           << 0  << 3 << b.arg("3 дисквалификации");
        QTest::newRow("5 bans")           << 0  << 5 << b.arg("5 дисквалификаций");
        // clang-format on
    }
    void aPlayerWithEventsOrBansIsNotRemoved() {
        QFETCH(int, events);
        QFETCH(int, bans);
        QFETCH(QString, message);
        League league = Squads();
        Players& people = league.People;
        // The fixture already gives player 1 two events; they are cleared so that the counts in
        // the message are exactly those of the row.
        people.events.clear();
        people.bans.clear();
        // Another player's events and bans are not his.
        people.events.push_back({1, 4, EventKind::Red, 80});
        // Player 4 gets one event and one ban. Were they counted for player 1, the row "nothing"
        // would get a message.
        people.bans.push_back({4, 1, 0, "неявка"});
        for (int i = 0; i < events; ++i) people.events.push_back({1, 1, EventKind::Goal, 0});
        for (int i = 0; i < bans; ++i) people.bans.push_back({1, 1, 0, "неявка"});
        QCOMPARE(CheckRemovePlayer(people, 1), message);
    }

    void removingAPlayerLeavesTheOthers() {
        League league = Squads();
        RemovePlayer(league.People, 4);
        // Removal goes by id: the Иванов of Бета is gone, his namesake in Альфа stays, and the
        // order of the rest is kept.
        QCOMPARE(league.People.squad,
                 (std::vector<Player>{P(1, 1, 7, "Иванов"), P(2, 1, 0, "Петров")}));
    }

    // Numbered players by number, then those without one; level ones by name.
    void aSquadIsListedByNumberThenName() {
        Players people;
        // For team 1 the order is Юрьев 2, Антонов 10, Борисов 10, then андреев and Яковлев
        // without numbers. By character code a small «а» comes after «Я», so names have to be
        // compared with case aside to put андреев first. Чужой is in team 2 and is left out.
        people.squad = {P(1, 1, 0, "Яковлев"), P(2, 1, 10, "Борисов"), P(3, 2, 1, "Чужой"),
                        P(4, 1, 2, "Юрьев"),   P(5, 1, 0, "андреев"),  P(6, 1, 10, "Антонов")};
        QCOMPARE(TeamSquad(people, 1), (std::vector<uint16_t>{4, 6, 2, 5, 1}));
        QCOMPARE(TeamSquad(people, 3), std::vector<uint16_t>{});
        // A player without a number is shown by his name alone, not with a 0 in front.
        QCOMPARE(PlayerCaption(people.squad[0]), QStringLiteral("Яковлев"));
        QCOMPARE(PlayerCaption(people.squad[1]), QStringLiteral("10 Борисов"));
    }

    // The player and the matches are plain ints here and are narrowed when the ban is built. An
    // empty message means the ban is accepted.
    void aBanNeedsAPlayerMatchesAndAReason_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("matches");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        const QString matches =
            QStringLiteral("Дисквалифицировать можно на срок от 1 до 99 матчей");
        const QString noReason = QStringLiteral("Укажите причину дисквалификации");
        // clang-format off
        QTest::newRow("fine")                 << 1 << 1  << "удаление"          << QString();
        QTest::newRow("99 matches")           << 4 << 99 << "драка"             << QString();
        // A comma is refused in a player's name but allowed in a reason.
        QTest::newRow("a comma in a reason")  << 4 << 2  << "драка, оскорбления" << QString();
        QTest::newRow("50 characters")        << 4 << 2  << QString(50, u'Ж')   << QString();
        QTest::newRow("51 characters")        << 4 << 2  << QString(51, u'Ж')   << "Причина длиннее 50 знаков";
        QTest::newRow("line break")           << 4 << 2  << "драка\nи ещё"      << "Причина не должна содержать управляющих знаков";
        QTest::newRow("no player")            << 0 << 1  << "удаление"          << kChoosePlayer;
        // Id 3 lies between held ids but belongs to nobody in Squads(), so being in range is not
        // enough.
        QTest::newRow("removed player")       << 3 << 1  << "удаление"          << kChoosePlayer;
        QTest::newRow("0 matches")            << 1 << 0  << "удаление"          << matches;
        QTest::newRow("100 matches")          << 1 << 100 << "удаление"         << matches;
        QTest::newRow("no reason")            << 1 << 1  << ""                  << noReason;
        QTest::newRow("blank reason")         << 1 << 1  << "  "                << noReason;
        // clang-format on
    }
    void aBanNeedsAPlayerMatchesAndAReason() {
        QFETCH(int, player);
        QFETCH(int, matches);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        // The date is the same in all the rows, so none of the expected messages depends on it.
        const Ban ban{static_cast<uint16_t>(player), static_cast<uint8_t>(matches), 46000, reason};
        QCOMPARE(CheckBan(Squads(), ban), message);
    }

    void bansAreAddedRemovedAndListed() {
        League league = Squads();
        // The ban is added at the end of the list, and its reason is trimmed: the caption below
        // shows «неявка» without the spaces.
        AddBan(league.People, {4, 1, StrToDate(QStringLiteral("12.03.2026")), " неявка "});
        AddBan(league.People, {1, 5, StrToDate(QStringLiteral("13.03.2026")), "драка"});
        QCOMPARE(league.People.bans.size(), size_t{3});
        // A caption starts with the number if the player has one, and the noun follows the count:
        // 2 матча, 1 матч, 5 матчей.
        QCOMPARE(BanCaption(league, league.People.bans[0]),
                 QStringLiteral("Петров (Альфа): 2 матча после 01.03.2026 — грубость"));
        QCOMPARE(BanCaption(league, league.People.bans[1]),
                 QStringLiteral("10 Иванов (Бета): 1 матч после 12.03.2026 — неявка"));
        QCOMPARE(BanCaption(league, league.People.bans[2]),
                 QStringLiteral("7 Иванов (Альфа): 5 матчей после 13.03.2026 — драка"));
        // A ban is removed by its index in the list. Two are left after this call, so the index 5
        // on the next line is past the end and changes nothing.
        RemoveBan(league.People, 0);
        RemoveBan(league.People, 5);
        QCOMPARE(league.People.bans.size(), size_t{2});
        QCOMPARE(league.People.bans[0].player, uint16_t{4});
    }

    // The players are part of the table: a change of them is work to save and
    // a step to undo.
    void aChangeOfThePlayersChangesTheTable() {
        const League league = Squads();
        League changed = league;
        QVERIFY(SameTable(league, changed));
        // Only the number changes, from 7 to 8, and that is enough to make the tables differ.
        ChangePlayer(changed.People, P(1, 1, 8, "Иванов"));
        QVERIFY(!SameTable(league, changed));
        // Back to the original first, so that the next difference comes from the ban alone.
        changed = league;
        RemoveBan(changed.People, 0);
        QVERIFY(!SameTable(league, changed));
    }
};

// Builds a main() with QCoreApplication, so the tests run without a display. The .moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSquads)
#include "tst_squads.moc"
