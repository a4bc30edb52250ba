// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "league/League.h"

namespace tabloved {

// The league check: what in the league held in memory looks wrong, each
// finding one Russian line naming its teams and rounds. In this order:
// - the standings under the league's filter, counted in wide numbers: all
//   wins against all losses, all goals scored against all conceded;
// - a figure the grid shows cut by its field's width (games, wins, draws,
//   losses past 255; goals or points past 65535);
// - in the results: the same ordered pair twice in one round, a team playing
//   twice in one round (rounds above 0); then an ordered pair with results in
//   more than one round (a match is played once; a file made elsewhere may
//   hold it twice);
// - in the calendar: the same two round checks;
// - calendar fixtures whose ordered pair has already been played;
// - calendar fixtures in a round where one of their teams already has
//   another result;
// - results dated after `today` (a date value; its day is what counts);
// - a technical result stored with another score than its mark's;
// - a player who scored or was booked in a result he was suspended for
//   (league/Discipline.h, under the filter).
// The calendar is looked at only when `withCalendar`: the window checks it
// while it lists it, not a calendar left in memory by another league.
QStringList CheckLeague(const League& league, double today, bool withCalendar = true);

// The findings as one message: at most 20 lines, then "… и ещё N";
// "Ошибок не найдено." when there are none. Lines are joined by "\r".
constexpr int MaxFindingsShown = 20;
QString CheckMessage(const QStringList& findings);

}  // namespace tabloved
