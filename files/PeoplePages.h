// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "files/HtmlPage.h"
#include "league/Discipline.h"
#include "league/League.h"

namespace tabloved {

// The pages of the league's players, from the lists of league/Discipline.h:
// the scorers, the cards with the teams' fair-play points, and who is
// suspended. Each counts what the table's filter counts and says so in its
// heading, as the other views do. Windows-1251, one CR LF line per piece of
// text. The same bodies make the site's pages (PageMarkup).

// The bodies. Without players (or with none that scored, was booked or is
// suspended) a body is one note saying so.
QStringList ScorersBodyLines(const League& league, const PageMarkup& markup = {});
// Each also of its rows already worked out for `league` (the site's speed target).
QStringList ScorersBodyLines(const League& league, const std::vector<ScorerRow>& rows,
                             const PageMarkup& markup);
// The players' cards, then the teams' fair-play points.
QStringList CardsBodyLines(const League& league, const PageMarkup& markup = {});
QStringList CardsBodyLines(const League& league, const std::vector<CardsRow>& rows,
                           const PageMarkup& markup);
// Who is out, for how many more of his team's matches, why, and his team's
// next fixture still to play in the calendar.
QStringList SuspensionsBodyLines(const League& league, const PageMarkup& markup = {});
QStringList SuspensionsBodyLines(const League& league, const std::vector<SuspensionRow>& rows,
                                 const PageMarkup& markup);

void WriteScorersHtml(const League& league, QIODevice& device);
void WriteDisciplineHtml(const League& league, QIODevice& device);
void WriteSuspensionsHtml(const League& league, QIODevice& device);
// Replace the file at path atomically.
void WriteScorersHtml(const League& league, const QString& path);
void WriteDisciplineHtml(const League& league, const QString& path);
void WriteSuspensionsHtml(const League& league, const QString& path);

// The players of each side suspended for a fixture of the calendar, by
// name, escaped: the round sheet's line under the fixture.
struct SidesOut {
    QString home;
    QString away;
    bool empty() const { return home.isEmpty() && away.isEmpty(); }
};
SidesOut SuspendedOnFixture(const League& league, int fixtureSlot);
// The round sheet's row under a fixture naming them, empty when nobody is
// out; and the rule of its style.
QString RoundSheetOutRow(const League& league, int fixtureSlot);
QString RoundSheetOutStyle();

// What the site shows of the players, worked out once for all its pages
// (the league as the site counts it). `any` is false for a league without
// players: the site is then as it always was.
struct PeopleSite {
    bool any = false;
    std::vector<ScorerRow> scorers;
    std::vector<CardsRow> cards;
    std::vector<SuspensionRow> suspensions;
    // Each counted result's goals, each side's in the order of the minutes,
    // escaped («12 Иванов, 67 Петров (пен.)»): an own goal under the side it
    // counts for. A result is known by its date, round and sides.
    using ResultKey = std::tuple<double, int, int, int>;
    std::map<ResultKey, std::pair<QString, QString>> goals;
    // The teams' names, escaped.
    std::array<QString, MaxTeams + 1> names;
    // Each player's last row in the lists above, by id (-1: none).
    std::vector<int> scorerRow, cardsRow, suspensionRow;

    // The goals of a result, or nullptr when no scorer of it is known.
    const std::pair<QString, QString>* GoalsOf(const TMatch& match) const;
};
PeopleSite MakePeopleSite(const League& shown);
// The same made in pieces that share nothing, each filling its own part of
// `people`, to be run at once with each other and with the site's other
// parts (the site's speed target); none without players.
std::vector<std::function<void()>> PeopleSiteParts(const League& shown, PeopleSite& people);

// The site's style rules for the lines below.
QStringList PeopleSiteStyle();
// The row under a result of a table of matches (date, home, score, away):
// each side's scorers under its name. Empty when no scorer is known.
QString GoalsRow(const PeopleSite& people, const TMatch& match);
// The same under a line of a team's matches (date, round, venue, opponent,
// score, outcome): both sides' scorers, each side named.
QString TeamGoalsRow(const PeopleSite& people, const TMatch& match);
// A team's squad on its page: each player's number, goals and cards, and
// whether he is suspended.
QStringList SquadLines(const League& shown, const PeopleSite& people, int team,
                       const PageMarkup& markup);

}  // namespace tabloved
