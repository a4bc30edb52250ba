// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTemporaryDir>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/League.h"

// A full league for the file benchmarks: 32 teams with cities, countries and
// base statistics, 736 results and the same 736 matches as fixtures, dated
// weekly from 7 April 2007. Sets the short date format to dd.MM.yyyy, the
// form the files carry.
inline tabloved::League FullLeague() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    tabloved::League league;
    league.LigaName = QStringLiteral("Премьер лига России");
    league.TeamCount = tabloved::MaxTeams;
    for (int k = 1; k <= tabloved::MaxTeams; ++k) {
        tabloved::TTeam& team = league.Teams[k];
        team.name = QStringLiteral("Команда %1").arg(k);
        team.place = static_cast<uint8_t>(k);
        team.base_win = static_cast<uint8_t>(k % 7);
        team.base_dr = static_cast<uint8_t>(k % 5);
        team.base_lost = static_cast<uint8_t>(k % 3);
        team.base_winball = static_cast<uint16_t>(10 * k);
        team.base_lostball = static_cast<uint16_t>(7 * k);
        team.city = QStringLiteral("Калининград");
        team.country = QStringLiteral("Россия");
    }
    constexpr double kFirstDay = 39179;  // 07.04.2007
    for (int m = 1; m <= tabloved::MaxMatches; ++m) {
        tabloved::TMatch match;
        match.dom = static_cast<uint8_t>((m - 1) % tabloved::MaxTeams + 1);
        match.gos = static_cast<uint8_t>(match.dom % tabloved::MaxTeams + 1);
        match.goals_dom = static_cast<uint8_t>(m % 4);
        match.goals_gos = static_cast<uint8_t>(m % 3);
        match.tur = static_cast<uint8_t>((m - 1) / 16 + 1);
        match.date = kFirstDay + 7 * ((m - 1) / 16);
        league.Results[m] = match;
        league.Calendar[m] = match;
    }
    return league;
}

// The full league with its players: 25 a team (800 in all, shirts 1 … 25)
// and six events in each of its 736 results, goals, cards and an own goal,
// three for each side, with their minutes.
inline tabloved::League FullLeagueWithPlayers() {
    using namespace tabloved;
    League league = FullLeague();
    constexpr int kSquad = 25;
    for (int k = 1; k <= MaxTeams; ++k)
        for (int n = 1; n <= kSquad; ++n)
            league.People.squad.push_back({static_cast<uint16_t>((k - 1) * kSquad + n),
                                           static_cast<uint8_t>(k), static_cast<uint8_t>(n),
                                           QStringLiteral("Игрок %1 Команды %2").arg(n).arg(k)});
    constexpr EventKind kKinds[] = {EventKind::Goal,   EventKind::Yellow, EventKind::Penalty,
                                    EventKind::Yellow, EventKind::Red,    EventKind::OwnGoal};
    for (int m = 1; m <= MaxMatches; ++m) {
        const TMatch& match = league.Results[m];
        for (int e = 0; e < 6; ++e) {
            const int team = e % 2 == 0 ? match.dom : match.gos;
            league.People.events.push_back(
                {static_cast<uint16_t>(m),
                 static_cast<uint16_t>((team - 1) * kSquad + (m + e) % kSquad + 1), kKinds[e],
                 static_cast<uint8_t>(1 + (m * 7 + e * 15) % 90)});
        }
    }
    return league;
}

// A folder of its own holding the full league as a table and a calendar
// file, and the same league with its players as a table file.
struct FullLeagueFiles {
    QTemporaryDir dir;
    QString table = dir.filePath(QStringLiteral("full.ftb"));
    QString calendar = dir.filePath(QStringLiteral("full.fkl"));
    QString tablePlayers = dir.filePath(QStringLiteral("players.ftb"));

    FullLeagueFiles() {
        tabloved::League league = FullLeague();
        tabloved::SaveTable(league, table);
        tabloved::SaveCalendar(league, calendar);
        tabloved::League players = FullLeagueWithPlayers();
        tabloved::SaveTable(players, tablePlayers);
    }
};
