// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileChecks.h"

#include "league/Messages.h"

namespace tabloved {

namespace {

// Only builds the error: the caller throws it. LineFault puts the line number into the message, so
// `text` should not repeat it.
LeagueError AtLine(int line, const QString& text) {
    return LeagueError(LineFault(line, text));
}

// "из 1 команды", "из 21 команды", but "из 2 команд", "из 11 команд".
QString OfTeams(int n) {
    // After «из» the noun is genitive, so the forms for 2 and for 5 coincide and the same word is
    // passed twice.
    return QStringLiteral("из %1 %2")
        .arg(n)
        .arg(RussianPlural(n, QStringLiteral("команды"), QStringLiteral("команд"),
                           QStringLiteral("команд")));
}

}  // namespace

LeagueError TooManyTeams(int line) {
    return AtLine(line, QStringLiteral("в файле больше %1 команд.").arg(MaxTeams));
}

LeagueError TooManyMatches(int line) {
    return AtLine(line, QStringLiteral("в файле больше %1 матчей.").arg(MaxMatches));
}

LeagueError TeamLineTooLong(int line) {
    return AtLine(line, QStringLiteral("строка команды длиннее %1 символов.").arg(kTeamBodyLimit));
}

// A value of 300 against a limit of 255 gives «= 300, а должно быть от 0 до 255».
LeagueError OutOfRange(int line, QStringView field, int32_t value, int limit) {
    return AtLine(line, QStringLiteral("поле «%1» = %2, а должно быть от 0 до %3.")
                            .arg(field)
                            .arg(value)
                            .arg(limit));
}

// No line is named here, since the fault belongs to the file as a whole.
LeagueError NoTeams() {
    return LeagueError(QStringLiteral("В файле нет ни одной команды: это не файл таблицы."));
}

LeagueError NoFixtures() {
    return LeagueError(QStringLiteral("В файле нет ни одного матча: это не файл календаря."));
}

// The home team goes through all its checks before the away team, so when both are wrong the
// message is about the home one.
void CheckMatchTeams(int32_t dom, int32_t gos, int line, int teamCount,
                     const std::function<bool(int team)>& inUse) {
    for (const int32_t team : {dom, gos}) {
        if (team == 0) throw AtLine(line, QStringLiteral("не указан номер команды."));
        // This must come before inUse, which is promised numbers from 1 to teamCount only. With 16
        // teams, 17 is refused here as «вне лиги из 16 команд».
        if (team < 0 || team > teamCount)
            throw AtLine(
                line,
                QStringLiteral("номер команды %1 вне лиги %2.").arg(team).arg(OfTeams(teamCount)));
        if (!inUse(team))
            throw AtLine(line, QStringLiteral("команда %1 ещё не введена в лигу.").arg(team));
    }
    if (dom == gos)
        throw AtLine(line, QStringLiteral("команда %1 указана и хозяином, и гостем.").arg(dom));
}

}  // namespace tabloved
