// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include "files/HtmlPage.h"
#include "league/HomeAway.h"
#include "league/League.h"

namespace tabloved {

// Home and away as a web page: the table of all results with each team's
// form, the tables of home and of away results, then every group of teams
// level on points with what separated them and, for information, their
// results against each other. Windows-1251, as the other pages. All of it
// under the league's filter; the league is left as it is.

void WriteHomeAwayHtml(const League& league, QIODevice& device);
// Replaces the file at path atomically.
void WriteHomeAwayHtml(const League& league, const QString& path);

// The page's parts, which the league's site shares: its style rules; its
// body below the heading; one of its tables (with each team's form for
// Venue::All, and with `placeChanges` each team's change of place since the
// previous round when one is known, and a note saying what it is); a team's
// form as coloured В/Н/П marks, the latest last.
QStringList HomeAwayStyle();
QStringList HomeAwayBodyLines(const League& league, const PageMarkup& markup = {});
QStringList HomeAwayTableLines(const League& league, Venue venue, const QString& caption,
                               const PageMarkup& markup = {}, bool placeChanges = false);
QString FormMarksHtml(const std::vector<Outcome>& form);

}  // namespace tabloved
