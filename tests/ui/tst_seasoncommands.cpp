// SPDX-License-Identifier: GPL-3.0-or-later
// The commands for the season as it really runs, through the real window:
// changing and removing fixtures and results, moving a round, the calendar
// written as an iCalendar file and fixtures imported from CSV.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "support/FileTestSupport.h"
#include "support/LeagueInvariants.h"
#include "support/ProgramTexts.h"
#include "support/TestLeagues.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

using texts::kNoLeague;

// Looks a control up by type and object name together, anywhere below the dialog. A wrong name or
// a wrong T stops the whole test program through qFatal, so callers use the result without a null
// check.
template <typename T>
T* Field(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Answers the next modal dialog when it opens: `fill` sets its fields, then
// the Ok or Cancel button of its button box `buttons` is pressed. The
// returned count tells how many dialogs were seen once the command ran.
struct DialogAnswer {
    // Stays 0 when no modal dialog was open at the moment the timer fired, which is how the tests
    // prove that a command refused before opening its dialog. The timer is single-shot, so the
    // count cannot pass 1.
    int seen = 0;
};
// Has to be called before the command that opens the dialog, because a modal dialog keeps the
// command from returning. The zero timer then fires inside the dialog's own event loop. The count
// is shared between the caller and the timer, as either may be the last to hold it.
std::shared_ptr<DialogAnswer> AnswerNextDialog(Window& w, const char* buttons,
                                               std::function<void(QDialog*)> fill, bool accept) {
    auto answer = std::make_shared<DialogAnswer>();
    // The form is the timer's context object, so a pending answer is dropped if the window is
    // destroyed first. `buttons` is kept as a bare pointer and must outlive the timer; the callers
    // pass string literals.
    QTimer::singleShot(0, &w.form, [answer, buttons, fill, accept]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++answer->seen;
        if (fill) fill(dialog);
        auto* box = Field<QDialogButtonBox>(dialog, buttons);
        // A click on a disabled Ok does nothing and leaves the dialog open. Tests that expect Ok
        // to be off still come through here with accept set to true.
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // Without this a dialog whose button did not close it would keep the command waiting and
        // hang the test. Rejecting it lets the command return as if cancelled, and `seen` is still
        // 1.
        if (dialog->isVisible()) dialog->reject();
    });
    return answer;
}

// Runs a menu command that opens a dialog, answered as above.
int RunDialogCommand(Window& w, const char* action, const char* buttons,
                     std::function<void(QDialog*)> fill, bool accept) {
    // The answer is queued first, then the command runs and comes back once its dialog has closed.
    // The event loop is turned once more afterwards, so a callback that captured the caller's
    // locals by reference has run or been discarded before those locals go away.
    const auto answer = AnswerNextDialog(w, buttons, std::move(fill), accept);
    w.trigger(action);
    // A command that opened no dialog lets the waiting answer run now, harmlessly.
    QCoreApplication::processEvents();
    return answer->seen;
}

using texts::kNoFixture;

// The window's lists stand for the league's slots item by item.
QString ListsOutOfStep(const Window& w) {
    // Returns the first difference as text, or whatever BrokenInvariant reports when both lists
    // agree; an empty string means all is in step. Call it after any command that adds, removes or
    // renumbers slots.
    const League& league = w.form.league();
    const QStringList fixtures = w.calendarItems();
    // Item 0 is the heading and slots count from 1, so two fixtures make three items and item k
    // stands for slot k. The sizes are compared first, which keeps the loop below within the slots
    // in use.
    if (fixtures.size() != UsedSlots(league.Calendar) + 1)
        return QStringLiteral("%1 fixture items for %2 fixtures")
            .arg(fixtures.size() - 1)
            .arg(UsedSlots(league.Calendar));
    for (int k = 1; k < fixtures.size(); ++k)
        if (fixtures[k] != FixtureCaption(league, league.Calendar[k]))
            return QStringLiteral("fixture item %1 is %2").arg(k).arg(fixtures[k]);
    // The same rule holds for results: item 0 is the prompt, and item k must carry the caption of
    // result k. A slot removed from the league but left in the box shows up here as one item too
    // many.
    const QStringList results = w.items("box_match");
    if (results.size() != UsedSlots(league.Results) + 1)
        return QStringLiteral("%1 result items for %2 results")
            .arg(results.size() - 1)
            .arg(UsedSlots(league.Results));
    for (int k = 1; k < results.size(); ++k)
        if (results[k] != ResultCaption(league, league.Results[k]))
            return QStringLiteral("result item %1 is %2").arg(k).arg(results[k]);
    return BrokenInvariant(league);
}

// QByteArray::count may return a wider type than int, and QCOMPARE wants both sides of the same
// type, hence the cast.
int Count(const QByteArray& bytes, const QByteArray& what) {
    return static_cast<int>(bytes.count(what));
}

// Both pairs differ from the fixtures of SmallSeason, which are Альфа - Бета and Гамма - Дельта.
// The captions alone therefore tell an imported calendar from the one that stood there before. The
// four names must be teams of the league, or the import refuses the file.
const char* const kTwoFixtures =
    "Дата;Тур;Хозяева;Гости\n2024-08-10;1;Альфа;Гамма\n2024-08-10;1;Бета;Дельта\n";
const QStringList kTwoFixtureItems = {"Список игр в календаре", "Альфа - Гамма 1 тур",
                                      "Бета - Дельта 1 тур"};

// Returns the path so that the call can stand inside fileNames.enqueue. The file object is
// destroyed on return, so the text is flushed and closed before the command opens it. An existing
// file is overwritten.
QString WriteCsv(const QString& path, const char* text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) qFatal("cannot write a file");
    return path;
}

// Imports the text as a fixtures file through «Импорт календаря из CSV…».
void ImportFixtures(Window& w, const QString& path, const char* text) {
    // The name must be in the queue before the command is triggered, since the file dialog is
    // answered from there. If a calendar is already listed the command asks about it as well, and
    // the caller has to queue that answer beforehand.
    w.platform.fileNames.enqueue(WriteCsv(path, text));
    w.trigger("actImportFixturesCsv");
}

}  // namespace

// Each test builds its own Window, so league, selection and undo steps do not carry over between
// tests. The temporary directory is shared by all of them, so a test that must not meet a "replace
// the file" question needs a file name of its own.
class SeasonCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Four teams, two fixtures and one result.
    void SmallSeason(Window& w) const {
        // Teams get the numbers 1 to 4 in this order, and the tests use those numbers as combo box
        // indexes too. Fixture 1 is Альфа - Бета, fixture 2 is Гамма - Дельта, and the only result
        // is Бета - Гамма 2 - 0, a pair that is not among the fixtures.
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        w.saveTable(Path(QStringLiteral("season.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.addFixture(3, 4, "1");
        w.addResult(2, 3, "1", "2", "0");
        // Drops what building the season left in the platform's record, so that a test reads the
        // messages of the command it runs and nothing older.
        w.platform.clear();
    }

private slots:
    // A failure here makes Qt Test skip all the other tests, which would otherwise fail one by one
    // on paths that cannot be written.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // --- Removing a fixture --------------------------------------------------------

    void fixtureCommandsStandInTheListsOwnMenu() {
        Window w;
        CaptionList* list = w.calendarList();
        // With ActionsContextMenu Qt builds the context menu from the widget's own actions.
        // Finding the command in actions() is therefore enough to know it is in the menu, and no
        // menu has to be opened.
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (const char* name : {"actEditFixture", "actDeleteFixture", "actMoveRound"})
            QVERIFY2(list->actions().contains(w.get<QAction>(name)), name);
        QCOMPARE(w.get<QAction>("actDeleteFixture")->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(w.combo("box_match")->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(w.combo("box_match")->actions().contains(w.get<QAction>("actDeleteResult")));
    }

    void removingAFixtureAsksAndMovesTheLaterOnesUp_data() {
        // The row is a row of the list, where 0 is the heading, so 1 to 3 are the first, middle
        // and last of the three fixtures. The first and middle cases leave later fixtures that
        // must close the gap; the last leaves none.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the first, from the menu") << 1 << true << false;
        QTest::newRow("the middle one, by Delete") << 2 << true << true;
        QTest::newRow("the last one") << 3 << true << false;
        QTest::newRow("answered No") << 2 << false << false;
    }
    void removingAFixtureAsksAndMovesTheLaterOnesUp() {
        QFETCH(int, row);
        QFETCH(bool, yes);
        QFETCH(bool, byKey);
        Window w;
        SmallSeason(w);
        w.addFixture(2, 4, "2");
        const QStringList before = w.calendarItems();
        w.clickFixture(row);
        // Queued before the command, because the question is asked while the command runs and
        // takes its answer from this queue.
        w.platform.answers.enqueue(yes);
        if (byKey) {
            // The key press has to reach actDeleteFixture through its shortcut, and must lead to
            // the same question and the same list as the menu does.
            w.calendarList()->setFocus();
            QTest::keyClick(w.calendarList(), Qt::Key_Delete);
        } else {
            w.trigger("actDeleteFixture");
        }
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Удалить матч %1?").arg(before[row])});
        // Removing row 2 from heading, A, B, C must give heading, A, C: the item after the gap
        // moves up by one and the order stays. With No the expected list is the old one unchanged.
        QStringList after = before;
        if (yes) after.removeAt(row);
        QCOMPARE(w.calendarItems(), after);
        QCOMPARE(ListsOutOfStep(w), QString());
        QVERIFY(w.platform.unscripted.isEmpty());
        // A fixture added next takes the slot after the last one in use.
        w.addFixture(4, 1, "3");
        // This fails if a removal leaves a hole in the slots or a wrong count behind: the new
        // fixture would then land somewhere other than at the end of the list.
        QCOMPARE(w.calendarItems().last(), QStringLiteral("Дельта - Альфа 3 тур"));
        QCOMPARE(ListsOutOfStep(w), QString());
    }

    void fixtureCommandsWithoutASelectionSaySo_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("change") << "actEditFixture";
        QTest::newRow("remove") << "actDeleteFixture";
    }
    void fixtureCommandsWithoutASelectionSaySo() {
        QFETCH(QString, action);
        Window w;
        SmallSeason(w);
        // Row 0 is the heading. It can be the current row, but it stands for no fixture, so the
        // commands must treat it as no selection.
        w.calendarList()->setCurrentRow(0);
        const League before = w.form.league();
        // The empty function means that no fields would be filled; AnswerNextDialog tests for it
        // before calling. The expected 0 shows that the refusal comes before any dialog opens.
        QCOMPARE(RunDialogCommand(w, action.toLatin1().constData(), "efButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoFixture});
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    // --- Changing a fixture -------------------------------------------------------

    void changingAFixtureKeepsTheChecksOfAdding_data() {
        // The numbers are combo box indexes, equal to team numbers, with 0 for the prompt. An
        // empty warning marks a change that must be accepted. Fixture 1, Альфа - Бета, is the one
        // changed in each case.
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("warning");
        // clang-format off
        QTest::newRow("new teams") << 4 << 1 << "";
        // Home and away count in the comparison of pairs: 2 against 1 is a different match from 1
        // against 2, so swapping the teams is not a duplicate. The next row, 3 against 4, repeats
        // fixture 2 in the same order and is refused.
        QTest::newRow("home and away swapped") << 2 << 1 << "";
        QTest::newRow("the pair of the other fixture") << 3 << 4 << QStringLiteral("Данный матч уже внесён в календарь");
        QTest::newRow("the same team") << 2 << 2 << QStringLiteral("Данный матч не возможен");
        QTest::newRow("the prompt entry") << 0 << 2 << QStringLiteral("Данный матч не возможен");
        // clang-format on
    }
    void changingAFixtureKeepsTheChecksOfAdding() {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, warning);
        Window w;
        SmallSeason(w);
        w.clickFixture(1);
        const League before = w.form.league();
        // A date value counts days, with the time of day as its fraction: 100.75 less its floor
        // 100 leaves 0.75, three quarters of a day. The part is kept here to be added to the new
        // day below.
        const double time = before.Calendar[1].date - std::floor(before.Calendar[1].date);
        // A failing QCOMPARE in this callback returns from the callback, not from the test. The
        // failure is recorded, the remaining fields stay unset and the dialog is still answered,
        // so the test goes on to its later checks.
        const auto fill = [&](QDialog* dialog) {
            // The dialog opens on the fixture as it stands.
            QCOMPARE(Field<QComboBox>(dialog, "efHome")->currentIndex(), 1);
            QCOMPARE(Field<QComboBox>(dialog, "efAway")->currentIndex(), 2);
            QCOMPARE(Field<QSpinBox>(dialog, "efRound")->value(), 1);
            Field<QComboBox>(dialog, "efHome")->setCurrentIndex(home);
            Field<QComboBox>(dialog, "efAway")->setCurrentIndex(away);
            // The round and the day are changed in the refused cases too. Comparing the whole
            // league afterwards thus also catches a command that stores some of the fields before
            // it checks the pair.
            Field<QSpinBox>(dialog, "efRound")->setValue(5);
            Field<QDateEdit>(dialog, "efDate")->setDate(QDate(2027, 4, 3));
        };
        QCOMPARE(RunDialogCommand(w, "actEditFixture", "efButtons", fill, true), 1);
        if (!warning.isEmpty()) {
            QCOMPARE(w.platform.takeMessages(), QStringList{warning});
            QCOMPARE(LeagueDifference(w.form.league(), before), QString());
            return;
        }
        QVERIFY(w.platform.messages.isEmpty());
        const TMatch& fixture = w.form.league().Calendar[1];
        QCOMPARE(int(fixture.dom), home);
        QCOMPARE(int(fixture.gos), away);
        QCOMPARE(int(fixture.tur), 5);
        // A new day, the time of day kept.
        QCOMPARE(fixture.date, ToDateValue(QDateTime(QDate(2027, 4, 3), QTime(0, 0))) + time);
        // The changed fixture must still be the current one, so a further command from the menu
        // acts on the same match.
        QCOMPARE(w.calendarList()->currentRow(), 1);
        QCOMPARE(ListsOutOfStep(w), QString());
    }

    void aCancelledChangeChangesNothing() {
        Window w;
        SmallSeason(w);
        w.clickFixture(2);
        const League before = w.form.league();
        // Fixture 2 is Гамма - Дельта, and this makes it Бета - Дельта, a pair that is neither
        // impossible nor already listed. Ok would have accepted it, so the unchanged league is
        // owed to Cancel alone.
        const auto fill = [](QDialog* dialog) {
            Field<QComboBox>(dialog, "efHome")->setCurrentIndex(2);
        };
        QCOMPARE(RunDialogCommand(w, "actEditFixture", "efButtons", fill, false), 1);
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
        QVERIFY(w.platform.messages.isEmpty());
    }

    // --- Removing a result ----------------------------------------------------------

    void removingAResultAsksAndRecalculates_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void removingAResultAsksAndRecalculates() {
        QFETCH(bool, yes);
        Window w;
        SmallSeason(w);  // Бета - Гамма 2 - 0
        w.addResult(1, 4, "1", "3", "3");
        w.addResult(4, 3, "2", "0", "1");
        // Taken after all three results are in, so the case answered No can compare the whole
        // table cell by cell.
        const QStringList cells = w.cells();
        w.choose("box_match", 1);
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Бета"));
        w.platform.answers.enqueue(yes);
        w.trigger("actDeleteResult");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Удалить матч Бета - Гамма 2 - 0?")});
        QCOMPARE(ListsOutOfStep(w), QString());
        if (!yes) {
            QCOMPARE(w.cells(), cells);
            QCOMPARE(w.items("box_match").size(), 4);
            return;
        }
        QCOMPARE(w.items("box_match"),
                 (QStringList{"Выбирете матч", "Альфа - Дельта 3 - 3", "Дельта - Гамма 0 - 1"}));
        // The box goes back to its prompt and the editor is emptied. Otherwise the fields would go
        // on showing the removed match while slot 1 already holds Альфа - Дельта.
        QCOMPARE(w.combo("box_match")->currentIndex(), 0);
        QCOMPARE(w.edit("Edit1")->text(), QString());
        // Бета has no game left; the table is computed from the two results.
        QCOMPARE(w.row(w.rowOf(QStringLiteral("Бета"))).mid(2),
                 (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
        // mid(2) drops the place and the name, leaving games, wins, draws, losses, goals for,
        // goals against and points. Гамма lost 0 - 2 in the removed result and won 1 - 0 away to
        // Дельта, so one game, one win, goals 1 and 0, and 3 points remain. The row is looked up
        // by name because places shift with the recalculation.
        QCOMPARE(w.row(w.rowOf(QStringLiteral("Гамма"))).mid(2),
                 (QStringList{"1", "1", "0", "0", "1", "0", "3"}));
        // The same pair can be entered again.
        w.addResult(2, 3, "1", "1", "0");
        QVERIFY(w.platform.messages.isEmpty());
        QCOMPARE(ListsOutOfStep(w), QString());
    }

    // A result with events: the question says how many go with it; they go
    // in the same step, the later results' events follow them up, and one
    // undo brings all back.
    void removingAResultTakesItsEventsInOneStep() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("players.ftb"));
        League league =
            TestLeague({.name = QStringLiteral("Лига"),
                        .teams = TeamsNamed({"Альфа", "Бета", "Гамма"}),
                        .results = {Match(QStringLiteral("07.04.2007"), 1, 1, 2, 2, 1),
                                    Match(QStringLiteral("14.04.2007"), 2, 3, 1, 0, 0)}});
        league.People.squad = {{1, 1, 9, QStringLiteral("Иванов")},
                               {2, 2, 0, QStringLiteral("Петров")},
                               {3, 3, 0, QStringLiteral("Орлов")}};
        // The first number of an event is the slot of its result and the second points to the
        // player. Three of the four belong to result 1, deliberately not in one block, so removing
        // them has to pick them out around the event of result 2.
        league.People.events = {{1, 1, EventKind::Goal, 10},
                                {2, 3, EventKind::Yellow, 0},
                                {1, 1, EventKind::Goal, 20},
                                {1, 2, EventKind::Penalty, 30}};
        SaveTable(league, path);
        Window w;
        w.platform.fileNames.enqueue(path);
        w.trigger("N4");
        w.platform.takeMessages();
        // Checks that squad and events came through the file unchanged before anything is removed.
        // A later difference can then be put down to the removal or to the undo.
        QCOMPARE(w.form.league().People, league.People);
        w.choose("box_match", 1);
        w.platform.answers.enqueue(true);
        w.trigger("actDeleteResult");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{
                     QStringLiteral("Удалить матч Альфа - Бета 2 - 1 и 3 события его протокола?")});
        // The three events of result 1 are gone, and {2, 3, Yellow, 0} has become {1, 3, Yellow,
        // 0}: result 2 moved up to slot 1 and its event had to be renumbered with it. Left at 2,
        // the event would point to a result that no longer exists.
        QCOMPARE(w.form.league().People.events,
                 (std::vector<MatchEvent>{{1, 3, EventKind::Yellow, 0}}));
        QCOMPARE(BrokenInvariant(w.form.league()), QString());
        w.trigger("actUndo");
        QCOMPARE(w.form.league().People, league.People);
        // A single undo leads back to the state that was loaded, so the window must also see
        // nothing left to save. Had the events been removed in a step of their own, one undo would
        // not be enough.
        QVERIFY(!w.form.HasUnsavedWork());
    }

    void removingAResultWithoutASelectionSaysSo() {
        Window w;
        SmallSeason(w);
        w.choose("box_match", 0);
        w.trigger("actDeleteResult");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoResult});
        QCOMPARE(w.items("box_match").size(), 2);
    }

    void theResultEditorFollowsAResultThatMovedUp() {
        Window w;
        SmallSeason(w);
        w.addResult(1, 4, "1", "3", "3");
        // Puts Альфа - Дельта, result 2, into the editor. The box is then moved to result 1 from
        // code, which leaves the editor where it was, so the selected result and the edited one
        // differ when the removal runs.
        w.choose("box_match", 2);
        // Removing result 1 from the list (chosen, then the editor's shows 2).
        w.combo("box_match")->setCurrentIndex(1);
        w.platform.answers.enqueue(true);
        w.trigger("actDeleteResult");
        // The editor still shows Альфа - Дельта, now result 1: a rename follows it.
        w.choose("Ed_team", 1);
        w.type("ed_name", QStringLiteral("Арсенал"));
        w.click("BitBtn7");
        // The editor has to follow its match from slot 2 to slot 1. If it still stood for slot 2
        // or had been cleared, the rename of team 1 would not show up here as Арсенал.
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Арсенал"));
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч", "Арсенал - Дельта 3 - 3"}));
    }

    // --- Moving a round ---------------------------------------------------------------

    void movingARoundMovesItsFixturesAndOnRequestTheLaterOnes_data() {
        QTest::addColumn<bool>("later");
        QTest::newRow("this round only") << false;
        QTest::newRow("and every later round") << true;
    }
    void movingARoundMovesItsFixturesAndOnRequestTheLaterOnes() {
        QFETCH(bool, later);
        Window w;
        SmallSeason(w);
        w.addFixture(2, 4, "2");
        w.addFixture(4, 1, "3");
        League league = w.form.league();
        // The fixtures built here all fall on this one day, in rounds 1, 1, 2 and 3 for slots 1 to
        // 4. The expected days below are counted from it.
        const double day = std::floor(league.Calendar[1].date);
        w.clickFixture(3);  // round 2 chosen first
        const QDate newDay = FromDateValue(day).date().addDays(10);
        const auto fill = [&](QDialog* dialog) {
            auto* rounds = Field<QComboBox>(dialog, "mrRound");
            QCOMPARE(rounds->count(), 3);
            // The dialog opens on the round of the selected fixture. Slot 3 is the one fixture of
            // round 2, so a dialog that took the first round instead would be noticed.
            QCOMPARE(rounds->currentText(), QStringLiteral("2 тур"));
            auto* shift = Field<QCheckBox>(dialog, "mrShiftLater");
            QVERIFY(!shift->isChecked());
            QCOMPARE(shift->text(), QStringLiteral("и все следующие туры"));
            Field<QDateEdit>(dialog, "mrDate")->setDate(newDay);
            shift->setChecked(later);
        };
        const QStringList items = w.calendarItems();
        QCOMPARE(RunDialogCommand(w, "actMoveRound", "mrButtons", fill, true), 1);
        // No question is asked, as round 2 moves away from round 1. That holds even when round 3
        // stays behind and round 2 ends up ten days after it.
        QVERIFY(w.platform.messages.isEmpty());
        // The same move is made on the copy taken before the command, so the window must do
        // exactly what MoveRound does, no more and no less. The days compared below are worked out
        // without MoveRound and check its result as well.
        MoveRound(league, 2, ToDateValue(QDateTime(newDay, QTime(0, 0))), later);
        QCOMPARE(LeagueDifference(w.form.league(), league), QString());
        const League& moved = w.form.league();
        QCOMPARE(std::floor(moved.Calendar[3].date), day + 10);
        // With the box ticked, round 3 shifts by the same ten days as round 2; without it, it
        // keeps its day. Round 1 stays put in both cases.
        QCOMPARE(std::floor(moved.Calendar[4].date), later ? day + 10 : day);
        QCOMPARE(std::floor(moved.Calendar[1].date), day);
        // The captions show the teams and the round but no date, so moving a round must leave the
        // texts and their order as they were.
        QCOMPARE(w.calendarItems(), items);
    }

    // Moved before the day of round 1, round 2 asks first; Нет moves nothing.
    void movingARoundBeforeAnEarlierOneAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Да moves it") << true;
        QTest::newRow("Нет moves nothing") << false;
    }
    void movingARoundBeforeAnEarlierOneAsksFirst() {
        QFETCH(bool, yes);
        Window w;
        SmallSeason(w);
        w.addFixture(2, 4, "2");
        const League before = w.form.league();
        const double day = std::floor(before.Calendar[1].date);
        w.clickFixture(3);
        const QDate newDay = FromDateValue(day).date().addDays(-3);
        const auto fill = [&](QDialog* dialog) {
            Field<QDateEdit>(dialog, "mrDate")->setDate(newDay);
        };
        // The question comes after Ok in the dialog, not in place of it. The dialog is therefore
        // counted once for both answers, and only the state of the calendar tells them apart.
        w.platform.answers.enqueue(yes);
        QCOMPARE(RunDialogCommand(w, "actMoveRound", "mrButtons", fill, true), 1);
        QCOMPARE(
            w.platform.takeMessages(),
            QStringList{
                QStringLiteral("Тур 2 будет раньше тура 1 (%1). Перенести?").arg(DateToStr(day))});
        // With No the expected league stays an exact copy of the old one; with Yes round 2 lies
        // three days before round 1 and nothing else has moved.
        League expected = before;
        if (yes) MoveRound(expected, 2, ToDateValue(QDateTime(newDay, QTime(0, 0))), false);
        QCOMPARE(LeagueDifference(w.form.league(), expected), QString());
        QCOMPARE(std::floor(w.form.league().Calendar[3].date), yes ? day - 3 : day + 0);
    }

    void movingARoundWithoutACalendarSaysSo() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        QCOMPARE(RunDialogCommand(w, "actMoveRound", "mrButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoFixtures});
    }

    // --- The calendar as an iCalendar file --------------------------------------

    void icsCommandStandsInTheFileMenu() {
        Window w;
        QVERIFY(w.get<QMenu>("N1")->actions().contains(w.get<QAction>("actCalendarIcs")));
        QCOMPARE(w.get<QAction>("actCalendarIcs")->text(),
                 QStringLiteral("Календарь в iCalendar…"));
    }

    void icsWithoutALeagueOrMatchesSaysSoAndWritesNothing() {
        Window w;
        // The two refusals are checked in turn on one window: first no league at all, then a
        // league with neither fixtures nor results. Neither opens the options dialog, and the
        // empty dialog record at the end shows that no file name was asked for either.
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoLeague});
        w.buildLeague({"Альфа", "Бета"});
        w.platform.clear();
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoFixtures});
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    void icsFileHoldsTheFixturesAndTheResultsWhenAsked_data() {
        QTest::addColumn<bool>("withResults");
        // Two fixtures give two events; the one result, Бета - Гамма, adds a third when the box is
        // ticked.
        QTest::addColumn<int>("events");
        QTest::newRow("fixtures only") << false << 2;
        QTest::newRow("with results") << true << 3;
    }
    void icsFileHoldsTheFixturesAndTheResultsWhenAsked() {
        QFETCH(bool, withResults);
        QFETCH(int, events);
        Window w;
        SmallSeason(w);
        const League before = w.form.league();
        // The number of events makes the name differ between the two cases, season2 and season3,
        // so the second does not run into the first one's file. The name has no extension, and the
        // command has to add .ics itself.
        const QString path = Path(QStringLiteral("season%1").arg(events));
        w.platform.fileNames.enqueue(path);
        const auto tick = [withResults](QDialog* dialog) {
            auto* box = Field<QCheckBox>(dialog, "icsWithResults");
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
            QCOMPARE(box->text(), QStringLiteral("с результатами"));
            box->setChecked(withResults);
        };
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", tick, true), 1);
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters,
                 QStringList{QStringLiteral("Календарь iCalendar(*.ics)")});
        const QByteArray bytes = ReadBytes(path + ".ics");
        QCOMPARE(Count(bytes, "BEGIN:VEVENT\r\n"), events);
        QVERIFY(bytes.contains(QStringLiteral("SUMMARY:Альфа — Бета\r\n").toUtf8()));
        // The score must appear when results were asked for and be absent when they were not; one
        // comparison covers both cases.
        QCOMPARE(bytes.contains(QStringLiteral("SUMMARY:Бета — Гамма 2:0\r\n").toUtf8()),
                 withResults);
        QVERIFY(w.platform.messages.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void icsResultsChoiceIsOffWithoutResults() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        w.saveTable(Path(QStringLiteral("two.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.platform.fileNames.enqueue(Path(QStringLiteral("two.ics")));
        // Starts as true, the value the test must not find, so a callback that did not run cannot
        // pass for a disabled box.
        bool enabled = true;
        const auto look = [&enabled](QDialog* dialog) {
            enabled = Field<QCheckBox>(dialog, "icsWithResults")->isEnabled();
        };
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", look, true), 1);
        QVERIFY(!enabled);
        QCOMPARE(Count(ReadBytes(Path(QStringLiteral("two.ics"))), "BEGIN:VEVENT"), 1);
    }

    void icsCancelledAtTheDialogOrTheFileNameWritesNothing() {
        Window w;
        SmallSeason(w);
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, false), 1);
        // Cancelling the options ends the command before the file dialog. The second run accepts
        // the options and gets an empty file name, which stands for a cancelled file dialog: one
        // dialog is recorded, and neither a message nor an error follows.
        QVERIFY(w.platform.dialogs.isEmpty());
        w.platform.fileNames.enqueue(QString());
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 1);
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.messages.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
    }

    void icsWrittenAgainKeepsItsUids() {
        Window w;
        SmallSeason(w);
        const QString path = Path(QStringLiteral("again.ics"));
        QByteArray first;
        for (int time = 0; time < 2; ++time) {
            w.platform.fileNames.enqueue(path);
            if (time == 1) w.platform.answers.enqueue(true);  // replace the file
            QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 1);
            // The UID lines are joined in file order, so the second file must have the same
            // identifiers in the same order. A calendar program recognises an event it already has
            // by its UID; new ones would make every match appear twice after a second import.
            QByteArray uids;
            for (const QByteArray& line : ReadBytes(path).split('\n'))
                if (line.startsWith("UID:")) uids += line;
            if (time == 0)
                first = uids;
            else
                QCOMPARE(uids, first);
        }
        QVERIFY(w.platform.unscripted.isEmpty());
    }

    // --- The round-robin calendar's limits ---------------------------------------------

    void aWinterBreakMovesEveryLaterRound() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        const auto fill = [](QDialog* dialog) {
            Field<QRadioButton>(dialog, "rrSingle")->setChecked(true);
            // Round 1 falls on 15.11. Seven days on, 22.11 is excluded, so round 2 goes to 29.11.
            // Round 3 would be 06.12, inside the break, and moves on week by week. 28.02.2027 is
            // the last day of the range and still excluded, so the first free day is 07.03.2027.
            Field<QDateEdit>(dialog, "rrStartDate")->setDate(QDate(2026, 11, 15));
            Field<QSpinBox>(dialog, "rrDaysBetween")->setValue(7);
            Field<QPlainTextEdit>(dialog, "rrExcludedDates")
                ->setPlainText(QStringLiteral("22.11.2026\n01.12.2026-28.02.2027"));
        };
        QCOMPARE(RunDialogCommand(w, "actMakeCalendar", "rrButtons", fill, true), 1);
        QVERIFY(w.platform.messages.isEmpty());
        // Keeps one day per round, the last one read, which is enough to compare the rhythm of the
        // three rounds that four teams need when each pair meets once.
        std::map<int, QString> days;
        for (const TMatch& f : w.form.league().Calendar)
            if (InUse(f)) days[f.tur] = FromDateValue(f.date).toString("dd.MM.yyyy");
        QCOMPARE(days,
                 (std::map<int, QString>{{1, "15.11.2026"}, {2, "29.11.2026"}, {3, "07.03.2027"}}));
        QCOMPARE(ListsOutOfStep(w), QString());
    }

    void aDayThatIsNoDayIsSaidAndNothingCanBeMade() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        QString summary;
        bool makeOn = true;
        const auto fill = [&](QDialog* dialog) {
            Field<QPlainTextEdit>(dialog, "rrExcludedDates")
                ->setPlainText(QStringLiteral("01.01.2027\nзимой"));
            summary = Field<QLabel>(dialog, "rrSummary")->text();
            makeOn = Field<QDialogButtonBox>(dialog, "rrButtons")
                         ->button(QDialogButtonBox::Ok)
                         ->isEnabled();
        };
        // Ok is off, so the click has no effect and AnswerNextDialog closes the dialog by
        // rejecting it. It still counts as seen, and no calendar is made.
        QCOMPARE(RunDialogCommand(w, "actMakeCalendar", "rrButtons", fill, true), 1);
        QVERIFY(!makeOn);
        QVERIFY2(summary.startsWith(QStringLiteral("Дни без туров, строка 2: «зимой». ")),
                 qPrintable(summary));
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
    }

    void clubsSharingAGroundNeverBothPlayAtHome() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта", "Эпсилон", "Зета"});
        bool sameTeamAddable = true;
        QStringList listed;
        const auto fill = [&](QDialog* dialog) {
            auto* team1 = Field<QComboBox>(dialog, "rrGroundTeam1");
            auto* team2 = Field<QComboBox>(dialog, "rrGroundTeam2");
            auto* add = Field<QPushButton>(dialog, "rrGroundAdd");
            auto* pairs = Field<QListWidget>(dialog, "rrGroundPairs");
            QCOMPARE(add->text(), QStringLiteral("Добавить"));
            QCOMPARE(Field<QPushButton>(dialog, "rrGroundRemove")->text(),
                     QStringLiteral("Удалить"));
            // With the same team in both boxes there is no pair to add, so the button must be off.
            // It is read here, before the loop below chooses real pairs.
            team1->setCurrentIndex(3);
            team2->setCurrentIndex(3);
            sameTeamAddable = add->isEnabled();
            for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 6}, std::pair{4, 5}}) {
                team1->setCurrentIndex(a);
                team2->setCurrentIndex(b);
                QTest::mouseClick(add, Qt::LeftButton);
            }
            // The last pair is taken back.
            pairs->setCurrentRow(2);
            QTest::mouseClick(Field<QPushButton>(dialog, "rrGroundRemove"), Qt::LeftButton);
            for (int i = 0; i < pairs->count(); ++i) listed.append(pairs->item(i)->text());
        };
        QCOMPARE(RunDialogCommand(w, "actMakeCalendar", "rrButtons", fill, true), 1);
        QVERIFY(!sameTeamAddable);
        QCOMPARE(listed, (QStringList{"Альфа — Бета", "Гамма — Зета"}));
        QVERIFY(w.platform.messages.isEmpty());
        const League& league = w.form.league();
        // Six teams playing each other home and away make 6 × 5 = 30 matches. The shared grounds
        // may change who is at home in which round, but must not cost a fixture.
        QCOMPARE(UsedSlots(league.Calendar), 30);
        // Collects the home teams of each round. A pair sharing a ground breaks the rule when both
        // its numbers are in one set; 4 and 5 are not checked, since their pair was taken back.
        std::map<int, std::set<int>> home;
        for (const TMatch& f : league.Calendar)
            if (InUse(f)) home[f.tur].insert(f.dom);
        for (const auto& [round, teams] : home) {
            QVERIFY2(!(teams.count(1) && teams.count(2)), qPrintable(QString::number(round)));
            QVERIFY2(!(teams.count(3) && teams.count(6)), qPrintable(QString::number(round)));
        }
        QCOMPARE(ListsOutOfStep(w), QString());
    }

    void aTeamInTwoPairsIsSaidAndNothingCanBeMade() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        QString summary;
        bool makeOn = true;
        const auto fill = [&](QDialog* dialog) {
            auto* team1 = Field<QComboBox>(dialog, "rrGroundTeam1");
            auto* team2 = Field<QComboBox>(dialog, "rrGroundTeam2");
            // The second pair, Гамма — Бета, names team 2 again. The list takes it, and it is the
            // summary that reports the conflict and Ok that goes off.
            for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 2}}) {
                team1->setCurrentIndex(a);
                team2->setCurrentIndex(b);
                QTest::mouseClick(Field<QPushButton>(dialog, "rrGroundAdd"), Qt::LeftButton);
            }
            summary = Field<QLabel>(dialog, "rrSummary")->text();
            makeOn = Field<QDialogButtonBox>(dialog, "rrButtons")
                         ->button(QDialogButtonBox::Ok)
                         ->isEnabled();
        };
        QCOMPARE(RunDialogCommand(w, "actMakeCalendar", "rrButtons", fill, true), 1);
        QVERIFY(!makeOn);
        QCOMPARE(summary, QStringLiteral("Команда «Бета» указана в двух парах с общим стадионом. "
                                         "У команды может быть только один сосед по стадиону"));
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
    }
    // --- Fixtures imported from CSV --------------------------------------------------

    void fixturesImportStandsAfterTheResultsImport() {
        Window w;
        const QList<QAction*> file = w.get<QMenu>("N1")->actions();
        const qsizetype at = file.indexOf(w.get<QAction>("actImportCsv"));
        // indexOf gives -1 for an action that is not in the menu, and the import could also be the
        // last entry. Both are ruled out before file[at + 1] is read.
        QVERIFY(at >= 0 && at + 1 < file.size());
        QCOMPARE(file[at + 1], w.get<QAction>("actImportFixturesCsv"));
        QCOMPARE(file[at + 1]->text(), QStringLiteral("Импорт календаря из CSV…"));
        // Without a league there is nothing to match the names against.
        w.trigger("actImportFixturesCsv");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kCreateTable});
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    // A league without a calendar: the fixtures make a new one, no question asked.
    void fixturesFromCsvMakeTheCalendarOfALeagueWithoutOne() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        w.saveTable(Path(QStringLiteral("nocalendar.ftb")));
        w.platform.clear();
        // The calendar's group is off while there is no calendar, and the import has to switch it
        // on, just as making a new calendar would.
        QVERIFY(!w.group("GroupBox5")->isEnabled());
        ImportFixtures(w, Path(QStringLiteral("first.csv")), kTwoFixtures);
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(!w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters, QStringList{QStringLiteral("Таблица CSV(*.csv)")});
        QCOMPARE(w.platform.messages.size(), 1);
        QVERIFY(w.platform.messages[0].information);
        QCOMPARE(w.platform.messages[0].text, QStringLiteral("Импортировано матчей календаря: 2"));
        QCOMPARE(w.calendarItems(), kTwoFixtureItems);
        QCOMPARE(ListsOutOfStep(w), QString());
        QVERIFY(w.group("GroupBox5")->isEnabled());
        // The empty name marks a calendar that has no file yet. That is why the save below asks
        // for one, and why the name is queued for it.
        QCOMPARE(w.form.league().CalendarFile, QString());
        QCOMPARE(w.get<QAction>("actUndo")->text(),
                 QStringLiteral("Отменить: импорт календаря из CSV"));
        // Saved, the calendar asks for a name of its own and holds the fixtures.
        w.platform.fileNames.enqueue(Path(QStringLiteral("imported.fkl")));
        w.trigger("N11");
        QCOMPARE(w.platform.unscripted, QStringList());
        // The calendar is cleared from a copy and read back from the saved file. Anything the file
        // failed to hold would then differ from the league in the window.
        League saved = w.form.league();
        ClearCalendar(saved);
        LoadCalendar(saved, Path(QStringLiteral("imported.fkl")));
        QCOMPARE(LeagueDifference(saved, w.form.league()), QString());
    }

    // With a calendar listed, the import asks the question of «Новый
    // календарь»: Да replaces the calendar, Нет changes nothing.
    void fixturesFromCsvAskBeforeReplacingTheCalendarShown_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Да replaces it") << true;
        QTest::newRow("Нет keeps it") << false;
    }
    void fixturesFromCsvAskBeforeReplacingTheCalendarShown() {
        QFETCH(bool, yes);
        Window w;
        SmallSeason(w);
        w.platform.fileNames.enqueue(
            Path(yes ? QStringLiteral("small-yes.fkl") : QStringLiteral("small-no.fkl")));
        // Saves the calendar first, so that it has a file of its own. Otherwise the check that the
        // import forgets the old file name would pass without proving anything.
        w.trigger("N11");
        QCOMPARE(w.platform.unscripted, QStringList());
        w.platform.clear();
        const League before = w.form.league();
        const QStringList itemsBefore = w.calendarItems();
        const QString undoBefore = w.get<QAction>("actUndo")->text();
        w.platform.answers.enqueue(yes);
        // The file name is queued for Yes alone. With No the command must end at the question, and
        // a file dialog opened all the same would find no scripted answer and be recorded.
        if (yes) w.platform.fileNames.enqueue(WriteCsv(Path("replace.csv"), kTwoFixtures));
        w.trigger("actImportFixturesCsv");
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.messages.first().text, texts::kDropCalendar);
        QCOMPARE(w.platform.messages.first().buttons, Platform::Buttons::YesNo);
        if (!yes) {
            QCOMPARE(w.platform.messages.size(), 1);
            QVERIFY(w.platform.dialogs.isEmpty());
            QCOMPARE(LeagueDifference(w.form.league(), before), QString());
            QCOMPARE(w.calendarItems(), itemsBefore);
            QCOMPARE(w.get<QAction>("actUndo")->text(), undoBefore);
            return;
        }
        QCOMPARE(w.platform.messages.last().text,
                 QStringLiteral("Импортировано матчей календаря: 2"));
        QCOMPARE(w.calendarItems(), kTwoFixtureItems);
        QCOMPARE(UsedSlots(w.form.league().Calendar), 2);
        QCOMPARE(ListsOutOfStep(w), QString());
        // A new calendar: never saved over the file of the one it replaced.
        QCOMPARE(w.form.league().CalendarFile, QString());
        // Puts the old calendar and its file name back into a copy of the new league. If that
        // equals the old league, the import has touched nothing else: teams, results and the rest
        // are as they were.
        League table = w.form.league();
        table.Calendar = before.Calendar;
        table.CalendarFile = before.CalendarFile;
        QCOMPARE(LeagueDifference(table, before), QString());
    }

    // One faulty row refuses the file: the message lists it and nothing changes.
    void aFixturesFileWithAFaultChangesNothing() {
        Window w;
        SmallSeason(w);
        const League before = w.form.league();
        const QStringList itemsBefore = w.calendarItems();
        const QString undoBefore = w.get<QAction>("actUndo")->text();
        // The expected question comes back as text and stands first in the messages below. It is
        // answered with Yes, so the import gets as far as reading the file and the refusal is due
        // to its contents.
        const QString asked = w.answerDrop(Window::Drop::Calendar, true);
        ImportFixtures(w, Path(QStringLiteral("faulty.csv")),
                       "Дата;Тур;Хозяева;Гости;Голы хозяев;Голы гостей\n"
                       "2024-08-10;1;Альфа;Гамма;;\n"
                       "2024-08-10;1;Бета;Дельта;2;1\n"
                       "2024-08-17;2;Омега;Альфа;;\n");
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{asked, QStringLiteral("Календарь не импортирован. Ошибки в файле:\r"
                                                    "Строка 3: есть голы: это результат, а не матч "
                                                    "календаря\r"
                                                    "Строка 4: неизвестная команда «Омега»")}));
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
        QCOMPARE(w.calendarItems(), itemsBefore);
        // A refused import must not leave an undo step behind, or the next undo would appear to
        // take back something that did not happen.
        QCOMPARE(w.get<QAction>("actUndo")->text(), undoBefore);
    }
};

TABLOVED_GUI_TEST_MAIN(SeasonCommands)
#include "tst_seasoncommands.moc"
