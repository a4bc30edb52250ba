// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table and calendar readers as they were before reading was made to
// take one pass: lines split into a QString each, every line parsed from its
// own copy. Kept only as the reference the readers in use must agree with,
// result for result and message for message. A number outside its field is
// refused here as well (FileChecks' InRange), not wrapped.

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <optional>
#include <vector>

#include "files/Cp1251.h"
#include "files/FileChecks.h"
#include "files/MatchLine.h"
#include "files/TextLines.h"
#include "league/Convert.h"
#include "league/LeagueError.h"

namespace tabloved::reference {

// Turns a file into decoded lines and those lines into league data, through two loaders that share
// ReadLines and report trouble by throwing. Each loader gathers its teams, results or fixtures in
// local variables and changes the league only after the last check has passed, so a refused file
// leaves the league as it was. LoadTable checks results against the teams it has just read, while
// LoadCalendar checks fixtures against the teams already in the league, so the table has to be in
// place first.
inline QStringList ReadLines(const QString& path) {
    QFile file(path);
    // Cleared so that a value left by an earlier call is not reported as the reason this open
    // failed.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        int code = errno;
        // Qt can refuse to open without a system error; the path then decides between EISDIR and
        // EIO.
        if (code == 0) code = QFileInfo(path).isDir() ? EISDIR : EIO;
        throw LeagueError(IoErrorText(code));
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        errno = 0;
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) throw LeagueError(IoErrorText(errno != 0 ? errno : EIO));
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    // Byte 26 ends the text: it and everything after it are dropped before decoding.
    const qsizetype end = bytes.indexOf(char(26));
    if (end >= 0) bytes.truncate(end);
    bytes.removeIf([](char c) { return c == '\r'; });
    QStringList lines = FromCodePage(bytes).split(u'\n');
    // split gives at least one piece, so last() is valid. "a\nb\n" gives "a", "b" and an empty
    // piece, which is removed; an empty file ends as no lines. Blank lines in the middle stay,
    // which keeps index + 1 equal to the line number.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

inline void OldLineToTeam(QStringView body, int line, TTeam& team) {
    const auto number = [line](QStringView text) {
        return Converted(line, [text] { return StrToInt(text); });
    };
    // The range check has to come before the cast: 256 cast first would become 0 and pass.
    const auto byte = [line, number](QStringView text, QStringView field) {
        return static_cast<uint8_t>(InRange(number(text), 255, line, field));
    };
    const auto word = [line, number](QStringView text, QStringView field) {
        return static_cast<uint16_t>(InRange(number(text), 65535, line, field));
    };
    // Characters after the 255th are not scanned.
    ScanFields(body.left(255), 8, [&](int field, QStringView text) {
        switch (field) {
            case 1:
                team.name = text.left(MaxTextLength).toString();
                break;
            case 2:
                team.base_win = byte(text, u"Победы");
                break;
            case 3:
                team.base_dr = byte(text, u"Ничьи");
                break;
            case 4:
                team.base_lost = byte(text, u"Поражения");
                break;
            case 5:
                team.base_winball = word(text, u"Забито мячей");
                break;
            case 6:
                team.base_lostball = word(text, u"Пропущено мячей");
                break;
            case 7:
                team.city = text.left(MaxTextLength).toString();
                break;
            case 8:
                team.country = text.left(MaxTextLength).toString();
                break;
        }
    });
}

inline void LoadTable(League& league, const QString& path) {
    const QStringList lines = ReadLines(path);
    std::optional<QString> ligaName;
    std::vector<TTeam> teams;
    std::vector<MatchLine> read;
    const DateForm& dates = DateForm::Current();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        // Also guards sliced(1) and line[0] below, which need at least one character.
        if (line.isEmpty()) continue;
        const QStringView body = QStringView(line).sliced(1);
        // The first character picks the kind of line, and lines with another one are skipped. With
        // several '>' lines the last one wins.
        if (line[0] == u'>') {
            ligaName = body.toString();
        } else if (line[0] == u'~') {
            // Tested before the push, so team number MaxTeams is still accepted and the next one
            // is refused.
            if (std::ssize(teams) == MaxTeams) throw TooManyTeams(number);
            if (body.size() > kTeamBodyLimit) throw TeamLineTooLong(number);
            TTeam team;
            OldLineToTeam(body, number, team);
            // The place is the order in the file: the size before the push is 0 for the first
            // team, giving place 1.
            team.place = static_cast<uint8_t>(teams.size() + 1);
            teams.push_back(team);
        } else if (line[0] == u'!') {
            if (std::ssize(read) == MaxMatches) throw TooManyMatches(number);
            read.push_back(ReadMatchLine(body, number, dates));
        }
    }
    if (teams.empty()) throw NoTeams();
    const int teamCount = static_cast<int>(teams.size());
    std::vector<TMatch> results;
    // Done after the loop because a result may stand above the teams it names. The predicate
    // accepts every number since the slots from 1 to teamCount will all be filled.
    for (const MatchLine& result : read)
        results.push_back(CheckedMatch(result, teamCount, [](int) { return true; }));

    // Emptied first, or teams of a longer earlier league would remain behind the new ones. Slots
    // count from 1, the vector from 0.
    league.Teams = TeamSlots{};
    for (size_t k = 0; k < teams.size(); ++k) league.Teams[static_cast<int>(k + 1)] = teams[k];
    ClearResults(league);
    for (size_t m = 0; m < results.size(); ++m)
        league.Results[static_cast<int>(m + 1)] = results[m];
    league.TeamCount = static_cast<uint16_t>(teams.size());
    // Without a '>' line the league keeps the name it had; a bare '>' sets an empty one.
    if (ligaName) league.LigaName = *ligaName;
    league.TableFile = path;
}

inline void LoadCalendar(League& league, const QString& path) {
    const QStringList lines = ReadLines(path);
    std::vector<TMatch> fixtures;
    bool holdsMore = false;
    const DateForm& dates = DateForm::Current();
    const int teamCount = LastTeam(league);
    // Unlike in LoadTable, a slot's use is looked up in the league as it stands.
    const auto inUse = [&league](int team) { return InUse(league.Teams[team]); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        if (line.isEmpty()) continue;
        if (!line.startsWith(u'!')) {
            holdsMore = true;
            continue;
        }
        if (std::ssize(fixtures) == MaxMatches) throw TooManyMatches(number);
        const MatchLine read = ReadMatchLine(QStringView(line).sliced(1), number, dates);
        fixtures.push_back(CheckedMatch(read, teamCount, inUse));
    }
    // A file with other lines but no fixture is refused, while an empty file, or one of blank
    // lines, loads as an empty calendar.
    if (holdsMore && fixtures.empty()) throw NoFixtures();
    ClearCalendar(league);
    for (size_t n = 0; n < fixtures.size(); ++n)
        league.Calendar[static_cast<int>(n + 1)] = fixtures[n];
    league.CalendarFile = path;
    league.CalendarFileHoldsMore = holdsMore;
}

}  // namespace tabloved::reference
