// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The soak's model of what the window must show: the rules a league keeps,
// the standings worked out from scratch, and the checks run after every
// command (SoakChecks). The commands that drive the window are in
// SoakCommands.h.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/Convert.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "support/FileTestSupport.h"
#include "support/LeagueInvariants.h"
#include "support/ProgramTexts.h"
#include "support/TestLeagues.h"
#include "support/Window.h"
#include "ui/CaptionList.h"

// The message is built only when the check fails: the checks run at every step.
#define SOAK_EXPECT(condition, message)  \
    do {                                 \
        if (!(condition)) Fail(message); \
    } while (false)

namespace soak {

// Each prompt is item 0 of its lists. CheckInvariants expects it there, so that item k of a list
// stands for slot k of the league, with no shift between the two.
const QString kTeamPrompt = QStringLiteral("Название команды");
const QString kMatchPrompt = QStringLiteral("Выбирете матч");
const QString kCalendarPrompt = QStringLiteral("Список игр в календаре");
// Object names of the combo boxes that list the teams. Look and CheckInvariants go through them
// together; "Ed_team" is the one whose items are cut to the text limit before they are compared
// with the team names.
const char* const kTeamLists[] = {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"};
// Which of these groups are enabled tells the state of the program: GroupBox1 while teams are
// entered, GroupBox3 once results can be entered, GroupBox5 while fixtures can be entered.
// CheckInvariants reads the state from there.
const char* const kGroups[] = {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4",
                               "GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8"};

// The number a text converts to, as the program converts it; none when it fails.
inline std::optional<int32_t> ToInt(const QString& text) {
    // The program's own conversion is used, so the model accepts exactly what the program accepts.
    // Only a LeagueError becomes "none"; any other exception passes through.
    try {
        return tabloved::StrToInt(text);
    } catch (const tabloved::LeagueError&) {
        return std::nullopt;
    }
}

// Tells whether a text is made of the characters 0 to 9 alone. A sign, a space or a comma anywhere
// makes it false.
inline bool Digits(const QString& text) {
    // Without this an empty text would pass, as the loop would find nothing to object to.
    if (text.isEmpty()) return false;
    // Compared by character code, not by QChar::isDigit: the Arabic "١٢" and the full-width "５"
    // among the hostile numbers are digits to Unicode but must not count here.
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Digits only and within a signed 32-bit integer.
inline bool GoodNumber(const QString& text) {
    // Both halves are needed: "99999999999" is all digits but does not fit the integer, and a form
    // such as "-5" may convert but is not all digits.
    return Digits(text) && ToInt(text).has_value();
}

inline bool HasComma(const QString& text) {
    return text.contains(u',');
}

// Which parts of the league a failed command may legitimately have changed.
struct Leeway {
    // Slot numbers, counted from 1; 0 means that no slot is excused.
    int team = 0;    // a team correction that stopped at a number
    int result = 0;  // a result correction that stopped at a number
    bool filterDate = false;
    bool reportFile = false;
    bool files = false;  // table and calendar file names (saving on close)
};

// The first difference between two leagues outside the leeway, or an empty text.
inline QString LeagueDifferenceOutside(const tabloved::League& a, tabloved::League b,
                                       const Leeway& leeway) {
    // Each excused part of b is overwritten with a's, so it can no longer differ; b is taken by
    // value for that reason. With team = 3 the whole of slot 3 is excused, while a change in slot
    // 4 is still reported.
    if (leeway.team != 0) b.Teams[leeway.team] = a.Teams[leeway.team];
    if (leeway.result != 0) b.Results[leeway.result] = a.Results[leeway.result];
    if (leeway.filterDate) b.FilterDate = a.FilterDate;
    if (leeway.reportFile) b.ReportFile = a.ReportFile;
    if (leeway.files) {
        b.TableFile = a.TableFile;
        b.CalendarFile = a.CalendarFile;
        // This flag goes with the calendar file name, so it is excused together with it.
        b.CalendarFileHoldsMore = a.CalendarFileHoldsMore;
    }
    return LeagueDifference(a, b);
}

// The parts of a team that are entered and kept in its files: texts and base numbers.
inline bool SameEntries(const tabloved::TTeam& a, const tabloved::TTeam& b) {
    // Wins, points, place and the other computed fields are left out on purpose: they follow from
    // the results and the filter, not from what was typed. CheckTableFile compares teams with this
    // after reading a file back.
    return a.name == b.name && a.city == b.city && a.country == b.country &&
           a.base_win == b.base_win && a.base_dr == b.base_dr && a.base_lost == b.base_lost &&
           a.base_winball == b.base_winball && a.base_lostball == b.base_lostball;
}

// The points a team stands on: earned, less the points taken off.
inline int Standing(const tabloved::TTeam& t) {
    // Worked out in int because it can fall below zero: 2 points with 3 taken off stand at -1.
    // RowOf and Better rely on the sign.
    return int{t.points} - t.deducted;
}

// A team is better than another on points, then wins, then goal difference.
inline bool Better(const tabloved::TTeam& a, const tabloved::TTeam& b) {
    // Each criterion decides only when the ones before it are equal. Teams equal on all three are
    // not better than each other either way, so StandingsWrong accepts them in any order.
    if (Standing(a) != Standing(b)) return Standing(a) > Standing(b);
    if (a.win != b.win) return a.win > b.win;
    // The difference is signed: a team with goals 1:4 has -3 and ranks below one with 0:0.
    return int{a.winball} - int{a.lostball} > int{b.winball} - int{b.lostball};
}

// The computed statistics and places, worked out afresh from the base
// statistics and the results under the filter; an empty text when they hold.
inline QString StandingsWrong(const tabloved::League& league) {
    const int n = league.TeamCount;
    const tabloved::Regulations& rules = league.Rules;
    // Other criteria than wins and goal difference: only points are checked
    // here (the regulations' own cases are tst_ranking's).
    const bool defaultOrder = rules.criteria == tabloved::DefaultCriteria();
    // Running totals of one team, in int so that nothing wraps while adding. techLost is the share
    // of lost that came from walkovers; it is kept apart because those losses earn no points.
    struct Sum {
        int win = 0, dr = 0, lost = 0, scored = 0, conceded = 0, techLost = 0;
    };
    // One element more than there are teams, so that a slot number is the index directly; element
    // 0 stays unused.
    std::vector<Sum> sums(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const tabloved::TTeam& t = league.Teams[k];
        // Five values for six fields: techLost keeps its default of 0, so base losses all count as
        // losses played on the field.
        sums[static_cast<size_t>(k)] = {t.base_win, t.base_dr, t.base_lost, t.base_winball,
                                        t.base_lostball};
    }
    for (const tabloved::TMatch& m : league.Results) {
        // A home team of 0 marks a free slot.
        if (m.dom == 0) continue;
        // The date limit is exclusive and the round limit inclusive: a match dated exactly
        // FilterDate is left out, while with MaxTur 5 round 5 still counts. In any other mode no
        // match counts and the base numbers stand alone.
        const bool counts =
            league.FilterMode == tabloved::FilterBy::Date    ? m.date < league.FilterDate
            : league.FilterMode == tabloved::FilterBy::Round ? m.tur <= league.MaxTur
                                                             : false;
        if (!counts) continue;
        // Both team numbers are used as indexes, so a result in use must name teams from 1 to n;
        // CheckInvariants holds the league to that.
        Sum& home = sums[m.dom];
        Sum& away = sums[m.gos];
        // For a walkover the goals stored in the match are ignored; the mark alone decides.
        if (m.tech != tabloved::TechMark::None) {
            // A walkover: "+" wins 3:0, "-" loses 0:3 and earns nothing.
            const int goals = rules.techGoals ? 3 : 0;
            // Books the walkover for one side. Goals are added to one column per side: a winner
            // gets scored goals, a loser conceded ones, and both get 0 when the rules give no
            // goals for walkovers.
            const auto side = [goals](Sum& own, bool plus) {
                if (plus) {
                    ++own.win;
                    own.scored += goals;
                } else {
                    ++own.lost;
                    ++own.techLost;
                    own.conceded += goals;
                }
            };
            // Each side is asked separately whether it has the "+". A mark that is neither HomeWin
            // nor AwayWin therefore gives both teams a loss, each with its own 0:3 if walkover
            // goals are on.
            side(home, m.tech == tabloved::TechMark::HomeWin);
            side(away, m.tech == tabloved::TechMark::AwayWin);
            continue;
        }
        // An ordinary match: the stored score decides. A draw leaves both win and lost alone.
        if (m.goals_dom > m.goals_gos) {
            ++home.win;
            ++away.lost;
        } else if (m.goals_dom < m.goals_gos) {
            ++home.lost;
            ++away.win;
        } else {
            ++home.dr;
            ++away.dr;
        }
        // Each goal is entered twice, as scored by one team and conceded by the other.
        home.scored += m.goals_dom;
        home.conceded += m.goals_gos;
        away.scored += m.goals_gos;
        away.conceded += m.goals_dom;
    }
    // Deductions: by date, dated before the limit; by round, dated no later
    // than the last day of a shown result, or all when the rounds shown go
    // past every round with a result.
    std::vector<int> deducted(static_cast<size_t>(n) + 1);
    // Both start below any real value, so that the first result found replaces them.
    double lastDay = -1;
    int lastRound = -1;
    for (const tabloved::TMatch& m : league.Results) {
        if (m.dom == 0) continue;
        // lastRound looks at all results, shown or not, while lastDay looks only at rounds up to
        // MaxTur. With results in rounds 1 to 4 and MaxTur 2, lastRound is 4 and lastDay is the
        // last day of rounds 1 and 2.
        lastRound = std::max<int>(lastRound, m.tur);
        // The fraction of a date is its time of day; floor drops it. A deduction made later on the
        // day of the last shown match thus still counts.
        if (m.tur <= league.MaxTur) lastDay = std::max(lastDay, std::floor(m.date));
    }
    for (const tabloved::Deduction& d : league.Deductions) {
        // By date the exact moments are compared, by round whole days. With results up to round 4,
        // MaxTur 4 counts deductions up to the last match day, and MaxTur 5 counts all of them,
        // later ones included.
        const bool counts = league.FilterMode == tabloved::FilterBy::Date
                                ? d.date < league.FilterDate
                                : league.MaxTur > lastRound || std::floor(d.date) <= lastDay;
        // The range of the team number is tested before it is used as an index; a deduction for a
        // slot outside the league adds nothing.
        if (counts && d.team >= 1 && d.team <= n) deducted[d.team] += d.points;
    }
    // Deductions are compared first and on their own, because points do not contain them: a wrong
    // deduction would otherwise surface as a puzzling order of places.
    for (int k = 1; k <= n; ++k) {
        const tabloved::TTeam& t = league.Teams[k];
        if (t.deducted != deducted[static_cast<size_t>(k)])
            return QStringLiteral("team %1 has %2 points off, expected %3")
                .arg(k)
                .arg(t.deducted)
                .arg(deducted[static_cast<size_t>(k)]);
    }
    for (int k = 1; k <= n; ++k) {
        const tabloved::TTeam& t = league.Teams[k];
        const Sum& s = sums[static_cast<size_t>(k)];
        // The league keeps these counts in 8 bits and the goals and points in 16, so the expected
        // values must wrap in the same way: 260 wins show as 4. Base numbers can be large enough
        // for this to happen.
        const int win = s.win % 256, dr = s.dr % 256, lost = s.lost % 256;
        // Points come from the wrapped counts, with walkover losses taken out of lost. With 3, 1
        // and 1 points for a win, draw and loss, a team with 5 wins, 2 draws and 3 losses, one of
        // them a walkover, has 15 + 2 + 2 = 19 points from 10 games.
        const bool right = t.win == win && t.dr == dr && t.lost == lost &&
                           t.winball == s.scored % 65536 && t.lostball == s.conceded % 65536 &&
                           t.points == (rules.winPoints * win + rules.drawPoints * dr +
                                        rules.lossPoints * (lost - s.techLost % 256)) %
                                           65536 &&
                           t.games == (win + dr + lost) % 256;
        if (!right)
            return QStringLiteral("team %1 computed as %2, expected w%3 d%4 l%5 %6:%7")
                .arg(k)
                .arg(Describe(t))
                .arg(win)
                .arg(dr)
                .arg(lost)
                .arg(s.scored % 65536)
                .arg(s.conceded % 65536);
    }
    // All ordered pairs are tried, and those where i does not stand above j are skipped, so each
    // pair is judged once, from the higher place. Teams without a name are left out.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const tabloved::TTeam& ti = league.Teams[i];
            const tabloved::TTeam& tj = league.Teams[j];
            if (ti.name.isEmpty() || tj.name.isEmpty() || ti.place >= tj.place) continue;
            // An error needs the lower team to be strictly better; an exact tie passes in either
            // order.
            if (defaultOrder ? Better(tj, ti) : Standing(tj) > Standing(ti))
                return QStringLiteral("team %1 at place %2 is better than team %3 at place %4")
                    .arg(j)
                    .arg(tj.place)
                    .arg(i)
                    .arg(ti.place);
        }
    return {};
}

// The nine cells of a team's grid row, in the order of the header that CheckInvariants expects.
// ExpectRecalculated compares them as text, so each character matters.
inline QStringList RowOf(const tabloved::TTeam& t) {
    return {QString::number(t.place),
            t.name,
            QString::number(t.games),
            QString::number(t.win),
            QString::number(t.dr),
            QString::number(t.lost),
            QString::number(t.winball),
            QString::number(t.lostball),
            t.deducted == 0   ? QString::number(t.points)
            : Standing(t) < 0 ? QStringLiteral("−%1").arg(-Standing(t))
                              : QString::number(Standing(t))};
}

// A league with every slot in use, to read any calendar file back into.
inline tabloved::League FullLeague() {
    return TestLeague(
        {.name = {}, .teams = TeamsNamed(NumberedNames(tabloved::MaxTeams, QStringLiteral("%1")))});
}

// The window as the checks see it: list items and selections, grid, groups.
struct View {
    // One text per list, holding its name and items joined by "|"; for the combo boxes the current
    // index is in it too, so a selection that moves counts as a change.
    QStringList lists;
    QStringList grid;
    QStringList groups;
    QString maxT;

    // Compares all four fields. ExpectViewUnchanged uses it as a quick way out before it looks for
    // the part that differs.
    bool operator==(const View&) const = default;
};

// Ordinary and hostile input.
const QStringList kHostileNumbers = {
    "",      "0",     "00",          "05",          "255",         "256",  "300",
    "65535", "65536", "2147483647",  "2147483648",  "99999999999", "-1",   "-5",
    "+5",    " 5",    "5 ",          " ",           "1a",          "abc",  "1,5",
    "١٢",    "５",    "-2147483648", "-2147483649", "4294967296",  "0x10", "1e3",
    "Ⅻ",     "--1",
};
// Among others these hold texts of exactly 50 and 51 characters, on both sides of the length
// limit, commas, control characters, no-break spaces, the separator " - " inside a name, and
// letters that take two QChars each.
const QStringList kHostileTexts = {
    "",
    " ",
    "  пробелы  ",
    "a,b",
    ",",
    "Ёлки-Палки",
    "Ünïcødé",
    "日本語",
    "€№§«»",
    "<b>&amp;\"x\"</b> <script>",
    "~тильда",
    "!воскл",
    ">больше",
    "x - y",
    QString(60, u'Я'),
    QString(50, u'W'),
    QString(51, u'z'),
    "tab\tinside",
    "line\nbreak\r",
    "☺ smile",
    "Ελλάδα",
    "Мюнхен 1860",
    "end,",
    "\u00a0nbsp\u00a0",
    "𝔘𝔫𝔦",
};
// A short list on purpose of use: names picked from it soon repeat, so leagues with two teams of
// the same name do come up.
const QStringList kTeamNames = {"Спартак", "Зенит",   "ЦСКА",  "Локомотив", "Динамо",
                                "Ротор",   "Arsenal", "Ajax",  "Кайрат",    "Шахтёр",
                                "Торпедо", "Рубин",   "Волга", "Балтика",   "Sporting"};

// The window under test, the random source, what the last command should
// have left, and the checks of the league, the window and the saved files.
class SoakChecks {
public:
    // The window does not exist yet: Start must run before anything that uses W, L or Get. All
    // choices come from random_, so the same seed repeats the same choices, given the same
    // standard library, as the distribution is left to each library.
    SoakChecks(quint32 seed, const QString& folder) : seed_(seed), random_(seed), folder_(folder) {}

protected:
    // --- Random choices ---------------------------------------------------------

    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Below(100) gives 0 to 99, so 0 percent is never true and 100 percent always. Each call uses
    // up a random draw, so adding or moving one changes the whole run that a seed stands for.
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty: Below(0) gives 0, which would index past the end. The result is
    // a reference into the list, so with a temporary list it must be copied within the same
    // expression, as SaveName does.
    template <typename T>
    const T& Pick(const QList<T>& list) {
        return list[Below(static_cast<int>(list.size()))];
    }

    // From 0 up to below - 1.
    QString SmallNumber(int below) { return QString::number(Below(below)); }
    QString Number(int below, int hostilePercent) {
        return Chance(hostilePercent) ? Pick(kHostileNumbers) : SmallNumber(below);
    }
    QString RandomText() {
        // Each character here is a single QChar, so picking them one at a time cannot split a
        // surrogate pair.
        static const QString alphabet = QStringLiteral("abcXYZ абвЖЮЯ 0123 .-'\"&<>!~ Ёё№€ 日ß☺,");
        QString text;
        // One text in ten has 40 to 64 characters and so may fall on either side of the
        // 50-character limit; the rest have 0 to 11, which makes empty texts a normal case.
        const int length = Chance(10) ? 40 + Below(25) : Below(12);
        for (int i = 0; i < length; ++i) text += alphabet[Below(static_cast<int>(alphabet.size()))];
        return text;
    }
    QString TeamName() {
        // One roll divides the cases: 60% a known name, half of those with a number from 0 to 99
        // added, 20% a hostile text and 20% random characters.
        const int roll = Below(100);
        if (roll < 60) return Pick(kTeamNames) + (Chance(50) ? QString::number(Below(100)) : "");
        if (roll < 80) return Pick(kHostileTexts);
        return RandomText();
    }
    QString PlainText() {
        // The second chance applies to the remaining 30%, so hostile and random texts get 15%
        // each.
        return Chance(70) ? Pick(kTeamNames) : Chance(50) ? Pick(kHostileTexts) : RandomText();
    }
    QDateTime RandomDateTime() {
        if (Chance(3)) {
            // The first and last are the default limits of a QDateTimeEdit; those between lie
            // around the end of 1899, with and without a time of day.
            const QList<QDateTime> extremes = {
                QDateTime(QDate(1752, 9, 14), QTime(0, 0)),
                QDateTime(QDate(1899, 12, 29), QTime(12, 0)),
                QDateTime(QDate(1899, 12, 30), QTime(6, 0)),
                QDateTime(QDate(1899, 12, 31), QTime(0, 0)),
                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
            };
            return Pick(extremes);
        }
        // 120 days from 1 January to 29 April 2024: a narrow span, so that dates often coincide
        // and a date filter cuts between matches. The time goes down to the millisecond, as a day
        // has 86400000 of them.
        return QDateTime(QDate(2024, 1, 1).addDays(Below(120)),
                         QTime::fromMSecsSinceStartOfDay(Below(86400000)));
    }

    // --- The window -----------------------------------------------------------------

    Window& W() { return *window_; }
    // The live league, not a copy: it changes as commands run. Before takes the copy to compare
    // with.
    const tabloved::League& L() { return window_->form.league(); }

    // Controls looked up once per window: the checks read them at every step.
    template <typename T = QWidget>
    T* Get(const char* name) {
        // A reference to the stored pointer: a new name is inserted as null and the line below
        // fills it in place. The key is the text of the name, so equal names at different
        // addresses share one entry.
        QWidget*& widget = widgets_[QByteArray(name)];
        if (!widget) widget = W().get<QWidget>(name);
        // An unchecked cast: T must be the widget's real class or a base of it, as nothing here
        // would notice a mistake.
        return static_cast<T*>(widget);
    }
    QComboBox* Combo(const char* name) { return Get<QComboBox>(name); }
    CaptionList* CalendarList() { return Get<CaptionList>("ListBox1"); }
    QStringList Items(const char* name) {
        QStringList texts;
        const QComboBox* box = Combo(name);
        for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
        return texts;
    }
    QStringList CalendarItems() {
        QStringList texts;
        const CaptionList* list = CalendarList();
        for (int i = 0; i < list->count(); ++i) texts.append(list->text(i));
        return texts;
    }
    QStringList Row(int row) {
        const QTableWidget* grid = Get<QTableWidget>("tab");
        QStringList cells;
        // A cell without an item gives an empty text, so a row that was not filled compares as
        // different instead of crashing the check.
        for (int column = 0; column < 9; ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        return cells;
    }

    // A program start: a fresh window, nothing carried over but the files.
    void Start() {
        // The new window is built before the old one is destroyed by the assignment.
        window_ = std::make_unique<Window>();
        // The cached pointers lead into the window just destroyed and must go with it. The stale
        // marks go too, since they describe lists that no longer exist. The remembered files stay.
        widgets_.clear();
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
    }

    // Types a text as the user does: an edit with a validator takes what it
    // accepts character by character.
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Get<QLineEdit>(name);
        // setText does not consult the validator, so it would put in texts that a user could not
        // type; it is used only where there is no validator.
        if (!edit->validator()) {
            edit->setText(text);
            return;
        }
        edit->clear();
        // insert drops a piece the validator finds invalid and goes on with the next. With a
        // validator for digits, "1a5" leaves "15" in the edit.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane takes two QChars and is inserted as one piece,
            // as half of it would not be a valid character.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            edit->insert(text.mid(i, length));
            i += length - 1;
        }
    }
    QString Text(const char* name) { return Get<QLineEdit>(name)->text(); }
    bool Enabled(const char* name) { return Get<QWidget>(name)->isEnabled(); }
    int Current(const char* combo) { return Combo(combo)->currentIndex(); }
    int Count(const char* combo) { return Combo(combo)->count(); }

    void Click(const char* button) { W().click(button); }
    void Trigger(const char* action) { W().trigger(action); }
    void ClickFixture(int row) {
        CaptionList* list = CalendarList();
        // The row must be scrolled into view first: the click goes to viewport coordinates, and a
        // row out of sight has its rectangle outside the viewport. Row 0 is the prompt, so fixture
        // k is row k.
        list->scrollTo(list->rowIndex(row));
        const QRect rect = list->visualRect(list->rowIndex(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Sets a date picker as the user would; the filter's picker runs its handler.
    void PickDate(const char* name, const QDateTime& value) {
        Get<QDateTimeEdit>(name)->setDateTime(value);
    }
    // Reads the value back from the picker, after any adjustment by the picker, and converts it as
    // the program does.
    double DateOf(const char* name) {
        return tabloved::ToDateValue(Get<QDateTimeEdit>(name)->dateTime());
    }

    // Takes the snapshot that Before stores and the Expect functions compare with. It reads the
    // widgets, not the league, so it also notices lists that fell out of step with it.
    View Look() {
        View view;
        for (const char* name : kTeamLists)
            view.lists.append(QStringLiteral("%1 @%2 [%3]")
                                  .arg(QLatin1String(name))
                                  .arg(Current(name))
                                  .arg(Items(name).join(u'|')));
        view.lists.append(QStringLiteral("box_match @%1 [%2]")
                              .arg(Current("box_match"))
                              .arg(Items("box_match").join(u'|')));
        view.lists.append(QStringLiteral("ListBox1 [%1]").arg(CalendarItems().join(u'|')));
        const QTableWidget* grid = Get<QTableWidget>("tab");
        for (int r = 0; r < grid->rowCount(); ++r) view.grid.append(Row(r).join(u'|'));
        for (const char* name : kGroups)
            view.groups.append(
                QStringLiteral("%1 %2").arg(QLatin1String(name), Enabled(name) ? "on" : "off"));
        view.maxT = Text("MaxT");
        return view;
    }

    // --- Checking -------------------------------------------------------------------

    void Fail(const QString& what) {
        // The first failure is kept: later ones are often only its consequences. Recording it does
        // not stop the caller, so code after a failed check must still cope with a bad state.
        if (!failure_.isEmpty()) return;
        // The seed and step lead back to the same spot. The message and the log go in through one
        // arg call, so that a "%1" typed as part of a command is not taken for a place to fill.
        failure_ = QStringLiteral("seed %1, step %2: %3\nlast commands:\n  %4")
                       .arg(seed_)
                       .arg(step_)
                       .arg(what, log_.join(QStringLiteral("\n  ")));
    }
    void Note(const QString& command) {
        log_.append(QStringLiteral("%1: %2").arg(step_).arg(command));
        // Only the last 40 commands are kept, which bounds the failure message however long the
        // run is.
        if (log_.size() > 40) log_.removeFirst();
        // Counted under the text up to the first space, so a command with different arguments adds
        // to one count.
        ++counts_[command.section(u' ', 0, 0)];
    }

    // All messages but the questions, which are told by their buttons. Pure information is
    // included, so Quiet is false after it as well.
    QStringList Warnings() {
        QStringList texts;
        for (const auto& m : W().platform.messages)
            if (m.buttons != Platform::Buttons::YesNo &&
                m.buttons != Platform::Buttons::YesNoCancel)
                texts.append(m.text);
        return texts;
    }
    bool Quiet() { return Warnings().isEmpty() && W().platform.errors.isEmpty(); }

    // Before a command: the state it must leave alone when it fails.
    void Before() {
        // What the last command left behind is cleared first: a leftover answer or file name would
        // be used up by the next question. Answer and FileName must therefore be called after
        // Before.
        okTexts_.clear();
        W().platform.clear();
        W().platform.answers.clear();
        W().platform.fileNames.clear();
        // Copied in full, as L() refers to the league that the command is about to change.
        league_ = L();
        view_ = Look();
    }
    // Answers are used in the order they are queued. One too few shows up as an unscripted
    // question, one too many as an answer not asked for; CheckInvariants reports both.
    void Answer(bool yes) { W().platform.answers.enqueue(yes); }
    void FileName(const QString& name) { W().platform.fileNames.enqueue(name); }

    void ExpectLeagueUnchanged(const Leeway& leeway = {}) {
        const QString difference = LeagueDifferenceOutside(league_, L(), leeway);
        SOAK_EXPECT(difference.isEmpty(), "the league changed: " + difference);
    }
    void ExpectViewUnchanged() {
        const View now = Look();
        if (now == view_) return;
        // Each part is compared on its own, so that the message names the one that differs. value
        // gives an empty text for a missing entry, where at would abort.
        for (qsizetype i = 0; i < now.lists.size(); ++i)
            SOAK_EXPECT(now.lists.value(i) == view_.lists.value(i),
                        "a list changed: " + view_.lists.value(i) + " -> " + now.lists.value(i));
        SOAK_EXPECT(now.grid == view_.grid, "the grid changed:\n" + view_.grid.join(u'\n') +
                                                "\n->\n" + now.grid.join(u'\n'));
        SOAK_EXPECT(now.groups == view_.groups, "the groups changed: " + view_.groups.join(u' ') +
                                                    " -> " + now.groups.join(u' '));
        SOAK_EXPECT(now.maxT == view_.maxT, "MaxT changed");
    }
    void ExpectUnchanged(const Leeway& leeway = {}) {
        ExpectLeagueUnchanged(leeway);
        ExpectViewUnchanged();
    }
    void ExpectGridUnchanged() {
        SOAK_EXPECT(Look().grid == view_.grid, "the grid changed without a recalculation");
    }
    // After a command that recomputes the standings.
    void ExpectRecalculated() {
        // Two steps: the league is held against the model, then the grid against the league. A
        // wrong number is thus told apart from a right one shown wrongly.
        const QString wrong = StandingsWrong(L());
        SOAK_EXPECT(wrong.isEmpty(), "standings: " + wrong);
        for (int k = 1; k <= L().TeamCount; ++k) {
            const tabloved::TTeam& t = L().Teams[k];
            if (!tabloved::InUse(t)) continue;
            // Row 0 is the header, so the team at place p is in row p.
            SOAK_EXPECT(Row(t.place) == RowOf(t),
                        QStringLiteral("grid row %1 shows %2, team %3 is %4")
                            .arg(t.place)
                            .arg(Row(t.place).join(u'|'), QString::number(k), RowOf(t).join(u'|')));
        }
    }
    // Each pair says whether it was a save dialog and which entry was selected. The order counts
    // as well: the right dialogs in the wrong order fail, even when both numbers in the message
    // agree.
    void ExpectDialogs(const QList<std::pair<bool, int>>& expected) {
        QList<std::pair<bool, int>> shown;
        for (const auto& d : W().platform.dialogs) shown.append({d.save, d.selected});
        SOAK_EXPECT(shown == expected, QStringLiteral("dialogs shown: %1, expected %2")
                                           .arg(shown.size())
                                           .arg(expected.size()));
    }
    void ExpectQuestions(int count) {
        int asked = 0;
        for (const auto& m : W().platform.messages)
            if (m.buttons == Platform::Buttons::YesNo ||
                m.buttons == Platform::Buttons::YesNoCancel)
                ++asked;
        SOAK_EXPECT(asked == count,
                    QStringLiteral("%1 questions asked, expected %2").arg(asked).arg(count));
    }

    // The rules that hold after every command.
    void CheckInvariants() {
        const tabloved::League& l = L();
        // The state is read from the window and then held against the league. Besides these two
        // there is a third state, with both off: no league yet.
        const bool building = Enabled("GroupBox1");
        const bool complete = Enabled("GroupBox3");
        SOAK_EXPECT(l.TeamCount <= tabloved::MaxTeams,
                    QStringLiteral("TeamCount %1").arg(l.TeamCount));
        // The league is indexed by its counts and team numbers further on, so the checks stop here
        // when these may be out of range.
        if (!failure_.isEmpty()) return;
        // The rules every league keeps (a league being built has free slots).
        const QString broken = invariants::PlayersBroken(l);
        SOAK_EXPECT(broken.isEmpty(), "the league breaks a rule: " + broken);
        SOAK_EXPECT(!(building && complete), "team entry and result entry both on");
        for (const char* group : {"GroupBox4", "GroupBox6", "GroupBox7"})
            SOAK_EXPECT(Enabled(group) == complete,
                        QString("%1 differs from GroupBox3").arg(group));
        SOAK_EXPECT(!Enabled("GroupBox5") || complete, "fixture entry on without a league");
        SOAK_EXPECT(Enabled("BitBtn6") == (l.FilterMode == tabloved::FilterBy::Round) &&
                        Enabled("BitBtn11") == (l.FilterMode == tabloved::FilterBy::Round),
                    "step buttons do not follow the filter mode");
        SOAK_EXPECT(Get<QRadioButton>("RadioButton1")->isChecked() ==
                        (l.FilterMode == tabloved::FilterBy::Date),
                    "radio buttons do not follow the filter mode");

        // Teams: slots 1 ... n in use, the rest empty; places exactly 1 ... n.
        int inUse = 0;
        // While teams are being entered, TeamCount is the size aimed at and TeamsAdded the number
        // present, which must still be smaller.
        if (building) {
            SOAK_EXPECT(l.TeamsAdded < l.TeamCount, "team entry on in a complete league");
            inUse = l.TeamsAdded;
        } else if (complete) {
            inUse = l.TeamCount;
        } else {
            SOAK_EXPECT(l.LigaName.isEmpty() && l.TeamCount == 2, "no league, yet a league state");
        }
        // Index 0 is spare, so that a place is the index directly. n teams with n different
        // places, none above n, fill the places without a gap.
        std::vector<bool> placeSeen(static_cast<size_t>(inUse) + 1, false);
        for (int k = 1; k <= tabloved::MaxTeams; ++k) {
            const tabloved::TTeam& t = l.Teams[k];
            if (k <= inUse) {
                SOAK_EXPECT(
                    tabloved::InUse(t) && t.place <= inUse && !placeSeen[t.place],
                    QStringLiteral("Teams[%1] has place %2 of %3").arg(k).arg(t.place).arg(inUse));
                // The test is repeated because a failed SOAK_EXPECT goes on to the next statement,
                // and a place above inUse would write past the end.
                if (tabloved::InUse(t) && t.place <= inUse) placeSeen[t.place] = true;
                SOAK_EXPECT(t.name.size() <= tabloved::MaxTextLength &&
                                t.city.size() <= tabloved::MaxTextLength &&
                                t.country.size() <= tabloved::MaxTextLength,
                            QStringLiteral("Teams[%1] holds a text over 50 characters").arg(k));
            } else {
                SOAK_EXPECT(t == tabloved::TTeam{},
                            QStringLiteral("Teams[%1] is not empty: %2").arg(k).arg(Describe(t)));
            }
        }

        // Matches: from slot 1 without gaps, naming two different teams in use.
        const auto checkMatches = [&](const tabloved::MatchSlots& matches, const char* what,
                                      bool strict) {
            // Set at the first free slot; any slot in use after that is a gap in the list.
            bool freeSeen = false;
            for (int k = 1; k <= tabloved::MaxMatches; ++k) {
                const tabloved::TMatch& m = matches[k];
                if (m.dom == 0) {
                    freeSeen = true;
                    continue;
                }
                SOAK_EXPECT(!freeSeen,
                            QStringLiteral("%1[%2] in use after a free slot").arg(what).arg(k));
                // Strict holds the teams to those in use. Otherwise any slot number up to MaxTeams
                // will do, since the fixtures may name teams of a larger league than the present
                // one.
                const int limit = strict ? inUse : tabloved::MaxTeams;
                SOAK_EXPECT(m.dom <= limit && m.gos >= 1 && m.gos <= limit && m.dom != m.gos,
                            QStringLiteral("%1[%2] is %3").arg(what).arg(k).arg(Describe(m)));
            }
        };
        checkMatches(l.Results, "Results", true);
        // Fixtures of a replaced league stay until a new or opened calendar;
        // the fixture entry is off meanwhile.
        checkMatches(l.Calendar, "Calendar", Enabled("GroupBox5"));
        // Below, the team numbers of the matches are used as indexes, so they must have passed the
        // checks above.
        if (!failure_.isEmpty()) return;

        // The lists mirror the slots item by item.
        for (const char* name : kTeamLists) {
            const QStringList items = Items(name);
            SOAK_EXPECT(items.size() == inUse + 1, QStringLiteral("%1 holds %2 items for %3 teams")
                                                       .arg(name)
                                                       .arg(items.size())
                                                       .arg(inUse));
            SOAK_EXPECT(items.value(0) == kTeamPrompt, QString("%1 lost its prompt").arg(name));
            const bool editor = qstrcmp(name, "Ed_team") == 0;
            // Both limits are needed: a wrong number of items has been reported but has not ended
            // the check.
            for (int k = 1; k < items.size() && k <= inUse; ++k) {
                // A team whose name was changed without the lists following is passed over until
                // they are rebuilt.
                if (staleListTeams_.count(k)) continue;
                // The team editor shows a renamed team as typed, uncut.
                const QString shown = editor ? items[k].left(tabloved::MaxTextLength) : items[k];
                SOAK_EXPECT(shown == l.Teams[k].name, QStringLiteral("%1 item %2 '%3', team '%4'")
                                                          .arg(name)
                                                          .arg(k)
                                                          .arg(items[k], l.Teams[k].name));
            }
        }
        const int results = tabloved::UsedSlots(l.Results);
        const QStringList captions = Items("box_match");
        SOAK_EXPECT(captions.size() == results + 1,
                    QStringLiteral("box_match holds %1 items for %2 results")
                        .arg(captions.size())
                        .arg(results));
        SOAK_EXPECT(captions.value(0) == kMatchPrompt, "box_match lost its prompt");
        for (int k = 1; k < captions.size() && k <= results; ++k) {
            const tabloved::TMatch& m = l.Results[k];
            // A caption holds both team names, so it can be out of date through its own slot or
            // through either team.
            if (staleCaptionSlots_.count(k) || staleCaptionTeams_.count(m.dom) ||
                staleCaptionTeams_.count(m.gos))
                continue;
            const QString names = l.Teams[m.dom].name + " - " + l.Teams[m.gos].name + " ";
            // The known names are cut off before splitting, because a name may itself contain " -
            // ", like the "x - y" among the hostile texts. The cut means something only if the
            // caption begins with those names, which is tested below.
            const QStringList goals = captions[k].mid(names.size()).split(QStringLiteral(" - "));
            // A walkover shows its mark where the score would be.
            const bool right =
                m.tech != tabloved::TechMark::None
                    ? captions[k] == names + tabloved::TechMarkText(m.tech)
                    : captions[k].startsWith(names) && goals.size() == 2 && GoodNumber(goals[0]) &&
                          GoodNumber(goals[1]) &&
                          tabloved::Low8(tabloved::StrToInt(goals[0])) == m.goals_dom &&
                          tabloved::Low8(tabloved::StrToInt(goals[1])) == m.goals_gos;
            // The caption may show goals as typed, while the match keeps their low 8 bits: "300"
            // is right for a stored 44. GoodNumber comes before StrToInt in the condition, so the
            // conversion does not throw.
            SOAK_EXPECT(right, QStringLiteral("box_match item %1 '%2' for %3")
                                   .arg(k)
                                   .arg(captions[k], Describe(m)));
        }
        const QStringList fixtures = CalendarItems();
        SOAK_EXPECT(fixtures.value(0) == kCalendarPrompt, "ListBox1 lost its prompt");
        if (Enabled("GroupBox5")) {
            const int used = tabloved::UsedSlots(l.Calendar);
            SOAK_EXPECT(fixtures.size() == used + 1,
                        QStringLiteral("ListBox1 holds %1 items for %2 fixtures")
                            .arg(fixtures.size())
                            .arg(used));
            // The space before the number belongs to the pattern: without it, a caption ending in
            // "12 тур" would also pass for round 2.
            for (int k = 1; k < fixtures.size() && k <= used; ++k)
                SOAK_EXPECT(fixtures[k].endsWith(QStringLiteral(" %1 тур").arg(l.Calendar[k].tur)),
                            QStringLiteral("ListBox1 item %1 '%2' for %3")
                                .arg(k)
                                .arg(fixtures[k], Describe(l.Calendar[k])));
        } else {
            // While fixture entry is off, the league may still hold fixtures, but the list must
            // show the prompt alone.
            SOAK_EXPECT(fixtures.size() == 1, "fixtures listed while the fixture entry is off");
        }

        // The grid: a header and one row per team.
        SOAK_EXPECT(Get<QTableWidget>("tab")->rowCount() == l.TeamCount + 1,
                    QStringLiteral("grid has %1 rows for %2 teams")
                        .arg(Get<QTableWidget>("tab")->rowCount())
                        .arg(l.TeamCount));
        SOAK_EXPECT(
            Row(0) == (QStringList{"М", "Команды", "И", "В", "Н", "П", "М.З.", "М.П.", "О"}),
            "grid header");

        // Every question was scripted, every message has its buttons.
        SOAK_EXPECT(W().platform.unscripted.isEmpty(),
                    "unscripted: " + W().platform.unscripted.join(QStringLiteral(" / ")));
        for (const auto& m : W().platform.messages) {
            // The kind of a message is told from its wording, so a new or reworded question must
            // be added here, or it will be expected to have the buttons of a warning.
            const bool question =
                m.text.endsWith(QStringLiteral("Продолжить?")) ||
                m.text.endsWith(QStringLiteral("Заменить его?")) ||
                m.text.endsWith(QStringLiteral("Перенести?")) ||
                (m.text.startsWith(QStringLiteral("Удалить матч ")) && m.text.endsWith(u'?')) ||
                // The players' questions: a name not in the squad, rows already in it.
                ((m.text.startsWith(QStringLiteral("Добавить ")) ||
                  m.text.startsWith(QStringLiteral("В составе ")) ||
                  m.text.contains(QStringLiteral("Импортировать остальных"))) &&
                 m.text.endsWith(u'?'));
            const bool exit = m.text == QStringLiteral("Выйти без сохранениния?") ||
                              m.text.startsWith(QStringLiteral("Сохранить изменения в «"));
            const bool report =
                m.text == texts::kNoLeague || m.information || okTexts_.contains(m.text);
            // The order matters: exit questions offer a cancel as well, other questions yes and
            // no, reports an OK. Whatever fits none of these is taken for a warning with the
            // single Yes button.
            const Platform::Buttons buttons = exit       ? Platform::Buttons::YesNoCancel
                                              : question ? Platform::Buttons::YesNo
                                              : report   ? Platform::Buttons::Ok
                                                         : Platform::Buttons::Yes;
            SOAK_EXPECT(m.buttons == buttons, "wrong buttons for " + m.text);
        }
        for (const QString& error : W().platform.errors)
            SOAK_EXPECT(!error.isEmpty(), "an empty error box");
        // Something left in a queue means the program asked less than the command expected.
        SOAK_EXPECT(W().platform.answers.isEmpty() && W().platform.choices.isEmpty(),
                    "a scripted answer was not asked for");
        SOAK_EXPECT(W().platform.fileNames.isEmpty(), "a scripted file name was not asked for");
    }

    // A saved table reads back to the same league.
    void CheckTableFile(const QString& path, const tabloved::League& saved) {
        tabloved::League read;
        try {
            tabloved::LoadTable(read, path);
        } catch (const tabloved::LeagueError& error) {
            return Fail("saved table " + path + " does not read back: " + error.message());
        }
        // A league saved while it was being built has fewer teams than TeamCount. Those in use
        // fill the slots from 1 without gaps, so saved and read teams can be compared slot by
        // slot.
        int teams = 0;
        for (int k = 1; k <= saved.TeamCount; ++k)
            if (tabloved::InUse(saved.Teams[k])) ++teams;
        SOAK_EXPECT(read.TeamCount == teams,
                    QStringLiteral("%1 teams read back of %2").arg(read.TeamCount).arg(teams));
        SOAK_EXPECT(read.LigaName == saved.LigaName, "league name read back: " + read.LigaName);
        for (int k = 1; k <= teams; ++k) {
            const tabloved::TTeam& a = saved.Teams[k];
            const tabloved::TTeam& b = read.Teams[k];
            SOAK_EXPECT(SameEntries(a, b), QStringLiteral("team %1 read back as %2, saved %3")
                                               .arg(k)
                                               .arg(Describe(b), Describe(a)));
        }
        CheckMatchesRead(saved.Results, read.Results, "result");
        SOAK_EXPECT(read.People == saved.People, "the players read back differ from those saved");
    }
    void CheckCalendarFile(const QString& path, const tabloved::League& saved) {
        // A calendar names teams by number, so the league it is read into must already have them
        // all.
        tabloved::League read = FullLeague();
        try {
            tabloved::LoadCalendar(read, path);
        } catch (const tabloved::LeagueError& error) {
            return Fail("saved calendar " + path + " does not read back: " + error.message());
        }
        CheckMatchesRead(saved.Calendar, read.Calendar, "fixture");
    }
    // Files keep a date whole, its time of day to the millisecond in a
    // "#time" line (a date moved by days may differ from the one read back
    // in its last bits).
    void CheckMatchesRead(const tabloved::MatchSlots& saved, const tabloved::MatchSlots& read,
                          const char* what) {
        // All slots are compared, not just those in use in the saved list: a match too many in the
        // file is then found as well, as one side is free and the other is not.
        for (int k = 1; k <= tabloved::MaxMatches; ++k) {
            const tabloved::TMatch& a = saved[k];
            const tabloved::TMatch& b = read[k];
            if (a.dom == 0 && b.dom == 0) continue;
            // The dates may differ by less than half a millisecond, about 5.8e-9 of a day: enough
            // for rounding in the last bits, too little to hide a wrong millisecond.
            SOAK_EXPECT(a.dom == b.dom && a.gos == b.gos && a.goals_dom == b.goals_dom &&
                            a.goals_gos == b.goals_gos && a.tur == b.tur &&
                            std::fabs(a.date - b.date) < 0.5 / 86400000,
                        QStringLiteral("%1 %2 read back as %3, saved %4")
                            .arg(what)
                            .arg(k)
                            .arg(Describe(b), Describe(a)));
        }
    }

    // --- File names -------------------------------------------------------------------

    // A name for a save dialog: cancelled, new, existing, or one that cannot be written.
    QString SaveName(const QString& extension, QStringList& saved) {
        // The limits add up: 12% cancelled, 10% not writable, 15% an existing file, the rest new
        // names. While nothing has been saved, the share for existing files goes to the new names.
        const int roll = Below(100);
        if (roll < 12) return {};
        if (roll < 22)
            return Pick(QStringList{folder_ + "/plain.txt/inside", folder_ + "/missing/x",
                                    folder_ + "/folder" + extension});
        if (roll < 37 && !saved.isEmpty()) return Pick(saved);
        // Four stems with eight numbers make 32 names, so even a "new" name often meets a file
        // written earlier.
        const QString stem =
            Pick(QStringList{"файл", "file", "с пробелом", "a,b"}) + QString::number(Below(8));
        // 40% get the extension, a fifth of the others (12%) get it in capitals and 48% get none.
        // WithExtension gives the path to expect for each of them.
        return folder_ + "/" + stem +
               (Chance(40)   ? extension
                : Chance(20) ? extension.toUpper()
                             : "");
    }
    QString OpenName(const QStringList& mine, const QStringList& others) {
        const int roll = Below(100);
        if (roll < 12) return {};
        // Picks a file of the right kind first, then one of the other kind, then a troublesome
        // one. With no file of its own kind yet, a roll of 12 to 59 falls through to the other
        // kind.
        if (roll < 60 && !mine.isEmpty()) return Pick(mine);
        if (roll < 70 && !others.isEmpty()) return Pick(others);
        return Pick(QStringList{folder_ + "/garbage.ftb", folder_ + "/empty.fkl",
                                folder_ + "/nothing.ftb", folder_ + "/folder.ftb",
                                folder_ + "/plain.txt"});
    }
    static QString WithExtension(const QString& path, const QString& extension) {
        // Case does not count: with ".ftb", "file3.FTB" stays as it is and "file3" becomes
        // "file3.ftb".
        return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
    }
    // A file written as a table is no calendar any more, and the other way round.
    void Remember(bool table, const QString& path) {
        (table ? calendars_ : tables_).removeAll(path);
        // Together with the removal above, this keeps each path in one of the two lists and there
        // only once, so saving over a file does not make it likelier to be picked.
        QStringList& list = table ? tables_ : calendars_;
        if (!list.contains(path)) list.append(path);
    }

    // The seed is kept for the failure message; random_ moves on with each draw and could not give
    // it back.
    quint32 seed_;
    std::mt19937 random_;
    QString folder_;
    std::unique_ptr<Window> window_;
    // Pointers found by Get, owned by the window; valid until Start replaces it.
    QHash<QByteArray, QWidget*> widgets_;
    int step_ = 0;
    // Empty as long as all checks have held; afterwards the first failure.
    QString failure_;
    QStringList log_;
    std::map<QString, int> counts_;
    int maxResults_ = 0, maxFixtures_ = 0, maxTeams_ = 0;
    size_t maxPlayers_ = 0, maxEvents_ = 0, maxBans_ = 0;
    int burst_ = 0;
    bool burstFixtures_ = false;
    // The league and the window as Before found them, the reference for the Expect functions that
    // demand no change.
    tabloved::League league_;
    View view_;
    // Messages the last command shows in a box of their own (its «OK»).
    QStringList okTexts_;
    // Paths of the files written so far, by the kind last written to each; Remember keeps them
    // apart.
    QStringList tables_, calendars_;
    // Names that a correction stopped at a number stored without the lists
    // catching up, until the next rebuild.
    std::set<int> staleListTeams_, staleCaptionTeams_, staleCaptionSlots_;
};

}  // namespace soak
