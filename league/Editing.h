// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The checks and state changes of the editing commands. A Check... function
// returns the warning text to show, or an empty text when the input passes;
// conversion errors are thrown as LeagueError. Nothing changes on a failed
// check.

// --- Creating a league and entering teams ------------------------------------

// Number of teams and league name, checked in order (digits, too many, too
// few, empty name). A count too large for 32 bits throws before any change.
QString CheckNewLeague(const QString& kolvo, const QString& liga);
// Replaces the league: ClearTeams, ClearResults, TableFile emptied,
// TeamsAdded 0, LigaName and TeamCount set, the default regulations and no
// deductions. The calendar is left alone.
void CreateLeague(League& league, const QString& liga, int teamCount);

// The texts and numbers typed for a team, as they stand in the edits.
struct TeamInput {
    QString name, city, country;
    QString win, dr, lost, winball, lostball;
};

// The warning when a name, city or country holds a comma, else empty.
QString CheckTeamTexts(const QString& name, const QString& city, const QString& country);
// Comma check, then the five digit checks in order; a number too large for
// 32 bits throws before anything changes.
QString CheckNewTeam(const TeamInput& input);
// Stores the next team (number TeamsAdded + 1, place = number) with its base
// and computed statistics; returns its number.
int AddTeam(League& league, const TeamInput& input);
// After the last team: FinishTeamStats for every team, then SortPlaces.
void FinishNewLeague(League& league);

// --- Results and fixtures ------------------------------------------------------

// home/away are selector positions; -1 (no selection) counts as 0.
struct ResultInput {
    int home = 0, away = 0;
    QString tur, goalsDom, goalsGos;
    double date = 0;
    // A technical result is stored with the score it counts as; the goals
    // typed are then not looked at.
    TechMark tech = TechMark::None;
};
// Same team, prompt entry, round (digits and not 0), goals (not for a
// technical result), pair already played.
QString CheckResult(const League& league, const ResultInput& input);
// Stores the result in the lowest free slot; returns the slot, 0 when full.
int AddResult(League& league, const ResultInput& input);

// Many results checked and added one after another, as an import takes its
// rows: CheckResult and AddResult on the league the batch holds, with the
// ordered pairs its results hold and its lowest free slot kept as results
// are added, so that no check goes through the slots again (the CSV
// import's speed target, bench/run.sh).
class ResultBatch {
public:
    explicit ResultBatch(League league);
    // CheckResult on the league as the results added so far leave it.
    QString Check(const ResultInput& input) const;
    // AddResult: the slot, 0 when the league is full.
    int Add(const ResultInput& input);
    const League& league() const { return league_; }

private:
    League league_;
    // played_[home][away]: the league holds a result of that ordered pair.
    std::array<std::array<bool, MaxTeams + 1>, MaxTeams + 1> played_{};
    int free_ = 0;  // the lowest free slot, 0 when there is none
};

struct FixtureInput {
    int home = 0, away = 0;
    QString tur;
    double date = 0;
};
// Prompt entry or same team, pair already in the calendar.
QString CheckFixture(const League& league, const FixtureInput& input);
// Converts the round (throws before anything is stored), stores the fixture in
// the lowest free slot; returns the slot, 0 when full.
int AddFixture(League& league, const FixtureInput& input);

// "home - away 2 - 1" with the stored goals; a technical result shows its
// mark instead ("home - away +:−").
QString ResultCaption(const League& league, const TMatch& match);
// The same with the goal texts as typed ("02 - 1").
QString ResultCaption(const League& league, const TMatch& match, const QString& goalsDom,
                      const QString& goalsGos);
// "home - away 3 тур".
QString FixtureCaption(const League& league, const TMatch& match);

// The team names captions are made with, by team number (0 empty): a list
// made from a copy of them reads as it did when it was filled, whatever is
// renamed later.
using CaptionNames = std::array<QString, MaxTeams + 1>;
CaptionNames NamesForCaptions(const League& league);
// ResultCaption and FixtureCaption with those names.
QString ResultCaption(const CaptionNames& names, const TMatch& match);
QString FixtureCaption(const CaptionNames& names, const TMatch& match);

// --- Corrections -----------------------------------------------------------------

// Stores team k's texts (cut to 50), then its five base numbers in order,
// each converted as it is stored: a failing field throws with the earlier
// fields kept.
void CorrectTeam(League& league, int k, const TeamInput& input);
// Stores result k's date, then goals_dom, goals_gos and tur in order, each
// converted as it is stored; a failing field throws with the earlier ones kept.
// With its goals stored the result takes the mark `tech` when they are the
// score that mark counts as, and is an ordinary result of them otherwise: a
// walkover given another score is a played match, and «−:−» with «Обычный»
// a played 0:0. Stopped at goals_gos, a walkover whose new home goals are not
// its mark's is a played match too (no mark beside another score).
void CorrectResult(League& league, int k, double date, const QString& goalsDom,
                   const QString& goalsGos, const QString& tur, TechMark tech);

// --- Changing and removing matches, moving a round -----------------------------

// True when k is a slot of the matches that is in use.
bool SlotInUse(const MatchSlots& matches, int k);
// Removes slot k: every later slot moves up by one and the last one in use is
// freed, so the slots in use stay 1 ... n without gaps. Nothing changes when
// slot k is not in use; returns whether it was.
bool RemoveMatch(MatchSlots& matches, int k);
// The question before a fixture or a result is removed.
QString RemoveQuestion(const QString& caption);
// Removes result k as RemoveMatch does, with its events (those of the later
// results move up with them). Returns whether slot k was in use.
bool RemoveResult(League& league, int k);
// The question before result k is removed: RemoveQuestion, naming how many
// events of its match sheet go with it when it has any.
QString RemoveResultQuestion(const League& league, int k, const QString& caption);
// The question before result k's teams become `dom` and `gos`, naming the
// events of players who play in it no longer; empty when there are none.
QString ResultTeamsQuestion(const League& league, int k, int dom, int gos);

// The checks of adding a fixture for fixture k changed to the input: prompt
// entry or same team, the pair already in the calendar in another slot.
QString CheckFixtureChange(const League& league, int k, const FixtureInput& input);
// Stores the input into fixture k; the round is converted first (a failing
// conversion throws with nothing changed).
void ChangeFixture(League& league, int k, const FixtureInput& input);

// The rounds of the calendar, ascending.
std::vector<int> CalendarRounds(const League& league);
// The day a round of the calendar is played: its earliest fixture's day.
double RoundDay(const League& league, int round);
// "В календаре нет матчей N тура" when the round has no fixture; a refusal
// naming the round when the move would set a fixture before 01.01.0001 or
// after 31.12.9999 (days no file can hold); else empty.
QString CheckRoundMove(const League& league, int round, double newDate, bool shiftLater);
// «Тур N будет раньше тура M (<date>). Перенести?» when newDate's day falls
// before the day of an earlier round M (of those, the one played first, the
// lowest number on a tie) and its date; else empty. Earlier rounds never
// move, so the question holds whether the later ones move or not.
QString RoundMoveOrderQuestion(const League& league, int round, double newDate);
// Every fixture of the round takes the day of newDate, keeping its time of
// day; with shiftLater every fixture of a later round moves by as many days
// as the round's day (its earliest fixture's) did. Results are never moved. Returns the number of
// fixtures moved.
int MoveRound(League& league, int round, double newDate, bool shiftLater);

}  // namespace tabloved
