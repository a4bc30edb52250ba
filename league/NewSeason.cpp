// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/NewSeason.h"

#include <QRegularExpression>
#include <QSet>

#include "league/Editing.h"
#include "league/TeamNames.h"
#include "league/Zones.h"

namespace tabloved {

namespace {

// A year of this century or the last, not part of a longer number, with the
// second year of a season after it when there is one: «2026», «2026/27»,
// «2026-2027», «2026–27».
const QRegularExpression kSeasonYear(
    QStringLiteral("(?<!\\d)((?:19|20)\\d\\d)(?:([/\\-–])(\\d\\d|\\d\\d\\d\\d))?(?!\\d)"));

// The season's second year as written, moved on by one; empty when `next`
// is not the year after `first`.
QString AdvancedSecondYear(int first, const QString& next) {
    const int written = next.toInt();
    // A four-digit second year must match exactly: after 2026, "2027" gives 2028 and "2028" gives
    // an empty string.
    if (next.size() == 4) return written == first + 1 ? QString::number(first + 2) : QString();
    // Two digits are compared modulo 100, so a season may cross the century: for 1999/00, (1999 +
    // 1) % 100 is 0 and matches.
    if (written != (first + 1) % 100) return {};
    // Padding to two digits keeps the leading zero, so 1999/00 goes on to 2000/01 and not 2000/1.
    return QStringLiteral("%1").arg((first + 2) % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString AdvancedSeasonName(const QString& name) {
    QRegularExpressionMatch last;
    // Each match overwrites the one before it, so the last year in the name is left; with no year,
    // `last` stays without a match.
    for (const QRegularExpressionMatch& match : kSeasonYear.globalMatch(name)) last = match;
    if (!last.hasMatch()) return name;
    const int first = last.captured(1).toInt();
    QString season = QString::number(first + 1);
    if (last.hasCaptured(3)) {
        const QString second = AdvancedSecondYear(first, last.captured(3));
        if (second.isEmpty()) return name;
        season += last.captured(2) + second;
    }
    // Replacing by position changes just the last year, even when the same digits also stand
    // earlier in the name.
    return QString(name).replace(last.capturedStart(), last.capturedLength(), season);
}

NameSeason SeasonInName(const QString& name) {
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : kSeasonYear.globalMatch(name)) last = match;
    if (!last.hasMatch()) return {};
    NameSeason season{last.captured(1).toInt(), false, last.captured(1)};
    // A second year that does not follow the first is ignored here, not refused: "2026/30" gives
    // year 2026, `spans` false and the text "2026".
    if (last.hasCaptured(3) && !AdvancedSecondYear(season.year, last.captured(3)).isEmpty()) {
        season.spans = true;
        season.text = last.captured(0);
    }
    return season;
}

QString CheckNewSeason(const League& old, const NewSeasonPlan& plan) {
    if (plan.name.trimmed().isEmpty()) return QStringLiteral("Введите название лиги");
    const std::size_t count = plan.kept.size() + plan.added.size();
    if (count > static_cast<std::size_t>(MaxTeams))
        return QStringLiteral("Слишком много команд: %1. Наибольшее число команд в лиге — %2")
            .arg(count)
            .arg(MaxTeams);
    if (count < 2) return QStringLiteral("В лиге должно быть не меньше двух команд");
    QSet<QString> names;
    for (const int k : plan.kept) {
        // This check comes before old.Teams is indexed with k.
        if (!TeamInUse(old, k)) return QStringLiteral("Такой команды в лиге нет");
        names.insert(FoldedTeamName(old.Teams[k].name));
    }
    for (const SeasonTeam& team : plan.added) {
        if (team.name.trimmed().isEmpty()) return QStringLiteral("Введите название команды");
        if (const QString texts = CheckTeamTexts(team.name, team.city, team.country);
            !texts.isEmpty())
            return texts;
        // The name goes through CutText first because MakeNewSeason stores it that way, so the
        // comparison is between names as the new league will hold them.
        const QString folded = FoldedTeamName(CutText(team.name));
        if (names.contains(folded))
            return QStringLiteral("Команда «%1» уже есть в новом сезоне").arg(team.name);
        // Each accepted name joins the set, so two added teams with one name are caught as well as
        // an added team that repeats a kept one.
        names.insert(folded);
    }
    return {};
}

League MakeNewSeason(const League& old, const NewSeasonPlan& plan) {
    League next;
    next.LigaName = plan.name.trimmed();
    next.Rules = old.Rules;
    int n = 0;
    // The counter is raised before use, so teams fill slots from 1 and each starts with its slot
    // number as its place.
    const auto add = [&next, &n](const QString& name, const QString& city, const QString& country) {
        TTeam& team = next.Teams[++n];
        team.place = static_cast<uint8_t>(n);
        team.name = CutText(name);
        team.city = CutText(city);
        team.country = CutText(country);
    };
    // Kept teams must be added first: the squad loop below relies on plan.kept[i] having landed in
    // slot i + 1.
    for (const int k : plan.kept) add(old.Teams[k].name, old.Teams[k].city, old.Teams[k].country);
    for (const SeasonTeam& team : plan.added) add(team.name, team.city, team.country);
    next.TeamCount = static_cast<uint16_t>(n);
    // The zones copied with the rules belong to the old team count, so they are set again once n
    // is final.
    next.Rules.zones = ZonesWithin(old.Rules.zones, n);
    next.TeamsAdded = static_cast<uint16_t>(n);
    // The squads of the teams that stay go over under their new numbers (the
    // players keep their ids); the events and the bans were the old season's.
    for (size_t i = 0; i < plan.kept.size(); ++i)
        for (const Player& player : old.People.squad)
            if (player.team == plan.kept[i]) {
                Player kept = player;
                // With `kept` {5, 2}, players of old team 5 move to team 1, and those of old team
                // 2 stay in team 2.
                kept.team = static_cast<uint8_t>(i + 1);
                next.People.squad.push_back(std::move(kept));
            }
    FinishNewLeague(next);
    return next;
}

}  // namespace tabloved
