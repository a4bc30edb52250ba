// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "files/SitePages.h"
#include "league/League.h"

namespace tabloved {

// The league's site (its pages: files/SitePages.h) published into a folder,
// whole or unchanged, and what that folder holds.

// The file in the site's folder listing what the last publish wrote.
inline constexpr QLatin1String kSiteManifest("tabloved-site.txt");

// What a folder holds before a publish: nothing (or no folder yet), a site
// published before (its manifest), or files of someone else.
enum class SiteFolder { Empty, Site, Other };
SiteFolder InspectSiteFolder(const QString& folder);

// The files of the league's site (SiteFiles' names) the folder already holds,
// in the site's order: those a publish would replace.
QStringList SiteFilesPresent(const QString& folder, const League& league,
                             const SiteOptions& options);

// Writes the files into the folder (made when missing) and the manifest
// listing them; removes the files the previous manifest listed that are no
// longer written (a team gone), and touches no other file. A file whose bytes
// are already there is left as it is. Every file is written beside its place
// first and renamed over it, so a reader sees the old page or the new one,
// never half of one. The site is whole or unchanged: when any write fails,
// nothing is replaced, and when a replace fails part-way, every file replaced
// so far gets its previous bytes back and every new one goes.
//
// No link in the folder is followed: each file is written anew, a link in a
// file's name is replaced or removed as the link it is, and a `teams` that is
// not a folder of its own is refused before anything is written. Throws
// LeagueError with the Russian message. Returns how many files it replaced.
int PublishSite(const std::vector<SiteFile>& files, const QString& folder);
// The same for the site of the league (SiteFiles), each file made while
// others are written.
int PublishSite(const League& league, const SiteOptions& options, const QString& folder);

// The same for files made by their makers (MakeSite's, or several leagues'
// in folders of their own: files/SeasonsSite.h), each made while others are
// written. Every folder on a file's way is made when missing and refused
// when it is a link, as `teams` is.
int PublishSite(const std::vector<SiteMaker>& makers, const QString& folder);
// Which of the files of these names (ways from the site's folder) the
// folder already holds, reached without following a link, in their order.
QStringList SiteFilesPresent(const QString& folder, const QStringList& names);

// The names a manifest lists; names that are not of the site's own forms are
// left out, so a manifest edited by hand cannot remove anything else. The
// manifest is read only when it is a plain file of at most 1 MB; otherwise
// (a link, a FIFO, a device) throws LeagueError naming it.
QStringList ReadSiteManifest(const QString& folder);

}  // namespace tabloved
