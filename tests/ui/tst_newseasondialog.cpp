// SPDX-License-Identifier: GPL-3.0-or-later
// «Файл» → «Новый сезон…»: the next season made from the open league, with
// the relegated left out and teams typed or taken from another table; the
// old season's files are left as they are, and its undo brings them back.

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "files/Cp1251.h"
#include "league/LeagueViews.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/MakeCalendarDialog.h"
#include "ui/NewSeasonDialog.h"

using namespace tabloved;

namespace {

// Four teams, two results and a deduction; the calendar of one more round.
const QByteArray kOldTable = ToCodePage(QStringLiteral(
    ">Лига 2026/27\r\n~Альфа,0,0,0,0,0,Москва,Россия,\r\n~Бета,0,0,0,0,0,,,\r\n"
    "~Гамма,0,0,0,0,0,,,\r\n~Дельта,0,0,0,0,0,,,\r\n"
    "!07.04.2026,1,1,2,2,0,\r\n!07.04.2026,1,3,4,1,0,\r\n#deduction,2,1,08.04.2026,неявка,\r\n"));
// Both fixtures are in round 2, between teams 1 and 3 and teams 2 and 4. The text is plain ASCII,
// so it needs no ToCodePage.
const QByteArray kOldCalendar = "!14.04.2026,2,1,3,0,0,\r\n!14.04.2026,2,2,4,0,0,\r\n";
// The lower division: Сириус is top, then Вега.
const QByteArray kLowerTable = ToCodePage(
    QStringLiteral(">Первая лига\r\n~Вега,0,0,0,0,0,Тула,Россия,\r\n~Сириус,0,0,0,0,0,Орёл,,\r\n"
                   "~Орион,0,0,0,0,0,,,\r\n!07.04.2026,1,2,1,3,0,\r\n!08.04.2026,2,1,3,1,0,\r\n"));

// Looks a control up by its object name and type. A missing one stops the whole run with qFatal:
// the function returns a pointer, so QVERIFY, which returns without a value, can't be used here.
template <typename T>
T* Field(QDialog* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

QStringList Captions(QListWidget* list) {
    QStringList captions;
    for (int row = 0; row < list->count(); ++row) captions << list->item(row)->text();
    return captions;
}

// The caption has to match in full, with the city in brackets where the list shows one, and must
// occur once. None or two of them ends the run instead of ticking the wrong team.
void Check(QListWidget* list, const QString& caption, Qt::CheckState state) {
    const QList<QListWidgetItem*> found = list->findItems(caption, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no item %s", qPrintable(caption));
    found.first()->setCheckState(state);
}

// Answers the new season's dialog when it opens: `fill` works it and says
// whether it stays open; then it is cancelled if still open.
void RunNewSeason(Window& w, const std::function<void(QDialog*)>& fill) {
    // Queued before the action is triggered, because the trigger doesn't return while the modal
    // dialog is open. The dialog's own event loop then runs this lambda.
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<NewSeasonDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        fill(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger("actNewSeason");
    // If no dialog opened, the timer is still pending and holds references to this call's
    // arguments. Running it here lets it find no dialog and end while they still exist.
    QCoreApplication::processEvents();
}

// Presses the real OK button, so the dialog's own checks run and may keep it open; calling
// accept() directly could pass them by.
void Accept(QDialog* dialog) {
    QTest::mouseClick(
        Field<QDialogButtonBox>(dialog, "seasonButtons")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
}

}  // namespace

// The three files written by initTestCase serve as input here and are compared byte for byte
// afterwards, so a test must not save over them.
class TestNewSeasonDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(WriteBytes(Path("old.ftb"), kOldTable));
        QVERIFY(WriteBytes(Path("old.fkl"), kOldCalendar));
        QVERIFY(WriteBytes(Path("lower.ftb"), kLowerTable));
    }

    void theNewSeasonLeavesTheOldFilesAndItsUndoBringsThemBack() {
        Window w;
        // The file name is queued before the action that asks for it, since the answer is taken
        // while the trigger is still running. The table goes first, then its calendar.
        w.platform.fileNames.enqueue(Path("old.ftb"));
        w.trigger("N4");
        w.platform.fileNames.enqueue(Path("old.fkl"));
        w.trigger("N5");
        QCOMPARE(w.form.league().CalendarFile, Path("old.fkl"));
        QVERIFY(!w.form.HasUnsavedWork());
        // A copy, not a reference: the form's league is replaced later, and the expected order of
        // teams has to come from the old one. TeamsByPlace gives indexes into Teams, which counts
        // from 1.
        const League old = w.form.league();
        QStringList byPlace;
        for (const int k : TeamsByPlace(old)) byPlace << old.Teams[k].name;
        QCOMPARE(byPlace.size(), 4);

        QStringList keptCaptions, addedCaptions, refusals;
        bool stayedOpen = false;
        // The generator is offered next and opened; it is cancelled here.
        int generators = 0;
        // The calendar generator opens while the new season's action is still running, so no line
        // after the trigger could close it. The timer looks every 10 ms, passes over the season
        // dialog because the cast fails, and counts what it cancels.
        QTimer generator;
        connect(&generator, &QTimer::timeout, &w.form, [&]() {
            auto* dialog = qobject_cast<MakeCalendarDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++generators;
            dialog->reject();
        });
        generator.start(10);
        // The yes to the question about making a calendar, queued now because it is asked inside
        // RunNewSeason.
        w.platform.answers.enqueue(true);
        RunNewSeason(w, [&](QDialog* dialog) {
            // Both years move on by one, 2026/27 to 2027/28. A failed QCOMPARE leaves just this
            // lambda; RunNewSeason then rejects the dialog, so the test doesn't hang.
            QCOMPARE(Field<QLineEdit>(dialog, "seasonName")->text(),
                     QStringLiteral("Лига 2027/28"));
            auto* kept = Field<QListWidget>(dialog, "seasonKept");
            auto* added = Field<QListWidget>(dialog, "seasonAdded");
            keptCaptions = Captions(kept);
            // Too few teams: said, and the dialog stays open.
            for (int row = 1; row < kept->count(); ++row)
                kept->item(row)->setCheckState(Qt::Unchecked);
            // Rows 1 to 3 are unticked, so one team is left where two are needed.
            Accept(dialog);
            stayedOpen = dialog->isVisible();
            for (int row = 1; row < kept->count(); ++row)
                kept->item(row)->setCheckState(Qt::Checked);
            // Of the four old teams three stay ticked: Дельта is the relegated one.
            Check(kept, QStringLiteral("Дельта"), Qt::Unchecked);
            // A typed team, then one with a kept team's name in another case.
            Field<QLineEdit>(dialog, "seasonTeamName")->setText(QStringLiteral("Омега"));
            Field<QLineEdit>(dialog, "seasonTeamCity")->setText(QStringLiteral("Сочи"));
            QTest::mouseClick(Field<QPushButton>(dialog, "seasonAddTeam"), Qt::LeftButton);
            Field<QLineEdit>(dialog, "seasonTeamName")->setText(QStringLiteral("альфа"));
            QTest::mouseClick(Field<QPushButton>(dialog, "seasonAddTeam"), Qt::LeftButton);
            w.platform.fileNames.enqueue(Path("lower.ftb"));
            // The other table's teams are appended in order of place. Сириус and Вега have one win
            // each, but Сириус won 3:0 against Вега, so it comes first though the file lists it
            // second.
            QTest::mouseClick(Field<QPushButton>(dialog, "seasonFromTable"), Qt::LeftButton);
            addedCaptions = Captions(added);
            // The typed team of a kept team's name is refused when the season is made.
            Accept(dialog);
            stayedOpen = stayedOpen && dialog->isVisible();
            Check(added, QStringLiteral("альфа"), Qt::Unchecked);
            // Teams taken from a table arrive unticked, while the typed Омега arrives ticked: Вега
            // and Орион are never touched here and don't get into the new season.
            Check(added, QStringLiteral("Сириус (Орёл)"), Qt::Checked);
            // Copied before the last OK, so the list holds the two refusals and not the later
            // question about the calendar.
            for (const auto& message : w.platform.messages) refusals << message.text;
            Accept(dialog);
        });
        generator.stop();

        QCOMPARE(keptCaptions.size(), 4);
        QCOMPARE(keptCaptions.first(), QStringLiteral("Альфа (Москва, Россия)"));
        QVERIFY(stayedOpen);
        // value() gives an empty string for a missing entry, so a refusal that never came fails
        // the comparison instead of reading past the end.
        QCOMPARE(refusals.value(0), QStringLiteral("В лиге должно быть не меньше двух команд"));
        QCOMPARE(refusals.value(1), QStringLiteral("Команда «альфа» уже есть в новом сезоне"));
        QCOMPARE(addedCaptions, (QStringList{"Омега (Сочи)", "альфа", "Сириус (Орёл)",
                                             "Вега (Тула, Россия)", "Орион"}));

        const League& next = w.form.league();
        QCOMPARE(next.LigaName, QStringLiteral("Лига 2027/28"));
        byPlace.removeAll(QStringLiteral("Дельта"));
        QStringList names;
        for (int k = 1; k <= next.TeamCount; ++k) names << next.Teams[k].name;
        // Kept teams come first, by their old place, then the ticked additions in list order:
        // three and two make five, which puts Сириус in slot 5 below.
        QCOMPARE(names, byPlace + QStringList({"Омега", "Сириус"}));
        QCOMPARE(next.Teams[5].city, QStringLiteral("Орёл"));
        QCOMPARE(UsedSlots(next.Results), 0);
        QCOMPARE(UsedSlots(next.Calendar), 0);
        QVERIFY(next.Deductions.empty());
        // With no file names the new league isn't tied to the old season's files, and it counts as
        // unsaved until it is given its own.
        QVERIFY(next.TableFile.isEmpty());
        QVERIFY(next.CalendarFile.isEmpty());
        QVERIFY(w.form.TableUnsaved());
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Табловед"));
        QVERIFY(w.group("GroupBox3")->isEnabled());
        QCOMPARE(w.platform.messages.last().text,
                 QStringLiteral("Составить календарь нового сезона?"));
        QCOMPARE(generators, 1);
        QCOMPARE(ReadBytes(Path("old.ftb")), kOldTable);
        QCOMPARE(ReadBytes(Path("old.fkl")), kOldCalendar);
        QCOMPARE(ReadBytes(Path("lower.ftb")), kLowerTable);
        QVERIFY(w.platform.errors.isEmpty());
        QVERIFY(w.platform.unscripted.isEmpty());

        QCOMPARE(w.get<QAction>("actUndo")->text(),
                 QStringLiteral("Отменить: новый сезон Лига 2027/28"));
        w.trigger("actUndo");
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига 2026/27"));
        QCOMPARE(w.form.league().TableFile, Path("old.ftb"));
        QCOMPARE(w.form.league().CalendarFile, Path("old.fkl"));
        QCOMPARE(UsedSlots(w.form.league().Results), 2);
        QCOMPARE(w.form.league().Deductions.size(), std::size_t(1));
        // Undo brings back the saved state along with the data: the league is again the one in the
        // files, so nothing is left to save.
        QVERIFY(!w.form.HasUnsavedWork());
        QCOMPARE(w.form.windowFilePath(), Path("old.ftb"));
        // The list has three rows for the two fixtures in the file, so this is a count of rows,
        // not of matches.
        QCOMPARE(w.calendarItems().size(), 3);
    }

    // Triggered directly, without RunNewSeason: no dialog may open here, and one that did would
    // block the trigger.
    void aNewSeasonNeedsALeague() {
        Window w;
        w.trigger("actNewSeason");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages.first().text, texts::kNoLeague);
    }
};

TABLOVED_GUI_TEST_MAIN(TestNewSeasonDialog)
#include "tst_newseasondialog.moc"
