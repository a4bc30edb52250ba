// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/MatchSheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "league/Messages.h"

namespace tabloved {

namespace {

// What a mark of a piece says: a goal's kind or a card.
struct Mark {
    EventKind kind = EventKind::Goal;
    // Goes with Yellow, for a «2ЖК» mark; EntriesToEvents then supplies the first yellow if the
    // line has not given one.
    bool secondYellow = false;
};

// The goals' marks written after the name, bare or in parentheses. Bare ones
// are lower case only, so that a name's initial («Иванов П.») stays a name.
std::optional<Mark> GoalMark(const QString& word) {
    static const QStringList penalties = {QStringLiteral("п"), QStringLiteral("п."),
                                          QStringLiteral("пен"), QStringLiteral("пен."),
                                          QStringLiteral("пенальти")};
    static const QStringList ownGoals = {QStringLiteral("авт"), QStringLiteral("авт."),
                                         QStringLiteral("автогол")};
    // The comparison respects case. BracketMark lowers its word before calling, so «(П)» is a
    // penalty while a bare «П» is not.
    if (penalties.contains(word)) return Mark{EventKind::Penalty};
    if (ownGoals.contains(word)) return Mark{EventKind::OwnGoal};
    return std::nullopt;
}

// «ЖК», «КК», «2ЖК» in any case, blanks inside aside.
std::optional<Mark> CardMark(const QString& word) {
    QString folded = word.toLower();
    // Lets «2 ЖК» and «2ЖК» meet the same comparison below.
    folded.remove(u' ');
    if (folded == QStringLiteral("жк")) return Mark{EventKind::Yellow};
    if (folded == QStringLiteral("кк")) return Mark{EventKind::Red};
    if (folded == QStringLiteral("2жк")) return Mark{EventKind::Yellow, true};
    return std::nullopt;
}

// A mark in parentheses: a goal's in any case, or a card.
std::optional<Mark> BracketMark(const QString& inside) {
    const QString word = inside.simplified();
    if (const auto card = CardMark(word)) return card;
    return GoalMark(word.toLower());
}

// Commas and semicolons split a line into pieces and parentheses hold a mark, so none of them may
// be part of a name. Combining marks are let through for letters written with a separate accent.
bool NameCharacter(QChar c) {
    return c.isLetter() || c.isMark() || c == u' ' || c == u'-' || c == u'.' || c == u'\'' ||
           c == u'’';
}

}  // namespace

// Returns the first reason the name cannot stand in a sheet line, or an empty string when it can.
// ReadPiece runs it on what is left once marks and minute are taken off, so leftovers it could not
// read are refused here.
QString SheetNameFault(const QString& name) {
    const QString written = name.simplified();
    // An empty name stops here too, which is what allows the calls of front() below.
    if (!std::any_of(written.begin(), written.end(), [](QChar c) { return c.isLetter(); }))
        return QStringLiteral("нет имени игрока");
    // A sign before the first letter would read as a minute's mark once
    // the name is written after a minute.
    if (!written.front().isLetter())
        return QStringLiteral("знак %1 в начале имени игрока").arg(QuotedValue(written.left(1)));
    // Tested before the general character check, which would also refuse a digit but without the
    // hint about where the minute goes.
    if (std::any_of(written.begin(), written.end(), [](QChar c) { return c.isDigit(); }))
        return QStringLiteral("цифры в имени игрока (минута пишется перед именем)");
    if (const auto bad = std::find_if_not(written.begin(), written.end(), NameCharacter);
        bad != written.end())
        return QStringLiteral("знак %1 в имени игрока").arg(QuotedValue(QString(*bad)));
    // The same limit at which AddSheetPlayer cuts a name, so a name accepted here is stored whole.
    if (written.size() > MaxTextLength)
        return QStringLiteral("имя игрока длиннее %1 символов").arg(MaxTextLength);
    // A word the line reads as a mark, or a minute's «мин» first, would not
    // stay in the name once it is written back.
    const QStringList words = written.split(u' ');
    for (const QString& word : words)
        if (GoalMark(word) || CardMark(word))
            return QStringLiteral("пометка %1 в имени игрока").arg(QuotedValue(word));
    if (words.front() == QStringLiteral("мин") || words.front() == QStringLiteral("мин."))
        return QStringLiteral("пометка %1 в имени игрока").arg(QuotedValue(words.front()));
    return {};
}

namespace {

QString Fault(const QString& piece, const QString& reason) {
    return QStringLiteral("Не понятна запись %1: %2.").arg(QuotedValue(piece), reason);
}

// One piece of a line: an entry, or the reason it cannot be read.
std::optional<SheetEntry> ReadPiece(const QString& piece, QString& reason) {
    // A card (its blanks as «2 ЖК» too) ends at a blank, a digit or the end;
    // the minute at a blank or the end, after an optional «'», «’» or «мин.».
    static const QRegularExpression card(
        QStringLiteral("^(2 ?)?(жк|кк)(?= |\\d|$) ?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Group 1 is the minute and group 2 the added time, so «45+2'» gives 45 and 2. The lookahead
    // refuses digits run together with letters, as in «10Иванов».
    static const QRegularExpression minute(
        QStringLiteral("^(\\d+)(?: ?\\+ ?(\\d+))? ?(?:'|’|′|мин\\.?)?(?= |$) ?"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Matches only at the end of the piece and takes the blank before the parenthesis with it, so
    // cutting the match leaves a name with no trailing blank.
    static const QRegularExpression bracket(QStringLiteral(" ?\\(([^()]*)\\)$"));

    QString rest = piece;
    SheetEntry entry;
    std::optional<Mark> mark;
    bool minuteRead = false;
    // Two turns let the card and the minute come in either order, each at most once. In «10 20
    // Иванов» the second number stays in the name, and SheetNameFault refuses it for its first
    // character.
    for (int turn = 0; turn < 2; ++turn) {
        // The card has to be tried before the minute: in «2 ЖК 30 Иванов» the minute pattern would
        // otherwise take the 2 as minute 2.
        if (!mark) {
            if (const auto found = card.match(rest); found.hasMatch()) {
                mark = CardMark(found.captured(1) + found.captured(2));
                rest = rest.mid(found.capturedLength());
                continue;
            }
        }
        if (!minuteRead) {
            if (const auto found = minute.match(rest); found.hasMatch()) {
                const QString base = found.captured(1);
                const QString added = found.captured(2);
                // More than three digits are refused unconverted, so a long run of digits cannot
                // overflow toInt; MaxMinute + 1 makes the range check below fail. A missing added
                // time converts to 0.
                const bool long_ = base.size() > 3 || added.size() > 3;
                const int value = long_ ? MaxMinute + 1 : base.toInt() + added.toInt();
                // Minute 0 is refused because a stored 0 means that no minute was given.
                if (value < 1 || value > MaxMinute) {
                    reason = QStringLiteral("минута %1 не от 1 до %2")
                                 .arg(ValueInMessage(found.captured(0).trimmed()))
                                 .arg(MaxMinute);
                    return std::nullopt;
                }
                // The sum is what is kept: «45+2» becomes 47, and the two parts cannot be told
                // apart later.
                entry.minute = static_cast<uint8_t>(value);
                minuteRead = true;
                rest = rest.mid(found.capturedLength());
                continue;
            }
        }
        break;
    }

    std::optional<Mark> after;
    if (const auto found = bracket.match(rest); found.hasMatch()) {
        after = BracketMark(found.captured(1));
        // Unknown text in parentheses is an error of its own; left in place, it would be reported
        // only as a bad character in the name.
        if (!after) {
            reason = QStringLiteral("неизвестная пометка %1")
                         .arg(QuotedValue(QStringLiteral("(%1)").arg(found.captured(1))));
            return std::nullopt;
        }
        rest.chop(found.capturedLength());
    } else if (const qsizetype blank = rest.lastIndexOf(u' '); blank > 0) {
        // A bare mark needs a word before it. A piece that is just «п» skips this branch and is
        // then refused by SheetNameFault as a mark in the name.
        const QString last = rest.mid(blank + 1);
        after = GoalMark(last);
        if (!after) after = CardMark(last);
        if (after) rest.truncate(blank);
    }
    // Refused even when both say the same, as in «ЖК Иванов (жк)».
    if (mark && after) {
        reason = QStringLiteral("две пометки в одной записи");
        return std::nullopt;
    }
    if (after) mark = after;

    entry.name = rest.trimmed();
    reason = SheetNameFault(entry.name);
    if (!reason.isEmpty()) return std::nullopt;
    if (mark) {
        entry.kind = mark->kind;
        entry.secondYellow = mark->secondYellow;
    }
    return entry;
}

// Own goals are left out because SideGoals credits them to the other side.
bool IsGoal(EventKind kind) {
    return kind == EventKind::Goal || kind == EventKind::Penalty;
}

}  // namespace

// Reads a whole line or nothing: the first piece that fails ends the reading with its fault. Empty
// pieces are skipped, so a trailing comma does no harm and a blank line gives neither entries nor
// a fault.
SheetLine ReadSheetLine(const QString& line) {
    static const QRegularExpression parts(QStringLiteral("[,;]"));
    SheetLine read;
    for (const QString& part : line.split(parts)) {
        const QString piece = part.simplified();
        if (piece.isEmpty()) continue;
        QString reason;
        const std::optional<SheetEntry> entry = ReadPiece(piece, reason);
        if (!entry) {
            // Pieces read before the bad one are dropped, so a line with a fault never carries
            // half of its entries.
            read.entries.clear();
            read.fault = Fault(piece, reason);
            return read;
        }
        read.entries.push_back(*entry);
    }
    return read;
}

// players[i] is the player found for entries[i], so both lists must be in the same order; what one
// has beyond the other's length is ignored. «2ЖК 70 Иванов» alone becomes three events: a yellow
// without a minute, a yellow at 70 and a red at 70.
std::vector<MatchEvent> EntriesToEvents(const std::vector<SheetEntry>& entries,
                                        const std::vector<uint16_t>& players, int k) {
    std::vector<MatchEvent> events;
    const auto slot = static_cast<uint16_t>(k);
    for (size_t i = 0; i < entries.size() && i < players.size(); ++i) {
        const SheetEntry& entry = entries[i];
        if (entry.secondYellow) {
            // An earlier «ЖК 20 Иванов» on the line already serves as the first yellow, and then
            // none is added.
            const bool first = std::any_of(events.begin(), events.end(), [&](const MatchEvent& e) {
                return e.player == players[i] && e.kind == EventKind::Yellow;
            });
            if (!first) events.push_back({slot, players[i], EventKind::Yellow, 0});
        }
        events.push_back({slot, players[i], entry.kind, entry.minute});
        // A red the line writes itself for the player is his, wherever it stands.
        bool redWritten = false;
        for (size_t j = 0; j < entries.size() && j < players.size(); ++j)
            redWritten =
                redWritten || (players[j] == players[i] && entries[j].kind == EventKind::Red);
        // Called after each entry, but acts only when the event just added is a second yellow. So
        // «ЖК 20 Иванов, ЖК 70 Иванов» gets its red at 70 just as «2ЖК» does.
        if (!redWritten) AddSecondYellowRed(events);
    }
    return events;
}

// Looks only at the last event, so it must be called right after a yellow is appended. Returns
// true when it added the red, which takes that yellow's minute.
bool AddSecondYellowRed(std::vector<MatchEvent>& events) {
    if (events.empty() || !IsSecondYellow(events, events.size() - 1)) return false;
    const MatchEvent yellow = events.back();
    // Also keeps a third yellow from bringing a second red.
    const bool sentOff = std::any_of(events.begin(), events.end(), [&](const MatchEvent& e) {
        return e.kind == EventKind::Red && e.player == yellow.player && e.result == yellow.result;
    });
    if (sentOff) return false;
    events.push_back({yellow.result, yellow.player, EventKind::Red, yellow.minute});
    return true;
}

// Writes entries in a form ReadSheetLine takes back: card, minute, name, then a goal's mark in
// parentheses. A second yellow at 70 comes out as «2ЖК 70 Иванов», a plain goal as minute and name
// alone.
QString SheetLineText(const std::vector<SheetEntry>& entries) {
    QStringList pieces;
    for (const SheetEntry& entry : entries) {
        QString piece;
        if (entry.kind == EventKind::Yellow)
            piece = entry.secondYellow ? QStringLiteral("2ЖК ") : QStringLiteral("ЖК ");
        if (entry.kind == EventKind::Red) piece = QStringLiteral("КК ");
        if (entry.minute) piece += QString::number(entry.minute) + u' ';
        piece += entry.name;
        if (entry.kind == EventKind::Penalty) piece += QStringLiteral(" (пен.)");
        if (entry.kind == EventKind::OwnGoal) piece += QStringLiteral(" (авт.)");
        pieces.append(piece);
    }
    return pieces.join(QStringLiteral(", "));
}

QString FoldedPlayerName(const QString& name) {
    QString folded = name.simplified().toLower();
    // Runs after lowering, so a capital «Ё» is covered too. The folded form serves comparison;
    // AddSheetPlayer stores the name with its own case and letters.
    folded.replace(u'ё', u'е');
    return folded;
}

// True for exactly one letter changed, added or missing; equal strings give false. Two
// neighbouring letters swapped count as two changes and give false.
bool OneLetterApart(const QString& a, const QString& b) {
    const QString& longer = a.size() >= b.size() ? a : b;
    const QString& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1) return false;
    qsizetype i = 0;
    while (i < shorter.size() && longer[i] == shorter[i]) ++i;
    // The shorter string is wholly the start of the longer: either they are equal, or the longer
    // has one letter more at its end.
    if (i == shorter.size()) return longer.size() != shorter.size();
    // The first difference is the one edit: a letter changed, or one more.
    const qsizetype skip = longer.size() == shorter.size() ? 1 : 0;
    // For «петров» and «петрв» the first difference is at i = 4 and skip is 0: «в» after the extra
    // letter equals «в» from the same place, so they match. With equal lengths both sides step
    // over the changed letter.
    return QStringView(longer).mid(i + 1) == QStringView(shorter).mid(i + skip);
}

// Compares only with players of the given team. A name equal as written ends the search with that
// single player; otherwise the likely ones are returned, closest kind first, for the caller to
// choose from.
NameMatch MatchPlayerName(const Players& people, int team, const QString& name) {
    const QString written = name.simplified();
    const QString folded = FoldedPlayerName(name);
    // From closest to loosest: equal once folded, one letter apart, and one name being a single
    // word of the other. «Иванов» finds «Иванов Пётр» and the reverse, but «Иванов П.» does not
    // find «Иванов Пётр».
    std::vector<uint16_t> tiers[3];
    for (const Player& player : people.squad) {
        if (player.team != team) continue;
        if (player.name.simplified() == written) return {NameFound::Exact, {player.id}};
        const QString own = FoldedPlayerName(player.name);
        const QStringList ownWords = own.split(u' ');
        const QStringList writtenWords = folded.split(u' ');
        if (own == folded)
            tiers[0].push_back(player.id);
        else if (OneLetterApart(own, folded))
            tiers[1].push_back(player.id);
        else if ((ownWords.size() > 1 && ownWords.contains(folded)) ||
                 (writtenWords.size() > 1 && writtenWords.contains(own)))
            tiers[2].push_back(player.id);
    }
    NameMatch match;
    for (const auto& tier : tiers)
        match.players.insert(match.players.end(), tier.begin(), tier.end());
    match.found = match.players.empty() ? NameFound::None : NameFound::Likely;
    return match;
}

// Adds without looking for a namesake, so MatchPlayerName has to be asked first if doubles are to
// be avoided. The returned id is what events refer to.
uint16_t AddSheetPlayer(Players& people, int team, const QString& name) {
    Player player;
    player.id = NextPlayerId(people);
    player.team = static_cast<uint8_t>(team);
    player.name = name.simplified().left(MaxTextLength);
    people.squad.push_back(player);
    return player.id;
}

// Keeps the stored order, on which IsSecondYellow depends.
std::vector<MatchEvent> EventsOfResult(const Players& people, int k) {
    std::vector<MatchEvent> events;
    for (const MatchEvent& event : people.events)
        if (event.result == k) events.push_back(event);
    return events;
}

// Counts the goals the events give one side: its own players' goals and penalties plus the
// opponents' own goals. The events are taken as given, without checking that they belong to this
// match.
int SideGoals(const Players& people, const TMatch& match, bool home,
              const std::vector<MatchEvent>& events) {
    const int own = home ? match.dom : match.gos;
    const int other = home ? match.gos : match.dom;
    int goals = 0;
    for (const MatchEvent& event : events) {
        const Player* player = PlayerById(people, event.player);
        // An event whose player is not found counts for neither side.
        if (!player) continue;
        if (player->team == own && IsGoal(event.kind)) ++goals;
        if (player->team == other && event.kind == EventKind::OwnGoal) ++goals;
    }
    return goals;
}

// Empty when the events agree with the score. With a 2:1 score and one home goal entered, the home
// line reads «1 из 2».
QString GoalsCountNote(const Players& people, const TMatch& match,
                       const std::vector<MatchEvent>& events) {
    // A result with a technical mark is not compared with its goals.
    if (match.tech != TechMark::None) return {};
    QStringList lines;
    const int home = SideGoals(people, match, true, events);
    const int away = SideGoals(people, match, false, events);
    if (home != match.goals_dom)
        lines.append(QStringLiteral("Голы хозяев: %1 из %2").arg(home).arg(match.goals_dom));
    if (away != match.goals_gos)
        lines.append(QStringLiteral("Голы гостей: %1 из %2").arg(away).arg(match.goals_gos));
    return lines.join(u'\n');
}

// Goes by order in the list, not by minute: true for any yellow with an earlier one of the same
// player and result, a third included.
bool IsSecondYellow(const std::vector<MatchEvent>& events, size_t i) {
    if (i >= events.size() || events[i].kind != EventKind::Yellow) return false;
    return std::any_of(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(i),
                       [&](const MatchEvent& e) {
                           return e.kind == EventKind::Yellow && e.player == events[i].player &&
                                  e.result == events[i].result;
                       });
}

QString EventKindText(EventKind kind) {
    switch (kind) {
        case EventKind::Goal:
            return QStringLiteral("гол");
        case EventKind::Penalty:
            return QStringLiteral("пенальти");
        case EventKind::OwnGoal:
            return QStringLiteral("автогол");
        case EventKind::Yellow:
            return QStringLiteral("жёлтая карточка");
        case EventKind::Red:
            return QStringLiteral("красная карточка");
    }
    // Reached by a value outside the enum; CheckResultEvents relies on the empty text to refuse
    // such an event.
    return {};
}

QString CheckResultEvents(const League& league, int k, const std::vector<MatchEvent>& events) {
    // The range is tested first, so the slot is read only for a valid k.
    if (k < 1 || k > MaxMatches || !InUse(league.Results[k]))
        return QStringLiteral("Результата %1 нет.").arg(k);
    const TMatch& match = league.Results[k];
    for (const MatchEvent& event : events) {
        const Player* player = PlayerById(league.People, event.player);
        if (!player) return QStringLiteral("Игрока %1 нет в составах.").arg(event.player);
        if (player->team != match.dom && player->team != match.gos)
            return QStringLiteral("Игрок %1 не играет ни за одну из команд матча.")
                .arg(QuotedValue(player->name));
        // Minute 0 passes, since it means the minute is not known.
        if (event.minute > MaxMinute)
            return QStringLiteral("Минута %1: минута матча от 1 до %2.")
                .arg(event.minute)
                .arg(MaxMinute);
        if (EventKindText(event.kind).isEmpty()) return QStringLiteral("Неизвестное событие.");
    }
    return {};
}

// Puts the given events in place of those stored for result k; an empty list removes them. Returns
// false, leaving the store alone, when nothing would change.
bool ReplaceResultEvents(Players& people, int k, std::vector<MatchEvent> events) {
    // Whatever result the events carried is overwritten, so the caller need not set it.
    for (MatchEvent& event : events) event.result = static_cast<uint16_t>(k);
    std::vector<MatchEvent>& all = people.events;
    const auto first =
        std::find_if(all.begin(), all.end(), [k](const MatchEvent& e) { return e.result == k; });
    // Nothing before this index belongs to k, so it is still the right place once the old events
    // are dropped. With results 1, 1, 2, 2, 3 and k = 2 it is 2, and the new events go between 1
    // and 3. When k had none, it is the end of the list.
    const auto at = first - all.begin();
    std::vector<MatchEvent> kept;
    kept.reserve(all.size() + events.size());
    for (const MatchEvent& event : all)
        if (event.result != k) kept.push_back(event);
    kept.insert(kept.begin() + std::min<std::ptrdiff_t>(at, std::ssize(kept)), events.begin(),
                events.end());
    if (kept == all) return false;
    all = std::move(kept);
    return true;
}

}  // namespace tabloved
