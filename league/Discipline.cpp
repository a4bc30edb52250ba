// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Discipline.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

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
// count, each player's index in the squad and his cards match by match.
struct Counted {
    std::vector<char> result;                    // by slot, 1 … MaxMatches
    std::vector<int> indexOf;                    // Player::id -> index in the squad, -1
    std::vector<std::vector<MatchCards>> cards;  // by index in the squad

    // `withCards`: gather each player's cards too (the scorers need none).
    explicit Counted(const League& league, bool withCards = true) : result(MaxMatches + 1, 0) {
        for (int k = 1; k <= MaxMatches; ++k)
            result[k] = CountsInStandings(league, league.Results[k]) ? 1 : 0;
        const std::vector<Player>& squad = league.People.squad;
        uint16_t top = 0;
        for (const Player& player : squad) top = std::max(top, player.id);
        indexOf.assign(size_t{top} + 1, -1);
        for (size_t i = 0; i < squad.size(); ++i) indexOf[squad[i].id] = static_cast<int>(i);
        cards.resize(squad.size());
        if (!withCards) return;
        for (const MatchEvent& event : league.People.events) {
            if (event.kind != EventKind::Yellow && event.kind != EventKind::Red) continue;
            const int index = playerIndex(event.player);
            if (index < 0 || !counts(event.result)) continue;
            std::vector<MatchCards>& of = cards[index];
            auto it = std::find_if(of.begin(), of.end(), [&event](const MatchCards& m) {
                return m.result == event.result;
            });
            if (it == of.end()) it = of.insert(of.end(), MatchCards{event.result, 0, 0});
            ++(event.kind == EventKind::Yellow ? it->yellows : it->reds);
        }
    }

    bool counts(int slot) const { return slot >= 1 && slot <= MaxMatches && result[slot]; }
    int playerIndex(uint16_t id) const { return id < indexOf.size() ? indexOf[id] : -1; }
};

CardsRow CardsOf(const Player& player, const std::vector<MatchCards>& matches) {
    CardsRow row{player.id, 0, 0, 0};
    for (const MatchCards& match : matches) {
        const Booking booking = Classify(match);
        row.yellow += booking.yellow;
        row.secondYellow += booking.secondYellow;
        row.red += booking.red;
    }
    return row;
}

// Sorts players given by their index in the squad: by `first` (smaller
// first), then, when `byTeam`, by team (its name, then its slot), then as
// PlayerNameLess. Each name is folded once, not at every comparison (the
// lists' speed target, bench/run.sh).
template <typename First>
void SortPlayers(const League& league, std::vector<int>& order, bool byTeam, First first) {
    struct Key {
        int index;
        long long first;
        QString team;
        int slot;
        QString name;
    };
    const std::vector<Player>& squad = league.People.squad;
    std::vector<Key> keys;
    keys.reserve(order.size());
    for (int index : order) {
        const Player& player = squad[static_cast<size_t>(index)];
        const bool named = byTeam && player.team >= 1 && player.team <= MaxTeams;
        keys.push_back({index, first(index),
                        named ? NameKey(league.Teams[player.team].name) : QString(),
                        byTeam ? player.team : 0, NameKey(player.name)});
    }
    std::sort(keys.begin(), keys.end(), [&squad](const Key& a, const Key& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.team != b.team) return a.team < b.team;
        if (a.slot != b.slot) return a.slot < b.slot;
        if (a.name != b.name) return a.name < b.name;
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

bool TeamSlotValid(int team) {
    return team >= 1 && team <= MaxTeams;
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
    BanWalk(const League& league, const Player& player, const std::vector<MatchCards>& cards)
        : rules_(league.Rules.discipline), cards_(cards) {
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

    const std::deque<BanPart>& owed() const { return owed_; }

private:
    bool serve() {
        if (owed_.empty()) return false;
        if (--owed_.front().left <= 0) owed_.pop_front();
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
    const std::vector<MatchCards>& cards_;
    std::vector<const Ban*> hand_;
    size_t nextHand_ = 0;
    std::deque<BanPart> owed_;
    int yellowsBefore_ = 0;
    int yellowsAfter_ = 0;
};

// True when the player may have a ban at all: a card or a ban by hand.
bool MayBeBanned(const League& league, const Counted& counted, size_t index) {
    if (!counted.cards[index].empty()) return true;
    const uint16_t id = league.People.squad[index].id;
    return std::any_of(league.People.bans.begin(), league.People.bans.end(),
                       [id](const Ban& ban) { return ban.player == id; });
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
        if (!counted.cards[i].empty()) order.push_back(static_cast<int>(i));
    SortPlayers(league, order, true, NoKey);
    std::vector<CardsRow> rows;
    rows.reserve(order.size());
    for (int index : order) rows.push_back(CardsOf(squad[index], counted.cards[index]));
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
        if (TeamSlotValid(squad[i].team) && !counted.cards[i].empty())
            points[squad[i].team] += FairPlayPoints(CardsOf(squad[i], counted.cards[i]));
    return points;
}

int TeamFairPlayPoints(const League& league, int team) {
    if (!TeamSlotValid(team)) return 0;
    return FairPlayPointsByTeam(league)[static_cast<size_t>(team)];
}

std::vector<SuspensionRow> Suspensions(const League& league) {
    const Counted counted(league);
    const std::vector<Player>& squad = league.People.squad;
    std::vector<std::vector<int>> teamResults(MaxTeams + 1);
    std::vector<char> teamDone(MaxTeams + 1, 0);
    std::vector<int> order;
    std::vector<SuspensionRow> found(squad.size());
    for (size_t i = 0; i < squad.size(); ++i) {
        const Player& player = squad[i];
        if (!TeamInUse(league, player.team) || !MayBeBanned(league, counted, i)) continue;
        if (!teamDone[player.team]) {
            teamResults[player.team] = TeamResults(league, counted, player.team);
            teamDone[player.team] = 1;
        }
        BanWalk walk(league, player, counted.cards[i]);
        for (int slot : teamResults[player.team]) walk.play(league.Results[slot], slot);
        walk.addBansByHandBefore(std::numeric_limits<double>::infinity());
        if (walk.owed().empty()) continue;
        SuspensionRow row{player.id, 0, walk.owed().front().cause, walk.owed().front().reason};
        for (const BanPart& part : walk.owed()) row.matchesLeft += part.left;
        found[i] = row;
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
    BanWalk walk(league, who, counted.cards[index]);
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
    BanWalk walk(league, who, counted.cards[index]);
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
        BanWalk walk(league, squad[i], counted.cards[i]);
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
