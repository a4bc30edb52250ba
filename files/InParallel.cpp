// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/InParallel.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace tabloved {

namespace {

// More threads than cores: the pieces mostly wait on the disk. The pool keeps
// its threads for a while, so a publish after another starts none.
constexpr int kThreads = 8;

struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(kThreads); }
};

QThreadPool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    // Each thread, the calling one too, takes the next piece not yet taken,
    // so a long piece never holds up the short ones behind it.
    std::atomic<size_t> next{0};
    const auto takePieces = [&] {
        for (size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const int helpers = static_cast<int>(std::min<size_t>(count, kThreads + 1) - 1);
    QSemaphore ended;
    for (int k = 0; k < helpers; ++k)
        ThePool().start([&takePieces, &ended] {
            takePieces();
            ended.release();
        });
    takePieces();
    ended.acquire(helpers);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace tabloved
