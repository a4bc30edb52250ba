// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Ranking.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "league/Standings.h"

namespace tabloved {

namespace {

constexpr int64_t kPointsUnit = int64_t{1} << 40;
constexpr int64_t kWinsUnit = int64_t{1} << 32;
constexpr int64_t kDifferenceOffset = int64_t{1} << 31;

// No team stands below one with a smaller key (the usual case after one
// more result): an exchange pass would change nothing.
bool Ranked(const std::array<uint8_t, MaxTeams>& place, const std::array<int64_t, MaxTeams>& key,
            size_t n) {
    std::array<size_t, MaxTeams> byPlace{};
    for (size_t i = 0; i < n; ++i) byPlace[i] = i;
    std::sort(byPlace.begin(), byPlace.begin() + static_cast<long>(n),
              [&place](size_t a, size_t b) { return place[a] < place[b]; });
    // The smallest key of the places above the current one, group by group.
    int64_t above = INT64_MAX;
    for (size_t i = 0; i < n;) {
        size_t end = i;
        int64_t smallest = INT64_MAX;
        for (; end < n && place[byPlace[end]] == place[byPlace[i]]; ++end) {
            if (key[byPlace[end]] > above) return false;
            smallest = std::min(smallest, key[byPlace[end]]);
        }
        above = std::min(above, smallest);
        i = end;
    }
    return true;
}

// The original exchange of places on the teams' keys: for every ordered pair
// of named teams (slot order), the lower-placed one that ranks above takes
// the other's place, until a pass changes nothing. Which of two teams level
// on all three ends higher depends on these exchanges, so they are kept as
// they were. Copying the keys and places into small arrays first meets the
// recalculation's speed target (RecalcTable within 3x of summing the
// results, bench/run.sh): comparing the teams' records in the inner loop
// took it to 4-8x.
void ExchangePlaces(League& table) {
    std::array<int, MaxTeams> slot{};
    std::array<int64_t, MaxTeams> key{};
    std::array<uint8_t, MaxTeams> place{};
    int count = 0;
    for (int k = 1; k <= LastTeam(table); ++k) {
        const TTeam& team = table.Teams[k];
        // Teams without a name take no part in the ranking.
        if (team.name.isEmpty()) continue;
        slot[static_cast<size_t>(count)] = k;
        key[static_cast<size_t>(count)] = DefaultRankKey(team);
        place[static_cast<size_t>(count)] = team.place;
        ++count;
    }
    const auto n = static_cast<size_t>(count);
    if (Ranked(place, key, n)) return;
    // When no two keys are equal, the exchanges can end in one way only:
    // the places held, smallest first, go to the keys, largest first. Sorting
    // gets there at once, where the exchanges of a league entered in reverse
    // order take a pass per place (the same speed target).
    std::array<size_t, MaxTeams> byKey{};
    for (size_t i = 0; i < n; ++i) byKey[i] = i;
    std::sort(byKey.begin(), byKey.begin() + static_cast<long>(n),
              [&key](size_t a, size_t b) { return key[a] > key[b]; });
    bool distinct = true;
    for (size_t i = 1; i < n && distinct; ++i) distinct = key[byKey[i - 1]] != key[byKey[i]];
    if (distinct) {
        std::array<uint8_t, MaxTeams> held = place;
        std::sort(held.begin(), held.begin() + static_cast<long>(n));
        for (size_t i = 0; i < n; ++i) table.Teams[slot[byKey[i]]].place = held[i];
        return;
    }
    // A pass that changes nothing is the one that finds the table Ranked:
    // the check stands in for it (the same speed target).
    do {
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = 0; j < n; ++j) {
                if (place[i] >= place[j] || key[j] <= key[i]) continue;
                std::swap(place[i], place[j]);
            }
        }
    } while (!Ranked(place, key, n));
    for (size_t i = 0; i < n; ++i) table.Teams[slot[i]].place = place[i];
}

// A team's figures on the games of a group against each other.
struct Mutual {
    long long win = 0, dr = 0, lost = 0, techLost = 0, winball = 0, lostball = 0, awayGoals = 0;
};

// What one criterion needs besides the teams' records.
struct Context {
    const League& table;
    const League& source;
    Venue venue;
    const Regulations& rules;
    // Counted away figures per slot (the away criteria of all games).
    std::array<long long, MaxTeams + 1> awayGoals{};
    std::array<long long, MaxTeams + 1> awayWins{};
};

// The counted results of `source` on the venue's side(s), added with `add`.
template <typename Add>
void ForEachCountedSide(const Context& c, Add add) {
    for (const TMatch& match : c.source.Results) {
        if (!CountsInStandings(c.source, match)) continue;
        add(match, c.venue != Venue::Away, c.venue != Venue::Home);
    }
}

void CountAway(Context& c) {
    ForEachCountedSide(c, [&c](const TMatch& match, bool, bool away) {
        if (!away) return;
        Mutual dom, gos;
        AddResultToTeams(match, c.rules, dom, gos);
        c.awayGoals[match.gos] += gos.winball;
        c.awayWins[match.gos] += gos.win;
    });
}

// A criterion of all games that the team's own record holds.
long long TeamValue(const TTeam& team, RankCriterion criterion) {
    switch (criterion) {
        case RankCriterion::Points:
            return TablePoints(team);
        case RankCriterion::Wins:
            return team.win;
        case RankCriterion::GoalDifference:
            return GoalDifference(team);
        case RankCriterion::Goals:
            return team.winball;
        case RankCriterion::FewerConceded:
            return -static_cast<long long>(team.lostball);
        case RankCriterion::FairPlay:
            return -static_cast<long long>(team.fairPlay);
        default:
            return 0;
    }
}

long long AllGamesValue(const Context& c, int k, RankCriterion criterion) {
    switch (criterion) {
        case RankCriterion::AwayGoals:
            return c.awayGoals[static_cast<size_t>(k)];
        case RankCriterion::AwayWins:
            return c.awayWins[static_cast<size_t>(k)];
        default:
            return TeamValue(c.table.Teams[k], criterion);
    }
}

long long MutualValue(const Mutual& m, const Regulations& rules, RankCriterion criterion) {
    switch (criterion) {
        case RankCriterion::HeadToHeadPoints:
            return EarnedPoints(m.win, m.dr, m.lost, m.techLost, rules);
        case RankCriterion::HeadToHeadWins:
            return m.win;
        case RankCriterion::HeadToHeadGoalDifference:
            return m.winball - m.lostball;
        case RankCriterion::HeadToHeadGoals:
            return m.winball;
        case RankCriterion::HeadToHeadAwayGoals:
            return m.awayGoals;
        default:
            return 0;
    }
}

// A group in its order, and the criterion between each team and the next.
struct Ordered {
    std::vector<int> teams;
    std::vector<RankCriterion> gaps;
};

Ordered Level(const std::vector<int>& group) {
    return {group, std::vector<RankCriterion>(group.size() - 1, RankCriterion::None)};
}

// Orders a group (in the order it has so far) by the criteria from `from` on.
Ordered Refine(const Context& c, const std::vector<int>& group, size_t from) {
    const std::vector<RankCriterion>& criteria = c.rules.criteria;
    if (group.size() < 2 || from >= criteria.size()) return Level(group);
    const bool headToHead = IsHeadToHead(criteria[from]);
    size_t to = from + 1;
    while (headToHead && to < criteria.size() && IsHeadToHead(criteria[to])) ++to;

    // values[t][q]: team t's value of criterion from + q.
    std::vector<std::vector<long long>> values(group.size());
    if (headToHead) {
        const auto at = [&group](int k) {
            const auto it = std::find(group.begin(), group.end(), k);
            return it == group.end() ? -1 : static_cast<int>(it - group.begin());
        };
        std::vector<Mutual> mutual(group.size());
        bool met = false;
        ForEachCountedSide(c, [&](const TMatch& match, bool home, bool away) {
            const int d = at(match.dom);
            const int g = at(match.gos);
            if (d < 0 || g < 0) return;
            met = true;
            Mutual dom, gos;
            AddResultToTeams(match, c.rules, dom, gos);
            gos.awayGoals = gos.winball;
            const auto add = [&mutual](const Mutual& side, int index) {
                Mutual& m = mutual[static_cast<size_t>(index)];
                m.win += side.win;
                m.dr += side.dr;
                m.lost += side.lost;
                m.techLost += side.techLost;
                m.winball += side.winball;
                m.lostball += side.lostball;
                m.awayGoals += side.awayGoals;
            };
            if (home) add(dom, d);
            if (away) add(gos, g);
        });
        // Teams that have not met are not level at zero: the block is skipped.
        if (!met) return Refine(c, group, to);
        for (size_t t = 0; t < group.size(); ++t)
            for (size_t q = from; q < to; ++q)
                values[t].push_back(MutualValue(mutual[t], c.rules, criteria[q]));
    } else {
        for (size_t t = 0; t < group.size(); ++t)
            values[t].push_back(AllGamesValue(c, group[t], criteria[from]));
    }

    std::vector<size_t> order(group.size());
    for (size_t t = 0; t < order.size(); ++t) order[t] = t;
    std::stable_sort(order.begin(), order.end(),
                     [&values](size_t a, size_t b) { return values[a] > values[b]; });

    Ordered result;
    for (size_t start = 0; start < order.size();) {
        size_t end = start + 1;
        while (end < order.size() && values[order[end]] == values[order[start]]) ++end;
        std::vector<int> run;
        for (size_t t = start; t < end; ++t) run.push_back(group[order[t]]);
        // A block that split the group is applied again to each smaller group.
        const size_t next = headToHead && run.size() < group.size() ? from : to;
        const Ordered sub = Refine(c, run, next);
        if (!result.teams.empty()) {
            const std::vector<long long>& above = values[order[start - 1]];
            const std::vector<long long>& below = values[order[start]];
            size_t q = 0;
            while (above[q] == below[q]) ++q;
            result.gaps.push_back(criteria[from + q]);
        }
        result.teams.insert(result.teams.end(), sub.teams.begin(), sub.teams.end());
        result.gaps.insert(result.gaps.end(), sub.gaps.begin(), sub.gaps.end());
        start = end;
    }
    return result;
}

// The named teams by place (slot order among equal places).
std::vector<int> NamedByPlace(const League& table) {
    std::vector<int> teams;
    for (int k = 1; k <= LastTeam(table); ++k)
        if (!table.Teams[k].name.isEmpty()) teams.push_back(k);
    std::stable_sort(teams.begin(), teams.end(), [&table](int a, int b) {
        return table.Teams[a].place < table.Teams[b].place;
    });
    return teams;
}

bool UsesAway(const Regulations& rules) {
    return std::any_of(rules.criteria.begin(), rules.criteria.end(), [](RankCriterion r) {
        return r == RankCriterion::AwayGoals || r == RankCriterion::AwayWins;
    });
}

}  // namespace

int64_t DefaultRankKey(const TTeam& team) {
    return TablePoints(team) * kPointsUnit + team.win * kWinsUnit +
           (GoalDifference(team) + kDifferenceOffset);
}

RankCriterion DecidingCriterion(const TTeam& a, const TTeam& b) {
    if (TablePoints(a) != TablePoints(b)) return RankCriterion::Points;
    for (const RankCriterion criterion : DefaultCriteria())
        if (TeamValue(a, criterion) != TeamValue(b, criterion)) return criterion;
    return RankCriterion::None;
}

void RankPlaces(League& table, const League& source, Venue venue, std::vector<TieStep>* steps) {
    ExchangePlaces(table);
    const Regulations& rules = table.Rules;
    const bool defaultOrder = rules.criteria == DefaultCriteria();
    if (defaultOrder && !steps) return;

    const std::vector<int> ranked = NamedByPlace(table);
    Context c{table, source, venue, rules};
    if (!defaultOrder && UsesAway(rules)) CountAway(c);
    for (size_t i = 0; i < ranked.size();) {
        size_t end = i + 1;
        const int points = TablePoints(table.Teams[ranked[i]]);
        while (end < ranked.size() && TablePoints(table.Teams[ranked[end]]) == points) ++end;
        if (end - i >= 2) {
            const std::vector<int> group(ranked.begin() + static_cast<long>(i),
                                         ranked.begin() + static_cast<long>(end));
            Ordered ordered;
            if (defaultOrder) {
                ordered.teams = group;
                for (size_t t = 0; t + 1 < group.size(); ++t)
                    ordered.gaps.push_back(
                        DecidingCriterion(table.Teams[group[t]], table.Teams[group[t + 1]]));
            } else {
                ordered = Refine(c, group, 0);
                // The group's places, taken in the new order.
                std::vector<uint8_t> places;
                for (const int k : group) places.push_back(table.Teams[k].place);
                for (size_t t = 0; t < group.size(); ++t)
                    table.Teams[ordered.teams[t]].place = places[t];
            }
            if (steps)
                for (size_t t = 0; t + 1 < ordered.teams.size(); ++t)
                    steps->push_back({ordered.teams[t], ordered.teams[t + 1], ordered.gaps[t]});
        }
        i = end;
    }
}

}  // namespace tabloved
