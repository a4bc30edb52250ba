// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CrossTablePage.h"

#include <QStringBuilder>
#include <QStringList>

#include "files/HtmlPage.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

const QStringList kMatrixStyle = {
    QStringLiteral("table.cross td { min-width: 2.2em; }"),
    QStringLiteral("table.cross td.self { background: #C0C0C0; }"),
    QStringLiteral("table.cross span.todo { color: #999; }"),
    QStringLiteral("table.cross td.sum { background: #C0DCC0; font-weight: bold; }"),
};

// Printed, the matrix must fit one sheet: the more teams, the smaller the type.
QStringList PrintStyle(size_t teams) {
    // The bounds are exclusive: 16 teams still print at 9pt, 17 to 24 at 7.5pt, and 25 or more at
    // 6pt. The row heights below use the same steps and should move together with these.
    const QString size = teams > 24   ? QStringLiteral("6pt")
                         : teams > 16 ? QStringLiteral("7.5pt")
                                      : QStringLiteral("9pt");
    // Rows as high as the sheet allows, so the scores stay easy to read.
    const QString height = teams > 24   ? QStringLiteral("4.6mm")
                           : teams > 16 ? QStringLiteral("6.5mm")
                                        : QStringLiteral("8mm");
    // These rules must come after kMatrixStyle. Both set min-width on "table.cross td" with equal
    // weight, so the later one wins, and in print the 2.2em minimum has to give way to 0.
    return {QStringLiteral("@media print {"),
            QStringLiteral("  body { margin: 0; }"),
            QStringLiteral("  h2 { font-size: 13pt; margin: 0; }"),
            QStringLiteral("  h3 { font-size: 11pt; margin: 0; }"),
            QStringLiteral("  p.filter { margin: 0 0 2mm; }"),
            QStringLiteral("  table.cross { font-size: %1; }").arg(size),
            QStringLiteral("  table.cross tr { height: %1; }").arg(height),
            QStringLiteral("  table.cross th, table.cross td { padding: 0 1px; min-width: 0; }"),
            QStringLiteral("}")};
}

// A technical result shows its mark alone, without the goals.
QString Score(const TMatch& match) {
    if (match.tech != TechMark::None) return TechMarkHtml(match.tech);
    // Joined with %, not QString::arg, which reads its pattern anew for each
    // of the hundreds of cells (the page and site targets of bench/run.sh).
    return DecimalText(match.goals_dom).view() % u':' % DecimalText(match.goals_gos).view();
}

// Played matches come first, then fixtures, one under another. A pair with one 2:1 result and a
// fixture on 14 May gives "2:1", a line break and a grey "14.05"; a pair with neither gives an
// empty cell.
QString CellHtml(const CrossCell& cell) {
    QStringList parts;
    for (const TMatch& match : cell.results) parts.append(Score(match));
    // Only day and month are visible, to keep the column narrow; the full date and the round are
    // in the tooltip.
    for (const TMatch& fixture : cell.fixtures)
        parts.append(QStringLiteral("<span class=\"todo\" title=\"%1, %2 тур\">%3</span>")
                         .arg(DateToStr(fixture.date))
                         .arg(fixture.tur)
                         .arg(DayOfDateValue(fixture.date).toString(u"dd.MM")));
    return u"<td>" % parts.join(QStringLiteral("<br>")) % u"</td>";
}

}  // namespace

QStringList CrossTableStyle(size_t teams) {
    return kMatrixStyle + PrintStyle(teams);
}

// Expects teams, cells, games and points of the table to have the same length and order, since one
// index i runs through all of them. Row i is the home side and column j the visitors.
QStringList CrossTableBodyLines(const League& league, const CrossTable& table,
                                const PageMarkup& markup) {
    const size_t n = table.teams.size();
    // Only the site's table gets a caption; the stand-alone page already carries this title in its
    // heading.
    QStringList lines = HtmlTableOpen(QStringLiteral("view cross"),
                                      markup.site ? QStringLiteral("Шахматка") : QString(), markup);
    QString head = QStringLiteral("<tr class=\"head\">") +
                   HtmlColumnHeader(QStringLiteral("М"), markup) +
                   HtmlColumnHeader(QStringLiteral("Команды"), markup);
    // A column's number is its team's row number, so column 3 belongs to the team in row 3.
    for (size_t j = 0; j < n; ++j) head += HtmlColumnHeader(QString::number(j + 1), markup);
    lines.append(head + HtmlColumnHeader(QStringLiteral("И"), markup) +
                 HtmlColumnHeader(QStringLiteral("О"), markup) + QStringLiteral("</tr>"));
    for (size_t i = 0; i < n; ++i) {
        const int team = table.teams[i];
        // Opens a row that stays open until the sums are appended below, so nothing may be put
        // between these lines. The name is the last arg() because a "%1" inside it would otherwise
        // be taken for a place marker.
        lines.append(
            (markup.site ? QStringLiteral("<tr><td>%1</td><th scope=\"row\" class=\"name\">%2</th>")
                         : QStringLiteral("<tr><th>%1</th><td class=\"name\">%2</td>"))
                .arg(i + 1)
                .arg(HtmlTeamName(league.Teams[team].name, team, markup)));
        QString row;
        // A team has no match against itself, so cells[i][i] is never read.
        for (size_t j = 0; j < n; ++j)
            row +=
                i == j ? QStringLiteral("<td class=\"self\"></td>") : CellHtml(table.cells[i][j]);
        lines.append(row);
        lines.append(QStringLiteral("<td class=\"sum\">%1</td><td class=\"sum\">%2</td></tr>")
                         .arg(table.games[i])
                         .arg(HtmlEscaped(PointsText(table.points[i]))));
    }
    lines.append(HtmlTableClose(markup));
    lines.append(
        QStringLiteral("<p class=\"note\">В строке — матчи команды дома, в столбце — в "
                       "гостях. Серым — даты матчей календаря, которые ещё не сыграны."
                       "</p>"));
    return lines;
}

namespace {

// Wraps the shared body in a complete document with the default markup. The matrix styles follow
// the general page styles, so they prevail where both set the same property with equal weight.
QStringList PageLines(const League& league, const CrossTable& table) {
    const size_t n = table.teams.size();
    QStringList lines = HtmlPageHead(
        league.LigaName + QStringLiteral(": шахматка"),
        HtmlPageStyle(PageOrientation::Landscape) + HtmlViewStyle() + kMatrixStyle + PrintStyle(n));
    lines += HtmlViewHeading(league.LigaName, QStringLiteral("Шахматка"), FilterCaption(league));
    lines += CrossTableBodyLines(league, table);
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

}  // namespace

// The page's lines are all built before the device is written to.
void WriteCrossTableHtml(const League& league, const CrossTable& table, QIODevice& device) {
    WriteLines(device, PageLines(league, table));
}

void WriteCrossTableHtml(const League& league, const CrossTable& table, const QString& path) {
    WriteLines(path, PageLines(league, table));
}

}  // namespace tabloved
