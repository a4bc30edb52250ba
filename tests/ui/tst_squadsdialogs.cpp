// SPDX-License-Identifier: GPL-3.0-or-later
// The league's players through the real window: the squads typed in
// «Правка» → «Составы команд…», brought in from CSV and written out, and the
// bans set by hand in «Правка» → «Дисквалификация…»; each change a step of
// the history.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/SquadsCsv.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/BanDialog.h"
#include "ui/SquadsDialog.h"

using namespace tabloved;

namespace {

// A missing control ends the whole program through qFatal instead of failing one check, so the
// lambdas below can use the pointer at once. The type counts too: a control of that name but
// another class is not found.
template <typename T>
T* Field(QDialog* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Answers a dialog of type D when `action` opens it: `fill` works in it,
// then Ok («Применить») or Отмена of its box `buttons` is pressed. Returns
// how many dialogs were seen.
template <typename D>
int RunDialog(Window& w, const char* action, const char* buttons,
              const std::function<void(QDialog*)>& fill, bool accept) {
    // Stays 0 when the command opens no dialog of type D, which is how the tests prove that a
    // command was refused.
    int seen = 0;
    // The timer is set before the command because a modal dialog returns from the trigger only
    // when closed; the lambda then runs in the dialog's event loop.
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++seen;
        // An empty function is allowed: tests that expect no dialog pass {}.
        if (fill) fill(dialog);
        auto* box = Field<QDialogButtonBox>(dialog, buttons);
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // Ok may be refused and leave the dialog open; without this the trigger would not return
        // and the test would hang.
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger(action);
    // If no dialog came up, the timer fires here, before `seen` and the other captured references
    // go out of scope.
    QCoreApplication::processEvents();
    return seen;
}

int RunSquads(Window& w, const std::function<void(QDialog*)>& fill, bool accept = true) {
    return RunDialog<SquadsDialog>(w, "actSquads", "squadButtons", fill, accept);
}

int RunBans(Window& w, const std::function<void(QDialog*)>& fill, bool accept = true) {
    return RunDialog<BanDialog>(w, "actBan", "banButtons", fill, accept);
}

void Press(QDialog* dialog, const char* button) {
    QTest::mouseClick(Field<QPushButton>(dialog, button), Qt::LeftButton);
}

// Types a player into the fields and presses «Добавить».
void AddPlayer(QDialog* dialog, int number, const QString& name) {
    Field<QSpinBox>(dialog, "squadNumber")->setValue(number);
    Field<QLineEdit>(dialog, "squadName")->setText(name);
    Press(dialog, "squadAdd");
}

// The index counts teams from 0, so Бета is 1 here but team 2 in the league.
void ChooseTeam(QDialog* dialog, int index) {
    Field<QComboBox>(dialog, "squadTeam")->setCurrentIndex(index);
}

// The squad listed, a row "number|name".
QStringList Listed(QDialog* dialog) {
    // A player without a number has an empty first cell: Петров reads "|Петров".
    auto* list = Field<QTableWidget>(dialog, "squadPlayers");
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->item(row, 0)->text() + u'|' + list->item(row, 1)->text();
    return rows;
}

// Types the text key by key, as the user does (QTest::keyClicks takes ASCII only).
void TypeKeys(QLineEdit* edit, const QString& text) {
    // Keys pass through the field's input checks, which setText skips; a character that is refused
    // is dropped while the rest of the text goes in.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString Note(QDialog* dialog, const char* name) {
    return Field<QLabel>(dialog, name)->text();
}

// The casts are needed because braces do not allow an int to narrow to uint8_t. Teams count from
// 1, and number 0 stands for a player without one.
Player P(uint16_t id, int team, int number, const QString& name) {
    return {id, static_cast<uint8_t>(team), static_cast<uint8_t>(number), name};
}

// The history's next step is told by this text, so the tests compare it before and after an action
// to see whether a step was added.
QString UndoText(const Window& w) {
    return w.get<QAction>("actUndo")->iconText();
}

// Their order gives the team numbers used in the expected players: Альфа is 1, Бета 2, Гамма 3,
// Дельта 4.
const QStringList kTeams = {"Альфа", "Бета", "Гамма", "Дельта"};

// Альфа: 7 Иванов, Петров; Бета: 10 Иванов — typed in the squads dialog.
void TypeSquads(Window& w) {
    // Ids follow the order of adding: Иванов of Альфа gets 1, Петров 2, Иванов of Бета 3. Later
    // tests name players by these ids, so a change of order here changes their expected values. A
    // failed check returns from this helper only, and the calling test runs on.
    QCOMPARE(RunSquads(w,
                       [](QDialog* dialog) {
                           AddPlayer(dialog, 7, QStringLiteral("Иванов"));
                           AddPlayer(dialog, 0, QStringLiteral("Петров"));
                           ChooseTeam(dialog, 1);
                           AddPlayer(dialog, 10, QStringLiteral("Иванов"));
                       }),
             1);
}

}  // namespace

// A window is built anew in each test, so squads, bans and history do not pass from one slot to
// the next; the folder is shared, which is why the CSV files have names of their own.
class SquadsDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        // Windows come and go with the tests; by default Qt would ask the application to quit when
        // the last one closes.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir_.isValid());
    }

    void theCommandsStandBesideTheirKin() {
        Window w;
        const QList<QAction*> edit = w.get<QMenu>("MenuEdit")->actions();
        const qsizetype deduction = edit.indexOf(w.get<QAction>("actDeduction"));
        // indexOf gives -1 for an action that is not in the menu, and the two places after it are
        // read below, so both bounds are checked first.
        QVERIFY(deduction >= 0 && deduction + 2 < edit.size());
        QCOMPARE(edit[deduction + 1], w.get<QAction>("actSquads"));
        QCOMPARE(edit[deduction + 2], w.get<QAction>("actBan"));
        QCOMPARE(edit[deduction + 1]->text(), QStringLiteral("Составы команд…"));
        QCOMPARE(edit[deduction + 2]->text(), QStringLiteral("Дисквалификация…"));
        const QList<QAction*> file = w.get<QMenu>("N1")->actions();
        const qsizetype fixtures = file.indexOf(w.get<QAction>("actImportFixturesCsv"));
        QVERIFY(fixtures >= 0 && fixtures + 1 < file.size());
        QCOMPARE(file[fixtures + 1], w.get<QAction>("actImportSquads"));
        QCOMPARE(file[fixtures + 1]->text(), QStringLiteral("Импорт составов из CSV…"));
        QCOMPARE(w.get<QAction>("actExportSquads")->text(), QStringLiteral("Составы в CSV…"));
    }

    void theCommandsWaitForALeague() {
        Window w;
        // A league created but not yet built with its teams is not enough: the two dialogs stay
        // shut with the same message, and the import answers with another.
        w.createLeague(QStringLiteral("Лига"), 4);
        w.platform.clear();
        QCOMPARE(RunSquads(w, {}), 0);
        QCOMPARE(RunBans(w, {}), 0);
        w.trigger("actImportSquads");
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{texts::kNoLeague, texts::kNoLeague, texts::kCreateTable}));
        // The import is refused before it asks for a file.
        QVERIFY(w.platform.dialogs.isEmpty());
        // The export is tried in a window where no league was created.
        Window none;
        none.trigger("actExportSquads");
        QCOMPARE(none.platform.takeMessages(), QStringList{texts::kNoLeague});
    }

    // Each player added, changed or removed is a step of its own, undone and
    // redone one by one; what the dialog refuses it says under the fields.
    void squadsAreTypedEachChangeOneUndoStep() {
        Window w;
        w.buildLeague(kTeams);
        w.addResult(1, 2, "1", "1", "0");
        // The step on top before any player is typed; five undos must lead back to exactly this
        // text.
        const QString result = UndoText(w);
        QCOMPARE(
            RunSquads(w,
                      [](QDialog* dialog) {
                          // A check that fails in here leaves the lambda only: RunDialog still
                          // presses Ok and the test goes on, though it is marked as failed.
                          QCOMPARE(Field<QComboBox>(dialog, "squadTeam")->count(), 4);
                          AddPlayer(dialog, 7, QStringLiteral("Иванов"));
                          AddPlayer(dialog, 0, QStringLiteral("Петров"));
                          // The fields are emptied for the next player.
                          QCOMPARE(Field<QLineEdit>(dialog, "squadName")->text(), QString());
                          // Names are compared without regard to case or outer spaces, so " иванов
                          // " is the Иванов already in Альфа, even with another number. The same
                          // name in Бета is accepted further down.
                          AddPlayer(dialog, 9, QStringLiteral(" иванов "));
                          QCOMPARE(
                              Note(dialog, "squadNote"),
                              QStringLiteral("Игрок «Иванов» уже есть в составе команды «Альфа»"));
                          AddPlayer(dialog, 9, QStringLiteral("Сидоров, И."));
                          QCOMPARE(Note(dialog, "squadNote"),
                                   QStringLiteral("Имя игрока не должно содержать запятых"));
                          QCOMPARE(Listed(dialog), (QStringList{"7|Иванов", "|Петров"}));
                          ChooseTeam(dialog, 1);
                          // Changing the team clears the refusal, which belonged to the squad left
                          // behind.
                          QCOMPARE(Note(dialog, "squadNote"), QString());
                          QCOMPARE(Listed(dialog), QStringList());
                          AddPlayer(dialog, 10, QStringLiteral("Иванов"));
                          ChooseTeam(dialog, 0);
                          // A player chosen shows in the fields; «Изменить» gives them to him.
                          auto* list = Field<QTableWidget>(dialog, "squadPlayers");
                          // Coming back to Альфа leaves no row chosen, so there is nobody to
                          // change yet.
                          QVERIFY(!Field<QPushButton>(dialog, "squadChange")->isEnabled());
                          list->selectRow(0);
                          QCOMPARE(Field<QSpinBox>(dialog, "squadNumber")->value(), 7);
                          QCOMPARE(Field<QLineEdit>(dialog, "squadName")->text(),
                                   QStringLiteral("Иванов"));
                          Field<QSpinBox>(dialog, "squadNumber")->setValue(8);
                          Field<QLineEdit>(dialog, "squadName")
                              ->setText(QStringLiteral("Иванов-Сидоров"));
                          Press(dialog, "squadChange");
                          QCOMPARE(Listed(dialog), (QStringList{"8|Иванов-Сидоров", "|Петров"}));
                          // Unchanged, it is no step.
                          Press(dialog, "squadChange");
                          list->selectRow(1);
                          Press(dialog, "squadRemove");
                          QCOMPARE(Listed(dialog), QStringList{"8|Иванов-Сидоров"});
                      }),
            1);
        const Players& people = w.form.league().People;
        // Петров had id 2 and is gone; Иванов of Бета keeps 3, so a removal neither renumbers the
        // others nor closes the gap.
        QCOMPARE(people.squad,
                 (std::vector<Player>{P(1, 1, 8, "Иванов-Сидоров"), P(3, 2, 10, "Иванов")}));
        QVERIFY(w.form.HasUnsavedWork());

        // Newest first. Three players added, one changed and one removed make five steps; the two
        // refused names and the change that altered nothing add none. A change is named by the
        // player as he was before it, 7 Иванов, not by the new name.
        const QStringList steps = {
            "Отменить: удаление игрока Петров (Альфа)",
            "Отменить: изменение игрока 7 Иванов (Альфа)",
            "Отменить: игрок 10 Иванов (Бета)",
            "Отменить: игрок Петров (Альфа)",
            "Отменить: игрок 7 Иванов (Альфа)",
        };
        for (const QString& step : steps) {
            QCOMPARE(UndoText(w), step);
            w.trigger("actUndo");
        }
        QCOMPARE(UndoText(w), result);
        QVERIFY(NoPlayers(w.form.league().People));
        // The undos stop short of the result entered first, which still stands in its slot.
        QCOMPARE(UsedSlots(w.form.league().Results), 1);
        for (int i = 0; i < 5; ++i) w.trigger("actRedo");
        QCOMPARE(w.form.league().People.squad, people.squad);
    }

    void aCancelledDialogChangesNothing() {
        Window w;
        w.buildLeague(kTeams);
        const QString before = UndoText(w);
        // The player is added to the dialog's list and then Отмена is pressed, so this proves that
        // the dialog works on squads of its own until Ok.
        QCOMPARE(
            RunSquads(
                w, [](QDialog* dialog) { AddPlayer(dialog, 7, QStringLiteral("Иванов")); }, false),
            1);
        QVERIFY(w.form.league().People.squad.empty());
        QCOMPARE(UndoText(w), before);
    }

    // A squad is typed in one go: Enter adds the player typed. A character
    // the files' code page lacks does not go into the name.
    void enterAddsThePlayerTyped() {
        Window w;
        w.buildLeague(kTeams);
        QCOMPARE(RunSquads(w,
                           [](QDialog* dialog) {
                               auto* name = Field<QLineEdit>(dialog, "squadName");
                               // The name field has the focus on opening, so typing can start
                               // without a click.
                               QCOMPARE(dialog->focusWidget(), name);
                               // Ø is not in the code page: that key is refused and the five
                               // letters after it are kept. The text must come through TypeKeys,
                               // as setText would put the Ø in.
                               TypeKeys(name, QStringLiteral("Øдегор"));
                               QCOMPARE(name->text(), QStringLiteral("дегор"));
                               QTest::keyClick(name, Qt::Key_Return);
                               // Enter must add the player without pressing the dialog's Ok as
                               // well. Return and the keypad's Enter are different keys in Qt, so
                               // one player is added with each.
                               QVERIFY(dialog->isVisible());
                               TypeKeys(name, QStringLiteral("Ким"));
                               QTest::keyClick(name, Qt::Key_Enter);
                               QCOMPARE(Listed(dialog), (QStringList{"|дегор", "|Ким"}));
                           }),
                 1);
        QCOMPARE(w.form.league().People.squad.size(), size_t{2});
    }

    // His events name him by his id: a rename keeps them, and with them he
    // stays in the squad.
    void aPlayerWithEventsKeepsThemAndIsNotRemoved() {
        Window w;
        w.buildLeague(kTeams);
        w.addResult(1, 2, "1", "1", "0");
        TypeSquads(w);
        const std::vector<MatchEvent> events = {{1, 1, EventKind::Goal, 12},
                                                {1, 1, EventKind::Yellow, 30}};
        // The events are put straight into the league, past the window and the history. They
        // belong to Иванов of Альфа, id 1 from TypeSquads, and there are two of them, the count
        // the refusal must give.
        w.form.league().People.events = events;
        QCOMPARE(RunSquads(w,
                           [](QDialog* dialog) {
                               Field<QTableWidget>(dialog, "squadPlayers")->selectRow(0);
                               Press(dialog, "squadRemove");
                               QCOMPARE(Note(dialog, "squadNote"),
                                        QStringLiteral("У игрока 2 события: сначала удалите их "
                                                       "из протоколов"));
                               // Only the name is typed here: choosing the row has already filled
                               // in the number, so he stays number 7 after the change.
                               Field<QLineEdit>(dialog, "squadName")
                                   ->setText(QStringLiteral("Иванов-Сидоров"));
                               Press(dialog, "squadChange");
                           }),
                 1);
        // Same id, new name: this is why the events compared next still point at him.
        QCOMPARE(w.form.league().People.squad[0], P(1, 1, 7, "Иванов-Сидоров"));
        QCOMPARE(w.form.league().People.events, events);
    }

    // A ban is set for a player chosen by his team; each ban added or removed
    // is a step of its own.
    void bansAreSetAndRemovedEachOneUndoStep() {
        Window w;
        w.buildLeague(kTeams);
        // No player yet: nothing to ban.
        QCOMPARE(RunBans(w, {}), 0);
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("В составах команд нет игроков: сначала внесите их "
                                            "в «Правка» → «Составы команд…»")});
        TypeSquads(w);
        // The mark the undos below must come back to once the three ban steps are taken off.
        const QString squads = UndoText(w);
        QCOMPARE(
            RunBans(w,
                    [](QDialog* dialog) {
                        auto* team = Field<QComboBox>(dialog, "banTeam");
                        auto* player = Field<QComboBox>(dialog, "banPlayer");
                        // No team is chosen at first, so there are no players to pick from. The
                        // first entry of this box is not a team: Альфа is index 1 and Бета 2, one
                        // more than in the squads dialog.
                        QCOMPARE(player->count(), 0);
                        Press(dialog, "banAdd");
                        QCOMPARE(Note(dialog, "banNote"), QStringLiteral("Выберите игрока"));
                        team->setCurrentIndex(1);
                        QCOMPARE(player->itemText(0), QStringLiteral("7 Иванов"));
                        QCOMPARE(player->itemText(1), QStringLiteral("Петров"));
                        player->setCurrentIndex(1);
                        Field<QSpinBox>(dialog, "banMatches")->setValue(2);
                        Field<QDateEdit>(dialog, "banDate")->setDate(QDate(2026, 3, 12));
                        // Refused for want of a reason, but the fields keep their values: the next
                        // press uses the same player, the 2 matches and the date.
                        Press(dialog, "banAdd");
                        QCOMPARE(Note(dialog, "banNote"),
                                 QStringLiteral("Укажите причину дисквалификации"));
                        Field<QLineEdit>(dialog, "banReason")->setText(QStringLiteral("грубость"));
                        Press(dialog, "banAdd");
                        QCOMPARE(Note(dialog, "banNote"), QString());
                        // Choosing Бета also picks its first player, 10 Иванов, so none is set
                        // here. The date is not set again either and must still be 12.03.2026 in
                        // the second ban.
                        team->setCurrentIndex(2);
                        Field<QSpinBox>(dialog, "banMatches")->setValue(1);
                        Field<QLineEdit>(dialog, "banReason")->setText(QStringLiteral("неявка"));
                        Press(dialog, "banAdd");
                        auto* list = Field<QListWidget>(dialog, "banList");
                        QCOMPARE(list->count(), 2);
                        // The word for matches follows the count: 2 матча here, 1 матч in the next
                        // row.
                        QCOMPARE(list->item(0)->text(),
                                 QStringLiteral("Петров (Альфа): 2 матча после 12.03.2026 — "
                                                "грубость"));
                        QCOMPARE(list->item(1)->text(),
                                 QStringLiteral("10 Иванов (Бета): 1 матч после 12.03.2026 — "
                                                "неявка"));
                        // Row 0 is the ban of Петров; what remains is the one of Иванов of Бета.
                        list->setCurrentRow(0);
                        Press(dialog, "banRemove");
                        QCOMPARE(list->count(), 1);
                    }),
            1);
        // A ban keeps its date as a number, taken here at midnight because the dialog asks for a
        // day without a time.
        const double day = ToDateValue(QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
        // Player id 3 is 10 Иванов of Бета, banned for 1 match.
        QCOMPARE(w.form.league().People.bans, (std::vector<Ban>{{3, 1, day, "неявка"}}));
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: снятие дисквалификации Петров (Альфа)"));
        // Three steps were made, two bans and one removal, and they come off in reverse: first
        // both bans are back, then only that of Петров, then none.
        w.trigger("actUndo");
        QCOMPARE(w.form.league().People.bans.size(), size_t{2});
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: дисквалификация 10 Иванов (Бета)"));
        w.trigger("actUndo");
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: дисквалификация Петров (Альфа)"));
        w.trigger("actUndo");
        QCOMPARE(UndoText(w), squads);
        QVERIFY(w.form.league().People.bans.empty());
        // Undoing the bans must not reach into the squads typed before them.
        QCOMPARE(w.form.league().People.squad.size(), size_t{3});

        // A player with a ban stays in the squad until it is removed.
        w.trigger("actRedo");
        QCOMPARE(RunSquads(w,
                           [](QDialog* dialog) {
                               // The single redo above restored the first ban only, that of
                               // Петров, who is row 1 of Альфа; hence the count of 1 in the
                               // refusal.
                               Field<QTableWidget>(dialog, "squadPlayers")->selectRow(1);
                               Press(dialog, "squadRemove");
                               QCOMPARE(Note(dialog, "squadNote"),
                                        QStringLiteral("У игрока 1 дисквалификация: сначала "
                                                       "удалите их в «Правка» → "
                                                       "«Дисквалификация…»"));
                           }),
                 1);
        QCOMPARE(w.form.league().People.squad.size(), size_t{3});
    }

    // The whole file is one step; a faulty one changes nothing and names its
    // lines; rows of players the squads hold are asked about.
    void squadsAreImportedFromCsvInOneStep() {
        Window w;
        w.buildLeague(kTeams);
        TypeSquads(w);
        const QString before = UndoText(w);
        // A copy, not a reference, so it still holds the old squads after the imports below.
        const Players held = w.form.league().People;

        const QString bad = Path(QStringLiteral("bad.csv"));
        QVERIFY(WriteBytes(bad, QStringLiteral("Команда;Игрок;Номер\nальфа;Сидоров;5\n"
                                               "Альфаа;Орлов;\nБета;Кузнецов;100\n")
                                    .toUtf8()));
        w.platform.fileNames.enqueue(bad);
        w.trigger("actImportSquads");
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{
                     QStringLiteral("Составы не импортированы. Ошибки в файле:\r"
                                    "Строка 3: неизвестная команда «Альфаа» (возможно, «Альфа»)\r"
                                    "Строка 4: номер не число от 1 до 99: «100»")});
        QCOMPARE(w.form.league().People, held);
        QCOMPARE(UndoText(w), before);

        const QString good = Path(QStringLiteral("good.csv"));
        // Unlike the first file, which is UTF-8 with Russian headings, this one is in the code
        // page with English headings and CRLF line ends; both kinds must be read. «альфа» and «
        // ГАММА » must find their teams despite case and spaces.
        QVERIFY(
            WriteBytes(good, ToCodePage(QStringLiteral("Team;Player;Number\r\nальфа;Сидоров;5\r\n"
                                                       "Альфа;Иванов;7\r\n ГАММА ;Орлов;\r\n"))));
        w.platform.fileNames.enqueue(good);
        w.platform.answers.enqueue(false);
        w.trigger("actImportSquads");
        // Of the three rows Иванов is already in Альфа, which leaves 2 to import.
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral(
                     "1 игрок из файла уже есть в составах. Импортировать остальных 2?")});
        QCOMPARE(w.form.league().People, held);

        // The name is queued again because the refused import used up the first one.
        w.platform.fileNames.enqueue(good);
        w.platform.answers.enqueue(true);
        w.trigger("actImportSquads");
        QCOMPARE(w.platform.messages.size(), 2);
        // Message 0 is the question about the player already held; message 1 reports the outcome.
        QCOMPARE(w.platform.messages[1].text, QStringLiteral("Импортировано игроков: 2"));
        QVERIFY(w.platform.messages[1].information);
        const std::vector<Player>& squad = w.form.league().People.squad;
        QCOMPARE(squad.size(), size_t{5});
        // New ids go on after the highest, 3, so the two get 4 and 5 in file order. An empty
        // number in the file becomes 0, and Гамма is team 3.
        QCOMPARE(squad[3], P(4, 1, 5, "Сидоров"));
        QCOMPARE(squad[4], P(5, 3, 0, "Орлов"));
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: импорт составов из CSV"));
        // One undo takes out both players, since the file came in as a single step.
        w.trigger("actUndo");
        QCOMPARE(w.form.league().People, held);
    }

    // The export writes what the core writes, under a name made from the
    // league's, and reads back into the same squads.
    void squadsAreExportedAsTheCoreWritesThem() {
        Window w;
        w.buildLeague(kTeams);
        TypeSquads(w);
        // The name is given without an extension, and the file is looked for with .csv added.
        const QString path = Path(QStringLiteral("squads"));
        w.platform.fileNames.enqueue(path);
        w.trigger("actExportSquads");
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.dialogs.size(), 1);
        QCOMPARE(w.platform.dialogs[0].filters, QStringList{"Таблица CSV(*.csv)"});
        // Only the end of the suggested name is checked; the part before it depends on the league
        // and the folder.
        QVERIFY2(w.platform.dialogs[0].suggested.endsWith(QStringLiteral("составы.csv")),
                 qPrintable(w.platform.dialogs[0].suggested));
        const QByteArray written = ReadBytes(path + QStringLiteral(".csv"));
        QCOMPARE(written, CsvBytes(SquadsCsvLines(w.form.league())));
        // The bytes are spelled out as well, so a fault in SquadsCsvLines or CsvBytes shows even
        // though the check above uses the same functions. The file starts with the UTF-8 byte
        // order mark, ends its lines with CRLF and leaves the number of Петров empty after the
        // semicolon.
        QCOMPARE(written, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Команда;Игрок;Номер\r\n"
                                                                      "Альфа;Иванов;7\r\n"
                                                                      "Альфа;Петров;\r\n"
                                                                      "Бета;Иванов;10\r\n")
                                                           .toUtf8());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
TABLOVED_GUI_TEST_MAIN(SquadsDialogs)
#include "tst_squadsdialogs.moc"
