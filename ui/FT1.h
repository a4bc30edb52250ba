// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "files/FileGuard.h"
#include "files/OpenFiles.h"
#include "files/RecentFiles.h"
#include "league/League.h"
#include "league/Standings.h"
#include "league/WorkHistory.h"

namespace Ui {
class QImage;
class Form1;
}  // namespace Ui
class LeagueView;
class Platform;
struct PeopleStep;
class TForm2;
namespace tabloved {
class RecoveryKeeper;
struct LeftWork;
}  // namespace tabloved
class QGroupBox;
class QWidget;

// The main window: the standings grid, the filter, the tabbed input groups
// and the menu. It owns the league; handlers read their widgets, call the
// league and file routines, and write the results back into the lists and
// the grid through the view (LeagueView). Each handler's comment names its
// menu command or button; ConnectHandlers binds them, a table per menu.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    tabloved::League& league() { return league_; }
    const tabloved::League& league() const { return league_; }
    // True when the table or the calendar has changes not yet saved.
    bool HasUnsavedWork() const { return TableUnsaved() || CalendarUnsaved(); }
    bool TableUnsaved() const;
    bool CalendarUnsaved() const;
    // The grid's rows as text, header first (what the standings report copies).
    std::vector<tabloved::GridRow> gridRows() const;

    // Opens the files named on the command line, as the menu's open commands
    // would without their questions and dialogs: the table, then the calendar.
    // Either may be empty; errors show the commands' own messages.
    void OpenAtStart(const QString& table, const QString& calendar);
    // Offers the previous content of each file whose save in place was cut
    // short, then the unsaved work that windows no longer running left
    // behind, newest first, until one is taken; true when work was restored.
    bool OfferRecovery();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A modal question or dialog is about to block the window: the recovery
    // pair is written first, as its event loop may be the program's last.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a handler; a conversion or file error ends it and shows the error box.
    // Returns false when the handler ended with an error.
    bool Run(const std::function<void()>& handler);
    // A warning with one Yes button; a question with Yes and No (true on Yes).
    void Warn(const QString& text);
    bool Ask(const QString& text);
    // An information box with one OK button.
    void Inform(const QString& text);
    // True when there is no league to lose or the user agrees to drop it;
    // with unsaved work, when it is saved or the user lets it go.
    bool AskToDropTable();
    // True when the user agrees to drop the calendar in memory; with unsaved
    // changes of it, when they are saved or the user lets them go.
    bool AskToDropCalendar();
    // «Сохранить изменения в «<file>»?»: true once saved (Да) or let go
    // (Нет); false on Отмена or when the save did not happen. `table`: the
    // table's work as well as the calendar's.
    bool OfferToSave(bool table);
    // A row of a table of handlers: an object of the form and the handler its
    // signal runs. A handler's result (a save's outcome) is for the routines
    // that call it.
    template <typename Sender>
    struct Binding {
        Sender* sender;
        std::function<void(TForm1&)> handler;
    };
    // Connects the signal of each row's object to its handler, run through Run().
    template <typename Sender, typename... Args>
    void Bind(void (Sender::*signal)(Args...), std::initializer_list<Binding<Sender>> rows) {
        for (const Binding<Sender>& row : rows)
            connect(row.sender, signal, this, [this, handler = row.handler]() {
                Run([this, &handler]() { handler(*this); });
            });
    }

    // --- The history of changes and the unsaved state (FT1History.cpp) ---------
    // The history itself and what is saved are kept by tabloved::WorkHistory;
    // the window shows its answers.
    // «Правка» → «Отменить: …» and «Повторить: …» follow the history.
    void ShowHistory();
    // Records what the running command changed in the league as one step of
    // the history («Правка» → «Отменить: <undoText>»), then updates the unsaved
    // mark and the recovery pair. Every command that changes the league calls
    // it once, after its change (also when it ends with an error part-way);
    // a command that changed nothing records nothing.
    void Commit(const QString& undoText);
    // Forgets the history: a league or a calendar was opened or created.
    void ResetHistory();
    // Shows the state an undo or redo put back (nothing when none).
    void Restore(std::optional<tabloved::WorkHistory::State> state);
    // Refills the whole window from the league, as opening its table (and,
    // with the fixture entry on, its calendar) does: grid, lists, selectors,
    // groups. The league is shown as it is: one opened or put back is ranked
    // first (RankAsOpened).
    void ShowLeague(bool calendarOn);
    void actUndoClick();  // «Правка» → «Отменить»
    void actRedoClick();  // «Правка» → «Повторить»
    // The league as the table file (or calendar file) holds it since it was
    // last read or written; none while it has no file.
    void MarkTableSaved();
    void MarkCalendarSaved();
    // A file just opened: MarkTableSaved (MarkCalendarSaved), then ResetHistory.
    void StartFromOpenedTable();
    void StartFromOpenedCalendar();
    // The title and the window's unsaved mark follow the league and its
    // files, and the recovery pair holds the unsaved work (none without).
    void ShowUnsaved();
    // `unsaved`: HasUnsavedWork(), as ShowUnsaved has just asked it.
    void KeepRecovery(bool unsaved);
    // Takes the files of the work as an open would (false when another
    // window holds one and the user would not open it), then the work, its
    // files known as the gone window had read them.
    bool RestoreLeftWork(const tabloved::LeftWork& work);
    // Offers each file's previous content that a save in place cut short
    // left behind; Да writes it back into the file.
    void OfferPreviousContent();

    // --- What a command needs before it runs (FT1Needs.cpp) ---------------------
    // Each says its own text and returns false when it is missing.
    // «Сначала создайте или откройте таблицу»: the league has no name, or is
    // not complete (not every team entered).
    bool HasLeague();
    bool HasCompleteLeague();
    void SayNoLeague();
    // «Сначало создайте таблицу»: the league is not complete (saving, importing).
    bool HasCreatedTable();
    // «Сначало откройте или сохраните таблицу»: no table a calendar belongs to
    // (opening a calendar); «Сначала …» with the new calendar.
    bool HasTableFile();
    bool HasSavedTable();
    // «Сначала создайте календарь»: the calendar list is empty (saving it as).
    bool HasCalendarList();
    // «В календаре нет матчей»: the calendar list is empty (moving a round).
    bool HasListedFixtures();
    // «В составах команд нет игроков»: no player to ban.
    bool HasPlayers();
    static QString NoFixturesText();

    // Start-up.
    void FormCreate();
    // Every menu command and control bound to its handler: a table per menu,
    // then the input groups' and the filter's controls.
    void ConnectHandlers();

    // Shared routines of the editing and file commands.
    void SetGroupActive(QGroupBox* group, bool active);
    // Whether the fixture entry is on; its group follows.
    bool CalendarOn() const { return calendarOn_; }
    void SetCalendarOn(bool on);
    // Whether the calendar list shows fixtures (more than its prompt row).
    bool CalendarListed() const;
    // The league as the window shows it: fixtures the list does not show
    // belong to a league opened before this one, and are left out.
    tabloved::League ListedLeague() const;
    // Where the league stands, which decides the input groups that are on:
    // the team entry while the teams are entered, the results and corrections
    // once the league is complete, none before there is a league.
    enum class LeagueStage { NoLeague, EnteringTeams, Complete };
    // Whether the calendar group goes off with the others or keeps its state.
    enum class CalendarGroup { Off, Keep };
    void ShowLeagueGroups(LeagueStage stage, CalendarGroup calendar);
    // The standings computed again (tabloved::RecalcTable) and shown in the grid.
    void ShowRecalculatedTable();

    // The input groups' handlers (FT1Editing.cpp), each named with its
    // control, under its tab and group.
    // «Создать таблицу»: creating a league and entering teams.
    void BitBtn1Click();  // «Создание таблицы»: «Создать таблицу»
    void BitBtn2Click();  // «Добавления команды»: «Добавить»

    // «Результаты матчей»: results in «Регистрация результатов матчей», the
    // calendar in «Календарь» and «Составление календарь».
    void BitBtn3Click();   // «Ввести»
    void BitBtn5Click();   // «Создать каледарь»
    void ListBox1Click();  // a fixture clicked in the calendar's list
    void BitBtn4Click();   // the fixture's «Добавить»

    // «Редактор таблиц»: a team corrected in «Редакция информации о командах»,
    // a result in «Редакция результиатов матчей».
    void Ed_teamChange();    // a team chosen
    void BitBtn7Click();     // the team's «Сохранить»
    void box_matchChange();  // a result chosen
    void Ed_techChange();    // a mark chosen
    void BitBtn9Click();     // the result's «Сохранить»

    // The standings filter (FT1Filter.cpp), «Условия просмотра таблицы».
    void RadioButton1Click();  // «По дате»
    void RadioButton2Click();  // «По туру»
    void BitBtn10Click();      // «Установить»
    void BitBtn6Click();       // the arrow up right of the round
    void BitBtn11Click();      // the arrow down left of the round (Esc)
    void TimeChange();         // the date picker changed

    // File commands (FT1Files.cpp).
    void N4Click();  // «Файл» → «Открыть таблицу»
    void N5Click();  // «Файл» → «Открыть календарь»
    // The open commands after their dialogs: read the file, refill the window;
    // the fingerprint of the bytes read.
    tabloved::FileFingerprint OpenTable(const QString& path);
    tabloved::FileFingerprint OpenCalendar(const QString& path);
    // The open commands after their dialogs, with the question about a file
    // another window has open; the command line and the recent files too.
    // False when the user would not open it.
    bool OpenTableFile(const QString& path);
    void OpenCalendarFile(const QString& path);
    // What became of a save: the file written; not written, since the user
    // would not have a file changed on disk replaced; or not written, the
    // dialog cancelled (or nothing to save).
    enum class SaveOutcome { Saved, Declined, Cancelled };
    SaveOutcome N10Click();  // «Файл» → «Сохранит таблицу»
    SaveOutcome N11Click();  // «Файл» → «Сохранить календарь»
    // The saves after their dialogs, with the question about a file changed
    // on disk since this window read or wrote it.
    SaveOutcome WriteTableFile(const QString& path);
    SaveOutcome WriteCalendarFile(const QString& path);

    // Files other windows have open (FT1Files.cpp). True when this window may
    // open the file: nobody else holds it, or the user opens it anyway.
    bool MayOpen(const QString& path);
    // Holds the league's table and calendar files and lets go of every other.
    void HoldOpenFiles();
    // The file as this window read or wrote it, for the next save to compare.
    void Remember(const QString& path);
    // The file as `print` tells (a restored work's, or the bytes an open read).
    void RememberAs(const QString& path, const tabloved::FileFingerprint& print);
    // What this window knows of a file (nothing when it has not read it).
    tabloved::FileFingerprint Known(const QString& path) const;
    // False when the file changed on disk since then and the user will not
    // have it replaced.
    bool MayReplace(const QString& path);
    SaveOutcome N7Click();  // «Файл» → «Сохранить таблицу как...»
    SaveOutcome N8Click();  // «Файл» → «Сохранить календарь как...»
    // False when the user cancelled the dialog (empty path) or will not have
    // an existing file replaced.
    bool MayWrite(const QString& path);
    // A file name from a save dialog, the extension added when missing;
    // empty when cancelled or when the user will not have the existing file
    // of that name replaced.
    // The save dialog, offering «<league> — <what><extension>» in the table
    // file's folder; the name chosen, with its extension, or empty.
    QString ChooseSaveFile(const QStringList& filters, int selected, const QString& extension,
                           const QString& what = {});
    // The question and the saving on close; false keeps the window open.
    bool FormClose();

    // The reports: the results and standings pages, the chart of places by
    // round, the results matrix, home and away, the round sheet, printing,
    // CSV export and import (FT1Reports.cpp).
    void N14Click();  // «Отчёт» → «О матчах»
    void N18Click();  // «Отчёт» → «Турнирная таблица»
    // «Отчёт» → «Изменение мест в таблице»: the standings report and the site's
    // table show each team's change of place since the previous round. Kept
    // in the program's settings; the mark is read from them when the menu is
    // shown (the start-up reads no settings), and the reports ask them.
    void actPlaceChangesClick();
    void ShowPlaceChangesMark();
    static bool PlaceChangesOn();
    // Asks for the report's name; false when there is no league or the user cancels.
    bool ChooseReportFile(const QString& what);
    void actPlacesChartClick();   // «Отчёт» → «График мест по турам»
    void actTablePictureClick();  // «Отчёт» → «Картинка таблицы…»
    void actRoundPictureClick();  // «Отчёт» → «Картинка тура…»
    // Saves the picture where the user says and puts it on the clipboard.
    void SavePicture(const QImage& picture, const QString& what);
    void actCrossTableClick();  // «Отчёт» → «Шахматка…»
    void actHomeAwayClick();  // «Отчёт» → «Таблица дома и в гостях…»
    void actRoundSheetClick();  // «Отчёт» → «Бланк тура…»
    void actPrintClick();       // «Файл» → «Печать таблицы…»
    void actTableCsvClick();    // «Отчёт» → «Таблица в CSV…»
    void actResultsCsvClick();  // «Отчёт» → «Результаты в CSV…»
    // Asks for a CSV file's name and writes it, or says there is no league.
    void ExportCsv(void (*write)(const tabloved::League&, const QString&), const QString& what);
    // The players' lists and their events as CSV.
    void actScorersClick();       // «Отчёт» → «Бомбардиры»
    void actDisciplineClick();    // «Отчёт» → «Дисциплина»
    void actSuspensionsClick();   // «Отчёт» → «Дисквалификации»
    void actExportEventsClick();  // «Отчёт» → «События матчей в CSV…»
    void actImportCsvClick();  // «Файл» → «Импорт результатов из CSV…»
    void actImportFixturesCsvClick();  // «Файл» → «Импорт календаря из CSV…»

    // «Файл» → «Последние файлы» (FT1Recent.cpp): filled when shown; an entry
    // opens its table as «Открыть таблицу» does, then its calendar.
    void ShowRecentFiles();
    void OpenRecentFile(const tabloved::RecentFile& file);
    // The table opened or saved with the calendar it is used with, first in the list.
    void NoteRecentFile(const QString& table, const QString& calendar);
    // The same with the calendar the table was last used with, or else the one
    // `previous` was (the table's old name when it is saved under a new one).
    void NoteRecentTable(const QString& table, const QString& previous = {});

    // The «Сервис» menu (FT1Service.cpp): a round-robin calendar, the league
    // check, the regulations.
    void actMakeCalendarClick();  // «Сервис» → «Составить календарь…»
    void actCheckLeagueClick();  // «Сервис» → «Проверить лигу»
    void actRulesClick();        // «Сервис» → «Регламент…»

    // The season as it really runs (FT1Season.cpp): changing and removing
    // fixtures and results, moving a round, the calendar as an iCalendar file.
    void actEditFixtureClick();  // «Правка» → «Изменить матч календаря…»
    void actDeleteFixtureClick();  // «Правка» → «Удалить матч календаря» (Delete in the list)
    void actDeleteResultClick();  // «Правка» → «Удалить результат»
    void actMoveRoundClick();     // «Правка» → «Перенести тур…»
    void actDeductionClick();     // «Правка» → «Снять очки…»
    void actCalendarIcsClick();   // «Файл» → «Календарь в iCalendar…»
    // The next season from this one, unsaved and with no file; the calendar's
    // generator is offered next.
    void actNewSeasonClick();  // «Файл» → «Новый сезон…»

    // A result's goals and cards; what the sheet changes is one step. The
    // mark «После ввода открывать протокол» is kept in the settings, read
    // once the window's pages are first turned.
    void actMatchSheetClick();   // «Правка» → «Протокол матча…»
    void EditMatchSheet(int k);  // the sheet of result slot k, also after «Ввести»
    // «Регистрация результатов матчей»: «После ввода открывать протокол».
    void sheetAfterEntryClick();
    void ShowSheetAfterEntryMark();

    // The league's players (FT1Squads.cpp): the squads and the bans set by
    // hand, each change of an accepted dialog a step of the history.
    void actSquadsClick();        // «Правка» → «Составы команд…»
    void actBanClick();           // «Правка» → «Дисквалификация…»
    void actImportSquadsClick();  // «Файл» → «Импорт составов из CSV…»
    void actExportSquadsClick();  // «Отчёт» → «Составы в CSV…»
    void CommitPeopleSteps(const std::vector<PeopleStep>& steps);

    // The league's site (FT1Site.cpp): written into the folder remembered for
    // the table file, asked for the first time and by «… в другую папку…».
    void actPublishSiteClick();  // «Файл» → «Опубликовать сайт лиги…»
    void actSiteFolderClick();  // «Файл» → «Опубликовать сайт лиги в другую папку…»
    void actSiteLeaguesClick();  // «Файл» → «Лиги сайта…»
    // Publishes into the folder; false when the user would not have a folder
    // of other files written into.
    bool PublishSiteTo(const QString& folder);

    // Help, exit, About.
    void N15Click();  // «Справка» → «Справка»
    void N12Click();  // «Файл» → «Выход»
    // The About window, made when first shown.
    TForm2& About();
    void N3Click();   // «Справка» → «О программе»
    void N16Click();  // «Справка» → «Обратная связь»

    // The focus cycle of the three input groups (FT1Focus.cpp): moves a group's button to the
    // given tab position among the group's focusable controls.
    void SetTabPosition(QWidget* button, int position);
    // Each runs when its control is entered (focusHandlers_), in the groups
    // «Добавления команды», «Регистрация результатов матчей» and
    // «Составление календарь».
    void inf_nameEnter();      // the team's name
    void inf_LostballEnter();  // the goals against
    void BitBtn2Enter();       // «Добавить»
    void date_matchEnter();    // the result's date
    void ball_gosEnter();      // the away goals
    void TechResultEnter();    // the walkover mark
    void BitBtn3Enter();       // «Ввести»
    void date_kalEnter();      // the fixture's date
    void kal_gosEnter();       // the away team
    void BitBtn4Enter();       // the fixture's «Добавить»
    void SetupFocusCycle();
    void SetupShortcuts();

    // Each input group's focusable controls in tab order.
    QHash<QWidget*, QList<QWidget*>> tabOrders_;
    // Handlers run when a control receives the focus.
    QHash<QObject*, void (TForm1::*)()> focusHandlers_;
    QList<QKeySequence> menuShortcuts_;

    // The fixture entry is on (CalendarOn).
    bool calendarOn_ = false;

    // The locks of the files this window holds and what it knows of each.
    tabloved::OpenFiles openFiles_;

    std::unique_ptr<Ui::Form1> ui;
    Platform& platform_;
    TForm2* form2_ = nullptr;
    // The grid, the selectors and the calendar list, filled from the league.
    std::unique_ptr<LeagueView> view_;
    tabloved::League league_;
    // The history of changes and what the files hold.
    tabloved::WorkHistory history_;
    // The recovery pair, written from the event loop after a change.
    std::unique_ptr<tabloved::RecoveryKeeper> recovery_;
    // Whether ShowUnsaved has set the title once.
    bool titleShown_ = false;
};
