// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QTime>
#include <utility>
#include <vector>

#include "league/League.h"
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
//   #tech-goals,0,                     a technical result's 3:0 is not counted
//                                      in the goals (written only when so)
//   #tech,5,+:-,                       result line 5 (the fifth "!" line) is
//                                      technical, with this mark; its line
//                                      holds the score it counts as
//   #time,5,18:30,                     result line 5 kicks off at 18:30
//                                      (18:30:15, 18:30:15.250 when the time
//                                      has seconds); the "!" line holds the
//                                      day alone, as it always has. The
//                                      calendar file keeps its fixtures'
//                                      times in the same lines.
//   #zone,2,3,promotion,Повышение,     places 2 … 3 are a zone of that kind;
//                                      the name is the rest of the line
//   #discipline,3,1,1,0,               a ban after every 3 yellow cards (0 =
//                                      never), matches for a red card and for
//                                      a second yellow, yellow cards counted
//                                      afresh after round 0 (= never); written
//                                      only when not these defaults
//
// A "#" line whose word is not one of these is skipped, as before; a known
// line that is not sound refuses the file, naming the line.

inline constexpr QChar kRulesMarker = u'#';

// Appends the regulations' lines (each ended by CR LF) for what differs
// from the default regulations.
void AppendRulesLines(QString& text, const Regulations& rules,
                      const std::vector<Deduction>& deductions);
// Appends a "#tech" line for every technical result; `marks` holds the mark
// of each result line in the order they are written.
void AppendTechLines(QString& text, const std::vector<TechMark>& marks);

// Appends a "#time" line for every match in use that has a time of day;
// the matches are numbered by their place among the "!" lines, as written.
// Nothing when no match has a time, so such a file is written as before.
void AppendTimeLines(QString& text, const MatchSlots& matches);

// A kick-off time read from a file: the "!" line it names (1 = the first),
// the time, and the line it stands on.
struct TimeLine {
    int match = 0;
    QTime time;
    int number = 0;
};

// Reads the "#time" lines of a table or calendar file.
class TimeLinesReader {
public:
    // True when `body` (the line without its "#") is a "#time" line, which
    // is then read; throws LeagueError naming the line when it is not sound.
    bool read(QStringView body, int number);
    // Once the "!" lines are read: throws when a time names a "!" line the
    // file does not have; `matches` is how many it has.
    void finish(int matches) const;
    const std::vector<TimeLine>& lines() const { return lines_; }

private:
    std::vector<TimeLine> lines_;
};

// A technical mark read from the file: the result line it names (1 = the
// first "!" line) and the line it stands on.
struct TechLine {
    int result = 0;
    TechMark mark = TechMark::None;
    int number = 0;
};

// Reads the "#" lines of one table file into the regulations they set,
// starting from the default ones.
class RulesLinesReader {
public:
    // `body` is the line without its "#"; `number` the line's number.
    // Throws LeagueError naming the line when a known line is not sound.
    void read(QStringView body, int number);
    // Once every line is read: throws when a deduction names a team outside
    // the file's 1 … teamCount, or a zone reaches past its last place.
    void finish(int teamCount) const;
    // Once the result lines are read: throws when a mark names a result line
    // the file does not have, or one whose score is not the one it counts as.
    // `scores` are the result lines' scores in order.
    void finishTech(const std::vector<StoredScore>& scores) const;
    const Regulations& rules() const { return rules_; }
    const std::vector<Deduction>& deductions() const { return deductions_; }
    const std::vector<TechLine>& techLines() const { return tech_; }

private:
    void readDeduction(QStringView body, int number);
    void readTech(QStringView body, int number);
    void readZone(QStringView body, int number);
    void readDiscipline(QStringView body, int number);

    Regulations rules_;
    std::vector<Deduction> deductions_;
    std::vector<std::pair<int, int>> deductionTeams_;  // (team as written, line)
    bool seenPoints_ = false;
    bool seenCriteria_ = false;
    bool seenTechGoals_ = false;
    bool seenDiscipline_ = false;
    std::vector<TechLine> tech_;
    std::vector<int> zoneLines_;  // the line of each zone
};

}  // namespace tabloved
