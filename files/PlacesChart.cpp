// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PlacesChart.h"

#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "files/HtmlPage.h"
#include "files/TextLines.h"

namespace tabloved {

namespace {

// Geometry of the chart in SVG units; the page scales it to the screen or
// the printed page.
constexpr int kLeft = 44;    // room for the place numbers
constexpr int kTop = 34;     // room for the round numbers
constexpr int kStepX = 30;   // between rounds
constexpr int kStepY = 20;   // between places
constexpr int kBottom = 14;  // below the last place
// Space between the last round's point and the team's name beside it.
constexpr int kLabelGap = 10;
constexpr int kCharWidth = 7;  // of a team's name at the label's size, roughly
// The page fits the chart to its width, but never draws it more than this
// many times its own size: two teams and one round stay a small picture.
constexpr int kMaxScale = 2;

// Colours that stay apart from each other on white paper and on screen.
// Teams past the twentieth reuse them with a dashed line.
constexpr std::array<const char*, 20> kColours = {
    "#e6194b", "#3cb44b", "#4363d8", "#f58231", "#911eb4", "#1fa2c0", "#e02fd0",
    "#7fa800", "#d46a8f", "#469990", "#8c6fd1", "#9a6324", "#c9a000", "#800000",
    "#2e8b57", "#808000", "#e08a3c", "#000075", "#707070", "#ff4f00"};

// Rounds count from 1, so round 1 lies on the left edge of the grid: X(1) = 44, X(3) = 44 + 2 * 30
// = 104.
int X(int round) {
    return kLeft + (round - 1) * kStepX;
}
// SVG's y grows downwards, so a better place gets a smaller y and is drawn higher: Y(1) = 34,
// Y(16) = 34 + 15 * 20 = 334.
int Y(int place) {
    return kTop + (place - 1) * kStepY;
}

// The chart's own rules, after the ones every page shares.
const QStringList kChartStyle = {
    QStringLiteral("svg.chart { display: block; width: 100%; height: auto; margin: 0 auto; }"),
    QStringLiteral("svg.chart text { font-size: 12px; fill: #333; }"),
    QStringLiteral("svg.chart .grid { stroke: #ddd; stroke-width: 1; }"),
    QStringLiteral("svg.chart polyline { fill: none; stroke-width: 2; }"),
    QStringLiteral("svg.chart g.team:hover polyline { stroke-width: 4; }"),
    QStringLiteral("svg.chart g.team text { font-weight: bold; }"),
    QStringLiteral(
        "table.places { border-collapse: collapse; margin: 12px auto; font-size: 12px; }"),
    QStringLiteral("table.places caption { font-weight: bold; margin-bottom: 4px; }"),
    QStringLiteral("table.places th, table.places td { border: 1px solid #bbb; padding: 1px 4px;"
                   " text-align: center; }"),
    QStringLiteral("table.places th[scope=row] { text-align: left; white-space: nowrap; }"),
    QStringLiteral("@media print {"),
    QStringLiteral("  body { margin: 0; }"),
    QStringLiteral("  h2 { font-size: 14pt; margin: 0 0 2mm; }"),
    QStringLiteral("  svg.chart { width: auto; max-width: 100%; height: 100mm; }"),
    QStringLiteral("  table.places { font-size: 7.5pt; margin: 2mm auto 0; }"),
    QStringLiteral("  table.places th, table.places td { padding: 0 1px; }"),
    QStringLiteral("  table.places, svg.chart { break-inside: avoid; }"),
    QStringLiteral("}"),
};

// Positions into chart.teams ordered by the place after the last round.
std::vector<size_t> FinalOrder(const PlacesByRound& chart) {
    std::vector<size_t> order(chart.teams.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // With no rounds there is no last row, and back() on an empty vector is undefined; the teams
    // then keep the order of chart.teams.
    if (chart.rounds > 0) {
        const std::vector<uint8_t>& last = chart.places.back();
        // Sorts positions, not places: last = {3, 1, 2} gives {1, 2, 0}. Being stable, it leaves
        // teams with equal places in the order of chart.teams.
        std::stable_sort(order.begin(), order.end(),
                         [&last](size_t a, size_t b) { return last[a] < last[b]; });
    }
    return order;
}

}  // namespace

QStringList PlacesChartStyle() {
    return kChartStyle;
}

QStringList PlacesChartGridLines(int places, int chartRounds) {
    const int teamCount = places;
    const int rounds = std::max(chartRounds, 1);
    QStringList lines;
    // The grid: a line per place and per round, numbered on the left and on top.
    lines.append(QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\">тур</text>")
                     .arg(kLeft - 14)
                     .arg(kTop - 16));
    // By appends, not QString::arg, which reads its pattern anew each time.
    for (int place = 1; place <= teamCount; ++place) {
        QString line = QStringLiteral("<line class=\"grid\" x1=\"");
        AppendNumber(line, kLeft);
        line += QStringLiteral("\" y1=\"");
        AppendNumber(line, Y(place));
        line += QStringLiteral("\" x2=\"");
        AppendNumber(line, X(rounds));
        line += QStringLiteral("\" y2=\"");
        AppendNumber(line, Y(place));
        line += QStringLiteral("\"/>");
        lines.append(std::move(line));
        QString text = QStringLiteral("<text x=\"");
        AppendNumber(text, kLeft - 14);
        text += QStringLiteral("\" y=\"");
        AppendNumber(text, Y(place) + 4);
        text += QStringLiteral("\" text-anchor=\"end\">");
        AppendNumber(text, place);
        text += QStringLiteral("</text>");
        lines.append(std::move(text));
    }
    for (int round = 1; round <= chartRounds; ++round) {
        QString line = QStringLiteral("<line class=\"grid\" x1=\"");
        AppendNumber(line, X(round));
        line += QStringLiteral("\" y1=\"");
        AppendNumber(line, kTop);
        line += QStringLiteral("\" x2=\"");
        AppendNumber(line, X(round));
        line += QStringLiteral("\" y2=\"");
        AppendNumber(line, Y(std::max(teamCount, 1)));
        line += QStringLiteral("\"/>");
        lines.append(std::move(line));
        QString text = QStringLiteral("<text x=\"");
        AppendNumber(text, X(round));
        text += QStringLiteral("\" y=\"");
        AppendNumber(text, kTop - 16);
        text += QStringLiteral("\" text-anchor=\"middle\">");
        AppendNumber(text, round);
        text += QStringLiteral("</text>");
        lines.append(std::move(text));
    }
    return lines;
}

QStringList PlacesChartSvgLines(const League& league, const PlacesByRound& chart, int places,
                                const QStringList* grid) {
    const int teamCount = places > 0 ? places : static_cast<int>(chart.teams.size());
    const int rounds = std::max(chart.rounds, 1);
    qsizetype longestName = 0;
    for (const int k : chart.teams)
        longestName = std::max(longestName, league.Teams[k].name.size());
    const int width = X(rounds) + kLabelGap + static_cast<int>(longestName) * kCharWidth + 8;
    const int height = Y(std::max(teamCount, 1)) + kBottom;

    QStringList lines;
    lines.append(
        QStringLiteral("<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" "
                       "viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\" "
                       "style=\"max-width: min(100%, %3px); max-height: %4px\" role=\"img\" "
                       "aria-label=\"График мест по турам\">")
            .arg(width)
            .arg(height)
            .arg(kMaxScale * width)
            .arg(kMaxScale * height));
    if (grid != nullptr)
        lines += *grid;
    else
        lines += PlacesChartGridLines(teamCount, chart.rounds);
    // A line per team, its points telling team, round and place, its name at the end.
    for (size_t i = 0; i < chart.teams.size(); ++i) {
        const QString name = HtmlEscaped(league.Teams[chart.teams[i]].name);
        const QString colour = QString::fromLatin1(kColours[i % kColours.size()]);
        const bool dashed = i >= kColours.size();
        lines.append(QStringLiteral("<g class=\"team\" stroke=\"%1\" fill=\"%1\">").arg(colour));
        // The points and the circles are put together by appends, not with
        // QString::arg, which reads its pattern anew for each of the
        // thousand and more (the page target of bench/run.sh).
        QString polyline = QStringLiteral("<polyline points=\"");
        for (int round = 1; round <= chart.rounds; ++round) {
            if (round > 1) polyline += u' ';
            polyline += DecimalText(X(round)).view() % u',' %
                        DecimalText(Y(chart.places[static_cast<size_t>(round - 1)][i])).view();
        }
        polyline += u'"';
        if (dashed) polyline += QStringLiteral(" stroke-dasharray=\"6 3\"");
        polyline += QStringLiteral("/>");
        lines.append(polyline);
        for (int round = 1; round <= chart.rounds; ++round) {
            const int place = chart.places[static_cast<size_t>(round - 1)][i];
            // Joined with %, made in one go (DecimalText).
            lines.append(u"<circle cx=\"" % DecimalText(X(round)).view() % u"\" cy=\"" %
                         DecimalText(Y(place)).view() % u"\" r=\"3.5\"><title>" % name % u", " %
                         DecimalText(round).view() % u" тур: " % DecimalText(place).view() %
                         u" место</title></circle>");
        }
        const int finalPlace = chart.rounds > 0 ? chart.places.back()[i] : 1;
        lines.append(QStringLiteral("<text x=\"%1\" y=\"%2\" stroke=\"none\">%3</text>")
                         .arg(X(rounds) + kLabelGap)
                         .arg(Y(finalPlace) + 4)
                         .arg(name));
        lines.append(QStringLiteral("</g>"));
    }
    lines.append(QStringLiteral("</svg>"));
    return lines;
}

QStringList PlacesTableLines(const League& league, const PlacesByRound& chart,
                             const PageMarkup& markup) {
    QStringList lines =
        HtmlTableOpen(QStringLiteral("places"), QStringLiteral("Места команд по турам"), markup);
    QString header = QStringLiteral("<tr><th scope=\"col\">Команда</th>");
    for (int round = 1; round <= chart.rounds; ++round)
        header += QStringLiteral("<th scope=\"col\">%1</th>").arg(round);
    lines.append(header + QStringLiteral("</tr>"));
    for (const size_t i : FinalOrder(chart)) {
        const int team = chart.teams[i];
        QString row = QStringLiteral("<tr><th scope=\"row\">") +
                      HtmlTeamName(league.Teams[team].name, team, markup) + QStringLiteral("</th>");
        for (int round = 1; round <= chart.rounds; ++round)
            row += u"<td>" % DecimalText(chart.places[static_cast<size_t>(round - 1)][i]).view() %
                   u"</td>";
        lines.append(row + QStringLiteral("</tr>"));
    }
    lines.append(HtmlTableClose(markup));
    return lines;
}

namespace {

QStringList PageLines(const League& league, const PlacesByRound& chart) {
    QStringList lines = HtmlPageHead(league.LigaName + QStringLiteral(": места по турам"),
                                     HtmlPageStyle(PageOrientation::Landscape) + kChartStyle);
    // A chart the filter cut short says where it ends.
    const QString end = chart.endsAtFilter
                            ? QStringLiteral(" — до %1 тура включительно").arg(chart.rounds)
                            : QString();
    lines.append(QStringLiteral("<h2>") + HtmlEscaped(league.LigaName) + end +
                 QStringLiteral("</h2>"));
    lines += PlacesChartSvgLines(league, chart);
    lines += PlacesTableLines(league, chart);
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

}  // namespace

// The whole page is built in memory before WriteLines is called, here and in the overload for a
// path, so both write the same lines.
void WritePlacesChartHtml(const League& league, const PlacesByRound& chart, QIODevice& device) {
    WriteLines(device, PageLines(league, chart));
}

void WritePlacesChartHtml(const League& league, const PlacesByRound& chart, const QString& path) {
    WriteLines(path, PageLines(league, chart));
}

}  // namespace tabloved
