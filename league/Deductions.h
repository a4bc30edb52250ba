// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "league/League.h"

namespace tabloved {

// Points the league takes off a team (league.Deductions). Which of them a
// table counts under its filter: DeductionCounts (league/Standings.h).

// Why a deduction cannot be added, or an empty text: a team in use, 1 … 99
// points, room for one more.
QString CheckDeduction(const League& league, const Deduction& deduction);
// The deduction as the dialog lists it: "Альфа: −3 очк., 12.03.2026 — неявка".
QString DeductionCaption(const League& league, const Deduction& deduction);
// The same after the team's name, as the pages put it after theirs:
// "−3 очк., 12.03.2026 — неявка".
QString DeductionText(const Deduction& deduction);

}  // namespace tabloved
