// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/SiteSeasons.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "league/LeagueViews.h"
#include "league/Standings.h"
#include "league/TeamNames.h"

namespace tabloved {

namespace {

// The longest folder name made; a suffix for a name met again comes on top.
constexpr int kFolderLength = 40;

// A Cyrillic letter spelt in Latin, as a web address usually spells it; an
// empty text for the signs that have no sound of their own.
QString Latin(QChar letter) {
    static const QHash<QChar, QString> spelt = [] {
        QHash<QChar, QString> table;
        const QString from = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяіїєґў");
        const QStringList to = {"a", "b",  "v",  "g",  "d",  "e",  "e",    "zh", "z", "i",
                                "y", "k",  "l",  "m",  "n",  "o",  "p",    "r",  "s", "t",
                                "u", "f",  "kh", "ts", "ch", "sh", "shch", "",   "y", "",
                                "e", "yu", "ya", "i",  "yi", "ye", "g",    "u"};
        for (qsizetype i = 0; i < from.size(); ++i) table.insert(from[i], to[i]);
        return table;
    }();
    return spelt.value(letter.toLower(), QStringLiteral("-"));
}

// The name in the folder's letters: Latin lower case, digits, and one hyphen
// for every run of anything else, none at either end.
QString FolderLetters(const QString& name) {
    QString folder;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            folder += c;
        else if (u >= 'A' && u <= 'Z')
            folder += c.toLower();
        else
            folder += Latin(c);
    }
    folder.replace(QRegularExpression(QStringLiteral("-+")), QStringLiteral("-"));
    folder = folder.left(kFolderLength);
    while (folder.startsWith(u'-')) folder.remove(0, 1);
    while (folder.endsWith(u'-')) folder.chop(1);
    return folder;
}

// The order of the leagues on the site: season by season, the latest first.
std::vector<int> SeasonsOrder(const std::vector<QString>& names) {
    std::vector<int> order;
    for (const SiteSeason& season : SiteSeasons(names))
        order.insert(order.end(), season.leagues.begin(), season.leagues.end());
    return order;
}

std::vector<QString> NamesOf(const std::vector<const League*>& leagues) {
    std::vector<QString> names;
    for (const League* league : leagues) names.push_back(league->LigaName);
    return names;
}

// The league over its whole season, ranked: every round counts.
League WholeSeason(const League& league) {
    League season = league;
    season.FilterMode = FilterBy::Round;
    season.MaxTur = 255;
    return RankedCopy(season);
}

}  // namespace

std::vector<QString> SiteLeagueFolders(const std::vector<QString>& leagueNames,
                                       const std::vector<QString>& fileNames) {
    std::vector<QString> folders;
    std::set<QString> taken = {QStringLiteral("teams")};
    for (size_t i = 0; i < leagueNames.size(); ++i) {
        QString base = FolderLetters(leagueNames[i]);
        if (base.isEmpty() && i < fileNames.size()) {
            QString file = fileNames[i].section(u'/', -1).section(u'\\', -1);
            if (file.contains(u'.')) file = file.section(u'.', 0, -2);
            base = FolderLetters(file);
        }
        if (base.isEmpty()) base = QStringLiteral("liga");
        QString folder = base;
        for (int n = 2; taken.count(folder) != 0; ++n) folder = base + u'-' + QString::number(n);
        taken.insert(folder);
        folders.push_back(folder);
    }
    return folders;
}

std::vector<SiteSeason> SiteSeasons(const std::vector<QString>& leagueNames) {
    // By year, the later first; of one year, a season over two years after
    // the one of that year alone (it ends later).
    std::map<std::pair<int, bool>, SiteSeason, std::greater<>> seasons;
    SiteSeason undated;
    for (size_t i = 0; i < leagueNames.size(); ++i) {
        const NameSeason named = SeasonInName(leagueNames[i]);
        SiteSeason& season = named.year == 0 ? undated : seasons[{named.year, named.spans}];
        if (season.leagues.empty()) season.text = named.text;
        season.leagues.push_back(static_cast<int>(i));
    }
    std::vector<SiteSeason> list;
    for (auto& [key, season] : seasons) list.push_back(std::move(season));
    if (!undated.leagues.empty()) list.push_back(std::move(undated));
    return list;
}

QString SeasonLabel(const QString& leagueName) {
    const NameSeason season = SeasonInName(leagueName);
    return season.year == 0 ? leagueName.trimmed() : season.text;
}

std::vector<TeamElsewhere> SameTeamElsewhere(const std::vector<const League*>& leagues, int league,
                                             int team) {
    std::vector<TeamElsewhere> found;
    const QString name = FoldedTeamName(leagues[static_cast<size_t>(league)]->Teams[team].name);
    for (const int other : SeasonsOrder(NamesOf(leagues))) {
        if (other == league) continue;
        const League& there = *leagues[static_cast<size_t>(other)];
        for (int k = 1; k <= MaxTeams; ++k)
            if (TeamInUse(there, k) && FoldedTeamName(there.Teams[k].name) == name) {
                found.push_back({other, k});
                break;
            }
    }
    return found;
}

std::vector<AllTimeRow> AllTimeTable(const std::vector<const League*>& leagues) {
    std::vector<AllTimeRow> rows;
    std::map<QString, size_t> byName;
    // The latest season first, so that a team is named as it last played.
    std::vector<int> order = SeasonsOrder(NamesOf(leagues));
    for (const int i : order) {
        const League season = WholeSeason(*leagues[static_cast<size_t>(i)]);
        const QString label = SeasonLabel(season.LigaName);
        for (const int k : TeamsByPlace(season)) {
            const TTeam& team = season.Teams[k];
            const auto [at, added] = byName.try_emplace(FoldedTeamName(team.name), rows.size());
            if (added) rows.push_back({team.name.trimmed(), 0, 0, 0, 0, 0, 0, 0, {}, i, k});
            AllTimeRow& row = rows[at->second];
            row.games += team.games;
            row.wins += team.win;
            row.draws += team.dr;
            row.losses += team.lost;
            row.goalsFor += team.winball;
            row.goalsAgainst += team.lostball;
            row.points += TablePoints(team);
            if (!row.seasons.contains(label)) row.seasons.prepend(label);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const AllTimeRow& a, const AllTimeRow& b) {
        if (a.points != b.points) return a.points > b.points;
        const int da = a.goalsFor - a.goalsAgainst;
        const int db = b.goalsFor - b.goalsAgainst;
        if (da != db) return da > db;
        if (a.goalsFor != b.goalsFor) return a.goalsFor > b.goalsFor;
        return FoldedTeamName(a.name) < FoldedTeamName(b.name);
    });
    return rows;
}

}  // namespace tabloved
