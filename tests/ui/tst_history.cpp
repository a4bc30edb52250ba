// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo («Правка»), the unsaved mark in the title and the exit
// question, through the real window on real files.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/MakeCalendarDialog.h"

using namespace tabloved;

namespace {

// Expected text of the exit question, compared letter for letter with what the window asks; the
// test of the real boxes also uses it as its sample text.
const QString kLeaveUnsaved = QStringLiteral("Выйти без сохранениния?");
// The order matters: the helpers name teams by their place here, counted from 1. addResult(2, 3,
// ...) is Челси at home to Ливерпуль, and the step names in RunCommand rely on that.
const QStringList kTeams = {"Арсенал", "Челси", "Ливерпуль", "Эвертон"};

// Everything the window shows of a league: the grid, every list with its
// choice, the groups that are on, the league's name and the result editor's teams.
QStringList View(const Window& w) {
    // The grid's cells must stay at the front of the list: aHundredAndMoreStepsCanBeUndone cuts
    // them off again by their count.
    QStringList view = w.cells();
    for (const char* name : {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"}) {
        // The index goes in beside the items because two lists can hold the same items with
        // different ones chosen. The name in front tells which box differs when a comparison
        // fails.
        view += QStringLiteral("%1 @%2").arg(name).arg(w.combo(name)->currentIndex());
        view += w.items(name);
    }
    // The current row is kept for the same reason as the index of a combo box: a lost selection
    // has to show as a difference.
    view += QStringLiteral("ListBox1 @%1").arg(w.calendarList()->currentRow());
    view += w.calendarItems();
    for (const char* name :
         {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"})
        view += QStringLiteral("%1 %2").arg(name, w.group(name)->isEnabled() ? "on" : "off");
    for (const char* name : {"Tab_liga", "Edit1", "Edit2", "inf_name"})
        view += QStringLiteral("%1 '%2'").arg(name, w.edit(name)->text());
    return view;
}

// Opens a table, any unsaved work let go.
void OpenTable(Window& w, const QString& path) {
    // The question depends on the window's state, and so does the queue that must hold the answer:
    // unsaved work brings the three-button question (choices), a saved league the plain one
    // (answers), and an empty window asks nothing. An answer queued in the wrong place would stay
    // behind for a later question.
    if (w.form.HasUnsavedWork())
        w.platform.choices.enqueue(Platform::Answer::No);
    else if (!w.form.league().LigaName.isEmpty())
        w.platform.answers.enqueue(true);
    // Everything queued has to be in place before the trigger, since the command takes its answers
    // and the file name while it runs.
    w.platform.fileNames.enqueue(path);
    w.trigger("N4");
}

// Queues the file name only. A caller that expects a question before the calendar opens has to
// queue its answer first, as OpenedView does.
void OpenCalendar(Window& w, const QString& path) {
    w.platform.fileNames.enqueue(path);
    w.trigger("N5");
}

// What a window just started shows after opening the table and the calendar.
QStringList OpenedView(const QString& table, const QString& calendar) {
    // A fresh window on each call, so the result depends on the files alone and nothing from the
    // window under test can leak into the expected view.
    Window w;
    // The window under test holds the files: this one opens them all the same.
    w.platform.answers.enqueue(true);
    // The answer for the held file has to be queued ahead of this call. OpenTable adds none of its
    // own here, as the new window has no league yet.
    OpenTable(w, table);
    w.platform.answers.enqueue(true);
    if (!calendar.isEmpty()) OpenCalendar(w, calendar);
    // QCOMPARE and QVERIFY return from their function without a value, so they can't be used in a
    // helper that returns one. A failed opening ends the run here instead of giving a misleading
    // view.
    if (!w.platform.errors.isEmpty()) qFatal("%s", qPrintable(w.platform.errors.join('\n')));
    return View(w);
}

// Writes the league's table and (when it has fixtures) its calendar as the
// save commands would; returns the calendar's name or an empty one.
QString Write(const League& league, const QString& table, const QString& calendar) {
    // Saves from a copy, so the caller's league keeps the file names it carries and can still be
    // compared after an undo or a redo.
    League copy = league;
    SaveTable(copy, table);
    // With no fixtures no calendar file is written. The empty name tells the caller so, and
    // undoShowsWhatOpeningTheFilesShows then builds its expected view another way.
    if (UsedSlots(copy.Calendar) == 0) return {};
    SaveCalendar(copy, calendar);
    return calendar;
}

// A complete league of four with two results and three fixtures, saved as
// table.ftb and calendar.fkl and opened from them.
void SavedLeague(Window& w, const QTemporaryDir& dir) {
    {
        // The building window lives in a scope of its own, so it is gone before w opens the files.
        // While it held them, opening would need a confirmation that isn't queued here.
        Window build;
        build.buildLeague(kTeams);
        // Home team, away team, round, then the goals of each: Арсенал - Челси 2 - 1 in round 1.
        // The "result correction" command later turns this very result into 5 - 1.
        build.addResult(1, 2, "1", "2", "1");
        build.addResult(3, 4, "1", "0", "0");
        build.saveTable(dir.filePath("table.ftb"));
        build.newCalendar();
        build.addFixture(2, 1, "2");
        build.addFixture(4, 3, "2");
        build.addFixture(1, 3, "3");
        build.platform.fileNames.enqueue(dir.filePath("calendar.fkl"));
        build.trigger("N11");
    }
    OpenTable(w, dir.filePath("table.ftb"));
    OpenCalendar(w, dir.filePath("calendar.fkl"));
    // Drops what the preparation left recorded, so that a test's checks of messages, dialogs and
    // errors count only what it causes itself.
    w.platform.clear();
}

// A file that can't be opened gives an empty array, so in a comparison it looks the same as an
// empty file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the round-robin dialog with its defaults.
void MakeCalendar(Window& w) {
    // The dialog is modal and the trigger below doesn't return until it closes, so the click is
    // scheduled beforehand and runs in the dialog's own event loop. With w.form as context, the
    // call is dropped if the window goes first.
    QTimer::singleShot(0, &w.form, []() {
        auto* dialog = qobject_cast<MakeCalendarDialog*>(QApplication::activeModalWidget());
        // No dialog opens when the command is stopped at its question; the late call then finds no
        // modal widget and does nothing.
        if (!dialog) return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("rrButtons"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    w.platform.answers.enqueue(true);  // the calendar in memory is dropped
    w.trigger("actMakeCalendar");
}

// Adds two results, Челси - Ливерпуль 3 - 1 and Эвертон - Арсенал 1 - 1. The names are those of
// kTeams, so the window must hold that league. No answer is queued, because this import asks
// nothing.
void ImportCsv(Window& w, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(
        "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR\n"
        "E0,10/08/2024,15:00,Челси,Ливерпуль,3,1,H\n"
        "E0,10/08/2024,15:00,Эвертон,Арсенал,1,1,D\n");
    // Closing writes out what QFile still buffers; without it the import could read an empty or
    // partial file.
    file.close();
    w.platform.fileNames.enqueue(path);
    w.trigger("actImportCsv");
}

// Replaces the calendar with two fixtures from a CSV file.
void ImportFixturesCsv(Window& w, const QString& path) {
    // Unlike the results file, this one has semicolons and year-first dates, so the two helpers
    // between them cover both forms.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(
        "Date;HomeTeam;AwayTeam\n"
        "2024-09-14;Ливерпуль;Арсенал\n"
        "2024-09-14;Челси;Эвертон\n");
    file.close();
    w.platform.answers.enqueue(true);  // the calendar listed is dropped
    w.platform.fileNames.enqueue(path);
    w.trigger("actImportFixturesCsv");
}

// Runs one of the commands that change the league; returns the name its
// undo step should carry.
QString RunCommand(Window& w, const QString& command, const QTemporaryDir& dir) {
    // Each branch works on the league made by SavedLeague: the indexes, team numbers and returned
    // names hold for that league only. A new command also needs a row in
    // undoShowsWhatOpeningTheFilesShows_data.
    if (command == "result") {
        // The goals are typed as "02" but the step is named 2 - 1: the name carries the number,
        // not the text of the edit.
        w.addResult(2, 3, "2", "02", "1");
        return QStringLiteral("результат Челси - Ливерпуль 2 - 1");
    }
    if (command == "fixture") {
        w.addFixture(3, 2, "4");
        return QStringLiteral("игра Ливерпуль - Челси 4 тур");
    }
    // The step is named after the new name, Фулхэм, not the one the team had before.
    if (command == "team correction") {
        w.choose("Ed_team", 2);
        w.type("ed_name", QStringLiteral("Фулхэм"));
        w.type("ed_win", QStringLiteral("3"));
        w.click("BitBtn7");
        return QStringLiteral("исправление команды Фулхэм");
    }
    // The new name is accepted before "x" fails as a number, so the league has changed although
    // the command reports an error. Such a half-done correction must still leave a step that undo
    // can take back.
    if (command == "team correction failing part-way") {
        w.choose("Ed_team", 2);
        w.type("ed_name", QStringLiteral("Фулхэм"));
        w.type("ed_dr", QStringLiteral("x"));
        w.click("BitBtn7");
        return QStringLiteral("исправление команды Фулхэм");
    }
    if (command == "result correction") {
        // Item 1 is the first result, Арсенал - Челси 2 - 1. Only the home goals are typed over,
        // so the step reads 5 - 1.
        w.choose("box_match", 1);
        w.type("Edit3", QStringLiteral("5"));
        w.click("BitBtn9");
        return QStringLiteral("исправление результата Арсенал - Челси 5 - 1");
    }
    if (command == "new calendar") {
        w.newCalendar();
        return QStringLiteral("новый календарь");
    }
    if (command == "round robin") {
        // Takes the dialog's defaults, so the undo step covers a whole generated calendar.
        MakeCalendar(w);
        return QStringLiteral("составление календаря");
    }
    if (command == "csv import") {
        ImportCsv(w, dir.filePath("import.csv"));
        return QStringLiteral("импорт результатов из CSV");
    }
    if (command == "csv fixtures import") {
        ImportFixturesCsv(w, dir.filePath("fixtures.csv"));
        return QStringLiteral("импорт календаря из CSV");
    }
    // qFatal doesn't return, so this path needs no value. A misspelt command stops the run instead
    // of passing as a command without effect.
    qFatal("no command %s", qPrintable(command));
}

QAction* Undo(const Window& w) {
    return w.get<QAction>("actUndo");
}
QAction* Redo(const Window& w) {
    return w.get<QAction>("actRedo");
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test builds its own window and queues the answers before the command
// that asks for them; an empty platform.unscripted then shows that nothing was asked beyond the
// script.
class History : public QObject {
    Q_OBJECT

private slots:
    // Some tests close a window they have shown. By default Qt quits the application when its last
    // window closes, which would disturb the event loops of the tests that follow.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void theEditMenuStandsBetweenFileAndReport() {
        Window w;
        auto* menu = w.get<QMenu>("MenuEdit");
        QCOMPARE(menu->title(), QStringLiteral("Правка"));
        const QList<QAction*> bar = w.form.menuBar()->actions();
        const qsizetype at = bar.indexOf(menu->menuAction());
        // More than zero, not just found: the next line reads the entry to the left, and an index
        // of 0 or -1 would take it out of range.
        QVERIFY(at > 0);
        QCOMPARE(bar[at - 1]->text(), QStringLiteral("Файл"));
        QCOMPARE(bar[at + 1]->text(), QStringLiteral("Отчёт"));
        // Undo and redo come first; the commands that change entries follow them.
        QVERIFY(menu->actions().size() >= 2);
        // Compares the actions themselves, not their texts, so the menu must hold the very objects
        // that the window knows by these names.
        QCOMPARE(menu->actions().mid(0, 2), (QList<QAction*>{Undo(w), Redo(w)}));
        for (const char* name : {"actEditFixture", "actDeleteFixture", "actDeleteResult",
                                 "actMoveRound", "actDeduction"})
            QVERIFY2(menu->actions().contains(w.get<QAction>(name)), name);
        QCOMPARE(Undo(w)->text(), QStringLiteral("Отменить"));
        QCOMPARE(Redo(w)->text(), QStringLiteral("Повторить"));
        // The whole list is compared, so an extra shortcut fails as much as a missing one. For
        // redo the order counts too: the first is the one a menu shows.
        QCOMPARE(Undo(w)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(Redo(w)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        QVERIFY(!Undo(w)->isEnabled());
        QVERIFY(!Redo(w)->isEnabled());
    }

    // A team's «&» shows in «Отменить: …» and «Повторить: …» as typed and
    // makes no letter a key of the menu.
    void anAmpersandInATeamsNameShowsInTheEditMenu() {
        Window w;
        w.buildLeague({"Альфа & Ко", "Бета"});
        w.addResult(1, 2, "1", "1", "0");
        const QString step = QStringLiteral("результат Альфа & Ко - Бета 1 - 0");
        // With no icon text set, Qt derives it from the text by removing mnemonic marks: «&&»
        // becomes «&», a single «&» vanishes. Getting «Альфа & Ко» back therefore shows that the
        // name was escaped.
        QCOMPARE(Undo(w)->iconText(), QStringLiteral("Отменить: ") + step);
        // An empty sequence means that no single «&» is left in the text to make an Alt key.
        QCOMPARE(QKeySequence::mnemonic(Undo(w)->text()), QKeySequence());
        w.trigger("actUndo");
        QCOMPARE(Redo(w)->iconText(), QStringLiteral("Повторить: ") + step);
        QCOMPARE(QKeySequence::mnemonic(Redo(w)->text()), QKeySequence());
    }

    // Undone, a command leaves the window as opening the files of before
    // shows it; redone, as opening the files of after.
    void undoShowsWhatOpeningTheFilesShows_data() {
        // The string is both the row's label and the key that RunCommand looks up, so the two have
        // to match exactly.
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"result", "fixture", "team correction", "team correction failing part-way",
              "result correction", "new calendar", "round robin", "csv import",
              "csv fixtures import"})
            QTest::newRow(command) << command;
    }
    void undoShowsWhatOpeningTheFilesShows() {
        QFETCH(QString, command);
        QTemporaryDir dir;
        Window w;
        SavedLeague(w, dir);
        // A copy, not a reference: the form's league changes under the commands, and this one has
        // to stay as it was.
        const League before = w.form.league();
        const QStringList openedBefore =
            OpenedView(dir.filePath("table.ftb"), dir.filePath("calendar.fkl"));
        // Checks the starting point first. If the window already differed from a fresh one here,
        // the comparisons after undo would blame the command for it.
        QCOMPARE(View(w), openedBefore);

        const QString step = RunCommand(w, command, dir);
        QCOMPARE(w.platform.unscripted, QStringList());
        const League after = w.form.league();
        // The command must really have changed something, or the undo checks would pass without
        // proving anything. The file name counts as well, since a new calendar also gives up the
        // name of the old one.
        QVERIFY(!SameTable(after, before) || !SameCalendar(after, before) ||
                after.CalendarFile != before.CalendarFile);
        // Written under other names, so that table.ftb and calendar.fkl keep the state from before
        // the command.
        const QString calendarAfter =
            Write(after, dir.filePath("after.ftb"), dir.filePath("after.fkl"));
        QCOMPARE(Undo(w)->text(), QStringLiteral("Отменить: ") + step);
        QVERIFY(Undo(w)->isEnabled());
        QVERIFY(!Redo(w)->isEnabled());

        w.trigger("actUndo");
        // Checked after the undo, so it covers both: the one error comes from the correction that
        // fails part-way, and undoing it must add none.
        QCOMPARE(w.platform.errors.size(), command.contains("failing") ? 1 : 0);
        // The data and the view are checked apart: a league put back correctly could still leave a
        // list, a choice or a group out of date.
        QVERIFY(SameTable(w.form.league(), before));
        QVERIFY(SameCalendar(w.form.league(), before));
        QCOMPARE(w.form.league().CalendarFile, before.CalendarFile);
        QCOMPARE(View(w), openedBefore);
        // Nothing is left to undo, so the command made exactly one step, even where it brought in
        // several results or fixtures at once.
        QVERIFY(!Undo(w)->isEnabled());
        QCOMPARE(Redo(w)->text(), QStringLiteral("Повторить: ") + step);

        w.trigger("actRedo");
        QVERIFY(SameTable(w.form.league(), after));
        QVERIFY(SameCalendar(w.form.league(), after));
        QCOMPARE(w.form.league().CalendarFile, after.CalendarFile);
        if (calendarAfter.isEmpty()) {
            // A new calendar without fixtures has no file to open: the table
            // opened, and the fixture entry on with an empty list.
            QStringList expected = OpenedView(dir.filePath("after.ftb"), QString());
            // The two views differ in this one entry. The replacement needs "GroupBox5 off" to be
            // in the list, which holds because no calendar was opened.
            expected.replace(expected.indexOf("GroupBox5 off"), "GroupBox5 on");
            QCOMPARE(View(w), expected);
            // The list's heading is its only item, so an empty calendar still shows one line.
            QCOMPARE(w.calendarItems(), QStringList{"Список игр в календаре"});
        } else {
            QCOMPARE(View(w), OpenedView(dir.filePath("after.ftb"), calendarAfter));
        }
        QCOMPARE(Undo(w)->text(), QStringLiteral("Отменить: ") + step);
    }

    // While the teams are entered, each undo takes the last one back and the
    // window shows what it showed before that team.
    void enteredTeamsAreTakenBackOneByOne() {
        Window w;
        w.createLeague(QStringLiteral("Лига"), 3);
        // views[k] is the window with k teams entered, so the list starts with the view before the
        // first team and ends up with four entries.
        QList<QStringList> views = {View(w)};
        for (const char* name : {"Арсенал", "Челси", "Ливерпуль"}) {
            w.addTeam(QString::fromUtf8(name), "1,2,3,4,5");
            views.append(View(w));
        }
        // The third of three teams completes the league and turns this group on; the undo below
        // has to turn it off again, which the comparison of views covers.
        QVERIFY(w.group("GroupBox3")->isEnabled());
        QCOMPARE(Undo(w)->text(), QStringLiteral("Отменить: команда Ливерпуль"));
        // Three undos: the first goes from three teams back to two and must match views[2], the
        // last must match views[0], with no team left.
        for (int k = 2; k >= 0; --k) {
            w.trigger("actUndo");
            QCOMPARE(View(w), views[k]);
            QCOMPARE(int(w.form.league().TeamsAdded), k);
        }
        // Creating the league is not a step itself: with the teams taken back, undo ends there.
        QVERIFY(!Undo(w)->isEnabled());
        // The entry goes on from there.
        w.addTeam(QStringLiteral("Бёрнли"));
        // The heading and the new team only: the names taken back must not linger in the list.
        // Entering a team also discards the three steps that could have been redone.
        QCOMPARE(w.items("box_dom"), (QStringList{"Название команды", "Бёрнли"}));
        QVERIFY(!Redo(w)->isEnabled());
    }

    // Undo keeps the names the files were saved under; undoing «Новый
    // календарь» brings back the name of the calendar it replaced.
    void undoKeepsTheNamesFilesWereSavedUnder() {
        QTemporaryDir dir;
        Window w;
        SavedLeague(w, dir);
        // Three steps follow, with a save between the second and the third: new calendar, fixture
        // 1 - 2, saved as new.fkl, fixture 3 - 4. The save is no step, so the three undos below
        // pass over it.
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.platform.fileNames.enqueue(dir.filePath("new.fkl"));
        w.trigger("N11");
        w.addFixture(3, 4, "1");
        w.trigger("actUndo");
        QCOMPARE(w.form.league().CalendarFile, dir.filePath("new.fkl"));
        // The first undo arrives at exactly what new.fkl holds, so the unsaved mark goes out
        // without another save.
        QVERIFY(!w.form.isWindowModified());
        w.trigger("actUndo");
        // This state is older than the save, yet it keeps the name given later: taking back a
        // fixture doesn't take back the file's name.
        QCOMPARE(w.form.league().CalendarFile, dir.filePath("new.fkl"));
        w.trigger("actUndo");
        QCOMPARE(w.form.league().CalendarFile, dir.filePath("calendar.fkl"));
        // The three fixtures of SavedLeague are back along with their file name.
        QCOMPARE(UsedSlots(w.form.league().Calendar), 3);
        QCOMPARE(w.platform.unscripted, QStringList());
    }

    void openingOrCreatingALeagueEmptiesTheHistory_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("opening a table") << true;
        QTest::newRow("creating a league") << false;
    }
    void openingOrCreatingALeagueEmptiesTheHistory() {
        QFETCH(bool, open);
        QTemporaryDir dir;
        Window w;
        SavedLeague(w, dir);
        w.addResult(2, 3, "2", "1", "1");
        // Shows that redo can be on in this window at all; the result added next gives an undo
        // step, so there is history to lose when the league is replaced.
        w.trigger("actUndo");
        QVERIFY(Redo(w)->isEnabled());
        w.addResult(2, 4, "2", "1", "1");
        QVERIFY(Undo(w)->isEnabled());
        if (open) {
            OpenTable(w, dir.filePath("table.ftb"));
        } else {
            // The added result is unsaved, so creating a league asks first; Нет lets it go. On the
            // other path OpenTable queues the same answer itself.
            w.platform.choices.enqueue(Platform::Answer::No);
            w.createLeague(QStringLiteral("Другая"), 2);
        }
        QCOMPARE(w.platform.unscripted, QStringList());
        QVERIFY(!Undo(w)->isEnabled());
        QVERIFY(!Redo(w)->isEnabled());
        // The name of the last step has to go as well, leaving the bare command.
        QCOMPARE(Undo(w)->text(), QStringLiteral("Отменить"));
    }

    void aHundredAndMoreStepsCanBeUndone() {
        QStringList names;
        for (int k = 1; k <= 12; ++k) names.append(QStringLiteral("Команда %1").arg(k));
        Window w;
        w.buildLeague(names);
        const QStringList complete = View(w);
        int steps = 0;
        // Twelve teams give 12 * 11 = 132 pairings, of which 120 are used: ten full rows of 11,
        // then ten more for home team 11. The limit stands in both loops, since the inner one
        // stops in the middle of a row.
        for (int home = 1; home <= 12 && steps < 120; ++home)
            for (int away = 1; away <= 12 && steps < 120; ++away)
                if (home != away) {
                    w.addResult(home, away, "1", QString::number(steps % 4), "1");
                    ++steps;
                }
        QCOMPARE(UsedSlots(w.form.league().Results), 120);
        for (int k = 0; k < 120; ++k) w.trigger("actUndo");
        QCOMPARE(UsedSlots(w.form.league().Results), 0);
        // The view was taken before any result, and its first entries are the grid. Only these are
        // compared, as choices in the lists may have moved since.
        QCOMPARE(w.cells(), QStringList(complete.mid(0, w.cells().size())));
        for (int k = 0; k < 120; ++k) w.trigger("actRedo");
        QCOMPARE(UsedSlots(w.form.league().Results), 120);
    }

    // The menu's keys reach it while an edit has the focus, though the edit
    // has its own undo for Ctrl+Z.
    void undoAndRedoKeysWinOverAnEdit_data() {
        // Redo has two shortcuts, and each must get past the edit on its own.
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z");
    }
    void undoAndRedoKeysWinOverAnEdit() {
        QFETCH(QKeySequence, redo);
        Window w;
        w.buildLeague(kTeams);
        w.addResult(1, 2, "1", "2", "1");
        w.form.show();
        // Key presses reach a shortcut or a focused edit only in an active window, so the test
        // can't go on before this.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QLineEdit* edit = w.edit("tur_match");
        edit->clear();
        edit->setFocus();
        // Gives the edit something of its own to undo. If it took Ctrl+Z itself, "17" would change
        // and the result would stay; the checks below want the opposite.
        QTest::keyClicks(edit, QStringLiteral("17"));
        QTest::keySequence(edit, QKeySequence("Ctrl+Z"));
        QCOMPARE(UsedSlots(w.form.league().Results), 0);
        QCOMPARE(edit->text(), QStringLiteral("17"));
        QTest::keySequence(edit, redo);
        QCOMPARE(UsedSlots(w.form.league().Results), 1);
        QCOMPARE(edit->text(), QStringLiteral("17"));
    }

    // --- The title and the exit question ------------------------------------------

    void theTitleShowsTheTableFileAndItsUnsavedMark() {
        QTemporaryDir dir;
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Табловед"));
        w.buildLeague(kTeams);
        // A league never saved has no file to name, so the title stays the program's although
        // there is unsaved work.
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Табловед"));
        QVERIFY(w.form.HasUnsavedWork());
        // The name is given without an extension; the title and the path below show that .ftb was
        // added.
        w.saveTable(dir.filePath("liga"));
        // Qt keeps [*] in the title as a placeholder and shows an asterisk there only while the
        // window is modified. Without it the unsaved mark could not appear.
        QCOMPARE(w.form.windowTitle(), QStringLiteral("liga.ftb[*]"));
        QCOMPARE(w.form.windowFilePath(), dir.filePath("liga.ftb"));
        QVERIFY(!w.form.isWindowModified());
        QVERIFY(!w.form.HasUnsavedWork());
        w.addResult(1, 2, "1", "2", "1");
        QVERIFY(w.form.isWindowModified());
        w.form.show();
        // The native window exists only once the form is shown, and its title is the one with the
        // placeholder resolved.
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        // The desktop's title bar adds " — Табловед" (the application's name).
        QCOMPARE(w.form.windowHandle()->title(), QStringLiteral("liga.ftb*"));
        // Undone back to what the file holds, the work is saved again.
        w.trigger("actUndo");
        QVERIFY(!w.form.isWindowModified());
        w.trigger("actRedo");
        QVERIFY(w.form.isWindowModified());
        // No file name is queued: the table already has one, so this save must not open a dialog,
        // which the check of unscripted confirms at the end.
        w.trigger("N10");
        QVERIFY(!w.form.isWindowModified());
        // A new calendar with fixtures is unsaved work of its own.
        w.newCalendar();
        // An empty new calendar has nothing to lose, so it doesn't count as unsaved; the first
        // fixture makes it so.
        QVERIFY(!w.form.isWindowModified());
        w.addFixture(1, 2, "3");
        QVERIFY(w.form.isWindowModified());
        w.platform.fileNames.enqueue(dir.filePath("liga.fkl"));
        w.trigger("N11");
        QVERIFY(!w.form.isWindowModified());
        QCOMPARE(w.platform.unscripted, QStringList());
    }

    // A command that replaces the table or the calendar asks first to save
    // the unsaved work it would drop: Да saves and goes on, Нет goes on,
    // Отмена (the default) does nothing. With nothing unsaved it asks its own
    // question as ever.
    void aCommandThatWouldDropUnsavedWorkOffersToSaveIt_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Platform::Answer>("answer");
        using A = Platform::Answer;
        for (const char* command :
             {"N4", "BitBtn1", "recent", "N5", "BitBtn5", "actMakeCalendar", "nothing unsaved"})
            for (A answer : {A::Yes, A::No, A::Cancel}) {
                // Without unsaved work the three-button question isn't asked, so one row is
                // enough: 6 commands with 3 answers each and this one make 19.
                if (QString(command) == "nothing unsaved" && answer != A::Yes) continue;
                // clang-format off
                QTest::addRow("%s, %s", command, answer == A::Yes  ? "Да" : answer == A::No ? "Нет" : "Отмена") << QString(command) << answer;
                // clang-format on
            }
    }
    void aCommandThatWouldDropUnsavedWorkOffersToSaveIt() {
        QFETCH(QString, command);
        QFETCH(Platform::Answer, answer);
        QTemporaryDir dir;
        const QString table = dir.filePath("table.ftb");
        const QString calendar = dir.filePath("calendar.fkl");
        const QString other = dir.filePath("other.ftb");
        Window w;
        SavedLeague(w, dir);
        {
            // A second table to open, told from the first by its league name. It is saved from a
            // copy, so the window's own league keeps its file name.
            League copy = w.form.league();
            copy.LigaName = QStringLiteral("Другая");
            SaveTable(copy, other);
        }
        // Decides which of the two files gets the unsaved change. Only the one that the command
        // would drop is touched, so one question is due and it must name that file.
        const bool onCalendar =
            command == "N5" || command == "BitBtn5" || command == "actMakeCalendar";
        if (command == "nothing unsaved") {
        } else if (onCalendar) {
            w.addFixture(3, 2, "4");
        } else {
            w.addResult(2, 3, "2", "1", "1");
        }
        // The files' contents from before the command, to tell afterwards whether an answer really
        // wrote to the disk.
        const QByteArray tableBytes = ReadAll(table);
        const QByteArray calendarBytes = ReadAll(calendar);
        const League changed = w.form.league();
        w.platform.clear();

        w.platform.choices.enqueue(answer);
        if (command == "N4" || command == "nothing unsaved") {
            // The plain question takes its answer from the other queue, so the choice queued above
            // stays unused in this row.
            if (command == "nothing unsaved") w.platform.answers.enqueue(true);
            w.platform.fileNames.enqueue(other);
            w.trigger("N4");
        } else if (command == "BitBtn1") {
            w.type("Inf_Liga", QStringLiteral("Новая"));
            w.type("Inf_kolvo", QStringLiteral("4"));
            w.click("BitBtn1");
        } else if (command == "recent") {
            auto* menu = w.get<QMenu>("MenuRecent");
            // Triggering the entry doesn't open the menu, so the signal that opening would send is
            // sent by hand, for whatever is filled in at that moment.
            emit menu->aboutToShow();
            menu->actions().constFirst()->trigger();
        } else if (command == "N5") {
            // Opens the same file again: after Нет it still has three fixtures and the added one
            // is gone, after Да it was saved with four.
            w.platform.fileNames.enqueue(calendar);
            w.trigger("N5");
        } else if (command == "BitBtn5") {
            w.click("BitBtn5");
        } else {
            MakeCalendar(w);
            // MakeCalendar queues a plain yes each time, but here the three-button question stood
            // in for that one, so the answer is left over.
            w.platform.answers.clear();
        }

        if (command == "nothing unsaved") {
            // The plain question and nothing else: takeMessages gives the whole list, so an added
            // offer to save would fail here.
            QCOMPARE(w.platform.takeMessages(),
                     QStringList{"Предыдущая таблица будет уничтожена\rПродолжить?"});
            QCOMPARE(w.form.league().TableFile, other);
            return;
        }
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, QStringLiteral("Сохранить изменения в «%1»?")
                                                  .arg(onCalendar ? "calendar.fkl" : "table.ftb"));
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNoCancel);
        // The preset is what Enter picks, so a hasty Enter must neither drop the work nor write
        // the file.
        QVERIFY(w.platform.messages[0].preset == Platform::Answer::Cancel);
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        // Saved only on Да.
        QCOMPARE(
            ReadAll(onCalendar ? calendar : table) != (onCalendar ? calendarBytes : tableBytes),
            answer == Platform::Answer::Yes);
        if (answer == Platform::Answer::Cancel) {
            // After Отмена the work must be untouched and still count as unsaved, so that the next
            // command asks again.
            QVERIFY(SameTable(w.form.league(), changed));
            QVERIFY(SameCalendar(w.form.league(), changed));
            QVERIFY(w.form.HasUnsavedWork());
            return;
        }
        // The command went on.
        if (command == "N4") QCOMPARE(w.form.league().TableFile, other);
        if (command == "BitBtn1") QCOMPARE(w.form.league().LigaName, QStringLiteral("Новая"));
        if (command == "recent") QVERIFY(!w.form.HasUnsavedWork());
        // Нет let the change go; Да saved it, and the files give it back.
        if (command == "recent" || command == "N5") QVERIFY(!w.form.HasUnsavedWork());
        if (command == "recent" && answer == Platform::Answer::No)
            QVERIFY(!SameTable(w.form.league(), changed));
        if (command == "N5" && answer == Platform::Answer::No)
            QVERIFY(!SameCalendar(w.form.league(), changed));
        // A new calendar lists its heading only, whether the old one was saved or let go.
        if (command == "BitBtn5") QCOMPARE(w.calendarItems().size(), 1);
    }

    // Да with the save dialog cancelled, or a save that fails, stops the command.
    void aSaveThatDoesNotHappenStopsTheCommand() {
        QTemporaryDir dir;
        Window w;
        w.buildLeague(kTeams);
        w.addResult(1, 2, "1", "1", "0");
        const League changed = w.form.league();
        w.platform.choices.enqueue(Platform::Answer::Yes);
        // The league has no file yet, so Да leads to the save dialog; an empty name stands for
        // cancelling it.
        w.platform.fileNames.enqueue(QString());  // the save dialog, cancelled
        w.trigger("N4");
        // Without a file the question names the league instead.
        QCOMPARE(w.platform.takeMessages(), QStringList{"Сохранить изменения в «Лига»?"});
        // The save dialog only: no open dialog followed.
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QVERIFY(SameTable(w.form.league(), changed));
        QCOMPARE(w.platform.unscripted, QStringList());
    }

    // The last row makes a change and takes it back: what counts is the difference from the file,
    // not whether something was ever done.
    void theExitQuestionIsAskedOnlyForUnsavedWork_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing changed") << "" << false;
        QTest::newRow("a result") << "result" << true;
        QTest::newRow("a fixture") << "fixture" << true;
        QTest::newRow("a result undone") << "undone" << false;
    }
    void theExitQuestionIsAskedOnlyForUnsavedWork() {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        Window w;
        SavedLeague(w, dir);
        if (change == "result" || change == "undone") w.addResult(2, 3, "2", "1", "1");
        if (change == "fixture") w.addFixture(2, 3, "4");
        if (change == "undone") w.trigger("actUndo");
        w.form.show();
        // Да here means leaving without saving, so the window closes in each row and close() can
        // be checked the same way throughout.
        if (asked) w.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(w.form.close());
        QCOMPARE(w.platform.takeMessages(), asked ? QStringList{kLeaveUnsaved} : QStringList());
        QCOMPARE(w.platform.unscripted, QStringList());
    }

    void theExitQuestionsAnswers_data() {
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");
        // The answers work the other way round from the question before a command: this one asks
        // whether to leave without saving, so Да drops the work and Нет saves it.
        QTest::newRow("Да: quit without saving") << Platform::Answer::Yes << true << false;
        QTest::newRow("Нет: save and quit") << Platform::Answer::No << true << true;
        QTest::newRow("Отмена: back to the program") << Platform::Answer::Cancel << false << false;
    }
    void theExitQuestionsAnswers() {
        QFETCH(Platform::Answer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saves);
        QTemporaryDir dir;
        Window w;
        SavedLeague(w, dir);
        // Both the table and the calendar are left unsaved, to show that one question covers the
        // two and that Нет saves both.
        w.addResult(2, 3, "2", "1", "1");
        w.addFixture(2, 3, "4");
        const League changed = w.form.league();
        w.form.show();
        w.platform.choices.enqueue(answer);
        // close() returns whether the window accepted closing, so Отмена has to give false and
        // leave the window visible.
        QCOMPARE(w.form.close(), closes);
        QCOMPARE(w.form.isVisible(), !closes);
        QCOMPARE(w.platform.messages.size(), 1);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNoCancel);
        // Enter must not throw a season away: Отмена is the default.
        QVERIFY(w.platform.messages[0].preset == Platform::Answer::Cancel);
        // Both files already have names, so saving on the way out opens no dialog.
        QCOMPARE(w.platform.dialogs.size(), 0);
        // Read back from the disk into a league of its own, because the window's league has the
        // changes whether they were saved or not. The files start with two results and three
        // fixtures; a save adds one to each.
        League table;
        LoadTable(table, dir.filePath("table.ftb"));
        LoadCalendar(table, dir.filePath("calendar.fkl"));
        QCOMPARE(UsedSlots(table.Results), saves ? 3 : 2);
        QCOMPARE(UsedSlots(table.Calendar), saves ? 4 : 3);
        // Cancelled, the work is still there and still unsaved.
        if (!closes) {
            QVERIFY(SameTable(w.form.league(), changed));
            QVERIFY(w.form.isWindowModified());
        }
    }

    // The real boxes: Enter takes the preset button, Esc and closing the box
    // are Отмена; a decision shows only Да and Нет.
    void theRealQuestionTakesItsPresetOnEnterAndCancelOnEscOrClose_data() {
        QTest::addColumn<bool>("decision");
        QTest::addColumn<Platform::Answer>("preset");
        QTest::addColumn<QString>("act");
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<QStringList>("buttons");
        // Listed in sorted order, because the test sorts the captions it finds: «&» comes before
        // the letters, and Д before Н.
        const QStringList three{"&Да", "&Нет", "Отмена"};
        const QStringList two{"&Да", "&Нет"};
        using A = Platform::Answer;
        // clang-format off
        QTest::newRow("question, Да preset, Enter")     << false << A::Yes    << "Enter" << A::Yes    << three;
        QTest::newRow("question, Да preset, Esc")       << false << A::Yes    << "Esc"   << A::Cancel << three;
        QTest::newRow("question, Отмена preset, Enter") << false << A::Cancel << "Enter" << A::Cancel << three;
        QTest::newRow("question, closed")               << false << A::Yes    << "close" << A::Cancel << three;
        QTest::newRow("decision, Enter")                << true  << A::Yes    << "Enter" << A::Yes    << two;
        QTest::newRow("decision, Esc")                  << true  << A::Yes    << "Esc"   << A::Cancel << two;
        QTest::newRow("decision, closed")               << true  << A::Yes    << "close" << A::Cancel << two;
        // clang-format on
    }
    void theRealQuestionTakesItsPresetOnEnterAndCancelOnEscOrClose() {
        QFETCH(bool, decision);
        QFETCH(Platform::Answer, preset);
        QFETCH(QString, act);
        QFETCH(Platform::Answer, answer);
        QFETCH(QStringList, buttons);
        // The real platform, not the scripted one of the other tests, so actual message boxes open
        // here.
        QtPlatform platform;
        QStringList shown;
        // The box blocks until it is answered, so its inspection and the key press are scheduled
        // first and run inside its event loop. Capturing by reference is fine, as the call below
        // waits for the box while these locals are alive.
        QTimer::singleShot(0, [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // A box may own a button that it keeps hidden, so only those not hidden count as
            // offered.
            for (QAbstractButton* button : box->buttons())
                if (!button->isHidden()) shown.append(button->text());
            if (act == "close")
                box->close();
            else
                QTest::keyClick(box, act == "Esc" ? Qt::Key_Escape : Qt::Key_Return);
        });
        // A decision takes no preset, so that column has no effect in its rows; Enter gives Да
        // there.
        QCOMPARE(decision ? platform.decide(nullptr, kLeaveUnsaved)
                          : platform.question(nullptr, kLeaveUnsaved, preset),
                 answer);
        // The order of buttons in a box follows the platform's style, so it is evened out before
        // comparing.
        shown.sort();
        QCOMPARE(shown, buttons);
    }
};

TABLOVED_GUI_TEST_MAIN(History)
#include "tst_history.moc"
