// A seeded random walk through the main window: long sequences of commands
// with ordinary and hostile input, the scripted questions answered at random,
// and after every command the rules the league and the window keep, checked
// from outside. A fixed seed runs in CI; TABLOVED_SOAK_SEED and
// TABLOVED_SOAK_STEPS pick another seed and length for long runs by hand.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "../core/support/FileTestSupport.h"
#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "league/Convert.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "support/TestMain.h"
#include "support/Window.h"

// The message is built only when the check fails: the checks run at every step.
#define SOAK_EXPECT(condition, message)  \
    do {                                 \
        if (!(condition)) Fail(message); \
    } while (false)

namespace {

const QString kTeamPrompt = QStringLiteral("Название команды");
const QString kMatchPrompt = QStringLiteral("Выбирете матч");
const QString kCalendarPrompt = QStringLiteral("Список игр в календаре");
const char* const kTeamLists[] = {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"};
const char* const kGroups[] = {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4",
                               "GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8"};

// The number a text converts to, as the program converts it; none when it fails.
std::optional<int32_t> ToInt(const QString& text) {
    try {
        return StrToInt(text);
    } catch (const LeagueError&) {
        return std::nullopt;
    }
}

bool Digits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Digits only and within a signed 32-bit integer.
bool GoodNumber(const QString& text) {
    return Digits(text) && ToInt(text).has_value();
}

bool HasComma(const QString& text) {
    return text.contains(u',');
}

// Which parts of the league a failed command may legitimately have changed.
struct Leeway {
    int team = 0;    // a team correction that stopped at a number
    int result = 0;  // a result correction that stopped at a number
    bool filterDate = false;
    bool reportFile = false;
    bool files = false;  // table and calendar file names (saving on close)
};

// The first difference between two leagues outside the leeway, or an empty text.
QString LeagueDifferenceOutside(const League& a, League b, const Leeway& leeway) {
    if (leeway.team != 0) b.Teams[leeway.team] = a.Teams[leeway.team];
    if (leeway.result != 0) b.Results[leeway.result] = a.Results[leeway.result];
    if (leeway.filterDate) b.FilterDate = a.FilterDate;
    if (leeway.reportFile) b.ReportFile = a.ReportFile;
    if (leeway.files) {
        b.TableFile = a.TableFile;
        b.CalendarFile = a.CalendarFile;
        b.CalendarFileHoldsMore = a.CalendarFileHoldsMore;
    }
    return LeagueDifference(a, b);
}

// The parts of a team that are entered and kept in its files: texts and base numbers.
bool SameEntries(const TTeam& a, const TTeam& b) {
    return a.name == b.name && a.city == b.city && a.country == b.country &&
           a.base_win == b.base_win && a.base_dr == b.base_dr && a.base_lost == b.base_lost &&
           a.base_winball == b.base_winball && a.base_lostball == b.base_lostball;
}

// A team is better than another on points, then wins, then goal difference.
bool Better(const TTeam& a, const TTeam& b) {
    if (a.points != b.points) return a.points > b.points;
    if (a.win != b.win) return a.win > b.win;
    return int{a.winball} - int{a.lostball} > int{b.winball} - int{b.lostball};
}

// The computed statistics and places, worked out afresh from the base
// statistics and the results under the filter; an empty text when they hold.
QString StandingsWrong(const League& league) {
    const int n = league.TeamCount;
    struct Sum {
        int win = 0, dr = 0, lost = 0, scored = 0, conceded = 0;
    };
    std::vector<Sum> sums(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const TTeam& t = league.Teams[k];
        sums[static_cast<size_t>(k)] = {t.base_win, t.base_dr, t.base_lost, t.base_winball,
                                        t.base_lostball};
    }
    for (const TMatch& m : league.Results) {
        if (m.dom == 0) continue;
        const bool counts = league.FilterMode == 1   ? m.date < league.FilterDate
                            : league.FilterMode == 2 ? m.tur <= league.MaxTur
                                                     : false;
        if (!counts) continue;
        Sum& home = sums[m.dom];
        Sum& away = sums[m.gos];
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
        home.scored += m.goals_dom;
        home.conceded += m.goals_gos;
        away.scored += m.goals_gos;
        away.conceded += m.goals_dom;
    }
    for (int k = 1; k <= n; ++k) {
        const TTeam& t = league.Teams[k];
        const Sum& s = sums[static_cast<size_t>(k)];
        const int win = s.win % 256, dr = s.dr % 256, lost = s.lost % 256;
        const bool right = t.win == win && t.dr == dr && t.lost == lost &&
                           t.winball == s.scored % 65536 && t.lostball == s.conceded % 65536 &&
                           t.points == (3 * win + dr) % 65536 && t.games == (win + dr + lost) % 256;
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
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const TTeam& ti = league.Teams[i];
            const TTeam& tj = league.Teams[j];
            if (ti.name.isEmpty() || tj.name.isEmpty() || ti.place >= tj.place) continue;
            if (Better(tj, ti))
                return QStringLiteral("team %1 at place %2 is better than team %3 at place %4")
                    .arg(j)
                    .arg(tj.place)
                    .arg(i)
                    .arg(ti.place);
        }
    return {};
}

QStringList RowOf(const TTeam& t) {
    return {QString::number(t.place),   t.name,
            QString::number(t.games),   QString::number(t.win),
            QString::number(t.dr),      QString::number(t.lost),
            QString::number(t.winball), QString::number(t.lostball),
            QString::number(t.points)};
}

// A league with every slot in use, to read any calendar file back into.
League FullLeague() {
    League league;
    league.TeamCount = MaxTeams;
    for (int k = 1; k <= MaxTeams; ++k) {
        league.Teams[k].name = QString::number(k);
        league.Teams[k].place = static_cast<uint8_t>(k);
    }
    return league;
}

// The window as the checks see it: list items and selections, grid, groups.
struct View {
    QStringList lists;
    QStringList grid;
    QStringList groups;
    QString maxT;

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
const QStringList kTeamNames = {"Спартак", "Зенит",   "ЦСКА",  "Локомотив", "Динамо",
                                "Ротор",   "Arsenal", "Ajax",  "Кайрат",    "Шахтёр",
                                "Торпедо", "Рубин",   "Волга", "Балтика",   "Sporting"};

class Soak {
public:
    Soak(quint32 seed, const QString& folder) : seed_(seed), random_(seed), folder_(folder) {
        QFile garbage(folder_ + "/garbage.ftb");
        garbage.open(QIODevice::WriteOnly);
        garbage.write(">Мусор\r\n~a,b,c,\r\n!not a date,1,1,2,0,0,\r\n\x1a~after,0,0,0,0,0,,,\r\n");
        garbage.close();
        QFile empty(folder_ + "/empty.fkl");
        empty.open(QIODevice::WriteOnly);
        empty.close();
        QFile plain(folder_ + "/plain.txt");
        plain.open(QIODevice::WriteOnly);
        plain.write("not a folder");
        plain.close();
        QDir(folder_).mkdir("folder.ftb");
        QDir(folder_).mkdir("folder.fkl");
        QDir(folder_).mkdir("folder.html");
        Start();
    }

    // Runs the commands; an empty text when every check held.
    QString Run(int steps) {
        for (step_ = 1; step_ <= steps && failure_.isEmpty(); ++step_) Step();
        return failure_;
    }

    QString Figures() const {
        QStringList parts;
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            parts.append(QStringLiteral("%1 %2").arg(it->first).arg(it->second));
        parts.append(QStringLiteral("most teams %1, results %2, fixtures %3")
                         .arg(maxTeams_)
                         .arg(maxResults_)
                         .arg(maxFixtures_));
        return parts.join(QStringLiteral(", "));
    }

private:
    // --- Random choices ---------------------------------------------------------

    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const QList<T>& list) {
        return list[Below(static_cast<int>(list.size()))];
    }

    QString SmallNumber(int below) { return QString::number(Below(below)); }
    QString Number(int below, int hostilePercent) {
        return Chance(hostilePercent) ? Pick(kHostileNumbers) : SmallNumber(below);
    }
    QString RandomText() {
        static const QString alphabet = QStringLiteral("abcXYZ абвЖЮЯ 0123 .-'\"&<>!~ Ёё№€ 日ß☺,");
        QString text;
        const int length = Chance(10) ? 40 + Below(25) : Below(12);
        for (int i = 0; i < length; ++i) text += alphabet[Below(static_cast<int>(alphabet.size()))];
        return text;
    }
    QString TeamName() {
        const int roll = Below(100);
        if (roll < 60) return Pick(kTeamNames) + (Chance(50) ? QString::number(Below(100)) : "");
        if (roll < 80) return Pick(kHostileTexts);
        return RandomText();
    }
    QString PlainText() {
        return Chance(70) ? Pick(kTeamNames) : Chance(50) ? Pick(kHostileTexts) : RandomText();
    }
    QDateTime RandomDateTime() {
        if (Chance(3)) {
            const QList<QDateTime> extremes = {
                QDateTime(QDate(1752, 9, 14), QTime(0, 0)),
                QDateTime(QDate(1899, 12, 29), QTime(12, 0)),
                QDateTime(QDate(1899, 12, 30), QTime(6, 0)),
                QDateTime(QDate(1899, 12, 31), QTime(0, 0)),
                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
            };
            return Pick(extremes);
        }
        return QDateTime(QDate(2024, 1, 1).addDays(Below(120)),
                         QTime::fromMSecsSinceStartOfDay(Below(86400000)));
    }

    // --- The window -----------------------------------------------------------------

    Window& W() { return *window_; }
    const League& L() { return window_->form.league(); }

    // Controls looked up once per window: the checks read them at every step.
    template <typename T = QWidget>
    T* Get(const char* name) {
        QWidget*& widget = widgets_[QByteArray(name)];
        if (!widget) widget = W().get<QWidget>(name);
        return static_cast<T*>(widget);
    }
    QComboBox* Combo(const char* name) { return Get<QComboBox>(name); }
    QListWidget* CalendarList() { return Get<QListWidget>("ListBox1"); }
    QStringList Items(const char* name) {
        QStringList texts;
        const QComboBox* box = Combo(name);
        for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
        return texts;
    }
    QStringList CalendarItems() {
        QStringList texts;
        const QListWidget* list = CalendarList();
        for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
        return texts;
    }
    QStringList Row(int row) {
        const QTableWidget* grid = Get<QTableWidget>("tab");
        QStringList cells;
        for (int column = 0; column < 9; ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        return cells;
    }

    // A program start: a fresh window, nothing carried over but the files.
    void Start() {
        window_ = std::make_unique<Window>();
        widgets_.clear();
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
    }

    // Types a text as the user does: an edit with a validator takes what it
    // accepts character by character.
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Get<QLineEdit>(name);
        if (!edit->validator()) {
            edit->setText(text);
            return;
        }
        edit->clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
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
        QListWidget* list = CalendarList();
        list->scrollToItem(list->item(row));
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Sets a date picker as the user would; the filter's picker runs its handler.
    void PickDate(const char* name, const QDateTime& value) {
        Get<QDateTimeEdit>(name)->setDateTime(value);
    }
    double DateOf(const char* name) { return ToDateValue(Get<QDateTimeEdit>(name)->dateTime()); }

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
        if (!failure_.isEmpty()) return;
        failure_ = QStringLiteral("seed %1, step %2: %3\nlast commands:\n  %4")
                       .arg(seed_)
                       .arg(step_)
                       .arg(what, log_.join(QStringLiteral("\n  ")));
    }
    void Note(const QString& command) {
        log_.append(QStringLiteral("%1: %2").arg(step_).arg(command));
        if (log_.size() > 40) log_.removeFirst();
        ++counts_[command.section(u' ', 0, 0)];
    }

    QStringList Warnings() {
        QStringList texts;
        for (const auto& m : W().platform.messages)
            if (m.buttons != Platform::Buttons::YesNo) texts.append(m.text);
        return texts;
    }
    bool Quiet() { return Warnings().isEmpty() && W().platform.errors.isEmpty(); }

    // Before a command: the state it must leave alone when it fails.
    void Before() {
        W().platform.clear();
        W().platform.answers.clear();
        W().platform.fileNames.clear();
        league_ = L();
        view_ = Look();
    }
    void Answer(bool yes) { W().platform.answers.enqueue(yes); }
    void FileName(const QString& name) { W().platform.fileNames.enqueue(name); }

    void ExpectLeagueUnchanged(const Leeway& leeway = {}) {
        const QString difference = LeagueDifferenceOutside(league_, L(), leeway);
        SOAK_EXPECT(difference.isEmpty(), "the league changed: " + difference);
    }
    void ExpectViewUnchanged() {
        const View now = Look();
        if (now == view_) return;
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
        const QString wrong = StandingsWrong(L());
        SOAK_EXPECT(wrong.isEmpty(), "standings: " + wrong);
        for (int k = 1; k <= L().TeamCount; ++k) {
            const TTeam& t = L().Teams[k];
            if (!InUse(t)) continue;
            SOAK_EXPECT(Row(t.place) == RowOf(t),
                        QStringLiteral("grid row %1 shows %2, team %3 is %4")
                            .arg(t.place)
                            .arg(Row(t.place).join(u'|'), QString::number(k), RowOf(t).join(u'|')));
        }
    }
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
            if (m.buttons == Platform::Buttons::YesNo) ++asked;
        SOAK_EXPECT(asked == count,
                    QStringLiteral("%1 questions asked, expected %2").arg(asked).arg(count));
    }

    // The rules that hold after every command.
    void CheckInvariants() {
        const League& l = L();
        const bool building = Enabled("GroupBox1");
        const bool complete = Enabled("GroupBox3");
        SOAK_EXPECT(l.TeamCount <= MaxTeams, QStringLiteral("TeamCount %1").arg(l.TeamCount));
        if (!failure_.isEmpty()) return;
        SOAK_EXPECT(!(building && complete), "team entry and result entry both on");
        for (const char* group : {"GroupBox4", "GroupBox6", "GroupBox7"})
            SOAK_EXPECT(Enabled(group) == complete,
                        QString("%1 differs from GroupBox3").arg(group));
        SOAK_EXPECT(!Enabled("GroupBox5") || complete, "fixture entry on without a league");
        SOAK_EXPECT(
            Enabled("BitBtn6") == (l.FilterMode == 2) && Enabled("BitBtn11") == (l.FilterMode == 2),
            "step buttons do not follow the filter mode");
        SOAK_EXPECT(Get<QRadioButton>("RadioButton1")->isChecked() == (l.FilterMode == 1),
                    "radio buttons do not follow the filter mode");

        // Teams: slots 1 ... n in use, the rest empty; places exactly 1 ... n.
        int inUse = 0;
        if (building) {
            SOAK_EXPECT(l.TeamsAdded < l.TeamCount, "team entry on in a complete league");
            inUse = l.TeamsAdded;
        } else if (complete) {
            inUse = l.TeamCount;
        } else {
            SOAK_EXPECT(l.LigaName.isEmpty() && l.TeamCount == 2, "no league, yet a league state");
        }
        std::vector<bool> placeSeen(static_cast<size_t>(inUse) + 1, false);
        for (int k = 1; k <= MaxTeams; ++k) {
            const TTeam& t = l.Teams[k];
            if (k <= inUse) {
                SOAK_EXPECT(
                    InUse(t) && t.place <= inUse && !placeSeen[t.place],
                    QStringLiteral("Teams[%1] has place %2 of %3").arg(k).arg(t.place).arg(inUse));
                if (InUse(t) && t.place <= inUse) placeSeen[t.place] = true;
                SOAK_EXPECT(t.name.size() <= MaxTextLength && t.city.size() <= MaxTextLength &&
                                t.country.size() <= MaxTextLength,
                            QStringLiteral("Teams[%1] holds a text over 50 characters").arg(k));
            } else {
                SOAK_EXPECT(t == TTeam{},
                            QStringLiteral("Teams[%1] is not empty: %2").arg(k).arg(Describe(t)));
            }
        }

        // Matches: from slot 1 without gaps, naming two different teams in use.
        const auto checkMatches = [&](const MatchSlots& matches, const char* what, bool strict) {
            bool freeSeen = false;
            for (int k = 1; k <= MaxMatches; ++k) {
                const TMatch& m = matches[k];
                if (m.dom == 0) {
                    freeSeen = true;
                    continue;
                }
                SOAK_EXPECT(!freeSeen,
                            QStringLiteral("%1[%2] in use after a free slot").arg(what).arg(k));
                const int limit = strict ? inUse : MaxTeams;
                SOAK_EXPECT(m.dom <= limit && m.gos >= 1 && m.gos <= limit && m.dom != m.gos,
                            QStringLiteral("%1[%2] is %3").arg(what).arg(k).arg(Describe(m)));
            }
        };
        checkMatches(l.Results, "Results", true);
        // Fixtures of a replaced league stay until a new or opened calendar;
        // the fixture entry is off meanwhile.
        checkMatches(l.Calendar, "Calendar", Enabled("GroupBox5"));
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
            for (int k = 1; k < items.size() && k <= inUse; ++k) {
                if (staleListTeams_.count(k)) continue;
                // The team editor shows a renamed team as typed, uncut.
                const QString shown = editor ? items[k].left(MaxTextLength) : items[k];
                SOAK_EXPECT(shown == l.Teams[k].name, QStringLiteral("%1 item %2 '%3', team '%4'")
                                                          .arg(name)
                                                          .arg(k)
                                                          .arg(items[k], l.Teams[k].name));
            }
        }
        const int results = UsedSlots(l.Results);
        const QStringList captions = Items("box_match");
        SOAK_EXPECT(captions.size() == results + 1,
                    QStringLiteral("box_match holds %1 items for %2 results")
                        .arg(captions.size())
                        .arg(results));
        SOAK_EXPECT(captions.value(0) == kMatchPrompt, "box_match lost its prompt");
        for (int k = 1; k < captions.size() && k <= results; ++k) {
            const TMatch& m = l.Results[k];
            if (staleCaptionSlots_.count(k) || staleCaptionTeams_.count(m.dom) ||
                staleCaptionTeams_.count(m.gos))
                continue;
            const QString names = l.Teams[m.dom].name + " - " + l.Teams[m.gos].name + " ";
            const QStringList goals = captions[k].mid(names.size()).split(QStringLiteral(" - "));
            const bool right = captions[k].startsWith(names) && goals.size() == 2 &&
                               GoodNumber(goals[0]) && GoodNumber(goals[1]) &&
                               Low8(StrToInt(goals[0])) == m.goals_dom &&
                               Low8(StrToInt(goals[1])) == m.goals_gos;
            SOAK_EXPECT(right, QStringLiteral("box_match item %1 '%2' for %3")
                                   .arg(k)
                                   .arg(captions[k], Describe(m)));
        }
        const QStringList fixtures = CalendarItems();
        SOAK_EXPECT(fixtures.value(0) == kCalendarPrompt, "ListBox1 lost its prompt");
        if (Enabled("GroupBox5")) {
            const int used = UsedSlots(l.Calendar);
            SOAK_EXPECT(fixtures.size() == used + 1,
                        QStringLiteral("ListBox1 holds %1 items for %2 fixtures")
                            .arg(fixtures.size())
                            .arg(used));
            for (int k = 1; k < fixtures.size() && k <= used; ++k)
                SOAK_EXPECT(fixtures[k].endsWith(QStringLiteral(" %1 тур").arg(l.Calendar[k].tur)),
                            QStringLiteral("ListBox1 item %1 '%2' for %3")
                                .arg(k)
                                .arg(fixtures[k], Describe(l.Calendar[k])));
        } else {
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
            const bool question = m.text.endsWith(QStringLiteral("Продолжить?")) ||
                                  m.text.endsWith(QStringLiteral("Заменить его?")) ||
                                  m.text == QStringLiteral("Выйти без сохранениния?");
            const bool report = m.text == QStringLiteral("Сначала создайте или откройте таблицу");
            const Platform::Buttons buttons = question ? Platform::Buttons::YesNo
                                              : report ? Platform::Buttons::Ok
                                                       : Platform::Buttons::Yes;
            SOAK_EXPECT(m.buttons == buttons, "wrong buttons for " + m.text);
        }
        for (const QString& error : W().platform.errors)
            SOAK_EXPECT(!error.isEmpty(), "an empty error box");
        SOAK_EXPECT(W().platform.answers.isEmpty(), "a scripted answer was not asked for");
        SOAK_EXPECT(W().platform.fileNames.isEmpty(), "a scripted file name was not asked for");
    }

    // A saved table reads back to the same league.
    void CheckTableFile(const QString& path, const League& saved) {
        League read;
        try {
            LoadTable(read, path);
        } catch (const LeagueError& error) {
            return Fail("saved table " + path + " does not read back: " + error.message());
        }
        int teams = 0;
        for (int k = 1; k <= saved.TeamCount; ++k)
            if (InUse(saved.Teams[k])) ++teams;
        SOAK_EXPECT(read.TeamCount == teams,
                    QStringLiteral("%1 teams read back of %2").arg(read.TeamCount).arg(teams));
        SOAK_EXPECT(read.LigaName == saved.LigaName, "league name read back: " + read.LigaName);
        for (int k = 1; k <= teams; ++k) {
            const TTeam& a = saved.Teams[k];
            const TTeam& b = read.Teams[k];
            SOAK_EXPECT(SameEntries(a, b), QStringLiteral("team %1 read back as %2, saved %3")
                                               .arg(k)
                                               .arg(Describe(b), Describe(a)));
        }
        CheckMatchesRead(saved.Results, read.Results, "result");
    }
    void CheckCalendarFile(const QString& path, const League& saved) {
        League read = FullLeague();
        try {
            LoadCalendar(read, path);
        } catch (const LeagueError& error) {
            return Fail("saved calendar " + path + " does not read back: " + error.message());
        }
        CheckMatchesRead(saved.Calendar, read.Calendar, "fixture");
    }
    // Files keep the day of a date alone.
    void CheckMatchesRead(const MatchSlots& saved, const MatchSlots& read, const char* what) {
        for (int k = 1; k <= MaxMatches; ++k) {
            const TMatch& a = saved[k];
            const TMatch& b = read[k];
            if (a.dom == 0 && b.dom == 0) continue;
            SOAK_EXPECT(a.dom == b.dom && a.gos == b.gos && a.goals_dom == b.goals_dom &&
                            a.goals_gos == b.goals_gos && a.tur == b.tur &&
                            std::trunc(a.date) == b.date,
                        QStringLiteral("%1 %2 read back as %3, saved %4")
                            .arg(what)
                            .arg(k)
                            .arg(Describe(b), Describe(a)));
        }
    }

    // --- File names -------------------------------------------------------------------

    // A name for a save dialog: cancelled, new, existing, or one that cannot be written.
    QString SaveName(const QString& extension, QStringList& saved) {
        const int roll = Below(100);
        if (roll < 12) return {};
        if (roll < 22)
            return Pick(QStringList{folder_ + "/plain.txt/inside", folder_ + "/missing/x",
                                    folder_ + "/folder" + extension});
        if (roll < 37 && !saved.isEmpty()) return Pick(saved);
        const QString stem =
            Pick(QStringList{"файл", "file", "с пробелом", "a,b"}) + QString::number(Below(8));
        return folder_ + "/" + stem +
               (Chance(40)   ? extension
                : Chance(20) ? extension.toUpper()
                             : "");
    }
    QString OpenName(const QStringList& mine, const QStringList& others) {
        const int roll = Below(100);
        if (roll < 12) return {};
        if (roll < 60 && !mine.isEmpty()) return Pick(mine);
        if (roll < 70 && !others.isEmpty()) return Pick(others);
        return Pick(QStringList{folder_ + "/garbage.ftb", folder_ + "/empty.fkl",
                                folder_ + "/nothing.ftb", folder_ + "/folder.ftb",
                                folder_ + "/plain.txt"});
    }
    static QString WithExtension(const QString& path, const QString& extension) {
        return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
    }
    // A file written as a table is no calendar any more, and the other way round.
    void Remember(bool table, const QString& path) {
        (table ? calendars_ : tables_).removeAll(path);
        QStringList& list = table ? tables_ : calendars_;
        if (!list.contains(path)) list.append(path);
    }

    // --- Commands -----------------------------------------------------------------------

    void Step() {
        struct Command {
            int weight;
            bool enabled;
            void (Soak::*run)();
        };
        const bool building = Enabled("GroupBox1");
        const bool complete = Enabled("GroupBox3");
        // A burst fills the results or the calendar of a large league up to
        // its last slot, one ordinary command after another.
        if (burst_ > 0) {
            --burst_;
            const bool fixtures = burstFixtures_;
            if (Enabled(fixtures ? "GroupBox5" : "GroupBox3")) {
                fixtures ? AddFixture() : AddResult();
                return Checked();
            }
            burst_ = 0;
        }
        const bool large = complete && L().TeamCount >= 28;
        const Command commands[] = {
            {complete || building ? 1 : 30, true, &Soak::CreateLeague},
            {1, large, &Soak::StartBurst},
            {150, building, &Soak::AddTeam},
            {30, complete, &Soak::AddResult},
            {4, Enabled("GroupBox4"), &Soak::NewCalendar},
            {15, Enabled("GroupBox5"), &Soak::AddFixture},
            {6, Enabled("GroupBox4"), &Soak::TakeFixture},
            {6, Enabled("GroupBox6"), &Soak::ChooseTeam},
            {8, Enabled("GroupBox6"), &Soak::SaveTeam},
            {6, Enabled("GroupBox7"), &Soak::ChooseResult},
            {8, Enabled("GroupBox7"), &Soak::SaveResult},
            {3, true, &Soak::ChooseFilterMode},
            {4, true, &Soak::ApplyFilter},
            {3, Enabled("BitBtn6"), &Soak::StepUp},
            {3, Enabled("BitBtn11"), &Soak::StepDown},
            {3, true, &Soak::ChangeTime},
            {3, true, &Soak::OpenTable},
            {3, true, &Soak::OpenCalendar},
            {3, true, &Soak::SaveTableCommand},
            {2, true, &Soak::SaveTableAs},
            {3, true, &Soak::SaveCalendarCommand},
            {2, true, &Soak::SaveCalendarAs},
            {2, true, &Soak::Report},
            {1, true, &Soak::Close},
        };
        int total = 0;
        for (const Command& c : commands)
            if (c.enabled) total += c.weight;
        int roll = Below(total);
        for (const Command& c : commands) {
            if (!c.enabled) continue;
            if (roll < c.weight) {
                (this->*c.run)();
                break;
            }
            roll -= c.weight;
        }
        Checked();
    }

    void Checked() {
        const QString command = log_.isEmpty() ? QString() : log_.last().section(u' ', 1, 1);
        if (W().platform.errors.isEmpty() && Warnings().isEmpty()) ++counts_[command + " quiet"];
        CheckInvariants();
        maxResults_ = std::max(maxResults_, UsedSlots(L().Results));
        maxFixtures_ = std::max(maxFixtures_, UsedSlots(L().Calendar));
        maxTeams_ = std::max<int>(maxTeams_, Enabled("GroupBox3") ? L().TeamCount : 0);
    }

    void StartBurst() {
        burstFixtures_ = Enabled("GroupBox5") && Chance(50);
        burst_ = 800;
        Note(burstFixtures_ ? "burst of fixtures" : "burst of results");
    }

    void CreateLeague() {
        Type("Inf_Liga", Chance(85) ? "Лига " + PlainText() : Pick(kHostileTexts));
        const int roll = Below(100);
        Type("Inf_kolvo", roll < 40   ? QString::number(2 + Below(5))
                          : roll < 70 ? QString::number(7 + Below(14))
                          : roll < 85
                              ? QString::number(21 + Below(12))
                              : Pick(kHostileNumbers + QStringList{"1", "33", "032", "010"}));
        const QString liga = Text("Inf_Liga");
        const QString kolvo = Text("Inf_kolvo");
        Before();
        const bool asked = !league_.LigaName.isEmpty();
        const bool yes = !asked || Chance(85);
        if (asked) Answer(yes);
        Note(QStringLiteral("BitBtn1 liga '%1' kolvo '%2'%3")
                 .arg(liga, kolvo, asked ? yes ? " yes" : " no" : ""));
        Click("BitBtn1");
        ExpectQuestions(asked ? 1 : 0);
        if (!yes) return ExpectUnchanged();
        const bool valid = GoodNumber(kolvo) && StrToInt(kolvo) >= 2 &&
                           StrToInt(kolvo) <= MaxTeams && !liga.isEmpty();
        SOAK_EXPECT(valid == Quiet(), "league creation accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet()) return ExpectUnchanged();
        const League& l = L();
        SOAK_EXPECT(l.TeamCount == StrToInt(kolvo) && l.TeamsAdded == 0 && l.LigaName == liga &&
                        l.TableFile.isEmpty() && UsedSlots(l.Results) == 0,
                    "the new league is not as typed");
        SOAK_EXPECT(l.Calendar == league_.Calendar && l.CalendarFile == league_.CalendarFile,
                    "creating a league touched the calendar");
        SOAK_EXPECT(Enabled("GroupBox1") && Text("inf_name") == QStringLiteral("Команда 1"),
                    "team entry not ready");
        for (int r = 1; r <= l.TeamCount; ++r)
            SOAK_EXPECT(Row(r).join(QString()).isEmpty(),
                        QStringLiteral("grid row %1 not blank").arg(r));
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
    }

    void AddTeam() {
        if (Chance(40)) Type("inf_name", TeamName());
        if (Chance(40)) Type("Inf_city", PlainText());
        if (Chance(40)) Type("inf_country", PlainText());
        for (const char* field : {"inf_win", "inf_dr", "inf_lost"})
            if (Chance(50)) Type(field, Number(Chance(5) ? 400 : 6, 8));
        for (const char* field : {"inf_WinBall", "inf_Lostball"})
            if (Chance(50)) Type(field, Number(Chance(5) ? 70000 : 20, 8));
        const TeamInput input{Text("inf_name"),    Text("Inf_city"),    Text("inf_country"),
                              Text("inf_win"),     Text("inf_dr"),      Text("inf_lost"),
                              Text("inf_WinBall"), Text("inf_Lostball")};
        Before();
        Note(QStringLiteral("BitBtn2 '%1' '%2' '%3' %4,%5,%6,%7,%8")
                 .arg(input.name, input.city, input.country, input.win, input.dr, input.lost,
                      input.winball, input.lostball));
        Click("BitBtn2");
        const bool valid = !HasComma(input.name) && !HasComma(input.city) &&
                           !HasComma(input.country) && GoodNumber(input.win) &&
                           GoodNumber(input.dr) && GoodNumber(input.lost) &&
                           GoodNumber(input.winball) && GoodNumber(input.lostball);
        SOAK_EXPECT(valid == Quiet(), "team entry accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet()) return ExpectUnchanged();
        const League& l = L();
        const int n = league_.TeamsAdded + 1;
        const TTeam& t = l.Teams[n];
        SOAK_EXPECT(l.TeamsAdded == n && t.name == input.name.left(MaxTextLength) &&
                        t.city == input.city.left(MaxTextLength) &&
                        t.country == input.country.left(MaxTextLength) &&
                        t.base_win == Low8(StrToInt(input.win)) &&
                        t.base_dr == Low8(StrToInt(input.dr)) &&
                        t.base_lost == Low8(StrToInt(input.lost)) &&
                        t.base_winball == Low16(StrToInt(input.winball)) &&
                        t.base_lostball == Low16(StrToInt(input.lostball)),
                    "team stored as " + Describe(t));
        SOAK_EXPECT(Text("Tab_liga") == l.LigaName, "the league caption after entering a team");
        if (n < l.TeamCount) {
            SOAK_EXPECT(Text("inf_name") == QStringLiteral("Команда %1").arg(n + 1),
                        "next name not offered");
            SOAK_EXPECT(Row(n) == RowOf(t),
                        QStringLiteral("grid row %1 does not show the new team").arg(n));
            QStringList expected = view_.grid;
            expected[n] = RowOf(t).join(u'|');
            SOAK_EXPECT(Look().grid == expected, "entering a team touched other grid rows");
        } else {
            for (const char* name :
                 {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"})
                SOAK_EXPECT(Current(name) == 0, QString("%1 not on its prompt").arg(name));
            SOAK_EXPECT(!Enabled("GroupBox5"), "fixture entry on after the last team");
            ExpectRecalculated();
        }
    }

    // A team selector's position as the user leaves it: mostly two different teams.
    int TeamChoice(const char* combo) {
        const int count = Count(combo);
        return Chance(90) && count > 1 ? 1 + Below(count - 1) : Below(count);
    }

    // An ordered pair of teams not yet in the matches, if there is one.
    std::optional<std::pair<int, int>> NewPair(const MatchSlots& matches) {
        const int n = L().TeamCount;
        for (int tries = 0; tries < 50; ++tries) {
            const int home = 1 + Below(n);
            const int away = 1 + Below(n);
            if (home != away && !HasPair(matches, home, away)) return std::pair{home, away};
        }
        return std::nullopt;
    }

    void AddResult() {
        if (burst_ > 0) {
            if (const auto pair = NewPair(L().Results)) {
                Combo("box_dom")->setCurrentIndex(pair->first);
                Combo("box_gos")->setCurrentIndex(pair->second);
            }
            Type("tur_match", QString::number(1 + Below(40)));
            Type("ball_dom", SmallNumber(6));
            Type("ball_gos", SmallNumber(6));
        } else if (Chance(70)) {
            Combo("box_dom")->setCurrentIndex(TeamChoice("box_dom"));
            Combo("box_gos")->setCurrentIndex(TeamChoice("box_gos"));
        }
        if (burst_ == 0 && Chance(60)) Type("tur_match", Number(30, 10));
        if (burst_ == 0 && Chance(80)) Type("ball_dom", Number(6, 8));
        if (burst_ == 0 && Chance(80)) Type("ball_gos", Number(6, 8));
        if (Chance(50)) PickDate("date_match", RandomDateTime());
        const int home = Current("box_dom");
        const int away = Current("box_gos");
        const QString tur = Text("tur_match");
        const QString goalsDom = Text("ball_dom");
        const QString goalsGos = Text("ball_gos");
        const double date = DateOf("date_match");
        Before();
        Note(QStringLiteral("BitBtn3 %1-%2 tur '%3' goals '%4' '%5'")
                 .arg(home)
                 .arg(away)
                 .arg(tur, goalsDom, goalsGos));
        Click("BitBtn3");
        const bool valid = home > 0 && away > 0 && home != away && GoodNumber(tur) &&
                           StrToInt(tur) != 0 && GoodNumber(goalsDom) && GoodNumber(goalsGos) &&
                           !HasPair(league_.Results, home, away);
        SOAK_EXPECT(valid == Quiet(), "result accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet()) return ExpectUnchanged();
        const int slot = UsedSlots(league_.Results) + 1;
        if (slot <= MaxMatches) {
            const TMatch& m = L().Results[slot];
            SOAK_EXPECT(m.dom == home && m.gos == away && m.tur == Low8(StrToInt(tur)) &&
                            m.goals_dom == Low8(StrToInt(goalsDom)) &&
                            m.goals_gos == Low8(StrToInt(goalsGos)) && m.date == date,
                        "result stored as " + Describe(m));
        }
        ExpectRecalculated();
    }

    void NewCalendar() {
        Before();
        const bool asked = !league_.TableFile.isEmpty();
        const bool yes = Chance(80);
        if (asked) Answer(yes);
        Note(QStringLiteral("BitBtn5%1").arg(asked ? yes ? " yes" : " no" : ""));
        Click("BitBtn5");
        ExpectQuestions(asked ? 1 : 0);
        if (!asked || !yes) {
            SOAK_EXPECT(
                asked || Warnings() == QStringList{"Сначала откройте или сохраните таблицу"},
                "new calendar without a table file not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(UsedSlots(L().Calendar) == 0 && L().CalendarFile.isEmpty(),
                    "calendar not cleared");
        SOAK_EXPECT(Enabled("GroupBox5") && CalendarItems() == QStringList{kCalendarPrompt},
                    "fixture entry not ready");
        League rest = L();
        rest.Calendar = league_.Calendar;
        rest.CalendarFile = league_.CalendarFile;
        const QString difference = LeagueDifference(league_, rest);
        SOAK_EXPECT(difference.isEmpty(), "a new calendar changed the league: " + difference);
    }

    void AddFixture() {
        if (burst_ > 0) {
            if (const auto pair = NewPair(L().Calendar)) {
                Combo("kal_dom")->setCurrentIndex(pair->first);
                Combo("kal_gos")->setCurrentIndex(pair->second);
            }
            Type("tur_kal", QString::number(1 + Below(40)));
        } else if (Chance(80)) {
            Combo("kal_dom")->setCurrentIndex(TeamChoice("kal_dom"));
            Combo("kal_gos")->setCurrentIndex(TeamChoice("kal_gos"));
        }
        if (burst_ == 0 && Chance(60)) Type("tur_kal", Number(30, 12));
        if (Chance(40)) PickDate("date_kal", RandomDateTime());
        const int home = Current("kal_dom");
        const int away = Current("kal_gos");
        const QString tur = Text("tur_kal");
        const double date = DateOf("date_kal");
        Before();
        Note(QStringLiteral("BitBtn4 %1-%2 tur '%3'").arg(home).arg(away).arg(tur));
        Click("BitBtn4");
        // The round is converted only when a slot is free for the fixture.
        const bool full = UsedSlots(league_.Calendar) == MaxMatches;
        const bool valid = home > 0 && away > 0 && home != away &&
                           !HasPair(league_.Calendar, home, away) &&
                           (full || ToInt(tur).has_value());
        SOAK_EXPECT(valid == Quiet(), "fixture accepted or refused wrongly: " +
                                          Warnings().join(u'/') + W().platform.errors.join(u'/'));
        if (!valid || !Quiet() || full) return ExpectUnchanged();
        const int slot = UsedSlots(league_.Calendar) + 1;
        const TMatch& m = L().Calendar[slot];
        SOAK_EXPECT(m.dom == home && m.gos == away && m.tur == Low8(StrToInt(tur)) &&
                        m.goals_dom == 0 && m.goals_gos == 0 && m.date == date,
                    "fixture stored as " + Describe(m));
        SOAK_EXPECT(CalendarItems().value(slot) == FixtureCaption(L(), m), "fixture caption");
        ExpectGridUnchanged();
    }

    void TakeFixture() {
        const int count = CalendarList()->count();
        const int row = Chance(10) ? 0 : Below(count);
        Before();
        Note(QStringLiteral("ListBox1 row %1").arg(row));
        ClickFixture(row);
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (row == 0) {
            SOAK_EXPECT(Look().lists == view_.lists, "clicking the prompt changed a list");
            return;
        }
        const TMatch& m = L().Calendar[row];
        SOAK_EXPECT(Current("box_dom") == m.dom && Current("box_gos") == m.gos &&
                        Text("tur_match") == QString::number(m.tur) &&
                        std::fabs(DateOf("date_match") - m.date) < 1e-6,
                    "fixture not taken over: " + Describe(m));
    }

    void ChooseTeam() {
        const int k = Below(Count("Ed_team"));
        Before();
        Note(QStringLiteral("Ed_team %1").arg(k));
        W().choose("Ed_team", k);
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (k == 0) return;
        const TTeam& t = L().Teams[k];
        SOAK_EXPECT(Text("ed_name") == t.name && Text("ed_city") == t.city &&
                        Text("ed_country") == t.country &&
                        Text("ed_win") == QString::number(t.base_win) &&
                        Text("ed_dr") == QString::number(t.base_dr) &&
                        Text("ed_lost") == QString::number(t.base_lost) &&
                        Text("ed_wball") == QString::number(t.base_winball) &&
                        Text("ed_lBall") == QString::number(t.base_lostball),
                    "team editor does not show team " + Describe(t));
    }

    void SaveTeam() {
        const int edits = Below(4);
        for (int i = 0; i < edits; ++i) {
            switch (Below(4)) {
                case 0:
                    Type("ed_name", TeamName());
                    break;
                case 1:
                    Type(Chance(50) ? "ed_city" : "ed_country", PlainText());
                    break;
                case 2:
                    Type(Pick(QStringList{"ed_win", "ed_dr", "ed_lost"}).toLatin1().constData(),
                         Number(Chance(5) ? 400 : 8, 12));
                    break;
                default:
                    Type(Chance(50) ? "ed_wball" : "ed_lBall", Number(Chance(5) ? 70000 : 30, 12));
            }
        }
        const int k = Current("Ed_team");
        const TeamInput input{Text("ed_name"),  Text("ed_city"), Text("ed_country"),
                              Text("ed_win"),   Text("ed_dr"),   Text("ed_lost"),
                              Text("ed_wball"), Text("ed_lBall")};
        Before();
        const int selectedMatch = Current("box_match");
        Note(QStringLiteral("BitBtn7 team %1 '%2' '%3' '%4' %5,%6,%7,%8,%9")
                 .arg(k)
                 .arg(input.name, input.city, input.country, input.win, input.dr, input.lost,
                      input.winball, input.lostball));
        Click("BitBtn7");
        if (k <= 0) return ExpectUnchanged();
        if (HasComma(input.name) || HasComma(input.city) || HasComma(input.country)) {
            SOAK_EXPECT(!Warnings().isEmpty(), "a comma in a team's texts not refused");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(Warnings().isEmpty(), "team correction warned: " + Warnings().join(u'/'));
        TTeam expected = league_.Teams[k];
        expected.name = input.name.left(MaxTextLength);
        expected.city = input.city.left(MaxTextLength);
        expected.country = input.country.left(MaxTextLength);
        const QString numbers[] = {input.win, input.dr, input.lost, input.winball, input.lostball};
        uint8_t* bytes[] = {&expected.base_win, &expected.base_dr, &expected.base_lost};
        uint16_t* words[] = {&expected.base_winball, &expected.base_lostball};
        bool converted = true;
        for (int i = 0; i < 5 && converted; ++i) {
            const std::optional<int32_t> v = ToInt(numbers[i]);
            converted = v.has_value();
            if (!converted) break;
            if (i < 3)
                *bytes[i] = Low8(*v);
            else
                *words[i - 3] = Low16(*v);
        }
        SOAK_EXPECT(converted == W().platform.errors.isEmpty(),
                    "team correction: conversion error wrongly shown");
        if (!converted) {
            // Stopped at a number: the texts and the numbers before it are kept,
            // nothing else catches up until the next rebuild.
            TTeam stored = L().Teams[k];
            SOAK_EXPECT(SameEntries(stored, expected),
                        "a stopped team correction stored " + Describe(stored));
            Leeway leeway;
            leeway.team = k;
            ExpectUnchanged(leeway);
            if (stored.name != league_.Teams[k].name) {
                staleListTeams_.insert(k);
                staleCaptionTeams_.insert(k);
            }
            return;
        }
        const TTeam& stored = L().Teams[k];
        SOAK_EXPECT(SameEntries(stored, expected), "team correction stored " + Describe(stored));
        staleListTeams_.erase(k);
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
        SOAK_EXPECT(Items("Ed_team").value(k) == input.name && Current("Ed_team") == k,
                    "the team editor's entry is not the typed name, selected");
        SOAK_EXPECT(Current("box_match") == selectedMatch,
                    QStringLiteral("the selected result %1 became %2 after a team correction")
                        .arg(selectedMatch)
                        .arg(Current("box_match")));
        if (selectedMatch > 0) {
            const TMatch& m = L().Results[selectedMatch];
            SOAK_EXPECT(
                Text("Edit1") == L().Teams[m.dom].name && Text("Edit2") == L().Teams[m.gos].name,
                "the result editor's names do not follow the correction");
        }
        ExpectRecalculated();
    }

    void ChooseResult() {
        const int k = Below(Count("box_match"));
        Before();
        const QDateTime picked = Get<QDateTimeEdit>("Ed_date")->dateTime();
        Note(QStringLiteral("box_match %1").arg(k));
        W().choose("box_match", k);
        ExpectLeagueUnchanged();
        ExpectGridUnchanged();
        if (k == 0) return;
        const TMatch& m = L().Results[k];
        const QDateTime shown = Get<QDateTimeEdit>("Ed_date")->dateTime();
        SOAK_EXPECT(shown.date() == FromDateValue(m.date).date() && shown.time() == picked.time(),
                    "the result editor's date is not the result's day at the picker's time");
        SOAK_EXPECT(Text("Edit1") == L().Teams[m.dom].name &&
                        Text("Edit2") == L().Teams[m.gos].name &&
                        Text("Edit3") == QString::number(m.goals_dom) &&
                        Text("Edit4") == QString::number(m.goals_gos) &&
                        Text("Edit5") == QString::number(m.tur),
                    "the result editor does not show " + Describe(m));
    }

    void SaveResult() {
        const int edits = Below(4);
        for (int i = 0; i < edits; ++i) {
            switch (Below(4)) {
                case 0:
                    Type("Edit3", Number(6, 12));
                    break;
                case 1:
                    Type("Edit4", Number(6, 12));
                    break;
                case 2:
                    Type("Edit5", Number(30, 12));
                    break;
                default:
                    PickDate("Ed_date", RandomDateTime());
            }
        }
        const int k = Current("box_match");
        const double date = DateOf("Ed_date");
        const QString goalsDom = Text("Edit3");
        const QString goalsGos = Text("Edit4");
        const QString tur = Text("Edit5");
        Before();
        Note(QStringLiteral("BitBtn9 result %1 goals '%2' '%3' tur '%4'")
                 .arg(k)
                 .arg(goalsDom, goalsGos, tur));
        Click("BitBtn9");
        SOAK_EXPECT(Warnings().isEmpty(), "result correction warned");
        if (k <= 0) return ExpectUnchanged();
        TMatch expected = league_.Results[k];
        expected.date = date;
        bool converted = true;
        uint8_t* fields[] = {&expected.goals_dom, &expected.goals_gos, &expected.tur};
        const QString texts[] = {goalsDom, goalsGos, tur};
        for (int i = 0; i < 3 && converted; ++i) {
            const std::optional<int32_t> v = ToInt(texts[i]);
            converted = v.has_value();
            if (converted) *fields[i] = Low8(*v);
        }
        SOAK_EXPECT(converted == W().platform.errors.isEmpty(),
                    "result correction: conversion error wrongly shown");
        SOAK_EXPECT(L().Results[k] == expected, "result stored as " + Describe(L().Results[k]) +
                                                    ", expected " + Describe(expected));
        if (!converted) {
            Leeway leeway;
            leeway.result = k;
            ExpectUnchanged(leeway);
            staleCaptionSlots_.insert(k);
            return;
        }
        staleCaptionSlots_.erase(k);
        SOAK_EXPECT(Items("box_match").value(k) == ResultCaption(L(), L().Results[k]) &&
                        Current("box_match") == k,
                    "the corrected result's caption, selected");
        ExpectRecalculated();
    }

    void ChooseFilterMode() {
        const bool byDate = Chance(50);
        Before();
        Note(byDate ? "RadioButton1" : "RadioButton2");
        QTest::mouseClick(Get<QRadioButton>(byDate ? "RadioButton1" : "RadioButton2"),
                          Qt::LeftButton);
        SOAK_EXPECT(L().FilterMode == (byDate ? 1 : 2), "filter mode not set");
        League rest = L();
        rest.FilterMode = league_.FilterMode;
        SOAK_EXPECT(LeagueDifference(league_, rest).isEmpty(),
                    "choosing the mode changed the league");
        // Choosing the mode does not recalculate.
        ExpectGridUnchanged();
    }

    void TypeMaxT() {
        if (!Chance(60)) return;
        const int roll = Below(100);
        Type("MaxT", roll < 60   ? QString::number(Below(35))
                     : roll < 80 ? Pick(QStringList{"0", "1", "2", "255", "256", "2147483646",
                                                    "2147483647", "-1", "-2147483648"})
                                 : Pick(kHostileNumbers));
    }

    void ApplyFilter() {
        TypeMaxT();
        const QString maxT = Text("MaxT");
        const double time = DateOf("Time");
        Before();
        Note("BitBtn10 MaxT '" + maxT + "'");
        Click("BitBtn10");
        SOAK_EXPECT(L().FilterDate == time, "the filter date not taken");
        const std::optional<int32_t> v = ToInt(maxT);
        SOAK_EXPECT(v.has_value() == W().platform.errors.isEmpty(),
                    "BitBtn10: conversion error wrongly shown");
        if (!v) {
            Leeway leeway;
            leeway.filterDate = true;
            return ExpectUnchanged(leeway);
        }
        SOAK_EXPECT(L().MaxTur == (*v >= 0 ? Low8(*v) : league_.MaxTur), "round limit");
        ExpectRecalculated();
    }

    void StepUp() { StepFilter(true); }
    void StepDown() { StepFilter(false); }
    void StepFilter(bool up) {
        TypeMaxT();
        const QString maxT = Text("MaxT");
        const double time = DateOf("Time");
        Before();
        Note(QStringLiteral("%1 MaxT '%2'").arg(up ? "BitBtn6" : "BitBtn11", maxT));
        Click(up ? "BitBtn6" : "BitBtn11");
        const std::optional<int32_t> v = ToInt(maxT);
        SOAK_EXPECT(v.has_value() == W().platform.errors.isEmpty(),
                    "step: conversion error wrongly shown");
        const bool acts = v && (up ? *v >= 0 && *v <= 2147483646 : *v >= 2);
        if (!acts) return ExpectUnchanged();
        const int32_t next = up ? *v + 1 : *v - 1;
        SOAK_EXPECT(Text("MaxT") == QString::number(next) && L().MaxTur == Low8(next) &&
                        L().FilterDate == time,
                    "step did not set the round limit and date");
        ExpectRecalculated();
    }

    void ChangeTime() {
        QDateTime value = RandomDateTime();
        if (ToDateValue(value) == DateOf("Time")) value = value.addDays(1);
        Before();
        Note("Time " + value.toString(Qt::ISODateWithMs));
        PickDate("Time", value);
        SOAK_EXPECT(L().FilterDate == DateOf("Time"), "the filter date does not follow the picker");
        ExpectRecalculated();
    }

    void OpenTable() {
        Before();
        const bool asked = !league_.LigaName.isEmpty();
        const bool yes = !asked || Chance(85);
        if (asked) Answer(yes);
        const QString path = yes ? OpenName(tables_, calendars_) : QString();
        if (yes) FileName(path);
        Note(QStringLiteral("N4%1 '%2'").arg(asked ? yes ? " yes" : " no" : "", path));
        Trigger("N4");
        ExpectQuestions(asked ? 1 : 0);
        ExpectDialogs(yes ? QList<std::pair<bool, int>>{{false, 1}}
                          : QList<std::pair<bool, int>>{});
        if (!yes || path.isEmpty()) return ExpectUnchanged();
        League expected = league_;
        try {
            LoadTable(expected, path);
        } catch (const LeagueError&) {
            SOAK_EXPECT(!W().platform.errors.isEmpty(),
                        "a table that cannot be read opened without an error");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(W().platform.errors.isEmpty(),
                    "opening a table failed: " + W().platform.errors.join(u'/'));
        const League& l = L();
        League rest = l;
        for (int k = 1; k <= MaxTeams; ++k) {
            rest.Teams[k].place = expected.Teams[k].place;
            rest.Teams[k].games = expected.Teams[k].games;
            rest.Teams[k].win = expected.Teams[k].win;
            rest.Teams[k].dr = expected.Teams[k].dr;
            rest.Teams[k].lost = expected.Teams[k].lost;
            rest.Teams[k].points = expected.Teams[k].points;
            rest.Teams[k].winball = expected.Teams[k].winball;
            rest.Teams[k].lostball = expected.Teams[k].lostball;
        }
        const QString difference = LeagueDifference(expected, rest);
        SOAK_EXPECT(difference.isEmpty(), "the opened league differs from the file: " + difference);
        if (l.TeamCount > 0)
            SOAK_EXPECT(Text("Tab_liga") == l.LigaName, "the league caption after opening a table");
        SOAK_EXPECT(!Enabled("GroupBox1") && Enabled("GroupBox3") && !Enabled("GroupBox5"),
                    "groups after opening a table");
        for (const char* name :
             {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"})
            SOAK_EXPECT(Current(name) == 0,
                        QString("%1 not on its prompt after opening").arg(name));
        staleListTeams_.clear();
        staleCaptionTeams_.clear();
        staleCaptionSlots_.clear();
        ExpectRecalculated();
    }

    void OpenCalendar() {
        Before();
        const bool allowed = !league_.TableFile.isEmpty();
        const QString path = allowed ? OpenName(calendars_, tables_) : QString();
        if (allowed) FileName(path);
        Note(QStringLiteral("N5 '%1'").arg(path));
        Trigger("N5");
        ExpectDialogs(allowed ? QList<std::pair<bool, int>>{{false, 2}}
                              : QList<std::pair<bool, int>>{});
        if (!allowed) {
            SOAK_EXPECT(Warnings() == QStringList{"Сначало откройте или сохраните таблицу"},
                        "opening a calendar without a table not refused");
            return ExpectUnchanged();
        }
        if (path.isEmpty()) return ExpectUnchanged();
        League expected = league_;
        try {
            LoadCalendar(expected, path);
        } catch (const LeagueError&) {
            SOAK_EXPECT(!W().platform.errors.isEmpty(),
                        "a calendar that cannot be read opened without an error");
            return ExpectUnchanged();
        }
        SOAK_EXPECT(W().platform.errors.isEmpty(),
                    "opening a calendar failed: " + W().platform.errors.join(u'/'));
        const QString difference = LeagueDifference(expected, L());
        SOAK_EXPECT(difference.isEmpty(),
                    "the opened calendar differs from the file: " + difference);
        QStringList captions{kCalendarPrompt};
        for (const TMatch& m : L().Calendar)
            if (m.dom != 0) captions.append(FixtureCaption(L(), m));
        SOAK_EXPECT(CalendarItems() == captions, "the calendar list after opening");
        SOAK_EXPECT(Enabled("GroupBox5") ==
                        (captions.size() > 1 || view_.groups[4].endsWith(QStringLiteral("on"))),
                    "fixture entry after opening a calendar");
        ExpectGridUnchanged();
    }

    // A name from a save dialog, extension added, that names an existing file
    // is asked about: answered at random; empty when the user keeps the file.
    QString ConfirmReplace(const QString& target, int& asked) {
        const QFileInfo file(target);
        if (target.isEmpty() || !file.exists() || file.isDir()) return target;
        ++asked;
        const bool replace = Chance(70);
        Answer(replace);
        return replace ? target : QString();
    }

    // Saving the table through N10 or N7; `as` forces the dialog.
    void SaveTable(bool as) {
        Before();
        const bool direct = !as && !league_.TableFile.isEmpty();
        const bool dialog = !direct && LeagueComplete(league_);
        const QString name = dialog ? SaveName(".ftb", tables_) : QString();
        if (dialog) FileName(name);
        int asked = 0;
        const QString target =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".ftb"), asked);
        Note(QStringLiteral("%1 '%2'").arg(as ? "N7" : "N10", direct ? league_.TableFile : name));
        Trigger(as ? "N7" : "N10");
        ExpectDialogs(dialog ? QList<std::pair<bool, int>>{{true, 1}}
                             : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        if (!direct && !dialog)
            SOAK_EXPECT(Warnings() == QStringList{"Сначало создайте таблицу"},
                        "saving an incomplete league not refused");
        AfterSave(direct ? league_.TableFile : target, true);
    }
    void SaveTableCommand() { SaveTable(false); }
    void SaveTableAs() { SaveTable(true); }

    // The calendar is written straight to its file unless that file is the
    // table file (a table opened as a calendar): then its name is asked for.
    // A calendar file that held more than fixtures when it was opened, or the
    // table's own file, is never written over: the calendar asks for a name.
    static bool CalendarSavesDirect(const QString& calendarFile, bool holdsMore,
                                    const QString& tableFile) {
        if (calendarFile.isEmpty() || holdsMore) return false;
        const QString canonical = QFileInfo(calendarFile).canonicalFilePath();
        return calendarFile != tableFile &&
               (canonical.isEmpty() || canonical != QFileInfo(tableFile).canonicalFilePath());
    }

    void SaveCalendar(bool as) {
        Before();
        const bool direct =
            !as && CalendarSavesDirect(league_.CalendarFile, league_.CalendarFileHoldsMore,
                                       league_.TableFile);
        const bool dialog = !direct && CalendarList()->count() > 1;
        const QString name = dialog ? SaveName(".fkl", calendars_) : QString();
        if (dialog) FileName(name);
        int asked = 0;
        const QString target =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".fkl"), asked);
        Note(
            QStringLiteral("%1 '%2'").arg(as ? "N8" : "N11", direct ? league_.CalendarFile : name));
        Trigger(as ? "N8" : "N11");
        ExpectDialogs(dialog ? QList<std::pair<bool, int>>{{true, 2}}
                             : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        if (!direct && !dialog)
            SOAK_EXPECT(Warnings() == QStringList{"Сначала создайте календарь"},
                        "saving an empty calendar not refused");
        AfterSave(direct ? league_.CalendarFile : target, false);
    }
    void SaveCalendarCommand() { SaveCalendar(false); }
    void SaveCalendarAs() { SaveCalendar(true); }

    // After a save to path (empty: nothing written): a failure changes
    // nothing, a success names the file and reads back.
    void AfterSave(const QString& path, bool table) {
        if (path.isEmpty() || !W().platform.errors.isEmpty()) {
            if (!path.isEmpty())
                SOAK_EXPECT(
                    !QFileInfo(path).isFile() || (table ? tables_ : calendars_).contains(path),
                    "a failed save left a file behind");
            return ExpectUnchanged();
        }
        League rest = L();
        QString& file = table ? rest.TableFile : rest.CalendarFile;
        SOAK_EXPECT(file == path, "the saved file's name is not kept: " + file);
        file = table ? league_.TableFile : league_.CalendarFile;
        if (!table) {
            SOAK_EXPECT(!rest.CalendarFileHoldsMore,
                        "a saved calendar file holds more than fixtures");
            rest.CalendarFileHoldsMore = league_.CalendarFileHoldsMore;
        }
        const QString difference = LeagueDifference(league_, rest);
        SOAK_EXPECT(difference.isEmpty(), "saving changed the league: " + difference);
        ExpectViewUnchanged();
        if (table) {
            CheckTableFile(path, L());
            Remember(true, path);
        } else {
            CheckCalendarFile(path, L());
            Remember(false, path);
        }
    }

    void Report() {
        const bool results = Chance(50);
        Before();
        const bool allowed = !league_.LigaName.isEmpty();
        QString name;
        if (allowed) {
            const int roll = Below(100);
            name = roll < 15   ? QString()
                   : roll < 30 ? Pick(QStringList{folder_ + "/plain.txt/r", folder_ + "/folder"})
                               : folder_ + "/отчёт" + QString::number(Below(3)) +
                                     (Chance(50) ? ".html" : "");
            FileName(name);
        }
        int asked = 0;
        const QString path =
            ConfirmReplace(name.isEmpty() ? QString() : WithExtension(name, ".html"), asked);
        Note(QStringLiteral("%1 '%2'").arg(results ? "N14" : "N18", name));
        Trigger(results ? "N14" : "N18");
        ExpectDialogs(allowed ? QList<std::pair<bool, int>>{{true, 3}}
                              : QList<std::pair<bool, int>>{});
        ExpectQuestions(asked);
        Leeway leeway;
        leeway.reportFile = true;
        ExpectUnchanged(leeway);
        if (!allowed) {
            SOAK_EXPECT(Warnings() == QStringList{"Сначала создайте или откройте таблицу"},
                        "report without a league");
            return;
        }
        if (path.isEmpty()) {
            SOAK_EXPECT(L().ReportFile == league_.ReportFile && W().platform.opened.isEmpty(),
                        "cancelled report");
            return;
        }
        SOAK_EXPECT(L().ReportFile == path, "ReportFile is not the chosen name");
        if (!W().platform.errors.isEmpty()) {
            SOAK_EXPECT(W().platform.opened.isEmpty(), "a failed report was opened");
            return;
        }
        SOAK_EXPECT(W().platform.opened == QStringList{path} && QFileInfo(path).size() > 0,
                    "the report is not written and opened");
    }

    void Close() {
        Before();
        const bool leave = Chance(40);
        Answer(leave);
        const bool tableDialog = !leave && league_.TableFile.isEmpty() && LeagueComplete(league_);
        const bool saveTable = !leave && (!league_.TableFile.isEmpty() || LeagueComplete(league_));
        const QString tableName = tableDialog ? SaveName(".ftb", tables_) : QString();
        if (tableDialog) FileName(tableName);
        int asked = 1;
        const QString tablePath =
            !saveTable ? QString()
            : !tableDialog
                ? league_.TableFile
                : ConfirmReplace(tableName.isEmpty() ? QString() : WithExtension(tableName, ".ftb"),
                                 asked);
        // The table is saved first, so the calendar meets the table's new name.
        const bool calendarDirect =
            CalendarSavesDirect(league_.CalendarFile, league_.CalendarFileHoldsMore,
                                tablePath.isEmpty() ? league_.TableFile : tablePath);
        const bool calendarDialog = !leave && !calendarDirect && CalendarList()->count() > 1;
        const bool saveCalendar =
            !leave && (!league_.CalendarFile.isEmpty() || CalendarList()->count() > 1);
        const QString calendarName = calendarDialog ? SaveName(".fkl", calendars_) : QString();
        if (calendarDialog) FileName(calendarName);
        const QString calendarPath =
            !saveCalendar    ? QString()
            : calendarDirect ? league_.CalendarFile
            : !calendarDialog
                ? QString()
                : ConfirmReplace(
                      calendarName.isEmpty() ? QString() : WithExtension(calendarName, ".fkl"),
                      asked);
        const QStringList filesBefore = QDir(folder_).entryList(QDir::Files);
        Note(QStringLiteral("close%1 table '%2' calendar '%3'")
                 .arg(leave ? " yes" : " no", tablePath, calendarPath));
        const bool closed = W().form.close();
        ExpectQuestions(asked);
        const bool failed = !W().platform.errors.isEmpty();
        SOAK_EXPECT(closed == !failed,
                    "the window closed despite a failed save, or stayed without one");
        if (leave) {
            SOAK_EXPECT(closed && QDir(folder_).entryList(QDir::Files) == filesBefore,
                        "leaving without saving saved");
            return Start();
        }
        if (failed) {
            // Left open: the table may have been saved before the calendar failed.
            W().platform.fileNames.clear();
            Leeway leeway;
            leeway.files = true;
            ExpectUnchanged(leeway);
            return;
        }
        if (!tablePath.isEmpty()) {
            SOAK_EXPECT(L().TableFile == tablePath,
                        "closing did not save the table under " + tablePath);
            // A calendar file of the same name was written after it.
            if (tablePath != calendarPath) CheckTableFile(tablePath, L());
            Remember(true, tablePath);
        }
        if (!calendarPath.isEmpty()) {
            SOAK_EXPECT(L().CalendarFile == calendarPath,
                        "closing did not save the calendar under " + calendarPath);
            CheckCalendarFile(calendarPath, L());
            Remember(false, calendarPath);
        }
        Leeway leeway;
        leeway.files = true;
        ExpectUnchanged(leeway);
        CheckInvariants();
        Start();
    }

    quint32 seed_;
    std::mt19937 random_;
    QString folder_;
    std::unique_ptr<Window> window_;
    QHash<QByteArray, QWidget*> widgets_;
    int step_ = 0;
    QString failure_;
    QStringList log_;
    std::map<QString, int> counts_;
    int maxResults_ = 0, maxFixtures_ = 0, maxTeams_ = 0;
    int burst_ = 0;
    bool burstFixtures_ = false;
    League league_;
    View view_;
    QStringList tables_, calendars_;
    // Names that a correction stopped at a number stored without the lists
    // catching up, until the next rebuild.
    std::set<int> staleListTeams_, staleCaptionTeams_, staleCaptionSlots_;
};

quint32 SeedFromEnvironment(quint32 fallback) {
    bool ok = false;
    const uint seed = qEnvironmentVariable("TABLOVED_SOAK_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

int StepsFromEnvironment(int fallback) {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("TABLOVED_SOAK_STEPS", &ok);
    return ok && steps > 0 ? steps : fallback;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void randomCommandsKeepLeagueAndWindowInStep_data() {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("TABLOVED_SOAK_SEED")) {
            QTest::newRow("chosen seed") << SeedFromEnvironment(1);
            return;
        }
        for (quint32 seed : {20240607u, 7u, 1234567u}) QTest::addRow("seed %u", seed) << seed;
    }
    void randomCommandsKeepLeagueAndWindowInStep() {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Soak soak(seed, dir.path());
        const QString failure = soak.Run(StepsFromEnvironment(3000));
        if (qEnvironmentVariableIsSet("TABLOVED_SOAK_STEPS")) qInfo().noquote() << soak.Figures();
        // The whole account goes to the log: a test message is cut short.
        if (!failure.isEmpty()) qWarning().noquote() << failure;
        QVERIFY2(failure.isEmpty(), qPrintable(failure.section(u'\n', 0, 0)));
    }
};

TABLOVED_GUI_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
