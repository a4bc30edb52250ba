// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/LeagueCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "league/DateValue.h"
#include "league/Discipline.h"
#include "league/Messages.h"
#include "league/RoundRobin.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// A team as a finding names it: its name in quotes, or its number when the
// name is empty or the number names no team of the league.
QString TeamLabel(const League& league, int k) {
    // The test for a team in use comes first, so the name is read only for a number that has
    // passed it.
    if (TeamInUse(league, k) && !league.Teams[k].name.isEmpty())
        return QStringLiteral("«%1»").arg(league.Teams[k].name);
    return QStringLiteral("команда №%1").arg(k);
}

// The forms for one and for many coincide here: 1 раз, 2 раза, 5 раз, 12 раз.
QString Times(int n) {
    return RussianPlural(n, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз"));
}

QString PairLabel(const League& league, const TMatch& match) {
    return TeamLabel(league, match.dom) + QStringLiteral(" - ") + TeamLabel(league, match.gos);
}

// A result's score as a finding names it: a walkover by its mark («+:−»), as
// the lists and pages show it.
// A team's standings counted without any field's width.
struct WideStats {
    long long win = 0, dr = 0, lost = 0, techLost = 0, winball = 0, lostball = 0;
    long long games() const { return win + dr + lost; }
};

// The standings as the grid shows them (the league's filter), counted wide,
// the same way AddResults counts them (without the deductions).
std::array<WideStats, MaxTeams + 1> WideStandings(const League& league) {
    std::array<WideStats, MaxTeams + 1> stats{};
    for (int k = 1; k <= LastTeam(league); ++k) {
        const TTeam& team = league.Teams[k];
        if (!InUse(team)) continue;
        stats[static_cast<size_t>(k)] = {team.base_win,     team.base_dr,      team.base_lost, 0,
                                         team.base_winball, team.base_lostball};
    }
    for (const TMatch& match : league.Results)
        if (CountsInStandings(league, match))
            AddResultToTeams(match, league.Rules, stats[match.dom], stats[match.gos]);
    return stats;
}

void CheckTotals(const League& league, const std::array<WideStats, MaxTeams + 1>& stats,
                 QStringList& findings) {
    long long wins = 0, losses = 0, scored = 0, conceded = 0;
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        const WideStats& s = stats[static_cast<size_t>(k)];
        wins += s.win;
        losses += s.lost;
        scored += s.winball;
        conceded += s.lostball;
    }
    // A «−:−» is two losses and no win (and, with the goals, 0:3 for both):
    // those are left out of the totals, which then match as for any result.
    for (const TMatch& match : league.Results)
        if (match.tech == TechMark::BothLose && CountsInStandings(league, match)) {
            losses -= 2;
            if (league.Rules.techGoals) conceded -= 6;
        }
    if (wins != losses)
        findings
            << QStringLiteral("В таблице побед всего %1, а поражений %2").arg(wins).arg(losses);
    if (scored != conceded)
        findings << QStringLiteral("В таблице забито мячей всего %1, а пропущено %2")
                        .arg(scored)
                        .arg(conceded);
}

void CheckWidths(const League& league, const std::array<WideStats, MaxTeams + 1>& stats,
                 QStringList& findings) {
    struct Figure {
        const char* what;
        long long value;
        long long limit;
    };
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        const WideStats& s = stats[static_cast<size_t>(k)];
        const std::array figures{
            Figure{"игр", s.games(), 255},
            Figure{"побед", s.win, 255},
            Figure{"ничьих", s.dr, 255},
            Figure{"поражений", s.lost, 255},
            Figure{"забито мячей", s.winball, 65535},
            Figure{"пропущено мячей", s.lostball, 65535},
            Figure{"очков", EarnedPoints(s.win, s.dr, s.lost, s.techLost, league.Rules), 65535},
        };
        for (const Figure& f : figures) {
            if (f.value <= f.limit) continue;
            findings << QStringLiteral("%1: %2 %3 — больше %4, в таблице видно %5")
                            .arg(TeamLabel(league, k), QString::fromUtf8(f.what))
                            .arg(f.value)
                            .arg(f.limit)
                            .arg(f.value % (f.limit + 1));
        }
    }
}

// The same ordered pair twice in a round, then a team playing twice in a
// round above 0; `where` names the list ("Результаты", "Календарь").
void CheckRounds(const League& league, const MatchSlots& matches, const QString& where,
                 QStringList& findings) {
    // The matches of each round, in slot order.
    std::array<std::vector<const TMatch*>, 256> rounds;
    // The round number is the index, and 256 lists cover 0 to 255. They hold pointers into
    // `matches`, so that container must stay unchanged while they are used.
    for (const TMatch& match : matches)
        if (InUse(match)) rounds[match.tur].push_back(&match);
    for (int tur = 0; tur < 256; ++tur) {
        const std::vector<const TMatch*>& round = rounds[static_cast<size_t>(tur)];
        // Each ordered pair once, in the order first met; how often it is there.
        std::vector<std::pair<const TMatch*, int>> pairs;
        for (const TMatch* match : round) {
            bool seen = false;
            // The pair is ordered: 3 - 5 and 5 - 3 are different matches here, and both are kept.
            for (auto& [first, times] : pairs)
                if (first->dom == match->dom && first->gos == match->gos) {
                    ++times;
                    seen = true;
                }
            if (!seen) pairs.emplace_back(match, 1);
        }
        // A match written three times in a round gives one finding with the count 3, not a finding
        // for each copy.
        for (const auto& [match, times] : pairs)
            if (times > 1)
                findings << QStringLiteral("%1, %2 тур: матч %3 записан %4 %5")
                                .arg(where)
                                .arg(tur)
                                .arg(PairLabel(league, *match))
                                .arg(times)
                                .arg(Times(times));
        // Round 0 gets only the search for repeated pairs; a team may stand there in several
        // matches without a finding.
        if (tur == 0) continue;
        // A team in two different pairs of the round.
        std::map<int, QStringList> games;
        // Walks the distinct pairs, not the matches, so a repeat already reported above does not
        // also make its teams play twice. A match of a team against itself adds two entries to
        // that team and is reported.
        for (const auto& [match, times] : pairs) {
            games[match->dom] << PairLabel(league, *match);
            games[match->gos] << PairLabel(league, *match);
        }
        // The map is sorted by team number, so the findings of a round come in that order.
        for (const auto& [team, list] : games)
            if (list.size() > 1)
                findings << QStringLiteral("%1, %2 тур: %3 играет %4 %5: %6")
                                .arg(where)
                                .arg(tur)
                                .arg(TeamLabel(league, team))
                                .arg(list.size())
                                .arg(Times(static_cast<int>(list.size())))
                                .arg(list.join(QStringLiteral("; ")));
    }
}

// An ordered pair with results in more than one round: a match is played
// once («Ввести» refuses the pair again), but a file made elsewhere may hold
// it twice. Twice in one round is reported by CheckRounds.
void CheckRepeatedPairs(const League& league, QStringList& findings) {
    // The rounds of each pair, in slot order, and the pairs in the order first met.
    std::map<std::pair<int, int>, std::vector<int>> rounds;
    std::vector<const TMatch*> firsts;
    for (const TMatch& match : league.Results) {
        if (!InUse(match)) continue;
        std::vector<int>& played = rounds[{match.dom, match.gos}];
        if (played.empty()) firsts.push_back(&match);
        played.push_back(match.tur);
    }
    for (const TMatch* match : firsts) {
        const std::vector<int>& played = rounds[{match->dom, match->gos}];
        if (std::all_of(played.begin(), played.end(),
                        [&played](int tur) { return tur == played.front(); }))
            continue;
        QStringList list;
        for (const int tur : played) list << QString::number(tur);
        const int times = static_cast<int>(played.size());
        findings << QStringLiteral("Результаты: матч %1 сыгран %2 %3 (туры %4)")
                        .arg(PairLabel(league, *match))
                        .arg(times)
                        .arg(Times(times))
                        .arg(list.join(QStringLiteral(", ")));
    }
}

void CheckPlayedFixtures(const League& league, QStringList& findings) {
    for (const TMatch& fixture : league.Calendar) {
        if (!InUse(fixture)) continue;
        for (const TMatch& result : league.Results) {
            if (!InUse(result) || result.dom != fixture.dom || result.gos != fixture.gos) continue;
            findings << QStringLiteral("Календарь, %1 тур: матч %2 уже сыгран (%3 тур, %4)")
                            .arg(fixture.tur)
                            .arg(PairLabel(league, fixture))
                            .arg(result.tur)
                            .arg(ScoreOrMark(result));
            break;
        }
    }
}

// A fixture of a round in which one of its teams has already played another
// match: the round's results that share a team with it, other than the
// fixture's own pair (already reported as played).
void CheckFixturesInPlayedRounds(const League& league, QStringList& findings) {
    for (const TMatch& fixture : league.Calendar) {
        if (!InUse(fixture) || fixture.tur == 0) continue;
        QStringList clashes;
        for (const TMatch& result : league.Results) {
            if (!InUse(result) || result.tur != fixture.tur) continue;
            const bool samePair = result.dom == fixture.dom && result.gos == fixture.gos;
            const bool shared = result.dom == fixture.dom || result.dom == fixture.gos ||
                                result.gos == fixture.dom || result.gos == fixture.gos;
            if (!shared || samePair) continue;
            clashes << QStringLiteral("%1 (%2)").arg(PairLabel(league, result),
                                                     ScoreOrMark(result));
        }
        if (clashes.isEmpty()) continue;
        findings << QStringLiteral(
                        "Календарь, %1 тур: матч %2, а в результатах %1 тура уже есть %3")
                        .arg(fixture.tur)
                        .arg(PairLabel(league, fixture), clashes.join(QStringLiteral("; ")));
    }
}

void CheckFutureResults(const League& league, double today, QStringList& findings) {
    // The whole part of a date value is its day, so times of day are dropped on both sides. With
    // today at 45000.4, a result at 45000.9 passes and one at 45001.0 is reported.
    const double lastDay = std::trunc(today);
    for (const TMatch& result : league.Results) {
        if (!InUse(result) || std::trunc(result.date) <= lastDay) continue;
        findings << QStringLiteral("Результаты, %1 тур: матч %2 датирован будущим днём %3")
                        .arg(result.tur)
                        .arg(PairLabel(league, result))
                        .arg(DateToStr(result.date));
    }
}

// A technical mark on a result whose score is not the one the mark counts
// as: a reader that skips the marks would count it otherwise.
void CheckTechScores(const League& league, QStringList& findings) {
    for (const TMatch& result : league.Results) {
        if (!InUse(result) || result.tech == TechMark::None) continue;
        const StoredScore counted = TechScore(result.tech);
        if (result.goals_dom == counted.dom && result.goals_gos == counted.gos) continue;
        findings << QStringLiteral(
                        "Результаты, %1 тур: матч %2 отмечен «%3», но записан со "
                        "счётом %4 - %5, а не %6 - %7")
                        .arg(result.tur)
                        .arg(PairLabel(league, result), TechMarkText(result.tech))
                        .arg(result.goals_dom)
                        .arg(result.goals_gos)
                        .arg(counted.dom)
                        .arg(counted.gos);
    }
}

// A player who scored or was booked in a result he was suspended for: the
// ban was not served, or the match sheet names the wrong player.
void CheckSuspendedPlayers(const League& league, QStringList& findings) {
    const Players& people = league.People;
    if (people.events.empty()) return;
    for (const Player& player : people.squad) {
        const std::vector<int> out = SuspendedResults(league, player.id);
        for (const int slot : out) {
            bool scored = false;
            bool booked = false;
            for (const MatchEvent& event : people.events) {
                if (event.player != player.id || event.result != slot) continue;
                (event.kind == EventKind::Yellow || event.kind == EventKind::Red ? booked
                                                                                 : scored) = true;
            }
            if (!scored && !booked) continue;
            const TMatch& result = league.Results[slot];
            findings << QStringLiteral(
                            "Результаты, %1 тур: матч %2 — %3 (%4) был дисквалифицирован "
                            "на этот матч, но %5")
                            .arg(result.tur)
                            .arg(PairLabel(league, result), player.name,
                                 TeamLabel(league, player.team),
                                 scored && booked ? QStringLiteral("забил и получил карточку")
                                 : scored ? QStringLiteral("забил")
                                          : QStringLiteral("получил карточку"));
        }
    }
}

}  // namespace

QStringList CheckLeague(const League& league, double today, bool withCalendar) {
    QStringList findings;
    const std::array<WideStats, MaxTeams + 1> stats = WideStandings(league);
    CheckTotals(league, stats, findings);
    CheckWidths(league, stats, findings);
    CheckRounds(league, league.Results, QStringLiteral("Результаты"), findings);
    CheckRepeatedPairs(league, findings);
    if (withCalendar) {
        CheckRounds(league, league.Calendar, QStringLiteral("Календарь"), findings);
        CheckPlayedFixtures(league, findings);
        CheckFixturesInPlayedRounds(league, findings);
    }
    CheckFutureResults(league, today, findings);
    CheckTechScores(league, findings);
    CheckSuspendedPlayers(league, findings);
    return findings;
}

QString CheckMessage(const QStringList& findings) {
    if (findings.isEmpty()) return QStringLiteral("Ошибок не найдено.");
    // With 25 findings the text has 21 lines: the first 20 and one saying that 5 more remain.
    return FirstLines(findings, MaxFindingsShown).join(u'\r');
}

}  // namespace tabloved
