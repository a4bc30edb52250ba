// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Discipline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "league/Standings.h"

namespace tabloved {

namespace {

QString NameKey(const QString& name) {
    QString key = name.toLower();
    key.replace(QChar(u'ё'), QChar(u'е'));
    return key;
}

// The cards one player got in one result, as entered.
struct MatchCards {
    int result = 0;
    int yellows = 0;
    int reds = 0;
};

// What the cards of one match weigh: two yellows (and the red that goes
// with them) are one second yellow, and then are no longer yellows, so they
// do not count toward the yellow cards' ban.
struct Booking {
    int yellow = 0;
    int secondYellow = 0;
    int red = 0;
};

Booking Classify(const MatchCards& cards) {
    if (cards.yellows >= 2) return {0, 1, std::max(cards.reds - 1, 0)};
    return {cards.yellows, 0, cards.reds};
}

// What every list starts from, worked out once per call: which results
// count, each player's index in the squad and his cards match by match, in
// one pass over the events into one array (a list's speed target,
// bench/run.sh).
struct Counted {
    std::vector<char> result;  // by slot, 1 … MaxMatches
    std::vector<int> indexOf;  // Player::id -> index in the squad, -1
    // Each player's cards by result, his from cards[begin[i]] to
    // cards[end[i]], in the order of their results' first card.
    std::vector<MatchCards> all;
    std::vector<int> begin, end;
    std::vector<char> hasBan;  // by index in the squad: a ban by hand of his

    // `withCards`: gather each player's cards too (the scorers need none).
    explicit Counted(const League& league, bool withCards = true) : result(MaxMatches + 1, 0) {
        for (int k = 1; k <= MaxMatches; ++k)
            result[k] = CountsInStandings(league, league.Results[k]) ? 1 : 0;
        const std::vector<Player>& squad = league.People.squad;
        uint16_t top = 0;
        for (const Player& player : squad) top = std::max(top, player.id);
        indexOf.assign(size_t{top} + 1, -1);
        for (size_t i = 0; i < squad.size(); ++i) indexOf[squad[i].id] = static_cast<int>(i);
        begin.assign(squad.size() + 1, 0);
        end.assign(squad.size(), 0);
        if (!withCards) return;
        hasBan.assign(squad.size(), 0);
        for (const Ban& ban : league.People.bans)
            if (const int index = playerIndex(ban.player); index >= 0) hasBan[index] = 1;
        // Each counted card's player, counted, then the cards put in place
        // in the order entered.
        std::vector<int> owner;
        owner.reserve(league.People.events.size());
        for (const MatchEvent& event : league.People.events) {
            int index = -1;
            if ((event.kind == EventKind::Yellow || event.kind == EventKind::Red) &&
                counts(event.result))
                index = playerIndex(event.player);
            owner.push_back(index);
            if (index >= 0) ++begin[static_cast<size_t>(index) + 1];
        }
        for (size_t i = 1; i < begin.size(); ++i) begin[i] += begin[i - 1];
        all.resize(static_cast<size_t>(begin.back()));
        for (size_t i = 0; i < end.size(); ++i) end[i] = begin[i];
        const std::vector<MatchEvent>& events = league.People.events;
        for (size_t e = 0; e < events.size(); ++e) {
            const int index = owner[e];
            if (index < 0) continue;
            const MatchEvent& event = events[e];
            MatchCards* const first = all.data() + begin[index];
            MatchCards* last = all.data() + end[index];
            MatchCards* it = std::find_if(
                first, last, [&event](const MatchCards& m) { return m.result == event.result; });
            if (it == last) {
                *it = MatchCards{event.result, 0, 0};
                ++end[index];
            }
            ++(event.kind == EventKind::Yellow ? it->yellows : it->reds);
        }
    }

    bool counts(int slot) const { return slot >= 1 && slot <= MaxMatches && result[slot]; }
    int playerIndex(uint16_t id) const { return id < indexOf.size() ? indexOf[id] : -1; }
    std::span<const MatchCards> cards(size_t index) const {
        return {all.data() + begin[index], all.data() + end[index]};
    }
    bool booked(size_t index) const { return end[index] != begin[index]; }
};

CardsRow CardsOf(const Player& player, std::span<const MatchCards> matches) {
    CardsRow row{player.id, 0, 0, 0};
    for (const MatchCards& match : matches) {
        const Booking booking = Classify(match);
        row.yellow += booking.yellow;
        row.secondYellow += booking.secondYellow;
        row.red += booking.red;
    }
    return row;
}

bool TeamSlotValid(int team) {
    return team >= 1 && team <= MaxTeams;
}

// Appends NameKey(name) to `out`. The letters of the program's code page
// (ASCII, Latin-1 and Cyrillic) are folded here one by one, each as
// QString::toLower folds it; a name with any other letter is folded by
// NameKey itself.
void AppendNameKey(std::u16string& out, const QString& name) {
    const size_t start = out.size();
    for (const QChar c : name) {
        char16_t unit = c.unicode();
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z') unit += 0x20;
        } else if (unit < 0x100) {
            if (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7) unit += 0x20;
        } else if (unit >= 0x400 && unit < 0x460) {
            if (unit < 0x410)
                unit += 0x50;
            else if (unit < 0x430)
                unit += 0x20;
            if (unit == u'ё') unit = u'е';
        } else {
            out.resize(start);
            const QString key = NameKey(name);
            out.append(reinterpret_cast<const char16_t*>(key.utf16()),
                       static_cast<size_t>(key.size()));
            return;
        }
        out.push_back(unit);
    }
}

// The first four units of a text as one number, in the order of the text's
// comparison (units past its end as 0): unequal numbers order two texts as
// the texts order themselves.
uint64_t Prefix(const char16_t* text, size_t size) {
    uint64_t prefix = 0;
    for (size_t k = 0; k < 4; ++k) prefix = prefix << 16 | (k < size ? text[k] : 0u);
    return prefix;
}

// Sorts players given by their index in the squad: by `first` (smaller
// first), then, when `byTeam`, by team (its name, then its slot), then as
// PlayerNameLess. Each name is folded once, into one buffer, not at every
// comparison, and each team's place in that order is found once (the
// lists' speed target, bench/run.sh).
template <typename First>
void SortPlayers(const League& league, std::vector<int>& order, bool byTeam, First first) {
    const std::vector<Player>& squad = league.People.squad;
    // Each team slot's place among the teams of the players listed.
    std::array<int, 256> teamPlace{};
    if (byTeam) {
        std::array<bool, 256> listed{};
        for (int index : order) listed[squad[static_cast<size_t>(index)].team] = true;
        struct Team {
            QString key;
            int slot;
        };
        std::vector<Team> teams;
        for (int slot = 0; slot < 256; ++slot)
            if (listed[static_cast<size_t>(slot)])
                teams.push_back(
                    {TeamSlotValid(slot) ? NameKey(league.Teams[slot].name) : QString(), slot});
        std::sort(teams.begin(), teams.end(), [](const Team& a, const Team& b) {
            if (a.key != b.key) return a.key < b.key;
            return a.slot < b.slot;
        });
        for (size_t k = 0; k < teams.size(); ++k)
            teamPlace[static_cast<size_t>(teams[k].slot)] = static_cast<int>(k);
    }
    struct Key {
        int index;
        long long first;
        int team;
        uint64_t prefix;
        size_t at, size;  // the folded name in `folded`
    };
    std::u16string folded;
    std::vector<Key> keys;
    keys.reserve(order.size());
    for (int index : order) {
        const Player& player = squad[static_cast<size_t>(index)];
        const size_t at = folded.size();
        AppendNameKey(folded, player.name);
        keys.push_back(
            {index, first(index), byTeam ? teamPlace[player.team] : 0, 0, at, folded.size() - at});
    }
    for (Key& key : keys) key.prefix = Prefix(folded.data() + key.at, key.size);
    const auto name = [&folded](const Key& key) {
        return QStringView(folded.data() + key.at, static_cast<qsizetype>(key.size));
    };
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.team != b.team) return a.team < b.team;
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (const int c = name(a).compare(name(b)); c != 0) return c < 0;
        const Player& pa = squad[static_cast<size_t>(a.index)];
        const Player& pb = squad[static_cast<size_t>(b.index)];
        if (pa.name != pb.name) return pa.name < pb.name;
        return pa.id < pb.id;
    });
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
}

long long NoKey(int) {
    return 0;
}

// A team's counted results in date order (slot order within a moment).
std::vector<int> TeamResults(const League& league, const Counted& counted, int team) {
    std::vector<int> inOrder;
    for (int k = 1; k <= MaxMatches; ++k) {
        const TMatch& match = league.Results[k];
        if (counted.result[k] && (match.dom == team || match.gos == team)) inOrder.push_back(k);
    }
    std::stable_sort(inOrder.begin(), inOrder.end(), [&league](int a, int b) {
        return league.Results[a].date < league.Results[b].date;
    });
    return inOrder;
}

struct BanPart {
    int left = 0;
    BanCause cause = BanCause::Yellows;
    QString reason;
};

// One player's bans walked through his team's matches in date order: a
// match first serves what is owed, then adds what its cards earn, so a ban
// is never served in the match that earned it.
class BanWalk {
public:
    BanWalk(const League& league, const Player& player, std::span<const MatchCards> cards,
            bool hasBan = true)
        : rules_(league.Rules.discipline), cards_(cards) {
        if (!hasBan) return;
        for (const Ban& ban : league.People.bans)
            if (ban.player == player.id && ban.matches > 0 &&
                DeductionCounts(league, Deduction{player.team, 1, ban.date, {}}))
                hand_.push_back(&ban);
        std::stable_sort(hand_.begin(), hand_.end(),
                         [](const Ban* a, const Ban* b) { return a->date < b->date; });
    }

    // A ban by hand counts from the matches on a later day than its own.
    void addBansByHandBefore(double day) {
        while (nextHand_ < hand_.size() && std::trunc(hand_[nextHand_]->date) < day) {
            const Ban& ban = *hand_[nextHand_++];
            owed_.push_back({ban.matches, BanCause::ByHand, ban.reason});
        }
    }

    // A result (or a fixture, cards none): true when it serves a ban.
    bool play(const TMatch& match, int resultSlot) {
        addBansByHandBefore(std::trunc(match.date));
        const bool served = serve();
        if (resultSlot == 0) return served;
        for (const MatchCards& cards : cards_)
            if (cards.result == resultSlot) book(Classify(cards), match.tur);
        return served;
    }

    // The team's results in date order, as play() each in turn, with the
    // stretches where nothing is owed and no card shown passed over at once.
    // `at` gives a result slot's place in `results` (-1: none).
    struct Booked {
        int place;
        const MatchCards* cards;
    };

    template <typename At>
    void playAll(const League& league, const std::vector<int>& results, At at,
                 std::vector<Booked>& booked) {
        if (!hand_.empty()) {
            for (int slot : results) play(league.Results[slot], slot);
            addBansByHandBefore(std::numeric_limits<double>::infinity());
            return;
        }
        booked.clear();
        for (const MatchCards& cards : cards_)
            if (const int place = at(cards.result); place >= 0) booked.push_back({place, &cards});
        std::sort(booked.begin(), booked.end(),
                  [](const Booked& a, const Booked& b) { return a.place < b.place; });
        int next = 0;
        for (const Booked& match : booked) {
            for (; next < match.place && owes(); ++next) serve();
            serve();
            book(Classify(*match.cards), league.Results[match.cards->result].tur);
            next = match.place + 1;
        }
        for (; next < std::ssize(results) && owes(); ++next) serve();
    }

    bool owes() const { return head_ < owed_.size(); }
    const BanPart& first() const { return owed_[head_]; }
    int matchesLeft() const {
        int left = 0;
        for (size_t k = head_; k < owed_.size(); ++k) left += owed_[k].left;
        return left;
    }

private:
    bool serve() {
        if (!owes()) return false;
        if (--owed_[head_].left <= 0) ++head_;
        return true;
    }

    void owe(int matches, BanCause cause) {
        if (matches > 0) owed_.push_back({matches, cause, {}});
    }

    void book(const Booking& booking, int round) {
        if (booking.secondYellow) owe(rules_.secondYellowBan, BanCause::SecondYellow);
        for (int k = 0; k < booking.red; ++k) owe(rules_.redBan, BanCause::Red);
        // The yellows of the rounds after the reset are counted afresh.
        const bool afresh = rules_.cardsReset > 0 && round > rules_.cardsReset;
        int& count = afresh ? yellowsAfter_ : yellowsBefore_;
        for (int k = 0; k < booking.yellow; ++k)
            if (++count % std::max<int>(rules_.yellowBan, 1) == 0 && rules_.yellowBan > 0)
                owe(1, BanCause::Yellows);
    }

    const DisciplineRules& rules_;
    std::span<const MatchCards> cards_;
    std::vector<const Ban*> hand_;
    size_t nextHand_ = 0;
    std::vector<BanPart> owed_;  // served from owed_[head_] on
    size_t head_ = 0;
    int yellowsBefore_ = 0;
    int yellowsAfter_ = 0;
};

// True when the player may have a ban at all: a card or a ban by hand.
bool MayBeBanned(const League& league, const Counted& counted, size_t index) {
    (void)league;
    return counted.booked(index) || counted.hasBan[index];
}

}  // namespace

bool PlayerNameLess(const Player& a, const Player& b) {
    const QString ka = NameKey(a.name);
    const QString kb = NameKey(b.name);
    if (ka != kb) return ka < kb;
    if (a.name != b.name) return a.name < b.name;
    return a.id < b.id;
}

std::vector<ScorerRow> Scorers(const League& league) {
    const Counted counted(league, false);
    const std::vector<Player>& squad = league.People.squad;
    std::vector<ScorerRow> tally(squad.size());
    for (const MatchEvent& event : league.People.events) {
        if (event.kind != EventKind::Goal && event.kind != EventKind::Penalty) continue;
        const int index = counted.playerIndex(event.player);
        if (index < 0 || !counted.counts(event.result)) continue;
        ++tally[index].goals;
        if (event.kind == EventKind::Penalty) ++tally[index].penalties;
    }
    std::vector<int> order;
    for (size_t i = 0; i < squad.size(); ++i)
        if (tally[i].goals > 0) order.push_back(static_cast<int>(i));
    SortPlayers(league, order, false, [&tally](int index) {
        return -static_cast<long long>(tally[static_cast<size_t>(index)].goals);
    });
    std::vector<ScorerRow> rows;
    rows.reserve(order.size());
    for (int index : order) {
        ScorerRow row = tally[index];
        row.player = squad[index].id;
        const bool level = !rows.empty() && rows.back().goals == row.goals;
        row.place = level ? rows.back().place : static_cast<int>(rows.size()) + 1;
        rows.push_back(row);
    }
    return rows;
}

std::vector<CardsRow> Cards(const League& league) {
    const Counted counted(league);
    const std::vector<Player>& squad = league.People.squad;
    std::vector<int> order;
    for (size_t i = 0; i < squad.size(); ++i)
        if (counted.booked(i)) order.push_back(static_cast<int>(i));
    SortPlayers(league, order, true, NoKey);
    std::vector<CardsRow> rows;
    rows.reserve(order.size());
    for (int index : order) rows.push_back(CardsOf(squad[index], counted.cards(index)));
    return rows;
}

int FairPlayPoints(const CardsRow& row) {
    return row.yellow + 3 * (row.secondYellow + row.red);
}

std::vector<int> FairPlayPointsByTeam(const League& league) {
    std::vector<int> points(MaxTeams + 1, 0);
    if (league.People.events.empty()) return points;
    const Counted counted(league);
    const std::vector<Player>& squad = league.People.squad;
    for (size_t i = 0; i < squad.size(); ++i)
        if (TeamSlotValid(squad[i].team) && counted.booked(i))
            points[squad[i].team] += FairPlayPoints(CardsOf(squad[i], counted.cards(i)));
    return points;
}

int TeamFairPlayPoints(const League& league, int team) {
    if (!TeamSlotValid(team)) return 0;
    return FairPlayPointsByTeam(league)[static_cast<size_t>(team)];
}

std::vector<SuspensionRow> Suspensions(const League& league) {
    const Counted counted(league);
    const std::vector<Player>& squad = league.People.squad;
    // Every team's counted results in date order, from one pass over the
    // results, and each result's place in its home and its away side's.
    std::vector<std::vector<int>> teamResults(MaxTeams + 1);
    std::vector<int> homeAt(MaxMatches + 1, -1), awayAt(MaxMatches + 1, -1);
    for (int k = 1; k <= MaxMatches; ++k) {
        const TMatch& match = league.Results[k];
        if (!counted.result[k]) continue;
        if (TeamSlotValid(match.dom)) teamResults[match.dom].push_back(k);
        if (TeamSlotValid(match.gos) && match.gos != match.dom) teamResults[match.gos].push_back(k);
    }
    const auto earlier = [&league](int a, int b) {
        return league.Results[a].date < league.Results[b].date;
    };
    for (int team = 1; team <= MaxTeams; ++team) {
        std::vector<int>& results = teamResults[team];
        if (!std::is_sorted(results.begin(), results.end(), earlier))
            std::stable_sort(results.begin(), results.end(), earlier);
        for (size_t i = 0; i < results.size(); ++i)
            (league.Results[results[i]].dom == team ? homeAt : awayAt)[results[i]] =
                static_cast<int>(i);
    }
    std::vector<int> order;
    std::vector<SuspensionRow> found(squad.size());
    std::vector<BanWalk::Booked> scratch;
    for (size_t i = 0; i < squad.size(); ++i) {
        const Player& player = squad[i];
        if (!TeamInUse(league, player.team) || !MayBeBanned(league, counted, i)) continue;
        BanWalk walk(league, player, counted.cards(i), counted.hasBan[i]);
        const int team = player.team;
        walk.playAll(
            league, teamResults[team],
            [&](int slot) {
                const TMatch& match = league.Results[slot];
                return match.dom == team ? homeAt[slot] : match.gos == team ? awayAt[slot] : -1;
            },
            scratch);
        if (!walk.owes()) continue;
        found[i] = {player.id, walk.matchesLeft(), walk.first().cause, walk.first().reason};
        order.push_back(static_cast<int>(i));
    }
    SortPlayers(league, order, true, NoKey);
    std::vector<SuspensionRow> rows;
    rows.reserve(order.size());
    for (int index : order) rows.push_back(found[index]);
    return rows;
}

std::vector<int> SuspendedResults(const League& league, uint16_t player) {
    const Counted counted(league);
    const int index = counted.playerIndex(player);
    if (index < 0) return {};
    const Player& who = league.People.squad[index];
    if (!TeamInUse(league, who.team) || !MayBeBanned(league, counted, static_cast<size_t>(index)))
        return {};
    BanWalk walk(league, who, counted.cards(index));
    std::vector<int> served;
    for (int slot : TeamResults(league, counted, who.team))
        if (walk.play(league.Results[slot], slot)) served.push_back(slot);
    return served;
}

bool SuspendedFor(const League& league, uint16_t player, int resultSlot) {
    const Counted counted(league);
    const int index = counted.playerIndex(player);
    if (index < 0 || !counted.counts(resultSlot)) return false;
    const Player& who = league.People.squad[index];
    const TMatch& result = league.Results[resultSlot];
    if (result.dom != who.team && result.gos != who.team) return false;
    BanWalk walk(league, who, counted.cards(index));
    for (int slot : TeamResults(league, counted, who.team)) {
        const bool served = walk.play(league.Results[slot], slot);
        if (slot == resultSlot) return served;
    }
    return false;
}

std::vector<uint16_t> SuspendedForFixture(const League& league, int team, int fixtureSlot) {
    if (!TeamInUse(league, team) || fixtureSlot < 1 || fixtureSlot > MaxMatches) return {};
    const TMatch& fixture = league.Calendar[fixtureSlot];
    if (!InUse(fixture) || (fixture.dom != team && fixture.gos != team)) return {};
    const Counted counted(league);
    const std::vector<int> results = TeamResults(league, counted, team);
    double lastDay = -std::numeric_limits<double>::infinity();
    for (int slot : results) lastDay = std::max(lastDay, std::trunc(league.Results[slot].date));
    if (std::trunc(fixture.date) <= lastDay) return {};
    std::vector<int> fixtures;
    for (int k = 1; k <= MaxMatches; ++k) {
        const TMatch& match = league.Calendar[k];
        if (InUse(match) && (match.dom == team || match.gos == team) &&
            std::trunc(match.date) > lastDay)
            fixtures.push_back(k);
    }
    std::stable_sort(fixtures.begin(), fixtures.end(), [&league](int a, int b) {
        return league.Calendar[a].date < league.Calendar[b].date;
    });
    const std::vector<Player>& squad = league.People.squad;
    std::vector<int> out;
    for (size_t i = 0; i < squad.size(); ++i) {
        if (squad[i].team != team || !MayBeBanned(league, counted, i)) continue;
        BanWalk walk(league, squad[i], counted.cards(i));
        for (int slot : results) walk.play(league.Results[slot], slot);
        for (int slot : fixtures)
            if (walk.play(league.Calendar[slot], 0) && slot == fixtureSlot) {
                out.push_back(static_cast<int>(i));
                break;
            }
    }
    SortPlayers(league, out, false, NoKey);
    std::vector<uint16_t> ids;
    ids.reserve(out.size());
    for (int index : out) ids.push_back(squad[index].id);
    return ids;
}

}  // namespace tabloved
