// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "league/League.h"
#include "support/FileTestSupport.h"

// The leagues the tests start from. A test says what its league holds (the
// teams with their texts and figures, the results, the fixtures); how that
// goes into the slots is written here once.

// What a test league holds: team k goes into slot k, result k and fixture k
// into slot k, and TeamCount is the number of teams.
struct LeagueShape {
    QString name = QStringLiteral("Лига");
    std::vector<tabloved::TTeam> teams = {};
    // Every team entered (TeamsAdded their number), as a new league stands
    // once its last team is added; else TeamsAdded 0, as after reading a file.
    bool entered = false;
    std::vector<tabloved::TMatch> results = {};
    std::vector<tabloved::TMatch> fixtures = {};
};

inline tabloved::League TestLeague(const LeagueShape& shape) {
    tabloved::League league;
    league.LigaName = shape.name;
    league.TeamCount = static_cast<uint16_t>(shape.teams.size());
    if (shape.entered) league.TeamsAdded = league.TeamCount;
    int k = 0;
    for (const tabloved::TTeam& team : shape.teams) league.Teams[++k] = team;
    k = 0;
    for (const tabloved::TMatch& result : shape.results) league.Results[++k] = result;
    k = 0;
    for (const tabloved::TMatch& fixture : shape.fixtures) league.Calendar[++k] = fixture;
    return league;
}

// Teams with these names and nothing else, team k at place k.
inline std::vector<tabloved::TTeam> TeamsNamed(const QStringList& names) {
    std::vector<tabloved::TTeam> teams = {};
    for (const QString& name : names)
        teams.push_back(Team(name, static_cast<int>(teams.size()) + 1, {}, {}, {}));
    return teams;
}

// "Команда 1" ... "Команда n", or the numbers in another pattern.
inline QStringList NumberedNames(int n, const QString& pattern = QStringLiteral("Команда %1")) {
    QStringList names;
    for (int k = 1; k <= n; ++k) names.append(pattern.arg(k));
    return names;
}

// The league «Лига» of n teams «Команда 1» ..., all of them entered.
inline tabloved::League NumberedLeague(int n) {
    return TestLeague({.teams = TeamsNamed(NumberedNames(n)), .entered = true});
}

// The league of tests/data/table_example.ftb as reading the file gives it:
// two teams, one result, TableFile naming the file. Its date is read as
// Russian dates have it (UseRussianDates).
inline tabloved::League ExampleLeague() {
    tabloved::League league =
        TestLeague({.name = QStringLiteral("Премьер лига России"),
                    .teams = {Team(QStringLiteral("Команда 1"), 1, {3, 1, 2, 10, 7},
                                   QStringLiteral("Калининград"), QStringLiteral("Россия")),
                              Team(QStringLiteral("Команда 2"), 2, {0, 0, 0, 0, 0},
                                   QStringLiteral("Калининград"), QStringLiteral("Россия"))},
                    .results = {Match(QStringLiteral("07.04.2007"), 5, 1, 2, 3, 1)}});
    league.TableFile = DataFile(QStringLiteral("table_example.ftb"));
    return league;
}

// Invented squads and match sheets for a league's results: `perTeam`
// players a team (ids 1 … in team order, shirts 1 … with every fifth left
// without, a name with «ё» now and then), and `perResult` events a result in
// use, the sides taking turns, every kind and a minute known or not; a ban
// by hand for every tenth player. Every event names a player of one of its
// result's sides, as the commands keep them.
inline tabloved::Players InventedPlayers(const tabloved::League& league, int perTeam,
                                         int perResult) {
    using namespace tabloved;
    Players people;
    for (int k = 1; k <= LastTeam(league); ++k)
        for (int n = 1; n <= perTeam && InUse(league.Teams[k]); ++n) {
            Player player;
            player.id = static_cast<uint16_t>(people.squad.size() + 1);
            player.team = static_cast<uint8_t>(k);
            player.number = static_cast<uint8_t>(n % 5 == 0 ? 0 : n);
            player.name = QStringLiteral("%1 %2").arg(
                n % 7 == 0 ? QStringLiteral("Сёмин") : QStringLiteral("Игрок"),
                QString::number(k * 100 + n));
            people.squad.push_back(player);
        }
    const auto idOf = [perTeam](int team, int n) {
        return static_cast<uint16_t>((team - 1) * perTeam + n % perTeam + 1);
    };
    constexpr EventKind kKinds[] = {EventKind::Goal, EventKind::Yellow, EventKind::Penalty,
                                    EventKind::Red, EventKind::OwnGoal};
    for (int m = 1; m <= MaxMatches && perTeam > 0; ++m) {
        const TMatch& match = league.Results[m];
        if (!InUse(match)) continue;
        for (int e = 0; e < perResult; ++e) {
            MatchEvent event;
            event.result = static_cast<uint16_t>(m);
            event.player = idOf(e % 2 == 0 ? match.dom : match.gos, m + e);
            event.kind = kKinds[(m + e) % 5];
            event.minute = static_cast<uint8_t>((m * 7 + e * 13) % 131);
            people.events.push_back(event);
        }
    }
    for (size_t i = 9; i < people.squad.size(); i += 10)
        people.bans.push_back({people.squad[i].id, static_cast<uint8_t>(i % 3 + 1),
                               39179.0 + static_cast<double>(i),
                               QStringLiteral("драка, %1").arg(i)});
    return people;
}
