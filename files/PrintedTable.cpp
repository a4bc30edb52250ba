// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PrintedTable.h"

#include "files/HtmlPage.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "league/Zones.h"

namespace tabloved {

// Builds one HTML string from top to bottom: the league's name, the filter caption with the
// printing date, the table, then the zone legend. The league's name, the caption and the cells
// pass through HtmlEscaped, while what HtmlZonePlaceMark and HtmlZoneLegend return goes in as it
// is, so it has to be markup already. A row's index doubles as its place, so the rows must come
// header first and then in order of places, or the zone borders and marks land on the wrong teams.
QString PrintedTableHtml(const League& league, const std::vector<GridRow>& rows, double today) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2 align=\"center\">") + HtmlEscaped(league.LigaName) +
            QStringLiteral("</h2>");
    const QString filter = FilterCaption(league);
    html += QStringLiteral("<p align=\"center\">") +
            (filter.isEmpty() ? QString() : HtmlEscaped(filter) + QStringLiteral("<br>")) +
            QStringLiteral("Напечатано ") + DateToStr(today) + QStringLiteral("</p>");
    // Qt's rich text takes the table's look from attributes, not from a style sheet.
    html +=
        QStringLiteral("<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    const Regulations& zones = league.Rules;
    for (size_t r = 0; r < rows.size(); ++r) {
        html += r == 0 ? QStringLiteral("<tr bgcolor=\"#CECAB9\">") : QStringLiteral("<tr>");
        // Rich text takes a line between rows from each cell of the lower one.
        const int place = static_cast<int>(r);
        // Row 0 is the header and has no place; row 1 is place 1, the first that can get a border
        // above it.
        const QString line = r > 0 && ZoneBorderAbove(zones, place)
                                 ? QStringLiteral(" style=\"border-top: 3px solid black\"")
                                 : QString();
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const QString align = c == 1 ? QStringLiteral("left") : QStringLiteral("center");
            html += (r == 0 ? QStringLiteral("<th") : QStringLiteral("<td")) +
                    QStringLiteral(" align=\"%1\"").arg(align) + line + u'>' +
                    (c == 0 && r > 0 ? HtmlZonePlaceMark(zones, place) : QString()) +
                    HtmlEscaped(rows[r][c]) +
                    (r == 0 ? QStringLiteral("</th>") : QStringLiteral("</td>"));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>") + HtmlZoneLegend(zones).join(QString()) +
            QStringLiteral("</body></html>");
    return html;
}

}  // namespace tabloved
