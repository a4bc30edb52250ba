// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/League.h"

#include <algorithm>

namespace tabloved {

// Resets whole records, so place becomes 0 and the slot reads as free. The range follows the
// current TeamCount; slots past it are not touched.
void ClearTeams(League& league) {
    for (int k = 1; k <= LastTeam(league); ++k) league.Teams[k] = TTeam{};
}

static void FreeAll(MatchSlots& matches) {
    for (TMatch& m : matches) {
        // The reset would zero the date too, so it is saved and put back; dom becomes 0, which is
        // what frees the slot.
        const double date = m.date;
        m = TMatch{};
        m.date = date;
    }
}

void ClearResults(League& league) {
    FreeAll(league.Results);
}

void ClearCalendar(League& league) {
    FreeAll(league.Calendar);
}

int FirstFreeSlot(const MatchSlots& matches, int from) {
    // A start below 1 is raised to 1, as slot 0 would throw. A start past MaxMatches skips the
    // loop and gives 0.
    for (int k = std::max(from, 1); k <= MaxMatches; ++k)
        if (!InUse(matches[k])) return k;
    return 0;
}

int UsedSlots(const MatchSlots& matches) {
    int n = 0;
    for (const TMatch& m : matches)
        if (InUse(m)) ++n;
    return n;
}

// Order matters: a stored 3 - 5 is not found when asked for 5 - 3.
bool HasPair(const MatchSlots& matches, int dom, int gos) {
    for (const TMatch& m : matches)
        if (InUse(m) && m.dom == dom && m.gos == gos) return true;
    return false;
}

bool LeagueComplete(const League& league) {
    // The count is checked before it is used as an index, since slot 0 or one past MaxTeams would
    // throw.
    return league.TeamCount > 0 && league.TeamCount <= MaxTeams &&
           InUse(league.Teams[league.TeamCount]);
}

bool LeagueExists(const League& league) {
    if (!league.LigaName.isEmpty()) return true;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) return true;
    return false;
}

QString ScoreOrMark(const TMatch& match) {
    if (match.tech != TechMark::None) return TechMarkText(match.tech);
    return QStringLiteral("%1 - %2").arg(match.goals_dom).arg(match.goals_gos);
}

namespace {

// Compares whether the slots are in use rather than their places, because a place can change with
// the ranking while the entered data stays the same.
bool SameEntry(const TTeam& a, const TTeam& b) {
    return InUse(a) == InUse(b) && a.name == b.name && a.city == b.city && a.country == b.country &&
           a.base_win == b.base_win && a.base_dr == b.base_dr && a.base_lost == b.base_lost &&
           a.base_winball == b.base_winball && a.base_lostball == b.base_lostball;
}

// Free slots are alike whatever date they kept.
bool SameMatches(const MatchSlots& a, const MatchSlots& b) {
    // Walked as ranges, not by checked numbers: the window asks this after
    // every change.
    return std::equal(a.begin(), a.end(), b.begin(), [](const TMatch& x, const TMatch& y) {
        // Two free slots match at once; two used ones must agree in every field, date and
        // technical mark included.
        return InUse(x) == InUse(y) && (!InUse(x) || x == y);
    });
}

}  // namespace

bool SameTable(const League& a, const League& b) {
    if (a.LigaName != b.LigaName || a.TeamCount != b.TeamCount || a.TeamsAdded != b.TeamsAdded)
        return false;
    // Goes through all MaxTeams slots, so a difference in a slot past TeamCount counts as well.
    for (int k = 1; k <= MaxTeams; ++k)
        if (!SameEntry(a.Teams[k], b.Teams[k])) return false;
    return SameMatches(a.Results, b.Results) && a.Rules == b.Rules &&
           a.Deductions == b.Deductions && a.People == b.People;
}

bool SameCalendar(const League& a, const League& b) {
    return SameMatches(a.Calendar, b.Calendar);
}

bool SameWork(const League& a, bool aCalendarOn, const League& b, bool bCalendarOn) {
    // The cheap comparisons come first, and && skips the walk through teams and matches once one
    // fails. The filter settings, TableFile and ReportFile are not compared, so changing only
    // those leaves the work the same.
    return aCalendarOn == bCalendarOn && a.CalendarFile == b.CalendarFile &&
           a.CalendarFileHoldsMore == b.CalendarFileHoldsMore && SameTable(a, b) &&
           SameCalendar(a, b);
}

}  // namespace tabloved
