// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The filters of the main window's open and save dialogs, shared by the file
// commands and the reports; a filter is chosen by its number, from 1.
inline const QStringList kOpenFilters = {QStringLiteral("Футбальная таблица(*.ftb)"),
                                         QStringLiteral("Футбольный календарь(*.fkl)")};
inline const QStringList kSaveFilters = {QStringLiteral("Футбальная таблица(*.ftb)"),
                                         QStringLiteral("Футбольный календарь(*.fkl)"),
                                         QStringLiteral("Веб-страница(*.html)")};
inline constexpr int kTableFilter = 1;
inline constexpr int kCalendarFilter = 2;
inline constexpr int kReportFilter = 3;
// The CSV files written and read in.
inline const QStringList kCsvFilters = {QStringLiteral("Таблица CSV(*.csv)")};
