// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

namespace tabloved {

// Runs work(i) for every i below count, several at once, and returns when all
// have ended. For work made of independent pieces, such as the pages of a
// site and their files: most of a file's time is spent waiting on the disk,
// so the pieces overlap well even on two cores. The pieces must share nothing
// they change. An exception a piece throws reaches the caller once every piece
// has ended: that of the lowest i, so the same failure is reported every time.
// A piece must not call InParallel itself: it could wait for pieces that no
// thread is left to take. Called from the application's own thread, where
// its pool is made.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace tabloved
