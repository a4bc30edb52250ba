// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/InParallel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

#include "files/WriteBack.h"

namespace tabloved {

namespace {

// The pool lives as long as the application and is joined when it ends, as
// Qt joins its own pool: a pool left to the end of the program waits there
// for threads that on Windows may already be gone, and the program never
// ends. Without an application, Qt's pool does.
QThreadPool& ThePool() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return *QThreadPool::globalInstance();
        // It keeps its threads for a while: a publish after another starts none.
        pool = new QThreadPool(application);
        pool->setMaxThreadCount(std::max(1, WriteHelperThreads()));
    }
    return *pool;
}

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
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
    const auto threads = static_cast<size_t>(WriteHelperThreads()) + 1;
    const int helpers = static_cast<int>(std::min(count, threads) - 1);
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
