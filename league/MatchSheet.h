// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "league/League.h"
#include "league/Players.h"

namespace tabloved {

// The match sheet of one result: the quick line a secretary writes for a
// side, the players its names are matched to, the goals checked against the
// score, and the result's events replaced as one change.

// One event of a quick line, its player still a name.
struct SheetEntry {
    uint8_t minute = 0;  // 1 … 130, 0 = not written
    QString name;        // as written, its blanks collapsed
    EventKind kind = EventKind::Goal;
    // «2ЖК»: a yellow card that is the player's second in the match.
    bool secondYellow = false;

    bool operator==(const SheetEntry&) const = default;
};

// A side's quick line read: its events in the order written, or the fault
// that names the piece it could not read (then no entry).
struct SheetLine {
    std::vector<SheetEntry> entries;
    QString fault;
};

// Reads «12 Иванов, 67 Петров (пен.), 80 Сидоров (авт.), ЖК 30 Кузнецов,
// КК 88 Орлов». Pieces are parted by commas or semicolons; in a piece a card
// («ЖК», «КК», «2ЖК») and the minute («12», «12'», «45+2», «12 мин.») come
// before the name in either order, a goal's mark («пен.», «п», «авт.», or any
// mark in parentheses) after it. A blank line has no events.
SheetLine ReadSheetLine(const QString& line);

// The events of a quick line's entries, entry i's player being players[i],
// for result slot k. A «2ЖК» of a player with no yellow card before it in
// the line brings his first one too, its minute unknown; a player's second
// yellow card (written «2ЖК» or «ЖК» twice) brings the red card that follows
// it, in its minute, unless the line writes his red itself.
std::vector<MatchEvent> EntriesToEvents(const std::vector<SheetEntry>& entries,
                                        const std::vector<uint16_t>& players, int k);

// Why a written name cannot be a player's («нет имени игрока», «знак «/» в
// имени игрока», …: no letter, not a letter first, a digit or a sign other
// than a blank, «-», «.» and «'», more than 50 characters); empty when it can.
QString SheetNameFault(const QString& name);

// The same events written back as a quick line reads them.
QString SheetLineText(const std::vector<SheetEntry>& entries);

// A name as names are compared for a likeness: its blanks collapsed, in
// lower case, «ё» read as «е».
QString FoldedPlayerName(const QString& name);

// How a written name was found in a side's squad.
enum class NameFound : uint8_t { Exact, Likely, None };
struct NameMatch {
    NameFound found = NameFound::None;
    // Exact: the one player; Likely: the players to offer, the likeliest
    // first (equal but for «ё»/«е» and case, then one letter away, then a
    // name that is one word of the player's full name).
    std::vector<uint16_t> players;
};
NameMatch MatchPlayerName(const Players& people, int team, const QString& name);

// True when one letter added, removed or changed turns a into b.
bool OneLetterApart(const QString& a, const QString& b);

// A new player of the team's squad, with the next id and no number; returns
// his id.
uint16_t AddSheetPlayer(Players& people, int team, const QString& name);

// The events of result slot k, in the order entered.
std::vector<MatchEvent> EventsOfResult(const Players& people, int k);

// The goals of one side: its players' goals and penalties and the other
// side's own goals.
int SideGoals(const Players& people, const TMatch& match, bool home,
              const std::vector<MatchEvent>& events);

// «Голы хозяев: 2 из 3» for each side whose goals do not add up to its
// score, on lines of their own; empty when both do, and for a technical
// result, whose score no goal made.
QString GoalsCountNote(const Players& people, const TMatch& match,
                       const std::vector<MatchEvent>& events);

// True when events[i] is a yellow card of a player who had one earlier in
// the same match.
bool IsSecondYellow(const std::vector<MatchEvent>& events, size_t i);
// When the last of the events is a player's second yellow card in the match
// and he has no red card in it, adds the red that follows it (its minute):
// a sheet never holds a second yellow without its red. True when added.
bool AddSecondYellowRed(std::vector<MatchEvent>& events);

// The kind's word as the sheet lists it («гол», «пенальти», «автогол»,
// «жёлтая карточка», «красная карточка»).
QString EventKindText(EventKind kind);

// Why these events cannot be result slot k's (a minute out of 1 … 130, a
// player of neither side, a slot not in use); empty when they can.
QString CheckResultEvents(const League& league, int k, const std::vector<MatchEvent>& events);

// Replaces result slot k's events with these (their result set to k), where
// the first of the old ones stood; true when anything changed.
bool ReplaceResultEvents(Players& people, int k, std::vector<MatchEvent> events);

}  // namespace tabloved
