// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Squads.h"

#include <algorithm>

#include "league/DateValue.h"
#include "league/Messages.h"
#include "league/TeamNames.h"

namespace tabloved {

namespace {

// Checks and edits the squads and the bans kept in league.People, and writes players and bans out
// as text. The Check functions change nothing: they return the message of the first rule that
// fails, or an empty text. The changing functions do not repeat those rules, so a caller runs the
// matching check first, on the same values. Both sides trim names and reasons themselves, so text
// can be passed as typed.
bool HasControls(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The pointer leads into people.squad itself, so writing through it changes the league; adding or
// removing a player may leave it dangling.
Player* FindPlayer(Players& people, uint16_t id) {
    for (Player& player : people.squad)
        if (player.id == id) return &player;
    return nullptr;
}

}  // namespace

QString PlayerCaption(const Player& player) {
    const QString name = player.name.trimmed();
    return player.number == 0 ? name : QString::number(player.number) + u' ' + name;
}

QString PlayerInTeam(const League& league, const Player& player) {
    // The range is tested before Teams is indexed; a team number outside it gives empty brackets,
    // as in «7 Иванов ()».
    const QString team = player.team >= 1 && player.team <= MaxTeams
                             ? league.Teams[player.team].name.trimmed()
                             : QString();
    return PlayerCaption(player) + QStringLiteral(" (") + team + u')';
}

std::vector<uint16_t> TeamSquad(const Players& people, int team) {
    std::vector<const Player*> listed;
    for (const Player& player : people.squad)
        if (player.team == team) listed.push_back(&player);
    // A player without a number (0) goes after those with one.
    const auto rank = [](const Player* p) { return p->number == 0 ? 100 : int(p->number); };
    // Numbers 0, 7, 3 are listed as 3, 7, 0. Two players of a team may share a number, since
    // CheckPlayer does not compare numbers; the folded name then decides, and a full tie keeps the
    // squad's order.
    std::stable_sort(listed.begin(), listed.end(), [&rank](const Player* a, const Player* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return FoldedTeamName(a->name) < FoldedTeamName(b->name);
    });
    std::vector<uint16_t> ids;
    for (const Player* player : listed) ids.push_back(player->id);
    return ids;
}

QString CheckPlayer(const League& league, const Player& player) {
    if (!TeamInUse(league, player.team) || league.Teams[player.team].name.isEmpty())
        return QStringLiteral("Выберите команду");
    const QString name = player.name.trimmed();
    if (name.isEmpty()) return QStringLiteral("Введите имя игрока");
    // QString counts UTF-16 units, so a Cyrillic letter counts as one.
    if (name.size() > MaxTextLength)
        return QStringLiteral("Имя игрока длиннее %1 знаков").arg(MaxTextLength);
    if (name.contains(u',')) return QStringLiteral("Имя игрока не должно содержать запятых");
    if (HasControls(name))
        return QStringLiteral("Имя игрока не должно содержать управляющих знаков");
    if (player.number > MaxPlayerNumber)
        return QStringLiteral("Номер игрока — от 1 до %1 или без номера").arg(MaxPlayerNumber);
    const Players& people = league.People;
    if (player.id == 0) {
        // Ids are never given twice: past the last one there is no room.
        if (NextPlayerId(people) == 0) return QStringLiteral("Больше игроков в лиге не помещается");
    } else if (const Player* known = PlayerById(people, player.id);
               known == nullptr || known->team != player.team) {
        return QStringLiteral("Выберите игрока");
    }
    const QString folded = FoldedTeamName(name);
    // Leaving out the player's own id lets him be saved with his name unchanged. Namesakes in
    // different teams are allowed. Both names go into one arg call, so a «%2» typed inside a name
    // is not taken for a placeholder.
    for (const Player& other : people.squad)
        if (other.team == player.team && other.id != player.id &&
            FoldedTeamName(other.name) == folded)
            return QStringLiteral("Игрок %1 уже есть в составе команды %2")
                .arg(QuotedValue(other.name.trimmed()),
                     QuotedValue(league.Teams[player.team].name.trimmed()));
    return {};
}

uint16_t AddPlayer(Players& people, Player player) {
    // Any id passed in is overwritten. CheckPlayer must have passed before, because NextPlayerId
    // gives 0 when no id is left.
    player.id = NextPlayerId(people);
    player.name = player.name.trimmed();
    people.squad.push_back(player);
    return player.id;
}

void ChangePlayer(Players& people, const Player& player) {
    Player* known = FindPlayer(people, player.id);
    // An unknown id changes nothing.
    if (known == nullptr) return;
    known->name = player.name.trimmed();
    known->number = player.number;
}

QString CheckRemovePlayer(const Players& people, uint16_t id) {
    // Events are looked at before bans, so a player with both is told of the events first.
    const auto events = std::count_if(people.events.begin(), people.events.end(),
                                      [id](const MatchEvent& event) { return event.player == id; });
    if (events > 0)
        return QStringLiteral("У игрока %1 %2: сначала удалите их из протоколов")
            .arg(events)
            .arg(RussianPlural(static_cast<int>(events), QStringLiteral("событие"),
                               QStringLiteral("события"), QStringLiteral("событий")));
    const auto bans = std::count_if(people.bans.begin(), people.bans.end(),
                                    [id](const Ban& ban) { return ban.player == id; });
    if (bans > 0)
        return QStringLiteral("У игрока %1 %2: сначала удалите их в «Правка» → «Дисквалификация…»")
            .arg(bans)
            .arg(RussianPlural(static_cast<int>(bans), QStringLiteral("дисквалификация"),
                               QStringLiteral("дисквалификации"),
                               QStringLiteral("дисквалификаций")));
    return {};
}

void RemovePlayer(Players& people, uint16_t id) {
    // Events and bans are not touched here, so they would keep naming a missing id unless
    // CheckRemovePlayer returned an empty text first.
    std::erase_if(people.squad, [id](const Player& player) { return player.id == id; });
}

QString CheckBan(const League& league, const Ban& ban) {
    if (PlayerById(league.People, ban.player) == nullptr) return QStringLiteral("Выберите игрока");
    if (ban.matches < 1 || ban.matches > MaxBanMatches)
        return QStringLiteral("Дисквалифицировать можно на срок от 1 до %1 матчей")
            .arg(MaxBanMatches);
    const QString reason = ban.reason.trimmed();
    if (reason.isEmpty()) return QStringLiteral("Укажите причину дисквалификации");
    if (reason.size() > MaxTextLength)
        return QStringLiteral("Причина длиннее %1 знаков").arg(MaxTextLength);
    if (HasControls(reason))
        return QStringLiteral("Причина не должна содержать управляющих знаков");
    return {};
}

void AddBan(Players& people, Ban ban) {
    ban.reason = ban.reason.trimmed();
    people.bans.push_back(ban);
}

void RemoveBan(Players& people, int k) {
    // std::ssize is signed, so k is compared without turning unsigned. Later bans move down by
    // one: after removing ban 1 of 0, 1, 2, the old 2 is the new 1, and indexes held by a caller
    // must be refreshed.
    if (k < 0 || k >= std::ssize(people.bans)) return;
    people.bans.erase(people.bans.begin() + k);
}

QString BanCaption(const League& league, const Ban& ban) {
    const Player* player = PlayerById(league.People, ban.player);
    const QString who = player != nullptr ? PlayerInTeam(league, *player) : QString();
    // The reason is joined on after the arg calls, so a «%1» typed in it stays as it is. If the
    // player is not found, the caption starts at the colon.
    return who +
           QStringLiteral(": %1 %2 после %3 — ")
               .arg(ban.matches)
               .arg(RussianPlural(ban.matches, QStringLiteral("матч"), QStringLiteral("матча"),
                                  QStringLiteral("матчей")),
                    DateToStr(ban.date)) +
           ban.reason;
}

}  // namespace tabloved
