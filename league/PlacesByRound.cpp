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

PlacesByRound ComputePlacesByRound(const League& league) {
    PlacesByRound chart;
    chart.rounds = LastPlayedRound(league);
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) chart.teams.push_back(k);
    for (int round = 1; round <= chart.rounds; ++round) {
        // Each round starts from the league as it stands, as the grid does
        // when the user sets the filter: the ranking's exchanges begin from
        // the current places.
        League copy = league;
        copy.FilterMode = 2;
        copy.MaxTur = static_cast<uint8_t>(round);
        ComputeStandings(copy);
        std::vector<uint8_t> places;
        places.reserve(chart.teams.size());
        for (const int k : chart.teams) places.push_back(copy.Teams[k].place);
        chart.places.push_back(std::move(places));
    }
    return chart;
}

}  // namespace tabloved
