// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "league/Players.h"

// A change made in a dialog of the league's players: the players after it,
// and the step's name as «Правка» → «Отменить: …» shows it. The window makes
// each change of an accepted dialog one step of the history, in order.
struct PeopleStep {
    tabloved::Players people;
    QString undoText;
};
