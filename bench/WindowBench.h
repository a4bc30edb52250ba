// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window benchmarks share: the median of their runs, a child widget
// found by its object name (a missing one ends the benchmark), and the real
// window holding a full league with a number of results, opened through its menu.

#include <QAction>
#include <QApplication>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchPlatform.h"
#include "FullLeague.h"
#include "files/TableFile.h"
#include "ui/FT1.h"

inline qint64 Median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename T>
T* Child(QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child) {
        std::fprintf(stderr, "no widget %s\n", name);
        std::exit(1);
    }
    return child;
}

// Saves the full league cut to its first `results` results into `dir` and opens
// it in the shown window through «Открыть таблицу», painted.
inline void OpenFullLeague(TForm1& form, BenchPlatform& platform, const QTemporaryDir& dir,
                           int results) {
    tabloved::League full = FullLeague();
    for (int m = results + 1; m <= tabloved::MaxMatches; ++m) full.Results[m] = tabloved::TMatch{};
    const QString table = dir.filePath(QStringLiteral("full.ftb"));
    tabloved::SaveTable(full, table);
    form.show();
    QApplication::processEvents();
    platform.toOpen = {table};
    Child<QAction>(form, "N4")->trigger();
    form.repaint();
    QApplication::processEvents();
}
