// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Reports.h"

#include "files/HtmlPage.h"
#include "files/TextLines.h"
#include "league/DateValue.h"

namespace tabloved {

namespace {

QStringList TableHtmlLines(const League& league, const std::vector<GridRow>& rows) {
    QStringList lines = HtmlPageHead();
    lines.append(QStringLiteral("<center><h2>") + HtmlEscaped(league.LigaName) +
                 QStringLiteral("</h2></center>"));
    lines.append(QStringLiteral("<center><table>"));
    for (size_t r = 0; r < rows.size(); ++r) {
        lines.append(r == 0 ? QStringLiteral("<tr bgcolor=#CECAB9>") : QStringLiteral("<tr>"));
        for (const QString& cell : rows[r])
            lines.append(QStringLiteral("<td>") + HtmlEscaped(cell) + QStringLiteral("</td>"));
        lines.append(QStringLiteral("</tr>"));
    }
    lines.append(QStringLiteral("</table></center></body>"));
    return lines;
}

QString HtmlTeamName(const League& league, int team) {
    return HtmlEscaped(league.Teams[team].name);
}

QStringList ResultsHtmlLines(const League& league) {
    int lastRound = 0;
    for (const TMatch& match : league.Results)
        if (InUse(match)) lastRound = std::max<int>(lastRound, match.tur);

    QStringList lines = HtmlPageHead();
    lines.append(QStringLiteral("<center><h3>СПИСОК РЕЗУЛЬТАТОВ МАТЧЕЙ</h3></center>"));
    lines.append(QStringLiteral("<p>"));
    lines.append(QStringLiteral("<p>"));
    for (int round = 1; round <= lastRound; ++round) {
        lines.append(QStringLiteral("<br>"));
        lines.append(QStringLiteral("<h4>%1 тур</h4>").arg(round));
        for (const TMatch& match : league.Results) {
            if (!InUse(match) || match.tur != round) continue;
            lines.append(QStringLiteral("Дата матча ") + DateToStr(match.date));
            lines.append(QStringLiteral("<table><tr><td>"));
            lines.append(HtmlTeamName(league, match.dom) + QStringLiteral("</td><td>") +
                         HtmlTeamName(league, match.gos) + QStringLiteral("</td></tr>"));
            lines.append(QStringLiteral("<tr><td align=center>%1</td><td align=center>%2"
                                        "</td></tr></table><br>")
                             .arg(match.goals_dom)
                             .arg(match.goals_gos));
        }
    }
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

}  // namespace

void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, QIODevice& device) {
    WriteLines(device, TableHtmlLines(league, rows));
}

void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, const QString& path) {
    WriteLines(path, TableHtmlLines(league, rows));
}

void WriteResultsHtml(const League& league, QIODevice& device) {
    WriteLines(device, ResultsHtmlLines(league));
}

void WriteResultsHtml(const League& league) {
    WriteLines(league.ReportFile, ResultsHtmlLines(league));
}

}  // namespace tabloved
