// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/PlayerEvents.h"

#include <algorithm>
#include <cstdlib>

namespace tabloved {

// Keeps match events in step with the result slots they name, and compares player names for
// likeness. Events are picked by slot alone or by slot and side, where PlaysFor looks up the
// player's current team. DropEventsOutsideSides takes the sides from the stored result, so new
// teams must be written there before it is called.
int EventCountOfResult(const Players& players, int slot) {
    return static_cast<int>(
        std::count_if(players.events.begin(), players.events.end(),
                      [slot](const MatchEvent& e) { return e.result == slot; }));
}

void RemoveResultEvents(Players& players, int slot) {
    // Erasing comes before the shift: with slot 3, the events of 4 become 3 and would be erased
    // too if moved first.
    std::erase_if(players.events, [slot](const MatchEvent& e) { return e.result == slot; });
    for (MatchEvent& event : players.events)
        if (event.result > slot) --event.result;
}

bool PlaysFor(const Players& players, uint16_t player, int dom, int gos) {
    const Player* found = PlayerById(players, player);
    // Team 0 never counts as a side, even when `dom` or `gos` is 0.
    return found != nullptr && found->team != 0 && (found->team == dom || found->team == gos);
}

int EventsOutsideSides(const League& league, int slot, int dom, int gos) {
    return static_cast<int>(std::count_if(
        league.People.events.begin(), league.People.events.end(), [&](const MatchEvent& e) {
            return e.result == slot && !PlaysFor(league.People, e.player, dom, gos);
        }));
}

void DropEventsOutsideSides(League& league, int slot) {
    if (slot < 1 || slot > MaxMatches) return;
    const TMatch& match = league.Results[slot];
    std::erase_if(league.People.events, [&](const MatchEvent& e) {
        return e.result == slot && !PlaysFor(league.People, e.player, match.dom, match.gos);
    });
}

namespace {

QString Folded(const QString& name) {
    // Lower case comes first, so that «Ё» has become «ё» when the next step replaces it.
    QString folded = name.toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

// True when b is a with one character added, left out or changed.
bool OneEditApart(QStringView a, QStringView b) {
    if (std::abs(a.size() - b.size()) > 1) return false;
    // From here `a` is the shorter, so an extra character can only be in `b`.
    if (a.size() > b.size()) std::swap(a, b);
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return b.size() == a.size() + 1;
    // The first difference: the rest must match with b's character skipped
    // (one added) or with both skipped (one changed).
    const QStringView restA = a.sliced(i + (a.size() == b.size() ? 1 : 0));
    // For "петров" and "петоров", i is 3 and both rests are "ров", so they match.
    return restA == b.sliced(i + 1);
}

}  // namespace

bool SimilarPlayerNames(const QString& a, const QString& b) {
    if (a == b) return false;
    const QString x = Folded(a);
    const QString y = Folded(b);
    // Equality needs its own test, since OneEditApart is false for two equal strings.
    return x == y || OneEditApart(x, y);
}

}  // namespace tabloved
