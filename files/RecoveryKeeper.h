// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

#include "files/FileGuard.h"
#include "files/Recovery.h"
#include "league/League.h"

namespace tabloved {

// A window's recovery pair (files/Recovery.h) kept up to date without
// slowing its commands: a change is written from the event loop, at most
// once a `delay` (a second), so that a burst of changes is written once and
// a crash loses at most that second. flush() writes at once: before a modal
// question, whose event loop may be the last the program runs.
class RecoveryKeeper {
public:
    explicit RecoveryKeeper(QString root,
                            std::chrono::milliseconds delay = std::chrono::seconds(1));
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // The unsaved work as it stands, and the files as the window last read
    // or wrote them: written within the delay, unless the pair holds it
    // already. A write that fails (a full disk) leaves no pair; the next
    // change tries again.
    void keep(const League& league, bool calendarOn, const FileFingerprint& tableRead,
              const FileFingerprint& calendarRead);
    // Nothing unsaved is left: a pair written goes at once, nothing pending
    // is written.
    void drop();
    // The program ends cleanly or the window closes: the pair and its lock go.
    void remove();
    // Writes the pending work now; nothing when none is pending.
    void flush();
    // Whether a change waits to be written.
    bool pending() const { return pending_.has_value(); }

private:
    struct Work {
        League league;
        bool calendarOn = false;
        FileFingerprint tableRead;
        FileFingerprint calendarRead;

        bool same(const League& other, bool otherCalendarOn, const FileFingerprint& otherTable,
                  const FileFingerprint& otherCalendar) const;
    };

    RecoveryWriter writer_;
    QTimer timer_;
    std::optional<Work> pending_;
    // What the pair on disk holds; none while there is no pair.
    std::optional<Work> written_;
};

}  // namespace tabloved
