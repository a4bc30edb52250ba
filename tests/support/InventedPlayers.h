// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <iterator>
#include <tuple>

#include "league/League.h"

// Invented squads and match events for a league of results (the site's
// season, the benchmarks' full league): `perTeam` players in each team in
// use, numbered 1 ... (the last without a number), and in every result its
// goals as its score says (every fifth a penalty, now and then an own goal of
// the other side), a yellow card in every third result and a red one in every
// seventeenth. With `eventsPerResult`, each result is filled up to that many
// events with more yellow cards (the goals come first, up to that many).
inline void AddInventedPlayers(tabloved::League& league, int perTeam, int eventsPerResult = 0) {
    using namespace tabloved;
    static const char* const kNames[] = {"Иванов",   "Петров",   "Сидоров", "Кузнецов", "Смирнов",
                                         "Попов",    "Васильев", "Соколов", "Михайлов", "Новиков",
                                         "Фёдоров",  "Морозов",  "Волков",  "Алексеев", "Лебедев",
                                         "Семёнов",  "Егоров",   "Павлов",  "Козлов",   "Степанов",
                                         "Николаев", "Орлов",    "Андреев", "Макаров",  "Никитин"};
    constexpr int kNameCount = static_cast<int>(std::size(kNames));
    Players& people = league.People;
    people = {};
    const auto id = [perTeam](int team, int j) {
        return static_cast<uint16_t>((team - 1) * perTeam + j + 1);
    };
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        for (int j = 0; j < perTeam; ++j) {
            Player player;
            player.id = id(k, j);
            player.team = static_cast<uint8_t>(k);
            player.number = static_cast<uint8_t>(j + 1 < perTeam ? j + 1 : 0);
            QString name = QString::fromUtf8(kNames[(k + j) % kNameCount]);
            if (j >= kNameCount) name += QStringLiteral(" %1").arg(j / kNameCount + 1);
            player.name = name;
            people.squad.push_back(player);
        }
    }
    int goal = 0;
    for (int m = 1; m <= MaxMatches; ++m) {
        const TMatch& match = league.Results[m];
        if (!InUse(match)) continue;
        int events = 0;
        const auto add = [&](int team, int j, EventKind kind, int minute) {
            if (eventsPerResult > 0 && events >= eventsPerResult) return;
            people.events.push_back({static_cast<uint16_t>(m), id(team, j % perTeam), kind,
                                     static_cast<uint8_t>(minute)});
            ++events;
        };
        for (const auto& [side, other, goals] :
             {std::tuple{int(match.dom), int(match.gos), int(match.goals_dom)},
              std::tuple{int(match.gos), int(match.dom), int(match.goals_gos)}}) {
            for (int g = 0; g < goals; ++g) {
                ++goal;
                const int minute = (m * 7 + g * 23 + side) % 90 + 1;
                if (goal % 13 == 0)
                    add(other, m + g, EventKind::OwnGoal, minute);
                else
                    add(side, m + g, goal % 5 == 0 ? EventKind::Penalty : EventKind::Goal, minute);
            }
        }
        if (m % 3 == 0) add(match.dom, m + 2, EventKind::Yellow, (m * 11) % 90 + 1);
        if (m % 17 == 0) add(match.gos, m + 1, EventKind::Red, (m * 5) % 90 + 1);
        for (int extra = 0; eventsPerResult > 0 && events < eventsPerResult; ++extra)
            add(extra % 2 == 0 ? match.dom : match.gos, m + extra, EventKind::Yellow,
                (m + extra * 17) % 90 + 1);
    }
}
