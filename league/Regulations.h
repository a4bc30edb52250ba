// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

#include "league/Players.h"
#include "league/Zones.h"

namespace tabloved {

// The league's own regulations: the points of a result, what separates teams
// level on points, technical results and point deductions. The defaults are
// the program's original ranking; a league that keeps them ranks, shows and
// saves exactly as before.

// A criterion of the ranking. Points always come first and are not listed in
// a regulation's criteria; None means "level on all of them".
enum class RankCriterion : uint8_t {
    Points,
    HeadToHeadPoints,
    HeadToHeadWins,
    HeadToHeadGoalDifference,
    HeadToHeadGoals,
    HeadToHeadAwayGoals,
    Wins,
    GoalDifference,
    Goals,
    AwayGoals,
    AwayWins,
    FewerConceded,
    FairPlay,  // fewer fair-play points (league/Discipline.h)
    None,
};

// The criteria a regulation can list, in the order the dialog offers them.
const std::vector<RankCriterion>& ListedCriteria();
// True for the criteria counted on the games between the level teams alone.
bool IsHeadToHead(RankCriterion criterion);
// The Russian name the dialog and the pages show («Личные встречи: очки»).
QString CriterionName(RankCriterion criterion);
// The criterion's word in the table file («h2h-points»), and back.
QString CriterionKey(RankCriterion criterion);
std::optional<RankCriterion> CriterionFromKey(QStringView key);

// The default criteria after points: wins, then goal difference.
const std::vector<RankCriterion>& DefaultCriteria();

struct Regulations {
    uint8_t winPoints = 3;
    uint8_t drawPoints = 1;
    uint8_t lossPoints = 0;
    // After points, in this order; teams still level keep the order the
    // default ranking (points, wins, goal difference) leaves.
    std::vector<RankCriterion> criteria = DefaultCriteria();
    // Whether a technical result's 3:0 counts in the goals.
    bool techGoals = true;
    // The zones of the table, by their first place; none share a place.
    std::vector<Zone> zones;
    // Suspensions for cards (they matter only when players are kept).
    DisciplineRules discipline;

    bool operator==(const Regulations&) const = default;
};

// True when the regulations are the program's original ones.
bool IsDefault(const Regulations& rules);
// The points limits of the dialog: 0 … 9 each, a win worth more than a draw.
// The message of the first fault, empty when they are sound.
QString CheckPoints(int win, int draw, int loss);

// A ready set of criteria the dialog offers.
struct RulesPreset {
    QString name;
    std::vector<RankCriterion> criteria;
};
// The ready sets; the first is the default one.
const std::vector<RulesPreset>& RulesPresets();

// A technical result: the side with "+" wins 3:0, the side with "-" loses 0:3.
enum class TechMark : uint8_t { None, HomeWin, AwayWin, BothLose };

// The mark as the pages and lists show it («+:−», with the minus sign).
QString TechMarkText(TechMark mark);
// The mark's form in the table file ("+:-"), and back.
QString TechMarkKey(TechMark mark);
std::optional<TechMark> TechMarkFromKey(QStringView key);
// The score a technical result is stored with, the one it counts as:
// 3:0, 0:3, and 0:0 for «−:−» (no score holds a loss for both).
struct StoredScore {
    uint8_t dom = 0;
    uint8_t gos = 0;
};
StoredScore TechScore(TechMark mark);

// Points taken off a team by the league.
struct Deduction {
    uint8_t team = 0;    // the team's slot
    uint8_t points = 0;  // 1 … 99
    double date = 0;     // a day, as TMatch::date
    QString reason;

    bool operator==(const Deduction&) const = default;
};

constexpr int MaxDeductionPoints = 99;
constexpr int MaxDeductions = 200;

}  // namespace tabloved
