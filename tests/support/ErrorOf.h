// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "league/LeagueError.h"

// The message of the LeagueError the call throws, or an empty text.
template <typename F>
QString ErrorOf(F call) {
    try {
        call();
    } catch (const tabloved::LeagueError& error) {
        return error.message();
    }
    return {};
}
