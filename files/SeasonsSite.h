// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "files/SitePages.h"
#include "league/League.h"

namespace tabloved {

// Several leagues (divisions, seasons) published into one site: each
// league's own site (files/SitePages.h) in a folder of its own
// (SiteLeagueFolders), its menu linking up to the site's index.html, which
// lists the leagues season by season (SiteSeasons); alltime.html sums the
// teams over them (AllTimeTable); a team's page links to the same team's in
// the other leagues. One league alone is its own site, as it always was.

// A league of the site and the table file it was read from (whose name
// names its folder when the league's name gives none).
struct SiteLeague {
    League league;
    QString file;
};

// The league read from the table file and its calendar (empty: none),
// complete; otherwise throws LeagueError naming the file.
League ReadSiteLeague(const QString& table, const QString& calendar);

// Hands use() the makers of every file of the site of the leagues, the
// first made with the options, the others over their whole season; as
// MakeSite, for one league.
void MakeSeasonsSite(const std::vector<SiteLeague>& leagues, const SiteOptions& options,
                     const std::function<void(const std::vector<SiteMaker>&)>& use);
std::vector<SiteFile> SeasonsSiteFiles(const std::vector<SiteLeague>& leagues,
                                       const SiteOptions& options);

// PublishSite for the site of the leagues, whole or unchanged.
int PublishSeasonsSite(const std::vector<SiteLeague>& leagues, const SiteOptions& options,
                       const QString& folder);
// Which files of the site of the leagues the folder already holds.
QStringList SeasonsSiteFilesPresent(const QString& folder, const std::vector<SiteLeague>& leagues,
                                    const SiteOptions& options);

}  // namespace tabloved
