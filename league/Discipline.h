// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The lists computed from the results' events: the scorers, the cards and
// who is suspended. Each counts the results the table's filter counts
// (CountsInStandings), so it agrees with the table it is shown beside.

// A line of the scorers list. Players level on goals share a place and are
// listed by name; an own goal never counts for the player who scored it.
struct ScorerRow {
    int place = 0;
    uint16_t player = 0;  // Player::id
    int goals = 0;        // penalties included
    int penalties = 0;
};
std::vector<ScorerRow> Scorers(const League& league);

// A player's cards under the filter. A second yellow card in one match is
// counted as such (not as two yellows) and weighs as a red one.
struct CardsRow {
    uint16_t player = 0;
    int yellow = 0;
    int secondYellow = 0;
    int red = 0;
};
// Every player with a card, by team then name.
std::vector<CardsRow> Cards(const League& league);

// Fair-play points: a yellow card 1, a red card or a second yellow 3.
int FairPlayPoints(const CardsRow& row);
// The team's fair-play points under the filter (the tie-break «Честная игра»
// takes fewer as better).
int TeamFairPlayPoints(const League& league, int team);

// Why a player is out, as the list says it.
enum class BanCause : uint8_t { Yellows, Red, SecondYellow, ByHand };

// A suspension still to be served after the last result counted: the player,
// how many of his team's results he still misses and what earned it.
struct SuspensionRow {
    uint16_t player = 0;
    int matchesLeft = 0;
    BanCause cause = BanCause::Yellows;
    QString reason;  // a ban by hand's own reason
};
// Who is out for his team's next result, by team then name.
std::vector<SuspensionRow> Suspensions(const League& league);

// True when the player was suspended for result slot k (the league check
// and the round sheet ask this).
bool SuspendedFor(const League& league, uint16_t player, int resultSlot);

}  // namespace tabloved
