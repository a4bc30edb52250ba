// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tabloved {

// The league's people: each team's squad, what happened to its players in
// the results (goals and cards) and the bans set by hand. Every total (the
// scorers, the cards, who is suspended) is computed from these, never kept,
// so a list can never disagree with the matches. A league without players
// holds three empty lists and is read, shown and written as before.

constexpr int MaxPlayerNumber = 99;
constexpr int MaxMinute = 130;

// A player of a team's squad. The id names him in the events and bans (so a
// rename keeps every event and a file holds his name once); ids are 1 … and
// never reused within a league.
struct Player {
    uint16_t id = 0;
    uint8_t team = 0;    // the team's slot
    uint8_t number = 0;  // shirt number 1 … 99, 0 = none
    QString name;        // up to 50 characters, no commas, like a team's

    bool operator==(const Player&) const = default;
};

// What happened. An own goal is entered under the player who put the ball
// into his own net: it counts for the other side and never for him.
enum class EventKind : uint8_t { Goal, Penalty, OwnGoal, Yellow, Red };

// One event of a result: the result's slot, the player (whose team is one of
// the result's sides) and the minute, 0 when not known.
struct MatchEvent {
    uint16_t result = 0;  // the result's slot
    uint16_t player = 0;  // Player::id
    EventKind kind = EventKind::Goal;
    uint8_t minute = 0;  // 1 … 130, 0 = unknown

    bool operator==(const MatchEvent&) const = default;
};

// A suspension set by hand: the player misses his team's next `matches`
// results after `date` (a day, as TMatch::date), for the reason given.
struct Ban {
    uint16_t player = 0;  // Player::id
    uint8_t matches = 1;  // 1 … 99
    double date = 0;
    QString reason;

    bool operator==(const Ban&) const = default;
};

// The discipline of the league's regulations. A suspension is served in the
// team's next results in date order after the match where it was earned,
// never in that match; a technical result serves it.
struct DisciplineRules {
    uint8_t yellowBan = 3;        // a ban after every N yellow cards, 0 = never
    uint8_t redBan = 1;           // matches for a red card
    uint8_t secondYellowBan = 1;  // matches for a second yellow in one match
    uint8_t cardsReset = 0;       // yellow cards counted afresh after round N, 0 = never

    bool operator==(const DisciplineRules&) const = default;
};

// The league's players, their events in the order entered, and the bans.
struct Players {
    std::vector<Player> squad;
    std::vector<MatchEvent> events;
    std::vector<Ban> bans;

    bool operator==(const Players&) const = default;
};

// True when the league keeps no player (its file is written as before).
inline bool NoPlayers(const Players& players) {
    return players.squad.empty() && players.events.empty() && players.bans.empty();
}

// The id a new player gets: one past the highest ever given in the squad.
inline uint16_t NextPlayerId(const Players& players) {
    uint16_t top = 0;
    for (const Player& player : players.squad) top = player.id > top ? player.id : top;
    return static_cast<uint16_t>(top + 1);
}

// The player with this id, or nullptr.
inline const Player* PlayerById(const Players& players, uint16_t id) {
    for (const Player& player : players.squad)
        if (player.id == id) return &player;
    return nullptr;
}

}  // namespace tabloved
