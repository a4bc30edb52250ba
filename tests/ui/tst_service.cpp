// SPDX-License-Identifier: GPL-3.0-or-later
// The «Сервис» menu: a round-robin calendar made in one command, and the
// league check.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "files/Cp1251.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/DeductionDialog.h"
#include "ui/MakeCalendarDialog.h"
#include "ui/RulesDialog.h"
#include "ui/StandingsGrid.h"

using namespace tabloved;

namespace {

using texts::kNoLeague;
// Row 0 of the fixture list. It stays there when the calendar is empty, so counts taken from
// calendarItems() are the number of fixtures plus one.
const QString kPromptFixture = QStringLiteral("Список игр в календаре");
// The position in this list, counted from 1, is the team number that addResult and addFixture
// take: addFixture(2, 1, "9") lists «Бета - Альфа 9 тур».
const QStringList kTeams = {"Альфа", "Бета", "Гамма", "Дельта"};
// Round 1 of the saved calendar. With 7 days between rounds, the six rounds of a double circle run
// from 1 February to 8 March 2026.
const QDate kFirstDay(2026, 2, 1);

// The calendar of the four teams over two circles, as the list shows it.
const QStringList kFourTeamCalendar = {
    kPromptFixture,        "Альфа - Дельта 1 тур", "Бета - Гамма 1 тур",  "Дельта - Бета 2 тур",
    "Гамма - Альфа 2 тур", "Гамма - Дельта 3 тур", "Альфа - Бета 3 тур",  "Дельта - Альфа 4 тур",
    "Гамма - Бета 4 тур",  "Бета - Дельта 5 тур",  "Альфа - Гамма 5 тур", "Дельта - Гамма 6 тур",
    "Бета - Альфа 6 тур",
};

// Finds a control by its Qt object name, at any depth under the dialog. T has to match the
// control's real class, or the search gives null just as for a wrong name.
template <typename T>
T* Field(QDialog* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    // qFatal ends the whole test program instead of failing one test. In return, callers may use
    // the pointer without checking it.
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Answers the calendar dialog when it opens: `fill` sets its fields, then
// «Составить» or «Отмена» is pressed. Returns how many dialogs were seen.
int RunCalendarCommand(Window& w, const std::function<void(QDialog*)>& fill, bool accept) {
    // The count tells "no dialog came" (0) from "the dialog was answered" (1). It lives on this
    // stack frame and is captured by reference, so the callback has to run before the function
    // returns.
    int seen = 0;
    // Queued before the command is triggered, because a modal dialog runs its own event loop and
    // trigger() comes back only once it is closed. The zero timer fires inside that loop, when the
    // dialog is already the active modal widget.
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<MakeCalendarDialog*>(QApplication::activeModalWidget());
        // Reached when the command refused to open the dialog: the callback then runs from
        // processEvents() below, finds no calendar dialog and leaves the count at 0.
        if (!dialog) return;
        ++seen;
        if (fill) fill(dialog);
        auto* buttons = Field<QDialogButtonBox>(dialog, "rrButtons");
        // A real mouse click, not accept(): a disabled button ignores it. That is how the refusal
        // tests can ask for «Составить» and still see nothing made.
        QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // If the click did not close the dialog, it is closed here as if cancelled. Otherwise its
        // event loop would go on and trigger() would never return.
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger("actMakeCalendar");
    // A command that opened no dialog lets the waiting answer run now, harmlessly.
    QCoreApplication::processEvents();
    return seen;
}

// Sets just the dates. The number of circles, the first round and the two check boxes keep what
// the dialog opened with.
void StartOn(QDialog* dialog, QDate day, int daysBetween) {
    Field<QDateEdit>(dialog, "rrStartDate")->setDate(day);
    Field<QSpinBox>(dialog, "rrDaysBetween")->setValue(daysBetween);
}

// Answers a dialog of type D when `action` opens it, as RunCalendarCommand
// does: `fill` sets its fields, then Ok or Cancel of its box `buttons`.
template <typename D>
int RunDialogCommand(Window& w, const char* action, const char* buttons,
                     const std::function<void(QDialog*)>& fill, bool accept) {
    // Same scheme as in RunCalendarCommand: the answer is queued first, runs inside the dialog's
    // event loop, and is flushed by processEvents() if no dialog opened.
    int seen = 0;
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++seen;
        if (fill) fill(dialog);
        // Looked up after `fill` has run, so the click comes last and applies whatever `fill` left
        // in the fields.
        auto* box = Field<QDialogButtonBox>(dialog, buttons);
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // A dialog that refuses its values stays open after Ok. Rejecting it lets the command
        // return, and the refused values are not applied.
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger(action);
    QCoreApplication::processEvents();
    return seen;
}

int RunRulesCommand(Window& w, const std::function<void(QDialog*)>& fill, bool accept) {
    return RunDialogCommand<RulesDialog>(w, "actRules", "rulesButtons", fill, accept);
}

int RunDeductionCommand(Window& w, const std::function<void(QDialog*)>& fill, bool accept) {
    return RunDialogCommand<DeductionDialog>(w, "actDeduction", "dedButtons", fill, accept);
}

// Chooses a ready set of criteria as the user does.
void ChoosePreset(QDialog* dialog, int index) {
    // Index 0 is the first preset in the combo box; the tests use index 1 for the set that begins
    // with head-to-head points.
    auto* preset = Field<QComboBox>(dialog, "rulesPreset");
    preset->setCurrentIndex(index);
    // QComboBox sends activated() only when a user picks an item, not for setCurrentIndex().
    // Without this line a dialog that listens to that signal would not load the criteria of the
    // preset.
    emit preset->activated(index);
}

// Gives the criteria in the order of the list, top row first, which is the order in which they
// break ties.
QStringList Criteria(QDialog* dialog) {
    QStringList names;
    auto* list = Field<QListWidget>(dialog, "rulesCriteria");
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

// Fills the fields and presses «Добавить».
void AddDeduction(QDialog* dialog, int team, int points, QDate day, const QString& reason) {
    // Entry 0 of this combo box means that no team is chosen, so a team number counted from 1 is
    // also its index here.
    Field<QComboBox>(dialog, "dedTeam")->setCurrentIndex(team);
    Field<QSpinBox>(dialog, "dedPoints")->setValue(points);
    Field<QDateEdit>(dialog, "dedDate")->setDate(day);
    Field<QLineEdit>(dialog, "dedReason")->setText(reason);
    // The click may be refused, and this helper does not check it. Callers look at the note under
    // the fields or at the list of deductions to learn what happened.
    QTest::mouseClick(Field<QPushButton>(dialog, "dedAdd"), Qt::LeftButton);
}

}  // namespace

// Tests of the commands of the «Сервис» menu, run against the real main window. Each test builds
// its own Window, drives it through named actions and controls, then compares the league in memory
// with what the window shows. Window's `platform` records the messages and file dialogs and hands
// out file names queued beforehand, so a name or an answer has to be queued before the command
// that needs it. The one thing the tests share is a temporary directory for saved files.
class Service : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The directory is removed together with the test object. Tests that need their files to
    // themselves pass their own names, since buildSavedLeague() writes league.ftb by default.
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The four teams, the table saved (a calendar can then be opened too).
    void buildSavedLeague(Window& w, const QString& table = QStringLiteral("league.ftb")) {
        w.buildLeague(kTeams);
        w.saveTable(Path(table));
        // Forgets what building and saving left in the record, so that a test counts only the
        // messages of its own steps.
        w.platform.clear();
    }

private slots:
    // Qt Test calls this before the other slots and runs none of them if it fails, so later tests
    // need not check the directory.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void serviceMenuStandsBetweenReportAndHelp() {
        Window w;
        QStringList titles;
        // Taken from the menu bar in display order, so the comparison fixes the position of
        // «Сервис» as well as its presence.
        for (QAction* action : w.get<QMenuBar>("MainMenu1")->actions()) titles << action->text();
        QCOMPARE(titles, (QStringList{"Файл", "Правка", "Отчёт", "Сервис", "Справка"}));
        QStringList items;
        // A separator is an action too, with an empty text. It would show up in this list, so the
        // comparison also says that the menu has none.
        for (QAction* action : w.get<QMenu>("MenuService")->actions()) items << action->text();
        QCOMPARE(items, (QStringList{"Составить календарь…", "Проверить лигу", "Регламент…"}));
        // Ties the texts to the object names that the other tests pass to trigger().
        QCOMPARE(w.get<QAction>("actMakeCalendar")->text(), QStringLiteral("Составить календарь…"));
        QCOMPARE(w.get<QAction>("actCheckLeague")->text(), QStringLiteral("Проверить лигу"));
    }

    // --- Making a calendar: the way in -------------------------------------------

    void withoutACompleteLeagueTheCalendarCommandOnlySaysSo_data() {
        // -1 stands for "no league at all"; 0 and more is the number of teams typed into a league
        // created for four.
        QTest::addColumn<int>("teamsEntered");
        QTest::newRow("no league") << -1;
        QTest::newRow("league created, no team") << 0;
        QTest::newRow("three of four teams") << 3;
    }
    void withoutACompleteLeagueTheCalendarCommandOnlySaysSo() {
        QFETCH(int, teamsEntered);
        Window w;
        // With -1 this is skipped and the loop below does not run either, which leaves the window
        // as it was at start.
        if (teamsEntered >= 0) w.createLeague(QStringLiteral("Лига"), 4);
        for (int k = 0; k < teamsEntered; ++k) w.addTeam(kTeams[k]);
        w.platform.clear();
        // A copy, not a reference: the league inside the form could change under a reference, and
        // the comparison below would then prove nothing.
        const League before = w.form.league();

        // The empty `fill` and the wish to accept do not matter here. The result 0 is the point:
        // the message replaced the dialog.
        QCOMPARE(RunCalendarCommand(w, {}, true), 0);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(w.form.league().Calendar, before.Calendar);
        // One row is left, the prompt, so the refused command did not touch the visible list
        // either.
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
    }

    void answeringNoKeepsTheCalendarAndOpensNoDialog() {
        Window w;
        buildSavedLeague(w);
        w.newCalendar();
        w.addFixture(2, 1, "9");
        w.platform.clear();
        const League before = w.form.league();

        // Queues the user's "no" before the question is asked and returns the wording expected for
        // it, so the test need not repeat that text.
        const QString asked = w.answerDrop(Window::Drop::Calendar, false);
        // The question about dropping the calendar comes before the dialog. After "no" the command
        // ends, hence 0 dialogs although Ok was asked for.
        QCOMPARE(RunCalendarCommand(w, {}, true), 0);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, asked);
        QCOMPARE(w.form.league().Calendar, before.Calendar);
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Бета - Альфа 9 тур"}));
    }

    void anEmptyCalendarListAsksNothing() {
        Window w;
        buildSavedLeague(w);
        // With no fixture listed there is nothing to lose, so the dialog opens straight away; it
        // is then cancelled.
        QCOMPARE(RunCalendarCommand(w, {}, false), 1);
        QVERIFY(w.platform.messages.isEmpty());
        // Catches a question that was asked without a prepared answer, which the empty message
        // list alone might not make plain.
        QVERIFY(w.platform.unscripted.isEmpty());
    }

    void cancellingTheDialogChangesNothing() {
        Window w;
        buildSavedLeague(w);
        w.newCalendar();
        w.addFixture(2, 1, "9");
        w.platform.clear();
        const League before = w.form.league();

        const QString asked = w.answerDrop(Window::Drop::Calendar, true);
        // The "yes" lets the dialog open but does not drop anything by itself. The old fixture
        // goes only when a new calendar is really made, so cancelling here still keeps it.
        QCOMPARE(RunCalendarCommand(w, {}, false), 1);
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QCOMPARE(w.form.league().Calendar, before.Calendar);
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Бета - Альфа 9 тур"}));
    }

    void dialogStartsFromItsDefaultsAndCountsLive() {
        Window w;
        buildSavedLeague(w);
        QStringList summaries;
        // The dialog is cancelled at the end: the test reads its fields and its live summary and
        // has no use for the calendar.
        const int seen = RunCalendarCommand(
            w,
            [&](QDialog* d) {
                // A failed check inside this lambda returns from the lambda alone.
                // RunCalendarCommand then still closes the dialog, and the failure is recorded all
                // the same.
                QCOMPARE(d->windowTitle(), QStringLiteral("Календарь по круговой системе"));
                QVERIFY(Field<QRadioButton>(d, "rrDouble")->isChecked());
                QVERIFY(!Field<QRadioButton>(d, "rrSingle")->isChecked());
                QCOMPARE(Field<QRadioButton>(d, "rrSingle")->text(), QStringLiteral("Один круг"));
                QCOMPARE(Field<QRadioButton>(d, "rrDouble")->text(), QStringLiteral("Два круга"));
                auto* first = Field<QSpinBox>(d, "rrFirstRound");
                QCOMPARE(first->value(), 1);
                QCOMPARE(first->minimum(), 1);
                QCOMPARE(first->maximum(), 255);
                auto* start = Field<QDateEdit>(d, "rrStartDate");
                // Today is the default only because this league has no results;
                // withResultsTheDialogGoesOnFromTheLastOne shows the other case.
                QCOMPARE(start->date(), QDate::currentDate());
                QCOMPARE(start->displayFormat(), ShortDateFormat());
                QVERIFY(start->calendarPopup());
                auto* days = Field<QSpinBox>(d, "rrDaysBetween");
                QCOMPARE(days->value(), 7);
                QCOMPARE(days->minimum(), 0);
                QCOMPARE(days->maximum(), 365);
                QVERIFY(Field<QCheckBox>(d, "rrSkipPlayed")->isChecked());
                QVERIFY(!Field<QCheckBox>(d, "rrShuffle")->isChecked());
                auto* buttons = Field<QDialogButtonBox>(d, "rrButtons");
                QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(),
                         QStringLiteral("Составить"));
                QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(),
                         QStringLiteral("Отмена"));
                // As wide as designed, so that a window manager shows the whole title.
                QVERIFY2(d->width() >= 440, qPrintable(QString::number(d->width())));
                QVERIFY(!(d->windowFlags() &
                          (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
                // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
                QCOMPARE(d->minimumSize(), d->maximumSize());
                // Colours and font have to be those of the main window, so that the dialog does
                // not fall back to the look of the desktop.
                QCOMPARE(d->palette().color(QPalette::Window),
                         w.form.palette().color(QPalette::Window));
                QCOMPARE(d->font(), w.form.font());

                auto* summary = Field<QLabel>(d, "rrSummary");
                // Two circles of four teams: 3 rounds each, 2 matches a round, so 6 rounds and 12
                // matches.
                summaries << summary->text();
                // The two radio buttons exclude each other, so this also switches the double
                // circle off. The label has to follow at once, without a click on any button.
                Field<QRadioButton>(d, "rrSingle")->setChecked(true);
                summaries << summary->text();
                // 255 is a value the spin box accepts, yet three rounds starting there end at 255
                // + 3 - 1 = 257. The range of the field cannot catch this, so the summary has to.
                first->setValue(255);
                summaries << summary->text();
            },
            false);
        // Makes sure the lambda ran. Without a dialog, none of the checks inside it would have
        // been made.
        QCOMPARE(seen, 1);
        QCOMPARE(summaries, (QStringList{"6 туров, 12 матчей", "3 тура, 6 матчей",
                                         "Номер последнего тура 257 больше 255. Уменьшите номер "
                                         "первого тура"}));
    }

    void withResultsTheDialogGoesOnFromTheLastOne() {
        Window w;
        buildSavedLeague(w);
        // The last result by date is not the last entered.
        w.get<QDateTimeEdit>("date_match")->setDate(QDate(2026, 3, 7));
        w.addResult(1, 2, "1", "2", "1");
        // The latest date, entered second of three. The third result goes back to 1 March, so a
        // dialog that took the last entered one would offer wrong values.
        w.get<QDateTimeEdit>("date_match")->setDate(QDate(2026, 3, 14));
        w.addResult(1, 3, "2", "0", "0");
        w.get<QDateTimeEdit>("date_match")->setDate(QDate(2026, 3, 1));
        w.addResult(3, 4, "1", "1", "1");
        w.platform.clear();
        int firstRound = 0;
        QDate startDate;
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                firstRound = Field<QSpinBox>(d, "rrFirstRound")->value();
                startDate = Field<QDateEdit>(d, "rrStartDate")->date();
            },
            true);
        // The latest result is round 2 on 14 March: the dialog offers the next round, 3, and the
        // date one default step of 7 days later, 21 March.
        QCOMPARE(firstRound, 3);
        QCOMPARE(startDate, QDate(2026, 3, 21));
        // The made calendar clashes with no played round.
        w.platform.clear();
        // The new rounds begin at 3, above the played ones, and pairs already played are left out
        // by default. The league check therefore finds neither a clash nor a repeated match.
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoFindings});
    }

    void summaryCountsOnlyRoundsThatHoldAFixture() {
        Window w;
        buildSavedLeague(w);
        // Round 3 of the calendar (Гамма - Дельта, Альфа - Бета) is played already.
        w.addResult(3, 4, "1", "0", "0");
        // Both results are entered as round 1, although the pairs meet in round 3 of the drawn
        // calendar. A played pair is recognised by home and away team, not by round.
        w.addResult(1, 2, "1", "0", "0");
        w.platform.clear();
        QString summary;
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                // The results would make the dialog start from round 2, so round 1 is set by hand.
                Field<QSpinBox>(d, "rrFirstRound")->setValue(1);
                summary = Field<QLabel>(d, "rrSummary")->text();
            },
            true);
        // 12 fixtures less the 2 played are 10. Both came from the same round, which is now empty
        // and is not counted: 6 - 1 = 5 rounds.
        QCOMPARE(summary, QStringLiteral("5 туров, 10 матчей"));
        // 10 fixtures and the prompt row.
        QCOMPARE(w.calendarItems().size(), 11);
    }

    void aTeamWithoutANameIsNotInTheCalendar() {
        Window w;
        w.createLeague(QStringLiteral("Лига"), 3);
        w.addTeam("Альфа");
        // The league is full with three entries, so the command is allowed, but the second team
        // has an empty name.
        w.addTeam("");
        w.addTeam("Гамма");
        w.platform.clear();
        QString summary;
        RunCalendarCommand(
            w, [&](QDialog* d) { summary = Field<QLabel>(d, "rrSummary")->text(); }, true);
        // Two named teams remain: one match per circle, so 2 rounds with 1 match each. Nobody is
        // drawn against the nameless team.
        QCOMPARE(summary, QStringLiteral("2 тура, 2 матча"));
        QCOMPARE(w.calendarItems(),
                 (QStringList{kPromptFixture, "Альфа - Гамма 1 тур", "Гамма - Альфа 2 тур"}));
    }

    void summaryCountsTwentyTeamsAndLeavesPlayedPairsOut() {
        Window w;
        QStringList names;
        for (int k = 1; k <= 20; ++k) names << QStringLiteral("Команда %1").arg(k);
        w.buildLeague(names);
        // One result with team 1 at home. The return match, with team 2 at home, has not been
        // played and stays in the count.
        w.addResult(1, 2, "1", "1", "0");
        w.platform.clear();
        QStringList summaries;
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                auto* summary = Field<QLabel>(d, "rrSummary");
                summaries << summary->text();
                // Brings the played pair back: 379 + 1 = 380 matches.
                Field<QCheckBox>(d, "rrSkipPlayed")->setChecked(false);
                summaries << summary->text();
                Field<QRadioButton>(d, "rrSingle")->setChecked(true);
                summaries << summary->text();
            },
            false);
        // Twenty teams need 19 rounds of 10 matches: 190 for one circle, 380 for two. Leaving out
        // one played pair gives 379 but still 38 rounds, because its round keeps nine other
        // matches. The last figure counts played pairs too, as the box was cleared before.
        QCOMPARE(summaries, (QStringList{"38 туров, 379 матчей", "38 туров, 380 матчей",
                                         "19 туров, 190 матчей"}));
    }

    // --- Making a calendar: refusals -------------------------------------------

    void aRefusedCalendarChangesNothing() {
        Window w;
        buildSavedLeague(w);
        w.newCalendar();
        w.addFixture(2, 1, "9");
        w.platform.clear();
        const League before = w.form.league();

        const QString asked = w.answerDrop(Window::Drop::Calendar, true);
        bool canMake = true;
        QString summary;
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                // The smallest first round that fails for four teams over two circles: 251 + 6 - 1
                // = 256, one more than the limit. 250 would end exactly at 255.
                Field<QSpinBox>(d, "rrFirstRound")->setValue(251);
                summary = Field<QLabel>(d, "rrSummary")->text();
                canMake = Field<QDialogButtonBox>(d, "rrButtons")
                              ->button(QDialogButtonBox::Ok)
                              ->isEnabled();
            },
            true);
        // «Составить» waits while the line under the fields says why nothing can be made.
        QCOMPARE(
            summary,
            QStringLiteral("Номер последнего тура 256 больше 255. Уменьшите номер первого тура"));
        // Since the button is disabled, the helper's click on it does nothing and the helper
        // closes the dialog as if cancelled. That is why the old fixture is still there below.
        QVERIFY(!canMake);
        // The question about the old calendar is the only message. The reason for the refusal
        // stands inside the dialog and is not said again in a message box.
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QCOMPARE(w.form.league().Calendar, before.Calendar);
        QCOMPARE(w.calendarItems(), (QStringList{kPromptFixture, "Бета - Альфа 9 тур"}));
    }

    void everyPairPlayedIsRefused() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        // Two teams over two circles have just two matches, and these two results cover both, so
        // nothing is left to draw.
        w.addResult(1, 2, "1", "1", "0");
        w.addResult(2, 1, "2", "1", "0");
        w.platform.clear();
        bool canMake = true;
        QString summary;
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                summary = Field<QLabel>(d, "rrSummary")->text();
                canMake = Field<QDialogButtonBox>(d, "rrButtons")
                              ->button(QDialogButtonBox::Ok)
                              ->isEnabled();
                // A choice that makes something lets it be made again.
                Field<QCheckBox>(d, "rrSkipPlayed")->setChecked(false);
                QVERIFY(Field<QDialogButtonBox>(d, "rrButtons")
                            ->button(QDialogButtonBox::Ok)
                            ->isEnabled());
                // Puts the refused choice back. Otherwise the helper's click on «Составить» would
                // find the button enabled and make a calendar.
                Field<QCheckBox>(d, "rrSkipPlayed")->setChecked(true);
            },
            true);
        QCOMPARE(summary, QStringLiteral("Все матчи такого календаря уже сыграны"));
        QVERIFY(!canMake);
        // No calendar was listed, so there was nothing to ask about either.
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(UsedSlots(w.form.league().Calendar), 0);
        // The group with the fixture controls stays off while there is no calendar; the next test
        // sees it switched on once one is made.
        QVERIFY(!w.group("GroupBox5")->isEnabled());
    }

    // --- Making a calendar: the whole road ---------------------------------------

    void aFourTeamCalendarIsSavedReopenedAndTakenOverIntoResults() {
        // Kept outside the block below: the first window is destroyed at its end, and the second
        // one can learn the calendar only from the files written by the first.
        const QString calendarPath = Path("four.fkl");
        {
            Window w;
            buildSavedLeague(w, QStringLiteral("four.ftb"));
            w.form.show();
            // Keyboard shortcuts reach only an active window, so the test waits for activation
            // before it goes on.
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            QVERIFY(!w.group("GroupBox5")->isEnabled());

            QCOMPARE(RunCalendarCommand(
                         w, [](QDialog* d) { StartOn(d, kFirstDay, 7); }, true),
                     1);
            QVERIFY(w.platform.messages.isEmpty());
            QCOMPARE(w.calendarItems(), kFourTeamCalendar);
            QVERIFY(w.group("GroupBox5")->isEnabled());
            // The calendar exists in memory but belongs to no file yet. This empty name is what
            // makes the save command below ask for one.
            QVERIFY(w.form.league().CalendarFile.isEmpty());
            const League& league = w.form.league();
            QCOMPARE(UsedSlots(league.Calendar), 12);
            // Dates are kept as a number of days, so whole days can be added to the value
            // directly.
            const double firstDay = ToDateValue(QDateTime(kFirstDay, QTime(0, 0)));
            for (int k = 1; k <= 12; ++k) {
                // Slots count from 1 and each round takes two. The integer division gives 0 for
                // slots 1 and 2, 1 for 3 and 4, and 5 for 11 and 12, which puts the last round 35
                // days after the first.
                QCOMPARE(league.Calendar[k].date, firstDay + 7 * ((k - 1) / 2));
                QCOMPARE(league.Calendar[k].goals_dom, uint8_t(0));
                QCOMPARE(league.Calendar[k].goals_gos, uint8_t(0));
            }

            // The made fixtures are checked against as typed ones are.
            w.addFixture(1, 2, "7");
            QCOMPARE(w.platform.takeMessages(), QStringList{"Данный матч уже внесён в календарь"});
            QCOMPARE(w.calendarItems(), kFourTeamCalendar);

            // No calendar file yet: Ctrl+K asks for a name.
            w.platform.fileNames.enqueue(calendarPath);
            // The offscreen desktop has no window manager to hand the focus back
            // after the dialog.
            w.form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            // The form may have no focused child; the keys then go to the form itself.
            QWidget* focus = w.form.focusWidget() ? w.form.focusWidget() : &w.form;
            QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+K")));
            // Exactly one file dialog, and a saving one: the shortcut took the save path, not an
            // opening one.
            QCOMPARE(w.platform.dialogs.size(), 1);
            QVERIFY(w.platform.dialogs[0].save);
            QCOMPARE(w.platform.dialogs[0].selected, 2);
            QVERIFY(QFile::exists(calendarPath));
            QVERIFY(w.platform.errors.isEmpty());
        }

        Window w;
        // A fresh window reads both files, the table first. The second name is queued only after
        // the first command has taken its own.
        w.platform.fileNames.enqueue(Path("four.ftb"));
        w.trigger("N4");
        w.platform.fileNames.enqueue(calendarPath);
        w.trigger("N5");
        QVERIFY(w.platform.errors.isEmpty());
        // The same order, rounds and wording as before saving, now read back from disk.
        QCOMPARE(w.calendarItems(), kFourTeamCalendar);

        // Two fixtures taken over into the results as typed ones are.
        w.clickFixture(1);
        QCOMPARE(w.combo("box_dom")->currentIndex(), 1);
        QCOMPARE(w.combo("box_gos")->currentIndex(), 4);
        QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("1"));
        QCOMPARE(w.get<QDateTimeEdit>("date_match")->date(), kFirstDay);
        w.type("ball_dom", "2");
        w.type("ball_gos", "0");
        w.click("BitBtn3");
        // Row 4 is «Гамма - Альфа» of round 2, so the date has to move one week on from the first
        // round.
        w.clickFixture(4);
        QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("2"));
        QCOMPARE(w.get<QDateTimeEdit>("date_match")->date(), kFirstDay.addDays(7));
        w.type("ball_dom", "1");
        w.type("ball_gos", "1");
        w.click("BitBtn3");
        QVERIFY(w.platform.messages.isEmpty());

        const League& league = w.form.league();
        QCOMPARE(UsedSlots(league.Results), 2);
        const double firstDay = ToDateValue(QDateTime(kFirstDay, QTime(0, 0)));
        // The order is home team, away team, their goals, the date, the round. Here team 1 beats
        // team 4 by 2:0 in round 1.
        QCOMPARE(league.Results[1], (TMatch{1, 4, 2, 0, firstDay, 1}));
        QCOMPARE(league.Results[2], (TMatch{3, 1, 1, 1, firstDay + 7, 2}));
        QCOMPARE(w.items("box_match"),
                 (QStringList{"Выбирете матч", "Альфа - Дельта 2 - 0", "Гамма - Альфа 1 - 1"}));
        // Альфа won 2:0 at home and drew 1:1 away: 2 games, 1 win, 1 draw, no defeat, goals 3 and
        // 1, and 3 + 1 = 4 points.
        QCOMPARE(w.row(1), (QStringList{"1", "Альфа", "2", "1", "1", "0", "3", "1", "4"}));
    }

    // A made calendar is a new one: it is never saved over the calendar file
    // of the league opened before.
    void aMadeCalendarAsksForItsOwnNameAndLeavesTheEarlierCalendarAlone() {
        const QString tableA = Path("a.ftb");
        const QString calendarA = Path("a.fkl");
        const QString tableB = Path("b.ftb");
        {
            Window w;
            buildSavedLeague(w, QStringLiteral("a.ftb"));
            w.newCalendar();
            w.addFixture(2, 1, "9");
            w.platform.fileNames.enqueue(calendarA);
            w.trigger("N11");
            // A second window prepares the other league, so that its table file has no link to the
            // calendar saved above.
            Window b;
            b.buildLeague({"Север", "Юг"});
            b.saveTable(tableB);
        }
        // The bytes on disk before the risky steps; the last comparison of the test is made
        // against them.
        const QByteArray calendarBytes = ReadBytes(calendarA);
        // Shows that a real calendar was read. Comparing two empty reads at the end would pass
        // without proving anything.
        QVERIFY(calendarBytes.startsWith('!'));

        Window w;
        w.platform.fileNames.enqueue(tableA);
        w.trigger("N4");
        w.platform.fileNames.enqueue(calendarA);
        w.trigger("N5");
        // The precondition of the test: the window now remembers the earlier calendar file, and a
        // plain save would go there.
        QCOMPARE(w.form.league().CalendarFile, calendarA);
        // Opening another table asks whether the current one may be dropped; the "yes" is queued
        // before the command.
        w.answerDrop(Window::Drop::Table, true);
        w.platform.fileNames.enqueue(tableB);
        w.trigger("N4");
        w.platform.clear();
        QCOMPARE(RunCalendarCommand(w, {}, true), 1);
        // Two teams over two circles give 2 fixtures, plus the prompt.
        QCOMPARE(w.calendarItems().size(), 3);
        // Making a calendar has to leave no file name behind. With the old one still set, the
        // shortcut below would overwrite the first league's calendar without asking.
        QVERIFY(w.form.league().CalendarFile.isEmpty());

        // Ctrl+K asks for a name; cancelled, nothing is written anywhere.
        w.form.show();
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QWidget* focus = w.form.focusWidget() ? w.form.focusWidget() : &w.form;
        // An empty name is what a cancelled file dialog returns.
        w.platform.fileNames.enqueue(QString());
        QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+K")));
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].selected, 2);
        QCOMPARE(ReadBytes(calendarA), calendarBytes);
        QVERIFY(w.platform.errors.isEmpty());
    }

    // The one result in the test removes one of the 12 fixtures when played pairs are skipped,
    // hence 11 against 12.
    void playedPairsAreLeftOutUnlessAskedFor_data() {
        QTest::addColumn<bool>("skipPlayed");
        QTest::addColumn<int>("fixtures");
        QTest::newRow("without played pairs") << true << 11;
        QTest::newRow("with played pairs") << false << 12;
    }
    void playedPairsAreLeftOutUnlessAskedFor() {
        QFETCH(bool, skipPlayed);
        QFETCH(int, fixtures);
        Window w;
        w.buildLeague(kTeams);
        w.addResult(2, 3, "1", "0", "0");
        w.platform.clear();
        RunCalendarCommand(
            w,
            [&](QDialog* d) {
                // The result is in round 1, so the dialog would number the new rounds from 2, and
                // the texts checked below would not match.
                Field<QSpinBox>(d, "rrFirstRound")->setValue(1);
                Field<QCheckBox>(d, "rrSkipPlayed")->setChecked(skipPlayed);
            },
            true);
        QCOMPARE(w.calendarItems().size(), fixtures + 1);
        // «Бета - Гамма» was played, so it is listed exactly when played pairs are not skipped.
        QCOMPARE(w.calendarItems().contains(QStringLiteral("Бета - Гамма 1 тур")), !skipPlayed);
        // The return match has the other team at home. It counts as a different fixture and stays
        // in both cases.
        QVERIFY(w.calendarItems().contains(QStringLiteral("Гамма - Бета 4 тур")));
    }

    void aShuffledDrawStillPlaysEveryPairOncePerCircle() {
        Window w;
        w.buildLeague(kTeams);
        w.platform.clear();
        RunCalendarCommand(
            w, [](QDialog* d) { Field<QCheckBox>(d, "rrShuffle")->setChecked(true); }, true);
        const League& league = w.form.league();
        // The order is random, so only what holds for any draw is checked. Four teams have 4 × 3 =
        // 12 home and away pairs; 12 used slots that contain all of them leave no room for a
        // repeat.
        QCOMPARE(UsedSlots(league.Calendar), 12);
        for (int home = 1; home <= 4; ++home)
            for (int away = 1; away <= 4; ++away)
                QCOMPARE(HasPair(league.Calendar, home, away), home != away);
    }

    // --- Checking the league -----------------------------------------------------

    void leagueCheckShowsItsFindingsWithOneOkButton() {
        // One window goes through three states: no league, a league without findings, and one with
        // three findings.
        Window w;
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        // The flag tells the kinds of message apart: it is set when the check found nothing and
        // clear for a refusal or for findings.
        QVERIFY(!w.platform.messages[0].information);
        w.platform.clear();

        buildSavedLeague(w);
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, texts::kNoFindings);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(w.platform.messages[0].information);
        w.platform.clear();

        // This result and the fixtures below, all in round 3, produce two kinds of finding. Альфа
        // stands in three fixtures and Бета in two; Гамма is in one and is not reported.
        w.addResult(1, 2, "1", "2", "1");
        w.newCalendar();
        w.addFixture(1, 2, "3");
        w.addFixture(2, 1, "3");
        w.addFixture(1, 3, "3");
        w.platform.clear();
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        // Findings are joined with a carriage return. The played match is named for «Альфа - Бета»
        // only: «Бета - Альфа» is its return match and has no result.
        QCOMPARE(
            w.platform.messages[0].text,
            QStringLiteral("Календарь, 3 тур: «Альфа» играет 3 раза: «Альфа» - «Бета»; "
                           "«Бета» - «Альфа»; «Альфа» - «Гамма»\r"
                           "Календарь, 3 тур: «Бета» играет 2 раза: «Альфа» - «Бета»; "
                           "«Бета» - «Альфа»\r"
                           "Календарь, 3 тур: матч «Альфа» - «Бета» уже сыгран (1 тур, 2 - 1)"));
        QVERIFY(!w.platform.messages[0].information);
    }

    void leagueCheckLooksOnlyAtTheCalendarTheWindowLists() {
        Window w;
        w.buildLeague(kTeams);
        w.addResult(1, 2, "1", "2", "1");
        const QString table = Path("played.ftb");
        // Saved with the result but before the calendar is started, so opening this file later
        // restores the very result that the fixture repeats.
        w.saveTable(table);
        w.newCalendar();
        w.addFixture(1, 2, "3");
        w.platform.clear();
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{"Календарь, 3 тур: матч «Альфа» - «Бета» уже сыгран (1 тур, 2 - 1)"});

        // Another table opened: the calendar is no longer listed, though still in memory.
        w.answerDrop(Window::Drop::Table, true);
        w.platform.fileNames.enqueue(table);
        w.trigger("N4");
        QCOMPARE(w.calendarItems(), QStringList{kPromptFixture});
        // The fixture is still in memory while the list shows none. A check that read the memory
        // alone would report it again, because the reopened table contains the same result.
        QCOMPARE(UsedSlots(w.form.league().Calendar), 1);
        w.platform.clear();
        w.trigger("actCheckLeague");
        // No findings, so the check goes by what the window lists.
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoFindings});
    }

    void leagueCheckSeesTeamsEnteredWithTheirOwnFigures() {
        Window w;
        w.createLeague(QStringLiteral("Лига"), 2);
        // The figures a team is entered with, before any result. The first is the number of wins
        // and the fourth the goals scored, as the totals below show.
        w.addTeam(QStringLiteral("Альфа"), QStringLiteral("250,0,0,10,0"));
        w.addTeam(QStringLiteral("Бета"), QStringLiteral("0,0,0,0,0"));
        w.addResult(1, 2, "1", "1", "0");
        // Альфа wins again, this time away, so both results add to its wins and goals and to the
        // defeats and goals conceded of Бета.
        w.addResult(2, 1, "2", "0", "1");
        w.platform.clear();
        w.trigger("actCheckLeague");
        // Wins: 250 + 1 + 1 = 252 against 2 defeats. Goals scored: 10 + 1 + 1 = 12 against 2
        // conceded. The results balance; the gap comes from the figures typed in.
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{"В таблице побед всего 252, а поражений 2\r"
                             "В таблице забито мячей всего 12, а пропущено 2"});
    }

    // --- The regulations ---------------------------------------------------------

    // Альфа and Бета on 6 points: Альфа with 2 wins, Бета with 1 and 3
    // draws, and Бета beat Альфа. Гамма 4, Дельта 2.
    void buildLevelLeague(Window& w) {
        buildSavedLeague(w);
        // Chosen so that the criteria disagree: Альфа has more wins, but its goals are 2:2 while
        // those of Бета are 1:0, and Бета won their only meeting.
        w.addResult(1, 3, "1", "1", "0");
        w.addResult(1, 4, "1", "1", "0");
        w.addResult(3, 1, "2", "1", "0");
        w.addResult(2, 1, "2", "1", "0");
        w.addResult(2, 3, "3", "0", "0");
        w.addResult(2, 4, "3", "0", "0");
        // Has to stay the last result entered: aDrawWorthAWinIsRefusedAndChangesNothing expects
        // its name in the undo command.
        w.addResult(4, 2, "4", "0", "0");
        w.platform.clear();
    }
    QStringList namesByRow(const Window& w) const {
        QStringList names;
        // Rows of teams count from 1, and column 1 holds the name.
        for (int row = 1; row <= 4; ++row) names << w.cell(row, 1);
        return names;
    }

    void headToHeadFirstReordersTheGridAndIsOneUndoStep() {
        Window w;
        buildLevelLeague(w);
        // By default wins decide between teams level on points, so Альфа with 2 stands above Бета
        // with 1.
        QCOMPARE(namesByRow(w), (QStringList{"Альфа", "Бета", "Гамма", "Дельта"}));

        QCOMPARE(RunRulesCommand(
                     w,
                     [](QDialog* dialog) {
                         QCOMPARE(Criteria(dialog), (QStringList{"Победы", "Разница мячей"}));
                         ChoosePreset(dialog, 1);
                         QCOMPARE(Criteria(dialog).first(), QStringLiteral("Личные встречи: очки"));
                     },
                     true),
                 1);
        // Only the two teams on 6 points change places. Гамма with 4 and Дельта with 2 are level
        // with nobody, so no criterion reaches them.
        QCOMPARE(namesByRow(w), (QStringList{"Бета", "Альфа", "Гамма", "Дельта"}));
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.get<QAction>("actUndo")->text(), QStringLiteral("Отменить: регламент"));

        // Saved, the file ends with the line of the criteria.
        const QString path = w.form.league().TableFile;
        w.trigger("N10");
        QVERIFY(ReadBytes(path).endsWith(
            "#criteria,h2h-points,h2h-wins,h2h-difference,h2h-goals,wins,difference,goals,\r\n"));

        // Undo works across the save, and one step takes back the whole change of rules.
        w.trigger("actUndo");
        QCOMPARE(namesByRow(w), (QStringList{"Альфа", "Бета", "Гамма", "Дельта"}));
        QVERIFY(IsDefault(w.form.league().Rules));
        w.trigger("actRedo");
        QCOMPARE(namesByRow(w), (QStringList{"Бета", "Альфа", "Гамма", "Дельта"}));
    }

    void pointsForAWinChangeThePointsColumn() {
        Window w;
        buildLevelLeague(w);
        RunRulesCommand(
            w, [](QDialog* dialog) { Field<QSpinBox>(dialog, "rulesWinPoints")->setValue(2); },
            true);
        // Бета: 1 win and 3 draws, 5 points; Альфа 2 wins, 4.
        QCOMPARE(namesByRow(w), (QStringList{"Бета", "Альфа", "Гамма", "Дельта"}));
        QCOMPARE(w.cell(1, 8), QStringLiteral("5"));
        QCOMPARE(w.cell(2, 8), QStringLiteral("4"));
    }

    // Without the goals option a walkover's 3:0 is a win without goals; the
    // option is kept in the file only while off.
    void theTechnicalGoalsOptionTakesTheWalkoverOutOfTheGoals() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        // Marks the next result as a technical one. The goals passed with it are 0 and 0, yet the
        // grid below shows 3 scored.
        w.combo("TechResult")->setCurrentIndex(1);
        w.addResult(1, 2, "1", "0", "0");
        QCOMPARE(w.cell(1, 6), QStringLiteral("3"));
        RunRulesCommand(
            w,
            [](QDialog* dialog) {
                auto* goals = Field<QCheckBox>(dialog, "rulesTechGoals");
                QVERIFY(goals->isChecked());
                goals->setChecked(false);
            },
            true);
        QVERIFY(!w.form.league().Rules.techGoals);
        QCOMPARE(w.cell(1, 1), QStringLiteral("Альфа"));
        QCOMPARE(w.cell(1, 6), QStringLiteral("0"));
        // The goals have gone but the win still counts, so the points stay at 3.
        QCOMPARE(w.cell(1, 8), QStringLiteral("3"));
        w.trigger("actUndo");
        QVERIFY(w.form.league().Rules.techGoals);
        QCOMPARE(w.cell(1, 6), QStringLiteral("3"));
    }

    void criteriaAreMovedAddedAndRemoved() {
        Window w;
        buildLevelLeague(w);
        RunRulesCommand(
            w,
            [](QDialog* dialog) {
                auto* list = Field<QListWidget>(dialog, "rulesCriteria");
                // The buttons act on the current row, so a row has to be chosen before each click.
                // Row 1 is «Победы» under... the second criterion, which moves to the top.
                list->setCurrentRow(1);
                QTest::mouseClick(Field<QPushButton>(dialog, "rulesUp"), Qt::LeftButton);
                QCOMPARE(Criteria(dialog), (QStringList{"Разница мячей", "Победы"}));
                // A list that was changed by hand no longer counts as a ready set, and the combo
                // box has to say so.
                QCOMPARE(Field<QComboBox>(dialog, "rulesPreset")->currentText(),
                         QStringLiteral("Свой набор"));
                auto* available = Field<QComboBox>(dialog, "rulesAvailable");
                // Looked up by its text, since the choice of criteria still available depends on
                // what is already in the list.
                available->setCurrentIndex(
                    available->findText(QStringLiteral("Личные встречи: очки")));
                QTest::mouseClick(Field<QPushButton>(dialog, "rulesAdd"), Qt::LeftButton);
                // The added criterion went to the end, which makes «Победы» row 1, and that one is
                // removed. The next selection of row 1 is therefore the added criterion, which
                // moves up to the top.
                list->setCurrentRow(1);
                QTest::mouseClick(Field<QPushButton>(dialog, "rulesRemove"), Qt::LeftButton);
                list->setCurrentRow(1);
                QTest::mouseClick(Field<QPushButton>(dialog, "rulesUp"), Qt::LeftButton);
                QCOMPARE(Criteria(dialog), (QStringList{"Личные встречи: очки", "Разница мячей"}));
            },
            true);
        QCOMPARE(w.form.league().Rules.criteria,
                 (std::vector<RankCriterion>{RankCriterion::HeadToHeadPoints,
                                             RankCriterion::GoalDifference}));
        // Head-to-head points now come first, and Бета beat Альфа.
        QCOMPARE(namesByRow(w), (QStringList{"Бета", "Альфа", "Гамма", "Дельта"}));
    }

    void aDrawWorthAWinIsRefusedAndChangesNothing() {
        Window w;
        buildLevelLeague(w);
        const League before = w.form.league();
        // A draw worth 3 equals the default win. The dialog refuses Ok and stays open, and the
        // helper then closes it as cancelled.
        RunRulesCommand(
            w, [](QDialog* dialog) { Field<QSpinBox>(dialog, "rulesDrawPoints")->setValue(3); },
            true);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, QStringLiteral("Победа должна стоить больше ничьей"));
        QVERIFY(w.form.league().Rules == before.Rules);
        // The undo command still names the last result, so the refused rules left no step of their
        // own.
        QCOMPARE(w.get<QAction>("actUndo")->text(),
                 QStringLiteral("Отменить: результат Дельта - Бета 0 - 0"));
    }

    // The refusal is said over the dialog, which stays open with everything
    // the user set; corrected there, the same dialog applies it.
    void refusedPointsKeepTheRegulationsDialogOpenWithTheUsersValues() {
        Window w;
        buildLevelLeague(w);
        bool stayedOpen = false;
        QList<int> points;
        QStringList criteria;
        bool techGoals = true;
        // Written out instead of using RunRulesCommand, because Ok has to be clicked twice, with
        // the state of the dialog read in between.
        QTimer::singleShot(0, &w.form, [&]() {
            auto* dialog = qobject_cast<RulesDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* win = Field<QSpinBox>(dialog, "rulesWinPoints");
            auto* draw = Field<QSpinBox>(dialog, "rulesDrawPoints");
            auto* loss = Field<QSpinBox>(dialog, "rulesLossPoints");
            auto* goals = Field<QCheckBox>(dialog, "rulesTechGoals");
            win->setValue(2);
            // Equal to the win set above, which is what makes the first click on Ok fail.
            draw->setValue(2);
            loss->setValue(1);
            goals->setChecked(false);
            ChoosePreset(dialog, 1);
            QPushButton* apply =
                Field<QDialogButtonBox>(dialog, "rulesButtons")->button(QDialogButtonBox::Ok);
            QTest::mouseClick(apply, Qt::LeftButton);
            stayedOpen = dialog->isVisible();
            // Read after the refusal and before the correction, to show that the dialog did not
            // reset what the user had typed.
            points = {win->value(), draw->value(), loss->value()};
            criteria = Criteria(dialog);
            techGoals = goals->isChecked();
            // The one correction: 2 for a win, 1 for a draw, 1 for a defeat. A draw equal to a
            // defeat is accepted.
            draw->setValue(1);
            if (dialog->isVisible()) QTest::mouseClick(apply, Qt::LeftButton);
            if (dialog->isVisible()) dialog->reject();
        });
        w.trigger("actRules");
        QCoreApplication::processEvents();

        QVERIFY(stayedOpen);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, QStringLiteral("Победа должна стоить больше ничьей"));
        QCOMPARE(points, (QList<int>{2, 2, 1}));
        QCOMPARE(criteria.first(), QStringLiteral("Личные встречи: очки"));
        QVERIFY(!techGoals);
        // The values from the corrected dialog: the points 2, 1, 1, the criteria of preset 1 and
        // no technical goals. The empty braces leave the remaining parts at their defaults.
        Regulations expected{2, 1, 1, RulesPresets()[1].criteria, false, {}, {}};
        QVERIFY(w.form.league().Rules == expected);
        QCOMPARE(w.get<QAction>("actUndo")->text(), QStringLiteral("Отменить: регламент"));
    }

    // Zones are set in the dialog: one that shares a place with another, or
    // whose first place is after its last, is refused with a message and the
    // dialog keeps its list; applied, the grid's place column shows them, and
    // one undo takes them back with the regulations.
    void tableZonesAreSetInTheRegulationsDialogAndUndoneWithIt() {
        Window w;
        buildLevelLeague(w);
        QStringList listed;
        QStringList afterRefusals;
        int lastPlace = 0;
        RunRulesCommand(
            w,
            [&](QDialog* dialog) {
                // The kind is used as an index, so the entries of the combo box have to stand in
                // the order of the ZoneKind values.
                const auto add = [dialog](int from, int to, ZoneKind kind, const QString& name) {
                    Field<QSpinBox>(dialog, "rulesZoneFrom")->setValue(from);
                    Field<QSpinBox>(dialog, "rulesZoneTo")->setValue(to);
                    Field<QComboBox>(dialog, "rulesZoneKind")->setCurrentIndex(int(kind));
                    Field<QLineEdit>(dialog, "rulesZoneName")->setText(name);
                    QTest::mouseClick(Field<QPushButton>(dialog, "rulesZoneAdd"), Qt::LeftButton);
                };
                const auto rows = [dialog] {
                    QStringList texts;
                    auto* list = Field<QListWidget>(dialog, "rulesZones");
                    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
                    return texts;
                };
                // The last place that can be chosen follows the number of teams, four here.
                lastPlace = Field<QSpinBox>(dialog, "rulesZoneTo")->maximum();
                // Entered before the zone of places 1–2, yet listed after it below: the list is
                // ordered by place, not by entry.
                add(3, 4, ZoneKind::Relegation, QStringLiteral("Выбывание"));
                add(1, 2, ZoneKind::Champion, {});
                listed = rows();
                // Place 2 already belongs to the champion's zone. This range also touches the zone
                // of places 3–4, but one message about the first clash is enough.
                add(2, 3, ZoneKind::Promotion, {});
                add(2, 1, ZoneKind::Promotion, {});
                afterRefusals = rows();
                // The first zone, clicked (it is already the current one), made place 1 alone.
                auto* list = Field<QListWidget>(dialog, "rulesZones");
                // Item views receive mouse events on their viewport, in its coordinates, hence the
                // centre of the item's rectangle. The click has to load the zone into the fields,
                // which still hold the refused values.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(0)).center());
                // Only the last place is changed. The first place, the kind and the empty name in
                // the expected result come from the zone loaded by the click.
                Field<QSpinBox>(dialog, "rulesZoneTo")->setValue(1);
                QTest::mouseClick(Field<QPushButton>(dialog, "rulesZoneChange"), Qt::LeftButton);
            },
            true);
        QCOMPARE(lastPlace, 4);
        // A zone without a name is listed by its kind alone; a named one shows the name with the
        // kind in brackets.
        QCOMPARE(listed, QStringList({QStringLiteral("● 1–2 — Чемпион"),
                                      QStringLiteral("▼ 3–4 — Выбывание (Зона вылета)")}));
        QCOMPARE(afterRefusals, listed);
        QCOMPARE(w.platform.messages.size(), 2);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("Зоны «Чемпион» (места 1–2) и «Повышение» (места 2–3) "
                                "пересекаются."));
        QCOMPARE(w.platform.messages[1].text,
                 QStringLiteral("Зона «Повышение»: первое место должно быть не больше "
                                "последнего."));
        const std::vector<Zone> zones = {{1, 1, ZoneKind::Champion, {}},
                                         {3, 4, ZoneKind::Relegation, QStringLiteral("Выбывание")}};
        QVERIFY(w.form.league().Rules.zones == zones);
        const QTableWidget* grid = w.grid();
        QCOMPARE(grid->item(1, 0)->data(kZoneColourRole).value<QColor>(), QColor(0x00, 0x72, 0xB2));
        // Place 2 left the zone when the zone was cut down to place 1.
        QVERIFY(!grid->item(2, 0)->data(kZoneColourRole).isValid());
        // The line flag is set where a row's zone differs from that of the row above: at 2,
        // because the zone of place 1 has ended, and at 3, where the next one begins. Row 4 shares
        // its zone with row 3 and has no line.
        QVERIFY(grid->item(2, 0)->data(kZoneLineRole).toBool());
        QVERIFY(grid->item(3, 0)->data(kZoneLineRole).toBool());
        QVERIFY(!grid->item(4, 0)->data(kZoneLineRole).toBool());
        QCOMPARE(grid->item(4, 0)->toolTip(), QStringLiteral("▼ Выбывание (3–4)"));
        QCOMPARE(w.get<QAction>("actUndo")->text(), QStringLiteral("Отменить: регламент"));

        w.trigger("actUndo");
        QVERIFY(w.form.league().Rules.zones.empty());
        for (int row = 1; row <= 4; ++row) {
            QVERIFY(!grid->item(row, 0)->data(kZoneColourRole).isValid());
            // Without zones the line role has to be absent, not merely false.
            QVERIFY(!grid->item(row, 0)->data(kZoneLineRole).isValid());
        }
    }

    // The group «Дисциплина» shows the defaults, takes a round for the
    // yellow cards' reset (anything else said over the dialog, which stays
    // open), and is one undo step with the rest of the regulations; opened
    // again, it shows what was applied.
    void theDisciplineIsSetInTheRegulationsDialogAndUndoneWithIt() {
        Window w;
        buildLevelLeague(w);
        QList<int> shown;
        QString resetShown;
        bool stayedOpen = false;
        RunRulesCommand(
            w,
            [&](QDialog* dialog) {
                auto* yellow = Field<QSpinBox>(dialog, "rulesYellowBan");
                auto* red = Field<QSpinBox>(dialog, "rulesRedBan");
                auto* second = Field<QSpinBox>(dialog, "rulesSecondYellowBan");
                auto* reset = Field<QLineEdit>(dialog, "rulesCardsReset");
                // Read before anything is changed: 3, 1 and 1 are the defaults, and 9 is the
                // largest number the yellow card field takes.
                shown = {yellow->value(), red->value(), second->value(), yellow->maximum()};
                resetShown = reset->text();
                yellow->setValue(0);
                // Zero switches this ban off, and the field shows a word instead of the number.
                QCOMPARE(yellow->text(), QStringLiteral("нет"));
                yellow->setValue(4);
                red->setValue(2);
                // Just below the allowed range of 1 to 255, so the first Ok must be refused.
                reset->setText(QStringLiteral("0"));
                // Clicked here, inside `fill`, so that the refusal can be seen and corrected. The
                // helper's own click on Ok then applies the corrected values.
                QTest::mouseClick(
                    Field<QDialogButtonBox>(dialog, "rulesButtons")->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
                stayedOpen = dialog->isVisible();
                reset->setText(QStringLiteral("15"));
            },
            true);
        QCOMPARE(shown, (QList<int>{3, 1, 1, 9}));
        QCOMPARE(resetShown, QString());
        QVERIFY(stayedOpen);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("Тур, после которого жёлтые карточки считаются заново, — число "
                                "от 1 до 255; пусто — никогда"));
        // Yellow 4, red 2, second yellow left at its default 1, reset after round 15.
        QCOMPARE(w.form.league().Rules.discipline, (DisciplineRules{4, 2, 1, 15}));
        QCOMPARE(w.get<QAction>("actUndo")->text(), QStringLiteral("Отменить: регламент"));
        // Opened a second time and cancelled: it only reads back the applied values and adds no
        // undo step before the one checked below.
        RunRulesCommand(
            w,
            [&](QDialog* dialog) {
                resetShown = Field<QLineEdit>(dialog, "rulesCardsReset")->text();
                shown = {Field<QSpinBox>(dialog, "rulesYellowBan")->value(),
                         Field<QSpinBox>(dialog, "rulesRedBan")->value()};
            },
            false);
        QCOMPARE(resetShown, QStringLiteral("15"));
        QCOMPARE(shown, (QList<int>{4, 2}));
        w.trigger("actUndo");
        QCOMPARE(w.form.league().Rules.discipline, DisciplineRules{});
    }

    void cancelledOrWithoutALeagueTheRegulationsStayAsTheyAre() {
        Window w;
        // Without a league the command says so and opens no dialog, just as the calendar command
        // does.
        QCOMPARE(RunRulesCommand(w, {}, true), 0);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        buildLevelLeague(w);
        // A preset is chosen and then cancelled, so the change must stay in the dialog and not
        // reach the league.
        RunRulesCommand(
            w, [](QDialog* dialog) { ChoosePreset(dialog, 3); }, false);
        QVERIFY(IsDefault(w.form.league().Rules));
    }

    // --- Point deductions --------------------------------------------------------

    void aDeductionTakesPointsOffInTheGridAndIsOneUndoStep() {
        Window w;
        buildLevelLeague(w);
        QCOMPARE(RunDeductionCommand(
                     w,
                     [](QDialog* dialog) {
                         // No team chosen: said under the fields, nothing added.
                         AddDeduction(dialog, 0, 3, QDate(2020, 1, 1), {});
                         QCOMPARE(Field<QLabel>(dialog, "dedNote")->text(),
                                  QStringLiteral("Выберите команду"));
                         // Two deductions are entered and the second is removed again, so only
                         // that of Дельта should be applied.
                         AddDeduction(dialog, 4, 5, QDate(2020, 1, 1), QStringLiteral("неявка"));
                         AddDeduction(dialog, 1, 1, QDate(2020, 1, 2), {});
                         auto* list = Field<QListWidget>(dialog, "dedList");
                         QCOMPARE(list->count(), 2);
                         QCOMPARE(list->item(0)->text(),
                                  QStringLiteral("Дельта: −5 очк., 01.01.2020 — неявка"));
                         // Row 1 is the deduction of Альфа, the later of the two.
                         list->setCurrentRow(1);
                         QTest::mouseClick(Field<QPushButton>(dialog, "dedRemove"), Qt::LeftButton);
                         QCOMPARE(list->count(), 1);
                     },
                     true),
                 1);
        // Дельта: 2 points earned, 5 taken off.
        QCOMPARE(w.row(4), (QStringList{"4", "Дельта", "3", "0", "2", "1", "0", "1", "−3"}));
        QCOMPARE(w.get<QAction>("actUndo")->text(), QStringLiteral("Отменить: снятие очков"));

        const QString path = w.form.league().TableFile;
        w.trigger("N10");
        // The file is written in a single-byte code page, so the expected Cyrillic text has to be
        // converted before the bytes are compared. The line holds the team number, the points, the
        // date and the reason.
        QVERIFY(ReadBytes(path).endsWith(
            ToCodePage(QStringLiteral("#deduction,4,5,01.01.2020,неявка,\r\n"))));

        w.trigger("actUndo");
        QCOMPARE(w.row(4), (QStringList{"4", "Дельта", "3", "0", "2", "1", "0", "1", "2"}));
        QVERIFY(w.form.league().Deductions.empty());
    }

    // Names and reasons of the longest kind (50 characters, wide letters)
    // neither widen the dialog nor run past the list: each deduction wraps
    // inside it.
    void longNamesAndReasonsFitTheDeductionList() {
        // Builds a league with the given names, enters two deductions and returns the width of the
        // dialog. The dialog is cancelled, as only its layout matters.
        const auto dialogWidth = [](const QStringList& teams, const QString& reason) {
            Window w;
            w.buildLeague(teams);
            int width = 0;
            RunDeductionCommand(
                w,
                [&](QDialog* dialog) {
                    AddDeduction(dialog, 1, 3, QDate(2020, 1, 1), reason);
                    AddDeduction(dialog, 2, 1, QDate(2020, 1, 2), {});
                    width = dialog->width();
                    auto* list = Field<QListWidget>(dialog, "dedList");
                    QCOMPARE(list->count(), 2);
                    // A maximum of 0 means that there is nothing to scroll sideways, so no row is
                    // wider than the view.
                    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
                    const QFontMetrics metrics(list->font());
                    for (int row = 0; row < list->count(); ++row) {
                        const QRect shown = list->visualRect(list->model()->index(row, 0));
                        const QString text = list->item(row)->text();
                        QVERIFY2(shown.left() >= 0 && shown.right() < list->viewport()->width(),
                                 qPrintable(text));
                        // Measures the height the text needs when wrapped to the width the row
                        // really has. The zero height of the rectangle does not limit the result.
                        const QRect needed = metrics.boundingRect(QRect(0, 0, shown.width(), 0),
                                                                  Qt::TextWordWrap, text);
                        // A row lower than this would cut off the last wrapped lines.
                        QVERIFY2(needed.height() <= shown.height(), qPrintable(text));
                    }
                },
                false);
            return width;
        };
        // Five words of nine letters and a space, cut to 50.
        const auto words = [](QChar letter) {
            return (QString(9, letter) + u' ').repeated(5).left(50);
        };
        // Short names and a short reason give the width to compare with; the longest texts must
        // give exactly the same.
        const int usual = dialogWidth({"Альфа", "Бета"}, QStringLiteral("неявка"));
        QCOMPARE(dialogWidth({words(u'Ш'), words(u'Ж')}, words(u'Щ')), usual);
    }

    void deductionsWaitForACompleteLeague() {
        Window w;
        // Created for four teams, with none entered yet, so the league is not complete.
        w.createLeague(QStringLiteral("Лига"), 4);
        w.platform.clear();
        QCOMPARE(RunDeductionCommand(w, {}, true), 0);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
    }
};

TABLOVED_GUI_TEST_MAIN(Service)
#include "tst_service.moc"
