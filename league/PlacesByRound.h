#pragma once

#include <cstdint>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The places of every team after each round, as the grid shows them with the
// round filter set to that round.

struct PlacesByRound {
    int rounds = 0;          // the highest round among the results in use
    std::vector<int> teams;  // the teams in use, in slot order
    // places[r - 1][i]: the place of teams[i] with the filter at round r.
    std::vector<std::vector<uint8_t>> places;
};

// The highest round among the results in use, 0 when there is none.
int LastPlayedRound(const League& league);

// For each round r = 1 ... LastPlayedRound: a copy of the league recalculated
// with the round filter at r. The league itself is left as it is.
PlacesByRound ComputePlacesByRound(const League& league);

}  // namespace tabloved
