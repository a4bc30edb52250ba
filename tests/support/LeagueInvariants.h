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

}  // namespace invariants

// The first broken rule, or an empty text when the league keeps them all:
// at most 32 teams, teams 1 ... TeamCount in use with places that are a
// permutation of 1 ... TeamCount, slots above TeamCount empty, texts of at
// most 50 characters, results and fixtures filled from slot 1 without gaps,
// and every match naming two different teams in use.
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
    return broken;
}
