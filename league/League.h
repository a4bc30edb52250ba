// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "league/Regulations.h"

namespace tabloved {

// The one league held in memory: teams, played results, planned fixtures,
// the file names last used and the standings filter. Slots are numbered
// from 1; the number 0 means "no team" or "free slot" and never indexes.

constexpr int MaxTeams = 32;
constexpr int MaxMatches = 736;
constexpr int MaxTextLength = 50;

struct TTeam {
    QString name;
    uint8_t place = 0;  // 0 = slot not in use
    uint8_t games = 0;
    uint8_t win = 0;
    uint8_t dr = 0;
    uint8_t lost = 0;
    uint8_t base_win = 0;
    uint8_t base_dr = 0;
    uint8_t base_lost = 0;
    uint16_t points = 0;
    uint16_t winball = 0;
    uint16_t lostball = 0;
    uint16_t base_winball = 0;
    uint16_t base_lostball = 0;
    QString city;
    QString country;
    // Computed with the standings, like points: the technical losses among
    // the losses (they earn no points) and the points deducted under the
    // filter (the table shows points - deducted).
    uint8_t techLost = 0;
    int16_t deducted = 0;
    // Computed with the standings too: the fair-play points of the team's
    // cards under the filter (the criterion «Честная игра»; 0 with no players).
    uint16_t fairPlay = 0;

    bool operator==(const TTeam&) const = default;
};

struct TMatch {
    uint8_t dom = 0;  // 0 = slot free
    uint8_t gos = 0;
    uint8_t goals_dom = 0;
    uint8_t goals_gos = 0;
    double date = 0;  // days since 30.12.1899, fraction = time of day
    uint8_t tur = 0;
    // A result only: a technical result counts as its mark says, whatever
    // the score (which the file keeps as TechScore).
    TechMark tech = TechMark::None;

    bool operator==(const TMatch&) const = default;
};

// A fixed array numbered 1 ... N.
template <typename T, int N>
class Slots {
public:
    static constexpr int size() { return N; }
    T& operator[](int k) { return items_.at(static_cast<size_t>(k - 1)); }
    const T& operator[](int k) const { return items_.at(static_cast<size_t>(k - 1)); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const Slots&) const = default;

private:
    std::array<T, N> items_{};
};

using TeamSlots = Slots<TTeam, MaxTeams>;
using MatchSlots = Slots<TMatch, MaxMatches>;

// Which results the standings count: those dated strictly before
// FilterDate, or those of rounds up to MaxTur. The values are the design's
// (1, 2); any other counts no result.
enum class FilterBy : uint8_t { Date = 1, Round = 2 };

struct League {
    TeamSlots Teams;
    MatchSlots Results;
    MatchSlots Calendar;
    uint16_t TeamCount = 2;
    uint16_t TeamsAdded = 0;
    QString LigaName;
    QString TableFile;
    QString CalendarFile;
    // The calendar file held lines other than fixtures when it was read (a
    // table opened as a calendar): saving the calendar must not write over it.
    bool CalendarFileHoldsMore = false;
    QString ReportFile;
    FilterBy FilterMode = FilterBy::Round;
    double FilterDate = 0;
    uint8_t MaxTur = 99;
    // The league's regulations and deductions, kept in the table file.
    Regulations Rules;
    std::vector<Deduction> Deductions;
    // The squads, the results' goals and cards, the bans set by hand.
    Players People;
};

// Empties teams 1 ... TeamCount (the count in force before a new league is set).
void ClearTeams(League& league);
// Frees every slot; dates are left as they were.
void ClearResults(League& league);
void ClearCalendar(League& league);

// The lowest free slot from `from` on, or 0 when every one of them is in use.
int FirstFreeSlot(const MatchSlots& matches, int from = 1);
// Number of matches in use (they are always 1 ... n).
int UsedSlots(const MatchSlots& matches);
// True when some slot in use holds this ordered pair.
bool HasPair(const MatchSlots& matches, int dom, int gos);

// A team slot is in use when it has a place.
inline bool InUse(const TTeam& team) {
    return team.place != 0;
}
// A match slot is in use when it has a home team.
inline bool InUse(const TMatch& match) {
    return match.dom != 0;
}
// The last slot that belongs to the league: TeamCount, never past the array.
inline int LastTeam(const League& league) {
    return league.TeamCount < MaxTeams ? league.TeamCount : MaxTeams;
}
// True when k is a team of the league that is in use.
inline bool TeamInUse(const League& league, int k) {
    return k >= 1 && k <= LastTeam(league) && InUse(league.Teams[k]);
}
// A league is complete when its last slot holds an entered team.
bool LeagueComplete(const League& league);
// True when there is a league: one created (it has a name) or one read from
// a table file, which may have no name line and so no name, but has teams.
bool LeagueExists(const League& league);

// A result as the messages name it: its score («2 - 1»), or a walkover's mark
// («+:−»), never the score the mark is stored with.
QString ScoreOrMark(const TMatch& match);

// True when the two hold the same league as its table file would: the name,
// the number of teams, each team's texts and base statistics, the results
// (their technical marks too), the regulations and the deductions.
// The computed statistics and places (they follow the filter) are left out.
bool SameTable(const League& a, const League& b);
// True when the two hold the same fixtures.
bool SameCalendar(const League& a, const League& b);
// True when a window holding the one would show and save what one holding
// the other does: the same table and fixtures, the same calendar file, and
// the fixture entry on in both or in neither (what an undo step and the
// recovery pair compare).
bool SameWork(const League& a, bool aCalendarOn, const League& b, bool bCalendarOn);

// Texts stored into a team are cut to their first 50 characters.
inline QString CutText(const QString& text) {
    return text.left(MaxTextLength);
}

}  // namespace tabloved
