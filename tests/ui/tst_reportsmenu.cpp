// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of places by round, CSV export and CSV import through the real
// window: their messages, dialogs, the files written and the league changed.

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "files/PeoplePages.h"
#include "files/PlacesChart.h"
#include "files/Reports.h"
#include "files/SaveNames.h"
#include "files/TablePicture.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/PlacesByRound.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

using texts::kNoLeague;
// Expected both by the chart and by the round picture when the league has teams but the filter
// leaves it without a played round.
const QString kNoRounds = QStringLiteral("Нет сыгранных туров");
using texts::kCreateTable;
// The order counts: the chart test expects the dialog to open with selected equal to 3, which is
// the web page filter here because filters are numbered from 1.
const QStringList kSaveFilters = {QStringLiteral("Футбальная таблица(*.ftb)"),
                                  QStringLiteral("Футбольный календарь(*.fkl)"),
                                  QStringLiteral("Веб-страница(*.html)")};
// The same filter is expected of the export dialogs and of the import dialog.
const QStringList kCsvFilters = {QStringLiteral("Таблица CSV(*.csv)")};

// The list serves two sides that must agree: buildLeague makes the teams from it and WriteSeason
// prints its entries as HomeTeam and AwayTeam. Import refuses a team name that the league does not
// have, so both have to take the names from here.
const QStringList kTwenty = {"Arsenal",     "Aston Villa", "Bournemouth",    "Brentford",
                             "Brighton",    "Chelsea",     "Crystal Palace", "Everton",
                             "Fulham",      "Ipswich",     "Leicester",      "Liverpool",
                             "Man City",    "Man United",  "Newcastle",      "Nott'm Forest",
                             "Southampton", "Tottenham",   "West Ham",       "Wolves"};

using PageWriter = void (*)(const League&, QIODevice&);

// Runs one of the core's page writers into memory, giving the bytes that a file written through
// the window must equal. The buffer has to be open for writing before the writer gets it.
QByteArray PageBytes(PageWriter write, const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(league, buffer);
    return buffer.data();
}

// Two players a side for PlayedLeague's first two teams: goals of its first
// result and a red card in it, which bans the player for his team's next match.
Players TwoSquads() {
    // A player's first two numbers are his own number and his team's; an event names its result
    // and then the player. So {1, 4, EventKind::Red, 80} is a red card in result 1 for player 4,
    // Кузнецов of team 2, in minute 80, and eventsCsvHoldsThePlayersEvents looks for just that
    // row.
    Players people;
    people.squad = {{1, 1, 9, QStringLiteral("Иванов")},
                    {2, 1, 0, QStringLiteral("Петров")},
                    {3, 2, 7, QStringLiteral("Сидоров")},
                    {4, 2, 4, QStringLiteral("Кузнецов")}};
    people.events = {{1, 1, EventKind::Goal, 12}, {1, 4, EventKind::Red, 80}};
    return people;
}

// The expected chart is computed from the league passed in, including its round filter, so a
// caller that changes the filter gets a different chart.
QByteArray ChartBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePlacesChartHtml(league, ComputePlacesByRound(league), buffer);
    return buffer.data();
}

// A double round robin of 20 teams in 38 weekly rounds, the way English
// results files lay it out, with made-up scores. Returns the round of each line.
std::vector<int> WriteSeason(const QString& path) {
    // There is no column for the round. The import has to work it out for itself, which is why the
    // rounds are returned separately for the test to compare.
    QStringList lines = {QStringLiteral("Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG")};
    std::vector<int> rounds;
    // A fixed seed gives the same scores on each run, so a failure can be repeated. The arithmetic
    // is unsigned and wraps at 32 bits, which C++ defines; the higher bits are used because the
    // low bits of such a generator repeat quickly.
    uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(range));
    };
    const int n = 20;
    for (int round = 1; round <= 38; ++round) {
        // Rounds 1-19 and 20-38 both give r from 0 to 18, so the second half repeats the pairs of
        // the first in the same order.
        const int r = (round - 1) % (n - 1);
        // Rounds are seven days apart: round 1 is on 17 August 2024 and round 38, 259 days later,
        // on 3 May 2025.
        const QDate day = QDate(2024, 8, 17).addDays(7 * (round - 1));
        for (int i = 0; i < n / 2; ++i) {
            // The circle method: team n-1 stays, the others turn.
            int a = i == 0 ? n - 1 : (r + i) % (n - 1);
            // For i = 0 this is r, the opponent of the fixed team 19; otherwise it is r - i modulo
            // 19, facing r + i. In round 1 (r = 0) that gives 19-0, 1-18, 2-17 and so on up to
            // 9-10, so each team appears once in the round.
            int b = (r + n - 1 - i) % (n - 1);
            // In the first half just the fixed team's match is turned round, in every second
            // round, so that it does not play all of them at home. In the second half the
            // condition is inverted, which gives each pair the opposite ground: Wolves - Arsenal
            // in round 1 becomes Arsenal - Wolves in round 20.
            if ((i == 0 && r % 2 == 1) != (round > 19)) std::swap(a, b);
            // The home goals are 0-4 and the away goals 0-3. They are drawn in separate statements
            // so that the order of the two calls, and with it the whole season, is fixed.
            const int hg = next(5);
            const int ag = next(4);
            lines.append(QStringLiteral("E0,%1,%2,%3,%4,%5,%6,%7,0")
                             .arg(day.toString(u"dd/MM/yyyy"),
                                  i % 2 ? QStringLiteral("15:00") : QStringLiteral("17:30"),
                                  kTwenty[a], kTwenty[b])
                             .arg(hg)
                             .arg(ag)
                             .arg(hg > ag   ? u'H'
                                  : hg < ag ? u'A'
                                            : u'D'));
            rounds.push_back(round);
        }
    }
    // The last row ends with a line break too, so splitting the file on line breaks yields 382
    // pieces: the header, 380 rows and an empty one.
    WriteBytes(path, lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return rounds;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the test of the same name. Tests make their own Window and script its platform: fileNames
// answers the file dialogs and answers the yes/no questions, while messages, dialogs, errors,
// opened and copied record what the program did. The temporary folder is shared by all the tests,
// so a file name used by two of them would be the same file.
class TestReportsMenu : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Four teams; two rounds played, round 3 left out, round 4 played.
    static void PlayedLeague(Window& w) {
        // Two of the names contain &, < and >, characters that HTML pages have to escape.
        w.buildLeague({"Север", "Юг & Ко", "<Восток>", "Запад"});
        // The arguments are the home team, the away team, the round and the two scores: this is
        // Север - Юг & Ко, 0 - 1 in round 1, the result that the refused import below quotes.
        w.addResult(1, 2, "1", "0", "1");
        w.addResult(3, 4, "1", "2", "2");
        w.addResult(2, 3, "2", "0", "3");
        w.addResult(4, 1, "4", "1", "0");
        // Drops what was recorded while the league was built, so that tests can count messages and
        // dialogs from zero.
        w.platform.clear();
    }

private slots:
    // Qt Test calls this before the other tests and runs none of them if it fails, so they can
    // rely on the folder being there.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void menuItemsFollowTheSpecifiedOnes() {
        Window w;
        QStringList reports;
        for (QAction* action : w.get<QMenu>("N13")->actions())
            if (!action->isSeparator()) reports.append(action->objectName());
        // Compares the whole list, so a new, missing or moved report fails here. Separators are
        // left out and may be moved freely.
        QCOMPARE(reports,
                 (QStringList{"N14", "N18", "actPlaceChanges", "actPlacesChart", "actCrossTable",
                              "actHomeAway", "actRoundSheet", "actScorers", "actDiscipline",
                              "actSuspensions", "actTablePicture", "actRoundPicture", "actTableCsv",
                              "actResultsCsv", "actExportEvents", "actExportSquads"}));
        QCOMPARE(w.get<QAction>("actScorers")->text(), QStringLiteral("Бомбардиры"));
        QCOMPARE(w.get<QAction>("actDiscipline")->text(), QStringLiteral("Дисциплина"));
        QCOMPARE(w.get<QAction>("actSuspensions")->text(), QStringLiteral("Дисквалификации"));
        QCOMPARE(w.get<QAction>("actExportEvents")->text(),
                 QStringLiteral("События матчей в CSV…"));
        QCOMPARE(w.get<QAction>("actPlacesChart")->shortcut(), QKeySequence("Ctrl+G"));
        QVERIFY(w.get<QMenu>("N1")->actions().contains(w.get<QAction>("actImportCsv")));
    }

    // --- The change of place in the standings report and the site ----------------

    // Off at first; while on (kept in the program's settings, so a new
    // window has it too), the standings report and the site's table show
    // each team's change of place since the previous round, as the core
    // writes them; off again, the report is what it always was.
    void theChangeOfPlaceIsShownWhileItsOptionIsOn() {
        // Emits aboutToShow first, as opening the menu would, so the mark is read in the state a
        // user would see. The last check needs this, since the option is then switched in another
        // window.
        const auto markShown = [](Window& w) {
            emit w.get<QMenu>("N13")->aboutToShow();
            return w.get<QAction>("actPlaceChanges")->isChecked();
        };
        const auto report = [this](Window& w, const QString& name) {
            w.platform.fileNames.enqueue(Path(name));
            w.trigger("N18");
            return ReadBytes(Path(name + QStringLiteral(".html")));
        };
        // Takes the rows from the window's grid, so the page is compared with the core's output
        // for the same rows, with the option passed in explicitly.
        const auto core = [](const Window& w, bool placeChanges) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            WriteTableHtml(w.form.league(), w.form.gridRows(), buffer, placeChanges);
            return buffer.data();
        };
        Window w;
        PlayedLeague(w);
        QVERIFY(w.get<QAction>("actPlaceChanges")->isCheckable());
        QVERIFY(!markShown(w));
        const QByteArray off = report(w, QStringLiteral("off"));
        QCOMPARE(off, core(w, false));
        QVERIFY(!off.contains("move"));

        w.trigger("actPlaceChanges");
        QVERIFY(w.get<QAction>("actPlaceChanges")->isChecked());
        const QByteArray on = report(w, QStringLiteral("on"));
        QCOMPARE(on, core(w, true));
        // These are the up and down triangles. Both must occur: Запад wins in round 4 and passes
        // Юг & Ко, so one team rises while another falls. Round 3 has no results, so the
        // comparison is with the places after round 2.
        QVERIFY(on.contains("&#9650;"));
        QVERIFY(on.contains("&#9660;"));
        // The site's folder name is taken from the same queue of dialog answers, and index.html is
        // expected inside it.
        w.platform.fileNames.enqueue(Path(QStringLiteral("site")));
        w.trigger("actSiteFolder");
        QVERIFY(ReadBytes(Path(QStringLiteral("site/index.html"))).contains("<td class=\"move\">"));

        Window other;
        QVERIFY(markShown(other));
        // The other window switches the option off and the first one must follow. This also leaves
        // the stored setting as the test found it.
        other.trigger("actPlaceChanges");
        QVERIFY(!markShown(w));
        // Compared byte for byte with the first report, so switching the option on and off must
        // leave no trace in the page.
        QCOMPARE(report(w, QStringLiteral("off again")), off);
    }

    // --- Pictures -------------------------------------------------------------------

    void aPictureIsSavedAndCopiedUnderTheGridsFilter_data() {
        QTest::addColumn<QString>("action");
        // The middle part of the file name that the dialog should suggest, between the league's
        // name and the extension.
        QTest::addColumn<QString>("what");
        QTest::newRow("table") << "actTablePicture"
                               << "таблица";
        // The grid shows rounds up to 2: the picture is of round 2.
        QTest::newRow("round") << "actRoundPicture"
                               << "тур 2";
    }
    void aPictureIsSavedAndCopiedUnderTheGridsFilter() {
        QFETCH(QString, action);
        QFETCH(QString, what);
        Window w;
        PlayedLeague(w);
        // Typing the round alone is not enough; the button applies the filter. The copy of the
        // league is taken after that, so it already holds the limit of round 2 and the core draws
        // the same picture from it.
        w.type("MaxT", "2");
        w.click("BitBtn10");
        const League before = w.form.league();
        w.platform.clear();

        w.platform.fileNames.enqueue(Path(action));
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].suggested,
                 SuggestedFileName(before.LigaName, what, QStringLiteral(".png")));
        QCOMPARE(w.platform.dialogs[0].filters, QStringList{QStringLiteral("Картинка PNG(*.png)")});
        const QImage saved(Path(action + ".png"));
        QCOMPARE(saved.width(), PictureWidth);
        QCOMPARE(w.platform.copied.size(), 1);
        // Both images are brought to one pixel format first, because an image read from a PNG file
        // may have another format than the one copied, and QImage would then compare them as
        // different.
        QCOMPARE(w.platform.copied[0].convertToFormat(QImage::Format_RGB32),
                 saved.convertToFormat(QImage::Format_RGB32));
        // The whole part of the date value is the day without the time, so the picture made here
        // does not depend on the time of day.
        const double today = std::floor(ToDateValue(QDateTime::currentDateTime()));
        const QImage core =
            action == "actTablePicture" ? TablePicture(before, today) : RoundPicture(before, today);
        QCOMPARE(PngBytes(w.platform.copied[0]), PngBytes(core));
        QVERIFY(SameTable(w.form.league(), before));
    }

    void aCancelledPictureWritesAndCopiesNothing() {
        Window w;
        PlayedLeague(w);
        // The folder may already hold files of earlier tests, so the list is compared with this
        // one rather than with an empty one.
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        for (const char* action : {"actTablePicture", "actRoundPicture"}) {
            // An empty name is how a scripted file dialog reports that the user cancelled it.
            w.platform.fileNames.enqueue(QString());
            w.trigger(action);
        }
        QCOMPARE(w.platform.dialogs.size(), 2);
        QVERIFY(w.platform.copied.isEmpty());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), files);
    }

    void aRoundPictureWithoutARoundPlayedSaysSoAndAsksNothing() {
        Window w;
        w.buildLeague({"Север", "Юг"});
        w.platform.clear();
        w.trigger("actRoundPicture");
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoRounds});
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.copied.isEmpty());
    }

    // --- Places chart ---------------------------------------------------------------

    void chartWithoutALeagueOrARoundSaysSoAndAsksNothing() {
        Window w;
        w.trigger("actPlacesChart");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);

        // Teams alone get past the first refusal but not the second: without a played round there
        // is nothing to draw. The messages are cleared again below so that each refusal is counted
        // on its own.
        w.buildLeague({"Север", "Юг"});
        w.platform.clear();
        w.trigger("actPlacesChart");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoRounds);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
    }

    void chartIsWrittenAndOpenedLeavingLeagueAndGridAsTheyWere_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("extension added") << "chart" << "chart.html";
        // Another name: Windows' file names are the same in any case.
        QTest::newRow("extension kept") << "kept.HTML" << "kept.HTML";
        // clang-format on
    }
    void chartIsWrittenAndOpenedLeavingLeagueAndGridAsTheyWere() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Window w;
        PlayedLeague(w);
        // The grid shows round 1 only.
        w.type("MaxT", "1");
        w.click("BitBtn10");
        const QStringList grid = w.cells();
        // Not const, because the expected league is adjusted below for the one field that writing
        // a report may change.
        League before = w.form.league();

        w.platform.fileNames.enqueue(Path(chosen));
        w.trigger("actPlacesChart");
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters, kSaveFilters);
        QCOMPARE(w.platform.dialogs[0].selected, 3);
        QCOMPARE(w.platform.opened, QStringList{Path(written)});
        QCOMPARE(ReadBytes(Path(written)), ChartBytes(w.form.league()));

        QCOMPARE(w.cells(), grid);
        // Writing the chart records its path in the league. With that put into the copy,
        // LeagueDifference has to come out empty, which means nothing else changed.
        before.ReportFile = Path(written);
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
        QCOMPARE(int(w.form.league().MaxTur), 1);
        // The chart ends where the grid's round filter does, and says so.
        const PlacesByRound chart = ComputePlacesByRound(w.form.league());
        QCOMPARE(chart.rounds, 1);
        // The page is written in a code page, not in Unicode, so the bytes are converted before
        // the heading is looked for.
        QVERIFY(FromCodePage(ReadBytes(Path(written)))
                    .contains(QStringLiteral("<h2>Лига — до 1 тура включительно</h2>")));
    }

    void chartIsTheSameWhateverTheGridShows() {
        Window w;
        PlayedLeague(w);
        // Taken before any filter is applied, as the reference for both checks below. It would
        // differ from them if the chart used places left over from the grid's last calculation
        // instead of working them out again.
        const QByteArray whole = ChartBytes(w.form.league());
        // The grid's places after other filters, then back to all rounds.
        for (const char* round : {"2", "0", "99"}) {
            w.type("MaxT", QString::fromLatin1(round));
            w.click("BitBtn10");
        }
        // With this button chosen and a date in 2000 set, the grid is recalculated once more, and
        // the chart must still equal the first one.
        w.get<QRadioButton>("RadioButton1")->click();
        w.get<QDateTimeEdit>("Time")->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        w.click("BitBtn10");
        QCOMPARE(ChartBytes(w.form.league()), whole);
        w.platform.fileNames.enqueue(Path("same.html"));
        w.trigger("actPlacesChart");
        QCOMPARE(ReadBytes(Path("same.html")), whole);
    }

    void chartWithTheRoundFilterBeforeEveryRoundSaysThereIsNone() {
        Window w;
        PlayedLeague(w);
        // Rounds start at 1, so a limit of 0 leaves no result to count. The user gets the same
        // message as for a league without results.
        w.type("MaxT", "0");
        w.click("BitBtn10");
        w.trigger("actPlacesChart");
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoRounds});
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    void chartShortcutWorksWhileAnEditHasTheFocus() {
        Window w;
        w.form.show();
        // Qt passes shortcuts to the active window, so the test has to wait for activation after
        // show; sending the keys earlier could fail for no fault of the program.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QLineEdit* edit = w.edit("Inf_Liga");
        edit->setFocus();
        const QString text = edit->text();
        QTest::keySequence(edit, QKeySequence("Ctrl+G"));
        // With no league open, the refusal itself proves that the shortcut reached the action, and
        // the unchanged text below proves that the edit did not take the key as input.
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoLeague});
        QCOMPARE(edit->text(), text);
    }

    void aChartThatCannotBeWrittenIsNotOpened() {
        Window w;
        PlayedLeague(w);
        // The folder "missing" does not exist, so the file cannot be created. The error has to be
        // reported and nothing handed over to be opened.
        w.platform.fileNames.enqueue(Path("missing/chart"));
        w.trigger("actPlacesChart");
        QCOMPARE(w.platform.errors, QStringList{QStringLiteral("File not found")});
        QVERIFY(w.platform.opened.isEmpty());
    }

    // --- CSV export -------------------------------------------------------------------

    void csvExportWithoutALeagueSaysSo_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("table") << "actTableCsv";
        QTest::newRow("results") << "actResultsCsv";
        QTest::newRow("events") << "actExportEvents";
    }
    void csvExportWithoutALeagueSaysSo() {
        QFETCH(QString, action);
        Window w;
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    void csvExportWritesWhatTheCoreWrites_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("table, extension added") << "actTableCsv"   << "t"     << "t.csv";
        QTest::newRow("table, extension kept")  << "actTableCsv"   << "t.CSV" << "t.CSV";
        // An extension other than .csv is not replaced: it stays as part of the name and .csv is
        // added after it. The row above shows that .CSV in capitals counts as the right one.
        QTest::newRow("results")                << "actResultsCsv" << "r.ftb" << "r.ftb.csv";
        QTest::newRow("events")                 << "actExportEvents" << "e" << "e.csv";
        // clang-format on
    }
    void csvExportWritesWhatTheCoreWrites() {
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Window w;
        PlayedLeague(w);
        w.platform.fileNames.enqueue(Path(chosen));
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].filters, kCsvFilters);
        QCOMPARE(w.platform.dialogs[0].selected, 1);
        const League& league = w.form.league();
        // The expected lines come from the core function that belongs to the action; results are
        // the fallback for the remaining action.
        const QStringList lines = action == "actTableCsv"       ? TableCsvLines(league)
                                  : action == "actExportEvents" ? EventsCsvLines(league)
                                                                : ResultsCsvLines(league);
        QCOMPARE(ReadBytes(Path(written)), CsvBytes(lines));
        // The table file's rows are the grid's rows, with city and country.
        if (action == "actTableCsv")
            for (int row = 1; row <= 4; ++row) {
                const QStringList fields = lines[row].split(u';');
                QCOMPARE(fields.mid(0, 2) + fields.mid(4), w.row(row));
            }
    }

    // The events of the results beside them: the league's players' goals and cards.
    void eventsCsvHoldsThePlayersEvents() {
        Window w;
        PlayedLeague(w);
        // The players are put straight into the window's league, so no dialog or message is
        // recorded for them.
        w.form.league().People = TwoSquads();
        w.platform.fileNames.enqueue(Path("events"));
        w.trigger("actExportEvents");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs[0].suggested, QStringLiteral("Лига — события матчей.csv"));
        const QByteArray bytes = ReadBytes(Path("events.csv"));
        QCOMPARE(bytes, CsvBytes(EventsCsvLines(w.form.league())));
        // The literal rows back up the comparison above, which would also pass if the core wrote
        // wrong rows. Goal event {1, 1, ..., 12} must come out with the names of player 1 and his
        // team, and the text is UTF-8 with CRLF line ends.
        QVERIFY(bytes.contains(QStringLiteral(";1;Север;Иванов;гол;12\r\n").toUtf8()));
        QVERIFY(bytes.contains(QStringLiteral(";1;Юг & Ко;Кузнецов;КК;80\r\n").toUtf8()));
    }

    // --- The players' lists -------------------------------------------------------------

    void playersListsWithoutALeagueSaySo_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"actScorers", "actDiscipline", "actSuspensions"})
            QTest::newRow(action) << action;
    }
    void playersListsWithoutALeagueSaySo() {
        QFETCH(QString, action);
        Window w;
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoLeague});
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
    }

    // Each list is written as the core writes it for the league under the
    // table's filter, opened, and the league left as it was; without
    // players the page is written all the same and says there are none.
    void playersListsAreWrittenAndOpened_data() {
        QTest::addColumn<QString>("action");
        // The writer travels as void*, a type that Qt Test can store in a column without
        // registering it. The test casts it back to PageWriter, the type it had, before calling
        // it.
        QTest::addColumn<void*>("writer");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("players");
        const struct {
            const char* action;
            PageWriter writer;
            const char* offered;
        } lists[] = {{"actScorers", &WriteScorersHtml, "Лига — бомбардиры.html"},
                     {"actDiscipline", &WriteDisciplineHtml, "Лига — дисциплина.html"},
                     {"actSuspensions", &WriteSuspensionsHtml, "Лига — дисквалификации.html"}};
        // Three lists, each with and without players, make six rows, named for example
        // "actScorers, players".
        for (const auto& list : lists)
            for (const bool players : {true, false})
                QTest::addRow("%s, %s", list.action, players ? "players" : "no players")
                    << list.action << reinterpret_cast<void*>(list.writer)
                    << QString::fromUtf8(list.offered) << players;
    }
    void playersListsAreWrittenAndOpened() {
        QFETCH(QString, action);
        QFETCH(void*, writer);
        QFETCH(QString, offered);
        QFETCH(bool, players);
        Window w;
        PlayedLeague(w);
        if (players) w.form.league().People = TwoSquads();
        // The grid shows round 1 only.
        w.type("MaxT", "1");
        w.click("BitBtn10");
        League before = w.form.league();
        // The suffix keeps the files of the two rows of a list apart in the shared folder, so
        // neither can be mistaken for the other's output.
        const QString chosen = Path(action + (players ? QString() : QStringLiteral("-none")));
        w.platform.fileNames.enqueue(chosen);
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].suggested, offered);
        const QString written = chosen + QStringLiteral(".html");
        QCOMPARE(w.platform.opened, QStringList{written});
        const QByteArray bytes = ReadBytes(written);
        // The expected page is made after the action from the league as it then stands, under the
        // same limit of round 1.
        QCOMPARE(bytes, PageBytes(reinterpret_cast<PageWriter>(writer), w.form.league()));
        QVERIFY(bytes.contains(
            ToCodePage(QStringLiteral("Фильтр по туру: учтены туры по 1-й включительно"))));
        // Checked both ways: the note must be there without players and must be absent with them.
        QCOMPARE(bytes.contains(ToCodePage(QStringLiteral("В лиге нет игроков"))), !players);
        before.ReportFile = written;
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    // --- CSV import ---------------------------------------------------------------------

    void importNeedsACompleteLeague() {
        Window w;
        // The league is meant for three teams and gets one, so it exists but is not complete.
        // Import must refuse before it asks for a file.
        w.createLeague("Лига", 3);
        w.addTeam("Север");
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kCreateTable);
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    void aSeasonImportedGivesTheCoresTable() {
        Window w;
        w.buildLeague(kTwenty);
        w.platform.clear();
        const QString path = Path("season.csv");
        const std::vector<int> rounds = WriteSeason(path);
        QCOMPARE(rounds.size(), size_t{380});

        // The expected league is a copy taken through the core's own steps: read the file, add the
        // results, compute the standings. The last step is needed because the window's league is
        // compared with its table already calculated.
        League expected = w.form.league();
        const CsvImport read = ReadResultsCsv(expected, path);
        QCOMPARE(read.faults, QStringList());
        AddImportedResults(expected, read.results);
        ComputeStandings(expected);

        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        // Import asks for a file to open, not for one to save.
        QVERIFY(!w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters, kCsvFilters);
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, ImportDoneMessage(380));
        QVERIFY(w.platform.messages[0].information);
        w.platform.clear();

        const League& league = w.form.league();
        QCOMPARE(LeagueDifference(league, expected), QString());
        // Results are numbered from 1 and the vector from 0, hence k - 1. This checks the rounds
        // the import worked out against those the season was built from, which does not depend on
        // the core's own calculation.
        for (int k = 1; k <= 380; ++k) QCOMPARE(int(league.Results[k].tur), rounds[k - 1]);
        for (int k = 1; k <= 20; ++k) {
            const TTeam& team = league.Teams[k];
            // Nineteen opponents, each met at home and away, make 38 games.
            QCOMPARE(int(team.games), 38);
            const GridRow cells = TeamRowCells(team);
            // A team's place is also its row in the grid, so this checks the order of the rows
            // together with their cells.
            QCOMPARE(w.row(team.place), QStringList(cells.begin(), cells.end()));
        }
        const QStringList captions = w.items("box_match");
        // One more than the results: the entry at index 0 comes before the first result, so
        // caption k belongs to result k.
        QCOMPARE(captions.size(), 381);
        QCOMPARE(captions[1], ResultCaption(league, league.Results[1]));
        QCOMPARE(captions[380], ResultCaption(league, league.Results[380]));
    }

    void aSeasonImportedInTwoHalvesPassesTheLeagueCheck() {
        Window w;
        w.buildLeague(kTwenty);
        const QString whole = Path("whole.csv");
        WriteSeason(whole);
        const QStringList lines = QString::fromUtf8(ReadBytes(whole)).split(QStringLiteral("\r\n"));
        // The header, then rounds 1-19; the header, then rounds 20-38.
        const QString first = Path("first.csv");
        const QString second = Path("second.csv");
        // The header and 19 rounds of 10 matches are 191 lines. This file ends without a line
        // break after its last row, and the import must still count 190 results.
        WriteBytes(first, lines.mid(0, 191).join(QStringLiteral("\r\n")).toUtf8());
        WriteBytes(second,
                   (QStringList{lines[0]} + lines.mid(191)).join(QStringLiteral("\r\n")).toUtf8());
        w.platform.clear();
        for (const QString& path : {first, second}) {
            w.platform.fileNames.enqueue(path);
            w.trigger("actImportCsv");
        }
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{ImportDoneMessage(190), ImportDoneMessage(190)}));
        const League& league = w.form.league();
        // Result 191 is the first of the second file. Its round must continue from the 19 already
        // in the league instead of starting at 1 again.
        QCOMPARE(int(league.Results[191].tur), 20);
        QCOMPARE(int(league.Results[380].tur), 38);
        w.trigger("actCheckLeague");
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kNoFindings});
    }

    void aFileImportedTwiceIsNotAddedTwice() {
        Window w;
        PlayedLeague(w);
        const QString path = Path("twice.csv");
        // PlayedLeague has both pairs with the other team at home (Запад - Север and Север - Юг &
        // Ко), so these are matches not yet played and the first import accepts them.
        WriteBytes(path, QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
                                        "2024-08-10;Север;Запад;1;0\n"
                                        "2024-08-11;Юг & Ко;Север;2;2\n")
                             .toUtf8());
        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.takeMessages(), QStringList{ImportDoneMessage(2)});
        const League before = w.form.league();
        const QStringList grid = w.cells();
        const QStringList captions = w.items("box_match");

        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("2 результата из файла уже есть в лиге."));
        QVERIFY(w.platform.messages[0].information);
        // No question was asked that the test had not prepared an answer for. With nothing left to
        // import, the program just informs the user.
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
        QCOMPARE(w.cells(), grid);
        QCOMPARE(w.items("box_match"), captions);
    }

    // A match is played once: a row of a pair that has a result already is
    // refused as «Ввести» refuses it, and nothing is imported.
    void aRowOfAPlayedMatchIsRefusedSayingWhereScoresAreCorrected() {
        Window w;
        PlayedLeague(w);
        const League before = w.form.league();
        const QString path = Path("played.csv");
        WriteBytes(path, QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
                                        "2024-08-10;Юг & Ко;Север;1;1\n"
                                        "2024-08-17;Север;Юг & Ко;3;3\n")
                             .toUtf8());
        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral(
                     "Результаты не импортированы. Ошибки в файле:\r"
                     "Строка 3: матч «Север» - «Юг & Ко»: Данный матч уже сыгран (1 тур, 0 - 1)\r"
                     "Счёт сыгранного матча исправляется в группе «Редакция результиатов "
                     "матчей» на вкладке «Редактор таблиц».")});
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void aFileWithSomeKnownResultsAsksBeforeImportingTheOthers_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Да imports the others") << true;
        QTest::newRow("Нет imports nothing") << false;
    }
    void aFileWithSomeKnownResultsAsksBeforeImportingTheOthers() {
        QFETCH(bool, yes);
        Window w;
        PlayedLeague(w);
        const QString path = Path("partly.csv");
        WriteBytes(path, QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
                                        "2024-08-10;Север;Запад;1;0\n")
                             .toUtf8());
        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        // The first import made the Север - Запад row known. The file is now written again with
        // one new row added, so one result is known and one is left to ask about.
        WriteBytes(path, QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
                                        "2024-08-10;Север;Запад;1;0\n"
                                        "2024-08-17;Запад;Юг & Ко;3;1\n")
                             .toUtf8());
        w.platform.clear();
        const League before = w.form.league();
        w.platform.fileNames.enqueue(path);
        // The answer is queued before the action, because the question is asked while trigger
        // runs.
        w.platform.answers.enqueue(yes);
        w.trigger("actImportCsv");
        QCOMPARE(
            w.platform.messages[0].text,
            QStringLiteral("1 результат из файла уже есть в лиге. Импортировать остальные 1?"));
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::YesNo);
        // After a refusal the question stays the only message and the league must not change at
        // all.
        if (!yes) {
            QCOMPARE(w.platform.messages.size(), 1);
            QCOMPARE(LeagueDifference(w.form.league(), before), QString());
            return;
        }
        QCOMPARE(w.platform.messages.size(), 2);
        QCOMPARE(w.platform.messages[1].text, ImportDoneMessage(1));
        // Exactly one result is added, so the known row was skipped and not stored a second time.
        QCOMPARE(UsedSlots(w.form.league().Results), UsedSlots(before.Results) + 1);
        QCOMPARE(w.items("box_match").last(), QStringLiteral("Запад - Юг & Ко 3 - 1"));
    }

    void aFileTooLargeOrInAnEncodingNotReadIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("50 MB") << QByteArray() << CsvTooLargeMessage(qint64(50) * 1024 * 1024);
        // The length is given because the text contains zero bytes, at which a plain C string
        // would end. The 10 bytes are the five characters of "Date" and a line break, two bytes
        // each with the low byte first.
        QTest::newRow("UTF-16 without its mark") << QByteArray("D\0a\0t\0e\0\n\0", 10) << CsvEncodingMessage();
        // clang-format on
    }
    void aFileTooLargeOrInAnEncodingNotReadIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Window w;
        PlayedLeague(w);
        const League before = w.form.league();
        const QString path = Path("refused.csv");
        QFile file(path);
        // Both rows use the same file, so it has to be truncated; otherwise the 10 bytes of the
        // second row would be followed by the rest of the 50 MB.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // An empty array stands for the large file, which is made by resizing instead of keeping
        // 50 MB in memory. The size is exactly 52,428,800 bytes, so a file right at this size is
        // already refused.
        if (bytes.isEmpty()) QVERIFY(file.resize(qint64(50) * 1024 * 1024));
        // Closing writes out what is still buffered, so the program reads the complete file.
        file.close();
        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, message);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(!w.platform.messages[0].information);
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void aRefusedFileChangesNothing() {
        Window w;
        PlayedLeague(w);
        const League before = w.form.league();
        const QStringList grid = w.cells();
        const QStringList captions = w.items("box_match");
        const QString path = Path("bad.csv");
        // The first data row is valid, the second has a misspelt team. The unchanged league below
        // shows that import takes all rows or none, and the message offers the nearest known name.
        WriteBytes(path, QStringLiteral("Date;HomeTeam;AwayTeam;FTHG;FTAG\n"
                                        "2024-08-10;Север;Запад;1;0\n"
                                        "2024-08-11;Сивер;Запад;1;0\n")
                             .toUtf8());
        w.platform.fileNames.enqueue(path);
        w.trigger("actImportCsv");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("Результаты не импортированы. Ошибки в файле:\rСтрока 3: "
                                "неизвестная команда «Сивер» (возможно, «Север»)"));
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
        QCOMPARE(w.cells(), grid);
        QCOMPARE(w.items("box_match"), captions);
    }
};

// Supplies the program's main function for this class. The moc file is included after it because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
TABLOVED_GUI_TEST_MAIN(TestReportsMenu)
#include "tst_reportsmenu.moc"
