// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "league/League.h"
#include "league/NewSeason.h"

namespace tabloved {

// Several leagues on one site: the folder each goes into, the seasons they
// are grouped into, the same team found in the others by its name, and the
// all-time table summed over them. The leagues are given in the site's
// order: the one published from, then the further ones as listed.

// The folder of each league inside the site's, in order: its name (else its
// file's base name, else «liga») in Latin lower case (Cyrillic spelt out),
// digits and hyphens, at most 40 characters, never starting with a hyphen or
// a dot and never «teams»; a name met again gets «-2», «-3» and so on. The
// same names in the same order give the same folders.
std::vector<QString> SiteLeagueFolders(const std::vector<QString>& leagueNames,
                                       const std::vector<QString>& fileNames);

// The seasons of the leagues, the latest first, each with its leagues in
// the site's order; the leagues whose names name no year come last, as one
// group with an empty text. Leagues of the same year and span are one
// season, named as the first of them writes it.
struct SiteSeason {
    QString text;
    std::vector<int> leagues;
};
std::vector<SiteSeason> SiteSeasons(const std::vector<QString>& leagueNames);

// What a season is called in the all-time table: its text, or the league's
// own name when that names no year.
QString SeasonLabel(const QString& leagueName);

// The same team (by its name, case and surrounding spaces aside) in the
// other leagues, in the seasons' order.
struct TeamElsewhere {
    int league = 0;
    int team = 0;
};
std::vector<TeamElsewhere> SameTeamElsewhere(const std::vector<const League*>& leagues, int league,
                                             int team);

// One team of the all-time table: its figures summed over every league it
// played in (the whole season of each, the points its table shows), the
// seasons it played in, oldest first, and where it last played.
struct AllTimeRow {
    QString name;
    int games = 0, wins = 0, draws = 0, losses = 0;
    int goalsFor = 0, goalsAgainst = 0, points = 0;
    QStringList seasons;
    int league = 0;  // its latest league, in the site's order
    int team = 0;    // its number there
};

// The all-time table of the leagues, each ranked over its whole season:
// teams by points, then goal difference, then goals scored, then name. A
// team is named as in its latest season.
std::vector<AllTimeRow> AllTimeTable(const std::vector<const League*>& leagues);

}  // namespace tabloved
