// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting teams and results on the "Редактор таблиц" page.

#include <QAction>
#include <QTemporaryDir>

#include "league/DateValue.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

// This prompt is the first entry of the team lists, at index 0. Team k therefore sits at index k,
// and choose("Ed_team", 1) picks team 1 of the league.
const QString kPromptTeam = QStringLiteral("Название команды");
const QString kPromptMatch = QStringLiteral("Выбирете матч");

// The eight fields of the team editor in their order.
const char* const kTeamFields[] = {"ed_name", "ed_city", "ed_country", "ed_win",
                                   "ed_dr",   "ed_lost", "ed_wball",   "ed_lBall"};

// Reads the texts from the fields rather than the league, in the order of kTeamFields. Name, city
// and country come at 0 to 2 and the five numbers at 3 to 7, so mid(3) leaves the numbers alone.
QStringList TeamEditor(const Window& w) {
    QStringList texts;
    for (const char* field : kTeamFields) texts.append(w.edit(field)->text());
    return texts;
}

// Types into the fields without saving; a test clicks BitBtn7 for that. QStringList::value() gives
// an empty string past the end of the list, so a list that is too short clears the remaining
// fields instead of reading out of range.
void FillTeamEditor(const Window& w, const QStringList& texts) {
    for (int i = 0; i < 8; ++i) w.type(kTeamFields[i], texts.value(i));
}

// Base statistics in the editor's order: wins, draws, losses, scored, conceded.
QList<int> BaseStats(const TTeam& team) {
    // The order has to stay that of kTeamFields from index 3 on, because the tests compare this
    // list position by position with what was typed there. As ints the values print as numbers
    // when a comparison fails.
    return {team.base_win, team.base_dr, team.base_lost, team.base_winball, team.base_lostball};
}

}  // namespace

// Each test builds a Window of its own, so leagues, selections and recorded messages do not pass
// from one test to the next. The temporary folder is the one thing they share, and the rename test
// is the one that writes to it.
class Corrections : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Альфа, Бета, Гамма with two results: Альфа - Бета 1 - 0, Бета - Гамма 2 - 2.
    static void buildPlayedLeague(Window& w) {
        // Teams are numbered from 1 in the order given here. addResult takes the home team, the
        // away team, the round, then the two scores, so the first call is Альфа - Бета 1 - 0 in
        // round 1.
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(1, 2, "1", "1", "0");
        w.addResult(2, 3, "2", "2", "2");
        // Forgets what was recorded while the league was built, so that a later takeMessages()
        // returns what the test itself caused.
        w.platform.clear();
    }

private slots:
    // Qt Test runs this once before the tests and runs none of them if it fails, so no test works
    // with a folder that could not be made.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // --- The team editor ----------------------------------------------------------

    void choosingATeamShowsItsBaseStatistics() {
        // The statistics "3,1,2,10,7" are the base figures a team brings along: wins, draws,
        // losses, scored, conceded. The editor has to show these alone, while the grid shows them
        // with the results added.
        Window w;
        w.createLeague("Лига", 3);
        w.type("Inf_city", "Москва");
        w.type("inf_country", "Россия");
        w.addTeam("Альфа", "3,1,2,10,7");
        w.addTeam("Бета");
        w.addTeam("Гамма");
        w.addResult(1, 2, "1", "2", "0");
        w.addResult(1, 3, "1", "1", "0");
        w.choose("Ed_team", 1);
        QCOMPARE(TeamEditor(w),
                 (QStringList{"Альфа", "Москва", "Россия", "3", "1", "2", "10", "7"}));
        // Альфа won both results, 2:0 and 1:0. The grid adds them to the base: 3 + 2 = 5 wins in
        // column 3 and 10 + 2 + 1 = 13 goals scored in column 6, while the editor still says 3 and
        // 10.
        const int row = w.rowOf("Альфа");
        QCOMPARE(w.cell(row, 3), QStringLiteral("5"));
        QCOMPARE(w.cell(row, 6), QStringLiteral("13"));
    }

    // Index 0 stands for no team and no match. Choosing it must neither clear the fields nor load
    // anything into them, in the team editor and the result editor alike.
    void choosingThePromptLeavesTheFields() {
        Window w;
        buildPlayedLeague(w);
        w.choose("Ed_team", 2);
        const QStringList shown = TeamEditor(w);
        w.choose("Ed_team", 0);
        QCOMPARE(TeamEditor(w), shown);
        w.choose("box_match", 1);
        const QString home = w.edit("Edit1")->text();
        w.choose("box_match", 0);
        QCOMPARE(w.edit("Edit1")->text(), home);
    }

    void raisingTheBaseWinsAddsToTheCountedOnesAndReRanks() {
        Window w;
        w.createLeague("Лига", 3);
        w.addTeam("Альфа", "3,0,0,0,0");
        w.addTeam("Бета", "5,1,0,0,0");
        w.addTeam("Гамма");
        w.addResult(1, 2, "1", "1", "0");
        w.addResult(1, 3, "1", "1", "0");
        // Альфа: 5 wins, 15 points; Бета: 5 wins, 1 draw, 16 points.
        QCOMPARE(w.rowOf("Бета"), 1);
        // A grid row holds place, name, games, wins, draws, losses, scored, conceded and points.
        // Base wins count as games too: 3 from the base and 2 results make 5 games here.
        QCOMPARE(w.row(2), (QStringList{"2", "Альфа", "5", "5", "0", "0", "2", "0", "15"}));

        w.choose("Ed_team", 1);
        QCOMPARE(w.edit("ed_win")->text(), QStringLiteral("3"));
        // Only the wins are retyped. The other seven fields still hold what choosing the team
        // loaded, so the save writes them back unchanged.
        w.type("ed_win", "4");
        w.click("BitBtn7");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        // The base of 4 and the 2 counted wins make 6 wins and 18 points, which passes the 16 of
        // Бета. The save therefore has to recount and sort again, not just replace one cell.
        QCOMPARE(w.row(1), (QStringList{"1", "Альфа", "6", "6", "0", "0", "2", "0", "18"}));
        QCOMPARE(w.rowOf("Бета"), 2);
        QCOMPARE(int(w.form.league().Teams[1].base_win), 4);
    }

    // Wins, draws and losses keep 8 bits and goals keep 16. So 300 becomes 300 - 256 = 44, 256
    // becomes 0 and 70000 becomes 70000 - 65536 = 4464, while -1 turns into 255 or 65535 depending
    // on the field. A leading plus sign is accepted.
    void teamNumbersKeepTheirLowBits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("stored");
        // clang-format off
        QTest::newRow("-1 wins")      << "ed_win"   << "-1"    << QList<int>{255, 0, 0, 0, 0};
        QTest::newRow("300 wins")     << "ed_win"   << "300"   << QList<int>{44, 0, 0, 0, 0};
        QTest::newRow("256 draws")    << "ed_dr"    << "256"   << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("+7 losses")    << "ed_lost"  << "+7"    << QList<int>{0, 0, 7, 0, 0};
        QTest::newRow("70000 scored") << "ed_wball" << "70000" << QList<int>{0, 0, 0, 4464, 0};
        QTest::newRow("-1 conceded")  << "ed_lBall" << "-1"    << QList<int>{0, 0, 0, 0, 65535};
        // clang-format on
    }
    // A number out of range is no error: it is stored with its high bits dropped, and the editor
    // and the grid must both show the stored value, not the typed one.
    void teamNumbersKeepTheirLowBits() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QList<int>, stored);
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        w.choose("Ed_team", 1);
        w.type(field.toLatin1().constData(), typed);
        w.click("BitBtn7");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(BaseStats(w.form.league().Teams[1]), stored);
        // Going to another team and back loads the fields again from the league. Without this the
        // comparison would read the text typed above.
        w.choose("Ed_team", 2);
        w.choose("Ed_team", 1);
        QCOMPARE(TeamEditor(w).mid(3),
                 (QStringList{QString::number(stored[0]), QString::number(stored[1]),
                              QString::number(stored[2]), QString::number(stored[3]),
                              QString::number(stored[4])}));
        // No result has been entered, so the counted columns equal the base figures just stored.
        const int row = w.rowOf("Альфа");
        QCOMPARE(w.cell(row, 3), QString::number(stored[0]));
        QCOMPARE(w.cell(row, 6), QString::number(stored[3]));
    }

    void aRenameReachesEveryListButTheCalendar() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        // The calendar needs a table that has been saved, so the save comes before newCalendar().
        w.saveTable(dir_.filePath(QStringLiteral("rename.ftb")));
        w.newCalendar();
        w.addFixture(2, 3, "3");
        w.addResult(1, 2, "1", "1", "0");
        w.addResult(2, 3, "2", "2", "2");
        w.platform.clear();

        w.choose("Ed_team", 2);
        w.type("ed_name", "Динамо");
        w.click("BitBtn7");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        for (const char* list : {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"})
            QCOMPARE(w.items(list), (QStringList{kPromptTeam, "Альфа", "Динамо", "Гамма"}));
        // Match captions are made up again from the current names, so the rename shows both where
        // the team is at home and where it is away.
        QCOMPARE(w.items("box_match"),
                 (QStringList{kPromptMatch, "Альфа - Динамо 1 - 0", "Динамо - Гамма 2 - 2"}));
        QVERIFY(w.rowOf("Динамо") > 0);
        QCOMPARE(w.rowOf("Бета"), -1);
        // The calendar list keeps the caption it was given when the fixture was added. Only the
        // text is old: the fixture itself refers to team 2 by number, as the last check shows.
        QCOMPARE(w.calendarItems(), (QStringList{"Список игр в календаре", "Бета - Гамма 3 тур"}));
        // The team keeps its number: its results and fixtures stay with it.
        QCOMPARE(w.form.league().Teams[2].name, QStringLiteral("Динамо"));
        QCOMPARE(int(w.form.league().Calendar[1].dom), 2);
    }

    void aLongNameIsStoredCutButListedInTheTeamSelectorAsTyped() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        w.addResult(1, 2, "1", "1", "0");
        // The typed name has 60 characters, 50 letters and 10 digits, and the stored name ends
        // after the fiftieth. The digits make the cut part easy to recognise in a failure.
        const QString typed = QString(50, u'Ж') + QStringLiteral("0123456789");
        const QString cut = typed.left(50);
        w.choose("Ed_team", 1);
        w.type("ed_name", typed);
        w.click("BitBtn7");
        QCOMPARE(w.form.league().Teams[1].name, cut);
        for (const char* list : {"box_dom", "box_gos", "kal_dom", "kal_gos"})
            QCOMPARE(w.items(list).value(1), cut);
        // The selector's entry takes the text of the field, while the four lists above, the match
        // captions and the grid take the stored name. The two differ only when the name was cut.
        QCOMPARE(w.items("Ed_team").value(1), typed);
        QCOMPARE(w.items("box_match").value(1), cut + " - Бета 1 - 0");
        QVERIFY(w.rowOf(cut) > 0);
        // Loading the team again shows what is stored.
        w.choose("Ed_team", 1);
        QCOMPARE(w.edit("ed_name")->text(), cut);
    }

    void aCommaInTheTextsIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "ed_name";
        QTest::newRow("city") << "ed_city";
        QTest::newRow("country") << "ed_country";
    }
    // A team's line in the table file separates its fields by commas, so a comma inside a text
    // would shift the fields after it. The check comes before anything is stored: the team, the
    // lists and the grid all stay as they were.
    void aCommaInTheTextsIsRefused() {
        QFETCH(QString, field);
        Window w;
        buildPlayedLeague(w);
        const TTeam before = w.form.league().Teams[1];
        const QStringList grid = w.cells();
        const QStringList captions = w.items("box_match");
        w.choose("Ed_team", 1);
        // First the editor gets new and valid values in each field, then one text gets the comma.
        // Any field stored in spite of the refusal would make the team differ from the copy taken
        // before.
        FillTeamEditor(w, {"Новая", "Город", "Страна", "9", "9", "9", "9", "9"});
        w.type(field.toLatin1().constData(), "Раз, два");
        w.click("BitBtn7");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{"Название, город и страна не должны содержать запятых"});
        QVERIFY(w.form.league().Teams[1] == before);
        QCOMPARE(w.items("Ed_team").value(1), QStringLiteral("Альфа"));
        QCOMPARE(w.items("box_dom").value(1), QStringLiteral("Альфа"));
        QCOMPARE(w.items("box_match"), captions);
        QCOMPARE(w.cells(), grid);
    }

    // The column "failing" is an index into the editor's fields, 3 for wins up to 7 for conceded.
    // The team starts with 1 in each number, so with bad losses the row expects 7, 8, 1, 1, 1: two
    // new values, then the old ones.
    void aFailingTeamNumberKeepsTheFieldsBeforeIt_data() {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("wins") << 3 << QList<int>{1, 1, 1, 1, 1};
        QTest::newRow("draws") << 4 << QList<int>{7, 1, 1, 1, 1};
        QTest::newRow("losses") << 5 << QList<int>{7, 8, 1, 1, 1};
        QTest::newRow("scored") << 6 << QList<int>{7, 8, 9, 1, 1};
        QTest::newRow("conceded") << 7 << QList<int>{7, 8, 9, 10, 1};
    }
    // Unlike the comma, a bad number is found while the fields are being stored one after another.
    // The texts and the numbers before it stay changed, and those from the bad one on keep their
    // old values.
    void aFailingTeamNumberKeepsTheFieldsBeforeIt() {
        QFETCH(int, failing);
        QFETCH(QList<int>, stored);
        Window w;
        w.createLeague("Лига", 2);
        w.addTeam("Альфа", "1,1,1,1,1");
        w.addTeam("Бета");
        w.addResult(1, 2, "1", "1", "0");
        w.platform.clear();
        const QStringList grid = w.cells();
        w.choose("Ed_team", 1);
        QStringList texts{"Новая", "Город", "Страна", "7", "8", "9", "10", "11"};
        texts[failing] = QStringLiteral("x");
        FillTeamEditor(w, texts);
        w.click("BitBtn7");

        // A failed conversion is recorded among the errors and not among the messages, so both are
        // checked: one error and no question or note besides it.
        QCOMPARE(w.platform.errors, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const TTeam& team = w.form.league().Teams[1];
        QCOMPARE(team.name, QStringLiteral("Новая"));
        QCOMPARE(team.city, QStringLiteral("Город"));
        QCOMPARE(team.country, QStringLiteral("Страна"));
        QCOMPARE(BaseStats(team), stored);
        // The lists and the grid wait for the next command that rebuilds them.
        QCOMPARE(w.items("Ed_team").value(1), QStringLiteral("Альфа"));
        QCOMPARE(w.items("box_dom").value(1), QStringLiteral("Альфа"));
        QCOMPARE(w.items("box_match").value(1), QStringLiteral("Альфа - Бета 1 - 0"));
        QCOMPARE(w.cells(), grid);
    }

    void savingWithThePromptSelectedDoesNothing() {
        Window w;
        buildPlayedLeague(w);
        const League before = w.form.league();
        const QStringList grid = w.cells();
        w.choose("Ed_team", 0);
        // The "x" would raise a conversion error if the field were read at all. That no error is
        // recorded shows the command stops at the prompt before it looks at the numbers.
        FillTeamEditor(w, {"Новая", "", "", "x", "1", "1", "1", "1"});
        w.click("BitBtn7");
        w.choose("box_match", 0);
        w.type("Edit3", "x");
        w.click("BitBtn9");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(w.form.league().Teams == before.Teams);
        QVERIFY(w.form.league().Results == before.Results);
        QCOMPARE(w.items("Ed_team"), (QStringList{kPromptTeam, "Альфа", "Бета", "Гамма"}));
        QCOMPARE(w.cells(), grid);
    }

    // A team save renews the captions of both selectors, which could easily drop their current
    // entries. Each must come back to the same index, so that a following save still corrects the
    // team or result on screen.
    void savingATeamKeepsBothEditorsSelections() {
        Window w;
        buildPlayedLeague(w);
        w.choose("box_match", 2);
        w.choose("Ed_team", 3);
        w.click("BitBtn7");
        QCOMPARE(w.combo("Ed_team")->currentIndex(), 3);
        QCOMPARE(w.combo("box_match")->currentIndex(), 2);
        QCOMPARE(w.combo("box_match")->currentText(), QStringLiteral("Бета - Гамма 2 - 2"));
    }

    // Result 2 is Бета - Гамма, teams 2 and 3. Renaming team 2 has to change the home name, team 3
    // the away name, and team 1 neither of them.
    void theResultEditorShowsCurrentNamesAfterARename_data() {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("away");
        // clang-format off
        QTest::newRow("home team")    << 2 << "Динамо" << "Гамма";
        QTest::newRow("away team")    << 3 << "Бета"   << "Динамо";
        QTest::newRow("another team") << 1 << "Бета"   << "Гамма";
        // clang-format on
    }
    // The result is loaded before the rename, so its two name fields have to be refreshed by the
    // team save itself, without choosing the match again.
    void theResultEditorShowsCurrentNamesAfterARename() {
        QFETCH(int, team);
        QFETCH(QString, home);
        QFETCH(QString, away);
        Window w;
        buildPlayedLeague(w);
        w.choose("box_match", 2);
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Бета"));
        QCOMPARE(w.edit("Edit2")->text(), QStringLiteral("Гамма"));
        w.choose("Ed_team", team);
        w.type("ed_name", "Динамо");
        w.click("BitBtn7");
        QCOMPARE(w.edit("Edit1")->text(), home);
        QCOMPARE(w.edit("Edit2")->text(), away);
    }

    // --- The result editor --------------------------------------------------------

    // The result's own time of day comes with it, not the picker's: a
    // correction keeps a kick-off time and gives none to a result without.
    void choosingAResultLoadsItWithItsOwnTimeOfDay() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        // The picker is set once, before both entries. The first result takes 18:30 with it, while
        // the second is expected to have no time, which the editor shows as 00:00.
        w.get<QDateTimeEdit>("date_match")
            ->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(18, 30)));
        w.addResult(3, 1, "7", "4", "1");
        w.addResult(1, 2, "7", "0", "0");
        // The correction's picker starts at a date and time that belong to neither result. If
        // loading a match left part of it alone, 2020 or 09:15 would show up below.
        w.get<QDateTimeEdit>("Ed_date")->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(9, 15)));
        w.choose("box_match", 2);
        QCOMPARE(w.get<QDateTimeEdit>("Ed_date")->dateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        w.choose("box_match", 1);
        QCOMPARE(w.get<QDateTimeEdit>("Ed_date")->dateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(18, 30)));
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Гамма"));
        QCOMPARE(w.edit("Edit2")->text(), QStringLiteral("Альфа"));
        QCOMPARE(w.edit("Edit3")->text(), QStringLiteral("4"));
        QCOMPARE(w.edit("Edit4")->text(), QStringLiteral("1"));
        QCOMPARE(w.edit("Edit5")->text(), QStringLiteral("7"));
    }

    void aSavedResultIsCaptionedAndCountedAnew() {
        Window w;
        buildPlayedLeague(w);
        w.addResult(3, 1, "3", "0", "2");
        w.choose("box_match", 3);
        // The new values differ from the entered ones in date, score and round, and they turn a
        // home defeat of 0:2 into a win of 3:0. The old result therefore has to leave the
        // standings before the new one is counted.
        const QDateTime when(QDate(2025, 6, 1), QTime(20, 5));
        w.get<QDateTimeEdit>("Ed_date")->setDateTime(when);
        w.type("Edit3", "3");
        w.type("Edit4", "0");
        w.type("Edit5", "4");
        w.click("BitBtn9");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        // The members stand in the order home team, away team, home goals, away goals, date,
        // round. The teams stay 3 and 1: the correction changes what happened in the match, not
        // who played it.
        QCOMPARE(w.form.league().Results[3], (TMatch{3, 1, 3, 0, ToDateValue(when), 4}));
        QCOMPARE(w.items("box_match"), (QStringList{kPromptMatch, "Альфа - Бета 1 - 0",
                                                    "Бета - Гамма 2 - 2", "Гамма - Альфа 3 - 0"}));
        QCOMPARE(w.combo("box_match")->currentIndex(), 3);
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Гамма"));
        QCOMPARE(w.edit("Edit2")->text(), QStringLiteral("Альфа"));
        // Гамма: a draw and a home win, 5:2; Альфа: a win and a loss, 1:3.
        QCOMPARE(w.row(1), (QStringList{"1", "Гамма", "2", "1", "1", "0", "5", "2", "4"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Альфа", "2", "1", "0", "1", "1", "3", "3"}));
    }

    // The goals of a single result keep 8 bits, unlike the 16 of a team's base goals: 300 becomes
    // 44 and -1 becomes 255. The round is cut in the same way, so 256 is saved as round 0. The
    // caption is made from the stored goals.
    void resultNumbersKeepTheirLowEightBits() {
        Window w;
        buildPlayedLeague(w);
        w.choose("box_match", 1);
        w.type("Edit3", "300");
        w.type("Edit4", "-1");
        w.type("Edit5", "256");
        w.click("BitBtn9");
        const TMatch& match = w.form.league().Results[1];
        QCOMPARE(int(match.goals_dom), 44);
        QCOMPARE(int(match.goals_gos), 255);
        QCOMPARE(int(match.tur), 0);
        QCOMPARE(w.items("box_match").value(1), QStringLiteral("Альфа - Бета 44 - 255"));
    }

    // The result starts in round 5, so it counts under the limits 5 and 255 and drops out under 0,
    // 1 and 4. Limit 0 is an ordinary limit here and does not mean that there is none.
    void aResultSavedInRoundZeroCountsUnderAnyRoundLimit_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("countedInRoundFive");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("4") << "4" << false;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("255") << "255" << true;
    }
    void aResultSavedInRoundZeroCountsUnderAnyRoundLimit() {
        QFETCH(QString, limit);
        QFETCH(bool, countedInRoundFive);
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        w.addResult(1, 2, "5", "1", "0");
        w.type("MaxT", limit);
        w.click("BitBtn10");
        const int row = w.rowOf("Альфа");
        QCOMPARE(w.cell(row, 3), countedInRoundFive ? QStringLiteral("1") : QStringLiteral("0"));

        // Moved to round 0, the result lies within each of the limits, 0 included. The limit set
        // above stays in force while the save recounts, so Альфа gets its win and 3 points in each
        // row.
        w.choose("box_match", 1);
        w.type("Edit5", "0");
        w.click("BitBtn9");
        QCOMPARE(int(w.form.league().Results[1].tur), 0);
        QCOMPARE(w.row(1), (QStringList{"1", "Альфа", "1", "1", "0", "0", "1", "0", "3"}));
    }

    // The correction stores the date, the home goals, the away goals and the round in this order.
    // Bad away goals thus leave the new 4 beside the old 0, and a bad round leaves 4 and 5.
    void aFailingResultNumberKeepsTheFieldsBeforeIt_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("goalsHome");
        QTest::addColumn<int>("goalsAway");
        QTest::newRow("home goals") << "Edit3" << 1 << 0;
        QTest::newRow("away goals") << "Edit4" << 4 << 0;
        QTest::newRow("round") << "Edit5" << 4 << 5;
    }
    void aFailingResultNumberKeepsTheFieldsBeforeIt() {
        QFETCH(QString, failing);
        QFETCH(int, goalsHome);
        QFETCH(int, goalsAway);
        Window w;
        buildPlayedLeague(w);
        const QStringList grid = w.cells();
        w.choose("box_match", 1);
        const QDateTime when(QDate(2026, 2, 3), QTime(11, 0));
        w.get<QDateTimeEdit>("Ed_date")->setDateTime(when);
        w.type("Edit3", "4");
        w.type("Edit4", "5");
        w.type("Edit5", "6");
        w.type(failing.toLatin1().constData(), "x");
        w.click("BitBtn9");

        QCOMPARE(w.platform.errors, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const TMatch& match = w.form.league().Results[1];
        // The date is stored before the first number is converted, so it is the new one in each
        // row. The round comes last and stays 1, whichever field fails.
        QCOMPARE(match.date, ToDateValue(when));
        QCOMPARE(int(match.goals_dom), goalsHome);
        QCOMPARE(int(match.goals_gos), goalsAway);
        QCOMPARE(int(match.tur), 1);
        QCOMPARE(w.items("box_match").value(1), QStringLiteral("Альфа - Бета 1 - 0"));
        QCOMPARE(w.cells(), grid);
    }

    // The correction offers the entry's choice of mark: a mark chosen shows
    // the score it counts as, and the result saved is counted by its new mark
    // (or as the match played), one undo step.
    void aWalkoversMarkIsChangedInTheCorrection_data() {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("goals");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("points");
        // The choice's entries: «Обычный», «+:−», «−:+», «−:−».
        // clang-format off
        QTest::newRow("«−:−» made a played 0:0") << 3 << 0 << QStringList{"0", "0"} << "Бета - Гамма 0 - 0" << QStringList{"0", "1", "1"};
        // The mark «−:+» counts as 0:3 and gives Гамма 3 points. In the next row «−:−» gives
        // neither team a point, although its fields show 0 and 0 just like the drawn match of the
        // first row.
        QTest::newRow("«+:−» made «−:+»") << 1 << 2 << QStringList{"0", "3"} << "Бета - Гамма −:+" << QStringList{"0", "0", "3"};
        QTest::newRow("«−:+» made «−:−»") << 2 << 3 << QStringList{"0", "0"} << "Бета - Гамма −:−" << QStringList{"0", "0", "0"};
        // clang-format on
    }
    void aWalkoversMarkIsChangedInTheCorrection() {
        QFETCH(int, entered);
        QFETCH(int, chosen);
        QFETCH(QStringList, goals);
        QFETCH(QString, caption);
        QFETCH(QStringList, points);
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        // The mark is set before the entry, and the goals are left empty, since the mark decides
        // the score. The indices are the same in the entry's choice and in the correction's.
        w.combo("TechResult")->setCurrentIndex(entered);
        w.addResult(2, 3, "1", "", "");
        const QString enteredCaption = w.items("box_match").value(1);
        w.platform.clear();

        w.choose("box_match", 1);
        QCOMPARE(w.combo("Ed_tech")->currentIndex(), entered);
        w.choose("Ed_tech", chosen);
        QCOMPARE((QStringList{w.edit("Edit3")->text(), w.edit("Edit4")->text()}), goals);
        w.click("BitBtn9");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(static_cast<int>(w.form.league().Results[1].tech), chosen);
        QCOMPARE(w.items("box_match").value(1), caption);
        QCOMPARE(w.combo("Ed_tech")->currentIndex(), chosen);
        QStringList shown;
        // The rows are looked up by name because the order in the grid changes with the points.
        // Column 8 holds the points, collected here in the order of the team numbers.
        for (const char* team : {"Альфа", "Бета", "Гамма"})
            shown << w.cell(w.rowOf(QString::fromUtf8(team)), 8);
        QCOMPARE(shown, points);
        QCOMPARE(w.get<QAction>("actUndo")->text(),
                 QStringLiteral("Отменить: исправление результата ") + caption);

        // A single undo must bring back both the old mark and the old caption, so the correction
        // may not be split into several steps.
        w.trigger("actUndo");
        QCOMPARE(static_cast<int>(w.form.league().Results[1].tech), entered);
        QCOMPARE(w.items("box_match").value(1), enteredCaption);
    }

    // Goals other than the chosen mark's score make a played match of it, as
    // a walkover given another score has always become.
    void aWalkoverGivenOtherGoalsBecomesAPlayedMatch() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.combo("TechResult")->setCurrentIndex(1);
        w.addResult(2, 3, "1", "", "");
        w.choose("box_match", 1);
        // The choice of mark is left as it was loaded, and only the goals change. The save itself
        // has to notice that they no longer fit the mark, drop it and set the choice back to
        // «Обычный».
        w.type("Edit3", "2");
        w.type("Edit4", "1");
        w.click("BitBtn9");
        QCOMPARE(w.form.league().Results[1].tech, TechMark::None);
        QCOMPARE(w.items("box_match").value(1), QStringLiteral("Бета - Гамма 2 - 1"));
        QCOMPARE(w.combo("Ed_tech")->currentText(), QStringLiteral("Обычный"));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the output of moc
// has to be included at the end, after the class is complete.
TABLOVED_GUI_TEST_MAIN(Corrections)
#include "tst_corrections.moc"
