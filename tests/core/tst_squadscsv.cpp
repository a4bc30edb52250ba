// SPDX-License-Identifier: GPL-3.0-or-later
// The squads as CSV: written as the other exports are, read back whatever
// the encoding, separator and header, the teams matched by their names as
// the results import matches them; a faulty file is refused whole.

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "files/SquadsCsv.h"
#include "support/FileTestSupport.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// The casts let ints fill the one-byte fields inside braces, where narrowing is an error. Number 0
// means no number.
Player P(uint16_t id, int team, int number, const QString& name) {
    return {id, static_cast<uint8_t>(team), static_cast<uint8_t>(number), name};
}

// Four teams, Зенит with a squad of two.
League FourTeams() {
    // The order of the names gives the team numbers: Спартак 1, Зенит 2, Arsenal 3, Manchester
    // United 4. The squad of Зенит is stored with the unnumbered player first, the reverse of the
    // order in which it is exported.
    League league =
        TestLeague({.teams = TeamsNamed({"Спартак", "Зенит", "Arsenal", "Manchester United"}),
                    .entered = true});
    league.People.squad = {P(1, 2, 0, "Кержаков"), P(2, 2, 1, "Малафеев")};
    return league;
}

CsvSquads Read(const League& league, const QByteArray& bytes) {
    // QBuffer takes a pointer to a QByteArray that is not const, hence the copy. It is declared
    // before the buffer and so outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadSquadsCsv(league, buffer);
}

// Adds no byte order mark; the row that tests the mark puts it in front by hand.
QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

// Gives each player as team:number:name, for example 1:10:Титов. The id is left out, since ids are
// given when AddImportedPlayers puts the players into a league.
QStringList Described(const std::vector<Player>& players) {
    QStringList lines;
    for (const Player& p : players)
        lines.append(QStringLiteral("%1:%2:%3").arg(p.team).arg(p.number).arg(p.name));
    return lines;
}

const QString kHeader = QStringLiteral("Команда;Игрок;Номер\n");

}  // namespace

class TestSquadsCsv : public QObject {
    Q_OBJECT

private slots:
    void squadsAreWrittenAsTheOtherExportsAre() {
        League league = FourTeams();
        league.People.squad.push_back(P(3, 1, 10, "Титов"));
        // A spreadsheet would take a cell beginning with = or - as a formula, so the export puts
        // an apostrophe in front. The team renamed below to "-Спартак" gets one too.
        league.People.squad.push_back(P(4, 1, 0, "=Иванов"));
        // The name holds the separator and quotes, so the field is quoted and each quote inside it
        // doubled.
        league.People.squad.push_back(P(5, 1, 3, "Ли; Пак \"мл.\""));
        league.Teams[1].name = QStringLiteral("-Спартак");
        // The lines go team by team, and within a team by number with the unnumbered last: 3, 10,
        // none for team 1. Teams without players give no line, and a missing number leaves its
        // field empty.
        const QStringList lines = SquadsCsvLines(league);
        QCOMPARE(lines, (QStringList{"Команда;Игрок;Номер", "'-Спартак;\"Ли; Пак \"\"мл.\"\"\";3",
                                     "'-Спартак;Титов;10", "'-Спартак;'=Иванов;",
                                     "Зенит;Малафеев;1", "Зенит;Кержаков;"}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("squads.csv"));
        WriteSquadsCsv(league, path);
        QCOMPARE(ReadBytes(path), CsvBytes(lines));
        // The line above compares the file with the exporter's own bytes; this one fixes the UTF-8
        // mark by itself.
        QVERIFY(ReadBytes(path).startsWith("\xEF\xBB\xBF"));
    }

    // What the export writes the import reads back into an empty league of the
    // same teams: the same squads, as listed.
    void theExportReadsBackIntoTheSameSquads() {
        League league = FourTeams();
        league.People.squad.push_back(P(3, 1, 10, "Титов"));
        league.People.squad.push_back(P(4, 1, 0, "=Иванов"));
        // The apostrophe inside the name has to survive the reading, which takes off just the one
        // the export puts at the start of a field.
        league.People.squad.push_back(P(5, 4, 7, "O'Neil \"Jr\""));
        league.Teams[1].name = QStringLiteral("-Спартак");
        League empty = league;
        // The teams stay, because the import finds them by name; the players, events and bans all
        // go.
        empty.People = {};
        const CsvSquads read = Read(empty, CsvBytes(SquadsCsvLines(league)));
        QCOMPARE(read.faults, QStringList());
        QCOMPARE(read.known, 0);
        League imported = empty;
        AddImportedPlayers(imported, read.players);
        // Compared as exported lines and not as players, because the ids differ: Кержаков had id
        // 1, but in the file Титов comes before him.
        QCOMPARE(SquadsCsvLines(imported), SquadsCsvLines(league));
        // Into the league itself nothing is new.
        const CsvSquads again = Read(league, CsvBytes(SquadsCsvLines(league)));
        QCOMPARE(again.faults, QStringList());
        QVERIFY(again.players.empty());
        // Two players from FourTeams() and the three added above. A row that agrees with a held
        // player is counted as known: it is neither a fault nor a new player.
        QCOMPARE(again.known, 5);
    }

    void squadsReadInEveryLayoutAndEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The second row has the team in small letters with spaces around it and an empty number,
        // and must still give team 2 and number 0.
        const QString rows = QStringLiteral("Спартак;Титов;10\n зенит ;Аршавин;\n");
        const QString text = kHeader + rows;
        QTest::newRow("UTF-8") << Utf8(text);
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + Utf8(text);
        // These bytes carry no mark, so the reader has to tell the encoding from the content.
        QTest::newRow("Windows-1251") << ToCodePage(text);
        // Without the WriteBom flag the encoder would leave the mark out, and the refusal message
        // below promises UTF-16 just for files that have it.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16") << QByteArray(utf16.encode(text));
        // No field contains a separator, so a plain replacement gives a valid file without
        // quoting.
        QTest::newRow("commas") << Utf8(QString(text).replace(u';', u','));
        QTest::newRow("tabs") << Utf8(QString(text).replace(u';', u'\t'));
        // Columns are found by their header, whatever its case and position, and a column of
        // another name is passed over.
        QTest::newRow("English header, other order, extra column")
            << Utf8(QStringLiteral("number;Born;PLAYER;team\n10;1976;Титов;Спартак\n"
                                   ";1981;Аршавин;Зенит\n"));
        // The number column may be missing altogether; the players are then read with number 0,
        // and the test function expects that for this row.
        QTest::newRow("no number column")
            << Utf8(QStringLiteral("Игрок;Команда\nТитов;Спартак\nАршавин;Зенит\n"));
        // Empty lines may stand before the header and between the rows, and a row of separators
        // alone is skipped as well.
        QTest::newRow("blank lines and CR LF") << Utf8(QStringLiteral("\r\n") + kHeader +
                                                       QStringLiteral("\r\nСпартак;Титов;10\r\n"
                                                                      ";;\r\nЗенит;Аршавин;\r\n"));
        QTest::newRow("the export's apostrophes")
            << Utf8(kHeader + QStringLiteral("'Спартак;Титов;10\nЗенит;Аршавин;\n"));
    }
    void squadsReadInEveryLayoutAndEncoding() {
        QFETCH(QByteArray, bytes);
        const CsvSquads read = Read(FourTeams(), bytes);
        QCOMPARE(read.refusal, QString());
        QCOMPARE(read.faults, QStringList());
        QStringList expected = {"1:10:Титов", "2:0:Аршавин"};
        if (QTest::currentDataTag() == QByteArray("no number column"))
            expected = QStringList{"1:0:Титов", "2:0:Аршавин"};
        QCOMPARE(Described(read.players), expected);
    }

    // Each faulty row is named with its line, the whole file refused.
    void badRowsAreRefusedWithTheirLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("faults");
        // clang-format off
        QTest::newRow("unknown team, close to one")
            << kHeader + "Man United;Рууни;10\nМан Юнайтед;Скоулз;18\nman united;Гиггз;11\n"
            << QStringList{"Строка 2: неизвестная команда «Man United» (возможно, «Manchester United»)",
                           "Строка 3: неизвестная команда «Ман Юнайтед»"};
        QTest::newRow("no team")
            << kHeader + ";Титов;10\n"
            << QStringList{"Строка 2: не названа команда"};
        // After the line number comes the same sentence that CheckPlayer gives for a player typed
        // by hand.
        QTest::newRow("no name")
            << kHeader + "Спартак; ;10\n"
            << QStringList{"Строка 2: Введите имя игрока"};
        QTest::newRow("numbers")
            << kHeader + "Спартак;Титов;0\nСпартак;Егор;100\nСпартак;Аленичев;x\nСпартак;Бояринцев;-5\nСпартак;Ананко;09\n"
            << QStringList{"Строка 2: номер не число от 1 до 99: «0»",
                           "Строка 3: номер не число от 1 до 99: «100»",
                           "Строка 4: номер не число от 1 до 99: «x»",
                           "Строка 5: номер не число от 1 до 99: «-5»"};
        QTest::newRow("comma in a name")
            << kHeader + "Спартак;\"Титов, Егор\";10\n"
            << QStringList{"Строка 2: Имя игрока не должно содержать запятых"};
        QTest::newRow("name too long")
            << kHeader + "Спартак;" + QString(51, u'Щ') + ";10\n"
            << QStringList{"Строка 2: Имя игрока длиннее 50 знаков"};
        // Windows-1251 has neither Ø nor ğ. The file itself is UTF-8 and is read without trouble,
        // so the names are what is refused.
        QTest::newRow("outside the code page")
            << kHeader + "Спартак;Ødegaard;8\nСпартак;Kağawa;\n"
            << QStringList{"Строка 2: в имени «Ødegaard» есть знаки, которых нет в кодировке Windows-1251",
                           "Строка 3: в имени «Kağawa» есть знаки, которых нет в кодировке Windows-1251"};
        QTest::newRow("twice in the file")
            << kHeader + "Спартак;Титов;10\nArsenal;Титов;1\nспартак;ТИТОВ ;10\n"
            << QStringList{"Строка 4: игрок «ТИТОВ» уже есть в строке 2"};
        // The squad holds Кержаков without a number. The same name with 11 is neither a known
        // player nor a new one, so it is a fault.
        QTest::newRow("in the squad with another number")
            << kHeader + "Зенит;Кержаков;11\n"
            << QStringList{"Строка 2: Игрок «Кержаков» уже есть в составе команды «Зенит»"};
        // Faults of one row share one line number and are joined with a semicolon. A row with too
        // few fields gets that single fault.
        QTest::newRow("a short row, every problem of a row")
            << kHeader + "Спартак;Титов\nНикто;Петров, П.;123\n"
            << QStringList{"Строка 2: мало полей: 2 из 3",
                           "Строка 3: неизвестная команда «Никто»; номер не число от 1 до 99: «123»"};
        QTest::newRow("a quoted line break, the lines after it counted")
            << kHeader + "Спартак;\"Титов\nЕгор\";10\nСпартак;Егор;100\n"
            << QStringList{"Строка 2: Имя игрока не должно содержать управляющих знаков",
                           "Строка 4: номер не число от 1 до 99: «100»"};
        // All missing columns are named in one fault, each with its Russian and English header.
        // The number column is not asked for.
        QTest::newRow("header without the columns")
            << QStringLiteral("Клуб;Фамилия;Номер\nСпартак;Титов;10\n")
            << QStringList{"Строка 1: в заголовке нет столбца «Команда» или «Team», «Игрок» или «Player»"};
        QTest::newRow("header alone")
            << kHeader
            << QStringList{"Строка 1: после заголовка нет игроков"};
        QTest::newRow("empty file")
            << QString()
            << QStringList{"Строка 1: в файле нет заголовка и игроков"};
        // clang-format on
    }
    void badRowsAreRefusedWithTheirLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, faults);
        const CsvSquads read = Read(FourTeams(), Utf8(text));
        QCOMPARE(read.faults, faults);
        // Some of these files also have good rows, such as "Arsenal;Титов;1", but one fault is
        // enough for no players to be handed over.
        QVERIFY(read.players.empty());
    }

    void theRefusalMessagesNameTheSquads() {
        QCOMPARE(ImportFaultMessage({QStringLiteral("Строка 2: не названа команда")},
                                    CsvContent::Squads),
                 QStringLiteral("Составы не импортированы. Ошибки в файле:\rСтрока 2: не "
                                "названа команда"));
        QCOMPARE(ImportDoneMessage(3, CsvContent::Squads),
                 QStringLiteral("Импортировано игроков: 3"));
        // With new players left over the message ends in a question; with none left, as in the
        // next check, it just states the fact.
        QCOMPARE(
            SquadsKnownMessage(1, 2),
            QStringLiteral("1 игрок из файла уже есть в составах. Импортировать остальных 2?"));
        QCOMPARE(SquadsKnownMessage(5, 0),
                 QStringLiteral("5 игроков из файла уже есть в составах."));

        // The length is given because the data contains zero bytes; without it the array would end
        // at the first of them, after 8 bytes instead of 16.
        const CsvSquads picture =
            Read(FourTeams(), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        QCOMPARE(picture.refusal,
                 QStringLiteral("Текст файла не прочитан: составы читаются из файлов в "
                                "кодировках UTF-8, Windows-1251 и UTF-16 с меткой порядка "
                                "байтов (BOM)."));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("big.csv")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(Utf8(kHeader)) > 0);
        // Resizing brings the file one byte over the limit without writing megabytes of text.
        QVERIFY(file.resize(kMaxCsvBytes + 1));
        // Writing the header left the position behind it; the reader has to start from the
        // beginning.
        QVERIFY(file.seek(0));
        const CsvSquads big = ReadSquadsCsv(FourTeams(), file);
        QCOMPARE(big.refusal,
                 QStringLiteral("Файл слишком велик для составов одной лиги (4,1 МБ)."));
        // A file refused as a whole gives a refusal and no faults; faults belong to lines that
        // could be read.
        QCOMPARE(big.faults, QStringList());
    }

    // The rows go in as typed in the dialog: after the squads held, each with
    // an id never given before.
    void importedPlayersGetNewIds() {
        League league = FourTeams();
        league.People.squad.erase(league.People.squad.begin());  // Кержаков, id 1, gone
        // Кержаков is no longer held, so his row with number 11 is a new player here, not the
        // clash it is in the table of bad rows.
        const CsvSquads read =
            Read(league, Utf8(kHeader + QStringLiteral("Зенит;Кержаков;11\nСпартак;Титов;10\n")));
        QCOMPARE(read.faults, QStringList());
        AddImportedPlayers(league, read.players);
        // Id 1 is free again but is not used: the new ids go on from 2, the highest held, in the
        // order of the rows.
        QCOMPARE(league.People.squad,
                 (std::vector<Player>{P(2, 2, 1, "Малафеев"), P(3, 2, 11, "Кержаков"),
                                      P(4, 1, 10, "Титов")}));
    }
};

// A main() with QCoreApplication is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestSquadsCsv)
#include "tst_squadscsv.moc"
