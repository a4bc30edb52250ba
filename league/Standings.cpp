// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Standings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "league/Discipline.h"
#include "league/Ranking.h"

namespace tabloved {

// The text of a number. The grid shows every team's numbers again after
// each change and most are below 256: their texts are made once, as raw
// data that copies of them share without reference counting. This tuning
// stays for the recalculation benchmark's limit (with its row texts, at most
// 3× of summing the results): shared or new texts put it near 4×.
QString NumberText(int value) {
    // Number k owns the three units from 3 * k on, enough for the longest text, "255"; 42 starts
    // at 126. The texts point into digits and do not own their characters, so this object must
    // stay in one place as long as a copy of a text is in use, hence the static below.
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
    // The range is checked before the index is formed: a negative value cast to size_t would land
    // far outside the array.
    return value >= 0 && value < 256 ? small.texts[static_cast<size_t>(value)]
                                     : QString::number(value);
}

QString PointsText(int points) {
    // A team below zero is shown with the minus sign, as printed tables have it.
    return points < 0 ? QStringLiteral("−%1").arg(-points) : QString::number(points);
}

QString PointsText(const TTeam& team) {
    return PointsText(TablePoints(team));
}

// The result is signed: 3 scored and 5 conceded give -2, which compares below 0.
int GoalDifference(const TTeam& team) {
    return static_cast<int>(team.winball) - static_cast<int>(team.lostball);
}

bool CountsInStandings(const League& league, const TMatch& match) {
    return CountsInStandings(league, match, league.FilterMode, league.MaxTur, league.FilterDate);
}

void ZeroTeamStats(League& league) {
    for (int k = 1; k <= LastTeam(league); ++k) {
        TTeam& team = league.Teams[k];
        if (!InUse(team)) continue;
        team.games = team.win = team.dr = team.lost = team.techLost = 0;
        team.points = team.winball = team.lostball = 0;
        team.deducted = 0;
        team.fairPlay = 0;
    }
}

// Points and games have no base number here; FinishTeamStats derives them from these counters, so
// base wins earn points too.
void SeedTeamStats(TTeam& team) {
    team.win = team.base_win;
    team.dr = team.base_dr;
    team.lost = team.base_lost;
    team.winball = team.base_winball;
    team.lostball = team.base_lostball;
}

void AddResults(League& league, FilterBy mode, uint8_t roundLimit, double dateLimit) {
    // CountsInStandings with the teams in use looked up once, by number, not
    // twice for every result: it meets RecalcTable's speed target (at most 3×
    // of summing the results, bench/run.sh).
    std::array<TTeam*, 256> inUse{};
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) inUse[static_cast<size_t>(k)] = &league.Teams[k];
    for (const TMatch& match : league.Results) {
        TTeam* dom = inUse[match.dom];
        TTeam* gos = inUse[match.gos];
        if (!InUse(match) || !dom || !gos || !PassesFilter(match, mode, roundLimit, dateLimit))
            continue;
        AddResultToTeams(match, league.Rules, *dom, *gos);
    }
}

void FinishTeamStats(TTeam& team, const Regulations& rules) {
    team.points = static_cast<uint16_t>(
        EarnedPoints(team.win, team.dr, team.lost, team.techLost, rules) & 0xFFFF);
    team.games = static_cast<uint8_t>(team.win + team.lost + team.dr);
}

bool DeductionCounts(const League& league, const Deduction& deduction) {
    switch (league.FilterMode) {
        case FilterBy::Date:
            return deduction.date < league.FilterDate;
        case FilterBy::Round: {
            // A round not yet played has no last day: a table that reaches
            // past the last round played shows the season so far.
            double lastDay = -1;
            bool pastThePlayed = true;
            for (const TMatch& match : league.Results) {
                if (!InUse(match)) continue;
                if (match.tur >= league.MaxTur) pastThePlayed = false;
                if (match.tur <= league.MaxTur) lastDay = std::max(lastDay, std::trunc(match.date));
            }
            return pastThePlayed || std::trunc(deduction.date) <= lastDay;
        }
    }
    return false;
}

std::vector<Deduction> CountedDeductions(const League& league) {
    std::vector<Deduction> counted;
    for (const Deduction& deduction : league.Deductions)
        if (TeamInUse(league, deduction.team) && DeductionCounts(league, deduction))
            counted.push_back(deduction);
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Deduction& a, const Deduction& b) { return a.date < b.date; });
    return counted;
}

void CountDeductions(League& league) {
    for (const Deduction& deduction : CountedDeductions(league)) {
        TTeam& team = league.Teams[deduction.team];
        team.deducted = static_cast<int16_t>(team.deducted + deduction.points);
    }
}

void CountFairPlay(League& league) {
    const std::vector<int> points = FairPlayPointsByTeam(league);
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k]))
            league.Teams[k].fairPlay = static_cast<uint16_t>(points[static_cast<size_t>(k)]);
}

void SortPlaces(League& league) {
    RankPlaces(league, league, Venue::All);
}

void ComputeStandings(League& league) {
    ComputeStandings(league, nullptr);
}

void ComputeStandings(League& league, std::vector<TieStep>* steps) {
    const int n = LastTeam(league);
    ZeroTeamStats(league);
    for (int k = 1; k <= n; ++k)
        if (InUse(league.Teams[k])) SeedTeamStats(league.Teams[k]);
    AddResults(league, league.FilterMode, league.MaxTur, league.FilterDate);
    for (int k = 1; k <= n; ++k)
        if (InUse(league.Teams[k])) FinishTeamStats(league.Teams[k], league.Rules);
    if (!league.Deductions.empty()) CountDeductions(league);
    // Only the criterion «Честная игра» looks at the cards: counting them for
    // every table the places chart ranks, round by round, would take most of
    // a site's publish (its speed target, bench/run.sh).
    const std::vector<RankCriterion>& criteria = league.Rules.criteria;
    if (!league.People.events.empty() &&
        std::find(criteria.begin(), criteria.end(), RankCriterion::FairPlay) != criteria.end())
        CountFairPlay(league);
    RankPlaces(league, league, Venue::All, steps);
}

void RankAsOpened(League& league) {
    if (!LeagueExists(league) || !LeagueComplete(league)) return;
    int place = 0;
    for (TTeam& team : league.Teams)
        if (InUse(team)) team.place = static_cast<uint8_t>(++place);
    ComputeStandings(league);
}

void RecalcTable(League& league, const ShowTeamRowFn& showRow) {
    ComputeStandings(league);
    // The calls come in slot order, not by rank; the place passed along tells the callback which
    // row to fill.
    for (int k = 1; k <= LastTeam(league); ++k) {
        const TTeam& team = league.Teams[k];
        if (InUse(team) && showRow) showRow(team.place, team);
    }
}

GridRow TeamRowCells(const TTeam& team) {
    return {NumberText(team.place),
            team.name,
            NumberText(team.games),
            NumberText(team.win),
            NumberText(team.dr),
            NumberText(team.lost),
            NumberText(team.winball),
            NumberText(team.lostball),
            team.deducted == 0 ? NumberText(team.points) : PointsText(team)};
}

GridRow HeaderTexts() {
    return {QStringLiteral("М"),    QStringLiteral("Команды"), QStringLiteral("И"),
            QStringLiteral("В"),    QStringLiteral("Н"),       QStringLiteral("П"),
            QStringLiteral("М.З."), QStringLiteral("М.П."),    QStringLiteral("О")};
}

}  // namespace tabloved
