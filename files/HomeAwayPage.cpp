// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/HomeAwayPage.h"

#include <QStringList>
#include <algorithm>

#include "files/HtmlPage.h"
#include "files/TextLines.h"
#include "league/HomeAway.h"
#include "league/LeagueViews.h"
#include "league/PlacesByRound.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// Builds the home and away page as a list of HTML lines and hands it to WriteLines once it is
// complete. WriteHomeAwayHtml calls PageLines, which puts the head, style and heading around
// HomeAwayBodyLines; that joins three calls of HomeAwayTableLines, one for each venue, with the
// groups of TieLines. HomeAwayStyle, HomeAwayBodyLines, HomeAwayTableLines and FormMarksHtml can
// also be called on their own, with a PageMarkup that turns names into links. The league is taken
// by const reference throughout, and the style list is the only state shared. Rows come from
// TeamRow without their closing tag, so whoever asks for one must add it.
const QStringList kHomeAwayStyle = {
    QStringLiteral("table.form td.form { text-align: left; white-space: nowrap; }"),
    QStringLiteral("span.mark { display: inline-block; width: 1.3em; margin-right: 1px;"
                   " color: #fff; font-weight: bold; text-align: center; }"),
    QStringLiteral("span.w { background: #2e8b3c; }"),
    QStringLiteral("span.d { background: #8c8c8c; }"),
    QStringLiteral("span.l { background: #c8322d; }"),
    QStringLiteral("div.tie { margin: 0 auto 12px; width: fit-content; }"),
    QStringLiteral("div.tie ul { margin: 2px 0 6px; }"),
    QStringLiteral("@media print {"),
    QStringLiteral("  body { margin: 0; font-size: 9pt; }"),
    QStringLiteral("  table.view, div.tie { break-inside: avoid; }"),
    QStringLiteral("  span.mark { -webkit-print-color-adjust: exact; print-color-adjust: exact; }"),
    QStringLiteral("}"),
};

}  // namespace

QStringList HomeAwayStyle() {
    return kHomeAwayStyle;
}

// The marks follow the order of the vector, so the caller decides which result stands last. The
// letters w, d and l are the classes coloured by kHomeAwayStyle and must change together with it.
// An empty form gives an empty string, which leaves the cell in place but blank.
QString FormMarksHtml(const std::vector<Outcome>& form) {
    QString html;
    for (const Outcome outcome : form) {
        switch (outcome) {
            case Outcome::Win:
                html += QStringLiteral("<span class=\"mark w\">В</span>");
                break;
            case Outcome::Draw:
                html += QStringLiteral("<span class=\"mark d\">Н</span>");
                break;
            case Outcome::Loss:
                html += QStringLiteral("<span class=\"mark l\">П</span>");
                break;
        }
    }
    return html;
}

namespace {

// Returns an open row: the caller appends any further cells and then the closing tag. `slot` is
// the team's number in the league, used for its link, while `place` is only what the first cell
// shows.
QString TeamRow(const TTeam& team, int place, const PageMarkup& markup, int slot,
                bool deducted = false, const Regulations* zones = nullptr) {
    GridRow cells = TeamRowCells(team);
    // Set before the row is built, because HtmlGridRowOpen reads this cell back as a number to
    // find the zone of the place.
    cells[0] = QString::number(place);
    return HtmlGridRowOpen(cells, markup, slot, deducted, zones);
}

// A team may have several deductions; one is enough for its mark, and the note under the table
// lists them separately.
bool HasDeduction(const std::vector<Deduction>& deductions, int team) {
    return std::any_of(deductions.begin(), deductions.end(),
                       [team](const Deduction& deduction) { return deduction.team == team; });
}

}  // namespace

// The place is the row's position in VenueTable, counted from 1, so teams level on points still
// get different numbers. The header and the rows add their optional columns under the same two
// flags and in the same order, change of place and then form; altering one side alone would shift
// the cells against their headings.
QStringList HomeAwayTableLines(const League& league, Venue venue, const QString& caption,
                               const PageMarkup& markup, bool placeChanges) {
    const bool withForm = venue == Venue::All;
    // Deductions apply to the table of all results alone.
    const std::vector<Deduction> deductions =
        venue == Venue::All ? CountedDeductions(league) : std::vector<Deduction>();
    // The extra class `form` makes the rule for `table.form td.form` more specific than the
    // centring one for `table.view td`, so the marks line up on the left.
    QStringList lines = HtmlTableOpen(
        withForm ? QStringLiteral("view form") : QStringLiteral("view"), caption, markup);
    const PlaceChangeList changes =
        placeChanges && venue == Venue::All ? PlaceChanges(league) : PlaceChangeList();
    // The rows index `changes` by team number only under this flag, so it has to be false for the
    // empty list used when changes are not asked for or the venue is not All.
    const bool withMoves = AnyPlaceChange(changes);
    const QString form = withForm ? QStringLiteral("Форма") : QString();
    // HtmlGridHeader adds a single extra column and escapes its text. The heading of the changes
    // is markup and needs a second column, so with changes both are inserted afterwards instead.
    QString head = HtmlGridHeader(withMoves ? QString() : form, markup);
    // The change after the points, before the form: on a phone's screen with them.
    if (withMoves) {
        const QString columns = QStringLiteral("<th scope=\"col\">") + PlaceChangeHeaderHtml() +
                                QStringLiteral("</th>") + HtmlColumnHeader(form, markup);
        head.insert(head.lastIndexOf(u"</tr>"), columns);
    }
    lines.append(head);
    int place = 0;
    for (const VenueRow& team : VenueTable(league, venue)) {
        // The zones are those of the table of all results.
        QString row =
            TeamRow(team.record, ++place, markup, team.team, HasDeduction(deductions, team.team),
                    withForm ? &league.Rules : nullptr);
        // Looked up by the team's number, not by its place, since the rows are in table order.
        if (withMoves)
            row += QStringLiteral("<td class=\"move\">") +
                   PlaceChangeHtml(changes[static_cast<size_t>(team.team)]) +
                   QStringLiteral("</td>");
        if (withForm)
            row += QStringLiteral("<td class=\"form\">") +
                   FormMarksHtml(RecentForm(league, team.team)) + QStringLiteral("</td>");
        lines.append(row + QStringLiteral("</tr>"));
    }
    lines.append(HtmlTableClose(markup));
    if (withForm) lines += HtmlZoneLegend(league.Rules);
    // For the home and away tables `deductions` is empty, so this adds nothing.
    lines += HtmlDeductionNote(league, deductions, markup);
    if (withMoves)
        lines.append(QStringLiteral(
            "<p class=\"note\">&#9650; и &#9660; — на сколько мест команда поднялась или "
            "опустилась с прошлого тура.</p>"));
    return lines;
}

namespace {

// Only a positive number needs its sign added: 3 gives "+3", 0 gives "0", -2 gives "-2".
QString Signed(int value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// Says in one sentence why one team stands above the other. The step's numbers index the teams of
// `ranked`, so it must be the same copy the groups are shown from.
QString StepText(const League& ranked, const TieStep& step) {
    const TTeam& upper = ranked.Teams[step.upper];
    const TTeam& lower = ranked.Teams[step.lower];
    const QString names = HtmlEscaped(upper.name) + QStringLiteral(" и ") + HtmlEscaped(lower.name);
    const QString above = HtmlEscaped(upper.name) + QStringLiteral(" выше, ") +
                          HtmlEscaped(lower.name) + QStringLiteral(" ниже");
    switch (step.by) {
        case RankCriterion::Wins:
            // The arg calls bind to the literal before it is joined to `above`, so a percent sign
            // in a team's name is never taken for a place marker.
            return above +
                   QStringLiteral(": больше побед (%1 против %2)").arg(upper.win).arg(lower.win);
        case RankCriterion::GoalDifference:
            // The wins are level here, so one figure serves both teams. With 5 wins and
            // differences of 7 and -2 the text ends «побед поровну (5), лучше разница мячей (+7
            // против -2)».
            return above +
                   QStringLiteral(": побед поровну (%1), лучше разница мячей (%2 против %3)")
                       .arg(upper.win)
                       .arg(Signed(GoalDifference(upper)), Signed(GoalDifference(lower)));
        // Leaves the switch for the last return, which says that nothing separated the two teams.
        case RankCriterion::None:
            break;
        default:
            // A criterion of the league's own regulations: named as the dialog names it.
            return above + QStringLiteral(": решил критерий «%1»").arg(CriterionName(step.by));
    }
    return names + QStringLiteral(" не различаются: порядок сохранён от прежних расчётов");
}

// How the regulations separate teams level on points.
QString TieNote(const Regulations& rules) {
    // Only criteria equal to the default ones get the fixed wording; others are listed by name in
    // their order, and an empty list falls back to the order of earlier calculations.
    if (rules.criteria == DefaultCriteria())
        return QStringLiteral(
            "<p class=\"note\">При равенстве очков выше стоит команда с "
            "большим числом побед, затем — с лучшей разницей мячей. Матчи "
            "команд между собой показаны для сведения: на места они не "
            "влияют.</p>");
    QStringList names;
    for (const RankCriterion criterion : rules.criteria)
        names.append(HtmlEscaped(CriterionName(criterion)));
    return QStringLiteral(
               "<p class=\"note\">При равенстве очков по регламенту лиги: %1. "
               "Матчи команд между собой показаны ниже.</p>")
        .arg(names.isEmpty() ? QStringLiteral("порядок прежних расчётов")
                             : names.join(QStringLiteral("; ")));
}

QStringList TieLines(const League& league, const PageMarkup& markup) {
    // The groups are found in the league itself, but names and figures are read from this ranked
    // copy by the same team numbers.
    const League ranked = RankedCopy(league);
    QStringList lines = {QStringLiteral("<h3>Равенство очков</h3>")};
    const std::vector<TieGroup> groups = TieGroups(league);
    if (groups.empty()) {
        lines.append(QStringLiteral("<p class=\"note\">Команд, набравших поровну очков, нет.</p>"));
        return lines;
    }
    lines.append(TieNote(league.Rules));
    for (const TieGroup& group : groups) {
        lines.append(QStringLiteral("<div class=\"tie\">"));
        QStringList names;
        for (const int k : group.teams) names.append(HtmlTeamName(ranked.Teams[k].name, k, markup));
        // Both values go in through one arg call, which replaces in a single pass, so a name that
        // contains "%2" is printed unchanged.
        lines.append(
            QStringLiteral("<b>%1 очк.: %2</b>")
                .arg(HtmlEscaped(PointsText(group.points)), names.join(QStringLiteral(", "))));
        lines.append(QStringLiteral("<ul>"));
        for (const TieStep& step : group.steps)
            lines.append(QStringLiteral("<li>") + StepText(ranked, step) + QStringLiteral("</li>"));
        lines.append(QStringLiteral("</ul>"));
        lines += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Матчи между собой"), markup);
        lines.append(HtmlGridHeader({}, markup));
        // `mutual` and `teams` run in parallel: entry i of both is the same team. The place counts
        // within the group, from 1, so no zones are passed.
        for (size_t i = 0; i < group.mutual.size(); ++i)
            lines.append(TeamRow(group.mutual[i], static_cast<int>(i) + 1, markup, group.teams[i]) +
                         QStringLiteral("</tr>"));
        lines.append(HtmlTableClose(markup));
        lines.append(QStringLiteral("</div>"));
    }
    return lines;
}

}  // namespace

QStringList HomeAwayBodyLines(const League& league, const PageMarkup& markup) {
    QStringList lines = HomeAwayTableLines(league, Venue::All, QStringLiteral("Все матчи"), markup);
    lines.append(
        QStringLiteral("<p class=\"note\">Форма — последние пять результатов, последний "
                       "справа: В — победа, Н — ничья, П — поражение.</p>"));
    lines += HomeAwayTableLines(league, Venue::Home, QStringLiteral("Дома"), markup);
    lines += HomeAwayTableLines(league, Venue::Away, QStringLiteral("В гостях"), markup);
    lines.append(
        QStringLiteral("<p class=\"note\">Показатели, с которыми команды внесены в "
                       "таблицу, по месту игры не делятся: таблицы дома и в гостях "
                       "считают только результаты матчей.</p>"));
    lines += TieLines(league, markup);
    return lines;
}

namespace {

QStringList PageLines(const League& league) {
    // The order of the style lists matters: the print rule that sets the body's margin to 0 is no
    // more specific than the 16px of HtmlPageStyle and wins only by coming later.
    QStringList lines =
        HtmlPageHead(league.LigaName + QStringLiteral(": дома и в гостях"),
                     HtmlPageStyle(PageOrientation::Portrait) + HtmlViewStyle() + kHomeAwayStyle);
    lines += HtmlViewHeading(league.LigaName, QStringLiteral("Таблица дома и в гостях"),
                             FilterCaption(league));
    lines += HomeAwayBodyLines(league);
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

}  // namespace

void WriteHomeAwayHtml(const League& league, QIODevice& device) {
    WriteLines(device, PageLines(league));
}

// The page is built in full before WriteLines is called, so a failure while building it does not
// touch the file at the path.
void WriteHomeAwayHtml(const League& league, const QString& path) {
    WriteLines(path, PageLines(league));
}

}  // namespace tabloved
