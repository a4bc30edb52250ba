// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "league/Editing.h"
#include "league/Standings.h"
#include "support/ErrorOf.h"

using namespace tabloved;

namespace {

// Text expected from ErrorOf when a number cannot be converted. The typed text appears in quotes
// exactly as given, so callers pass the failing field's own string, and that shows which field
// stopped the conversion.
QString NotAnInteger(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// The defaults give a team that passes every check, so a test spells out only the numbers it is
// about. Arguments are positional: wins, draws, losses, goals scored, goals conceded.
TeamInput Team(const QString& name, const QString& win = "0", const QString& dr = "0",
               const QString& lost = "0", const QString& winball = "0",
               const QString& lostball = "0") {
    // The members are filled by position, so this order has to follow the declaration of
    // TeamInput. Nearly all of them are strings, and a swap would still compile.
    return {name,    QStringLiteral("Город"), QStringLiteral("Страна"), win, dr, lost, winball,
            lostball};
}

// A complete league of n teams named "Команда 1" ... entered through the commands.
League EnteredLeague(int n) {
    // QVERIFY cannot be used in this helper, because on failure it executes a plain return and
    // this function has to return a League.
    League league;
    CreateLeague(league, QStringLiteral("Лига"), n);
    for (int k = 1; k <= n; ++k) AddTeam(league, Team(QStringLiteral("Команда %1").arg(k)));
    FinishNewLeague(league);
    return league;
}

// Enters a result the way a user would, check first and then store, so a setup that the rules
// refuse shows up as a failure here. QVERIFY returns only from this helper: the calling test is
// marked failed but runs on.
void Record(League& league, int home, int away, const QString& goalsDom = "1",
            const QString& goalsGos = "0", const QString& tur = "1", double date = 45000) {
    const ResultInput input{home, away, tur, goalsDom, goalsGos, date};
    QVERIFY(CheckResult(league, input).isEmpty());
    QVERIFY(AddResult(league, input) != 0);
}

// These texts are compared character for character with what the checks return, including the
// spelling and the carriage return in kTooMany. Changing a message in the program means changing
// it here too.
const QString kBadCount = QStringLiteral("Некоректный ввод количества команд");
const QString kTooMany =
    QStringLiteral("Слишком большое количество команд\rМаксимальное количество 32");
const QString kTooFew = QStringLiteral("Невозможное количество команд");
const QString kNoName = QStringLiteral("Введите название лиги");
const QString kComma = QStringLiteral("Название, город и страна не должны содержать запятых");
const QString kSameTeam = QStringLiteral("Команда не может играть сама с собой.");
const QString kImpossible = QStringLiteral("Данный матч не возможен");
const QString kBadRound = QStringLiteral("Некоректный ввод тура");
const QString kBadGoals = QStringLiteral("Некоректный ввод забитых мячей");
const QString kPlayed = QStringLiteral("Данный матч уже сыгран");
const QString kInCalendar = QStringLiteral("Данный матч уже внесён в календарь");

}  // namespace

// Makes TechMark usable as a column type in the data tables below. The macro specializes a Qt
// template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(TechMark)

class TestEditing : public QObject {
    Q_OBJECT

private slots:
    // --- Creating a league --------------------------------------------------

    void newLeagueChecksInOrder_data() {
        // QtTest runs a slot ending in _data first and then calls the slot of the same name once
        // per row. The names and types given to addColumn must match the QFETCH calls there, and
        // each row must stream its values in column order.
        QTest::addColumn<QString>("kolvo");
        QTest::addColumn<QString>("liga");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("2 teams")                     << "2"    << "Лига" << QString();
        QTest::newRow("32 teams")                    << "32"   << "Лига" << QString();
        // A leading zero does not switch to octal: 010 read as octal would be 8, also an allowed
        // count, so only the row name tells which reading is meant.
        QTest::newRow("010 is ten")                  << "010"  << "Лига" << QString();
        QTest::newRow("1")                           << "1"    << "Лига" << kTooFew;
        QTest::newRow("0")                           << "0"    << "Лига" << kTooFew;
        QTest::newRow("33")                          << "33"   << "Лига" << kTooMany;
        // The count may hold digits only. A sign or a space is refused with a message, although an
        // integer conversion might well accept it.
        QTest::newRow("plus sign")                   << "+5"   << "Лига" << kBadCount;
        QTest::newRow("trailing space")              << "5 "   << "Лига" << kBadCount;
        QTest::newRow("word")                        << "пять" << "Лига" << kBadCount;
        QTest::newRow("empty count")                 << ""     << "Лига" << kBadCount;
        QTest::newRow("empty name")                  << "5"    << ""     << kNoName;
        QTest::newRow("blank name is a name")        << "5"    << " "    << QString();
        // The last three rows each carry two mistakes, and the message shows which check comes
        // first: the form of the count, then its range, then the name.
        QTest::newRow("bad count before empty name") << "x"    << ""     << kBadCount;
        QTest::newRow("too many before empty name")  << "33"   << ""     << kTooMany;
        QTest::newRow("too few before empty name")   << "1"    << ""     << kTooFew;
        // clang-format on
    }
    void newLeagueChecksInOrder() {
        QFETCH(QString, kolvo);
        QFETCH(QString, liga);
        QFETCH(QString, message);
        QCOMPARE(CheckNewLeague(kolvo, liga), message);
    }

    // The text consists of digits, so it passes the check of form, but it does not fit in 32 bits
    // and the conversion throws. The name is empty on purpose: the error has to come before the
    // name is looked at.
    void newLeagueCountTooLargeFor32BitsThrows() {
        const QString kolvo = QStringLiteral("99999999999");
        QCOMPARE(ErrorOf([&] { CheckNewLeague(kolvo, QString()); }), NotAnInteger(kolvo));
    }

    void createLeagueEmptiesTheOldLeagueButKeepsTheCalendar() {
        // Twenty teams, more than the ten of the new league, so that leftovers above the new count
        // would be noticed.
        League league = EnteredLeague(20);
        Record(league, 1, 2);
        FixtureInput fixture{3, 4, QStringLiteral("5"), 45100};
        QCOMPARE(AddFixture(league, fixture), 1);
        league.TableFile = QStringLiteral("/tmp/old.ftb");
        league.CalendarFile = QStringLiteral("/tmp/old.fkl");
        // A copy, since the calendar has to be compared after CreateLeague has changed the league.
        const MatchSlots calendar = league.Calendar;
        // Two hundred characters show that the league name is stored whole, while team names are
        // cut to 50 in the AddTeam tests.
        const QString longName(200, u'Л');

        CreateLeague(league, longName, 10);

        // Team numbers start at 1, and the loop goes to MaxTeams rather than to the new count, so
        // teams 11 to 20 of the old league are covered as well.
        for (int k = 1; k <= MaxTeams; ++k) QCOMPARE(league.Teams[k], TTeam{});
        QCOMPARE(UsedSlots(league.Results), 0);
        // The slot counts as free although the date of the old match is still in it. A date
        // therefore does not tell whether a slot is in use.
        QCOMPARE(league.Results[1].date, 45000.0);
        QVERIFY(league.Calendar == calendar);
        QCOMPARE(league.CalendarFile, QStringLiteral("/tmp/old.fkl"));
        QVERIFY(league.TableFile.isEmpty());
        // The literals carry the type of the field so that QCOMPARE gets the same type on both
        // sides. The same goes for the other uint8_t and uint16_t values in these tests.
        QCOMPARE(league.TeamsAdded, uint16_t{0});
        QCOMPARE(league.TeamCount, uint16_t{10});
        QCOMPARE(league.LigaName, longName);
    }

    // --- Entering teams ---------------------------------------------------------

    void newTeamChecksInOrder_data() {
        QTest::addColumn<TeamInput>("input");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("all fine") << Team("Спартак", "3", "1", "0", "10", "2") << QString();
        QTest::newRow("empty name accepted") << Team("") << QString();
        QTest::newRow("leading zeros") << Team("А", "007") << QString();
        // CheckNewTeam looks at the form of a number, not at the width of the field it ends up in.
        // A count of 300 passes here and is stored as 44, as the AddTeam test below shows.
        QTest::newRow("too large for 8 bits is still accepted") << Team("А", "300") << QString();
        QTest::newRow("wins") << Team("А", "-1") << "Некоректный ввод количества побед";
        QTest::newRow("draws") << Team("А", "0", "x") << "Некоректный ввод количества ничьих";
        QTest::newRow("losses") << Team("А", "0", "0", "") << "Некоректный ввод количества поражений";
        QTest::newRow("goals scored") << Team("А", "0", "0", "0", "1.5") << "Некоректный ввод количества забитых мячей";
        QTest::newRow("goals conceded") << Team("А", "0", "0", "0", "0", " 1") << "Некоректный ввод количества пропущеных мячей";
        // Wins are fine and the four numbers after them are all bad, so the message about draws
        // shows that the numbers are checked in the order of the fields.
        QTest::newRow("first bad number wins") << Team("А", "0", "x", "x", "x", "x") << "Некоректный ввод количества ничьих";
        QTest::newRow("comma in name") << Team("Спартак, Москва") << kComma;
        TeamInput city = Team("А");
        city.city = QStringLiteral("Москва,");
        QTest::newRow("comma in city") << city << kComma;
        TeamInput country = Team("А");
        country.country = QStringLiteral(",");
        QTest::newRow("comma in country") << country << kComma;
        // With both a comma in the name and a bad number, the comma is reported, so the three
        // texts are checked before any number.
        QTest::newRow("comma before bad number") << Team("А,Б", "x") << kComma;
        // clang-format on
    }
    void newTeamChecksInOrder() {
        QFETCH(TeamInput, input);
        QFETCH(QString, message);
        QCOMPARE(CheckNewTeam(input), message);
    }

    void newTeamNumberTooLargeFor32BitsThrows_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("wins") << 0;
        QTest::newRow("draws") << 1;
        QTest::newRow("losses") << 2;
        QTest::newRow("goals scored") << 3;
        QTest::newRow("goals conceded") << 4;
    }
    void newTeamNumberTooLargeFor32BitsThrows() {
        QFETCH(int, field);
        TeamInput input = Team("А");
        // The pointers follow the row numbers of the data table, so one test body can spoil each
        // of the five numbers in turn.
        QString* numbers[] = {&input.win, &input.dr, &input.lost, &input.winball, &input.lostball};
        *numbers[field] = QStringLiteral("2147483648");
        // 2147483648 is one more than the largest signed 32-bit integer, the smallest positive
        // number that fails. All its characters are digits, so it gets past the check of form.
        QCOMPARE(ErrorOf([&] { CheckNewTeam(input); }), NotAnInteger("2147483648"));

        // Even without the check, nothing of the team is stored.
        League league;
        CreateLeague(league, QStringLiteral("Лига"), 3);
        const League before = league;
        // AddTeam has to convert all five numbers before it writes anything. If it stored them one
        // by one, a failure in the last field would leave half a team behind; CorrectTeam does
        // work that way.
        QCOMPARE(ErrorOf([&] { AddTeam(league, input); }), NotAnInteger("2147483648"));
        QCOMPARE(league.TeamsAdded, uint16_t{0});
        QVERIFY(league.Teams == before.Teams);
    }

    void addTeamStoresBaseAndComputedStatistics() {
        League league;
        CreateLeague(league, QStringLiteral("Лига"), 3);
        AddTeam(league, Team("Первая"));
        // These values overflow on purpose, and AddTeam is called without CheckNewTeam, which
        // would refuse the -1. Names are cut to 50 characters. Counts keep their low 8 bits, so
        // 300 becomes 44 and -1 becomes 255; goals keep 16, so 70000 becomes 70000 - 65536 = 4464.
        TeamInput input = Team(QString(60, u'Я'), "300", "-1", "2", "70000", "5");
        input.city = QString(51, u'Г');
        input.country = QStringLiteral("Россия");

        QCOMPARE(AddTeam(league, input), 2);

        const TTeam& team = league.Teams[2];
        QCOMPARE(league.TeamsAdded, uint16_t{2});
        // Until the league is ranked, a team's place is simply its number in the order of entry.
        QCOMPARE(team.place, uint8_t{2});
        QCOMPARE(team.name, QString(50, u'Я'));
        QCOMPARE(team.city, QString(50, u'Г'));
        QCOMPARE(team.country, QStringLiteral("Россия"));
        QCOMPARE(team.base_win, uint8_t{44});
        QCOMPARE(team.base_dr, uint8_t{255});
        QCOMPARE(team.base_lost, uint8_t{2});
        QCOMPARE(team.base_winball, uint16_t{4464});
        QCOMPARE(team.base_lostball, uint16_t{5});
        // The computed statistics start as a copy of the base ones, after the cut to the field
        // width. Games and points stay 0 until the standings are calculated.
        QCOMPARE(team.win, team.base_win);
        QCOMPARE(team.dr, team.base_dr);
        QCOMPARE(team.lost, team.base_lost);
        QCOMPARE(team.winball, team.base_winball);
        QCOMPARE(team.lostball, team.base_lostball);
        QCOMPARE(team.games, uint8_t{0});
        QCOMPARE(team.points, uint16_t{0});
    }

    void addTeamBeyondTheTeamCountStoresNothing() {
        League league = EnteredLeague(2);
        const League before = league;
        // Zero means that no team was added; team numbers start at 1, so it cannot be mistaken for
        // one.
        QCOMPARE(AddTeam(league, Team("Лишняя")), 0);
        QVERIFY(league.Teams == before.Teams);
        QCOMPARE(league.TeamsAdded, uint16_t{2});
    }

    void lastTeamFinishesAndRanksTheLeague() {
        League league;
        CreateLeague(league, QStringLiteral("Лига"), 3);
        // Only wins, draws and losses decide here, at 3 points a win and 1 a draw: А has 3, Б has
        // 2 * 3 + 1 = 7 and В has 3 * 1 = 3. Games are their sum, so all three teams have played
        // 3.
        AddTeam(league, Team("А", "1", "0", "2"));
        AddTeam(league, Team("Б", "2", "1", "0", "4", "1"));
        AddTeam(league, Team("В", "0", "3"));
        FinishNewLeague(league);
        // А and В both have 3 points; А has the win.
        QCOMPARE(league.Teams[1].place, uint8_t{2});
        QCOMPARE(league.Teams[2].place, uint8_t{1});
        QCOMPARE(league.Teams[3].place, uint8_t{3});
        QCOMPARE(league.Teams[2].points, uint16_t{7});
        QCOMPARE(league.Teams[2].games, uint8_t{3});
        QCOMPARE(league.Teams[1].games, uint8_t{3});
        QVERIFY(LeagueComplete(league));
    }

    // --- Results ----------------------------------------------------------------

    void resultChecksInOrder_data() {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("goalsDom");
        QTest::addColumn<QString>("goalsGos");
        QTest::addColumn<QString>("message");
        // Team 1 has already played team 2 at home.
        // clang-format off
        QTest::newRow("fine") << 2 << 3 << "1" << "2" << "1" << QString();
        QTest::newRow("return match") << 2 << 1 << "1" << "2" << "1" << QString();
        // Accepted because the check sets no upper limit for the round. Once stored, the round
        // keeps its low 8 bits and 256 becomes 0, a value that is refused when typed.
        QTest::newRow("round 256") << 2 << 3 << "256" << "0" << "0" << QString();
        QTest::newRow("leading zeros") << 2 << 3 << "01" << "02" << "00" << QString();
        QTest::newRow("both prompts") << 0 << 0 << "1" << "1" << "1" << kSameTeam;
        QTest::newRow("both without selection") << -1 << -1 << "1" << "1" << "1" << kSameTeam;
        // Index 0 is the prompt line and -1 is no selection. Two sides without a team count as the
        // same team, even when the two indexes differ.
        QTest::newRow("prompt and no selection") << 0 << -1 << "1" << "1" << "1" << kSameTeam;
        // The round and goals are bad as well, so this row shows that the team check comes before
        // any of the numbers.
        QTest::newRow("same team") << 2 << 2 << "x" << "x" << "x" << kSameTeam;
        QTest::newRow("home prompt") << 0 << 2 << "1" << "1" << "1" << kImpossible;
        QTest::newRow("away prompt") << 2 << 0 << "1" << "1" << "1" << kImpossible;
        QTest::newRow("home without selection") << -1 << 2 << "1" << "1" << "1" << kImpossible;
        // The league entered for these rows has three teams, so 4 is the first number past its
        // end.
        QTest::newRow("away beyond the league") << 2 << 4 << "1" << "1" << "1" << kImpossible;
        QTest::newRow("home beyond every slot") << 40 << 2 << "1" << "1" << "1" << kImpossible;
        QTest::newRow("prompt before bad round") << 0 << 2 << "x" << "1" << "1" << kImpossible;
        QTest::newRow("round 0") << 2 << 3 << "0" << "1" << "1" << kBadRound;
        QTest::newRow("round 00") << 2 << 3 << "00" << "1" << "1" << kBadRound;
        QTest::newRow("round 1a") << 2 << 3 << "1a" << "1" << "1" << kBadRound;
        QTest::newRow("round -1") << 2 << 3 << "-1" << "1" << "1" << kBadRound;
        QTest::newRow("round empty") << 2 << 3 << "" << "1" << "1" << kBadRound;
        QTest::newRow("bad round before bad goals") << 2 << 3 << "0" << "x" << "x" << kBadRound;
        QTest::newRow("home goals") << 2 << 3 << "1" << "x" << "1" << kBadGoals;
        QTest::newRow("away goals empty") << 2 << 3 << "1" << "1" << "" << kBadGoals;
        QTest::newRow("negative goals") << 2 << 3 << "1" << "-1" << "1" << kBadGoals;
        QTest::newRow("pair recorded") << 1 << 2 << "7" << "0" << "0" << kPlayed;
        QTest::newRow("bad goals before pair recorded") << 1 << 2 << "1" << "x" << "0" << kBadGoals;
        // These goals would throw if they were converted. Getting the message about the played
        // pair instead shows the order: form of the goals, then the pair, then the conversion.
        QTest::newRow("pair recorded before the goals are converted") << 1 << 2 << "1" << "99999999999" << "0" << kPlayed;
        // clang-format on
    }
    void resultChecksInOrder() {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, tur);
        QFETCH(QString, goalsDom);
        QFETCH(QString, goalsGos);
        QFETCH(QString, message);
        League league = EnteredLeague(3);
        Record(league, 1, 2);
        const ResultInput input{home, away, tur, goalsDom, goalsGos, 45000};
        QCOMPARE(CheckResult(league, input), message);
        // A batch has to give the same answer as CheckResult for every row, so a change to the
        // order of checks must reach both.
        QCOMPARE(ResultBatch(league).Check(input), message);
    }

    void resultNumberTooLargeFor32BitsThrows_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("goalsDom");
        QTest::addColumn<QString>("goalsGos");
        QTest::addColumn<QString>("failing");
        // clang-format off
        QTest::newRow("round")                      << "99999999999" << "1"          << "1"          << "99999999999";
        // The round is converted before the form of the goals is looked at, so the error about its
        // size wins over the message about the bad goals.
        QTest::newRow("round, even with bad goals") << "99999999999" << "x"          << "1"          << "99999999999";
        QTest::newRow("home goals")                 << "1"           << "2147483648" << "1"          << "2147483648";
        QTest::newRow("away goals")                 << "1"           << "1"          << "2147483648" << "2147483648";
        // clang-format on
    }
    void resultNumberTooLargeFor32BitsThrows() {
        QFETCH(QString, tur);
        QFETCH(QString, goalsDom);
        QFETCH(QString, goalsGos);
        QFETCH(QString, failing);
        // No result is recorded in this league. With the pair 1 and 2 already played, the check
        // would answer before it converted the goals.
        League league = EnteredLeague(3);
        const ResultInput input{1, 2, tur, goalsDom, goalsGos, 45000};
        QCOMPARE(ErrorOf([&] { CheckResult(league, input); }), NotAnInteger(failing));
        QCOMPARE(ErrorOf([&] { ResultBatch(league).Check(input); }), NotAnInteger(failing));
    }

    void addResultStoresLowBitsInTheLowestFreeSlot() {
        League league = EnteredLeague(3);
        Record(league, 1, 2);
        const double date = 45366.5;
        // AddResult does not limit the numbers, it cuts them to 8 bits: round 256 is stored as 0
        // and 300 goals as 300 - 256 = 44. The date keeps its fraction.
        const int slot = AddResult(league, {3, 1, "256", "300", "02", date});
        QCOMPARE(slot, 2);
        const TMatch& match = league.Results[2];
        QCOMPARE(match.dom, uint8_t{3});
        QCOMPARE(match.gos, uint8_t{1});
        QCOMPARE(match.tur, uint8_t{0});
        QCOMPARE(match.goals_dom, uint8_t{44});
        QCOMPARE(match.goals_gos, uint8_t{2});
        QCOMPARE(match.date, date);

        ClearResults(league);
        // After clearing, the search starts from the bottom again, so the slot is 1 and not 3.
        QCOMPARE(AddResult(league, {2, 3, "1", "0", "0", 1.0}), 1);
    }

    void addResultWithAllSlotsInUseStoresNothing() {
        League league = EnteredLeague(3);
        // Slots are numbered from 1 to MaxMatches inclusive. All of them hold the same pair, which
        // is enough to leave no free slot for the new match.
        for (int k = 1; k <= MaxMatches; ++k) league.Results[k] = TMatch{1, 2, 1, 0, 1.0, 1};
        const MatchSlots before = league.Results;
        QCOMPARE(AddResult(league, {2, 3, "1", "5", "5", 2.0}), 0);
        QVERIFY(league.Results == before);
    }

    // An import takes many results through a batch: each check and each slot
    // is the one CheckResult and AddResult give on the league as it stands
    // (every input added, passed or not), with free slots between used ones,
    // a result stored without a home team (its slot stays free), a pair
    // played again, and the league filling up.
    void aBatchChecksAndAddsAsResultsEnteredOneByOne() {
        League league = EnteredLeague(4);
        league.Results[1] = TMatch{1, 2, 1, 0, 1.0, 1};
        league.Results[3] = TMatch{3, 1, 1, 0, 1.0, 1};
        league.Results[4] = TMatch{2, 4, 1, 0, 1.0, 1};
        league.Results[7] = TMatch{2, 4, 1, 0, 1.0, 1};
        // Free slots are now 2, 5, 6, 8, 9 and the last two. The first four inputs take 2, 5, 6
        // and 8; the one without a home team goes to 9 and leaves it free for the next. The
        // following two take the last two slots, and the remaining six inputs find no room and get
        // 0.
        for (int k = 10; k <= MaxMatches - 2; ++k) league.Results[k] = TMatch{4, 1, 3, 0, 1.0, 1};
        ResultBatch batch(league);
        // clang-format off
        const std::vector<ResultInput> inputs = {
            {2, 3, "1", "2", "1", 45000},
            {1, 2, "1", "0", "0", 45000},           // played in slot 1
            {3, 1, "1", "0", "0", 45000},           // played in slot 3
            {2, 1, "1", "0", "0", 45000, TechMark::HomeWin},
            {0, 3, "1", "0", "0", 45000},           // refused; stored, its slot stays free
            {2, 3, "2", "1", "1", 45000},           // played just now
            {3, 2, "1", "5", "0", 45000},
            {4, 1, "1", "1", "1", 45000},           // played in the upper slots
            {1, 3, "300", "1", "1", 45000},
            {1, 4, "1", "1", "1", 45000},
            {4, 2, "1", "1", "1", 45000},
            {4, 3, "1", "1", "1", 45000},
            {2, 4, "1", "1", "1", 45000},
            {3, 4, "1", "1", "1", 45000},           // the league is full
        };
        // clang-format on
        for (const ResultInput& input : inputs) {
            // The check has to come before both additions, since adding the pair would turn the
            // answer into that of a match already played.
            const QString warning = CheckResult(league, input);
            QCOMPARE(batch.Check(input), warning);
            // The same input goes into the batch and into the separate league, refused or not, so
            // the two stay in step. Comparing all slots after each step shows the first input at
            // which they part.
            QCOMPARE(batch.Add(input), AddResult(league, input));
            QVERIFY(batch.league().Results == league.Results);
        }
        QCOMPARE(FirstFreeSlot(league.Results), 0);
    }

    void resultCaptionsShowTypedOrStoredGoals() {
        League league = EnteredLeague(2);
        Record(league, 1, 2, "02", "1");
        const TMatch& match = league.Results[1];
        // Given the typed texts, the caption repeats them as they are, so 02 keeps its zero. The
        // call without them below prints the stored numbers, where the zero is gone.
        QCOMPARE(ResultCaption(league, match, "02", "1"),
                 QStringLiteral("Команда 1 - Команда 2 02 - 1"));
        QCOMPARE(ResultCaption(league, match), QStringLiteral("Команда 1 - Команда 2 2 - 1"));
    }

    // --- Fixtures -----------------------------------------------------------------

    void fixtureChecksInOrder_data() {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("message");
        // Team 1 already meets team 2 at home in the calendar.
        QTest::newRow("fine") << 2 << 3 << QString();
        QTest::newRow("return fixture") << 2 << 1 << QString();
        // Unlike a result, a fixture has no separate message for a team against itself. Two
        // prompts, two missing selections and equal teams all give the general one.
        QTest::newRow("both prompts") << 0 << 0 << kImpossible;
        QTest::newRow("both without selection") << -1 << -1 << kImpossible;
        QTest::newRow("home prompt") << 0 << 2 << kImpossible;
        QTest::newRow("away prompt") << 2 << 0 << kImpossible;
        QTest::newRow("away without selection") << 2 << -1 << kImpossible;
        QTest::newRow("same team") << 3 << 3 << kImpossible;
        QTest::newRow("beyond the league") << 1 << 4 << kImpossible;
        QTest::newRow("pair in calendar") << 1 << 2 << kInCalendar;
    }
    void fixtureChecksInOrder() {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, message);
        League league = EnteredLeague(3);
        QCOMPARE(AddFixture(league, {1, 2, "1", 45000}), 1);
        QCOMPARE(CheckFixture(league, {home, away, "1", 45000}), message);
    }

    void fixtureRoundKeepsItsLowBits_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("stored");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0 accepted") << "0" << 0;
        // AddFixture takes signed text and cuts it to 8 bits, so -1 becomes 255 and 300 becomes
        // 44. As the round of a result, -1 and 0 are refused by CheckResult.
        QTest::newRow("-1 is 255") << "-1" << 255;
        QTest::newRow("300 is 44") << "300" << 44;
        QTest::newRow("plus sign") << "+7" << 7;
    }
    void fixtureRoundKeepsItsLowBits() {
        QFETCH(QString, tur);
        QFETCH(int, stored);
        League league = EnteredLeague(3);
        QCOMPARE(AddFixture(league, {3, 1, tur, 45000.25}), 1);
        const TMatch& fixture = league.Calendar[1];
        QCOMPARE(int(fixture.tur), stored);
        QCOMPARE(fixture.dom, uint8_t{3});
        QCOMPARE(fixture.gos, uint8_t{1});
        QCOMPARE(fixture.goals_dom, uint8_t{0});
        QCOMPARE(fixture.goals_gos, uint8_t{0});
        QCOMPARE(fixture.date, 45000.25);
        // The caption is built from the stored round, not from the typed text: a fixture entered
        // for round 300 reads as round 44.
        QCOMPARE(FixtureCaption(league, fixture),
                 QStringLiteral("Команда 3 - Команда 1 %1 тур").arg(stored));
    }

    void fixtureWithRoundNotAnIntegerIsNotAdded() {
        League league = EnteredLeague(3);
        AddFixture(league, {1, 2, "1", 45000});
        const MatchSlots before = league.Calendar;
        // The round has to be converted before a slot is written; otherwise the failed fixture
        // would leave its teams in the calendar.
        QCOMPARE(ErrorOf([&] { AddFixture(league, {2, 3, "abc", 45000}); }), NotAnInteger("abc"));
        QVERIFY(league.Calendar == before);
    }

    void fixtureWithAllSlotsInUseStoresNothing() {
        League league = EnteredLeague(3);
        for (int k = 1; k <= MaxMatches; ++k) league.Calendar[k] = TMatch{1, 2, 0, 0, 1.0, 1};
        const MatchSlots before = league.Calendar;
        QCOMPARE(AddFixture(league, {2, 3, "4", 2.0}), 0);
        QVERIFY(league.Calendar == before);
    }

    // --- Corrections ----------------------------------------------------------------

    void correctTeamStoresBaseStatisticsWithoutChecks() {
        League league = EnteredLeague(3);
        // CorrectTeam takes these values without complaint and cuts them like AddTeam: -1 becomes
        // 255 in 8 bits and 65535 in 16, 300 becomes 44, and 65537 becomes 65537 - 65536 = 1.
        TeamInput input = Team(QString(60, u'Н'), "-1", "300", "07", "65537", "-1");
        CorrectTeam(league, 2, input);
        const TTeam& team = league.Teams[2];
        QCOMPARE(team.name, QString(50, u'Н'));
        QCOMPARE(team.base_win, uint8_t{255});
        QCOMPARE(team.base_dr, uint8_t{44});
        QCOMPARE(team.base_lost, uint8_t{7});
        QCOMPARE(team.base_winball, uint16_t{1});
        QCOMPARE(team.base_lostball, uint16_t{65535});
        // The computed statistics wait for the next calculation.
        QCOMPARE(team.win, uint8_t{0});
    }

    void correctTeamKeepsFieldsBeforeAFailingOne_data() {
        QTest::addColumn<int>("failing");
        QTest::newRow("wins") << 0;
        QTest::newRow("draws") << 1;
        QTest::newRow("losses") << 2;
        QTest::newRow("goals scored") << 3;
        QTest::newRow("goals conceded") << 4;
    }
    void correctTeamKeepsFieldsBeforeAFailingOne() {
        QFETCH(int, failing);
        League league = EnteredLeague(3);
        // The numbers 1 to 5 stand in the order in which the fields are stored, so each stored
        // value tells which field it came from.
        TeamInput input = Team("Новое имя", "1", "2", "3", "4", "5");
        input.city = QStringLiteral("Новый город");
        QString* numbers[] = {&input.win, &input.dr, &input.lost, &input.winball, &input.lostball};
        *numbers[failing] = QStringLiteral("abc");

        QCOMPARE(ErrorOf([&] { CorrectTeam(league, 1, input); }), NotAnInteger("abc"));

        const TTeam& team = league.Teams[1];
        QCOMPARE(team.name, QStringLiteral("Новое имя"));
        QCOMPARE(team.city, QStringLiteral("Новый город"));
        const int stored[] = {team.base_win, team.base_dr, team.base_lost, team.base_winball,
                              team.base_lostball};
        // Fields before the failing one hold their new value, the rest still the 0 they were
        // entered with. With failing = 2 the stored values are 1, 2, 0, 0, 0. Name and city are
        // written first and change in every row.
        for (int field = 0; field < 5; ++field)
            QCOMPARE(stored[field], field < failing ? field + 1 : 0);
    }

    void correctTeamForNoTeamChangesNothing() {
        League league = EnteredLeague(3);
        const League before = league;
        // Zero and 4 are the nearest numbers outside the teams 1 to 3. Neither may throw or write
        // to a neighbouring entry.
        CorrectTeam(league, 0, Team("Х", "9"));
        CorrectTeam(league, 4, Team("Х", "9"));
        QVERIFY(league.Teams == before.Teams);
    }

    void correctedBaseWinsShowAfterRecalculation() {
        League league = EnteredLeague(3);
        CorrectTeam(league, 3, Team("Команда 3", "3"));
        Record(league, 3, 1, "2", "0", "1");
        Record(league, 3, 2, "1", "0", "2");
        ComputeStandings(league);
        // Three base wins and two recorded ones make 5.
        QCOMPARE(league.Teams[3].win, uint8_t{5});
        const uint16_t points = league.Teams[3].points;

        // The total has to be rebuilt from the base each time: 4 + 2 = 6. Adding the results to
        // the previous total would give 7.
        CorrectTeam(league, 3, Team("Команда 3", "4"));
        ComputeStandings(league);
        QCOMPARE(league.Teams[3].base_win, uint8_t{4});
        QCOMPARE(league.Teams[3].win, uint8_t{6});
        // One more base win is worth 3 points. The cast is needed because points + 3 is an int.
        QCOMPARE(league.Teams[3].points, uint16_t(points + 3));
        QCOMPARE(league.Teams[3].place, uint8_t{1});
    }

    void correctResultStoresWithoutChecks() {
        League league = EnteredLeague(3);
        Record(league, 1, 2);
        // Neither the negative goals nor round 0 would pass CheckResult; here they are stored, and
        // -1 becomes 255. The two teams are not among the arguments and stay as they were.
        CorrectResult(league, 1, 45366.75, "3", "-1", "0", TechMark::None);
        const TMatch& match = league.Results[1];
        QCOMPARE(match.date, 45366.75);
        QCOMPARE(match.goals_dom, uint8_t{3});
        QCOMPARE(match.goals_gos, uint8_t{255});
        QCOMPARE(match.tur, uint8_t{0});
        QCOMPARE(match.dom, uint8_t{1});
        QCOMPARE(match.gos, uint8_t{2});
        QCOMPARE(ResultCaption(league, match), QStringLiteral("Команда 1 - Команда 2 3 - 255"));
    }

    // The mark chosen holds with the score it counts as; other goals make a
    // played match of them.
    void correctResultTakesTheMarkWithItsScore_data() {
        QTest::addColumn<TechMark>("stored");
        QTest::addColumn<QString>("goalsDom");
        QTest::addColumn<QString>("goalsGos");
        QTest::addColumn<TechMark>("chosen");
        QTest::addColumn<TechMark>("result");
        using M = TechMark;
        // clang-format off
        QTest::newRow("«−:−» made a played 0:0") << M::BothLose << "0" << "0" << M::None     << M::None;
        QTest::newRow("«+:−» made «−:+»")        << M::HomeWin  << "0" << "3" << M::AwayWin  << M::AwayWin;
        QTest::newRow("a played 3:0 made «+:−»") << M::None     << "3" << "0" << M::HomeWin  << M::HomeWin;
        QTest::newRow("«−:−» kept")              << M::BothLose << "0" << "0" << M::BothLose << M::BothLose;
        // The marks stand for fixed scores: 3:0 for HomeWin, 0:3 for AwayWin and 0:0 for BothLose.
        // 2:1 fits none of them, so the chosen mark is dropped and the goals are kept.
        QTest::newRow("«+:−» given 2:1")         << M::HomeWin  << "2" << "1" << M::HomeWin  << M::None;
        // The goals fit the mark stored before, but only the chosen one is compared with them. It
        // does not fit, and the old mark does not come back.
        QTest::newRow("«−:+» chosen with 3:0")   << M::HomeWin  << "3" << "0" << M::AwayWin  << M::None;
        // clang-format on
    }
    void correctResultTakesTheMarkWithItsScore() {
        QFETCH(TechMark, stored);
        QFETCH(QString, goalsDom);
        QFETCH(QString, goalsGos);
        QFETCH(TechMark, chosen);
        QFETCH(TechMark, result);
        League league = EnteredLeague(3);
        // The goals are entered as 3:0 in every row, whatever the stored mark. The expected result
        // depends only on the corrected goals and the chosen mark.
        QVERIFY(AddResult(league, {1, 2, "1", "3", "0", 45000, stored}) == 1);
        CorrectResult(league, 1, 45000, goalsDom, goalsGos, "1", chosen);
        const TMatch& match = league.Results[1];
        QCOMPARE(match.tech, result);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE((QList<int>{match.goals_dom, match.goals_gos}),
                 (QList<int>{goalsDom.toInt(), goalsGos.toInt()}));
    }

    void correctResultKeepsFieldsBeforeAFailingOne_data() {
        QTest::addColumn<int>("failing");
        QTest::newRow("home goals") << 0;
        QTest::newRow("away goals") << 1;
        QTest::newRow("round") << 2;
    }
    void correctResultKeepsFieldsBeforeAFailingOne() {
        QFETCH(int, failing);
        League league = EnteredLeague(3);
        Record(league, 1, 2, "1", "0", "1", 45000);
        // Home goals, away goals and round, in the order in which CorrectResult stores them. The
        // replaced text is a fraction, which is not an integer.
        QString texts[] = {"7", "8", "9"};
        texts[failing] = QStringLiteral("1.5");

        QCOMPARE(ErrorOf([&] {
                     CorrectResult(league, 1, 45100, texts[0], texts[1], texts[2], TechMark::None);
                 }),
                 NotAnInteger("1.5"));

        const TMatch& match = league.Results[1];
        // The date is stored before any text is converted, so it is new in every row.
        QCOMPARE(match.date, 45100.0);
        // With failing = 1 the home goals are already 7, while the away goals keep the 0 recorded
        // at the start.
        QCOMPARE(int(match.goals_dom), failing > 0 ? 7 : 1);
        QCOMPARE(int(match.goals_gos), failing > 1 ? 8 : 0);
        // The round comes last: it is either never reached or is the failing text itself, so the
        // old value stays in all three rows.
        QCOMPARE(int(match.tur), 1);
    }

    // A walkover whose correction stops at the away goals after the home
    // goals changed keeps no mark beside a score it does not count as (the
    // table saved would not open again); one whose home goals still fit
    // keeps its mark.
    void correctResultStoppedKeepsNoMarkWithAnotherScore() {
        // BothLose stands for 0:0. With 5 typed, the match is left at 5:0 when the away goals
        // fail, and the mark has to go. With 0 typed it is still 0:0, and the mark stays. So the
        // mark must be settled even when the correction ends in an error.
        for (const auto& [home, kept] :
             {std::pair{"5", TechMark::None}, std::pair{"0", TechMark::BothLose}}) {
            League league = EnteredLeague(3);
            QVERIFY(AddResult(league, {1, 2, "1", "0", "0", 45000, TechMark::BothLose}) == 1);
            QCOMPARE(ErrorOf([&] {
                         CorrectResult(league, 1, 45000, home, "1.5", "1", TechMark::BothLose);
                     }),
                     NotAnInteger("1.5"));
            const TMatch& match = league.Results[1];
            QCOMPARE(int(match.goals_dom), QString(home).toInt());
            QCOMPARE(match.tech, kept);
        }
    }
};

// Supplies main with a QCoreApplication, so the tests need no display. The moc output is included
// afterwards because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestEditing)
#include "tst_editing.moc"
