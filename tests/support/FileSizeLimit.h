// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

// Runs call with a limit on the size of the files this process writes, so
// that a save fails part-way even for root. Nothing may be logged meanwhile:
// the test log is a file too.
template <typename F>
void UnderFileSizeLimit(rlim_t limit, F call) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
    call();
    setrlimit(RLIMIT_FSIZE, &previous);
}
