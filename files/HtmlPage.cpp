// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/HtmlPage.h"

#include <QStringBuilder>
#include <algorithm>

#include "files/TextLines.h"
#include "league/Deductions.h"
#include "league/Messages.h"
#include "league/Zones.h"

namespace tabloved {

namespace {

// Supplies the pieces of markup that pages are assembled from: escaped text, heads and style
// rules, table parts, team links, and the marks and notes for deductions, changes of place and
// zones. The functions keep no state and return text or lines, which the caller puts in order:
// head, heading, table opening, header row, rows, table closing, notes. PageMarkup chooses between
// the standalone and the site form, and one table must get the same value in all its parts. Free
// texts such as names and titles pass through HtmlEscaped, while captions and style rules are
// inserted as given.
const QString kCodePageMeta =
    QStringLiteral("<meta http-equiv=Content-Type content=\"text/html;charset=windows-1251\">");

}  // namespace

// The result already holds an entity and must not go through HtmlEscaped, which would turn its
// ampersand into "&amp;".
QString TechMarkHtml(TechMark mark) {
    return TechMarkText(mark).replace(QChar(0x2212), QStringLiteral("&minus;"));
}

// The minus is replaced after the escaping; the other way round, the ampersand of its entity would
// be escaped too. So "A&B −3" becomes "A&amp;B &minus;3".
QString HtmlEscaped(const QString& text) {
    // Most texts (names, figures) hold nothing to escape or replace: they are
    // given back as they are, where escaping copies them a character at a
    // time (a twentieth of making the site: its speed target).
    const auto changes = [](QChar c) {
        // This test has to name every character the code below changes. One handled there but
        // absent here would slip through in a text that holds no other such character.
        return c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'−' ||
               IsControlCharacter(c.unicode());
    };
    if (std::none_of(text.cbegin(), text.cend(), changes)) return text;
    // A control character, which a file from elsewhere may hold in a name,
    // as a space: the calendar's rule (a NUL or a line break in a page
    // breaks its readers and its lines).
    QString escaped = ControlsReplaced(text).toHtmlEscaped();
    // The minus of points below zero has no place in Windows-1251, the pages'
    // code page: it is written as its entity.
    if (escaped.contains(u'−')) escaped.replace(u'−', QStringLiteral("&minus;"));
    return escaped;
}

QStringList HtmlPageHead() {
    return {QStringLiteral("<html><head>"), kCodePageMeta, QStringLiteral("</head><body>")};
}

QStringList HtmlPageHead(const QString& title, const QStringList& style) {
    // The code page is named before the title, so that a browser knows it when it meets the first
    // text. The style rules are written one to a line without escaping, as a style element needs
    // them.
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html><head>"), kCodePageMeta,
        QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral("</title>"),
        QStringLiteral("<style>")};
    lines += style;
    lines.append(QStringLiteral("</style>"));
    lines.append(QStringLiteral("</head><body>"));
    return lines;
}

// Only the @page rule depends on the orientation. The rules come first in a page's style sheet, so
// that later lists can override them.
QStringList HtmlPageStyle(PageOrientation orientation) {
    return {orientation == PageOrientation::Landscape
                ? QStringLiteral("@page { size: A4 landscape; margin: 8mm; }")
                : QStringLiteral("@page { size: A4 portrait; margin: 8mm; }"),
            QStringLiteral(
                "body { font-family: Arial, \"Liberation Sans\", sans-serif; margin: 16px; }"),
            QStringLiteral("h2 { text-align: center; margin: 0 0 8px; }")};
}

// The rules for cells are tied to the class `view`, which a table gets through HtmlTableOpen. The
// rule for `td.name` is more specific than the one for all cells, and so keeps names to the left.
QStringList HtmlViewStyle() {
    return {
        QStringLiteral("h3 { text-align: center; margin: 0 0 4px; }"),
        QStringLiteral("p.filter { text-align: center; color: #555; margin: 0 0 10px; }"),
        QStringLiteral("table.view { border-collapse: collapse; margin: 0 auto 12px; }"),
        QStringLiteral("table.view caption { font-weight: bold; margin-bottom: 4px; }"),
        QStringLiteral("table.view th, table.view td { border: 1px solid #999; padding: 1px 4px;"
                       " text-align: center; }"),
        QStringLiteral("table.view tr.head th { background: #CECAB9; }"),
        QStringLiteral("table.view td.name { text-align: left; white-space: nowrap; }"),
        QStringLiteral("p.note { text-align: center; font-size: 90%; color: #555; }"),
    };
}

QStringList HtmlViewHeading(const QString& league, const QString& view, const QString& filter) {
    QStringList lines = {QStringLiteral("<h2>") + HtmlEscaped(league) + QStringLiteral("</h2>"),
                         QStringLiteral("<h3>") + HtmlEscaped(view) + QStringLiteral("</h3>")};
    if (!filter.isEmpty())
        lines.append(QStringLiteral("<p class=\"filter\">") + HtmlEscaped(filter) +
                     QStringLiteral("</p>"));
    return lines;
}

// The caption is inserted as it is, so a caller passing free text has to escape it first.
QStringList HtmlTableOpen(const QString& classes, const QString& caption,
                          const PageMarkup& markup) {
    QStringList lines = {QStringLiteral("<table class=\"%1\">").arg(classes)};
    // The box opens on the table's own line. HtmlTableClose closes it only when given the same
    // `site` value; otherwise the div stays open or a stray one is closed.
    if (markup.site) lines[0].prepend(QStringLiteral("<div class=\"scroll\">"));
    if (!caption.isEmpty())
        lines.append(QStringLiteral("<caption>") + caption + QStringLiteral("</caption>"));
    return lines;
}

QString HtmlTableClose(const PageMarkup& markup) {
    return markup.site ? QStringLiteral("</table></div>") : QStringLiteral("</table>");
}

QString HtmlColumnHeader(const QString& text, const PageMarkup& markup) {
    return (markup.site ? QStringLiteral("<th scope=\"col\">") : QStringLiteral("<th>")) %
           HtmlEscaped(text) % u"</th>";
}

// The path has no leading slash, so HtmlTeamName can put `root` before it. The joined text becomes
// a QString within this statement, while the result of DecimalText still exists; kept in an `auto`
// variable, the expression could refer to text already gone.
QString SiteTeamPage(int team) {
    return u"teams/" % DecimalText(team).view() % u".html";
}

QString HtmlTeamName(const QString& name, int team, const PageMarkup& markup) {
    // Number 0 means that no team was given, the default in HtmlGridRowOpen, and gets no link even
    // on the site.
    if (!markup.site || team == 0) return HtmlEscaped(name);
    return u"<a href=\"" % markup.root % SiteTeamPage(team) % u"\">" % HtmlEscaped(name) % u"</a>";
}

QString HtmlGridHeader(const QString& extra, const PageMarkup& markup) {
    QString row = QStringLiteral("<tr class=\"head\">");
    for (const QString& text : HeaderTexts()) row += HtmlColumnHeader(text, markup);
    // The extra heading is escaped like the others, so markup cannot be passed through it.
    if (!extra.isEmpty()) row += HtmlColumnHeader(extra, markup);
    return row + QStringLiteral("</tr>");
}

// Cell 0 is the place and cell 1 the name; the rest are figures. With `zones` given, cell 0 must
// already hold the place as a decimal number, since toInt gives 0 for anything else.
QString HtmlGridRowOpen(const GridRow& cells, const PageMarkup& markup, int team, bool deducted,
                        const Regulations* zones) {
    const QString mark = deducted ? QString(kDeductionMark) : QString();
    // Joined with %: each cell in one append (the pages' speed targets).
    const int place = zones ? cells[0].toInt() : 0;
    // The attributes are either empty or begin with their own space, so the tag is well formed in
    // both cases.
    QString row = zones ? QStringLiteral("<tr") + HtmlZoneRowAttributes(*zones, place) + u'>'
                        : QStringLiteral("<tr>");
    for (size_t c = 0; c < cells.size(); ++c) {
        // The order of the tests matters: the site's form of the name is tried before the plain
        // one, and the place is treated specially only with zones. The deduction mark follows the
        // name outside the link.
        if (c == 1 && markup.site)
            row += u"<th scope=\"row\" class=\"name\">" % HtmlTeamName(cells[c], team, markup) %
                   mark % u"</th>";
        else if (c == 1)
            row += u"<td class=\"name\">" % HtmlEscaped(cells[c]) % mark % u"</td>";
        else if (c == 0 && zones)
            row += u"<td" % HtmlZonePlaceAttributes(*zones, place) % u'>' %
                   HtmlZonePlaceMark(*zones, place) % HtmlEscaped(cells[c]) % u"</td>";
        else
            row += u"<td>" % HtmlEscaped(cells[c]) % u"</td>";
    }
    return row;
}

// Each deduction gets its own line, so a team with two of them is named twice. Their team numbers
// index the league's teams directly and must be valid there.
QStringList HtmlDeductionNote(const League& league, const std::vector<Deduction>& deductions,
                              const PageMarkup& markup) {
    if (deductions.empty()) return {};
    QStringList lines = {QStringLiteral("<p class=\"note\">") + kDeductionMark +
                         QStringLiteral(" Сняты очки:")};
    for (const Deduction& deduction : deductions)
        lines.append(QStringLiteral("<br>") +
                     HtmlTeamName(league.Teams[deduction.team].name, deduction.team, markup) +
                     QStringLiteral(": ") + HtmlEscaped(DeductionText(deduction)));
    lines.append(QStringLiteral("</p>"));
    return lines;
}

// A positive change means a move up. No value and 0 both give an empty string, so the caller's
// cell stays blank.
QString PlaceChangeHtml(const std::optional<int>& change) {
    if (!change || *change == 0) return {};
    const bool up = *change > 0;
    // The direction is told by the word and the arrow, so the figure is made positive: -1 gives
    // «опустилась на 1 место» and a down arrow with 1.
    const int places = up ? *change : -*change;
    const QString words =
        (up ? QStringLiteral("поднялась на %1 ") : QStringLiteral("опустилась на %1 "))
            .arg(places) +
        RussianPlural(places, QStringLiteral("место"), QStringLiteral("места"),
                      QStringLiteral("мест"));
    // The first arg call fills markers 1 to 4 in one pass, the words going into both attributes,
    // and leaves marker 5 for the number in the second call.
    return QStringLiteral(
               "<span class=\"move %1\" style=\"color:%2;white-space:nowrap\" role=\"img\" "
               "aria-label=\"%3\" title=\"%3\">%4%5</span>")
        .arg(up ? QStringLiteral("up") : QStringLiteral("down"),
             up ? QStringLiteral("#0072B2") : QStringLiteral("#B34700"), words,
             up ? QStringLiteral("&#9650;") : QStringLiteral("&#9660;"))
        .arg(places);
}

QString PlaceChangeHeaderHtml() {
    return QStringLiteral("<abbr title=\"Изменение места с прошлого тура\">&plusmn;</abbr>");
}

// The mark is written by its decimal character code: U+25B2, for instance, would become "&#9650;".
QString HtmlZoneMark(const Zone& zone) {
    return QStringLiteral("<span style=\"color:%1\">&#%2;</span>")
        .arg(ZoneColour(zone.kind))
        .arg(ZoneMark(zone.kind).unicode());
}

QString HtmlZoneRowAttributes(const Regulations& rules, int place) {
    return ZoneBorderAbove(rules, place) ? QStringLiteral(" style=\"border-top:2px solid #000\"")
                                         : QString();
}

// A place outside the zones gives a null pointer and so no attribute. As with the row's
// attributes, the text begins with a space because it is joined straight to the tag's name.
QString HtmlZonePlaceAttributes(const Regulations& rules, int place) {
    const Zone* zone = ZoneOfPlace(rules, place);
    return zone ? QStringLiteral(" style=\"border-left:6px solid %1\"").arg(ZoneColour(zone->kind))
                : QString();
}

QString HtmlZonePlaceMark(const Regulations& rules, int place) {
    const Zone* zone = ZoneOfPlace(rules, place);
    // Kept on the line of its place in a narrow column.
    return zone ? HtmlZoneMark(*zone) + QStringLiteral("&nbsp;") : QString();
}

// The zones are listed in the order the regulations hold them, each on a new line within one
// paragraph. The mark is the one HtmlZonePlaceMark puts before a place, so the legend and the rows
// agree.
QStringList HtmlZoneLegend(const Regulations& rules) {
    if (rules.zones.empty()) return {};
    QStringList lines = {QStringLiteral("<p class=\"note\">Зоны таблицы:")};
    for (const Zone& zone : rules.zones)
        lines.append(QStringLiteral("<br>") + HtmlZoneMark(zone) + u' ' +
                     HtmlEscaped(ZoneName(zone)) + QStringLiteral(" — ") + ZonePlacesWords(zone));
    lines.append(QStringLiteral("</p>"));
    return lines;
}

}  // namespace tabloved
