// SPDX-License-Identifier: GPL-3.0-or-later
// «Файл» → «Последние файлы»: the tables opened or saved lately, each opened
// again with the calendar it was last used with, through the same questions
// as «Открыть таблицу»; a table gone is marked, and a click drops it.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "files/FileGuard.h"
#include "files/RecentFiles.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/TwoTeamFiles.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

// The submenu's entries as shown, filled as when the user opens it.
QList<QAction*> RecentActions(const Window& w) {
    // Emitting aboutToShow by hand makes the menu fill itself without a popup on screen. The list
    // is read at that moment, so a case calls this again after each change instead of reusing old
    // actions.
    auto* menu = w.get<QMenu>("MenuRecent");
    emit menu->aboutToShow();
    return menu->actions();
}

QStringList RecentCaptions(const Window& w) {
    QStringList captions;
    for (const QAction* action : RecentActions(w)) captions.append(action->text());
    return captions;
}

}  // namespace

// The cases share the files in dir_ and pass the list between windows through the program's
// settings: one window records a table and another shows it. Qt Test runs init() before each case,
// so entries do not leak from one case to the next, while the files stay.
class RecentMenu : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A table (and its calendar) on disk, opened in a window once, so that
    // the list holds it.
    void Use(const QString& table, const QString& calendar = {}) {
        // The window lives only for this call. Once it is gone the file is no longer held, so a
        // later click on the entry does not bring up the question about another window.
        Window w;
        // The name is queued before the trigger because the command takes its file name from this
        // queue instead of a real dialog.
        w.platform.fileNames.enqueue(table);
        w.trigger("N4");
        // Without a calendar the second command is not run, so one remembered earlier for the
        // table is left as it was.
        if (calendar.isEmpty()) return;
        w.platform.fileNames.enqueue(calendar);
        w.trigger("N5");
    }

    // Caption(1, "t4.ftb", "t2.fkl") gives "&1 t4.ftb (folder) + t2.fkl". The ampersand makes the
    // digit the entry's keyboard mnemonic.
    QString Caption(int number, const QString& table, const QString& calendar = {}) const {
        // The two texts go in through one arg() call, so a percent sign in the file name or the
        // folder cannot be taken for a placeholder.
        QString caption = QStringLiteral("&%1 %2 (%3)")
                              .arg(number)
                              .arg(table, QDir::toNativeSeparators(dir_.path()));
        if (!calendar.isEmpty()) caption += QStringLiteral(" + ") + calendar;
        return caption;
    }

private slots:
    // Written once for all cases, so a case that needs a missing file creates and removes one of
    // its own (gone.ftb, lost.fkl) and leaves these alone.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Nine tables are one more than the list holds, so the oldest has to fall out.
        for (int k = 1; k <= 9; ++k)
            QVERIFY(WriteBytes(Path(QStringLiteral("t%1.ftb").arg(k)),
                               TwoTeamTableText(QStringLiteral("Лига %1").arg(k))));
        QVERIFY(WriteBytes(Path(QStringLiteral("t1.fkl")), kTwoTeamCalendarText));
        QVERIFY(WriteBytes(Path(QStringLiteral("t2.fkl")), kTwoTeamCalendarText));
    }
    // Each case starts from an empty list (in the tests' own settings).
    void init() { ProgramSettings()->clear(); }

    void theMenuStandsUnderTheOpenCommandsAndStartsEmpty() {
        Window w;
        QStringList items;
        for (QAction* action : w.get<QMenu>("N1")->actions()) items << action->text();
        QCOMPARE(items.mid(0, 3),
                 (QStringList{"Открыть таблицу", "Открыть календарь", "Последние файлы"}));
        const QList<QAction*> actions = RecentActions(w);
        // The placeholder is itself an action, so an empty list has one entry, not zero.
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0]->text(), QStringLiteral("Список пуст"));
        QVERIFY(!actions[0]->isEnabled());
    }

    void theLastEightTablesAreListedNewestFirstWithTheirCalendars() {
        for (int k = 1; k <= 9; ++k) Use(Path(QStringLiteral("t%1.ftb").arg(k)));
        // Opening t4 again moves its entry to the front instead of adding a second one. After t1
        // to t9 the list is 9, 8, 7, 6, 5, 4, 3, 2; now it is 4, 9, 8, 7, 6, 5, 3, 2.
        Use(Path(QStringLiteral("t4.ftb")), Path(QStringLiteral("t2.fkl")));
        Window w;
        QCOMPARE(RecentCaptions(w), (QStringList{
                                        Caption(1, "t4.ftb", "t2.fkl"),
                                        Caption(2, "t9.ftb"),
                                        Caption(3, "t8.ftb"),
                                        Caption(4, "t7.ftb"),
                                        Caption(5, "t6.ftb"),
                                        Caption(6, "t5.ftb"),
                                        Caption(7, "t3.ftb"),
                                        Caption(8, "t2.ftb"),
                                    }));
        // Opened again, a table keeps the calendar it was used with.
        Use(Path(QStringLiteral("t4.ftb")));
        // This window was created before the last use of t4 in another one, so the check also
        // covers a menu that is filled anew at each opening.
        QCOMPARE(RecentCaptions(w).first(), Caption(1, "t4.ftb", "t2.fkl"));
    }

    void savedTablesAndCalendarsJoinTheList() {
        Window w;
        w.buildLeague({"Север", "Юг"});
        w.saveTable(Path(QStringLiteral("saved.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.platform.fileNames.enqueue(Path(QStringLiteral("saved.fkl")));
        w.trigger("N11");
        // Saving the calendar completes the entry of the table in use and adds none of its own.
        QCOMPARE(RecentCaptions(w), QStringList{Caption(1, "saved.ftb", "saved.fkl")});
        // Saved under another name, the league keeps its calendar.
        w.platform.fileNames.enqueue(Path(QStringLiteral("copy.ftb")));
        w.trigger("N7");
        QCOMPARE(RecentCaptions(w), (QStringList{Caption(1, "copy.ftb", "saved.fkl"),
                                                 Caption(2, "saved.ftb", "saved.fkl")}));
    }

    void anEntryOpensItsTableAndCalendarAfterTheUsualQuestion() {
        Use(Path(QStringLiteral("t1.ftb")), Path(QStringLiteral("t1.fkl")));
        Window w;
        w.buildLeague({"Север", "Юг"});
        // Drops what building the league recorded, so the messages compared below come from the
        // clicks alone.
        w.platform.clear();

        // «Нет» to dropping the league: nothing changes.
        QString asked = w.answerDrop(Window::Drop::Table, false);
        RecentActions(w)[0]->trigger();
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига"));

        asked = w.answerDrop(Window::Drop::Table, true);
        RecentActions(w)[0]->trigger();
        // One question covers both files: the calendar opens with its table without a second one.
        QCOMPARE(w.platform.takeMessages(), QStringList{asked});
        QVERIFY(w.platform.dialogs.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига 1"));
        QCOMPARE(w.form.league().TableFile, Path(QStringLiteral("t1.ftb")));
        QCOMPARE(w.form.league().CalendarFile, Path(QStringLiteral("t1.fkl")));
        QCOMPARE(w.items("box_dom"), (QStringList{"Название команды", "Альфа", "Бета"}));
        QCOMPARE(w.calendarItems(), (QStringList{"Список игр в календаре", "Бета - Альфа 2 тур"}));
        QVERIFY(w.group("GroupBox5")->isEnabled());
    }

    void anEntryHeldByAnotherWindowIsAskedAbout() {
        const QString table = Path(QStringLiteral("t3.ftb"));
        Use(table);
        Window holder;
        holder.platform.fileNames.enqueue(table);
        holder.trigger("N4");
        // Confirms the precondition: the holder must stay alive with its lock on disk, or the
        // click would open the table without asking.
        QVERIFY(QFileInfo::exists(LockPathFor(table)));

        Window w;
        w.platform.answers.enqueue(false);
        RecentActions(w)[0]->trigger();
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Файл %1 уже открыт в другом окне Табловеда.\r"
                                            "Открыть всё равно?")
                                 .arg(QDir::toNativeSeparators(table))});
        // Declining leaves the window without a table.
        QVERIFY(w.form.league().TableFile.isEmpty());
    }

    void aMissingTableIsMarkedYetClickableAndDroppedOnClick() {
        const QString gone = Path(QStringLiteral("gone.ftb"));
        QVERIFY(WriteBytes(gone, TwoTeamTableText(QStringLiteral("Ушедшая"))));
        Use(gone);
        Use(Path(QStringLiteral("t5.ftb")));
        // Removed only after both uses, since a table has to be opened once to be listed. It was
        // used first, so it stands second.
        QVERIFY(QFile::remove(gone));

        Window w;
        const QList<QAction*> actions = RecentActions(w);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[1]->text(), Caption(2, "gone.ftb") + QStringLiteral(" — файл не найден"));
        // Unlike the disabled placeholder of an empty list, a marked entry stays enabled, because
        // the click is what removes it.
        QVERIFY(actions[1]->isEnabled());
        QVERIFY(actions[1]->font().italic());
        QVERIFY(!actions[0]->font().italic());

        actions[1]->trigger();
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("Файл %1 не найден. Он убран из списка последних файлов.")
                     .arg(QDir::toNativeSeparators(gone)));
        // A notice with a single button, so no answer is queued for it.
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::Yes);
        QVERIFY(w.form.league().LigaName.isEmpty());
        // The remaining entry keeps its place in the order and is numbered from 1 again.
        QCOMPARE(RecentCaptions(w), QStringList{Caption(1, "t5.ftb")});
    }

    void aMissingCalendarOpensTheTableAlone() {
        const QString calendar = Path(QStringLiteral("lost.fkl"));
        QVERIFY(WriteBytes(calendar, kTwoTeamCalendarText));
        Use(Path(QStringLiteral("t6.ftb")), calendar);
        QVERIFY(QFile::remove(calendar));
        Window w;
        RecentActions(w)[0]->trigger();
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Календарь %1 не найден. Открыта только таблица.")
                                 .arg(QDir::toNativeSeparators(calendar))});
        QCOMPARE(w.form.league().TableFile, Path(QStringLiteral("t6.ftb")));
        // The lost calendar leaves the entry too, so the next click opens the table without
        // repeating the notice.
        QCOMPARE(RecentCaptions(w), QStringList{Caption(1, "t6.ftb")});
    }
};

TABLOVED_GUI_TEST_MAIN(RecentMenu)
#include "tst_recentmenu.moc"
