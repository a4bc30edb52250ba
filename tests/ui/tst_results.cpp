// SPDX-License-Identifier: GPL-3.0-or-later
// Recording results, building the calendar and taking fixtures over into the
// result entry.

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include "league/DateValue.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

// Entry 0 of the calendar list. The fixtures follow from entry 1, so each expected list of
// captions below begins with it.
const QString kPromptFixture = QStringLiteral("Список игр в календаре");
// The result entry and the fixture entry share this text, but not for the same cases. For two
// equal teams the result entry has its own message, while the fixture entry answers with this one.
const QString kImpossible = QStringLiteral("Данный матч не возможен");

// Counts the occupied slots, not the list entries, so a test can tell a result that was stored
// from one that was merely captioned.
int UsedResults(const League& league) {
    return UsedSlots(league.Results);
}

}  // namespace

// Qt Test runs each private slot as a test of its own and feeds it the rows of the slot with the
// same name plus _data. Each test opens its own Window and builds its league there, so they don't
// depend on one another's order; they share only the temporary directory. The usual course is to
// fill the entry through the Window helpers, then compare three things: what the platform recorded
// as messages and errors, the slots of the league, and the lists and grid on screen.
class Results : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A league of three, its table saved so that a calendar can be started.
    void buildSavedLeague(Window& w) {
        // The order given here fixes the numbers used throughout: Альфа is 1, Бета 2, Гамма 3.
        // They serve both as indexes in the team boxes, where 0 is the prompt, and as the dom and
        // gos stored in a match.
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.saveTable(dir_.filePath(QStringLiteral("league.ftb")));
        // Drops what building and saving left in the platform's record, so that a test which
        // counts messages sees its own alone.
        w.platform.clear();
    }
    // Saving has to come first: without a saved table the calendar button answers with a message
    // and the fixture group stays disabled.
    void buildWithCalendar(Window& w) {
        buildSavedLeague(w);
        w.newCalendar();
        w.platform.clear();
    }

private slots:
    // When this check fails Qt Test runs none of the tests, which would otherwise fail one by one
    // on saving the table.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // --- Recording a result -----------------------------------------------------

    void resultEntryChecksRunInOrder_data() {
        // Both team columns are indexes in the boxes: 0 is the prompt, -1 no selection at all, and
        // 1 to 3 are teams. A row with several faults shows which check comes first, since a
        // single message is expected.
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("goalsHome");
        QTest::addColumn<QString>("goalsAway");
        QTest::addColumn<QString>("message");
        const QString self = QStringLiteral("Команда не может играть сама с собой.");
        const QString badRound = QStringLiteral("Некоректный ввод тура");
        const QString badGoals = QStringLiteral("Некоректный ввод забитых мячей");
        // clang-format off
        QTest::newRow("both prompts, before the round")  << 0  << 0  << "x"  << "x"   << "x"  << self;
        QTest::newRow("same team")                       << 2  << 2  << "1"  << "0"   << "0"  << self;
        // The round and the goals are wrong here as well, yet the message is about the teams: they
        // are checked before any of the numbers.
        QTest::newRow("home prompt")                     << 0  << 2  << "x"  << "x"   << "x"  << kImpossible;
        QTest::newRow("away prompt")                     << 1  << 0  << "1"  << "0"   << "0"  << kImpossible;
        QTest::newRow("home without selection")          << -1 << 2  << "1"  << "0"   << "0"  << kImpossible;
        QTest::newRow("away without selection")          << 1  << -1 << "1"  << "0"   << "0"  << kImpossible;
        // The indexes -1 and 0 differ, but the answer is the one for equal teams. No selection
        // therefore counts the same as the prompt in that check, which runs before the one for an
        // impossible match.
        QTest::newRow("no selection against the prompt") << -1 << 0  << "1"  << "0"   << "0"  << self;
        // The round must consist of digits and be above zero. "00" passes as digits and fails as a
        // value, while "+1" fails for its sign although it would convert to 1.
        QTest::newRow("round 0")                         << 1  << 2  << "0"  << "0"   << "0"  << badRound;
        QTest::newRow("round 00")                        << 1  << 2  << "00" << "0"   << "0"  << badRound;
        QTest::newRow("round 1a")                        << 1  << 2  << "1a" << "0"   << "0"  << badRound;
        QTest::newRow("round -1")                        << 1  << 2  << "-1" << "0"   << "0"  << badRound;
        QTest::newRow("round +1")                        << 1  << 2  << "+1" << "0"   << "0"  << badRound;
        QTest::newRow("round empty")                     << 1  << 2  << ""   << "0"   << "0"  << badRound;
        // Round and goals are both wrong, and the round is reported.
        QTest::newRow("round before goals")              << 1  << 2  << "0"  << "x"   << "x"  << badRound;
        // Goals need digits too, but zero is allowed, as the "0" beside each bad value shows. A
        // leading blank is enough to refuse " 1".
        QTest::newRow("home goals a word")               << 1  << 2  << "1"  << "два" << "0"  << badGoals;
        QTest::newRow("home goals empty")                << 1  << 2  << "1"  << ""    << "0"  << badGoals;
        QTest::newRow("away goals negative")             << 1  << 2  << "1"  << "0"   << "-1" << badGoals;
        QTest::newRow("away goals with a blank")         << 1  << 2  << "1"  << "0"   << " 1" << badGoals;
        // clang-format on
    }
    void resultEntryChecksRunInOrder() {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, tur);
        QFETCH(QString, goalsHome);
        QFETCH(QString, goalsAway);
        QFETCH(QString, message);
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        // Taken after the league is built and before the entry, so the comparison at the end shows
        // that a refused result leaves the standings untouched.
        const QStringList grid = w.cells();
        w.addResult(home, away, tur, goalsHome, goalsAway);
        // Exactly one message: the first failed check ends the entry, and the later ones add
        // nothing.
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, message);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Yes);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(UsedResults(w.form.league()), 0);
        QCOMPARE(w.items("box_match"), QStringList{"Выбирете матч"});
        QCOMPARE(w.cells(), grid);
        // The fields keep what was typed.
        QCOMPARE(w.edit("tur_match")->text(), tur);
    }

    void aResultIsStoredCaptionedAndCounted() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(2, 3, "4", "2", "1");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        // Slots count from 1, so the first result recorded in a new league is found here.
        const TMatch& match = w.form.league().Results[1];
        QCOMPARE(int(match.dom), 2);
        QCOMPARE(int(match.gos), 3);
        QCOMPARE(int(match.goals_dom), 2);
        QCOMPARE(int(match.goals_gos), 1);
        QCOMPARE(int(match.tur), 4);
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч", "Бета - Гамма 2 - 1"}));
        // The columns are place, team, played, won, drawn, lost, goals for, goals against and
        // points. The 2:1 gives Бета one win and 3 points.
        QCOMPARE(w.row(1), (QStringList{"1", "Бета", "1", "1", "0", "0", "2", "1", "3"}));
        // Гамма has the same match seen from the other side, goals 1 and 2. Альфа, with no match
        // and no goals, stands between them in row 2.
        QCOMPARE(w.row(3), (QStringList{"3", "Гамма", "1", "0", "0", "1", "1", "2", "0"}));
        QCOMPARE(w.edit("ball_dom")->text(), QStringLiteral("2"));
    }

    // A walkover chosen in the entry: stored with the score it counts as, the
    // goals typed unread, captioned by its mark and counted by it (the default
    // regulations: the 3:0 in the goals). Then the choice is back on «Обычный».
    void aTechnicalResultIsStoredCaptionedAndCountedByItsMark_data() {
        // The choice is the index in the TechResult box. The test also compares it with the
        // numeric value of the stored mark, so the entries of the box and the values of TechMark
        // must keep the same order: 1, 2 and 3, with 0 for an ordinary result.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("third");
        // clang-format off
        QTest::newRow("+:−") << 1 << "Бета - Гамма +:−" << QStringList{"1", "Бета", "1", "1", "0", "0", "3", "0", "3"} << QStringList{"3", "Гамма", "1", "0", "0", "1", "0", "3", "0"};
        // The away side wins, so Гамма leads with 3:0 and 3 points although it is named second in
        // the caption.
        QTest::newRow("−:+") << 2 << "Бета - Гамма −:+" << QStringList{"1", "Гамма", "1", "1", "0", "0", "3", "0", "3"} << QStringList{"3", "Бета", "1", "0", "0", "1", "0", "3", "0"};
        // Both lose 0:3 and earn nothing: Альфа, not having played, is first.
        QTest::newRow("−:−") << 3 << "Бета - Гамма −:−" << QStringList{"1", "Альфа", "0", "0", "0", "0", "0", "0", "0"} << QStringList{"3", "Гамма", "1", "0", "0", "1", "0", "3", "0"};
        // clang-format on
    }
    void aTechnicalResultIsStoredCaptionedAndCountedByItsMark() {
        QFETCH(int, choice);
        QFETCH(QString, caption);
        QFETCH(QStringList, first);
        QFETCH(QStringList, third);
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        QCOMPARE(w.combo("TechResult")->currentText(), QStringLiteral("Обычный"));
        // The mark has to be chosen before the entry is made. With it the goals "x" and "" pass,
        // while the same input without a mark is refused in anOrdinaryResultStillNeedsItsGoals.
        w.combo("TechResult")->setCurrentIndex(choice);
        w.addResult(2, 3, "4", "x", "");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const TMatch& match = w.form.league().Results[1];
        // The expected goals come from the stored mark itself, so this checks that the slot agrees
        // with TechScore. The rows of the table below check the actual figures.
        const StoredScore counted = TechScore(match.tech);
        QCOMPARE(static_cast<int>(match.tech), choice);
        QCOMPARE((QList<int>{match.goals_dom, match.goals_gos}),
                 (QList<int>{counted.dom, counted.gos}));
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч", caption}));
        QCOMPARE(w.row(1), first);
        QCOMPARE(w.row(3), third);
        // Were the mark to stay chosen, the next ordinary result would be entered as a walkover
        // with its typed goals ignored.
        QCOMPARE(w.combo("TechResult")->currentIndex(), 0);
        // One undo step takes it away whole.
        w.trigger("actUndo");
        // Slot and caption have to go together in that one step; a caption left behind would stand
        // for a result that no longer exists.
        QCOMPARE(UsedResults(w.form.league()), 0);
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч"}));
    }

    // A secretary entering a round by keyboard: Tab goes through the fields,
    // the walkover mark after the goals, then «Ввести», then back to the date;
    // the arrow keys choose the teams and the mark.
    void aWalkoverIsEnteredWithTheKeyboardAlone() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.form.show();
        // Keys are sent to the application's focus widget, and there is none until the window is
        // active. Without this wait the first key click would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        auto* pages = w.get<QTabWidget>("PageControl1");
        // The entry fields must be on the visible page, because a widget on a hidden page doesn't
        // get the keyboard focus.
        pages->setCurrentIndex(pages->indexOf(w.get("TabSheet1")));
        w.get("date_match")->setFocus(Qt::TabFocusReason);
        // Tab in the date goes through its day, month and year first.
        const auto press = [](Qt::Key key) {
            // Repeats the key until the focus leaves the widget and returns the name of the one
            // reached. The limit of 4 covers the three parts of the date; if the focus is stuck,
            // the loop ends, the old name is returned and the comparison of the visited fields
            // fails.
            QWidget* before = QApplication::focusWidget();
            for (int i = 0; i < 4 && QApplication::focusWidget() == before; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget()->objectName();
        };
        QStringList visited{QApplication::focusWidget()->objectName()};
        visited << press(Qt::Key_Tab);  // the round
        QTest::keyClicks(QApplication::focusWidget(), "2");
        visited << press(Qt::Key_Tab);  // the home team
        // Each Down moves one entry on from the prompt: one press selects Альфа here, two presses
        // select Бета in the away box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        visited << press(Qt::Key_Tab);  // the away team
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        visited << press(Qt::Key_Tab) << press(Qt::Key_Tab);  // the goals
        visited << press(Qt::Key_Tab);                        // the mark
        // One entry down from the ordinary result is the home win. Both goal fields were passed
        // without typing, which the mark permits.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        visited << press(Qt::Key_Tab);  // «Ввести»
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << press(Qt::Key_Tab);
        // Compared only after the whole walk, so a failure shows the complete path of the focus.
        // The last name proves that the entry left the focus where one Tab leads back to the date,
        // ready for the next match.
        QCOMPARE(visited, (QStringList{"date_match", "tur_match", "box_dom", "box_gos", "ball_dom",
                                       "ball_gos", "TechResult", "BitBtn3", "date_match"}));
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч", "Альфа - Бета +:−"}));
        QCOMPARE(w.form.league().Results[1].tech, TechMark::HomeWin);
        QCOMPARE(int(w.form.league().Results[1].tur), 2);
    }

    // The counterpart to the walkover test: same teams, round and goals, but the box stays on its
    // first entry, so the goals are read and refused.
    void anOrdinaryResultStillNeedsItsGoals() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(2, 3, "4", "x", "");
        QCOMPARE(w.platform.takeMessages(), QStringList{"Некоректный ввод забитых мячей"});
        QCOMPARE(UsedResults(w.form.league()), 0);
    }

    // Round and goals are stored in one byte each, so a larger number wraps: 300 - 256 = 44, and
    // 256 becomes 0. The check for round zero looks at the number before it is shortened, which is
    // why "256" is accepted and yet stored as 0.
    void numbersKeepTheirLowEightBits_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("goalsHome");
        QTest::addColumn<QString>("goalsAway");
        QTest::addColumn<int>("storedTur");
        QTest::addColumn<int>("storedHome");
        QTest::addColumn<int>("storedAway");
        QTest::addColumn<QString>("captionAsTyped");
        QTest::addColumn<QString>("captionRebuilt");
        // clang-format off
        QTest::newRow("round 256")    << "256" << "1"   << "0" << 0 << 1  << 0 << "1 - 0"   << "1 - 0";
        // Nothing wraps here. The row shows that the new caption is made from the typed text, "02
        // - 1", and the rebuilt one from the stored number, "2 - 1".
        QTest::newRow("leading zero") << "1"   << "02"  << "1" << 1 << 2  << 1 << "02 - 1"  << "2 - 1";
        QTest::newRow("300 goals")    << "1"   << "300" << "0" << 1 << 44 << 0 << "300 - 0" << "44 - 0";
        // clang-format on
    }
    void numbersKeepTheirLowEightBits() {
        QFETCH(QString, tur);
        QFETCH(QString, goalsHome);
        QFETCH(QString, goalsAway);
        QFETCH(int, storedTur);
        QFETCH(int, storedHome);
        QFETCH(int, storedAway);
        QFETCH(QString, captionAsTyped);
        QFETCH(QString, captionRebuilt);
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(1, 2, tur, goalsHome, goalsAway);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const TMatch& match = w.form.league().Results[1];
        QCOMPARE(int(match.tur), storedTur);
        QCOMPARE(int(match.goals_dom), storedHome);
        QCOMPARE(int(match.goals_gos), storedAway);
        QCOMPARE(w.items("box_match").value(1), "Альфа - Бета " + captionAsTyped);

        // Saving a team rebuilds the list from the stored results.
        w.choose("Ed_team", 3);
        // The click saves the team selected in the line above. The score in the caption may change
        // here from what was typed to what is stored.
        w.click("BitBtn7");
        QCOMPARE(w.items("box_match").value(1), "Альфа - Бета " + captionRebuilt);
    }

    // These values are all digits, so they pass the check for digits, but they exceed 2147483647,
    // the largest 32-bit integer. The conversion then fails, and the text arrives among the
    // platform's errors instead of its messages.
    void numbersTooLargeForAnIntegerStopWithTheConversionError_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("goalsHome");
        QTest::addColumn<QString>("goalsAway");
        QTest::addColumn<QString>("error");
        const QString big = QStringLiteral("99999999999");
        const QString error = QStringLiteral("'99999999999' is not a valid integer value");
        // clang-format off
        QTest::newRow("round")      << big << "1" << "0" << error;
        QTest::newRow("home goals") << "1" << big << "0" << error;
        QTest::newRow("away goals") << "1" << "0" << big << error;
        // clang-format on
    }
    void numbersTooLargeForAnIntegerStopWithTheConversionError() {
        QFETCH(QString, tur);
        QFETCH(QString, goalsHome);
        QFETCH(QString, goalsAway);
        QFETCH(QString, error);
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(1, 2, tur, goalsHome, goalsAway);
        QCOMPARE(w.platform.errors, QStringList{error});
        // The failure must come before anything is stored, whichever of the three numbers causes
        // it. The list then still holds its prompt alone.
        QCOMPARE(UsedResults(w.form.league()), 0);
        QCOMPARE(w.items("box_match").size(), 1);
    }

    void aPairIsPlayedOnceButTheReturnMatchIsAnother() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.addResult(1, 2, "1", "1", "0");
        // Date, round and goals all differ in the second entry, and it is refused even so: a match
        // is identified by its home and away team alone. Swapping the teams makes it a different
        // match.
        w.get<QDateTimeEdit>("date_match")->setDate(QDate(2031, 1, 1));
        w.addResult(1, 2, "7", "3", "3");
        QCOMPARE(w.platform.takeMessages(), QStringList{"Данный матч уже сыгран"});
        QCOMPARE(UsedResults(w.form.league()), 1);
        w.addResult(2, 1, "7", "3", "3");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(UsedResults(w.form.league()), 2);
        QCOMPARE(w.items("box_match"),
                 (QStringList{"Выбирете матч", "Альфа - Бета 1 - 0", "Бета - Альфа 3 - 3"}));
    }

    void theResultCarriesTheFullDateAndTimeOfThePicker() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        const QDateTime when(QDate(2024, 3, 5), QTime(18, 30, 15));
        w.get<QDateTimeEdit>("date_match")->setDateTime(when);
        w.addResult(1, 2, "1", "1", "0");
        // Checked in both directions: the stored value equals the converted picker value, and
        // converting it back gives the same moment down to the 15 seconds.
        QCOMPARE(w.form.league().Results[1].date, ToDateValue(when));
        QCOMPARE(FromDateValue(w.form.league().Results[1].date), when);
    }

    // The pickers show no time, so they hold none: a result or fixture typed
    // in the window carries today's date at 00:00, never the time the
    // program was started at, which the pages would show as a kick-off time.
    void whatIsTypedInTheWindowCarriesItsDayAlone() {
        Window w;
        for (const char* picker : {"date_match", "date_kal", "Ed_date"})
            QCOMPARE(w.get<QDateTimeEdit>(picker)->time(), QTime(0, 0));
        // Read from the picker and not from the clock, so a midnight passing during the test can't
        // make the two days differ.
        const QDate today = w.get<QDateTimeEdit>("date_match")->date();
        buildWithCalendar(w);
        w.addResult(1, 2, "1", "1", "0");
        w.addFixture(2, 3, "2");
        for (const TMatch& match : {w.form.league().Results[1], w.form.league().Calendar[1]})
            QCOMPARE(FromDateValue(match.date), QDateTime(today, QTime(0, 0)));
    }

    // A fixture's kick-off time goes with it into its result, and no further.
    void aFixturesTimeIsItsResultsAlone() {
        Window w;
        buildWithCalendar(w);
        w.get<QDateTimeEdit>("date_kal")->setDateTime(QDateTime(QDate(2025, 4, 12), QTime(19, 45)));
        w.addFixture(3, 1, "6");
        // The click takes teams, round, date and time over from the fixture. The goals are typed
        // afterwards because a fixture has none to offer.
        w.clickFixture(1);
        w.type("ball_dom", "4");
        w.type("ball_gos", "2");
        w.click("BitBtn3");
        // Nothing sets the date between the two entries. The second result therefore shows what
        // the first left in the picker: the day of the fixture, with the time back at 00:00.
        w.addResult(2, 3, "6", "0", "0");
        const League& league = w.form.league();
        QCOMPARE(TimeOfDateValue(league.Results[1].date), QTime(19, 45));
        QCOMPARE(DayOfDateValue(league.Results[2].date), QDate(2025, 4, 12));
        QCOMPARE(TimeOfDateValue(league.Results[2].date), QTime(0, 0));
    }

    void withEverySlotInUseNothingIsStoredAndNothingSaid() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        League& league = w.form.league();
        // Fills all slots but the last by writing to the league directly, since the entry would
        // refuse the repeated pair 1 against 2. The values in braces are home, away, their goals,
        // the date and the round.
        for (int k = 1; k < MaxMatches; ++k) league.Results[k] = TMatch{1, 2, 1, 0, 1.0, 1};
        // The last free slot through the window, so the grid shows every result.
        w.addResult(2, 1, "1", "0", "1");
        QCOMPARE(UsedResults(league), MaxMatches);
        const QStringList grid = w.cells();
        const QStringList captions = w.items("box_match");
        const MatchSlots results = league.Results;

        // The pair 3 against 1 is new and its numbers are valid, so the lack of a free slot is the
        // one thing that can stop it. The entry then ends without a message.
        w.addResult(3, 1, "1", "5", "0");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(league.Results == results);
        QCOMPARE(w.items("box_match"), captions);
        QCOMPARE(w.cells(), grid);
    }

    // --- The calendar -----------------------------------------------------------

    void aNewCalendarNeedsASavedTable() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        // The table has not been saved in this test, so the button gives its message and starts
        // nothing.
        w.click("BitBtn5");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kSaveTableFirst});
        QVERIFY(!w.group("GroupBox5")->isEnabled());
    }

    void aNewCalendarIsAskedForEveryTime() {
        Window w;
        buildSavedLeague(w);
        // A name is put in by hand so that the check for an empty one at the end proves that
        // starting a calendar clears it.
        w.form.league().CalendarFile = dir_.filePath(QStringLiteral("old.fkl"));
        for (int time = 1; time <= 2; ++time) {
            // The answer must be set before the click that brings up the question. The second pass
            // meets a calendar that is already started but empty, and the question has to come all
            // the same.
            const QString asked = w.answerDrop(Window::Drop::Calendar, true);
            w.click("BitBtn5");
            QCOMPARE(w.platform.messages.size(), 1);
            QCOMPARE(w.platform.messages[0].text, asked);
            w.platform.clear();
        }
        QVERIFY(w.group("GroupBox5")->isEnabled());
        QCOMPARE(w.group("GroupBox5")->palette().color(QPalette::Window), QColor(192, 220, 192));
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
        QVERIFY(w.form.league().CalendarFile.isEmpty());
        QCOMPARE(w.platform.unscripted, QStringList());
    }

    void answeringNoKeepsTheCalendar() {
        Window w;
        buildWithCalendar(w);
        w.addFixture(1, 2, "1");
        // Set directly, without a file being written. Answering no has to keep this name along
        // with the slots and the list.
        w.form.league().CalendarFile = dir_.filePath(QStringLiteral("kept.fkl"));
        const MatchSlots calendar = w.form.league().Calendar;
        const QString asked = w.answerDrop(Window::Drop::Calendar, false);
        w.click("BitBtn5");
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QVERIFY(w.form.league().Calendar == calendar);
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Альфа - Бета 1 тур"}));
        QCOMPARE(w.form.league().CalendarFile, dir_.filePath(QStringLiteral("kept.fkl")));
    }

    void answeringYesEmptiesTheCalendar() {
        Window w;
        buildWithCalendar(w);
        w.addFixture(1, 2, "1");
        w.addFixture(2, 3, "2");
        w.form.league().CalendarFile = dir_.filePath(QStringLiteral("gone.fkl"));
        w.newCalendar();
        // Slots, list and file name must be emptied together. A name left over would tie the new
        // calendar to the file of the old one.
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
        QVERIFY(w.form.league().CalendarFile.isEmpty());
        QVERIFY(w.group("GroupBox5")->isEnabled());
        // The next fixture takes the first slot and the first entry again.
        w.addFixture(3, 1, "5");
        QCOMPARE(int(w.form.league().Calendar[1].dom), 3);
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Гамма - Альфа 5 тур"}));
    }

    void fixtureEntryChecksTheTeams_data() {
        // The same indexes as in the result entry, but one message for every row. Two equal teams
        // are called an impossible match here, where the result entry says that a team can't play
        // itself.
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::newRow("both prompts") << 0 << 0;
        QTest::newRow("home prompt") << 0 << 1;
        QTest::newRow("away prompt") << 1 << 0;
        QTest::newRow("same team") << 3 << 3;
        QTest::newRow("home without selection") << -1 << 2;
        QTest::newRow("away without selection") << 2 << -1;
        QTest::newRow("neither selected") << -1 << -1;
    }
    void fixtureEntryChecksTheTeams() {
        QFETCH(int, home);
        QFETCH(int, away);
        Window w;
        buildWithCalendar(w);
        w.addFixture(home, away, "1");
        QCOMPARE(w.platform.takeMessages(), QStringList{kImpossible});
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
    }

    void aFixtureIsEnteredOnceButTheReturnFixtureIsAnother() {
        Window w;
        buildWithCalendar(w);
        w.addFixture(1, 2, "1");
        // A different round does not make it a different fixture. As with results, the ordered
        // pair of teams decides, so 2 against 1 is accepted below.
        w.addFixture(1, 2, "9");
        QCOMPARE(w.platform.takeMessages(), QStringList{"Данный матч уже внесён в календарь"});
        w.addFixture(2, 1, "9");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.calendarItems(),
                 (QStringList{kPromptFixture, "Альфа - Бета 1 тур", "Бета - Альфа 9 тур"}));
        // Fixtures do not count in the standings.
        QCOMPARE(w.cell(1, 2), QStringLiteral("0"));
    }

    // The result entry refuses 0, -1 and +7 as rounds; a fixture accepts whatever converts to an
    // integer. The low eight bits are kept: -1 becomes 255, and 300 becomes 300 - 256 = 44.
    void theFixtureRoundIsConvertedWithoutADigitCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-1") << "-1" << 255;
        QTest::newRow("300") << "300" << 44;
        QTest::newRow("+7") << "+7" << 7;
    }
    void theFixtureRoundIsConvertedWithoutADigitCheck() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        Window w;
        buildWithCalendar(w);
        const QDateTime when(QDate(2025, 8, 9), QTime(17, 0));
        w.get<QDateTimeEdit>("date_kal")->setDateTime(when);
        w.addFixture(2, 3, typed);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const TMatch& fixture = w.form.league().Calendar[1];
        QCOMPARE(int(fixture.tur), stored);
        QCOMPARE(int(fixture.dom), 2);
        QCOMPARE(int(fixture.gos), 3);
        QCOMPARE(int(fixture.goals_dom), 0);
        QCOMPARE(int(fixture.goals_gos), 0);
        QCOMPARE(FromDateValue(fixture.date), when);
        // Unlike the caption of a new result, this one shows the stored number from the start, so
        // typing "-1" gives "255 тур".
        QCOMPARE(w.calendarItems(),
                 (QStringList{kPromptFixture, QStringLiteral("Бета - Гамма %1 тур").arg(stored)}));
    }

    void aFixtureRoundThatIsNoNumberAddsNothing() {
        Window w;
        buildWithCalendar(w);
        w.addFixture(1, 2, "abc");
        // With no check for digits ahead of it, the conversion itself fails, and the text is
        // recorded as an error and not as a message.
        QCOMPARE(w.platform.errors, QStringList{"'abc' is not a valid integer value"});
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
        // The slot stayed free: the next fixture takes it and entry 1.
        w.addFixture(1, 2, "2");
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Альфа - Бета 2 тур"}));
    }

    void aFullCalendarTakesNothingAndSaysNothing() {
        Window w;
        buildWithCalendar(w);
        League& league = w.form.league();
        // The loop includes MaxMatches, so no slot is left free. Writing to the slots directly
        // gets round the refusal of repeated pairs.
        for (int k = 1; k <= MaxMatches; ++k) league.Calendar[k] = TMatch{1, 2, 0, 0, 1.0, 1};
        const MatchSlots calendar = league.Calendar;
        const QStringList captions = w.calendarItems();
        w.addFixture(2, 3, "1");
        // The round "abc" would cause a conversion error if it were read. That none is recorded
        // shows that the free slot is looked for before the round is converted.
        w.addFixture(3, 1, "abc");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(league.Calendar == calendar);
        QCOMPARE(w.calendarItems(), captions);
    }

    void clickingAFixtureFillsTheResultEntry() {
        Window w;
        buildWithCalendar(w);
        const QDateTime when(QDate(2025, 4, 12), QTime(19, 45));
        w.get<QDateTimeEdit>("date_kal")->setDateTime(when);
        w.addFixture(3, 1, "6");
        // Typed before the click to show that taking a fixture over leaves the goals alone.
        w.type("ball_dom", "4");
        w.type("ball_gos", "2");
        w.clickFixture(1);
        QCOMPARE(w.combo("box_dom")->currentIndex(), 3);
        QCOMPARE(w.combo("box_gos")->currentIndex(), 1);
        QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("6"));
        QCOMPARE(w.get<QDateTimeEdit>("date_match")->dateTime(), when);
        QCOMPARE(w.edit("ball_dom")->text(), QStringLiteral("4"));
        QCOMPARE(w.edit("ball_gos")->text(), QStringLiteral("2"));
        // Nothing is recorded until "Ввести".
        QCOMPARE(UsedResults(w.form.league()), 0);
        w.click("BitBtn3");
        const TMatch& match = w.form.league().Results[1];
        // One comparison covers the whole slot: teams 3 and 1 and the round 6 from the fixture,
        // the goals 4 and 2 as typed, and the date with its kick-off time.
        QCOMPARE(match, (TMatch{3, 1, 4, 2, ToDateValue(when), 6}));
        QCOMPARE(w.items("box_match").value(1), QStringLiteral("Гамма - Альфа 4 - 2"));
        // The fixture stays in the calendar.
        QCOMPARE(UsedSlots(w.form.league().Calendar), 1);
    }

    void clickingThePromptOfTheCalendarChangesNothing() {
        Window w;
        buildWithCalendar(w);
        w.addFixture(3, 1, "6");
        // Teams, round and date are set or read before the click. The teams and the round differ
        // from those of the fixture, 3 against 1 in round 6, so loading it by mistake would show.
        w.combo("box_dom")->setCurrentIndex(1);
        w.combo("box_gos")->setCurrentIndex(2);
        w.type("tur_match", "2");
        const QDateTime date = w.get<QDateTimeEdit>("date_match")->dateTime();
        w.clickFixture(0);
        QCOMPARE(w.combo("box_dom")->currentIndex(), 1);
        QCOMPARE(w.combo("box_gos")->currentIndex(), 2);
        QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("2"));
        QCOMPARE(w.get<QDateTimeEdit>("date_match")->dateTime(), date);
        QCOMPARE(w.platform.takeMessages(), QStringList());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included below, after the class.
TABLOVED_GUI_TEST_MAIN(Results)
#include "tst_results.moc"
