// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "league/DateValue.h"
#include "league/LeagueCheck.h"
#include "league/Standings.h"
#include "support/ProgramTexts.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Dates are day numbers whose fraction is the time of day. Midday leaves room for a moment later
// on the same day.
constexpr double kToday = 46023.5;  // 01.01.2026, midday
constexpr double kPast = 46000;     // 09.12.2025

// Four teams «А», «Б», «В», «Г» in slots 1 ... 4.
League FourTeams() {
    return TestLeague({.teams = TeamsNamed({"А", "Б", "В", "Г"})});
}

// The date comes last here so that it can be left out, while the initialiser below follows the
// member order of TMatch, with the date before the round.
void Result(League& league, int home, int away, int goalsHome, int goalsAway, int tur,
            double date = kPast) {
    TMatch& m = league.Results[FirstFreeSlot(league.Results)];
    m = {static_cast<uint8_t>(home),
         static_cast<uint8_t>(away),
         static_cast<uint8_t>(goalsHome),
         static_cast<uint8_t>(goalsAway),
         date,
         static_cast<uint8_t>(tur)};
}

void Fixture(League& league, int home, int away, int tur) {
    TMatch& m = league.Calendar[FirstFreeSlot(league.Calendar)];
    // The date is 46030, 8 January 2026, a week after kToday, so the fixtures lie in the future.
    m = {static_cast<uint8_t>(home), static_cast<uint8_t>(away), 0, 0, kPast + 30,
         static_cast<uint8_t>(tur)};
}

// Every pair of the four teams at home and away, team 1 winning all its games.
void TeamOneWinsEverything(League& league) {
    // Each of the 12 games gets a round of its own, so no team plays twice in a round. Team 1 wins
    // its 6 games 2 - 0 and the other 6 end 0 - 0.
    int tur = 1;
    for (int home = 1; home <= 4; ++home)
        for (int away = 1; away <= 4; ++away)
            if (home != away)
                Result(league, home, away, home == 1 ? 2 : 0, away == 1 ? 2 : 0, tur++);
}

// A league in good order: consistent base figures, played rounds, fixtures
// still to play, fixtures in round 0 sharing a team.
League Clean() {
    League league = FourTeams();
    // Base wins match base losses, and goals scored match goals conceded. With the results below
    // that makes 4 wins and 4 losses, 14 goals scored and 14 conceded.
    league.Teams[1].base_win = 2;
    league.Teams[2].base_lost = 2;
    league.Teams[1].base_winball = 5;
    league.Teams[2].base_lostball = 5;
    Result(league, 1, 2, 2, 1, 1);
    Result(league, 3, 4, 0, 0, 1);
    Result(league, 2, 3, 1, 3, 2);
    // 46023.9 is later than kToday but on the same day, so it must not count as a future date.
    Result(league, 4, 1, 1, 1, 2, kToday + 0.4);  // today, later in the day
    // The reverse of 1 - 2, which has been played. Home and away count, so this is a different
    // match and gives no finding.
    Fixture(league, 2, 1, 3);
    Fixture(league, 4, 3, 3);
    Fixture(league, 1, 3, 0);
    Fixture(league, 1, 4, 0);
    // Cases change their copy after this without calling it again, yet the findings expected of
    // them include the change.
    ComputeStandings(league);
    return league;
}

}  // namespace

// Lets a League be stored in a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(League)

class TestLeagueCheck : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test; one of the expected findings contains a written date.
    void initTestCase() { UseRussianDates(); }

    // One league for each kind of finding, and one in good order.
    void findingsNameTheirTeamsAndRounds_data() {
        QTest::addColumn<League>("league");
        QTest::addColumn<QStringList>("findings");

        // clang-format off
        QTest::newRow("in good order") << Clean() << QStringList();

        League wins = Clean();
        wins.Teams[3].base_win = 3;
        QTest::newRow("wins and losses") << wins << QStringList{"В таблице побед всего 7, а поражений 4"};

        League goals = Clean();
        goals.Teams[4].base_lostball = 9;
        QTest::newRow("goals scored and conceded") << goals << QStringList{"В таблице забито мячей всего 14, а пропущено 23"};

        League twice = Clean();
        Result(twice, 1, 3, 1, 0, 2);
        QTest::newRow("a team twice in a round")
            << twice
            << QStringList{
                   "Результаты, 2 тур: «А» играет 2 раза: «Г» - «А»; «А» - «В»",
                   "Результаты, 2 тур: «В» играет 2 раза: «Б» - «В»; «А» - «В»",
                   // The calendar holds the same pair in round 0.
                   "Календарь, 0 тур: матч «А» - «В» уже сыгран (2 тур, 1 - 0)",
               };

        League pair = Clean();
        Fixture(pair, 4, 3, 3);
        Fixture(pair, 4, 3, 3);
        QTest::newRow("the same pair twice in a round") << pair << QStringList{"Календарь, 3 тур: матч «Г» - «В» записан 3 раза"};

        // Entered by hand the second result would be refused; a file made
        // elsewhere can hold it.
        League again = Clean();
        Result(again, 1, 2, 0, 0, 4);
        Result(again, 1, 2, 3, 3, 5);
        QTest::newRow("the same pair played in more than one round")
            << again << QStringList{"Результаты: матч «А» - «Б» сыгран 3 раза (туры 1, 4, 5)"};

        League wide = FourTeams();
        wide.Teams[1].base_win = 250;
        wide.Teams[2].base_lost = 240;
        wide.Teams[3].base_lost = 10;
        TeamOneWinsEverything(wide);
        QTest::newRow("games and wins past 255")
            << wide
            << QStringList{"«А»: игр 256 — больше 255, в таблице видно 0",
                           "«А»: побед 256 — больше 255, в таблице видно 0"};

        League filtered = wide;
        filtered.MaxTur = 5;
        QTest::newRow("past 255 only with the results the filter lets in") << filtered << QStringList();

        League byDate = wide;
        byDate.FilterMode = FilterBy::Date;
        byDate.FilterDate = kPast;
        QTest::newRow("by date, before the results") << byDate << QStringList();

        League played = Clean();
        Fixture(played, 1, 2, 4);
        Fixture(played, 3, 4, 5);
        QTest::newRow("fixtures already played")
            << played
            << QStringList{"Календарь, 4 тур: матч «А» - «Б» уже сыгран (1 тур, 2 - 1)",
                           "Календарь, 5 тур: матч «В» - «Г» уже сыгран (1 тур, 0 - 0)"};

        League future = Clean();
        Result(future, 3, 1, 0, 1, 4, kToday + 1);
        QTest::newRow("a result dated tomorrow") << future << QStringList{"Результаты, 4 тур: матч «В» - «А» датирован будущим днём 02.01.2026"};

        League clash = Clean();
        Fixture(clash, 1, 3, 2);
        Fixture(clash, 2, 1, 1);
        QTest::newRow("fixtures in a round their teams have played")
            << clash
            << QStringList{
                   "Календарь, 2 тур: матч «А» - «В», а в результатах 2 тура уже есть "
                   "«Б» - «В» (1 - 3); «Г» - «А» (1 - 1)",
                   "Календарь, 1 тур: матч «Б» - «А», а в результатах 1 тура уже есть "
                   "«А» - «Б» (2 - 1)"};

        League samePair = Clean();
        Fixture(samePair, 3, 4, 1);
        QTest::newRow("a fixture played in its own round is only played")
            << samePair
            << QStringList{"Календарь, 1 тур: матч «В» - «Г» уже сыгран (1 тур, 0 - 0)"};

        // A walkover is named by its mark, as the lists and pages show it.
        League walkovers = Clean();
        walkovers.Results[1].tech = TechMark::HomeWin;
        walkovers.Results[1].goals_dom = 3;
        walkovers.Results[1].goals_gos = 0;
        walkovers.Results[2].tech = TechMark::BothLose;
        Fixture(walkovers, 1, 2, 4);
        Fixture(walkovers, 3, 4, 5);
        Fixture(walkovers, 2, 1, 1);
        QTest::newRow("a walkover by its mark")
            << walkovers
            << QStringList{"Календарь, 4 тур: матч «А» - «Б» уже сыгран (1 тур, +:−)",
                           "Календарь, 5 тур: матч «В» - «Г» уже сыгран (1 тур, −:−)",
                           "Календарь, 1 тур: матч «Б» - «А», а в результатах 1 тура уже есть "
                           "«А» - «Б» (+:−)"};

        League unnamed = Clean();
        unnamed.Teams[2].name.clear();
        Fixture(unnamed, 1, 2, 4);
        QTest::newRow("a team without a name by its number")
            << unnamed
            << QStringList{"Календарь, 4 тур: матч «А» - команда №2 уже сыгран (1 тур, 2 - 1)"};
        // clang-format on
    }
    void findingsNameTheirTeamsAndRounds() {
        QFETCH(League, league);
        QFETCH(QStringList, findings);
        QCOMPARE(CheckLeague(league, kToday), findings);
    }

    // A walkover counts by its mark: one whose score is not the one the mark
    // counts as would be counted otherwise by a reader without the marks.
    void aWalkoverStoredWithAnotherScoreIsAFinding() {
        League league = Clean();
        const int sound = FirstFreeSlot(league.Results);
        Result(league, 3, 1, 3, 0, 4);
        league.Results[sound].tech = TechMark::HomeWin;
        Result(league, 2, 4, 0, 0, 4);
        league.Results[sound + 1].tech = TechMark::BothLose;
        // A «−:−» kept with its score is no finding: two losses, no win.
        QCOMPARE(CheckLeague(league, kToday), QStringList());
        league.Results[sound + 1].goals_dom = 1;
        const QStringList findings = CheckLeague(league, kToday);
        QVERIFY2(findings.count(QStringLiteral(
                     "Результаты, 4 тур: матч «Б» - «Г» отмечен «−:−», но записан со "
                     "счётом 1 - 0, а не 0 - 0")) == 1,
                 qPrintable(findings.join(u'|')));
        QVERIFY2(!findings.join(u'|').contains(QStringLiteral("отмечен «+:−»")),
                 qPrintable(findings.join(u'|')));
    }

    // Иванов of «А» was sent off in round 1: «А»'s next result by date
    // (round 2 with «Г») is his ban's; a card or a goal of his in it is a
    // finding, his red card itself none.
    void aPlayerWhoPlayedWhileSuspendedIsAFinding() {
        League league = Clean();
        league.People.squad = {{1, 1, 0, QStringLiteral("Иванов")},
                               {2, 4, 0, QStringLiteral("Петров")}};
        league.People.events = {{1, 1, EventKind::Red, 30}, {4, 2, EventKind::Yellow, 0}};
        QCOMPARE(CheckLeague(league, kToday), QStringList());
        league.People.events.push_back({4, 1, EventKind::Yellow, 0});
        QCOMPARE(CheckLeague(league, kToday),
                 QStringList{"Результаты, 2 тур: матч «Г» - «А» — Иванов («А») был "
                             "дисквалифицирован на этот матч, но получил карточку"});
        league.People.events.push_back({4, 1, EventKind::Goal, 0});
        QCOMPARE(CheckLeague(league, kToday),
                 QStringList{"Результаты, 2 тур: матч «Г» - «А» — Иванов («А») был "
                             "дисквалифицирован на этот матч, но забил и получил карточку"});
        // Under a filter of round 1 the match is not counted, nor its ban.
        league.MaxTur = 1;
        QCOMPARE(CheckLeague(league, kToday), QStringList());
    }

    void goalsPastTheirWidth() {
        League league = Clean();
        // The same 65530 is added to goals scored and conceded, so the totals stay level. «В»
        // scores 65530 + 3 + 9 = 65542, which is 6 in sixteen bits, and «А» concedes 65530 + 2 + 9
        // = 65541, which is 5.
        league.Teams[3].base_winball = 65530;
        league.Teams[1].base_lostball = 65530;
        Result(league, 3, 1, 9, 0, 4);
        QCOMPARE(CheckLeague(league, kToday),
                 (QStringList{"«А»: пропущено мячей 65541 — больше 65535, в таблице видно 5",
                              "«В»: забито мячей 65542 — больше 65535, в таблице видно 6"}));
    }

    void aCalendarNotShownIsNotChecked() {
        League league = Clean();
        Fixture(league, 1, 2, 4);  // played
        Fixture(league, 1, 3, 2);  // a round its teams have played
        Fixture(league, 4, 3, 3);  // twice in its round
        // One finding for each fixture added. The third argument says whether the calendar is
        // shown; without it the calendar is checked, as the cases above expect.
        QCOMPARE(CheckLeague(league, kToday, true).size(), 3);
        QCOMPARE(CheckLeague(league, kToday, false), QStringList());
        // The results are checked either way.
        Result(league, 1, 2, 0, 0, 1);
        QCOMPARE(CheckLeague(league, kToday, false),
                 QStringList{"Результаты, 1 тур: матч «А» - «Б» записан 2 раза"});
    }

    void messageShowsTwentyFindingsThenHowManyMore_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QStringList lines;
        // The text is split by CR, and up to 20 findings are shown whole. From 21 on a last line
        // gives the rest, 25 - 20 = 5.
        for (int k = 1; k <= 25; ++k) lines << QStringLiteral("Находка %1").arg(k);
        QTest::newRow("none") << 0 << texts::kNoFindings;
        QTest::newRow("one") << 1 << "Находка 1";
        QTest::newRow("twenty") << 20 << lines.mid(0, 20).join(u'\r');
        QTest::newRow("twenty-one") << 21 << lines.mid(0, 20).join(u'\r') + "\r… и ещё 1";
        QTest::newRow("twenty-five") << 25 << lines.mid(0, 20).join(u'\r') + "\r… и ещё 5";
    }
    void messageShowsTwentyFindingsThenHowManyMore() {
        QFETCH(int, count);
        QFETCH(QString, message);
        QStringList findings;
        for (int k = 1; k <= count; ++k) findings << QStringLiteral("Находка %1").arg(k);
        QCOMPARE(CheckMessage(findings), message);
    }
};

QTEST_GUILESS_MAIN(TestLeagueCheck)
#include "tst_leaguecheck.moc"
