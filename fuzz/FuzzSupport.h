// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "league/League.h"
#include "league/LeagueError.h"
#include "support/FileTestSupport.h"
#include "support/LeagueInvariants.h"

// What every harness shares: the locale the files are written in, a league
// to read into, and a loud stop when a rule is broken.

// Files carry dates in the short format dd.MM.yyyy.
inline void UseFileLocale() {
    static const bool done = [] {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        return true;
    }();
    (void)done;
}

[[noreturn]] inline void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

inline void Expect(bool condition, const char* what, const QString& detail = QString()) {
    if (!condition) Fail(what, detail);
}

// A complete league of five teams with a few results and fixtures, so that a
// refused read has something to leave untouched.
inline tabloved::League StartingLeague(bool withCalendar) {
    tabloved::League league;
    league.LigaName = QStringLiteral("Лига");
    league.TeamCount = 5;
    league.TeamsAdded = 5;
    league.TableFile = QStringLiteral("/old/table.ftb");
    league.CalendarFile = QStringLiteral("/old/calendar.fkl");
    for (int k = 1; k <= 5; ++k) {
        league.Teams[k].name = QStringLiteral("Команда %1").arg(k);
        league.Teams[k].place = static_cast<uint8_t>(6 - k);
        league.Teams[k].base_win = static_cast<uint8_t>(k);
        league.Teams[k].city = QStringLiteral("Город");
    }
    for (int m = 1; m <= 4; ++m) {
        tabloved::TMatch match;
        match.dom = static_cast<uint8_t>(m);
        match.gos = static_cast<uint8_t>(m + 1);
        match.goals_dom = static_cast<uint8_t>(m % 3);
        match.tur = static_cast<uint8_t>(m);
        match.date = 39179 + m;
        league.Results[m] = match;
        if (withCalendar) league.Calendar[m] = match;
    }
    return league;
}

// Reads `data` with `load` into a copy of `before`: either the read is refused
// and the league is exactly as it was, or it keeps every invariant. Returns
// the league read, or nothing on refusal.
template <typename Load>
std::optional<tabloved::League> ReadChecked(const tabloved::League& before, const uint8_t* data,
                                            size_t size, Load load) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tabloved::League league = before;
    try {
        load(league, buffer);
    } catch (const tabloved::LeagueError&) {
        const QString difference = LeagueDifference(league, before);
        Expect(difference.isEmpty(), "refused read changed the league", difference);
        return std::nullopt;
    }
    const QString broken = BrokenInvariant(league);
    Expect(broken.isEmpty(), "league read breaks an invariant", broken);
    return league;
}
