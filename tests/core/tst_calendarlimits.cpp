// SPDX-License-Identifier: GPL-3.0-or-later
// The round-robin calendar's limits: days on which no round is set (a winter
// break moves every later round) and clubs sharing a ground (never both at
// home in one round), checked for every league size.

#include <QtTest>
#include <set>

#include "league/DateValue.h"
#include "league/RoundRobin.h"
#include "support/LeagueInvariants.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

using Ranges = std::vector<std::pair<QDate, QDate>>;
using Pairs = std::vector<std::pair<int, int>>;

// Reads the fixed form dd.MM.yyyy whatever the locale. A text in another form gives a null QDate,
// not an error, so a slip in a table row shows up only as a failed comparison.
QDate D(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

// Midnight of the day as a date value, where whole numbers are days and the fraction is the time
// of day. Adding 0.75 therefore means six in the evening of the same day.
double Day(const char* text) {
    return ToDateValue(QDateTime(D(text), QTime(0, 0)));
}

// Turns date values back into texts, so a failed comparison prints readable days. The format has
// no time in it: lists compared this way agree by day only.
QStringList DayTexts(const std::vector<double>& dates) {
    QStringList texts;
    for (const double date : dates) texts.append(FromDateValue(date).toString("dd.MM.yyyy"));
    return texts;
}

// The home teams of each round.
std::map<int, std::set<int>> HomeTeams(const std::vector<TMatch>& fixtures) {
    // The keys are only the rounds that have a fixture. A set suffices because callers ask just
    // whether a team is at home in the round, not how often.
    std::map<int, std::set<int>> home;
    for (const TMatch& f : fixtures) home[f.tur].insert(f.dom);
    return home;
}

}  // namespace

// Qt Test keeps the cells of a data table by meta type, so the column types are declared here. The
// macro specializes a Qt template and has to stand at global scope, outside the unnamed namespace
// and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Ranges)
Q_DECLARE_METATYPE(Pairs)

class TestCalendarLimits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the other tests, so what it sets up holds for all of
    // them.
    void initTestCase() { UseRussianDates(); }

    // --- Days without a round ----------------------------------------------------

    void excludedDaysAreReadOrRefusedByLine_data() {
        // An empty refusal means the text is accepted. A refused text yields no ranges at all,
        // even when an earlier line was good, as in the row "not a date".
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<QString>("refusal");
        // clang-format off
        QTest::newRow("nothing") << "" << Ranges{} << "";
        // A single day is stored as a range whose ends are equal, so code that uses the ranges
        // needs no second case. Both ends belong to the range.
        QTest::newRow("one day") << "31.12.2026" << Ranges{{D("31.12.2026"), D("31.12.2026")}} << "";
        // Blank lines give no range, spaces around a line or the dash are dropped, and the ranges
        // keep the order of the lines.
        QTest::newRow("a range, spaces, blank lines, CR LF") << "\r\n 01.12.2026 - 28.02.2027 \r\n\r\n08.03.2027\r\n" << Ranges{{D("01.12.2026"), D("28.02.2027")}, {D("08.03.2027"), D("08.03.2027")}} << "";
        // The longer dash works like the hyphen, and days and months may have one digit: 1.6.2026
        // is read as 01.06.2026.
        QTest::newRow("dash as typed by a word processor") << "1.6.2026–3.6.2026" << Ranges{{D("01.06.2026"), D("03.06.2026")}} << "";
        QTest::newRow("one-day range") << "05.05.2026-05.05.2026" << Ranges{{D("05.05.2026"), D("05.05.2026")}} << "";
        QTest::newRow("not a date") << "01.01.2026\nзима" << Ranges{} << "Дни без туров, строка 2: «зима»\rНапишите день как дд.мм.гггг или дни как дд.мм.гггг-дд.мм.гггг";
        QTest::newRow("no such day") << "31.02.2026" << Ranges{} << "Дни без туров, строка 1: «31.02.2026»\rНапишите день как дд.мм.гггг или дни как дд.мм.гггг-дд.мм.гггг";
        // A year of two digits is refused instead of being given a century.
        QTest::newRow("two-digit year") << "01.01.26" << Ranges{} << "Дни без туров, строка 1: «01.01.26»\rНапишите день как дд.мм.гггг или дни как дд.мм.гггг-дд.мм.гггг";
        QTest::newRow("range backwards") << "\n28.02.2027-01.12.2026" << Ranges{} << "Дни без туров, строка 2: «28.02.2027-01.12.2026»\rПоследний день раньше первого";
        // clang-format on
    }
    void excludedDaysAreReadOrRefusedByLine() {
        QFETCH(QString, text);
        QFETCH(Ranges, ranges);
        QFETCH(QString, refusal);
        const ExcludedDates parsed = ParseExcludedDates(text);
        // The refusal goes first because QCOMPARE leaves the test at the first mismatch: a text
        // refused by mistake then shows its message and not just an empty list.
        QCOMPARE(parsed.refusal, refusal);
        QCOMPARE(parsed.ranges, ranges);
    }

    void excludedRoundsTakeTheNextDayOnTheRhythm_data() {
        // The rule behind the rows: a round on an excluded day moves on by daysBetween until its
        // day is free, and the next round is counted from the day it got, not from the day it was
        // due.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("daysBetween");
        QTest::addColumn<Ranges>("excluded");
        QTest::addColumn<QStringList>("dates");
        // clang-format off
        QTest::newRow("nothing excluded") << "01.11.2026" << 7 << Ranges{} << QStringList{"01.11.2026", "08.11.2026", "15.11.2026"};
        // The sixth round is due on 06.12.2026. Steps of seven days reach 28.02.2027, which is
        // still excluded since the last day belongs to the range, and then 07.03.2027. The seventh
        // round follows a week later.
        QTest::newRow("winter break moves every later round") << "01.11.2026" << 7 << Ranges{{D("01.12.2026"), D("28.02.2027")}} << QStringList{"01.11.2026", "08.11.2026", "15.11.2026", "22.11.2026", "29.11.2026", "07.03.2027", "14.03.2027"};
        QTest::newRow("one excluded day, later rounds keep the new rhythm") << "01.11.2026" << 7 << Ranges{{D("08.11.2026"), D("08.11.2026")}} << QStringList{"01.11.2026", "15.11.2026", "22.11.2026"};
        QTest::newRow("the first day excluded") << "01.11.2026" << 3 << Ranges{{D("01.11.2026"), D("01.11.2026")}} << QStringList{"04.11.2026", "07.11.2026"};
        // 08.11 is excluded and moves to 15.11, which lies in the second range, so it moves again
        // to 22.11. A moved day must be checked against all ranges once more.
        QTest::newRow("two breaks in a row") << "01.11.2026" << 7 << Ranges{{D("08.11.2026"), D("08.11.2026")}, {D("15.11.2026"), D("20.11.2026")}} << QStringList{"01.11.2026", "22.11.2026", "29.11.2026"};
        QTest::newRow("a day off the rhythm changes nothing") << "01.11.2026" << 7 << Ranges{{D("02.11.2026"), D("07.11.2026")}} << QStringList{"01.11.2026", "08.11.2026", "15.11.2026"};
        // With an interval of 0 a step of daysBetween would stay on the excluded day without end,
        // so the step here is one day: 01.11, 02.11, then 03.11, which all three rounds share.
        QTest::newRow("all rounds on one day: an excluded one moves a day") << "01.11.2026" << 0 << Ranges{{D("01.11.2026"), D("02.11.2026")}} << QStringList{"03.11.2026", "03.11.2026", "03.11.2026"};
        // clang-format on
    }
    void excludedRoundsTakeTheNextDayOnTheRhythm() {
        QFETCH(QString, start);
        QFETCH(int, daysBetween);
        QFETCH(Ranges, excluded);
        QFETCH(QStringList, dates);
        const double first = Day(start.toLatin1().constData()) + 0.75;  // the time is dropped
        // The expected list also sets how many rounds are asked for, so a row can be lengthened
        // without another column.
        const auto rounds = static_cast<int>(dates.size());
        QCOMPARE(DayTexts(RoundDates(first, daysBetween, rounds, excluded)), dates);
    }

    void aBreakToTheEndOfTimeIsRefusedByThePlan() {
        CalendarOptions options;
        // The first round fits on 01.11.2026, but the second finds no free day up to the end of
        // 9999. The plan is then refused as a whole, with no fixtures, instead of being cut short.
        options.startDay = Day("01.11.2026");
        options.excludedDates = {{D("08.11.2026"), D("31.12.9999")}};
        const CalendarPlan plan = PlanCalendar(NumberedLeague(4), options);
        QVERIFY(plan.fixtures.empty());
        QVERIFY(plan.refusal.startsWith(QStringLiteral("Дата последнего тура позже 31.12.9999")));
    }

    void thePlanDatesEveryRoundAfterTheBreak() {
        const League league = NumberedLeague(6);
        CalendarOptions options;
        options.startDay = Day("01.11.2026");
        options.excludedDates = {{D("01.12.2026"), D("28.02.2027")}};
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.refusal, QString());
        // The options leave the interval unset, so the 7 here has to agree with their default; the
        // comparison of each fixture's date below fails if the two part.
        const std::vector<double> dates =
            RoundDates(options.startDay, 7, plan.rounds, options.excludedDates);
        // The indexes count from 0: round 5 is the last before the break, round 6 the first after
        // it, and round 10 falls four weeks later. Six teams play five rounds in a circle, so ten
        // rounds also need the default of two circles.
        QCOMPARE(DayTexts({dates[4], dates[5], dates[9]}),
                 (QStringList{"29.11.2026", "07.03.2027", "04.04.2027"}));
        // The same options without the break, and no seed in either plan, so both must list the
        // same matches in the same order and can be compared index by index.
        CalendarOptions plain = options;
        plain.excludedDates.clear();
        const CalendarPlan unmoved = PlanCalendar(league, plain);
        QCOMPARE(plan.fixtures.size(), unmoved.fixtures.size());
        for (size_t i = 0; i < plan.fixtures.size(); ++i) {
            const TMatch& f = plan.fixtures[i];
            // Rounds count from 1, the vector of dates from 0.
            QCOMPARE(f.date, dates[static_cast<size_t>(f.tur - 1)]);
            QVERIFY(!(D("01.12.2026") <= FromDateValue(f.date).date() &&
                      FromDateValue(f.date).date() <= D("28.02.2027")));
            // Only the dates move: the same matches in the same rounds.
            QCOMPARE(f.dom, unmoved.fixtures[i].dom);
            QCOMPARE(f.gos, unmoved.fixtures[i].gos);
            QCOMPARE(f.tur, unmoved.fixtures[i].tur);
        }
    }

    // --- Clubs sharing a ground ----------------------------------------------------

    void everyLeagueSizeHasHalfItsTeamsAsComplementaryPairs() {
        for (int n = 2; n <= MaxTeams; ++n) {
            // Places count from 0 to n - 1. With an odd number one place stays without a partner:
            // five teams give two pairs.
            const Pairs places = ComplementaryPlaces(n);
            QCOMPARE(static_cast<int>(places.size()), n / 2);
            std::set<int> seen;
            for (const auto& [a, b] : places) {
                QVERIFY(a >= 0 && a < n && b >= 0 && b < n && a != b);
                // insert reports false for a place already seen, so a place in two pairs fails
                // here or on the next line.
                QVERIFY(seen.insert(a).second);
                QVERIFY(seen.insert(b).second);
            }
        }
    }

    // The property: for every league size, with as many pairs as allowed, in
    // slot order or drawn at random, over one circle or two, no round has both
    // teams of a pair at home, and the calendar keeps the circle method's rules.
    void groundPairsNeverBothPlayAtHome_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<int>("circles");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("scattered");
        for (int n = 4; n <= MaxTeams; ++n)
            for (const int circles : {1, 2}) {
                // 27 teams in two circles play 27 * 26 = 702 matches, which fit; 28 teams would
                // need 28 * 27 = 756.
                if (circles == 2 && n > 27) continue;  // 28 teams fill more than 736 slots
                for (const bool drawn : {false, true})
                    for (const bool scattered : {false, true})
                        QTest::addRow("%d teams, %d circles%s%s", n, circles,
                                      drawn ? ", drawn" : "", scattered ? ", scattered" : "")
                            << n << circles << drawn << scattered;
            }
    }
    // Five teams show both ways of pairing: neighbours are 1-2 and 3-4, scattered pairs 5-1 and
    // 4-2. In an odd league one team has no neighbour on its ground.
    void groundPairsNeverBothPlayAtHome() {
        QFETCH(int, teams);
        QFETCH(int, circles);
        QFETCH(bool, drawn);
        QFETCH(bool, scattered);
        League league = NumberedLeague(teams);
        CalendarOptions options;
        options.circles = circles;
        options.startDay = Day("01.08.2026");
        // The seed comes from the row's own numbers, so a failing draw can be repeated: 4 teams in
        // 2 circles give 4 * 7919 + 2 = 31678.
        if (drawn) options.seed = static_cast<uint32_t>(teams * 7919 + circles);
        // Neighbours (1-2, 3-4, ...) or the last with the first (n-1, 2), ...
        for (int i = 0; i < teams / 2; ++i)
            options.groundPairs.emplace_back(scattered ? std::pair{teams - i, i + 1}
                                                       : std::pair{2 * i + 1, 2 * i + 2});
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.refusal, QString());
        // In an odd league a team rests in each round, so a circle takes one round more than a
        // team has opponents: 5 teams need 5 rounds for 10 matches, 6 teams need 5 rounds for 15.
        const int perCircle = teams % 2 == 0 ? teams - 1 : teams;
        QCOMPARE(plan.rounds, circles * perCircle);
        QCOMPARE(static_cast<int>(plan.fixtures.size()), circles * teams * (teams - 1) / 2);

        // The smaller number goes first in the key, so both legs of a pairing count under one
        // entry. The sets of playing teams catch a team that appears twice in a round.
        std::map<std::pair<int, int>, int> met;
        std::map<int, std::set<int>> playing;
        for (const TMatch& f : plan.fixtures) {
            ++met[{std::min(f.dom, f.gos), std::max(f.dom, f.gos)}];
            QVERIFY(playing[f.tur].insert(f.dom).second);
            QVERIFY(playing[f.tur].insert(f.gos).second);
        }
        // The number of pairings and the count of each belong together: the first shows that no
        // pairing is missing, the second that none is played too often or too seldom.
        QCOMPARE(static_cast<int>(met.size()), teams * (teams - 1) / 2);
        for (const auto& [pair, count] : met) QCOMPARE(count, circles);

        for (const auto& [round, home] : HomeTeams(plan.fixtures))
            for (const auto& [a, b] : options.groundPairs)
                QVERIFY2(!(home.count(a) && home.count(b)),
                         qPrintable(QStringLiteral("round %1: %2 and %3 both at home")
                                        .arg(round)
                                        .arg(a)
                                        .arg(b)));
        // The plan is stored only now, so the league's own rules are checked on a calendar already
        // known to be complete. An empty text means that none is broken.
        StoreCalendar(league, plan);
        QCOMPARE(BrokenInvariant(league), QString());
    }

    void groundPairsThatCannotBeMetAreRefused_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("refusal");
        // clang-format off
        QTest::newRow("a team in two pairs") << 6 << Pairs{{1, 2}, {3, 2}} << "Команда «Команда 2» указана в двух парах с общим стадионом\rУ команды может быть только один сосед по стадиону";
        // The pairs are checked in order, and within a pair the first team first. Team 2 opens the
        // second pair, so it is the one named, though team 1 is repeated too.
        QTest::newRow("the same pair twice") << 6 << Pairs{{1, 2}, {2, 1}} << "Команда «Команда 2» указана в двух парах с общим стадионом\rУ команды может быть только один сосед по стадиону";
        QTest::newRow("a team with itself") << 6 << Pairs{{4, 4}} << "Команда «Команда 4» в паре с общим стадионом сама с собой";
        QTest::newRow("a team not in the league") << 4 << Pairs{{1, 5}} << "В паре с общим стадионом команда 5, которой нет в лиге";
        // Team numbers count from 1, so 0 is refused like a number past the last team.
        QTest::newRow("no team") << 4 << Pairs{{0, 1}} << "В паре с общим стадионом команда 0, которой нет в лиге";
        // Three pairs need six different teams. In a league of five one must repeat, so the
        // refusal for a repeated team covers too many pairs as well; here team 5 is new and team 1
        // is named.
        QTest::newRow("more pairs than five teams allow") << 5 << Pairs{{1, 2}, {3, 4}, {5, 1}} << "Команда «Команда 1» указана в двух парах с общим стадионом\rУ команды может быть только один сосед по стадиону";
        QTest::newRow("as many pairs as allowed") << 5 << Pairs{{1, 2}, {3, 4}} << "";
        // clang-format on
    }
    void groundPairsThatCannotBeMetAreRefused() {
        QFETCH(int, teams);
        QFETCH(Pairs, pairs);
        QFETCH(QString, refusal);
        const League league = NumberedLeague(teams);
        // The check alone and the plan must give the same text, and fixtures are missing exactly
        // when there is a refusal.
        QCOMPARE(CheckGroundPairs(league, pairs), refusal);
        CalendarOptions options;
        options.groundPairs = pairs;
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.refusal, refusal);
        QCOMPARE(plan.fixtures.empty(), !refusal.isEmpty());
    }

    void theDrawStaysForTheTeamsOutsideThePairs() {
        // The draw lists the team for each place. The pair 2 and 5 takes the first two
        // complementary places, and the others fill the rest in drawn order: 5 3 1 6 2 4 without
        // the pair leaves 3 1 6 4.
        const std::vector<int> drawn = {5, 3, 1, 6, 2, 4};
        const std::vector<int> placed = PlaceGroundPairs(drawn, {{2, 5}});
        const Pairs places = ComplementaryPlaces(6);
        QCOMPARE(placed[static_cast<size_t>(places[0].first)], 2);
        QCOMPARE(placed[static_cast<size_t>(places[0].second)], 5);
        std::vector<int> others;
        for (const int team : placed)
            if (team != 2 && team != 5) others.push_back(team);
        QCOMPARE(others, (std::vector<int>{3, 1, 6, 4}));
        // Without pairs the draw must come back untouched, so a league that shares no grounds
        // keeps the calendar its seed gives.
        QCOMPARE(PlaceGroundPairs(drawn, {}), drawn);
    }
};

QTEST_GUILESS_MAIN(TestCalendarLimits)
#include "tst_calendarlimits.moc"
