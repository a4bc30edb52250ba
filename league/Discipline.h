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

// The limits of the discipline's regulations (DisciplineRules): matches of
// a ban 0 … 9 (a yellow cards' ban after every 0 … 9), the round after which
// yellow cards are counted afresh 0 (never) … 255.
constexpr int MaxDisciplineMatches = 9;
constexpr int MaxDisciplineRound = 255;

// The order of players' names in every list: letters alike whatever their
// case, «ё» as «е», then the name as written, then the id (never level).
bool PlayerNameLess(const Player& a, const Player& b);

// A line of the scorers list, best first. Players level on goals share a
// place (the place of the first of them: 1, 2, 2, 4) and are listed by
// name; an own goal never counts for the player who scored it. Only players
// with a goal are listed.
struct ScorerRow {
    int place = 0;
    uint16_t player = 0;  // Player::id
    int goals = 0;        // penalties included
    int penalties = 0;

    bool operator==(const ScorerRow&) const = default;
};
std::vector<ScorerRow> Scorers(const League& league);

// A player's cards under the filter. Two yellow cards of one player in one
// match (with or without the red card that follows them) are one second
// yellow: not counted among the yellows, weighing as a red one. A yellow
// and then a straight red in one match are a yellow and a red.
struct CardsRow {
    uint16_t player = 0;
    int yellow = 0;
    int secondYellow = 0;
    int red = 0;

    bool operator==(const CardsRow&) const = default;
};
// Every player with a card, by team (the team's name) then name.
std::vector<CardsRow> Cards(const League& league);

// Fair-play points: a yellow card 1, a red card or a second yellow 3.
int FairPlayPoints(const CardsRow& row);
// The team's fair-play points under the filter (the tie-break «Честная игра»
// takes fewer as better).
int TeamFairPlayPoints(const League& league, int team);
// The same for every team at once, indexed by slot (0 unused; size
// MaxTeams + 1): what the standings fill in.
std::vector<int> FairPlayPointsByTeam(const League& league);

// Why a player is out, as the list says it.
enum class BanCause : uint8_t { Yellows, Red, SecondYellow, ByHand };

// A suspension still to be served after the last result counted: the player,
// how many of his team's results he still misses (every ban of his added
// together) and what earned the ban he serves first.
struct SuspensionRow {
    uint16_t player = 0;
    int matchesLeft = 0;
    BanCause cause = BanCause::Yellows;
    QString reason;  // a ban by hand's own reason

    bool operator==(const SuspensionRow&) const = default;
};
// Who is out for his team's next result, by team (the team's name) then
// name. A ban by hand dated after the last result is listed too.
std::vector<SuspensionRow> Suspensions(const League& league);

// True when the player was suspended for result slot k: one of his team's
// counted results that served a ban of his.
bool SuspendedFor(const League& league, uint16_t player, int resultSlot);
// Every result slot the player was suspended for, in date order (the league
// check asks this once per player).
std::vector<int> SuspendedResults(const League& league, uint16_t player);

// The players of the team suspended for calendar fixture k (the round sheet
// asks this), by name: the team's fixtures dated on a day after its last
// counted result, in date order, count down what Suspensions leaves (a ban
// by hand only from the fixtures after its day). None for a fixture on or
// before that day, or one the team does not play in.
std::vector<uint16_t> SuspendedForFixture(const League& league, int team, int fixtureSlot);

}  // namespace tabloved
