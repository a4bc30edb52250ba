// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "league/League.h"

namespace tabloved {

// The league's web site: a folder of linked static pages that any web host,
// shared folder or phone shows without a server. index.html (the table with
// each team's form, the last round played, the next one), results.html,
// calendar.html with calendar.ics, matrix.html, homeaway.html, chart.html,
// teams/<n>.html for every team, one style.css; UTF-8, relative links only,
// no script. A league with players has scorers.html and discipline.html
// too, its squads on the teams' pages and its scorers under the results. The pages are made from
// the same views and page bodies as the standalone pages. This is the pages' side, from the league
// to bytes, with no file touched; files/LeagueSite.h writes them into a folder.

struct SiteOptions {
    // The tables count only what the league's filter counts; otherwise the
    // whole season.
    bool followFilter = false;
    // The time of the last change the pages name (and the calendar's DTSTAMP),
    // in UTC. The same league and time give the same bytes.
    QDateTime changed;
    // The table of the index shows each team's change of place since the
    // previous round; otherwise the pages are as they always were.
    bool placeChanges = false;
    // When the league is one of several on one site (files/SeasonsSite.h):
    // the way from its folder up to the site's own index ("../"), which the
    // menu of every page names first; empty, a site of its own.
    QString top = {};
    // Each team's (by its number) pages in the other leagues of the site,
    // listed at the end of its own page: the league's name and the way to
    // the page from the league's folder.
    std::map<int, std::vector<std::pair<QString, QString>>> elsewhere = {};
};

// One file of the site: its way from the site's folder ("teams/3.html") and
// its bytes.
struct SiteFile {
    QString name;
    QByteArray bytes;
};

// Every file of the site but the manifest, index.html first. The league must
// be complete.
std::vector<SiteFile> SiteFiles(const League& league, const SiteOptions& options);

// One file of the site: its name and what makes its bytes.
struct SiteMaker {
    QString name;
    std::function<QByteArray()> make;
};

// Hands use() the makers of every file of the site but the manifest, index.html
// first. Each file is made on its own from what they share, which nothing
// changes any more: so they can be made at once, each while another is written.
// The makers hold on to what they share only until use() returns.
void MakeSite(const League& league, const SiteOptions& options,
              const std::function<void(const std::vector<SiteMaker>&)>& use);

// The style sheet of the pages of a site of several leagues that belong to
// none of them (the seasons' index, the all-time table): the site's own
// rules and the views'.
QByteArray SiteTopStyleSheet();

}  // namespace tabloved
