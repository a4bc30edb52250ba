// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/RoundRobin.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>

#include "league/DateValue.h"
#include "league/Messages.h"

namespace tabloved {

namespace {

// A number in 0 ... bound - 1 from the generator, without the bias of a plain
// modulo; written out so that a seed gives the same draw with every library.
uint32_t Below(std::mt19937& generator, uint32_t bound) {
    // The largest multiple of `bound` that fits; draws at or above it are repeated. For 10 it is
    // 4294967290, so the last six values, which would favour the remainders 0 to 5, are thrown
    // away. `bound` must not be 0; DrawOrder passes 2 or more.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t value = 0;
    do value = static_cast<uint32_t>(generator());
    while (value >= limit);
    return value % bound;
}

// The pairs of round r (from 0) of the circle method for an even number of
// places 0 ... places - 1: the last place stays put, the others turn round
// the circle. The orientation is the canonical one: it leaves places - 2
// breaks in a circle, each next to a team's game against the fixed place, so
// a circle has none when that place means "rests".
std::vector<std::pair<int, int>> CirclePairs(int places, int r) {
    // With 4 places the three rounds are 0 - 3 and 1 - 2, then 3 - 1 and 2 - 0, then 2 - 3 and 0 -
    // 1, home side first. `places` must be even.
    const int turning = places - 1;
    const int fixed = places - 1;
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(static_cast<size_t>(places / 2));
    // The fixed place is away in even rounds and at home in odd ones.
    if (r % 2 == 0)
        pairs.emplace_back(r, fixed);
    else
        pairs.emplace_back(fixed, r);
    for (int k = 1; k < places / 2; ++k) {
        const int a = (r + k) % turning;
        // The remainder of a negative number is negative in C++, so `turning` is added before the
        // second modulo: for r = 0, k = 1 and 3 turning places, -1 becomes 2.
        const int b = ((r - k) % turning + turning) % turning;
        if (k % 2 == 1)
            pairs.emplace_back(a, b);
        else
            pairs.emplace_back(b, a);
    }
    return pairs;
}

}  // namespace

int RoundsPerCircle(int teamCount) {
    // With 4 teams a circle takes 3 rounds; with 5 it takes 5, since each team rests once. Fewer
    // than two teams have no rounds.
    if (teamCount < 2) return 0;
    return teamCount % 2 == 0 ? teamCount - 1 : teamCount;
}

std::vector<int> DrawOrder(std::vector<int> teams, std::optional<uint32_t> seed) {
    if (!seed) return teams;
    std::mt19937 generator(*seed);
    // A Fisher-Yates shuffle from the back: each position takes a team from those not yet settled,
    // itself included. The same seed and starting order give the same result; without a seed the
    // slot order stays.
    for (size_t i = teams.size(); i > 1; --i)
        std::swap(teams[i - 1], teams[Below(generator, static_cast<uint32_t>(i))]);
    return teams;
}

std::vector<PlannedFixture> RoundRobin(const std::vector<int>& teams, int circles, int firstRound,
                                       double startDay, int daysBetween) {
    const int n = static_cast<int>(teams.size());
    const int perCircle = RoundsPerCircle(n);
    // An odd number of teams gets a place that means "rests this round".
    const int places = n % 2 == 0 ? n : n + 1;
    const double day = std::trunc(startDay);
    std::vector<PlannedFixture> fixtures;
    // The exact number of fixtures: 5 teams over 2 circles give 2 * 5 * 2 = 20.
    fixtures.reserve(static_cast<size_t>(circles * perCircle * (n / 2)));
    for (int circle = 0; circle < circles; ++circle) {
        for (int r = 0; r < perCircle; ++r) {
            // Rounds are numbered on through the circles: with 4 teams the second circle starts at
            // k = 3.
            const int k = circle * perCircle + r;
            const double date = day + static_cast<double>(k) * daysBetween;
            for (auto [home, away] : CirclePairs(places, r)) {
                // With an odd number of teams, index n is the resting place, which has no entry in
                // `teams`; its opponent has no match this round.
                if (home >= n || away >= n) continue;
                // The second circle repeats the pairs with home and away exchanged, which gives
                // the return games.
                if (circle % 2 == 1) std::swap(home, away);
                fixtures.push_back({firstRound + k, teams[static_cast<size_t>(home)],
                                    teams[static_cast<size_t>(away)], date});
            }
        }
    }
    return fixtures;
}

CalendarOptions DefaultCalendarOptions(const League& league, double today) {
    CalendarOptions options;
    options.startDay = std::trunc(today);
    bool played = false;
    int lastRound = 0;
    double lastDay = 0;
    for (const TMatch& result : league.Results) {
        if (!InUse(result)) continue;
        // The first result in use sets both values outright, so the initial zeros never compete
        // with real data, such as a day before day zero.
        lastRound = played ? std::max(lastRound, int(result.tur)) : result.tur;
        lastDay = played ? std::max(lastDay, std::trunc(result.date)) : std::trunc(result.date);
        played = true;
    }
    if (!played) return options;
    // The new calendar continues after the last round played; after round 255 the number stays at
    // 255.
    options.firstRound = std::clamp(lastRound + 1, 1, 255);
    // At least one day after the last result, even when the interval is 0, and no later than the
    // last day a file can hold.
    options.startDay = std::min(lastDay + std::max(1, options.daysBetween), LastFileDay());
    return options;
}

CalendarPlan PlanCalendar(const League& league, const CalendarOptions& options) {
    CalendarPlan plan;
    std::vector<int> teams;
    // A slot without a name would show in the list as " - " with no team.
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k]) && !league.Teams[k].name.isEmpty()) teams.push_back(k);
    if (teams.size() < 2) {
        plan.refusal = QStringLiteral("Для календаря нужны хотя бы две команды");
        return plan;
    }
    if (const QString refusal = CheckGroundPairs(league, options.groundPairs); !refusal.isEmpty()) {
        plan.refusal = refusal;
        return plan;
    }
    const int circles = options.circles == 1 ? 1 : 2;
    std::vector<int> order = DrawOrder(std::move(teams), options.seed);
    if (!options.groundPairs.empty()) order = PlaceGroundPairs(order, options.groundPairs);
    std::vector<PlannedFixture> planned =
        RoundRobin(order, circles, options.firstRound, options.startDay, options.daysBetween);
    int roundsSpanned = circles * RoundsPerCircle(static_cast<int>(order.size()));
    if (options.skipPlayed) {
        // The rest of a season: the pairs still to play, packed from the first
        // round on rather than left in the gaps of the whole schedule.
        std::erase_if(planned, [&league](const PlannedFixture& f) {
            return HasPair(league.Results, f.home, f.away);
        });
        planned = PackRounds(planned, options.firstRound, league.Results, options.groundPairs);
        roundsSpanned = planned.empty() ? 0 : planned.back().round - options.firstRound + 1;
    }
    // Rounds that fall on excluded days move on, and every later round with them.
    const std::vector<double> dates =
        RoundDates(options.startDay, options.daysBetween, roundsSpanned, options.excludedDates);

    int lastRound = 0;
    double lastDate = 0;
    for (const PlannedFixture& f : planned) {
        TMatch match;
        match.dom = static_cast<uint8_t>(f.home);
        match.gos = static_cast<uint8_t>(f.away);
        match.date = dates[static_cast<size_t>(f.round - options.firstRound)];
        match.tur = static_cast<uint8_t>(f.round);
        // Fixtures come in round order: a new round starts with a new number.
        if (plan.fixtures.empty() || f.round != lastRound) ++plan.rounds;
        plan.fixtures.push_back(match);
        lastRound = f.round;
        lastDate = match.date;
    }
    const int count = static_cast<int>(plan.fixtures.size());
    if (count == 0) {
        plan.refusal = QStringLiteral("Все матчи такого календаря уже сыграны");
    } else if (lastRound > 255) {
        plan.refusal = QStringLiteral(
                           "Номер последнего тура %1 больше 255\r"
                           "Уменьшите номер первого тура")
                           .arg(lastRound);
    } else if (count > MaxMatches) {
        plan.refusal = QStringLiteral(
                           "Календарь не помещается: матчей получается %1, "
                           "а мест в календаре %2\rВыберите один круг")
                           .arg(count)
                           .arg(MaxMatches);
    } else if (lastDate > LastFileDay()) {
        plan.refusal = QStringLiteral(
            "Дата последнего тура позже 31.12.9999\r"
            "Выберите дату первого тура раньше или меньше дней "
            "между турами");
    }
    if (!plan.refusal.isEmpty()) {
        plan.fixtures.clear();
        plan.rounds = 0;
    }
    return plan;
}

namespace {

// Packing the rest of a season (PackRounds). Team numbers index arrays of
// 256, so no number a byte can hold reaches outside them.
using PerTeam = std::array<int, 256>;

size_t TeamIndex(int number) {
    return static_cast<uint8_t>(number);
}

constexpr int kNoFixture = -1;
constexpr int kHasResult = -2;  // the team has a result in the round

// Fixtures put into rounds numbered from 0 (the first round): which fixture
// each team plays in each round, kNoFixture or kHasResult. Every change keeps the
// rules: no team twice in a round, never both teams of a ground pair at home.
class Packing {
public:
    Packing(const std::vector<PlannedFixture>& fixtures, int firstRound, const MatchSlots& results,
            const PerTeam& partner)
        : fixtures_(fixtures), firstRound_(firstRound), results_(results), partner_(partner) {
        roundOf_.assign(fixtures_.size(), -1);
        for (size_t i = 0; i < fixtures_.size(); ++i) {
            byTeam_[TeamIndex(fixtures_[i].home)].push_back(i);
            byTeam_[TeamIndex(fixtures_[i].away)].push_back(i);
        }
    }

    int rounds() const { return static_cast<int>(teams_.size()); }
    // The round a fixture is in, or -1.
    int roundOf(size_t fixture) const { return roundOf_[fixture]; }

    // One round more at the end, the teams with a result in it taken.
    void addRound() {
        teams_.emplace_back();
        teams_.back().fill(kNoFixture);
        const int round = firstRound_ + rounds() - 1;
        for (const TMatch& result : results_)
            if (InUse(result) && result.tur == round)
                teams_.back()[result.dom] = teams_.back()[result.gos] = kHasResult;
    }
    void dropLastRound() { teams_.pop_back(); }
    bool lastRoundEmpty() const {
        return std::none_of(teams_.back().begin(), teams_.back().end(),
                            [](int at) { return at >= 0; });
    }

    bool fits(size_t fixture, int k) const {
        const PlannedFixture& f = fixtures_[fixture];
        return Free(f.home, k) && Free(f.away, k) && !PartnerAtHome(f.home, k);
    }
    void put(size_t fixture, int k) {
        const PlannedFixture& f = fixtures_[fixture];
        At(f.home, k) = At(f.away, k) = static_cast<int>(fixture);
        roundOf_[fixture] = k;
    }

    // Round k takes one fixture more along an alternating path, if there is
    // one: a free team takes a waiting fixture against a team that gives up
    // its fixture in the round, whose opponent takes another waiting one, and
    // so on until the path ends at a free team. Every team that played in the
    // round still plays.
    bool fillRound(int k) {
        for (size_t t = 0; t < byTeam_.size(); ++t) {
            if (byTeam_[t].empty() || !Free(static_cast<int>(t), k)) continue;
            const std::vector<int> rounds = roundOf_;
            const PerTeam teams = teams_[static_cast<size_t>(k)];
            seen_.fill(false);
            seen_[t] = true;
            if (Lengthen(static_cast<int>(t), k) && GroundsKept(k)) return true;
            roundOf_ = rounds;
            teams_[static_cast<size_t>(k)] = teams;
        }
        return false;
    }

    // Moves a fixture of the last round into an earlier one: straight into a
    // round where both its teams are free, or after two rounds exchange their
    // fixtures along a chain of teams (a Kempe chain) so that both are free
    // in one of them. Stays where it was otherwise.
    bool moveEarlier(size_t fixture) {
        const int last = roundOf_[fixture];
        const PlannedFixture& f = fixtures_[fixture];
        Lift(fixture);
        for (int k = 0; k < last; ++k)
            if (fits(fixture, k)) {
                put(fixture, k);
                return true;
            }
        for (int a = 0; a < last; ++a) {
            if (!Free(f.home, a)) continue;
            for (int b = 0; b < last; ++b) {
                if (a == b || !Free(f.away, b)) continue;
                // Free the home team in b, or the away team in a; a chain that
                // ends at the other team does neither and is exchanged back.
                if (Exchange(f.home, b, a)) {
                    if (fits(fixture, b)) {
                        put(fixture, b);
                        return true;
                    }
                    Exchange(f.home, a, b);
                }
                if (Exchange(f.away, a, b)) {
                    if (fits(fixture, a)) {
                        put(fixture, a);
                        return true;
                    }
                    Exchange(f.away, b, a);
                }
            }
        }
        put(fixture, last);
        return false;
    }

private:
    int& At(int team, int k) { return teams_[static_cast<size_t>(k)][TeamIndex(team)]; }
    int At(int team, int k) const { return teams_[static_cast<size_t>(k)][TeamIndex(team)]; }
    bool Free(int team, int k) const { return At(team, k) == kNoFixture; }
    int Opponent(size_t fixture, int team) const {
        const PlannedFixture& f = fixtures_[fixture];
        return f.home == team ? f.away : f.home;
    }
    bool PartnerAtHome(int team, int k) const {
        const int p = partner_[TeamIndex(team)];
        return p != 0 && At(p, k) >= 0 && fixtures_[static_cast<size_t>(At(p, k))].home == p;
    }
    bool GroundsKept(int k) const {
        for (const auto& row = teams_[static_cast<size_t>(k)]; const int at : row)
            if (at >= 0) {
                const int home = fixtures_[static_cast<size_t>(at)].home;
                if (PartnerAtHome(home, k)) return false;
            }
        return true;
    }
    void Lift(size_t fixture) {
        const PlannedFixture& f = fixtures_[fixture];
        const int k = roundOf_[fixture];
        At(f.home, k) = At(f.away, k) = kNoFixture;
        roundOf_[fixture] = -1;
    }

    // The path of fillRound from free team t.
    bool Lengthen(int t, int k) {
        for (const size_t fixture : byTeam_[TeamIndex(t)]) {
            const int v = Opponent(fixture, t);
            if (roundOf_[fixture] != -1 || seen_[TeamIndex(v)] || At(v, k) == kHasResult) continue;
            seen_[TeamIndex(v)] = true;
            const int given = At(v, k);
            if (given == kNoFixture) {
                put(fixture, k);
                return true;
            }
            const int w = Opponent(static_cast<size_t>(given), v);
            if (seen_[TeamIndex(w)]) continue;
            seen_[TeamIndex(w)] = true;
            Lift(static_cast<size_t>(given));
            put(fixture, k);
            if (Lengthen(w, k)) return true;
            Lift(fixture);
            put(static_cast<size_t>(given), k);
        }
        return false;
    }

    // The fixtures of rounds c and d along the chain that starts at `team`,
    // which plays in c and is free in d, change rounds, so that the team is
    // free in c. Undone, returning false, when the chain meets a result or
    // the exchange breaks the ground rule.
    bool Exchange(int team, int c, int d) {
        if (At(team, c) < 0 || !Free(team, d)) return false;
        std::vector<size_t> chain;
        for (int at = team, k = c;; k = k == c ? d : c) {
            const int fixture = At(at, k);
            if (fixture == kHasResult) return false;
            if (fixture == kNoFixture) break;
            chain.push_back(static_cast<size_t>(fixture));
            at = Opponent(static_cast<size_t>(fixture), at);
        }
        const auto swap = [&]() {
            std::vector<int> was;
            for (const size_t fixture : chain) {
                was.push_back(roundOf_[fixture]);
                Lift(fixture);
            }
            for (size_t i = 0; i < chain.size(); ++i) put(chain[i], was[i] == c ? d : c);
        };
        swap();
        if (GroundsKept(c) && GroundsKept(d)) return true;
        swap();
        return false;
    }

    const std::vector<PlannedFixture>& fixtures_;
    int firstRound_;
    const MatchSlots& results_;
    const PerTeam& partner_;
    std::vector<int> roundOf_;
    std::vector<PerTeam> teams_;
    std::array<std::vector<size_t>, 256> byTeam_;
    std::array<bool, 256> seen_{};
};

// One packing of the fixtures, taking them in `order` among equals: the
// round of each fixture (from 0).
std::vector<int> PackInOrder(const std::vector<PlannedFixture>& fixtures,
                             const std::vector<size_t>& order, int firstRound,
                             const MatchSlots& results, const PerTeam& partner) {
    Packing packing(fixtures, firstRound, results, partner);
    // What each team has still to play, in all and at home.
    PerTeam left{};
    PerTeam home{};
    const auto count = [&](size_t i, int by) {
        left[TeamIndex(fixtures[i].home)] += by;
        left[TeamIndex(fixtures[i].away)] += by;
        home[TeamIndex(fixtures[i].home)] += by;
    };
    for (size_t i = 0; i < fixtures.size(); ++i) count(i, 1);
    // How many rounds a fixture's teams still need: their fixtures, and the
    // home fixtures of the home team's ground pair, which need a round each.
    const auto need = [&](size_t i) {
        const size_t h = TeamIndex(fixtures[i].home);
        const size_t a = TeamIndex(fixtures[i].away);
        const int ground = partner[h] == 0 ? 0 : home[h] + home[TeamIndex(partner[h])];
        return std::pair{std::max({left[h], left[a], ground}), left[h] + left[a]};
    };
    // Round by round: the fixtures that need the most rounds first, then the
    // round filled along alternating paths. Every round past those that hold
    // results takes a fixture, so the loop ends.
    std::vector<size_t> waiting = order;
    while (!waiting.empty()) {
        packing.addRound();
        const int k = packing.rounds() - 1;
        std::stable_sort(waiting.begin(), waiting.end(),
                         [&need](size_t a, size_t b) { return need(a) > need(b); });
        for (const size_t i : waiting)
            if (packing.fits(i, k)) packing.put(i, k);
        while (packing.fillRound(k)) {
        }
        waiting.clear();
        for (const size_t i : order) {
            if (packing.roundOf(i) == k) count(i, -1);
            if (packing.roundOf(i) < 0) waiting.push_back(i);
        }
    }
    // Then the last round is emptied into the earlier ones while it can be.
    while (packing.rounds() > 1) {
        const int last = packing.rounds() - 1;
        for (size_t i = 0; i < fixtures.size(); ++i)
            if (packing.roundOf(i) == last) packing.moveEarlier(i);
        if (!packing.lastRoundEmpty()) break;
        packing.dropLastRound();
    }
    std::vector<int> rounds(fixtures.size());
    for (size_t i = 0; i < fixtures.size(); ++i) rounds[i] = packing.roundOf(i);
    return rounds;
}

// No packing can do with fewer rounds: a team's fixtures, a ground pair's
// home fixtures, and all of them at most half the teams' worth a round.
int FewestRounds(const std::vector<PlannedFixture>& fixtures, const PerTeam& partner) {
    PerTeam left{};
    PerTeam home{};
    for (const PlannedFixture& f : fixtures) {
        ++left[TeamIndex(f.home)];
        ++left[TeamIndex(f.away)];
        ++home[TeamIndex(f.home)];
    }
    int fewest = 0;
    int teams = 0;
    for (size_t t = 0; t < left.size(); ++t) {
        if (left[t] > 0) ++teams;
        fewest = std::max(fewest, left[t]);
        if (partner[t] != 0) fewest = std::max(fewest, home[t] + home[TeamIndex(partner[t])]);
    }
    const int perRound = std::max(teams / 2, 1);
    const int count = static_cast<int>(fixtures.size());
    return std::max(fewest, (count + perRound - 1) / perRound);
}

// The schedule's own rounds with those left empty passed over, if that keeps
// the rules with the results already in them; or an empty list.
std::vector<int> ScheduleRounds(const std::vector<PlannedFixture>& fixtures, int firstRound,
                                const MatchSlots& results, const PerTeam& partner) {
    Packing packing(fixtures, firstRound, results, partner);
    std::vector<int> rounds;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        if (i == 0 || fixtures[i].round != fixtures[i - 1].round) packing.addRound();
        const int k = packing.rounds() - 1;
        if (!packing.fits(i, k)) return {};
        packing.put(i, k);
        rounds.push_back(k);
    }
    return rounds;
}

int RoundsSpanned(const std::vector<int>& rounds) {
    return rounds.empty() ? 0 : *std::max_element(rounds.begin(), rounds.end()) + 1;
}

}  // namespace

std::vector<PlannedFixture> PackRounds(const std::vector<PlannedFixture>& fixtures, int firstRound,
                                       const MatchSlots& results,
                                       const std::vector<std::pair<int, int>>& groundPairs) {
    PerTeam partner{};
    for (const auto& [a, b] : groundPairs) {
        partner[TeamIndex(a)] = b;
        partner[TeamIndex(b)] = a;
    }
    // The schedule's own rounds, empty ones passed over, unless packing does
    // with fewer: in the schedule's order first, then, while the rounds are
    // more than the fewest possible, in a few other orders drawn from fixed
    // seeds, so the same fixtures always pack the same way.
    constexpr uint32_t kOtherOrders = 7;
    const int fewest = FewestRounds(fixtures, partner);
    std::vector<int> best = ScheduleRounds(fixtures, firstRound, results, partner);
    std::vector<size_t> order(fixtures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (uint32_t attempt = 0;
         attempt <= kOtherOrders && (best.empty() || RoundsSpanned(best) > fewest); ++attempt) {
        if (attempt > 0) {
            std::mt19937 generator(attempt);
            for (size_t i = order.size(); i > 1; --i)
                std::swap(order[i - 1], order[Below(generator, static_cast<uint32_t>(i))]);
        }
        std::vector<int> tried = PackInOrder(fixtures, order, firstRound, results, partner);
        if (best.empty() || RoundsSpanned(tried) < RoundsSpanned(best)) best = std::move(tried);
    }
    std::vector<PlannedFixture> packed;
    packed.reserve(fixtures.size());
    for (int k = 0; k < RoundsSpanned(best); ++k)
        for (size_t i = 0; i < fixtures.size(); ++i)
            if (best[i] == k)
                packed.push_back({firstRound + k, fixtures[i].home, fixtures[i].away, 0});
    return packed;
}

void StoreCalendar(League& league, const CalendarPlan& plan) {
    ClearCalendar(league);
    // Calendar slots are numbered from 1.
    int slot = 1;
    for (const TMatch& fixture : plan.fixtures) {
        if (slot > MaxMatches) break;
        league.Calendar[slot++] = fixture;
    }
}

// For 22 and 132 this gives "22 тура, 132 матча".
QString PlanSummary(int rounds, int fixtures) {
    return QStringLiteral("%1 %2, %3 %4")
        .arg(rounds)
        .arg(RussianPlural(rounds, QStringLiteral("тур"), QStringLiteral("тура"),
                           QStringLiteral("туров")))
        .arg(fixtures)
        .arg(RussianPlural(fixtures, QStringLiteral("матч"), QStringLiteral("матча"),
                           QStringLiteral("матчей")));
}

// --- The calendar's limits ------------------------------------------------------

namespace {

// The last excluded day of a range that holds the day, or nothing.
std::optional<double> ExcludedUntil(double day,
                                    const std::vector<std::pair<QDate, QDate>>& excluded) {
    // Only the day is compared, and both ends of a range belong to it. When ranges overlap, the
    // first in the list answers; RoundDates asks again after moving.
    const QDate date = FromDateValue(day).date();
    for (const auto& [first, last] : excluded)
        if (date >= first && date <= last) return ToDateValue(QDateTime(last, QTime(0, 0)));
    return std::nullopt;
}

}  // namespace

ExcludedDates ParseExcludedDates(const QString& text) {
    // Checks only the shape: one day, or two joined by a hyphen or a dash. 31.02.2024 matches it,
    // but becomes an invalid date and is refused below.
    static const QRegularExpression line(
        QStringLiteral("^\\s*(\\d{1,2}\\.\\d{1,2}\\.\\d{4})\\s*(?:[-–—]\\s*(\\d{1,2}\\.\\d{1,2}\\."
                       "\\d{4})\\s*)?$"));
    ExcludedDates parsed;
    const QStringList lines = QString(text).replace(u'\r', u'\n').split(u'\n');
    int number = 0;
    for (const QString& entry : lines) {
        // Blank lines are counted before they are skipped, so the number in a refusal includes
        // them.
        ++number;
        if (entry.trimmed().isEmpty()) continue;
        const QRegularExpressionMatch match = line.match(entry);
        const QDate first = match.hasMatch()
                                ? QDate::fromString(match.captured(1), QStringLiteral("d.M.yyyy"))
                                : QDate();
        // A single day becomes a range that ends where it starts.
        const QDate last = match.hasMatch() && match.hasCaptured(2)
                               ? QDate::fromString(match.captured(2), QStringLiteral("d.M.yyyy"))
                               : first;
        const QString where = QStringLiteral("Дни без туров, строка %1: ").arg(number) +
                              QuotedValue(entry.trimmed()) + u'\r';
        if (!first.isValid() || !last.isValid()) {
            parsed.refusal = where + QStringLiteral(
                                         "Напишите день как дд.мм.гггг или дни как "
                                         "дд.мм.гггг-дд.мм.гггг");
            break;
        }
        if (last < first) {
            parsed.refusal = where + QStringLiteral("Последний день раньше первого");
            break;
        }
        parsed.ranges.emplace_back(first, last);
    }
    // One bad line rejects the whole text, so a caller never gets half of the ranges.
    if (!parsed.refusal.isEmpty()) parsed.ranges.clear();
    return parsed;
}

std::vector<double> RoundDates(double startDay, int daysBetween, int rounds,
                               const std::vector<std::pair<QDate, QDate>>& excluded) {
    std::vector<double> dates;
    dates.reserve(static_cast<size_t>(std::max(rounds, 0)));
    const double last = LastFileDay();
    // Moving past a range needs a step of at least one day, or the division would be by zero. The
    // plain interval is still used between rounds, so 0 puts them on the same day.
    const int step = std::max(daysBetween, 1);
    double day = std::trunc(startDay);
    for (int k = 0; k < rounds; ++k) {
        if (k > 0) day += daysBetween;
        // Past each range that holds the day in whole steps of the rhythm.
        while (day <= last) {
            const std::optional<double> until = ExcludedUntil(day, excluded);
            if (!until) break;
            // The smallest number of whole steps that leads past the range. From day 100 with a
            // step of 7 and a range ending on day 110, it is floor(10 / 7) + 1 = 2 steps, to day
            // 114. The loop then checks whether another range holds the new day.
            day += (std::floor((*until - day) / step) + 1) * step;
        }
        dates.push_back(day);
    }
    return dates;
}

// Finds places that are never at home in the same round, so that two teams can share a ground.
// With 4 teams, place 0 is at home in rounds 0, 2 and 4 and place 3 in rounds 1, 3 and 5; the
// result is (0, 3) and (1, 2).
std::vector<std::pair<int, int>> ComplementaryPlaces(int teamCount) {
    // Each place's home rounds over both circles (the second swaps home and
    // away, so one circle alone gives the same pairs).
    std::vector<int> places(static_cast<size_t>(std::max(teamCount, 0)));
    for (int p = 0; p < teamCount; ++p) places[static_cast<size_t>(p)] = p;
    std::vector<std::vector<bool>> home(places.size());
    const int rounds = 2 * RoundsPerCircle(teamCount);
    for (auto& row : home) row.assign(static_cast<size_t>(rounds), false);
    // The places stand in for team numbers and the rounds start at 0, so both can serve as
    // indexes. The dates are not used.
    for (const PlannedFixture& f : RoundRobin(places, 2, 0, 0, 0))
        home[static_cast<size_t>(f.home)][static_cast<size_t>(f.round)] = true;
    const auto complementary = [&home, rounds](int a, int b) {
        for (int r = 0; r < rounds; ++r)
            if (home[static_cast<size_t>(a)][static_cast<size_t>(r)] &&
                home[static_cast<size_t>(b)][static_cast<size_t>(r)])
                return false;
        return true;
    };
    std::vector<std::pair<int, int>> pairs;
    std::vector<bool> used(places.size(), false);
    for (int a = 0; a < teamCount; ++a) {
        if (used[static_cast<size_t>(a)]) continue;
        // Each place takes the lowest free partner that suits it, and a place belongs to one pair
        // at most.
        for (int b = a + 1; b < teamCount; ++b) {
            if (used[static_cast<size_t>(b)] || !complementary(a, b)) continue;
            used[static_cast<size_t>(a)] = used[static_cast<size_t>(b)] = true;
            pairs.emplace_back(a, b);
            break;
        }
    }
    return pairs;
}

QString CheckGroundPairs(const League& league, const std::vector<std::pair<int, int>>& pairs) {
    // The calendar is made of the named teams only.
    const auto takesPart = [&league](int k) {
        // The same condition by which PlanCalendar chooses its teams. They must stay alike, or the
        // limit below would be worked out for a different number of teams.
        return TeamInUse(league, k) && !league.Teams[k].name.isEmpty();
    };
    int teams = 0;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (takesPart(k)) ++teams;
    std::vector<int> seen;
    for (const auto& [a, b] : pairs) {
        for (const int k : {a, b})
            if (!takesPart(k))
                return QStringLiteral("В паре с общим стадионом команда %1, которой нет в лиге")
                    .arg(k);
        // Tested before the search for repeats, which would otherwise report a team paired with
        // itself as standing in two pairs.
        if (a == b)
            return QStringLiteral("Команда «%1» в паре с общим стадионом сама с собой")
                .arg(league.Teams[a].name);
        for (const int k : {a, b}) {
            if (std::find(seen.begin(), seen.end(), k) != seen.end())
                return QStringLiteral(
                           "Команда «%1» указана в двух парах с общим стадионом\r"
                           "У команды может быть только один сосед по стадиону")
                    .arg(league.Teams[k].name);
            seen.push_back(k);
        }
    }
    // The number of complementary places depends only on how many teams there are, so it can be
    // checked before the draw.
    const int allowed = static_cast<int>(ComplementaryPlaces(teams).size());
    if (static_cast<int>(pairs.size()) > allowed)
        return QStringLiteral(
                   "Пар с общим стадионом %1, а при %2 %3 их может быть не больше %4\r"
                   "Удалите лишние пары")
            .arg(pairs.size())
            .arg(teams)
            .arg(RussianPlural(teams, QStringLiteral("команде"), QStringLiteral("командах"),
                               QStringLiteral("командах")))
            .arg(allowed);
    return {};
}

std::vector<int> PlaceGroundPairs(const std::vector<int>& drawn,
                                  const std::vector<std::pair<int, int>>& pairs) {
    const int n = static_cast<int>(drawn.size());
    const std::vector<std::pair<int, int>> places = ComplementaryPlaces(n);
    // 0 marks a place still free, which works because team numbers start at 1.
    std::vector<int> order(drawn.size(), 0);
    std::vector<int> paired;
    // Pair i gets the i-th pair of complementary places, whatever the draw gave its teams.
    for (size_t i = 0; i < pairs.size() && i < places.size(); ++i) {
        order[static_cast<size_t>(places[i].first)] = pairs[i].first;
        order[static_cast<size_t>(places[i].second)] = pairs[i].second;
        paired.push_back(pairs[i].first);
        paired.push_back(pairs[i].second);
    }
    auto next = drawn.begin();
    for (int& team : order) {
        if (team != 0) continue;
        // The other teams fill the free places in drawn order. With 4, 2, 3, 1 drawn and the pair
        // (2, 1), places 0 and 3 go to 2 and 1, and the order becomes 2, 4, 3, 1.
        while (next != drawn.end() &&
               std::find(paired.begin(), paired.end(), *next) != paired.end())
            ++next;
        if (next != drawn.end()) team = *next++;
    }
    return order;
}

}  // namespace tabloved
