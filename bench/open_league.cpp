// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of the real main window: its peak resident size once it is shown,
// and again after a full league (32 teams, 736 results) and a full calendar
// (736 fixtures) are opened through the menu, as the user would.
// Prints "shown_kb=<n>" and "opened_kb=<n>" (VmHWM, the process's peak).

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "BenchPlatform.h"
#include "FullLeague.h"
#include "QuitWhenShown.h"
#include "ui/Application.h"
#include "ui/FT1.h"
#include "ui/Platform.h"

using namespace tabloved;

namespace {

long PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);

    const FullLeagueFiles files;

    BenchPlatform platform;
    TForm1 form(platform);
    QuitWhenShown(form);
    form.show();
    QApplication::exec();
    const long shown = PeakKilobytes();

    platform.toOpen = {files.table, files.calendar};
    form.findChild<QAction*>(QStringLiteral("N4"))->trigger();
    form.findChild<QAction*>(QStringLiteral("N5"))->trigger();
    QuitWhenShown(form);
    form.update();
    QApplication::exec();
    const long opened = PeakKilobytes();

    const bool complete = form.league().TeamCount == MaxTeams &&
                          UsedSlots(form.league().Results) == MaxMatches &&
                          UsedSlots(form.league().Calendar) == MaxMatches;
    std::printf("shown_kb=%ld\nopened_kb=%ld\n", shown, opened);
    if (!complete) std::fprintf(stderr, "the full league was not opened\n");
    return complete ? 0 : 1;
}
