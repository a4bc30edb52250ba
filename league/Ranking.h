// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "league/League.h"
#include "league/Regulations.h"

namespace tabloved {

// The one ranking rule of the program: every table (the grid, the pages, the
// chart of places, the league check's views) is ranked here.

// Which side of each result a table counts: all games, or the home or away
// games alone (the partial tables of league/HomeAway.h).
enum class Venue { All, Home, Away };

// Two neighbours level on points and the criterion of the regulations that
// put the upper one first (None: level on all, they keep the order they had).
struct TieStep {
    int upper = 0;
    int lower = 0;
    RankCriterion by = RankCriterion::None;
};

// The default order is DefaultCriteria() after the table's points
// (deductions taken off). DefaultRankKey packs it into one number, larger
// ranking higher, for the exchange of places; DecidingCriterion walks the
// same list and names the first criterion on which two teams differ (None
// when level on all). A test holds the two to the list.
int64_t DefaultRankKey(const TTeam& team);
RankCriterion DecidingCriterion(const TTeam& a, const TTeam& b);

// Ranks the named teams of `table`, whose figures are counted already.
//
// First the default set: places are exchanged until no team stands below
// one with a larger DefaultRankKey (the program's original ranking; it
// leaves teams level on all three in the order it finds them). When the
// regulations list other criteria, each group level on points is then
// ordered by them, teams level on all keeping that order. Head-to-head
// criteria in a row are one block, counted on the group's games against each
// other (the results of `source` that count, on the venue's side) and taken
// whole, as UEFA takes them: when the block splits a group, only each smaller
// group still level on all its criteria gets the whole block again, on its
// own games, then the criteria after it (a criterion of the block that splits
// the group does not start the block again by itself); a group whose teams
// have not met skips the block. Carried-over figures count in the all-games
// criteria only.
//
// `table` and `source` may be the same league. When `steps` is given, it
// gets the step of every two neighbours level on points, by place.
void RankPlaces(League& table, const League& source, Venue venue,
                std::vector<TieStep>* steps = nullptr);

}  // namespace tabloved
