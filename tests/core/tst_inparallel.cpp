// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of work run at once: each exactly once, whatever their number, and a
// failure reaches the caller only after every piece has ended, always the
// same one (that of the lowest piece).

#include <QtTest>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "files/InParallel.h"

using namespace tabloved;

class TestInParallel : public QObject {
    Q_OBJECT

private slots:
    void everyPieceRunsOnce_data() {
        QTest::addColumn<int>("count");
        for (const int count : {0, 1, 2, 9, 200}) QTest::addRow("%d", count) << count;
    }
    void everyPieceRunsOnce() {
        QFETCH(int, count);
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        InParallel(runs.size(), [&runs](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < runs.size(); ++i) QCOMPARE(runs[i].load(), 1);
    }

    void theLowestFailureReachesTheCallerAfterAllPiecesEnded() {
        constexpr size_t kPieces = 40;
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<std::atomic<int>> runs(kPieces);
            QString caught;
            try {
                InParallel(kPieces, [&runs](size_t i) {
                    ++runs[i];
                    if (i == 7 || i == 31) throw std::runtime_error(std::to_string(i));
                });
            } catch (const std::runtime_error& error) {
                caught = QString::fromStdString(error.what());
            }
            QCOMPARE(caught, QStringLiteral("7"));
            for (size_t i = 0; i < kPieces; ++i) QCOMPARE(runs[i].load(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestInParallel)
#include "tst_inparallel.moc"
