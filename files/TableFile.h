// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include "files/FileGuard.h"
#include "files/TextLines.h"
#include "league/League.h"

namespace tabloved {

// The table file (.ftb): a league-name line ">", team lines "~" and result
// lines "!", Windows-1251, fields ended by commas, lines ended by CR LF;
// then the regulations' "#" lines (files/RulesLines.h) and the players'
// (files/PlayersLines.h), which older readers skip.

// The body of a team line: eight fields, each followed by ",".
QString TeamToLine(const TTeam& team);
// Parses a body into the stored fields of the team; a field is stored only
// when its closing comma is met. Looks at the first 255 characters.
// Conversion errors throw LeagueError; a number keeps its low 8 or 16 bits.
// (Result lines: files/MatchLine.h.)
void LineToTeam(QStringView body, TTeam& team);

// Writes the league to the device (every team in use, every result in use).
void SaveTable(const League& league, QIODevice& device);
// Writes the league to path atomically (the previous file stays intact on
// failure); then TableFile := path. Input/output errors throw LeagueError.
void SaveTable(League& league, const QString& path);

// Reads a whole table file and, only when every line is sound and it holds
// at least one team line, replaces the league's teams, results, TeamCount,
// regulations, deductions and players (the default ones and none when it has
// no "#" lines) and (when the
// file has one) LigaName. Team numbers of result lines are checked
// whole, before they are narrowed to 8 bits; a team line longer than
// LineToTeam reads is refused rather than read as a team without a name, and
// a number outside its field (a negative count, 300 wins, a round past 255)
// is refused naming the line and the field rather than wrapped.
// A refused or failing read throws LeagueError and changes nothing.
// A file an editor saved in UTF-8 is read as UTF-8 (ReadTextOrUtf8); the
// result says which, since the next save writes it in Windows-1251.
FileEncoding LoadTable(League& league, QIODevice& device);
// The same from path; TableFile := path on success.
FileEncoding LoadTable(League& league, const QString& path);
// The same, `read` given the fingerprint of the bytes loaded (so the file need
// not be read again to know it).
FileEncoding LoadTable(League& league, const QString& path, FileFingerprint& read);

}  // namespace tabloved
