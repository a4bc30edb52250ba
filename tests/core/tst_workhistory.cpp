// SPDX-License-Identifier: GPL-3.0-or-later
// The history of changes as snapshots and the unsaved state it answers:
// undoing back to what the file holds is saved again, a step that changes
// nothing is not recorded, and an undo keeps the window's filter and names.

#include <QtTest>

#include "league/WorkHistory.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Two named teams and a table file name are the common starting point. Tests that need a calendar
// or a report name add it to their own copy.
League Saved() {
    League league = TestLeague({.teams = TeamsNamed({"Арсенал", "Челси"})});
    league.TableFile = QStringLiteral("/tmp/liga.ftb");
    return league;
}

// The league is taken by value, so the caller's own stays as it was and each call builds a
// separate snapshot. The cast keeps only eight bits, so scripts must stay within 0 to 255: 256
// would become 0.
League WithWins(League league, int wins) {
    league.Teams[1].base_win = static_cast<uint8_t>(wins);
    return league;
}

// A history whose league was just opened from its table file.
struct Opened {
    WorkHistory history;
    League shown = Saved();

    Opened() {
        // The mark and the reset are separate calls: the first sets what the table file is taken
        // to hold, the second sets the state that undo can go back to. With both given the same
        // league, the empty script starts saved and with no steps.
        history.markTableSaved(shown);
        history.reset(shown, false);
    }
    // Runs a script: "w3" records a step that sets the first team's wins to
    // 3 (named "w3"), "u" undoes, "r" redoes, "s" saves the table.
    void run(const QString& script) {
        for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
            if (word.startsWith('w')) {
                shown = WithWins(shown, word.mid(1).toInt());
                // The result is ignored because a script may hold steps that change nothing, such
                // as "w0" on a fresh league. The word itself becomes the step's name, which the
                // undoName and redoName columns then expect.
                history.record(shown, false, word);
            } else if (word == "u" || word == "r") {
                // Undo and redo take the league on show, since the state they return keeps some of
                // its values. With no step to take they return an empty optional, and the shown
                // league stays as it is.
                const auto state = word == "u" ? history.undo(shown) : history.redo(shown);
                if (state) shown = state->league;
            } else if (word == "s") {
                history.markTableSaved(shown);
            }
        }
    }
};

}  // namespace

class TestWorkHistory : public QObject {
    Q_OBJECT

private slots:
    void aScriptOfStepsUndoesRedoesAndSaves_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("wins");
        QTest::addColumn<QString>("undoName");
        QTest::addColumn<QString>("redoName");
        // clang-format off
        QTest::newRow("opened: saved, nothing to undo") << "" << false << 0 << "" << "";
        QTest::newRow("a step is unsaved and named") << "w1" << true << 1 << "w1" << "";
        QTest::newRow("undo back to the saved bytes is saved") << "w1 u" << false << 0 << "" << "w1";
        QTest::newRow("redo after undo is unsaved again") << "w1 u r" << true << 1 << "w1" << "";
        QTest::newRow("a step that changes nothing is not recorded") << "w0" << false << 0 << "" << "";
        QTest::newRow("a second step that changes nothing is not recorded") << "w1 w1" << true << 1 << "w1" << "";
        // Going back to 0 wins by a new step still counts as a step, so "w0" can be undone
        // although the table equals its saved state.
        QTest::newRow("a step back to the saved values is saved") << "w1 w0" << false << 0 << "w0" << "";
        QTest::newRow("saved after a step") << "w1 s" << false << 1 << "w1" << "";
        QTest::newRow("undo after saving is unsaved") << "w1 s u" << true << 0 << "" << "w1";
        QTest::newRow("save after undo, then redo is unsaved") << "w1 u s r" << true << 1 << "w1" << "";
        // The save happens at 1 win, with "w2" already undone. The next undo goes to 0, which
        // differs from the file, and the redo returns to 1, which matches it again. "w2" is still
        // there to redo, so saving must not drop undone steps.
        QTest::newRow("save after undo, then undo again is saved") << "w1 w2 u s u r" << false << 1 << "w1" << "w2";
        QTest::newRow("a new step drops the steps undone") << "w1 w2 u w3" << true << 3 << "w3" << "";
        // Undoing "w2" leaves 1 win, and "w3" then replaces "w2" as the following step. The last
        // undo must therefore land on 1, not on 2, and offer "w3" to redo.
        QTest::newRow("undo after a dropped redo goes to the step before") << "w1 w2 u w3 u" << true << 1 << "w1" << "w3";
        QTest::newRow("undo with nothing to undo does nothing") << "w1 u u" << false << 0 << "" << "w1";
        QTest::newRow("redo with nothing to redo does nothing") << "w1 r" << true << 1 << "w1" << "";
        // clang-format on
    }

    void aScriptOfStepsUndoesRedoesAndSaves() {
        QFETCH(QString, script);
        Opened opened;
        opened.run(script);
        QTEST(opened.history.tableUnsaved(opened.shown), "unsaved");
        QTEST(static_cast<int>(opened.shown.Teams[1].base_win), "wins");
        QTEST(opened.history.undoName(), "undoName");
        QTEST(opened.history.redoName(), "redoName");
        // An empty name can stand for "no step" here only because each step in a script is
        // recorded under a non-empty word.
        QCOMPARE(opened.history.canUndo(), !opened.history.undoName().isEmpty());
        QCOMPARE(opened.history.canRedo(), !opened.history.redoName().isEmpty());
    }

    void recordSaysWhetherAStepWasRecorded() {
        Opened opened;
        QVERIFY(!opened.history.record(opened.shown, false, "none"));
        // The shown league is never updated here and stays at 0 wins. The next call passes 1 win
        // again, so it differs from this step by the flag alone.
        QVERIFY(opened.history.record(WithWins(opened.shown, 1), false, "one"));
        // The fixture entry turned on is a change of its own.
        QVERIFY(opened.history.record(WithWins(opened.shown, 1), true, "on"));
        QCOMPARE(opened.history.undoName(), QString("on"));
    }

    void theOldestStepGoesPastTheLimit() {
        WorkHistory history(3);
        League league = Saved();
        history.reset(league, false);
        // Each step is built from the untouched league with 0 wins, so the snapshots hold 1 to 5
        // on top of the reset state. The names are empty, which is why the steps are counted by
        // undoing them.
        for (int wins = 1; wins <= 5; ++wins) history.record(WithWins(league, wins), false, "");
        int undone = 0;
        std::optional<WorkHistory::State> state;
        while (auto next = history.undo(league)) {
            // The loop ends on an empty result, so the last real state has to be kept outside it.
            state = next;
            ++undone;
        }
        QCOMPARE(undone, 3);
        // From 5 wins the three undos give 4, 3 and 2. The states with 1 and 0 wins are out of
        // reach.
        QCOMPARE(static_cast<int>(state->league.Teams[1].base_win), 2);
    }

    void resetForgetsTheSteps() {
        Opened opened;
        // The script leaves one step to undo and one to redo, so the reset has something to clear
        // in both directions.
        opened.run("w1 w2 u");
        opened.history.reset(opened.shown, false);
        QVERIFY(!opened.history.canUndo());
        QVERIFY(!opened.history.canRedo());
        QVERIFY(!opened.history.undo(opened.shown));
    }

    void anUndoKeepsTheWindowsFilterAndFileNames() {
        Opened opened;
        opened.run("w1");
        League current = opened.shown;
        current.FilterMode = FilterBy::Date;
        current.FilterDate = 45000;
        current.MaxTur = 7;
        current.TableFile = QStringLiteral("/tmp/other.ftb");
        current.ReportFile = QStringLiteral("/tmp/report.html");
        current.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        // The filter, the limit and the names were changed without recording a step. The undo must
        // take back only the win, from 1 to 0, and carry these values over from the league passed
        // in.
        const auto state = opened.history.undo(current);
        QVERIFY(state);
        QCOMPARE(static_cast<int>(state->league.Teams[1].base_win), 0);
        QCOMPARE(state->league.FilterMode, FilterBy::Date);
        QCOMPARE(state->league.FilterDate, 45000.0);
        QCOMPARE(static_cast<int>(state->league.MaxTur), 7);
        QCOMPARE(state->league.TableFile, current.TableFile);
        QCOMPARE(state->league.ReportFile, current.ReportFile);
        // The step did not change the calendar's name: the window's stays.
        QCOMPARE(state->league.CalendarFile, current.CalendarFile);
    }

    void theUndoOfANewCalendarBringsItsFileNameBack() {
        WorkHistory history;
        League league = Saved();
        league.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        league.Calendar[1] = {1, 2, 0, 0, 45000, 1, TechMark::None};
        history.reset(league, true);
        League fresh = league;
        fresh.CalendarFile.clear();
        fresh.Calendar[1] = {};
        // This step changes the calendar's name together with its content, so the name belongs to
        // the step and comes back with it, unlike a name changed outside the history.
        QVERIFY(history.record(fresh, true, "новый календарь"));
        const auto state = history.undo(fresh);
        QVERIFY(state);
        QCOMPARE(state->league.CalendarFile, QString("/tmp/kal.fkl"));
        QVERIFY(state->calendarOn);
    }

    void theUndoOfANewSeasonBringsTheOldLeagueBackWithItsFiles() {
        Opened opened;
        League league = opened.shown;
        league.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        league.ReportFile = QStringLiteral("/tmp/report.html");
        opened.history.markCalendarSaved(league);
        // The saved marks must outlive this reset, because the checks after the undo compare with
        // the table marked in the constructor and the calendar marked just above.
        opened.history.reset(league, true);
        League next = Saved();
        next.LigaName = QStringLiteral("Лига 2027");
        next.TableFile.clear();
        QVERIFY(opened.history.record(next, false, "новый сезон"));
        QVERIFY(opened.history.tableUnsaved(next));
        const auto state = opened.history.undo(next);
        QVERIFY(state);
        QCOMPARE(state->league.LigaName, league.LigaName);
        QCOMPARE(state->league.TableFile, league.TableFile);
        QCOMPARE(state->league.CalendarFile, league.CalendarFile);
        QCOMPARE(state->league.ReportFile, league.ReportFile);
        QVERIFY(state->calendarOn);
        // What the files hold is the old league again: nothing is unsaved.
        QVERIFY(!opened.history.tableUnsaved(state->league));
        QVERIFY(!opened.history.calendarUnsaved(state->league, true));
        // The league passed in has both file names, so the empty ones checked below can only come
        // from the recorded step.
        const auto again = opened.history.redo(state->league);
        QVERIFY(again);
        QVERIFY(again->league.TableFile.isEmpty());
        QVERIFY(again->league.CalendarFile.isEmpty());
    }

    void theCalendarIsUnsavedOnlyWhenItHasAFileOrIsListed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("no file, nothing listed") << "" << false << false << false;
        QTest::newRow("listed, never saved") << "" << true << false << true;
        QTest::newRow("a file, never saved") << "/tmp/kal.fkl" << false << false << true;
        // The calendar is listed and has a file, yet the matching saved mark makes it count as
        // saved.
        QTest::newRow("a file, saved") << "/tmp/kal.fkl" << true << true << false;
    }

    void theCalendarIsUnsavedOnlyWhenItHasAFileOrIsListed() {
        QFETCH(QString, file);
        QFETCH(bool, listed);
        QFETCH(bool, saved);
        WorkHistory history;
        League league = Saved();
        league.CalendarFile = file;
        // No reset is needed first: the unsaved state is worked out from the mark and the league
        // passed in.
        if (saved) history.markCalendarSaved(league);
        QTEST(history.calendarUnsaved(league, listed), "unsaved");
    }

    void theCalendarSavedUnderAnotherNameIsUnsaved() {
        WorkHistory history;
        League league = Saved();
        league.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        history.markCalendarSaved(league);
        league.CalendarFile = QStringLiteral("/tmp/other.fkl");
        QVERIFY(history.calendarUnsaved(league, true));
    }

    void aNameGivenBySavingTheCalendarIsNoStep() {
        WorkHistory history;
        League league = Saved();
        history.reset(league, true);
        league.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        history.markCalendarSaved(league);
        // Only the file name differs from the reset state, and the calendar was marked as saved
        // under it before this call. Recording it would give the user an undo step with no change
        // to see.
        QVERIFY(!history.record(league, true, "сохранение"));
    }

    void aTableNeverSavedOrSavedUnderAnotherNameIsUnsaved() {
        WorkHistory history;
        League league = Saved();
        QVERIFY(history.tableUnsaved(league));
        history.markTableSaved(league);
        QVERIFY(!history.tableUnsaved(league));
        league.TableFile = QStringLiteral("/tmp/other.ftb");
        QVERIFY(history.tableUnsaved(league));
        // No league, nothing to save.
        QVERIFY(!history.tableUnsaved(League()));
    }

    void restoredWorkIsUnsavedAgainstWhatItsFilesHoldNow() {
        WorkHistory history;
        const League league = WithWins(Saved(), 1);
        // The first argument stands for the table file's content and the second for the
        // calendar's. The file has 0 wins against 1 in the work, so the table is unsaved until the
        // next call passes the same league.
        history.setSaved(Saved(), std::nullopt);
        QVERIFY(history.tableUnsaved(league));
        history.setSaved(league, std::nullopt);
        QVERIFY(!history.tableUnsaved(league));
        // A calendar file that could not be read counts as never saved.
        League withCalendar = league;
        withCalendar.CalendarFile = QStringLiteral("/tmp/kal.fkl");
        // The calendar is not listed here, so its file name alone must be enough to make it
        // unsaved.
        QVERIFY(history.calendarUnsaved(withCalendar, false));
    }
};

// The tests need no window, so this main runs them without a display. The moc file is included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestWorkHistory)
#include "tst_workhistory.moc"
