#include "Standings.h"

#include <algorithm>
#include <utility>

namespace {

// A team number of a result names a team of this league that is in use.
bool IsTeamInUse(const League& league, int k) {
    return k >= 1 && k <= league.TeamCount && k <= MaxTeams && InUse(league.Teams[k]);
}

int LastSlot(const League& league) {
    return std::min<int>(league.TeamCount, MaxTeams);
}

bool Counts(const TMatch& match, uint8_t mode, uint8_t roundLimit, double dateLimit) {
    switch (mode) {
        case 1:
            return match.date < dateLimit;
        case 2:
            return match.tur <= roundLimit;
        default:
            return false;
    }
}

int GoalDifference(const TTeam& team) {
    return static_cast<int>(team.winball) - static_cast<int>(team.lostball);
}

bool Better(const TTeam& a, const TTeam& b) {
    if (a.points != b.points) return a.points > b.points;
    if (a.win != b.win) return a.win > b.win;
    return GoalDifference(a) > GoalDifference(b);
}

}  // namespace

void ZeroTeamStats(League& league) {
    for (int k = 1; k <= LastSlot(league); ++k) {
        TTeam& team = league.Teams[k];
        if (!InUse(team)) continue;
        team.games = team.win = team.dr = team.lost = 0;
        team.points = team.winball = team.lostball = 0;
    }
}

void SeedTeamStats(TTeam& team) {
    team.win = team.base_win;
    team.dr = team.base_dr;
    team.lost = team.base_lost;
    team.winball = team.base_winball;
    team.lostball = team.base_lostball;
}

void AddResults(League& league, uint8_t mode, uint8_t roundLimit, double dateLimit) {
    for (const TMatch& match : league.Results) {
        if (match.dom == 0) continue;
        // A result naming a team outside the league (a damaged state) is left out
        // rather than counted for a slot nobody sees.
        if (!IsTeamInUse(league, match.dom) || !IsTeamInUse(league, match.gos)) continue;
        if (!Counts(match, mode, roundLimit, dateLimit)) continue;

        TTeam& dom = league.Teams[match.dom];
        TTeam& gos = league.Teams[match.gos];
        const uint8_t h = match.goals_dom;
        const uint8_t a = match.goals_gos;
        if (a < h) {
            ++dom.win;
            ++gos.lost;
        } else if (a > h) {
            ++dom.lost;
            ++gos.win;
        } else {
            ++dom.dr;
            ++gos.dr;
        }
        gos.winball += a;
        dom.winball += h;
        gos.lostball += h;
        dom.lostball += a;
    }
}

void FinishTeamStats(TTeam& team) {
    team.points = static_cast<uint16_t>(3 * team.win + team.dr);
    team.games = static_cast<uint8_t>(team.win + team.lost + team.dr);
}

void SortPlaces(League& league) {
    const int n = LastSlot(league);
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                TTeam& ti = league.Teams[i];
                TTeam& tj = league.Teams[j];
                if (tj.name.isEmpty() || ti.name.isEmpty() || i == j) continue;
                if (ti.place >= tj.place) continue;
                if (Better(tj, ti)) {
                    std::swap(ti.place, tj.place);
                    changed = true;
                }
            }
        }
    }
}

void ComputeStandings(League& league) {
    const int n = LastSlot(league);
    ZeroTeamStats(league);
    for (int k = 1; k <= n; ++k)
        if (InUse(league.Teams[k])) SeedTeamStats(league.Teams[k]);
    AddResults(league, league.FilterMode, league.MaxTur, league.FilterDate);
    for (int k = 1; k <= n; ++k)
        if (InUse(league.Teams[k])) FinishTeamStats(league.Teams[k]);
    SortPlaces(league);
}

void RecalcTable(League& league, const ShowTeamRowFn& showRow) {
    ComputeStandings(league);
    for (int k = 1; k <= LastSlot(league); ++k) {
        const TTeam& team = league.Teams[k];
        if (InUse(team) && showRow) showRow(team.place, team);
    }
}

GridRow TeamRowCells(const TTeam& team) {
    return {QString::number(team.place),   team.name,
            QString::number(team.games),   QString::number(team.win),
            QString::number(team.dr),      QString::number(team.lost),
            QString::number(team.winball), QString::number(team.lostball),
            QString::number(team.points)};
}

GridRow HeaderTexts() {
    return {QStringLiteral("М"),    QStringLiteral("Команды"), QStringLiteral("И"),
            QStringLiteral("В"),    QStringLiteral("Н"),       QStringLiteral("П"),
            QStringLiteral("М.З."), QStringLiteral("М.П."),    QStringLiteral("О")};
}
