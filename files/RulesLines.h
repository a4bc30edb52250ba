// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

#include "league/Regulations.h"

namespace tabloved {

// The league's own regulations in the table file: lines that begin with
// "#", which every reader of the table file has always skipped, written
// after the lines that exist today and only when the league has something
// to keep there, so a league with the default regulations is written byte
// for byte as before.
//
//   #points,3,1,0,                     points for a win, a draw and a loss
//   #criteria,h2h-points,wins,         the criteria after points, in order
//                                      (none listed: the order left as found)
//   #deduction,3,2,12.03.2026,reason,  points taken off team 3 on that day;
//                                      the reason is the rest of the line
//
// A "#" line whose word is not one of these is skipped, as before; a known
// line that is not sound refuses the file, naming the line.

inline constexpr QChar kRulesMarker = u'#';

// Appends the regulations' lines (each ended by CR LF) for what differs
// from the default regulations.
void AppendRulesLines(QString& text, const Regulations& rules,
                      const std::vector<Deduction>& deductions);

// Reads the "#" lines of one table file into the regulations they set,
// starting from the default ones.
class RulesLinesReader {
public:
    // `body` is the line without its "#"; `number` the line's number.
    // Throws LeagueError naming the line when a known line is not sound.
    void read(QStringView body, int number);
    // Once every line is read: throws when a deduction names a team outside
    // the file's 1 … teamCount.
    void finish(int teamCount) const;
    const Regulations& rules() const { return rules_; }
    const std::vector<Deduction>& deductions() const { return deductions_; }

private:
    void readDeduction(QStringView body, int number);

    Regulations rules_;
    std::vector<Deduction> deductions_;
    std::vector<std::pair<int, int>> deductionTeams_;  // (team as written, line)
    bool seenPoints_ = false;
    bool seenCriteria_ = false;
};

}  // namespace tabloved
