// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The teams' squads and the bans set by hand (league.People): the checks of a
// player and of a ban, and the changes. A player is named in the events and
// bans by his id, so renaming or renumbering him keeps all of them.

constexpr int MaxBanMatches = 99;

// A player as the lists show him: «7 Иванов», or «Иванов» without a number.
QString PlayerCaption(const Player& player);
// The player's caption and team: «7 Иванов (Альфа)».
QString PlayerInTeam(const League& league, const Player& player);

// The ids of the team's players as the squad is listed: those with a number
// by their number, then those without one; players level by name.
std::vector<uint16_t> TeamSquad(const Players& people, int team);

// Why the player cannot stand in his team's squad as given, or an empty
// text: a team of the league, a name (trimmed) of 1 … 50 characters without
// commas or control characters, a number 1 … 99 or none (0), no other player
// of the team with that name (compared as the imports compare team names,
// case and surrounding spaces aside); a new player (id 0) needs an id left,
// a known one (his id) to be in the squad and in the same team. The code
// page is kept where the text comes in (the dialog's field, the CSV reader).
QString CheckPlayer(const League& league, const Player& player);
// Adds the player (his name trimmed) with a new id, which is returned.
uint16_t AddPlayer(Players& people, Player player);
// Gives the player with player.id the name (trimmed) and number; his team,
// his events and his bans stay.
void ChangePlayer(Players& people, const Player& player);

// Why the player cannot be removed, or an empty text: he has events in the
// results, or bans set by hand (each is removed first, where it was entered,
// so nothing entered goes without being asked for).
QString CheckRemovePlayer(const Players& people, uint16_t id);
void RemovePlayer(Players& people, uint16_t id);

// Why the ban cannot be set, or an empty text: a player of the squad, 1 … 99
// matches, a reason (trimmed) of 1 … 50 characters without control characters.
QString CheckBan(const League& league, const Ban& ban);
// Adds the ban, its reason trimmed, after the others.
void AddBan(Players& people, Ban ban);
// Removes ban k (0 …) of people.bans.
void RemoveBan(Players& people, int k);
// The ban as the dialog lists it: «7 Иванов (Альфа): 2 матча после
// 12.03.2026 — удаление».
QString BanCaption(const League& league, const Ban& ban);

}  // namespace tabloved
