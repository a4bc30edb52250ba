// SPDX-License-Identifier: GPL-3.0-or-later
// The standings and results as CSV, and results read back from CSV files of
// any encoding, separator and header kind; a faulty file is refused whole.

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "league/Standings.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Four teams; Manchester United's name stands for the English files.
League FourTeams() {
    // The tests name teams by these numbers: 1 is Спартак, 2 Зенит, 3 Arsenal and 4 Manchester
    // United. Only the first has a city, so empty fields are exported too. A test that renames a
    // team changes its own copy.
    return TestLeague(
        {.teams = {Team(QStringLiteral("Спартак"), 1, {}, QStringLiteral("Москва"), {}),
                   Team(QStringLiteral("Зенит"), 2, {}, {}, {}),
                   Team(QStringLiteral("Arsenal"), 3, {}, {}, {}),
                   Team(QStringLiteral("Manchester United"), 4, {}, {}, {})},
         .entered = true});
}

// Gives the reader a device, as a file would be. QBuffer works on the array it points to and does
// not take it over, so the copy is declared first and outlives the buffer.
CsvImport Read(const League& league, const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadResultsCsv(league, buffer);
}

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

// Matches are compared as texts, so that a failed QCOMPARE shows the first match that differs in
// readable form.
QStringList Described(const std::vector<TMatch>& matches) {
    QStringList lines;
    for (const TMatch& m : matches) lines.append(Describe(m));
    return lines;
}

TMatch Result(const QString& date, int tur, int dom, int gos, int goalsDom, int goalsGos) {
    return Match(date, tur, dom, gos, goalsDom, goalsGos);
}

// Serves both ways: the header the export must write and one the import must accept. The English
// header below has no round column, so files that use it make the import work out the rounds.
const QString kOwnHeader = QStringLiteral("Дата;Тур;Хозяева;Гости;Голы хозяев;Голы гостей");
const QString kEnglishHeader = QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG");

// The rounds in the order of the matches given, which for an import is the order of the file's
// rows and not that of the dates.
std::vector<int> Rounds(const std::vector<TMatch>& matches) {
    std::vector<int> rounds;
    for (const TMatch& m : matches) rounds.push_back(m.tur);
    return rounds;
}

// The bytes of a text in UTF-16 of the given order, its byte order mark first.
QByteArray Utf16(const QString& text, QStringEncoder::Encoding order) {
    QStringEncoder encoder(order, QStringEncoder::Flag::WriteBom);
    // encode gives a lazy result that refers to the encoder. Returning it as a QByteArray does the
    // conversion while the encoder is still alive.
    return encoder.encode(text);
}

// The counterpart of Read for fixtures. The buffer again points at the local copy, so the order of
// the two declarations matters.
CsvFixtures ReadFixtures(const League& league, const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadFixturesCsv(league, buffer);
}

// A fixture is kept in the same type as a result and has no score yet, which is stored as 0:0.
// Whether a match counts as played thus depends on the list that holds it, not on its goals.
TMatch Fixture(const QString& date, int tur, int dom, int gos) {
    return Match(date, tur, dom, gos, 0, 0);
}

// The own header without its two goal columns. A fixtures file may also come with the full header,
// as long as the goal fields are empty.
const QString kFixtureHeader = QStringLiteral("Дата;Тур;Хозяева;Гости");

}  // namespace

// Tests both directions of the exchange. Export goes from a league to lines and then to bytes;
// import goes from bytes to matches or to messages, without changing the league, and
// AddImportedResults or AddImportedFixtures stores the matches in a separate step. Refusals
// concern the file as a whole, faults name its lines, and either leaves the list of matches empty.
class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseRussianDates(); }

    // --- Export ------------------------------------------------------------------

    void fieldsAreQuotedOnlyWhenTheyMustBe_data() {
        // The export separates by semicolons, so a field needs quotes only for a semicolon, a
        // quote or a line break. Commas and spaces at the ends stay as they are, bare.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Зенит"
                               << "Зенит";
        QTest::newRow("comma and spaces") << "a, b "
                                          << "a, b ";
        QTest::newRow("separator") << "a;b"
                                   << "\"a;b\"";
        // A quote inside the field is doubled and the whole field enclosed: the two quotes around
        // Юг become four, and two more stand at the ends.
        QTest::newRow("quote") << "Клуб \"Юг\""
                               << "\"Клуб \"\"Юг\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fieldsAreQuotedOnlyWhenTheyMustBe() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CsvField(text), written);
    }

    void textsThatSpreadsheetsTakeForFormulasGetAnApostrophe_data() {
        // A spreadsheet takes a cell for a formula by how it begins, so only the first character
        // counts. The apostrophe in front makes it plain text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("equals") << "=1+1"
                                << "'=1+1";
        QTest::newRow("plus") << "+7 Спартак"
                              << "'+7 Спартак";
        QTest::newRow("minus") << "-Зенит"
                               << "'-Зенит";
        QTest::newRow("at") << "@home"
                            << "'@home";
        QTest::newRow("tab") << "\tЮг"
                             << "'\tЮг";
        // The result has no quotes though it holds a carriage return: quoting is CsvField's work
        // and not done here.
        QTest::newRow("carriage return") << "\rЮг"
                                         << "'\rЮг";
        QTest::newRow("inside, not first") << "Юг=Север-1"
                                           << "Юг=Север-1";
        // An apostrophe is not among the characters guarded against, so no second one is added.
        // The import relies on this to tell such a name from a guarded one.
        QTest::newRow("apostrophe already") << "'Tis"
                                            << "'Tis";
        QTest::newRow("empty") << ""
                               << "";
    }
    void textsThatSpreadsheetsTakeForFormulasGetAnApostrophe() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(FormulaSafe(text), written);
    }

    void everyTextFieldOfBothFilesIsGuardedAgainstFormulas() {
        League league = FourTeams();
        // Name, city and country each begin with a different guarded character. The name also
        // holds quotes and semicolons, so guarding and quoting meet in one field.
        league.Teams[1] = Team(QStringLiteral("=HYPERLINK(\"x\";\"y\")"), 1, {},
                               QStringLiteral("+Москва"), QStringLiteral("@RU"));
        league.Teams[2].name = QStringLiteral("-Зенит");
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        // The table lines are ordered by the places found here, so the standings must be computed
        // after the last change of results and before the lines are asked for.
        ComputeStandings(league);
        QCOMPARE(TableCsvLines(league)[1], QStringLiteral("1;'-Зенит;;;1;1;0;0;3;0;3"));
        // Last: it lost at home.
        QCOMPARE(
            TableCsvLines(league)[4],
            QStringLiteral("4;\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";'+Москва;'@RU;1;0;0;1;0;3;0"));
        // The apostrophe stands inside the quotes: the field is guarded first and quoted
        // afterwards. In the other order the apostrophe would come before the opening quote and
        // the separators in the name would split the field.
        QCOMPARE(ResultsCsvLines(league)[1],
                 QStringLiteral("2024-09-14;2;'-Зенит;\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";3;0"));
    }

    void tableIsWrittenInOrderOfPlacesAsTheGridShowsIt() {
        League league = FourTeams();
        league.Teams[3].name = QStringLiteral("Арсенал; \"Тула\"");
        // Starting figures count like games played. With one starting win and 300 goals Зенит
        // appears with one game, one win and three points, although it has no match in Results.
        league.Teams[2].base_win = 1;
        league.Teams[2].base_winball = 300;  // shown whole, as in the grid
        // Спартак draws 2:2 and wins 1:0 away, which makes two games, goals 3 to 2 and 1 + 3 = 4
        // points. That puts it above Зенит with three.
        league.Results[1] = Match(QStringLiteral("01.09.2024"), 1, 1, 3, 2, 2);
        league.Results[2] = Match(QStringLiteral("01.09.2024"), 1, 4, 1, 0, 1);
        ComputeStandings(league);
        const QStringList expected = {
            QStringLiteral("Место;Команда;Город;Страна;И;В;Н;П;Забито;Пропущено;Очки"),
            QStringLiteral("1;Спартак;Москва;;2;1;1;0;3;2;4"),
            QStringLiteral("2;Зенит;;;1;1;0;0;300;0;3"),
            QStringLiteral("3;\"Арсенал; \"\"Тула\"\"\";;;1;0;1;0;2;2;1"),
            QStringLiteral("4;Manchester United;;;1;0;0;1;0;1;0"),
        };
        QCOMPARE(TableCsvLines(league), expected);
        // Each figure is the grid's own text.
        for (int k = 1; k <= 4; ++k) {
            const GridRow cells = TeamRowCells(league.Teams[k]);
            // Splitting at semicolons also cuts the quoted name of Арсенал apart. The first and
            // the last field are not affected by that, so only the place and the points are
            // compared here.
            const QStringList row = TableCsvLines(league)[league.Teams[k].place].split(u';');
            QCOMPARE(row.first(), cells[0]);
            QCOMPARE(row.last(), cells[8]);
        }
    }

    // A spreadsheet reads the Unicode minus the grid shows as text: the file
    // carries the ASCII one, so negative points are numbers there.
    void negativePointsAreWrittenWithTheAsciiMinus() {
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("01.09.2024"), 1, 1, 2, 1, 0);
        // Зенит lost its only match and has no points, so the four taken away leave 0 - 4 = -4.
        league.Deductions.push_back({2, 4, 45000, QStringLiteral("взносы")});
        ComputeStandings(league);
        const int place = league.Teams[2].place;
        // First makes sure that the grid does show the Unicode minus; without it the export would
        // have nothing to replace and the checks below would pass for nothing.
        QCOMPARE(TeamRowCells(league.Teams[2])[8], QStringLiteral("−4"));
        const QStringList row = TableCsvLines(league)[place].split(u';');
        QCOMPARE(row.last(), QStringLiteral("-4"));
        bool number = false;
        // toInt stands for the spreadsheet here: it reads the ASCII minus as part of a number.
        QCOMPARE(row.last().toInt(&number), -4);
        QVERIFY(number);
        // The three bytes are U+2212 in UTF-8. The search covers the whole file, not only the
        // points column.
        QVERIFY(!CsvBytes(TableCsvLines(league)).contains("\xE2\x88\x92"));
    }

    void resultsAreWrittenInSlotOrderWithIsoDates() {
        League league = FourTeams();
        // The later match is put in the first slot on purpose: the lines must follow the slots and
        // not the dates.
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        league.Results[2] = Match(QStringLiteral("07.09.2024"), 1, 3, 4, 0, 0);
        league.Results[2].date += 0.75;  // the time of day is not written
        QCOMPARE(ResultsCsvLines(league),
                 (QStringList{kOwnHeader, QStringLiteral("2024-09-14;2;Зенит;Спартак;3;0"),
                              QStringLiteral("2024-09-07;1;Arsenal;Manchester United;0;0")}));
    }

    // A league with a walkover gets the column of marks, empty for an
    // ordinary result; without one the column is not there (above).
    void aWalkoverAddsTheColumnOfMarks() {
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        league.Results[2] = Match(QStringLiteral("07.09.2024"), 1, 3, 4, 0, 3);
        league.Results[2].tech = TechMark::AwayWin;
        // The ordinary result ends with a separator, so that its row has seven fields like the
        // header. The mark itself is written with the Unicode minus, which the import accepts as
        // well as the ASCII one.
        QCOMPARE(ResultsCsvLines(league),
                 (QStringList{kOwnHeader + QStringLiteral(";Тех."),
                              QStringLiteral("2024-09-14;2;Зенит;Спартак;3;0;"),
                              QStringLiteral("2024-09-07;1;Arsenal;Manchester United;0;3;−:+")}));
    }

    void filesAreUtf8WithBomAndCrLf() {
        // The last line gets its CR LF too. The mark at the start lets programs recognise UTF-8,
        // without which Cyrillic text could be read in a local code page.
        const QByteArray bytes = CsvBytes({QStringLiteral("Дата;Тур"), QStringLiteral("a;b")});
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF") + Utf8(QStringLiteral("Дата;Тур\r\na;b\r\n")));
    }

    void failedExportIsAnErrorAndKeepsThePreviousFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        QVERIFY(WriteBytes(path, "previous"));
        FailingDevice device(10);
        device.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { WriteTableCsv(FourTeams(), device); }),
                 QStringLiteral("Input/output error"));
        // The path uses an existing file as if it were a folder, so the target cannot be created.
        // The bytes read afterwards show that the failed export did not touch that file.
        QCOMPARE(ErrorOf([&] { WriteResultsCsv(FourTeams(), path + QStringLiteral("/x.csv")); }),
                 QString::fromUtf8(kFileAsFolderError));
        QCOMPARE(ReadBytes(path), QByteArray("previous"));
    }

    // --- Import: reading ------------------------------------------------------------

    void everyEncodingAndSeparatorReads_data() {
        // Each row holds the same single result in another form, so the expected match stands once
        // in the test function. What is compared is that nothing of the form gets into the data.
        QTest::addColumn<QByteArray>("bytes");
        const QString own = kOwnHeader + QStringLiteral("\r\n2024-08-10;1;Спартак;Зенит;2;1\r\n");
        QString comma = own;
        // A plain replacement is enough because no field of this text contains a separator.
        comma.replace(u';', u',');
        QString tab = own;
        tab.replace(u';', u'\t');
        QTest::newRow("UTF-8 with BOM, ;") << QByteArray("\xEF\xBB\xBF") + Utf8(own);
        QTest::newRow("UTF-8, ;") << Utf8(own);
        // Neither this text nor the one in UTF-8 above has a mark, so the two encodings must be
        // told apart by the bytes alone.
        QTest::newRow("Windows-1251, ;") << ToCodePage(own);
        QTest::newRow("UTF-8, comma") << Utf8(comma);
        QTest::newRow("Windows-1251, tab") << ToCodePage(tab);
        // chopped(2) takes off the last CR LF, and the breaks that remain become LF. The last row
        // then ends with the file and must still be read.
        QTest::newRow("LF line ends, no last break") << Utf8(own.chopped(2).replace("\r\n", "\n"));
        QTest::newRow("UTF-16 LE with BOM, tab (a spreadsheet's Unicode text)")
            << Utf16(tab, QStringEncoder::Utf16LE);
        QTest::newRow("UTF-16 BE with BOM, ;") << Utf16(own, QStringEncoder::Utf16BE);
        // Rows made only of separators, spaces or empty quotes count as blank, not as rows with
        // missing values. Names are matched without regard to case or to the spaces around them,
        // also inside quotes.
        QTest::newRow("quoted fields, blank lines, bare separators")
            << Utf8(kOwnHeader +
                    "\n\n\"2024-08-10\";\"1\";\" Спартак \";\"ЗЕНИТ\";2;1\n\n;;;;;\n ; ;\"\";\n");
    }
    void everyEncodingAndSeparatorReads() {
        QFETCH(QByteArray, bytes);
        const CsvImport read = Read(FourTeams(), bytes);
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.results),
                 Described({Result(QStringLiteral("10.08.2024"), 1, 1, 2, 2, 1)}));
    }

    void aFileInNoEncodingThatIsReadIsRefusedSayingWhichAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString own = kOwnHeader + QStringLiteral("\r\n2024-08-10;1;Спартак;Зенит;2;1\r\n");
        QByteArray noMark = Utf16(own, QStringEncoder::Utf16LE);
        // Takes off the two bytes of the mark. What remains is full of NUL bytes, which no text in
        // UTF-8 or Windows-1251 would have here, so it is refused instead of being read as one of
        // those.
        noMark.remove(0, 2);
        QTest::newRow("UTF-16 without its mark") << noMark;
        // The conversion to QByteArray is spelled out because the encoder is a temporary and the
        // lazy result of encode must not outlive it.
        QTest::newRow("UTF-32 with its mark") << QByteArray(
            QStringEncoder(QStringEncoder::Utf32LE, QStringEncoder::Flag::WriteBom).encode(own));
        QByteArray odd = Utf16(own, QStringEncoder::Utf16LE);
        // UTF-16 works in units of two bytes. One byte more leaves half a unit at the end, a sign
        // that the file was cut.
        odd.append('x');
        QTest::newRow("UTF-16 cut in a character") << odd;
        // The length of 16 is given because the signature contains NUL bytes, at the first of
        // which a C string would end.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void aFileInNoEncodingThatIsReadIsRefusedSayingWhichAre() {
        QFETCH(QByteArray, bytes);
        const CsvImport read = Read(FourTeams(), bytes);
        // An unreadable file is reported in refusal and not in faults, because there are no lines
        // to name.
        QCOMPARE(read.refusal,
                 QStringLiteral("Текст файла не прочитан: результаты читаются из файлов в "
                                "кодировках UTF-8, Windows-1251 и UTF-16 с меткой порядка "
                                "байтов (BOM)."));
        QCOMPARE(read.faults, QStringList());
        QVERIFY(read.results.empty());
    }

    void quotedFieldsKeepSeparatorsQuotesAndLineBreaks() {
        League league = FourTeams();
        league.Teams[1].name = QStringLiteral("Клуб \"Юг\"; Ростов");
        league.Teams[2].name = QStringLiteral("Север");
        const QByteArray bytes =
            Utf8(QStringLiteral("Hometeam;Note;AwayTeam;FTHG;FTAG;Date\n"
                                "\"Клуб \"\"Юг\"\"; Ростов\";\"two\nlines\";Север;1;0;01/09/24\n"
                                "Север;;Arsenal;x;0;01/09/24\n"));
        const CsvImport read = Read(league, bytes);
        QCOMPARE(read.faults,
                 QStringList{QStringLiteral("Строка 4: голы хозяев не число от 0 до 255: «x»")});
        QVERIFY(read.results.empty());
    }

    void bothHeaderKindsInAnyOrderAndCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Columns the import does not know, such as Div or FTR, are passed over. Without a round
        // column Arsenal's second game gets round 2, while the opening match has round 1.
        QTest::newRow("English, with time, no round")
            << QStringLiteral(
                   "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG\n"
                   "E0,16/08/2024,20:00,Manchester United,Arsenal,1,0,H,0\n"
                   "E0,17/08/2024,12:30, arsenal ,Зенит,2,2,D,1\n")
            << Described({[] {
                              TMatch m = Result(QStringLiteral("16.08.2024"), 1, 4, 3, 1, 0);
                              // The time column is added as a part of the day: 20:00 is 20/24, and
                              // 12:30 in the next row 12.5/24.
                              m.date += 20.0 / 24;
                              return m;
                          }(),
                          [] {
                              TMatch m = Result(QStringLiteral("17.08.2024"), 2, 3, 2, 2, 2);
                              m.date += 12.5 / 24;
                              return m;
                          }()});
        // Columns are found by name and not by position, in either case of the letters. The last
        // column is unknown and ignored.
        QTest::newRow("own names, other order, other case")
            << QStringLiteral(
                   "ГОЛЫ ГОСТЕЙ;гости;Хозяева;ТУР;голы хозяев;дата;Ещё\n"
                   "3;Arsenal;Зенит;7;0;01.02.2025;что-то\n")
            << Described({Result(QStringLiteral("01.02.2025"), 7, 2, 3, 0, 3)});
        // Where the file has a round column, its number is kept: 12 stays 12, though it is the
        // first game of both teams and counting would give 1.
        QTest::newRow("English with Round")
            << QStringLiteral(
                   "round;date;hometeam;awayteam;fthg;ftag\n12;2025-02-01;Спартак;Зенит;"
                   "4;0\n")
            << Described({Result(QStringLiteral("01.02.2025"), 12, 1, 2, 4, 0)});
    }
    void bothHeaderKindsInAnyOrderAndCase() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const CsvImport read = Read(FourTeams(), Utf8(text));
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.results), expected);
    }

    void everyDateForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // A null QDate in the second column means that the text must be refused; the forms above
        // it are the ones accepted.
        QTest::newRow("yyyy-MM-dd") << "2024-08-10" << QDate(2024, 8, 10);
        QTest::newRow("dd.MM.yyyy") << "10.08.2024" << QDate(2024, 8, 10);
        QTest::newRow("dd/MM/yyyy") << "10/08/2024" << QDate(2024, 8, 10);
        QTest::newRow("dd/MM/yy, 24") << "10/08/24" << QDate(2024, 8, 10);
        QTest::newRow("dd/MM/yy, 00") << "01/01/00" << QDate(2000, 1, 1);
        // Two-digit years are split between 69 and 70: 00 to 69 belong to the 2000s, 70 to 99 to
        // the 1900s. These two rows hold the border from both sides.
        QTest::newRow("dd/MM/yy, 69") << "31/12/69" << QDate(2069, 12, 31);
        QTest::newRow("dd/MM/yy, 70") << "01/01/70" << QDate(1970, 1, 1);
        QTest::newRow("dd/MM/yy, 99") << "05/06/99" << QDate(1999, 6, 5);
        QTest::newRow("one-digit day and month") << "1.2.2025" << QDate(2025, 2, 1);
        QTest::newRow("surrounding spaces") << " 2024-08-10 " << QDate(2024, 8, 10);
        QTest::newRow("month 13") << "2024-13-01" << QDate();
        QTest::newRow("31 February") << "31.02.2024" << QDate();
        // Dashes go with the year in front only. Read with the day first, the same text would need
        // a guess about the order.
        QTest::newRow("dashes, day first") << "10-08-2024" << QDate();
        QTest::newRow("three-digit year") << "10/08/124" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("text") << "вчера" << QDate();
    }
    void everyDateForm() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ParseCsvDate(text), date);
    }

    // --- Import: refusals -------------------------------------------------------------

    void faultyLinesAreListedAndNothingIsRead_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("faults");
        const QString ok = QStringLiteral("2024-08-10;1;Спартак;Зенит;2;1");
        QTest::newRow("unknown team, close to one")
            << ok + "\n2024-08-10;1;Man United;Arsenal;1;1"
            << QStringList{
                   "Строка 3: неизвестная команда «Man United» (возможно, «Manchester "
                   "United»)"};
        QTest::newRow("unknown team, a slip") << "2024-08-10;1;Спартак;Зенитт;1;1"
                                              << QStringList{
                                                     "Строка 2: неизвестная команда "
                                                     "«Зенитт» (возможно, «Зенит»)"};
        // An unknown name is listed once, at the first line that has it. The second spelling
        // differs in case and has a space at its end and is still the same name. No known name is
        // near enough to be suggested.
        QTest::newRow("unknown team listed once")
            << "2024-08-10;1;Барселона;Зенит;1;1\n2024-08-17;2;Зенит;барселона ;1;1\n" + ok
            << QStringList{"Строка 2: неизвестная команда «Барселона»"};
        QTest::newRow("no team named")
            << "2024-08-10;1; ;Зенит;1;1" << QStringList{"Строка 2: не названы хозяева"};
        // The comparison ignores case, and the message gives the name as the league writes it.
        QTest::newRow("home is away") << "2024-08-10;1;Зенит;зенит;1;1"
                                      << QStringList{
                                             "Строка 2: хозяева и гости — одна команда "
                                             "«Зенит»"};
        // Goals are whole numbers from 0 to 255, written in digits. 256 is the first one past the
        // range, and 1e1 is refused although a parser of decimals would take it for 10. Both
        // faults of a row are named.
        QTest::newRow("goals not numbers")
            << "2024-08-10;1;Спартак;Зенит;256;-1\n2024-08-10;1;Спартак;Зенит;;1e1"
            << QStringList{
                   "Строка 2: голы хозяев не число от 0 до 255: «256»; голы гостей не "
                   "число от 0 до 255: «-1»",
                   "Строка 3: голы хозяев не число от 0 до 255: «»; голы гостей не число "
                   "от 0 до 255: «1e1»"};
        // 0 and 256 are the neighbours of the range on both sides. A round has to fit in eight
        // bits but, unlike goals, starts at 1.
        QTest::newRow("round outside 1...255")
            << "2024-08-10;0;Спартак;Зенит;1;1\n2024-08-10;256;Спартак;Зенит;1;1"
            << QStringList{"Строка 2: тур не число от 1 до 255: «0»",
                           "Строка 3: тур не число от 1 до 255: «256»"};
        // A value quoted in a message is cut to 60 characters and an ellipsis, so the 70 letters
        // here lose ten. Otherwise one damaged field could fill the whole message.
        QTest::newRow("bad date, quoted short")
            << "2024-02-30;1;Спартак;Зенит;1;1\n" + QString(70, u'д') + ";1;Спартак;Зенит;1;1"
            << QStringList{"Строка 2: неверная дата «2024-02-30»",
                           "Строка 3: неверная дата «" + QString(60, u'д') + "…»"};
        // The row has its first five fields and lacks the away goals. The message sets the number
        // found against the number needed.
        QTest::newRow("too few fields")
            << ok + "\n2024-08-10;1;Спартак;Зенит;1" << QStringList{"Строка 3: мало полей: 5 из 6"};
        // The faults of one line are joined by semicolons in a fixed order: date, round, then
        // teams. The user can then correct the line in one go.
        QTest::newRow("several faults on one line")
            << "2024-08-32;x;Спартак;Спартак;1;1"
            << QStringList{
                   "Строка 2: неверная дата «2024-08-32»; тур не число от 1 до 255: "
                   "«x»; хозяева и гости — одна команда «Спартак»"};
        QTest::newRow("nothing after the header") << "\n \n"
                                                  << QStringList{
                                                         "Строка 1: после заголовка нет "
                                                         "результатов"};
    }
    void faultyLinesAreListedAndNothingIsRead() {
        QFETCH(QString, body);
        QFETCH(QStringList, faults);
        const CsvImport read = Read(FourTeams(), Utf8(kOwnHeader + u'\n' + body));
        // The list is compared as a whole, so a fault too many fails the test like a missing one.
        QCOMPARE(read.faults, faults);
        QVERIFY(read.results.empty());
    }

    void headerWithoutNeededColumnsIsRefused() {
        // One message names all missing columns, each in both spellings. "Away" is not taken for
        // AwayTeam: a header has to match in full apart from its case.
        CsvImport read = Read(FourTeams(), Utf8("Date,HomeTeam,Away,FTHG\n10/08/24,a,b,1\n"));
        QCOMPARE(read.faults, QStringList{QStringLiteral(
                                  "Строка 1: в заголовке нет столбца «Гости» или «AwayTeam», "
                                  "«Голы гостей» или «FTAG»")});
        // An empty file has its own message, since listing missing columns would suggest that a
        // header had been found.
        read = Read(FourTeams(), QByteArray());
        QCOMPARE(read.faults,
                 QStringList{QStringLiteral("Строка 1: в файле нет заголовка и результатов")});
        // A picture is not a results file either: its NUL bytes are no text.
        read = Read(FourTeams(), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        // The picture is refused for its encoding before any header is looked for; otherwise it
        // would be blamed for missing columns.
        QCOMPARE(read.refusal, CsvEncodingMessage());
        QCOMPARE(read.faults, QStringList());
        QVERIFY(read.results.empty());
    }

    void aFileLargerThanALeaguesResultsIsRefusedUnread_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("50 MB") << qint64(50) * 1024 * 1024 << "50";
        // The size is rounded up to a tenth. One byte past the limit would otherwise be shown as
        // 4,0 and seem to contradict the refusal. A whole number such as 50 has no decimal.
        QTest::newRow("one byte past 4 MB") << kMaxCsvBytes + 1 << "4,1";
        QTest::newRow("4.5 MB") << kMaxCsvBytes + 512 * 1024 << "4,5";
    }
    void aFileLargerThanALeaguesResultsIsRefusedUnread() {
        QFETCH(qint64, size);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // Declared after the directory, so it is closed before the directory is removed. Some
        // systems do not delete an open file.
        QFile file(dir.filePath(QStringLiteral("big.csv")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A sparse file: its size without writing it.
        QVERIFY(file.write(Utf8(kOwnHeader + u'\n')) > 0);
        QVERIFY(file.resize(size));
        // Back to the start, as resize and write leave the position elsewhere or unset for the
        // check below, which needs to begin at 0.
        QVERIFY(file.seek(0));
        const CsvImport read = ReadResultsCsv(FourTeams(), file);
        QCOMPARE(
            read.refusal,
            QStringLiteral("Файл слишком велик для результатов одной лиги (%1 МБ).").arg(shown));
        // The position has not moved, which shows that the size alone led to the refusal and
        // nothing was read into memory.
        QCOMPARE(file.pos(), qint64(0));
        QVERIFY(read.results.empty());
        QCOMPARE(read.faults, QStringList());
    }

    void aFileOfTheLimitIsStillRead() {
        // Spaces after the last result fill it to the limit exactly.
        QByteArray bytes = Utf8(kOwnHeader + QStringLiteral("\n2024-08-10;1;Спартак;Зенит;2;1\n"));
        // The padding is computed from what is already there, so the file has exactly the allowed
        // number of bytes. The limit itself is allowed, and the spaces form a blank last line that
        // is passed over.
        bytes.append(QByteArray(kMaxCsvBytes - bytes.size(), ' '));
        const CsvImport read = Read(FourTeams(), bytes);
        QCOMPARE(read.refusal, QString());
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(read.results.size(), size_t{1});
    }

    void moreRowsThanTheLeagueCanHoldAreRefusedBeforeTheyAreRead() {
        // Each of these rows is faulty; they are not even looked at.
        QString text = kOwnHeader + u'\n';
        for (int k = 0; k < MaxMatches + 1; ++k) text += QStringLiteral("x;x;x;x;x;x\n");
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("01.08.2024"), 1, 1, 2, 0, 0);
        QCOMPARE(Read(league, Utf8(text)).faults,
                 QStringList{QStringLiteral(
                     "Строка 737: результатов в файле больше, чем свободных мест в таблице "
                     "(735)")});
    }

    void moreResultsThanFreeSlotsIsRefused() {
        League league = FourTeams();
        // Fills all slots but one with the same match, Спартак at home to Зенит. The rows below
        // use other pairs, or the reverse order, so that none of them counts as already played by
        // the league.
        for (int k = 1; k <= MaxMatches - 1; ++k)
            league.Results[k] = Match(QStringLiteral("01.08.2024"), 1, 1, 2, 0, 0);
        const QString two =
            QStringLiteral("2024-08-10;1;Зенит;Спартак;2;1\n2024-08-10;1;Arsenal;Зенит;2;1\n");
        QCOMPARE(Read(league, Utf8(kOwnHeader + u'\n' + two)).faults,
                 QStringList{QStringLiteral(
                     "Строка 3: результатов в файле больше, чем свободных мест в таблице (1)")});
        // section keeps only the first of the two rows, which just fits: the limit is reached but
        // not passed.
        QCOMPARE(Read(league, Utf8(kOwnHeader + u'\n' + two.section(u'\n', 0, 0))).faults,
                 QStringList());
        // A row past the free slots still has its pair played: a repeat of it
        // is named, as every faulty row is, before the rows are counted.
        QCOMPARE(Read(league, Utf8(kOwnHeader + u'\n' + two +
                                   QStringLiteral("2024-08-17;2;Arsenal;Зенит;0;0\n")))
                     .faults,
                 QStringList{QStringLiteral(
                     "Строка 4: матч «Arsenal» - «Зенит»: Данный матч уже сыгран в строке 3")});
    }

    void rowsBeyondTheFreeSlotsAreCountedWithoutThoseTheLeagueHolds() {
        League league = FourTeams();
        // Again a single slot stays free, but here the file repeats the pair, the day and the
        // score that the league holds.
        for (int k = 1; k <= MaxMatches - 1; ++k)
            league.Results[k] = Match(QStringLiteral("01.08.2024"), 1, 1, 2, 0, 0);
        // Two rows, one of them the league's own: the other fits the one free slot.
        const QString text = kOwnHeader + QStringLiteral(
                                              "\n2024-08-01;1;Спартак;Зенит;0;0\n"
                                              "2024-08-10;2;Arsenal;Зенит;2;1\n");
        const CsvImport read = Read(league, Utf8(text));
        QCOMPARE(read.faults, QStringList());
        // The row the league has already is counted in known and needs no slot. Rows must be
        // compared with the league before they are counted against the free slots.
        QCOMPARE(read.known, 1);
        QCOMPARE(read.results.size(), size_t{1});
    }

    void faultMessageListsTenLinesThenTheRest() {
        QStringList faults;
        for (int line = 2; line <= 13; ++line)
            faults.append(QStringLiteral("Строка %1: неверная дата «»").arg(line));
        const QStringList shown = ImportFaultMessage(faults).split(u'\r');
        QCOMPARE(shown.size(), 12);
        QCOMPARE(shown.first(), QStringLiteral("Результаты не импортированы. Ошибки в файле:"));
        QCOMPARE(shown[10], QStringLiteral("Строка 11: неверная дата «»"));
        QCOMPARE(shown.last(), QStringLiteral("… и ещё 2"));
        // With exactly ten faults there are only 11 lines: no closing line says that none are
        // left.
        QCOMPARE(ImportFaultMessage(faults.mid(0, 10)).split(u'\r').size(), 11);
    }

    void closestTeamName_data() {
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("closest");
        // A shortened name is found too, although many letters are missing, so a count of
        // differing letters alone would hardly be enough.
        QTest::newRow("short form") << "Man United"
                                    << "Manchester United";
        QTest::newRow("one letter off") << "Arsenl"
                                        << "Arsenal";
        // Case, spaces at the ends and repeated spaces inside do not count as differences.
        QTest::newRow("case and spaces") << "  MANCHESTER   united "
                                         << "Manchester United";
        // An empty answer means that no name is near enough, and the message then leaves out its
        // suggestion.
        QTest::newRow("nothing alike") << "Барселона"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void closestTeamName() {
        QFETCH(QString, unknown);
        QFETCH(QString, closest);
        QCOMPARE(ClosestTeamName(FourTeams(), unknown), closest);
    }

    // --- Import: rounds by order of play ---------------------------------------------

    void withoutRoundsEachResultIsOneAfterItsTeamsEarlierGames() {
        // In date order: A-B and C-D open, A-C and B-C follow, B-D last; the
        // file lists them out of order.
        const QString text = QStringLiteral(
            "Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
            "2024-08-17;Спартак;Arsenal;1;0\n"
            "2024-08-10;Спартак;Зенит;1;0\n"
            "2024-08-10;Arsenal;Manchester United;1;0\n"
            "2024-08-24;Зенит;Manchester United;1;0\n"
            "2024-08-17;Зенит;Arsenal;1;0\n");
        const CsvImport read = Read(FourTeams(), Utf8(text));
        QCOMPARE(read.faults, QStringList());
        // A round is one more than the larger number of earlier games of the two teams. Arsenal
        // has played once before the first row of 17 August and gets round 2 there; in its second
        // game that day it has played twice, so round 3. The last match follows two games of
        // Зенит. The rounds are listed in file order.
        QCOMPARE(Rounds(read.results), (std::vector<int>{2, 1, 1, 3, 3}));
    }

    void withoutRoundsTheLeaguesResultsCountAsEarlierGames_data() {
        QTest::addColumn<QStringList>("held");  // "day;home;away", goals 0:0, round 1
        QTest::addColumn<QString>("rows");
        QTest::addColumn<std::vector<int>>("rounds");
        // Both rows are on one day and have no team in common, so each round depends only on the
        // games the league already holds.
        const QString late = QStringLiteral(
            "2024-09-14;Спартак;Зенит;1;0\n"
            "2024-09-14;Arsenal;Manchester United;1;0\n");
        QTest::newRow("an empty league") << QStringList() << late << std::vector<int>{1, 1};
        QTest::newRow("every team one game")
            << QStringList{"01.09.2024;1;3", "01.09.2024;2;4"} << late << std::vector<int>{2, 2};
        // Спартак has played three times, Зенит once: 3 + 1 = 4. All held results are in round 1,
        // so it is the number of games that counts and not the highest round.
        QTest::newRow("the later of the two teams")
            << QStringList{"01.09.2024;1;3", "02.09.2024;1;4", "03.09.2024;2;1"} << late
            << std::vector<int>{4, 2};
        // The league's results count whatever their dates: they were played.
        QTest::newRow("league results dated after the file's")
            << QStringList{"01.10.2024;2;4"} << late << std::vector<int>{2, 2};
    }
    void withoutRoundsTheLeaguesResultsCountAsEarlierGames() {
        QFETCH(QStringList, held);
        QFETCH(QString, rows);
        QFETCH(std::vector<int>, rounds);
        League league = FourTeams();
        int slot = 0;
        for (const QString& result : held) {
            const QStringList f = result.split(u';');
            // Slots are numbered from 1, which is why the counter is raised before it is used.
            league.Results[++slot] = Match(f[0], 1, f[1].toInt(), f[2].toInt(), 0, 0);
        }
        // The English header has no round column; with the own header the rounds would be read and
        // nothing computed.
        const CsvImport read = Read(league, Utf8(kEnglishHeader + u'\n' + rows));
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Rounds(read.results), rounds);
    }

    void aSeasonImportedInTwoHalvesGetsTheRoundsOfOneImport() {
        // Two rounds of four teams, each round in a file of its own.
        const QString first = QStringLiteral(
            "2024-08-10;Спартак;Зенит;1;0\n2024-08-10;Arsenal;Manchester United;1;1\n");
        const QString second = QStringLiteral(
            "2024-08-17;Зенит;Arsenal;2;0\n2024-08-17;Manchester United;Спартак;0;3\n");
        // The yardstick: both rounds read from one file and added to an empty league.
        League whole = FourTeams();
        AddImportedResults(whole,
                           Read(whole, Utf8(kEnglishHeader + u'\n' + first + second)).results);

        League halves = FourTeams();
        for (const QString& half : {first, second}) {
            // The second half is read against the league that already holds the first. If the
            // results were not added between the two readings, the second half would start with
            // round 1 again.
            const CsvImport read = Read(halves, Utf8(kEnglishHeader + u'\n' + half));
            QCOMPARE(read.faults, QStringList());
            AddImportedResults(halves, read.results);
        }
        QCOMPARE(LeagueDifference(halves, whole), QString());
        // Slot 3 holds the first match of the second half. Its round is checked on its own,
        // because the comparison above would also pass if both ways gave the same wrong round.
        QCOMPARE(int(halves.Results[3].tur), 2);
    }

    // --- Import: results the league already holds -------------------------------------

    void rowsEqualToTheLeaguesResultsAreLeftOut() {
        League league = FourTeams();
        // A row equals a held result when day, teams and score agree. The time of day does not
        // count, nor does the round: the first row says 5 where the league has 1, and it is known
        // all the same.
        league.Results[1] = Match(QStringLiteral("10.08.2024"), 1, 1, 2, 2, 1);
        league.Results[1].date += 0.8;  // entered through the window, with its time of day
        league.Results[2] = Match(QStringLiteral("10.08.2024"), 1, 3, 4, 0, 0);
        const QString text = kOwnHeader + QStringLiteral(
                                              "\n2024-08-10;5;Спартак;Зенит;2;1\n"  // held
                                              "2024-08-10;1;Зенит;Спартак;2;1\n"    // reversed
                                              "2024-08-10;1;arsenal;Manchester United;0;0\n"
                                              "2024-08-10;2;Спартак;Зенит;2;1\n");  // again
        const CsvImport read = Read(league, Utf8(text));
        QCOMPARE(read.faults, QStringList());
        // Three of the four rows are known, one of them twice. The reversed pair is another match,
        // with the other team at home, and is the only one left to import.
        QCOMPARE(read.known, 3);
        QCOMPARE(Described(read.results),
                 Described({Result(QStringLiteral("10.08.2024"), 1, 2, 1, 2, 1)}));
    }

    // A match is played once: a row whose home and away teams, in that order,
    // already have a result in the league or in an earlier row is refused as
    // «Ввести» refuses it, the message saying where a score is corrected.
    void aPairAlreadyPlayedIsRefusedAsTheEntryButtonRefusesIt_data() {
        // The league of these rows is set up in the test function: Спартак - Зенит 2:1, Arsenal -
        // Manchester United 0:0, and a walkover for Manchester United against Arsenal, all in
        // round 1.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("the league's pair with another score")
            << "2024-08-10;1;Спартак;Зенит;0;0"
            << QStringList{
                   "Строка 2: матч «Спартак» - «Зенит»: Данный матч уже сыгран (1 тур, "
                   "2 - 1)"};
        // The first row has the teams of a held match in reverse and is accepted. The second
        // repeats pair and score but on another day, so it is not the known result but a second
        // playing of the match.
        QTest::newRow("the league's pair on another day")
            << "2024-08-10;1;Зенит;Спартак;1;1\n2024-08-11;1;Arsenal;Manchester United;0;0"
            << QStringList{
                   "Строка 3: матч «Arsenal» - «Manchester United»: Данный матч уже "
                   "сыгран (1 тур, 0 - 0)"};
        // For a walkover the message shows the mark in place of the score it is stored with.
        QTest::newRow("the league's walkover, named by its mark")
            << "2024-08-17;2;Manchester United;Arsenal;1;1"
            << QStringList{
                   "Строка 2: матч «Manchester United» - «Arsenal»: Данный матч уже сыгран "
                   "(1 тур, +:−)"};
        QTest::newRow("a pair twice in the file")
            << "2024-08-17;2;Зенит;Arsenal;1;0\n2024-08-24;3;зенит;Arsenal;2;2\n"
               "2024-08-31;4;Зенит;Arsenal;1;0"
            << QStringList{
                   "Строка 3: матч «Зенит» - «Arsenal»: Данный матч уже сыгран в "
                   "строке 2",
                   "Строка 4: матч «Зенит» - «Arsenal»: Данный матч уже сыгран в "
                   "строке 2"};
        // A played pair does not hide other faults: both kinds are listed in the order of the
        // lines.
        QTest::newRow("with a fault of another kind")
            << "2024-08-10;1;Спартак;Зенит;0;0\n2024-08-17;2;Зенит;Омега;1;0"
            << QStringList{
                   "Строка 2: матч «Спартак» - «Зенит»: Данный матч уже сыгран (1 тур, "
                   "2 - 1)",
                   "Строка 3: неизвестная команда «Омега»"};
    }
    void aPairAlreadyPlayedIsRefusedAsTheEntryButtonRefusesIt() {
        QFETCH(QString, body);
        QFETCH(QStringList, faults);
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("10.08.2024"), 1, 1, 2, 2, 1);
        league.Results[2] = Match(QStringLiteral("10.08.2024"), 1, 3, 4, 0, 0);
        league.Results[3] = Match(QStringLiteral("10.08.2024"), 1, 4, 3, 3, 0);
        league.Results[3].tech = TechMark::HomeWin;
        const CsvImport read = Read(league, Utf8(kOwnHeader + u'\n' + body));
        QCOMPARE(read.faults, faults);
        QVERIFY(read.results.empty());
        // The flag is set by any repeated pair, from the league or from the file, and makes the
        // message end with the hint on where a score is corrected.
        QVERIFY(read.playedAgain);
        // This overload takes the whole import, since the list of faults alone does not tell
        // whether the hint belongs at the end.
        QCOMPARE(ImportFaultMessage(read),
                 QStringLiteral("Результаты не импортированы. Ошибки в файле:\r") +
                     faults.join(u'\r') +
                     QStringLiteral("\rСчёт сыгранного матча исправляется в группе «Редакция "
                                    "результиатов матчей» на вкладке «Редактор таблиц»."));
    }

    // Other faults say nothing about correcting a score.
    void aFileWithoutAPlayedPairGivesNoHint() {
        const CsvImport read =
            Read(FourTeams(), Utf8(kOwnHeader + QStringLiteral("\n2024-08-10;1;Омега;Зенит;1;0")));
        // An unknown team cannot be helped by correcting a score, so the flag stays off and the
        // message ends with the last fault.
        QVERIFY(!read.playedAgain);
        QCOMPARE(ImportFaultMessage(read),
                 QStringLiteral("Результаты не импортированы. Ошибки в файле:\r"
                                "Строка 2: неизвестная команда «Омега»"));
    }

    void aFileImportedTwiceAddsNothingTheSecondTime() {
        League league = FourTeams();
        const QByteArray bytes =
            Utf8(kEnglishHeader +
                 QStringLiteral("\n2024-08-10;Спартак;Зенит;1;0\n2024-08-10;Arsenal;Зенит;1;1\n"));
        // Reading does not change the league; the results are in it only after the next call that
        // adds them. The second reading depends on that step.
        const CsvImport first = Read(league, bytes);
        QCOMPARE(first.known, 0);
        AddImportedResults(league, first.results);
        const CsvImport second = Read(league, bytes);
        QCOMPARE(second.faults, QStringList());
        // The file has no rounds, and its rows are still recognised: the comparison with the
        // league must not wait for or rely on a computed round.
        QCOMPARE(second.known, 2);
        QVERIFY(second.results.empty());
    }

    void theQuestionAboutKnownRows_data() {
        QTest::addColumn<int>("known");
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("text");
        // With nothing left to import the message only states the fact and asks no question.
        QTest::newRow("none left") << 380 << 0 << "380 результатов из файла уже есть в лиге.";
        QTest::newRow("one, others") << 1 << 9
                                     << "1 результат из файла уже есть в лиге. Импортировать "
                                        "остальные 9?";
        // The Russian word follows the number: 1 результат, 22 результата, 380 результатов. The
        // next row has 11, which ends in 1 but takes the form for many.
        QTest::newRow("few") << 22 << 1
                             << "22 результата из файла уже есть в лиге. Импортировать "
                                "остальные 1?";
        QTest::newRow("many") << 11 << 190
                              << "11 результатов из файла уже есть в лиге. Импортировать "
                                 "остальные 190?";
    }
    void theQuestionAboutKnownRows() {
        QFETCH(int, known);
        QFETCH(int, others);
        QFETCH(QString, text);
        QCOMPARE(ImportKnownMessage(known, others), text);
    }

    // --- Import: round trip and adding ---------------------------------------------

    void exportedResultsImportBackTheSame() {
        League league = FourTeams();
        // A name with quotes and semicolons makes the round trip pass through quoting and back.
        league.Teams[1].name = QStringLiteral("Клуб \"Юг\"; Ростов");
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        league.Results[2] = Match(QStringLiteral("07.09.2024"), 1, 3, 4, 0, 0);
        // Round 255 and 255 goals are the largest values a row may have, and the year lies before
        // 2000, so a four-digit year must be written.
        league.Results[3] = Match(QStringLiteral("31.12.1999"), 255, 1, 4, 255, 12);
        // The slots count from 1, and begin() stands at slot 1, so this takes the three matches
        // just set. They are copied before the results are cleared in the other league.
        const std::vector<TMatch> written(league.Results.begin(), league.Results.begin() + 3);
        const QByteArray bytes = CsvBytes(ResultsCsvLines(league));

        // A copy with the same teams, so the names in the file are found, but without results, so
        // that none of the rows counts as known.
        League empty = league;
        ClearResults(empty);
        const CsvImport read = Read(empty, bytes);
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.results), Described(written));

        AddImportedResults(empty, read.results);
        // After adding, the whole leagues are compared, which also checks that the matches landed
        // in their old slots.
        QCOMPARE(LeagueDifference(empty, league), QString());
    }

    // Every mark comes back as the mark, not as the score it is stored with:
    // «−:−» is no 0:0 draw.
    void exportedWalkoversImportBackAsWalkovers() {
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        league.Results[1].tech = TechMark::HomeWin;
        league.Results[2] = Match(QStringLiteral("07.09.2024"), 1, 3, 4, 0, 3);
        league.Results[2].tech = TechMark::AwayWin;
        league.Results[3] = Match(QStringLiteral("07.09.2024"), 1, 1, 3, 0, 0);
        league.Results[3].tech = TechMark::BothLose;
        // An ordinary 0:0 beside the match that both teams lost, which is stored with the same
        // goals. Only the mark keeps the two apart.
        league.Results[4] = Match(QStringLiteral("21.09.2024"), 3, 4, 2, 0, 0);
        const std::vector<TMatch> written(league.Results.begin(), league.Results.begin() + 4);
        League empty = league;
        ClearResults(empty);
        const CsvImport read = Read(empty, CsvBytes(ResultsCsvLines(league)));
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.results), Described(written));
        // Imported again, each is the result the league holds and is left out.
        AddImportedResults(empty, read.results);
        QCOMPARE(LeagueDifference(empty, league), QString());
        const CsvImport again = Read(empty, CsvBytes(ResultsCsvLines(league)));
        QCOMPARE(again.faults, QStringList());
        // The mark is part of the comparison with the league: all four rows, the three walkovers
        // and the draw, are recognised as held.
        QCOMPARE(again.known, 4);
    }

    void aMarkColumnReadsTheMarksAndRefusesOthers_data() {
        // The last two columns exclude each other: a row that is read has an empty fault, a
        // refused one an empty score.
        QTest::addColumn<QString>("row");
        // The score and mark read (the mark as the table file keys it), or
        // the row's fault.
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("fault");
        QTest::newRow("none") << "2024-08-10;1;Спартак;Зенит;2;1;"
                              << "2:1"
                              << "";
        QTest::newRow("as exported") << "2024-08-10;1;Спартак;Зенит;0;3;−:+"
                                     << "0:3 -:+"
                                     << "";
        // The export writes the Unicode minus, but a keyboard gives the ASCII one. Both are read
        // as the same mark, and spaces around it are dropped.
        QTest::newRow("typed with the ASCII minus, spaced")
            << "2024-08-10;1;Спартак;Зенит;3;0; +:- "
            << "3:0 +:-"
            << "";
        // Empty goals are allowed if there is a mark, as the mark itself sets the score: 0:0 when
        // both lose. Without a mark empty goals are a fault.
        QTest::newRow("without goals") << "2024-08-10;1;Спартак;Зенит;;;−:−"
                                       << "0:0 -:-"
                                       << "";
        QTest::newRow("unknown mark")
            << "2024-08-10;1;Спартак;Зенит;3;0;тех"
            << ""
            << "Строка 2: неизвестная отметка технического результата «тех»";
        // A home walkover is stored as 3:0. A mark beside another score leaves open which of the
        // two is right, so the row is refused and neither is preferred.
        QTest::newRow("a mark on another score")
            << "2024-08-10;1;Спартак;Зенит;2;1;+:−"
            << ""
            << "Строка 2: технический результат «+:−» записан со счётом 2:1, а не 3:0";
    }
    void aMarkColumnReadsTheMarksAndRefusesOthers() {
        QFETCH(QString, row);
        QFETCH(QString, read);
        QFETCH(QString, fault);
        const CsvImport import =
            Read(FourTeams(), Utf8(kOwnHeader + QStringLiteral(";Тех.\n") + row));
        QCOMPARE(import.faults, fault.isEmpty() ? QStringList() : QStringList{fault});
        QStringList got;
        // An ordinary result has an empty key. trimmed then removes the space before it, so that
        // the text is "2:1" as in the table.
        for (const TMatch& match : import.results)
            got.append(QStringLiteral("%1:%2 %3")
                           .arg(match.goals_dom)
                           .arg(match.goals_gos)
                           .arg(TechMarkKey(match.tech))
                           .trimmed());
        QCOMPARE(got.join(u'|'), read);
    }

    void namesGuardedAgainstFormulasImportBack() {
        League league = FourTeams();
        // The four names cover the cases: two that are only guarded, one with an apostrophe of its
        // own that must stay, and one that is guarded and quoted. The import has to take off the
        // added apostrophe without damaging the third name.
        league.Teams[1].name = QStringLiteral("=1+1");
        league.Teams[2].name = QStringLiteral("@Зенит");
        league.Teams[3].name = QStringLiteral("'Tis");  // an apostrophe of its own is kept
        league.Teams[4].name = QStringLiteral("-Юг; \"Тула\"");
        league.Results[1] = Match(QStringLiteral("14.09.2024"), 2, 2, 1, 3, 0);
        league.Results[2] = Match(QStringLiteral("07.09.2024"), 1, 3, 4, 0, 0);
        const std::vector<TMatch> written(league.Results.begin(), league.Results.begin() + 2);
        League empty = league;
        ClearResults(empty);
        const CsvImport read = Read(empty, CsvBytes(ResultsCsvLines(league)));
        QCOMPARE(read.faults, QStringList());
        // The names are compared through the team numbers found: a row counts as read correctly
        // when it leads back to the same teams.
        QCOMPARE(Described(read.results), Described(written));
        // A name written by hand with the apostrophe reads too.
        QCOMPARE(Read(empty, Utf8(kEnglishHeader + "\n2024-09-14;'=1+1;\"'-Юг; \"\"Тула\"\"\";1;0"))
                     .faults,
                 QStringList());
    }

    void importedResultsFillTheFreeSlotsInOrder() {
        League league = FourTeams();
        league.Results[1] = Match(QStringLiteral("01.08.2024"), 1, 1, 2, 0, 0);
        const std::vector<TMatch> results = {Result(QStringLiteral("02.08.2024"), 2, 3, 4, 1, 1),
                                             Result(QStringLiteral("03.08.2024"), 3, 4, 3, 2, 1)};
        // The result lists the slots that were filled, in the order of the matches given. Slot 1
        // is taken, so the two go to 2 and 3, and the held result stays as it is.
        QCOMPARE(AddImportedResults(league, results), (std::vector<int>{2, 3}));
        QCOMPARE(Describe(league.Results[3]), Describe(results[1]));
        QCOMPARE(UsedSlots(league.Results), 3);
    }

    // --- Import: calendar fixtures ------------------------------------------------------

    void fixturesReadInEveryLayoutAndEncoding_data() {
        // Fixtures go through the same encodings, separators and headers as results, only without
        // goals. Unlike the table for results this one has an expected list for each row, since
        // the last two rows hold other matches.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString own = kFixtureHeader + QStringLiteral(
                                                 "\r\n2024-08-10;1;Спартак;Зенит\r\n"
                                                 "2024-08-10;1;Arsenal;Manchester United\r\n");
        const QStringList ownRead = Described({Fixture(QStringLiteral("10.08.2024"), 1, 1, 2),
                                               Fixture(QStringLiteral("10.08.2024"), 1, 3, 4)});
        QString tab = own;
        tab.replace(u';', u'\t');
        QString comma = own;
        comma.replace(u';', u',');
        QTest::newRow("UTF-8, ;") << Utf8(own) << ownRead;
        QTest::newRow("UTF-8 with BOM, comma")
            << QByteArray("\xEF\xBB\xBF") + Utf8(comma) << ownRead;
        QTest::newRow("Windows-1251, tab") << ToCodePage(tab) << ownRead;
        QTest::newRow("UTF-16 LE with BOM, tab") << Utf16(tab, QStringEncoder::Utf16LE) << ownRead;
        QTest::newRow("UTF-16 BE with BOM, ;") << Utf16(own, QStringEncoder::Utf16BE) << ownRead;
        // No round column and an empty calendar, so the round is computed as 1. The time is added
        // to the day, and the empty Referee field does no harm.
        QTest::newRow("English, time, no round, other columns")
            << Utf8(QStringLiteral("Div,Date,Time,HomeTeam,AwayTeam,Referee\n"
                                   "E0,16/08/2024,20:00,manchester united ,Arsenal,\n"))
            << Described({[] {
                   TMatch m = Fixture(QStringLiteral("16.08.2024"), 1, 4, 3);
                   m.date += 20.0 / 24;
                   return m;
               }()});
        // A results file's header whose goal fields are empty: fixtures still to play.
        QTest::newRow("goal columns left empty")
            << Utf8(kOwnHeader + QStringLiteral("\n2024-08-10;3;Спартак;Зенит;;\n"
                                                "2024-08-17;4;Зенит;Arsenal\n"))
            << Described({Fixture(QStringLiteral("10.08.2024"), 3, 1, 2),
                          Fixture(QStringLiteral("17.08.2024"), 4, 2, 3)});
    }
    void fixturesReadInEveryLayoutAndEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const League league = FourTeams();
        const CsvFixtures read = ReadFixtures(league, bytes);
        QCOMPARE(read.refusal, QString());
        // In the row with empty goal columns the second line ends after the away team. That is no
        // fault: only date, round and teams are needed, although the header has six columns.
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.fixtures), expected);
        QCOMPARE(LeagueDifference(league, FourTeams()), QString());
    }

    void faultyFixtureLinesAreListedAndNothingIsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("faults");
        const QString ok = QStringLiteral("2024-08-10;1;Спартак;Зенит");
        QTest::newRow("a row with goals is a result")
            << kOwnHeader + "\n" + ok + ";2;1\n2024-08-10;1;Arsenal;Зенит;;0"
            << QStringList{"Строка 2: есть голы: это результат, а не матч календаря",
                           "Строка 3: есть голы: это результат, а не матч календаря"};
        QTest::newRow("unknown team, close to one")
            << kFixtureHeader + "\n" + ok + "\n2024-08-17;2;Man United;Arsenal"
            << QStringList{
                   "Строка 3: неизвестная команда «Man United» (возможно, «Manchester "
                   "United»)"};
        QTest::newRow("home is away")
            << kFixtureHeader + "\n2024-08-10;1;Зенит; зенит"
            << QStringList{"Строка 2: хозяева и гости — одна команда «Зенит»"};
        // The calendar of these rows holds Arsenal at home to Спартак, set in the test function. A
        // repeated fixture is a fault in any case; it is not counted as known as an equal result
        // is.
        QTest::newRow("a pair already in the calendar")
            << kFixtureHeader + "\n2024-08-10;1;Arsenal;Спартак"
            << QStringList{"Строка 2: матч «Arsenal» - «Спартак» уже внесён в календарь"};
        QTest::newRow("a pair twice in the file")
            << kFixtureHeader + "\n" + ok +
                   "\n2024-08-17;2;Зенит;Спартак\n2024-09-01;5;спартак;Зенит"
            << QStringList{"Строка 4: матч «Спартак» - «Зенит» уже есть в строке 2"};
        // The check for a repeated pair comes last and is made even if date and round are wrong,
        // so the user sees all three faults at once.
        QTest::newRow("several faults on one line")
            << kFixtureHeader + "\n2024-02-30;0;Arsenal;Спартак"
            << QStringList{
                   "Строка 2: неверная дата «2024-02-30»; тур не число от 1 до 255: "
                   "«0»; матч «Arsenal» - «Спартак» уже внесён в календарь"};
        QTest::newRow("too few fields") << kFixtureHeader + "\n2024-08-10;1;Спартак"
                                        << QStringList{"Строка 2: мало полей: 3 из 4"};
        QTest::newRow("a header without the away column")
            << QStringLiteral("Date,HomeTeam,Away\n10/08/24,Спартак,Зенит")
            << QStringList{"Строка 1: в заголовке нет столбца «Гости» или «AwayTeam»"};
        // The wording speaks of matches, not results, and so does the row for an empty file below.
        QTest::newRow("nothing after the header")
            << kFixtureHeader + "\n;;;\n"
            << QStringList{"Строка 1: после заголовка нет матчей"};
        QTest::newRow("an empty file")
            << QString() << QStringList{"Строка 1: в файле нет заголовка и матчей"};
    }
    void faultyFixtureLinesAreListedAndNothingIsRead() {
        QFETCH(QString, text);
        QFETCH(QStringList, faults);
        League league = FourTeams();
        // Takes one slot of the calendar and leaves the results empty. The first day and the teams
        // matter only to the rows about a repeated pair.
        league.Calendar[1] = Fixture(QStringLiteral("01.08.2024"), 1, 3, 1);
        const CsvFixtures read = ReadFixtures(league, Utf8(text));
        QCOMPARE(read.faults, faults);
        QVERIFY(read.fixtures.empty());
    }

    void fixturesFileInNoEncodingOrTooLargeIsRefusedNamingTheCalendar() {
        // The same bytes as in the test for results. The limits are shared, but the message must
        // name the calendar, so the kind of content has to reach it.
        const CsvFixtures picture =
            ReadFixtures(FourTeams(), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        QCOMPARE(picture.refusal,
                 QStringLiteral("Текст файла не прочитан: календарь читается из файлов в "
                                "кодировках UTF-8, Windows-1251 и UTF-16 с меткой порядка "
                                "байтов (BOM)."));
        QVERIFY(picture.fixtures.empty());
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("big.csv")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(Utf8(kFixtureHeader + u'\n')) > 0);
        // One byte past the limit, again shown rounded up as 4,1 MB.
        QVERIFY(file.resize(kMaxCsvBytes + 1));
        QVERIFY(file.seek(0));
        const CsvFixtures big = ReadFixturesCsv(FourTeams(), file);
        QCOMPARE(big.refusal,
                 QStringLiteral("Файл слишком велик для календаря одной лиги (4,1 МБ)."));
        QCOMPARE(big.faults, QStringList());
    }

    void moreFixturesThanFreeCalendarSlotsIsRefused() {
        League league = FourTeams();
        // Leaves one free slot in the calendar. The held fixture is Спартак at home to Зенит, and
        // the first row below is the reverse, so it is accepted.
        for (int k = 1; k <= MaxMatches - 1; ++k)
            league.Calendar[k] = Fixture(QStringLiteral("01.08.2024"), 1, 1, 2);
        const QString two = kFixtureHeader + QStringLiteral(
                                                 "\n2024-08-10;1;Зенит;Спартак\n"
                                                 "2024-08-10;1;Arsenal;Зенит\n");
        QCOMPARE(ReadFixtures(league, Utf8(two)).faults,
                 QStringList{QStringLiteral(
                     "Строка 3: матчей в файле больше, чем свободных мест в календаре (1)")});
        // section keeps the header and the first row, which fills the last slot without a fault.
        QCOMPARE(ReadFixtures(league, Utf8(two.section(u'\n', 0, 1))).fixtures.size(), size_t{1});

        // More rows than any calendar holds are refused before they are read.
        QString many = kFixtureHeader + u'\n';
        for (int k = 0; k < MaxMatches + 1; ++k) many += QStringLiteral("x;x;x;x\n");
        QCOMPARE(ReadFixtures(FourTeams(), Utf8(many)).faults,
                 QStringList{QStringLiteral(
                     "Строка 738: матчей в файле больше, чем свободных мест в календаре (736)")});
    }

    void withoutRoundsEachFixtureIsOneAfterItsTeamsEarlierFixtures() {
        League league = FourTeams();
        // Gives Спартак and Arsenal one earlier fixture each. Arsenal's first row in the file is
        // then its second fixture, and its next on the same day the third. Спартак meets Зенит a
        // week later, when both have one behind them, and gets round 2.
        league.Calendar[1] = Fixture(QStringLiteral("01.08.2024"), 1, 1, 3);
        const QString text = QStringLiteral(
            "Date;HomeTeam;AwayTeam\n"
            "2024-08-17;Зенит;Спартак\n"
            "2024-08-10;Arsenal;Manchester United\n"
            "2024-08-10;Зенит;Arsenal\n");
        const CsvFixtures read = ReadFixtures(league, Utf8(text));
        QCOMPARE(read.faults, QStringList());
        // Arsenal's fixture in the calendar counts: its first in the file is its second.
        QCOMPARE(Rounds(read.fixtures), (std::vector<int>{2, 2, 3}));
    }

    void fixtureNamesGuardedAgainstFormulasReadWithoutTheApostrophe() {
        League league = FourTeams();
        league.Teams[1].name = QStringLiteral("=1+1");
        league.Teams[2].name = QStringLiteral("-Юг; \"Тула\"");
        league.Teams[3].name = QStringLiteral("'Tis");
        // The guarded names are found without their apostrophe, while 'Tis is found with it. The
        // second name is quoted as well, so the quotes must be taken off before the apostrophe.
        const CsvFixtures read = ReadFixtures(
            league, Utf8(kFixtureHeader + "\n2024-09-14;1;'=1+1;\"'-Юг; \"\"Тула\"\"\"\n"
                                          "2024-09-14;1;'Tis;Manchester United\n"));
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(Described(read.fixtures),
                 Described({Fixture(QStringLiteral("14.09.2024"), 1, 1, 2),
                            Fixture(QStringLiteral("14.09.2024"), 1, 3, 4)}));
    }

    void fixtureMessagesNameTheCalendar() {
        QStringList faults;
        // Eleven faults, one more than are listed, so the closing line counts a single remaining
        // one.
        for (int line = 2; line <= 12; ++line)
            faults.append(QStringLiteral("Строка %1: неверная дата «»").arg(line));
        const QStringList shown = ImportFaultMessage(faults, CsvContent::Fixtures).split(u'\r');
        QCOMPARE(shown.first(), QStringLiteral("Календарь не импортирован. Ошибки в файле:"));
        QCOMPARE(shown.size(), 12);
        QCOMPARE(shown.last(), QStringLiteral("… и ещё 1"));
        // The content kind also chooses the wording of the message after a successful import.
        QCOMPARE(ImportDoneMessage(3, CsvContent::Fixtures),
                 QStringLiteral("Импортировано матчей календаря: 3"));
    }

    void importedFixturesFillTheFreeCalendarSlotsInOrder() {
        League league = FourTeams();
        league.Calendar[1] = Fixture(QStringLiteral("01.08.2024"), 1, 1, 2);
        const std::vector<TMatch> fixtures = {Fixture(QStringLiteral("02.08.2024"), 2, 3, 4),
                                              Fixture(QStringLiteral("03.08.2024"), 3, 4, 3)};
        // Works like the import of results: the slot already taken is passed over, and the numbers
        // of the filled ones are returned in order.
        QCOMPARE(AddImportedFixtures(league, fixtures), (std::vector<int>{2, 3}));
        QCOMPARE(Describe(league.Calendar[3]), Describe(fixtures[1]));
        QCOMPARE(UsedSlots(league.Calendar), 3);
        // The matches went to the calendar only. A fixture that got into the results would count
        // as a 0:0 draw in the standings.
        QCOMPARE(UsedSlots(league.Results), 0);
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
