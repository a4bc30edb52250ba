// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PlayersLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "files/Cp1251.h"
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

// A quick hash of a name, to tell most unequal names apart before they are
// compared (the table file's speed target).
size_t NameHash(const QString& name) {
    size_t hash = static_cast<size_t>(name.size());
    for (const QChar c : name) hash = hash * 31 + c.unicode();
    return hash;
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

namespace {

// Writing a line's pieces straight into the bytes' room: thousands of event
// lines, appended piece by piece or made as text and then encoded, would
// take most of a save (the table file's speed target). Every piece but a
// name (and a ban's reason) is ASCII, its own byte.
[[gnu::always_inline]] inline void Put(char*& out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
}

// Two digits of each number below 100, side by side.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

[[gnu::always_inline]] inline void PutNumber(char*& out, unsigned value) {
    // The numbers of these lines have one to five digits, most of them three.
    if (value < 10) {
        *out++ = static_cast<char>('0' + value);
    } else if (value < 100) {
        std::memcpy(out, &kDigitPairs[2 * value], 2);
        out += 2;
    } else if (value < 1000) {
        *out++ = static_cast<char>('0' + value / 100);
        std::memcpy(out, &kDigitPairs[2 * (value % 100)], 2);
        out += 2;
    } else {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0) *out++ = digits[--n];
    }
}

// A name's bytes: ASCII and the Russian letters by their place in the code
// page, from the first other character on as EncodeCodePage writes it.
[[gnu::always_inline]] inline char* PutName(char* out, const QString& name) {
    const char16_t* const in = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        if (unit < 0x80)
            *out++ = static_cast<char>(unit);
        else if (unit >= u'А' && unit <= u'я')
            *out++ = static_cast<char>(0xC0 + (unit - u'А'));
        else
            return EncodeCodePage(QStringView(in + i, size - i), out);
    }
    return out;
}

// An event's kind as written, and the comma after it, copied as one block
// of a fixed size (the room of a line allows for it).
struct KindWord {
    char text[16];
    size_t size;
};
constexpr KindWord kKindWords[] = {
    {"goal,", 5}, {"penalty,", 8}, {"own-goal,", 9}, {"yellow,", 7}, {"red,", 4}};

// The longest event line: the marker and word, a result line, an id, the
// longest kind, a minute, the commas and CR LF.
constexpr qsizetype kLongestEvent = 1 + 6 + 3 + 1 + 5 + 1 + 8 + 1 + 3 + 1 + 2;
// A player's line without his name.
constexpr qsizetype kPlayerBeside = 1 + 7 + 5 + 1 + 3 + 1 + 2 + 1 + 1 + 2;

}  // namespace

void AppendPlayersBytes(QByteArray& bytes, const League& league) {
    const Players& people = league.People;
    if (NoPlayers(people)) return;
    // The "!" line of each result slot (0: not written).
    std::array<int, MaxMatches + 1> lineOf{};
    int line = 0;
    for (int k = 1; k <= MaxMatches; ++k)
        if (InUse(league.Results[k])) lineOf[static_cast<size_t>(k)] = ++line;
    // The team of each player written, by id (0: not written).
    std::vector<uint8_t> teamOf;
    // A name's unit is one byte, a character outside the code page too; a
    // kind's block may pass its line's end.
    qsizetype room = kLongestEvent * std::ssize(people.events) + sizeof(KindWord::text);
    for (const Player& player : people.squad) room += kPlayerBeside + player.name.size();
    const qsizetype start = bytes.size();
    bytes.resize(start + room);
    char* const begin = bytes.data() + start;
    char* out = begin;
    for (const Player& player : people.squad) {
        if (player.id == 0 || !TeamInUse(league, player.team)) continue;
        if (teamOf.size() <= player.id) teamOf.resize(player.id + 1u);
        teamOf[player.id] = player.team;
        Put(out, "#player,");
        PutNumber(out, player.id);
        *out++ = ',';
        PutNumber(out, player.team);
        *out++ = ',';
        if (player.number >= 1 && player.number <= MaxPlayerNumber) PutNumber(out, player.number);
        *out++ = ',';
        out = PutName(out, player.name);
        Put(out, ",\r\n");
    }
    const auto known = [&teamOf](uint16_t id) { return id < teamOf.size() && teamOf[id] != 0; };
    for (const MatchEvent& event : people.events) {
        if (event.result < 1 || event.result > MaxMatches || !known(event.player)) continue;
        const int written = lineOf[event.result];
        const TMatch& match = league.Results[event.result];
        const int team = teamOf[event.player];
        if (written == 0 || (team != match.dom && team != match.gos)) continue;
        Put(out, "#event,");
        PutNumber(out, static_cast<unsigned>(written));
        *out++ = ',';
        PutNumber(out, event.player);
        *out++ = ',';
        const KindWord& kind = kKindWords[static_cast<size_t>(event.kind) % std::size(kKindWords)];
        std::memcpy(out, kind.text, sizeof kind.text);
        out += kind.size;
        if (event.minute >= 1 && event.minute <= MaxMinute) PutNumber(out, event.minute);
        Put(out, ",\r\n");
    }
    bytes.truncate(start + (out - begin));
    QString bans;
    for (const Ban& ban : people.bans) {
        if (!known(ban.player)) continue;
        bans += kRulesMarker;
        bans += kBan;
        AppendNumber(bans, ban.player);
        bans += u',';
        AppendNumber(bans, ban.matches);
        bans += u',';
        bans += DateToStr(ban.date);
        bans += u',';
        bans += ban.reason;
        bans += u',';
        bans += kLineBreak;
    }
    if (!bans.isEmpty()) bytes += ToCodePage(bans);
}

namespace {

// The fast path's pieces, small enough to be inlined (each line of
// thousands goes through them): each moves `at` past what it read, or
// returns false with `at` anywhere.
[[gnu::always_inline]] inline bool Literal(const char16_t*& at, const char16_t* end,
                                           const char16_t* text, int size) {
    // Compared as one block: a fixed size lets the compiler compare a few
    // words at once rather than unit by unit.
    if (end - at < size || std::memcmp(at, text, static_cast<size_t>(size) * sizeof *at) != 0)
        return false;
    at += size;
    return true;
}

// Plain digits (at most five) and the comma after them, as a number from
// `least` to `most`; no digits at all is 0, when `least` allows it.
[[gnu::always_inline]] inline bool Digits(const char16_t*& at, const char16_t* end, int least,
                                          int most, int& value) {
    const char16_t* const first = at;
    unsigned sum = 0;
    if (end - first >= 6) {
        // Room for five digits and their comma: read without a bound each
        // step, a loop of a fixed count the compiler unrolls.
        int count = 0;
        for (unsigned digit; count < 5 && (digit = unsigned{first[count]} - u'0') <= 9; ++count)
            sum = sum * 10 + digit;
        at = first + count;
    } else {
        for (unsigned digit; at < end && (digit = unsigned{*at} - u'0') <= 9; ++at)
            sum = sum * 10 + digit;
    }
    if (at == end || *at != u',' || (at == first && least > 0)) return false;
    ++at;
    value = static_cast<int>(sum);
    return value >= least && value <= most;
}

// An event's kind as written, and the comma after it; -1 when none.
[[gnu::always_inline]] inline int WrittenKind(const char16_t*& at, const char16_t* end) {
    if (at == end) return -1;
    // Each word compared whole, its size known where it is compared.
    switch (*at) {
        case u'g':
            return Literal(at, end, u"goal,", 5) ? 0 : -1;
        case u'p':
            return Literal(at, end, u"penalty,", 8) ? 1 : -1;
        case u'o':
            return Literal(at, end, u"own-goal,", 9) ? 2 : -1;
        case u'y':
            return Literal(at, end, u"yellow,", 7) ? 3 : -1;
        case u'r':
            return Literal(at, end, u"red,", 4) ? 4 : -1;
        default:
            return -1;
    }
}

// The end of a line as the writer ends it (or the text's end); where the
// next line begins, or nullptr.
[[gnu::always_inline]] inline const char16_t* LineEnd(const char16_t* at, const char16_t* end) {
    if (at == end) return at;
    if (*at == u'\n') return at + 1;
    if (*at == u'\r' && end - at >= 2 && at[1] == u'\n') return at + 2;
    return nullptr;
}

}  // namespace

// Inlined into the fast path, which reads thousands of events.
[[gnu::always_inline]] inline void PlayersLinesReader::addEvent(const MatchEvent& event,
                                                                int number) {
    const int team = event.player < teamOf_.size() ? teamOf_[event.player] : 0;
    const bool settled =
        team != 0 && event.result <= results_.size() &&
        (team == results_[event.result - 1u].dom || team == results_[event.result - 1u].gos);
    if (!settled) deferred_.emplace_back(players_.events.size(), number);
    players_.events.push_back(event);
}

const char16_t* PlayersLinesReader::readWritten(const char16_t* at, const char16_t* end,
                                                int number) {
    if (end - at < 2 || *at != kRulesMarker) return nullptr;
    ++at;
    int result = 0, id = 0, minute = 0, team = 0, shirt = 0;
    if (*at == u'e') {
        if (!Literal(at, end, u"event,", 6) || !Digits(at, end, 1, MaxMatches, result) ||
            !Digits(at, end, 1, kMaxId, id))
            return nullptr;
        const int kind = WrittenKind(at, end);
        if (kind < 0) return nullptr;
        // A minute of no digits is unknown; "0," is refused by read().
        const char16_t* const minuteAt = at;
        if (!Digits(at, end, 0, MaxMinute, minute) || (minute == 0 && at - minuteAt != 1))
            return nullptr;
        const char16_t* const next = LineEnd(at, end);
        if (next == nullptr) return nullptr;
        // Room for every line of the rest of the text, at least 16
        // characters each, once (the table file's speed target).
        if (players_.events.empty())
            players_.events.reserve(static_cast<size_t>(end - at) / 16 + 1);
        addEvent({static_cast<uint16_t>(result), static_cast<uint16_t>(id),
                  static_cast<EventKind>(kind), static_cast<uint8_t>(minute)},
                 number);
        return next;
    }
    if (!Literal(at, end, u"player,", 7) || !Digits(at, end, 1, kMaxId, id) ||
        !Digits(at, end, 1, 255, team))
        return nullptr;
    const char16_t* const shirtAt = at;
    if (!Digits(at, end, 0, MaxPlayerNumber, shirt) || (shirt == 0 && at - shirtAt != 1))
        return nullptr;
    const char16_t* const name = at;
    while (at < end && *at != u',' && *at != u'\r' && *at != u'\n') ++at;
    if (at == end || *at != u',' || at == name || at - name > MaxTextLength) return nullptr;
    const char16_t* const next = LineEnd(at + 1, end);
    if (next == nullptr) return nullptr;
    addPlayer({static_cast<uint16_t>(id), static_cast<uint8_t>(team), static_cast<uint8_t>(shirt),
               QStringView(name, at).toString()},
              number);
    return next;
}

void PlayersLinesReader::addPlayer(Player&& player, int number) {
    if (teamOf_.size() <= player.id) teamOf_.resize(player.id + 1u, 0);
    if (teamOf_[player.id] != 0)
        Refuse(number, QStringLiteral("игрок %1 указан второй раз.").arg(player.id));
    teamOf_[player.id] = player.team;
    players_.squad.push_back(std::move(player));
    playerLines_.push_back(number);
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
    addPlayer(std::move(player), number);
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
    addEvent(event, number);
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
        indexOf[player.id] = static_cast<int>(i);
    }
    // Two players of one team under one name: the later line is the fault.
    // Within each team the hashes of the names are compared first, and only
    // equal ones the names (the table file's speed target).
    // The players of each team side by side in one array, in the order of
    // their lines: team t's from byTeam[first[t]] to byTeam[first[t + 1]].
    std::array<size_t, 257> first{};
    for (const Player& each : squad) ++first[each.team + 1u];
    for (size_t t = 1; t < first.size(); ++t) first[t] += first[t - 1];
    std::vector<std::pair<size_t, size_t>> byTeam(squad.size());  // (hash, player)
    {
        std::array<size_t, 256> next{};
        std::copy(first.begin(), first.end() - 1, next.begin());
        for (size_t i = 0; i < squad.size(); ++i)
            byTeam[next[squad[i].team]++] = {NameHash(squad[i].name), i};
    }
    int twice = 0;
    size_t twiceAt = 0;
    for (size_t t = 0; t + 1 < first.size(); ++t)
        for (size_t b = first[t] + 1; b < first[t + 1]; ++b)
            for (size_t a = first[t]; a < b; ++a) {
                if (byTeam[a].first != byTeam[b].first) continue;
                if (squad[byTeam[a].second].name != squad[byTeam[b].second].name) continue;
                // The players are in the order of their lines.
                const size_t later = byTeam[b].second;
                if (twice == 0 || playerLines_[later] < twice) {
                    twice = playerLines_[later];
                    twiceAt = later;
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
    // The events not checked as they were read, in the order of their lines.
    for (const auto& [index, line] : deferred_) {
        const MatchEvent& event = players_.events[index];
        if (event.result > std::ssize(results))
            Refuse(line, QStringLiteral("событие результата %1, а результатов в файле %2.")
                             .arg(event.result)
                             .arg(results.size()));
        const MatchLine& result = results[event.result - 1u];
        const Player& who = player(event.player, line, "событие");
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
