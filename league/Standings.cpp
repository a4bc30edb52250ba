// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Standings.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace tabloved {

namespace {

// The text of a number. The grid shows every team's numbers again after
// each change and most are below 256: their texts are made once, as raw
// data that copies of them share without reference counting. This tuning
// stays for the recalculation benchmark's limit (with its row texts, at most
// 3× of summing the results): shared or new texts put it near 4×.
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

}  // namespace

bool ResultCounts(const TMatch& match, uint8_t mode, uint8_t roundLimit, double dateLimit) {
    switch (mode) {
        case 1:
            return match.date < dateLimit;
        case 2:
            return match.tur <= roundLimit;
        default:
            return false;
    }
}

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
    for (const TMatch& match : league.Results) {
        if (!InUse(match)) continue;
        // A result naming a team not in use (a damaged state) is left out
        // rather than counted for a slot nobody sees.
        if (!TeamInUse(league, match.dom) || !TeamInUse(league, match.gos)) continue;
        if (!ResultCounts(match, mode, roundLimit, dateLimit)) continue;
        CountResult(match, league.Teams[match.dom], league.Teams[match.gos]);
    }
}

void FinishTeamStats(TTeam& team) {
    team.points = static_cast<uint16_t>(3 * team.win + team.dr);
    team.games = static_cast<uint8_t>(team.win + team.lost + team.dr);
}

void SortPlaces(League& league) {
    // Which teams rank above each team, worked out once, as one bit a team:
    // the passes below then visit only the pairs that can exchange, in the
    // same order as a visit of every pair would. A ranking compares
    // thousands of pairs, and the chart of places ranks once a round (the
    // page target of bench/run.sh).
    const auto n = static_cast<size_t>(LastTeam(league));
    std::array<const TTeam*, MaxTeams + 1> ranked{};
    std::array<uint8_t, MaxTeams + 1> place{};
    for (size_t k = 1; k <= n; ++k) {
        const TTeam& team = league.Teams[static_cast<int>(k)];
        place[k] = team.place;
        // Teams without a name take no part in the ranking.
        if (!team.name.isEmpty()) ranked[k] = &team;
    }
    std::array<uint64_t, MaxTeams + 1> above{};
    for (size_t i = 1; i <= n; ++i) {
        if (ranked[i] == nullptr) continue;
        for (size_t j = i + 1; j <= n; ++j) {
            if (ranked[j] == nullptr) continue;
            if (RanksAbove(*ranked[j], *ranked[i])) above[i] |= uint64_t{1} << j;
            if (RanksAbove(*ranked[i], *ranked[j])) above[j] |= uint64_t{1} << i;
        }
    }
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 1; i <= n; ++i) {
            for (uint64_t rest = above[i]; rest != 0; rest &= rest - 1) {
                const auto j = static_cast<size_t>(std::countr_zero(rest));
                if (place[i] >= place[j]) continue;
                std::swap(place[i], place[j]);
                changed = true;
            }
        }
    }
    for (size_t k = 1; k <= n; ++k) league.Teams[static_cast<int>(k)].place = place[k];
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

}  // namespace tabloved
