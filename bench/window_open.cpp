// Opening a full league (32 teams, 736 results) and a full calendar (736
// fixtures) through the real window's menu, until the window has painted,
// against only reading the same two files (LoadTable + LoadCalendar).
// Prints "menu_ns=<median>" and "load_ns=<median>" over the runs, and the
// menu time split in two: "commands_ns" (both commands until they return) and
// "paint_ns" (the whole window painted after them); with WINDOW_OPEN_STEPS
// set, each run's table, calendar and paint times to stderr.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchPlatform.h"
#include "FullLeague.h"
#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"

using namespace tabloved;

namespace {

qint64 Median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    const FullLeagueFiles files;

    BenchPlatform platform;
    TForm1 form(platform);
    form.show();
    QApplication::processEvents();
    constexpr int kRuns = 15;
    std::vector<qint64> menu, load, commands, paint;
    for (int run = 0; run < kRuns; ++run) {
        platform.toOpen = {files.table, files.calendar};
        QElapsedTimer timer;
        timer.start();
        form.findChild<QAction*>(QStringLiteral("N4"))->trigger();
        const qint64 afterTable = timer.nsecsElapsed();
        form.findChild<QAction*>(QStringLiteral("N5"))->trigger();
        const qint64 afterCalendar = timer.nsecsElapsed();
        form.repaint();
        if (qEnvironmentVariableIsSet("WINDOW_OPEN_STEPS"))
            std::fprintf(stderr, "table %lld calendar %lld paint %lld\n",
                         static_cast<long long>(afterTable),
                         static_cast<long long>(afterCalendar - afterTable),
                         static_cast<long long>(timer.nsecsElapsed() - afterCalendar));
        QApplication::processEvents();
        menu.push_back(timer.nsecsElapsed());
        commands.push_back(afterCalendar);
        paint.push_back(menu.back() - afterCalendar);

        timer.restart();
        League bare;
        LoadTable(bare, files.table);
        LoadCalendar(bare, files.calendar);
        load.push_back(timer.nsecsElapsed());
    }
    std::printf("menu_ns=%lld\nload_ns=%lld\ncommands_ns=%lld\npaint_ns=%lld\n",
                static_cast<long long>(Median(menu)), static_cast<long long>(Median(load)),
                static_cast<long long>(Median(commands)), static_cast<long long>(Median(paint)));
    return 0;
}
