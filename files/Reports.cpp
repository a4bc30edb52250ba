// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Reports.h"

#include <array>
#include <map>
#include <set>

#include "files/HtmlPage.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/PlacesByRound.h"

namespace tabloved {

namespace {

// The change of place of the team in each place, the header's in row 0;
// none when no change is known.
std::map<size_t, QString> MovesByPlace(const League& league) {
    std::map<size_t, QString> moves;
    const PlaceChangeList changes = PlaceChanges(league);
    if (!AnyPlaceChange(changes)) return moves;
    moves[0] = PlaceChangeHeaderHtml();
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k]))
            moves[league.Teams[k].place] = PlaceChangeHtml(changes[static_cast<size_t>(k)]);
    return moves;
}

// The grid's rows are its places (row 0 the header): a team the table takes
// points off is marked in the row of its place, and the deductions are
// listed under the table.
QStringList TableHtmlLines(const League& league, const std::vector<GridRow>& rows,
                           bool placeChanges) {
    const std::vector<Deduction> deductions = CountedDeductions(league);
    std::set<size_t> marked;
    for (const Deduction& deduction : deductions) marked.insert(league.Teams[deduction.team].place);
    const std::map<size_t, QString> moves =
        placeChanges ? MovesByPlace(league) : std::map<size_t, QString>();
    QStringList lines = HtmlPageHead();
    lines.append(QStringLiteral("<center><h2>") + HtmlEscaped(league.LigaName) +
                 QStringLiteral("</h2></center>"));
    // Zones draw a line between rows, which a table draws only with its borders collapsed.
    const Regulations& zones = league.Rules;
    lines.append(zones.zones.empty()
                     ? QStringLiteral("<center><table>")
                     : QStringLiteral("<center><table style=\"border-collapse:collapse\">"));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int place = static_cast<int>(r);
        lines.append(r == 0 ? QStringLiteral("<tr bgcolor=#CECAB9>")
                            : QStringLiteral("<tr") + HtmlZoneRowAttributes(zones, place) + u'>');
        for (size_t c = 0; c < rows[r].size(); ++c)
            lines.append((c == 0 && r > 0
                              ? QStringLiteral("<td") + HtmlZonePlaceAttributes(zones, place) +
                                    u'>' + HtmlZonePlaceMark(zones, place)
                              : QStringLiteral("<td>")) +
                         HtmlEscaped(rows[r][c]) +
                         (c == 1 && marked.count(r) ? QString(kDeductionMark) : QString()) +
                         QStringLiteral("</td>"));
        if (const auto move = moves.find(r); !moves.empty())
            lines.append(QStringLiteral("<td>") + (move != moves.end() ? move->second : QString()) +
                         QStringLiteral("</td>"));
        lines.append(QStringLiteral("</tr>"));
    }
    const QStringList legend = HtmlZoneLegend(zones);
    if (deductions.empty() && legend.isEmpty()) {
        lines.append(QStringLiteral("</table></center></body>"));
        return lines;
    }
    lines.append(QStringLiteral("</table></center>"));
    lines.append(QStringLiteral("<center>"));
    lines += legend;
    lines += HtmlDeductionNote(league, deductions);
    lines.append(QStringLiteral("</center></body>"));
    return lines;
}

QString EscapedTeamName(const League& league, int team) {
    return HtmlEscaped(league.Teams[team].name);
}

// The results are put together in one text, each line ended as WriteLines
// ends it, by appends rather than QString::arg: a full league's results are
// thousands of lines (the page target of bench/run.sh).
QString ResultsHtmlText(const League& league) {
    int lastRound = 0;
    int results = 0;
    for (const TMatch& match : league.Results)
        if (InUse(match)) {
            lastRound = std::max<int>(lastRound, match.tur);
            ++results;
        }
    // The names escaped once, not once a match.
    std::array<QString, MaxTeams + 1> names;
    for (int k = 1; k <= MaxTeams; ++k) names[k] = EscapedTeamName(league, k);

    QString text;
    text.reserve(1024 + 160 * results);
    const auto line = [&text](QStringView piece) {
        text += piece;
        text += kLineBreak;
    };
    for (const QString& head : HtmlPageHead()) line(head);
    line(u"<center><h3>СПИСОК РЕЗУЛЬТАТОВ МАТЧЕЙ</h3></center>");
    line(u"<p>");
    line(u"<p>");
    const DateForm& dates = DateForm::Current();
    for (int round = 1; round <= lastRound; ++round) {
        line(u"<br>");
        text += u"<h4>";
        AppendNumber(text, round);
        line(u" тур</h4>");
        for (const TMatch& match : league.Results) {
            if (!InUse(match) || match.tur != round) continue;
            text += u"Дата матча ";
            dates.append(text, match.date);
            text += kLineBreak;
            line(u"<table><tr><td>");
            text += names.at(match.dom);
            text += u"</td><td>";
            text += names.at(match.gos);
            line(u"</td></tr>");
            text += u"<tr><td align=center>";
            if (match.tech != TechMark::None) {
                // Each side's sign of the mark under its name: «+» and «−».
                const QString minus = QStringLiteral("&minus;");
                text += match.tech == TechMark::HomeWin ? QStringLiteral("+") : minus;
                text += u"</td><td align=center>";
                text += match.tech == TechMark::AwayWin ? QStringLiteral("+") : minus;
            } else {
                AppendNumber(text, match.goals_dom);
                text += u"</td><td align=center>";
                AppendNumber(text, match.goals_gos);
            }
            line(u"</td></tr></table><br>");
        }
    }
    line(u"</body></html>");
    return text;
}

}  // namespace

void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, QIODevice& device,
                    bool placeChanges) {
    WriteLines(device, TableHtmlLines(league, rows, placeChanges));
}

void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, const QString& path,
                    bool placeChanges) {
    WriteLines(path, TableHtmlLines(league, rows, placeChanges));
}

void WriteResultsHtml(const League& league, QIODevice& device) {
    WriteText(device, ResultsHtmlText(league));
}

void WriteResultsHtml(const League& league) {
    WriteText(league.ReportFile, ResultsHtmlText(league));
}

}  // namespace tabloved
