// SPDX-License-Identifier: GPL-3.0-or-later
// Changing and removing fixtures and results, and moving a round: removing
// keeps the matches in use 1 ... n without gaps, a change keeps the checks of
// adding, a moved round takes its new day and later rounds follow on request.

#include <QtTest>

#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/PlayerEvents.h"
#include "support/ErrorOf.h"
#include "support/LeagueInvariants.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Expected for sides that can't make a match: the same team twice, or a number outside 1 ... the
// count of teams.
const QString kImpossible = QStringLiteral("Данный матч не возможен");
const QString kInCalendar = QStringLiteral("Данный матч уже внесён в календарь");

// Goals and the other fields keep their defaults. The casts cut to a byte, so sides and round must
// lie within 0 ... 255.
TMatch Match(int dom, int gos, int tur, double date) {
    TMatch m;
    m.dom = static_cast<uint8_t>(dom);
    m.gos = static_cast<uint8_t>(gos);
    m.tur = static_cast<uint8_t>(tur);
    m.date = date;
    return m;
}

// n matches told apart by their dates (slot k holds date k).
MatchSlots Numbered(int n) {
    MatchSlots matches;
    // Odd slots get 2 - 1 and even ones 1 - 2, so no side is ever 0. The round wraps at 256 to fit
    // its byte, which leaves the date as the one value that tells the slots apart.
    for (int k = 1; k <= n; ++k) matches[k] = Match(1 + k % 2, 2 - k % 2, k % 256, k);
    return matches;
}

// Free slots are skipped, so a gap between matches would not show in this list; the test has to
// look at the slots as well. Cutting to int loses nothing for the whole dates of Numbered.
QList<int> Dates(const MatchSlots& matches) {
    QList<int> dates;
    for (const TMatch& m : matches)
        if (InUse(m)) dates.append(static_cast<int>(m.date));
    return dates;
}

// Both ends are included; a last below first gives an empty list.
QList<int> Range(int first, int last) {
    QList<int> numbers;
    for (int k = first; k <= last; ++k) numbers.append(k);
    return numbers;
}

// Four rounds of two fixtures on 10, 17, 24 and 31 (days), round 2's second
// fixture a day later and with a time of day.
League FourRounds() {
    // Round r fills slots 2r - 1 and 2r, which the tests below rely on when they address Calendar
    // by slot.
    League league = NumberedLeague(4);
    int slot = 1;
    for (int round = 1; round <= 4; ++round) {
        const double day = 3 + 7 * round;
        // Round 1 gets 1 - 3 and 4 - 2, round 2 gets 1 - 4 and 3 - 2.
        league.Calendar[slot++] = Match(1, 2 + round % 3, round, day);
        league.Calendar[slot++] = Match(3 + round % 2, 2, round, round == 2 ? day + 1.75 : day);
    }
    // The one result sits in slot 1; tests that need more results add them from slot 2 on, so that
    // the used slots stay without gaps.
    league.Results[1] = Match(1, 2, 1, 10);
    return league;
}

// Unlike Dates this keeps the fraction, because a moved fixture has to keep its time of day.
QList<double> CalendarDates(const League& league) {
    QList<double> dates;
    for (const TMatch& m : league.Calendar)
        if (InUse(m)) dates.append(m.date);
    return dates;
}

}  // namespace

// Every test builds its own league or slots, so none depends on what another changed. Checks that
// a whole league is still sound go through BrokenInvariant, which gives an empty string when
// nothing is broken.
class TestSeasonEditing : public QObject {
    Q_OBJECT

private slots:
    // --- Removing ---------------------------------------------------------------

    void removingMovesLaterSlotsUpByOne_data() {
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QList<int>>("left");
        // clang-format off
        QTest::newRow("the first of three")        << 3          << 1              << true  << QList<int>{2, 3};
        QTest::newRow("the middle one")            << 3          << 2              << true  << QList<int>{1, 3};
        QTest::newRow("the last one")              << 3          << 3              << true  << QList<int>{1, 2};
        QTest::newRow("the only one")              << 1          << 1              << true  << QList<int>{};
        // Slot 4 is the first free one behind three matches: nothing is removed and the answer is
        // false.
        QTest::newRow("a free slot")               << 3          << 4              << false << QList<int>{1, 2, 3};
        QTest::newRow("slot 0")                    << 3          << 0              << false << QList<int>{1, 2, 3};
        QTest::newRow("past the array")            << 3          << MaxMatches + 1 << false << QList<int>{1, 2, 3};
        // In a full array no empty slot follows the last match to be moved up, so the last slot
        // has to be emptied on its own.
        QTest::newRow("the first of a full array") << MaxMatches << 1              << true  << Range(2, MaxMatches);
        QTest::newRow("the last of a full array")  << MaxMatches << MaxMatches     << true  << Range(1, MaxMatches - 1);
        QTest::newRow("none in use")               << 0          << 1              << false << QList<int>{};
        // clang-format on
    }
    void removingMovesLaterSlotsUpByOne() {
        QFETCH(int, used);
        QFETCH(int, removed);
        QFETCH(bool, done);
        QFETCH(QList<int>, left);
        MatchSlots matches = Numbered(used);
        QCOMPARE(RemoveMatch(matches, removed), done);
        QCOMPARE(Dates(matches), left);
        const int n = static_cast<int>(left.size());
        QCOMPARE(UsedSlots(matches), n);
        // The matches in use are 1 ... n, and the one freed is wholly empty.
        for (int k = 1; k <= n; ++k) QVERIFY(InUse(matches[k]));
        // Slot n + 1 held the last match before the removal. After a removal n is below
        // MaxMatches, so the index stays inside the array; without one there is no freed slot to
        // look at.
        if (done) QCOMPARE(matches[n + 1], TMatch{});
        QCOMPARE(FirstFreeSlot(matches), n < MaxMatches ? n + 1 : 0);
    }

    void removingKeepsEveryInvariantOfTheLeague() {
        League league = FourRounds();
        league.Results[2] = Match(3, 4, 1, 10);
        league.Results[3] = Match(2, 1, 2, 17);
        // Each number is a slot at that moment, not at the start. Of slots 1 ... 8 the steps take
        // the original 8, 1, 4, 3 and 2, leaving 5, 6 and 7.
        for (const int k : {8, 1, 3, 2, 1}) {
            QVERIFY(RemoveMatch(league.Calendar, k));
            QCOMPARE(BrokenInvariant(league), QString());
        }
        QCOMPARE(UsedSlots(league.Calendar), 3);
        // These results have no events, so RemoveMatch is enough here; a result with events needs
        // RemoveResult, which renumbers them too.
        QVERIFY(RemoveMatch(league.Results, 2));
        QCOMPARE(BrokenInvariant(league), QString());
        QCOMPARE(league.Results[2], Match(2, 1, 2, 17));
    }

    // A removed result takes its events along; those of the later results
    // follow them up a slot, in the order entered, in one step.
    void aRemovedResultTakesItsEventsAndTheLaterOnesFollow() {
        League league = FourRounds();
        league.Results[2] = Match(3, 4, 1, 10);
        league.Results[3] = Match(2, 1, 2, 17);
        league.People.squad = {{1, 1, 0, QStringLiteral("Иванов")},
                               {2, 2, 0, QStringLiteral("Петров")},
                               {3, 3, 0, QStringLiteral("Орлов")}};
        league.People.bans = {{2, 1, 10, QStringLiteral("драка")}};
        using K = EventKind;
        // The first figure of an event is its result's slot, the second its player. They are
        // listed out of slot order on purpose: sorting them on removal would fail the comparison
        // below.
        league.People.events = {{3, 2, K::Goal, 5},
                                {1, 1, K::Yellow, 0},
                                {2, 3, K::Red, 80},
                                {1, 2, K::Goal, 9},
                                {3, 1, K::OwnGoal, 0}};
        // The noun follows the count: 1 событие here, 2 события for result 3.
        QCOMPARE(RemoveResultQuestion(league, 2, QStringLiteral("В - Г")),
                 QStringLiteral("Удалить матч В - Г и 1 событие его протокола?"));
        QCOMPARE(RemoveResultQuestion(league, 3, QStringLiteral("Б - А")),
                 QStringLiteral("Удалить матч Б - А и 2 события его протокола?"));
        QVERIFY(RemoveResult(league, 2));
        QCOMPARE(BrokenInvariant(league), QString());
        // The event of result 2 is gone and those of result 3 now say 2. Both changes must happen
        // together, or the old events of slot 2 would mix with the ones moved into it.
        const std::vector<MatchEvent> left = {
            {2, 2, K::Goal, 5}, {1, 1, K::Yellow, 0}, {1, 2, K::Goal, 9}, {2, 1, K::OwnGoal, 0}};
        QCOMPARE(league.People.events, left);
        // A ban belongs to no result, so removing one leaves it alone.
        QCOMPARE(league.People.bans.size(), size_t{1});
        // Two results are left, so slot 3 is free: the call answers false and must not touch the
        // events.
        QVERIFY(!RemoveResult(league, 3));
        QCOMPARE(league.People.events, left);
        QVERIFY(RemoveResult(league, 1));
        // The events of slot 1 go, and those which began in slot 3 reach slot 1 after their second
        // step up.
        QCOMPARE(league.People.events,
                 (std::vector<MatchEvent>{{1, 2, K::Goal, 5}, {1, 1, K::OwnGoal, 0}}));
        QCOMPARE(BrokenInvariant(league), QString());
    }

    // A result whose sides change loses the events of players who play in
    // it no longer, after a question naming how many; none, no question.
    void newSidesOfAResultDropTheEventsOfPlayersNoLongerInIt() {
        League league = FourRounds();
        league.People.squad = {{1, 1, 0, QStringLiteral("Иванов")},
                               {2, 2, 0, QStringLiteral("Петров")},
                               {3, 3, 0, QStringLiteral("Орлов")}};
        league.People.events = {
            {1, 1, EventKind::Goal, 5}, {1, 2, EventKind::Yellow, 0}, {1, 2, EventKind::Red, 0}};
        QCOMPARE(ResultTeamsQuestion(league, 1, 1, 2), QString());
        // The question is asked with the sides intended, before they are stored. With 3 - 1 in
        // place of 1 - 2, team 2 leaves and takes both cards of player 2; player 1's goal stays
        // although team 1 is now away.
        QCOMPARE(ResultTeamsQuestion(league, 1, 3, 1),
                 QStringLiteral("Из протокола матча будут удалены события игроков, которые в нём "
                                "больше не играют: 2. Продолжить?"));
        // The new sides must be stored first: DropEventsOutsideSides is given just the slot and
        // judges by the match it finds there.
        league.Results[1].dom = 3;
        league.Results[1].gos = 1;
        DropEventsOutsideSides(league, 1);
        QCOMPARE(league.People.events, (std::vector<MatchEvent>{{1, 1, EventKind::Goal, 5}}));
        QCOMPARE(BrokenInvariant(league), QString());
    }

    // Clearing the results clears their events; a new league starts with no
    // player at all.
    void clearedResultsLeaveNoEvents() {
        League league = FourRounds();
        league.People.squad = {{1, 1, 0, QStringLiteral("Иванов")}};
        league.People.events = {{1, 1, EventKind::Goal, 5}};
        league.People.bans = {{1, 1, 10, {}}};
        ClearResults(league);
        QVERIFY(league.People.events.empty());
        // Clearing results keeps the squad.
        QCOMPARE(league.People.squad.size(), size_t{1});
        QCOMPARE(BrokenInvariant(league), QString());
        // The same object is used again, so CreateLeague has to empty the squad left from the old
        // league.
        CreateLeague(league, QStringLiteral("Новая"), 4);
        QVERIFY(NoPlayers(league.People));
    }

    void theQuestionNamesTheMatch() {
        QCOMPARE(RemoveQuestion(QStringLiteral("Альфа - Бета 3 тур")),
                 QStringLiteral("Удалить матч Альфа - Бета 3 тур?"));
        // Without events the result's question is the same.
        QCOMPARE(RemoveResultQuestion(FourRounds(), 1, QStringLiteral("Альфа - Бета 3 тур")),
                 QStringLiteral("Удалить матч Альфа - Бета 3 тур?"));
    }

    // --- Changing a fixture -------------------------------------------------------

    void aChangedFixtureKeepsTheChecksOfAdding_data() {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("warning");
        // Fixture 1 is 1 - 3; the calendar also holds 3 - 2 and 1 - 2 (matches 2, 3).
        QTest::newRow("unchanged pair") << 1 << 3 << "";
        // Home and away count in the comparison: 3 - 1 is another pair than 1 - 3.
        QTest::newRow("swapped") << 3 << 1 << "";
        QTest::newRow("a new pair") << 4 << 1 << "";
        // The pair 1 - 2 is held by slot 3. The slot being changed is left out of the search, or
        // the unchanged pair above would be refused as its own duplicate.
        QTest::newRow("a pair of another slot") << 1 << 2 << kInCalendar;
        QTest::newRow("the same team") << 2 << 2 << kImpossible;
        QTest::newRow("no home team") << 0 << 2 << kImpossible;
        QTest::newRow("no selection") << -1 << 2 << kImpossible;
        QTest::newRow("a team past the league") << 1 << 5 << kImpossible;
    }
    void aChangedFixtureKeepsTheChecksOfAdding() {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, warning);
        League league = NumberedLeague(4);
        league.Calendar[1] = Match(1, 3, 1, 10);
        league.Calendar[2] = Match(3, 2, 1, 10);
        league.Calendar[3] = Match(1, 2, 2, 17);
        const FixtureInput input{home, away, QStringLiteral("7"), 99.5};
        QCOMPARE(CheckFixtureChange(league, 1, input), warning);
        // A refused input ends the test here, as the check comes before ChangeFixture and decides
        // whether it is called.
        if (!warning.isEmpty()) return;
        ChangeFixture(league, 1, input);
        // The round typed as text is stored as the number 7, and the date keeps its half day.
        QCOMPARE(league.Calendar[1], Match(home, away, 7, 99.5));
        QCOMPARE(league.Calendar[3], Match(1, 2, 2, 17));
        QCOMPARE(BrokenInvariant(league), QString());
    }

    void aRoundThatIsNoNumberChangesNothing() {
        League league = NumberedLeague(4);
        league.Calendar[1] = Match(1, 3, 1, 10);
        const League before = league;
        // The round is text, and reading it as a number fails with an error. Slot 1 must then
        // equal its old copy, so no side or date may be written before the round has been read.
        QCOMPARE(ErrorOf([&]() {
                     ChangeFixture(league, 1, {2, 4, QStringLiteral("x"), 50});
                 }),
                 QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(league.Calendar[1], before.Calendar[1]);
        // The input is good but slot 2 is free: a change fills no free slot, that is for adding.
        ChangeFixture(league, 2, {2, 4, QStringLiteral("3"), 50});
        QVERIFY(!InUse(league.Calendar[2]));
    }

    // --- Moving a round ------------------------------------------------------------

    void roundsListedAndDated() {
        const League league = FourRounds();
        QCOMPARE(CalendarRounds(league), (std::vector<int>{1, 2, 3, 4}));
        // Round 2 has fixtures at 17 and 18.75; its day is 17, the point from which a move of
        // later rounds is measured.
        QCOMPARE(RoundDay(league, 2), 17.0);
        QCOMPARE(CalendarRounds(NumberedLeague(4)), std::vector<int>{});
    }

    void aMovedRoundTakesItsNewDay_data() {
        QTest::addColumn<int>("round");
        QTest::addColumn<double>("newDate");
        QTest::addColumn<bool>("later");
        QTest::addColumn<int>("moved");
        QTest::addColumn<QList<double>>("dates");
        const QList<double> before = {10, 10, 17, 18.75, 24, 24, 31, 31};
        // clang-format off
        QTest::newRow("postponed, the others stay") << 2 << 40.3 << false << 2 << QList<double>{10, 10, 40, 40.75, 24, 24, 31, 31};
        // Both fixtures of round 2 land on day 40 and keep their own time, so 18.75 becomes 40.75,
        // not 41.75. Later rounds shift by 40 - 17 = 23 days: 24 to 47 and 31 to 54. The .3 of the
        // new date is dropped.
        QTest::newRow("postponed with every later round") << 2 << 40.3 << true << 6 << QList<double>{10, 10, 40, 40.75, 47, 47, 54, 54};
        // The shift may be negative: 20 - 24 = -4 takes round 4 from 31 to 27.
        QTest::newRow("brought forward with the later rounds") << 3 << 20.0 << true << 4 << QList<double>{10, 10, 17, 18.75, 20, 20, 27, 27};
        QTest::newRow("the last round") << 4 << 35.0 << true << 2 << QList<double>{10, 10, 17, 18.75, 24, 24, 35, 35};
        // The count is of the fixtures the move covers, not of those whose date differs: a shift
        // of 0 still gives 8.
        QTest::newRow("to its own day") << 1 << 10.0 << true << 8 << before;
        QTest::newRow("a round not in the calendar") << 5 << 50.0 << true << 0 << before;
        // clang-format on
    }
    void aMovedRoundTakesItsNewDay() {
        QFETCH(int, round);
        QFETCH(double, newDate);
        QFETCH(bool, later);
        QFETCH(int, moved);
        QFETCH(QList<double>, dates);
        League league = FourRounds();
        const MatchSlots results = league.Results;
        // The check and the move must agree: no refusal exactly when at least one fixture moves.
        QCOMPARE(CheckRoundMove(league, round, newDate, later).isEmpty(), moved > 0);
        QCOMPARE(MoveRound(league, round, newDate, later), moved);
        QCOMPARE(CalendarDates(league), dates);
        // Played matches keep their dates; a move concerns the calendar alone.
        QVERIFY(league.Results == results);
        // Slots keep their order and round numbers even where the dates now run out of order:
        // slots 3 and 4 give (k + 1) / 2 = 2.
        for (int k = 1; k <= 8; ++k) QCOMPARE(int(league.Calendar[k].tur), (k + 1) / 2);
    }

    void aMissingRoundIsNamed() {
        QCOMPARE(CheckRoundMove(FourRounds(), 9, 40, false),
                 QStringLiteral("В календаре нет матчей 9 тура"));
    }

    // A move that would set a fixture on a day no file can hold is refused,
    // naming the round that would leave the days, and moves nothing.
    void aMoveOutOfTheWritableDaysIsRefused_data() {
        QTest::addColumn<int>("round");
        QTest::addColumn<QDate>("newDay");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("refusal");
        // The %1 is left open for the round each row names.
        const QString out = QStringLiteral(
            "После переноса матчи %1 тура окажутся вне дат от 01.01.0001 до 31.12.9999\r"
            "Выберите другую дату");
        // clang-format off
        QTest::newRow("the last day, alone")                  << 4 << QDate(9999, 12, 31) << false << QString();
        // Round 4 lies 14 days after round 2, so it would fall on 3 January of the year 10000.
        // Round 3, at 27 December, still fits and is not named.
        QTest::newRow("later rounds pushed past 9999")        << 2 << QDate(9999, 12, 20) << true  << out.arg(4);
        QTest::newRow("later rounds that fit")                << 2 << QDate(9999, 12, 1)  << true  << QString();
        QTest::newRow("the first day, with the later rounds") << 3 << QDate(1, 1, 1)      << true  << QString();
        // QDate has no year 0, so the day before 01.01.0001 is in year -1.
        QTest::newRow("the day before year 1")                << 2 << QDate(-1, 12, 31)   << false << out.arg(2);
        // clang-format on
    }
    void aMoveOutOfTheWritableDaysIsRefused() {
        QFETCH(int, round);
        QFETCH(QDate, newDay);
        QFETCH(bool, later);
        QFETCH(QString, refusal);
        League league = FourRounds();
        const double newDate = ToDateValue(QDateTime(newDay, QTime(0, 0)));
        QCOMPARE(CheckRoundMove(league, round, newDate, later), refusal);
        const QList<double> before = CalendarDates(league);
        // The move is called even after a refusal: MoveRound has to hold back by itself and not
        // count on its caller having checked.
        MoveRound(league, round, newDate, later);
        if (!refusal.isEmpty()) QCOMPARE(CalendarDates(league), before);
    }
    // A round moved before the day of an earlier round asks first, naming
    // the earlier round played first and its day; later days ask nothing.
    void aRoundMovedBeforeAnEarlierOneAsksFirst_data() {
        QTest::addColumn<int>("round");
        QTest::addColumn<double>("newDate");
        QTest::addColumn<QString>("question");
        const QString ask = QStringLiteral("Тур %1 будет раньше тура %2 (%3). Перенести?");
        // clang-format off
        QTest::newRow("after every earlier round") << 3 << 20.0 << QString();
        // Whole days are compared: 17.9 is still day 17, the day of round 2, so nothing is asked.
        QTest::newRow("on the day of the round before") << 3 << 17.9 << QString();
        // Day 16 comes before day 17. The date in the question is that of round 2, not the new
        // one: day 17 counted from 30.12.1899 is 16.01.1900.
        QTest::newRow("before the round before") << 3 << 16.5 << ask.arg(3).arg(2).arg(QStringLiteral("16.01.1900"));
        // Day 9 is before rounds 1, 2 and 3; the one with the earliest day, round 1 on day 10, is
        // named.
        QTest::newRow("before two earlier rounds") << 4 << 9.0 << ask.arg(4).arg(1).arg(QStringLiteral("09.01.1900"));
        // Passing rounds 3 and 4 asks nothing, as only rounds of a lower number are compared.
        QTest::newRow("postponed past later rounds") << 2 << 40.0 << QString();
        QTest::newRow("the first round, earlier still") << 1 << 2.0 << QString();
        // Whether the round exists is not looked at here; CheckRoundMove answers that.
        QTest::newRow("a round not in the calendar, before all") << 9 << 3.0 << ask.arg(9).arg(1).arg(QStringLiteral("09.01.1900"));
        // clang-format on
    }
    void aRoundMovedBeforeAnEarlierOneAsksFirst() {
        QFETCH(int, round);
        QFETCH(double, newDate);
        QFETCH(QString, question);
        QCOMPARE(RoundMoveOrderQuestion(FourRounds(), round, newDate), question);
    }

    void anEarlierRoundPlayedLaterIsTheOneNamed() {
        League league = FourRounds();
        // Round 2 postponed past round 3: moving round 4 before both names
        // round 3, played first of the two.
        league.Calendar[3].date = 27;
        // Round 2 now starts on day 27 and round 3 on day 24. Day 20 is before both, so choosing
        // by the lowest round number would wrongly name round 2.
        league.Calendar[4].date = 28;
        QCOMPARE(RoundMoveOrderQuestion(league, 4, 20),
                 QStringLiteral("Тур 4 будет раньше тура 3 (23.01.1900). Перенести?"));
        // Round 0 counts as a round like the others and must not be taken for "none found".
        league.Calendar[1].tur = 0;
        league.Calendar[2].tur = 0;
        QCOMPARE(RoundMoveOrderQuestion(league, 4, 5),
                 QStringLiteral("Тур 4 будет раньше тура 0 (09.01.1900). Перенести?"));
    }
};

QTEST_GUILESS_MAIN(TestSeasonEditing)
#include "tst_seasonediting.moc"
