// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/PlacesByRound.h"

#include <algorithm>

#include "league/Standings.h"

namespace tabloved {

int LastPlayedRound(const League& league) {
    int last = 0;
    for (const TMatch& match : league.Results)
        if (InUse(match)) last = std::max<int>(last, match.tur);
    return last;
}

int ChartRounds(const League& league) {
    const int last = LastPlayedRound(league);
    return league.FilterMode == FilterBy::Round ? std::min<int>(last, league.MaxTur) : last;
}

PlacesByRound ComputePlacesByRound(const League& league) {
    PlacesByRound chart;
    chart.rounds = ChartRounds(league);
    chart.endsAtFilter = chart.rounds < LastPlayedRound(league);
    // The ranking's exchanges begin from the places a team holds; every round
    // begins from the slot order, not from the places the grid happens to hold.
    League start = league;
    start.FilterMode = FilterBy::Round;
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        chart.teams.push_back(k);
        start.Teams[k].place = static_cast<uint8_t>(chart.teams.size());
    }
    // One copy for every round: the standings set every team's counts
    // afresh, and each round's places are put back to the slot order first.
    League copy = start;
    for (int round = 1; round <= chart.rounds; ++round) {
        for (int k = 1; k <= LastTeam(league); ++k) copy.Teams[k].place = start.Teams[k].place;
        copy.MaxTur = static_cast<uint8_t>(round);
        ComputeStandings(copy);
        std::vector<uint8_t> places;
        places.reserve(chart.teams.size());
        for (const int k : chart.teams) places.push_back(copy.Teams[k].place);
        chart.places.push_back(std::move(places));
    }
    return chart;
}

PlaceChangeList PlaceChanges(const League& league) {
    PlaceChangeList changes;
    if (league.FilterMode == FilterBy::Date) return changes;
    const int previous = ChartRounds(league) - 1;
    if (previous < 1) return changes;
    const bool played =
        std::any_of(league.Results.begin(), league.Results.end(), [&](const TMatch& match) {
            return CountsInStandings(league, match, FilterBy::Round, static_cast<uint8_t>(previous),
                                     0);
        });
    if (!played) return changes;
    League before = league;
    before.MaxTur = static_cast<uint8_t>(previous);
    ComputeStandings(before);
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k]))
            changes[static_cast<size_t>(k)] =
                static_cast<int>(before.Teams[k].place) - static_cast<int>(league.Teams[k].place);
    return changes;
}

bool AnyPlaceChange(const PlaceChangeList& changes) {
    return std::any_of(changes.begin(), changes.end(),
                       [](const std::optional<int>& change) { return change.has_value(); });
}

}  // namespace tabloved
