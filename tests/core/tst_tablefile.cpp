// SPDX-License-Identifier: GPL-3.0-or-later

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "files/Cp1251.h"
#include "files/TableFile.h"
#include "league/DateValue.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/ReferenceReaders.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// ASCII team and result lines for files built in the tests.
QByteArray TeamLines(int count) {
    // Teams are numbered from 1, so TeamLines(2) gives "~T1,0,0,0,0,0,,," and "~T2,0,0,0,0,0,,,".
    // One team is one line, so callers can work out the line number an error message must name
    // from the count they ask for.
    QByteArray lines;
    for (int k = 1; k <= count; ++k) lines += "~T" + QByteArray::number(k) + ",0,0,0,0,0,,,\r\n";
    return lines;
}

// The results are identical: round 1, team 1 against team 2, 0:0. A file using them therefore
// needs two teams unless the missing teams are the point of the test, as in the row "results
// without teams".
QByteArray ResultLines(int count) {
    QByteArray lines;
    for (int k = 0; k < count; ++k) lines += "!07.04.2007,1,1,2,0,0,\r\n";
    return lines;
}

// Saves through the device overload, which takes a const league and has no path to record. Tests
// that compare only the written form thus need no file and leave the league's TableFile as it was.
QByteArray SavedBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveTable(league, buffer);
    return buffer.data();
}

}  // namespace

// Qt Test keeps the cells of a data table as meta types, so types used with addColumn and QFETCH
// are declared here. The macro has to stand at global scope, outside any namespace, hence the full
// names.
Q_DECLARE_METATYPE(std::vector<tabloved::RankCriterion>)
Q_DECLARE_METATYPE(tabloved::DisciplineRules)

class TestTableFile : public FileTestCase {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and runs none of them if it fails, so a failed
    // setup shows as one error and not as a failure in every test.
    void initTestCase() { QVERIFY(SetUpFiles()); }

    // LeagueDifference returns an empty text for equal leagues and otherwise says what differs, so
    // comparing with QString() puts the difference into the failure message. Later tests build on
    // this match between the file and ExampleLeague().
    void loadsTheExampleTable() {
        League league;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        QCOMPARE(LeagueDifference(league, ExampleLeague()), QString());
    }

    // Guards the format itself: any change to the order, line ends, encoding or final commas that
    // SaveTable writes shows here. The last check adds that a save to a path makes that path the
    // league's TableFile.
    void savesTheExampleTableBackByteForByte() {
        League league;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        const QString path = TempPath(QStringLiteral("roundtrip.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))));
        QCOMPARE(league.TableFile, path);
    }

    // Results name teams by their position among the "~" lines. Team 2 has an empty name here;
    // were its line left out, C would become team 2 on the next load and the result 1 against 3
    // would point outside the league.
    void writesEveryTeamInUseSoResultNumbersSurvive() {
        League league;
        league.LigaName = QStringLiteral("L");
        league.TeamCount = 3;
        league.Teams[1] = Team(QStringLiteral("A"), 1, {}, {}, {});
        league.Teams[2] = Team(QString(), 2, {}, {}, {});
        league.Teams[3] = Team(QStringLiteral("C"), 3, {}, {}, {});
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 1, 1, 3, 2, 0);
        QCOMPARE(SavedBytes(league), QByteArray(">L\r\n"
                                                "~A,0,0,0,0,0,,,\r\n"
                                                "~,0,0,0,0,0,,,\r\n"
                                                "~C,0,0,0,0,0,,,\r\n"
                                                "!07.04.2007,1,1,3,2,0,\r\n"));
    }

    // With TeamsAdded at 2 and TeamCount at 4, two team lines are written and not four. The test
    // above leaves TeamsAdded at its initial value and gets a line for each of the TeamCount
    // teams, blank name included.
    void writesOnlyTheTeamsEnteredInALeagueBeingBuilt() {
        League league;
        league.LigaName = QStringLiteral("L");
        league.TeamCount = 4;
        league.TeamsAdded = 2;
        league.Teams[1] = Team(QStringLiteral("A"), 1, {}, {}, {});
        league.Teams[2] = Team(QStringLiteral("B"), 2, {}, {}, {});
        const QString path = TempPath(QStringLiteral("building.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path), QByteArray(">L\r\n~A,0,0,0,0,0,,,\r\n~B,0,0,0,0,0,,,\r\n"));

        // The number of teams is not stored in the file. It comes from counting the "~" lines, so
        // the league planned for four teams comes back as a league of two.
        League loaded;
        LoadTable(loaded, path);
        QCOMPARE(loaded.TeamCount, uint16_t{2});
    }

    // Combines the largest values a save must carry: texts of exactly 50 characters, 255 wins,
    // 65535 goals, round 255 and a score of 255:0. The commas in the league name must survive too,
    // as a ">" line is taken whole and not split into fields.
    void keepsLeagueNameCommasAndFullLengthTexts() {
        League league;
        league.LigaName = QStringLiteral("Лига, сезон 2007, весна");
        league.TeamCount = 2;
        // 49 letters and a closing "!" make 50 characters. The last one differs from the rest, so
        // a limit that is one too short loses a visible character.
        const QString fifty = QString(49, u'Я') + u'!';
        league.Teams[1] = Team(fifty, 1, {255, 0, 1, 65535, 0}, fifty, fifty);
        league.Teams[2] = Team(QStringLiteral("Б"), 2, {}, {}, {});
        league.Results[1] = Match(QStringLiteral("31.12.1999"), 255, 2, 1, 255, 0);
        const QString path = TempPath(QStringLiteral("texts.ftb"));
        SaveTable(league, path);

        League loaded;
        LoadTable(loaded, path);
        league.TableFile = path;
        QCOMPARE(LeagueDifference(loaded, league), QString());
    }

    // The team body here is 195 characters long: 60 for the name, 11 for the numbers with their
    // commas, and 62 for each of the other two texts with its comma. That is below the 255 at
    // which a team line is refused, so the texts are cut and the file is accepted.
    void cutsLongTextsInAFileToFiftyCharacters() {
        const QString path = TempPath(QStringLiteral("long.ftb"));
        const QByteArray sixty(60, 'n');
        QVERIFY(WriteBytes(path, "~" + sixty + ",0,0,0,0,0,c" + sixty + ",k" + sixty + ",\r\n"));
        League league;
        LoadTable(league, path);
        QCOMPARE(league.Teams[1].name, QString(50, u'n'));
        // The leading "c" and "k" count toward the fifty, which leaves 49 of the sixty "n". They
        // also show that cutting one field does not shift the text of the next.
        QCOMPARE(league.Teams[1].city, u'c' + QString(49, u'n'));
        QCOMPARE(league.Teams[1].country, u'k' + QString(49, u'n'));
    }

    // Each odd file is read into a league named "Old" and saved again; the
    // saved form shows what was read.
    void readsOddFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        // The pieces carry no line break, so that each row can add its own. In the first row " ~X"
        // begins with a space; the marker is the very first character of a line, so this is no
        // team line and is skipped.
        const QByteArray a = "~A,1,2,3,4,5,C,D,";
        const QByteArray b = "~B,0,0,0,0,0,,,";

        // clang-format off
        QTest::newRow("blank lines and unknown markers skipped") << ">L\r\n\r\n#note\r\n ~X,0,0,0,0,0,,,\r\n" + a + "\r\n\r\n" << ">L\r\n" + a + "\r\n";
        QTest::newRow("line feed alone ends a line") << ">L\n" + a + "\n" << ">L\r\n" + a + "\r\n";
        // The lone "\r" vanishes without ending the line, so the whole of team A's line becomes
        // part of the league name. B is then the only team, which is why the saved name reads
        // "L~A,1,2,3,4,5,C,D,".
        QTest::newRow("carriage return without line feed is dropped") << ">L\r" + a + "\r\n" + b + "\r\n" << ">L" + a + "\r\n" + b + "\r\n";
        // Byte 26 counts as the end of the text even in the middle of the data, so team B behind
        // it is not read.
        QTest::newRow("byte 26 ends the file") << ">L\r\n" + a + "\r\n\x1a" + b + "\r\n" << ">L\r\n" + a + "\r\n";
        QTest::newRow("last line without a break is read") << ">L\r\n" + a << ">L\r\n" + a + "\r\n";
        QTest::newRow("last league name wins") << ">First\r\n" + a + "\r\n>Second\r\n" << ">Second\r\n" + a + "\r\n";
        // Without a ">" line the league's earlier name stays, here "Old" as set by the test. The
        // next row differs: a ">" line with nothing after it is a name, an empty one, and replaces
        // "Old".
        QTest::newRow("no league name keeps the old one") << a + "\r\n" << ">Old\r\n" + a + "\r\n";
        QTest::newRow("empty league name line") << ">\r\n" + a + "\r\n" << ">\r\n" + a + "\r\n";
        QTest::newRow("league name with commas") << ">a,b,\r\n" + a + "\r\n" << ">a,b,\r\n" + a + "\r\n";
        // Team numbers in results can be checked only once the whole file is read, since the teams
        // may come later. A save puts the teams first again.
        QTest::newRow("results before the teams they name") << "!07.04.2007,1,2,1,0,3,\r\n" + a + "\r\n" + b + "\r\n" << ">Old\r\n" + a + "\r\n" + b + "\r\n!07.04.2007,1,2,1,0,3,\r\n";
        // A field counts when its closing comma is found. The away goals "1" have none, so the
        // score 3:1 is read as 3:0.
        QTest::newRow("result without its final comma leaves goals_gos 0") << a + "\r\n" + b + "\r\n!07.04.2007,5,1,2,3,1\r\n" << ">Old\r\n" + a + "\r\n" + b + "\r\n!07.04.2007,5,1,2,3,0,\r\n";
        // The same rule for a team line: "7" has no comma after it, so the wins stay 0 and not 7,
        // and the fields that are missing altogether keep their empty values.
        QTest::newRow("team line cut short leaves later fields unset") << QByteArray("~A,7\r\n") << QByteArray(">Old\r\n~A,0,0,0,0,0,,,\r\n");
        QTest::newRow("text after the last field is ignored") << QByteArray("~A,1,2,3,4,5,C,D,9,x\r\n") << ">Old\r\n" + a + "\r\n";
        // 240 letters plus the 15 characters of ",1,2,3,4,5,C,D," make 255; the "~" marker is not
        // counted. The line is read to its end, so the numbers after the long name survive while
        // the name is cut to 50. The row "team line of 256 characters" below is the same line with
        // one letter more, and is refused.
        QTest::newRow("team body of 255 characters is read whole") << "~" + QByteArray(240, 'n') + ",1,2,3,4,5,C,D,\r\n" << ">Old\r\n~" + QByteArray(50, 'n') + ",1,2,3,4,5,C,D,\r\n";
        // Both ends of each range are accepted, 0 and 255 for small fields and 65535 for goals
        // totals, and a plus sign is allowed but not written back. The first result names team 2
        // before B's line is reached, so this row also relies on the late check of team numbers.
        QTest::newRow("numbers at their fields' limits") << QByteArray("~A,255,+0,0,65535,+65535,,,\r\n!07.04.2007,255,1,2,255,0,\r\n~B,0,0,0,0,0,,,\r\n!07.04.2007,0,2,1,0,+255,\r\n") << QByteArray(">Old\r\n~A,255,0,0,65535,65535,,,\r\n~B,0,0,0,0,0,,,\r\n!07.04.2007,255,1,2,255,0,\r\n!07.04.2007,0,2,1,0,255,\r\n");
        // clang-format on
    }

    // The name "Old" is set before the load, so rows without a ">" line show whether the name was
    // kept. Comparing the saved form spares each row from building a whole League, but leaves out
    // what a save does not write.
    void readsOddFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        const QString path = TempPath(QStringLiteral("odd.ftb"));
        QVERIFY(WriteBytes(path, file));
        League league;
        league.LigaName = QStringLiteral("Old");
        LoadTable(league, path);
        QCOMPARE(SavedBytes(league), saved);
    }

    // Such a file is no table (a picture, a program, an empty file): taken as
    // a league of none, its next save would write over it.
    void refusesAFileWithoutTeamsAndKeepsTheLeague() {
        League league = ExampleLeague();
        const League before = league;
        // The file has a valid league name and no team. The name has been read by the time the
        // load fails, so the last check also proves that "Empty" did not get into the league.
        QBuffer buffer;
        buffer.setData(">Empty\r\n");
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(ErrorOf([&] { LoadTable(league, buffer); }),
                 QStringLiteral("В файле нет ни одной команды: это не файл таблицы."));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    // Starts from a league that is larger than the example in teams and results, so that anything
    // left over from it would show. What a load does not touch is spelled out in the expected
    // league below.
    void replacesTheWholePreviousLeague() {
        League league;
        league.TeamCount = 4;
        for (int k = 1; k <= 4; ++k) league.Teams[k] = Team(QStringLiteral("Old"), k, {}, {}, {});
        for (int m = 1; m <= 5; ++m)
            league.Results[m] = Match(QStringLiteral("01.01.2001"), 1, 3, 4, 0, 0);
        league.Calendar[1] = Match(QStringLiteral("01.01.2001"), 1, 3, 4, 0, 0);
        league.TeamsAdded = 4;
        const League before = league;

        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));

        League expected = ExampleLeague();
        // The slots past the last result read are reset except for their date, which stays from
        // the former league. The calendar and TeamsAdded are not part of what a load replaces
        // either, so the expected league takes them from the state before.
        for (int m = 2; m <= 5; ++m) expected.Results[m].date = before.Results[m].date;
        expected.Calendar = before.Calendar;
        expected.TeamsAdded = before.TeamsAdded;
        QCOMPARE(LeagueDifference(league, expected), QString());
    }

    // The regulations' "#" lines: written after the results only when set,
    // read back to the same regulations, skipped by a reader that has always
    // skipped them (which then counts the same teams and results).
    void keepsTheRegulationsInLinesAnOlderReaderSkips_data() {
        // Two of the columns decide which lines appear: the three points together give one
        // "#points" line, and the criteria give one "#criteria" line. Each is written only when it
        // differs from its default, whatever the other does.
        QTest::addColumn<int>("win");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("loss");
        QTest::addColumn<std::vector<RankCriterion>>("criteria");
        QTest::addColumn<QByteArray>("lines");
        using C = RankCriterion;
        // clang-format off
        QTest::newRow("default: no line") << 3 << 1 << 0 << DefaultCriteria() << QByteArray();
        // The criteria are the default ones here, so changing the points alone adds a single line.
        QTest::newRow("points only") << 2 << 1 << 0 << DefaultCriteria() << QByteArray("#points,2,1,0,\r\n");
        // The points are 3, 1 and 0, the default, so there is no "#points" line. The order of the
        // words in the line is the order in which the criteria are applied.
        QTest::newRow("head-to-head first") << 3 << 1 << 0 << RulesPresets()[1].criteria << QByteArray("#criteria,h2h-points,h2h-wins,h2h-difference,h2h-goals,wins,difference,goals,\r\n");
        // One changed number is enough to write all three points. This row also fixes the order of
        // the two lines, points before criteria, and the word used in the file for each criterion
        // it lists.
        QTest::newRow("every criterion, points for a loss") << 3 << 1 << 1 << ListedCriteria() << QByteArray("#points,3,1,1,\r\n#criteria,h2h-points,h2h-wins,h2h-difference,h2h-goals,h2h-away-goals,wins,difference,goals,away-goals,away-wins,fewer-conceded,fair-play,\r\n");
        // An empty list must be written as "#criteria," with nothing after it. Without that line
        // the next load would take the default criteria, and the choice of having none would be
        // lost.
        QTest::newRow("no criterion") << 3 << 1 << 0 << std::vector<C>{} << QByteArray("#criteria,\r\n");
        // clang-format on
    }
    void keepsTheRegulationsInLinesAnOlderReaderSkips() {
        QFETCH(int, win);
        QFETCH(int, draw);
        QFETCH(int, loss);
        QFETCH(std::vector<RankCriterion>, criteria);
        QFETCH(QByteArray, lines);
        League league = ExampleLeague();
        // The table holds plain ints, while the points are stored in eight bits; the values used
        // here, 0 to 3, fit.
        league.Rules.winPoints = static_cast<uint8_t>(win);
        league.Rules.drawPoints = static_cast<uint8_t>(draw);
        league.Rules.lossPoints = static_cast<uint8_t>(loss);
        league.Rules.criteria = criteria;
        const QByteArray plain = ReadBytes(DataFile(QStringLiteral("table_example.ftb")));
        const QString path = TempPath(QStringLiteral("rules.ftb"));
        SaveTable(league, path);
        // The expected file is the untouched example plus the new lines at its end, so this proves
        // as well that setting regulations changes nothing in the lines before them.
        QCOMPARE(ReadBytes(path), plain + lines);

        League back;
        LoadTable(back, path);
        QCOMPARE(back.Rules, league.Rules);
        // The reference reader stands for a program that ignores "#" lines. It must still find the
        // same results and team names in the new file, otherwise files with regulations could no
        // longer be exchanged with it.
        League older;
        reference::LoadTable(older, path);
        QCOMPARE(older.Results, back.Results);
        for (int k = 1; k <= 2; ++k) QCOMPARE(older.Teams[k].name, back.Teams[k].name);
    }

    // Zones: after the other regulation lines, read back the same, skipped by
    // the reader that skips "#" lines.
    void keepsTableZonesInLinesAnOlderReaderSkips() {
        League league = ExampleLeague();
        // The first name contains a comma, so a zone's name is everything between the kind and the
        // closing comma of the line. The second zone has an empty name, which is saved as ",," and
        // must come back empty and not filled in from its kind.
        league.Rules.zones = {{1, 1, ZoneKind::Champion, QStringLiteral("Чемпион, золото")},
                              {2, 2, ZoneKind::Relegation, {}}};
        const QString path = TempPath(QStringLiteral("zones.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path),
                 ReadBytes(DataFile(QStringLiteral("table_example.ftb"))) +
                     ToCodePage(QStringLiteral("#zone,1,1,champion,Чемпион, золото,\r\n"
                                               "#zone,2,2,relegation,,\r\n")));
        League back;
        LoadTable(back, path);
        QCOMPARE(back.Rules, league.Rules);
        League older;
        reference::LoadTable(older, path);
        QCOMPARE(older.Results, back.Results);
        for (int k = 1; k <= 2; ++k) QCOMPARE(older.Teams[k].name, back.Teams[k].name);
    }

    // The discipline: one line after the zones, only when not the default
    // (3, 1, 1, never), read back the same, skipped by the older reader.
    void keepsTheDisciplineInALineAnOlderReaderSkips_data() {
        // The four numbers are, in order, the yellow cards that bring a ban, the matches missed
        // for a red card, the matches missed for a second yellow, and the round after which
        // yellows are counted anew.
        QTest::addColumn<DisciplineRules>("discipline");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("default: no line") << DisciplineRules{} << QByteArray();
        QTest::newRow("a ban after every 5 yellows")
            << DisciplineRules{5, 1, 1, 0} << QByteArray("#discipline,5,1,1,0,\r\n");
        // 0 has a special meaning in two places: as the first number it turns off the ban for
        // yellow cards, and as the last one it means that the count is not restarted. Here the
        // count restarts after round 15.
        QTest::newRow("no yellow ban, reds 2, reset after round 15")
            << DisciplineRules{0, 2, 1, 15} << QByteArray("#discipline,0,2,1,15,\r\n");
    }
    void keepsTheDisciplineInALineAnOlderReaderSkips() {
        QFETCH(DisciplineRules, discipline);
        QFETCH(QByteArray, lines);
        League league = ExampleLeague();
        // A zone is set in every row so that the order of the lines is tested too: the discipline
        // follows the zones, and in the default row the zone line stands alone.
        league.Rules.zones = {{2, 2, ZoneKind::Relegation, {}}};
        league.Rules.discipline = discipline;
        const QString path = TempPath(QStringLiteral("discipline.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))) +
                                      QByteArray("#zone,2,2,relegation,,\r\n") + lines);
        League back;
        LoadTable(back, path);
        QCOMPARE(back.Rules, league.Rules);
        League older;
        reference::LoadTable(older, path);
        QCOMPARE(older.Results, back.Results);
        for (int k = 1; k <= 2; ++k) QCOMPARE(older.Teams[k].name, back.Teams[k].name);
    }

    // A deduction holds the team's number, the points, the date and a reason. As with a zone's
    // name, the reason runs to the closing comma of the line, so "взносы, апрель" stays one text.
    void keepsDeductionsWithTheirReasonsWhole() {
        League league = ExampleLeague();
        league.Deductions.push_back(
            {2, 3, ToDateValue(QDate(2007, 4, 8), QTime()), QStringLiteral("взносы, апрель")});
        // 99 is the most that can be deducted, and the empty reason leaves ",," at the end of the
        // line.
        league.Deductions.push_back({1, 99, ToDateValue(QDate(2007, 5, 1), QTime()), {}});
        const QString path = TempPath(QStringLiteral("deductions.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path),
                 ReadBytes(DataFile(QStringLiteral("table_example.ftb"))) +
                     ToCodePage(QStringLiteral("#deduction,2,3,08.04.2007,взносы, апрель,\r\n"
                                               "#deduction,1,99,01.05.2007,,\r\n")));
        League back;
        LoadTable(back, path);
        QCOMPARE(back.Deductions, league.Deductions);
        // Loading a file without "#deduction" lines into the same league must clear the list.
        // Otherwise the deductions of the former table would count against the teams of the new
        // one.
        LoadTable(back, DataFile(QStringLiteral("table_example.ftb")));
        QVERIFY(back.Deductions.empty());
    }

    // A walkover is kept as an ordinary result line with the score it counts
    // as and a "#tech" line naming that result line; a reader that skips the
    // marks reads the same results and scores.
    void keepsTechnicalMarksAfterTheRegulations() {
        League league = ExampleLeague();
        // A date without a time of day, so neither result needs a "#time" line and the expected
        // bytes hold the marks alone.
        const double day = ToDateValue(QDate(2007, 4, 14), QTime());
        // The members come in another order than the arguments of Match(): home team, away team,
        // both goals, date, round, mark. An away win by walkover counts as 0:3 and a loss for both
        // as 0:0; a load refuses a mark whose score is different.
        league.Results[2] = {2, 1, 0, 3, day, 6, TechMark::AwayWin};
        league.Results[3] = {1, 2, 0, 0, day, 7, TechMark::BothLose};
        league.Rules.techGoals = false;
        const QString path = TempPath(QStringLiteral("tech.ftb"));
        SaveTable(league, path);
        // Fixes the order after the results: the goals option, then one mark per line in the order
        // of the results. The number in a "#tech" line is the position of the result in the file,
        // 2 and 3 here, and not its round.
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))) +
                                      "!14.04.2007,6,2,1,0,3,\r\n!14.04.2007,7,1,2,0,0,\r\n"
                                      "#tech-goals,0,\r\n#tech,2,-:+,\r\n#tech,3,-:-,\r\n");
        League back;
        LoadTable(back, path);
        // Describe gives the results as text, so a mismatch shows both of them in the failure
        // message.
        for (int m = 1; m <= 3; ++m)
            QCOMPARE(Describe(back.Results[m]), Describe(league.Results[m]));
        QCOMPARE(back.Rules, league.Rules);
        League older;
        reference::LoadTable(older, path);
        for (int m = 1; m <= 3; ++m) {
            // The older reader knows no marks, so the mark is taken off a copy before comparing.
            // Everything else, the score included, has to be the same.
            TMatch plain = back.Results[m];
            plain.tech = TechMark::None;
            QCOMPARE(Describe(older.Results[m]), Describe(plain));
        }
        // Without marks the same league saves as before, the goals option alone
        // the one line.
        for (int m = 2; m <= 3; ++m) league.Results[m].tech = TechMark::None;
        // The path was written before with the marks, so this save also has to replace the longer
        // file completely. The ending checked below leaves no room for a leftover "#tech" line.
        SaveTable(league, path);
        QVERIFY(ReadBytes(path).endsWith("!14.04.2007,7,1,2,0,0,\r\n#tech-goals,0,\r\n"));
    }

    // A kick-off time is kept in a "#time" line after every other: the "!"
    // line holds the day alone, which a reader that skips the line reads.
    void keepsKickOffTimesInLinesAnOlderReaderSkips() {
        League league = ExampleLeague();
        // Match() sets the day alone. The mark is added by hand, so that the file holds both a
        // "#tech" and a "#time" line and their order can be checked.
        league.Results[2] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 3);
        league.Results[2].tech = TechMark::AwayWin;
        // The date is a number of days whose fraction is the time of day: 18:30 adds 18.5 / 24,
        // about 0.77. The "!" line shows the whole days and the "#time" line the fraction.
        league.Results[2].date = ToDateValue(QDate(2007, 4, 14), QTime(18, 30));
        league.Results[3] = Match(QStringLiteral("21.04.2007"), 7, 1, 2, 1, 1);
        // Nine hours, five minutes, seven seconds and 250 milliseconds must be written as
        // "09:05:07.250". The three results cover the three forms: seconds appear only if the time
        // has them, and so do milliseconds.
        league.Results[3].date = ToDateValue(QDate(2007, 4, 21), QTime(9, 5, 7, 250));
        league.Results[4] = Match(QStringLiteral("28.04.2007"), 8, 2, 1, 0, 0);
        league.Results[4].date = ToDateValue(QDate(2007, 4, 28), QTime(20, 0, 30));
        const QString path = TempPath(QStringLiteral("times.ftb"));
        SaveTable(league, path);
        // The example's own result has no time and so no "#time" line. As with "#tech", the number
        // in the line is the position of the result in the file.
        const QByteArray bytes =
            ReadBytes(DataFile(QStringLiteral("table_example.ftb"))) +
            "!14.04.2007,6,2,1,0,3,\r\n!21.04.2007,7,1,2,1,1,\r\n!28.04.2007,8,2,1,0,0,\r\n"
            "#tech,2,-:+,\r\n#time,2,18:30,\r\n#time,3,09:05:07.250,\r\n#time,4,20:00:30,\r\n";
        QCOMPARE(ReadBytes(path), bytes);
        League back;
        LoadTable(back, path);
        for (int m = 1; m <= 4; ++m)
            QCOMPARE(Describe(back.Results[m]), Describe(league.Results[m]));
        // A second save proves that no time moved on its way through text and back: a fraction
        // that came back slightly smaller could turn 18:30 into 18:29:59.999.
        SaveTable(back, path);
        QCOMPARE(ReadBytes(path), bytes);
        League older;
        reference::LoadTable(older, path);
        for (int m = 1; m <= 4; ++m)
            QCOMPARE(older.Results[m].date, std::trunc(league.Results[m].date));
    }

    void aTableWithoutRegulationLinesReplacesTheRegulationsHeld() {
        // Regulations belong to the table and not to the program. Were those of the former league
        // kept, the newly loaded table would be ranked by rules that its file does not name.
        League league;
        league.Rules.criteria = RulesPresets()[1].criteria;
        league.Rules.winPoints = 2;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        QVERIFY(IsDefault(league.Rules));
    }

    void aHashLineOfAnotherWordIsSkippedAsBefore() {
        // "#pointsless" begins with "#points" but is another word, so the whole word up to the
        // comma has to match. Recognised by its beginning, this line would be refused as a points
        // line with bad numbers.
        const QString path = TempPath(QStringLiteral("note.ftb"));
        QVERIFY(WriteBytes(path, ">L\r\n" + TeamLines(2) + "#note\r\n#pointsless,x\r\n"));
        League league;
        LoadTable(league, path);
        QCOMPARE(league.TeamCount, 2);
        QVERIFY(IsDefault(league.Rules));
    }

    void refusesABrokenFileAndKeepsTheLeague_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray two = ">L\r\n" + TeamLines(2);

        // clang-format off
        QTest::newRow("33 teams") << ">L\r\n" + TeamLines(33) << QStringLiteral("Строка 34: в файле больше 32 команд.");
        QTest::newRow("737 results") << two + ResultLines(737) << QStringLiteral("Строка 740: в файле больше 736 матчей.");
        QTest::newRow("home team outside the league") << two + "!07.04.2007,1,40,2,0,0,\r\n" << QStringLiteral("Строка 4: номер команды 40 вне лиги из 2 команд.");
        QTest::newRow("away team outside the league") << two + ResultLines(1) + "!07.04.2007,1,1,3,0,0,\r\n" << QStringLiteral("Строка 5: номер команды 3 вне лиги из 2 команд.");
        QTest::newRow("team outside a league of 21") << TeamLines(21) + "!07.04.2007,1,1,22,0,0,\r\n" << QStringLiteral("Строка 22: номер команды 22 вне лиги из 21 команды.");
        QTest::newRow("results without teams") << ResultLines(1) << QStringLiteral("В файле нет ни одной команды: это не файл таблицы.");
        QTest::newRow("team number missing") << two + "!07.04.2007,1,\r\n" << QStringLiteral("Строка 4: не указан номер команды.");
        // A team number of 0 gets the same message as a missing one, because a field that was not
        // read stays 0.
        QTest::newRow("team number 0") << two + "!07.04.2007,1,1,0,0,0,\r\n" << QStringLiteral("Строка 4: не указан номер команды.");
        QTest::newRow("home equals away") << two + "!07.04.2007,1,2,2,0,0,\r\n" << QStringLiteral("Строка 4: команда 2 указана и хозяином, и гостем.");
        // The limit is on the whole line, so a name this long is refused although a name alone
        // would just be cut to 50 characters.
        QTest::newRow("team line with a name past 255 characters") << two + "~" + QByteArray(300, 'n') + ",3,1,2,10,7,,,\r\n" << QStringLiteral("Строка 4: строка команды длиннее 255 символов.");
        QTest::newRow("team line of 256 characters") << ">L\r\n~" + QByteArray(241, 'n') + ",1,2,3,4,5,C,D,\r\n" + TeamLines(1) << QStringLiteral("Строка 2: строка команды длиннее 255 символов.");
        // clang-format on
        // Read, such numbers would wrap to 255 wins or 65 526 goals.
        const auto outside = [](int line, const char* field, int value, int limit) {
            return QStringLiteral("Строка %1: поле «%2» = %3, а должно быть от 0 до %4.")
                .arg(line)
                .arg(QString::fromUtf8(field))
                .arg(value)
                .arg(limit);
        };
        // clang-format off
        QTest::newRow("-1 wins") << two + "~C,-1,0,0,0,0,,,\r\n" << outside(4, "Победы", -1, 255);
        // Put into eight bits, 300 would become 300 - 256 = 44 draws, a number that looks quite
        // normal and would not be noticed in the table.
        QTest::newRow("300 draws") << two + "~C,0,300,0,0,0,,,\r\n" << outside(4, "Ничьи", 300, 255);
        QTest::newRow("256 losses") << two + "~C,0,0,256,0,0,,,\r\n" << outside(4, "Поражения", 256, 255);
        // The goals totals have 16 bits, so the limit in the message is another one. Wrapped,
        // 70000 would turn into 70000 - 65536 = 4464.
        QTest::newRow("70000 goals scored") << two + "~C,0,0,0,70000,0,,,\r\n" << outside(4, "Забито мячей", 70000, 65535);
        QTest::newRow("-10 goals conceded") << two + "~C,0,0,0,0,-10,,,\r\n" << outside(4, "Пропущено мячей", -10, 65535);
        QTest::newRow("round -1") << two + "!07.04.2007,-1,1,2,0,0,\r\n" << outside(4, "Номер тура", -1, 255);
        QTest::newRow("round 300 as the program writes a line") << two + "!07.04.2007,300,1,2,0,0,\r\n" << outside(4, "Номер тура", 300, 255);
        QTest::newRow("home goals -3") << two + "!07.04.2007,1,1,2,-3,0,\r\n" << outside(4, "Голы хозяев", -3, 255);
        // 256 is the first value past the limit; wrapped it would be 0 and could turn an away win
        // into a draw or a loss.
        QTest::newRow("away goals 256 as the program writes a line") << two + "!07.04.2007,1,1,2,0,256,\r\n" << outside(4, "Голы гостей", 256, 255);
        // A conversion error keeps its own text and names its line below it.
        const QString kAtLine4 = QStringLiteral("\rСтрока 4");
        // Text that is no number gives the error of the conversion, followed by the line number
        // after a "\r". A number that can be converted but does not fit its field gives the range
        // message above instead.
        QTest::newRow("bad integer") << two + "~C,x,0,0,0,0,,,\r\n" << QStringLiteral("'x' is not a valid integer value") + kAtLine4;
        QTest::newRow("empty integer") << two + "!07.04.2007,,1,2,0,0,\r\n" << QStringLiteral("'' is not a valid integer value") + kAtLine4;
        // 4294967296 is 2 to the power of 32, too large for a 32-bit integer. It therefore fails
        // in the conversion and does not reach the range check that reported 70000.
        QTest::newRow("integer too large") << two + "~C,4294967296,0,0,0,0,,,\r\n" << QStringLiteral("'4294967296' is not a valid integer value") + kAtLine4;
        // The form is right but February has no 31st day, so the date must be checked against the
        // calendar and not only for its digits and dots.
        QTest::newRow("bad date") << two + "!31.02.2007,1,1,2,0,0,\r\n" << QStringLiteral("'31.02.2007' is not a valid date") + kAtLine4;
        QTest::newRow("date in another format") << two + "!04/07/2007,1,1,2,0,0,\r\n" << QStringLiteral("'04/07/2007' is not a valid date") + kAtLine4;
        // A file of some other kind can have megabytes without a comma. The message must quote
        // only the first 60 characters and an ellipsis, or it could not be shown in a window. A
        // result line has no limit of 255 characters, so such a field does get as far as the
        // conversion.
        const QByteArray huge(2 * 1024 * 1024, '7');
        const QString quoted = QString(60, u'7') + u'…';
        QTest::newRow("2 MB date") << two + "!" + huge + ",1,1,2,0,0,\r\n" << QStringLiteral("'%1' is not a valid date").arg(quoted) + kAtLine4;
        QTest::newRow("2 MB round") << two + "!07.04.2007," + huge + ",1,2,0,0,\r\n" << QStringLiteral("'%1' is not a valid integer value").arg(quoted) + kAtLine4;
        QTest::newRow("2 MB team number") << two + "!07.04.2007,1," + huge + ",2,0,0,\r\n" << QStringLiteral("'%1' is not a valid integer value").arg(quoted) + kAtLine4;
        // 60 digits and an "x" are 61 characters, so the "x" is cut off and the ellipsis takes its
        // place. The next row has 59 digits and an "x", exactly 60, and is quoted whole without an
        // ellipsis.
        QTest::newRow("61 characters quoted to 60") << two + "~C," + QByteArray(60, '1') + "x,0,0,0,0,,,\r\n" << QStringLiteral("'%1…' is not a valid integer value").arg(QString(60, u'1')) + kAtLine4;
        QTest::newRow("60 characters quoted whole") << two + "~C," + QByteArray(59, '1') + "x,0,0,0,0,,,\r\n" << QStringLiteral("'%1x' is not a valid integer value").arg(QString(59, u'1')) + kAtLine4;
        QTest::newRow("regulations: unknown criterion") << two + "#criteria,h2h-points,alphabet,\r\n" << QStringLiteral("Строка 4: неизвестный критерий «alphabet».");
        // The word in the file is "wins", while the message uses the criterion's name as the user
        // sees it.
        QTest::newRow("regulations: a criterion twice") << two + "#criteria,wins,difference,wins,\r\n" << QStringLiteral("Строка 4: критерий «Победы» указан дважды.");
        // A second "#criteria" line is an error and does not replace the first, unlike a second
        // league name, where the last one wins.
        QTest::newRow("regulations: criteria twice") << two + "#criteria,wins,\r\n#criteria,goals,\r\n" << QStringLiteral("Строка 5: порядок критериев указан второй раз.");
        // A win must be worth strictly more than a draw, so equal values are refused although both
        // lie between 0 and 9.
        QTest::newRow("regulations: two points for a win") << two + "#points,2,2,0,\r\n" << QStringLiteral("Строка 4: Победа должна стоить больше ничьей.");
        QTest::newRow("regulations: points past 9") << two + "#points,10,1,0,\r\n" << QStringLiteral("Строка 4: очки за результат — числа от 0 до 9.");
        QTest::newRow("regulations: two points given") << two + "#points,3,1,\r\n" << QStringLiteral("Строка 4: очки за результат — три числа: победа, ничья, поражение.");
        const QByteArray played = two + "!07.04.2007,1,1,2,0,0,\r\n";
        QTest::newRow("time of a result the file does not have") << played + "#time,2,18:30,\r\n" << QStringLiteral("Строка 5: время матча 2, а матчей в файле 1.");
        QTest::newRow("time of result 0") << played + "#time,0,18:30,\r\n" << QStringLiteral("Строка 5: неверный номер матча со временем «0».");
        // A day ends at 23:59, with its seconds and milliseconds. Taken as a full day, 24:00 would
        // move the match to the next date.
        QTest::newRow("time past the day") << played + "#time,1,24:00,\r\n" << QStringLiteral("Строка 5: неверное время матча «24:00».");
        QTest::newRow("time in another form") << played + "#time,1,18.30,\r\n" << QStringLiteral("Строка 5: неверное время матча «18.30».");
        // Here the missing final comma is reported with the fields a time line needs, and not
        // ignored as in a "!" line, where the last field would silently stay 0.
        QTest::newRow("time without its comma") << played + "#time,1,18:30\r\n" << QStringLiteral("Строка 5: время матча — номер матча и время, каждое с запятой.");
        QTest::newRow("time twice") << played + "#time,1,18:30,\r\n#time,1,19:00,\r\n" << QStringLiteral("Строка 6: время матча 1 указано второй раз.");
        QTest::newRow("deduction for a team not in the league") << two + "#deduction,3,2,08.04.2007,,\r\n" << QStringLiteral("Строка 4: снятие очков у команды 3 вне лиги из 2 команд.");
        QTest::newRow("deduction for a team before the teams are read") << ">L\r\n#deduction,2,2,08.04.2007,,\r\n" + TeamLines(1) << QStringLiteral("Строка 2: снятие очков у команды 2 вне лиги из 1 команды.");
        QTest::newRow("deduction of no team") << two + "#deduction,0,2,08.04.2007,,\r\n" << QStringLiteral("Строка 4: не указан номер команды, у которой сняты очки.");
        QTest::newRow("deduction of 100 points") << two + "#deduction,1,100,08.04.2007,,\r\n" << QStringLiteral("Строка 4: снять можно от 1 до 99 очков.");
        // The date and the reason both need their comma, even with an empty reason: ",," at the
        // end is complete, while "1,2," lacks two fields.
        QTest::newRow("deduction without a date") << two + "#deduction,1,2,\r\n" << QStringLiteral("Строка 4: снятие очков — команда, очки, дата и причина, каждое с запятой.");
        QTest::newRow("deduction with a bad date") << two + "#deduction,1,2,31.02.2007,,\r\n" << QStringLiteral("Строка 4: неверная дата снятия очков «31.02.2007».");
        // The result is 3:0, the score that belongs to a home win by walkover. The mark "+:-"
        // agrees with it, and the rows below each break one rule about marks.
        const QByteArray won = two + "!07.04.2007,1,1,2,3,0,\r\n";
        QTest::newRow("technical: an unknown mark") << won + "#tech,1,+:+,\r\n" << QStringLiteral("Строка 5: неизвестная отметка технического результата «+:+».");
        QTest::newRow("technical: a mark for an empty result slot") << won + "#tech,2,+:-,\r\n" << QStringLiteral("Строка 5: технический результат 2, а результатов в файле 1.");
        QTest::newRow("technical: a mark in a file without results") << two + "#tech,1,+:-,\r\n" << QStringLiteral("Строка 4: технический результат 1, а результатов в файле 0.");
        // A mark and its score must say the same, since a reader without marks relies on the score
        // alone. "-:+" needs 0:3 but the line has 3:0. The file uses a plain hyphen, the message a
        // real minus sign.
        QTest::newRow("technical: the score not the one counted") << won + "#tech,1,-:+,\r\n" << QStringLiteral("Строка 5: результат 1 отмечен «−:+», но записан со счётом 3:0, а не 0:3.");
        QTest::newRow("technical: «−:−» stored as a win") << won + "#tech,1,-:-,\r\n" << QStringLiteral("Строка 5: результат 1 отмечен «−:−», но записан со счётом 3:0, а не 0:0.");
        QTest::newRow("technical: a result marked twice") << won + "#tech,1,+:-,\r\n#tech,1,+:-,\r\n" << QStringLiteral("Строка 6: результат 1 отмечен техническим второй раз.");
        QTest::newRow("technical: no result number") << won + "#tech,x,+:-,\r\n" << QStringLiteral("Строка 5: неверный номер технического результата «x».");
        QTest::newRow("technical: no mark") << won + "#tech,1,\r\n" << QStringLiteral("Строка 5: технический результат — номер результата и отметка, каждое с запятой.");
        // Counting the goals is the default and is expressed by having no line, so "0" is the one
        // value that the line can have.
        QTest::newRow("technical goals: a value other than 0") << won + "#tech-goals,1,\r\n" << QStringLiteral("Строка 5: счёт технических результатов в мячах — только «0».");
        // clang-format on
        const QByteArray three = ">L\r\n" + TeamLines(3);
        // clang-format off
        QTest::newRow("zones sharing a place") << three + "#zone,1,2,promotion,Вверх,\r\n#zone,2,3,relegation,Вниз,\r\n" << QStringLiteral("Строка 6: зоны «Вверх» (места 1–2) и «Вниз» (места 2–3) пересекаются.");
        // With three teams the lines after them start at 5, and place 4 does not exist. The zone
        // has no name of its own, so the message uses the usual name of its kind.
        QTest::newRow("zone past the last place") << three + "#zone,3,4,relegation,,\r\n" << QStringLiteral("Строка 5: зона таблицы «Зона вылета» (места 3–4) вне лиги из 3 команд.");
        QTest::newRow("zone from after to") << three + "#zone,3,2,other,x,\r\n" << QStringLiteral("Строка 5: неверные места зоны таблицы «3–2».");
        QTest::newRow("zone of an unknown kind") << three + "#zone,1,1,gold,x,\r\n" << QStringLiteral("Строка 5: неизвестный вид зоны таблицы «gold».");
        QTest::newRow("zone without its name") << three + "#zone,1,1,champion\r\n" << QStringLiteral("Строка 5: зона таблицы — первое и последнее место, вид и название, каждое с запятой.");
        // The first three numbers must be from 0 to 9, and the message quotes the text found. The
        // row for an empty field shows why: it appears as «» and is not taken as 0, which would
        // mean no ban.
        QTest::newRow("discipline: ten yellow cards") << two + "#discipline,10,1,1,0,\r\n" << QStringLiteral("Строка 4: дисциплина: «10» — не число от 0 до 9.");
        QTest::newRow("discipline: a red card of minus one") << two + "#discipline,3,-1,1,0,\r\n" << QStringLiteral("Строка 4: дисциплина: «-1» — не число от 0 до 9.");
        QTest::newRow("discipline: no second yellow") << two + "#discipline,3,1,,0,\r\n" << QStringLiteral("Строка 4: дисциплина: «» — не число от 0 до 9.");
        // The last number is a round and so may be up to 255, the limit of a round in a result
        // line. It has a message of its own for that reason.
        QTest::newRow("discipline: reset after round 256") << two + "#discipline,3,1,1,256,\r\n" << QStringLiteral("Строка 4: тур сброса жёлтых карточек «256» — число от 0 до 255.");
        QTest::newRow("discipline: three numbers") << two + "#discipline,3,1,1,\r\n" << QStringLiteral("Строка 4: дисциплина — четыре числа: жёлтые карточки до дисквалификации, матчи за красную, за вторую жёлтую и тур, после которого жёлтые считаются заново.");
        QTest::newRow("discipline: twice") << two + "#discipline,3,1,1,0,\r\n#discipline,4,1,1,0,\r\n" << QStringLiteral("Строка 5: дисциплина указана второй раз.");
        // The four numbers are all there, but without the closing comma the line may have been cut
        // short, "0" being perhaps the start of a longer number. Such a line is refused and not
        // guessed at.
        QTest::newRow("discipline: no closing comma") << two + "#discipline,3,1,1,0\r\n" << QStringLiteral("Строка 4: строка регламента не закончена запятой.");
        QTest::newRow("regulations: no closing comma") << two + "#points,3,1,0\r\n" << QStringLiteral("Строка 4: строка регламента не закончена запятой.");
        // clang-format on
    }

    void refusesABrokenFileAndKeepsTheLeague() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString path = TempPath(QStringLiteral("broken.ftb"));
        QVERIFY(WriteBytes(path, file));
        League league = ExampleLeague();
        // The calendar is not read from the file, but it is filled here so that the comparison
        // below would also notice a failed load that clears it.
        league.Calendar[1] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0);

        const League before = league;
        // ErrorOf runs the call and returns the text of its error, or an empty text if there was
        // none. A file accepted by mistake thus fails here, with the expected message shown beside
        // the empty one.
        QCOMPARE(ErrorOf([&] { LoadTable(league, path); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    // A missing folder on the way is reported like a missing file, while a path that leads to a
    // folder, or through a plain file, has a message of its own.
    void reportsAnUnreadableFileAndKeepsTheLeague_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("missing file") << QStringLiteral("missing.ftb") << QStringLiteral("File not found");
        QTest::newRow("missing folder") << QStringLiteral("missing/a.ftb") << QStringLiteral("File not found");
        QTest::newRow("a folder") << QStringLiteral(".") << QStringLiteral("Is a directory");
        QTest::newRow("a file as a folder") << QStringLiteral("plain.txt/a.ftb") << QString::fromUtf8(kFileAsFolderError);
        // clang-format on
    }

    void reportsAnUnreadableFileAndKeepsTheLeague() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The last row goes through plain.txt as if it were a folder, so that file has to exist
        // first; without it the row would test a missing folder once more.
        QVERIFY(WriteBytes(TempPath(QStringLiteral("plain.txt")), "plain"));
        League league = ExampleLeague();
        const League before = league;
        QCOMPARE(ErrorOf([&] { LoadTable(league, TempPath(name)); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void reportsFilesWithoutPermission() {
        // Some accounts, such as root on Unix, may open files whatever their permissions say. The
        // test would fail there for no fault of the code, so it is skipped.
        SKIP_UNLESS_PERMISSIONS_BIND();
        const QByteArray example = ReadBytes(DataFile(QStringLiteral("table_example.ftb")));
        const QString unreadable = TempPath(QStringLiteral("unreadable.ftb"));
        QVERIFY(WriteBytes(unreadable, example));
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
        const QString readOnly = TempPath(QStringLiteral("readonly.ftb"));
        QVERIFY(WriteBytes(readOnly, example));
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));

        League league = ExampleLeague();
        const League before = league;
        QCOMPARE(ErrorOf([&] { LoadTable(league, unreadable); }),
                 QStringLiteral("File access denied"));
        // The changed name makes the league differ from the file, so a save that got through in
        // spite of the error would show in the bytes compared at the end.
        league.LigaName = QStringLiteral("Changed");
        QCOMPARE(ErrorOf([&] { SaveTable(league, readOnly); }),
                 QStringLiteral("File access denied"));
        QCOMPARE(league.TableFile, before.TableFile);
        QCOMPARE(ReadBytes(readOnly), example);
    }

    // A folder that refuses new files still lets its writable files be saved,
    // in place; a new file there is refused as before.
    void savesAWritableFileInAReadOnlyFolderInPlace() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        // The folder removes itself and its contents when the test returns, which needs write
        // permission on it. This is why the permissions are given back below before the first
        // check that could end the test early.
        QTemporaryDir folder(TempPath(QStringLiteral("locked-XXXXXX")));
        const QString existing = folder.filePath(QStringLiteral("existing.ftb"));
        const QString fresh = folder.filePath(QStringLiteral("fresh.ftb"));
        QVERIFY(WriteBytes(existing, "old"));
        // Read and execute without write: files in the folder can be found and opened, but none
        // can be created, renamed or deleted. A save that depends on a temporary file beside the
        // target cannot work here and has to write into the file itself.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

        League league = ExampleLeague();
        // The two errors and the list of files are collected first and compared later, because a
        // failed QCOMPARE returns at once and would leave the folder locked.
        const QString savedExisting = ErrorOf([&] { SaveTable(league, existing); });
        League other = ExampleLeague();
        const QString savedFresh = ErrorOf([&] { SaveTable(other, fresh); });
        // Hidden files are listed too, so that a temporary file left behind under a name with a
        // leading dot would be found.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(savedExisting, QString());
        QCOMPARE(ReadBytes(existing), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))));
        QCOMPARE(league.TableFile, existing);
        QCOMPARE(savedFresh, QStringLiteral("File access denied"));
        // The refused save leaves the league with the path it had before, that of the example,
        // while the successful one above took the new path.
        QCOMPARE(other.TableFile, DataFile(QStringLiteral("table_example.ftb")));
        QCOMPARE(files, QStringList{QStringLiteral("existing.ftb")});
    }

    void reportsADeviceThatFailsToReadAndKeepsTheLeague() {
        League league = ExampleLeague();
        const League before = league;
        // A failed read must be told apart from the end of the file. Taken as an end, it would
        // look like a file without teams and give the message about that, or load just the part
        // that had arrived.
        FailingDevice device(0);
        device.open(QIODevice::ReadOnly);
        QCOMPARE(ErrorOf([&] { LoadTable(league, device); }), QStringLiteral("Input/output error"));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void reportsADeviceThatFailsToWrite() {
        // Covers a device that opens well and fails while the table is being written. The error
        // has to reach the caller, who would otherwise believe the table saved.
        FailingDevice device(10);
        device.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { SaveTable(ExampleLeague(), device); }),
                 QStringLiteral("Input/output error"));
    }

    void failedSaveKeepsTheFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("missing folder") << QStringLiteral("missing/a.ftb") << QStringLiteral("File not found");
        QTest::newRow("folder is a file") << QStringLiteral("plain.txt/a.ftb") << QString::fromUtf8(kFileAsFolderError);
        // Named as the folder it is, as an open names it.
        QTest::newRow("a folder") << QStringLiteral("folder.ftb") << QStringLiteral("Is a directory");
        // clang-format on
    }

    void failedSaveKeepsTheFileName() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(WriteBytes(TempPath(QStringLiteral("plain.txt")), "plain"));
        // A folder with the name of a table file, for the row "a folder". It is made in every row
        // and does not disturb the other two.
        QVERIFY(QDir().mkpath(TempPath(QStringLiteral("folder.ftb"))));
        League league = ExampleLeague();
        const League before = league;
        QCOMPARE(ErrorOf([&] { SaveTable(league, TempPath(name)); }), message);
        // The comparison covers TableFile as well. Had the failed path been kept, the next plain
        // save would go to a place that does not work.
        QCOMPARE(LeagueDifference(league, before), QString());
        QCOMPARE(ReadBytes(TempPath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    }

    void saveCutShortKeepsThePreviousFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QString path = TempPath(QStringLiteral("previous.ftb"));
        const QByteArray previous = ReadBytes(DataFile(QStringLiteral("table_example.ftb")));
        QVERIFY(WriteBytes(path, previous));
        League league = ExampleLeague();
        // Fills every result slot so that the file is far longer than the limit of 1000 bytes
        // below. One result line has at least 24 bytes with its line break, so some 42 of them are
        // enough to pass it.
        for (int m = 2; m <= MaxMatches; ++m) league.Results[m] = league.Results[1];
        const League before = league;

        QString error;
        // Only the save runs under the limit. Its error is carried out in a variable and compared
        // after the limit is lifted.
        UnderFileSizeLimit(1000, [&] { error = ErrorOf([&] { SaveTable(league, path); }); });

        QCOMPARE(error, QStringLiteral("File too large"));
        QCOMPARE(ReadBytes(path), previous);
        QCOMPARE(LeagueDifference(league, before), QString());
        // The pattern ends in "*" to catch a temporary file named after the target. The failed
        // save has to clean up after itself, leaving the previous file alone.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("previous.ftb*")}, QDir::Files),
                 QStringList{QStringLiteral("previous.ftb")});
    }
    // An editor's UTF-8 file (with or without its byte order mark) reads as
    // the text it shows, and says so; every other file reads as before.
    void readsAnEditorsUtf8FileAsUtf8_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("utf8");
        // Cyrillic words of several letters, which is what lets a file without the mark be
        // recognised as UTF-8. The same text in Windows-1251 in a row below must give the same
        // league with the other encoding reported.
        const QString text = QStringLiteral(
            ">Высшая лига\r\n~Спартак,1,0,0,2,0,Москва,Россия,\r\n"
            "~Зенит,0,0,1,0,2,Санкт-Петербург,Россия,\r\n"
            "!07.04.2007,1,1,2,2,0,\r\n");
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray ascii = ">L\r\n~A,1,2,3,4,5,C,D,\r\n";
        // clang-format off
        QTest::newRow("UTF-8") << text.toUtf8() << text << true;
        QTest::newRow("UTF-8 with its mark") << bom + text.toUtf8() << text << true;
        // The mark alone decides: the text is plain ASCII and would read the same either way, yet
        // the file is reported as UTF-8. Without the mark the same bytes are not, as the row
        // "ASCII" shows.
        QTest::newRow("mark before ASCII") << bom + ascii << QString::fromLatin1(ascii) << true;
        // The two bytes after byte 26 are a further Cyrillic letter in UTF-8. The team they name
        // lies past the end of the text and must not be read in this encoding either.
        QTest::newRow("UTF-8 ended by byte 26") << text.toUtf8() + "\x1a~\xD0\x91,0,0,0,0,0,,,\r\n" << text << true;
        QTest::newRow("Windows-1251") << ToCodePage(text) << text << false;
        QTest::newRow("ASCII") << ascii << QString::fromLatin1(ascii) << false;
        // In Windows-1251 "Рё" has the bytes D0 B8, which are also a valid UTF-8 letter. The other
        // Cyrillic text in the file is not valid UTF-8, so the file as a whole is read as
        // Windows-1251.
        QTest::newRow("Windows-1251 with a lone UTF-8-like pair") << ToCodePage(QStringLiteral(">Лига\r\n~Рё,0,0,0,0,0,,,\r\n~Ж,0,0,0,0,0,,,\r\n")) << QStringLiteral(">Лига\r\n~Рё,0,0,0,0,0,,,\r\n~Ж,0,0,0,0,0,,,\r\n") << false;
        // Here every byte sequence is valid UTF-8, but each one would give a single letter
        // standing alone. With no word of neighbouring letters to support it, the file is still
        // taken as Windows-1251.
        QTest::newRow("Windows-1251 that is valid UTF-8 of lone letters") << ToCodePage(QStringLiteral(">Рё С‹\r\n~Рµ,0,0,0,0,0,,,\r\n")) << QStringLiteral(">Рё С‹\r\n~Рµ,0,0,0,0,0,,,\r\n") << false;
        // The three bytes of the mark count as a mark only at the very start of the file. Inside a
        // name they are the Windows-1251 text "п»ї".
        QTest::newRow("UTF-8 without a word past ASCII") << QByteArray(">L\r\n~J0\xEF\xBB\xBF,0,0,0,0,0,,,\r\n") << QStringLiteral(">L\r\n~J0п»ї,0,0,0,0,0,,,\r\n") << false;
        // C0 AE would be a two-byte form of a character that fits in one byte. The UTF-8 standard
        // forbids this, so the bytes are read as "А®".
        QTest::newRow("overlong form is no UTF-8") << QByteArray(">\xC0\xAE\r\n~A,0,0,0,0,0,,,\r\n") << QStringLiteral(">А®\r\n~A,0,0,0,0,0,,,\r\n") << false;
        // clang-format on
    }
    void readsAnEditorsUtf8FileAsUtf8() {
        QFETCH(QByteArray, file);
        QFETCH(QString, saved);
        QFETCH(bool, utf8);
        const QString path = TempPath(QStringLiteral("editor.ftb"));
        QVERIFY(WriteBytes(path, file));
        League league;
        const FileEncoding encoding = LoadTable(league, path);
        QCOMPARE(encoding == FileEncoding::Utf8, utf8);
        // Whatever encoding was read, a table is saved in Windows-1251. The expected text is
        // therefore converted to it for the UTF-8 rows too.
        QCOMPARE(SavedBytes(league), ToCodePage(saved));
        // From a device the same.
        QBuffer buffer(&file);
        // The encoding is worked out by the device overload as well, so a caller that does not
        // load from a path gets the same answer and the same league.
        buffer.open(QIODevice::ReadOnly);
        League fromDevice;
        QCOMPARE(LoadTable(fromDevice, buffer) == FileEncoding::Utf8, utf8);
        QCOMPARE(SavedBytes(fromDevice), ToCodePage(saved));
    }

    void refusesAUtf8FileWithCharactersTheCodePageLacks_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // The common end of the messages; each row puts the line and the character before it. In
        // the first row several letters of "Łódź" are missing from Windows-1251, and the message
        // names the first of them.
        const QString lacks =
            QStringLiteral("нет в кодировке Windows-1251, в которой программа сохраняет таблицы.");
        // clang-format off
        QTest::newRow("a Polish letter on line 3") << QStringLiteral(">Лига\r\n~Спартак,0,0,0,0,0,,,\r\n~Łódź,0,0,0,0,0,,,\r\n").toUtf8() << QStringLiteral("Строка 3: знака «Ł» ") + lacks;
        // This character takes two 16-bit units in a QString. The message has to quote both
        // together, as half of the pair would show as no character at all.
        QTest::newRow("a sign beyond 16 bits after the mark") << "\xEF\xBB\xBF" + QStringLiteral("~Мяч \U0001F3C6,0,0,0,0,0,,,\r\n").toUtf8() << QStringLiteral("Строка 1: знака «\U0001F3C6» ") + lacks;
        QTest::newRow("line breaks without CR") << QStringLiteral(">Лига\n~A,0,0,0,0,0,,,\n\n~B,0,0,0,0,0,中,,\n").toUtf8() << QStringLiteral("Строка 4: знака «中» ") + lacks;
        // clang-format on
    }
    void refusesAUtf8FileWithCharactersTheCodePageLacks() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString path = TempPath(QStringLiteral("lacking.ftb"));
        QVERIFY(WriteBytes(path, file));
        League league = ExampleLeague();
        // The refusal is for the file as a whole. Loaded with a substitute for the unknown
        // character, the table would lose that character for good at the next save.
        const League before = league;
        QCOMPARE(ErrorOf([&] { LoadTable(league, path); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in a .cpp file, so the moc output is included after it to give its slots their meta
// data.
QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
