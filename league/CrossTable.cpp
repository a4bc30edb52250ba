// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/CrossTable.h"

#include <algorithm>

#include "league/LeagueViews.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// Builds the home-and-away matrix from a ranked copy of the league. The order of places gives each
// team its row and column, and a lookup by team slot sends each counted result and each fixture
// still to play to its cell. Sorting comes last, once the cells are filled.
bool EarlierMatch(const TMatch& a, const TMatch& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.tur < b.tur;
}

}  // namespace

CrossTable ComputeCrossTable(const League& league) {
    const League ranked = RankedCopy(league);
    CrossTable table;
    table.teams = TeamsByPlace(ranked);
    const size_t n = table.teams.size();
    // Row (and column) of each team slot; -1 for slots not shown.
    std::vector<int> index(static_cast<size_t>(MaxTeams) + 1, -1);
    for (size_t i = 0; i < n; ++i) {
        const TTeam& team = ranked.Teams[table.teams[i]];
        index[static_cast<size_t>(table.teams[i])] = static_cast<int>(i);
        table.games.push_back(team.games);
        table.points.push_back(TablePoints(team));
    }
    table.cells.assign(n, std::vector<CrossCell>(n));
    const auto cellOf = [&](const TMatch& match) -> CrossCell* {
        if (match.dom > MaxTeams || match.gos > MaxTeams) return nullptr;
        const int row = index[match.dom];
        const int column = index[match.gos];
        // A team outside the table has -1 here. A match of a team against itself is dropped too,
        // which keeps the diagonal empty.
        if (row < 0 || column < 0 || row == column) return nullptr;
        return &table.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    };
    for (const TMatch& match : ranked.Results)
        if (CountsInStandings(ranked, match))
            if (CrossCell* cell = cellOf(match)) cell->results.push_back(match);
    const std::vector<bool> toPlay = FixturesToPlay(ranked);
    for (int k = 1; k <= MaxMatches; ++k) {
        const TMatch& fixture = ranked.Calendar[k];
        // Calendar slots count from 1 and toPlay from 0: slot 1 is toPlay[0].
        if (!toPlay[static_cast<size_t>(k - 1)]) continue;
        if (CrossCell* cell = cellOf(fixture)) cell->fixtures.push_back(fixture);
    }
    for (std::vector<CrossCell>& row : table.cells)
        for (CrossCell& cell : row) {
            // The stable sort keeps matches of equal date and round in the order they were
            // gathered.
            std::stable_sort(cell.results.begin(), cell.results.end(), EarlierMatch);
            std::stable_sort(cell.fixtures.begin(), cell.fixtures.end(), EarlierMatch);
        }
    return table;
}

}  // namespace tabloved
