// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Standings.h"

#include <array>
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

int GoalDifference(const TTeam& team) {
    return static_cast<int>(team.winball) - static_cast<int>(team.lostball);
}

RankCriterion DecidingCriterion(const TTeam& a, const TTeam& b) {
    if (a.points != b.points) return RankCriterion::Points;
    if (a.win != b.win) return RankCriterion::Wins;
    if (GoalDifference(a) != GoalDifference(b)) return RankCriterion::GoalDifference;
    return RankCriterion::None;
}

bool RanksAbove(const TTeam& a, const TTeam& b) {
    switch (DecidingCriterion(a, b)) {
        case RankCriterion::Points:
            return a.points > b.points;
        case RankCriterion::Wins:
            return a.win > b.win;
        case RankCriterion::GoalDifference:
            return GoalDifference(a) > GoalDifference(b);
        case RankCriterion::None:
            break;
    }
    return false;
}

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
    const int n = LastTeam(league);
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                TTeam& ti = league.Teams[i];
                TTeam& tj = league.Teams[j];
                // Teams without a name take no part in the ranking.
                if (tj.name.isEmpty() || ti.name.isEmpty() || i == j || ti.place >= tj.place)
                    continue;
                if (RanksAbove(tj, ti)) {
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

}  // namespace tabloved
