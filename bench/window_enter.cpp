// SPDX-License-Identifier: GPL-3.0-or-later
// Entering one result with «Ввести» in the real window, on a full league
// (32 teams, 720 results), until the grid has repainted, against a yardstick
// timed in the same run: the same standings calculation with its row texts
// (RecalcTable + TeamRowCells) plus a bare repaint of the grid cells the click
// changed, without changing anything.
// Prints "enter_ns=<median>", "recalc_ns=<median>", "repaint_ns=<median>" and
// "yardstick_ns=<median of their sums>"; with WINDOW_ENTER_STEPS set, each
// run's times and the number of changed cells to stderr; with
// WINDOW_ENTER_PAINTS set, every widget the click paints.
//
// Every click adds the same pair (teams 1 and 3, a pair not yet played) into
// the same free slot, the home side winning on odd runs and the away side on
// even ones, so the standings change each time; between runs, untimed, the
// result is taken out of the league and its list again.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FullLeague.h"
#include "WindowBench.h"
#include "files/TableFile.h"
#include "league/Standings.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"

using namespace tabloved;

namespace {

constexpr int kResults = 720;

// Counts the paints of the grid's cells, to check each timed part painted.
class PaintLog : public QObject {
public:
    using QObject::QObject;
    bool on = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (on && event->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
            std::fprintf(stderr, "  paint %s %s %dx%d\n", watched->metaObject()->className(),
                         qPrintable(watched->objectName()), r.width(), r.height());
        }
        return QObject::eventFilter(watched, event);
    }
};

class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;
    QRegion painted;  // all painted since last cleared

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    QTemporaryDir dir;
    BenchPlatform platform;
    TForm1 form(platform);
    OpenFullLeague(form, platform, dir, kResults);

    auto* grid = Child<QTableWidget>(form, "tab");
    auto* boxDom = Child<QComboBox>(form, "box_dom");
    auto* boxGos = Child<QComboBox>(form, "box_gos");
    auto* ballDom = Child<QLineEdit>(form, "ball_dom");
    auto* ballGos = Child<QLineEdit>(form, "ball_gos");
    auto* tur = Child<QLineEdit>(form, "tur_match");
    auto* boxMatch = Child<QComboBox>(form, "box_match");
    auto* enter = Child<QPushButton>(form, "BitBtn3");
    PaintCounter counter;
    PaintLog log;
    if (qEnvironmentVariableIsSet("WINDOW_ENTER_PAINTS")) app.installEventFilter(&log);
    grid->viewport()->installEventFilter(&counter);

    constexpr int kRuns = 41;
    const bool steps = qEnvironmentVariableIsSet("WINDOW_ENTER_STEPS");
    std::vector<qint64> enterTimes, recalcTimes, repaintTimes, yardstick;
    for (int run = 0; run < kRuns; ++run) {
        const bool homeWins = run % 2 == 0;
        boxDom->setCurrentIndex(1);
        boxGos->setCurrentIndex(3);
        ballDom->setText(homeWins ? QStringLiteral("3") : QStringLiteral("0"));
        ballGos->setText(homeWins ? QStringLiteral("0") : QStringLiteral("3"));
        tur->setText(QStringLiteral("46"));
        QApplication::processEvents();
        const std::vector<GridRow> before = form.gridRows();
        const int messages = platform.messages;
        const int paints = counter.paints;
        counter.painted = QRegion();

        QElapsedTimer timer;
        timer.start();
        log.on = true;
        enter->click();
        const qint64 clicked = timer.nsecsElapsed();
        QCoreApplication::sendPostedEvents();
        log.on = false;
        enterTimes.push_back(timer.nsecsElapsed());

        if (platform.messages != messages || form.league().Results[kResults + 1].dom != 1 ||
            counter.paints == paints) {
            std::fprintf(stderr, "the result was not entered and painted\n");
            return 1;
        }
        // The cells the click changed, for the yardstick's repaint.
        const QRegion enterPainted = counter.painted;
        const std::vector<GridRow> after = form.gridRows();
        QRegion changed;
        int cells = 0;
        for (size_t row = 0; row < after.size() && row < before.size(); ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (after[row][static_cast<size_t>(column)] !=
                    before[row][static_cast<size_t>(column)]) {
                    ++cells;
                    changed += grid->visualItemRect(grid->item(static_cast<int>(row), column));
                }

        League copy = form.league();
        std::vector<GridRow> rows(MaxTeams + 1);
        timer.restart();
        tabloved::RecalcTable(copy, [&rows](int row, const TTeam& team) {
            rows[static_cast<size_t>(row)] = TeamRowCells(team);
        });
        recalcTimes.push_back(timer.nsecsElapsed());
        const int paintsBefore = counter.paints;
        timer.restart();
        grid->viewport()->repaint(changed);
        repaintTimes.push_back(timer.nsecsElapsed());
        if (counter.paints == paintsBefore) {
            std::fprintf(stderr, "the yardstick did not paint\n");
            return 1;
        }
        yardstick.push_back(recalcTimes.back() + repaintTimes.back());
        if (steps)
            std::fprintf(stderr,
                         "click %lld enter %lld recalc %lld repaint %lld cells %d changed %dx%d "
                         "painted %dx%d\n",
                         static_cast<long long>(clicked), static_cast<long long>(enterTimes.back()),
                         static_cast<long long>(recalcTimes.back()),
                         static_cast<long long>(repaintTimes.back()), cells,
                         changed.boundingRect().width(), changed.boundingRect().height(),
                         enterPainted.boundingRect().width(), enterPainted.boundingRect().height());

        // Untimed: the result out again, so the next click enters it anew.
        form.league().Results[kResults + 1] = TMatch{};
        boxMatch->removeItem(boxMatch->count() - 1);
        QApplication::processEvents();
    }
    std::printf(
        "enter_ns=%lld\nrecalc_ns=%lld\nrepaint_ns=%lld\nyardstick_ns=%lld\n",
        static_cast<long long>(Median(enterTimes)), static_cast<long long>(Median(recalcTimes)),
        static_cast<long long>(Median(repaintTimes)), static_cast<long long>(Median(yardstick)));
    return 0;
}
