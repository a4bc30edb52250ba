// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include "files/HtmlPage.h"
#include "league/League.h"
#include "league/PlacesByRound.h"

namespace tabloved {

// The chart of places by round: a web page with the league's name, a line
// chart (rounds left to right, place 1 at the top, one line per team) and the
// same places as a table. Windows-1251, one CR LF line per piece of text, as
// the other reports; league texts HTML-escaped.

void WritePlacesChartHtml(const League& league, const PlacesByRound& chart, QIODevice& device);
// Replaces the file at path atomically.
void WritePlacesChartHtml(const League& league, const PlacesByRound& chart, const QString& path);

// The page's parts, which the league's site shares: its style rules; the
// chart as inline SVG, its place lines for `places` teams (0: as many as the
// chart holds, so a chart of one team still spans the whole table); and the
// same places as a table.
QStringList PlacesChartStyle();
QStringList PlacesChartSvgLines(const League& league, const PlacesByRound& chart, int places = 0);
QStringList PlacesTableLines(const League& league, const PlacesByRound& chart,
                             const PageMarkup& markup = {});

}  // namespace tabloved
