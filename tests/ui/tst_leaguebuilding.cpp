// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, creating a league, entering teams, the filter, focus, help, shortcuts.

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/Translation.h"

using namespace tabloved;

namespace {
// A disabled input group is painted dark green and an enabled one window green; the tests compare
// these exact values, so a change of either colour in the window must be made here too.
const QColor kWindowGreen(192, 220, 192);
const QColor kDarkGreen(0, 128, 0);
// Item 0 of the five team selectors. Teams follow it in entry order, so the team entered k-th sits
// at index k.
const QString kPrompt = QStringLiteral("Название команды");

// Reads the colour from the palette instead of from painted pixels, so it works on a window that
// was never shown.
QColor Background(const QGroupBox* group) {
    return group->palette().color(QPalette::Window);
}
}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests that need the program build their own Window, so the league and the
// scripted answers of one do not reach the next.
class LeagueBuilding : public QObject {
    Q_OBJECT

private slots:
    void freshStartShowsTheNoLeagueState() {
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Табловед"));
        // One header row and two blank ones: the size of the grid while there is no league. The
        // refused counts in numberOfTeamsIsChecked look for the same 3 to show that nothing was
        // built.
        QCOMPARE(w.grid()->rowCount(), 3);
        QCOMPARE(w.row(0), (QStringList{"М", "Команды", "И", "В", "Н", "П", "М.З.", "М.П.", "О"}));
        QCOMPARE(w.row(1), QStringList(9, QString()));
        QCOMPARE(w.edit("Tab_liga")->text(), QStringLiteral("Название лиги"));
        auto* pages = w.get<QTabWidget>("PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        QVERIFY(!pages->isTabVisible(pages->indexOf(w.get("TabSheet4"))));
        QVERIFY(w.group("GroupBox2")->isEnabled());
        QVERIFY(w.group("GroupBox8")->isEnabled());
        // Without a league these groups must be both disabled and dark. QVERIFY2 prints the
        // group's name, since a failure inside the loop would not tell which one it was.
        for (const char* name :
             {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"}) {
            QVERIFY2(!w.group(name)->isEnabled(), name);
            QCOMPARE(Background(w.group(name)), kDarkGreen);
        }
        // Until a league is created this field shows its own object name; creating one replaces it
        // with the first numbered team name.
        QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("inf_name"));
        QVERIFY(w.get<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(w.edit("MaxT")->text(), QStringLiteral("99"));
        for (const char* name : {"date_match", "date_kal", "Ed_date", "Time"})
            QCOMPARE(w.get<QDateTimeEdit>(name)->date(), QDate::currentDate());
        for (const char* name : {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"}) {
            QCOMPARE(w.items(name), QStringList{kPrompt});
            QCOMPARE(w.combo(name)->currentIndex(), 0);
        }
        QCOMPARE(w.items("box_match"), QStringList{"Выбирете матч"});
        QCOMPARE(w.calendarItems(), QStringList{"Список игр в календаре"});
        // Setting the pickers at start-up is not the user's change of the date.
        QCOMPARE(w.form.league().FilterDate, 0.0);
        QCOMPARE(w.form.league().FilterMode, FilterBy::Round);
        QCOMPARE(w.form.league().MaxTur, uint8_t{99});
    }

    // An empty message marks an accepted count, and only then is the teams column compared; its 0
    // in the refused rows is a filler. Accepted counts run from 2 to 32, and the rows sit on both
    // sides of each limit.
    void numberOfTeamsIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("teams");
        const QString wrong = QStringLiteral("Некоректный ввод количества команд");
        const QString impossible = QStringLiteral("Невозможное количество команд");
        // The \r belongs to the text: both sentences arrive as one message and are compared as one
        // string.
        const QString tooMany =
            QStringLiteral("Слишком большое количество команд\rМаксимальное количество 32");
        QTest::newRow("2") << "2" << QString() << 2;
        QTest::newRow("32") << "32" << QString() << 32;
        QTest::newRow("1") << "1" << impossible << 0;
        QTest::newRow("0") << "0" << impossible << 0;
        QTest::newRow("33") << "33" << tooMany << 0;
        // Only plain digits count as a number. A sign or a trailing space gives the "wrong input"
        // message, although the value 5 would be within the limits.
        QTest::newRow("+5") << "+5" << wrong << 0;
        QTest::newRow("trailing space") << "5 " << wrong << 0;
        QTest::newRow("word") << "десять" << wrong << 0;
        QTest::newRow("empty") << "" << wrong << 0;
        // A leading zero does not mean octal: "010" makes 10 teams, not 8.
        QTest::newRow("010") << "010" << QString() << 10;
    }
    void numberOfTeamsIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, teams);
        Window w;
        w.type("Inf_kolvo", typed);
        w.click("BitBtn1");
        if (message.isEmpty()) {
            QCOMPARE(w.platform.takeMessages(), QStringList());
            QCOMPARE(int(w.form.league().TeamCount), teams);
            // One row per team plus the header, so 2 teams give 3 rows and 32 give 33.
            QCOMPARE(w.grid()->rowCount(), teams + 1);
            QVERIFY(w.group("GroupBox1")->isEnabled());
            QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("Команда 1"));
        } else {
            QCOMPARE(w.platform.takeMessages(), QStringList{message});
            // takeMessages() hands over the texts and empties the list, so a later call in the
            // same test sees only what was said since.
            QCOMPARE(w.platform.messages.size(), 0);
            // A refused count must leave no trace: no league name, team entry still closed and the
            // start-up grid.
            QVERIFY(w.form.league().LigaName.isEmpty());
            QVERIFY(!w.group("GroupBox1")->isEnabled());
            QCOMPARE(w.grid()->rowCount(), 3);
        }
    }

    // Looks into platform.messages directly, because takeMessages() returns only the texts and the
    // buttons would be lost. The size is compared first: QCOMPARE leaves the test on failure, so
    // messages[0] is not read from an empty list.
    void aWarningOffersOneYesButton() {
        Window w;
        w.type("Inf_kolvo", "1");
        w.click("BitBtn1");
        QCOMPARE(w.platform.messages.size(), 1);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Yes);
    }

    // The text is all digits, so it gets past the check that refuses "+5", but 123456789012 is
    // above 2147483647, the largest 32-bit integer. The failure is reported through
    // platform.errors, not as one of the program's own messages.
    void aCountTooLargeForAnIntegerShowsTheConversionError() {
        Window w;
        w.type("Inf_kolvo", "123456789012");
        w.click("BitBtn1");
        QCOMPARE(w.platform.errors, QStringList{"'123456789012' is not a valid integer value"});
        QVERIFY(w.form.league().LigaName.isEmpty());
        QVERIFY(!w.group("GroupBox1")->isEnabled());
    }

    // Both fields are wrong at first and just one message may come, the one about the number. Once
    // the count is a valid 4, the still empty name is reported.
    void aWrongNumberIsReportedBeforeAnEmptyName() {
        Window w;
        w.type("Inf_Liga", "");
        w.type("Inf_kolvo", "0");
        w.click("BitBtn1");
        QCOMPARE(w.platform.takeMessages(), QStringList{"Невозможное количество команд"});
        w.type("Inf_kolvo", "4");
        w.click("BitBtn1");
        QCOMPARE(w.platform.takeMessages(), QStringList{"Введите название лиги"});
    }

    void answeringNoKeepsTheOldLeague() {
        Window w;
        w.buildLeague({"А", "Б", "В"});
        w.form.league().TableFile = QStringLiteral("/tmp/old.ftb");
        const QStringList firstRow = w.row(1);
        // The answer is scripted before the action that asks. The returned text is the question
        // expected, and comparing it below proves that this question, and no other, was put.
        const QString asked = w.answerDrop(Window::Drop::Table, false);
        w.createLeague("Другая", 5);
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига"));
        // The file path has to survive along with the teams; if it were cleared, the league that
        // was kept would lose its link to its table file.
        QCOMPARE(w.form.league().TableFile, QStringLiteral("/tmp/old.ftb"));
        QCOMPARE(int(w.form.league().TeamCount), 3);
        QCOMPARE(w.row(1), firstRow);
        QCOMPARE(w.items("box_dom"), (QStringList{kPrompt, "А", "Б", "В"}));
    }

    // Goes from 20 teams to 10, so that rows and records 11 to 20 lie outside the new league. The
    // grid must shrink to 11 rows, and all 20 old records must equal a default TTeam, not just the
    // 10 in use.
    void aSmallerLeagueBlanksEveryOldRow() {
        Window w;
        QStringList names;
        for (int i = 1; i <= 20; ++i) names << QStringLiteral("Клуб %1").arg(i);
        w.buildLeague(names);
        w.answerDrop(Window::Drop::Table, true);
        w.createLeague("Малая", 10);
        QCOMPARE(w.grid()->rowCount(), 11);
        for (int r = 1; r <= 10; ++r) QCOMPARE(w.row(r), QStringList(9, QString()));
        // Team records are counted from 1, like the grid rows below the header.
        for (int k = 1; k <= 20; ++k) QCOMPARE(w.form.league().Teams[k], TTeam{});
        QCOMPARE(w.items("Ed_team"), QStringList{kPrompt});
    }

    void teamsAreOfferedNumberedNamesAndTheTableAppearsAfterTheLast() {
        Window w;
        w.createLeague("Лига", 3);
        QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("Команда 1"));
        QCOMPARE(w.edit("Tab_liga")->text(), QStringLiteral("Название лиги"));
        // The figures are wins, draws, losses, goals scored and goals conceded, in that order. The
        // league's title in the table changes from the placeholder only with this first team, not
        // when the league is created.
        w.addTeam("Слабые", "0,0,2,1,5");
        QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("Команда 2"));
        QCOMPARE(w.edit("Tab_liga")->text(), QStringLiteral("Лига"));
        w.addTeam("Сильные", "2,0,0,6,1");
        QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("Команда 3"));
        // While teams are entered, rows follow entry order with no games or points.
        QCOMPARE(w.row(1), (QStringList{"1", "Слабые", "0", "0", "0", "2", "1", "5", "0"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Сильные", "0", "2", "0", "0", "6", "1", "0"}));
        QCOMPARE(w.row(3), QStringList(9, QString()));
        // The last team triggers the calculation: games are wins + draws + losses, and points are
        // 3 per win and 1 per draw. "1,1,0,3,3" gives 2 games and 4 points, which places the team
        // between 6 and 0.
        w.addTeam("Средние", "1,1,0,3,3");
        // No fourth team is expected, so the field keeps the name just typed instead of offering
        // another number.
        QCOMPARE(w.edit("inf_name")->text(), QStringLiteral("Средние"));
        QCOMPARE(w.row(1), (QStringList{"1", "Сильные", "2", "2", "0", "0", "6", "1", "6"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Средние", "2", "1", "1", "0", "3", "3", "4"}));
        QCOMPARE(w.row(3), (QStringList{"3", "Слабые", "2", "0", "0", "2", "1", "5", "0"}));
        QVERIFY(!w.group("GroupBox1")->isEnabled());
        for (const char* name : {"GroupBox3", "GroupBox4", "GroupBox6", "GroupBox7"})
            QVERIFY2(w.group(name)->isEnabled(), name);
        QVERIFY(!w.group("GroupBox5")->isEnabled());
        for (const char* name : {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"}) {
            // The selectors keep the entry order although the table is now sorted by points. An
            // index in them is therefore a team's number, not its place.
            QCOMPARE(w.items(name), (QStringList{kPrompt, "Слабые", "Сильные", "Средние"}));
            QCOMPARE(w.combo(name)->currentIndex(), 0);
        }
        QCOMPARE(Background(w.group("GroupBox3")), kWindowGreen);
    }

    // In each row the fields before the one named are valid. The later ones are wrong too where
    // there are any left, so a check made out of order would give another message. The bad values
    // also cover a minus, a leading space, a plus and an empty field.
    void teamNumbersAreCheckedInOrder_data() {
        QTest::addColumn<QString>("stats");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("wins")     << "x,y,z,a,b"  << "Некоректный ввод количества побед";
        QTest::newRow("draws")    << "1,-1,z,a,b" << "Некоректный ввод количества ничьих";
        QTest::newRow("losses")   << "1,1, 1,a,b" << "Некоректный ввод количества поражений";
        QTest::newRow("scored")   << "1,1,1,+1,b" << "Некоректный ввод количества забитых мячей";
        QTest::newRow("conceded") << "1,1,1,1,"   << "Некоректный ввод количества пропущеных мячей";
        // clang-format on
    }
    void teamNumbersAreCheckedInOrder() {
        QFETCH(QString, stats);
        QFETCH(QString, message);
        Window w;
        w.createLeague("Лига", 2);
        w.addTeam("Первая", stats);
        QCOMPARE(w.platform.takeMessages(), QStringList{message});
        // Neither the counter nor the selectors may move on a refusal, or the next team would be
        // stored under the wrong number.
        QCOMPARE(int(w.form.league().TeamsAdded), 0);
        QCOMPARE(w.items("box_dom"), QStringList{kPrompt});
    }

    // 99999999999 passes as digits but does not fit an integer, so the conversion fails. Entering
    // the same team again with good figures must then make it the first one, which shows that the
    // failed attempt used up no place.
    void aTeamNumberTooLargeIsRefusedBeforeTheTeamIsCounted() {
        Window w;
        w.createLeague("Лига", 2);
        w.addTeam("Первая", "99999999999,0,0,0,0");
        QCOMPARE(w.platform.errors.size(), 1);
        QCOMPARE(int(w.form.league().TeamsAdded), 0);
        QCOMPARE(w.items("box_dom"), QStringList{kPrompt});
        w.addTeam("Первая", "1,0,0,0,0");
        QCOMPARE(w.items("box_dom"), (QStringList{kPrompt, "Первая"}));
    }

    void aNameWithACommaIsRefused() {
        Window w;
        w.createLeague("Лига", 2);
        // The comma is put in the city, not the name, to show that the check covers more than the
        // team's name.
        w.type("Inf_city", "Москва, центр");
        w.addTeam("Первая");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{"Название, город и страна не должны содержать запятых"});
        QCOMPARE(int(w.form.league().TeamsAdded), 0);
    }

    void textsOutsideTheCodePageCannotBeTyped() {
        Window w;
        w.createLeague("Лига", 2);
        QLineEdit* name = w.edit("inf_name");
        name->clear();
        // Characters are sent one by one as key presses, with key code 0 and the character in the
        // event's text. The three letters must get in and the last sign must be dropped without
        // disturbing them.
        for (const QString& typed :
             {QStringLiteral("Р"), QStringLiteral("о"), QStringLiteral("г"), QStringLiteral("☺")}) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QApplication::sendEvent(name, &press);
        }
        QCOMPARE(name->text(), QStringLiteral("Рог"));
        // Byte 26 would end the file when it is read back.
        name->insert(QString(QChar(26)));
        QCOMPARE(name->text(), QStringLiteral("Рог"));
    }

    void longNamesAreCutToFiftyCharacters() {
        Window w;
        w.createLeague("Лига", 2);
        // 60 letters become 50 in the grid and in the selector alike. Index 1 is the first team,
        // after the prompt.
        w.addTeam(QString(60, u'Я'));
        QCOMPARE(w.cell(1, 1), QString(50, u'Я'));
        QCOMPARE(w.items("box_gos").value(1), QString(50, u'Я'));
    }

    // --- Filter ---------------------------------------------------------------

    void filterButtonsKeepTheirLimits_data() {
        // BitBtn10 sets the limit typed in MaxT, BitBtn11 steps it down and BitBtn6 up. The league
        // holds the limit in one byte, so the field can show 256 while MaxTur is 0, and 300 gives
        // 300 - 256 = 44. An expected 99 is the start-up value and means that the click left the
        // limit alone.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("maxTur");
        // clang-format off
        QTest::newRow("set 256")                << "BitBtn10" << "256"        << "256"        << 0;
        QTest::newRow("set 300")                << "BitBtn10" << "300"        << "300"        << 44;
        QTest::newRow("set -5 keeps")           << "BitBtn10" << "-5"         << "-5"         << 99;
        QTest::newRow("down from 2")            << "BitBtn11" << "2"          << "1"          << 1;
        QTest::newRow("down stops at 1")        << "BitBtn11" << "1"          << "1"          << 99;
        QTest::newRow("up from 255")            << "BitBtn6"  << "255"        << "256"        << 0;
        // 2147483647 is the largest 32-bit integer; one more step would overflow, so the button
        // does nothing and reports no error.
        QTest::newRow("up stops at max")        << "BitBtn6"  << "2147483647" << "2147483647" << 99;
        QTest::newRow("up stops when negative") << "BitBtn6"  << "-1"         << "-1"         << 99;
        // clang-format on
    }
    void filterButtonsKeepTheirLimits() {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, maxTur);
        Window w;
        w.type("MaxT", before);
        w.click(button.toLatin1().constData());
        QCOMPARE(w.edit("MaxT")->text(), after);
        QCOMPARE(int(w.form.league().MaxTur), maxTur);
        QCOMPARE(w.platform.errors, QStringList());
    }

    // The same click does two things separately: -5 leaves the round limit as it was, yet the
    // filter date is still taken. It starts at 0.0, so a value above zero proves that it was set.
    void setTakesTheDateEvenWhenTheRoundIsNegative() {
        Window w;
        w.type("MaxT", "-5");
        w.click("BitBtn10");
        QVERIFY(w.form.league().FilterDate > 0);
    }

    void aRoundLimitThatIsNoNumberShowsTheConversionError() {
        Window w;
        w.type("MaxT", "abc");
        w.click("BitBtn6");
        QCOMPARE(w.platform.errors, QStringList{"'abc' is not a valid integer value"});
        // The conversion error ends the click before the date is taken, unlike the negative round
        // above.
        QCOMPARE(w.form.league().FilterDate, 0.0);
    }

    void theFilterFollowsTheModeAndTheRoundLimit() {
        Window w;
        w.buildLeague({"А", "Б"});
        // А wins 1:0 in round 1 and Б wins 3:0 in round 2. With both counted, each has 3 points
        // and Б leads on goals, 3:1 against 1:3. With the limit at 1 only the first match counts
        // and А leads. mid(1) leaves out the place column.
        w.addResult(1, 2, "1", "1", "0");
        w.addResult(2, 1, "2", "3", "0");
        QCOMPARE(w.row(1).mid(1), (QStringList{"Б", "2", "1", "0", "1", "3", "1", "3"}));
        w.type("MaxT", "1");
        w.click("BitBtn10");
        QCOMPARE(w.row(1).mid(1), (QStringList{"А", "1", "1", "0", "0", "1", "0", "3"}));
        // Choosing "По дате" does not recalculate; the next change of date does.
        QTest::mouseClick(w.get<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QVERIFY(!w.get<QPushButton>("BitBtn6")->isEnabled());
        QVERIFY(!w.get<QPushButton>("BitBtn11")->isEnabled());
        QCOMPARE(w.row(1).mid(1, 2), (QStringList{"А", "1"}));
        auto* time = w.get<QDateTimeEdit>("Time");
        // A day back puts the limit before the matches, entered with today's date, so no games
        // count. Two days on from there is tomorrow, and both count although MaxT still says 1: in
        // date mode the round limit has no effect.
        time->setDateTime(time->dateTime().addDays(-1));  // as the user's change
        QCOMPARE(w.cell(1, 2), QStringLiteral("0"));
        time->setDateTime(time->dateTime().addDays(2));
        QCOMPARE(w.cell(1, 2), QStringLiteral("2"));
    }

    // Escape is pressed in the league's name field, to show that the step does not depend on MaxT
    // having the focus. 99 becomes 98 once; after the switch to date mode the same key leaves 98.
    void escapeStepsTheRoundDownOnlyInRoundMode() {
        Window w;
        w.form.show();
        // Focus and key handling need an active window, so the test waits for it instead of
        // relying on show() alone.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.edit("Inf_Liga")->setFocus();
        QTest::keyClick(w.edit("Inf_Liga"), Qt::Key_Escape);
        QCOMPARE(w.edit("MaxT")->text(), QStringLiteral("98"));
        QTest::mouseClick(w.get<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QTest::keyClick(w.edit("Inf_Liga"), Qt::Key_Escape);
        QCOMPARE(w.edit("MaxT")->text(), QStringLiteral("98"));
    }

    // --- Focus cycle -------------------------------------------------------------

    void tabCirclesInsideEachInputGroup_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("button");
        // clang-format off
        QTest::newRow("teams")    << "inf_name"   << "inf_Lostball" << "BitBtn2";
        QTest::newRow("results")  << "date_match" << "TechResult"   << "BitBtn3";
        QTest::newRow("fixtures") << "date_kal"   << "kal_gos"      << "BitBtn4";
        // clang-format on
    }
    void tabCirclesInsideEachInputGroup() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, button);
        Window w;
        // There is no league here, so the groups are enabled by hand; a disabled field cannot take
        // the focus and the cycle would break.
        for (const char* name :
             {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"})
            w.group(name)->setEnabled(true);
        w.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QWidget* firstField = w.get(first.toLatin1().constData());
        QWidget* lastField = w.get(last.toLatin1().constData());
        QWidget* theButton = w.get(button.toLatin1().constData());
        auto* pages = w.get<QTabWidget>("PageControl1");
        // A field on a page that is not in front cannot take the focus, so the page holding the
        // group is turned up first.
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(firstField)) pages->setCurrentIndex(i);
        // Straight into the last field, as with the mouse.
        lastField->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), theButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), firstField);
        // The number of stops between the first and last field differs by group, so the walk goes
        // on until it arrives. The limit of 20 turns a broken cycle into a failed comparison below
        // instead of an endless loop.
        for (int i = 0; i < 20 && QApplication::focusWidget() != lastField; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lastField);
        // The way to the button is tried again because the last field has now been reached by
        // keyboard, not by a direct focus as before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), theButton);
    }

    void standardButtonsSpeakRussian() {
        QVERIFY(InstallRussianTranslation(*QCoreApplication::instance()));
        // Qt looks up the texts of standard buttons under the context QPlatformTheme, with the
        // ampersand as part of the source text. Another context or "Yes" without it would find no
        // translation.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Нет"));
    }

    // --- Menu ----------------------------------------------------------------------

    void helpOpensTheFileBesideTheProgramFromAnyFolder() {
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. It is changed before the window is
        // built and put back before the comparison, since a failing QCOMPARE returns at once and
        // would leave the later tests in a deleted folder.
        QDir::setCurrent(elsewhere.path());
        Window w;
        w.get<QAction>("N15")->trigger();
        QDir::setCurrent(before);
        QCOMPARE(w.platform.opened,
                 QStringList{QCoreApplication::applicationDirPath() + "/help.chm"});
    }

    // The expected text is matched as an ending, so one column serves both the messages and the
    // help file, whose full path depends on where the program lies.
    void menuShortcutsWorkWhileAnEditHasTheFocus_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << texts::kCreateTable;
        QTest::newRow("Ctrl+K") << QKeySequence("Ctrl+K") << texts::kCreateCalendar;
        QTest::newRow("Ctrl+M") << QKeySequence("Ctrl+M") << texts::kNoLeague;
        QTest::newRow("Ctrl+T") << QKeySequence("Ctrl+T") << texts::kNoLeague;
        QTest::newRow("F1") << QKeySequence("F1") << "help.chm";
    }
    void menuShortcutsWorkWhileAnEditHasTheFocus() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, expected);
        Window w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QLineEdit* edit = w.edit("Inf_Liga");
        edit->setFocus();
        // Some platforms use Ctrl+K in a line edit to delete from the cursor to the end. From
        // position 0 that would wipe the whole text, so the last comparison would show that the
        // field had taken the key.
        edit->setCursorPosition(0);
        const QString text = edit->text();
        QTest::keySequence(edit, keys);
        // A shortcut either shows a message or opens a file. Joining both lists and asking for
        // exactly one entry catches a key that did nothing as well as one that acted twice.
        const QStringList seen = w.platform.takeMessages() + w.platform.opened;
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen[0].endsWith(expected), qPrintable(seen[0]));
        QCOMPARE(edit->text(), text);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the class it describes.
TABLOVED_GUI_TEST_MAIN(LeagueBuilding)
#include "tst_leaguebuilding.moc"
