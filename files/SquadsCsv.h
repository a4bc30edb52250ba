// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The teams' squads as CSV. Written as the other exports write
// (files/CsvExport.h): UTF-8 with a byte order mark, ";", CR LF, the columns
// «Команда;Игрок;Номер», one row per player, the teams in the league's order
// and each squad as the dialog lists it, an empty number for a player
// without one.
//
// Read as the results are read (files/CsvImport.h): any of their encodings
// and separators, a header naming the columns in any order and case (the
// export's names or Team, Player, Number; other columns ignored), the team
// matched by its name as the results import matches it. Each row gets the
// checks of adding the player by hand (CheckPlayer, league/Squads.h) against
// the squads and the rows before it; a name the files' code page cannot hold
// is refused. A row that names a player the team already has with the same
// number is left out, so a file read twice adds nothing twice. One faulty
// row refuses the whole file, each fault with its line's number.

struct CsvSquads {
    // The new players in the file's order (id 0, their team set); empty
    // when refused.
    std::vector<Player> players;
    // Rows naming a player the team already has, with his number.
    int known = 0;
    // The whole file refused before its lines are read.
    QString refusal;
    // One entry per faulty line, "Строка N: ..."; empty when the file passes.
    QStringList faults;
};

// Reads and checks; the league is only looked at. Throws LeagueError when
// the device cannot be read.
CsvSquads ReadSquadsCsv(const League& league, QIODevice& device);
CsvSquads ReadSquadsCsv(const League& league, const QString& path);
// Rows already in the squads: the question whether to import the others, or
// with none left, the message alone.
QString SquadsKnownMessage(int known, int others);

// Adds the players read, each with a new id.
void AddImportedPlayers(League& league, const std::vector<Player>& players);

// "Команда;Игрок;Номер", then one row per player.
QStringList SquadsCsvLines(const League& league);
void WriteSquadsCsv(const League& league, QIODevice& device);
// Replaces the file at path atomically.
void WriteSquadsCsv(const League& league, const QString& path);

}  // namespace tabloved
