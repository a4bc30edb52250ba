// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "league/League.h"
#include "league/Players.h"

namespace tabloved {

// The events of the results kept in step with the results themselves: an
// event names its result by slot, so whatever removes or moves a result, or
// changes its sides, keeps its events with it.

// The number of events of result slot k.
int EventCountOfResult(const Players& players, int slot);

// The events of result slot k go, and those of the later slots follow their
// results one slot up (as RemoveMatch moves the results); the order of the
// rest is kept.
void RemoveResultEvents(Players& players, int slot);

// True when the player plays for one of the two sides.
bool PlaysFor(const Players& players, uint16_t player, int dom, int gos);

// The number of events of result slot k whose player would play for
// neither side once the result's teams are `dom` and `gos`.
int EventsOutsideSides(const League& league, int slot, int dom, int gos);

// Drops the events of result slot k whose player plays for neither of its
// present sides (after its teams were changed).
void DropEventsOutsideSides(League& league, int slot);

// True when two names of players look like one name in two spellings: equal
// but for case and ё/е, or one letter apart once so folded (one letter
// added, left out or changed). Two equal names are not two spellings.
bool SimilarPlayerNames(const QString& a, const QString& b);

}  // namespace tabloved
