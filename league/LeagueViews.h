// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "league/League.h"

namespace tabloved {

// What the published views of a league (results matrix, home and away
// tables, round sheet, printed table) share: the standings under the
// window's filter, the teams in the order of their places, the heading
// line that names the filter, and which fixtures are still to play.

// A copy of the league ranked under its own filter, as the grid shows it:
// the ranking starts from the places the league holds.
League RankedCopy(const League& league);

// The teams in use, in the order of their places (slot order among equal places).
std::vector<int> TeamsByPlace(const League& league);

// True when the league's filter passes every result in use.
bool FilterHoldsEveryResult(const League& league);
// The line under a page's title saying which results it counts; empty when
// the filter holds every result (the page then says nothing of a filter).
QString FilterCaption(const League& league);

// One flag per calendar slot (index k - 1): true when fixture k is still to
// play. The fixtures of one ordered pair are taken in date order (then
// slot order), and as many of them as the pair has results, whatever the
// filter, count as played.
std::vector<bool> FixturesToPlay(const League& league);

// The first round of the calendar holding a fixture still to play; 0 when
// there is none.
int FirstRoundToPlay(const League& league);

// The fixtures of one round of the calendar, by date, then slot.
std::vector<TMatch> RoundFixtures(const League& league, int round);

// The highest round holding a result the standings count under the league's
// filter; 0 when none counts.
int LastCountedRound(const League& league);

// The results of one round that the standings count, by date, then slot.
std::vector<TMatch> CountedRoundResults(const League& league, int round);

}  // namespace tabloved
