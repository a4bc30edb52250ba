// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The places of every team after each round, as the grid shows them with the
// round filter set to that round. Every round is ranked from one starting
// order, the teams' slot order, so the chart is the same whatever places the
// grid holds when it is made.

struct PlacesByRound {
    int rounds = 0;             // the last round shown (ChartRounds)
    bool endsAtFilter = false;  // the window's filter «По туру» cut it short
    std::vector<int> teams;     // the teams in use, in slot order
    // places[r - 1][i]: the place of teams[i] with the filter at round r.
    std::vector<std::vector<uint8_t>> places;
};

// The highest round among the results in use, 0 when there is none.
int LastPlayedRound(const League& league);
// The last round the chart shows: the last played one, or the round the
// filter names when the filter is by round and names an earlier one.
int ChartRounds(const League& league);

// For each round r = 1 ... ChartRounds: a copy of the league recalculated
// with the round filter at r. The league itself is left as it is.
PlacesByRound ComputePlacesByRound(const League& league);

// How many places each team moved since the previous round, by slot: above
// zero up, below zero down, 0 kept its place; none for a slot not in use.
// The league is ranked as shown (its places are the table's). "The previous
// round" is the table under the round filter at ChartRounds - 1, ranked by
// the program's own ranking from the places the teams hold now, so teams
// nothing separated then keep the order they have now and no move is shown
// between them. None at all when the table is filtered by date (a date
// names no round), when no round is counted yet or only the first one, and
// when no result of the earlier rounds counts (the first round played).
using PlaceChangeList = std::array<std::optional<int>, MaxTeams + 1>;
PlaceChangeList PlaceChanges(const League& league);
// Whether PlaceChanges holds a change for any team.
bool AnyPlaceChange(const PlaceChangeList& changes);

}  // namespace tabloved
