#include "League.h"

void ClearTeams(League& league) {
    for (int k = 1; k <= league.TeamCount && k <= MaxTeams; ++k) league.Teams[k] = TTeam{};
}

static void FreeAll(MatchSlots& slots) {
    for (TMatch& m : slots) {
        const double date = m.date;
        m = TMatch{};
        m.date = date;
    }
}

void ClearResults(League& league) { FreeAll(league.Results); }

void ClearCalendar(League& league) { FreeAll(league.Calendar); }

int FirstFreeSlot(const MatchSlots& slots) {
    for (int k = 1; k <= MaxMatches; ++k)
        if (slots[k].dom == 0) return k;
    return 0;
}

int UsedSlots(const MatchSlots& slots) {
    int n = 0;
    for (const TMatch& m : slots)
        if (m.dom != 0) ++n;
    return n;
}

bool HasPair(const MatchSlots& slots, int dom, int gos) {
    for (const TMatch& m : slots)
        if (m.dom != 0 && m.dom == dom && m.gos == gos) return true;
    return false;
}

bool LeagueComplete(const League& league) {
    return league.TeamCount > 0 && league.TeamCount <= MaxTeams &&
           InUse(league.Teams[league.TeamCount]);
}
