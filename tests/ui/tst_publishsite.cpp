// SPDX-License-Identifier: GPL-3.0-or-later
// «Файл» → «Опубликовать сайт лиги…» through the real window, and
// `tabloved --publish` run as a scheduled job runs it: the folder asked for
// once and remembered per table, a folder of other files asked about, the
// filter only when asked for, and a bad table refused with nothing written.
// `tabloved --picture` likewise, without a display.

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "files/CalendarFile.h"
#include "files/LeagueSite.h"
#include "files/TableFile.h"
#include "files/TablePicture.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/SeasonLeague.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/Application.h"

using namespace tabloved;

namespace {

// The code stays -1 for a run that crashed, timed out or never started, so it can't be taken for
// an exit code of the program, where 0 and 1 are expected.
struct Run {
    int code = -1;
    QString err;
};

// Runs the built program to its end and returns its exit code and its error output. Arguments go
// as a list, without a shell, so a folder such as "window moves" needs no quoting.
Run Program(const QStringList& arguments, bool display = true) {
    QProcess process;
    // The child would inherit the platform chosen for the tests, for example
    // QT_QPA_PLATFORM=offscreen. Removing these variables makes the program manage without a
    // display by itself.
    if (!display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(TABLOVED_PROGRAM), arguments);
    Run run;
    // A minute is the limit for a run that hangs. The second wait collects the killed process
    // before QProcess is destroyed; the caller gets -1 and an empty error text.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so it is read just for a normal exit.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

// The season's two files and the broken table are made once and shared. Tests that publish use
// folders of their own under dir_, because a site left by one would change what another sees. The
// site folder is remembered beyond a window, so most of them use actSiteFolder, which asks each
// time.
class PublishSiteTest : public QObject {
    Q_OBJECT

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A window with the 20-team season's table and calendar opened.
    void openSeason(Window& w) const {
        w.form.OpenAtStart(table_, calendar_);
        // A failed check here returns from this helper, not from the calling test, which goes on
        // but is already marked as failed.
        QCOMPARE(w.form.league().LigaName, SeasonLeague().LigaName);
        QVERIFY(w.calendarItems().size() > 300);
    }

private slots:
    void initTestCase() {
        // Checked first, since each path below lies in this folder.
        QVERIFY(dir_.isValid());
        table_ = path(QStringLiteral("season.ftb"));
        calendar_ = path(QStringLiteral("season.fkl"));
        // Written with the program's own savers, so the window and the command line read files as
        // the program makes them.
        League league = SeasonLeague(20, 30);
        SaveTable(league, table_);
        SaveCalendar(league, calendar_);
        // The second line has x where a whole number belongs. The tests of refused tables expect
        // that value and "Строка 2" in the message.
        QVERIFY(WriteBytes(path(QStringLiteral("broken.ftb")), ">Liga\r\n~A,x,0,0,0,0,,,\r\n"));
    }

    void theFolderIsAskedForOnceAndRememberedForTheTable() {
        const QString site = path(QStringLiteral("site"));
        {
            // The block destroys this window before the next one is made, so what the second one
            // knows about the folder can't come from the first one's memory.
            Window w;
            openSeason(w);
            w.platform.fileNames.enqueue(site);
            w.trigger("actPublishSite");
            QCOMPARE(w.platform.errors, QStringList());
            QCOMPARE(w.platform.dialogs.size(), 1);
            QVERIFY(w.platform.dialogs[0].folder);
            // With nothing remembered yet, the folder dialog starts beside the table.
            QCOMPARE(w.platform.dialogs[0].start, dir_.path());
            QCOMPARE(w.platform.opened, QStringList{site + QStringLiteral("/index.html")});
            QCOMPARE(InspectSiteFolder(site), SiteFolder::Site);
            // Team pages are numbered, so 20.html is the page of the last of the 20 teams.
            QVERIFY(QFileInfo::exists(site + QStringLiteral("/teams/20.html")));
        }
        // Another window on the same table publishes there without asking.
        QVERIFY(QFile::remove(site + QStringLiteral("/matrix.html")));
        Window again;
        openSeason(again);
        again.trigger("actPublishSite");
        QCOMPARE(again.platform.dialogs.size(), 0);
        QCOMPARE(again.platform.unscripted, QStringList());
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/matrix.html")));
        // «… в другую папку…» asks again, from the remembered folder.
        again.platform.fileNames.enqueue(QString());
        // The empty name queued above stands for a cancelled dialog: this step checks where the
        // dialog starts, and nothing needs to be published.
        again.trigger("actSiteFolder");
        QCOMPARE(again.platform.dialogs.size(), 1);
        QCOMPARE(again.platform.dialogs[0].start, site);
    }

    void theWindowAndTheCommandLineWriteTheSameSite() {
        const QString fromWindow = path(QStringLiteral("window"));
        Window w;
        openSeason(w);
        w.platform.fileNames.enqueue(fromWindow);
        w.trigger("actSiteFolder");
        const QString fromScript = path(QStringLiteral("script"));
        const Run run = Program({QStringLiteral("--publish"), fromScript, table_, calendar_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        // Names relative to the folder, so the lists of two folders can be compared directly and
        // each name used under both.
        const QStringList files = FilesUnder(fromScript);
        QCOMPARE(FilesUnder(fromWindow), files);
        // Two empty folders would also compare equal. There are 20 team pages besides the index
        // and the matrix, so a full site has more than 20 files.
        QVERIFY(files.size() > 20);
        for (const QString& name : files)
            QVERIFY2(ReadBytes(fromWindow + u'/' + name) == ReadBytes(fromScript + u'/' + name),
                     qPrintable(name));
    }

    // --place-changes is «Отчёт» → «Изменение мест в таблице» for a script:
    // the same site as the window's with the option on, whose index alone
    // differs from the site without it. Without --publish it is refused.
    void placeChangesOnTheCommandLineAreTheWindowsOption() {
        const QString fromWindow = path(QStringLiteral("window moves"));
        Window w;
        openSeason(w);
        // Switches the option on before publishing. It outlives this window, which is why it is
        // switched back after the site is written.
        w.trigger("actPlaceChanges");
        w.platform.fileNames.enqueue(fromWindow);
        w.trigger("actSiteFolder");
        w.trigger("actPlaceChanges");  // off again for the other tests
        const QString fromScript = path(QStringLiteral("script moves"));
        const Run run = Program({QStringLiteral("--publish"), fromScript,
                                 QStringLiteral("--place-changes"), table_, calendar_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        const QString plain = path(QStringLiteral("script plain"));
        // The same files published without the option, as the measure for what the option changes.
        QCOMPARE(Program({QStringLiteral("--publish"), plain, table_, calendar_}).code, 0);
        const QStringList files = FilesUnder(fromScript);
        QCOMPARE(FilesUnder(fromWindow), files);
        for (const QString& name : files) {
            QVERIFY2(ReadBytes(fromWindow + u'/' + name) == ReadBytes(fromScript + u'/' + name),
                     qPrintable(name));
            // Compares two truths, not two files. For index.html the right side is false, so the
            // bytes must differ; for another name it is true, so they must be the same.
            QCOMPARE(ReadBytes(plain + u'/' + name) == ReadBytes(fromScript + u'/' + name),
                     name != QStringLiteral("index.html"));
        }
        // A difference in the index alone could have another cause, so the cell that shows the
        // moves is looked for as well.
        QVERIFY(
            ReadBytes(fromScript + QStringLiteral("/index.html")).contains("<td class=\"move\">"));

        // From here on just the parser is called: www and a.ftb need not exist.
        QVERIFY(ParseCommandLine({"--publish", "www", "--place-changes", "a.ftb"}).placeChanges);
        QVERIFY(!ParseCommandLine({"--publish", "www", "a.ftb"}).placeChanges);
        const CommandLine alone = ParseCommandLine({"--place-changes", "a.ftb"});
        QCOMPARE(alone.action, CommandLine::Action::Error);
        QCOMPARE(alone.error,
                 QStringLiteral("Параметр --place-changes действует только вместе с --publish"));
        QVERIFY(HelpText().contains(QStringLiteral("--place-changes")));
    }

    // Results typed in the window and one entered from a fixture that came
    // with a kick-off time: the window's site is the site of its saved files.
    // The typed result shows no time (nobody chose one), the fixture's time
    // stays on the pages and in the calendar, and the files keep it.
    void resultsEnteredInTheWindowPublishAsTheirSavedFiles() {
        const QString table = path(QStringLiteral("typed.ftb"));
        const QString calendar = path(QStringLiteral("typed.fkl"));
        const QString csv = path(QStringLiteral("typed.csv"));
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        w.saveTable(table);
        // The first fixture has a kick-off time and the second has an empty field, so both cases
        // pass through the import.
        QVERIFY(WriteBytes(csv, QStringLiteral("Date;Time;HomeTeam;AwayTeam\n"
                                               "2024-05-18;18:30;Альфа;Бета\n"
                                               "2024-05-25;;Гамма;Дельта\n")
                                    .toUtf8()));
        w.platform.fileNames.enqueue(csv);
        w.trigger("actImportFixturesCsv");
        QCOMPARE(w.platform.errors, QStringList());
        // Takes the messages out of the list, so the check after the results are entered sees new
        // ones alone.
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Импортировано матчей календаря: 2")});
        // The first result is entered through a chosen fixture, which is how it gets the time
        // 18:30; the two after it are typed with no fixture and no time.
        w.clickFixture(1);
        w.type("ball_dom", QStringLiteral("2"));
        w.type("ball_gos", QStringLiteral("1"));
        w.click("BitBtn3");
        w.addResult(3, 4, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
        w.addResult(4, 1, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(w.platform.takeMessages(), QStringList());
        // No file name is queued for N10, because the table has had its path since saveTable. The
        // calendar has none yet, so its name is queued for N11.
        w.trigger("N10");
        w.platform.fileNames.enqueue(calendar);
        w.trigger("N11");
        // The command line reads the files, so a change still held in the window would make the
        // two sites differ for the wrong reason.
        QVERIFY(!w.form.HasUnsavedWork());

        const QString fromWindow = path(QStringLiteral("typed-window"));
        w.platform.fileNames.enqueue(fromWindow);
        w.trigger("actSiteFolder");
        QCOMPARE(w.platform.errors, QStringList());
        const QString fromScript = path(QStringLiteral("typed-script"));
        const Run run = Program({QStringLiteral("--publish"), fromScript, table, calendar});
        QCOMPARE(run.err, QString());
        const QStringList files = FilesUnder(fromScript);
        QCOMPARE(FilesUnder(fromWindow), files);
        for (const QString& name : files)
            QVERIFY2(ReadBytes(fromWindow + u'/' + name) == ReadBytes(fromScript + u'/' + name),
                     qPrintable(name));
        // One time of day in the calendar: the fixture's, with its result.
        const QByteArray ics = ReadBytes(fromScript + QStringLiteral("/calendar.ics"));
        // In iCalendar an all-day event is written DTSTART;VALUE=DATE:, so the colon right after
        // the name counts just the events with a time of day.
        QCOMPARE(ics.count("DTSTART:"), 1);
        // 18 May 2024, 18:30:00, as in the first line of the CSV.
        QVERIFY(ics.contains("DTSTART:20240518T183000"));
        QVERIFY(ReadBytes(fromScript + QStringLiteral("/results.html")).contains("18:30"));
    }

    void aFolderOfOtherFilesIsAskedAbout() {
        const QString folder = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteBytes(folder + QStringLiteral("/notes.txt"), "mine"));
        Window w;
        openSeason(w);
        w.platform.fileNames.enqueue(folder);
        // The answer no. The folder must then keep its one file, and no page is opened.
        w.platform.answers.enqueue(false);
        w.trigger("actSiteFolder");
        // notes.txt isn't the name of a page of the site, so the question has no line about files
        // to be replaced; the next test has one.
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("В папке %1 есть другие файлы, а сайта лиги нет.\r"
                                            "Записать сайт в неё? Файлы с другими именами "
                                            "останутся как есть.")
                                 .arg(QDir::toNativeSeparators(folder))});
        QCOMPARE(FilesUnder(folder), QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(w.platform.opened, QStringList());
        // The refusal left no site behind, so the same folder is asked about again and needs a new
        // name and a new answer.
        w.platform.fileNames.enqueue(folder);
        w.platform.answers.enqueue(true);
        w.trigger("actSiteFolder");
        QCOMPARE(InspectSiteFolder(folder), SiteFolder::Site);
        QCOMPARE(ReadBytes(folder + QStringLiteral("/notes.txt")), QByteArray("mine"));
    }

    void aFolderOfOtherFilesNamesTheFilesItWouldReplaceAndDefaultsToNo() {
        const QString folder = path(QStringLiteral("their site"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/teams")));
        // Three of these are names the site writes too, and notes.txt is not, so the question must
        // list three. The order matters: the list is compared whole with FilesUnder.
        const QStringList theirs = {"index.html", "notes.txt", "style.css", "teams/3.html"};
        for (const QString& name : theirs) QVERIFY(WriteBytes(folder + u'/' + name, "theirs"));
        Window w;
        openSeason(w);
        w.platform.fileNames.enqueue(folder);
        w.platform.answers.enqueue(false);
        w.trigger("actSiteFolder");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("В папке %1 есть другие файлы, а сайта лиги нет.\r"
                                "Будут заменены: index.html, style.css, teams/3.html\r"
                                "Записать сайт в неё? Файлы с другими именами останутся как есть.")
                     .arg(QDir::toNativeSeparators(folder)));
        // Enter pressed without reading must not replace someone's files, so the default button is
        // part of what is checked.
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNoDefaultNo);
        QCOMPARE(FilesUnder(folder), theirs);
        for (const QString& name : theirs)
            QCOMPARE(ReadBytes(folder + u'/' + name), QByteArray("theirs"));
    }

    // A scheduled publish must end: a FIFO in the manifest's name is not read.
    void aManifestThatIsAFifoIsRefusedByTheCommandLine() {
        SKIP_WITHOUT_POSIX_LINKS();
        const QString folder = path(QStringLiteral("fifo"));
        // A real site is published first, so the manifest is the one thing wrong with the folder
        // in the second run.
        QCOMPARE(Program({QStringLiteral("--publish"), folder, table_, calendar_}).code, 0);
        const QString manifest = folder + u'/' + kSiteManifest;
        QVERIFY(QFile::remove(manifest));
        // Opening a FIFO to read waits until something opens it to write, and nothing does here. A
        // program that tried would be killed after a minute, and the code would be -1 instead of
        // 1.
        QVERIFY(MakeFifo(manifest));
        const Run run = Program({QStringLiteral("--publish"), folder, table_, calendar_});
        QCOMPARE(run.err, QStringLiteral("Сайт лиги не опубликован: Не удалось прочитать список "
                                         "файлов сайта %1: это не обычный файл\n")
                              .arg(manifest));
        QCOMPARE(run.code, 1);
    }

    // The message of a publish put back whole reaches a job's log line by line.
    void aFailedReplaceTellsTheCommandLineThatNothingChanged() {
        const QString folder = path(QStringLiteral("half-way"));
        // Published without the calendar, so that adding it in the second run gives pages with new
        // content to replace.
        QCOMPARE(Program({QStringLiteral("--publish"), folder, table_}).code, 0);
        const QString matrix = folder + QStringLiteral("/matrix.html");
        QVERIFY(QFile::remove(matrix));
        // A file can't be renamed over a directory, so replacing this page must fail while other
        // pages of the site could still be replaced.
        QVERIFY(QDir().mkpath(matrix));
        const QByteArray index = ReadBytes(folder + QStringLiteral("/index.html"));
        // The calendar's fixtures change the index and the matrix.
        const Run run = Program({QStringLiteral("--publish"), folder, table_, calendar_});
        QCOMPARE(run.err, QStringLiteral("Сайт лиги не опубликован: Не удалось заменить файл %1: "
                                         "Is a directory\nСайт лиги не изменён.\n")
                              .arg(QDir::toNativeSeparators(matrix)));
        QCOMPARE(run.code, 1);
        // The calendar would have changed the index, so equal bytes mean that its new version was
        // not left in place when the matrix failed.
        QCOMPARE(ReadBytes(folder + QStringLiteral("/index.html")), index);
    }

    void theTableFollowsTheFilterOnlyWhenAsked() {
        const QString folder = path(QStringLiteral("filtered"));
        Window w;
        openSeason(w);
        // Sets the round filter directly in the form's league, to a value below the 30 rounds
        // played.
        w.form.league().MaxTur = 10;
        w.platform.fileNames.enqueue(folder);
        w.trigger("actSiteFolder");
        // Reads the page anew at each call, since it is published twice.
        const auto index = [&folder]() {
            return QString::fromUtf8(ReadBytes(folder + QStringLiteral("/index.html")));
        };
        // The option is off, so the page covers the 30 rounds although the filter says 10.
        QVERIFY(index().contains(QStringLiteral("Последний сыгранный тур: 30")));
        w.get<QAction>("actSiteFollowsFilter")->setChecked(true);
        // No folder is queued: the one given to actSiteFolder is remembered for this table and is
        // used again.
        w.trigger("actPublishSite");
        QVERIFY(index().contains(QStringLiteral("Последний сыгранный тур: 10")));
        QVERIFY(index().contains(QStringLiteral("учтены туры по 10-й включительно")));
    }

    void withoutALeagueNothingIsAsked() {
        Window w;
        w.trigger("actPublishSite");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoLeague});
        QCOMPARE(w.platform.dialogs.size(), 0);
    }

    void commandLineNamesPublishAndItsFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("publish");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("calendar");
        // clang-format off
        QTest::newRow("table and calendar") << QStringList{"--publish", "www", "a.ftb", "a.fkl"} << true << "www" << "a.ftb" << "a.fkl";
        QTest::newRow("table alone") << QStringList{"--publish", "www", "a.ftb"} << true << "www" << "a.ftb" << "";
        QTest::newRow("no table") << QStringList{"--publish", "www"} << false << "" << "" << "";
        QTest::newRow("one file too many") << QStringList{"--publish", "www", "a.ftb", "a.fkl", "b.fkl"} << false << "" << "" << "";
        // clang-format on
    }
    void commandLineNamesPublishAndItsFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, publish);
        QFETCH(QString, folder);
        QFETCH(QString, table);
        QFETCH(QString, calendar);
        // Only the arguments are parsed, no file is opened. On an error the folder, the table and
        // the calendar are expected to be empty, even where www was given.
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, publish ? CommandLine::Action::Publish : CommandLine::Action::Error);
        QCOMPARE(line.folder, folder);
        QCOMPARE(line.table, table);
        QCOMPARE(line.calendar, calendar);
        if (!publish)
            QCOMPARE(line.error, QStringLiteral("Для --publish укажите папку сайта, таблицу и, "
                                                "после неё, календарь"));
        QVERIFY(HelpText().contains(QStringLiteral("--publish ПАПКА")));
    }

    void aBadTableFailsWithItsMessageAndWritesNothing_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        // The second line of the message on a line of its own.
        // clang-format off
        QTest::newRow("broken line") << "broken.ftb" << "broken.ftb: 'x' is not a valid integer value\nСтрока 2\n";
        // No line break is expected here, while the broken table's message has two: the second
        // line of its text must start on a new line.
        QTest::newRow("missing file") << "missing.ftb" << "missing.ftb: File not found";
        // clang-format on
    }
    void aBadTableFailsWithItsMessageAndWritesNothing() {
        QFETCH(QString, table);
        QFETCH(QString, message);
        const QString folder = path(QStringLiteral("refused"));
        const Run run = Program({QStringLiteral("--publish"), folder, path(table)});
        QCOMPARE(run.code, 1);
        // The expected message begins with the file's name, so path() turns it into the full path
        // followed by the rest of the text.
        QVERIFY2(run.err.startsWith(QStringLiteral("Сайт лиги не опубликован: ") + path(message)),
                 qPrintable(run.err));
        QVERIFY(run.err.endsWith(u'\n'));
        // The table is read before the folder is made, so a refused run leaves not even an empty
        // folder.
        QVERIFY(!QFileInfo::exists(folder));
    }

    // --- tabloved --picture ------------------------------------------------------------

    void commandLineWritesThePictureWithoutADisplay_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("table") << "table";
        QTest::newRow("round") << "round";
    }
    void commandLineWritesThePictureWithoutADisplay() {
        QFETCH(QString, kind);
        // The kind names the file as well, so the two rows don't write over each other's picture.
        const QString picture = path(kind + QStringLiteral(".png"));
        const Run run =
            Program({QStringLiteral("--picture"), kind, picture, table_, calendar_}, false);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(QImage(picture).width(), PictureWidth);
        // The day shown is the files' last change: the window's core draws the same bytes.
        League league;
        // Loaded from the same files the program was given, so both sides draw from the same data.
        LoadTable(league, table_);
        LoadCalendar(league, calendar_);
        // The later of the two files' times counts. The time of day is the fraction of the value,
        // and floor drops it, leaving the whole day.
        const double day = std::floor(ToDateValue(
            std::max(QFileInfo(table_).lastModified(), QFileInfo(calendar_).lastModified())));
        const QImage core = kind == "table" ? TablePicture(league, day) : RoundPicture(league, day);
        // On Linux the command line draws on the offscreen platform with the
        // fonts the tests use, so its bytes are the core's; on Windows it
        // draws with the system's own fonts, and only the layout is the same.
#ifdef Q_OS_WIN
        QCOMPARE(QImage(picture).size(), core.size());
#else
        QCOMPARE(ReadBytes(picture), PngBytes(core));
#endif
    }

    void commandLineNamesThePictureAndItsFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("picture");
        QTest::newRow("table and calendar")
            << QStringList{"--picture", "table", "a.png", "a.ftb", "a.fkl"} << true;
        QTest::newRow("round, table alone")
            << QStringList{"--picture", "round", "a.png", "a.ftb"} << true;
        QTest::newRow("no table") << QStringList{"--picture", "table", "a.png"} << false;
        // Four arguments are the right number, so this row is refused for its kind alone: chart is
        // neither table nor round.
        QTest::newRow("another picture")
            << QStringList{"--picture", "chart", "a.png", "a.ftb"} << false;
        QTest::newRow("one file too many")
            << QStringList{"--picture", "table", "a.png", "a.ftb", "a.fkl", "b.fkl"} << false;
    }
    void commandLineNamesThePictureAndItsFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, picture);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, picture ? CommandLine::Action::Picture : CommandLine::Action::Error);
        if (picture) {
            QCOMPARE(line.picture, arguments[1]);
            QCOMPARE(line.pictureFile, QStringLiteral("a.png"));
            QCOMPARE(line.table, QStringLiteral("a.ftb"));
            // Without a calendar there are four arguments, indexes 0 to 3, and value(4) gives the
            // empty string expected then; arguments[4] would read past the end.
            QCOMPARE(line.calendar, arguments.value(4));
        } else {
            QCOMPARE(line.error, QStringLiteral("Для --picture укажите table или round, файл "
                                                "картинки, таблицу и, после неё, календарь"));
        }
        QVERIFY(HelpText().contains(QStringLiteral("--picture table|round ФАЙЛ.png")));
    }

    void aBadTableGivesNoPictureAndItsMessage() {
        const QString picture = path(QStringLiteral("refused.png"));
        const Run run = Program({QStringLiteral("--picture"), QStringLiteral("table"), picture,
                                 path(QStringLiteral("broken.ftb"))},
                                false);
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("Картинка не записана: ") +
                                    path(QStringLiteral("broken.ftb: 'x' is not a valid integer "
                                                        "value\nСтрока 2\n"))),
                 qPrintable(run.err));
        // A job that looks for the picture must not find an empty or half-written one after a
        // failure.
        QVERIFY(!QFileInfo::exists(picture));
    }

    void aFolderOfOtherFilesIsLeftAloneByTheCommandLine() {
        const QString folder = path(QStringLiteral("others"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteBytes(folder + QStringLiteral("/index.html"), "their own"));
        // The command line has nobody to ask, so where the window puts a question it refuses: exit
        // code 1, and the folder stays as it was.
        const Run run = Program({QStringLiteral("--publish"), folder, table_, calendar_});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("не пуста и не содержит сайта Табловеда")),
                 qPrintable(run.err));
        QCOMPARE(FilesUnder(folder), QStringList{QStringLiteral("index.html")});
        QCOMPARE(ReadBytes(folder + QStringLiteral("/index.html")), QByteArray("their own"));
    }

private:
    // Removed with its contents when the test object is destroyed, so the sites and pictures need
    // no cleaning up.
    QTemporaryDir dir_;
    QString table_;
    QString calendar_;
};

TABLOVED_GUI_TEST_MAIN(PublishSiteTest)
#include "tst_publishsite.moc"
