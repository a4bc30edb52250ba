// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "league/League.h"

namespace tabloved {

// The results matrix: the teams in the order of their places down and
// across; the cell in row i and column j holds what team i played, or is
// still to play, at home against team j.

struct CrossCell {
    // The results counted by the filter, in date order, then round.
    std::vector<TMatch> results;
    // The fixtures of the calendar still to play, in date order.
    std::vector<TMatch> fixtures;
};

struct CrossTable {
    std::vector<int> teams;  // by place
    // cells[i][j]: teams[i] at home against teams[j]; the diagonal stays empty.
    std::vector<std::vector<CrossCell>> cells;
    // Games and points of teams[i] as the table shows them (deductions taken off).
    std::vector<int> games;
    std::vector<int> points;
};

// The matrix of the league under its filter. The league is left as it is.
CrossTable ComputeCrossTable(const League& league);

}  // namespace tabloved
