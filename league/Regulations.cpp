// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Regulations.h"

#include <array>

namespace tabloved {

namespace {

// Translates ranking criteria and technical marks between enum values, table-file words and
// Russian labels, and supplies the default criteria, the presets and the points check. Criteria go
// through one table: Info scans it by value for names and keys, CriterionFromKey scans it by word,
// and ListedCriteria copies out its row order. Technical marks use switches instead, and
// TechMarkFromKey reads by comparing with what TechMarkKey writes.
struct CriterionInfo {
    RankCriterion criterion;
    const char* key;
    const char* name;
};

// One table for the names and the file's words, so the two cannot drift.
constexpr std::array kCriteria{
    CriterionInfo{RankCriterion::HeadToHeadPoints, "h2h-points", "Личные встречи: очки"},
    CriterionInfo{RankCriterion::HeadToHeadWins, "h2h-wins", "Личные встречи: победы"},
    CriterionInfo{RankCriterion::HeadToHeadGoalDifference, "h2h-difference",
                  "Личные встречи: разница мячей"},
    CriterionInfo{RankCriterion::HeadToHeadGoals, "h2h-goals", "Личные встречи: забитые мячи"},
    CriterionInfo{RankCriterion::HeadToHeadAwayGoals, "h2h-away-goals",
                  "Личные встречи: забитые в гостях"},
    CriterionInfo{RankCriterion::Wins, "wins", "Победы"},
    CriterionInfo{RankCriterion::GoalDifference, "difference", "Разница мячей"},
    CriterionInfo{RankCriterion::Goals, "goals", "Забитые мячи"},
    CriterionInfo{RankCriterion::AwayGoals, "away-goals", "Забитые в гостях"},
    CriterionInfo{RankCriterion::AwayWins, "away-wins", "Победы в гостях"},
    CriterionInfo{RankCriterion::FewerConceded, "fewer-conceded", "Меньше пропущено"},
    CriterionInfo{RankCriterion::FairPlay, "fair-play", "Честная игра"},
};

// Null for Points and None, which have no row, so callers test the result before using it.
const CriterionInfo* Info(RankCriterion criterion) {
    for (const CriterionInfo& info : kCriteria)
        if (info.criterion == criterion) return &info;
    return nullptr;
}

}  // namespace

// Built once, on the first call; moving a row of kCriteria also moves it in this list.
const std::vector<RankCriterion>& ListedCriteria() {
    static const std::vector<RankCriterion> listed = [] {
        std::vector<RankCriterion> all;
        for (const CriterionInfo& info : kCriteria) all.push_back(info.criterion);
        return all;
    }();
    return listed;
}

// RankPlaces compares a league's criteria with this list, order included: goal difference before
// wins is not the default. DefaultRankKey packs the same two criteria by hand, so a change here
// needs one there.
const std::vector<RankCriterion>& DefaultCriteria() {
    static const std::vector<RankCriterion> criteria{RankCriterion::Wins,
                                                     RankCriterion::GoalDifference};
    return criteria;
}

// Refine joins neighbouring criteria that are true here into one block. A head-to-head criterion
// left out would be valued as an all-games one, come out 0 for every team and separate nobody.
bool IsHeadToHead(RankCriterion criterion) {
    switch (criterion) {
        case RankCriterion::HeadToHeadPoints:
        case RankCriterion::HeadToHeadWins:
        case RankCriterion::HeadToHeadGoalDifference:
        case RankCriterion::HeadToHeadGoals:
        case RankCriterion::HeadToHeadAwayGoals:
            return true;
        default:
            return false;
    }
}

QString CriterionName(RankCriterion criterion) {
    // Points has no row in the table, so its name is given here.
    if (criterion == RankCriterion::Points) return QStringLiteral("Очки");
    const CriterionInfo* info = Info(criterion);
    return info ? QString::fromUtf8(info->name) : QString();
}

QString CriterionKey(RankCriterion criterion) {
    const CriterionInfo* info = Info(criterion);
    return info ? QString::fromLatin1(info->key) : QString();
}

// The match is exact and case-sensitive: "wins" is found, "Wins" gives nullopt.
std::optional<RankCriterion> CriterionFromKey(QStringView key) {
    for (const CriterionInfo& info : kCriteria)
        if (key == QLatin1String(info.key)) return info.criterion;
    return std::nullopt;
}

// Compares every field, so changed zones or discipline make the rules non-default even when the
// ranking stays the same.
bool IsDefault(const Regulations& rules) {
    return rules == Regulations{};
}

QString CheckPoints(int win, int draw, int loss) {
    // The range is checked before the order: 10, 12, 0 gets this message, while 1, 1, 0 passes
    // here and gets the next one.
    for (const int points : {win, draw, loss})
        if (points < 0 || points > 9) return QStringLiteral("Очки за результат: от 0 до 9");
    if (win <= draw) return QStringLiteral("Победа должна стоить больше ничьей");
    return {};
}

const std::vector<RulesPreset>& RulesPresets() {
    using C = RankCriterion;
    // Position in a list matters: the second set opens with its head-to-head block, while the
    // third applies wins first, so its block counts only games among teams level on both points
    // and wins.
    static const std::vector<RulesPreset> presets{
        {QStringLiteral("Очки, победы, разница мячей"), {C::Wins, C::GoalDifference}},
        {QStringLiteral("Сначала личные встречи"),
         {C::HeadToHeadPoints, C::HeadToHeadWins, C::HeadToHeadGoalDifference, C::HeadToHeadGoals,
          C::Wins, C::GoalDifference, C::Goals}},
        {QStringLiteral("Победы, затем личные встречи"),
         {C::Wins, C::HeadToHeadPoints, C::HeadToHeadGoalDifference, C::HeadToHeadGoals,
          C::GoalDifference, C::Goals}},
        {QStringLiteral("Разница мячей, забитые мячи"), {C::GoalDifference, C::Goals}},
    };
    return presets;
}

// Uses the typographic minus, so this text does not read back through TechMarkFromKey, which
// expects the ASCII hyphen.
QString TechMarkText(TechMark mark) {
    switch (mark) {
        case TechMark::HomeWin:
            return QStringLiteral("+:−");
        case TechMark::AwayWin:
            return QStringLiteral("−:+");
        case TechMark::BothLose:
            return QStringLiteral("−:−");
        case TechMark::None:
            break;
    }
    return {};
}

QString TechMarkKey(TechMark mark) {
    switch (mark) {
        case TechMark::HomeWin:
            return QStringLiteral("+:-");
        case TechMark::AwayWin:
            return QStringLiteral("-:+");
        case TechMark::BothLose:
            return QStringLiteral("-:-");
        case TechMark::None:
            break;
    }
    return {};
}

// None is not tried, so the result is a real mark or nullopt.
std::optional<TechMark> TechMarkFromKey(QStringView key) {
    for (const TechMark mark : {TechMark::HomeWin, TechMark::AwayWin, TechMark::BothLose})
        if (key == TechMarkKey(mark)) return mark;
    return std::nullopt;
}

StoredScore TechScore(TechMark mark) {
    switch (mark) {
        case TechMark::HomeWin:
            return {3, 0};
        case TechMark::AwayWin:
            return {0, 3};
        // Both give 0:0, as a goalless draw does, so the score alone cannot tell them apart; the
        // mark has to be kept with it.
        case TechMark::BothLose:
        case TechMark::None:
            break;
    }
    return {0, 0};
}

}  // namespace tabloved
