// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving the table and the calendar, the reports, and the saving on close,
// on real files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include "files/CalendarFile.h"
#include "files/Cp1251.h"
#include "files/TableFile.h"
#include "league/Standings.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestSupport.h"
#include "support/InventedPlayers.h"
#include "support/ProgramTexts.h"
#include "support/SeasonLeague.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

// These filter texts are compared letter for letter with those the dialogs were given, so they
// have to be spelled just as the program spells them.
const QString kTableFilter = QStringLiteral("Футбальная таблица(*.ftb)");
const QString kCalendarFilter = QStringLiteral("Футбольный календарь(*.fkl)");
const QString kReportFilter = QStringLiteral("Веб-страница(*.html)");
// The order matters: a dialog's selected filter is counted from 1, so 1 is the table, 2 the
// calendar and, when saving, 3 the report.
const QStringList kOpenFilters = {kTableFilter, kCalendarFilter};
const QStringList kSaveFilters = {kTableFilter, kCalendarFilter, kReportFilter};

const QString kLeaveUnsaved = QStringLiteral("Выйти без сохранениния?");
using texts::kCreateTable;
using texts::kNoLeague;
using texts::kTableFirst;
// The first row of the calendar list is this prompt, so fixture k stands in row k and a calendar
// of three fixtures shows four rows.
const QString kCalendarPrompt = QStringLiteral("Список игр в календаре");

// These five lists show the same entries: the prompt, then the teams by number. Two windows with
// the same league must agree in each of them.
const char* const kTeamLists[] = {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team"};
const char* const kGroups[] = {"GroupBox1", "GroupBox3", "GroupBox4",
                               "GroupBox5", "GroupBox6", "GroupBox7"};

// A table file's text as the program writes it: Windows-1251, CR LF.
QByteArray TableText(const QStringList& lines) {
    // join() puts line ends only between the lines, so the last one is added by hand. Because each
    // text ends with a line end, two of them can be put together into one file, as some rows of
    // the failed opens do.
    return ToCodePage(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A home team of 0 marks an empty slot, which is skipped. The size of the list is therefore the
// number of matches held, whatever the size of the array behind it.
QStringList Matches(const MatchSlots& matches) {
    QStringList lines;
    for (const TMatch& m : matches)
        if (m.dom != 0) lines.append(Describe(m));
    return lines;
}

// Teams are numbered from 1. The second condition keeps the loop within the array even if
// TeamCount were larger than the league can hold.
QStringList Teams(const League& league) {
    QStringList lines;
    for (int k = 1; k <= league.TeamCount && k <= MaxTeams; ++k)
        lines.append(Describe(league.Teams[k]));
    return lines;
}

// Row 0 is the heading, so a league of two teams gives three rows. Joined cells make each row one
// string, and a failing comparison shows the whole row.
QStringList Grid(const Window& w) {
    QStringList rows;
    for (int r = 0; r < w.grid()->rowCount(); ++r) rows.append(w.row(r).join(u'|'));
    return rows;
}

// The chosen index is recorded along with the entries, so a command that rebuilds a list correctly
// but loses the selection still counts as a change.
QStringList TeamLists(const Window& w) {
    QStringList lists;
    for (const char* name : kTeamLists)
        lists.append(QStringLiteral("%1 [%2] at %3")
                         .arg(QLatin1String(name), w.items(name).join(u'|'))
                         .arg(w.combo(name)->currentIndex()));
    return lists;
}

// Records the background colour beside the on or off state, because a group that is switched
// changes both, and a command that should change nothing must leave both alone.
QStringList Groups(const Window& w) {
    QStringList groups;
    for (const char* name : kGroups)
        groups.append(
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(name))
                .arg(w.group(name)->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                .arg(w.group(name)->palette().color(QPalette::Window).name()));
    return groups;
}

// Everything the league holds and the window shows, for "nothing has changed".
QStringList State(const Window& w) {
    const League& league = w.form.league();
    QStringList state = {
        "liga " + league.LigaName,
        QStringLiteral("teams %1 added %2").arg(league.TeamCount).arg(league.TeamsAdded),
        "table file " + league.TableFile,
        "calendar file " + league.CalendarFile,
        "report file " + league.ReportFile,
        "Tab_liga " + w.edit("Tab_liga")->text(),
        QStringLiteral("box_match [%1] at %2")
            .arg(w.items("box_match").join(u'|'))
            .arg(w.combo("box_match")->currentIndex()),
        QStringLiteral("ListBox1 [%1] at %2")
            .arg(w.calendarItems().join(u'|'))
            .arg(w.calendarList()->currentRow()),
    };
    // Being a list of strings in a fixed order, two states can be compared at once, and QCOMPARE
    // names the first entry that differs. Matches are included as used slots, with results and
    // fixtures one after the other.
    state << Teams(league) << Matches(league.Results) << Matches(league.Calendar) << Grid(w)
          << TeamLists(w) << Groups(w);
    return state;
}

// Sorted by name, so that an expected list can be written down without regard to the order in
// which the system returns files. Hidden files are not listed.
QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The league most tests start from: four teams with cities, countries and
// statistics, and three results.
void BuildLeague(Window& w) {
    // The teams get the numbers 1 to 4 in the order of the array. Шахтёр is given no statistics,
    // so the league has teams both with and without base figures.
    w.createLeague(QStringLiteral("Высшая лига"), 4);
    const QStringList teams[] = {
        {"Торпедо", "Москва", "Россия", "3,1,0,9,2"},
        {"Динамо", "Минск", "Беларусь", "1,1,2,4,6"},
        {"Шахтёр", "Донецк", "Украина", ""},
        {"Кайрат", "Алматы", "Казахстан", "0,2,1,3,5"},
    };
    for (const QStringList& team : teams) {
        // City and country are typed into their own fields before addTeam(), which is passed just
        // the name and the statistics.
        w.type("Inf_city", team[1]);
        w.type("inf_country", team[2]);
        w.addTeam(team[0], team[3]);
    }
    w.addResult(1, 2, "1", "2", "1");
    w.addResult(3, 4, "1", "0", "0");
    w.addResult(2, 3, "2", "1", "3");
}

// Saves the table under a new name through "Сохранить таблицу как...".
void SaveTableAs(Window& w, const QString& path) {
    // The name has to be queued before the command runs, because the file dialog takes its answer
    // from this queue while the command is being carried out.
    w.platform.fileNames.enqueue(path);
    w.trigger("N7");
}

// A saved league with a calendar of three fixtures that has no file yet.
void BuildLeagueWithCalendar(Window& w, const QString& tablePath) {
    // The order is needed: a calendar cannot be started before the table has a file. The final
    // clear() also forgets the dialog of that save, so tests can count dialogs from zero.
    BuildLeague(w);
    SaveTableAs(w, tablePath);
    w.newCalendar();
    w.addFixture(1, 2, "1");
    w.addFixture(3, 4, "1");
    w.addFixture(2, 1, "5");
    w.platform.clear();
}

// The answer and the file name are prepared first and used up by the command. A window without a
// league asks nothing, and the same helper serves there too.
void OpenTable(Window& w, const QString& path) {
    w.answerDrop(Window::Drop::Table, true);
    w.platform.fileNames.enqueue(path);
    w.trigger("N4");
}

// Works like OpenTable(), but what may be lost here is the unsaved changes of the calendar and not
// the table, so a different question is prepared.
void OpenCalendar(Window& w, const QString& path) {
    w.answerDrop(Window::Drop::CalendarChanges, true);
    w.platform.fileNames.enqueue(path);
    w.trigger("N5");
}

// Opens in a second window a file the first still has open: the question
// about it is answered Yes and taken out, so that the test sees the rest.
void OpenHeldFile(Window& w, const char* command, const QString& path) {
    if (QLatin1String(command) == QLatin1String("N4")) w.answerDrop(Window::Drop::Table, true);
    w.platform.answers.enqueue(true);
    w.platform.fileNames.enqueue(path);
    // The count before the command shows that the question was asked by this very command. Without
    // it an older message could be taken for the new one.
    const qsizetype before = w.platform.messages.size();
    w.trigger(command);
    const QString held =
        QStringLiteral("Файл %1 уже открыт в другом окне Табловеда.\rОткрыть всё равно?")
            .arg(QDir::toNativeSeparators(path));
    // If nothing was asked, this check leaves the helper before last() is called on a list that
    // may be empty. It does not leave the test that called the helper, which goes on and is
    // reported as failed.
    QVERIFY(w.platform.messages.size() > before);
    QCOMPARE(w.platform.messages.last().text, held);
    w.platform.messages.removeLast();
}

// Closes the main window as the user does; true when it closed.
bool Close(Window& w, const QString& how) {
    // The window has to be shown first. A widget that was never shown may have no window handle to
    // close, and a hidden one would look closed even if the program had refused.
    if (how == QLatin1String("Выход"))
        w.trigger("N12");
    else
        w.form.windowHandle()->close();
    return !w.form.isVisible();
}

// This has to be the first column of a table, because the rows put the way of closing before their
// other values.
void AddClosingWays() {
    QTest::addColumn<QString>("how");
}

// The names serve as row names and as the argument of Close(), which recognises "Выход" and takes
// anything else as the title bar.
QStringList ClosingWays() {
    return {QStringLiteral("title bar"), QStringLiteral("Выход")};
}

}  // namespace

// Tests build their own windows and share only the folder, which init() empties before each of
// them. Where two windows are open at once, the second finds the file held by the first, and
// OpenHeldFile() deals with the question that follows.
class FileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Only makes the name and creates nothing, so a test can also use it for files and folders
    // that are meant to be missing.
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // A test closes main windows; that must not end the application.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Each test starts from an empty folder: a file an earlier test left
    // under the same name would be asked about before it is replaced.
    void init() {
        QDir folder(dir_.path());
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // isDir() follows links, and one test makes a link to this very folder. Deleting
            // recursively through a link would go into what it points to, so a link is removed
            // like a file.
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    // --- Saving and opening a table ---------------------------------------------

    void aSavedTableOpensInAFreshWindowAsItWasSaved() {
        const QString path = Path("roundtrip.ftb");
        Window w;
        BuildLeagueWithCalendar(w, path);
        // This fourth result is not in the file yet. N10 has to write it to the known name without
        // asking, or the fresh window below would show three results.
        w.addResult(4, 1, "3", "1", "1");
        w.trigger("N10");
        QCOMPARE(w.platform.dialogs.size(), 0);

        Window fresh;
        OpenHeldFile(fresh, "N4", path);
        QCOMPARE(fresh.platform.takeMessages(), QStringList());
        QCOMPARE(fresh.platform.errors, QStringList());
        QCOMPARE(fresh.platform.dialogs.size(), 1);
        // The dialog must be one for opening, with the table filter chosen in advance.
        QVERIFY(!fresh.platform.dialogs[0].save);
        QCOMPARE(fresh.platform.dialogs[0].filters, kOpenFilters);
        QCOMPARE(fresh.platform.dialogs[0].selected, 1);

        const League& saved = w.form.league();
        const League& opened = fresh.form.league();
        QCOMPARE(opened.LigaName, saved.LigaName);
        QCOMPARE(opened.TeamCount, saved.TeamCount);
        QCOMPARE(Teams(opened), Teams(saved));
        QCOMPARE(Matches(opened.Results), Matches(saved.Results));
        QCOMPARE(opened.TableFile, path);
        QCOMPARE(Grid(fresh), Grid(w));
        QCOMPARE(fresh.edit("Tab_liga")->text(), QStringLiteral("Высшая лига"));
        for (const char* list : kTeamLists) QCOMPARE(fresh.items(list), w.items(list));
        QCOMPARE(fresh.items("box_match"), w.items("box_match"));
        // Three results from BuildLeague() and the one added above, together with the prompt, make
        // five entries.
        QCOMPARE(fresh.items("box_match").size(), 5);
        // The fixtures live in the calendar file, not in the table.
        QCOMPARE(Matches(opened.Calendar), QStringList());
        QCOMPARE(fresh.calendarItems(), QStringList{kCalendarPrompt});
        // GroupBox5 is left out because it belongs to the calendar: the first window has started
        // one and the fresh window has not, as the last check of this test shows.
        for (const char* name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox6", "GroupBox7"})
            QCOMPARE(fresh.group(name)->isEnabled(), w.group(name)->isEnabled());
        QVERIFY(!fresh.group("GroupBox1")->isEnabled());
        QVERIFY(fresh.group("GroupBox3")->isEnabled());
        QVERIFY(!fresh.group("GroupBox5")->isEnabled());
    }

    // A real season with squads, every result's scorers and cards, bans set
    // by hand and the discipline's regulations: the window opens it, saves
    // it back and under another name, and both files hold the very bytes it
    // opened; a fresh window opens the copy with the same players.
    void aSeasonWithPlayersIsSavedAndOpenedByteForByte() {
        const QString path = Path("players.ftb");
        const QString copy = Path("copy.ftb");
        League season = SeasonLeague(12, 10);
        AddInventedPlayers(season, 16);
        season.People.bans = {{5, 2, 45000, QStringLiteral("драка")},
                              {20, 1, 45010, QStringLiteral("оскорбление судьи")}};
        season.Rules.discipline = {4, 2, 1, 11};
        // The file is written by the file code directly, without a window, so that its bytes are a
        // reference the window had no part in.
        SaveTable(season, path);
        const QByteArray bytes = ReadBytes(path);
        // These two checks make sure the file really holds events and bans. Without them the
        // comparison of bytes below could succeed on a file that has no such lines.
        QVERIFY(bytes.contains("#event,"));
        QVERIFY(bytes.contains("#ban,"));

        Window w;
        OpenTable(w, path);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.form.league().People, season.People);
        // N10 writes to the file that was opened and N7 to a new one. Any player, ban or rule lost
        // while opening would be missing from both and change the bytes.
        w.trigger("N10");
        QCOMPARE(ReadBytes(path), bytes);
        w.platform.fileNames.enqueue(copy);
        w.trigger("N7");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(ReadBytes(copy), bytes);

        Window fresh;
        OpenHeldFile(fresh, "N4", copy);
        QCOMPARE(fresh.platform.takeMessages(), QStringList());
        QCOMPARE(fresh.form.league().People, season.People);
        QCOMPARE(fresh.form.league().Rules, season.Rules);
        QCOMPARE(Grid(fresh), Grid(w));
        // Opening alone must not count as work to be saved. The save after it shows that a second
        // pass through the program changes no byte either.
        QVERIFY(!fresh.form.HasUnsavedWork());
        fresh.trigger("N10");
        QCOMPARE(ReadBytes(copy), bytes);
    }

    void openingATableReplacesALargerLeague() {
        // A result line holds the date, the round, the home team, the away team and the two
        // scores. This one is round 1, team 2 against team 1, 4:0, and so Б leads with 3 points.
        const QString small = Path("small.ftb");
        QVERIFY(WriteBytes(small, TableText({">Малая", "~А,0,0,0,0,0,,,", "~Б,0,0,0,0,0,,,",
                                             "!07.04.2007,1,2,1,4,0,"})));
        Window w;
        BuildLeague(w);
        OpenTable(w, small);
        QCOMPARE(w.platform.errors, QStringList());
        // The window held four teams before. The heading and two teams make three rows, so nothing
        // of the larger league may remain in the grid, the lists or the results.
        QCOMPARE(w.grid()->rowCount(), 3);
        QCOMPARE(w.row(1), (QStringList{"1", "Б", "1", "1", "0", "0", "4", "0", "3"}));
        QCOMPARE(w.row(2), (QStringList{"2", "А", "1", "0", "0", "1", "0", "4", "0"}));
        for (const char* list : kTeamLists)
            QCOMPARE(w.items(list), (QStringList{"Название команды", "А", "Б"}));
        QCOMPARE(w.items("box_match"), (QStringList{"Выбирете матч", "Б - А 4 - 0"}));
        QCOMPARE(Matches(w.form.league().Results).size(), 1);
    }

    // An editor's UTF-8 file shows its names as the editor did, with one note
    // that the table will be saved in Windows-1251, which the next save does.
    void aUtf8TableOpensReadableWithOneNoteAndIsSavedInTheCodePage_data() {
        // Both rows hold the same text, once plain and once after the three bytes that mark UTF-8.
        // The mark must not end up in the first line, or the league's name would not be
        // recognised.
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("UTF-8") << QByteArray();
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF");
    }
    void aUtf8TableOpensReadableWithOneNoteAndIsSavedInTheCodePage() {
        QFETCH(QByteArray, mark);
        const QString path = Path("editor.ftb");
        const QStringList lines = {">Малая лига", "~Ёлки,0,0,0,0,0,Сыктывкар,Россия,",
                                   "~Берёзы,0,0,0,0,0,,,", "!07.04.2007,1,2,1,4,0,"};
        QVERIFY(WriteBytes(path, mark + (lines.join("\r\n") + "\r\n").toUtf8()));
        QStringList row;
        {
            // The block ends the first window before the file is opened again. Were it still open,
            // the second window would ask about a file held elsewhere, and the check for no
            // messages would fail.
            Window w;
            OpenTable(w, path);
            QCOMPARE(w.platform.errors, QStringList());
            QCOMPARE(w.platform.messages.size(), 1);
            // The note is an information message and not a question: nothing is to be decided, and
            // the table is already open when the text is read here.
            QVERIFY(w.platform.messages[0].information);
            QCOMPARE(w.platform.takeMessages(),
                     QStringList{QStringLiteral("Файл %1 записан в кодировке UTF-8 и прочитан как "
                                                "UTF-8. Сохранена таблица будет в кодировке "
                                                "Windows-1251.")
                                     .arg(QDir::toNativeSeparators(path))});
            QCOMPARE(w.edit("Tab_liga")->text(), QStringLiteral("Малая лига"));
            QCOMPARE(w.row(1), (QStringList{"1", "Берёзы", "1", "1", "0", "0", "4", "0", "3"}));
            w.trigger("N10");
            QCOMPARE(w.platform.errors, QStringList());
            // The saved file holds the same lines in Windows-1251, without the UTF-8 mark. The
            // comparison covers the line ends as well.
            QCOMPARE(ReadBytes(path), TableText(lines));
            row = w.row(1);
        }
        // Read in the code page now, the file opens without a note.
        Window again;
        OpenTable(again, path);
        QCOMPARE(again.platform.takeMessages(), QStringList());
        QCOMPARE(again.row(1), row);
    }

    // The extension is compared without regard to capitals, so X.FTB stays as it is. Another
    // extension does not count as the right one: a table named x.fkl is written as x.fkl.ftb.
    void saveAsAppendsTheExtensionOnlyWhenMissing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("filter");
        // clang-format off
        QTest::newRow("table x")                 << "N7"  << "x"      << "x.ftb"     << 1;
        QTest::newRow("table x.ftb")             << "N7"  << "x.ftb"  << "x.ftb"     << 1;
        QTest::newRow("table X.FTB")             << "N7"  << "X.FTB"  << "X.FTB"     << 1;
        QTest::newRow("table x.fkl")             << "N7"  << "x.fkl"  << "x.fkl.ftb" << 1;
        QTest::newRow("calendar c")              << "N8"  << "c"      << "c.fkl"     << 2;
        QTest::newRow("calendar c.fkl")          << "N8"  << "c.fkl"  << "c.fkl"     << 2;
        QTest::newRow("calendar C.Fkl")          << "N8"  << "C.Fkl"  << "C.Fkl"     << 2;
        QTest::newRow("calendar, no file yet")   << "N11" << "c"      << "c.fkl"     << 2;
        QTest::newRow("results report r")        << "N14" << "r"      << "r.html"    << 3;
        QTest::newRow("results report r.html")   << "N14" << "r.html" << "r.html"    << 3;
        QTest::newRow("standings report r")      << "N18" << "r"      << "r.html"    << 3;
        QTest::newRow("standings report R.HTML") << "N18" << "R.HTML" << "R.HTML"    << 3;
        // clang-format on
    }
    // One body serves tables, calendars and reports. The filter number tells which of the three
    // was saved, and so which of the league's file names must hold the new path.
    void saveAsAppendsTheExtensionOnlyWhenMissing() {
        QFETCH(QString, command);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(int, filter);
        Window w;
        BuildLeagueWithCalendar(w, Path("ext.ftb"));
        // The output goes to a folder of its own, apart from the league's table, so that its
        // listing shows exactly what the command wrote.
        QTemporaryDir out;
        const QString path = out.filePath(written);
        w.platform.fileNames.enqueue(out.filePath(chosen));
        w.trigger(command.toLatin1().constData());

        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters, kSaveFilters);
        QCOMPARE(w.platform.dialogs[0].selected, filter);
        QCOMPARE(Files(out.path()), QStringList{written});
        const League& league = w.form.league();
        if (filter == 1) QCOMPARE(league.TableFile, path);
        if (filter == 2) QCOMPARE(league.CalendarFile, path);
        // A report is opened for the user after it is written, while a saved table or calendar is
        // not. The path given to the viewer has to be the one with the extension added.
        if (filter == 3) {
            QCOMPARE(league.ReportFile, path);
            QCOMPARE(w.platform.opened, QStringList{path});
            QVERIFY(ReadBytes(path).contains(ToCodePage(QStringLiteral("Торпедо"))));
        } else {
            QCOMPARE(w.platform.opened, QStringList());
        }
    }

    // A save dialog offers a name made from the league's name, in the table
    // file's folder; a league not saved yet has no folder, and the dialog
    // starts in the one last used.
    void saveDialogsOfferTheLeaguesNameInTheTablesFolder_data() {
        // The slash of "Лига 2026/27" cannot stand in a file name and is left out, which gives
        // "Лига 202627". The reports and the CSV files add what they contain, so they do not offer
        // the same name for different contents.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("offered");
        // clang-format off
        QTest::newRow("table")            << "N7"             << "Лига 202627.ftb";
        QTest::newRow("calendar")         << "N8"             << "Лига 202627.fkl";
        QTest::newRow("results report")   << "N14"            << "Лига 202627 — результаты.html";
        QTest::newRow("standings report") << "N18"            << "Лига 202627 — таблица.html";
        QTest::newRow("places chart")     << "actPlacesChart" << "Лига 202627 — места по турам.html";
        QTest::newRow("results matrix")   << "actCrossTable"  << "Лига 202627 — шахматка.html";
        QTest::newRow("home and away")    << "actHomeAway"    << "Лига 202627 — дома и в гостях.html";
        QTest::newRow("table as CSV")     << "actTableCsv"    << "Лига 202627 — таблица.csv";
        QTest::newRow("results as CSV")   << "actResultsCsv"  << "Лига 202627 — результаты.csv";
        // clang-format on
    }
    // Each command is tried twice, before and after the table has a file. The name offered stays
    // the same, and only the folder in front of it changes.
    void saveDialogsOfferTheLeaguesNameInTheTablesFolder() {
        QFETCH(QString, command);
        QFETCH(QString, offered);
        Window w;
        w.createLeague(QStringLiteral("Лига 2026/27"), 3);
        for (const char* team : {"Альфа", "Бета", "Гамма"}) w.addTeam(QString::fromUtf8(team));
        w.addResult(1, 2, "1", "1", "0");
        w.platform.clear();
        // Not saved yet: the name alone. (A calendar needs a saved table.)
        if (command != "N8") {
            w.trigger(command.toLatin1().constData());
            QCOMPARE(w.platform.dialogs.size(), 1);
            QCOMPARE(w.platform.dialogs[0].suggested, offered);
        }
        // Saved in a folder of its own: the name in that folder.
        QDir(dir_.path()).mkdir(QStringLiteral("season"));
        // The table is saved as own.ftb, a name unlike the league's. The offers below must still
        // use the league's name and take from the table's path just its folder.
        SaveTableAs(w, Path("season/own.ftb"));
        w.newCalendar();
        w.addFixture(1, 3, "2");
        w.platform.clear();
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].suggested, Path("season/") + offered);
    }

    // The value -1 stands for no league at all, 0 for a league with no team entered and 2 for one
    // that lacks its last team. Saving is refused in the same way in all three.
    void savingAnIncompleteLeagueAsksToCreateItFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("entered");
        for (const char* command : {"N10", "N7"}) {
            QTest::addRow("%s, no league", command) << command << -1;
            QTest::addRow("%s, no team yet", command) << command << 0;
            QTest::addRow("%s, 2 of 3 teams", command) << command << 2;
        }
    }
    // The refusal comes before the file dialog: one message with a single button, no dialog, and
    // no file name kept in the league.
    void savingAnIncompleteLeagueAsksToCreateItFirst() {
        QFETCH(QString, command);
        QFETCH(int, entered);
        Window w;
        if (entered >= 0) {
            w.createLeague(QStringLiteral("Лига"), 3);
            for (int k = 1; k <= entered; ++k) w.addTeam(QStringLiteral("Команда %1").arg(k));
        }
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kCreateTable);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Yes);
        QCOMPARE(w.platform.dialogs.size(), 0);
        QVERIFY(w.form.league().TableFile.isEmpty());
    }

    // A team entered with an empty name still counts as entered. Whether a league is complete must
    // not be decided by looking for empty names, or this one could not be saved.
    void aLeagueWhoseLastTeamHasNoNameCanBeSaved() {
        Window w;
        w.createLeague(QStringLiteral("Лига"), 2);
        w.addTeam(QStringLiteral("Первая"));
        w.addTeam(QString());
        QCOMPARE(w.platform.takeMessages(), QStringList());
        const QString path = Path("unnamed.ftb");
        SaveTableAs(w, path);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.form.league().TableFile, path);

        Window fresh;
        // The first window is still open and holds the file, hence the helper. Both teams must
        // come back, the unnamed one included.
        OpenHeldFile(fresh, "N4", path);
        QCOMPARE(fresh.form.league().TeamCount, uint16_t{2});
        QCOMPARE(Teams(fresh.form.league()), Teams(w.form.league()));
    }

    void saveTableAfterAnOpenWritesBackWithoutADialog() {
        const QString path = Path("opened.ftb");
        // The base figures, the city and the country differ between the teams, so a value written
        // into the wrong column would show in the lines compared below.
        QVERIFY(
            WriteBytes(path, TableText({">Лига", "~А,0,0,0,0,0,Город,Страна,", "~Б,1,0,0,1,0,,,",
                                        "~В,0,0,0,0,0,,,", "!07.04.2007,1,1,2,3,1,"})));
        Window w;
        OpenTable(w, path);
        QCOMPARE(w.platform.errors, QStringList());
        w.addResult(3, 1, "2", "0", "2");
        w.platform.clear();
        w.trigger("N10");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(w.form.league().TableFile, path);

        // LoadTable() reads without counting. That is why the lines below have 0 games and 0
        // points, and places in the order of the team numbers, although the file contains two
        // results.
        League reread;
        LoadTable(reread, path);
        QCOMPARE(Teams(reread), (QStringList{"А place 1 games 0 0-0-0 goals 0:0 points 0 base "
                                             "0-0-0 0:0 Город Страна",
                                             "Б place 2 games 0 0-0-0 goals 0:0 points 0 base "
                                             "1-0-0 1:0  ",
                                             "В place 3 games 0 0-0-0 goals 0:0 points 0 base "
                                             "0-0-0 0:0  "}));
        QCOMPARE(Matches(reread.Results), Matches(w.form.league().Results));
        QCOMPARE(UsedSlots(reread.Results), 2);
    }

    // OpenTable() prepares an answer even here. The check of the unscripted questions adds that
    // the program did not ask anything the test had not foreseen.
    void openingWithoutALeagueAsksNothing() {
        const QString path = Path("noquestion.ftb");
        QVERIFY(WriteBytes(path, TableText({">Лига", "~А,0,0,0,0,0,,,", "~Б,0,0,0,0,0,,,"})));
        Window w;
        OpenTable(w, path);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига"));
    }

    // A file without a league-name line is a league all the same: its teams,
    // with their carried-over figures, and its results are counted as
    // --publish counts them, and its name stays empty, as the reader leaves
    // it. Work on it is unsaved work, and opening another table asks first.
    void aTableWithoutANameLineOpensWithItsTeamsAndResults() {
        const QString path = Path("nameless.ftb");
        QVERIFY(WriteBytes(path, TableText({"~А,1,0,0,2,0,,,", "~Б,0,1,0,1,1,,,", "~В,0,0,1,0,3,,,",
                                            "!07.04.2007,1,3,1,0,2,"})));
        Window w;
        OpenTable(w, path);
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.errors, QStringList());
        // The expected grid is worked out by the file and league code alone, without a window, so
        // the test compares two ways of reaching the same standings.
        League counted;
        LoadTable(counted, path);
        ComputeStandings(counted);
        QCOMPARE(w.form.league().LigaName, QString());
        QCOMPARE(w.edit("Tab_liga")->text(), QString());
        for (int k = 1; k <= 3; ++k) {
            const GridRow cells = TeamRowCells(counted.Teams[k]);
            // The place says in which grid row a team stands, since row 0 is the heading. The
            // teams can thus be visited by number while the grid is sorted by place.
            QCOMPARE(w.row(counted.Teams[k].place), QStringList(cells.begin(), cells.end()));
        }
        // The base gives А one win and goals of 2:0, and the result В - А 0 - 2 adds another win
        // and two goals: 2 games, 2 wins, 4:0 and 6 points.
        QCOMPARE(w.row(1), (QStringList{"1", "А", "2", "2", "0", "0", "4", "0", "6"}));
        QCOMPARE(w.items("box_match"),
                 (QStringList{QStringLiteral("Выбирете матч"), QStringLiteral("В - А 0 - 2")}));
        for (const char* group : {"GroupBox3", "GroupBox6", "GroupBox7"})
            QVERIFY2(w.group(group)->isEnabled(), group);
        QVERIFY(!w.group("GroupBox1")->isEnabled());

        w.addResult(2, 3, "2", "1", "0");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QVERIFY(w.form.HasUnsavedWork());
        // answerDrop() returns the question it prepared, or an empty text when there is nothing to
        // lose. A text here means that work on a league without a name is protected too.
        QVERIFY(!w.answerDrop(Window::Drop::Table, false).isEmpty());
        w.trigger("N4");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(UsedSlots(w.form.league().Results), 2);
    }

    void answeringNoToReplacingTheTableChangesNothing() {
        Window w;
        BuildLeagueWithCalendar(w, Path("keep.ftb"));
        const QStringList before = State(w);
        const QString asked = w.answerDrop(Window::Drop::Table, false);
        // A file name is ready in the queue although no dialog should appear. If the answer No
        // were ignored, the dialog would be recorded and the check on the dialogs would fail.
        w.platform.fileNames.enqueue(Path("keep.ftb"));
        w.trigger("N4");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, asked);
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(State(w), before);
    }

    // Only opening a table asks before its dialog, as it would replace the unsaved calendar along
    // with the league. The column "question" says where an answer has to be prepared.
    void aCancelledDialogChangesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("question");
        QTest::newRow("open table") << "N4" << true;
        QTest::newRow("open calendar") << "N5" << false;
        QTest::newRow("save table as") << "N7" << false;
        QTest::newRow("save calendar as") << "N8" << false;
        QTest::newRow("save calendar") << "N11" << false;
        QTest::newRow("results report") << "N14" << false;
        QTest::newRow("standings report") << "N18" << false;
    }
    void aCancelledDialogChangesNothing() {
        QFETCH(QString, command);
        QFETCH(bool, question);
        QTemporaryDir folder;
        Window w;
        BuildLeagueWithCalendar(w, folder.filePath("cancel.ftb"));
        const QStringList before = State(w);
        const QStringList files = Files(folder.path());
        if (question) w.answerDrop(Window::Drop::Table, true);
        if (command == "N5") w.answerDrop(Window::Drop::CalendarChanges, true);
        // An empty name is what a cancelled dialog returns. The command must stop there: the
        // league keeps its file names, and the folder keeps its files.
        w.platform.fileNames.enqueue(QString());
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.opened, QStringList());
        QCOMPARE(State(w), before);
        QCOMPARE(Files(folder.path()), files);
    }

    void aFailedOpenChangesNothing_data() {
        QTest::addColumn<QString>("command");
        // A null byte array means that no file is written at all, and an empty one that the file
        // exists with no content. The two rows expect different errors, so the difference must be
        // kept.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        const QByteArray teams = TableText({">Другая", "~А,0,0,0,0,0,,,", "~Б,0,0,0,0,0,,,"});
        // clang-format off
        QTest::newRow("table, a bad number in the middle") << "N4" << TableText({">Другая", "~А,1,0,0,2,1,,,", "~Б,x,0,0,0,0,,,", "~В,0,0,0,0,0,,,"}) << "'x' is not a valid integer value\rСтрока 3";
        QTest::newRow("table, a bad date in the middle") << "N4" << teams + TableText({"!07.04.2007,1,1,2,1,0,", "!32.13.2007,1,2,1,0,0,", "!21.04.2007,2,1,2,0,0,"}) << "'32.13.2007' is not a valid date\rСтрока 5";
        QTest::newRow("table, a team outside the league") << "N4" << teams + TableText({"!07.04.2007,1,1,3,2,0,"}) << "Строка 4: номер команды 3 вне лиги из 2 команд.";
        QTest::newRow("table, missing") << "N4" << QByteArray() << "File not found";
        // clang-format on
        const QString noTeams = "В файле нет ни одной команды: это не файл таблицы.";
        const QString noFixtures = "В файле нет ни одного матча: это не файл календаря.";
        const QByteArray png =
            QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010000000100806000000");
        const QByteArray elf =
            QByteArray::fromHex("7f454c4602010100000000000000000003003e0001000000") +
            QByteArray(64, '\0');
        // clang-format off
        QTest::newRow("table, a picture") << "N4" << png << noTeams;
        QTest::newRow("table, a program") << "N4" << elf << noTeams;
        QTest::newRow("table, an empty file") << "N4" << QByteArray("") << noTeams;
        QTest::newRow("table, a calendar") << "N4" << TableText({"!07.04.2007,1,1,2,0,0,"}) << noTeams;
        QTest::newRow("table, team 257 (257 would be team 1 in 8 bits)") << "N4" << teams + TableText({"!07.04.2007,1,2,257,2,0,"}) << "Строка 4: номер команды 257 вне лиги из 2 команд.";
        QTest::newRow("calendar, a picture") << "N5" << png << noFixtures;
        QTest::newRow("calendar, a program") << "N5" << elf << noFixtures;
        QTest::newRow("calendar, a table without results") << "N5" << teams << noFixtures;
        QTest::newRow("calendar, team 257") << "N5" << TableText({"!07.04.2007,1,257,2,0,0,"}) << "Строка 1: номер команды 257 вне лиги из 4 команд.";
        // The limit is the league the numbers refer to. A table's results are checked against the
        // teams in the same file, 2 here, and a calendar's fixtures against the 4 teams of the
        // open league.
        QTest::newRow("calendar, a team outside the league") << "N5" << TableText({"!07.04.2007,1,1,2,0,0,", "!07.04.2007,1,1,5,0,0,"}) << "Строка 2: номер команды 5 вне лиги из 4 команд.";
        QTest::newRow("calendar, a bad round") << "N5" << TableText({"!07.04.2007,1,1,2,0,0,", "!07.04.2007,один,3,4,0,0,"}) << "'один' is not a valid integer value\rСтрока 2";
        // clang-format on
    }
    // The file may be bad only in its middle, after good lines have been read. The window must
    // still show the old league whole, so nothing of a new one may reach it before the reading has
    // succeeded.
    void aFailedOpenChangesNothing() {
        QFETCH(QString, command);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        Window w;
        BuildLeagueWithCalendar(w, Path("before.ftb"));
        w.platform.fileNames.enqueue(Path("before.fkl"));
        // The calendar gets a file first, so that the group is on and a calendar file name is set.
        // A failed open that dropped either would then be seen in the state.
        w.trigger("N11");
        QVERIFY(w.group("GroupBox5")->isEnabled());
        const QString bad = Path("bad");
        QFile::remove(bad);
        // A null content leaves the name without a file, which is the row for a missing one.
        if (!content.isNull()) QVERIFY(WriteBytes(bad, content));
        const QStringList before = State(w);

        w.platform.clear();
        if (command == QLatin1String("N4")) w.answerDrop(Window::Drop::Table, true);
        if (command == QLatin1String("N5")) w.answerDrop(Window::Drop::CalendarChanges, true);
        w.platform.fileNames.enqueue(bad);
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.errors, QStringList{error});
        QCOMPARE(State(w), before);
    }

    // --- Failing saves --------------------------------------------------------------

    void aSaveThatCannotCompleteKeepsThePreviousFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("where");
        // The two commands and the four places make eight rows, since a table and a calendar have
        // to fail in the same way.
        for (const char* command : {"N7", "N8"})
            for (const char* where :
                 {"missing folder", "file as folder", "read-only folder", "onto a folder"})
                QTest::addRow("%s, %s", command, where) << command << where;
    }
    void aSaveThatCannotCompleteKeepsThePreviousFile() {
        QFETCH(QString, command);
        QFETCH(QString, where);
        QTemporaryDir folder;
        Window w;
        BuildLeagueWithCalendar(w, folder.filePath("first.ftb"));
        w.platform.fileNames.enqueue(folder.filePath("first.fkl"));
        w.trigger("N11");
        // The table and the calendar are changed after their first save. A failing command that
        // wrote to the old files after all would therefore change their bytes.
        w.addResult(4, 3, "2", "1", "0");
        w.addFixture(4, 3, "2");
        const QByteArray table = ReadBytes(folder.filePath("first.ftb"));
        const QByteArray calendar = ReadBytes(folder.filePath("first.fkl"));
        const QString extension = command == QLatin1String("N7") ? ".ftb" : ".fkl";

        QString target;
        if (where == QLatin1String("missing folder")) {
            target = folder.filePath("missing/second");
        } else if (where == QLatin1String("file as folder")) {
            QVERIFY(WriteBytes(folder.filePath("plain"), "plain"));
            target = folder.filePath("plain/second");
        } else if (where == QLatin1String("onto a folder")) {
            target = folder.filePath("second");
            // The target is given without its extension and the program adds it, so the folder in
            // the way must bear the full name.
            QVERIFY(QDir().mkpath(target + extension));
        } else {
            SKIP_UNLESS_PERMISSIONS_BIND();
            QVERIFY(QDir(folder.path()).mkdir("locked"));
            target = folder.filePath("locked/second");
            // The old file is there to show that a failed save neither empties nor removes it. Its
            // bytes are read again at the end.
            QVERIFY(WriteBytes(target + extension, "old"));
            // A writable file there would be written in place.
            QVERIFY(QFile::setPermissions(target + extension, QFile::ReadOwner));
            QVERIFY(QFile::setPermissions(folder.filePath("locked"),
                                          QFile::ReadOwner | QFile::ExeOwner));
        }
        w.platform.clear();
        w.platform.fileNames.enqueue(target);
        // The file there is to be replaced.
        if (where == QLatin1String("read-only folder")) w.platform.answers.enqueue(true);
        w.trigger(command.toLatin1().constData());
        // The permissions are given back before the first check, because a failing check leaves
        // the function, and the temporary folder could then not be deleted. In the other rows
        // there is no such folder and the call has no effect.
        QFile::setPermissions(folder.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(w.platform.errors.size(), 1);
        QVERIFY(!w.platform.errors[0].isEmpty());
        // What the system says of it, not a general fault.
        if (where == QLatin1String("onto a folder"))
            QCOMPARE(w.platform.errors[0], QStringLiteral("Is a directory"));
        // The league may take over a new name only once the file has been written. Otherwise the
        // next save without a dialog would go to a place that has just failed.
        QCOMPARE(w.form.league().TableFile, folder.filePath("first.ftb"));
        QCOMPARE(w.form.league().CalendarFile, folder.filePath("first.fkl"));
        QCOMPARE(ReadBytes(folder.filePath("first.ftb")), table);
        QCOMPARE(ReadBytes(folder.filePath("first.fkl")), calendar);
        if (where == QLatin1String("read-only folder"))
            QCOMPARE(ReadBytes(target + extension), QByteArray("old"));
        else if (where == QLatin1String("onto a folder"))
            QVERIFY(QFileInfo(target + extension).isDir());
        else
            QVERIFY(!QFile::exists(target + extension));
    }

    void aSaveCutShortLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("table") << "N10";
        QTest::newRow("calendar") << "N11";
    }
    // The limit stops the writing partway, after the save has begun. The old file must survive
    // that, so it cannot be emptied or overwritten before the new content is complete.
    void aSaveCutShortLeavesTheFileAsItWas() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(QString, command);
        Window w;
        const QString table = Path("cut.ftb");
        const QString calendar = Path("cut.fkl");
        BuildLeagueWithCalendar(w, table);
        w.platform.fileNames.enqueue(calendar);
        w.trigger("N11");
        // Four teams give 4 × 3 = 12 ordered pairs, so twelve results and twelve fixtures are
        // added. Either file then grows well past the limit set below.
        for (int home = 1; home <= 4; ++home)
            for (int away = 1; away <= 4; ++away) {
                if (home == away) continue;
                w.addResult(home, away, "7", "1", "1");
                w.addFixture(home, away, "8");
            }
        const QByteArray tableBefore = ReadBytes(table);
        const QByteArray calendarBefore = ReadBytes(calendar);
        w.platform.clear();
        // The limit is ten bytes above the larger of the two files. What is on disk would still
        // fit, while the new content does not, and the command runs into the limit when saving.
        UnderFileSizeLimit(qMax(tableBefore.size(), calendarBefore.size()) + 10,
                           [&] { w.trigger(command.toLatin1().constData()); });
        QCOMPARE(w.platform.errors, QStringList{"File too large"});
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(ReadBytes(table), tableBefore);
        QCOMPARE(ReadBytes(calendar), calendarBefore);
        QCOMPARE(w.form.league().TableFile, table);
        QCOMPARE(w.form.league().CalendarFile, calendar);
        // The listing must show the two old files and nothing else named after them, so an
        // unfinished file left beside them would be noticed.
        QCOMPARE(Files(dir_.path()).filter(QStringLiteral("cut")),
                 (QStringList{"cut.fkl", "cut.ftb"}));
    }

    // --- The calendar -------------------------------------------------------------

    void openCalendarNeedsATableFile_data() {
        // The number only decides whether a league is built. In both rows the table has no file,
        // and it is the missing file that is refused, not a missing league.
        QTest::addColumn<int>("teams");
        QTest::newRow("no league") << 0;
        QTest::newRow("a new league, not saved") << 3;
    }
    // The command stops at the message: there is one button, nothing to decide, and the file
    // dialog does not open.
    void openCalendarNeedsATableFile() {
        QFETCH(int, teams);
        Window w;
        if (teams > 0) w.buildLeague({"А", "Б", "В"});
        w.trigger("N5");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kTableFirst);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Yes);
        QCOMPARE(w.platform.dialogs.size(), 0);
    }

    void savingACalendarWithOnlyThePromptAsksToCreateOne_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("save calendar as") << "N8";
        QTest::newRow("save calendar") << "N11";
    }
    // A new calendar holds just the prompt row. Saving it would make a file without fixtures, so
    // both commands ask for a calendar to be created first and open no dialog.
    void savingACalendarWithOnlyThePromptAsksToCreateOne() {
        QFETCH(QString, command);
        Window w;
        BuildLeague(w);
        SaveTableAs(w, Path("prompt.ftb"));
        w.newCalendar();
        w.platform.clear();
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, texts::kCreateCalendar);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Yes);
        QCOMPARE(w.platform.dialogs.size(), 0);
    }

    void aSavedCalendarOpensBackWithItsCaptions() {
        const QString table = Path("cal.ftb");
        Window w;
        BuildLeagueWithCalendar(w, table);
        w.platform.fileNames.enqueue(Path("cal"));
        // The calendar has no file yet, so the plain save asks for a name as well. It is given
        // without an extension and is kept by the league as cal.fkl.
        w.trigger("N11");
        QCOMPARE(w.form.league().CalendarFile, Path("cal.fkl"));
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].selected, 2);

        Window fresh;
        // The table has to be opened first, since a calendar refers to its teams by number.
        // Opening it alone leaves the fixture group off.
        OpenHeldFile(fresh, "N4", table);
        QVERIFY(!fresh.group("GroupBox5")->isEnabled());
        OpenHeldFile(fresh, "N5", Path("cal.fkl"));
        QCOMPARE(fresh.platform.errors, QStringList());
        QCOMPARE(fresh.platform.dialogs.size(), 2);
        QVERIFY(!fresh.platform.dialogs[1].save);
        QCOMPARE(fresh.platform.dialogs[1].filters, kOpenFilters);
        QCOMPARE(fresh.platform.dialogs[1].selected, 2);
        QCOMPARE(fresh.calendarItems(), w.calendarItems());
        // The file stores team numbers and rounds, not captions. The captions are made again from
        // the names in the table, and this fixed list shows that both windows are right and not
        // merely alike.
        QCOMPARE(fresh.calendarItems(),
                 (QStringList{kCalendarPrompt, "Торпедо - Динамо 1 тур", "Шахтёр - Кайрат 1 тур",
                              "Динамо - Торпедо 5 тур"}));
        QCOMPARE(Matches(fresh.form.league().Calendar), Matches(w.form.league().Calendar));
        QCOMPARE(fresh.form.league().CalendarFile, Path("cal.fkl"));
        QVERIFY(fresh.group("GroupBox5")->isEnabled());
        QCOMPARE(fresh.group("GroupBox5")->palette().color(QPalette::Window),
                 fresh.group("GroupBox3")->palette().color(QPalette::Window));

        // A fixture taken over from the opened calendar fills the result entry.
        fresh.clickFixture(3);
        // Row 3 is "Динамо - Торпедо 5 тур". Динамо is team 2 and Торпедо team 1, and the entry's
        // lists have the team numbers as their indices.
        QCOMPARE(fresh.combo("box_dom")->currentIndex(), 2);
        QCOMPARE(fresh.combo("box_gos")->currentIndex(), 1);
        QCOMPARE(fresh.edit("tur_match")->text(), QStringLiteral("5"));
    }

    // The table's own file opened under another of its names is the file the
    // window holds, not one another window has open. A row whose names are
    // two files here is skipped.
    void theTableFileOpenedAsACalendarIsNotOverwrittenByIt_data() {
        // The rows give the same file three spellings. Comparing the names as text would recognise
        // just the first of them.
        QTest::addColumn<QString>("calendarName");
        QTest::newRow("its own name") << QStringLiteral("both.ftb");
        QTest::newRow("through a linked folder") << QStringLiteral("link/both.ftb");
        QTest::newRow("in other capitals") << QStringLiteral("BOTH.FTB");
    }
    void theTableFileOpenedAsACalendarIsNotOverwrittenByIt() {
        QFETCH(QString, calendarName);
        const QString table = Path("both.ftb");
        Window w;
        BuildLeagueWithCalendar(w, table);
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes on disk are kept as the measure: the table file has to look like this after
        // each attempt to save the calendar.
        const QByteArray saved = file.readAll();
        file.close();
        // The link points back to the folder that contains it, so link/both.ftb and both.ftb are
        // one file under two paths.
        QFile::link(dir_.path(), Path("link"));
        const QString calendar = Path(calendarName);
        // Capitals make a different file on some systems and the same one on others. The test can
        // only say something where the second name already leads to the table.
        if (!QFileInfo::exists(calendar)) QSKIP("the system takes these names for two files");
        // The calendar's changes are let go; that is the one question.
        const QString drop = w.answerDrop(Window::Drop::CalendarChanges, true);
        w.platform.fileNames.enqueue(calendar);
        w.trigger("N5");
        QCOMPARE(w.platform.takeMessages(), drop.isEmpty() ? QStringList() : QStringList{drop});
        QCOMPARE(w.form.league().CalendarFile, calendar);
        // Ctrl+K asks for the calendar's own name instead of writing over the table.
        w.platform.fileNames.enqueue(QString());
        w.trigger("N11");
        QCOMPARE(w.platform.dialogs.size(), 2);
        QVERIFY(w.platform.dialogs.last().save);
        QCOMPARE(w.platform.dialogs.last().selected, 2);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        file.close();
        // With a name of its own the calendar is saved there. The table is read once more, as this
        // save must not touch it either.
        w.platform.fileNames.enqueue(Path("own"));
        w.trigger("N11");
        QCOMPARE(w.form.league().CalendarFile, Path("own.fkl"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
    }

    // Another table opened as a calendar while a.ftb is the open table: its
    // teams must survive Ctrl+K as well.
    void anotherTableOpenedAsACalendarIsNotOverwrittenByIt() {
        const QString other = Path("other.ftb");
        // This table has results, and they are read as fixtures. Its team numbers go up to 4 and
        // so fit the open league, otherwise the file would be refused.
        const QByteArray otherBytes =
            TableText({">Другая", "~А,0,0,0,0,0,,,", "~Б,0,0,0,0,0,,,", "~В,0,0,0,0,0,,,",
                       "~Г,0,0,0,0,0,,,", "!07.04.2007,1,1,2,3,1,", "!14.04.2007,2,4,3,0,0,"});
        QVERIFY(WriteBytes(other, otherBytes));
        Window w;
        BuildLeagueWithCalendar(w, Path("a.ftb"));
        OpenCalendar(w, other);
        QCOMPARE(w.platform.errors, QStringList());
        // Two fixtures and the prompt. The lines with the league's name and the teams are passed
        // over.
        QCOMPARE(w.calendarItems().size(), 3);
        QCOMPARE(w.form.league().CalendarFile, other);

        // Ctrl+K asks for the calendar's own name; cancelling writes nothing.
        w.platform.fileNames.enqueue(QString());
        w.trigger("N11");
        // The first dialog opened the file and the second asks for a name to save under. That it
        // appears at all shows the program knows this file is not a calendar.
        QCOMPARE(w.platform.dialogs.size(), 2);
        QVERIFY(w.platform.dialogs.last().save);
        QCOMPARE(w.platform.dialogs.last().selected, 2);
        QCOMPARE(ReadBytes(other), otherBytes);

        w.platform.fileNames.enqueue(Path("other-calendar"));
        w.trigger("N11");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.form.league().CalendarFile, Path("other-calendar.fkl"));
        QCOMPARE(ReadBytes(other), otherBytes);
        // The new file contains only the two match lines, in their order and with the scores they
        // had in the table. The name and the teams do not go into a calendar.
        const QByteArray fixtures = TableText({"!07.04.2007,1,1,2,3,1,", "!14.04.2007,2,4,3,0,0,"});
        QCOMPARE(ReadBytes(Path("other-calendar.fkl")), fixtures);

        // From now on the calendar has its own file, and Ctrl+K writes it directly.
        w.addFixture(3, 1, "3");
        w.trigger("N11");
        // The count stays at three: one dialog to open, one cancelled and one that gave the name.
        // This save used none.
        QCOMPARE(w.platform.dialogs.size(), 3);
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(ReadBytes(Path("other-calendar.fkl")).startsWith(fixtures));
        QVERIFY(ReadBytes(Path("other-calendar.fkl")).size() > fixtures.size());
        QCOMPARE(ReadBytes(other), otherBytes);
    }

    void anEmptyCalendarFileLeavesTheFixtureGroupAsItWas_data() {
        QTest::addColumn<bool>("newCalendar");
        QTest::newRow("group off after opening the table") << false;
        QTest::newRow("group on with a new calendar") << true;
    }
    // An empty file is accepted as a calendar without fixtures, unlike a picture or an empty table
    // file. It becomes the calendar's file, but does not switch the group on or off.
    void anEmptyCalendarFileLeavesTheFixtureGroupAsItWas() {
        QFETCH(bool, newCalendar);
        const QString table = Path("forempty.ftb");
        const QString empty = Path("empty.fkl");
        QVERIFY(WriteBytes(table, TableText({">Лига", "~А,0,0,0,0,0,,,", "~Б,0,0,0,0,0,,,"})));
        QVERIFY(WriteBytes(empty, QByteArray()));
        Window w;
        OpenTable(w, table);
        if (newCalendar) w.newCalendar();
        OpenCalendar(w, empty);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.calendarItems(), QStringList{kCalendarPrompt});
        QCOMPARE(w.form.league().CalendarFile, empty);
        QCOMPARE(w.group("GroupBox5")->isEnabled(), newCalendar);
    }

    // Opening a table clears the calendar list and switches its group off, while the league keeps
    // the old fixtures and the name of their file. The two save commands then behave differently,
    // as the rest of the test shows.
    void openingATableLeavesTheOldFixturesUnlisted() {
        const QString table = Path("stale.ftb");
        const QString calendar = Path("stale.fkl");
        Window w;
        BuildLeagueWithCalendar(w, table);
        w.platform.fileNames.enqueue(calendar);
        w.trigger("N8");
        const QStringList fixtures = Matches(w.form.league().Calendar);
        QVERIFY(w.group("GroupBox5")->isEnabled());

        OpenTable(w, table);
        QCOMPARE(w.calendarItems(), QStringList{kCalendarPrompt});
        QVERIFY(!w.group("GroupBox5")->isEnabled());
        QCOMPARE(Matches(w.form.league().Calendar), fixtures);
        QCOMPARE(w.form.league().CalendarFile, calendar);

        w.platform.clear();
        // Saving under a new name goes by the list, which shows just the prompt, and therefore
        // asks for a calendar to be created.
        w.trigger("N8");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kCreateCalendar});
        QCOMPARE(w.platform.dialogs.size(), 0);

        // The file is deleted first, so whatever is read from it afterwards was written by this
        // command. N11 already has a name and writes the fixtures the league still holds.
        QVERIFY(QFile::remove(calendar));
        w.trigger("N11");
        QCOMPARE(w.platform.takeMessages(), QStringList());
        QCOMPARE(w.platform.dialogs.size(), 0);
        // The copy brings the four teams that the fixtures refer to. Its calendar is cleared
        // before loading, so the matches compared can only come from the file.
        League reread = w.form.league();
        ClearCalendar(reread);
        LoadCalendar(reread, calendar);
        QCOMPARE(Matches(reread.Calendar), Matches(w.form.league().Calendar));
        QCOMPARE(UsedSlots(reread.Calendar), 3);
    }

    // --- Reports --------------------------------------------------------------------

    void reportsNeedALeague_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("results") << "N14";
        QTest::newRow("standings") << "N18";
    }
    // Without a league there is nothing to report. The command ends with one message, before a
    // dialog opens or a page is shown.
    void reportsNeedALeague() {
        QFETCH(QString, command);
        Window w;
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::Ok);
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(w.platform.opened, QStringList());
    }

    void bothReportsAreWrittenAndOpened() {
        QTemporaryDir out;
        Window w;
        BuildLeague(w);
        w.platform.fileNames.enqueue(out.filePath("results"));
        w.trigger("N14");
        w.platform.fileNames.enqueue(out.filePath("table"));
        w.trigger("N18");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.opened,
                 (QStringList{out.filePath("results.html"), out.filePath("table.html")}));
        // Both reports share one file name in the league, and the later one replaces the earlier.
        QCOMPARE(w.form.league().ReportFile, out.filePath("table.html"));
        // The standings report copies the grid as shown.
        const QByteArray standings = ReadBytes(out.filePath("table.html"));
        // The names are taken from the grid and converted to the code page of the report, as its
        // bytes are searched directly.
        for (int row = 1; row <= 4; ++row) QVERIFY(standings.contains(ToCodePage(w.cell(row, 1))));
        const QByteArray results = ReadBytes(out.filePath("results.html"));
        QVERIFY(results.contains(ToCodePage(QStringLiteral("Шахтёр"))));
    }

    void aFailedReportIsNotOpened_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("results") << "N14";
        QTest::newRow("standings") << "N18";
    }
    // The folder in the path does not exist and must not be created. After the error the viewer
    // must not be called, for there is no page to show.
    void aFailedReportIsNotOpened() {
        QFETCH(QString, command);
        Window w;
        BuildLeague(w);
        w.platform.fileNames.enqueue(Path("nowhere/report"));
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.platform.errors.size(), 1);
        QCOMPARE(w.platform.opened, QStringList());
        QVERIFY(!QFile::exists(Path("nowhere")));
    }

    // --- Closing ----------------------------------------------------------------------

    void closingWithYesSavesNothing_data() {
        AddClosingWays();
        for (const QString& how : ClosingWays()) QTest::newRow(qPrintable(how)) << how;
    }
    // The question asks whether to leave without saving, so Yes means that the changes are
    // dropped. The result added here and the unsaved calendar are both lost, and the table file
    // keeps its bytes.
    void closingWithYesSavesNothing() {
        QFETCH(QString, how);
        QTemporaryDir folder;
        Window w;
        BuildLeagueWithCalendar(w, folder.filePath("yes.ftb"));
        w.addResult(4, 1, "5", "0", "1");
        const QByteArray saved = ReadBytes(folder.filePath("yes.ftb"));
        // Close() needs a shown window: it uses the window's handle and then asks whether the
        // window is still visible.
        w.form.show();
        w.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(Close(w, how));
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kLeaveUnsaved);
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNoCancel);
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(Files(folder.path()), QStringList{"yes.ftb"});
        QCOMPARE(ReadBytes(folder.filePath("yes.ftb")), saved);
    }

    void closingWithNoSavesTheTableToItsFile_data() {
        AddClosingWays();
        for (const QString& how : ClosingWays()) QTest::newRow(qPrintable(how)) << how;
    }
    // No means here that the work is to be saved and the window closed afterwards. The table
    // already has a file, so no name is asked for.
    void closingWithNoSavesTheTableToItsFile() {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString table = folder.filePath("no.ftb");
        Window w;
        BuildLeague(w);
        SaveTableAs(w, table);
        w.addResult(4, 1, "5", "0", "1");
        w.form.show();
        w.platform.clear();
        w.platform.choices.enqueue(Platform::Answer::No);
        QVERIFY(Close(w, how));
        QCOMPARE(w.platform.takeMessages(), QStringList{kLeaveUnsaved});
        QCOMPARE(w.platform.dialogs.size(), 0);
        QCOMPARE(w.platform.errors, QStringList());
        League reread;
        LoadTable(reread, table);
        // Three results were saved with the table and the fourth only on closing, so finding four
        // in the file proves that this save took place.
        QCOMPARE(UsedSlots(reread.Results), 4);
        QCOMPARE(Files(folder.path()), QStringList{"no.ftb"});
    }

    void closingWithNoAsksForANameForANewLeague_data() {
        AddClosingWays();
        QTest::addColumn<QString>("chosen");
        for (const QString& how : ClosingWays()) {
            QTest::addRow("%s, cancelled", qPrintable(how)) << how << QString();
            QTest::addRow("%s, named", qPrintable(how)) << how << "named";
        }
    }
    // A new league needs a name first, and the dialog for it can be cancelled. The window closes
    // in that case too and leaves no file behind.
    void closingWithNoAsksForANameForANewLeague() {
        QFETCH(QString, how);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        Window w;
        BuildLeague(w);
        w.form.show();
        w.platform.choices.enqueue(Platform::Answer::No);
        w.platform.fileNames.enqueue(chosen.isEmpty() ? QString() : folder.filePath(chosen));
        QVERIFY(Close(w, how));
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].selected, 1);
        QCOMPARE(w.platform.errors, QStringList());
        if (chosen.isEmpty())
            QCOMPARE(Files(folder.path()), QStringList());
        else
            QCOMPARE(Files(folder.path()), QStringList{chosen + ".ftb"});
    }

    void closingWithNoSavesTheCalendar_data() {
        AddClosingWays();
        QTest::addColumn<bool>("hasFile");
        for (const QString& how : ClosingWays()) {
            QTest::addRow("%s, calendar file", qPrintable(how)) << how << true;
            QTest::addRow("%s, new calendar", qPrintable(how)) << how << false;
        }
    }
    // Both rows end with the same file: the calendar either has it already or gets it from the
    // dialog, where "close" becomes close.fkl.
    void closingWithNoSavesTheCalendar() {
        QFETCH(QString, how);
        QFETCH(bool, hasFile);
        QTemporaryDir folder;
        const QString calendar = folder.filePath("close.fkl");
        Window w;
        BuildLeagueWithCalendar(w, folder.filePath("close.ftb"));
        if (hasFile) {
            w.platform.fileNames.enqueue(calendar);
            w.trigger("N8");
        }
        w.addFixture(4, 2, "6");
        w.form.show();
        w.platform.clear();
        w.platform.choices.enqueue(Platform::Answer::No);
        if (!hasFile) w.platform.fileNames.enqueue(folder.filePath("close"));
        QVERIFY(Close(w, how));
        QCOMPARE(w.platform.errors, QStringList());
        // The table has its own file in both rows, so the one dialog that may appear is the
        // calendar's, with filter 2 chosen.
        QCOMPARE(w.platform.dialogs.size(), hasFile ? 0 : 1);
        if (!hasFile) QCOMPARE(w.platform.dialogs[0].selected, 2);
        League reread = w.form.league();
        ClearCalendar(reread);
        LoadCalendar(reread, calendar);
        // Three fixtures from the helper and the one added after the save. Four in the file show
        // that the last one was written on closing.
        QCOMPARE(UsedSlots(reread.Calendar), 4);
    }

    void closingWithNoAndNothingToSaveAsksNoName_data() {
        AddClosingWays();
        QTest::addColumn<int>("entered");
        for (const QString& how : ClosingWays()) {
            QTest::addRow("%s, no league", qPrintable(how)) << how << -1;
            QTest::addRow("%s, league being built", qPrintable(how)) << how << 1;
        }
    }
    // A league still lacking teams cannot be saved, so after the answer No there is nothing to ask
    // a name for. The window closes without the message about creating a table that the save
    // commands would give.
    void closingWithNoAndNothingToSaveAsksNoName() {
        QFETCH(QString, how);
        QFETCH(int, entered);
        Window w;
        if (entered >= 0) {
            w.createLeague(QStringLiteral("Лига"), 3);
            for (int k = 1; k <= entered; ++k) w.addTeam(QStringLiteral("Команда %1").arg(k));
        }
        w.form.show();
        // Without a league there is nothing to lose, and no question.
        if (entered >= 0) w.platform.choices.enqueue(Platform::Answer::No);
        QVERIFY(Close(w, how));
        QCOMPARE(w.platform.takeMessages(),
                 entered >= 0 ? QStringList{kLeaveUnsaved} : QStringList());
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 0);
    }

    void aFailedSaveOnCloseKeepsTheWindowOpen_data() {
        AddClosingWays();
        for (const QString& how : ClosingWays()) QTest::newRow(qPrintable(how)) << how;
    }
    void aFailedSaveOnCloseKeepsTheWindowOpen() {
        QFETCH(QString, how);
#ifdef Q_OS_WIN
        QSKIP("Windows deletes no folder while a program holds a file in it (the lock)");
#endif
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("gone"));
        Window w;
        BuildLeague(w);
        SaveTableAs(w, folder.filePath("gone/table.ftb"));
        // The league still has the name of its file, but the folder is gone, so the save on
        // closing has a target it cannot write.
        QVERIFY(QDir(folder.filePath("gone")).removeRecursively());
        w.addResult(4, 1, "5", "0", "1");
        w.form.show();
        w.platform.clear();
        w.platform.choices.enqueue(Platform::Answer::No);
        // A save that failed must not be followed by closing, or the added result would be lost
        // although the user wanted to keep it. The error is shown once, and the file name stays
        // for another attempt.
        QVERIFY(!Close(w, how));
        QCOMPARE(w.platform.errors.size(), 1);
        QVERIFY(w.form.isVisible());
        QCOMPARE(w.form.league().TableFile, folder.filePath("gone/table.ftb"));

        // Leaving without saving still works afterwards.
        w.platform.choices.enqueue(Platform::Answer::Yes);
        // The failure must not leave the window unable to close. Asked again, it accepts Yes and
        // closes without trying to save.
        QVERIFY(Close(w, how));
    }
};

// The moc output is included after this line because the class with Q_OBJECT stands in this source
// file and has no header of its own.
TABLOVED_GUI_TEST_MAIN(FileCommands)
#include "tst_files.moc"
