// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PeoplePages.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <span>

#include "files/InParallel.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "league/Messages.h"
#include "league/Players.h"

namespace tabloved {

namespace {

// The players by id, looked up once a row rather than through the squad.
class PlayerIndex {
public:
    // Gives each id its own slot, growing the table as ids come: after ids 2 and 7 it has 8 slots,
    // the unused ones nullptr. Of two players with one id the later wins. The slots point into
    // players.squad, so the index must not outlive it or see it grow.
    explicit PlayerIndex(const Players& players) {
        for (const Player& player : players.squad) {
            if (player.id >= byId_.size()) byId_.resize(player.id + 1u, nullptr);
            byId_[player.id] = &player;
        }
    }
    // An id past the largest one seen gives nullptr, just as a gap does; PlayerName and TeamOf
    // accept that nullptr.
    const Player* operator()(uint16_t id) const { return id < byId_.size() ? byId_[id] : nullptr; }

private:
    std::vector<const Player*> byId_;
};

QString Note(const QString& text) {
    return QStringLiteral("<p class=\"note\">") + text + QStringLiteral("</p>");
}

const QString& NoPlayersNote() {
    static const QString note =
        Note(QStringLiteral("В лиге нет игроков: составы команд не внесены."));
    return note;
}

QString PlayerName(const Player* player) {
    return player ? HtmlEscaped(player->name) : QString();
}

int TeamOf(const Player* player) {
    return player ? player->team : 0;
}

QString TeamCell(const League& league, int team, const PageMarkup& markup) {
    return TeamInUse(league, team) ? HtmlTeamName(league.Teams[team].name, team, markup)
                                   : QString();
}

QString HeadRow(std::initializer_list<QString> texts, const PageMarkup& markup) {
    QString row = QStringLiteral("<tr class=\"head\">");
    for (const QString& text : texts) row += HtmlColumnHeader(text, markup);
    return row + QStringLiteral("</tr>");
}

// The view is taken of a temporary DecimalText, which lives to the end of the statement. Returning
// QString has the pieces joined before that; an auto result would keep the view past its source.
QString Cell(int value) {
    return u"<td>" % DecimalText(value).view() % u"</td>";
}

// Takes finished HTML, such as the results of PlayerName, TeamCell or CauseText, and does not
// escape it: raw text has to go through HtmlEscaped first.
QString NameCell(const QString& html) {
    return u"<td class=\"name\">" % html % u"</td>";
}

QString MatchesWord(int n) {
    return QString::number(n) + u' ' +
           RussianPlural(n, QStringLiteral("матч"), QStringLiteral("матча"),
                         QStringLiteral("матчей"));
}

QString CauseText(const SuspensionRow& row) {
    switch (row.cause) {
        case BanCause::Yellows:
            return QStringLiteral("жёлтые карточки");
        case BanCause::Red:
            return QStringLiteral("красная карточка");
        case BanCause::SecondYellow:
            return QStringLiteral("вторая жёлтая карточка");
        case BanCause::ByHand:
            break;
    }
    return row.reason.isEmpty() ? QStringLiteral("решение лиги") : HtmlEscaped(row.reason);
}

// Each team's first fixture still to play, by date, then slot; 0 when none.
std::array<int, MaxTeams + 1> NextFixtures(const League& league) {
    // Indexed by team number, so entry 0 belongs to no team and stays 0. SuspensionsBodyLines
    // reads it for a player who is not found, and FixtureText turns the 0 into its text for no
    // fixture.
    std::array<int, MaxTeams + 1> next{};
    const std::vector<bool> toPlay = FixturesToPlay(league);
    for (int k = 1; k <= MaxMatches; ++k) {
        // Calendar slots count from 1 but toPlay from 0: slot 1 is toPlay[0].
        if (!toPlay[static_cast<size_t>(k - 1)]) continue;
        const TMatch& fixture = league.Calendar[k];
        for (const int team : {int(fixture.dom), int(fixture.gos)}) {
            if (team < 1 || team > MaxTeams) continue;
            int& first = next[static_cast<size_t>(team)];
            // The strict comparison keeps the lower slot on equal dates: with slots 3 and 5 on one
            // day, 3 is stored first and 5 does not replace it.
            if (first == 0 || fixture.date < league.Calendar[first].date) first = k;
        }
    }
    return next;
}

QString FixtureText(const League& league, int slot, const PageMarkup& markup) {
    if (slot == 0) return QStringLiteral("в календаре нет");
    const TMatch& fixture = league.Calendar[slot];
    return DateToStr(fixture.date) % u", " % DecimalText(fixture.tur).view() % u" тур: " %
           TeamCell(league, fixture.dom, markup) % u" — " % TeamCell(league, fixture.gos, markup);
}

QStringList PageLines(const League& league, const QString& title, const QStringList& body) {
    QStringList lines = HtmlPageHead(league.LigaName + QStringLiteral(": ") + title.toLower(),
                                     HtmlPageStyle(PageOrientation::Portrait) + HtmlViewStyle());
    lines += HtmlViewHeading(league.LigaName, title, FilterCaption(league));
    lines += body;
    lines.append(QStringLiteral("</body></html>"));
    return lines;
}

QStringList ScorersPage(const League& league) {
    return PageLines(league, QStringLiteral("Бомбардиры"), ScorersBodyLines(league));
}

QStringList DisciplinePage(const League& league) {
    return PageLines(league, QStringLiteral("Дисциплина"), CardsBodyLines(league));
}

QStringList SuspensionsPage(const League& league) {
    return PageLines(league, QStringLiteral("Дисквалификации"), SuspensionsBodyLines(league));
}

}  // namespace

QStringList ScorersBodyLines(const League& league, const PageMarkup& markup) {
    // Asked before Scorers is called, so a league without players costs no count. The overload
    // below asks again because it can be called directly with rows already worked out.
    if (league.People.squad.empty()) return {NoPlayersNote()};
    return ScorersBodyLines(league, Scorers(league), markup);
}

QStringList ScorersBodyLines(const League& league, const std::vector<ScorerRow>& rows,
                             const PageMarkup& markup) {
    if (league.People.squad.empty()) return {NoPlayersNote()};
    if (rows.empty()) return {Note(QStringLiteral("Забитых игроками голов нет."))};
    const PlayerIndex players(league.People);
    QStringList lines = HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Бомбардиры"), markup);
    lines.append(
        HeadRow({QStringLiteral("Место"), QStringLiteral("Игрок"), QStringLiteral("Команда"),
                 QStringLiteral("Голы"), QStringLiteral("Из них с пенальти")},
                markup));
    for (const ScorerRow& row : rows) {
        const Player* player = players(row.player);
        lines.append(u"<tr>" % Cell(row.place) % NameCell(PlayerName(player)) %
                     NameCell(TeamCell(league, TeamOf(player), markup)) % Cell(row.goals) %
                     Cell(row.penalties) % u"</tr>");
    }
    lines.append(HtmlTableClose(markup));
    lines.append(
        Note(QStringLiteral("Автогол игроку не засчитывается. Игроки, забившие поровну, делят "
                            "место и стоят по алфавиту.")));
    return lines;
}

QStringList CardsBodyLines(const League& league, const PageMarkup& markup) {
    if (league.People.squad.empty()) return {NoPlayersNote()};
    return CardsBodyLines(league, Cards(league), markup);
}

QStringList CardsBodyLines(const League& league, const std::vector<CardsRow>& rows,
                           const PageMarkup& markup) {
    if (league.People.squad.empty()) return {NoPlayersNote()};
    const PlayerIndex players(league.People);
    QStringList lines;
    // Unlike in the other two bodies, an empty list does not end this one: the note replaces only
    // the players' table, and the teams' table still follows.
    if (rows.empty()) {
        lines.append(Note(QStringLiteral("Карточек нет.")));
    } else {
        lines += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Карточки игроков"), markup);
        lines.append(
            HeadRow({QStringLiteral("Игрок"), QStringLiteral("Команда"), QStringLiteral("ЖК"),
                     QStringLiteral("2-я ЖК"), QStringLiteral("КК"), QStringLiteral("Очки")},
                    markup));
        for (const CardsRow& row : rows) {
            const Player* player = players(row.player);
            lines.append(u"<tr>" % NameCell(PlayerName(player)) %
                         NameCell(TeamCell(league, TeamOf(player), markup)) % Cell(row.yellow) %
                         Cell(row.secondYellow) % Cell(row.red) % Cell(FairPlayPoints(row)) %
                         u"</tr>");
        }
        lines.append(HtmlTableClose(markup));
    }
    // Every team, the fewest points first, then by name.
    struct TeamCards {
        int team = 0;
        CardsRow sum;
        int points = 0;
    };
    // Indexed by team number. The points come ready from here, while the card counts of the same
    // teams are summed from rows below.
    const std::vector<int> points = FairPlayPointsByTeam(league);
    std::vector<TeamCards> teams;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) teams.push_back({k, {}, points[static_cast<size_t>(k)]});
    // Adds each player's cards to his team: rows with 2 and 1 yellow cards for team 4 raise its
    // yellow sum by 3. A player not found has team 0, which matches no entry, so his cards are
    // left out.
    for (const CardsRow& row : rows) {
        const int team = TeamOf(players(row.player));
        for (TeamCards& of : teams)
            if (of.team == team) {
                of.sum.yellow += row.yellow;
                of.sum.secondYellow += row.secondYellow;
                of.sum.red += row.red;
            }
    }
    std::stable_sort(teams.begin(), teams.end(), [&league](const TeamCards& a, const TeamCards& b) {
        if (a.points != b.points) return a.points < b.points;
        return league.Teams[a.team].name.localeAwareCompare(league.Teams[b.team].name) < 0;
    });
    lines += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Честная игра команд"), markup);
    lines.append(HeadRow({QStringLiteral("Команда"), QStringLiteral("ЖК"), QStringLiteral("2-я ЖК"),
                          QStringLiteral("КК"), QStringLiteral("Очки")},
                         markup));
    for (const TeamCards& team : teams)
        lines.append(u"<tr>" % NameCell(TeamCell(league, team.team, markup)) %
                     Cell(team.sum.yellow) % Cell(team.sum.secondYellow) % Cell(team.sum.red) %
                     Cell(team.points) % u"</tr>");
    lines.append(HtmlTableClose(markup));
    lines.append(
        Note(QStringLiteral("ЖК — жёлтые карточки, 2-я ЖК — вторые жёлтые в матче, КК — красные. "
                            "Очки честной игры: жёлтая карточка — 1, красная или вторая жёлтая "
                            "— 3; чем меньше, тем лучше.")));
    return lines;
}

QStringList SuspensionsBodyLines(const League& league, const PageMarkup& markup) {
    if (league.People.squad.empty()) return {NoPlayersNote()};
    return SuspensionsBodyLines(league, Suspensions(league), markup);
}

QStringList SuspensionsBodyLines(const League& league, const std::vector<SuspensionRow>& rows,
                                 const PageMarkup& markup) {
    if (league.People.squad.empty()) return {NoPlayersNote()};
    if (rows.empty()) return {Note(QStringLiteral("Дисквалифицированных игроков нет."))};
    const PlayerIndex players(league.People);
    const std::array<int, MaxTeams + 1> next = NextFixtures(league);
    QStringList lines =
        HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Дисквалифицированы"), markup);
    lines.append(
        HeadRow({QStringLiteral("Игрок"), QStringLiteral("Команда"), QStringLiteral("Пропустит"),
                 QStringLiteral("За что"), QStringLiteral("Следующий матч команды")},
                markup));
    for (const SuspensionRow& row : rows) {
        const Player* player = players(row.player);
        const int team = TeamOf(player);
        lines.append(
            u"<tr>" % NameCell(PlayerName(player)) % NameCell(TeamCell(league, team, markup)) %
            u"<td>" % MatchesWord(row.matchesLeft) % u"</td>" % NameCell(CauseText(row)) %
            NameCell(FixtureText(league, next[static_cast<size_t>(team)], markup)) % u"</tr>");
    }
    lines.append(HtmlTableClose(markup));
    lines.append(
        Note(QStringLiteral("Дисквалификация отбывается в следующих матчах команды после того, "
                            "в котором она получена; технический результат тоже засчитывается.")));
    return lines;
}

void WriteScorersHtml(const League& league, QIODevice& device) {
    WriteLines(device, ScorersPage(league));
}

void WriteDisciplineHtml(const League& league, QIODevice& device) {
    WriteLines(device, DisciplinePage(league));
}

void WriteSuspensionsHtml(const League& league, QIODevice& device) {
    WriteLines(device, SuspensionsPage(league));
}

void WriteScorersHtml(const League& league, const QString& path) {
    WriteLines(path, ScorersPage(league));
}

void WriteDisciplineHtml(const League& league, const QString& path) {
    WriteLines(path, DisciplinePage(league));
}

void WriteSuspensionsHtml(const League& league, const QString& path) {
    WriteLines(path, SuspensionsPage(league));
}

// The slot indexes Calendar directly, so it must be a real one. The result is filled in the order
// of SidesOut's fields, home then away; a side with nobody out joins to an empty string, which
// SidesOut::empty relies on.
SidesOut SuspendedOnFixture(const League& league, int fixtureSlot) {
    const TMatch& fixture = league.Calendar[fixtureSlot];
    const PlayerIndex players(league.People);
    const auto names = [&](int team) {
        QStringList out;
        for (const uint16_t id : SuspendedForFixture(league, team, fixtureSlot))
            out.append(PlayerName(players(id)));
        return out.join(QStringLiteral(", "));
    };
    return {names(fixture.dom), names(fixture.gos)};
}

QString RoundSheetOutRow(const League& league, int fixtureSlot) {
    const SidesOut out = SuspendedOnFixture(league, fixtureSlot);
    if (out.empty()) return {};
    const auto cell = [](const QString& names) {
        return names.isEmpty() ? QStringLiteral("<td class=\"name\"></td>")
                               : u"<td class=\"name\">Не играют: " % names % u"</td>";
    };
    // Seven columns in all: an empty one, the two sides, and four spanned by the last cell. A side
    // with nobody out keeps an empty cell, so the other's names stay in their column.
    return u"<tr class=\"out\"><td></td>" % cell(out.home) % cell(out.away) %
           u"<td colspan=\"4\"></td></tr>";
}

QString RoundSheetOutStyle() {
    return QStringLiteral(
        "table.sheet tr.out td { height: auto; border-top: none; font-size: 85%; color: #a00; }");
}

// --- The site --------------------------------------------------------------

const std::pair<QString, QString>* PeopleSite::GoalsOf(const TMatch& match) const {
    // The date in the key is a double compared exactly. That works because MakeGoals copies it
    // from the result unchanged, so the match passed here must carry the same value. The pointer
    // leads into the map and holds until that entry is removed.
    const auto at = goals.find({match.date, match.tur, match.dom, match.gos});
    return at != goals.end() ? &at->second : nullptr;
}

namespace {

// Each player's last row of `rows`, by id (-1: none).
template <typename Row>
std::vector<int> RowsById(const std::vector<Row>& rows) {
    // Grows to the largest id met: rows for players 5, 2 and 5 give six entries, with 1 at id 2, 2
    // at id 5 (the later row replacing 0) and -1 elsewhere.
    std::vector<int> at;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].player >= at.size()) at.resize(rows[i].player + 1u, -1);
        at[rows[i].player] = static_cast<int>(i);
    }
    return at;
}

// The positions in `at` must come from RowsById of the same rows, unchanged since, as they are
// used without a check against rows. The length is tested first because ids above the largest in
// rows have no entry.
template <typename Row>
const Row* RowOf(const std::vector<Row>& rows, const std::vector<int>& at, uint16_t id) {
    return id < at.size() && at[id] >= 0 ? &rows[static_cast<size_t>(at[id])] : nullptr;
}

// Each counted result's goals as GoalsOf gives them.
void MakeGoals(const League& shown, PeopleSite& people) {
    for (int k = 1; k <= MaxTeams; ++k)
        people.names[static_cast<size_t>(k)] = HtmlEscaped(shown.Teams[k].name);
    const PlayerIndex players(shown.People);
    // Every goal, by result, then by minute (an unknown one last), as
    // entered among equals: one array sorted once.
    std::vector<const MatchEvent*> goals;
    goals.reserve(shown.People.events.size());
    for (const MatchEvent& event : shown.People.events) {
        const bool goal = event.kind == EventKind::Goal || event.kind == EventKind::Penalty ||
                          event.kind == EventKind::OwnGoal;
        // The result number later indexes Results, so a goal tied to no slot from 1 to MaxMatches
        // is dropped here.
        if (goal && event.result >= 1 && event.result <= MaxMatches) goals.push_back(&event);
    }
    // An unknown minute is stored as 0 and would sort first; as 255 it goes to the end: 0, 67, 12
    // become 12, 67, 0.
    const auto minuteKey = [](const MatchEvent* e) { return e->minute == 0 ? 255 : e->minute; };
    std::stable_sort(goals.begin(), goals.end(), [&](const MatchEvent* a, const MatchEvent* b) {
        if (a->result != b->result) return a->result < b->result;
        return minuteKey(a) < minuteKey(b);
    });
    // Takes one run of equal result numbers at a time, which needs the sort above: results 3, 3, 7
    // give a run of two and a run of one.
    for (auto first = goals.begin(); first != goals.end();) {
        const int k = (*first)->result;
        auto last = first;
        while (last != goals.end() && (*last)->result == k) ++last;
        const std::span<const MatchEvent* const> events(first, last);
        // Moved on before the skip below, since the loop header has no step: a result that does
        // not count would otherwise be met again without end. The span already holds the old
        // start.
        first = last;
        const TMatch& match = shown.Results[k];
        if (!CountsInStandings(shown, match)) continue;
        // Each side's goals appended straight into its text, ", " between
        // them (a list joined would allocate every goal's text on its own).
        std::pair<QString, QString> sides;
        int homeCount = 0, awayCount = 0;
        for (const MatchEvent* event : events) {
            const Player* player = players(event->player);
            const bool homePlayer = TeamOf(player) == match.dom;
            // An own goal counts for the other side.
            const bool forHome = (event->kind == EventKind::OwnGoal) != homePlayer;
            QString& text = forHome ? sides.first : sides.second;
            // Counts goals instead of asking whether the text is empty, because a goal with
            // neither minute nor known player can add no text but still takes its place between
            // the commas. Only the counter of the chosen side rises.
            if ((forHome ? homeCount++ : awayCount++) > 0)
                text += u", ";
            else
                text.reserve(128);
            if (event->minute != 0) text += DecimalText(event->minute).view() % u' ';
            if (player) text += HtmlEscaped(player->name);
            if (event->kind == EventKind::Penalty) text += u" (пен.)";
            if (event->kind == EventKind::OwnGoal) text += u" (авт.)";
        }
        // Results come in ascending slots, so if two share date, round and sides, the later slot's
        // goals replace the earlier's.
        people.goals.insert_or_assign({match.date, match.tur, match.dom, match.gos},
                                      std::move(sides));
    }
}

}  // namespace

// The flag `any` is set at once, the rest only when the parts run. They capture both arguments by
// reference, so shown and people must stay alive, and in place, until the last part has finished.
std::vector<std::function<void()>> PeopleSiteParts(const League& shown, PeopleSite& people) {
    people.any = !NoPlayers(shown.People);
    if (!people.any) return {};
    // Each list and its index are filled in one part, since the index is read off the finished
    // list. The parts write to different fields, which lets them run together without a lock.
    return {
        [&] {
            people.scorers = Scorers(shown);
            people.scorerRow = RowsById(people.scorers);
        },
        [&] {
            people.cards = Cards(shown);
            people.cardsRow = RowsById(people.cards);
        },
        [&] {
            people.suspensions = Suspensions(shown);
            people.suspensionRow = RowsById(people.suspensions);
        },
        [&] { MakeGoals(shown, people); },
    };
}

PeopleSite MakePeopleSite(const League& shown) {
    PeopleSite people;
    const std::vector<std::function<void()>> parts = PeopleSiteParts(shown, people);
    // The parts write into the local people, so every one has to be done before the return.
    // Without players there are no parts, and the PeopleSite goes back with its lists empty.
    InParallel(parts.size(), [&parts](size_t i) { parts[i](); });
    return people;
}

// The first rule dresses the rows of GoalsRow and TeamGoalsRow, the second the suspension cell of
// SquadLines; the class names must stay the same in both places.
QStringList PeopleSiteStyle() {
    return {
        QStringLiteral("main table.view tr.goals td { border-top: none; font-size: 85%; color: "
                       "#444; white-space: normal; }"),
        QStringLiteral("table.view td.out { text-align: left; color: #a00; }"),
    };
}

// Four cells for the four columns, with those under the date and the score empty. The goals were
// already escaped by MakeGoals and must not be escaped again.
QString GoalsRow(const PeopleSite& people, const TMatch& match) {
    const std::pair<QString, QString>* goals = people.GoalsOf(match);
    if (!goals) return {};
    return u"<tr class=\"goals\"><td></td><td class=\"name\">" % goals->first %
           u"</td><td></td><td class=\"name\">" % goals->second % u"</td></tr>";
}

QString TeamGoalsRow(const PeopleSite& people, const TMatch& match) {
    const std::pair<QString, QString>* goals = people.GoalsOf(match);
    if (!goals) return {};
    // A side with no goal text is left out, name and all, so no name stands with nothing after its
    // colon; the semicolon appears only when both sides have text.
    QStringList sides;
    for (const auto& [team, text] :
         {std::pair{int(match.dom), goals->first}, std::pair{int(match.gos), goals->second}})
        if (!text.isEmpty()) sides.append(people.names[static_cast<size_t>(team)] % u": " % text);
    return u"<tr class=\"goals\"><td colspan=\"3\"></td><td class=\"name\" colspan=\"3\">" %
           sides.join(QStringLiteral("; ")) % u"</td></tr>";
}

QStringList SquadLines(const League& shown, const PeopleSite& people, int team,
                       const PageMarkup& markup) {
    std::vector<const Player*> squad;
    for (const Player& player : shown.People.squad)
        if (player.team == team) squad.push_back(&player);
    QStringList lines = {QStringLiteral("<h2>Состав</h2>")};
    if (squad.empty()) {
        lines.append(Note(QStringLiteral("Состав команды не внесён.")));
        return lines;
    }
    // By shirt number, those without one last, then by name.
    std::stable_sort(squad.begin(), squad.end(), [](const Player* a, const Player* b) {
        // A missing number is stored as 0 and counts as 100, behind the two-digit ones: shirts 0,
        // 10, 7 come out as 7, 10, 0.
        const int na = a->number == 0 ? 100 : a->number;
        const int nb = b->number == 0 ? 100 : b->number;
        if (na != nb) return na < nb;
        return a->name.localeAwareCompare(b->name) < 0;
    });
    lines += HtmlTableOpen(QStringLiteral("view"), QStringLiteral("Игроки"), markup);
    lines.append(HeadRow({QStringLiteral("№"), QStringLiteral("Игрок"), QStringLiteral("Голы"),
                          QStringLiteral("Пен."), QStringLiteral("ЖК"), QStringLiteral("2-я ЖК"),
                          QStringLiteral("КК"), QStringLiteral("Дисквалификация")},
                         markup));
    for (const Player* player : squad) {
        const ScorerRow* scorer = RowOf(people.scorers, people.scorerRow, player->id);
        // A player without a row gets a value-initialised one, so the cells below read plain
        // fields and need no test for nullptr.
        const ScorerRow goals = scorer ? *scorer : ScorerRow{};
        const CardsRow* card = RowOf(people.cards, people.cardsRow, player->id);
        const CardsRow cards = card ? *card : CardsRow{};
        QString out;
        // The cell stays empty for a player who is not suspended. With several rows for one
        // player, RowsById has kept the last, and its matches are shown.
        if (const SuspensionRow* row = RowOf(people.suspensions, people.suspensionRow, player->id))
            out = QStringLiteral("пропустит ") + MatchesWord(row->matchesLeft);
        lines.append(
            u"<tr><td>" %
            (player->number != 0 ? DecimalText(player->number).view().toString() : QString()) %
            u"</td>" % NameCell(HtmlEscaped(player->name)) % Cell(goals.goals) %
            Cell(goals.penalties) % Cell(cards.yellow) % Cell(cards.secondYellow) %
            Cell(cards.red) % u"<td class=\"out\">" % out % u"</td></tr>");
    }
    lines.append(HtmlTableClose(markup));
    return lines;
}

}  // namespace tabloved
