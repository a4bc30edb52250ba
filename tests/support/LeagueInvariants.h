// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "league/League.h"

// The rules every league held in memory keeps, whatever file it was read
// from. Shared by the fault-injection tests and the fuzzers.

namespace invariants {

inline QString MatchesBroken(const tabloved::League& league, const tabloved::MatchSlots& matches,
                             const char* what) {
    bool freeSeen = false;
    for (int k = 1; k <= tabloved::MaxMatches; ++k) {
        const tabloved::TMatch& match = matches[k];
        if (!tabloved::InUse(match)) {
            freeSeen = true;
            continue;
        }
        if (freeSeen) return QStringLiteral("%1[%2] in use after a free slot").arg(what).arg(k);
        const auto inLeague = [&league](int team) {
            return team >= 1 && team <= league.TeamCount && tabloved::InUse(league.Teams[team]);
        };
        if (!inLeague(match.dom) || !inLeague(match.gos))
            return QStringLiteral("%1[%2] names a team not in use").arg(what).arg(k);
        if (match.dom == match.gos)
            return QStringLiteral("%1[%2] has the same team at home and away").arg(what).arg(k);
    }
    return QString();
}

// The players: ids given once, each of a team in use, with a name of at
// most 50 characters and a number 0 … 99; every event of a result in use, by
// a player of one of its sides, in a minute 0 … 130; every ban of a player.
inline QString PlayersBroken(const tabloved::League& league) {
    using namespace tabloved;
    const Players& people = league.People;
    std::vector<bool> seen(65536, false);
    for (const Player& player : people.squad) {
        if (player.id == 0 || seen[player.id])
            return QStringLiteral("player id %1 not given once").arg(player.id);
        seen[player.id] = true;
        if (!TeamInUse(league, player.team))
            return QStringLiteral("player %1 of a team not in use").arg(player.id);
        if (player.name.isEmpty() || player.name.size() > MaxTextLength ||
            player.number > MaxPlayerNumber || player.name.contains(u','))
            return QStringLiteral("player %1 has a bad name or number").arg(player.id);
    }
    for (const MatchEvent& event : people.events) {
        const Player* player = PlayerById(people, event.player);
        if (event.result < 1 || event.result > MaxMatches || !InUse(league.Results[event.result]))
            return QStringLiteral("an event of free result slot %1").arg(event.result);
        const TMatch& match = league.Results[event.result];
        if (player == nullptr || (player->team != match.dom && player->team != match.gos))
            return QStringLiteral("an event of result %1 by player %2 of neither side")
                .arg(event.result)
                .arg(event.player);
        if (event.minute > MaxMinute)
            return QStringLiteral("an event in minute %1").arg(event.minute);
    }
    for (const Ban& ban : people.bans)
        if (PlayerById(people, ban.player) == nullptr)
            return QStringLiteral("a ban of unknown player %1").arg(ban.player);
    return QString();
}

}  // namespace invariants

// The first broken rule, or an empty text when the league keeps them all:
// at most 32 teams, teams 1 ... TeamCount in use with places that are a
// permutation of 1 ... TeamCount, slots above TeamCount empty, texts of at
// most 50 characters, results and fixtures filled from slot 1 without gaps,
// every match naming two different teams in use, and the players in step
// with the teams and results (PlayersBroken).
inline QString BrokenInvariant(const tabloved::League& league) {
    if (league.TeamCount > tabloved::MaxTeams)
        return QStringLiteral("TeamCount %1").arg(league.TeamCount);
    std::vector<bool> placeSeen(league.TeamCount + 1, false);
    for (int k = 1; k <= league.TeamCount; ++k) {
        const tabloved::TTeam& team = league.Teams[k];
        if (!tabloved::InUse(team)) return QStringLiteral("Teams[%1] not in use").arg(k);
        if (team.place > league.TeamCount || placeSeen[team.place])
            return QStringLiteral("Teams[%1] has place %2").arg(k).arg(team.place);
        placeSeen[team.place] = true;
        if (team.name.size() > tabloved::MaxTextLength ||
            team.city.size() > tabloved::MaxTextLength ||
            team.country.size() > tabloved::MaxTextLength)
            return QStringLiteral("Teams[%1] has a text over %2 characters")
                .arg(k)
                .arg(tabloved::MaxTextLength);
    }
    for (int k = league.TeamCount + 1; k <= tabloved::MaxTeams; ++k)
        if (!(league.Teams[k] == tabloved::TTeam{}))
            return QStringLiteral("Teams[%1] not empty").arg(k);
    QString broken = invariants::MatchesBroken(league, league.Results, "Results");
    if (broken.isEmpty()) broken = invariants::MatchesBroken(league, league.Calendar, "Calendar");
    if (broken.isEmpty()) broken = invariants::PlayersBroken(league);
    return broken;
}
