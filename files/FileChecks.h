// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <cstdint>
#include <functional>

#include "league/League.h"
#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

// The checks that refuse a table or calendar file, with messages naming the
// line (numbered from 1) that breaks them.

LeagueError TooManyTeams(int line);
LeagueError TooManyMatches(int line);
// A team line whose body (the text after "~") passes the 255 characters a
// team line is read from: its fields would be lost, the team read nameless.
inline constexpr qsizetype kTeamBodyLimit = 255;
LeagueError TeamLineTooLong(int line);

// A number of a file line outside its field (a negative count, a round past
// 255): read, it would wrap to another value. `field` names the field as the
// window labels it.
LeagueError OutOfRange(int line, QStringView field, int32_t value, int limit);
// The number itself when it lies within 0 ... limit; otherwise throws
// OutOfRange.
inline int32_t InRange(int32_t value, int limit, int line, QStringView field) {
    if (value < 0 || value > limit) throw OutOfRange(line, field, value, limit);
    return value;
}

// The value convert() gives for a field of file line `line`; a conversion
// error it throws ("'x' is not a valid integer value") gains the line as its
// second line (ConversionFault). Line 0 (no file) leaves the error as it is.
template <typename Convert>
auto Converted(int line, Convert convert) -> decltype(convert()) {
    try {
        return convert();
    } catch (const LeagueError& error) {
        if (line == 0) throw;
        throw LeagueError(ConversionFault(line, error.message()));
    }
}

// A file that should be a table but holds no team line (a picture, a
// program, an empty file), and one that should be a calendar but holds lines
// and no fixture among them.
LeagueError NoTeams();
LeagueError NoFixtures();

// Throws when the teams `dom` and `gos` of the match read from `line` (whole
// numbers, not yet narrowed) name no team, a team outside 1 ... teamCount or
// not in use (`inUse` is asked for 1 ... teamCount only), or the same team at
// home and away.
void CheckMatchTeams(int32_t dom, int32_t gos, int line, int teamCount,
                     const std::function<bool(int team)>& inUse);

}  // namespace tabloved
