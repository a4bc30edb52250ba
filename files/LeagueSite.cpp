// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LeagueSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/HtmlPage.h"
#include "files/ICalendar.h"
#include "files/PlacesChart.h"
#include "files/SystemError.h"
#include "files/TextLines.h"
#include "league/CrossTable.h"
#include "league/DateValue.h"
#include "league/HomeAway.h"
#include "league/LeagueError.h"
#include "league/LeagueViews.h"
#include "league/PlacesByRound.h"
#include "league/Regulations.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// The pages every page links to, in the order of the menu.
struct SitePage {
    const char* file;
    const char* title;
};
constexpr SitePage kPages[] = {
    {"index.html", "Таблица"},
    {"results.html", "Результаты"},
    {"calendar.html", "Календарь"},
    {"matrix.html", "Шахматка"},
    {"homeaway.html", "Дома и в гостях"},
    {"chart.html", "Места по турам"},
};

// The site's own rules; the views' rules follow them in style.css.
const QStringList kSiteStyle = {
    QStringLiteral("*, *::before, *::after { box-sizing: border-box; }"),
    QStringLiteral("html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }"),
    QStringLiteral("body { font-family: Arial, \"Liberation Sans\", sans-serif; margin: 0;"
                   " color: #222; background: #fff; line-height: 1.35; }"),
    QStringLiteral("header.site { background: #2d5a2d; color: #fff; padding: 8px 16px; }"),
    QStringLiteral("header.site a { color: #fff; }"),
    QStringLiteral(
        "header.site p.league { font-size: 1.3em; font-weight: bold; margin: 0 0 6px; }"),
    QStringLiteral("header.site p.league a { text-decoration: none; }"),
    QStringLiteral("nav ul { list-style: none; margin: 0; padding: 0; display: flex;"
                   " flex-wrap: wrap; gap: 4px 16px; }"),
    QStringLiteral("nav a[aria-current] { font-weight: bold; text-decoration: none; }"),
    QStringLiteral(
        "main { display: block; max-width: 1200px; margin: 0 auto; padding: 8px 16px; }"),
    QStringLiteral("h1 { font-size: 1.5em; text-align: center; margin: 8px 0; }"),
    QStringLiteral("h2 { font-size: 1.2em; text-align: center; margin: 18px 0 6px; }"),
    QStringLiteral("p.changed, p.where { text-align: center; color: #555; margin: 0 0 10px; }"),
    // A wide table scrolls inside its box; the page itself never does.
    QStringLiteral("div.scroll { overflow-x: auto; max-width: 100%; margin: 0 0 12px; }"),
    QStringLiteral("div.scroll > table { margin: 0 auto; }"),
    QStringLiteral("table.view th.name { text-align: left; white-space: nowrap;"
                   " font-weight: normal; }"),
    QStringLiteral("table.view td.date { white-space: nowrap; }"),
    QStringLiteral("table.view td.score { font-weight: bold; white-space: nowrap; }"),
    QStringLiteral("ul.teams { columns: 14em; margin: 0 auto; max-width: 60em; }"),
    QStringLiteral("div.chart svg.chart { min-width: 560px; }"),
    QStringLiteral("div.chart.small { max-width: 640px; margin: 0 auto 12px; }"),
    QStringLiteral("footer { border-top: 1px solid #ccc; color: #555; font-size: 90%;"
                   " text-align: center; padding: 8px 16px; }"),
    QStringLiteral("@media (max-width: 600px) {"),
    QStringLiteral("  main { padding: 4px 6px; }"),
    QStringLiteral("  table.view { font-size: 14px; }"),
    QStringLiteral("  table.view th, table.view td { padding: 1px 3px; }"),
    QStringLiteral("  header.site { padding: 6px 8px; }"),
    QStringLiteral("}"),
    QStringLiteral("@page { size: A4 portrait; margin: 8mm; }"),
    QStringLiteral("@media print {"),
    QStringLiteral("  header.site nav, footer { display: none; }"),
    QStringLiteral("  header.site { background: none; color: #000; padding: 0; }"),
    QStringLiteral("  header.site a, main a { color: inherit; text-decoration: none; }"),
    QStringLiteral("  div.scroll { overflow: visible; }"),
    QStringLiteral("  table.view th, table.view td { padding: 0 3px; }"),
    QStringLiteral("  table.view tr.head th { -webkit-print-color-adjust: exact;"
                   " print-color-adjust: exact; }"),
    QStringLiteral("}"),
};

QString DateText(double date) {
    QString text = DateToStr(date);
    const QTime time = TimeOfDateValue(date);
    if (time != QTime(0, 0)) text += QStringLiteral(" ") + time.toString(u"HH:mm");
    return text;
}

// A result's score as the pages show it: a technical result by its mark.
QString ScoreText(const TMatch& match) {
    if (match.tech != TechMark::None) return TechMarkText(match.tech);
    QString text;
    AppendNumber(text, match.goals_dom);
    text += u':';
    AppendNumber(text, match.goals_gos);
    return text;
}

// A page: the site's head and menu, the lines of its main part, the footer.
QByteArray Page(const League& league, const SiteOptions& options, const QString& file,
                const QString& title, const PageMarkup& markup, const QStringList& body) {
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"ru\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral(" — ") +
            HtmlEscaped(league.LigaName) + QStringLiteral("</title>"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1style.css\">").arg(markup.root),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<header class=\"site\">"),
        QStringLiteral("<p class=\"league\"><a href=\"%1index.html\">%2</a></p>")
            .arg(markup.root, HtmlEscaped(league.LigaName)),
        QStringLiteral("<nav aria-label=\"Разделы сайта\"><ul>")};
    for (const SitePage& page : kPages) {
        const QLatin1String name(page.file);
        QString item = QStringLiteral("<li><a href=\"") + markup.root + name + u'"';
        if (name == file) item += QStringLiteral(" aria-current=\"page\"");
        item += u'>';
        item += QString::fromUtf8(page.title);
        item += QStringLiteral("</a></li>");
        lines.append(std::move(item));
    }
    lines.append(QStringLiteral("</ul></nav>"));
    lines.append(QStringLiteral("</header>"));
    lines.append(QStringLiteral("<main>"));
    lines += body;
    lines.append(QStringLiteral("</main>"));
    lines.append(QStringLiteral("<footer><p>Изменено %1. Сайт записан программой Табловед.</p>"
                                "</footer>")
                     .arg(options.changed.toUTC().date().toString(u"dd.MM.yyyy")));
    lines.append(QStringLiteral("</body>"));
    lines.append(QStringLiteral("</html>"));
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// The heading of a page and the line saying what its tables count.
QStringList Heading(const League& shown, const SiteOptions& options, const QString& title) {
    return {QStringLiteral("<h1>") + HtmlEscaped(title) + QStringLiteral("</h1>"),
            QStringLiteral("<p class=\"filter\">") +
                HtmlEscaped(options.followFilter ? FilterCaption(shown)
                                                 : QStringLiteral("Все сыгранные матчи сезона")) +
                QStringLiteral("</p>")};
}

// What several pages need, worked out once for the whole site.
struct SiteViews {
    std::vector<bool> toPlay;  // FixturesToPlay of the league
    PlacesByRound chart;
    std::vector<VenueRow> home;
    std::vector<VenueRow> away;
    // The results the tables count, in their slots' order, and the fixtures
    // still to play, in theirs: every team's page and round picks from these
    // instead of going through all the slots again.
    std::vector<TMatch> counted;
    std::vector<TMatch> fixtures;
    int teams = 0;  // in use
    // Each team's name linked to its page, escaped once, from the site's
    // folder and from teams/; empty for a slot not in use.
    std::array<QString, MaxTeams + 1> names;
    std::array<QString, MaxTeams + 1> namesFromTeams;
    // The grid every team's own chart is drawn on.
    QStringList teamGrid;
    // The dates' texts, each worked out once.
    mutable std::map<double, QString> dates;

    const QString& Name(int team, const PageMarkup& markup) const {
        static const QString kNone;
        if (team < 0 || team > MaxTeams) return kNone;
        const size_t k = static_cast<size_t>(team);
        return markup.root.isEmpty() ? names[k] : namesFromTeams[k];
    }
    const QString& Date(double date) const {
        const auto at = dates.find(date);
        if (at != dates.end()) return at->second;
        return dates.emplace(date, DateText(date)).first->second;
    }
};

SiteViews MakeViews(const League& shown, const League& league) {
    SiteViews views;
    views.toPlay = FixturesToPlay(league);
    views.chart = ComputePlacesByRound(shown);
    views.home = VenueTable(shown, Venue::Home);
    views.away = VenueTable(shown, Venue::Away);
    for (const TMatch& match : shown.Results)
        if (CountsInStandings(shown, match)) views.counted.push_back(match);
    for (int k = 1; k <= MaxMatches; ++k)
        if (views.toPlay[static_cast<size_t>(k - 1)]) views.fixtures.push_back(league.Calendar[k]);
    views.teams = static_cast<int>(TeamsByPlace(shown).size());
    views.teamGrid =
        PlacesChartGridLines(static_cast<int>(views.chart.teams.size()), views.chart.rounds);
    const PageMarkup fromTeams{true, QStringLiteral("../")};
    for (int k = 1; k <= MaxTeams; ++k) {
        if (!TeamInUse(shown, k)) continue;
        const size_t i = static_cast<size_t>(k);
        views.names[i] = HtmlTeamName(shown.Teams[k].name, k, {true, {}});
        views.namesFromTeams[i] = HtmlTeamName(shown.Teams[k].name, k, fromTeams);
    }
    return views;
}

// The results counted in one round, by date, then slot.
std::vector<TMatch> RoundResults(const SiteViews& views, int round) {
    std::vector<TMatch> results;
    for (const TMatch& match : views.counted)
        if (match.tur == round) results.push_back(match);
    std::stable_sort(results.begin(), results.end(),
                     [](const TMatch& a, const TMatch& b) { return a.date < b.date; });
    return results;
}

int LastCountedRound(const SiteViews& views) {
    int last = 0;
    for (const TMatch& match : views.counted) last = std::max<int>(last, match.tur);
    return last;
}

// The fixtures of a round still to play, by date, then slot.
std::vector<TMatch> RoundFixturesToPlay(const SiteViews& views, int round) {
    std::vector<TMatch> fixtures;
    for (const TMatch& fixture : views.fixtures)
        if (fixture.tur == round) fixtures.push_back(fixture);
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const TMatch& a, const TMatch& b) { return a.date < b.date; });
    return fixtures;
}

// The first round with a fixture still to play; 0 when none is left.
int FirstRoundOf(const SiteViews& views) {
    int first = 256;
    for (const TMatch& fixture : views.fixtures) first = std::min<int>(first, fixture.tur);
    return first == 256 ? 0 : first;
}

// A table of matches: date, home, score (or a dash for a fixture), away.
QStringList MatchTable(const SiteViews& views, const std::vector<TMatch>& matches, bool played,
                       const QString& caption, const PageMarkup& markup) {
    QStringList lines = HtmlTableOpen(QStringLiteral("view matches"), caption, markup);
    lines.append(QStringLiteral("<tr class=\"head\">") +
                 HtmlColumnHeader(QStringLiteral("Дата"), markup) +
                 HtmlColumnHeader(QStringLiteral("Хозяева"), markup) +
                 HtmlColumnHeader(QStringLiteral("Счёт"), markup) +
                 HtmlColumnHeader(QStringLiteral("Гости"), markup) + QStringLiteral("</tr>"));
    for (const TMatch& match : matches) {
        QString row = QStringLiteral("<tr><td class=\"date\">") + views.Date(match.date) +
                      QStringLiteral("</td><td class=\"name\">") + views.Name(match.dom, markup) +
                      QStringLiteral("</td><td class=\"score\">");
        if (played)
            row += ScoreText(match);
        else
            row += u'—';
        row += QStringLiteral("</td><td class=\"name\">") + views.Name(match.gos, markup) +
               QStringLiteral("</td></tr>");
        lines.append(std::move(row));
    }
    lines.append(HtmlTableClose(markup));
    return lines;
}

QByteArray IndexPage(const League& shown, const League& league, const SiteOptions& options,
                     const SiteViews& views) {
    const PageMarkup markup{true, {}};
    QStringList body = {
        QStringLiteral("<h1>") + HtmlEscaped(league.LigaName) + QStringLiteral("</h1>"),
        QStringLiteral("<p class=\"changed\">Изменено %1. ")
                .arg(options.changed.toUTC().date().toString(u"dd.MM.yyyy")) +
            HtmlEscaped(options.followFilter ? FilterCaption(shown)
                                             : QStringLiteral("Все сыгранные матчи сезона.")) +
            QStringLiteral("</p>")};
    body += HomeAwayTableLines(shown, Venue::All, QStringLiteral("Турнирная таблица"), markup);
    body.append(
        QStringLiteral("<p class=\"note\">Форма — последние пять результатов, последний справа: "
                       "В — победа, Н — ничья, П — поражение.</p>"));
    if (const int last = LastCountedRound(views); last > 0) {
        body.append(QStringLiteral("<h2>Последний сыгранный тур: %1</h2>").arg(last));
        body += MatchTable(views, RoundResults(views, last), true,
                           QStringLiteral("Результаты %1 тура").arg(last), markup);
    }
    if (const int next = FirstRoundOf(views); next > 0) {
        body.append(QStringLiteral("<h2>Следующий тур: %1</h2>").arg(next));
        body += MatchTable(views, RoundFixturesToPlay(views, next), false,
                           QStringLiteral("Матчи %1 тура").arg(next), markup);
    }
    body.append(QStringLiteral("<h2>Команды</h2>"));
    body.append(QStringLiteral("<ul class=\"teams\">"));
    for (const int k : TeamsByPlace(shown))
        body.append(QStringLiteral("<li>") + HtmlTeamName(shown.Teams[k].name, k, markup) +
                    QStringLiteral("</li>"));
    body.append(QStringLiteral("</ul>"));
    return Page(league, options, QStringLiteral("index.html"), QStringLiteral("Таблица"), markup,
                body);
}

QByteArray ResultsPage(const League& shown, const League& league, const SiteOptions& options,
                       const SiteViews& views) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Результаты"));
    const int last = LastCountedRound(views);
    if (last == 0) body.append(QStringLiteral("<p class=\"note\">Сыгранных матчей нет.</p>"));
    for (int round = last; round >= 1; --round) {
        const std::vector<TMatch> results = RoundResults(views, round);
        if (results.empty()) continue;
        body.append(QStringLiteral("<h2 id=\"r%1\">%1 тур</h2>").arg(round));
        body += MatchTable(views, results, true, QStringLiteral("Результаты %1 тура").arg(round),
                           markup);
    }
    return Page(league, options, QStringLiteral("results.html"), QStringLiteral("Результаты"),
                markup, body);
}

QByteArray CalendarPage(const League& league, const SiteOptions& options, const SiteViews& views) {
    const PageMarkup markup{true, {}};
    QStringList body = {
        QStringLiteral("<h1>Календарь</h1>"),
        QStringLiteral("<p class=\"where\">Матчи, которые предстоит сыграть. Тот же календарь "
                       "для телефона и календарных программ: <a href=\"calendar.ics\">"
                       "calendar.ics</a>.</p>")};
    std::set<int> rounds;
    for (const TMatch& fixture : views.fixtures) rounds.insert(fixture.tur);
    if (rounds.empty())
        body.append(
            QStringLiteral("<p class=\"note\">В календаре нет матчей, которые "
                           "предстоит сыграть.</p>"));
    for (const int round : rounds) {
        body.append(QStringLiteral("<h2 id=\"r%1\">%1 тур</h2>").arg(round));
        body += MatchTable(views, RoundFixturesToPlay(views, round), false,
                           QStringLiteral("Матчи %1 тура").arg(round), markup);
    }
    return Page(league, options, QStringLiteral("calendar.html"), QStringLiteral("Календарь"),
                markup, body);
}

QByteArray MatrixPage(const League& shown, const League& league, const SiteOptions& options) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Шахматка"));
    body += CrossTableBodyLines(shown, ComputeCrossTable(shown), markup);
    return Page(league, options, QStringLiteral("matrix.html"), QStringLiteral("Шахматка"), markup,
                body);
}

QByteArray HomeAwaySitePage(const League& shown, const League& league, const SiteOptions& options) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Таблица дома и в гостях"));
    body += HomeAwayBodyLines(shown, markup);
    return Page(league, options, QStringLiteral("homeaway.html"), QStringLiteral("Дома и в гостях"),
                markup, body);
}

QByteArray ChartPage(const League& shown, const League& league, const SiteOptions& options,
                     const PlacesByRound& chart) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Места по турам"));
    if (chart.rounds == 0) {
        body.append(QStringLiteral("<p class=\"note\">Нет сыгранных туров.</p>"));
    } else {
        body.append(QStringLiteral("<div class=\"scroll chart\">"));
        body += PlacesChartSvgLines(shown, chart);
        body.append(QStringLiteral("</div>"));
        body += PlacesTableLines(shown, chart, markup);
    }
    return Page(league, options, QStringLiteral("chart.html"), QStringLiteral("Места по турам"),
                markup, body);
}

// One line of a team's matches: a result counted, or a fixture still to play.
struct TeamMatch {
    TMatch match;
    bool played = false;
};

std::vector<TeamMatch> TeamMatches(const SiteViews& views, int team) {
    std::vector<TeamMatch> matches;
    for (const TMatch& match : views.counted)
        if (match.dom == team || match.gos == team) matches.push_back({match, true});
    for (const TMatch& fixture : views.fixtures)
        if (fixture.dom == team || fixture.gos == team) matches.push_back({fixture, false});
    std::stable_sort(matches.begin(), matches.end(), [](const TeamMatch& a, const TeamMatch& b) {
        if (a.match.date != b.match.date) return a.match.date < b.match.date;
        return a.match.tur < b.match.tur;
    });
    return matches;
}

// The last five results of the team's matches (already by date, then round),
// as the table's form shows them.
std::vector<Outcome> FormOf(const std::vector<TeamMatch>& matches, int team) {
    std::vector<Outcome> form;
    for (auto line = matches.rbegin(); line != matches.rend() && form.size() < 5; ++line) {
        if (line->played) form.push_back(OutcomeOf(line->match, team));
    }
    std::reverse(form.begin(), form.end());
    return form;
}

QString OutcomeText(const TMatch& match, int team) {
    switch (OutcomeOf(match, team)) {
        case Outcome::Win:
            return QStringLiteral("В");
        case Outcome::Loss:
            return QStringLiteral("П");
        case Outcome::Draw:
            break;
    }
    return QStringLiteral("Н");
}

// The row of a venue's table holding the team.
TTeam VenueRecord(const std::vector<VenueRow>& table, int team) {
    for (const VenueRow& row : table)
        if (row.team == team) return row.record;
    return {};
}

QByteArray TeamPage(const League& shown, const League& league, const SiteOptions& options,
                    const SiteViews& views, int team) {
    const PlacesByRound& chart = views.chart;
    const PageMarkup markup{true, QStringLiteral("../")};
    const TTeam& record = shown.Teams[team];
    QStringList body = {QStringLiteral("<h1>") + HtmlEscaped(record.name) +
                        QStringLiteral("</h1>")};
    QStringList where;
    for (const QString& text : {record.city, record.country})
        if (!text.trimmed().isEmpty()) where.append(HtmlEscaped(text.trimmed()));
    if (!where.isEmpty())
        body.append(QStringLiteral("<p class=\"where\">") + where.join(QStringLiteral(", ")) +
                    QStringLiteral("</p>"));
    body.append(QStringLiteral("<p class=\"changed\">%1 место из %2, %3 очк. ")
                    .arg(record.place)
                    .arg(views.teams)
                    .arg(record.points) +
                HtmlEscaped(options.followFilter ? FilterCaption(shown)
                                                 : QStringLiteral("Все сыгранные матчи сезона.")) +
                QStringLiteral("</p>"));
    body += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Показатели"), markup);
    body.append(HtmlGridHeader({}, markup));
    body.append(HtmlGridRowOpen(TeamRowCells(record), markup) + QStringLiteral("</tr>"));
    body.append(HtmlTableClose(markup));

    body.append(QStringLiteral("<h2>Форма</h2>"));
    const std::vector<TeamMatch> matches = TeamMatches(views, team);
    const std::vector<Outcome> form = FormOf(matches, team);
    body.append(form.empty() ? QStringLiteral("<p class=\"note\">Сыгранных матчей нет.</p>")
                             : QStringLiteral("<p class=\"where\">") + FormMarksHtml(form) +
                                   QStringLiteral("</p>"));

    body += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Дома и в гостях"), markup);
    QString head =
        QStringLiteral("<tr class=\"head\">") + HtmlColumnHeader(QStringLiteral("Где"), markup);
    const GridRow headers = HeaderTexts();
    for (size_t c = 2; c < headers.size(); ++c) head += HtmlColumnHeader(headers[c], markup);
    body.append(head + QStringLiteral("</tr>"));
    for (const auto& [table, text] : {std::pair{&views.home, QStringLiteral("Дома")},
                                      std::pair{&views.away, QStringLiteral("В гостях")}}) {
        const GridRow cells = TeamRowCells(VenueRecord(*table, team));
        QString row = QStringLiteral("<tr><th scope=\"row\" class=\"name\">") + text +
                      QStringLiteral("</th>");
        for (size_t c = 2; c < cells.size(); ++c)
            row += QStringLiteral("<td>") + HtmlEscaped(cells[c]) + QStringLiteral("</td>");
        body.append(row + QStringLiteral("</tr>"));
    }
    body.append(HtmlTableClose(markup));

    body.append(QStringLiteral("<h2>Место по турам</h2>"));
    const auto at = std::find(chart.teams.begin(), chart.teams.end(), team);
    if (chart.rounds == 0 || at == chart.teams.end()) {
        body.append(QStringLiteral("<p class=\"note\">Нет сыгранных туров.</p>"));
    } else {
        // The team's own line on the grid of every place.
        const size_t i = static_cast<size_t>(at - chart.teams.begin());
        PlacesByRound own;
        own.rounds = chart.rounds;
        own.endsAtFilter = chart.endsAtFilter;
        own.teams = {team};
        for (const std::vector<uint8_t>& places : chart.places) own.places.push_back({places[i]});
        body.append(QStringLiteral("<div class=\"scroll chart small\">"));
        body +=
            PlacesChartSvgLines(shown, own, static_cast<int>(chart.teams.size()), &views.teamGrid);
        body.append(QStringLiteral("</div>"));
    }

    body.append(QStringLiteral("<h2>Матчи</h2>"));
    if (matches.empty()) {
        body.append(QStringLiteral("<p class=\"note\">Матчей нет.</p>"));
    } else {
        body += HtmlTableOpen(QStringLiteral("view matches"),
                              QStringLiteral("Результаты и матчи календаря"), markup);
        QString columns = QStringLiteral("<tr class=\"head\">");
        for (const QString& text :
             {QStringLiteral("Дата"), QStringLiteral("Тур"), QStringLiteral("Где"),
              QStringLiteral("Соперник"), QStringLiteral("Счёт"), QStringLiteral("Итог")})
            columns += HtmlColumnHeader(text, markup);
        body.append(columns + QStringLiteral("</tr>"));
        for (const TeamMatch& line : matches) {
            const TMatch& match = line.match;
            const bool home = match.dom == team;
            QString row = QStringLiteral("<tr><td class=\"date\">") + views.Date(match.date) +
                          QStringLiteral("</td><td>");
            AppendNumber(row, match.tur);
            row += QStringLiteral("</td><td>");
            row += home ? QStringLiteral("дома") : QStringLiteral("в гостях");
            row += QStringLiteral("</td><td class=\"name\">") +
                   views.Name(home ? match.gos : match.dom, markup) +
                   QStringLiteral("</td><td class=\"score\">");
            if (line.played)
                row += ScoreText(match) + QStringLiteral("</td><td>") + OutcomeText(match, team);
            else
                row += QStringLiteral("—</td><td>предстоит");
            row += QStringLiteral("</td></tr>");
            body.append(std::move(row));
        }
        body.append(HtmlTableClose(markup));
    }

    return Page(league, options, SiteTeamPage(team), record.name, markup, body);
}

QByteArray StyleSheet(const League& shown) {
    const QStringList rules = kSiteStyle + HtmlViewStyle() + HomeAwayStyle() +
                              CrossTableStyle(TeamsByPlace(shown).size()) + PlacesChartStyle();
    return (rules.join(u'\n') + u'\n').toUtf8();
}

// The names the site writes: its pages, its style, its calendar, the teams' pages.
const QRegularExpression kSiteName(
    QStringLiteral("^(?:[a-z]+\\.(?:html|css|ics)|teams/[0-9]{1,2}\\.html)$"));

[[noreturn]] void Fail(const QString& what, const QString& path, int code) {
    throw LeagueError(
        QStringLiteral("%1 %2: %3")
            .arg(what, QDir::toNativeSeparators(path), IoErrorText(code != 0 ? code : EIO)));
}

// The way a file is written before it is renamed into place: beside it,
// hidden, the same name every time, so a publish cut short leaves nothing
// the next one does not replace.
QString TemporaryPath(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tabloved-new");
}

void WriteTemporary(const QString& path, const QByteArray& bytes) {
    QFile file(TemporaryPath(path));
    ClearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Windows calls a folder in the way "access denied": named as it is.
        const int code = QFileInfo(file.fileName()).isDir() ? EISDIR : SystemError();
        Fail(QStringLiteral("Не удалось записать файл"), path, code);
    }
    ClearSystemError();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int code = written ? 0 : SystemError();
    file.close();
    if (!written) {
        QFile::remove(file.fileName());
        Fail(QStringLiteral("Не удалось записать файл"), path, code);
    }
}

void RenameIntoPlace(const QString& path) {
    std::error_code error;
    // From UTF-16: the system's own names on Windows, UTF-8 ones on Linux.
    std::filesystem::rename(std::filesystem::path(TemporaryPath(path).toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error) Fail(QStringLiteral("Не удалось заменить файл"), path, error.value());
}

bool HoldsBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly)) return false;
    return file.readAll() == bytes;
}

QByteArray ManifestBytes(const std::vector<SiteFile>& files) {
    QStringList names;
    for (const SiteFile& file : files) names.append(file.name);
    names.sort();
    return (QStringLiteral("# Табловед: файлы сайта лиги. Следующая публикация заменит их и "
                           "уберёт те, что больше не пишет; других файлов папки она не "
                           "трогает.\n") +
            names.join(u'\n') + u'\n')
        .toUtf8();
}

}  // namespace

std::vector<SiteFile> SiteFiles(const League& league, const SiteOptions& options) {
    League season = league;
    if (!options.followFilter) {
        // The whole season: every round counts.
        season.FilterMode = FilterBy::Round;
        season.MaxTur = 255;
    }
    const League shown = RankedCopy(season);
    const SiteViews views = MakeViews(shown, league);
    std::vector<SiteFile> files = {
        {QStringLiteral("index.html"), IndexPage(shown, league, options, views)},
        {QStringLiteral("results.html"), ResultsPage(shown, league, options, views)},
        {QStringLiteral("calendar.html"), CalendarPage(league, options, views)},
        {QStringLiteral("matrix.html"), MatrixPage(shown, league, options)},
        {QStringLiteral("homeaway.html"), HomeAwaySitePage(shown, league, options)},
        {QStringLiteral("chart.html"), ChartPage(shown, league, options, views.chart)},
    };
    for (const int k : TeamsByPlace(shown))
        files.push_back({SiteTeamPage(k), TeamPage(shown, league, options, views, k)});
    files.push_back({QStringLiteral("style.css"), StyleSheet(shown)});
    files.push_back(
        {QStringLiteral("calendar.ics"), CalendarIcs(league, {false, options.changed})});
    return files;
}

SiteFolder InspectSiteFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return SiteFolder::Empty;
    if (QFileInfo::exists(dir.filePath(kSiteManifest))) return SiteFolder::Site;
    return dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               ? SiteFolder::Empty
               : SiteFolder::Other;
}

QStringList ReadSiteManifest(const QString& folder) {
    QFile file(QDir(folder).filePath(kSiteManifest));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString name = line.trimmed();
        if (kSiteName.match(name).hasMatch() && name != kSiteManifest) names.append(name);
    }
    return names;
}

int PublishSite(const std::vector<SiteFile>& files, const QString& folder) {
    const QDir dir(folder);
    ClearSystemError();
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("Не удалось создать папку"), folder, SystemError());
    if (!dir.mkpath(QStringLiteral("teams")))
        Fail(QStringLiteral("Не удалось создать папку"), dir.filePath(QStringLiteral("teams")),
             SystemError());
    const QStringList previous = ReadSiteManifest(folder);

    // Every changed file is written beside its place before any is replaced:
    // a disk that fills up part-way leaves the site as it was.
    QStringList changed;
    try {
        for (const SiteFile& file : files) {
            const QString path = dir.filePath(file.name);
            if (HoldsBytes(path, file.bytes)) continue;
            WriteTemporary(path, file.bytes);
            changed.append(path);
        }
        const QString manifest = dir.filePath(kSiteManifest);
        if (!HoldsBytes(manifest, ManifestBytes(files))) {
            WriteTemporary(manifest, ManifestBytes(files));
            changed.append(manifest);
        }
    } catch (const LeagueError&) {
        for (const QString& path : changed) QFile::remove(TemporaryPath(path));
        throw;
    }
    // The pages before the manifest that lists them. The site's pages are
    // not synced to disk one by one, as the table file is: they are made
    // again from the table at any time, and the rename alone keeps a reader
    // from ever seeing half a page.
    for (qsizetype i = 0; i < changed.size(); ++i) {
        try {
            RenameIntoPlace(changed[i]);
        } catch (const LeagueError&) {
            for (qsizetype j = i; j < changed.size(); ++j) QFile::remove(TemporaryPath(changed[j]));
            throw;
        }
    }
    std::set<QString> written;
    for (const SiteFile& file : files) written.insert(file.name);
    for (const QString& name : previous)
        if (written.count(name) == 0) QFile::remove(dir.filePath(name));
    return static_cast<int>(changed.size());
}

}  // namespace tabloved
