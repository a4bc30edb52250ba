// SPDX-License-Identifier: GPL-3.0-or-later
// «Отменить» (undo) of one result in the real window, on a full league (32
// teams, 720 results), until the window has repainted, against the command it
// undoes, timed in the same run: that result entered with «Ввести» until
// repainted (as bench/window_enter.cpp times it).
// Prints "undo_ns=<median>" and "enter_ns=<median>"; with WINDOW_UNDO_STEPS
// set, each run's two times to stderr.
//
// Every run enters the same pair (teams 1 and 3, a pair not yet played) into
// the same free slot, the home side winning on odd runs and the away side on
// even ones, and then undoes it, which takes the result out again.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FullLeague.h"
#include "WindowBench.h"
#include "files/TableFile.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"

using namespace tabloved;

namespace {

constexpr int kResults = 720;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    QTemporaryDir dir;
    BenchPlatform platform;
    TForm1 form(platform);
    OpenFullLeague(form, platform, dir, kResults);

    auto* boxDom = Child<QComboBox>(form, "box_dom");
    auto* boxGos = Child<QComboBox>(form, "box_gos");
    auto* ballDom = Child<QLineEdit>(form, "ball_dom");
    auto* ballGos = Child<QLineEdit>(form, "ball_gos");
    auto* tur = Child<QLineEdit>(form, "tur_match");
    auto* boxMatch = Child<QComboBox>(form, "box_match");
    auto* enter = Child<QPushButton>(form, "BitBtn3");
    auto* undo = Child<QAction>(form, "actUndo");

    constexpr int kRuns = 41;
    const bool steps = qEnvironmentVariableIsSet("WINDOW_UNDO_STEPS");
    std::vector<qint64> enterTimes, undoTimes;
    for (int run = 0; run < kRuns; ++run) {
        const bool homeWins = run % 2 == 0;
        boxDom->setCurrentIndex(1);
        boxGos->setCurrentIndex(3);
        ballDom->setText(homeWins ? QStringLiteral("3") : QStringLiteral("0"));
        ballGos->setText(homeWins ? QStringLiteral("0") : QStringLiteral("3"));
        tur->setText(QStringLiteral("46"));
        QApplication::processEvents();
        const int messages = platform.messages;
        const int listed = boxMatch->count();

        QElapsedTimer timer;
        timer.start();
        enter->click();
        QCoreApplication::sendPostedEvents();
        enterTimes.push_back(timer.nsecsElapsed());
        if (platform.messages != messages || form.league().Results[kResults + 1].dom != 1 ||
            boxMatch->count() != listed + 1 || !undo->isEnabled()) {
            std::fprintf(stderr, "the result was not entered\n");
            return 1;
        }
        QApplication::processEvents();

        timer.restart();
        undo->trigger();
        QCoreApplication::sendPostedEvents();
        undoTimes.push_back(timer.nsecsElapsed());
        if (platform.messages != messages || InUse(form.league().Results[kResults + 1]) ||
            boxMatch->count() != listed) {
            std::fprintf(stderr, "the result was not undone\n");
            return 1;
        }
        if (steps)
            std::fprintf(stderr, "enter %lld undo %lld\n",
                         static_cast<long long>(enterTimes.back()),
                         static_cast<long long>(undoTimes.back()));
        QApplication::processEvents();
    }
    std::printf("undo_ns=%lld\nenter_ns=%lld\n", static_cast<long long>(Median(undoTimes)),
                static_cast<long long>(Median(enterTimes)));
    return 0;
}
