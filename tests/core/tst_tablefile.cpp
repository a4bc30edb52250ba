// SPDX-License-Identifier: GPL-3.0-or-later

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "files/Cp1251.h"
#include "files/TableFile.h"
#include "league/DateValue.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"

using namespace tabloved;

namespace {

// ASCII team and result lines for files built in the tests.
QByteArray TeamLines(int count) {
    QByteArray lines;
    for (int k = 1; k <= count; ++k) lines += "~T" + QByteArray::number(k) + ",0,0,0,0,0,,,\r\n";
    return lines;
}

QByteArray ResultLines(int count) {
    QByteArray lines;
    for (int k = 0; k < count; ++k) lines += "!07.04.2007,1,1,2,0,0,\r\n";
    return lines;
}

QByteArray SavedBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveTable(league, buffer);
    return buffer.data();
}

}  // namespace

class TestTableFile : public FileTestCase {
    Q_OBJECT

    // A league as the example table file holds it, with TableFile set.
    League ExampleLeague() const {
        League league;
        league.LigaName = QStringLiteral("Премьер лига России");
        league.TeamCount = 2;
        league.Teams[1] = Team(QStringLiteral("Команда 1"), 1, {3, 1, 2, 10, 7},
                               QStringLiteral("Калининград"), QStringLiteral("Россия"));
        league.Teams[2] = Team(QStringLiteral("Команда 2"), 2, {0, 0, 0, 0, 0},
                               QStringLiteral("Калининград"), QStringLiteral("Россия"));
        league.Results[1] = Match(QStringLiteral("07.04.2007"), 5, 1, 2, 3, 1);
        league.TableFile = DataFile(QStringLiteral("table_example.ftb"));
        return league;
    }

private slots:
    void initTestCase() { QVERIFY(SetUpFiles()); }

    void loadsTheExampleTable() {
        League league;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        QCOMPARE(LeagueDifference(league, ExampleLeague()), QString());
    }

    void savesTheExampleTableBackByteForByte() {
        League league;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        const QString path = TempPath(QStringLiteral("roundtrip.ftb"));
        SaveTable(league, path);
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))));
        QCOMPARE(league.TableFile, path);
    }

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

        League loaded;
        LoadTable(loaded, path);
        QCOMPARE(loaded.TeamCount, uint16_t{2});
    }

    void keepsLeagueNameCommasAndFullLengthTexts() {
        League league;
        league.LigaName = QStringLiteral("Лига, сезон 2007, весна");
        league.TeamCount = 2;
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

    void cutsLongTextsInAFileToFiftyCharacters() {
        const QString path = TempPath(QStringLiteral("long.ftb"));
        const QByteArray sixty(60, 'n');
        QVERIFY(WriteBytes(path, "~" + sixty + ",0,0,0,0,0,c" + sixty + ",k" + sixty + ",\r\n"));
        League league;
        LoadTable(league, path);
        QCOMPARE(league.Teams[1].name, QString(50, u'n'));
        QCOMPARE(league.Teams[1].city, u'c' + QString(49, u'n'));
        QCOMPARE(league.Teams[1].country, u'k' + QString(49, u'n'));
    }

    // Each odd file is read into a league named "Old" and saved again; the
    // saved form shows what was read.
    void readsOddFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray a = "~A,1,2,3,4,5,C,D,";
        const QByteArray b = "~B,0,0,0,0,0,,,";

        QTest::newRow("blank lines and unknown markers skipped")
            << ">L\r\n\r\n#note\r\n ~X,0,0,0,0,0,,,\r\n" + a + "\r\n\r\n"
            << ">L\r\n" + a + "\r\n";
        QTest::newRow("line feed alone ends a line") << ">L\n" + a + "\n"
                                                     << ">L\r\n" + a + "\r\n";
        QTest::newRow("carriage return without line feed is dropped")
            << ">L\r" + a + "\r\n" + b + "\r\n"
            << ">L" + a + "\r\n" + b + "\r\n";
        QTest::newRow("byte 26 ends the file") << ">L\r\n" + a + "\r\n\x1a" + b + "\r\n"
                                               << ">L\r\n" + a + "\r\n";
        QTest::newRow("last line without a break is read") << ">L\r\n" + a << ">L\r\n" + a + "\r\n";
        QTest::newRow("last league name wins") << ">First\r\n" + a + "\r\n>Second\r\n"
                                               << ">Second\r\n" + a + "\r\n";
        QTest::newRow("no league name keeps the old one") << a + "\r\n"
                                                          << ">Old\r\n" + a + "\r\n";
        QTest::newRow("empty league name line") << ">\r\n" + a + "\r\n"
                                                << ">\r\n" + a + "\r\n";
        QTest::newRow("league name with commas") << ">a,b,\r\n" + a + "\r\n"
                                                 << ">a,b,\r\n" + a + "\r\n";
        QTest::newRow("results before the teams they name")
            << "!07.04.2007,1,2,1,0,3,\r\n" + a + "\r\n" + b + "\r\n"
            << ">Old\r\n" + a + "\r\n" + b + "\r\n!07.04.2007,1,2,1,0,3,\r\n";
        QTest::newRow("result without its final comma leaves goals_gos 0")
            << a + "\r\n" + b + "\r\n!07.04.2007,5,1,2,3,1\r\n"
            << ">Old\r\n" + a + "\r\n" + b + "\r\n!07.04.2007,5,1,2,3,0,\r\n";
        QTest::newRow("team line cut short leaves later fields unset")
            << QByteArray("~A,7\r\n") << QByteArray(">Old\r\n~A,0,0,0,0,0,,,\r\n");
        QTest::newRow("text after the last field is ignored")
            << QByteArray("~A,1,2,3,4,5,C,D,9,x\r\n") << ">Old\r\n" + a + "\r\n";
        QTest::newRow("team body of 255 characters is read whole")
            << "~" + QByteArray(240, 'n') + ",1,2,3,4,5,C,D,\r\n"
            << ">Old\r\n~" + QByteArray(50, 'n') + ",1,2,3,4,5,C,D,\r\n";
        QTest::newRow("numbers keep their low 8 or 16 bits")
            << QByteArray("~A,300,-1,256,70000,+65535,,,\r\n")
            << QByteArray(">Old\r\n~A,44,255,0,4464,65535,,,\r\n");
    }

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
        QBuffer buffer;
        buffer.setData(">Empty\r\n");
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(ErrorOf([&] { LoadTable(league, buffer); }),
                 QStringLiteral("В файле нет ни одной команды: это не файл таблицы."));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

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
        for (int m = 2; m <= 5; ++m) expected.Results[m].date = before.Results[m].date;
        expected.Calendar = before.Calendar;
        expected.TeamsAdded = before.TeamsAdded;
        QCOMPARE(LeagueDifference(league, expected), QString());
    }

    void refusesABrokenFileAndKeepsTheLeague_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray two = ">L\r\n" + TeamLines(2);

        QTest::newRow("33 teams") << ">L\r\n" + TeamLines(33)
                                  << QStringLiteral("Строка 34: в файле больше 32 команд.");
        QTest::newRow("737 results")
            << two + ResultLines(737) << QStringLiteral("Строка 740: в файле больше 736 матчей.");
        QTest::newRow("home team outside the league")
            << two + "!07.04.2007,1,40,2,0,0,\r\n"
            << QStringLiteral("Строка 4: номер команды 40 вне лиги из 2 команд.");
        QTest::newRow("away team outside the league")
            << two + ResultLines(1) + "!07.04.2007,1,1,3,0,0,\r\n"
            << QStringLiteral("Строка 5: номер команды 3 вне лиги из 2 команд.");
        QTest::newRow("team outside a league of 21")
            << TeamLines(21) + "!07.04.2007,1,1,22,0,0,\r\n"
            << QStringLiteral("Строка 22: номер команды 22 вне лиги из 21 команды.");
        QTest::newRow("results without teams")
            << ResultLines(1)
            << QStringLiteral("В файле нет ни одной команды: это не файл таблицы.");
        QTest::newRow("team number missing")
            << two + "!07.04.2007,1,\r\n"
            << QStringLiteral("Строка 4: не указан номер команды.");
        QTest::newRow("team number 0") << two + "!07.04.2007,1,1,0,0,0,\r\n"
                                       << QStringLiteral("Строка 4: не указан номер команды.");
        QTest::newRow("home equals away")
            << two + "!07.04.2007,1,2,2,0,0,\r\n"
            << QStringLiteral("Строка 4: команда 2 указана и хозяином, и гостем.");
        QTest::newRow("team line with a name past 255 characters")
            << two + "~" + QByteArray(300, 'n') + ",3,1,2,10,7,,,\r\n"
            << QStringLiteral("Строка 4: строка команды длиннее 255 символов.");
        QTest::newRow("team line of 256 characters")
            << ">L\r\n~" + QByteArray(241, 'n') + ",1,2,3,4,5,C,D,\r\n" + TeamLines(1)
            << QStringLiteral("Строка 2: строка команды длиннее 255 символов.");
        QTest::newRow("bad integer") << two + "~C,x,0,0,0,0,,,\r\n"
                                     << QStringLiteral("'x' is not a valid integer value");
        QTest::newRow("empty integer") << two + "!07.04.2007,,1,2,0,0,\r\n"
                                       << QStringLiteral("'' is not a valid integer value");
        QTest::newRow("integer too large")
            << two + "~C,4294967296,0,0,0,0,,,\r\n"
            << QStringLiteral("'4294967296' is not a valid integer value");
        QTest::newRow("bad date") << two + "!31.02.2007,1,1,2,0,0,\r\n"
                                  << QStringLiteral("'31.02.2007' is not a valid date");
        QTest::newRow("date in another format")
            << two + "!04/07/2007,1,1,2,0,0,\r\n"
            << QStringLiteral("'04/07/2007' is not a valid date");
        const QByteArray huge(2 * 1024 * 1024, '7');
        const QString quoted = QString(60, u'7') + u'…';
        QTest::newRow("2 MB date") << two + "!" + huge + ",1,1,2,0,0,\r\n"
                                   << QStringLiteral("'%1' is not a valid date").arg(quoted);
        QTest::newRow("2 MB round")
            << two + "!07.04.2007," + huge + ",1,2,0,0,\r\n"
            << QStringLiteral("'%1' is not a valid integer value").arg(quoted);
        QTest::newRow("2 MB team number")
            << two + "!07.04.2007,1," + huge + ",2,0,0,\r\n"
            << QStringLiteral("'%1' is not a valid integer value").arg(quoted);
        QTest::newRow("61 characters quoted to 60")
            << two + "~C," + QByteArray(60, '1') + "x,0,0,0,0,,,\r\n"
            << QStringLiteral("'%1…' is not a valid integer value").arg(QString(60, u'1'));
        QTest::newRow("60 characters quoted whole")
            << two + "~C," + QByteArray(59, '1') + "x,0,0,0,0,,,\r\n"
            << QStringLiteral("'%1x' is not a valid integer value").arg(QString(59, u'1'));
    }

    void refusesABrokenFileAndKeepsTheLeague() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString path = TempPath(QStringLiteral("broken.ftb"));
        QVERIFY(WriteBytes(path, file));
        League league = ExampleLeague();
        league.Calendar[1] = Match(QStringLiteral("14.04.2007"), 6, 2, 1, 0, 0);

        const League before = league;
        QCOMPARE(ErrorOf([&] { LoadTable(league, path); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void reportsAnUnreadableFileAndKeepsTheLeague_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file")
            << QStringLiteral("missing.ftb") << QStringLiteral("File not found");
        QTest::newRow("missing folder")
            << QStringLiteral("missing/a.ftb") << QStringLiteral("File not found");
        QTest::newRow("a folder") << QStringLiteral(".") << QStringLiteral("Is a directory");
        QTest::newRow("a file as a folder")
            << QStringLiteral("plain.txt/a.ftb") << QString::fromUtf8(kFileAsFolderError);
    }

    void reportsAnUnreadableFileAndKeepsTheLeague() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(WriteBytes(TempPath(QStringLiteral("plain.txt")), "plain"));
        League league = ExampleLeague();
        const League before = league;
        QCOMPARE(ErrorOf([&] { LoadTable(league, TempPath(name)); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void reportsFilesWithoutPermission() {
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
        QTemporaryDir folder(TempPath(QStringLiteral("locked-XXXXXX")));
        const QString existing = folder.filePath(QStringLiteral("existing.ftb"));
        const QString fresh = folder.filePath(QStringLiteral("fresh.ftb"));
        QVERIFY(WriteBytes(existing, "old"));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

        League league = ExampleLeague();
        const QString savedExisting = ErrorOf([&] { SaveTable(league, existing); });
        League other = ExampleLeague();
        const QString savedFresh = ErrorOf([&] { SaveTable(other, fresh); });
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(savedExisting, QString());
        QCOMPARE(ReadBytes(existing), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))));
        QCOMPARE(league.TableFile, existing);
        QCOMPARE(savedFresh, QStringLiteral("File access denied"));
        QCOMPARE(other.TableFile, DataFile(QStringLiteral("table_example.ftb")));
        QCOMPARE(files, QStringList{QStringLiteral("existing.ftb")});
    }

    void reportsADeviceThatFailsToReadAndKeepsTheLeague() {
        League league = ExampleLeague();
        const League before = league;
        FailingDevice device(0);
        device.open(QIODevice::ReadOnly);
        QCOMPARE(ErrorOf([&] { LoadTable(league, device); }), QStringLiteral("Input/output error"));
        QCOMPARE(LeagueDifference(league, before), QString());
    }

    void reportsADeviceThatFailsToWrite() {
        FailingDevice device(10);
        device.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { SaveTable(ExampleLeague(), device); }),
                 QStringLiteral("Input/output error"));
    }

    void failedSaveKeepsTheFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder")
            << QStringLiteral("missing/a.ftb") << QStringLiteral("File not found");
        QTest::newRow("folder is a file")
            << QStringLiteral("plain.txt/a.ftb") << QString::fromUtf8(kFileAsFolderError);
    }

    void failedSaveKeepsTheFileName() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(WriteBytes(TempPath(QStringLiteral("plain.txt")), "plain"));
        League league = ExampleLeague();
        const League before = league;
        QCOMPARE(ErrorOf([&] { SaveTable(league, TempPath(name)); }), message);
        QCOMPARE(LeagueDifference(league, before), QString());
        QCOMPARE(ReadBytes(TempPath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    }

    void saveCutShortKeepsThePreviousFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QString path = TempPath(QStringLiteral("previous.ftb"));
        const QByteArray previous = ReadBytes(DataFile(QStringLiteral("table_example.ftb")));
        QVERIFY(WriteBytes(path, previous));
        League league = ExampleLeague();
        for (int m = 2; m <= MaxMatches; ++m) league.Results[m] = league.Results[1];
        const League before = league;

        QString error;
        UnderFileSizeLimit(1000, [&] { error = ErrorOf([&] { SaveTable(league, path); }); });

        QCOMPARE(error, QStringLiteral("File too large"));
        QCOMPARE(ReadBytes(path), previous);
        QCOMPARE(LeagueDifference(league, before), QString());
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("previous.ftb*")}, QDir::Files),
                 QStringList{QStringLiteral("previous.ftb")});
    }
};

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
