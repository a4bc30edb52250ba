// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "league/League.h"
#include "league/RoundRobin.h"
#include "league/Standings.h"

// A league of `teams` clubs playing a double round robin, weekly from
// 5 August 2026: the whole schedule in the calendar, the first `playedRounds`
// rounds also as results with scores that vary from match to match. With
// 20 teams and 38 rounds played: 380 results, the season the site's tests
// and benchmark publish. Ranked, as a window shows it once opened.
inline tabloved::League SeasonLeague(int teams = 20, int playedRounds = 38) {
    using namespace tabloved;
    static const char* const kNames[] = {
        "Арсенал",   "Астон Вилла",  "Борнмут",        "Брентфорд",         "Брайтон",
        "Бёрнли",    "Челси",        "Кристал Пэлас",  "Эвертон",           "Фулхэм",
        "Ливерпуль", "Лутон",        "Манчестер Сити", "Манчестер Юнайтед", "Ньюкасл",
        "Ноттингем", "Шеффилд & Ко", "Тоттенхэм",      "Вест Хэм",          "Вулверхэмптон"};
    League league;
    league.LigaName = QStringLiteral("Лига «Север» & <Юг>");
    league.TeamCount = static_cast<uint16_t>(teams);
    league.TeamsAdded = static_cast<uint16_t>(teams);
    std::vector<int> clubs;
    for (int k = 1; k <= teams; ++k) {
        TTeam& team = league.Teams[k];
        team.name = k <= 20 ? QString::fromUtf8(kNames[k - 1]) : QStringLiteral("Клуб %1").arg(k);
        team.place = static_cast<uint8_t>(k);
        team.city = k % 3 == 0 ? QStringLiteral("Город %1").arg(k) : QString();
        team.country = QStringLiteral("Англия");
        clubs.push_back(k);
    }
    constexpr double kFirstDay = 46239;  // 05.08.2026
    const std::vector<PlannedFixture> plan = RoundRobin(clubs, 2, 1, kFirstDay, 7);
    int calendar = 0;
    int results = 0;
    for (const PlannedFixture& fixture : plan) {
        TMatch match;
        match.dom = static_cast<uint8_t>(fixture.home);
        match.gos = static_cast<uint8_t>(fixture.away);
        match.tur = static_cast<uint8_t>(fixture.round);
        // Every other match at 15:00.
        match.date = fixture.date + ((fixture.home + fixture.away) % 2 == 0 ? 0.625 : 0);
        league.Calendar[++calendar] = match;
        if (fixture.round <= playedRounds) {
            match.goals_dom = static_cast<uint8_t>((fixture.home * 7 + fixture.round) % 4);
            match.goals_gos = static_cast<uint8_t>((fixture.away * 3 + fixture.round) % 3);
            league.Results[++results] = match;
        }
    }
    ComputeStandings(league);
    return league;
}
