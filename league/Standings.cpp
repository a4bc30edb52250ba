#include "league/Standings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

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

// The text of a number. The grid shows every team's numbers again after
// each change and most are below 256: their texts are made once, as raw
// data that copies of them share without reference counting.
QString NumberText(int value) {
    struct SmallNumbers {
        std::array<char16_t, 256 * 3> digits{};
        std::array<QString, 256> texts;
        SmallNumbers() {
            for (int k = 0; k < 256; ++k) {
                const QString text = QString::number(k);
                char16_t* at = &digits[static_cast<size_t>(3 * k)];
                std::copy(text.utf16(), text.utf16() + text.size(), at);
                texts[static_cast<size_t>(k)] =
                    QString::fromRawData(reinterpret_cast<const QChar*>(at), text.size());
            }
        }
    };
    static const SmallNumbers small;
    return value >= 0 && value < 256 ? small.texts[static_cast<size_t>(value)]
                                     : QString::number(value);
}

bool Better(const TTeam& a, const TTeam& b) {
    if (a.points != b.points) return a.points > b.points;
    if (a.win != b.win) return a.win > b.win;
    return GoalDifference(a) > GoalDifference(b);
}

}  // namespace

void ZeroTeamStats(League& league) {
    for (int k = 1; k <= LastTeam(league); ++k) {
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
    // The teams a result may name, looked up once rather than for every result.
    std::array<TTeam*, MaxTeams + 1> teams{};
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) teams[static_cast<size_t>(k)] = &league.Teams[k];
    for (const TMatch& match : league.Results) {
        if (match.dom == 0) continue;
        // A result naming a team outside the league (a damaged state) is left out
        // rather than counted for a slot nobody sees.
        TTeam* const home = match.dom <= MaxTeams ? teams[match.dom] : nullptr;
        TTeam* const away = match.gos <= MaxTeams ? teams[match.gos] : nullptr;
        if (home == nullptr || away == nullptr) continue;
        if (!Counts(match, mode, roundLimit, dateLimit)) continue;

        TTeam& dom = *home;
        TTeam& gos = *away;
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
    // Teams without a name take no part; the others are compared pair by
    // pair in slot order, as before, without looking the slots up each time.
    std::array<TTeam*, MaxTeams> named{};
    int count = 0;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (!league.Teams[k].name.isEmpty()) named[count++] = &league.Teams[k];
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                TTeam& ti = *named[i];
                TTeam& tj = *named[j];
                if (i == j || ti.place >= tj.place) continue;
                if (Better(tj, ti)) {
                    std::swap(ti.place, tj.place);
                    changed = true;
                }
            }
        }
    }
}

void ComputeStandings(League& league) {
    const int n = LastTeam(league);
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
    for (int k = 1; k <= LastTeam(league); ++k) {
        const TTeam& team = league.Teams[k];
        if (InUse(team) && showRow) showRow(team.place, team);
    }
}

GridRow TeamRowCells(const TTeam& team) {
    return {NumberText(team.place),   team.name,
            NumberText(team.games),   NumberText(team.win),
            NumberText(team.dr),      NumberText(team.lost),
            NumberText(team.winball), NumberText(team.lostball),
            NumberText(team.points)};
}

GridRow HeaderTexts() {
    return {QStringLiteral("М"),    QStringLiteral("Команды"), QStringLiteral("И"),
            QStringLiteral("В"),    QStringLiteral("Н"),       QStringLiteral("П"),
            QStringLiteral("М.З."), QStringLiteral("М.П."),    QStringLiteral("О")};
}
