// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: `tabloved [TABLE.ftb] [CALENDAR.fkl]` opens its files in
// the real window exactly as the menu's open commands do, and --help and
// --version are told apart from files; --publish takes further leagues.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/Application.h"

using namespace tabloved;

namespace {

using texts::kTableFirst;

// Everything the window shows and the league's file names.
QStringList Shown(const Window& w) {
    // The window is flattened into one list of strings, so a single comparison covers two whole
    // windows. The prefixes tell in a failure message which value differs, and keep one empty
    // field from passing for another.
    QStringList shown = {"table file " + w.form.league().TableFile,
                         "calendar file " + w.form.league().CalendarFile,
                         "Tab_liga " + w.edit("Tab_liga")->text()};
    shown << w.cells() << w.calendarItems();
    for (const char* name : {"box_dom", "box_gos", "kal_dom", "kal_gos", "Ed_team", "box_match"})
        shown << w.items(name);
    for (const char* name :
         {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"})
        shown << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(w.group(name)->isEnabled());
    return shown;
}

QStringList Texts(const QVector<ScriptedPlatform::Message>& messages) {
    QStringList texts;
    for (const ScriptedPlatform::Message& m : messages) texts.append(m.text);
    return texts;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The tests work on copies in a temporary folder, so the example data stays untouched.
    // broken.ftb has a league line and then a team line that does not read as a table. missing.ftb
    // and missing.fkl are deliberately not made, and other.ftb appears only in the middle of the
    // publishing test.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QFile::copy(TEST_DATA_DIR "/table_example.ftb", path("league.ftb")));
        QVERIFY(QFile::copy(TEST_DATA_DIR "/calendar_example.fkl", path("league.fkl")));
        QFile bad(path("broken.ftb"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(">Liga\r\n~A,x,0,0,0,0,,,\r\n");
    }

    void argumentsAreReadAsFilesOrOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("calendar");
        // The actions travel through the table as int, so the enum needs no handling of its own as
        // a column type.
        const int start = int(CommandLine::Action::Start);
        const int help = int(CommandLine::Action::Help);
        const int version = int(CommandLine::Action::Version);
        const int error = int(CommandLine::Action::Error);
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << start << "" << "";
        QTest::newRow("a table") << QStringList{"a.ftb"} << start << "a.ftb" << "";
        QTest::newRow("any other name is a table") << QStringList{"a.txt"} << start << "a.txt" << "";
        // The ending decides that a lone file is a calendar, and its case does not matter; a name
        // with another ending, as in the row above, is taken for the table.
        QTest::newRow("a calendar alone") << QStringList{"b.FKL"} << start << "" << "b.FKL";
        QTest::newRow("a table and a calendar") << QStringList{"a.ftb", "b.fkl"} << start << "a.ftb" << "b.fkl";
        QTest::newRow("--help") << QStringList{"--help"} << help << "" << "";
        // Help wins over a file given before it, and the file name is then not kept: both names
        // are expected to be empty.
        QTest::newRow("-h after a file") << QStringList{"a.ftb", "-h"} << help << "" << "";
        QTest::newRow("--version") << QStringList{"--version"} << version << "" << "";
        QTest::newRow("-v") << QStringList{"-v"} << version << "" << "";
        QTest::newRow("an unknown option") << QStringList{"--open"} << error << "" << "";
        QTest::newRow("three files") << QStringList{"a.ftb", "b.fkl", "c.fkl"} << error << "" << "";
        // After "--" nothing is read as an option, so a file whose name begins with a dash can
        // still be opened.
        QTest::newRow("a file named like an option after --") << QStringList{"--", "-a.ftb"} << start << "-a.ftb" << "";
        // clang-format on
    }
    void argumentsAreReadAsFilesOrOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, table);
        QFETCH(QString, calendar);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(int(line.action), action);
        // When the arguments are refused, only the presence of a message matters; the file names
        // are left unchecked.
        if (line.action == CommandLine::Action::Error) {
            QVERIFY(!line.error.isEmpty());
            return;
        }
        QCOMPARE(line.table, table);
        QCOMPARE(line.calendar, calendar);
    }

    void helpAndVersionAreRussianAndNameTheVersionAndLicence() {
        QVERIFY(HelpText().contains(QStringLiteral("Использование: tabloved")));
        QVERIFY(VersionText().contains(QStringLiteral("Табловед, версия ")));
        QVERIFY(VersionText().contains(QStringLiteral("\nЛицензия: GPL-3.0-or-later\n")));
        QVERIFY(VersionText().contains(ProgramVersion()));
        // Needed beside the line above, because every string contains the empty one: with an empty
        // version that check would pass and prove nothing.
        QVERIFY(!ProgramVersion().isEmpty());
    }

    // The window after start-up with the given files against a window whose
    // user opened the same files through the menu: the same league, lists,
    // grid, groups, messages and errors, with no question and no dialog.
    void filesGivenAtStartOpenAsTheMenuOpensThem_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("teams");
        QTest::addColumn<int>("fixtures");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("errors");
        // clang-format off
        QTest::newRow("a table") << "league.ftb" << "" << 2 << 0 << QStringList{} << 0;
        QTest::newRow("a table and a calendar") << "league.ftb" << "league.fkl" << 2 << 2 << QStringList{} << 0;
        // A calendar without a table is answered with a message, not an error, and leaves the
        // league empty.
        QTest::newRow("a calendar alone") << "" << "league.fkl" << 0 << 0 << QStringList{kTableFirst} << 0;
        QTest::newRow("a bad table") << "broken.ftb" << "" << 0 << 0 << QStringList{} << 1;
        QTest::newRow("a missing table") << "missing.ftb" << "" << 0 << 0 << QStringList{} << 1;
        // One error and no message: the calendar is not tried after the table has failed, or a
        // second complaint would appear.
        QTest::newRow("a missing table stops its calendar") << "missing.ftb" << "league.fkl" << 0 << 0 << QStringList{} << 1;
        QTest::newRow("a table and a missing calendar") << "league.ftb" << "missing.fkl" << 2 << 0 << QStringList{} << 1;
        // clang-format on
    }
    void filesGivenAtStartOpenAsTheMenuOpensThem() {
        QFETCH(QString, table);
        QFETCH(QString, calendar);
        QFETCH(int, teams);
        QFETCH(int, fixtures);
        QFETCH(QStringList, messages);
        QFETCH(int, errors);
        // An empty name has to stay empty, meaning that no file was given. path() would turn it
        // into the folder's own path, which would then be opened as a file.
        const QString tablePath = table.isEmpty() ? QString() : path(table);
        const QString calendarPath = calendar.isEmpty() ? QString() : path(calendar);

        // The menu's window first, closed before the program starts on the
        // same files: a window that has them open would be asked about.
        QStringList menuErrors, menuMessages, menuShown;
        {
            // The results are kept in the strings declared outside, because this window is gone at
            // the end of the block, before the second one opens the same files.
            Window menu;
            if (!tablePath.isEmpty()) {
                // The answer to the file dialog is queued before the menu item is triggered, since
                // the item asks for it while it runs.
                menu.platform.fileNames.enqueue(tablePath);
                menu.trigger("N4");
            }
            // A calendar is opened only if the table gave no error, which mirrors the rule that a
            // failed table stops its calendar at start-up.
            if (!calendarPath.isEmpty() && menu.platform.errors.isEmpty()) {
                menu.platform.fileNames.enqueue(calendarPath);
                menu.trigger("N5");
            }
            menuErrors = menu.platform.errors;
            menuMessages = Texts(menu.platform.messages);
            menuShown = Shown(menu);
        }

        Window started;
        started.form.OpenAtStart(tablePath, calendarPath);

        QVERIFY(started.platform.dialogs.isEmpty());
        QVERIFY(started.platform.unscripted.isEmpty());
        // The outcome is checked twice: against the values written in the row and against the
        // menu's window. Comparing only the two windows would miss a mistake that both ways of
        // opening share.
        QCOMPARE(Texts(started.platform.messages), messages);
        QCOMPARE(started.platform.errors.size(), errors);
        QCOMPARE(started.platform.errors, menuErrors);
        QCOMPARE(Texts(started.platform.messages), menuMessages);
        QCOMPARE(Shown(started), menuShown);
        if (teams > 0) {
            QCOMPARE(started.form.league().TableFile, tablePath);
            QCOMPARE(started.form.league().TeamCount, teams);
        } else {
            // Holds after a failed read as well: a broken table must leave neither a league name
            // nor a file name behind.
            QVERIFY(started.form.league().LigaName.isEmpty());
            QVERIFY(started.form.league().TableFile.isEmpty());
        }
        QCOMPARE(UsedSlots(started.form.league().Calendar), fixtures);

        // A window that opened nothing is the empty start-up window, still in use.
        if (teams == 0) {
            // Comparing with a new window catches leftovers in controls that the checks above do
            // not name. Building a league afterwards shows that the failed start did not leave the
            // window unusable.
            Window fresh;
            QCOMPARE(Shown(started), Shown(fresh));
            started.buildLeague({QStringLiteral("Спартак"), QStringLiteral("Зенит")});
            QCOMPARE(started.rowOf(QStringLiteral("Зенит")) > 0, true);
        }
    }

    // `--publish DIR TABLE [CALENDAR] [TABLE2 [CALENDAR2] …]`: a .ftb begins a
    // league, a .fkl is its calendar, any other name the calendar of a
    // table that has none yet (as the one after the first table always was).
    void publishTakesFurtherLeaguesEachATableAndItsCalendar_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("leagues");
        // Every row gets "--publish www" in front, so its arguments start with the files or
        // further options. Each expected league is written as table+calendar, with nothing after
        // the plus when it has no calendar; an empty list means that the command must be refused.
        const auto row = [](const char* tag, QStringList arguments, QStringList leagues) {
            QTest::newRow(tag) << (QStringList{"--publish", "www"} + arguments) << leagues;
        };
        row("one league, as ever", {"a.ftb", "a.fkl"}, {"a.ftb+a.fkl"});
        row("a calendar of another name, as ever", {"a.ftb", "a.txt"}, {"a.ftb+a.txt"});
        // b.FTB is followed by another .ftb, which begins a new league, so b stays without a
        // calendar. The endings count in either case, but the names are kept as typed.
        row("three leagues, the second without a calendar",
            {"a.ftb", "a.fkl", "b.FTB", "c.ftb", "c.FKL"},
            {"a.ftb+a.fkl", "b.FTB+", "c.ftb+c.FKL"});
        // b.txt has no telling ending. The table a.ftb already has its calendar, so b.txt begins a
        // second league, and b.dat, coming after a table without one, becomes its calendar.
        row("a table of another name after a calendar", {"a.ftb", "a.fkl", "b.txt", "b.dat"},
            {"a.ftb+a.fkl", "b.txt+b.dat"});
        row("with the changes of place", {"--place-changes", "a.ftb", "b.ftb"},
            {"a.ftb+", "b.ftb+"});
        // b.fkl has already filled the second league, so c.fkl has no table to belong to, and the
        // whole command is refused instead of the file being dropped.
        row("two calendars of one table", {"a.ftb", "a.fkl", "b.ftb", "b.fkl", "c.fkl"}, {});
        row("no table", {}, {});
    }
    void publishTakesFurtherLeaguesEachATableAndItsCalendar() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, leagues);
        const CommandLine line = ParseCommandLine(arguments);
        if (leagues.isEmpty()) {
            QCOMPARE(line.action, CommandLine::Action::Error);
            QCOMPARE(line.error, QStringLiteral("Для --publish укажите папку сайта, таблицу и, "
                                                "после неё, календарь"));
            return;
        }
        QCOMPARE(line.action, CommandLine::Action::Publish);
        QCOMPARE(line.folder, QStringLiteral("www"));
        // The first league has fields of its own, and the others sit in two lists matched by
        // index. furtherCalendars therefore needs an entry for each further table, empty when
        // there is no calendar, or the loop would read past its end and the pairs would shift.
        QStringList read = {line.table + u'+' + line.calendar};
        for (qsizetype i = 0; i < line.furtherTables.size(); ++i)
            read.append(line.furtherTables[i] + u'+' + line.furtherCalendars[i]);
        QCOMPARE(read, leagues);
        // The option has to set the flag and also stay out of the file names, which the comparison
        // above covers.
        QCOMPARE(line.placeChanges, arguments.contains(QStringLiteral("--place-changes")));
    }

    // The script's publish of several leagues: each into its folder, the
    // index and the all-time table at the top; a further table that does not
    // read stops it before anything is written.
    void publishWritesSeveralLeaguesIntoOneSite() {
        const QString site = path("seasons");
        // other.ftb does not exist yet, so this first run fails on its second league although the
        // first would read. The site folder must not even be created.
        QCOMPARE(PublishFromCommandLine(ParseCommandLine({"--publish", site, path("league.ftb"),
                                                          path("league.fkl"), path("other.ftb")})),
                 1);
        QVERIFY(!QFileInfo::exists(site));
        // A plain copy has the same league name inside, which makes both leagues ask for the same
        // folder. The second is expected to get "-2" at the end of its folder's name.
        QVERIFY(QFile::copy(path("league.ftb"), path("other.ftb")));
        QCOMPARE(PublishFromCommandLine(ParseCommandLine({"--publish", site, path("league.ftb"),
                                                          path("league.fkl"), path("other.ftb")})),
                 0);
        // Two leagues of one name: the second's folder is told apart.
        for (const char* file :
             {"index.html", "alltime.html", "style.css", "premer-liga-rossii/index.html",
              "premer-liga-rossii/calendar.ics", "premer-liga-rossii-2/teams/2.html"})
            QVERIFY2(QFileInfo::exists(site + u'/' + QString::fromLatin1(file)), file);
        // The broken table comes last, after two that read. league.ftb has no calendar in this
        // command, so the calendar.ics checked below can only come from the earlier run: the
        // failed one must leave the published site as it was.
        QCOMPARE(PublishFromCommandLine(ParseCommandLine({"--publish", site, path("league.ftb"),
                                                          path("other.ftb"), path("broken.ftb")})),
                 1);
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/premer-liga-rossii/calendar.ics")));
    }

private:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Shared by all the tests and removed with the test object. Files that one test adds are
    // therefore visible to those that run after it, so new names must not clash with the ones used
    // here.
    QTemporaryDir dir_;
};

TABLOVED_GUI_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
