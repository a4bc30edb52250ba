// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PlayersLines.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/RulesLines.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

namespace {

constexpr QStringView kPlayer = u"player,";
constexpr QStringView kEvent = u"event,";
constexpr QStringView kBan = u"ban,";
constexpr int kMaxId = 65535;
constexpr int kMaxBanMatches = 99;

[[noreturn]] void Refuse(int number, const QString& text) {
    throw LeagueError(LineFault(number, text));
}

QString TeamsWord(int n) {
    return RussianPlural(n, QStringLiteral("команды"), QStringLiteral("команд"),
                         QStringLiteral("команд"));
}

// The first `N` fields of `body` after its word, each ended by a comma; the
// count read, and in `rest` what follows the last comma read. A line of
// thousands (every event of a season) is split without allocating.
template <size_t N>
int SplitFields(QStringView body, qsizetype wordSize, std::array<QStringView, N>& fields,
                QStringView& rest) {
    qsizetype at = wordSize;
    int count = 0;
    while (count < static_cast<int>(N)) {
        const qsizetype comma = body.indexOf(u',', at);
        if (comma < 0) break;
        fields[static_cast<size_t>(count++)] = body.sliced(at, comma - at);
        at = comma + 1;
    }
    rest = body.sliced(at);
    return count;
}

// A number of plain digits from 1 to `most`, or 0 when the text is not one.
int SmallNumber(QStringView text, int most) {
    if (text.isEmpty() || text.size() > 5) return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= most ? value : 0;
}

uint16_t PlayerId(QStringView text, int number) {
    const int id = SmallNumber(text, kMaxId);
    if (id == 0)
        Refuse(number, QStringLiteral("неверный номер игрока «%1».").arg(ValueInMessage(text)));
    return static_cast<uint16_t>(id);
}

}  // namespace

QString EventKindKey(EventKind kind) {
    switch (kind) {
        case EventKind::Goal:
            return QStringLiteral("goal");
        case EventKind::Penalty:
            return QStringLiteral("penalty");
        case EventKind::OwnGoal:
            return QStringLiteral("own-goal");
        case EventKind::Yellow:
            return QStringLiteral("yellow");
        case EventKind::Red:
            break;
    }
    return QStringLiteral("red");
}

std::optional<EventKind> EventKindFromKey(QStringView key) {
    for (const EventKind kind : {EventKind::Goal, EventKind::Penalty, EventKind::OwnGoal,
                                 EventKind::Yellow, EventKind::Red})
        if (key == EventKindKey(kind)) return kind;
    return std::nullopt;
}

void AppendPlayersLines(QString& text, const League& league) {
    const Players& people = league.People;
    if (NoPlayers(people)) return;
    // The "!" line of each result slot (0: not written).
    std::array<int, MaxMatches + 1> lineOf{};
    int line = 0;
    for (int k = 1; k <= MaxMatches; ++k)
        if (InUse(league.Results[k])) lineOf[static_cast<size_t>(k)] = ++line;
    // The team of each player written, by id (0: not written).
    std::vector<uint8_t> teamOf;
    const QString kinds[] = {EventKindKey(EventKind::Goal), EventKindKey(EventKind::Penalty),
                             EventKindKey(EventKind::OwnGoal), EventKindKey(EventKind::Yellow),
                             EventKindKey(EventKind::Red)};
    for (const Player& player : people.squad) {
        if (player.id == 0 || !TeamInUse(league, player.team)) continue;
        if (teamOf.size() <= player.id) teamOf.resize(player.id + 1u);
        teamOf[player.id] = player.team;
        text += kRulesMarker;
        text += kPlayer;
        AppendNumber(text, player.id);
        text += u',';
        AppendNumber(text, player.team);
        text += u',';
        if (player.number >= 1 && player.number <= MaxPlayerNumber)
            AppendNumber(text, player.number);
        text += u',';
        text += player.name;
        text += u',';
        text += kLineBreak;
    }
    const auto known = [&teamOf](uint16_t id) { return id < teamOf.size() && teamOf[id] != 0; };
    for (const MatchEvent& event : people.events) {
        if (event.result < 1 || event.result > MaxMatches || !known(event.player)) continue;
        const int written = lineOf[event.result];
        const TMatch& match = league.Results[event.result];
        const int team = teamOf[event.player];
        if (written == 0 || (team != match.dom && team != match.gos)) continue;
        text += kRulesMarker;
        text += kEvent;
        AppendNumber(text, written);
        text += u',';
        AppendNumber(text, event.player);
        text += u',';
        text += kinds[static_cast<size_t>(event.kind) % std::size(kinds)];
        text += u',';
        if (event.minute >= 1 && event.minute <= MaxMinute) AppendNumber(text, event.minute);
        text += u',';
        text += kLineBreak;
    }
    for (const Ban& ban : people.bans) {
        if (!known(ban.player)) continue;
        text += kRulesMarker;
        text += kBan;
        AppendNumber(text, ban.player);
        text += u',';
        AppendNumber(text, ban.matches);
        text += u',';
        text += DateToStr(ban.date);
        text += u',';
        text += ban.reason;
        text += u',';
        text += kLineBreak;
    }
}

bool PlayersLinesReader::read(QStringView body, int number) {
    if (body.startsWith(kEvent)) {
        readEvent(body, number);
        return true;
    }
    if (body.startsWith(kPlayer)) {
        readPlayer(body, number);
        return true;
    }
    if (body.startsWith(kBan)) {
        readBan(body, number);
        return true;
    }
    return false;
}

void PlayersLinesReader::readPlayer(QStringView body, int number) {
    std::array<QStringView, 4> fields;
    QStringView rest;
    const int count = SplitFields(body, kPlayer.size(), fields, rest);
    if (count == 4 && rest.contains(u','))
        Refuse(number, QStringLiteral("имя игрока не должно содержать запятых."));
    if (count != 4 || !rest.isEmpty())
        Refuse(number, QStringLiteral("игрок — номер, команда, номер на футболке и имя, каждое с "
                                      "запятой."));
    Player player;
    player.id = PlayerId(fields[0], number);
    const int team = SmallNumber(fields[1], 255);
    if (team == 0)
        Refuse(number,
               QStringLiteral("неверная команда игрока «%1».").arg(ValueInMessage(fields[1])));
    player.team = static_cast<uint8_t>(team);
    if (!fields[2].isEmpty()) {
        const int shirt = SmallNumber(fields[2], MaxPlayerNumber);
        if (shirt == 0)
            Refuse(number, QStringLiteral("номер на футболке — от 1 до %1, а не «%2».")
                               .arg(MaxPlayerNumber)
                               .arg(ValueInMessage(fields[2])));
        player.number = static_cast<uint8_t>(shirt);
    }
    if (fields[3].isEmpty())
        Refuse(number, QStringLiteral("у игрока %1 нет имени.").arg(player.id));
    if (fields[3].size() > MaxTextLength)
        Refuse(number, QStringLiteral("имя игрока длиннее %1 символов.").arg(MaxTextLength));
    player.name = fields[3].toString();
    players_.squad.push_back(std::move(player));
    playerLines_.push_back(number);
}

void PlayersLinesReader::readEvent(QStringView body, int number) {
    std::array<QStringView, 4> fields;
    QStringView rest;
    const int count = SplitFields(body, kEvent.size(), fields, rest);
    if (count != 4 || !rest.isEmpty())
        Refuse(number, QStringLiteral("событие матча — номер результата, игрок, вид и минута, "
                                      "каждое с запятой."));
    MatchEvent event;
    const int result = SmallNumber(fields[0], MaxMatches);
    if (result == 0)
        Refuse(number, QStringLiteral("неверный номер результата события «%1».")
                           .arg(ValueInMessage(fields[0])));
    event.result = static_cast<uint16_t>(result);
    event.player = PlayerId(fields[1], number);
    const std::optional<EventKind> kind = EventKindFromKey(fields[2]);
    if (!kind)
        Refuse(number,
               QStringLiteral("неизвестный вид события «%1».").arg(ValueInMessage(fields[2])));
    event.kind = *kind;
    if (!fields[3].isEmpty()) {
        const int minute = SmallNumber(fields[3], MaxMinute);
        if (minute == 0)
            Refuse(number, QStringLiteral("минута события — от 1 до %1, а не «%2».")
                               .arg(MaxMinute)
                               .arg(ValueInMessage(fields[3])));
        event.minute = static_cast<uint8_t>(minute);
    }
    players_.events.push_back(event);
    eventLines_.push_back(number);
}

void PlayersLinesReader::readBan(QStringView body, int number) {
    std::array<QStringView, 3> fields;
    QStringView rest;
    const int count = SplitFields(body, kBan.size(), fields, rest);
    if (count != 3 || !rest.endsWith(u','))
        Refuse(number, QStringLiteral("дисквалификация — игрок, число матчей, дата и причина, "
                                      "каждое с запятой."));
    Ban ban;
    ban.player = PlayerId(fields[0], number);
    const int matches = SmallNumber(fields[1], kMaxBanMatches);
    if (matches == 0)
        Refuse(number,
               QStringLiteral("дисквалифицировать можно на 1–%1 матчей.").arg(kMaxBanMatches));
    ban.matches = static_cast<uint8_t>(matches);
    try {
        ban.date = StrToDate(fields[2]);
    } catch (const LeagueError&) {
        Refuse(
            number,
            QStringLiteral("неверная дата дисквалификации «%1».").arg(ValueInMessage(fields[2])));
    }
    // The reason is the rest: it may hold commas of its own.
    ban.reason = rest.chopped(1).left(MaxTextLength).toString();
    players_.bans.push_back(std::move(ban));
    banLines_.push_back(number);
}

void PlayersLinesReader::finish(int teamCount, const std::vector<MatchLine>& results) const {
    const std::vector<Player>& squad = players_.squad;
    if (squad.empty() && players_.events.empty() && players_.bans.empty()) return;
    // Each player's place in the squad, by id (-1: none).
    uint16_t top = 0;
    for (const Player& player : squad) top = std::max(top, player.id);
    std::vector<int> indexOf(top + 1u, -1);
    for (size_t i = 0; i < squad.size(); ++i) {
        const Player& player = squad[i];
        if (player.team > teamCount)
            Refuse(playerLines_[i], QStringLiteral("игрок %1 команды %2 вне лиги из %3 %4.")
                                        .arg(player.id)
                                        .arg(player.team)
                                        .arg(teamCount)
                                        .arg(TeamsWord(teamCount)));
        if (indexOf[player.id] >= 0)
            Refuse(playerLines_[i], QStringLiteral("игрок %1 указан второй раз.").arg(player.id));
        indexOf[player.id] = static_cast<int>(i);
    }
    // Two players of one team under one name: the later line is the fault.
    std::vector<size_t> byName(squad.size());
    for (size_t i = 0; i < byName.size(); ++i) byName[i] = i;
    std::sort(byName.begin(), byName.end(), [&squad](size_t a, size_t b) {
        if (squad[a].team != squad[b].team) return squad[a].team < squad[b].team;
        if (squad[a].name != squad[b].name) return squad[a].name < squad[b].name;
        return a < b;
    });
    int twice = 0;
    size_t twiceAt = 0;
    for (size_t i = 1; i < byName.size(); ++i) {
        const Player& a = squad[byName[i - 1]];
        const Player& b = squad[byName[i]];
        if (a.team != b.team || a.name != b.name) continue;
        const int line = playerLines_[byName[i]];
        if (twice == 0 || line < twice) {
            twice = line;
            twiceAt = byName[i];
        }
    }
    if (twice != 0)
        Refuse(twice, QStringLiteral("в команде %1 уже есть игрок «%2».")
                          .arg(squad[twiceAt].team)
                          .arg(squad[twiceAt].name));
    const auto player = [&](uint16_t id, int line, const char* what) -> const Player& {
        if (id >= indexOf.size() || indexOf[id] < 0)
            Refuse(line, QStringLiteral("%1 игрока %2, которого нет в составах.")
                             .arg(QString::fromUtf8(what))
                             .arg(id));
        return squad[static_cast<size_t>(indexOf[id])];
    };
    for (size_t i = 0; i < players_.events.size(); ++i) {
        const MatchEvent& event = players_.events[i];
        const int line = eventLines_[i];
        if (event.result > std::ssize(results))
            Refuse(line, QStringLiteral("событие результата %1, а результатов в файле %2.")
                             .arg(event.result)
                             .arg(results.size()));
        const Player& who = player(event.player, line, "событие");
        const MatchLine& result = results[event.result - 1u];
        if (who.team != result.dom && who.team != result.gos)
            Refuse(line, QStringLiteral("игрок %1 («%2») команды %3 не играет в результате %4 "
                                        "(команды %5 и %6).")
                             .arg(who.id)
                             .arg(who.name)
                             .arg(who.team)
                             .arg(event.result)
                             .arg(result.dom)
                             .arg(result.gos));
    }
    for (size_t i = 0; i < players_.bans.size(); ++i)
        player(players_.bans[i].player, banLines_[i], "дисквалификация");
}

}  // namespace tabloved
