// SPDX-License-Identifier: GPL-3.0-or-later
// «Правка» → «Протокол матча…»: a result's goals and cards entered per side,
// one by one or as a quick line, its players found in the squad or added,
// the goals counted against the score while the dialog is open, and what it
// changes one step of the history; and the sheet offered after «Ввести».

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "league/MatchSheet.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/MatchSheetDialog.h"

using namespace tabloved;

namespace {

template <typename T>
T* Field(QDialog* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

QStringList Items(QDialog* dialog, const char* list) {
    QStringList items;
    auto* widget = Field<QListWidget>(dialog, list);
    for (int row = 0; row < widget->count(); ++row) items.append(widget->item(row)->text());
    return items;
}

// Types a side's quick line and presses Enter in it.
void TypeLine(QDialog* dialog, const char* line, const QString& text) {
    auto* edit = Field<QLineEdit>(dialog, line);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the match sheet when it opens: `fill` works in it, then «Применить»
// or «Отмена». Returns how many sheets were seen (the dialog's own refusal
// leaves it open: it is then cancelled).
int RunSheet(Window& w, const std::function<void(QDialog*)>& fill, bool accept,
             const std::function<void()>& open) {
    int seen = 0;
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<MatchSheetDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++seen;
        if (fill) fill(dialog);
        auto* box = Field<QDialogButtonBox>(dialog, "sheetButtons");
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();
    });
    open();
    QCoreApplication::processEvents();
    return seen;
}

int RunSheetCommand(Window& w, const std::function<void(QDialog*)>& fill, bool accept = true) {
    return RunSheet(w, fill, accept, [&] { w.trigger("actMatchSheet"); });
}

Player P(int id, int team, const char* name) {
    return Player{static_cast<uint16_t>(id), static_cast<uint8_t>(team), 0,
                  QString::fromUtf8(name)};
}

MatchEvent Ev(int player, EventKind kind, int minute = 0) {
    return MatchEvent{1, static_cast<uint16_t>(player), kind, static_cast<uint8_t>(minute)};
}

// Альфа 2:1 Бета in slot 1, chosen in the result selector; a squad each
// (put in before the result, so that the result's step holds them).
void TwoTeamsAndAResult(Window& w, const std::vector<MatchEvent>& events = {}) {
    w.buildLeague({"Альфа", "Бета", "Гамма"});
    w.form.league().People.squad = {P(1, 1, "Иванов"), P(2, 1, "Петров"), P(3, 2, "Сидоров"),
                                    P(4, 2, "Кузнецов"), P(5, 3, "Орлов")};
    w.form.league().People.events = events;
    w.addResult(1, 2, "1", "2", "1");
    w.choose("box_match", 1);
}

QString UndoText(const Window& w) {
    return w.get<QAction>("actUndo")->iconText();
}

}  // namespace

class TestMatchSheetDialog : public QObject {
    Q_OBJECT

private slots:
    // The quick lines fill the lists: the squad's names at once, a name
    // like a player's offers him first, a new name asks to add the player;
    // Применить keeps it all as one step, which undo takes back whole.
    void quickLinesFillTheSheetAndItIsOneStep() {
        Window w;
        TwoTeamsAndAResult(w);
        const Players before = w.form.league().People;
        // «Петрова» is offered as Петров (Да); «Новиков» and «Жуков» are added with one question
        // (Да).
        w.platform.answers << true << true;
        QString note;
        QStringList home, away;
        const int seen = RunSheetCommand(w, [&](QDialog* dialog) {
            QCOMPARE(Field<QLabel>(dialog, "sheetMatch")->text(),
                     QStringLiteral("Альфа - Бета 2 - 1"));
            TypeLine(dialog, "sheetHomeLine",
                     QStringLiteral("12 Иванов, 67 Петрова (пен.), ЖК 30 Петров"));
            TypeLine(dialog, "sheetAwayLine",
                     QStringLiteral("80 Новиков, ЖК 40 Кузнецов, 2ЖК 88 Кузнецов, 90 Жуков"));
            // Enter in a quick line fills its list and leaves the sheet open.
            QVERIFY(dialog->isVisible());
            home = Items(dialog, "sheetHomeEvents");
            away = Items(dialog, "sheetAwayEvents");
            note = Field<QLabel>(dialog, "sheetGoalsNote")->text();
            // The line shows the list as it reads now.
            QCOMPARE(Field<QLineEdit>(dialog, "sheetHomeLine")->text(),
                     QStringLiteral("12 Иванов, 67 Петров (пен.), ЖК 30 Петров"));
        });
        QCOMPARE(seen, 1);
        QCOMPARE(
            w.platform.takeMessages(),
            (QStringList{QStringLiteral("В составе «Альфа» нет игрока «Петрова». Это «Петров»?"),
                         QStringLiteral("Добавить в состав «Бета» игроков «Новиков», «Жуков»?")}));
        QCOMPARE(home, (QStringList{"12' гол: Иванов", "67' пенальти: Петров",
                                    "30' жёлтая карточка: Петров"}));
        QCOMPARE(away, (QStringList{"80' гол: Новиков", "40' жёлтая карточка: Кузнецов",
                                    "88' вторая жёлтая карточка: Кузнецов",
                                    "88' красная карточка: Кузнецов", "90' гол: Жуков"}));
        QCOMPARE(note, QStringLiteral("Голы гостей: 2 из 1"));

        const Players& people = w.form.league().People;
        QCOMPARE(people.squad.size(), size_t(7));
        QCOMPARE(people.squad[5], P(6, 2, "Новиков"));
        QCOMPARE(people.squad[6], P(7, 2, "Жуков"));
        QCOMPARE(people.events, (std::vector<MatchEvent>{
                                    Ev(1, EventKind::Goal, 12), Ev(2, EventKind::Penalty, 67),
                                    Ev(2, EventKind::Yellow, 30), Ev(6, EventKind::Goal, 80),
                                    Ev(4, EventKind::Yellow, 40), Ev(4, EventKind::Yellow, 88),
                                    Ev(4, EventKind::Red, 88), Ev(7, EventKind::Goal, 90)}));
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: протокол матча"));
        const Players after = people;
        w.trigger("actUndo");
        QCOMPARE(w.form.league().People, before);
        QCOMPARE(UndoText(w), QStringLiteral("Отменить: результат Альфа - Бета 2 - 1"));
        w.trigger("actRedo");
        QCOMPARE(w.form.league().People, after);
        QVERIFY(w.platform.unscripted.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
    }

    // Goals that do not add up to the score are said while the sheet is
    // open, and the sheet is kept as entered.
    void saysGoalsThatDoNotAddUpAndKeepsTheSheet() {
        Window w;
        TwoTeamsAndAResult(w);
        QStringList notes;
        RunSheetCommand(w, [&](QDialog* dialog) {
            auto* note = Field<QLabel>(dialog, "sheetGoalsNote");
            notes.append(note->text());
            TypeLine(dialog, "sheetHomeLine", QStringLiteral("12 Иванов"));
            notes.append(note->text());
            // An own goal of a visitor counts for the home side.
            TypeLine(dialog, "sheetAwayLine", QStringLiteral("50 Сидоров (авт.)"));
            notes.append(note->text());
            TypeLine(dialog, "sheetAwayLine", QStringLiteral("50 Сидоров (авт.), Кузнецов"));
            notes.append(note->text());
            TypeLine(dialog, "sheetHomeLine", QString());
            notes.append(note->text());
        });
        QCOMPARE(notes, (QStringList{QStringLiteral("Голы хозяев: 0 из 2\nГолы гостей: 0 из 1"),
                                     QStringLiteral("Голы хозяев: 1 из 2\nГолы гостей: 0 из 1"),
                                     QStringLiteral("Голы гостей: 0 из 1"), QString(),
                                     QStringLiteral("Голы хозяев: 1 из 2")}));
        QCOMPARE(w.form.league().People.events,
                 (std::vector<MatchEvent>{Ev(3, EventKind::OwnGoal, 50), Ev(4, EventKind::Goal)}));
        QVERIFY(w.platform.takeMessages().isEmpty());
    }

    // An event added, changed and removed in a side's list with its fields.
    void addsChangesAndRemovesAnEvent() {
        Window w;
        TwoTeamsAndAResult(w);
        QStringList seen;
        RunSheetCommand(w, [&](QDialog* dialog) {
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(3);  // жёлтая карточка
            Field<QLineEdit>(dialog, "sheetHomeMinute")->setText("25");
            auto* player = Field<QComboBox>(dialog, "sheetHomePlayer");
            QCOMPARE(Items(dialog, "sheetHomeEvents"), QStringList());
            QCOMPARE(player->count(), 2);  // the side's own squad, by name
            QCOMPARE(player->itemText(0), QStringLiteral("Иванов"));
            player->setCurrentIndex(1);
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(0);
            Field<QLineEdit>(dialog, "sheetHomeMinute")->clear();
            player->setCurrentIndex(0);
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(4);  // красная карточка
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            seen = Items(dialog, "sheetHomeEvents");
            // The goal becomes a penalty in the 90th minute.
            Field<QListWidget>(dialog, "sheetHomeEvents")->setCurrentRow(1);
            QCOMPARE(player->currentText(), QStringLiteral("Иванов"));
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(1);
            Field<QLineEdit>(dialog, "sheetHomeMinute")->setText("90");
            Field<QPushButton>(dialog, "sheetHomeChange")->click();
            Field<QListWidget>(dialog, "sheetHomeEvents")->setCurrentRow(2);
            Field<QPushButton>(dialog, "sheetHomeRemove")->click();
            seen += Items(dialog, "sheetHomeEvents");
            // A minute outside the match is refused and adds nothing.
            Field<QLineEdit>(dialog, "sheetHomeMinute")->setText("131");
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            seen += Items(dialog, "sheetHomeEvents");
            // Enter in the player's field adds the event and leaves the sheet open.
            Field<QLineEdit>(dialog, "sheetHomeMinute")->setText("5");
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(0);
            player->setEditText(QStringLiteral("Петров"));
            QTest::keyClick(player, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            seen += Items(dialog, "sheetHomeEvents").mid(2);
        });
        QCOMPARE(seen, (QStringList{"25' жёлтая карточка: Петров", "гол: Иванов",
                                    "красная карточка: Иванов", "25' жёлтая карточка: Петров",
                                    "90' пенальти: Иванов", "25' жёлтая карточка: Петров",
                                    "90' пенальти: Иванов", "5' гол: Петров"}));
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Минута матча от 1 до 130; пусто, если неизвестна.")});
        QCOMPARE(
            w.form.league().People.events,
            (std::vector<MatchEvent>{Ev(2, EventKind::Yellow, 25), Ev(1, EventKind::Penalty, 90),
                                     Ev(2, EventKind::Goal, 5)}));
    }

    // A second yellow card added with the fields brings the red that follows
    // it, in its minute, and the line shows both; a player already sent off
    // gets no second red.
    void aSecondYellowAddedBringsItsRed() {
        Window w;
        TwoTeamsAndAResult(w);
        QStringList seen;
        QString line;
        RunSheetCommand(w, [&](QDialog* dialog) {
            auto* kind = Field<QComboBox>(dialog, "sheetAwayKind");
            auto* minute = Field<QLineEdit>(dialog, "sheetAwayMinute");
            auto* player = Field<QComboBox>(dialog, "sheetAwayPlayer");
            auto* add = Field<QPushButton>(dialog, "sheetAwayAdd");
            const auto addCard = [&](int index, const char* at, const char* name) {
                kind->setCurrentIndex(index);
                minute->setText(QString::fromLatin1(at));
                player->setCurrentIndex(player->findText(QString::fromUtf8(name)));
                add->click();
            };
            addCard(3, "30", "Кузнецов");
            addCard(3, "70", "Кузнецов");
            addCard(4, "20", "Сидоров");
            addCard(3, "40", "Сидоров");
            addCard(3, "80", "Сидоров");
            seen = Items(dialog, "sheetAwayEvents");
            line = Field<QLineEdit>(dialog, "sheetAwayLine")->text();
        });
        QCOMPARE(seen, (QStringList{
                           "30' жёлтая карточка: Кузнецов", "70' вторая жёлтая карточка: Кузнецов",
                           "70' красная карточка: Кузнецов", "20' красная карточка: Сидоров",
                           "40' жёлтая карточка: Сидоров", "80' вторая жёлтая карточка: Сидоров"}));
        QCOMPARE(line, QStringLiteral("ЖК 30 Кузнецов, 2ЖК 70 Кузнецов, КК 70 Кузнецов, КК 20 "
                                      "Сидоров, ЖК 40 Сидоров, 2ЖК 80 Сидоров"));
        QCOMPARE(
            w.form.league().People.events,
            (std::vector<MatchEvent>{Ev(4, EventKind::Yellow, 30), Ev(4, EventKind::Yellow, 70),
                                     Ev(4, EventKind::Red, 70), Ev(3, EventKind::Red, 20),
                                     Ev(3, EventKind::Yellow, 40), Ev(3, EventKind::Yellow, 80)}));
        QVERIFY(w.platform.takeMessages().isEmpty());
    }

    // Under «Честная игра» the cards rank the table: a sheet's cards re-rank
    // it at once, as undo and redo and opening the file would.
    void theCardsOfASheetRankTheTableUnderFairPlay() {
        Window w;
        w.buildLeague({"Альфа", "Бета", "Гамма"});
        w.form.league().Rules.criteria = {RankCriterion::FairPlay};
        w.form.league().People.squad = {P(1, 1, "Иванов"), P(2, 2, "Сидоров")};
        w.addResult(1, 2, "1", "1", "1");
        w.choose("box_match", 1);
        QCOMPARE(w.cell(1, 1), QStringLiteral("Альфа"));
        RunSheetCommand(w, [&](QDialog* dialog) {
            Field<QLineEdit>(dialog, "sheetHomeLine")
                ->setText(QStringLiteral("10 Иванов, ЖК 30 Иванов"));
        });
        QCOMPARE(w.form.league().People.events.size(), size_t{2});
        QCOMPARE(w.cell(1, 1), QStringLiteral("Бета"));
        QCOMPARE(w.cell(2, 1), QStringLiteral("Альфа"));
        w.trigger("actUndo");
        QCOMPARE(w.cell(1, 1), QStringLiteral("Альфа"));
        w.trigger("actRedo");
        QCOMPARE(w.cell(1, 1), QStringLiteral("Бета"));
    }

    // A player of the squad whose name the quick line could not read (a
    // namesake told apart by a digit, as the squads allow) is still chosen
    // in the player's field and booked; a new name is checked as before.
    void aSquadPlayerNamedWithADigitIsChosenInTheField() {
        Window w;
        TwoTeamsAndAResult(w);
        w.form.league().People.squad.push_back(P(6, 1, "Иванов 2"));
        QStringList seen;
        RunSheetCommand(w, [&](QDialog* dialog) {
            auto* player = Field<QComboBox>(dialog, "sheetHomePlayer");
            Field<QComboBox>(dialog, "sheetHomeKind")->setCurrentIndex(0);
            Field<QLineEdit>(dialog, "sheetHomeMinute")->setText("12");
            player->setCurrentIndex(player->findText(QStringLiteral("Иванов 2")));
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            player->setEditText(QStringLiteral("Смирнов 3"));
            Field<QPushButton>(dialog, "sheetHomeAdd")->click();
            seen = Items(dialog, "sheetHomeEvents");
        });
        QCOMPARE(seen, QStringList{"12' гол: Иванов 2"});
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral(
                     "Игрок «Смирнов 3»: цифры в имени игрока (минута пишется перед именем).")});
        QCOMPARE(w.form.league().People.events,
                 (std::vector<MatchEvent>{Ev(6, EventKind::Goal, 12)}));
    }

    // A line it cannot read is said with its piece, and so is a name
    // declined; the list stays as it was, and Отмена changes nothing.
    void refusesALineItCannotReadAndCancelKeepsNothing() {
        Window w;
        TwoTeamsAndAResult(w, {Ev(1, EventKind::Goal, 5)});
        const League before = w.form.league();
        const QString undo = UndoText(w);
        QStringList seen;
        w.platform.answers << false;  // «Добавить игрока «Смирнов»…?» Нет
        RunSheetCommand(
            w,
            [&](QDialog* dialog) {
                TypeLine(dialog, "sheetHomeLine", QStringLiteral("12 Иванов, 67"));
                seen = Items(dialog, "sheetHomeEvents");
                TypeLine(dialog, "sheetHomeLine", QStringLiteral("12 Смирнов"));
                seen += Items(dialog, "sheetHomeEvents");
                TypeLine(dialog, "sheetHomeLine", QStringLiteral("12 Иванов, 14 Петров"));
            },
            false);
        QCOMPARE(seen, (QStringList{"5' гол: Иванов", "5' гол: Иванов"}));
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{QStringLiteral("Не понятна запись «67»: нет имени игрока."),
                              QStringLiteral("Добавить игрока «Смирнов» в состав «Альфа»?")}));
        QCOMPARE(w.form.league().People, before.People);
        QCOMPARE(UndoText(w), undo);
        // A line typed and not put into the list is read on Применить; one it
        // cannot read keeps the dialog open.
        int sheets = RunSheetCommand(w, [&](QDialog* dialog) {
            Field<QLineEdit>(dialog, "sheetAwayLine")->setText(QStringLiteral("ЖК"));
        });
        QCOMPARE(sheets, 1);
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Не понятна запись «ЖК»: нет имени игрока.")});
        QCOMPARE(w.form.league().People, before.People);
        RunSheetCommand(w, [&](QDialog* dialog) {
            Field<QLineEdit>(dialog, "sheetAwayLine")->setText(QStringLiteral("77 Сидоров"));
        });
        QCOMPARE(w.form.league().People.events,
                 (std::vector<MatchEvent>{Ev(1, EventKind::Goal, 5), Ev(3, EventKind::Goal, 77)}));
    }

    // Without a result chosen the command says so and opens nothing.
    void asksForAResultFirst() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        QCOMPARE(RunSheetCommand(w, {}), 0);
        QCOMPARE(w.platform.takeMessages(),
                 QStringList{QStringLiteral("Выберите результат в списке «Выбирете матч»")});
    }

    // «После ввода открывать протокол» is off at first; on, the sheet of the
    // result just entered opens once after «Ввести», a step of its own; the
    // mark is kept in the settings.
    void offersTheSheetAfterEntryWhenAsked() {
        {
            Window w;
            w.buildLeague({"Альфа", "Бета"});
            auto* mark = w.get<QCheckBox>("sheetAfterEntry");
            QVERIFY(!mark->isChecked());
            const auto enter = [&] { w.addResult(1, 2, "1", "1", "0"); };
            QCOMPARE(RunSheet(w, {}, true, enter), 0);
            QVERIFY(NoPlayers(w.form.league().People));
            QCOMPARE(UndoText(w), QStringLiteral("Отменить: результат Альфа - Бета 1 - 0"));

            QTest::mouseClick(mark, Qt::LeftButton);
            QVERIFY(mark->isChecked());
            w.platform.answers << true;  // «Добавить игрока «Иванов»…?»
            const auto enterAgain = [&] { w.addResult(2, 1, "2", "0", "1"); };
            QString title;
            QCOMPARE(RunSheet(
                         w,
                         [&](QDialog* dialog) {
                             title = Field<QLabel>(dialog, "sheetMatch")->text();
                             TypeLine(dialog, "sheetAwayLine", QStringLiteral("Иванов"));
                         },
                         true, enterAgain),
                     1);
            QCOMPARE(title, QStringLiteral("Бета - Альфа 0 - 1"));
            QCOMPARE(w.form.league().People.events,
                     (std::vector<MatchEvent>{{2, 1, EventKind::Goal, 0}}));
            QCOMPARE(UndoText(w), QStringLiteral("Отменить: протокол матча"));
            w.trigger("actUndo");
            QCOMPARE(UndoText(w), QStringLiteral("Отменить: результат Бета - Альфа 0 - 1"));
        }
        // A new window reads the mark once its pages are turned.
        Window w;
        QVERIFY(!w.get<QCheckBox>("sheetAfterEntry")->isChecked());
        w.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QVERIFY(w.get<QCheckBox>("sheetAfterEntry")->isChecked());
        QTest::mouseClick(w.get<QCheckBox>("sheetAfterEntry"), Qt::LeftButton);
    }
};

TABLOVED_GUI_TEST_MAIN(TestMatchSheetDialog)
#include "tst_matchsheetdialog.moc"
