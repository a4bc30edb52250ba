// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryKeeper.h"

#include <utility>

#include "league/LeagueError.h"

namespace tabloved {

bool RecoveryKeeper::Work::same(const League& other, bool otherCalendarOn,
                                const FileFingerprint& otherTable,
                                const FileFingerprint& otherCalendar) const {
    // A file read or saved after the pair was written changes the pair too:
    // the restored work compares its first save with what was read last.
    return league.TableFile == other.TableFile &&
           SameWork(league, calendarOn, other, otherCalendarOn) && tableRead == otherTable &&
           calendarRead == otherCalendar;
}

RecoveryKeeper::RecoveryKeeper(QString root, std::chrono::milliseconds delay)
    : writer_(std::move(root)) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    QObject::connect(&timer_, &QTimer::timeout, [this]() { flush(); });
}

void RecoveryKeeper::keep(const League& league, bool calendarOn, const FileFingerprint& tableRead,
                          const FileFingerprint& calendarRead) {
    if (written_ && written_->same(league, calendarOn, tableRead, calendarRead)) {
        // Changed and changed back within the delay: the pair holds it.
        pending_.reset();
        timer_.stop();
        return;
    }
    if (pending_ && pending_->same(league, calendarOn, tableRead, calendarRead)) return;
    pending_ = Work{league, calendarOn, tableRead, calendarRead};
    // The first change of a quiet spell starts the wait; later ones join it.
    if (!timer_.isActive()) timer_.start();
}

void RecoveryKeeper::drop() {
    pending_.reset();
    timer_.stop();
    if (written_) writer_.remove();
    written_.reset();
}

void RecoveryKeeper::remove() {
    pending_.reset();
    timer_.stop();
    writer_.remove();
    written_.reset();
}

void RecoveryKeeper::flush() {
    timer_.stop();
    if (!pending_) return;
    Work work = std::move(*pending_);
    pending_.reset();
    try {
        writer_.write(work.league, work.calendarOn, work.tableRead, work.calendarRead);
        written_ = std::move(work);
    } catch (const LeagueError&) {
        // The work goes on without a pair (a full disk); the next change tries again.
        written_.reset();
    }
}

}  // namespace tabloved
