// SPDX-License-Identifier: GPL-3.0-or-later
// The results matrix, home and away, the round sheet and printing through the
// real window: their messages, dialogs, the pages written and the printed PDF.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "files/Cp1251.h"
#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/RoundSheetPage.h"
#include "league/CrossTable.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/RoundSheetDialog.h"

using namespace tabloved;

namespace {

using texts::kNoLeague;
// Order matters here: the page tests compare a dialog's filters with this whole list and expect
// `selected` to be 3, so filters count from one and the web page comes third.
const QStringList kSaveFilters = {QStringLiteral("Футбальная таблица(*.ftb)"),
                                  QStringLiteral("Футбольный календарь(*.fkl)"),
                                  QStringLiteral("Веб-страница(*.html)")};

using PageWriter = QByteArray (*)(const League&);

// The expected bytes come from the program's own page writer, so a match shows that the command
// wrote this page for this league, not that the page's content is right. `QBuffer::data()` can be
// read although the buffer is open for writing only.
QByteArray CrossTableBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteCrossTableHtml(league, ComputeCrossTable(league), buffer);
    return buffer.data();
}

// Takes and returns the same as `CrossTableBytes`, which lets both stand behind `PageWriter` in
// one data-driven test.
QByteArray HomeAwayBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteHomeAwayHtml(league, buffer);
    return buffer.data();
}

// Needs the round as well, so it does not fit `PageWriter` and the round sheet test calls it
// directly.
QByteArray RoundSheetBytes(const League& league, int round) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteRoundSheetHtml(league, round, buffer);
    return buffer.data();
}

// Runs a poppler tool on a PDF and returns what it printed (UTF-8).
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A tool that fails to start or runs longer than 60 seconds makes `waitForFinished` return
    // false. The text returned in that case matches no check on the output, so the calling test
    // fails and does not pass on empty text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Answers the round sheet's dialog when it opens: `round` set (or left as
// offered when negative), then «Записать» or «Отмена». Returns the round it offered.
int AnswerRoundDialog(Window& w, int round, bool accept) {
    // Stays -1 when no round sheet dialog appears, which no caller expects as an offered round.
    int offered = -1;
    // Queued before the command is triggered, because the modal dialog holds `trigger` until it
    // closes; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<RoundSheetDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("rsRound"));
        // Read before the new value is set, so the caller learns what the program offered and not
        // what the test chose.
        offered = spin->value();
        if (round >= 0) spin->setValue(round);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("rsButtons"));
        // A click on the real button goes through the dialog's own connections, which calling
        // `accept` directly would bypass.
        QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // If the click left the dialog open, `trigger` would not return and the test would hang.
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger("actRoundSheet");
    // Lets the timer fire here if no dialog took it, while `offered` and the other locals it
    // refers to still exist.
    QCoreApplication::processEvents();
    return offered;
}

}  // namespace

// Each test drives a `Window` of its own: it queues the answers in `platform`, triggers a menu
// command, then looks at what `platform` recorded and at the files written. The tests share
// nothing but the temporary directory, so each output has its own name there; played.ftb is simply
// written anew by each `PlayedLeague`.
class TestViewsMenu : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Four teams, two rounds played and a calendar of three rounds (a calendar
    // belongs to a saved table).
    void PlayedLeague(Window& w) const {
        // The names hold `&`, `<` and `>`, which mean something in HTML, so the pages are written
        // from text that needs escaping.
        w.buildLeague({"Север", "Юг & Ко", "<Восток>", "Запад"});
        // The third argument is the round: two results in round 1, then two in round 2.
        w.addResult(1, 2, "1", "0", "1");
        w.addResult(3, 4, "1", "2", "2");
        w.addResult(2, 3, "2", "0", "3");
        w.addResult(4, 1, "2", "1", "0");
        w.saveTable(Path(QStringLiteral("played.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.addFixture(3, 4, "1");
        w.addFixture(2, 3, "2");
        w.addFixture(4, 1, "2");
        // Round 3 has fixtures but no results, which makes it the first round still to play and
        // the 3 that the round sheet tests expect to be offered.
        w.addFixture(1, 3, "3");
        w.addFixture(2, 4, "3");
        // Drops what the setup recorded, so that the counts checked later belong to the command
        // under test.
        w.platform.clear();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void commandsStandInTheirMenusWithTheirShortcuts() {
        Window w;
        QStringList reports;
        for (QAction* action : w.get<QMenu>("N13")->actions())
            if (!action->isSeparator()) reports.append(action->objectName());
        // Searching the joined names checks in one step that the four commands are there, in this
        // order, with no other command between them.
        QVERIFY(reports.join(u' ').contains(
            QStringLiteral("actPlacesChart actCrossTable actHomeAway actRoundSheet")));
        QVERIFY(w.get<QMenu>("N1")->actions().contains(w.get<QAction>("actPrint")));
        QCOMPARE(w.get<QAction>("actCrossTable")->text(), QStringLiteral("Шахматка…"));
        QCOMPARE(w.get<QAction>("actHomeAway")->text(), QStringLiteral("Таблица дома и в гостях…"));
        QCOMPARE(w.get<QAction>("actRoundSheet")->text(), QStringLiteral("Бланк тура…"));
        QCOMPARE(w.get<QAction>("actPrint")->text(), QStringLiteral("Печать таблицы…"));
        QCOMPARE(w.get<QAction>("actPrint")->shortcut(), QKeySequence("Ctrl+P"));
        // Ctrl+M stays with the results report.
        QCOMPARE(w.get<QAction>("actCrossTable")->shortcut(), QKeySequence("Ctrl+Shift+M"));
        QCOMPARE(w.get<QAction>("N14")->shortcut(), QKeySequence("Ctrl+M"));
    }

    void shortcutsWorkWhileAnEditHasTheFocus_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("results matrix") << "Ctrl+Shift+M";
        QTest::newRow("print") << "Ctrl+P";
    }
    void shortcutsWorkWhileAnEditHasTheFocus() {
        QFETCH(QString, keys);
        Window w;
        w.form.show();
        // Shortcuts are matched for the active window, so keys sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QLineEdit* edit = w.edit("Inf_Liga");
        edit->setFocus();
        edit->setText(QStringLiteral("Лига"));
        QTest::keySequence(edit, QKeySequence(keys));
        // With no league the command answers with this message, and that it came at all proves the
        // keys reached the command through the focused edit.
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoLeague});
        QCOMPARE(edit->text(), QStringLiteral("Лига"));
    }

    void withoutACompleteLeagueEachSaysSoAndAsksNothing_data() {
        QTest::addColumn<QString>("action");
        // -1 stands for no league at all, 1 for a league of two teams with one entered. Four
        // commands in two states give eight rows.
        QTest::addColumn<int>("teamsEntered");
        for (const char* action : {"actCrossTable", "actHomeAway", "actRoundSheet", "actPrint"}) {
            QTest::addRow("%s, no league", action) << action << -1;
            QTest::addRow("%s, one team of two", action) << action << 1;
        }
    }
    void withoutACompleteLeagueEachSaysSoAndAsksNothing() {
        QFETCH(QString, action);
        QFETCH(int, teamsEntered);
        Window w;
        // Set for every command, not just printing, so that the missing file at the end shows that
        // none of them printed.
        w.platform.printFile = Path("never.pdf");
        if (teamsEntered >= 0) {
            w.createLeague(QStringLiteral("Лига"), 2);
            for (int k = 1; k <= teamsEntered; ++k) w.addTeam(QStringLiteral("Команда %1").arg(k));
            w.platform.clear();
        }
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, kNoLeague);
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
        QCOMPARE(w.platform.previews, 0);
        QVERIFY(!QFile::exists(Path("never.pdf")));
    }

    void pageIsWrittenUnderTheFilterAndOpenedLeavingTheLeagueAsItWas_data() {
        QTest::addColumn<QString>("action");
        // Qt's test data needs types known to its meta-type system; `void*` is one and the
        // function pointer type is not registered, so the pointer is cast here and cast back
        // before the call.
        QTest::addColumn<void*>("writer");
        // clang-format off
        QTest::newRow("results matrix") << "actCrossTable" << reinterpret_cast<void*>(&CrossTableBytes);
        QTest::newRow("home and away") << "actHomeAway" << reinterpret_cast<void*>(&HomeAwayBytes);
        // clang-format on
    }
    void pageIsWrittenUnderTheFilterAndOpenedLeavingTheLeagueAsItWas() {
        QFETCH(QString, action);
        QFETCH(void*, writer);
        Window w;
        PlayedLeague(w);
        // The grid shows round 1 only.
        w.type("MaxT", "1");
        w.click("BitBtn10");
        const QStringList grid = w.cells();
        // A copy, not a reference: it has to keep the state from before the command for the
        // comparison at the end.
        League before = w.form.league();

        // Queued without an extension; the command is expected to add it, so actCrossTable becomes
        // actCrossTable.html.
        w.platform.fileNames.enqueue(Path(action));
        w.trigger(action.toLatin1().constData());
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters, kSaveFilters);
        QCOMPARE(w.platform.dialogs[0].selected, 3);
        const QString written = Path(action) + QStringLiteral(".html");
        QCOMPARE(w.platform.opened, QStringList{written});
        const QByteArray bytes = ReadBytes(written);
        QCOMPARE(bytes, reinterpret_cast<PageWriter>(writer)(w.form.league()));
        // Checked apart from the comparison above, which would also hold if the writer left the
        // filter out of both pages. The text is converted because the page is not stored as UTF-8.
        QVERIFY(bytes.contains(
            ToCodePage(QStringLiteral("Фильтр по туру: учтены туры по 1-й включительно"))));

        QCOMPARE(w.cells(), grid);
        // The report's file name is the one thing the command may change. With it set in the copy,
        // an empty difference means that nothing else moved.
        before.ReportFile = written;
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void roundSheetOffersTheFirstRoundToPlayAndWritesTheChosenOne_data() {
        QTest::addColumn<int>("chosen");
        QTest::newRow("as offered") << -1;
        QTest::newRow("another round") << 1;
    }
    void roundSheetOffersTheFirstRoundToPlayAndWritesTheChosenOne() {
        QFETCH(int, chosen);
        Window w;
        PlayedLeague(w);
        const League before = w.form.league();
        // The row's value goes into the name, giving sheet-1 and sheet1, so one row cannot pass on
        // the other's file.
        const QString sheet = Path(QStringLiteral("sheet%1").arg(chosen));
        w.platform.fileNames.enqueue(sheet);
        // 3 in both rows, since the offer is read before the dialog is changed.
        QCOMPARE(AnswerRoundDialog(w, chosen, true), 3);
        QCOMPARE(w.platform.messages.size(), 0);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].filters, kSaveFilters);
        QCOMPARE(w.platform.opened, QStringList{sheet + QStringLiteral(".html")});
        QCOMPARE(ReadBytes(sheet + QStringLiteral(".html")),
                 RoundSheetBytes(w.form.league(), chosen < 0 ? 3 : chosen));
        League after = w.form.league();
        after.ReportFile = before.ReportFile;
        QCOMPARE(LeagueDifference(after, before), QString());
    }

    void roundSheetCancelledWritesNothing() {
        Window w;
        PlayedLeague(w);
        // No file name is queued: a cancelled round must end the command before it comes to the
        // save dialog.
        QCOMPARE(AnswerRoundDialog(w, -1, false), 3);
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
        QCOMPARE(w.platform.messages.size(), 0);
    }

    void printedTableShowsTheGridWithItsHeading() {
#ifdef Q_OS_WIN
        QSKIP("poppler-utils are Linux programs: the Linux pass reads the printed PDF");
#endif
        Window w;
        PlayedLeague(w);
        w.type("MaxT", "1");
        w.click("BitBtn10");
        const QString pdf = Path("table.pdf");
        w.platform.printFile = pdf;
        const League before = w.form.league();
        w.trigger("actPrint");
        QCOMPARE(w.platform.previews, 1);
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.messages.size(), 0);

        // `-layout` keeps the cells of a table row on one text line, and the final `-` sends the
        // text to standard output, where `Poppler` reads it.
        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList lines;
        // Blank lines are dropped and runs of spaces shrink to one, so the checks do not depend on
        // the spacing of the printed columns.
        for (const QString& line : text.split(u'\n'))
            if (!line.trimmed().isEmpty()) lines.append(line.simplified());
        // Three heading lines, the column titles and four teams make 8; checked first because the
        // indexes below rely on it.
        QVERIFY2(lines.size() >= 8, qPrintable(text));
        QCOMPARE(lines[0], QStringLiteral("Лига"));
        QCOMPARE(lines[1], QStringLiteral("Фильтр по туру: учтены туры по 1-й включительно"));
        QCOMPARE(lines[2], QStringLiteral("Напечатано ") +
                               DateToStr(ToDateValue(QDateTime::currentDateTime())));
        QCOMPARE(lines[3], QStringLiteral("М Команды И В Н П М.З. М.П. О"));
        // The grid's rows as it shows them, round 1 only.
        for (int row = 1; row <= 4; ++row) QCOMPARE(lines[3 + row], w.row(row).join(u' '));
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void printedTableOfThirtyTwoTeamsFitsOneA4Page() {
#ifdef Q_OS_WIN
        QSKIP("poppler-utils are Linux programs: the Linux pass reads the printed PDF");
#endif
        Window w;
        QStringList names;
        for (int k = 1; k <= 32; ++k) names.append(QStringLiteral("Команда номер %1").arg(k));
        w.buildLeague(names);
        w.platform.clear();
        const QString pdf = Path("table32.pdf");
        w.platform.printFile = pdf;
        w.trigger("actPrint");
        const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
        // The newline after the 1 keeps a count such as 12 from matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The space after the number matters: without it "номер 1" would also be found in "номер
        // 10".
        QVERIFY(text.contains(QStringLiteral("Команда номер 1 ")));
        QVERIFY(text.contains(QStringLiteral("Команда номер 32 ")));
    }

    // The zones set in the regulations print as marks before the places and
    // a legend under the table that reads in black and white.
    void printedTableShowsTheZonesMarksAndLegend() {
#ifdef Q_OS_WIN
        QSKIP("poppler-utils are Linux programs: the Linux pass reads the printed PDF");
#endif
        Window w;
        PlayedLeague(w);
        QTimer::singleShot(0, &w.form, [] {
            auto* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            // Each pair is a place and an index in the list of kinds. From and to get the same
            // place, so each zone covers a single row: place 1 with kind 0 and place 4 with kind
            // 4.
            for (const auto& [place, kind] : {std::pair{1, 0}, std::pair{4, 4}}) {
                dialog->findChild<QSpinBox*>(QStringLiteral("rulesZoneFrom"))->setValue(place);
                dialog->findChild<QSpinBox*>(QStringLiteral("rulesZoneTo"))->setValue(place);
                dialog->findChild<QComboBox*>(QStringLiteral("rulesZoneKind"))
                    ->setCurrentIndex(kind);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("rulesZoneAdd")),
                                  Qt::LeftButton);
            }
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("rulesButtons"))
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            // Keeps a dialog that refused the input from blocking `trigger` for good.
            if (dialog->isVisible()) dialog->close();
        });
        w.trigger("actRules");
        QCoreApplication::processEvents();
        // Stops here if the dialog did not store both zones, before a missing mark in the PDF
        // could be blamed on printing.
        QCOMPARE(w.form.league().Rules.zones.size(), size_t{2});
        const QString pdf = Path("zones.pdf");
        w.platform.printFile = pdf;
        w.trigger("actPrint");
        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList lines;
        for (const QString& line : text.split(u'\n'))
            if (!line.trimmed().isEmpty()) lines.append(line.simplified());
        // No filter is set, so the heading takes two lines. With the column titles, four teams and
        // three legend lines that makes 10: teams at 3 to 6, legend at 7 to 9.
        QVERIFY2(lines.size() >= 10, qPrintable(text));
        QVERIFY2(lines[3].startsWith(QStringLiteral("● 1 ")), qPrintable(lines[3]));
        QVERIFY2(lines[6].startsWith(QStringLiteral("▼ 4 ")), qPrintable(lines[6]));
        QCOMPARE(lines.mid(7, 3), QStringList({QStringLiteral("Зоны таблицы:"),
                                               QStringLiteral("● Чемпион — место 1"),
                                               QStringLiteral("▼ Зона вылета — место 4")}));
    }
};

TABLOVED_GUI_TEST_MAIN(TestViewsMenu)
#include "tst_viewsmenu.moc"
