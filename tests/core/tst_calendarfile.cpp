// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/DateValue.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Tests reading and writing the calendar file against a small example league. The successful loads
// are compared with a league built by hand or with single fixtures, and the saves with the bytes
// on disk. The refusals follow one pattern: copy the league, make the call fail, then compare both
// the message and the league with what was there before. FixtureLines supplies valid lines, so
// that a faulty line can be placed after good ones or the number of fixtures pushed past the
// limit.
QByteArray FixtureLines(int count) {
    QByteArray lines;
    for (int k = 0; k < count; ++k) lines += "!14.04.2007,6,2,1,0,0,\r\n";
    return lines;
}

}  // namespace

class TestCalendarFile : public FileTestCase {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and runs none of them if it fails.
    void initTestCase() { QVERIFY(SetUpFiles()); }

    void loadsTheExampleCalendar() {
        League league = ExampleLeague();
        // Copied before the load, so the comparison also shows a change to a part of the league
        // the calendar should leave alone.
        League expected = league;
        const QString path = DataFile(QStringLiteral("calendar_example.fkl"));

        LoadCalendar(league, path);

        expected.Calendar[1] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0);
        expected.Calendar[2] = Match(QStringLiteral("21.04.2007"), 7, 1, 2, 0, 0);
        expected.CalendarFile = path;
        QCOMPARE(LeagueDifference(league, expected), QString());
    }

    void savesTheExampleCalendarBackByteForByte() {
        League league = ExampleLeague();
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));
        const QString path = TempPath(QStringLiteral("roundtrip.fkl"));
        SaveCalendar(league, path);
        // Compared as raw bytes, so a change in line ends or trailing commas fails as well as a
        // change in a fixture.
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("calendar_example.fkl"))));
        QCOMPARE(league.CalendarFile, path);
    }

    void emptyCalendarIsAnEmptyFileAndReadsBackEmpty() {
        League league = ExampleLeague();
        const QString path = TempPath(QStringLiteral("empty.fkl"));
        SaveCalendar(league, path);
        QCOMPARE(ReadBytes(path), QByteArray());

        // A fixture is planted and the file name cleared so that the load has something to undo;
        // without this, a load that did nothing would pass.
        league.Calendar[1] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0);
        league.CalendarFile.clear();
        LoadCalendar(league, path);
        QCOMPARE(league.Calendar[1].dom, uint8_t{0});
        QCOMPARE(league.CalendarFile, path);
    }

    void replacesEveryPreviousFixture() {
        League league = ExampleLeague();
        // Five fixtures are planted and the example file holds two, so slots 3 to 5 show whether
        // the old tail is cleared. A home team of 0 marks an empty slot.
        for (int n = 1; n <= 5; ++n)
            league.Calendar[n] = Match(QStringLiteral("01.05.2007"), 9, 1, 2, 0, 0);
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));
        QCOMPARE(league.Calendar[2].tur, uint8_t{7});
        for (int n = 3; n <= 5; ++n) QCOMPARE(league.Calendar[n].dom, uint8_t{0});
    }

    void readsATableFileAsItsResultsAndNothingElse() {
        League league = ExampleLeague();
        League expected = league;
        const QString path = DataFile(QStringLiteral("table_example.ftb"));

        LoadCalendar(league, path);

        // The one result of the table file is expected as the first fixture, goals included, while
        // the teams, results and table file name must stay as they were.
        expected.Calendar[1] = expected.Results[1];
        expected.CalendarFile = path;
        // Saving the calendar must then ask for a name of its own.
        expected.CalendarFileHoldsMore = true;
        QCOMPARE(LeagueDifference(league, expected), QString());
    }

    void skipsLinesThatAreNotFixtures() {
        League league = ExampleLeague();
        QBuffer buffer;
        // The line " !1,2," begins with a space and so is no fixture; taken for one, it would lack
        // a team number. The last line has no line end and must still be read.
        buffer.setData(">L\r\n~A,0,0,0,0,0,,,\r\n\r\n# note\r\n !1,2,\r\n!14.04.2007,6,2,1,0,0,");
        buffer.open(QIODevice::ReadOnly);
        LoadCalendar(league, buffer);
        QCOMPARE(league.Calendar[1], Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0));
        QCOMPARE(league.Calendar[2].dom, uint8_t{0});
    }

    // A fixture's kick-off time is kept in a "#time" line after the fixtures;
    // such a line is the calendar's own, not more than fixtures.
    void keepsKickOffTimesAfterTheFixtures() {
        League league = ExampleLeague();
        league.Calendar[1] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0);
        league.Calendar[2] = Match(QStringLiteral("21.04.2007"), 7, 1, 2, 0, 0);
        // The time is part of the date value, but the fixture line holds the day alone. The 17:45
        // goes to a "#time" line that names the fixture by its position, 2; fixture 1 has no time
        // and gets no such line.
        league.Calendar[2].date = ToDateValue(QDate(2007, 4, 21), QTime(17, 45));
        const QString path = TempPath(QStringLiteral("times.fkl"));
        SaveCalendar(league, path);
        const QByteArray bytes =
            "!14.04.2007,6,2,1,0,0,\r\n!21.04.2007,7,1,2,0,0,\r\n#time,2,17:45,\r\n";
        QCOMPARE(ReadBytes(path), bytes);
        League back = ExampleLeague();
        LoadCalendar(back, path);
        QCOMPARE(Describe(back.Calendar[1]), Describe(league.Calendar[1]));
        QCOMPARE(Describe(back.Calendar[2]), Describe(league.Calendar[2]));
        QVERIFY(!back.CalendarFileHoldsMore);
        // Saving the league that was read back shows that the time survives a whole round and not
        // just the first write.
        SaveCalendar(back, path);
        QCOMPARE(ReadBytes(path), bytes);
    }

    // Each row is a file and the exact message it must give; the column names and types have to
    // match the QFETCH lines of the test below.
    void refusesABrokenCalendarAndKeepsTheLeague_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("737 fixtures") << FixtureLines(737) << QStringLiteral("Строка 737: в файле больше 736 матчей.");
        // The good first line makes the expected line number 2, and gives the load a fixture it
        // could wrongly leave behind.
        QTest::newRow("team outside the league") << FixtureLines(1) + "!14.04.2007,6,3,1,0,0,\r\n" << QStringLiteral("Строка 2: номер команды 3 вне лиги из 2 команд.");
        QTest::newRow("team number missing") << QByteArray("!14.04.2007,6,2,\r\n") << QStringLiteral("Строка 1: не указан номер команды.");
        // An explicit 0 gives the same message as a missing number, since 0 stands for no team.
        QTest::newRow("team number 0") << QByteArray("!14.04.2007,6,0,1,0,0,\r\n") << QStringLiteral("Строка 1: не указан номер команды.");
        QTest::newRow("home equals away") << QByteArray("\r\n!14.04.2007,6,1,1,0,0,\r\n") << QStringLiteral("Строка 2: команда 1 указана и хозяином, и гостем.");
        QTest::newRow("bad integer") << QByteArray("!14.04.2007,six,2,1,0,0,\r\n") << QStringLiteral("'six' is not a valid integer value\rСтрока 1");
        QTest::newRow("bad date") << QByteArray("!14/04/2007,6,2,1,0,0,\r\n") << QStringLiteral("'14/04/2007' is not a valid date\rСтрока 1");

        // The number in a "#time" line is checked against the fixtures in the file: 2 is refused
        // when there is only one.
        QTest::newRow("time of a fixture the file does not have") << FixtureLines(1) + "#time,2,18:30,\r\n" << QStringLiteral("Строка 2: время матча 2, а матчей в файле 1.");
        QTest::newRow("time of no fixture at all") << QByteArray("#time,1,18:30,\r\n") << QStringLiteral("Строка 1: время матча 1, а матчей в файле 0.");
        // The hour needs two digits: "7:30" is refused, though it could be read as a time.
        QTest::newRow("bad time") << FixtureLines(1) + "#time,1,7:30,\r\n" << QStringLiteral("Строка 2: неверное время матча «7:30».");

        // Read, such numbers would wrap to round 255 or 253 goals.
        QTest::newRow("round -1") << FixtureLines(1) + "!14.04.2007,-1,2,1,0,0,\r\n" << QStringLiteral("Строка 2: поле «Номер тура» = -1, а должно быть от 0 до 255.");
        QTest::newRow("round 256 as the program writes a line") << QByteArray("!14.04.2007,256,2,1,0,0,\r\n") << QStringLiteral("Строка 1: поле «Номер тура» = 256, а должно быть от 0 до 255.");
        QTest::newRow("home goals -3") << QByteArray("!14.04.2007,6,2,1,-3,0,\r\n") << QStringLiteral("Строка 1: поле «Голы хозяев» = -3, а должно быть от 0 до 255.");
        // In eight bits 300 would turn into 44 (300 - 256), a believable number of goals, so the
        // range has to be checked before the value is narrowed.
        QTest::newRow("away goals 300") << QByteArray("!14.04.2007,6,2,1,0,300,\r\n") << QStringLiteral("Строка 1: поле «Голы гостей» = 300, а должно быть от 0 до 255.");
        // clang-format on
    }

    void refusesABrokenCalendarAndKeepsTheLeague() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString path = TempPath(QStringLiteral("broken.fkl"));
        QVERIFY(WriteBytes(path, file));
        League league = ExampleLeague();
        // A good calendar is loaded first, so the league has fixtures and a file name that a
        // failed load could damage.
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));

        const League before = league;
        // ErrorOf gives an empty text when nothing is thrown, so a broken file that is accepted
        // fails here too.
        QCOMPARE(ErrorOf([&] { LoadCalendar(league, path); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void refusesAFixtureOfATeamNotYetEntered() {
        League league;
        league.LigaName = QStringLiteral("L");
        // Team 3 is within the league's size of 4 but only two teams are entered, which must give
        // a different message from a number outside the league.
        league.TeamCount = 4;
        league.TeamsAdded = 2;
        league.Teams[1] = Team(QStringLiteral("A"), 1, {}, {}, {});
        league.Teams[2] = Team(QStringLiteral("B"), 2, {}, {}, {});
        const League before = league;
        QBuffer buffer;
        // The first fixture is valid, so the refusal comes after one line has been read and the
        // league must still be unchanged.
        buffer.setData("!14.04.2007,6,2,1,0,0,\r\n!14.04.2007,6,2,3,0,0,\r\n");
        buffer.open(QIODevice::ReadOnly);

        QCOMPARE(ErrorOf([&] { LoadCalendar(league, buffer); }),
                 QStringLiteral("Строка 2: команда 3 ещё не введена в лигу."));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void failedSaveKeepsTheFileName() {
        League league = ExampleLeague();
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));
        const League before = league;
        // The folder in this path is not there, so the file cannot be created. The league must
        // keep the name it was loaded under, not take the one that failed.
        QCOMPARE(ErrorOf([&] { SaveCalendar(league, TempPath(QStringLiteral("missing/a.fkl"))); }),
                 QStringLiteral("File not found"));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void failedLoadKeepsTheCalendar() {
        League league = ExampleLeague();
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));
        const League before = league;
        // Here the file itself is absent; the old fixtures and file name must outlast the attempt,
        // so they may not be cleared before the file is open.
        QCOMPARE(ErrorOf([&] { LoadCalendar(league, TempPath(QStringLiteral("missing.fkl"))); }),
                 QStringLiteral("File not found"));
        QCOMPARE(LeagueDifference(league, before), QString());
    }
};

// Runs the slots under a QCoreApplication, with no display needed. The moc file is included after
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCalendarFile)
#include "tst_calendarfile.moc"
