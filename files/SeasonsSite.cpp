// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SeasonsSite.h"

#include "files/CalendarFile.h"
#include "files/HtmlPage.h"
#include "files/InParallel.h"
#include "files/LeagueSite.h"
#include "files/TableFile.h"
#include "league/LeagueError.h"
#include "league/LeagueViews.h"
#include "league/SiteSeasons.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// The pages of the site's own, in the order of their menu.
struct TopPage {
    // Serves both as the link target in the menu and as the key by which TopPageBytes recognises
    // the current page.
    QString file;
    QString title;
};
const TopPage kTopPages[] = {
    {QStringLiteral("index.html"), QStringLiteral("Лиги и сезоны")},
    {QStringLiteral("alltime.html"), QStringLiteral("Вечная таблица")},
};

// The rules of the site's own pages after the leagues' (SiteTopStyleSheet):
// the list of leagues in one column, a team's goals kept on one line.
const QByteArray kTopRules =
    "ul.leagues { max-width: 40em; margin: 0 auto; }\n"
    "table.view td.goals { white-space: nowrap; }\n";

// What the site's own pages know of its leagues.
struct SiteMap {
    // Borrowed pointers to the caller's leagues. Entry i here and entry i of folders belong to the
    // same league, and the indices used on the site's own pages refer to both.
    std::vector<const League*> leagues;
    std::vector<QString> folders;
};

// Wraps ready HTML in the frame shared by the site's own pages. Title and body go in as they are,
// so the caller has to escape names beforehand.
QByteArray TopPageBytes(const SiteOptions& options, const QString& file, const QString& title,
                        const QStringList& body) {
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"ru\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>") + title + QStringLiteral("</title>"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"style.css\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<header class=\"site\">"),
        QStringLiteral("<p class=\"league\"><a href=\"index.html\">Лиги и сезоны</a></p>"),
        QStringLiteral("<nav aria-label=\"Разделы сайта\"><ul>")};
    // The menu is the same on both pages except for aria-current, which goes on the entry whose
    // file is the page being made.
    for (const TopPage& page : kTopPages)
        lines.append(QStringLiteral("<li><a href=\"") + page.file + u'"' +
                     (page.file == file ? QStringLiteral(" aria-current=\"page\"") : QString()) +
                     u'>' + page.title + QStringLiteral("</a></li>"));
    lines.append(QStringLiteral("</ul></nav>"));
    lines.append(QStringLiteral("</header>"));
    lines.append(QStringLiteral("<main>"));
    lines += body;
    lines.append(QStringLiteral("</main>"));
    // The date is taken in UTC, so equal options give the same footer whatever the computer's time
    // zone.
    lines.append(
        QStringLiteral("<footer><p>Изменено %1. Сайт записан программой Табловед.</p></footer>")
            .arg(options.changed.toUTC().date().toString(u"dd.MM.yyyy")));
    lines.append(QStringLiteral("</body>"));
    lines.append(QStringLiteral("</html>"));
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Chooses the Russian noun form for a count. 11 to 14 are tested first because they break the rule
// of the last digit: 21 gives «команда» and 3 «команды», but 12 and 112 give «команд».
QString TeamsText(int count) {
    const int tens = count % 100;
    const int ones = count % 10;
    const QString word = tens >= 11 && tens <= 14 ? QStringLiteral("команд")
                         : ones == 1              ? QStringLiteral("команда")
                         : ones >= 2 && ones <= 4 ? QStringLiteral("команды")
                                                  : QStringLiteral("команд");
    return QString::number(count) + u' ' + word;
}

// The leagues season by season, the latest first.
QByteArray SeasonsIndex(const SiteMap& site, const SiteOptions& options) {
    // The names are listed in the order of site.leagues, so the indices that SiteSeasons returns
    // can be used for the leagues and their folders alike.
    std::vector<QString> names;
    for (const League* league : site.leagues) names.push_back(league->LigaName);
    QStringList body = {QStringLiteral("<h1>Лиги и сезоны</h1>")};
    bool first = true;
    for (const SiteSeason& season : SiteSeasons(names)) {
        body.append(season.text.isEmpty() ? QStringLiteral("<h2>Другие лиги</h2>")
                                          : QStringLiteral("<h2>Сезон ") +
                                                HtmlEscaped(season.text) + QStringLiteral("</h2>"));
        // Only the first group can be marked as the current season, and only when it has a season
        // text; a first group without one leaves the page with no such mark.
        if (first && !season.text.isEmpty())
            body.append(QStringLiteral("<p class=\"where\">Текущий сезон</p>"));
        first = false;
        body.append(QStringLiteral("<ul class=\"leagues\">"));
        for (const int i : season.leagues) {
            const League& league = *site.leagues[static_cast<size_t>(i)];
            body.append(QStringLiteral("<li><a href=\"") + site.folders[static_cast<size_t>(i)] +
                        QStringLiteral("/index.html\">") + HtmlEscaped(league.LigaName) +
                        QStringLiteral("</a>, ") +
                        TeamsText(static_cast<int>(TeamsByPlace(league).size())) +
                        QStringLiteral("</li>"));
        }
        body.append(QStringLiteral("</ul>"));
    }
    return TopPageBytes(options, QStringLiteral("index.html"), QStringLiteral("Лиги и сезоны"),
                        body);
}

// Builds the table of teams added up over the site's leagues, with each name linked to the team's
// page in the league that its row refers to.
QByteArray AllTimePage(const SiteMap& site, const SiteOptions& options) {
    const PageMarkup markup{true, {}};
    QStringList body = {
        QStringLiteral("<h1>Вечная таблица</h1>"),
        QStringLiteral("<p class=\"where\">Все сыгранные матчи лиг сайта, сложенные по "
                       "названиям команд; очки — как в таблице каждого сезона.</p>")};
    body += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Вечная таблица"), markup);
    QString head = QStringLiteral("<tr class=\"head\">");
    // The nine headers must stay in step with the nine cells of each row below. The texts are
    // UTF-8 byte strings, hence the explicit conversion.
    for (const char* text : {"М", "Команда", "И", "В", "Н", "П", "Мячи", "О", "Сезоны"})
        head += HtmlColumnHeader(QString::fromUtf8(text), markup);
    body.append(head + QStringLiteral("</tr>"));
    int place = 0;
    for (const AllTimeRow& row : AllTimeTable(site.leagues)) {
        // The row carries the index of a league and a team number within it, which together give
        // the path from the site's root.
        const QString page =
            site.folders[static_cast<size_t>(row.league)] + u'/' + SiteTeamPage(row.team);
        // Each arg() chain applies to its own literal before the pieces are joined, so the path,
        // the team's name and the seasons are never searched for markers. A name containing "%1"
        // comes out unchanged.
        body.append(QStringLiteral("<tr><td>%1</td><th scope=\"row\" class=\"name\"><a href=\"")
                        .arg(++place) +
                    page + QStringLiteral("\">") + HtmlEscaped(row.name) +
                    QStringLiteral("</a></th><td>%1</td><td>%2</td><td>%3</td><td>%4</td>"
                                   "<td class=\"goals\">%5&ndash;%6</td><td>%7</td>")
                        .arg(row.games)
                        .arg(row.wins)
                        .arg(row.draws)
                        .arg(row.losses)
                        .arg(row.goalsFor)
                        .arg(row.goalsAgainst)
                        .arg(HtmlEscaped(PointsText(row.points))) +
                    QStringLiteral("<td class=\"name\">") +
                    HtmlEscaped(row.seasons.join(QStringLiteral(", "))) +
                    QStringLiteral("</td></tr>"));
    }
    body.append(HtmlTableClose(markup));
    return TopPageBytes(options, QStringLiteral("alltime.html"), QStringLiteral("Вечная таблица"),
                        body);
}

// Each team's pages in the other leagues, from the league's folder.
std::map<int, std::vector<std::pair<QString, QString>>> Elsewhere(const SiteMap& site, int league) {
    std::map<int, std::vector<std::pair<QString, QString>>> links;
    const League& own = *site.leagues[static_cast<size_t>(league)];
    // Team numbers start at 1, and unused ones are skipped. A team found in no other league gets
    // no entry in the map, since links[k] is touched only inside the inner loop.
    for (int k = 1; k <= MaxTeams; ++k) {
        if (!TeamInUse(own, k)) continue;
        for (const TeamElsewhere& other : SameTeamElsewhere(site.leagues, league, k))
            links[k].push_back({site.leagues[static_cast<size_t>(other.league)]->LigaName,
                                QStringLiteral("../") +
                                    site.folders[static_cast<size_t>(other.league)] + u'/' +
                                    SiteTeamPage(other.team)});
    }
    return links;
}

// Each league's makers, one after another, inside the folders (MakeSite
// holds what its makers share until its use() returns).
void MakeLeagues(const std::vector<SiteLeague>& leagues, const SiteMap& site,
                 const SiteOptions& options, size_t i, std::vector<SiteMaker>& all,
                 const std::function<void(const std::vector<SiteMaker>&)>& use) {
    // The end of the recursion: use() runs here once, with the MakeSite calls of all the leagues
    // still open around it, so the makers gathered from each of them can be called.
    if (i == leagues.size()) return use(all);
    // Each league gets its own copy, so its links and filter setting do not carry over to the next
    // one.
    SiteOptions own = options;
    // The further leagues count their whole season; the first, as asked.
    if (i > 0) own.followFilter = false;
    // League pages lie one folder below the site's own, so the way up is "../".
    own.top = QStringLiteral("../");
    own.elsewhere = Elsewhere(site, static_cast<int>(i));
    // The next league is handled inside this callback, not after it, because this league's makers
    // may be used only until the callback returns.
    MakeSite(leagues[i].league, own, [&](const std::vector<SiteMaker>& makers) {
        const size_t before = all.size();
        for (const SiteMaker& maker : makers)
            all.push_back({site.folders[i] + u'/' + maker.name, maker.make});
        MakeLeagues(leagues, site, options, i + 1, all, use);
        // Takes this league's makers off the list before what they share goes away. Starting from
        // 3 makers, leagues with 40 and 30 make the list 73 long for use(); on the way back it
        // shrinks to 43 and then to 3.
        all.resize(before);
    });
}

}  // namespace

// Loads the table first and then the calendar into the same league, and checks completeness after
// both.
League ReadSiteLeague(const QString& table, const QString& calendar) {
    League league;
    for (const QString& file : {table, calendar}) {
        // An empty path means there is no such file, so a league can be read from its table alone.
        if (file.isEmpty()) continue;
        try {
            if (file == table)
                LoadTable(league, file);
            else
                LoadCalendar(league, file);
        } catch (const LeagueError& error) {
            // The loader's message is passed on with the path in front, so that with several
            // leagues it is clear which file failed.
            throw LeagueError(QStringLiteral("%1: %2").arg(file, error.message()));
        }
    }
    if (!LeagueComplete(league))
        throw LeagueError(QStringLiteral("%1: в таблице введены не все команды").arg(table));
    return league;
}

// Hands use() the makers of the whole site. They refer to local variables here and to the caller's
// leagues and options, so they must not be kept or called after use() returns.
void MakeSeasonsSite(const std::vector<SiteLeague>& leagues, const SiteOptions& options,
                     const std::function<void(const std::vector<SiteMaker>&)>& use) {
    // A single league is written as a plain league site, without the season index, the all-time
    // table or a folder of its own.
    if (leagues.size() == 1) return MakeSite(leagues[0].league, options, use);
    SiteMap site;
    std::vector<QString> names;
    std::vector<QString> files;
    for (const SiteLeague& league : leagues) {
        // The pointers lead into the caller's vector, which must not change while the site is
        // being made.
        site.leagues.push_back(&league.league);
        names.push_back(league.league.LigaName);
        files.push_back(league.file);
    }
    // Must come before the makers are called and before MakeLeagues, which both take the folder
    // names from here.
    site.folders = SiteLeagueFolders(names, files);
    // The site's own three files head the list, and the leagues' files follow. kTopRules is joined
    // on after the shared style sheet, so on equal terms its rules win.
    std::vector<SiteMaker> all = {
        {QStringLiteral("index.html"), [&] { return SeasonsIndex(site, options); }},
        {QStringLiteral("alltime.html"), [&] { return AllTimePage(site, options); }},
        {QStringLiteral("style.css"), [] { return SiteTopStyleSheet() + kTopRules; }},
    };
    MakeLeagues(leagues, site, options, 0, all, use);
}

std::vector<SiteFile> SeasonsSiteFiles(const std::vector<SiteLeague>& leagues,
                                       const SiteOptions& options) {
    std::vector<SiteFile> files;
    MakeSeasonsSite(leagues, options, [&files](const std::vector<SiteMaker>& makers) {
        // The vector gets its full size before the parallel work begins, so each task writes to
        // its own element and none of them causes a reallocation. The makers must allow being
        // called at the same time, and the results keep the makers' order.
        files.resize(makers.size());
        InParallel(makers.size(), [&](size_t i) { files[i] = {makers[i].name, makers[i].make()}; });
    });
    return files;
}

// Publishes to a folder from inside the callback, where the makers are still valid, and carries
// the number that PublishSite returns out through replaced.
int PublishSeasonsSite(const std::vector<SiteLeague>& leagues, const SiteOptions& options,
                       const QString& folder) {
    if (leagues.size() == 1) return PublishSite(leagues[0].league, options, folder);
    int replaced = 0;
    MakeSeasonsSite(leagues, options, [&](const std::vector<SiteMaker>& makers) {
        replaced = PublishSite(makers, folder);
    });
    return replaced;
}

QStringList SeasonsSiteFilesPresent(const QString& folder, const std::vector<SiteLeague>& leagues,
                                    const SiteOptions& options) {
    if (leagues.size() == 1) return SiteFilesPresent(folder, leagues[0].league, options);
    QStringList names;
    MakeSeasonsSite(leagues, options, [&](const std::vector<SiteMaker>& makers) {
        // Only the names are collected; make() is not called, so this check does not produce the
        // pages themselves.
        for (const SiteMaker& maker : makers) names.append(maker.name);
    });
    return SiteFilesPresent(folder, names);
}

}  // namespace tabloved
