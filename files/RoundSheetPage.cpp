// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RoundSheetPage.h"

#include <QStringList>
#include <algorithm>

#include "files/HtmlPage.h"
#include "files/PeoplePages.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// Printed, the round's fixtures of a 32-team league and its table fit one sheet.
const QStringList kSheetStyle = {
    QStringLiteral("table.sheet { width: 100%; }"),
    QStringLiteral("table.sheet td { height: 2.2em; }"),
    QStringLiteral("table.sheet td.box { width: 2.5em; }"),
    QStringLiteral("table.sheet td.colon { border-left: none; border-right: none; width: 0.6em; }"),
    QStringLiteral("table.sheet td.sign { width: 30%; border-bottom: 1px solid #000; }"),
    QStringLiteral("@media print {"),
    QStringLiteral("  body { margin: 0; font-size: 10pt; }"),
    QStringLiteral("  h2 { font-size: 14pt; margin: 0; }"),
    QStringLiteral("  p.filter { margin: 0 0 3mm; }"),
    QStringLiteral("  table.sheet td { height: 6.5mm; padding: 0 4px; }"),
    QStringLiteral("  table.table { font-size: 7.5pt; line-height: 1.15; }"),
    QStringLiteral("  table.table th, table.table td { padding: 0 3px; }"),
    QStringLiteral("}"),
};

// The calendar inCalendar of the round's fixtures, in RoundFixtures' order.
std::vector<int> RoundFixtureSlots(const League& league, int round) {
    // Slots are numbered from 1 to MaxMatches, so slot 0 is not looked at. The vector holds slot
    // numbers rather than copies of the matches, because RoundSheetOutRow needs the slot.
    std::vector<int> inCalendar;
    for (int k = 1; k <= MaxMatches; ++k)
        if (InUse(league.Calendar[k]) && league.Calendar[k].tur == round) inCalendar.push_back(k);
    // The sort has to be stable: fixtures with equal dates keep their slot order, which is what
    // lets FixtureLines pair the two lists by index. Slots 4, 7 and 9 dated the 12th, the 10th and
    // the 12th come out as 7, 4, 9.
    std::stable_sort(inCalendar.begin(), inCalendar.end(), [&league](int a, int b) {
        return league.Calendar[a].date < league.Calendar[b].date;
    });
    return inCalendar;
}

// Builds the upper table by walking two lists in step: the fixtures themselves and, for a league
// with players, their calendar slots. Both must be in the same order, or suspended players would
// be printed under the wrong match.
QStringList FixtureLines(const League& league, int round) {
    const std::vector<TMatch> fixtures = RoundFixtures(league, round);
    // Under each fixture the players of each side suspended for it, when
    // the league has players.
    const std::vector<int> inCalendar =
        NoPlayers(league.People) ? std::vector<int>() : RoundFixtureSlots(league, round);
    // A round without fixtures gives a one-line note in place of the table, so no header row
    // stands over nothing.
    if (fixtures.empty())
        return {QStringLiteral("<p class=\"note\">В календаре нет матчей этого тура.</p>")};
    QStringList lines = {
        QStringLiteral("<table class=\"view sheet\">"),
        QStringLiteral("<tr class=\"head\"><th>Дата</th><th>Хозяева</th><th>Гости</th>"
                       "<th colspan=\"3\">Счёт</th><th>Подпись судьи</th></tr>")};
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const TMatch& fixture = fixtures[i];
        // The three values go into one arg() call, which fills the markers in a single pass; a
        // team name that itself contains "%1" is therefore left as it is. A side that is not in
        // use gives an empty name cell.
        lines.append(
            QStringLiteral("<tr><td>%1</td><td class=\"name\">%2</td><td "
                           "class=\"name\">%3</td><td class=\"box\"></td><td "
                           "class=\"colon\">:</td><td class=\"box\"></td><td "
                           "class=\"sign\"></td></tr>")
                .arg(DateToStr(fixture.date),
                     HtmlEscaped(TeamInUse(league, fixture.dom) ? league.Teams[fixture.dom].name
                                                                : QString()),
                     HtmlEscaped(TeamInUse(league, fixture.gos) ? league.Teams[fixture.gos].name
                                                                : QString())));
        // The bound also covers a league without players, where inCalendar is empty and no row is
        // looked up.
        if (i < inCalendar.size())
            if (QString out = RoundSheetOutRow(league, inCalendar[i]); !out.isEmpty())
                lines.append(std::move(out));
    }
    lines.append(QStringLiteral("</table>"));
    return lines;
}

// The table is ranked on a copy, since the league is const here; both the order and the cells of
// the rows are taken from that copy.
QStringList StandingsLines(const League& league) {
    const League ranked = RankedCopy(league);
    QStringList lines = {QStringLiteral("<table class=\"view table\">"),
                         QStringLiteral("<caption>Таблица</caption>")};
    lines.append(HtmlGridHeader());
    // HtmlGridRowOpen leaves its row open, so the closing tag is added here.
    for (const int k : TeamsByPlace(ranked))
        lines.append(HtmlGridRowOpen(TeamRowCells(ranked.Teams[k])) + QStringLiteral("</tr>"));
    lines.append(QStringLiteral("</table>"));
    return lines;
}

// Puts the whole page together in reading order: head with styles, heading with the filter
// caption, fixtures, standings, closing tags.
QStringList PageLines(const League& league, int round) {
    const QString title = QStringLiteral("Бланк тура %1").arg(round);
    QStringList style = HtmlPageStyle(PageOrientation::Portrait) + HtmlViewStyle() + kSheetStyle;
    // The same test as in FixtureLines, so the style for the suspension rows is present exactly
    // when such rows can appear.
    if (!NoPlayers(league.People)) style.append(RoundSheetOutStyle());
    QStringList lines = HtmlPageHead(league.LigaName + QStringLiteral(": ") + title, style);
    lines += HtmlViewHeading(league.LigaName, title, FilterCaption(league));
    lines += FixtureLines(league, round);
    lines += StandingsLines(league);
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

}  // namespace

// The page is built completely before WriteLines is called, so an exception while building it
// leaves the device untouched.
void WriteRoundSheetHtml(const League& league, int round, QIODevice& device) {
    WriteLines(device, PageLines(league, round));
}

void WriteRoundSheetHtml(const League& league, int round, const QString& path) {
    WriteLines(path, PageLines(league, round));
}

}  // namespace tabloved
