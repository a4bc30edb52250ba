// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "league/Standings.h"

namespace tabloved {

// What every page the program writes shares: league texts escaped, never
// taken as markup, and a head that names the Windows-1251 code page the
// page is written in (one CR LF line per piece of text, by WriteLines).

// & < > and " as entities, control characters as spaces (ControlsReplaced).
QString HtmlEscaped(const QString& text);
// A technical mark in a Windows-1251 page: its minus sign, which the code
// page lacks, as "&minus;" («+:&minus;»).
QString TechMarkHtml(TechMark mark);

// The bare head of the standings and results reports, up to <body>.
QStringList HtmlPageHead();

// The head of the later pages, up to <body>: a doctype, the title (escaped
// here) and the style sheet's rules.
QStringList HtmlPageHead(const QString& title, const QStringList& style);

// The rules every later page begins its style sheet with: the A4 page in the
// given orientation, the body's font, the centred heading.
enum class PageOrientation { Portrait, Landscape };
QStringList HtmlPageStyle(PageOrientation orientation);

// The rules the pages of the league's views (results matrix, home and away,
// round sheet) add to those above: the filter line, their tables in the
// colours of the standings report.
QStringList HtmlViewStyle();

// The heading every view page opens with: the league's name, the view's
// title and the line naming the standings filter (all escaped here), left
// out when the filter is empty.
QStringList HtmlViewHeading(const QString& league, const QString& view, const QString& filter);

// Whom a page's markup is for. The standalone pages are written as they
// always were; the league's site (files/SitePages.h) writes the same bodies
// with its header cells scoped for screen readers, each table in a box that
// scrolls sideways on a narrow screen, and team names linking to the teams'
// pages, `root` being the way from the page to the site's folder.
struct PageMarkup {
    bool site = false;
    QString root;
};

// A view's table opened with its classes (and its caption when not empty),
// and closed.
QStringList HtmlTableOpen(const QString& classes, const QString& caption,
                          const PageMarkup& markup = {});
QString HtmlTableClose(const PageMarkup& markup = {});
// A header cell of a column (escaped here).
QString HtmlColumnHeader(const QString& text, const PageMarkup& markup = {});

// A team's name escaped; on the site, a link to the team's page.
QString HtmlTeamName(const QString& name, int team, const PageMarkup& markup = {});
// The way from the site's folder to a team's page.
QString SiteTeamPage(int team);

// The standings' header row in a view's table, with one more column when
// `extra` is not empty; and a row of a team's nine cells, the name to the
// left, left open (no </tr>) for cells the caller adds. On the site the name
// is the row's header, a link when `team` is given; the name is followed by
// the deduction mark when `deducted`. Given `zones`, the place's zone shows
// in the row (HtmlZoneRowAttributes and the others below).
QString HtmlGridHeader(const QString& extra = {}, const PageMarkup& markup = {});
QString HtmlGridRowOpen(const GridRow& cells, const PageMarkup& markup = {}, int team = 0,
                        bool deducted = false, const Regulations* zones = nullptr);

// Points a table has taken off: the mark after the team's name and the note
// under the table that says why, «* Сняты очки:» and a line for each of the
// deductions given (team, points, date, reason; the names linked on the
// site); no lines when none is given.
inline constexpr QLatin1String kDeductionMark("*");
QStringList HtmlDeductionNote(const League& league, const std::vector<Deduction>& deductions,
                              const PageMarkup& markup = {});

// A team's change of place since the previous round (league/PlacesByRound.h)
// as its cell's content: «▲2» up, «▼1» down, written as entities (the
// arrows are not in Windows-1251), nothing for a team that kept its place or
// has none. The arrow says it without colour; the colour (blue, and a dark
// vermillion, told apart by those who do not tell red from green) is only
// an addition, and the words are there for screen readers and as a tip.
// The header of the column, with the same words.
QString PlaceChangeHtml(const std::optional<int>& change);
QString PlaceChangeHeaderHtml();

// The zones of the table on a page, nothing for a league without them. A
// zone's mark as a character entity, so it shows in a Windows-1251 page as
// in a UTF-8 one, in the zone's colour. A place's row: the attributes of its
// <tr> (a line above it between two zones), of its place cell (a stripe of
// the zone's colour down its left edge) and the mark before the place. The
// legend under the table: each zone's mark, name and places.
QString HtmlZoneMark(const Zone& zone);
QString HtmlZoneRowAttributes(const Regulations& rules, int place);
QString HtmlZonePlaceAttributes(const Regulations& rules, int place);
QString HtmlZonePlaceMark(const Regulations& rules, int place);
QStringList HtmlZoneLegend(const Regulations& rules);

}  // namespace tabloved
