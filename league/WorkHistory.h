// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <deque>
#include <optional>

#include "league/League.h"

namespace tabloved {

// A window's history of changes and what its files hold. A step is a pair of
// snapshots, the work before and after a command; undo and redo hand back
// the snapshot to show. Unsaved work is no flag: the work is compared with
// what its table file and its calendar file held when last read or written,
// so undoing back to the saved state is saved again.
class WorkHistory {
public:
    // What a step puts back: the league, and whether the fixture entry is on
    // (it is not part of the league).
    struct State {
        League league;
        bool calendarOn = false;
    };

    // More than an evening's entries; each step holds two small leagues.
    static constexpr std::size_t kSteps = 200;

    explicit WorkHistory(std::size_t limit = kSteps) : limit_(limit) {}

    // Records the change from the last state to `now` as a step named `name`
    // (what «Отменить: …» names), dropping the steps undone; the oldest goes
    // past the limit. False, and nothing recorded, when it changed nothing.
    bool record(const League& now, bool calendarOn, const QString& name);
    // Forgets the steps: `now` was opened or created.
    void reset(const League& now, bool calendarOn);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The name of the step undo (redo) would take back (do again); empty when none.
    QString undoName() const { return canUndo() ? steps_[done_ - 1].name : QString(); }
    QString redoName() const { return canRedo() ? steps_[done_].name : QString(); }
    // The state to show after the step, none when there is none. The filter
    // and the names the files were saved under are `current`'s, except the
    // calendar's name when the step itself changed it (a new calendar), and
    // the table's when the step changed it (a new season).
    std::optional<State> undo(const League& current);
    std::optional<State> redo(const League& current);

    // The league as the table file (or calendar file) holds it since it was
    // last read or written. A name given by saving is no change of the next step.
    void markTableSaved(const League& league);
    void markCalendarSaved(const League& league);
    // Work taken back after a crash: what its files hold on disk now, none
    // for a file that is not there or cannot be read.
    void setSaved(std::optional<League> table, std::optional<League> calendar);

    // True when the table has changes its file does not hold (a league
    // never saved counts).
    bool tableUnsaved(const League& league) const;
    // The same for the calendar; `listed`: fixtures are listed in the window.
    // Only a calendar that has a file or is listed can be saved.
    bool calendarUnsaved(const League& league, bool listed) const;

private:
    struct Step {
        State before;
        State after;
        QString name;
    };

    // The step's state to show: `state`, `other` on the step's other side.
    State Put(const State& state, const State& other, const League& current);

    std::size_t limit_;
    std::deque<Step> steps_;
    // How many steps are done (the rest were undone).
    std::size_t done_ = 0;
    // The state the last step left (or the one opened).
    State committed_;
    std::optional<League> tableSaved_;
    std::optional<League> calendarSaved_;
};

}  // namespace tabloved
