// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/RoundRobin.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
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
    const std::vector<PlannedFixture> all =
        RoundRobin(order, circles, options.firstRound, options.startDay, options.daysBetween);
    // Rounds that fall on excluded days move on, and every later round with them.
    const std::vector<double> dates = RoundDates(
        options.startDay, options.daysBetween,
        circles * RoundsPerCircle(static_cast<int>(order.size())), options.excludedDates);

    int lastRound = 0;
    double lastDate = 0;
    for (const PlannedFixture& f : all) {
        if (options.skipPlayed && HasPair(league.Results, f.home, f.away)) continue;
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

void StoreCalendar(League& league, const CalendarPlan& plan) {
    ClearCalendar(league);
    int slot = 1;
    for (const TMatch& fixture : plan.fixtures) {
        if (slot > MaxMatches) break;
        league.Calendar[slot++] = fixture;
    }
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

// --- The calendar's limits ------------------------------------------------------

namespace {

// The last excluded day of a range that holds the day, or nothing.
std::optional<double> ExcludedUntil(double day,
                                    const std::vector<std::pair<QDate, QDate>>& excluded) {
    const QDate date = FromDateValue(day).date();
    for (const auto& [first, last] : excluded)
        if (date >= first && date <= last) return ToDateValue(QDateTime(last, QTime(0, 0)));
    return std::nullopt;
}

}  // namespace

ExcludedDates ParseExcludedDates(const QString& text) {
    static const QRegularExpression line(
        QStringLiteral("^\\s*(\\d{1,2}\\.\\d{1,2}\\.\\d{4})\\s*(?:[-–—]\\s*(\\d{1,2}\\.\\d{1,2}\\."
                       "\\d{4})\\s*)?$"));
    ExcludedDates parsed;
    const QStringList lines = QString(text).replace(u'\r', u'\n').split(u'\n');
    int number = 0;
    for (const QString& entry : lines) {
        ++number;
        if (entry.trimmed().isEmpty()) continue;
        const QRegularExpressionMatch match = line.match(entry);
        const QDate first = match.hasMatch()
                                ? QDate::fromString(match.captured(1), QStringLiteral("d.M.yyyy"))
                                : QDate();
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
    if (!parsed.refusal.isEmpty()) parsed.ranges.clear();
    return parsed;
}

std::vector<double> RoundDates(double startDay, int daysBetween, int rounds,
                               const std::vector<std::pair<QDate, QDate>>& excluded) {
    std::vector<double> dates;
    dates.reserve(static_cast<size_t>(std::max(rounds, 0)));
    const double last = LastFileDay();
    const int step = std::max(daysBetween, 1);
    double day = std::trunc(startDay);
    for (int k = 0; k < rounds; ++k) {
        if (k > 0) day += daysBetween;
        // Past each range that holds the day in whole steps of the rhythm.
        while (day <= last) {
            const std::optional<double> until = ExcludedUntil(day, excluded);
            if (!until) break;
            day += (std::floor((*until - day) / step) + 1) * step;
        }
        dates.push_back(day);
    }
    return dates;
}

std::vector<std::pair<int, int>> ComplementaryPlaces(int teamCount) {
    // Each place's home rounds over both circles (the second swaps home and
    // away, so one circle alone gives the same pairs).
    std::vector<int> places(static_cast<size_t>(std::max(teamCount, 0)));
    for (int p = 0; p < teamCount; ++p) places[static_cast<size_t>(p)] = p;
    std::vector<std::vector<bool>> home(places.size());
    const int rounds = 2 * RoundsPerCircle(teamCount);
    for (auto& row : home) row.assign(static_cast<size_t>(rounds), false);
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
    std::vector<int> order(drawn.size(), 0);
    std::vector<int> paired;
    for (size_t i = 0; i < pairs.size() && i < places.size(); ++i) {
        order[static_cast<size_t>(places[i].first)] = pairs[i].first;
        order[static_cast<size_t>(places[i].second)] = pairs[i].second;
        paired.push_back(pairs[i].first);
        paired.push_back(pairs[i].second);
    }
    auto next = drawn.begin();
    for (int& team : order) {
        if (team != 0) continue;
        while (next != drawn.end() &&
               std::find(paired.begin(), paired.end(), *next) != paired.end())
            ++next;
        if (next != drawn.end()) team = *next++;
    }
    return order;
}

}  // namespace tabloved
