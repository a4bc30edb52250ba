// SPDX-License-Identifier: GPL-3.0-or-later
// The next season made from this one: the name's year moved on, the teams
// kept and added in the order chosen with every figure zero, the
// regulations kept, and nothing of the old season's play carried over.

#include <QtTest>

#include "league/LeagueViews.h"
#include "league/NewSeason.h"
#include "league/Standings.h"
#include "league/Zones.h"
#include "support/LeagueInvariants.h"
#include "support/SeasonLeague.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// A played season with a deduction, its own regulations and file names.
League OldSeason() {
    League league = SeasonLeague(20, 30);
    // Team 3 is kept by the first plan below, so a base figure carried over would show in its new
    // record.
    league.Teams[3].base_win = 4;
    league.Teams[3].base_winball = 9;
    // With no deduction here, the check that the new season's Deductions are empty would pass
    // whatever MakeNewSeason did; the three file names below serve the same way.
    league.Deductions.push_back({2, 3, 46300, QStringLiteral("неявка")});
    league.Rules.winPoints = 2;
    league.Rules.techGoals = false;
    league.TableFile = QStringLiteral("/tmp/old.ftb");
    league.CalendarFile = QStringLiteral("/tmp/old.fkl");
    league.ReportFile = QStringLiteral("/tmp/old.html");
    // Comes after the base figures, the deduction and the rules, so the places are worked out with
    // all of them in force.
    ComputeStandings(league);
    return league;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// it is named after. The class has no fields: a test that needs a played league builds a fresh one
// with OldSeason, so what one test changes never reaches another.
class TestNewSeason : public QObject {
    Q_OBJECT

private slots:
    void theSeasonsYearIsMovedOnByOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("next");
        QTest::newRow("two seasons' years, short") << "Лига 2026/27"
                                                   << "Лига 2027/28";
        QTest::newRow("two years in full") << "Лига 2026-2027"
                                           << "Лига 2027-2028";
        QTest::newRow("a dash") << "Кубок 2026–27"
                                << "Кубок 2027–28";
        QTest::newRow("one year") << "Лига 2026"
                                  << "Лига 2027";
        QTest::newRow("a year in the middle") << "Первенство 2026 года"
                                              << "Первенство 2027 года";
        // The short year is the full one plus one, taken modulo 100: 1999 goes with 00, and a year
        // later 2000 goes with 01.
        QTest::newRow("the century turns") << "Лига 1999/00"
                                           << "Лига 2000/01";
        QTest::newRow("the short year turns") << "Лига 2099/00"
                                              << "Лига 2100/01";
        // Only the last year moves; 1998 earlier in the name stays as it is.
        QTest::newRow("the last year is the season's") << "Основана 1998, сезон 2026"
                                                       << "Основана 1998, сезон 2027";
        QTest::newRow("no year") << "Высшая лига"
                                 << "Высшая лига";
        QTest::newRow("empty") << ""
                               << "";
        // A run of five digits holds four-digit runs such as 1234, and none of them may be taken
        // for a year.
        QTest::newRow("a number, not a year") << "Лига 12345"
                                              << "Лига 12345";
        QTest::newRow("a team count, not a year") << "Лига 16 команд"
                                                  << "Лига 16 команд";
        // The short year after 2026 would have to be 27. As 05 does not follow it, the whole name
        // stays, 2026 included.
        QTest::newRow("two years that are no season") << "Лига 2026/05"
                                                      << "Лига 2026/05";
    }

    void theSeasonsYearIsMovedOnByOne() {
        QFETCH(QString, name);
        QFETCH(QString, next);
        QCOMPARE(AdvancedSeasonName(name), next);
    }

    void theNewSeasonKeepsTheChosenTeamsAndNothingOfThePlay() {
        const League old = OldSeason();
        // The kept numbers are out of order on purpose of the check: old team 5 must become number
        // 1, team 1 number 2 and team 3 number 3, with the added teams following as 4 and 5.
        const NewSeasonPlan plan{
            QStringLiteral("Лига 2027"),
            {5, 1, 3},
            {{QStringLiteral("Новичок"), QStringLiteral("Город"), QStringLiteral("Страна")},
             {QStringLiteral("Второй"), {}, {}}}};
        // An empty text means the plan has no fault; otherwise it is the warning to show.
        QCOMPARE(CheckNewSeason(old, plan), QString());
        const League next = MakeNewSeason(old, plan);
        QCOMPARE(next.LigaName, plan.name);
        QCOMPARE(static_cast<int>(next.TeamCount), 5);
        QCOMPARE(static_cast<int>(next.TeamsAdded), 5);
        QVERIFY(LeagueComplete(next));
        const QStringList names = {old.Teams[5].name, old.Teams[1].name, old.Teams[3].name,
                                   QStringLiteral("Новичок"), QStringLiteral("Второй")};
        // Teams are numbered from 1 and the list of names from 0, hence k - 1. A team's first
        // place is its number in the new league.
        for (int k = 1; k <= 5; ++k) {
            const TTeam& team = next.Teams[k];
            QCOMPARE(team.name, names[k - 1]);
            QCOMPARE(static_cast<int>(team.place), k);
            // A default team given only the name, city, country and place. Comparing whole records
            // makes every other compared field hold its default, so a base_win of 4 left on old
            // team 3 would fail at k = 3.
            TTeam zero;
            zero.name = team.name;
            zero.city = team.city;
            zero.country = team.country;
            zero.place = team.place;
            QCOMPARE(team, zero);
        }
        QCOMPARE(next.Teams[3].city, old.Teams[3].city);
        QCOMPARE(next.Teams[4].city, QStringLiteral("Город"));
        QCOMPARE(next.Teams[4].country, QStringLiteral("Страна"));
        // The slot after the fifth team must be free, so none of the 20 old teams is left behind
        // the new ones.
        QVERIFY(!InUse(next.Teams[6]));
        QCOMPARE(UsedSlots(next.Results), 0);
        QCOMPARE(UsedSlots(next.Calendar), 0);
        QVERIFY(next.Deductions.empty());
        QCOMPARE(next.Rules, old.Rules);
        QVERIFY(next.TableFile.isEmpty());
        QVERIFY(next.CalendarFile.isEmpty());
        QVERIFY(next.ReportFile.isEmpty());
        // The new season starts with the round filter, its last counted round set to 99.
        QCOMPARE(next.FilterMode, FilterBy::Round);
        QCOMPARE(static_cast<int>(next.MaxTur), 99);
    }

    // The squads of the teams kept go over under their new numbers, their
    // players' ids kept; the old season's events and bans stay behind.
    void theKeptTeamsKeepTheirSquadsAndNothingOfTheirMatchSheets() {
        League old = OldSeason();
        old.People = InventedPlayers(old, 3, 2);
        const NewSeasonPlan plan{
            QStringLiteral("Лига 2027"), {5, 1}, {{QStringLiteral("Новичок"), {}, {}}}};
        const League next = MakeNewSeason(old, plan);
        std::vector<Player> kept;
        // Builds the expected squad in the plan's order, team 5's players before team 1's, since
        // the vectors are compared element by element. Each player is copied by value, so the
        // renumbering leaves the old league alone and the id goes over unchanged.
        for (const int team : {5, 1})
            for (Player player : old.People.squad)
                if (player.team == team) {
                    player.team = static_cast<uint8_t>(team == 5 ? 1 : 2);
                    kept.push_back(player);
                }
        QCOMPARE(next.People.squad, kept);
        QVERIFY(next.People.events.empty());
        QVERIFY(next.People.bans.empty());
        // An empty text means that no invariant is broken.
        QCOMPARE(BrokenInvariant(next), QString());
    }

    // Zones that reach past a smaller league's last place would make its
    // file one that does not open: they end at its last place, or go.
    void zonesPastTheNewSeasonsLastPlaceAreCutToIt() {
        League old = OldSeason();
        // With 17 teams each zone meets another case: 1 to 1 stays, 17 to 18 is cut to 17 to 17,
        // and 19 to 20 starts past the last place and is dropped.
        old.Rules.zones = {{1, 1, ZoneKind::Champion, {}},
                           {17, 18, ZoneKind::PlayOff, {}},
                           {19, 20, ZoneKind::Relegation, QStringLiteral("Вылет")}};
        NewSeasonPlan plan{QStringLiteral("Лига"), {}, {}};
        for (int k = 1; k <= 17; ++k) plan.kept.push_back(k);
        QCOMPARE(CheckNewSeason(old, plan), QString());
        const League next = MakeNewSeason(old, plan);
        QCOMPARE(next.Rules.zones, (std::vector<Zone>{{1, 1, ZoneKind::Champion, {}},
                                                      {17, 17, ZoneKind::PlayOff, {}}}));
        // The zones are also put to the check itself, with the new team count of 17.
        QCOMPARE(CheckZones(next.Rules.zones, next.TeamCount), QString());
    }

    void theTeamsAreOfferedTopPlaceFirst() {
        const League old = OldSeason();
        const std::vector<int> teams = TeamsByPlace(old);
        QCOMPARE(teams.size(), std::size_t(20));
        // The list holds team numbers, not places: entry 0 must be the team whose place is 1,
        // entry 19 the one whose place is 20.
        for (std::size_t k = 0; k < teams.size(); ++k)
            QCOMPARE(static_cast<int>(old.Teams[teams[k]].place), static_cast<int>(k + 1));
    }

    void aPlanThatMakesNoLeagueIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("warning");
        // A name of one space counts as no name, just as an added team's does in a later row.
        QTest::newRow("no name") << " " << 20 << QStringList() << "Введите название лиги";
        QTest::newRow("one team") << "Лига" << 1 << QStringList()
                                  << "В лиге должно быть не меньше двух команд";
        // 20 kept and 13 added make 33, one more than the limit that thirtyTwoTeamsMakeALeague
        // reaches.
        QTest::newRow("33 teams")
            << "Лига" << 20
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}
            << "Слишком много команд: 33. Наибольшее число команд в лиге — 32";
        QTest::newRow("an empty name")
            << "Лига" << 2 << QStringList{" "} << "Введите название команды";
        QTest::newRow("a comma") << "Лига" << 2 << QStringList{"Клуб, Город"}
                                 << "Название, город и страна не должны содержать запятых";
        // Names are matched without regard to capitals or spaces at the ends, yet the warning
        // quotes the name as it was typed, leading space included.
        QTest::newRow("a kept team's name") << "Лига" << 2 << QStringList{" астон вилла"}
                                            << "Команда « астон вилла» уже есть в новом сезоне";
        // Added teams are compared with each other too, and the warning names the second of the
        // pair.
        QTest::newRow("one name twice") << "Лига" << 2 << QStringList{"Новый", "НОВЫЙ"}
                                        << "Команда «НОВЫЙ» уже есть в новом сезоне";
    }

    void aPlanThatMakesNoLeagueIsRefused() {
        QFETCH(QString, name);
        QFETCH(int, kept);
        QFETCH(QStringList, added);
        QFETCH(QString, warning);
        NewSeasonPlan plan{name, {}, {}};
        // Keeps teams 1 to kept, so with 2 kept a row's fault can lie only in the added names.
        for (int k = 1; k <= kept; ++k) plan.kept.push_back(k);
        for (const QString& team : added) plan.added.push_back({team, {}, {}});
        QCOMPARE(CheckNewSeason(OldSeason(), plan), warning);
    }

    void thirtyTwoTeamsMakeALeague() {
        NewSeasonPlan plan{QStringLiteral("Лига"), {}, {}};
        for (int k = 1; k <= 20; ++k) plan.kept.push_back(k);
        // The number makes each added name different; equal names would be refused before the
        // count of 32 could be tried.
        for (int k = 1; k <= 12; ++k)
            plan.added.push_back({QStringLiteral("Новый %1").arg(k), {}, {}});
        const League old = OldSeason();
        QCOMPARE(CheckNewSeason(old, plan), QString());
        QCOMPARE(static_cast<int>(MakeNewSeason(old, plan).TeamCount), 32);
    }
};

QTEST_GUILESS_MAIN(TestNewSeason)
#include "tst_newseason.moc"
