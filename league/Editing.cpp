// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Editing.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "league/Convert.h"
#include "league/DateValue.h"
#include "league/Messages.h"
#include "league/PlayerEvents.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// Checks and applies edits to a League: creating it, entering teams, storing, correcting and
// removing results and calendar fixtures, moving a round, and building the captions and questions
// shown for them. A check returns an empty text when the edit may go ahead and a message for the
// user otherwise; adding and correcting do not repeat these checks, so the caller asks first.
// Teams and matches are addressed by slots counted from 1, and an adding function returns 0 when
// there is no room. A new league goes through CreateLeague, then AddTeam for each team, then
// FinishNewLeague. ResultBatch does the work of CheckResult and AddResult on its own copy of the
// league, remembering the played pairs and the next free slot between calls.
const QString kCommaInTexts =
    QStringLiteral("Название, город и страна не должны содержать запятых");
const QString kMatchImpossible = QStringLiteral("Данный матч не возможен");

// A selector without a selection (-1) stands for no team, like the prompt entry.
int TeamPosition(int position) {
    // Both -1 and 0 end as 0, so two empty selectors compare equal and ResultProblem answers that
    // a team cannot play itself.
    return position < 0 ? 0 : position;
}

// The name of team k, or an empty text for a number that names no slot.
const QString& TeamName(const League& league, int k) {
    // Static, because the function returns a reference that must outlive the call.
    static const QString none;
    return k >= 1 && k <= MaxTeams ? league.Teams[k].name : none;
}

}  // namespace

// --- Creating a league and entering teams ------------------------------------

QString CheckNewLeague(const QString& kolvo, const QString& liga) {
    // The digit check comes before the conversion, so letters give a message instead of an
    // exception from StrToInt.
    if (!IsDigits(kolvo)) return QStringLiteral("Некоректный ввод количества команд");
    const int32_t count = StrToInt(kolvo);
    if (count > MaxTeams)
        return QStringLiteral("Слишком большое количество команд") + u'\r' +
               QStringLiteral("Максимальное количество ") + QString::number(MaxTeams);
    if (count < 2) return QStringLiteral("Невозможное количество команд");
    if (liga.isEmpty()) return QStringLiteral("Введите название лиги");
    return {};
}

// Expects a teamCount that CheckNewLeague has passed, since it is narrowed to 16 bits without a
// check. TeamsAdded goes back to 0 so that the first AddTeam fills slot 1.
void CreateLeague(League& league, const QString& liga, int teamCount) {
    ClearTeams(league);
    ClearResults(league);
    league.TableFile.clear();
    league.TeamsAdded = 0;
    league.LigaName = liga;
    league.TeamCount = static_cast<uint16_t>(teamCount);
    // A new league starts from the program's own regulations.
    league.Rules = {};
    league.Deductions.clear();
    // Player events refer to results by slot number; any left over would attach themselves to the
    // new league's results.
    league.People = {};
}

QString CheckTeamTexts(const QString& name, const QString& city, const QString& country) {
    const bool comma = name.contains(u',') || city.contains(u',') || country.contains(u',');
    return comma ? kCommaInTexts : QString();
}

QString CheckNewTeam(const TeamInput& input) {
    const QString texts = CheckTeamTexts(input.name, input.city, input.country);
    if (!texts.isEmpty()) return texts;

    // The order of the list decides which message appears when several numbers are wrong: the
    // first bad one is reported.
    const std::pair<const QString*, const char*> numbers[] = {
        {&input.win, "Некоректный ввод количества побед"},
        {&input.dr, "Некоректный ввод количества ничьих"},
        {&input.lost, "Некоректный ввод количества поражений"},
        {&input.winball, "Некоректный ввод количества забитых мячей"},
        {&input.lostball, "Некоректный ввод количества пропущеных мячей"},
    };
    for (const auto& [text, message] : numbers)
        if (!IsDigits(*text)) return QString::fromUtf8(message);
    // A value too large for 32 bits must stop the command before the team is
    // counted, or the team numbers and the selectors fall out of step.
    for (const auto& number : numbers) RequireInteger(*number.first);
    return {};
}

// Returns the new team's slot, or 0 when all the league's places are taken. An exception from a
// conversion leaves TeamsAdded as it was, so the same slot is used on the next try.
int AddTeam(League& league, const TeamInput& input) {
    const int last = LastTeam(league);
    if (league.TeamsAdded >= last) return 0;

    // Everything is converted before the first field is written.
    const uint8_t win = Low8(StrToInt(input.win));
    const uint8_t dr = Low8(StrToInt(input.dr));
    const uint8_t lost = Low8(StrToInt(input.lost));
    // Goals keep 16 bits while wins, draws and losses keep 8: 300 goals stay 300, but 300 wins
    // would be stored as 44.
    const uint16_t winball = Low16(StrToInt(input.winball));
    const uint16_t lostball = Low16(StrToInt(input.lostball));

    const int n = ++league.TeamsAdded;
    TTeam& team = league.Teams[n];
    // A provisional place, the order of entry, until FinishNewLeague sorts the places.
    team.place = static_cast<uint8_t>(n);
    team.name = CutText(input.name);
    team.city = CutText(input.city);
    team.country = CutText(input.country);
    // The entered figures go both into the base_ fields and into the current totals, which start
    // out equal. CorrectTeam later writes the base_ fields alone.
    team.base_win = team.win = win;
    team.base_dr = team.dr = dr;
    team.base_lost = team.lost = lost;
    team.base_winball = team.winball = winball;
    team.base_lostball = team.lostball = lostball;
    return n;
}

void FinishNewLeague(League& league) {
    // Every team's figures are finished under the league's rules before the places are sorted,
    // because sorting compares the teams with each other.
    for (int k = 1; k <= LastTeam(league); ++k) FinishTeamStats(league.Teams[k], league.Rules);
    SortPlaces(league);
}

// --- Results and fixtures ------------------------------------------------------

namespace {

// CheckResult's checks in their order, whether the pair has already been
// played told by `played` (asked only once both teams are known).
template <typename Played>
QString ResultProblem(const League& league, const ResultInput& input, Played played) {
    const int home = TeamPosition(input.home);
    const int away = TeamPosition(input.away);
    if (home == away) return QStringLiteral("Команда не может играть сама с собой.");
    if (!TeamInUse(league, home) || !TeamInUse(league, away)) return kMatchImpossible;

    const QString badRound = QStringLiteral("Некоректный ввод тура");
    if (!IsDigits(input.tur)) return badRound;
    // The round is converted here; a value too large for 32 bits throws.
    if (StrToInt(input.tur) == 0) return badRound;
    // A result with a technical mark takes its score from TechScore, so the goal texts are neither
    // checked nor converted for it.
    const bool ordinary = input.tech == TechMark::None;
    if (ordinary && (!IsDigits(input.goalsDom) || !IsDigits(input.goalsGos)))
        return QStringLiteral("Некоректный ввод забитых мячей");
    // Asked before the goals are converted, so a repeated match gets its message even when a goal
    // number is too large.
    if (played(home, away)) return QStringLiteral("Данный матч уже сыгран");
    if (ordinary) {
        // Goals too large for 32 bits stop the command here, before a slot is touched.
        RequireInteger(input.goalsDom);
        RequireInteger(input.goalsGos);
    }
    return {};
}

// Stores a match of the day, round and selector positions in a free slot.
void StoreMatch(TMatch& match, double date, uint8_t tur, int home, int away) {
    // Writes just the fields that results and fixtures share; goals and mark stay as the slot had
    // them. A non-zero dom is what puts the slot in use.
    match.date = date;
    match.tur = tur;
    match.dom = Low8(TeamPosition(home));
    match.gos = Low8(TeamPosition(away));
}

// Stores the result in the given free slot.
void StoreResult(TMatch& result, const ResultInput& input) {
    // Everything is converted before StoreMatch writes, so an exception leaves the slot free.
    const uint8_t tur = Low8(StrToInt(input.tur));
    const bool ordinary = input.tech == TechMark::None;
    const StoredScore counted = TechScore(input.tech);
    const uint8_t goalsDom = ordinary ? Low8(StrToInt(input.goalsDom)) : counted.dom;
    const uint8_t goalsGos = ordinary ? Low8(StrToInt(input.goalsGos)) : counted.gos;

    StoreMatch(result, input.date, tur, input.home, input.away);
    result.goals_dom = goalsDom;
    result.goals_gos = goalsGos;
    result.tech = input.tech;
}

}  // namespace

QString CheckResult(const League& league, const ResultInput& input) {
    return ResultProblem(league, input, [&league](int home, int away) {
        return HasPair(league.Results, home, away);
    });
}

// Returns the slot used, or 0 when the results are full. It does not look for a repeated pair;
// that is CheckResult's part.
int AddResult(League& league, const ResultInput& input) {
    const int slot = FirstFreeSlot(league.Results);
    if (slot == 0) return 0;
    StoreResult(league.Results[slot], input);
    return slot;
}

// Marks the pairs already played once, so that Check looks a pair up directly instead of searching
// the results each time. Later additions go into the batch's own copy of the league.
ResultBatch::ResultBatch(League league) : league_(std::move(league)) {
    for (const TMatch& match : league_.Results)
        if (InUse(match) && match.dom <= MaxTeams && match.gos <= MaxTeams)
            played_[match.dom][match.gos] = true;
    free_ = FirstFreeSlot(league_.Results);
}

QString ResultBatch::Check(const ResultInput& input) const {
    // Both teams are in use when asked, so within the table.
    return ResultProblem(league_, input, [this](int home, int away) {
        // The pair is ordered: a played 3 - 7 does not block the return match 7 - 3.
        return played_[static_cast<size_t>(home)][static_cast<size_t>(away)];
    });
}

// Gives the same slot AddResult would. If StoreResult throws, free_ and played_ are still
// unchanged and the batch can go on.
int ResultBatch::Add(const ResultInput& input) {
    const int slot = free_;
    if (slot == 0) return 0;
    TMatch& result = league_.Results[slot];
    StoreResult(result, input);
    // A result stored without a home team leaves its slot free, as AddResult
    // would find it again.
    if (!InUse(result)) return slot;
    // Marked at once, so a second copy of the same match later in the batch is refused by Check.
    if (result.dom <= MaxTeams && result.gos <= MaxTeams) played_[result.dom][result.gos] = true;
    // The slots below this one are in use: the next free one lies above it.
    free_ = FirstFreeSlot(league_.Results, slot + 1);
    return slot;
}

QString CheckFixture(const League& league, const FixtureInput& input) {
    const int home = TeamPosition(input.home);
    const int away = TeamPosition(input.away);
    if (home == away || !TeamInUse(league, home) || !TeamInUse(league, away))
        return kMatchImpossible;
    // Looks in the calendar alone, so a pair that already has a result can still be entered as a
    // fixture.
    if (HasPair(league.Calendar, home, away))
        return QStringLiteral("Данный матч уже внесён в календарь");
    return {};
}

int AddFixture(League& league, const FixtureInput& input) {
    const int slot = FirstFreeSlot(league.Calendar);
    if (slot == 0) return 0;
    // The round has no digit check: "-1" is round 255, "abc" throws with the
    // slot still free.
    const uint8_t tur = Low8(StrToInt(input.tur));
    StoreMatch(league.Calendar[slot], input.date, tur, input.home, input.away);
    return slot;
}

namespace {

// The captions, the team names given by name(k). Each is built in one
// allocation (%), with shared number texts: a league's lists hold a caption
// for every result and fixture.
template <typename Name>
QString ResultCaptionWith(Name name, const TMatch& match, const QString& goalsDom,
                          const QString& goalsGos) {
    // The % chain merely refers to its parts until it becomes a QString on return, so it must not
    // be kept in an auto variable. A caption reads like "А - Б 2 - 1".
    return name(match.dom) % u" - " % name(match.gos) % u' ' % goalsDom % u" - " % goalsGos;
}

template <typename Name>
QString ResultCaptionWith(Name name, const TMatch& match) {
    // A technical mark is shown in place of the score, not beside it.
    if (match.tech != TechMark::None)
        return name(match.dom) % u" - " % name(match.gos) % u' ' % TechMarkText(match.tech);
    return ResultCaptionWith(name, match, NumberText(match.goals_dom), NumberText(match.goals_gos));
}

template <typename Name>
QString FixtureCaptionWith(Name name, const TMatch& match) {
    return name(match.dom) % u" - " % name(match.gos) % u' ' % NumberText(match.tur) % u" тур";
}

auto NamesOf(const League& league) {
    // The return type is spelled out because a lambda would otherwise return the name by value. It
    // holds a reference to the league and must not outlive it.
    return [&league](int k) -> const QString& { return TeamName(league, k); };
}

auto NamesOf(const CaptionNames& names) {
    return [&names](int k) -> const QString& {
        static const QString none;
        // A stored team number can be as large as 255, so one outside the table gives an empty
        // name.
        return k >= 1 && k <= MaxTeams ? names[static_cast<size_t>(k)] : none;
    };
}

}  // namespace

QString ResultCaption(const League& league, const TMatch& match) {
    return ResultCaptionWith(NamesOf(league), match);
}

// The score comes from the caller's texts, and the match's technical mark is not looked at.
QString ResultCaption(const League& league, const TMatch& match, const QString& goalsDom,
                      const QString& goalsGos) {
    return ResultCaptionWith(NamesOf(league), match, goalsDom, goalsGos);
}

QString FixtureCaption(const League& league, const TMatch& match) {
    return FixtureCaptionWith(NamesOf(league), match);
}

// Takes a snapshot: a team renamed afterwards keeps its old name in captions until this is called
// again. Copying a QString shares its text, so the copy is cheap.
CaptionNames NamesForCaptions(const League& league) {
    CaptionNames names;
    for (int k = 1; k <= MaxTeams; ++k) names[static_cast<size_t>(k)] = league.Teams[k].name;
    return names;
}

QString ResultCaption(const CaptionNames& names, const TMatch& match) {
    return ResultCaptionWith(NamesOf(names), match);
}

QString FixtureCaption(const CaptionNames& names, const TMatch& match) {
    return FixtureCaptionWith(NamesOf(names), match);
}

// --- Corrections -----------------------------------------------------------------

void CorrectTeam(League& league, int k, const TeamInput& input) {
    if (k < 1 || k > LastTeam(league)) return;
    TTeam& team = league.Teams[k];
    team.name = CutText(input.name);
    team.city = CutText(input.city);
    team.country = CutText(input.country);
    team.base_win = Low8(StrToInt(input.win));
    team.base_dr = Low8(StrToInt(input.dr));
    team.base_lost = Low8(StrToInt(input.lost));
    team.base_winball = Low16(StrToInt(input.winball));
    team.base_lostball = Low16(StrToInt(input.lostball));
}

// Rewrites day, score, mark and round of result k; the two teams stay. Only the range of k is
// checked, not whether the slot is in use.
void CorrectResult(League& league, int k, double date, const QString& goalsDom,
                   const QString& goalsGos, const QString& tur, TechMark tech) {
    if (k < 1 || k > MaxMatches) return;
    TMatch& match = league.Results[k];
    match.date = date;
    match.goals_dom = Low8(StrToInt(goalsDom));
    // Should the away goals not convert, a mark stays only beside the score
    // it counts as: the table file refuses any other.
    if (match.tech != TechMark::None && match.goals_dom != TechScore(match.tech).dom)
        match.tech = TechMark::None;
    match.goals_gos = Low8(StrToInt(goalsGos));
    const StoredScore counted = TechScore(tech);
    // The requested mark is kept only when both goals equal the score it counts as. If it counts
    // as 3:0 and the texts say 3 and 1, the result becomes an ordinary one.
    const bool marked = match.goals_dom == counted.dom && match.goals_gos == counted.gos;
    match.tech = marked ? tech : TechMark::None;
    // Converted last: if the round throws, the score and the mark already agree with each other.
    match.tur = Low8(StrToInt(tur));
}

// --- Changing and removing matches, moving a round -----------------------------

bool SlotInUse(const MatchSlots& matches, int k) {
    // The range is tested first, since k indexes the slots.
    return k >= 1 && k <= MaxMatches && InUse(matches[k]);
}

// Closes the gap by moving the following matches down one slot, so slot numbers after k change.
// With slots 1 to 5 in use, removing 2 moves 3, 4 and 5 to 2, 3 and 4 and frees 5. The shift ends
// at the first free slot; matches beyond it stay put. Returns false, changing nothing, when k is
// out of range or free.
bool RemoveMatch(MatchSlots& matches, int k) {
    if (!SlotInUse(matches, k)) return false;
    int last = k;
    while (last < MaxMatches && InUse(matches[last + 1])) ++last;
    for (int slot = k; slot < last; ++slot) matches[slot] = matches[slot + 1];
    // Freed as ClearResults frees a slot: dom 0 is what makes it free.
    matches[last] = TMatch{};
    return true;
}

QString RemoveQuestion(const QString& caption) {
    return QStringLiteral("Удалить матч %1?").arg(caption);
}

// Events are tied to results by slot number, so they are updated with the same k right after the
// match is removed. If no match was removed, the events are left alone.
bool RemoveResult(League& league, int k) {
    if (!RemoveMatch(league.Results, k)) return false;
    RemoveResultEvents(league.People, k);
    return true;
}

namespace {

// The three forms follow the Russian plural: 1 событие, 2 события, 5 событий.
QString EventsWord(int n) {
    return RussianPlural(n, QStringLiteral("событие"), QStringLiteral("события"),
                         QStringLiteral("событий"));
}

}  // namespace

// Mentions the events only when the result has some, so that the user knows they are removed along
// with the match.
QString RemoveResultQuestion(const League& league, int k, const QString& caption) {
    const int events = EventCountOfResult(league.People, k);
    if (events == 0) return RemoveQuestion(caption);
    return QStringLiteral("Удалить матч %1 и %2 %3 его протокола?")
        .arg(caption)
        .arg(events)
        .arg(EventsWord(events));
}

// An empty text means the change of teams drops no events and nothing needs to be asked.
QString ResultTeamsQuestion(const League& league, int k, int dom, int gos) {
    const int events = EventsOutsideSides(league, k, dom, gos);
    if (events == 0) return {};
    return QStringLiteral(
               "Из протокола матча будут удалены события игроков, которые в нём "
               "больше не играют: %1. Продолжить?")
        .arg(events);
}

QString CheckFixtureChange(const League& league, int k, const FixtureInput& input) {
    const int home = TeamPosition(input.home);
    const int away = TeamPosition(input.away);
    if (home == away || !TeamInUse(league, home) || !TeamInUse(league, away))
        return kMatchImpossible;
    // The fixture's own slot k is skipped; otherwise changing just its date or round would be
    // refused as a repeat of itself.
    for (int slot = 1; slot <= MaxMatches; ++slot) {
        const TMatch& m = league.Calendar[slot];
        if (slot != k && InUse(m) && m.dom == home && m.gos == away)
            return QStringLiteral("Данный матч уже внесён в календарь");
    }
    return {};
}

void ChangeFixture(League& league, int k, const FixtureInput& input) {
    if (!SlotInUse(league.Calendar, k)) return;
    // Converted before the first field is written, so a round that is not a number throws with the
    // fixture unchanged.
    const uint8_t tur = Low8(StrToInt(input.tur));
    TMatch& match = league.Calendar[k];
    match.date = input.date;
    match.tur = tur;
    match.dom = Low8(TeamPosition(input.home));
    match.gos = Low8(TeamPosition(input.away));
}

// Lists each round in use once, in ascending order: fixtures of rounds 5, 2 and 5 give 2, 5.
// RoundMoveOrderQuestion relies on this order. One flag per byte value covers every round a match
// can store.
std::vector<int> CalendarRounds(const League& league) {
    std::array<bool, 256> seen{};
    for (const TMatch& m : league.Calendar)
        if (InUse(m)) seen[m.tur] = true;
    std::vector<int> rounds;
    for (int r = 0; r < 256; ++r)
        if (seen[static_cast<size_t>(r)]) rounds.push_back(r);
    return rounds;
}

// The day of the round's earliest fixture, without the time: fixtures at 100.75 and 102.5 give
// 100. Returns 0 when the round has none.
double RoundDay(const League& league, int round) {
    std::optional<double> earliest;
    for (const TMatch& m : league.Calendar)
        if (InUse(m) && m.tur == round && (!earliest || m.date < *earliest)) earliest = m.date;
    return earliest ? std::floor(*earliest) : 0;
}

namespace {

// The day a fixture of the calendar takes when `round` moves to newDate.
double MovedDay(const TMatch& m, int round, double days, double newDate, bool shiftLater) {
    // All fixtures of the moved round land on one day, even if they were spread over several.
    // Later rounds shift by the same number of days and keep their gaps. With round 5 on days 100
    // and 102 moved to 107, days is 7: both go to 107, and a round 6 fixture on 110 goes to 117 if
    // shiftLater is set.
    if (m.tur == round) return std::floor(newDate);
    return m.tur > round && shiftLater ? std::floor(m.date) + days : std::floor(m.date);
}

}  // namespace

QString CheckRoundMove(const League& league, int round, double newDate, bool shiftLater) {
    const auto inRound = [round](const TMatch& m) { return InUse(m) && m.tur == round; };
    if (std::none_of(league.Calendar.begin(), league.Calendar.end(), inRound))
        return QStringLiteral("В календаре нет матчей %1 тура").arg(round);
    // A day before year 1 or after 9999 cannot be written into a file and read back.
    const double first = FirstFileDay();
    const double last = LastFileDay();
    // Counted from the round's earliest day, and negative when the round moves back.
    const double days = std::floor(newDate) - RoundDay(league, round);
    for (const TMatch& m : league.Calendar) {
        if (!InUse(m)) continue;
        // Uses the same calculation as MoveRound, so the days tested are the days that would be
        // written.
        const double day = MovedDay(m, round, days, newDate, shiftLater);
        if (day < first || day > last)
            return QStringLiteral(
                       "После переноса матчи %1 тура окажутся вне дат от 01.01.0001 до "
                       "31.12.9999\rВыберите другую дату")
                .arg(m.tur);
    }
    return {};
}

// Asks for confirmation when the new day falls before that of a lower-numbered round; the same day
// raises no question. Among several such rounds it names the one with the earliest day: moving
// round 5 to day 100 with round 3 on 105 and round 4 on 103 names round 4. Rounds after the moved
// one are not compared.
QString RoundMoveOrderQuestion(const League& league, int round, double newDate) {
    const double day = std::floor(newDate);
    int passed = -1;
    double passedDay = 0;
    for (const int earlier : CalendarRounds(league)) {
        // The rounds come in ascending order, so nothing further on can be a lower one.
        if (earlier >= round) break;
        const double earlierDay = RoundDay(league, earlier);
        if (earlierDay > day && (passed < 0 || earlierDay < passedDay)) {
            passed = earlier;
            passedDay = earlierDay;
        }
    }
    if (passed < 0) return {};
    return QStringLiteral("Тур %1 будет раньше тура %2 (%3). Перенести?")
        .arg(round)
        .arg(passed)
        .arg(DateToStr(passedDay));
}

// Returns the number of fixtures given a new day, or 0 with the calendar unchanged when
// CheckRoundMove refuses. The order question is left to the caller.
int MoveRound(League& league, int round, double newDate, bool shiftLater) {
    if (!CheckRoundMove(league, round, newDate, shiftLater).isEmpty()) return 0;
    // Taken before the loop, because RoundDay reads the very dates the loop rewrites.
    const double days = std::floor(newDate) - RoundDay(league, round);
    int moved = 0;
    for (TMatch& m : league.Calendar) {
        if (!InUse(m) || m.tur < round || (m.tur > round && !shiftLater)) continue;
        // The time of day is kept.
        m.date = MovedDay(m, round, days, newDate, shiftLater) + (m.date - std::floor(m.date));
        ++moved;
    }
    return moved;
}

}  // namespace tabloved
