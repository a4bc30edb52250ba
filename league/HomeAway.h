// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "league/League.h"
#include "league/Ranking.h"
#include "league/Standings.h"

namespace tabloved {

// Home and away tables, each team's form, and why teams level on points
// stand as they do. All under the league's filter; the league is left as it is.

// One row of a table: the team's slot and its record with the table's figures.
struct VenueRow {
    int team = 0;
    TTeam record;
};

// The rows of one table, by place. Each record holds the
// venue's figures: all of them (the carried-over ones too) for Venue::All,
// the results at home or away alone for the other two, since the figures a
// team was entered with cannot be split by venue. Each table is ranked by
// the league's regulations (RankPlaces, head-to-head on the venue's games),
// starting from the places the league holds; deductions apply to the first
// table alone.
std::vector<VenueRow> VenueTable(const League& league, Venue venue);

enum class Outcome { Win, Draw, Loss };

// How a counted result went for one of its two teams: a technical result is
// won by the side its mark names (and «−:−» lost by both), whatever score it
// is stored with; any other by its score.
Outcome OutcomeOf(const TMatch& match, int team);

// The team's last `count` counted results, by date, then round (then slot),
// the latest last.
std::vector<Outcome> RecentForm(const League& league, int team, int count = 5);

struct TieGroup {
    int points = 0;
    std::vector<int> teams;      // by place
    std::vector<TieStep> steps;  // the criterion of the regulations that separated them
    // For information only: the group's results against each other, one row
    // per team in the order of teams (not ranked).
    std::vector<TTeam> mutual;
};

// Every group of two or more named teams level on points, by place. Teams
// without a name take no part in the ranking and are left out.
std::vector<TieGroup> TieGroups(const League& league);

}  // namespace tabloved
