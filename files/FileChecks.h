#pragma once

#include <functional>

#include "league/League.h"
#include "league/LeagueError.h"

// The checks that refuse a table or calendar file, with messages naming the
// line (numbered from 1) that breaks them.

LeagueError TooManyTeams(int line);
LeagueError TooManyMatches(int line);

// Throws when the match read from `line` names no team, a team outside
// 1 ... teamCount or not in use (`inUse` is asked for 1 ... teamCount only),
// or the same team at home and away.
void CheckMatchTeams(const TMatch& match, int line, int teamCount,
                     const std::function<bool(int team)>& inUse);
