// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what they are opened as: pictures, programs, empty
// files, a table opened as a calendar, team numbers past the 8 bits a team
// number is stored in. Each is refused with the program's own message and
// changes nothing, or opens and says what it held besides fixtures.

#include <QTemporaryDir>
#include <QtTest>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

const QString kNoTeams = QStringLiteral("В файле нет ни одной команды: это не файл таблицы.");
const QString kNoFixtures = QStringLiteral("В файле нет ни одного матча: это не файл календаря.");

// The first bytes of a PNG picture: its signature holds byte 26, which ends
// a text file, and a header chunk.
QByteArray Png() {
    return QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff61");
}

// The start of an ELF program header, with a line break and a "!" and "~"
// further on as real programs have.
QByteArray Elf() {
    return QByteArray::fromHex("7f454c4602010100000000000000000003003e0001000000") +
           QByteArray("\n~\x01\x02,\n!\x03,x\n") + QByteArray(42, '\0');
}

const QByteArray kTeams = "~A,0,0,0,0,0,,,\r\n~B,0,0,0,0,0,,,\r\n";

}  // namespace

class HostileFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        UseRussianDates();
        QVERIFY(dir_.isValid());
    }

    void eachFileIsRefusedOrReadForWhatItIs_data() {
        QTest::addColumn<QByteArray>("file");
        // Empty when the file opens as a table.
        QTest::addColumn<QString>("asTable");
        // Empty when the file opens as a calendar.
        QTest::addColumn<QString>("asCalendar");
        // Opened as a calendar, the file held lines other than fixtures.
        QTest::addColumn<bool>("holdsMore");

        // clang-format off
        QTest::newRow("PNG picture") << Png() << kNoTeams << kNoFixtures << false;
        QTest::newRow("ELF program") << Elf() << QStringLiteral("'\x03' is not a valid date\rСтрока 3") << QStringLiteral("'\x03' is not a valid date\rСтрока 3") << false;
        QTest::newRow("ELF program, header only") << Elf().left(24) << kNoTeams << kNoFixtures << false;
        QTest::newRow("empty file") << QByteArray() << kNoTeams << QString() << false;
        QTest::newRow("blank lines only") << QByteArray("\r\n\n\r\n") << kNoTeams << QString() << false;
        QTest::newRow("league name only") << QByteArray(">Лига\r\n") << kNoTeams << kNoFixtures << false;
        QTest::newRow("a table with results") << ">L\r\n" + kTeams + "!07.04.2007,1,1,2,3,0,\r\n" << QString() << QString() << true;
        QTest::newRow("a table without results") << ">L\r\n" + kTeams << QString() << kNoFixtures << false;
        QTest::newRow("a calendar") << QByteArray("!07.04.2007,1,1,2,0,0,\r\n") << kNoTeams << QString() << false;
        QTest::newRow("a calendar with a note") << QByteArray("# весна\r\n!07.04.2007,1,1,2,0,0,\r\n") << kNoTeams << QString() << true;
        // clang-format on
        for (const char* team : {"257", "256", "258", "-1", "-255", "2147483647"}) {
            const QByteArray line = QByteArray("!07.04.2007,1,1,") + team + ",0,0,\r\n";
            const QString outside =
                QStringLiteral("Строка %1: номер команды %2 вне лиги из 2 команд.");
            QTest::addRow("team %s", team)
                << kTeams + line << outside.arg(3).arg(QLatin1String(team))
                << outside.arg(3).arg(QLatin1String(team)) << true;
        }
        QTest::newRow("home team 257 in a calendar line")
            << QByteArray("!07.04.2007,1,257,2,0,0,\r\n") << kNoTeams
            << QStringLiteral("Строка 1: номер команды 257 вне лиги из 2 команд.") << false;
    }

    void eachFileIsRefusedOrReadForWhatItIs() {
        QFETCH(QByteArray, file);
        QFETCH(QString, asTable);
        QFETCH(QString, asCalendar);
        QFETCH(bool, holdsMore);
        const QString path = dir_.filePath(QStringLiteral("hostile"));
        QVERIFY(WriteBytes(path, file));

        League table = ExampleLeague();
        const League tableBefore = table;
        QCOMPARE(ErrorOf([&] { LoadTable(table, path); }), asTable);
        if (!asTable.isEmpty())
            QCOMPARE(LeagueDifference(table, tableBefore), QString());
        else
            QCOMPARE(table.TableFile, path);

        League calendar = ExampleLeague();
        calendar.CalendarFile = QStringLiteral("/old/calendar.fkl");
        calendar.Calendar[1] = calendar.Results[1];
        const League calendarBefore = calendar;
        QCOMPARE(ErrorOf([&] { LoadCalendar(calendar, path); }), asCalendar);
        if (!asCalendar.isEmpty()) {
            QCOMPARE(LeagueDifference(calendar, calendarBefore), QString());
        } else {
            QCOMPARE(calendar.CalendarFile, path);
            QCOMPARE(calendar.CalendarFileHoldsMore, holdsMore);
        }
    }

    void aCalendarSavedUnderItsOwnNameHoldsFixturesOnly() {
        League league = ExampleLeague();
        const QString table = DataFile(QStringLiteral("table_example.ftb"));
        LoadCalendar(league, table);
        QVERIFY(league.CalendarFileHoldsMore);
        const QString own = dir_.filePath(QStringLiteral("own.fkl"));
        SaveCalendar(league, own);
        QCOMPARE(league.CalendarFile, own);
        QVERIFY(!league.CalendarFileHoldsMore);
        LoadCalendar(league, own);
        QVERIFY(!league.CalendarFileHoldsMore);
    }
};

QTEST_GUILESS_MAIN(HostileFiles)
#include "tst_hostilefiles.moc"
