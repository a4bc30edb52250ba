#include "league/League.h"

namespace tabloved {

void ClearTeams(League& league) {
    for (int k = 1; k <= LastTeam(league); ++k) league.Teams[k] = TTeam{};
}

static void FreeAll(MatchSlots& matches) {
    for (TMatch& m : matches) {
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

int FirstFreeSlot(const MatchSlots& matches) {
    for (int k = 1; k <= MaxMatches; ++k)
        if (!InUse(matches[k])) return k;
    return 0;
}

int UsedSlots(const MatchSlots& matches) {
    int n = 0;
    for (const TMatch& m : matches)
        if (InUse(m)) ++n;
    return n;
}

bool HasPair(const MatchSlots& matches, int dom, int gos) {
    for (const TMatch& m : matches)
        if (InUse(m) && m.dom == dom && m.gos == gos) return true;
    return false;
}

bool LeagueComplete(const League& league) {
    return league.TeamCount > 0 && league.TeamCount <= MaxTeams &&
           InUse(league.Teams[league.TeamCount]);
}

}  // namespace tabloved
