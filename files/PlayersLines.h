// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

#include "files/MatchLine.h"
#include "league/League.h"
#include "league/Players.h"

namespace tabloved {

// The league's players in the table file: "#" lines, which every reader of
// the table file has always skipped, written after every other line and
// only when the league keeps a player, so a league without players is
// written byte for byte as before.
//
//   #player,7,3,10,Иванов Иван,     player 7 (his id) of team 3, shirt 10
//                                   (empty: no number); his name is written
//                                   here once, every other line names him by
//                                   his id
//   #event,12,7,goal,67,            in result line 12 (the twelfth "!" line)
//                                   player 7 scored in the 67th minute (empty:
//                                   not known); the kinds are goal, penalty,
//                                   own-goal (entered under the player who put
//                                   it into his own net), yellow, red
//   #ban,7,2,08.04.2007,reason,     player 7 banned by hand for his team's
//                                   next 2 results after that day; the reason
//                                   is the rest of the line
//
// A known line that is not sound refuses the file, naming the line: a
// result line the file does not have, a player who plays for neither side of
// that result, an unknown id, an id twice, a team outside the league, two
// players of one team under one name, a number, a minute or a kind outside
// its field.

// The word of an event's kind in the file, and the kind of a word.
QString EventKindKey(EventKind kind);
std::optional<EventKind> EventKindFromKey(QStringView key);

// Appends the players' lines (each ended by CR LF), encoded in the code
// page, to the bytes of the file's other lines: nothing when the league
// keeps no player. The results are numbered by their place among the "!"
// lines, as written. Only what the reader takes back is written: a player of
// a team not in use, and an event or a ban of a player not written or of a
// result not in use, stay out (no command leaves such a one).
void AppendPlayersBytes(QByteArray& bytes, const League& league);

// Reads the players' lines of one table file.
class PlayersLinesReader {
public:
    // `results` are the file's result lines, as read so far: an event of a
    // result line already read, by a player already read, is checked at
    // once; any other once every line is read (finish).
    explicit PlayersLinesReader(const std::vector<MatchLine>& results) : results_(results) {}

    // True when `body` (the line without its "#") is a player's, an event's
    // or a ban's line, which is then read; throws LeagueError naming the line
    // when it is not sound.
    bool read(QStringView body, int number);
    // The fast path of ForEachLine (files/TextLines.h), for the table file's
    // speed target: a player's or an event's line at `at` (its "#") exactly
    // as AppendPlayersBytes writes it is read whole, and where the next line
    // begins returned; any other line, or one with a field out of range, is
    // left to read() (nullptr), which takes it the same or names its fault.
    const char16_t* readWritten(const char16_t* at, const char16_t* end, int number);
    // Once every line is read: throws when a line names a team, a player or
    // a result line the file does not have, or a player outside his event's
    // result. `results` are the result lines in order, their teams checked.
    void finish(int teamCount, const std::vector<MatchLine>& results) const;
    // The players read, each event naming its result line (the slot it is
    // stored in).
    const Players& players() const { return players_; }
    Players take() { return std::move(players_); }

private:
    void readPlayer(QStringView body, int number);
    void readEvent(QStringView body, int number);
    void readBan(QStringView body, int number);
    // Notes a player read (refused when his id was given before), and an
    // event read, to be checked at the end when it cannot be now.
    void addPlayer(Player&& player, int number);
    void addEvent(const MatchEvent& event, int number);

    const std::vector<MatchLine>& results_;
    std::vector<uint8_t> teamOf_;  // each player's team by id, 0: none

    Players players_;
    std::vector<int> playerLines_;
    std::vector<std::pair<size_t, int>> deferred_;  // (event, line) checked at the end
    std::vector<int> banLines_;
};

}  // namespace tabloved
