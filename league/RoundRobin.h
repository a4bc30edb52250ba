// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "league/League.h"

namespace tabloved {

// A round-robin calendar made by the circle method (Berger tables): each
// pair meets once per circle, no team plays twice in a round, home and away
// alternate as far as a single round robin allows. The second circle plays
// the first circle's rounds again in the same order, home and away swapped.

// Rounds of one circle: n - 1 for an even number of teams, n for an odd one
// (one team rests each round). 0 for fewer than two teams.
int RoundsPerCircle(int teamCount);

// The team numbers in the order they are drawn, shuffled by `seed` when one
// is given (the same seed always gives the same order).
std::vector<int> DrawOrder(std::vector<int> teams, std::optional<uint32_t> seed);

// The fixtures of the calendar for `teams` (team numbers, in the order they
// are drawn), `circles` (1 or 2) circles. Round k (from 0) is numbered
// firstRound + k, kept as an int so a caller can see it pass 255, and dated
// startDay + k x daysBetween at 00:00 (startDay is taken as a whole day).
// Fixtures come in round order.
struct PlannedFixture {
    int round = 0;
    int home = 0;
    int away = 0;
    double date = 0;

    bool operator==(const PlannedFixture&) const = default;
};
std::vector<PlannedFixture> RoundRobin(const std::vector<int>& teams, int circles, int firstRound,
                                       double startDay, int daysBetween);

// What the user chose for a calendar of the league's teams.
struct CalendarOptions {
    int circles = 2;
    int firstRound = 1;
    double startDay = 0;
    int daysBetween = 7;
    bool skipPlayed = true;
    std::optional<uint32_t> seed;  // no seed: the teams in slot order
    // Days on which no round is set (see RoundDates).
    std::vector<std::pair<QDate, QDate>> excludedDates;
    // Pairs of team numbers sharing a ground (see PlaceGroundPairs).
    std::vector<std::pair<int, int>> groundPairs;
};

// The options a calendar starts from. Without results: round 1 from
// `today`. With results, the calendar goes on from them: its first round is
// the one after the last played, and its first date is one step of
// `daysBetween` after the day of the last result (at least the day after).
CalendarOptions DefaultCalendarOptions(const League& league, double today);

// The calendar the options make for the league's named teams (a team without
// a name takes no part): its fixtures ready to store from slot 1, the number
// of rounds that hold a fixture, or the reason it cannot be stored (refusal
// not empty, no fixtures). Leaving out the played pairs, the rest is packed
// (PackRounds) and dated from startDay on, as RoundDates dates rounds.
struct CalendarPlan {
    std::vector<TMatch> fixtures;
    int rounds = 0;
    QString refusal;
};
CalendarPlan PlanCalendar(const League& league, const CalendarOptions& options);

// The fixtures left of a schedule once the played pairs are taken out (in
// the schedule's order), put into as few rounds as the program finds from
// firstRound on: no team twice in a round, counting the results already in
// it, and never both teams of a ground pair at home. The schedule's own
// rounds, those left empty passed over, stay unless a packing needs fewer.
// A packing fills the rounds one after another, the fixtures of the teams
// with the most still to play first, then moves the last round's fixtures
// into earlier rounds where it can; it is tried in the schedule's order and
// a few fixed others until it needs no more rounds than the most fixtures a
// team has left (or, with an odd number of teams, the fixtures over half the
// teams). A round where every team left already has a result stays empty.
// The fixtures come back in round order, each round's in the schedule's
// order, dated 0; the same fixtures always give the same rounds.
std::vector<PlannedFixture> PackRounds(const std::vector<PlannedFixture>& fixtures, int firstRound,
                                       const MatchSlots& results,
                                       const std::vector<std::pair<int, int>>& groundPairs);

// Replaces the calendar with the plan's fixtures, from slot 1. The file name
// the calendar was last saved under is kept.
void StoreCalendar(League& league, const CalendarPlan& plan);

// "19 туров, 190 матчей", the Russian plural forms chosen by the numbers.
QString PlanSummary(int rounds, int fixtures);

// --- The calendar's limits: days without a round, clubs sharing a ground ----

// Days or ranges of days, one a line: "dd.MM.yyyy" or "dd.MM.yyyy-dd.MM.yyyy"
// (spaces around the dash allowed, empty lines skipped). The ranges in the
// order given, each first <= last; or the refusal naming the first bad line.
struct ExcludedDates {
    std::vector<std::pair<QDate, QDate>> ranges;
    QString refusal;
};
ExcludedDates ParseExcludedDates(const QString& text);

// The date of each of `rounds` rounds: the first on startDay, each next one
// daysBetween days after the one before; a round whose day is excluded takes
// the next day on that rhythm (one day later when the rhythm is 0) that is
// free, and every later round moves with it. Whole days at 00:00; the search
// stops past 31.12.9999, leaving the date there for the caller to refuse.
std::vector<double> RoundDates(double startDay, int daysBetween, int rounds,
                               const std::vector<std::pair<QDate, QDate>>& excluded);

// The circle method's places (0 ... teamCount - 1) paired so that in no round
// do both places of a pair play at home: their home and away patterns are
// complementary. The schedule has the fewest breaks, which leaves teamCount / 2
// such pairs over one circle or two.
std::vector<std::pair<int, int>> ComplementaryPlaces(int teamCount);

// Why the ground pairs cannot all be met, or an empty text: a team paired with
// itself, a team that takes no part in the calendar (not in the league, or
// without a name), a team in two pairs, more pairs than half the teams.
QString CheckGroundPairs(const League& league, const std::vector<std::pair<int, int>>& pairs);

// The drawn order of the teams with each ground pair moved onto a pair of
// complementary places, the other teams keeping their drawn order on the
// places left. The pairs must pass CheckGroundPairs.
std::vector<int> PlaceGroundPairs(const std::vector<int>& drawn,
                                  const std::vector<std::pair<int, int>>& pairs);

}  // namespace tabloved
