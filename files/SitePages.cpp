// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SitePages.h"

#include <QFile>
#include <QStringBuilder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/HtmlPage.h"
#include "files/ICalendar.h"
#include "files/InParallel.h"
#include "files/PeoplePages.h"
#include "files/PlacesChart.h"
#include "files/TextLines.h"
#include "league/CrossTable.h"
#include "league/DateValue.h"
#include "league/HomeAway.h"
#include "league/LeagueViews.h"
#include "league/Messages.h"
#include "league/PlacesByRound.h"
#include "league/Regulations.h"
#include "league/Standings.h"

// The site's style sheet is compiled into this library (files/site.qrc); a
// static library's resources are registered only when asked, and
// Q_INIT_RESOURCE must be outside any namespace.
static void InitSiteResources() {
    Q_INIT_RESOURCE(site);
}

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
// The players' pages, in the menu only when the league has players.
constexpr SitePage kPeoplePages[] = {
    {"scorers.html", "Бомбардиры"},
    {"discipline.html", "Дисциплина"},
};

// The site's own rules (files/site/style.css), read once; the views' rules
// follow them in style.css. The sheet's comments and empty lines stay out.
const QStringList& SiteStyle() {
    static const QStringList rules = [] {
        InitSiteResources();
        QFile file(QStringLiteral(":/site/style.css"));
        QStringList kept;
        if (!file.open(QIODevice::ReadOnly)) return kept;
        bool comment = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(u"/*")) comment = true;
            if (!comment && !trimmed.isEmpty()) kept.append(line);
            if (trimmed.endsWith(u"*/")) comment = false;
        }
        return kept;
    }();
    return rules;
}

QString DateText(double date) {
    QString text = DateToStr(date);
    const QTime time = TimeOfDateValue(date);
    if (time != QTime(0, 0)) text += QStringLiteral(" ") + time.toString(u"HH:mm");
    return text;
}

// A result's score as the pages show it: a technical result by its mark.
QString ScoreText(const TMatch& match) {
    if (match.tech != TechMark::None) return TechMarkText(match.tech);
    return DecimalText(match.goals_dom).view() % u':' % DecimalText(match.goals_gos).view();
}

// The lines in UTF-8, each ended by a line feed: the bytes of joining them
// and calling toUtf8, encoded straight into one buffer instead of through a
// joined copy (the site's speed target).
QByteArray Utf8Lines(std::initializer_list<const QStringList*> parts) {
    qsizetype units = 0;
    for (const QStringList* lines : parts)
        for (const QString& line : *lines) units += line.size() + 1;
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray bytes(utf8.requiredSpace(units), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QStringList* lines : parts) {
        for (const QString& line : *lines) {
            out = utf8.appendToBuffer(out, line);
            *out++ = '\n';
        }
    }
    // The encoder writes a lone surrogate as U+FFFD, toUtf8 as '?': such a
    // text, which no keyboard makes, goes the long way.
    if (utf8.hasError()) {
        QStringList all;
        for (const QStringList* lines : parts) all += *lines;
        return (all.join(u'\n') + u'\n').toUtf8();
    }
    bytes.truncate(out - bytes.data());
    return bytes;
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
    if (!options.top.isEmpty())
        lines.append(QStringLiteral("<li><a href=\"") + markup.root + options.top +
                     QStringLiteral("index.html\">Все лиги и сезоны</a></li>"));
    for (const SitePage& page : kPages) {
        const QLatin1String name(page.file);
        QString item = QStringLiteral("<li><a href=\"") + markup.root + name + u'"';
        if (name == file) item += QStringLiteral(" aria-current=\"page\"");
        item += u'>';
        item += QString::fromUtf8(page.title);
        item += QStringLiteral("</a></li>");
        lines.append(std::move(item));
    }
    if (!NoPlayers(league.People))
        for (const SitePage& page : kPeoplePages) {
            const QLatin1String name(page.file);
            lines.append(QStringLiteral("<li><a href=\"") + markup.root + name + u'"' +
                         (name == file ? QStringLiteral(" aria-current=\"page\"") : QString()) +
                         u'>' + QString::fromUtf8(page.title) + QStringLiteral("</a></li>"));
        }
    lines.append(QStringLiteral("</ul></nav>"));
    lines.append(QStringLiteral("</header>"));
    lines.append(QStringLiteral("<main>"));
    const QStringList end = {
        QStringLiteral("</main>"),
        QStringLiteral("<footer><p>Изменено %1. Сайт записан программой Табловед.</p></footer>")
            .arg(options.changed.toUTC().date().toString(u"dd.MM.yyyy")),
        QStringLiteral("</body>"), QStringLiteral("</html>")};
    return Utf8Lines({&lines, &body, &end});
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
    // The deductions the tables count (CountedDeductions).
    std::vector<Deduction> deductions;
    int teams = 0;  // in use
    // Each team's name linked to its page, escaped once, from the site's
    // folder and from teams/; empty for a slot not in use.
    std::array<QString, MaxTeams + 1> names;
    std::array<QString, MaxTeams + 1> namesFromTeams;
    // The grid every team's own chart is drawn on.
    QStringList teamGrid;
    // The texts of the dates of the results and fixtures above, each worked
    // out once (and read by the pages' threads at once, so never changed).
    std::map<double, QString> dates;
    // The players' lists and each result's scorers (none without players).
    PeopleSite people;

    const QString& Name(int team, const PageMarkup& markup) const {
        static const QString kNone;
        if (team < 0 || team > MaxTeams) return kNone;
        const size_t k = static_cast<size_t>(team);
        return markup.root.isEmpty() ? names[k] : namesFromTeams[k];
    }
    QString Date(double date) const {
        const auto at = dates.find(date);
        return at != dates.end() ? at->second : DateText(date);
    }
};

SiteViews MakeViews(const League& shown, const League& league) {
    SiteViews views;
    // Parts that share nothing, made at once: the chart of places (a
    // ranking after every round, the longest), the results and fixtures with
    // their dates, the venues' tables and the names, and the players' lists
    // and scorers (the site's speed target).
    std::vector<std::function<void()>> parts = {
        [&] {
            views.chart = ComputePlacesByRound(shown);
            views.teamGrid = PlacesChartGridLines(static_cast<int>(views.chart.teams.size()),
                                                  views.chart.rounds);
        },
        [&] {
            views.toPlay = FixturesToPlay(league);
            for (const TMatch& match : shown.Results)
                if (CountsInStandings(shown, match)) views.counted.push_back(match);
            for (int k = 1; k <= MaxMatches; ++k)
                if (views.toPlay[static_cast<size_t>(k - 1)])
                    views.fixtures.push_back(league.Calendar[k]);
            for (const std::vector<TMatch>* matches : {&views.counted, &views.fixtures})
                for (const TMatch& match : *matches)
                    if (views.dates.count(match.date) == 0)
                        views.dates.emplace(match.date, DateText(match.date));
        },
        [&] {
            views.home = VenueTable(shown, Venue::Home);
            views.away = VenueTable(shown, Venue::Away);
            views.teams = static_cast<int>(TeamsByPlace(shown).size());
            views.deductions = CountedDeductions(shown);
            const PageMarkup fromTeams{true, QStringLiteral("../")};
            for (int k = 1; k <= MaxTeams; ++k) {
                if (!TeamInUse(shown, k)) continue;
                const size_t i = static_cast<size_t>(k);
                views.names[i] = HtmlTeamName(shown.Teams[k].name, k, {true, {}});
                views.namesFromTeams[i] = HtmlTeamName(shown.Teams[k].name, k, fromTeams);
            }
        },
    };
    for (std::function<void()>& part : PeopleSiteParts(shown, views.people))
        parts.push_back(std::move(part));
    InParallel(parts.size(), [&parts](size_t i) { parts[i](); });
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
    // Each row joined with % in one go (the site's speed target).
    for (const TMatch& match : matches) {
        lines.append(u"<tr><td class=\"date\">" % views.Date(match.date) %
                     u"</td><td class=\"name\">" % views.Name(match.dom, markup) %
                     u"</td><td class=\"score\">" %
                     (played ? ScoreText(match) : QStringLiteral("—")) %
                     u"</td><td class=\"name\">" % views.Name(match.gos, markup) % u"</td></tr>");
        if (played && views.people.any)
            if (QString goals = GoalsRow(views.people, match); !goals.isEmpty())
                lines.append(std::move(goals));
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
    body += HomeAwayTableLines(shown, Venue::All, QStringLiteral("Турнирная таблица"), markup,
                               options.placeChanges);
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
                     const SiteViews& views) {
    const PlacesByRound& chart = views.chart;
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Места по турам"));
    if (chart.rounds == 0) {
        body.append(QStringLiteral("<p class=\"note\">Нет сыгранных туров.</p>"));
    } else {
        body.append(QStringLiteral("<div class=\"scroll chart\">"));
        // The grid the teams' charts are drawn on is this chart's own: made
        // once (the chart is the site's longest page; the site's speed
        // target, bench/run.sh).
        body += PlacesChartSvgLines(shown, chart, 0, &views.teamGrid);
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

// The head of a team's page: its name, where it comes from, its place and
// points, and its row of the table with the deductions the table counts.
QStringList TeamSummaryLines(const League& shown, const SiteOptions& options,
                             const SiteViews& views, int team, const PageMarkup& markup) {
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
                    .arg(HtmlEscaped(PointsText(record))) +
                HtmlEscaped(options.followFilter ? FilterCaption(shown)
                                                 : QStringLiteral("Все сыгранные матчи сезона.")) +
                QStringLiteral("</p>"));
    std::vector<Deduction> own;
    for (const Deduction& deduction : views.deductions)
        if (deduction.team == team) own.push_back(deduction);
    body += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Показатели"), markup);
    body.append(HtmlGridHeader({}, markup));
    body.append(HtmlGridRowOpen(TeamRowCells(record), markup, 0, !own.empty()) +
                QStringLiteral("</tr>"));
    body.append(HtmlTableClose(markup));
    // The page is the team's own: its name in the note links nowhere.
    body += HtmlDeductionNote(shown, own);
    return body;
}

// A team's results and its fixtures still to play, by date.
QStringList TeamMatchLines(const SiteViews& views, const std::vector<TeamMatch>& matches, int team,
                           const PageMarkup& markup) {
    if (matches.empty()) return {QStringLiteral("<p class=\"note\">Матчей нет.</p>")};
    QStringList body = HtmlTableOpen(QStringLiteral("view matches"),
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
        const QString outcome =
            line.played ? QString(ScoreText(match) % u"</td><td>" % OutcomeText(match, team))
                        : QStringLiteral("—</td><td>предстоит");
        // Joined with % in one go (the site's speed target).
        body.append(u"<tr><td class=\"date\">" % views.Date(match.date) % u"</td><td>" %
                    DecimalText(match.tur).view() % u"</td><td>" %
                    (home ? QStringLiteral("дома") : QStringLiteral("в гостях")) %
                    u"</td><td class=\"name\">" % views.Name(home ? match.gos : match.dom, markup) %
                    u"</td><td class=\"score\">" % outcome % u"</td></tr>");
        if (line.played && views.people.any)
            if (QString goals = TeamGoalsRow(views.people, match); !goals.isEmpty())
                body.append(std::move(goals));
    }
    body.append(HtmlTableClose(markup));
    return body;
}

// The team's last five results, as the table's form shows them.
QString TeamFormLine(const std::vector<TeamMatch>& matches, int team) {
    const std::vector<Outcome> form = FormOf(matches, team);
    if (form.empty()) return QStringLiteral("<p class=\"note\">Сыгранных матчей нет.</p>");
    return QStringLiteral("<p class=\"where\">") + FormMarksHtml(form) + QStringLiteral("</p>");
}

// The team's rows of the home and the away tables, under the table's own
// column headers but the place's and the name's.
QStringList TeamVenueLines(const SiteViews& views, int team, const PageMarkup& markup) {
    QStringList body =
        HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Дома и в гостях"), markup);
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
    return body;
}

// The team's own line of places, on the grid of every place of the site's
// chart.
QStringList TeamChartLines(const League& shown, const SiteViews& views, int team) {
    const PlacesByRound& chart = views.chart;
    const auto at = std::find(chart.teams.begin(), chart.teams.end(), team);
    if (chart.rounds == 0 || at == chart.teams.end())
        return {QStringLiteral("<p class=\"note\">Нет сыгранных туров.</p>")};
    const size_t i = static_cast<size_t>(at - chart.teams.begin());
    PlacesByRound own;
    own.rounds = chart.rounds;
    own.endsAtFilter = chart.endsAtFilter;
    own.teams = {team};
    for (const std::vector<uint8_t>& places : chart.places) own.places.push_back({places[i]});
    QStringList body = {QStringLiteral("<div class=\"scroll chart small\">")};
    body += PlacesChartSvgLines(shown, own, static_cast<int>(chart.teams.size()), &views.teamGrid);
    body.append(QStringLiteral("</div>"));
    return body;
}

// The team's pages in the other leagues of the site; nothing for a site of
// its own.
QStringList TeamElsewhereLines(const SiteOptions& options, int team, const PageMarkup& markup) {
    const auto at = options.elsewhere.find(team);
    if (at == options.elsewhere.end() || at->second.empty()) return {};
    QStringList lines = {QStringLiteral("<h2>В других лигах и сезонах</h2>"),
                         QStringLiteral("<ul class=\"teams\">")};
    for (const auto& [name, way] : at->second)
        lines.append(QStringLiteral("<li><a href=\"") + markup.root + way + QStringLiteral("\">") +
                     HtmlEscaped(name) + QStringLiteral("</a></li>"));
    lines.append(QStringLiteral("</ul>"));
    return lines;
}

QByteArray TeamPage(const League& shown, const League& league, const SiteOptions& options,
                    const SiteViews& views, int team) {
    const PageMarkup markup{true, QStringLiteral("../")};
    const std::vector<TeamMatch> matches = TeamMatches(views, team);
    QStringList body = TeamSummaryLines(shown, options, views, team, markup);
    body.append(QStringLiteral("<h2>Форма</h2>"));
    body.append(TeamFormLine(matches, team));
    body += TeamVenueLines(views, team, markup);
    body.append(QStringLiteral("<h2>Место по турам</h2>"));
    body += TeamChartLines(shown, views, team);
    body.append(QStringLiteral("<h2>Матчи</h2>"));
    body += TeamMatchLines(views, matches, team, markup);
    if (views.people.any) body += SquadLines(shown, views.people, team, markup);
    body += TeamElsewhereLines(options, team, markup);
    return Page(league, options, SiteTeamPage(team), shown.Teams[team].name, markup, body);
}

// The players' pages: the scorers, and the cards with who is suspended.
QByteArray ScorersPage(const League& shown, const League& league, const SiteOptions& options,
                       const SiteViews& views) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Бомбардиры"));
    body += ScorersBodyLines(shown, views.people.scorers, markup);
    return Page(league, options, QStringLiteral("scorers.html"), QStringLiteral("Бомбардиры"),
                markup, body);
}

QByteArray DisciplinePage(const League& shown, const League& league, const SiteOptions& options,
                          const SiteViews& views) {
    const PageMarkup markup{true, {}};
    QStringList body = Heading(shown, options, QStringLiteral("Дисциплина"));
    body += CardsBodyLines(shown, views.people.cards, markup);
    body.append(QStringLiteral("<h2>Дисквалификации</h2>"));
    body += SuspensionsBodyLines(shown, views.people.suspensions, markup);
    return Page(league, options, QStringLiteral("discipline.html"), QStringLiteral("Дисциплина"),
                markup, body);
}

QByteArray StyleSheet(const League& shown) {
    QStringList rules = SiteStyle() + HtmlViewStyle() + HomeAwayStyle() +
                        CrossTableStyle(TeamsByPlace(shown).size()) + PlacesChartStyle();
    if (!NoPlayers(shown.People)) rules += PeopleSiteStyle();
    return (rules.join(u'\n') + u'\n').toUtf8();
}

}  // namespace

void MakeSite(const League& league, const SiteOptions& options,
              const std::function<void(const std::vector<SiteMaker>&)>& use) {
    League season = league;
    if (!options.followFilter) {
        // The whole season: every round counts.
        season.FilterMode = FilterBy::Round;
        season.MaxTur = 255;
    }
    const League shown = RankedCopy(season);
    const SiteViews views = MakeViews(shown, league);
    std::vector<SiteMaker> makers = {
        {QStringLiteral("index.html"), [&] { return IndexPage(shown, league, options, views); }},
        {QStringLiteral("results.html"),
         [&] { return ResultsPage(shown, league, options, views); }},
        {QStringLiteral("calendar.html"), [&] { return CalendarPage(league, options, views); }},
        {QStringLiteral("matrix.html"), [&] { return MatrixPage(shown, league, options); }},
        {QStringLiteral("homeaway.html"), [&] { return HomeAwaySitePage(shown, league, options); }},
        {QStringLiteral("chart.html"), [&] { return ChartPage(shown, league, options, views); }},
    };
    // The long ones first, so that they are not left to the end alone.
    makers.push_back({QStringLiteral("calendar.ics"), [&] {
                          return CalendarIcs(league, {false, options.changed});
                      }});
    makers.push_back({QStringLiteral("style.css"), [&] { return StyleSheet(shown); }});
    if (views.people.any) {
        makers.push_back({QStringLiteral("scorers.html"),
                          [&] { return ScorersPage(shown, league, options, views); }});
        makers.push_back({QStringLiteral("discipline.html"),
                          [&] { return DisciplinePage(shown, league, options, views); }});
    }
    for (const int k : TeamsByPlace(shown))
        makers.push_back(
            {SiteTeamPage(k), [&, k] { return TeamPage(shown, league, options, views, k); }});
    use(makers);
}

QByteArray SiteTopStyleSheet() {
    return ((SiteStyle() + HtmlViewStyle()).join(u'\n') + u'\n').toUtf8();
}

std::vector<SiteFile> SiteFiles(const League& league, const SiteOptions& options) {
    std::vector<SiteFile> files;
    MakeSite(league, options, [&files](const std::vector<SiteMaker>& makers) {
        files.resize(makers.size());
        InParallel(makers.size(), [&](size_t i) { files[i] = {makers[i].name, makers[i].make()}; });
    });
    return files;
}

}  // namespace tabloved
