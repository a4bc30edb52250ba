// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

#include "league/DateValue.h"
#include "league/RoundRobin.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Checks the code that draws up a league's match calendar, from the bare round robin schedule to
// the plan stored in a league. Small helpers build a league of numbered teams, enter results into
// it and turn a fixture list into venue strings or readable text. The test slots feed these to the
// scheduling functions and compare what comes back with rules worked out independently, mostly by
// counting. Slots with a _data partner run once for each row that partner adds. A plan is either a
// list of fixtures or a refusal text, so the planning tests look at both. Each test builds its own
// league, so the order in which they run does not matter.
constexpr double kStart = 46023;  // 01.01.2026
constexpr int kFirstRound = 3;
constexpr int kDaysBetween = 7;

// The numbers equal the team slots of LeagueOf(n), so fixtures made from this list can be entered
// directly as results of such a league.
std::vector<int> Numbers(int n) {
    std::vector<int> teams;
    for (int k = 1; k <= n; ++k) teams.push_back(k);
    return teams;
}

// A complete league of n teams in slots 1 ... n.
League LeagueOf(int n) {
    return TestLeague({.name = {}, .teams = TeamsNamed(NumberedNames(n))});
}

// The result always goes into round 1, whatever round the pair had in its schedule, and only the
// pair and the round are set. A test that depends on the date or the real round must set them
// itself afterwards. The slot is used as returned, so the table must still have room.
void AddResult(League& league, int home, int away) {
    const int slot = FirstFreeSlot(league.Results);
    league.Results[slot].dom = static_cast<uint8_t>(home);
    league.Results[slot].gos = static_cast<uint8_t>(away);
    league.Results[slot].tur = 1;
}

// Each team's venue round by round: 'H', 'A', or ' ' when it rests.
std::map<int, QString> Venues(const std::vector<PlannedFixture>& fixtures, int rounds) {
    // Each string has one character per round, with index 0 standing for kFirstRound. The fixtures
    // must therefore be numbered from kFirstRound and span no more than the given rounds, or the
    // writes below would miss the string. A fixture in round 5 goes to index 5 - 3 = 2.
    std::map<int, QString> venues;
    for (const PlannedFixture& f : fixtures) {
        // The string starts as all rests when a team first appears, so a round in which it has no
        // fixture stays a blank without further work.
        for (int team : {f.home, f.away})
            if (!venues.count(team)) venues[team] = QString(rounds, u' ');
        venues[f.home][f.round - kFirstRound] = u'H';
        venues[f.away][f.round - kFirstRound] = u'A';
    }
    return venues;
}

// Two home or two away games in consecutive rounds.
int Breaks(const QString& venues) {
    int breaks = 0;
    // Neighbours are compared pairwise, so a run of three home games counts as two breaks: "HHHA"
    // gives 2. A rest separates games, so "H H" gives 0, and a string shorter than two characters
    // gives 0 as well.
    for (qsizetype r = 0; r + 1 < venues.size(); ++r)
        if (venues[r] != u' ' && venues[r] == venues[r + 1]) ++breaks;
    return breaks;
}

// Gives a form such as "1: 7-5 1: 3-12", round first and then home-away. It serves both as an
// expected value and as the message printed when a round fails a check.
QString Text(const std::vector<PlannedFixture>& fixtures) {
    QStringList lines;
    for (const PlannedFixture& f : fixtures)
        lines << QStringLiteral("%1: %2-%3").arg(f.round).arg(f.home).arg(f.away);
    return lines.join(u' ');
}

}  // namespace

// Lets a CalendarOptions value travel through a test data column. It has to stand at global scope
// and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(CalendarOptions)

class TestRoundRobin : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test function.
    void initTestCase() { UseRussianDates(); }

    // Every size a league can have: one circle of 2 ... 32 teams, two
    // circles of 2 ... 27 (27 teams fill 702 of the 736 calendar slots).
    void circleMethodKeepsEveryRule_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("circles");
        for (int n = 2; n <= 32; ++n) QTest::addRow("%d teams, one circle", n) << n << 1;
        for (int n = 2; n <= 27; ++n) QTest::addRow("%d teams, two circles", n) << n << 2;
    }
    void circleMethodKeepsEveryRule() {
        QFETCH(int, n);
        QFETCH(int, circles);
        const bool even = n % 2 == 0;
        // With an even number every team plays in every round, so n - 1 rounds meet all opponents.
        // With an odd number one team rests each round, which takes n rounds: 4 teams need 3, 5
        // teams need 5.
        const int perCircle = even ? n - 1 : n;
        const int rounds = circles * perCircle;
        QCOMPARE(RoundsPerCircle(n), perCircle);

        // The start carries a time of day, 0.75 of a day or 18:00, on purpose: the dates checked
        // below are whole days, so the time has to be dropped. Starting at round 3 instead of 1
        // shows that the numbering follows the argument.
        const std::vector<PlannedFixture> fixtures =
            RoundRobin(Numbers(n), circles, kFirstRound, kStart + 0.75, kDaysBetween);
        // The product is formed before the division, and n * (n - 1) is even, so nothing is
        // rounded: 5 teams in two circles give 2 * 5 * 4 / 2 = 20.
        QCOMPARE(static_cast<int>(fixtures.size()), circles * n * (n - 1) / 2);

        std::vector<std::vector<PlannedFixture>> byRound(static_cast<size_t>(rounds));
        int lastRound = kFirstRound;
        for (const PlannedFixture& f : fixtures) {
            // Rounds in order, numbered from the first round, dated from the
            // first date's day at 00:00, one step of days apart.
            QVERIFY(f.round >= lastRound);
            lastRound = f.round;
            const int k = f.round - kFirstRound;
            // This range check must come before the fixture is filed in byRound, because k is used
            // there as an unchecked index. A failed QVERIFY leaves the test function at once.
            QVERIFY(k >= 0 && k < rounds);
            QCOMPARE(f.date, kStart + k * kDaysBetween);
            QVERIFY(f.home >= 1 && f.home <= n && f.away >= 1 && f.away <= n);
            QVERIFY(f.home != f.away);
            byRound[static_cast<size_t>(k)].push_back(f);
        }

        for (int k = 0; k < rounds; ++k) {
            // n / 2 rounds down, so 5 teams have 2 fixtures a round and one team resting. As the
            // set refuses a number it already holds, a second appearance of a team in the round
            // fails, whether at home or away.
            const auto& round = byRound[static_cast<size_t>(k)];
            // All play but one team when n is odd; nobody twice.
            QCOMPARE(static_cast<int>(round.size()), n / 2);
            std::set<int> playing;
            for (const PlannedFixture& f : round) {
                QVERIFY2(playing.insert(f.home).second, qPrintable(Text(round)));
                QVERIFY2(playing.insert(f.away).second, qPrintable(Text(round)));
            }
        }

        for (int circle = 0; circle < circles; ++circle) {
            // std::minmax puts the smaller number first, so 3-7 and 7-3 count as the same pair and
            // a return match inside one circle would fail. No repeats plus the full count of n *
            // (n - 1) / 2 proves that each pair meets exactly once per circle.
            std::set<std::pair<int, int>> pairs;
            for (int r = 0; r < perCircle; ++r)
                for (const PlannedFixture& f : byRound[static_cast<size_t>(circle * perCircle + r)])
                    QVERIFY(pairs.insert(std::minmax(f.home, f.away)).second);
            QCOMPARE(static_cast<int>(pairs.size()), n * (n - 1) / 2);
        }

        // The second circle must repeat the first round by round and in the same order within a
        // round, with the venues swapped. Comparing the sizes first keeps the index i valid for
        // both rounds.
        if (circles == 2)
            for (int r = 0; r < perCircle; ++r) {
                const auto& first = byRound[static_cast<size_t>(r)];
                const auto& second = byRound[static_cast<size_t>(perCircle + r)];
                QCOMPARE(second.size(), first.size());
                for (size_t i = 0; i < first.size(); ++i) {
                    QCOMPARE(second[i].home, first[i].away);
                    QCOMPARE(second[i].away, first[i].home);
                }
            }

        // Home and away: at most one apart in a circle (equal over two);
        // breaks n - 2 per circle for even n, none for odd n. The mirrored
        // second circle adds breaks where the circles meet: 3n - 6 in all for
        // even n (the least a mirrored double round robin can have), n - 2
        // for odd n.
        int breaksInCircles = 0;
        int breaksInAll = 0;
        for (const auto& [team, venues] : Venues(fixtures, rounds)) {
            for (int circle = 0; circle < circles; ++circle) {
                // Cutting the string into circles leaves out the seam between them, so
                // breaksInCircles does not see a break formed by the last round of one circle and
                // the first of the next. breaksInAll is counted over the uncut string and does.
                const QString part = venues.mid(circle * perCircle, perCircle);
                // For even n a team plays an odd number of games per circle, n - 1, so a
                // difference of one cannot be avoided there.
                QVERIFY2(std::abs(part.count(u'H') - part.count(u'A')) <= 1, qPrintable(part));
                breaksInCircles += Breaks(part);
            }
            if (circles == 2) QCOMPARE(venues.count(u'H'), venues.count(u'A'));
            breaksInAll += Breaks(venues);
        }
        // For 4 teams in two circles this means 2 * 2 = 4 breaks inside the circles and 3 * 4 - 6
        // = 6 in all, the other 2 lying at the seam. For 5 teams it is 0 inside and 3 at the seam.
        QCOMPARE(breaksInCircles, even ? circles * (n - 2) : 0);
        if (circles == 2) QCOMPARE(breaksInAll, even ? 3 * n - 6 : n - 2);
    }

    void teamsAreTheGivenNumbersInTheGivenOrder() {
        // The numbers are neither consecutive nor sorted, which separates a team's number from its
        // place in the list. The first round pairs the first place with the last and the second
        // with the third: 7-5 and 3-12.
        const std::vector<PlannedFixture> fixtures = RoundRobin({7, 3, 12, 5}, 1, 1, kStart, 7);
        QCOMPARE(Text(fixtures), QStringLiteral("1: 7-5 1: 3-12 2: 5-3 2: 12-7 3: 12-5 3: 7-3"));
    }

    void theSameSeedDrawsTheSameCalendar() {
        const std::vector<int> teams = Numbers(20);
        const std::vector<int> drawn = DrawOrder(teams, 12345u);
        QCOMPARE(DrawOrder(teams, 12345u), drawn);
        // Sorting the draw must give back the original list, which shows it is a permutation: no
        // team lost, added or doubled.
        std::vector<int> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, teams);
        // A shuffle may by chance return its input, so this inequality and the next belong to
        // these particular seeds. Other seeds or another shuffling method would need them checked
        // again.
        QVERIFY(drawn != teams);
        QVERIFY(DrawOrder(teams, 54321u) != drawn);
        // Without a seed there is no draw and the teams keep their order.
        QCOMPARE(DrawOrder(teams, std::nullopt), teams);

        // The same properties are checked once more through PlanCalendar, to show that the seed in
        // the options reaches the draw.
        League league = LeagueOf(20);
        CalendarOptions options;
        options.startDay = kStart;
        options.seed = 12345u;
        const CalendarPlan first = PlanCalendar(league, options);
        QCOMPARE(PlanCalendar(league, options).fixtures, first.fixtures);
        options.seed = std::nullopt;
        QVERIFY(PlanCalendar(league, options).fixtures != first.fixtures);
    }

    // What a plan stores, and when it refuses: fixtures past the 736 slots, a
    // round number past 255, a date past the last day, nothing left to play.
    void planFitsTheCalendarOrRefuses_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<int>("played");  // results: the first pairs of the calendar
        QTest::addColumn<CalendarOptions>("options");
        QTest::addColumn<int>("fixtures");
        QTest::addColumn<int>("lastRound");
        QTest::addColumn<QString>("refusal");

        // The refusals are compared word for word, including the \r that separates their lines, so
        // a change of wording has to be made here too. %1 takes the number of fixtures, or in the
        // next text the number of the last round.
        const QString tooMany =
            "Календарь не помещается: матчей получается %1, а мест в календаре 736\r"
            "Выберите один круг";
        const QString roundPast255 =
            "Номер последнего тура %1 больше 255\rУменьшите номер первого тура";
        // The options not set here keep their defaults, and the rows below rely on them: two
        // circles, first round 1 and played pairs skipped.
        CalendarOptions two;
        two.startDay = kStart;
        CalendarOptions one = two;
        one.circles = 1;

        // clang-format off
        QTest::newRow("27 teams, two circles fit")            << 27 << 0  << two << 702 << 54 << QString();
        QTest::newRow("28 teams, two circles do not fit")     << 28 << 0  << two << 0   << 0  << tooMany.arg(756);
        // 28 teams in two circles make 28 * 27 = 756 fixtures. With 20 played, 736 are left and
        // fill the calendar to its last slot; the next row plays one fewer and is one over.
        QTest::newRow("28 teams, 20 played: exactly 736 fit") << 28 << 20 << two << 736 << 54 << QString();
        QTest::newRow("28 teams, 19 played: 737 do not fit")  << 28 << 19 << two << 0   << 0  << tooMany.arg(737);
        CalendarOptions keepPlayed = two;
        // With skipping off the 20 results change nothing, so the full 756 fixtures are counted
        // again and refused.
        keepPlayed.skipPlayed = false;
        QTest::newRow("played pairs kept when asked") << 28 << 20 << keepPlayed << 0 << 0 << tooMany.arg(756);
        QTest::newRow("32 teams, one circle") << 32 << 0 << one << 496 << 31 << QString();

        CalendarOptions late = two;
        // 20 teams in two circles take 38 rounds, so starting at 218 they end in 218 + 37 = 255,
        // the largest number that fits a uint8_t. Each row holds its own copy of the options, so
        // changing late afterwards leaves the earlier row as it was.
        late.firstRound = 218;
        QTest::newRow("20 teams end in round 255") << 20 << 0 << late << 380 << 255 << QString();
        late.firstRound = 219;
        QTest::newRow("20 teams would end in round 256") << 20 << 0 << late << 0 << 0 << roundPast255.arg(256);
        CalendarOptions lateOne = one;
        lateOne.firstRound = 255;
        QTest::newRow("2 teams, one circle from round 255") << 2 << 0 << lateOne << 1 << 255 << QString();

        CalendarOptions far = two;
        // 4 teams in two circles play 6 rounds, which lie 5 steps apart from first to last. From 1
        // December, 5 * 6 = 30 days end exactly on the 31st, while 5 * 7 = 35 days run into the
        // next year.
        far.startDay = ToDateValue(QDateTime(QDate(9999, 12, 1), QTime(0, 0)));
        far.daysBetween = 6;
        QTest::newRow("4 teams: last round 31.12.9999") << 4 << 0 << far << 12 << 6 << QString();
        far.daysBetween = 7;
        QTest::newRow("4 teams: last round past 31.12.9999") << 4 << 0 << far << 0 << 0 << "Дата последнего тура позже 31.12.9999\rВыберите дату первого тура раньше или меньше дней между турами";

        QTest::newRow("all played") << 4 << 12 << two << 0 << 0 << "Все матчи такого календаря уже сыграны";
        // clang-format on
    }
    void planFitsTheCalendarOrRefuses() {
        QFETCH(int, teams);
        QFETCH(int, played);
        QFETCH(CalendarOptions, options);
        QFETCH(int, fixtures);
        QFETCH(int, lastRound);
        QFETCH(QString, refusal);

        League league = LeagueOf(teams);
        // This schedule supplies only the pairs to be entered as played. It uses the teams in slot
        // order and the same number of circles as the plan, so the pairs belong to the planned
        // calendar; its round numbers and dates are not used.
        const std::vector<PlannedFixture> whole =
            RoundRobin(Numbers(teams), options.circles, 1, kStart, 7);
        for (int k = 0; k < played; ++k)
            AddResult(league, whole[static_cast<size_t>(k)].home,
                      whole[static_cast<size_t>(k)].away);

        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.refusal, refusal);
        QCOMPARE(static_cast<int>(plan.fixtures.size()), fixtures);
        // The guard keeps back() away from the empty list of a refused plan. The conversion to int
        // makes both sides of QCOMPARE the same type, since tur is a byte.
        if (fixtures > 0) QCOMPARE(int(plan.fixtures.back().tur), lastRound);
        // HasPair looks at home and away in that order, so a return match still to be played does
        // not count as already played.
        for (const TMatch& f : plan.fixtures)
            if (options.skipPlayed) QVERIFY(!HasPair(league.Results, f.dom, f.gos));
    }

    void aPlayedPairIsLeftOutButItsReturnMatchStays() {
        League league = LeagueOf(4);
        AddResult(league, 1, 4);
        CalendarOptions options;
        options.startDay = kStart;
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.rounds, 6);
        // Two circles of 4 teams make 12 fixtures, less the one played. There are still 6 rounds,
        // because 2-3 remains in the first.
        QCOMPARE(static_cast<int>(plan.fixtures.size()), 11);
        QVERIFY(!HasPair(league.Calendar, 1, 4));
        StoreCalendar(league, plan);
        QVERIFY(!HasPair(league.Calendar, 1, 4));
        QVERIFY(HasPair(league.Calendar, 4, 1));
        // The calendar is filled from slot 1 without a gap where 1-4 was left out: 2-3, the other
        // pair of round 1, takes the first slot and the last fixture lands in slot 11.
        QCOMPARE(UsedSlots(league.Calendar), 11);
        QCOMPARE(league.Calendar[1].tur, uint8_t(1));
        QCOMPARE(league.Calendar[1].dom, uint8_t(2));
        QCOMPARE(league.Calendar[11].tur, uint8_t(6));
    }

    void aRoundWhosePairsArePlayedIsNotLeftEmpty() {
        // Both pairs of the schedule's third round (Гамма - Дельта, Альфа -
        // Бета) are played in round 1: the rounds after it move up, a week
        // each, from round 2.
        League league = LeagueOf(4);
        AddResult(league, 3, 4);
        AddResult(league, 1, 2);
        CalendarOptions options;
        options.firstRound = 2;
        options.startDay = kStart;
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.refusal, QString());
        QCOMPARE(static_cast<int>(plan.fixtures.size()), 10);
        std::set<int> rounds;
        for (const TMatch& f : plan.fixtures) {
            rounds.insert(f.tur);
            // The date must follow the final round number, not the place the round had in the full
            // schedule, or a gap of a week would remain where the played round was.
            QCOMPARE(f.date, kStart + 7 * (f.tur - 2));
        }
        // Each team has 6 - 1 = 5 matches left, so five rounds of two fixtures are enough for the
        // 10 that remain.
        QCOMPARE(rounds, (std::set<int>{2, 3, 4, 5, 6}));
        QCOMPARE(plan.rounds, 5);
    }

    // The rest of a season: the first rounds of a calendar drawn with one
    // seed are played, and the calendar of the rest («Без уже сыгранных
    // матчей», the dialog's first round and date) is drawn with another. The
    // pairs still to play are packed from that round on: every one once, no
    // team twice in a round (counting the results already in it), no ground
    // pair both at home, one date a round on the usual step from the first
    // date (past the days without rounds), and at most `slack` rounds more
    // than the fewest any calendar could have: the most fixtures a team has
    // left, and for an odd number of teams the fixtures over half the teams.
    void theRestOfASeasonIsPackedIntoTheFewestRounds_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("played");       // rounds of the first calendar
        QTest::addColumn<int>("postponed");    // of the last played round, not played
        QTest::addColumn<int>("draw");         // the seed of the rest; 0: slot order
        QTest::addColumn<int>("groundPairs");  // 1-2, 3-4, ...
        QTest::addColumn<bool>("winterBreak");
        QTest::addColumn<int>("fixtures");
        QTest::addColumn<int>("rounds");  // the fewest possible
        QTest::addColumn<int>("slack");

        // The first calendar is drawn with seed 7.
        // clang-format off
        QTest::newRow("20 teams, half played") << 20 << 2 << 19 << 0 << 22 << 0 << false << 190 << 19 << 0;
        QTest::newRow("20 teams, ten rounds played") << 20 << 2 << 10 << 0 << 22 << 0 << false << 280 << 28 << 0;
        QTest::newRow("20 teams, ten rounds played, in slot order") << 20 << 2 << 10 << 0 << 0 << 0 << false << 280 << 28 << 0;
        QTest::newRow("20 teams, the first calendar's draw again") << 20 << 2 << 10 << 0 << 7 << 0 << false << 280 << 28 << 0;
        QTest::newRow("20 teams, one round played") << 20 << 2 << 1 << 0 << 22 << 0 << false << 370 << 37 << 0;
        QTest::newRow("20 teams, nothing played") << 20 << 2 << 0 << 0 << 22 << 0 << false << 380 << 38 << 0;
        // Round ten keeps 8 of its 10 matches, so 380 - 98 = 282 are left. A team with a postponed
        // match has played 9 of 38 and needs 29 more rounds.
        QTest::newRow("20 teams, two of round ten postponed") << 20 << 2 << 10 << 2 << 22 << 0 << false << 282 << 29 << 1;
        QTest::newRow("20 teams, ten rounds played, a winter break") << 20 << 2 << 10 << 0 << 22 << 0 << true << 280 << 28 << 0;
        QTest::newRow("16 teams, one circle, five rounds played, the same draw") << 16 << 1 << 5 << 0 << 7 << 0 << false << 80 << 10 << 0;
        // Three rounds of two matches leave 20 - 6 = 14 fixtures. No team has more than 6 left,
        // but only two matches fit in a round, so 7 rounds are needed.
        QTest::newRow("5 teams, three rounds played") << 5 << 2 << 3 << 0 << 22 << 0 << false << 14 << 7 << 0;
        QTest::newRow("27 teams, eight rounds played") << 27 << 2 << 8 << 0 << 22 << 0 << false << 598 << 46 << 1;
        QTest::newRow("12 teams, half played, clubs sharing grounds") << 12 << 2 << 11 << 0 << 22 << 3 << false << 66 << 11 << 2;
        QTest::newRow("6 teams, everything played") << 6 << 2 << 10 << 0 << 22 << 0 << false << 0 << 0 << 0;
        // clang-format on
    }
    void theRestOfASeasonIsPackedIntoTheFewestRounds() {
        QFETCH(int, teams);
        QFETCH(int, circles);
        QFETCH(int, played);
        QFETCH(int, postponed);
        QFETCH(int, draw);
        QFETCH(int, groundPairs);
        QFETCH(bool, winterBreak);
        QFETCH(int, fixtures);
        QFETCH(int, rounds);
        QFETCH(int, slack);

        League league = LeagueOf(teams);
        std::vector<PlannedFixture> last;  // of the last played round
        // The first calendar starts played weeks before kStart, which puts its last played round
        // at kStart - 7. With ten rounds played, round 1 is on kStart - 70 and round 10 on kStart
        // - 70 + 63. The default options then go on at kStart.
        for (const PlannedFixture& f : RoundRobin(DrawOrder(Numbers(teams), 7u), circles, 1,
                                                  kStart - 7 * played, kDaysBetween)) {
            // The fixtures come in round order, so the first one past the played rounds ends the
            // loop. With nothing played that is the very first fixture.
            if (f.round > played) break;
            if (f.round == played) last.push_back(f);
            // The fixture is already in last when the size is tested, so the first postponed
            // fixtures of the round are skipped. With 2 postponed, sizes 1 and 2 are skipped and
            // the third is stored; with 0 none are.
            if (f.round == played && std::ssize(last) <= postponed) continue;
            const int slot = FirstFreeSlot(league.Results);
            // The values follow the member order of TMatch, with the round last. The casts are
            // needed because braces do not allow an int variable to narrow to a byte.
            league.Results[slot] = {
                static_cast<uint8_t>(f.home), static_cast<uint8_t>(f.away), 1, 0, f.date,
                static_cast<uint8_t>(f.round)};
        }
        CalendarOptions options = DefaultCalendarOptions(league, kStart);
        // From here on the defaults taken from the results are changed only where the row asks for
        // it. A draw of 0 leaves the seed unset.
        options.circles = circles;
        // Postponed matches are to be played in the gaps of their round.
        if (postponed > 0) options.firstRound = played;
        if (draw != 0) options.seed = static_cast<uint32_t>(draw);
        for (int i = 0; i < groundPairs; ++i)
            options.groundPairs.emplace_back(2 * i + 1, 2 * i + 2);
        if (winterBreak) {
            // The break runs from day 20 to day 80 after the start, both included. Of the weekly
            // steps, days 21 to 77 fall inside it, and day 84 is the first one after it.
            const QDate from = FromDateValue(options.startDay).date().addDays(20);
            options.excludedDates = {{from, from.addDays(60)}};
        }
        const CalendarPlan plan = PlanCalendar(league, options);
        // When nothing is left to play the plan must be a refusal. Returning here also keeps the
        // division by perRound below from dividing by zero, as no team would be counted.
        if (fixtures == 0) {
            QCOMPARE(plan.refusal, QStringLiteral("Все матчи такого календаря уже сыграны"));
            return;
        }
        QCOMPARE(plan.refusal, QString());

        // Every pair of the whole calendar that is still to play, once.
        CalendarOptions whole = options;
        // The expected pairs come from the same options with skipping turned off, filtered here by
        // hand. Multisets are compared, so a pair planned twice shows up as well as a missing one.
        whole.skipPlayed = false;
        std::multiset<std::pair<int, int>> expected;
        for (const TMatch& f : PlanCalendar(league, whole).fixtures)
            if (!HasPair(league.Results, f.dom, f.gos)) expected.insert({f.dom, f.gos});
        std::multiset<std::pair<int, int>> found;
        for (const TMatch& f : plan.fixtures) found.insert({f.dom, f.gos});
        QCOMPARE(found, expected);
        QCOMPARE(static_cast<int>(plan.fixtures.size()), fixtures);
        // With no results, skipping has nothing to skip and must not disturb the schedule: rounds,
        // dates and order have to be the same too.
        if (played == 0) QCOMPARE(plan.fixtures, PlanCalendar(league, whole).fixtures);

        // The fewest rounds any calendar could have.
        std::map<int, int> left;
        for (const TMatch& f : plan.fixtures) {
            ++left[f.dom];
            ++left[f.gos];
        }
        int fewest = 0;
        for (const auto& [team, count] : left) fewest = std::max(fewest, count);
        // Adding perRound - 1 before dividing rounds up. For 5 teams with 14 fixtures perRound is
        // 2 and (14 + 1) / 2 = 7, which outweighs the 6 matches of the busiest team.
        const int perRound = static_cast<int>(left.size()) / 2;
        fewest = std::max(fewest, (fixtures + perRound - 1) / perRound);
        // This checks the row's own figure against the bound, so a mistake in the table is not
        // taken for a fault of the plan. The plan itself is measured in the next check.
        QCOMPARE(fewest, rounds);
        QVERIFY2(plan.rounds <= rounds + slack, qPrintable(QString::number(plan.rounds)));

        // Rounds one after another from the first, each dated on the step.
        const std::vector<double> dates =
            RoundDates(options.startDay, options.daysBetween, plan.rounds, options.excludedDates);
        std::map<int, std::set<int>> playing;
        std::map<int, std::set<int>> home;
        // Results in rounds the plan may use occupy their teams beforehand. This matters for
        // postponed matches, where planning starts again in a round already partly played. Free
        // slots of the table are passed over.
        for (const TMatch& result : league.Results)
            if (InUse(result) && result.tur >= options.firstRound) {
                playing[result.tur].insert(result.dom);
                playing[result.tur].insert(result.gos);
            }
        for (const TMatch& f : plan.fixtures) {
            // Checked before the date, because the round number less the first round is the index
            // into dates.
            QVERIFY(f.tur >= options.firstRound && f.tur < options.firstRound + plan.rounds);
            QCOMPARE(f.date, dates[static_cast<size_t>(f.tur - options.firstRound)]);
            QVERIFY2(playing[f.tur].insert(f.dom).second, qPrintable(QString::number(f.tur)));
            QVERIFY2(playing[f.tur].insert(f.gos).second, qPrintable(QString::number(f.tur)));
            home[f.tur].insert(f.dom);
        }
        // Only planned fixtures add to home and their rounds are known to be in range, so this
        // count shows that no round of the plan is empty.
        QCOMPARE(static_cast<int>(home.size()), plan.rounds);
        for (const auto& [round, teamsAtHome] : home)
            for (const auto& [a, b] : options.groundPairs)
                QVERIFY(!(teamsAtHome.count(a) && teamsAtHome.count(b)));
        if (winterBreak)
            for (const double date : dates) {
                const QDate day = FromDateValue(date).date();
                QVERIFY(day < options.excludedDates[0].first ||
                        day > options.excludedDates[0].second);
            }
    }

    void aTeamWithoutANameTakesNoPart() {
        League league = LeagueOf(4);
        league.Teams[3].name.clear();
        CalendarOptions options;
        options.startDay = kStart;
        // Three teams remain, an odd number, so each circle has 3 rounds of one match: 6 rounds
        // and 6 fixtures in two circles. The others keep their slot numbers 1, 2 and 4 and are not
        // renumbered.
        const CalendarPlan plan = PlanCalendar(league, options);
        QCOMPARE(plan.rounds, 6);
        QCOMPARE(static_cast<int>(plan.fixtures.size()), 6);
        for (const TMatch& f : plan.fixtures) QVERIFY(f.dom != 3 && f.gos != 3);
        // Now only team 1 has a name, one short of the two a calendar needs.
        league.Teams[2].name.clear();
        league.Teams[4].name.clear();
        QCOMPARE(PlanCalendar(league, options).refusal,
                 QStringLiteral("Для календаря нужны хотя бы две команды"));
    }

    void defaultsGoOnFromTheResults_data() {
        QTest::addColumn<QList<double>>("dates");  // one result each, rounds 1, 2, ...
        QTest::addColumn<int>("firstRound");
        QTest::addColumn<double>("startDay");
        // clang-format off
        QTest::newRow("no results: round 1, today") << QList<double>{} << 1 << kStart;
        QTest::newRow("two rounds played: round 3 a week after the last") << QList<double>{kStart - 14, kStart - 7 + 0.75} << 3 << kStart;
        // The later date stands in the first slot, while the highest round is in the second. Round
        // and date are thus found separately: round 2 + 1 = 3, and day 20 + 7 = 27.
        QTest::newRow("the last result by its date, not its slot") << QList<double>{kStart + 20, kStart - 7} << 3 << kStart + 27;
        QTest::newRow("last played round 255 stays 255") << QList<double>(255, kStart) << 255 << kStart + 7;
        const double lastDay = ToDateValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
        // A week after the last result would pass the last day, so the start stops at that day.
        QTest::newRow("not past the last day") << QList<double>{lastDay - 2} << 2 << lastDay;
        // clang-format on
    }
    void defaultsGoOnFromTheResults() {
        QFETCH(QList<double>, dates);
        QFETCH(int, firstRound);
        QFETCH(double, startDay);
        League league = LeagueOf(4);
        for (qsizetype k = 0; k < dates.size(); ++k) {
            AddResult(league, 1, 2);
            // Results are entered one by one into an empty table, so the k-th of them, counted
            // from 0, is in slot k + 1. Its round and date then replace what AddResult left there.
            TMatch& result = league.Results[static_cast<int>(k + 1)];
            result.tur = static_cast<uint8_t>(k + 1);
            result.date = dates[k];
        }
        // The current moment is given with a time of day, 0.6, while the expected start is a whole
        // day. The row without results shows that the time is dropped.
        const CalendarOptions options = DefaultCalendarOptions(league, kStart + 0.6);
        QCOMPARE(options.firstRound, firstRound);
        QCOMPARE(options.startDay, startDay);
        QCOMPARE(options.daysBetween, 7);
        QCOMPARE(options.circles, 2);
    }

    void storingReplacesTheWholeCalendarAndKeepsItsFileName() {
        League league = LeagueOf(3);
        // Every slot is filled first, so anything left over from the old calendar would raise the
        // count of used slots above the 3 fixtures of three teams.
        for (int k = 1; k <= MaxMatches; ++k) league.Calendar[k] = {1, 2, 0, 0, 1.0, 9};
        league.CalendarFile = QStringLiteral("/tmp/old.fkl");
        CalendarOptions options;
        options.circles = 1;
        options.startDay = kStart;
        StoreCalendar(league, PlanCalendar(league, options));
        QCOMPARE(UsedSlots(league.Calendar), 3);
        QCOMPARE(league.CalendarFile, QStringLiteral("/tmp/old.fkl"));
        // Three teams play one match a round, so the third slot holds round 3, two weeks after the
        // start.
        QCOMPARE(league.Calendar[3].date, kStart + 14);
    }

    // The form follows the last digit, except that numbers ending in 11 to 14 take the plural used
    // for 0 and 5. So 21 and 101 go with 1, 22 and 104 with 2, but 11, 12, 111 and 112 do not.
    void summaryUsesRussianPluralForms_data() {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("fixtures");
        QTest::addColumn<QString>("summary");
        QTest::newRow("19, 190") << 19 << 190 << "19 туров, 190 матчей";
        QTest::newRow("1, 1") << 1 << 1 << "1 тур, 1 матч";
        QTest::newRow("2, 2") << 2 << 2 << "2 тура, 2 матча";
        QTest::newRow("3, 4") << 3 << 4 << "3 тура, 4 матча";
        QTest::newRow("5, 6") << 5 << 6 << "5 туров, 6 матчей";
        QTest::newRow("11, 12") << 11 << 12 << "11 туров, 12 матчей";
        QTest::newRow("13, 14") << 13 << 14 << "13 туров, 14 матчей";
        QTest::newRow("21, 22") << 21 << 22 << "21 тур, 22 матча";
        QTest::newRow("111, 112") << 111 << 112 << "111 туров, 112 матчей";
        QTest::newRow("101, 104") << 101 << 104 << "101 тур, 104 матча";
        QTest::newRow("0, 0") << 0 << 0 << "0 туров, 0 матчей";
    }
    void summaryUsesRussianPluralForms() {
        QFETCH(int, rounds);
        QFETCH(int, fixtures);
        QFETCH(QString, summary);
        QCOMPARE(PlanSummary(rounds, fixtures), summary);
    }
};

// Supplies a main function that runs the tests without a GUI application. The moc output is
// included after it because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestRoundRobin)
#include "tst_roundrobin.moc"
