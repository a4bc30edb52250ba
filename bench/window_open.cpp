// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a full league (32 teams, 736 results) and a full calendar (736
// fixtures) through the real window's menu, until the window has painted,
// against only reading the same two files (LoadTable + LoadCalendar).
// Prints "menu_ns=<median>" and "load_ns=<median>" over the runs, and the
// menu time split in two: "commands_ns" (both commands until they return) and
// "paint_ns" (the whole window painted after them); then "still_ns", the
// yardstick of that paint: the same window forced to repaint again the same
// way with nothing changed, every widget the open painted marked for painting
// first (a bare repaint() of the window leaves out its children that did not
// ask for a paint, such as the grid), three times a run. With
// WINDOW_OPEN_STEPS set, each run's table, calendar and paint times and the
// paint events of the open's paint and of the yardstick to stderr.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FullLeague.h"
#include "WindowBench.h"
#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"

using namespace tabloved;

namespace {

// The widgets painted while it is on, and how many paint events they had.
class PaintRecorder : public QObject {
public:
    using QObject::QObject;
    bool on = false;
    QSet<QWidget*> painted;
    int paints = 0;

    void start() {
        painted.clear();
        paints = 0;
        on = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (on && event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted.insert(static_cast<QWidget*>(watched));
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    const FullLeagueFiles files;

    BenchPlatform platform;
    TForm1 form(platform);
    form.show();
    QApplication::processEvents();
    PaintRecorder recorder;
    app.installEventFilter(&recorder);
    constexpr int kRuns = 15;
    std::vector<qint64> menu, load, commands, paint, still;
    const bool steps = qEnvironmentVariableIsSet("WINDOW_OPEN_STEPS");
    for (int run = 0; run < kRuns; ++run) {
        platform.toOpen = {files.table, files.calendar};
        QElapsedTimer timer;
        timer.start();
        form.findChild<QAction*>(QStringLiteral("N4"))->trigger();
        const qint64 afterTable = timer.nsecsElapsed();
        form.findChild<QAction*>(QStringLiteral("N5"))->trigger();
        const qint64 afterCalendar = timer.nsecsElapsed();
        recorder.start();
        form.repaint();
        if (steps)
            std::fprintf(stderr, "table %lld calendar %lld paint %lld\n",
                         static_cast<long long>(afterTable),
                         static_cast<long long>(afterCalendar - afterTable),
                         static_cast<long long>(timer.nsecsElapsed() - afterCalendar));
        QApplication::processEvents();
        menu.push_back(timer.nsecsElapsed());
        commands.push_back(afterCalendar);
        paint.push_back(menu.back() - afterCalendar);
        const QSet<QWidget*> opened = recorder.painted;
        const int openedPaints = recorder.paints;

        for (int again = 0; again < 3; ++again) {
            for (QWidget* widget : opened) widget->update();
            recorder.start();
            timer.restart();
            form.repaint();
            QApplication::processEvents();
            still.push_back(timer.nsecsElapsed());
            recorder.on = false;
            if (recorder.painted != opened) {
                std::fprintf(stderr, "the yardstick painted other widgets than the open\n");
                return 1;
            }
        }
        if (steps)
            std::fprintf(stderr, "  paint events: open %d, yardstick %d, widgets %lld\n",
                         openedPaints, recorder.paints, static_cast<long long>(opened.size()));

        timer.restart();
        League bare;
        LoadTable(bare, files.table);
        LoadCalendar(bare, files.calendar);
        load.push_back(timer.nsecsElapsed());
    }
    std::printf("menu_ns=%lld\nload_ns=%lld\ncommands_ns=%lld\npaint_ns=%lld\nstill_ns=%lld\n",
                static_cast<long long>(Median(menu)), static_cast<long long>(Median(load)),
                static_cast<long long>(Median(commands)), static_cast<long long>(Median(paint)),
                static_cast<long long>(Median(still)));
    return 0;
}
