// SPDX-License-Identifier: GPL-3.0-or-later
// The history of changes as snapshots, and the unsaved state against what
// the files hold.

#include "league/WorkHistory.h"

#include <utility>

namespace tabloved {

bool WorkHistory::record(const League& now, bool calendarOn, const QString& name) {
    if (SameWork(now, calendarOn, committed_.league, committed_.calendarOn)) return false;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    State after{now, calendarOn};
    steps_.push_back({committed_, after, name});
    if (steps_.size() > limit_) steps_.pop_front();
    done_ = steps_.size();
    committed_ = std::move(after);
    return true;
}

void WorkHistory::reset(const League& now, bool calendarOn) {
    steps_.clear();
    done_ = 0;
    // Assigned in place: no second league made and moved in.
    committed_.league = now;
    committed_.calendarOn = calendarOn;
}

std::optional<WorkHistory::State> WorkHistory::undo(const League& current) {
    if (!canUndo()) return std::nullopt;
    --done_;
    return Put(steps_[done_].before, steps_[done_].after, current);
}

std::optional<WorkHistory::State> WorkHistory::redo(const League& current) {
    if (!canRedo()) return std::nullopt;
    ++done_;
    return Put(steps_[done_ - 1].after, steps_[done_ - 1].before, current);
}

WorkHistory::State WorkHistory::Put(const State& state, const State& other, const League& current) {
    League next = state.league;
    // The filter and the names the files were saved under belong to the
    // window, not to the step.
    next.FilterMode = current.FilterMode;
    next.FilterDate = current.FilterDate;
    next.MaxTur = current.MaxTur;
    next.TableFile = current.TableFile;
    next.ReportFile = current.ReportFile;
    // A new season left the old one's table file; its undo brings the old
    // league back with its files' names.
    if (state.league.TableFile != other.league.TableFile) {
        next.TableFile = state.league.TableFile;
        next.ReportFile = state.league.ReportFile;
    }
    // A new calendar dropped its file's name; its undo brings the name back.
    if (state.league.CalendarFile == other.league.CalendarFile) {
        next.CalendarFile = current.CalendarFile;
        next.CalendarFileHoldsMore = current.CalendarFileHoldsMore;
    }
    committed_ = {std::move(next), state.calendarOn};
    return committed_;
}

void WorkHistory::markTableSaved(const League& league) {
    tableSaved_ = league;
    committed_.league.TableFile = league.TableFile;
}

void WorkHistory::markCalendarSaved(const League& league) {
    calendarSaved_ = league;
    committed_.league.CalendarFile = league.CalendarFile;
    committed_.league.CalendarFileHoldsMore = league.CalendarFileHoldsMore;
}

void WorkHistory::setSaved(std::optional<League> table, std::optional<League> calendar) {
    tableSaved_ = std::move(table);
    calendarSaved_ = std::move(calendar);
}

bool WorkHistory::tableUnsaved(const League& league) const {
    if (!LeagueExists(league)) return false;
    return !tableSaved_ || tableSaved_->TableFile != league.TableFile ||
           !SameTable(*tableSaved_, league);
}

bool WorkHistory::calendarUnsaved(const League& league, bool listed) const {
    if (league.CalendarFile.isEmpty() && !listed) return false;
    return !calendarSaved_ || calendarSaved_->CalendarFile != league.CalendarFile ||
           !SameCalendar(*calendarSaved_, league);
}

}  // namespace tabloved
