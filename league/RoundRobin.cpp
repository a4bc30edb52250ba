#include "league/RoundRobin.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "league/DateValue.h"

namespace tabloved {

namespace {

// The last day the date pickers and the files can hold.
double LastDay() {
    return ToDateValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
}

// A number in 0 ... bound - 1 from the generator, without the bias of a plain
// modulo; written out so that a seed gives the same draw with every library.
uint32_t Below(std::mt19937& generator, uint32_t bound) {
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
    const int turning = places - 1;
    const int fixed = places - 1;
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(static_cast<size_t>(places / 2));
    if (r % 2 == 0)
        pairs.emplace_back(r, fixed);
    else
        pairs.emplace_back(fixed, r);
    for (int k = 1; k < places / 2; ++k) {
        const int a = (r + k) % turning;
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
    if (teamCount < 2) return 0;
    return teamCount % 2 == 0 ? teamCount - 1 : teamCount;
}

std::vector<int> DrawOrder(std::vector<int> teams, std::optional<uint32_t> seed) {
    if (!seed) return teams;
    std::mt19937 generator(*seed);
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
    fixtures.reserve(static_cast<size_t>(circles * perCircle * (n / 2)));
    for (int circle = 0; circle < circles; ++circle) {
        for (int r = 0; r < perCircle; ++r) {
            const int k = circle * perCircle + r;
            const double date = day + static_cast<double>(k) * daysBetween;
            for (auto [home, away] : CirclePairs(places, r)) {
                if (home >= n || away >= n) continue;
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
        lastRound = played ? std::max(lastRound, int(result.tur)) : result.tur;
        lastDay = played ? std::max(lastDay, std::trunc(result.date)) : std::trunc(result.date);
        played = true;
    }
    if (!played) return options;
    options.firstRound = std::clamp(lastRound + 1, 1, 255);
    options.startDay = std::min(lastDay + std::max(1, options.daysBetween), LastDay());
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
    const int circles = options.circles == 1 ? 1 : 2;
    const std::vector<PlannedFixture> all =
        RoundRobin(DrawOrder(std::move(teams), options.seed), circles, options.firstRound,
                   options.startDay, options.daysBetween);

    int lastRound = 0;
    double lastDate = 0;
    for (const PlannedFixture& f : all) {
        if (options.skipPlayed && HasPair(league.Results, f.home, f.away)) continue;
        TMatch match;
        match.dom = static_cast<uint8_t>(f.home);
        match.gos = static_cast<uint8_t>(f.away);
        match.date = f.date;
        match.tur = static_cast<uint8_t>(f.round);
        // Fixtures come in round order: a new round starts with a new number.
        if (plan.fixtures.empty() || f.round != lastRound) ++plan.rounds;
        plan.fixtures.push_back(match);
        lastRound = f.round;
        lastDate = f.date;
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
    } else if (lastDate > LastDay()) {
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

void StoreCalendar(League& league, const CalendarPlan& plan) {
    ClearCalendar(league);
    int slot = 1;
    for (const TMatch& fixture : plan.fixtures) {
        if (slot > MaxMatches) break;
        league.Calendar[slot++] = fixture;
    }
}

QString RussianPlural(int n, const QString& one, const QString& few, const QString& many) {
    const int lastTwo = std::abs(n) % 100;
    const int last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

QString PlanSummary(int rounds, int fixtures) {
    return QStringLiteral("%1 %2, %3 %4")
        .arg(rounds)
        .arg(RussianPlural(rounds, QStringLiteral("тур"), QStringLiteral("тура"),
                           QStringLiteral("туров")))
        .arg(fixtures)
        .arg(RussianPlural(fixtures, QStringLiteral("матч"), QStringLiteral("матча"),
                           QStringLiteral("матчей")));
}

}  // namespace tabloved
