// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The next season made from this one: its name, the teams that stay and
// the teams that come in; the regulations go over whole, the statistics,
// results, deductions and calendar do not.

// A team of the new season as it is entered: its texts alone.
struct SeasonTeam {
    QString name, city, country;

    bool operator==(const SeasonTeam&) const = default;
};

struct NewSeasonPlan {
    QString name;
    // The old league's team numbers that stay, in the new league's order.
    std::vector<int> kept;
    // The teams that come in, after those kept.
    std::vector<SeasonTeam> added;
};

// The name with its season's year moved on by one: «Лига 2026/27» →
// «Лига 2027/28», «Лига 2026» → «Лига 2027», «Лига 2026-2027» →
// «Лига 2027-2028». The last year in the name is the season's; a name with
// no year, or with two years that are not one season, is left as it is.
QString AdvancedSeasonName(const QString& name);

// The season a league's name names: its last year with the second year of
// a season after it when there is one («2026», «2026/27», «2026-2027»),
// as AdvancedSeasonName reads it; none (year 0) when the name has no year.
struct NameSeason {
    int year = 0;
    // The season runs over two years («2026/27»), not one («2026»).
    bool spans = false;
    // As the name writes it.
    QString text;
};
NameSeason SeasonInName(const QString& name);

// The warning when the plan cannot make a league (no name, too few or too
// many teams, a team with no name, a comma, one name twice), else empty.
QString CheckNewSeason(const League& old, const NewSeasonPlan& plan);

// The new league: the plan's name and teams (numbered in the plan's order,
// every figure zero), the old league's regulations and the squads of the
// teams kept; no results, events, bans, deductions or fixtures, no file
// names, the filter as a new window's. The plan has
// passed CheckNewSeason.
League MakeNewSeason(const League& old, const NewSeasonPlan& plan);

}  // namespace tabloved
