// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The soak's commands: each takes one step a user could take in the main
// window, with ordinary or hostile input, and says what must follow; the
// checks of SoakModel.h run after every step.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "SoakModel.h"
#include "files/CsvImport.h"
#include "files/SquadsCsv.h"
#include "league/Deductions.h"
#include "league/MatchSheet.h"
#include "league/Squads.h"
#include "support/ProgramTexts.h"

namespace soak {

// Drives the main window by weighted random steps and compares what follows with a prediction. Run
// repeats Step, which draws a command the window's state allows; the command sets its input, calls
// Before, logs itself with Note, presses the control and checks the result against league_ and
// view_, the state before the press. Many predictions run the league's own functions on a copy of
// league_. Checked then tests the invariants, and Record keeps a model of undo and redo as Step
// returns. The stale sets remember captions that a half-done correction left behind, so that later
// checks allow for them.
class Soak : public SoakChecks {
public:
    // The folder gets its awkward files before Start, so a step can meet them from the first one
    // on: a table of nonsense, a calendar of no bytes, a plain file and directories named like
    // files.
    Soak(quint32 seed, const QString& folder) : SoakChecks(seed, folder) {
        QFile garbage(folder_ + "/garbage.ftb");
        garbage.open(QIODevice::WriteOnly);
        // The hex escape ends at the tilde, which is no hex digit. A digit or a letter from a to f
        // put straight after it would be read as part of the escape and change the byte.
        garbage.write(">Мусор\r\n~a,b,c,\r\n!not a date,1,1,2,0,0,\r\n\x1a~after,0,0,0,0,0,,,\r\n");
        garbage.close();
        QFile empty(folder_ + "/empty.fkl");
        empty.open(QIODevice::WriteOnly);
        empty.close();
        // Report asks for a file below this one, "plain.txt/r". A regular file cannot hold
        // another, so that report has to fail with an error.
        QFile plain(folder_ + "/plain.txt");
        plain.open(QIODevice::WriteOnly);
        plain.write("not a folder");
        plain.close();
        // Directories that carry the extensions of files: a save or a report aimed at one cannot
        // write there. ConfirmReplace expects no question about replacing them, since they are not
        // files.
        QDir(folder_).mkdir("folder.ftb");
        QDir(folder_).mkdir("folder.fkl");
        QDir(folder_).mkdir("folder.html");
        Start();
    }

    // Runs the commands; an empty text when every check held.
    QString Run(int steps) {
        // The first failure ends the run, and one recorded while the window was being started lets
        // no step run at all. The loop still counts on after a failing step: if step 5 fails,
        // step_ is 6 when Run returns.
        for (step_ = 1; step_ <= steps && failure_.isEmpty(); ++step_) Step();
        return failure_;
    }

    // Sums up a run in one line: the counters first, then the largest sizes reached. A counter "N4
    // quiet" that stands at 12 comes out as "N4 quiet 12". The figures show whether the random
    // steps reached large leagues and full lists or were mostly refused.
    QString Figures() const {
        QStringList parts;
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            parts.append(QStringLiteral("%1 %2").arg(it->first).arg(it->second));
        parts.append(QStringLiteral("most teams %1, results %2, fixtures %3")
                         .arg(maxTeams_)
                         .arg(maxResults_)
                         .arg(maxFixtures_));
        parts.append(QStringLiteral("most players %1, events %2, bans %3")
                         .arg(maxPlayers_)
                         .arg(maxEvents_)
                         .arg(maxBans_));
        return parts.join(QStringLiteral(", "));
    }

private:
    // --- Commands -----------------------------------------------------------------------

    void Step() {
        // One row of the draw: a command that is not enabled takes no part, and the weight is its
        // share among those that do.
        struct Command {
            int weight;
            bool enabled;
            void (Soak::*run)();
        };
        // What can be done is read from the window's own groups, not from the league, so a step is
        // drawn when a user could reach its controls. The first group is on while teams are being
        // entered, the third once a league can take results.
        const bool building = Enabled("GroupBox1");
        const bool complete = Enabled("GroupBox3");
        // The history model: the state before this step, for Undo and Redo.
        const State before = Now();
        // Kept to see whether the step put another window in place, as Close does through Start.
        // Record compares the address and does not follow it, since the old window may be gone by
        // then.
        const Window* window = &W();
        // The guard runs on both ways out of Step, the early return of a burst included, and after
        // Checked. It holds `before` by reference, so it must stay declared after it: locals are
        // destroyed in reverse order, and the state is then still there when Record reads it.
        const auto record = qScopeGuard([this, &before, window]() { Record(before, window); });
        // A burst fills the results or the calendar of a large league up to
        // its last slot, one ordinary command after another.
        if (burst_ > 0) {
            // Counted down before the command runs, and the command itself looks at burst_. Of 800
            // burst steps the first sees 799, while the last sees 0 and therefore types like an
            // ordinary step.
            --burst_;
            const bool fixtures = burstFixtures_;
            if (Enabled(fixtures ? "GroupBox5" : "GroupBox3")) {
                fixtures ? AddFixture() : AddResult();
                return Checked();
            }
            // The group needed has gone off, so the rest of the burst is dropped and this step
            // draws an ordinary command instead.
            burst_ = 0;
        }
        // A pair of teams may meet once in each order, so 28 teams offer 28 * 27 = 756 different
        // matches, enough to make a long burst worthwhile. The team count is looked at once the
        // league is complete.
        const bool large = complete && L().TeamCount >= 28;
        // Creating a league weighs 30 while there is none and 1 afterwards, so a league lives long
        // enough to be used. Adding a team weighs 150, because a league of 30 teams needs 30
        // accepted entries before most other commands open up.
        const Command commands[] = {
            {complete || building ? 1 : 30, true, &Soak::CreateLeague},
            {1, large, &Soak::StartBurst},
            {150, building, &Soak::AddTeam},
            {30, complete, &Soak::AddResult},
            {4, Enabled("GroupBox4"), &Soak::NewCalendar},
            {15, Enabled("GroupBox5"), &Soak::AddFixture},
            {6, Enabled("GroupBox4"), &Soak::TakeFixture},
            {3, Enabled("GroupBox5"), &Soak::DeleteFixture},
            {3, Enabled("GroupBox7"), &Soak::DeleteResult},
            {3, Enabled("GroupBox5"), &Soak::EditFixture},
            {2, Enabled("GroupBox5"), &Soak::MoveRoundCommand},
            {6, Enabled("GroupBox6"), &Soak::ChooseTeam},
            {8, Enabled("GroupBox6"), &Soak::SaveTeam},
            {6, Enabled("GroupBox7"), &Soak::ChooseResult},
            {8, Enabled("GroupBox7"), &Soak::SaveResult},
            {3, true, &Soak::ChooseFilterMode},
            {2, true, &Soak::SetRules},
            {2, true, &Soak::AddDeductionCommand},
            {12, complete, &Soak::SquadsCommand},
            {8, Enabled("GroupBox7"), &Soak::MatchSheetCommand},
            {2, complete, &Soak::BanCommand},
            {2, complete, &Soak::ImportSquadsCommand},
            {4, true, &Soak::ApplyFilter},
            {3, Enabled("BitBtn6"), &Soak::StepUp},
            {3, Enabled("BitBtn11"), &Soak::StepDown},
            {3, true, &Soak::ChangeTime},
            {3, true, &Soak::OpenTable},
            {3, true, &Soak::OpenCalendar},
            {3, true, &Soak::SaveTableCommand},
            {2, true, &Soak::SaveTableAs},
            {3, true, &Soak::SaveCalendarCommand},
            {2, true, &Soak::SaveCalendarAs},
            {2, true, &Soak::Report},
            {1, true, &Soak::Close},
            {4, true, &Soak::Undo},
            {2, true, &Soak::Redo},
        };
        // The total covers the enabled rows alone. It cannot be 0, since creating a league is
        // enabled in any state, so the draw below has a range to draw from.
        int total = 0;
        for (const Command& c : commands)
            if (c.enabled) total += c.weight;
        // The roll is walked down the enabled rows. With weights 1, 30 and 8 and a roll of 5, the
        // first row is passed and leaves 4, which is below 30, so the second command runs.
        int roll = Below(total);
        for (const Command& c : commands) {
            if (!c.enabled) continue;
            if (roll < c.weight) {
                (this->*c.run)();
                break;
            }
            roll -= c.weight;
        }
        Checked();
    }

    void Checked() {
        // A log entry begins with the step's number and a colon, then the command: "12: N4 yes"
        // gives "N4". Commands therefore have to keep their name as the first word of their note,
        // without spaces, for the counters here and for Record.
        const QString command = log_.isEmpty() ? QString() : log_.last().section(u' ', 1, 1);
        // Counts the steps that ended with no error and no warning, by command. A command missing
        // from the figures was refused each time it ran, or was not drawn.
        if (W().platform.errors.isEmpty() && Warnings().isEmpty()) ++counts_[command + " quiet"];
        CheckInvariants();
        maxResults_ = std::max(maxResults_, tabloved::UsedSlots(L().Results));
        maxFixtures_ = std::max(maxFixtures_, tabloved::UsedSlots(L().Calendar));
        // TeamCount is the size asked for, so it counts only when the third group is on. A league
        // of 32 left after two entered teams does not raise the maximum.
        maxTeams_ = std::max<int>(maxTeams_, Enabled("GroupBox3") ? L().TeamCount : 0);
        maxPlayers_ = std::max(maxPlayers_, L().People.squad.size());
        maxEvents_ = std::max(maxEvents_, L().People.events.size());
        maxBans_ = std::max(maxBans_, L().People.bans.size());
    }

    // --- Undo and redo ---------------------------------------------------------------

    // What a step of the history brings back.
    struct State {
        // A full copy of the league, so later steps cannot alter a state that the history keeps.
        // Whether fixture entry was on is held beside it, because undo has to bring that back too.
        tabloved::League league;
        bool calendarOn = false;
    };
    State Now() { return {L(), Enabled("GroupBox5")}; }
    // Equality as the history sees it: the table, the calendar, the calendar's file name and
    // whether fixture entry is on. Differences outside these, such as a control's selection, do
    // not make a step.
    static bool Same(const State& a, const State& b) {
        return a.calendarOn == b.calendarOn && a.league.CalendarFile == b.league.CalendarFile &&
               tabloved::SameTable(a.league, b.league) &&
               tabloved::SameCalendar(a.league, b.league);
    }

    // After each step: a change is a step of the history; opening or creating
    // a league (or a new program) starts it afresh; undo and redo move in it.
    void Record(const State& before, const Window* window) {
        // The last entry belongs to this step only if its number matches. Otherwise the command's
        // name stays empty, and the step is judged by its change alone instead of by the name of
        // an earlier command.
        const bool noted = !log_.isEmpty() && log_.last().section(u':', 0, 0).toInt() == step_;
        const QString command = noted ? log_.last().section(u' ', 1, 1) : QString();
        // Another window starts with an empty history, so the model is emptied with it. Comparing
        // the two leagues would otherwise record the closing of the window as a change to undo.
        if (&W() != window) {
            undo_.clear();
            redo_.clear();
            return;
        }
        // Saving is no step of the history, nor is moving in it.
        if (command == "undo" || command == "redo" || command == "N10" || command == "N7" ||
            command == "N11" || command == "N8" || command == "close")
            return;
        const State now = Now();
        // Whether an open or a new league went through (it may bring back the
        // same league) shows in the history it empties.
        if (command == "N4" || command == "N5" || command == "BitBtn1") {
            // With both actions off, the window's history is empty: the league was replaced, or
            // nothing had been recorded to begin with. Emptying the model is right in both cases.
            // If either action is still on, the command must have been refused or called off, and
            // then the state may not have changed.
            if (!W().get<QAction>("actUndo")->isEnabled() &&
                !W().get<QAction>("actRedo")->isEnabled()) {
                undo_.clear();
                redo_.clear();
                return;
            }
            SOAK_EXPECT(Same(now, before),
                        "an open or a new league that changed the league kept the history");
        }
        // Choosing a team, a refused entry or a correction that stores the same values leaves the
        // state equal. Such a step adds nothing to the history and, as important, does not clear
        // what can be redone.
        if (Same(now, before)) return;
        undo_.push_back({before, now});
        // The oldest step goes once there are more than 200. Move expects the window's action to
        // be off as soon as the model is empty, so this number has to equal the depth of the
        // window's own history.
        if (undo_.size() > 200) undo_.erase(undo_.begin());
        // A new change cuts off the steps undone before it: after undo, undo and an edit, neither
        // of the two can be redone.
        redo_.clear();
    }

    // A step of the history: the states on its two sides.
    struct HistoryStep {
        // Both sides are kept, so one record serves undo and redo alike, and Move can tell by
        // comparing them whether the step itself changed the calendar's file name.
        State before;
        State after;
    };
    // Undo and redo are one movement between the two stacks: the step leaves the back of one and
    // goes onto the other. Undo aims at the state before the step, redo at the state after it.
    void Undo() { Move(undo_, redo_, "actUndo", "undo", false); }
    void Redo() { Move(redo_, undo_, "actRedo", "redo", true); }
    void Move(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to, const char* action,
              const char* name, bool forward) {
        Before();
        Note(QLatin1String(name));
        // Checked before anything is triggered, so a window whose history is longer or shorter
        // than the model is caught here, even if the states would happen to agree.
        SOAK_EXPECT(W().get<QAction>(action)->isEnabled() == !from.empty(),
                    QStringLiteral("%1 enabled with %2 steps").arg(name).arg(from.size()));
        // The action is triggered even with nothing to undo or redo, to show that it then does
        // nothing.
        if (from.empty()) {
            W().trigger(action);
            ExpectUnchanged();
            return;
        }
        // A copy, because the next line removes the original from its stack.
        const HistoryStep step = from.back();
        from.pop_back();
        to.push_back(step);
        // A step keeps the calendar's name of its own time, but saving is not recorded as a step.
        // Suppose a result was added while the calendar had no file, and the calendar was then
        // saved as "b.fkl": undoing the result must leave "b.fkl" in place. The name is therefore
        // read before the action is triggered.
        State target = forward ? step.after : step.before;
        const State& other = forward ? step.before : step.after;
        // The calendar's name is the window's unless the step changed it.
        if (target.league.CalendarFile == other.league.CalendarFile)
            target.league.CalendarFile = L().CalendarFile;
        W().trigger(action);
        // The message looks at the players first and says just that they differ; with equal
        // players it names the difference found in the league.
        SOAK_EXPECT(Same(Now(), target),
                    QStringLiteral("%1 did not bring back the state before: %2")
                        .arg(name, L().People == target.league.People
                                       ? LeagueDifference(target.league, L())
                                       : QStringLiteral("the players differ")));
        // The window is refilled as opening refills it.
        staleListTeams_.clear();
        // These sets hold the teams and results whose captions still show older values after a
        // correction that stopped half-way. Refilling the lists brings all captions up to date, so
        // a leftover entry would excuse a wrong caption later.
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
        // While the teams are entered they show as entered, unranked.
        if (tabloved::LeagueComplete(L())) ExpectRecalculated();
    }

    void StartBurst() {
        // Fixtures are chosen in half of the bursts, provided the calendar can take them;
        // otherwise the burst enters results.
        burstFixtures_ = Enabled("GroupBox5") && Chance(50);
        // Nothing is entered in this step. It sets the counter, and the following steps are taken
        // by the burst until the counter runs out or the group needed is off.
        burst_ = 800;
        Note(burstFixtures_ ? "burst of fixtures" : "burst of results");
    }

    // A new league from a typed name and team count, over any league already there. Checks that a
    // wrong name or count is refused, that the old league is kept when the user says no, and that
    // the calendar outlives the new league.
    void CreateLeague() {
        Type("Inf_Liga", Chance(85) ? "Лига " + PlainText() : Pick(kHostileTexts));
        const int roll = Below(100);
        // Sizes are drawn in bands: 40 in 100 are 2 to 6 teams, 30 are 7 to 20, 15 are 21 to 32,
        // and the rest are awkward texts, among them 1, which is too few, and numbers with leading
        // zeros. Small leagues dominate because they are completed soon.
        Type("Inf_kolvo", roll < 40   ? QString::number(2 + Below(5))
                          : roll < 70 ? QString::number(7 + Below(14))
                          : roll < 85
                              ? QString::number(21 + Below(12))
                              : Pick(kHostileNumbers + QStringList{"1", "33", "032", "010"}));
        // Read back from the fields instead of remembered, since a field may hold something else
        // than was typed. The prediction has to start from what the program will read.
        const QString liga = Text("Inf_Liga");
        const QString kolvo = Text("Inf_kolvo");
        Before();
        // The question about dropping the league is expected only when there is one, told by its
        // name. The answer is queued ahead of the click, because the click does not return until
        // the question has been answered.
        const bool asked = !league_.LigaName.isEmpty();
        const bool yes = !asked || Chance(85);
        if (asked) W().answerDrop(Window::Drop::Table, yes);
        Note(QStringLiteral("BitBtn1 liga '%1' kolvo '%2'%3")
                 .arg(liga, kolvo, asked ? yes ? " yes" : " no" : ""));
        Click("BitBtn1");
        ExpectQuestions(asked ? 1 : 0);
        if (!yes) return ExpectUnchanged();
        // The tests run from left to right: the count is converted only after GoodNumber has
        // passed it. An empty league name is refused too, since an empty name is how the program
        // tells that there is no league.
        const bool valid = GoodNumber(kolvo) && tabloved::StrToInt(kolvo) >= 2 &&
                           tabloved::StrToInt(kolvo) <= tabloved::MaxTeams && !liga.isEmpty();
        SOAK_EXPECT(valid == Quiet(), "league creation accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        // Also left when the window and the prediction disagree: the failure is noted above, and
        // the checks below would compare a league that was not created.
        if (!valid || !Quiet()) return ExpectUnchanged();
        const tabloved::League& l = L();
        SOAK_EXPECT(l.TeamCount == tabloved::StrToInt(kolvo) && l.TeamsAdded == 0 &&
                        l.LigaName == liga && l.TableFile.isEmpty() &&
                        tabloved::UsedSlots(l.Results) == 0,
                    "the new league is not as typed");
        // Creating a league replaces the teams and results but not the fixtures, so both the
        // calendar and its file name must equal those from before the click.
        SOAK_EXPECT(l.Calendar == league_.Calendar && l.CalendarFile == league_.CalendarFile,
                    "creating a league touched the calendar");
        SOAK_EXPECT(Enabled("GroupBox1") && Text("inf_name") == QStringLiteral("Команда 1"),
                    "team entry not ready");
        // The grid is sized for the new league but has no teams yet, so the rows 1 to TeamCount
        // must be empty, with nothing left over from the league before.
        for (int r = 1; r <= l.TeamCount; ++r)
            SOAK_EXPECT(Row(r).join(QString()).isEmpty(),
                        QStringLiteral("grid row %1 not blank").arg(r));
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
    }

    // Enters the next team of a league that is being built. Fields that are not retyped keep the
    // text they have, so the name offered by the window and figures left from an earlier entry are
    // used as well.
    void AddTeam() {
        if (Chance(40)) Type("inf_name", TeamName());
        if (Chance(40)) Type("Inf_city", PlainText());
        if (Chance(40)) Type("inf_country", PlainText());
        // Now and then the numbers are drawn with 400 or 70000, past the 255 a byte holds and the
        // 65535 a 16-bit field holds. The check below then meets figures that have to be cut to
        // their low bits.
        for (const char* field : {"inf_win", "inf_dr", "inf_lost"})
            if (Chance(50)) Type(field, Number(Chance(5) ? 400 : 6, 8));
        for (const char* field : {"inf_WinBall", "inf_Lostball"})
            if (Chance(50)) Type(field, Number(Chance(5) ? 70000 : 20, 8));
        const tabloved::TeamInput input{
            Text("inf_name"), Text("Inf_city"), Text("inf_country"), Text("inf_win"),
            Text("inf_dr"),   Text("inf_lost"), Text("inf_WinBall"), Text("inf_Lostball")};
        Before();
        Note(QStringLiteral("BitBtn2 '%1' '%2' '%3' %4,%5,%6,%7,%8")
                 .arg(input.name, input.city, input.country, input.win, input.dr, input.lost,
                      input.winball, input.lostball));
        Click("BitBtn2");
        // A comma in any of the three texts makes the entry invalid, as does a number that cannot
        // be read. The name may be empty as far as this rule goes.
        const bool valid = !HasComma(input.name) && !HasComma(input.city) &&
                           !HasComma(input.country) && GoodNumber(input.win) &&
                           GoodNumber(input.dr) && GoodNumber(input.lost) &&
                           GoodNumber(input.winball) && GoodNumber(input.lostball);
        SOAK_EXPECT(valid == Quiet(), "team entry accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet()) return ExpectUnchanged();
        const tabloved::League& l = L();
        // Teams are numbered from 1, and league_ still has the count from before the click: with 3
        // teams added, the new one must be number 4 and stand in Teams[4].
        const int n = league_.TeamsAdded + 1;
        const tabloved::TTeam& t = l.Teams[n];
        // Texts are cut at MaxTextLength and numbers to their low 8 or 16 bits rather than
        // refused. A win count of 400 is expected back as 400 - 256 = 144.
        SOAK_EXPECT(l.TeamsAdded == n && t.name == input.name.left(tabloved::MaxTextLength) &&
                        t.city == input.city.left(tabloved::MaxTextLength) &&
                        t.country == input.country.left(tabloved::MaxTextLength) &&
                        t.base_win == tabloved::Low8(tabloved::StrToInt(input.win)) &&
                        t.base_dr == tabloved::Low8(tabloved::StrToInt(input.dr)) &&
                        t.base_lost == tabloved::Low8(tabloved::StrToInt(input.lost)) &&
                        t.base_winball == tabloved::Low16(tabloved::StrToInt(input.winball)) &&
                        t.base_lostball == tabloved::Low16(tabloved::StrToInt(input.lostball)),
                    "team stored as " + Describe(t));
        SOAK_EXPECT(Text("Tab_liga") == l.LigaName, "the league caption after entering a team");
        if (n < l.TeamCount) {
            SOAK_EXPECT(Text("inf_name") == QStringLiteral("Команда %1").arg(n + 1),
                        "next name not offered");
            SOAK_EXPECT(Row(n) == RowOf(t),
                        QStringLiteral("grid row %1 does not show the new team").arg(n));
            // The expected grid is the one seen before the click with row n replaced, so a change
            // in any other row shows up at once.
            QStringList expected = view_.grid;
            expected[n] = RowOf(t).join(u'|');
            SOAK_EXPECT(Look().grid == expected, "entering a team touched other grid rows");
        } else {
            // The last team completes the league: the selectors have been filled and stand on
            // their prompt, item 0, and the standings are computed for the first time. Fixture
            // entry stays off until a calendar is begun or opened.
            for (const char* name :
                 {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"})
                SOAK_EXPECT(Current(name) == 0, QString("%1 not on its prompt").arg(name));
            SOAK_EXPECT(!Enabled("GroupBox5"), "fixture entry on after the last team");
            ExpectRecalculated();
        }
    }

    // A team selector's position as the user leaves it: mostly two different teams.
    int TeamChoice(const char* combo) {
        // Item 0 is the prompt. Nine times in ten a real team is taken from 1 to count - 1,
        // otherwise any item, so that a missing choice is tried too. The test for more than one
        // item keeps the range from being empty.
        const int count = Count(combo);
        return Chance(90) && count > 1 ? 1 + Below(count - 1) : Below(count);
    }

    // An ordered pair of teams not yet in the matches, if there is one.
    std::optional<std::pair<int, int>> NewPair(const tabloved::MatchSlots& matches) {
        // Random tries rather than a search, so the answer can be empty although a pair is left.
        // With 28 teams and 755 of the 756 pairs used, one try hits the last pair with a chance of
        // 1 in 784. The callers then leave the selectors alone, and the entry is probably refused
        // as a repeat.
        const int n = L().TeamCount;
        for (int tries = 0; tries < 50; ++tries) {
            const int home = 1 + Below(n);
            const int away = 1 + Below(n);
            if (home != away && !tabloved::HasPair(matches, home, away))
                return std::pair{home, away};
        }
        return std::nullopt;
    }

    // Enters a result. Besides the refusals, it checks how a walkover is stored and that the table
    // is computed again afterwards.
    void AddResult() {
        if (burst_ > 0) {
            if (const auto pair = NewPair(L().Results)) {
                Combo("box_dom")->setCurrentIndex(pair->first);
                Combo("box_gos")->setCurrentIndex(pair->second);
            }
            Type("tur_match", QString::number(1 + Below(40)));
            Type("ball_dom", SmallNumber(6));
            Type("ball_gos", SmallNumber(6));
        } else if (Chance(70)) {
            // In the other three cases out of ten the selectors stay as they are, so a result can
            // be entered with the teams that TakeFixture put there, or tried a second time with
            // the same pair.
            Combo("box_dom")->setCurrentIndex(TeamChoice("box_dom"));
            Combo("box_gos")->setCurrentIndex(TeamChoice("box_gos"));
        }
        if (burst_ == 0 && Chance(60)) Type("tur_match", Number(30, 10));
        if (burst_ == 0 && Chance(80)) Type("ball_dom", Number(6, 8));
        if (burst_ == 0 && Chance(80)) Type("ball_gos", Number(6, 8));
        if (Chance(50)) PickDate("date_match", RandomDateTime());
        // Now and then a walkover, its goals typed or not left unread.
        Combo("TechResult")->setCurrentIndex(Chance(88) ? 0 : 1 + Below(3));
        // The position in the list is the mark's number, 0 being an ordinary match. Reordering
        // either the list or the enumeration would break this conversion.
        const auto tech = static_cast<tabloved::TechMark>(Current("TechResult"));
        const bool ordinary = tech == tabloved::TechMark::None;
        const int home = Current("box_dom");
        const int away = Current("box_gos");
        const QString tur = Text("tur_match");
        const QString goalsDom = Text("ball_dom");
        const QString goalsGos = Text("ball_gos");
        const double date = DateOf("date_match");
        Before();
        Note(QStringLiteral("BitBtn3 %1-%2 tur '%3' goals '%4' '%5' tech %6")
                 .arg(home)
                 .arg(away)
                 .arg(tur, goalsDom, goalsGos)
                 .arg(static_cast<int>(tech)));
        Click("BitBtn3");
        // Item 0 on either side means no team was chosen. The goals count toward validity for an
        // ordinary match only, since a walkover brings its own score. The pair is looked up in the
        // results from before the click; otherwise the new result would be found as its own
        // repeat.
        const bool valid = home > 0 && away > 0 && home != away && GoodNumber(tur) &&
                           tabloved::StrToInt(tur) != 0 &&
                           (!ordinary || (GoodNumber(goalsDom) && GoodNumber(goalsGos))) &&
                           !tabloved::HasPair(league_.Results, home, away);
        SOAK_EXPECT(valid == Quiet(), "result accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet()) return ExpectUnchanged();
        const int slot = tabloved::UsedSlots(league_.Results) + 1;
        // With all slots taken, the entry passes without a message but there is no slot to
        // compare, so the check of the stored values is skipped and the recalculation alone is
        // tested.
        if (slot <= tabloved::MaxMatches) {
            const tabloved::TMatch& m = L().Results[slot];
            // A walkover's goals come from its mark, whatever the goal fields hold at the time.
            const tabloved::StoredScore counted = tabloved::TechScore(tech);
            SOAK_EXPECT(m.dom == home && m.gos == away &&
                            m.tur == tabloved::Low8(tabloved::StrToInt(tur)) &&
                            m.goals_dom == (ordinary ? tabloved::Low8(tabloved::StrToInt(goalsDom))
                                                     : counted.dom) &&
                            m.goals_gos == (ordinary ? tabloved::Low8(tabloved::StrToInt(goalsGos))
                                                     : counted.gos) &&
                            m.tech == tech && m.date == date,
                        "result stored as " + Describe(m));
        }
        ExpectRecalculated();
    }

    // Begins an empty calendar. It needs a table that has a file: without one the window refuses
    // with a warning, with one it asks before the old fixtures go.
    void NewCalendar() {
        Before();
        const bool asked = !league_.TableFile.isEmpty();
        const bool yes = Chance(80);
        if (asked) W().answerDrop(Window::Drop::Calendar, yes);
        Note(QStringLiteral("BitBtn5%1").arg(asked ? yes ? " yes" : " no" : ""));
        Click("BitBtn5");
        ExpectQuestions(asked ? 1 : 0);
        if (!asked || !yes) {
            // The warning is expected when no question was asked. After a question answered with
            // no there is no warning to look for, only a state that must not have changed.
            SOAK_EXPECT(asked || Warnings() == QStringList{texts::kSaveTableFirst},
                        "new calendar without a table file not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(tabloved::UsedSlots(L().Calendar) == 0 && L().CalendarFile.isEmpty(),
                    "calendar not cleared");
        SOAK_EXPECT(Enabled("GroupBox5") && CalendarItems() == QStringList{kCalendarPrompt},
                    "fixture entry not ready");
        // The calendar and its name are put back into a copy of the new state, so the comparison
        // covers everything else. This way a newly added part of the league is covered without
        // being listed here.
        tabloved::League rest = L();
        rest.Calendar = league_.Calendar;
        rest.CalendarFile = league_.CalendarFile;
        const QString difference = LeagueDifference(league_, rest);
        SOAK_EXPECT(difference.isEmpty(), "a new calendar changed the league: " + difference);
    }

    // Adds a fixture to the calendar. It differs from adding a result in its tests: the round has
    // to convert but is not tested for 0, and a full calendar is passed over in silence.
    void AddFixture() {
        if (burst_ > 0) {
            if (const auto pair = NewPair(L().Calendar)) {
                Combo("kal_dom")->setCurrentIndex(pair->first);
                Combo("kal_gos")->setCurrentIndex(pair->second);
            }
            Type("tur_kal", QString::number(1 + Below(40)));
        } else if (Chance(80)) {
            Combo("kal_dom")->setCurrentIndex(TeamChoice("kal_dom"));
            Combo("kal_gos")->setCurrentIndex(TeamChoice("kal_gos"));
        }
        if (burst_ == 0 && Chance(60)) Type("tur_kal", Number(30, 12));
        if (Chance(40)) PickDate("date_kal", RandomDateTime());
        const int home = Current("kal_dom");
        const int away = Current("kal_gos");
        const QString tur = Text("tur_kal");
        const double date = DateOf("date_kal");
        Before();
        Note(QStringLiteral("BitBtn4 %1-%2 tur '%3'").arg(home).arg(away).arg(tur));
        // With a full calendar a round such as "abc" raises no error, because the program never
        // gets as far as converting it. The entry then counts as accepted here, and the next check
        // expects an unchanged league.
        Click("BitBtn4");
        // The round is converted only when a slot is free for the fixture.
        const bool full = tabloved::UsedSlots(league_.Calendar) == tabloved::MaxMatches;
        const bool valid = home > 0 && away > 0 && home != away &&
                           !tabloved::HasPair(league_.Calendar, home, away) &&
                           (full || ToInt(tur).has_value());
        SOAK_EXPECT(valid == Quiet(), "fixture accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet() || full) return ExpectUnchanged();
        const int slot = tabloved::UsedSlots(league_.Calendar) + 1;
        const tabloved::TMatch& m = L().Calendar[slot];
        SOAK_EXPECT(m.dom == home && m.gos == away &&
                        m.tur == tabloved::Low8(tabloved::StrToInt(tur)) && m.goals_dom == 0 &&
                        m.goals_gos == 0 && m.date == date,
                    "fixture stored as " + Describe(m));
        // The list has its prompt at item 0, so the fixture in slot 1 is item 1, and slot and item
        // numbers agree all the way down.
        SOAK_EXPECT(CalendarItems().value(slot) == tabloved::FixtureCaption(L(), m),
                    "fixture caption");
        ExpectGridUnchanged();
    }

    void TakeFixture() {
        const int count = CalendarList()->count();
        // One click in ten is aimed at the prompt on purpose, as it would seldom be hit in a long
        // calendar.
        const int row = Chance(10) ? 0 : Below(count);
        Before();
        Note(QStringLiteral("ListBox1 row %1").arg(row));
        ClickFixture(row);
        // Clicking a fixture fills the fields for entering a result. It must not touch the league
        // or the table, since nothing has been entered yet.
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (row == 0) {
            SOAK_EXPECT(Look().lists == view_.lists, "clicking the prompt changed a list");
            return;
        }
        const tabloved::TMatch& m = L().Calendar[row];
        // The picker's value goes through a date and time, so it is compared with a margin. Dates
        // count in days, which makes 1e-6 about 0.09 seconds.
        SOAK_EXPECT(Current("box_dom") == m.dom && Current("box_gos") == m.gos &&
                        Text("tur_match") == QString::number(m.tur) &&
                        std::fabs(DateOf("date_match") - m.date) < 1e-6,
                    "fixture not taken over: " + Describe(m));
    }

    // Removing a fixture: the later ones move up with their list items.
    void DeleteFixture() {
        const int count = CalendarList()->count();
        const int row = Chance(10) ? 0 : Below(count);
        // The fixture is clicked before the state is taken, because the click itself fills other
        // fields. Those changes then belong to the starting point and are not blamed on the
        // removal.
        ClickFixture(row);
        // Read while the item is still there: the question has to quote this caption, and after
        // the removal the row holds the next fixture.
        const QString caption = CalendarList()->text(row);
        const bool asked = row >= 1;
        const bool yes = Chance(80);
        Before();
        if (asked) Answer(yes);
        Note(QStringLiteral("actDeleteFixture row %1%2").arg(row).arg(yes ? " yes" : " no"));
        // The key and the menu command have to lead to the same removal, question included. The
        // key reaches the list only when the list has the focus.
        if (Chance(50)) {
            CalendarList()->setFocus();
            QTest::keyClick(CalendarList(), Qt::Key_Delete);
        } else {
            Trigger("actDeleteFixture");
        }
        ExpectQuestions(asked ? 1 : 0);
        if (!asked) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoFixture},
                        "removing no fixture not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(W().platform.messages.value(0).text == tabloved::RemoveQuestion(caption),
                    "the question does not name the fixture");
        if (!yes) return ExpectUnchanged();
        // The prediction removes the same row from a copy of the league before, so the fixtures
        // behind it move up one slot in both.
        tabloved::League expected = league_;
        tabloved::RemoveMatch(expected.Calendar, row);
        ExpectLeagueIs(expected);
        ExpectGridUnchanged();
    }

    // Runs a command that opens a dialog: `fill` sets the dialog's fields, then
    // the Ok or Cancel button of its button box `buttons` is pressed. The
    // events are run after the command, so an answer waiting for a dialog that
    // never opened cannot answer a later command's dialog.
    void RunDialog(const char* action, const char* buttons,
                   const std::function<void(QDialog*)>& fill, bool accept) {
        // Queued before the command is triggered, because the trigger does not return while a
        // modal dialog is open: the timer then fires inside the dialog's own event loop. The
        // callers' `fill` functions refer to their local variables, which is sound as long as the
        // timer has run before this method returns.
        QTimer::singleShot(0, &W().form, [buttons, fill, accept]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No dialog means that the command was refused. The caller finds that out from the
            // warnings, and its `fill` has not run, so whatever it would have set still has its
            // initial value.
            if (!dialog) return;
            fill(dialog);
            auto* box = dialog->findChild<QDialogButtonBox*>(QString::fromLatin1(buttons));
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            // A dialog that refused its values stays open: left as the user would.
            if (dialog->isVisible()) dialog->reject();
        });
        Trigger(action);
        // Running the events here also uses up a timer that the trigger did not reach, while the
        // locals its `fill` refers to still exist.
        QCoreApplication::processEvents();
    }
    // Finds a control by type and object name. A mismatch gives a null pointer that the callers
    // use at once, so a control renamed in a dialog has to be renamed here too.
    template <typename T>
    static T* Field(QDialog* dialog, const char* name) {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    // Changing a fixture: the checks of adding one, then its slot and its list
    // item take the new values; the fixture keeps its time of day.
    void EditFixture() {
        const int row = Chance(10) ? 0 : Below(CalendarList()->count());
        ClickFixture(row);
        // One more than the last team's number, so the draw covers 0, no team, up to that last
        // team.
        const int teams = tabloved::LastTeam(L()) + 1;
        const int home = Chance(5) ? 0 : Below(teams);
        // The same team on both sides is forced now and then, to have the change refused.
        const int away = Chance(5) ? home : Below(teams);
        const int round = Below(40);
        const QDate day = QDate(2024, 1, 1).addDays(Below(200));
        const bool accept = Chance(85);
        Before();
        Note(QStringLiteral("actEditFixture row %1: %2-%3 round %4 %5%6")
                 .arg(row)
                 .arg(home)
                 .arg(away)
                 .arg(round)
                 .arg(day.toString(Qt::ISODate), accept ? "" : " cancel"));
        RunDialog(
            "actEditFixture", "efButtons",
            [&](QDialog* dialog) {
                Field<QComboBox>(dialog, "efHome")->setCurrentIndex(home);
                Field<QComboBox>(dialog, "efAway")->setCurrentIndex(away);
                Field<QSpinBox>(dialog, "efRound")->setValue(round);
                Field<QDateEdit>(dialog, "efDate")->setDate(day);
            },
            accept);
        // On the prompt the dialog does not open at all. The row is tested before `accept`, since
        // the warning comes whichever button was planned.
        if (row == 0) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoFixture},
                        "changing no fixture not refused");
            return ExpectUnchanged();
        }
        if (!accept) return ExpectUnchanged();
        // The dialog sets a day without a time, so the fraction of the old date is carried over. A
        // fixture at 45000.75, which is 18:00, moved ten days on must become 45010.75.
        const double timeOfDay =
            league_.Calendar[row].date - std::floor(league_.Calendar[row].date);
        const tabloved::FixtureInput input{
            home, away, QString::number(round),
            tabloved::ToDateValue(QDateTime(day, QTime(0, 0))) + timeOfDay};
        // The league's own check decides, run on the state before the change. Its text is also the
        // warning expected, word for word.
        if (const QString warning = tabloved::CheckFixtureChange(league_, row, input);
            !warning.isEmpty()) {
            SOAK_EXPECT(Warnings() == QStringList{warning}, "the change not refused: " + warning);
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Quiet(), "a good change warned: " + Warnings().join(u'|'));
        tabloved::League expected = league_;
        tabloved::ChangeFixture(expected, row, input);
        ExpectLeagueIs(expected);
        SOAK_EXPECT(CalendarItems().value(row) == tabloved::FixtureCaption(L(), L().Calendar[row]),
                    "the changed fixture's caption");
        ExpectGridUnchanged();
    }

    // Moving a round, alone or with every later round; results never move.
    void MoveRoundCommand() {
        const bool listed = CalendarList()->count() > 1;
        const std::vector<int> rounds = tabloved::CalendarRounds(L());
        // The position in the dialog's list of rounds, not the round's number: the list and
        // CalendarRounds have to be in the same order for the two to mean the same round.
        const int pick = Below(static_cast<int>(rounds.size()));
        // Now and then a day at the pickers' end, which later rounds may pass.
        const QDate day = Chance(5) ? QDate(9999, 12, 31).addDays(-Below(30))
                                    : QDate(2024, 1, 1).addDays(Below(200));
        const bool later = Chance(50);
        const bool accept = Chance(85);
        Before();
        // A day before an earlier round's asks first.
        const double newDate = tabloved::ToDateValue(QDateTime(day, QTime(0, 0)));
        const int round = rounds.empty() ? 0 : rounds[static_cast<size_t>(pick)];
        // A question is expected only from a move that gets that far: the calendar has fixtures,
        // the dialog is accepted, the move itself is allowed, and its day comes out of order. A
        // refused move gives its warning without asking first.
        const bool asked = listed && accept && !rounds.empty() &&
                           tabloved::CheckRoundMove(league_, round, newDate, later).isEmpty() &&
                           !tabloved::RoundMoveOrderQuestion(league_, round, newDate).isEmpty();
        const bool yes = asked && Chance(80);
        if (asked) Answer(yes);
        Note(QStringLiteral("actMoveRound %1 to %2%3%4%5")
                 .arg(pick)
                 .arg(day.toString(Qt::ISODate), later ? " with later" : "",
                      accept ? "" : " cancel", asked ? (yes ? " yes" : " no") : ""));
        RunDialog(
            "actMoveRound", "mrButtons",
            [&](QDialog* dialog) {
                Field<QComboBox>(dialog, "mrRound")->setCurrentIndex(pick);
                Field<QDateEdit>(dialog, "mrDate")->setDate(day);
                Field<QCheckBox>(dialog, "mrShiftLater")->setChecked(later);
            },
            accept);
        if (!listed) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoFixtures},
                        "moving a round of no calendar not refused");
            return ExpectUnchanged();
        }
        ExpectQuestions(asked ? 1 : 0);
        // Three ways to stop without a warning: the dialog was cancelled, there was no round to
        // move, or the question about the order was answered with no.
        if (!accept || rounds.empty() || (asked && !yes)) return ExpectUnchanged();
        if (const QString refusal = tabloved::CheckRoundMove(league_, round, newDate, later);
            !refusal.isEmpty()) {
            SOAK_EXPECT(Warnings() == QStringList{refusal}, "the move not refused: " + refusal);
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Quiet(), "a good move warned: " + Warnings().join(u'|'));
        tabloved::League expected = league_;
        tabloved::MoveRound(expected, round, newDate, later);
        ExpectLeagueIs(expected);
        // The captions name no day: the window shows what it showed.
        ExpectViewUnchanged();
    }

    // Removing a result: the later ones move up, the table is recalculated.
    void DeleteResult() {
        const int k = Chance(10) ? 0 : Below(Count("box_match"));
        // The result is selected before the state is taken, because selecting it fills the result
        // editor. Only what the removal changes is compared afterwards.
        W().choose("box_match", k);
        const bool asked = k >= 1;
        const bool yes = Chance(80);
        Before();
        if (asked) Answer(yes);
        const QString caption = Items("box_match").value(k);
        Note(QStringLiteral("actDeleteResult %1%2").arg(k).arg(yes ? " yes" : " no"));
        Trigger("actDeleteResult");
        ExpectQuestions(asked ? 1 : 0);
        if (!asked) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoResult},
                        "removing no result not refused");
            return ExpectUnchanged();
        }
        if (!yes) return ExpectUnchanged();
        tabloved::League expected = league_;
        // Not only the result goes: its match sheet's events go with it, which is why the expected
        // league is built by the league's own function and not by taking out one slot.
        tabloved::RemoveResult(expected, k);
        // The question names how many events of the match sheet go with it.
        SOAK_EXPECT(
            W().platform.messages.value(0).text ==
                tabloved::RemoveResultQuestion(league_, k, caption),
            "the question before removing a result: " + W().platform.messages.value(0).text);
        // Computed statistics and places are checked by the recalculation.
        expected.Teams = L().Teams;
        ExpectLeagueIs(expected);
        // The captions that lagged behind their results move up with them.
        std::set<int> stale;
        // The numbers behind the removed slot drop by one and the removed one disappears: with k =
        // 3, the set 2, 3, 5 becomes 2, 4. A new set is built, since the elements of a set cannot
        // be changed in place.
        for (const int slot : staleCaptionSlots_)
            if (slot != k) stale.insert(slot > k ? slot - 1 : slot);
        staleCaptionSlots_ = stale;
        ExpectRecalculated();
    }
    // The difference comes as text, and an empty text stands for equal leagues, so a failure names
    // the part that went wrong.
    void ExpectLeagueIs(const tabloved::League& expected) {
        const QString difference = LeagueDifference(expected, L());
        SOAK_EXPECT(difference.isEmpty(), "the league is not as expected: " + difference);
    }

    void ChooseTeam() {
        const int k = Below(Count("Ed_team"));
        Before();
        Note(QStringLiteral("Ed_team %1").arg(k));
        W().choose("Ed_team", k);
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (k == 0) return;
        const tabloved::TTeam& t = L().Teams[k];
        // The editor shows the figures that were entered for the team, the base_ fields, and not
        // the totals that the table adds up from the results.
        SOAK_EXPECT(Text("ed_name") == t.name && Text("ed_city") == t.city &&
                        Text("ed_country") == t.country &&
                        Text("ed_win") == QString::number(t.base_win) &&
                        Text("ed_dr") == QString::number(t.base_dr) &&
                        Text("ed_lost") == QString::number(t.base_lost) &&
                        Text("ed_wball") == QString::number(t.base_winball) &&
                        Text("ed_lBall") == QString::number(t.base_lostball),
                    "team editor does not show team " + Describe(t));
    }

    void SaveTeam() {
        // Between none and three fields are changed. With none, the correction saves what the
        // editor already holds, which must go through as well.
        const int edits = Below(4);
        for (int i = 0; i < edits; ++i) {
            switch (Below(4)) {
                case 0:
                    Type("ed_name", TeamName());
                    break;
                case 1:
                    Type(Chance(50) ? "ed_city" : "ed_country", PlainText());
                    break;
                case 2:
                    // The converted name is a temporary that lives to the end of this call, so the
                    // pointer is valid while Type uses it. It must not be stored in a variable of
                    // its own.
                    Type(Pick(QStringList{"ed_win", "ed_dr", "ed_lost"}).toLatin1().constData(),
                         Number(Chance(5) ? 400 : 8, 12));
                    break;
                default:
                    Type(Chance(50) ? "ed_wball" : "ed_lBall", Number(Chance(5) ? 70000 : 30, 12));
            }
        }
        const int k = Current("Ed_team");
        const tabloved::TeamInput input{Text("ed_name"),  Text("ed_city"), Text("ed_country"),
                                        Text("ed_win"),   Text("ed_dr"),   Text("ed_lost"),
                                        Text("ed_wball"), Text("ed_lBall")};
        Before();
        // A correction rebuilds the captions of the results, which could lose the selection in
        // their list. It is noted here and compared after the click.
        const int selectedMatch = Current("box_match");
        Note(QStringLiteral("BitBtn7 team %1 '%2' '%3' '%4' %5,%6,%7,%8,%9")
                 .arg(k)
                 .arg(input.name, input.city, input.country, input.win, input.dr, input.lost,
                      input.winball, input.lostball));
        Click("BitBtn7");
        // With no team chosen, the button does nothing and says nothing.
        if (k <= 0) return ExpectUnchanged();
        if (HasComma(input.name) || HasComma(input.city) || HasComma(input.country)) {
            SOAK_EXPECT(!Warnings().isEmpty(), "a comma in a team's texts not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Warnings().isEmpty(), "team correction warned: " + Warnings().join(u'/'));
        // The expected team is built in the order the program stores it: the texts first, then the
        // five numbers one by one.
        tabloved::TTeam expected = league_.Teams[k];
        expected.name = input.name.left(tabloved::MaxTextLength);
        expected.city = input.city.left(tabloved::MaxTextLength);
        expected.country = input.country.left(tabloved::MaxTextLength);
        const QString numbers[] = {input.win, input.dr, input.lost, input.winball, input.lostball};
        uint8_t* bytes[] = {&expected.base_win, &expected.base_dr, &expected.base_lost};
        uint16_t* words[] = {&expected.base_winball, &expected.base_lostball};
        bool converted = true;
        // Conversion stops at the first number that cannot be read, and what came before it stays.
        // With wins "3" and draws "x", the new texts and 3 wins are kept, while draws, losses and
        // goals keep their old values.
        for (int i = 0; i < 5 && converted; ++i) {
            const std::optional<int32_t> v = ToInt(numbers[i]);
            converted = v.has_value();
            if (!converted) break;
            // The first three numbers are bytes, the last two 16-bit words, hence the shift by 3
            // into the second array.
            if (i < 3)
                *bytes[i] = tabloved::Low8(*v);
            else
                *words[i - 3] = tabloved::Low16(*v);
        }
        SOAK_EXPECT(converted == W().platform.errors.isEmpty(),
                    "team correction: conversion error wrongly shown");
        if (!converted) {
            // Stopped at a number: the texts and the numbers before it are kept,
            // nothing else catches up until the next rebuild.
            tabloved::TTeam stored = L().Teams[k];
            SOAK_EXPECT(SameEntries(stored, expected),
                        "a stopped team correction stored " + Describe(stored));
            Leeway leeway;
            leeway.team = k;
            ExpectUnchanged(leeway);
            // Captions carry a team's name and not its figures, so they lag only when the name was
            // changed before the conversion stopped.
            if (stored.name != league_.Teams[k].name) {
                staleListTeams_.insert(k);
                staleCaptionTeams_.insert(k);
            }
            return;
        }
        const tabloved::TTeam& stored = L().Teams[k];
        SOAK_EXPECT(SameEntries(stored, expected), "team correction stored " + Describe(stored));
        // A complete correction renews this team's own list entry but the captions of all results.
        // Another team's entry that lags behind therefore stays in its set, while both caption
        // sets are emptied.
        staleListTeams_.erase(k);
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
        // The entry shows the name as typed, so it is compared with the input and not with the
        // stored name, which may have been cut at MaxTextLength.
        SOAK_EXPECT(Items("Ed_team").value(k) == input.name && Current("Ed_team") == k,
                    "the team editor's entry is not the typed name, selected");
        SOAK_EXPECT(Current("box_match") == selectedMatch,
                    QStringLiteral("the selected result %1 became %2 after a team correction")
                        .arg(selectedMatch)
                        .arg(Current("box_match")));
        if (selectedMatch > 0) {
            const tabloved::TMatch& m = L().Results[selectedMatch];
            SOAK_EXPECT(
                Text("Edit1") == L().Teams[m.dom].name && Text("Edit2") == L().Teams[m.gos].name,
                "the result editor's names do not follow the correction");
        }
        ExpectRecalculated();
    }

    void ChooseResult() {
        const int k = Below(Count("box_match"));
        Before();
        Note(QStringLiteral("box_match %1").arg(k));
        W().choose("box_match", k);
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (k == 0) return;
        const tabloved::TMatch& m = L().Results[k];
        // Compared as a whole date and time: an editor that dropped the time of day would write a
        // changed date back with the next correction.
        const QDateTime shown = Get<QDateTimeEdit>("Ed_date")->dateTime();
        SOAK_EXPECT(shown == tabloved::FromDateValue(m.date),
                    "the result editor's date is not the result's own day and time");
        SOAK_EXPECT(Text("Edit1") == L().Teams[m.dom].name &&
                        Text("Edit2") == L().Teams[m.gos].name &&
                        Text("Edit3") == QString::number(m.goals_dom) &&
                        Text("Edit4") == QString::number(m.goals_gos) &&
                        Text("Edit5") == QString::number(m.tur) &&
                        Current("Ed_tech") == static_cast<int>(m.tech),
                    "the result editor does not show " + Describe(m));
    }

    void SaveResult() {
        const int edits = Below(4);
        for (int i = 0; i < edits; ++i) {
            switch (Below(5)) {
                case 4: {
                    // A mark chosen shows its score in the goals.
                    const auto mark = static_cast<tabloved::TechMark>(Below(4));
                    // Read before the mark is chosen: going back to an ordinary match leaves the
                    // goals as they are, while a walkover replaces both with its score.
                    const QStringList before = {Text("Edit3"), Text("Edit4")};
                    W().choose("Ed_tech", static_cast<int>(mark));
                    const tabloved::StoredScore counted = tabloved::TechScore(mark);
                    const QStringList shown = {Text("Edit3"), Text("Edit4")};
                    const QStringList score = {QString::number(counted.dom),
                                               QString::number(counted.gos)};
                    SOAK_EXPECT(shown == (mark == tabloved::TechMark::None ? before : score),
                                "choosing a mark did not show its score");
                    break;
                }
                case 0:
                    Type("Edit3", Number(6, 12));
                    break;
                case 1:
                    Type("Edit4", Number(6, 12));
                    break;
                case 2:
                    Type("Edit5", Number(30, 12));
                    break;
                default:
                    PickDate("Ed_date", RandomDateTime());
            }
        }
        const int k = Current("box_match");
        const double date = DateOf("Ed_date");
        const QString goalsDom = Text("Edit3");
        const QString goalsGos = Text("Edit4");
        const QString tur = Text("Edit5");
        const auto tech = static_cast<tabloved::TechMark>(Current("Ed_tech"));
        Before();
        Note(QStringLiteral("BitBtn9 result %1 goals '%2' '%3' tur '%4' tech %5")
                 .arg(k)
                 .arg(goalsDom, goalsGos, tur)
                 .arg(static_cast<int>(tech)));
        Click("BitBtn9");
        // Bad input in a result's correction shows up as a conversion error and not as a warning,
        // so the warnings must be empty in either case.
        SOAK_EXPECT(Warnings().isEmpty(), "result correction warned");
        if (k <= 0) return ExpectUnchanged();
        tabloved::TMatch expected = league_.Results[k];
        // The date is stored before any number is converted, so it is kept even when the first
        // number fails.
        expected.date = date;
        bool converted = true;
        uint8_t* fields[] = {&expected.goals_dom, &expected.goals_gos, &expected.tur};
        const QString texts[] = {goalsDom, goalsGos, tur};
        // Home goals, away goals and round are stored in this order until one fails to convert.
        // With goals "2" and "x", the date and 2 home goals are kept, away goals and round stay
        // old, and an old mark survives only if its own home score is 2.
        for (int i = 0; i < 3 && converted; ++i) {
            const std::optional<int32_t> v = ToInt(texts[i]);
            converted = v.has_value();
            if (converted) *fields[i] = tabloved::Low8(*v);
            // A mark the home goals no longer fit goes, whatever follows.
            if (converted && i == 0 && expected.tech != tabloved::TechMark::None &&
                expected.goals_dom != tabloved::TechScore(expected.tech).dom)
                expected.tech = tabloved::TechMark::None;
            // The mark chosen holds with its score; other goals are a played match.
            const tabloved::StoredScore counted = tabloved::TechScore(tech);
            // The mark is settled once both goals are known, before the round is converted. A bad
            // round therefore stops the correction with the new mark already stored.
            if (converted && i == 1)
                expected.tech =
                    expected.goals_dom == counted.dom && expected.goals_gos == counted.gos
                        ? tech
                        : tabloved::TechMark::None;
        }
        SOAK_EXPECT(converted == W().platform.errors.isEmpty(),
                    "result correction: conversion error wrongly shown");
        SOAK_EXPECT(L().Results[k] == expected, "result stored as " + Describe(L().Results[k]) +
                                                    ", expected " + Describe(expected));
        // A stopped correction leaves the caption in the list as it was although the result has
        // changed. The slot is remembered until the caption is written again.
        if (!converted) {
            Leeway leeway;
            leeway.result = k;
            ExpectUnchanged(leeway);
            staleCaptionSlots_.insert(k);
            return;
        }
        staleCaptionSlots_.erase(k);
        SOAK_EXPECT(Items("box_match").value(k) == tabloved::ResultCaption(L(), L().Results[k]) &&
                        Current("box_match") == k,
                    "the corrected result's caption, selected");
        ExpectRecalculated();
    }

    // The regulations: points (now and then a draw worth a win, refused) and
    // a ready set of criteria; the table is ranked again.
    void SetRules() {
        const bool complete = tabloved::LeagueComplete(L());
        tabloved::Regulations rules = league_.Rules;
        rules.winPoints = static_cast<uint8_t>(Chance(50) ? 3 : Below(10));
        rules.drawPoints = static_cast<uint8_t>(Chance(70) ? 1 : Below(10));
        rules.lossPoints = static_cast<uint8_t>(Chance(80) ? 0 : Below(10));
        const int preset = Below(static_cast<int>(tabloved::RulesPresets().size()));
        // The dialog's list of presets is taken to have the order of RulesPresets, so the same
        // index picks the same criteria on both sides.
        rules.criteria = tabloved::RulesPresets()[static_cast<size_t>(preset)].criteria;
        rules.techGoals = Chance(70);
        const bool accept = Chance(85);
        Before();
        Note(QStringLiteral("actRules %1-%2-%3 preset %4%5%6")
                 .arg(rules.winPoints)
                 .arg(rules.drawPoints)
                 .arg(rules.lossPoints)
                 .arg(preset)
                 .arg(rules.techGoals ? "" : " no tech goals")
                 .arg(accept ? "" : " cancel"));
        RunDialog(
            "actRules", "rulesButtons",
            [&](QDialog* dialog) {
                Field<QSpinBox>(dialog, "rulesWinPoints")->setValue(rules.winPoints);
                Field<QSpinBox>(dialog, "rulesDrawPoints")->setValue(rules.drawPoints);
                Field<QSpinBox>(dialog, "rulesLossPoints")->setValue(rules.lossPoints);
                Field<QCheckBox>(dialog, "rulesTechGoals")->setChecked(rules.techGoals);
                auto* presets = Field<QComboBox>(dialog, "rulesPreset");
                presets->setCurrentIndex(preset);
                // Setting the index from code does not send `activated`, which Qt keeps for a
                // choice made by the user. It is sent by hand so that the dialog applies the
                // preset.
                emit presets->activated(preset);
            },
            accept);
        if (!complete) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoLeague},
                        "regulations without a league not refused");
            return ExpectUnchanged();
        }
        if (!accept) return ExpectUnchanged();
        // Cancelling has been dealt with above, so bad points reach this check only when they were
        // confirmed. The league's own check supplies the text of the warning.
        const QString fault =
            tabloved::CheckPoints(rules.winPoints, rules.drawPoints, rules.lossPoints);
        if (!fault.isEmpty()) {
            SOAK_EXPECT(Warnings() == QStringList{fault}, "bad points not refused: " + fault);
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Quiet(), "good regulations warned: " + Warnings().join(u'|'));
        SOAK_EXPECT(L().Rules == rules, "the regulations not taken");
        // Confirming the regulations already in force must leave the league and the window as they
        // were.
        if (rules == league_.Rules) return ExpectUnchanged();
        tabloved::League expected = league_;
        expected.Rules = rules;
        // The new rules change points and places, so the standings are computed in the copy before
        // the two leagues are compared.
        tabloved::ComputeStandings(expected);
        ExpectLeagueIs(expected);
        ExpectRecalculated();
    }

    // A deduction added (now and then for no team, refused under the fields)
    // and now and then the first one removed; the table is ranked again.
    void AddDeductionCommand() {
        const bool complete = tabloved::LeagueComplete(L());
        const int team = Chance(10) ? 0 : Below(tabloved::LastTeam(L()) + 1);
        const int points = 1 + Below(tabloved::MaxDeductionPoints);
        const QDate day = QDate(2024, 1, 1).addDays(Below(200));
        const bool remove = Chance(20) && !league_.Deductions.empty();
        const bool accept = Chance(85);
        Before();
        Note(QStringLiteral("actDeduction team %1 points %2 %3%4%5")
                 .arg(team)
                 .arg(points)
                 .arg(day.toString(Qt::ISODate), remove ? " remove first" : "",
                      accept ? "" : " cancel"));
        // Set inside the dialog and used after it. It starts at 0, which reads as no team if the
        // dialog does not open.
        int teamItem = 0;
        RunDialog(
            "actDeduction", "dedButtons",
            [&](QDialog* dialog) {
                auto* teams = Field<QComboBox>(dialog, "dedTeam");
                teamItem = teams->findData(team);
                // A team that is not in the list gives -1 from findData. The first item is chosen
                // instead, and teamItem keeps the -1, so no deduction is expected from it.
                teams->setCurrentIndex(std::max(teamItem, 0));
                Field<QSpinBox>(dialog, "dedPoints")->setValue(points);
                Field<QDateEdit>(dialog, "dedDate")->setDate(day);
                Field<QPushButton>(dialog, "dedAdd")->click();
                if (remove) {
                    Field<QListWidget>(dialog, "dedList")->setCurrentRow(0);
                    Field<QPushButton>(dialog, "dedRemove")->click();
                }
            },
            accept);
        if (!complete) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoLeague},
                        "a deduction without a league not refused");
            return ExpectUnchanged();
        }
        // A deduction that cannot be added is refused under the dialog's fields and not by a
        // message, so the window stays quiet even then.
        SOAK_EXPECT(Quiet(), "a deduction warned: " + Warnings().join(u'|'));
        if (!accept) return ExpectUnchanged();
        tabloved::League expected = league_;
        const tabloved::Deduction deduction{static_cast<uint8_t>(team),
                                            static_cast<uint8_t>(points),
                                            tabloved::ToDateValue(QDateTime(day, QTime(0, 0))),
                                            {}};
        if (teamItem > 0 && tabloved::CheckDeduction(expected, deduction).isEmpty())
            expected.Deductions.push_back(deduction);
        // The new deduction went in at the end, so the first one is an older one, as in the
        // dialog, where adding comes before removing. From A, adding B and removing the first
        // leaves B.
        if (remove) expected.Deductions.erase(expected.Deductions.begin());
        // The two actions can cancel out: adding a copy of the only deduction and removing the
        // first leaves an equal list, and then nothing at all may have changed.
        if (expected.Deductions == league_.Deductions) return ExpectUnchanged();
        tabloved::ComputeStandings(expected);
        ExpectLeagueIs(expected);
        ExpectRecalculated();
    }

    // --- The players ------------------------------------------------------------------

    // A player's name as a secretary types it: a surname, now and then one
    // of the team's own spelt another way, hostile text, or a comma.
    QString PlayerName(int team) {
        // Some names differ only by «ё» and «е», such as «Ёлкин» and «Елкин», so a squad comes to
        // hold near-identical names and the lookup by name has likely but not exact matches to
        // offer.
        static const QStringList surnames = {
            "Иванов", "Петров", "Сидоров", "Кузнецов", "Орлов",   "Смирнов", "Ёлкин",  "Елкин",
            "Зайцев", "Жуков",  "Новиков", "Федоров",  "Фёдоров", "Müller",  "O'Neil", "Жан-Поль"};
        const std::vector<uint16_t> squad = tabloved::TeamSquad(L().People, team);
        const int roll = Below(100);
        // Four names in ten are taken from the team's own squad; with an empty squad these fall
        // through to the surnames. Six rolls in ten are then left for the list and, from 90 on,
        // for awkward text.
        if (roll < 40 && !squad.empty()) {
            QString name =
                tabloved::PlayerById(
                    L().People, squad[static_cast<size_t>(Below(static_cast<int>(squad.size())))])
                    ->name;
            // The same name another way: case, «ё», one letter more.
            if (Chance(30)) name = Chance(50) ? name.toUpper() : name + u'а';
            return name;
        }
        if (roll < 90) return Pick(surnames) + (Chance(20) ? QString::number(Below(3)) : "");
        return Chance(50) ? Pick(kHostileTexts) : RandomText();
    }

    // Types into a dialog's field as the user does (a validator takes what it accepts).
    static void TypeInto(QLineEdit* edit, const QString& text) {
        // Inserting piece by piece lets the validator turn down a single character and keep the
        // rest. Setting the whole text at once would bypass the validator and put into the field
        // what no user could type.
        edit->clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane takes two code units, which must go in together,
            // as half a pair is no character. For one at position 3, both units are inserted and
            // the loop goes on at 5.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            edit->insert(text.mid(i, length));
            i += length - 1;
        }
    }

    // After a command that changes only the players: the league is the one
    // expected (the teams' computed figures aside) and the window shows it
    // as before.
    void ExpectPeople(const tabloved::League& expected) {
        // The computed figures of the teams are copied from the expected league and so left out of
        // this comparison. When they may have changed, the recalculation below checks them.
        tabloved::League rest = L();
        rest.Teams = expected.Teams;
        const QString difference = LeagueDifference(expected, rest);
        SOAK_EXPECT(difference.isEmpty(), "the players are not as expected: " + difference);
        // A sheet that changed the cards ranks the table again («Честная игра»).
        if (expected.People.events != league_.People.events)
            ExpectRecalculated();
        else
            ExpectViewUnchanged();
    }

    // «Составы команд…»: one player added, changed or removed, or a change
    // refused under the fields; Применить keeps it, Отмена drops it.
    void SquadsCommand() {
        // Half of the steps add a player, three in ten change one and two in ten remove one, so
        // squads grow over a run.
        const int roll = Below(10);
        const int action = roll < 5 ? 0 : roll < 8 ? 1 : 2;  // add, change, remove
        const int number = Chance(30) ? 0 : Below(100);
        const bool accept = Chance(85);
        int team = 0;
        uint16_t chosen = 0;
        QString typed;
        Before();
        Note(QStringLiteral("actSquads %1%2")
                 .arg(QStringList{"add", "change", "remove"}[action], accept ? "" : " cancel"));
        RunDialog(
            "actSquads", "squadButtons",
            [&](QDialog* dialog) {
                auto* teams = Field<QComboBox>(dialog, "squadTeam");
                teams->setCurrentIndex(Below(teams->count()));
                // The team is the item's data, 0 for the item that names none. The item's position
                // would not do as a team number if the list is sorted or incomplete.
                team = teams->currentData().toInt();
                auto* list = Field<QTableWidget>(dialog, "squadPlayers");
                if (action != 0 && list->rowCount() > 0 && Chance(90)) {
                    list->selectRow(Below(list->rowCount()));
                    // The player's id is kept in the second column's user data. Without a selected
                    // row `chosen` stays 0, and changing or removing must then do nothing.
                    chosen = static_cast<uint16_t>(
                        list->item(list->currentRow(), 1)->data(Qt::UserRole).toInt());
                }
                if (action != 2) {
                    Field<QSpinBox>(dialog, "squadNumber")->setValue(number);
                    TypeInto(Field<QLineEdit>(dialog, "squadName"), PlayerName(team));
                }
                // What the field accepted, not what PlayerName made up. For a removal nothing was
                // typed, and the field holds whatever the selection put there.
                typed = Field<QLineEdit>(dialog, "squadName")->text();
                // The choices depend on the dialog's lists and are made after the step was noted,
                // so they are appended to its entry. Without them a failing step could not be
                // followed from the log.
                log_.last() += QStringLiteral(" team %1 player %2 '%3' %4")
                                   .arg(team)
                                   .arg(chosen)
                                   .arg(typed)
                                   .arg(number);
                Field<QPushButton>(dialog, action == 0   ? "squadAdd"
                                           : action == 1 ? "squadChange"
                                                         : "squadRemove")
                    ->click();
            },
            accept);
        SOAK_EXPECT(Quiet(), "the squads warned: " + Warnings().join(u'|'));
        tabloved::League expected = league_;
        const tabloved::Player player{chosen, static_cast<uint8_t>(team),
                                      static_cast<uint8_t>(action == 2 ? 0 : number), typed};
        // Cancelled or without a team: the expected league stays the one from before. The branch
        // is empty so that the cases below need not repeat the test.
        if (!accept || team == 0) {
        } else if (action == 0) {
            tabloved::Player added = player;
            added.id = 0;
            if (tabloved::CheckPlayer(expected, added).isEmpty())
                tabloved::AddPlayer(expected.People, added);
        } else if (chosen != 0 && action == 1) {
            if (tabloved::CheckPlayer(expected, player).isEmpty())
                tabloved::ChangePlayer(expected.People, player);
        } else if (chosen != 0) {
            if (tabloved::CheckRemovePlayer(expected.People, chosen).isEmpty())
                tabloved::RemovePlayer(expected.People, chosen);
        }
        ExpectPeople(expected);
    }

    // One side's quick line: goals, cards and a second yellow, names of the
    // squad, like them, new or hostile; now and then a piece it cannot read.
    QString SheetLine(int team) {
        // Builds up to four pieces for one side. The names come from PlayerName, so one line can
        // mix players of the squad, near matches and newcomers, and the same player can turn up
        // twice.
        QStringList pieces;
        const int count = Below(5);
        for (int i = 0; i < count; ++i) {
            // A fifth of the pieces have no minute. A few of the others carry one that is out of
            // the ordinary, such as "131" or "45+2", and the rest lie between 1 and 90.
            const QString minute = Chance(20)  ? QString()
                                   : Chance(3) ? Pick(QStringList{"131", "0", "45+2", "90'"})
                                               : QString::number(1 + Below(90));
            const QString name = PlayerName(team);
            switch (Below(8)) {
                case 0:
                    // Both texts are passed to one call of arg, which replaces them in a single
                    // pass. With two calls, a minute or name containing "%2" would itself be
                    // filled in.
                    pieces.append(QStringLiteral("ЖК %1 %2").arg(minute, name));
                    break;
                case 1:
                    pieces.append(QStringLiteral("2ЖК %1 %2").arg(minute, name));
                    break;
                case 2:
                    pieces.append(QStringLiteral("КК %1 %2").arg(minute, name));
                    break;
                case 3:
                    pieces.append(QStringLiteral("%1 %2 (пен.)").arg(minute, name));
                    break;
                case 4:
                    pieces.append(QStringLiteral("%1 %2 (авт.)").arg(minute, name));
                    break;
                default:
                    pieces.append(QStringLiteral("%1 %2").arg(minute, name));
            }
        }
        if (Chance(5)) pieces.append(Pick(QStringList{"ЖК", "12", "(пен.)", "ЖК КК 5 Орлов"}));
        return pieces.join(Chance(90) ? QStringLiteral(", ") : QStringLiteral("; "));
    }

    // «Протокол матча…» for a result (now and then none chosen): each side's
    // quick line typed and Применить pressed. What the sheet must make of
    // the lines is worked out by the rules' own functions: the names found,
    // the likely ones offered (answered at random), the new players asked
    // for once per side, the events replaced in one step.
    void MatchSheetCommand() {
        const int k = Chance(5) ? 0 : Below(Count("box_match"));
        W().choose("box_match", k);
        const bool accept = Chance(90);
        Before();
        Note(QStringLiteral("actMatchSheet %1%2").arg(k).arg(accept ? "" : " cancel"));
        tabloved::League expected = league_;
        // Set from the start on Отмена: the lines are still typed and logged, but nothing is
        // predicted from them. Once set, it stays set, and the expected league, possibly with new
        // players already added, is no longer used.
        bool stopped = !accept;
        int questions = 0;
        QStringList warnings;
        RunDialog(
            "actMatchSheet", "sheetButtons",
            [&](QDialog* dialog) {
                const tabloved::TMatch& match = league_.Results[k];
                const char* lineNames[] = {"sheetHomeLine", "sheetAwayLine"};
                const int teams[] = {match.dom, match.gos};
                std::vector<tabloved::MatchEvent> entered[2], events[2];
                // The events already on the sheet are divided by the player's team, home team at 0
                // and away team at 1, to compare each side with its own line.
                for (const tabloved::MatchEvent& e : tabloved::EventsOfResult(league_.People, k))
                    entered[tabloved::PlayerById(league_.People, e.player)->team == match.dom ? 0
                                                                                              : 1]
                        .push_back(e);
                for (int side = 0; side < 2; ++side) {
                    auto* edit = Field<QLineEdit>(dialog, lineNames[side]);
                    const QString shown = edit->text();
                    // Typed: the field takes only what the files' code page holds.
                    if (Chance(85)) TypeInto(edit, SheetLine(teams[side]));
                    const QString line = edit->text();
                    log_.last() += QStringLiteral(" | %1").arg(line);
                    // A line left as the dialog showed it keeps its events and is not read again.
                    // The side is also skipped once something has stopped the sheet, as the window
                    // would not go on to it.
                    events[side] = entered[side];
                    if (stopped || line.simplified() == shown) continue;
                    const tabloved::SheetLine read = tabloved::ReadSheetLine(line);
                    if (!read.fault.isEmpty()) {
                        warnings.append(read.fault);
                        stopped = true;
                        continue;
                    }
                    // Names are looked up once each, in the order written.
                    QMap<QString, uint16_t> found;
                    QStringList fresh;
                    // A name is settled once, however often it is written: in "12 Иванов, 67
                    // Иванов" the player is looked up, asked about or added a single time, and
                    // both goals go to him.
                    for (const tabloved::SheetEntry& entry : read.entries) {
                        if (found.contains(entry.name)) continue;
                        const tabloved::NameMatch like =
                            tabloved::MatchPlayerName(expected.People, teams[side], entry.name);
                        uint16_t id =
                            like.found == tabloved::NameFound::Exact ? like.players.front() : 0;
                        // Likely players are offered one after another until one is accepted. With
                        // two candidates answered no and yes, two questions are counted and the
                        // second player is taken; if all are declined, the id stays 0 and the name
                        // counts as new.
                        if (like.found == tabloved::NameFound::Likely)
                            for (const uint16_t candidate : like.players) {
                                ++questions;
                                const bool yes = Chance(50);
                                // Answers are queued while the dialog is still being filled, ahead
                                // of the press on its button. They have to go in exactly the order
                                // the window will ask, or a later question would get an earlier
                                // one's answer.
                                Answer(yes);
                                if (yes) {
                                    id = candidate;
                                    break;
                                }
                            }
                        found.insert(entry.name, id);
                        if (id == 0) fresh.append(entry.name);
                    }
                    // All new names of one side share a single question. Declining it gives up the
                    // whole sheet, the other side's line included.
                    if (!fresh.isEmpty()) {
                        ++questions;
                        const bool yes = Chance(85);
                        Answer(yes);
                        if (!yes) {
                            stopped = true;
                            continue;
                        }
                        for (const QString& name : fresh)
                            found.insert(
                                name, tabloved::AddSheetPlayer(expected.People, teams[side], name));
                    }
                    // One player for one entry, in the same order, repeats included:
                    // EntriesToEvents gets the two lists side by side.
                    std::vector<uint16_t> players;
                    for (const tabloved::SheetEntry& entry : read.entries)
                        players.push_back(found.value(entry.name));
                    events[side] = tabloved::EntriesToEvents(read.entries, players, k);
                }
                if (stopped) return;
                // Home events first, then away events. The sheet is checked and stored as one
                // list, so a fault on either side keeps both from being stored.
                std::vector<tabloved::MatchEvent> all = events[0];
                all.insert(all.end(), events[1].begin(), events[1].end());
                if (const QString fault = tabloved::CheckResultEvents(expected, k, all);
                    !fault.isEmpty()) {
                    warnings.append(fault);
                    stopped = true;
                    return;
                }
                // Nothing is replaced when both sides came out as they were. Typing the same
                // events again is no change.
                if (events[0] != entered[0] || events[1] != entered[1])
                    tabloved::ReplaceResultEvents(expected.People, k, all);
            },
            accept);
        okTexts_ = warnings;
        if (k == 0) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoResult}, "a sheet of no result");
            return ExpectUnchanged();
        }
        ExpectQuestions(questions);
        SOAK_EXPECT(Warnings() == warnings, "the sheet said: " + Warnings().join(u'|') +
                                                ", expected " + warnings.join(u'|'));
        if (stopped) return ExpectUnchanged();
        ExpectPeople(expected);
        // A sheet never leaves a second yellow card without its red.
        std::map<uint16_t, std::pair<int, int>> cards;
        // Yellow cards are counted first and red cards second for each player in this match. Two
        // yellows and no red is the one combination that must not occur; a red without a yellow is
        // allowed.
        for (const tabloved::MatchEvent& e : tabloved::EventsOfResult(L().People, k)) {
            if (e.kind == tabloved::EventKind::Yellow) ++cards[e.player].first;
            if (e.kind == tabloved::EventKind::Red) ++cards[e.player].second;
        }
        for (const auto& [player, count] : cards)
            SOAK_EXPECT(
                count.first < 2 || count.second > 0,
                QStringLiteral("player %1 has a second yellow card without its red").arg(player));
    }

    // «Дисквалификация…»: a ban added (now and then refused under the
    // fields), or the first one removed: one change, one step of the history.
    void BanCommand() {
        const int matches = Chance(5) ? 0 : 1 + Below(5);
        const QDate day = QDate(2024, 1, 1).addDays(Below(200));
        const bool remove = Chance(20) && !L().People.bans.empty();
        const bool accept = Chance(85);
        const bool players = !L().People.squad.empty();
        tabloved::Ban ban;
        Before();
        Note(QStringLiteral("actBan %1 %2%3%4")
                 .arg(matches)
                 .arg(day.toString(Qt::ISODate), remove ? " remove first" : "",
                      accept ? "" : " cancel"));
        RunDialog(
            "actBan", "banButtons",
            [&](QDialog* dialog) {
                // Mostly a team with players, now and then none chosen.
                auto* teams = Field<QComboBox>(dialog, "banTeam");
                // Aims at the team of the first or the last player in the squads, so the list of
                // players is seldom empty. Otherwise any item is taken, the one for no team among
                // them.
                const int item =
                    Chance(80) && !league_.People.squad.empty()
                        ? teams->findData(Pick(QList<int>{league_.People.squad.front().team,
                                                          league_.People.squad.back().team}))
                        : Below(teams->count());
                teams->setCurrentIndex(std::max(item, 0));
                auto* player = Field<QComboBox>(dialog, "banPlayer");
                // Index -1 leaves no player selected. The data read below is then empty and
                // converts to 0, which stands for no player.
                player->setCurrentIndex(Chance(5) ? -1 : Below(player->count()));
                Field<QSpinBox>(dialog, "banMatches")->setValue(matches);
                Field<QDateEdit>(dialog, "banDate")->setDate(day);
                TypeInto(Field<QLineEdit>(dialog, "banReason"),
                         Chance(10) ? QString() : PlainText());
                // Read back from the fields, because a spin box keeps its value within its range:
                // the 0 matches tried now and then may have become another number, and the
                // prediction needs the number in the field.
                ban = {static_cast<uint16_t>(player->currentData().toInt()),
                       static_cast<uint8_t>(Field<QSpinBox>(dialog, "banMatches")->value()),
                       tabloved::ToDateValue(QDateTime(day, QTime(0, 0))),
                       Field<QLineEdit>(dialog, "banReason")->text()};
                if (!remove) Field<QPushButton>(dialog, "banAdd")->click();
                if (remove) {
                    Field<QListWidget>(dialog, "banList")->setCurrentRow(0);
                    Field<QPushButton>(dialog, "banRemove")->click();
                }
            },
            accept);
        // Without players the command ends in one warning before any dialog, so `ban` was not
        // filled and is not looked at.
        if (!players) {
            SOAK_EXPECT(Warnings().size() == 1, "a ban without players not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Quiet(), "a ban warned: " + Warnings().join(u'|'));
        tabloved::League expected = league_;
        // The first row removed in the dialog is ban 0 in the league. A ban that fails CheckBan is
        // refused under the fields, and then the expected league stays as it was.
        if (accept && remove)
            tabloved::RemoveBan(expected.People, 0);
        else if (accept && tabloved::CheckBan(expected, ban).isEmpty())
            tabloved::AddBan(expected.People, ban);
        ExpectPeople(expected);
    }

    // «Импорт составов из CSV…»: a file of a few rows, the league's team
    // names or others, names and numbers ordinary or hostile.
    void ImportSquadsCommand() {
        const QString path = folder_ + "/составы.csv";
        // One header in ten is in other words and lacks the column for the number. Whether such a
        // file is accepted is not decided here but by reading it below.
        QStringList rows{Chance(90) ? QStringLiteral("Команда;Игрок;Номер")
                                    : QStringLiteral("Team;Player")};
        const int count = 1 + Below(6);
        for (int i = 0; i < count; ++i) {
            const int team = 1 + Below(tabloved::LastTeam(L()));
            const QString teamName = Chance(90) ? L().Teams[team].name : PlainText();
            rows.append(QStringLiteral("%1;%2;%3")
                            .arg(teamName, PlayerName(team),
                                 Chance(80) ? QString::number(Below(100)) : Number(100, 30)));
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Names go in as they are, so a semicolon in one may shift the columns of its row. The
        // rows need not be well formed, since the prediction reads the finished file.
        file.write(rows.join(QStringLiteral("\r\n")).toUtf8());
        file.close();
        const bool cancel = Chance(10);
        const bool yes = Chance(80);
        Before();
        FileName(cancel ? QString() : path);
        Note(QStringLiteral("actImportSquads%1 [%2]")
                 .arg(cancel ? " cancelled" : "", rows.mid(1).join(u'|')));
        tabloved::League expected = league_;
        QStringList messages;
        int questions = 0;
        if (!cancel) {
            // The file is read against the league from before the import, which sorts the outcome
            // into five: refused as a whole, rows with faults, all players known, added at once,
            // or added after a question. A file with 2 known and 3 new players asks first and,
            // after a yes, adds 3.
            const tabloved::CsvSquads read = tabloved::ReadSquadsCsv(league_, path);
            const int added = static_cast<int>(read.players.size());
            if (!read.refusal.isEmpty()) {
                messages.append(read.refusal);
            } else if (!read.faults.isEmpty()) {
                messages.append(
                    tabloved::ImportFaultMessage(read.faults, tabloved::CsvContent::Squads));
            } else if (read.known > 0 && added == 0) {
                messages.append(tabloved::SquadsKnownMessage(read.known, added));
            } else if (read.known == 0 || yes) {
                if (read.known > 0) {
                    ++questions;
                    Answer(true);
                }
                tabloved::AddImportedPlayers(expected, read.players);
                messages.append(tabloved::ImportDoneMessage(added, tabloved::CsvContent::Squads));
            } else {
                // Declining the question ends the import with no further message and no player
                // added.
                ++questions;
                Answer(false);
            }
        }
        okTexts_ = messages;
        Trigger("actImportSquads");
        ExpectQuestions(questions);
        SOAK_EXPECT(Warnings() == messages, "the squads import said: " + Warnings().join(u'|') +
                                                ", expected " + messages.join(u'|'));
        ExpectPeople(expected);
    }

    void ChooseFilterMode() {
        const bool byDate = Chance(50);
        Before();
        Note(byDate ? "RadioButton1" : "RadioButton2");
        QTest::mouseClick(Get<QRadioButton>(byDate ? "RadioButton1" : "RadioButton2"),
                          Qt::LeftButton);
        SOAK_EXPECT(
            L().FilterMode == (byDate ? tabloved::FilterBy::Date : tabloved::FilterBy::Round),
            "filter mode not set");
        // The mode is set back in a copy, so the comparison shows anything else that the choice
        // changed.
        tabloved::League rest = L();
        rest.FilterMode = league_.FilterMode;
        SOAK_EXPECT(LeagueDifference(league_, rest).isEmpty(),
                    "choosing the mode changed the league");
        // Choosing the mode does not recalculate.
        ExpectGridUnchanged();
    }

    // Now and then types the round limit. The values lie on the edges that matter below: 0 to 2
    // for stepping down, 255 and 256 for a byte, and both ends of a 32-bit number.
    void TypeMaxT() {
        if (!Chance(60)) return;
        const int roll = Below(100);
        Type("MaxT", roll < 60   ? QString::number(Below(35))
                     : roll < 80 ? Pick(QStringList{"0", "1", "2", "255", "256", "2147483646",
                                                    "2147483647", "-1", "-2147483648"})
                                 : Pick(kHostileNumbers));
    }

    void ApplyFilter() {
        TypeMaxT();
        const QString maxT = Text("MaxT");
        const double time = DateOf("Time");
        Before();
        Note("BitBtn10 MaxT '" + maxT + "'");
        Click("BitBtn10");
        // The date is taken before the round limit is converted, so it must have arrived even when
        // the limit turns out to be no number. This is why the unchanged check below lets the
        // filter date differ.
        SOAK_EXPECT(L().FilterDate == time, "the filter date not taken");
        const std::optional<int32_t> v = ToInt(maxT);
        SOAK_EXPECT(v.has_value() == W().platform.errors.isEmpty(),
                    "BitBtn10: conversion error wrongly shown");
        if (!v) {
            Leeway leeway;
            leeway.filterDate = true;
            return ExpectUnchanged(leeway);
        }
        // A negative limit is converted without an error but not taken over, and the old limit
        // stays. Others are cut to a byte: 255 is kept as it is, 256 becomes 0.
        SOAK_EXPECT(L().MaxTur == (*v >= 0 ? tabloved::Low8(*v) : league_.MaxTur), "round limit");
        ExpectRecalculated();
    }

    void StepUp() { StepFilter(true); }
    void StepDown() { StepFilter(false); }
    void StepFilter(bool up) {
        TypeMaxT();
        const QString maxT = Text("MaxT");
        const double time = DateOf("Time");
        Before();
        Note(QStringLiteral("%1 MaxT '%2'").arg(up ? "BitBtn6" : "BitBtn11", maxT));
        Click(up ? "BitBtn6" : "BitBtn11");
        const std::optional<int32_t> v = ToInt(maxT);
        SOAK_EXPECT(v.has_value() == W().platform.errors.isEmpty(),
                    "step: conversion error wrongly shown");
        // Stepping up works from 0 to 2147483646, so adding one cannot overflow a 32-bit number.
        // Stepping down works from 2, so it ends at 1: from 2 the limit becomes 1, and from 1
        // nothing happens.
        const bool acts = v && (up ? *v >= 0 && *v <= 2147483646 : *v >= 2);
        // A step that does not act leaves the date alone as well, unlike BitBtn10, which takes the
        // date first.
        if (!acts) return ExpectUnchanged();
        const int32_t next = up ? *v + 1 : *v - 1;
        SOAK_EXPECT(Text("MaxT") == QString::number(next) && L().MaxTur == tabloved::Low8(next) &&
                        L().FilterDate == time,
                    "step did not set the round limit and date");
        ExpectRecalculated();
    }

    void ChangeTime() {
        QDateTime value = RandomDateTime();
        // Setting the picker to the value it already has would be no change, so a day is added to
        // make sure there is one to react to.
        if (tabloved::ToDateValue(value) == DateOf("Time")) value = value.addDays(1);
        Before();
        Note("Time " + value.toString(Qt::ISODateWithMs));
        PickDate("Time", value);
        SOAK_EXPECT(L().FilterDate == DateOf("Time"), "the filter date does not follow the picker");
        ExpectRecalculated();
    }

    // Opens a table over the current league. The prediction loads the same file into a copy of the
    // league before, so a file that cannot be read must leave the window unchanged, and a readable
    // one must give the same league.
    void OpenTable() {
        Before();
        const bool asked = !league_.LigaName.isEmpty();
        const bool yes = !asked || Chance(85);
        if (asked) W().answerDrop(Window::Drop::Table, yes);
        // An empty path stands for a file dialog that was cancelled. After a no to the question
        // the dialog must not appear at all, so no name is queued.
        const QString path = yes ? OpenName(tables_, calendars_) : QString();
        if (yes) FileName(path);
        Note(QStringLiteral("N4%1 '%2'").arg(asked ? yes ? " yes" : " no" : "", path));
        Trigger("N4");
        ExpectQuestions(asked ? 1 : 0);
        // The pairs describe the file dialogs expected: false for opening and true for saving,
        // then 1 for a table, 2 for a calendar and 3 for a report.
        ExpectDialogs(yes ? QList<std::pair<bool, int>>{{false, 1}}
                          : QList<std::pair<bool, int>>{});
        if (!yes || path.isEmpty()) return ExpectUnchanged();
        // Loading starts from the league as it was, so anything that a table file does not replace
        // is expected to stay. If loading throws part of the way through, this copy is dropped and
        // league_ is still whole.
        tabloved::League expected = league_;
        try {
            tabloved::LoadTable(expected, path);
        } catch (const tabloved::LeagueError&) {
            SOAK_EXPECT(!W().platform.errors.isEmpty(),
                        "a table that cannot be read opened without an error");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(W().platform.errors.isEmpty(),
                    "opening a table failed: " + W().platform.errors.join(u'/'));
        const tabloved::League& l = L();
        tabloved::League rest = l;
        // The window computes the standings after opening, the plain load does not. The computed
        // fields are therefore taken from the loaded copy, while the entered ones are still
        // compared; a new computed field of a team has to be added to this list.
        for (int k = 1; k <= tabloved::MaxTeams; ++k) {
            rest.Teams[k].place = expected.Teams[k].place;
            rest.Teams[k].games = expected.Teams[k].games;
            rest.Teams[k].win = expected.Teams[k].win;
            rest.Teams[k].dr = expected.Teams[k].dr;
            rest.Teams[k].lost = expected.Teams[k].lost;
            rest.Teams[k].points = expected.Teams[k].points;
            rest.Teams[k].techLost = expected.Teams[k].techLost;
            rest.Teams[k].deducted = expected.Teams[k].deducted;
            rest.Teams[k].winball = expected.Teams[k].winball;
            rest.Teams[k].lostball = expected.Teams[k].lostball;
            rest.Teams[k].fairPlay = expected.Teams[k].fairPlay;
        }
        const QString difference = LeagueDifference(expected, rest);
        SOAK_EXPECT(difference.isEmpty(), "the opened league differs from the file: " + difference);
        if (l.TeamCount > 0)
            SOAK_EXPECT(Text("Tab_liga") == l.LigaName, "the league caption after opening a table");
        // Opening a table ends any entry of teams and allows results, but not fixtures: those wait
        // for a calendar, even if one was in use before.
        SOAK_EXPECT(!Enabled("GroupBox1") && Enabled("GroupBox3") && !Enabled("GroupBox5"),
                    "groups after opening a table");
        for (const char* name :
             {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"})
            SOAK_EXPECT(Current(name) == 0,
                        QString("%1 not on its prompt after opening").arg(name));
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
        // While the teams are entered they show as entered, unranked.
        if (tabloved::LeagueComplete(L())) ExpectRecalculated();
    }

    void OpenCalendar() {
        Before();
        // A calendar refers to teams by number, and the window takes one only for a table that has
        // a file. Otherwise a warning comes before any dialog.
        const bool allowed = !league_.TableFile.isEmpty();
        const QString path = allowed ? OpenName(calendars_, tables_) : QString();
        if (allowed) FileName(path);
        // Unsaved changes of the calendar are let go; no other question is
        // asked, the table's own file under another name neither.
        const bool dropAsked =
            allowed && !W().answerDrop(Window::Drop::CalendarChanges, true).isEmpty();
        Note(QStringLiteral("N5 '%1'").arg(path));
        Trigger("N5");
        ExpectQuestions(dropAsked ? 1 : 0);
        ExpectDialogs(allowed ? QList<std::pair<bool, int>>{{false, 2}}
                              : QList<std::pair<bool, int>>{});
        if (!allowed) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kTableFirst},
                        "opening a calendar without a table not refused");
            return ExpectUnchanged();
        }
        if (path.isEmpty()) return ExpectUnchanged();
        tabloved::League expected = league_;
        try {
            tabloved::LoadCalendar(expected, path);
        } catch (const tabloved::LeagueError&) {
            SOAK_EXPECT(!W().platform.errors.isEmpty(),
                        "a calendar that cannot be read opened without an error");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(W().platform.errors.isEmpty(),
                    "opening a calendar failed: " + W().platform.errors.join(u'/'));
        const QString difference = LeagueDifference(expected, L());
        SOAK_EXPECT(difference.isEmpty(),
                    "the opened calendar differs from the file: " + difference);
        // The list is built again from the filled slots, prompt first. A slot without a home team
        // is empty and gives no item.
        QStringList captions{kCalendarPrompt};
        for (const tabloved::TMatch& m : L().Calendar)
            if (m.dom != 0) captions.append(tabloved::FixtureCaption(L(), m));
        SOAK_EXPECT(CalendarItems() == captions, "the calendar list after opening");
        // Fixture entry comes on with the first fixture in the file. An empty calendar leaves it
        // as it was, which is read from the fifth group, index 4, in the view from before.
        SOAK_EXPECT(Enabled("GroupBox5") ==
                        (captions.size() > 1 || view_.groups[4].endsWith(QStringLiteral("on"))),
                    "fixture entry after opening a calendar");
        ExpectGridUnchanged();
    }

    // A name from a save dialog, extension added, that names an existing file
    // is asked about: answered at random; empty when the user keeps the file.
    QString ConfirmReplace(const QString& target, int& asked) {
        // No question is expected for a name that is free or that belongs to a directory. The
        // count goes up before the answer is drawn, since the question is asked either way.
        const QFileInfo file(target);
        if (target.isEmpty() || !file.exists() || file.isDir()) return target;
        ++asked;
        const bool replace = Chance(70);
        Answer(replace);
        return replace ? target : QString();
    }

    // Saving the table through N10 or N7; `as` forces the dialog.
    void SaveTable(bool as) {
        Before();
        // Three cases: a table with a file is written straight to it, a complete league without
        // one or saved under a new name goes through the dialog, and an incomplete league is
        // refused.
        const bool direct = !as && !league_.TableFile.isEmpty();
        const bool dialog = !direct && tabloved::LeagueComplete(league_);
        const QString name = dialog ? SaveName(".ftb", tables_) : QString();
        if (dialog) FileName(name);
        int asked = 0;
        // The extension is added before the test for an existing file: "a" has to lead to a
        // question if "a.ftb" exists.
        const QString target =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".ftb"), asked);
        Note(QStringLiteral("%1 '%2'").arg(as ? "N7" : "N10", direct ? league_.TableFile : name));
        Trigger(as ? "N7" : "N10");
        ExpectDialogs(dialog ? QList<std::pair<bool, int>>{{true, 1}}
                             : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        if (!direct && !dialog)
            SOAK_EXPECT(Warnings() == QStringList{texts::kCreateTable},
                        "saving an incomplete league not refused");
        AfterSave(direct ? league_.TableFile : target, true);
    }
    void SaveTableCommand() { SaveTable(false); }
    void SaveTableAs() { SaveTable(true); }

    // The calendar is written straight to its file unless that file is the
    // table file (a table opened as a calendar): then its name is asked for.
    // A calendar file that held more than fixtures when it was opened, or the
    // table's own file, is never written over: the calendar asks for a name.
    static bool CalendarSavesDirect(const QString& calendarFile, bool holdsMore,
                                    const QString& tableFile) {
        if (calendarFile.isEmpty() || holdsMore) return false;
        // Names are compared in their canonical form, so two spellings of one file count as the
        // same. A file that does not exist has no canonical form; the empty text is then ignored
        // and only the names as written are compared.
        const QString canonical = QFileInfo(calendarFile).canonicalFilePath();
        return calendarFile != tableFile &&
               (canonical.isEmpty() || canonical != QFileInfo(tableFile).canonicalFilePath());
    }

    void SaveCalendar(bool as) {
        Before();
        const bool direct =
            !as && CalendarSavesDirect(league_.CalendarFile, league_.CalendarFileHoldsMore,
                                       league_.TableFile);
        // The list has its prompt even when empty, so more than one item means that there is a
        // fixture to save.
        const bool dialog = !direct && CalendarList()->count() > 1;
        const QString name = dialog ? SaveName(".fkl", calendars_) : QString();
        if (dialog) FileName(name);
        int asked = 0;
        const QString target =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".fkl"), asked);
        Note(
            QStringLiteral("%1 '%2'").arg(as ? "N8" : "N11", direct ? league_.CalendarFile : name));
        Trigger(as ? "N8" : "N11");
        ExpectDialogs(dialog ? QList<std::pair<bool, int>>{{true, 2}}
                             : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        if (!direct && !dialog)
            SOAK_EXPECT(Warnings() == QStringList{texts::kCreateCalendar},
                        "saving an empty calendar not refused");
        AfterSave(direct ? league_.CalendarFile : target, false);
    }
    void SaveCalendarCommand() { SaveCalendar(false); }
    void SaveCalendarAs() { SaveCalendar(true); }

    // After a save to path (empty: nothing written): a failure changes
    // nothing, a success names the file and reads back.
    void AfterSave(const QString& path, bool table) {
        // An empty path covers a refused save, a cancelled dialog and a file that the user chose
        // to keep. After a failure, a file at that path is accepted only if the run had written or
        // known it before.
        if (path.isEmpty() || !W().platform.errors.isEmpty()) {
            if (!path.isEmpty())
                SOAK_EXPECT(
                    !QFileInfo(path).isFile() || (table ? tables_ : calendars_).contains(path),
                    "a failed save left a file behind");
            return ExpectUnchanged();
        }
        // The file's name is the one thing a save may change. It is checked and then set back in
        // the copy, so the comparison shows any other change.
        tabloved::League rest = L();
        QString& file = table ? rest.TableFile : rest.CalendarFile;
        SOAK_EXPECT(file == path, "the saved file's name is not kept: " + file);
        file = table ? league_.TableFile : league_.CalendarFile;
        if (!table) {
            // Writing the calendar replaces whatever else its file held, so the mark must be off
            // afterwards. It is set back for the comparison below like the name.
            SOAK_EXPECT(!rest.CalendarFileHoldsMore,
                        "a saved calendar file holds more than fixtures");
            rest.CalendarFileHoldsMore = league_.CalendarFileHoldsMore;
        }
        const QString difference = LeagueDifference(league_, rest);
        SOAK_EXPECT(difference.isEmpty(), "saving changed the league: " + difference);
        ExpectViewUnchanged();
        if (table) {
            // The file is checked first and then remembered, so that later steps can open it or
            // save over it.
            CheckTableFile(path, L());
            Remember(true, path);
        } else {
            CheckCalendarFile(path, L());
            Remember(false, path);
        }
    }

    void Report() {
        const bool results = Chance(50);
        Before();
        const bool allowed = !league_.LigaName.isEmpty();
        QString name;
        if (allowed) {
            // 15 in 100 cancel the dialog, and as many choose a name that cannot be written: one
            // below a plain file, or "folder", which becomes the directory "folder.html". The rest
            // share three names, so questions about replacing a file come up soon.
            const int roll = Below(100);
            name = roll < 15   ? QString()
                   : roll < 30 ? Pick(QStringList{folder_ + "/plain.txt/r", folder_ + "/folder"})
                               : folder_ + "/отчёт" + QString::number(Below(3)) +
                                     (Chance(50) ? ".html" : "");
            FileName(name);
        }
        int asked = 0;
        const QString path =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".html"), asked);
        Note(QStringLiteral("%1 '%2'").arg(results ? "N14" : "N18", name));
        Trigger(results ? "N14" : "N18");
        ExpectDialogs(allowed ? QList<std::pair<bool, int>>{{true, 3}}
                              : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        Leeway leeway;
        leeway.reportFile = true;
        ExpectUnchanged(leeway);
        if (!allowed) {
            SOAK_EXPECT(Warnings() == QStringList{texts::kNoLeague}, "report without a league");
            return;
        }
        if (path.isEmpty()) {
            SOAK_EXPECT(L().ReportFile == league_.ReportFile && W().platform.opened.isEmpty(),
                        "cancelled report");
            return;
        }
        // The chosen name is kept even if writing the report fails, which is why it is checked
        // before the errors are looked at.
        SOAK_EXPECT(L().ReportFile == path, "ReportFile is not the chosen name");
        if (!W().platform.errors.isEmpty()) {
            SOAK_EXPECT(W().platform.opened.isEmpty(), "a failed report was opened");
            return;
        }
        // Success means that exactly this file was opened, once, and that it is not empty. Its
        // contents are not compared here.
        SOAK_EXPECT(W().platform.opened == QStringList{path} && QFileInfo(path).size() > 0,
                    "the report is not written and opened");
    }

    // The model of the window's history, oldest step first: the last element is the next to be
    // undone or redone. Record adds to it, and Move shifts steps between the two.
    std::vector<HistoryStep> undo_;
    std::vector<HistoryStep> redo_;

    // Closes the window in one of four ways: cancelled, left without saving, saved, or saved with
    // a failure. All answers and file names are queued beforehand, in the order the window will
    // ask for them, and a closed window is followed by a new one from Start.
    void Close() {
        Before();
        // The question comes only with unsaved work; Отмена keeps the window.
        const bool unsaved = W().form.HasUnsavedWork();
        // With unsaved work, 15 in 100 cancel, 35 leave and 50 save. Without it no question comes
        // and the window simply closes, so that counts as leaving.
        const int roll = Below(100);
        const bool cancel = unsaved && roll < 15;
        const bool leave = !unsaved || (!cancel && roll < 50);
        if (unsaved)
            W().platform.choices.enqueue(cancel  ? Platform::Answer::Cancel
                                         : leave ? Platform::Answer::Yes
                                                 : Platform::Answer::No);
        if (cancel) {
            Note(QStringLiteral("close cancelled"));
            const bool closed = W().form.close();
            ExpectQuestions(1);
            SOAK_EXPECT(!closed, "Отмена closed the window");
            ExpectUnchanged();
            return;
        }
        // A table is saved if it has a file or its league is complete, and needs a dialog only in
        // the second case without the first. A league whose teams are still being entered has
        // neither, and closing passes over it.
        const bool tableDialog =
            !leave && league_.TableFile.isEmpty() && tabloved::LeagueComplete(league_);
        const bool saveTable =
            !leave && (!league_.TableFile.isEmpty() || tabloved::LeagueComplete(league_));
        const QString tableName = tableDialog ? SaveName(".ftb", tables_) : QString();
        if (tableDialog) FileName(tableName);
        // Starts with the question about closing itself. ConfirmReplace adds one for each existing
        // file that a chosen name would replace.
        int asked = unsaved ? 1 : 0;
        const QString tablePath =
            !saveTable ? QString()
            : !tableDialog
                ? league_.TableFile
                : ConfirmReplace(tableName.isEmpty() ? QString() : WithExtension(tableName, ".ftb"),
                                 asked);
        // The table is saved first, so the calendar meets the table's new name.
        const bool calendarDirect =
            CalendarSavesDirect(league_.CalendarFile, league_.CalendarFileHoldsMore,
                                tablePath.isEmpty() ? league_.TableFile : tablePath);
        const bool calendarDialog = !leave && !calendarDirect && CalendarList()->count() > 1;
        const bool saveCalendar =
            !leave && (!league_.CalendarFile.isEmpty() || CalendarList()->count() > 1);
        const QString calendarName = calendarDialog ? SaveName(".fkl", calendars_) : QString();
        if (calendarDialog) FileName(calendarName);
        // A calendar that cannot be written to its own file and has no fixtures needs no dialog
        // either. Nothing is written for it, and the path stays empty.
        const QString calendarPath =
            !saveCalendar    ? QString()
            : calendarDirect ? league_.CalendarFile
            : !calendarDialog
                ? QString()
                : ConfirmReplace(
                      calendarName.isEmpty() ? QString() : WithExtension(calendarName, ".fkl"),
                      asked);
        // The names of the files are noted, to show that leaving without saving adds no file and
        // removes none.
        const QStringList filesBefore = QDir(folder_).entryList(QDir::Files);
        Note(QStringLiteral("close%1 table '%2' calendar '%3'")
                 .arg(leave ? " yes" : " no", tablePath, calendarPath));
        const bool closed = W().form.close();
        ExpectQuestions(asked);
        const bool failed = !W().platform.errors.isEmpty();
        // Only an error keeps the window open. A cancelled file dialog, or a file the user chose
        // not to replace, writes nothing, and the window still has to close.
        SOAK_EXPECT(closed == !failed,
                    "the window closed despite a failed save, or stayed without one");
        if (leave) {
            SOAK_EXPECT(closed && QDir(folder_).entryList(QDir::Files) == filesBefore,
                        "leaving without saving saved");
            return Start();
        }
        // The names queued for later dialogs are thrown away, as a failed table means that the
        // calendar's dialog may not have come up. Left in the queue, such a name would answer the
        // dialog of a later command.
        if (failed) {
            // Left open: the table may have been saved before the calendar failed.
            W().platform.fileNames.clear();
            Leeway leeway;
            leeway.files = true;
            ExpectUnchanged(leeway);
            return;
        }
        if (!tablePath.isEmpty()) {
            SOAK_EXPECT(L().TableFile == tablePath,
                        "closing did not save the table under " + tablePath);
            // A calendar file of the same name was written after it.
            if (tablePath != calendarPath) CheckTableFile(tablePath, L());
            Remember(true, tablePath);
        }
        if (!calendarPath.isEmpty()) {
            SOAK_EXPECT(L().CalendarFile == calendarPath,
                        "closing did not save the calendar under " + calendarPath);
            CheckCalendarFile(calendarPath, L());
            Remember(false, calendarPath);
        }
        // The file names may have changed by saving, the rest may not.
        Leeway leeway;
        leeway.files = true;
        ExpectUnchanged(leeway);
        // Checked here because Start follows: the check that Step makes after the command sees the
        // new window and no longer this one.
        CheckInvariants();
        Start();
    }
};

}  // namespace soak
