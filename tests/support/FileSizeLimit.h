// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest>

#ifdef Q_OS_WIN

// Windows limits no process's file sizes: the checks that cut a save short
// this way start with this and are skipped there.
#define SKIP_WITHOUT_FILE_SIZE_LIMIT() QSKIP("Windows has no limit on a process's file sizes")
using rlim_t = qint64;
template <typename F>
void UnderFileSizeLimit(rlim_t, F) {
    QFAIL("Windows has no limit on a process's file sizes");
}
inline void KillPastFileSize(rlim_t) {
    qFatal("Windows has no limit on a process's file sizes");
}

#else

#include <sys/resource.h>

#include <csignal>

#define SKIP_WITHOUT_FILE_SIZE_LIMIT() \
    do {                               \
    } while (false)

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

// From now on a write past `limit` bytes into any file kills this process
// with SIGKILL, as `kill -9` would in the middle of that write. For a
// process of the test's own (a driver, a forked child), never the test.
inline void KillPastFileSize(rlim_t limit) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    rlimit limited{};
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
}

#endif
