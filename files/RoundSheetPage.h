// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include "league/League.h"

namespace tabloved {

// The round sheet: one A4 page to take to the pitch with the round's fixtures
// from the calendar (date, home, away, two empty score boxes, a line for the
// referee's signature) and the current table under them, under the league's
// filter. Windows-1251, as the other pages.

void WriteRoundSheetHtml(const League& league, int round, QIODevice& device);
// Replaces the file at path atomically.
void WriteRoundSheetHtml(const League& league, int round, const QString& path);

}  // namespace tabloved
