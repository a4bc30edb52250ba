// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "files/CsvText.h"
#include "league/League.h"
#include "league/TeamNames.h"

namespace tabloved {

// Reading results from a CSV file: the whole file is read and every line
// checked against the league before anything changes. A result's ordered
// pair (home, away) is played once: a row whose pair already has a result in
// the league, or in an earlier row, is refused as «Ввести» refuses it
// (CheckResult's checks, through a ResultBatch of the league that takes the
// rows one by one),
// unless it is that very result (the same day, teams and score), which is
// left out.
//
// The text (encodings, separators, records, dates) is read by
// files/CsvText.h, the team names matched by league/TeamNames.h. The header
// names the columns in any order and case: the
// program's own export names or the English ones (Date, Round, HomeTeam,
// AwayTeam, FTHG, FTAG, Time), and a results file's technical marks «Тех.»
// (Tech) as the export writes them; other columns are ignored.

// What a CSV file is read for: the messages name it.
enum class CsvContent { Results, Fixtures, Squads };

// The file's text (files/CsvText.h); nothing, with the refusal set, when it
// is too large or in no encoding that is read. Throws LeagueError when the
// device cannot be read.
std::optional<QString> ReadCsvText(QIODevice& device, CsvContent content, QString& refusal);

// The teams a file's rows name, matched to the league's teams as
// league/TeamNames.h matches them; an unknown name is a problem of the first
// row that names it, with the league's closest name offered.
class CsvTeams {
public:
    explicit CsvTeams(const League& league);
    // The team named, or 0; a name neither empty nor met before that names
    // no team adds «неизвестная команда «…» (возможно, «…»)» to the problems.
    int find(const QString& name, QStringList& problems);

private:
    const League& league_;
    WrittenTeamNames names_;
    QStringList reported_;
};

struct CsvImport {
    // The results the league does not hold yet, in the file's order, rounds
    // set; empty when refused.
    std::vector<TMatch> results;
    // Rows equal to a result already in the league (the same day, teams and
    // score), left out of `results`.
    int known = 0;
    // The whole file refused before its lines are read (too large, an
    // encoding that is not read): the message, shown alone.
    QString refusal;
    // One entry per faulty line, "Строка N: ..."; empty when the file passes.
    QStringList faults;
    // Some row was refused because its ordered pair has already been played
    // (in the league or in an earlier row), as «Ввести» refuses it: the
    // message then says how to correct a played match's score.
    bool playedAgain = false;
};

// A league's results file is under 100 KB; a larger one than this is not one.
inline constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;

// Reads and checks; the league is only looked at. Throws LeagueError when
// the device cannot be read.
CsvImport ReadResultsCsv(const League& league, QIODevice& device);
CsvImport ReadResultsCsv(const League& league, const QString& path);

// Reading planned fixtures for the calendar from a CSV file: the same
// encodings, separators, header names, dates and team names as the results,
// without the goals. Date, home and away are needed; the round is optional
// (without it a fixture's round is one more than the larger number of
// earlier fixtures of its two teams, those in the calendar counted); a row
// with goals is a result and is refused. Each fixture gets the checks of
// adding one by hand, against the league's calendar and the rows before it.
struct CsvFixtures {
    // The fixtures in the file's order, rounds set; empty when refused.
    std::vector<TMatch> fixtures;
    QString refusal;
    QStringList faults;
};
CsvFixtures ReadFixturesCsv(const League& league, QIODevice& device);
CsvFixtures ReadFixturesCsv(const League& league, const QString& path);

// The refusal message: the faults, at most ten, then «… и ещё N».
QString ImportFaultMessage(const QStringList& faults, CsvContent content = CsvContent::Results);
// The refusal message of a results file: the faults as above and, when a row
// repeats a played match, where its score is corrected.
QString ImportFaultMessage(const CsvImport& read);
// The message after a successful import.
QString ImportDoneMessage(int count, CsvContent content = CsvContent::Results);
// The refusals of a whole file.
QString CsvTooLargeMessage(qint64 bytes, CsvContent content = CsvContent::Results);
QString CsvEncodingMessage(CsvContent content = CsvContent::Results);
// Rows already in the league: the question whether to import the others,
// or with none left, the message alone.
QString ImportKnownMessage(int known, int others);

// Stores the results in the lowest free slots, in order; returns their slots.
std::vector<int> AddImportedResults(League& league, const std::vector<TMatch>& results);
// The same for fixtures in the calendar.
std::vector<int> AddImportedFixtures(League& league, const std::vector<TMatch>& fixtures);

}  // namespace tabloved
