// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "files/FileGuard.h"
#include "files/OpenFiles.h"
#include "files/RecentFiles.h"
#include "league/League.h"
#include "league/Standings.h"
#include "league/WorkHistory.h"

namespace Ui {
class Form1;
}
class Platform;
class TForm2;
class CaptionModel;
class GridCellDelegate;
class QComboBox;
namespace tabloved {
class RecoveryKeeper;
struct LeftWork;
}  // namespace tabloved
class QGroupBox;
class QWidget;

// The main window: the standings grid, the filter, the tabbed input groups
// and the menu. It owns the league; handlers read their widgets, call the
// league and file routines, and write the results back into lists and grid.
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
    // Connects a widget's signal to a handler run through Run(). Defined here:
    // the handlers are connected from several source files.
    // A handler's result (a save's outcome) is for the routines that call it.
    template <typename Sender, typename Signal, typename Result>
    void Bind(Sender* sender, Signal signal, Result (TForm1::*handler)()) {
        connect(sender, signal, this,
                [this, handler]() { Run([this, handler]() { (this->*handler)(); }); });
    }

    // --- The history of changes and the unsaved state (FT1History.cpp) ---------
    // The history itself and what is saved are kept by tabloved::WorkHistory;
    // the window shows its answers.
    void SetupHistory();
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
    // The calendar list holding the fixtures, the prompt item chosen.
    void ShowCalendarList();
    void actUndoClick();
    void actRedoClick();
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
    static QString NoFixturesText();

    // Start-up.
    void FormCreate();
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
    // The selectors listing the league's teams, in the order they are filled.
    std::array<QComboBox*, 5> TeamSelectors() const;
    // The grid's texts, the lists and the fields emptied.
    void ClearGridAndLists();
    // The lists and the fields emptied, the grid left as it is.
    void EmptyListsAndFields();
    // The fields emptied and nothing chosen in the lists and selectors.
    void EmptyFieldsAndChoices();
    // Each list and selector shows its prompt entry (its first row).
    void SelectListPrompts();
    // Each selector emptied down to its prompt entry.
    void EmptyTeamLists();
    void EmptyResultList();
    void EmptyCalendarList();
    // The selectors showing these entries after their prompt, the result list
    // the league's results. Lists that would read the same are left alone: an
    // undo changes one or two entries of hundreds, a league opened again none
    // (the open and undo targets of bench/run.sh).
    void ShowTeamLists(const QStringList& names);
    void ShowResultList();
    void ShowNewTeam(int row, const tabloved::TTeam& team);
    void ShowTeamRow(int row, const tabloved::TTeam& team);
    void SetupGrid();
    // The standings computed again (tabloved::RecalcTable) and shown in the grid.
    void ShowRecalculatedTable();
    void AddResultCaption(const tabloved::TMatch& match);
    void RenameTeamInLists(int k);

    // Creating a league and entering teams.
    void BitBtn1Click();
    void BitBtn2Click();

    // Results and the calendar.
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void ListBox1Click();

    // Corrections.
    void Ed_teamChange();
    void BitBtn7Click();
    void box_matchChange();
    void Ed_techChange();
    void BitBtn9Click();

    // Standings filter.
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn10Click();
    void BitBtn6Click();
    void BitBtn11Click();
    void TimeChange();

    // File commands (FT1Files.cpp).
    void N4Click();
    void N5Click();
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
    SaveOutcome N10Click();
    SaveOutcome N11Click();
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
    SaveOutcome N7Click();
    SaveOutcome N8Click();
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
    void ConnectReportHandlers();
    void N14Click();
    void N18Click();
    // Asks for the report's name; false when there is no league or the user cancels.
    bool ChooseReportFile(const QString& what);
    void actPlacesChartClick();
    void actCrossTableClick();
    void actHomeAwayClick();
    void actRoundSheetClick();
    void actPrintClick();
    void actTableCsvClick();
    void actResultsCsvClick();
    // Asks for a CSV file's name and writes it, or says there is no league.
    void ExportCsv(void (*write)(const tabloved::League&, const QString&), const QString& what);
    void actImportCsvClick();
    void actImportFixturesCsvClick();

    // «Файл» → «Последние файлы» (FT1Recent.cpp): filled when shown; an entry
    // opens its table as «Открыть таблицу» does, then its calendar.
    void ConnectRecentFiles();
    void ShowRecentFiles();
    void OpenRecentFile(const tabloved::RecentFile& file);
    // The table opened or saved with the calendar it is used with, first in the list.
    void NoteRecentFile(const QString& table, const QString& calendar);
    // The same with the calendar the table was last used with, or else the one
    // `previous` was (the table's old name when it is saved under a new one).
    void NoteRecentTable(const QString& table, const QString& previous = {});

    // The «Сервис» menu: a round-robin calendar, the league check.
    void ConnectServiceHandlers();
    void actMakeCalendarClick();
    void actCheckLeagueClick();
    void actRulesClick();

    // The season as it really runs (FT1Season.cpp): changing and removing
    // fixtures and results, moving a round, the calendar as an iCalendar file.
    void ConnectSeasonHandlers();
    // The calendar slot of the fixture selected in ListBox1, 0 when none.
    int SelectedFixture() const;
    void actEditFixtureClick();
    void actDeleteFixtureClick();
    void actDeleteResultClick();
    void actMoveRoundClick();
    void actDeductionClick();
    void actCalendarIcsClick();

    // The league's site (FT1Site.cpp): written into the folder remembered for
    // the table file, asked for the first time and by «… в другую папку…».
    void ConnectSiteHandlers();
    void actPublishSiteClick();
    void actSiteFolderClick();
    // Publishes into the folder; false when the user would not have a folder
    // of other files written into.
    bool PublishSiteTo(const QString& folder);

    // Help, exit, About.
    void N15Click();
    void N12Click();
    // The About window, made when first shown.
    TForm2& About();
    void N3Click();
    void N16Click();

    // The focus cycle of the three input groups (FT1Focus.cpp): moves a group's button to the
    // given tab position among the group's focusable controls.
    void SetTabPosition(QWidget* button, int position);
    void inf_nameEnter();
    void inf_LostballEnter();
    void BitBtn2Enter();
    void date_matchEnter();
    void ball_gosEnter();
    void TechResultEnter();
    void BitBtn3Enter();
    void date_kalEnter();
    void kal_gosEnter();
    void BitBtn4Enter();
    void SetupFocusCycle();
    void SetupShortcuts();

    // Each input group's focusable controls in tab order.
    QHash<QWidget*, QList<QWidget*>> tabOrders_;
    // Handlers run when a control receives the focus.
    QHash<QObject*, void (TForm1::*)()> focusHandlers_;
    QList<QKeySequence> menuShortcuts_;

    // The fixture entry is on (CalendarOn).
    bool calendarOn_ = false;

    // The result whose teams Edit1 and Edit2 show (0: none), so that they follow a rename.
    int shownMatch_ = 0;

    // The locks of the files this window holds and what it knows of each.
    tabloved::OpenFiles openFiles_;

    std::unique_ptr<Ui::Form1> ui;
    Platform& platform_;
    TForm2* form2_ = nullptr;
    GridCellDelegate* gridCells_;
    tabloved::League league_;
    // The history of changes and what the files hold.
    tabloved::WorkHistory history_;
    // The recovery pair, written from the event loop after a change.
    std::unique_ptr<tabloved::RecoveryKeeper> recovery_;
    // The rows of the result list and of the calendar list (their views own them).
    CaptionModel* resultCaptions_ = nullptr;
    CaptionModel* calendarCaptions_ = nullptr;
    // Whether ShowUnsaved has set the title once.
    bool titleShown_ = false;
};
