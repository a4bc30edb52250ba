// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "league/League.h"
#include "league/Standings.h"

namespace tabloved {

// The standings as the window prints them: the league's name, the line
// naming the standings filter and the day of printing as the heading, then
// the grid's rows as the caller passes them (row 0 is the header). Plain
// HTML that Qt's rich text lays out on the printer's pages.
QString PrintedTableHtml(const League& league, const std::vector<GridRow>& rows, double today);

}  // namespace tabloved
